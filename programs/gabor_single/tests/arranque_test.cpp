// Start-up of the single-Gabor program on a temporary installation: with and without each file,
// stage errors, preferences, hand-over, metronome and media lists.
#include "programs/gabor_single/definicion_gs.h"
#include "platform/texts.h"
#include "shell/testing/arnes_prueba.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace veq {
namespace {

using prueba::Arranque;

// A preference reader that hands over a complete, recognisable record, so the start-up can be
// checked whatever the shell's own reader does.
PreferenciasPrueba PreferenciasGuardadas() {
  PreferenciasPrueba p;
  p.id = QStringLiteral("PAC7");
  p.fecha = QStringLiteral("2024-01-01");
  // Twelve texts for the first twelve boxes. The thirteenth, Dato[12], is filled from
  // tamanoFijacion instead. "0,5" carries a comma on purpose, so that a test can see it shown as
  // "0.5".
  p.datos = {QStringLiteral("450"), QStringLiteral("30"), QStringLiteral("5"),
             QStringLiteral("0,5"), QStringLiteral("3"),  QStringLiteral("10"),
             QStringLiteral("25"),  QStringLiteral("70"), QStringLiteral("3"),
             QStringLiteral("10"),  QStringLiteral("15"), QStringLiteral("3")};
  // Nine option digits. The first seven, 1 0 0 1 0 1 1, agree in order with the values
  // StoredPreferencesAreAppliedAndNothingIsSaved expects from tactil to fijacion, and the final 3
  // agrees with tipoFija. A digit changed here has to be changed there too.
  p.opciones = QStringLiteral("100101103");
  p.lado = QStringLiteral("10");
  p.tamanoFijacion = QStringLiteral("300");
  p.modoSonido = 2;
  p.conjuntoColor = 0;
  p.ojo = 1;
  p.normal = {ColorRGB{200, 200, 200}, ColorRGB{1, 2, 3}, ColorRGB{4, 5, 6}};
  p.syntonic = {ColorRGB{10, 20, 30}, ColorRGB{40, 50, 60}, ColorRGB{70, 80, 90}};
  p.conLimites = true;
  // One pair of bounds for each of the thirteen boxes, with the index readable in the value: box 5
  // gets 5 and 105, box 12 gets 12 and 112. Bounds copied to the wrong box would therefore show.
  for (int i = 0; i < 13; ++i) {
    p.minimos.push_back(static_cast<float>(i));
    p.maximos.push_back(static_cast<float>(100 + i));
  }
  return p;
}

struct ConPreferencias {
  DefinicionPrueba def = DefinicionGaborSimple();
  int lecturas = 0;
  int grabaciones = 0;
  // Copied out when the reader runs, not when the object is built, so a test can still alter
  // fields here before calling inicia().
  PreferenciasPrueba guardadas = PreferenciasGuardadas();
  ConPreferencias() {
    def.leePreferencias = [this](VentanaPrueba&, const QString&, PreferenciasPrueba& p) {
      ++lecturas;
      p = guardadas;
      return true;
    };
    // Nothing reaches the disk. A save is visible to the tests through the counter and through the
    // message the window shows afterwards.
    def.grabaPreferencias = [this](VentanaPrueba&, const QString&, QString*) {
      ++grabaciones;
      return true;
    };
  }
};

// With no Pref/PrefeOvrinGS in the installation the built-in values are used. The save is tied to
// the end of the one-second message, so the test moves the clock to just before and just after
// that moment and counts the saves.
TEST(Arranque, AFreshInstallationStartsOnDefaultsAndSavesThemOnce) {
  ConPreferencias c;
  Arranque a(c.def);
  VentanaPrueba& v = a.inicia();
  EXPECT_TRUE(v.visible());
  EXPECT_FALSE(a.terminado());
  EXPECT_EQ(a.cajas.count(), 0) << a.textosCajas().join(QLatin1Char('|')).toStdString();
  EXPECT_FALSE(v.RelojInicio.enabled());
  EXPECT_EQ(c.lecturas, 0);  // no file: the reader is not even asked
  EXPECT_TRUE(v.flags.porDefecto);
  EXPECT_FALSE(v.flags.cargando);

  // Built-in values in the boxes, in the machine's separator.
  const char* esperados[] = {"300", "20", "4", "0.2", "2", "12", "20", "80", "4", "12", "20", "2", "16"};
  // Thirteen boxes: the twelve parameters and then the fixation size, which is kept in twips but
  // shown divided by 15. The default of 240 twips therefore reads 16.
  for (int i = 0; i < 13; ++i) EXPECT_EQ(v.Dato[i].text(), QString::fromLatin1(esperados[i])) << i;
  EXPECT_EQ(v.op.tamanoFijacion, 240);
  EXPECT_EQ(v.op.marcaPosicion, 1);
  EXPECT_EQ(v.op.variacion, 1);
  EXPECT_EQ(v.op.lado, 2);
  EXPECT_EQ(v.op.conjuntoColor, 1);
  EXPECT_EQ(v.conjuntos[1][0], (ColorRGB{44, 0, 140}));
  EXPECT_EQ(v.conjuntos[0][2], (ColorRGB{64, 64, 64}));
  EXPECT_EQ(v.fechaInicio, QStringLiteral("2024-01-15"));
  EXPECT_FLOAT_EQ(v.bordeGabor, 0.3f);
  // The message boxes' own buttons speak the language of the common settings.
  EXPECT_EQ(platform::texts().ok, QStringLiteral("Aceptar"));

  // "Se toman preferencias por defecto" on the middle line, then one save when it goes.
  EXPECT_TRUE(v.Mensaje.visible());
  EXPECT_TRUE(v.Linea[1].visible());
  EXPECT_FALSE(v.Linea[0].visible());
  EXPECT_EQ(v.Linea[1].text(), QStringLiteral("Se toman preferencias por defecto"));
  // 990 ms is just short of the second and 20 more pass it, at 1010 ms. The save must fall between
  // the two checks, neither at start-up nor while the first message still stands.
  a.reloj.advance(990);
  EXPECT_TRUE(v.Mensaje.visible());
  EXPECT_EQ(c.grabaciones, 0);
  a.reloj.advance(20);
  EXPECT_EQ(c.grabaciones, 1);
  // The save says so for another second.
  EXPECT_TRUE(v.Mensaje.visible());
  EXPECT_EQ(v.Linea[1].text(), QStringLiteral("Se han grabado las preferencias"));
  a.reloj.advance(1000);
  EXPECT_FALSE(v.Mensaje.visible());
  // Five more seconds make sure that the end of the second message does not start another save.
  a.reloj.advance(5000);
  EXPECT_EQ(c.grabaciones, 1);
}

// The counterpart of the fresh installation: the values come from the stored record, no message is
// shown and no save is pending.
TEST(Arranque, StoredPreferencesAreAppliedAndNothingIsSaved) {
  ConPreferencias c;
  Arranque a(c.def);
  // The content is never parsed here, because the replaced reader ignores it. The file has to
  // exist for the reader to be called at all.
  a.inst.escribe(QStringLiteral("Pref/PrefeOvrinGS"), "x\r\n");
  VentanaPrueba& v = a.inicia();
  EXPECT_EQ(c.lecturas, 1);
  EXPECT_FALSE(v.flags.porDefecto);
  EXPECT_FALSE(v.Mensaje.visible());
  EXPECT_EQ(v.IDPaciente.text(), QStringLiteral("PAC7"));  // no hand-over file
  EXPECT_EQ(v.Dato[0].text(), QStringLiteral("450"));
  EXPECT_EQ(v.Dato[3].text(), QStringLiteral("0.5"));  // stored with a comma, shown with a point
  EXPECT_EQ(v.Dato[12].text(), QStringLiteral("20"));   // 300 twips
  EXPECT_EQ(v.op.tamanoFijacion, 300);
  EXPECT_EQ(v.op.tactil, 1);
  EXPECT_EQ(v.op.marcaPosicion, 0);
  EXPECT_EQ(v.op.copiaMarca, 0);
  EXPECT_EQ(v.op.flash, 1);
  EXPECT_EQ(v.op.sonido, 0);
  EXPECT_EQ(v.op.leyendas, 1);
  EXPECT_EQ(v.op.fijacion, 1);
  EXPECT_EQ(v.op.puntero, 0);
  EXPECT_EQ(v.op.variacion, 1);  // a stored 0 comes back as 1 (size)
  EXPECT_EQ(v.op.tipoFija, 3);
  EXPECT_EQ(v.op.lado, 0);
  EXPECT_EQ(v.op.modoSonido, 2);
  EXPECT_EQ(v.op.ojo, 1);
  EXPECT_EQ(v.Ojo.text(), QStringLiteral("O.D."));
  EXPECT_EQ(v.conjuntos[0][1], (ColorRGB{1, 2, 3}));
  EXPECT_EQ(v.conjuntos[1][2], (ColorRGB{70, 80, 90}));
  EXPECT_FLOAT_EQ(v.minimos[5], 5);
  EXPECT_FLOAT_EQ(v.maximos[12], 112);
  a.reloj.advance(3000);
  EXPECT_EQ(c.grabaciones, 0);
}

TEST(Arranque, StoredItemsAreNormalisedAsTheyAreRead) {
  // Input and expected outcome side by side. "10" gives side 0 and "01" gives 1, while "11", "xx"
  // and an empty text all give 2. A colour set of 1 stays 1, and the 0, 2 and 3 tried here end as
  // 0.
  struct Caso {
    const char* lado;
    int conjunto;
    int ladoEsperado;
    int conjuntoEsperado;
    bool conLimites;
  } casos[] = {
      {"10", 0, 0, 0, true}, {"01", 1, 1, 1, true}, {"11", 3, 2, 0, false},
      {"xx", 2, 2, 0, true}, {"", 1, 2, 1, false},
  };
  for (const Caso& k : casos) {
    ConPreferencias c;
    c.guardadas.lado = QString::fromLatin1(k.lado);
    c.guardadas.conjuntoColor = k.conjunto;
    // The bound lists stay filled with thirteen values even when this is false, so the test proves
    // that the flag decides and not whether the lists are empty.
    c.guardadas.conLimites = k.conLimites;
    Arranque a(c.def);
    a.inst.escribe(QStringLiteral("Pref/PrefeOvrinGS"), "x\r\n");
    VentanaPrueba& v = a.inicia();
    EXPECT_EQ(v.op.lado, k.ladoEsperado) << k.lado;
    EXPECT_EQ(v.op.conjuntoColor, k.conjuntoEsperado) << k.conjunto;
    // Without stored bounds the built-in ones hold.
    EXPECT_FLOAT_EQ(v.minimos[3], k.conLimites ? 3.0f : 0.01f);
    // Stored bounds would be 3 for the minimum of box 3 and 100 for the maximum of box 0. Without
    // them the built-in 0.01 and 5000 must remain.
    EXPECT_FLOAT_EQ(v.maximos[0], k.conLimites ? 100.0f : 5000.0f);
  }
}

TEST(Arranque, AnUnusablePreferenceFileGivesTheDefaults) {
  ConPreferencias c;
  // Replaced before the Arranque is built from the definition. It fills the whole record and still
  // returns false, the hardest case for the caller, which has to drop values that look complete.
  c.def.leePreferencias = [&c](VentanaPrueba&, const QString&, PreferenciasPrueba& p) {
    ++c.lecturas;
    p = c.guardadas;  // half read, then refused: nothing of it may stay
    return false;
  };
  Arranque a(c.def);
  a.inst.escribe(QStringLiteral("Pref/PrefeOvrinGS"), "x\r\n");
  VentanaPrueba& v = a.inicia();
  EXPECT_EQ(c.lecturas, 1);
  EXPECT_TRUE(v.flags.porDefecto);
  EXPECT_EQ(v.Dato[0].text(), QStringLiteral("300"));
  // The record handed over contained PAC7, so an ID left in the box would mean that part of a
  // refused file had been applied.
  EXPECT_EQ(v.IDPaciente.text(), QString());
  // Long enough to pass the one-second message, after which the defaults are saved exactly as on a
  // fresh installation.
  a.reloj.advance(1100);
  EXPECT_EQ(c.grabaciones, 1);
}

// Missing common settings are fatal, unlike missing preferences. This installation has no
// preference file either, so carrying on would have led to the save of the defaults; a count of
// zero after three seconds shows that the end came first.
TEST(Arranque, WithoutCommonSettingsTheProgramSaysWhichFileAndEnds) {
  ConPreferencias c;
  Arranque a(c.def);
  a.inst.borra(QStringLiteral("Pref/Comunes"));
  VentanaPrueba& v = a.inicia();
  ASSERT_EQ(a.cajas.count(), 1);
  const QString texto = a.cajas.last().text;
  EXPECT_TRUE(texto.contains(QStringLiteral("Comunes"))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("VEQ_Ovrin")));
  EXPECT_TRUE(a.terminado());
  EXPECT_FALSE(v.visible());
  a.reloj.advance(3000);  // nothing more runs: no start-up timer, no save
  EXPECT_EQ(a.cajas.count(), 1);
  EXPECT_EQ(a.vecesFin(), 1);
  EXPECT_EQ(c.grabaciones, 0);
}

TEST(Arranque, DamagedCommonSettingsEndTheProgramToo) {
  ConPreferencias c;
  Arranque a(c.def);
  // The file breaks off after three items. The complete form, as the metronome test writes it, has
  // five items on the first line and six on the second.
  a.inst.escribe(QStringLiteral("Pref/Comunes"), "\"102\",\"57\",#FALSE#\r\n");
  a.inicia();
  ASSERT_EQ(a.cajas.count(), 1);
  EXPECT_TRUE(a.terminado());
}

TEST(Arranque, WithoutTheGaborDesignerSettingsTheProgramSaysWhichFileAndEnds) {
  ConPreferencias c;
  Arranque a(c.def);
  // Not the same file as Pref/PrefeOvrinGS. Without this one the program ends, while without the
  // other it merely starts on defaults.
  a.inst.borra(QStringLiteral("Pref/PrefeOvrin"));
  VentanaPrueba& v = a.inicia();
  ASSERT_EQ(a.cajas.count(), 1);
  EXPECT_TRUE(a.cajas.last().text.contains(QStringLiteral("PrefeOvrin")));
  EXPECT_TRUE(a.terminado());
  EXPECT_FALSE(v.visible());
  a.reloj.advance(3000);
  EXPECT_EQ(c.grabaciones, 0);  // an ended program writes nothing
}

// A stage that fails says "Error n" and leaves its own list empty; the later steps still run,
// so the stored preferences are in the window and a later save cannot write creation values.
TEST(Arranque, AFailingStageIsReportedAndLoadingCarriesOn) {
  struct Caso {
    const char* nombre;
    // Applied to an installation that is otherwise complete, so the one box that appears can be
    // put down to this damage.
    std::function<void(prueba::Instalacion&)> dana;
    const char* caja;
    // Filled in by the two colour cases alone. One of its texts contains an accented letter, which
    // is why it is decoded with fromUtf8 below while the plain ASCII title goes through
    // fromLatin1.
    const char* archivo = "";
  } casos[] = {
      {"colour set missing", [](prueba::Instalacion& i) { i.borra(QStringLiteral("Pref/ColorSyntonic")); }, "Error 0", "ColorSyntonic"},
      {"Color0 short", [](prueba::Instalacion& i) { i.escribe(QStringLiteral("Pref/Color0"), "1,2,3\r\n"); }, "Error 0",
       "Color0\nhay 1 líneas de colores y hacen falta 6"},
      {"binaural without dot", [](prueba::Instalacion& i) { i.escribe(QStringLiteral("Binaural/alfa"), "x"); }, "Error 1"},
      {"binaural folder missing", [](prueba::Instalacion& i) { i.borra(QStringLiteral("Binaural")); }, "Error 1"},
      {"music folder missing", [](prueba::Instalacion& i) { i.borra(QStringLiteral("Music")); }, "Error 2"},
      {"video without dot", [](prueba::Instalacion& i) { i.escribe(QStringLiteral("Video/clip"), "x"); }, "Error 3"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    ConPreferencias c;
    Arranque a(c.def);
    // A valid sound and a valid video stand beside the damage. The binaural and video lists would
    // otherwise hold one entry, so an empty list proves that the failing stage discarded its good
    // files as well.
    a.inst.escribe(QStringLiteral("Binaural/ondas.wav"), "x");
    a.inst.escribe(QStringLiteral("Video/mar.mp4"), "x");
    a.inst.escribe(QStringLiteral("Pref/PrefeOvrinGS"), "x\r\n");
    // Must come after the files above are written, since some cases remove a whole folder with its
    // contents, and before inicia(), which loads everything.
    k.dana(a.inst);
    VentanaPrueba& v = a.inicia();
    ASSERT_EQ(a.cajas.count(), 1) << a.textosCajas().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(a.cajas.last().text.section(QLatin1Char('\n'), 0, 0), QString::fromLatin1(k.caja));
    // The colour stage also says which file and what is wrong in it.
    if (QString::fromLatin1(k.caja) == QLatin1String("Error 0")) {
      EXPECT_TRUE(a.cajas.last().text.contains(QStringLiteral("No se puede leer el fichero de colores ")) &&
                  a.cajas.last().text.contains(QString::fromUtf8(k.archivo)))
          << a.cajas.last().text.toStdString();
    }
    EXPECT_FALSE(a.terminado());
    EXPECT_TRUE(v.visible());
    // Together with the value 450 below, this shows that the preferences were still read and
    // applied after the failed stage.
    EXPECT_EQ(c.lecturas, 1);
    EXPECT_EQ(v.Dato[0].text(), QStringLiteral("450"));
    EXPECT_EQ(v.LabelD[0].text(), QStringLiteral("Distancia de trabajo (cm)"));
    EXPECT_EQ(v.CmdPrograma.text(), QStringLiteral("Gabor simple"));
    const QString error = QString::fromLatin1(k.caja);
    if (error == QLatin1String("Error 0")) {
      // Holds for both colour cases. A Color0 that is too short empties the syntonic table too,
      // although that table's own file is sound: the colour stage succeeds or fails as a whole.
      // The single binaural entry then shows that the next stage ran normally.
      EXPECT_TRUE(v.tablaColores.syntonic.empty());
      EXPECT_FALSE(v.ColSyn[0].visible());
      EXPECT_EQ(v.binaurales.size(), 1u);
    }
    if (error == QLatin1String("Error 1")) {
      EXPECT_TRUE(v.binaurales.empty());
      EXPECT_EQ(v.Binaurales.listCount(), 0);
    }
    if (error == QLatin1String("Error 3")) {
      EXPECT_TRUE(v.videos.empty());
    }
    if (error != QLatin1String("Error 0")) {
      EXPECT_EQ(v.tablaColores.syntonic.size(), 32u);
    }
  }
}

TEST(Arranque, SwatchesTakeTheColourTables) {
  ConPreferencias c;
  Arranque a(c.def);
  VentanaPrueba& v = a.inicia();
  const std::vector<ColorNombrado> syntonic = SyntonicDefecto();
  ASSERT_EQ(syntonic.size(), 32u);
  EXPECT_EQ(v.ColSyn[5].backColor(),
            platform::rgb(syntonic[5].color.r, syntonic[5].color.g, syntonic[5].color.b));
  // The normal set: the table, then the three first lines of Color0.
  EXPECT_TRUE(v.ColNor[47].visible());
  // The three Color0 lines take swatches 45, 46 and 47, behind the 45 colours of the table at 0 to
  // 44. The first line is the grey of 32 and the third the grey of 80.
  EXPECT_EQ(v.ColNor[45].backColor(), platform::rgb(32, 32, 32));
  EXPECT_EQ(v.ColNor[47].backColor(), platform::rgb(80, 80, 80));
}

// The files are written with zeta first, so the expected order comes from sorting. The position in
// the visible list must equal the position in the vector behind it, because the chosen row is used
// as the index of the file.
TEST(Arranque, MediaListsShowTheNamesBeforeTheFirstDot) {
  ConPreferencias c;
  Arranque a(c.def);
  a.inst.escribe(QStringLiteral("Music/zeta.mp3"), "x");
  a.inst.escribe(QStringLiteral("Music/Alfa.v2.mp3"), "x");
  a.inst.escribe(QStringLiteral("Binaural/theta.wav"), "x");
  VentanaPrueba& v = a.inicia();
  EXPECT_EQ(a.cajas.count(), 0);
  ASSERT_EQ(v.ListaMusic.listCount(), 2);
  EXPECT_EQ(v.ListaMusic.list(0), QStringLiteral("Alfa"));
  EXPECT_EQ(v.ListaMusic.list(1), QStringLiteral("zeta"));
  // Only the shown name is cut at the first dot, giving "Alfa". The stored file name and path keep
  // "Alfa.v2.mp3" whole, as otherwise the file could not be found when it is played.
  EXPECT_EQ(v.musicas[0].archivo, QStringLiteral("Alfa.v2.mp3"));
  EXPECT_EQ(v.musicas[0].ruta, a.inst.raiz() + QStringLiteral("Music/Alfa.v2.mp3"));
  EXPECT_EQ(v.binaurales[0].ruta, a.inst.raiz() + QStringLiteral("Binaural/theta.wav"));
  EXPECT_TRUE(v.videos.empty());  // an empty folder is a list without entries
  EXPECT_EQ(v.ListaVideo.listCount(), 0);
}

TEST(Arranque, HandOverSetsThePatientAndOpensANamedResult) {
  const QString nombre = QStringLiteral("PAC9(2024-01-10)10h05mDR");
  // The three flags and the name vary what the hand-over asks for and what the disk offers. A
  // result is opened when the flag is set, the file exists, its reader accepts it and the name is
  // a plain file name; in each failing case one of these is missing.
  struct Caso {
    const char* nombre;
    bool abre;
    bool existe;
    bool leible;
    QString resultado;
    bool abierto;
  } casos[] = {
      {"open flag false", false, true, true, nombre, false},
      {"open flag true", true, true, true, nombre, true},
      {"named result missing", true, false, true, nombre, false},
      {"named result unreadable", true, true, false, nombre, false},
      {"name that is a path", true, true, true, QStringLiteral("../PAC9(2024)"), false},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    ConPreferencias c;
    int lecturasResultado = 0;
    // Stands in for the result reader, so the outcome depends on leible and not on file content.
    // The path check inside runs on each call and confirms that the results folder and the
    // handed-over name were joined correctly.
    c.def.leeResultados = [&](VentanaPrueba&, const QString& ruta) {
      ++lecturasResultado;
      EXPECT_TRUE(ruta.endsWith(QStringLiteral("/Resultados/OvrinGS/") + nombre));
      return k.leible;
    };
    Arranque a(c.def);
    // Puts PAC7 in the stored preferences. Finding PAC9 in the window therefore proves that the
    // hand-over is applied over the preferences.
    a.inst.escribe(QStringLiteral("Pref/PrefeOvrinGS"), "x\r\n");
    if (k.existe) a.inst.escribe(QStringLiteral("Resultados/OvrinGS/") + nombre, "x");
    DatosEnlace e;
    e.paciente = QStringLiteral("PAC9");
    e.resultado = k.resultado;
    e.abre = k.abre;
    a.inst.escribeEnlace(e);
    VentanaPrueba& v = a.inicia();
    // The hand-over patient stays whatever becomes of the result.
    EXPECT_EQ(v.IDPaciente.text(), QStringLiteral("PAC9"));
    if (k.abierto) {
      EXPECT_EQ(v.CmdPrograma.text(), QStringLiteral("Gabor simple - ") + nombre);
      EXPECT_EQ(v.nombreResultado, nombre);
    } else {
      EXPECT_EQ(v.CmdPrograma.text(), QStringLiteral("Gabor simple"));
      EXPECT_EQ(v.nombreResultado, QString());
    }
    // The reader may be called once or not at all. A missing file and a name containing a path are
    // both turned away before it, yet each still brings up the message checked below.
    const bool seLee = k.abre && k.existe && k.resultado == nombre;
    EXPECT_EQ(lecturasResultado, seLee ? 1 : 0);
    // A result that was to be opened and is not says so, with its name.
    if (k.abre && !k.abierto) {
      ASSERT_EQ(a.cajas.count(), 1) << k.nombre;
      EXPECT_TRUE(a.cajas.last().text.startsWith(QStringLiteral("No se puede leer el fichero de resultados")));
      EXPECT_TRUE(a.cajas.last().text.contains(k.resultado));
    } else {
      EXPECT_EQ(a.cajas.count(), 0) << k.nombre;
    }
  }
}

// A handed-over result the program's reader refuses: the message names it and says what is
// wrong in it, in the operator's language.
TEST(Arranque, AHandedOverResultThatCannotBeReadSaysWhatIsWrong) {
  const QString nombre = QStringLiteral("PAC9(2024-01-10)10h05mDR");
  ConPreferencias c;
  Arranque a(c.def);
  // The head's third item announces two report lines and a single one follows. The result reader
  // is the program's own here, since ConPreferencias replaces only the preference functions, so
  // the text of the message comes from real parsing.
  a.inst.escribe(QStringLiteral("Resultados/OvrinGS/") + nombre, "\"PAC9\",\"2024-01-10\",2\r\n\"una\"\r\n");
  DatosEnlace e;
  e.paciente = QStringLiteral("PAC9");
  e.resultado = nombre;
  e.abre = true;
  a.inst.escribeEnlace(e);
  VentanaPrueba& v = a.inicia();
  EXPECT_EQ(v.nombreResultado, QString());
  ASSERT_EQ(a.cajas.count(), 1);
  EXPECT_EQ(a.cajas.last().text.toStdString(),
            (QStringLiteral("No se puede leer el fichero de resultados\n") + nombre +
             QStringLiteral("\ncabecera: la cabecera anuncia 2 líneas de informe y el fichero tiene 1"))
                .toStdString());
}

// A missing hand-over is skipped quietly; a damaged one (cut short, an ID that is not one
// clean item) is skipped too, with a message naming the file: its patient is never taken.
TEST(Arranque, AMissingOrDamagedHandOverIsSkipped) {
  // The empty entry means that no file is written at all. The second has one item and then stops;
  // the third has the full shape, but its ID contains a quote in the middle.
  for (const QByteArray& enlace : {QByteArray(), QByteArray("\"PAC9\"\r\n"),
                                   QByteArray("\"A\"B\",\"\",\"#FALSE#\"\r\n\"O\",\"#FALSE#\",\"#FALSE#\"\r\n")}) {
    SCOPED_TRACE(enlace.constData());
    ConPreferencias c;
    Arranque a(c.def);
    a.inst.escribe(QStringLiteral("Pref/PrefeOvrinGS"), "x\r\n");
    if (!enlace.isEmpty()) a.inst.escribe(QStringLiteral("Pref/Enlace"), enlace);
    VentanaPrueba& v = a.inicia();
    if (enlace.isEmpty()) {
      EXPECT_EQ(a.cajas.count(), 0);
    } else {
      ASSERT_EQ(a.cajas.count(), 1);
      EXPECT_TRUE(a.cajas.last().text.startsWith(QStringLiteral("No se puede leer el fichero"))) << a.cajas.last().text.toStdString();
      EXPECT_TRUE(a.cajas.last().text.contains(QStringLiteral("Enlace")));
    }
    EXPECT_EQ(v.IDPaciente.text(), QStringLiteral("PAC7"));  // from the preference file
    EXPECT_EQ(v.CmdPrograma.text(), QStringLiteral("Gabor simple"));
  }
}

TEST(Arranque, FoldersComeFromTheProgramsOwnFolder) {
  ConPreferencias c;
  Arranque a(c.def);
  // With both folders present Resul is the one taken. Where a test does not create it, results are
  // looked up in Resultados/OvrinGS, as the hand-over test expects.
  a.inst.creaCarpeta(QStringLiteral("Resul"));
  a.inst.creaCarpeta(QStringLiteral("Resultados"));
  VentanaPrueba& v = a.inicia();
  EXPECT_EQ(v.rutas.raiz, a.inst.raiz());
  EXPECT_EQ(v.carpetaResultados, a.inst.raiz() + QStringLiteral("Resul/OvrinGS"));
  EXPECT_EQ(v.rutas.carpetaPrograma, a.inst.raiz() + QStringLiteral("Prog/"));
  EXPECT_EQ(v.sonidoMetro2, a.inst.raiz() + QStringLiteral("Prog/Sonidos/Metro2.wav"));
}

TEST(Arranque, TheMetronomeTakesItsIntervalFromTheTempo) {
  // The interval is 60000 divided by the tempo with the fraction dropped: 90 gives 666 and 7 gives
  // 8571. A tempo of 0 cannot be divided by and falls back to 1000, the same as 60 beats a minute.
  struct Caso {
    int tempo;
    int intervalo;
  } casos[] = {{60, 1000}, {120, 500}, {90, 666}, {7, 8571}, {0, 1000}};
  for (const Caso& k : casos) {
    ConPreferencias c;
    Arranque a(c.def);
    // The tempo is the second item of the second line. The rest must stay complete and well
    // formed, or start-up would end before the metronome is set, which the ASSERT below guards
    // against.
    a.inst.escribe(QStringLiteral("Pref/Comunes"),
                   "\"102\",\"57\",#FALSE#,0,\"\"\r\n\"1\"," + QByteArray::number(k.tempo) +
                       ",1,50,900,500\r\n");
    VentanaPrueba& v = a.inicia();
    ASSERT_FALSE(a.terminado());
    EXPECT_EQ(v.intervaloMetronomo, k.intervalo) << k.tempo;
    EXPECT_EQ(v.Metro.interval(), k.intervalo);
  }
}

// The fastest of three starts: a start that is slow is slow every time, while a machine busy
// with other tests can stall any single one.
TEST(Arranque, FromCreationToShownTakesUnderHalfASecond) {
  // Starts at the largest value so that the first measurement always replaces it.
  qint64 mejor = std::numeric_limits<qint64>::max();
  for (int vez = 0; vez < 3; ++vez) {
    ConPreferencias c;
    Arranque a(c.def, QSize(1920, 1080));
    a.inst.escribeTextos(0);
    // Real time, not the harness clock that the other tests advance by hand. It starts after the
    // installation has been prepared, so writing those files does not count towards the limit.
    QElapsedTimer t;
    t.start();
    a.crea();
    VentanaPrueba& v = a.inicia();
    const qint64 ms = t.elapsed();
    ASSERT_TRUE(v.visible());
    mejor = std::min(mejor, ms);
  }
  std::printf("start-up, window creation to shown: %lld ms (fastest of 3)\n", static_cast<long long>(mejor));
  EXPECT_LT(mejor, 500);
}

}  // namespace
}  // namespace veq
