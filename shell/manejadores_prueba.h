#pragma once
// Answers to the shell's events that more than one program gives alike (ManejadoresPropios):
// a program takes the set whole and may change one of its entries.

#include "shell/definicion_prueba.h"

namespace veq {

// The Gabor marking and grid tests: opening one bound box closes the other; a click on a bound
// box outside its text closes it (the highest one also lays out the preview it covered), a
// click on a box's caption closes both; an options row, the options panel, the title and the
// options panel's title close every panel first; any press on the syntonic panel's title
// switches the swatch names; in the preview the left button shows or hides the pointer and the
// right one switches the contrast shown; a binaural sound chosen from its list is the
// session's sound.
ManejadoresPropios ManejadoresPanelesCerrados();

}  // namespace veq
