/*
 * Tests how the doctors' store is read, written and created, and how a typed code is matched
 * against its table. Store tests put bytes or a ListaDoctores through the reader and writer in a
 * temporary directory, then compare the parsed table, the raw bytes or the reported error. The
 * fixture store and TablaFixture() hold the same data, so a change to one needs the same change to
 * the other, and the scripted draws must follow as well. Further tests cover the plain code file,
 * the login decision and the character rules for codes and IDs.
 */
#include "common/doctores.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <deque>

#include "common/cp1252.h"
#include "platform/files.h"

namespace veq {
namespace {

// VEQ_FIXTURES has to be a string literal macro, because it is joined to the folder name at
// compile time.
QString Fixture(const char* nombre) {
  return QStringLiteral(VEQ_FIXTURES "/almacenes/") + QLatin1String(nombre);
}
// A file that cannot be read gives empty bytes, the same result as an empty file.
QByteArray Lee(const QString& ruta) { return platform::readAll(ruta).value_or(QByteArray()); }
// The argument ends at its first zero byte, so a text holding one cannot be passed this way.
QString Cp(const char* bytes) { return DecodificaCp1252(QByteArray(bytes)); }

// Draws for the hidden codes from a script: for each code its position, then its 12 filler
// characters (those the code covers included, as OcultaClave draws them).
SorteoEntero Guion(std::deque<int>& guion) {
  // The deque is captured by reference: it must outlive the returned function, and the caller can
  // look at it afterwards to see how many draws were taken.
  return [&guion](int desde, int hasta) {
    EXPECT_FALSE(guion.empty());
    const int valor = guion.front();
    guion.pop_front();
    // Both ends of the range are allowed values. A scripted draw outside what the writer asked for
    // fails here, not later as a puzzling byte difference.
    EXPECT_GE(valor, desde);
    EXPECT_LE(valor, hasta);
    return valor;
  };
}
// Adds one entry for the position and one per filler character, so a 12-character filler makes 13
// draws. The cast keeps bytes above 0x7F positive where char is signed.
void Anade(std::deque<int>& guion, int posicion, const char* relleno) {
  guion.push_back(posicion);
  for (const char* c = relleno; *c; ++c) guion.push_back(static_cast<unsigned char>(*c));
}

// The table the fixture holds: typed from the layout, hidden codes at positions 3, 2 and 5.
ListaDoctores TablaFixture() {
  ListaDoctores lista;
  lista.administrador = QStringLiteral("8261");
  // The literal is split after \xf1 because a hex escape takes in every hex digit that follows it.
  // Unsplit, the 9 would join the escape and the code would not be the four characters meant.
  lista.doctores = {
      {QStringLiteral("D7"), QStringLiteral("ab12"), QStringLiteral("Ana Ruiz")},
      {QStringLiteral("1"), Cp("Z\xf1" "9k"), Cp("Luis G\xf3mez")},
  };
  return lista;
}

// GoogleTest builds a new object for each test, so every test starts with its own empty directory
// and no store left by another.
class DoctoresTest : public ::testing::Test {
 protected:
  // Replaces whatever the file held. The local QFile is closed when the function returns, so the
  // bytes are written out before the caller opens the returned path.
  QString Escribe(const QByteArray& bytes, const char* nombre = "Doctores") {
    const QString ruta = Ruta(nombre);
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    return ruta;
  }
  // Only builds the path and creates nothing, which is why the tests for missing files can use it.
  QString Ruta(const char* nombre) const { return dir_.filePath(QLatin1String(nombre)); }
  // Its destructor removes the directory with all the files written in it.
  QTemporaryDir dir_;
};

TEST_F(DoctoresTest, ReadsTheStoreAsTheLayoutGivesIt) {
  FalloLectura fallo;
  const auto lista = LeeDoctores(Fixture("Doctores"), &fallo);
  // The assertion ends the test here on failure, before the empty optional would be dereferenced
  // below.
  ASSERT_TRUE(lista) << fallo.detalle.toStdString();
  EXPECT_EQ(*lista, TablaFixture());
}

// With the same draws the writer gives the fixture byte for byte.
TEST_F(DoctoresTest, WritesByteForByteWithGivenDraws) {
  // The draws stand in the order the codes are written: the administrator's first, then each
  // doctor's in list order. Three codes at 13 draws each make 39 entries; swapping two blocks
  // would change the bytes.
  std::deque<int> guion;
  Anade(guion, 3, "xABCDQp-~0aZ");
  Anade(guion, 2, "WXYZmnopqrst");
  Anade(guion, 5, "abcEFGHvwxyz");
  EXPECT_EQ(BytesDoctores(TablaFixture(), Guion(guion)), Lee(Fixture("Doctores")));
  // Matching bytes alone would not show draws left over, so the script must also be used up
  // exactly.
  EXPECT_TRUE(guion.empty());
}

// Every write hides the codes anew; what is read back is the same table, and no code, ID or
// name stands in the file in the clear.
TEST_F(DoctoresTest, RoundTripHidesEveryCodeAndName) {
  ListaDoctores lista;
  lista.administrador = QStringLiteral("Adm9");
  lista.doctores = {{QStringLiteral("DR7X"), QStringLiteral("ab12"), QStringLiteral("Garcia")},
                    {QStringLiteral("KL"), QStringLiteral("Q9q9"), QStringLiteral("Lopez")},
                    {QStringLiteral("MNO"), Cp("\xd1\xf1zZ"), QStringLiteral("Perez")}};
  const QString ruta = Ruta("Doctores");
  QString error;
  ASSERT_TRUE(GrabaDoctores(ruta, lista, &error)) << error.toStdString();
  const QByteArray primera = Lee(ruta);
  ASSERT_TRUE(GrabaDoctores(ruta, lista, &error)) << error.toStdString();
  const QByteArray segunda = Lee(ruta);
  // Path and table are the same in both writes, so only fresh draws can make the bytes differ.
  EXPECT_NE(primera, segunda);
  for (const QByteArray& bytes : {primera, segunda}) {
    // The count stays readable at the start of the file: three doctors give 3, a comma and the
    // opening quote of the administrator's hidden code.
    EXPECT_TRUE(bytes.startsWith("3,\""));
    // Each text is searched for in its code page bytes, the form it would have in the file.
    // Searching for UTF-8 would miss the letters outside ASCII.
    for (const QString& claro :
         {QStringLiteral("Adm9"), QStringLiteral("ab12"), QStringLiteral("Q9q9"), Cp("\xd1\xf1zZ"),
          QStringLiteral("DR7X"), QStringLiteral("Garcia"), QStringLiteral("Lopez")})
      EXPECT_FALSE(bytes.contains(CodificaCp1252(claro))) << claro.toStdString();
  }
  // Reads the second write, which shows that saving over an existing store also leaves a complete
  // table.
  const auto leida = LeeDoctores(ruta);
  ASSERT_TRUE(leida);
  EXPECT_EQ(*leida, lista);
}

TEST_F(DoctoresTest, DamagedStoresAreRefusedWhole) {
  // The two stores differ only in their number of doctors. 100 is accepted and 101 refused, so the
  // limit includes 100. All the doctor lines are equal, which also shows that the reader does not
  // refuse repeated IDs or codes.
  QByteArray cien = "100,\"Ix;6:4Qp-~0aZ\"\r\n";
  for (int i = 0; i < 100; ++i) cien += "\"G;\",\"Hdf55mnopqrst\",\"Dre#Uym}\"\r\n";
  QByteArray cientoUno = "101,\"Ix;6:4Qp-~0aZ\"\r\n";
  for (int i = 0; i < 101; ++i) cientoUno += "\"G;\",\"Hdf55mnopqrst\",\"Dre#Uym}\"\r\n";
  ASSERT_TRUE(LeeDoctores(Escribe(cien)));
  EXPECT_EQ(LeeDoctores(Escribe(cien))->doctores.size(), 100u);

  struct Caso {
    const char* que;
    QByteArray bytes;
    ErrorLectura error;
  };
  // The error tells the kinds of damage apart. A file that stops too early gives FinDeArchivo:
  // with "0" alone, the count is read and the administrator's code is missing. A number outside 0
  // to 100 gives FueraDeRango, while a count that is no number, a hidden code that cannot be
  // undone or a line beyond the count gives TipoErroneo.
  const Caso casos[] = {
      {"empty file", "", ErrorLectura::FinDeArchivo},
      {"count only", "0\r\n", ErrorLectura::FinDeArchivo},
      {"101 doctors", cientoUno, ErrorLectura::FueraDeRango},
      {"negative count", "-1,\"Ix;6:4Qp-~0aZ\"\r\n", ErrorLectura::FueraDeRango},
      {"marker names no position", "0,\"Ax;6:4Qp-~0aZ\"\r\n", ErrorLectura::TipoErroneo},
      {"hidden text too short", "0,\"K12\"\r\n", ErrorLectura::TipoErroneo},
      {"doctor's code damaged", "1,\"Ix;6:4Qp-~0aZ\"\r\n\"G;\",\"Zdf55mnopqrst\",\"Dre#Uym}\"\r\n",
       ErrorLectura::TipoErroneo},
      {"fewer doctors than the count", "2,\"Ix;6:4Qp-~0aZ\"\r\n\"G;\",\"Hdf55mnopqrst\",\"Dre#Uym}\"\r\n",
       ErrorLectura::FinDeArchivo},
      {"more doctors than the count", "0,\"Ix;6:4Qp-~0aZ\"\r\n\"G;\",\"Hdf55mnopqrst\",\"Dre#Uym}\"\r\n",
       ErrorLectura::TipoErroneo},
      {"count is not a number", "x,\"Ix;6:4Qp-~0aZ\"\r\n", ErrorLectura::TipoErroneo},
  };
  for (const Caso& caso : casos) {
    FalloLectura fallo;
    EXPECT_FALSE(LeeDoctores(Escribe(caso.bytes), &fallo)) << caso.que;
    EXPECT_EQ(fallo.tipo, caso.error) << caso.que << ": " << fallo.detalle.toStdString();
    // The failure says where, never what the code is.
    EXPECT_FALSE(fallo.detalle.contains(QStringLiteral("8261"))) << caso.que;
  }
  FalloLectura fallo;
  // A missing file has its own error, NoAbre, and is not taken for an empty one, which gives
  // FinDeArchivo.
  EXPECT_FALSE(LeeDoctores(Ruta("NoExiste"), &fallo));
  EXPECT_EQ(fallo.tipo, ErrorLectura::NoAbre);
}

// Codes that a hidden code would not give back exactly, and tables beyond 100 doctors, are
// refused before the file is touched.
TEST_F(DoctoresTest, WriterRefusesTablesThatWouldNotReadBack) {
  struct Caso {
    const char* que;
    ListaDoctores lista;
  };
  ListaDoctores cientoUno = TablaFixture();
  // The fixture's two doctors stay and 99 copies of the first are added. The temporary table lives
  // until the end of the statement, so the reference from front() is still valid while the copies
  // are made.
  cientoUno.doctores.resize(101, TablaFixture().doctores.front());
  // Builds a table with a single doctor, so that each case below can spoil one value and leave the
  // rest storable.
  const auto con = [](const QString& admin, FichaDoctor ficha) {
    ListaDoctores lista;
    lista.administrador = admin;
    lista.doctores = {ficha};
    return lista;
  };
  const FichaDoctor bien{QStringLiteral("D1"), QStringLiteral("ab12"), QStringLiteral("Ana")};
  // Each row has one reason to be refused. U+4E00 has no place in the code page, and "|" is byte
  // 0x7C, just below DEL at 0x7F.
  const Caso casos[] = {
      {"101 doctors", cientoUno},
      {"empty administrator code", con(QString(), bien)},
      {"short doctor's code", con(QStringLiteral("8261"), {QStringLiteral("D1"), QStringLiteral("12"), QStringLiteral("Ana")})},
      {"long doctor's code", con(QStringLiteral("8261"), {QStringLiteral("D1"), QStringLiteral("12345"), QStringLiteral("Ana")})},
      {"code character that cannot unscramble", con(QStringLiteral("8261"), {QStringLiteral("D1"), Cp("ab1\xb9"), QStringLiteral("Ana")})},
      {"name outside the code page", con(QStringLiteral("8261"), {QStringLiteral("D1"), QStringLiteral("ab12"), QString(QChar(0x4E00))})},
      {"ID that scrambles to DEL", con(QStringLiteral("8261"), {QStringLiteral("|"), QStringLiteral("ab12"), QStringLiteral("Ana")})},
      // Codes the login rule takes for the administrator before any doctor.
      {"doctor's code equal to the administrator code", con(QStringLiteral("8261"), {QStringLiteral("D1"), QStringLiteral("8261"), QStringLiteral("Ana")})},
      {"doctor's code equal to the master code", con(QStringLiteral("8261"), {QStringLiteral("D1"), CodigoMaestro(), QStringLiteral("Ana")})},
  };
  // A valid store is in place before the loop, and every case tries to overwrite this same file.
  // Any write that got through would show in the byte comparison at the end of its turn.
  const QString ruta = Escribe(Lee(Fixture("Doctores")));
  for (const Caso& caso : casos) {
    QString error;
    // The check and the writer must agree, so that a caller can ask first and get the answer that
    // saving would give.
    EXPECT_FALSE(DoctoresAlmacenables(caso.lista)) << caso.que;
    EXPECT_FALSE(GrabaDoctores(ruta, caso.lista, &error)) << caso.que;
    EXPECT_FALSE(error.isEmpty()) << caso.que;
    // The path at the start of the message is skipped, because a temporary directory's name could
    // contain the code by chance. An empty code is passed over since every string contains the
    // empty string.
    for (const FichaDoctor& ficha : caso.lista.doctores)
      if (!ficha.clave.isEmpty()) {
        EXPECT_FALSE(error.mid(ruta.size()).contains(ficha.clave)) << caso.que;
      }
    EXPECT_EQ(Lee(ruta), Lee(Fixture("Doctores"))) << caso.que;
  }
  EXPECT_TRUE(ClaveGuardable(QStringLiteral("zZ09")));
  EXPECT_TRUE(ClaveGuardable(Cp("\xd1\xf1\xd1\xf1")));
  EXPECT_FALSE(ClaveGuardable(QStringLiteral("abc")));
  ListaDoctores lista;
  lista.administrador = QStringLiteral("8261");
  // One digit away from the administrator's 8261 is enough to be admissible. The refusals after it
  // are for the administrator's code, the master code and a code of three characters.
  EXPECT_TRUE(ClaveDoctorAdmisible(QStringLiteral("8262"), lista));
  EXPECT_FALSE(ClaveDoctorAdmisible(QStringLiteral("8261"), lista));
  EXPECT_FALSE(ClaveDoctorAdmisible(CodigoMaestro(), lista));
  EXPECT_FALSE(ClaveDoctorAdmisible(QStringLiteral("abc"), lista));
}

// A missing store is created with no doctors and the default administrator code; an existing
// one is never touched.
TEST_F(DoctoresTest, MissingStoreIsCreatedWithTheDefaultCode) {
  const QString ruta = Ruta("Doctores");
  QString error;
  ASSERT_EQ(CreaDoctoresSiFalta(ruta, &error), ResultadoCreacion::Creado) << error.toStdString();
  const auto lista = LeeDoctores(ruta);
  ASSERT_TRUE(lista);
  EXPECT_EQ(lista->administrador, ClaveAdministradorDefecto());
  EXPECT_TRUE(lista->doctores.empty());
  EXPECT_TRUE(Lee(ruta).startsWith("0,\""));
  EXPECT_FALSE(Lee(ruta).contains(CodificaCp1252(ClaveAdministradorDefecto())));

  // Writing hides the codes with new draws, so even saving the same table again would change the
  // bytes. Equal bytes therefore show that the existing store was not rewritten.
  const QByteArray antes = Lee(ruta);
  EXPECT_EQ(CreaDoctoresSiFalta(ruta), ResultadoCreacion::YaExiste);
  EXPECT_EQ(Lee(ruta), antes);
  // The parent folder does not exist, and it is not created on the way: the result is Fallo.
  EXPECT_EQ(CreaDoctoresSiFalta(Ruta("missing/Doctores")), ResultadoCreacion::Fallo);
}

// The README tells a new clinic the code its installation starts with, and it must be this
// build's code.
TEST_F(DoctoresTest, TheReadmeNamesTheCodeOfANewInstallation) {
  QFile readme(QStringLiteral(VEQ_DATA_DIR "/../README.md"));
  ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
  const QString texto = QString::fromUtf8(readme.readAll());
  // The phrase must match word for word, backquotes included, so rewording the README breaks this
  // test just as changing the default code does.
  EXPECT_TRUE(texto.contains(QStringLiteral("administrator code `%1`").arg(ClaveAdministradorDefecto())));
  EXPECT_TRUE(texto.contains(QStringLiteral("administration program")));
}

// IDs are compared as case-sensitive text, not as numbers: "10" comes before "B", and "B" before
// "b". The names are the original places, so the expected 3, 2, 4, 1 shows that the two "B"
// entries keep their order.
TEST_F(DoctoresTest, SortsByIDKeepingEqualIDsInOrder) {
  ListaDoctores lista;
  lista.administrador = QStringLiteral("8261");
  lista.doctores = {{QStringLiteral("b"), QStringLiteral("0001"), QStringLiteral("1")},
                    {QStringLiteral("B"), QStringLiteral("0002"), QStringLiteral("2")},
                    {QStringLiteral("10"), QStringLiteral("0003"), QStringLiteral("3")},
                    {QStringLiteral("B"), QStringLiteral("0004"), QStringLiteral("4")}};
  OrdenaDoctores(lista);
  std::vector<QString> nombres;
  for (const FichaDoctor& f : lista.doctores) nombres.push_back(f.nombre);
  EXPECT_EQ(nombres, (std::vector<QString>{QStringLiteral("3"), QStringLiteral("2"),
                                           QStringLiteral("4"), QStringLiteral("1")}));
}

// The plain mode: Pref/Clave holds one text; its code logs in as doctor "0", "General".
TEST_F(DoctoresTest, PlainModeCodeFile) {
  const std::optional<QString> codigo = LeeClave(Fixture("Clave"));
  ASSERT_TRUE(codigo);
  EXPECT_EQ(*codigo, QStringLiteral("4ab9"));
  const ListaDoctores lista = DoctoresDeClave(*codigo);
  ASSERT_EQ(lista.doctores.size(), 1u);
  EXPECT_EQ(lista.doctores[0],
            (FichaDoctor{QStringLiteral("0"), QStringLiteral("4ab9"), QStringLiteral("General")}));
  // There is no administrator's code of its own in this mode, so the login rule has to cope with
  // an empty one.
  EXPECT_TRUE(lista.administrador.isEmpty());

  const QString ruta = Ruta("Clave");
  ASSERT_TRUE(GrabaClave(ruta, ClaveAdministradorDefecto()));
  EXPECT_EQ(Lee(ruta), "\"" + CodificaCp1252(ClaveAdministradorDefecto()) + "\"\r\n");
  // The four texts are empty, too short, with a space and with a quote. After each refusal the
  // file must still hold the code saved before.
  for (const QString& malo : {QString(), QStringLiteral("12"), QStringLiteral("ab c"), QStringLiteral("a\"bc")}) {
    EXPECT_FALSE(GrabaClave(ruta, malo)) << malo.toStdString();
    EXPECT_EQ(LeeClave(ruta), ClaveAdministradorDefecto());
  }
  // The master code would log doctor "0" in as the administrator (not printed on failure).
  QString error;
  EXPECT_FALSE(GrabaClave(ruta, CodigoMaestro(), &error));
  EXPECT_FALSE(error.contains(CodigoMaestro()));
  EXPECT_EQ(LeeClave(ruta), ClaveAdministradorDefecto());
  FalloLectura fallo;
  EXPECT_FALSE(LeeClave(Ruta("NoExiste"), &fallo));
  EXPECT_EQ(fallo.tipo, ErrorLectura::NoAbre);
  // An empty file is refused and not read as an empty code.
  EXPECT_FALSE(LeeClave(Escribe("", "Vacio")));
}

// The login rule, case by case.
TEST_F(DoctoresTest, LoginRule) {
  // The table is made to clash: D1 and D3 share a code, and D4 has the administrator's. The writer
  // refuses D4's code, so the table is handed straight to the login rule.
  ListaDoctores lista;
  lista.administrador = QStringLiteral("8261");
  lista.doctores = {{QStringLiteral("D1"), QStringLiteral("ab12"), QStringLiteral("Ana")},
                    {QStringLiteral("D2"), Cp("Z\xf1" "9k"), QStringLiteral("Luis")},
                    {QStringLiteral("D3"), QStringLiteral("ab12"), QStringLiteral("Eva")},
                    {QStringLiteral("D4"), QStringLiteral("8261"), QStringLiteral("Same as admin")}};
  using Quien = Acceso::Quien;
  // The doctor field is the place in the list counted from 1, and 0 when no doctor logged in: D3
  // is the third entry and gives 3.
  struct Caso {
    QString texto;
    Quien quien;
    int doctor;
    QString id;
    QString nombre;
  };
  // The whole text must match. 826 is only the start of the administrator's code and 82611 runs
  // past it, so both are refused, and case counts for ñ as it does for plain letters.
  const Caso casos[] = {
      {QStringLiteral("8261"), Quien::Administrador, 0, {}, {}},  // admin before a doctor
      {CodigoMaestro(), Quien::Administrador, 0, {}, {}},
      {QStringLiteral("ab12"), Quien::Doctor, 3, QStringLiteral("D3"), QStringLiteral("Eva")},  // last wins
      {QStringLiteral("AB12"), Quien::Nadie, 0, {}, {}},  // case matters
      {Cp("Z\xf1" "9k"), Quien::Doctor, 2, QStringLiteral("D2"), QStringLiteral("Luis")},
      {Cp("z\xf1" "9k"), Quien::Nadie, 0, {}, {}},
      {Cp("Z\xd1" "9k"), Quien::Nadie, 0, {}, {}},
      {QStringLiteral("826"), Quien::Nadie, 0, {}, {}},
      {QStringLiteral("82611"), Quien::Nadie, 0, {}, {}},
      {QString(), Quien::Nadie, 0, {}, {}},
  };
  for (const Caso& caso : casos) {
    const Acceso acceso = CompruebaClave(caso.texto, lista);
    EXPECT_EQ(acceso.quien, caso.quien) << caso.texto.toStdString();
    EXPECT_EQ(acceso.aceptado(), caso.quien != Quien::Nadie);
    EXPECT_EQ(acceso.doctor, caso.doctor) << caso.texto.toStdString();
    EXPECT_EQ(acceso.idDoctor, caso.id) << caso.texto.toStdString();
    EXPECT_EQ(acceso.nombre, caso.nombre) << caso.texto.toStdString();
  }
  // The administration program takes only the administrator's codes.
  EXPECT_TRUE(EsClaveAdministrador(QStringLiteral("8261"), lista));
  EXPECT_TRUE(EsClaveAdministrador(CodigoMaestro(), lista));
  EXPECT_FALSE(EsClaveAdministrador(QStringLiteral("ab12"), lista));
  // An empty text equals the empty administrator code of a default table, yet it must not open the
  // administration program.
  EXPECT_FALSE(EsClaveAdministrador(QString(), ListaDoctores{}));

  // Plain mode: the code file's code is doctor "0"; the master code is still the administrator.
  const ListaDoctores plana = DoctoresDeClave(QStringLiteral("4ab9"));
  const Acceso general = CompruebaClave(QStringLiteral("4ab9"), plana);
  EXPECT_EQ(general.quien, Quien::Doctor);
  EXPECT_EQ(general.idDoctor, QStringLiteral("0"));
  EXPECT_EQ(general.nombre, QStringLiteral("General"));
  EXPECT_EQ(CompruebaClave(CodigoMaestro(), plana).quien, Quien::Administrador);
  // Four blanks have the length of a code but must match neither the doctor nor the empty
  // administrator's code.
  EXPECT_EQ(CompruebaClave(QStringLiteral("    "), plana).quien, Quien::Nadie);
}

TEST_F(DoctoresTest, CodeCharactersAndDoctorIDs) {
  // The ends of the ranges 0-9, A-Z and a-z are tried together with Ñ and ñ. Other accented
  // letters, such as é and Á below, are refused.
  for (const QChar c : QStringLiteral("09AZaz") + Cp("\xd1\xf1")) EXPECT_TRUE(CaracterDeClave(c)) << int(c.unicode());
  for (const QChar c : QStringLiteral(" .-_#\r\t") + Cp("\xe9\xc1"))
    EXPECT_FALSE(CaracterDeClave(c)) << int(c.unicode());
  EXPECT_TRUE(ClaveTecleable(Cp("z\xf1Z0")));
  EXPECT_FALSE(ClaveTecleable(QStringLiteral("z Z0")));

  // An empty ID is valid, and a hyphen is allowed inside one.
  for (const QString& bien : {QString(), QStringLiteral("D7"), QStringLiteral("0"), QStringLiteral("Dr-01")})
    EXPECT_TRUE(IDDoctorValido(bien)) << bien.toStdString();
  // Path separators and ".." are refused, as is "|", the ID that the writer test above finds
  // cannot be stored.
  for (const QString& malo : {QStringLiteral("a/b"), QStringLiteral(".."), QStringLiteral("D(1"),
                              QStringLiteral("a\\b"), QStringLiteral("|")})
    EXPECT_FALSE(IDDoctorValido(malo)) << malo.toStdString();
}

}  // namespace
}  // namespace veq
