/*
 * Exercises the numbered text tables of each language, from the bytes of one file up to the set of
 * General, Grupos and Idioma that TextosIdioma loads. A file gives a count on its first line and
 * one text per line after it, numbered from 1. A load stops at the first file that fails and keeps
 * its name and reason. A text asked for past the count of a good file comes back empty and is
 * noted. ListaIdiomas reads the same format but numbers its names from 0.
 */
#include "common/textos_idioma.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/cp1252.h"
#include "common/textos_plataforma.h"

namespace veq {
namespace {

const QString kFixtures = QStringLiteral(VEQ_FIXTURES "/textos");

// The literals here are UTF-8 and the readers take Windows-1252, so texts with accents must pass
// through this. Plain ASCII bytes are the same in both and are given directly elsewhere.
QByteArray Bytes(const char* texto) { return CodificaCp1252(QString::fromUtf8(texto)); }

// The installed sample: Windows-1252 bytes, CR LF, accented Spanish texts, a capitalised name.
TEST(TextosIdioma, LeeLasTresTablasInstaladasDelEspanol) {
  TextosIdioma textos = TextosIdioma::carga(kFixtures, 0);
  ASSERT_TRUE(textos.leidos()) << textos.detalle().toStdString();
  EXPECT_EQ(textos.G(1), QStringLiteral("Español"));
  EXPECT_EQ(textos.G(3), QStringLiteral("      ¿Graba las preferencias "));  // blanks kept inside quotes
  EXPECT_EQ(textos.G(4), QStringLiteral("Aciertos, fallos y tiempo"));        // quoted comma
  EXPECT_EQ(textos.R(1), QStringLiteral("Ovrin-Estimulación"));
  EXPECT_EQ(textos.R(2), QString());                                          // an empty line is text 2
  EXPECT_EQ(textos.R(3), QStringLiteral("Campo Visual"));
  EXPECT_EQ(textos.I(1), QStringLiteral("Niño"));                              // found as IDIOMA0
  EXPECT_EQ(textos.I(2), QStringLiteral("Contraseña incorrecta"));
  EXPECT_EQ(textos.I(5), QStringLiteral("Sí"));
  // R(2) gave an empty text, but its line exists within the count, so nothing is noted as missing.
  EXPECT_FALSE(textos.faltanLineas());
  EXPECT_TRUE(textos.incorporadosEnEspanol());
}

// A count above the lines present is a file that cannot be read: the program takes its
// built-in texts. It must not be mistaken for a table that merely lacks a line of the map.
TEST(TextosIdioma, UnaCuentaMayorQueSusLineasNoSeLee) {
  // General1 is read, Grupos1 has too high a count and Idioma1 is not tried, which fixes the order
  // of the three files.
  TextosIdioma textos = TextosIdioma::carga(kFixtures, 1);
  EXPECT_FALSE(textos.leidos());
  EXPECT_EQ(textos.archivoFallido(), ArchivoTextos::Grupos);
  EXPECT_EQ(textos.fallo(), FalloTextos::Corto);
  EXPECT_FALSE(textos.incorporadosEnEspanol());
  EXPECT_TRUE(textos.tabla(ArchivoTextos::General).leida());
  EXPECT_FALSE(textos.tabla(ArchivoTextos::Idioma).leida()) << "reading stops at the first failure";
}

TEST(TextosIdioma, SinArchivosDaLosTextosIncorporados) {
  QTemporaryDir vacia;
  // Both languages fail in the same way and on the first file, General. Only language 0 asks for
  // built-in texts in Spanish.
  for (int idioma : {0, 3}) {
    const TextosIdioma textos = TextosIdioma::carga(vacia.path(), idioma);
    EXPECT_FALSE(textos.leidos());
    EXPECT_EQ(textos.fallo(), FalloTextos::NoExiste);
    EXPECT_EQ(textos.archivoFallido(), ArchivoTextos::General);
    EXPECT_EQ(textos.incorporadosEnEspanol(), idioma == 0);
  }
  EXPECT_FALSE(TextosIdioma::carga(kFixtures, -1).leidos()) << "no language is numbered below 0";
}

// Files read whole whose count stops short of a line the map takes: "Error en idioma".
TEST(TextosIdioma, UnaLineaMasAllaDeLaCuentaSeAnota) {
  TextosIdioma textos = TextosIdioma::carga(kFixtures, 0);
  ASSERT_TRUE(textos.leidos());
  EXPECT_EQ(textos.I(5), QStringLiteral("Sí"));
  // Asking for a text that exists leaves the note clear; the two requests that follow are what set
  // it.
  EXPECT_FALSE(textos.faltanLineas());
  EXPECT_EQ(textos.I(6), QString());
  EXPECT_EQ(textos.G(0), QString()) << "texts are numbered from 1";
  EXPECT_TRUE(textos.faltanLineas());
  // I(6) was asked for before G(0), so the note names it and the later miss does not replace it.
  EXPECT_EQ(textos.primeraFalta(), QStringLiteral("Idioma 6")) << "the first one is kept";
}

TEST(TextosIdioma, LaAdministracionLeeSoloGeneralEIdioma) {
  QTemporaryDir carpeta;
  QFile::copy(kFixtures + "/General0", carpeta.filePath("General0"));
  QFile::copy(kFixtures + "/IDIOMA0", carpeta.filePath("Idioma0"));
  // The list limits the load to two files. With the default set this folder would fail, because it
  // has no Grupos0.
  TextosIdioma textos =
      TextosIdioma::carga(carpeta.path(), 0, {ArchivoTextos::General, ArchivoTextos::Idioma});
  EXPECT_TRUE(textos.leidos()) << "no Grupos file is needed";
  EXPECT_EQ(textos.G(2), QStringLiteral("Ayuda"));
  EXPECT_EQ(textos.I(1), QStringLiteral("Niño"));
}

// What went wrong reaches the log and the messages in the operator's language.
TEST(TextosIdioma, ElFalloSeDiceEnElIdiomaDelOperador) {
  QTemporaryDir carpeta;
  // Nothing is ever written to carpeta, so this path is sure not to exist.
  const QString falta = carpeta.filePath(QStringLiteral("General0"));
  // Each row holds one language and its four messages. The %1 stands for the path, known only at
  // run time, and is filled in just before the comparison.
  const struct {
    int idioma;
    const char* cuenta;
    const char* corto;
    const char* noExiste;
    const char* sinArchivos;
  } casos[] = {
      {0, "la primera línea \"dos\" no es una cuenta de textos",
       "la cuenta es 3 pero el fichero termina tras 2 textos", "%1 no existe", "el idioma -1 no tiene ficheros"},
      {1, "the first line \"dos\" is not a count of texts", "the count is 3 but the file ends after 2 texts",
       "%1 does not exist", "language -1 has no files"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.idioma);
    // The language is a setting for the whole program, so it is changed before the tables are read
    // and their messages taken.
    FijaTextosPlataforma(c.idioma);
    EXPECT_EQ(TablaTextos::deBytes("dos\r\nuno\r\n").detalle(), QString::fromUtf8(c.cuenta));
    EXPECT_EQ(TablaTextos::deBytes("3\r\nuno\r\ndos\r\n").detalle(), QString::fromUtf8(c.corto));
    EXPECT_EQ(TablaTextos::lee(falta).detalle(), QString::fromUtf8(c.noExiste).arg(falta));
    // The folder exists here; the language number alone is at fault, and the message names the
    // number and no file.
    EXPECT_EQ(TextosIdioma::carga(carpeta.path(), -1).detalle(), QString::fromUtf8(c.sinArchivos));
  }
  // The setting outlasts this test, so it is put back to English for those that run after it.
  FijaTextosPlataforma(1);
}

TEST(TablaTextos, FormatoDelArchivo) {
  // The expected texts matter in the failing rows too. A short file keeps what was read: a count
  // of 3 with two lines gives Corto and both texts. A wrong count keeps nothing, and neither does
  // a control byte, even after the readable letters of "uno". In the row with empty lines, "c"
  // must be text 3; skipping the blanks would make it text 1.
  const struct {
    const char* bytes;
    FalloTextos fallo;
    QStringList textos;  // what the table holds afterwards
    const char* por_que;
  } casos[] = {
      {"2\r\nuno\r\ndos\r\n", FalloTextos::Ninguno, {"uno", "dos"}, "CR LF"},
      {"2\nuno\ndos", FalloTextos::Ninguno, {"uno", "dos"}, "LF and no final line end"},
      {"2\runo\rdos\r", FalloTextos::Ninguno, {"uno", "dos"}, "CR alone"},
      {"0\r\n", FalloTextos::Ninguno, {}, "an empty table"},
      {"2\r\nuno\r\ndos\r\ntres\r\n", FalloTextos::Ninguno, {"uno", "dos"}, "lines past the count are not texts"},
      {"3\r\n\r\n\r\nc\r\n", FalloTextos::Ninguno, {"", "", "c"}, "empty lines keep their numbers"},
      {"2\r\n  uno  \r\n\"  dos  \"\r\n", FalloTextos::Ninguno, {"uno", "  dos  "}, "bare texts are trimmed, quoted ones not"},
      {"2\r\nuno, dos\r\ntres\r\n", FalloTextos::Ninguno, {"uno, dos", "tres"}, "a bare comma does not shift the numbers"},
      {"1\r\n\"sin cierre\r\n", FalloTextos::Ninguno, {"sin cierre"}, "an unclosed quote ends at the line end"},
      {"2.0\r\nuno\r\ndos\r\n", FalloTextos::Ninguno, {"uno", "dos"}, "a count written with a point"},
      {"3\r\nuno\r\ndos\r\n", FalloTextos::Corto, {"uno", "dos"}, "one line short"},
      {"2000000000\r\nuno\r\n", FalloTextos::Corto, {"uno"}, "a huge count reserves nothing and stops at the end"},
      {"", FalloTextos::CuentaErronea, {}, "an empty file"},
      {"tres\r\nuno\r\n", FalloTextos::CuentaErronea, {}, "a count that is not a number"},
      {"-1\r\n", FalloTextos::CuentaErronea, {}, "a negative count"},
      {"\r\n2\r\nuno\r\ndos\r\n", FalloTextos::CuentaErronea, {}, "the count must stand on the first line"},
      {"1\r\nuno\x01\r\n", FalloTextos::NoEsTexto, {}, "a control byte"},
  };
  for (const auto& caso : casos) {
    const TablaTextos tabla = TablaTextos::deBytes(Bytes(caso.bytes));
    // A failed row prints its reason together with the table's own detail.
    EXPECT_EQ(tabla.fallo(), caso.fallo) << caso.por_que << ": " << tabla.detalle().toStdString();
    EXPECT_EQ(tabla.textos(), caso.textos) << caso.por_que;
    // leida() depends on the failure and not on the texts, so a short table with two usable texts
    // still counts as not read.
    EXPECT_EQ(tabla.leida(), caso.fallo == FalloTextos::Ninguno) << caso.por_que;
  }
}

TEST(TablaTextos, NumerosFueraDeLaTabla) {
  const TablaTextos tabla = TablaTextos::deBytes("2\r\nuno\r\ndos\r\n");
  // With two texts the valid numbers are 1 and 2. Numbers on either side, negative ones included,
  // give an empty text.
  EXPECT_EQ(tabla.cuenta(), 2);
  EXPECT_FALSE(tabla.tiene(0));
  EXPECT_TRUE(tabla.tiene(2));
  EXPECT_FALSE(tabla.tiene(3));
  EXPECT_EQ(tabla.texto(-5), QString());
  EXPECT_EQ(tabla.texto(3), QString());
  EXPECT_EQ(TablaTextos::lee(kFixtures + "/NoExiste").fallo(), FalloTextos::NoExiste);
}

TEST(TablaTextos, NombresDeLosArchivos) {
  // The language number follows the name with no padding, so 12 gives "Grupos12".
  EXPECT_EQ(NombreArchivoTextos(ArchivoTextos::General, 0), QStringLiteral("General0"));
  EXPECT_EQ(NombreArchivoTextos(ArchivoTextos::Grupos, 12), QStringLiteral("Grupos12"));
  EXPECT_EQ(NombreArchivoTextos(ArchivoTextos::Idioma, 3), QStringLiteral("Idioma3"));
}

TEST(ListaIdiomas, ElNumeroEsLaPosicion) {
  // The first name after the count is language 0, whereas in the other tables the first text is
  // number 1.
  const ListaIdiomas lista = ListaIdiomas::lee(kFixtures);
  ASSERT_TRUE(lista.leida()) << lista.detalle().toStdString();
  EXPECT_EQ(lista.cuenta(), 2);
  EXPECT_EQ(lista.nombre(0), QStringLiteral("Español"));
  EXPECT_EQ(lista.nombre(1), QStringLiteral("English"));
  EXPECT_EQ(lista.nombre(2), QString());
  EXPECT_EQ(lista.nombre(-1), QString());
}

TEST(ListaIdiomas, UnaListaCortaGuardaLosNombresLeidos) {
  QTemporaryDir carpeta;
  QFile archivo(carpeta.filePath("idiomas"));  // installed names may differ in case
  ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
  archivo.write(Bytes("3\r\nEspañol\r\nEnglish\r\n"));
  // The file is closed before it is read, so that buffered bytes reach the disk.
  archivo.close();
  const ListaIdiomas lista = ListaIdiomas::lee(carpeta.path());
  EXPECT_FALSE(lista.leida());
  EXPECT_EQ(lista.fallo(), FalloTextos::Corto);
  // The count of 3 makes the list fail, but the two names present are kept in their places.
  EXPECT_EQ(lista.nombres(), (QStringList{QStringLiteral("Español"), QStringLiteral("English")}));

  QTemporaryDir vacia;
  EXPECT_EQ(ListaIdiomas::lee(vacia.path()).fallo(), FalloTextos::NoExiste);
}

}  // namespace
}  // namespace veq
