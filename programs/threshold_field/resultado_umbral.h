#pragma once
// The threshold test's result file in the results folder OvrinUM: the suite's common head with
// three report lines (title and grid, the counts, the mean contrast), the calibration line, the
// rows, options and three colour sets of the run, then each point's level, mark and whether it
// was presented, and each point's training counts. The reader also takes the two older layouts:
// one report line with two items per point (every point presented), and a four-digit option
// text with three colour lines per mode (no fixation colour, fixed target size, frames and
// fixation on). A file is read whole or not at all.

#include "programs/threshold_field/geometria_umbral.h"
#include "programs/threshold_field/medidas_umbral.h"
#include "programs/threshold_field/preferencias_umbral.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace veq {

inline constexpr char CarpetaUmbral[] = "OvrinUM";

// Line 5: 0, the beep length, the working distance, the screen width, the inch flag, 0. A
// rewrite keeps what the file held.
struct CalibradoUmbral {
  float cero = 0;
  float pitido = 0;     // ms
  float distancia = 0;  // cm
  float anchoPantalla = 0;
  bool pulgadas = false;
  float final = 0;
  friend bool operator==(const CalibradoUmbral&, const CalibradoUmbral&) = default;
};

// The rows, options, colours and eye a result file holds (row 7 is not stored).
struct AjustesUmbral {
  std::array<float, FilasUmbral - 1> valor{300, 9, 3, 5, 20, 9, 6};
  std::array<int, OpcionesUmbral> opciones{0, 0, 1, 1, 0, 1, 0};
  int modoColor = 0;
  int ojo = 0;
  ColoresModos colores = ColoresModosDefecto();
  friend bool operator==(const AjustesUmbral&, const AjustesUmbral&) = default;
};

struct RegistroUmbral {
  QString id;      // line 1: the patient
  QString nombre;  // line 1: the file's own name
  QStringList cabeceras;
  CalibradoUmbral calibrado;
  AjustesUmbral ajustes;
  bool conTipoFijacion = true;  // the option text held digit 7 (else the fixation type stays)
  MedidasUmbral medidas;        // grid, levels, marks, presented flags, training counts
};

// The three report lines: the title with the grid ("   10 x 6"), the counts under the results
// panel's captions (seen, failed, missing), the mean contrast under its caption.
struct RotulosUmbral {
  QString titulo = QStringLiteral("Umbrales de campo");
  QString aciertos = QStringLiteral("Aciertos");
  QString fallos = QStringLiteral("Fallos");
  QString faltan = QStringLiteral("Faltan");
  QString contraste = QStringLiteral("Contraste medio");
};
QStringList ComponeCabecera(const RotulosUmbral& rotulos, const MedidasUmbral& m, QChar separador);

// The columns the first report line gives: the whole number before its last " x "; without
// " x ", the first digit and the one after it when that is a digit too. 0 when it gives none.
int ColumnasDeCabecera(const QString& cabecera);

// The file's bytes. The report lines are composed from the record's points (ComponeCabecera);
// rows are written as texts in `separador`.
QByteArray BytesResultadoUmbral(const RegistroUmbral& r, const RotulosUmbral& rotulos, QChar separador);

struct LecturaUmbral {
  std::optional<RegistroUmbral> registro;  // nullopt: the file is missing or damaged
  QString detalle;                          // what failed, for the log
};
// Reads a result file's bytes. A grid whose columns the first report line does not give takes
// the columns of a window of that size (twips). Points past what a grid of the limits can hold,
// levels outside 0..15 and a file ending inside a block are damage.
LecturaUmbral LeeResultadoUmbral(const QByteArray& bytes, double anchoVentana, double altoVentana);
LecturaUmbral LeeResultadoUmbral(const QString& ruta, double anchoVentana, double altoVentana);

// Writes the file into `carpeta` (created when missing) by atomic replace: on failure the old
// file stays as it was, and *error says why.
bool GrabaResultadoUmbral(const QString& carpeta, const RegistroUmbral& r, const RotulosUmbral& rotulos,
                          QChar separador, QString* error = nullptr);

}  // namespace veq
