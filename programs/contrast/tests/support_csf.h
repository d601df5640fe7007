#pragma once
// The contrast test's window on a temporary installation on a 1920 x 1080 screen of 53 x 30 cm,
// with the hand-over of patient P7, the installed language texts and the virtual clock.
#include "programs/contrast/ventana_csf.h"
#include "shell/testing/arnes_prueba.h"
#include "tools/textos/fuente_textos.h"

#include <gtest/gtest.h>

namespace veq::prueba {

class ContrasteEnSuInstalacion : public ::testing::Test {
 protected:
  ContrasteEnSuInstalacion() {
    ConfigComunes c;
    c.anchoPantalla = 53;
    c.altoPantalla = 30;
    inst.escribeComunes(c);
    DatosEnlace e;
    e.paciente = QStringLiteral("P7");
    inst.escribeEnlace(e);
    QString error;
    const std::optional<textos::FuentesTextos> fuentes = textos::LeeFuentes(QStringLiteral(VEQ_DATA_DIR "/textos"), &error);
    EXPECT_TRUE(fuentes && textos::GeneraTextos(*fuentes, inst.pref(), &error)) << error.toStdString();
  }
  // The window started, past its first 50 ms.
  VentanaCSF& inicia() {
    a.crea();
    VentanaCSF& v = a.inicia();
    a.reloj.advance(50);
    return v;
  }

  ArranqueDe<VentanaCSF> a{DefinicionCSF(), QSize(1920, 1080)};
  Instalacion& inst = a.inst;
};

}  // namespace veq::prueba
