#pragma once
// Drawing and capture routines every program of the suite uses: the flood fill of charts and
// figures, and the capture of a window or panel for printing. Text written at an angle (the
// vertical axis titles of the charts) is platform::TextoVertical, which the hub draws with too.

#include "platform/canvas.h"
#include "platform/controls.h"

#include <QImage>
#include <QString>
#include <optional>

class QWidget;

namespace platform {
struct PrintOutcome;
}

namespace veq {

class VentanaBase;

// Flood fill at (x, y) in the canvas's scale units with a solid fill of `color`: without a
// border colour the connected area of the colour found at the point, with one everything up
// to that colour. The canvas keeps its fill style and fill colour.
void RellenaCurva(platform::Canvas& lienzo, double x, double y, platform::Color color,
                  std::optional<platform::Color> borde = std::nullopt);

// The widget's pixels from (izquierda, arriba), `ancho` × `alto` pixels, as shown (offscreen
// too); a null picture when nothing of it can be taken.
QImage CapturaVentana(QWidget* ventana, int izquierda, int arriba, int ancho, int alto);

// Says where a printed page went: the printer (message 2 in the message panel), a PDF file (a
// box naming it), or why nothing was printed. Never ends the program.
void InformaImpresion(VentanaBase& v, const platform::PrintOutcome& resultado);

// Where a window's picture stands on a page: the page's scale in twips of the window, and the
// picture's place and size in that scale.
struct EncajePagina {
  double anchoEscala = 0, altoEscala = 0;
  double izquierda = 0, arriba = 0;
  double ancho = 0, alto = 0;
};
// How a program fits a window of `ancho` × `alto` twips to a page of proportion
// `proporcionPagina` (width / height).
using ReglaEncaje = EncajePagina (*)(double ancho, double alto, double proporcionPagina);

// The usual fit: the picture fills the page one way and keeps its proportions, the scale's
// other side rounded to a whole twip and the margins halved down to whole twips, the picture
// taking what they leave.
EncajePagina EncajeApaisado(double ancho, double alto, double proporcionPagina);

// The window printed on one landscape page: its picture (less 4 pixels each way) captured and
// left on the clipboard, placed on the page by `encaje`; then where the page went is said
// (InformaImpresion).
void ImprimeVentanaApaisada(VentanaBase& v, ReglaEncaje encaje = EncajeApaisado);

// A window's or panel's picture (`ancho` × `alto` twips, less 4 pixels each way) captured and
// left on the clipboard, printed stretched over the whole of a landscape page; then where the
// page went is said (InformaImpresion).
void ImprimeCapturaApaisada(VentanaBase& v, QWidget* w, double ancho, double alto);

// Loads the help slides Diapositiva1.jpg ... of a folder (as many as its files whose names
// begin with "Diapo") into the window's Ayuda array, each numbered "k / n" in its top right
// corner, centred and hidden. The number of slides; 0 without the folder (the program works
// without help); -1 when a counted slide cannot be read.
int CargaDiapositivasDe(VentanaBase& v, const QString& carpeta);

}  // namespace veq
