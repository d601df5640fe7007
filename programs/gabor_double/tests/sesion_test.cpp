// Double-Gabor sessions on the virtual clock: pairs judged same or different by button, by
// half of the screen and by no answer, the staircase and the tones, the places of the two
// patches with and without symmetry, and the board's colour.
#include "common/gabor.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "programs/gabor_double/definicion_gd.h"
#include "programs/gabor_double/sesion_gd.h"
#include "shell/testing/arnes_prueba.h"

#include <gtest/gtest.h>

#include <cmath>

namespace veq {
namespace {

using platform::button::Left;
using platform::button::Right;
namespace key = platform::key;

// Random numbers of one presentation with symmetry: tilt of patch 1, same (< 0.5) or
// different, x and y of patch 1, the delay before the onset.
struct Par {
  float tilt;
  float igual;
  float x = 0.5f, y = 0.5f;
  float retardo = 0.5f;
};

struct SesionGD {
  SesionGD() : a(DefinicionGaborDoble()) {
    v = &a.inicia();
    a.reloj.advance(3000);  // the start-up message comes and goes
    a.tonos.clear();
    a.medios.clear();
  }
  VentanaPrueba& w() { return *v; }
  void dato(int fila, const char* valor) { v->Dato[fila].setText(QString::fromLatin1(valor)); }
  void guion(const Par& p) { a.azar.script({p.tilt, p.igual, p.x, p.y, p.retardo}); }
  // Start, then the click on the instruction box with the first pair scripted.
  void empieza(const Par& primero) {
    v->CmdInicio_Click();
    ASSERT_TRUE(v->ses.avisoVisible);
    ASSERT_TRUE(v->Aviso[v->ses.modoAviso].visible());
    guion(primero);
    v->Aviso[v->ses.modoAviso].click();
  }
  void aparece() {
    ASSERT_TRUE(v->Reloj1.enabled());
    a.reloj.advance(v->ses.retardoMs);
    ASSERT_TRUE(v->ses.ventanaRespuesta);
  }
  prueba::Arranque a;
  VentanaPrueba* v = nullptr;
};

TEST(SesionGD, FourPairsScoredByButtonAndByTimeoutStepTheSizeAndSoundTheirTones) {
  SesionGD s;
  VentanaPrueba& v = s.w();
  s.dato(1, "4");
  s.dato(5, "0");  // no rests
  ASSERT_EQ(v.op.variacion, 1);
  ASSERT_EQ(v.op.simetria, 1);
  const float paso = 4.0f / 3.0f;  // from 16 to 12 over 3 steps
  // same + left: hit; different + no answer: hit; same + no answer: miss; different + right.
  const Par pares[] = {{0.2f, 0.1f}, {0.7f, 0.9f}, {0.7f, 0.3f}, {0.2f, 0.6f}};
  struct Respuesta {
    int boton;  // 0: none
    bool acierto;
    float tamano;  // at the onset
  };
  const Respuesta respuestas[] = {
      {Left, true, 16}, {0, true, 16 - paso}, {0, false, 16 - 2 * paso}, {Right, true, 16 - 2 * paso}};
  s.empieza(pares[0]);
  const double W = v.Tablero.width();
  for (int n = 0; n < 4; ++n) {
    SCOPED_TRACE(n);
    s.aparece();
    const Par& p = pares[n];
    const int tilt1 = p.tilt < 0.5f ? 2 : 3;
    const bool iguales = p.igual < 0.5f;
    EXPECT_EQ(v.ses.inclinacion, tilt1);
    EXPECT_EQ(v.ses.iguales, iguales);
    EXPECT_EQ(v.ses.inclinacion2, iguales ? tilt1 : 5 - tilt1);
    EXPECT_NEAR(v.ses.tamano, respuestas[n].tamano, 1e-4);
    const int D = DiametroGabor(v.ses.tamano, platform::screenHeightTwips());
    for (int k = 0; k <= 1; ++k) {
      EXPECT_TRUE(v.Pizarra[k].visible());
      EXPECT_EQ(v.Pizarra[k].width(), D);
    }
    EXPECT_DOUBLE_EQ(v.Pizarra[1].left() - v.Pizarra[0].left(), std::round(W / 2));
    EXPECT_DOUBLE_EQ(v.Pizarra[1].top(), v.Pizarra[0].top());
    if (n < 3) s.guion(pares[n + 1]);
    if (respuestas[n].boton) {
      s.a.reloj.advance(100);
      v.Tablero.mouseDown(respuestas[n].boton, 0, 100, 100);
    } else {
      s.a.reloj.advance(200);  // the patches go
      EXPECT_FALSE(v.Pizarra[0].visible());
      EXPECT_TRUE(v.Espera.enabled());
      s.a.reloj.advance(2000);  // no answer in time
    }
    EXPECT_EQ(v.ses.acierto, respuestas[n].acierto);
  }
  EXPECT_FALSE(v.ses.activa);
  EXPECT_EQ(v.LbAcFa.text(), QStringLiteral("3A-1F"));
  EXPECT_EQ(v.LbNum.text(), QStringLiteral("4/4"));
  EXPECT_EQ(v.Resul[0].text(), QStringLiteral("3"));
  EXPECT_EQ(v.Resul[1].text(), QStringLiteral("1"));
  // Only the two clicks are timed: 0.1 s each.
  EXPECT_EQ(v.ses.respuestasMedia, 2);
  EXPECT_NEAR(v.ses.tiempoMedio, 0.1, 1e-9);
  EXPECT_EQ(v.ses.informe[0], QStringLiteral("Gabor doble"));
  const std::vector<platform::ToneCall> tonos = {{900, 50}, {900, 50}, {500, 50}, {900, 50}};
  EXPECT_EQ(s.a.tonos.calls(), tonos);
}

TEST(SesionGD, AnswersByButtonHalfAndPatch) {
  struct Caso {
    const char* nombre;
    int tactil;
    bool iguales;
    int boton;
    int caja;   // -1: the board at x
    double x;   // share of the board's width
    bool acierto;
  };
  const Caso casos[] = {
      {"same, left button", 0, true, Left, -1, 0.9, true},
      {"same, right button", 0, true, Right, -1, 0.1, false},
      {"different, right button", 0, false, Right, -1, 0.1, true},
      {"different, left button", 0, false, Left, -1, 0.9, false},
      {"different, middle button", 0, false, 4, -1, 0.5, true},
      {"same, left button on patch 2", 0, true, Left, 1, 0, true},
      {"touch: left half is same", 1, true, Right, -1, 0.2, true},
      {"touch: right half is different", 1, true, Left, -1, 0.8, false},
      {"touch: patch 2 is different", 1, false, Left, 1, 0, true},
      {"touch: patch 1 is same", 1, false, Right, 0, 0, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    SesionGD s;
    VentanaPrueba& v = s.w();
    v.op.tactil = c.tactil;
    v.op.flash = 0;
    s.empieza({0.2f, c.iguales ? 0.1f : 0.9f});
    EXPECT_TRUE(v.Aviso[c.tactil == 1 ? 2 : 0].visible() || !v.ses.avisoVisible);
    s.aparece();
    const int antes = v.ses.aciertos;
    if (c.caja >= 0)
      v.Pizarra[c.caja].mouseDown(c.boton, 0, 15, 15);
    else
      v.Tablero.mouseDown(c.boton, 0, c.x * v.Tablero.width(), v.Tablero.height() / 2);
    EXPECT_EQ(v.ses.aciertos - antes, c.acierto ? 1 : 0);
    EXPECT_FALSE(v.ses.ventanaRespuesta);
  }
}

TEST(SesionGD, AClickBeforeThePatchesIsIgnoredAndTheyStillAppearOnTime) {
  SesionGD s;
  VentanaPrueba& v = s.w();
  v.CmdInicio_Click();
  v.Tablero.mouseDown(Left, 0, 100, 100);  // the instruction box stays
  EXPECT_TRUE(v.ses.avisoVisible);
  s.a.azar.script({0.2f, 0.1f, 0.5f, 0.5f, 0.5f});
  v.Aviso[0].click();
  const int retardo = v.ses.retardoMs;
  EXPECT_EQ(retardo, 1500);  // 1 to 2 s
  s.a.reloj.advance(500);
  v.Tablero.mouseDown(Left, 0, 100, 100);
  EXPECT_EQ(v.ses.aciertos + v.ses.fallos, 0);
  EXPECT_TRUE(v.Reloj1.enabled());
  s.a.reloj.advance(retardo - 500);
  EXPECT_TRUE(v.Pizarra[0].visible());
  EXPECT_TRUE(v.Pizarra[1].visible());
}

TEST(SesionGD, PlacesOverManyDrawsKeepToTheirHalvesAndSymmetryMovesTheFirstAcross) {
  SesionGD s;
  VentanaPrueba& v = s.w();
  v.Tablero.move(0, 0, v.width(), v.height());
  const double W = v.Tablero.width();
  const double H = v.Tablero.height();
  ASSERT_TRUE(v.def.sesion.creaEnsayo);
  EnsayoSesion& ensayo = v.Ensayo();
  for (int simetria : {1, 0}) {
    SCOPED_TRACE(simetria);
    v.op.simetria = simetria;
    int iguales = 0, mas15 = 0;
    const int veces = 2000;
    for (int i = 0; i < veces; ++i) {
      ensayo.elige();
      const EstadoSesion& e = v.ses;
      ASSERT_GE(e.px, std::floor(0.2 * W));
      ASSERT_LE(e.px, std::ceil(0.3 * W));
      ASSERT_GE(e.py, std::floor(0.4 * H));
      ASSERT_LE(e.py, std::ceil(0.6 * H));
      ASSERT_GE(e.px2, std::floor(0.7 * W));
      ASSERT_LE(e.px2, std::ceil(0.8 * W));
      if (simetria) {
        ASSERT_DOUBLE_EQ(e.px2 - e.px, std::round(W / 2));
        ASSERT_DOUBLE_EQ(e.py2, e.py);
      }
      ASSERT_TRUE(e.inclinacion == 2 || e.inclinacion == 3);
      ASSERT_EQ(e.inclinacion2 == e.inclinacion, e.iguales);
      iguales += e.iguales;
      mas15 += e.inclinacion == 2;
    }
    EXPECT_NEAR(iguales, veces / 2, veces / 20);
    EXPECT_NEAR(mas15, veces / 2, veces / 20);
  }
}

TEST(SesionGD, TheBoardTakesThePatchesMeanColour) {
  SesionGD s;
  VentanaPrueba& v = s.w();
  v.op.conjuntoColor = 0;
  v.conjuntos[0][0] = ColorRGB{200, 200, 200};
  s.dato(7, "80");
  v.CmdInicio_Click();
  const platform::Color tablero = v.Tablero.backColor();
  // 255 / 1.8 = 141.7: darker than the chosen background, so the patch has no edge.
  EXPECT_EQ(platform::redOf(tablero), 142);
  EXPECT_EQ(v.colorFondo, (ColorRGB{142, 142, 142}));
  s.a.azar.script({0.2f, 0.1f, 0.5f, 0.5f, 0.5f});
  v.Aviso[0].click();
  s.aparece();
  EXPECT_EQ(platform::redOf(v.Tablero.backColor()), 142);
  // A miss flashes and gives the board its session colour back.
  v.op.flash = 1;
  v.Tablero.mouseDown(Right, 0, 10, 10);
  EXPECT_EQ(platform::redOf(v.Tablero.backColor()), 142);
}

TEST(SesionGD, WithContrastZeroThePatchesArePlainSquaresOfTheBoardColour) {
  SesionGD s;
  VentanaPrueba& v = s.w();
  s.dato(7, "0");
  s.empieza({0.2f, 0.1f});
  s.aparece();
  const QRgb fondo = qRgb(v.colorFondo.r, v.colorFondo.g, v.colorFondo.b);
  EXPECT_EQ(v.colorFondo, v.conjuntos[1][0]);
  for (int k = 0; k <= 1; ++k) {
    const platform::Canvas& c = v.Pizarra[k].canvas();
    for (int y = 0; y < c.height(); y += 7)
      for (int x = 0; x < c.width(); x += 7) ASSERT_EQ(c.pixel(x, y) & 0xffffff, fondo & 0xffffff);
  }
}

TEST(SesionGD, RestsShowTheVideoAndEscDuringOneShowsTheResults) {
  SesionGD s;
  VentanaPrueba& v = s.w();
  s.dato(1, "6");
  s.dato(2, "1");
  s.empieza({0.2f, 0.1f});
  s.aparece();
  v.Tablero.mouseDown(Left, 0, 10, 10);
  ASSERT_TRUE(v.ses.descanso);
  s.a.reloj.advance(10);
  EXPECT_TRUE(v.PVideo.visible());
  v.FrmPrefe.show();
  int tecla = key::Escape;
  v.Entra_KeyDown(tecla, 0);
  EXPECT_FALSE(v.ses.activa);
  EXPECT_EQ(v.Resul[0].text(), QStringLiteral("1"));
  EXPECT_FALSE(v.FrmPrefe.visible());
}

TEST(SesionGD, RestsShowTheirCaptionAlsoWithoutLegends) {
  SesionGD s;
  VentanaPrueba& v = s.w();
  v.op.leyendas = 0;
  s.dato(1, "6");
  s.dato(2, "1");
  s.empieza({0.2f, 0.1f});
  EXPECT_FALSE(v.Listo.visible());
  s.aparece();
  v.Tablero.mouseDown(Left, 0, 10, 10);
  ASSERT_TRUE(v.ses.descanso);
  s.a.reloj.advance(10);
  EXPECT_TRUE(v.Listo.visible());
  EXPECT_EQ(v.Listo.text(), QStringLiteral("Descanso"));
  int tecla = key::Enter;
  v.Entra_KeyDown(tecla, 0);
  EXPECT_FALSE(v.ses.descanso);
  EXPECT_FALSE(v.Listo.visible());
}

// F2 mutes the music and the rest video; pressed again it gives the sound back to whichever
// carries it: the music, or the video in the video's own sound mode (when rests show it).
// Commands reach only open channels: music1 in mode 2, video1 when rests show the video.
TEST(SesionGD, F2MutesMusicAndVideoAndGivesTheSoundBack) {
  struct Caso {
    int modoSonido;
    const char* descanso;
    QStringList pausaMusica, pausaVideo, reanudaMusica, reanudaVideo;
  };
  const QStringList nada;
  const QStringList apaga{QStringLiteral("audio video1 off")};
  const Caso casos[] = {
      {2, "4", {QStringLiteral("pause music1")}, apaga, {QStringLiteral("resume music1")}, nada},
      {3, "4", nada, apaga, nada, {QStringLiteral("volume video1 100")}},
      {3, "0", nada, nada, nada, nada},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.modoSonido);
    SCOPED_TRACE(c.descanso);
    prueba::Arranque a(DefinicionGaborDoble());
    a.inst.escribe(QStringLiteral("Video/rio.mp4"), "x");
    a.inst.escribe(QStringLiteral("Music/uno.mp3"), "x");
    VentanaPrueba& v = a.inicia();
    a.reloj.advance(3000);
    prueba::EligePrimerosMedios(v);
    v.op.modoSonido = c.modoSonido;
    v.Dato[5].setText(QString::fromLatin1(c.descanso));
    v.CmdInicio_Click();
    v.Aviso[v.ses.modoAviso].click();
    ASSERT_TRUE(v.ses.activa);
    v.ses.musicaPausada = false;
    auto tras = [&a](const char* canal, qsizetype n) {
      return a.medios.texts(QString::fromLatin1(canal), false).mid(n);
    };
    auto cuenta = [&a](const char* canal) {
      return a.medios.texts(QString::fromLatin1(canal), false).size();
    };
    for (int paso = 0; paso < 2; ++paso) {
      const qsizetype musica = cuenta("music1"), video = cuenta("video1");
      int tecla = key::F2;
      v.Entra_KeyDown(tecla, 0);
      EXPECT_EQ(tras("music1", musica), paso == 0 ? c.pausaMusica : c.reanudaMusica);
      EXPECT_EQ(tras("video1", video), paso == 0 ? c.pausaVideo : c.reanudaVideo);
    }
  }
}

// The hourglass is up while the session is set up, and gone when the handler returns, also
// when the session is refused.
TEST(SesionGD, TheHourglassShowsWhileTheSessionStarts) {
  DefinicionPrueba d = DefinicionGaborDoble();
  std::vector<platform::MousePointer> vistos;
  d.sesion.rechazaInicio = [&](VentanaPrueba& w) {
    vistos.push_back(w.mousePointer());
    return QString();
  };
  prueba::Arranque a(d);
  VentanaPrueba& v = a.inicia();
  a.reloj.advance(3000);
  v.CmdInicio_Click();
  ASSERT_EQ(vistos.size(), 1u);
  EXPECT_EQ(vistos[0], platform::MousePointer::Hourglass);
  EXPECT_EQ(v.mousePointer(), platform::MousePointer::Default);
  int tecla = key::Escape;
  v.Entra_KeyDown(tecla, 0);
  v.Dato[3].setText(QStringLiteral("0"));
  v.CmdInicio_Click();
  EXPECT_FALSE(v.ses.activa);
  EXPECT_EQ(v.mousePointer(), platform::MousePointer::Default);
}

}  // namespace
}  // namespace veq
