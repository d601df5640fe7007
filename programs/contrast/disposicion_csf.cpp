/*
 * Works out the window's rectangles in one pass from the screen's size. The button row is laid out
 * first from the unit u, and the frames, pictures and panels are placed relative to it. bajoBoton
 * reads the stored frames and screen width, so it needs a layout that CalculaDisposicionCSF has
 * filled.
 */
#include "programs/contrast/disposicion_csf.h"

#include "common/numeros.h"

#include <algorithm>

namespace veq {

int DisposicionCSF::bajoBoton(int boton, int ancho) const {
  const QRect& m = marcos[static_cast<size_t>(boton)];
  const int izquierda = m.left() + m.width() / 2 - ancho / 2;
  // The inner max keeps the upper bound from going below 0, which std::clamp does not allow; a box
  // wider than the screen starts at 0.
  return std::clamp(izquierda, 0, std::max(0, anchoPantalla - ancho));
}

DisposicionCSF CalculaDisposicionCSF(int anchoPantalla, int altoPantalla) {
  DisposicionCSF d;
  d.anchoPantalla = anchoPantalla;
  // A screen 10800 twips high gives u = 486, frames of 972, pictures of 778 and a margin of 97
  // around them.
  d.u = RedondeaEntero(0.045 * altoPantalla);
  d.marco = 2 * d.u;
  d.boton = RedondeaEntero(1.6 * d.u);
  const int dentro = (d.marco - d.boton) / 2;
  const int ancho = BotonesCSF * d.marco;
  d.botones = QRect((anchoPantalla - ancho) / 2, RedondeaEntero(1.6 * d.u), ancho, d.marco);
  for (int k = 0; k < BotonesCSF; ++k) {
    const int x = d.botones.left() + k * d.marco;
    d.marcos[static_cast<size_t>(k)] = QRect(x, d.botones.top(), d.marco, d.marco);
    // The graph button is 80 twips smaller, and 40 further in.
    const int menos = k == BGrafico ? 80 : 0;
    d.imagenes[static_cast<size_t>(k)] =
        QRect(x + dentro + menos / 2, d.botones.top() + dentro + menos / 2, d.boton - menos, d.boton - menos);
  }
  const int izquierdaOpcion = RedondeaEntero(0.5 * d.u);
  // Adds up to the same height as arribaPaneles below, so the first option frame and the panels
  // start level.
  const int arribaOpcion = RedondeaEntero(1.6 * d.u) + d.marco + 360;
  for (int k = 0; k < 3; ++k) {
    const int arriba = arribaOpcion + k * d.marco;
    d.opciones[static_cast<size_t>(k)] = QRect(izquierdaOpcion, arriba, d.marco, d.marco);
    d.imagenesOpcion[static_cast<size_t>(k)] = QRect(izquierdaOpcion + dentro, arriba + dentro, d.boton, d.boton);
  }
  d.arribaPaneles = d.botones.top() + d.botones.height() + 360;
  d.izquierdaPaneles = 3 * d.u;
  return d;
}

PanelDeslizadorCSF ColocaDeslizadorCSF(double izquierda, double arriba, double ancho) {
  const int x = RedondeaEntero(izquierda), y = RedondeaEntero(arriba), w = RedondeaEntero(ancho);
  constexpr int kPaso = 480, kPomo = 180, kRotulo = 300;
  PanelDeslizadorCSF p;
  p.menos = QRect(x, y + 120, kPaso, kPaso);
  p.mas = QRect(x + w - kPaso, y + 120, kPaso, kPaso);
  // Each end gives up 480 for the button and 120 for a gap: a width of 6000 leaves a track of
  // 4800, and the width must exceed 1200 to leave any.
  p.pista = QRect(x + kPaso + 120, y + 300, w - 2 * (kPaso + 120), 120);
  // Half the knob hangs over the track's left end, so its centre marks the position.
  p.pomo = QRect(p.pista.left() - kPomo / 2, y + 120, kPomo, kPaso);
  p.minimo = QRect(x, y + 660, w / 2, kRotulo);
  // Takes the odd twip: 6001 splits into 3000 and 3001.
  p.maximo = QRect(x + w / 2, y + 660, w - w / 2, kRotulo);
  return p;
}

}  // namespace veq
