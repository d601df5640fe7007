#pragma once
// The double-Gabor result file: 17 lines (the head with three report lines, the 12 parameter
// texts, the option digits with the variation mode and the fixation size, sound mode, colour
// set and eye, the media indexes, the results and the six colours), and the older layout it
// is still read in (line 9 starting with a media file name, two media items, four colours).

#include "common/color_rgb.h"
#include "shell/definicion_prueba.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace veq {

// One result file of this program, item by item as stored.
struct ResultadoSesionGD {
  QString id;
  QString fecha;
  QStringList informe;     // the report lines of the head (three in the current layout)
  QStringList datos;       // the 12 parameter texts
  QString opciones;        // CadenaOpciones, eight digits
  QString variacion;       // the variation mode, which wins over the third digit
  QString fijacion;        // fixation size in twips
  QString modoSonido;      // in the older layout: the three items read here are dropped
  QString conjuntoColor;
  QString ojo;
  QString musica;          // an index, or a file name in old files
  QString video;
  int binaural = 0;
  bool conBinaural = true;  // false in the older layout: the binaural choice stays as it was
  int aciertos = 0;
  int fallos = 0;
  float tiempoMedio = 0;
  int cuentaMedia = 0;
  ConjuntoColores normal = ConjuntoColores(kRanurasGabor);  // background, flash, fixation
  ConjuntoColores syntonic = ConjuntoColores(kRanurasGabor);
  bool antiguo = false;
  bool esAntiguo() const { return antiguo; }
};

// The file read whole and checked. Nothing (and *detalle says why) for a file that is not a
// complete result of this program: a missing item or line, an item of the wrong kind, an
// option text without its eight digits, a contrast that is not a number, a colour outside
// 0..255. An older file comes back as the older layout gives it: sound mode 1, colour set 0,
// eye 0, black normal fixation colour and a syntonic fixation colour of 153, 204, 255.
std::optional<ResultadoSesionGD> LeeResultadoGD(const QByteArray& bytes, QString* detalle = nullptr);

// The 17 lines in the current layout.
QByteArray EscribeResultadoGD(const ResultadoSesionGD& r);

// Puts the program's layout reader, writer and progress measure into its definition.
void InstalaResultadosGD(DefinicionPrueba& definicion);

}  // namespace veq
