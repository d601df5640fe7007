// The double-figure test: its pairs under each criterion over many seeded draws, their places,
// the criterion's cycle and texts, the pair trial's scoring; and the program on a temporary
// installation and the virtual clock: the first start's preference file, the instruction box,
// a session, typed values, the preview, the result file in both forms, the search panel's
// kept state and the refused save.
#include "common/numeros.h"
#include "platform/keys.h"
#include "platform/random.h"
#include "programs/figure_double/definicion_fd.h"
#include "programs/figure_double/ensayo_fd.h"
#include "programs/figure_double/pares_fd.h"
#include "shell/testing/arnes_prueba.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include <functional>
#include <set>
#include <tuple>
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
    EXPECT_EQ(e.sinRespuesta(), !c.coincide);  // a matching pair left unanswered is a miss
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
      "\"101110110\",1,451,2,0,0\r\n"
      "0,0,0\r\n"
      "64,64,64\r\n224,224,224\r\n255,255,0\r\n0,0,255\r\n255,0,0\r\n0,255,0\r\n128,255,255\r\n"
      "64,64,64\r\n224,224,224\r\n255,255,0\r\n0,0,255\r\n255,0,0\r\n0,204,0\r\n128,255,255\r\n"
      "5000,0\r\n100,0\r\n100,1\r\n10,0\r\n30,0\r\n60,0\r\n90,5\r\n30,5\r\n100,15\r\n";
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

TEST(FiguraDoble, StartsWithoutTheGaborDesignerSettings) {
  Arranque a{DefinicionFiguraDoble()};
  a.inst.borra(QStringLiteral("Pref/PrefeOvrin"));
  VentanaPrueba& v = a.inicia();
  EXPECT_FALSE(a.terminado());
  EXPECT_TRUE(v.visible());
  EXPECT_TRUE(a.textosCajas().isEmpty());
}

TEST(FiguraDoble, ClickingTheCriterionRowStepsItWithItsTexts) {
  Arranque a{DefinicionFiguraDoble()};
  VentanaPrueba& v = a.inicia();
  ParteFiguraDoble& p = FiguraDobleDe(v);
  struct Paso {
    int criterio;
    const char* rotulo;
    const char* nombre;
  };
  const Paso pasos[] = {
      {kFormaYColor, "Marca forma y color iguales ", "Igual color y forma"},
      {kFormasIguales, "Marca figuras de la misma forma ", "Formas iguales"},
      {kColoresIguales, "Marca figuras del mismo color ", "Colores iguales"},
  };
  for (const Paso& s : pasos) {
    p.LblCriterio_Click();
    EXPECT_EQ(p.criterio, s.criterio);
    EXPECT_EQ(p.LblCriterio.text(), QString::fromUtf8(s.rotulo));
    EXPECT_EQ(p.Marca.text(), QString::fromUtf8(s.nombre));
  }
  // The band steps it too, and the same-area row toggles.
  p.FranjaCriterio_Click();
  EXPECT_EQ(p.criterio, kFormaYColor);
  p.FranjaArea_Click();
  EXPECT_EQ(v.op.mismaArea, 1);
  EXPECT_EQ(p.LblArea.text(), QString::fromUtf8("Figuras de la misma área"));
}

// ---------------------------------------------------------------- the program on its window

struct Programa {
  Arranque a{DefinicionFiguraDoble()};
  VentanaPrueba& v;
  Programa() : v(a.inicia()) {}
  ParteFiguraDoble& parte() { return FiguraDobleDe(v); }
  EnsayoParesFiguras& ensayo() { return static_cast<EnsayoParesFiguras&>(v.Ensayo()); }
  void guarda(const char* nombre, const QByteArray& bytes) {
    a.inst.escribe(QStringLiteral("Resultados/OvrinFD/") + QString::fromLatin1(nombre), bytes);
  }
  // The pair of the presentation in progress, shown.
  void aparece() {
    ASSERT_TRUE(v.Reloj1.enabled());
    a.reloj.advance(v.ses.retardoMs);
    ASSERT_TRUE(v.ses.ventanaRespuesta);
  }
};

TEST(FiguraDoble, TheInstructionBoxFollowsTheCriterionAndTheAnswerMode) {
  struct Caso {
    int criterio;
    int tactil;
    const char* textos[5];
  };
  const Caso casos[] = {
      {kColoresIguales,
       0,
       {"Se marcan figuras del mismo color", "Pulse el ratón después de ver las figuras:",
        "- Botón izquierdo: mismo color", "- Botón derecho: distinto color", "Pulse sobre este cuadro para continuar"}},
      {kFormaYColor,
       1,
       {"Marca figuras de forma y color iguales", "Toque la pantalla tras ver las figuras:",
        "- Lado izquierdo: forma y color iguales", "- Lado derecho: forma o color distintos",
        "Pulse sobre este cuadro para continuar"}},
      {kFormasIguales,
       0,
       {"Se marcan figuras de la misma forma", "Pulse el ratón después de ver las figuras:",
        "- Botón izquierdo: misma forma", "- Botón derecho: distinta forma", "Pulse sobre este cuadro para continuar"}},
  };
  for (const Caso& c : casos) {
    Programa p;
    VentanaPrueba& v = p.v;
    p.parte().criterio = c.criterio;
    v.op.tactil = c.tactil;
    v.CmdInicio_Click();
    ASSERT_TRUE(v.ses.avisoVisible) << c.criterio;
    ASSERT_TRUE(v.Aviso[kAvisoPares].visible());
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ((*p.parte().Label2Pares)[i].text(), QString::fromUtf8(c.textos[i])) << c.criterio << " " << i;
    EXPECT_FALSE(p.parte().Marca.visible());
  }
}

TEST(FiguraDoble, ASessionShowsBothFiguresScoresSameAndDifferentAndEnds) {
  Programa p;
  VentanaPrueba& v = p.v;
  v.op.tactil = 0;
  v.op.variacion = 0;
  v.Dato[1].setText(QStringLiteral("3"));
  v.Dato_LostFocus(1);
  v.CmdInicio_Click();
  v.Aviso[kAvisoPares].click();
  ASSERT_FALSE(v.ses.avisoVisible);

  // Pair 1: both figures go into the board, each in its own colour; the criterion is named.
  p.aparece();
  const ParFiguras par = p.ensayo().par;
  const QImage tablero = v.Tablero.canvas().image();
  for (const auto& [f, x, y] : {std::tuple{par.primera, par.x1, par.y1}, std::tuple{par.segunda, par.x2, par.y2}}) {
    const ColorRGB c = v.conjuntos[0][static_cast<size_t>(f.color + 2)];
    EXPECT_EQ(tablero.pixel(static_cast<int>(x / 15), static_cast<int>(y / 15)) & 0xffffff,
              qRgb(c.r, c.g, c.b) & 0xffffff);
  }
  EXPECT_TRUE(p.parte().Marca.visible());
  EXPECT_EQ(p.parte().Marca.text(), QStringLiteral("Colores iguales"));
  // The right answer for the pair: left for "same", right for "different".
  v.Tablero.mouseDown(par.coincide ? Left : Right, 0, 100, 100);
  EXPECT_EQ(v.ses.aciertos, 1);
  EXPECT_TRUE(v.ses.activa);  // the top-left corner is an ordinary answer

  // Pair 2 left unanswered: a miss with the low tone when it matches, else a hit with the high.
  p.aparece();
  const bool coincide = p.ensayo().par.coincide;
  p.a.tonos.clear();
  for (int i = 0; i < 400 && v.ses.aciertos + v.ses.fallos < 2; ++i) p.a.reloj.advance(25);
  EXPECT_EQ(v.ses.aciertos, coincide ? 1 : 2);
  EXPECT_EQ(v.ses.fallos, coincide ? 1 : 0);
  ASSERT_FALSE(p.a.tonos.calls().empty());
  EXPECT_EQ(p.a.tonos.calls().front().pitchHz, coincide ? v.comunes.tonoBajo : v.comunes.tonoAlto);

  // Pair 3: the wrong button, and the session ends with the report under this program's title.
  p.aparece();
  v.Tablero.mouseDown(p.ensayo().par.coincide ? Right : Left, 0, 5000, 5000);
  EXPECT_FALSE(v.ses.activa);
  EXPECT_EQ(v.ses.aciertos + v.ses.fallos, 3);
  EXPECT_EQ(v.ses.informe[0], QStringLiteral("Figuras dobles"));
  EXPECT_TRUE(v.flags.resultadosSinGrabar);
}

TEST(FiguraDoble, TypedValuesAreReadWithEitherSeparatorAndHeldWithinTheirRows) {
  Programa p;
  VentanaPrueba& v = p.v;
  struct Caso {
    int fila;
    const char* tecleado;
    bool conEnter;
    const char* queda;
  };
  const Caso casos[] = {
      {3, "12", false, "10"},  {3, "0,5", true, "0.5"},  {3, "0.7", false, "0.7"},
      {1, "abc", true, "0"},   {2, "0", false, "1"},     {7, "75", true, "30"},  // row 6 bounds row 7
  };
  for (const Caso& c : casos) {
    v.Dato[c.fila].setText(QString::fromUtf8(c.tecleado));
    if (c.conEnter) {
      int tecla = 13;
      v.Dato_KeyPress(c.fila, tecla);
    } else {
      v.Dato_LostFocus(c.fila);
    }
    EXPECT_EQ(v.Dato[c.fila].text(), QString::fromUtf8(c.queda)) << c.fila << " " << c.tecleado;
  }
  // A lower first size lowers the highest last size with the next preview.
  v.Dato[6].setText(QStringLiteral("20"));
  v.Dato_LostFocus(6);
  v.DibujaMuestra(false);
  EXPECT_EQ(v.Dato[7].text(), QStringLiteral("20"));
  v.Dato[7].setText(QStringLiteral("30"));
  v.Dato_LostFocus(7);
  EXPECT_EQ(v.Dato[7].text(), QStringLiteral("20"));
}

TEST(FiguraDoble, ThePreviewStepsThroughTheShapesFromTheCross) {
  Programa p;
  EXPECT_EQ(p.parte().formaMuestra, 1);  // the cross
  const int siguientes[] = {2, 3, 0, 1};  // circle, triangle, square, cross
  for (const int forma : siguientes) {
    p.v.DibujaMuestra(true);
    EXPECT_EQ(p.parte().formaMuestra, forma);
  }
}

// A session of 20 pairs saved on 1 March 2024: criterion 2, syntonic set, left eye.
const char kGuardado[] =
    "\"P7\",\"2024-03-01\",3\r\n"
    "\"Figuras dobles\"\r\n\"          Aciertos = 15 - 75 %\"\r\n\"            Fallos = 5 - 25 %\"\r\n"
    "\"20\",\"4\",\"0.5\",\"30\",\"10\",\"2\",\"40\",\"5\"\r\n"
    "\"01111011100\",\"2\",\"300\",\"3\",\"1\",\"2\"\r\n"
    "0,0,0\r\n"
    "15,5,0.75,12\r\n"
    "10,10,10\r\n224,224,224\r\n255,255,0\r\n0,0,255\r\n255,0,0\r\n0,255,0\r\n128,255,255\r\n"
    "20,20,20\r\n224,224,224\r\n255,255,0\r\n0,0,255\r\n255,0,0\r\n0,204,0\r\n1,2,3\r\n";

TEST(FiguraDoble, AStoredSessionOf22LinesIsReadAndWrittenBackTheSame) {
  Programa p;
  VentanaPrueba& v = p.v;
  EXPECT_EQ(QByteArray(kGuardado).count("\r\n"), 22);
  p.guarda("P7(2024-03-01)09h05mD1", kGuardado);
  v.nombreResultado = QStringLiteral("P7(2024-03-01)09h05mD1");
  ASSERT_TRUE(v.LeeResultados(false)) << v.detalleLectura.toStdString();
  EXPECT_EQ(v.Dato[3].text(), QStringLiteral("0.5"));
  EXPECT_EQ(v.Dato[8].text(), QStringLiteral("20"));
  EXPECT_EQ(p.parte().criterio, kFormaYColor);
  EXPECT_EQ(v.op.tactil, 0);
  EXPECT_EQ(v.op.simetria, 1);
  EXPECT_EQ(v.op.flash, 1);
  EXPECT_EQ(v.op.mismaArea, 0);
  EXPECT_EQ(v.op.tipoFija, 1);
  EXPECT_EQ(v.op.modoSonido, 3);
  EXPECT_EQ(v.op.conjuntoColor, 1);
  EXPECT_EQ(v.op.ojo, 2);
  EXPECT_EQ(v.conjuntos[1][6], (ColorRGB{1, 2, 3}));  // the fixation colour is stored here
  EXPECT_EQ(v.Resul[0].text(), QStringLiteral("15"));
  EXPECT_EQ(p.parte().LblCriterio.text(), QStringLiteral("Marca forma y color iguales "));

  v.flags.lecturaLote = true;  // written back with the file's own patient and date
  ASSERT_TRUE(v.GrabaResultados());
  EXPECT_EQ(p.a.inst.lee(QStringLiteral("Resultados/OvrinFD/P7(2024-03-01)09h05mD1")), QByteArray(kGuardado));
}

TEST(FiguraDoble, AnOlderFileOf20LinesReadsWithItsOwnForms) {
  struct Caso {
    const char* opciones;
    const char* sonido;
    bool seisRanuras;
    int modoSonido, tipoFija;
  };
  const Caso casos[] = {
      {"0111101110", "10", true, 2, 0},    // ten characters: six slots, music
      {"01111011010", "11", false, 3, 1},  // eleven: seven slots, video, position 10 the type
  };
  for (const Caso& c : casos) {
    Programa p;
    VentanaPrueba& v = p.v;
    QByteArray viejo(kGuardado);
    viejo.replace("\"01111011100\",\"2\",\"300\",\"3\"",
                  "\"" + QByteArray(c.opciones) + "\",\"0\",\"300\",\"" + QByteArray(c.sonido) + "\"");
    viejo.replace("0,0,0\r\n15,5", "0,0\r\n15,5");
    if (c.seisRanuras) {
      viejo.replace("128,255,255\r\n20,20,20", "20,20,20");
      viejo.replace("\r\n1,2,3\r\n", "\r\n");
      EXPECT_EQ(viejo.count("\r\n"), 20);
    }
    p.guarda("P7(2024-03-01)09h05mD1", viejo);
    v.nombreResultado = QStringLiteral("P7(2024-03-01)09h05mD1");
    v.op.indiceBinaural = 3;
    ASSERT_TRUE(v.LeeResultados(false)) << c.opciones << " " << v.detalleLectura.toStdString();
    EXPECT_EQ(v.op.conjuntoColor, 0) << c.opciones;
    EXPECT_EQ(v.op.modoSonido, c.modoSonido) << c.opciones;
    EXPECT_EQ(v.op.tipoFija, c.tipoFija) << c.opciones;
    EXPECT_EQ(v.op.simetria, 1);
    EXPECT_EQ(v.op.fijacion, 1);
    EXPECT_EQ(v.op.indiceBinaural, 0);  // two media items
    EXPECT_EQ(p.parte().criterio, kFormasIguales);
    EXPECT_EQ(v.conjuntos[1][0], (ColorRGB{20, 20, 20}));
  }
  // A damaged file is refused and changes nothing.
  Programa p;
  p.guarda("P7(2024-03-02)09h05mD1", QByteArray(kGuardado).left(250));
  p.v.nombreResultado = QStringLiteral("P7(2024-03-02)09h05mD1");
  p.parte().criterio = kFormasIguales;
  EXPECT_FALSE(p.v.LeeResultados(false));
  EXPECT_EQ(p.parte().criterio, kFormasIguales);
}

TEST(FiguraDoble, ClosingThePanelsWithTheSearchPanelOpenGivesBackTheKeptState) {
  Programa p;
  VentanaPrueba& v = p.v;
  v.IDPaciente.setText(QStringLiteral("P8"));
  p.parte().criterio = kColoresIguales;
  v.Dato[3].setText(QStringLiteral("1"));
  v.Dato_LostFocus(3);
  v.ses.aciertos = 2;
  v.ses.fallos = 1;
  v.MuestraResultados();
  ASSERT_TRUE(v.flags.resultadosSinGrabar);

  p.guarda("P7(2024-03-01)09h05mD1", kGuardado);
  v.CmdLee_Click();
  v.IDBusca.setText(QStringLiteral("P7"));
  v.CmdIniciaBusca_Click();
  v.ListaFichBusca.setListIndex(0);
  v.ListaFichBusca_Click();
  ASSERT_EQ(p.parte().criterio, kFormaYColor);  // the stored session is shown
  ASSERT_EQ(v.ses.aciertos, 15);

  // The save button closes the panels: the unsaved session is back, and so is its patient.
  v.CmdGraba_Click();
  EXPECT_FALSE(v.FrmBusca.visible());
  EXPECT_EQ(v.IDPaciente.text(), QStringLiteral("P8"));
  EXPECT_EQ(p.parte().criterio, kColoresIguales);
  EXPECT_EQ(v.Dato[3].text(), QStringLiteral("1"));
  EXPECT_EQ(v.ses.aciertos, 2);
  EXPECT_TRUE(v.flags.resultadosSinGrabar);
  EXPECT_TRUE(v.FrmGraba.visible());
  EXPECT_TRUE(v.nombreResultado.startsWith(QStringLiteral("P8(")));
}

TEST(FiguraDoble, SavingWithoutAPatientIsRefusedWithMessage1) {
  Programa p;
  VentanaPrueba& v = p.v;
  v.IDPaciente.setText(QString());
  v.ses.aciertos = 3;
  v.MuestraResultados();
  v.CmdGraba_Click();
  ASSERT_EQ(p.a.cajas.count(), 1);
  EXPECT_TRUE(p.a.cajas.last().text.contains(QStringLiteral("Debe dar un I.D. del paciente")));
  EXPECT_FALSE(v.FrmGraba.visible());
  EXPECT_TRUE(v.flags.resultadosSinGrabar);
  EXPECT_TRUE(QDir(p.a.inst.raiz() + QStringLiteral("Resultados/OvrinFD")).entryList(QDir::Files).isEmpty());
}

TEST(FiguraDoble, TheProgressRowsComeFromCurrentAndOlderFiles) {
  Programa p;
  VentanaPrueba& v = p.v;
  v.IDPaciente.setText(QStringLiteral("P7"));
  QByteArray sinTiempos(kGuardado);
  sinTiempos.replace("15,5,0.75,12", "6,0,0,0");  // different pairs left unanswered only
  QByteArray viejo(kGuardado);
  viejo.replace("\"01111011100\",\"2\",\"300\",\"3\"", "\"0111101110\",\"2\",\"300\",\"10\"");
  viejo.replace("0,0,0\r\n15,5,0.75,12", "0,0\r\n9,3,1.25,10");
  viejo.replace("128,255,255\r\n20,20,20", "20,20,20");
  viejo.replace("\r\n1,2,3\r\n", "\r\n");
  p.guarda("P7(2024-03-01)09h05mD1", kGuardado);
  p.guarda("P7(2024-03-02)10h00mD1", sinTiempos);
  p.guarda("P7(2024-02-01)08h30mD1", viejo);
  v.CmdProgreso_Click();
  ASSERT_TRUE(v.FrmProgreso.visible());
  ASSERT_EQ(v.ListProg.listCount(), 2);
  EXPECT_EQ(v.ListProg.list(0), QString::fromUtf8("\u2022  2024-02-01 - 08h30m    75.0    1.25"));
  EXPECT_EQ(v.ListProg.list(1), QString::fromUtf8("\u2022  2024-03-01 - 09h05m    75.0    0.75"));
}

TEST(FiguraDoble, APauseShowsTheSamePairAgainAfterTheFullDelay) {
  Programa p;
  VentanaPrueba& v = p.v;
  v.CmdInicio_Click();
  v.Aviso[kAvisoPares].click();
  p.aparece();
  const ParFiguras antes = p.ensayo().par;
  v.PausaSesion(PausaPantalla);
  EXPECT_FALSE(v.ses.ventanaRespuesta);
  v.ReanudaSesion(PausaPantalla);
  EXPECT_EQ(v.ses.presentacion, 1);
  ASSERT_TRUE(v.Reloj1.enabled());
  p.a.reloj.advance(v.ses.retardoMs - 1);
  EXPECT_FALSE(v.ses.ventanaRespuesta);
  p.a.reloj.advance(1);
  ASSERT_TRUE(v.ses.ventanaRespuesta);
  EXPECT_EQ(p.ensayo().par.primera, antes.primera);
  EXPECT_EQ(p.ensayo().par.segunda, antes.segunda);
  EXPECT_EQ(p.ensayo().par.x2, antes.x2);
  EXPECT_EQ(v.ses.aciertos + v.ses.fallos, 0);
}

TEST(FiguraDoble, TextsFromTheLanguageFilesAndTheBuiltInEnglish) {
  // Numbered texts: each destination shows its line.
  {
    Arranque a{DefinicionFiguraDoble()};
    a.inst.escribeTextos(0);
    VentanaPrueba& v = a.inicia();
    EXPECT_EQ(a.cajas.count(), 0);
    ParteFiguraDoble& p = FiguraDobleDe(v);
    EXPECT_EQ(v.CmdPrograma.text(), QStringLiteral("G160"));
    EXPECT_EQ(p.LblCriterio.text(), QStringLiteral("R199"));
    EXPECT_EQ(p.Marca.text(), QStringLiteral("R205"));
    EXPECT_EQ(p.TextosAviso(), (QStringList{QStringLiteral("R199"), QStringLiteral("R202"),
                                            QStringLiteral("- R211: R205"), QStringLiteral("- R212: R206"),
                                            QStringLiteral("R99")}));
    EXPECT_EQ(v.mensaje(1), QStringLiteral("I37"));
  }
  // No files for language 1: the built-in English.
  Arranque a{DefinicionFiguraDoble()};
  ConfigComunes c;
  c.idioma = 1;
  a.inst.escribeComunes(c);
  VentanaPrueba& v = a.inicia();
  EXPECT_EQ(v.CmdPrograma.text(), QStringLiteral("Double figures"));
  EXPECT_EQ(v.LabelD[6].text(), QStringLiteral("Maximum figure size(%)"));
  EXPECT_EQ(v.LabelD[0].text(), QStringLiteral("Working distance (cm)"));
  EXPECT_EQ(v.mensaje(15), QStringLiteral("Highest value"));
  EXPECT_EQ(v.mensaje(1), QStringLiteral("A patient I.D. is required"));
  EXPECT_EQ(FiguraDobleDe(v).LblCriterio.text(), QStringLiteral("Check same color figures"));
  EXPECT_EQ(FiguraDobleDe(v).TextosAviso().at(2), QStringLiteral("- Left side: same color"));
}

// F2 during a session mutes the music and the rest video; the next F2 gives back the
// session's sound: the music in the music mode, the video's own sound in the video mode.
// (Commands reach only open channels: no music plays in the video mode.)
TEST(FiguraDoble, F2MutesTheSessionAndGivesItsOwnSoundBack) {
  struct Caso {
    int modoSonido;
    QStringList calla, devuelve;  // music1 and video1 calls of each press, in order
  };
  const QStringList apaga{QStringLiteral("audio video1 off")};
  const Caso casos[] = {
      {2, QStringList{QStringLiteral("pause music1")} + apaga, {QStringLiteral("resume music1")}},
      {3, apaga, {QStringLiteral("volume video1 100")}},
  };
  for (const Caso& c : casos) {
    Arranque a{DefinicionFiguraDoble()};
    a.inst.escribe(QStringLiteral("Video/rio.mp4"), "x");
    a.inst.escribe(QStringLiteral("Music/uno.mp3"), "x");
    VentanaPrueba& v = a.inicia();
    v.op.modoSonido = c.modoSonido;
    v.CmdInicio_Click();
    v.Aviso[kAvisoPares].click();
    ASSERT_TRUE(v.ses.activa);
    for (const QStringList& esperado : {c.calla, c.devuelve}) {
      a.medios.clear();
      int tecla = platform::key::F2;
      v.Entra_KeyDown(tecla, 0);
      QStringList vistos = a.medios.texts(QStringLiteral("music1"), false);
      vistos += a.medios.texts(QStringLiteral("video1"), false);
      EXPECT_EQ(vistos, esperado) << c.modoSonido;
    }
  }
}

// The search button hides only the binaural list, the save and preferences boxes and the help
// slides; the other panels and the slider stay as they were.
TEST(FiguraDoble, TheSearchButtonLeavesTheOtherPanelsOpen) {
  Programa p;
  VentanaPrueba& v = p.v;
  struct Caso {
    const char* nombre;
    std::function<void()> abre;
    const platform::Control* panel;
    bool queda;
  };
  const Caso casos[] = {
      {"print box", [&] { v.CmdImprime_Click(); }, &v.FrmImprime, true},
      {"music list", [&] { v.Tmusic_Click(); }, &v.ListaMusic, true},
      {"slider", [&] { v.LabelD_Click(3); }, &v.Deslizador, true},
      {"binaural list", [&] { v.CmdBinaural_Click(); }, &v.Binaurales, false},
      {"save box", [&] { v.FrmGraba.show(); }, &v.FrmGraba, false},
      {"preferences box", [&] { v.CmdPrefe_Click(); }, &v.FrmPrefe, false},
  };
  for (const Caso& c : casos) {
    c.abre();
    ASSERT_TRUE(c.panel->visible()) << c.nombre;
    v.CmdLee_Click();
    EXPECT_TRUE(v.FrmBusca.visible()) << c.nombre;
    EXPECT_EQ(c.panel->visible(), c.queda) << c.nombre;
    // Pressed again it closes the search panel alone.
    v.CmdLee_Click();
    EXPECT_FALSE(v.FrmBusca.visible()) << c.nombre;
    EXPECT_EQ(c.panel->visible(), c.queda) << c.nombre;
    v.CierraPaneles();
    v.flags.binauralSonando = false;
  }
}

// The binaural button opens the list and counts a sound as chosen; pressed again it stops
// the sound and closes the list, also when none was picked.
TEST(FiguraDoble, TheBinauralButtonOpensTheListThenStopsTheSound) {
  Arranque a{DefinicionFiguraDoble()};
  a.inst.escribe(QStringLiteral("Binaural/theta.wav"), "x");
  VentanaPrueba& v = a.inicia();
  ASSERT_EQ(v.binaurales.size(), 1u);
  struct Paso {
    const char* nombre;
    std::function<void()> haz;
    bool lista, elegido, suena, parado;
    int modoSonido;
  };
  const Paso pasos[] = {
      {"open", [&] { v.CmdBinaural_Click(); }, true, true, false, false, 2},
      {"close without a pick", [&] { v.CmdBinaural_Click(); }, false, false, false, true, 2},
      {"open again", [&] { v.CmdBinaural_Click(); }, true, true, false, false, 2},
      {"pick the sound", [&] {
         v.Binaurales.setListIndex(0);
         v.Binaurales_Elegido();
       }, false, true, true, false, 1},
      {"stop it", [&] { v.CmdBinaural_Click(); }, false, false, false, true, 1},
  };
  for (const Paso& s : pasos) {
    a.sonidos.clear();
    s.haz();
    EXPECT_EQ(v.Binaurales.visible(), s.lista) << s.nombre;
    EXPECT_EQ(v.flags.binauralSonando, s.elegido) << s.nombre;
    EXPECT_EQ(a.medios.isPlaying(QStringLiteral("music1")), s.suena) << s.nombre;
    EXPECT_EQ(a.sonidos.texts().contains(QStringLiteral("stop")), s.parado) << s.nombre;
    EXPECT_EQ(v.op.modoSonido, s.modoSonido) << s.nombre;
  }
}

// The colour panel's title switches the set: its caption opens the new set's swatch panel
// and hides the slider, the rest of the band leaves both as they were. Either way a swatch
// chosen before is forgotten and the preview shows the new set's background at once, with the
// same figure.
TEST(FiguraDoble, TheColourTitleSwitchesTheSetAndThePreviewFollows) {
  struct Caso {
    const char* nombre;
    bool rotulo;
  };
  const Caso casos[] = {{"the title's caption", true}, {"the rest of the title band", false}};
  for (const Caso& c : casos) {
    Programa p;
    VentanaPrueba& v = p.v;
    v.conjuntos[1][0] = ColorRGB{10, 20, 30};
    v.LabelD_Click(3);
    v.FrmNormal.show();
    v.ColNor_Click(5);
    ASSERT_TRUE(v.ShN.visible());
    const int forma = p.parte().formaMuestra;
    if (c.rotulo)
      v.LblColor_Click();
    else
      v.FrmColor_MouseDown(1, 0, 2400, 100);
    EXPECT_EQ(v.op.conjuntoColor, 1) << c.nombre;
    EXPECT_EQ(v.LblColor.text(), QStringLiteral("Fototerapia")) << c.nombre;
    EXPECT_FALSE(v.ShN.visible()) << c.nombre;
    EXPECT_FALSE(v.CmdVerNor.enabled()) << c.nombre;
    EXPECT_EQ(v.FrmSyntonic.visible(), c.rotulo) << c.nombre;
    EXPECT_EQ(v.FrmNormal.visible(), !c.rotulo) << c.nombre;
    EXPECT_EQ(v.Deslizador.visible(), !c.rotulo) << c.nombre;
    EXPECT_EQ(v.Campo.backColor(), platform::rgb(10, 20, 30)) << c.nombre;
    EXPECT_EQ(p.parte().formaMuestra, forma) << c.nombre;
    // The same press again gives the normal set back.
    if (c.rotulo)
      v.LblColor_Click();
    else
      v.FrmColor_MouseDown(1, 0, 2400, 100);
    EXPECT_EQ(v.op.conjuntoColor, 0) << c.nombre;
  }
}

// Choosing the row of the first or of the last size shows that size in the preview, with the
// same figure; the other rows leave the preview as it is.
TEST(FiguraDoble, ChoosingASizeRowShowsThatSizeInThePreview) {
  Programa p;
  VentanaPrueba& v = p.v;
  ASSERT_EQ(v.op.variacion, 1);
  const double banda = v.FrmDatos.height() / 12;
  struct Caso {
    const char* nombre;
    std::function<void()> elige;
    bool final_;
    const char* valores;
  };
  const Caso casos[] = {
      {"row 7's caption", [&] { v.LabelD_Click(7); }, true, "Valor final"},
      {"row 3's caption", [&] { v.LabelD_Click(3); }, true, "Valor final"},
      {"row 6's box", [&] { v.Dato_Click(6); }, false, "Valor inicial"},
      {"row 7's band", [&] { v.FrmDatos_MouseDown(1, 0, 60, 8.5 * banda); }, true, "Valor final"},
      {"row 6's caption", [&] { v.LabelD_Click(6); }, false, "Valor inicial"},
  };
  for (const Caso& c : casos) {
    const int forma = p.parte().formaMuestra;
    c.elige();
    EXPECT_EQ(v.op.muestraFinal, c.final_) << c.nombre;
    EXPECT_EQ(v.Valores.text(), QString::fromUtf8(c.valores)) << c.nombre;
    EXPECT_EQ(v.TexCmd[1].text(), QString::fromUtf8(c.final_ ? "Valor inicial" : "Valor final")) << c.nombre;
    EXPECT_EQ(p.parte().formaMuestra, forma) << c.nombre;
    EXPECT_TRUE(v.Deslizador.visible()) << c.nombre;
  }
}

// A typed value is held within its row on Enter or on leaving the box, and the fixation size
// follows row 8 at once; the preview is not drawn again until its next drawing.
TEST(FiguraDoble, ATypedValueLeavesThePreviewAsItIs) {
  Programa p;
  VentanaPrueba& v = p.v;
  const QImage antes = v.Campo.canvas().image();
  struct Caso {
    int fila;
    const char* tecleado;
    bool conEnter;
    const char* queda;
  };
  // Row 7 stays bounded by row 6 as the last drawing saw it (30), not by the 60 typed since.
  const Caso casos[] = {{6, "60", true, "60"}, {8, "50", false, "50"}, {7, "55", true, "30"}, {6, "95", false, "90"}};
  for (const Caso& c : casos) {
    v.Dato[c.fila].setText(QString::fromLatin1(c.tecleado));
    if (c.conEnter) {
      int tecla = 13;
      v.Dato_KeyPress(c.fila, tecla);
    } else {
      v.Dato_LostFocus(c.fila);
    }
    EXPECT_EQ(v.Dato[c.fila].text(), QString::fromLatin1(c.queda)) << c.fila;
    EXPECT_EQ(v.Campo.canvas().image(), antes) << c.fila;
  }
  EXPECT_EQ(v.op.tamanoFijacion, 750);
  // The next drawing shows them.
  v.DibujaMuestra(false);
  EXPECT_NE(v.Campo.canvas().image(), antes);
}

// The preview and the board start without a pointer; Shift and a click on the preview shows
// the system's pointer over it, again hides it; the right button switches the size shown.
TEST(FiguraDoble, ShiftAndAClickOnThePreviewShowOrHideThePointer) {
  Programa p;
  VentanaPrueba& v = p.v;
  EXPECT_EQ(v.Campo.mousePointer(), platform::MousePointer::Blank);
  EXPECT_EQ(v.Tablero.mousePointer(), platform::MousePointer::Blank);
  struct Caso {
    int boton, shift;
    platform::MousePointer puntero;
    bool final_;
  };
  const Caso casos[] = {
      {Left, 1, platform::MousePointer::Blank, false},   {Left, 1, platform::MousePointer::Default, false},
      {Left, 0, platform::MousePointer::Default, false}, {Right, 0, platform::MousePointer::Default, true},
      {Right, 1, platform::MousePointer::Blank, false},  {Left, 3, platform::MousePointer::Blank, false},
  };
  for (const Caso& c : casos) {
    v.Campo.mouseDown(c.boton, c.shift, 600, 600);
    EXPECT_EQ(v.Campo.mousePointer(), c.puntero) << c.boton << " " << c.shift;
    EXPECT_EQ(v.op.muestraFinal, c.final_) << c.boton << " " << c.shift;
  }
}

TEST(FiguraDoble, TheLanguageFilesNeedOnlyTheLinesItsTextsTake) {
  // General to line 307, Grupos to 218, Idioma to 661: one text fewer in any of them ends the
  // program with "Error en idioma".
  struct Caso {
    int general, grupos, idioma;
    bool termina;
  };
  const Caso casos[] = {
      {307, 218, 661, false}, {306, 218, 661, true}, {307, 217, 661, true}, {307, 218, 660, true},
  };
  for (const Caso& c : casos) {
    Arranque a{DefinicionFiguraDoble()};
    a.inst.escribeTextos(0, c.general, c.grupos, c.idioma);
    VentanaPrueba& v = a.inicia();
    const QString caso = QStringLiteral("%1/%2/%3").arg(c.general).arg(c.grupos).arg(c.idioma);
    EXPECT_EQ(a.terminado(), c.termina) << caso.toStdString();
    EXPECT_EQ(a.textosCajas().contains(QStringLiteral("Error en idioma")), c.termina) << caso.toStdString();
    if (c.termina) continue;
    // The options panel's rows from the lines the figure tests name: variable size, then
    // the sound mode (music) after its prefix.
    EXPECT_EQ(v.LabelO[0].text(), QStringLiteral("R216"));
    EXPECT_EQ(v.LabelO[1].text(), QStringLiteral("I35:  R194 "));
    v.LabelO_Click(1);  // video
    v.LabelO_Click(1);  // silence
    EXPECT_EQ(v.LabelO[1].text(), QStringLiteral("I35:  R197 "));
    v.LabelO_Click(1);  // binaural: the hover caption's line
    EXPECT_EQ(v.LabelO[1].text(), QStringLiteral("I35:  I72 "));
    v.LabelO_Click(0);
    EXPECT_EQ(v.LabelO[0].text(), QStringLiteral("R215"));
  }
}

struct Pantalla {
  Arranque a{DefinicionFiguraDoble(), QSize(1920, 1080)};
  VentanaPrueba& v;
  Pantalla() : v(a.inicia()) {}
};

struct Sitio {
  const char* nombre;
  const platform::Control* control;
  double izquierda, arriba;
};

TEST(FiguraDoble, ThePanelsStandWhereTheyWereDesignedOnA1920x1080Screen) {
  Pantalla p;
  VentanaPrueba& v = p.v;
  // u = 729 twips: frames of 1458, buttons of 1166, 146 inside their frames.
  ASSERT_EQ(v.U, 729);
  for (int tema = 0; tema < 2; ++tema) {
    const Sitio sitios[] = {
        {"toolbar", &v.Botones, 6381, 1166.4},
        {"parameter panel", &v.FrmDatos, 2187, 3061.8},
        {"options panel", &v.FrmOpciones, 9327, 3061.8},
        {"colour panel", &v.FrmColor, 9327, 6216.8},
        {"results panel", &v.FrmResultados, 13467, 3061.8},
        // Right under the toolbar: nearest(1.6u + 2u).
        {"first option frame (touch)", &v.MarcoOpcion[12], 364.5, 2624},
        {"last option button (symmetry)", &v.CmdSimetria, 364.5 + 146, 2624 + 6 * 1458 + 146},
        // Centred under its button: 6381 + 11810 - (2535 - 1458) \ 2.
        {"binaural list", &v.Binaurales, 17653, 2624.4},
        // Right of the colour panel, under the options panel; cut at 120 short of the right
        // edge, so 16448 wide and 16448 x 1080 / 1920 high.
        {"preview", &v.Campo, 12232, 6216.8},
    };
    for (const Sitio& s : sitios) {
      EXPECT_NEAR(s.control->left(), s.izquierda, 0.01) << s.nombre << " theme " << tema;
      EXPECT_NEAR(s.control->top(), s.arriba, 0.01) << s.nombre << " theme " << tema;
    }
    EXPECT_DOUBLE_EQ(v.Binaurales.width(), 2535);
    EXPECT_DOUBLE_EQ(v.FrmColor.width(), 2785);
    EXPECT_DOUBLE_EQ(v.FrmColor.height(), 4835);
    EXPECT_DOUBLE_EQ(v.FrmDatos.height(), 7235);
    EXPECT_DOUBLE_EQ(v.Campo.width(), 16448);
    EXPECT_DOUBLE_EQ(v.Campo.height(), 9252);
    // The options title centred in its panel by its own width.
    EXPECT_DOUBLE_EQ(v.LblOpciones.left(), RedondeaEntero(4020 - v.LblOpciones.width()) / 2);
    EXPECT_LT(v.LblOpciones.width(), 4000);
    v.LblID_Click();
  }
}

TEST(FiguraDoble, EachOptionButtonShowsItsOwnHoverCaptionUnderItsFrame) {
  Pantalla p;
  VentanaPrueba& v = p.v;
  struct Caso {
    platform::PictureButton* boton;
    int caption;
    const char* texto;
  } casos[] = {
      {&v.CmdTactil, 12, " Táctil "},    {&v.CmdSonido, 13, " Con sonido "}, {&v.CmdLeyendas, 14, " Leyendas "},
      {&v.CmdFijacion, 15, " Fijación "}, {&v.CmdTipoFija, 16, " Círculo "},  {&v.CmdFlash, 17, " Flash "},
      {&v.CmdSimetria, 18, " Sin simetría "},
  };
  for (int fila = 0; fila < 7; ++fila) {
    const Caso& c = casos[fila];
    c.boton->mouseMove(0, 0, 10, 10);
    for (platform::Label* l : v.TexCmd.elements())
      EXPECT_EQ(l->visible(), l->index() == c.caption) << c.caption << " / " << l->index();
    const platform::Label& t = v.TexCmd[c.caption];
    EXPECT_EQ(t.text(), QString::fromUtf8(c.texto)) << c.caption;
    // Centred under its frame; the sound caption 15 twips lower.
    EXPECT_NEAR(t.left() + t.width() / 2, 364.5 + 729, 0.51) << c.caption;
    EXPECT_NEAR(t.top(), 2624 + (fila + 1) * 1458 + (c.caption == 13 ? 15 : 0), 0.01) << c.caption;
  }
  // The symmetry caption follows the option.
  v.CmdSimetria_Click();
  v.CmdSimetria.mouseMove(0, 0, 10, 10);
  EXPECT_EQ(v.TexCmd[18].text(), QString::fromUtf8(" Simetría "));
  EXPECT_FALSE(v.TexCmd.exists(19) && v.TexCmd[19].visible());

  // The progress screen's captions hide over its own background, not over the chart.
  v.FrmProgreso.show();
  v.CmdClose.mouseMove(0, 0, 10, 10);
  ASSERT_TRUE(v.TexCmdProg[20].visible());
  v.Progreso.mouseMove(0, 0, 10, 10);
  EXPECT_TRUE(v.TexCmdProg[20].visible());
  v.FrmProgreso.mouseMove(0, 0, 10, 10);
  EXPECT_FALSE(v.TexCmdProg[20].visible());
  EXPECT_FALSE(v.TexCmdProg[21].visible());
}

TEST(FiguraDoble, TheLayoutPlacesItsOwnRowsColumnAndBox) {
  Programa p;
  VentanaPrueba& v = p.v;
  ParteFiguraDoble& parte = p.parte();
  // The option column starts right under the toolbar, touch first and symmetry last.
  EXPECT_NEAR(v.MarcoOpcion[12].top(), v.Botones.top() + v.Botones.height(), 1);
  EXPECT_TRUE(v.CmdSimetria.visible());
  EXPECT_FALSE(v.CmdPuntero.visible());
  EXPECT_FALSE(v.CmdLado.visible());
  // Same area and criterion fill the parameter panel's last two bands, above the slider.
  const double banda = v.FrmDatos.height() / 12;
  EXPECT_NEAR(parte.FranjaArea.top(), 10 * banda, 1);
  EXPECT_NEAR(parte.FranjaCriterio.top() + parte.FranjaCriterio.height(), v.FrmDatos.height(), 1);
  EXPECT_GT(v.LinDes.top(), v.FrmDatos.top() + v.FrmDatos.height());
  // The dark theme's parameter panel, and the instruction box centred.
  EXPECT_EQ(v.FrmDatos.backColor(), platform::rgb(78, 62, 57));
  const platform::PictureBox& aviso = v.Aviso[kAvisoPares];
  EXPECT_NEAR(aviso.left() + aviso.width() / 2, v.width() / 2, 1);
}

}  // namespace
}  // namespace veq
