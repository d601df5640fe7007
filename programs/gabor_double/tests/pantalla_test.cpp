// The double-Gabor operator's screen: typed values kept as typed, the bound boxes, the slider
// ranges of this program's rows, the final-frequency steps, the option buttons with the
// symmetry button, the four-row options panel and its media lists, and the preview.
#include "programs/gabor_double/definicion_gd.h"
#include "shell/testing/arnes_prueba.h"

#include <gtest/gtest.h>

namespace veq {
namespace {

using prueba::Arranque;

constexpr int kEnter = 13;
constexpr int kEspacio = 32;

// Common start for the screen tests. The member a is declared before v because members are built
// in that order and v refers to the window that a.inicia() gives back. Advancing the clock by 3000
// lets the start-up message go and the defaults be written before a test touches the window.
struct Pantalla {
  Arranque a{DefinicionGaborDoble()};
  VentanaPrueba& v;
  Pantalla() : v(a.inicia()) { a.reloj.advance(3000); }
  // Puts the whole text in the row's box at once and sends just the closing Enter through the key
  // handler, so what is tested is how a finished entry is taken, not each keystroke.
  void teclea(int fila, const char* texto) {
    v.Dato[fila].setText(QString::fromLatin1(texto));
    int k = kEnter;
    v.Dato_KeyPress(fila, k);
  }
  // A bound typed into its box, ended by Enter or by leaving the box.
  void limite(bool minimo, const char* texto, bool conEnter) {
    // The text is set after the click on the label, so it replaces whatever the click leaves in
    // the box. The last step then picks the way out under test, since both ways have to apply the
    // same rule.
    minimo ? v.LblMin_Click() : v.LblMax_Click();
    TextBox& caja = minimo ? v.MinValor : v.MaxValor;
    caja.setText(QString::fromLatin1(texto));
    if (conEnter) {
      int k = kEnter;
      minimo ? v.MinValor_KeyPress(k) : v.MaxValor_KeyPress(k);
    } else {
      minimo ? v.MinValor_LostFocus() : v.MaxValor_LostFocus();
    }
  }
  using TextBox = platform::TextBox;
};

// Row 6 runs from 2 to 90 and row 7 from 2 to 18, so 95 lies above its range and 0.5 below;
// neither text may be pulled to the nearest bound.
TEST(PantallaGD, TypedValuesStayAsTypedOnlyTheSliderKeepsToTheBounds) {
  Pantalla p;
  p.teclea(6, "95");
  EXPECT_EQ(p.v.Dato[6].text(), QStringLiteral("95"));
  p.teclea(7, "0.5");
  EXPECT_EQ(p.v.Dato[7].text(), QStringLiteral("0.5"));
  // Leaving the box may change the notation but not the number: a decimal comma comes back as a
  // point, although 0.75 is still below the row's lowest value.
  p.v.Dato[7].setText(QStringLiteral("0,75"));
  p.v.Dato_LostFocus(7);
  EXPECT_EQ(p.v.Dato[7].text(), QStringLiteral("0.75"));
}

// Rows 7 and 8 are chosen as they stand, while 10 and 11 are final values that belong to variation
// modes 2 and 3, so the mode has to be set before the row is chosen.
TEST(PantallaGD, SliderRangesOfTheContrastRows) {
  struct Caso {
    int fila;
    float minimo, maximo;
  };
  const Caso casos[] = {{7, 2, 18}, {10, 0.1f, 1}, {8, 15, 100}, {11, 2, 18}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fila);
    // A new window for each case keeps the variation mode set for one row from reaching the next.
    Pantalla p;
    if (c.fila == 10) p.v.op.variacion = 2;
    if (c.fila == 11) p.v.op.variacion = 3;
    // op was written directly, without a button, so the screen has to be brought into line with it
    // before EligeDato can work on the row now in the shared strip.
    p.v.ActualizaOpciones();
    p.v.EligeDato(c.fila);
    EXPECT_FLOAT_EQ(p.v.desl.minimo, c.minimo);
    EXPECT_FLOAT_EQ(p.v.desl.maximo, c.maximo);
  }
}

// The default final frequency is 12: one step up gives 12.1, and two steps down pass through 12 to
// 11.9. Comparing text rather than numbers also catches stray digits from adding a tenth in
// floating point.
TEST(PantallaGD, TheFinalFrequencyStepsByATenth) {
  Pantalla p;
  p.v.op.variacion = 3;
  p.v.ActualizaOpciones();
  p.v.EligeDato(11);
  p.v.DatMas_Click();
  EXPECT_EQ(p.v.Dato[11].text(), QStringLiteral("12.1"));
  p.v.DatMenos_Click();
  p.v.DatMenos_Click();
  EXPECT_EQ(p.v.Dato[11].text(), QStringLiteral("11.9"));
}

// A bound is taken when the lowest stays strictly below the highest: 90 as the lowest is refused
// just like 95, because equal bounds would leave no range. A refused or unreadable entry leaves
// both bounds alone and puts the old value back in its box. The cases mix Enter and leaving so
// that both paths are covered.
TEST(PantallaGD, BoundBoxesRefuseCrossedBoundsAndGiveTheOneInForceBack) {
  struct Caso {
    const char* nombre;
    bool minimo;
    const char* texto;
    bool conEnter;
    float minimoFinal, maximoFinal;
    const char* enCaja;
  };
  // Row 6 (initial size): 2 to 90.
  const Caso casos[] = {
      {"lowest at the highest, Enter", true, "90", true, 2, 90, "2"},
      {"lowest above the highest, leaving", true, "95", false, 2, 90, "2"},
      {"highest at the lowest, leaving", false, "2", false, 2, 90, "90"},
      {"highest below the lowest, Enter", false, "1", true, 2, 90, "90"},
      {"a new lowest, leaving", true, "5", false, 5, 90, "5"},
      {"a new highest, Enter", false, "80", true, 2, 80, "80"},
      {"not a number, leaving", false, "x", false, 2, 90, "90"},
      {"emptied, leaving", false, "", false, 2, 90, "90"},
  };
  // Accepted bounds stay in the window, so each case starts from a new one; otherwise the lowest
  // of 5 would still hold in the cases after it.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Pantalla p;
    // The bound boxes act on the row chosen last, so row 6 is chosen before any bound is typed.
    p.v.EligeDato(6);
    p.limite(c.minimo, c.texto, c.conEnter);
    EXPECT_FLOAT_EQ(p.v.minimos[6], c.minimoFinal);
    EXPECT_FLOAT_EQ(p.v.maximos[6], c.maximoFinal);
    EXPECT_EQ((c.minimo ? p.v.MinValor : p.v.MaxValor).text(), QString::fromLatin1(c.enCaja));
  }
  // Space empties the box; leaving it then puts the highest value back.
  Pantalla p;
  // Emptying and leaving are checked apart: the space clears the box at once, and the value in
  // force returns when the box loses the focus.
  p.v.EligeDato(6);
  p.v.LblMax_Click();
  int k = kEspacio;
  p.v.MaxValor_KeyPress(k);
  EXPECT_TRUE(p.v.MaxValor.text().isEmpty());
  p.v.MaxValor_LostFocus();
  EXPECT_EQ(p.v.MaxValor.text(), QStringLiteral("90"));
}

TEST(PantallaGD, OptionButtonsChangeOnlyTheirOwnStateAndTheSymmetryButtonIsThere) {
  Pantalla p;
  VentanaPrueba& v = p.v;
  EXPECT_TRUE(v.CmdSimetria.visible());
  EXPECT_FALSE(v.CmdPuntero.visible());
  EXPECT_FALSE(v.CmdLado.visible());
  // A copy, not a reference: the comparisons below need the state from before the clicks.
  const EstadoOpciones antes = v.op;
  // Two clicks bring a two-state option back to where it began, so the touch state can be compared
  // with the copy along with the others.
  v.CmdTactil.click();
  v.CmdTactil.click();
  EXPECT_EQ(v.op.simetria, antes.simetria);
  EXPECT_EQ(v.op.variacion, antes.variacion);
  EXPECT_EQ(v.op.flash, antes.flash);
  EXPECT_EQ(v.op.tactil, antes.tactil);
  const int tilt = v.indiceInclinacion;
  v.CmdSimetria.click();
  // Symmetry starts at 1, so one click gives 0 and the caption for no symmetry.
  EXPECT_EQ(v.op.simetria, 1 - antes.simetria);
  EXPECT_EQ(v.TexCmd[19].text(), QStringLiteral(" Sin simetría "));
  EXPECT_EQ(v.indiceInclinacion, tilt);  // the preview keeps its tilt
  // The caption stands centred under its button, like the others.
  v.MuestraTexCmd(19);
  const double centro = v.CmdSimetria.left() + v.CmdSimetria.width() / 2;
  EXPECT_NEAR(v.TexCmd[19].left() + v.TexCmd[19].width() / 2, centro, 1);
  EXPECT_GT(v.TexCmd[19].top(), v.CmdSimetria.top() + v.CmdSimetria.height());
  // Seven buttons in the column, each 2 U below the one before.
  EXPECT_NEAR(v.CmdSimetria.top() - v.CmdFlash.top(), v.ladoMarco, 1);
}

TEST(PantallaGD, TheOptionsPanelHasFourRowsAndItsListsCloseEachOther) {
  Pantalla p;
  VentanaPrueba& v = p.v;
  EXPECT_EQ(v.LabelO[0].text(), QStringLiteral("Varía tamaño"));
  EXPECT_EQ(v.LabelO[1].text(), QStringLiteral("Sonido: Binaural"));
  EXPECT_FALSE(v.LabelO[4].visible());
  EXPECT_FALSE(v.LabelO[5].visible());
  // Five strips of one row's height: the title and the four rows. The click positions below rest
  // on this division.
  EXPECT_NEAR(v.FrmOpciones.height(), 5 * v.altoFila, 1);
  // A click in the panel by strip: title, then rows 0 to 3.
  const double franja = v.FrmOpciones.height() / 5;
  // 1.5 strips down is the middle of row 0, as strip 0 is the title. The variation goes from its
  // default 1 to 2; in the same way 2.5 strips reach row 1 and take the sound mode from 1 to 2.
  v.FrmOpciones.mouseDown(1, 0, 40, 1.5 * franja);
  EXPECT_EQ(v.op.variacion, 2);
  v.FrmOpciones.mouseDown(1, 0, 40, 2.5 * franja);
  EXPECT_EQ(v.op.modoSonido, 2);
  v.FrmOpciones.mouseDown(1, 0, 40, 0.5 * franja);  // the title does nothing more
  EXPECT_EQ(v.op.variacion, 2);
  // Opening either list has to close the other, whether the click comes from the panel's row or
  // from the music control.
  v.LabelO_Click(2);
  EXPECT_TRUE(v.ListaMusic.visible());
  v.LabelO_Click(3);
  EXPECT_TRUE(v.ListaVideo.visible());
  EXPECT_FALSE(v.ListaMusic.visible());
  v.Tmusic_Click();
  EXPECT_TRUE(v.ListaMusic.visible());
  EXPECT_FALSE(v.ListaVideo.visible());
  // Variation 0: no final row; the preview keeps its value flag and Ajustes flips it.
  v.LabelO_Click(0);
  // The mode was 2, so the first click gives 3 and this one wraps round to 0.
  v.LabelO_Click(0);
  EXPECT_EQ(v.op.variacion, 0);
  for (int fila : {9, 10, 11}) EXPECT_FALSE(v.Dato[fila].visible());
  EXPECT_EQ(v.TexCmd[1].text(), QStringLiteral(" Ver "));
}

// Centred on the back button's frame (2 U from the toolbar's left edge); on a small screen
// the box would start left of the window and is held at its edge.
TEST(PantallaGD, TheQuitBoxIsCentredOnTheBackButtonsFrame) {
  for (const QSize pantalla : {QSize(1920, 1080), QSize(1024, 768)}) {
    SCOPED_TRACE(pantalla.width());
    Arranque a(DefinicionGaborDoble(), pantalla);
    VentanaPrueba& v = a.inicia();
    a.reloj.advance(3000);
    // With results still unsaved the back button brings up the quit box, which is what this test
    // has to measure.
    v.flags.resultadosSinGrabar = true;
    v.CmdVuelve_Click();
    ASSERT_TRUE(v.CuadroFinal.visible());
    const double centro = v.CuadroFinal.left() + v.CuadroFinal.width() / 2;
    if (pantalla.width() == 1920)
      EXPECT_NEAR(centro, v.Botones.left() + v.U, 1);
    else
      EXPECT_EQ(v.CuadroFinal.left(), 0);
  }
}

TEST(PantallaGD, ThePreviewAlternatesItsTiltAndPlacesPatchAndMark) {
  Pantalla p;
  VentanaPrueba& v = p.v;
  const int primera = v.indiceInclinacion;
  // The two tilt indexes are taken to add up to 5. If the first were 1, the six draws would give
  // 4, 1, 4, 1, 4, 1: even turns must differ from the first index and odd turns from its partner.
  for (int i = 0; i < 6; ++i) {
    v.DibujaMuestra(true);
    EXPECT_NE(v.indiceInclinacion, i % 2 == 0 ? primera : 5 - primera);
  }
  // With a field 1200 wide the mark would stand at 300 and the centre of the patch at 800, halfway
  // down the field.
  const double W = v.Campo.width();
  EXPECT_NEAR(v.muestra.fx, W / 4, 1);
  const platform::PictureBox& caja = v.PizarraMuestra[2];
  EXPECT_NEAR(caja.left() + caja.width() / 2, 2 * W / 3, 1);
  EXPECT_NEAR(caja.top() + caja.height() / 2, v.Campo.height() / 2, 1);
}

}  // namespace
}  // namespace veq

namespace veq {
namespace {

// The expected captions are codes, so a control that took the wrong line shows which one it took.
// The texts are written before inicia(), since the window is already filled when it returns.
TEST(IdiomaGD, TheLanguageFilesGiveThisProgramsLines) {
  prueba::Arranque a(DefinicionGaborDoble());
  a.inst.escribeTextos(0);
  VentanaPrueba& v = a.inicia();
  EXPECT_EQ(v.CmdPrograma.text(), QStringLiteral("G162"));
  EXPECT_EQ(v.LabelO[2].text(), QStringLiteral("R194: "));
  EXPECT_EQ(v.LabelO[3].text(), QStringLiteral("R195: "));
  EXPECT_EQ(v.LabelD[8].text(), QStringLiteral("I664"));
  EXPECT_EQ(v.LabelD[11].text(), QStringLiteral("I665"));
  struct Caso {
    int indice;
    const char* texto;
  };
  // The mouse and touch boxes share their lines: 15 and 17 both show R231, 16 and 18 both show
  // R232.
  const Caso cajas[] = {{6, "R221"}, {7, "R99"}, {8, "R209"}, {9, "R210"}, {15, "R231"},
                        {16, "R232"}, {1, "R223"}, {3, "R211"}, {4, "R212"}, {17, "R231"},
                        {18, "R232"}};
  for (const Caso& c : cajas) {
    platform::Control* l = v.control(QStringLiteral("Label2"), c.indice);
    ASSERT_NE(l, nullptr) << c.indice;
    EXPECT_EQ(l->text(), QString::fromLatin1(c.texto)) << c.indice;
  }
  EXPECT_EQ(v.TexCmd[19].text(), QStringLiteral(" R218 "));
}

}  // namespace
}  // namespace veq

namespace veq {
namespace {

TEST(PantallaGD, ThePrintAndSaveBoxesCloseEveryFloatingPanelFirst) {
  prueba::Arranque a(DefinicionGaborDoble());
  VentanaPrueba& v = a.inicia();
  a.reloj.advance(3000);
  // Shows the panels directly instead of through their buttons, so that all six stand open
  // together whatever a button would close.
  auto abreTodo = [&v] {
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &v.FrmGraba, &v.FrmBusca, &v.FrmPrefe, &v.FrmNormal, &v.ListaMusic, &v.Binaurales})
      c->show();
  };
  abreTodo();
  v.CmdImprime_Click();
  EXPECT_TRUE(v.FrmImprime.visible());
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &v.FrmGraba, &v.FrmBusca, &v.FrmPrefe, &v.FrmNormal, &v.ListaMusic, &v.Binaurales})
    EXPECT_FALSE(c->visible()) << c->name().toStdString();
  // The same button closes its own box on the second click.
  v.CmdImprime_Click();
  EXPECT_FALSE(v.FrmImprime.visible());

  v.IDPaciente.setText(QStringLiteral("P1"));
  abreTodo();
  // The save button also works as a switch, so its box is hidden first; left open, the click would
  // close it instead of opening it.
  v.FrmGraba.hide();
  v.CmdGraba_Click();
  EXPECT_TRUE(v.FrmGraba.visible());
  EXPECT_FALSE(v.FrmBusca.visible());
  EXPECT_FALSE(v.ListaMusic.visible());
  v.CmdGraba_Click();
  EXPECT_FALSE(v.FrmGraba.visible());

  // No patient: the message and no box.
  v.IDPaciente.setText(QString());
  // Drops messages gathered so far, so that the list compared below holds what this click alone
  // produced.
  a.cajas.clear();
  v.CmdGraba_Click();
  EXPECT_FALSE(v.FrmGraba.visible());
  EXPECT_EQ(a.textosCajas(), QStringList{QStringLiteral("Debe dar un I.D. del paciente")});
}

}  // namespace
}  // namespace veq
