// A small program of two rows and three options, with two of its own answers to the shell's
// events: the variation points work without any real program.
#include "shell/testing/arnes_prueba.h"

#include <gtest/gtest.h>

namespace veq {
namespace {

struct Minima {
  Minima() {
    d.programa = QStringLiteral("VEQ_Prueba");
    d.carpetaResultados = QStringLiteral("Prueba");
    d.archivoPreferencias = QStringLiteral("PrefePrueba");
    d.filas = {{RolFila::Distancia, 200, 10, 500, 10, 0}, {RolFila::Contraste, 40, 1, 100, 1, 1}};
    using E = EstadoOpciones;
    d.digitosOpciones = {{&E::puntero, 2}, {&E::sonido, 2}, {&E::variacion, 4}};
    d.defecto.opciones = QStringLiteral("103");
    d.manejadores.pulsaTitulo = [this](VentanaPrueba&) { ++titulos; };
    d.manejadores.pulsaMuestra = [this](VentanaPrueba&, int boton, int, double, double) {
      botones.push_back(boton);
    };
  }
  DefinicionPrueba d;
  int titulos = 0;
  std::vector<int> botones;
};

TEST(DefinicionMinima, RowsAreFoundByRoleAndHoldTheirBuiltInValues) {
  Minima m;
  prueba::Arranque a(m.d);
  VentanaPrueba& v = a.inicia();
  EXPECT_EQ(v.FilaDeRol(RolFila::Distancia), 0);
  EXPECT_EQ(v.FilaDeRol(RolFila::Contraste), 1);
  EXPECT_EQ(v.FilaDeRol(RolFila::Frecuencia), -1);
  EXPECT_EQ(v.ValorDeRol(RolFila::Contraste), 40);
  EXPECT_EQ(v.ValorDeRol(RolFila::Frecuencia), 0);
  EXPECT_EQ(v.Dato[1].text(), QStringLiteral("40"));
}

TEST(DefinicionMinima, TheOptionStringHasOneDigitADeclaredOption) {
  struct Caso {
    const char* leida;
    int puntero, sonido, variacion;
    const char* escrita;
  } casos[] = {
      {"103", 1, 0, 3, "103"},
      {"019", 0, 1, 0, "010"},  // 9 is no state of the variation
      {"1", 1, 0, 0, "100"},    // missing digits are state 0
      {"x1z", 0, 1, 0, "010"},
  };
  Minima m;
  for (const Caso& c : casos) {
    EstadoOpciones op;
    LeeCadenaOpciones(m.d.digitosOpciones, QString::fromLatin1(c.leida), op);
    EXPECT_EQ(op.puntero, c.puntero) << c.leida;
    EXPECT_EQ(op.sonido, c.sonido) << c.leida;
    EXPECT_EQ(op.variacion, c.variacion) << c.leida;
    EXPECT_EQ(CadenaDeOpciones(m.d.digitosOpciones, op), QString::fromLatin1(c.escrita));
  }
  prueba::Arranque a(m.d);
  VentanaPrueba& v = a.inicia();  // no preference file: the built-in option string
  EXPECT_EQ(v.op.variacion, 3);
  EXPECT_EQ(v.CadenaOpciones(), QStringLiteral("103"));
}

TEST(DefinicionMinima, TheProgramsOwnAnswersReplaceOrFollowTheShells) {
  Minima m;
  prueba::Arranque a(m.d);
  VentanaPrueba& v = a.inicia();
  a.reloj.advance(3000);
  ASSERT_TRUE(v.CmdPrograma.click());
  EXPECT_EQ(m.titulos, 1);
  const bool final = v.op.muestraFinal;
  ASSERT_TRUE(v.Campo.mouseDown(2, 0, 100, 100));
  EXPECT_EQ(m.botones, std::vector<int>{2});
  EXPECT_EQ(v.op.muestraFinal, final);  // the shell's own switch of the value shown did not run
}

}  // namespace
}  // namespace veq
