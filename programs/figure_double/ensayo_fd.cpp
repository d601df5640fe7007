// The double-figure test's rows, instruction box, board name and preview; the session is the
// figure trial with a pair in place of one figure.
#include "programs/figure_double/ensayo_fd.h"

#include "common/figuras.h"
#include "common/numeros.h"
#include "platform/keys.h"
#include "platform/media.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "shell/figuras_prueba.h"
#include "shell/iconos.h"
#include "shell/pantalla_figuras.h"

#include <algorithm>
#include <memory>

namespace veq {

using namespace platform;

namespace {

// The line that names the matching rule keeps its own colour on every theme.
constexpr ColorRGB kColorInstruccion{255, 255, 128};

// The board in this test's shape codes.
class LienzoParesTablero final : public LienzoFiguras {
 public:
  explicit LienzoParesTablero(VentanaPrueba& v) : v_(v) {}
  double ancho() const override { return v_.Tablero.width(); }
  double alto() const override { return v_.Tablero.height(); }
  void dibuja(const FiguraPresentada& f, const GeometriaFigura& g) override {
    DibujaFiguraEnLienzo(v_.Tablero.canvas(), FiguraDoble(f.tipo.forma), f.x, f.y, ColorFigura(v_, f.tipo.color), g);
  }

 private:
  VentanaPrueba& v_;
};

struct ConLienzo {
  explicit ConLienzo(VentanaPrueba& v) : lienzo(v) {}
  LienzoParesTablero lienzo;
};

class EnsayoParesTablero final : private ConLienzo, public EnsayoParesFiguras {
 public:
  explicit EnsayoParesTablero(VentanaPrueba& v)
      : ConLienzo(v),
        EnsayoParesFiguras(
            v.ses, lienzo, [&v] { return ValoresParesDeVentana(v); },
            [&v] { return AjustesPares{FiguraDobleDe(v).criterio, v.op.simetria == 1}; }),
        v_(v) {}

  // Each pair shows the criterion's name with the legends; the preview goes on from the last
  // pair's first shape.
  void elige() override {
    EnsayoParesFiguras::elige();
    ParteFiguraDoble& p = FiguraDobleDe(v_);
    p.formaMuestra = par.primera.forma;
    p.Marca.setText(p.NombreCriterio());
    p.Marca.setVisible(v_.op.leyendas == 1);
  }

 private:
  VentanaPrueba& v_;
};

std::unique_ptr<EnsayoSesion> CreaEnsayoFD(VentanaPrueba& v) { return std::make_unique<EnsayoParesTablero>(v); }

// The preview: right of the colour panel and under the options panel, 120 twips short of the
// screen's bottom, in the screen's proportions unless that would take it past 120 twips short
// of the right edge (then as wide as that, in the same proportions).
void ColocaCampoFD(VentanaPrueba& v) {
  const double W = screenWidthTwips(), H = screenHeightTwips();
  if (W <= 0 || H <= 0) return;
  const double izquierda = v.FrmColor.left() + v.FrmColor.width() + 120;
  const double arriba = v.FrmOpciones.top() + v.FrmOpciones.height() + 120;
  double alto = std::max(0.0, H - 120 - arriba);
  double ancho = alto * W / H;
  if (izquierda + ancho > W - 120) {
    ancho = std::max(0.0, W - 120 - izquierda);
    alto = ancho * H / W;
  }
  v.Campo.move(izquierda, arriba, ancho, alto);
}

void DibujaMuestraFD(VentanaPrueba& v, bool nuevo) {
  ParteFiguraDoble& p = FiguraDobleDe(v);
  p.MuestraCriterio();
  // The final size never exceeds the first one: row 7's highest value follows row 6.
  const int filaInicial = v.FilaDeRol(RolFila::Tamano), filaFinal = v.FilaDeRol(RolFila::Tamano, true);
  if (filaInicial >= 0 && filaFinal >= 0) {
    const float tope = static_cast<float>(RedondeaEntero(v.ValorDeFila(filaInicial)));
    v.PonLimiteFila(filaFinal, Limite::Maximo, tope);
    if (v.ValorDeFila(filaFinal) > tope) v.PonValorFila(filaFinal, tope);
  }
  v.ColocaCampo();
  ColocaCampoFD(v);
  const bool final_ = MuestraValorFiguras(v);
  if (nuevo) p.formaMuestra = (p.formaMuestra + 1) & 3;
  // The figure colour last picked in the colour panel.
  if (v.destinoColor >= kRanuraPrimeraFigura && v.destinoColor < kRanuraPrimeraFigura + 4)
    p.colorMuestra = v.destinoColor - kRanuraPrimeraFigura;
  const double Wc = v.Campo.width(), Hc = v.Campo.height();
  v.muestra.px = Redondea(Wc / 3);
  v.muestra.py = v.muestra.fy = Redondea(Hc / 2);
  v.muestra.fx = Redondea(2 * Wc / 3);
  const float tamano = final_ ? v.ValorDeRol(RolFila::Tamano, true) : v.ValorDeRol(RolFila::Tamano);
  const GeometriaFigura g = CalculaGeometria(static_cast<int>(screenWidthTwips()), tamano, v.op.mismaArea == 1);
  v.Campo.cls();
  DibujaFiguraEnLienzo(v.Campo.canvas(), FiguraDoble(p.formaMuestra), v.muestra.px, v.muestra.py,
                       ColorFigura(v, p.colorMuestra), g);
  v.muestra.hf = RedondeaEntero(v.op.tamanoFijacion / 2.0);
  v.DibujaFijacionMuestra();
  v.LbNum.hide();
  v.LbAcFa.hide();
  v.Entra.hide();
}

void PreparaTableroFD(VentanaPrueba& v) { FiguraDobleDe(v).LlenaAviso(); }

// ---------------------------------------------------------------- its own answers to the shell's events

// The search button hides only the boxes and slides that would stand over the search panel.
void CierraAntesDeBuscarFD(VentanaPrueba& v) {
  v.Binaurales.hide();
  v.FrmGraba.hide();
  v.FrmPrefe.hide();
  for (Image* a : v.Ayuda.elements()) a->hide();
}

// The binaural button: with a sound chosen since it last opened the list, it stops the sound
// and closes the list; otherwise it opens the list and counts the sound as chosen (a session in
// the binaural mode then asks whether a sound still plays before it starts the stored one).
void PulsaBinauralFD(VentanaPrueba& v) {
  v.CierraPaneles();
  if (v.flags.binauralSonando) {
    v.flags.binauralSonando = false;
    sendMediaCommand(QStringLiteral("stop music1"));
    sndPlaySound(QString(), 0);
    v.Binaurales.hide();
    return;
  }
  v.flags.binauralSonando = true;
  v.Binaurales.show();
  v.Binaurales.zOrder(0);
}

// The colour panel's title switches the set: its caption also opens the new set's swatch
// panel and hides the slider, the rest of its band switches only. Both swatch choices are
// forgotten and the preview shows the new set at once.
void CambiaConjuntoFD(VentanaPrueba& v, bool rotulo) {
  v.op.conjuntoColor = v.op.conjuntoColor == 1 ? 0 : 1;
  if (rotulo) {
    v.OcultaDeslizador();
    v.AbrePanelConjunto();
  } else {
    v.AplicaColores();
  }
  v.OlvidaColorElegido();
  v.DibujaMuestra(false);
}

int EligeAvisoFD(VentanaPrueba&) { return kAvisoPares; }

// The figure tests' layout with the side column right under the toolbar and no target panel;
// then what this test places its own way: the binaural list centred under its button, the
// options title centred, a colour panel 5 twips taller, the two rows under the parameter rows
// in the panel's own bands, and the instruction box centred on the screen.
void ColocaPantallaFD(VentanaPrueba& v) {
  ColocaPantallaFiguras(v, DisposicionFiguras{3.6, nullptr});
  const auto mitad = [](double x) { return static_cast<double>(RedondeaEntero(x) / 2); };
  // Frame 8 holds the binaural button.
  v.Binaurales.setLeft(v.Botones.left() + v.CmdBinaural.left() -
                       mitad(v.Binaurales.width() - v.Marco[8].width()));
  v.LblOpciones.setAutoSize(true);
  v.LblOpciones.move(mitad(v.FrmOpciones.width() - v.LblOpciones.width()), mitad(600 - v.LblOpciones.height()));
  v.FrmColor.setHeight(4835);

  ParteFiguraDoble& p = FiguraDobleDe(v);
  const int franjas = v.NumeroFranjas();
  const double alto = franjas > 0 ? v.FrmDatos.height() / franjas : 0;
  const double ancho = v.FrmDatos.width();
  const struct {
    Label* franja;
    Label* rotulo;
    int banda;
  } filas[] = {{&p.FranjaArea, &p.LblArea, franjas - 2}, {&p.FranjaCriterio, &p.LblCriterio, franjas - 1}};
  for (const auto& f : filas) {
    const double arriba = f.banda * alto;
    f.franja->move(0, arriba, ancho, alto);
    f.franja->setBackColor((f.banda - 1) % 2 == 0 ? v.colores[1] : v.colores[2]);
    f.rotulo->move(120, arriba + (alto - 270) / 2, ancho - 240, 270);
    f.rotulo->setForeColor(v.colores[3]);
    f.franja->show();
    f.rotulo->show();
    f.rotulo->zOrder(0);
  }

  ColocaAvisoFiguras(v, kAvisoPares, *p.Label2Pares, 1);
  (*p.Label2Pares)[0].setForeColor(ColorDe(kColorInstruccion));
  p.MuestraCriterio();
}

}  // namespace

// ---------------------------------------------------------------- the pair trial

EnsayoParesFiguras::EnsayoParesFiguras(const EstadoMotor& estado, LienzoFiguras& lienzo,
                                       std::function<ValoresFiguras()> valores,
                                       std::function<AjustesPares()> ajustes)
    : EnsayoFiguras(estado, lienzo, std::move(valores)), ajustes_(std::move(ajustes)) {}

void EnsayoParesFiguras::preparaSesion() {
  EnsayoFiguras::preparaSesion();
  ajustes = ajustes_ ? ajustes_() : AjustesPares{};
}

void EnsayoParesFiguras::elige() {
  platform::Random& azar = platform::random();
  const int k = estado_.presentacion;
  const bool coincide = k >= 1 && k <= static_cast<int>(tabla.size()) ? tabla[static_cast<size_t>(k - 1)] : true;
  par = EligePar(ajustes.criterio, coincide, azar);
  ColocaPar(par, lienzo_.ancho(), lienzo_.alto(), ajustes.simetria, azar);
  geometria = CalculaGeometria(BaseFigura(static_cast<int>(lienzo_.ancho()), tamano), valores.mismaArea);
  actual.tipo = par.primera;
  actual.x = par.x1;
  actual.y = par.y1;
}

void EnsayoParesFiguras::dibuja() {
  lienzo_.dibuja(FiguraPresentada{par.primera, par.x1, par.y1}, geometria);
  lienzo_.dibuja(FiguraPresentada{par.segunda, par.x2, par.y2}, geometria);
}

Desenlace EnsayoParesFiguras::responde(const Respuesta& r) {
  const bool diceIguales = valores.tactil ? r.x < lienzo_.ancho() / 2 : r.boton == platform::button::Left;
  return diceIguales == par.coincide;
}

ValoresFiguras ValoresParesDeVentana(const VentanaPrueba& v) {
  ValoresFiguras s = ValoresFigurasDeVentana(v);
  s.lado = 2;
  s.marcaPosicion = false;
  s.tamanoFijacion = v.op.tamanoFijacion;  // no lower bound in this test
  return s;
}

// ---------------------------------------------------------------- the part

ParteFiguraDoble::ParteFiguraDoble(VentanaPrueba& ventana)
    : v(ventana), FranjaArea(ventana.FrmDatos), LblArea(ventana.FrmDatos), FranjaCriterio(ventana.FrmDatos),
      LblCriterio(ventana.FrmDatos), Marca(ventana.Tablero) {
  FranjaArea.setName(QStringLiteral("FranjaArea"));
  FranjaCriterio.setName(QStringLiteral("FranjaCriterio"));
  LblArea.setName(QStringLiteral("LblArea"));
  LblCriterio.setName(QStringLiteral("LblCriterio"));
  for (Label* l : {&LblArea, &LblCriterio}) {
    l->setBackStyle(0);
    l->setFont(FuenteArial(9, true));
    l->setAutoSize(false);
  }
  LblArea.Click = [this] { LblArea_Click(); };
  FranjaArea.Click = [this] { FranjaArea_Click(); };
  LblCriterio.Click = [this] { LblCriterio_Click(); };
  FranjaCriterio.Click = [this] { FranjaCriterio_Click(); };

  // No pointer over the preview and the board until Shift and a click on the preview (or F3
  // during a session) shows it.
  v.Campo.setMousePointer(MousePointer::Blank);
  v.Tablero.setMousePointer(MousePointer::Blank);

  Marca.setName(QStringLiteral("Marca"));
  Marca.setBackStyle(0);
  Marca.setAlignment(2);
  Marca.setFont(FuenteArial(12, true));
  Marca.hide();

  // The instruction box: the criterion's instruction, how to answer, the left and right
  // answers, "click to go on"; the answer mode's picture between them.
  const TextoAviso textos[] = {{240, 300, 9375, 720, 2, 12},
                               {240, 1260, 9375, 420, 2, 10},
                               {1200, 1920, 8415, 420, 0, 10},
                               {1200, 2460, 8415, 420, 0, 10},
                               {240, 5400, 9375, 420, 2, 10}};
  AvisoFiguras aviso = CreaAvisoFiguras(v, kAvisoPares, textos, 3300, 960);
  Label2Pares = std::move(aviso.textos);
  ImgAviso = std::move(aviso.imagen);
}

void ParteFiguraDoble::AntesDeCerrarPaneles() {
  if (!v.FrmBusca.visible()) return;
  // Hidden first: giving the state back must not find the panel open again.
  v.FrmBusca.hide();
  v.RestauraEstado();
}

QString ParteFiguraDoble::NombreCriterio() const {
  return v.texto(QStringLiteral("criterio"), CriterioValido(criterio));
}

QString ParteFiguraDoble::RotuloCriterio() const {
  return v.texto(QStringLiteral("rotuloCriterio"), CriterioValido(criterio));
}

QStringList ParteFiguraDoble::TextosAviso() const {
  const int c = CriterioValido(criterio);
  const int t = v.op.tactil == 1 ? 1 : 0;
  const QString dosPuntos = QStringLiteral(": ");
  return {v.texto(QStringLiteral("instruccion"), c), v.texto(QStringLiteral("comoResponder"), t),
          v.texto(QStringLiteral("izquierda"), t) + dosPuntos + v.texto(QStringLiteral("igual"), c),
          v.texto(QStringLiteral("derecha"), t) + dosPuntos + v.texto(QStringLiteral("distinto"), c),
          v.texto(QStringLiteral("sigue"))};
}

void ParteFiguraDoble::MuestraCriterio() {
  LblArea.setText(v.texto(QStringLiteral("mismaArea"), v.op.mismaArea == 1 ? 1 : 0));
  LblCriterio.setText(RotuloCriterio());
  Marca.setText(NombreCriterio());
}

void ParteFiguraDoble::FranjaArea_Click() {
  v.op.mismaArea = 1 - v.op.mismaArea;
  v.ActualizaOpciones();
}

void ParteFiguraDoble::LblArea_Click() {
  v.OcultaDeslizador();
  FranjaArea_Click();
}

void ParteFiguraDoble::FranjaCriterio_Click() {
  criterio = SiguienteCriterio(criterio);
  v.ActualizaOpciones();
}

void ParteFiguraDoble::LblCriterio_Click() {
  v.OcultaDeslizador();
  FranjaCriterio_Click();
}

void ParteFiguraDoble::LlenaAviso() {
  // The criterion's name under the figures, in the flash colour, until the first pair.
  const double W = v.Tablero.width(), H = v.Tablero.height();
  Marca.setText(NombreCriterio());
  Marca.setForeColor(ColorDe(v.colorFlash));
  Marca.move(0, Redondea(0.9 * H), W, 480);
  Marca.hide();

  PictureBox& aviso = v.Aviso[kAvisoPares];
  aviso.cls();
  const QStringList textos = TextosAviso();
  ControlArray<Label>& t = *Label2Pares;
  for (int i = 0; i < textos.size() && t.exists(i); ++i) t[i].setText(textos[i]);
  MuestraImagenAviso(v, kAvisoPares, *ImgAviso, 64);
}

ParteFiguraDoble& FiguraDobleDe(VentanaPrueba& v) { return static_cast<ParteFiguraDoble&>(*v.parte); }
const ParteFiguraDoble& FiguraDobleDe(const VentanaPrueba& v) {
  return static_cast<const ParteFiguraDoble&>(*v.parte);
}

void InstalaEnsayoFD(DefinicionPrueba& d) {
  d.creaParte = [](VentanaPrueba& v) -> std::unique_ptr<ParteVentana> { return std::make_unique<ParteFiguraDoble>(v); };
  d.sesion.creaEnsayo = CreaEnsayoFD;
  d.sesion.rechazaInicio = RechazaInicioFiguras;
  d.sesion.preparaTablero = PreparaTableroFD;
  d.sesion.eligeAviso = EligeAvisoFD;
  d.sesion.f2SilenciaVideo = true;
  d.dibujaMuestra = DibujaMuestraFD;
  d.colocaPantalla = ColocaPantallaFD;
  d.filaElegida = FilaElegidaFiguras;
  // A typed value is held within its row, and shows in the preview at its next drawing.
  d.muestraNueva.sinDibujo = {EventoMuestra::TecleoFila};
  d.manejadores.cierraAntesDeBuscar = CierraAntesDeBuscarFD;
  d.manejadores.pulsaBinaural = PulsaBinauralFD;
  d.manejadores.cambiaConjunto = CambiaConjuntoFD;
}

}  // namespace veq
