// The preview of the stimulus: the box Campo with the fixation mark and a patch drawn into
// Pizarra element 2, and the patch drawing itself (into any Pizarra element) through
// common/gabor.h. The shell's own preview is the single-Gabor one; a program with another
// preview gives DefinicionPrueba::dibujaMuestra and may reuse ColocaCampo and
// DibujaFijacionMuestra.
#include "shell/ventana_prueba.h"
#include "shell/muestra_reducida.h"

#include "common/numeros.h"
#include "platform/canvas.h"
#include "platform/random.h"
#include "platform/screen.h"

#include <QImage>
#include <algorithm>
#include <cmath>

namespace veq {

using namespace platform;

namespace {

Color ColorDe(std::uint32_t qrgb) { return rgb(qRed(qrgb), qGreen(qrgb), qBlue(qrgb)); }

// The patch boxes by their number: 0 and 1 lie on the board, 2 in the preview.
PictureBox* CajaPizarra(VentanaPrueba& v, int caja) {
  if (caja == 2) return v.PizarraMuestra.exists(2) ? &v.PizarraMuestra[2] : nullptr;
  return v.Pizarra.exists(caja) ? &v.Pizarra[caja] : nullptr;
}

}  // namespace

bool MuestraNueva::tras(EventoMuestra evento) const {
  return std::find(eventos.begin(), eventos.end(), evento) != eventos.end();
}

bool MuestraNueva::dibujaTras(EventoMuestra evento) const {
  return std::find(sinDibujo.begin(), sinDibujo.end(), evento) == sinDibujo.end();
}

bool MuestraNueva::tras(EventoMuestra evento, RolFila rol) const {
  const bool deFila = evento == EventoMuestra::TecleoFila || evento == EventoMuestra::ArrastreFila ||
                      evento == EventoMuestra::PasoFila;
  return tras(evento) && (!deFila || std::find(roles.begin(), roles.end(), rol) != roles.end());
}

void VentanaPrueba::DibujaMuestra(bool nuevoLugar) {
  if (flags.cargando) return;
  if (def.dibujaMuestra) {
    def.dibujaMuestra(*this, nuevoLugar);
    return;
  }

  ColocaCampo();

  // The varied parameter's name: the value shown above the preview, the other one in the
  // hover caption of the button that switches them.
  const int filaInicial = FilaDeRol(RolVariado());
  const int filaFinal = FilaDeRol(RolVariado(), true);
  QString mostrado, otro;
  if (LabelD.exists(filaFinal) && LabelD.exists(filaInicial)) {
    const QString inicial = LabelD[filaInicial].text();
    const QString final_ = LabelD[filaFinal].text();
    mostrado = op.muestraFinal ? final_ : inicial;
    otro = op.muestraFinal ? inicial : final_;
  }
  Valores.setBackColor(ColorDe(colorFondo));
  Valores.setForeColor(colores[3]);
  Valores.setBackStyle(0);
  Valores.setText(mostrado);
  Valores.move(Campo.left() + (Campo.width() - Valores.width()) / 2, Campo.top() - 360);
  if (TexCmd.exists(1)) TexCmd[1].setText(otro);

  muestra.hf = RedondeaEntero(op.tamanoFijacion / 2.0);
  muestra.fy = RedondeaEntero(Campo.height() / 2.0);
  muestra.py = static_cast<double>(DivisionEntera(Campo.height(), 2));

  if (nuevoLugar && PizarraMuestra.exists(2)) {
    PictureBox& caja = PizarraMuestra[2];
    caja.hide();
    if (indiceInclinacion >= 0 && indiceInclinacion <= 4) indiceInclinacion = 4 - indiceInclinacion;

    // The fixation point on the other side of the patch; with both sides the patch takes one
    // of the two at random (below one half: the left one).
    const double ancho = Campo.width();
    switch (op.lado) {
      case 0:  // left
        muestra.fx = RedondeaEntero(3.0 * ancho / 4.0);
        muestra.px = static_cast<double>(DivisionEntera(ancho, 4));
        break;
      case 1:  // right
        muestra.fx = RedondeaEntero(ancho / 4.0);
        muestra.px = static_cast<double>(DivisionEntera(3.0 * ancho, 4));
        break;
      default:  // both
        muestra.fx = RedondeaEntero(ancho / 2.0);
        muestra.px = platform::random().rnd() < 0.5f
                         ? static_cast<double>(DivisionEntera(ancho, 4))
                         : static_cast<double>(RedondeaEntero(3.0 * ancho / 4.0));
        break;
    }

    const float tamano = ValorMostrado(RolFila::Tamano);
    const float contraste = ValorMostrado(RolFila::Contraste) / 100.0f;
    const float frecuencia = ValorMostrado(RolFila::Frecuencia);

    // A size typed below 0 would give a box of negative size: it draws nothing instead.
    const int diametro = std::max(0, DiametroGabor(tamano, screenHeightTwips()));
    const int radio = diametro / 2;
    caja.move(muestra.px - diametro / 2, muestra.py - radio, 2 * radio, 2 * radio);

    CreaEnvolvente(2);
    CreaPaleta();
    const double inclinado = indiceInclinacion >= 0 && indiceInclinacion <= 4
                                 ? inclinacion[static_cast<std::size_t>(indiceInclinacion)]
                                 : 0.0;
    Gabor(2, contraste, frecuencia, inclinado);
    caja.show();
  } else {
    EnmarcaMuestraQueQueda(*this);
  }

  DibujaFijacionMuestra();

  LbNum.hide();
  LbAcFa.hide();
  Entra.hide();
}

void VentanaPrueba::ColocaCampo() {
  AplicaColores();
  ses.activa = false;
  Tablero.hide();
  Campo.show();
  const double izquierda = FrmColor.left() + FrmColor.width() + 120;
  const double arriba = FrmColor.top();
  Campo.move(izquierda, arriba, std::max(0.0, screenWidthTwips() - izquierda - 120),
             std::max(0.0, screenHeightTwips() - arriba - 240));
  Campo.setBackColor(ColorDe(colorFondo));
  Campo.canvas().setFillStyle(FillStyle::Solid);
}

CampoReducido ColocaCampoReducido(VentanaPrueba& v, double arriba, Label& nombre) {
  v.AplicaColores();
  v.ses.activa = false;
  v.Tablero.hide();
  v.Campo.show();
  const double pantallaW = screenWidthTwips();
  const double izquierda = v.FrmColor.left() + v.FrmColor.width() + 120;
  CampoReducido c;
  c.ancho = std::max(0.0, pantallaW - izquierda - 120);
  c.alto = pantallaW > 0 ? screenHeightTwips() * c.ancho / pantallaW : 0;
  v.Campo.move(izquierda, arriba, c.ancho, c.alto);
  v.Campo.setBackColor(ColorDe(v.colorFondo));

  const QString inicial = v.texto(QStringLiteral("nombreContraste"), 0);
  const QString final_ = v.texto(QStringLiteral("nombreContraste"), 1);
  // The window's label keeps the name, hidden; the field's own label shows it.
  v.Valores.setText(v.op.muestraFinal ? final_ : inicial);
  v.Valores.hide();
  nombre.setFont(v.Valores.font());
  nombre.setForeColor(ColorDe(v.colorFlash));
  nombre.setBackColor(ColorDe(v.colorFondo));
  nombre.setText(v.Valores.text());
  nombre.move((c.ancho - nombre.width()) / 2, 120);
  nombre.show();
  if (v.TexCmd.exists(1)) v.TexCmd[1].setText(v.op.muestraFinal ? inicial : final_);
  return c;
}

void EnmarcaMuestraQueQueda(VentanaPrueba& v) {
  if (v.muestra.colorMedio && v.PizarraMuestra.exists(2) && v.PizarraMuestra[2].visible())
    v.Campo.setBackColor(ColorDe(*v.muestra.colorMedio));
}

void VentanaPrueba::DibujaFijacionMuestra() {
  FijaCampo.hide();
  LineC1.hide();
  LineC2.hide();
  if (!op.fijacion) return;
  const double fx = muestra.fx, fy = muestra.fy, hf = muestra.hf;
  const Color color = ColorDe(colorFijacion);
  if (op.tipoFija == 1) {
    // A mark below 150 twips would get lines of no width at all: they keep one pixel.
    const int grosor = std::max(1, op.tamanoFijacion / 150);
    LineC1.setPoints(fx - hf, fy, fx + hf, fy);
    LineC2.setPoints(fx, fy - hf, fx, fy + hf);
    for (Line* l : {&LineC1, &LineC2}) {
      l->setBorderColor(color);
      l->setBorderWidth(grosor);
      l->setBorderStyle(BorderStyle::Solid);
      l->show();
    }
  } else {
    // The ring takes the fill's colour too, so the whole mark is the fixation colour.
    FijaCampo.setShape(ShapeKind::Circle);
    FijaCampo.setFillStyle(FillStyle::Solid);
    FijaCampo.setFillColor(color);
    FijaCampo.setBorderColor(color);
    FijaCampo.move(fx - hf, fy - hf, op.tamanoFijacion, op.tamanoFijacion);
    FijaCampo.show();
  }
}

void VentanaPrueba::Campo_MouseDown(int button, int shift, double /*x*/, double /*y*/) {
  if (shift == 1) {
    flags.punteroVisible = !flags.punteroVisible;
    Campo.setMousePointer(flags.punteroVisible ? MousePointer::Default : MousePointer::Blank);
  }
  if (button == 2) op.muestraFinal = !op.muestraFinal;
  DibujaMuestra(true);
}

void VentanaPrueba::CreaEnvolvente(int caja) {
  const PictureBox* p = CajaPizarra(*this, caja);
  if (!p) return;
  envolvente = veq::CreaEnvolvente(p->canvas().width(), p->canvas().height(), bordeGabor);
}

void VentanaPrueba::CreaPaleta() {
  paleta = veq::CreaPaleta(colorFondo.r, colorFondo.g, colorFondo.b);
}

std::optional<std::uint32_t> VentanaPrueba::Gabor(int caja, double contraste, double frecuencia,
                                                 double inclinacionGrados) {
  PictureBox* p = CajaPizarra(*this, caja);
  if (!p) return std::nullopt;
  Canvas& lienzo = p->canvas();
  // One repaint when the patch is complete.
  Canvas::Batch lote(lienzo);
  lienzo.cls();

  const PantallaGabor pantalla{static_cast<float>(anchoPantallaCm), screenWidthTwips(),
                               kTwipsPerPixel};
  const double paso = PasoFase(static_cast<float>(frecuencia), ValorDeRol(RolFila::Distancia), pantalla);

  // The patch is worked out in a picture of the box's size and copied in whole.
  QImage dibujo(lienzo.width(), lienzo.height(), QImage::Format_RGB32);
  if (dibujo.isNull()) return std::nullopt;
  dibujo.fill(lienzo.backColor());
  const DestinoGabor destino{reinterpret_cast<std::uint32_t*>(dibujo.bits()), dibujo.width(),
                             dibujo.height(), dibujo.bytesPerLine()};
  const ResultadoGabor r = veq::Gabor(envolvente, paleta, static_cast<float>(contraste), paso,
                                      inclinacionGrados, destino);
  lienzo.bitBlt(0, 0, dibujo.width(), dibujo.height(), dibujo);

  // Only the preview's own patch sets the preview's frame; the board's patches leave it alone.
  if (caja == 2) {
    muestra.colorMedio = r.colorMedio;
    Campo.setBackColor(ColorDe(r.colorMedio));
  }
  return r.colorMedio;
}

}  // namespace veq
