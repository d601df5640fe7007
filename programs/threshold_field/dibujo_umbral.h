#pragma once
// The threshold test's pixels: the ramp's disc and the erasing rectangles on the board, and the
// squares of the threshold map, written straight into 32-bit pixel rows; and the rule that
// colours and labels each square of the map in its four views.

#include "common/color_rgb.h"
#include "common/destino_pixeles.h"
#include "programs/threshold_field/contrastes_umbral.h"
#include "programs/threshold_field/geometria_umbral.h"
#include "programs/threshold_field/medidas_umbral.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace veq {

inline std::uint32_t PixelDe(const ColorRGB& c) {
  return 0xff000000u | (std::uint32_t(c.r & 0xff) << 16) | (std::uint32_t(c.g & 0xff) << 8) | std::uint32_t(c.b & 0xff);
}

// A filled rectangle with both corners inside (pixels), clipped to the destination.
void RellenaRectangulo(const DestinoPixeles& d, int x1, int y1, int x2, int y2, std::uint32_t color);
// A filled disc (pixels): every pixel whose centre lies within the radius.
void RellenaDisco(const DestinoPixeles& d, double cx, double cy, double radio, std::uint32_t color);

// The map's views: counts on the marked squares, contrasts printed, colour scale.
struct VistasMapa {
  bool entreno = false;
  bool numeros = false;
  bool color = true;
};

inline constexpr ColorRGB ColorMarcado{240, 2, 0};
inline constexpr ColorRGB ColorNoPresentado{96, 0, 0};

struct CuadroMapa {
  ColorRGB color;
  QString texto;         // empty: nothing printed
  bool textoBlanco = false;
};
// Point p's square (1..N). `rapida`: the fast ramp, where only seen or not counts.
CuadroMapa CuadroDe(const MedidasUmbral& m, const EscalaUmbral& e, int p, const VistasMapa& v, bool rapida);
// The colour a click on the map repaints a square with: its grey, dark red when not presented,
// red when marked now.
ColorRGB ColorMarca(const MedidasUmbral& m, const EscalaUmbral& e, int p);

// Every square of the map, in the squares' colours, 2 twips inside each cell, on a picture of
// the background colour; the picture is `mitad` half cells in twips (15 twips a pixel).
void DibujaCuadrosMapa(const DestinoPixeles& d, const MedidasUmbral& m, const EscalaUmbral& e, const MitadCelda& mitad,
                       const VistasMapa& v, bool rapida, const ColorRGB& fondo);

}  // namespace veq
