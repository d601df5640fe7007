#pragma once
// The preference and result files of the figure tests, which share one skeleton.
//
// Preferences, 27 lines:
//   1      patient ID, date
//   2      the texts (or numbers) of rows 1, 2, 3, 6, 7, 4, 0, 5
//   3      option digits, the program's own item (the correct-figure set, or the matching
//          criterion), fixation size in twips, sound mode, colour set, eye
//   4      music, video, binaural index
//   5-11   the normal set's seven slots, 12-18 the syntonic set's (red, green, blue)
//   19-27  highest and lowest value of rows 0 to 8 (a file may end before them)
//
// Results: the head (ID, date, count k, k report lines), the rows as line 2 above, line 3's
// items all as texts, music, video and binaural, hits, misses, mean time and timed answers,
// then the colour lines of both sets.

#include "common/archivo_secuencial.h"
#include "shell/definicion_prueba.h"
#include "shell/ventana_prueba.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace veq {

// The rows in the order the files keep them.
inline constexpr std::array<int, 8> kOrdenFilasFiguras{1, 2, 3, 6, 7, 4, 0, 5};
inline constexpr int kFilasFiguras = 9;  // rows with bounds; row 8 is the fixation

// How a preference file stores the rows of line 2 and the program's own item of line 3:
// the boxes' texts with a quoted item (the single-figure test), or bare numbers with a whole
// number for the item (the double-figure test).
enum class FilasGuardadas { ComoTexto, ComoNumero };

// What differs between the figure tests' files.
struct FormaArchivosFiguras {
  FilasGuardadas filas = FilasGuardadas::ComoTexto;
  int minimoOpciones = 11;       // a shorter option text makes a preference file unusable
  int ranurasResultado = 6;      // colour slots a result file keeps of each set
  // An older result file (its two-flag sound item) whose option text has at most
  // `largoOpcionesCortas` characters keeps this many slots of each set; a longer one keeps
  // ranurasResultado.
  int ranurasAntiguasCortas = 6;
  int largoOpcionesCortas = 10;
  int largoOpcionesResultado = 13;  // the option text of a result file (zeros past the flags)
};

// Preferences: `prefe` in the shell's form (rows 0 to 7 in row order, side from option
// positions 9 and 10) and the program's own item. False when the file cannot be used whole:
// the program then takes its defaults.
bool LeePreferenciasFiguras(const QString& ruta, const FormaArchivosFiguras& forma,
                            PreferenciasPrueba& prefe, QString& propio);
// The file's bytes: `prefe` as PreferenciasActuales gives it, its option text already the
// program's digits.
EscritorSecuencial EscritorPreferenciasFiguras(const PreferenciasPrueba& prefe, const QString& propio,
                                               const FormaArchivosFiguras& forma);

// The sound item of an older preference file: two flags ("10" music, "11" video).
int ModoSonidoPreferencia(const QString& item);

// A result file as stored.
struct RegistroFiguras {
  QString id, fecha;
  QStringList informe;
  QStringList datos;        // the texts of rows 0 to 7 (the file keeps them in kOrdenFilasFiguras)
  QString opciones;         // as stored
  QString propio;           // the correct-figure set, or the criterion
  QString fijacion, modoSonido, conjuntoColor, ojo;  // as stored
  QString musica, video;
  int binaural = 0;
  bool medioAntiguo = false;  // the older media line: no binaural index
  int aciertos = 0, fallos = 0;
  float tiempoMedio = 0;
  int cuentaMedia = 0;
  ConjuntoColores normal, syntonic;

  // The sound mode of line 6: its number, at most 3 (0 when it is not one).
  int ModoSonido() const;
  // The eye: 0 when the item is not a number. The colour set: 0 above 1.
  int Ojo() const;
  int Conjunto() const;
};

std::optional<RegistroFiguras> LeeRegistroFiguras(const QByteArray& bytes, const FormaArchivosFiguras& forma,
                                                  QString* detalle = nullptr);
QByteArray EscribeRegistroFiguras(const RegistroFiguras& r, const FormaArchivosFiguras& forma);

// The window's state as a record, all but the options and the program's item: the head (in
// the batch rewrite, each file's own patient and date), report lines, rows, fixation, sound,
// colour set, eye, media, counts and both colour sets.
RegistroFiguras RegistroFigurasDeVentana(const VentanaPrueba& v);

// A read record into the window, all but the options and the program's item: the head, the
// rows, the fixation size (and its row), sound mode, colour set and eye, media, counts and
// mean, and both colour sets (a slot the file does not keep stays as it is).
void AplicaRegistroFiguras(VentanaPrueba& v, const RegistroFiguras& r);

}  // namespace veq
