// The sounds installed with the suite, synthesised so that no binary is kept in the tree.
#pragma once

#include <QtGlobal>
#include <vector>

namespace veq::medios {

inline constexpr int kFrecuencia = 22050;  // samples a second of every generated sound

// The two metronome ticks (1 or 2): short, distinct, the second higher and brighter.
std::vector<qint16> TicMetronomo(int numero);

// The short drop-like sound of a refused access code.
std::vector<qint16> Plop();

// A binaural beat: stereo samples (left, right, left, ...), one pure tone in each ear,
// `portadora` hertz on the left and `portadora + pulso` on the right. Every tone fits a whole
// number of cycles in the length, so the sound loops without a click.
std::vector<qint16> Binaural(double portadora, double pulso, int segundos);

// A short calm melody over a soft drone, mono, `segundos` long; notes that ring past the end
// go on at the start, so it loops without a gap.
std::vector<qint16> Melodia(int segundos);

// A slow, soft chord that swells and fades, mono, looping: the rest video's own sound.
std::vector<qint16> Fondo(int segundos, int frecuencia);

}  // namespace veq::medios
