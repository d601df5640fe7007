#pragma once
// The one-channel sound-effect player: metronome ticks, key clicks, binaural sounds in a loop.
// One sound at a time: a new sound stops the current one, an empty name stops. WAV files only.
// Without an audio device every play fails at once and quietly.

#include <QAudioFormat>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <map>
#include <memory>

class QAudioSink;
class QIODevice;
class QTimer;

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

// Plays on one output stream that stays open while sounds follow each other (silence between
// them). Each sound is placed in the stream as far after the one before as it was asked for
// after it, so metronome ticks keep their beat whatever the device's buffering, and a short
// click is played whole. A new sound follows what the device already holds; stop() closes the
// stream, silent at once; a stream left silent for a while is closed too.
class QtSoundPlayer final : public QObject, public SoundPlayer {
  Q_OBJECT
 public:
  QtSoundPlayer();
  ~QtSoundPlayer() override;
  QtSoundPlayer(const QtSoundPlayer&) = delete;
  QtSoundPlayer& operator=(const QtSoundPlayer&) = delete;

  bool play(const QString& path, bool loop) override;
  void stop() override;
  bool isPlaying() const override;

 private:
  struct Sound {
    QAudioFormat format;
    QByteArray pcm;
  };
  // The samples of a PCM WAV file; null when it holds none this player can play.
  const Sound* load(const QString& path);
  bool openStream(const QAudioFormat& format);
  void closeStream();
  void feed();

  // Decoded sounds are kept by path, so alternating metronome ticks start without a reload.
  std::map<QString, std::unique_ptr<Sound>> sounds_;
  QAudioSink* sink_ = nullptr;
  QIODevice* stream_ = nullptr;
  QTimer* feeder_ = nullptr;
  const Sound* current_ = nullptr;
  qsizetype position_ = 0;
  bool loop_ = false;
  qint64 written_ = 0;     // frames handed to the stream since it opened
  qint64 silenceDue_ = 0;  // frames of silence before the current sound starts
  // Where the last sound was placed (frame) and when it was asked for (clock_'s ns).
  bool anchored_ = false;
  qint64 anchorFrame_ = 0, anchorNs_ = 0;
  qint64 openedNs_ = 0;
  QElapsedTimer clock_;
  QElapsedTimer sinceSound_;  // since the last sample of a sound was written
  qint64 heldAfterSoundMs_ = 0;
};
}  // namespace platform
