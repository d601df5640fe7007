// The preferences screen: the screen size in cm and inches, the save of the three files, an
// older four-line PrefeVEQT, the defaults button, the anaglyph colours with their mix and
// preview, the pick between targets and swatches, and the language list.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>

#include "common/config_comunes.h"
#include "common/numeros.h"
#include "hub/deslizador_hub.h"
#include "hub/editor_colores.h"
#include "hub/pantalla_preferencias.h"
#include "hub/preferencias_hub.h"
#include "hub/tests/support_raiz.h"
#include "platform/canvas.h"

namespace veq::prueba {
namespace {

using platform::rgb;

// Gives each test a started hub with the preferences screen open. The hub belongs to r_; hub_ just
// points at the current one.
class Preferencias : public ::testing::Test {
 protected:
  // If an assertion in Abre fails here, googletest skips the test body, so no test runs on a
  // screen that did not open.
  void SetUp() override { Abre(); }
  // Also called in the middle of a test to start again on the same folders. It points hub_ at the
  // hub it gets, so references taken from p() or d() before the call must not be used after it.
  void Abre() {
    hub_ = &r_.arranca();
    ASSERT_TRUE(hub_->iniciado());
    r_.abrePantalla(1);
    ASSERT_TRUE(hub_->Preferen.visible());
    r_.avanza(1000);  // the start's message has gone
  }
  PantallaPreferencias& p() { return hub_->pantallaPreferencias(); }
  DeslizadorHub& d() { return hub_->deslizador(); }
  // Applies the value the slider holds (a press and release of the knob).
  void AplicaDeslizador() {
    // Press and release are at the same point, so the knob is not dragged and the value is applied
    // as it stands.
    ASSERT_TRUE(d().Deslizador.mouseDown(1, 0, 60, 60));
    d().Deslizador.mouseUp(1, 0, 60, 60);
  }
  // Sets a box's value the way an operator does: click, type, Enter, then the knob.
  void FijaCaja(int i, const QString& texto) {
    // The order matters: the click ties the slider to this box, Enter (13) hands it the typed
    // text, and the knob applies it.
    ASSERT_TRUE(p().Prefe[i].click());
    p().Prefe[i].setText(texto);
    p().Prefe[i].keyPress(13);
    AplicaDeslizador();
  }
  platform::Color Pixel(double x, double y) {
    // A point without a pixel gives 0xFFFFFFFF, which matches none of the colours these tests
    // expect, so the comparison fails instead of reading an empty optional.
    const std::optional<QColor> c = p().Campo.canvas().point(x, y);
    return c ? platform::fromQColor(*c) : 0xFFFFFFFF;
  }

  RaizHub r_;
  VentanaHub* hub_ = nullptr;
};

// Each conversion rounds to one decimal, so a round trip can drift: 102 / 2.54 = 40.157 gives
// 40.2, and 40.2 * 2.54 = 102.108 gives 102.1. In the same way 57 comes back as 56.9.
TEST(UnidadPantalla, CentimetrosYPulgadasAUnDecimal) {
  const struct {
    double valor;
    bool aPulgadas;
    double esperado;
  } casos[] = {{102, true, 40.2}, {40.2, false, 102.1}, {57, true, 22.4}, {22.4, false, 56.9}, {0, true, 0}};
  for (const auto& c : casos) EXPECT_DOUBLE_EQ(ConvierteUnidad(c.valor, c.aPulgadas), c.esperado) << c.valor;
}

TEST_F(Preferencias, ElCambioDeUnidadVaYVuelve) {
  EXPECT_EQ(p().LbInches.caption(), QStringLiteral("cm"));
  ASSERT_TRUE(p().LbInches.click());
  EXPECT_EQ(p().LbInches.caption(), QStringLiteral("pulgadas"));
  EXPECT_EQ(p().Prefe[0].text(), QStringLiteral("40.2"));
  EXPECT_EQ(p().Prefe[1].text(), QStringLiteral("22.4"));
  EXPECT_TRUE(p().textoPantalla().endsWith(QStringLiteral(": 40.2 X 22.4pulg.")));
  // Twips per millimetre are the hub's width over the screen width in mm, here 40.2 * 25.4 =
  // 1021.08. The f suffix matters: the size is held as a float, and a double 40.2 would differ by
  // more than this comparison allows.
  EXPECT_DOUBLE_EQ(p().twipsMmX(), hub_->width() / (40.2f * 25.4));
  ASSERT_TRUE(p().LbInches.click());
  EXPECT_EQ(p().LbInches.caption(), QStringLiteral("cm"));
  // Not the 102 it began with: the second change converts the rounded 40.2.
  EXPECT_EQ(p().Prefe[0].text(), QStringLiteral("102.1"));
  EXPECT_EQ(p().Prefe[1].text(), QStringLiteral("56.9"));
  EXPECT_EQ(p().textoPantalla(), QStringLiteral("Pantalla: 102.1 X 56.9 cm"));
}

TEST_F(Preferencias, UnaCajaSinNumeroCambiaDeUnidadConElTamanoGuardado) {
  // With no number in the box the conversion starts from the stored 102 cm, and its result
  // replaces the bad text.
  p().Prefe[0].setText(QStringLiteral("abc"));
  ASSERT_TRUE(p().LbInches.click());
  EXPECT_EQ(p().Prefe[0].text(), QStringLiteral("40.2"));
  EXPECT_TRUE(p().textoPantalla().endsWith(QStringLiteral(": 40.2 X 22.4pulg."))) << p().textoPantalla().toStdString();
  EXPECT_DOUBLE_EQ(p().twipsMmX(), hub_->width() / (40.2f * 25.4));
}

TEST(PreferenciasArranque, CuarentaPulgadasSonMilDieciseisMilimetros) {
  RaizHub r;
  PreferenciasHub p;
  // 40 and 22.5 are exact as floats, so the expected sizes come out exact too: 40 * 25.4 = 1016 mm
  // and 22.5 * 25.4 = 571.5 mm.
  p.ancho = 40;
  p.alto = 22.5f;
  p.pulgadas = true;
  // Has to be in place before the start, which is when the sizes and the unit are read.
  r.escribe(r.pref(QStringLiteral("PrefeVEQT")), BytesPrefeVEQT(p, QDate(2024, 1, 1), QLatin1Char('.')));
  VentanaHub& hub = r.arranca();
  ASSERT_TRUE(hub.iniciado());
  EXPECT_DOUBLE_EQ(hub.pantallaPreferencias().twipsMmX(), hub.width() / 1016);
  EXPECT_DOUBLE_EQ(hub.pantallaPreferencias().twipsMmY(), hub.height() / 571.5);
  r.abrePantalla(1);
  EXPECT_EQ(hub.pantallaPreferencias().LbInches.caption(), QStringLiteral("pulgadas"));
  EXPECT_EQ(hub.pantallaPreferencias().Prefe[0].text(), QStringLiteral("40"));
}

TEST_F(Preferencias, GuardarEscribeLosTresArchivosEnteros) {
  FijaCaja(0, QStringLiteral("120"));
  // Typing into one box changes that channel alone, giving 200,160,160 in the file. Moving all
  // three together is the work of Label1.
  FijaCaja(4, QStringLiteral("200"));  // mode 0 background R
  ASSERT_TRUE(p().sonidos().Label4[0].click());
  // The step button applies its new value itself, 60 to 61, with no press of the knob.
  ASSERT_TRUE(d().DatMas.click());  // 61 beats per minute
  r_.cajas().clear();
  ASSERT_TRUE(p().CmdGuardaPrefe.click());
  EXPECT_EQ(r_.cajas().count(), 0);
  // The last six lines are lower and upper bounds. The first pair, 10 to 5000, limits the screen
  // size and the second the beats per minute.
  EXPECT_EQ(r_.lee(r_.pref(QStringLiteral("PrefeVEQT"))),
            QByteArray("\"120\",\"57\",#FALSE#,0,\"2024-01-15\"\r\n"
                       "0,61,1,50,900,500\r\n"
                       "\"14.33\",18,18,0\r\n"
                       "\"VEQ Ovrin\"\r\n"
                       "10,5000\r\n10,240\r\n1,100\r\n1,1000\r\n10,3000\r\n10,3000\r\n"));
  const QByteArray ovrin = r_.lee(r_.pref(QStringLiteral("PrefeOvrin")));
  EXPECT_TRUE(ovrin.contains("\r\n200,160,160\r\n180,82,82\r\n70,140,140\r\n0,0,100\r\n")) << ovrin.constData();
  EXPECT_TRUE(ovrin.endsWith("100,100,100\r\n0.1,100\r\n0.01,15\r\n10,80\r\n10,500\r\n")) << ovrin.constData();
  // The first three colour rows belong to mode 0 and the next three to the syntonic mode, whose
  // background is 0,0,100. Just the first row differs from the defaults.
  EXPECT_EQ(ovrin, QByteArray("\"0\",0.3,18\r\n"
                              "200,160,160\r\n180,82,82\r\n70,140,140\r\n"
                              "0,0,100\r\n240,240,180\r\n180,180,255\r\n"
                              "100,100,100\r\n"
                              "0.1,100\r\n0.01,15\r\n10,80\r\n10,500\r\n"));
  const std::optional<ConfigComunes> c = LeeConfigComunes(r_.pref(QStringLiteral("Comunes")));
  ASSERT_TRUE(c);
  EXPECT_FLOAT_EQ(c->anchoPantalla, 120);
  EXPECT_FLOAT_EQ(c->tempo, 61);
  // Reading the file and writing it again must give the same bytes, so nothing is lost or
  // reformatted on the way, and the decimal sign is a point.
  EXPECT_EQ(r_.lee(r_.pref(QStringLiteral("Comunes"))), BytesConfigComunes(*c, QLatin1Char('.')));
  // No temporary file is left beside them.
  for (const QString& f : QDir(r_.raiz() + QStringLiteral("Pref")).entryList(QDir::Files))
    EXPECT_FALSE(f.contains(QLatin1Char('.')) && !f.startsWith(QStringLiteral("Idioma"))) << f.toStdString();
  // The message alone on the middle line, hidden after a second.
  EXPECT_TRUE(hub_->Mensaje.visible());
  EXPECT_EQ(hub_->Linea[1].caption(), QStringLiteral("Se han grabado las preferencias"));
  EXPECT_FALSE(hub_->Linea[0].visible());
  r_.avanza(1000);
  EXPECT_FALSE(hub_->Mensaje.visible());
  // The next start takes the saved values.
  Abre();
  // These values come from the files, since the hub was started anew.
  EXPECT_EQ(p().Prefe[0].text(), QStringLiteral("120"));
  EXPECT_EQ(p().Prefe[4].text(), QStringLiteral("200"));
  EXPECT_EQ(p().sonidos().Soni[0].text(), QStringLiteral("61"));
}

// A screen size typed into its box and never applied with the slider is still what the box
// shows: the save writes it, brought within its bounds. The sound boxes count only once the
// slider applies them.
TEST_F(Preferencias, GuardarTomaElTamanoQueMuestranLasCajasDentroDeSusCotas) {
  // The boxes get text with no click, Enter or slider. On saving, 120 is taken as it is, 99999 is
  // cut to the upper bound 5000, and the 80 in the sound box is ignored, so 60 is written.
  p().Prefe[0].setText(QStringLiteral("120"));
  p().Prefe[1].setText(QStringLiteral("99999"));
  p().sonidos().Soni[0].setText(QStringLiteral("80"));
  ASSERT_TRUE(p().CmdGuardaPrefe.click());
  const QByteArray veqt = r_.lee(r_.pref(QStringLiteral("PrefeVEQT")));
  EXPECT_TRUE(veqt.startsWith("\"120\",\"5000\",#FALSE#,0,\"2024-01-15\"\r\n0,60,1,50,900,500\r\n")) << veqt.constData();
  // The box and the caption show the limited value as well, so the screen agrees with the file.
  EXPECT_EQ(p().Prefe[1].text(), QStringLiteral("5000"));
  EXPECT_TRUE(p().textoPantalla().endsWith(QStringLiteral(": 120 X 5000 cm"))) << p().textoPantalla().toStdString();
}

TEST_F(Preferencias, UnFalloAlGuardarSeAvisaYElHubSigue) {
  const QString ruta = r_.pref(QStringLiteral("PrefeVEQT"));
  const QByteArray antes = r_.lee(ruta);
  // The file must go first, as a folder cannot be made under a name in use. The folder inside
  // makes the blocking one non-empty, so it cannot be removed as an empty folder either.
  QFile::remove(ruta);
  ASSERT_TRUE(QDir().mkpath(ruta + QStringLiteral("/bloqueo")));  // a folder in its place
  r_.cajas().clear();
  ASSERT_TRUE(p().CmdGuardaPrefe.click());
  ASSERT_EQ(r_.cajas().count(), 1);
  EXPECT_EQ(r_.cajas().last().text, QStringLiteral("Error en grabación de preferencias"));
  EXPECT_FALSE(hub_->terminado());
  EXPECT_FALSE(hub_->Mensaje.visible()) << "nothing is reported saved";
  // Shows that the start had written a real file, so the folder did take the place of something.
  EXPECT_FALSE(antes.isEmpty());
}

// Whichever of the three files cannot be replaced, the operator is told once, the screen stays
// with its values and nothing is reported saved.
TEST(PreferenciasGuardar, UnFalloEnCualquieraDeLosTresArchivosDejaElHubEnLaPantalla) {
  const struct {
    const char* archivo;
  } casos[] = {{"Comunes"}, {"PrefeOvrin"}, {"PrefeVEQT"}};
  // Each case has its own root and hub, so a folder left by one cannot make the next save fail.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.archivo);
    RaizHub r;
    VentanaHub& hub = r.arranca();
    ASSERT_TRUE(hub.iniciado());
    r.abrePantalla(1);
    // Lets the start's message go, or the check that no message is visible would see that one.
    r.avanza(1000);
    PantallaPreferencias& p = hub.pantallaPreferencias();
    p.Prefe[0].setText(QStringLiteral("120"));
    const QString ruta = r.pref(QString::fromLatin1(c.archivo));
    QFile::remove(ruta);
    ASSERT_TRUE(QDir().mkpath(ruta + QStringLiteral("/bloqueo")));  // a folder in its place
    r.cajas().clear();
    ASSERT_TRUE(p.CmdGuardaPrefe.click());
    ASSERT_EQ(r.cajas().count(), 1);
    EXPECT_EQ(r.cajas().last().text, QStringLiteral("Error en grabación de preferencias"));
    EXPECT_FALSE(hub.terminado());
    EXPECT_TRUE(hub.Preferen.visible());
    // A failed save must not reload or reset the boxes: the operator can try again without typing
    // 120 anew.
    EXPECT_EQ(p.Prefe[0].text(), QStringLiteral("120"));
    EXPECT_FALSE(hub.Mensaje.visible()) << "nothing is reported saved";
  }
}

TEST(PreferenciasArranque, UnPrefeVEQTDeCuatroLineasTomaLasCotasPorDefecto) {
  RaizHub r;
  // Four lines and no bounds, with "x" where the date goes. Neither may stop the start, and the
  // values that are there, such as 90 and 70, must be kept.
  r.escribe(r.pref(QStringLiteral("PrefeVEQT")),
            "\"90\",\"50\",#FALSE#,0,\"x\"\r\n0,70,2,40,800,400\r\n\"14.33\",17,18,0\r\n\"VEQ Ovrin\"\r\n");
  VentanaHub& hub = r.arranca();
  ASSERT_TRUE(hub.iniciado());
  r.abrePantalla(1);
  PantallaPreferencias& p = hub.pantallaPreferencias();
  EXPECT_EQ(p.Prefe[0].text(), QStringLiteral("90"));
  EXPECT_EQ(p.sonidos().Soni[0].text(), QStringLiteral("70"));
  ASSERT_TRUE(p.Lab[0].click());
  // The bounds come from the defaults: 10 to 5000 for the width here, 10 to 3000 for the sound
  // value below.
  EXPECT_EQ(hub.deslizador().LblMin.caption(), QStringLiteral("min 10"));
  EXPECT_EQ(hub.deslizador().LblMax.caption(), QStringLiteral("max 5000"));
  ASSERT_TRUE(p.sonidos().Label4[4].click());
  EXPECT_FLOAT_EQ(hub.deslizador().minimo(), 10);
  EXPECT_FLOAT_EQ(hub.deslizador().maximo(), 3000);
  // Saved, it keeps its line 3 in the order read and gains the six bound lines.
  ASSERT_TRUE(p.CmdGuardaPrefe.click());
  // 17,18 differs from the default 18,18, so finding it shows that the line was carried over and
  // not rebuilt from defaults.
  const QByteArray b = r.lee(r.pref(QStringLiteral("PrefeVEQT")));
  EXPECT_TRUE(b.contains("\r\n\"14.33\",17,18,0\r\n\"VEQ Ovrin\"\r\n10,5000\r\n10,240\r\n")) << b.constData();
}

TEST_F(Preferencias, LosValoresPorDefecto) {
  // Moves one value of each kind away from its default first: size, colour, unit, tempo, tempo
  // bound and patient. Otherwise the checks after the button would pass without it doing anything.
  FijaCaja(0, QStringLiteral("80"));
  FijaCaja(5, QStringLiteral("10"));
  ASSERT_TRUE(p().LbInches.click());
  ASSERT_TRUE(p().sonidos().Label4[0].click());
  ASSERT_TRUE(d().DatMas.click());
  ASSERT_TRUE(p().sonidos().Label4[0].click());
  ASSERT_TRUE(d().LblMin.click());
  // Sets the lower bound of the tempo to 20. The defaults button leaves this pair alone, as the
  // check near the end shows.
  d().minValor.setText(QStringLiteral("20"));
  d().minValor.keyPress(13);
  hub_->fijaPaciente(QStringLiteral("P7"));
  const int idioma = hub_->idioma();

  ASSERT_TRUE(p().CmdDefecto.click());
  EXPECT_EQ(hub_->paciente(), QStringLiteral("0"));
  EXPECT_EQ(p().Prefe[0].text(), QStringLiteral("102"));
  EXPECT_EQ(p().Prefe[1].text(), QStringLiteral("57"));
  EXPECT_EQ(p().Prefe[2].text(), QStringLiteral("1"));
  EXPECT_EQ(p().LbInches.caption(), QStringLiteral("cm"));
  EXPECT_EQ(p().Prefe[5].text(), QStringLiteral("160"));
  EXPECT_EQ(p().PN[0].backColor(), rgb(160, 160, 160));
  EXPECT_EQ(p().PN[1].backColor(), rgb(180, 82, 82));
  EXPECT_EQ(Pixel(5, 5), rgb(160, 160, 160)) << "the preview redrawn on the default background";
  // The language is not among the values put back.
  EXPECT_EQ(hub_->idioma(), idioma);
  // The sound boxes show the new values only when the screen opens again; bound pair 1 stays.
  EXPECT_EQ(p().sonidos().Soni[0].text(), QStringLiteral("61"));
  ASSERT_TRUE(p().sonidos().Label4[0].click());
  EXPECT_FLOAT_EQ(d().minimo(), 20);
  EXPECT_FALSE(r_.existe(r_.pref(QStringLiteral("Fuentes")))) << "every default font is installed";
  ASSERT_TRUE(p().CmdGuardaPrefe.click());
  // The stored tempo is already 60 while its box still showed 61. The save takes the stored value,
  // not the text.
  EXPECT_TRUE(r_.lee(r_.pref(QStringLiteral("PrefeVEQT"))).contains("\r\n0,60,1,50,900,500\r\n"));
}

TEST_F(Preferencias, UnaFuenteQueFaltaSeCambiaPorArial) {
  // Reports each font but Tahoma as installed. Entry 4 of the defaults is the one replaced, and
  // the Fuentes file is written; with all fonts present it is not.
  hub_->fijaFuentesInstaladas([](const QString& f) { return f != QStringLiteral("Tahoma"); });
  ASSERT_TRUE(p().CmdDefecto.click());
  QStringList fuentes = FuentesDefecto();
  fuentes[4] = QStringLiteral("Arial");
  EXPECT_EQ(r_.lee(r_.pref(QStringLiteral("Fuentes"))), BytesFuentes(fuentes));
}

// The value goes to a leading channel, the others move by the same amount, and results stay within
// 0 to 255. In frame 0 red leads: 160 to 250 is +90, so a green of 200 would be 290 and stops at
// 255. In frames 1 and 2 red stays, green leads and blue follows: 82 to 0 is -82, so a blue of 50
// stops at 0.
TEST(MezclaDeColor, MueveLosOtrosCanalesYLosLimita) {
  struct Caso {
    std::array<int, 9> antes;
    int marco, valor;
    std::array<int, 9> despues;
  };
  const Caso casos[] = {
      {{160, 160, 160, 0, 0, 0, 0, 0, 0}, 0, 250, {250, 250, 250, 0, 0, 0, 0, 0, 0}},
      {{160, 200, 160, 0, 0, 0, 0, 0, 0}, 0, 250, {250, 255, 250, 0, 0, 0, 0, 0, 0}},
      {{160, 20, 160, 0, 0, 0, 0, 0, 0}, 0, 100, {100, 0, 100, 0, 0, 0, 0, 0, 0}},
      {{1, 1, 1, 180, 82, 82, 70, 140, 140}, 1, 10, {1, 1, 1, 180, 10, 10, 70, 140, 140}},
      {{1, 1, 1, 180, 82, 50, 70, 140, 140}, 1, 0, {1, 1, 1, 180, 0, 0, 70, 140, 140}},
      {{1, 1, 1, 180, 82, 82, 70, 140, 200}, 2, 255, {1, 1, 1, 180, 82, 82, 70, 255, 255}},
  };
  for (const Caso& c : casos) {
    // MezclaColor changes the array in place, so it gets a copy and the case stays intact.
    std::array<int, 9> v = c.antes;
    MezclaColor(v, c.marco, c.valor);
    EXPECT_EQ(v, c.despues) << c.marco << " " << c.valor;
  }
}

TEST_F(Preferencias, LaMezclaSeAplicaDesdeElDeslizador) {
  ASSERT_TRUE(p().Label1[0].click());
  EXPECT_EQ(d().codigo(), 22);
  // The slider opens on the background's 160. The three channels are equal, so one step takes them
  // all to 161.
  EXPECT_FLOAT_EQ(d().valor(), 160);
  ASSERT_TRUE(d().DatMas.click());
  for (int k = 4; k <= 6; ++k) EXPECT_EQ(p().Prefe[k].text(), QStringLiteral("161")) << k;
  EXPECT_EQ(p().PN[0].backColor(), rgb(161, 161, 161));
  // The syntonic mode has a table of its own.
  ASSERT_TRUE(p().OptColor[1].click());
  // The boxes now show the syntonic background 0,0,100, untouched by the step made in the other
  // mode.
  EXPECT_EQ(p().Prefe[4].text(), QStringLiteral("0"));
  EXPECT_EQ(p().Prefe[6].text(), QStringLiteral("100"));
  EXPECT_TRUE(hub_->editorColores().FrmSyntonic.visible());
  EXPECT_FALSE(hub_->editorColores().FrmNormal.visible());
}

TEST_F(Preferencias, LaVistaPreviaDibujaDiscosYRegla) {
  const double b = p().Campo.width(), a = p().Campo.height();
  EXPECT_EQ(Pixel(5, 5), rgb(160, 160, 160));
  // At 0.15 of the width there is just the first disc. At 0.45 the two overlap, and the colour
  // found there tells which was drawn last.
  EXPECT_EQ(Pixel(0.15 * b, 0.5 * a), rgb(180, 82, 82));
  EXPECT_EQ(Pixel(0.45 * b, 0.5 * a), rgb(70, 140, 140)) << "the second disc over the first";
  // These are exact comparisons of doubles, so the expressions are kept in this form: a shortened
  // 0.6 * b could round differently.
  EXPECT_EQ(p().LC[0].x1(), 0.7 * b - b / 10);
  EXPECT_EQ(p().LH[1].y2(), 0.2 * a - 0.4 * b / 10);
  const double cm = 10 * p().twipsMmX();
  EXPECT_EQ(p().largoRegla(), LargoRegla(b, cm));
  // A preview narrower than 5 cm: a ruler of length 0.
  p().Campo.setWidth(std::floor(4 * cm));
  ASSERT_TRUE(p().OptColor[0].click());
  EXPECT_EQ(p().largoRegla(), 0);
}

TEST(ReglaDeLaVista, ElPrimerLargoQueCabe) {
  // The lengths tried are 20, 15, 10 and 5 cm, longest first. A width equal to a length still fits
  // it, so 5 gives 5 while 4.9 gives 0, and from 20 up the ruler grows no more.
  const std::pair<double, int> casos[] = {{4.9, 0}, {5, 5}, {9.99, 5}, {14, 10}, {19, 15}, {20, 20}, {50, 20}};
  for (const auto& [cm, largo] : casos) EXPECT_EQ(LargoRegla(cm * 567, 567), largo) << cm;
}

TEST_F(Preferencias, ElObjetivoYLaMuestraSeDanElColorEnAmbosSentidos) {
  EditorColores& e = hub_->editorColores();
  // A swatch first, then the target: the target takes the swatch's colour.
  const platform::Color cinco = e.ColNor[5].backColor();
  ASSERT_TRUE(e.ColNor[5].click());
  ASSERT_TRUE(p().PN[1].click());
  EXPECT_EQ(p().PN[1].backColor(), cinco);
  // Target 1 fills boxes 7 to 9, three for each target counting from box 4.
  EXPECT_EQ(p().Prefe[7].text(), QString::number(platform::redOf(cinco)));
  EXPECT_EQ(p().Prefe[9].text(), QString::number(platform::blueOf(cinco)));
  // -1 means that no target waits for a swatch; the pair is used up, so the next click starts a
  // new one.
  EXPECT_EQ(e.ObjetivoEsperando(), -1);
  // The target first, then a swatch: the swatch takes the target's colour.
  ASSERT_TRUE(p().Frame6[2].click());
  EXPECT_EQ(e.ObjetivoEsperando(), 2);
  ASSERT_TRUE(e.ColNor[6].click());
  EXPECT_EQ(e.ColNor[6].backColor(), rgb(70, 140, 140));
}

TEST_F(Preferencias, ElIdiomaSeEligeDeLaLista) {
  // Written after the start, so the list must be filled when it is opened. The label hides while
  // the list is shown and comes back after the choice, even when the language stays the same.
  r_.escribeIdiomas({QStringLiteral("Español"), QStringLiteral("English")});
  ASSERT_TRUE(p().LblIdioma.click());
  EXPECT_FALSE(p().LblIdioma.visible());
  ASSERT_TRUE(p().ListIdioma.visible());
  ASSERT_EQ(p().ListIdioma.listCount(), 2);
  ASSERT_TRUE(p().ListIdioma.clickItem(0));  // the one in use: nothing changes
  EXPECT_EQ(hub_->idioma(), 0);
  EXPECT_TRUE(p().LblIdioma.visible());
  ASSERT_TRUE(p().LblIdioma.click());
  ASSERT_TRUE(p().ListIdioma.clickItem(1));
  EXPECT_EQ(hub_->idioma(), 1);
  EXPECT_FALSE(p().ListIdioma.visible());
  // The captions change at once, without a new start or a save.
  EXPECT_EQ(p().CmdGuardaPrefe.caption(), QStringLiteral("Save Preferences"));
  EXPECT_EQ(p().Lab[0].caption(), QStringLiteral("Screen width"));
}

TEST_F(Preferencias, LosBotonesDeLaTiraCierranYMuestranSusRotulos) {
  p().CmdGabor.mouseMove(0, 0, 60, 60);
  EXPECT_TRUE(p().TexCmd2[0].visible());
  EXPECT_EQ(p().TexCmd2[0].caption(), QStringLiteral(" Figura Gabor "));
  // One caption shows at a time: moving onto the home button hides that of the Gabor button.
  p().CmdHome2.mouseMove(0, 0, 60, 60);
  EXPECT_FALSE(p().TexCmd2[0].visible());
  EXPECT_TRUE(p().TexCmd2[3].visible());
  // The click opens the slider, so finding it closed after leaving the screen means something.
  ASSERT_TRUE(p().Prefe[4].click());
  ASSERT_TRUE(hub_->Lab4.click());
  EXPECT_FALSE(hub_->Preferen.visible());
  EXPECT_TRUE(hub_->Portada.visible());
  EXPECT_FALSE(d().abierto());
  EXPECT_FALSE(hub_->editorColores().FrmNormal.visible());
  // Opened again to try the second way out, the strip's own home button.
  r_.abrePantalla(1);
  ASSERT_TRUE(p().CmdHome2.click());
  EXPECT_TRUE(hub_->Portada.visible());
}

TEST(PreferenciasAyuda, ElBotonDeAyudaMuestraYOcultaLaTerceraPagina) {
  RaizHub r;
  const QString carpeta = r.raiz() + QStringLiteral("Prog/Ayuda/VEQOvrin4/");
  ASSERT_TRUE(QDir().mkpath(carpeta));
  // The page images must exist before the start, where three are counted. Files are numbered from
  // 1 and pages from 0, so the third image is page 2.
  for (int k = 1; k <= 3; ++k) {
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::white);
    ASSERT_TRUE(img.save(carpeta + QStringLiteral("Diapositiva%1.jpg").arg(k)));
  }
  VentanaHub& hub = r.arranca();
  ASSERT_TRUE(hub.iniciado());
  ASSERT_EQ(hub.numeroPaginas(), 3);
  r.abrePantalla(1);
  PantallaPreferencias& p = hub.pantallaPreferencias();
  ASSERT_TRUE(p.CmdAyudaP.click());
  EXPECT_TRUE(hub.ayudaAbierta());
  EXPECT_EQ(hub.paginaAyuda(), 2);
  EXPECT_TRUE(hub.Ayuda[2].visible());
  ASSERT_TRUE(p.CmdAyudaP.click());
  EXPECT_FALSE(hub.Ayuda[2].visible());
  // The third click shows the page again, so that closing the screen has a page to hide.
  ASSERT_TRUE(p.CmdAyudaP.click());
  p.Cierra();
  EXPECT_FALSE(hub.Ayuda[2].visible()) << "leaving the screen hides the page";
  EXPECT_FALSE(hub.ayudaAbierta());
}

}  // namespace
}  // namespace veq::prueba
