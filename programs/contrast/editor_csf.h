#pragma once
// The frequency and norm table editor's rules: each of the four norms of a test frequency is
// kept as a sensitivity S and a contrast C = 100 / S; the editor shows and takes either form.
// Only numbers above 0 are taken (one form is 100 over the other, and the graph takes their
// logarithms); a frequency too.

#include "programs/contrast/preferencias_csf.h"

#include <QString>

namespace veq {

enum class VistaNormas { Sensibilidades, Contrastes };

// The norm of row `fila` (NormaCSF) as the view shows it: "##0" of the sensitivity, or "##0.00"
// of the contrast.
QString TextoNorma(const NormaFrecuencia& b, int fila, VistaNormas vista, QChar separador);

// A typed norm: in the sensitivity view S = v and C = 100 / v, in the contrast view the other
// way round. False, with nothing changed, for a text that is no number above 0.
bool PonNorma(NormaFrecuencia& b, int fila, const QString& texto, VistaNormas vista, QChar separador);

// A typed test frequency: taken when it is a number above 0.
bool PonFrecuenciaNorma(NormaFrecuencia& b, const QString& texto, QChar separador);

}  // namespace veq
