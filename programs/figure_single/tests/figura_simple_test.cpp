// The single-figure program on a temporary installation, on the virtual clock: the first start
// and its preference file, a session from the instruction box to the end corner, the result
// file written and read (also in its older form), the unsaved flag across the search panel and
// the progress screen, and the progress rows.
#include "platform/keys.h"
#include "programs/figure_single/definicion_fs.h"
#include "programs/figure_single/ensayo_fs.h"
#include "shell/ensayo_figuras.h"
#include "shell/testing/arnes_prueba.h"

#include <gtest/gtest.h>

#include <functional>

#include <QDir>
#include <QImage>

namespace veq {
namespace {

using platform::button::Left;
using platform::button::Right;
using prueba::Arranque;

// Pixels of one colour in an image.
int Cuenta(const QImage& imagen, QRgb color) {
  int n = 0;
  // The mask drops the alpha byte, so two pixels are equal when red, green and blue are. Each
  // comparison adds 0 or 1.
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x) n += (imagen.pixel(x, y) & 0xffffff) == (color & 0xffffff);
  return n;
}

// One running program for each test. The member a must stay declared before v: members are
// initialised in that order, and v is bound to the window that a.inicia() returns.
struct Programa {
  Arranque a{DefinicionFiguraSimple()};
  VentanaPrueba& v;
  Programa() : v(a.inicia()) {}
  // The cast is unchecked, so it holds only while this program's trial object is an EnsayoFiguras.
  EnsayoFiguras& ensayo() { return static_cast<EnsayoFiguras&>(v.Ensayo()); }
  // Start and the click on the instruction box: presentation 1 in its delay.
  void empieza() {
    // A failed ASSERT in a helper leaves only the helper. The test that called it goes on, so the
    // first failure reported is the one to read.
    v.CmdInicio_Click();
    ASSERT_TRUE(v.ses.avisoVisible);
    v.Aviso[kAvisoFiguras].click();
    ASSERT_FALSE(v.ses.avisoVisible);
  }
  // Moves the virtual clock by exactly the delay drawn for this presentation, which brings the
  // figure's onset and opens the answer window. The session must already be past the instruction
  // box, or Reloj1 is not running.
  void aparece() {
    ASSERT_TRUE(v.Reloj1.enabled());
    a.reloj.advance(v.ses.retardoMs);
    ASSERT_TRUE(v.ses.ventanaRespuesta);
  }
  // Puts a file where the program looks for its results. Tests that need a stored session call it
  // before they read, search or open the progress screen.
  void guarda(const char* nombre, const QByteArray& bytes) {
    a.inst.escribe(QStringLiteral("Resultados/OvrinFS/") + QString::fromLatin1(nombre), bytes);
  }
};

TEST(FiguraSimple, AFirstStartShowsTheDefaultsAndWritesThemOnce) {
  Programa p;
  VentanaPrueba& v = p.v;
  // The texts of rows 0 to 8 in order. Row 8 is in pixels: the 481 twips of the preference file,
  // at 15 twips to the pixel, show as 32.
  const char* filas[] = {"40", "20", "2", "0.2", "2", "10", "20", "5", "32"};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(v.Dato[i].text(), QString::fromLatin1(filas[i])) << i;
  EXPECT_EQ(v.Linea[1].text(), QStringLiteral("Se toman preferencias por defecto"));
  EXPECT_EQ(v.CmdPrograma.text(), QStringLiteral("Figura simple"));
  // Starting alone writes nothing. The file comes with the clock's next second, so this check has
  // to stand before the advance.
  EXPECT_FALSE(p.a.inst.existe(QStringLiteral("Pref/PrefeOvrinFS")));
  p.a.reloj.advance(1000);
  // The values stand in the file's own order, not in row order: the working distance 40 is row 0
  // in the window but seventh here. Seven colours follow for each of the two sets. The last nine
  // lines are the highest and lowest value of rows 0 to 8: row 3 has 10,0 and row 6 has 90,5, the
  // bounds the clamping test below meets.
  const QByteArray esperado =
      "\"" + v.IDPaciente.text().toUtf8() + "\",\"" + v.fechaInicio.toUtf8() + "\"\r\n"
      "\"20\",\"2\",\"0.2\",\"20\",\"5\",\"2\",\"40\",\"10\"\r\n"
      "\"001111111110\",\"10000000\",481,3,0,0\r\n"
      "0,0,0\r\n"
      "64,64,64\r\n224,224,224\r\n255,255,0\r\n0,0,255\r\n255,0,0\r\n0,255,0\r\n128,255,255\r\n"
      "64,64,64\r\n224,224,224\r\n255,255,0\r\n0,0,204\r\n255,0,0\r\n0,204,0\r\n128,255,255\r\n"
      "5000,0\r\n100,0\r\n100,1\r\n10,0\r\n30,0\r\n60,0\r\n90,5\r\n90,5\r\n100,15\r\n";
  EXPECT_EQ(p.a.inst.lee(QStringLiteral("Pref/PrefeOvrinFS")), esperado);
  EXPECT_EQ(v.Linea[1].text(), QStringLiteral("Se han grabado las preferencias"));

  // The next start reads it back: the same options and the same figure set.
  Arranque otra(DefinicionFiguraSimple());
  // The file has to be in place before inicia(), because the preferences are read during the
  // start.
  otra.inst.escribe(QStringLiteral("Pref/PrefeOvrinFS"), esperado);
  VentanaPrueba& w = otra.inicia();
  EXPECT_FALSE(w.flags.porDefecto);
  EXPECT_EQ(w.op.lado, 2);
  EXPECT_EQ(w.op.flash, 0);
  EXPECT_EQ(w.op.mismaArea, 1);
  EXPECT_EQ(w.op.variacion, 1);
  // The set's text has eight flags, the four colours and then the four shapes, so the leading 1 of
  // "10000000" is colour 0.
  EXPECT_TRUE(w.op.marcasFiguras.colores[0]);
  EXPECT_EQ(w.op.modoSonido, 3);
}

TEST(FiguraSimple, ASessionFromTheInstructionBoxToTheEndCorner) {
  Programa p;
  VentanaPrueba& v = p.v;
  v.CmdInicio_Click();
  ASSERT_TRUE(v.Aviso[kAvisoFiguras].visible());
  // Colour 1 ticked, no shape: its four figures, in yellow, on the box's left half.
  const QImage aviso = v.Aviso[kAvisoFiguras].canvas().image();
  // Four figures at no less than 1500 pixels each, so more than 6000 yellow pixels. The other half
  // must have none at all.
  EXPECT_GT(Cuenta(aviso.copy(0, 0, aviso.width() / 2, aviso.height()), qRgb(255, 255, 0)), 4 * 1500);
  EXPECT_EQ(Cuenta(aviso.copy(aviso.width() / 2, 0, aviso.width() / 2, aviso.height()), qRgb(255, 255, 0)), 0);
  v.Aviso[kAvisoFiguras].click();

  // The figure goes straight into the board's image at its onset.
  p.aparece();
  // A copy, so the position and type stay those of this figure whatever the answer does to the
  // trial's current one.
  const FiguraPresentada f = p.ensayo().actual;
  const QImage tablero = v.Tablero.canvas().image();
  // Positions are in twips and the image is in pixels, 15 twips to each.
  const int cx = static_cast<int>(f.x / 15), cy = static_cast<int>(f.y / 15);
  // The figure is drawn at random from the four colours. They are slots 2 to 5 of a colour set,
  // hence the + 2; colour 0 is also held to the literal yellow of the defaults.
  const QColor esperado = f.tipo.color == 0 ? QColor(255, 255, 0) : QColor(v.conjuntos[0][static_cast<size_t>(f.tipo.color + 2)].r, v.conjuntos[0][static_cast<size_t>(f.tipo.color + 2)].g, v.conjuntos[0][static_cast<size_t>(f.tipo.color + 2)].b);
  EXPECT_EQ(tablero.pixel(cx, cy) & 0xffffff, esperado.rgb() & 0xffffff);
  // The left button answers a correct figure and the right one an incorrect figure. Choosing by
  // the figure's own type makes this a hit whichever one was drawn.
  v.Tablero.mouseDown(f.tipo.correcta ? Left : Right, 0, f.x, f.y);
  EXPECT_EQ(v.ses.aciertos, 1);
  EXPECT_EQ(v.LbNum.text(), QStringLiteral("1/20"));
  EXPECT_EQ(v.LbAcFa.text(), QStringLiteral("1A-0F"));

  // The top-left corner ends the session with what was scored.
  v.Tablero.mouseDown(Left, 0, 100, 100);
  EXPECT_FALSE(v.ses.activa);
  EXPECT_FALSE(v.Tablero.visible());
  EXPECT_EQ(v.Resul[0].text(), QStringLiteral("1"));
  EXPECT_EQ(v.Resul[1].text(), QStringLiteral("0"));
  // One answer out of twenty is enough: a session cut short still leaves results to be saved.
  EXPECT_TRUE(v.flags.resultadosSinGrabar);
  EXPECT_EQ(v.ses.informe[0], QStringLiteral("Figura simple"));
}

// Choosing the box or the band of the first or the last size shows that size in the preview.
TEST(FiguraSimple, ChoosingASizeRowShowsThatSizeInThePreview) {
  Programa p;
  VentanaPrueba& v = p.v;
  ASSERT_EQ(v.op.variacion, 1);
  // The panel is twelve equal bands with the title in band 0, so row n is band n + 1 and its
  // middle is at n + 1.5. Row 6 is therefore pressed at 7.5 bands.
  const double banda = v.FrmDatos.height() / 12;
  struct Caso {
    const char* nombre;
    std::function<void()> elige;
    bool final_;
  };
  // The cases share one window and run in this order. Row 2's box is clicked with the last size
  // already showing, so that case shows only that the click does not go back to the first one.
  const Caso casos[] = {
      {"row 7's box", [&] { v.Dato_Click(7); }, true},
      {"row 2's box", [&] { v.Dato_Click(2); }, true},
      {"row 6's band", [&] { v.FrmDatos_MouseDown(1, 0, 60, 7.5 * banda); }, false},
  };
  for (const Caso& c : casos) {
    c.elige();
    EXPECT_EQ(v.op.muestraFinal, c.final_) << c.nombre;
    EXPECT_EQ(v.Valores.text(), QString::fromUtf8(c.final_ ? "Valor final" : "Valor inicial")) << c.nombre;
  }
}

TEST(FiguraSimple, TooFewPresentationsAreRefused) {
  Programa p;
  VentanaPrueba& v = p.v;
  v.Dato[1].setText(QStringLiteral("1"));
  // Leaving the box takes the typed text into the program, as Enter does in the tests below.
  v.Dato_LostFocus(1);
  v.CmdInicio_Click();  // variable size: two at least
  EXPECT_FALSE(v.ses.activa);
  EXPECT_TRUE(v.Mensaje.visible());
  // With a fixed size a single presentation is enough, so the same count of 1 now starts. The
  // option is set directly to change nothing else.
  v.op.variacion = 0;
  v.CmdInicio_Click();
  EXPECT_TRUE(v.ses.activa);
}

TEST(FiguraSimple, TypedValuesAreClampedAndTheUnusableOnesRefused) {
  struct Caso {
    const char* nombre;
    int fila;
    const char* tecleado;
    const char* queda;
    const char* mensaje;  // line 0 of the message panel, nullptr: none
  } casos[] = {
      {"a presentation time above its highest", 3, "12", "10", nullptr},
      {"presentations in a row below their lowest", 2, "0.5", "1", nullptr},
      {"a smallest size that is no number", 7, "x", "5", nullptr},
      {"a working distance of 0", 0, "0", "40", "Distancia de trabajo rechazada:"},
  };
  // A new program for each case, so that no value or message of one case can be taken for the
  // result of the next.
  for (const Caso& c : casos) {
    Programa p;
    VentanaPrueba& v = p.v;
    p.a.reloj.advance(1000);  // the defaults' message goes, the saved one comes
    p.a.reloj.advance(1000);
    // Without this a message left from the start would pass for the refusal that the last case
    // expects.
    ASSERT_FALSE(v.Mensaje.visible()) << c.nombre;
    v.Dato[c.fila].setText(QString::fromLatin1(c.tecleado));
    // 13 is the Enter key. 12 comes down to row 3's highest value, 10, and 0.5 goes up to row 2's
    // lowest, 1, both silently; only the distance of 0 brings a message.
    ASSERT_TRUE(v.Dato[c.fila].keyPress(13)) << c.nombre;
    EXPECT_EQ(v.Dato[c.fila].text(), QString::fromLatin1(c.queda)) << c.nombre;
    EXPECT_EQ(v.Mensaje.visible(), c.mensaje != nullptr) << c.nombre;
    if (c.mensaje) {
      EXPECT_EQ(v.Linea[0].text(), QString::fromUtf8(c.mensaje)) << c.nombre;
    }
  }

  // A bound typed equal to the other one is refused; a fraction is stored whole.
  Programa p;
  VentanaPrueba& v = p.v;
  // The bound labels belong to the row chosen last, so row 6 is picked first. Its bounds are 5 and
  // 90, which makes the 5 typed below equal to the lowest.
  ASSERT_TRUE(v.Dato[6].click());
  ASSERT_TRUE(v.LblMax.click());
  v.MaxValor.setText(QStringLiteral("5"));
  ASSERT_TRUE(v.MaxValor.keyPress(13));
  EXPECT_EQ(v.LblMax.text(), QStringLiteral("max 90"));
  EXPECT_EQ(v.Linea[0].text(), QString::fromUtf8("Valor máximo rechazado:"));
  ASSERT_TRUE(v.ValorMax.visible());  // open still, with the bound in force
  EXPECT_EQ(v.MaxValor.text(), QStringLiteral("90"));
  struct Limite {
    const char* tecleado;
    const char* queda;
  } limites[] = {{"7.5", "8"}, {"2.5", "8"}, {"5.4", "8"}, {"60,5", "60"}};  // 2 and 5 would not pass the lowest
  // The entries build on each other: 7.5 sets the highest to 8, the next two are refused and leave
  // that 8, and the last one sets 60.
  for (const Limite& l : limites) {
    // A refused entry leaves the box open, so the label is clicked again only when the entry
    // before it closed the box.
    if (!v.ValorMax.visible()) {
      ASSERT_TRUE(v.LblMax.click());
    }
    v.MaxValor.setText(QString::fromLatin1(l.tecleado));
    ASSERT_TRUE(v.MaxValor.keyPress(13));
    EXPECT_EQ(v.LblMax.text(), QStringLiteral("max ") + QString::fromLatin1(l.queda)) << l.tecleado;
  }
  ASSERT_TRUE(v.LblMin.click());
  v.MinValor.setText(QStringLiteral("2.5"));
  ASSERT_TRUE(v.MinValor.keyPress(13));
  // 2.5 becomes 2 where 7.5 became 8: a half goes to the even whole number.
  EXPECT_EQ(v.LblMin.text(), QStringLiteral("min 2"));
}

TEST(FiguraSimple, SavingWithoutAPatientIsRefusedWithMessage1) {
  Programa p;
  VentanaPrueba& v = p.v;
  v.IDPaciente.setText(QString());
  // The score is put in by hand and MuestraResultados turns it into unsaved results, so no session
  // has to be played.
  v.ses.aciertos = 3;
  v.MuestraResultados();
  v.CmdGraba_Click();
  ASSERT_EQ(p.a.cajas.count(), 1);
  EXPECT_TRUE(p.a.cajas.last().text.contains(QStringLiteral("Debe dar un I.D. del paciente")));
  EXPECT_FALSE(v.FrmGraba.visible());
  EXPECT_TRUE(v.flags.resultadosSinGrabar);
  // The refusal comes before anything is written: the results folder has no file, not even an
  // empty one.
  EXPECT_TRUE(QDir(p.a.inst.raiz() + QStringLiteral("Resultados/OvrinFS")).entryList(QDir::Files).isEmpty());
}

// A session in the current form. The scores are 15 right and 5 wrong, which is the 75 % and 25 %
// of the text lines, then the mean time 0.75. Several tests swap pieces of this text with
// QByteArray::replace, which changes nothing when the piece is not found, so those pieces must
// stay exactly as they are here.
const char kGuardado[] =
    "\"P7\",\"2024-03-01\",3\r\n"
    "\"Figura simple\"\r\n\"          Aciertos = 15 - 75 %\"\r\n\"            Fallos = 5 - 25 %\"\r\n"
    "\"20\",\"2\",\"0.5\",\"30\",\"10\",\"2\",\"40\",\"10\"\r\n"
    "\"0110110101000\",\"01000010\",\"300\",\"2\",\"1\",\"2\"\r\n"
    "0,0,0\r\n"
    "15,5,0.75,12\r\n"
    "10,10,10\r\n224,224,224\r\n255,255,0\r\n0,0,255\r\n255,0,0\r\n0,255,0\r\n"
    "20,20,20\r\n224,224,224\r\n255,255,0\r\n0,0,204\r\n255,0,0\r\n0,204,0\r\n";

TEST(FiguraSimple, AStoredSessionIsReadAndWrittenBackTheSame) {
  Programa p;
  VentanaPrueba& v = p.v;
  p.guarda("P7(2024-03-01)09h05mD1", kGuardado);
  v.nombreResultado = QStringLiteral("P7(2024-03-01)09h05mD1");
  ASSERT_TRUE(v.LeeResultados(false));
  EXPECT_EQ(v.Dato[3].text(), QStringLiteral("0.5"));
  EXPECT_EQ(v.Dato[6].text(), QStringLiteral("30"));
  // The file stores the fixation size in twips: 300 at 15 to the pixel is 20.
  EXPECT_EQ(v.Dato[8].text(), QStringLiteral("20"));
  EXPECT_EQ(v.op.marcaPosicion, 1);
  EXPECT_EQ(v.op.lado, 1);  // position 10 alone: the right side
  EXPECT_EQ(v.op.tipoFija, 0);
  EXPECT_EQ(v.op.flash, 0);
  // "01000010" has its second and seventh flags set: colour 1, and shape 2 counted after the four
  // colours.
  EXPECT_TRUE(v.op.marcasFiguras.colores[1]);
  EXPECT_TRUE(v.op.marcasFiguras.formas[2]);
  EXPECT_EQ(v.op.conjuntoColor, 1);
  EXPECT_EQ(v.op.ojo, 2);
  EXPECT_EQ(v.Resul[0].text(), QStringLiteral("15"));
  EXPECT_EQ(v.conjuntos[1][0], (ColorRGB{20, 20, 20}));
  EXPECT_EQ(v.conjuntos[1][6], (ColorRGB{128, 255, 255}));  // the fixation colour is not stored
  EXPECT_FALSE(v.flags.resultadosSinGrabar);

  v.flags.lecturaLote = true;  // written back with the file's own patient and date
  ASSERT_TRUE(v.GrabaResultados());
  // Byte for byte the same, so any change to spacing, number format or line order in the writer
  // fails here.
  EXPECT_EQ(p.a.inst.lee(QStringLiteral("Resultados/OvrinFS/P7(2024-03-01)09h05mD1")), QByteArray(kGuardado));
}

TEST(FiguraSimple, AnOlderFileReadsWithItsOwnForms) {
  Programa p;
  VentanaPrueba& v = p.v;
  QByteArray viejo(kGuardado);
  // Two digits fewer in the option text and the two-character sound item. The next replacement
  // takes one item from the media line.
  viejo.replace("\"0110110101000\",\"01000010\",\"300\",\"2\"", "\"01101101010\",\"01000010\",\"300\",\"11\"");
  viejo.replace("0,0,0\r\n15,5", "0,0\r\n15,5");
  p.guarda("P7(2024-03-01)09h05mD1", viejo);
  v.nombreResultado = QStringLiteral("P7(2024-03-01)09h05mD1");
  // Set to something other than 0 beforehand, so that the 0 expected after reading must have come
  // from the file.
  v.op.indiceBinaural = 3;
  ASSERT_TRUE(v.LeeResultados(false));
  EXPECT_EQ(v.op.modoSonido, 3);       // "11", capped at 3
  EXPECT_EQ(v.op.indiceBinaural, 0);   // two media items
  EXPECT_EQ(v.op.flash, 1);            // eleven option digits
  // Damaged: refused, nothing taken.
  p.guarda("P7(2024-03-02)09h05mD1", QByteArray(kGuardado).left(200));
  // The 200 bytes end just after the "15" of the scores, so the options are whole and the colours
  // are missing. Row 3 is first set to 1 because the file has 0.5 there: a partly applied file
  // would show.
  v.nombreResultado = QStringLiteral("P7(2024-03-02)09h05mD1");
  v.Dato[3].setText(QStringLiteral("1"));
  v.Dato_LostFocus(3);
  EXPECT_FALSE(v.LeeResultados(false));
  EXPECT_EQ(v.Dato[3].text(), QStringLiteral("1"));
}

TEST(FiguraSimple, AnEmptySearchRewritesEachFileInTheCurrentFormWithItsOwnPatientAndDate) {
  Programa p;
  VentanaPrueba& v = p.v;
  // This patient and this presentation time are in none of the files, so the last two checks can
  // tell the window's own state from one left by a file.
  v.IDPaciente.setText(QStringLiteral("P8"));
  v.Dato[3].setText(QStringLiteral("1"));
  v.Dato_LostFocus(3);
  QByteArray viejo(kGuardado);  // the older sound item of two characters, two media items
  viejo.replace("\"300\",\"2\"", "\"300\",\"11\"");
  viejo.replace("0,0,0\r\n15,5", "0,0\r\n15,5");
  // What the old file must become: the sound item "11" is read as 3 and written as "3", and the
  // media line gets its third item back.
  QByteArray nuevo(kGuardado);  // read as video, written with three media items
  nuevo.replace("\"300\",\"2\"", "\"300\",\"3\"");
  QByteArray otro(kGuardado);
  otro.replace("\"P7\",\"2024-03-01\"", "\"Q1\",\"2023-12-31\"");
  const QByteArray danado = QByteArray(kGuardado).left(200);
  p.guarda("P7(2024-03-01)09h05mD1", viejo);
  p.guarda("Q1(2023-12-31)10h00mD1", otro);
  p.guarda("P9(2024-01-01)10h00mD1", danado);
  v.CmdLee_Click();
  // An empty search text takes in every stored file, whoever its patient is.
  v.IDBusca.setText(QString());
  v.CmdIniciaBusca_Click();
  const auto lee = [&p](const char* nombre) {
    return p.a.inst.lee(QStringLiteral("Resultados/OvrinFS/") + QString::fromLatin1(nombre));
  };
  EXPECT_EQ(lee("P7(2024-03-01)09h05mD1"), nuevo);
  EXPECT_EQ(lee("Q1(2023-12-31)10h00mD1"), otro);
  EXPECT_EQ(lee("P9(2024-01-01)10h00mD1"), danado);  // left as it was, and named in one box
  ASSERT_EQ(p.a.cajas.count(), 1);
  EXPECT_TRUE(p.a.cajas.last().text.contains(QStringLiteral("P9(2024-01-01)10h00mD1")));
  // The state before the search is back.
  EXPECT_EQ(v.IDPaciente.text(), QStringLiteral("P8"));
  EXPECT_EQ(v.Dato[3].text(), QStringLiteral("1"));
}

TEST(FiguraSimple, TheUnsavedFlagOutlivesTheSearchPanelAndTheProgressScreen) {
  Programa p;
  VentanaPrueba& v = p.v;
  v.IDPaciente.setText(QStringLiteral("P7"));
  p.guarda("P7(2024-03-01)09h05mD1", kGuardado);
  // The counts 2 and 1 differ from the stored 15 and 5, so a session left over from a file would
  // be seen at once.
  v.ses.aciertos = 2;
  v.ses.fallos = 1;
  v.MuestraResultados();
  ASSERT_TRUE(v.flags.resultadosSinGrabar);
  v.CmdLee_Click();
  v.ListaFichBusca.setListIndex(0);
  // Choosing an entry of the list loads that file. Cancelling must then bring back the unsaved
  // session together with its flag.
  v.ListaFichBusca_Click();
  v.CmdCancelaBusca_Click();
  EXPECT_TRUE(v.flags.resultadosSinGrabar);
  EXPECT_EQ(v.ses.aciertos, 2);
  // Gives the progress screen three sessions of this patient to read, after which the unsaved
  // counts must still be there.
  p.guarda("P7(2024-03-02)09h05mD1", kGuardado);
  p.guarda("P7(2024-03-03)09h05mD1", kGuardado);
  v.CmdProgreso_Click();
  ASSERT_TRUE(v.FrmProgreso.visible());
  v.CmdClose_Click();
  EXPECT_TRUE(v.flags.resultadosSinGrabar);
  EXPECT_EQ(v.ses.aciertos, 2);
}

TEST(FiguraSimple, TheProgressRows) {
  Programa p;
  VentanaPrueba& v = p.v;
  v.IDPaciente.setText(QStringLiteral("P7"));
  QByteArray sinTiempos(kGuardado);
  sinTiempos.replace("15,5,0.75,12", "6,0,0,0");  // incorrect figures left unanswered only
  p.guarda("P7(2024-03-01)09h05mD1", kGuardado);
  p.guarda("P7(2024-03-02)10h00mD1", sinTiempos);
  // Only the scores are replaced. The first line still says 2024-03-01, yet the row expected below
  // says 2024-02-01, so a row's date and hour come from the file's name.
  QByteArray otro(kGuardado);
  otro.replace("15,5,0.75,12", "9,3,1.25,10");
  p.guarda("P7(2024-02-01)08h30mD1", otro);
  v.CmdProgreso_Click();
  ASSERT_TRUE(v.FrmProgreso.visible());
  // Three files but two rows: the session whose mean time is 0 is left out.
  ASSERT_EQ(v.ListProg.listCount(), 2);
  // This file was written last and is listed first, so the rows go by date. 9 of 12 and 15 of 20
  // both give 75.0, and it is the time that tells the two rows apart.
  EXPECT_EQ(v.ListProg.list(0), QString::fromUtf8("\u2022  2024-02-01 - 08h30m    75.0    1.25"));
  EXPECT_EQ(v.ListProg.list(1), QString::fromUtf8("\u2022  2024-03-01 - 09h05m    75.0    0.75"));
}

}  // namespace
}  // namespace veq
