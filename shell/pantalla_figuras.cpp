#include "shell/pantalla_figuras.h"

#include "common/numeros.h"
#include "common/rotulos_syntonic.h"
#include "common/tabla_colores.h"
#include "platform/screen.h"

#include <algorithm>
#include <cmath>

namespace veq {

using namespace platform;

namespace {

constexpr double kSep = 120;
constexpr double kBanda = 600;
constexpr double kAnchoDatos = 7020, kAltoDatos = 7235;
constexpr double kAnchoOpciones = 4020, kAltoOpciones = 3035;
constexpr double kAnchoColor = 2785, kAltoColor = 4830;
constexpr double kAnchoResultados = 4215, kAltoResultados = 3015;
constexpr double kAltoCabeza = 735;
constexpr double kAnchoBinaurales = 2535, kAltoBinaurales = 1785;
constexpr double kAnchoCajaDato = 800;
constexpr Color kTextoCaption = rgb(0, 0, 192);

// nearest(x) \ 2
double Mitad(double x) { return RedondeaEntero(x) / 2; }

}  // namespace

const DisposicionMuestrarios& MuestrariosFiguras() {
  static const DisposicionMuestrarios d = [] {
    DisposicionMuestrarios m;
    m.ancho = 8175;
    m.alto = 3255;
    m.tituloNormal = m.tituloSyntonic = {360, 120, 4560, 345};
    m.puntosBotones = 12;

    // The normal panel's parts stand in a frame at (360, 480): its swatches in five rows 360
    // apart, the buttons at its top, the hint under them.
    constexpr double xn = 360, yn = 480;
    m.verNormal = {xn + 4920, yn, 1335, 495};
    m.cerrarNormal = {xn + 6360, yn, 1335, 495};
    m.indicacion = {xn + 5280, yn + 720, 2000, 1455};
    m.normales.resize(UltimoNormalMaximo + ColoresExtraNormal + 1);
    const auto normal = [&m](int indice, double x, int fila) {
      m.normales[static_cast<size_t>(indice)] = {xn + x, yn + 480 + 360.0 * fila, 375, 375};
    };
    for (int fila = 2; fila < 5; ++fila) normal(45 + fila - 2, 360, fila);
    const int columna1080[] = {0, 8, 16, 44, 43};
    const int columna1440[] = {41, 24, 42, 32, 40};
    for (int fila = 0; fila < 5; ++fila) {
      normal(columna1080[fila], 1080, fila);
      normal(columna1440[fila], 1440, fila);
      for (int k = 0; k < 7; ++k) normal(1 + 8 * fila + k, 2160 + 360.0 * k, fila);
    }

    // The syntonic panel's frame is at (120, 480): named swatches in rows 720 apart, each name
    // above its swatch; the small swatches down two columns at the right.
    constexpr double xs = 120, ys = 480;
    m.verSyntonic = {xs + 5160, ys, 1335, 495};
    m.cerrarSyntonic = {xs + 6600, ys, 1335, 495};
    m.syntonic.resize(UltimoSyntonicMaximo + 1);
    const auto fila = [&m](const auto& indices, double arriba) {
      for (size_t k = 0; k < indices.size(); ++k)
        m.syntonic[static_cast<size_t>(indices[k])] = {xs + 120 + 720.0 * static_cast<double>(k), ys + arriba, 735, 375};
    };
    fila(FilaSyntonic1, 720);
    fila(FilaSyntonic2, 1440);
    fila(FilaSyntonic3, 2160);
    for (int i = PrimeraMuestraPequena; i <= UltimoSyntonicMaximo; ++i) {
      const int columna = (i - PrimeraMuestraPequena) / 5;
      const int enColumna = (i - PrimeraMuestraPequena) % 5;
      m.syntonic[static_cast<size_t>(i)] = {xs + (columna == 0 ? 6600 : 7080), ys + 720 + 360.0 * enColumna, 495, 375};
    }
    m.anchoNombre = 720;
    m.altoNombre = 360;
    m.arribaLetras = {ys + 360, ys + 1080, ys + 1800};
    m.arribaGriego = {ys + 315, ys + 1035, ys + 1755};
    m.juntaNombres = xs + 4830;
    m.puntosNombre = 15.75;
    m.puntosNombreArial = 14.25;
    return m;
  }();
  return d;
}

int FilaDatosFiguras(const VentanaPrueba& v, double y) {
  const double alto = v.FrmDatos.height();
  if (alto <= 0) return -1;
  return static_cast<int>(std::floor(kBandasDatosFiguras * y / alto)) - 1;
}

void ColocaPantallaFiguras(VentanaPrueba& v, const DisposicionFiguras& d) {
  const double W = v.width();
  const double u = v.U;
  const double F = v.ladoMarco;
  const double B = v.ladoBoton;
  const double dentro = RedondeaEntero(F - B) / 2;
  const Color c1 = v.colores[1], c2 = v.colores[2], c3 = v.colores[3];

  // Every layout gives the syntonic names back in letters.
  v.RotulaSyntonicLetras();

  // Header: "ID:", the patient's ID box, the title centred, the eye label near the right.
  v.Cabeza.move(-50, 0, W + 100, kAltoCabeza);
  v.LblID.move(360, 120);
  v.IDPaciente.move(1080, 120, 2505, 465);
  v.Ojo.move(v.Cabeza.width() - 2 * v.Ojo.width(), 120);
  v.CmdPrograma.move(Mitad(v.Cabeza.width() - v.CmdPrograma.width()), 120);

  // Toolbar: the frames side by side from the left, the strip centred 1.6u from the top.
  const std::vector<VentanaBase::BotonBarra> barra = v.BarraDeclarada();
  const double anchoBarra = static_cast<double>(barra.size()) * F;
  v.Botones.move(Mitad(W - anchoBarra), 1.6 * u, anchoBarra, F);
  const double T = RedondeaEntero(v.Botones.top() + v.Botones.height() - 10);
  for (size_t k = 0; k < barra.size(); ++k) {
    const double x = static_cast<double>(k) * F;
    const size_t c = static_cast<size_t>(barra[k].caption);
    v.Marco[barra[k].caption].move(x, 0, F, F);
    barra[k].boton->move(x + dentro, dentro, B, B);
    v.centroTexCmd[c] = v.Botones.left() + x + F / 2;
    v.arribaTexCmd[c] = T;
  }

  // The side column: 0.5u from the left edge, one frame under the other.
  double y = RedondeaEntero(d.arribaColumna * u);
  for (const VentanaBase::BotonBarra& b : v.ColumnaDeclarada()) {
    const size_t c = static_cast<size_t>(b.caption);
    v.MarcoOpcion[b.caption].move(0.5 * u, y, F, F);
    b.boton->move(0.5 * u + dentro, y + dentro, B, B);
    v.centroTexCmd[c] = 0.5 * u + F / 2;
    v.arribaTexCmd[c] = y + F + (b.boton == &v.CmdSonido ? 15 : 0);
    y += F;
  }

  // Parameter panel: a title band and eleven rows of 600, shaded in turn; a program's rows
  // past the declared ones (captions without a box) take their bands too.
  Frame& datos = v.FrmDatos;
  datos.move(3 * u, 4.2 * u, kAnchoDatos, kAltoDatos);
  v.LblDatos.move(0, 0, kAnchoDatos - 20, kBanda);
  for (Shape* s : v.FilaD.elements()) {
    const int i = s->index();
    s->move(0, (i + 1) * kBanda, kAnchoDatos - 20, kBanda);
    s->setBackColor(i % 2 == 0 ? c1 : c2);
  }
  for (Label* l : v.LabelD.elements()) {
    const int i = l->index();
    l->move(120, (i + 1) * kBanda + (kBanda - l->height()) / 2, kAnchoDatos - 1250 - 240, l->height());
    l->setForeColor(c3);
  }
  for (TextBox* t : v.Dato.elements()) {
    const int i = t->index();
    t->move(kAnchoDatos - 1250 + Mitad(kAnchoCajaDato), (i + 1) * kBanda + 30, kAnchoCajaDato, kBanda - 60);
    t->setBackColor(i % 2 == 0 ? c1 : c2);
  }

  // Options panel right of it, the colour panel under the options panel.
  Frame& opciones = v.FrmOpciones;
  opciones.move(datos.left() + kAnchoDatos + kSep, datos.top(), kAnchoOpciones, kAltoOpciones);
  v.LblOpciones.move(0, 0, kAnchoOpciones - 20, kBanda);
  const int filasOpcion = static_cast<int>(v.FilasOpciones().size());
  for (Shape* s : v.FilaO.elements()) {
    const int i = s->index();
    s->move(0, (i + 1) * kBanda, kAnchoOpciones - 20, kBanda);
    s->setBackColor(i % 2 == 0 ? c1 : c2);
  }
  for (int i = 0; i < filasOpcion && v.LabelO.exists(i); ++i)
    v.LabelO[i].move(120, (i + 1) * kBanda + (kBanda - v.LabelO[i].height()) / 2);
  const int filaMusica = v.FilaDeOpcion(FilaOpcion::Musica);
  const int filaVideo = v.FilaDeOpcion(FilaOpcion::Video);
  if (filaMusica >= 0)
    v.Tmusic.move(v.LabelO[filaMusica].left() + v.LabelO[filaMusica].width(),
                  (filaMusica + 1) * kBanda + (kBanda - v.Tmusic.height()) / 2);
  if (filaVideo >= 0)
    v.Tvideo.move(v.LabelO[filaVideo].left() + v.LabelO[filaVideo].width(),
                  (filaVideo + 1) * kBanda + (kBanda - v.Tvideo.height()) / 2);

  Frame& color = v.FrmColor;
  color.move(opciones.left(), opciones.top() + kAltoOpciones + kSep, kAnchoColor, kAltoColor);
  v.LblColor.move(0, 0, kAnchoColor, kBanda);
  for (int t = 0; t < v.BandasColor(); ++t) {
    const double arriba = (t + 1) * kBanda;
    v.FilaC[t].move(0, arriba, kAnchoColor, kBanda);
    v.LblCol[t].move(120, arriba + (kBanda - 270) / 2, 2000, 270);
    v.ColFig[t].move(2160, arriba, 600, 600);
  }

  // Results right of the options panel, then the program's target panel.
  v.ColocaResultados(opciones.left() + kAnchoOpciones + kSep, datos.top(), kAnchoResultados, kAltoResultados);
  if (d.objetivo) d.objetivo->move(v.FrmResultados.left() + kAnchoResultados + kSep, datos.top());

  // Swatch panels right of the colour panel, level with its top; the music and video lists
  // under the options panel, as wide as the colour panel.
  for (Frame* f : {&v.FrmNormal, &v.FrmSyntonic}) f->move(color.left() + kAnchoColor + kSep, color.top());
  for (ListBox* l : {&v.ListaMusic, &v.ListaVideo})
    l->move(opciones.left(), opciones.top() + kAltoOpciones + kSep, kAnchoColor, 3000);
  // The binaural list under the binaural button's frame (8).
  v.Binaurales.move(v.Botones.left() + v.Marco[8].left(), v.Botones.top() + v.Botones.height(), kAnchoBinaurales,
                    kAltoBinaurales);

  // Slider under the parameter panel.
  const double izquierda = datos.left();
  const double pista = datos.top() + kAltoDatos + u;
  v.LinDes.move(izquierda + 2 * u, pista, kAnchoDatos - 4 * u, 240);
  const double altoPomo = 1.2 * u;
  v.Deslizador.move(izquierda, pista + Mitad(240 - altoPomo), 0.4 * altoPomo, altoPomo);
  const double paso = 1.5 * u;
  const double arribaPaso = pista - Mitad(paso) + Mitad(240);
  v.DatMenos.move(izquierda, arribaPaso, paso, paso);
  v.DatMas.move(izquierda + kAnchoDatos - paso, arribaPaso, paso, paso);
  v.LblMin.move(izquierda, arribaPaso + paso);
  v.LblMax.move(izquierda + kAnchoDatos - v.LblMax.width(), arribaPaso + paso);
  v.ValorMin.move(izquierda, v.LblMin.top());
  v.ValorMax.move(izquierda + kAnchoDatos - v.ValorMax.width(), v.LblMax.top());

  // Hover captions, "Arial" 12 bold: the toolbar's transparent in the theme's text colour, the
  // side column's boxed on the window colour in dark blue. Each is centred on its frame by the
  // width of the text it has now (the options' states) and keeps that left edge until the next
  // layout, whatever its text becomes meanwhile.
  v.MuestraEstadosOpcion();
  for (Label* l : v.TexCmd.elements()) {
    const size_t i = static_cast<size_t>(l->index());
    FontSpec f = l->font();
    f.name = QStringLiteral("Arial");
    f.points = 12;
    f.bold = true;
    l->setFont(f);
    const bool barra = i <= 11;
    l->setBackStyle(barra ? 0 : 1);
    l->setBorderStyle(barra ? 0 : 1);
    if (!barra) l->setBackColor(syscolor::WindowBackground);
    l->setForeColor(barra ? c3 : kTextoCaption);
    if (i >= v.centroTexCmd.size()) continue;
    const double izquierda = v.centroTexCmd[i] - F / 2 + Mitad(F - l->width());
    l->move(izquierda, v.arribaTexCmd[i]);
    v.izquierdaTexCmd[i] = izquierda;
  }
  // The small boxes each at the caption of the button left of its own, the quit box centred on
  // the exit button.
  auto izquierdaCaption = [&v](int i) {
    return v.TexCmd.exists(i) ? v.TexCmd[i].left() : 0.0;
  };
  v.CuadroFinal.move(v.Botones.left() - Mitad(v.CuadroFinal.width() - v.CmdVuelve.width()), T);
  v.FrmPrefe.move(izquierdaCaption(6), T);
  v.FrmGraba.move(izquierdaCaption(2), T);
  v.FrmImprime.move(izquierdaCaption(5), T);
}

void ColocaCampoFiguras(VentanaPrueba& v) {
  const double izquierda = v.FrmColor.left() + v.FrmColor.width() + kSep;
  const double arriba = v.FrmResultados.top() + v.FrmResultados.height() + kSep;
  v.Campo.move(izquierda, arriba, std::max(0.0, screenWidthTwips() - izquierda - kSep),
               std::max(0.0, screenHeightTwips() - arriba - kSep));
}

}  // namespace veq
