/*
 * Reads and writes whole files as raw bytes for the file tests, with no conversion of line ends.
 */
#include "common/tests/support_archivos.h"

#include <QFile>

#include "platform/files.h"

namespace veq::prueba {

QByteArray Lee(const QString& ruta) { return platform::readAll(ruta).value_or(QByteArray()); }

QString CarpetaTemporalTest::Escribe(const QString& nombre, const QByteArray& bytes) {
  const QString ruta = dir_.filePath(nombre);
  QFile f(ruta);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << ruta.toStdString();
  EXPECT_EQ(f.write(bytes), bytes.size()) << ruta.toStdString();
  // f closes on return, so the caller finds the bytes on disk.
  return ruta;
}

}  // namespace veq::prueba
