// The colour panels of the preferences screen: the swatches painted from the colour tables,
// the picks between a swatch and an anaglyph target in both orders, the full-screen view, the
// caption styles of the syntonic names and the vertical title of the normal panel.
#include <gtest/gtest.h>

#include <QRect>
#include <QWidget>

#include "common/tabla_colores.h"
#include "hub/editor_colores.h"
#include "hub/pantalla_preferencias.h"
#include "hub/tests/support_raiz.h"

namespace veq::prueba {
namespace {

using platform::Color;
using platform::rgb;


// A hub on the preferences screen, with the target colours the preferences screen would give.
class Colores : public ::testing::Test {
 protected:
  void SetUp() override { Arranca(); }
  void Arranca() {
    hub_ = &r_.arranca();
    ASSERT_TRUE(hub_->iniciado());
    r_.abrePantalla(1);
    ASSERT_TRUE(hub_->Preferen.visible());
    e().ColorObjetivo = [this](int i) -> std::optional<ColorRGB> {
      ++pedidos_;
      return objetivos_[static_cast<size_t>(i)];
    };
  }
  EditorColores& e() { return hub_->editorColores(); }

  RaizHub r_;
  VentanaHub* hub_ = nullptr;
  std::array<std::optional<ColorRGB>, 3> objetivos_{ColorRGB{160, 160, 160}, ColorRGB{180, 82, 82},
                                                    ColorRGB{70, 140, 140}};
  int pedidos_ = 0;
};

// Either panel, seen through the same questions.
struct Panel {
  int modo;
  platform::ControlArray<platform::Label>& muestras;
  platform::Shape& marco;
  platform::CommandButton& ver;
};
Panel PanelDe(EditorColores& e, int modo) {
  return modo == 0 ? Panel{0, e.ColNor, e.ShN, e.CmdVerNor} : Panel{1, e.ColSyn, e.ShS, e.CmdVerSyn};
}

TEST_F(Colores, LasMuestrasTomanLasTablasInstaladas) {
  const std::vector<ColorRGB> normal = NormalDefecto();
  ASSERT_EQ(e().ColNor.count(), 48);
  for (int i = 0; i < 45; ++i) EXPECT_EQ(e().ColNor[i].backColor(), ColorDe(normal[static_cast<size_t>(i)])) << i;
  // The last three come from the installed Color0.
  const std::optional<std::vector<ColorRGB>> extra = LeeColor0(r_.pref("Color0"));
  ASSERT_TRUE(extra);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(e().ColNor[45 + i].backColor(), ColorDe((*extra)[static_cast<size_t>(i)]));
  const std::vector<ColorNombrado> syntonic = SyntonicDefecto();
  ASSERT_EQ(e().ColSyn.count(), 32);
  for (int i = 0; i < 32; ++i) EXPECT_EQ(e().ColSyn[i].backColor(), ColorDe(syntonic[static_cast<size_t>(i)].color)) << i;
  EXPECT_FALSE(e().CmdVerNor.enabled());
  EXPECT_FALSE(e().CmdVerSyn.enabled());
  EXPECT_FALSE(e().CmdVerNor.click()) << "nothing to view before a pick";
}

TEST(ColoresArranque, UnaTablaSyntonicCortaDejaLasDemasMuestrasComoEstaban) {
  RaizHub r;
  std::vector<ColorNombrado> corta;
  for (int i = 0; i <= 22; ++i) corta.push_back({QStringLiteral("n%1").arg(i), {i, 2 * i, 3 * i}});
  r.escribe(r.pref("ColorSyntonic"), BytesColorSyntonic(corta, QDate(2024, 1, 1)));
  VentanaHub& hub = r.arranca();
  ASSERT_TRUE(hub.iniciado());
  EditorColores& e = hub.editorColores();
  for (int i = 0; i <= 22; ++i) {
    EXPECT_EQ(e.ColSyn[i].backColor(), rgb(i, 2 * i, 3 * i)) << i;
    EXPECT_EQ(e.LbSyn[i].caption(), QStringLiteral("n%1").arg(i));
  }
  const std::vector<ColorNombrado> defecto = SyntonicDefecto();
  for (int i = 23; i < 32; ++i) EXPECT_EQ(e.ColSyn[i].backColor(), ColorDe(defecto[static_cast<size_t>(i)].color)) << i;
}

// A target clicked first: the next swatch takes the target's colour, in either panel, and
// keeps it; the colour files are not written.
TEST_F(Colores, ObjetivoYLuegoMuestraDaALaMuestraElColorDelObjetivo) {
  const QByteArray normalAntes = r_.lee(r_.pref("ColorNormal"));
  const QByteArray syntonicAntes = r_.lee(r_.pref("ColorSyntonic"));
  const struct {
    int modo, muestra, objetivo;
  } casos[] = {{0, 5, 1}, {0, 46, 2}, {1, 5, 0}, {1, 30, 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << "mode " << c.modo << " swatch " << c.muestra);
    Panel p = PanelDe(e(), c.modo);
    e().MuestraModo(c.modo);
    objetivos_[static_cast<size_t>(c.objetivo)] = ColorRGB{10 + c.muestra, 20, 30 + c.objetivo};
    const Color nuevo = rgb(10 + c.muestra, 20, 30 + c.objetivo);
    e().EsperaObjetivo(c.objetivo);
    ASSERT_TRUE(p.muestras[c.muestra].click());
    EXPECT_EQ(p.muestras[c.muestra].backColor(), nuevo);
    EXPECT_EQ(e().ObjetivoEsperando(), -1);
    EXPECT_TRUE(p.marco.visible());
    EXPECT_EQ(QRectF(p.marco.left(), p.marco.top(), p.marco.width(), p.marco.height()),
              QRectF(p.muestras[c.muestra].left(), p.muestras[c.muestra].top(), p.muestras[c.muestra].width(),
                     p.muestras[c.muestra].height()));
    EXPECT_TRUE(p.ver.enabled());
    EXPECT_EQ(e().TomaColorElegido(c.modo), std::nullopt) << "giving a colour picks nothing";
    // Picked now, the swatch gives its new colour to a target.
    ASSERT_TRUE(p.muestras[c.muestra].click());
    EXPECT_EQ(e().TomaColorElegido(c.modo), nuevo);
  }
  EXPECT_EQ(r_.lee(r_.pref("ColorNormal")), normalAntes);
  EXPECT_EQ(r_.lee(r_.pref("ColorSyntonic")), syntonicAntes);
}

// A swatch clicked first: the target clicked next takes the swatch's colour through the
// preferences screen's take, which ends the waiting and forgets both picks.
TEST_F(Colores, MuestraYLuegoObjetivoDaAlObjetivoElColorDeLaMuestra) {
  e().MuestraModo(0);
  ASSERT_TRUE(e().ColNor[5].click());
  e().MuestraModo(1);
  ASSERT_TRUE(e().ColSyn[9].click());
  e().EsperaObjetivo(2);
  EXPECT_EQ(e().TomaColorElegido(0), ColorDe(NormalDefecto()[5]));
  EXPECT_EQ(e().ObjetivoEsperando(), -1);
  EXPECT_EQ(e().TomaColorElegido(1), std::nullopt) << "the other panel's pick is forgotten too";
  EXPECT_EQ(e().TomaColorElegido(0), std::nullopt) << "a take clears the pick";
  EXPECT_EQ(pedidos_, 0) << "the swatch keeps its colour";
  EXPECT_EQ(e().ColNor[5].backColor(), ColorDe(NormalDefecto()[5]));

  // Nothing picked: the target goes on waiting, and the next swatch takes its colour.
  e().EsperaObjetivo(1);
  EXPECT_EQ(e().TomaColorElegido(1), std::nullopt);
  EXPECT_EQ(e().ObjetivoEsperando(), 1);
  ASSERT_TRUE(e().ColSyn[3].click());
  EXPECT_EQ(e().ColSyn[3].backColor(), rgb(180, 82, 82));

  // Opening the screen again forgets a waiting target and the picks.
  ASSERT_TRUE(e().ColSyn[4].click());
  e().EsperaObjetivo(0);
  e().OlvidaElecciones();
  EXPECT_EQ(e().ObjetivoEsperando(), -1);
  EXPECT_EQ(e().TomaColorElegido(1), std::nullopt);
}

// The same two orders through the preferences screen's own target boxes.
TEST(ColoresPreferencias, LosDosSentidosConLasCajasDeLosObjetivos) {
  RaizHub r;
  VentanaHub& hub = r.arranca();
  ASSERT_TRUE(hub.iniciado());
  r.abrePantalla(1);
  PantallaPreferencias& p = hub.pantallaPreferencias();
  EditorColores& e = hub.editorColores();
  ASSERT_TRUE(e.FrmNormal.isShown()) << "the normal mode at start";
  // Target 1 ("Color 1", 180, 82, 82 by default), then swatch 5.
  ASSERT_TRUE(p.PN[1].click());
  ASSERT_TRUE(e.ColNor[5].click());
  EXPECT_EQ(e.ColNor[5].backColor(), rgb(180, 82, 82));
  // Swatch 9, then target 2: its boxes show the swatch's colour.
  ASSERT_TRUE(e.ColNor[9].click());
  ASSERT_TRUE(p.PN[2].click());
  const ColorRGB c = NormalDefecto()[9];
  EXPECT_EQ(p.Prefe[10].text(), QString::number(c.r));
  EXPECT_EQ(p.Prefe[11].text(), QString::number(c.g));
  EXPECT_EQ(p.Prefe[12].text(), QString::number(c.b));
  EXPECT_EQ(p.PN[2].backColor(), ColorDe(c));
}

// Boxes that give no storable colour change no swatch; the target goes on waiting.
TEST_F(Colores, UnObjetivoSinColorValidoNoCambiaLaMuestra) {
  e().MuestraModo(0);
  const Color antes = e().ColNor[7].backColor();
  for (const std::optional<ColorRGB>& malo :
       {std::optional<ColorRGB>{}, std::optional<ColorRGB>{ColorRGB{256, 0, 0}}, std::optional<ColorRGB>{ColorRGB{0, -1, 0}}}) {
    objetivos_[0] = malo;
    e().EsperaObjetivo(0);
    e().ColNor[7].click();
    EXPECT_EQ(e().ColNor[7].backColor(), antes);
    EXPECT_EQ(e().ObjetivoEsperando(), 0);
    EXPECT_EQ(e().TomaColorElegido(0), std::nullopt) << "nor is the swatch picked";
  }
  e().ColorObjetivo = nullptr;
  e().ColNor[7].click();
  EXPECT_EQ(e().ColNor[7].backColor(), antes);
}

TEST_F(Colores, VerMuestraElColorEnTodaLaPantallaYUnClicLoOculta) {
  for (int modo : {0, 1}) {
    SCOPED_TRACE(modo);
    Panel p = PanelDe(e(), modo);
    e().MuestraModo(modo);
    ASSERT_TRUE(p.muestras[9].click());
    ASSERT_TRUE(p.ver.click());
    platform::PictureBox& s = e().Syntonic;
    EXPECT_TRUE(s.isShown());
    EXPECT_EQ(QRectF(s.left(), s.top(), s.width(), s.height()), QRectF(0, 0, hub_->width(), hub_->height()));
    const Color esperado = p.muestras[9].backColor();
    EXPECT_EQ(platform::fromQColor(QColor(s.canvas().pixel(s.canvas().width() / 2, s.canvas().height() / 2))), esperado);
    EXPECT_EQ(s.widget()->parentWidget(), hub_->widget()) << "over the whole window, not inside a panel";
    ASSERT_TRUE(s.click());
    EXPECT_FALSE(s.visible());
  }
  // "Ver" shows the last framed swatch, also one that took a target's colour.
  e().MuestraModo(0);
  objetivos_[1] = ColorRGB{1, 2, 3};
  e().EsperaObjetivo(1);
  e().ColNor[12].click();
  ASSERT_TRUE(e().CmdVerNor.click());
  EXPECT_EQ(e().Syntonic.backColor(), rgb(1, 2, 3));
}

TEST_F(Colores, UnaMuestraEnmarcadaSigueRecibiendoElClic) {
  e().MuestraModo(0);
  ASSERT_TRUE(e().ColNor[20].click());
  const QWidget* caja = e().FrmNor.widget();
  const QPoint centro = e().ColNor[20].widget()->geometry().center();
  EXPECT_EQ(caja->childAt(centro), e().ColNor[20].widget());
}

// The caption styles of the syntonic names, as the preferences screen first shows them.
struct Rotulo {
  QString texto, fuente;
  double arriba;
  bool operator==(const Rotulo&) const = default;
};
std::vector<Rotulo> Rotulos(const EditorColores& e) {
  std::vector<Rotulo> v;
  for (int i = 0; i <= 22; ++i) v.push_back({e.LbSyn[i].caption(), e.LbSyn[i].font().name, e.LbSyn[i].top()});
  return v;
}

TEST_F(Colores, CtrlClicEnElTituloCambiaElEstiloYDosVecesVuelve) {
  e().RotulaSyntonicLetras();
  e().MuestraModo(1);
  const std::vector<Rotulo> letras = Rotulos(e());
  EXPECT_EQ(letras[1], (Rotulo{"b", "Arial", 480}));
  EXPECT_EQ(letras[3], (Rotulo{"3", "Arial", 1200}));
  EXPECT_EQ(letras[19], (Rotulo{"10", "Arial", 1920}));

  // Without Ctrl alone nothing changes.
  EXPECT_TRUE(e().LblSyntonic.click());
  EXPECT_EQ(Rotulos(e()), letras);
  for (int shift : {0, 1, 3, 4, 6}) {
    e().LblSyntonic.mouseDown(1, shift, 30, 30);
    EXPECT_EQ(Rotulos(e()), letras) << "shift " << shift;
  }

  ASSERT_TRUE(e().LblSyntonic.mouseDown(1, 2, 30, 30));
  const std::vector<Rotulo> griego = Rotulos(e());
  const std::vector<ColorNombrado> nombres = SyntonicDefecto();
  for (int i = 0; i <= 21; ++i) EXPECT_EQ(griego[static_cast<size_t>(i)].texto, nombres[static_cast<size_t>(i)].nombre) << i;
  EXPECT_EQ(griego[1], (Rotulo{"d", "Symbol", 435}));
  EXPECT_EQ(griego[3], (Rotulo{"p", "Symbol", 1155}));
  EXPECT_EQ(griego[19], (Rotulo{"uw", "Symbol", 1875}));
  EXPECT_EQ(griego[7], (Rotulo{"S", "Arial", 480}));
  EXPECT_EQ(griego[6], (Rotulo{"D", "Arial", 1200}));
  EXPECT_EQ(griego[8], (Rotulo{"N", "Arial", 1920}));
  EXPECT_EQ(griego[22], letras[22]) << "label 22 keeps its font and place";

  e().LblSyntonic.mouseDown(2, 2, 30, 30);
  EXPECT_EQ(Rotulos(e()), letras);
}

// The number of pixels in the title's colour and the rows and columns they lie in.
struct Trazo {
  int pixeles = 0;
  QRect caja;
};
Trazo TrazoDe(const platform::PictureBox& p, Color color) {
  Trazo t;
  const platform::Canvas& c = p.canvas();
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if (platform::fromQColor(QColor(c.pixel(x, y))) == color) {
        ++t.pixeles;
        t.caja |= QRect(x, y, 1, 1);
      }
  return t;
}

TEST_F(Colores, ElTituloVerticalDelPanelNormalSigueAlIdioma) {
  platform::PictureBox& caja = e().FrmNor;
  EXPECT_EQ(caja.backColor(), ColoresTema[3]);
  const Trazo es = TrazoDe(caja, ColoresTema[1]);
  ASSERT_GT(es.pixeles, 50);
  // Upwards along the left edge from x = 120 twips, centred on y = 1330 twips.
  EXPECT_GE(es.caja.left(), 120 / 15);
  EXPECT_LT(es.caja.right(), e().ColNor[0].left() / 15);
  EXPECT_GT(es.caja.height(), 3 * es.caja.width()) << "the text runs upwards";
  EXPECT_NEAR(es.caja.center().y(), 1330 / 15.0, 3);

  hub_->cambiaIdioma(1);  // no language files: the built-in English texts
  EXPECT_EQ(e().CmdVerNor.caption(), QStringLiteral("View"));
  const Trazo en = TrazoDe(caja, ColoresTema[1]);
  EXPECT_NE(en.caja.height(), es.caja.height()) << "the old title is gone, the new one drawn";
  EXPECT_NEAR(en.caja.center().y(), 1330 / 15.0, 3);
}

TEST(ColoresTextos, LosRotulosSalenDeLosArchivosDelIdioma) {
  RaizHub r;
  r.escribeIdiomas({QStringLiteral("Uno")});
  r.escribeIdioma(0);
  VentanaHub& hub = r.arranca();
  ASSERT_TRUE(hub.iniciado());
  EditorColores& e = hub.editorColores();
  EXPECT_EQ(e.LblNormal.caption(), QStringLiteral("I0-147"));
  EXPECT_EQ(e.LblSyntonic.caption(), QStringLiteral("G0-198"));
  EXPECT_EQ(e.Label3[0].caption(), QStringLiteral("G0-199"));
  EXPECT_EQ(e.FrmSyn.caption(), QStringLiteral("G0-200"));
  EXPECT_EQ(e.CmdVerNor.caption(), QStringLiteral("I0-182"));
  EXPECT_EQ(e.CmdVerSyn.caption(), QStringLiteral("I0-182"));
  EXPECT_EQ(hub.textos().mensajes[34], QStringLiteral("G0-197"));
}

TEST(ColoresTextos, LosIncorporados) {
  RaizHub r;
  VentanaHub& hub = r.arranca();
  EditorColores& e = hub.editorColores();
  EXPECT_EQ(e.Label3[0].caption(), QStringLiteral("Seleccione un color pulsando en el cuadro y en el destino"));
  EXPECT_EQ(e.FrmSyn.caption(), QStringLiteral("Colores de Syntonic"));
  EXPECT_EQ(e.LblSyntonic.caption(), QStringLiteral("Syntonic"));
  EXPECT_EQ(e.CmdVerNor.caption(), QStringLiteral("Ver"));
}

}  // namespace
}  // namespace veq::prueba
