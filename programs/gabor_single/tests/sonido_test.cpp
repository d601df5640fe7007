// A session's music through the run's sound server: the sink's monitor is recorded while the
// session runs and after it has ended.
#include "programs/gabor_single/definicion_gs.h"
#include "shell/testing/arnes_prueba.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "platform/testing/servicios.h"
#include "platform/tone.h"

namespace veq {
namespace {

constexpr int kRitmo = platform::SinkRecording::kRate;

// Milliseconds to a count of samples, fraction dropped; it serves both for the start and for the
// length of a window.
std::size_t Muestra(double ms) { return std::size_t(ms * kRitmo / 1000); }

TEST(MusicaDeSesion, SeOyeMientrasDuraLaSesionYCallaCuandoAcaba) {
  if (const QString why = platform::SinkRecording::missing(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
  prueba::Arranque a(DefinicionGaborSimple());
  // Three seconds of 330 Hz: the session's music plays it in a loop.
  a.inst.escribe(QStringLiteral("Music/tono.wav"), platform::wavFile(platform::makeToneSamples(330, 3000)));
  VentanaPrueba& v = a.inicia();
  a.reloj.advance(3000);
  // The call hands back the channels that were in place; they are kept to be put back once the
  // recording is over.
  platform::MediaChannels* falsos = platform::setMediaChannels(nullptr);  // the real channels
  v.op.modoSonido = 2;
  v.op.musica = QStringLiteral("tono.wav");
  v.EligeMedios();

  // Recording starts before the session, so the onset of the music falls inside it.
  platform::SinkRecording grabacion;
  ASSERT_TRUE(grabacion.start());
  v.CmdInicio_Click();
  ASSERT_TRUE(v.ses.avisoVisible);
  v.Aviso[v.ses.modoAviso].click();
  ASSERT_TRUE(v.ses.activa);
  platform::serveEventsFor(2500);
  // The end is measured in the recording's own samples, taken just before Escape, so it compares
  // directly with the burst's start.
  const double fin = 1000.0 * double(grabacion.samplesSoFar()) / kRitmo;
  v.Entra.keyDown(platform::key::Escape, 0);
  EXPECT_FALSE(v.ses.activa);
  // The silence check reads up to 1000 ms past the end, so the recording must run longer than
  // that.
  platform::serveEventsFor(1200);
  grabacion.stop();
  platform::setMediaChannels(falsos);

  const std::vector<float>& izquierdo = grabacion.left();
  const std::vector<platform::SoundBurst> musica = platform::soundBursts(izquierdo, kRitmo);
  ASSERT_FALSE(musica.empty()) << "the music was never heard";
  const double desde = musica[0].startMs;
  ASSERT_LT(desde + 1000, fin) << "heard for a second at least before the end";
  // The window leaves out 100 ms at each edge: with music from 300 and the end at 2500 it covers
  // 400 to 2400.
  EXPECT_GT(platform::rms(izquierdo, Muestra(desde + 100), Muestra(fin - desde - 200)), 0.02);
  // The tolerance is 2% of 330 Hz.
  EXPECT_NEAR(platform::dominantFrequency(izquierdo, kRitmo, Muestra(desde + 100), Muestra(500)), 330, 6.6);
  EXPECT_LT(platform::rms(izquierdo, Muestra(fin + 500), Muestra(500)), 0.002) << "still playing after the end";
}

}  // namespace
}  // namespace veq
