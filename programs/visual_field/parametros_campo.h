#pragma once
// The visual field test's parameter table as numbers: the rows p0 to p12 and the working
// distance p21 with their limits, steps and decimals, the switches and digits p13 to p20, the
// colour model and the map colours; read from and written to Pref/PrefeCampo with the one
// reader the hub uses too.

#include "common/preferencias_campo.h"
#include "programs/visual_field/colores_campo.h"

#include <QChar>
#include <QString>
#include <array>

namespace veq {

// Rows of the table by what they hold.
enum FilaCampo : int {
  FilaMeridianos = 0,
  FilaCentral = 1,       // central circle, degrees
  FilaBlanco = 2,        // moving target, degrees
  FilaAnguloMinimo = 3,
  FilaAnguloMaximo = 4,
  FilaIntervalo = 5,
  FilaVelocidad = 6,     // board widths per second
  FilaTiempoFijacion = 7,
  FilaTiempoFlash = 8,
  FilaPresentacion = 9,
  FilaEspera = 10,
  FilaCiegoX = 11,
  FilaCiegoY = 12,
  FilaDistancia = 21,    // cm
};
inline constexpr int FilasNumericasCampo = 13;  // p0 to p12
inline constexpr int FilasCampo = 22;           // row numbers 0 to 21 (13 to 20 are not rows)

// How a row is edited: the step of the +/- buttons and the decimals of each slider (-1: the row
// has no slider in the data panel).
struct EdicionFila {
  float paso = 1;
  int decimalesDatos = -1;
  int decimalesPreferencias = 0;
};
bool EsFilaCampo(int fila);  // 0..12 and 21
EdicionFila EdicionDeFila(int fila);

// Option digits of p19, in their order.
enum OpcionCampo : int { OpcionSonido = 0, OpcionLeyendas = 1, OpcionFalsos = 2, OpcionInterpola = 3 };

struct ParametrosCampo {
  std::array<float, FilasNumericasCampo> valor{4, 4, 3.5f, 3, 40, 5, 0.1f, 1.5f, 1.3f, 0.4f, 2.5f, 15, 1.5f};
  float distancia = 40;
  int estatico = 0;   // p13
  int p14 = 0;        // kept as read
  int filaColor = 0;  // p15
  int flash = 1;      // p17
  int fijacion = 3;   // p18
  std::array<int, 4> opciones{1, 0, 1, 1};
  std::array<int, 5> medida{1, 1, 0, 0, 0};
  ModeloColorCampo color;  // its `fondo` is p16
  std::array<int, 5> coloresMapa{12632256, 8454016, 8421631, 16744576, 8421504};
  std::array<LimiteFilaCampo, FilasCampo> limites{};
  QByteArray resto;  // the file's lines after the fifth (its limit lines), written back as read

  ParametrosCampo();
  float valorDe(int fila) const;  // 0 for a number that is not a row
  void fija(int fila, float v);
};

// The defaults of the preferences panel's button: the start-up defaults with background grey 50.
ParametrosCampo ParametrosDefectoBoton();

// A value typed or dragged held to the row's limits.
float RecortaFila(const ParametrosCampo& p, int fila, float v);
// One press of + (sentido 1) or - (-1): the row's step, the preferences slider's decimals,
// never past the limits.
float PasoFila(const ParametrosCampo& p, int fila, float v, int sentido);

struct LecturaParametros {
  ParametrosCampo parametros;
  bool porDefecto = false;  // the built-in defaults were taken (file missing or not usable)
  bool danado = false;      // the file was there but could not be used
};
// The start-up reading: a missing file, or one that is short, damaged, or holds a text where
// the test needs a number, gives all the defaults, limits included. A working distance that is
// not a number or below 1 cm gives 40; a blind-spot centre with X or Y at 0 gives 15, 1.5.
LecturaParametros LeeParametrosCampo(const QString& ruta);
// What the test writes: lines 1 to 5 from the table, numbers in the machine's separator.
PreferenciasCampo PrefeDeParametros(const ParametrosCampo& p, QChar separador);
bool GrabaParametrosCampo(const QString& ruta, const ParametrosCampo& p, QChar separador, QString* error);

}  // namespace veq
