// The syntonic names every syntonic panel shows: each row list holds the labels of its row, and
// the Greek names are those the default colour table stores.
#include <gtest/gtest.h>

#include <set>

#include "common/rotulos_syntonic.h"
#include "common/tabla_colores.h"

namespace veq {
namespace {

TEST(RotulosSyntonic, CadaFilaTieneSusEtiquetasYLosNombresSonLosDeLaTabla) {
  const auto filaDe = [](const auto& fila, int numero) {
    for (int e : fila) EXPECT_EQ(FilaRotuloSyntonic(e), numero) << e;
  };
  filaDe(FilaSyntonic1, 0);
  filaDe(FilaSyntonic2, 1);
  filaDe(FilaSyntonic3, 2);
  std::set<int> enFila(FilaSyntonic1.begin(), FilaSyntonic1.end());
  enFila.insert(FilaSyntonic2.begin(), FilaSyntonic2.end());
  enFila.insert(FilaSyntonic3.begin(), FilaSyntonic3.end());
  EXPECT_EQ(enFila.size(), static_cast<size_t>(UltimoRotuloConFuente + 1)) << "each of labels 0..21 in one row";
  EXPECT_EQ(FilaRotuloSyntonic(UltimoRotuloSyntonic), -1);
  EXPECT_EQ(FilaRotuloSyntonic(23), -1);

  const std::vector<ColorNombrado> tabla = SyntonicDefecto();
  for (int i = 0; i <= UltimoRotuloSyntonic; ++i)
    EXPECT_EQ(tabla[static_cast<size_t>(i)].nombre, QString::fromLatin1(RotulosSyntonic[static_cast<size_t>(i)].griego))
        << i;
  // "D", "S" and the two "N" stay in Arial.
  for (int i = 0; i <= UltimoRotuloSyntonic; ++i)
    EXPECT_EQ(RotulosSyntonic[static_cast<size_t>(i)].simbolo, i != 6 && i != 7 && i != 8 && i != 22) << i;
}

}  // namespace
}  // namespace veq
