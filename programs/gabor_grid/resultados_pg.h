#pragma once
// The grid search test's result file, <res>/Patchgrid/<name>: 15 lines.
//
//   1      patient ID, session date, 3 (the report lines that follow)
//   2-4    report lines: the program title, the hits line, the misses line
//   5      the texts of parameter rows 0 to 4, as typed
//   6      rows 5, 6 and 7, then two empty texts
//   7      option digits (8), two empty texts, colour set, sound kind, eye (texts of a digit)
//   8      music, video and binaural index
//   9      hits, misses, time sum (s), trials timed, minimum contrast (a fraction)
//   10-15  normal then syntonic set: background, flash, a third colour
//
// The older layout still read: nine option characters, and line 8 without the binaural index;
// its contrasts were fractions. And what the results panel, the report lines and the progress
// chart make of the results.

#include "common/color_rgb.h"
#include "programs/gabor_grid/ensayo_pg.h"
#include "programs/gabor_grid/preferencias_pg.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace veq {

struct ResultadoRejilla {
  QString id;
  QString fecha;
  QStringList informe;  // the report lines of the head
  std::array<QString, kFilasRejilla> datos;
  QString opciones;     // 8 digits; 9 in the older layout
  std::array<QString, 5> tras;  // the five items after the option text on line 7
  int musica = 0;
  int video = 0;
  std::optional<int> binaural;  // none in the older layout
  ResultadosRejilla resultados;
  std::array<ColorRGB, 3> normal{};
  std::array<ColorRGB, 3> syntonic{};
  bool esAntiguo() const { return opciones.size() > 8; }
};

// The file read whole and checked; nothing (and *detalle says why) for a file cut anywhere or
// with an item that is not what it should be.
std::optional<ResultadoRejilla> LeeResultadoRejilla(const QByteArray& bytes, QString* detalle = nullptr);

// The 15 lines in the current layout (the option text as its eight digits, colour set, sound
// kind and eye from `tras` items 2 to 4).
QByteArray EscribeResultadoRejilla(const ResultadoRejilla& r);

// What a read file means whatever its layout: the row values (older files' fractional
// contrasts made per cent), the options, colour set, sound kind and eye.
struct ResultadoInterpretado {
  std::array<float, kFilasRejilla> valores{};
  OpcionesRejilla opciones;
  int conjuntoColor = 0;
  int modoSonido = 0;
  int ojo = 0;
};
ResultadoInterpretado InterpretaResultado(const ResultadoRejilla& r, QChar separador);

// A read record brought to the current layout: the values as the boxes show them (older
// contrasts in %), the eight option digits, colour set, sound kind and eye as their own items,
// the binaural index (0 when the file had none).
ResultadoRejilla ALayoutActual(const ResultadoRejilla& r, QChar separador);

// ---- the results panel and the report lines

// The six values: hits, misses, their percentages (each rounded half to even), the mean time
// per trial to 2 decimals ("0" without trials) and the minimum contrast in % ("##0.0"); all
// "0" when there is no answer.
std::array<QString, 6> ValoresResultados(const ResultadosRejilla& r, QChar separador);

// Report lines 1 to 3 from the captions of hits, misses and mean time and the six values.
// The first two are indented so that their " = " lines up with the third's.
std::array<QString, 3> LineasInforme(const std::array<QString, 3>& rotulos,
                                     const std::array<QString, 6>& valores);

// ---- the progress chart

struct PuntoProgreso {
  QString etiqueta;  // " yyyy-mm-dd-HHhMMm"
  double aciertos = 0;        // % of hits, 2 decimals
  double contrasteMinimo = 0; // %, 2 decimals
  bool marcado = true;
};

// The point of one stored session; nothing for a session without answers.
std::optional<PuntoProgreso> PuntoDeResultado(const QString& nombre, const ResultadoRejilla& r);

// One line of the progress list: a bullet when the point is drawn, the label, the per cent of
// hits ending at column 30 ("##0.0") and the minimum contrast ending at column 38 ("##0.00").
QString LineaProgreso(const PuntoProgreso& p, QChar separador);

// The top of the chart for measure 0 (hits) or 1 (minimum contrast): int(largest + 0.9) of
// the drawn points.
int TopeProgreso(const std::vector<PuntoProgreso>& puntos, int medida);

}  // namespace veq
