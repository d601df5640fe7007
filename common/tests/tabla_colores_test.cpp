/*
 * Checks the colour tables in both directions: defaults to bytes, bytes to tables, and the joint
 * load of ColorSyntonic, ColorNormal and Color0 from one folder. The first two files open with the
 * highest index and a date, then hold one entry per index. Color0 has no such header, so its
 * reader is told how many lines it needs. Damaged input must give no table and a precise reason,
 * and the writers must refuse what the readers would refuse. The tests write only to the fixture's
 * temporary folder, and read the fixtures and the installed Color0 in place.
 */
#include "common/tabla_colores.h"

#include <gtest/gtest.h>

#include "common/tests/support_archivos.h"
#include "platform/files.h"

namespace veq {
namespace {

// The date is part of the first line of a written table, so it must equal the one in the fixtures
// for the byte comparison to hold.
const QDate kFecha(2024, 3, 15);

QString Fixture(const char* nombre) { return QStringLiteral(VEQ_FIXTURES "/") + QString::fromLatin1(nombre); }
QString Color0Instalado() { return QStringLiteral(VEQ_DATA_DIR "/root/Pref/Color0"); }

using prueba::Lee;

class TablaColoresTest : public prueba::CarpetaTemporalTest {};

// The fixtures were typed from the tables a new hub writes; the defaults must match byte by byte.
TEST_F(TablaColoresTest, DefaultFilesAreByteExact) {
  // The bytes are compared first in memory and then, below, after a trip through the disk, which
  // would show a line end changed by the file writer.
  EXPECT_EQ(BytesColorSyntonic(SyntonicDefecto(), kFecha), Lee(Fixture("ColorSyntonic_defecto")));
  EXPECT_EQ(BytesColorNormal(NormalDefecto(), kFecha), Lee(Fixture("ColorNormal_defecto")));

  const QString syn = dir_.filePath(QStringLiteral("ColorSyntonic"));
  const QString nor = dir_.filePath(QStringLiteral("ColorNormal"));
  QString error;
  ASSERT_TRUE(GrabaColorSyntonic(syn, SyntonicDefecto(), kFecha, &error)) << error.toStdString();
  ASSERT_TRUE(GrabaColorNormal(nor, NormalDefecto(), kFecha, &error)) << error.toStdString();
  EXPECT_EQ(Lee(syn), Lee(Fixture("ColorSyntonic_defecto")));
  EXPECT_EQ(Lee(nor), Lee(Fixture("ColorNormal_defecto")));
}

TEST_F(TablaColoresTest, DefaultFilesReadBackAsTheDefaults) {
  EXPECT_EQ(LeeColorSyntonic(Fixture("ColorSyntonic_defecto")), SyntonicDefecto());
  EXPECT_EQ(LeeColorNormal(Fixture("ColorNormal_defecto")), NormalDefecto());
  ASSERT_EQ(SyntonicDefecto().size(), 32u);
  // Index 22 is a named white entry, while the last index, 31, is black with an empty name and
  // still counts as an entry.
  EXPECT_EQ(SyntonicDefecto()[22], (ColorNombrado{QStringLiteral("N"), {255, 255, 255}}));
  EXPECT_EQ(SyntonicDefecto()[31], (ColorNombrado{QString(), {0, 0, 0}}));
  ASSERT_EQ(NormalDefecto().size(), 45u);
  EXPECT_EQ(NormalDefecto()[44], (ColorRGB{192, 192, 192}));
}

// A new installation: the two defaults the hub writes plus the installed Color0 give the normal
// panel its 48 swatches, the last three from Color0.
TEST_F(TablaColoresTest, StartUpReadsAllThreeFiles) {
  ASSERT_TRUE(GrabaColorSyntonic(dir_.filePath(QStringLiteral("ColorSyntonic")), SyntonicDefecto(), kFecha));
  ASSERT_TRUE(GrabaColorNormal(dir_.filePath(QStringLiteral("ColorNormal")), NormalDefecto(), kFecha));
  ASSERT_TRUE(platform::copyFile(Color0Instalado(), dir_.filePath(QStringLiteral("Color0")), true));

  FalloLectura fallo;
  // All three files must be in the folder by now, since the load gives a table only when each of
  // them reads well.
  const std::optional<TablaColores> tabla = LeeTablaColores(dir_.path() + u'/', &fallo);
  ASSERT_TRUE(tabla) << fallo.detalle.toStdString();
  EXPECT_EQ(tabla->syntonic.size(), 32u);
  const std::vector<ColorRGB> paleta = tabla->paletaNormal();
  ASSERT_EQ(paleta.size(), 48u);
  // Called with its default limits, LeeColor0 gives three of the six installed lines. They must be
  // swatches 45, 46 and 47, right after the 45 of ColorNormal.
  const std::vector<ColorRGB> extra = *LeeColor0(Color0Instalado());
  EXPECT_EQ(std::vector<ColorRGB>(paleta.begin() + 45, paleta.end()), extra);

  // Without the separator at the end too; a Color0 cut short, even at a line's end, and a
  // missing one fail the whole load.
  EXPECT_TRUE(LeeTablaColores(dir_.path()));
  const QByteArray instalado = Lee(Color0Instalado());
  // Taking 6 bytes off the end removes the CR LF and four characters, so the last line loses its
  // third channel even when that has three digits. The load must fail although the palette uses
  // only three of the colours.
  for (const qsizetype largo : {instalado.size() / 2, instalado.indexOf("255,0,0"), instalado.size() - 6}) {
    Escribe("Color0", instalado.left(largo));
    EXPECT_FALSE(LeeTablaColores(dir_.path(), &fallo)) << largo;
    EXPECT_EQ(fallo.tipo, ErrorLectura::FinDeArchivo) << largo;
  }
  // A missing file must be told apart from a short one: NoAbre here, FinDeArchivo for the cuts
  // above.
  ASSERT_TRUE(platform::removeFile(dir_.filePath(QStringLiteral("Color0"))));
  EXPECT_FALSE(LeeTablaColores(dir_.path(), &fallo));
  EXPECT_EQ(fallo.tipo, ErrorLectura::NoAbre);
}

TEST_F(TablaColoresTest, ShorterSyntonicTableFillsOnlyItsEntries) {
  std::vector<ColorNombrado> corta = SyntonicDefecto();
  corta.resize(23);
  const QString ruta = dir_.filePath(QStringLiteral("ColorSyntonic"));
  ASSERT_TRUE(GrabaColorSyntonic(ruta, corta, kFecha));
  // The header holds the highest index and not the count, so 23 entries are written as 22. Reading
  // back must give 23 entries, not a table padded to 32.
  EXPECT_TRUE(Lee(ruta).startsWith("22,\"2024-03-15\"\r\n"));
  EXPECT_EQ(LeeColorSyntonic(ruta), corta);
}

// Every damage gives nothing back, with the reason.
TEST_F(TablaColoresTest, DamagedTablesAreRefused) {
  struct Caso {
    const char* nombre;
    bool syntonic;
    QByteArray bytes;
    ErrorLectura esperado;
  };
  // The first number is the highest index. In the first case 3 asks for four entries and only two
  // follow, so the file ends too soon. An index of 45 or 32 is one past the panel and gives
  // FueraDeRango even though no entries follow, so the range is checked before any entry is read.
  // The syntonic file without names holds six values where two entries need eight.
  const Caso casos[] = {
      {"index beyond the file", false, "3,\"d\"\r\n1,2,3\r\n4,5,6\r\n", ErrorLectura::FinDeArchivo},
      {"entry cut short", false, "1,\"d\"\r\n1,2,3\r\n4,5\r\n", ErrorLectura::FinDeArchivo},
      {"index past the panel", false, "45,\"d\"\r\n", ErrorLectura::FueraDeRango},
      {"syntonic index past the panel", true, "32,\"d\"\r\n", ErrorLectura::FueraDeRango},
      {"huge index", true, "99999999999,\"d\"\r\n", ErrorLectura::FueraDeRango},
      {"negative index", false, "-2,\"d\"\r\n", ErrorLectura::FueraDeRango},
      {"channel above 255", false, "0,\"d\"\r\n1,256,3\r\n", ErrorLectura::FueraDeRango},
      {"negative channel", true, "0,\"d\"\r\n\"a\",1,-1,3\r\n", ErrorLectura::FueraDeRango},
      {"letters for a channel", true, "0,\"d\"\r\n\"a\",red,0,0\r\n", ErrorLectura::TipoErroneo},
      {"syntonic without names", true, "1,\"d\"\r\n1,2,3\r\n4,5,6\r\n", ErrorLectura::FinDeArchivo},
      {"empty file", false, "", ErrorLectura::FinDeArchivo},
      {"control byte", false, QByteArray("0,\"d\"\r\n1,2,\x01\r\n", 13), ErrorLectura::NoEsTexto},
  };
  for (const Caso& caso : casos) {
    // Each case replaces the same file and starts with a fresh fallo, so no reason is carried over
    // from the case before.
    const QString ruta = Escribe("tabla", caso.bytes);
    FalloLectura fallo;
    // The two readers return optionals of different types; has_value() brings both to a bool.
    const bool leida = caso.syntonic ? LeeColorSyntonic(ruta, &fallo).has_value()
                                     : LeeColorNormal(ruta, &fallo).has_value();
    EXPECT_FALSE(leida) << caso.nombre;
    EXPECT_EQ(fallo.tipo, caso.esperado) << caso.nombre << ": " << fallo.detalle.toStdString();
  }
  FalloLectura fallo;
  EXPECT_FALSE(LeeColorNormal(dir_.filePath(QStringLiteral("missing")), &fallo));
  EXPECT_EQ(fallo.tipo, ErrorLectura::NoAbre);
  // An empty table (-1) is a table, not damage.
  EXPECT_EQ(LeeColorNormal(Escribe("vacia", "-1,\"d\"\r\n")), std::vector<ColorRGB>{});
}

TEST_F(TablaColoresTest, Color0TakesWhatEachReaderNeeds) {
  const QString seis = Color0Instalado();
  EXPECT_EQ(LeeColor0(seis)->size(), 3u);                          // the normal set: three
  // The two numbers are the fewest and the most lines wanted. With 0 and LineasColor0 the reader
  // takes what there is, up to six.
  EXPECT_EQ(LeeColor0(seis, 0, LineasColor0)->size(), 6u);         // the stereo viewer: six
  const QString tres = Escribe("tres", "1,2,3\r\n4,5,6\r\n7,8,9\r\n");
  EXPECT_EQ(LeeColor0(tres, 0, LineasColor0)->size(), 3u);         // fewer is no error there
  EXPECT_EQ(LeeColor0(tres), (std::vector<ColorRGB>{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}));

  FalloLectura fallo;
  // Two lines against a minimum of three are too few, even though each line is whole.
  EXPECT_FALSE(LeeColor0(Escribe("dos", "1,2,3\r\n4,5,6\r\n"), 3, 3, &fallo));
  EXPECT_EQ(fallo.tipo, ErrorLectura::FinDeArchivo);
  // A minimum of 0 allows fewer lines but not a broken one: the third line has two channels and
  // fails the read.
  EXPECT_FALSE(LeeColor0(Escribe("cortada", "1,2,3\r\n4,5,6\r\n7,8\r\n"), 0, 6, &fallo));
  EXPECT_EQ(fallo.tipo, ErrorLectura::FinDeArchivo);
  EXPECT_FALSE(LeeColor0(Escribe("fuera", "1,2,3\r\n4,5,600\r\n7,8,9\r\n"), 3, 3, &fallo));
  EXPECT_EQ(fallo.tipo, ErrorLectura::FueraDeRango);
}

TEST_F(TablaColoresTest, InstalledColor0HasSixCrLfLines) {
  const QByteArray bytes = Lee(Color0Instalado());
  // Equal counts of CR LF and of LF show that no line ends in LF alone, and the check on the end
  // shows that nothing follows the sixth line.
  EXPECT_EQ(bytes.count("\r\n"), 6);
  EXPECT_EQ(bytes.count('\n'), 6);
  EXPECT_TRUE(bytes.endsWith("\r\n"));
}

// The writers never leave a file their readers would refuse, and keep the old one.
TEST_F(TablaColoresTest, WritersRefuseTablesTheReadersWouldRefuse) {
  // The file starts with known bytes, so the last check can tell a refusal made before writing
  // from one that had already emptied the file.
  const QString ruta = Escribe("tabla", "old");
  std::vector<ColorNombrado> larga = SyntonicDefecto();
  // One entry more than the default 32 gives a highest index of 32, which the reader refuses.
  larga.push_back({QStringLiteral("x"), {1, 2, 3}});
  std::vector<ColorNombrado> comilla = SyntonicDefecto();
  // Names are written between quotes, so a quote inside one would end it early when read back.
  comilla[0].nombre = QStringLiteral("a\"b");
  std::vector<ColorNombrado> canal = SyntonicDefecto();
  canal[3].color.b = 256;
  std::vector<ColorRGB> normalLarga = NormalDefecto();
  normalLarga.push_back({0, 0, 0});
  std::vector<ColorRGB> normalCanal = NormalDefecto();
  normalCanal[0].r = -1;

  QString error;
  EXPECT_FALSE(GrabaColorSyntonic(ruta, larga, kFecha, &error));
  EXPECT_FALSE(error.isEmpty());
  // The reason is optional: without a place to put it the writer must still refuse.
  EXPECT_FALSE(GrabaColorSyntonic(ruta, comilla, kFecha));
  EXPECT_FALSE(GrabaColorSyntonic(ruta, canal, kFecha));
  EXPECT_FALSE(GrabaColorNormal(ruta, normalLarga, kFecha));
  EXPECT_FALSE(GrabaColorNormal(ruta, normalCanal, kFecha));
  EXPECT_EQ(Lee(ruta), QByteArray("old"));
}

}  // namespace
}  // namespace veq
