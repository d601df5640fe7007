/*
 * Builds the whole contrast ladder in one pass, with no state kept between calls. Levels 14 and 15
 * are set to full contrast first, and the loop then works downwards because each level is computed
 * from the one above. Texts and greys are derived last, from the finished contrasts.
 */
#include "programs/threshold_field/contrastes_umbral.h"

#include "common/numeros.h"

#include <cmath>

namespace veq {

namespace {

int Mezcla(int fondo, int blanco, float contraste) {
  return RedondeaEntero(fondo + static_cast<double>(contraste) * (blanco - fondo));
}

ColorRGB Gris(int v) { return {v, v, v}; }

}  // namespace

EscalaUmbral CalculaContrastes(const ColorRGB& fondo, const ColorRGB& blanco, QChar separador) {
  EscalaUmbral e;
  e.contrastes[15] = 1;
  e.contrastes[14] = 1;
  // Each level a tenth of a log unit below the next, kept in single precision as it is built.
  for (int n = 13; n >= 1; --n) {
    e.contrastes[size_t(n)] = Simple(std::pow(10.0, std::log10(static_cast<double>(e.contrastes[size_t(n + 1)])) - 0.1));
    const float c = e.contrastes[size_t(n)];
    e.colores[size_t(n)] = {Mezcla(fondo.r, blanco.r, c), Mezcla(fondo.g, blanco.g, c), Mezcla(fondo.b, blanco.b, c)};
  }
  e.colores[0] = {};
  e.colores[NivelesRampa] = blanco;
  e.grises[0] = {};
  e.grises[1] = Gris(240);
  for (int i = 1; i <= NivelesRampa; ++i) {
    e.textos[size_t(i)] = Formato(e.contrastes[size_t(i)], QStringLiteral("0.000"), separador);
    // The greys sit one slot higher than their contrast: level 13's 0.794 gives 255 x 0.206 = 52
    // in slot 14, and full contrast gives black in slot 15.
    e.grises[size_t(i + 1)] = Gris(RedondeaEntero(255.0 * (1.0 - static_cast<double>(e.contrastes[size_t(i)]))));
  }
  e.textos[NivelEspera] = Formato(1.0, QStringLiteral("0.000"), separador);
  e.coloresMapa = {{{27, 27, 27},   {240, 240, 100}, {240, 240, 100}, {240, 240, 100},
                    {240, 240, 100}, {240, 240, 100}, {220, 220, 27}, {164, 255, 27},
                    {80, 255, 27},  {27, 255, 80},   {27, 255, 164}, {27, 164, 255},
                    {64, 64, 255},  {27, 27, 164},   {27, 27, 80},   {27, 27, 80}}};
  return e;
}

}  // namespace veq
