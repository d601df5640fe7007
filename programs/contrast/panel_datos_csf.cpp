// The contrast test's data and settings rows as the shell's parameter panel edits them: the
// rows' values, bounds and steps live in the preferences; a click on a row (its caption, its
// box or its band) puts it on the slider under the panel that shows it; the slider, its +/-
// buttons and the bound boxes are the shell's.
#include "programs/contrast/ventana_csf.h"

#include "common/deslizador.h"
#include "common/numeros.h"

#include <cmath>

namespace veq {

using namespace platform;

namespace {

// The first rows stand on the data panel, the others on the settings panel.
constexpr int kFilasDatos = 3;

// The decimals a row's value keeps when dragged.
constexpr std::array<int, FilasCSF> kDecimales{0, 0, 2, 0, 0, 0, 0, 3, 3};

bool EsFila(int fila) { return fila >= 0 && fila < FilasCSF; }

// The band of a press at height y on a panel of `bandas` equal bands.
int Banda(double y, double alto, int bandas) {
  return alto > 0 ? static_cast<int>(std::floor(bandas * y / alto)) : 0;
}

}  // namespace

TextBox* VentanaCSF::cajaDato(int fila) {
  if (!EsFila(fila)) return nullptr;
  if (fila < kFilasDatos) return Dato.exists(fila) ? &Dato[fila] : nullptr;
  return DatoC.exists(fila) ? &DatoC[fila] : nullptr;
}

TextBox* VentanaCSF::CajaDeFila(int fila) { return cajaDato(fila); }

Label* VentanaCSF::RotuloDeFila(int fila) {
  if (!EsFila(fila)) return nullptr;
  if (fila < kFilasDatos) return LabelD.exists(fila) ? &LabelD[fila] : nullptr;
  return LabelC.exists(fila) ? &LabelC[fila] : nullptr;
}

float VentanaCSF::ValorDeFila(int fila) const { return EsFila(fila) ? prefs.dato[static_cast<size_t>(fila)] : 0; }

void VentanaCSF::PonValorFila(int fila, float valor) {
  if (!EsFila(fila)) return;
  prefs.dato[static_cast<size_t>(fila)] = valor;
  MuestraDato(fila);
}

PasoValor VentanaCSF::PasoDeValor(int fila) const {
  if (!EsFila(fila)) return {};
  // A step is added as it is (the sum kept to a single's digits), not rounded to the drag's
  // decimals: 1.5 and a step of 1 give 2.5.
  return {prefs.pasos[static_cast<size_t>(fila)], kDecimales[static_cast<size_t>(fila)], 6};
}

float VentanaCSF::LimiteDeFila(int fila, Limite cual) const {
  if (!EsFila(fila)) return 0;
  return (cual == Limite::Minimo ? prefs.minimos : prefs.maximos)[static_cast<size_t>(fila)];
}

void VentanaCSF::PonLimiteFila(int fila, Limite cual, float valor) {
  if (!EsFila(fila)) return;
  (cual == Limite::Minimo ? prefs.minimos : prefs.maximos)[static_cast<size_t>(fila)] = valor;
}

void VentanaCSF::AlPrepararDeslizador(int /*fila*/) {
  SituaPanelDeslizador();
  for (Label* l : LabelC.elements()) l->setForeColor(colores[3]);
  for (TextBox* c : DatoC.elements()) c->setForeColor(colores[3]);
}

void VentanaCSF::FilaCambiada(int fila, CambioFila como) {
  // While dragging only the settings rows redraw; the grating follows the data rows when the
  // knob is let go.
  if (como == CambioFila::Arrastre && fila < kFilasDatos) return;
  RefrescaFila(fila);
}

void VentanaCSF::AlSoltarDeslizador() {
  if (orientacionManual != 0) DibujaMuestra();
}

bool VentanaCSF::PulsaPanelDatos(double y) {
  const int banda = Banda(y, FrmDatos.height(), 8);
  if (banda >= 1 && banda <= kFilasDatos)
    EligeDato(banda - 1);
  else
    OcultaDeslizador();
  return true;
}

void VentanaCSF::FrmCalibra_MouseDown(double y) {
  const int banda = Banda(y, FrmCalibra.height(), 14);
  if (banda >= 1 && banda <= FilasCSF - kFilasDatos)
    EligeDato(banda + kFilasDatos - 1);
  else
    OcultaDeslizador();
}

void VentanaCSF::PulsaLimite(Limite cual) { (cual == Limite::Minimo ? ValorMin : ValorMax).hide(); }

void VentanaCSF::PulsaRotuloLimite() {
  ValorMin.hide();
  ValorMax.hide();
}

void VentanaCSF::OcultaDeslizador() {
  VentanaBase::OcultaDeslizador();
  for (Label* l : LabelC.elements()) l->setForeColor(colores[3]);
  for (TextBox* c : DatoC.elements()) c->setForeColor(colores[3]);
}

void VentanaCSF::SituaPanelDeslizador() {
  const Frame& panel = FrmCalibra.visible() ? FrmCalibra : FrmDatos;
  const double izquierda = panel.left() + 100, arriba = panel.top() + panel.height();
  const double ancho = panel.width() - 200;
  const PanelDeslizadorCSF d = ColocaDeslizadorCSF(izquierda, arriba, ancho);
  DatMenos.move(d.menos.x(), d.menos.y(), d.menos.width(), d.menos.height());
  DatMas.move(d.mas.x(), d.mas.y(), d.mas.width(), d.mas.height());
  LinDes.move(d.pista.x(), d.pista.y(), d.pista.width(), d.pista.height());
  Deslizador.move(Deslizador.left(), d.pomo.y(), d.pomo.width(), d.pomo.height());
  LblMin.move(d.minimo.x(), d.minimo.y(), d.minimo.width(), d.minimo.height());
  LblMax.move(d.maximo.x(), d.maximo.y(), d.maximo.width(), d.maximo.height());
  ValorMin.hide();
  ValorMax.hide();
  const double abajo = arriba + AltoDeslizadorCSF - 400;
  ValorMin.move(izquierda, abajo);
  ValorMax.move(izquierda + ancho - ValorMax.width(), abajo);
}

// ---- typed values

void VentanaCSF::MuestraDato(int fila) {
  TextBox* caja = cajaDato(fila);
  if (!caja) return;
  const float v = prefs.dato[static_cast<size_t>(fila)];
  caja->setText(fila >= FilaAjusteX ? TextoSimple(static_cast<float>(Redondea(v, 3)), separadorLocal)
                                    : TextoSimple(v, separadorLocal));
}

void VentanaCSF::MuestraDatos() {
  for (int f = 0; f < FilasCSF; ++f) MuestraDato(f);
  for (int o = 0; o < OjosCSF; ++o) ChkOjo[o].setValue(prefs.ojos[static_cast<size_t>(o)]);
}

void VentanaCSF::Dato_LostFocus(int fila) { ValidaDato(fila); }

void VentanaCSF::ValidaDato(int fila) {
  TextBox* caja = cajaDato(fila);
  if (!caja) return;
  const size_t f = static_cast<size_t>(fila);
  // A text that is no number reads 0 and is raised to the row's lowest value.
  float v = RecortaValor(Rdecimal(caja->text(), separadorLocal), prefs.minimos[f], prefs.maximos[f]);
  // Ratios of 0 would flatten the figure to nothing.
  if ((fila == FilaAjusteX || fila == FilaRelacionXY) && !(v > 0)) v = prefs.dato[f];
  if (fila == FilaLimite) v = std::max(1.0f, static_cast<float>(RedondeaEntero(v)));
  prefs.dato[f] = v;
  MuestraDato(fila);
  if (desl.fila == fila && Deslizador.visible())
    Deslizador.setLeft(EscalaDeslizador{desl.escala, desl.desplazamiento}.izquierdaDe(v));
  RefrescaFila(fila);
}

void VentanaCSF::RefrescaFila(int fila) {
  if (fila >= FilaLado || fila == FilaDistancia)
    PreparaFigura();
  else
    DibujaMuestra();
}

}  // namespace veq
