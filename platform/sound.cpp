#include "platform/sound.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QTimer>
#include <QtEndian>
#include <algorithm>

#include "platform/media.h"

namespace platform {

namespace {
constexpr std::size_t kKeptSounds = 8;
constexpr int kFeedMs = 5;          // how often the stream is topped up
constexpr int kCloseAfterMs = 3000;  // silence after which the stream is closed
// Room left before a sound that follows no other: the device takes data in steps, so what it
// holds ahead varies by one step (tens of ms); placed beyond that, the next sounds keep time.
constexpr int kHeadroomMs = 40;
// A stream just opened is not yet steady (the device starts it once its buffer is full, and
// its first steps vary): the first sound on it waits until it has run this long.
constexpr int kSettleMs = 300;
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

QtSoundPlayer::QtSoundPlayer() { clock_.start(); }

QtSoundPlayer::~QtSoundPlayer() { closeStream(); }

const QtSoundPlayer::Sound* QtSoundPlayer::load(const QString& path) {
  const QString key = QFileInfo(path).absoluteFilePath();
  if (auto it = sounds_.find(key); it != sounds_.end()) return it->second.get();
  QFile file(key);
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  const QByteArray bytes = file.readAll();
  if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return nullptr;
  // The chunks after the header: "fmt " says what the samples are, "data" holds them.
  auto sound = std::make_unique<Sound>();
  bool haveFormat = false;
  for (qsizetype at = 12; at + 8 <= bytes.size();) {
    const QByteArray id = bytes.mid(at, 4);
    const qsizetype size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
    const qsizetype body = at + 8;
    if (size < 0 || size > bytes.size() - body) {
      if (id != "data") return nullptr;
      // A data chunk cut short: play what there is.
      sound->pcm = bytes.mid(body);
      break;
    }
    if (id == "fmt " && size >= 16) {
      const quint16 kind = qFromLittleEndian<quint16>(bytes.constData() + body);
      const int channels = qFromLittleEndian<quint16>(bytes.constData() + body + 2);
      const int rate = int(qFromLittleEndian<quint32>(bytes.constData() + body + 4));
      const int bits = qFromLittleEndian<quint16>(bytes.constData() + body + 14);
      sound->format.setChannelCount(channels);
      sound->format.setSampleRate(rate);
      if (kind == 1 && bits == 8)
        sound->format.setSampleFormat(QAudioFormat::UInt8);
      else if (kind == 1 && bits == 16)
        sound->format.setSampleFormat(QAudioFormat::Int16);
      else if (kind == 1 && bits == 32)
        sound->format.setSampleFormat(QAudioFormat::Int32);
      else if (kind == 3 && bits == 32)
        sound->format.setSampleFormat(QAudioFormat::Float);
      else
        return nullptr;
      haveFormat = channels > 0 && rate > 0;
    } else if (id == "data") {
      sound->pcm = bytes.mid(body, size);
    }
    at = body + size + (size & 1);
  }
  if (!haveFormat || sound->pcm.isEmpty()) return nullptr;
  // Whole frames only.
  sound->pcm.truncate(sound->pcm.size() - sound->pcm.size() % sound->format.bytesPerFrame());
  if (sound->pcm.isEmpty()) return nullptr;
  if (sounds_.size() >= kKeptSounds) sounds_.clear();
  return sounds_.emplace(key, std::move(sound)).first->second.get();
}

bool QtSoundPlayer::openStream(const QAudioFormat& format) {
  if (sink_ && sink_->format() == format && sink_->state() != QAudio::StoppedState) return true;
  closeStream();
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull() || !device.isFormatSupported(format)) return false;
  sink_ = new QAudioSink(device, format, this);
  stream_ = sink_->start();
  if (!stream_ || sink_->error() != QAudio::NoError) {
    closeStream();
    return false;
  }
  written_ = 0;
  anchored_ = false;
  openedNs_ = clock_.nsecsElapsed();
  feeder_ = new QTimer(this);
  feeder_->setTimerType(Qt::PreciseTimer);
  connect(feeder_, &QTimer::timeout, this, [this] { feed(); });
  feeder_->start(kFeedMs);
  return true;
}

void QtSoundPlayer::closeStream() {
  current_ = nullptr;
  if (feeder_) {
    feeder_->stop();
    feeder_->deleteLater();
    feeder_ = nullptr;
  }
  if (sink_) {
    QAudioSink* sink = sink_;
    sink_ = nullptr;
    stream_ = nullptr;
    sink->stop();  // what the device holds is dropped: silent at once
    sink->deleteLater();
  }
}

void QtSoundPlayer::feed() {
  if (!sink_ || !stream_) return;
  if (sink_->error() != QAudio::NoError && sink_->error() != QAudio::UnderrunError) {
    closeStream();
    return;
  }
  const int frame = sink_->format().bytesPerFrame();
  qint64 free = sink_->bytesFree();
  free -= free % frame;
  auto writeSilence = [this](qint64 bytes) {
    const QByteArray silence(qsizetype(bytes), sink_->format().sampleFormat() == QAudioFormat::UInt8 ? '\x80' : '\0');
    return stream_->write(silence);
  };
  while (free > 0) {
    qint64 wrote = 0;
    if (current_ && silenceDue_ > 0) {
      wrote = writeSilence(std::min<qint64>(free, silenceDue_ * frame));
      if (wrote <= 0) break;
      silenceDue_ -= wrote / frame;
    } else if (current_) {
      const qint64 n = std::min<qint64>(free, current_->pcm.size() - position_);
      wrote = stream_->write(current_->pcm.constData() + position_, n);
      if (wrote <= 0) break;
      position_ += wrote;
      if (position_ >= current_->pcm.size()) {
        position_ = 0;
        if (!loop_) {
          current_ = nullptr;
          sinceSound_.start();
          heldAfterSoundMs_ = sink_->format().durationForBytes(qint32(sink_->bufferSize())) / 1000;
        }
      }
    } else {
      // Silence between sounds keeps the stream running, so the next sound starts on time.
      if (sinceSound_.isValid() && sinceSound_.elapsed() > kCloseAfterMs) {
        closeStream();
        return;
      }
      wrote = writeSilence(free);
      if (wrote <= 0) break;
    }
    free -= wrote;
    written_ += wrote / frame;
  }
}

bool QtSoundPlayer::play(const QString& path, bool loop) {
  // Checked here so that a failure is known now, not later from the device.
  const Sound* sound = QFileInfo(path).isFile() && hasAudioOutput() ? load(path) : nullptr;
  if (!sound) {
    stop();
    return false;
  }
  if (!openStream(sound->format)) return false;
  // After the sound before by as long as it was asked for after it; else soon, with room.
  const qint64 now = clock_.nsecsElapsed();
  const int rate = sound->format.sampleRate();
  qint64 start = anchored_ ? anchorFrame_ + (now - anchorNs_) * rate / 1000000000 : -1;
  if (start < written_) {
    const qint64 settling = std::max<qint64>(0, kSettleMs - (now - openedNs_) / 1000000);
    start = written_ + qint64(rate) * (kHeadroomMs + settling) / 1000;
  }
  anchored_ = true;
  anchorFrame_ = start;
  anchorNs_ = now;
  silenceDue_ = start - written_;
  current_ = sound;
  position_ = 0;
  loop_ = loop;
  sinceSound_.invalidate();
  feed();
  return true;
}

void QtSoundPlayer::stop() { closeStream(); }

bool QtSoundPlayer::isPlaying() const {
  if (!sink_) return false;
  if (current_) return true;
  // A sound that has been handed over whole sounds until the device has played it.
  return sinceSound_.isValid() && sinceSound_.elapsed() < heldAfterSoundMs_;
}

}  // namespace platform
