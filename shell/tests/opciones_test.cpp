// Option buttons, the options panel and the save-preferences box, on a small program of its
// own whose preference layout is a recording stand-in: what the shell does is checked apart
// from any one file layout.
#include "common/numeros.h"
#include "shell/testing/arnes_prueba.h"

#include <gtest/gtest.h>

namespace veq {
namespace {

using prueba::Arranque;

// Fills the text table the shell reads its captions from. Each text is stored under a target name
// and a number, and the tests compare captions with these strings exactly, surrounding blanks
// included.
void Textos(TextosIncorporados& t) {
  auto pon = [&t](const char* destino, std::initializer_list<const char*> textos) {
    // Numbering restarts at 0 on each call, so a text's place in its list is its number. The
    // two-state lists put the off text first: state 0 of "puntero" reads " Sin cursor ", state 1 "
    // Cursor ". Reordering a list changes what a state shows.
    int i = 0;
    for (const char* s : textos) t.textos.push_back({QString::fromLatin1(destino), i++, QString::fromUtf8(s)});
  };
  pon("ojo", {"A.O.", "O.D.", "O.I."});
  pon("conjuntoColor", {"Color normal", "Fototerapia"});
  pon("puntero", {" Sin cursor ", " Cursor "});
  pon("tactil", {" Ratón ", " Táctil "});
  pon("sonido", {" Sin sonido ", " Con sonido "});
  pon("leyendas", {" Sin leyendas ", " Leyendas "});
  pon("fijacion", {" Sin fijación ", " Fijación "});
  pon("tipoFija", {" Círculo ", " Cruz "});
  pon("flash", {" Sin flash ", " Flash "});
  pon("lado", {" Izquierda ", " Derecha ", " Ambos lados "});
  pon("variacion", {"No varía nada", "Varía tamaño", "Varía contraste", "Varía frecuencia"});
  pon("modoSonido", {"Silencio", "Binaural", "Música", "Video"});
  pon("prefijoSonido", {"Sonido: "});
  pon("si", {"Si"});
  pon("no", {"No"});
  // Messages are sparse, so they carry their own numbers instead of going through `pon`.
  const std::pair<int, const char*> mensajes[] = {{10, "Se han grabado las preferencias"},
                                                  {17, "No se puede cambiar la opción"},
                                                  {18, "con pantalla táctil"},
                                                  {20, "Se toman preferencias por defecto"}};
  for (const auto& [n, s] : mensajes) t.textos.push_back({QStringLiteral("mensaje"), n, QString::fromUtf8(s)});
}

// A program with the single-Gabor rows and buttons whose preference file is a record kept in
// memory: `guardadas` is what a read gives (none: no file), `escritas` what each save wrote.
struct Programa {
  // The two preference callbacks stored in here capture `this`, so a copied or moved Programa
  // would go on reading and recording in the object it came from. Keep it where it was built.
  DefinicionPrueba def;
  // Looked up at the moment of the read, so it has to be filled before the program is started.
  std::optional<PreferenciasPrueba> guardadas;
  std::vector<PreferenciasPrueba> escritas;
  bool fallaEscritura = false;

  Programa() {
    def.programa = QStringLiteral("VEQ_Prueba");
    def.carpetaResultados = QStringLiteral("Prueba");
    def.archivoPreferencias = QStringLiteral("PrefePrueba");
    // The order is relied on by index: 0 to 8 are the initial values, with size, contrast and
    // frequency at 6, 7 and 8, and 9 to 11 are their final values in the same order. Variation
    // mode m (1 to 3) therefore owns row 8 + m.
    const struct {
      RolFila rol;
      float valor;
      bool final;
    } filas[] = {{RolFila::Distancia, 300, false},     {RolFila::Presentaciones, 20, false},
                 {RolFila::Bloque, 4, false},          {RolFila::TiempoPresentacion, 0.2f, false},
                 {RolFila::Espera, 2, false},          {RolFila::Descanso, 12, false},
                 {RolFila::Tamano, 20, false},         {RolFila::Contraste, 80, false},
                 {RolFila::Frecuencia, 4, false},      {RolFila::Tamano, 12, true},
                 {RolFila::Contraste, 20, true},       {RolFila::Frecuencia, 2, true}};
    // These twelve rows share the bounds 0 to 1000, wide enough for each default above.
    for (const auto& f : filas) def.filas.push_back({f.rol, f.valor, 0, 1000, 1, 1, f.final});
    // Row 12, added last so that the twelve data rows keep indices 0 to 11. It shows 16, while the
    // window and the preferences hold the size times 15: 240 twips.
    def.filas.push_back({RolFila::Fijacion, 16, 15, 100, 1, 0});
    def.finalesEnUnaFranja = true;
    def.botonesOpcion = {QStringLiteral("CmdPuntero"),  QStringLiteral("CmdTactil"),
                         QStringLiteral("CmdSonido"),   QStringLiteral("CmdLeyendas"),
                         QStringLiteral("CmdFijacion"), QStringLiteral("CmdTipoFija"),
                         QStringLiteral("CmdFlash"),    QStringLiteral("CmdLado")};
    // One character per option; the third is the pointer, 0 here, which is why its caption starts
    // as " Sin cursor ".
    def.defecto.opciones = QStringLiteral("010111110");
    Textos(def.espanol);
    // The path is ignored: the answer depends on `guardadas` alone, and false sends the program to
    // its defaults.
    def.leePreferencias = [this](VentanaPrueba&, const QString&, PreferenciasPrueba& p) {
      if (!guardadas) return false;
      p = *guardadas;
      return true;
    };
    // A successful save records a snapshot of the window at that moment. A failed one records
    // nothing, so the size of `escritas` counts successful saves only.
    def.grabaPreferencias = [this](VentanaPrueba& v, const QString&, QString* error) {
      if (fallaEscritura) {
        // The caller may pass no place for the error text.
        if (error) *error = QStringLiteral("disco lleno");
        return false;
      }
      escritas.push_back(v.PreferenciasActuales());
      return true;
    };
  }
};

// Started on a stored record (no defaults message, nothing to save), message panel idle.
struct Iniciado {
  // Declared before `a` so that it is destroyed after it: the window's callbacks point into this
  // object.
  Programa prog;
  std::unique_ptr<Arranque> a;
  VentanaPrueba* v = nullptr;

  explicit Iniciado(const QString& opciones = QStringLiteral("010111110")) {
    PreferenciasPrueba p;
    // Only rows 0 to 11 go into `datos`; the fixation row travels in its own field below, already
    // in twips (16 * 15 = 240).
    for (int i = 0; i < 12; ++i)
      p.datos.append(TextoSimple(prog.def.filas[static_cast<size_t>(i)].defecto, QLatin1Char('.')));
    p.opciones = opciones;
    // One digit per side, left then right: "11" is both, which the window holds as `op.lado` 2.
    p.lado = QStringLiteral("11");
    p.tamanoFijacion = QStringLiteral("240");
    p.modoSonido = 1;
    // Must come before `inicia()`, which is when the stored record is wanted.
    prog.guardadas = p;
    a = std::make_unique<Arranque>(prog.def);
    // The bytes written do not matter, since the reader returns `guardadas` whatever the file
    // holds.
    a->inst.escribe(QStringLiteral("Pref/PrefePrueba"), "guardado\r\n");  // read by the stand-in
    v = &a->inicia();
  }
};

// Two-state buttons only. The touch button (caption 13) also moves the position mark and the side
// button has three states, so each has a test of its own.
TEST(Opciones, EachButtonSwitchesItsStatePictureAndCaption) {
  Iniciado i;
  VentanaPrueba& v = *i.v;
  struct Caso {
    platform::PictureButton* boton;
    int* estado;
    int caption;
    const char* textoApagado;
    const char* textoEncendido;
  } casos[] = {
      {&v.CmdPuntero, &v.op.puntero, 12, " Sin cursor ", " Cursor "},
      {&v.CmdSonido, &v.op.sonido, 14, " Sin sonido ", " Con sonido "},
      {&v.CmdLeyendas, &v.op.leyendas, 15, " Sin leyendas ", " Leyendas "},
      {&v.CmdFijacion, &v.op.fijacion, 16, " Sin fijación ", " Fijación "},
      {&v.CmdTipoFija, &v.op.tipoFija, 17, " Círculo ", " Cruz "},
      {&v.CmdFlash, &v.op.flash, 18, " Sin flash ", " Flash "},
  };
  for (const Caso& c : casos) {
    // The starting state is taken from the window, so a case works whether its option starts on or
    // off.
    const int antes = *c.estado;
    const QImage imagenAntes = c.boton->picture();
    EXPECT_EQ(v.TexCmd[c.caption].text(), QString::fromUtf8(antes ? c.textoEncendido : c.textoApagado));
    ASSERT_TRUE(c.boton->click()) << c.caption;
    EXPECT_EQ(*c.estado, 1 - antes) << c.caption;
    EXPECT_EQ(v.TexCmd[c.caption].text(), QString::fromUtf8(antes ? c.textoApagado : c.textoEncendido));
    EXPECT_NE(c.boton->picture(), imagenAntes) << c.caption;
    // The second click checks the way back and also restores the option, so the option text after
    // the loop is still the starting one.
    c.boton->click();
    EXPECT_EQ(*c.estado, antes) << c.caption;
    EXPECT_EQ(c.boton->picture(), imagenAntes) << c.caption;
    // The caption shows while the pointer is over the button and goes when it leaves.
    c.boton->mouseMove(0, 0, 10, 10);
    EXPECT_TRUE(v.TexCmd[c.caption].visible()) << c.caption;
    c.boton->mouseLeave();
    EXPECT_FALSE(v.TexCmd[c.caption].visible()) << c.caption;
  }
  // Pointer hidden by default: its caption says so, and the option text carries the change.
  EXPECT_EQ(v.CadenaOpciones(), QStringLiteral("010111110"));
  v.CmdPuntero.click();
  // Only the third character differs from the text before the click.
  EXPECT_EQ(v.CadenaOpciones(), QStringLiteral("011111110"));
}

// Both cycles are followed for a full turn, so the wrap to the first state is covered.
TEST(Opciones, SideGoesLeftRightBothAndTheEyeRoundItsThreeNames) {
  Iniciado i;
  VentanaPrueba& v = *i.v;
  EXPECT_EQ(v.op.lado, 2);
  const char* lados[] = {" Izquierda ", " Derecha ", " Ambos lados "};
  const char* textosLado[] = {"10", "01", "11"};
  // The side starts at 2 (both), so the first click wraps to 0 and click k lands on state k.
  for (int k = 0; k < 3; ++k) {
    v.CmdLado.click();
    EXPECT_EQ(v.op.lado, k);
    EXPECT_EQ(v.TexCmd[20].text(), QString::fromUtf8(lados[k]));
    EXPECT_EQ(v.TextoLado(), QString::fromLatin1(textosLado[k]));
  }
  EXPECT_EQ(v.Ojo.text(), QStringLiteral("A.O."));
  // The eye starts at 0 ("A.O."), so click k lands on k + 1 and this list is the text table
  // rotated by one.
  const char* ojos[] = {"O.D.", "O.I.", "A.O."};
  for (int k = 0; k < 3; ++k) {
    v.Ojo.click();
    EXPECT_EQ(v.op.ojo, (k + 1) % 3);
    EXPECT_EQ(v.Ojo.text(), QString::fromLatin1(ojos[k]));
  }
}

TEST(Opciones, TouchModeTakesThePositionMarkAwayAndGivesItBack) {
  Iniciado i;
  VentanaPrueba& v = *i.v;
  EXPECT_EQ(v.op.marcaPosicion, 1);
  // `LabelO[5]` is the value label of the position row; `LabelO[1]`, clicked further down, is that
  // row's own label.
  EXPECT_EQ(v.LabelO[5].text(), QStringLiteral("Si"));
  v.CmdTactil.click();
  EXPECT_EQ(v.op.tactil, 1);
  EXPECT_EQ(v.op.marcaPosicion, 0);
  EXPECT_EQ(v.LabelO[5].text(), QStringLiteral("No"));
  EXPECT_EQ(v.TexCmd[13].text(), QString::fromUtf8(" Táctil "));
  v.CmdTactil.click();
  EXPECT_EQ(v.op.marcaPosicion, 1);
  EXPECT_EQ(v.LabelO[5].text(), QStringLiteral("Si"));

  // The operator's own "No" is what comes back, too.
  v.LabelO[1].click();
  // With the mark switched off by hand, a touch mode that merely set it to 1 on leaving would fail
  // here; it has to restore the remembered choice.
  EXPECT_EQ(v.op.marcaPosicion, 0);
  v.CmdTactil.click();
  v.CmdTactil.click();
  EXPECT_EQ(v.op.marcaPosicion, 0);
}

// The refusal waits on the clock inside the click itself, so the blinking is watched from a wait
// observer, which samples the button and its frame during each pause.
TEST(Opciones, InTouchModeThePositionRowIsRefusedWithThreeBlinks) {
  Iniciado i;
  VentanaPrueba& v = *i.v;
  v.CmdTactil.click();
  ASSERT_EQ(v.op.tactil, 1);
  // The panel has to be idle now, or the message checked at the end could be an earlier one.
  ASSERT_FALSE(v.Mensaje.visible());

  struct Instante {
    qint64 ms;
    bool boton;
    bool marco;
  };
  std::vector<Instante> esperas;
  i.a->reloj.setWaitObserver([&](qint64 ms) {
    esperas.push_back({ms, v.CmdTactil.visible(), v.MarcoOpcion[13].visible()});
  });
  const qint64 antes = i.a->reloj.msecs();
  v.LabelO[5].click();  // the value label acts as its row
  // The observer refers to locals of this test and should see the refusal's waits only, not the
  // later advance.
  i.a->reloj.setWaitObserver(nullptr);

  EXPECT_EQ(v.op.marcaPosicion, 0);
  EXPECT_EQ(v.op.copiaMarca, 1);  // the refusal is not the operator's choice
  EXPECT_EQ(v.LabelO[5].text(), QStringLiteral("No"));
  ASSERT_EQ(esperas.size(), 6u);
  // Six waits make three blinks: hidden during 0, 2 and 4, shown during 1, 3 and 5, so the
  // sequence ends with both visible.
  for (size_t k = 0; k < esperas.size(); ++k) {
    const bool oculto = k % 2 == 0;
    EXPECT_EQ(esperas[k].ms, 200) << k;
    EXPECT_EQ(esperas[k].boton, !oculto) << k;
    EXPECT_EQ(esperas[k].marco, !oculto) << k;
  }
  // 6 * 200 ms: the refusal spends no other time on the clock.
  EXPECT_EQ(i.a->reloj.msecs() - antes, 1200);
  EXPECT_TRUE(v.CmdTactil.visible());
  EXPECT_TRUE(v.MarcoOpcion[13].visible());

  // The two-line message, the middle line hidden, gone at the next tick.
  EXPECT_TRUE(v.Mensaje.visible());
  EXPECT_TRUE(v.Linea[0].visible());
  EXPECT_FALSE(v.Linea[1].visible());
  EXPECT_TRUE(v.Linea[2].visible());
  EXPECT_EQ(v.Linea[0].text(), QString::fromUtf8("No se puede cambiar la opción"));
  EXPECT_EQ(v.Linea[2].text(), QString::fromUtf8("con pantalla táctil"));
  i.a->reloj.advance(1000);
  EXPECT_FALSE(v.Mensaje.visible());
  // A message going away triggers a save only while defaults are waiting to be written, and this
  // start had a stored record.
  EXPECT_TRUE(i.prog.escritas.empty());
}

TEST(Opciones, PanelRowsCycleVariationAndSoundAndShowTheFinalRowOfTheVariation) {
  Iniciado i;
  VentanaPrueba& v = *i.v;
  const char* variaciones[] = {"Varía contraste", "Varía frecuencia", "No varía nada", "Varía tamaño"};
  for (int k = 0; k < 4; ++k) {
    v.LabelO[0].click();
    // The variation starts at 1, so the four clicks give 2, 3, 0 and 1, the order of the captions
    // above.
    const int modo = (k + 2) % 4;
    EXPECT_EQ(v.op.variacion, modo);
    EXPECT_EQ(v.LabelO[0].text(), QString::fromUtf8(variaciones[k]));
    // The three final rows share one strip, so at most one may show. Mode 2 shows row 10
    // (contrast); mode 0 gives 8, outside this range, so all three must be hidden.
    for (int fila = 9; fila <= 11; ++fila)
      EXPECT_EQ(v.Dato[fila].visible(), fila == 8 + modo) << modo << " " << fila;
    EXPECT_TRUE(v.Dato[8].visible());
    EXPECT_EQ(v.LabelD[8 + modo].visible(), true);
  }
  // With nothing varying the preview shows the initial value; the button still flips it.
  v.op.muestraFinal = true;
  v.op.variacion = 3;
  v.LabelO[0].click();
  EXPECT_EQ(v.op.variacion, 0);
  EXPECT_FALSE(v.op.muestraFinal);
  v.CmdAjustes_Click();
  EXPECT_TRUE(v.op.muestraFinal);
  v.CmdAjustes_Click();
  EXPECT_FALSE(v.op.muestraFinal);

  const char* sonidos[] = {"Sonido: Música", "Sonido: Video", "Sonido: Silencio", "Sonido: Binaural"};
  for (int k = 0; k < 4; ++k) {
    v.LabelO[2].click();
    // The stored sound mode is 1, hence the same rotation as the variation.
    EXPECT_EQ(v.op.modoSonido, (k + 2) % 4);
    EXPECT_EQ(v.LabelO[2].text(), QString::fromUtf8(sonidos[k]));
  }
}

TEST(Opciones, PanelClicksActOnTheRowUnderThePointer) {
  Iniciado i;
  VentanaPrueba& v = *i.v;
  // Six equal strips: the title and five rows. The middle of row n is at (n + 1.5) strips, so 4.5
  // is row 3, the music.
  const double fila = v.FrmOpciones.height() / 6;
  ASSERT_GT(fila, 0);
  auto pulsa = [&](double y) { v.FrmOpciones_MouseDown(1, 0, 100, y); };

  pulsa(1.5 * fila);  // row 0
  EXPECT_EQ(v.op.variacion, 2);
  pulsa(3.5 * fila);  // row 2
  EXPECT_EQ(v.op.modoSonido, 2);

  // Music row: a panel click always shows the music list (it hid both first); the label
  // toggles it, and each list hides the other.
  pulsa(4.5 * fila);
  EXPECT_TRUE(v.ListaMusic.visible());
  pulsa(4.5 * fila);
  EXPECT_TRUE(v.ListaMusic.visible());
  v.LabelO[3].click();
  EXPECT_FALSE(v.ListaMusic.visible());
  v.LabelO[3].click();
  EXPECT_TRUE(v.ListaMusic.visible());
  v.LabelO[4].click();
  EXPECT_TRUE(v.ListaVideo.visible());
  EXPECT_FALSE(v.ListaMusic.visible());
  // The video list is already open here, so a click that toggled it would close it.
  pulsa(5.5 * fila);
  EXPECT_TRUE(v.ListaVideo.visible());
  EXPECT_FALSE(v.ListaMusic.visible());
}

TEST(Opciones, TheTitleRowClosesTheListsAndTheSliderOnly) {
  Iniciado i;
  VentanaPrueba& v = *i.v;
  // Everything the title click should close is opened first; otherwise the checks for hidden
  // controls could pass without the click doing anything.
  v.Dato_Click(6);  // a chosen row shows the slider
  v.ListaMusic.show();
  v.ListaVideo.show();
  v.FrmPrefe.show();
  for (platform::Control* c : std::initializer_list<platform::Control*>{&v.Deslizador, &v.LinDes, &v.DatMas, &v.DatMenos})
    c->show();
  const QString opciones = v.CadenaOpciones();
  const int sonido = v.op.modoSonido;
  const int lado = v.op.lado;

  // A twelfth of the height is half a strip, the middle of the title.
  v.FrmOpciones_MouseDown(1, 0, 100, v.FrmOpciones.height() / 12);

  EXPECT_FALSE(v.ListaMusic.visible());
  EXPECT_FALSE(v.ListaVideo.visible());
  for (platform::Control* c : std::initializer_list<platform::Control*>{&v.Deslizador, &v.LinDes, &v.DatMas, &v.DatMenos})
    EXPECT_FALSE(c->visible()) << c->name().toStdString();
  EXPECT_EQ(v.CadenaOpciones(), opciones);
  EXPECT_EQ(v.op.modoSonido, sonido);
  EXPECT_EQ(v.op.lado, lado);
  EXPECT_TRUE(v.FrmPrefe.visible());  // not one of the panel's closing steps
  // The chosen row is back to the ordinary text colour.
  EXPECT_EQ(v.Dato[6].foreColor(), v.colores[3]);
}

TEST(Opciones, ThePreferenceBoxOpensClosesAndSaves) {
  Iniciado i;
  VentanaPrueba& v = *i.v;
  // Opened beforehand to show that the preference box closes them.
  v.Binaurales.show();
  v.FrmImprime.show();
  v.FrmGraba.show();
  v.CmdPrefe.click();
  EXPECT_TRUE(v.FrmPrefe.visible());
  EXPECT_FALSE(v.Binaurales.visible());
  EXPECT_FALSE(v.FrmImprime.visible());
  EXPECT_FALSE(v.FrmGraba.visible());
  v.CmdPrefe.click();
  EXPECT_FALSE(v.FrmPrefe.visible());
  v.CmdPrefe.click();
  v.CmdCancelPrefe.click();
  EXPECT_FALSE(v.FrmPrefe.visible());
  EXPECT_TRUE(i.prog.escritas.empty());

  // "SI" writes the window as it stands, says so on the middle line and closes the box.
  v.Dato[12].setText(QStringLiteral("20"));
  v.CmdLado.click();
  v.CmdPrefe.click();
  v.CmdOKPrefe.click();
  ASSERT_EQ(i.prog.escritas.size(), 1u);
  const PreferenciasPrueba& p = i.prog.escritas.back();
  EXPECT_EQ(p.tamanoFijacion, QStringLiteral("300"));
  EXPECT_EQ(p.lado, QStringLiteral("10"));
  // The side has its own field, so changing it leaves the option text as it was.
  EXPECT_EQ(p.opciones, QStringLiteral("010111110"));
  EXPECT_EQ(p.datos.size(), 12);
  EXPECT_FALSE(v.FrmPrefe.visible());
  EXPECT_TRUE(v.Mensaje.visible());
  EXPECT_TRUE(v.Linea[1].visible());
  EXPECT_FALSE(v.Linea[0].visible());
  EXPECT_EQ(v.Linea[1].text(), QStringLiteral("Se han grabado las preferencias"));
  i.a->reloj.advance(1000);
  EXPECT_FALSE(v.Mensaje.visible());
  EXPECT_EQ(i.prog.escritas.size(), 1u);
}

TEST(Opciones, AFailedSaveSaysErrorKeepsTheBoxOpenAndReportsNothingSaved) {
  Iniciado i;
  VentanaPrueba& v = *i.v;
  // Takes effect on the running window because the save callback reads the flag at each call.
  i.prog.fallaEscritura = true;
  v.CmdPrefe.click();
  v.CmdOKPrefe.click();
  ASSERT_EQ(i.a->cajas.count(), 1);
  EXPECT_EQ(i.a->cajas.last().text.section(QLatin1Char('\n'), 0, 0), QStringLiteral("Error"));
  EXPECT_TRUE(i.a->cajas.last().text.contains(QStringLiteral("No se han podido grabar las preferencias en ")));
  EXPECT_EQ(i.a->cajas.last().buttons, platform::MessageButtons::Ok);
  EXPECT_TRUE(v.FrmPrefe.visible());
  EXPECT_FALSE(v.Mensaje.visible());
  // The operator can try again once the fault is gone.
  i.prog.fallaEscritura = false;
  v.CmdOKPrefe.click();
  EXPECT_EQ(i.prog.escritas.size(), 1u);
  EXPECT_FALSE(v.FrmPrefe.visible());
}

// With no stored record the program starts on defaults and tries to write them when its message
// goes away. A failed write must leave the mark set so that a later message retries it.
TEST(Opciones, DefaultsThatCannotBeWrittenStayMarkedToBeWritten) {
  Programa prog;
  prog.fallaEscritura = true;
  Arranque a(prog.def);
  VentanaPrueba& v = a.inicia();
  ASSERT_TRUE(v.flags.porDefecto);
  EXPECT_EQ(v.Linea[1].text(), QStringLiteral("Se toman preferencias por defecto"));
  a.reloj.advance(1000);
  // One box for one failed attempt, reported as the defaults message expires.
  EXPECT_EQ(a.cajas.count(), 1);
  EXPECT_TRUE(v.flags.preferenciasPorGrabar);
  EXPECT_FALSE(v.Mensaje.visible());  // "saved" was never shown

  // The next message that goes away tries again, and this time it works.
  prog.fallaEscritura = false;
  // The text is irrelevant; it is the message's expiry that triggers the new attempt.
  v.MuestraMensaje(QStringLiteral("otro"));
  a.reloj.advance(1000);
  ASSERT_EQ(prog.escritas.size(), 1u);
  EXPECT_FALSE(v.flags.preferenciasPorGrabar);
  EXPECT_FALSE(v.flags.porDefecto);
  EXPECT_EQ(v.Linea[1].text(), QStringLiteral("Se han grabado las preferencias"));
  // Long enough for the "saved" message to expire as well, which must not write a second time.
  a.reloj.advance(3000);
  EXPECT_EQ(prog.escritas.size(), 1u);
}

TEST(Opciones, UpdatingTakesTheFixationSizeAndClearsTheRowHighlight) {
  Iniciado i;
  VentanaPrueba& v = *i.v;
  struct Caso {
    const char* texto;
    int twips;
  } casos[] = {{"16", 240}, {"20", 300}, {"15.5", 232}, {"15,5", 232}, {"", 0}};
  for (const Caso& c : casos) {
    v.Dato[12].setText(QString::fromLatin1(c.texto));
    v.ActualizaOpciones();
    EXPECT_EQ(v.op.tamanoFijacion, c.twips) << c.texto;
  }
  // A drag in progress and a highlighted row are faked directly, so the update has something to
  // clear.
  v.desl.arrastrando = true;
  v.LabelD[3].setForeColor(v.colores[5]);
  v.Dato[3].setForeColor(v.colores[5]);
  v.ActualizaOpciones();
  EXPECT_FALSE(v.desl.arrastrando);
  EXPECT_EQ(v.LabelD[3].foreColor(), v.colores[3]);
  EXPECT_EQ(v.Dato[3].foreColor(), v.colores[3]);
  EXPECT_EQ(v.LblColor.text(), QStringLiteral("Color normal"));
}

}  // namespace
}  // namespace veq
