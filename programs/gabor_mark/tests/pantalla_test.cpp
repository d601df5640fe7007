// The marking window where it differs from the shell's: the step buttons, a typed value, the
// bound boxes, the panels the titles close, the preview's buttons, the binaural choice, the
// metronome after a session, F2 with the rest video, the patch left up by a timeout, the
// toolbar buttons that close every panel, the colour panels and the side button's picture.
#include "platform/capture.h"
#include "platform/keys.h"
#include "programs/gabor_mark/definicion_mg.h"
#include "programs/gabor_mark/ensayo_mg.h"
#include "shell/iconos.h"
#include "shell/testing/arnes_prueba.h"
#include "shell/testing/ensayo_espia.h"

#include <gtest/gtest.h>

#include <QImage>
#include <vector>

namespace veq {
namespace {

using platform::button::Left;
using platform::button::Right;

struct Ventana {
  Ventana() : a(DefinicionMarcaGabor()) {
    a.inst.escribe(QStringLiteral("Binaural/theta.wav"), "x");
    a.inst.escribe(QStringLiteral("Video/rio.mp4"), "x");
    a.inst.escribe(QStringLiteral("Music/uno.mp3"), "x");
    v = &a.inicia();
    a.reloj.advance(3000);
  }
  VentanaPrueba& w() { return *v; }
  void tecla(int codigo) {
    int k = codigo;
    v->Entra.KeyDown(k, 0);
  }
  prueba::Arranque a;
  VentanaPrueba* v = nullptr;
};

TEST(PanelDatos, StepsKeepTheStepUnroundedWhileADragRounds) {
  Ventana t;
  VentanaPrueba& v = t.w();
  v.Dato[9].setText(QStringLiteral("1"));
  v.LabelD_Click(9);
  for (const char* esperado : {"1.1", "1.2", "1.3"}) {
    v.DatMas_Click();
    EXPECT_EQ(v.Dato[9].text(), QString::fromLatin1(esperado));
  }
  v.DatMenos_Click();
  EXPECT_EQ(v.Dato[9].text(), QStringLiteral("1.2"));
  // The drag keeps to the row's whole numbers.
  v.Deslizador_MouseDown(Left, 0, 0, 0);
  v.Deslizador_MouseMove(Left, 0, 300, 0);
  const QString arrastrado = v.Dato[9].text();
  EXPECT_FALSE(arrastrado.contains(QLatin1Char('.'))) << arrastrado.toStdString();
}

TEST(PanelDatos, ATypedValueIsClampedAndTheSliderStays) {
  Ventana t;
  VentanaPrueba& v = t.w();
  v.Dato[7].setText(QStringLiteral("100"));
  v.Dato_Click(7);
  const double derecha = v.Deslizador.left();  // the knob of the highest value
  v.Dato[7].setText(QStringLiteral("1"));
  v.ColocaDeslizador();
  ASSERT_LT(v.Deslizador.left(), derecha);
  v.Dato[7].setText(QStringLiteral("150"));
  int enter = platform::key::Enter;
  v.Dato_KeyPress(7, enter);
  EXPECT_EQ(enter, 0);
  EXPECT_EQ(v.Dato[7].text(), QStringLiteral("100"));
  EXPECT_DOUBLE_EQ(v.Deslizador.left(), derecha);
  // Leaving the box with a text that is not a number gives the lowest value, slider shown.
  v.Dato[7].setText(QStringLiteral("abc"));
  v.Dato_LostFocus(7);
  EXPECT_EQ(v.Dato[7].text(), QStringLiteral("0.1"));
  EXPECT_TRUE(v.Deslizador.visible());
}

TEST(PanelDatos, ADragKeepsThePatchAndItsEndDrawsANewOne) {
  // With one side the tilt of the preview alternates at every new patch.
  Ventana t;
  VentanaPrueba& v = t.w();
  v.op.lado = 0;
  for (int fila : {3, 6, 9}) {
    SCOPED_TRACE(fila);
    v.LabelD_Click(fila);
    const int inclinacion = v.indiceInclinacion;
    const QString antes = v.Dato[fila].text();
    v.Deslizador_MouseDown(Left, 0, 0, 0);
    v.Deslizador_MouseMove(Left, 0, 400, 0);
    v.Deslizador_MouseMove(Left, 0, 800, 0);
    EXPECT_NE(v.Dato[fila].text(), antes);
    EXPECT_EQ(v.indiceInclinacion, inclinacion);
    v.Deslizador_MouseUp(Left, 0, 800, 0);
    EXPECT_NE(v.indiceInclinacion, inclinacion);
  }
}

TEST(PanelDatos, ATypedValueTakesTheBoundsOfItsOwnRow) {
  // Row 3 (at most 10 s) chosen last; the value typed into row 7 is held to row 7's 100 %.
  Ventana t;
  VentanaPrueba& v = t.w();
  v.LabelD_Click(3);
  v.Dato[7].setText(QStringLiteral("150"));
  v.Dato_LostFocus(7);
  EXPECT_EQ(v.Dato[7].text(), QStringLiteral("100"));
  v.Dato[7].setText(QStringLiteral("50"));
  v.Dato_LostFocus(7);
  EXPECT_EQ(v.Dato[7].text(), QStringLiteral("50"));
  // Row 2 starts at 1 where row 3 starts at 0.01.
  v.Dato[2].setText(QStringLiteral("0.05"));
  int enter = platform::key::Enter;
  v.Dato_KeyPress(2, enter);
  EXPECT_EQ(v.Dato[2].text(), QStringLiteral("1"));
  EXPECT_EQ(v.Dato[3].text(), QStringLiteral("3"));
}

TEST(PanelDatos, HidingTheSliderRepaintsAllElevenRows) {
  struct Caso {
    const char* nombre;
    void (*oculta)(VentanaPrueba&);
  };
  const Caso casos[] = {
      {"title strip", [](VentanaPrueba& v) { v.FrmDatos.mouseDown(Left, 0, 10, 1); }},
      {"CmdPrograma", [](VentanaPrueba& v) { v.CmdPrograma.click(); }},
  };
  for (const Caso& c : casos) {
    for (int fila : {9, 10}) {
      SCOPED_TRACE(testing::Message() << c.nombre << " row " << fila);
      Ventana t;
      VentanaPrueba& v = t.w();
      v.LabelD_Click(fila);
      ASSERT_EQ(v.LabelD[fila].foreColor(), v.colores[5]);
      c.oculta(v);
      EXPECT_FALSE(v.Deslizador.visible());
      EXPECT_EQ(v.LabelD[fila].foreColor(), v.colores[3]);
      EXPECT_EQ(v.Dato[fila].foreColor(), v.colores[3]);
    }
  }
}

TEST(PanelDatos, EveryStepGivesThePreviewANewPatch) {
  Ventana t;
  VentanaPrueba& v = t.w();
  v.op.lado = 0;  // one side: the tilt alternates at every new patch
  for (int fila : {1, 3, 6}) {
    SCOPED_TRACE(fila);
    v.LabelD_Click(fila);
    int inclinacion = v.indiceInclinacion;
    v.DatMas_Click();
    EXPECT_NE(v.indiceInclinacion, inclinacion);
    inclinacion = v.indiceInclinacion;
    v.DatMenos_Click();
    EXPECT_NE(v.indiceInclinacion, inclinacion);
  }
}

TEST(PanelDatos, AConfirmedDistanceGivesThePreviewANewPatch) {
  Ventana t;
  VentanaPrueba& v = t.w();
  v.Dato_Click(0);
  const int inclinacion = v.indiceInclinacion;
  v.Dato[0].setText(QStringLiteral("250"));
  int enter = platform::key::Enter;
  v.Dato.KeyPress(0, enter);
  EXPECT_EQ(v.Dato[0].text(), QStringLiteral("250"));
  EXPECT_NE(v.indiceInclinacion, inclinacion);  // one side: the tilt alternates
  v.Dato[0].setText(QStringLiteral("260"));
  v.Dato.LostFocus(0);
  EXPECT_EQ(v.indiceInclinacion, inclinacion);
  // With both sides the preview patch goes to the other quarter once per confirmation.
  v.op.lado = 2;
  for (int vez = 0; vez < 2; ++vez) {
    const double antes = v.PizarraMuestra[2].left();
    int otra = platform::key::Enter;
    v.Dato.KeyPress(0, otra);
    EXPECT_NE(v.PizarraMuestra[2].left(), antes) << vez;
  }
}

TEST(PanelDatos, RowsSevenAndEightNameTheContrastPreviewed) {
  Ventana t;
  VentanaPrueba& v = t.w();
  v.LabelD_Click(8);
  EXPECT_TRUE(v.op.muestraFinal);
  EXPECT_EQ(v.Valores.text(), QStringLiteral(" Contraste final "));
  v.Dato_Click(7);
  EXPECT_FALSE(v.op.muestraFinal);
  EXPECT_EQ(v.Valores.text(), QStringLiteral(" Contraste inicial "));
}

// The name of the contrast previewed stands inside the field, 120 twips below its top, centred,
// and is really drawn there (a label of the window would lie under the field's picture).
TEST(Muestra, TheContrastNamedIsDrawnInsideThePreviewField) {
  // A screen tall enough for the patch to leave the field's top free.
  prueba::Arranque a(DefinicionMarcaGabor(), QSize(1920, 1080));
  VentanaPrueba& v = a.inicia();
  a.reloj.advance(3000);
  platform::Label& nombre = Marca(v).ValoresCampo;
  for (int fila : {8, 7}) {
    SCOPED_TRACE(fila);
    v.LabelD_Click(fila);
    EXPECT_TRUE(nombre.visible());
    EXPECT_EQ(nombre.text(), v.Valores.text());
    EXPECT_DOUBLE_EQ(nombre.top(), 120);
    EXPECT_NEAR(nombre.left() + nombre.width() / 2, v.Campo.width() / 2, 15);
    const QImage campo = platform::captureWidget(v.Campo.widget());
    ASSERT_FALSE(campo.isNull());
    const QRgb fondo = campo.pixel(2, campo.height() - 3);
    const int y0 = static_cast<int>(nombre.top() / 15), y1 = static_cast<int>((nombre.top() + nombre.height()) / 15);
    const int x0 = static_cast<int>(nombre.left() / 15), x1 = static_cast<int>((nombre.left() + nombre.width()) / 15);
    int escritos = 0;
    for (int y = y0; y < y1 && y < campo.height(); ++y)
      for (int x = x0; x < x1 && x < campo.width(); ++x)
        if (campo.pixel(x, y) != fondo) ++escritos;
    EXPECT_GT(escritos, 20);
  }
}

// A redraw in place (after a session, a save, a panel closing) keeps the patch drawn and its
// frame in the patch's own mean: clearing the box left an empty square on the board colour.
TEST(Muestra, ARedrawInPlaceKeepsThePatchFramedByItsMean) {
  prueba::Arranque a(DefinicionMarcaGabor(), QSize(1920, 1080));
  VentanaPrueba& v = a.inicia();
  a.reloj.advance(3000);
  // On a white board the patch's mean is a grey of its own, so any other frame shows a square.
  v.conjuntos[static_cast<size_t>(v.op.conjuntoColor)][0] = ColorRGB{255, 255, 255};
  v.AplicaColores();
  v.op.muestraFinal = true;  // the final contrast: the initial one may be too faint to clip
  v.DibujaMuestra(true);
  ASSERT_TRUE(v.PizarraMuestra[2].visible());
  ASSERT_TRUE(v.muestra.colorMedio.has_value());
  ASSERT_NE(v.Campo.backColor(), platform::rgb(255, 255, 255));
  const QImage parche = v.PizarraMuestra[2].canvas().image();
  const std::uint32_t medio = *v.muestra.colorMedio;
  v.DibujaMuestra(false);
  EXPECT_EQ(v.PizarraMuestra[2].canvas().image(), parche);
  EXPECT_EQ(v.Campo.backColor(), platform::rgb(qRed(medio), qGreen(medio), qBlue(medio)));
}

// The spreadsheet button stands in the toolbar with its hover caption and does nothing.
TEST(Pantalla, TheSpreadsheetButtonShowsItsCaptionAndDoesNothing) {
  Ventana t;
  VentanaPrueba& v = t.w();
  ASSERT_TRUE(v.CmdExcel.visible());
  EXPECT_TRUE(v.Marco[9].visible());
  EXPECT_GE(v.CmdExcel.left(), 0);
  EXPECT_LE(v.CmdExcel.left() + v.CmdExcel.width(), v.Botones.width());
  v.CmdExcel.mouseMove(0, 0, 10, 10);
  EXPECT_TRUE(v.TexCmd[9].visible());
  EXPECT_FALSE(v.TexCmd[9].text().trimmed().isEmpty());
  const QByteArray antes = t.a.inst.existe(QStringLiteral("Pref/PrefePatchmark"))
                               ? t.a.inst.lee(QStringLiteral("Pref/PrefePatchmark")) : QByteArray();
  v.CmdExcel.click();
  EXPECT_FALSE(v.terminado());
  EXPECT_FALSE(v.Tablero.visible());
  EXPECT_TRUE(v.Campo.visible());
  EXPECT_EQ(t.a.inst.existe(QStringLiteral("Pref/PrefePatchmark"))
                ? t.a.inst.lee(QStringLiteral("Pref/PrefePatchmark")) : QByteArray(), antes);
}

TEST(PanelDatos, BoundBoxesOpenOneAtATimeAndCloseOnTheirClicks) {
  Ventana t;
  VentanaPrueba& v = t.w();
  v.LabelD_Click(3);
  EXPECT_DOUBLE_EQ(v.ValorMin.left(), v.FrmColor.left());
  EXPECT_DOUBLE_EQ(v.ValorMax.left(), v.FrmColor.left());
  EXPECT_DOUBLE_EQ(v.ValorMin.top(), v.DatMas.top());
  v.LblMax.click();
  EXPECT_TRUE(v.ValorMax.visible());
  v.LblMin.click();
  EXPECT_TRUE(v.ValorMin.visible());
  EXPECT_FALSE(v.ValorMax.visible());
  // The open box's entry takes typing.
  v.MinValor.setText(QStringLiteral("0.5"));
  int enter = platform::key::Enter;
  v.MinValor_KeyPress(enter);
  EXPECT_FLOAT_EQ(v.minimos[3], 0.5f);

  v.LblMin.click();
  v.ValorMin.click();  // outside its text
  EXPECT_FALSE(v.ValorMin.visible());
  v.LblMax.click();
  v.ValorMax.click();
  EXPECT_FALSE(v.ValorMax.visible());
  v.LblMax.click();
  v.LabelMMax[1].click();
  EXPECT_FALSE(v.ValorMax.visible());
  v.LblMin.click();
  v.LabelMMin[0].click();
  EXPECT_FALSE(v.ValorMin.visible());
}

TEST(Paneles, TitlesAndTheSetUpButtonCloseEveryPanel) {
  struct Caso {
    const char* nombre;
    platform::Control* (*boton)(VentanaPrueba&);
  };
  const Caso casos[] = {
      {"CmdPrograma", [](VentanaPrueba& v) -> platform::Control* { return &v.CmdPrograma; }},
      {"LblOpciones", [](VentanaPrueba& v) -> platform::Control* { return &v.LblOpciones; }},
      {"CmdAjustes", [](VentanaPrueba& v) -> platform::Control* { return &v.CmdAjustes; }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Ventana t;
    VentanaPrueba& v = t.w();
    const bool finalAntes = v.op.muestraFinal;
    v.Tmusic_Click();
    ASSERT_TRUE(v.ListaMusic.visible());
    v.CmdBinaural_Click();
    ASSERT_TRUE(v.Binaurales.visible());
    c.boton(v)->click();
    EXPECT_FALSE(v.ListaMusic.visible());
    EXPECT_FALSE(v.Binaurales.visible());
    EXPECT_EQ(v.op.muestraFinal, std::string(c.nombre) == "CmdAjustes" ? !finalAntes : finalAntes);
  }
}

TEST(Paneles, TheToolbarButtonsCloseEveryPanelButPrintingKeepsItsOwn) {
  // Open: the music list, the binaural list and a row's slider.
  auto abre = [](VentanaPrueba& v) {
    v.CmdBinaural_Click();
    v.Tmusic_Click();
    v.LabelD_Click(3);
    ASSERT_TRUE(v.Deslizador.visible());
    ASSERT_TRUE(v.ListaMusic.visible());
    ASSERT_TRUE(v.Binaurales.visible());
  };
  struct Caso {
    const char* nombre;
    void (*pulsa)(VentanaPrueba&);
    bool (*abierta)(VentanaPrueba&);  // what the button itself shows
  };
  const Caso casos[] = {
      {"CmdPrefe", [](VentanaPrueba& v) { v.CmdPrefe.click(); },
       [](VentanaPrueba& v) { return v.FrmPrefe.visible(); }},
      {"CmdGraba", [](VentanaPrueba& v) { v.CmdGraba.click(); },
       [](VentanaPrueba& v) { return v.FrmGraba.visible(); }},
      {"CmdVuelve", [](VentanaPrueba& v) { v.CmdVuelve.click(); },
       [](VentanaPrueba& v) { return v.CuadroFinal.visible(); }},
      {"CmdAyuda", [](VentanaPrueba& v) { v.CmdAyuda.click(); }, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Ventana t;
    VentanaPrueba& v = t.w();
    v.IDPaciente.setText(QStringLiteral("P1"));
    v.flags.resultadosSinGrabar = true;  // the back button asks instead of ending
    abre(v);
    c.pulsa(v);
    EXPECT_FALSE(v.ListaMusic.visible());
    EXPECT_FALSE(v.Binaurales.visible());
    EXPECT_FALSE(v.Deslizador.visible());
    if (c.abierta) {
      EXPECT_TRUE(c.abierta(v));
    }
    EXPECT_FALSE(t.a.terminado());
  }
  // The preferences box opens and closes with its button.
  {
    Ventana t;
    VentanaPrueba& v = t.w();
    v.CmdPrefe.click();
    EXPECT_TRUE(v.FrmPrefe.visible());
    v.CmdPrefe.click();
    EXPECT_FALSE(v.FrmPrefe.visible());
  }
  // Printing closes only the boxes it would cover: the music list and the slider stay.
  Ventana t;
  VentanaPrueba& v = t.w();
  abre(v);
  v.CmdPrefe.click();
  v.Tmusic_Click();
  v.LabelD_Click(3);
  v.CmdImprime.click();
  EXPECT_TRUE(v.FrmImprime.visible());
  EXPECT_FALSE(v.FrmPrefe.visible());
  EXPECT_TRUE(v.ListaMusic.visible());
  EXPECT_TRUE(v.Deslizador.visible());
}

TEST(Paneles, TheMusicRowAlwaysLeavesTheMusicListOpen) {
  Ventana t;
  VentanaPrueba& v = t.w();
  const double franja = v.FrmOpciones.height() / 5;
  for (int vez = 0; vez < 2; ++vez) {
    v.LabelO[2].click();
    EXPECT_TRUE(v.ListaMusic.visible());
    v.FrmOpciones.mouseDown(Left, 0, 10, 3.5 * franja);
    EXPECT_TRUE(v.ListaMusic.visible());
  }
  v.LabelO[3].click();
  EXPECT_FALSE(v.ListaMusic.visible());
  EXPECT_TRUE(v.ListaVideo.visible());
}

TEST(Muestra, TheLeftButtonTogglesThePointerTheRightOneTheContrast) {
  Ventana t;
  VentanaPrueba& v = t.w();
  const bool puntero = v.flags.punteroVisible;
  const bool final_ = v.op.muestraFinal;
  v.Campo.mouseDown(Left, 0, 100, 100);
  EXPECT_NE(v.flags.punteroVisible, puntero);
  EXPECT_EQ(v.op.muestraFinal, final_);
  v.Campo.mouseDown(Right, 1, 100, 100);  // Shift does not touch the pointer
  EXPECT_NE(v.flags.punteroVisible, puntero);
  EXPECT_NE(v.op.muestraFinal, final_);
}

TEST(Colores, APickedSwatchIsForgottenWhenTheSetChangesOrItsPanelCloses) {
  struct Caso {
    const char* nombre;
    void (*accion)(VentanaPrueba&);
    int conjunto;  // the set in use afterwards
  };
  const Caso casos[] = {
      {"LblColor", [](VentanaPrueba& v) { v.LblColor.click(); }, 1},
      {"title band", [](VentanaPrueba& v) { v.FrmColor.mouseDown(Left, 0, 100, 10); }, 1},
      {"Cerrar", [](VentanaPrueba& v) { v.CmdOKNorm.click(); }, 0},
      {"every panel closed", [](VentanaPrueba& v) { v.CmdPrograma.click(); }, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Ventana t;
    VentanaPrueba& v = t.w();
    ASSERT_EQ(v.op.conjuntoColor, 0);
    v.FrmColor.mouseDown(Left, 0, 100, v.FrmColor.height() * 0.3);  // background row: panel opens
    ASSERT_TRUE(v.FrmNormal.visible());
    v.ColNor_Click(3);
    ASSERT_TRUE(v.ShN.visible());
    c.accion(v);
    EXPECT_EQ(v.op.conjuntoColor, c.conjunto);
    EXPECT_FALSE(v.ShN.visible());
    EXPECT_FALSE(v.CmdVerNor.enabled());
    EXPECT_EQ(v.swatchNormal, -1);
    if (c.conjunto == 1) {
      // Back to the normal set: a target assigned now finds no swatch and keeps its colour.
      v.LblColor.click();
      ASSERT_EQ(v.op.conjuntoColor, 0);
    }
    const ColorRGB fondo = v.conjuntos[0][0];
    v.LblCol_Click(0);
    EXPECT_EQ(v.conjuntos[0][0], fondo);
    EXPECT_TRUE(v.FrmNormal.visible());
  }
}

TEST(Colores, TheTitleBandSwitchesTheSetLeavingSliderAndPreview) {
  Ventana t;
  VentanaPrueba& v = t.w();
  v.op.lado = 0;  // a new preview patch would turn the tilt
  v.LabelD_Click(6);
  const int inclinacion = v.indiceInclinacion;
  v.FrmColor.mouseDown(Left, 0, 100, 10);
  EXPECT_EQ(v.op.conjuntoColor, 1);
  EXPECT_TRUE(v.FrmSyntonic.visible());
  EXPECT_FALSE(v.FrmNormal.visible());
  EXPECT_TRUE(v.Deslizador.visible());
  EXPECT_EQ(v.indiceInclinacion, inclinacion);
  EXPECT_EQ(v.LblColor.text(), QStringLiteral("Fototerapia"));
  // The set's own label hides the slider and draws a new patch.
  v.LblColor.click();
  EXPECT_EQ(v.op.conjuntoColor, 0);
  EXPECT_FALSE(v.Deslizador.visible());
  EXPECT_NE(v.indiceInclinacion, inclinacion);
}

TEST(Colores, AnyPressOnTheSyntonicTitleSwitchesTheSwatchNames) {
  Ventana t;
  VentanaPrueba& v = t.w();
  v.LblColor.click();
  ASSERT_TRUE(v.FrmSyntonic.visible());
  auto griego = [&v] { return v.LbSyn[1].font().name == QLatin1String("Symbol"); };
  ASSERT_FALSE(griego());
  const double x = v.LblSyntonic.width() / 2, y = v.LblSyntonic.height() / 2;
  ASSERT_TRUE(v.LblSyntonic.mouseDown(Left, 0, x, y));
  EXPECT_TRUE(griego());
  ASSERT_TRUE(v.LblSyntonic.mouseDown(Right, 1, x, y));
  EXPECT_FALSE(griego());
  EXPECT_EQ(v.LbSyn[1].text(), QStringLiteral("b"));
}

TEST(Pantalla, TheParameterPanelStandsJustBelowTheFirstOptionFrame) {
  Ventana t;
  VentanaPrueba& v = t.w();
  EXPECT_DOUBLE_EQ(v.FrmDatos.top(), v.MarcoOpcion[12].top() + 240);
  EXPECT_DOUBLE_EQ(v.FrmOpciones.width(), 6020);
  EXPECT_DOUBLE_EQ(v.FrmOpciones.top(), v.FrmDatos.top());
}

TEST(Opciones, EveryOptionButtonGivesThePreviewANewPatch) {
  Ventana t;
  VentanaPrueba& v = t.w();
  v.op.lado = 0;  // one side: the tilt alternates at every new patch
  for (platform::Control* boton : std::initializer_list<platform::Control*>{
           &v.CmdPuntero, &v.CmdSonido, &v.CmdLeyendas, &v.CmdFijacion, &v.CmdTipoFija,
           &v.CmdFlash}) {
    SCOPED_TRACE(boton->name().toStdString());
    const int inclinacion = v.indiceInclinacion;
    boton->click();
    EXPECT_NE(v.indiceInclinacion, inclinacion);
  }
}

TEST(Opciones, TheSideButtonShowsWhereThePatchAppears) {
  // Side 0 puts the fixation mark in the left third and the patches to its right.
  Ventana t;
  VentanaPrueba& v = t.w();
  const int lado = v.CmdLado.picture().width();
  const QImage derecha = ImagenOpcion(Opcion::Lado, 1, lado);
  const QImage izquierda = ImagenOpcion(Opcion::Lado, 0, lado);
  const QImage ambos = ImagenOpcion(Opcion::Lado, 2, lado);
  const QImage esperadas[] = {derecha, izquierda, ambos};
  for (int lado_ = 0; lado_ < 3; ++lado_) {
    SCOPED_TRACE(lado_);
    v.op.lado = lado_;
    v.ActualizaOpciones();
    EXPECT_EQ(v.CmdLado.picture(), esperadas[lado_]);
    EXPECT_EQ(v.TexCmd[20].text(), v.texto(QStringLiteral("lado"), lado_));
  }
  EXPECT_EQ(v.texto(QStringLiteral("lado"), 0), QStringLiteral(" Izquierda "));
}

TEST(Medios, ABinauralSoundChosenMakesTheSessionBinaural) {
  Ventana t;
  VentanaPrueba& v = t.w();
  v.op.modoSonido = 2;
  v.ActualizaOpciones();
  ASSERT_EQ(v.Binaurales.listCount(), 1);
  v.CmdBinaural_Click();
  v.Binaurales.setListIndex(0);
  v.Binaurales.Click();  // the list's own event, as a chosen row gives it
  EXPECT_EQ(v.op.modoSonido, 1);
  EXPECT_EQ(v.LabelO[1].text(), QStringLiteral("Sonido: Binaural"));
}

struct SesionCorta : Ventana {
  SesionCorta() {
    v->Dato[1].setText(QStringLiteral("1"));
    v->CmdInicio_Click();
    v->Aviso[v->ses.modoAviso].click();
  }
};

TEST(Sesion, TheMetronomeIsSilentOnceTheSessionHasEnded) {
  SesionCorta t;
  VentanaPrueba& v = t.w();
  ASSERT_TRUE(v.ses.activa);
  t.tecla(platform::key::F10);
  ASSERT_TRUE(v.Metro.enabled());
  v.Tablero.mouseDown(Left, 0, 10, 10);
  ASSERT_FALSE(v.ses.activa);
  // Even a metronome someone left running gives no tick.
  v.Metro.setEnabled(true);
  t.a.sonidos.clear();
  t.a.reloj.advance(5000);
  EXPECT_TRUE(t.a.sonidos.calls().empty());
  EXPECT_FALSE(v.Metro.enabled());
}

TEST(Sesion, F2MutesTheRestVideoAndGivesItsSoundBack) {
  // The commands reach only the channels that are open: music1 with a music chosen in sound
  // mode 2, video1 when the rests show the video.
  struct Caso {
    int modoSonido;
    const char* descanso;  // rest time: above 0 the rests show the video
    QStringList pausaMusica, pausaVideo, reanudaMusica, reanudaVideo;
  };
  const QStringList nada;
  const Caso casos[] = {
      {2, "20", {"pause music1"}, {"audio video1 off"}, {"resume music1"}, nada},
      {3, "20", nada, {"audio video1 off"}, nada, {"volume video1 100"}},
      {3, "0", nada, nada, nada, nada},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.modoSonido);
    SCOPED_TRACE(c.descanso);
    Ventana t;
    VentanaPrueba& v = t.w();
    prueba::EligePrimerosMedios(v);
    v.op.modoSonido = c.modoSonido;
    v.Dato[5].setText(QString::fromLatin1(c.descanso));
    v.CmdInicio_Click();
    v.Aviso[v.ses.modoAviso].click();
    ASSERT_TRUE(v.ses.activa);
    v.ses.musicaPausada = false;
    auto desde = [&t](const char* canal, qsizetype n) {
      return t.a.medios.texts(QString::fromLatin1(canal), false).mid(n);
    };
    auto cuenta = [&t](const char* canal) {
      return t.a.medios.texts(QString::fromLatin1(canal), false).size();
    };
    qsizetype musica = cuenta("music1"), video = cuenta("video1");
    t.tecla(platform::key::F2);
    EXPECT_EQ(desde("music1", musica), c.pausaMusica);
    EXPECT_EQ(desde("video1", video), c.pausaVideo);
    musica = cuenta("music1");
    video = cuenta("video1");
    t.tecla(platform::key::F2);
    EXPECT_EQ(desde("music1", musica), c.reanudaMusica);
    EXPECT_EQ(desde("video1", video), c.reanudaVideo);
  }
}

TEST(Sesion, ATimeoutLeavesThePatchUpUntilTheNextOnset) {
  // What the board shows when the next patch is chosen, after the "Preparado" second.
  DefinicionPrueba d = DefinicionMarcaGabor();
  std::vector<bool> vista;
  d.sesion.creaEnsayo = prueba::Espia(d.sesion.creaEnsayo, [&vista](VentanaPrueba& v) {
    vista.push_back(v.Pizarra[0].visible());
  });
  prueba::Arranque a(d);
  VentanaPrueba& v = a.inicia();
  a.reloj.advance(3000);
  v.Dato[1].setText(QStringLiteral("4"));
  v.Dato[2].setText(QStringLiteral("2"));
  v.CmdInicio_Click();
  v.Aviso[v.ses.modoAviso].click();
  v.op.flash = 0;
  ASSERT_EQ(vista, (std::vector<bool>{false}));
  // 40 steps of 75 ms, one more tick, then the 2 s wait: the patch stays.
  a.reloj.advance(75 * 41 + 2000);
  ASSERT_EQ(v.ses.fallos, 1);
  EXPECT_EQ(vista, (std::vector<bool>{false, true}));
  // The second timeout ends the block: the rest hides the patch.
  a.reloj.advance(75 * 41 + 2000);
  ASSERT_EQ(v.ses.fallos, 2);
  EXPECT_TRUE(v.ses.descanso);
  EXPECT_FALSE(v.Pizarra[0].visible());
  // An answer takes the patch away.
  int enter = platform::key::Enter;
  v.Entra.KeyDown(enter, 0);
  ASSERT_EQ(vista.size(), 3u);
  v.Tablero.mouseDown(Left, 0, 10, 10);
  EXPECT_EQ(vista, (std::vector<bool>{false, true, false, false}));
}

TEST(Idioma, TheMarkingModesTakeTheirGroupLines) {
  // Mode 1 reads the line the single-Gabor position row reads too.
  prueba::Arranque a(DefinicionMarcaGabor());
  a.inst.escribeTextos(0);
  VentanaPrueba& v = a.inicia();
  v.op.marcaPosicion = 0;
  v.op.marcaOrientacion = 0;
  v.ActualizaOpciones();
  QStringList vistos{v.LabelO[0].text()};
  for (int k = 0; k < 4; ++k) {
    v.LabelO[0].click();
    vistos << v.LabelO[0].text();
  }
  EXPECT_EQ(vistos, (QStringList{"R196", "R184", "R185", "R186", "R196"}));
  // The titles of the boxes of modes 1 to 3 read the same lines as the modes' names.
  for (const auto& [caja, texto] : {std::pair{5, "R184"}, {6, "R185"}}) {
    platform::Control* l = v.control(QStringLiteral("Label2"), caja);
    ASSERT_NE(l, nullptr) << caja;
    EXPECT_EQ(l->text(), QString::fromLatin1(texto)) << caja;
  }
  EXPECT_EQ(Marca(v).Label2Caja3->operator[](15).text(), QStringLiteral("R186"));
}

}  // namespace
}  // namespace veq
