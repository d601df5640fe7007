#pragma once
// The single-Gabor test's preference file, Pref/PrefeOvrinGS: 26 lines of sequential text.
//
//   1      patient ID, the program's start date "yyyy-mm-dd"
//   2-4    the parameter texts of rows 0-4, 5-8 and 9-11, quoted, as the operator typed them
//   5      the option digits, the side text, the fixation size in twips
//   6      sound mode, colour set, eye
//   7      music, video and binaural index
//   8-13   normal then syntonic set: background, flash, fixation (red, green, blue each)
//   14-26  highest and lowest value of parameter rows 0 to 12
//
// An older file may end after line 13; it then takes the built-in bounds.

#include "common/archivo_secuencial.h"
#include "shell/ventana_prueba.h"

#include <QString>

namespace veq {

// Reads the file. False when it cannot be used whole (missing, short before the bounds, an
// option text that is not nine digits, a state, colour or number out of place): the program
// then takes its built-in defaults. A file ending after line 13 is read with conLimites false.
bool LeePreferenciasGS(const QString& ruta, PreferenciasPrueba& prefe);

// The bytes of the file for these items.
EscritorSecuencial EscritorPreferenciasGS(const PreferenciasPrueba& prefe);

}  // namespace veq
