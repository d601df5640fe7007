#pragma once
// The temporary folder that the file tests of common/ write their damaged and edited copies
// into, and the reader of what a writer left there.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace veq::prueba {

// The bytes of a file, empty when it cannot be read.
QByteArray Lee(const QString& ruta);

class CarpetaTemporalTest : public ::testing::Test {
 protected:
  // Writes `bytes` as the file `nombre` of the folder (replacing it) and gives its path.
  QString Escribe(const QString& nombre, const QByteArray& bytes);
  QString Escribe(const char* nombre, const QByteArray& bytes) { return Escribe(QString::fromLatin1(nombre), bytes); }

  QTemporaryDir dir_;
};

}  // namespace veq::prueba
