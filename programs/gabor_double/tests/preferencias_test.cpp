// Start-up and the preference file of the double-Gabor program: a fresh start on the built-in
// defaults and the bytes it writes, files that end before the bounds, stored states read back,
// damaged values, and the silent loading of colours and media.
#include "programs/gabor_double/definicion_gd.h"
#include "programs/gabor_double/preferencias_gd.h"
#include "shell/testing/arnes_prueba.h"

#include <gtest/gtest.h>

namespace veq {
namespace {

using prueba::Arranque;

const char* const kRuta = "Pref/PrefeOvrinGD";

// A preference file as the program writes it, with the bounds or without them.
QByteArray Archivo(const QString& opciones, int variacion, int sonido, int conjunto, int ojo,
                   bool conLimites) {
  QByteArray b =
      "\"PAC1\",\"2024-03-05\"\r\n"
      "\"250\",\"12\",\"3\",\"0.3\",\"1.5\"\r\n"
      "\"6\",\"20\",\"0.8\",\"5\"\r\n"
      "\"10\",\"0.4\",\"9\"\r\n";
  // The variation is an item of its own beside the option text, so the two can be made to
  // disagree. The 450 is the fixation size, which row 12 shows divided by 15, as 30.
  b += "\"" + opciones.toLatin1() + "\"," + QByteArray::number(variacion) + ",450\r\n";
  b += QByteArray::number(sonido) + "," + QByteArray::number(conjunto) + "," +
       QByteArray::number(ojo) + "\r\n";
  b += "0,0,0\r\n"
       "1,2,3\r\n4,5,6\r\n7,8,9\r\n10,11,12\r\n13,14,15\r\n16,17,18\r\n";
  // One line for each of the 13 rows, highest value first: row 7 gets 207 and 7. No built-in bound
  // pair matches these, which makes their source plain.
  if (conLimites)
    for (int i = 0; i < 13; ++i)
      b += QByteArray::number(200 + i) + "," + QByteArray::number(i) + "\r\n";
  return b;
}

// The defaults are in force as soon as the window starts, but the file is not written until the
// message goes; the test looks on both sides of that moment.
TEST(ArranqueGD, AFreshStartTakesTheDefaultsSaysSoAndWritesTheFileOnce) {
  Arranque a(DefinicionGaborDoble());
  VentanaPrueba& v = a.inicia();
  EXPECT_TRUE(a.textosCajas().isEmpty());
  EXPECT_TRUE(v.flags.porDefecto);
  EXPECT_EQ(v.Linea[1].text(), QStringLiteral("Se toman preferencias por defecto"));
  EXPECT_EQ(v.CmdPrograma.text(), QStringLiteral("Gabor doble"));
  EXPECT_EQ(v.op.conjuntoColor, 1);
  EXPECT_EQ(v.op.simetria, 1);
  EXPECT_EQ(v.op.tipoFija, 1);
  EXPECT_EQ(v.op.variacion, 1);
  EXPECT_EQ(v.op.ojo, 1);
  EXPECT_EQ(v.conjuntos[0][0], (ColorRGB{0, 0, 0}));
  // Row 12 shows the size of 300 divided by 15.
  EXPECT_EQ(v.Dato[12].text(), QStringLiteral("20"));
  EXPECT_EQ(v.op.tamanoFijacion, 300);
  // Below their rows' lowest values, and kept so.
  EXPECT_EQ(v.Dato[7].text(), QStringLiteral("0.5"));
  EXPECT_EQ(v.Dato[8].text(), QStringLiteral("4"));
  EXPECT_FALSE(a.inst.existe(QString::fromLatin1(kRuta)));

  a.reloj.advance(1000);  // the message goes and the defaults are written
  // The bytes are compared whole, so item order, quotes and line ends are all fixed here: the rows
  // are quoted, while the variation, colours and bounds are bare numbers. The patient and date
  // come from the window because they vary with the run.
  const QByteArray esperado =
      "\"" + v.IDPaciente.text().toLatin1() + "\",\"" + v.fechaInicio.toLatin1() + "\"\r\n" +
      "\"300\",\"20\",\"4\",\"0.2\",\"2\"\r\n"
      "\"4\",\"16\",\"0.5\",\"4\"\r\n"
      "\"12\",\"1\",\"12\"\r\n"
      "\"0110101100\",1,300\r\n"
      "1,1,1\r\n"
      "0,0,0\r\n"
      "0,0,0\r\n64,64,64\r\n224,224,224\r\n"
      "44,0,140\r\n255,255,102\r\n153,204,255\r\n"
      "5000,0\r\n100,0\r\n100,1\r\n10,0.01\r\n30,0.01\r\n60,0\r\n90,2\r\n"
      "18,2\r\n100,15\r\n90,2\r\n1,0.1\r\n18,2\r\n100,15\r\n";
  EXPECT_EQ(a.inst.lee(QString::fromLatin1(kRuta)), esperado);
  EXPECT_FALSE(v.flags.preferenciasPorGrabar);

  // Written once: a later message does not write again.
  a.inst.borra(QString::fromLatin1(kRuta));
  // With the file deleted, a second message that runs its full time would bring it back if the
  // write were tied to every message.
  v.MuestraMensaje(QStringLiteral("x"));
  a.reloj.advance(1000);
  EXPECT_FALSE(a.inst.existe(QString::fromLatin1(kRuta)));
}

TEST(ArranqueGD, AStoredFileIsReadItemByItem) {
  Arranque a(DefinicionGaborDoble());
  // With this file gone, the identifier checked below has to come from the first line of the
  // preference file.
  a.inst.borra(QStringLiteral("Pref/Enlace"));
  a.inst.escribe(QString::fromLatin1(kRuta), Archivo(QStringLiteral("1011010100"), 3, 2, 0, 2, true));
  VentanaPrueba& v = a.inicia();
  EXPECT_FALSE(v.flags.porDefecto);
  EXPECT_EQ(v.IDPaciente.text(), QStringLiteral("PAC1"));
  EXPECT_EQ(v.Dato[0].text(), QStringLiteral("250"));
  EXPECT_EQ(v.Dato[4].text(), QStringLiteral("1.5"));
  EXPECT_EQ(v.Dato[7].text(), QStringLiteral("0.8"));
  EXPECT_EQ(v.Dato[11].text(), QStringLiteral("9"));
  EXPECT_EQ(v.Dato[12].text(), QStringLiteral("30"));
  // The option text is read by position: 1 for touch, 0 for symmetry, the third digit passed over,
  // then 1 for flash, 0 for sound, 1 for captions, and 0 and 1 for the fixation and its type.
  EXPECT_EQ(v.op.tactil, 1);
  EXPECT_EQ(v.op.simetria, 0);
  EXPECT_EQ(v.op.variacion, 3);  // line 5's item, not the option text's third digit
  EXPECT_EQ(v.op.flash, 1);
  EXPECT_EQ(v.op.sonido, 0);
  EXPECT_EQ(v.op.leyendas, 1);
  EXPECT_EQ(v.op.fijacion, 0);
  EXPECT_EQ(v.op.tipoFija, 1);
  EXPECT_EQ(v.op.modoSonido, 2);
  EXPECT_EQ(v.op.conjuntoColor, 0);
  EXPECT_EQ(v.op.ojo, 2);
  // The six colours fill set 0 and then set 1, three each, so the fourth colour line opens set 1.
  EXPECT_EQ(v.conjuntos[0][2], (ColorRGB{7, 8, 9}));
  EXPECT_EQ(v.conjuntos[1][0], (ColorRGB{10, 11, 12}));
  EXPECT_FLOAT_EQ(v.maximos[7], 207);
  EXPECT_FLOAT_EQ(v.minimos[12], 12);
  // Frequency varies: its final row shows in the shared strip.
  EXPECT_TRUE(v.Dato[11].visible());
  EXPECT_FALSE(v.Dato[9].visible());
}

TEST(ArranqueGD, AFileEndingAfterTheColoursKeepsItsItemsAndTakesTheBuiltInBounds) {
  Arranque a(DefinicionGaborDoble());
  a.inst.escribe(QString::fromLatin1(kRuta), Archivo(QStringLiteral("01101011"), 0, 1, 1, 0, false));
  VentanaPrueba& v = a.inicia();
  // Runs the clock past the point where a fresh start writes its defaults, so the unchanged bytes
  // checked below show that no save took place.
  a.reloj.advance(3000);
  EXPECT_FALSE(v.flags.porDefecto);
  // Either condition will do: the line may keep an old text as long as the message itself is not
  // on show.
  EXPECT_TRUE(v.Linea[1].text().isEmpty() || !v.Mensaje.visible());
  EXPECT_EQ(v.Dato[0].text(), QStringLiteral("250"));
  EXPECT_FLOAT_EQ(v.minimos[7], 2);
  EXPECT_FLOAT_EQ(v.maximos[7], 18);
  EXPECT_FLOAT_EQ(v.minimos[8], 15);
  EXPECT_FLOAT_EQ(v.maximos[10], 1);
  // Nothing was saved over it.
  EXPECT_EQ(a.inst.lee(QString::fromLatin1(kRuta)),
            Archivo(QStringLiteral("01101011"), 0, 1, 1, 0, false));
  // A stored variation mode 0 stays 0, and no final value shows.
  EXPECT_EQ(v.op.variacion, 0);
  for (int fila : {9, 10, 11}) EXPECT_FALSE(v.Dato[fila].visible()) << fila;
}

// The second case goes one past the top for the variation (4), the colour set (2) and the eye (3).
// Its option text is also too short, and the missing digits count as 0. A bad item costs just its
// own value, and the file is not given up for it.
TEST(ArranqueGD, ValuesOutOfRangeAreTakenAsZero) {
  struct Caso {
    const char* opciones;
    int variacion, sonido, conjunto, ojo;
  };
  const Caso casos[] = {
      {"9292929200", 7, 5, 3, 9},
      {"2x", 4, -1, 2, 3},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.opciones);
    Arranque a(DefinicionGaborDoble());
    a.inst.escribe(QString::fromLatin1(kRuta),
                   Archivo(QString::fromLatin1(c.opciones), c.variacion, c.sonido, c.conjunto, c.ojo, true));
    VentanaPrueba& v = a.inicia();
    EXPECT_FALSE(v.flags.porDefecto);
    for (int estado : {v.op.tactil, v.op.simetria, v.op.variacion, v.op.flash, v.op.sonido,
                       v.op.leyendas, v.op.modoSonido, v.op.conjuntoColor, v.op.ojo})
      EXPECT_EQ(estado, 0);
  }
}

TEST(ArranqueGD, ADamagedFileGivesTheDefaultsBoundsIncluded) {
  Arranque a(DefinicionGaborDoble());
  QByteArray b = Archivo(QStringLiteral("01101011"), 1, 1, 1, 1, true);
  // The cut keeps the lines before the six set colours and none of those colours. The rows above
  // it are readable, yet row 0 must show 300 and not the file's 250: a damaged file is dropped
  // whole, not used in part.
  b.truncate(b.indexOf("1,2,3"));  // ends inside the colours
  a.inst.escribe(QString::fromLatin1(kRuta), b);
  VentanaPrueba& v = a.inicia();
  EXPECT_TRUE(v.flags.porDefecto);
  EXPECT_EQ(v.Dato[0].text(), QStringLiteral("300"));
  EXPECT_FLOAT_EQ(v.minimos[7], 2);
}

// A name without an extension still has to be listed, and missing colour files must neither stop
// the program nor open a box.
TEST(ArranqueGD, MissingColourFilesAndOddMediaNamesLoadWithoutAMessage) {
  Arranque a(DefinicionGaborDoble());
  a.inst.borra(QStringLiteral("Pref/ColorNormal"));
  a.inst.borra(QStringLiteral("Pref/ColorSyntonic"));
  a.inst.escribe(QStringLiteral("Music/tema"), "x");
  a.inst.escribe(QStringLiteral("Music/otra.mp3"), "x");
  VentanaPrueba& v = a.inicia();
  EXPECT_FALSE(a.terminado());
  EXPECT_TRUE(a.textosCajas().isEmpty());
  ASSERT_EQ(v.musicas.size(), 2u);
  EXPECT_EQ(v.ListaMusic.listCount(), 2);
}

// Reading and writing have to be inverses, or each save would shift the options. The third digit
// carries the variation and may go up to 3. The second read goes into the same state, so it also
// shows that old values are replaced.
TEST(ArranqueGD, OptionDigitsGoBothWays) {
  const DefinicionPrueba& d = DefinicionGaborDoble();
  EstadoOpciones op;
  LeeOpcionesDeclaradas(d, QStringLiteral("10310110"), op);
  EXPECT_EQ(CadenaDeOpciones(d.digitosOpciones, op), QStringLiteral("10310110"));
  EXPECT_EQ(op.variacion, 3);
  EXPECT_EQ(op.puntero, 1);
  EXPECT_EQ(op.marcaPosicion, 0);
  // Characters past the eighth are not looked at.
  LeeOpcionesDeclaradas(d, QStringLiteral("0110101199"), op);
  EXPECT_EQ(CadenaDeOpciones(d.digitosOpciones, op), QStringLiteral("01101011"));
}

}  // namespace
}  // namespace veq
