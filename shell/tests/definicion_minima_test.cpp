// A small program of two rows, three options, five colour slots a set picked by the colour
// panel's bands in an order of their own, a trial of two answers, and two of its own answers
// to the shell's events: the variation points work without any real program.
#include "shell/archivos_prueba.h"
#include "platform/keys.h"
#include "shell/testing/arnes_prueba.h"

#include <gtest/gtest.h>

namespace veq {
namespace {

// Two clicks make a trial: it is a hit when they were given with different buttons.
struct EnsayoDoble : EnsayoSesion {
  // Borrowed, not owned: Minima's creaEnsayo points it at Minima::respuestas before handing the
  // trial over. It must be set before the first answer, since responde does not check it for null.
  std::vector<int>* botones = nullptr;
  int elegidos = 0;
  void elige() override { ++elegidos; }
  void dibuja() override {}
  // The parity of the whole list tells the first answer from the second, so the list must not be
  // cleared in the middle of a trial. Answers 1 then 2: size 1 is odd, so the trial goes on; size
  // 2 is even and 1 differs from 2, a hit. Answers 2 then 2 end as a miss. The bool turns into a
  // finished Desenlace.
  Desenlace responde(const Respuesta& r) override {
    botones->push_back(r.boton);
    if (botones->size() % 2 == 1) return Desenlace::Sigue();
    return (*botones)[botones->size() - 2] != r.boton;
  }
};

// The slot count that both readers ask for and both default sets are filled to. It has to equal
// the length of ranurasColor and of bandasColor in Minima; a change to one means a change to all.
constexpr int kRanuras = 5;

// Its result file: the shell's head and end around its two parameter texts and three modes.
struct RegistroMinimo {
  // The shell's shared record functions are templates that reach these members by name, so a
  // renamed member breaks the build. LeeMinimo itself never fills id, fecha, informe or fijacion:
  // those come from LeeCabeceraRegistro.
  QString id, fecha;
  QStringList informe, datos;
  QString fijacion, modoSonido, conjuntoColor, ojo, musica, video;
  int binaural = 0, aciertos = 0, fallos = 0, cuentaMedia = 0;
  float tiempoMedio = 0;
  ConjuntoColores normal, syntonic;
  // Constant, since this record has a single layout.
  bool esAntiguo() const { return false; }
};

// A sequential file has no field names: each read takes the next value, so this order must mirror
// EscribeMinimo and the shell's head and end exactly. A head or a colour block that cannot be read
// gives nullopt, never a half-filled record. Here detalle is handed to the head reader alone, so a
// failure in the colours adds no text to it.
std::optional<RegistroMinimo> LeeMinimo(const QByteArray& bytes, QString* detalle) {
  LectorSecuencial l(bytes);
  RegistroMinimo r;
  if (!LeeCabeceraRegistro(l, r, detalle)) return std::nullopt;
  // Two texts because Minima declares two rows. The count is fixed here and again in
  // EscribeMinimo; a third row would need both, or each later field would shift by one.
  for (int i = 0; i < 2; ++i) r.datos.append(l.texto());
  r.modoSonido = l.texto();
  r.conjuntoColor = l.texto();
  r.ojo = l.texto();
  r.musica = l.texto();
  r.video = l.texto();
  // From here on the values are numbers and not quoted texts. The binaural index still belongs to
  // the line of the media; the four counts after it have a line of their own, "3,1,0.5,4" in the
  // result file test.
  r.binaural = l.entero();
  r.aciertos = l.entero();
  r.fallos = l.entero();
  r.tiempoMedio = l.simple();
  r.cuentaMedia = l.entero();
  // Asks for five colours of the normal set and then five of the syntonic one. A file cut inside
  // this block is refused as a whole.
  if (!LeeConjuntos(l, kRanuras, r.normal, r.syntonic)) return std::nullopt;
  return r;
}

// Writes the middle of the record itself and leaves both ends to the shell: first the head, then
// one line of parameter texts and one of modes, then the media, the counts and the colours through
// EscribeFinRegistro.
QByteArray EscribeMinimo(const RegistroMinimo& r) {
  EscritorSecuencial e;
  EscribeCabeceraRegistro(e, r);
  // value() gives an empty text for a missing index, so a record with fewer than two values still
  // writes two columns and LeeMinimo stays in step.
  e.texto(r.datos.value(0)).texto(r.datos.value(1)).finRegistro();
  e.texto(r.modoSonido).texto(r.conjuntoColor).texto(r.ojo).finRegistro();
  EscribeFinRegistro(e, r);
  return e.bytes();
}

// Saving goes window, record, bytes: this is the first step and EscribeMinimo the second. The
// program has no result fields of its own, so the shell's common copy is the whole of it.
RegistroMinimo MinimoDeVentana(const VentanaPrueba& v) {
  RegistroMinimo r;
  TomaComunDeVentana(v, r);
  return r;
}

void AplicaMinimo(VentanaPrueba& v, const RegistroMinimo& r) { AplicaComunAVentana(v, r); }

// The fixture of most tests here: a complete small definition plus the places where its handlers
// leave their traces. Several handlers capture this, so a Minima must not be copied or moved once
// built and must outlive the window. The tests get that by declaring it before the Arranque. They
// change m.d before that constructor takes it.
struct Minima {
  Minima() {
    d.programa = QStringLiteral("VEQ_Prueba");
    d.carpetaResultados = QStringLiteral("Prueba");
    d.archivoPreferencias = QStringLiteral("PrefePrueba");
    // After the role come the starting value and the two bounds: distance starts at 200 within 10
    // to 500, contrast at 40 within 1 to 100. Row numbers follow this order, so row 1 is the
    // contrast throughout the tests.
    d.filas = {{RolFila::Distancia, 200, 10, 500, 10, 0}, {RolFila::Contraste, 40, 1, 100, 1, 1}};
    using E = EstadoOpciones;
    // Each entry is one character of the option string, in this order, with its number of states.
    // A digit must be below that number: 3 is the highest variation, 1 the highest pointer and
    // sound.
    d.digitosOpciones = {{&E::puntero, 2}, {&E::sonido, 2}, {&E::variacion, 4}};
    // Pointer 1, sound 0, variation 3. Later tests rely on the 3, which makes the frequency the
    // varied parameter.
    d.defecto.opciones = QStringLiteral("103");
    d.manejadores.pulsaTitulo = [this](VentanaPrueba&) { ++titulos; };
    // Keeps the button alone and drops the other arguments. Being declared at all is what keeps
    // the shell's own answer to a press on the sample from running.
    d.manejadores.pulsaMuestra = [this](VentanaPrueba&, int boton, int, double, double) {
      botones.push_back(boton);
    };
    // Slots in file order; the panel shows them as edge, background, mark, fixation, flash.
    d.ranurasColor = {{RolColor::Fondo, 171, QStringLiteral("Fondo"), QStringLiteral("Background")},
                      {RolColor::Flash, 624, QStringLiteral("Flash"), QStringLiteral("Flash")},
                      {RolColor::Ninguno, 300, QStringLiteral("Borde"), QStringLiteral("Edge")},
                      {RolColor::Fijacion, 623, QStringLiteral("Fijación"), QStringLiteral("Fixation")},
                      {RolColor::Ninguno, 301, QStringLiteral("Marca"), QStringLiteral("Mark")}};
    // Indexed by band, holding slots: band 0 shows slot 2, band 1 slot 0, band 4 slot 1. Apart
    // from band 3 no band has its own number, and reading the table backwards gives other answers
    // (slot 0 is in band 1, not 2), so a mix-up of band and slot shows in the tests.
    d.bandasColor = {2, 0, 4, 3, 1};
    for (int i = 0; i < kRanuras; ++i) {
      // The first component carries the slot number and the others tell the sets apart: slot 3 is
      // 30,1,2 in the normal set and 30,3,4 in the syntonic one. A colour found in a wrong place
      // therefore names where it came from.
      d.defecto.normal.push_back(ColorRGB{10 * i, 1, 2});
      d.defecto.syntonic.push_back(ColorRGB{10 * i, 3, 4});
    }
    // Set 0 is the normal one, conjuntos[0] in the window; set 1 is the syntonic one.
    d.defecto.conjuntoColor = 0;
    // Its preference file: the option string, then both sets slot by slot.
    d.grabaPreferencias = [](VentanaPrueba& v, const QString& ruta, QString* error) {
      // Taken from the running window, not from the definition, so changes made since the start
      // are what gets saved.
      const PreferenciasPrueba p = v.PreferenciasActuales();
      EscritorSecuencial e;
      e.texto(p.opciones).finRegistro();
      EscribeColores(e, p.normal, p.syntonic);
      return e.guarda(ruta, error);
    };
    // The mirror of grabaPreferencias, in the same order. It fills a local copy and moves it into
    // prefe at the very end, so a file that fails half way leaves the caller's values as they
    // were.
    d.leePreferencias = [](VentanaPrueba& v, const QString& ruta, PreferenciasPrueba& prefe) {
      LectorSecuencial l = LectorSecuencial::abre(ruta);
      // The file holds just the options and the colours. Starting from the built-in values gives
      // each other preference a defined value.
      PreferenciasPrueba p = v.PreferenciasDeFabrica();
      p.opciones = l.texto();
      // False tells the shell that the file is not usable; it then starts from the built-in values
      // with porDefecto set, as the preference file test shows with a shortened file.
      if (!LeeColoresPreferencias(l, kRanuras, p)) return false;
      prefe = std::move(p);
      return true;
    };
    // Turns the four functions above into the definition's grabaResultados, leeResultados and
    // leeProgreso. The tests call these through m.d and can still replace them afterwards, as
    // those with no result file or with invented progress do.
    InstalaResultados(d, ArchivoResultados<RegistroMinimo>{LeeMinimo, EscribeMinimo, MinimoDeVentana,
                                                           AplicaMinimo});
    // The returned pointer owns the trial; ensayo is a plain second pointer kept for the tests. It
    // is good while the window holds that trial, and a later call makes it point at the newer one.
    d.sesion.creaEnsayo = [this](VentanaPrueba&) {
      auto e = std::make_unique<EnsayoDoble>();
      e->botones = &respuestas;
      ensayo = e.get();
      return e;
    };
  }
  DefinicionPrueba d;
  int titulos = 0;
  std::vector<int> botones;
  // The answers of the trials in the order given, over the whole life of the fixture. It is apart
  // from botones, which holds presses on the sample outside a session.
  std::vector<int> respuestas;
  EnsayoDoble* ensayo = nullptr;
};

// A role that no row has gives row -1 and value 0 instead of failing, so code that asks by role
// needs no check that the program declared it. Frequency is the missing role here.
TEST(DefinicionMinima, RowsAreFoundByRoleAndHoldTheirBuiltInValues) {
  Minima m;
  prueba::Arranque a(m.d);
  VentanaPrueba& v = a.inicia();
  EXPECT_EQ(v.FilaDeRol(RolFila::Distancia), 0);
  EXPECT_EQ(v.FilaDeRol(RolFila::Contraste), 1);
  EXPECT_EQ(v.FilaDeRol(RolFila::Frecuencia), -1);
  EXPECT_EQ(v.ValorDeRol(RolFila::Contraste), 40);
  EXPECT_EQ(v.ValorDeRol(RolFila::Frecuencia), 0);
  EXPECT_EQ(v.Dato[1].text(), QStringLiteral("40"));
}

// Reads strings through LeeCadenaOpciones and writes them back through CadenaDeOpciones without a
// window first, then checks that a started window applies the same rules to its built-in string.
TEST(DefinicionMinima, TheOptionStringHasOneDigitADeclaredOption) {
  struct Caso {
    const char* leida;
    int puntero, sonido, variacion;
    // What is written back is the cleaned form, always three digits long: anything unreadable on
    // the way in comes out as 0.
    const char* escrita;
  } casos[] = {
      {"103", 1, 0, 3, "103"},
      {"019", 0, 1, 0, "010"},  // 9 is no state of the variation
      {"1", 1, 0, 0, "100"},    // missing digits are state 0
      {"x1z", 0, 1, 0, "010"},
  };
  Minima m;
  for (const Caso& c : casos) {
    // A new state for each case, so a digit that is skipped cannot pass by keeping the value of
    // the case before.
    EstadoOpciones op;
    LeeCadenaOpciones(m.d.digitosOpciones, QString::fromLatin1(c.leida), op);
    EXPECT_EQ(op.puntero, c.puntero) << c.leida;
    EXPECT_EQ(op.sonido, c.sonido) << c.leida;
    EXPECT_EQ(op.variacion, c.variacion) << c.leida;
    EXPECT_EQ(CadenaDeOpciones(m.d.digitosOpciones, op), QString::fromLatin1(c.escrita));
  }
  prueba::Arranque a(m.d);
  VentanaPrueba& v = a.inicia();  // no preference file: the built-in option string
  EXPECT_EQ(v.op.variacion, 3);
  EXPECT_EQ(v.CadenaOpciones(), QStringLiteral("103"));
}

// The title's answer is counted, and the press on the sample is recorded while the shell's own
// reaction to it stays away.
TEST(DefinicionMinima, TheProgramsOwnAnswersReplaceOrFollowTheShells) {
  Minima m;
  prueba::Arranque a(m.d);
  VentanaPrueba& v = a.inicia();
  a.reloj.advance(3000);
  // This button reaches pulsaTitulo as well as the title of the options panel, which a later test
  // clicks.
  ASSERT_TRUE(v.CmdPrograma.click());
  EXPECT_EQ(m.titulos, 1);
  // Read before the press because only the absence of a change matters, not the value itself.
  const bool final = v.op.muestraFinal;
  // Button 2 and not 1, so that the recorded number is clearly the argument passed through.
  ASSERT_TRUE(v.Campo.mouseDown(2, 0, 100, 100));
  EXPECT_EQ(m.botones, std::vector<int>{2});
  EXPECT_EQ(v.op.muestraFinal, final);  // the shell's own switch of the value shown did not run
}

// The results panel's cells follow the declaration: five strips, the captions from the third
// on in the declared order, the values filling their strips; a value with no line of its own
// is left where it was.
TEST(DefinicionMinima, TheResultsPanelHasTheDeclaredCells) {
  Minima m;
  // Strip 0 is the title and the first line stands in strip 2. The captions are listed from there
  // on: LabelR[1] goes to strip 2 and LabelR[0] to strip 3, the reverse of their numbers. With no
  // altoValor the value boxes take their height from the strip.
  m.d.disposicion.resultados = {.franjas = 5, .primeraLinea = 2, .rotulos = {1, 0}, .altoValor = std::nullopt};
  prueba::Arranque a(m.d);
  VentanaPrueba& v = a.inicia();
  const double ancho = v.FrmResultados.width();
  const double fila = v.FrmResultados.height() / 5;
  EXPECT_DOUBLE_EQ(v.LblResultados.height(), fila);
  struct Rotulo {
    int indice, franja;
  };
  for (const Rotulo r : {Rotulo{1, 2}, Rotulo{0, 3}}) {
    // A caption is 270 high and is centred in its strip: in a strip of 450 it would start (450 -
    // 270) / 2 = 90 below the strip's top.
    EXPECT_DOUBLE_EQ(v.LabelR[r.indice].top(), r.franja * fila + (fila - 270) / 2) << r.indice;
    EXPECT_DOUBLE_EQ(v.LabelR[r.indice].left(), 120) << r.indice;
  }
  struct Valor {
    int indice, franja, columna;
  };
  // The two value columns start at 52% of the width, each 22% wide with a gap of 30 between, so
  // the second one ends at 96% of the width plus 30.
  const double anchoValor = ancho * 0.22;
  // Indices run down the first column and then down the second: 0 and 1 on the left, 2 and 3 on
  // the right. The box beside a caption therefore does not carry that caption's number.
  for (const Valor c : {Valor{0, 2, 0}, Valor{2, 2, 1}, Valor{1, 3, 0}, Valor{3, 3, 1}}) {
    // A margin of 30 above and below leaves the box 60 less than its strip.
    EXPECT_DOUBLE_EQ(v.Resul[c.indice].top(), c.franja * fila + 30) << c.indice;
    EXPECT_DOUBLE_EQ(v.Resul[c.indice].height(), fila - 60) << c.indice;
    EXPECT_DOUBLE_EQ(v.Resul[c.indice].left(), ancho * 0.52 + c.columna * (anchoValor + 30)) << c.indice;
  }
  // The mean time has no line here: not placed over the panel's last strip.
  EXPECT_LT(v.Resul[4].top(), 4 * fila);
}

// Each band of the colour panel names and shows its own slot, gives the swatch picked to that
// slot alone, and the board takes its colours by the slots' roles.
TEST(DefinicionMinima, EachBandOfTheColourPanelPicksItsDeclaredSlot) {
  // Checks the path from band to slot three ways: the name and colour shown at the start, the slot
  // that a picked swatch lands in, and the board colours taken from the slots by role.
  Minima m;
  prueba::Arranque a(m.d);
  VentanaPrueba& v = a.inicia();
  ASSERT_EQ(v.op.conjuntoColor, 0);
  ASSERT_EQ(v.conjuntos[0].size(), static_cast<size_t>(kRanuras));
  // In band order, that is the slots 2, 0, 4, 3, 1 of ranurasColor.
  const char* nombres[] = {"Borde", "Fondo", "Marca", "Fijación", "Flash"};
  for (int banda = 0; banda < kRanuras; ++banda) {
    EXPECT_EQ(v.LblCol[banda].text(), QString::fromUtf8(nombres[banda])) << banda;
    // The expected colour goes through bandasColor by hand, so the panel is compared with the
    // declared table and not with its own reading of it.
    const ColorRGB c = v.conjuntos[0][static_cast<size_t>(m.d.bandasColor[static_cast<size_t>(banda)])];
    EXPECT_EQ(v.ColFig[banda].backColor(), platform::rgb(c.r, c.g, c.b)) << banda;
  }
  // Roles, not positions, feed the board: Fondo is slot 0, Flash slot 1 and Fijacion slot 3, hence
  // the first components 0, 10 and 30. The two slots with role Ninguno feed none of the three.
  EXPECT_EQ(v.colorFondo, (ColorRGB{0, 1, 2}));
  EXPECT_EQ(v.colorFlash, (ColorRGB{10, 1, 2}));
  EXPECT_EQ(v.colorFijacion, (ColorRGB{30, 1, 2}));
  // The panel is its title and one band a slot.
  EXPECT_EQ(v.FrmColor.height(), 6 * v.LblColor.height());

  // No swatch picked yet: the band opens the normal swatches and changes nothing.
  const auto antes = v.conjuntos;
  ASSERT_TRUE(v.LblCol[0].click());
  EXPECT_TRUE(v.FrmNormal.visible());
  EXPECT_EQ(v.conjuntos, antes);

  const std::vector<ColorRGB> paleta = v.tablaColores.paletaNormal();
  // The cases below index the palette up to swatch 6. Stopping here keeps a short colour table
  // from being read past its end.
  ASSERT_GE(paleta.size(), 7u);
  // Each ranura is bandasColor[banda] written out: band 0 is slot 2, band 3 slot 3, band 4 slot 1,
  // band 1 slot 0. The swatches all differ, so each case can be told from the one before.
  struct Caso {
    int swatch, banda, ranura;
    bool porTira;  // a press on the panel's band rather than on its caption
  } casos[] = {{4, 0, 2, false}, {5, 3, 3, true}, {6, 4, 1, true}, {3, 1, 0, false}};
  for (const Caso& c : casos) {
    // The expected set is copied before the click and changed in a single slot. Comparing whole
    // sets afterwards also catches a colour written to a second slot.
    ConjuntoColores debe = v.conjuntos[0];
    debe[static_cast<size_t>(c.ranura)] = paleta[static_cast<size_t>(c.swatch)];
    const ConjuntoColores otro = v.conjuntos[1];
    ASSERT_TRUE(v.ColNor[c.swatch].click());
    if (c.porTira) {
      const double alto = v.FrmColor.height() / 6.0;
      // The panel is six equal strips with the title in the first, so the middle of band b lies at
      // b + 1.5 strips. Band 3 is pressed at 4.5 strips, well away from both edges.
      ASSERT_TRUE(v.FrmColor.mouseDown(1, 0, 100, (c.banda + 1.5) * alto));
    } else {
      ASSERT_TRUE(v.LblCol[c.banda].click());
    }
    EXPECT_EQ(v.conjuntos[0], debe) << c.banda;
    EXPECT_EQ(v.conjuntos[1], otro) << c.banda;
    const ColorRGB& nuevo = paleta[static_cast<size_t>(c.swatch)];
    EXPECT_EQ(v.ColFig[c.banda].backColor(), platform::rgb(nuevo.r, nuevo.g, nuevo.b)) << c.banda;
  }
  // The board colours follow the cases above: slot 0 took swatch 3 last, slot 1 swatch 6 and slot
  // 3 swatch 5.
  EXPECT_EQ(v.colorFondo, paleta[3]);
  EXPECT_EQ(v.colorFlash, paleta[6]);
  EXPECT_EQ(v.colorFijacion, paleta[5]);
}

// With the language files the band captions are the slots' own lines.
TEST(DefinicionMinima, TheBandCaptionsComeFromTheSlotsLines) {
  Minima m;
  prueba::Arranque a(m.d);
  a.inst.escribeTextos(0);
  VentanaPrueba& v = a.inicia();
  // The line numbers of ranurasColor in band order. Text 171 belongs to slot 0 and so appears in
  // band 1.
  const char* lineas[] = {"I300", "I171", "I301", "I623", "I624"};
  for (int banda = 0; banda < kRanuras; ++banda)
    EXPECT_EQ(v.LblCol[banda].text(), QString::fromLatin1(lineas[banda])) << banda;
}

// A slot's caption may add a fixed part after its line ("Color" and " 2").
TEST(DefinicionMinima, ASlotCaptionTakesItsSuffix) {
  Minima m;
  // Slot 4 is the mark, which band 2 shows; the suffix must turn up in LblCol[2] and not in
  // LblCol[4].
  m.d.ranurasColor[4].sufijo = QStringLiteral(" 2");
  prueba::Arranque a(m.d);
  a.inst.escribeTextos(0);
  VentanaPrueba& v = a.inicia();
  EXPECT_EQ(v.LblCol[2].text(), QStringLiteral("I301 2"));
  EXPECT_EQ(v.LblCol[0].text(), QStringLiteral("I300"));
}

// The variation row steps through the states the program declares.
TEST(DefinicionMinima, TheVariationRowStepsThroughTheDeclaredStates) {
  for (const int estados : {4, 2}) {
    SCOPED_TRACE(estados);
    Minima m;
    m.d.estadosVariacion = estados;
    prueba::Arranque a(m.d);
    VentanaPrueba& v = a.inicia();
    const int fila = v.FilaDeOpcion(FilaOpcion::Variacion);
    ASSERT_GE(fila, 0);
    // The built-in string starts the variation at 3, which is no state at all when two are
    // declared. Starting from 0 gives both runs the same ground.
    v.op.variacion = 0;
    std::vector<int> vistos;
    for (int i = 0; i < 4; ++i) {
      v.LabelO_Click(fila);
      vistos.push_back(v.op.variacion);
    }
    // Four clicks are one full round of four states and two rounds of two, so the return to 0 is
    // seen in both.
    EXPECT_EQ(vistos, estados == 4 ? (std::vector<int>{1, 2, 3, 0}) : (std::vector<int>{1, 0, 1, 0}));
  }
}

// The preference file holds the five slots of each set in their declared order, and a new
// start reads them back into the same slots.
TEST(DefinicionMinima, TheSlotsGoThroughThePreferenceFileInTheirOrder) {
  Minima m;
  prueba::Arranque a(m.d);
  VentanaPrueba& v = a.inicia();
  for (int i = 0; i < kRanuras; ++i) {
    // No two of the ten colours are alike: normal slot 2 is 2,102,200 and syntonic slot 2 is
    // 52,2,7. Swapped sets, slots or components would each change the bytes compared below.
    v.conjuntos[0][static_cast<size_t>(i)] = ColorRGB{i, 100 + i, 200};
    v.conjuntos[1][static_cast<size_t>(i)] = ColorRGB{50 + i, i, 7};
  }
  const auto conjuntos = v.conjuntos;
  ASSERT_TRUE(v.GrabaPreferencias());
  const QByteArray bytes = a.inst.lee(QStringLiteral("Pref/PrefePrueba"));
  // The text is quoted, the numbers are not, and each record ends in CR LF. The five normal
  // colours come first and the five syntonic ones follow with no mark between, so the slot count
  // alone tells a reader where the second set begins.
  EXPECT_EQ(bytes,
            QByteArray("\"103\"\r\n0,100,200\r\n1,101,200\r\n2,102,200\r\n3,103,200\r\n4,104,200\r\n"
                       "50,0,7\r\n51,1,7\r\n52,2,7\r\n53,3,7\r\n54,4,7\r\n"));
  // A second window over the same installation, so it finds the file just saved. The sets were
  // copied above and v is not used from here on.
  a.crea();
  VentanaPrueba& w = a.inicia();
  EXPECT_FALSE(w.flags.porDefecto);
  EXPECT_EQ(w.conjuntos, conjuntos);
  EXPECT_EQ(w.colorFondo, (ColorRGB{0, 100, 200}));
  EXPECT_EQ(w.colorFijacion, (ColorRGB{3, 103, 200}));
  // A file one slot short is not this program's: the built-in sets.
  a.inst.escribe(QStringLiteral("Pref/PrefePrueba"), bytes.left(bytes.lastIndexOf("54,4,7")));
  // The cut file still has nine whole colours. LeeColoresPreferencias asks for ten, so the whole
  // file is given up, with its valid option string and first set too, and x starts from the
  // built-in values.
  a.crea();
  VentanaPrueba& x = a.inicia();
  EXPECT_TRUE(x.flags.porDefecto);
  EXPECT_EQ(x.conjuntos[1], m.d.defecto.syntonic);
}

// The result file goes through the shell's head and end: both sets slot by slot in their order,
// the parameter values and the counts come back into another window.
TEST(DefinicionMinima, TheSlotsAndCountsGoThroughTheResultFile) {
  Minima m;
  prueba::Arranque a(m.d);
  VentanaPrueba& v = a.inicia();
  for (int i = 0; i < kRanuras; ++i) {
    // Both sets carry the slot number, but in different components: the first in the normal set,
    // the second in the syntonic one.
    v.conjuntos[0][static_cast<size_t>(i)] = ColorRGB{i, 9, 9};
    v.conjuntos[1][static_cast<size_t>(i)] = ColorRGB{9, i, 9};
  }
  v.PonValorFila(1, 12.5f);
  // Four different numbers, so the line of counts shows if two of them change places.
  v.ses.aciertos = 3;
  v.ses.fallos = 1;
  v.ses.tiempoMedio = 0.5;
  v.ses.respuestasMedia = 4;
  const auto conjuntos = v.conjuntos;
  // The root already ends in a separator. The same file is read below by its relative name through
  // inst.lee.
  const QString ruta = a.inst.raiz() + QStringLiteral("minimo.txt");
  QString error;
  ASSERT_TRUE(m.d.grabaResultados(v, ruta, &error)) << error.toStdString();
  // Splitting at the line feed leaves the carriage return at the end of each piece, which is why
  // the expected lines end in \r, and gives one empty piece after the last line: 4 + 1 + 1 + 1 + 1
  // + 10 + 1 = 19.
  const QList<QByteArray> lineas = a.inst.lee(QStringLiteral("minimo.txt")).split('\n');
  // The head's four lines, the rows, the modes, the media, the counts, ten colours, the end.
  ASSERT_EQ(lineas.size(), 19) << lineas.join('|').toStdString();
  EXPECT_EQ(lineas[4], QByteArray("\"200\",\"12.5\"\r"));
  EXPECT_EQ(lineas[7], QByteArray("3,1,0.5,4\r"));
  EXPECT_EQ(lineas[12], QByteArray("4,9,9\r"));
  EXPECT_EQ(lineas[13], QByteArray("9,0,9\r"));

  a.crea();
  VentanaPrueba& w = a.inicia();
  // Reading applies the record to the window given, which is a new one here, so nothing checked
  // below can be left over from the saving window.
  ASSERT_TRUE(m.d.leeResultados(w, ruta));
  EXPECT_EQ(w.conjuntos, conjuntos);
  EXPECT_EQ(w.ValorDeFila(1), 12.5f);
  EXPECT_EQ(w.ses.aciertos, 3);
  EXPECT_EQ(w.ses.fallos, 1);
  EXPECT_EQ(w.ses.respuestasMedia, 4);
  // Takes a path and no window: the progress screen can read the counts of a stored session
  // without disturbing the values on show.
  const std::optional<SesionProgreso> progreso = m.d.leeProgreso(ruta);
  ASSERT_TRUE(progreso);
  EXPECT_EQ(progreso->aciertos, 3);
}

// A program that declares no result file saves nothing, and says so in the operator's language.
TEST(DefinicionMinima, WithoutAResultFileASaveIsRefusedInTheOperatorsLanguage) {
  for (const int idioma : {0, 1}) {
    SCOPED_TRACE(idioma);
    Minima m;
    // Takes back what InstalaResultados had set in the fixture. An empty function is how a
    // definition says that it has no result file.
    m.d.grabaResultados = nullptr;
    prueba::Arranque a(m.d);
    ConfigComunes comunes;
    comunes.idioma = idioma;
    // The language is read at start-up, so the common settings must be in place before inicia.
    a.inst.escribeComunes(comunes);
    VentanaPrueba& v = a.inicia();
    QString error;
    EXPECT_FALSE(v.GrabaResultados(&error));
    EXPECT_EQ(error, idioma == 0 ? QStringLiteral("este programa no graba resultados")
                                 : QStringLiteral("this program does not save results"));
  }
}

// The parameter panel's declared answers: a typed value taken as typed or held to the bounds,
// the slider kept or hidden when the focus leaves a box, and the decimals a step rounds to.
TEST(DefinicionMinima, TheRowsTypingLeavingAndStepsFollowTheDeclaration) {
  // Runs the same keystrokes twice on the contrast row, once under the shell's rules and once
  // under the program's. The typed 250 lies above the highest value 100.
  struct Caso {
    bool propias;  // the program's own answers declared
    const char* tecleado;
    const char* leido;    // the contrast row after Enter
    bool deslizador;      // the slider still shown once the focus left the box
    // A step of 0.25 from 40 gives 40.25. The shell's rounding brings it to one decimal, 40.2; six
    // declared decimals keep it whole.
    const char* tras;     // the contrast row after one step up from 40
  } casos[] = {{false, "250", "100", false, "40.2"}, {true, "250", "250", true, "40.25"}};
  for (const Caso& c : casos) {
    Minima m;
    m.d.filas[1].paso = 0.25f;
    int salidas = 0;
    if (c.propias) {
      // Whatever this returns is taken as the value. Returning the typed number unchanged lets it
      // past the row's bounds.
      m.d.manejadores.valorTecleado = [](VentanaBase&, int, float tecleado) { return tecleado; };
      // Declaring it puts it in place of the shell's answer, which hides the slider. This one
      // merely counts, so the slider stays in view.
      m.d.manejadores.saleDato = [&salidas](VentanaBase&, int) { ++salidas; };
      m.d.filas[1].decimalesPaso = 6;
    }
    prueba::Arranque a(m.d);
    VentanaPrueba& v = a.inicia();
    ASSERT_TRUE(v.Dato[1].click());
    v.Dato[1].setText(QString::fromLatin1(c.tecleado));
    ASSERT_TRUE(v.Dato[1].keyPress(13));
    EXPECT_EQ(v.Dato[1].text(), QString::fromLatin1(c.leido)) << c.propias;
    ASSERT_TRUE(v.Deslizador.visible());
    // Called directly, because setting a text and pressing Enter do not move the focus away from
    // the box.
    v.Dato_LostFocus(1);
    EXPECT_EQ(v.Deslizador.visible(), c.deslizador) << c.propias;
    EXPECT_EQ(salidas, c.propias ? 1 : 0);
    // The row holds 100 or 250 by now, and in one case its slider is hidden. Setting 40 and
    // choosing the row again gives both cases the same start for the step.
    v.PonValorFila(1, 40);
    v.EligeDato(1);
    ASSERT_TRUE(v.DatMas.click());
    EXPECT_EQ(v.Dato[1].text(), QString::fromLatin1(c.tras)) << c.propias;
  }
}

// Which changes give the preview a new patch is the program's declared rule: by event, and for
// the row events by the row's role.
TEST(DefinicionMinima, ThePreviewGetsANewPatchOnTheDeclaredEventsOnly) {
  using E = EventoMuestra;
  // The rule is checked as a table: eight user actions in a fixed order, and for each whether the
  // preview was told to take a new patch. The columns of nueva must stay in the order of the
  // actions performed below.
  struct Caso {
    const char* regla;
    std::vector<E> eventos;
    std::vector<RolFila> roles;
    // A new patch after: distance typed, contrast typed, distance stepped, contrast stepped,
    // contrast dragged, the drag's end, the options shown, the kept state given back.
    std::vector<bool> nueva;
  };
  // These events look at the role of the row they happen in. With the roles of patron, which lacks
  // the distance, typing in row 0 gives false and typing in row 1 gives true.
  const std::vector<E> porFila{E::TecleoFila, E::ArrastreFila, E::PasoFila};
  const std::vector<RolFila> patron{RolFila::Tamano, RolFila::Contraste, RolFila::Frecuencia, RolFila::Fijacion};
  const Caso casos[] = {
      {"the patch rows", porFila, patron, {false, true, false, true, true, false, false, false}},
      {"also the drag's end and a reading",
       {E::TecleoFila, E::ArrastreFila, E::PasoFila, E::FinArrastre, E::Lectura}, patron,
       {false, true, false, true, true, true, false, true}},
      {"the distance typed, every step, the options; never a drag",
       {E::TecleoFila, E::Paso, E::FinArrastre, E::Opciones},
       {RolFila::Distancia, RolFila::Contraste},
       {true, true, true, true, false, true, true, false}},
  };
  for (const Caso& c : casos) {
    Minima m;
    m.d.muestraNueva.eventos = c.eventos;
    m.d.muestraNueva.roles = c.roles;
    // One entry a drawing, holding the flag the shell passed. It is false when the picture is
    // redrawn with the patch it already has.
    std::vector<bool> dibujos;
    m.d.dibujaMuestra = [&dibujos](VentanaPrueba&, bool nuevoLugar) { dibujos.push_back(nuevoLugar); };
    prueba::Arranque a(m.d);
    VentanaPrueba& v = a.inicia();
    std::vector<bool> nueva;
    // Takes the flag of the latest drawing and empties the list for the next action. The assertion
    // leaves this lambda and not the test, so an action that draws nothing adds no entry, and the
    // comparison of the whole list at the end fails too.
    auto anota = [&] {
      ASSERT_FALSE(dibujos.empty());
      nueva.push_back(dibujos.back());
      dibujos.clear();
    };
    for (int fila : {0, 1}) {
      ASSERT_TRUE(v.Dato[fila].click());
      // 50 lies within the bounds of both rows, so neither is corrected on the way.
      v.Dato[fila].setText(QStringLiteral("50"));
      ASSERT_TRUE(v.Dato[fila].keyPress(13));
      anota();
    }
    for (int fila : {0, 1}) {
      v.EligeDato(fila);
      ASSERT_TRUE(v.DatMas.click());
      anota();
    }
    // The loop before leaves row 1 chosen, so this drag acts on the contrast. It starts in the
    // middle of the slider, with room to move to the right.
    const double x = v.Deslizador.width() / 2;
    v.Deslizador_MouseDown(1, 0, x, 10);
    v.Deslizador_MouseMove(1, 0, x + 300, 10);
    anota();
    // Letting go is an event of its own, FinArrastre, and takes no part in the row rule: with
    // porFila alone it gives false.
    v.Deslizador_MouseUp(1, 0, x + 300, 10);
    anota();
    v.ActualizaOpciones();
    anota();
    // Keeping and giving back the state is how the shell returns from the search panel. The giving
    // back counts as Lectura, the same event as a reading.
    v.GuardaEstado();
    v.RestauraEstado();
    anota();
    EXPECT_EQ(nueva, c.nueva) << c.regla;
  }
}

// A bound box left with a text that is not a number keeps the text, or the program answers.
TEST(DefinicionMinima, ABoundBoxLeftWithoutANumberKeepsItsTextUnlessTheProgramAnswers) {
  for (const bool propia : {false, true}) {
    Minima m;
    // MuestraLimite writes the bound in force back into the box, so the bad text is replaced by 1,
    // the lowest contrast. Without this answer the box keeps "abc".
    if (propia) m.d.manejadores.saleLimiteSinNumero = [](VentanaBase& v, Limite cual) { v.MuestraLimite(cual); };
    prueba::Arranque a(m.d);
    VentanaPrueba& v = a.inicia();
    // The bound boxes belong to the row that is chosen, so a row has to be chosen before their
    // texts mean anything.
    v.EligeDato(1);
    v.MinValor.setText(QStringLiteral("abc"));
    v.MinValor_LostFocus();
    EXPECT_EQ(v.MinValor.text(), propia ? QStringLiteral("1") : QStringLiteral("abc")) << propia;
    // Holds in both cases: whatever the box shows, a text that is no number never changes the
    // bound itself.
    EXPECT_EQ(v.LimiteDeFila(1, Limite::Minimo), 1);
    // Enter always shows the bound in force again.
    v.MaxValor.setText(QStringLiteral("x"));
    int enter = 13;
    v.MaxValor_KeyPress(enter);
    EXPECT_EQ(v.MaxValor.text(), QStringLiteral("100")) << propia;
  }
}

// A colour table that cannot be read: said and gone on, said and ended, or passed over.
TEST(DefinicionMinima, AFailedLoadingStageDoesWhatTheProgramDeclares) {
  // The three answers differ in whether a message box appears and whether the program ends: Avisa
  // says it and goes on, Termina says it and ends, Calla does neither.
  struct Caso {
    FalloCarga fallo;
    int cajas;
    bool termina;
  } casos[] = {{FalloCarga::Avisa, 1, false}, {FalloCarga::Termina, 1, true}, {FalloCarga::Calla, 0, false}};
  for (const Caso& c : casos) {
    Minima m;
    m.d.falloCarga = c.fallo;
    prueba::Arranque a(m.d);
    // The file goes before the start, so the colour stage meets a missing table while the other
    // stages find their files.
    a.inst.borra(QStringLiteral("Pref/ColorNormal"));
    a.inicia();
    EXPECT_EQ(a.textosCajas().size(), c.cajas) << static_cast<int>(c.fallo);
    if (c.cajas > 0) {
      EXPECT_TRUE(a.textosCajas().front().startsWith(QStringLiteral("Error 0")));
    }
    EXPECT_EQ(a.terminado(), c.termina) << static_cast<int>(c.fallo);
  }
}

// The program's trial takes two answers: the first keeps the answer window open, the second
// scores the presentation.
TEST(DefinicionMinima, ATrialOfTwoAnswersIsCountedOnItsSecond) {
  // Drives the session engine directly with its own parameters and the fixture's trial, without
  // the start button, so that the answer window can be watched between the two clicks.
  Minima m;
  prueba::Arranque a(m.d);
  VentanaPrueba& v = a.inicia();
  a.reloj.advance(3000);
  ParametrosSesion p;
  // Two presentations in a block of ten: no rest falls between the two cases.
  p.N = 2;
  p.largoBloque = 10;
  p.tiempoPresentacion = 0.5;
  p.tiempoEspera = 5;
  p.tiempoDescanso = 0;
  // With no random part the delay is exactly retardoMinimoMs, and moving the clock by that and 10
  // ms more is sure to bring the stimulus up.
  p.retardoRangoMs = 0;
  // The start button would set this; the engine is started by hand here.
  v.ses.activa = true;
  v.motor.Inicia(p, v.Ensayo());
  v.motor.EsperaAviso();
  v.motor.CierraAviso();
  struct Caso {
    int primero, segundo;
    int aciertos, fallos;
  } casos[] = {{1, 2, 1, 0}, {2, 2, 1, 1}};
  for (const Caso& c : casos) {
    a.reloj.advance(p.retardoMinimoMs + 10);  // the stimulus is up
    ASSERT_TRUE(v.ses.ventanaRespuesta);
    v.motor.ClicTablero(c.primero, 100, 100);
    EXPECT_TRUE(v.ses.ventanaRespuesta);
    // Before the second answer the total must be one short of the expected one: 1 + 0 - 1 = 0 in
    // the first case and 1 + 1 - 1 = 1 in the second.
    EXPECT_EQ(v.ses.aciertos + v.ses.fallos, c.aciertos + c.fallos - 1);
    v.motor.ClicTablero(c.segundo, 100, 100);
    EXPECT_EQ(v.ses.aciertos, c.aciertos);
    EXPECT_EQ(v.ses.fallos, c.fallos);
  }
  EXPECT_EQ(m.respuestas, (std::vector<int>{1, 2, 2, 2}));
  // Once for each presentation, not once for each click: four answers, two choices.
  EXPECT_EQ(m.ensayo->elegidos, 2);
}

// A program whose trials end by their answers alone (no presentation or answer-wait rows): two
// clicks a trial, each a hit on the left button or a miss of its own; a record of its own that
// follows the shell's results and kept state; two progress measures of its own.
struct ParteEspia : ParteVentana {
  // The hooks called, in order. Start-up calls are in it too, so the tests count or look for an
  // entry instead of comparing the whole list.
  QStringList llamadas;
  int propio = 0;     // the program's own result
  // The copy GuardaEstado makes and RestauraEstado puts back. One level is enough for the single
  // kept state.
  int guardado = 0;
  void BorraResultados() override { llamadas << QStringLiteral("borra"); propio = 0; }
  void MuestraResultados() override { llamadas << QStringLiteral("muestra"); }
  void GuardaEstado() override { llamadas << QStringLiteral("guarda"); guardado = propio; }
  void RestauraEstado() override { llamadas << QStringLiteral("restaura"); propio = guardado; }
  void TrasOpciones() override { llamadas << QStringLiteral("opciones"); }
};

// Two clicks a trial as in EnsayoDoble, but each click counts. The state is one counter, which
// elige clears for each new presentation.
struct DosClics : EnsayoSesion {
  int clics = 0;
  void elige() override { clics = 0; }
  void dibuja() override {}
  // The first click answers Sigue with its own result, which keeps the trial open and still passes
  // the score on; the second returns the result as the end of the trial. Buttons 1 then 2 give one
  // hit and one miss.
  Desenlace responde(const Respuesta& r) override {
    const bool acierto = r.boton == 1;
    if (++clics < 2) return Desenlace::Sigue(acierto);
    return acierto;
  }
  // Without this the start button would look for a presentation time, which no row of SinTiempos
  // supplies, and refuse to start.
  bool presentacionConTiempo() const override { return false; }
  bool puntuaCadaRespuesta() const override { return true; }
};

// The second fixture: no time rows, a trial that ends by its answers and a part that records its
// hooks. Its lambdas capture nothing, unlike those of Minima, so what they make does not point
// back into it.
struct SinTiempos {
  SinTiempos() {
    d.programa = QStringLiteral("VEQ_Prueba");
    d.carpetaResultados = QStringLiteral("Prueba");
    d.archivoPreferencias = QStringLiteral("PrefePrueba");
    // Three presentations of two clicks make a session of six clicks. A block of ten is longer
    // than that, so no rest comes up unless a test changes row 2.
    d.filas = {{RolFila::Distancia, 200, 10, 500, 10, 0},
               {RolFila::Presentaciones, 3, 1, 10, 1, 0},
               {RolFila::Bloque, 10, 1, 10, 1, 0}};
    d.creaParte = [](VentanaPrueba&) { return std::make_unique<ParteEspia>(); };
    d.sesion.creaEnsayo = [](VentanaPrueba&) { return std::make_unique<DosClics>(); };
    // With both delays at 0 the next presentation follows the last answer at once, and the tests
    // can click through a session without moving the clock.
    d.sesion.retardoMinimoMs = 0;
    d.sesion.retardoRangoMs = 0;
    d.sesion.ignoraClicSinRespuesta = true;
    // The mean time in a format of its own.
    d.medidasResultado = {{&EstadoSesion::tiempoMedio, &EstadoSesion::sumaTiempos, 4, QStringLiteral("0.0")}};
    // Each measure is a function of the stored session, a number format and the column at which
    // its text ends. One miss gives 1 / 4.0, shown as 0.25 by the format with two decimals.
    d.medidasProgreso = {{[](const SesionProgreso& s) { return s.aciertos * 2.0; }, QStringLiteral("0"), 24},
                         {[](const SesionProgreso& s) { return s.fallos / 4.0; }, QStringLiteral("0.00"), 32}};
  }
  DefinicionPrueba d;
};

// Follows one session from the start button to its last click, then the keeping, restoring and
// clearing of the program's own result, and finally a line of the progress list.
TEST(DefinicionMinima, ASessionWithoutTimeRowsScoresEveryClickAndTheProgramsRecordFollows) {
  SinTiempos m;
  prueba::Arranque a(m.d);
  VentanaPrueba& v = a.inicia();
  a.reloj.advance(3000);
  ParteEspia& parte = static_cast<ParteEspia&>(*v.parte);
  // Turns the answer beeps on, so that a.tonos can show that each click is answered at once.
  v.op.sonido = 1;
  v.CmdInicio_Click();
  ASSERT_TRUE(v.ses.activa);  // no presentation time to refuse
  v.Aviso_Click(v.ses.modoAviso);
  v.Tablero_MouseDown(1, 0, 100, 100);
  // The trial goes on: its first click is counted and beeped at once.
  EXPECT_EQ(v.ses.presentacion, 1);
  EXPECT_EQ(v.ses.aciertos, 1);
  EXPECT_EQ(a.tonos.calls().size(), 1u);
  v.Tablero_MouseDown(2, 0, 100, 100);
  EXPECT_EQ(v.ses.presentacion, 2);
  EXPECT_EQ(v.ses.fallos, 1);
  EXPECT_EQ(a.tonos.calls().size(), 2u);
  // Closes presentations 2 and 3. With the hit and the miss above that makes six clicks: five hits
  // and one miss, and the session ends by itself.
  for (int i = 0; i < 4; ++i) v.Tablero_MouseDown(1, 0, 100, 100);
  EXPECT_FALSE(v.ses.activa);
  EXPECT_EQ(v.ses.aciertos, 5);
  EXPECT_EQ(parte.llamadas.count(QStringLiteral("muestra")), 1);
  // The clock stood still between the clicks, so the mean is 0, shown with the declared single
  // decimal.
  EXPECT_EQ(v.Resul[4].text(), QStringLiteral("0.0"));
  ASSERT_TRUE(v.flags.resultadosSinGrabar);

  // The kept state holds the program's record and the unsaved flag.
  parte.propio = 7;
  // Opening the search keeps the state and cancelling gives it back. Both the record and the flag
  // are changed in between, so finding 7 and true again proves the restore and not that nothing
  // happened.
  v.CmdLee_Click();
  parte.propio = 1;
  v.flags.resultadosSinGrabar = false;
  v.CmdCancelaBusca_Click();
  EXPECT_EQ(parte.propio, 7);
  EXPECT_TRUE(v.flags.resultadosSinGrabar);
  EXPECT_TRUE(parte.llamadas.contains(QStringLiteral("opciones")));
  v.CmdBorra_Click();
  EXPECT_EQ(parte.propio, 0);

  // The progress list shows the declared measures in their formats and columns.
  v.RedimFicheros();
  // The index of the last session and not a count: 0 means one entry.
  v.ultimoProg = 0;
  v.etiquetaProg[0] = QStringLiteral(" 2024-01-01-10h00m");
  v.marcaProg[0] = -1;
  v.medidaProg[0][0] = 12;
  v.medidaProg[1][0] = 0.25f;
  v.RellenaListaProgreso();
  // The mark, a blank and the label with its leading blank fill 20 characters. 12 is then set to
  // end at column 24 and 0.25 at column 32, which gives the two and the four blanks seen here.
  EXPECT_EQ(v.ListProg.list(0), QStringLiteral("\u2022  2024-01-01-10h00m  12    0.25"));
}

// The program's own steps run where the shell reaches them: its controls once they are made,
// its layout after the shell's, its answer to a chosen row, its option string, a start it
// refuses with its own reason, its board and its instruction box; an option state it holds
// fixed stays so whatever the string says.
TEST(DefinicionMinima, TheProgramsOwnStepsRunWhereTheShellReachesThem) {
  // One list takes a note from most of the declared steps, so their order and their absence can
  // both be checked. It is emptied before each action because the start has already left entries
  // in it.
  SinTiempos m;
  QStringList pasos;
  // Captured by reference: turning it later changes the answer of the definition the window
  // already has.
  bool rechaza = true;
  m.d.digitosOpciones = {{&EstadoOpciones::sonido, 2}, {&EstadoOpciones::leyendas, 2}};
  // The legends are both a digit of the string and a fixed state. The fixed state wins over the
  // string each time one is read.
  m.d.estadosFijos = {{&EstadoOpciones::leyendas, 1}};
  m.d.preparaControles = [&](VentanaPrueba&) { pasos << QStringLiteral("controles"); };
  m.d.colocaPantalla = [&](VentanaPrueba&) { pasos << QStringLiteral("coloca"); };
  m.d.filaElegida = [&](VentanaPrueba&, int fila) { pasos << QStringLiteral("fila %1").arg(fila); };
  m.d.escribeOpciones = [](const VentanaPrueba& v) { return QStringLiteral("propia%1").arg(v.op.leyendas); };
  m.d.sesion.rechazaInicio = [&](VentanaPrueba&) {
    pasos << QStringLiteral("rechaza");
    // A text refuses the start and becomes the second line of the message; an empty one lets it go
    // on.
    return rechaza ? QStringLiteral("Sin figuras") : QString();
  };
  m.d.sesion.preparaTablero = [&](VentanaPrueba&) { pasos << QStringLiteral("tablero"); };
  // Returns the index of the instruction box to show, which becomes ses.modoAviso.
  m.d.sesion.eligeAviso = [&](VentanaPrueba&) {
    pasos << QStringLiteral("aviso");
    return 1;
  };
  prueba::Arranque a(m.d);
  VentanaPrueba& v = a.inicia();
  a.reloj.advance(3000);
  ASSERT_GE(pasos.size(), 2);
  EXPECT_EQ(pasos.first(), QStringLiteral("controles"));
  EXPECT_EQ(pasos.count(QStringLiteral("controles")), 1);
  EXPECT_TRUE(pasos.contains(QStringLiteral("coloca")));
  EXPECT_EQ(v.op.leyendas, 1);  // the built-in string "000..." does not hold it at 0

  pasos.clear();
  v.LblID_Click();  // the other theme lays the window out again
  EXPECT_EQ(pasos, QStringList{QStringLiteral("coloca")});
  pasos.clear();
  v.LabelD_Click(1);
  EXPECT_EQ(pasos, QStringList{QStringLiteral("fila 1")});
  // Reads sound 1 and legends 0. The sound is taken, the legends stay at 1, and the string written
  // back comes from escribeOpciones instead of from digits.
  v.LeeOpciones(QStringLiteral("10"));
  EXPECT_EQ(v.op.sonido, 1);
  EXPECT_EQ(v.op.leyendas, 1);
  EXPECT_EQ(v.CadenaOpciones(), QStringLiteral("propia1"));

  pasos.clear();
  v.CmdInicio_Click();
  EXPECT_FALSE(v.ses.activa);
  EXPECT_TRUE(v.Mensaje.visible());
  EXPECT_EQ(v.Linea[1].text(), QStringLiteral("Sin figuras"));
  // The refusal comes first and stops the rest: neither the board nor the instruction box is
  // prepared for a session that does not start.
  EXPECT_EQ(pasos, QStringList{QStringLiteral("rechaza")});
  rechaza = false;
  pasos.clear();
  v.CmdInicio_Click();
  ASSERT_TRUE(v.ses.activa);
  EXPECT_EQ(pasos, (QStringList{QStringLiteral("rechaza"), QStringLiteral("tablero"), QStringLiteral("aviso")}));
  EXPECT_EQ(v.ses.modoAviso, 1);
  EXPECT_TRUE(v.Aviso[1].visible());
  EXPECT_FALSE(v.Aviso[0].visible());
}

// A program that reads its option string itself gets the string its preferences hold, then its
// own rule on the states read; strips of its own lengthen the parameter panel; a button
// declared to close the panels closes every open one before it opens its box.
TEST(DefinicionMinima, TheDeclaredOptionPanelAndButtonRulesHold) {
  struct Caso {
    const char* nombre;
    bool propios;
  } casos[] = {{"the shell's own", false}, {"the program's own", true}};
  for (const Caso& c : casos) {
    // The same start and the same click on the print button, with and without four declared rules.
    // The shell's run gives the values to compare with.
    SinTiempos m;
    QStringList leidas;
    if (c.propios) {
      // Not a digit in it: it arrives as it stands, which shows that the shell does not read or
      // clean the string before a reader of the program's own.
      m.d.defecto.opciones = QStringLiteral("xyz");
      m.d.leeOpciones = [&](VentanaPrueba&, const QString& cadena) { leidas << cadena; };
      // Runs on the states once they have been read. The string here says nothing of flash, so the
      // 1 can come from nowhere else.
      m.d.opcionesDePreferencias = [](EstadoOpciones& op) { op.flash = 1; };
      m.d.franjasPropias = 2;
      m.d.botonesCierranPaneles = {QStringLiteral("CmdImprime")};
    }
    prueba::Arranque a(m.d);
    VentanaPrueba& v = a.inicia();
    a.reloj.advance(3000);
    EXPECT_EQ(leidas, c.propios ? QStringList{QStringLiteral("xyz")} : QStringList{}) << c.nombre;
    EXPECT_EQ(v.op.flash, c.propios ? 1 : 0) << c.nombre;
    EXPECT_EQ(v.NumeroFranjas(), c.propios ? 6 : 4) << c.nombre;  // a title strip and three rows
    // Opened behind the shell's back to have a panel that the print button may close.
    v.FrmBusca.show();
    v.CmdImprime_Click();
    EXPECT_TRUE(v.FrmImprime.visible()) << c.nombre;
    EXPECT_EQ(v.FrmBusca.visible(), !c.propios) << c.nombre;
  }
}

TEST(DefinicionMinima, WithoutAHelpFolderTheHelpShowsNothingAndTheProgramGoesOn) {
  SinTiempos m;
  // Names a folder that the test installation does not have. The slides are then counted as 0, and
  // both ways to the help, the button and F1, must cope with that.
  m.d.carpetaAyudaPrograma = QStringLiteral("VEQ_SinAyuda");
  prueba::Arranque a(m.d);
  VentanaPrueba& v = a.inicia();
  a.reloj.advance(3000);
  EXPECT_FALSE(a.terminado());
  EXPECT_EQ(v.ultimaDiapositiva, 0);
  v.CmdAyuda_Click();
  for (platform::Image* i : v.Ayuda.elements()) EXPECT_FALSE(i->visible());
  // F1 in a session has no slide to show: the session goes on.
  v.CmdInicio_Click();
  v.Aviso_Click(v.ses.modoAviso);
  int f1 = platform::key::F1;
  // Sent to the key handler of the running session. With no slide to show, F1 must neither stop
  // the session nor put up a message.
  v.Entra.KeyDown(f1, 0);
  EXPECT_TRUE(v.ses.activa);
  EXPECT_FALSE(a.terminado());
  EXPECT_FALSE(a.textosCajas().join(QString()).contains(QStringLiteral("Error en idioma")));
}

// Patient B2 with three stored sessions (the chart needs three), and the progress screen open.
void AbreProgresoDeTres(prueba::Arranque& a, VentanaPrueba& v) {
  // The file names are made of this patient, the date in brackets and the time, so the text here
  // must agree with the names written below. The folder is cut to its part below the root because
  // inst.escribe takes relative paths. The content is a single letter: the caller has to supply a
  // leeProgreso that accepts it.
  v.IDPaciente.setText(QStringLiteral("B2"));
  for (const char* fecha : {"2020-01-01", "2020-02-01", "2020-03-01"})
    a.inst.escribe(v.carpetaResultados.mid(a.inst.raiz().size()) + QStringLiteral("/B2(%1)09h30m").arg(QLatin1String(fecha)),
                   QByteArray("x"));
  v.CmdProgreso_Click();
}

// Every declared look and caption of the small program, each with and without its declaration:
// what the window shows changes with it.
TEST(DefinicionMinima, TheDeclaredLooksAndCaptionsShowInTheWindow) {
  // Each case names the declared fields, sets them, and checks the window both with and without
  // them. The check gets declarado so that both expectations stand on one line.
  struct Caso {
    const char* punto;
    std::function<void(DefinicionPrueba&)> declara;
    std::function<void(prueba::Arranque&, VentanaPrueba&, bool declarado)> comprueba;
  };
  // The seven colours all differ, and the dark theme has its first component 100 higher, so a
  // wrong index or a wrong theme gives a colour that matches nothing expected.
  const Tema claroPropio{platform::rgb(1, 2, 3), platform::rgb(4, 5, 6), platform::rgb(7, 8, 9),
                         platform::rgb(10, 11, 12), platform::rgb(13, 14, 15), platform::rgb(16, 17, 18),
                         platform::rgb(19, 20, 21)};
  const Tema oscuroPropio{platform::rgb(101, 2, 3), platform::rgb(104, 5, 6), platform::rgb(107, 8, 9),
                          platform::rgb(110, 11, 12), platform::rgb(113, 14, 15), platform::rgb(116, 17, 18),
                          platform::rgb(119, 20, 21)};
  const Caso casos[] = {
      {"leyendasBarra: the print button's hover caption is the program's number",
       [](DefinicionPrueba& d) { d.leyendasBarra = {{QStringLiteral("CmdImprime"), 3}}; },
       [](prueba::Arranque&, VentanaPrueba& v, bool declarado) {
         ASSERT_TRUE(v.CmdImprime.mouseMove(0, 0, 10, 10));
         // Collects every caption in view and not just the expected one, so a second caption left
         // showing fails as well.
         std::vector<int> vistos;
         for (platform::Label* l : v.TexCmd.elements())
           if (l->visible()) vistos.push_back(l->index());
         EXPECT_EQ(vistos, std::vector<int>{declarado ? 3 : 6});
       }},
      {"dibujoLado: the left side shows the right side's picture",
       [](DefinicionPrueba& d) { d.dibujoLado = {1, 1, 2}; },
       [](prueba::Arranque&, VentanaPrueba& v, bool declarado) {
         // The table gives the picture for each side: sides 0 and 1 both take picture 1, side 2
         // keeps its own. The picture is drawn again by ActualizaOpciones, not by setting op.lado.
         v.op.lado = 0;
         v.ActualizaOpciones();
         const QImage izquierda = v.CmdLado.picture();
         v.op.lado = 1;
         v.ActualizaOpciones();
         EXPECT_EQ(izquierda == v.CmdLado.picture(), declarado);
         v.op.lado = 2;
         v.ActualizaOpciones();
         EXPECT_NE(izquierda, v.CmdLado.picture());
       }},
      {"filasOpciones: two rows, the sound mode first",
       [](DefinicionPrueba& d) { d.filasOpciones = {FilaOpcion::ModoSonido, FilaOpcion::Variacion}; },
       [](prueba::Arranque&, VentanaPrueba& v, bool declarado) {
         EXPECT_EQ(v.FilaDeOpcion(FilaOpcion::Variacion), declarado ? 1 : 0);
         EXPECT_EQ(v.FilaDeOpcion(FilaOpcion::Musica), declarado ? -1 : 3);
         const int sonido = v.op.modoSonido;
         const int variacion = v.op.variacion;
         // The first row is clicked in both runs. It changes whatever option stands there: the
         // sound mode when declared, the variation otherwise.
         ASSERT_TRUE(v.LabelO[0].click());
         EXPECT_EQ(v.op.modoSonido != sonido, declarado);
         EXPECT_EQ(v.op.variacion != variacion, !declarado);
       }},
      {"letraPropia: the search panel's caption keeps its own letter",
       [](DefinicionPrueba& d) { d.letraPropia = {QStringLiteral("LblBusca")}; },
       [](prueba::Arranque&, VentanaPrueba& v, bool declarado) {
         // The label was given Courier, not bold, before the start. A label named in letraPropia
         // keeps that; the others are set to bold Arial.
         EXPECT_EQ(v.LblBusca.font().name == QLatin1String("Arial"), !declarado);
         EXPECT_EQ(v.LblBusca.font().bold, !declarado);
       }},
      {"temas: the parameter panel in the program's dark and light themes",
       [&](DefinicionPrueba& d) { d.temas = {oscuroPropio, claroPropio}; },
       [&](prueba::Arranque&, VentanaPrueba& v, bool declarado) {
         // Entry 0 is the panel's background and entry 3 its caption colour. The window starts in
         // the dark theme, the first of the pair, and the click on LblID goes over to the light
         // one.
         EXPECT_EQ(v.FrmDatos.backColor(), declarado ? oscuroPropio[0] : TemasComunes()[0][0]);
         EXPECT_EQ(v.LabelD[0].foreColor(), declarado ? oscuroPropio[3] : TemasComunes()[0][3]);
         v.LblID_Click();
         EXPECT_EQ(v.LabelD[0].foreColor(), declarado ? claroPropio[3] : TemasComunes()[1][3]);
       }},
      {"inclinaciones: the tilts the patches take",
       [](DefinicionPrueba& d) { d.inclinaciones = {10, 20, 30, 40, 50}; },
       [](prueba::Arranque&, VentanaPrueba& v, bool declarado) {
         EXPECT_EQ(v.inclinacion, declarado ? (std::array<float, 5>{10, 20, 30, 40, 50})
                                            : (std::array<float, 5>{90, 0, 15, -15, 90}));
       }},
      {"unionFechaHora: date and time of a progress session joined by the program's mark",
       [](DefinicionPrueba& d) { d.unionFechaHora = QStringLiteral("/"); },
       [](prueba::Arranque& a, VentanaPrueba& v, bool declarado) {
         AbreProgresoDeTres(a, v);
         ASSERT_EQ(v.ultimoProg, 2);
         EXPECT_EQ(v.etiquetaProg[0], declarado ? QStringLiteral(" 2020-01-01/09h30m")
                                                : QStringLiteral(" 2020-01-01 - 09h30m"));
       }},
      {"disposicion.mensaje, .limites: the narrow message panel and the wide bound boxes",
       [](DefinicionPrueba& d) {
         d.disposicion.mensaje = kMensajeEstrecho;
         d.disposicion.limites = kLimitesAmplios;
       },
       [](prueba::Arranque&, VentanaPrueba& v, bool declarado) {
         EXPECT_EQ(v.Mensaje.width(), declarado ? 4815 : 5535);
         EXPECT_EQ(v.Mensaje.height(), 1815);
         EXPECT_EQ(v.Linea[1].top() - v.Linea[0].top(), declarado ? 450 : 240);
         EXPECT_EQ(v.Linea[0].width(), declarado ? 4575 : 4815);
         for (platform::Frame* caja : {&v.ValorMin, &v.ValorMax}) {
           // The lowest and the highest value box share one layout, so both must show the same
           // size.
           EXPECT_EQ(caja->width(), declarado ? 2175 : 1800);
           EXPECT_EQ(caja->height(), declarado ? 1215 : 720);
         }
         EXPECT_EQ(v.MinValor.top(), declarado ? 615 : 360);
         EXPECT_EQ(v.MaxValor.height(), declarado ? 435 : 300);
       }},
      {"disposicion units: a larger unit and buttons, a wider and lower parameter panel, taller strips, wider gaps",
       [](DefinicionPrueba& d) {
         d.disposicion.unidad = 0.05;
         d.disposicion.anchoDatos = 10;
         d.disposicion.altoFila = 0.8;
         d.disposicion.separacion = 300;
         d.disposicion.anchoOpciones = 4000;
         d.disposicion.boton = 1.8;
         d.disposicion.arribaDatos = 5;
         d.disposicion.arribaDatosTwips = 60;
       },
       [](prueba::Arranque&, VentanaPrueba& v, bool declarado) {
         // The screen is 768 pixels, 11520 twips, high.
         const int U = declarado ? 576 : 518;
         EXPECT_EQ(v.U, U);
         EXPECT_EQ(v.FrmDatos.left(), 3 * U);
         EXPECT_EQ(v.FrmDatos.width(), declarado ? 5760 : 4921);
         EXPECT_EQ(v.LblDatos.height(), declarado ? 461 : 373);
         EXPECT_EQ(v.FrmOpciones.left(), v.FrmDatos.left() + v.FrmDatos.width() + (declarado ? 300 : 120));
         EXPECT_EQ(v.FrmOpciones.width(), declarado ? 4000 : 5020);
         EXPECT_EQ(v.CmdInicio.width(), declarado ? 1037 : 829);
         EXPECT_EQ(v.FrmDatos.top(), declarado ? 2940 : 2331);
       }},
      {"leyendasOpcion: the pointer button's state written in the program's caption",
       [](DefinicionPrueba& d) { d.leyendasOpcion = {{QStringLiteral("CmdPuntero"), 9}}; },
       [](prueba::Arranque&, VentanaPrueba& v, bool declarado) {
         EXPECT_EQ(v.CaptionDeOpcion(v.CmdPuntero), declarado ? 9 : 12);
         EXPECT_EQ(v.CaptionDeOpcion(v.CmdTactil), 13);
         // Both captions are emptied first, so the text found after the update shows which of them
         // was written.
         v.TexCmd[9].setText(QString());
         v.TexCmd[12].setText(QString());
         v.ActualizaOpciones();
         EXPECT_EQ(v.TexCmd[9].text().isEmpty(), !declarado);
         EXPECT_EQ(v.TexCmd[12].text().isEmpty(), declarado);
       }},
      {"muestrarios: the swatch panels of the program's size",
       [](DefinicionPrueba& d) {
         // Static because the definition keeps a pointer to it: a local would be gone once this
         // lambda returns, before the window reads it.
         static const DisposicionMuestrarios propios = [] {
           DisposicionMuestrarios m = MuestrariosComunes(5020);
           m.ancho = 3000;
           m.alto = 2000;
           return m;
         }();
         d.disposicion.muestrarios = &propios;
       },
       [](prueba::Arranque&, VentanaPrueba& v, bool declarado) {
         // The shell's measures are computed for the same width, 5020, and serve as the
         // expectation of the undeclared run.
         const DisposicionMuestrarios comunes = MuestrariosComunes(5020);
         v.AbrePanelConjunto();
         ASSERT_TRUE(v.FrmNormal.visible() || v.FrmSyntonic.visible());
         for (platform::Frame* f : {&v.FrmNormal, &v.FrmSyntonic}) {
           EXPECT_EQ(f->width(), declarado ? 3000 : comunes.ancho);
           EXPECT_EQ(f->height(), declarado ? 2000 : comunes.alto);
         }
       }},
      {"captionSalirProgreso, captionsProgreso: the progress screen's exit captions, numbered and placed",
       [](DefinicionPrueba& d) {
         d.disposicion.captionSalirProgreso = 20;
         d.disposicion.captionsProgreso = Disposicion::CaptionsFijos{{450, 1440}, 1245, 12};
       },
       [](prueba::Arranque& a, VentanaPrueba& v, bool declarado) {
         AbreProgresoDeTres(a, v);
         ASSERT_EQ(v.ultimoProg, 2);
         // The declared number is that of the exit caption; the print caption takes the next one.
         const int salir = declarado ? 20 : 21;
         ASSERT_TRUE(v.TexCmdProg.exists(salir));
         ASSERT_TRUE(v.TexCmdProg.exists(salir + 1));
         const platform::Label& s = v.TexCmdProg[salir];
         const platform::Label& i = v.TexCmdProg[salir + 1];
         if (declarado) {
           EXPECT_EQ(s.left(), 450);
           EXPECT_EQ(i.left(), 1440);
           EXPECT_EQ(s.top(), 1245);
           EXPECT_EQ(s.font().points, 12);
         } else {
           // Without fixed places each caption is centred under its button and stands 30 below it,
           // so it follows the button when that moves.
           EXPECT_DOUBLE_EQ(s.left() + s.width() / 2, v.CmdClose.left() + v.CmdClose.width() / 2);
           EXPECT_DOUBLE_EQ(i.left() + i.width() / 2, v.CmdPrintProg.left() + v.CmdPrintProg.width() / 2);
           EXPECT_EQ(s.top(), v.CmdClose.top() + v.CmdClose.height() + 30);
         }
       }},
      {"arribaMinimaProgreso: three sessions' list fills the progress picture instead of being centred",
       [](DefinicionPrueba& d) { d.disposicion.arribaMinimaProgreso = 100000; },
       [](prueba::Arranque& a, VentanaPrueba& v, bool declarado) {
         AbreProgresoDeTres(a, v);
         ASSERT_EQ(v.ultimoProg, 2);
         EXPECT_EQ(v.ListProg.height() == v.Progreso.height() - 480, declarado);
         EXPECT_EQ(v.ListProg.top() == 240 + v.LblFicheros[0].height(), declarado);
       }},
      {"finalCentradoEnVuelve: the quit box centred on the back button's frame",
       [](DefinicionPrueba& d) { d.disposicion.finalCentradoEnVuelve = true; },
       [](prueba::Arranque&, VentanaPrueba& v, bool declarado) {
         // The quit box asks about unsaved results; with the flag down the back button would have
         // nothing to ask.
         v.flags.resultadosSinGrabar = true;
         v.CmdVuelve_Click();
         ASSERT_TRUE(v.CuadroFinal.visible());
         // Here the centred box would start left of the screen: it is kept at its left edge.
         ASSERT_LT(v.Botones.left() + v.U - v.CuadroFinal.width() / 2, 0);
         EXPECT_EQ(v.CuadroFinal.left(), declarado ? 0 : v.Botones.left() - 2 * v.U);
       }},
  };
  for (const Caso& c : casos) {
    for (const bool declarado : {false, true}) {
      SCOPED_TRACE(std::string(c.punto) + (declarado ? ", declared" : ", the shell's own"));
      Minima m;
      // Stands in for the program's reader, so the one-letter files of AbreProgresoDeTres count as
      // sessions with a hit and a mean time.
      m.d.leeProgreso = [](const QString&) {
        SesionProgreso s;
        s.aciertos = 1;
        s.cuentaMedia = 1;
        return std::optional<SesionProgreso>(s);
      };
      if (declarado) c.declara(m.d);
      prueba::Arranque a(m.d);
      // A letter of its own before the window sets its letters.
      a.crea().LblBusca.setFontName(QStringLiteral("Courier"));
      a.ventana().LblBusca.setFontBold(false);
      VentanaPrueba& v = a.inicia();
      a.reloj.advance(3000);
      c.comprueba(a, v, declarado);
    }
  }
}

// The panels' declared switches, each both ways.
TEST(DefinicionMinima, ThePanelSwitchesActBothWays) {
  struct Caso {
    const char* punto;
    std::function<void(DefinicionPrueba&)> declara;
    std::function<void(VentanaPrueba&, bool declarado)> comprueba;
  };
  const Caso casos[] = {
      {"olvidaColorAlCerrar: the swatch picked is forgotten when its panel closes or the set changes",
       [](DefinicionPrueba& d) { d.olvidaColorAlCerrar = true; },
       [](VentanaPrueba& v, bool declarado) {
         // Two ways of losing the picked swatch are tried in turn: closing the panel with its
         // button and changing the set. -1 means none picked.
         v.AbrePanelConjunto();
         ASSERT_TRUE(v.ColNor[4].click());
         ASSERT_TRUE(v.CmdOKNorm.click());
         EXPECT_EQ(v.swatchNormal, declarado ? -1 : 4);
         v.AbrePanelConjunto();
         ASSERT_TRUE(v.ColNor[5].click());
         v.LblColor_Click();
         EXPECT_EQ(v.swatchNormal, declarado ? -1 : 5);
       }},
      {"tituloColorDejaMuestra: the colour panel's title band changes the set, the slider stays",
       [](DefinicionPrueba& d) { d.tituloColorDejaMuestra = true; },
       [](VentanaPrueba& v, bool declarado) {
         v.EligeDato(1);
         ASSERT_TRUE(v.Deslizador.visible());
         const int conjunto = v.op.conjuntoColor;
         // A press 10 below the panel's top falls in the title strip, which changes the set in
         // both runs. The case looks at what happens to the slider.
         ASSERT_TRUE(v.FrmColor.mouseDown(1, 0, 100, 10));
         EXPECT_NE(v.op.conjuntoColor, conjunto);
         EXPECT_EQ(v.Deslizador.visible(), declarado);
         EXPECT_TRUE(v.FrmSyntonic.visible() || v.FrmNormal.visible());
       }},
      {"deslizadorDejaListas: a row's slider leaves the music list open",
       [](DefinicionPrueba& d) { d.deslizadorDejaListas = true; },
       [](VentanaPrueba& v, bool declarado) {
         v.ListaMusic.show();
         v.EligeDato(1);
         ASSERT_TRUE(v.Deslizador.visible());
         EXPECT_EQ(v.ListaMusic.visible(), declarado);
       }},
      {"finalesEnUnaFranja: the two final rows share one strip, which shows the varied frequency's",
       [](DefinicionPrueba& d) { d.finalesEnUnaFranja = true; },
       [](VentanaPrueba& v, bool declarado) {
         ASSERT_EQ(v.op.variacion, 3);  // the frequency varies
         // A title, two plain rows and two final rows make five strips; sharing one brings it to
         // four.
         EXPECT_EQ(v.NumeroFranjas(), declarado ? 4 : 5);
         EXPECT_EQ(v.Dato[2].visible(), !declarado);
         EXPECT_TRUE(v.Dato[3].visible());
         // A press on the shared strip chooses the final row it shows.
         const double franja = v.FrmDatos.height() / v.NumeroFranjas();
         // 3.5 strips down is the middle of the fourth strip. That is the first final row, row 2,
         // when each has its own, and the shared strip, which stands for row 3, when they are
         // joined.
         ASSERT_TRUE(v.FrmDatos.mouseDown(1, 0, 100, 3.5 * franja));
         EXPECT_EQ(v.desl.fila, declarado ? 3 : 2);
       }},
      {"filasRepintadas: hiding the slider paints the first row only",
       [](DefinicionPrueba& d) { d.filasRepintadas = 1; },
       [](VentanaPrueba& v, bool declarado) {
         // A colour not used by the theme: a row that still has it was not painted.
         const platform::Color marcado = platform::rgb(255, 0, 255);
         for (int fila : {0, 1}) {
           v.LabelD[fila].setForeColor(marcado);
           v.Dato[fila].setForeColor(marcado);
         }
         v.OcultaDeslizador();
         EXPECT_EQ(v.LabelD[0].foreColor(), v.colores[3]);
         EXPECT_EQ(v.LabelD[1].foreColor() == marcado, declarado);
         EXPECT_EQ(v.Dato[1].foreColor() == marcado, declarado);
         // Closing the panels hides the slider again and must keep to the same limit of rows.
         v.CierraPaneles();
         EXPECT_EQ(v.LabelD[1].foreColor() == marcado, declarado);
       }},
  };
  for (const Caso& c : casos) {
    for (const bool declarado : {false, true}) {
      SCOPED_TRACE(std::string(c.punto) + (declarado ? ", declared" : ", the shell's own"));
      Minima m;
      // Two final rows, for the strip they may share.
      m.d.filas.push_back({RolFila::Contraste, 10, 1, 100, 1, 1, true});
      // The closing true makes it a final row: the value a varied parameter ends at, beside its
      // starting row.
      m.d.filas.push_back({RolFila::Frecuencia, 4, 1, 30, 1, 1, true});
      if (declarado) c.declara(m.d);
      prueba::Arranque a(m.d);
      VentanaPrueba& v = a.inicia();
      a.reloj.advance(3000);
      c.comprueba(v, declarado);
    }
  }
}

// The program's own answers to the shell's events: each is called when its event comes, with
// the event's arguments, and where it stands in place of the shell's answer that one does not
// run; without it the shell answers.
TEST(DefinicionMinima, EachOwnAnswerIsCalledAtItsEventAndReplacesTheShellsWhereDeclared) {
  // A case has the answer to declare, the event that should call it, the calls expected, and a
  // look at the window afterwards. The look runs in both passes: where it depends on propio the
  // program's answer stands in place of the shell's, and where it does not the shell acts either
  // way.
  struct Caso {
    const char* punto;
    std::function<void(ManejadoresPropios&, QStringList& llamadas)> declara;
    std::function<void(prueba::Arranque&, VentanaPrueba&)> evento;
    QStringList llamadas;
    // What the shell's own answer leaves, checked with and without the program's.
    std::function<void(VentanaPrueba&, bool propio)> comprueba;
  };
  const Caso casos[] = {
      {"abreLimite: before the lowest value box opens, which still opens",
       [](ManejadoresPropios& h, QStringList& l) {
         h.abreLimite = [&l](VentanaPrueba& v, Limite c) {
           // The second number is the box's visibility at the time of the call. It is 0, so the
           // answer comes before the box opens, while the check below finds it open.
           l << QStringLiteral("abre %1 %2").arg(static_cast<int>(c)).arg(v.ValorMin.visible());
         };
       },
       [](prueba::Arranque&, VentanaPrueba& v) {
         v.EligeDato(1);
         ASSERT_TRUE(v.LblMin.click());
       },
       {QStringLiteral("abre 0 0")},
       [](VentanaPrueba& v, bool) { EXPECT_TRUE(v.ValorMin.visible()); }},
      {"pulsaLimite: a click on the highest value box",
       [](ManejadoresPropios& h, QStringList& l) {
         h.pulsaLimite = [&l](VentanaPrueba&, Limite c) { l << QStringLiteral("limite %1").arg(static_cast<int>(c)); };
       },
       [](prueba::Arranque&, VentanaPrueba& v) {
         v.EligeDato(1);
         v.AbreLimite(Limite::Maximo);
         v.ValorMax_Click();
       },
       {QStringLiteral("limite 1")},
       [](VentanaPrueba& v, bool) { EXPECT_TRUE(v.ValorMax.visible()); }},
      {"pulsaRotuloLimite: a click on a bound box's caption",
       [](ManejadoresPropios& h, QStringList& l) {
         h.pulsaRotuloLimite = [&l](VentanaPrueba&) { l << QStringLiteral("rotulo"); };
       },
       [](prueba::Arranque&, VentanaPrueba& v) { v.LabelM_Click(); }, {QStringLiteral("rotulo")},
       [](VentanaPrueba&, bool) {}},
      {"antesDeOpciones: before the variation row acts, which still steps",
       [](ManejadoresPropios& h, QStringList& l) {
         // Notes the variation as it is when called: 1, still before the step that takes it to 2.
         h.antesDeOpciones = [&l](VentanaPrueba& v) { l << QStringLiteral("opciones %1").arg(v.op.variacion); };
       },
       [](prueba::Arranque&, VentanaPrueba& v) {
         v.op.variacion = 1;
         ASSERT_TRUE(v.LabelO[v.FilaDeOpcion(FilaOpcion::Variacion)].click());
       },
       {QStringLiteral("opciones 1")}, [](VentanaPrueba& v, bool) { EXPECT_EQ(v.op.variacion, 2); }},
      {"pulsaTitulo: the options panel's title",
       [](ManejadoresPropios& h, QStringList& l) {
         h.pulsaTitulo = [&l](VentanaPrueba&) { l << QStringLiteral("titulo"); };
       },
       [](prueba::Arranque&, VentanaPrueba& v) { ASSERT_TRUE(v.LblOpciones.click()); }, {QStringLiteral("titulo")},
       [](VentanaPrueba&, bool) {}},
      {"pulsaTituloSyntonic: Ctrl + press on the syntonic panel's title, in place of its naming",
       [](ManejadoresPropios& h, QStringList& l) {
         h.pulsaTituloSyntonic = [&l](VentanaPrueba&, int b, int s, double x, double y) {
           l << QStringLiteral("syntonic %1 %2 %3 %4").arg(b).arg(s).arg(x).arg(y);
         };
       },
       [](prueba::Arranque&, VentanaPrueba& v) {
         // Set 1 makes AbrePanelConjunto open the syntonic panel, whose title is pressed. The 2 in
         // the press is the Ctrl key.
         v.op.conjuntoColor = 1;
         v.AbrePanelConjunto();
         ASSERT_TRUE(v.LblSyntonic.mouseDown(1, 2, 30, 40));
       },
       {QStringLiteral("syntonic 1 2 30 40")},
       [](VentanaPrueba& v, bool propio) {
         EXPECT_EQ(v.LbSyn[0].font().name == QLatin1String("Symbol"), !propio);
       }},
      {"binauralElegido: after the first binaural sound is chosen, which still plays",
       [](ManejadoresPropios& h, QStringList& l) {
         h.binauralElegido = [&l](VentanaPrueba& v, int i) {
           // The flag is already 1 when this is called: the sound is playing before the program is
           // told.
           l << QStringLiteral("binaural %1 %2").arg(i).arg(v.flags.binauralSonando);
         };
       },
       [](prueba::Arranque&, VentanaPrueba& v) {
         ASSERT_GE(v.Binaurales.listCount(), 1);
         v.Binaurales.show();
         ASSERT_TRUE(v.Binaurales.clickItem(0));
       },
       {QStringLiteral("binaural 0 1")}, [](VentanaPrueba& v, bool) { EXPECT_TRUE(v.flags.binauralSonando); }},
      {"pulsaBinaural: the binaural button, in place of opening its list",
       [](ManejadoresPropios& h, QStringList& l) {
         h.pulsaBinaural = [&l](VentanaPrueba&) { l << QStringLiteral("boton binaural"); };
       },
       [](prueba::Arranque&, VentanaPrueba& v) { ASSERT_TRUE(v.CmdBinaural.click()); },
       {QStringLiteral("boton binaural")},
       [](VentanaPrueba& v, bool propio) { EXPECT_EQ(v.Binaurales.visible(), !propio); }},
      {"cierraAntesDeBuscar: the search button, in place of closing every panel first",
       [](ManejadoresPropios& h, QStringList& l) {
         // In place of closing the panels this one just takes a note, so the print panel stays
         // open behind the search panel. The 0 shows that the search panel is not open yet.
         h.cierraAntesDeBuscar = [&l](VentanaPrueba& v) {
           l << QStringLiteral("cierra %1").arg(v.FrmBusca.visible());
         };
       },
       [](prueba::Arranque&, VentanaPrueba& v) {
         v.FrmImprime.show();
         v.CmdLee_Click();
       },
       {QStringLiteral("cierra 0")},
       [](VentanaPrueba& v, bool propio) {
         EXPECT_TRUE(v.FrmBusca.visible());
         EXPECT_EQ(v.FrmImprime.visible(), propio);
       }},
      {"cambiaConjunto: the colour panel's title caption and its band, in place of the set's switch",
       [](ManejadoresPropios& h, QStringList& l) {
         h.cambiaConjunto = [&l](VentanaPrueba&, bool rotulo) { l << QStringLiteral("conjunto %1").arg(rotulo); };
       },
       [](prueba::Arranque&, VentanaPrueba& v) {
         // The caption and the band around it are two controls with one meaning; the argument
         // tells the program which was pressed, 1 for the caption and 0 for the band.
         ASSERT_TRUE(v.LblColor.click());
         ASSERT_TRUE(v.FrmColor.mouseDown(1, 0, 100, 10));
       },
       {QStringLiteral("conjunto 1"), QStringLiteral("conjunto 0")},
       [](VentanaPrueba& v, bool) {
         // The shell's switch ran twice (back to the first set) or never.
         EXPECT_EQ(v.op.conjuntoColor, 0);
       }},
      {"limiteTecleado: a typed lowest bound kept as the program says",
       [](ManejadoresPropios& h, QStringList& l) {
         h.limiteTecleado = [&l](VentanaBase&, Limite c, float tecleado) {
           l << QStringLiteral("tecleado %1 %2").arg(static_cast<int>(c)).arg(tecleado);
           // The answer replaces the typed bound: 5 is typed and 7 is kept, a number that could
           // not come from the shell.
           return tecleado + 2;
         };
       },
       [](prueba::Arranque&, VentanaPrueba& v) {
         v.EligeDato(1);
         v.AbreLimite(Limite::Minimo);
         v.MinValor.setText(QStringLiteral("5"));
         int enter = 13;
         v.MinValor_KeyPress(enter);
       },
       {QStringLiteral("tecleado 0 5")},
       [](VentanaPrueba& v, bool propio) { EXPECT_EQ(v.LimiteDeFila(1, Limite::Minimo), propio ? 7 : 5); }},
      {"pulsaPanelDatos: a press on the contrast strip, answered by the program",
       [](ManejadoresPropios& h, QStringList& l) {
         h.pulsaPanelDatos = [&l](VentanaPrueba& v, double y) {
           // Turns the height into a strip number. The panel has three strips, and a press at 2.5
           // / 3 of its height gives 2.5, cut to 2: the contrast row, after the title and the
           // distance.
           l << QStringLiteral("panel %1").arg(static_cast<int>(y * 3 / v.FrmDatos.height()));
           // True says that the press has been dealt with; the shell then does not choose the row,
           // and the slider stays hidden.
           return true;
         };
       },
       [](prueba::Arranque&, VentanaPrueba& v) {
         ASSERT_TRUE(v.FrmDatos.mouseDown(1, 0, 100, v.FrmDatos.height() * 2.5 / 3));
       },
       {QStringLiteral("panel 2")},
       [](VentanaPrueba& v, bool propio) { EXPECT_EQ(v.Deslizador.visible(), !propio); }},
      {"pulsaRotuloDatos: a click on the contrast row's caption, answered by the program",
       [](ManejadoresPropios& h, QStringList& l) {
         h.pulsaRotuloDatos = [&l](VentanaPrueba&, int fila) {
           l << QStringLiteral("rotulo fila %1").arg(fila);
           return true;
         };
       },
       [](prueba::Arranque&, VentanaPrueba& v) { v.LabelD_Click(1); }, {QStringLiteral("rotulo fila 1")},
       [](VentanaPrueba& v, bool propio) { EXPECT_EQ(v.Deslizador.visible(), !propio); }},
  };
  for (const Caso& c : casos) {
    for (const bool propio : {false, true}) {
      SCOPED_TRACE(std::string(c.punto) + (propio ? ", the program's own" : ", the shell's own"));
      Minima m;
      QStringList llamadas;
      if (propio) c.declara(m.d.manejadores, llamadas);
      prueba::Arranque a(m.d);
      // The list is filled at start-up, so the file has to be there before inicia. The binaural
      // case needs one entry to click.
      a.inst.escribe(QStringLiteral("Binaural/uno.wav"), QByteArray("RIFF"));
      VentanaPrueba& v = a.inicia();
      a.reloj.advance(3000);
      c.evento(a, v);
      EXPECT_EQ(llamadas, propio ? c.llamadas : QStringList{});
      c.comprueba(v, propio);
    }
  }
}

// The session's declared rules, each both ways: a click outside the answer window ignored, F2
// also silencing the video, the program's step when a rest shows and after Esc.
TEST(DefinicionMinima, TheSessionRulesActBothWays) {
  // Works on the rules of the session alone. Each check begins with the session started and its
  // instruction box still open, so those that need a running trial close the box first.
  struct Caso {
    const char* punto;
    std::function<void(ReglasSesion&, QStringList& llamadas)> declara;
    std::function<void(prueba::Arranque&, VentanaPrueba&, bool declarado)> comprueba;
    QStringList llamadas;
  };
  const Caso casos[] = {
      {"ignoraClicSinRespuesta: a click on the instruction box's board",
       [](ReglasSesion& r, QStringList&) { r.ignoraClicSinRespuesta = true; },
       [](prueba::Arranque&, VentanaPrueba& v, bool declarado) {
         ASSERT_TRUE(v.ses.avisoVisible);
         // With the rule the click is lost and the box stays; without it the click closes the box.
         // It is never counted as an answer.
         v.Tablero_MouseDown(1, 0, 100, 100);
         EXPECT_EQ(v.ses.avisoVisible, declarado);
         EXPECT_EQ(v.ses.aciertos + v.ses.fallos, 0);
       },
       {}},
      {"f2SilenciaVideo: F2 pauses the music and mutes the video",
       [](ReglasSesion& r, QStringList&) { r.f2SilenciaVideo = true; },
       [](prueba::Arranque& a, VentanaPrueba& v, bool declarado) {
         v.Aviso_Click(v.ses.modoAviso);
         ASSERT_TRUE(a.medios.isPlaying(QStringLiteral("music1")));
         // F2 switches between pausing and playing. Setting the flag down and emptying the record
         // of commands leaves just what this one key press sends.
         v.ses.musicaPausada = false;
         a.medios.clear();
         int f2 = platform::key::F2;
         v.Entra.KeyDown(f2, 0);
         const QStringList dichos = a.medios.texts(QString(), false);
         EXPECT_TRUE(dichos.contains(QStringLiteral("pause music1"))) << dichos.join('|').toStdString();
         EXPECT_EQ(dichos.join('|').contains(QStringLiteral("video1")), declarado) << dichos.join('|').toStdString();
       },
       {}},
      {"alMostrarDescanso: the program's step as the rest after the first trial shows",
       [](ReglasSesion& r, QStringList& l) {
         r.alMostrarDescanso = [&l](VentanaPrueba& v) {
           // The rest flag is up and the count has already moved on to 2: the step is called when
           // the next presentation is set, not at the end of the first.
           l << QStringLiteral("descanso %1 %2").arg(v.ses.descanso).arg(v.ses.presentacion);
         };
       },
       [](prueba::Arranque& a, VentanaPrueba& v, bool) {
         v.Aviso_Click(v.ses.modoAviso);
         // Two clicks finish one trial, and with a block of one that is enough to bring on the
         // rest.
         v.Tablero_MouseDown(1, 0, 100, 100);
         v.Tablero_MouseDown(1, 0, 100, 100);
         EXPECT_TRUE(v.ses.descanso);
         a.reloj.advance(1000);
       },
       {QStringLiteral("descanso 1 2")}},
      {"trasEsc: the program's step once Esc has ended the session",
       [](ReglasSesion& r, QStringList& l) {
         // Notes 0: the session is already over when the step runs, so it may treat the window as
         // free of it.
         r.trasEsc = [&l](VentanaPrueba& v) { l << QStringLiteral("esc %1").arg(v.ses.activa); };
       },
       [](prueba::Arranque&, VentanaPrueba& v, bool) {
         v.Aviso_Click(v.ses.modoAviso);
         int esc = platform::key::Escape;
         v.Entra.KeyDown(esc, 0);
         EXPECT_FALSE(v.ses.activa);
       },
       {QStringLiteral("esc 0")}},
  };
  for (const Caso& c : casos) {
    for (const bool declarado : {false, true}) {
      SCOPED_TRACE(std::string(c.punto) + (declarado ? ", declared" : ", the shell's own"));
      SinTiempos m;
      // SinTiempos sets this to true. It is taken back so that the first case has both ways to
      // compare.
      m.d.sesion.ignoraClicSinRespuesta = false;
      // A rest of 5 s after every presentation.
      m.d.filas[2].defecto = 1;
      // The rest gets a row of its own here, since the fixture declares none. The block row above
      // is set to one presentation.
      m.d.filas.push_back({RolFila::Descanso, 5, 1, 60, 1, 0});
      QStringList llamadas;
      if (declarado) c.declara(m.d.sesion, llamadas);
      prueba::Arranque a(m.d);
      a.inst.escribe(QStringLiteral("Music/uno.mp3"), QByteArray("ID3"));
      a.inst.escribe(QStringLiteral("Video/uno.avi"), QByteArray("RIFF"));
      VentanaPrueba& v = a.inicia();
      a.reloj.advance(3000);
      // The music and the rest video chosen: F2 has channels to speak to.
      prueba::EligePrimerosMedios(v);
      v.op.modoSonido = 2;
      v.CmdInicio_Click();
      ASSERT_TRUE(v.ses.activa);
      c.comprueba(a, v, declarado);
      EXPECT_EQ(llamadas, declarado ? c.llamadas : QStringList{}) << llamadas.join('|').toStdString();
    }
  }
}

// The declared toolbar, option buttons and start-up, each with and without its declaration.
TEST(DefinicionMinima, TheDeclaredToolbarOptionButtonsAndStartUpHold) {
  // Like the tables above, with one more step: prepara changes the installation after the Arranque
  // has made it and before inicia reads it. It runs in both passes, so the definition is the one
  // difference between them.
  struct Caso {
    const char* punto;
    std::function<void(DefinicionPrueba&)> declara;
    std::function<void(prueba::Arranque&)> prepara;
    std::function<void(prueba::Arranque&, VentanaPrueba&, bool declarado)> comprueba;
  };
  const Caso casos[] = {
      {"barra: a toolbar of back and start only",
       [](DefinicionPrueba& d) { d.barra = {QStringLiteral("CmdVuelve"), QStringLiteral("CmdInicio")}; },
       [](prueba::Arranque&) {},
       [](prueba::Arranque&, VentanaPrueba& v, bool declarado) {
         EXPECT_TRUE(v.CmdInicio.visible());
         // The buttons left out of the list are hidden, not just moved; the ones named stay.
         EXPECT_EQ(v.CmdGraba.visible(), !declarado);
         EXPECT_EQ(v.CmdAyuda.visible(), !declarado);
       }},
      {"botonesOpcion: the pointer button shown",
       [](DefinicionPrueba& d) { d.botonesOpcion = {QStringLiteral("CmdPuntero")}; },
       [](prueba::Arranque&) {},
       [](prueba::Arranque&, VentanaPrueba& v, bool declarado) {
         EXPECT_EQ(v.CmdPuntero.visible(), declarado);
         EXPECT_FALSE(v.CmdFlash.visible());
       }},
      {"etapasInicio: no colour tables read, so none missing is said",
       [](DefinicionPrueba& d) { d.etapasInicio = {EtapaInicio::Binaurales, EtapaInicio::Musica, EtapaInicio::Video}; },
       [](prueba::Arranque& a) { a.inst.borra(QStringLiteral("Pref/ColorNormal")); },
       [](prueba::Arranque& a, VentanaPrueba&, bool declarado) {
         // The file is missing in both passes. One box appears when the colour stage runs and none
         // when it is left out of the list.
         EXPECT_EQ(a.textosCajas().size(), declarado ? 0 : 1);
         EXPECT_FALSE(a.terminado());
       }},
      {"falloIdioma: language files short of lines give the built-in texts instead of ending",
       [](DefinicionPrueba& d) { d.falloIdioma = FalloIdioma::Incorporados; },
       [](prueba::Arranque& a) { a.inst.escribeTextos(0, 400, 300, 50); },
       [](prueba::Arranque& a, VentanaPrueba& v, bool declarado) {
         EXPECT_EQ(a.terminado(), !declarado);
         if (declarado) {
           EXPECT_EQ(v.LblCol[0].text(), QStringLiteral("Borde"));
         }
       }},
  };
  for (const Caso& c : casos) {
    for (const bool declarado : {false, true}) {
      SCOPED_TRACE(std::string(c.punto) + (declarado ? ", declared" : ", the shell's own"));
      Minima m;
      if (declarado) c.declara(m.d);
      prueba::Arranque a(m.d);
      c.prepara(a);
      VentanaPrueba& v = a.inicia();
      a.reloj.advance(3000);
      c.comprueba(a, v, declarado);
    }
  }
}

// The declared texts and the defaults of a start without a preference file, each with and
// without its declaration.
TEST(DefinicionMinima, TheDeclaredTextsAndDefaultsShowAtStart) {
  // The cases cover a first start, with no preference file: where the texts come from and which
  // values the window begins with.
  struct Caso {
    const char* punto;
    std::function<void(DefinicionPrueba&)> declara;
    std::function<void(prueba::Arranque&)> prepara;
    std::function<void(prueba::Arranque&, VentanaPrueba&, bool declarado)> comprueba;
  };
  const auto conArchivos = [](prueba::Arranque& a) { a.inst.escribeTextos(0); };
  // Lives outside the cases because both the fixture's drawing function and one check refer to it.
  // It keeps counting from pass to pass, so that check sets it to 0 itself.
  int dibujos = 0;  // the preview's drawings
  const Caso casos[] = {
      {"mapaIdioma: the distance row's caption put together from a fixed part and a line",
       [](DefinicionPrueba& d) { d.mapaIdioma = {{QStringLiteral("LabelD"), 0, {Fijo(QStringLiteral("Lejos ")), I(5)}}}; },
       conArchivos,
       [](prueba::Arranque&, VentanaPrueba& v, bool declarado) {
         EXPECT_EQ(v.LabelD[0].text() == QStringLiteral("Lejos I5"), declarado) << v.LabelD[0].text().toStdString();
       }},
      {"lineasMensaF, lineasMensaP: the two centred boxes from the program's lines",
       [](DefinicionPrueba& d) {
         d.lineasMensaF = {I(7), I(8)};
         d.lineasMensaP = {I(9), I(10)};
       },
       conArchivos,
       [](prueba::Arranque&, VentanaPrueba& v, bool declarado) {
         const QString f = v.MensaF.text(), p = v.MensaP.text();
         EXPECT_EQ(f.contains(QStringLiteral("I7")) && f.contains(QStringLiteral("I8")), declarado) << f.toStdString();
         EXPECT_EQ(f.contains(QStringLiteral("I100")), !declarado) << f.toStdString();
         EXPECT_EQ(p.contains(QStringLiteral("I9")) && p.contains(QStringLiteral("I10")), declarado) << p.toStdString();
         EXPECT_EQ(p.contains(QStringLiteral("I102")), !declarado) << p.toStdString();
       }},
      {"espanol: without language files the program's own Spanish caption and save question",
       [](DefinicionPrueba& d) {
         d.espanol.textos = {{QStringLiteral("LabelD"), 0, QStringLiteral("Lejos")}};
         d.espanol.mensaF = QStringLiteral("¿Guardar?");
       },
       [](prueba::Arranque&) {},
       [](prueba::Arranque&, VentanaPrueba& v, bool declarado) {
         EXPECT_EQ(v.LabelD[0].text() == QStringLiteral("Lejos"), declarado);
         EXPECT_EQ(v.MensaF.text() == QStringLiteral("¿Guardar?"), declarado);
       }},
      {"ingles: the same in English",
       [](DefinicionPrueba& d) { d.ingles.textos = {{QStringLiteral("LabelD"), 0, QStringLiteral("Far")}}; },
       [](prueba::Arranque& a) {
         ConfigComunes comunes;
         comunes.idioma = 1;
         a.inst.escribeComunes(comunes);
       },
       [](prueba::Arranque&, VentanaPrueba& v, bool declarado) {
         EXPECT_EQ(v.LabelD[0].text() == QStringLiteral("Far"), declarado);
       }},
      {"archivosIdioma: a program that reads no Grupos file takes its texts without it",
       [](DefinicionPrueba& d) {
         // A missing file that is not listed is no failure. In the undeclared pass the missing
         // Grupos0 makes the window drop the other files' texts too, and all captions come from
         // the built-in ones.
         d.archivosIdioma = {ArchivoTextos::General, ArchivoTextos::Idioma};
         // The shell's captions of music and video take Grupos lines: named, not an end.
         d.falloIdioma = FalloIdioma::Avisa;
       },
       [](prueba::Arranque& a) {
         a.inst.escribeTextos(0);
         a.inst.borra(QStringLiteral("Pref/Grupos0"));
       },
       [](prueba::Arranque& a, VentanaPrueba& v, bool declarado) {
         EXPECT_FALSE(a.terminado());
         EXPECT_EQ(v.LblCol[0].text(), declarado ? QStringLiteral("I300") : QStringLiteral("Borde"));
         EXPECT_EQ(v.LabelD[0].text().startsWith(QLatin1Char('I')), declarado);
       }},
      {"mensajes, mensajeDefecto: the defaults' message is the program's own, past the shell's table",
       [](DefinicionPrueba& d) {
         // The message number must lie below the declared number of messages: 35 fits into 40 but
         // would be outside the shell's 31, numbered 0 to 30.
         d.mensajes = 40;
         d.mensajeDefecto = 35;
         d.mapaIdioma = {{QStringLiteral("mensaje"), 35, {Fijo(QStringLiteral("Valores de fábrica"))}}};
       },
       conArchivos,
       [](prueba::Arranque&, VentanaPrueba& v, bool declarado) {
         ASSERT_TRUE(v.flags.porDefecto);
         EXPECT_TRUE(v.Mensaje.visible());
         EXPECT_EQ(v.Linea[1].text() == QStringLiteral("Valores de fábrica"), declarado);
         EXPECT_EQ(v.Linea[1].text(), v.mensaje(declarado ? 35 : 20));
         // The table holds the declared number of messages, whatever the files put in it.
         EXPECT_EQ(v.textos.value(QStringLiteral("mensaje")).size(), declarado ? 40 : 31);
       }},
      {"falloIdioma Avisa: files short of lines are named and the program goes on",
       [](DefinicionPrueba& d) { d.falloIdioma = FalloIdioma::Avisa; },
       [](prueba::Arranque& a) { a.inst.escribeTextos(0, 400, 300, 50); },
       [](prueba::Arranque& a, VentanaPrueba& v, bool declarado) {
         EXPECT_EQ(a.terminado(), !declarado);
         if (declarado) {
           EXPECT_TRUE(v.Mensaje.visible());
           // The message about the files takes the place of the one about the defaults, which uses
           // the second line; that line must therefore be hidden.
           EXPECT_EQ(v.Linea[0].text(), QStringLiteral("Error en ayudas"));
           EXPECT_FALSE(v.Linea[2].text().isEmpty());
           EXPECT_FALSE(v.Linea[1].visible());  // not the defaults' message
         }
       }},
      {"limitesSinFila: a bound pair no row shows, after the rows' own",
       [](DefinicionPrueba& d) { d.limitesSinFila = {{5, 50}}; },
       [](prueba::Arranque&) {},
       [](prueba::Arranque&, VentanaPrueba& v, bool declarado) {
         ASSERT_EQ(v.minimos.size(), declarado ? 3u : 2u);
         // The lowest and highest values are two lists read with one index, so they have to grow
         // together. The extra pair comes last, at index 2, and the rows keep their own numbers.
         ASSERT_EQ(v.maximos.size(), v.minimos.size());
         EXPECT_EQ(v.minimos[1], 1);
         if (declarado) {
           EXPECT_EQ(v.minimos[2], 5);
           EXPECT_EQ(v.maximos[2], 50);
         }
       }},
      {"defecto: the side, sound mode, eye, media, binaural and fixation size of a first start",
       [](DefinicionPrueba& d) {
         d.defecto.lado = QStringLiteral("10");
         d.defecto.modoSonido = 2;
         d.defecto.ojo = 1;
         d.defecto.musica = QStringLiteral("1");
         d.defecto.video = QStringLiteral("1");
         d.defecto.binaural = 1;
         d.defecto.tamanoFijacion = 300;
       },
       [](prueba::Arranque& a) {
         // Two files in each folder make index 1 a valid choice; with one file there would be
         // nothing for it to name.
         for (const char* f : {"Music/a.mp3", "Music/b.mp3", "Video/a.avi", "Video/b.avi", "Binaural/a.wav", "Binaural/b.wav"})
           a.inst.escribe(QString::fromLatin1(f), QByteArray("x"));
       },
       [](prueba::Arranque&, VentanaPrueba& v, bool declarado) {
         ASSERT_TRUE(v.flags.porDefecto);
         const PreferenciasPrueba p = v.PreferenciasActuales();
         EXPECT_EQ(p.lado, declarado ? QStringLiteral("10") : QStringLiteral("11"));
         // The preference keeps the side as a text and the window as a number: "10" becomes 0 and
         // "11" becomes 2.
         EXPECT_EQ(v.op.lado, declarado ? 0 : 2);
         EXPECT_EQ(p.modoSonido, declarado ? 2 : 1);
         EXPECT_EQ(p.ojo, declarado ? 1 : 0);
         EXPECT_EQ(p.musica, declarado ? QStringLiteral("1") : QStringLiteral("0"));
         EXPECT_EQ(p.video, declarado ? QStringLiteral("1") : QStringLiteral("0"));
         EXPECT_EQ(p.binaural, declarado ? 1 : 0);
         EXPECT_EQ(p.tamanoFijacion, declarado ? QStringLiteral("300") : QStringLiteral("240"));
       }},
      {"muestraNueva.sinDibujo: a typed value leaves the preview undrawn",
       [](DefinicionPrueba& d) { d.muestraNueva.sinDibujo = {EventoMuestra::TecleoFila}; },
       [](prueba::Arranque&) {},
       [&dibujos](prueba::Arranque&, VentanaPrueba& v, bool declarado) {
         ASSERT_TRUE(v.Dato[1].click());
         // Set to 0 after the click, so a drawing made by choosing the row is not counted with
         // that of the typed value.
         dibujos = 0;
         v.Dato[1].setText(QStringLiteral("50"));
         ASSERT_TRUE(v.Dato[1].keyPress(13));
         EXPECT_EQ(v.ValorDeFila(1), 50);
         EXPECT_EQ(dibujos, declarado ? 0 : 1);
         // Other events still draw.
         ASSERT_TRUE(v.DatMas.click());
         // The count goes on from the typed value: 0 + 1 when that was left undrawn, 1 + 1 when it
         // was drawn.
         EXPECT_EQ(dibujos, declarado ? 1 : 2);
       }},
  };
  for (const Caso& c : casos) {
    for (const bool declarado : {false, true}) {
      SCOPED_TRACE(std::string(c.punto) + (declarado ? ", declared" : ", the shell's own"));
      Minima m;
      // Set before declara runs, so a case may still replace it.
      m.d.dibujaMuestra = [&dibujos](VentanaPrueba&, bool) { ++dibujos; };
      if (declarado) c.declara(m.d);
      prueba::Arranque a(m.d);
      c.prepara(a);
      VentanaPrueba& v = a.inicia();
      a.reloj.advance(20);
      c.comprueba(a, v, declarado);
    }
  }
}

// A program's own part told of the panels closing and of the search panel, with the state then.
struct ParteAvisada : ParteVentana {
  // Both pointers are borrowed and filled in by the case's creaParte; the hooks use them
  // unchecked.
  QStringList* llamadas = nullptr;
  VentanaPrueba* v = nullptr;
  // Notes whether the print panel is open at this moment, which shows that the call comes before
  // the closing.
  void AntesDeCerrarPaneles() override { *llamadas << QStringLiteral("cierra paneles %1").arg(v->FrmImprime.visible()); }
  void AlAbrirBusqueda() override { *llamadas << QStringLiteral("abre busqueda %1").arg(v->FrmBusca.visible()); }
  void AlCerrarBusqueda() override { *llamadas << QStringLiteral("cierra busqueda"); }
};

// A trial whose click on the board's left quarter ends the session.
struct DosClicsConSalida : DosClics {
  // Inherits the two clicks of DosClics and adds the question asked about each click before it
  // counts as an answer. A click at x = 10 ends the session; one at x = 100 is an ordinary answer.
  bool clicTerminaSesion(double x, double) const override { return x < 100; }
};

// A session engine of the program's own in the session slot.
struct SesionEspia : SesionPrograma {
  QStringList* llamadas = nullptr;
  void Inicia() override { *llamadas << QStringLiteral("inicia"); }
  // Never active, so the shell sees no session going on after Inicia has been called.
  bool Activa() const override { return false; }
};

// The program's own moments of the session and of its part, each with and without its
// declaration: called with the state of that moment, and what the shell does around them.
TEST(DefinicionMinima, TheSessionMomentsAndThePartsHooksActBothWays) {
  struct Caso {
    const char* punto;
    std::function<void(DefinicionPrueba&, QStringList& llamadas)> declara;
    std::function<void(prueba::Arranque&, VentanaPrueba&, bool declarado)> comprueba;
    QStringList llamadas;
  };
  const Caso casos[] = {
      {"alPulsarInicio: before the start button acts and when it has started the session",
       [](DefinicionPrueba& d, QStringList& l) {
         d.sesion.alPulsarInicio = [&l](VentanaPrueba& v, bool empieza) {
           // Called twice for one press: first with empieza true while no session is active, "1
           // 0", then with false once it is, "0 1".
           l << QStringLiteral("inicio %1 %2").arg(empieza).arg(v.ses.activa);
         };
       },
       [](prueba::Arranque&, VentanaPrueba& v, bool) {
         v.CmdInicio_Click();
         EXPECT_TRUE(v.ses.activa);
       },
       {QStringLiteral("inicio 1 0"), QStringLiteral("inicio 0 1")}},
      {"ticMetronomo: a tick the program refuses stops the metronome unheard",
       [](DefinicionPrueba& d, QStringList& l) {
         d.sesion.ticMetronomo = [&l](VentanaPrueba& v) {
           l << QStringLiteral("tic %1").arg(v.ses.activa);
           // False stops the metronome before it sounds. The note shows that the question is asked
           // outside a session too.
           return false;
         };
       },
       [](prueba::Arranque& a, VentanaPrueba& v, bool declarado) {
         v.Metro.setEnabled(true);
         a.sonidos.clear();
         v.Metro_Timer();
         EXPECT_EQ(v.Metro.enabled(), !declarado);
         EXPECT_EQ(a.sonidos.calls().empty(), declarado);
       },
       {QStringLiteral("tic 0")}},
      {"esperaPreparadoMs: the screen held 200 ms before a presentation",
       [](DefinicionPrueba& d, QStringList&) { d.sesion.esperaPreparadoMs = 200; },
       [](prueba::Arranque& a, VentanaPrueba& v, bool declarado) {
         v.CmdInicio_Click();
         ASSERT_TRUE(v.ses.activa);
         const qint64 antes = a.reloj.msecs();
         v.Aviso_Click(v.ses.modoAviso);
         // The wait runs on the test's clock inside Aviso_Click, so the time it took can be read
         // off exactly: 200 ms declared against the shell's 1500.
         EXPECT_EQ(a.reloj.msecs() - antes, declarado ? 200 : 1500);
       },
       {}},
      {"clicTerminaSesion: the trial's own click that ends the session",
       [](DefinicionPrueba& d, QStringList&) {
         d.sesion.creaEnsayo = [](VentanaPrueba&) { return std::make_unique<DosClicsConSalida>(); };
       },
       [](prueba::Arranque&, VentanaPrueba& v, bool declarado) {
         v.CmdInicio_Click();
         v.Aviso_Click(v.ses.modoAviso);
         ASSERT_TRUE(v.ses.activa);
         v.Tablero_MouseDown(1, 0, 10, 10);
         EXPECT_EQ(v.ses.activa, !declarado);
         // The click that ends the session is not scored; without the declaration the same click
         // is the trial's first hit.
         EXPECT_EQ(v.ses.aciertos, declarado ? 0 : 1);
       },
       {}},
      {"creaSesion: the start button starts the program's own engine instead of the timed session",
       [](DefinicionPrueba& d, QStringList& l) {
         // With an engine here the start button calls its Inicia and leaves the shell's timed
         // session alone, which is why ses.activa stays false.
         d.creaSesion = [&l](VentanaBase&) {
           auto s = std::make_unique<SesionEspia>();
           s->llamadas = &l;
           return s;
         };
       },
       [](prueba::Arranque&, VentanaPrueba& v, bool declarado) {
         ASSERT_TRUE(v.CmdInicio.click());
         EXPECT_EQ(v.ses.activa, !declarado);
       },
       {QStringLiteral("inicia")}},
      {"AntesDeCerrarPaneles, AlAbrirBusqueda, AlCerrarBusqueda: the part told, the panels still open",
       [](DefinicionPrueba& d, QStringList& l) {
         d.creaParte = [&l](VentanaPrueba& v) {
           auto p = std::make_unique<ParteAvisada>();
           p->llamadas = &l;
           p->v = &v;
           return p;
         };
       },
       [](prueba::Arranque&, VentanaPrueba& v, bool) {
         v.CmdLee_Click();
         EXPECT_TRUE(v.FrmBusca.visible());
         v.CmdCancelaBusca_Click();
         EXPECT_FALSE(v.FrmBusca.visible());
         v.CmdLee_Click();
         // Two panels are open for the last closing. The part hears of it while the print panel is
         // still in view, which gives the "cierra paneles 1" at the end of the list.
         v.FrmImprime.show();
         v.CierraPaneles();
         EXPECT_FALSE(v.FrmBusca.visible());
         EXPECT_FALSE(v.FrmImprime.visible());
       },
       // The search button closes the panels before it opens its own.
       {QStringLiteral("cierra paneles 0"), QStringLiteral("abre busqueda 1"), QStringLiteral("cierra busqueda"),
        QStringLiteral("cierra paneles 0"), QStringLiteral("abre busqueda 1"), QStringLiteral("cierra busqueda"),
        QStringLiteral("cierra paneles 1")}},
  };
  for (const Caso& c : casos) {
    for (const bool declarado : {false, true}) {
      SCOPED_TRACE(std::string(c.punto) + (declarado ? ", declared" : ", the shell's own"));
      SinTiempos m;
      // Takes away the part of SinTiempos, so in the undeclared pass the window runs with no part
      // at all and the calls can come from the case's own part alone.
      m.d.creaParte = nullptr;
      QStringList llamadas;
      if (declarado) c.declara(m.d, llamadas);
      prueba::Arranque a(m.d);
      VentanaPrueba& v = a.inicia();
      a.reloj.advance(3000);
      c.comprueba(a, v, declarado);
      EXPECT_EQ(llamadas, declarado ? c.llamadas : QStringList{}) << llamadas.join('|').toStdString();
    }
  }
}

}  // namespace
}  // namespace veq
