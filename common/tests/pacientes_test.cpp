/*
 * Exercises the patient list store from raw bytes to memory and back. A test takes a fixture file,
 * or writes literal bytes to a temporary folder, and LeePacientes turns them into a ListaPacientes
 * or reports the reason in a FalloLectura. The list may then be cut, cleaned, converted or sorted
 * before BytesPacientes or GrabaPacientes yields bytes to compare. The sign of the leading count
 * separates the two stored forms: negative for scrambled names, positive for plain names after a
 * placeholder record. Tests share no written files, as gtest builds a new PacientesTest with its
 * own folder for each.
 */
#include "common/pacientes.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "common/codifica.h"
#include "common/cp1252.h"
#include "platform/files.h"

namespace veq {
namespace {

// VEQ_FIXTURES has to be a string literal, because it is joined to the folder name at compile
// time.
QString Fixture(const char* nombre) {
  return QStringLiteral(VEQ_FIXTURES "/almacenes/") + QLatin1String(nombre);
}
// A file that cannot be read gives an empty array, the same as an empty file, so tests check that
// a write succeeded before comparing its bytes.
QByteArray Lee(const QString& ruta) { return platform::readAll(ruta).value_or(QByteArray()); }
// Takes code page 1252 bytes, so "\xe9" is é whatever the encoding of this source. The text ends
// at the first NUL.
QString Cp(const char* bytes) { return DecodificaCp1252(QByteArray(bytes)); }

std::vector<QString> IDs(const ListaPacientes& lista) {
  std::vector<QString> ids;
  for (const FichaPaciente& f : lista.pacientes) ids.push_back(f.id);
  return ids;
}

class PacientesTest : public ::testing::Test {
 protected:
  // Truncating lets a loop reuse one name for case after case. The QFile closes as the function
  // returns, so the bytes are flushed before the caller opens the path. EXPECT is used because
  // ASSERT cannot stand in a function that returns a value.
  QString Escribe(const QByteArray& bytes, const QString& nombre = QStringLiteral("Pacientes")) {
    const QString ruta = dir_.filePath(nombre);
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    return ruta;
  }
  // Builds the path and creates nothing, so it also serves for files that must be absent.
  QString Ruta(const char* nombre) const { return dir_.filePath(QLatin1String(nombre)); }
  QTemporaryDir dir_;
};

// The current form as the layout gives it: -n, then ID plain and name scrambled. What is read
// is written back byte for byte.
TEST_F(PacientesTest, CurrentFormReadsAndRewritesByteForByte) {
  FalloLectura fallo;
  const auto lista = LeePacientes(Fixture("Pacientes_actual"), &fallo);
  ASSERT_TRUE(lista) << fallo.detalle.toStdString();
  EXPECT_EQ(lista->forma, FormaPacientes::Codificada);
  // File order is kept: reading does not sort. The literal is split before "ez" because a hex
  // escape takes as many hex digits as follow, and "\xf1e" would be one oversized character.
  const std::vector<FichaPaciente> esperados = {
      {QStringLiteral("A12"), QStringLiteral("Ana Ruiz")},
      {QStringLiteral("b7"), Cp("Jos\xe9 N\xfa\xf1" "ez")},
      {QStringLiteral("10"), QString()},
  };
  EXPECT_EQ(lista->pacientes, esperados);
  EXPECT_EQ(BytesPacientes(*lista), Lee(Fixture("Pacientes_actual")));

  QString error;
  ASSERT_TRUE(GrabaPacientes(Ruta("Pacientes"), *lista, &error)) << error.toStdString();
  EXPECT_EQ(Lee(Ruta("Pacientes")), Lee(Fixture("Pacientes_actual")));
}

// The old form: count 2, the empty placeholder, then the two patients; the hub's start rewrites
// it unchanged, in the same form.
TEST_F(PacientesTest, OldPlainFormReadsWithPlaceholderAndRewritesUnchanged) {
  auto lista = LeePacientes(Fixture("Pacientes_plano"));
  ASSERT_TRUE(lista);
  EXPECT_EQ(lista->forma, FormaPacientes::Plana);
  // The placeholder is held apart from the patients, so a count of 2 gives two entries although
  // the file has three records.
  EXPECT_EQ(lista->marcador, FichaPaciente{});
  const std::vector<FichaPaciente> esperados = {
      {QStringLiteral("B2"), Cp("Luis G\xf3mez")},
      {QStringLiteral("A1"), QStringLiteral("Marta")},
  };
  EXPECT_EQ(lista->pacientes, esperados);
  // The hub's cut must leave short IDs such as B2 and A1 alone, or the rewrite below would differ
  // from the fixture.
  RecortaIDs(*lista);
  ASSERT_TRUE(GrabaPacientes(Ruta("Pacientes"), *lista));
  EXPECT_EQ(Lee(Ruta("Pacientes")), Lee(Fixture("Pacientes_plano")));
}

// "0" alone is the empty current store (both programs write it so); with its placeholder line
// it is the empty old store. Each reads back in its own form.
TEST_F(PacientesTest, EmptyStoresKeepTheirForm) {
  struct Caso {
    QByteArray bytes;
    FormaPacientes forma;
  };
  // Zero has no sign to tell the forms apart, so the placeholder line after it decides.
  const Caso casos[] = {
      {"0\r\n", FormaPacientes::Codificada},
      {"0\r\n\"\",\"\"\r\n", FormaPacientes::Plana},
  };
  for (const Caso& caso : casos) {
    const auto lista = LeePacientes(Escribe(caso.bytes));
    ASSERT_TRUE(lista) << caso.bytes.toStdString();
    EXPECT_EQ(lista->forma, caso.forma);
    EXPECT_TRUE(lista->pacientes.empty());
    EXPECT_EQ(BytesPacientes(*lista), caso.bytes);
  }
  // A default-constructed list is thus an empty store in the current form.
  EXPECT_EQ(BytesPacientes(ListaPacientes{}), QByteArray("0\r\n"));
}

// A damaged store is refused whole: nothing of it reaches the caller, so nothing half-read is
// ever written back over it.
TEST_F(PacientesTest, DamagedStoresAreRefusedWhole) {
  struct Caso {
    const char* que;
    QByteArray bytes;
    ErrorLectura error;
  };
  // The count fixes how many records must follow. With -3 and two records the third is missing; a
  // plain count of 2 needs three records, the placeholder included, so two are too few. With -1
  // the second record is left over and gives a different error. -32767 fits 16 bits and fails only
  // for want of records, while -40000 is refused as a number.
  const Caso casos[] = {
      {"empty file", "", ErrorLectura::FinDeArchivo},
      {"count is not a number", "abc\r\n\"A1\",\"Dre\"\r\n", ErrorLectura::TipoErroneo},
      {"fewer records than the count", "-3\r\n\"A1\",\"Dre\"\r\n\"A2\",\"Dre\"\r\n",
       ErrorLectura::FinDeArchivo},
      {"last name missing", "-2\r\n\"A1\",\"Dre\"\r\n\"A2\"\r\n", ErrorLectura::FinDeArchivo},
      {"old form without its placeholder", "2\r\n\"A1\",\"x\"\r\n\"A2\",\"y\"\r\n",
       ErrorLectura::FinDeArchivo},
      {"more records than the count", "-1\r\n\"A1\",\"Dre\"\r\n\"A2\",\"Dre\"\r\n",
       ErrorLectura::TipoErroneo},
      {"huge count, one record", "-32767\r\n\"A1\",\"Dre\"\r\n", ErrorLectura::FinDeArchivo},
      {"count beyond 16 bits", "-40000\r\n\"A1\",\"Dre\"\r\n", ErrorLectura::FueraDeRango},
      {"count beyond 32 bits", "99999999999\r\n", ErrorLectura::FueraDeRango},
      {"control byte", "-1\r\n\"A1\",\"D\x01re\"\r\n", ErrorLectura::NoEsTexto},
  };
  for (const Caso& caso : casos) {
    // Declared inside the loop so that the error of an earlier case cannot satisfy this one.
    FalloLectura fallo;
    EXPECT_FALSE(LeePacientes(Escribe(caso.bytes), &fallo)) << caso.que;
    EXPECT_EQ(fallo.tipo, caso.error) << caso.que << ": " << fallo.detalle.toStdString();
  }
  // A missing file is told apart from an empty one, which gives FinDeArchivo above.
  FalloLectura fallo;
  EXPECT_FALSE(LeePacientes(Ruta("NoExiste"), &fallo));
  EXPECT_EQ(fallo.tipo, ErrorLectura::NoAbre);
}

// n patients are written as -n and come back the same, whatever their names hold.
TEST_F(PacientesTest, CurrentFormRoundTripsAwkwardNames) {
  ListaPacientes lista;
  // Characters from both ends of the upper half of the code page, 0x80 and 0xff, must survive the
  // scrambling. None of these names holds a character from 181 to 190, which the writer refuses.
  lista.pacientes = {
      {QStringLiteral("1"), QStringLiteral("  leading and trailing blanks  ")},
      {QStringLiteral("2"), QStringLiteral("Comma, inside")},
      {QStringLiteral("3"), QStringLiteral("Quote \" scrambles to a storable character")},
      {QStringLiteral("4"), Cp("\x80 \xe1\xe9\xed\xf3\xfa \xd1\xf1 \xfc \xff")},
      {QStringLiteral("5"), QString()},
  };
  const QString ruta = Ruta("Pacientes");
  QString error;
  ASSERT_TRUE(GrabaPacientes(ruta, lista, &error)) << error.toStdString();
  EXPECT_TRUE(Lee(ruta).startsWith("-5\r\n"));
  const auto leida = LeePacientes(ruta);
  ASSERT_TRUE(leida);
  EXPECT_EQ(*leida, lista);
  // The names are not there in the clear.
  EXPECT_FALSE(Lee(ruta).contains("Comma"));
}

// What would not read back the same is refused before anything is written, and the old store
// stays as it was.
TEST_F(PacientesTest, WriterRefusesWhatWouldNotReadBack) {
  struct Caso {
    const char* que;
    FormaPacientes forma;
    FichaPaciente ficha;
  };
  // IDs are stored plain between quotes, so a quote or line end would break the record. Names are
  // judged after scrambling, which moves the first character up by 3: '|' is 124 and becomes 127,
  // and 31 becomes 34, the quote. In the plain form the name's own quote is the obstacle.
  const Caso casos[] = {
      {"quote in an ID", FormaPacientes::Codificada, {QStringLiteral("A\"1"), QStringLiteral("x")}},
      {"line end in an ID", FormaPacientes::Codificada, {QStringLiteral("A\n1"), QStringLiteral("x")}},
      {"character outside the code page", FormaPacientes::Codificada,
       {QStringLiteral("A1"), QString(QChar(0x4E00))}},
      {"character 181..190 cannot unscramble", FormaPacientes::Codificada,
       {QStringLiteral("A1"), Cp("\xb9")}},
      {"'|' scrambles to DEL", FormaPacientes::Codificada, {QStringLiteral("A1"), QStringLiteral("|")}},
      {"control character scrambles to a quote", FormaPacientes::Codificada,
       {QStringLiteral("A1"), QString(QChar(31))}},
      {"quote in a plain name", FormaPacientes::Plana, {QStringLiteral("A1"), QStringLiteral("a\"b")}},
  };
  // Written once and shared by the cases, so a write that slipped through in one of them would
  // show in the byte comparison.
  const QString ruta = Escribe("-1\r\n\"OLD\",\"RNI\"\r\n");
  for (const Caso& caso : casos) {
    ListaPacientes lista;
    lista.forma = caso.forma;
    // The storable patient comes first, so the check has to look beyond the first record and
    // refuse the list for a single bad one.
    lista.pacientes = {{QStringLiteral("OK"), QStringLiteral("fine")}, caso.ficha};
    QString error;
    EXPECT_FALSE(PacientesAlmacenables(lista)) << caso.que;
    EXPECT_FALSE(GrabaPacientes(ruta, lista, &error)) << caso.que;
    EXPECT_FALSE(error.isEmpty()) << caso.que;
    EXPECT_EQ(Lee(ruta), QByteArray("-1\r\n\"OLD\",\"RNI\"\r\n")) << caso.que;
  }
  ListaPacientes muchos;
  // One record above the maximum, filled with a plain ID and an empty name so that the number of
  // patients is what gets tested.
  muchos.pacientes.resize(MaximoPacientes + 1, FichaPaciente{QStringLiteral("A"), QString()});
  EXPECT_FALSE(PacientesAlmacenables(muchos));
}

// The hub cuts a stored ID of 12 characters to 9 and writes it back so.
TEST_F(PacientesTest, HubCutsLongIDsToNine) {
  auto lista = LeePacientes(Fixture("Pacientes_id_largo"));
  ASSERT_TRUE(lista);
  // Reading keeps the full 12 characters; the cut is a separate step that the caller asks for.
  EXPECT_EQ(lista->pacientes.at(0).id, QStringLiteral("ABCDEFGHIJKL"));
  RecortaIDs(*lista);
  EXPECT_EQ(lista->pacientes.at(0).id, QStringLiteral("ABCDEFGHI"));
  EXPECT_EQ(lista->pacientes.at(0).nombre, QStringLiteral("Pedro"));
  ASSERT_TRUE(GrabaPacientes(Ruta("Pacientes"), *lista));
  // The name is scrambled but keeps its length. The shift is not the same for every character: P
  // to S is 3, e to i is 4.
  EXPECT_EQ(Lee(Ruta("Pacientes")), QByteArray("-1\r\n\"ABCDEFGHI\",\"Sihur\"\r\n"));
}

// The administration program turns an old store into the current form (the placeholder as a
// patient, then dropped for its empty ID) and cleans the IDs without cutting them.
TEST_F(PacientesTest, AdministrationConvertsOldStoreAndCleansIDs) {
  // Four patients after the placeholder. The literal is split after \xe9 because the digit 1 would
  // otherwise join the hex escape.
  const QByteArray viejo =
      "4\r\n\"\",\"\"\r\n\"AB#C\",\"Ana\"\r\n\"\xe9" "1\",\"Luis\"\r\n\"%%\",\"Nadie\"\r\n"
      "\"ABCDEFGHIJKL\",\"Largo\"\r\n";
  const auto plana = LeePacientes(Escribe(viejo));
  ASSERT_TRUE(plana);
  ASSERT_EQ(plana->forma, FormaPacientes::Plana);
  ListaPacientes lista = ConviertePacientes(*plana);
  EXPECT_EQ(lista.forma, FormaPacientes::Codificada);
  // Conversion drops nothing: the placeholder and four patients make 5.
  EXPECT_EQ(lista.pacientes.size(), 5u);
  // Disallowed characters go first, then records whose ID is left empty: AB#C becomes ABC and é1
  // becomes 1, while the placeholder and %% vanish, so 5 records become 3.
  LimpiaIDs(lista);
  const std::vector<FichaPaciente> esperados = {
      {QStringLiteral("ABC"), QStringLiteral("Ana")},
      {QStringLiteral("1"), QStringLiteral("Luis")},
      {QStringLiteral("ABCDEFGHIJKL"), QStringLiteral("Largo")},
  };
  EXPECT_EQ(lista.pacientes, esperados);

  // A placeholder that does hold an ID becomes the first patient.
  ListaPacientes conMarcador;
  conMarcador.forma = FormaPacientes::Plana;
  conMarcador.marcador = {QStringLiteral("Z9"), QStringLiteral("Old")};
  conMarcador.pacientes = {{QStringLiteral("A1"), QStringLiteral("New")}};
  ListaPacientes convertida = ConviertePacientes(conMarcador);
  LimpiaIDs(convertida);
  // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
  EXPECT_EQ(IDs(convertida), (std::vector<QString>{QStringLiteral("Z9"), QStringLiteral("A1")}));
}

// Character-code order: digits, capitals, small letters; and the code page's own order for the
// characters where it differs from Unicode. Equal keys keep their order.
TEST_F(PacientesTest, SortsInCodeOrderAndKeepsEqualKeysInOrder) {
  ListaPacientes lista;
  // IDs compare as text, so "10" precedes "9" because '1' is below '9'. The names number the
  // records, which shows that the two B entries stay as 2 then 5.
  lista.pacientes = {{QStringLiteral("b"), QStringLiteral("1")},
                     {QStringLiteral("B"), QStringLiteral("2")},
                     {QStringLiteral("10"), QStringLiteral("3")},
                     {QStringLiteral("9"), QStringLiteral("4")},
                     {QStringLiteral("B"), QStringLiteral("5")}};
  OrdenaPacientes(lista);
  const std::vector<FichaPaciente> porID = {{QStringLiteral("10"), QStringLiteral("3")},
                                            {QStringLiteral("9"), QStringLiteral("4")},
                                            {QStringLiteral("B"), QStringLiteral("2")},
                                            {QStringLiteral("B"), QStringLiteral("5")},
                                            {QStringLiteral("b"), QStringLiteral("1")}};
  EXPECT_EQ(lista.pacientes, porID);

  // The euro sign is 0x80 in the code page, below every accented letter (Unicode puts it above).
  ListaPacientes nombres;
  nombres.pacientes = {{QStringLiteral("1"), Cp("\xe9l")},
                       {QStringLiteral("2"), Cp("\x80uro")},
                       {QStringLiteral("3"), QStringLiteral("zeta")},
                       {QStringLiteral("4"), QStringLiteral("Zeta")}};
  OrdenaNombres(nombres);
  // First bytes in rising order: Z 0x5A, z 0x7A, the euro sign 0x80, é 0xE9.
  EXPECT_EQ(IDs(nombres), (std::vector<QString>{QStringLiteral("4"), QStringLiteral("3"),
                                                QStringLiteral("2"), QStringLiteral("1")}));
}

// The comparison respects case, and the result is a zero-based index: "abc" stands at 0 and 2, and
// 2 is returned. An empty ID finds nobody.
TEST_F(PacientesTest, FindsTheLastPatientWithExactlyThatID) {
  ListaPacientes lista;
  lista.pacientes = {{QStringLiteral("abc"), QStringLiteral("first")},
                     {QStringLiteral("ABC"), QStringLiteral("capitals")},
                     {QStringLiteral("abc"), QStringLiteral("joined")}};
  EXPECT_EQ(BuscaPaciente(lista, QStringLiteral("abc")), std::optional<std::size_t>(2));
  EXPECT_EQ(BuscaPaciente(lista, QStringLiteral("ABC")), std::optional<std::size_t>(1));
  EXPECT_FALSE(BuscaPaciente(lista, QStringLiteral("Abc")));
  EXPECT_FALSE(BuscaPaciente(lista, QString()));
}

TEST_F(PacientesTest, TypedIDsKeepOnlyAllowedCharactersCutToNine) {
  struct Caso {
    QString tecleado;
    QString limpio;
  };
  // Letters outside ASCII are dropped like blanks and punctuation. Dots and slashes go too, so
  // "../x" leaves just x.
  const Caso casos[] = {
      {QStringLiteral("ab c#"), QStringLiteral("abc")},
      {QStringLiteral("ABCDEFGHIJK"), QStringLiteral("ABCDEFGHI")},
      {QStringLiteral("%%"), QString()},
      {QStringLiteral("-_"), QStringLiteral("-_")},
      {QStringLiteral("a/b\\c d"), QStringLiteral("abcd")},
      {QStringLiteral("../x"), QStringLiteral("x")},
      {QStringLiteral("A(1)\"2\""), QStringLiteral("A12")},
      {Cp("\xf1" "1\xe9"), QStringLiteral("1")},
      {QStringLiteral("a\tb\r\nc"), QStringLiteral("abc")},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(FiltraID(caso.tecleado), caso.limpio) << caso.tecleado.toStdString();
    // Whatever the filter leaves is a valid ID unless nothing is left.
    EXPECT_EQ(IDPacienteValido(FiltraID(caso.tecleado)), !caso.limpio.isEmpty());
  }
  // The validator repairs nothing: ten characters, one over the limit, are refused where the
  // filter would cut them.
  for (const QString& malo : {QString(), QStringLiteral("ABCDEFGHIJ"), QStringLiteral("a b"),
                              QStringLiteral("a/b"), QStringLiteral(".."), QStringLiteral("A(1"),
                              Cp("\xf1")})
    EXPECT_FALSE(IDPacienteValido(malo)) << malo.toStdString();
  EXPECT_TRUE(IDPacienteValido(QStringLiteral("Az09-_")));
}

// The monthly copy holds the list as it was at the month's first start.
TEST_F(PacientesTest, MonthlyCopyIsWrittenOncePerMonth) {
  EXPECT_EQ(NombreCopiaPacientes(QDate(2024, 3, 15)), QStringLiteral("Copy-2024-03"));
  EXPECT_EQ(NombreCopiaPacientes(QDate(2025, 12, 1)), QStringLiteral("Copy-2025-12"));

  const QString raiz = dir_.path();
  ListaPacientes lista = *LeePacientes(Fixture("Pacientes_actual"));
  EXPECT_EQ(CopiaPacientes(raiz, lista, QDate(2024, 3, 1)), ResultadoCopia::Escrita);
  EXPECT_EQ(Lee(raiz + QStringLiteral("/Copy-2024-03")), Lee(Fixture("Pacientes_actual")));

  // Changing the list makes a second write in March visible, since the copy would then no longer
  // match the fixture.
  lista.pacientes.pop_back();
  EXPECT_EQ(CopiaPacientes(raiz, lista, QDate(2024, 3, 20)), ResultadoCopia::YaExiste);
  EXPECT_EQ(Lee(raiz + QStringLiteral("/Copy-2024-03")), Lee(Fixture("Pacientes_actual")));

  // A plain store is copied in its own form.
  const ListaPacientes plana = *LeePacientes(Fixture("Pacientes_plano"));
  EXPECT_EQ(CopiaPacientes(raiz, plana, QDate(2024, 4, 2)), ResultadoCopia::Escrita);
  EXPECT_EQ(Lee(raiz + QStringLiteral("/Copy-2024-04")), Lee(Fixture("Pacientes_plano")));

  QString error;
  // The folder is not created on the way, so the copy fails and says why.
  EXPECT_EQ(CopiaPacientes(raiz + QStringLiteral("/missing"), lista, QDate(2024, 3, 1), &error),
            ResultadoCopia::Fallo);
  EXPECT_FALSE(error.isEmpty());
}

// A new store has one patient, with ID 0, and so starts with -1. The hub and the administration
// program pass different names.
TEST_F(PacientesTest, FirstStoreHoldsPatientZero) {
  const ListaPacientes lista = PacientesIniciales(NombrePacienteInicialAdministracion);
  EXPECT_EQ(BytesPacientes(lista), QByteArray("-1\r\n\"0\",\"Wiww\"\r\n"));
  EXPECT_EQ(NombrePacienteInicialHub.size(), 7);
  EXPECT_TRUE(PacientesAlmacenables(PacientesIniciales(NombrePacienteInicialHub)));
}

}  // namespace
}  // namespace veq
