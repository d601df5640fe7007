#pragma once
// The blind spot of the visual field test, as arithmetic: its expected centre for each eye and
// the box of limits a limits screen starts from, the spot of the position screen with its two
// captions in millimetres and degrees, and the centre in degrees that screen stores (p11, p12).

#include "programs/visual_field/geometria_campo.h"

#include <QPoint>
#include <QString>
#include <array>

namespace veq {

// Limits of a blind spot by their index: right, left, upper, lower.
enum LimiteCiego : int { LimiteDerecho = 0, LimiteIzquierdo = 1, LimiteSuperior = 2, LimiteInferior = 3 };

struct PuntoCiegoEsperado {
  int cx = 0, cy = 0;  // the board's centre
  int bx = 0, by = 0;  // the centre's offset from it, twips (bx the same for both eyes)
  std::array<QPoint, 2> centros{};                 // right eye to the right, left eye to the left
  std::array<std::array<QPoint, 4>, 2> limites{};  // a box 5 degrees wide, 8 high, round each
};
// ancho, alto: the board (the whole screen); p11, p12 the centre in degrees.
PuntoCiegoEsperado CalculaPuntoCiego(int ancho, int alto, float distancia, const EscalaCampo& escala,
                                     float p11, float p12);

// The position screen's spot, twips from the screen's centre (x right, y down).
struct PosicionCiego {
  double dx = 0;
  double dy = 0;
};
PosicionCiego PosicionInicialCiego(int ojo, float distancia, const EscalaCampo& escala, float p11, float p12);
// The arrow keys move the spot 10 twips; any other key leaves it.
PosicionCiego MueveCiego(PosicionCiego p, int tecla);

// "X =-107 mm -15.0º": whole millimetres (towards zero) and the angle with one decimal, in the
// machine's separator. eje 'X' takes dx and Kx, 'Y' dy and Ky.
QString RotuloCiego(char eje, const PosicionCiego& p, const EscalaCampo& escala, float distancia, QChar separador);

// The centre in degrees with one decimal: X without its sign, Y signed (positive downwards).
struct CentroCiegoGrados {
  float x = 0;
  float y = 0;
};
CentroCiegoGrados GradosCiego(const PosicionCiego& p, const EscalaCampo& escala, float distancia);

// The limits screen's box: the four limits and the flags of those marked on this screen.
struct LimitesMarcados {
  std::array<QPoint, 4> limites{};
  std::array<bool, 4> marcados{};
  bool completos() const { return marcados[0] && marcados[1] && marcados[2] && marcados[3]; }
};
// The centre of a box of limits: between the right and left ones, between the upper and lower.
QPoint CentroLimites(const std::array<QPoint, 4>& l);

}  // namespace veq
