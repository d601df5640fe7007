// The parameter panel of a program with fewer rows than the single-Gabor test: one strip per
// row under the title, no shared final strip, and the preview's value left alone.
#include "shell/testing/arnes_prueba.h"

#include <gtest/gtest.h>

namespace veq {
namespace {

DefinicionPrueba TresFilas() {
  DefinicionPrueba d;
  d.programa = QStringLiteral("VEQ_Prueba");
  d.carpetaResultados = QStringLiteral("Prueba");
  d.archivoPreferencias = QStringLiteral("PrefePrueba");
  d.filas = {{RolFila::Distancia, 300, 0, 5000, 10, 0},
             {RolFila::Ninguno, 0.5f, 0.1f, 2, 0.1f, 1},
             {RolFila::Fijacion, 16, 15, 100, 1, 0}};
  return d;
}

TEST(PanelDatosGeneral, EachStripUnderTheTitleIsOneRow) {
  const DefinicionPrueba d = TresFilas();
  prueba::Arranque a(d);
  VentanaPrueba& v = a.inicia();
  v.FrmDatos.setHeight(4 * 400);  // a title strip and three rows
  struct Caso {
    int franja;
    int fila;  // -1: the slider hidden
  } casos[] = {{1, 0}, {2, 1}, {3, 2}, {0, -1}};
  for (const Caso& c : casos) {
    ASSERT_TRUE(v.FrmDatos.mouseDown(1, 0, 40, c.franja * 400 + 200));
    if (c.fila < 0) {
      EXPECT_FALSE(v.Deslizador.visible());
      continue;
    }
    EXPECT_EQ(v.desl.fila, c.fila) << c.franja;
    EXPECT_TRUE(v.Deslizador.visible());
    EXPECT_FALSE(v.op.muestraFinal);
  }
  // The last row is the fixation size, held in twips.
  ASSERT_TRUE(v.Dato[2].click());
  v.Dato[2].setText(QStringLiteral("20"));
  ASSERT_TRUE(v.Dato[2].keyPress(13));
  EXPECT_EQ(v.op.tamanoFijacion, 300);
  // Its first row is the working distance, and 0 is refused there too.
  ASSERT_TRUE(v.Dato[0].click());
  v.Dato[0].setText(QStringLiteral("0"));
  ASSERT_TRUE(v.Dato[0].keyPress(13));
  EXPECT_EQ(v.Dato[0].text(), QStringLiteral("300"));
}

TEST(PanelDatosGeneral, RefusalsSpeakTheLanguageOfTheSettings) {
  const DefinicionPrueba d = TresFilas();
  prueba::Arranque a(d);
  ConfigComunes c;
  c.idioma = 1;
  a.inst.escribeComunes(c);
  VentanaPrueba& v = a.inicia();
  ASSERT_TRUE(v.Dato[1].click());
  ASSERT_TRUE(v.LblMax.click());
  v.MaxValor.setText(QStringLiteral("0.1"));
  ASSERT_TRUE(v.MaxValor.keyPress(13));
  EXPECT_EQ(v.maximos[1], 2);
  EXPECT_EQ(v.Linea[0].text(), QStringLiteral("Highest value refused:"));
  EXPECT_EQ(v.Linea[2].text(), QStringLiteral("it must be above the lowest"));
}

TEST(PanelDatosGeneral, BoundPairsBeyondTheRowsAreKeptAndStoredWithTheRest) {
  DefinicionPrueba d = TresFilas();
  d.limitesSinFila = {{0.1f, 100}, {1, 20}};
  // A preference file with all five pairs, and one that ends before its bounds.
  struct Caso {
    bool conLimites;
    std::vector<float> minimos, maximos;
  } casos[] = {
      {true, {5, 0.2f, 16, 0.5f, 2}, {4000, 1.5f, 90, 50, 10}},
      {false, {0, 0.1f, 15, 0.1f, 1}, {5000, 2, 100, 100, 20}},
  };
  for (const Caso& c : casos) {
    d.leePreferencias = [&c](VentanaPrueba& v, const QString&, PreferenciasPrueba& p) {
      p = v.PreferenciasDeFabrica();
      p.conLimites = c.conLimites;
      if (c.conLimites) {
        p.minimos = c.minimos;
        p.maximos = c.maximos;
      }
      return true;
    };
    PreferenciasPrueba escritas;
    d.grabaPreferencias = [&escritas](VentanaPrueba& v, const QString&, QString*) {
      escritas = v.PreferenciasActuales();
      return true;
    };
    prueba::Arranque a(d);
    a.inst.escribe(QStringLiteral("Pref/PrefePrueba"), "x");
    VentanaPrueba& v = a.inicia();
    EXPECT_EQ(v.minimos, c.minimos) << c.conLimites;
    EXPECT_EQ(v.maximos, c.maximos) << c.conLimites;
    // A row's bound box changes its own pair alone.
    ASSERT_TRUE(v.Dato[1].click());
    ASSERT_TRUE(v.LblMax.click());
    v.MaxValor.setText(QStringLiteral("1.25"));
    ASSERT_TRUE(v.MaxValor.keyPress(13));
    std::vector<float> maximos = c.maximos;
    maximos[1] = 1.25f;
    EXPECT_EQ(v.maximos, maximos);
    ASSERT_TRUE(v.GrabaPreferencias());
    EXPECT_EQ(escritas.minimos, c.minimos);
    EXPECT_EQ(escritas.maximos, maximos);
  }
}

}  // namespace
}  // namespace veq
