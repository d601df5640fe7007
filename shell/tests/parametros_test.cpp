// The parameter model: rows found by what they hold, values held as numbers that the boxes
// show, and what is typed read once into the model whatever its decimal separator.
#include "shell/parametros.h"
#include "shell/testing/arnes_prueba.h"

#include <gtest/gtest.h>

namespace veq {
namespace {

DefinicionPrueba DosFilas() {
  DefinicionPrueba d;
  d.programa = QStringLiteral("VEQ_Prueba");
  d.carpetaResultados = QStringLiteral("Prueba");
  d.archivoPreferencias = QStringLiteral("PrefePrueba");
  d.filas = {{RolFila::Contraste, 80, 0.1f, 100, 1, 1},
             {RolFila::Contraste, 20, 0.1f, 100, 1, 1, true}};
  return d;
}

TEST(ModeloParametros, RowsAreFoundByRoleAndFinalAndMissingOnesReadZero) {
  ModeloParametros m;
  m.Define(DosFilas().filas);
  struct Caso {
    RolFila rol;
    bool final;
    int fila;
    float valor;
  } casos[] = {{RolFila::Contraste, false, 0, 80}, {RolFila::Contraste, true, 1, 20},
               {RolFila::Tamano, false, -1, 0},    {RolFila::Ninguno, false, -1, 0}};
  for (const Caso& c : casos) {
    EXPECT_EQ(m.fila(c.rol, c.final), c.fila);
    EXPECT_EQ(m.valor(c.rol, c.final), c.valor);
  }
  m.pon(1, 2.5f);
  m.pon(7, 9);  // no such row: nothing changes
  EXPECT_EQ(m.valores(), (std::vector<float>{80, 2.5f}));
}

TEST(ModeloParametros, TheBoxesShowTheValuesAndTypedTextIsReadOnceEitherSeparator) {
  const DefinicionPrueba d = DosFilas();
  prueba::Arranque a(d);
  VentanaPrueba& v = a.inicia();
  EXPECT_EQ(v.Dato[0].text(), QStringLiteral("80"));
  v.PonValorFila(1, 0.25f);
  EXPECT_EQ(v.Dato[1].text(), QStringLiteral("0.25"));
  EXPECT_EQ(v.ValorDeRol(RolFila::Contraste, true), 0.25f);
  struct Caso {
    const char* tecleado;
    float valor;
  } casos[] = {{"1,5", 1.5f}, {"1.5", 1.5f}, {"", 0}, {"abc", 0}};
  for (const Caso& c : casos) {
    v.Dato[0].setText(QString::fromLatin1(c.tecleado));
    EXPECT_EQ(v.ValorDeFila(0), c.valor) << c.tecleado;
  }
}

}  // namespace
}  // namespace veq
