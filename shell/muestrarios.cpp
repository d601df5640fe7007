#include "shell/muestrarios.h"

#include <cstddef>

#include "common/rotulos_syntonic.h"
#include "common/tabla_colores.h"

namespace veq {

DisposicionMuestrarios MuestrariosComunes(double ancho) {
  DisposicionMuestrarios d;
  d.ancho = ancho;
  d.alto = 5400;
  d.tituloNormal = {120, 60, ancho - 240, 300};
  d.tituloSyntonic = {120, 0, ancho - 240, 300};
  d.indicacion = {120, 4200, ancho - 240, 600};
  d.verNormal = d.verSyntonic = {ancho - 2640, 4860, 1200, 420};
  d.cerrarNormal = d.cerrarSyntonic = {ancho - 1320, 4860, 1200, 420};

  d.normales.resize(UltimoNormalMaximo + ColoresExtraNormal + 1);
  for (size_t i = 0; i < d.normales.size(); ++i)
    d.normales[i] = {120.0 + static_cast<double>(i % 8) * 600, 480.0 + static_cast<double>(i / 8) * 600, 540, 540};

  // Large swatches 480 apart in three rows; the small ones in two columns of five after them.
  constexpr double kIzquierda = 120, kPaso = 480, kAlto = 375;
  constexpr double kArriba[] = {720, 1440, 2160};
  d.syntonic.resize(UltimoSyntonicMaximo + 1);
  const auto fila = [&d](const auto& indices, double arriba) {
    for (size_t k = 0; k < indices.size(); ++k)
      d.syntonic[static_cast<size_t>(indices[k])] = {kIzquierda + static_cast<double>(k) * kPaso, arriba, 420, kAlto};
  };
  fila(FilaSyntonic1, kArriba[0]);
  fila(FilaSyntonic2, kArriba[1]);
  fila(FilaSyntonic3, kArriba[2]);
  for (int i = PrimeraMuestraPequena; i <= UltimoSyntonicMaximo; ++i) {
    const int columna = (i - PrimeraMuestraPequena) / 5;
    const int enColumna = (i - PrimeraMuestraPequena) % 5;
    d.syntonic[static_cast<size_t>(i)] = {kIzquierda + (8 + columna) * kPaso, kArriba[0] + enColumna * kAlto, 400, kAlto};
  }
  // A little wider than the swatch: two bold letters need the room; sizes that keep the Greek
  // pairs off their neighbours.
  d.anchoNombre = kPaso;
  d.altoNombre = 345;
  d.arribaLetras = {360, 1080, 1800};
  d.arribaGriego = {315, 1035, 1755};
  d.puntosNombre = 12;
  d.puntosNombreArial = 11.25;
  return d;
}

}  // namespace veq
