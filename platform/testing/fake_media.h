#pragma once
// Recording stand-ins for the media channels, the sound-effect player and the beeps. Each
// installs itself while it lives (as mediaChannels(), soundPlayer(), toneGenerator()) and
// records every call in order. They keep the state a real device would (open, playing,
// paused...) so a program sees sensible answers, and tests can script other answers.

#include "platform/media.h"
#include "platform/sound.h"
#include "platform/tone.h"

#include <QRect>
#include <QSet>
#include <QStringList>
#include <deque>
#include <map>
#include <optional>
#include <vector>

namespace platform {

struct MediaCall {
  QString alias;      // as the program gave it; "all" for closeAll
  QString operation;  // open close play pause resume stop volume audio window status
  QString file;       // open only
  QString flags;      // "repeat", the volume, "on"/"off", "x y w h", "window" for an open with
                      // a parent widget; for status, the answer given
  QWidget* parent = nullptr;

  // One line for assertions: "open music1 /r/Music/a.mp3", "play music1 repeat",
  // "volume music1 300", "audio video1 off", "window video1 0 0 800 600", "close all",
  // "status music1 stopped".
  QString text() const;
};

class FakeMediaChannels final : public MediaChannels {
 public:
  FakeMediaChannels();
  ~FakeMediaChannels() override;
  FakeMediaChannels(const FakeMediaChannels&) = delete;
  FakeMediaChannels& operator=(const FakeMediaChannels&) = delete;

  const std::vector<MediaCall>& calls() const { return calls_; }
  // The calls' texts, optionally only those on one alias ("all" included) and without
  // status queries.
  QStringList texts(const QString& alias = {}, bool withStatus = true) const;
  void clear() { calls_.clear(); }

  // Scripting.
  void failOpen(const QString& path) { failingPaths_.insert(path); }
  void failEveryOpen(bool fail = true) { failEveryOpen_ = fail; }
  // Status answers for an alias, used one per query before the channel's own state.
  void answerModes(const QString& alias, std::initializer_list<MediaMode> modes);
  // A play without repeat that reaches its end: the channel is stopped.
  void finish(const QString& alias);

  // State, for assertions.
  bool isPlaying(const QString& alias) const;
  bool isPaused(const QString& alias) const;
  QString path(const QString& alias) const;
  int volume(const QString& alias) const;      // -1 when not open
  bool audioOn(const QString& alias) const;
  QRect window(const QString& alias) const;
  QWidget* parent(const QString& alias) const;

  bool open(const QString& alias, const QString& path, QWidget* parent = nullptr) override;
  bool close(const QString& alias) override;
  void closeAll() override;
  bool play(const QString& alias, bool repeat) override;
  bool pause(const QString& alias) override;
  bool resume(const QString& alias) override;
  bool stop(const QString& alias) override;
  bool setVolume(const QString& alias, int volume) override;
  bool setAudio(const QString& alias, bool on) override;
  bool putWindow(const QString& alias, const QRect& rect) override;
  MediaMode mode(const QString& alias) override;
  bool isOpen(const QString& alias) const override;

 private:
  struct Channel {
    QString path;
    QWidget* parent = nullptr;
    MediaMode mode = MediaMode::Stopped;
    bool repeat = false;
    int volume = 1000;
    bool audioOn = true;
    QRect window;
  };
  const Channel* find(const QString& alias) const;
  Channel* find(const QString& alias);
  void record(const QString& alias, const QString& operation, const QString& flags = {},
              const QString& file = {}, QWidget* parent = nullptr);

  MediaChannels* previous_;
  std::vector<MediaCall> calls_;
  std::map<QString, Channel> channels_;
  std::map<QString, std::deque<MediaMode>> answers_;
  QSet<QString> failingPaths_;
  bool failEveryOpen_ = false;
};

struct SoundCall {
  QString path;  // empty for a stop
  bool loop = false;
  bool played = false;  // whether play() succeeded
  QString text() const;  // "play <path>", "loop <path>", "stop"
};

class FakeSoundPlayer final : public SoundPlayer {
 public:
  FakeSoundPlayer();
  ~FakeSoundPlayer() override;
  FakeSoundPlayer(const FakeSoundPlayer&) = delete;
  FakeSoundPlayer& operator=(const FakeSoundPlayer&) = delete;

  const std::vector<SoundCall>& calls() const { return calls_; }
  QStringList texts() const;
  void clear() { calls_.clear(); }
  void failFor(const QString& path) { failing_.insert(path); }
  // The sound playing now (empty when none); a sound played once plays until finish().
  QString current() const { return current_; }
  bool looping() const { return loop_; }
  void finish();

  bool play(const QString& path, bool loop) override;
  void stop() override;
  bool isPlaying() const override { return !current_.isEmpty(); }

 private:
  SoundPlayer* previous_;
  std::vector<SoundCall> calls_;
  QSet<QString> failing_;
  QString current_;
  bool loop_ = false;
};

struct ToneCall {
  int pitchHz = 0;
  int ms = 0;
  bool operator==(const ToneCall&) const = default;
};

class FakeToneGenerator final : public ToneGenerator {
 public:
  FakeToneGenerator();
  ~FakeToneGenerator() override;
  FakeToneGenerator(const FakeToneGenerator&) = delete;
  FakeToneGenerator& operator=(const FakeToneGenerator&) = delete;

  const std::vector<ToneCall>& calls() const { return calls_; }
  void clear() { calls_.clear(); }
  void setAnswer(bool ok) { answer_ = ok; }

  bool beep(int pitchHz, int ms) override;

 private:
  ToneGenerator* previous_;
  std::vector<ToneCall> calls_;
  bool answer_ = true;
};

}  // namespace platform
