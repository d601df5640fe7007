#pragma once
// The double-figure test's pairs: the matching criterion, the two figures of a pair (same or
// different under it) and their places in the two halves of the board.

#include "platform/random.h"
#include "shell/ensayo_figuras.h"

#include <QString>

namespace veq {

// The matching criterion: what two figures must share to be "the same".
enum CriterioPar : int { kFormasIguales = 0, kColoresIguales = 1, kFormaYColor = 2 };
inline constexpr int kCriterios = 3;

// A stored criterion outside 0..2 is the default, same colour.
int CriterioValido(int criterio);
// A stored criterion: its whole number, or the default when it is not a number.
int CriterioDeTexto(const QString& texto, QChar separadorLocal);
// Clicking the criterion row steps 0 -> 1 -> 2 -> 0.
inline int SiguienteCriterio(int criterio) { return (CriterioValido(criterio) + 1) % kCriterios; }

// Whether two figures are the same under the criterion. Shape codes are this test's own
// (common/figuras.h FiguraDoble), colours 0..3 (slot colour + 2).
bool IgualesSegun(int criterio, const TipoFigura& a, const TipoFigura& b);

struct ParFiguras {
  TipoFigura primera, segunda;  // `correcta` holds the pair's matching flag in both
  bool coincide = true;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // centres, twips
};

// The two figures: the first drawn at random; a matching pair copies it and draws again what
// the criterion leaves free; a pair that does not match draws its second figure until it
// differs under the criterion, at most kIntentosPar times, then steps the shape (or, under the
// same-colour criterion, the colour) on so that it differs.
inline constexpr int kIntentosPar = 64;
ParFiguras EligePar(int criterio, bool coincide, platform::Random& azar);

// Places on a board of W x H twips: the first in the left half (x 0.2 W to 0.3 W, y 0.4 H to
// 0.6 H), the second in the right half; with symmetry at the first's height, half the board
// further right.
void ColocaPar(ParFiguras& par, double W, double H, bool simetria, platform::Random& azar);

}  // namespace veq
