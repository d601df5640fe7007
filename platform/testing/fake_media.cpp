/*
 * Replaces the media channels, the sound player and the beeps with objects that work purely in
 * memory. A constructor installs its object and keeps the one it displaced, and the destructor
 * puts that one back, so overlapping objects of the same kind must be destroyed in reverse order
 * of creation. Requests go into a log even when they are refused, and their effect goes into a
 * small state that the query methods read. Channels and scripted status answers are keyed by the
 * lower-cased alias, while the log keeps the alias as it was given.
 */
#include "platform/testing/fake_media.h"

namespace platform {

QString MediaCall::text() const {
  if (operation == QLatin1String("close") && alias == QLatin1String("all"))
    return QStringLiteral("close all");
  QString line = operation + QLatin1Char(' ') + alias;
  // Empty parts add no space. The file comes before the flags, so an open with a parent reads
  // "open video1 /r/a.avi window".
  if (!file.isEmpty()) line += QLatin1Char(' ') + file;
  if (!flags.isEmpty()) line += QLatin1Char(' ') + flags;
  return line;
}

FakeMediaChannels::FakeMediaChannels() : previous_(setMediaChannels(this)) {}

FakeMediaChannels::~FakeMediaChannels() { setMediaChannels(previous_); }

QStringList FakeMediaChannels::texts(const QString& alias, bool withStatus) const {
  QStringList lines;
  for (const MediaCall& call : calls_) {
    // Aliases compare without case, as the lower-cased map keys do. Calls logged for "all" pass
    // the filter because closing everything affects the chosen alias too.
    if (!alias.isEmpty() && call.alias.compare(alias, Qt::CaseInsensitive) != 0 &&
        call.alias != QLatin1String("all"))
      continue;
    if (!withStatus && call.operation == QLatin1String("status")) continue;
    lines << call.text();
  }
  return lines;
}

void FakeMediaChannels::record(const QString& alias, const QString& operation,
                               const QString& flags, const QString& file, QWidget* parent) {
  calls_.push_back(MediaCall{alias, operation, file, flags, parent});
}

const FakeMediaChannels::Channel* FakeMediaChannels::find(const QString& alias) const {
  const auto it = channels_.find(alias.toLower());
  return it == channels_.end() ? nullptr : &it->second;
}

FakeMediaChannels::Channel* FakeMediaChannels::find(const QString& alias) {
  const auto it = channels_.find(alias.toLower());
  return it == channels_.end() ? nullptr : &it->second;
}

void FakeMediaChannels::answerModes(const QString& alias, std::initializer_list<MediaMode> modes) {
  // New modes join the end of the queue, so repeated calls add up. The alias need not be open yet.
  auto& queue = answers_[alias.toLower()];
  queue.insert(queue.end(), modes.begin(), modes.end());
}

void FakeMediaChannels::finish(const QString& alias) {
  // A repeating channel has no end to reach, and a paused one is not advancing, so both stay as
  // they are.
  if (Channel* ch = find(alias); ch && ch->mode == MediaMode::Playing && !ch->repeat)
    ch->mode = MediaMode::Stopped;
}

bool FakeMediaChannels::isPlaying(const QString& alias) const {
  const Channel* ch = find(alias);
  return ch && ch->mode == MediaMode::Playing;
}

bool FakeMediaChannels::isPaused(const QString& alias) const {
  const Channel* ch = find(alias);
  return ch && ch->mode == MediaMode::Paused;
}

QString FakeMediaChannels::path(const QString& alias) const {
  const Channel* ch = find(alias);
  return ch ? ch->path : QString();
}

int FakeMediaChannels::volume(const QString& alias) const {
  const Channel* ch = find(alias);
  return ch ? ch->volume : -1;
}

bool FakeMediaChannels::audioOn(const QString& alias) const {
  const Channel* ch = find(alias);
  return ch && ch->audioOn;
}

QRect FakeMediaChannels::window(const QString& alias) const {
  const Channel* ch = find(alias);
  return ch ? ch->window : QRect();
}

QWidget* FakeMediaChannels::parent(const QString& alias) const {
  const Channel* ch = find(alias);
  return ch ? ch->parent : nullptr;
}

bool FakeMediaChannels::open(const QString& alias, const QString& path, QWidget* parent) {
  record(alias, QStringLiteral("open"), parent ? QStringLiteral("window") : QString(), path,
         parent);
  const QString key = alias.toLower();
  // "all" is refused because the log uses it for closeAll(). An alias that is already open is
  // refused too, in whatever case it is written, and its first channel stays untouched.
  if (key.isEmpty() || key == QLatin1String("all") || find(key) || path.isEmpty() ||
      failEveryOpen_ || failingPaths_.contains(path))
    return false;
  Channel ch;
  ch.path = path;
  ch.parent = parent;
  // The picture starts out filling the parent: one of 800 by 600 gives the rectangle 0 0 800 600.
  // Without a parent the window stays null.
  if (parent) ch.window = parent->rect();
  channels_.emplace(key, ch);
  return true;
}

bool FakeMediaChannels::close(const QString& alias) {
  record(alias, QStringLiteral("close"));
  // Unused scripted answers go with the alias, so a later open under the same name starts with the
  // channel's own state.
  answers_.erase(alias.toLower());
  return channels_.erase(alias.toLower()) > 0;
}

void FakeMediaChannels::closeAll() {
  record(QStringLiteral("all"), QStringLiteral("close"));
  // Channels and scripted answers are dropped, but the paths set to fail and the fail-every-open
  // switch stay in force.
  channels_.clear();
  answers_.clear();
}

bool FakeMediaChannels::play(const QString& alias, bool repeat) {
  record(alias, QStringLiteral("play"), repeat ? QStringLiteral("repeat") : QString());
  Channel* ch = find(alias);
  if (!ch) return false;
  // The latest call decides about repeating, and play works from any mode, paused included.
  ch->repeat = repeat;
  ch->mode = MediaMode::Playing;
  return true;
}

bool FakeMediaChannels::pause(const QString& alias) {
  record(alias, QStringLiteral("pause"));
  Channel* ch = find(alias);
  if (!ch) return false;
  // Pausing a stopped channel changes nothing yet still reports success; false means only that the
  // alias is not open.
  if (ch->mode == MediaMode::Playing) ch->mode = MediaMode::Paused;
  return true;
}

bool FakeMediaChannels::resume(const QString& alias) {
  record(alias, QStringLiteral("resume"));
  Channel* ch = find(alias);
  if (!ch) return false;
  if (ch->mode == MediaMode::Paused) ch->mode = MediaMode::Playing;
  // Success means the channel is playing afterwards: true for one that was already playing, false
  // for a stopped one.
  return ch->mode == MediaMode::Playing;
}

bool FakeMediaChannels::stop(const QString& alias) {
  record(alias, QStringLiteral("stop"));
  Channel* ch = find(alias);
  if (!ch) return false;
  ch->mode = MediaMode::Stopped;
  return true;
}

bool FakeMediaChannels::setVolume(const QString& alias, int volume) {
  record(alias, QStringLiteral("volume"), QString::number(volume));
  Channel* ch = find(alias);
  // Both ends of 0 to 1000 are valid. A value such as 1001 is logged but leaves the volume and the
  // audio switch alone.
  if (!ch || volume < 0 || volume > 1000) return false;
  ch->volume = volume;
  // Setting a volume also turns the audio back on, undoing an earlier setAudio(false).
  ch->audioOn = true;
  return true;
}

bool FakeMediaChannels::setAudio(const QString& alias, bool on) {
  record(alias, QStringLiteral("audio"), on ? QStringLiteral("on") : QStringLiteral("off"));
  Channel* ch = find(alias);
  if (!ch) return false;
  // The volume is kept while the audio is off.
  ch->audioOn = on;
  return true;
}

bool FakeMediaChannels::putWindow(const QString& alias, const QRect& rect) {
  record(alias, QStringLiteral("window"),
         QStringLiteral("%1 %2 %3 %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(
             rect.height()));
  Channel* ch = find(alias);
  // Placing a window needs the parent given at open. Zero sizes and negative positions are
  // accepted, negative sizes are not.
  if (!ch || !ch->parent || rect.width() < 0 || rect.height() < 0) return false;
  ch->window = rect;
  return true;
}

MediaMode FakeMediaChannels::mode(const QString& alias) {
  MediaMode answer = MediaMode::Stopped;
  // A scripted answer wins even when the alias is not open, and it leaves the channel's own mode
  // alone, so isPlaying() may differ from what was answered here.
  if (auto it = answers_.find(alias.toLower()); it != answers_.end() && !it->second.empty()) {
    answer = it->second.front();
    it->second.pop_front();
  } else if (const Channel* ch = find(alias)) {
    answer = ch->mode;
  }
  // Logged last, unlike the other channel calls, because the entry contains the answer.
  record(alias, QStringLiteral("status"), mediaModeText(answer));
  return answer;
}

bool FakeMediaChannels::isOpen(const QString& alias) const { return find(alias) != nullptr; }

// ---------------------------------------------------------------------------------------------

QString SoundCall::text() const {
  // The empty path alone marks a stop, so a play() with an empty path reads "stop" as well.
  if (path.isEmpty()) return QStringLiteral("stop");
  return (loop ? QStringLiteral("loop ") : QStringLiteral("play ")) + path;
}

FakeSoundPlayer::FakeSoundPlayer() : previous_(setSoundPlayer(this)) {}

FakeSoundPlayer::~FakeSoundPlayer() { setSoundPlayer(previous_); }

QStringList FakeSoundPlayer::texts() const {
  QStringList lines;
  for (const SoundCall& call : calls_) lines << call.text();
  return lines;
}

void FakeSoundPlayer::finish() {
  // A looping sound has no end of its own; it lasts until stop() or the next play().
  if (!loop_) current_.clear();
}

bool FakeSoundPlayer::play(const QString& path, bool loop) {
  const bool ok = !path.isEmpty() && !failing_.contains(path);
  calls_.push_back(SoundCall{path, loop, ok});
  // A failed play also clears the current sound, keeping the SoundPlayer rule that the old sound
  // is stopped all the same.
  current_ = ok ? path : QString();
  loop_ = ok && loop;
  return ok;
}

void FakeSoundPlayer::stop() {
  // The default entry has an empty path, which text() prints as "stop".
  calls_.push_back(SoundCall{});
  current_.clear();
  loop_ = false;
}

// ---------------------------------------------------------------------------------------------

FakeToneGenerator::FakeToneGenerator() : previous_(setToneGenerator(this)) {}

FakeToneGenerator::~FakeToneGenerator() { setToneGenerator(previous_); }

bool FakeToneGenerator::beep(int pitchHz, int ms) {
  calls_.push_back(ToneCall{pitchHz, ms});
  // Returns at once whatever the duration, with the answer set by the test, or true if none was
  // set.
  return answer_;
}

}  // namespace platform
