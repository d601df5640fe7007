// The sounds frame of the preferences screen: the metronome's intervals and ticks, the
// try-out beeps, the boxes that open the slider and the binaural list on the one sound channel.
#include <gtest/gtest.h>

#include <QDir>

#include "hub/deslizador_hub.h"
#include "hub/pantalla_preferencias.h"
#include "hub/sonidos_hub.h"
#include "hub/tests/support_raiz.h"
#include "platform/testing/servicios.h"
#include "platform/tone.h"

namespace veq::prueba {
namespace {

TEST(Metronomo, IntervaloPorPulsos) {
  // The division drops the fraction: 60000 / 7 = 8571.4 gives 8571. Zero and negative tempos give
  // the interval of 1 pulse, 60000, so nothing is divided by zero.
  const std::pair<int, int> casos[] = {{60, 1000}, {7, 8571}, {240, 250}, {1, 60000}, {0, 60000}, {-5, 60000}};
  for (const auto& [pulsos, ms] : casos) EXPECT_EQ(IntervaloMetronomo(pulsos), ms) << pulsos;
}

// Each test gets its own hub with the preferences screen already open. Time moves only through
// r_.avanza, and sounds are recorded as text such as "play <path>", "loop <path>" or "stop".
class Sonidos : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir().mkpath(r_.raiz() + QStringLiteral("Binaural"));
    // Four bytes are enough, since the fake player notes the path and decodes nothing. The second
    // dot in this name matters to the list test.
    r_.escribe(r_.raiz() + QStringLiteral("Binaural/ondas.alfa.wav"), "RIFF");
    r_.escribe(r_.raiz() + QStringLiteral("Binaural/Beta.wav"), "RIFF");
    hub_ = &r_.arranca();
    ASSERT_TRUE(hub_->iniciado());
    r_.abrePantalla(1);
    ASSERT_TRUE(hub_->Preferen.visible());
    // Whatever the start and the typed code may have recorded is dropped, so a test counts only
    // its own sounds.
    r_.sonidos().clear();
  }
  SonidosHub& s() { return hub_->pantallaPreferencias().sonidos(); }
  DeslizadorHub& d() { return hub_->deslizador(); }
  QString metro(int n) const { return QStringLiteral("play ") + r_.raiz() + QStringLiteral("Prog/Sonidos/Metro%1.wav").arg(n); }
  // Types a value into box i and presses Enter.
  void Teclea(int i, const QString& texto) {
    s().Soni[i].setText(texto);
    s().Soni[i].keyPress(13);
  }

  RaizHub r_;
  // Owned by r_; another r_.arranca() would leave it dangling.
  VentanaHub* hub_ = nullptr;
};

TEST_F(Sonidos, ElMetronomoAlternaSusDosSonidosEmpezandoPorElSegundo) {
  ASSERT_TRUE(s().CmdMetronomo.click());
  EXPECT_TRUE(s().metronomoEnMarcha());
  EXPECT_EQ(s().Metro.interval(), 1000);
  EXPECT_EQ(s().CmdMetronomo.backColor(), platform::rgb(192, 192, 255));
  // At 60 pulses each step of 1000 ms is exactly one interval, hence one tick. The click itself
  // makes no sound: the first tick comes a full interval later.
  r_.avanza(1000);
  r_.avanza(1000);
  r_.avanza(1000);
  EXPECT_EQ(r_.sonidos().texts(), (QStringList{metro(2), metro(1), metro(2)}));
  // It goes on after the screen is left; its button stops it.
  hub_->pantallaPreferencias().Cierra();
  r_.avanza(1000);
  EXPECT_EQ(r_.sonidos().texts().size(), 4);
  r_.abrePantalla(1);
  ASSERT_TRUE(s().CmdMetronomo.click());
  EXPECT_FALSE(s().metronomoEnMarcha());
  EXPECT_EQ(s().CmdMetronomo.backColor(), platform::syscolor::ButtonFace);
  r_.sonidos().clear();
  // Time for five ticks, had the timer still been running.
  r_.avanza(5000);
  EXPECT_TRUE(r_.sonidos().texts().isEmpty());
  // Started again, it begins with the second sound again.
  ASSERT_TRUE(s().CmdMetronomo.click());
  r_.avanza(1000);
  EXPECT_EQ(r_.sonidos().texts(), QStringList{metro(2)});
}

TEST_F(Sonidos, EnterEnUnaCajaSoloAbreElDeslizador) {
  Teclea(0, QStringLiteral("80"));
  EXPECT_TRUE(d().abierto());
  EXPECT_EQ(d().codigo(), 17);
  EXPECT_FLOAT_EQ(d().valor(), 80);
  EXPECT_EQ(d().LblDesliza.caption(), QStringLiteral("Pulsos por minuto"));
  EXPECT_EQ(s().Soni[0].text(), QStringLiteral("80"));
  ASSERT_TRUE(s().CmdMetronomo.click());
  // Had the 80 in the box been applied, the interval would be 60000 / 80 = 750.
  EXPECT_EQ(s().Metro.interval(), 1000) << "the stored tempo is still 60";
  // The slider applies it: the five boxes become the settings and the metronome follows.
  ASSERT_TRUE(d().DatMas.click());
  EXPECT_EQ(s().Soni[0].text(), QStringLiteral("81"));
  EXPECT_EQ(s().Metro.interval(), 741) << "60000 / 81 = 740.7, rounded";
  // The rejected text leaves the slider as it was, still open for the tempo, which is why its code
  // does not change to that of box 1.
  Teclea(1, QStringLiteral("abc"));
  EXPECT_EQ(d().codigo(), 17) << "a box without a number opens nothing";
  s().Soni.LostFocus(0);
  EXPECT_FALSE(d().abierto());
}

TEST_F(Sonidos, SieteGolpesPorMinutoSonCadaOchoMilQuinientosSetentaYUno) {
  ASSERT_TRUE(s().Label4[0].click());
  ASSERT_TRUE(d().LblMin.click());
  // The lower end of the slider is taken down to 1 first, so that 7 lies within its range.
  d().minValor.setText(QStringLiteral("1"));
  d().minValor.keyPress(13);
  Teclea(0, QStringLiteral("7"));
  // Pressing and releasing on the slider applies the typed 7 as it stands; DatMas or DatMenos
  // would have moved it one step away.
  ASSERT_TRUE(d().Deslizador.mouseDown(1, 0, 60, 60));
  d().Deslizador.mouseUp(1, 0, 60, 60);
  ASSERT_TRUE(s().CmdMetronomo.click());
  // 60000 / 7 = 8571.4 comes to 8571 whether rounded or cut, so this tempo cannot tell the
  // slider's arithmetic from the button's.
  EXPECT_EQ(s().Metro.interval(), 8571);
}

// The slider rounds the interval of a new tempo (60000 / 9 = 6666.7 gives 6667); the
// metronome's button starts it with the whole division (6666).
TEST_F(Sonidos, ElDeslizadorRedondeaElIntervaloYElBotonLoDivideEntero) {
  ASSERT_TRUE(s().Label4[0].click());
  ASSERT_TRUE(d().LblMin.click());
  d().minValor.setText(QStringLiteral("1"));
  d().minValor.keyPress(13);
  Teclea(0, QStringLiteral("9"));
  ASSERT_TRUE(d().Deslizador.mouseDown(1, 0, 60, 60));
  d().Deslizador.mouseUp(1, 0, 60, 60);
  // Read before the metronome has been started: the slider sets the timer's interval even while it
  // is stopped, and the button then writes its own value over it.
  EXPECT_EQ(s().Metro.interval(), 6667);
  ASSERT_TRUE(s().CmdMetronomo.click());
  EXPECT_EQ(s().Metro.interval(), 6666);
}

TEST_F(Sonidos, LosPitidosSuenanConSuTonoYSuDuracion) {
  // Constructing the fake is what puts it in place, as it is handed to nobody; it must therefore
  // exist before the first beep.
  platform::FakeToneGenerator tonos;
  Teclea(2, QStringLiteral("120"));
  ASSERT_TRUE(d().DatMenos.click());  // 119 ms applied
  ASSERT_TRUE(s().CmdAlto.click());
  ASSERT_TRUE(s().CmdBajo.click());
  // The two beeps differ in pitch, 900 and 500 Hz, but share the one length from box 2.
  EXPECT_EQ(tonos.calls(), (std::vector<platform::ToneCall>{{900, 119}, {500, 119}}));
  // A beep button does not keep the highlight that marks a running metronome.
  EXPECT_NE(s().CmdAlto.backColor(), platform::rgb(192, 192, 255));
  // Without an audio device a beep fails quietly.
  tonos.setAnswer(false);
  // The click still counts as handled when the beep fails, and no message box appears.
  EXPECT_TRUE(s().CmdAlto.click());
  EXPECT_EQ(r_.cajas().count(), 0);
}

TEST_F(Sonidos, LaListaBinauralSuenaEnBucleYSuBotonLaCalla) {
  EXPECT_FALSE(s().Binaurales.visible());
  ASSERT_TRUE(hub_->pantallaPreferencias().CmdAudio.click());
  ASSERT_TRUE(s().Binaurales.visible());
  ASSERT_EQ(s().Binaurales.listCount(), 2);
  EXPECT_EQ(s().Binaurales.list(0), QStringLiteral("Beta"));
  // The list shows a name only up to its first dot, so "ondas.alfa.wav" becomes "ondas". Playing
  // an entry must still find the full file name, which the loop expectation below checks.
  EXPECT_EQ(s().Binaurales.list(1), QStringLiteral("ondas"));
  const QString ondas = r_.raiz() + QStringLiteral("Binaural/ondas.alfa.wav");
  ASSERT_TRUE(s().Binaurales.clickItem(1));
  EXPECT_EQ(r_.sonidos().texts(), QStringList{QStringLiteral("loop ") + ondas});
  EXPECT_TRUE(s().binauralSonando());
  r_.sonidos().clear();
  ASSERT_TRUE(hub_->pantallaPreferencias().CmdAudio.click());
  EXPECT_FALSE(s().Binaurales.visible());
  EXPECT_EQ(r_.sonidos().texts(), QStringList{QStringLiteral("stop")});
  EXPECT_FALSE(s().binauralSonando());
  ASSERT_TRUE(hub_->pantallaPreferencias().CmdAudio.click());
  EXPECT_TRUE(s().Binaurales.visible());
  // The single entry is the "stop" recorded earlier; reopening the list does not resume the sound.
  EXPECT_EQ(r_.sonidos().texts().size(), 1) << "shown again, silent";
}

TEST_F(Sonidos, ElTecladoDeLaClaveCallaMientrasSuenaUnBinaural) {
  // A wrong code clicks; the same while a binaural sound plays is silent.
  const auto claveErronea = [this] {
    // Clearing here also removes the "loop" entry of the second case, so the result holds only
    // what the wrong code caused.
    r_.sonidos().clear();
    hub_->Boton[1].click();
    for (int i = 0; i < 4; ++i) hub_->Clave[i].keyPress('Z');
    return r_.sonidos().texts();
  };
  hub_->pantallaPreferencias().Cierra();
  EXPECT_EQ(claveErronea(), QStringList{QStringLiteral("play ") + r_.raiz() + QStringLiteral("Prog/Sonidos/Plop.wav")});
  r_.abrePantalla(1);
  ASSERT_TRUE(hub_->pantallaPreferencias().CmdAudio.click());
  ASSERT_TRUE(s().Binaurales.clickItem(0));
  // Leaving the screen does not stop the binaural sound. If it did, the second wrong code would
  // click like the first.
  hub_->pantallaPreferencias().Cierra();
  EXPECT_TRUE(claveErronea().isEmpty());
}

TEST_F(Sonidos, SinDispositivoDeAudioNadaQuedaSonando) {
  const QString beta = r_.raiz() + QStringLiteral("Binaural/Beta.wav");
  // The fake refuses this one file, standing for a sound that cannot be started.
  r_.sonidos().failFor(beta);
  ASSERT_TRUE(hub_->pantallaPreferencias().CmdAudio.click());
  ASSERT_TRUE(s().Binaurales.clickItem(0));
  EXPECT_FALSE(s().binauralSonando());
  ASSERT_TRUE(hub_->pantallaPreferencias().CmdAudio.click());
  // As nothing began to play, hiding the list sends no "stop".
  EXPECT_TRUE(r_.sonidos().texts().filter(QStringLiteral("stop")).isEmpty());
  EXPECT_EQ(r_.cajas().count(), 0);
}

TEST_F(Sonidos, UnGolpeDelMetronomoCortaElSonidoBinaural) {
  ASSERT_TRUE(hub_->pantallaPreferencias().CmdAudio.click());
  ASSERT_TRUE(s().Binaurales.clickItem(0));
  ASSERT_TRUE(s().binauralSonando());
  ASSERT_TRUE(s().CmdMetronomo.click());
  r_.avanza(1000);
  // There is one sound channel, so the tick takes the place of the loop and the hub must notice it
  // without CmdAudio being clicked.
  EXPECT_FALSE(s().binauralSonando());
  EXPECT_EQ(r_.sonidos().current(), r_.raiz() + QStringLiteral("Prog/Sonidos/Metro2.wav"));
}

// Through the run's sound server, on the real clock: the sink's monitor is recorded while the
// hub sounds. The ticks are 1500 Hz (first) and 2000 Hz (second), 30 ms long; the binaural
// sound is 200 Hz on the left and 230 Hz on the right.
class SonidosReales : public Sonidos {
 protected:
  static constexpr int kRitmo = platform::SinkRecording::kRate;
  void SetUp() override {
    // The skip returns before anything has been replaced; reales_ stays false and TearDown then
    // has nothing to restore.
    if (const QString why = platform::SinkRecording::missing(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
    // The base set-up comes first because it needs the virtual clock and the fake player, and
    // because it writes the dummy "RIFF" file that is replaced below with real samples.
    Sonidos::SetUp();
    for (int n : {1, 2})
      r_.escribe(r_.raiz() + QStringLiteral("Prog/Sonidos/Metro%1.wav").arg(n),
                 platform::wavFile(platform::makeToneSamples(n == 1 ? 1500 : 2000, 30)));
    r_.escribe(r_.raiz() + QStringLiteral("Binaural/ondas.alfa.wav"),
               platform::wavFile(platform::makeToneSamples(200, 2000), platform::makeToneSamples(230, 2000)));
    // From here on r_.avanza no longer drives the hub's timers; the tests wait with
    // serveEventsFor. The previous clock and player are kept, as they belong to r_.
    relojAntes_ = platform::setClock(nullptr);
    reproductorAntes_ = platform::setSoundPlayer(nullptr);
    reales_ = true;
  }
  void TearDown() override {
    if (!reales_) return;
    // Put back before r_ is destroyed, so its own clean-up finds its fakes installed as it left
    // them.
    platform::setSoundPlayer(reproductorAntes_);
    platform::setClock(relojAntes_);
  }
  // The pitch of samples [desdeMs, desdeMs + ms) of a channel.
  static double Tono(const std::vector<float>& canal, double desdeMs, double ms) {
    return platform::dominantFrequency(canal, kRitmo, std::size_t(desdeMs * kRitmo / 1000),
                                       std::size_t(ms * kRitmo / 1000));
  }

  bool reales_ = false;
  platform::Clock* relojAntes_ = nullptr;
  platform::SoundPlayer* reproductorAntes_ = nullptr;
};

TEST_F(SonidosReales, ElMetronomoA120PulsosGolpeaCadaMedioSegundo) {
  Teclea(0, QStringLiteral("121"));
  // One step down from 121 applies 120 pulses, an interval of 60000 / 120 = 500 ms.
  ASSERT_TRUE(d().DatMenos.click());
  platform::SinkRecording grabacion;
  ASSERT_TRUE(grabacion.start());
  ASSERT_TRUE(s().CmdMetronomo.click());
  EXPECT_EQ(s().Metro.interval(), 500);
  // 2800 ms lies between the fifth tick at 2500 and a sixth at 3000, with a margin of some 200 ms
  // or more on either side.
  platform::serveEventsFor(2800);
  ASSERT_TRUE(s().CmdMetronomo.click());
  // Recording goes on to about 3400 ms, long enough to catch the tick at 3000 if the stop had not
  // worked.
  platform::serveEventsFor(600);
  grabacion.stop();
  const std::vector<platform::SoundBurst> golpes = platform::soundBursts(grabacion.left(), kRitmo);
  ASSERT_EQ(golpes.size(), 5u) << "ticks at 0.5, 1, 1.5, 2 and 2.5 s, none after the stop";
  for (std::size_t i = 0; i < golpes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(golpes[i].lengthMs, 30, 10);
    // A burst of 30 ms fixes a pitch only to about 1 / 0.03 = 33 Hz, hence the wide tolerance; the
    // two sounds are 500 Hz apart, so they cannot be confused.
    EXPECT_NEAR(Tono(grabacion.left(), golpes[i].startMs, golpes[i].lengthMs), i % 2 == 0 ? 2000 : 1500, 60)
        << "the second sound first, then the two in turn";
    // The first tick opens the sound stream, which the server may still be settling (it can
    // play it up to a step of its own late, tens of ms); every tick after it is on the beat.
    if (i > 0) {
      EXPECT_NEAR(golpes[i].startMs - golpes[i - 1].startMs, 500, i == 1 ? 30 : 10);
    }
  }
}

TEST_F(SonidosReales, UnBinauralSuenaEnCadaOidoConSuTonoHastaQueSeCalla) {
  ASSERT_TRUE(hub_->pantallaPreferencias().CmdAudio.click());
  platform::SinkRecording grabacion;
  ASSERT_TRUE(grabacion.start());
  ASSERT_TRUE(s().Binaurales.clickItem(1));
  ASSERT_TRUE(s().binauralSonando());
  platform::serveEventsFor(2500);  // past the end of the file: it loops
  // The moment of silencing is taken from the samples recorded so far, which puts it on the same
  // time scale as the bursts.
  const double callado = 1000.0 * double(grabacion.samplesSoFar()) / kRitmo;
  ASSERT_TRUE(hub_->pantallaPreferencias().CmdAudio.click());
  EXPECT_FALSE(s().binauralSonando());
  platform::serveEventsFor(800);
  grabacion.stop();
  const auto& izquierdo = grabacion.left();
  const auto& derecho = grabacion.right();
  const std::vector<platform::SoundBurst> sonido = platform::soundBursts(izquierdo, kRitmo);
  ASSERT_FALSE(sonido.empty());
  const double desde = sonido[0].startMs;
  EXPECT_GT(callado - desde, 2000) << "it was heard until silenced";
  // With a file of 2000 ms, the first window covers 100 to 600 ms of the sound and the second 1900
  // to 2400, across the point where it starts over.
  for (const double tramo : {desde + 100, desde + 1900}) {  // before and after the loop
    SCOPED_TRACE(tramo);
    EXPECT_NEAR(Tono(izquierdo, tramo, 500), 200, 4);
    EXPECT_NEAR(Tono(derecho, tramo, 500), 230, 4.6);
  }
  // A pitch can be found in a very faint signal, so one second of the right channel must also be
  // loud enough.
  EXPECT_GT(platform::rms(derecho, std::size_t((desde + 100) * kRitmo / 1000), kRitmo), 0.1);
  // The output gets 300 ms to run dry. The half second measured next ends 800 ms after the stop,
  // the length of the last wait.
  const auto trasCallar = std::size_t((callado + 300) * kRitmo / 1000);
  EXPECT_LT(platform::rms(izquierdo, trasCallar, kRitmo / 2), 0.002) << "silenced";
  EXPECT_LT(platform::rms(derecho, trasCallar, kRitmo / 2), 0.002) << "silenced";
}

TEST_F(SonidosReales, ElPitidoAltoSuenaConSuTonoYSuDuracion) {
  Teclea(2, QStringLiteral("201"));
  ASSERT_TRUE(d().DatMenos.click());  // 200 ms
  platform::SinkRecording grabacion;
  ASSERT_TRUE(grabacion.start());
  ASSERT_TRUE(s().CmdAlto.click());
  platform::serveEventsFor(900);
  grabacion.stop();
  const std::vector<platform::SoundBurst> pitido = platform::soundBursts(grabacion.left(), kRitmo);
  ASSERT_EQ(pitido.size(), 1u);
  EXPECT_NEAR(pitido[0].lengthMs, 200, 20);
  // Ten milliseconds are cut from each end so that the edges of the beep do not blur its pitch,
  // leaving about 180 ms to measure.
  EXPECT_NEAR(Tono(grabacion.left(), pitido[0].startMs + 10, pitido[0].lengthMs - 20), 900, 18);
}

}  // namespace
}  // namespace veq::prueba
