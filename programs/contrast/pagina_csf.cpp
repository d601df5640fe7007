/*
 * Composes the print page by drawing the graph first, since that paints the whole sheet white, and
 * then the logo over it.
 */
#include "programs/contrast/pagina_csf.h"

#include "common/numeros.h"

#include <QPainter>

namespace veq {

QSize AjustaLogoCSF(const QSize& i) {
  if (i.width() <= 0 || i.height() <= 0) return {};
  // A 400 x 100 logo gives 200 x 50; a square one takes the other branch, 150 x 150.
  if (i.width() > i.height()) return {200, static_cast<int>(200LL * i.height() / i.width())};
  return {static_cast<int>(150LL * i.width() / i.height()), 150};
}

QImage ComponePaginaCSF(const DatosGraficoCSF& d, const QImage& logo) {
  QImage pagina(AnchoPaginaCSF / 15, AltoPaginaCSF / 15, QImage::Format_RGB32);
  DatosGraficoCSF datos = d;
  // Set on a copy, so the caller's data keeps its own layout.
  datos.pagina = true;
  DibujaGraficoCSF(pagina, datos);
  if (!logo.isNull()) {
    const QSize unidades = AjustaLogoCSF(logo.size());
    const EscalaGraficoCSF e = EscalaGraficoCSF::Pagina();
    // Pixels per drawing unit: 700 pixels over 750 units across.
    const double pxPorUnidadX = pagina.width() / (EscalaGraficoCSF::derecha - e.izquierda);
    const double pxPorUnidadY = pagina.height() / (e.arriba - EscalaGraficoCSF::abajo);
    const QRect sitio(IzquierdaLogoCSF / 15, ArribaLogoCSF / 15, RedondeaEntero(unidades.width() * pxPorUnidadX),
                      RedondeaEntero(unidades.height() * pxPorUnidadY));
    QPainter p(&pagina);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(sitio, logo);
  }
  return pagina;
}

}  // namespace veq
