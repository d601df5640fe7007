#pragma once
// The double-Gabor test's preference file, Pref/PrefeOvrinGD: 26 lines of sequential text.
//
//   1      patient ID, the program's start date "yyyy-mm-dd"
//   2-4    the parameter texts of rows 0-4, 5-8 and 9-11, quoted, as the operator typed them
//   5      the ten option digits, the variation mode, the fixation size in twips
//   6      sound mode, colour set, eye
//   7      music, video and binaural index
//   8-13   normal then syntonic set: background, flash, fixation (red, green, blue each)
//   14-26  highest and lowest value of parameter rows 0 to 12
//
// A file that ends after line 13 keeps what it holds and takes the built-in bounds.

#include "common/archivo_secuencial.h"
#include "shell/ventana_prueba.h"

#include <QString>

namespace veq {

// The option digits in this program's order: touch, symmetry, variation, flash, beeps,
// legends, fixation mark, fixation type.
// A character that is not a digit, or a digit beyond the option's states, gives the state 0;
// only the first eight characters are looked at.
std::vector<DigitoOpcion> DigitosOpcionesGD();

// Reads the file. False when it cannot be used (missing, or ending or failing before the
// colours are read); the program then takes its built-in defaults. The option text comes back
// with the variation mode of line 5 as its third digit. A sound mode above 3, a colour set
// other than 0 and 1 and an eye above 2 are taken as 0.
bool LeePreferenciasGD(const QString& ruta, PreferenciasPrueba& prefe);

// The bytes of the file for these items (the option text padded to ten digits).
EscritorSecuencial EscritorPreferenciasGD(const PreferenciasPrueba& prefe);

}  // namespace veq
