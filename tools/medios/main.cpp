// Build-time generator of the installed sounds, media samples and help slides:
//   veq_medios <root>
#include "tools/medios/genera.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);  // fonts and painting need it
  if (argc != 2) {
    std::fprintf(stderr, "usage: veq_medios <installation root>\n");
    return 2;
  }
  QString error;
  if (!veq::medios::GeneraMedios(QString::fromLocal8Bit(argv[1]), &error)) {
    std::fprintf(stderr, "veq_medios: cannot write %s\n", qPrintable(error));
    return 1;
  }
  return 0;
}
