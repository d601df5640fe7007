/*
 * Turns the grey model, the background choice and the hue rows into display colours, and slider
 * values back into the model. With fondo 0 greys are stored as complements, so the setters apply
 * the same inversion that CalculaColores undoes.
 */
#include "programs/visual_field/colores_campo.h"

#include <algorithm>
#include <utility>

namespace veq {

namespace {

int Byte(int v) { return std::clamp(v, 0, 255); }
ColorRGB Gris(int v) { return {Byte(v), Byte(v), Byte(v)}; }

}  // namespace

ColoresMedida CalculaColores(const ModeloColorCampo& m) {
  ColoresMedida c;
  const int a = m.gris.a, b = Byte(m.gris.b), fondoGris = m.gris.c;
  const int p16 = m.fondo == 0 ? 0 : 1;
  c.niveles[0] = Byte(p16 * a + (1 - p16) * (255 - a));
  for (size_t k = 0; k < 3; ++k) c.niveles[k + 1] = Byte(m.niveles[k]);
  c.niveles[4] = b;
  c.fondos[1] = Gris(fondoGris);
  c.fondos[0] = Gris(255 - fondoGris);
  c.tablero = c.fondos[static_cast<size_t>(p16)];
  c.colores[0] = Gris(c.niveles[0]);
  for (size_t k = 0; k < 3; ++k) {
    const int n = c.niveles[k + 1];
    // The hue's level goes to one channel and b to the other two: order 2 with n 200 and b 50
    // gives 200, 50, 50. An order other than 2 or 3 counts as green.
    switch (m.ordenes[k]) {
      case 2: c.colores[k + 1] = {n, b, b}; break;
      case 3: c.colores[k + 1] = {b, b, n}; break;
      default: c.colores[k + 1] = {b, n, b}; break;
    }
  }
  return c;
}

void FijaNivel(ModeloColorCampo& m, int fila, int valor) {
  const int v = Byte(valor);
  if (fila == 0) {
    // With fondo 0 a slider at 40 stores 215, which CalculaColores shows as 40 again.
    m.gris.a = m.fondo == 0 ? 255 - v : v;
  } else if (fila >= 1 && fila <= 3) {
    m.niveles[static_cast<size_t>(fila - 1)] = v;
  } else if (fila == 4) {
    m.gris.b = v;
  }
}

void FijaGrisFondo(ModeloColorCampo& m, int valor) {
  const int v = Byte(valor);
  m.gris.c = m.fondo == 0 ? 255 - v : v;
}

int GrisFondo(const ModeloColorCampo& m) { return m.fondo == 0 ? 255 - m.gris.c : m.gris.c; }

void CambiaOrden(ModeloColorCampo& m, int pulsacion) {
  if (pulsacion % 2 == 0)
    std::swap(m.ordenes[1], m.ordenes[2]);
  else
    std::swap(m.ordenes[0], m.ordenes[2]);
}

}  // namespace veq
