/*
 * Pure arithmetic on sizes and shifts: one function turns pixel shifts into visual angles, the
 * other finds how much to enlarge or shrink a picture to fit the window. Neither keeps state.
 */
#include "programs/stereo_viewer/disparidad_3d.h"

#include "common/numeros.h"
#include "programs/stereo_viewer/preferencias_3d.h"

#include <algorithm>
#include <cmath>

namespace veq {

namespace {

float Angulo(int separacion, float tamano, bool pulgadas, int pixeles, float distancia) {
  const double cm = pulgadas ? double(tamano) * 2.54 : double(tamano);
  // 45 / atan(1) is 180 / pi. Ten pixels on a 40 cm, 1000 pixel screen are 0.4 cm; at 57.3 cm that
  // gives 24.0 minutes.
  const double grados = std::atan(separacion * cm / pixeles / double(distancia)) * 45.0 / std::atan(1.0);
  return Simple(Redondea(grados * 60.0, 1));
}

// Division drops towards zero, so negatives are shifted first: 40 gives 32 and -5 gives -16.
long long Suelo16(long long v) { return (v >= 0 ? v / 16 : -((-v + 15) / 16)) * 16; }

}  // namespace

std::optional<Disparidades> CalculaDisparidad(int a, int b, float distancia, const PantallaEstereo& p) {
  if (distancia == 0 || p.anchoPixeles <= 0 || p.altoPixeles <= 0) return std::nullopt;
  return Disparidades{Angulo(a, p.ancho, p.pulgadas, p.anchoPixeles, distancia),
                      Angulo(b, p.alto, p.pulgadas, p.altoPixeles, distancia)};
}

int TamanoAjustado(int anchoVentana, int altoVentana, int anchoImagen, int altoImagen) {
  if (anchoImagen <= 0 || altoImagen <= 0) return 0;
  long long extra = std::min<long long>(altoVentana - altoImagen, anchoVentana - anchoImagen);
  // A picture taller than wide grows more in height than in width.
  const long long porAlto = static_cast<long long>(altoVentana) * anchoImagen / altoImagen - anchoImagen;
  // For a 400 x 600 picture in a 1000 x 800 window, the plain margins allow 200 but the height
  // only 133, which rounds down to 128.
  extra = std::min(extra, porAlto);
  extra = Suelo16(extra);
  extra = std::clamp<long long>(extra, TamanoExtraMinimo, TamanoExtraMaximo);
  // The drawn width stays above 0.
  while (anchoImagen + extra <= 0) extra += 16;
  return static_cast<int>(extra);
}

}  // namespace veq
