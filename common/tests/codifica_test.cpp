#include "common/codifica.h"

#include <gtest/gtest.h>

#include <random>

#include "common/archivo_secuencial.h"
#include "common/cp1252.h"

namespace veq {
namespace {

QChar Cp(int codigo) { return DecodificaCp1252(QByteArray(1, static_cast<char>(codigo))).at(0); }
int Codigo(QChar c) { return static_cast<unsigned char>(CodificaCp1252(QString(c)).at(0)); }

// The text of one character code placed at `lugar` (0..3) of the shift cycle, behind blanks.
QString EnLugar(int codigo, int lugar) { return QString(lugar, u' ') + Cp(codigo); }

bool Indefinido(int codigo) {
  return codigo == 0x81 || codigo == 0x8D || codigo == 0x8F || codigo == 0x90 || codigo == 0x9D;
}

// Characters an operator can type: printable Windows-1252.
bool Tecleable(int codigo) { return codigo >= 32 && codigo != 127 && !Indefinido(codigo); }

// Draws for OcultaClave: the position from a script, the filler from a seeded generator.
SorteoEntero Sorteo(int posicion, std::mt19937& generador) {
  return [posicion, &generador](int desde, int hasta) {
    if (desde == 2 && hasta == 5) return posicion;
    return std::uniform_int_distribution<int>(desde, hasta)(generador);
  };
}

QString CaracteresDeClave() {
  QString todos = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  todos += QChar(0xD1);  // Ñ
  todos += QChar(0xF1);  // ñ
  return todos;
}

TEST(CodificaTexto, EveryCodeOutside181To190ComesBackAtEveryPlace) {
  for (int lugar = 0; lugar < 4; ++lugar) {
    for (int codigo = 0; codigo <= 255; ++codigo) {
      if (codigo >= 181 && codigo <= 190) continue;
      const QString texto = EnLugar(codigo, lugar);
      EXPECT_EQ(DecodificaTexto(CodificaTexto(texto)), texto) << "code " << codigo << " place " << lugar;
    }
  }
}

TEST(CodificaTexto, Codes181To190NeverComeBack) {
  for (int lugar = 0; lugar < 4; ++lugar)
    for (int codigo = 181; codigo <= 190; ++codigo)
      EXPECT_NE(DecodificaTexto(CodificaTexto(EnLugar(codigo, lugar))), EnLugar(codigo, lugar))
          << "code " << codigo;
}

TEST(CodificaTexto, PrintableInputNeverGivesAQuoteOrAControlByte) {
  for (int lugar = 0; lugar < 4; ++lugar) {
    for (int codigo = 0; codigo <= 255; ++codigo) {
      if (!Tecleable(codigo)) continue;
      const int salida = Codigo(CodificaTexto(EnLugar(codigo, lugar)).at(lugar));
      EXPECT_NE(salida, '"') << "code " << codigo << " place " << lugar;
      EXPECT_GE(salida, 32) << "code " << codigo;
      EXPECT_LE(salida, 255);
    }
  }
}

TEST(CodificaTexto, KeepsLengthAndEmptyStaysEmpty) {
  EXPECT_EQ(CodificaTexto(QString()), QString());
  EXPECT_EQ(DecodificaTexto(QString()), QString());
  const QString nombre = QStringLiteral("María José Núñez-Ibáñez");
  EXPECT_EQ(CodificaTexto(nombre).size(), nombre.size());
  EXPECT_EQ(DecodificaTexto(nombre).size(), nombre.size());
}

// The hub and the administration program read each other's stores: the table must not drift.
TEST(CodificaTexto, FixedTableAndWrap) {
  EXPECT_EQ(CodificaTexto(QStringLiteral("AAAAA")), QStringLiteral("DEEDD"));
  EXPECT_EQ(DecodificaTexto(QStringLiteral("DEEDD")), QStringLiteral("AAAAA"));
  // 255 + 3 passes 190 and goes back by 10: 248 ("ø"); the way back goes forward again.
  EXPECT_EQ(CodificaTexto(QString(QChar(0xFF))), QString(QChar(0xF8)));
  EXPECT_EQ(DecodificaTexto(QString(QChar(0xF8))), QString(QChar(0xFF)));
}

TEST(DecodificaTexto, CodesLeavingTheCodePageBecomeBlanks) {
  // Code 1 less the shift 3 is below 0: only a damaged text holds it.
  EXPECT_EQ(DecodificaTexto(QString(QChar(1))), QStringLiteral(" "));
}

TEST(TextoCodificable, Cases) {
  struct Caso {
    QString texto;
    bool esperado;
  };
  const Caso casos[] = {
      {QStringLiteral("Juan Pérez"), true},
      {QString(), true},
      {QStringLiteral("O'Brien, \"Bob\""), true},        // a quote is fine: it is stored scrambled
      {QStringLiteral("Calle nº 5"), false},             // º is 186
      {QStringLiteral("1½"), false},                     // ½ is 189
      {QStringLiteral("a\tb"), false},                   // control character
      {QString(QChar(0x3A9)), false},                    // Ω is not in the code page
      {QString(QChar(0x81)), false},                     // undefined byte
      {QStringLiteral("|"), false},                      // place 0 (shift 3) makes it DEL
      {QStringLiteral("x|"), true},                      // place 1 (shift 4) does not
      {QStringLiteral("a{"), false},                     // place 1 (shift 4) makes it DEL
      {QStringLiteral("€ŠŽšžŸ"), true},                  // the code page's own high letters
  };
  for (const Caso& caso : casos) EXPECT_EQ(TextoCodificable(caso.texto), caso.esperado) << caso.texto.toStdString();
}

// What the stores actually do: scramble, write as a quoted item, read back, unscramble.
TEST(CodificaTexto, EveryCodableTextSurvivesASequentialFile) {
  for (int lugar = 0; lugar < 4; ++lugar) {
    // Every printable character that is codable where it falls; only '{' and '|' are ever
    // left out by their place, and only codes 181..190 everywhere.
    QString texto(lugar, u'a');
    for (int codigo = 32; codigo <= 255; ++codigo) {
      if (!Tecleable(codigo)) continue;
      if (TextoCodificable(texto + Cp(codigo))) {
        texto += Cp(codigo);
      } else {
        EXPECT_TRUE(codigo == '{' || codigo == '|' || (codigo >= 181 && codigo <= 190)) << codigo;
      }
    }
    ASSERT_GT(texto.size(), 200);
    const QString codificado = CodificaTexto(texto);
    ASSERT_TRUE(textoAlmacenable(codificado));
    EscritorSecuencial escritor;
    escritor.texto(codificado).texto(QStringLiteral("after")).finRegistro();
    LectorSecuencial lector(escritor.bytes());
    const QString leido = lector.texto();
    EXPECT_EQ(lector.texto(), QStringLiteral("after"));
    ASSERT_TRUE(lector.ok()) << lector.detalle().toStdString();
    EXPECT_EQ(DecodificaTexto(leido), texto);
  }
}

TEST(OcultaClave, EveryCodeCharacterAtEveryPositionComesBack) {
  std::mt19937 generador(1234);
  const QString caracteres = CaracteresDeClave();
  for (int p = 2; p <= 5; ++p) {
    for (qsizetype i = 0; i < caracteres.size(); ++i) {
      // Each character at each of the four places of the code.
      const QString codigo = caracteres.mid(i, 1) + caracteres.mid((i + 7) % caracteres.size(), 1) +
                             caracteres.mid((i + 19) % caracteres.size(), 1) +
                             caracteres.mid((i + 31) % caracteres.size(), 1);
      const QString oculta = OcultaClave(codigo, Sorteo(p, generador));
      ASSERT_EQ(oculta.size(), LargoClaveOculta);
      EXPECT_TRUE(textoAlmacenable(oculta)) << codigo.toStdString();
      EXPECT_EQ(ExtraeClave(oculta), std::optional<QString>(codigo)) << codigo.toStdString() << " p " << p;
      EXPECT_EQ(oculta.mid(p - 1, 4), CodificaTexto(codigo));
      for (int j = 1; j < LargoClaveOculta; ++j) {
        if (j >= p - 1 && j < p + 3) continue;
        EXPECT_GE(oculta[j].unicode(), 45);
        EXPECT_LE(oculta[j].unicode(), 126);
      }
    }
  }
}

TEST(OcultaClave, TwoHidingsOfOneCodeDifferAndBothGiveItBack) {
  std::mt19937 generador(99);
  const auto sorteo = [&generador](int desde, int hasta) {
    return std::uniform_int_distribution<int>(desde, hasta)(generador);
  };
  const QString primera = OcultaClave(QStringLiteral("Zx9Ñ"), sorteo);
  const QString segunda = OcultaClave(QStringLiteral("Zx9Ñ"), sorteo);
  EXPECT_NE(primera, segunda);
  EXPECT_EQ(ExtraeClave(primera), std::optional<QString>(QStringLiteral("Zx9Ñ")));
  EXPECT_EQ(ExtraeClave(segunda), std::optional<QString>(QStringLiteral("Zx9Ñ")));

  // The process's own generator: two calls in the same instant still differ.
  const QString a = OcultaClave(QStringLiteral("1234"));
  const QString b = OcultaClave(QStringLiteral("1234"));
  EXPECT_NE(a, b);
  EXPECT_EQ(ExtraeClave(a), std::optional<QString>(QStringLiteral("1234")));
  EXPECT_EQ(ExtraeClave(b), std::optional<QString>(QStringLiteral("1234")));
}

TEST(OcultaClave, ShortCodeGivesBackFourCharactersEndingInFiller) {
  std::mt19937 generador(7);
  const QString oculta = OcultaClave(QStringLiteral("ab"), Sorteo(3, generador));
  const std::optional<QString> extraida = ExtraeClave(oculta);
  ASSERT_TRUE(extraida);
  ASSERT_EQ(extraida->size(), 4);
  EXPECT_EQ(extraida->left(2), QStringLiteral("ab"));
  EXPECT_EQ(extraida->mid(2), DecodificaTexto(oculta.mid(2, 4)).mid(2));
}

TEST(ExtraeClave, RefusesDamagedHiddenCodes) {
  std::mt19937 generador(5);
  const QString buena = OcultaClave(QStringLiteral("4711"), Sorteo(5, generador));
  const QString casos[] = {
      QString(),                                    // empty
      QStringLiteral("A") + buena.mid(1),           // marker below position 2
      QStringLiteral("z") + buena.mid(1),           // marker above position 5
      QStringLiteral("\"") + buena.mid(1),          // a quote where the marker stands
      buena.left(7),                                // too short for position 5
  };
  for (const QString& caso : casos) EXPECT_FALSE(ExtraeClave(caso)) << caso.toStdString();
  EXPECT_EQ(ExtraeClave(buena.left(8)), std::optional<QString>(QStringLiteral("4711")));
}

TEST(CodigosIncorporados, AreFourCodableCharacters) {
  for (const QString& codigo : {CodigoMaestro(), ClaveAdministradorDefecto()}) {
    EXPECT_EQ(codigo.size(), 4);
    EXPECT_TRUE(TextoCodificable(codigo));
  }
  EXPECT_TRUE(EsCodigoMaestro(CodigoMaestro()));
  EXPECT_FALSE(EsCodigoMaestro(CodigoMaestro().left(3)));
  EXPECT_FALSE(EsCodigoMaestro(QString()));
}

}  // namespace
}  // namespace veq
