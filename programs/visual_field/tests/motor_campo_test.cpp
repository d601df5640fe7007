// The field test's run on its own, on the virtual clock with a scripted random source and a view
// that writes down what the board is asked to show: kinetic passes (order, stored points, the
// movement against elapsed time, false targets), static brackets and false points, pause,
// abort at every stage, the end of a meridian racing an answer, and the blind-spot limits.
#include "programs/visual_field/motor_campo.h"

#include "common/numeros.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <functional>

namespace veq {
namespace {

namespace key = platform::key;

struct Vista : VistaCampo {
  QStringList pasos;  // the calls that matter to the run's course
  bool tablero = false, blancoVisible = false, pausa = false, leyendas = false, aviso = false;
  bool flashActivo = false, cuadro = false;
  int x = 0, y = 0;
  ColorRGB color{};
  std::vector<int> mensajes;
  std::vector<int> tonos;
  std::array<QRect, 2> ovalos{};
  std::array<bool, 4> lineas{};
  int finCompleto = -1;  // 1 complete, 0 aborted, -1 not ended
  std::function<void()> alMostrar;  // the target has just come on show
  std::vector<std::pair<qint64, QPoint>> trayecto;

  void muestraTablero(const ColorRGB&, const ColorRGB&) override {
    tablero = true;
    pasos << QStringLiteral("tablero");
  }
  void ocultaTablero() override {
    tablero = false;
    blancoVisible = false;
    pasos << QStringLiteral("ocultaTablero");
  }
  void colorPasada(const ColorRGB&) override {}
  void muestraLeyendas(int c, int, bool) override {
    leyendas = true;
    pasos << QStringLiteral("leyendas%1").arg(c);
  }
  void ocultaLeyendas() override { leyendas = false; }
  void muestraPausa(bool v) override { pausa = v; }
  void colocaBlanco(int nx, int ny, const ColorRGB& c) override {
    x = nx;
    y = ny;
    color = c;
    trayecto.push_back({platform::clock().msecs(), QPoint(nx, ny)});
  }
  void muestraBlanco(bool v) override {
    const bool antes = blancoVisible;
    blancoVisible = v;
    if (v && !antes && alMostrar) alMostrar();
  }
  void flash(bool a) override { flashActivo = a; }
  void animaMarca(bool) override {}
  void alternaPuntero() override { pasos << QStringLiteral("puntero"); }
  void pita(int hz) override { tonos.push_back(hz); }
  void mensaje(int n) override { mensajes.push_back(n); }
  void cuentas(int, int) override {}
  void avisoMancha(bool v) override { aviso = v; }
  void lineaLimite(int i, bool v) override { lineas[size_t(i)] = v; }
  void cuadroLimites(bool v) override { cuadro = v; }
  void ovalo(int ojo, const QRect& caja) override { ovalos[size_t(ojo)] = caja; }
  void terminaPrueba(bool completa, int) override {
    finCompleto = completa ? 1 : 0;
    pasos << (completa ? QStringLiteral("fin") : QStringLiteral("aborta"));
  }
  void vuelvePrincipal() override { pasos << QStringLiteral("principal"); }
};

// A 40 x 30 cm screen of 28800 x 21600 twips at 40 cm: Kx = Ky = 72.
ConfigCampo Config(int meridianos = 4, bool estatico = false) {
  ConfigCampo c;
  c.ancho = 28800;
  c.alto = 21600;
  c.colores = {true, false, false, false};
  c.estatico = estatico;
  const EscalaCampo e{72, 72};
  c.geometria.numero = meridianos;
  c.geometria.distancia = 40;
  c.geometria.kx = 72;
  c.geometria.anguloMinimo = 3;
  c.geometria.anguloMaximo = 25;
  c.geometria.fijacion = CalculaFijacion(28800, 21600, 28800, e, 40, 4, 3.5f, 0.1f);
  c.coloresMedida = {ColorRGB{205, 205, 205}, ColorRGB{0, 255, 0}, ColorRGB{255, 0, 0}, ColorRGB{0, 0, 255}};
  c.grisFondo = 55;
  c.ciego = CalculaPuntoCiego(28800, 21600, 40, e, 15, 1.5f);
  c.tonoAcierto = 1000;
  c.tonoFallo = 500;
  return c;
}

struct Banco {
  platform::VirtualClock reloj;
  platform::ScopedClock guardaReloj{reloj};
  platform::Random azar{7};
  platform::ScopedRandom guardaAzar{azar};
  MedidasCampo medidas;
  Vista vista;
  MotorCampo motor{medidas, vista};
  ConfigCampo config = Config();

  Banco() { motor.PonPuntoCiego(config.ciego); }
  const EstadoCampo& s() const { return motor.estado(); }
  // The same value for every draw: 0 keeps the identity order (every swap is of a position
  // with itself), draws the shortest waits and the first of every choice.
  void siempre(float v, int veces = 4000) {
    QList<float> l;
    for (int i = 0; i < veces; ++i) l << v;
    azar.script(l);
  }
  // Start, the half second, the 2 s before the prompts and (no prompts) the 2 s before the pass.
  void empieza() {
    motor.Inicia(config);
    reloj.advance(500 + 2000 + 2000);
  }
  // Kinetic: to the moment the target of the current position is shown.
  void aparece() {
    ASSERT_TRUE(motor.Espera.enabled());
    reloj.advance(motor.Espera.interval());
    ASSERT_TRUE(s().contestable);
  }
  bool tecla(int codigo) { return motor.Tecla(codigo, reloj.msecs()); }
  void clic(int boton) { motor.Clic(boton, 0, 0, reloj.msecs()); }
  QPoint punto(int ojo, int color, int meridiano) const {
    return medidas.contornos[size_t(ojo)][size_t(color)].puntos[size_t(meridiano - 1)];
  }
  QPoint minimo(int m) const { return QPoint(motor.meridianos()[size_t(m - 1)].mx, motor.meridianos()[size_t(m - 1)].my); }
};

// ---------------------------------------------------------------------------------------------
// Kinetic.

TEST(MotorCampo, AnUnansweredKineticPassStoresEveryMinimumPoint) {
  Banco b;
  b.siempre(0);
  b.empieza();
  ASSERT_EQ(b.s().fase, FaseCampo::Pasada);
  EXPECT_EQ(b.s().orden, (std::vector<int>{0, 1, 2, 3, 4}));
  std::vector<int> lanzados;
  b.vista.alMostrar = [&] { lanzados.push_back(b.s().m); };
  b.reloj.advance(4 * 12000);
  EXPECT_EQ(lanzados, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(b.vista.finCompleto, 1);
  EXPECT_FALSE(b.motor.activa());
  EXPECT_EQ(b.reloj.activeTimerCount(), 0);
  for (int m = 1; m <= 4; ++m) EXPECT_EQ(b.punto(0, 0, m), b.minimo(m)) << m;
  EXPECT_TRUE(b.medidas.contornos[0][0].hecho);
  EXPECT_EQ(b.medidas.mapas[0], (std::array<bool, 5>{true, false, false, false, false}));
  EXPECT_EQ(b.medidas.contornos[0][0].color, 205 | 205 << 8 | 205 << 16);
}

// The target's place follows the elapsed time whatever the rate its timer fires at: here every
// step comes late by a different amount, and each drawn place is within a pixel (15 twips) of
// the formula, along the vertical meridian of an 8-meridian left-eye test.
TEST(MotorCampo, TheTargetMovesWithTheElapsedTimeNotWithTheTicks) {
  Banco b;
  b.config = Config(8);
  b.config.ojo = 1;
  b.siempre(0);
  b.empieza();
  // The left eye starts at 0 degrees: meridian 3 points straight up, its target moves down.
  const Meridiano& md = b.motor.meridianos()[2];
  ASSERT_EQ(md.vx, 0);
  for (int i = 0; i < 2; ++i) {
    b.aparece();
    b.tecla(key::Enter);
  }
  b.aparece();
  ASSERT_EQ(b.s().m, 3);
  const qint64 inicio = b.s().inicioMovimiento;
  const double x0 = b.s().x0, y0 = b.s().y0;
  b.vista.trayecto.clear();
  const int retrasos[] = {0, 7, 23, 2, 41, 0, 13};
  int n = 0;
  while (b.s().m == 3 && b.s().contestable && !b.motor.Termina.enabled()) {
    b.reloj.waitBlocking(retrasos[n++ % 7]);
    // Up to the next step, and no further once the meridian's end is armed.
    for (int i = 0; i < 30 && !b.motor.Termina.enabled(); ++i) b.reloj.advance(1);
  }
  ASSERT_GT(b.vista.trayecto.size(), 50u);
  for (const auto& [t, p] : b.vista.trayecto) {
    const double s = (t - inicio) / 1000.0;
    EXPECT_NEAR(p.x(), x0, 1);
    EXPECT_NEAR(p.y(), y0 + md.vy * s, 1) << t;
  }
  EXPECT_EQ(b.vista.trayecto.back().second.y(), b.s().y);
  EXPECT_LE(b.vista.trayecto.back().second.y(), md.my);
}

TEST(MotorCampo, AnAnswerStoresWhereTheTargetWasAtThePress) {
  struct Caso {
    const char* nombre;
    qint64 tras;      // ms after the target came on show
    int boton;        // 0 Enter
    bool sonido;
    std::vector<int> tonos;
  };
  const Caso casos[] = {
      {"Enter after 1 s, always its beep", 1000, 0, false, {1000}},
      {"a left click after 2.5 s, no sound", 2500, 1, false, {}},
      {"a right click also answers a real target", 400, 2, true, {800}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Banco b;
    b.config.sonido = c.sonido;
    b.siempre(0);
    b.empieza();
    b.aparece();
    const Meridiano& md = b.motor.meridianos()[0];
    const double x0 = b.s().x0, y0 = b.s().y0;
    b.reloj.advance(c.tras);
    if (c.boton == 0)
      b.tecla(key::Enter);
    else
      b.clic(c.boton);
    const double s = c.tras / 1000.0;
    const QPoint esperado(RedondeaEntero(x0 + md.vx * s), RedondeaEntero(y0 + md.vy * s));
    EXPECT_EQ(b.punto(0, 0, 1), esperado);
    EXPECT_EQ(b.vista.tonos, c.tonos);
    EXPECT_EQ(b.s().k, 2);
    EXPECT_FALSE(b.vista.blancoVisible);
    EXPECT_TRUE(b.motor.Espera.enabled());  // the next target's wait
  }
}

// The press's own instant counts, not the moment its handler runs.
TEST(MotorCampo, TheAnswerIsTakenAtTheInstantOfThePress) {
  Banco b;
  b.siempre(0);
  b.empieza();
  b.aparece();
  const qint64 mostrado = b.reloj.msecs();
  const double x0 = b.s().x0, y0 = b.s().y0;
  b.reloj.advance(1200);
  b.motor.Tecla(key::Enter, mostrado + 1000);
  const Meridiano& md = b.motor.meridianos()[0];
  EXPECT_EQ(b.punto(0, 0, 1), QPoint(RedondeaEntero(x0 + md.vx), RedondeaEntero(y0 + md.vy)));
}

// An answer in the 10 ms between the stop at the minimum angle and the end of the meridian
// stores where the target stood and cancels that end: the next meridian is measured.
TEST(MotorCampo, AnAnswerCancelsAPendingEndOfMeridian) {
  Banco b;
  b.siempre(0);
  b.empieza();
  b.aparece();
  while (!b.motor.Termina.enabled()) b.reloj.advance(1);
  const QPoint parado(b.s().x, b.s().y);
  b.reloj.advance(5);
  b.tecla(key::Enter);
  EXPECT_FALSE(b.motor.Termina.enabled());
  EXPECT_EQ(b.punto(0, 0, 1), parado);
  EXPECT_EQ(b.s().k, 2);
  b.reloj.advance(20);
  EXPECT_EQ(b.s().k, 2);
  EXPECT_TRUE(b.motor.Espera.enabled());
  b.aparece();
  EXPECT_EQ(b.s().m, 2);
}

TEST(MotorCampo, OnlyTheRunsKeysStopTheMovement) {
  struct Caso {
    const char* nombre;
    int tecla;
    bool mueve;   // the target goes on moving
    bool traga;   // the key is swallowed
  };
  const Caso casos[] = {
      {"f toggles the flash", 'F', true, true}, {"Shift", key::Shift, true, false},
      {"Ctrl", key::Control, true, false},      {"a letter", 'Q', true, false},
      {"x on a real target", 'X', true, true},  {"F3 the pointer", key::F3, true, true},
      {"Space pauses", key::Space, false, true}, {"Enter answers", key::Enter, false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Banco b;
    b.config.flash = true;
    b.siempre(0);
    b.empieza();
    b.aparece();
    b.reloj.advance(300);
    EXPECT_TRUE(b.vista.flashActivo);
    EXPECT_EQ(b.tecla(c.tecla), c.traga);
    const int y = b.s().y;
    b.reloj.advance(300);
    EXPECT_EQ(b.s().y != y && b.s().m == 1, c.mueve);
    if (c.tecla == 'F') {
      EXPECT_FALSE(b.vista.flashActivo);
    }
  }
}

// Colour passes with false points: after each real target but the last, one in five draws
// slips in a false colour target on a random meridian; its answers count colour errors.
TEST(MotorCampo, FalseTargetsCountColourErrors) {
  struct Caso {
    const char* nombre;
    int accion;  // 0 Enter, 1 left click, 2 right click, 3 "x", 4 unseen, 5 pause twice
    int errores;
    std::vector<int> tonos;
  };
  const Caso casos[] = {
      {"Enter", 0, 1, {1000, 1000}}, {"left click", 1, 1, {1000, 400}}, {"right click", 2, 0, {1000, 800}},
      {"x skips it", 3, 0, {1000}},  {"left unseen", 4, 0, {1000}},     {"a pause drops it", 5, 0, {1000}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Banco b;
    b.config.colores = {false, true, false, false};
    b.config.falsos = true;
    b.config.sonido = true;
    b.siempre(0);
    b.empieza();
    EXPECT_EQ(b.s().color, 1);
    b.aparece();
    EXPECT_EQ(b.vista.color, (ColorRGB{0, 255, 0}));
    // The first target is always real; then r = 1 (a false one), entry 1 of the table (the
    // pass's own hue becomes RGB(2c, 2c, 0)) and position 1.
    b.reloj.advance(500);
    b.tecla(key::Enter);
    EXPECT_TRUE(b.s().falso);
    EXPECT_EQ(b.s().guardada, 1);
    EXPECT_EQ(b.s().k, 1);
    EXPECT_EQ(b.medidas.contadores[0][1].presentados, 1);
    const QPoint medido = b.punto(0, 1, 1);
    b.aparece();
    EXPECT_EQ(b.vista.color, (ColorRGB{110, 110, 0}));
    b.reloj.advance(300);
    b.azar.clearScript();
    b.siempre(0.9f);  // no further false targets
    switch (c.accion) {
      case 0: b.tecla(key::Enter); break;
      case 1: b.clic(1); break;
      case 2: b.clic(2); break;
      case 3: b.tecla('X'); break;
      case 4:
        while (b.s().falso) b.reloj.advance(10);
        break;
      case 5:
        b.tecla(key::Space);
        b.reloj.advance(1000);
        b.tecla(key::Space);
        break;
    }
    EXPECT_FALSE(b.s().falso);
    EXPECT_EQ(b.s().k, 2);  // on at the kept position + 1
    EXPECT_EQ(b.medidas.contadores[0][1].errores, c.errores);
    EXPECT_EQ(b.punto(0, 1, 1), medido);  // a false target stores nothing
    EXPECT_EQ(b.vista.tonos, c.tonos);
    b.aparece();
    EXPECT_EQ(b.vista.color, (ColorRGB{0, 255, 0}));
    b.reloj.advance(3 * 12000);
    EXPECT_EQ(b.vista.finCompleto, 1);
    EXPECT_EQ(b.medidas.contadores[0][1].presentados, 1);
  }
}

TEST(MotorCampo, ColourZeroNeverHasFalseTargets) {
  Banco b;
  b.config.falsos = true;
  b.siempre(0);
  b.empieza();
  for (int i = 0; i < 4; ++i) {
    b.aparece();
    b.tecla(key::Enter);
    EXPECT_FALSE(b.s().falso);
  }
  EXPECT_EQ(b.medidas.contadores[0][0].presentados, 0);
  EXPECT_EQ(b.vista.finCompleto, 1);
}

// Space twice: the meridian at position k changes places with a later one and is launched
// again from its start; when the meridian was ending, its end (the minimum point) is carried out.
TEST(MotorCampo, APauseResumesTheKineticPass) {
  {
    SCOPED_TRACE("moving");
    Banco b;
    b.siempre(0);
    b.empieza();
    b.aparece();
    b.reloj.advance(600);
    b.tecla(key::Space);
    EXPECT_TRUE(b.vista.pausa);
    EXPECT_FALSE(b.motor.Mueve.enabled());
    b.tecla(key::Enter);  // nothing is answered while paused
    b.reloj.advance(20000);
    EXPECT_EQ(b.s().k, 1);
    b.azar.clearScript();
    b.azar.script({0.5f, 0});  // a = Int(3 x 0.5 + 2) = 3
    b.tecla(key::Space);
    EXPECT_FALSE(b.vista.pausa);
    EXPECT_EQ(b.s().orden, (std::vector<int>{0, 3, 2, 1, 4}));
    EXPECT_EQ(b.s().m, 3);
    EXPECT_FALSE(b.vista.blancoVisible);
    EXPECT_TRUE(b.motor.Espera.enabled());
  }
  {
    SCOPED_TRACE("ending");
    Banco b;
    b.siempre(0);
    b.empieza();
    b.aparece();
    while (!b.motor.Termina.enabled()) b.reloj.advance(1);
    b.tecla(key::Space);
    b.reloj.advance(1000);
    EXPECT_EQ(b.s().k, 1);
    b.tecla(key::Space);
    b.reloj.advance(10);
    EXPECT_EQ(b.punto(0, 0, 1), b.minimo(1));
    EXPECT_EQ(b.s().k, 2);
  }
  {
    SCOPED_TRACE("at the last position the same meridian starts again");
    Banco b;
    b.siempre(0);
    b.empieza();
    for (int i = 0; i < 3; ++i) {
      b.aparece();
      b.tecla(key::Enter);
    }
    b.aparece();
    b.tecla(key::Space);
    b.tecla(key::Space);
    EXPECT_EQ(b.s().k, 4);
    EXPECT_EQ(b.s().m, 4);
  }
}

// Two colours without prompts: each pass starts 2 s after its preparation, the second with a
// fresh order; with prompts each waits for a click or a key.
TEST(MotorCampo, PassesFollowTheTickedColours) {
  {
    SCOPED_TRACE("no prompts");
    Banco b;
    b.config.colores = {true, false, true, false};
    b.siempre(0);
    b.empieza();
    for (int i = 0; i < 4; ++i) {
      b.aparece();
      b.tecla(key::Enter);
    }
    EXPECT_EQ(b.s().color, 2);
    EXPECT_EQ(b.s().fase, FaseCampo::Previa);
    b.azar.clearScript();
    b.azar.script({0, 0.5f, 0, 0, 0, 0, 0, 0, 0.5f});  // swaps (1, 3), then identity
    b.reloj.advance(4000);
    EXPECT_EQ(b.s().orden, (std::vector<int>{0, 3, 2, 1, 4}));
    EXPECT_EQ(b.s().m, 3);
    EXPECT_FALSE(b.vista.leyendas);
    EXPECT_TRUE(b.medidas.contornos[0][0].hecho);
  }
  {
    SCOPED_TRACE("prompts");
    Banco b;
    b.config.leyendas = true;
    b.siempre(0);
    b.motor.Inicia(b.config);
    b.reloj.advance(2500);
    EXPECT_TRUE(b.vista.leyendas);
    EXPECT_EQ(b.s().fase, FaseCampo::Leyendas);
    b.reloj.advance(60000);
    EXPECT_EQ(b.s().fase, FaseCampo::Leyendas);
    EXPECT_TRUE(b.tecla('K'));
    EXPECT_FALSE(b.vista.leyendas);
    EXPECT_EQ(b.s().fase, FaseCampo::Antesala);
    b.reloj.advance(2000);
    EXPECT_EQ(b.s().fase, FaseCampo::Pasada);
  }
  {
    SCOPED_TRACE("static, two colours");
    Banco b;
    b.config = Config(3, true);
    b.config.colores = {true, true, false, false};
    b.siempre(0);
    std::vector<int> colores;
    b.vista.alMostrar = [&] {
      colores.push_back(b.s().color);
      b.tecla(key::Enter);
    };
    b.empieza();
    b.reloj.advance(60000);
    EXPECT_EQ(colores, (std::vector<int>{0, 0, 0, 1, 1, 1}));
    EXPECT_EQ(b.vista.finCompleto, 1);
    EXPECT_TRUE(b.medidas.contornos[0][0].hecho);
    EXPECT_TRUE(b.medidas.contornos[0][1].hecho);
  }
}

// ---------------------------------------------------------------------------------------------
// Static.

// A patient who sees every point up to a radius, on three meridians: every case of the
// brackets, with the count of presentations each meridian takes and where its answer lies.
TEST(MotorCampo, StaticBracketsCloseOnEachMeridiansLimit) {
  // rmin 1509, rmax 13430 twips; brackets close below 28800 / 20 = 1440.
  struct Caso {
    const char* nombre;
    float azar;  // 0: the maximum first, 0.99: the minimum first
    std::function<bool(int radio, int rmin, int rmax)> ve;
    int presentaciones;  // per meridian
    int radio;           // of the answer; -1 the centre
  };
  const Caso casos[] = {
      {"maximum first and seen", 0, [](int, int, int) { return true; }, 1, 13430},
      {"minimum first and seen, then the maximum", 0.99f, [](int, int, int) { return true; }, 2, 13430},
      {"maximum unseen, minimum seen, midpoints to 7000", 0, [](int r, int, int) { return r <= 7000; }, 6, 6725},
      {"minimum unseen, maximum seen: midpoints up to it", 0.99f, [](int r, int, int rmax) { return r >= rmax; }, 6,
       13430},
      {"nothing seen, maximum first", 0, [](int, int, int) { return false; }, 3, -1},
      {"nothing seen, minimum first", 0.99f, [](int, int, int) { return false; }, 6, -1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Banco b;
    b.config = Config(3, true);
    b.siempre(c.azar);
    std::array<int, 4> vistos{};
    b.vista.alMostrar = [&] {
      const Meridiano& md = b.motor.meridianos()[size_t(b.s().m - 1)];
      ++vistos[size_t(b.s().m)];
      if (c.ve(b.s().radio, md.rmin, md.rmax)) b.tecla(key::Enter);
    };
    b.empieza();
    EXPECT_EQ(b.s().fase, FaseCampo::ArranqueEstatico);
    b.reloj.advance(200000);
    ASSERT_EQ(b.vista.finCompleto, 1);
    const TamanosFijacion& f = b.config.geometria.fijacion;
    for (int m = 1; m <= 3; ++m) {
      SCOPED_TRACE(m);
      EXPECT_EQ(vistos[size_t(m)], c.presentaciones);
      const Meridiano& md = b.motor.meridianos()[size_t(m - 1)];
      const QPoint p = b.punto(0, 0, m);
      // The midpoints depend on each meridian's own rmax (13429 or 13430 after rounding): the
      // one of 180 degrees is checked.
      if (c.radio != 13430 && c.radio >= 0 && m != 1) continue;
      if (c.radio < 0) {
        EXPECT_EQ(p, QPoint(f.cx, f.cy));
      } else {
        const int r = c.radio == 13430 ? md.rmax : c.radio;
        EXPECT_EQ(p, QPoint(RedondeaEntero(f.cx + r * double(md.coseno)), RedondeaEntero(f.cy + r * double(md.seno))));
      }
    }
  }
}

TEST(MotorCampo, StaticTimesAndWhatAPressDuringTheDelayIs) {
  Banco b;
  b.config = Config(3, true);
  b.siempre(0);
  b.empieza();
  EXPECT_EQ(b.motor.Saca.interval(), 400);
  EXPECT_EQ(b.motor.Quita.interval(), 2500);
  b.reloj.advance(1000);  // the start wait (1 + 0 s)
  ASSERT_TRUE(b.motor.Retardo.enabled());
  EXPECT_EQ(b.motor.Retardo.interval(), 100);
  // During the delay the point is not shown: a press answers nothing.
  b.tecla(key::Enter);
  b.clic(1);
  EXPECT_FALSE(b.s().contestado);
  b.reloj.advance(100);
  EXPECT_TRUE(b.vista.blancoVisible);
  EXPECT_FALSE(b.s().contestado);
  b.reloj.advance(400);
  EXPECT_FALSE(b.vista.blancoVisible);
  EXPECT_TRUE(b.s().contestable);  // still answerable in the answer time
  b.reloj.advance(2500);
  // Unseen at the maximum: the bracket's top came down and the next meridian has its turn.
  EXPECT_EQ(b.s().k, 2);
  EXPECT_TRUE(b.motor.Retardo.enabled());
}

// False points on a colour pass: a < 4 of Int(25 x Rnd) is false; 0 at the blind spot in the
// pass colour, 1 to 3 another colour at 20-40 % of rmin + rmax. A press on a blind-spot point
// is a fixation error, on a colour point a colour error; a right click on a colour point says
// "not my colour" and costs nothing. The bracket of the meridian whose turn it took is left.
TEST(MotorCampo, StaticFalsePointsCountFixationAndColourErrors) {
  struct Caso {
    const char* nombre;
    float a;     // the draw of Int(25 x Rnd)
    int boton;   // 0 Enter, 1 left, 2 right, -1 unseen
    int errores, fijacion;
  };
  const Caso casos[] = {
      {"blind spot seen", 0, 0, 0, 1},   {"blind spot clicked", 0, 2, 0, 1}, {"blind spot unseen", 0, -1, 0, 0},
      {"colour seen", 0.05f, 0, 1, 0},   {"colour left click", 0.1f, 1, 1, 0}, {"colour right click", 0.15f, 2, 0, 0},
      {"colour unseen", 0.05f, -1, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Banco b;
    b.config = Config(3, true);
    b.config.colores = {false, false, true, false};
    b.config.falsos = true;
    // The order (6 draws), the start wait, then the point: a, and for a colour point the
    // meridian (1) and the fraction (20 %); the delay.
    b.azar.script({0, 0, 0, 0, 0, 0, 0, c.a, 0, 0, 0});
    b.empieza();
    b.reloj.advance(1000 + 100);
    ASSERT_TRUE(b.vista.blancoVisible);
    EXPECT_TRUE(b.s().falso);
    EXPECT_EQ(b.medidas.contadores[0][2].presentados, 1);
    const TamanosFijacion& f = b.config.geometria.fijacion;
    if (c.a == 0) {
      EXPECT_EQ(QPoint(b.vista.x, b.vista.y), b.config.ciego.centros[0]);
      EXPECT_EQ(b.vista.color, (ColorRGB{255, 0, 0}));
    } else {
      const Meridiano& d = b.motor.meridianos()[0];
      const int r = RedondeaEntero((d.rmax + d.rmin) * 2 / 10.0);
      EXPECT_EQ(QPoint(b.vista.x, b.vista.y),
                QPoint(RedondeaEntero(f.cx + r * double(d.coseno)), RedondeaEntero(f.cy + r * double(d.seno))));
      const int a = static_cast<int>(c.a * 25);
      const ColorRGB tabla[] = {{}, {0, 255, 0}, {110, 110, 0}, {0, 0, 255}};
      EXPECT_EQ(b.vista.color, tabla[a]);
    }
    b.siempre(0.9f);
    if (c.boton == 0) b.tecla(key::Enter);
    if (c.boton > 0) b.clic(c.boton);
    b.reloj.advance(400 + 2500);
    EXPECT_EQ(b.medidas.contadores[0][2].errores, c.errores);
    EXPECT_EQ(b.medidas.contadores[0][2].fijacion, c.fijacion);
    EXPECT_EQ(b.punto(0, 2, 1), QPoint(f.cx, f.cy));
    EXPECT_EQ(b.s().k, 2);
  }
}

TEST(MotorCampo, TheStaticEndSetsTheTestedEyesOwnMapFlags) {
  Banco b;
  b.config = Config(3, true);
  b.config.ojo = 1;
  b.medidas.mapas[0] = {false, true, false, false, true};
  b.siempre(0);
  b.vista.alMostrar = [&] { b.tecla(key::Enter); };
  b.empieza();
  b.reloj.advance(60000);
  ASSERT_EQ(b.vista.finCompleto, 1);
  EXPECT_EQ(b.medidas.mapas[1], (std::array<bool, 5>{true, false, false, false, false}));
  EXPECT_EQ(b.medidas.mapas[0], (std::array<bool, 5>{false, true, false, false, true}));
}

TEST(MotorCampo, AStaticPauseHoldsThePoint) {
  Banco b;
  b.config = Config(3, true);
  b.siempre(0);
  b.empieza();
  b.reloj.advance(1100);
  ASSERT_TRUE(b.motor.Saca.enabled());
  b.reloj.advance(200);
  b.tecla(key::Space);
  EXPECT_FALSE(b.motor.Saca.enabled());
  b.tecla(key::Enter);
  EXPECT_FALSE(b.s().contestado);  // nothing is answered while paused
  b.reloj.advance(10000);
  EXPECT_TRUE(b.vista.blancoVisible);
  b.tecla(key::Space);
  EXPECT_TRUE(b.motor.Saca.enabled());
  b.tecla(key::Enter);
  EXPECT_TRUE(b.s().contestado);
}

// ---------------------------------------------------------------------------------------------
// Esc at every stage: the board goes, nothing is left running, and no key or click afterwards
// shows anything again.

TEST(MotorCampo, EscAtEveryStageLeavesNothingRunning) {
  struct Caso {
    const char* nombre;
    bool estatico, leyendas;
    qint64 tras;  // ms after the start
    FaseCampo fase;
  };
  const Caso casos[] = {
      {"board up", false, false, 100, FaseCampo::Inicio},
      {"before the prompts", false, true, 1000, FaseCampo::Previa},
      {"prompts", false, true, 3000, FaseCampo::Leyendas},
      {"before the pass", false, false, 3000, FaseCampo::Antesala},
      {"kinetic wait", false, false, 4600, FaseCampo::Pasada},
      {"kinetic moving", false, false, 6000, FaseCampo::Pasada},
      {"static start wait", true, false, 4600, FaseCampo::ArranqueEstatico},
      {"static delay", true, false, 5550, FaseCampo::Pasada},
      {"static point", true, false, 5700, FaseCampo::Pasada},
      {"static answer time", true, false, 7000, FaseCampo::Pasada},
  };
  for (const Caso& c : casos) {
    for (bool pausa : {false, true}) {
      SCOPED_TRACE(c.nombre + std::string(pausa ? ", paused" : ""));
      Banco b;
      b.config = Config(4, c.estatico);
      b.config.leyendas = c.leyendas;
      b.siempre(0);
      b.motor.Inicia(b.config);
      b.reloj.advance(c.tras);
      ASSERT_EQ(b.s().fase, c.fase);
      if (pausa) b.tecla(key::Space);
      EXPECT_TRUE(b.tecla(key::Escape));
      EXPECT_FALSE(b.motor.activa());
      EXPECT_FALSE(b.vista.tablero);
      EXPECT_EQ(b.vista.finCompleto, 0);
      EXPECT_EQ(b.reloj.activeTimerCount(), 0);
      const size_t colocados = b.vista.trayecto.size();
      for (int k : {key::Space, key::Enter, key::Space, int('X'), int('F')}) EXPECT_FALSE(b.tecla(k));
      b.clic(1);
      b.reloj.advance(30000);
      EXPECT_FALSE(b.vista.blancoVisible);
      EXPECT_EQ(b.vista.trayecto.size(), colocados);
      EXPECT_EQ(b.reloj.activeTimerCount(), 0);
    }
  }
}

TEST(MotorCampo, WhatWasMeasuredBeforeEscStays) {
  Banco b;
  b.siempre(0);
  b.empieza();
  b.aparece();
  b.reloj.advance(1000);
  b.tecla(key::Enter);
  const QPoint medido = b.punto(0, 0, 1);
  b.tecla(key::Escape);
  EXPECT_EQ(b.punto(0, 0, 1), medido);
  EXPECT_NE(medido, b.minimo(1));
  EXPECT_FALSE(b.medidas.contornos[0][0].hecho);
}

TEST(MotorCampo, NoColourTickedShowsMessage11AndTheMainScreen) {
  Banco b;
  b.config.colores = {};
  b.motor.Inicia(b.config);
  EXPECT_EQ(b.vista.mensajes, (std::vector<int>{11}));
  EXPECT_FALSE(b.motor.activa());
  EXPECT_TRUE(b.vista.pasos.contains(QStringLiteral("principal")));
  EXPECT_EQ(b.reloj.activeTimerCount(), 0);
}

// ---------------------------------------------------------------------------------------------
// The blind-spot limits screen.

TEST(MotorCampo, TheLimitsScreenMarksFourLimitsAndStartsTheTest) {
  Banco b;
  b.config.mideCiego = true;
  b.motor.Inicia(b.config);
  ASSERT_EQ(b.s().fase, FaseCampo::Limites);
  EXPECT_TRUE(b.vista.aviso);
  const QPoint centro = b.config.ciego.centros[0];
  EXPECT_EQ(b.s().punto, centro);
  b.clic(1);  // only hides the instructions
  EXPECT_FALSE(b.vista.aviso);
  EXPECT_FALSE(b.s().limites.marcados[0]);
  // Enter before any arrow marks the right-hand limit.
  b.tecla(key::Enter);
  EXPECT_TRUE(b.s().limites.marcados[LimiteDerecho]);
  EXPECT_EQ(b.vista.tonos, (std::vector<int>{500}));
  for (int i = 0; i < 30; ++i) b.tecla(key::Left);
  b.tecla(key::Enter);
  // Right and left marked: the target goes between them at once; the vertical waits.
  EXPECT_EQ(b.s().punto, QPoint(centro.x() - 150, centro.y()));
  for (int i = 0; i < 40; ++i) b.tecla(key::Up);
  b.tecla(key::Enter);
  EXPECT_EQ(b.s().punto, QPoint(centro.x() - 150, centro.y() - 400));
  for (int i = 0; i < 60; ++i) b.tecla(key::Down);
  b.tecla(key::Enter);
  EXPECT_EQ(b.s().punto, QPoint(centro.x() - 150, centro.y() - 100));
  EXPECT_TRUE(b.vista.cuadro);
  EXPECT_EQ(b.vista.ovalos[0], QRect(centro.x() - 300, centro.y() - 400, 300, 600));
  EXPECT_TRUE(b.tecla(key::Space));
  const CiegoCampo& ciego = b.medidas.ciego[0];
  EXPECT_TRUE(ciego.hecho);
  EXPECT_EQ(ciego.limites[LimiteDerecho], centro);
  EXPECT_EQ(ciego.limites[LimiteIzquierdo], QPoint(centro.x() - 300, centro.y()));
  EXPECT_EQ(ciego.limites[LimiteSuperior], QPoint(centro.x() - 150, centro.y() - 400));
  EXPECT_EQ(ciego.limites[LimiteInferior], QPoint(centro.x() - 150, centro.y() + 200));
  EXPECT_EQ(b.motor.centrosCiego()[0], QPoint(centro.x() - 150, centro.y() - 100));
  EXPECT_EQ(b.s().fase, FaseCampo::Inicio);
  EXPECT_TRUE(b.vista.mensajes.empty());
  // The next start of the same eye begins at the centre of the stored limits, oval shown.
  b.motor.Aborta();
  b.motor.Inicia(b.config);
  EXPECT_EQ(b.s().punto, QPoint(centro.x() - 150, centro.y() - 100));
  EXPECT_EQ(b.vista.ovalos[0], QRect(centro.x() - 300, centro.y() - 400, 300, 600));
  // A left click stores nothing new (no limit marked on this screen): message 14, test starts,
  // the stored limits stay.
  b.clic(1);
  b.clic(1);
  EXPECT_EQ(b.vista.mensajes, (std::vector<int>{14}));
  EXPECT_EQ(b.medidas.ciego[0].limites[LimiteInferior], QPoint(centro.x() - 150, centro.y() + 200));
  EXPECT_EQ(b.s().fase, FaseCampo::Inicio);
  // Cleared results: the test ends, the eye is back at its expected centre and box.
  b.motor.BorraResultados(b.config.ciego);
  EXPECT_FALSE(b.motor.activa());
  EXPECT_FALSE(b.medidas.ciego[0].hecho);
  EXPECT_EQ(b.motor.centrosCiego()[0], centro);
  EXPECT_EQ(b.medidas.ciego[0].limites, b.config.ciego.limites[0]);
}

TEST(MotorCampo, LeavingTheLimitsScreenIncompleteStoresNothing) {
  Banco b;
  b.config.mideCiego = true;
  b.config.colores = {};
  b.motor.Inicia(b.config);
  const auto antes = b.medidas.ciego[0].limites;
  b.tecla(key::Up);
  b.tecla(key::Enter);
  b.tecla(key::Escape);
  // Message 14, nothing stored; then no colour to measure: message 11 and the main screen.
  EXPECT_EQ(b.vista.mensajes, (std::vector<int>{14, 11}));
  EXPECT_FALSE(b.medidas.ciego[0].hecho);
  EXPECT_EQ(b.medidas.ciego[0].limites, antes);
  EXPECT_FALSE(b.motor.activa());
  EXPECT_FALSE(b.vista.tablero);
}

TEST(MotorCampo, ABlindSpotOffTheScreenLeavesTheOperatorOnTheMainScreen) {
  Banco b;
  b.config.mideCiego = true;
  b.config.ciego = CalculaPuntoCiego(28800, 21600, 200, {72, 72}, 15, 1.5f);  // bx > 14400
  b.motor.Inicia(b.config);
  EXPECT_EQ(b.vista.mensajes, (std::vector<int>{12}));
  EXPECT_FALSE(b.motor.activa());
  EXPECT_FALSE(b.vista.tablero);
  EXPECT_TRUE(b.vista.pasos.contains(QStringLiteral("principal")));
  EXPECT_FALSE(b.tecla(key::Space));
}

TEST(MotorCampo, WithoutTheBlindSpotBoxTheEyesBlindSpotIsNotMarkedDone) {
  Banco b;
  b.medidas.ciego[0].hecho = true;
  b.medidas.ciego[1].hecho = true;
  b.motor.Inicia(b.config);
  EXPECT_FALSE(b.medidas.ciego[0].hecho);
  EXPECT_TRUE(b.medidas.ciego[1].hecho);
}

}  // namespace
}  // namespace veq
