#pragma once
// Pref/PrefeCampo: the visual field test's saved settings. The field test owns the file; the
// hub reads its five lines at every start (grey level, hue levels and orders, map colours) and
// writes it only when it was missing or could not be read. Whatever follows the fifth line (the
// test's editing limits) is kept byte for byte on every write.

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

#include "common/copia_danada.h"
#include "common/fallo_lectura.h"

namespace veq {

inline constexpr char ArchivoPrefeCampo[] = "PrefeCampo";

// Held item by item as read, so that a writer gives back what the field test wrote. Lines 1
// to 3 stay texts: the field test writes most of them quoted in the machine's number format,
// and a text there (an empty working distance, say) is the field test's to judge, never a
// reason for the hub to replace the file.
struct PreferenciasCampo {
  std::array<QString, 7> linea1{QStringLiteral("40"), QStringLiteral("4"), QStringLiteral("4"),
                                QStringLiteral("3.5"), QStringLiteral("3"), QStringLiteral("40"),
                                QStringLiteral("5")};  // distance p21, p0..p5
  std::array<QString, 5> linea2{QStringLiteral("0.1"), QStringLiteral("1.5"), QStringLiteral("1.3"),
                                QStringLiteral("0.4"), QStringLiteral("2.5")};  // p6..p10
  QString opciones = QStringLiteral("1011");
  QString medida = QStringLiteral("11000");
  std::array<QString, 8> linea3{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("3"),
                                QStringLiteral("15"), QStringLiteral("1.5")};  // p13..p18, blind spot X, Y
  QString modeloGris = QStringLiteral("50");  // "g" or "g-x-y"; the grey level is g
  std::array<int, 3> niveles{255, 255, 255};
  std::array<int, 3> ordenes{1, 2, 3};
  std::array<int, 5> colores{12632256, 8454016, 8421631, 16744576, 8421504};
  QByteArray resto;  // the lines after the fifth, raw, written back unchanged
  // Not an item: the record stands for a missing or unreadable file, which is then (and only
  // then) written by the hub.
  bool porDefecto = false;
  bool operator==(const PreferenciasCampo&) const = default;

  int nivelGris() const;  // the number before the first "-", 0 when there is none
};

// The grey level of a grey model text ("205-0-55", "120-30" or a bare "50"): its first number,
// rounded; 0 when it has none. Every reader that keeps one grey level takes it so.
int NivelGrisDeModelo(const QString& modelo);

// The grey model of line 4 item 1 as the field test holds it: a the grey of colour 0, b the
// other channels of every hue, c the background grey.
struct ModeloGris {
  int a = 205;
  int b = 0;
  int c = 55;
  bool operator==(const ModeloGris&) const = default;
};
// "a-b-c"; "a-b" (c is then 255 - a); or a bare "a" (b is then 0 and c keeps `cAnterior`).
// Nothing when a piece is not a whole number or there are more than three.
std::optional<ModeloGris> PartirModeloGris(const QString& texto, int cAnterior = 0);
QString TextoModeloGris(const ModeloGris& m);  // "a-b-c"

// How the items of lines 1 to 4 go on disk. The hub's form (its defaults) writes every number
// bare and the grey model as one bare number; the field test's form quotes the items it keeps
// as texts (lines 1 and 2, the measurement digits, the blind-spot centre, the grey model) and
// writes p13 to p18 bare.
enum class FormaPrefeCampo { Hub, Prueba };

std::optional<PreferenciasCampo> LePrefeCampo(const QString& ruta, FalloLectura* fallo = nullptr);
// Lines 1 to 5 in the given form, then `resto` (the field test, which writes no limit lines,
// leaves it empty). A text that cannot be stored refuses the write.
QByteArray BytesPrefeCampo(const PreferenciasCampo& p, FormaPrefeCampo forma = FormaPrefeCampo::Hub);
bool GrabaPrefeCampo(const QString& ruta, const PreferenciasCampo& p, QString* error = nullptr,
                     FormaPrefeCampo forma = FormaPrefeCampo::Hub);

// The start-up rule: a readable file is taken as it is and never written; a missing or
// unreadable one gives the defaults (keeping any lines after the fifth that can still be
// found) and is written at once, an unreadable one after its copy "PrefeCampo.damaged" was
// kept (*copia says whether). When that copy fails, the defaults are used but not written
// (porDefecto false). *error says why the copy or the write failed.
PreferenciasCampo CargaPrefeCampo(const QString& ruta, QString* error = nullptr, CopiaDanada* copia = nullptr);

// ---- The field test's editing limits of its parameter rows ---------------------------------

struct LimiteFilaCampo {
  int alto = 0;  // highest value
  int bajo = 0;  // lowest value
  bool operator==(const LimiteFilaCampo&) const = default;
};
inline constexpr int FilasLimitesPrefeCampo = 11;  // rows 0 to 10 may stand in the file
using LimitesPrefeCampo = std::array<LimiteFilaCampo, FilasLimitesPrefeCampo>;

// The built-in limits of parameter row `fila` (0 to 12, and 21 for the working distance);
// {0, 0} for any other row.
LimiteFilaCampo LimiteCampoDefecto(int fila);

enum class EstadoLimitesCampo {
  Ninguno,  // no data after the fifth line: the built-in limits hold
  Leidos,   // eleven pairs read
  Danados,  // a pair missing or not whole numbers: the field test then takes every default
};
// The limits of rows 0 to 10 from the lines after the fifth (highest, then lowest, a row a
// line). `limites` gets the pairs read, or the built-in limits when there are none or they are
// damaged. A highest limit above 23 for row 0 counts as 23, the most meridians a result holds.
EstadoLimitesCampo LeeLimitesPrefeCampo(const PreferenciasCampo& p, LimitesPrefeCampo& limites);

}  // namespace veq
