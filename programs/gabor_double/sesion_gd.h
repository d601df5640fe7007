#pragma once
// The trial of the double-Gabor test on the shell's session engine: two patches at once, one
// in each half of the board, judged "same" (left button or half) or "different" (right); no
// answer counts as "different". The board takes the patches' mean colour. Also the preview of
// one patch beside the fixation mark, and the program's instruction boxes.

#include "shell/definicion_prueba.h"

namespace veq {

// The session rules of this test.
ReglasSesion ReglasGaborDoble();

// What the program keeps in the window: the tilt index of the preview patch last drawn
// (0 before the first).
struct ParteGaborDoble : ParteVentana {
  int inclinacionMostrada = 0;
};
std::unique_ptr<ParteVentana> CreaParteGD(VentanaPrueba& v);

// The preview: one patch at 2/3 of the field, the fixation mark at 1/4, the tilt changing
// between +15 and -15 degrees at each new patch.
void DibujaMuestraGD(VentanaPrueba& v, bool nuevaInclinacion);

// The instruction boxes of this test: "Figuras iguales" over two equal patches on the left,
// "Figuras distintas" over two different ones on the right.
void PreparaControlesGD(VentanaPrueba& v);

// The colour the board takes under patches of contrast c (a fraction) on the background of
// the colour set in use: the palette's colour of the patch's mean level; nothing when the
// patch has no amplitude (the board keeps its colour).
std::optional<ColorRGB> ColorMedioGD(const VentanaPrueba& v, double contraste);

// Label2 elements this program adds to the mouse box (0) and the touch box (2).
inline constexpr int kIgualesRaton = 15, kDistintasRaton = 16;
inline constexpr int kIgualesTactil = 17, kDistintasTactil = 18;

}  // namespace veq
