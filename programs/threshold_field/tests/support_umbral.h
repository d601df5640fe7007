#pragma once
// The threshold test's window on a temporary installation on a 1920 x 1080 screen, in Spanish,
// with the doctor DR and the hand-over of patient ANA1, on the virtual clock.
#include "programs/threshold_field/ventana_umbral.h"
#include "shell/testing/arnes_prueba.h"

#include <gtest/gtest.h>

namespace veq::prueba {

class UmbralEnSuInstalacion : public ::testing::Test {
 protected:
  UmbralEnSuInstalacion() {
    ConfigComunes c;
    c.idioma = 0;
    c.doctor = QStringLiteral("DR");
    inst.escribeComunes(c);
    DatosEnlace e;
    e.paciente = QStringLiteral("ANA1");
    inst.escribeEnlace(e);
  }

  ArranqueDe<VentanaUmbral> a{DefinicionUmbral(), QSize(1920, 1080)};
  platform::VirtualClock& reloj = a.reloj;
  platform::ScriptedMessageBoxes& cajas = a.cajas;
  Instalacion& inst = a.inst;
};

}  // namespace veq::prueba
