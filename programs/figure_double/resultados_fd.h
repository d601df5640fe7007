#pragma once
// The double-figure test's result file (the figure tests' layout, shell/archivos_figuras.h),
// 22 lines: an option text of 11 characters (the nine option digits and two zeros), the
// matching criterion as line 6's second item, all seven colour slots of each set. The older
// form (a two-flag sound item) has a media line of two items, no binaural index, and six
// colour slots of each set when its option text has ten characters or fewer: 20 lines.

#include "shell/archivos_figuras.h"
#include "shell/definicion_prueba.h"
#include "shell/ventana_prueba.h"

namespace veq {

// The stored options of an older file into the window: positions 1 to 8 as today's, the
// fixation type from position 10 of a text longer than ten characters (else the circle), and
// the sound mode video for such a text (else music). An empty or non-numeric text leaves the
// options and the sound mode as they are.
void AplicaOpcionesAntiguasFD(EstadoOpciones& op, const QString& opciones);

RegistroFiguras RegistroFD(const VentanaPrueba& v);
void AplicaRegistroFD(VentanaPrueba& v, const RegistroFiguras& r);

void InstalaResultadosFD(DefinicionPrueba& d);

}  // namespace veq
