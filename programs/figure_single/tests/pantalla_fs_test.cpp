// The single-figure window on a 1920 x 1080 screen: where its panels stand, the hover captions
// of its buttons, the two switch rows under the parameter rows, the correct-figures panel while
// the search panel is open, and the start-up's defaults (the fixation size in twips, no Gabor
// designer settings needed), the board's cross and the instruction box.
#include "programs/figure_single/definicion_fs.h"
#include "programs/figure_single/ensayo_fs.h"
#include "common/config_comunes.h"
#include "shell/testing/arnes_prueba.h"

#include <gtest/gtest.h>

#include <QImage>

namespace veq {
namespace {

using prueba::Arranque;

// The program on a screen of 28800 x 16200 twips, which is 1920 x 1080 pixels at 15 twips each. As
// v is bound to the window that a starts, a must stay declared first.
struct Pantalla {
  Arranque a{DefinicionFiguraSimple(), QSize(1920, 1080)};
  VentanaPrueba& v;
  Pantalla() : v(a.inicia()) {}
  // The controls that only this program has, such as the correct-figures panel, are kept in its
  // own part and not in the shared window.
  ParteFiguraSimple& fs() { return FiguraSimpleDe(v); }
};

// A control and the left and top expected of it, in twips and relative to its container. The
// pointer is into the running window, so a Sitio must not outlive its Pantalla.
struct Sitio {
  const char* nombre;
  const platform::Control* control;
  double izquierda, arriba;
};

TEST(PantallaFS, ThePanelsStandWhereTheyWereDesignedOnA1920x1080Screen) {
  Pantalla p;
  VentanaPrueba& v = p.v;
  // u = 729 twips: frames of 1458, buttons of 1166, 146 inside their frames.
  ASSERT_EQ(v.U, 729);
  // Most numbers follow from u and a gap of 120. The toolbar is centred, (28800 - 16038) / 2 =
  // 6381, and its top is 1.6 u. The parameter panel starts at 3 u and 4.2 u; the options panel at
  // 2187 + 7020 + 120 = 9327; the colour panel at 3061.8 + 3035 + 120 = 6216.8; the
  // correct-figures panel at 13467 + 4215 + 120 = 17802. A change to one width therefore moves the
  // panels to its right.
  const Sitio sitios[] = {
      {"toolbar", &v.Botones, 6381, 1166.4},
      {"parameter panel", &v.FrmDatos, 2187, 3061.8},
      {"options panel", &v.FrmOpciones, 9327, 3061.8},
      {"colour panel", &v.FrmColor, 9327, 6216.8},
      {"results panel", &v.FrmResultados, 13467, 3061.8},
      {"correct-figures panel", &p.fs().FrmSeleccion, 17802, 3061.8},
      {"normal swatches", &v.FrmNormal, 12232, 6216.8},
      {"syntonic swatches", &v.FrmSyntonic, 12232, 6216.8},
      {"preview", &v.Campo, 12232, 6196.8},
      {"first toolbar button (exit)", &v.CmdVuelve, 146, 146},
      {"first option frame (pointer)", &v.MarcoOpcion[v.CaptionDeOpcion(v.CmdPuntero)], 364.5, 2552},
      {"second option button (touch)", &v.CmdTactil, 364.5 + 146, 2552 + 1458 + 146},
  };
  for (const Sitio& s : sitios) {
    // Places that come from fractions of u are compared with a small tolerance, the plain sizes
    // below exactly.
    EXPECT_NEAR(s.control->left(), s.izquierda, 0.01) << s.nombre;
    EXPECT_NEAR(s.control->top(), s.arriba, 0.01) << s.nombre;
  }
  EXPECT_DOUBLE_EQ(v.Botones.width(), 16038);
  EXPECT_DOUBLE_EQ(v.FrmDatos.width(), 7020);
  EXPECT_DOUBLE_EQ(v.FrmDatos.height(), 7235);
  EXPECT_DOUBLE_EQ(v.FrmOpciones.height(), 3035);
  EXPECT_DOUBLE_EQ(v.FrmColor.height(), 4830);
  EXPECT_DOUBLE_EQ(v.FrmResultados.width(), 4215);
  EXPECT_DOUBLE_EQ(v.Cabeza.height(), 735);
  // The preview reaches to 120 twips short of the screen's right and bottom edges.
  EXPECT_DOUBLE_EQ(v.Campo.left() + v.Campo.width(), 28800 - 120);
  EXPECT_NEAR(v.Campo.top() + v.Campo.height(), 16200 - 120, 0.01);
  // The options panel holds four rows: variable size, sound, music, video.
  EXPECT_EQ(v.FilasOpciones().size(), 4u);
  EXPECT_TRUE(v.LabelO[3].visible());
  EXPECT_FALSE(v.LabelO[4].visible());

  // A theme switch lays out the same places.
  v.LblID_Click();
  EXPECT_NEAR(p.fs().FrmSeleccion.left(), 17802, 0.01);
  EXPECT_NEAR(v.Campo.top(), 6196.8, 0.01);
}

TEST(PantallaFS, TheSwatchPanelsKeepTheirDesignedInnerPlaces) {
  Pantalla p;
  VentanaPrueba& v = p.v;
  // The two panels are placed in the window, the rest inside their panel. Normal swatches step by
  // 360 but are 375 wide, so neighbours share a 15-twip edge: number 45, in the third row, is at
  // 960 + 2 * 360 = 1680. A syntonic name is centred over its swatch and 360 above it: name 11 is
  // at 240 + (735 - 720) / 2 = 247.5 and 1200 - 360 = 840.
  struct Caso {
    const char* nombre;
    const platform::Control* control;
    double izquierda, arriba, ancho, alto;
  } casos[] = {
      {"normal panel", &v.FrmNormal, 12232, 6216.8, 8175, 3255},
      {"syntonic panel", &v.FrmSyntonic, 12232, 6216.8, 8175, 3255},
      {"normal view", &v.CmdVerNor, 5280, 480, 1335, 495},
      {"normal close", &v.CmdOKNorm, 6720, 480, 1335, 495},
      {"hint", &v.Label4, 5640, 1200, 2000, 1455},
      {"normal 45, first column's third row", &v.ColNor[45], 720, 1680, 375, 375},
      {"normal 47", &v.ColNor[47], 720, 2400, 375, 375},
      {"normal 0", &v.ColNor[0], 1440, 960, 375, 375},
      {"normal 43", &v.ColNor[43], 1440, 2400, 375, 375},
      {"normal 41", &v.ColNor[41], 1800, 960, 375, 375},
      {"normal 32", &v.ColNor[32], 1800, 2040, 375, 375},
      {"normal 1", &v.ColNor[1], 2520, 960, 375, 375},
      {"normal 7", &v.ColNor[7], 4680, 960, 375, 375},
      {"normal 39", &v.ColNor[39], 4680, 2400, 375, 375},
      {"syntonic view", &v.CmdVerSyn, 5280, 480, 1335, 495},
      {"syntonic close", &v.CmdOKSyn, 6720, 480, 1335, 495},
      {"syntonic 11, first row", &v.ColSyn[11], 240, 1200, 735, 375},
      {"syntonic 7", &v.ColSyn[7], 4560, 1200, 735, 375},
      {"syntonic 15, second row", &v.ColSyn[15], 240, 1920, 735, 375},
      {"syntonic 8, the third row's eighth", &v.ColSyn[8], 5280, 2640, 735, 375},
      {"small 22", &v.ColSyn[22], 6720, 1200, 495, 375},
      {"small 26", &v.ColSyn[26], 6720, 2640, 495, 375},
      {"small 27", &v.ColSyn[27], 7200, 1200, 495, 375},
      {"small 31", &v.ColSyn[31], 7200, 2640, 495, 375},
      {"name 11 over its swatch", &v.LbSyn[11], 247.5, 840, 720, 360},
      {"name 8", &v.LbSyn[8], 5287.5, 2280, 720, 360},
      {"name 21, left of 22", &v.LbSyn[21], 4590, 2280, 360, 360},
      {"name 22", &v.LbSyn[22], 4950, 2280, 360, 360},
  };
  for (const Caso& c : casos) {
    EXPECT_NEAR(c.control->left(), c.izquierda, 0.01) << c.nombre;
    EXPECT_NEAR(c.control->top(), c.arriba, 0.01) << c.nombre;
    EXPECT_DOUBLE_EQ(c.control->width(), c.ancho) << c.nombre;
    EXPECT_DOUBLE_EQ(c.control->height(), c.alto) << c.nombre;
  }
  EXPECT_DOUBLE_EQ(v.CmdVerNor.font().points, 12);
  // The chosen swatch's mark frames it where it stands.
  v.ColNor_Click(45);
  // The same 720 and 1680 as swatch 45 in the table above.
  EXPECT_DOUBLE_EQ(v.ShN.left(), 720);
  EXPECT_DOUBLE_EQ(v.ShN.top(), 1680);

  // The names: in letters at the start; Ctrl and a click on the title gives the Greek ones,
  // set a little higher except the Arial ones; a theme switch gives the letters back.
  struct Nombre {
    int etiqueta;
    const char* texto;
    const char* cara;
    double puntos, arriba;
  };
  // One name for each kind: two letters, one letter, a digit, and a small one in the double row.
  const Nombre letras[] = {{11, "a0", "Arial", 15.75, 840}, {7, "S", "Arial", 14.25, 840},
                           {6, "D", "Arial", 14.25, 1560}, {4, "0", "Arial", 15.75, 2280},
                           {22, "N", "Arial", 14.25, 2280}};
  // Symbol draws "a" and "w" as alpha and omega. Those two names move up by 45, from 840 to 795
  // and from 2280 to 2235; the three Arial ones keep text, font and place.
  const Nombre griego[] = {{11, "aw", "Symbol", 15.75, 795}, {7, "S", "Arial", 14.25, 840},
                           {6, "D", "Arial", 14.25, 1560}, {4, "w", "Symbol", 15.75, 2235},
                           {22, "N", "Arial", 14.25, 2280}};
  // The parameter is a reference to an array of exactly five names, so adding one to the tables
  // means changing the 5 here too. The second argument tells the three calls apart in a failure.
  const auto comprueba = [&v](const Nombre(&nombres)[5], const char* cuando) {
    for (const Nombre& n : nombres) {
      const platform::Label& l = v.LbSyn[n.etiqueta];
      EXPECT_EQ(l.text(), QString::fromLatin1(n.texto)) << cuando << ", name " << n.etiqueta;
      EXPECT_EQ(l.font().name, QString::fromLatin1(n.cara)) << cuando << ", name " << n.etiqueta;
      EXPECT_DOUBLE_EQ(l.font().points, n.puntos) << cuando << ", name " << n.etiqueta;
      EXPECT_DOUBLE_EQ(l.top(), n.arriba) << cuando << ", name " << n.etiqueta;
    }
  };
  comprueba(letras, "at the start");
  // The second argument, 2, is the Ctrl key held during the click.
  v.LblSyntonic_MouseDown(1, 2, 0, 0);
  comprueba(griego, "after Ctrl and a click");
  // A chosen swatch enables the view button, which gives the theme switch something to undo:
  // afterwards the button must be disabled again.
  v.ColSyn_Click(3);
  ASSERT_TRUE(v.CmdVerSyn.enabled());
  v.LblID_Click();
  comprueba(letras, "after a theme switch");
  EXPECT_FALSE(v.CmdVerSyn.enabled());
  EXPECT_DOUBLE_EQ(v.ColSyn[11].left(), 240);
}

TEST(PantallaFS, EachButtonShowsItsOwnNumberedHoverCaption) {
  Pantalla p;
  VentanaPrueba& v = p.v;
  // A button, the number of its caption and the text at the start. A null text means that only the
  // showing and hiding is checked.
  struct Caso {
    platform::PictureButton* boton;
    int caption;
    const char* texto;
  } casos[] = {
      {&v.CmdInicio, 0, " Inicia "},       {&v.CmdAjustes, 1, nullptr},
      {&v.CmdVuelve, 11, nullptr},          {&v.CmdTactil, 12, " Ratón "},
      {&v.CmdSonido, 13, " Con sonido "},  {&v.CmdLeyendas, 14, " Leyendas "},
      {&v.CmdFijacion, 15, " Fijación "},  {&v.CmdTipoFija, 16, " Cruz "},
      {&v.CmdFlash, 17, " Sin flash "},    {&v.CmdPuntero, 18, " Cursor "},
      {&v.CmdLado, 19, "Ambos lados"},
  };
  for (const Caso& c : casos) {
    c.boton->mouseMove(0, 0, 10, 10);
    // Every caption is looked at after each move, so one left visible from the button before fails
    // as well. The label's own index is compared because it is the number the table uses.
    for (platform::Label* l : v.TexCmd.elements())
      EXPECT_EQ(l->visible(), l->index() == c.caption) << c.caption << " / " << l->index();
    if (c.texto) {
      EXPECT_EQ(v.TexCmd[c.caption].text(), QString::fromUtf8(c.texto)) << c.caption;
    }
  }
  // The side caption follows the side; the sound caption stands 15 twips lower than the others.
  v.CmdLado_Click();
  // One click from both sides goes to the left side.
  EXPECT_EQ(v.TexCmd[19].text(), QStringLiteral("izquierda"));
  // The button sits 146 inside its frame, so top - 146 is the frame's top and adding 1458 gives
  // its lower edge, where the captions stand.
  EXPECT_DOUBLE_EQ(v.arribaTexCmd[13], v.CmdSonido.top() - 146 + 1458 + 15);
  EXPECT_DOUBLE_EQ(v.arribaTexCmd[14], v.CmdLeyendas.top() - 146 + 1458);
  // Every shown button has its frame, also the side button whose number the hidden symmetry
  // button has in the other programs.
  for (const VentanaBase::BotonBarra& b : v.ColumnaDeclarada()) EXPECT_TRUE(v.MarcoOpcion[b.caption].visible()) << b.caption;
}

TEST(PantallaFS, HoverCaptionsKeepTheLeftEdgeTheLayoutGaveThem) {
  Pantalla p;
  VentanaPrueba& v = p.v;
  const double F = v.ladoMarco;
  // Laid out with the texts of the options' states, each centred on its frame.
  platform::Label& tactil = v.TexCmd[12];
  ASSERT_EQ(tactil.text(), QString::fromUtf8(" Ratón "));
  // The middle of the frame, from its left edge and its side F. It does not depend on the text, so
  // it serves again for the longer or shorter text after the next layout.
  const double centro = v.MarcoOpcion[12].left() + F / 2;
  // Within one twip, as centring may round the left edge.
  EXPECT_NEAR(tactil.left() + tactil.width() / 2, centro, 1);
  const double izquierda = tactil.left();
  const double ajustes = v.TexCmd[1].left();

  // A text changed after the layout keeps the old left edge, on the side column and on the
  // toolbar (the settings caption names the value the preview does not show).
  v.CmdTactil_Click();
  // The caption is filled in and shown by the hover, so the pointer has to pass over the button
  // again after the click.
  v.CmdTactil.mouseMove(0, 0, 10, 10);
  ASSERT_EQ(tactil.text(), QString::fromUtf8(" Táctil "));
  ASSERT_TRUE(tactil.visible());
  EXPECT_DOUBLE_EQ(tactil.left(), izquierda);
  const QString antes = v.TexCmd[1].text();
  v.CmdAjustes_Click();
  // If the text had not changed, an unmoved left edge would prove nothing.
  ASSERT_NE(v.TexCmd[1].text(), antes);
  v.CmdAjustes.mouseMove(0, 0, 10, 10);
  EXPECT_DOUBLE_EQ(v.TexCmd[1].left(), ajustes);

  // The next layout centres each one for the text it has then.
  v.LblID_Click();
  v.CmdTactil.mouseMove(0, 0, 10, 10);
  EXPECT_NEAR(tactil.left() + tactil.width() / 2, centro, 1);
  // The new text has another width, so the same centre needs another left edge. This shows that
  // the theme switch did lay the captions out again.
  EXPECT_NE(tactil.left(), izquierda);

  // "Arial" 12 bold: the toolbar's transparent, borderless, in the theme's text colour; the
  // side column's boxed on the window colour in dark blue; in both themes.
  for (const bool claro : {true, false}) {
    // Samples from both groups, with the first and last of each: captions up to 11 belong to the
    // toolbar, those from 12 on to the side column.
    for (int i : {0, 1, 5, 11, 12, 13, 18, 19}) {
      const platform::Label& l = v.TexCmd[i];
      const bool barra = i <= 11;
      EXPECT_EQ(l.font().name, QStringLiteral("Arial")) << i;
      EXPECT_DOUBLE_EQ(l.font().points, 12) << i;
      EXPECT_TRUE(l.font().bold) << i;
      EXPECT_EQ(l.backStyle(), barra ? 0 : 1) << i;
      EXPECT_EQ(l.borderStyle(), barra ? 0 : 1) << i;
      // Only the toolbar's text colour depends on the theme. The window is in the light theme on
      // the first pass, after the one switch made above.
      EXPECT_EQ(l.foreColor(), barra ? (claro ? platform::rgb(20, 20, 70) : platform::rgb(233, 237, 244))
                                     : platform::rgb(0, 0, 192))
          << i << (claro ? " light" : " dark");
      if (!barra) {
        EXPECT_EQ(l.backColor(), platform::syscolor::WindowBackground) << i;
      }
    }
    // Changes the theme for the next pass, so the order of the two values in the loop has to
    // match.
    v.LblID_Click();
  }
}

TEST(PantallaFS, TheProgressScreensHoversAreCaptions20And21) {
  struct Caso {
    const char* nombre;
    int idioma;
    bool archivos;
    const char* salir;
    const char* imprime;
  } casos[] = {
      {"built-in Spanish", 0, false, " Exit ", " Print "},
      {"built-in English", 1, false, " Exit ", " Print "},
      {"the installed texts", 0, true, "I130", "I150"},
  };
  for (const Caso& c : casos) {
    // Each case has its own installation, because the language and the text files are read at the
    // start and must be written before inicia().
    Arranque a{DefinicionFiguraSimple(), QSize(1920, 1080)};
    ConfigComunes comunes;
    comunes.idioma = c.idioma;
    a.inst.escribeComunes(comunes);
    if (c.archivos) a.inst.escribeTextos(c.idioma);
    VentanaPrueba& v = a.inicia();
    ASSERT_FALSE(a.terminado()) << c.nombre;
    // The two progress captions have their own control array, numbered from 20. A loop over
    // TexCmd, such as the hover test's, does not reach them.
    EXPECT_FALSE(v.TexCmd.exists(20)) << c.nombre;  // the buttons' captions end at 19
    ASSERT_TRUE(v.TexCmdProg.exists(20)) << c.nombre;
    ASSERT_TRUE(v.TexCmdProg.exists(21)) << c.nombre;
    EXPECT_FALSE(v.TexCmdProg.exists(22)) << c.nombre;
    EXPECT_EQ(v.TexCmdProg[20].text(), QString::fromLatin1(c.salir)) << c.nombre;
    EXPECT_EQ(v.TexCmdProg[21].text(), QString::fromLatin1(c.imprime)) << c.nombre;
    // Shown directly, so no stored sessions are needed to test the hovers.
    v.FrmProgreso.show();
    v.CmdClose.mouseMove(0, 0, 10, 10);
    EXPECT_TRUE(v.TexCmdProg[20].visible()) << c.nombre;
    EXPECT_FALSE(v.TexCmdProg[21].visible()) << c.nombre;
    v.CmdPrintProg.mouseMove(0, 0, 10, 10);
    EXPECT_FALSE(v.TexCmdProg[20].visible()) << c.nombre;
    EXPECT_TRUE(v.TexCmdProg[21].visible()) << c.nombre;
    // Moving over the screen's background hides the caption that the last button left showing.
    v.Progreso_MouseMove(0, 0, 10, 10);
    EXPECT_FALSE(v.TexCmdProg[21].visible()) << c.nombre;
  }
}

TEST(PantallaFS, RowsNineAndTenSwitchTheSameAreaAndTheAnswerOnTheFigure) {
  Pantalla p;
  VentanaPrueba& v = p.v;
  ASSERT_TRUE(v.LabelD.exists(kFilaMismaArea));
  ASSERT_TRUE(v.LabelD.exists(kFilaMarca));
  EXPECT_EQ(v.LabelD[kFilaMismaArea].text(), QString::fromUtf8("Figuras de la misma área"));
  EXPECT_EQ(v.LabelD[kFilaMarca].text(), QStringLiteral("Marca en cualquier sitio "));
  // Row 10 is the twelfth strip of 600 twips, from 6600 to 7200, and the label is centred in it by
  // its own height.
  EXPECT_NEAR(v.LabelD[kFilaMarca].top(), 11 * 600 + (600 - v.LabelD[kFilaMarca].height()) / 2, 0.01);
  // A band is 7235 / 12, about 603 twips, slightly more than the 600 of a caption's strip.
  // Pressing in the middle avoids the difference: 11.5 bands is about 6934, well inside row 10.
  const double banda = v.FrmDatos.height() / 12;
  // What is pressed and the whole state expected after it. The cases run in order on one window
  // and each starts from the state the one before left, so moving one changes the numbers of those
  // that follow.
  struct Caso {
    const char* nombre;
    std::function<void()> pulsa;
    int mismaArea, marca;
    bool deslizador;
  } casos[] = {
      {"row 9's caption", [&] { v.LabelD_Click(kFilaMismaArea); }, 0, 0, false},
      {"row 9's band", [&] { v.FrmDatos_MouseDown(1, 0, 60, 10.5 * banda); }, 1, 0, false},
      {"row 10's band", [&] { v.FrmDatos_MouseDown(1, 0, 60, 11.5 * banda); }, 1, 1, false},
      {"row 3's band", [&] { v.FrmDatos_MouseDown(1, 0, 60, 4.5 * banda); }, 1, 1, true},
      {"row 10's caption", [&] { v.LabelD_Click(kFilaMarca); }, 1, 0, false},
      {"row 8's band", [&] { v.FrmDatos_MouseDown(1, 0, 60, 9.5 * banda); }, 1, 0, true},
      {"the title band", [&] { v.FrmDatos_MouseDown(1, 0, 60, 0.5 * banda); }, 1, 0, false},
  };
  for (const Caso& c : casos) {
    // The slider's row is noted before the press, so that a row with a slider can be seen to have
    // taken it over and not merely left it open.
    const int fila = v.desl.fila;
    c.pulsa();
    EXPECT_EQ(v.op.mismaArea, c.mismaArea) << c.nombre;
    EXPECT_EQ(v.op.marcaPosicion, c.marca) << c.nombre;
    // The switch rows and the title have no value to slide, so pressing them hides a slider that
    // was open.
    EXPECT_EQ(v.Deslizador.visible(), c.deslizador) << c.nombre;
    if (c.deslizador) {
      EXPECT_NE(v.desl.fila, fila) << c.nombre;
    }
  }
  // The title band hid the slider without changing its row, which is still the 8 of the press
  // before.
  EXPECT_EQ(v.desl.fila, 8);
  EXPECT_EQ(v.LabelD[kFilaMismaArea].text(), QString::fromUtf8("Figuras de la misma área"));

  // In touch mode the answer on the figure is refused, with the two message lines.
  v.CmdTactil_Click();
  // The option is off at this point, so a click that was accepted would turn it on.
  v.LabelD_Click(kFilaMarca);
  EXPECT_EQ(v.op.marcaPosicion, 0);
  EXPECT_EQ(v.Linea[0].text(), QString::fromUtf8("No se puede cambiar la opción"));
  EXPECT_EQ(v.Linea[2].text(), QString::fromUtf8("con pantalla táctil"));
  EXPECT_EQ(v.LabelD[kFilaMarca].text(), QStringLiteral("Marca en cualquier sitio "));
}

TEST(PantallaFS, TheCorrectFiguresPanelGivesWayToTheSearchPanel) {
  Pantalla p;
  VentanaPrueba& v = p.v;
  platform::Frame& seleccion = p.fs().FrmSeleccion;
  ASSERT_TRUE(seleccion.visible());
  // Each case is another way to close the search panel, and all of them have to bring the
  // correct-figures panel back. No results are stored here, so Elige is pressed with nothing in
  // the list.
  struct Caso {
    const char* nombre;
    std::function<void()> cierra;
  } casos[] = {
      {"Cancela", [&] { v.CmdCancelaBusca_Click(); }},
      {"Elige", [&] { v.CmdOKLee_Click(); }},
      {"the search button again", [&] { v.CmdLee_Click(); }},
      {"another toolbar command", [&] { v.CmdGraba_Click(); }},
  };
  for (const Caso& c : casos) {
    v.CmdLee_Click();
    ASSERT_TRUE(v.FrmBusca.visible()) << c.nombre;
    EXPECT_FALSE(seleccion.visible()) << c.nombre;
    v.LblID_Click();  // a theme switch meanwhile keeps it hidden
    EXPECT_FALSE(seleccion.visible()) << c.nombre;
    c.cierra();
    EXPECT_FALSE(v.FrmBusca.visible()) << c.nombre;
    EXPECT_TRUE(seleccion.visible()) << c.nombre;
    // The command that closed the search may have opened a panel of its own. The next case has to
    // start with none open.
    v.CierraPaneles();
  }
}

TEST(PantallaFS, TheDefaultFixationIs481TwipsAndTheBoardCrossIsThreePixelsWide) {
  Pantalla p;
  VentanaPrueba& v = p.v;
  // 481 twips are 32.07 pixels, which row 8 shows as 32. The option keeps the exact 481, not 32 *
  // 15 = 480.
  EXPECT_EQ(v.op.tamanoFijacion, 481);
  EXPECT_EQ(v.Dato[8].text(), QStringLiteral("32"));
  // A larger mark keeps its 3-pixel cross on the board.
  v.Dato[8].setText(QStringLiteral("100"));
  v.Dato_LostFocus(8);
  // 100 pixels typed are 1500 twips in the option.
  EXPECT_EQ(v.op.tamanoFijacion, 1500);
  v.CmdInicio_Click();
  ASSERT_TRUE(v.LineF1.visible());
  EXPECT_EQ(v.LineF1.borderWidth(), 3);
  EXPECT_EQ(v.LineF2.borderWidth(), 3);
  // The preview's cross follows the mark's size.
  EXPECT_EQ(v.LineC1.borderWidth(), 10);
}

TEST(PantallaFS, StartsWithoutTheGaborDesignerSettings) {
  Arranque a{DefinicionFiguraSimple()};
  // The file has to go before inicia(), since it is the start that must manage without it.
  a.inst.borra(QStringLiteral("Pref/PrefeOvrin"));
  VentanaPrueba& v = a.inicia();
  EXPECT_FALSE(a.terminado());
  EXPECT_TRUE(v.visible());
  // No message box at all: the missing settings are not even reported.
  EXPECT_TRUE(a.textosCajas().isEmpty());
}

// Pixels of one colour in a part of an image.
int Cuenta(const QImage& imagen, QRgb color) {
  int n = 0;
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x) n += (imagen.pixel(x, y) & 0xffffff) == (color & 0xffffff);
  return n;
}

TEST(PantallaFS, WithNineOrMoreCorrectFiguresTheBoxDrawsTheIncorrectOnesByTheirRealCount) {
  using A = std::array<bool, 4>;
  // One figure of e = 800 twips is at least a circle of radius 400 (2200 pixels at 15 twips).
  const int kFigura = 1500;
  // A figure is correct when its colour or its shape is ticked, out of four colours by four
  // shapes. One colour gives 4 correct figures, which are drawn themselves. Three colours and
  // three shapes leave only the fourth colour in the fourth shape: 15 correct, 1 incorrect. Three
  // colours alone leave 4 incorrect, and four colours leave none, so nothing is drawn.
  struct Caso {
    const char* nombre;
    MarcasFiguras marcas;
    int izquierda[4], derecha[4];  // figures of each colour drawn on each half
    // The left edge expected of label 6, in twips. It tells a box that draws the correct figures
    // from one that draws the incorrect ones.
    double resto;
  } casos[] = {
      {"colour 1: its four shapes on the left", {A{1, 0, 0, 0}, A{}}, {4, 0, 0, 0}, {0, 0, 0, 0}, 5280},
      {"three colours, three shapes: the one incorrect figure", {A{1, 1, 1, 0}, A{1, 1, 0, 1}},
       {0, 0, 0, 0}, {0, 0, 0, 1}, 840},
      {"three colours, no shape: the fourth colour's four shapes", {A{0, 1, 1, 1}, A{}},
       {0, 0, 0, 0}, {4, 0, 0, 0}, 840},
      {"every colour: no figure is ever incorrect", {A{1, 1, 1, 1}, A{}}, {0, 0, 0, 0}, {0, 0, 0, 0}, 840},
  };
  for (const Caso& c : casos) {
    Pantalla p;
    VentanaPrueba& v = p.v;
    // The ticks are set directly in the options, before the start that draws the box from them.
    v.op.marcasFiguras = c.marcas;
    v.CmdInicio_Click();
    const platform::PictureBox& aviso = v.Aviso[kAvisoFiguras];
    ASSERT_TRUE(aviso.visible()) << c.nombre;
    const QImage imagen = aviso.canvas().image();
    const int mitad = imagen.width() / 2;
    for (int color = 0; color < 4; ++color) {
      // The four figure colours are slots 2 to 5 of the set.
      const ColorRGB rgb = v.conjuntos[0][static_cast<size_t>(color + 2)];
      const QRgb pixel = qRgb(rgb.r, rgb.g, rgb.b);
      const int izquierda = Cuenta(imagen.copy(0, 0, mitad, imagen.height()), pixel);
      // The right part takes whatever the halving left over, so an odd width loses no column.
      const int derecha = Cuenta(imagen.copy(mitad, 0, imagen.width() - mitad, imagen.height()), pixel);
      EXPECT_GE(izquierda, c.izquierda[color] * kFigura) << c.nombre << ", colour " << color;
      // The upper limit is loose because shapes of one size cover different areas. Four figures
      // must give from 6000 up to 15000 pixels; four circles are about 8900.
      EXPECT_LT(izquierda, (c.izquierda[color] + 1) * kFigura * 2) << c.nombre << ", colour " << color;
      EXPECT_GE(derecha, c.derecha[color] * kFigura) << c.nombre << ", colour " << color;
      EXPECT_LT(derecha, (c.derecha[color] + 1) * kFigura * 2) << c.nombre << ", colour " << color;
      // For a count of 0 the limits above would let almost 3000 pixels through, so this asks for
      // exactly none, and for some wherever figures are expected.
      EXPECT_EQ(izquierda == 0, c.izquierda[color] == 0) << c.nombre << ", colour " << color;
      EXPECT_EQ(derecha == 0, c.derecha[color] == 0) << c.nombre << ", colour " << color;
    }
    EXPECT_DOUBLE_EQ((*p.fs().Label2Figuras)[6].left(), c.resto) << c.nombre;
  }
}

TEST(PantallaFS, TheProgressCaptionsStandAtTheirFixedPlacesInArial12Bold) {
  Pantalla p;
  VentanaPrueba& v = p.v;
  v.FrmProgreso.show();
  // The captions are checked after the screen has been drawn once, without any session to plot.
  v.DibujaProgreso();
  const struct {
    int caption;
    double izquierda;
  } sitios[] = {{20, 450}, {21, 1440}};
  for (const auto& s : sitios) {
    const platform::Label& l = v.TexCmdProg[s.caption];
    EXPECT_DOUBLE_EQ(l.left(), s.izquierda) << s.caption;
    EXPECT_DOUBLE_EQ(l.top(), 1245) << s.caption;
    EXPECT_EQ(l.font().name, QStringLiteral("Arial")) << s.caption;
    EXPECT_DOUBLE_EQ(l.font().points, 12) << s.caption;
    EXPECT_TRUE(l.font().bold) << s.caption;
    EXPECT_EQ(l.foreColor(), platform::rgb(0, 0, 192)) << s.caption;
  }
}

TEST(PantallaFS, TheMessagePanelIsTheSharedOneAndTheBoundBoxesHoldACaptionOverTheirTextBox) {
  Pantalla p;
  VentanaPrueba& v = p.v;
  // The panel is centred at (28800 - 5535) / 2 = 11632.5 and (16200 - 1815) / 2 = 7192.5, which
  // become 11632 and 7192. What lies inside a panel is placed from that panel's corner and leaves
  // 120 at each side: 5535 - 240 = 5295 for the message area and 2175 - 240 = 1935 for the bound
  // boxes.
  prueba::EsperaSitios({
      // Centred on the 28800 x 16200 window, the half twips to the even one.
      {"Mensaje", &v.Mensaje, 11632, 7192, 5535, 1815},
      {"AreaMensaje", &v.AreaMensaje, 120, 120, 5295, 1575},
      {"Linea 0", &v.Linea[0], 240, 240, 4815, 375},
      {"Linea 1", &v.Linea[1], 240, 480, 4815, 375},
      {"Linea 2", &v.Linea[2], 240, 720, 4815, 375},
      // Under the slider's captions, the highest ending at the parameter panel's right edge.
      {"ValorMin", &v.ValorMin, 2187, 11692.3, 2175, 1215},
      {"ValorMax", &v.ValorMax, 2187 + 7020 - 2175, 11692.3, 2175, 1215},
      {"LabelM 0", &v.LabelMMin[0], 120, 165, 1935, 330},
      {"MinValor", &v.MinValor, 120, 615, 1935, 435},
      {"LabelM 1", &v.LabelMMax[1], 120, 165, 1935, 330},
      {"MaxValor", &v.MaxValor, 120, 615, 1935, 435},
  });
}

}  // namespace
}  // namespace veq
