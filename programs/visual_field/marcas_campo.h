#pragma once
// The five fixation marks of the visual field test and their animation: which timer drives
// each, at what interval, and the value each tick shows (a character code for the clock and the
// digits, a width in fortieths of the central mark for the ring and the heartbeat).

#include <QString>
#include <functional>

namespace veq {

enum class TipoFijacion { Reloj = 0, Aro = 1, Latido = 2, Numero = 3, Bola = 4 };
inline constexpr int NumeroTiposFijacion = 5;
TipoFijacion TipoFijacionDe(int indice);  // out of range: Bola

struct CicloMarca {
  int primero = 0;
  int fin = 0;
  int valor = 0;
  int paso = 1;
  bool operator==(const CicloMarca&) const = default;
};

// The cycle a mark starts with (Bola has none: all zero).
CicloMarca IniciaCiclo(TipoFijacion tipo);
// One tick: the clock and the digits step through their codes; the ring and the heartbeat
// swing up past their end and back down to their first value.
void AvanzaCiclo(TipoFijacion tipo, CicloMarca& ciclo);

// The clock faces 189 to 193 are drawn 15 twips further right.
int DesplazamientoCaracter(int codigo);
// Half width (ring) or half size (heartbeat) of the mark at a tick's value.
int MitadMarca(int hx, int valor);

// The tick interval of a mark in ms (tiempoFijacion p7 in s); 0 when it does not tick, so a
// fixation time of 0 leaves the mark still.
int IntervaloMarca(TipoFijacion tipo, float tiempoFijacion);
// The flashing ball's dark time starts every p8 seconds; 0 when it does not flash.
int IntervaloApagado(bool flash, float tiempoFlash);
inline constexpr int DuracionApagado = 40;  // ms dark

// The largest font size whose character height is at most 3 x hy: the clock searches from 72
// down to 5, the digits from 40 down to 6; below that the mark is shown at size 4.
int TamanoFuenteMarca(TipoFijacion tipo, int hy, const std::function<double(int tamano)>& altoCaracter);

}  // namespace veq
