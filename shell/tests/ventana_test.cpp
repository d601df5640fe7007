// The window's own mechanics, with a small definition of its own: where language texts land,
// how the boxes centre their lines, and which controls a program without some buttons hides.
#include "shell/ventana_prueba.h"

#include <gtest/gtest.h>

namespace veq {
namespace {

DefinicionPrueba Minima() {
  DefinicionPrueba d;
  d.programa = QStringLiteral("VEQ_Prueba");
  d.carpetaResultados = QStringLiteral("Prueba");
  d.archivoPreferencias = QStringLiteral("PrefePrueba");
  d.filas = {{RolFila::Distancia, 1, 0, 10, 1, 0},
             {RolFila::Fijacion, 16, 15, 100, 1, 0}};
  d.botonesOpcion = {QStringLiteral("CmdTactil"), QStringLiteral("CmdLado")};
  return d;
}

TEST(Ventana, TextsGoToNamedControlsOrToKeptTexts) {
  const DefinicionPrueba d = Minima();
  VentanaPrueba v(d, QStringLiteral("/nada/Prog/Exe"));
  EXPECT_TRUE(v.PonTexto(QStringLiteral("LabelD"), 1, QStringLiteral("Fijación")));
  EXPECT_EQ(v.LabelD[1].text(), QStringLiteral("Fijación"));
  EXPECT_TRUE(v.PonTexto(QStringLiteral("CmdOKPrefe"), -1, QStringLiteral("SI")));
  EXPECT_EQ(v.CmdOKPrefe.text(), QStringLiteral("SI"));
  // Two arrays share a name in different panels: each element is found by its number.
  EXPECT_TRUE(v.PonTexto(QStringLiteral("Linea"), 4, QStringLiteral("cuarta")));
  EXPECT_EQ(v.LineaFinal[4].text(), QStringLiteral("cuarta"));
  EXPECT_TRUE(v.PonTexto(QStringLiteral("Linea"), 1, QStringLiteral("media")));
  EXPECT_EQ(v.Linea[1].text(), QStringLiteral("media"));
  EXPECT_TRUE(v.PonTexto(QStringLiteral("Label2"), 7, QStringLiteral("siete")));
  EXPECT_EQ((*v.Label2[0])[7].text(), QStringLiteral("siete"));
  // Kept texts grow to the number asked for.
  EXPECT_TRUE(v.PonTexto(QStringLiteral("mensaje"), 20, QStringLiteral("veinte")));
  EXPECT_EQ(v.mensaje(20), QStringLiteral("veinte"));
  EXPECT_EQ(v.mensaje(19), QString());
  EXPECT_EQ(v.mensaje(99), QString());
  // A destination that is neither a control nor a kept text is refused.
  EXPECT_FALSE(v.PonTexto(QStringLiteral("LabelD"), 7, QStringLiteral("x")));
  EXPECT_FALSE(v.PonTexto(QStringLiteral("NoExiste"), -1, QStringLiteral("x")));
  EXPECT_FALSE(v.PonTexto(QString(), -1, QStringLiteral("x")));
}

TEST(Ventana, BoxLinesAreCentredOnThirtySixCharacters) {
  struct Caso {
    int largo;
    int blancos;
  } casos[] = {{0, 18}, {1, 18}, {4, 16}, {35, 1}, {36, 0}, {40, 0}};
  for (const Caso& c : casos) {
    const QString t(c.largo, QLatin1Char('x'));
    EXPECT_EQ(VentanaPrueba::CentraLinea(t), QString(c.blancos, QLatin1Char(' ')) + t) << c.largo;
  }
}

TEST(Ventana, OptionButtonsAProgramDoesNotUseStayHidden) {
  const DefinicionPrueba d = Minima();
  VentanaPrueba v(d, QStringLiteral("/nada/Prog/Exe"));
  EXPECT_TRUE(v.CmdTactil.visible());
  EXPECT_TRUE(v.MarcoOpcion[13].visible());
  EXPECT_TRUE(v.CmdLado.visible());
  EXPECT_FALSE(v.CmdPuntero.visible());
  EXPECT_FALSE(v.MarcoOpcion[12].visible());
  EXPECT_FALSE(v.CmdExcel.visible());
  EXPECT_FALSE(v.Marco[9].visible());
  EXPECT_EQ(v.Dato.count(), 2);
  EXPECT_EQ(v.Dato[1].text(), QStringLiteral("16"));
}

}  // namespace
}  // namespace veq
