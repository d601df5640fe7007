#pragma once
// The field maps of a visual-field result, drawn on a canvas whose user scale is the session's
// screen (so that points in screen twips fall in their place): the polar grid, a contour
// straight or smoothed, the blind-spot outline, the start point and the flood fill of a filled
// contour. The field test and the hub's viewer draw with these same routines.

#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/resultado_campo.h"
#include "platform/canvas.h"

namespace veq {

inline constexpr int PasosBezier = 100;  // straight steps of one smoothed side

QColor ColorCampo(std::int32_t bbggrr);  // a long colour of the files

// The colours the field maps take from Pref/PrefeCampo: the grey of colour 0, its inverse, and
// the hue of each coloured target (level on the channel of its order, the grey elsewhere).
struct ColoresCampo {
  QColor gris, grisInverso;
  std::array<QColor, 4> hue;  // 0: the grey; 1..3 the hues
};
ColoresCampo PreparaColoresCampo(int gris, const std::array<int, 3>& niveles, const std::array<int, 3>& ordenes);

// The user scale of a map: `ancho` x `alto` twips of the session's screen.
void EscalaMapaCampo(platform::Canvas& lienzo, double ancho, double alto);

// The hub's grid colour; the field test draws its own maps in RGB(30, 30, 30).
inline const QColor ColorRejillaHub(40, 40, 40);

// Clears the map and draws in `color` the rings of 10 to 50 degrees at a working distance of
// `distancia` cm (twipsMm: twips per millimetre of the screen), their numbers (a positive one
// with a leading blank, as numbers print), and the two axes.
void DibujaRejilla(platform::Canvas& lienzo, double distancia, double twipsMm,
                   const QColor& color = ColorRejillaHub);

// The map's title at its top left: the eye's name and the session's date.
void DibujaTituloCampo(platform::Canvas& lienzo, const QString& titulo);

// A closed smooth curve through the points in the canvas's fore colour: a cubic segment of
// 100 steps between two neighbours. False, with nothing drawn, when there are no points or a
// point lies on both its neighbours.
bool Bezier(platform::Canvas& lienzo, const std::vector<QPointF>& puntos);

// One contour, pen 3 pixels wide in `color`: smoothed, or the closed polygon through the points.
void DibujaContorno(platform::Canvas& lienzo, const std::vector<QPoint>& puntos, const QColor& color, bool suave);

// The blind spot's outline through its limits in the order right, upper, left, lower.
void DibujaPuntoCiego(platform::Canvas& lienzo, const CiegoCampo& ciego);

// The centre of the points' bounding box, halves dropped; the start point of a fill.
QPoint BuscaCentroContorno(const std::vector<QPoint>& puntos, int ancho, int alto);

// Flood fill from (x, y) in scale units with `relleno`: up to the pixels of `borde`, or without
// one the connected area of the colour found there. The pixels filled (0 outside the map).
long long RellenaCurva(platform::Canvas& lienzo, double x, double y, const QColor& relleno,
                       std::optional<QColor> borde = std::nullopt);

// How one program draws a result's map: the hub and the field test draw the same record with
// the same routine, each with its own grid colour and contour colours.
struct EstiloMapaCampo {
  QColor rejilla = ColorRejillaHub;
  double twipsMm = 0;                 // twips per millimetre of the screen, for the rings
  std::array<QColor, 4> contornos{};  // the contour colour of each measurement colour
  std::array<bool, 5> visibles{true, true, true, true, true};  // colours 0..3, the blind spot
  bool suave = true;
  QString titulo;                     // written over the map when a contour is drawn
  int relleno = -1;                   // the filled colour, -1 none
  QColor colorRelleno;
};

// One eye's map of a result whose points are on a screen of the record's own size (the canvas's
// user scale): the grid, the done and visible contours, the blind-spot outline, and the fill of
// the filled colour up to its contour. True when that colour's contour was filled.
bool DibujaMapaCampo(platform::Canvas& lienzo, const ResultadoCampo& r, int ojo, const EstiloMapaCampo& estilo);

}  // namespace veq
