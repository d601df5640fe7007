// The session of a small program of no real kind, on the virtual clock: a trial of two answers
// (a click in each half of the board, left half first) run by the window's engine, and a
// program with an engine of its own in the base window's session slot.
#include "platform/keys.h"
#include "shell/testing/arnes_prueba.h"
#include "shell/ventana_base.h"

#include <gtest/gtest.h>

namespace veq {
namespace {

using platform::button::Left;

// Rows as the session reads them: presentations, block, presentation time, answer wait, rest.
DefinicionPrueba Minima() {
  DefinicionPrueba d;
  d.programa = QStringLiteral("VEQ_Prueba");
  d.carpetaResultados = QStringLiteral("Prueba");
  d.archivoPreferencias = QStringLiteral("PrefePrueba");
  d.carpetaAyudaPrograma = QStringLiteral("VEQ_Prueba");
  d.filas = {{RolFila::Distancia, 100, 0, 500, 10, 0},
             {RolFila::Presentaciones, 3, 0, 10, 1, 0},
             {RolFila::Bloque, 10, 1, 10, 1, 0},
             {RolFila::TiempoPresentacion, 0.5f, 0.1f, 5, 0.1f, 1},
             {RolFila::Espera, 2, 0.1f, 5, 0.1f, 1},
             {RolFila::Descanso, 0, 0, 10, 1, 0},
             {RolFila::Tamano, 20, 2, 90, 1, 0},
             {RolFila::Contraste, 80, 1, 100, 1, 0},
             {RolFila::Frecuencia, 4, 1, 10, 1, 0},
             {RolFila::Fijacion, 16, 15, 100, 1, 0}};
  d.botonesOpcion = {QStringLiteral("CmdTactil")};
  d.sesion.esperaPreparadoMs = 500;
  d.sesion.retardoMinimoMs = 1000;
  d.sesion.retardoRangoMs = 0;
  return d;
}

// Two clicks make a trial: right when the first is in the left half and the second in the
// right one. Nothing is drawn; the board's halves are the stimulus.
struct DosMitades : EnsayoSesion {
  explicit DosMitades(VentanaPrueba& v) : v(v) {}
  void elige() override { primera = -1; }
  void dibuja() override {}
  Desenlace responde(const Respuesta& r) override {
    const int mitad = r.x < v.Tablero.width() / 2 ? 0 : 1;
    if (primera < 0) {
      primera = mitad;
      return Desenlace::Sigue();
    }
    return primera == 0 && mitad == 1;
  }
  VentanaPrueba& v;
  int primera = -1;
};

TEST(SesionMinima, ATrialOfTwoClicksIsCountedOnTheSecondOne) {
  struct Caso {
    const char* nombre;
    double primera, segunda;  // x of each click, as a share of the board's width
    qint64 tras;              // ms between the onset and the second click
    bool acierto;
  };
  const Caso casos[] = {
      {"left then right", 0.25, 0.75, 300, true},
      {"right then left", 0.75, 0.25, 300, false},
      {"left twice, the second in the answer wait", 0.25, 0.25, 1200, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    DefinicionPrueba d = Minima();
    d.sesion.creaEnsayo = [](VentanaPrueba& v) { return std::make_unique<DosMitades>(v); };
    prueba::Arranque a(d);
    VentanaPrueba& v = a.inicia();
    a.reloj.advance(3000);
    v.CmdInicio.click();
    ASSERT_TRUE(v.ses.activa);
    v.Aviso[v.ses.modoAviso].click();
    a.reloj.advance(1000);
    ASSERT_TRUE(v.ses.ventanaRespuesta);
    const double W = v.Tablero.width();
    const double y = v.Tablero.height() / 2;
    a.reloj.advance(100);
    v.Tablero.mouseDown(Left, 0, c.primera * W, y);
    EXPECT_TRUE(v.ses.ventanaRespuesta);
    EXPECT_EQ(v.ses.presentacion, 1);
    EXPECT_EQ(v.LbNum.text(), QString());
    a.reloj.advance(c.tras - 100);
    v.Tablero.mouseDown(Left, 0, c.segunda * W, y);
    EXPECT_FALSE(v.ses.ventanaRespuesta);
    EXPECT_EQ(v.LbNum.text(), QStringLiteral("1/3"));
    EXPECT_EQ(v.LbAcFa.text(), c.acierto ? QStringLiteral("1A-0F") : QStringLiteral("0A-1F"));
    EXPECT_EQ(v.ses.respuestas, 1);
    EXPECT_NEAR(v.ses.sumaTiempos, c.tras / 1000.0, 1e-9);
    EXPECT_TRUE(v.Reloj1.enabled());  // the next trial's delay
  }
}

// A program with its own engine: the base window's start button starts it.
struct SesionPropia : SesionPrograma {
  int iniciadas = 0;
  void Inicia() override { ++iniciadas; }
  bool Activa() const override { return iniciadas > 0; }
};

TEST(SesionMinima, AProgramWithItsOwnEngineIsStartedFromTheSessionSlot) {
  DefinicionPrueba d = Minima();
  SesionPropia* propia = nullptr;
  d.creaSesion = [&propia](VentanaBase&) {
    auto s = std::make_unique<SesionPropia>();
    propia = s.get();
    return s;
  };
  VentanaBase base(d, QStringLiteral("/nada/Prog/Exe"));
  ASSERT_NE(propia, nullptr);
  EXPECT_EQ(base.sesion.get(), propia);
  EXPECT_FALSE(base.sesion->Activa());
  // (The bare base window is not laid out: the button's own handler stands for the click.)
  ASSERT_TRUE(base.CmdInicio.Click);
  base.CmdInicio.Click();
  EXPECT_EQ(propia->iniciadas, 1);
  EXPECT_TRUE(base.sesion->Activa());

  // A timed program without one has the timed session in the slot.
  const DefinicionPrueba m = Minima();
  VentanaPrueba v(m, QStringLiteral("/nada/Prog/Exe"));
  ASSERT_NE(v.sesion, nullptr);
  EXPECT_FALSE(v.sesion->Activa());
}

}  // namespace
}  // namespace veq
