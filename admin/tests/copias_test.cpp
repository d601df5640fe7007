// Backups and restore of the results root: the names, a copy equal to its source, a restore
// equal to the copy, faults at every step leaving the old root, and the tables read again.
#include <gtest/gtest.h>

#include <QDirIterator>

#include "admin/copias.h"
#include "admin/panel_copias.h"
#include "admin/panel_pacientes.h"
#include "admin/tests/support_raiz.h"
#include "common/codifica.h"
#include "common/pacientes.h"
#include "platform/files.h"

namespace veq {
namespace {

using prueba::RaizAdmin;

QByteArray Codificada(const QString& texto) { return CodificaTexto(texto).toLatin1(); }

// Every file below a folder with its bytes, by relative path.
QMap<QString, QByteArray> Arbol(const QString& carpeta) {
  QMap<QString, QByteArray> m;
  QDirIterator it(carpeta, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString f = it.next();
    m.insert(QDir(carpeta).relativeFilePath(f), platform::readAll(f).value_or(QByteArray()));
  }
  return m;
}

TEST(Copias, NombresPropuestos) {
  const QDate d(2017, 12, 7);
  EXPECT_EQ(NombreCopia(d, 0), "Resul(2017-12-07)");
  EXPECT_EQ(NombreCopia(d, 2), "Resul(2017-12-07)- 2");
  struct Caso {
    QStringList copias;
    QString esperado;
  };
  const Caso casos[] = {
      {{}, "Resul(2017-12-07)"},
      {{"Resul(2017-12-07)", "Resul(2017-12-07)- 1"}, "Resul(2017-12-07)- 2"},
      {{"Resul(2017-12-07)- 1"}, "Resul(2017-12-07)"},
      {{"Resul(2017-12-06)", "resul(2017-12-07)", "Mia"}, "Resul(2017-12-07)"},
      {{"Resul(2017-12-07)", "Resul(2017-12-07)- 1", "Resul(2017-12-07)- 2", "Resul(2017-12-07)- 3",
        "Resul(2017-12-07)- 4", "Resul(2017-12-07)- 5", "Resul(2017-12-07)- 6", "Resul(2017-12-07)- 7",
        "Resul(2017-12-07)- 8", "Resul(2017-12-07)- 9", "Resul(2017-12-07)- 11"},
       "Resul(2017-12-07)- 10"},
  };
  for (const Caso& c : casos) EXPECT_EQ(PropuestaCopia(c.copias, d), c.esperado) << c.copias.join(',').toStdString();
}

class CopiasEnDisco : public ::testing::Test {
 protected:
  void SetUp() override {
    r.escribe(r.res("Pacientes"), "-1\r\n\"P1\",\"" + Codificada("Uno") + "\"\r\n");
    r.escribe(r.res("Doctores"), "0,\"" + OcultaClave(ClaveAdministradorDefecto()).toLatin1() + "\"\r\n");
    r.escribe(r.res("Campo/P1(2024-01-01)10h00m"), "campo");
    r.escribe(r.res("OvrinGS/sub/P1(2024-01-02)10h00m"), "honda");
    r.escribe(r.res("Cambio/Cam-2024-01"), "\"2024-01-15\"\r\n");
  }
  VentanaAdmin& Entra() {
    VentanaAdmin& a = r.arranca();
    r.tecleaClave(ClaveAdministradorDefecto());
    return a;
  }
  // Runs the panel's timer steps until the work ends.
  void Espera(PanelCopias& p) {
    for (int i = 0; i < 1000 && p.enCurso(); ++i) r.avanza(1);
    ASSERT_FALSE(p.enCurso());
  }
  QString copia(const QString& n) { return r.raiz() + "BackUp/" + n; }
  RaizAdmin r;
};

TEST_F(CopiasEnDisco, LaCopiaEsIgualALaRaizYLaRestauracionALaCopia) {
  VentanaAdmin& a = Entra();
  a.LblM0[5].click();
  PanelCopias& p = a.panelCopias();
  ASSERT_TRUE(p.Panel.visible());
  EXPECT_EQ(p.ListaCopias.height(), 1860);
  p.CmdCreaCopia.click();
  EXPECT_EQ(p.nombre(), "Resul(2024-01-15)");
  p.CmdCopiaResul.click();
  EXPECT_TRUE(p.enCurso());
  Espera(p);
  const QMap<QString, QByteArray> antes = Arbol(r.res());
  EXPECT_EQ(Arbol(copia("Resul(2024-01-15)")), antes);
  EXPECT_EQ(p.copias(), QStringList{"Resul(2024-01-15)"});
  // A second press on the same name never merges into that copy.
  r.cajas().clear();
  p.CmdCopiaResul.click();
  EXPECT_FALSE(p.enCurso());
  EXPECT_EQ(r.cajas().count(), 1);
  EXPECT_EQ(Arbol(copia("Resul(2024-01-15)")), antes);

  // Results written after the copy go; what the copy lacks no longer exists.
  r.escribe(r.res("Campo/P1(2024-01-15)11h00m"), "nuevo");
  p.CmdRecuperaCopia.click();
  EXPECT_FALSE(p.CmdRecuperaResul.enabled());
  ASSERT_TRUE(p.ListaCopias.clickItem(0));
  EXPECT_TRUE(p.CmdRecuperaResul.enabled());
  // Cancel changes nothing.
  r.cajas().answerNext(platform::MessageAnswer::Cancel);
  p.CmdRecuperaResul.click();
  EXPECT_FALSE(p.enCurso());
  EXPECT_TRUE(r.existe(r.res("Campo/P1(2024-01-15)11h00m")));
  r.cajas().answerNext(platform::MessageAnswer::Ok);
  p.CmdRecuperaResul.click();
  Espera(p);
  EXPECT_EQ(Arbol(r.res()), antes);
  EXPECT_EQ(Arbol(copia("Resul(2024-01-15)")), antes);
  EXPECT_EQ(platform::listFolders(r.raiz()), (QStringList{"BackUp", "Pref", "Prog", "Resul"}));
}

TEST_F(CopiasEnDisco, UnaRaizVaciaSeCopiaSinDividirPorCero) {
  CopiaPorPasos c;
  const QString vacia = r.raiz() + "Vacia";
  ASSERT_TRUE(platform::createFolder(vacia));
  ASSERT_TRUE(platform::createFolder(r.raiz() + "BackUp"));
  ASSERT_TRUE(c.empieza(vacia, r.raiz() + "BackUp/X"));
  EXPECT_EQ(c.fraccion(), 1.0);
  EXPECT_EQ(c.completa(), CopiaPorPasos::Estado::Terminada);
  EXPECT_TRUE(platform::isFolder(r.raiz() + "BackUp/X"));
}

// A backup cut off at any point (the program killed, the machine off) is never taken for a
// whole copy: the two stores are the last files it copies, and a copy without them is refused.
TEST_F(CopiasEnDisco, UnaCopiaCortadaNoPasaPorCopiaDeResultados) {
  for (int i = 0; i < 5; ++i) r.escribe(r.res(QStringLiteral("Campo/P1(2024-01-0%1)10h00m").arg(i + 1)), "x");
  ASSERT_TRUE(platform::createFolder(r.raiz() + "BackUp"));
  CopiaPorPasos c;
  ASSERT_TRUE(c.empieza(r.res(), copia("X")));
  int pasos = 0;
  while (c.paso(1) == CopiaPorPasos::Estado::EnCurso) {
    ++pasos;
    EXPECT_FALSE(EsCopiaValida(copia("X"))) << "after " << c.hechos() << " of " << c.total() << " files";
  }
  EXPECT_GE(pasos, 5);
  EXPECT_TRUE(EsCopiaValida(copia("X")));
}

// A results root that is gone when the restore ends (removed by hand meanwhile) is simply
// replaced by the copy.
TEST_F(CopiasEnDisco, SeRestauraSinRaizDeResultados) {
  ASSERT_TRUE(platform::createFolder(r.raiz() + "BackUp"));
  CopiaPorPasos c;
  ASSERT_TRUE(c.empieza(r.res(), copia("X")));
  ASSERT_EQ(c.completa(), CopiaPorPasos::Estado::Terminada);
  RestauracionPorPasos rest;
  ASSERT_TRUE(rest.empieza(copia("X"), r.res()));
  ASSERT_TRUE(platform::removeTree(r.res()));
  EXPECT_EQ(rest.completa(), CopiaPorPasos::Estado::Terminada) << rest.error().toStdString();
  EXPECT_EQ(Arbol(r.res()), Arbol(copia("X")));
  EXPECT_EQ(platform::listFolders(r.raiz()), (QStringList{"BackUp", "Pref", "Prog", "Resul"}));
}

// A fault at each point of the restore: the results root is as it was, and nothing is left
// beside it.
TEST_F(CopiasEnDisco, UnaRestauracionFallidaConservaLaRaiz) {
  VentanaAdmin& a = Entra();
  a.LblM0[5].click();
  PanelCopias& p = a.panelCopias();
  p.CmdCreaCopia.click();
  p.CmdCopiaResul.click();
  Espera(p);
  r.escribe(r.res("Campo/P1(2024-01-15)11h00m"), "nuevo");
  const QMap<QString, QByteArray> actual = Arbol(r.res());
  struct Caso {
    const char* que;
    int fallaEnArchivo;  // -1: no fault while copying
    bool fallaAlCambiar;
  };
  for (const Caso& c : {Caso{"first file", 0, false}, Caso{"halfway", 2, false}, Caso{"at the swap", -1, true}}) {
    SCOPED_TRACE(c.que);
    int n = 0;
    p.antesDeCopiar = [&n, &c](const QString&) { return n++ != c.fallaEnArchivo; };
    p.antesDeCambiar = [&c] { return !c.fallaAlCambiar; };
    p.CmdRecuperaCopia.click();
    ASSERT_TRUE(p.ListaCopias.clickItem(0));
    r.cajas().clear();
    r.cajas().answerNext(platform::MessageAnswer::Ok);
    p.CmdRecuperaResul.click();
    Espera(p);
    EXPECT_EQ(Arbol(r.res()), actual);
    EXPECT_TRUE(r.cajas().last().text.startsWith(a.textos().mensajes[MensajeRestauraFallida]));
    // The installed settings speak Spanish: so does what went wrong, not only the message.
    EXPECT_TRUE(r.cajas().last().text.contains(c.fallaAlCambiar ? "no se puede cambiar el nombre" : "no se puede copiar"))
        << r.cajas().last().text.toStdString();
    EXPECT_EQ(platform::listFolders(r.raiz()), (QStringList{"BackUp", "Pref", "Prog", "Resul"}));
  }
  // A backup that fails halfway leaves no half copy to be restored later.
  p.antesDeCambiar = nullptr;
  int n = 0;
  p.antesDeCopiar = [&n](const QString&) { return n++ != 2; };
  p.CmdCreaCopia.click();
  EXPECT_EQ(p.nombre(), "Resul(2024-01-15)- 1");
  p.CmdCopiaResul.click();
  Espera(p);
  EXPECT_FALSE(r.existe(copia("Resul(2024-01-15)- 1")));
  EXPECT_EQ(p.copias(), QStringList{"Resul(2024-01-15)"});
}

TEST_F(CopiasEnDisco, SoloSeRestauraUnaCopiaDeResultados) {
  r.escribe(copia("Mia/Pacientes"), "-1\r\n\"X\",\"" + Codificada("X") + "\"\r\n");  // no Doctores
  VentanaAdmin& a = Entra();
  a.LblM0[5].click();
  PanelCopias& p = a.panelCopias();
  const QMap<QString, QByteArray> actual = Arbol(r.res());
  p.CmdRecuperaCopia.click();
  ASSERT_TRUE(p.ListaCopias.clickItem(0));
  r.cajas().clear();
  r.cajas().answerNext(platform::MessageAnswer::Ok);
  p.CmdRecuperaResul.click();
  EXPECT_FALSE(p.enCurso());
  EXPECT_EQ(r.cajas().last().text, QString(a.textos().mensajes[34]).replace(u'\r', u'\n'));
  EXPECT_EQ(Arbol(r.res()), actual);
}

// After a restore the program works on the restored tables: a later change does not write the
// old ones back.
TEST_F(CopiasEnDisco, LasTablasSeReleenTrasRestaurar) {
  r.escribe(copia("Vieja/Pacientes"), "-1\r\n\"V1\",\"" + Codificada("Viejo") + "\"\r\n");
  r.escribe(copia("Vieja/Doctores"), "0,\"" + OcultaClave(ClaveAdministradorDefecto()).toLatin1() + "\"\r\n");
  r.escribe(copia("Vieja/Campo/V1(2023-01-01)10h00m"), "x");
  VentanaAdmin& a = Entra();
  a.LblM0[5].click();
  PanelCopias& p = a.panelCopias();
  p.CmdRecuperaCopia.click();
  ASSERT_TRUE(p.ListaCopias.clickItem(0));
  r.cajas().answerNext(platform::MessageAnswer::Ok);
  p.CmdRecuperaResul.click();
  Espera(p);
  EXPECT_EQ(a.pacientes().pacientes, (std::vector<FichaPaciente>{{"V1", "Viejo"}}));
  EXPECT_EQ(a.pruebasDe("V1"), 1);
  EXPECT_TRUE(r.existe(a.rutaDiario()));
  // Adding a patient now keeps the restored one.
  p.CmdM7.click();
  a.LblM0[0].click();
  PanelPacientes& pp = a.panelPacientes();
  pp.LblM2[0].click();
  pp.DNI1.setText("N1");
  pp.LblIncluye.click();
  EXPECT_EQ(LeePacientes(r.res("Pacientes"))->pacientes,
            (std::vector<FichaPaciente>{{"N1", ""}, {"V1", "Viejo"}}));
}

// Many files: the copy runs in timer steps, the bar growing between them.
TEST_F(CopiasEnDisco, LaCopiaAvanzaPorPasos) {
  for (int i = 0; i < 3 * PanelCopias::ArchivosPorPaso; ++i)
    r.escribe(r.res(QStringLiteral("Campo/P1(2024-01-01)10h%1m").arg(i, 4, 10, QLatin1Char('0'))), "x");
  VentanaAdmin& a = Entra();
  a.LblM0[5].click();
  PanelCopias& p = a.panelCopias();
  p.CmdCreaCopia.click();
  p.CmdCopiaResul.click();
  std::vector<double> anchos;
  while (p.enCurso()) {
    r.avanza(1);
    anchos.push_back(p.Shape1.width());
  }
  ASSERT_GE(anchos.size(), 3u);
  EXPECT_LT(anchos[0], anchos[1]);
  EXPECT_EQ(Arbol(copia("Resul(2024-01-15)")), Arbol(r.res()));
}

}  // namespace
}  // namespace veq
