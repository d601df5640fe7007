// The field test's main-screen buttons and its preferences panel on a temporary installation:
// pictures and hover captions, the option icons, the save-preferences and print boxes, the
// help slides, the exit, the panel's rows, fixation, colours and defaults, and the texts that
// are cut to fit.
#include "programs/visual_field/ventana_campo.h"

#include "common/numeros.h"
#include "platform/keys.h"
#include "platform/printer.h"
#include "shell/testing/arnes_prueba.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <map>

namespace veq {
namespace {

using platform::PictureButton;
namespace key = platform::key;

constexpr const char* kPrefe =
    "\"40\",\"4\",\"4\",\"3.5\",\"3\",\"20\",\"5\"\r\n\"0.1\",\"1.5\",\"1.3\",\"0.4\",\"2.5\",\"1011\"\r\n"
    "\"11000\",0,0,0,1,1,3,\"15\",\"1.5\"\r\n\"205-0-55\",255,255,255,1,2,3\r\n"
    "12632256,8454016,8421631,16744576,8421504\r\n";

// n white help slides Diapositiva1.jpg ... in a folder of the installation.
void EscribeDiapositivas(prueba::Instalacion& inst, const QString& carpeta, int n) {
  QImage imagen(40, 30, QImage::Format_RGB32);
  imagen.fill(Qt::white);
  QByteArray jpg;
  QBuffer buffer(&jpg);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(imagen.save(&buffer, "JPG"));
  for (int k = 1; k <= n; ++k) inst.escribe(carpeta + QStringLiteral("/Diapositiva%1.jpg").arg(k), jpg);
}

class PanelesCampo : public ::testing::Test {
 protected:
  PanelesCampo() {
    ConfigComunes c;
    c.anchoPantalla = 40;
    c.altoPantalla = 30;
    inst.escribeComunes(c);
    inst.escribeEnlace(DatosEnlace{});
    inst.escribe(QStringLiteral("Pref/PrefeCampo"), kPrefe);
  }
  VentanaCampo& inicia() {
    a.crea();
    VentanaCampo& v = a.inicia();
    EXPECT_EQ(a.vecesFin(), 0);
    return v;
  }
  void escribeDiapositivas(const QString& carpeta, int n) { EscribeDiapositivas(inst, carpeta, n); }

  prueba::ArranqueDe<VentanaCampo> a{DefinicionCampo(), QSize(1920, 1080)};
  prueba::Instalacion& inst = a.inst;
};

TEST_F(PanelesCampo, BotonesConImagenYLeyendaQueSeVaAlSalir) {
  VentanaCampo& v = inicia();
  struct Caso {
    PictureButton* boton;
    int caption;
    const char* texto;
  } casos[] = {
      {&v.CmdInicio, 0, " Inicia "},         {&v.CmdAjustes, 1, " Ver preferencias "},
      {&v.CmdGraficos, 5, " Ver gráficos "}, {&v.CmdFigura, 6, " Compara campos "},
      {&v.CmdCiego, 7, " Ajuste pto. ciego "}, {&v.CmdImprime, 8, " Imprime "},
      {&v.CmdProgreso, 9, " Gráfico de progreso "}, {&v.CmdVuelve, 11, " Fin del programa "},
      {&v.CmdPrefe, 12, " Graba preferencias "},
  };
  for (const Caso& c : casos) {
    EXPECT_FALSE(c.boton->picture().isNull()) << c.texto;
    c.boton->mouseMove(0, 0, 10, 10);
    EXPECT_TRUE(v.TexCmd[c.caption].visible()) << c.texto;
    EXPECT_EQ(v.TexCmd[c.caption].text(), QString::fromUtf8(c.texto));
    // Centred under its own frame.
    const double centro = v.TexCmd[c.caption].left() + v.TexCmd[c.caption].width() / 2;
    // (the blind-spot button, smaller, sits a little right of its frame's centre)
    EXPECT_NEAR(centro, v.Botones.left() + c.boton->left() + c.boton->width() / 2, c.boton == &v.CmdCiego ? 35 : 2) << c.texto;
    c.boton->mouseLeave();
    EXPECT_FALSE(v.TexCmd[c.caption].visible()) << c.texto;
  }
  v.CmdAyuda.mouseMove(0, 0, 10, 10);
  EXPECT_TRUE(v.TexCmd[10].visible());
  v.FrmDatos.mouseMove(0, 0, 10, 10);
  EXPECT_FALSE(v.TexCmd[10].visible());
}

TEST_F(PanelesCampo, IconosDeOpcionCambianSuEstadoImagenYLeyenda) {
  VentanaCampo& v = inicia();
  struct Caso {
    PictureButton* boton;
    int caption;
    int* estado;
    const char *antes, *despues;
  } casos[] = {
      {&v.CmdPausa, 18, &v.param.opciones[OpcionLeyendas], " Sin leyendas ", " Leyendas "},
      {&v.CmdSonido, 13, &v.param.opciones[OpcionSonido], " Sonido ", " Sin sonido "},
      {&v.CmdFalsos, 14, &v.param.opciones[OpcionFalsos], " Hay falsos ", " Sin falsos "},
      {&v.CmdInterpola, 15, &v.param.opciones[OpcionInterpola], " Interpola ", " No interpola "},
      {&v.CmdDinamico, 16, &v.param.estatico, " Dinámico ", " Estático "},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(v.TexCmd[c.caption].text(), QString::fromUtf8(c.antes));
    const QImage antes = c.boton->picture();
    const int estado = *c.estado;
    c.boton->click();
    EXPECT_EQ(*c.estado, 1 - estado) << c.antes;
    EXPECT_EQ(v.TexCmd[c.caption].text(), QString::fromUtf8(c.despues));
    EXPECT_NE(c.boton->picture(), antes) << c.antes;
    c.boton->mouseMove(0, 0, 5, 5);
    EXPECT_TRUE(v.TexCmd[c.caption].visible());
    c.boton->mouseLeave();
    EXPECT_FALSE(v.TexCmd[c.caption].visible());
  }
  // The data panel's switch row shows the same state as the icon.
  EXPECT_EQ(v.LabelO[1].text(), QStringLiteral("No se presentan puntos falsos"));
}

TEST_F(PanelesCampo, CajaDeGrabarPreferenciasEImpresion) {
  VentanaCampo& v = inicia();
  inst.borra(QStringLiteral("Pref/PrefeCampo"));
  v.CmdPrefe.click();
  EXPECT_TRUE(v.FrmPrefe.visible());
  v.CmdCancelPrefe.click();
  EXPECT_FALSE(v.FrmPrefe.visible());
  EXPECT_FALSE(inst.existe(QStringLiteral("Pref/PrefeCampo")));
  v.CmdPrefe.click();
  v.CmdOKPrefe.click();
  EXPECT_FALSE(v.FrmPrefe.visible());
  // As read, but for the last map colour, which is the background grey in force (55).
  std::string escrito = kPrefe;
  escrito.replace(escrito.find("8421504"), 7, "3618615");
  EXPECT_EQ(inst.lee(QStringLiteral("Pref/PrefeCampo")).toStdString(), escrito);
  EXPECT_EQ(v.Linea[1].text(), QStringLiteral("Se han grabado las preferencias"));

  // Printing goes through its box; without a printer the page is a PDF file and the box says so.
  QTemporaryDir carpeta;
  const platform::PrintSettings antes = platform::defaultPrintSettings();
  platform::PrintSettings ajustes;
  ajustes.pdfFolder = carpeta.path();
  platform::setDefaultPrintSettings(ajustes);
  v.CmdImprime.click();
  EXPECT_TRUE(v.FrmImprime.visible());
  v.CmdOKPrint.click();
  platform::setDefaultPrintSettings(antes);
  EXPECT_FALSE(v.FrmImprime.visible());
  EXPECT_EQ(QDir(carpeta.path()).entryList({QStringLiteral("*.pdf")}).size(), 1);
  EXPECT_FALSE(v.destinoImpresion.isEmpty());
  EXPECT_EQ(a.vecesFin(), 0);
}

TEST_F(PanelesCampo, AyudaRecorreLasDiapositivasYSalir) {
  escribeDiapositivas(QStringLiteral("Prog/Ayuda/VEQ_Rokvane/VEQ_Campo"), 4);
  VentanaCampo& v = inicia();
  ASSERT_EQ(v.ultimaDiapositiva, 4);
  v.CmdAyuda.click();
  EXPECT_TRUE(v.Ayuda[0].visible());
  // A click pages on, round to the first; the right button closes the help.
  for (int k : {1, 2, 3, 0}) {
    v.Ayuda[v.diapositiva].mouseDown(1, 0, 5, 5);
    EXPECT_TRUE(v.Ayuda[k].visible()) << k;
  }
  v.Ayuda[0].mouseDown(2, 0, 5, 5);
  EXPECT_FALSE(v.Ayuda[0].visible());
  EXPECT_FALSE(v.ayudaVisible);
  // The preferences panel's help is the third slide.
  v.CmdAjustes.click();
  v.CmdAyuda2.click();
  EXPECT_TRUE(v.Ayuda[2].visible());
  v.Form_Click();
  EXPECT_FALSE(v.Ayuda[2].visible());

  v.CmdVuelve.click();
  EXPECT_EQ(a.vecesFin(), 1);
}

// Fewer slides than the help buttons expect: the preferences help shows the last there is, the
// comparison help the last one, and with none nothing shows.
TEST(PanelesAyuda, LasAyudasConPocasDiapositivas) {
  struct Caso {
    int diapositivas;
    int preferencias, comparacion;  // the slide each help shows; -1 none
  } casos[] = {{0, -1, -1}, {1, 0, 0}, {2, 1, 1}, {11, 2, 10}};
  for (const Caso& k : casos) {
    prueba::ArranqueDe<VentanaCampo> a{DefinicionCampo(), QSize(1920, 1080)};
    ConfigComunes c;
    c.anchoPantalla = 40;
    c.altoPantalla = 30;
    a.inst.escribeComunes(c);
    a.inst.escribeEnlace(DatosEnlace{});
    a.inst.escribe(QStringLiteral("Pref/PrefeCampo"), kPrefe);
    EscribeDiapositivas(a.inst, QStringLiteral("Prog/Ayuda/VEQ_Rokvane/VEQ_Campo"), k.diapositivas);
    a.crea();
    VentanaCampo& v = a.inicia();
    ASSERT_EQ(v.ultimaDiapositiva, k.diapositivas);
    const auto visible = [&v] {
      int cual = -1;
      for (platform::Image* d : v.Ayuda.elements())
        if (d->visible()) cual = d->index();
      return cual;
    };
    v.CmdAjustes.click();
    v.CmdAyuda2.click();
    EXPECT_EQ(visible(), k.preferencias) << k.diapositivas;
    v.CmdHome.click();
    v.Form_Click();
    v.CmdFigura.click();
    v.comparacion.CmdAyuda3.click();
    EXPECT_EQ(visible(), k.comparacion) << k.diapositivas;
    // Over the comparison a click on the slide closes it and shows no other.
    if (k.comparacion >= 0) v.Ayuda[k.comparacion].mouseDown(1, 0, 5, 5);
    EXPECT_EQ(visible(), -1) << k.diapositivas;
    EXPECT_EQ(a.vecesFin(), 0);
  }
}

TEST_F(PanelesCampo, PanelDePreferenciasFilasFijacionYAngulos) {
  VentanaCampo& v = inicia();
  v.CmdAjustes.click();
  ASSERT_TRUE(v.Preferen.visible());
  EXPECT_EQ(v.Dato2[FilaPresentacion].text(), QStringLiteral("0.4"));
  EXPECT_EQ(v.Dato2[FilaAnguloMaximo].text(), QStringLiteral("20"));
  // The screen's largest angles at 40 cm, and the maximum angle's row reaches the first.
  EXPECT_EQ(v.Label6A[1].text(), QStringLiteral("Horizontal: 26.6"));
  EXPECT_EQ(v.Label6A[2].text(), QStringLiteral("Vertical: 20.6"));
  EXPECT_EQ(v.param.limites[FilaAnguloMaximo].alto, 27);
  // The preview stands under the angles frame, over the panel.
  EXPECT_TRUE(v.Campo.visible());
  EXPECT_EQ(v.Campo.left(), v.Frame5.left());
  struct Caso {
    int fila;
    const char* tecleado;
    float valor;
    bool mensaje;
  } casos[] = {
      {FilaMeridianos, "25", 12, false},  {FilaMeridianos, "1", 3, false},
      {FilaAnguloMaximo, "26,5", 26.5f, false}, {FilaVelocidad, "0.2", 0.2f, false},
      {FilaPresentacion, "0", 0.4f, true},  // a zero presentation time is refused
      {FilaPresentacion, "abc", 0.4f, true}, {FilaDistancia, "0.5", 40, true},
  };
  for (const Caso& c : casos) {
    v.Mensaje.hide();
    v.Dato2[c.fila].setText(QString::fromLatin1(c.tecleado));
    int tecla = key::Enter;
    v.Dato2_KeyPress(c.fila, tecla);
    EXPECT_FLOAT_EQ(v.param.valorDe(c.fila), c.valor) << c.tecleado;
    EXPECT_EQ(v.Mensaje.visible(), c.mensaje) << c.tecleado;
  }
  EXPECT_EQ(v.Linea[1].text(), QStringLiteral("El tiempo de presentación no puede ser 0"));
  // Fixation: the flash box only for the still ball, and the preview's mark follows at once.
  EXPECT_EQ(v.param.fijacion, 3);
  EXPECT_FALSE(v.ChkFlash.enabled());
  v.OptFija[1].click();
  EXPECT_EQ(v.param.fijacion, 1);
  EXPECT_TRUE(v.Rabre.running());
  EXPECT_FALSE(v.ChkFlash.enabled());
  v.OptFija[4].click();
  EXPECT_TRUE(v.ChkFlash.enabled());
  EXPECT_TRUE(v.Apaga.running());
  v.ChkFlash.click();
  EXPECT_EQ(v.param.flash, 0);
  EXPECT_FALSE(v.Apaga.running());
  // The panel's icons: each shows its own caption, gone when the pointer leaves it.
  const std::pair<PictureButton*, const char*> iconos[] = {
      {&v.CmdGrabaPrefe, " Graba preferencias "}, {&v.CmdAyuda2, " Ayuda "},
      {&v.CmdHome, " Menú "}, {&v.CmdDefecto, " Preferencias por defecto "}};
  for (int i = 0; i < 4; ++i) {
    iconos[i].first->mouseMove(0, 0, 5, 5);
    EXPECT_TRUE(v.TexCmd2[i].visible()) << i;
    EXPECT_EQ(v.TexCmd2[i].text(), QString::fromUtf8(iconos[i].second));
    for (int j = 0; j < 4; ++j) {
      if (j != i) {
        EXPECT_FALSE(v.TexCmd2[j].visible()) << i << j;
      }
    }
    iconos[i].first->mouseLeave();
    EXPECT_FALSE(v.TexCmd2[i].visible()) << i;
  }
  // Back on the main screen: the data panel shows what the panel changed.
  v.Dato2[FilaBlanco].setText(QStringLiteral("2.5"));  // typed, not confirmed
  v.CmdHome.click();
  EXPECT_FALSE(v.Preferen.visible());
  EXPECT_FALSE(v.panelPreferencias);
  EXPECT_FLOAT_EQ(v.param.valor[FilaBlanco], 2.5f);
  EXPECT_EQ(v.DatoA[FilaBlanco].text(), QStringLiteral("2.5"));
  EXPECT_EQ(v.Dato1[FilaMeridianos].text(), QStringLiteral("3"));
  EXPECT_EQ(v.Campo.left(), v.FrmAngulos.left() + v.FrmAngulos.width() + 120);
}

TEST_F(PanelesCampo, DeslizadorYMasMenosEnLosDosPaneles) {
  VentanaCampo& v = inicia();
  EXPECT_FALSE(v.Deslizador.visible());
  ASSERT_TRUE(v.LabelA[FilaBlanco].click());
  ASSERT_TRUE(v.Deslizador.visible());
  EXPECT_EQ(v.LblMin.text(), QStringLiteral("min 1"));
  EXPECT_EQ(v.LblMax.text(), QStringLiteral("max 20"));
  EXPECT_EQ(v.DatoA[FilaBlanco].foreColor(), v.colores[5]);
  // +/- by the row's step, with its decimals; the preview follows.
  ASSERT_TRUE(v.DatMas.click());
  EXPECT_FLOAT_EQ(v.param.valor[FilaBlanco], 3.6f);
  ASSERT_TRUE(v.DatMenos.click());
  ASSERT_TRUE(v.DatMenos.click());
  EXPECT_FLOAT_EQ(v.param.valor[FilaBlanco], 3.4f);
  EXPECT_EQ(v.DatoA[FilaBlanco].text(), QStringLiteral("3.4"));
  // Dragged past the track's end: the highest value.
  ASSERT_TRUE(v.Deslizador.mouseDown(1, 0, 30, 30));
  ASSERT_TRUE(v.Deslizador.mouseMove(1, 0, 30 + 99999, 30));
  ASSERT_TRUE(v.Deslizador.mouseUp(1, 0, 30, 30));
  EXPECT_FLOAT_EQ(v.param.valor[FilaBlanco], 20);
  EXPECT_EQ(v.DatoA[FilaBlanco].text(), QStringLiteral("20"));
  // The "max" label shows its own box; a limit equal to the other is refused, a new one kept
  // as a whole number.
  ASSERT_TRUE(v.LblMax.click());
  EXPECT_TRUE(v.ValorMax.visible());
  EXPECT_EQ(v.MaxValor.text(), QStringLiteral("20"));
  ASSERT_TRUE(v.LblMin.click());
  EXPECT_TRUE(v.ValorMin.visible());
  EXPECT_FALSE(v.ValorMax.visible());
  v.MinValor.setText(QStringLiteral("20"));
  ASSERT_TRUE(v.MinValor.keyPress(13));
  EXPECT_EQ(v.param.limites[FilaBlanco].bajo, 1);
  ASSERT_TRUE(v.LblMax.click());
  v.MaxValor.setText(QStringLiteral("15,4"));
  ASSERT_TRUE(v.MaxValor.keyPress(13));
  EXPECT_EQ(v.param.limites[FilaBlanco].alto, 15);
  EXPECT_EQ(v.LblMax.text(), QStringLiteral("max 15"));

  // The preferences panel's rows take the same slider, above the panel.
  v.CmdAjustes.click();
  EXPECT_FALSE(v.Deslizador.visible());
  ASSERT_TRUE(v.LabelP[FilaPresentacion].click());
  ASSERT_TRUE(v.Deslizador.visible());
  EXPECT_EQ(v.Label5.text(), QStringLiteral("Presentación"));
  EXPECT_GT(v.Deslizador.top(), v.Frame4.top() + v.Frame4.height());
  // + goes 1.4, 2.4, 3.4, 4.4 and then stops at the highest, 5.
  for (float esperado : {1.4f, 2.4f, 3.4f, 4.4f, 5.0f}) {
    ASSERT_TRUE(v.DatMas.click());
    EXPECT_FLOAT_EQ(v.param.valor[FilaPresentacion], esperado);
  }
  EXPECT_EQ(v.Dato2[FilaPresentacion].text(), QStringLiteral("5"));
  // Down to the row's lowest, 0, is refused: no presentation time at all.
  v.param.valor[FilaPresentacion] = 0.4f;
  v.ColocaDeslizador();
  ASSERT_TRUE(v.DatMenos.click());
  EXPECT_FLOAT_EQ(v.param.valor[FilaPresentacion], 0.4f);
  EXPECT_EQ(v.Linea[1].text(), QStringLiteral("El tiempo de presentación no puede ser 0"));
  v.CmdHome.click();
  EXPECT_FALSE(v.Deslizador.visible());
  EXPECT_LT(v.LinDes.top(), v.Preferen.height());
  EXPECT_EQ(v.LinDes.left(), v.FrmAngulos.left() + 2 * v.Cabeza.height());
}

TEST_F(PanelesCampo, ColoresDelPanelYPreferenciasPorDefecto) {
  VentanaCampo& v = inicia();
  v.CmdAjustes.click();
  EXPECT_EQ(v.ColFon[1].backColor(), platform::rgb(55, 55, 55));
  EXPECT_EQ(v.Label3[0].text(), QStringLiteral("205"));
  // The other background: its grey is the complement, colour 0 too.
  v.ColFon[0].click();
  EXPECT_EQ(v.param.color.fondo, 0);
  EXPECT_EQ(v.Campo.backColor(), platform::rgb(200, 200, 200));
  EXPECT_EQ(v.ColPer[0].backColor(), platform::rgb(50, 50, 50));
  EXPECT_EQ(v.ColMed[0].backColor(), platform::rgb(50, 50, 50));
  // The order button swaps hues 2 and 3, then 1 and 3.
  v.CmdOrden.click();
  EXPECT_EQ(v.param.color.ordenes, (std::array<int, 3>{1, 3, 2}));
  EXPECT_EQ(v.ColPer[2].backColor(), platform::rgb(0, 0, 255));
  v.CmdOrden.click();
  EXPECT_EQ(v.param.color.ordenes, (std::array<int, 3>{2, 3, 1}));
  // A row chosen by its swatch or label, and the colour-choice box giving hue 1 the blue channel.
  v.Label6[12].click();
  EXPECT_EQ(v.param.filaColor, 2);
  v.Label6[3].click();  // "Fondo" selects nothing
  EXPECT_EQ(v.param.filaColor, 2);
  v.CmdElige.click();
  EXPECT_TRUE(v.Colores.visible());
  EXPECT_FALSE(v.ShPer.visible());
  v.Elige[3].click();
  v.ColPer[1].click();
  EXPECT_EQ(v.param.color.ordenes[0], 3);
  EXPECT_EQ(v.param.coloresMapa[1], 16744576);
  EXPECT_EQ(v.param.coloresMapa[3], 8454016);

  // Defaults: the button's grey model, the limits kept, written when the next message closes.
  v.param.limites[FilaMeridianos] = {20, 3};
  inst.borra(QStringLiteral("Pref/PrefeCampo"));
  v.CmdDefecto.click();
  EXPECT_EQ(v.param.color.gris.c, 50);
  EXPECT_EQ(v.param.color.fondo, 1);
  EXPECT_EQ(v.param.limites[FilaMeridianos].alto, 20);
  EXPECT_EQ(v.Dato2[FilaMeridianos].text(), QStringLiteral("4"));
  EXPECT_TRUE(v.OptFija[3].value());
  EXPECT_EQ(v.ColFon[1].backColor(), platform::rgb(50, 50, 50));
  EXPECT_FALSE(inst.existe(QStringLiteral("Pref/PrefeCampo")));
  v.MuestraMensaje(QStringLiteral("x"));
  a.reloj.advance(1000);
  ASSERT_TRUE(inst.existe(QStringLiteral("Pref/PrefeCampo")));
  EXPECT_TRUE(inst.lee(QStringLiteral("Pref/PrefeCampo")).contains("\"205-0-50\""));
}

// The preferences slider's grey modes: a colour row's level or the background's grey, 0 to
// 255, by drag or +/-; the "min"/"max" boxes stay closed.
TEST_F(PanelesCampo, DeslizadorEnLosModosDeGris) {
  VentanaCampo& v = inicia();
  v.CmdAjustes.click();
  struct Caso {
    const char* que;
    std::function<void()> elige;
    const char* rotulo;
    int valorInicial;
    std::function<int()> nivel;   // what the slider drives
    std::function<int()> efecto;  // where the model takes it
    int efectoMas1;               // after one +
    int efectoArrastreMax;        // after a drag past the right end
  } casos[] = {
      {"colour 0, background grey c", [&] { v.ColPer[0].click(); }, "Color 0", 205,
       [&] { return v.Label3[0].text().toInt(); }, [&] { return v.param.color.gris.a; }, 206, 255},
      {"hue 2", [&] { v.Label3[2].click(); }, "Color 2", 255,
       [&] { return v.param.color.niveles[1]; }, [&] { return v.param.color.niveles[1]; }, 255, 255},
      {"grey b", [&] { v.Label6[14].click(); }, "Nivel de gris", 0,
       [&] { return v.param.color.gris.b; }, [&] { return v.param.color.gris.b; }, 1, 255},
      // With the complementary background the board's grey is 255 - c.
      {"background 0", [&] { v.ColFon[0].click(); }, "Fondo", 200,
       [&] { return 255 - v.param.color.gris.c; }, [&] { return v.param.color.gris.c; }, 54, 0},
  };
  for (const Caso& c : casos) {
    c.elige();
    ASSERT_TRUE(v.Deslizador.visible()) << c.que;
    EXPECT_EQ(v.Label5.text(), QString::fromUtf8(c.rotulo)) << c.que;
    EXPECT_EQ(v.LblMin.text(), QStringLiteral("min 0")) << c.que;
    EXPECT_EQ(v.LblMax.text(), QStringLiteral("max 255")) << c.que;
    EXPECT_EQ(c.nivel(), c.valorInicial) << c.que;
    ASSERT_TRUE(v.DatMas.click());
    EXPECT_EQ(c.efecto(), c.efectoMas1) << c.que;
    ASSERT_TRUE(v.Deslizador.mouseDown(1, 0, 30, 30));
    ASSERT_TRUE(v.Deslizador.mouseMove(1, 0, 30 + 99999, 30));
    ASSERT_TRUE(v.Deslizador.mouseUp(1, 0, 30, 30));
    EXPECT_EQ(c.nivel(), 255) << c.que;
    EXPECT_EQ(c.efecto(), c.efectoArrastreMax) << c.que;
    ASSERT_TRUE(v.LblMax.click());
    EXPECT_FALSE(v.ValorMax.visible()) << c.que;
  }
  // The swatches follow: background 0 at 255 shows white on the board, colour 0 is 255 - a.
  EXPECT_EQ(v.Campo.backColor(), platform::rgb(255, 255, 255));
  EXPECT_EQ(v.ColPer[0].backColor(), platform::rgb(0, 0, 0));
  EXPECT_EQ(v.Label3[4].text(), QStringLiteral("255"));
  EXPECT_EQ(v.ColPer[2].backColor(), platform::rgb(255, 255, 255));
  // Dragging back to 30 on the complementary background: c becomes 225.
  ASSERT_TRUE(v.Deslizador.mouseDown(1, 0, 30, 30));
  ASSERT_TRUE(v.Deslizador.mouseMove(1, 0, 30 - 99999, 30));
  for (int k = 0; k < 30; ++k) ASSERT_TRUE(v.DatMas.click());
  EXPECT_EQ(v.param.color.gris.c, 225);
  EXPECT_EQ(v.Campo.backColor(), platform::rgb(30, 30, 30));
  // Back on a parameter row the slider edits the row again.
  ASSERT_TRUE(v.LabelP[FilaBlanco].click());
  EXPECT_EQ(v.LblMax.text(), QStringLiteral("max 20"));
}

TEST_F(PanelesCampo, ValoresDelArchivoDentroDeSusLimitesYPresentacionNulaRechazada) {
  std::string prefe = kPrefe;
  prefe.replace(prefe.find("\"4\",\"4\""), 7, "\"25\",\"0.2\"");  // 25 meridians, a central size below 1
  prefe.replace(prefe.find("\"0.4\""), 5, "\"0\"");              // no presentation time
  inst.escribe(QStringLiteral("Pref/PrefeCampo"), QByteArray::fromStdString(prefe));
  VentanaCampo& v = inicia();
  EXPECT_FLOAT_EQ(v.param.valor[FilaMeridianos], 12);
  EXPECT_FLOAT_EQ(v.param.valor[FilaCentral], 1);
  EXPECT_FLOAT_EQ(v.param.valor[FilaPresentacion], 0.4f);
  EXPECT_TRUE(v.Mensaje.visible());
  EXPECT_EQ(v.Linea[1].text(), QStringLiteral("El tiempo de presentación no puede ser 0"));
}

TEST(PanelesTextos, ArchivosDeIdiomaQueNoBastanDanLosTextosIncorporados) {
  struct Caso {
    const char* que;
    int textosIdioma;
    QByteArray linea39;
    const char* titulo;
  } casos[] = {
      {"complete", 720, "I39", "G156"},
      {"one text short of the highest line used", 628, "I39", "Campo Visual"},
      {"a save question longer than 32 characters", 720, QByteArray(33, 'x'), "Campo Visual"},
  };
  for (const Caso& c : casos) {
    prueba::ArranqueDe<VentanaCampo> a(DefinicionCampo(), QSize(1920, 1080));
    ConfigComunes comunes;
    comunes.anchoPantalla = 40;
    comunes.altoPantalla = 30;
    a.inst.escribeComunes(comunes);
    a.inst.escribeEnlace(DatosEnlace{});
    a.inst.escribeTextos(0, 400, 300, c.textosIdioma);
    QByteArray idioma = QByteArray::number(c.textosIdioma) + "\r\n";
    for (int n = 1; n <= c.textosIdioma; ++n) idioma += (n == 39 ? c.linea39 : "I" + QByteArray::number(n)) + "\r\n";
    a.inst.escribe(QStringLiteral("Pref/Idioma0"), idioma);
    a.inst.creaCarpeta(QStringLiteral("Prog/I2"));
    VentanaCampo& v = a.inicia();
    ASSERT_EQ(a.vecesFin(), 0) << c.que;
    EXPECT_EQ(v.CmdPrograma.text(), QString::fromLatin1(c.titulo)) << c.que;
  }
}

TEST(PanelesTextos, CortesDeLasEtiquetasYCancelaAnchoEnElIdioma2) {
  prueba::ArranqueDe<VentanaCampo> a(DefinicionCampo(), QSize(1920, 1080));
  ConfigComunes c;
  c.anchoPantalla = 40;
  c.altoPantalla = 30;
  c.idioma = 2;
  a.inst.escribeComunes(c);
  a.inst.escribeEnlace(DatosEnlace{});
  // Language files whose line k reads "I<k>", but for three labels too long for their place,
  // and the help folder they name.
  a.inst.escribeTextos(2, 400, 300, 720);
  auto archivo = [](const char* letra, int cuenta, std::map<int, QByteArray> propias) {
    QByteArray b = QByteArray::number(cuenta) + "\r\n";
    for (int n = 1; n <= cuenta; ++n)
      b += (propias.count(n) ? propias[n] : QByteArray(letra) + QByteArray::number(n)) + "\r\n";
    return b;
  };
  a.inst.escribe(QStringLiteral("Pref/Idioma2"), archivo("I", 720, {{171, "Background"}, {186, "Measuring"}}));
  a.inst.escribe(QStringLiteral("Pref/Grupos2"), archivo("R", 300, {{154, "Blindsp"}}));
  a.inst.creaCarpeta(QStringLiteral("Prog/I2"));
  VentanaCampo& v = a.inicia();
  ASSERT_EQ(a.vecesFin(), 0);
  EXPECT_EQ(v.CmdCancelP.width(), 1200);
  EXPECT_EQ(v.CmdCancelaBusca.width(), 1200);
  EXPECT_EQ(v.Label6[3].text(), QStringLiteral("Backg."));
  EXPECT_EQ(v.LbMedida.text(), QStringLiteral("Measuri"));
  EXPECT_EQ(v.LbCiego.text(), QStringLiteral("Blindsp"));
  EXPECT_DOUBLE_EQ(v.LbCiego.font().points, 12);
  EXPECT_EQ(v.OptFija[3].text(), QStringLiteral("I410"));
  EXPECT_EQ(v.TexCmd2[3].text(), QStringLiteral(" R131 "));
  // The messages the files have no line for keep their built-in (English) wording.
  EXPECT_EQ(v.mensaje(9), QStringLiteral("The presentation time cannot be 0"));
}

}  // namespace
}  // namespace veq
