#pragma once
// Beeps of a given pitch and length: the hit and miss tones of the tests and the hub's try-out.
//
// A beep never holds the caller. The designs' beep did hold the thread for its length (50 ms by
// default), but nothing is measured across it: response times run from the onset of the next
// patch, which comes after a wait of its own. What the hold did give, one beep after another
// when two come in a row, is kept: a beep asked for while one sounds is queued behind it.

#include <QByteArray>
#include <QObject>
#include <deque>
#include <memory>

class QAudioSink;
class QBuffer;

namespace platform {

class ToneGenerator {
 public:
  virtual ~ToneGenerator() = default;
  // Starts a tone and returns at once; false when it cannot sound (bad pitch, no device).
  // A length of 0 or less sounds nothing and succeeds.
  virtual bool beep(int pitchHz, int ms) = 0;
};

constexpr int kToneMinPitch = 37;     // the range the designs' beep accepted
constexpr int kToneMaxPitch = 32767;
constexpr int kToneMaxMs = 10000;     // longer requests are cut to this
constexpr int kToneSampleRate = 44100;

// The generator every program uses: the real one unless a test installed another.
ToneGenerator& toneGenerator();
// Installs a generator (nullptr: back to the real one) and returns the previous installed one.
ToneGenerator* setToneGenerator(ToneGenerator* generator);
// A beep on toneGenerator().
bool beep(int pitchHz, int ms);

// Signed 16-bit mono samples of a sine tone, with a few milliseconds of fade at each end so
// the tone starts and stops without a click. Empty when the pitch is out of range or ms <= 0.
QByteArray makeToneSamples(int pitchHz, int ms, int sampleRate = kToneSampleRate);

class QtToneGenerator final : public QObject, public ToneGenerator {
  Q_OBJECT
 public:
  QtToneGenerator();
  ~QtToneGenerator() override;

  bool beep(int pitchHz, int ms) override;
  bool isSounding() const { return sink_ != nullptr; }

 private:
  void startNext();
  void finishCurrent();
  std::deque<QByteArray> queue_;
  QAudioSink* sink_ = nullptr;
  QBuffer* buffer_ = nullptr;
};

}  // namespace platform
