/*
 * Computes sine tones and plays them one after another through Qt's audio output. beep() checks
 * the request, queues the finished samples and returns; startNext() opens a sink for the front
 * entry, and that sink's state changes lead through finishCurrent() back to startNext(). A
 * non-null sink_ means a tone holds the output, so the queue advances only while it is null.
 * Waiting tones need a running event loop to get their turn.
 */
#include "platform/tone.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QTimer>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {
constexpr int kFadeMs = 4;
// Kept after the device's buffer should have run out, before the tone's output is closed.
constexpr int kTailMs = 20;
// Half of the 16-bit full scale, so rounding a peak cannot overflow a sample.
constexpr double kAmplitude = 0.5 * 32767.0;
// Queued tones beyond this much sound would only pile up behind each other.
constexpr std::size_t kMaxQueued = 8;
}  // namespace

namespace {
ToneGenerator* installedGenerator = nullptr;
QtToneGenerator* realGenerator = nullptr;
}  // namespace

ToneGenerator& toneGenerator() {
  if (installedGenerator) return *installedGenerator;
  if (!realGenerator) {
    realGenerator = new QtToneGenerator();
    // Runs when the application object is destroyed, so the audio objects do not outlive it. The
    // pointer is cleared so that a later call would not use the deleted generator.
    qAddPostRoutine([] {
      delete realGenerator;
      realGenerator = nullptr;
    });
  }
  return *realGenerator;
}

ToneGenerator* setToneGenerator(ToneGenerator* generator) {
  ToneGenerator* previous = installedGenerator;
  installedGenerator = generator;
  return previous;
}

bool beep(int pitchHz, int ms) { return toneGenerator().beep(pitchHz, ms); }

QByteArray makeToneSamples(int pitchHz, int ms, int sampleRate) {
  if (pitchHz < kToneMinPitch || pitchHz > kToneMaxPitch || ms <= 0 || sampleRate <= 0) return {};
  ms = std::min(ms, kToneMaxMs);
  const qint64 count = qint64(sampleRate) * ms / 1000;
  // At 44100 Hz the fade is 176 samples, but a 7 ms tone has only 308, so it gets 308 / 4 = 77.
  // The minimum of 1 still silences the first and last samples of a tiny tone.
  const qint64 fade = std::max<qint64>(1, std::min<qint64>(qint64(sampleRate) * kFadeMs / 1000,
                                                            count / 4));
  QByteArray bytes(qsizetype(count * 2), Qt::Uninitialized);
  auto* out = reinterpret_cast<uchar*>(bytes.data());
  const double step = 2.0 * std::numbers::pi * pitchHz / sampleRate;
  for (qint64 i = 0; i < count; ++i) {
    // The distance to the nearer end lets one ramp serve both fades; it is 0 at the first and the
    // last sample.
    const qint64 edge = std::min(i, count - 1 - i);
    const double gain = edge < fade ? double(edge) / double(fade) : 1.0;
    const auto sample = qint16(std::lround(kAmplitude * gain * std::sin(step * double(i))));
    qToLittleEndian<qint16>(sample, out + 2 * i);
  }
  return bytes;
}

QtToneGenerator::QtToneGenerator() = default;

QtToneGenerator::~QtToneGenerator() {
  queue_.clear();
  finishCurrent();
}

bool QtToneGenerator::beep(int pitchHz, int ms) {
  if (pitchHz < kToneMinPitch || pitchHz > kToneMaxPitch) return false;
  if (ms <= 0) return true;
  if (QMediaDevices::defaultAudioOutput().isNull()) return false;
  // The sounding tone has already left the queue, so eight more can wait behind it.
  if (queue_.size() >= kMaxQueued) return false;
  queue_.push_back(makeToneSamples(pitchHz, ms));
  if (!sink_) startNext();
  return true;
}

void QtToneGenerator::startNext() {
  // Loops because a sink that fails to start is closed at once, and the next tone then gets its
  // try.
  while (!sink_ && !queue_.empty()) {
    const QByteArray samples = std::move(queue_.front());
    queue_.pop_front();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
      queue_.clear();
      return;
    }
    QAudioFormat format;
    format.setSampleRate(kToneSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
      queue_.clear();
      return;
    }
    buffer_ = new QBuffer(this);
    buffer_->setData(samples);
    buffer_->open(QIODevice::ReadOnly);
    sink_ = new QAudioSink(device, format, this);
    QAudioSink* sink = sink_;
    connect(sink_, &QAudioSink::stateChanged, this, [this, sink, format](QAudio::State state) {
      if (state != QAudio::IdleState && state != QAudio::StoppedState) return;
      // Idle: every sample has been handed to the device, which still holds the last of them
      // (a sound server buffers a tenth of a second and more); stopping now would cut the tone
      // short, or leave a short one unheard. Stopped here means the device gave up.
      const qint64 held = state == QAudio::IdleState ? sink->bufferSize() - sink->bytesFree() : 0;
      // durationForBytes() gives microseconds. With 8820 bytes held, that is 100000, so 100 ms,
      // and the tone is closed after 120.
      const qint64 heldMs = held > 0 ? format.durationForBytes(qint32(held)) / 1000 : 0;
      auto next = [this, sink] {
        // The delayed call may come after this sink was closed; it must not cut off a tone started
        // since.
        if (sink_ != sink) return;
        finishCurrent();
        startNext();
      };
      if (heldMs > 0)
        QTimer::singleShot(int(heldMs) + kTailMs, this, next);
      else
        next();
    });
    sink_->start(buffer_);
    // start() can change the state and run the handler above before it returns, so sink_ may
    // already be null here.
    if (sink_ && sink_->error() != QAudio::NoError) finishCurrent();
  }
}

void QtToneGenerator::finishCurrent() {
  if (sink_) {
    QAudioSink* sink = sink_;
    // Cleared and disconnected before stop(), whose state change would otherwise enter the handler
    // again. Deletion is deferred because this may be running inside the sink's own signal.
    sink_ = nullptr;
    sink->disconnect(this);
    sink->stop();
    sink->deleteLater();
  }
  if (buffer_) {
    buffer_->close();
    buffer_->deleteLater();
    buffer_ = nullptr;
  }
}

}  // namespace platform
