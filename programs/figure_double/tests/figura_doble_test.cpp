// The double-figure test: its pairs under each criterion over many seeded draws, their places,
// the criterion's cycle and texts, the pair trial's scoring, and the first start's preference
// file on a temporary installation.
#include "platform/keys.h"
#include "platform/random.h"
#include "programs/figure_double/definicion_fd.h"
#include "programs/figure_double/ensayo_fd.h"
#include "programs/figure_double/pares_fd.h"
#include "shell/testing/arnes_prueba.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace veq {
namespace {

using platform::button::Left;
using platform::button::Right;
using prueba::Arranque;

TEST(ParesFiguras, EachCriterionKeepsItsSameAndDifferentInvariants) {
  struct Caso {
    int criterio;
    bool formaFijaSiCoincide, colorFijoSiCoincide;  // what a matching pair always shares
  };
  const Caso casos[] = {{kFormasIguales, true, false}, {kColoresIguales, false, true}, {kFormaYColor, true, true}};
  for (const Caso& c : casos) {
    platform::Random azar(7u + static_cast<quint32>(c.criterio));
    std::set<std::pair<int, int>> libresIguales;  // the free property of matching pairs varies
    int iguales = 0, distintos = 0;
    for (int i = 0; i < 4000; ++i) {
      const bool coincide = i % 2 == 0;
      const ParFiguras p = EligePar(c.criterio, coincide, azar);
      ASSERT_EQ(p.coincide, coincide);
      ASSERT_GE(p.primera.forma, 0);
      ASSERT_LE(p.segunda.forma, 3);
      ASSERT_GE(p.segunda.color, 0);
      ASSERT_LE(p.segunda.color, 3);
      ASSERT_EQ(IgualesSegun(c.criterio, p.primera, p.segunda), coincide) << c.criterio << " draw " << i;
      if (coincide) {
        if (c.formaFijaSiCoincide) {
          ASSERT_EQ(p.primera.forma, p.segunda.forma);
        }
        if (c.colorFijoSiCoincide) {
          ASSERT_EQ(p.primera.color, p.segunda.color);
        }
        libresIguales.insert({p.segunda.forma - p.primera.forma, p.segunda.color - p.primera.color});
        iguales += p.primera.forma == p.segunda.forma && p.primera.color == p.segunda.color;
      } else {
        ++distintos;
        ASSERT_FALSE(p.primera.forma == p.segunda.forma && p.primera.color == p.segunda.color);
      }
    }
    EXPECT_EQ(distintos, 2000);
    // Shape or colour alone: a quarter of the matching pairs are identical; both: all are.
    if (c.criterio == kFormaYColor)
      EXPECT_EQ(iguales, 2000);
    else
      EXPECT_NEAR(iguales, 500, 80) << c.criterio;
    EXPECT_GT(libresIguales.size(), c.criterio == kFormaYColor ? 0u : 3u) << c.criterio;
  }
}

TEST(ParesFiguras, AGeneratorStuckOnOneValueStillGivesADifferentPair) {
  for (int criterio = 0; criterio < kCriterios; ++criterio) {
    platform::Random azar;
    QList<float> siempre(2 + 2 * kIntentosPar, 0.1f);
    azar.script(siempre);
    const ParFiguras p = EligePar(criterio, false, azar);
    EXPECT_FALSE(IgualesSegun(criterio, p.primera, p.segunda)) << criterio;
    EXPECT_EQ(azar.scriptedLeft(), 0);
  }
}

TEST(ParesFiguras, PlacesInTheTwoHalvesAndTheSymmetricPair) {
  const double W = 12000, H = 9000;
  platform::Random azar(3);
  for (const bool simetria : {false, true}) {
    for (int i = 0; i < 500; ++i) {
      ParFiguras p;
      ColocaPar(p, W, H, simetria, azar);
      ASSERT_GE(p.x1, 0.2 * W);
      ASSERT_LE(p.x1, 0.3 * W);
      ASSERT_GE(p.y1, 0.4 * H);
      ASSERT_LE(p.y1, 0.6 * H);
      ASSERT_GE(p.x2, 0.7 * W);
      ASSERT_LE(p.x2, 0.8 * W);
      ASSERT_GE(p.y2, 0.4 * H);
      ASSERT_LE(p.y2, 0.6 * H);
      if (simetria) {
        ASSERT_EQ(p.x2, p.x1 + W / 2);
        ASSERT_EQ(p.y2, p.y1);
      }
    }
  }
  // The extreme draws: 0 and just under 1.
  ParFiguras p;
  azar.script({0.0f, 0.0f});
  ColocaPar(p, W, H, true, azar);
  EXPECT_EQ(p.x1, 2400);
  EXPECT_EQ(p.y1, 3600);
  EXPECT_EQ(p.x2, 8400);
}

TEST(ParesFiguras, TheCriterionCyclesAndAnUnknownOneIsSameColour) {
  const std::pair<int, int> pasos[] = {{0, 1}, {1, 2}, {2, 0}, {7, 2}, {-1, 2}};
  for (const auto& [de, a] : pasos) EXPECT_EQ(SiguienteCriterio(de), a) << de;
  EXPECT_EQ(CriterioValido(3), kColoresIguales);
  EXPECT_EQ(CriterioValido(0), kFormasIguales);
}

// The pair trial on a board that records what goes onto it.
struct LienzoAnotado final : LienzoFiguras {
  double ancho() const override { return 12000; }
  double alto() const override { return 9000; }
  void dibuja(const FiguraPresentada& f, const GeometriaFigura&) override { dibujadas.push_back(f); }
  std::vector<FiguraPresentada> dibujadas;
};

TEST(EnsayoPares, LeftSaysSameAnyOtherButtonOrTheRightHalfDifferent) {
  struct Caso {
    bool tactil;
    int boton;
    double x;
    bool coincide, acierto;
  };
  const Caso casos[] = {
      {false, Left, 100, true, true},     {false, Left, 100, false, false},
      {false, Right, 100, false, true},   {false, Right, 100, true, false},
      {false, platform::button::Middle, 100, false, true},
      {true, Left, 5999, true, true},     {true, Right, 5999, true, true},
      {true, Left, 6000, true, false},    {true, Left, 6000, false, true},
      {false, Left, 0, true, true},  // the top-left corner is an ordinary answer
  };
  for (const Caso& c : casos) {
    EstadoMotor estado;
    LienzoAnotado lienzo;
    ValoresFiguras valores;
    valores.N = 20;
    valores.tactil = c.tactil;
    EnsayoParesFiguras e(estado, lienzo, [valores] { return valores; }, [] { return AjustesPares{}; });
    e.preparaSesion();
    e.par.coincide = c.coincide;
    const Desenlace d = e.responde(Respuesta{c.boton, c.x, 0});
    EXPECT_TRUE(d.terminado);
    EXPECT_EQ(d.acierto, c.acierto) << c.tactil << " " << c.boton << " " << c.x << " " << c.coincide;
    EXPECT_FALSE(e.clicTerminaSesion(0, 0));
    EXPECT_EQ(e.sinRespuesta(), c.coincide);  // a matching pair left unanswered is a miss
  }
}

TEST(EnsayoPares, ASessionHasHalfItsPairsDifferentAndDrawsBothFigures) {
  platform::Random azar(11);
  platform::ScopedRandom usa(azar);
  EstadoMotor estado;
  LienzoAnotado lienzo;
  ValoresFiguras valores;
  valores.N = 20;
  valores.lado = 0;  // the window's side means nothing here
  EnsayoParesFiguras e(estado, lienzo, [valores] { return valores; },
                       [] { return AjustesPares{kFormasIguales, true}; });
  e.preparaSesion();
  int distintos = 0;
  for (int k = 1; k <= 20; ++k) {
    estado.presentacion = k;
    e.elige();
    lienzo.dibujadas.clear();
    e.dibuja();
    ASSERT_EQ(lienzo.dibujadas.size(), 2u);
    EXPECT_EQ(lienzo.dibujadas[1].x, lienzo.dibujadas[0].x + 6000);
    EXPECT_EQ(lienzo.dibujadas[1].y, lienzo.dibujadas[0].y);
    EXPECT_EQ(e.par.coincide, lienzo.dibujadas[0].tipo.forma == lienzo.dibujadas[1].tipo.forma);
    distintos += !e.par.coincide;
  }
  EXPECT_EQ(distintos, 10);
}

TEST(FiguraDoble, AFirstStartWritesItsPreferencesAndTheNextStartReadsThem) {
  Arranque a{DefinicionFiguraDoble()};
  VentanaPrueba& v = a.inicia();
  const char* filas[] = {"40", "20", "4", "0.2", "2", "5", "30", "15", "30"};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(v.Dato[i].text(), QString::fromLatin1(filas[i])) << i;
  EXPECT_EQ(FiguraDobleDe(v).criterio, kColoresIguales);
  EXPECT_EQ(v.op.tactil, 1);
  EXPECT_FALSE(a.inst.existe(QStringLiteral("Pref/PrefeOvrinFD")));
  a.reloj.advance(1000);
  const QByteArray esperado =
      "\"" + v.IDPaciente.text().toUtf8() + "\",\"" + v.fechaInicio.toUtf8() + "\"\r\n"
      "20,4,0.2,30,15,2,40,5\r\n"
      "\"101110110\",1,450,2,0,0\r\n"
      "0,0,0\r\n"
      "64,64,64\r\n224,224,224\r\n255,255,0\r\n0,0,255\r\n255,0,0\r\n0,255,0\r\n128,255,255\r\n"
      "64,64,64\r\n224,224,224\r\n255,255,0\r\n0,0,255\r\n255,0,0\r\n0,204,0\r\n128,255,255\r\n"
      "5000,0\r\n100,0\r\n100,1\r\n10,0\r\n30,0\r\n60,0\r\n90,5\r\n60,5\r\n100,15\r\n";
  EXPECT_EQ(a.inst.lee(QStringLiteral("Pref/PrefeOvrinFD")), esperado);

  // The next start: a criterion and options of its own, the rows as numbers read back.
  QByteArray propia = esperado;
  propia.replace("\"101110110\",1,", "\"011110111\",2,");
  propia.replace("20,4,0.2", "24,4,0.5");
  Arranque otra(DefinicionFiguraDoble());
  otra.inst.escribe(QStringLiteral("Pref/PrefeOvrinFD"), propia);
  VentanaPrueba& w = otra.inicia();
  EXPECT_FALSE(w.flags.porDefecto);
  EXPECT_EQ(FiguraDobleDe(w).criterio, kFormaYColor);
  EXPECT_EQ(w.op.tactil, 0);
  EXPECT_EQ(w.op.simetria, 1);
  EXPECT_EQ(w.op.tipoFija, 1);
  EXPECT_EQ(w.Dato[1].text(), QStringLiteral("24"));
  EXPECT_EQ(w.Dato[3].text(), QStringLiteral("0.5"));

  // An option text shorter than nine digits: the whole file is refused, the defaults taken.
  QByteArray corta = esperado;
  corta.replace("\"101110110\"", "\"10111011\"");
  Arranque tercera(DefinicionFiguraDoble());
  tercera.inst.escribe(QStringLiteral("Pref/PrefeOvrinFD"), corta);
  EXPECT_TRUE(tercera.inicia().flags.porDefecto);
}

TEST(FiguraDoble, ClickingTheCriterionRowStepsItWithItsTexts) {
  Arranque a{DefinicionFiguraDoble()};
  VentanaPrueba& v = a.inicia();
  ParteFiguraDoble& p = FiguraDobleDe(v);
  struct Paso {
    int criterio;
    const char* nombre;
    const char* instruccion;
  };
  const Paso pasos[] = {
      {kFormaYColor, "Igual color y forma", "¿Son iguales en color y forma las dos figuras?"},
      {kFormasIguales, "Formas iguales", "¿Tienen las dos figuras la misma forma?"},
      {kColoresIguales, "Colores iguales", "¿Tienen las dos figuras el mismo color?"},
  };
  for (const Paso& s : pasos) {
    p.LblCriterio_Click();
    EXPECT_EQ(p.criterio, s.criterio);
    EXPECT_EQ(p.LblCriterio.text(), QString::fromUtf8(s.nombre));
    EXPECT_TRUE(p.InstruccionCriterio().startsWith(QString::fromUtf8(s.instruccion))) << s.criterio;
  }
}

}  // namespace
}  // namespace veq
