#pragma once
// The single-Gabor result file: 15 lines (the head with three report lines, the 12 parameter
// texts as typed, options, side, fixation, sound mode, colour set, eye, the media indexes, the
// results and the six colours), and the older layouts it is still read in.

#include "common/color_rgb.h"
#include "shell/definicion_prueba.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace veq {

// One result file of this program, item by item as stored.
struct ResultadoSesionGS {
  QString id;
  QString fecha;
  QStringList informe;     // the report lines of the head (three in the current layout)
  QStringList datos;       // the 12 parameter texts as typed
  QString opciones;        // CadenaOpciones; longer than 9 characters in the older layout
  QString lado;            // "10", "01", "11"
  QString fijacion;        // fixation size in twips
  QString modoSonido;
  QString conjuntoColor;
  QString ojo;
  QString musica;          // an index, or a file name in old files
  QString video;
  int binaural = 0;
  int aciertos = 0;
  int fallos = 0;
  float tiempoMedio = 0;
  int cuentaMedia = 0;
  ConjuntoColores normal = ConjuntoColores(kRanurasGabor);  // background, flash, fixation
  ConjuntoColores syntonic = ConjuntoColores(kRanurasGabor);
  // Older layouts the file was found in.
  bool medioAntiguo = false;     // line 8 with music and video only
  bool coloresAntiguos = false;  // four colour lines
  bool esAntiguo() const { return medioAntiguo || coloresAntiguos; }
};

// The file read whole and checked. Nothing (and *detalle says why) for a file that is not a
// complete result of this program in either layout: a missing item or line, an item of the
// wrong kind, an option digit or a contrast text that is not a number, a colour outside 0..255.
// The older colour layout is taken only when the file ends right after its fourth colour line;
// its four colours come back already rearranged into the two sets.
std::optional<ResultadoSesionGS> LeeResultadoGS(const QByteArray& bytes, QString* detalle = nullptr);

// The 15 lines in the current layout.
QByteArray EscribeResultadoGS(const ResultadoSesionGS& r);

// Puts the program's layout reader, writer and progress measure into its definition.
void InstalaResultadosGS(DefinicionPrueba& definicion);

}  // namespace veq
