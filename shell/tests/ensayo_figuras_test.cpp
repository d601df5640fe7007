// The figure trial on the session engine, on the virtual clock and a scripted random source,
// with a board that notes the figures drawn: the presentation table, the kind of each figure,
// where it goes, and the scoring of every kind of answer.
#include "shell/ensayo_figuras.h"

#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <QStringList>
#include <algorithm>

namespace veq {
namespace {

using platform::button::Left;
using platform::button::Middle;
using platform::button::Right;

struct Vista : VistaSesion {
  QStringList pasos;
  void ocultaAviso() override {}
  void muestraAviso() override {}
  void empiezanPresentaciones() override {}
  void muestraPreparado() override {}
  void quitaPreparado() override {}
  void esperaEstimulo() override {}
  void clicEnTablero() override {}
  // A tone in capitals, a score without one in small letters.
  void senala(bool acierto) override { pasos << (acierto ? QStringLiteral("A") : QStringLiteral("F")); }
  void senalaSinTono(bool acierto) override { pasos << (acierto ? QStringLiteral("a") : QStringLiteral("f")); }
  void muestraCuenta(const EstadoMotor& e) override { pasos << QStringLiteral("%1/%2").arg(e.presentacion).arg(e.N); }
  void ocultaEstimulo() override {}
  void empiezaDescanso() override { pasos << QStringLiteral("descanso"); }
  bool muestraDescanso() override { return false; }
  void terminaDescanso(bool) override {}
  void terminaSesion() override { pasos << QStringLiteral("fin"); }
  void daFoco() override {}
};

struct Presentacion : PresentacionEstimulo {
  qint64 muestra() override { return platform::clock().msecs(); }
  void oculta() override {}
  qint64 instanteRespuesta() override { return platform::clock().msecs(); }
};

// A board of 1024 x 768 pixels.
struct Lienzo : LienzoFiguras {
  std::vector<FiguraPresentada> dibujadas;
  double ancho() const override { return 15360; }
  double alto() const override { return 11520; }
  void dibuja(const FiguraPresentada& f, const GeometriaFigura&) override { dibujadas.push_back(f); }
};

struct Banco {
  platform::VirtualClock reloj;
  platform::ScopedClock guardaReloj{reloj};
  platform::Random azar{5};
  platform::ScopedRandom guardaAzar{azar};
  EstadoMotor estado;
  Vista vista;
  Presentacion presentacion;
  Lienzo lienzo;
  ValoresFiguras valores;
  EnsayoFiguras ensayo{estado, lienzo, [this] { return valores; }};
  MotorSesion motor{estado, vista, presentacion};
  ParametrosSesion p;

  Banco() {
    p.N = 2;
    p.largoBloque = 10;
    p.tiempoPresentacion = 0.2;
    p.tiempoEspera = 2;
    p.tiempoDescanso = 0;
    valores.N = 2;
    valores.lado = 1;  // right of the fixation: no side drawn
    valores.marcas.colores = {true, false, false, false};
  }
  // Start, the table set by hand, the instruction box closed: presentation 1 is in its delay,
  // its figure chosen from `guion` (shape, colour, x, y, then the engine's delay).
  void empieza(std::vector<bool> tabla, std::initializer_list<float> guion = {0, 0, 0.5f, 0.5f, 0.5f}) {
    motor.Inicia(p, ensayo);
    ensayo.tabla = std::move(tabla);
    motor.EsperaAviso();
    azar.script(guion);
    motor.CierraAviso();
  }
  void aparece() {
    ASSERT_TRUE(motor.Reloj1.enabled());
    reloj.advance(estado.retardoMs);
    ASSERT_TRUE(estado.ventanaRespuesta);
  }
};

TEST(TablaPresentaciones, HalfTheTableIsIncorrect) {
  platform::Random azar(7);
  for (const int N : {1, 2, 20, 21, 100}) {
    const std::vector<bool> t = TablaPresentaciones(N, azar);
    ASSERT_EQ(static_cast<int>(t.size()), N);
    EXPECT_EQ(std::count(t.begin(), t.end(), false), N / 2) << N;
  }
  EXPECT_TRUE(TablaPresentaciones(0, azar).empty());
  // A place already incorrect passes to the next one, and after the last back to the first.
  azar.script({0.5f, 0.5f, 0.99f});
  EXPECT_EQ(TablaPresentaciones(6, azar), (std::vector<bool>{true, true, true, false, false, false}));
  azar.script({0.9f, 0.9f});
  EXPECT_EQ(TablaPresentaciones(4, azar), (std::vector<bool>{false, true, true, false}));
  azar.script({0.0f});
  EXPECT_EQ(TablaPresentaciones(1, azar), (std::vector<bool>{true}));
}

TEST(TipoFigura, TheTicksDecideTheKind) {
  struct Caso {
    std::array<bool, 4> colores, formas;
    bool correcta;
    float forma, color;  // the two draws
    TipoFigura esperado;
  };
  const std::array<bool, 4> nada{}, todo{true, true, true, true};
  const Caso casos[] = {
      // Colours 1 and 2 ticked: a correct figure steps on to a ticked colour, an incorrect one
      // to an unticked colour; the shape keeps its draw.
      {{true, true, false, false}, nada, true, 0.3f, 0.6f, {1, 0, true}},
      {{true, true, false, false}, nada, true, 0.3f, 0.3f, {1, 1, true}},
      {{true, true, false, false}, nada, false, 0.9f, 0.1f, {3, 2, false}},
      // Shape 2 (triangle) ticked, colours untouched.
      {nada, {false, false, true, false}, true, 0.8f, 0.8f, {2, 3, true}},
      {nada, {false, false, true, false}, false, 0.5f, 0.0f, {3, 0, false}},
      // Both dimensions partly ticked.
      {{false, false, false, true}, {true, false, false, false}, true, 0.3f, 0.3f, {0, 3, true}},
      {{false, false, false, true}, {true, false, false, false}, false, 0.0f, 0.8f, {1, 0, false}},
      // Nothing, or everything, ticked: every figure is correct whatever the table says.
      {nada, nada, false, 0.3f, 0.6f, {1, 2, true}},
      {todo, nada, false, 0.3f, 0.6f, {1, 2, true}},
      {todo, todo, false, 0.9f, 0.0f, {3, 0, true}},
  };
  platform::Random azar;
  for (const Caso& c : casos) {
    azar.script({c.forma, c.color});
    MarcasFiguras m;
    m.colores = c.colores;
    m.formas = c.formas;
    const TipoFigura t = EligeTipoFigura(m, c.correcta, azar);
    EXPECT_EQ(t, c.esperado) << c.forma << " " << c.color << " -> " << t.forma << " " << t.color;
  }
}

TEST(EnsayoFiguras, PlaceSizeAndToleranceOfAFigure) {
  Banco b;
  b.empieza({true, false});
  // Right side: fixation at W/3 less half the mark; size 20 % of 15360: e = 1536.
  EXPECT_EQ(b.ensayo.fx, 4880);
  EXPECT_EQ(b.ensayo.fy, 5520);
  EXPECT_EQ(b.ensayo.geometria.e, 1536);
  EXPECT_EQ(b.ensayo.tolerancia, 1774);  // the triangle's side at this size
  EXPECT_EQ(b.ensayo.actual.x, 10120);   // 6416 + (13824 - 6416) / 2
  EXPECT_EQ(b.ensayo.actual.y, 5760);
  EXPECT_EQ(b.ensayo.actual.tipo, (TipoFigura{0, 0, true}));
  b.aparece();
  ASSERT_EQ(b.lienzo.dibujadas.size(), 1u);
  EXPECT_EQ(b.lienzo.dibujadas[0].x, 10120);
}

TEST(EnsayoFiguras, BothSidesMoveAFigureOffTheMarkVertically) {
  Banco b;
  b.valores.lado = 2;
  // Shape, colour, the right side, x at its lowest (fx + e), y a little above the mark.
  b.empieza({true, true}, {0, 0, 0.9f, 0, 0.3f, 0.5f});
  EXPECT_EQ(b.ensayo.fx, 7440);
  EXPECT_EQ(b.ensayo.actual.x, 8976);
  EXPECT_EQ(b.ensayo.actual.y, 11520 - 4070);
}

TEST(EnsayoFiguras, TheScoringTable) {
  enum class Fase { Retardo, Mostrada, Espera };
  struct Caso {
    const char* nombre;
    bool correcta;   // the figure presented
    bool tactil, marca;
    Fase fase;
    int boton;       // 0: no click, the answer wait runs out
    double dx, dy;   // the click's place from the figure's centre (absolute when `absoluto`)
    bool absoluto;
    int aciertos, fallos;
    const char* senal;  // "" when the session ended unscored
  };
  const Caso casos[] = {
      {"left on a correct figure", true, false, false, Fase::Mostrada, Left, 0, 0, false, 1, 0, "A"},
      {"right on a correct figure", true, false, false, Fase::Mostrada, Right, 0, 0, false, 0, 1, "F"},
      {"right on an incorrect figure", false, false, false, Fase::Espera, Right, 0, 0, false, 1, 0, "A"},
      {"left on an incorrect figure", false, false, false, Fase::Espera, Left, 0, 0, false, 0, 1, "F"},
      {"the middle button says correct", true, false, false, Fase::Espera, Middle, 0, 0, false, 1, 0, "A"},
      {"touch left of the middle", true, true, false, Fase::Mostrada, Right, 7679, 100, true, 1, 0, "A"},
      {"touch at the middle is the right half", true, true, false, Fase::Mostrada, Left, 7680, 100, true, 0, 1, "F"},
      {"touch right half, incorrect figure", false, true, false, Fase::Espera, Left, 9000, 100, true, 1, 0, "A"},
      {"mark: on the figure's edge of tolerance", true, false, true, Fase::Mostrada, Left, 1774, -1774, false, 1, 0, "A"},
      {"mark: one twip beyond", true, false, true, Fase::Mostrada, Left, 0, 1775, false, 0, 1, "F"},
      {"mark: touch ignores it", true, true, true, Fase::Mostrada, Left, 2000, 5000, true, 1, 0, "A"},
      {"timeout on a correct figure", true, false, false, Fase::Espera, 0, 0, 0, false, 0, 1, "f"},
      {"timeout on an incorrect figure", false, false, false, Fase::Espera, 0, 0, 0, false, 1, 0, "a"},
      {"a click before the figure", true, false, false, Fase::Retardo, Left, 0, 0, false, 0, 1, "F"},
      {"the end corner during the delay", true, false, false, Fase::Retardo, Left, 1023, 767, true, 0, 0, ""},
      {"the end corner while shown", true, false, false, Fase::Mostrada, Left, 10, 10, true, 0, 0, ""},
      {"the corner's edge is outside it", true, false, false, Fase::Retardo, Left, 1024, 10, true, 0, 1, "F"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Banco b;
    b.valores.tactil = c.tactil;
    b.valores.marcaPosicion = c.marca;
    b.empieza({c.correcta, true});
    ASSERT_EQ(b.ensayo.actual.tipo.correcta, c.correcta);
    if (c.fase != Fase::Retardo) b.aparece();
    if (c.fase == Fase::Espera) {
      b.reloj.advance(200);
      ASSERT_TRUE(b.motor.Espera.enabled());
    }
    const double x = c.absoluto ? c.dx : b.ensayo.actual.x + c.dx;
    const double y = c.absoluto ? c.dy : b.ensayo.actual.y + c.dy;
    if (c.boton == 0)
      b.reloj.advance(2000);
    else
      b.motor.ClicTablero(c.boton, x, y);
    EXPECT_EQ(b.estado.aciertos, c.aciertos);
    EXPECT_EQ(b.estado.fallos, c.fallos);
    const QString senal = QString::fromLatin1(c.senal);
    if (senal.isEmpty()) {
      EXPECT_EQ(b.vista.pasos, QStringList{QStringLiteral("fin")});
      EXPECT_FALSE(b.motor.activa());
    } else {
      EXPECT_EQ(b.vista.pasos, (QStringList{senal, QStringLiteral("1/2")}));
      EXPECT_TRUE(b.motor.activa());
      EXPECT_EQ(b.estado.presentacion, 2);
    }
  }
}

TEST(EnsayoFiguras, EachHitMakesTheFiguresSmallerDownToTheSmallest) {
  Banco b;
  b.p.N = 3;
  b.valores.N = 3;
  b.valores.tamanoVariable = true;
  b.empieza({true, false, true});
  EXPECT_DOUBLE_EQ(b.ensayo.paso, 7.5);
  b.aparece();
  b.motor.ClicTablero(Left, b.ensayo.actual.x, b.ensayo.actual.y);  // a hit
  EXPECT_DOUBLE_EQ(b.ensayo.tamano, 12.5);
  EXPECT_EQ(b.ensayo.geometria.e, 960);  // the next figure is already chosen at that size
  b.aparece();
  b.reloj.advance(2200);  // an incorrect figure left unanswered: a hit, and smaller again
  EXPECT_EQ(b.estado.aciertos, 2);
  EXPECT_DOUBLE_EQ(b.ensayo.tamano, 5);
  EXPECT_EQ(b.ensayo.tolerancia, CalculaGeometria(384, false).ladoTriangulo);
  b.aparece();
  b.motor.ClicTablero(Right, b.ensayo.actual.x, b.ensayo.actual.y);  // a miss: the last one
  EXPECT_FALSE(b.motor.activa());
  EXPECT_DOUBLE_EQ(b.ensayo.tamano, 5);
}

TEST(EnsayoFiguras, APauseStartsThePresentationAgainWithANewFigure) {
  Banco b;
  b.empieza({true, true});
  b.aparece();
  b.motor.Pausa(PausaPantalla);
  b.azar.script({0.5f, 0.5f, 0.1f, 0.1f, 0.5f});
  b.motor.Reanuda(PausaPantalla);
  EXPECT_EQ(b.estado.presentacion, 1);
  EXPECT_EQ(b.ensayo.actual.tipo.forma, 2);
  EXPECT_EQ(b.estado.aciertos + b.estado.fallos, 0);
}

TEST(DibujaFiguraEnLienzo, OnlyTheFiguresPixelsChange) {
  platform::Canvas lienzo(100, 80);
  lienzo.setBackColor(QColor(10, 20, 30));
  const GeometriaFigura g = CalculaGeometria(300, false);  // a square of 20 pixels
  DibujaFiguraEnLienzo(lienzo, Figura::Cuadrado, 750, 600, 0xffff0000u, g);
  const QImage& im = lienzo.image();
  EXPECT_EQ(im.pixel(40, 30), 0xffff0000u);
  EXPECT_EQ(im.pixel(59, 49), 0xffff0000u);
  EXPECT_EQ(im.pixel(60, 49), qRgb(10, 20, 30));
  EXPECT_EQ(im.pixel(39, 30), qRgb(10, 20, 30));
  // Off the canvas on three sides: what falls on it is drawn, nothing else.
  DibujaFiguraEnLienzo(lienzo, Figura::Cuadrado, 0, 0, 0xff00ff00u, g);
  EXPECT_EQ(im.pixel(0, 0), 0xff00ff00u);
  EXPECT_EQ(im.pixel(9, 9), 0xff00ff00u);
  EXPECT_EQ(im.pixel(10, 10), qRgb(10, 20, 30));
}

}  // namespace
}  // namespace veq
