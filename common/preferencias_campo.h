#pragma once
// Pref/PrefeCampo: the visual field test's saved settings. The field test owns the file; the
// hub reads its five lines at every start (grey level, hue levels and orders, map colours) and
// writes it only when it was missing or could not be read. Whatever follows the fifth line (the
// test's editing limits) is kept byte for byte on every write.

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

#include "common/fallo_lectura.h"

namespace veq {

inline constexpr char ArchivoPrefeCampo[] = "PrefeCampo";

// Held item by item as read, so that a writer gives back what the field test wrote.
struct PreferenciasCampo {
  std::array<double, 7> linea1{40, 4, 4, 3.5, 3, 40, 5};  // distance, p0..p5
  std::array<double, 5> linea2{0.1, 1.5, 1.3, 0.4, 2.5};   // p6..p10
  QString opciones = QStringLiteral("1011");
  QString medida = QStringLiteral("11000");
  std::array<double, 8> linea3{0, 0, 0, 1, 1, 3, 15, 1.5};  // p13..p18, blind spot X, Y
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

std::optional<PreferenciasCampo> LePrefeCampo(const QString& ruta, FalloLectura* fallo = nullptr);
// The grey model goes back bare when it is a plain number, quoted otherwise; `resto` follows.
QByteArray BytesPrefeCampo(const PreferenciasCampo& p);
bool GrabaPrefeCampo(const QString& ruta, const PreferenciasCampo& p, QString* error = nullptr);

// The start-up rule: a readable file is taken as it is and never written; a missing or
// unreadable one gives the defaults (keeping any lines after the fifth that can still be
// found) and is written at once. *error says why that write failed.
PreferenciasCampo CargaPrefeCampo(const QString& ruta, QString* error = nullptr);

}  // namespace veq
