#pragma once
// Drawing and capture routines every program of the suite uses: text written at an angle
// (the vertical axis titles of the charts), the flood fill of charts and figures, and the
// capture of a window or panel for printing.

#include "platform/canvas.h"
#include "platform/controls.h"

#include <QImage>
#include <QString>
#include <optional>

class QWidget;

namespace veq {

// The text at the canvas's current position in bold Arial of `puntos` points, turned
// anticlockwise by `grados`; the canvas keeps its own font.
void TextoVertical(const QString& texto, platform::Canvas& lienzo, double puntos, double grados);

// Flood fill at (x, y) in the canvas's scale units with a solid fill of `color`: without a
// border colour the connected area of the colour found at the point, with one everything up
// to that colour. The canvas keeps its fill style and fill colour.
void RellenaCurva(platform::Canvas& lienzo, double x, double y, platform::Color color,
                  std::optional<platform::Color> borde = std::nullopt);

// The widget's pixels from (izquierda, arriba), `ancho` × `alto` pixels, as shown (offscreen
// too); a null picture when nothing of it can be taken.
QImage CapturaVentana(QWidget* ventana, int izquierda, int arriba, int ancho, int alto);

}  // namespace veq
