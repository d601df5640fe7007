#pragma once
// The one-channel sound-effect player: metronome ticks, key clicks, binaural sounds in a loop.
// One sound at a time: a new sound stops the current one, an empty name stops. WAV files only.
// Without an audio device every play fails at once and quietly.

#include <QObject>
#include <QString>
#include <map>
#include <memory>

class QSoundEffect;

namespace platform {

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Starts a sound without waiting for it; false when it cannot be played (the sound that
  // was playing has been stopped all the same).
  virtual bool play(const QString& path, bool loop) = 0;
  virtual void stop() = 0;
  virtual bool isPlaying() const = 0;
};

// The flags the programs pass with a sound name, as their designs give them (1 and 9).
enum SoundFlags : unsigned {
  SoundAsync = 0x1,      // never waited for here: a sound never holds the caller
  SoundNoDefault = 0x2,  // no stand-in sound is ever played for a missing file anyway
  SoundMemory = 0x4,     // a sound in memory instead of a file: not supported, fails
  SoundLoop = 0x8,
  SoundNoStop = 0x10,    // fail instead of cutting a sound that is playing
};

// The designs' call: plays `name` with `flags`; an empty name stops any sound and succeeds.
bool sndPlaySound(SoundPlayer& player, const QString& name, unsigned flags);

// The player every program uses: the real one unless a test installed another.
SoundPlayer& soundPlayer();
// Installs a player (nullptr: back to the real one) and returns the previous installed one.
SoundPlayer* setSoundPlayer(SoundPlayer* player);
// sndPlaySound on soundPlayer().
bool sndPlaySound(const QString& name, unsigned flags);

// True when the file starts as a RIFF WAVE file does.
bool looksLikeWav(const QString& path);

class QtSoundPlayer final : public SoundPlayer {
 public:
  QtSoundPlayer();
  ~QtSoundPlayer() override;
  QtSoundPlayer(const QtSoundPlayer&) = delete;
  QtSoundPlayer& operator=(const QtSoundPlayer&) = delete;

  bool play(const QString& path, bool loop) override;
  void stop() override;
  bool isPlaying() const override;

 private:
  // Decoded sounds are kept by path, so alternating metronome ticks start without a reload.
  std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
  QSoundEffect* current_ = nullptr;
};

}  // namespace platform
