// The menu and the program launcher, and what each of them hands over.
#include <gtest/gtest.h>

#include "hub/tests/support_raiz.h"
#include "platform/files.h"

namespace veq::prueba {
namespace {

// The exact bytes of the link file for patient "0" with no stored result: patient, empty result
// name and #FALSE#, then "O" with two more flags. Tests compare it whole, so quotes and line ends
// count too.
const QByteArray kEnlaceMenu0 = "\"0\",\"\",\"#FALSE#\"\r\n\"O\",\"#FALSE#\",\"#FALSE#\"\r\n";

TEST(Menu, CadaBotonArrancaSuProgramaSinEsperar) {
  RaizHub r;
  VentanaHub& hub = r.arranca();
  const char* programas[] = {"VEQ_Campo",   "VEQ_Umbral",  "VEQ_Contraste", "VEQ_Depthview", "VEQ_Patchmark",
                             "VEQ_Patchgrid", "VEQ_OvrinFS", "VEQ_OvrinFD", "VEQ_OvrinGS",   "VEQ_OvrinGD"};
  QStringList esperados;
  // Buttons 2 to 11 map to programas[b - 2]: button 2 starts VEQ_Campo and button 11 VEQ_OvrinGD.
  // Button 12 ends the hub and has a test of its own.
  for (int b = 2; b <= 11; ++b) {
    // Overwriting the link file before each click proves that this click wrote it, not the start
    // or the click before.
    r.escribe(r.pref("Enlace"), "x");
    ASSERT_TRUE(hub.Boton[b].click());
    esperados << r.raiz() + "Prog/Exe/" + QLatin1String(programas[b - 2]);
    EXPECT_EQ(r.lee(r.pref("Enlace")), kEnlaceMenu0) << b;
    EXPECT_EQ(hub.TextoB[b].foreColor(), platform::rgb(255, 255, 0));
  }
  EXPECT_EQ(r.lanzador().started(), esperados);
  EXPECT_FALSE(hub.terminado());
  // A click on the caption acts as one on the button; twice starts two instances.
  r.lanzador().clear();
  // Caption 10 belongs to button 10, so it starts programas[8], VEQ_OvrinGS.
  hub.TextoB[10].click();
  hub.TextoB[10].click();
  EXPECT_EQ(r.lanzador().started(), QStringList(2, r.raiz() + "Prog/Exe/VEQ_OvrinGS"));
}

TEST(Menu, SinPacienteNoArrancaNada) {
  RaizHub r;
  VentanaHub& hub = r.arranca();
  hub.fijaPaciente(QString());
  r.escribe(r.pref("Enlace"), "antes");
  for (int b = 2; b <= 11; ++b) hub.Boton[b].click();
  EXPECT_TRUE(r.lanzador().attempted().isEmpty());
  // The refused clicks must leave the link file as it was, since no program is going to read it.
  EXPECT_EQ(r.lee(r.pref("Enlace")), QByteArray("antes"));
  EXPECT_TRUE(hub.Mensaje.visible());
  EXPECT_EQ(hub.Linea[1].caption(), QStringLiteral("Debe dar un I.D. del paciente"));
  EXPECT_FALSE(hub.Linea[0].visible());
  r.avanza(1000);
  EXPECT_FALSE(hub.Mensaje.visible());
}

TEST(Menu, UnProgramaQueNoArrancaSeAvisa) {
  RaizHub r;
  VentanaHub& hub = r.arranca();
  // The launcher is told to fail for this one full path. The hub must answer with one message box
  // and go on running.
  r.lanzador().failFor(r.raiz() + "Prog/Exe/VEQ_Campo");
  hub.Boton[2].click();
  EXPECT_EQ(r.cajas().count(), 1);
  EXPECT_FALSE(hub.terminado());
}

TEST(Menu, FinDePrograma) {
  RaizHub r;
  VentanaHub& hub = r.arranca();
  hub.fijaPaciente(QStringLiteral("P7"));
  hub.Boton[12].click();
  EXPECT_TRUE(hub.terminado());
  // The link file names patient "0" although P7 was set; P7 goes into the Programa file, with
  // #FALSE# as its take-over flag.
  EXPECT_EQ(r.lee(r.pref("Enlace")), kEnlaceMenu0);
  EXPECT_EQ(r.lee(r.pref("Programa")), QByteArray("\"P7\",\"\",\"#FALSE#\"\r\n"));
  EXPECT_TRUE(r.lanzador().attempted().isEmpty());
  // The next start shows patient "0" again.
  EXPECT_EQ(r.arranca().paciente(), QStringLiteral("0"));
}

TEST(Menu, ElLogoDeAdministracionLaArrancaYTermina) {
  RaizHub r;
  // The file has to be in the root before the start, because the logo is already expected once the
  // hub is up.
  r.escribe(r.raiz() + "VEQ_Admin", "program");
  VentanaHub& hub = r.arranca();
  ASSERT_TRUE(hub.LogoPrograma[0].visible());
  EXPECT_FALSE(hub.LogoPrograma[1].visible());
  hub.LogoPrograma[0].mouseMove(0, 0, 10, 10);
  EXPECT_TRUE(hub.LbProg[0].visible());
  // Straight off the logo onto another control: its caption goes with the pointer.
  ASSERT_TRUE(hub.LogoPrograma[0].mouseLeave());
  EXPECT_FALSE(hub.LbProg[0].visible());
  hub.LogoPrograma[0].mouseMove(0, 0, 10, 10);
  hub.fijaPaciente(QStringLiteral("P7"));
  hub.LogoPrograma[0].click();
  EXPECT_EQ(r.lanzador().started(), QStringList{r.raiz() + "VEQ_Admin"});
  // Both files carry P7. The link's second line begins with "T" where the test programs get "O",
  // and #TRUE# in Programa tells the next start to take the patient over.
  EXPECT_EQ(r.lee(r.pref("Enlace")), QByteArray("\"P7\",\"\",\"#FALSE#\"\r\n\"T\",\"#FALSE#\",\"#FALSE#\"\r\n"));
  EXPECT_EQ(r.lee(r.pref("Programa")), QByteArray("\"P7\",\"\",\"#TRUE#\"\r\n"));
  EXPECT_TRUE(hub.terminado());
}

TEST(Menu, SinAdministracionNoHayLogo) {
  RaizHub r;
  VentanaHub& hub = r.arranca();
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(hub.LogoPrograma[i].visible());
}

TEST(Menu, LaAdministracionEntregaPacienteYDoctor) {
  // The take-over flag counts with or without quotes. Without take-over the patient falls back to
  // "0"; a doctor's ID with a slash is dropped while the patient is kept; a file cut short gives
  // an empty patient, not "0", and the hub still starts.
  const struct {
    const char* caso;
    QByteArray programa;
    const char* paciente;
    const char* doctor;
  } casos[] = {
      {"take-over, as the hub's logo writes it", "\"P7\",\"D1\",\"#TRUE#\"\r\n", "P7", "D1"},
      {"take-over, as the administration program writes it", "\"P8\",\"\",#TRUE#\r\n", "P8", ""},
      {"no take-over", "\"P7\",\"D1\",#FALSE#\r\n", "0", ""},
      {"a doctor's ID that is no name", "\"P7\",\"a/b\",#TRUE#\r\n", "P7", ""},
      {"short file", "\"P7\"\r\n", "", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    RaizHub r;
    r.arranca();
    // Written between two starts, so that the second one reads it.
    r.escribe(r.pref("Programa"), c.programa);
    VentanaHub& hub = r.arranca();
    ASSERT_TRUE(hub.iniciado());
    EXPECT_EQ(hub.paciente(), QLatin1String(c.paciente));
    EXPECT_EQ(hub.doctor(), QLatin1String(c.doctor));
    EXPECT_EQ(hub.TDNI.caption(), QStringLiteral("ID: ") + QLatin1String(c.paciente));
    EXPECT_EQ(hub.TDoctor.caption(), QString()) << "the doctor's name waits for a code";
  }
}

TEST(Menu, EnlaceDelArranqueLlevaElPacienteDelDisenador) {
  RaizHub r;
  r.arranca();
  QByteArray ovrin = r.lee(r.pref("PrefeOvrin"));
  // The first three bytes are the quoted patient "0". Replacing just those leaves the rest of the
  // file as the first start wrote it.
  ovrin.replace(0, 3, "\"Q5\"");
  r.escribe(r.pref("PrefeOvrin"), ovrin);
  r.arranca();
  EXPECT_EQ(r.lee(r.pref("Enlace")), QByteArray("\"Q5\",\"\",\"#FALSE#\"\r\n\"O\",\"#FALSE#\",\"#FALSE#\"\r\n"));
}

TEST(Menu, ElIDCambiaLaFormaDeLosBotones) {
  RaizHub r;
  VentanaHub& hub = r.arranca();
  const QImage cuadrado = hub.Boton[3].picture();
  hub.TDNI.click();
  EXPECT_TRUE(hub.formaRedonda());
  EXPECT_NE(hub.Boton[3].picture(), cuadrado);
  hub.TDNI.click();
  EXPECT_FALSE(hub.formaRedonda());
  // Each button is compared with the picture taken from button 3, so this also checks that the
  // square buttons share one picture.
  for (int i = 0; i < NumeroBotonesMenu; ++i) EXPECT_EQ(hub.Boton[i].picture(), cuadrado);
}

TEST(Menu, LaPortadaColocaLosBotonesEnDosColumnas) {
  RaizHub r;
  VentanaHub& hub = r.arranca();
  const double W = hub.width(), H = hub.height();
  const double ancho = std::floor(9 * W / 30), alto = std::floor(H / 11);
  // A quarter of the width left over by one button is the outer margin on both sides. With W =
  // 12000 a button is 3600 wide, the columns start at 2100 and 6300, and button 12 sits centred at
  // 4200. Rows are alto apart: button 5 is in row 2, button 12 in row 6.
  const double izquierda = std::floor((W - ancho) / 4);
  EXPECT_DOUBLE_EQ(hub.Boton[0].left(), izquierda);
  EXPECT_DOUBLE_EQ(hub.Boton[1].left(), W - izquierda - ancho);
  EXPECT_DOUBLE_EQ(hub.Boton[5].top(), 1.5 * (H / 5) + 2 * alto);
  EXPECT_DOUBLE_EQ(hub.Boton[12].left(), std::floor((W - ancho) / 2));
  EXPECT_DOUBLE_EQ(hub.Boton[12].top(), 1.5 * (H / 5) + 6 * alto);
}

}  // namespace
}  // namespace veq::prueba
