#pragma once
// The arithmetic of a horizontal value slider, shared by the test programs' parameter slider
// and the hub's value slider: where the knob stands for a value, which value a dragged knob
// gives, the steps of the +/- buttons and the rule for an edited bound. No window here: the
// callers move their own controls with what these functions give.
//
// Everything is in twips. A value v puts the knob's left edge at v × escala + desplazamiento,
// so that the knob's centre lies over the track at v's share of the range.

#include <QChar>
#include <QString>
#include <optional>

namespace veq {

// The track's left edge and width and the knob's width.
struct PistaDeslizador {
  double izquierda = 0;
  double ancho = 0;
  double anchoPomo = 0;
};

// The test programs round the offset once; the hub rounds the knob centre's place first and
// then the offset. The two differ by a twip now and then, and each program keeps its own.
enum class RedondeoDesplazamiento { Una, CentroPrimero };

struct EscalaDeslizador {
  double escala = 1;          // twips per unit of value
  double desplazamiento = 0;  // the knob's left edge for the value 0, whole twips

  // The knob's left edge for a value, rounded to whole twips.
  double izquierdaDe(double valor) const;
  // The value at a knob's left edge, before any rounding.
  double valorEn(double izquierda) const;
};

// A range the slider can show: both ends finite and the lowest below the highest.
bool RangoValido(double minimo, double maximo);

// Scale and offset for a track and a range. A range that is not valid (a crossed pair read
// from an old file) is laid out as one unit wide from its lowest value, so the knob never
// gets an infinite or reversed place.
EscalaDeslizador CalculaEscala(const PistaDeslizador& pista, double minimo, double maximo,
                               RedondeoDesplazamiento redondeo = RedondeoDesplazamiento::Una);

// A value rounded to a row's decimals (half to even on its decimal text) and kept as a single.
float RedondeaValor(double valor, int decimales);

// A value past an end becomes that end: above the highest the highest, below the lowest the
// lowest.
float RecortaValor(float valor, float minimo, float maximo);

// One move of a dragged knob: the value at the knob's new left edge, rounded to the decimals;
// past an end, the end's value with the knob at the end's place. `izquierda` is in whole twips.
struct PosicionPomo {
  float valor = 0;
  double izquierda = 0;
  bool enElLimite = false;  // the value was past an end
};
PosicionPomo ArrastraPomo(const EscalaDeslizador& escala, double izquierdaNueva, float minimo,
                          float maximo, int decimales);

// The +/- buttons: one step up only while the value is below the highest, one step down only
// while it is above the lowest; the result is rounded to the decimals and not clamped, so a
// press may pass the end by less than a step. Nothing (no change) when the value is at or past
// the end.
std::optional<float> SubePaso(float valor, float paso, float maximo, int decimales);
std::optional<float> BajaPaso(float valor, float paso, float minimo, int decimales);

// A typed bound as a number, with either decimal separator; nothing for a text that is not a
// number or that no single can hold.
std::optional<float> LeeLimite(const QString& texto, QChar separadorLocal);

// An edited bound is kept only when the lowest stays below the highest: a new lowest must lie
// below the current highest, a new highest above the current lowest. So the scale never
// divides by zero and never turns negative.
enum class Limite { Minimo, Maximo };
bool LimiteAceptable(Limite cual, float nuevo, float minimo, float maximo);

}  // namespace veq
