// The two namings of the syntonic swatches, on a window of a small program of its own.
#include "shell/ventana_prueba.h"

#include <gtest/gtest.h>

namespace veq {
namespace {

// Both tests build the window straight from this and read LbSyn at once, with no start-up between,
// so the swatch labels must exist from construction on.
DefinicionPrueba Minima() {
  DefinicionPrueba d;
  d.programa = QStringLiteral("VEQ_Prueba");
  d.carpetaResultados = QStringLiteral("Prueba");
  d.archivoPreferencias = QStringLiteral("PrefePrueba");
  d.filas = {{RolFila::Distancia, 1, 0, 10, 1, 0}};
  return d;
}

TEST(Colores, EachNamingSetsCaptionFaceAndTop) {
  struct Caso {
    int etiqueta;
    const char* letras;
    int arribaLetras;
    const char* griego;
    const char* caraGriego;
    // A label that turns to Symbol stands 45 above its letter top (360 to 315, 1080 to 1035, 1800
    // to 1755); one that stays in Arial does not move.
    int arribaGriego;
  } casos[] = {
      {11, "a0", 360, "aw", "Symbol", 315},  // row 1
      {2, "c", 360, "q", "Symbol", 315},
      {7, "S", 360, "S", "Arial", 360},      // stays in Arial, and at its letter top
      {14, "xc", 1080, "mq", "Symbol", 1035},  // row 2
      {6, "D", 1080, "D", "Arial", 1080},
      {5, "1", 1800, "u", "Symbol", 1755},   // row 3
      {9, "2", 1800, "l", "Symbol", 1755},
      {21, "0", 1800, "w", "Symbol", 1755},
      {8, "N", 1800, "N", "Arial", 1800},
  };
  const DefinicionPrueba d = Minima();
  VentanaPrueba v(d, QStringLiteral("/nada/Prog/Exe"));
  // The third pass repeats the letters after the Greek naming: it fails if RotulaSyntonicLetras
  // leaves the Symbol face or the raised top behind, which the first pass, on an untouched window,
  // cannot show.
  for (bool griego : {false, true, false}) {
    if (griego)
      v.RotulaSyntonicGriego();
    else
      v.RotulaSyntonicLetras();
    for (const Caso& k : casos) {
      const platform::Label& l = v.LbSyn[k.etiqueta];
      SCOPED_TRACE(testing::Message() << "label " << k.etiqueta << (griego ? " Greek" : " letters"));
      EXPECT_EQ(l.text(), QString::fromLatin1(griego ? k.griego : k.letras));
      EXPECT_EQ(l.font().name, griego ? QString::fromLatin1(k.caraGriego) : QStringLiteral("Arial"));
      EXPECT_EQ(l.top(), griego ? k.arribaGriego : k.arribaLetras);
    }
    // Label 22 keeps its face and place; 23 and on are never shown.
    EXPECT_EQ(v.LbSyn[22].text(), QStringLiteral("N"));
    EXPECT_EQ(v.LbSyn[22].font().name, QStringLiteral("Arial"));
    EXPECT_EQ(v.LbSyn[22].top(), 1800);
    for (int i = 23; i <= 31; ++i) EXPECT_FALSE(v.LbSyn[i].visible()) << i;
  }
}

TEST(Colores, TheLetterNamingTurnsViewOffAndTheGreekOneDoesNot) {
  const DefinicionPrueba d = Minima();
  VentanaPrueba v(d, QStringLiteral("/nada/Prog/Exe"));
  // Enabled by hand, so the naming calls are the cause of what follows. The Greek call comes first
  // because the letter one leaves the button disabled and would hide its answer.
  v.CmdVerSyn.setEnabled(true);
  v.RotulaSyntonicGriego();
  EXPECT_TRUE(v.CmdVerSyn.enabled());
  v.RotulaSyntonicLetras();
  EXPECT_FALSE(v.CmdVerSyn.enabled());
}

}  // namespace
}  // namespace veq
