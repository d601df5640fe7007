#pragma once
// The single-figure test's result file (the figure tests' layout, shell/archivos_figuras.h):
// the option text of 13 characters (the twelve option digits and a "0"), the correct-figure
// set, six colour slots of each set (the fixation colour is not kept). Older files: a two-flag
// sound item with a media line of two items, option texts of 10 or 11 characters.

#include "shell/archivos_figuras.h"
#include "shell/definicion_prueba.h"
#include "shell/ventana_prueba.h"

namespace veq {

// The stored options into the window: an empty or non-numeric text leaves them as they are;
// ten characters or fewer leave the fixation type; eleven or fewer turn the flash on.
void AplicaOpcionesResultadoFS(EstadoOpciones& op, const QString& opciones);

// The window's state as a record, and a read record into the window.
RegistroFiguras RegistroFS(const VentanaPrueba& v);
void AplicaRegistroFS(VentanaPrueba& v, const RegistroFiguras& r);

void InstalaResultadosFS(DefinicionPrueba& d);

}  // namespace veq
