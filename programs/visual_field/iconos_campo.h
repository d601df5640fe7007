#pragma once
// The pictures of the visual field test's own buttons, in the look of the suite's buttons:
// the field maps, the comparison, the blind spot, the two-state option icons (false points,
// smoothing, kinetic or static) and the default preferences.

#include <QImage>

namespace veq {

enum class IconoCampo {
  Graficos,      // the field maps
  Figura,        // the comparison of stored fields
  Ciego,         // the blind-spot setup
  SinFalsos, Falsos,
  SinInterpola, Interpola,
  Dinamico, Estatico,
  Defecto,       // back to the default preferences
};

QImage ImagenCampo(IconoCampo icono, int ladoPixeles);

// The option icons by their state (0 or 1): falsos, interpola, estatico.
inline IconoCampo IconoEstado(IconoCampo sin, int estado) {
  return static_cast<IconoCampo>(static_cast<int>(sin) + (estado ? 1 : 0));
}

}  // namespace veq
