// The field test's results on a temporary installation: the panel's marks and counters, the
// file a session is saved in (its bytes, a round trip, the hub viewer's reading of it and the
// maps both draw), the question at the end of a test, a save that fails, older and damaged
// files.
#include "programs/visual_field/pantalla_campo.h"
#include "programs/visual_field/ventana_campo.h"

#include "common/mapa_campo.h"
#include "common/numeros.h"
#include "common/resultado_campo.h"
#include "platform/capture.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "shell/testing/arnes_prueba.h"

#include <QFile>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace veq {
namespace {

using platform::MessageAnswer;

QByteArray Fixture(const char* nombre) {
  QFile f(QStringLiteral(VEQ_DATA_DIR "/../common/tests/fixtures/campo/") + QString::fromLatin1(nombre));
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

class ResultadosPrueba : public ::testing::Test {
 protected:
  explicit ResultadosPrueba(QSize pantalla = QSize(1920, 1080)) : a(DefinicionCampo(), pantalla) {
    ConfigComunes c;
    c.anchoPantalla = 40;
    c.altoPantalla = 30;
    c.idioma = 0;
    c.doctor = QStringLiteral("DR1");
    inst.escribeComunes(c);
    DatosEnlace e;
    e.paciente = QStringLiteral("12345");
    inst.escribeEnlace(e);
    a.crea();
    a.inicia();
    reloj.advance(1000);  // the defaults' message closes
    W = RedondeaEntero(v().width());
    H = RedondeaEntero(v().height());
  }
  VentanaCampo& v() { return a.ventana(); }
  ResultadosCampo& r() { return v().resultados; }
  MedidasCampo& m() { return r().medidas(); }
  // A right-eye session: the grey contour a square at the quarter points, hue 2 a smaller one,
  // the blind spot, and counters.
  void Mide() {
    m().meridianos = 4;
    m().ancho = W;
    m().alto = H;
    ContornoCampo& k = m().contornos[0][0];
    k.hecho = true;
    k.puntos = {{W / 4, H / 4}, {3 * W / 4, H / 4}, {3 * W / 4, 3 * H / 4}, {W / 4, 3 * H / 4}};
    ContornoCampo& h = m().contornos[0][2];
    h.hecho = true;
    h.puntos = {{3 * W / 8, 3 * H / 8}, {5 * W / 8, 3 * H / 8}, {5 * W / 8, 5 * H / 8}, {3 * W / 8, 5 * H / 8}};
    m().ciego[0] = {true, 13487565, {QPoint(20000, 8000), QPoint(19000, 8000), QPoint(19500, 7600), QPoint(19500, 8400)}};
    m().contadores[0][0] = {0, 2, 0};
    m().contadores[0][2] = {1, 3, 4};
    for (size_t c = 0; c < 5; ++c) m().mapas[0][c] = c == 0 || c == 2 || c == 4;
  }
  QString Ruta(const QString& nombre) { return v().carpetaResultados + QLatin1Char('/') + nombre; }
  QByteArray Lee(const QString& nombre) {
    QFile f(Ruta(nombre));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void Escribe(const QString& nombre, const QByteArray& bytes) {
    platform::createFolder(v().carpetaResultados);
    QFile f(Ruta(nombre));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  QImage Mapa(int i) { return r().Figura[i].canvas().image(); }

  prueba::ArranqueDe<VentanaCampo> a;
  platform::VirtualClock& reloj = a.reloj;
  prueba::Instalacion& inst = a.inst;
  int W = 0, H = 0;
};

// The same on a screen 768 pixels high.
class ResultadosPrueba768 : public ResultadosPrueba {
 protected:
  ResultadosPrueba768() : ResultadosPrueba(QSize(1024, 768)) {}
};

QRectF Rect(const platform::Control& c) { return QRectF(c.left(), c.top(), c.width(), c.height()); }

// Each piece inside its container's `ancho` x `alto` and none over another.
void SinSolaparse(const std::vector<const platform::Control*>& piezas, double ancho, double alto, const char* donde) {
  for (size_t i = 0; i < piezas.size(); ++i) {
    const QRectF r = Rect(*piezas[i]);
    EXPECT_TRUE(QRectF(0, 0, ancho, alto).contains(r)) << donde << ": " << piezas[i]->name().toStdString() << " "
                                                       << piezas[i]->index();
    for (size_t j = 0; j < i; ++j)
      EXPECT_FALSE(r.intersects(Rect(*piezas[j]))) << donde << ": " << piezas[i]->name().toStdString() << " "
                                                   << piezas[i]->index() << " over " << piezas[j]->name().toStdString()
                                                   << " " << piezas[j]->index();
  }
}

double AnchoTexto(const platform::Control& c, const QString& texto) {
  platform::Canvas medida(10, 10);
  medida.setFont(c.font());
  return medida.textWidth(texto);
}

TEST_F(ResultadosPrueba, ThePanelMarksWhatWasMeasuredAndShowsTheCounters) {
  Mide();
  r().MuestraResultados();
  const QStringList marcas = [&] {
    QStringList l;
    for (int i = 0; i <= 9; ++i) l << r().ColFig[i].text();
    return l;
  }();
  EXPECT_EQ(marcas, (QStringList{"X", "", "X", "", "X", "", "", "", "", ""}));
  EXPECT_EQ(r().NumFC[0].text(), QStringLiteral("2"));
  EXPECT_EQ(r().NumFC[2].text(), QStringLiteral("3"));
  EXPECT_EQ(r().NumP[2].text(), QStringLiteral("4"));
  EXPECT_EQ(r().NumFP[2].text(), QStringLiteral("1"));
  EXPECT_EQ(r().NumFC[1].text(), QString());  // a zero shows nothing
  EXPECT_EQ(r().NumFC[4].text(), QString());
  EXPECT_TRUE(r().hayResultados);
  r().BorraResultados();
  EXPECT_EQ(r().ColFig[0].text(), QString());
  EXPECT_EQ(r().NumFC[0].text(), QString());
  EXPECT_FALSE(r().hayResultados);
}

TEST_F(ResultadosPrueba, TheEndOfATestShowsTheEyesMapAndYesSavesUnderTheSessionsName) {
  Mide();
  reloj.setWallTime(QDateTime(reloj.now().date(), QTime(9, 5)));
  a.cajas.answerNext(MessageAnswer::Yes);
  static_cast<PantallaCampo&>(*v().sesion).terminaPrueba(true, 0);
  EXPECT_TRUE(r().Figura[0].visible());
  EXPECT_FALSE(r().Figura[1].visible());
  const QString nombre = QStringLiteral("12345(") + v().fechaInicio + QStringLiteral(")09h05mDR1");
  EXPECT_EQ(v().nombreResultado, nombre);
  ASSERT_GE(a.cajas.count(), 1);
  EXPECT_TRUE(a.cajas.last().text.contains(nombre + QStringLiteral(" ?")));
  EXPECT_TRUE(platform::isFile(Ruta(nombre)));
  EXPECT_FALSE(v().flags.resultadosSinGrabar);
  // The grey contour in the board's grey passes through its corner; the fill is off.
  EXPECT_EQ(r().Figura[0].canvas().point(W / 4, H / 4).value_or(QColor()), QColor(55, 55, 55));

  // No: nothing is written.
  reloj.setWallTime(QDateTime(reloj.now().date(), QTime(9, 6)));
  a.cajas.answerNext(MessageAnswer::No);
  static_cast<PantallaCampo&>(*v().sesion).terminaPrueba(true, 0);
  EXPECT_FALSE(platform::isFile(Ruta(QStringLiteral("12345(") + v().fechaInicio + QStringLiteral(")09h06mDR1"))));
  EXPECT_TRUE(v().flags.resultadosSinGrabar);
}

TEST_F(ResultadosPrueba, ASavedSessionHasTheseBytesAndReadsBackTheSame) {
  Mide();
  v().nombreResultado = QStringLiteral("12345(2025-03-07)09h05mDR1");
  ASSERT_TRUE(r().GrabaResultados());
  const QByteArray bytes = Lee(QStringLiteral("12345(2025-03-07)09h05mDR1"));
  const QByteArray cabeza =
      "\"12345\",\"12345(2025-03-07)09h05mDR1\",3\r\n"
      "\"Campo Visual\"\r\n"
      "14.33,50,40,\"40\",#FALSE#,\"1\"\r\n"
      "\"4\",\"4\",\"3.5\",\"3\",\"26.6\",\"5\"\r\n"  // the largest angle the screen gives at 40 cm
      "\"0.1\",\"1.5\",\"1.3\",\"0.4\",\"2.5\",\"1011\"\r\n"
      "\"11000\",\"0\",\"0\",\"0\",\"1\",\"1\",\"15\",\"1.5\"\r\n"
      "\"205-0-55\",255,255,255,1,2,3\r\n"
      "4,28800,16200\r\n"
      "-1\r\n"
      "13487565\r\n"
      "7200,4050\r\n"
      "21600,4050\r\n"
      "21600,12150\r\n"
      "7200,12150\r\n"
      "0\r\n";
  EXPECT_EQ(bytes.left(cabeza.size()).toStdString(), cabeza.toStdString());
  EXPECT_TRUE(bytes.endsWith("0,2,0\r\n0,0,0\r\n1,3,4\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n"));

  // Cleared and changed, then read back: the same points, flags, counters, options and areas.
  const MedidasCampo antes = m();
  const ParametrosCampo parametros = v().param;
  r().BorraResultados();
  v().param.distancia = 57;
  v().param.opciones = {0, 0, 0, 0};
  ASSERT_TRUE(r().LeeResultados());
  EXPECT_EQ(m().contornos[0][0].puntos, antes.contornos[0][0].puntos);
  EXPECT_EQ(m().contornos, [&] {
    auto c = antes.contornos;
    for (auto& ojo : c)
      for (size_t k = 0; k < 4; ++k) {
        ojo[k].color = r().Registro().contornos[0][k].color;
        ojo[k].puntos.resize(4);
      }
    return c;
  }());
  EXPECT_EQ(m().ciego, antes.ciego);
  EXPECT_EQ(m().contadores, antes.contadores);
  EXPECT_EQ(m().mapas[0], (std::array<bool, 5>{true, false, true, false, true}));
  EXPECT_EQ(v().param.distancia, parametros.distancia);
  EXPECT_EQ(v().param.opciones, parametros.opciones);
  EXPECT_EQ(v().param.valor, parametros.valor);
  EXPECT_FLOAT_EQ(r().areas[0][0], 25.0f);
  EXPECT_FLOAT_EQ(r().areas[0][2], 6.25f);
  EXPECT_EQ(r().ColFig[2].text(), QStringLiteral("X"));
  EXPECT_EQ(r().AreaT[0].text(), QStringLiteral("25.00"));
  // Saved again it gives the same bytes.
  ASSERT_TRUE(r().GrabaResultados());
  EXPECT_EQ(Lee(QStringLiteral("12345(2025-03-07)09h05mDR1")), bytes);
}

// The hub's viewer reads the file whole, centres it on its screen and draws it with the same
// routine: the record it gets is the one the program holds, and the maps are pixel for pixel
// the program's when drawn with the program's colours.
TEST_F(ResultadosPrueba, TheHubsViewerReadsAndDrawsTheSavedFileAsTheProgramDoes) {
  Mide();
  v().nombreResultado = QStringLiteral("12345(2025-03-07)09h05mDR1");
  ASSERT_TRUE(r().GrabaResultados());
  std::optional<ResultadoCampo> visor = LeeResultadoCampo(Ruta(v().nombreResultado));
  ASSERT_TRUE(visor);
  CentraResultadoCampo(*visor, W, H);
  r().BorraResultados();
  ASSERT_TRUE(r().LeeResultados());
  EXPECT_EQ(r().Registro(), *visor);
  for (int e = 0; e < 2; ++e)
    for (int c = 0; c < 4; ++c)
      EXPECT_FLOAT_EQ(AreaContorno(visor->contornos[size_t(e)][size_t(c)].puntos, W, H), r().areas[size_t(e)][size_t(c)]);

  r().rellenos = {false, false, true, false};
  r().DibujaCampos();
  for (int e = 0; e < 2; ++e) {
    platform::Canvas lienzo(r().Figura[e].canvas().width(), r().Figura[e].canvas().height());
    lienzo.setBackColor(QColor(255, 255, 255));
    EscalaMapaCampo(lienzo, W, H);
    DibujaMapaCampo(lienzo, *visor, e, r().Estilo(e));
    EXPECT_EQ(lienzo.image(), Mapa(e)) << "eye " << e;
  }
  // The fill of hue 2 stays inside its contour: its centre is filled, the grey square's corner
  // region outside it is not.
  const QColor relleno = ColorCampo(v().param.coloresMapa[2]);
  EXPECT_EQ(r().Figura[0].canvas().point(W / 2, H / 2).value_or(QColor()), relleno);
  EXPECT_NE(r().Figura[0].canvas().point(W / 4 + 300, H / 4 + 300).value_or(QColor()), relleno);
  EXPECT_EQ(r().textosArea[0], QStringLiteral("O.D. = 6.25%"));
}

TEST_F(ResultadosPrueba, AFailedSaveIsReportedAndTheResultStaysUnsaved) {
  Mide();
  v().flags.resultadosSinGrabar = true;
  // A file where the results folder should be: nothing can be written there.
  inst.escribe(QStringLiteral("bloqueo"), "not a folder");
  v().carpetaResultados = inst.raiz() + QStringLiteral("bloqueo/Campo");
  const QString titulo = v().CmdPrograma.text();
  ASSERT_TRUE(v().CmdGraba.click());
  EXPECT_TRUE(v().FrmGraba.visible());
  EXPECT_TRUE(v().MensaG.text().contains(v().nombreResultado + QStringLiteral(" ?")));
  a.cajas.clear();
  v().Mensaje.hide();
  ASSERT_TRUE(v().CmdOKGraba.click());
  ASSERT_EQ(a.cajas.count(), 1);
  EXPECT_TRUE(a.cajas.last().text.startsWith(QStringLiteral("No se han podido grabar los resultados en")));
  EXPECT_EQ(v().CmdPrograma.text(), titulo);
  EXPECT_FALSE(v().Mensaje.visible());
  EXPECT_TRUE(v().flags.resultadosSinGrabar);
}

// Why the results were not saved, in the operator's language (here Spanish).
TEST_F(ResultadosPrueba, WhyASaveFailedIsToldInTheOperatorsLanguage) {
  Mide();
  inst.escribe(QStringLiteral("bloqueo"), "not a folder");
  const QString bloqueada = inst.raiz() + QStringLiteral("bloqueo/Campo");
  const struct {
    const char* nombre;
    bool carpetaBloqueada;
    QString error;
  } casos[] = {
      {"../fuera", false, QStringLiteral("\"../fuera\" no es un nombre de fichero")},
      {"12345(2025-03-07)09h05mDR1", true,
       QStringLiteral("no se puede crear la carpeta ") + QDir::toNativeSeparators(bloqueada)},
  };
  const QString carpeta = v().carpetaResultados;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    v().nombreResultado = QString::fromUtf8(c.nombre);
    v().carpetaResultados = c.carpetaBloqueada ? bloqueada : carpeta;
    QString error;
    EXPECT_FALSE(r().GrabaResultados(&error));
    EXPECT_EQ(error, c.error);
  }
}

TEST_F(ResultadosPrueba, SavedWithTheSaveBoxTheTitleAndTheMessagePanelNameTheFile) {
  Mide();
  ASSERT_TRUE(v().CmdGraba.click());
  ASSERT_TRUE(v().CmdOKGraba.click());
  EXPECT_TRUE(platform::isFile(Ruta(v().nombreResultado)));
  EXPECT_TRUE(v().CmdPrograma.text().endsWith(QStringLiteral(" - ") + v().nombreResultado));
  EXPECT_TRUE(v().Mensaje.visible());
  EXPECT_EQ(v().Linea[2].text(), v().nombreResultado);
}

TEST_F(ResultadosPrueba, AnOlderFileComesInDegreesWithAllOptionsOnAndCentredOnThisScreen) {
  Escribe(QStringLiteral("12345(2025-03-07)09h05mDR1"), Fixture("formato1"));
  v().nombreResultado = QStringLiteral("12345(2025-03-07)09h05mDR1");
  v().param.opciones = {0, 0, 0, 0};
  ASSERT_TRUE(r().LeeResultados());
  EXPECT_FLOAT_EQ(v().param.valor[FilaCentral], 1.4f);
  EXPECT_FLOAT_EQ(v().param.valor[FilaBlanco], 2.1f);
  EXPECT_EQ(v().param.opciones, (std::array<int, 4>{1, 1, 1, 1}));
  // Written on a 28800 x 21600 screen: every point moves (16200 - 21600) / 2 down.
  EXPECT_EQ(m().contornos[0][0].puntos[0], QPoint(7200, 5400 - 2700));
  EXPECT_EQ(r().fecha, QStringLiteral("(2025-03-07)"));
}

// A damaged file leaves the working state as it was, with the read-error message.
TEST_F(ResultadosPrueba, ADamagedFileIsRefusedWhole) {
  const QByteArray bueno = Fixture("formato3");
  struct Caso {
    const char* nombre;
    QByteArray bytes;
  };
  const Caso casos[] = {
      {"truncated", bueno.left(bueno.indexOf("7200,16200"))},
      {"too many meridians", QByteArray(bueno).replace("4,28800,21600", "24,28800,21600")},
      {"negative meridians", QByteArray(bueno).replace("4,28800,21600", "-4,28800,21600")},
      {"letters", QByteArray(bueno).replace("21600,5400", "21600,abc")},
      {"negative counts", bueno.left(bueno.lastIndexOf("0,0,0")) + "0,-1,0\r\n"},
  };
  Mide();
  const MedidasCampo antes = m();
  const ParametrosCampo parametros = v().param;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Escribe(QStringLiteral("12345(2025-03-07)09h05mDR1"), c.bytes);
    v().nombreResultado = QStringLiteral("12345(2025-03-07)09h05mDR1");
    v().Mensaje.hide();
    EXPECT_FALSE(r().LeeResultados());
    EXPECT_EQ(m().contornos, antes.contornos);
    EXPECT_EQ(m().contadores, antes.contadores);
    EXPECT_EQ(v().param.valor, parametros.valor);
    EXPECT_TRUE(v().Mensaje.visible());
    EXPECT_EQ(v().Linea[1].text(), v().mensaje(20));
  }
}

// ---- the search panel ------------------------------------------------------------------------

TEST_F(ResultadosPrueba, TheSearchListsOnePatientsResultsNewestFirst) {
  for (const char* n : {"123(2024-03-05)09h55m7", "123(2024-03-05)10h07m7", "1234(2024-03-06)08h00m7", "123 sin fecha"})
    Escribe(QString::fromLatin1(n), Fixture("formato3"));
  v().idPaciente = QStringLiteral("123");
  ASSERT_TRUE(v().CmdLee.click());
  ASSERT_TRUE(v().FrmBusca.visible());
  EXPECT_EQ(v().IDBusca.text(), QStringLiteral("123"));
  QStringList lista;
  for (int i = 0; i < v().ListaFichBusca.listCount(); ++i) lista << v().ListaFichBusca.list(i);
  EXPECT_EQ(lista, (QStringList{"123(2024-03-05)10h07m7", "123(2024-03-05)09h55m7"}));
  // Deleting: OK removes the file and lists again.
  ASSERT_TRUE(v().ListaFichBusca.clickItem(1));
  a.cajas.answerNext(MessageAnswer::Ok);
  ASSERT_TRUE(v().CmdBasura.click());
  EXPECT_FALSE(platform::isFile(Ruta(QStringLiteral("123(2024-03-05)09h55m7"))));
  EXPECT_EQ(v().ListaFichBusca.listCount(), 1);
}

// A listed result is looked at in the working state; "Cancela" gives back the operator's
// parameters, options, results, patient and title, and the boxes show them again.
TEST_F(ResultadosPrueba, CancelGivesTheOperatorsStateBack) {
  Mide();
  Escribe(QStringLiteral("12345(2025-03-07)09h05mDR1"), Fixture("formato1"));
  v().param.distancia = 57;
  v().param.opciones = {0, 0, 0, 0};
  v().param.medida = {1, 0, 0, 0, 0};
  v().MuestraDatos();
  v().ActualizaOpciones();
  const ParametrosCampo parametros = v().param;
  const MedidasCampo medidas = m();
  const QString dato = v().cajaDato(FilaDistancia)->text();
  const QString titulo = v().CmdPrograma.text();
  v().flags.resultadosSinGrabar = true;
  ASSERT_TRUE(v().CmdLee.click());
  ASSERT_TRUE(v().ListaFichBusca.clickItem(0));
  EXPECT_EQ(v().param.distancia, 40.0f);
  EXPECT_EQ(v().param.opciones, (std::array<int, 4>{1, 1, 1, 1}));
  EXPECT_NE(m().contornos, medidas.contornos);
  EXPECT_TRUE(r().Figura[0].visible());
  EXPECT_EQ(r().Figura[0].left(), 120);  // the stored-result layout: the maps on the left
  ASSERT_TRUE(v().CmdCancelaBusca.click());
  EXPECT_FALSE(v().FrmBusca.visible());
  EXPECT_EQ(v().param.distancia, parametros.distancia);
  EXPECT_EQ(v().param.opciones, parametros.opciones);
  EXPECT_EQ(v().param.medida, parametros.medida);
  EXPECT_EQ(v().param.valor, parametros.valor);
  EXPECT_EQ(m().contornos, medidas.contornos);
  EXPECT_EQ(m().contadores, medidas.contadores);
  EXPECT_EQ(v().cajaDato(FilaDistancia)->text(), dato);
  EXPECT_EQ(v().ChkMedida[1].value(), 0);
  EXPECT_EQ(v().IDPaciente.text(), QStringLiteral("12345"));
  EXPECT_EQ(v().CmdPrograma.text(), titulo);
  EXPECT_EQ(v().TexCmd[15].text(), v().texto(QStringLiteral("interpola"), 0));
  EXPECT_TRUE(v().flags.resultadosSinGrabar);
  EXPECT_FALSE(r().Figura[0].visible());

  // OK keeps the opened result instead.
  ASSERT_TRUE(v().CmdLee.click());
  ASSERT_TRUE(v().ListaFichBusca.clickItem(0));
  ASSERT_TRUE(v().CmdOKLee.click());
  EXPECT_EQ(v().param.distancia, 40.0f);
  EXPECT_TRUE(v().CmdPrograma.text().endsWith(QStringLiteral(" - 12345(2025-03-07)09h05mDR1")));
}

// A value typed into a data box and not yet confirmed when the search opens is the operator's
// too: it is taken as Enter takes it (either separator, held to the row's limits, a distance
// below 1 cm refused) and "Cancela" gives it back with the box showing it. A box still holding
// the text it was given is not read again: the table's value stands.
TEST_F(ResultadosPrueba, AValueTypedBeforeTheSearchIsKeptAndGivenBack) {
  Escribe(QStringLiteral("12345(2025-03-07)09h05mDR1"), Fixture("formato1"));
  struct Caso {
    int fila;
    const char* tecleado;  // nullptr: the box keeps the text it was given
    float valor;
    const char* mostrado;
  } casos[] = {
      {FilaDistancia, "63", 63, "63"},   {FilaBlanco, "2,5", 2.5f, "2.5"}, {FilaMeridianos, "25", 12, "12"},
      {FilaDistancia, "0.5", 57, "57"},  {FilaCiegoY, "", 0, "0"},        {FilaCentral, nullptr, 6, "6"},
  };
  for (const Caso& k : casos) {
    v().param = ParametrosCampo();
    v().param.distancia = 57;
    v().MuestraDatos();
    if (k.tecleado)
      v().cajaDato(k.fila)->setText(QString::fromLatin1(k.tecleado));
    else
      v().param.valor[static_cast<size_t>(k.fila)] = k.valor;  // the box still shows the old value
    ASSERT_TRUE(v().CmdLee.click());
    EXPECT_FLOAT_EQ(v().param.valorDe(k.fila), k.valor) << k.fila << " " << k.tecleado;
    ASSERT_TRUE(v().ListaFichBusca.clickItem(0));
    EXPECT_FLOAT_EQ(v().param.distancia, 40);  // the listed file's
    ASSERT_TRUE(v().CmdCancelaBusca.click());
    EXPECT_FLOAT_EQ(v().param.valorDe(k.fila), k.valor) << k.fila << " " << k.tecleado;
    EXPECT_EQ(v().cajaDato(k.fila)->text(), QString::fromLatin1(k.mostrado)) << k.fila;
  }
}

// An empty ID lists every patient and writes the older files again in the current layout:
// the same ID, name, points (centred on this screen), sizes in degrees and three counters a
// line; a current file and a damaged one stay byte for byte, and a second pass changes nothing.
TEST_F(ResultadosPrueba, TheBatchRewriteBringsOlderFilesToTheCurrentLayoutOnce) {
  const QByteArray damaged = Fixture("formato1").left(200);
  Escribe(QStringLiteral("12345(2025-03-07)09h05mDR1"), Fixture("formato1"));
  Escribe(QStringLiteral("777(2025-03-08)10h00m"), Fixture("formato2_sin_contadores"));
  Escribe(QStringLiteral("888(2025-03-09)10h00m"), Fixture("formato3"));
  Escribe(QStringLiteral("999(2025-03-10)10h00m"), damaged);
  Mide();
  const ParametrosCampo parametros = v().param;
  const MedidasCampo medidas = m();
  ASSERT_TRUE(v().CmdLee.click());
  v().IDBusca.setText(QString());
  a.cajas.clear();
  ASSERT_TRUE(v().CmdIniciaBusca.click());
  EXPECT_EQ(v().ListaFichBusca.listCount(), 4);
  ASSERT_EQ(a.cajas.count(), 1);  // the file it could not read
  EXPECT_TRUE(a.cajas.last().text.contains(QStringLiteral("999(2025-03-10)10h00m")));
  EXPECT_EQ(Lee(QStringLiteral("888(2025-03-09)10h00m")), Fixture("formato3"));
  EXPECT_EQ(Lee(QStringLiteral("999(2025-03-10)10h00m")), damaged);

  const std::optional<ResultadoCampo> antiguo = [&] {
    std::optional<ResultadoCampo> x = LeeResultadoCampo(QStringLiteral(VEQ_DATA_DIR "/../common/tests/fixtures/campo/formato1"));
    return x;
  }();
  const std::optional<ResultadoCampo> nuevo = LeeResultadoCampo(Ruta(QStringLiteral("12345(2025-03-07)09h05mDR1")));
  ASSERT_TRUE(antiguo && nuevo);
  EXPECT_EQ(nuevo->formato, 3);
  EXPECT_EQ(nuevo->paciente, antiguo->paciente);
  EXPECT_EQ(nuevo->nombre, antiguo->nombre);
  EXPECT_EQ(nuevo->p[1], QStringLiteral("1.4"));
  EXPECT_EQ(nuevo->p[2], QStringLiteral("2.1"));
  EXPECT_EQ(nuevo->anchoPantalla, W);
  EXPECT_EQ(nuevo->contornos[0][0].puntos[0], antiguo->contornos[0][0].puntos[0] + QPoint(0, (H - 21600) / 2));
  EXPECT_EQ(nuevo->contadores, antiguo->contadores);
  EXPECT_EQ(nuevo->contornos[0][0].hecho, antiguo->contornos[0][0].hecho);
  EXPECT_TRUE(Lee(QStringLiteral("12345(2025-03-07)09h05mDR1")).endsWith("0,0,0\r\n"));
  EXPECT_EQ(LeeResultadoCampo(Ruta(QStringLiteral("777(2025-03-08)10h00m")))->formato, 3);
  // The operator's state is back.
  EXPECT_EQ(v().param.valor, parametros.valor);
  EXPECT_EQ(m().contornos, medidas.contornos);

  QMap<QString, QByteArray> tras;
  for (const QString& n : platform::listFiles(v().carpetaResultados)) tras[n] = Lee(n);
  ASSERT_TRUE(v().CmdIniciaBusca.click());
  for (const QString& n : platform::listFiles(v().carpetaResultados)) EXPECT_EQ(Lee(n), tras[n]) << n.toStdString();
}

// The comparison lists one patient's results newest first, by the date and time in the name.
TEST(ListaPruebasCampo, OnePatientsResultsNewestFirst) {
  const QStringList nombres{"123(2024-03-05)09h55m7", "123(2024-03-05)10h07m7", "1234(2024-03-06)08h00m7",
                            "123 sin fecha", "x123(2025-01-01)00h00m", "123(2023-12-31)23h59m"};
  const std::vector<PruebaListada> esperada{
      {"123(2024-03-05)10h07m7", "2024-03-05/10h07m", "202403051007"},
      {"123(2024-03-05)09h55m7", "2024-03-05/09h55m", "202403050955"},
      {"123(2023-12-31)23h59m", "2023-12-31/23h59m", "202312312359"},
  };
  EXPECT_EQ(ListaPruebasCampo(nombres, QStringLiteral("123")), esperada);
  EXPECT_TRUE(ListaPruebasCampo(nombres, QStringLiteral("12")).empty());
}

// Three rows of two maps: a slot chosen, a result drawn in it with its captions, one colour
// filled in every row with its areas, smoothing toggled; leaving gives the operator's state back.
TEST_F(ResultadosPrueba, TheComparisonDrawsStoredResultsInTheirRowsAndGivesTheStateBack) {
  Mide();
  for (const char* n : {"12345(2024-03-05)09h55mDR1", "12345(2024-03-05)10h07mDR1"}) {
    v().nombreResultado = QString::fromLatin1(n);
    ASSERT_TRUE(r().GrabaResultados());
  }
  r().BorraResultados();
  v().param.distancia = 57;
  const ParametrosCampo parametros = v().param;
  ComparacionCampo& c = v().comparacion;
  ASSERT_TRUE(v().CmdFigura.click());
  ASSERT_TRUE(c.Comparador.visible());
  ASSERT_EQ(c.ListaPruebas.listCount(), 2);
  EXPECT_EQ(c.ListaPruebas.list(0), QStringLiteral("2024-03-05/10h07m"));
  EXPECT_EQ(c.Pantallica[0].backColor(), platform::rgb(192, 192, 255));

  // A fill chosen with no slot loaded changes only the buttons.
  ASSERT_TRUE(c.Relleno[1].click());
  EXPECT_EQ(c.Relleno[1].backColor(), platform::rgb(128, 255, 128));
  ASSERT_TRUE(c.Relleno[1].click());
  EXPECT_EQ(c.Relleno[1].backColor(), platform::rgb(255, 255, 255));
  for (int i = 0; i <= 5; ++i) EXPECT_FALSE(r().Figura[i].visible()) << i;

  ASSERT_TRUE(c.Pantallica[2].click());
  EXPECT_EQ(c.Pantallica[0].backColor(), platform::rgb(255, 255, 255));
  ASSERT_TRUE(c.ListaPruebas.clickItem(1));
  EXPECT_TRUE(r().Figura[4].visible());
  EXPECT_TRUE(r().Figura[5].visible());
  EXPECT_FALSE(r().Figura[0].visible());
  EXPECT_TRUE(c.FrmMarca[2].visible());
  EXPECT_EQ(c.Marca[2].text(), QStringLiteral("2024-03-05/09h55m"));
  EXPECT_EQ(c.Lbl1[2].text(), QStringLiteral("Dinámico  40 cm"));
  EXPECT_EQ(c.Lbl2[2].text(), QStringLiteral("Estímulo  3.5º"));
  EXPECT_EQ(c.Lbl3[2].text(), QStringLiteral("4 m"));
  EXPECT_FALSE(c.FrmArea[2].visible());
  // The rows stand one above the other at the right; the caption box 240 left of them.
  EXPECT_EQ(r().Figura[4].top(), r().Figura[0].top() + 2 * (r().Figura[0].height() + 120));
  EXPECT_EQ(c.FrmMarca[2].left() + c.FrmMarca[2].width(), r().Figura[1].left() - 240);

  struct Caso {
    int relleno;
    const char *derecho, *izquierdo;
  } casos[] = {{0, "O.D. = 25.00%", "O.I. = 0%"}, {2, "O.D. = 6.25%", "O.I. = 0%"}, {3, "O.D. = 0%", "O.I. = 0%"}};
  for (const Caso& k : casos) {
    ASSERT_TRUE(c.Relleno[k.relleno].click());
    EXPECT_TRUE(c.FrmArea[2].visible()) << k.relleno;
    EXPECT_EQ(c.LblA[4].text(), QString::fromUtf8(k.derecho)) << k.relleno;
    EXPECT_EQ(c.LblA[5].text(), QString::fromUtf8(k.izquierdo)) << k.relleno;
  }
  ASSERT_TRUE(c.Relleno[0].click());
  // The grey contour's inside takes its map colour.
  EXPECT_EQ(r().Figura[4].canvas().point(W / 2, H / 2).value_or(QColor()), QColor(192, 192, 192));
  // The same result in a second row is drawn there too.
  ASSERT_TRUE(c.Pantallica[0].click());
  ASSERT_TRUE(c.ListaPruebas.clickItem(1));
  EXPECT_EQ(c.LblA[0].text(), QStringLiteral("O.D. = 25.00%"));
  EXPECT_EQ(Mapa(0), Mapa(4));

  // Smoothing is toggled for every row, and its button shows it.
  const int interpola = v().param.opciones[OpcionInterpola];
  const QImage antes = Mapa(0);
  ASSERT_TRUE(c.CmdSmooth.click());
  EXPECT_EQ(v().param.opciones[OpcionInterpola], 1 - interpola);
  EXPECT_NE(Mapa(0), antes);
  EXPECT_EQ(Mapa(0), Mapa(4));
  EXPECT_EQ(c.CmdSmooth.backColor(), interpola ? platform::syscolor::ButtonFace : platform::rgb(192, 192, 255));

  // Printed in the light colours with the patient's ID in place of the controls, then back.
  QTemporaryDir carpeta;
  const platform::PrintSettings previos = platform::defaultPrintSettings();
  platform::PrintSettings ajustes;
  ajustes.pdfFolder = carpeta.path();
  platform::setDefaultPrintSettings(ajustes);
  ASSERT_TRUE(c.CmdPrintP.click());
  platform::setDefaultPrintSettings(previos);
  EXPECT_EQ(QDir(carpeta.path()).entryList({QStringLiteral("*.pdf")}).size(), 1);
  EXPECT_EQ(c.Comparador.backColor(), v().def.temas[0][1]);
  EXPECT_TRUE(c.Frame10.visible());
  EXPECT_FALSE(c.Frame3.visible());
  EXPECT_EQ(c.IDGR.text(), QStringLiteral("ID: 12345"));

  ASSERT_TRUE(c.CmdSalirC.click());
  EXPECT_FALSE(c.Comparador.visible());
  for (int i = 0; i <= 5; ++i) EXPECT_FALSE(r().Figura[i].visible()) << i;
  EXPECT_EQ(r().rellenos, (std::array<bool, 4>{}));
  EXPECT_EQ(v().param.distancia, parametros.distancia);
  EXPECT_EQ(v().param.opciones, parametros.opciones);
  EXPECT_FALSE(r().hayResultados);
  EXPECT_TRUE(v().Campo.visible());
}

// The hub's viewer reads a file whole and centres it on its screen; drawn from that record with
// the program's colours, each map is pixel for pixel the comparison row the program drew from
// the same file: in all three rows, smoothed or straight, with and without a fill.
TEST_F(ResultadosPrueba, TheComparisonRowsAreTheHubViewersMapsOfTheSameFile) {
  Mide();
  m().ancho = W - 1200;  // taken on a narrower screen: both readers move it 600 twips right
  const QString nombre = QStringLiteral("12345(2024-03-05)09h55mDR1");
  v().nombreResultado = nombre;
  ASSERT_TRUE(r().GrabaResultados());
  r().BorraResultados();
  std::optional<ResultadoCampo> visor = LeeResultadoCampo(Ruta(nombre));
  ASSERT_TRUE(visor);
  CentraResultadoCampo(*visor, W, H);
  ComparacionCampo& c = v().comparacion;
  ASSERT_TRUE(v().CmdFigura.click());
  for (int s = 0; s <= 2; ++s) {
    ASSERT_TRUE(c.Pantallica[s].click());
    ASSERT_TRUE(c.ListaPruebas.clickItem(0));
  }
  const auto comoElVisor = [&](const char* como) {
    for (int p = 0; p <= 5; ++p) {
      const QImage fila = Mapa(p);
      platform::Canvas lienzo(fila.width(), fila.height());
      lienzo.setBackColor(QColor(255, 255, 255));
      EscalaMapaCampo(lienzo, W, H);
      DibujaMapaCampo(lienzo, *visor, p % 2, r().Estilo(p % 2));
      EXPECT_EQ(lienzo.image(), fila) << como << ", map " << p;
    }
  };
  comoElVisor("smoothed");
  ASSERT_TRUE(c.Relleno[0].click());
  comoElVisor("smoothed, grey filled");
  // The fill is inside the contour, which the re-centring moved 600 twips right.
  EXPECT_EQ(r().Figura[4].canvas().point(W / 2 + 600, H / 2).value_or(QColor()), QColor(192, 192, 192));
  ASSERT_TRUE(c.CmdSmooth.click());
  comoElVisor("straight, grey filled");
  ASSERT_TRUE(c.Relleno[0].click());
  comoElVisor("straight");
}

// The comparison is captured for the page in the light colours, with the patient's ID box in
// place of its control panel, from either theme; afterwards it shows the theme in use again.
TEST_F(ResultadosPrueba, TheComparisonIsCapturedInTheLightColoursFromEitherTheme) {
  Mide();
  v().nombreResultado = QStringLiteral("12345(2024-03-05)09h55mDR1");
  ASSERT_TRUE(r().GrabaResultados());
  QTemporaryDir carpeta;
  const platform::PrintSettings previos = platform::defaultPrintSettings();
  platform::PrintSettings ajustes;
  ajustes.pdfFolder = carpeta.path();
  platform::setDefaultPrintSettings(ajustes);
  const Tema& claro = v().def.temas[1];
  const Tema& oscuro = v().def.temas[0];
  const auto pixel = [](double twips) { return static_cast<int>(twips / 15); };
  for (bool temaClaro : {false, true}) {
    if (v().flags.temaClaro != temaClaro) {
      ASSERT_TRUE(v().LblID.click());
    }
    ComparacionCampo& c = v().comparacion;
    ASSERT_TRUE(v().CmdFigura.click());
    ASSERT_TRUE(c.ListaPruebas.clickItem(0));
    const QRect panel(pixel(c.Frame10.left()), pixel(c.Frame10.top()), pixel(c.Frame10.width()),
                      pixel(c.Frame10.height()));
    const QRect id(pixel(c.Frame3.left()), pixel(c.Frame3.top()), pixel(c.Frame3.width()), pixel(c.Frame3.height()));
    ASSERT_TRUE(c.CmdPrintP.click());
    const QImage captura = platform::clipboardImage();
    ASSERT_FALSE(captura.isNull()) << temaClaro;
    // Where the control panel stood, the screen's light background.
    EXPECT_EQ(QColor(captura.pixel(panel.center())), platform::toQColor(claro[1])) << temaClaro;
    // The ID box with its text in the light text colour; no dark panel colour anywhere.
    bool textoId = false;
    for (int y = id.top(); y <= id.bottom(); ++y)
      for (int x = id.left(); x <= id.right(); ++x)
        textoId = textoId || QColor(captura.pixel(x, y)) == platform::toQColor(claro[3]);
    EXPECT_TRUE(textoId) << temaClaro;
    long long oscuros = 0;
    for (int y = 0; y < captura.height(); ++y)
      for (int x = 0; x < captura.width(); ++x) {
        const QColor k(captura.pixel(x, y));
        oscuros += k == platform::toQColor(oscuro[1]) || k == platform::toQColor(oscuro[2]);
      }
    EXPECT_EQ(oscuros, 0) << temaClaro;
    EXPECT_EQ(c.Comparador.backColor(), v().def.temas[temaClaro ? 1 : 0][1]) << temaClaro;
    EXPECT_TRUE(c.Frame10.visible());
    EXPECT_FALSE(c.Frame3.visible());
    ASSERT_TRUE(c.CmdSalirC.click());
  }
  platform::setDefaultPrintSettings(previos);
  EXPECT_EQ(QDir(carpeta.path()).entryList({QStringLiteral("*.pdf")}).size(), 2);
}

// A listed result's legend names the file and the settings it ran with; the counter cells
// show their captions; the row heads and the swatches come from the texts and the file.
TEST_F(ResultadosPrueba, AListedResultHasItsLegendAndItsFilesColours) {
  Mide();
  v().nombreResultado = QStringLiteral("12345(2025-03-07)09h05mDR1");
  ResultadoCampo registro = r().Registro();
  registro.contornos[1][2].color = 255;  // the left eye's block of hue 2 measured in red
  ASSERT_TRUE(platform::createFolder(v().carpetaResultados));
  ASSERT_TRUE(GrabaResultadoCampo(Ruta(v().nombreResultado), registro));
  r().BorraResultados();
  ASSERT_TRUE(v().CmdLee.click());
  ASSERT_TRUE(v().ListaFichBusca.clickItem(0));
  EXPECT_TRUE(r().Leyenda.visible());
  EXPECT_EQ(v().FrmResultados.left(), v().width() / 2 + 120);
  using L = ResultadosCampo::LineaLeyenda;
  const std::vector<L> esperada{
      {5, 1, "12345(2025-03-07)09h05mDR1"},
      {60, 1, v().textoPantalla},
      {60, 4, "Velocidad: 0.1"},
      {5, 3, "Distancia de trabajo (cm): 40"},
      {5, 4, "Tamaño del blanco central: 4º"},
      {5, 5, "Tamaño del blanco móvil: 3.5º"},
      {60, 7, "Número de meridianos: 4"},
      {60, 8, "Fijación: Número"},
      {5, 7, "Centro del punto ciego X: 15º"},
      {5, 8, "Centro del punto ciego Y: 1.5º"},
      {60, 5, " Hay falsos : 1/4"},
  };
  EXPECT_EQ(r().leyenda, esperada);
  EXPECT_EQ(v().ColPer[2].backColor(), platform::rgb(255, 0, 0));
  EXPECT_EQ(v().ColMed[2].backColor(), platform::rgb(255, 0, 0));
  ASSERT_TRUE(r().Leyenda.click());
  EXPECT_FALSE(r().Leyenda.visible());
  ASSERT_TRUE(v().CmdCancelaBusca.click());
  EXPECT_EQ(v().FrmResultados.left(), v().FrmDatos.left() + v().FrmDatos.width() + 120);

  EXPECT_EQ(r().Label4[3].text(), QStringLiteral("Errores de fijación"));
  EXPECT_EQ(r().Label4[5].text(), QStringLiteral("Errores de color"));
  EXPECT_EQ(r().Label2[2].text(), QStringLiteral("Porcentaje del área encerrada"));
  struct Celda {
    platform::Label* celda;
    platform::Label* leyenda;
  } celdas[] = {{&r().NumFC[1], &r().TexF}, {&r().NumP[6], &r().TexP}, {&r().NumFP[4], &r().TexC}};
  for (const Celda& k : celdas) {
    ASSERT_TRUE(k.celda->mouseMove(0, 0, 30, 30));
    for (platform::Label* l : {&r().TexC, &r().TexF, &r().TexP}) EXPECT_EQ(l->visible(), l == k.leyenda);
  }
  EXPECT_EQ(r().TexC.text(), QStringLiteral(" Errores de color "));
  ASSERT_TRUE(r().ColFig[0].mouseMove(0, 0, 30, 30));
  EXPECT_FALSE(r().TexC.visible());
}

TEST(ProgresoCampoTablas, ScaleLabelAndListLine) {
  struct Tope {
    float mayor, tope;
  } topes[] = {{37.2f, 40}, {40, 45}, {0, 5}, {4.99f, 5}, {0.01f, 5}};
  for (const Tope& t : topes) EXPECT_EQ(TopeEscalaAreas(t.mayor), t.tope) << t.mayor;
  EXPECT_EQ(EtiquetaProgresoCampo(QStringLiteral("123(2024-03-05)10h07m7")), QStringLiteral(" 2024-03-05-10h07m"));
  struct Linea {
    bool elegido;
    std::array<float, 4> areas;
    const char* linea;
  } lineas[] = {
      {true, {25, 6.25f, 0, 100}, "\u2022  2024-03-05-10h07m   25.00   6.25   0.00 100.00"},
      {false, {0.5f, 0, 0, 0}, "   2024-03-05-10h07m    0.50   0.00   0.00   0.00"},
  };
  for (const Linea& l : lineas) {
    const QString x = LineaProgresoCampo(l.elegido, QStringLiteral(" 2024-03-05-10h07m"), l.areas, '.');
    EXPECT_EQ(x, QString::fromUtf8(l.linea));
    EXPECT_EQ(x.size(), 49);
  }
}

// The area chart over three or more results, oldest first, for the chosen eye; fewer than three
// only say so. Closing gives the operator's state back.
TEST_F(ResultadosPrueba, TheAreaChartRunsOverTheResultsOldestFirst) {
  Mide();
  v().nombreResultado = QStringLiteral("12345(2024-06-02)10h00mDR1");
  ASSERT_TRUE(r().GrabaResultados());
  v().nombreResultado = QStringLiteral("12345(2024-01-10)10h00mDR1");
  ASSERT_TRUE(r().GrabaResultados());
  r().BorraResultados();
  v().param.distancia = 57;
  ProgresoCampo& p = v().progreso;
  ASSERT_TRUE(v().CmdProgreso.click());
  EXPECT_FALSE(p.FrmProgreso.visible());
  EXPECT_TRUE(v().Mensaje.visible());
  EXPECT_EQ(v().Linea[0].text(), QStringLiteral("Pulse para continuar"));

  // A third, larger grey field.
  Mide();
  m().contornos[0][0].puntos = {{W / 10, H / 10}, {9 * W / 10, H / 10}, {9 * W / 10, 9 * H / 10}, {W / 10, 9 * H / 10}};
  v().nombreResultado = QStringLiteral("12345(2025-01-15)10h00mDR1");
  ASSERT_TRUE(r().GrabaResultados());
  r().BorraResultados();
  ASSERT_TRUE(v().CmdProgreso.click());
  ASSERT_TRUE(p.FrmProgreso.visible());
  EXPECT_EQ(p.etiquetas, (std::vector<QString>{" 2024-01-10-10h00m", " 2024-06-02-10h00m", " 2025-01-15-10h00m"}));
  EXPECT_EQ(p.tope, 65);  // the largest area 64 %
  EXPECT_EQ(p.LabelV[1].text(), QStringLiteral("65"));
  ASSERT_EQ(p.LisProg[0].listCount(), 3);
  EXPECT_EQ(p.LisProg[0].list(2), LineaProgresoCampo(true, p.etiquetas[2], {64, 0, 6.25f, 0}, '.'));
  EXPECT_TRUE(p.LisProg[0].visible());
  EXPECT_FALSE(p.LisProg[1].visible());
  EXPECT_EQ(p.LblTexProg[2].text(), QStringLiteral("ID: 12345    (") + v().fechaInicio + QStringLiteral(")"));
  // The grey line rises to the last result at the chart's right edge.
  const QColor gris = platform::toQColor(p.ChkColor[0].foreColor());
  EXPECT_EQ(p.Pizarra.canvas().point(1.5, 44.5).value_or(QColor()), gris);

  // The left eye: its list shown; a click on its line takes that result out and redraws.
  ASSERT_TRUE(p.OptBase[1].click());
  EXPECT_TRUE(p.LisProg[1].visible());
  EXPECT_FALSE(p.LisProg[0].visible());
  ASSERT_TRUE(p.LisProg[1].clickItem(0));
  EXPECT_EQ(p.elegidos, (std::vector<bool>{false, true, true}));
  EXPECT_TRUE(p.LisProg[1].list(0).startsWith(QStringLiteral("   2024")));
  EXPECT_TRUE(p.LisProg[1].visible());
  // Unticking every colour leaves the last one ticked.
  for (int c = 0; c <= 3; ++c) ASSERT_TRUE(p.ChkColor[c].click());
  EXPECT_EQ(p.ChkColor[3].value(), 1);
  EXPECT_EQ(p.ChkColor[0].value(), 0);

  // Printed without its icons: a PDF page when there is no printer.
  QTemporaryDir carpeta;
  const platform::PrintSettings antes = platform::defaultPrintSettings();
  platform::PrintSettings ajustes;
  ajustes.pdfFolder = carpeta.path();
  platform::setDefaultPrintSettings(ajustes);
  ASSERT_TRUE(p.CmdPrintProg.click());
  platform::setDefaultPrintSettings(antes);
  EXPECT_EQ(QDir(carpeta.path()).entryList({QStringLiteral("*.pdf")}).size(), 1);
  EXPECT_TRUE(p.CmdClose.visible());

  ASSERT_TRUE(p.CmdClose.click());
  EXPECT_FALSE(p.FrmProgreso.visible());
  EXPECT_EQ(v().param.distancia, 57);
  EXPECT_FALSE(r().hayResultados);
}

// The places the comparison's layout fixes, on a screen 768 pixels high: the screen covered;
// three rows of maps at the right, (H - 480) / 3 high and of the screen's shape, each 120 below
// the one above, the right eye right of the left one; each row's caption box 240 left of the
// left-eye maps and centred on its row, its area box just below at the same left, the ID box
// at their left. The screen's own controls stay inside their panel, clear of each other and of
// the maps.
TEST_F(ResultadosPrueba768, TheComparisonKeepsItsPlacesOnASmallScreen) {
  Mide();
  v().nombreResultado = QStringLiteral("12345(2024-03-05)09h55mDR1");
  ASSERT_TRUE(r().GrabaResultados());
  ComparacionCampo& c = v().comparacion;
  ASSERT_TRUE(v().CmdFigura.click());
  for (int s = 0; s <= 2; ++s) {
    ASSERT_TRUE(c.Pantallica[s].click());
    ASSERT_TRUE(c.ListaPruebas.clickItem(0));
  }
  ASSERT_TRUE(c.Relleno[0].click());
  EXPECT_TRUE(Rect(c.Comparador) == QRectF(0, 0, W, H));
  const double h = std::floor((H - 480) / 3.0), w = std::floor(h * W / H);
  for (int s = 0; s <= 2; ++s) {
    SCOPED_TRACE(s);
    const double arriba = 120 + s * (h + 120);
    EXPECT_TRUE(Rect(r().Figura[2 * s]) == QRectF(W - w - 120, arriba, w, h));
    EXPECT_TRUE(Rect(r().Figura[2 * s + 1]) == QRectF(W - 2 * w - 240, arriba, w, h));
    EXPECT_TRUE(r().Figura[2 * s].visible());
    EXPECT_EQ(c.FrmMarca[s].left() + c.FrmMarca[s].width(), r().Figura[1].left() - 240);
    EXPECT_NEAR(c.FrmMarca[s].top() + c.FrmMarca[s].height() / 2, arriba + h / 2, 1);
    EXPECT_EQ(c.FrmArea[s].left(), c.FrmMarca[s].left());
    EXPECT_EQ(c.FrmArea[s].top(), c.FrmMarca[s].top() + c.FrmMarca[s].height());
    EXPECT_TRUE(c.FrmArea[s].visible());
  }
  EXPECT_EQ(c.Frame3.left(), c.FrmMarca[0].left());
  std::vector<const platform::Control*> pantalla{&c.Frame10};
  for (int s = 0; s <= 2; ++s) pantalla.insert(pantalla.end(), {&c.FrmMarca[s], &c.FrmArea[s]});
  for (int i = 0; i <= 5; ++i) pantalla.push_back(&r().Figura[i]);
  SinSolaparse(pantalla, W, H, "screen");
  pantalla[0] = &c.Frame3;  // shown in the control panel's place while printing
  SinSolaparse(pantalla, W, H, "printed screen");
  std::vector<const platform::Control*> panel{&c.ListaPruebas, &c.CmdSmooth, &c.CmdAyuda3, &c.CmdPrintP, &c.CmdSalirC};
  for (int s = 0; s <= 2; ++s) panel.insert(panel.end(), {&c.Pantallica[s], &c.Label14[s]});
  for (int k = 0; k <= 3; ++k) panel.push_back(&c.Relleno[k]);
  SinSolaparse(panel, c.Frame10.width(), c.Frame10.height(), "control panel");
  for (int k = 0; k <= 2; ++k) {
    v().TexCmd4[k].show();
    EXPECT_TRUE(QRectF(0, 0, W, H).contains(Rect(v().TexCmd4[k]))) << k;
    v().TexCmd4[k].hide();
  }
}

// On a screen 768 pixels high the area chart's screen keeps every piece on the screen, inside
// its panel and clear of the others, with a few results and with more than the list can show;
// the captions and the list's lines fit their controls.
TEST_F(ResultadosPrueba768, TheAreaChartFitsTheScreenWithoutOverlaps) {
  Mide();
  ProgresoCampo& p = v().progreso;
  int guardados = 0;
  for (int n : {3, 40}) {
    SCOPED_TRACE(n);
    for (; guardados < n; ++guardados) {
      v().nombreResultado = QStringLiteral("12345(2024-01-%1)10h%2mDR1")
                                .arg(1 + guardados % 28, 2, 10, QLatin1Char('0'))
                                .arg(guardados, 2, 10, QLatin1Char('0'));
      ASSERT_TRUE(r().GrabaResultados());
    }
    ASSERT_TRUE(v().CmdProgreso.click());
    ASSERT_TRUE(p.FrmProgreso.visible());
    ASSERT_EQ(p.LisProg[0].listCount(), n);
    // The screen covered in its own colour, the panel centred, the title centred at the top.
    EXPECT_TRUE(Rect(p.FrmProgreso) == QRectF(0, 0, v().width(), v().height()));
    EXPECT_EQ(p.FrmProgreso.backColor(), platform::Color(16051689));
    EXPECT_LE(std::abs(v().width() - Rect(p.Progreso).right() - p.Progreso.left()), 1);
    EXPECT_LE(std::abs(v().height() - Rect(p.Progreso).bottom() - p.Progreso.top()), 1);
    EXPECT_EQ(p.TextoProgreso.top(), 120);
    EXPECT_LE(std::abs(v().width() - Rect(p.TextoProgreso).right() - p.TextoProgreso.left()), 1);
    // The lists just under their column heads: the block centred on the panel, or, too long for
    // it, from 240 below its top to 240 above its bottom.
    EXPECT_EQ(p.LisProg[0].top(), p.LblProg[3].top() + p.LblProg[3].height());
    if (n == 40) {
      EXPECT_EQ(p.LblProg[3].top(), 240);
      EXPECT_EQ(Rect(p.LisProg[0]).bottom(), p.Progreso.height() - 240);
    } else {
      EXPECT_LE(std::abs(p.Progreso.height() - Rect(p.LisProg[0]).bottom() - p.LblProg[3].top()), 1);
    }
    SinSolaparse({&p.TextoProgreso, &p.Progreso, &p.Marco[0], &p.Marco[1]}, v().width(), v().height(), "screen");
    EXPECT_TRUE(Rect(p.Marco[0]).contains(Rect(p.CmdClose)));
    EXPECT_TRUE(Rect(p.Marco[1]).contains(Rect(p.CmdPrintProg)));
    for (int k : {19, 20}) {
      v().TexCmd[k].show();
      EXPECT_TRUE(QRectF(0, 0, v().width(), v().height()).contains(Rect(v().TexCmd[k]))) << k;
      v().TexCmd[k].hide();
    }
    SinSolaparse({&p.LblTexProg[1], &p.LblTexProg[2]}, p.TextoProgreso.width(), p.TextoProgreso.height(), "title");
    SinSolaparse({&p.Pizarra, &p.LisProg[0], &p.OptBase[0], &p.OptBase[1], &p.ChkColor[0], &p.ChkColor[1],
                  &p.ChkColor[2], &p.ChkColor[3], &p.LabelV[0], &p.LabelV[1], &p.LblProg[3], &p.LblProg[4],
                  &p.LblProg[5], &p.LblProg[6], &p.LblProg[7]},
                 p.Progreso.width(), p.Progreso.height(), "chart panel");
    EXPECT_TRUE(Rect(p.LisProg[1]) == Rect(p.LisProg[0]));
    // A check or option box's text beside its box; a list line beside a scroll bar.
    for (const platform::Control* c : std::initializer_list<const platform::Control*>{
             &p.OptBase[0], &p.OptBase[1], &p.ChkColor[0], &p.ChkColor[1], &p.ChkColor[2], &p.ChkColor[3]})
      EXPECT_LE(AnchoTexto(*c, c->text()) + 300, c->width()) << c->text().toStdString();
    EXPECT_LE(AnchoTexto(p.LisProg[0], p.LisProg[0].list(0)) + 300, p.LisProg[0].width());
    ASSERT_TRUE(p.CmdClose.click());
  }
}

}  // namespace
}  // namespace veq
