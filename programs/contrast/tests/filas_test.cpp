// The contrast test's rows on the shell's slider and bound boxes, and where the window puts
// its buttons, panels and slider for the screen's size.
#include "programs/contrast/tests/support_csf.h"

#include "platform/keys.h"

#include <gtest/gtest.h>

namespace veq {
namespace {

namespace key = platform::key;

TEST(DisposicionCSF, PlacesFromTheScreensHeight) {
  const struct Caso {
    int ancho, alto;
    const char* que;
    QRect esperado;
  } casos[] = {
      // 1920 x 1080: u = 729, frames 1458, buttons 1166 centred in them.
      {28800, 16200, "row", {7110, 1166, 14580, 1458}},
      {28800, 16200, "exit frame", {7110, 1166, 1458, 1458}},
      {28800, 16200, "start frame", {20232, 1166, 1458, 1458}},
      {28800, 16200, "exit button", {7256, 1312, 1166, 1166}},
      {28800, 16200, "graph button", {14586, 1352, 1086, 1086}},
      {28800, 16200, "sound frame", {364, 2984, 1458, 1458}},
      {28800, 16200, "legend frame", {364, 5900, 1458, 1458}},
      {28800, 16200, "panels", {2187, 2984, 0, 0}},
      // 1024 x 768: u = 518.
      {15360, 11520, "row", {2500, 829, 10360, 1036}},
      {15360, 11520, "exit button", {2603, 932, 829, 829}},
      {15360, 11520, "pointer frame", {259, 3261, 1036, 1036}},
      {15360, 11520, "panels", {1554, 2225, 0, 0}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.que) + " " + std::to_string(c.alto));
    const DisposicionCSF d = CalculaDisposicionCSF(c.ancho, c.alto);
    const std::string que = c.que;
    QRect r;
    if (que == "row") r = d.botones;
    if (que == "exit frame") r = d.marcos[BVuelve];
    if (que == "start frame") r = d.marcos[BInicio];
    if (que == "exit button") r = d.imagenes[BVuelve];
    if (que == "graph button") r = d.imagenes[BGrafico];
    if (que == "sound frame") r = d.opciones[OSonido];
    if (que == "pointer frame") r = d.opciones[OPuntero];
    if (que == "legend frame") r = d.opciones[OLeyendas];
    if (que == "panels") r = QRect(d.izquierdaPaneles, d.arribaPaneles, 0, 0);
    EXPECT_EQ(r, c.esperado);
  }
  // A box under its button is centred on the frame, but never leaves the screen.
  const DisposicionCSF d = CalculaDisposicionCSF(28800, 16200);
  EXPECT_EQ(d.bajoBoton(BGraba, 3000), 10713);
  EXPECT_EQ(d.bajoBoton(BVuelve, 16000), 0);
  EXPECT_EQ(d.bajoBoton(BInicio, 16000), 28800 - 16000);
}

TEST(DisposicionCSF, TheSliderPanel) {
  const PanelDeslizadorCSF p = ColocaDeslizadorCSF(2287, 6584, 5800);
  EXPECT_EQ(p.menos, QRect(2287, 6704, 480, 480));
  EXPECT_EQ(p.mas, QRect(7607, 6704, 480, 480));
  EXPECT_EQ(p.pista, QRect(2887, 6884, 4600, 120));
  EXPECT_EQ(p.pomo, QRect(2797, 6704, 180, 480));
  EXPECT_EQ(p.minimo, QRect(2287, 7244, 2900, 300));
  EXPECT_EQ(p.maximo, QRect(5187, 7244, 2900, 300));
}

class FilasContraste : public prueba::ContrasteEnSuInstalacion {
 protected:
  // The settings panel opened, for rows 3..8.
  static void Ajustes(VentanaCSF& v, int fila) {
    if (fila >= 3 && !v.FrmCalibra.visible()) v.CmdAjustes.click();
    if (fila < 3 && v.FrmCalibra.visible()) v.CmdAjustes.click();
  }
  static platform::TextBox& Caja(VentanaCSF& v, int fila) { return *v.CajaDeFila(fila); }
};

// Dragging keeps each row's decimals; past an end the value stops at the end and the knob at
// the track's end.
TEST_F(FilasContraste, TheSlidersDecimalsPerRow) {
  VentanaCSF& v = inicia();
  const struct Caso {
    int fila;
    double arrastre;  // twips
    const char* texto;
    float valor;
  } casos[] = {
      {FilaAjusteX, 100, "1.043", 1.043f},
      {FilaRelacionXY, -100, "0.957", 0.957f},
      {FilaContraste, 100, "16.54", 16.54f},
      {FilaDistancia, 100, "321", 321},
      {FilaFondo, 100, "186", 186},
      {FilaDistancia, 100000, "1000", 1000},
      {FilaDistancia, -100000, "40", 40},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    Ajustes(v, c.fila);
    v.PonValorFila(FilaDistancia, 300);
    v.PonValorFila(FilaContraste, 16);
    v.PonValorFila(FilaFondo, 180);
    v.PonValorFila(FilaAjusteX, 1);
    v.PonValorFila(FilaRelacionXY, 1);
    v.RotuloDeFila(c.fila)->click();
    ASSERT_TRUE(v.Deslizador.visible());
    EXPECT_EQ(v.desl.fila, c.fila);
    v.Deslizador_MouseDown(1, 0, 90, 100);
    v.Deslizador_MouseMove(1, 0, 90 + c.arrastre, 100);
    v.Deslizador_MouseUp(1, 0, 90 + c.arrastre, 100);
    EXPECT_EQ(Caja(v, c.fila).text(), QString::fromLatin1(c.texto));
    EXPECT_FLOAT_EQ(v.ValorDeFila(c.fila), c.valor);
    const double centro = v.Deslizador.left() + v.Deslizador.width() / 2;
    if (c.valor == 1000) {
      EXPECT_NEAR(centro, v.LinDes.left() + v.LinDes.width(), 1);
    }
    if (c.valor == 40) {
      EXPECT_NEAR(centro, v.LinDes.left(), 1);
    }
  }
}

// The +/- buttons add the row's step as it is, past the end by less than a step, and do
// nothing at or past the end.
TEST_F(FilasContraste, StepButtons) {
  VentanaCSF& v = inicia();
  const struct Caso {
    int fila;
    float antes;
    bool mas;
    float despues;
  } casos[] = {
      {FilaDistancia, 995, true, 1005},
      {FilaDistancia, 1005, true, 1005},
      {FilaDistancia, 45, false, 35},
      {FilaDistancia, 35, false, 35},
      {FilaFrecuencia, 1.5f, true, 2.5f},
      {FilaAjusteX, 1, true, 1.001f},
      {FilaRelacionXY, 0.5f, false, 0.499f},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fila);
    Ajustes(v, c.fila);
    v.PonValorFila(c.fila, c.antes);
    v.RotuloDeFila(c.fila)->click();
    (c.mas ? v.DatMas : v.DatMenos).click();
    EXPECT_FLOAT_EQ(v.ValorDeFila(c.fila), c.despues);
  }
}

// A typed value, in either separator, is held to its row's bounds.
TEST_F(FilasContraste, ValidaDatoHoldsTypedValuesToTheirBounds) {
  VentanaCSF& v = inicia();
  const struct Caso {
    int fila;
    const char* tecleado;
    const char* texto;
  } casos[] = {
      {FilaDistancia, "5000", "1000"},
      {FilaDistancia, "abc", "40"},  // no number: 0, raised to the lowest
      {FilaDistancia, "", "40"},
      {FilaContraste, "12,5", "12.5"},
      {FilaContraste, "30", "25"},
      {FilaFondo, "-3", "0"},
      {FilaLimite, "2.6", "3"},
      {FilaDifuminado, "95", "90"},
      {FilaRelacionXY, "0", "1"},  // a ratio of 0 is refused: the one in force stays
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tecleado);
    Ajustes(v, c.fila);
    Caja(v, c.fila).setText(QString::fromLatin1(c.tecleado));
    int enter = key::Enter;
    Caja(v, c.fila).keyPress(enter);
    EXPECT_EQ(Caja(v, c.fila).text(), QString::fromLatin1(c.texto));
    EXPECT_FLOAT_EQ(v.ValorDeFila(c.fila), Caja(v, c.fila).text().toFloat());
  }
}

// The bound boxes: a bound typed on Enter rescales the slider; one that would cross or equal
// the other is refused with a message and the bound stays.
TEST_F(FilasContraste, BoundsEditedAndEqualBoundsRefused) {
  VentanaCSF& v = inicia();
  Ajustes(v, FilaLimite);
  v.RotuloDeFila(FilaLimite)->click();
  v.LblMax.click();
  ASSERT_TRUE(v.ValorMax.visible());
  EXPECT_EQ(v.MaxValor.text(), QStringLiteral("10"));
  const struct Caso {
    platform::Label* rotulo;
    platform::TextBox* caja;
    const char* tecleado;
    float minimo, maximo;
    bool aviso;
  } casos[] = {
      {&v.LblMax, &v.MaxValor, "4", 1, 4, false},
      {&v.LblMin, &v.MinValor, "5", 1, 4, true},   // above the highest
      {&v.LblMin, &v.MinValor, "4", 1, 4, true},   // equal to it
      {&v.LblMax, &v.MaxValor, "1", 1, 4, true},   // equal to the lowest
      {&v.LblMin, &v.MinValor, "2,5", 2.5f, 4, false},
      {&v.LblMin, &v.MinValor, "x", 2.5f, 4, false},  // no number: nothing changes
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tecleado);
    platform::Frame& marco = c.caja == &v.MinValor ? v.ValorMin : v.ValorMax;
    if (!marco.visible()) c.rotulo->click();
    ASSERT_TRUE(marco.visible());
    v.Mensaje.hide();
    c.caja->setText(QString::fromLatin1(c.tecleado));
    int enter = key::Enter;
    c.caja->keyPress(enter);
    EXPECT_FLOAT_EQ(v.LimiteDeFila(FilaLimite, Limite::Minimo), c.minimo);
    EXPECT_FLOAT_EQ(v.LimiteDeFila(FilaLimite, Limite::Maximo), c.maximo);
    EXPECT_EQ(v.Mensaje.visible(), c.aviso);
  }
  EXPECT_EQ(v.LblMin.text(), QStringLiteral("min 2.5"));
  EXPECT_EQ(v.LblMax.text(), QStringLiteral("max 4"));
  // The new bounds hold a typed value, and the knob's ends are theirs.
  Caja(v, FilaLimite).setText(QStringLiteral("9"));
  int enter = key::Enter;
  Caja(v, FilaLimite).keyPress(enter);
  EXPECT_EQ(Caja(v, FilaLimite).text(), QStringLiteral("4"));
  EXPECT_NEAR(v.Deslizador.left() + v.Deslizador.width() / 2, v.LinDes.left() + v.LinDes.width(), 1);
}

// A press on a panel's band chooses its row or hides the slider; the slider stands under the
// panel the row is on, its bound boxes 400 twips above its bottom.
TEST_F(FilasContraste, BandsChooseRowsAndTheSliderStandsUnderTheirPanel) {
  VentanaCSF& v = inicia();
  const double banda = v.FrmDatos.height() / 8;
  v.FrmDatos.mouseDown(1, 0, 200, 2.5 * banda);
  EXPECT_EQ(v.desl.fila, FilaFrecuencia);
  ASSERT_TRUE(v.Deslizador.visible());
  EXPECT_EQ(v.LabelD[FilaFrecuencia].foreColor(), v.colores[5]);
  EXPECT_EQ(v.DatMenos.left(), v.FrmDatos.left() + 100);
  EXPECT_EQ(v.DatMenos.top(), v.FrmDatos.top() + v.FrmDatos.height() + 120);
  v.FrmDatos.mouseDown(1, 0, 200, 5.5 * banda);  // the lower half
  EXPECT_FALSE(v.Deslizador.visible());
  EXPECT_EQ(v.LabelD[FilaFrecuencia].foreColor(), v.colores[3]);
  v.CmdAjustes.click();
  const double bandaC = v.FrmCalibra.height() / 14;
  v.FrmCalibra.mouseDown(1, 0, 200, 6.5 * bandaC);
  EXPECT_EQ(v.desl.fila, FilaRelacionXY);
  ASSERT_TRUE(v.Deslizador.visible());
  EXPECT_EQ(v.LabelC[FilaRelacionXY].foreColor(), v.colores[5]);
  const double abajo = v.FrmCalibra.top() + v.FrmCalibra.height() + AltoDeslizadorCSF;
  EXPECT_EQ(v.DatMenos.top(), v.FrmCalibra.top() + v.FrmCalibra.height() + 120);
  v.LblMin.click();
  EXPECT_EQ(v.ValorMin.top(), abajo - 400);
  EXPECT_EQ(v.ValorMin.left(), v.FrmCalibra.left() + 100);
  v.ValorMin.click();
  EXPECT_FALSE(v.ValorMin.visible());
  v.LabelC[9].click();  // the pixels: shown only
  EXPECT_EQ(v.desl.fila, FilaRelacionXY);
  v.FrmCalibra.mouseDown(1, 0, 200, 0.5 * bandaC);  // the title
  EXPECT_FALSE(v.Deslizador.visible());
  EXPECT_EQ(v.LabelC[FilaRelacionXY].foreColor(), v.colores[3]);
  // The light theme lights the chosen row in red.
  v.LblID.click();
  v.RotuloDeFila(FilaFondo)->click();
  EXPECT_EQ(v.LabelC[FilaFondo].foreColor(), platform::rgb(255, 0, 0));
  EXPECT_EQ(v.backColor(), platform::rgb(208, 216, 232));
}

}  // namespace
}  // namespace veq
