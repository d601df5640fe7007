// The Gabor designer: the light levels marked on the value scale, the patch drawn as the
// shared patch with the tilt negated, the size steps, the background taken from the colour
// panels, Pref/PrefeOvrin written on leaving, and the save of a stereo pair picture with the
// names the viewer's library allows.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <cmath>

#include "common/color_hsv.h"
#include "common/gabor.h"
#include "hub/deslizador_hub.h"
#include "hub/diseno_gabor.h"
#include "hub/editor_colores.h"
#include "hub/pantalla_preferencias.h"
#include "hub/preferencias_hub.h"
#include "hub/tests/support_raiz.h"
#include "platform/canvas.h"

namespace veq::prueba {
namespace {

// A hub whose PrefeOvrin holds the given designer background, with the designer open.
class Diseno : public ::testing::Test {
 protected:
  void Abre(ColorRGB fondo = {100, 100, 100}) {
    PreferenciasGabor g;
    g.fondo = fondo;
    r_.escribe(r_.pref("PrefeOvrin"), BytesPrefeOvrin(g));
    hub_ = &r_.arranca();
    ASSERT_TRUE(hub_->iniciado());
    r_.abrePantalla(1);
    ASSERT_TRUE(hub_->Preferen.visible());
    ASSERT_TRUE(hub_->pantallaPreferencias().CmdGabor.click());
    ASSERT_TRUE(d().abierto());
  }
  DisenoGabor& d() { return hub_->disenoGabor(); }
  // Types a value into box p and presses Enter.
  void Escribe(int p, const QString& texto) {
    d().DatGabor[p].setText(texto);
    ASSERT_TRUE(d().DatGabor[p].keyPress(13));
  }
  QString carpetaEstereo() const { return r_.raiz() + QStringLiteral("Prog/VEQ-stereoGabor/"); }

  RaizHub r_;
  VentanaHub* hub_ = nullptr;
};

TEST_F(Diseno, AbreConLosValoresDeInicioYElDifuminadoGuardado) {
  Abre();
  EXPECT_EQ(d().DatGabor[0].text(), "30");
  EXPECT_EQ(d().DatGabor[1].text(), "0.5");
  EXPECT_EQ(d().DatGabor[2].text(), "30");  // 100 x the stored 0.3
  EXPECT_EQ(d().DatGabor[3].text(), "100");
  EXPECT_EQ(d().DatGabor[4].text(), "256");
  EXPECT_EQ(d().inclinacion(), 2);
  EXPECT_FALSE(hub_->deslizador().abierto());
  EXPECT_FALSE(d().CmdGrabaGabor.visible());
  EXPECT_FALSE(d().Frame3.visible());
  EXPECT_EQ(d().Pizarra.width(), 3840);  // 256 pixels
  EXPECT_EQ(d().Pizarra.height(), 3840);
  EXPECT_EQ(d().Label11[0].caption(), "R: 100");
  EXPECT_EQ(d().Label11[5].caption(), "V: 100");
  EXPECT_EQ(d().Gama.width(), 19125);
  EXPECT_EQ(d().Gama.top(), hub_->height() - 1500);
}

// Where the mean M, the top T and the bottom B of the patch fall on the background's value
// scale, with the thick marker of the background's own value.
struct CasoNiveles {
  const char* nombre;
  int valorFondo;
  const char* contraste;
  float media, tope, fondo;
  int mediaByte, amplitud;
};

TEST_F(Diseno, MarcaLosNivelesEnLaEscala) {
  const CasoNiveles casos[] = {
      {"contrast 100, value 200", 200, "100", 127.5f, 255.0f, 0.0f, 128, 127},
      {"contrast 30, value 100", 100, "30", 100.0f, 130.0f, 70.0f, 100, 30},
      {"contrast 100, value 255", 255, "100", 127.5f, 255.0f, 0.0f, 128, 127},
      {"contrast 20, value 200", 200, "20", 200.0f, 240.0f, 160.0f, 200, 40},
  };
  for (const CasoNiveles& c : casos) {
    SCOPED_TRACE(c.nombre);
    Abre({c.valorFondo, c.valorFondo, c.valorFondo});
    Escribe(0, QString::fromLatin1(c.contraste));
    const MarcasGabor& m = d().marcas();
    EXPECT_EQ(m.brillo, c.valorFondo);
    EXPECT_FLOAT_EQ(m.escala.media, c.media);
    EXPECT_FLOAT_EQ(m.escala.tope, c.tope);
    EXPECT_FLOAT_EQ(m.escala.fondo, c.fondo);
    EXPECT_EQ(m.niveles.media, c.mediaByte);
    EXPECT_EQ(m.niveles.amplitud, c.amplitud);

    // Each marker stands at its level's share of the scale's width, drawn up from the scale.
    const platform::PictureBox& gama = d().Gama;
    const auto x = [&](double nivel) { return gama.left() + gama.width() * nivel / 255; };
    EXPECT_DOUBLE_EQ(m.xBrillo, x(c.valorFondo));
    EXPECT_NEAR(m.xMedia, x(c.media), 0.01);
    EXPECT_NEAR(m.xTope, x(c.tope), 0.01);
    EXPECT_NEAR(m.xFondo, x(c.fondo), 0.01);
    // The scale is wider than the test window: only the markers on it can be seen.
    const platform::Canvas& marco = d().FrmGabor.canvas();
    const QRgb panel = qRgb(90, 71, 112);
    int vistos = 0;
    for (double xi : {m.xMedia, m.xTope, m.xFondo}) {
      const int px = platform::twipsToPixels(xi);
      if (px < 0 || px >= marco.width()) continue;
      ++vistos;
      EXPECT_EQ(marco.pixel(px, platform::twipsToPixels(gama.top() - 400)), qRgb(0, 0, 0)) << xi;
      EXPECT_EQ(marco.pixel(px, platform::twipsToPixels(gama.top() - 600)), panel) << xi;
    }
    EXPECT_GE(vistos, 1);
    // The background's marker is 200 twips tall.
    const int pxV = platform::twipsToPixels(m.xBrillo);
    if (pxV >= 0 && pxV < marco.width()) {
      EXPECT_EQ(marco.pixel(pxV, platform::twipsToPixels(gama.top() - 100)), qRgb(0, 0, 0));
      if (pxV < platform::twipsToPixels(m.xMedia) - 3) {
        EXPECT_EQ(marco.pixel(pxV, platform::twipsToPixels(gama.top() - 300)), panel);
      }
    }

    // "max" over the top, "min" over the bottom, 900 twips above the scale.
    const platform::Label& max = d().Limite[1];
    const platform::Label& min = d().Limite[0];
    EXPECT_EQ(max.caption(), "max");
    EXPECT_EQ(min.caption(), "min");
    EXPECT_EQ(max.top(), gama.top() - 900);
    const auto izquierda = [&](const platform::Label& l, double xi) {
      if (xi < 600) return xi;
      if (xi > d().FrmGabor.width() - l.width() / 2) return xi - 600;
      return xi - l.width() / 2;
    };
    EXPECT_DOUBLE_EQ(max.left(), izquierda(max, m.xTope));
    EXPECT_DOUBLE_EQ(min.left(), izquierda(min, m.xFondo));

    // The full-screen view stands on the patch's mean colour.
    ASSERT_TRUE(d().Pizarra.click());
    EXPECT_TRUE(d().vistaCompleta());
    const PaletaGabor paleta = CreaPaleta(c.valorFondo, c.valorFondo, c.valorFondo);
    const QRgb medio = paleta.colores[static_cast<size_t>(c.mediaByte)];
    EXPECT_EQ(d().FondoGabor.backColor(), platform::rgb(qRed(medio), qGreen(medio), qBlue(medio)));
    EXPECT_EQ(d().Pizarra.borderStyle(), 0);
    ASSERT_TRUE(d().FondoGabor.click());
    EXPECT_FALSE(d().vistaCompleta());
    EXPECT_EQ(d().Pizarra.borderStyle(), 1);
  }
}

// The designer's patch is the test programs' patch of its values, with the tilt negated.
TEST_F(Diseno, DibujaElParcheCompartidoConLaInclinacionNegada) {
  Abre({180, 10, 40});
  Escribe(0, "80");
  Escribe(1, "2.5");
  Escribe(2, "45");
  Escribe(3, "60");
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(d().Image3[k].click());
    EXPECT_EQ(d().inclinacion(), k);
    const platform::Canvas& lienzo = d().Pizarra.canvas();
    QImage esperado(lienzo.width(), lienzo.height(), QImage::Format_RGB32);
    esperado.fill(lienzo.backColor());
    const PantallaGabor pantalla{102.0f, static_cast<int>(hub_->width()), 15};
    Gabor(CreaEnvolvente(lienzo.width(), lienzo.height(), 0.45f), CreaPaleta(180, 10, 40), 0.8f,
          PasoFase(2.5f, 60.0f, pantalla), -InclinacionesDiseno[static_cast<size_t>(k)],
          {reinterpret_cast<std::uint32_t*>(esperado.bits()), esperado.width(), esperado.height(),
           esperado.bytesPerLine()});
    EXPECT_EQ(lienzo.image().convertToFormat(QImage::Format_RGB32), esperado);
  }
}

// The window follows the edge smoothing of its box: at 10 % it is 1 over the inner 90 % of
// the radius. Along the centre row of the vertical tilt the cosine is 1, so the levels there
// are the mean plus the amplitude times the window.
TEST_F(Diseno, ElDifuminadoDaLaVentana) {
  Abre({200, 200, 200});
  Escribe(0, "100");
  Escribe(2, "10");
  ASSERT_TRUE(d().Image3[0].click());  // 90 degrees
  const platform::Canvas& lienzo = d().Pizarra.canvas();
  ASSERT_EQ(lienzo.width(), 254);
  const int cx = 127;
  const auto gris = [](int v) { return qRgb(v, v, v); };
  const double interior = 127 * 0.9;
  EXPECT_EQ(lienzo.pixel(cx, cx), gris(255));
  EXPECT_EQ(lienzo.pixel(cx + 114, cx), gris(255));  // inside 90 % of the radius
  EXPECT_EQ(lienzo.pixel(cx - 114, cx), gris(255));
  const int v120 = 128 + static_cast<int>(std::nearbyint(127 * (127 - 120) / (127 - interior)));
  EXPECT_EQ(lienzo.pixel(cx + 120, cx), gris(v120));
  EXPECT_EQ(lienzo.pixel(cx - 127, cx), gris(128));  // the rim: the mean
  // At 80 % the level at the same place has already fallen.
  Escribe(2, "80");
  EXPECT_NE(lienzo.pixel(cx + 114, cx), gris(255));
}

// Sizes in pixels go in steps of 4 between 104 and 1024; the picture is 15 twips a pixel.
TEST_F(Diseno, ElTamanoVaEnPasosDeCuatro) {
  Abre();
  const struct {
    const char* escrito;
    const char* caja;
    double twips;
  } casos[] = {{"257", "256", 3840}, {"510", "508", 7620}, {"104", "104", 1560},
               {"50", "104", 1560},  {"5000", "1024", 15360}, {"1023.9", "1020", 15300}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.escrito);
    Escribe(4, QString::fromLatin1(c.escrito));
    EXPECT_EQ(d().DatGabor[4].text(), c.caja);
    EXPECT_EQ(d().Pizarra.width(), c.twips);
    EXPECT_EQ(d().Pizarra.height(), c.twips);
    // The picture box's border takes a pixel on each side.
    EXPECT_EQ(d().Pizarra.canvas().width(), static_cast<int>(c.twips) / 15 - 2);
  }
  // The slider's step buttons move the size by 4 and the value applied stays a multiple of 4.
  Escribe(4, "256");
  ASSERT_TRUE(d().Label9[4].click());
  DeslizadorHub& s = hub_->deslizador();
  ASSERT_TRUE(s.abierto());
  EXPECT_EQ(s.codigo(), 4);
  EXPECT_EQ(s.FrmDesliza.left(), d().Frame1.left());
  EXPECT_EQ(s.FrmDesliza.top(), d().Frame1.top() + d().Frame1.height() + 15);
  ASSERT_TRUE(s.DatMas.click());
  EXPECT_EQ(d().DatGabor[4].text(), "260");
  EXPECT_EQ(d().Pizarra.width(), 3900);
  ASSERT_TRUE(s.DatMenos.click());
  ASSERT_TRUE(s.DatMenos.click());
  EXPECT_EQ(d().DatGabor[4].text(), "252");

  // Dragged pixel by pixel, every size applied is a multiple of 4 and the patch follows it.
  ASSERT_TRUE(s.Deslizador.mouseDown(1, 0, 15, 15));
  for (int paso = 1; paso <= 6; ++paso) {
    SCOPED_TRACE(paso);
    ASSERT_TRUE(s.Deslizador.mouseMove(1, 0, 15 + 15 * paso, 15));
    const int caja = d().DatGabor[4].text().toInt();
    EXPECT_EQ(caja % 4, 0);
    EXPECT_GE(caja, 252);
    EXPECT_EQ(d().Pizarra.width(), caja * 15);
  }
  EXPECT_GT(d().DatGabor[4].text().toInt(), 252);
}

TEST_F(Diseno, LosValoresEscritosQuedanEnSusCotas) {
  Abre();
  Escribe(0, "250");
  EXPECT_EQ(d().DatGabor[0].text(), "100");
  Escribe(1, "0,8");  // either decimal separator
  EXPECT_EQ(d().DatGabor[1].text(), "0.8");
  EXPECT_EQ(hub_->deslizador().codigo(), 1);
  // A text that is not a number stays as typed and opens nothing.
  hub_->deslizador().Oculta();
  Escribe(3, "lejos");
  EXPECT_EQ(d().DatGabor[3].text(), "lejos");
  EXPECT_FALSE(hub_->deslizador().abierto());
  // The frequency steps by 0.1 from the slider.
  ASSERT_TRUE(d().Label9[1].click());
  ASSERT_TRUE(hub_->deslizador().DatMas.click());
  EXPECT_EQ(d().DatGabor[1].text(), "0.9");
}

TEST_F(Diseno, ElFondoSeEligeEnLosPanelesDeColor) {
  Abre();
  EditorColores& e = hub_->editorColores();
  ASSERT_TRUE(d().BackGabor.click());
  EXPECT_TRUE(d().eligiendoFondo());
  EXPECT_TRUE(e.FrmNormal.visible());
  EXPECT_TRUE(e.FrmSyntonic.visible());
  EXPECT_EQ(e.FrmNormal.left(), d().Pizarra.left() + d().Pizarra.width() + 480);
  EXPECT_EQ(e.FrmNormal.top(), d().Frame1.top());
  EXPECT_EQ(e.FrmSyntonic.top(), d().Frame1.top() + e.FrmNormal.height() + 120);

  const platform::Color muestra = e.ColNor[5].backColor();
  ASSERT_TRUE(e.ColNor[5].click());
  EXPECT_EQ(d().BackGabor.backColor(), muestra);
  EXPECT_EQ(d().Label11[0].caption(), QStringLiteral("R: %1").arg(platform::redOf(muestra)));
  EXPECT_EQ(d().marcas().brillo, RGBtoHSV(platform::redOf(muestra), platform::greenOf(muestra),
                                          platform::blueOf(muestra)).v);
  // The pick was taken: the next target of the preferences screen gets nothing from it.
  EXPECT_FALSE(e.TomaColorElegido(0).has_value());

  const platform::Color syntonic = e.ColSyn[3].backColor();
  ASSERT_TRUE(e.ColSyn[3].click());
  EXPECT_EQ(d().BackGabor.backColor(), syntonic);

  // A click on the patch while the panels are up goes back to the size.
  ASSERT_TRUE(d().Pizarra.click());
  EXPECT_FALSE(d().vistaCompleta());
  EXPECT_FALSE(e.FrmNormal.visible());
  EXPECT_EQ(hub_->deslizador().codigo(), 4);
  EXPECT_TRUE(hub_->deslizador().abierto());
}

TEST_F(Diseno, AlSalirGrabaPrefeOvrin) {
  Abre();
  Escribe(2, "45");
  ASSERT_TRUE(d().BackGabor.click());
  EditorColores& e = hub_->editorColores();
  const platform::Color muestra = e.ColNor[2].backColor();
  ASSERT_TRUE(e.ColNor[2].click());
  ASSERT_TRUE(d().CmdClose.click());
  EXPECT_FALSE(d().abierto());
  EXPECT_FALSE(hub_->deslizador().abierto());
  EXPECT_FALSE(e.FrmNormal.visible() && e.FrmSyntonic.visible());
  EXPECT_TRUE(hub_->Preferen.visible());
  const QByteArray fondo = QByteArray::number(platform::redOf(muestra)) + ',' +
                           QByteArray::number(platform::greenOf(muestra)) + ',' +
                           QByteArray::number(platform::blueOf(muestra));
  const QByteArray esperado =
      "\"" + hub_->paciente().toLatin1() + "\",0.45,18\r\n160,160,160\r\n180,82,82\r\n70,140,140\r\n0,0,100\r\n"
      "240,240,180\r\n180,180,255\r\n" + fondo + "\r\n0.1,100\r\n0.01,15\r\n10,80\r\n10,500\r\n";
  EXPECT_EQ(r_.lee(r_.pref("PrefeOvrin")), esperado);
  // The next opening shows the stored smoothing.
  ASSERT_TRUE(hub_->pantallaPreferencias().CmdGabor.click());
  EXPECT_EQ(d().DatGabor[2].text(), "45");
  EXPECT_EQ(d().BackGabor.backColor(), muestra);

  // A text left in the box without Enter: a number is taken within the slider's bounds, any
  // other text keeps the stored fraction.
  const struct {
    const char* caja;
    float borde;
  } casos[] = {{"500", 0.8f}, {"nada", 0.8f}, {"12", 0.12f}, {"2", 0.1f}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caja);
    if (!d().abierto()) {
      ASSERT_TRUE(hub_->pantallaPreferencias().CmdGabor.click());
    }
    d().DatGabor[2].setText(QString::fromLatin1(c.caja));
    ASSERT_TRUE(d().CmdClose.click());
    const std::optional<PreferenciasGabor> leidas = LePrefeOvrin(r_.pref("PrefeOvrin"));
    ASSERT_TRUE(leidas.has_value());
    EXPECT_FLOAT_EQ(leidas->borde, c.borde);
  }
}

TEST_F(Diseno, GrabaUnaFiguraDelParEstereo) {
  Abre();
  // The save picture shows only after a Ctrl+click.
  EXPECT_FALSE(d().CmdGrabaGabor.visible());
  ASSERT_TRUE(d().FrmGabor.mouseDown(1, 0, 100, 100));
  EXPECT_FALSE(d().CmdGrabaGabor.visible());
  ASSERT_TRUE(d().FrmGabor.mouseDown(1, 2, 100, 100));
  ASSERT_TRUE(d().CmdGrabaGabor.visible());
  ASSERT_TRUE(d().CmdGrabaGabor.click());
  ASSERT_TRUE(d().Frame3.visible());
  EXPECT_EQ(d().Frame3.caption(), "Save Gabor");
  EXPECT_FALSE(QDir(carpetaEstereo()).exists());  // made by the first save

  d().Text1[0].setText("2");
  d().Text1[1].setText("3");
  ASSERT_TRUE(d().OptDcha[1].click());
  ASSERT_TRUE(d().CmdSaveGabor.click());
  ASSERT_GE(r_.cajas().count(), 1);
  EXPECT_EQ(r_.cajas().last().text, "Grabada figura en Gabor 02-03d");
  EXPECT_FALSE(d().Frame3.visible());

  // The viewer loads the picture by its content: a bitmap of the patch as drawn.
  const QString ruta = carpetaEstereo() + "02-03d";
  QImage leida(ruta);
  ASSERT_FALSE(leida.isNull());
  EXPECT_EQ(QImage(ruta, "BMP").size(), leida.size());
  const platform::Canvas& lienzo = d().Pizarra.canvas();
  EXPECT_EQ(leida.size(), QSize(lienzo.width(), lienzo.height()));
  EXPECT_EQ(leida.convertToFormat(QImage::Format_RGB32), lienzo.image().convertToFormat(QImage::Format_RGB32));

  // The left picture of the same pair.
  ASSERT_TRUE(d().CmdGrabaGabor.click());
  ASSERT_TRUE(d().OptDcha[0].click());
  ASSERT_TRUE(d().CmdSaveGabor.click());
  EXPECT_TRUE(QImage(carpetaEstereo() + "02-03i").width() > 0);
  EXPECT_EQ(QDir(carpetaEstereo()).entryList(QDir::Files), (QStringList{"02-03d", "02-03i"}));

  // In English the side letters stay those the viewer reads.
  hub_->cambiaIdioma(1);
  ASSERT_EQ(hub_->textos().gabor.grabada, "Gabor figure saved as ");
  EXPECT_EQ(d().OptDcha[1].caption(), "d");
  ASSERT_TRUE(d().CmdGrabaGabor.click());
  d().Text1[0].setText("5");
  ASSERT_TRUE(d().OptDcha[1].click());
  ASSERT_TRUE(d().CmdSaveGabor.click());
  EXPECT_EQ(r_.cajas().last().text, "Gabor figure saved as 05-03d");
  EXPECT_TRUE(QFileInfo::exists(carpetaEstereo() + "05-03d"));
}

TEST(NombreParEstereo, SoloUnDigitoDel1Al9) {
  EXPECT_EQ(NombreParEstereo("2", "3", true), "02-03d");
  EXPECT_EQ(NombreParEstereo(" 9 ", "1", false), "09-01i");
  const std::pair<const char*, const char*> rechazados[] = {
      {"0", "3"}, {"10", "3"}, {"a", "3"}, {"", "3"}, {"2", ""}, {"2", "../x"}, {"2", "/"},
      {"..", "3"}, {"2", "3d"}, {"-1", "3"}, {"2", "\\"}, {"٣", "3"}};
  for (const auto& [nivel, figura] : rechazados) {
    const QString n = QString::fromUtf8(nivel), f = QString::fromUtf8(figura);
    EXPECT_FALSE(NombreParEstereo(n, f, true)) << nivel << " " << figura;
    EXPECT_FALSE(NombreParEstereo(n, f, false)) << nivel << " " << figura;
  }
}

TEST_F(Diseno, RechazaLosNombresQueLaBibliotecaNoAdmite) {
  Abre();
  ASSERT_TRUE(d().FrmGabor.mouseDown(1, 2, 100, 100));
  ASSERT_TRUE(d().CmdGrabaGabor.click());
  const std::pair<const char*, const char*> rechazados[] = {
      {"0", "3"}, {"-", "3"}, {"x", "1"}, {"", "3"}, {"../..", "1"}, {"2", "/etc"}};
  for (const auto& [nivel, figura] : rechazados) {
    SCOPED_TRACE(std::string(nivel) + " " + figura);
    r_.cajas().clear();
    d().Text1[0].setText(QString::fromLatin1(nivel));
    d().Text1[1].setText(QString::fromLatin1(figura));
    ASSERT_TRUE(d().CmdSaveGabor.click());
    ASSERT_EQ(r_.cajas().count(), 1);
    EXPECT_EQ(r_.cajas().last().text, "El grupo y la figura deben ser un número del 1 al 9");
    EXPECT_TRUE(d().Frame3.visible());
  }
  EXPECT_FALSE(QDir(carpetaEstereo()).exists());
  EXPECT_EQ(QDir(r_.raiz() + "Prog").entryList(QDir::Files), QStringList());
  ASSERT_TRUE(d().CmdCancelGabor.click());
  EXPECT_FALSE(d().Frame3.visible());
}

TEST_F(Diseno, LaAyudaMuestraLaUltimaPagina) {
  Abre();
  // Without help slides there is nothing to show and nothing breaks.
  ASSERT_TRUE(d().CmdAyudaProg.click());
  EXPECT_FALSE(hub_->ayudaAbierta());
  // Hover captions.
  ASSERT_TRUE(d().CmdClose.mouseMove(0, 0, 10, 10));
  EXPECT_TRUE(d().TexCmd[1].visible());
  EXPECT_EQ(d().TexCmd[1].caption(), " Exit ");
  EXPECT_FALSE(d().TexCmd[0].visible());
  ASSERT_TRUE(d().FrmGabor.mouseMove(0, 0, 10, 10));
  EXPECT_FALSE(d().TexCmd[1].visible());
  // Straight off a button onto another control: its caption goes with the pointer.
  for (platform::Image* b : {&d().CmdAyudaProg, &d().CmdClose, &d().CmdGrabaGabor}) {
    if (!b->visible()) b->show();
    ASSERT_TRUE(b->mouseMove(0, 0, 10, 10)) << b->name().toStdString();
    ASSERT_TRUE(b->mouseLeave());
    for (platform::Label* t : d().TexCmd.elements()) EXPECT_FALSE(t->visible()) << b->name().toStdString();
  }
}

}  // namespace
}  // namespace veq::prueba
