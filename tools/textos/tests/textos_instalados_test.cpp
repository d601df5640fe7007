// The installed language files, generated from data/textos, as the programs read them.
#include "tools/textos/fuente_textos.h"

#include "common/cp1252.h"
#include "common/textos_idioma.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace veq::textos {
namespace {

using A = ArchivoTextos;

// A file that cannot be opened and a file with no bytes both come back as an empty array, so a
// caller that cares must check for emptiness itself. The file is opened without the Text flag, so
// CR LF reaches the byte checks untranslated.
QByteArray Lee(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// Reads the source tables and generates the settings folder once for the whole suite. The tests
// share that folder and the parsed tables through the static members, so a test must leave both as
// it found them or the tests after it see the change.
class TextosInstalados : public ::testing::Test {
 protected:
  // The temporary folder must exist before anything else here, because pref() dereferences
  // carpeta_. The tables come next, since GeneraTextos takes what LeeFuentes returned.
  static void SetUpTestSuite() {
    carpeta_ = new QTemporaryDir;
    QString error;
    // The parsed tables stay in memory beside the generated files because two tests need the
    // number of languages from them to list the expected file names.
    fuentes_ = new std::optional<FuentesTextos>(
        LeeFuentes(QStringLiteral(VEQ_DATA_DIR "/textos"), &error));
    ASSERT_TRUE(fuentes_->has_value()) << error.toStdString();
    ASSERT_TRUE(GeneraTextos(**fuentes_, pref(), &error)) << error.toStdString();
  }
  // Deleting the QTemporaryDir also removes the folder from disk with everything generated in it.
  static void TearDownTestSuite() {
    delete fuentes_;
    delete carpeta_;
  }
  // A subfolder that does not exist in the fresh temporary folder, so the generator has to create
  // it. Valid only between the suite's set-up and tear-down.
  static QString pref() { return carpeta_->path() + QStringLiteral("/Pref"); }

  // Pointers rather than objects, so that creation and destruction happen at suite set-up and
  // tear-down and not at program start and exit.
  static QTemporaryDir* carpeta_;
  static std::optional<FuentesTextos>* fuentes_;
};
QTemporaryDir* TextosInstalados::carpeta_ = nullptr;
std::optional<FuentesTextos>* TextosInstalados::fuentes_ = nullptr;

TEST_F(TextosInstalados, TheLanguageListNamesSpanishThenEnglish) {
  const ListaIdiomas lista = ListaIdiomas::lee(pref());
  ASSERT_TRUE(lista.leida()) << lista.detalle().toStdString();
  ASSERT_EQ(lista.cuenta(), 2);
  EXPECT_EQ(lista.nombre(0), QStringLiteral("Español"));
  EXPECT_EQ(lista.nombre(1), QStringLiteral("English"));
  // The checks above go through the reader; this one pins the raw bytes, so a mistake made alike
  // in writer and reader still shows. The ñ is the single byte F1, where UTF-8 would take two. The
  // hex escape ends at the "o", which is not a hex digit.
  EXPECT_EQ(Lee(pref() + QStringLiteral("/Idiomas")), QByteArray("2\r\nEspa\xF1ol\r\nEnglish\r\n"));
}

// The count of each file is the highest line any program reads: the hub needs General 334 (its
// question for a missing settings file), the hub's field viewer Grupos 421, the stereo viewer Idioma 709 (its grey balance).
TEST_F(TextosInstalados, EveryLanguageReadsWholeWithTheCountsTheProgramsNeed) {
  // The same counts hold for both languages because a table's count is its highest text number,
  // whatever the texts in that row are. A text missing in one language therefore does not shorten
  // that language's file.
  for (int idioma : {0, 1}) {
    SCOPED_TRACE(idioma);
    const TextosIdioma textos = TextosIdioma::carga(pref(), idioma);
    ASSERT_TRUE(textos.leidos()) << textos.detalle().toStdString();
    EXPECT_EQ(textos.tabla(A::General).cuenta(), 334);
    EXPECT_EQ(textos.tabla(A::Grupos).cuenta(), 421);
    EXPECT_EQ(textos.tabla(A::Idioma).cuenta(), 709);
  }
  // Languages beyond the list have no files: the programs fall back to their built-in texts.
  EXPECT_FALSE(TextosIdioma::carga(pref(), 2).leidos());
}

// One expected text: the table, the line number in it counted from 1, and the wording in language
// 0 (es) and language 1 (en). The pointers refer to string literals, so nothing owns or frees
// them.
struct Caso {
  A archivo;
  int linea;
  const char* es;
  const char* en;
};

// What the single-Gabor program and the hub take at the lines their maps read: the built-in
// texts, without the blanks the maps add themselves; leading and trailing blanks that are part
// of a text survive; texts with commas read whole.
const Caso kCasos[] = {
    {A::Idioma, 2, "Ayuda", "Help"},
    {A::General, 161, "Gabor simple", "Single Gabor"},
    {A::Idioma, 36, "¿Desea borrar el fichero", "Do you want to erase "},
    {A::Idioma, 37, "Debe dar un I.D. del paciente", "A patient I.D. is required"},
    {A::Idioma, 38, "Página enviada a la impresora.", "Page sent to printer."},
    {A::Idioma, 39, "¿Quiere grabar los datos en ", "      Saving Results in File:"},
    {A::Idioma, 40, "Resultados grabados en", "Data saved in "},
    {A::Idioma, 320, "Error en indentificacion de cuadrantes", "Quadrant Identification Error"},
    {A::Idioma, 42, "Error en lectura de preferencias", "Error in Preference Reading"},
    {A::Idioma, 51, "Se han grabado las preferencias", "Preferences saved"},
    {A::Idioma, 643, "Borra fichero", "Erase file"},
    {A::Idioma, 707, "Pantalla", "Screen"},  // hub message 32, apart from the touch-box title
    {A::Grupos, 219, "No se puede cambiar la opción", "It is not allowed to change"},
    {A::Grupos, 220, "con pantalla táctil", "option with touch screen"},
    {A::Idioma, 52, "Se toman preferencias por defecto", "Default preferences applied"},
    {A::Idioma, 114, "No hay suficientes resultados ", "There are not enough results "},
    {A::Idioma, 115, "para crear el fichero de progreso", "to create the progress graph"},
    {A::Idioma, 34, "A.O.", "O.U."},
    {A::Idioma, 32, "O.D.", "O.D."},
    {A::Idioma, 33, "O.I.", "O.S."},
    {A::Idioma, 65, "Inicia", "Start"},
    {A::Idioma, 193, "Ajustes", "Set up"},
    {A::Idioma, 66, "Inicializa resultados", "Erase Results"},
    {A::Idioma, 69, "Gráfico de progreso", "Progress graph"},
    {A::Idioma, 73, "Crea Excel", "Create Excel"},
    {A::Idioma, 75, "Vuelve al menú", "Menu"},
    {A::Idioma, 323, "Preparado", "Ready"},
    {A::Idioma, 651, "Descanso", "Rest"},
    {A::Idioma, 53, "Valor mínimo", "Lowest value"},
    {A::Idioma, 54, "Valor máximo", "Highest value"},
    {A::Grupos, 236, "Se marca orientación", "Check orientation"},
    {A::Idioma, 666, "táctil", "touch"},
    {A::Grupos, 237, "Tras ver la figura Gabor, pulse en el lado apropiado de la pantalla:",
     "When you see the Gabor figure, touch the apropriate screen side:"},
    {A::Grupos, 99, "Pulse sobre este cuadro para continuar", "Click on this frame to continue"},
    {A::Grupos, 211, "Lado izquierdo", "Left side"},
    {A::Grupos, 212, "Lado derecho", "Right side"},
    {A::Grupos, 238, "Tras ver la figura Gabor, pulse el botón apropiado del ratón:",
     "When you see the Gabor figure, touch the apropriate mouse button:"},
    {A::Grupos, 209, "Botón izquierdo", "Left button"},
    {A::Grupos, 210, "Botón derecho", "Right button"},
    {A::Grupos, 239, "Se marca orientación y posición", "Check location and orientation"},
    {A::Grupos, 240, "Tras ver la figura Gabor, pulse sobre ella, usando el botón apropiado del ratón:",
     "When you see the Gabor figure, touch on the figure, using the apropriate mouse button:"},
    {A::Idioma, 88, "   Fin del programa", "        Program End"},
    {A::Idioma, 91, "SI", "Yes"},
    {A::Idioma, 92, "No", "No"},
    {A::Idioma, 93, "Cancela", "Cancel"},
    {A::Idioma, 171, "Fondo", "Background"},
    {A::Idioma, 176, "Seleccione un color pulsando en un cuadro y en el destino",
     "To select a color click on a square, then in destiny frame"},
    {A::Idioma, 147, "Colores normales", "Normal Colors"},
    {A::Idioma, 165, "Color normal", "Normal color"},
    {A::Idioma, 166, "Fototerapia", "Phototherapy"},
    {A::Idioma, 99, "Busca Resultados", "Search for Results"},
    {A::Idioma, 353, "Tiempo de presentación", "Presentation time"},
    {A::Idioma, 83, "Tiempo de espera (s)", "Waiting time (s)"},
    {A::Idioma, 132, "Contraste inicial", "Initial contrast"},
    {A::Idioma, 644, "Contraste final", "Final contrast"},
    {A::Idioma, 659, "Tamaño de fijación", "Fixation size"},
    {A::Idioma, 152, "Tiempo medio (s)", "Average time (s)"},
    {A::Grupos, 184, "Marca posición", "Mark position"},
    {A::Idioma, 35, "Sonido", "Sound"},
    {A::Grupos, 194, "Música", "Music"},
    {A::Grupos, 195, "Video", "Video"},
    {A::Idioma, 661, "Táctil", "Touch screen"},
    {A::Idioma, 632, "Ratón", "Mouse"},
    {A::Idioma, 653, "Ambos lados", "Both sides"},
    {A::Grupos, 216, "Varía tamaño", "Change size"},
    {A::Grupos, 235, "No varía nada", "Nothing will change"},
    {A::Grupos, 197, "Silencio", "Silence"},
    {A::Grupos, 217, "Sin simetría", "No symmetry"},
    {A::Idioma, 181, "Cerrar", "Close"},
    {A::Idioma, 182, "Ver", "View"},
    {A::Idioma, 98, "Nombre de fichero", "File Name"},
    {A::Idioma, 257, "%Aciertos", "% Right"},
    {A::Idioma, 236, "Porcentaje de aciertos", "Percentage of right answers"},
    {A::Idioma, 100, "¿Graba las preferencias", "Do you want to save current"},
    {A::Idioma, 103, "Compruebe la impresora", "Check the printer is ready"},
    // The hub's lines.
    {A::General, 1, "Español", "English"},
    {A::General, 2, "Ayuda", "Help"},
    {A::Grupos, 108, "Ovrin-Estimulación", "Ovrin-Stimulation"},
    {A::Grupos, 124, "Campo Visual", "Visual Field"},
    {A::General, 91, "Gestión de pacientes", "Patient's Management"},
    {A::General, 97, "Fin de programa", "End of program"},
    {A::General, 163, "Debe dar un I.D. del paciente", "A patient I.D. is required"},
    {A::General, 268, "Contraseña incorrecta", "Wrong password"},
    {A::General, 72, "Lun", "Sun"},
    {A::General, 90, "Diciembre", "December"},
    {A::Grupos, 269, "Campo", "Field"},
    {A::Grupos, 270, "Umbral", "Threshold"},
    {A::Idioma, 195, "pulgadas", "inches"},
    {A::Grupos, 110, "Distancia de trabajo excesiva:", "Working distance too long:"},
};

TEST_F(TextosInstalados, TheMapsFindTheirTextsAtTheirLines) {
  for (int idioma : {0, 1}) {
    // Loaded anew for each language, so the check for missing lines after the inner loop speaks of
    // this language alone.
    TextosIdioma textos = TextosIdioma::carga(pref(), idioma);
    ASSERT_TRUE(textos.leidos());
    for (const Caso& c : kCasos) {
      // The cases run in a loop, so without this trace a failure would show two texts but not the
      // file and line they belong to.
      SCOPED_TRACE(QStringLiteral("%1 line %2, language %3")
                       .arg(NombreArchivoTextos(c.archivo, idioma))
                       .arg(c.linea)
                       .arg(idioma)
                       .toStdString());
      // Compares contents exactly, as UTF-8, with no trimming. English Idioma 39 must still begin
      // with its six blanks, and the Spanish text of the same line must still end with its one.
      EXPECT_EQ(textos.toma(c.archivo, c.linea).toStdString(), idioma == 0 ? c.es : c.en);
    }
    EXPECT_FALSE(textos.faltanLineas()) << textos.primeraFalta().toStdString();
  }
}

// Every line the single-Gabor program's map takes holds a text in both languages, so that no
// caption, hover caption or message of that program shows empty.
TEST_F(TextosInstalados, TheSingleGaborMapHasNoEmptyLine) {
  // These are line numbers in the Idioma table, not language numbers; the language is n in the
  // loop below. Order does not matter, since each line is looked up on its own. A line newly read
  // by the program's map has to be added here to be covered.
  const int idioma[] = {2,   36,  37,  38,  39,  40,  320, 42,  346, 51,  268, 643, 52,  114,
                        115, 34,  32,  33,  65,  193, 66,  67,  68,  69,  70,  71,  72,  73,
                        74,  75,  130, 150, 323, 651, 53,  54,  666, 632, 88,  91,  93,  171,
                        624, 623, 176, 147, 166, 165, 94,  129, 456, 99,  64,  240, 646, 353,
                        83,  647, 662, 132, 664, 663, 644, 665, 659, 237, 158, 152, 35,  199,
                        200, 661, 145, 201, 202, 652, 411, 446, 284, 347, 348, 653, 92,  90,
                        181, 182, 98,  256, 257, 153, 236, 654, 122, 123, 121, 100, 101, 102,
                        103, 708};
  const int grupos[] = {219, 220, 236, 237, 99,  211, 212, 238, 209, 210, 239,
                        240, 216, 184, 194, 195, 197, 217, 218, 235, 234, 233};
  const int general[] = {161, 307, 284, 306};
  for (int n : {0, 1}) {
    TextosIdioma textos = TextosIdioma::carga(pref(), n);
    ASSERT_TRUE(textos.leidos());
    // Trims before testing, so a text made of blanks alone counts as empty. A non-fatal check lets
    // one run report every empty line; a fatal one would merely leave the lambda, not the test.
    auto revisa = [&](A archivo, int linea) {
      EXPECT_FALSE(textos.toma(archivo, linea).trimmed().isEmpty())
          << NombreArchivoTextos(archivo, n).toStdString() << " line " << linea;
    };
    for (int l : idioma) revisa(A::Idioma, l);
    for (int l : grupos) revisa(A::Grupos, l);
    for (int l : general) revisa(A::General, l);
    EXPECT_FALSE(textos.faltanLineas());
  }
}

// Windows-1252 bytes only, every line ended by CR LF, and every text line written the way the
// readers take it back: quoted when it holds a comma or a blank at an end, else bare.
TEST_F(TextosInstalados, EveryFileIsWindows1252WithCrLf) {
  const int numIdiomas = static_cast<int>((*fuentes_)->idiomas.size());
  // The names come from the generator's own list: for two languages, Idiomas plus three tables in
  // each language, 1 + 3 x 2 = 7 files.
  for (const QString& nombre : NombresGenerados(numIdiomas)) {
    SCOPED_TRACE(nombre.toStdString());
    const QByteArray bytes = Lee(pref() + u'/' + nombre);
    // This is where a missing file is caught, since Lee gives an empty array for it.
    ASSERT_FALSE(bytes.isEmpty());
    // Must hold before the last two bytes are cut off below, or the cut would remove part of a
    // text.
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    // Each CR looks ahead for its LF and each LF looks back for its CR, so a stray one of either
    // kind is found. The index tests come first in each condition to keep a CR at the very end or
    // an LF at the very start from reading outside the array.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
      // Plain char may be signed. Without the cast, the F1 of "Español" would be -15 and fall
      // below 0x20, failing as a control byte.
      const unsigned char b = static_cast<unsigned char>(bytes[i]);
      if (b == '\r') {
        ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "lone CR at " << i;
      } else if (b == '\n') {
        ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at " << i;
      } else {
        // A tab is refused here too: it separates columns in the source and has no place in an
        // installed file.
        ASSERT_FALSE(b < 0x20 || b == 0x7F) << "control byte at " << i;
        ASSERT_FALSE(b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
            << "a byte Windows-1252 leaves undefined at " << i;
      }
    }
    // The final CR LF is cut so that split does not add an empty element after the last line. A
    // genuinely empty last text survives: "1 CR LF CR LF" becomes "1 CR LF", which splits into "1"
    // and "", matching its count of 1.
    const QStringList lineas = DecodificaCp1252(bytes.chopped(2)).split(QStringLiteral("\r\n"));
    bool esNumero = false;
    // The first line is the count and the rest are texts, so "2", "Español", "English" gives 2 = 3
    // - 1. toInt yields 0 on failure, which would match a file with one unreadable line, hence the
    // separate check of esNumero next.
    ASSERT_EQ(lineas.first().toInt(&esNumero), lineas.size() - 1);
    ASSERT_TRUE(esNumero);
    for (int i = 1; i < lineas.size(); ++i) {
      const QString& l = lineas[i];
      const bool comillas = l.startsWith(u'"');
      if (comillas) {
        // Exactly two quotes, one at each end: the format has no escape, so a third one inside
        // could not be read back.
        EXPECT_TRUE(l.size() >= 2 && l.endsWith(u'"') && l.count(u'"') == 2) << l.toStdString();
      } else {
        EXPECT_FALSE(l.contains(u',') || l != l.trimmed()) << "line " << i << " needs quotes";
      }
    }
  }
}

// What the build laid out in its own installation root is what the tables give.
TEST_F(TextosInstalados, TheBuildRootHoldsTheGeneratedFiles) {
  const int numIdiomas = static_cast<int>((*fuentes_)->idiomas.size());
  for (const QString& nombre : NombresGenerados(numIdiomas)) {
    SCOPED_TRACE(nombre.toStdString());
    const QByteArray instalado = Lee(QStringLiteral(VEQ_BUILD_ROOT "/Pref/") + nombre);
    // Needed besides the comparison: if both files were missing, two empty arrays would compare
    // equal.
    EXPECT_FALSE(instalado.isEmpty());
    EXPECT_EQ(instalado, Lee(pref() + u'/' + nombre));
  }
}

// ---------------------------------------------------------------------------------------------
// The source tables: what a reviewer may write, and what the generator refuses.

TEST(TablaFuenteTextos, GapsAreEmptyTextsAndQuotesKeepBlanks) {
  QString error;
  // The input leaves out numbers 2 and 5, ends one line with CR LF among LF lines, and closes with
  // an empty row 6. Four rows are stored, yet the count is 6 because it follows the highest
  // number.
  const std::optional<TablaFuente> tabla = LeeTablaFuente(
      A::Idioma,
      QByteArray("# a comment\n"
                 "1\tUno\tOne\t# a note\n"
                 "\n"
                 "3\t\"Tres \"\t\" Three\"\r\n"
                 "4\tcuatro, cinco\tfour, five\n"
                 "6\t\t\n"),
      2, QStringLiteral("t.tsv"), &error);
  ASSERT_TRUE(tabla) << error.toStdString();
  EXPECT_EQ(tabla->cuenta(), 6);
  EXPECT_EQ(BytesArchivoTextos(*tabla, 0),
            QByteArray("6\r\nUno\r\n\r\n\"Tres \"\r\n\"cuatro, cinco\"\r\n\r\n\r\n"));
  // The other language goes back through the programs' reader, without touching the disk, to show
  // that the quotes vanish and the blank in " Three" stays. The note after the second text of row
  // 1 must not reach the result.
  const TablaTextos leida = TablaTextos::deBytes(BytesArchivoTextos(*tabla, 1));
  ASSERT_TRUE(leida.leida());
  EXPECT_EQ(leida.textos(), QStringList({"One", "", " Three", "four, five", "", ""}));
}

TEST(TablaFuenteTextos, RefusesWhatCannotBeInstalledAsWritten) {
  // Each case pairs a faulty source with a fragment of the message it must cause. The tables are
  // parsed for two languages, so a row needs its number and exactly two texts. A repeated number
  // fails as not rising, and "01" is refused although it would convert to 1. CE A9 is the UTF-8
  // form of the Greek capital omega, which has no Windows-1252 byte.
  const struct {
    const char* fuente;
    const char* motivo;
  } casos[] = {
      {"1\tUno\n", "columns"},
      {"1\tUno\tOne\tTres\n", "columns"},
      {"x\tUno\tOne\n", "not a text number"},
      {"0\tUno\tOne\n", "not a text number"},
      {"01\tUno\tOne\n", "not a text number"},
      {"2\tDos\tTwo\n1\tUno\tOne\n", "must rise"},
      {"1\tUno\tOne\n1\tUno\tOne\n", "must rise"},
      {"1\tdice \"no\"\tsays no\n", "double quote"},
      {"1\tUno \tOne\n", "double quotes"},
      {"1\tUno\t\xCE\xA9mega\n", "Windows-1252 lacks"},
      {"1\tUno\tOne\x01\n", "control character"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.fuente);
    QString error;
    EXPECT_FALSE(LeeTablaFuente(A::General, QByteArray(c.fuente), 2, QStringLiteral("t.tsv"), &error));
    // Matching a fragment ties each refusal to its own cause while leaving the rest of the wording
    // free to change.
    EXPECT_TRUE(error.contains(QString::fromLatin1(c.motivo))) << error.toStdString();
    // The message must open with the name passed in, so whoever edits the tables can tell which
    // one is at fault.
    EXPECT_TRUE(error.startsWith(QStringLiteral("t.tsv:"))) << error.toStdString();
  }
}

// The folder exists but is empty, so all four sources are missing. The list of languages has to be
// the one named: a table cannot be parsed until the number of languages, and so of columns, is
// known.
TEST(TablaFuenteTextos, AMissingSourceIsNamed) {
  QTemporaryDir vacia;
  QString error;
  EXPECT_FALSE(LeeFuentes(vacia.path(), &error));
  EXPECT_TRUE(error.contains(QStringLiteral("Idiomas.txt"))) << error.toStdString();
}

}  // namespace
}  // namespace veq::textos
