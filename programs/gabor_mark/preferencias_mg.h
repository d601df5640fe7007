#pragma once
// The marking test's preference file, Pref/PrefePatchmark: 22 lines of sequential text.
//
//   1      patient ID, the program's start date "yyyy-mm-dd"
//   2      the texts of parameter rows 0 to 4, as typed
//   3      the texts of rows 5, 6, 7, 9 and 8, in this order (frequency before final contrast)
//   4      option digits (8; older files 9), side text, fixation size in twips, colour set,
//          sound mode, eye
//   5      music, video and binaural index (music and video may be file names)
//   6-11   normal then syntonic set: background, flash, fixation (red, green, blue each)
//   12-22  highest and lowest value of parameter rows 0 to 10
//
// A file may end after line 11; it then takes the built-in bounds.

#include "common/archivo_secuencial.h"
#include "shell/ventana_prueba.h"

#include <QString>

namespace veq {

// Reads the file into `prefe` (the parameter texts in row order 0 to 9). False when it cannot
// be used whole: the program then takes its built-in defaults.
bool LeePreferenciasMG(const QString& ruta, PreferenciasPrueba& prefe);

// The bytes of the file for these items (prefe.datos in row order; the option text as given).
EscritorSecuencial EscritorPreferenciasMG(const PreferenciasPrueba& prefe);

}  // namespace veq
