/*
 * Draws a trial's board into an image the caller owns. DibujaPlantillas renders the three tilted
 * patches once, and PintaTablero copies them cell by cell, so repainting a board needs no new
 * rendering. BorraCeldaTablero and PintaMarcaObjetivo then change that same image in place. Rows
 * are handled as 32-bit values, so the image must have a 32-bit pixel format.
 */
#include "programs/gabor_grid/tablero_pg.h"

#include "common/numeros.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cstring>

namespace veq {

namespace {

int Pixeles(double twips, int twipsPorPixel) { return RedondeaEntero(twips / twipsPorPixel); }

// Fills a rectangle of the image, clipped to it.
void Rellena(QImage& img, int x0, int y0, int ancho, int alto, std::uint32_t color) {
  // The far edges are taken before x0 and y0 are clamped: with x0 = -5 and a width of 20 the fill
  // ends at column 15, not 20.
  const int x1 = std::min(img.width(), x0 + ancho), y1 = std::min(img.height(), y0 + alto);
  x0 = std::max(0, x0);
  y0 = std::max(0, y0);
  for (int y = y0; y < y1; ++y) {
    auto* fila = reinterpret_cast<std::uint32_t*>(img.scanLine(y));
    std::fill(fila + x0, fila + x1, color);
  }
}

}  // namespace

PlantillasRejilla DibujaPlantillas(int s, float fraccionBorde, const PaletaGabor& paleta,
                                   float contraste, double pasoFase, int twipsPorPixel) {
  PlantillasRejilla p;
  p.lado = std::max(0, Pixeles(2.0 * s, twipsPorPixel));
  const EnvolventeGabor envolvente = CreaEnvolvente(p.lado, p.lado, fraccionBorde);
  for (std::size_t k = 0; k < 3; ++k) {
    std::vector<std::uint32_t>& px = p.pixeles[k];
    px.assign(static_cast<std::size_t>(p.lado) * static_cast<std::size_t>(p.lado),
              paleta.colores[static_cast<std::size_t>(std::clamp(paleta.brillo, 0, 255))]);
    // Rows are packed, lado × 4 bytes each without padding; PintaTablero's step of j × lado relies
    // on it.
    const DestinoGabor destino{px.data(), p.lado, p.lado,
                               static_cast<std::ptrdiff_t>(p.lado * sizeof(std::uint32_t))};
    p.colorMedio = Gabor(envolvente, paleta, contraste, pasoFase, kInclinacionesRejilla[k], destino)
                       .colorMedio;
  }
  return p;
}

void PintaTablero(QImage& tablero, const GeometriaRejilla& g, const TablaRejilla& tabla,
                  const PlantillasRejilla& plantillas, std::uint32_t fondo, int twipsPorPixel) {
  tablero.fill(fondo);
  const int lado = plantillas.lado;
  for (int r = 1; r <= tabla.filas(); ++r) {
    for (int c = 1; c <= tabla.columnas(); ++c) {
      const int k = tabla.en(r, c);
      if (k < 1 || k > 3) continue;
      const LugarParche lugar = LugarDeCelda(g, {r, c});
      const int x0 = Pixeles(lugar.izquierda, twipsPorPixel), y0 = Pixeles(lugar.arriba, twipsPorPixel);
      // memcpy does not clip, so the visible span is worked out first: at x0 = -5 the copy starts
      // at template column 5 and lands on image column 0.
      const int desdeX = std::max(0, -x0), hastaX = std::min(lado, tablero.width() - x0);
      if (hastaX <= desdeX) continue;
      const std::uint32_t* origen = plantillas.pixeles[static_cast<std::size_t>(k - 1)].data();
      for (int j = std::max(0, -y0); j < lado && y0 + j < tablero.height(); ++j) {
        auto* fila = reinterpret_cast<std::uint32_t*>(tablero.scanLine(y0 + j));
        std::memcpy(fila + x0 + desdeX, origen + static_cast<std::ptrdiff_t>(j) * lado + desdeX,
                    static_cast<std::size_t>(hastaX - desdeX) * sizeof(std::uint32_t));
      }
    }
  }
}

void BorraCeldaTablero(QImage& tablero, const GeometriaRejilla& g, const Celda& celda,
                       std::uint32_t fondo, int twipsPorPixel) {
  // Edges are rounded, not widths, so neighbouring cells share an edge: with 1000-twip columns at
  // 15 twips per pixel, column 1 covers pixels 0 to 66 and column 2 pixels 67 to 132.
  const int x0 = Pixeles(static_cast<double>(celda.columna - 1) * g.anchoColumna, twipsPorPixel);
  const int x1 = Pixeles(static_cast<double>(celda.columna) * g.anchoColumna, twipsPorPixel);
  const int y0 = Pixeles(static_cast<double>(celda.fila - 1) * g.altoFila, twipsPorPixel);
  const int y1 = Pixeles(static_cast<double>(celda.fila) * g.altoFila, twipsPorPixel);
  Rellena(tablero, x0, y0, x1 - x0, y1 - y0, fondo);
}

void PintaMarcaObjetivo(QImage& tablero, int objetivo, std::uint32_t color) {
  if (objetivo < 1 || objetivo > 3) return;
  const double W = tablero.width(), H = tablero.height();
  // Half the sideways lean: for W = 1000 it is 6 pixels for target 1, 0 for target 2 and -6 for
  // target 3.
  const double desvio = 0.006 * W * (2 - objetivo);
  QPainter pintor(&tablero);
  pintor.setRenderHint(QPainter::Antialiasing, false);
  pintor.setPen(QPen(QColor::fromRgb(color), 5, Qt::SolidLine, Qt::FlatCap));
  pintor.drawLine(QPointF(0.05 * W + desvio, 0.02 * H), QPointF(0.05 * W - desvio, 0.1 * H));
}

}  // namespace veq
