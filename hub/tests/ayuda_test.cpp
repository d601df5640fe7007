// The help pages of the cover: slides of the language's help folder, paged by clicks.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "hub/gestion.h"
#include "hub/pantalla_preferencias.h"
#include "hub/tests/support_raiz.h"

namespace veq::prueba {
namespace {

void EscribeDiapositivas(RaizHub& r, int n) {
  const QString carpeta = r.raiz() + "Prog/Ayuda/VEQOvrin4";
  QDir().mkpath(carpeta);
  for (int k = 1; k <= n; ++k) {
    QImage img(300, 200, QImage::Format_RGB32);
    img.fill(QColor(200, 200, 200));
    ASSERT_TRUE(img.save(carpeta + QStringLiteral("/Diapositiva%1.jpg").arg(k), "JPG"));
  }
}

TEST(Ayuda, LasPaginasSeRecorrenYSeCierran) {
  RaizHub r;
  EscribeDiapositivas(r, 3);
  VentanaHub& hub = r.arranca();
  ASSERT_EQ(hub.numeroPaginas(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(hub.Ayuda[i].visible());
  hub.AyudaP.click();
  EXPECT_TRUE(hub.ayudaAbierta());
  EXPECT_TRUE(hub.Ayuda[0].visible());
  // Centred on the form.
  EXPECT_NEAR(hub.Ayuda[0].left() + hub.Ayuda[0].width() / 2, hub.width() / 2, 15);
  hub.Ayuda[0].mouseDown(1, 0, 10, 10);
  EXPECT_FALSE(hub.Ayuda[0].visible());
  EXPECT_TRUE(hub.Ayuda[1].visible());
  hub.Ayuda[1].mouseDown(4, 0, 10, 10);
  hub.Ayuda[2].mouseDown(1, 0, 10, 10);
  EXPECT_TRUE(hub.Ayuda[0].visible()) << "after the last page, the first";
  hub.Ayuda[0].mouseDown(2, 0, 10, 10);
  EXPECT_FALSE(hub.Ayuda[0].visible());
  EXPECT_FALSE(hub.ayudaAbierta());
  // Open and closed again with the same picture.
  hub.AyudaP.click();
  hub.AyudaP.click();
  EXPECT_FALSE(hub.Ayuda[0].visible());
}

// The control an operator's click at the centre of the slide reaches: the slide itself, on
// every screen that opens help (nothing of the screen lies over it).
bool ArribaDelTodo(VentanaHub& hub, int pagina) {
  const platform::PictureBox& p = hub.Ayuda[pagina];
  if (!p.visible()) return false;
  QWidget* ventana = hub.widget();
  const QPoint centro(platform::twipsToPixels(p.left() + p.width() / 2), platform::twipsToPixels(p.top() + p.height() / 2));
  for (QWidget* w = ventana->childAt(centro); w; w = w->parentWidget())
    if (w == p.widget()) return true;
  return false;
}

TEST(Ayuda, LaDiapositivaQuedaEncimaDeCadaPantalla) {
  RaizHub r;
  EscribeDiapositivas(r, 8);
  VentanaHub& hub = r.arranca();
  ASSERT_EQ(hub.numeroPaginas(), 8);
  hub.AyudaP.click();
  EXPECT_TRUE(ArribaDelTodo(hub, 0));
  hub.AyudaP.click();

  r.abrePantalla(0);
  ASSERT_TRUE(hub.Gestion.visible());
  ASSERT_TRUE(hub.gestion().CmdAyuda.click());
  EXPECT_TRUE(ArribaDelTodo(hub, 6));
  hub.gestion().CmdAyuda.click();
  hub.gestion().CmdSalir.click();

  r.abrePantalla(1);
  ASSERT_TRUE(hub.Preferen.visible());
  ASSERT_TRUE(hub.pantallaPreferencias().CmdAyudaP.click());
  EXPECT_TRUE(ArribaDelTodo(hub, 2));
}

TEST(Ayuda, SinCarpetaNoHayPaginasYElHubSigue) {
  RaizHub r;
  VentanaHub& hub = r.arranca();
  ASSERT_TRUE(hub.iniciado());
  EXPECT_EQ(hub.numeroPaginas(), 0);
  hub.AyudaP.click();
  EXPECT_FALSE(hub.ayudaAbierta());
}

}  // namespace
}  // namespace veq::prueba
