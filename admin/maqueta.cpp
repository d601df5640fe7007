/*
 * Gives the panels a common geometry and caption style. Positions are worked out in twips as
 * fractions of the screen, and PintaTwips turns sizes into pixels just for painting.
 * ColocaMarcoLista builds on the other helpers: it styles a label first and then centres it by the
 * width that results.
 */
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

// A span of 101 and a control of 50 leave 51, so the offset is 25. A control wider than its span
// gets a negative offset, rounded down: 100 less 105 gives -3.
double Centra(double desde, double total, double propio) { return desde + std::floor(Redondea(total - propio) / 2); }

void CentraEn(platform::Control& c, const platform::Control& sobre) {
  c.move(Centra(sobre.left(), sobre.width(), c.width()), Centra(sobre.top(), sobre.height(), c.height()));
}

QImage PintaTwips(ImagenAdmin imagen, double ancho, double alto, int variante) {
  return PintaImagenAdmin(imagen, QSize(platform::twipsToPixels(ancho), platform::twipsToPixels(alto)), variante);
}

void ColocaMarcoLista(platform::PictureBox& panel, platform::ControlArray<platform::Image>& botones,
                      platform::ControlArray<platform::Label>& rotulos, platform::Image& ayuda,
                      platform::Label& titulo, double W, double H) {
  const double U = Redondea(W / 12), R = Redondea(H / 16);
  panel.hide();
  panel.move(0, 0, W, H);
  panel.setPicture(PintaTwips(ImagenAdmin::Fondo, W, H, 3));
  for (int i = 0; i < 4; ++i) {
    const bool atras = i == 3;
    // The first three buttons start at 3.15, 4.71 and 6.27 R and are 1.3 R high, leaving 0.26 R
    // between them. The back button stands apart at 0.88 of the height.
    const double izq = atras ? W / 40 : 0.7 * U, arriba = atras ? H * 17.6 / 20 : 3.15 * R + i * 1.56 * R;
    const double ancho = atras ? 2.2 * U : 3.33 * U, alto = atras ? 1.4 * R : 1.3 * R;
    botones[i].setStretch(true);
    botones[i].move(izq, arriba, ancho, alto);
    botones[i].setPicture(PintaTwips(ImagenAdmin::Boton, ancho, alto));
    botones[i].show();
    EstiloRotulo(rotulos[i], 14);
    // Centring uses the label's width at this moment; a caption changed later is not centred again
    // here.
    rotulos[i].move(Centra(izq, ancho, rotulos[i].width()), arriba + 0.3 * R);
    rotulos[i].show();
  }
  ayuda.setStretch(true);
  ayuda.move(W * 28 / 30, H / 35, W / 22, W / 22);
  ayuda.setPicture(PintaTwips(ImagenAdmin::Ayuda, W / 22, W / 22));
  EstiloRotulo(titulo, 24);
  titulo.move(Centra(0, W, titulo.width()), H / 20);
}

}  // namespace veq
