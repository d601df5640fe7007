#include "programs/gabor_double/sesion_gd.h"

#include "common/gabor.h"
#include "common/numeros.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "shell/ventana_prueba.h"

#include <QImage>
#include <algorithm>
#include <cmath>

namespace veq {

using namespace platform;

namespace {

constexpr int kTiltMas = 2;    // +15 degrees in the tilt table
constexpr int kTiltMenos = 3;  // -15 degrees

// The palette is always built from the colour set's own background, never from the board's
// mean colour, so that the board does not darken a little more at every presentation.
PaletaGabor PaletaDelConjunto(const VentanaPrueba& v) {
  const int conjunto = v.op.conjuntoColor == 1 ? 1 : 0;
  const ColorRGB& fondo = v.conjuntos[static_cast<size_t>(conjunto)][0];
  return CreaPaleta(fondo.r, fondo.g, fondo.b);
}

// The board (and the preview field) take a colour as the session's background.
void PonColorTablero(VentanaPrueba& v, const ColorRGB& color) {
  v.colorFondo = color;
  v.Tablero.setBackColor(ColorDe(color));
  v.Campo.setBackColor(ColorDe(color));
}

// Draws a patch into a box of the board or the preview with the palette and envelope in use;
// a patch without amplitude leaves the box cleared in the board's colour.
void DibujaParche(VentanaPrueba& v, int caja, double contraste, double frecuencia, int tilt) {
  PictureBox* p = caja == 2 ? &v.PizarraMuestra[2] : &v.Pizarra[caja];
  const NivelesGabor n = CalculaNiveles(v.paleta.brillo, static_cast<float>(contraste));
  if (n.amplitud == 0) {
    p->setBackColor(ColorDe(v.colorFondo));
    p->cls();
    return;
  }
  // The board takes the patch's mean colour, so the patch shows without a square around it.
  const std::optional<std::uint32_t> medio = v.Gabor(caja, contraste, frecuencia, v.inclinacion[static_cast<size_t>(tilt)]);
  if (medio) PonColorTablero(v, ColorRGB{qRed(*medio), qGreen(*medio), qBlue(*medio)});
}

// x of a patch within its half: between 0.20 and 0.30 of the width from the half's left edge.
double LugarX(double W) {
  return Redondea(W * (50 + 20 * (static_cast<double>(platform::random().rnd()) - 0.5)) / 200);
}
double LugarY(double H) {
  return Redondea(H * (50 + 20 * (static_cast<double>(platform::random().rnd()) - 0.5)) / 100);
}

void EligePar(VentanaPrueba& v) {
  Random& azar = platform::random();
  const double W = v.Tablero.width();
  const double H = v.Tablero.height();
  v.ses.inclinacion = static_cast<int>(2 * static_cast<double>(azar.rnd()) + 2);
  v.ses.iguales = static_cast<int>(2 * static_cast<double>(azar.rnd())) == 0;
  v.ses.inclinacion2 = v.ses.iguales ? v.ses.inclinacion : 5 - v.ses.inclinacion;
  v.ses.pxPrevio = v.ses.px;
  v.ses.pyPrevio = v.ses.py;
  v.ses.px = LugarX(W);
  v.ses.py = LugarY(H);
  if (v.op.simetria == 1) {
    // The same place half a board to the right, not a mirror image.
    v.ses.px2 = Redondea(W / 2) + v.ses.px;
    v.ses.py2 = v.ses.py;
  } else {
    v.ses.px2 = Redondea(W / 2 + W * (50 + 20 * (static_cast<double>(azar.rnd()) - 0.5)) / 200);
    v.ses.py2 = LugarY(H);
  }
}

void MuestraPar(VentanaPrueba& v) {
  const int D = DiametroGabor(v.ses.tamano, screenHeightTwips());
  v.ses.radio = D / 2;
  const double mitad = D / 2.0;
  PictureBox& caja0 = v.Pizarra[0];
  PictureBox& caja1 = v.Pizarra[1];
  caja0.hide();
  caja1.hide();
  caja0.move(v.ses.px - mitad, v.ses.py - mitad, D, D);
  caja1.move(v.ses.px2 - mitad, v.ses.py2 - mitad, D, D);
  // One envelope and one palette serve both patches: they have the same size.
  v.CreaEnvolvente(0);
  v.paleta = PaletaDelConjunto(v);
  DibujaParche(v, 0, v.ses.contraste, v.ses.frecuencia, v.ses.inclinacion);
  DibujaParche(v, 1, v.ses.contraste, v.ses.frecuencia, v.ses.inclinacion2);
  v.Campo.setBackColor(ColorDe(v.colorFondo));
  // Both appear together, once both are complete.
  caja0.show();
  caja1.show();
}

// Answer 1 is "same", any other "different"; in touch mode the half of the board (or the
// patch) touched gives it.
bool Puntua(VentanaPrueba& v, const Respuesta& r) {
  int respuesta = r.boton;
  if (v.op.tactil == 1) {
    if (r.caja == 0)
      respuesta = 1;
    else if (r.caja == 1)
      respuesta = 2;
    else
      respuesta = r.x < v.Tablero.width() / 2 ? 1 : 2;
  }
  return (respuesta == 1) == v.ses.iguales;
}

// The pair trial: both patches at once, judged same or different.
class EnsayoPar final : public EnsayoGabor {
 public:
  using EnsayoGabor::EnsayoGabor;
  void elige() override {
    EligePar(v);
    // The pointer is parked at every presentation, whatever the pointer option.
    parkPointerTopRight();
  }
  void dibuja() override { MuestraPar(v); }
  Desenlace responde(const Respuesta& r) override { return Puntua(v, r); }
  // No answer in time means "different".
  bool sinRespuesta() override { return !v.ses.iguales; }
};

void PreparaTableroGD(VentanaPrueba& v) {
  // The cross keeps its designed line width.
  for (Line* l : {&v.LineF1, &v.LineF2}) l->setBorderWidth(3);
  // The board takes the colour of a patch of the session's contrast.
  v.paleta = PaletaDelConjunto(v);
  if (const std::optional<ColorRGB> medio = ColorMedioGD(v, v.ses.contraste))
    PonColorTablero(v, *medio);
  v.Entra.setForeColor(ColorDe(v.colorFondo));
  v.Entra.setBackColor(ColorDe(v.colorFondo));
  for (int i : {kIgualesRaton, kDistintasRaton, kIgualesTactil, kDistintasTactil})
    if (Control* c = v.control(QStringLiteral("Label2"), i)) c->setForeColor(v.colores[5]);
}

// A picture of two patches side by side for the instruction boxes.
QImage DibujoPar(bool iguales) {
  constexpr int lado = 81;
  QImage imagen(2 * lado + 9, lado, QImage::Format_RGB32);
  imagen.fill(qRgb(128, 128, 128));
  const EnvolventeGabor envolvente = CreaEnvolvente(lado, lado, 0.3f);
  const PaletaGabor paleta = CreaPaleta(128, 128, 128);
  for (int k = 0; k < 2; ++k) {
    DestinoGabor destino;
    destino.pixeles = reinterpret_cast<std::uint32_t*>(imagen.scanLine(0)) + k * (lado + 9);
    destino.ancho = lado;
    destino.alto = lado;
    destino.bytesPorLinea = imagen.bytesPerLine();
    const double tilt = (k == 1 && !iguales) ? -15 : 15;
    Gabor(envolvente, paleta, 0.9f, 2 * 3.14159265358979 / 14, tilt, destino);
  }
  return imagen;
}

}  // namespace

std::optional<ColorRGB> ColorMedioGD(const VentanaPrueba& v, double contraste) {
  const PaletaGabor paleta = PaletaDelConjunto(v);
  const NivelesGabor n = CalculaNiveles(paleta.brillo, static_cast<float>(contraste));
  if (n.amplitud == 0) return std::nullopt;
  const std::uint32_t c = paleta.colores[static_cast<size_t>(std::clamp(n.media, 0, 255))];
  return ColorRGB{qRed(c), qGreen(c), qBlue(c)};
}

ReglasSesion ReglasGaborDoble() {
  ReglasSesion r;
  r.esperaPreparadoMs = 1500;
  r.retardoMinimoMs = 1000;
  r.retardoRangoMs = 1000;
  r.creaEnsayo = [](VentanaPrueba& v) { return std::make_unique<EnsayoPar>(v); };
  r.preparaTablero = PreparaTableroGD;
  r.ignoraClicSinRespuesta = true;
  r.f2SilenciaVideo = true;
  // The hourglass is up while the session is set up.
  r.alPulsarInicio = [](VentanaPrueba& v, bool empieza) {
    v.setMousePointer(empieza ? MousePointer::Hourglass : MousePointer::Default);
  };
  // The rest caption is shown during a rest whatever the legends option.
  r.alMostrarDescanso = [](VentanaPrueba& v) { v.Listo.show(); };
  // Esc also closes every floating panel once it has shown the results.
  r.trasEsc = [](VentanaPrueba& v) { v.CierraPaneles(); };
  return r;
}

std::unique_ptr<ParteVentana> CreaParteGD(VentanaPrueba&) { return std::make_unique<ParteGaborDoble>(); }

void DibujaMuestraGD(VentanaPrueba& v, bool nuevaInclinacion) {
  v.ColocaCampo();

  const int filaInicial = v.FilaDeRol(v.RolVariado());
  const int filaFinal = v.FilaDeRol(v.RolVariado(), true);
  QString mostrado, otro;
  if (v.LabelD.exists(filaFinal) && v.LabelD.exists(filaInicial)) {
    const QString inicial = v.LabelD[filaInicial].text();
    const QString final_ = v.LabelD[filaFinal].text();
    mostrado = v.op.muestraFinal ? final_ : inicial;
    otro = v.op.muestraFinal ? inicial : final_;
  } else {
    // Nothing varies: the button only shows the patch again.
    otro = QStringLiteral(" ") + v.CmdVerNor.text() + QStringLiteral(" ");
  }
  v.Valores.setForeColor(v.colores[3]);
  v.Valores.setBackStyle(0);
  v.Valores.setText(mostrado);
  v.Valores.move(v.Campo.left() + (v.Campo.width() - v.Valores.width()) / 2, v.Campo.top() - 360);
  if (v.TexCmd.exists(1)) v.TexCmd[1].setText(otro);

  const double ancho = v.Campo.width();
  const double alto = v.Campo.height();
  v.muestra.hf = RedondeaEntero(v.op.tamanoFijacion / 2.0);
  v.muestra.fx = RedondeaEntero(ancho / 4.0);
  v.muestra.fy = RedondeaEntero(alto / 2.0);

  // The tilt last drawn is kept here: the shell sets its own index back to +15 before some
  // redraws (a stored result read), and the new patch must still differ from the one shown.
  int sinParte = v.indiceInclinacion;
  auto* parte = dynamic_cast<ParteGaborDoble*>(v.parte.get());
  int& previa = parte ? parte->inclinacionMostrada : sinParte;
  if (nuevaInclinacion) {
    const int nueva = static_cast<int>(2 * static_cast<double>(platform::random().rnd()) + 2);
    // Never the same tilt twice running: the operator sees the patch change.
    v.indiceInclinacion = previa == 0 || nueva != previa ? nueva
                                                         : (nueva == kTiltMas ? kTiltMenos : kTiltMas);
  } else if (previa != 0) {
    v.indiceInclinacion = previa;  // a redraw without a new patch keeps the tilt shown
  }
  if (v.indiceInclinacion != kTiltMas && v.indiceInclinacion != kTiltMenos)
    v.indiceInclinacion = kTiltMas;
  v.muestra.px = RedondeaEntero(2.0 * ancho / 3.0);
  v.muestra.py = RedondeaEntero(alto / 2.0);

  const float tamano = v.ValorMostrado(RolFila::Tamano);
  const float contraste = v.ValorMostrado(RolFila::Contraste) / 100.0f;
  const float frecuencia = v.ValorMostrado(RolFila::Frecuencia);
  PictureBox& caja = v.PizarraMuestra[2];
  caja.hide();
  const int D = std::max(0, DiametroGabor(tamano, screenHeightTwips()));
  caja.move(v.muestra.px - D / 2.0, v.muestra.py - D / 2.0, D, D);
  v.CreaEnvolvente(2);
  v.paleta = PaletaDelConjunto(v);
  DibujaParche(v, 2, contraste, frecuencia, v.indiceInclinacion);
  previa = v.indiceInclinacion;
  caja.show();

  v.DibujaFijacionMuestra();
  v.LbNum.hide();
  v.LbAcFa.hide();
  v.Entra.hide();
}

void PreparaControlesGD(VentanaPrueba& v) {
  const QImage iguales = DibujoPar(true);
  const QImage distintas = DibujoPar(false);
  struct Caja {
    int aviso;
    int titulo;
    int igualesEtiqueta, distintasEtiqueta;
  };
  // The shell's mouse box (0) and touch box (2); the position box (1) is never shown.
  const Caja cajas[] = {{0, 5, kIgualesRaton, kDistintasRaton}, {2, 0, kIgualesTactil, kDistintasTactil}};
  for (const Caja& c : cajas) {
    const size_t a = static_cast<size_t>(c.aviso);
    ControlArray<Label>& textos = *v.Label2[a];
    // No title line: the instruction comes first.
    textos[c.titulo].hide();
    textos[c.titulo + 1].move(360, 240, 6480, 720);
    for (int i : {c.igualesEtiqueta, c.distintasEtiqueta}) {
      Label& l = textos.add(i);
      l.setBackStyle(0);
      l.setAlignment(2);
      l.setWordWrap(true);
      l.setFont(textos[c.titulo + 1].font());
      l.move(i == c.igualesEtiqueta ? 300 : 3900, 1080, 3000, 360);
    }
    Image& i1 = (*v.Image1[a])[c.aviso];
    Image& i2 = (*v.Image2[a])[c.aviso];
    i1.setPicture(iguales);
    i2.setPicture(distintas);
    i1.move(600, 1500, 2400, 1140);
    i2.move(4200, 1500, 2400, 1140);
    textos[c.titulo + 3].move(300, 2760, 3000, 360);
    textos[c.titulo + 4].move(3900, 2760, 3000, 360);
  }
  // The touch box shows no touch mark between the pictures.
  if (v.ImgTac) (*v.ImgTac)[0].hide();
  // The symmetry button's caption stands under it like the others.
  v.TexCmd[19].setBackColor(syscolor::WindowBackground);
}

}  // namespace veq
