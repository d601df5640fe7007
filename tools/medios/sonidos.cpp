#include "tools/medios/sonidos.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace veq::medios {

namespace {

constexpr double kDosPi = 2 * std::numbers::pi;

qint16 Muestra(double v) { return qint16(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0)); }

std::vector<qint16> Cuantiza(const std::vector<double>& v) {
  std::vector<qint16> s(v.size());
  std::transform(v.begin(), v.end(), s.begin(), Muestra);
  return s;
}

}  // namespace

std::vector<qint16> TicMetronomo(int numero) {
  // A wood-block-like click: a pitched partial with its overtone, falling off in a few ms.
  const bool alto = numero == 2;
  const double f = alto ? 1760.0 : 1046.5;
  const double caida = alto ? 0.010 : 0.014;
  const int n = kFrecuencia * 60 / 1000;
  std::vector<double> v(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / kFrecuencia;
    const double ataque = std::min(1.0, t / 0.0008);
    const double env = ataque * std::exp(-t / caida);
    v[size_t(i)] = 0.7 * env * (std::sin(kDosPi * f * t) + 0.35 * std::sin(kDosPi * 2.76 * f * t));
  }
  return Cuantiza(v);
}

std::vector<qint16> Plop() {
  // A tone gliding down from 700 Hz to 180 Hz in a tenth of a second.
  const int n = kFrecuencia * 150 / 1000;
  std::vector<double> v(static_cast<size_t>(n));
  double fase = 0;
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / kFrecuencia;
    const double f = 180.0 + 520.0 * std::exp(-t / 0.03);
    fase += kDosPi * f / kFrecuencia;
    const double env = std::min(1.0, t / 0.002) * std::exp(-t / 0.045);
    v[size_t(i)] = 0.8 * env * std::sin(fase);
  }
  return Cuantiza(v);
}

std::vector<qint16> Binaural(double portadora, double pulso, int segundos) {
  const size_t n = size_t(kFrecuencia) * size_t(segundos);
  // Whole cycles in the length on both sides: the end meets the start.
  const double fi = std::round(portadora * segundos) / segundos;
  const double fd = std::round((portadora + pulso) * segundos) / segundos;
  std::vector<qint16> s(n * 2);
  for (size_t i = 0; i < n; ++i) {
    const double t = double(i) / kFrecuencia;
    s[2 * i] = Muestra(0.35 * std::sin(kDosPi * fi * t));
    s[2 * i + 1] = Muestra(0.35 * std::sin(kDosPi * fd * t));
  }
  return s;
}

namespace {

double Nota(int semitonosDesdeLa) { return 440.0 * std::pow(2.0, semitonosDesdeLa / 12.0); }

// A soft bell-like note added into a looping buffer.
void AnadeNota(std::vector<double>& v, size_t inicio, double f, double duracion, double nivel) {
  const size_t n = size_t(duracion * kFrecuencia);
  for (size_t i = 0; i < n; ++i) {
    const double t = double(i) / kFrecuencia;
    const double env = std::min(1.0, t / 0.03) * std::exp(-t / (duracion * 0.35));
    const double x = std::sin(kDosPi * f * t) + 0.25 * std::sin(kDosPi * 2 * f * t) +
                     0.08 * std::sin(kDosPi * 3 * f * t);
    v[(inicio + i) % v.size()] += nivel * env * x;
  }
}

}  // namespace

std::vector<qint16> Melodia(int segundos) {
  const size_t n = size_t(kFrecuencia) * size_t(segundos);
  std::vector<double> v(n, 0.0);
  // A pentatonic line in C major, in sixteen even steps over the length.
  const int linea[] = {3, 7, 10, 7, 12, 10, 7, 5, 3, 5, 7, 10, 7, 5, 3, -2};
  const double paso = double(segundos) / 16;
  for (int k = 0; k < 16; ++k)
    AnadeNota(v, size_t(k * paso * kFrecuencia), Nota(linea[k]), paso * 2.2, 0.22);
  // A quiet drone on C and G, whole cycles in the length so it loops cleanly.
  const double c = std::round(Nota(-21) * segundos) / segundos;
  const double g = std::round(Nota(-14) * segundos) / segundos;
  for (size_t i = 0; i < n; ++i) {
    const double t = double(i) / kFrecuencia;
    v[i] += 0.07 * std::sin(kDosPi * c * t) + 0.05 * std::sin(kDosPi * g * t);
  }
  return Cuantiza(v);
}

std::vector<qint16> Fondo(int segundos, int frecuencia) {
  const size_t n = size_t(frecuencia) * size_t(segundos);
  std::vector<double> v(n);
  // A major chord (F, A, C, F) whose loudness breathes once over the length.
  const int notas[] = {-16, -12, -9, -4};
  for (size_t i = 0; i < n; ++i) {
    const double t = double(i) / frecuencia;
    const double respiro = 0.6 + 0.4 * std::sin(kDosPi * t / segundos);
    double x = 0;
    for (int s : notas) {
      const double f = std::round(Nota(s) * segundos) / segundos;
      x += std::sin(kDosPi * f * t);
    }
    v[i] = 0.08 * respiro * x;
  }
  return Cuantiza(v);
}

}  // namespace veq::medios
