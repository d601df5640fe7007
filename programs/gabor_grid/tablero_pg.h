#pragma once
// The pixels of a trial's board: the three templates drawn once at the trial's contrast by the
// Gabor renderer, the nine patches copied from them into the board's image, the erased cell of
// a hit, and the target's tilt mark. Board places are twips; the image is in pixels.

#include "common/gabor.h"
#include "programs/gabor_grid/rejilla_pg.h"

#include <QImage>
#include <array>
#include <cstdint>
#include <vector>

namespace veq {

// The tilt of template 1, 2 and 3, in degrees.
inline constexpr std::array<double, 3> kInclinacionesRejilla{15.0, 0.0, -15.0};

struct PlantillasRejilla {
  int lado = 0;  // pixels, square
  std::array<std::vector<std::uint32_t>, 3> pixeles;
  std::uint32_t colorMedio = 0;
};

// The templates for a trial of half-size s (twips): 2s × 2s, with the edge fraction of the
// envelope, the palette of the board's background, the contrast (a fraction) and phase step.
PlantillasRejilla DibujaPlantillas(int s, float fraccionBorde, const PaletaGabor& paleta,
                                   float contraste, double pasoFase, int twipsPorPixel = 15);

// The board cleared to the background and every occupied cell's template copied in, centred in
// its cell (parts beyond the image are left out).
void PintaTablero(QImage& tablero, const GeometriaRejilla& g, const TablaRejilla& tabla,
                  const PlantillasRejilla& plantillas, std::uint32_t fondo, int twipsPorPixel = 15);

// A hit: the cell's whole rectangle goes to the background.
void BorraCeldaTablero(QImage& tablero, const GeometriaRejilla& g, const Celda& celda,
                       std::uint32_t fondo, int twipsPorPixel = 15);

// The target's mark at the board's top left, 5 pixels wide: line i runs from
// (0.05 W + 0.006 W (2 - i), 0.02 H) down to (0.05 W - 0.006 W (2 - i), 0.1 H), W and H in pixels.
void PintaMarcaObjetivo(QImage& tablero, int objetivo, std::uint32_t color);

}  // namespace veq
