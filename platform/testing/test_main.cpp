// One main for every test binary: a QApplication exists (offscreen, no high-DPI scaling), as
// in the programs, so tests can create windows, draw and grab them.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/media.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  platform::prepareMediaBackend();
  // Binaries that do not use the run's print and sound servers (veq_tests' SERVICES) run as on
  // a machine with neither: no printer, no audio device.
  if (qgetenv("VEQ_TEST_SERVICES") == "none") {
    qputenv("CUPS_SERVER", "/nonexistent/veq-cups.sock");
    qputenv("PULSE_SERVER", "unix:/nonexistent/veq-pulse");
  }
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
