#pragma once
// Music and video channels, one per alias ("music1", "video1"), and the command strings the
// programs send to them ("play music1 repeat", "status music1 mode", ...).
//
// Programs hold a MediaChannels& so tests can hand them a recording fake
// (platform/testing/fake_media.h). The real channels play through Qt Multimedia's GStreamer
// backend; on a machine without an audio device every call fails cleanly and at once.

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>

class QVideoFrame;

namespace platform {

// Makes Qt Multimedia use its GStreamer backend (its FFmpeg backend on Qt 6.4 crashes without an
// audio device and ignores looping). Call first thing in main, before the QApplication exists.
void prepareMediaBackend();

// True when the system offers at least one audio output.
bool hasAudioOutput();

enum class MediaMode { NotReady, Stopped, Playing, Paused };

// The text a status query answers: "not ready", "stopped", "playing", "paused".
QString mediaModeText(MediaMode mode);

// Aliases are matched without regard to case, as the command strings were. Every call on an
// alias that is not open fails (returns false) and a status query on it answers Stopped.
class MediaChannels {
 public:
  virtual ~MediaChannels() = default;

  // Opens a file under an alias. With a parent widget the channel shows its video in a child
  // of that widget (filling it until putWindow places it). Fails when the alias is in use,
  // the file is missing or unreadable, or there is nothing to play it on.
  virtual bool open(const QString& alias, const QString& path, QWidget* parent = nullptr) = 0;
  virtual bool close(const QString& alias) = 0;
  virtual void closeAll() = 0;

  virtual bool play(const QString& alias, bool repeat) = 0;
  virtual bool pause(const QString& alias) = 0;   // also true when already paused or stopped
  virtual bool resume(const QString& alias) = 0;  // a paused channel plays on; playing: no-op
  virtual bool stop(const QString& alias) = 0;

  // 0 (silent) to 1000 (full); values outside fail and change nothing. Setting a volume turns
  // the sound back on after setAudio(false), as the programs expect when they unmute a video.
  virtual bool setVolume(const QString& alias, int volume) = 0;
  virtual bool setAudio(const QString& alias, bool on) = 0;

  // Places the video in its parent widget, in the parent's pixels. Fails without a video window.
  virtual bool putWindow(const QString& alias, const QRect& rect) = 0;

  virtual MediaMode mode(const QString& alias) = 0;
  virtual bool isOpen(const QString& alias) const = 0;
};

// Result codes of MediaCommands::send; 0 is success, as the programs test it.
enum MediaError : int {
  MediaOk = 0,
  MediaUnknownCommand = 1,
  MediaUnknownKeyword = 2,
  MediaMissingParameter = 3,
  MediaNotOpen = 4,
  MediaBadNumber = 5,
  MediaBadWindow = 6,
  MediaFailed = 7,
};

// Reads the command strings of the programs and calls the typed channel API:
//   open <path> [type <t>] alias <a> [parent <handle>] [style child]
//   close <a> | close all          play <a> [repeat]     pause <a>   resume <a>   stop <a>
//   set <a> volume to <n>          set <a> audio all off|on
//   setaudio <a> off|on            setaudio <a> volume to <n>
//   put <a> window at <x> <y> <w> <h>
//   status <a> mode                (reply: "playing", "paused", "stopped", "not ready")
// Keywords are matched without regard to case and blanks may repeat (paths come padded with
// blanks). A path may be quoted; an unquoted path may hold blanks. A command that does not
// parse changes nothing and answers a non-zero code.
class MediaCommands {
 public:
  explicit MediaCommands(MediaChannels& channels) : channels_(channels) {}
  int send(const QString& command, QString* reply = nullptr);

 private:
  int sendOpen(const QString& rest);
  MediaChannels& channels_;
};

// The number a program writes after "parent" for a widget; stable while the widget lives,
// never reused, 0 for none. Only numbers handed out here are accepted back.
qint64 windowHandle(QWidget* widget);
QWidget* widgetForHandle(qint64 handle);

// The channels every program uses: the real ones unless a test installed others.
MediaChannels& mediaChannels();
// Installs channels (nullptr: back to the real ones) and returns the previous installed ones.
MediaChannels* setMediaChannels(MediaChannels* channels);
// A command string sent to mediaChannels().
int sendMediaCommand(const QString& command, QString* reply = nullptr);

// Paints the frames of a video channel, scaled to its own size; black until the first frame.
// Clicks pass through to the control underneath, which is the one the programs listen to.
class VideoFrameWidget : public QWidget {
  Q_OBJECT
 public:
  explicit VideoFrameWidget(QWidget* parent = nullptr);
  void setFrame(const QVideoFrame& frame);
  QImage currentImage() const { return image_; }
  int framesShown() const { return frames_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
  int frames_ = 0;
};

struct QtMediaOptions {
  // Without an audio device a channel with no video window has nothing to play on and its
  // open fails. Tests of the real backend set this to play through GStreamer regardless.
  bool audioWithoutDevice = false;
};

class QtMediaChannels final : public MediaChannels {
 public:
  explicit QtMediaChannels(QtMediaOptions options = {});
  ~QtMediaChannels() override;
  QtMediaChannels(const QtMediaChannels&) = delete;
  QtMediaChannels& operator=(const QtMediaChannels&) = delete;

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

  // The widget that shows the video of an alias (null for sound only), for tests and layout.
  VideoFrameWidget* videoWidget(const QString& alias) const;

 private:
  struct Channel;
  Channel* find(const QString& alias) const;
  void applyVolume(Channel& channel);
  QtMediaOptions options_;
  std::map<QString, std::unique_ptr<Channel>> channels_;
};

}  // namespace platform
