// Report pages: the words shortened, the pages broken, the session and test reports of the
// fixture results tree of patient "1234", paging by clicks and a print to a PDF file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "hub/informes.h"
#include "hub/navegador.h"
#include "hub/tests/support_raiz.h"
#include "hub/textos_hub.h"
#include "hub/visor_campo.h"
#include "platform/files.h"
#include "platform/testing/servicios.h"

namespace veq::prueba {
namespace {

const QString kArbol = QStringLiteral(VEQ_FIXTURES "/navegador");

TEST(AjustaTextoInforme, CadaPalabraPierdeElCaracterQueLaSigue) {
  const TextosNavegador t = TextosHubIncorporados(true).navegador;
  const struct {
    const char* linea;
    const char* esperada;
  } casos[] = {
      {"Aciertos: 12", "Aciertos 12"},
      {"Fallos: 3 (20%)", "Fallos 3 (20%)"},
      // A word of the first round loses one character, not two.
      {"No presentados: 4", "Faltan 4"},
      {"Contraste medio: 2.5", "Contraste 2.5"},
      {"Faltan: 2", "Faltan 2"},
      {"Ojo O.I.: 3 Aciertos: 1 Aciertos: 2", "Ojo O.I. 3 Aciertos 1 Aciertos: 2"},  // the first only
      {"Sin palabras", "Sin palabras"},
      {"Aciertos", "Aciertos"},  // nothing after the word
      {"", ""},
  };
  for (const auto& c : casos)
    EXPECT_EQ(AjustaTextoInforme(QString::fromUtf8(c.linea), t), QString::fromUtf8(c.esperada)) << c.linea;
}

TEST(AjustaFrecuencias, GuardaLaLongitudDeLaLinea) {
  EXPECT_EQ(AjustaFrecuencias("Fr: 1.500 3.0"), QStringLiteral("Fr  1.0 3.0  "));
  EXPECT_EQ(AjustaFrecuencias("ab cde"), QStringLiteral(" cde  "));
  EXPECT_EQ(AjustaFrecuencias("x"), QStringLiteral(" "));
}

// Lines 1..n of a report, with the empty lines given.
QStringList Informe(int n, std::initializer_list<int> vacias = {}) {
  QStringList l{QStringLiteral("P0")};
  for (int i = 1; i <= n; ++i) l << QStringLiteral("linea %1").arg(i);
  for (int v : vacias) l[v].clear();
  return l;
}

TEST(PaginaInforme, RompeEnLaLineaVaciaAnteriorOalLargoDeLaPagina) {
  // 61 lines with line 55 empty: page 1 ends at the marker put in line 55.
  QStringList l = Informe(61, {20, 55});
  EXPECT_EQ(PaginaInforme(l), 2);
  EXPECT_EQ(l[55], QStringLiteral("P1"));
  EXPECT_EQ(l.last(), QStringLiteral("P2"));
  EXPECT_EQ(LineasPagina(l, 1).size(), 54);
  EXPECT_EQ(LineasPagina(l, 2), (QStringList{"linea 56", "linea 57", "linea 58", "linea 59", "linea 60", "linea 61"}));
  // 60 lines or fewer: one page.
  for (int n : {0, 1, 59, 60}) {
    QStringList c = Informe(n);
    EXPECT_EQ(PaginaInforme(c), 1) << n;
    EXPECT_EQ(LineasPagina(c, 1).size(), n);
  }
  // No empty line at all: hard breaks at the page length, nothing lost.
  QStringList d = Informe(150);
  EXPECT_EQ(PaginaInforme(d), 3);
  QStringList todas;
  for (int p = 1; p <= 3; ++p) {
    EXPECT_LE(LineasPagina(d, p).size(), LineasPorPagina) << p;
    todas << LineasPagina(d, p);
  }
  EXPECT_EQ(todas, Informe(150).mid(1));
  EXPECT_TRUE(LineasPagina(d, 4).isEmpty());
  // A test report starts with an empty line: a long block after it still fills page 1 rather
  // than leave it blank.
  QStringList e = Informe(100, {1});
  EXPECT_EQ(PaginaInforme(e), 2);
  EXPECT_EQ(LineasPagina(e, 1).size(), 59);
  EXPECT_EQ(LineasPagina(e, 1)[1], QStringLiteral("linea 2"));
  EXPECT_EQ(LineasPagina(e, 1).size() + LineasPagina(e, 2).size(), 100);
}

class Informe : public ::testing::Test {
 protected:
  VentanaHub& Abre() {
    r.arranca();
    EXPECT_TRUE(platform::copyTree(kArbol, r.res()));
    VentanaHub& hub = r.arranca();
    r.abrePantalla(0);
    hub.fijaPaciente(QStringLiteral("1234"));
    n().Muestra();
    return hub;
  }
  NavegadorResultados& n() { return r.hub().navegador(); }
  Informes& inf() { return r.hub().informes(); }
  void Elige(platform::ListBox& lista, const QString& texto) {
    for (int i = 0; i < lista.listCount(); ++i)
      if (lista.list(i) == texto) {
        ASSERT_TRUE(lista.clickItem(i));
        return;
      }
    FAIL() << texto.toStdString();
  }
  // The report's lines without its markers.
  QStringList Texto() {
    QStringList l = r.hub().informes().lineas();
    l.removeIf([](const QString& s) { return s.size() >= 2 && s[0] == u'P' && s[1].isDigit(); });
    return l;
  }
  QString Area(double lado, int ancho) {
    return QString::number(lado * lado / r.hub().width() / r.hub().height() * 100, 'f', 2).rightJustified(ancho);
  }
  RaizHub r;
};

TEST_F(Informe, DeUnaSesionPruebaAPrueba) {
  Abre();
  inf().Abre();  // nothing chosen yet: no report
  EXPECT_FALSE(inf().Tablero.visible());
  Elige(n().ListaSesiones, "2024-01-05");
  inf().Abre();
  ASSERT_TRUE(inf().Tablero.visible());
  EXPECT_TRUE(inf().informeSesion());
  const QString cero = Area(0, 9);
  EXPECT_EQ(Texto(), (QStringList{
                         "Campo visual",
                         "Area%  Col 0    Col 1    Col 2    Col 3",
                         "O.D." + Area(1500, 9) + Area(3000, 9) + cero + Area(600, 9),
                         "O.I." + Area(1200, 9) + cero + cero + cero,
                         "",
                         "Visión de contraste",
                         "c/ :1.0 3.000 6.000  ",
                         "Contraste 2.5",
                         "Faltan 0",
                         "",
                         "Gabor simple",
                         "Aciertos 12 (80%)",
                         "Fallos 3 (20%)",
                         "",
                     }));
  EXPECT_EQ(inf().numeroPaginas(), 1);
  EXPECT_EQ(inf().CmdPagina.caption(), QStringLiteral("1/1"));
  // The board at the right of the management panel, an upright page.
  EXPECT_EQ(inf().Tablero.top(), 240);
  EXPECT_NEAR(inf().Tablero.height() / inf().Tablero.width(), std::sqrt(2.0), 0.01);
  // The report button again hides it; the left button on the last page too.
  inf().Abre();
  EXPECT_FALSE(inf().Tablero.visible());
  inf().Abre();
  inf().Tablero.mouseDown(1, 0, 100, 100);
  EXPECT_FALSE(inf().Tablero.visible());
  // A new pick hides the board.
  inf().Abre();
  Elige(n().ListaPruebas, "09h07m GabSim");
  EXPECT_FALSE(inf().Tablero.visible());
  // The report's areas are the field viewer's.
  Elige(n().ListaPruebas, "10h00m Campo");
  ASSERT_TRUE(r.hub().visorCampo().mostrado());
  EXPECT_EQ(QString::number(static_cast<double>(r.hub().visorCampo().area(0, 1)), 'f', 2).rightJustified(9),
            Area(3000, 9));
}

TEST_F(Informe, UnaCabeceraSinCuentaOCortaONingunFichero) {
  Abre();
  r.escribe(r.res("OvrinGD/1234(2024-01-03)13h00m"), "\"1234\",\"2024-01-03\",6\r\n\"Gabor doble\"\r\n\"Aciertos: 1\"\r\n");
  // A visual-field file that ends inside its contours.
  r.escribe(r.res("Campo/1234(2024-01-03)12h30m"), "\"1234\",\"x\",2\r\n\"Campo visual\"\r\n1,2,3\r\n");
  // A negative count is read as its size, the lowest one too.
  r.escribe(r.res("OvrinUM/1234(2024-01-03)12h40m"),
            "\"1234\",\"x\",-2147483648\r\n\"Umbral\"\r\n\"Fallos: 2\"\r\n");
  n().Muestra();
  Elige(n().ListaSesiones, "2024-01-03");
  inf().Abre();
  // The count that is not a number shows the test's name alone; the count past the end of its
  // file stops there; the damaged field result says so under its name.
  EXPECT_EQ(Texto(), (QStringList{"Campo visual", "Error en lectura de datos", "", "Campo umbral", "Fallos 2", "",
                                  "", "Figura simple", "", "Gabor doble", "Aciertos 1", ""}));
}

// A result as each program with a file of its own saves it: listed in the sessions view, reported
// from its head, opened in its own program and (where named) listed in the tests view in the
// menu's order.
TEST_F(Informe, UnResultadoDeCadaProgramaSeListaSeInformaYSeAbre) {
  struct Caso {
    const char* carpeta;
    QByteArray contenido;
    const char* enLista;
    QStringList informe;
    const char* programa;
    const char* enVistaPruebas;  // its name in the tests view, after the visual field; or none
  };
  const Caso casos[] = {
      {"OvrinUM",
       "\"1234\",\"1234(2024-02-07)11h15mDR\",3\r\n"
       "\"Umbrales de campo   2 x 3\"\r\n"
       "\"Aciertos: 2 Fallos: 1 Faltan: 3 \"\r\n"
       "\"Contraste medio: 0.3333333 \"\r\n"
       "0,200,300,34.5,#FALSE#,0\r\n"
       "\"300\",\"9\",\"3\",\"9\",\"5\",\"3\"\r\n"
       "\"20\",\"0011010\",0,0,0\r\n",
       "11h15m Umbral",
       {"Campo umbral", "Aciertos 2 Fallos 1 Faltan 3 ", "Contraste 0.3333333 ", ""},
       "VEQ_Umbral",
       "Campo umbral"},
      // Five report lines, then the curve. The frequency line loses two blanks after its first
      // point (made up at its end), the left eye's name the character after it, as in every
      // report.
      {"CSF",
       "\"1234\",\"2024-02-07\",5\r\n"
       "\"Visi\xc3\xb3n de contraste\"\r\n"
       "\"    Sens.     1.5      12\"\r\n"
       "\"     O.D.      71     150\"\r\n"
       "\"     O.I.       0       0\"\r\n"
       "\"     A.O.      34       2\"\r\n"
       "2\r\n1.5,71,0,34\r\n12,150,0,2\r\n0,0\r\n",
       "11h15m CSF",
       {"Visión de contraste", "    Sens.   1.5      12  ", "     O.D.      71     150", "     O.I.      0       0",
        "     A.O.      34       2", ""},
       "VEQ_Contraste",
       nullptr},
  };
  Abre();
  const QString nombre = QStringLiteral("1234(2024-02-07)11h15mDR");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.programa);
    r.escribe(r.res(QString::fromLatin1(c.carpeta) + "/" + nombre), c.contenido);
    n().CambiaVista(NavegadorResultados::Vista::Sesiones);
    n().Muestra();
    Elige(n().ListaSesiones, "2024-02-07");
    ASSERT_EQ(n().ListaPruebas.listCount(), 1);
    EXPECT_EQ(n().ListaPruebas.list(0), QString::fromUtf8(c.enLista));
    inf().Abre();
    EXPECT_EQ(Texto(), c.informe);
    inf().Oculta();
    ASSERT_TRUE(n().ListaPruebas.clickItem(0));
    r.lanzador().clear();
    ASSERT_TRUE(n().CmdEnlace.click());
    EXPECT_EQ(r.lee(r.pref("Enlace")),
              QByteArray("\"1234\",\"1234(2024-02-07)11h15mDR\",\"#TRUE#\"\r\n\"O\",\"#FALSE#\",\"#FALSE#\"\r\n"));
    EXPECT_EQ(r.lanzador().started(), QStringList{r.raiz() + "Prog/Exe/" + c.programa});
    if (c.enVistaPruebas) {
      n().CambiaVista(NavegadorResultados::Vista::Pruebas);
      EXPECT_EQ(n().ListaPruebas.list(1), QString::fromUtf8(c.enVistaPruebas));
      Elige(n().ListaPruebas, c.enVistaPruebas);
      ASSERT_EQ(n().ListaSesiones.listCount(), 1);
      EXPECT_EQ(n().ListaSesiones.list(0), QStringLiteral("2024-02-07/11h15m"));
    }
    ASSERT_TRUE(QFile::remove(r.res(QString::fromLatin1(c.carpeta) + "/" + nombre)));
  }
}

TEST_F(Informe, DeUnaPruebaSesionASesion) {
  Abre();
  n().CambiaVista(NavegadorResultados::Vista::Pruebas);
  Elige(n().ListaPruebas, "Gabor simple");
  inf().Abre();
  ASSERT_TRUE(inf().Tablero.visible());
  EXPECT_FALSE(inf().informeSesion());
  EXPECT_EQ(Texto(), (QStringList{"", "2024-01-12/16h45m - Gabor simple", "Aciertos 9 (60%)", "Fallos 6 (40%)", "",
                                  "2024-01-12/16h45m - Gabor simple", "Aciertos 10 (66%)", "Fallos 5 (33%)", "",
                                  "2024-01-05/09h07m - Gabor simple", "Aciertos 12 (80%)", "Fallos 3 (20%)"}));
  inf().Oculta();
  Elige(n().ListaPruebas, "Campo visual");
  inf().Abre();
  EXPECT_EQ(Texto(), (QStringList{"2024-01-05/10h00m - Campo visual", "Area%  Col 0   Col 1   Col 2   Col 3",
                                  "O.D." + Area(1500, 8) + Area(3000, 8) + Area(0, 8) + Area(600, 8),
                                  "O.I." + Area(1200, 8) + Area(0, 8) + Area(0, 8) + Area(0, 8), "", ""}));
}

TEST_F(Informe, PaginasPorClicYSinLineaVaciaSeRompeAlLargo) {
  QByteArray largo = "\"1234\",\"2024-03-01\",90\r\n\"Gabor simple\"\r\n";
  for (int i = 2; i <= 90; ++i) largo += "\"linea " + QByteArray::number(i) + "\"\r\n";
  Abre();
  r.escribe(r.res("OvrinGS/1234(2024-03-01)09h00m"), largo);
  n().Muestra();
  Elige(n().ListaSesiones, "2024-03-01");
  inf().Abre();
  ASSERT_EQ(inf().numeroPaginas(), 2);
  const QStringList p1 = LineasPagina(inf().lineas(), 1), p2 = LineasPagina(inf().lineas(), 2);
  EXPECT_EQ(p1.size(), 59);
  EXPECT_EQ(p1.first(), QStringLiteral("Gabor simple"));
  EXPECT_EQ(p2.first(), QStringLiteral("linea 60"));
  EXPECT_EQ(p2.size(), 90 - 59 + 1);  // the rest and the block's empty line
  EXPECT_EQ(inf().CmdPagina.caption(), QStringLiteral("1/2"));
  inf().Tablero.mouseDown(1, 0, 100, 100);
  EXPECT_EQ(inf().pagina(), 2);
  EXPECT_EQ(inf().CmdPagina.caption(), QStringLiteral("2/2"));
  inf().Tablero.mouseDown(1, 0, 100, 100);
  EXPECT_FALSE(inf().Tablero.visible());
  EXPECT_EQ(inf().pagina(), 1);
  // The right button hides it on any page.
  inf().Abre();
  EXPECT_TRUE(inf().Tablero.visible());
  inf().Tablero.mouseDown(2, 0, 100, 100);
  EXPECT_FALSE(inf().Tablero.visible());
}

TEST_F(Informe, ImprimeLaPaginaEnUnPdf) {
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  qputenv("VEQ_PRINT_FOLDER", QFile::encodeName(carpeta.path()));
  Abre();
  Elige(n().ListaSesiones, "2024-01-05");
  inf().Abre();
  inf().CmdPrinter.click();
  qunsetenv("VEQ_PRINT_FOLDER");
  const QStringList pdfs = platform::listFiles(carpeta.path(), QStringLiteral("*.pdf"));
  ASSERT_EQ(pdfs.size(), 1);
  EXPECT_EQ(inf().destinoImpresion(), carpeta.path() + u'/' + pdfs[0]);
  EXPECT_TRUE(r.lee(inf().destinoImpresion()).startsWith("%PDF"));
  // The operator is told where the page went.
  ASSERT_EQ(r.cajas().count(), 1);
  EXPECT_TRUE(r.cajas().last().text.contains(QDir::toNativeSeparators(inf().destinoImpresion())));
  // The hover caption of the print button.
  inf().CmdPrinter.mouseMove(0, 0, 10, 10);
  EXPECT_TRUE(inf().TexCmd[2].visible());
  EXPECT_EQ(inf().TexCmd[2].caption(), QStringLiteral("Print"));
  inf().Tablero.mouseMove(0, 0, 10, 10);
  EXPECT_FALSE(inf().TexCmd[2].visible());
  inf().CmdPrinter.mouseMove(0, 0, 10, 10);
  ASSERT_TRUE(inf().CmdPrinter.mouseLeave());
  EXPECT_FALSE(inf().TexCmd[2].visible());
}

// Through the run's print server: the report page comes out of the default printer upright,
// as the same page written to a PDF file shows it.
TEST_F(Informe, LaPaginaSaleDeLaImpresora) {
  if (const QString why = platform::PrintQueue::missing(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
  QTemporaryDir carpeta;
  Abre();
  Elige(n().ListaSesiones, "2024-01-05");
  inf().Abre();
  qputenv("VEQ_PRINT_FOLDER", QFile::encodeName(carpeta.path()));
  inf().CmdPrinter.click();
  qunsetenv("VEQ_PRINT_FOLDER");
  const std::vector<QImage> enArchivo = platform::renderPdfPages(inf().destinoImpresion());
  ASSERT_EQ(enArchivo.size(), 1u);

  const QStringList antes = platform::PrintQueue::jobFiles();
  r.cajas().clear();
  inf().CmdPrinter.click();
  EXPECT_EQ(inf().destinoImpresion(), QStringLiteral("VEQ_PDF"));
  EXPECT_EQ(r.cajas().count(), 0) << "a page the printer took is said in the message panel";
  const QString pdf = platform::PrintQueue::waitForNewJob(antes);
  ASSERT_FALSE(pdf.isEmpty()) << "nothing came out of the printer";
  const std::vector<QImage> hojas = platform::renderPdfPages(pdf);
  ASSERT_EQ(hojas.size(), 1u);
  EXPECT_LT(hojas[0].width(), hojas[0].height());
  EXPECT_EQ(platform::pictureTurn(hojas[0], enArchivo[0]), 0);
  // Text on white paper: some ink, not much.
  EXPECT_GT(platform::inkCoverage(hojas[0]), 0.002);
  EXPECT_GT(platform::meanGrey(hojas[0]), 200);
}

}  // namespace
}  // namespace veq::prueba
