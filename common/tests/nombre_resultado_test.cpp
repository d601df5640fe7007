/*
 * Pins the rules that tie a result file's name to its contents, from the name
 * ID(yyyy-MM-dd)HHhMMmDoctor to the quoted text head that opens the file. Composing and reading a
 * name both return an empty optional on failure, and a round trip checks one against the other.
 * The sorting tests need no files, because the order comes from the date and time inside the
 * names. The head is read from one fixture file and from bytes in memory, then written and read
 * back. A reader moves forward as it is used, so the head must be taken before what follows it.
 */
#include "common/nombre_resultado.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "common/cp1252.h"

namespace veq {
namespace {

// The build has to define VEQ_FIXTURES as a string literal, since it is joined to the folder name
// at compile time.
const QString kResultados = QStringLiteral(VEQ_FIXTURES "/resultados");

// The day and the time are separate arguments because a session that runs past midnight keeps its
// first day.
TEST(NombraFichero, ComponeIdFechaDeInicioHoraYDoctor) {
  const QDate inicio(2024, 1, 5);
  // Hour and minute are padded to two digits, so 9:07 becomes 09h07m; reading by position depends
  // on it. Seconds are cut, not rounded: 0:30:59 below gives 00h30m.
  EXPECT_EQ(NombraFichero("1234", inicio, QTime(9, 7), "DR1"), QStringLiteral("1234(2024-01-05)09h07mDR1"));
  // Past midnight the start day stays and the new hour is taken; no doctor, no suffix.
  EXPECT_EQ(NombraFichero("1234", inicio, QTime(0, 30, 59), ""), QStringLiteral("1234(2024-01-05)00h30m"));
  // Spaces, accents and underscores pass through unchanged.
  EXPECT_EQ(NombraFichero("Ana María", QDate(2023, 12, 31), QTime(23, 59), "Dra_Ñ"),
            QStringLiteral("Ana María(2023-12-31)23h59mDra_Ñ"));
}

// A name becomes a path in the results folder: what could leave it, or break the reading of
// the ID (a "(" in the ID), never makes a name.
TEST(NombraFichero, RehusaNombresQueNoPuedenSerRuta) {
  // Day and time are valid here, so a refusal in the two loops can only come from the ID or the
  // doctor.
  const QDate inicio(2024, 1, 5);
  const QTime ahora(9, 7);
  for (const char* id : {"", "a/b", "a\\b", "..", "../x", "a(b", "a\"b", "a\tb", "."}) {
    EXPECT_FALSE(NombraFichero(QString::fromUtf8(id), inicio, ahora, "DR1")) << "ID " << id;
  }
  // The doctor is held to the same characters as the ID, but may be empty, and a dot inside it is
  // fine, as in the "Dr.1" of the round trip.
  for (const char* doctor : {"D/1", "..", "D(1", "D\"1"}) {
    EXPECT_FALSE(NombraFichero("1234", inicio, ahora, QString::fromUtf8(doctor))) << "doctor " << doctor;
  }
  EXPECT_FALSE(NombraFichero("1234", QDate(), ahora, ""));
  EXPECT_FALSE(NombraFichero("1234", inicio, QTime(), ""));
  // ComponeNombreResultado takes hour and minute as plain integers, so it must check their ranges
  // itself; an invalid QTime already covers that in NombraFichero. Year 99 is a valid QDate, so
  // checking the date's validity would not be enough to refuse it.
  EXPECT_FALSE(ComponeNombreResultado({"1234", inicio, 24, 0, ""}));
  EXPECT_FALSE(ComponeNombreResultado({"1234", inicio, 10, 60, ""}));
  EXPECT_FALSE(ComponeNombreResultado({"1234", QDate(99, 1, 1), 10, 0, ""})) << "years need 4 digits";
}

// After the first "(" everything sits at a fixed distance. In "1234(2024-01-05)09h07mDR1" the "("
// is at 4, the date at 5 to 14, the hour at 16, the minute at 19, and the doctor starts at 22.
// Reading accepts more than composing does: an empty ID or a "(" in the doctor can be read but not
// written. The case "9h07mm" has the length of a full name, so a length check alone would let it
// pass.
TEST(LeeNombreResultado, PartesPorPosicion) {
  const struct {
    const char* nombre;
    std::optional<NombreResultado> partes;
  } casos[] = {
      {"1234(2024-01-05)09h07mDR1", NombreResultado{"1234", QDate(2024, 1, 5), 9, 7, "DR1"}},
      {"1234(2024-01-05)00h30m", NombreResultado{"1234", QDate(2024, 1, 5), 0, 30, ""}},
      {"A)B(2024-02-29)23h59mX", NombreResultado{"A)B", QDate(2024, 2, 29), 23, 59, "X"}},
      {"P(2024-01-05)09h07mCSF(A", NombreResultado{"P", QDate(2024, 1, 5), 9, 7, "CSF(A"}},
      {"(2024-01-05)09h07m", NombreResultado{"", QDate(2024, 1, 5), 9, 7, ""}},
      {"1234", std::nullopt},                       // no "(": not a result file
      {"", std::nullopt},
      {"1234(2024-01-05)09h07", std::nullopt},      // cut short
      {"1234(05-01-2024)09h07m", std::nullopt},     // the old day-first date
      {"1234(2024-1-5)09h07m", std::nullopt},       // not zero-padded
      {"1234(2024-01-05)9h07mm", std::nullopt},
      {"1234(2024/01/05)09h07m", std::nullopt},
      {"1234(2024-01-05)09-07m", std::nullopt},
      {"1234(2O24-01-05)09h07m", std::nullopt},     // a letter O
      {"1234(2024-13-05)09h07m", std::nullopt},
      {"1234(2023-02-29)09h07m", std::nullopt},     // no such day
      {"1234(2024-01-05)24h00m", std::nullopt},
      {"1234(2024-01-05)23h60m", std::nullopt},
      {"a(b)(2024-01-05)09h07m", std::nullopt},     // the first "(" decides
  };
  // A refused name must equal nullopt; an optional holding empty parts would not match it.
  for (const auto& caso : casos) {
    EXPECT_EQ(LeeNombreResultado(QString::fromUtf8(caso.nombre)), caso.partes) << caso.nombre;
  }
}

// Only the "(" is needed here, so an ID comes out even when the rest is no valid date. That makes
// this looser than LeeNombreResultado.
TEST(LeeNombreResultado, IdEsElTextoAntesDelPrimerParentesis) {
  EXPECT_EQ(IdDeResultado("1234(2024-01-05)09h07mDR1"), QStringLiteral("1234"));
  EXPECT_EQ(IdDeResultado("a(b)(x"), QStringLiteral("a"));
  // An empty ID is still a value, distinct from the nullopt of a name with no "(".
  EXPECT_EQ(IdDeResultado("(x"), QString(""));
  EXPECT_EQ(IdDeResultado("sin parentesis"), std::nullopt);
}

TEST(LeeNombreResultado, IdaYVuelta) {
  const NombreResultado partes{"Ñandú-7", QDate(1999, 12, 31), 23, 5, "Dr.1"};
  const std::optional<QString> nombre = ComponeNombreResultado(partes);
  ASSERT_TRUE(nombre);
  EXPECT_EQ(LeeNombreResultado(*nombre), partes);
  // The key is year, month, day, hour and minute with fixed widths, so comparing keys as text
  // compares them in time.
  EXPECT_EQ(ClaveResultado(*nombre), QStringLiteral("199912312305"));
  EXPECT_EQ(ClaveResultado("sin parentesis"), QString());
}

// The day decides first and the time next: 202305021015 goes before 202305020959, and both go
// before 202212312300.
TEST(OrdenaFicheros, MasRecientePrimero) {
  QStringList nombres{"A1(2022-12-31)23h00m7", "A1(2023-05-02)09h59m7", "A1(2023-05-02)10h15m7"};
  OrdenaFicheros(nombres);
  EXPECT_EQ(nombres, (QStringList{"A1(2023-05-02)10h15m7", "A1(2023-05-02)09h59m7", "A1(2022-12-31)23h00m7"}));
}

// The sort has to be stable. Neither ID nor doctor breaks a tie, so "Z" stays ahead of "A" as
// listed.
TEST(OrdenaFicheros, IgualesFechaYHoraConservanElOrdenDelListado) {
  QStringList nombres{"A(2023-05-02)10h15mZ", "B(2024-01-01)00h00m", "A(2023-05-02)10h15mA",
                      "C(2023-05-02)10h15m"};
  OrdenaFicheros(nombres);
  EXPECT_EQ(nombres, (QStringList{"B(2024-01-01)00h00m", "A(2023-05-02)10h15mZ", "A(2023-05-02)10h15mA",
                                  "C(2023-05-02)10h15m"}));
}

// Names that are not result names go after every result name, in the order they came; empty
// entries of a list kept with spare room therefore stay at its end.
TEST(OrdenaFicheros, LosQueNoSonResultadosVanAlFinal) {
  // The day-first name has a readable ID, yet it counts as no result name and stays behind the
  // 2020 one.
  QStringList nombres{"notas", "A(2020-01-01)10h00m", "B(05-01-2024)09h07m", "", "A(2021-01-01)10h00m", ""};
  OrdenaFicheros(nombres);
  EXPECT_EQ(nombres, (QStringList{"A(2021-01-01)10h00m", "A(2020-01-01)10h00m", "notas",
                                  "B(05-01-2024)09h07m", "", ""}));
}

// The second list gets the same moves as the names, whatever its element type; otherwise a row
// would show another patient's ID.
TEST(OrdenaFicheros, LaListaParalelaSeMueveConSuNombre) {
  QStringList nombres{"X(2020-01-01)10h00m", "Y(2022-01-01)10h00m", "Z(2021-01-01)10h00m"};
  QStringList ids{"X", "Y", "Z"};
  ASSERT_TRUE(OrdenaFicheros(nombres, ids));
  EXPECT_EQ(ids, (QStringList{"Y", "Z", "X"}));
  for (qsizetype i = 0; i < nombres.size(); ++i) EXPECT_EQ(IdDeResultado(nombres[i]), ids[i]);

  // Sorted along with the names, the indices tell where each one came from: the newest, Y, was at
  // position 1.
  QList<int> indices{0, 1, 2};
  QStringList otra{"X(2020-01-01)10h00m", "Y(2022-01-01)10h00m", "Z(2021-01-01)10h00m"};
  ASSERT_TRUE(OrdenaFicheros(otra, indices));
  EXPECT_EQ(indices, (QList<int>{1, 2, 0}));

  // With different lengths there is no pairing to keep, so the call returns false and must leave
  // both lists as they were.
  QStringList corta{"X"};
  QStringList antes = nombres;
  EXPECT_FALSE(OrdenaFicheros(nombres, corta)) << "lists of different lengths";
  EXPECT_EQ(nombres, antes);
  EXPECT_EQ(corta, QStringList{"X"});
}

// The order the programs have always shown: a bubble sort on the text key that never swaps
// equal keys. Many names on few dates make ties common.
TEST(OrdenaFicheros, CoincideConElOrdenDeBurbujaSobreLaClave) {
  // A fixed seed gives the same names on every run, so a failure can be repeated.
  QRandomGenerator azar(20240105);
  QStringList nombres;
  for (int i = 0; i < 400; ++i) {
    const QDate fecha = QDate(2023, 1, 1).addDays(azar.bounded(5));
    // Five days, two hours and two minutes allow 20 keys for 400 names. The running number as
    // doctor makes each name unique, so a swap between ties shows up. The optional can be
    // dereferenced because all its parts are valid.
    nombres << *NombraFichero(QStringLiteral("P%1").arg(azar.bounded(4)), fecha,
                              QTime(azar.bounded(2) * 12, azar.bounded(2) * 30), QString::number(i));
  }
  QStringList esperado = nombres;
  // The offsets from "(" skip the separators: 1 year, 6 month, 9 day, 12 hour, 15 minute.
  const auto clave = [](const QString& n) {
    const qsizetype p = n.indexOf('(');
    return n.mid(p + 1, 4) + n.mid(p + 6, 2) + n.mid(p + 9, 2) + n.mid(p + 12, 2) + n.mid(p + 15, 2);
  };
  // The strict comparison keeps ties in place. Past the last swap of a pass the list is already in
  // order, so the next pass stops there, and a pass without swaps ends the loop.
  for (qsizetype fin = esperado.size() - 1; fin > 0;) {
    qsizetype ultimo = 0;
    for (qsizetype j = 0; j < fin; ++j) {
      if (clave(esperado[j]) < clave(esperado[j + 1])) {
        esperado.swapItemsAt(j, j + 1);
        ultimo = j;
      }
    }
    fin = ultimo;
  }
  OrdenaFicheros(nombres);
  EXPECT_EQ(nombres, esperado);
}

TEST(CabeceraResultado, LeeLaCabeceraYDejaElLectorDetras) {
  LectorSecuencial lector = LectorSecuencial::abre(kResultados + "/1234(2024-01-05)09h07mDR1");
  // The second field is kept as text because it is not a date in every head: the visual-field case
  // below has a whole file name there.
  const LecturaCabecera lectura = LeeCabecera(lector);
  ASSERT_TRUE(lectura.completa()) << lectura.detalle.toStdString();
  EXPECT_EQ(lectura.cabecera.id, QStringLiteral("1234"));
  EXPECT_EQ(lectura.cabecera.segundo, QStringLiteral("2024-01-05"));
  EXPECT_EQ(lectura.cabecera.cuenta, 3);
  EXPECT_EQ(lectura.cabecera.lineas,
            (QStringList{"Gabor simple", "Aciertos:  10 (83,3 %)", "Fallos:  2 (16,7 %)"}));
  EXPECT_EQ(lector.texto(), QStringLiteral("57")) << "the program's own layout follows the head";
}

TEST(CabeceraResultado, CabecerasDefectuosasNoRompenNada) {
  const struct {
    const char* bytes;
    // When set, this many report lines are read and the number in the head does not decide: the
    // last case says 3 but takes one line.
    std::optional<int> fijas;
    EstadoCabecera estado;
    // Lines really read. A short file keeps those found before its end, so a count of 2000000000
    // over one line yields 1.
    int lineas;
    const char* por_que;
  } casos[] = {
      {"\"A\",\"2024-01-05\",2\r\n\"T\"\r\n\"L\"\r\n", {}, EstadoCabecera::Completa, 2, "whole"},
      {"\"A\",\"2024-01-05\",0\r\n", {}, EstadoCabecera::Completa, 0, "no report line"},
      {"\"A\",\"2024-01-05\",5\r\n\"T\"\r\n\"L\"\r\n", {}, EstadoCabecera::Corta, 2, "k beyond the file"},
      {"\"A\",\"x\",2000000000\r\n\"T\"\r\n", {}, EstadoCabecera::Corta, 1, "a huge k stops at the end"},
      {"\"A\",\"2024-01-05\",-3\r\n\"T\"\r\n", {}, EstadoCabecera::CuentaNegativa, 0, "negative k"},
      {"\"A\",\"2024-01-05\",tres\r\n", {}, EstadoCabecera::SinCabecera, 0, "k not a number"},
      {"\"A\",\"2024-01-05\"\r\n", {}, EstadoCabecera::SinCabecera, 0, "k missing"},
      {"", {}, EstadoCabecera::SinCabecera, 0, "an empty file"},
      {"\"A\",\"A(2024-01-05)09h07m\",3\r\n\"Campo Visual\"\r\n4,5\r\n", 1, EstadoCabecera::Completa, 1,
       "a visual-field head: a format number and one report line"},
  };
  for (const auto& caso : casos) {
    LectorSecuencial lector{QByteArray(caso.bytes)};
    const LecturaCabecera lectura = LeeCabecera(lector, caso.fijas);
    EXPECT_EQ(lectura.estado, caso.estado) << caso.por_que;
    EXPECT_EQ(lectura.cabecera.lineas.size(), caso.lineas) << caso.por_que;
    // Each failed state has to come with a text that explains it.
    if (!lectura.completa()) {
      EXPECT_FALSE(lectura.detalle.isEmpty()) << caso.por_que;
    }
  }
  EXPECT_EQ(LeeCabeceraResultado(kResultados + "/no-existe").estado, EstadoCabecera::NoAbre);
}

TEST(CabeceraResultado, EscribeLaCabeceraComoLaLeenLosDemas) {
  EscritorSecuencial escritor;
  const QStringList lineas{"Gabor simple", "Aciertos:  10 (83,3 %)", "Fijación"};
  EscribeCabecera(escritor, "1234", "2024-01-05", lineas);
  // Text goes in quotes, the count goes bare and is taken from the list's size, and lines end in
  // CR LF. The expected text is encoded too, since "ó" is a single byte in cp1252.
  EXPECT_EQ(escritor.bytes(),
            CodificaCp1252("\"1234\",\"2024-01-05\",3\r\n\"Gabor simple\"\r\n\"Aciertos:  10 (83,3 %)\"\r\n"
                           "\"Fijación\"\r\n"));
  LectorSecuencial lector(escritor.bytes());
  const LecturaCabecera lectura = LeeCabecera(lector);
  ASSERT_TRUE(lectura.completa());
  EXPECT_EQ(lectura.cabecera.lineas, lineas);
}

}  // namespace
}  // namespace veq
