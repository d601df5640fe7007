#pragma once
// The single-figure test's preference file Pref/PrefeOvrinFS (the figure tests' 27 lines,
// shell/archivos_figuras.h) and its option text of twelve digits:
//   1 touch, 2 answer on the figure, 3 variable size, 4 pointer, 5 beeps, 6 same area,
//   7 legends, 8 fixation shown, 9 left side, 10 right side, 11 fixation type, 12 flash.
// Its own item of line 3 is the correct-figure set: colours 1-4 then shapes 0-3, "0" or "1".

#include "common/figuras.h"
#include "shell/archivos_figuras.h"
#include "shell/ventana_prueba.h"

#include <QString>

namespace veq {

inline constexpr FormaArchivosFiguras kFormaFS{};

// The twelve digits of the window's options.
QString CadenaOpcionesFS(const EstadoOpciones& op);
// The digits into the options: positions 1 to 11 (9 and 10, the side, only when one of them
// is "1"); position 12 only in a text longer than 11, else flash is on.
void LeeOpcionesFS(EstadoOpciones& op, const QString& cadena);

// The correct-figure set as its eight digits, and back (a text too short leaves the rest
// unticked).
QString CadenaFiguras(const MarcasFiguras& m);
MarcasFiguras MarcasDeCadena(const QString& cadena);

// The program's hooks: the file read into `prefe` (the set then into the window), and the
// window's preferences written as they stand.
bool LeePreferenciasFS(VentanaPrueba& v, const QString& ruta, PreferenciasPrueba& prefe);
bool GrabaPreferenciasFS(VentanaPrueba& v, const QString& ruta, QString* error);

}  // namespace veq
