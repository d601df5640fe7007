#pragma once
// The marking test's result file: 15 lines (the head with three report lines, the ten
// parameter texts as typed with the frequency before the final contrast, options, side,
// fixation, colour set, sound mode, eye, the media indexes, the results with the mean
// contrast, and the six colours), and the older layout it is still read in.

#include "common/color_rgb.h"
#include "shell/definicion_prueba.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace veq {

struct ResultadoSesionMG {
  QString id;
  QString fecha;
  QStringList informe;     // the report lines of the head
  QStringList datos;       // the 10 parameter texts, in row order 0 to 9
  QString opciones;        // 8 digits; 9 or more in the older layout
  QString lado;            // "10", "01", "11"
  QString fijacion;        // fixation size in twips
  QString conjuntoColor;
  QString modoSonido;
  QString ojo;
  QString musica;          // an index, or a file name
  QString video;
  std::optional<int> binaural;  // none in the older layout
  int aciertos = 0;
  int fallos = 0;
  float tiempoMedio = 0;
  float contrasteMedio = 0;  // a fraction
  int cuentaMedia = 0;
  ConjuntoColores normal = ConjuntoColores(kRanurasGabor);  // background, flash, fixation
  ConjuntoColores syntonic = ConjuntoColores(kRanurasGabor);
  bool esAntiguo() const { return opciones.size() > 8; }
};

// The file read whole and checked; nothing (and *detalle says why) for a file that is not a
// complete result of this program.
std::optional<ResultadoSesionMG> LeeResultadoMG(const QByteArray& bytes, QString* detalle = nullptr);

// The 15 lines in the current layout.
QByteArray EscribeResultadoMG(const ResultadoSesionMG& r);

// Puts the program's layout reader, writer and progress measure into its definition.
void InstalaResultadosMG(DefinicionPrueba& definicion);

}  // namespace veq
