/*
 * Follows a change log through its life: naming it by month, creating it with a header, appending
 * records, reading them back, choosing what may be listed, and gathering the hub's logs into the
 * Cambio folder. Records are built by the Cambio... functions, written by AnotaCambio and read by
 * LeeDiarioCambios, with DetalleCambio turning a record into display text. ReuneDiarios is checked
 * through the files it leaves, including after a failed or interrupted run. The expected lines are
 * spelled out byte by byte, so a change in the format shows here at once.
 */
#include "common/diario_cambios.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/codifica.h"
#include "common/cp1252.h"
#include "platform/files.h"

namespace veq {
namespace {

QString Fixture(const char* nombre) {
  return QStringLiteral(VEQ_FIXTURES "/almacenes/") + QLatin1String(nombre);
}
// A missing file reads as empty, so tests that need to know whether a file is gone ask
// platform::exists instead.
QByteArray Lee(const QString& ruta) { return platform::readAll(ruta).value_or(QByteArray()); }
// Lets a literal give accented letters as code page bytes, such as \xf3 for ó, whatever the
// encoding of the source.
QString Cp(const char* bytes) { return DecodificaCp1252(QByteArray(bytes)); }

// The program's start date, which AnotaCambio receives apart from the time of day.
const QDate kInicio(2024, 3, 1);

class DiarioCambiosTest : public ::testing::Test {
 protected:
  // Creates the parent folders too, so a name such as Cambio/Cam-2024-03 works in an empty
  // directory. An existing file is replaced.
  QString Escribe(const QString& nombre, const QByteArray& bytes) {
    const QString ruta = dir_.filePath(nombre);
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    return ruta;
  }
  QString Ruta(const QString& nombre) const { return dir_.filePath(nombre); }
  QTemporaryDir dir_;
};

// The month in the name comes from the date passed in, and the place decides between the results
// root and its Cambio folder. Seconds are dropped, not rounded: 09:05:59 stays 09h05m.
TEST_F(DiarioCambiosTest, NamesDatesAndTimes) {
  EXPECT_EQ(NombreDiario(QDate(2024, 3, 15)), QStringLiteral("Cam-2024-03"));
  EXPECT_EQ(RutaDiario(QStringLiteral("/r/Resul"), QDate(2024, 12, 31), LugarDiario::Hub),
            QStringLiteral("/r/Resul/Cam-2024-12"));
  EXPECT_EQ(RutaDiario(QStringLiteral("/r/Resul"), QDate(2025, 1, 1), LugarDiario::Administracion),
            QStringLiteral("/r/Resul/Cambio/Cam-2025-01"));
  EXPECT_EQ(FechaCambio(QDate(2024, 3, 5)), QStringLiteral("2024-03-05"));
  EXPECT_EQ(HoraCambio(QTime(9, 5, 59)), QStringLiteral("09h05m"));
  EXPECT_EQ(HoraCambio(QTime(0, 0)), QStringLiteral("00h00m"));
  EXPECT_EQ(HoraCambio(QTime(23, 59)), QStringLiteral("23h59m"));
}

// The fixture typed from the layout: header, a hub deletion, an administrator-code change and
// an ID change.
TEST_F(DiarioCambiosTest, ReadsEveryRecordAndListsOnlyWhatMayBeShown) {
  FalloLectura fallo;
  const auto diario = LeeDiarioCambios(Fixture("Cam-2024-03"), &fallo);
  ASSERT_TRUE(diario) << fallo.detalle.toStdString();
  EXPECT_EQ(diario->creado, QStringLiteral("2024-03-01"));
  EXPECT_EQ(diario->lineasDanadas, 0);
  ASSERT_EQ(diario->registros.size(), 3u);
  const RegistroCambio& baja = diario->registros[0];
  EXPECT_EQ(baja.fecha, QStringLiteral("2024-03-01"));
  EXPECT_EQ(baja.hora, QStringLiteral("09h15m"));
  EXPECT_EQ(baja.codigo, static_cast<int>(CodigoCambio::BajaPaciente));
  EXPECT_EQ(baja.indice, 3);
  // The reader hands fields over as they are stored, so this one still has to be unscrambled. The
  // old ID in the third record, checked below, is stored plain.
  EXPECT_EQ(DecodificaTexto(baja.s3), QStringLiteral("D7"));
  // The hub's deletion lists the patient's ID and name, not the doctor.
  EXPECT_EQ(DetalleCambio(baja), QStringLiteral("A12 - Ana Ruiz"));
  // A change of the administrator code gives no detail; a list has to cope with the empty text.
  EXPECT_EQ(DetalleCambio(diario->registros[1]), QString());
  EXPECT_EQ(DetalleCambio(diario->registros[2]), Cp("B2 - Luis G\xf3mez"));
  EXPECT_EQ(diario->registros[2].s3, QStringLiteral("A1"));
}

// For patients the name comes from the second text field, for doctors from the third. Codes 7, 9
// and 99 give an empty detail even with fields filled in, so nothing is shown for a code the
// function doesn't list.
TEST_F(DiarioCambiosTest, DetailPerChangeCode) {
  struct Caso {
    RegistroCambio registro;
    QString detalle;
  };
  const Caso casos[] = {
      {CambioAltaPaciente(4, QStringLiteral("P1"), QStringLiteral("Ana")), QStringLiteral("P1 - Ana")},
      {CambioNombrePaciente(2, QStringLiteral("P1"), QStringLiteral("Eva")), QStringLiteral("P1 - Eva")},
      {CambioAltaDoctor(1, QStringLiteral("D1"), QStringLiteral("Gil")), QStringLiteral("D1 - Gil")},
      {CambioBajaDoctor(1, QStringLiteral("D1"), QStringLiteral("Gil")), QStringLiteral("D1 - Gil")},
      {CambioDatosDoctor(1, QStringLiteral("D2"), QStringLiteral("Paz")), QStringLiteral("D2 - Paz")},
      {CambioClaveAdministrador(), QString()},
      {RegistroCambio{{}, {}, 7, 1, {}, {}, CodificaTexto(QStringLiteral("ab12"))}, QString()},
      {RegistroCambio{{}, {}, 9, 1, QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}, QString()},
      {RegistroCambio{{}, {}, 99, 1, QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}, QString()},
  };
  for (const Caso& caso : casos)
    EXPECT_EQ(DetalleCambio(caso.registro), caso.detalle) << caso.registro.codigo;
}

// Each change writes its fields as the layout's table says: scrambled or plain, or empty.
TEST_F(DiarioCambiosTest, RecordsWriteTheirFieldsAsTheTableSays) {
  struct Caso {
    RegistroCambio registro;
    QByteArray linea;
  };
  // The items are date, time, change code, index and three texts. A doctor's name goes in the
  // third text and leaves the second empty. The third text is plain for a patient's new name and
  // for the old ID, so a reader must know the change code before it unscrambles.
  const Caso casos[] = {
      {CambioBajaPaciente(3, QStringLiteral("A12"), QStringLiteral("Ana Ruiz"), QStringLiteral("D7")),
       "\"2024-03-01\",\"09h15m\",2,3,\"D56\",\"Dre#Uym}\",\"G;\"\r\n"},
      {CambioBajaPaciente(1, QStringLiteral("A12"), QStringLiteral("Ana Ruiz"), QString()),
       "\"2024-03-01\",\"09h15m\",2,1,\"D56\",\"Dre#Uym}\",\"\"\r\n"},
      {CambioClaveAdministrador(), "\"2024-03-01\",\"09h15m\",0,0,\"\",\"\",\"\"\r\n"},
      {CambioAltaPaciente(5, QStringLiteral("A12"), QStringLiteral("Ana")),
       "\"2024-03-01\",\"09h15m\",1,5,\"D56\",\"Dre\",\"\"\r\n"},
      {CambioAltaDoctor(2, QStringLiteral("D7"), QStringLiteral("Ana")),
       "\"2024-03-01\",\"09h15m\",3,2,\"G;\",\"\",\"Dre\"\r\n"},
      {CambioBajaDoctor(2, QStringLiteral("D7"), QStringLiteral("Ana")),
       "\"2024-03-01\",\"09h15m\",4,2,\"G;\",\"\",\"Dre\"\r\n"},
      {CambioNombrePaciente(1, QStringLiteral("A12"), QStringLiteral("Ana")),
       "\"2024-03-01\",\"09h15m\",5,1,\"D56\",\"Dre\",\"Ana\"\r\n"},
      {CambioDatosDoctor(2, QStringLiteral("D7"), QStringLiteral("Ana")),
       "\"2024-03-01\",\"09h15m\",6,2,\"G;\",\"\",\"Dre\"\r\n"},
      {CambioIDPaciente(2, QStringLiteral("B2"), QStringLiteral("Ana"), QStringLiteral("A1")),
       "\"2024-03-01\",\"09h15m\",8,2,\"E6\",\"Dre\",\"A1\"\r\n"},
      // Whatever the caller put there, a code never reaches the log.
      {RegistroCambio{{}, {}, 0, 0, QStringLiteral("8261"), QStringLiteral("x"), QStringLiteral("y")},
       "\"2024-03-01\",\"09h15m\",0,0,\"\",\"\",\"\"\r\n"},
      {RegistroCambio{{}, {}, 7, 1, QStringLiteral("D7"), QString(), QStringLiteral("ab12")},
       "\"2024-03-01\",\"09h15m\",7,1,\"\",\"\",\"\"\r\n"},
  };
  for (const Caso& caso : casos) {
    const QString ruta = Ruta(QStringLiteral("Cam-2024-03"));
    // Each case starts without a log, so the file holds just the header and the one record, and
    // can be compared whole.
    QFile::remove(ruta);
    QString error;
    // The date and time come from these arguments; the date and time inside the record are still
    // empty at this point.
    ASSERT_TRUE(AnotaCambio(ruta, kInicio, QTime(9, 15, 30), caso.registro, &error)) << error.toStdString();
    EXPECT_EQ(Lee(ruta), "\"2024-03-01\"\r\n" + caso.linea) << caso.registro.codigo;
  }
}

// Appending: a missing log gets its header first; later records follow in order, dated with
// the start date even after midnight; a last line left without its end is closed first.
TEST_F(DiarioCambiosTest, AppendsCreatingTheHeaderWhenMissing) {
  const QString ruta = Ruta(QStringLiteral("Cam-2024-03"));
  // AbreDiario writes the header alone and only when the file is missing. The second call passes a
  // later date to show that the first header stays.
  ASSERT_TRUE(AbreDiario(ruta, kInicio));
  EXPECT_EQ(Lee(ruta), QByteArray("\"2024-03-01\"\r\n"));
  ASSERT_TRUE(AbreDiario(ruta, QDate(2024, 3, 9)));  // an existing log is left alone
  EXPECT_EQ(Lee(ruta), QByteArray("\"2024-03-01\"\r\n"));

  ASSERT_TRUE(AnotaCambio(ruta, kInicio, QTime(23, 58),
                          CambioBajaPaciente(3, QStringLiteral("A12"), QStringLiteral("Ana Ruiz"), QStringLiteral("D7"))));
  // Two minutes past midnight, still under the start date: the date and time of a record together
  // don't always give the real moment, but the file's order does.
  ASSERT_TRUE(AnotaCambio(ruta, kInicio, QTime(0, 2), CambioClaveAdministrador()));
  const auto diario = LeeDiarioCambios(ruta);
  ASSERT_TRUE(diario);
  ASSERT_EQ(diario->registros.size(), 2u);
  EXPECT_EQ(diario->registros[1].fecha, QStringLiteral("2024-03-01"));
  EXPECT_EQ(diario->registros[1].hora, QStringLiteral("00h02m"));

  // The last line has no line end. Appending straight after it would join two records into one
  // line of too many items, and both would be lost to the reader.
  const QString sinFin = Escribe(QStringLiteral("Cam-2024-04"), "\"2024-04-01\"\r\n\"2024-04-01\",\"08h00m\",0,0,\"\",\"\",\"\"");
  ASSERT_TRUE(AnotaCambio(sinFin, QDate(2024, 4, 1), QTime(8, 1), CambioClaveAdministrador()));
  EXPECT_EQ(LeeDiarioCambios(sinFin)->registros.size(), 2u);

  // A log that vanished meanwhile comes back with its header, so its first record stays one.
  const QString nuevo = Ruta(QStringLiteral("Cam-2024-05"));
  // AbreDiario isn't called first here: appending alone must create the header. Otherwise the
  // first record would be taken for it.
  ASSERT_TRUE(AnotaCambio(nuevo, QDate(2024, 5, 2), QTime(8, 1), CambioClaveAdministrador()));
  EXPECT_EQ(LeeDiarioCambios(nuevo)->creado, QStringLiteral("2024-05-02"));
  EXPECT_EQ(LeeDiarioCambios(nuevo)->registros.size(), 1u);

  QString error;
  // Only the file is created when missing, not its folder; the failure comes back with a message.
  EXPECT_FALSE(AnotaCambio(Ruta(QStringLiteral("missing/Cam-2024-03")), kInicio, QTime(8, 0),
                           CambioClaveAdministrador(), &error));
  EXPECT_FALSE(error.isEmpty());
  // The old ID is written plain, so its quote would break the line. The record is refused before
  // anything is appended, as the count below shows.
  EXPECT_FALSE(AnotaCambio(ruta, kInicio, QTime(8, 0),
                           CambioIDPaciente(1, QStringLiteral("B"), QStringLiteral("x"), QStringLiteral("a\"b"))));
  EXPECT_EQ(LeeDiarioCambios(ruta)->registros.size(), 2u);
}

// One damaged line hides nothing else of the month; a file without a header is no log.
TEST_F(DiarioCambiosTest, DamagedLinesAreSkippedAndCounted) {
  const QByteArray bueno = "\"2024-03-01\",\"09h15m\",2,3,\"D56\",\"Dre#Uym}\",\"G;\"\r\n";
  // Each line departs from the good one in a single way. In the last, the literal is split after
  // \x01 because the digits 5 and 6 would otherwise be read as part of the escape.
  const QByteArray danadas[] = {
      "\"2024-03-01\",\"09h15m\",2,3,\"D56\",\"Dre#Uym}\"\r\n",             // six items
      "\"2024-03-01\",\"09h15m\",2,3,\"D56\",\"Dre#Uym}\",\"G;\",\"x\"\r\n",  // eight
      "\"2024-03-01\",\"09h15m\",dos,3,\"D56\",\"Dre#Uym}\",\"G;\"\r\n",      // code not a number
      "\"2024-03-01\",\"09h15m\",40000,3,\"D56\",\"Dre#Uym}\",\"G;\"\r\n",    // beyond 16 bits
      "\"2024-03-01\",\"09h15m\",2,3,\"D\x01" "56\",\"Dre#Uym}\",\"G;\"\r\n",  // control byte
  };
  for (const QByteArray& danada : danadas) {
    // The damaged line stands between two good ones, followed by a blank line. The blank one must
    // not be counted, hence exactly 1 below, and the good line after the damage must still be
    // read.
    const QString ruta = Escribe(QStringLiteral("Cam-2024-03"), "\"2024-03-01\"\r\n" + bueno + danada + "\r\n" + bueno);
    const auto diario = LeeDiarioCambios(ruta);
    ASSERT_TRUE(diario) << danada.toStdString();
    EXPECT_EQ(diario->registros.size(), 2u) << danada.toStdString();
    EXPECT_EQ(diario->lineasDanadas, 1) << danada.toStdString();
  }
  // An empty file, one of blank lines only, and one whose first line holds a control byte: none
  // offers a usable header, so the result is empty and not a log with zero records.
  for (const QByteArray& sinCabecera : {QByteArray(), QByteArray("\r\n\r\n"), QByteArray("\x01\r\n")}) {
    FalloLectura fallo;
    EXPECT_FALSE(LeeDiarioCambios(Escribe(QStringLiteral("Cam-2024-06"), sinCabecera), &fallo));
  }
  FalloLectura fallo;
  EXPECT_FALSE(LeeDiarioCambios(Ruta(QStringLiteral("Cam-1999-01")), &fallo));
  EXPECT_EQ(fallo.tipo, ErrorLectura::NoAbre);
}

// The administration program's start: the hub's logs of the results root go into Cambio/.
TEST_F(DiarioCambiosTest, GathersTheHubLogsIntoTheFolder) {
  const QByteArray delHubMarzo = "\"2024-03-02\"\r\n\"2024-03-02\",\"10h00m\",2,1,\"D56\",\"Dre\",\"\"\r\n"
                                 "\"2024-03-02\",\"11h00m\",2,2,\"E6\",\"Dre\",\"\"\r\n";
  const QByteArray propioMarzo = "\"2024-03-01\"\r\n\"2024-03-01\",\"09h00m\",0,0,\"\",\"\",\"\"\r\n";
  // Ends its lines with a bare line feed, so a move that rewrote the text instead of keeping the
  // bytes would be noticed.
  const QByteArray delHubFebrero = "\"2024-02-10\"\n\"2024-02-10\",\"10h00m\",2,1,\"D56\",\"Dre\",\"\"\n";
  const QByteArray minuscula = "\"2024-01-10\"\r\n";
  Escribe(QStringLiteral("Cam-2024-03"), delHubMarzo);
  Escribe(QStringLiteral("Cambio/Cam-2024-03"), propioMarzo);
  Escribe(QStringLiteral("Cam-2024-02"), delHubFebrero);
  Escribe(QStringLiteral("cam-2024-01"), minuscula);
  Escribe(QStringLiteral("Pacientes"), "0\r\n");

  QString error;
  ASSERT_TRUE(ReuneDiarios(dir_.path(), &error)) << error.toStdString();
  // The hub's header is dropped when its records are added; kept, it would be a damaged line in
  // the middle of the folder's log. The folder's own records stay first.
  EXPECT_EQ(Lee(Ruta(QStringLiteral("Cambio/Cam-2024-03"))),
            propioMarzo + "\"2024-03-02\",\"10h00m\",2,1,\"D56\",\"Dre\",\"\"\r\n"
                          "\"2024-03-02\",\"11h00m\",2,2,\"E6\",\"Dre\",\"\"\r\n");
  EXPECT_FALSE(platform::exists(Ruta(QStringLiteral("Cam-2024-03"))));
  EXPECT_EQ(Lee(Ruta(QStringLiteral("Cambio/Cam-2024-02"))), delHubFebrero);  // moved unchanged
  EXPECT_FALSE(platform::exists(Ruta(QStringLiteral("Cam-2024-02"))));
  EXPECT_EQ(Lee(Ruta(QStringLiteral("cam-2024-01"))), minuscula);  // a small c is not the hub's
  EXPECT_FALSE(platform::exists(Ruta(QStringLiteral("Cambio/cam-2024-01"))));
  EXPECT_EQ(Lee(Ruta(QStringLiteral("Pacientes"))), QByteArray("0\r\n"));

  // A second start the same day finds nothing to gather.
  const QByteArray despues = Lee(Ruta(QStringLiteral("Cambio/Cam-2024-03")));
  // Running again must add nothing, or every start of the program would duplicate the month's
  // records. The 3 below are one own record plus two from the hub.
  ASSERT_TRUE(ReuneDiarios(dir_.path()));
  EXPECT_EQ(Lee(Ruta(QStringLiteral("Cambio/Cam-2024-03"))), despues);
  EXPECT_EQ(LeeDiarioCambios(Ruta(QStringLiteral("Cambio/Cam-2024-03")))->registros.size(), 3u);
}

TEST_F(DiarioCambiosTest, GatheringCreatesTheFolderAndKeepsTheHubLogWhenTheAppendFails) {
  QTemporaryDir otro;
  // An empty root is no error: the folder is created even with nothing to gather.
  ASSERT_TRUE(ReuneDiarios(otro.path()));
  EXPECT_TRUE(platform::isFolder(otro.path() + QStringLiteral("/Cambio")));

  // The folder's log of that month cannot be read (it is a folder): the hub's log must stay.
  const QByteArray delHub = "\"2024-03-02\"\r\n\"2024-03-02\",\"10h00m\",2,1,\"D56\",\"Dre\",\"\"\r\n";
  Escribe(QStringLiteral("Cam-2024-03"), delHub);
  // A folder under the log's name makes reading and appending fail without relying on file
  // permissions.
  ASSERT_TRUE(QDir().mkpath(Ruta(QStringLiteral("Cambio/Cam-2024-03"))));
  QString error;
  EXPECT_FALSE(ReuneDiarios(dir_.path(), &error));
  EXPECT_FALSE(error.isEmpty());
  // The hub's log may disappear only once its records are in the folder's log; here it must be
  // back or still in place, byte for byte.
  EXPECT_EQ(Lee(Ruta(QStringLiteral("Cam-2024-03"))), delHub);
}

// A gathering cut short after the hub's log was taken: the next one finishes it, and a log the
// hub began meanwhile is gathered after it.
TEST_F(DiarioCambiosTest, AGatheringCutShortIsFinishedByTheNext) {
  const QByteArray propio = "\"2024-03-01\"\r\n\"2024-03-01\",\"09h00m\",1,1,\"A\",\"B\",\"\"\r\n";
  Escribe(QStringLiteral("Cambio/Cam-2024-03"), propio);
  Escribe(QStringLiteral("Cambio/Cam-2024-03.hub"),
          "\"2024-03-02\"\r\n\"2024-03-02\",\"10h00m\",2,1,\"D56\",\"Dre\",\"\"\r\n");
  // The same month again in the root, with a later record. The taken log has to be finished first,
  // or the 12h00m record would come before the 10h00m one.
  Escribe(QStringLiteral("Cam-2024-03"), "\"2024-03-02\"\r\n\"2024-03-02\",\"12h00m\",2,2,\"E6\",\"Dre\",\"\"\r\n");
  // A taken log of a month the folder lacks becomes that month's log.
  Escribe(QStringLiteral("Cambio/Cam-2024-04.hub"), "\"2024-04-02\"\r\n");
  QString error;
  ASSERT_TRUE(ReuneDiarios(dir_.path(), &error)) << error.toStdString();
  // The whole file is compared, so a record added twice, a stray header or a wrong order would
  // each fail.
  EXPECT_EQ(Lee(Ruta(QStringLiteral("Cambio/Cam-2024-03"))),
            propio + "\"2024-03-02\",\"10h00m\",2,1,\"D56\",\"Dre\",\"\"\r\n"
                     "\"2024-03-02\",\"12h00m\",2,2,\"E6\",\"Dre\",\"\"\r\n");
  EXPECT_EQ(Lee(Ruta(QStringLiteral("Cambio/Cam-2024-04"))), QByteArray("\"2024-04-02\"\r\n"));
  // Both taken logs and the root log must be gone; a leftover would be gathered again at the next
  // start and repeat its records.
  for (const char* ido : {"Cambio/Cam-2024-03.hub", "Cambio/Cam-2024-04.hub", "Cam-2024-03"})
    EXPECT_FALSE(platform::exists(Ruta(QLatin1String(ido)))) << ido;
}

}  // namespace
}  // namespace veq
