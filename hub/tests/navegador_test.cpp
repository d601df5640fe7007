// The results browser on a fixture results tree of patient "1234": both views and their order,
// opening a stored result in its program, deleting one after the question.
#include <gtest/gtest.h>

#include "common/config_comunes.h"
#include "hub/informes.h"
#include "hub/navegador.h"
#include "hub/tests/support_raiz.h"
#include "hub/visor_campo.h"
#include "platform/files.h"

namespace veq::prueba {
namespace {

const QString kArbol = QStringLiteral(VEQ_FIXTURES "/navegador");

QStringList Lineas(const platform::ListBox& l) {
  QStringList r;
  for (int i = 0; i < l.listCount(); ++i) r << l.list(i);
  return r;
}

class Navegador : public ::testing::Test {
 protected:
  VentanaHub& Abre(const QString& paciente = QStringLiteral("1234")) {
    r.arranca();
    EXPECT_TRUE(platform::copyTree(kArbol, r.res()));
    VentanaHub& hub = r.arranca();
    r.abrePantalla(0);
    hub.fijaPaciente(paciente);
    n().Muestra();
    return hub;
  }
  NavegadorResultados& n() { return r.hub().navegador(); }
  // Picks a line of a list by its text, as the operator does.
  void Elige(platform::ListBox& lista, const QString& texto) {
    const int i = static_cast<int>(Lineas(lista).indexOf(texto));
    ASSERT_GE(i, 0) << texto.toStdString();
    ASSERT_TRUE(lista.clickItem(i));
  }
  RaizHub r;
};

TEST_F(Navegador, VistaDeSesionesFechasRecientesPrimeroYPruebasDelDiaPorHora) {
  Abre();
  EXPECT_EQ(n().vista(), NavegadorResultados::Vista::Sesiones);
  EXPECT_EQ(n().textoBorra(), QStringLiteral(" Borra prueba "));
  EXPECT_EQ(n().ListaSesiones.left(), 5040);
  EXPECT_EQ(n().ListaPruebas.left(), 7580);
  EXPECT_EQ(n().Picture3[0].backColor(), platform::rgb(192, 192, 255));
  // Each date once, newest first; the files of "12345", without "(" and with a broken date
  // part are not the patient's.
  EXPECT_EQ(Lineas(n().ListaSesiones), (QStringList{"2024-01-12", "2024-01-05", "2024-01-03"}));
  EXPECT_TRUE(Lineas(n().ListaPruebas).isEmpty());
  // Tests of three folders on one day: earliest first.
  Elige(n().ListaSesiones, "2024-01-05");
  EXPECT_EQ(Lineas(n().ListaPruebas), (QStringList{"08h30m CSF", "09h07m GabSim", "10h00m Campo"}));
  EXPECT_FALSE(n().borradoArmado());
  EXPECT_FALSE(n().enlaceHabilitado());
  EXPECT_EQ(n().ultimoCampo(), QStringLiteral("1234(2024-01-05)10h00m"));
  // Two sessions of one test at the same minute by different doctors: two equal lines.
  Elige(n().ListaSesiones, "2024-01-12");
  EXPECT_EQ(Lineas(n().ListaPruebas), (QStringList{"16h45m GabSim", "16h45m GabSim"}));
  ASSERT_TRUE(n().ListaPruebas.clickItem(1));
  EXPECT_TRUE(n().borradoArmado());
  EXPECT_TRUE(n().enlaceHabilitado());
  EXPECT_EQ(n().CmdEnlace.backColor(), platform::rgb(192, 192, 255));
  EXPECT_EQ(n().pruebaElegida(), 8);
  EXPECT_EQ(n().ficheroElegido(), QStringLiteral("1234(2024-01-12)16h45mDR2"));
}

TEST_F(Navegador, VistaDePruebasEnOrdenDelMenuYSesionesRecientesPrimero) {
  VentanaHub& hub = Abre();
  n().Label5[1].mouseDown(1, 0, 10, 10);
  EXPECT_EQ(n().vista(), NavegadorResultados::Vista::Pruebas);
  EXPECT_EQ(n().textoBorra(), QStringLiteral(" Borra sesión "));
  EXPECT_EQ(n().ListaPruebas.left(), 5040);
  EXPECT_EQ(n().ListaSesiones.left(), 7580);
  EXPECT_EQ(n().Lab7.left(), 5040);
  EXPECT_EQ(n().Picture3[1].backColor(), platform::rgb(192, 192, 255));
  EXPECT_EQ(Lineas(n().ListaPruebas),
            (QStringList{"Campo visual", "Visión de contraste", "Figura simple", "Gabor simple"}));
  EXPECT_TRUE(Lineas(n().ListaSesiones).isEmpty());
  Elige(n().ListaPruebas, "Gabor simple");
  EXPECT_EQ(Lineas(n().ListaSesiones),
            (QStringList{"2024-01-12/16h45m", "2024-01-12/16h45m", "2024-01-05/09h07m"}));
  EXPECT_FALSE(n().enlaceHabilitado());
  ASSERT_TRUE(n().ListaSesiones.clickItem(2));
  EXPECT_TRUE(n().enlaceHabilitado());
  EXPECT_EQ(n().ficheroElegido(), QStringLiteral("1234(2024-01-05)09h07mDR1"));
  // Back to the sessions view by its header: the dates again, nothing picked.
  n().Picture3[0].click();
  EXPECT_EQ(n().vista(), NavegadorResultados::Vista::Sesiones);
  EXPECT_EQ(n().ListaPruebas.listCount(), 0);
  EXPECT_EQ(n().ListaSesiones.listCount(), 3);
  EXPECT_FALSE(n().enlaceHabilitado());
  // Either header switches to the other view.
  n().Picture3[0].click();
  EXPECT_EQ(n().vista(), NavegadorResultados::Vista::Pruebas);
  n().Label5[0].mouseDown(1, 0, 10, 10);
  EXPECT_EQ(n().vista(), NavegadorResultados::Vista::Sesiones);
  // The view stays while the hub runs.
  hub.fijaPaciente(QStringLiteral("12345"));
  n().Muestra();
  EXPECT_EQ(Lineas(n().ListaSesiones), QStringList{"2024-01-05"});
}

TEST_F(Navegador, UnPacienteSinResultadosYUnIDQueEmpiezaComoOtro) {
  Abre(QStringLiteral("123"));
  EXPECT_EQ(n().ListaSesiones.listCount(), 0);
  n().CambiaVista(NavegadorResultados::Vista::Pruebas);
  EXPECT_EQ(n().ListaPruebas.listCount(), 0);
  // A session saved beside the hub shows at the next listing.
  r.escribe(r.res("OvrinGD/123(2024-02-01)08h00m"), "\"123\",\"2024-02-01\",0\r\n");
  n().Muestra();
  EXPECT_EQ(Lineas(n().ListaPruebas), QStringList{"Gabor doble"});
}

TEST_F(Navegador, UnResultadoDeCampoSeMuestraEnElVisor) {
  VentanaHub& hub = Abre();
  VisorCampo& v = hub.visorCampo();
  const QString campo = QStringLiteral("1234(2024-01-05)10h00m");
  // Sessions view: the field line opens the viewer on that file, any other line closes it.
  Elige(n().ListaSesiones, "2024-01-05");
  EXPECT_FALSE(v.mostrado());
  Elige(n().ListaPruebas, "10h00m Campo");
  ASSERT_TRUE(v.mostrado());
  EXPECT_EQ(v.resultado()->nombre, campo);
  EXPECT_TRUE(v.Figura[0].visible());
  EXPECT_TRUE(v.Leyenda.visible());
  EXPECT_TRUE(n().enlaceHabilitado());
  Elige(n().ListaPruebas, "08h30m CSF");
  EXPECT_FALSE(v.mostrado());
  EXPECT_FALSE(v.Leyenda.visible());
  // Tests view: a session of the field test opens it too; a change of view closes it.
  n().CambiaVista(NavegadorResultados::Vista::Pruebas);
  Elige(n().ListaPruebas, "Campo visual");
  EXPECT_FALSE(v.mostrado());
  Elige(n().ListaSesiones, "2024-01-05/10h00m");
  ASSERT_TRUE(v.mostrado());
  EXPECT_EQ(v.resultado()->nombre, campo);
  n().CambiaVista(NavegadorResultados::Vista::Sesiones);
  EXPECT_FALSE(v.mostrado());
}

TEST_F(Navegador, EnlaceAbreElResultadoEnSuPrograma) {
  VentanaHub& hub = Abre();
  r.lanzador().clear();
  r.escribe(r.pref("Comunes"), "");
  Elige(n().ListaSesiones, "2024-01-05");
  n().CmdEnlace.click();  // disabled: nothing
  EXPECT_TRUE(r.lanzador().attempted().isEmpty());
  Elige(n().ListaPruebas, "08h30m CSF");
  ASSERT_TRUE(n().CmdEnlace.click());
  EXPECT_EQ(r.lee(r.pref("Enlace")),
            QByteArray("\"1234\",\"1234(2024-01-05)08h30m\",\"#TRUE#\"\r\n\"O\",\"#FALSE#\",\"#FALSE#\"\r\n"));
  EXPECT_EQ(r.lanzador().started(), QStringList{r.raiz() + "Prog/Exe/VEQ_Contraste"});
  // The common settings are written first.
  EXPECT_TRUE(LeeConfigComunes(r.pref("Comunes")).has_value());
  EXPECT_FALSE(hub.terminado());
}

TEST_F(Navegador, BorraElResultadoTrasLaPreguntaQueNombraPacienteYSesion) {
  Abre();
  // Nothing picked, or only a date: no question, nothing deleted.
  n().BorraSesion();
  Elige(n().ListaSesiones, "2024-01-05");
  n().BorraSesion();
  EXPECT_EQ(r.cajas().count(), 0);
  Elige(n().ListaPruebas, "09h07m GabSim");
  r.cajas().answerNext(platform::MessageAnswer::Cancel);
  n().BorraSesion();
  ASSERT_EQ(r.cajas().count(), 1);
  const platform::MessageRequest& q = r.cajas().last();
  EXPECT_EQ(q.buttons, platform::MessageButtons::OkCancel);
  EXPECT_EQ(q.text, QStringLiteral("¿Desea borrar el fichero\n1234(2024-01-05)09h07mDR1?\n\n"
                                   "Paciente: 1234\nSesión: 2024-01-05 09h07m - Gabor simple"));
  EXPECT_TRUE(r.existe(r.res("OvrinGS/1234(2024-01-05)09h07mDR1")));
  r.cajas().answerNext(platform::MessageAnswer::Ok);
  n().BorraSesion();
  EXPECT_FALSE(r.existe(r.res("OvrinGS/1234(2024-01-05)09h07mDR1")));
  // The date stays picked with its other tests; nothing is armed.
  EXPECT_EQ(n().ListaSesiones.listIndex(), 1);
  EXPECT_EQ(Lineas(n().ListaPruebas), (QStringList{"08h30m CSF", "10h00m Campo"}));
  EXPECT_FALSE(n().borradoArmado());
  EXPECT_FALSE(n().enlaceHabilitado());
  // Deleting the only result of a date takes the date off the list.
  Elige(n().ListaSesiones, "2024-01-03");
  Elige(n().ListaPruebas, "12h00m FigSim");
  r.cajas().answerNext(platform::MessageAnswer::Ok);
  n().BorraSesion();
  EXPECT_EQ(Lineas(n().ListaSesiones), (QStringList{"2024-01-12", "2024-01-05"}));
  EXPECT_EQ(n().ListaSesiones.listIndex(), -1);
  EXPECT_TRUE(Lineas(n().ListaPruebas).isEmpty());
}

TEST_F(Navegador, BorraUnaSesionEnLaVistaDePruebas) {
  Abre();
  n().CambiaVista(NavegadorResultados::Vista::Pruebas);
  Elige(n().ListaPruebas, "Figura simple");
  ASSERT_TRUE(n().ListaSesiones.clickItem(0));
  r.cajas().answerNext(platform::MessageAnswer::Ok);
  n().BorraSesion();
  EXPECT_FALSE(r.existe(r.res("OvrinFS/1234(2024-01-03)12h00m")));
  // The test held no other result: it leaves the list.
  EXPECT_EQ(Lineas(n().ListaPruebas), (QStringList{"Campo visual", "Visión de contraste", "Gabor simple"}));
  EXPECT_TRUE(Lineas(n().ListaSesiones).isEmpty());
}

TEST_F(Navegador, UnFicheroQueNoSePuedeBorrarSeAvisa) {
  Abre();
  Elige(n().ListaSesiones, "2024-01-12");
  ASSERT_TRUE(n().ListaPruebas.clickItem(0));
  // Someone else took it away and put a folder of that name in its place.
  const QString ruta = r.res("OvrinGS/1234(2024-01-12)16h45m");
  ASSERT_TRUE(platform::removeFile(ruta));
  ASSERT_TRUE(platform::createFolder(ruta));
  r.cajas().answerNext(platform::MessageAnswer::Ok);
  n().BorraSesion();
  ASSERT_EQ(r.cajas().count(), 2);
  EXPECT_TRUE(r.cajas().last().text.startsWith(QStringLiteral("No se ha podido borrar el fichero")));
  EXPECT_TRUE(platform::isFolder(ruta));
}

}  // namespace
}  // namespace veq::prueba
