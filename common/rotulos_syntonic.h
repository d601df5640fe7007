#pragma once
// The names of the syntonic swatches, as every syntonic colour panel of the suite shows them:
// name labels 0 to 22, each with its letter code, its name as the colour table stores it (the
// Symbol face shows it as Greek letters), its label row and whether it changes face with the
// naming; and the swatches of each row, left to right. Swatches 23 and on carry no name.

#include <array>

namespace veq {

struct RotuloSyntonic {
  const char* letras;  // the letter code
  const char* griego;  // the stored name; in the Symbol face a alpha, d delta, q theta, p pi,
                       // w omega, u upsilon, l lambda, m mu
  int fila;            // the label row on the panel (0..2); -1 for label 22, which stands in none
  bool simbolo;        // false: "D", "S" and "N" are no Greek letters and stay in Arial
};

inline constexpr int UltimoRotuloSyntonic = 22;    // labels 0..22 carry a name
inline constexpr int UltimoRotuloConFuente = 21;   // labels 0..21 change face with the naming
inline constexpr int PrimeraMuestraPequena = 22;   // swatches 22..31 stand in two columns of five

inline constexpr std::array<RotuloSyntonic, UltimoRotuloSyntonic + 1> RotulosSyntonic{{
    {"a", "a", 0, true},    {"b", "d", 0, true},    {"c", "q", 0, true},    {"3", "p", 1, true},
    {"0", "w", 2, true},    {"1", "u", 2, true},    {"D", "D", 1, false},   {"S", "S", 0, false},
    {"N", "N", 2, false},   {"2", "l", 2, true},    {"x", "m", 1, true},    {"a0", "aw", 0, true},
    {"ab", "ad", 0, true},  {"ac", "aq", 0, true},  {"xc", "mq", 1, true},  {"xb", "md", 1, true},
    {"x1", "mu", 1, true},  {"x3", "mp", 1, true},  {"31", "pu", 2, true},  {"10", "uw", 2, true},
    {"30", "pw", 2, true},  {"0", "w", 2, true},    {"N", "N", -1, false},
}};

// The named swatches of each label row, left to right.
inline constexpr std::array<int, 7> FilaSyntonic1{11, 0, 12, 13, 1, 2, 7};
inline constexpr std::array<int, 7> FilaSyntonic2{15, 14, 10, 17, 16, 3, 6};
inline constexpr std::array<int, 8> FilaSyntonic3{5, 18, 20, 9, 4, 19, 21, 8};

// The label row of a name label (0..2), -1 for one that stands in no row.
constexpr int FilaRotuloSyntonic(int etiqueta) {
  return etiqueta >= 0 && etiqueta <= UltimoRotuloSyntonic ? RotulosSyntonic[static_cast<size_t>(etiqueta)].fila
                                                          : -1;
}

}  // namespace veq
