// Build step: writes the installed language files from the suite's text tables.
//   veq_genera_textos <source folder data/textos> <settings folder Pref>
#include "tools/textos/fuente_textos.h"

#include <QString>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <text tables folder> <settings folder>\n", argv[0]);
    return 2;
  }
  const QString fuentes = QString::fromLocal8Bit(argv[1]);
  const QString pref = QString::fromLocal8Bit(argv[2]);
  QString error;
  const std::optional<veq::textos::FuentesTextos> leidas = veq::textos::LeeFuentes(fuentes, &error);
  if (!leidas || !veq::textos::GeneraTextos(*leidas, pref, &error)) {
    std::fprintf(stderr, "veq_genera_textos: %s\n", qPrintable(error));
    return 1;
  }
  return 0;
}
