/*
 * Turns text commands into calls on named media channels, and implements those channels with one
 * QMediaPlayer per alias. A command goes from sendMediaCommand through MediaCommands::send, which
 * splits it into words and checks them, to whichever MediaChannels is installed, or to the real
 * one built on first use. Parse errors come back as codes before a channel is touched, and a
 * channel's own refusal becomes MediaFailed. Widgets travel through command text as numbers, which
 * windowHandle hands out and the open command resolves again. The handle table and the two channel
 * pointers are shared by the whole process and have no locking.
 */
#include "platform/media.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPainter>
#include <QRegularExpression>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <optional>

namespace platform {

void prepareMediaBackend() { qputenv("QT_MEDIA_BACKEND", "gstreamer"); }

bool hasAudioOutput() { return !QMediaDevices::audioOutputs().isEmpty(); }

QString mediaModeText(MediaMode mode) {
  switch (mode) {
    case MediaMode::NotReady: return QStringLiteral("not ready");
    case MediaMode::Stopped: return QStringLiteral("stopped");
    case MediaMode::Playing: return QStringLiteral("playing");
    case MediaMode::Paused: return QStringLiteral("paused");
  }
  return QStringLiteral("stopped");
}

// ---------------------------------------------------------------------------------------------
// Command strings

namespace {

bool same(const QString& a, const char* keyword) {
  return a.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

// Accepts the text only if all of it is an integer that fits an int, so "12a" and an empty string
// give nullopt. This keeps a failed parse apart from a real 0.
std::optional<int> number(const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok);
  if (!ok) return std::nullopt;
  return value;
}

struct OpenOptions {
  QString alias;
  std::optional<qint64> parent;
};

// Reads the options that follow the file of an open command; nullopt when they do not parse.
std::optional<OpenOptions> openOptions(const QStringList& tokens, int* error) {
  // The error code is written for a malformed parent number alone; other failures return nullopt
  // and leave the caller's code as it was.
  OpenOptions options;
  bool seenType = false, seenAlias = false, seenParent = false, seenStyle = false;
  for (qsizetype i = 0; i < tokens.size(); ++i) {
    const QString& key = tokens[i];
    const bool hasValue = i + 1 < tokens.size();
    // Guards the options that take a value: each may appear once and needs a word after it. "alias
    // a alias b" fails at the second alias, and a trailing "alias" fails for lack of a value.
    auto once = [&](bool& seen) {
      if (seen || !hasValue) return false;
      seen = true;
      return true;
    };
    if (same(key, "type")) {
      if (!once(seenType)) return std::nullopt;
      // Steps over the value, which is accepted unchecked. Without this the loop would read it as
      // the next keyword and reject the command.
      ++i;
    } else if (same(key, "alias")) {
      if (!once(seenAlias)) return std::nullopt;
      options.alias = tokens[++i];
    } else if (same(key, "parent")) {
      if (!once(seenParent)) return std::nullopt;
      bool ok = false;
      const qint64 handle = tokens[++i].toLongLong(&ok);
      if (!ok) {
        *error = MediaBadNumber;
        return std::nullopt;
      }
      options.parent = handle;
    } else if (same(key, "style")) {
      if (!once(seenStyle)) return std::nullopt;
      ++i;
    } else if (same(key, "shareable") || same(key, "wait")) {
      // Accepted and meaningless here.
    } else {
      // Rejecting unknown words is what lets sendOpen tell a blank inside a path from the blank
      // that ends it.
      return std::nullopt;
    }
  }
  return options;
}

const QRegularExpression& blanks() {
  static const QRegularExpression re(QStringLiteral("\\s+"));
  return re;
}

}  // namespace

namespace {
struct HandleTable {
  std::vector<std::pair<qint64, QPointer<QWidget>>> entries;
  // Counts upward only, so a number is not given out twice; starting at 1 leaves 0 free to mean no
  // widget.
  qint64 next = 1;
};
HandleTable& handleTable() {
  static HandleTable table;
  return table;
}
}  // namespace

// Gives a known widget its existing number, otherwise appends a new entry. Entries whose widget
// has been destroyed are dropped first, so the table doesn't grow with dead windows.
qint64 windowHandle(QWidget* widget) {
  if (!widget) return 0;
  HandleTable& table = handleTable();
  std::erase_if(table.entries, [](const auto& entry) { return entry.second.isNull(); });
  for (const auto& [handle, known] : table.entries)
    if (known == widget) return handle;
  table.entries.emplace_back(table.next, widget);
  return table.next++;
}

// A destroyed widget gives null whether or not its entry has been dropped yet, because the
// QPointer clears itself.
QWidget* widgetForHandle(qint64 handle) {
  for (const auto& [known, widget] : handleTable().entries)
    if (known == handle) return widget.data();
  return nullptr;
}

namespace {
MediaChannels* installedChannels = nullptr;
QtMediaChannels* realChannels = nullptr;
}  // namespace

// An installed replacement wins and the real channels are then not even created. Otherwise they
// are built on the first call and live until the application object is destroyed.
MediaChannels& mediaChannels() {
  if (installedChannels) return *installedChannels;
  if (!realChannels) {
    realChannels = new QtMediaChannels();
    // Players must go before the application does, not at static destruction.
    qAddPostRoutine([] {
      delete realChannels;
      // Clearing the pointer keeps a later call from returning the deleted object.
      realChannels = nullptr;
    });
  }
  return *realChannels;
}

// Only the pointer is stored. The caller keeps ownership and must keep the object alive until
// another one, or nullptr, is installed.
MediaChannels* setMediaChannels(MediaChannels* channels) {
  MediaChannels* previous = installedChannels;
  installedChannels = channels;
  return previous;
}

// The channels are looked up for each command, so a replacement takes effect with the next one
// sent.
int sendMediaCommand(const QString& command, QString* reply) {
  return MediaCommands(mediaChannels()).send(command, reply);
}

int MediaCommands::sendOpen(const QString& rest) {
  // The file comes first. Programs pad it with blanks and a path may itself hold blanks, so
  // try each blank as the end of the file and take the first reading whose options parse,
  // preferring one that names an existing file.
  QString path;
  std::optional<OpenOptions> options;
  // Stays at this value unless a reading meets a bad parent number, and then keeps that code
  // through later readings. For "a.mid alias m parent x" the first reading sets MediaBadNumber,
  // the others fail on unknown words, and the caller still learns about the number.
  int error = MediaUnknownKeyword;
  if (rest.startsWith(QLatin1Char('"'))) {
    const qsizetype end = rest.indexOf(QLatin1Char('"'), 1);
    if (end < 0) return MediaMissingParameter;
    path = rest.mid(1, end - 1);
    options = openOptions(rest.mid(end + 1).split(blanks(), Qt::SkipEmptyParts), &error);
  } else {
    std::optional<OpenOptions> first;
    QString firstPath;
    auto it = blanks().globalMatch(rest);
    while (it.hasNext()) {
      const auto match = it.next();
      // Each run of blanks is one match. With "my song.mid alias m" the first candidate is "my",
      // whose options start with "song.mid" and fail; the second is "my song.mid" with "alias m",
      // which parses.
      const QString candidate = rest.left(match.capturedStart());
      auto parsed = openOptions(rest.mid(match.capturedEnd()).split(blanks(), Qt::SkipEmptyParts),
                                &error);
      if (!parsed) continue;
      if (!first) {
        first = parsed;
        firstPath = candidate;
      }
      if (QFileInfo(candidate).isFile()) {
        options = parsed;
        path = candidate;
        break;
      }
    }
    // No reading names an existing file, so the shortest path that parsed goes to the channel,
    // which decides whether it can be opened.
    if (!options && first) {
      options = first;
      path = firstPath;
    }
  }
  // A single word has no options at all, hence a missing parameter; with blanks present the words
  // were there but did not parse.
  if (!options) return rest.contains(blanks()) ? error : MediaMissingParameter;
  // An option list can parse without an alias, for instance when it is empty after a quoted path,
  // so the alias is checked separately here.
  if (path.trimmed().isEmpty() || options->alias.isEmpty()) return MediaMissingParameter;
  QWidget* parent = nullptr;
  if (options->parent) {
    // An explicit parent must resolve to a live widget. "parent 0" fails too, since 0 is not a
    // number windowHandle gives to a widget.
    parent = widgetForHandle(*options->parent);
    if (!parent) return MediaBadWindow;
  }
  return channels_.open(options->alias, path.trimmed(), parent) ? MediaOk : MediaFailed;
}

int MediaCommands::send(const QString& command, QString* reply) {
  // Cleared before any check, so a failed command leaves no earlier answer behind.
  if (reply) reply->clear();
  const QString text = command.trimmed();
  const qsizetype blank = text.indexOf(blanks());
  const QString verb = blank < 0 ? text : text.left(blank);
  const QString rest = blank < 0 ? QString() : text.mid(blank).trimmed();
  if (same(verb, "open")) return sendOpen(rest);

  const QStringList t = rest.split(blanks(), Qt::SkipEmptyParts);
  // The verb is checked before its parameters, so an unknown verb alone reports
  // MediaUnknownCommand and not a missing parameter. It also means that whatever passes all the
  // branches below is "put".
  if (!same(verb, "close") && !same(verb, "play") && !same(verb, "pause") &&
      !same(verb, "resume") && !same(verb, "stop") && !same(verb, "set") &&
      !same(verb, "setaudio") && !same(verb, "put") && !same(verb, "status"))
    return MediaUnknownCommand;
  if (t.isEmpty()) return MediaMissingParameter;
  const QString& alias = t[0];
  const qsizetype n = t.size();

  // Handled before the open check further down, because "all" is not an alias; the call succeeds
  // even with no channel open.
  if (same(verb, "close") && same(alias, "all")) {
    if (n != 1) return MediaUnknownKeyword;
    channels_.closeAll();
    return MediaOk;
  }
  if (same(verb, "status")) {
    if (n < 2) return MediaMissingParameter;
    if (n != 2 || !same(t[1], "mode")) return MediaUnknownKeyword;
    // The reply is filled in even when the alias is not open, so the caller gets both a mode text
    // and MediaNotOpen.
    const MediaMode mode = channels_.mode(alias);
    if (reply) *reply = mediaModeText(mode);
    return channels_.isOpen(alias) ? MediaOk : MediaNotOpen;
  }

  // Everything below acts on an open alias; check the whole command before acting.
  auto done = [](bool ok) { return ok ? MediaOk : MediaFailed; };
  // Runs the channel call only if the alias is open. As it is used after the words have been
  // checked, a malformed command on a closed alias reports the syntax error, not MediaNotOpen.
  auto act = [&](auto call) { return channels_.isOpen(alias) ? done(call()) : MediaNotOpen; };
  // The argument is the index of the word "volume". For "set music1 volume to 500" it is 1: t[2]
  // must be "to", t[3] is 500 and n must be 4. The range is left to the channel, so 1001 answers
  // MediaFailed and not MediaBadNumber.
  auto volumeAt = [&](qsizetype at) -> int {
    if (n != at + 3 || !same(t[at + 1], "to")) return n < at + 3 ? MediaMissingParameter
                                                                   : MediaUnknownKeyword;
    const auto v = number(t[at + 2]);
    if (!v) return MediaBadNumber;
    return act([&] { return channels_.setVolume(alias, *v); });
  };
  auto audioSwitch = [&](const QString& word) -> int {
    if (same(word, "on")) return act([&] { return channels_.setAudio(alias, true); });
    if (same(word, "off")) return act([&] { return channels_.setAudio(alias, false); });
    return MediaUnknownKeyword;
  };

  if (same(verb, "close")) {
    if (n != 1) return MediaUnknownKeyword;
    return act([&] { return channels_.close(alias); });
  }
  if (same(verb, "play")) {
    if (n > 2 || (n == 2 && !same(t[1], "repeat"))) return MediaUnknownKeyword;
    const bool repeat = n == 2;
    return act([&] { return channels_.play(alias, repeat); });
  }
  if (same(verb, "pause") || same(verb, "resume") || same(verb, "stop")) {
    if (n != 1) return MediaUnknownKeyword;
    if (same(verb, "pause")) return act([&] { return channels_.pause(alias); });
    if (same(verb, "resume")) return act([&] { return channels_.resume(alias); });
    return act([&] { return channels_.stop(alias); });
  }
  if (same(verb, "set")) {
    if (n < 2) return MediaMissingParameter;
    if (same(t[1], "volume")) return volumeAt(1);
    if (same(t[1], "audio")) {
      // Both "audio off" and "audio all off" are accepted. A bare "audio all" has three words, so
      // "all" is taken as the switch and refused as an unknown keyword.
      if (n == 3) return audioSwitch(t[2]);
      if (n == 4 && same(t[2], "all")) return audioSwitch(t[3]);
      return n < 3 ? MediaMissingParameter : MediaUnknownKeyword;
    }
    return MediaUnknownKeyword;
  }
  if (same(verb, "setaudio")) {
    if (n < 2) return MediaMissingParameter;
    if (same(t[1], "volume")) return volumeAt(1);
    if (n != 2) return MediaUnknownKeyword;
    return audioSwitch(t[1]);
  }
  // put <alias> window at x y w h
  if (n < 3 || !same(t[1], "window") || !same(t[2], "at")) return MediaUnknownKeyword;
  // The seven words are the alias, "window", "at" and four numbers.
  if (n != 7) return n < 7 ? MediaMissingParameter : MediaUnknownKeyword;
  int v[4];
  // The numbers start at t[3]: "put v window at 10 20 320 240" gives v = {10, 20, 320, 240}, a 320
  // by 240 rectangle at (10, 20).
  for (int i = 0; i < 4; ++i) {
    const auto parsed = number(t[3 + i]);
    if (!parsed) return MediaBadNumber;
    v[i] = *parsed;
  }
  // Only the sizes must not be negative; the position may be, and a size of zero passes.
  if (v[2] < 0 || v[3] < 0) return MediaBadNumber;
  return act([&] { return channels_.putWindow(alias, QRect(v[0], v[1], v[2], v[3])); });
}

// ---------------------------------------------------------------------------------------------
// Video widget

VideoFrameWidget::VideoFrameWidget(QWidget* parent) : QWidget(parent) {
  // Tells Qt not to clear the background before painting, which obliges paintEvent to cover the
  // whole widget itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void VideoFrameWidget::setFrame(const QVideoFrame& frame) {
  QImage image = frame.toImage();
  // A frame that can't be converted is skipped, so the last good picture stays and the count
  // doesn't move.
  if (image.isNull()) return;
  image_ = std::move(image);
  // Counts the frames accepted, not those painted: update() only schedules a repaint, and several
  // requests may be merged into one.
  ++frames_;
  update();
}

void VideoFrameWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Needed even under a picture, because the widget is marked opaque and an image may have
  // transparent parts.
  painter.fillRect(rect(), Qt::black);
  // The designs' video window stretches the picture to the rectangle it is put at.
  if (!image_.isNull()) painter.drawImage(rect(), image_);
}

// ---------------------------------------------------------------------------------------------
// Real channels

struct QtMediaChannels::Channel {
  QString path;
  std::unique_ptr<QVideoSink> sink;
  // The parent widget owns this too and may delete it first; the QPointer then turns null, which
  // the destructor and putWindow rely on.
  QPointer<VideoFrameWidget> widget;
  std::unique_ptr<QMediaPlayer> player;
  QAudioOutput* audio = nullptr;  // owned by the player; null when there is no sound output
  bool repeat = false;
  // Set by the player's signals and not reset while the channel exists. From then on play and
  // resume refuse and mode answers Stopped; the alias must be closed and opened again.
  bool failed = false;
  bool audioOn = true;
  // On the 0 to 1000 scale of the commands, and kept while the sound is off.
  int volume = 1000;

  ~Channel() {
    // The player goes first: it must never outlive the sink it draws into.
    if (player) player->stop();
    player.reset();
    sink.reset();
    delete widget.data();
  }
};

QtMediaChannels::QtMediaChannels(QtMediaOptions options) : options_(options) {}

// Defined here because destroying the map needs the complete Channel type, which the header only
// declares.
QtMediaChannels::~QtMediaChannels() = default;

// Keys are stored in lower case, so "Music1" and "music1" find the same channel. The pointer is
// valid until that channel is closed.
QtMediaChannels::Channel* QtMediaChannels::find(const QString& alias) const {
  const auto it = channels_.find(alias.toLower());
  return it == channels_.end() ? nullptr : it->second.get();
}

bool QtMediaChannels::isOpen(const QString& alias) const { return find(alias) != nullptr; }

VideoFrameWidget* QtMediaChannels::videoWidget(const QString& alias) const {
  const Channel* channel = find(alias);
  return channel ? channel->widget.data() : nullptr;
}

bool QtMediaChannels::open(const QString& alias, const QString& path, QWidget* parent) {
  const QString key = alias.toLower();
  // "all" would clash with "close all", and an alias with a blank could not be addressed, since
  // commands are split at blanks. These checks come before anything is built, so a refusal leaves
  // no trace.
  if (key.isEmpty() || key == QLatin1String("all") || key.contains(blanks()) || find(key))
    return false;
  const QFileInfo file(path);
  if (!file.isFile() || !file.isReadable()) return false;
  const bool withAudio = options_.audioWithoutDevice || hasAudioOutput();
  if (!withAudio && !parent) return false;  // sound only, and nowhere to play it

  auto channel = std::make_unique<Channel>();
  // The signal handlers below capture this address. It stays valid when the unique_ptr moves into
  // the map, because the Channel itself doesn't move.
  Channel* ch = channel.get();
  ch->path = path;
  ch->player = std::make_unique<QMediaPlayer>();
  QMediaPlayer* player = ch->player.get();
  if (withAudio) {
    ch->audio = new QAudioOutput(player);
    player->setAudioOutput(ch->audio);
  }
  if (parent) {
    ch->sink = std::make_unique<QVideoSink>();
    ch->widget = new VideoFrameWidget(parent);
    ch->widget->setGeometry(parent->rect());
    ch->widget->show();
    VideoFrameWidget* widget = ch->widget.data();
    // With the widget as context object, the connection ends when the widget is destroyed, and the
    // handler runs in the widget's thread.
    QObject::connect(ch->sink.get(), &QVideoSink::videoFrameChanged, widget,
                     [widget](const QVideoFrame& frame) { widget->setFrame(frame); });
    player->setVideoSink(ch->sink.get());
  }
  QObject::connect(player, &QMediaPlayer::errorOccurred, player,
                   [ch](QMediaPlayer::Error error, const QString&) {
                     if (error == QMediaPlayer::NoError) return;
                     // Playback errors can arrive after open has returned true, so they are
                     // recorded here for later calls to see.
                     ch->failed = true;
                     ch->player->stop();
                   });
  // Looping is the backend's job; this covers a backend that stops at the end regardless.
  QObject::connect(player, &QMediaPlayer::mediaStatusChanged, player,
                   [ch](QMediaPlayer::MediaStatus status) {
                     if (status == QMediaPlayer::InvalidMedia) {
                       ch->failed = true;
                       ch->player->stop();
                     } else if (status == QMediaPlayer::EndOfMedia && ch->repeat && !ch->failed) {
                       ch->player->setPosition(0);
                       ch->player->play();
                     }
                   });
  // Set after the handlers are connected, so that an early load error isn't missed. The path is
  // made absolute because a file URL needs one.
  player->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
  applyVolume(*ch);
  channels_.emplace(key, std::move(channel));
  return true;
}

bool QtMediaChannels::close(const QString& alias) {
  // Erasing the entry runs the Channel destructor, which stops the player and removes the video
  // widget.
  return channels_.erase(alias.toLower()) > 0;
}

void QtMediaChannels::closeAll() { channels_.clear(); }

bool QtMediaChannels::play(const QString& alias, bool repeat) {
  Channel* ch = find(alias);
  if (!ch || ch->failed) return false;
  // Each play sets the loop mode anew, so a plain play ends an earlier repeat. The flag is also
  // what the end-of-media handler checks.
  ch->repeat = repeat;
  ch->player->setLoops(repeat ? QMediaPlayer::Infinite : 1);
  ch->player->play();
  return true;
}

bool QtMediaChannels::pause(const QString& alias) {
  Channel* ch = find(alias);
  if (!ch) return false;
  // Pausing a stopped player would put it in the paused state, and a later resume would then start
  // something that was not playing.
  if (ch->player->playbackState() == QMediaPlayer::PlayingState) ch->player->pause();
  return true;
}

bool QtMediaChannels::resume(const QString& alias) {
  Channel* ch = find(alias);
  if (!ch || ch->failed) return false;
  switch (ch->player->playbackState()) {
    case QMediaPlayer::PausedState: ch->player->play(); return true;
    case QMediaPlayer::PlayingState: return true;
    // There is no paused position to go on from, so the caller has to use play.
    case QMediaPlayer::StoppedState: return false;
  }
  return false;
}

bool QtMediaChannels::stop(const QString& alias) {
  Channel* ch = find(alias);
  if (!ch) return false;
  ch->player->stop();
  return true;
}

void QtMediaChannels::applyVolume(Channel& ch) {
  if (!ch.audio) return;
  // Maps 0..1000 to Qt's 0..1, so 500 becomes 0.5. Muting is set separately, which keeps the
  // volume for when the sound comes back.
  ch.audio->setVolume(float(ch.volume) / 1000.0f);
  ch.audio->setMuted(!ch.audioOn);
}

bool QtMediaChannels::setVolume(const QString& alias, int volume) {
  Channel* ch = find(alias);
  if (!ch || volume < 0 || volume > 1000) return false;
  ch->volume = volume;
  ch->audioOn = true;
  applyVolume(*ch);
  // Without a sound output the value is stored but the call still reports failure.
  return ch->audio != nullptr;
}

bool QtMediaChannels::setAudio(const QString& alias, bool on) {
  Channel* ch = find(alias);
  if (!ch) return false;
  ch->audioOn = on;
  applyVolume(*ch);
  // Silence is always at hand; sound only when there is an output.
  return !on || ch->audio != nullptr;
}

bool QtMediaChannels::putWindow(const QString& alias, const QRect& rect) {
  Channel* ch = find(alias);
  // The widget is null for a channel opened without a parent, and also once the parent has been
  // destroyed.
  if (!ch || !ch->widget || rect.width() < 0 || rect.height() < 0) return false;
  ch->widget->setGeometry(rect);
  return true;
}

// Reads the player's state at the moment of the call. NotReady is not used here: a file still
// loading answers Stopped until it is played.
MediaMode QtMediaChannels::mode(const QString& alias) {
  const Channel* ch = find(alias);
  if (!ch || ch->failed) return MediaMode::Stopped;
  switch (ch->player->playbackState()) {
    case QMediaPlayer::PlayingState: return MediaMode::Playing;
    case QMediaPlayer::PausedState: return MediaMode::Paused;
    case QMediaPlayer::StoppedState: return MediaMode::Stopped;
  }
  return MediaMode::Stopped;
}

}  // namespace platform
