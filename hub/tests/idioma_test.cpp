// The hub's texts: the installed files of the chosen language, or the built-in texts.
#include <gtest/gtest.h>

#include "hub/tests/support_raiz.h"
#include "platform/texts.h"

namespace veq::prueba {
namespace {

void FijaIdiomaComunes(RaizHub& r, int idioma) {
  r.escribe(r.pref("Comunes"), "\"102\",\"57\",#FALSE#," + QByteArray::number(idioma) + ",\"\"\r\n\"1\",60,1,50,900,500\r\n");
}

TEST(Idioma, SinArchivosLosTextosIncorporados) {
  const struct {
    int idioma;
    const char* boton0;
    const char* boton12;
    const char* titulo;
    const char* boton5;
    const char* si;  // the message boxes' own buttons speak the same language
  } casos[] = {
      {0, "Gestión de pacientes", "Fin de programa", "Ovrin-Estimulación", "Visión estereoscópica", "Sí"},
      {1, "Patient's Management", "End of program", "Ovrin-Stimulation", "Stereo vision", "Yes"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.idioma);
    RaizHub r;
    FijaIdiomaComunes(r, c.idioma);
    VentanaHub& hub = r.arranca();
    ASSERT_TRUE(hub.iniciado());
    EXPECT_TRUE(hub.textos().incorporados);
    EXPECT_EQ(hub.TextoB[0].caption(), QString::fromUtf8(c.boton0));
    EXPECT_EQ(hub.TextoB[5].caption(), QString::fromUtf8(c.boton5));
    EXPECT_EQ(hub.TextoB[7].caption(), QStringLiteral("Patchgrid"));
    EXPECT_EQ(hub.TextoB[12].caption(), QString::fromUtf8(c.boton12));
    EXPECT_EQ(hub.Titulin.caption(), QString::fromUtf8(c.titulo));
    EXPECT_EQ(platform::texts().yes, QString::fromUtf8(c.si));
    // The first start takes the language of Comunes into the hub's preferences.
    EXPECT_EQ(hub.idioma(), c.idioma);
    EXPECT_TRUE(r.lee(r.pref("PrefeVEQT")).startsWith("\"102\",\"57\",#FALSE#," + QByteArray::number(c.idioma) + ","));
  }
}

TEST(Idioma, LosArchivosPorNumeroDeLinea) {
  RaizHub r;
  r.escribeIdiomas({QStringLiteral("Uno"), QStringLiteral("Dos")});
  r.escribeIdioma(0);
  r.escribeIdioma(1);
  VentanaHub& hub = r.arranca();
  ASSERT_TRUE(hub.iniciado());
  EXPECT_FALSE(hub.textos().incorporados);
  const int lineas[] = {91, 201, 156, 157, 120, 126, 158, 0, 159, 160, 161, 162, 97};
  for (int i = 0; i < NumeroBotonesMenu; ++i)
    EXPECT_EQ(hub.TextoB[i].caption(),
              lineas[i] ? QStringLiteral("G0-%1").arg(lineas[i]) : QStringLiteral("Patchgrid"));
  EXPECT_EQ(hub.Titulin.caption(), QStringLiteral("R0-108"));
  EXPECT_EQ(hub.textos().mensajes[24], QStringLiteral("G0-268"));
  EXPECT_EQ(hub.textos().mensajes[12], QStringLiteral("R0-110\n\nR0-111"));
  EXPECT_EQ(hub.textos().codigosPrueba[0], QStringLiteral("R0-269"));
  EXPECT_EQ(hub.textos().codigosPrueba[4], QStringLiteral("MarkG"));
  EXPECT_EQ(hub.LblClave[0].caption(), QStringLiteral("G0-49"));

  // Switched live: every caption at once, nothing when the language is the same.
  hub.cambiaIdioma(1);
  EXPECT_EQ(hub.TextoB[0].caption(), QStringLiteral("G1-91"));
  EXPECT_EQ(hub.Titulin.caption(), QStringLiteral("R1-108"));
  EXPECT_EQ(hub.textos().diasSemana[0], QStringLiteral("G1-72"));
  EXPECT_FALSE(hub.Mensaje.visible());
  r.escribe(r.pref("General1"), "broken");
  hub.cambiaIdioma(1);
  EXPECT_EQ(hub.TextoB[0].caption(), QStringLiteral("G1-91")) << "same language: nothing reloaded";

  // Not saved with the preferences: the next start has the saved language again.
  r.escribeIdioma(1);
  EXPECT_EQ(r.arranca().TextoB[0].caption(), QStringLiteral("G0-91"));
}

TEST(Idioma, UnArchivoIlegibleDaLosIncorporados) {
  RaizHub r;
  r.escribeIdiomas({QStringLiteral("Uno"), QStringLiteral("Dos")});
  r.escribeIdioma(0);
  r.escribe(r.pref("Idioma0"), "700\r\n\"solo una\"\r\n");  // shorter than its count
  VentanaHub& hub = r.arranca();
  ASSERT_TRUE(hub.iniciado());
  EXPECT_TRUE(hub.textos().incorporados);
  EXPECT_EQ(hub.TextoB[0].caption(), QStringLiteral("Gestión de pacientes"));
}

TEST(Idioma, UnaLineaQueFaltaEsErrorEnIdioma) {
  RaizHub r;
  r.escribeIdiomas({QStringLiteral("Uno")});
  r.escribeIdioma(0, 300);  // read whole, but the map takes lines beyond 300
  VentanaHub& hub = r.arranca();
  EXPECT_TRUE(hub.terminado());
  ASSERT_GE(r.cajas().count(), 1);
  EXPECT_EQ(r.cajas().last().text, QStringLiteral("Error en idioma"));
}

}  // namespace
}  // namespace veq::prueba
