#include "platform/sound.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include "platform/media.h"

namespace platform {

namespace {
constexpr std::size_t kKeptSounds = 8;
}

bool sndPlaySound(SoundPlayer& player, const QString& name, unsigned flags) {
  if (name.isEmpty()) {
    player.stop();
    return true;
  }
  if (flags & SoundMemory) return false;
  if ((flags & SoundNoStop) && player.isPlaying()) return false;
  return player.play(name, (flags & SoundLoop) != 0);
}

namespace {
SoundPlayer* installedPlayer = nullptr;
QtSoundPlayer* realPlayer = nullptr;
}  // namespace

SoundPlayer& soundPlayer() {
  if (installedPlayer) return *installedPlayer;
  if (!realPlayer) {
    realPlayer = new QtSoundPlayer();
    qAddPostRoutine([] {
      delete realPlayer;
      realPlayer = nullptr;
    });
  }
  return *realPlayer;
}

SoundPlayer* setSoundPlayer(SoundPlayer* player) {
  SoundPlayer* previous = installedPlayer;
  installedPlayer = player;
  return previous;
}

bool sndPlaySound(const QString& name, unsigned flags) {
  return sndPlaySound(soundPlayer(), name, flags);
}

bool looksLikeWav(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = file.read(12);
  return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}

QtSoundPlayer::QtSoundPlayer() = default;

QtSoundPlayer::~QtSoundPlayer() {
  stop();
  effects_.clear();
}

bool QtSoundPlayer::play(const QString& path, bool loop) {
  stop();
  // Checked here so that a failure is known now, not later from the loader.
  if (!QFileInfo(path).isFile() || !looksLikeWav(path) || !hasAudioOutput()) return false;
  const QString key = QFileInfo(path).absoluteFilePath();
  auto it = effects_.find(key);
  if (it == effects_.end()) {
    if (effects_.size() >= kKeptSounds) effects_.clear();
    auto effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl::fromLocalFile(key));
    it = effects_.emplace(key, std::move(effect)).first;
  }
  QSoundEffect* effect = it->second.get();
  if (effect->status() == QSoundEffect::Error) {
    effects_.erase(it);
    return false;
  }
  effect->setLoopCount(loop ? QSoundEffect::Infinite : 1);
  effect->play();  // a sound still loading starts once it is ready
  current_ = effect;
  return true;
}

void QtSoundPlayer::stop() {
  if (current_) current_->stop();
  current_ = nullptr;
}

bool QtSoundPlayer::isPlaying() const { return current_ && current_->isPlaying(); }

}  // namespace platform
