// The field viewer on results written for the hub's own screen: both charts, the re-centring
// of a session from a screen of another size, the legend, the smoothing and fill switches, a
// damaged file, and the hub's rules for the field test's preference file.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "common/mapa_campo.h"
#include "common/numeros.h"
#include "common/resultado_campo.h"
#include "hub/tests/support_raiz.h"
#include "hub/visor_campo.h"
#include "platform/files.h"

namespace veq::prueba {
namespace {

QString Fixture(const char* nombre) {
  return QStringLiteral(VEQ_DATA_DIR "/../common/tests/fixtures/campo/") + QString::fromLatin1(nombre);
}

// A session of the current layout: the grey target of the right eye a square at the quarter
// points of a screen of w x h twips (the left eye's too), hue 1 a smaller square inside it, a blind spot, counters.
ResultadoCampo Sesion(int w, int h) {
  ResultadoCampo r = *LeeResultadoCampo(Fixture("formato3"));
  r.anchoPantalla = w;
  r.altoPantalla = h;
  r.contornos[0][0].puntos = {{w / 4, h / 4}, {3 * w / 4, h / 4}, {3 * w / 4, 3 * h / 4}, {w / 4, 3 * h / 4}};
  r.contornos[1][0].puntos = r.contornos[0][0].puntos;
  r.contornos[0][1].puntos = {{3 * w / 8, 3 * h / 8}, {5 * w / 8, 3 * h / 8}, {5 * w / 8, 5 * h / 8}, {3 * w / 8, 5 * h / 8}};
  return r;
}

class Visor : public ::testing::Test {
 protected:
  VentanaHub& Abre() {
    VentanaHub& hub = r.arranca();
    r.avanza(2000);
    r.abrePantalla(0);
    W = RedondeaEntero(hub.width());
    H = RedondeaEntero(hub.height());
    return hub;
  }
  QString Guarda(const ResultadoCampo& s, const QString& nombre = QStringLiteral("12345(2025-03-07)09h05mDR1")) {
    platform::createFolder(r.res(QStringLiteral("Campo")));
    const QString ruta = r.res(QStringLiteral("Campo/") + nombre);
    EXPECT_TRUE(GrabaResultadoCampo(ruta, s));
    return ruta;
  }
  VisorCampo& v() { return r.hub().visorCampo(); }
  QColor Pixel(int eye, double x, double y) { return v().Figura[eye].canvas().point(x, y).value_or(QColor()); }
  QStringList Leyenda() {
    QStringList l;
    for (const auto& linea : v().leyenda()) l << linea.texto;
    return l;
  }
  RaizHub r;
  int W = 0, H = 0;
};

TEST_F(Visor, SessionIsDrawnOnBothChartsWithItsLegend) {
  VentanaHub& hub = Abre();
  hub.fijaPaciente(QStringLiteral("12345"));
  ASSERT_TRUE(v().Abre(Guarda(Sesion(W, H))));
  EXPECT_TRUE(v().mostrado());
  EXPECT_TRUE(v().Figura[0].visible());
  EXPECT_TRUE(v().Figura[1].visible());
  EXPECT_TRUE(v().Leyenda.visible());
  // The right eye above the middle, the left eye below it, both at the right edge.
  EXPECT_LE(v().Figura[0].top() + v().Figura[0].height(), H / 2.0 + 1);
  EXPECT_GE(v().Figura[1].top(), H / 2.0 - 1);
  EXPECT_NEAR(v().Figura[0].left() + v().Figura[0].width(), W - 120, 1);
  EXPECT_NEAR(v().Figura[0].width() / v().Figura[0].height(), static_cast<double>(W) / H, 0.01);
  // Below the screen's title, which closes the screen when clicked.
  EXPECT_GT(v().Figura[0].top(), hub.Lab5.top() + hub.Lab5.height());
  EXPECT_FLOAT_EQ(v().area(0, 0), 25.0f);
  EXPECT_TRUE(v().suave());
  // The grey contour in the grey of Pref/PrefeCampo (50 by default) passes through its corners.
  EXPECT_EQ(Pixel(0, W / 4, H / 4), QColor(50, 50, 50));
  EXPECT_EQ(Pixel(0, 3 * W / 8, 3 * H / 8), QColor(0, 255, 0));  // hue 1 in the colour stored

  const TextosCampo& t = hub.textos().campo;
  const QStringList l = Leyenda();
  EXPECT_EQ(l.value(0), QStringLiteral("ID: 12345 (2025-03-07)"));
  EXPECT_TRUE(l.contains(t.falsos + QStringLiteral(": 9/15"))) << l.join(u'|').toStdString();
  EXPECT_TRUE(l.contains(t.blancoCentral + QStringLiteral(": 4º")));
  EXPECT_TRUE(l.contains(t.blancoMovil + QStringLiteral(": 3.5º")));
  EXPECT_TRUE(l.contains(t.intervalo + QStringLiteral(": 5º")));  // a static session
  EXPECT_TRUE(l.contains(t.puntoCiego + QStringLiteral(" Y: 1.5º")));
  EXPECT_TRUE(l.contains(t.meridianos + QStringLiteral(": 4")));
  EXPECT_TRUE(l.contains(hub.textos().segundoTitulo + QStringLiteral(" ") + t.estatico));
  if (hub.textos().incorporados && hub.idioma() == 0) {
    EXPECT_TRUE(l.contains(QStringLiteral("Campo Visual Estático")));
  }
  // No fill chosen: no area lines.
  EXPECT_FALSE(l.join(u'|').contains(QStringLiteral("Area ")));
}

TEST_F(Visor, SessionFromANarrowerScreenIsShiftedToTheMiddle) {
  Abre();
  const ResultadoCampo s = Sesion(W - 600, H);
  ASSERT_TRUE(v().Abre(Guarda(s)));
  EXPECT_EQ(v().resultado()->contornos[0][0].puntos[0], s.contornos[0][0].puntos[0] + QPoint(300, 0));
  EXPECT_EQ(v().resultado()->ciego[0].limites[0], s.ciego[0].limites[0] + QPoint(300, 0));
  EXPECT_EQ(v().resultado()->ciego[1].limites[0], QPoint(0, 0));
  EXPECT_EQ(Pixel(0, s.contornos[0][0].puntos[0].x() + 300, s.contornos[0][0].puntos[0].y()), QColor(50, 50, 50));
}

TEST_F(Visor, DamagedFileLeavesTheScreenAsItWasWithAMessage) {
  VentanaHub& hub = Abre();
  const QString bueno = Guarda(Sesion(W, H));
  ASSERT_TRUE(v().Abre(bueno));
  const ResultadoCampo antes = *v().resultado();
  const QImage figura = v().Figura[0].canvas().image();
  QByteArray bytes = platform::readAll(bueno).value_or(QByteArray());
  const QString danado = r.res(QStringLiteral("Campo/12345(2025-03-08)10h00m"));
  platform::replaceAtomically(danado, bytes.left(bytes.size() / 2));
  EXPECT_FALSE(v().Abre(danado));
  EXPECT_TRUE(hub.Mensaje.visible());
  EXPECT_EQ(hub.Linea[1].caption(), hub.textos().mensajes[20]);
  EXPECT_EQ(*v().resultado(), antes);
  EXPECT_EQ(v().Figura[0].canvas().image(), figura);
  EXPECT_TRUE(v().Figura[0].visible());
  r.avanza(1100);
  EXPECT_FALSE(hub.Mensaje.visible());
}

TEST_F(Visor, SmoothingSwitchRedrawsTheContours) {
  Abre();
  ASSERT_TRUE(v().Abre(Guarda(Sesion(W, H))));
  // Smoothed, the curve leaves the middle of the square's top side.
  EXPECT_NE(Pixel(0, W / 2, H / 4), QColor(50, 50, 50));
  EXPECT_EQ(v().CmdInter.backColor(), platform::rgb(192, 192, 255));
  v().CmdInter.click();
  EXPECT_FALSE(v().suave());
  EXPECT_EQ(v().CmdInter.backColor(), platform::syscolor::ButtonFace);
  EXPECT_EQ(Pixel(0, W / 2, H / 4), QColor(50, 50, 50));
  v().CmdInter.click();
  EXPECT_TRUE(v().suave());
}

TEST_F(Visor, OneColourAtMostIsFilledWithItsArea) {
  Abre();
  ASSERT_TRUE(v().Abre(Guarda(Sesion(W, H))));
  v().CmdInter.click();  // straight contours
  v().Relleno[0].click();
  EXPECT_EQ(v().relleno(), 0);
  EXPECT_EQ(v().Relleno[0].backColor(), platform::rgb(192, 192, 192));
  EXPECT_FLOAT_EQ(v().areaRellena(), 25.0f);
  EXPECT_EQ(v().textoArea(0), QStringLiteral("Area O.D.: 25.00%"));
  EXPECT_EQ(v().textoArea(1), QStringLiteral("Area O.I.: 25.00%"));
  EXPECT_TRUE(Leyenda().contains(QStringLiteral("Area O.D.: 25.00%")));
  // The fill stays inside the grey square: between it and the hue square, not outside.
  EXPECT_EQ(Pixel(0, 0.3 * W, 0.3 * H), QColor(192, 192, 192));
  EXPECT_NE(Pixel(0, 0.1 * W, 0.1 * H), QColor(192, 192, 192));
  EXPECT_NE(Pixel(0, 0.9 * W, 0.5 * H), QColor(192, 192, 192));

  // The operator sees the switch take the fill colour on the legend box.
  {
    const platform::Label& l = v().Relleno[0];
    const QImage caja = v().Leyenda.widget()->grab().toImage();
    EXPECT_EQ(QColor(caja.pixel(platform::twipsToPixels(l.left() + l.width() / 2),
                                platform::twipsToPixels(l.top() + l.height() / 2))),
              QColor(192, 192, 192));
  }

  v().Relleno[1].click();
  EXPECT_EQ(v().relleno(), 1);
  EXPECT_EQ(v().Relleno[0].backColor(), platform::rgb(255, 255, 255));
  EXPECT_FLOAT_EQ(v().areaRellena(), 6.25f);
  v().Relleno[1].click();
  EXPECT_EQ(v().relleno(), -1);
  EXPECT_FALSE(Leyenda().join(u'|').contains(QStringLiteral("Area ")));
}

TEST_F(Visor, ClosingHidesEverything) {
  Abre();
  ASSERT_TRUE(v().Abre(Guarda(Sesion(W, H))));
  v().Cierra();
  EXPECT_FALSE(v().mostrado());
  EXPECT_FALSE(v().Figura[0].visible());
  EXPECT_FALSE(v().Leyenda.visible());
  v().CmdInter.click();  // nothing shown: nothing changes
  EXPECT_TRUE(v().suave());
}

// The field test's own Pref/PrefeCampo is read and never rewritten, not even when another
// preference file was missing and the hub writes its defaults after the start-up message.
TEST(VisorPrefeCampo, FieldTestsFileIsKeptAndADamagedOneReplacedKeepingItsLimits) {
  RaizHub r;
  const QByteArray propio = platform::readAll(Fixture("PrefeCampo_prueba")).value_or(QByteArray());
  r.escribe(r.pref(QStringLiteral("PrefeCampo")), propio);
  VentanaHub& hub = r.arranca();  // the other preference files are missing: defaults, a message
  r.avanza(1500);
  EXPECT_FALSE(hub.Mensaje.visible());
  EXPECT_EQ(r.lee(r.pref(QStringLiteral("PrefeCampo"))), propio);
  EXPECT_TRUE(r.existe(r.pref(QStringLiteral("PrefeOvrin"))));

  QByteArray danado = propio;
  danado.replace("\"205-0-55\",255", "\"205-0-55\",abc");
  r.escribe(r.pref(QStringLiteral("PrefeCampo")), danado);
  r.arranca();
  r.avanza(1500);
  const QByteArray escrito = r.lee(r.pref(QStringLiteral("PrefeCampo")));
  EXPECT_TRUE(escrito.startsWith("40,4,4,3.5,3,40,5\r\n")) << escrito.toStdString();
  EXPECT_TRUE(escrito.endsWith(propio.mid(propio.indexOf("20,1")))) << escrito.toStdString();
}

}  // namespace
}  // namespace veq::prueba
