/*
 * Tests a reader and a writer for line-based text files of comma-separated items, encoded as
 * Windows-1252. The reading tests turn tables of bytes and expected values into successive typed
 * calls on one reader, which moves through the bytes and keeps its first error. That state is why
 * checks on values are paired with checks on ok() and finDeArchivo(). The writing tests compare
 * exact bytes, then feed them back to the reader to show that the two sides agree. The last part
 * damages fixture files with a seeded random generator and checks that reading still ends, either
 * normally or with an error.
 */
#include "common/archivo_secuencial.h"
#include "common/fallo_lectura.h"

#include "common/numeros.h"
#include "platform/files.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <variant>
#include <vector>

namespace {

using veq::ErrorLectura;
using veq::FalloLectura;
using veq::Falla;
using veq::EscritorSecuencial;
using veq::LectorSecuencial;

QByteArray fixture(const char* name) {
  // A file that does not open gives an empty array rather than a failed check. The caller notices
  // it later: the fixture test through its first reads, the damage test through its isEmpty()
  // assertion.
  QFile f(QStringLiteral(VEQ_FIXTURES "/secuencial/") + QString::fromLatin1(name));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// ---- Reading items ----------------------------------------------------------------------------

// One expected read: the kind of read and what it gives.
enum class Tipo { Texto, Numero, Entero, Simple, Booleano, Linea };
struct Lectura {
  Tipo tipo;
  // The alternative alone does not say which read is meant: T and L both hold a const char*, N and
  // F both hold a double. The helpers below keep tipo and alternative in step; a mismatched pair
  // would make std::get throw in compruebaLecturas.
  std::variant<const char*, double, std::int32_t, bool> valor;
};
Lectura T(const char* v) { return {Tipo::Texto, v}; }
Lectura N(double v) { return {Tipo::Numero, v}; }
Lectura I(std::int32_t v) { return {Tipo::Entero, v}; }
// The value stays a double here and is narrowed at the comparison, so F(0.1) expects 0.1f, the
// single nearest to 0.1, and not the double 0.1.
Lectura F(double v) { return {Tipo::Simple, v}; }
Lectura B(bool v) { return {Tipo::Booleano, v}; }
Lectura L(const char* v) { return {Tipo::Linea, v}; }

void compruebaLecturas(const QByteArray& bytes, const std::vector<Lectura>& lecturas) {
  // One reader serves the whole list, so each read starts where the previous one stopped. A read
  // that takes too much or too little therefore shows up in the reads after it as well.
  LectorSecuencial lector(bytes);
  int n = 0;
  for (const Lectura& l : lecturas) {
    SCOPED_TRACE(::testing::Message() << "read " << n++);
    switch (l.tipo) {
      case Tipo::Texto:
        EXPECT_EQ(lector.texto(), QString::fromUtf8(std::get<const char*>(l.valor)));
        break;
      case Tipo::Linea:
        EXPECT_EQ(lector.linea(), QString::fromUtf8(std::get<const char*>(l.valor)));
        break;
      case Tipo::Numero:
        EXPECT_EQ(lector.numero(), std::get<double>(l.valor));
        break;
      case Tipo::Simple:
        EXPECT_EQ(lector.simple(), static_cast<float>(std::get<double>(l.valor)));
        break;
      case Tipo::Entero:
        EXPECT_EQ(lector.entero(), std::get<std::int32_t>(l.valor));
        break;
      case Tipo::Booleano:
        EXPECT_EQ(lector.booleano(), std::get<bool>(l.valor));
        break;
    }
    // A failed read returns 0, false or an empty string, which can equal the expected value, as in
    // N(0) or T(""). The state is therefore checked after every read. Stopping here also avoids a
    // run of follow-on mismatches, since the error would stay for the remaining reads.
    ASSERT_TRUE(lector.ok()) << lector.detalle().toStdString();
  }
  // This pins the number of items as well as their values: for "a,\r\n" the single read of "a"
  // must already reach the end, so the comma before the line end opens no second item.
  EXPECT_TRUE(lector.finDeArchivo());
}

TEST(LectorSecuencial, ItemsAreReadAsTheClassicInputReadsThem) {
  struct Case {
    const char* name;
    QByteArray bytes;
    std::vector<Lectura> lecturas;
  };
  // The order of reads matters when item and line reads mix. In "a\r\n\r\nb", reading "a" also
  // consumes its line end, so the next linea() returns the empty second line, whereas texto()
  // would skip that line and return "b". In the numeric rows a quoted comma acts as the decimal
  // point, so "0,25" gives 0.25, while a bare comma separates items. Rounding goes to the even
  // neighbour: 2.5 gives 2 and 3.5 gives 4.
  const std::vector<Case> cases = {
      {"one record of each kind", "\"abc\",12,#TRUE#,0.5\r\n", {T("abc"), I(12), B(true), N(0.5)}},
      {"blanks around items", "  \"a b\" ,  x y  ,\t7\t\r\n", {T("a b"), T("x y"), I(7)}},
      {"text after a closing quote is dropped", "\"a\"junk here,b", {T("a"), T("b")}},
      {"a comma inside quotes is text", "\"1,5\",\"x,y\"", {T("1,5"), T("x,y")}},
      {"an empty middle item", "a,,b", {T("a"), T(""), T("b")}},
      {"an empty quoted item", "\"\",\"\"\r\n", {T(""), T("")}},
      {"a line end ends an unterminated quote", "\"abc\r\ndef", {T("abc"), T("def")}},
      {"an unterminated quote at the end", "\"abc", {T("abc")}},
      {"every kind of line end", "a\rb\nc\r\nd\n\re", {T("a"), T("b"), T("c"), T("d"), T("e")}},
      {"blank lines carry no items", "a\r\n\r\n  \r\n\r\nb\r\n\r\n", {T("a"), T("b")}},
      {"a comma before the end", "a,\r\n", {T("a")}},
      {"an item may hold a quote after its start", "ab\"c,d", {T("ab\"c"), T("d")}},
      {"Windows-1252 text", "\"Se\xF1or \x80\"", {T("Señor €")}},
      {"a no-break space is text, not a blank", " \xA0x\xA0 ,y", {T("\u00A0x\u00A0"), T("y")}},
      {"a DOS end mark is not data", "1,2\r\n\x1A", {I(1), I(2)}},
      {"numbers in every written form",
       ".2,-0.5,1E+20,1e-3,+3,3.,\"0,25\",\"-1.5\",  7  ,-.5,0",
       {N(0.2), N(-0.5), N(1e20), N(1e-3), N(3), N(3), N(0.25), N(-1.5), N(7), N(-0.5), N(0)}},
      {"an empty item reads as zero", ",\"\",", {N(0), I(0)}},
      {"whole numbers round half to even",
       "2.5,3.5,-2.5,0.5,1.5,2147483647,-2147483648,1E+3",
       {I(2), I(4), I(-2), I(0), I(2), I(2147483647), I(-2147483647 - 1), I(1000)}},
      {"singles", "0.1,3.4E+38,-1e-40", {F(0.1), F(3.4e38), F(-1e-40)}},
      {"flags bare, quoted and as numbers",
       "#TRUE#,\"#TRUE#\",#FALSE#,\"#FALSE#\",true,False,1,0,-1,\"0,0\"",
       {B(true), B(true), B(false), B(false), B(true), B(false), B(true), B(false), B(true), B(false)}},
      {"line input takes the rest of the line raw",
       "first, \"raw\" line  \r\n\"q\",2\r\n",
       {L("first, \"raw\" line  "), T("q"), I(2)}},
      {"line input after an item and a comma", "1,rest, of it\r\nnext", {I(1), L("rest, of it"), L("next")}},
      {"line input of an empty line", "a\r\n\r\nb\nc\rd", {T("a"), L(""), L("b"), L("c"), L("d")}},
      {"line input keeps tabs", "\tx\t\r\n", {L("\tx\t")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A failed ASSERT inside the helper leaves the helper alone, so the loop still goes on to the
    // remaining cases.
    compruebaLecturas(c.bytes, c.lecturas);
  }
}

// What reading one item gives: its error, or none.
ErrorLectura errorDe(const QByteArray& bytes, Tipo tipo) {
  LectorSecuencial lector(bytes);
  // The returned value is dropped because on failure it is merely an empty one. The reader is new
  // for every call, so the error reported below can come from nothing but this read or the bytes
  // it was given.
  switch (tipo) {
    case Tipo::Numero: lector.numero(); break;
    case Tipo::Simple: lector.simple(); break;
    case Tipo::Entero: lector.entero(); break;
    case Tipo::Booleano: lector.booleano(); break;
    case Tipo::Texto: lector.texto(); break;
    case Tipo::Linea: lector.linea(); break;
  }
  return lector.error();
}

TEST(LectorSecuencial, EveryErrorKind) {
  struct Case {
    QByteArray bytes;
    Tipo tipo;
    ErrorLectura error;
  };
  // The row with a zero byte passes its length, 4, because a plain C string would end at that
  // byte, and splits the literal so that \0 and 2 do not merge into one octal escape. It asks for
  // the first item, a valid 1, and still expects NoEsTexto: a forbidden byte counts even beyond
  // the item being read.
  const Case cases[] = {
      {"abc", Tipo::Numero, ErrorLectura::TipoErroneo},
      {"12abc", Tipo::Numero, ErrorLectura::TipoErroneo},
      {"1 2", Tipo::Numero, ErrorLectura::TipoErroneo},
      {"1.2.3", Tipo::Numero, ErrorLectura::TipoErroneo},
      {"1e", Tipo::Numero, ErrorLectura::TipoErroneo},
      {".", Tipo::Numero, ErrorLectura::TipoErroneo},
      {"-", Tipo::Numero, ErrorLectura::TipoErroneo},
      {"0x10", Tipo::Numero, ErrorLectura::TipoErroneo},
      {"NaN", Tipo::Numero, ErrorLectura::TipoErroneo},
      {"inf", Tipo::Numero, ErrorLectura::TipoErroneo},
      {"-Infinity", Tipo::Numero, ErrorLectura::TipoErroneo},
      {"\"1,234.5\"", Tipo::Numero, ErrorLectura::TipoErroneo},
      {"#TRUE#", Tipo::Entero, ErrorLectura::TipoErroneo},
      {"yes", Tipo::Booleano, ErrorLectura::TipoErroneo},
      {"1E+400", Tipo::Numero, ErrorLectura::FueraDeRango},
      {"-1E+400", Tipo::Numero, ErrorLectura::FueraDeRango},
      {"1E+39", Tipo::Simple, ErrorLectura::FueraDeRango},
      {"2147483648", Tipo::Entero, ErrorLectura::FueraDeRango},
      {"-2147483649", Tipo::Entero, ErrorLectura::FueraDeRango},
      {"2147483647.5", Tipo::Entero, ErrorLectura::FueraDeRango},  // rounds to 2^31
      {"1E+10", Tipo::Entero, ErrorLectura::FueraDeRango},
      {"1E-400", Tipo::Numero, ErrorLectura::Ninguno},  // too small is simply zero
      {"", Tipo::Texto, ErrorLectura::FinDeArchivo},
      {"  \r\n \t\r\n\n", Tipo::Numero, ErrorLectura::FinDeArchivo},
      {"", Tipo::Linea, ErrorLectura::FinDeArchivo},
      {QByteArray("1,\0" "2", 4), Tipo::Numero, ErrorLectura::NoEsTexto},
      {"\x01", Tipo::Texto, ErrorLectura::NoEsTexto},
      {"a\x7F", Tipo::Linea, ErrorLectura::NoEsTexto},
      {"a\x0C", Tipo::Texto, ErrorLectura::NoEsTexto},
      {"\x1A\x1A", Tipo::Texto, ErrorLectura::NoEsTexto},  // only one final end mark is allowed
  };
  for (const Case& c : cases) {
    // The bytes are shown in hex because several cases hold control characters that would not be
    // visible in the message.
    EXPECT_EQ(errorDe(c.bytes, c.tipo), c.error) << c.bytes.toHex().toStdString();
  }
}

TEST(LectorSecuencial, AMissingFileCannotBeOpened) {
  QTemporaryDir dir;
  // Opening reports failure through the returned reader instead of a separate result. Reads on
  // that reader are still allowed and give empty values, so a caller may run its whole sequence
  // and check once at the end.
  LectorSecuencial lector = LectorSecuencial::abre(dir.path() + QStringLiteral("/missing"));
  EXPECT_EQ(lector.error(), ErrorLectura::NoAbre);
  EXPECT_FALSE(lector.detalle().isEmpty());
  EXPECT_EQ(lector.texto(), QString());
  EXPECT_EQ(LectorSecuencial::abre(dir.path()).error(), ErrorLectura::NoAbre);  // a folder
}

TEST(LectorSecuencial, ErrorsAreStickyAndSayWhere) {
  LectorSecuencial lector(QByteArray("1,2\r\n3\r\n\"x\",abc,5\r\n"));
  EXPECT_EQ(lector.entero(), 1);
  EXPECT_EQ(lector.entero(), 2);
  EXPECT_EQ(lector.entero(), 3);
  EXPECT_EQ(lector.texto(), QStringLiteral("x"));
  // The failed read returns 0.0, the same as a genuine zero. Only the error state tells the two
  // apart.
  EXPECT_EQ(lector.numero(), 0.0);
  EXPECT_EQ(lector.error(), ErrorLectura::TipoErroneo);
  EXPECT_TRUE(lector.detalle().contains(QStringLiteral("line 3"))) << lector.detalle().toStdString();
  EXPECT_TRUE(lector.detalle().contains(QStringLiteral("abc")));
  // Later reads give empty values and do not move on or change the error.
  const qsizetype donde = lector.posicion();
  // The next item in the bytes is a valid 5. Getting 0 here shows that the reader does not resume
  // after the bad item.
  EXPECT_EQ(lector.entero(), 0);
  EXPECT_EQ(lector.texto(), QString());
  EXPECT_EQ(lector.linea(), QString());
  EXPECT_EQ(lector.posicion(), donde);
  EXPECT_EQ(lector.error(), ErrorLectura::TipoErroneo);
}

// The line a failure names is the line of the culprit, also when the bad item ends its line
// (its line end was consumed with it).
TEST(LectorSecuencial, TheFailureNamesTheCulpritsLine) {
  const struct {
    const char* bytes;
    int items;  // whole numbers read before the failing one
    int linea;
  } casos[] = {
      {"1,2\r\nabc\r\n3\r\n", 2, 2},     // the bad item ends line 2
      {"1,2\r\nabc,3\r\n", 2, 2},          // the bad item inside line 2
      {"1\r\n2\r\nabc", 2, 3},             // the bad item ends the file
      {"1\n2\nabc\n", 2, 3},                // bare line feeds
      {"1\r\n2\r\n1e99999999\r\n", 2, 3},  // out of range
      {"1\r\n2\r\n", 2, 3},                // the file ended: the item was due on line 3
      {"1\r\n2\x01\r\n", 0, 2},           // bytes that are not text
  };
  for (const auto& c : casos) {
    LectorSecuencial lector{QByteArray(c.bytes)};
    for (int i = 0; i < c.items; ++i) lector.entero();
    lector.entero();
    EXPECT_FALSE(lector.ok()) << c.bytes;
    EXPECT_EQ(lector.lineaError(), c.linea) << c.bytes;
    EXPECT_TRUE(lector.detalle().startsWith(QStringLiteral("line %1:").arg(c.linea))) << lector.detalle().toStdString();
    FalloLectura fallo;
    // Falla passes the reader's failure on to a FalloLectura, and its line must agree with
    // lineaError().
    Falla(&fallo, lector);
    EXPECT_EQ(fallo.linea, c.linea) << c.bytes;
  }
  // Lines are counted from 1, which leaves 0 to mean that no error has occurred.
  EXPECT_EQ(LectorSecuencial{QByteArray("1,2\r\n")}.lineaError(), 0);
}

TEST(LectorSecuencial, OptionalTrailingLinesStopAtTheEndOfTheFile) {
  // A layout with optional trailing items: the caller reads on and tells the end from damage.
  LectorSecuencial lector(QByteArray("1,2\r\n"));
  lector.entero();
  lector.entero();
  EXPECT_TRUE(lector.ok());
  // Asking for the end sets no error, so a caller can test it before each optional item. Reading
  // first would turn a normal end into a lasting FinDeArchivo.
  EXPECT_TRUE(lector.finDeArchivo());
  lector.entero();
  EXPECT_EQ(lector.error(), ErrorLectura::FinDeArchivo);
}

TEST(LectorSecuencial, LineBreaksDoNotMatter) {
  // The same items with the records broken in different places and with every kind of line end.
  const QStringList items = {QStringLiteral("\"a\""), QStringLiteral("1"), QStringLiteral("-0.5"),
                             QStringLiteral("#TRUE#"), QStringLiteral("\"b, c\""), QStringLiteral("7"),
                             QStringLiteral("\"\""), QStringLiteral("3.25")};
  const std::vector<Lectura> expected = {T("a"), I(1), N(-0.5), B(true), T("b, c"), I(7), T(""), N(3.25)};
  const char* ends[] = {"\r\n", "\n", "\r"};
  // The fixed seed gives the same variants on every run, so a failing one can be reproduced.
  std::mt19937 random(7);
  for (int variant = 0; variant < 60; ++variant) {
    QByteArray bytes;
    for (int i = 0; i < items.size(); ++i) {
      bytes += items[i].toLatin1();
      if (i + 1 == items.size()) break;
      // Between two items: a comma, or a line end (sometimes several) of any kind.
      const auto choice = random() % 4;
      if (choice == 0) {
        bytes += ',';
      } else {
        // Two ends in a row may form a blank line, or "\r" and "\n" may join into a single CRLF.
        // Both are harmless here because item reads skip blank lines; a linea() in the expected
        // list would see the difference.
        const auto count = 1 + random() % 2;
        for (unsigned k = 0; k < count; ++k) bytes += ends[random() % 3];
      }
    }
    // Odd variants end with a line end and even ones stop right after the last item, so both kinds
    // of file ending are covered.
    if (variant % 2) bytes += ends[variant % 3];
    SCOPED_TRACE(bytes.toStdString());
    compruebaLecturas(bytes, expected);
  }
}

TEST(LectorSecuencial, ReadsTheFixtures) {
  {
    LectorSecuencial lector(fixture("comunes.txt"));
    EXPECT_EQ(lector.simple(), 34.5f);
    EXPECT_EQ(lector.simple(), 27.0f);
    EXPECT_FALSE(lector.booleano());
    EXPECT_EQ(lector.entero(), 0);
    EXPECT_EQ(lector.texto(), QStringLiteral("DR1"));
    EXPECT_EQ(lector.simple(), 1.333333f);
    for (int expected : {60, 5, 200, 880, 440}) EXPECT_EQ(lector.entero(), expected);
    EXPECT_TRUE(lector.ok()) << lector.detalle().toStdString();
    EXPECT_TRUE(lector.finDeArchivo());
  }
  {
    LectorSecuencial lector(fixture("idioma.txt"));
    EXPECT_EQ(lector.entero(), 3);
    // The count read above must have consumed its own line end; otherwise this call would return
    // the empty rest of the first line.
    EXPECT_EQ(lector.linea(), QStringLiteral("Primera línea, con coma"));
    EXPECT_EQ(lector.linea(), QStringLiteral("\"Segunda\" entre comillas"));
    EXPECT_EQ(lector.linea(), QStringLiteral("Tercera ñ €"));
    // The state has to be checked before the extra linea() below, which fails on purpose and
    // leaves a lasting error.
    EXPECT_TRUE(lector.ok());
    lector.linea();
    EXPECT_EQ(lector.error(), ErrorLectura::FinDeArchivo);
  }
}

// ---- Writing ----------------------------------------------------------------------------------

TEST(EscritorSecuencial, NumbersAreWrittenWithAPointAndALeadingZero) {
  struct Case {
    double value;
    const char* text;
  };
  // The rows fix where the notation changes: 0.00001 is still plain while 0.000001 becomes 1E-06,
  // and 123456789012345 is plain while 1e15 becomes 1E+15. The exponent has a sign and at least
  // two digits, and negative zero loses its sign.
  const Case doubles[] = {
      {0.2, "0.2"},
      {-0.5, "-0.5"},
      {0.0, "0"},
      {-0.0, "0"},
      {1.5, "1.5"},
      {100.0, "100"},
      {0.1 + 0.2, "0.30000000000000004"},  // a double keeps all it holds
      {123456789012345.0, "123456789012345"},
      {0.00001, "0.00001"},
      {0.000001, "1E-06"},
      {1e15, "1E+15"},
      {1e20, "1E+20"},
      {-2.5e-300, "-2.5E-300"},
      {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
  };
  for (const Case& c : doubles)
    EXPECT_EQ(EscritorSecuencial().numero(c.value).bytes(), QByteArray(c.text)) << c.text;

  struct CaseSimple {
    float value;
    const char* text;
  };
  // A single gets at most 7 significant digits, so one third is 0.3333333. 16777216 needs 8 digits
  // and is rounded to 16777220, which reads back as a different single. The largest single rounds
  // down to 3.402823E+38, so its text stays within range.
  const CaseSimple singles[] = {
      {0.2f, "0.2"},
      {0.1f, "0.1"},
      {-0.5f, "-0.5"},
      {0.8123f, "0.8123"},
      {1.0f / 3.0f, "0.3333333"},
      {2.0f / 3.0f, "0.6666667"},
      {1234567.0f, "1234567"},
      {16777216.0f, "16777220"},  // no 7-digit text gives it back: 7 digits as a single prints
      {3.4028235e38f, "3.402823E+38"},
      {1e-7f, "1E-07"},
  };
  for (const CaseSimple& c : singles)
    EXPECT_EQ(EscritorSecuencial().simple(c.value).bytes(), QByteArray(c.text)) << c.text;
}

TEST(EscritorSecuencial, NumbersReadBackAsTheSameValue) {
  std::mt19937_64 random(20240105);
  int checked = 0;
  while (checked < 3000) {
    double d;
    // Random bits rather than random values spread the doubles over the whole range of exponents.
    // Patterns that are NaN or infinite are skipped below, since the writer stores those as 0 and
    // they could not read back.
    const std::uint64_t bits = random();
    std::memcpy(&d, &bits, sizeof d);
    if (!std::isfinite(d)) continue;
    float f = static_cast<float>(d);
    // A double such as 1e100 becomes infinite as a single. The low 32 bits are then tried as a
    // single of their own, so large doubles are still tested; the pair is dropped if that is not
    // finite either.
    if (!std::isfinite(f)) {
      const auto bits32 = static_cast<std::uint32_t>(bits);
      std::memcpy(&f, &bits32, sizeof f);
      if (!std::isfinite(f)) continue;
    }
    ++checked;
    EscritorSecuencial w;
    w.numero(d).simple(f).finRegistro();
    LectorSecuencial r(w.bytes());
    EXPECT_EQ(r.numero(), d) << w.bytes().toStdString();
    // Splitting at the comma works because numbers are written with a point, leaving the separator
    // as the one comma in the record. Trimming removes the CRLF of finRegistro().
    const QByteArray simpleText = w.bytes().split(',')[1].trimmed();
    const float back = r.simple();
    ASSERT_TRUE(r.ok()) << w.bytes().toStdString();
    // The shortest text of at most 7 significant digits reads back as the same single; when
    // no such text exists, the 7-digit rounding is written: half a unit of the 7th digit, and the single nearest to that.
    QByteArray mantissa = simpleText.left(simpleText.indexOf('E') < 0 ? simpleText.size()
                                                                      : simpleText.indexOf('E'));
    // This must be noted before the next line removes the point, because it decides whether
    // trailing zeros count as digits.
    const bool point = mantissa.contains('.');
    mantissa.replace("-", "").replace(".", "");
    while (mantissa.startsWith('0')) mantissa.remove(0, 1);
    // Without a point, trailing zeros merely give the magnitude: "16777220" becomes "1677722", 7
    // digits. For "-1.5E-07" the steps leave "15", 2 digits, and for "0" nothing is left.
    if (!point) {
      while (mantissa.endsWith('0')) mantissa.chop(1);
    }
    const auto digits = mantissa.size();
    if (back != f) {
      // Rounding to 7 digits shifts a value by at most 5e-7 of itself, the worst case being a
      // mantissa near 1.000000. Taking the nearest single adds about 6e-8, so 6e-7 covers both.
      EXPECT_LE(std::fabs(double(back) - double(f)), std::fabs(double(f)) * 6e-7) << simpleText.toStdString();
    }
    EXPECT_LE(digits, 7) << simpleText.toStdString();
  }
}

TEST(EscritorSecuencial, RecordsAndItems) {
  EscritorSecuencial w;
  // The calls chain on one writer, which puts a comma between items and CRLF at finRegistro().
  // booleanoTexto() writes the flag in quotes, a form that booleano() reads just like the bare
  // one.
  w.texto(QStringLiteral("a")).entero(1).booleano(true).booleanoTexto(false).finRegistro();
  w.texto(QStringLiteral("Señor €")).entero(-5).finRegistro();
  w.finRegistro();  // an empty record is an empty line
  // The record holding 7 is still open here, so lineaPlana() first ends it and then writes its own
  // complete line, without quotes and without replacing the ones inside the text.
  w.entero(7).lineaPlana(QStringLiteral("plain, \"as is\""));
  // A null string is written as a quoted empty item, which the reader counts wherever it stands.
  // vacio() writes no characters for its place, so at the end of a record that place is lost on
  // reading.
  w.texto(QString()).finRegistro();
  // Empty places: nothing between the commas, at the end of a record too.
  w.texto(QStringLiteral("x")).vacio().vacio().entero(2).vacio().finRegistro();
  EXPECT_EQ(w.bytes(), QByteArray("\"a\",1,#TRUE#,\"#FALSE#\"\r\n"
                                  "\"Se\xF1or \x80\",-5\r\n"
                                  "\r\n"
                                  "7\r\n"
                                  "plain, \"as is\"\r\n"
                                  "\"\"\r\n"
                                  "\"x\",,,2,\r\n"));
  EXPECT_FALSE(w.alterado());
  // An empty place inside a line reads back as an empty item; one that ends the line is no
  // item for the reader (the line end before an item carries no data).
  LectorSecuencial r(QByteArray("\"x\",,,2,\r\n"));
  EXPECT_EQ(r.texto(), QStringLiteral("x"));
  EXPECT_EQ(r.texto(), QString());
  EXPECT_EQ(r.texto(), QString());
  EXPECT_EQ(r.entero(), 2);
  EXPECT_TRUE(r.finDeArchivo());
  EXPECT_TRUE(r.ok());
}

TEST(EscritorSecuencial, WhatCannotBeStoredIsReplacedAndReported) {
  struct Case {
    QString text;
    QByteArray bytes;
  };
  // Each replacement keeps the record's structure. An inner double quote would close the item
  // early and the text after it would be dropped; a line end would split the item in two. One
  // character replaces one, so CRLF becomes two spaces. The row with the zero byte gives its
  // length, 8, to keep the text behind that byte.
  const Case cases[] = {
      {QStringLiteral("say \"hi\""), "\"say 'hi'\""},
      {QStringLiteral("two\r\nlines"), "\"two  lines\""},
      {QString(QLatin1String("nul\0here", 8)), "\"nul here\""},
      {QStringLiteral("\u4E2D"), "\"?\""},
  };
  for (const Case& c : cases) {
    EscritorSecuencial w;
    w.texto(c.text);
    EXPECT_EQ(w.bytes(), c.bytes);
    EXPECT_TRUE(w.alterado());
    // Whatever was written, the file still reads as one item.
    LectorSecuencial r(w.bytes());
    r.texto();
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(r.finDeArchivo());
  }
  EscritorSecuencial w;
  // These values have no written form that the reader accepts, as "NaN" is a type error there, so
  // both become 0 and alterado() is the one sign that something was lost.
  w.numero(std::nan("")).simple(std::numeric_limits<float>::infinity());
  EXPECT_EQ(w.bytes(), QByteArray("0,0"));
  EXPECT_TRUE(w.alterado());
  EscritorSecuencial plain;
  plain.lineaPlana(QStringLiteral("a\x01z"));
  EXPECT_EQ(plain.bytes(), QByteArray("a z\r\n"));
  EXPECT_TRUE(plain.alterado());
}

// This check lets a caller find out beforehand whether text holds a character texto() would
// replace, such as a double quote, a line end or a control character. Tab is the exception among
// control characters and is accepted.
TEST(EscritorSecuencial, TextoAlmacenable) {
  EXPECT_TRUE(veq::textoAlmacenable(QStringLiteral("Juan Pérez, 3º")));
  EXPECT_TRUE(veq::textoAlmacenable(QString()));
  EXPECT_TRUE(veq::textoAlmacenable(QStringLiteral("tab\there")));
  EXPECT_FALSE(veq::textoAlmacenable(QStringLiteral("a\"b")));
  EXPECT_FALSE(veq::textoAlmacenable(QStringLiteral("a\nb")));
  EXPECT_FALSE(veq::textoAlmacenable(QStringLiteral("a\rb")));
  EXPECT_FALSE(veq::textoAlmacenable(QStringLiteral("a\x01")));
}

TEST(EscritorSecuencial, WhatIsWrittenReadsBack) {
  EscritorSecuencial w;
  w.texto(QStringLiteral("1234")).texto(QStringLiteral("2024-01-05")).entero(3).finRegistro();
  w.texto(QStringLiteral("Gabor simple, ñ")).finRegistro();
  // The subtraction forms the lowest 32-bit integer without the literal 2147483648, which does not
  // fit in a 32-bit int.
  w.simple(0.2f).numero(-1e-9).entero(-2147483647 - 1).booleano(false).booleanoTexto(true).finRegistro();
  LectorSecuencial r(w.bytes());
  // The file stores no types, so the reads must follow the order of the writes. The quotes do not
  // force text either; "1234" stays text because texto() asks for it.
  EXPECT_EQ(r.texto(), QStringLiteral("1234"));
  EXPECT_EQ(r.texto(), QStringLiteral("2024-01-05"));
  EXPECT_EQ(r.entero(), 3);
  EXPECT_EQ(r.texto(), QStringLiteral("Gabor simple, ñ"));
  EXPECT_EQ(r.simple(), 0.2f);
  EXPECT_EQ(r.numero(), -1e-9);
  EXPECT_EQ(r.entero(), -2147483647 - 1);
  EXPECT_FALSE(r.booleano());
  EXPECT_TRUE(r.booleano());
  EXPECT_TRUE(r.ok());
  EXPECT_TRUE(r.finDeArchivo());
}

TEST(EscritorSecuencial, GuardaReplacesTheFileOrLeavesTheOldOne) {
  QTemporaryDir dir;
  const QString file = dir.path() + QStringLiteral("/Comunes");
  EscritorSecuencial first;
  first.entero(1).finRegistro();
  ASSERT_TRUE(first.guarda(file));
  EscritorSecuencial second;
  second.entero(2).finRegistro();
  ASSERT_TRUE(second.guarda(file));
  // The content is the second record alone: saving replaces the earlier file and does not append
  // to it.
  EXPECT_EQ(platform::readAll(file), QByteArray("2\r\n"));

  QString error;
  // Saving does not create the missing folder; it fails and fills in the message.
  EXPECT_FALSE(second.guarda(dir.path() + QStringLiteral("/missing/Comunes"), &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(second.guarda(dir.path(), &error));  // a folder of that name
  EXPECT_EQ(platform::readAll(file), QByteArray("2\r\n"));
}

// ---- Damaged files ----------------------------------------------------------------------------

// How the programs read these layouts: a fixed sequence of reads, checked once at the end.
const std::vector<Tipo>& esquema(int cual) {
  // The sequences are built once, on the first call, and live until the program ends, so the
  // returned reference stays valid. This one has 49 reads: 6, 18, 3, 4 and 18. The numbers 0, 1
  // and 2 must match the order of the originals array in the damage test.
  static const std::vector<Tipo> resultado = [] {
    std::vector<Tipo> s = {Tipo::Texto, Tipo::Texto, Tipo::Entero, Tipo::Texto, Tipo::Texto, Tipo::Texto};
    for (int i = 0; i < 18; ++i) s.push_back(Tipo::Texto);
    for (int i = 0; i < 3; ++i) s.push_back(Tipo::Entero);
    for (Tipo t : {Tipo::Entero, Tipo::Entero, Tipo::Simple, Tipo::Entero}) s.push_back(t);
    for (int i = 0; i < 18; ++i) s.push_back(Tipo::Entero);
    return s;
  }();
  static const std::vector<Tipo> comunes = {Tipo::Simple, Tipo::Simple, Tipo::Booleano,
                                            Tipo::Entero, Tipo::Texto,  Tipo::Simple,
                                            Tipo::Entero, Tipo::Entero, Tipo::Entero,
                                            Tipo::Entero, Tipo::Entero};
  static const std::vector<Tipo> idioma = {Tipo::Entero, Tipo::Linea, Tipo::Linea, Tipo::Linea};
  return cual == 0 ? resultado : cual == 1 ? comunes : idioma;
}

// One read; true when it consumed input or failed (a read that does neither could loop).
bool lee(LectorSecuencial& r, Tipo tipo) {
  // Position and error are recorded before the read, as both checks below compare against them.
  const qsizetype antes = r.posicion();
  const ErrorLectura errorAntes = r.error();
  switch (tipo) {
    case Tipo::Texto: r.texto(); break;
    case Tipo::Numero: r.numero(); break;
    case Tipo::Entero: r.entero(); break;
    case Tipo::Simple: r.simple(); break;
    case Tipo::Booleano: r.booleano(); break;
    case Tipo::Linea: r.linea(); break;
  }
  // A reader that had already failed counts as progress, so a fixed sequence can run on to its end
  // after an error while each further read confirms that nothing changes.
  if (errorAntes != ErrorLectura::Ninguno) {
    EXPECT_EQ(r.error(), errorAntes);  // sticky
    EXPECT_EQ(r.posicion(), antes);
    return true;
  }
  return !r.ok() || r.posicion() > antes;
}

TEST(LectorSecuencial, SurvivesThousandsOfDamagedFiles) {
  const QByteArray originals[] = {fixture("resultado.txt"), fixture("comunes.txt"), fixture("idioma.txt")};
  // The undamaged files must first fit their sequences exactly, with no error and nothing left
  // over. Otherwise errors counted later might come from a wrong sequence instead of the damage.
  for (int k = 0; k < 3; ++k) {
    ASSERT_FALSE(originals[k].isEmpty());
    LectorSecuencial clean(originals[k]);
    for (Tipo t : esquema(k)) lee(clean, t);
    ASSERT_TRUE(clean.ok()) << clean.detalle().toStdString();
    ASSERT_TRUE(clean.finDeArchivo());
  }

  std::mt19937 random(1252);
  // These characters have a role in the format as quotes, separators, blanks, flag marks or parts
  // of numbers, so inserting one is likely to change how the items divide. The array has no
  // terminating zero, so sizeof gives exactly the number of choices.
  const char inserted[] = {'"', ',', '\r', '\n', ' ', '#', '.', '-', 'E'};
  int errors = 0;
  int oks = 0;
  for (int m = 0; m < 4000; ++m) {
    const int cual = m % 3;
    QByteArray bytes = originals[cual];
    const int edits = 1 + static_cast<int>(random() % 3);
    // An earlier edit can empty the array, for example truncate(0). The size check then ends the
    // loop before the modulo below would divide by zero.
    for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
      const auto at = static_cast<qsizetype>(random() % static_cast<unsigned>(bytes.size()));
      switch (random() % 5) {
        case 0: bytes.truncate(at); break;
        case 1: bytes[at] = static_cast<char>(random() % 256); break;
        case 2: bytes.insert(at, inserted[random() % sizeof inserted]); break;
        case 3: bytes.remove(at, 1); break;
        case 4: bytes[at] = static_cast<char>(bytes[at] ^ (1 << (random() % 8))); break;
      }
    }
    SCOPED_TRACE(::testing::Message() << "mutation " << m << ": " << bytes.toHex().toStdString());

    // The program's own sequence of reads.
    LectorSecuencial r(bytes);
    for (Tipo t : esquema(cual)) ASSERT_TRUE(lee(r, t));
    // Success does not mean that the bytes were unharmed: a changed letter or digit can still read
    // well. The end of the file is not required either, since an extra comma may leave items over.
    if (r.ok()) {
      ++oks;
    } else {
      ++errors;
      EXPECT_FALSE(r.detalle().isEmpty());
    }

    // Any sequence of reads ends: each one consumes input or fails, so the loop is bounded.
    LectorSecuencial any(bytes);
    const Tipo tipos[] = {Tipo::Texto, Tipo::Numero, Tipo::Entero, Tipo::Simple, Tipo::Booleano, Tipo::Linea};
    qsizetype reads = 0;
    while (any.ok()) {
      ASSERT_TRUE(lee(any, tipos[random() % 6]));
      // A read that succeeds consumes at least one byte, so there can be at most bytes.size() of
      // those, plus the one that fails and ends the loop.
      ASSERT_LE(++reads, bytes.size() + 1);
    }
  }
  // Both outcomes happen, so the damage actually reaches the reader.
  EXPECT_GT(errors, 100);
  EXPECT_GT(oks, 100);
}

}  // namespace
