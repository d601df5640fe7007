#pragma once
// The contrast test's result file and its standard export. A result file is the common head
// (ID, date, five report lines), the measured curve, the manual lists with the answer counters
// and, in the current layout, the settings the test was measured with (the preference file's
// items without the ranges and the enabled flags). The older layout ends after the counters;
// its curve may be empty, and is then derived from the counters. The export is a short list of
// the curve's values that the automatic standard mode leaves in <res>/Standard.
//
// Plain records, readers and writers; no window.

#include "programs/contrast/medidas_csf.h"
#include "programs/contrast/preferencias_csf.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace veq {

inline constexpr int LineasInformeCSF = 5;

struct ResultadoCSF {
  QString id;
  QString fecha;        // the session date of the head
  QStringList informe;  // the report lines as stored (rebuilt by ComponeInformeCSF on writing)
  CurvaCSF curva;
  // The manual lists as the file holds them: frequency list entries 1..nF and the
  // sensitivities beside the contrast list 1..nC (at index 0 and on).
  std::vector<float> frecuencias;
  std::vector<float> sensibilidades;
  ContadoresRespuesta contadores;  // as stored, also in the current layout
  bool actual = true;              // the layout with the settings
  PreferenciasCSF ajustes;         // the settings part (current layout only)
};

// The report lines: the program's title; the frequencies; a line per eye with its values.
// `sens` is the frequency line's caption (" Sens."), `ojos` the three eye names.
QStringList ComponeInformeCSF(const CurvaCSF& curva, const QString& titulo, const QString& sens,
                              const std::array<QString, OjosCSF>& ojos);

// A number as report and export lines write it: a blank in front of a value that is not
// negative, a point, at most seven significant digits.
QString TextoNumeroCSF(float valor);

// Reads a whole result file. The settings part starts from `base` (what the file does not
// hold keeps base's values; the ranges come back as the built-in ones and every frequency is
// enabled). Nothing when the file is damaged anywhere, with why in *detalle.
std::optional<ResultadoCSF> LeeResultadoCSF(LectorSecuencial& lector, const PreferenciasCSF& base,
                                            QString* detalle = nullptr);
std::optional<ResultadoCSF> LeeResultadoCSF(const QByteArray& bytes, const PreferenciasCSF& base,
                                            QString* detalle = nullptr);

// The file in the current layout; the report lines as given in `r.informe`.
void EscribeResultadoCSF(EscritorSecuencial& w, const ResultadoCSF& r, const PantallaCSF& pantalla,
                         QChar separador);
QByteArray BytesResultadoCSF(const ResultadoCSF& r, const PantallaCSF& pantalla, QChar separador);

// The curve of a file of the older layout whose point count is 0: for each frequency list
// entry, each eye's sensitivity at the lowest contrast level whose counter is positive; the
// entries with no positive counter for any eye give no point.
CurvaCSF CurvaDeContadores(const std::vector<float>& frecuencias, const std::vector<float>& sensibilidades,
                           const ContadoresRespuesta& contadores);

// The batch rewrite of one file: the bytes of a file of the older layout brought to the current
// one (its ID, date, points, counters and lists kept, an empty curve derived from the counters,
// the report lines rebuilt, `ajustes` as its settings); nothing for a file of the current
// layout (it stays as it is, byte for byte) or one that cannot be read whole.
struct ReescrituraCSF {
  enum class Estado { Reescrita, Actual, Ilegible } estado = Estado::Ilegible;
  QByteArray bytes;
  QString detalle;
};
ReescrituraCSF ReescribeResultadoCSF(const QByteArray& bytes, const PreferenciasCSF& ajustes,
                                     const PantallaCSF& pantalla, QChar separador, const QString& titulo,
                                     const QString& sens, const std::array<QString, OjosCSF>& ojos);

// The standard export of a curve; empty when every sensitivity of it is 0 (nothing is written
// then). `lanzador` as it enters file names.
struct EstandarCSF {
  QString nombre;  // <ID>(<date>)<HH>h<MM>mCSF<launcher>
  QByteArray bytes;
};
std::optional<EstandarCSF> ComponeEstandarCSF(const QString& id, const QString& fecha, int hora, int minuto,
                                              const QString& lanzador, const QString& doctor,
                                              const CurvaCSF& curva, const std::array<QString, OjosCSF>& ojos);

}  // namespace veq
