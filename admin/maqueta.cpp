#include "admin/maqueta.h"

#include <cmath>

#include "common/numeros.h"

namespace veq {

void EstiloRotulo(platform::Label& l, double tamano, bool negrita) {
  l.setBackStyle(0);
  l.setFontName(QStringLiteral("Arial"));
  l.setFontSize(tamano);
  l.setFontBold(negrita);
  l.setAutoSize(true);
}

double Centra(double desde, double total, double propio) { return desde + std::floor(Redondea(total - propio) / 2); }

void CentraEn(platform::Control& c, const platform::Control& sobre) {
  c.move(Centra(sobre.left(), sobre.width(), c.width()), Centra(sobre.top(), sobre.height(), c.height()));
}

QImage PintaTwips(ImagenAdmin imagen, double ancho, double alto, int variante) {
  return PintaImagenAdmin(imagen, QSize(platform::twipsToPixels(ancho), platform::twipsToPixels(alto)), variante);
}

}  // namespace veq
