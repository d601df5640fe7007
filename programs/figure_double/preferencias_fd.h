#pragma once
// The double-figure test's preference file Pref/PrefeOvrinFD: the figure tests' 27 lines
// (shell/archivos_figuras.h) with the rows as numbers, the matching criterion as line 3's own
// item (a whole number) and an option text of nine digits:
//   1 touch, 2 symmetric pair, 3 variable size, 4 flash, 5 beeps, 6 same area, 7 legends,
//   8 fixation shown, 9 fixation type.

#include "shell/archivos_figuras.h"
#include "shell/ventana_prueba.h"

#include <QString>

namespace veq {

inline constexpr FormaArchivosFiguras kFormaFD{.filas = FilasGuardadas::ComoNumero,
                                              .minimoOpciones = 9,
                                              .ranurasResultado = 7,
                                              .ranurasAntiguasCortas = 6,
                                              .largoOpcionesCortas = 10,
                                              .largoOpcionesResultado = 11};

QString CadenaOpcionesFD(const EstadoOpciones& op);
// Positions 1 to 9 into the options (a shorter text leaves them as they are).
void LeeOpcionesFD(EstadoOpciones& op, const QString& cadena);
// Positions 1 to 8, which every form of the option text keeps in the same places; the side is
// both, there is no position mark.
void LeeOpcionesComunesFD(EstadoOpciones& op, const QString& cadena);

bool LeePreferenciasFD(VentanaPrueba& v, const QString& ruta, PreferenciasPrueba& prefe);
bool GrabaPreferenciasFD(VentanaPrueba& v, const QString& ruta, QString* error);

}  // namespace veq
