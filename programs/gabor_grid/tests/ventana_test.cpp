// The grid search test on the shell's window: a fresh start and its preference file byte for
// byte, an older file without bounds, the final contrast's highest value, a session from the
// start button to the results panel on the virtual clock (rests, the three clicks, the
// counters, the board's pixels), the saved file, and the progress screen's rows and measures.
#include "platform/files.h"
#include "platform/keys.h"
#include "programs/gabor_grid/definicion_pg.h"
#include "programs/gabor_grid/resultados_pg.h"
#include "programs/gabor_grid/ventana_pg.h"
#include "shell/testing/arnes_prueba.h"

#include <gtest/gtest.h>

#include <QImage>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace veq {
namespace {

using platform::button::Left;
using prueba::Arranque;

QByteArray PrefeFresca(const QString& id) {
  return "\"" + id.toLatin1() + "\",\"2024-01-15\"\r\n"
         "\"300\",\"20\",\"4\",\"3\",\"2\"\r\n"
         "\"20\",\"15\",\"4\",,\r\n"
         "\"00010100\",,,0,1,0\r\n"
         "0,0,0\r\n"
         "64,64,64\r\n224,224,224\r\n0,0,0\r\n44,0,140\r\n255,255,102\r\n0,0,0\r\n"
         "5000,0\r\n100,0\r\n100,1\r\n10,0.01\r\n30,0.01\r\n60,0\r\n25,2\r\n100,0.1\r\n"
         "100,0.1\r\n20,1\r\n100,10\r\n";
}

TEST(ArranqueRejilla, AFreshStartShowsTheDefaultsAndWritesThemOnceASecondLater) {
  Arranque a(DefinicionRejillaGabor());
  VentanaPrueba& v = a.inicia();
  EXPECT_TRUE(v.flags.porDefecto);
  const char* const valores[] = {"300", "20", "4", "3", "2", "20", "15", "4"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(v.Dato[i].text(), QString::fromLatin1(valores[i])) << i;
  EXPECT_EQ(v.op.leyendas, 1);
  EXPECT_EQ(v.op.flash, 1);
  EXPECT_EQ(v.op.sonido, 0);
  EXPECT_EQ(v.op.puntero, 0);
  EXPECT_EQ(v.op.modoSonido, 1);
  EXPECT_EQ(v.op.conjuntoColor, 0);
  EXPECT_EQ(v.colorFondo, (ColorRGB{64, 64, 64}));
  EXPECT_EQ(v.Linea[1].text(), QStringLiteral("Se toman preferencias por defecto"));
  EXPECT_EQ(v.CmdPrograma.text().left(9), QStringLiteral("Patchgrid"));
  EXPECT_EQ(v.carpetaResultados.section(QLatin1Char('/'), -1), QStringLiteral("Patchgrid"));
  EXPECT_FALSE(a.inst.existe(QStringLiteral("Pref/PrefePatchgrid")));
  a.reloj.advance(1100);
  ASSERT_TRUE(a.inst.existe(QStringLiteral("Pref/PrefePatchgrid")));
  EXPECT_EQ(a.inst.lee(QStringLiteral("Pref/PrefePatchgrid")), PrefeFresca(v.IDPaciente.text()));
  // The preview shows 0, +15 and -15 degrees in turn; a redraw in place keeps the patch.
  ParteRejilla& p = Rejilla(v);
  const int antes = p.inclinacionMuestra;
  for (int k = 1; k <= 3; ++k) {
    v.DibujaMuestra(true);
    EXPECT_EQ(p.inclinacionMuestra, (antes + k) % 3);
  }
  const QImage parche = v.PizarraMuestra[2].canvas().image();
  v.DibujaMuestra(false);
  EXPECT_EQ(v.PizarraMuestra[2].canvas().image(), parche);
  EXPECT_TRUE(v.PizarraMuestra[2].visible());
  // A right click on it switches the contrast named.
  const QString nombre = p.ValoresCampo.text();
  v.Campo.mouseDown(2, 0, 100, 100);
  EXPECT_NE(p.ValoresCampo.text(), nombre);
  // Two clicks on "ID:" give the dark theme back; the results panel keeps its five strips.
  const platform::Color oscuro = v.FrmDatos.backColor();
  v.LblID_Click();
  v.LblID_Click();
  EXPECT_EQ(v.FrmDatos.backColor(), oscuro);
  EXPECT_GT(v.Resul[5].top(), v.Resul[4].top());
  EXPECT_EQ((*v.Label2[0])[0].foreColor(), v.colores[5]);
}

TEST(ArranqueRejilla, TheLanguageFilesFillTheCaptionsByLineNumber) {
  Arranque a(DefinicionRejillaGabor());
  // The program reads Grupos up to line 368.
  a.inst.escribeTextos(0, 400, 368, 720);
  VentanaPrueba& v = a.inicia();
  EXPECT_FALSE(a.terminado());
  struct Caso {
    QString obtenido;
    const char* esperado;
  };
  const Caso casos[] = {
      {v.LabelD[2].text(), "I646"},          {v.LabelD[5].text(), "I132 (%)"},
      {v.LabelD[6].text(), "I644 (%)"},      {v.LabelD[7].text(), "I649"},
      {v.LabelR[5].text(), "I113 min."},     {(*v.Label2[0])[0].text(), "Patchgrid"},
      {(*v.Label2[0])[1].text(), "R364"},    {(*v.Label2[0])[5].text(), "R99"},
      {v.LabelO[0].text(), "I35: I72"},      {v.LabelO[1].text(), "R194: "},
      {v.ChkColor[1].text(), "R368"},        {v.LblFicheros[2].text(), "I113"},
      {v.CmdPrograma.text(), "Patchgrid"},   {v.texto(QStringLiteral("nombreContraste"), 1), " I644 "},
      {v.mensaje(13), "I643"},               {v.mensaje(28), "G307"},
  };
  for (const Caso& c : casos) EXPECT_EQ(c.obtenido, QString::fromLatin1(c.esperado));
  // One line short of what the map reads ends the start-up with "Error en idioma".
  Arranque corto(DefinicionRejillaGabor());
  corto.inst.escribeTextos(0, 400, 367, 720);
  corto.inicia();
  EXPECT_TRUE(corto.terminado());
  EXPECT_TRUE(corto.textosCajas().contains(QStringLiteral("Error en idioma")));
}

TEST(ArranqueRejilla, AnOlderFileWithoutBoundsKeepsItsValuesAndTheFinalContrastTopIs25) {
  struct Caso {
    const char* nombre;
    QByteArray limites;  // after line 11
    float maximoFinal;   // what the file gives row 6
  };
  QByteArray conLimites;
  for (const char* l : {"5000,0", "100,0", "100,1", "10,0.01", "30,0.01", "60,0", "50,2",
                        "100,0.1", "100,0.1", "20,1", "100,10"})
    conLimites += QByteArray(l) + "\r\n";
  const Caso casos[] = {{"older, no bounds", QByteArray(), 25}, {"bounds, 50 for row 6", conLimites, 50}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Arranque a(DefinicionRejillaGabor());
    a.inst.escribe(QStringLiteral("Pref/PrefePatchgrid"),
                   "\"B7\",\"2023-05-01\"\r\n\"250\",\"12\",\"3\",\"2,5\",\"3\"\r\n"
                   "\"30\",\"10\",\"6\",,\r\n\"00110010\",,,1,2,2\r\n1,0,0\r\n"
                   "64,64,64\r\n224,224,224\r\n0,0,0\r\n44,0,140\r\n255,255,102\r\n0,0,0\r\n" +
                       c.limites);
    a.inst.borra(QStringLiteral("Pref/Enlace"));
    VentanaPrueba& v = a.inicia();
    EXPECT_FALSE(v.flags.porDefecto);
    EXPECT_EQ(v.IDPaciente.text(), QStringLiteral("B7"));
    EXPECT_EQ(v.Dato[0].text(), QStringLiteral("250"));
    EXPECT_EQ(v.Dato[3].text(), QStringLiteral("2.5"));  // a comma read on a point machine
    EXPECT_EQ(v.Dato[7].text(), QStringLiteral("6"));
    EXPECT_EQ(v.op.sonido, 1);
    EXPECT_EQ(v.op.leyendas, 1);
    EXPECT_EQ(v.op.puntero, 0);
    EXPECT_EQ(v.op.flash, 0);
    EXPECT_EQ(v.op.conjuntoColor, 1);
    EXPECT_EQ(v.op.modoSonido, 2);
    EXPECT_EQ(v.op.ojo, 2);
    EXPECT_FLOAT_EQ(v.minimos[3], 0.01f);
    // Whatever the file says, the final contrast's highest value is 25 after start-up.
    EXPECT_FLOAT_EQ(v.maximos[6], 25);
    // A bound box may raise it until the next refresh of the options.
    v.LabelD_Click(6);
    v.LblMax_Click();
    v.MaxValor.setText(QStringLiteral("50"));
    int enter = platform::key::Enter;
    v.MaxValor_KeyPress(enter);
    EXPECT_FLOAT_EQ(v.maximos[6], 50);
    v.CmdFlash_Click();
    EXPECT_FLOAT_EQ(v.maximos[6], 25);
    (void)c.maximoFinal;
  }
}

TEST(ArranqueRejilla, ADamagedOrCutPreferenceFileGivesTheDefaultsAndIsWrittenAgain) {
  const QByteArray fresca = PrefeFresca(QString());
  const QByteArray casos[] = {
      fresca.left(fresca.indexOf("64,64,64")),                   // cut before the colours
      fresca.left(fresca.indexOf("100,1\r\n")),                  // cut inside the bounds
      QByteArray(fresca).replace("5000,0", "5000,x"),              // a bound that is no number
      QByteArray(fresca).replace("224,224,224", "224,224,999"),    // a colour out of range
  };
  for (const QByteArray& danado : casos) {
    SCOPED_TRACE(danado.toStdString());
    Arranque a(DefinicionRejillaGabor());
    a.inst.escribe(QStringLiteral("Pref/PrefePatchgrid"), danado);
    VentanaPrueba& v = a.inicia();
    EXPECT_TRUE(v.flags.porDefecto);
    EXPECT_EQ(v.Dato[0].text(), QStringLiteral("300"));
    EXPECT_EQ(v.Linea[1].text(), QStringLiteral("Se toman preferencias por defecto"));
    a.reloj.advance(1100);
    EXPECT_EQ(a.inst.lee(QStringLiteral("Pref/PrefePatchgrid")), PrefeFresca(v.IDPaciente.text()));
  }
}

// A session on a 1024 × 768 screen: size 2 gives 24 rows and 31 columns.
struct Sesion {
  explicit Sesion(int presentaciones = 3, int seguidas = 2, float descanso = 1) : a(DefinicionRejillaGabor()) {
    v = &a.inicia();
    a.reloj.advance(1100);
    v->PonValorFila(1, static_cast<float>(presentaciones));
    v->PonValorFila(2, static_cast<float>(seguidas));
    v->PonValorFila(3, descanso);
  }
  ParteRejilla& p() { return Rejilla(*v); }
  const EnsayoRejilla& e() { return *p().ensayo; }
  void clic(const Celda& c) {
    const GeometriaRejilla& g = p().ensayo->geometria();
    v->Tablero_MouseDown(Left, 0, (c.columna - 0.5) * g.anchoColumna, (c.fila - 0.5) * g.altoFila);
  }
  Celda celdaCon(int plantilla) {
    const TablaRejilla& t = e().tabla();
    for (int r = 1; r <= t.filas(); ++r)
      for (int c = 1; c <= t.columnas(); ++c)
        if (t.en(r, c) == plantilla) return {r, c};
    return {};
  }
  void tecla(int codigo) {
    int k = codigo;
    v->Entra.KeyDown(k, 0);
  }
  Arranque a;
  VentanaPrueba* v = nullptr;
};

TEST(SesionRejilla, TrialsOfThreeClicksRestsAndTheResults) {
  Sesion s;
  VentanaPrueba& v = *s.v;
  v.CmdInicio_Click();
  ASSERT_TRUE(v.ses.activa);
  EXPECT_TRUE(v.Aviso[0].visible());
  EXPECT_EQ((*v.Label2[0])[0].text(), QStringLiteral("Patchgrid"));
  v.Aviso_Click(0);
  ASSERT_NE(s.p().ensayo, nullptr);
  const GeometriaRejilla& g = s.e().geometria();
  EXPECT_EQ(g.filas, 24);
  EXPECT_EQ(g.columnas, 31);
  // The board shows nine patches (pixels off the background) and the target's mark.
  const QImage& tablero = v.Tablero.canvas().image();
  const LugarParche lugar = LugarDeCelda(g, s.celdaCon(1));
  const int cx = (lugar.izquierda + s.e().mitadEnsayo()) / 15, cy = (lugar.arriba + s.e().mitadEnsayo()) / 15;
  EXPECT_NE(tablero.pixel(cx, cy), qRgb(64, 64, 64));

  // One hit that erases its patch, a miss on the same cell, a miss in the outer ring.
  const Celda diana = s.celdaCon(s.e().objetivo());
  s.clic(diana);
  EXPECT_EQ(v.Tablero.canvas().image().pixel(((diana.columna - 0.5) * g.anchoColumna) / 15,
                                             ((diana.fila - 0.5) * g.altoFila) / 15),
            qRgb(64, 64, 64));
  s.clic(diana);
  s.clic({1, 1});
  EXPECT_EQ(v.ses.aciertos, 1);
  EXPECT_EQ(v.ses.fallos, 2);
  EXPECT_EQ(v.LbNum.text(), QStringLiteral("1/3"));
  EXPECT_EQ(v.LbAcFa.text(), QStringLiteral("1A-2F"));
  // Beeps are off: no tone.
  EXPECT_TRUE(s.a.tonos.calls().empty());
  // The second trial ends the block: a rest of 1 s, then the third trial at the same contrast.
  const float segunda = s.e().contraste();
  for (int i = 0; i < 3; ++i) s.clic({1, 1});
  EXPECT_TRUE(v.ses.descanso);
  s.a.reloj.advance(10 + 1000);
  EXPECT_FALSE(v.ses.descanso);
  EXPECT_FLOAT_EQ(s.e().contraste(), segunda);
  for (int i = 0; i < 3; ++i) s.clic(s.celdaCon(s.e().objetivo()));
  EXPECT_FALSE(v.ses.activa);
  EXPECT_EQ(v.Resul[0].text(), QStringLiteral("4"));
  EXPECT_EQ(v.Resul[1].text(), QStringLiteral("5"));
  EXPECT_EQ(v.Resul[2].text(), QStringLiteral("44"));
  EXPECT_EQ(v.Resul[3].text(), QStringLiteral("56"));
  EXPECT_EQ(v.Resul[5].text(), QStringLiteral("17.3"));  // 20 % to 15 % over 3: 17.32 at the third
  EXPECT_TRUE(v.ses.informe[3].endsWith(QStringLiteral(" s; Cont min = 17.3")));
  EXPECT_TRUE(v.flags.resultadosSinGrabar);
}

TEST(SesionRejilla, TheFirstF2OfASessionWithMusicMutesIt) {
  Arranque a(DefinicionRejillaGabor());
  a.inst.escribe(QStringLiteral("Music/uno.mp3"), "x");
  VentanaPrueba& v = a.inicia();
  a.reloj.advance(1100);
  v.op.modoSonido = 2;
  v.CmdInicio_Click();
  v.Aviso_Click(0);
  a.medios.clear();
  for (int i = 0; i < 2; ++i) {
    int k = platform::key::F2;
    v.Entra.KeyDown(k, 0);
  }
  EXPECT_EQ(a.medios.texts(QStringLiteral("music1")),
            (QStringList{QStringLiteral("pause music1"), QStringLiteral("resume music1")}));
}

TEST(SesionRejilla, ASessionThatCannotRunIsRefusedWithAMessage) {
  struct Caso {
    const char* nombre;
    int fila;
    float valor;
    const char* mensaje;
  };
  const Caso casos[] = {
      {"one presentation", 1, 1, "Número de presentaciones < 2"},
      {"contrast 0", 5, 0, "Los contrastes inicial y final deben ser mayores que cero"},
      {"distance 0", 0, 0, "La distancia de trabajo debe ser mayor que cero"},
      {"size 12", 4, 12, "Tamaño de Gabor demasiado grande: no caben las nueve figuras"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Sesion s;
    s.v->PonValorFila(c.fila, c.valor);
    s.v->CmdInicio_Click();
    EXPECT_FALSE(s.v->ses.activa);
    EXPECT_FALSE(s.v->Tablero.visible());
    EXPECT_EQ(s.v->Linea[1].text(), QString::fromUtf8(c.mensaje));
  }
}

TEST(SesionRejilla, EscEndsTheSessionAndTheResultsAreSavedInTheGridLayout) {
  Sesion s(20, 20, 3);
  VentanaPrueba& v = *s.v;
  v.IDPaciente.setText(QStringLiteral("A1"));
  v.CmdInicio_Click();
  v.Aviso_Click(0);
  s.clic(s.celdaCon(s.e().objetivo()));
  s.a.reloj.advance(2000);
  s.clic({1, 1});
  s.clic({1, 1});
  s.tecla(platform::key::Escape);
  EXPECT_FALSE(v.ses.activa);
  // The trial ran 2 s to its second click and the miss's flash held the screen 0.5 s more.
  EXPECT_EQ(v.Resul[4].text(), QStringLiteral("2.5"));
  EXPECT_EQ(v.Resul[5].text(), QStringLiteral("20.0"));
  v.CmdGraba_Click();
  ASSERT_TRUE(v.FrmGraba.visible());
  v.CmdOKGraba_Click();
  const QString nombre = v.nombreResultado;
  const QByteArray escrito = s.a.inst.lee(QStringLiteral("Resultados/Patchgrid/") + nombre);
  const QList<QByteArray> lineas = escrito.split('\n');
  ASSERT_EQ(lineas.size(), 16);  // 15 lines and the empty text after the last CR LF
  EXPECT_TRUE(lineas[0].startsWith("\"A1\",\"2024-01-15\",3"));
  EXPECT_EQ(lineas[1], "\"Patchgrid\"\r");
  EXPECT_EQ(lineas[8], "1,2,2.5,1,0.2\r");
  EXPECT_EQ(lineas[6], "\"00010100\",\"\",\"\",\"0\",\"1\",\"0\"\r");
  EXPECT_FALSE(v.flags.resultadosSinGrabar);
  // Read back: the same panel.
  v.CmdBorra_Click();
  EXPECT_EQ(v.Resul[0].text(), QString());
  v.nombreResultado = nombre;
  ASSERT_TRUE(v.LeeResultados(true));
  EXPECT_EQ(v.Resul[0].text(), QStringLiteral("1"));
  EXPECT_EQ(v.Resul[5].text(), QStringLiteral("20.0"));
}

TEST(ResultadosRejilla, ListingEveryPatientRewritesTheReadableFilesInTheCurrentLayout) {
  Sesion s;
  VentanaPrueba& v = *s.v;
  const std::optional<QByteArray> antiguo =
      platform::readAll(QStringLiteral(VEQ_FIXTURES "/B2(2009-05-04)09h30m3"));
  ASSERT_TRUE(antiguo);
  s.a.inst.escribe(QStringLiteral("Resultados/Patchgrid/B2(2009-05-04)09h30m3"), *antiguo);
  const QByteArray danado = antiguo->left(antiguo->size() / 2);
  s.a.inst.escribe(QStringLiteral("Resultados/Patchgrid/C3(2010-01-01)10h00m3"), danado);
  v.IDPaciente.setText(QStringLiteral("Z9"));
  v.PonValorFila(0, 123);
  v.flags.resultadosSinGrabar = true;
  v.CmdLee_Click();
  v.IDBusca.setText(QString());
  v.CmdIniciaBusca_Click();
  const QList<QByteArray> lineas =
      s.a.inst.lee(QStringLiteral("Resultados/Patchgrid/B2(2009-05-04)09h30m3")).split('\n');
  ASSERT_EQ(lineas.size(), 16);
  EXPECT_EQ(lineas[0], "\"B2\",\"2009-05-04\",3\r");
  EXPECT_EQ(lineas[5], "\"20\",\"15\",\"4\",\"\",\"\"\r");
  EXPECT_EQ(lineas[6], "\"01110100\",\"\",\"\",\"1\",\"2\",\"1\"\r");
  EXPECT_EQ(lineas[7].count(','), 2);
  // The message panel says the reports were brought up to date (built-in texts here).
  EXPECT_EQ(v.Linea[1].text(), QStringLiteral("Informes actualizados"));
  // The cut file is left as it was, and said.
  EXPECT_EQ(s.a.inst.lee(QStringLiteral("Resultados/Patchgrid/C3(2010-01-01)10h00m3")), danado);
  EXPECT_TRUE(s.a.textosCajas().join(QString()).contains(QStringLiteral("C3(2010-01-01)10h00m3")));
  // The working state comes back whole, the unsaved flag included.
  v.CmdCancelaBusca_Click();
  EXPECT_EQ(v.IDPaciente.text(), QStringLiteral("Z9"));
  EXPECT_EQ(v.Dato[0].text(), QStringLiteral("123"));
  EXPECT_TRUE(v.flags.resultadosSinGrabar);
}

TEST(ResultadosRejilla, AHandOverWithTheOpenFlagOpensTheNamedFile) {
  Arranque a(DefinicionRejillaGabor());
  const std::optional<QByteArray> antiguo =
      platform::readAll(QStringLiteral(VEQ_FIXTURES "/B2(2009-05-04)09h30m3"));
  ASSERT_TRUE(antiguo);
  a.inst.escribe(QStringLiteral("Resultados/Patchgrid/B2(2009-05-04)09h30m3"), *antiguo);
  DatosEnlace enlace;
  enlace.paciente = QStringLiteral("B2");
  enlace.resultado = QStringLiteral("B2(2009-05-04)09h30m3");
  enlace.abre = true;
  a.inst.escribeEnlace(enlace);
  VentanaPrueba& v = a.inicia();
  EXPECT_EQ(v.CmdPrograma.text(), QStringLiteral("Patchgrid - B2(2009-05-04)09h30m3"));
  EXPECT_EQ(v.Dato[5].text(), QStringLiteral("20"));  // the older file's fraction made per cent
  EXPECT_EQ(v.op.conjuntoColor, 1);
  EXPECT_FALSE(v.flags.resultadosSinGrabar);
}

TEST(ProgresoRejilla, TheRowsAndBothMeasures) {
  Sesion s;
  VentanaPrueba& v = *s.v;
  v.IDPaciente.setText(QStringLiteral("P"));
  auto guarda = [&](const char* nombre, int aciertos, int fallos, int ensayos, float minimo) {
    ResultadoRejilla r;
    r.id = QStringLiteral("P");
    r.fecha = QStringLiteral("2024-01-01");
    r.informe = {QStringLiteral("Patchgrid"), QString(), QString()};
    r.datos = DatosDefectoRejilla();
    r.opciones = QStringLiteral("00010100");
    r.tras = {QString(), QString(), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0")};
    r.binaural = 0;
    r.resultados = {aciertos, fallos, 10.0f, ensayos, minimo};
    s.a.inst.escribe(QStringLiteral("Resultados/Patchgrid/") + QString::fromLatin1(nombre),
                     EscribeResultadoRejilla(r));
  };
  guarda("P(2024-01-01)10h00m", 30, 30, 20, 0.1594f);
  guarda("P(2024-02-01)10h00m", 45, 15, 20, 0.12f);
  guarda("P(2024-03-01)10h00m", 0, 0, 0, 0);  // no answers: no point
  guarda("P(2024-04-01)10h00m", 50, 10, 20, 0.15f);
  v.CmdProgreso_Click();
  ASSERT_TRUE(v.FrmProgreso.visible());
  ASSERT_EQ(v.ListProg.listCount(), 3);
  EXPECT_EQ(v.ListProg.list(0), QStringLiteral("\u2022  2024-01-01-10h00m      50.0   15.94"));
  EXPECT_EQ(v.ListProg.list(2), QStringLiteral("\u2022  2024-04-01-10h00m      83.3   15.00"));
  EXPECT_EQ(v.LabelV[1].text(), QStringLiteral("84"));  // 83.33 rounded up
  v.ChkColor_Click(1);
  EXPECT_EQ(v.LabelV[1].text(), QStringLiteral("16"));  // 15.94
  v.CmdClose_Click();
  EXPECT_FALSE(v.FrmProgreso.visible());
}

// On the 1024 x 768 screen: the message panel centred, its lines 450 apart across its white
// area; the two bound boxes at one place, the colour panel's left and the step buttons' top,
// each a caption over its text box.
TEST(PantallaRejilla, TheMessagePanelAndTheBoundBoxesHaveTheGridsSizes) {
  Arranque a(DefinicionRejillaGabor());
  VentanaPrueba& v = a.inicia();
  prueba::EsperaSitios({
      {"Mensaje", &v.Mensaje, 5272, 4852, 4815, 1815},
      {"AreaMensaje", &v.AreaMensaje, 120, 120, 4575, 1575},
      {"Linea 0", &v.Linea[0], 0, 150, 4575, 375},
      {"Linea 1", &v.Linea[1], 0, 600, 4575, 375},
      {"Linea 2", &v.Linea[2], 0, 1050, 4575, 375},
      {"ValorMin", &v.ValorMin, 6595, 5918.5, 2175, 1215},
      {"ValorMax", &v.ValorMax, 6595, 5918.5, 2175, 1215},
      {"LabelM 0", &v.LabelMMin[0], 120, 165, 1935, 330},
      {"MinValor", &v.MinValor, 120, 615, 1935, 435},
      {"LabelM 1", &v.LabelMMax[1], 120, 165, 1935, 330},
      {"MaxValor", &v.MaxValor, 120, 615, 1935, 435},
  });
  EXPECT_DOUBLE_EQ(v.ValorMin.left(), v.FrmColor.left());
  EXPECT_DOUBLE_EQ(v.ValorMin.top(), v.DatMas.top());
}

}  // namespace
}  // namespace veq
