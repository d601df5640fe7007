// A preference file the program cannot use: the program starts on its defaults and writes them
// once, after keeping the damaged file beside it as <name>.damaged, and its message says so.
#include <gtest/gtest.h>

#include "common/copia_danada.h"
#include "platform/files.h"
#include "shell/testing/arnes_prueba.h"

namespace veq {
namespace {

using prueba::Arranque;

DefinicionPrueba Minima() {
  DefinicionPrueba d;
  d.programa = QStringLiteral("VEQ_Prueba");
  d.carpetaResultados = QStringLiteral("Prueba");
  d.archivoPreferencias = QStringLiteral("PrefePrueba");
  d.filas = {{RolFila::Distancia, 1, 0, 10, 1, 0},
             {RolFila::Fijacion, 16, 15, 100, 1, 0}};
  d.leePreferencias = [](VentanaPrueba&, const QString&, PreferenciasPrueba&) { return false; };
  d.grabaPreferencias = [](VentanaPrueba&, const QString& ruta, QString* error) {
    return platform::replaceAtomically(ruta, "defaults\r\n", error);
  };
  return d;
}

TEST(PreferenciasDanadas, ElFicheroDanadoSeGuardaAntesDeLosValoresPorDefecto) {
  const DefinicionPrueba d = Minima();
  Arranque a(d);
  const QString ruta = a.inst.raiz() + QStringLiteral("Pref/PrefePrueba");
  a.inst.escribe(QStringLiteral("Pref/PrefePrueba.damaged"), "an older copy");
  a.inst.escribe(QStringLiteral("Pref/PrefePrueba"), "damaged\r\n");
  VentanaPrueba& v = a.inicia();
  EXPECT_TRUE(v.flags.porDefecto);
  EXPECT_EQ(platform::readAll(RutaCopiaDanada(ruta)).value_or(QByteArray()), QByteArray("damaged\r\n"));
  EXPECT_EQ(v.Linea[2].text(), QStringLiteral("Se ha guardado una copia del fichero dañado: PrefePrueba.damaged"));
  a.reloj.advance(1100);
  EXPECT_EQ(platform::readAll(ruta).value_or(QByteArray()), QByteArray("defaults\r\n"));
  EXPECT_EQ(platform::readAll(RutaCopiaDanada(ruta)).value_or(QByteArray()), QByteArray("damaged\r\n"));
}

// A missing file has nothing to keep: the defaults are written, with no word of a copy.
TEST(PreferenciasDanadas, UnFicheroQueFaltaNoDejaCopia) {
  const DefinicionPrueba d = Minima();
  Arranque a(d);
  const QString ruta = a.inst.raiz() + QStringLiteral("Pref/PrefePrueba");
  VentanaPrueba& v = a.inicia();
  EXPECT_TRUE(v.flags.porDefecto);
  EXPECT_FALSE(v.Linea[2].text().contains(QStringLiteral(".damaged")));
  a.reloj.advance(1100);
  EXPECT_EQ(platform::readAll(ruta).value_or(QByteArray()), QByteArray("defaults\r\n"));
  EXPECT_FALSE(platform::exists(RutaCopiaDanada(ruta)));
}

}  // namespace
}  // namespace veq
