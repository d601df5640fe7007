// The result boxes and the progress screen laid out from the screen: every box inside the
// window and wide enough for its texts at two screen sizes, and the progress screen with its
// buttons, column titles and time captions.
#include "programs/gabor_single/definicion_gs.h"
#include "shell/testing/arnes_prueba.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace veq {
namespace {

using prueba::Arranque;

QByteArray Archivo(int aciertos) {
  QByteArray b =
      "\"A1\",\"2024-01-05\",3\r\n\"Gabor simple\"\r\n\"x\"\r\n\"y\"\r\n"
      "\"300\",\"20\",\"4\",\"0.2\",\"2\"\r\n\"12\",\"20\",\"80\",\"4\",\"12\",\"20\"\r\n"
      "\"2\",\"010111110\",\"11\",\"240\",\"1\",\"1\",\"0\"\r\n0,0,0\r\n";
  b += QByteArray::number(aciertos) + ",2,0.5,3\r\n";
  b += "224,224,224\r\n0,0,0\r\n64,64,64\r\n44,0,140\r\n255,255,102\r\n153,204,255\r\n";
  return b;
}

// The control lies inside its container and the box inside the window.
void Dentro(const platform::Control& c, double ancho, double alto, const char* nombre) {
  EXPECT_GE(c.left(), 0) << nombre;
  EXPECT_GE(c.top(), 0) << nombre;
  EXPECT_LE(c.left() + c.width(), ancho + 0.5) << nombre;
  EXPECT_LE(c.top() + c.height(), alto + 0.5) << nombre;
}

void Contiene(const platform::Frame& caja, std::initializer_list<const platform::Control*> hijos,
              const char* nombre) {
  for (const platform::Control* c : hijos) Dentro(*c, caja.width(), caja.height(), nombre);
}

TEST(Cajas, EveryBoxFitsItsTextsAndTheWindowAtTwoScreenSizes) {
  for (const QSize pantalla : {QSize(1024, 768), QSize(1920, 1080)}) {
    SCOPED_TRACE(pantalla.width());
    Arranque a(DefinicionGaborSimple(), pantalla);
    VentanaPrueba& v = a.inicia();
    // A long ID: the proposed name is longer than the 30 places the text centres it in.
    v.IDPaciente.setText(QStringLiteral("PACIENTE-DE-VEINTICINCO-X"));
    v.ses.aciertos = 3;
    v.ses.fallos = 1;
    v.MuestraResultados();

    v.CmdGraba_Click();
    ASSERT_TRUE(v.FrmGraba.visible());
    Dentro(v.FrmGraba, v.width(), v.height(), "FrmGraba");
    Contiene(v.FrmGraba, {&v.MensaG, &v.CmdOKGraba, &v.CmdCancelaG}, "FrmGraba");
    const QFontMetrics fm(platform::makeFont(v.MensaG.font()));
    for (const QString& linea : v.MensaG.text().split(QLatin1Char('\n')))
      EXPECT_LE(platform::pixelsToTwips(fm.horizontalAdvance(linea)), v.MensaG.width()) << qPrintable(linea);
    // The buttons stand side by side under the text.
    EXPECT_GE(v.CmdOKGraba.top(), v.MensaG.top() + v.MensaG.height());
    EXPECT_LE(v.CmdOKGraba.left() + v.CmdOKGraba.width(), v.CmdCancelaG.left());
    v.CmdCancelaG_Click();

    v.CmdImprime_Click();
    Dentro(v.FrmImprime, v.width(), v.height(), "FrmImprime");
    Contiene(v.FrmImprime, {&v.MensaP, &v.CmdOKPrint, &v.CmdCancelP}, "FrmImprime");
    v.CmdCancelP_Click();

    v.CmdVuelve_Click();
    ASSERT_TRUE(v.CuadroFinal.visible());
    Dentro(v.CuadroFinal, v.width(), v.height(), "CuadroFinal");
    Contiene(v.CuadroFinal, {&v.LineaFinal[3], &v.LineaFinal[4], &v.LineaFinal[5], &v.CmdSiF,
                             &v.CmdNoF, &v.CmdCancelF},
             "CuadroFinal");
    const QFontMetrics fl(platform::makeFont(v.LineaFinal[5].font()));
    EXPECT_LE(platform::pixelsToTwips(fl.horizontalAdvance(v.LineaFinal[5].text())), v.LineaFinal[5].width());
    v.CmdCancelF_Click();

    v.CmdLee_Click();
    ASSERT_TRUE(v.FrmBusca.visible());
    Dentro(v.FrmBusca, v.width(), v.height(), "FrmBusca");
    Contiene(v.FrmBusca, {&v.LblBusca, &v.Label1[3], &v.IDBusca, &v.CmdIniciaBusca, &v.Label1[0],
                          &v.FileBusca, &v.ListaFichBusca, &v.CmdOKLee, &v.CmdBasura,
                          &v.CmdCancelaBusca},
             "FrmBusca");
    // Nothing overlaps: each row stands under the one before.
    EXPECT_GE(v.IDBusca.top(), v.LblBusca.top() + v.LblBusca.height());
    EXPECT_GE(v.FileBusca.top(), v.Label1[0].top() + v.Label1[0].height());
    EXPECT_GE(v.ListaFichBusca.top(), v.FileBusca.top() + v.FileBusca.height());
    EXPECT_GE(v.CmdOKLee.top(), v.ListaFichBusca.top() + v.ListaFichBusca.height());
    EXPECT_LE(v.IDBusca.left() + v.IDBusca.width(), v.CmdIniciaBusca.left());
  }
}

TEST(Cajas, TheProgressScreenShowsItsButtonsTitlesAndCaptions) {
  Arranque a(DefinicionGaborSimple(), QSize(1920, 1080));
  for (const char* c : {"2023-01-01)10h00m", "2023-01-02)10h00m", "2023-01-03)10h00m"})
    a.inst.escribe(QStringLiteral("Resultados/OvrinGS/A1(") + QString::fromLatin1(c), Archivo(8));
  VentanaPrueba& v = a.inicia();
  v.IDPaciente.setText(QStringLiteral("A1"));
  v.CmdProgreso_Click();
  ASSERT_TRUE(v.FrmProgreso.visible());
  // The way out and the print button can be seen and clicked, clear of the chart picture.
  for (const platform::PictureButton* b : {&v.CmdClose, &v.CmdPrintProg}) {
    EXPECT_TRUE(b->visible());
    EXPECT_FALSE(b->picture().isNull());
    EXPECT_GT(b->width(), 0);
    EXPECT_LE(b->top() + b->height(), v.Progreso.top());
  }
  EXPECT_LE(v.CmdClose.left() + v.CmdClose.width(), v.CmdPrintProg.left());
  // The list lies right of the chart, inside the picture.
  EXPECT_GT(v.ListProg.left(), v.Grafico.left() + v.Grafico.width());
  EXPECT_LE(v.ListProg.left() + v.ListProg.width(), v.Progreso.width());

  // The green "% Bien" title is drawn just above the list; the captions under the chart.
  const QImage& img = v.Progreso.canvas().image();
  auto cuenta = [&img](double x0, double y0, double x1, double y1, QRgb color) {
    int n = 0;
    for (int y = platform::twipsToPixels(y0); y < platform::twipsToPixels(y1); ++y)
      for (int x = platform::twipsToPixels(x0); x < platform::twipsToPixels(x1); ++x)
        n += (img.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF);
    return n;
  };
  const double arribaLista = v.ListProg.top();
  EXPECT_GT(cuenta(v.ListProg.left(), arribaLista - 400, v.ListProg.left() + v.ListProg.width(),
                   arribaLista, qRgb(0, 128, 0)),
            0);
  EXPECT_GT(cuenta(v.ListProg.left(), arribaLista - 400, v.ListProg.left() + v.ListProg.width(),
                   arribaLista, qRgb(0, 0, 192)),
            0);
  const double bajo = v.Grafico.top() + v.Grafico.height();
  EXPECT_GT(cuenta(v.Grafico.left(), bajo, v.Grafico.left() + v.Grafico.width(), bajo + 400,
                   qRgb(0, 0, 0)),
            0);
}

}  // namespace
}  // namespace veq
