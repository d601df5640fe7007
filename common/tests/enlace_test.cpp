/*
 * Tests the two small files, Enlace and Programa, through which the programs hand over a patient
 * and some flags. Values go through the byte builders, the writers and the readers, and must come
 * back equal; damaged bytes must be refused with a fitting error. Enlace has two lines of three
 * items and a reader may ask for the first alone, while Programa has a single line whose flag may
 * be quoted or bare. Writers check every text before they touch the file, so a refused write
 * leaves the old contents in place.
 */
#include "common/enlace.h"

#include <gtest/gtest.h>

#include "common/tests/support_archivos.h"
#include "platform/files.h"

namespace veq {
namespace {

using prueba::Lee;

class EnlaceTest : public prueba::CarpetaTemporalTest {};

// Compares field by field, so a new field has to be added here or the round trips will not notice
// its loss. The operators sit in the unnamed namespace, where argument-dependent lookup from
// inside EXPECT_EQ does not find them; the tests therefore write the comparison out within
// EXPECT_TRUE.
bool operator==(const DatosEnlace& a, const DatosEnlace& b) {
  return a.paciente == b.paciente && a.resultado == b.resultado && a.abre == b.abre &&
         a.lanzador == b.lanzador && a.modoEstandar == b.modoEstandar && a.automatico == b.automatico;
}
bool operator==(const DatosPrograma& a, const DatosPrograma& b) {
  return a.paciente == b.paciente && a.doctor == b.doctor && a.toma == b.toma;
}

TEST_F(EnlaceTest, LauncherLetters) {
  EXPECT_EQ(LanzadorMenu, QStringLiteral("O"));
  EXPECT_EQ(LanzadorLogo, QStringLiteral("T"));
  EXPECT_EQ(LanzadorBotonAdmin, QStringLiteral("Q"));
  EXPECT_EQ(LanzadorAdministracion, QStringLiteral("A"));
}

// What the hub and the administration program write, item for item: every item a text, three
// items on each line.
TEST_F(EnlaceTest, WritesEveryItemAsTextThreeALine) {
  struct Caso {
    DatosEnlace datos;
    QByteArray bytes;
  };
  const Caso casos[] = {
      {{QStringLiteral("0"), QString(), false, LanzadorMenu, false, false},
       "\"0\",\"\",\"#FALSE#\"\r\n\"O\",\"#FALSE#\",\"#FALSE#\"\r\n"},
      {{QStringLiteral("12345678A"), QStringLiteral("12345678A(2024-03-15)10h05mD7"), true, LanzadorMenu, false, false},
       "\"12345678A\",\"12345678A(2024-03-15)10h05mD7\",\"#TRUE#\"\r\n\"O\",\"#FALSE#\",\"#FALSE#\"\r\n"},
      {{QStringLiteral("77"), QString(), false, LanzadorAdministracion, true, true},
       "\"77\",\"\",\"#FALSE#\"\r\n\"A\",\"#TRUE#\",\"#TRUE#\"\r\n"},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(BytesDatosEnlace(caso.datos), caso.bytes);
    const QString ruta = dir_.filePath(QStringLiteral("Enlace"));
    QString error;
    ASSERT_TRUE(GrabaDatosEnlace(ruta, caso.datos, &error)) << error.toStdString();
    // The saved file must equal the bytes built in memory, so the writer adds and converts
    // nothing, line ends included.
    EXPECT_EQ(Lee(ruta), caso.bytes);
    FalloLectura fallo;
    const std::optional<DatosEnlace> leido = LeeDatosEnlace(ruta, LineasEnlace::Ambas, &fallo);
    ASSERT_TRUE(leido) << fallo.detalle.toStdString();
    EXPECT_TRUE(*leido == caso.datos);
  }
}

TEST_F(EnlaceTest, BareFlagsReadLikeQuotedOnes) {
  const auto leido = LeeDatosEnlace(Escribe("Enlace", "\"5\",\"\",#TRUE#\n\"T\",#FALSE#,#TRUE#\n"));
  ASSERT_TRUE(leido);
  EXPECT_TRUE(leido->abre);
  EXPECT_EQ(leido->lanzador, LanzadorLogo);
  EXPECT_FALSE(leido->modoEstandar);
  EXPECT_TRUE(leido->automatico);
}

// Programs that never look at line 2 read a file whose line 2 is lost; the others refuse it.
TEST_F(EnlaceTest, FirstLineOnlyReaders) {
  const QString ruta = Escribe("Enlace", "\"9\",\"\",\"#FALSE#\"\r\n");
  const auto primera = LeeDatosEnlace(ruta, LineasEnlace::Primera);
  ASSERT_TRUE(primera);
  EXPECT_EQ(primera->paciente, QStringLiteral("9"));
  EXPECT_EQ(primera->lanzador, LanzadorMenu);
  FalloLectura fallo;
  EXPECT_FALSE(LeeDatosEnlace(ruta, LineasEnlace::Ambas, &fallo));
  EXPECT_EQ(fallo.tipo, ErrorLectura::FinDeArchivo);
}

TEST_F(EnlaceTest, DamagedHandOverIsRefused) {
  struct Caso {
    const char* nombre;
    QByteArray bytes;
    ErrorLectura esperado;
  };
  const Caso casos[] = {
      {"empty", "", ErrorLectura::FinDeArchivo},
      {"line 1 cut short", "\"9\",\"\"\r\n", ErrorLectura::FinDeArchivo},
      {"open flag not a flag", "\"9\",\"\",\"yes\"\r\n\"O\",\"#FALSE#\",\"#FALSE#\"\r\n", ErrorLectura::TipoErroneo},
      {"automatic flag not a flag", "\"9\",\"\",\"#FALSE#\"\r\n\"O\",\"#FALSE#\",\"x\"\r\n", ErrorLectura::TipoErroneo},
      {"control byte", "\"9\x01\",\"\",\"#FALSE#\"\r\n\"O\",\"#FALSE#\",\"#FALSE#\"\r\n", ErrorLectura::NoEsTexto},
      // An ID that does not read as one clean item would name another patient's file.
      {"characters after the ID's closing quote", "\"A\"B\",\"\",\"#FALSE#\"\r\n\"O\",\"#FALSE#\",\"#FALSE#\"\r\n", ErrorLectura::TipoErroneo},
      {"ID's quote not closed", "\"A,\"\",\"#FALSE#\"\r\n\"O\",\"#FALSE#\",\"#FALSE#\"\r\n", ErrorLectura::TipoErroneo},
      {"four items on line 1", "\"9\",\"7\",\"\",\"#FALSE#\"\r\n\"O\",\"#FALSE#\",\"#FALSE#\"\r\n", ErrorLectura::TipoErroneo},
      {"two items on line 1", "\"9\",\"#FALSE#\"\r\n\"#FALSE#\",\"#FALSE#\",\"#FALSE#\"\r\n", ErrorLectura::TipoErroneo},
      {"four items on line 2", "\"9\",\"\",\"#FALSE#\"\r\n\"O\",\"#FALSE#\",\"#FALSE#\",\"x\"\r\n", ErrorLectura::TipoErroneo},
      {"ID of ten characters", "\"1234567890\",\"\",\"#FALSE#\"\r\n\"O\",\"#FALSE#\",\"#FALSE#\"\r\n", ErrorLectura::TipoErroneo},
      {"ID that is a path", "\"../x\",\"\",\"#FALSE#\"\r\n\"O\",\"#FALSE#\",\"#FALSE#\"\r\n", ErrorLectura::TipoErroneo},
  };
  for (const Caso& caso : casos) {
    FalloLectura fallo;
    EXPECT_FALSE(LeeDatosEnlace(Escribe("Enlace", caso.bytes), LineasEnlace::Ambas, &fallo)) << caso.nombre;
    EXPECT_EQ(fallo.tipo, caso.esperado) << caso.nombre << ": " << fallo.detalle.toStdString();
  }
  FalloLectura fallo;
  EXPECT_FALSE(LeeDatosEnlace(dir_.filePath(QStringLiteral("missing")), LineasEnlace::Primera, &fallo));
  EXPECT_EQ(fallo.tipo, ErrorLectura::NoAbre);
  // Readers of line 1 alone hold it to the same rule, and the message says where.
  EXPECT_FALSE(LeeDatosEnlace(Escribe("Enlace", "\"A\"B\",\"\",\"#FALSE#\"\r\n"), LineasEnlace::Primera, &fallo));
  EXPECT_TRUE(fallo.detalle.startsWith(QStringLiteral("line 1: "))) << fallo.detalle.toStdString();
  // Blanks around the items and a line end of any kind are no damage.
  const auto holgado = LeeDatosEnlace(Escribe("Enlace", " \"9\" , \"\" ,\"#TRUE#\"  \n\"O\",\"#FALSE#\",\"#FALSE#\""));
  // The last line of this file has no line end at all, and that is accepted as well.
  ASSERT_TRUE(holgado);
  EXPECT_EQ(holgado->paciente, QStringLiteral("9"));
  EXPECT_TRUE(holgado->abre);
}

TEST_F(EnlaceTest, ProgramaInTheHubsAndTheAdministrationsForm) {
  const DatosPrograma hub{QStringLiteral("123"), QStringLiteral("D1"), true};
  EXPECT_EQ(BytesDatosPrograma(hub, FormaBandera::Texto), QByteArray("\"123\",\"D1\",\"#TRUE#\"\r\n"));
  const DatosPrograma admin{QStringLiteral("123"), QString(), true};
  EXPECT_EQ(BytesDatosPrograma(admin, FormaBandera::Desnuda), QByteArray("\"123\",\"\",#TRUE#\r\n"));
  // Both IDs may be empty, so a hand-over that names no patient can still be written and read.
  const DatosPrograma salida{QString(), QString(), false};
  EXPECT_EQ(BytesDatosPrograma(salida, FormaBandera::Texto), QByteArray("\"\",\"\",\"#FALSE#\"\r\n"));

  // The reader is not told which form was used: it has to recognise the quoted and the bare flag
  // by itself.
  for (const auto& [datos, forma] : {std::pair{hub, FormaBandera::Texto}, std::pair{admin, FormaBandera::Desnuda},
                                     std::pair{salida, FormaBandera::Desnuda}}) {
    const QString ruta = dir_.filePath(QStringLiteral("Programa"));
    ASSERT_TRUE(GrabaDatosPrograma(ruta, datos, forma));
    const auto leido = LeeDatosPrograma(ruta);
    ASSERT_TRUE(leido);
    EXPECT_TRUE(*leido == datos);
  }
}

TEST_F(EnlaceTest, ShortOrDamagedProgramaIsRefused) {
  // In order: an empty file, a missing flag, a flag that is neither value, a stray quote inside
  // the ID, a fourth item and an ID of ten characters.
  const QByteArray casos[] = {"", "\"123\",\"D1\"\r\n", "\"123\",\"D1\",\"perhaps\"\r\n",
                              "\"12\"3\",\"D1\",\"#TRUE#\"\r\n", "\"123\",\"D1\",\"#TRUE#\",\"x\"\r\n",
                              "\"1234567890\",\"D1\",\"#TRUE#\"\r\n"};
  for (const QByteArray& bytes : casos) {
    FalloLectura fallo;
    EXPECT_FALSE(LeeDatosPrograma(Escribe("Programa", bytes), &fallo)) << bytes.constData();
    EXPECT_NE(fallo.tipo, ErrorLectura::Ninguno);
  }
}

// A quote or a line end in an ID would shift every later item: nothing is written at all.
TEST_F(EnlaceTest, WritersRefuseTextsThatCannotBeStored) {
  // "old" is no valid hand-over; it is only a mark that shows at the end whether any of the
  // refused writes touched the file.
  const QString enlace = Escribe("Enlace", "old");
  const QString programa = Escribe("Programa", "old");
  DatosEnlace datos;
  datos.paciente = QStringLiteral("1\"2");
  QString error;
  EXPECT_FALSE(GrabaDatosEnlace(enlace, datos, &error));
  EXPECT_FALSE(error.isEmpty());
  // The patient is made valid again first, so that the refusals that follow can only come from the
  // result.
  datos.paciente = QStringLiteral("12");
  datos.resultado = QStringLiteral("a\r\nb");
  EXPECT_FALSE(GrabaDatosEnlace(enlace, datos));
  datos.resultado = QStringLiteral("Ω(2024-03-15)10h05m");  // not in the code page: would become '?'
  EXPECT_FALSE(GrabaDatosEnlace(enlace, datos));
  EXPECT_FALSE(GrabaDatosPrograma(programa, {QStringLiteral("1"), QStringLiteral("D\""), true}, FormaBandera::Texto));
  // IDs are held to the ID rule before they reach any file.
  datos.resultado.clear();
  // The IDs are far too long, with a space and with a path separator. Only the first 20 characters
  // are printed on failure, to keep the 10000 sevens out of the log.
  for (const QString& id : {QString(10000, u'7'), QStringLiteral("a b"), QStringLiteral("1/2")}) {
    datos.paciente = id;
    // Cleared on each turn, so that a message left by the previous ID cannot satisfy the check.
    error.clear();
    EXPECT_FALSE(GrabaDatosEnlace(enlace, datos, &error)) << id.left(20).toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("patient ID"))) << error.toStdString();
    EXPECT_FALSE(GrabaDatosPrograma(programa, {id, QString(), true}, FormaBandera::Texto));
  }
  // The doctor's ID is held to the rule too, even when the patient's is valid.
  EXPECT_FALSE(GrabaDatosPrograma(programa, {QStringLiteral("1"), QStringLiteral("../D"), true}, FormaBandera::Texto));
  EXPECT_EQ(Lee(enlace), QByteArray("old"));
  EXPECT_EQ(Lee(programa), QByteArray("old"));
}

}  // namespace
}  // namespace veq
