#pragma once
// What more than one program declares alike: answers to the shell's events
// (ManejadoresPropios), and the whole behaviour of the tests that mark on the board. A program
// takes a set whole and may change one of its entries afterwards.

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

// The rest of what the marking and grid tests declare alike: the handlers above; every floating
// panel closed by the save, preferences, help, back and preview buttons; the slider leaving
// the media lists open; a picked swatch forgotten when its panel closes; the colour title only
// switching the set; a new patch after a typed value, a step, the end of a drag and the
// options, the distance counted with the patch rows; the progress list no higher than 640
// twips, its dates and times joined by "-"; a session that waits a second before its first
// presentation and then none, ignores a click with no answer due, silences the video at F2 and
// ticks the metronome only while it runs.
void InstalaComunDeMarcado(DefinicionPrueba& d);

}  // namespace veq
