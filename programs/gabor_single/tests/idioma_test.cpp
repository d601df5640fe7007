// Language texts of the single-Gabor program: the map from installed lines, the built-in
// Spanish and English fallbacks, and "Error en idioma".
#include "programs/gabor_single/definicion_gs.h"
#include "shell/testing/arnes_prueba.h"

#include <gtest/gtest.h>

namespace veq {
namespace {

using prueba::Arranque;

// Writes a common configuration that differs from the defaults only in its language number. Call
// it before inicia(), because the start picks the texts by that number.
void EscribeIdioma(Arranque& a, int idioma) {
  ConfigComunes c;
  c.idioma = idioma;
  a.inst.escribeComunes(c);
}

// Destinations are plain strings with an index, so the compiler can't catch a misspelt name or an
// index out of range. PonTexto's result is the check. The window is only created, not started, so
// no start-up text handling comes between.
TEST(Idioma, EveryDestinationOfTheMapAndTheBuiltInTextsExists) {
  const DefinicionPrueba& d = DefinicionGaborSimple();
  Arranque a(d);
  VentanaPrueba& v = a.crea();
  // The text itself doesn't matter here, only that the destination is found. The built-in texts of
  // both languages then go through the same call with their real strings.
  for (const EntradaIdioma& e : d.mapaIdioma)
    EXPECT_TRUE(v.PonTexto(e.destino, e.indice, QStringLiteral("x")))
        << e.destino.toStdString() << " " << e.indice;
  for (const TextosIncorporados* t : {&d.espanol, &d.ingles})
    for (const TextoFijo& f : t->textos)
      EXPECT_TRUE(v.PonTexto(f.destino, f.indice, f.texto))
          << f.destino.toStdString() << " " << f.indice;
}

TEST(Idioma, InstalledTextsAreTakenByLineNumber) {
  Arranque a(DefinicionGaborSimple());
  a.inst.escribeTextos(0);
  VentanaPrueba& v = a.inicia();
  EXPECT_EQ(a.cajas.count(), 0);
  struct Caso {
    QString obtenido;
    const char* esperado;
  } casos[] = {
      {v.CmdPrograma.text(), "G161"},
      {v.texto(QStringLiteral("titulo")), "G161"},
      {v.mensaje(0), "I36"},
      {v.mensaje(9), ""},  // no line: empty when the files are read
      {v.mensaje(17), "R219"},
      {v.mensaje(28), "G307"},
      {v.texto(QStringLiteral("ojo"), 2), "I33"},
      {v.TexCmd[0].text(), " I65 "},
      {v.TexCmd[11].text(), " I75 "},
      {v.TexCmdProg[21].text(), "I130"},
      {v.LabelMMax[1].text(), "I54"},
      {(*v.Label2[2])[0].text(), "R236 (I666)"},
      {(*v.Label2[0])[5].text(), "R236 (I632)"},
      {(*v.Label2[1])[14].text(), "R210"},
      {v.LineaFinal[4].text(), "I39"},
      {v.LabelD[3].text(), "I353 (s)"},
      {v.LabelD[7].text(), "I132 (%)"},
      {v.LabelD[12].text(), "I659"},
      {v.texto(QStringLiteral("prefijoSonido")), "I35: "},
      {v.texto(QStringLiteral("lado"), 2), " I653 "},
      // The sound-mode names stand bare after their prefix; mode 1 has its own line.
      {v.texto(QStringLiteral("modoSonido"), 3), "R195"},
      {v.texto(QStringLiteral("modoSonido"), 1), "I708"},
      {v.TexCmd[8].text(), " I72 "},
      {v.texto(QStringLiteral("variacion"), 0), "R235"},
      {v.texto(QStringLiteral("no")), "I92"},
      {v.CmdVerSyn.text(), "I182"},
      {v.ChkColor[1].text(), "I654"},
      {v.texto(QStringLiteral("conjuntoColor"), 1), "I166"},
  };
  for (const Caso& c : casos) EXPECT_EQ(c.obtenido, QString::fromLatin1(c.esperado)) << c.esperado;
  EXPECT_EQ(v.carpetaAyuda, a.inst.raiz() + QStringLiteral("Prog/I2"));
  // Both lines are four characters long and so get the same indent of 16 blanks.
  EXPECT_EQ(v.MensaF.text(), QStringLiteral("\n") + QString(16, QLatin1Char(' ')) +
                                 QStringLiteral("I100\n") + QString(16, QLatin1Char(' ')) +
                                 QStringLiteral("I101"));
  EXPECT_EQ(v.MensaP.text(), QStringLiteral("\n") + QString(16, QLatin1Char(' ')) +
                                 QStringLiteral("I102\n") + QString(16, QLatin1Char(' ')) +
                                 QStringLiteral("I103"));
  // Message 20 comes from the files too when the program starts on defaults.
  EXPECT_EQ(v.Linea[1].text(), QStringLiteral("I52"));
}

// Language 3 is here to show that English is the fallback for any non-zero number, not a text set
// tied to language 1.
TEST(Idioma, WithoutFilesSpanishForLanguageZeroAndEnglishForAnyOther) {
  struct Caso {
    int idioma;
    const char* etiqueta;
    const char* caption;
    const char* mensaje20;
    const char* ayuda;
    const char* ojo;
  } casos[] = {
      {0, "Distancia de trabajo (cm)", " Inicia ", "Se toman preferencias por defecto", "Ayuda", "A.O."},
      {1, "Working distance (cm)", " Start ", "Default preferences applied", "Help", "O.U."},
      {3, "Working distance (cm)", " Start ", "Default preferences applied", "Help", "O.U."},
  };
  for (const Caso& k : casos) {
    Arranque a(DefinicionGaborSimple());
    EscribeIdioma(a, k.idioma);
    // With language 3 only the files ending in 0 are installed, and the window must still come up
    // in English. With language 0 only those ending in 1 exist, and it must come up in Spanish.
    a.inst.escribeTextos(k.idioma == 0 ? 1 : 0);  // another language's files do not count
    VentanaPrueba& v = a.inicia();
    EXPECT_EQ(a.cajas.count(), 0);
    EXPECT_EQ(v.LabelD[0].text(), QString::fromUtf8(k.etiqueta));
    EXPECT_EQ(v.TexCmd[0].text(), QString::fromUtf8(k.caption));
    // The common configuration was written, yet message 20 still appears: that file alone does not
    // count as saved preferences.
    EXPECT_EQ(v.Linea[1].text(), QString::fromUtf8(k.mensaje20));
    EXPECT_EQ(v.carpetaAyuda, a.inst.raiz() + QStringLiteral("Prog/") + QString::fromLatin1(k.ayuda));
    EXPECT_EQ(v.Ojo.text(), QString::fromLatin1(k.ojo));
  }
}

TEST(Idioma, BuiltInSpanishKeepsTheProgressCaptionsTheWindowWasCreatedWith) {
  Arranque a(DefinicionGaborSimple());
  VentanaPrueba& v = a.crea();
  // Taken before inicia(), which puts the texts in place. Comparing with this copy proves that the
  // Spanish start leaves the caption alone, whatever it says.
  const QString creado = v.LblFicheros[0].text();
  a.inicia();
  EXPECT_EQ(v.LblFicheros[0].text(), creado);
  // The hovers of its two buttons speak the operator's language, as the installed texts do.
  EXPECT_EQ(v.TexCmdProg[21].text(), QStringLiteral("Salir"));
  EXPECT_EQ(v.TexCmdProg[22].text(), QStringLiteral("Imprime"));
  EXPECT_EQ(v.MensaF.text(), QString::fromUtf8("\n       ¿Graba las preferencias \n    actuales como permanentes? "));

  // The contrast: English does replace that caption, so a second installation and window are
  // needed.
  Arranque b(DefinicionGaborSimple());
  EscribeIdioma(b, 1);
  VentanaPrueba& w = b.inicia();
  EXPECT_EQ(w.LblFicheros[0].text(), QStringLiteral("Sessions"));
  EXPECT_EQ(w.TexCmdProg[21].text(), QStringLiteral(" Exit "));
  EXPECT_EQ(w.TexCmdProg[22].text(), QStringLiteral(" Print "));
  EXPECT_EQ(w.Linea[1].text(), QStringLiteral("Default preferences applied"));
}

// One bad file is enough to drop the installed texts. The same label turns out built-in whichever
// of the three files is damaged, although the other two stay good, so the fallback is not made
// file by file.
TEST(Idioma, AFileThatCannotBeReadWholeGivesTheBuiltInTexts) {
  struct Caso {
    const char* nombre;
    const char* archivo;
    QByteArray bytes;
  } casos[] = {
      {"count larger than its lines", "Pref/Grupos0", "500\r\nR1\r\nR2\r\n"},
      {"count not a number", "Pref/Idioma0", "muchos\r\nI1\r\n"},
      {"missing", "Pref/General0", QByteArray()},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    Arranque a(DefinicionGaborSimple());
    a.inst.escribeTextos(0);
    // Empty bytes stand for deleting the file, so this table can't express a file that exists but
    // is empty.
    if (k.bytes.isEmpty())
      a.inst.borra(QString::fromLatin1(k.archivo));
    else
      a.inst.escribe(QString::fromLatin1(k.archivo), k.bytes);
    VentanaPrueba& v = a.inicia();
    // The fallback is silent: no message box, and the program goes on running.
    EXPECT_EQ(a.cajas.count(), 0);
    EXPECT_FALSE(a.terminado());
    EXPECT_EQ(v.LabelD[0].text(), QStringLiteral("Distancia de trabajo (cm)"));
  }
}

TEST(Idioma, AFileWithFewerTextsThanTheMapNeedsEndsTheProgram) {
  struct Caso {
    int g, r, i;
  } casos[] = {{400, 300, 300}, {400, 300, 707}, {160, 300, 720}, {400, 239, 720}};
  for (const Caso& k : casos) {
    Arranque a(DefinicionGaborSimple());
    a.inst.escribeTextos(0, k.g, k.r, k.i);
    VentanaPrueba& v = a.inicia();
    // Stops here if no box came up, since last() below needs one.
    ASSERT_EQ(a.cajas.count(), 1) << k.g << " " << k.r << " " << k.i;
    EXPECT_EQ(a.cajas.last().text, QStringLiteral("Error en idioma"));
    EXPECT_TRUE(a.terminado());
    EXPECT_FALSE(v.visible());
    // Lets any timer still pending run: the ended start must not carry on or show a second box.
    a.reloj.advance(3000);
    EXPECT_EQ(a.cajas.count(), 1);
  }
}

TEST(Idioma, ALongFirstLineOfTheBoxesHasNoLeadingBlanks) {
  Arranque a(DefinicionGaborSimple());
  a.inst.escribeTextos(0);
  // Idioma0 with a 40-character text at line 100.
  QByteArray b = "720\r\n";
  // The count line must match the 720 lines written, or the file would be taken as unreadable and
  // the built-in texts would hide the case under test.
  for (int n = 1; n <= 720; ++n)
    b += (n == 100 ? QByteArray(40, 'x') : "I" + QByteArray::number(n)) + "\r\n";
  a.inst.escribe(QStringLiteral("Pref/Idioma0"), b);
  VentanaPrueba& v = a.inicia();
  // Four-character lines get 16 blanks, but 40 characters leave no room for an indent, so the
  // padding must stop at zero and the text follow the line break directly.
  EXPECT_TRUE(v.MensaF.text().startsWith(QStringLiteral("\n") + QString(40, QLatin1Char('x')) + QLatin1Char('\n')));
}

}  // namespace
}  // namespace veq
