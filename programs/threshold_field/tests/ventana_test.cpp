// The threshold test's window on a temporary installation, on the virtual clock: the first start
// without preferences, a whole measurement clicked through to the map and saved, a save that
// cannot be written, the stored results looked at and cancelled with an unsaved run in memory,
// training marks set on the map, and a short language file.
#include "programs/threshold_field/ventana_umbral.h"

#include "platform/files.h"
#include "platform/frames.h"
#include "platform/keys.h"
#include "programs/threshold_field/tests/support_umbral.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <cmath>

namespace veq {
namespace {

namespace key = platform::key;

class UmbralPrueba : public prueba::UmbralEnSuInstalacion {
 protected:
  VentanaUmbral& inicia() {
    a.crea();
    return a.inicia();
  }
  // A measurement on a 5 x 3 grid with the fast ramp, every point clicked at level 12.
  void Mide(VentanaUmbral& v) {
    v.PonValorFila(FilaFilas, 3);
    v.PonValorFila(FilaPresentacion, 0);
    v.opciones[OpcionModoEntreno] = 0;
    v.CalculaCuadricula();
    ASSERT_TRUE(v.CmdInicio.click());
    ASSERT_TRUE(v.motor.tablero());
    for (int p = 0; p < 15; ++p) {
      reloj.advance(250);  // levels 11 and 12
      ASSERT_EQ(v.motor.nivel(), 12) << p;
      ASSERT_TRUE(v.Campo.mouseDown(1, 0, 100, 100));
      reloj.advance(v.motor.Retardo.interval());  // the delay between points
    }
  }
};

TEST_F(UmbralPrueba, FirstStartTakesTheDefaultsAndWritesThemASecondLater) {
  VentanaUmbral& v = inicia();
  ASSERT_EQ(a.vecesFin(), 0);
  EXPECT_TRUE(v.visible());
  EXPECT_EQ(v.IDPaciente.text(), QStringLiteral("ANA1"));
  EXPECT_EQ(v.CmdPrograma.text(), QStringLiteral("Umbrales de campo"));
  EXPECT_EQ(v.Ojo.text(), QStringLiteral("A.O."));
  EXPECT_EQ(v.Linea[1].text(), QStringLiteral("Se toman preferencias por defecto"));
  const char* filas[] = {"300", "9", "3", "5", "20", "9", "6", "10"};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(v.Dato[k].text(), QString::fromLatin1(filas[k])) << k;
  EXPECT_EQ(v.medidas.cuadricula.columnas, 10);
  EXPECT_EQ(v.LabelO[0].text(), QStringLiteral("Tratamiento"));
  EXPECT_FALSE(inst.existe(QStringLiteral("Pref/PrefeUmbral")));
  reloj.advance(1000);
  EXPECT_TRUE(inst.lee(QStringLiteral("Pref/PrefeUmbral")).startsWith("\"ANA1\"\r\n\"300\",\"9\",\"3\",\"9\",\"5\",\"6\"\r\n"));
}

TEST_F(UmbralPrueba, AMeasurementEndsOnTheMapAndIsSaved) {
  VentanaUmbral& v = inicia();
  reloj.advance(1000);
  Mide(v);
  EXPECT_FALSE(v.motor.tablero());
  EXPECT_TRUE(v.Contenedor.visible());
  EXPECT_TRUE(v.vistas.numeros);
  EXPECT_EQ(v.Resul[0].text(), QStringLiteral("15"));
  EXPECT_EQ(v.Resul[3].text(), QStringLiteral("100.0"));
  EXPECT_EQ(v.Resul[6].text(), QStringLiteral("0.631"));
  EXPECT_TRUE(v.flags.resultadosSinGrabar);
  // Any key but space closes the map.
  v.Cuadro.keyPress('x');
  EXPECT_FALSE(v.Contenedor.visible());

  ASSERT_TRUE(v.CmdGraba.click());
  ASSERT_TRUE(v.FrmGraba.visible());
  const QString nombre = v.nombreResultado;
  EXPECT_TRUE(nombre.startsWith(QStringLiteral("ANA1(")));
  EXPECT_TRUE(nombre.endsWith(QStringLiteral("mDR")));
  ASSERT_TRUE(v.CmdOKGraba.click());
  EXPECT_FALSE(v.flags.resultadosSinGrabar);
  const std::optional<QByteArray> bytes = platform::readAll(v.carpetaResultados + QLatin1Char('/') + nombre);
  ASSERT_TRUE(bytes);
  EXPECT_TRUE(bytes->startsWith("\"ANA1\",\"" + nombre.toLatin1() +
                                "\",3\r\n\"Umbrales de campo   5 x 3\"\r\n\"Aciertos: 15 Fallos: 0 Faltan: 0 \"\r\n"));
  const LecturaUmbral l = LeeResultadoUmbral(*bytes, v.width(), v.height());
  ASSERT_TRUE(l.registro);
  EXPECT_EQ(l.registro->medidas.nivel, std::vector<int>(15, 12));
  // Nothing unsaved: the exit asks nothing.
  ASSERT_TRUE(v.CmdVuelve.click());
  EXPECT_EQ(a.vecesFin(), 1);
}

TEST_F(UmbralPrueba, AFailedWriteIsSaidAndTheResultsStayUnsaved) {
  VentanaUmbral& v = inicia();
  reloj.advance(1000);
  Mide(v);
  v.CierraMapa();
  // A file where the results folder should be.
  platform::removeTree(v.carpetaResultados);
  inst.escribe(v.carpetaResultados.mid(inst.raiz().size()), "x");
  ASSERT_TRUE(v.CmdGraba.click());
  ASSERT_TRUE(v.CmdOKGraba.click());
  EXPECT_TRUE(v.flags.resultadosSinGrabar);
  EXPECT_TRUE(v.Mensaje.visible());
  EXPECT_EQ(v.Linea[0].text(), QStringLiteral("No se han grabado los resultados"));
  // The exit offers the save again; a second failure keeps the program open.
  ASSERT_TRUE(v.CmdVuelve.click());
  ASSERT_TRUE(v.CuadroFinal.visible());
  ASSERT_TRUE(v.CmdSiF.click());
  EXPECT_EQ(a.vecesFin(), 0);
  EXPECT_TRUE(v.flags.resultadosSinGrabar);
}

TEST_F(UmbralPrueba, CancelOfTheSearchPanelGivesTheUnsavedRunBack) {
  VentanaUmbral& v = inicia();
  reloj.advance(1000);
  Mide(v);
  v.CierraMapa();
  v.medidas.marca[2] = true;
  v.medidas.aciertos[2] = 3;  // a training count of 3/5
  v.medidas.veces[2] = 5;
  v.medidas.nivel[4] = 0;
  v.medidas.presentado[4] = false;
  const MedidasUmbral medidas = v.medidas;
  const auto opciones = v.opciones;
  const ColoresModos colores = v.colores3;
  // A stored file of another patient and grid: 2 x 3, one point seen, with other options
  // (no fixation, a cross), colours, colour mode and eye.
  RegistroUmbral otro;
  otro.id = QStringLiteral("B7");
  otro.nombre = QStringLiteral("B7(2024-01-02)09h00m");
  Cuadricula g;
  g.columnas = 2;
  g.filas = 3;
  otro.ajustes.valor[FilaFilas] = 3;
  otro.ajustes.valor[FilaDistancia] = 120;
  otro.medidas.Redimensiona(g);
  otro.medidas.nivel[0] = 5;
  otro.medidas.presentado[0] = true;
  otro.ajustes.opciones[OpcionConFijacion] = 0;
  otro.ajustes.opciones[OpcionTipoFijacion] = 1;
  otro.ajustes.modoColor = 2;
  otro.ajustes.ojo = 1;
  otro.ajustes.colores[0].fondo = {1, 2, 3};
  ASSERT_TRUE(GrabaResultadoUmbral(v.carpetaResultados, otro, RotulosUmbral{}, QLatin1Char('.')));

  ASSERT_TRUE(v.CmdLee.click());
  ASSERT_TRUE(v.FrmBusca.visible());
  v.IDBusca.setText(QStringLiteral("B7"));
  ASSERT_TRUE(v.CmdIniciaBusca.click());
  ASSERT_EQ(v.ListaFichBusca.listCount(), 1);
  ASSERT_TRUE(v.ListaFichBusca.clickItem(0));
  EXPECT_EQ(v.IDPaciente.text(), QStringLiteral("B7"));
  EXPECT_EQ(v.medidas.cuadricula.columnas, 2);
  EXPECT_EQ(v.Dato[0].text(), QStringLiteral("120"));
  EXPECT_EQ(v.opciones[OpcionConFijacion], 0);
  EXPECT_EQ(v.modoColor, 2);
  EXPECT_EQ(v.colores3[0].fondo, (ColorRGB{1, 2, 3}));
  EXPECT_FALSE(v.flags.resultadosSinGrabar);

  ASSERT_TRUE(v.CmdCancelaBusca.click());
  EXPECT_FALSE(v.FrmBusca.visible());
  EXPECT_EQ(v.IDPaciente.text(), QStringLiteral("ANA1"));
  EXPECT_EQ(v.medidas.cuadricula.columnas, 5);
  EXPECT_EQ(v.medidas.cuadricula.filas, 3);
  EXPECT_EQ(v.medidas.nivel, medidas.nivel);
  EXPECT_EQ(v.medidas.presentado, medidas.presentado);
  EXPECT_EQ(v.medidas.marca, medidas.marca);
  EXPECT_EQ(v.medidas.aciertos, medidas.aciertos);
  EXPECT_EQ(v.medidas.veces, medidas.veces);
  EXPECT_EQ(v.opciones, opciones);
  EXPECT_EQ(v.colores3, colores);
  EXPECT_EQ(v.modoColor, 0);
  EXPECT_EQ(v.ojo, 0);
  EXPECT_EQ(v.Ojo.text(), QStringLiteral("A.O."));
  EXPECT_EQ(v.Dato[0].text(), QStringLiteral("300"));
  EXPECT_EQ(v.Resul[0].text(), QStringLiteral("14"));  // seen, and the one not presented missing
  EXPECT_EQ(v.Resul[2].text(), QStringLiteral("1"));
  EXPECT_TRUE(v.flags.resultadosSinGrabar);
  // So the exit still asks to save.
  ASSERT_TRUE(v.CmdVuelve.click());
  EXPECT_TRUE(v.CuadroFinal.visible());
  EXPECT_EQ(a.vecesFin(), 0);
}

TEST_F(UmbralPrueba, MapClicksMarkSquaresAndTrainingNeedsOne) {
  VentanaUmbral& v = inicia();
  reloj.advance(1000);
  // Training (the default mode) with nothing marked: messages 13 and 14, nothing starts.
  ASSERT_TRUE(v.CmdInicio.click());
  EXPECT_FALSE(v.motor.tablero());
  EXPECT_EQ(v.Linea[0].text(), QStringLiteral("Marque al menos un cuadrante"));
  EXPECT_EQ(v.Linea[2].text(), QStringLiteral("para presentar en tratamiento"));
  ASSERT_TRUE(v.CmdAjustes.click());
  ASSERT_TRUE(v.Contenedor.visible());
  EXPECT_TRUE(v.vistas.entreno);
  const MitadCelda m = v.mitadMapa;
  ASSERT_TRUE(v.Cuadro.mouseDown(1, 0, 3 * m.hw, m.hh));  // row 1, column 2
  EXPECT_TRUE(v.medidas.marca[1]);
  // The strip right of the last column changes nothing.
  const double derecha = 2.0 * m.hw * v.medidas.cuadricula.columnas + 1;
  if (derecha < v.Cuadro.width()) {
    v.Cuadro.mouseDown(1, 0, derecha, m.hh);
    EXPECT_EQ(std::count(v.medidas.marca.begin(), v.medidas.marca.end(), true), 1);
  }
  v.Cuadro.keyPress(' ');  // space: the training view off
  EXPECT_FALSE(v.vistas.entreno);
  v.Cuadro.keyPress(key::Escape);
  EXPECT_FALSE(v.Contenedor.visible());
  // A theme switch keeps the marks, rows and options.
  ASSERT_TRUE(v.LblID.click());
  EXPECT_TRUE(v.flags.temaClaro);
  EXPECT_TRUE(v.medidas.marca[1]);
  EXPECT_EQ(v.Dato[FilaFilas].text(), QStringLiteral("6"));
  EXPECT_EQ(v.opciones[OpcionModoEntreno], 1);
  ASSERT_TRUE(v.CmdInicio.click());
  EXPECT_TRUE(v.motor.tablero());
  EXPECT_EQ(v.motor.puntoActual(), 2);
  v.Campo.keyDown(key::Escape);
  EXPECT_FALSE(v.motor.tablero());
}

TEST_F(UmbralPrueba, ColourModesAndSlotsFromThePalettes) {
  VentanaUmbral& v = inicia();
  reloj.advance(1000);
  const double banda = v.FrmColor.height() / 5;
  // The title band steps the mode 0 -> 1 -> 2 -> 0, each with its palette.
  struct Paso {
    int modo;
    const char* nombre;
    bool syntonic;
  } pasos[] = {{1, "Fototerapia", true}, {2, "Anaglifo", false}, {0, "Color normal", false}};
  for (const Paso& p : pasos) {
    ASSERT_TRUE(v.FrmColor.mouseDown(1, 0, 100, banda / 2));
    EXPECT_EQ(v.modoColor, p.modo);
    EXPECT_EQ(v.LblColor[0].text(), QString::fromUtf8(p.nombre));
    EXPECT_EQ(v.FrmSyntonic.visible(), p.syntonic);
    EXPECT_EQ(v.FrmNormal.visible(), !p.syntonic);
  }
  v.CierraPaneles();
  // A slot with nothing marked opens the mode's palette and changes nothing.
  const ColoresModos antes = v.colores3;
  ASSERT_TRUE(v.FrmColor.mouseDown(1, 0, 100, 2.5 * banda));
  EXPECT_TRUE(v.FrmNormal.visible());
  EXPECT_EQ(v.colores3, antes);
  // A normal swatch marked, then the target slot: only that slot of mode 0 changes.
  const std::vector<ColorRGB> normal = v.tabla.paletaNormal();
  ASSERT_GT(normal.size(), 3u);
  ASSERT_TRUE(v.ColNor[3].click());
  EXPECT_TRUE(v.ShN.visible());
  EXPECT_TRUE(v.CmdVerNor.enabled());
  ASSERT_TRUE(v.FrmColor.mouseDown(1, 0, 100, 2.5 * banda));
  EXPECT_EQ(v.colores3[0].blanco, normal[3]);
  EXPECT_EQ(v.colores3[0].fondo, antes[0].fondo);
  EXPECT_EQ(v.colores3[1], antes[1]);
  EXPECT_EQ(v.colores3[2], antes[2]);
  EXPECT_FALSE(v.ShN.visible());
  EXPECT_FALSE(v.CmdVerNor.enabled());
  EXPECT_TRUE(v.FrmNormal.visible());  // the palette stays open for the next slot
  // Swatches of both palettes marked: the normal one is the colour that stays.
  v.ColSyn_Click(0);
  v.ColNor_Click(1);
  v.EligeColor(1);
  EXPECT_EQ(v.colores3[0].fondo, normal[1]);
  EXPECT_EQ(v.pickNormal, -1);
  EXPECT_EQ(v.pickSyntonic, -1);
}

TEST_F(UmbralPrueba, ResultsInMemoryAskBeforeMeasuringAgain) {
  VentanaUmbral& v = inicia();
  reloj.advance(1000);
  Mide(v);
  v.CierraMapa();
  // Every point presented and seen: nothing left, so "SI" clears and measures all again.
  ASSERT_TRUE(v.CmdInicio.click());
  ASSERT_TRUE(v.Aviso.visible());
  EXPECT_EQ(v.LineaAviso[6].text(), QStringLiteral("Hay medidas previas en memoria."));
  EXPECT_EQ(v.LineaAviso[7].text(), QStringLiteral("Se borrarán los datos antes de medir"));
  EXPECT_EQ(v.LineaAviso[8].text(), QStringLiteral("¿Está de acuerdo?"));
  ASSERT_TRUE(v.CmdCancelB.click());
  EXPECT_FALSE(v.motor.tablero());
  EXPECT_EQ(v.medidas.nivel, std::vector<int>(15, 12));
  // Two points left unpresented: only they are measured.
  v.medidas.nivel[4] = v.medidas.nivel[9] = 0;
  v.medidas.presentado[4] = v.medidas.presentado[9] = false;
  ASSERT_TRUE(v.CmdInicio.click());
  EXPECT_EQ(v.LineaAviso[7].text(), QStringLiteral("Se van a medir puntos no presentados."));
  ASSERT_TRUE(v.CmdSiB.click());
  ASSERT_TRUE(v.motor.tablero());
  const int primero = v.motor.puntoActual();
  EXPECT_TRUE(primero == 5 || primero == 10) << primero;
  v.Campo.keyDown(key::Escape);
  EXPECT_EQ(v.medidas.nivel[0], 12);  // the others keep their levels
}

TEST_F(UmbralPrueba, TypedLimitsAreWholeNumbersAndKeepAGrid) {
  VentanaUmbral& v = inicia();
  reloj.advance(1000);
  v.EligeDato(FilaFilas);
  struct Caso {
    Limite cual;
    const char* tecleado;
    float queda;
  } casos[] = {
      {Limite::Minimo, "4.6", 5},   // rounded
      {Limite::Minimo, "-3", 1},    // never below one row
      {Limite::Maximo, "12.4", 12},
      {Limite::Maximo, "1.4", 12},   // kept as 1, the lowest: refused
      {Limite::Minimo, "11.6", 1},   // kept as 12, the highest: refused
  };
  for (const Caso& c : casos) {
    platform::TextBox& caja = c.cual == Limite::Minimo ? v.MinValor : v.MaxValor;
    v.AbreLimite(c.cual);
    caja.setText(QString::fromLatin1(c.tecleado));
    int enter = key::Enter;
    if (c.cual == Limite::Minimo)
      v.MinValor_KeyPress(enter);
    else
      v.MaxValor_KeyPress(enter);
    EXPECT_EQ(v.LimiteDeFila(FilaFilas, c.cual), c.queda) << c.tecleado;
  }
}

// A value typed into a row and confirmed with Enter is held within the row's limits; the grid
// always keeps a row and the times never go negative, whatever the lowest limit.
TEST_F(UmbralPrueba, TypedRowsAreHeldToTheirLimits) {
  VentanaUmbral& v = inicia();
  reloj.advance(1000);
  struct Caso {
    int fila;
    const char* tecleado;
    float queda;
  } casos[] = {
      {FilaFilas, "0", 3},         {FilaFilas, "-2", 3},      {FilaFilas, "31", 30},
      {FilaFilas, "4,6", 4.6f},    {FilaPresentacion, "-1", 0}, {FilaEspera, "0", 1},
      {FilaEntreno, "12", 10},     {FilaDistancia, "x", 0},   {FilaBlanco, "250", 100},
  };
  for (const Caso& c : casos) {
    v.EligeDato(c.fila);
    v.Dato[c.fila].setText(QString::fromLatin1(c.tecleado));
    int enter = key::Enter;
    v.Dato_KeyPress(c.fila, enter);
    EXPECT_EQ(enter, 0);
    EXPECT_FLOAT_EQ(v.ValorDeFila(c.fila), c.queda) << c.fila << " " << c.tecleado;
  }
  EXPECT_EQ(v.medidas.cuadricula.filas, 5);  // 4.6 rows: the nearest whole number
  // With the lowest divisions typed down to 1, a typed 0 still leaves one row.
  v.EligeDato(FilaFilas);
  v.AbreLimite(Limite::Minimo);
  v.MinValor.setText(QStringLiteral("-3"));
  int enter = key::Enter;
  v.MinValor_KeyPress(enter);
  v.Dato[FilaFilas].setText(QStringLiteral("0"));
  enter = key::Enter;
  v.Dato_KeyPress(FilaFilas, enter);
  EXPECT_FLOAT_EQ(v.ValorDeFila(FilaFilas), 1);
  EXPECT_EQ(v.medidas.cuadricula.filas, 1);
  EXPECT_GE(v.medidas.cuadricula.columnas, 1);
}

// On a display with a frame clock (here frames every 16.667 ms of the virtual clock): each
// ramp starts with a lead-in frame, its steps are whole frames from it (49 for 818 ms) and
// each goes on the retrace it is due on; a click takes the level that was on the screen when
// it was pressed, not the one drawn by the time it is handled, and the surface goes with it.
TEST_F(UmbralPrueba, TheRampGoesOnTheFrameClockAndAClickTakesTheLevelSeenAtItsPress) {
  VentanaUmbral& v = inicia();
  reloj.advance(1000);
  platform::VirtualFrameSource frames(reloj);
  v.fotogramas.UsaFuente(frames);
  v.fotogramas.Prepara(v.Campo.widget());
  reloj.advance(1000);  // the refresh rate measured
  v.opciones[OpcionModoEntreno] = 0;
  ASSERT_TRUE(v.CmdInicio.click());
  ASSERT_TRUE(v.motor.tablero());
  ASSERT_TRUE(v.motor.enFotogramas());
  const RitmoRampa r = v.motor.ritmo();
  EXPECT_DOUBLE_EQ(r.origenMs, frames.swapTimes().back());
  EXPECT_NEAR(r.pasoMs, 49 * 1000.0 / 60, 1e-9);
  const int p = v.motor.puntoActual();
  const QPoint centro = CentroPunto(p, v.motor.mitad(), v.medidas.cuadricula);
  const QPoint px(centro.x() / 15, centro.y() / 15);
  for (int k = 1; k <= 3; ++k) {
    reloj.advanceTo(static_cast<qint64>(std::ceil(r.origenMs + k * r.pasoMs)));
    ASSERT_EQ(v.motor.nivel(), k);
    EXPECT_NEAR(frames.swapTimes().back(), r.origenMs + k * r.pasoMs, 1e-6) << k;
    const ColorRGB c = v.motor.escala().colores[size_t(k)];
    EXPECT_EQ(frames.shown().pixel(px), qRgb(c.r, c.g, c.b)) << k;
  }
  EXPECT_TRUE(frames.visible());
  // Pressed 10 ms before level 3 came on the screen, handled after it.
  const qint64 pulsado = static_cast<qint64>(r.origenMs + 3 * r.pasoMs) - 10;
  QMouseEvent clic(QEvent::MouseButtonPress, QPointF(px), QPointF(px), Qt::LeftButton, Qt::LeftButton,
                   Qt::NoModifier);
  clic.setTimestamp(static_cast<quint64>(pulsado));
  QApplication::sendEvent(v.Campo.widget(), &clic);
  EXPECT_EQ(v.medidas.nivel[size_t(p - 1)], 2);
  EXPECT_FALSE(frames.visible());
  EXPECT_FALSE(v.motor.esperaRespuesta());
  // The next point's ramp has its own lead-in.
  const size_t antes = frames.swapTimes().size();
  reloj.advance(v.motor.Retardo.interval());
  EXPECT_EQ(frames.swapTimes().size(), antes + 1);
  EXPECT_TRUE(frames.visible());
  // Space pauses the run and takes the surface away; Esc ends it.
  v.Campo.keyDown(key::Space);
  EXPECT_TRUE(v.motor.pausada());
  EXPECT_FALSE(frames.visible());
  v.Campo.keyDown(key::Space);
  EXPECT_TRUE(frames.visible());
  v.Campo.keyDown(key::Escape);
  EXPECT_FALSE(v.motor.tablero());
  EXPECT_FALSE(frames.visible());
}

TEST_F(UmbralPrueba, AMissingColourTableEndsTheStartNamingIt) {
  inst.borra(QStringLiteral("Pref/ColorSyntonic"));
  inicia();
  EXPECT_EQ(a.vecesFin(), 1);
  ASSERT_GE(cajas.count(), 1);
  EXPECT_TRUE(cajas.last().text.contains(QStringLiteral("ColorSyntonic"))) << cajas.last().text.toStdString();
}

TEST_F(UmbralPrueba, AShortLanguageFileEndsTheStart) {
  inst.escribeTextos(0, 400, 300, 669);
  inicia();
  EXPECT_EQ(a.vecesFin(), 1);
  ASSERT_GE(cajas.count(), 1);
  EXPECT_EQ(cajas.last().text, QStringLiteral("Error en idioma"));
}

}  // namespace
}  // namespace veq

namespace veq {
namespace {

// The window in Spanish on a 1366 × 768 screen.
class UmbralDisposicion : public ::testing::Test {
 protected:
  prueba::ArranqueDe<VentanaUmbral> a{DefinicionUmbral(), QSize(1366, 768)};
  VentanaUmbral& v = [this]() -> VentanaUmbral& {
    ConfigComunes c;
    c.idioma = 0;
    a.inst.escribeComunes(c);
    return a.inicia();
  }();
};

// On a 768-pixel screen (11520 twips high) the unit is 518 twips, a button's frame 1036 and a
// button 829; every panel keeps its size in twips.
TEST_F(UmbralDisposicion, PlacesOnA768PixelScreen) {
  ASSERT_EQ(a.vecesFin(), 0);
  EXPECT_EQ(v.U, 518);
  EXPECT_EQ(v.ladoMarco, 1036);
  EXPECT_EQ(v.ladoBoton, 829);
  struct Caso {
    const char* nombre;
    const platform::Control* control;
    double izquierda, arriba, ancho, alto;
  };
  // The window is 1366 × 15 = 20490 twips wide; the toolbar 10 frames wide, centred.
  const Caso casos[] = {
      {"Cabeza", &v.Cabeza, -50, 0, 20590, 735},
      {"Botones", &v.Botones, 5065, 829, 10360, 1036},
      {"MVuelve", &v.Marco[11], 0, 0, 1036, 1036},
      {"CmdVuelve", &v.CmdVuelve, 103.5, 103.5, 829, 829},
      {"Minicio", &v.Marco[0], 9324, 0, 1036, 1036},
      {"Mpuntero", &v.MarcoOpcion[0], 259, 1813, 1036, 1036},
      {"Msonidos", &v.MarcoOpcion[1], 259, 2849, 1036, 1036},
      {"FrmDatos", &v.FrmDatos, 1554, 2331, 6025, 5435},
      {"row 7", &v.FilaD[7], 0, 4800, 6025, 600},
      {"FrmOpciones", &v.FrmOpciones, 7699, 2331, 3280, 1235},
      {"FrmColor", &v.FrmColor, 7699, 3686, 3280, 3100},
      {"FrmResultados", &v.FrmResultados, 11099, 2331, 4455, 3015},
      {"FrmNormal", &v.FrmNormal, 11099, 2331, 8175, 3135},
      {"FrmSyntonic", &v.FrmSyntonic, 11099, 2331, 8175, 3255},
      {"LinDes", &v.LinDes, 2590, 8284, 3953, 240},
      {"Deslizador", &v.Deslizador, 1554, 8015.5, 777, 777},
      {"DatMenos", &v.DatMenos, 1554, 8015.5, 777, 777},
      {"DatMas", &v.DatMas, 6802, 8015.5, 777, 777},
      {"FrmBusca", &v.FrmBusca, 17115, 829, 3255, 7575},
      {"Binaurales", &v.Binaurales, 11568, 1865, 2535, 1440},
  };
  for (const Caso& k : casos) {
    EXPECT_DOUBLE_EQ(k.control->left(), k.izquierda) << k.nombre;
    EXPECT_DOUBLE_EQ(k.control->top(), k.arriba) << k.nombre;
    if (k.ancho >= 0) {
      EXPECT_DOUBLE_EQ(k.control->width(), k.ancho) << k.nombre;
    }
    if (k.alto >= 0) {
      EXPECT_DOUBLE_EQ(k.control->height(), k.alto) << k.nombre;
    }
  }
  EXPECT_DOUBLE_EQ(v.ValorMax.left() + v.ValorMax.width(), 1554 + 6025);
  // The quit box hangs centred on the return button, whatever width its texts gave it.
  EXPECT_DOUBLE_EQ(v.CuadroFinal.left(), 5065 - static_cast<int>(std::lround(v.CuadroFinal.width() - 829)) / 2);
  EXPECT_DOUBLE_EQ(v.CuadroFinal.top(), 1855);
  EXPECT_DOUBLE_EQ(v.ValorMin.left(), 1554);
}

// The small boxes keep their sizes at the toolbar's foot (1855 twips), the message panel and the
// bound boxes theirs at their own places; the hover captions of the option column stand under
// their frames; the syntonic names stand over their swatches, in three rows, higher in the Greek
// style but for "D", "S" and "N".
TEST_F(UmbralDisposicion, BoxesCaptionsAndSwatches) {
  ASSERT_EQ(a.vecesFin(), 0);
  // The toolbar starts at 5065; each frame is 1036 wide, so frame k's centre is 5583 + 1036 k.
  auto bajoCaption = [this](int caption, int marco) { return 5583.0 + 1036 * marco - v.TexCmd[caption].width() / 2; };
  struct Caso {
    const char* nombre;
    const platform::Control* control;
    double izquierda, arriba, ancho, alto;
  };
  const Caso casos[] = {
      {"CuadroFinal", &v.CuadroFinal, 5065 - 1933, 1855, 4695, 2535},  // (4695 - 829) \ 2 left of the toolbar
      {"FrmPrefe", &v.FrmPrefe, bajoCaption(6, 5), 1855, 4335, 2295},  // caption 6 is the print button's
      {"FrmGraba", &v.FrmGraba, bajoCaption(2, 2), 1855, 4335, 2295},
      {"FrmImprime", &v.FrmImprime, bajoCaption(4, 4), 1855, 4335, 2295},
      {"CmdSiF", &v.CmdSiF, 184, 1800, 1320, 420},
      {"CmdCancelF", &v.CmdCancelF, 3192, 1800, 1320, 420},
      {"CmdCancelPrefe", &v.CmdCancelPrefe, 2415, 1680, 1440, 420},
      // The message panel centred on the 20490 x 11520 window (the half twip to even), its lines
      // apart and centred across its white area.
      {"Mensaje", &v.Mensaje, 7838, 4852, 4815, 1815},
      {"AreaMensaje", &v.AreaMensaje, 120, 120, 4575, 1575},
      {"Linea 0", &v.Linea[0], 0, 150, 4575, 375},
      {"Linea 1", &v.Linea[1], 0, 600, 4575, 375},
      {"Linea 2", &v.Linea[2], 0, 1050, 4575, 375},
      // The bound boxes under the slider's ends (the step buttons end at 8792.5), the highest at
      // the parameter panel's right edge (7579); a caption over a text box in each.
      {"ValorMin", &v.ValorMin, 1554, 8792.5, 2175, 1215},
      {"ValorMax", &v.ValorMax, 5404, 8792.5, 2175, 1215},
      {"LabelM 0", &v.LabelMMin[0], 120, 165, 1935, 330},
      {"MinValor", &v.MinValor, 120, 615, 1935, 435},
      {"LabelM 1", &v.LabelMMax[1], 120, 165, 1935, 330},
      {"MaxValor", &v.MaxValor, 120, 615, 1935, 435},
      {"ColNor 0", &v.ColNor[0], 240, 480, 375, 375},
      {"ColNor 17", &v.ColNor[17], 720, 960, 375, 375},
      {"ColSyn 11", &v.ColSyn[11], 120, 720, 420, 375},  // first of the first row
      {"ColSyn 0", &v.ColSyn[0], 600, 720, 420, 375},
      {"ColSyn 15", &v.ColSyn[15], 120, 1440, 420, 375},
      {"ColSyn 8", &v.ColSyn[8], 3480, 2160, 420, 375},  // last of the third row
      {"LbSyn 11", &v.LbSyn[11], -1, 360, -1, -1},
      {"LbSyn 15", &v.LbSyn[15], -1, 1080, -1, -1},
      {"LbSyn 5", &v.LbSyn[5], -1, 1800, -1, -1},
  };
  for (const Caso& k : casos) {
    if (k.izquierda >= 0) {
      EXPECT_DOUBLE_EQ(k.control->left(), k.izquierda) << k.nombre;
    }
    EXPECT_DOUBLE_EQ(k.control->top(), k.arriba) << k.nombre;
    if (k.ancho >= 0) {
      EXPECT_DOUBLE_EQ(k.control->width(), k.ancho) << k.nombre;
      EXPECT_DOUBLE_EQ(k.control->height(), k.alto) << k.nombre;
    }
  }
  // Each option button's caption under its frame, centred on the column (777); the frames are
  // 1036 apart from 1813.
  struct Leyenda {
    platform::PictureButton* boton;
    int caption;
    double arriba;
  } leyendas[] = {{&v.CmdPuntero, 12, 2849}, {&v.CmdSonidos, 13, 3900}, {&v.CmdMarcos, 14, 4921},
                  {&v.CmdFijacion, 15, 5957}, {&v.CmdTipoFija, 17, 6993}, {&v.CmdMarca, 16, 8029}};
  for (const Leyenda& l : leyendas) {
    ASSERT_TRUE(l.boton->MouseMove);
    l.boton->MouseMove(0, 0, 10, 10);
    const platform::Label& t = v.TexCmd[l.caption];
    EXPECT_TRUE(t.visible()) << l.caption;
    EXPECT_DOUBLE_EQ(t.left(), 777 - t.width() / 2) << l.caption;
    EXPECT_DOUBLE_EQ(t.top(), l.arriba) << l.caption;
  }
  // The Greek style: the Greek names higher, "S", "D" and "N" where they were.
  ASSERT_TRUE(v.LblSyntonic.MouseDown);
  v.LblSyntonic.MouseDown(1, 0, 10, 10);
  ASSERT_EQ(v.LbSyn[11].font().name, QStringLiteral("Symbol"));
  const std::pair<int, double> griegas[] = {{11, 315}, {15, 1035}, {5, 1755}, {7, 360}, {6, 1080}, {8, 1800}};
  for (const auto& [i, arriba] : griegas) EXPECT_DOUBLE_EQ(v.LbSyn[i].top(), arriba) << i;
  v.LblSyntonic.MouseDown(1, 0, 10, 10);
  EXPECT_DOUBLE_EQ(v.LbSyn[11].top(), 360);
}

// The seven theme colours and the fixed ones, dark at start and light after a click on "ID:".
TEST_F(UmbralDisposicion, ThemeColours) {
  using platform::rgb;
  struct Caso {
    const char* nombre;
    const platform::Control* control;
    bool fondo;  // back colour; else fore colour
    platform::Color oscuro, claro;
  };
  const Caso casos[] = {
      {"FrmDatos", &v.FrmDatos, true, rgb(60, 60, 100), rgb(60, 60, 100)},
      {"row 0", &v.FilaD[0], true, rgb(90, 71, 112), rgb(233, 237, 244)},
      {"row 1", &v.FilaD[1], true, rgb(71, 78, 112), rgb(208, 216, 232)},
      {"Dato 2", &v.Dato[2], true, rgb(90, 71, 112), rgb(233, 237, 244)},
      {"Dato 3 text", &v.Dato[3], false, rgb(233, 237, 244), rgb(20, 20, 70)},
      {"Botones", &v.Botones, true, rgb(37, 37, 37), rgb(208, 216, 232)},
      {"LblDatos", &v.LblDatos, true, rgb(52, 85, 125), rgb(79, 129, 189)},
      {"LblOpciones", &v.LblOpciones, true, rgb(52, 85, 125), rgb(79, 129, 189)},
      {"LblColor 0", &v.LblColor[0], true, rgb(52, 85, 125), rgb(79, 129, 189)},
      {"FrmColor", &v.FrmColor, true, rgb(71, 78, 112), rgb(208, 216, 232)},
      {"FrmResultados", &v.FrmResultados, true, rgb(90, 71, 112), rgb(233, 237, 244)},
      {"Resul 6", &v.Resul[6], false, rgb(233, 237, 244), rgb(20, 20, 70)},
      {"FrmSyntonic", &v.FrmSyntonic, true, rgb(71, 78, 112), rgb(208, 216, 232)},
      {"Binaurales", &v.Binaurales, true, rgb(71, 78, 112), rgb(208, 216, 232)},
      {"Cabeza", &v.Cabeza, true, rgb(37, 40, 80), rgb(37, 40, 80)},
      {"LblDatos text", &v.LblDatos, false, rgb(233, 237, 244), rgb(233, 237, 244)},
      {"LblColor 0 text", &v.LblColor[0], false, rgb(233, 237, 244), rgb(233, 237, 244)},
      {"CmdOKSyn", &v.CmdOKSyn, true, rgb(189, 189, 255), rgb(189, 189, 255)},
  };
  auto color = [](const Caso& k) { return k.fondo ? k.control->backColor() : k.control->foreColor(); };
  for (const Caso& k : casos) EXPECT_EQ(color(k), k.oscuro) << k.nombre;
  ASSERT_TRUE(v.LblID.click());
  for (const Caso& k : casos) EXPECT_EQ(color(k), k.claro) << k.nombre;
  // Labels take bold Arial; the syntonic swatch captions keep their own letter.
  EXPECT_TRUE(v.LabelD[0].font().bold);
  EXPECT_EQ(v.LabelD[0].font().name, QStringLiteral("Arial"));
  EXPECT_FALSE(v.LbSyn[0].font().bold);
}

}  // namespace
}  // namespace veq
