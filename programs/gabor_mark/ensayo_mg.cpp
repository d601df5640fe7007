// The rising-contrast trial of the marking test, its preview, its instruction boxes and the
// controls it adds to the shell's window.
#include "programs/gabor_mark/ensayo_mg.h"

#include "common/gabor.h"
#include "common/numeros.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "shell/manejadores_prueba.h"
#include "shell/muestra_reducida.h"

#include <algorithm>
#include <cmath>

namespace veq {

using namespace platform;

namespace {

// The rows the trial reads: the ramp runs from the initial contrast to the final one.
float ValorPresentacion(const VentanaPrueba& v) { return v.ValorDeRol(RolFila::TiempoPresentacion); }
float ValorTamano(const VentanaPrueba& v) { return v.ValorDeRol(RolFila::Tamano); }
float ValorInicial(const VentanaPrueba& v) { return v.ValorDeRol(RolFila::Contraste); }
float ValorFinal(const VentanaPrueba& v) { return v.ValorDeRol(RolFila::Contraste, true); }
float ValorFrecuencia(const VentanaPrueba& v) { return v.ValorDeRol(RolFila::Frecuencia); }

double Log10(double x) { return std::log(x) / std::log(10.0); }

// The marking mode: 0 nothing marked, 1 position, 2 tilt, 3 both.
int ModoMarca(const VentanaPrueba& v) { return v.op.marcaPosicion + 2 * v.op.marcaOrientacion; }

// The texts of each instruction box by Label2 number: title, instruction, "click to go on",
// and for the two tilt boxes the captions of the left and the right picture.
struct CajaAviso {
  int titulo, texto, sigue, izquierda, derecha;
};
constexpr CajaAviso kCajas[4] = {
    {0, 1, 2, -1, -1}, {5, 4, 3, -1, -1}, {6, 7, 8, 9, 10}, {15, 14, 13, 12, 11}};

void ColocaTextosCaja(ControlArray<Label>& textos, const CajaAviso& caja) {
  auto pon = [&textos](int n, double x, double y, double w, double h) {
    if (n < 0) return;
    Label& l = textos.exists(n) ? textos[n] : textos.add(n);
    l.setBackStyle(0);
    l.setWordWrap(true);
    l.setAlignment(2);
    l.setFont(FuenteArial(10, true));
    l.move(x, y, w, h);
  };
  pon(caja.titulo, 240, 180, 6720, 420);
  pon(caja.texto, 360, 660, 6480, 900);
  pon(caja.izquierda, 600, 3000, 2400, 360);
  pon(caja.derecha, 4200, 3000, 2400, 360);
  pon(caja.sigue, 240, 3660, 6720, 420);
}

// The fixation point of the board: a third of the width with the left side (the patches fall
// to its right), two thirds with the right side, the centre with both.
void PuntoFijacion(VentanaPrueba& v, ParteMarca& m) {
  const double W = v.Tablero.width();
  const double H = v.Tablero.height();
  m.fy = Redondea(H / 2);
  m.fx = v.op.lado == 0 ? Redondea(W / 3) : v.op.lado == 1 ? Redondea(2 * W / 3) : Redondea(W / 2);
}

// ---------------------------------------------------------------- session hooks

void PreparaTableroMG(VentanaPrueba& v) {
  ParteMarca& m = Marca(v);
  m.RContraste.setEnabled(false);
  PuntoFijacion(v, m);
  // The mark is centred on the fixation point.
  const double s = v.op.tamanoFijacion;
  v.LineF1.setPoints(m.fx - s / 2, m.fy, m.fx + s / 2, m.fy);
  v.LineF2.setPoints(m.fx, m.fy - s / 2, m.fx, m.fy + s / 2);
  v.Fijacion.move(m.fx - s / 2, m.fy - s / 2, s, s);
}

QString RechazaInicioMG(VentanaPrueba& v) {
  // The ramp climbs in logarithmic steps: a contrast of 0 or below has no logarithm.
  if (ValorInicial(v) > 0 && ValorFinal(v) > 0) return {};
  return v.comunes.idioma == 0 ? QString::fromUtf8("El contraste debe ser mayor que cero")
                               : QStringLiteral("The contrast must be greater than zero");
}

void EligeEstimuloMG(VentanaPrueba& v) {
  ParteMarca& m = Marca(v);
  Random& azar = platform::random();
  const double W = v.Tablero.width();
  const double H = v.Tablero.height();
  v.ses.inclinacion = static_cast<int>(std::floor(2 * static_cast<double>(azar.rnd()) + 2));

  const int D = DiametroGabor(ValorTamano(v), screenHeightTwips());
  m.h = static_cast<int>(std::floor(D / 2.0));
  const double h = m.h;
  const double margen = Redondea(1.5 * h);
  bool derecha = v.op.lado == 0;
  if (v.op.lado == 2) derecha = static_cast<int>(std::floor(2 * static_cast<double>(azar.rnd()))) == 0;
  const double xmin = derecha ? m.fx + margen : margen;
  const double xmax = derecha ? W - margen : m.fx - margen;
  const double ymin = margen, ymax = H - margen;
  double x = xmin + Redondea((xmax - xmin) * static_cast<double>(azar.rnd()));
  double y = ymin + Redondea((ymax - ymin) * static_cast<double>(azar.rnd()));
  if (std::abs(x - m.fx) < 1.2 * h && std::abs(y - m.fy) < 1.2 * h) x = W - m.fx;
  if (std::abs(x - v.ses.px) < 1.2 * h && std::abs(y - v.ses.py) < 1.2 * h) {
    if (std::abs(v.ses.py - H / 2) < h) {
      const double k = 4 - 8 * Redondea(2 * static_cast<double>(azar.rnd()));
      y = Redondea(H / 2 + H / k);
    } else {
      y = H - v.ses.py;
    }
  }
  if (x > W || y > H || x < 0 || y < 0)
    messageBox(QStringLiteral("Error: fuera de pantalla"), MessageButtons::Ok, MessageIcon::None,
               v.def.programa, v.widget());
  v.ses.pxPrevio = v.ses.px;
  v.ses.pyPrevio = v.ses.py;
  v.ses.px = x;
  v.ses.py = y;
}

void MuestraEstimuloMG(VentanaPrueba& v) {
  ParteMarca& m = Marca(v);
  m.inicial = ValorInicial(v) / 100.0f;
  m.c = m.inicial;
  const int D = DiametroGabor(ValorTamano(v), screenHeightTwips());
  m.h = static_cast<int>(std::floor(D / 2.0));
  v.ses.radio = m.h;
  PictureBox& caja = v.Pizarra[0];
  caja.move(v.ses.px - m.h, v.ses.py - m.h, 2 * m.h, 2 * m.h);
  caja.cls();
  v.Tablero.refresh();

  // The first drawing is timed: the ramp takes as many steps as the machine can draw.
  const qint64 antes = platform::clock().msecs();
  v.CreaEnvolvente(0);
  v.CreaPaleta();
  v.Gabor(0, m.c, ValorFrecuencia(v), v.inclinacion[static_cast<size_t>(v.ses.inclinacion)]);
  caja.show();
  const qint64 despues = platform::clock().msecs();
  m.tiempoDibujo = (despues - antes) / 1000.0;
  m.plan = PlanificaRampa(ValorPresentacion(v), m.tiempoDibujo, m.inicial,
                          ValorFinal(v) / 100.0f);
  m.pasoDado = 0;
  m.inicioRampa = despues;
  m.RContraste.setEnabled(false);
  // A ramp shorter than its steps in whole milliseconds (0.01 s over 40 steps) still steps: an
  // interval of 0 would never fire, leaving the patch up with no timeout.
  m.RContraste.setInterval(std::max(1, m.plan.intervaloMs));
  m.RContraste.setEnabled(true);
}

bool PuntuaRespuestaMG(VentanaPrueba& v, int boton, double x, double y) {
  ParteMarca& m = Marca(v);
  m.RContraste.setEnabled(false);
  v.ses.sumaContrastes += m.c;
  v.Pizarra[0].cls();
  v.Pizarra[0].hide();
  bool acierto = true;
  const double h = m.h;
  if (v.op.marcaPosicion == 1 &&
      (std::abs(x - v.ses.px) > 1.2 * h || std::abs(y - v.ses.py) > 1.2 * h))
    acierto = false;
  // The right button stands for +15 degrees (index 2), any other for -15 (index 3).
  if (v.op.marcaOrientacion == 1 && (boton == 2 ? 2 : 3) != v.ses.inclinacion) acierto = false;
  return acierto;
}

bool PuntuaSinRespuestaMG(VentanaPrueba& v) {
  Marca(v).RContraste.setEnabled(false);
  return false;
}

// The rising-contrast trial: the patch stays up, its contrast climbing, until an answer or the
// end of its ramp; it stays as last drawn until the next onset. No staircase.
class EnsayoMarca final : public EnsayoGabor {
 public:
  using EnsayoGabor::EnsayoGabor;
  void preparaSesion() override { TomaValores(); }
  void elige() override { EligeEstimuloMG(v); }
  void dibuja() override { MuestraEstimuloMG(v); }
  Desenlace responde(const Respuesta& r) override { return PuntuaRespuestaMG(v, r.boton, r.x, r.y); }
  bool sinRespuesta() override { return PuntuaSinRespuestaMG(v); }
  void retira() override {}
  // The ramp ends the presentation itself (RContraste).
  bool presentacionConTiempo() const override { return false; }
  // A rest follows every block also with a rest time of 0; it then lasts until a click or Enter.
  bool descansaTrasBloque(const EstadoMotor&) const override { return true; }
  // After a pause outside a rest a new trial starts, its ramp from the beginning.
  TrasPausa trasPausa() const override { return TrasPausa::NuevaPresentacion; }
};

// ---------------------------------------------------------------- preview

void DibujaMuestraMG(VentanaPrueba& v, bool nuevo) {
  ParteMarca& m = Marca(v);
  const CampoReducido campo =
      ColocaCampoReducido(v, v.FrmOpciones.top() + v.FrmOpciones.height() + 120, m.ValoresCampo);
  const double ancho = campo.ancho, alto = campo.alto;

  // The patch beyond the fixation point, as on the board; with both sides it alternates.
  double px = 2.0 * ancho / 3;
  if (v.op.lado == 1) px = ancho / 3;
  if (v.op.lado == 2) {
    px = m.signoMuestra > 0 ? ancho / 4 : 3 * ancho / 4;
    m.signoMuestra = -m.signoMuestra;
  }
  const double py = alto / 2;
  if (nuevo && v.PizarraMuestra.exists(2)) {
    PictureBox& caja = v.PizarraMuestra[2];
    caja.hide();
    // A new back colour clears the box: only a new patch sets it.
    caja.setBackColor(ColorDe(v.colorFondo));
    if (v.op.lado == 2)
      v.indiceInclinacion = 2 + static_cast<int>(std::floor(2 * static_cast<double>(platform::random().rnd())));
    else
      v.indiceInclinacion = v.indiceInclinacion == 2 ? 3 : 2;
    const float contraste = (v.op.muestraFinal ? ValorFinal(v) : ValorInicial(v)) / 100.0f;
    const int D = std::max(0, DiametroGabor(ValorTamano(v), screenHeightTwips()));
    const int h = D / 2;
    caja.move(px - h, py - h, 2 * h, 2 * h);
    v.CreaEnvolvente(2);
    v.CreaPaleta();
    v.Gabor(2, contraste, ValorFrecuencia(v),
            v.inclinacion[static_cast<size_t>(v.indiceInclinacion)]);
    caja.show();
  } else {
    EnmarcaMuestraQueQueda(v);
  }

  v.muestra.hf = RedondeaEntero(v.op.tamanoFijacion / 2.0);
  v.muestra.fx = v.op.lado == 2 ? ancho / 2 : v.op.lado == 1 ? 2 * ancho / 3 : ancho / 3;
  v.muestra.fy = alto / 2;
  v.DibujaFijacionMuestra();
  v.LbNum.hide();
  v.LbAcFa.hide();
  v.Entra.hide();
}

// Row 7 shows the initial contrast in the preview, row 8 the final one.
void FilaElegidaMG(VentanaPrueba& v, int fila) {
  if (fila == v.FilaDeRol(RolFila::Contraste)) v.op.muestraFinal = false;
  if (fila == v.FilaDeRol(RolFila::Contraste, true)) v.op.muestraFinal = true;
  v.DibujaMuestra(true);
}

// ---------------------------------------------------------------- layout

void ColocaPantallaMG(VentanaPrueba& v) {
  ParteMarca& m = Marca(v);
  const Color c3 = v.colores[3], c5 = v.colores[5];

  // Instruction boxes: the title of each in the highlight colour.
  for (int a = 0; a <= 3; ++a) {
    ControlArray<Label>& textos = a <= 2 ? *v.Label2[static_cast<size_t>(a)] : *m.Label2Caja3;
    for (Label* l : textos.elements()) l->setForeColor(l->index() == kCajas[a].titulo ? c5 : c3);
  }

  // Results (the cells are declared): the "#" and "%" heads over the value columns.
  Frame& panel = v.FrmResultados;
  const double ancho = panel.width();
  const double fila = panel.height() / 6;
  const double anchoValor = ancho * 0.22;
  auto columna = [&](int k) { return ancho * 0.52 + k * (anchoValor + 30); };
  v.LabelR[5].move(columna(0), fila + (fila - 270) / 2, anchoValor, 270);
  v.LabelR[4].move(columna(1), fila + (fila - 270) / 2, anchoValor, 270);
  for (int i : {4, 5}) {
    v.LabelR[i].setAlignment(2);
    v.LabelR[i].setForeColor(c3);
  }

  // Both bound boxes open at the colour panel's left edge, level with the step buttons.
  v.ValorMin.move(v.FrmColor.left(), v.DatMas.top());
  v.ValorMax.move(v.FrmColor.left(), v.DatMas.top());
}

}  // namespace

// ---------------------------------------------------------------- the ramp

PlanRampa PlanificaRampa(double presentacion, double dibujo, float inicial, float final_) {
  PlanRampa p;
  // A drawing too quick for the clock gives the most steps.
  p.pasos = dibujo > 0 ? std::clamp(RedondeaEntero(presentacion / dibujo), 10, 40) : 40;
  p.paso = Simple((Log10(final_) - Log10(inicial)) / p.pasos);
  p.intervaloMs = RedondeaEntero(1000.0 * presentacion / p.pasos);
  return p;
}

float ContrasteEnPaso(float inicial, const PlanRampa& plan, int paso) {
  // Each step from the initial contrast, so that the last one lands on the final contrast.
  return Simple(std::pow(10.0, Log10(inicial) + static_cast<double>(plan.paso) * paso));
}

void ParteMarca::RContraste_Timer() {
  RContraste.setEnabled(false);
  if (!v.ses.activa || v.ses.pausa != 0 || !v.ses.ventanaRespuesta) return;
  // The ramp is its steps: after the last one (the final contrast) the waiting time runs, with
  // the patch as last drawn, also when the initial contrast is not below the final one.
  if (pasoDado >= plan.pasos) {
    v.motor.IniciaEspera();
    return;
  }
  ++pasoDado;
  c = ContrasteEnPaso(inicial, plan, pasoDado);
  v.Gabor(0, c, ValorFrecuencia(v), v.inclinacion[static_cast<size_t>(v.ses.inclinacion)]);
  v.Pizarra[0].refresh();
  // Each step keeps to its place on the ramp's own time, so the drawing does not lengthen it.
  const qint64 siguiente = inicioRampa + static_cast<qint64>(pasoDado + 1) * plan.intervaloMs;
  RContraste.setInterval(static_cast<int>(std::max<qint64>(1, siguiente - platform::clock().msecs())));
  RContraste.setEnabled(true);
}

ParteMarca::ParteMarca(VentanaPrueba& ventana) : v(ventana), ValoresCampo(ventana.Campo) {
  RContraste.onTimer = [this] { RContraste_Timer(); };
  ValoresCampo.setBackStyle(1);
  ValoresCampo.setAutoSize(true);
  ValoresCampo.hide();

  // Instruction boxes: the shell's three take this program's texts, a fourth is added.
  for (int a = 0; a <= 2; ++a) {
    ControlArray<Label>& textos = *v.Label2[static_cast<size_t>(a)];
    for (Label* l : textos.elements()) textos.unload(l->index());
    ColocaTextosCaja(textos, kCajas[a]);
  }
  PictureBox& cuarta = v.Aviso.add(3);
  cuarta.hide();
  cuarta.setWidth(v.Aviso[2].width());
  cuarta.setHeight(v.Aviso[2].height());
  Label2Caja3 = std::make_unique<ControlArray<Label>>(cuarta, "Label2");
  ColocaTextosCaja(*Label2Caja3, kCajas[3]);
  Label2Caja3->Click = [this](int i) { v.Label2_Click(i); };
  Image1Caja3 = std::make_unique<ControlArray<Image>>(cuarta, "Image1");
  Image2Caja3 = std::make_unique<ControlArray<Image>>(cuarta, "Image2");
  for (auto* par : {&Image1Caja3, &Image2Caja3}) {
    const bool izquierda = par == &Image1Caja3;
    const Image& modelo = izquierda ? (*v.Image1[2])[2] : (*v.Image2[2])[2];
    Image& i = (*par)->add(3);
    i.setStretch(true);
    i.setPicture(modelo.picture());
    i.move(modelo.left(), modelo.top(), modelo.width(), modelo.height());
  }
  Image1Caja3->Click = [this](int i) { v.Image1_Click(i); };
  Image2Caja3->Click = [this](int i) { v.Image2_Click(i); };
  // Only the tilt boxes show the two patches; nothing here is touched.
  for (int a = 0; a <= 1; ++a) {
    (*v.Image1[static_cast<size_t>(a)])[a].hide();
    (*v.Image2[static_cast<size_t>(a)])[a].hide();
  }
  if (v.ImgTac) (*v.ImgTac)[0].hide();

  // Results: mean contrast, and the two column heads.
  for (int i = 3; i <= 5; ++i) {
    Label& l = v.LabelR.add(i);
    l.setBackStyle(0);
    l.setFont(FuenteArial(9, true));
  }
  v.LabelR[3].setText(QStringLiteral("Contraste medio"));
  v.LabelR[4].setText(QStringLiteral("%"));
  v.LabelR[5].setText(QStringLiteral("#"));
  Label& resul = v.Resul.add(5);
  resul.setAlignment(2);
  resul.setFont(FuenteArial(9, true));

  // The third measure of the progress screen, in red.
  CheckBox& medida = v.ChkColor.add(2);
  medida.setText(QStringLiteral("Contraste medio"));
  medida.setForeColor(rgb(255, 0, 0));
  medida.setBackColor(rgb(233, 237, 244));
  Label& cabecera = v.LblFicheros.add(3);
  cabecera.setText(QStringLiteral("Contraste"));
  // In the face of the other column heads, as the chart picture draws them.
  cabecera.setFont(v.LblFicheros[2].font());
  cabecera.setForeColor(rgb(255, 0, 0));
  cabecera.setBackStyle(0);
  cabecera.setAutoSize(true);
  v.ChkColor[0].setValue(1);

}

ParteMarca& Marca(VentanaPrueba& v) { return static_cast<ParteMarca&>(*v.parte); }

std::vector<DigitoOpcion> DigitosOpcionesMG() {
  using E = EstadoOpciones;
  return {{&E::marcaPosicion, 2}, {&E::marcaOrientacion, 2}, {&E::sonido, 2}, {&E::leyendas, 2},
          {&E::puntero, 2},       {&E::flash, 2},            {&E::fijacion, 2}, {&E::tipoFija, 2}};
}

void InstalaEnsayoMG(DefinicionPrueba& d) {
  InstalaComunDeMarcado(d);
  d.creaParte = [](VentanaPrueba& v) { return std::make_unique<ParteMarca>(v); };
  d.dibujaMuestra = DibujaMuestraMG;
  d.colocaPantalla = ColocaPantallaMG;
  d.filaElegida = FilaElegidaMG;
  d.digitosOpciones = DigitosOpcionesMG();
  // No touch mode; the preview switches between the initial and the final contrast.
  using E = EstadoOpciones;
  d.estadosFijos = {{&E::tactil, 0}, {&E::variacion, 2}};
  d.filasOpciones = {FilaOpcion::ModoMarca, FilaOpcion::ModoSonido, FilaOpcion::Musica,
                     FilaOpcion::Video};
  // The mean contrast at the answers, in the results (Resul(5)) and as the third progress
  // measure (ChkColor(2), LblFicheros(3)).
  d.medidasResultado = {MedidaTiempoMedio(),
                        {&EstadoSesion::contrasteMedio, &EstadoSesion::sumaContrastes, 5,
                         QStringLiteral("##0.00")}};
  d.medidasProgreso = MedidasProgresoComunes();
  d.medidasProgreso.push_back({[](const SesionProgreso& s) { return Redondea(s.contrasteMedio, 2); },
                               QStringLiteral("##0.00"), 46});
  // The step buttons add the row's step as it is, to a single's own digits (a row shown in
  // whole numbers steps 1.1, 1.2 ...).
  for (FilaParametro& f : d.filas) f.decimalesPaso = 6;
  // Leaving a parameter box keeps its row's slider shown.
  d.manejadores.saleDato = [](VentanaBase&, int) {};
  d.filasRepintadas = 11;
  // Side 0 puts the fixation mark in the left third and the patches to its right (side 1 the
  // reverse): the button shows the patch where it will appear.
  d.dibujoLado = {1, 0, 2};

  ReglasSesion& r = d.sesion;
  r.creaEnsayo = [](VentanaPrueba& v) { return std::make_unique<EnsayoMarca>(v); };
  r.rechazaInicio = RechazaInicioMG;
  r.preparaTablero = PreparaTableroMG;
  r.eligeAviso = ModoMarca;
}

}  // namespace veq
