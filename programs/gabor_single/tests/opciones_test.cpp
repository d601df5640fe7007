// The single-Gabor preference file Pref/PrefeOvrinGS as the program writes and reads it: the
// first start on defaults, round trips on point and comma machines, files of another layout,
// damaged files, and files written before the bounds were stored.
#include "common/numeros.h"
#include "programs/gabor_single/definicion_gs.h"
#include "programs/gabor_single/preferencias_gs.h"
#include "shell/testing/arnes_prueba.h"

#include <gtest/gtest.h>

namespace veq {
namespace {

using prueba::Arranque;

const QString kArchivo = QStringLiteral("Pref/PrefeOvrinGS");

// The file a first start writes: the built-in defaults, the start date of the virtual clock,
// no patient (no hand-over file in the installation).
QStringList LineasDefecto() {
  return {
      QStringLiteral("\"\",\"2024-01-15\""),
      QStringLiteral("\"300\",\"20\",\"4\",\"0.2\",\"2\""),
      QStringLiteral("\"12\",\"20\",\"80\",\"4\""),
      QStringLiteral("\"12\",\"20\",\"2\""),
      QStringLiteral("\"010111110\",\"11\",240"),
      QStringLiteral("1,1,0"),
      QStringLiteral("0,0,0"),
      QStringLiteral("224,224,224"),
      QStringLiteral("0,0,0"),
      QStringLiteral("64,64,64"),
      QStringLiteral("44,0,140"),
      QStringLiteral("255,255,102"),
      QStringLiteral("153,204,255"),
      QStringLiteral("5000,0"),
      QStringLiteral("100,0"),
      QStringLiteral("100,1"),
      QStringLiteral("10,0.01"),
      QStringLiteral("30,0.01"),
      QStringLiteral("60,0"),
      QStringLiteral("90,2"),
      QStringLiteral("100,0.1"),
      QStringLiteral("10,0.1"),
      QStringLiteral("90,2"),
      QStringLiteral("100,0.1"),
      QStringLiteral("18,2"),
      QStringLiteral("100,15"),
  };
}

QByteArray Bytes(const QStringList& lineas) {
  QByteArray b;
  for (const QString& l : lineas) b += l.toUtf8() + "\r\n";
  return b;
}

// A stored file that differs from the defaults in every item it can.
QStringList LineasGuardadas() {
  QStringList l = LineasDefecto();
  l[0] = QStringLiteral("\"PAC12\",\"2023-11-02\"");
  l[1] = QStringLiteral("\"450\",\"30\",\"5\",\"0.5\",\"3\"");
  l[2] = QStringLiteral("\"10\",\"25\",\"70.5\",\"3\"");
  l[3] = QStringLiteral("\"8\",\"15\",\"4.5\"");
  l[4] = QStringLiteral("\"101010011\",\"10\",300");
  l[5] = QStringLiteral("2,0,2");
  l[6] = QStringLiteral("0,0,0");
  l[7] = QStringLiteral("200,201,202");
  l[12] = QStringLiteral("1,2,3");
  l[13] = QStringLiteral("4000,10");
  l[25] = QStringLiteral("90,20");
  return l;
}

TEST(PreferenciasGS, AFirstStartWritesTheDefaultsByteForByteAfterItsMessage) {
  Arranque a(DefinicionGaborSimple());
  VentanaPrueba& v = a.inicia();
  EXPECT_TRUE(v.flags.porDefecto);
  EXPECT_FALSE(a.inst.existe(kArchivo));
  EXPECT_TRUE(v.Mensaje.visible());
  EXPECT_EQ(v.Linea[1].text(), QStringLiteral("Se toman preferencias por defecto"));

  a.reloj.advance(1000);
  ASSERT_TRUE(a.inst.existe(kArchivo));
  EXPECT_EQ(a.inst.lee(kArchivo), Bytes(LineasDefecto()));
  EXPECT_TRUE(v.Mensaje.visible());
  EXPECT_EQ(v.Linea[1].text(), QStringLiteral("Se han grabado las preferencias"));
  EXPECT_EQ(a.cajas.count(), 0);

  a.reloj.advance(1000);
  EXPECT_FALSE(v.Mensaje.visible());
  // Written once only.
  a.inst.borra(kArchivo);
  a.reloj.advance(5000);
  EXPECT_FALSE(a.inst.existe(kArchivo));
}

TEST(PreferenciasGS, AStoredFileIsReadWholeAndWrittenBackTheSame) {
  Arranque a(DefinicionGaborSimple());
  a.inst.escribe(kArchivo, Bytes(LineasGuardadas()));
  VentanaPrueba& v = a.inicia();
  EXPECT_FALSE(v.flags.porDefecto);
  EXPECT_FALSE(v.Mensaje.visible());
  EXPECT_EQ(v.IDPaciente.text(), QStringLiteral("PAC12"));
  EXPECT_EQ(v.Dato[3].text(), QStringLiteral("0.5"));
  EXPECT_EQ(v.Dato[7].text(), QStringLiteral("70.5"));
  EXPECT_EQ(v.Dato[12].text(), QStringLiteral("20"));
  EXPECT_EQ(v.op.tactil, 1);
  EXPECT_EQ(v.op.marcaPosicion, 0);
  EXPECT_EQ(v.op.puntero, 1);
  EXPECT_EQ(v.op.fijacion, 0);
  EXPECT_EQ(v.op.variacion, 1);
  EXPECT_EQ(v.op.tipoFija, 1);
  EXPECT_EQ(v.op.lado, 0);
  EXPECT_EQ(v.op.modoSonido, 2);
  EXPECT_EQ(v.op.conjuntoColor, 0);
  EXPECT_EQ(v.op.ojo, 2);
  EXPECT_EQ(v.Ojo.text(), QStringLiteral("O.I."));
  EXPECT_EQ(v.conjuntos[0][0], (ColorRGB{200, 201, 202}));
  EXPECT_EQ(v.conjuntos[1][2], (ColorRGB{1, 2, 3}));
  EXPECT_FLOAT_EQ(v.maximos[0], 4000);
  EXPECT_FLOAT_EQ(v.minimos[0], 10);
  EXPECT_FLOAT_EQ(v.minimos[12], 20);

  // Saving at once gives the same file, but for the start date: the program's own.
  v.CmdPrefe.click();
  v.CmdOKPrefe.click();
  QStringList esperadas = LineasGuardadas();
  esperadas[0] = QStringLiteral("\"PAC12\",\"2024-01-15\"");
  EXPECT_EQ(a.inst.lee(kArchivo), Bytes(esperadas));
}

// What the operator sets on one machine comes back on the other, whichever separator each
// machine uses: typed texts are stored as typed and read with either separator.
TEST(PreferenciasGS, PreferencesRoundTripBetweenPointAndCommaMachines) {
  const QChar separadores[] = {QLatin1Char('.'), QLatin1Char(',')};
  for (const QChar graba : separadores) {
    for (const QChar lee : separadores) {
      SCOPED_TRACE(QStringLiteral("writes with %1, reads with %2").arg(graba).arg(lee).toStdString());
      QByteArray archivo;
      {
        Arranque a(DefinicionGaborSimple());
        FijaSeparadorDecimal(graba);
        VentanaPrueba& v = a.inicia();
        a.reloj.advance(2000);  // the defaults' own save
        v.Dato[3].setText(QStringLiteral("0") + graba + QStringLiteral("35"));
        v.Dato[8].setText(QStringLiteral("2") + graba + QStringLiteral("5"));
        v.Dato[12].setText(QStringLiteral("18"));
        v.CmdTactil.click();
        v.CmdLado.click();
        v.Ojo.click();
        v.LabelO[0].click();  // variation 2
        v.LabelO[2].click();  // sound mode 2
        v.op.conjuntoColor = 0;
        v.conjuntos[1][1] = ColorRGB{9, 8, 7};
        v.maximos[3] = 7.25f;
        v.minimos[3] = 0.05f;
        v.CmdPrefe.click();
        v.CmdOKPrefe.click();
        ASSERT_FALSE(v.FrmPrefe.visible());
        archivo = a.inst.lee(kArchivo);
        EXPECT_TRUE(archivo.contains(QByteArray("\"0") + graba.toLatin1() + "35\""));
        EXPECT_TRUE(archivo.contains("\"100111120\",\"10\",270\r\n"));
      }
      Arranque b(DefinicionGaborSimple());
      FijaSeparadorDecimal(lee);
      b.inst.escribe(kArchivo, archivo);
      VentanaPrueba& w = b.inicia();
      EXPECT_FALSE(w.flags.porDefecto);
      EXPECT_EQ(w.Dato[3].text(), QStringLiteral("0") + lee + QStringLiteral("35"));
      EXPECT_EQ(w.Dato[8].text(), QStringLiteral("2") + lee + QStringLiteral("5"));
      EXPECT_EQ(w.Dato[12].text(), QStringLiteral("18"));
      EXPECT_EQ(w.op.tamanoFijacion, 270);
      EXPECT_EQ(w.op.tactil, 1);
      EXPECT_EQ(w.op.marcaPosicion, 0);
      EXPECT_EQ(w.op.lado, 0);
      EXPECT_EQ(w.op.ojo, 1);
      EXPECT_EQ(w.op.variacion, 2);
      EXPECT_EQ(w.op.modoSonido, 2);
      EXPECT_EQ(w.op.conjuntoColor, 0);
      EXPECT_EQ(w.conjuntos[1][1], (ColorRGB{9, 8, 7}));
      EXPECT_FLOAT_EQ(w.maximos[3], 7.25f);
      EXPECT_FLOAT_EQ(w.minimos[3], 0.05f);
    }
  }
}

// Files this program cannot use whole start on the defaults, say so, and are replaced once.
TEST(PreferenciasGS, FilesOfAnotherLayoutOrDamagedStartOnTheDefaults) {
  struct Caso {
    const char* nombre;
    int linea;  // 0-based line to replace; -1 cuts the file after `corte` lines
    const char* texto;
    int corte;
  } casos[] = {
      {"ten-character option text", 4, "\"0101111100\",\"11\",240", 0},
      {"eight-character option text", 4, "\"01011111\",\"11\",240", 0},
      {"a letter in the option text", 4, "\"01011x110\",\"11\",240", 0},
      {"a variation mode the program lacks", 4, "\"010111150\",\"11\",240", 0},
      {"a fixation size that is no number", 4, "\"010111110\",\"11\",abc", 0},
      {"an eye the program lacks", 5, "1,1,3", 0},
      {"a colour out of range", 9, "64,300,64", 0},
      {"a bound that is no number", 20, "x,2", 0},
      {"ends inside the colours", -1, "", 11},
      {"ends inside the bounds", -1, "", 20},
      {"ends after the options", -1, "", 5},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QStringList lineas = LineasGuardadas();
    if (c.linea >= 0)
      lineas[c.linea] = QString::fromLatin1(c.texto);
    else
      lineas = lineas.mid(0, c.corte);
    Arranque a(DefinicionGaborSimple());
    a.inst.escribe(kArchivo, Bytes(lineas));
    VentanaPrueba& v = a.inicia();
    EXPECT_TRUE(v.flags.porDefecto);
    EXPECT_EQ(v.IDPaciente.text(), QString());
    EXPECT_EQ(v.Dato[0].text(), QStringLiteral("300"));
    EXPECT_EQ(v.CadenaOpciones(), QStringLiteral("010111110"));
    EXPECT_EQ(v.op.ojo, 0);
    EXPECT_EQ(v.Linea[1].text(), QStringLiteral("Se toman preferencias por defecto"));
    a.reloj.advance(1000);
    EXPECT_EQ(a.inst.lee(kArchivo), Bytes(LineasDefecto()));
  }
}

TEST(PreferenciasGS, AFileEndingBeforeTheBoundsKeepsWhatItHoldsAndTakesTheBuiltInBounds) {
  Arranque a(DefinicionGaborSimple());
  const QByteArray corto = Bytes(LineasGuardadas().mid(0, 13));
  a.inst.escribe(kArchivo, corto);
  VentanaPrueba& v = a.inicia();
  EXPECT_FALSE(v.flags.porDefecto);
  EXPECT_FALSE(v.Mensaje.visible());
  EXPECT_EQ(v.IDPaciente.text(), QStringLiteral("PAC12"));
  EXPECT_EQ(v.Dato[0].text(), QStringLiteral("450"));
  EXPECT_EQ(v.CadenaOpciones(), QStringLiteral("101010011"));
  EXPECT_EQ(v.conjuntos[1][2], (ColorRGB{1, 2, 3}));
  EXPECT_FLOAT_EQ(v.maximos[0], 5000);
  EXPECT_FLOAT_EQ(v.minimos[3], 0.01f);
  EXPECT_FLOAT_EQ(v.minimos[12], 15);
  a.reloj.advance(5000);
  EXPECT_EQ(a.inst.lee(kArchivo), corto);  // nothing written
  EXPECT_EQ(a.cajas.count(), 0);
}

TEST(PreferenciasGS, AStoredVariationZeroComesBackAsSizeAndColourSetTwoAsNormal) {
  QStringList lineas = LineasGuardadas();
  lineas[4] = QStringLiteral("\"010111100\",\"xx\",240");
  lineas[5] = QStringLiteral("1,2,0");
  Arranque a(DefinicionGaborSimple());
  a.inst.escribe(kArchivo, Bytes(lineas));
  VentanaPrueba& v = a.inicia();
  EXPECT_FALSE(v.flags.porDefecto);
  EXPECT_EQ(v.op.variacion, 1);
  EXPECT_EQ(v.op.conjuntoColor, 0);
  EXPECT_EQ(v.op.lado, 2);  // a side text that is no number: both sides
  EXPECT_TRUE(v.Dato[9].visible());
  EXPECT_FALSE(v.Dato[10].visible());
}

// The patient ID of the file goes on into result names: one that breaks the ID rule is not
// taken from the file, and the save refuses to write one (the old file stays).
TEST(PreferenciasGS, APatientIDThatBreaksTheIDRuleIsNeitherTakenNorWritten) {
  for (const char* id : {"../x", "A(1", "ABCDEFGHIJKL"}) {
    SCOPED_TRACE(id);
    Arranque a(DefinicionGaborSimple());
    QStringList lineas = LineasGuardadas();
    lineas[0] = QStringLiteral("\"%1\",\"2023-11-02\"").arg(QLatin1String(id));
    a.inst.escribe(kArchivo, Bytes(lineas));
    VentanaPrueba& v = a.inicia();
    EXPECT_FALSE(v.flags.porDefecto);
    EXPECT_EQ(v.IDPaciente.text(), QString());
    EXPECT_EQ(v.Dato[3].text(), QStringLiteral("0.5"));  // the rest of the file is taken

    v.IDPaciente.setText(QLatin1String(id));
    v.CmdPrefe.click();
    v.CmdOKPrefe.click();
    ASSERT_EQ(a.cajas.count(), 1);
    EXPECT_EQ(a.cajas.last().text.section(QLatin1Char('\n'), 0, 0), QStringLiteral("Error"));
    EXPECT_TRUE(a.cajas.last().text.contains(QStringLiteral("el ID del paciente \"%1\" no es un ID válido").arg(QLatin1String(id))))
        << a.cajas.last().text.toStdString();
    EXPECT_TRUE(v.FrmPrefe.visible());
    EXPECT_EQ(a.inst.lee(kArchivo), Bytes(lineas));
  }
}

TEST(PreferenciasGS, AFailedWriteLeavesTheOldFileAndTheDefaultsMark) {
  Arranque a(DefinicionGaborSimple());
  VentanaPrueba& v = a.inicia();
  // A folder where the file should be: the replace cannot happen.
  a.inst.creaCarpeta(kArchivo);
  a.reloj.advance(1000);
  ASSERT_EQ(a.cajas.count(), 1);
  // "Error", then which file and why.
  EXPECT_EQ(a.cajas.last().text.section(QLatin1Char('\n'), 0, 0), QStringLiteral("Error"));
  EXPECT_TRUE(a.cajas.last().text.contains(QStringLiteral("No se han podido grabar las preferencias en ")));
  EXPECT_TRUE(a.cajas.last().text.contains(QStringLiteral("PrefeOvrinGS")));
  EXPECT_TRUE(a.cajas.last().text.contains(QStringLiteral("es una carpeta"))) << a.cajas.last().text.toStdString();
  EXPECT_TRUE(v.flags.preferenciasPorGrabar);
  EXPECT_FALSE(v.Mensaje.visible());

  v.CmdPrefe.click();
  v.CmdOKPrefe.click();
  EXPECT_EQ(a.cajas.count(), 2);
  EXPECT_TRUE(v.FrmPrefe.visible());
  EXPECT_FALSE(v.Mensaje.visible());

  a.inst.borra(kArchivo);
  v.CmdOKPrefe.click();
  EXPECT_EQ(a.inst.lee(kArchivo), Bytes(LineasDefecto()));
  EXPECT_FALSE(v.FrmPrefe.visible());
  EXPECT_FALSE(v.flags.preferenciasPorGrabar);
}

}  // namespace
}  // namespace veq
