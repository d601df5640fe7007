#include "hub/deslizador_hub.h"

#include <algorithm>
#include <cmath>

#include "common/config_comunes.h"
#include "common/numeros.h"
#include "hub/preferencias_hub.h"
#include "hub/ventana_hub.h"
#include "platform/keys.h"

namespace veq {

using namespace platform;

namespace {

// The frame's inner layout, in twips.
constexpr double kAnchoFrame = 7380, kAltoFrame = 1860;
constexpr double kIzquierdaPista = 720, kAnchoPista = 5940, kArribaPista = 600, kAltoPista = 120;
constexpr double kAnchoPomo = 240, kAltoPomo = 480;
constexpr double kAnchoBoton = 420;
constexpr double kAnchoCota = 1200, kAltoCota = 360;

// Codes 0 to 3 take the designer's bound pairs 6 to 9, stored in PrefeOvrin.
constexpr int kPrimerParGabor = 6;

// The table of codes: for codes desde..hasta the step of the buttons, the decimals, whether the
// bounds may be edited, and the bounds: fixed (par -1) or those of a bound pair (0..5 of
// PrefeVEQT, 6..9 of PrefeOvrin).
struct FilaCodigo {
  int desde, hasta;
  float paso;
  int decimales;
  bool editable;
  int par;
  float minimo, maximo;
};
constexpr FilaCodigo kCodigos[] = {
    {0, 0, 1, 0, true, 6, 0, 0},        // Gabor contrast, %
    {1, 1, 0.1f, 1, true, 7, 0, 0},     // spatial frequency
    {2, 2, 1, 0, true, 8, 0, 0},        // edge smoothing, %
    {3, 3, 1, 0, true, 9, 0, 0},        // working distance, cm
    {4, 4, 4, 0, true, -1, 104, 1024},  // patch size, pixels (its bounds are not stored)
    {5, 5, 1, 0, false, -1, 0, 1},      // none
    {6, 7, 1, 0, true, 0, 0, 0},        // screen width and height
    {8, 16, 1, 0, false, -1, 0, 255},   // anaglyph channels
    {17, 17, 1, 0, true, 1, 0, 0},      // beats per minute
    {18, 18, 1, 0, true, 2, 0, 0},      // F11/F12 step
    {19, 19, 1, 0, true, 3, 0, 0},      // beep length, ms
    {20, 20, 1, 0, true, 4, 0, 0},      // high beep, Hz
    {21, 21, 1, 0, true, 5, 0, 0},      // low beep, Hz
    {22, 24, 1, 0, false, -1, 0, 255},  // colour mixes
};

}  // namespace

DeslizadorHub::DeslizadorHub(VentanaHub& hub) : FrmDesliza(hub), hub_(hub) {
  LabelM.add(0);
  LabelM.add(1);
  FrmDesliza.hide();
  ValorMinimo.hide();
  ValorMaximo.hide();
  LabelM[0].hide();
  LabelM[1].hide();
  Deslizador.MouseDown = [this](int b, int, double x, double) { Deslizador_MouseDown(b, x); };
  Deslizador.MouseMove = [this](int, int, double x, double) { Deslizador_MouseMove(x); };
  Deslizador.MouseUp = [this](int, int, double, double) { Deslizador_MouseUp(); };
  DatMas.Click = [this] { DatMas_Click(); };
  DatMenos.Click = [this] { DatMenos_Click(); };
  LblMin.Click = [this] { LblMin_Click(); };
  LblMax.Click = [this] { LblMax_Click(); };
  ValorMinimo.Click = [this] {
    ValorMinimo.hide();
    LabelM[0].hide();
  };
  ValorMaximo.Click = [this] {
    ValorMaximo.hide();
    LabelM[1].hide();
  };
  const auto tecla = [this](Limite cual) {
    return [this, cual](int& k) {
      if (k != key::Enter) return;
      k = 0;
      EditaLimite(cual);
    };
  };
  minValor.KeyPress = tecla(Limite::Minimo);
  maxValor.KeyPress = tecla(Limite::Maximo);
  minValor.LostFocus = [this] {
    if (ValorMinimo.visible()) EditaLimite(Limite::Minimo);
  };
  maxValor.LostFocus = [this] {
    if (ValorMaximo.visible()) EditaLimite(Limite::Maximo);
  };
  PreparaPasos();
}

void DeslizadorHub::Coloca() {
  FrmDesliza.setBorderStyle(1);
  FrmDesliza.setWidth(kAnchoFrame);
  FrmDesliza.setHeight(kAltoFrame);
  LblDesliza.setBackStyle(0);
  LblDesliza.setAlignment(2);
  LblDesliza.setFontName(QStringLiteral("Arial"));
  LblDesliza.setFontSize(11);
  LblDesliza.setFontBold(true);
  LblDesliza.move(120, 120, kAnchoFrame - 240, 360);
  LinDes.setBorderStyle(1);
  LinDes.move(kIzquierdaPista, kArribaPista, kAnchoPista, kAltoPista);
  Deslizador.setBorderStyle(1);
  Deslizador.move(kIzquierdaPista - kAnchoPomo / 2, kArribaPista + kAltoPista / 2 - kAltoPomo / 2, kAnchoPomo,
                  kAltoPomo);
  DatMenos.setCaption(QStringLiteral("<"));
  DatMas.setCaption(QStringLiteral(">"));
  DatMenos.move(kIzquierdaPista - kAnchoBoton - 120, kArribaPista - 150, kAnchoBoton, 420);
  DatMas.move(kIzquierdaPista + kAnchoPista + 120, kArribaPista - 150, kAnchoBoton, 420);
  const double arribaCotas = kArribaPista + 480;
  for (Label* l : {&LblMin, &LblMax}) {
    l->setBackStyle(0);
    l->setFontName(QStringLiteral("Arial"));
    l->setFontSize(9);
  }
  LblMin.setAlignment(0);
  LblMax.setAlignment(1);
  LblMin.move(kIzquierdaPista - kAnchoBoton - 120, arribaCotas, 2400, 300);
  LblMax.move(kIzquierdaPista + kAnchoPista + kAnchoBoton + 120 - 2400, arribaCotas, 2400, 300);
  const double arribaCajas = arribaCotas + 360;
  ValorMinimo.setBorderStyle(0);
  ValorMaximo.setBorderStyle(0);
  ValorMinimo.move(1680, arribaCajas, kAnchoCota, kAltoCota + 60);
  ValorMaximo.move(kAnchoFrame - 1680 - kAnchoCota, arribaCajas, kAnchoCota, kAltoCota + 60);
  minValor.move(0, 0, kAnchoCota, kAltoCota);
  maxValor.move(0, 0, kAnchoCota, kAltoCota);
  LabelM[0].move(ValorMinimo.left() - 600, arribaCajas, 540, kAltoCota);
  LabelM[1].move(ValorMaximo.left() - 600, arribaCajas, 540, kAltoCota);
  for (Label* l : LabelM.elements()) {
    l->setBackStyle(0);
    l->setAlignment(1);
  }
}

void DeslizadorHub::AplicaColores() {
  const Color texto = ColoresTema[1], panel = ColoresTema[2], caja = ColoresTema[3];
  FrmDesliza.setBackColor(panel);
  FrmDesliza.setForeColor(texto);
  ValorMinimo.setBackColor(panel);
  ValorMaximo.setBackColor(panel);
  for (Label* l : {&LblDesliza, &LblMin, &LblMax, &LabelM[0], &LabelM[1]}) l->setForeColor(texto);
  for (TextBox* t : {&minValor, &maxValor}) {
    t->setBackColor(caja);
    t->setForeColor(texto);
    t->setBorderStyle(0);
  }
  LinDes.setBackColor(caja);
  Deslizador.setBackColor(texto);
}

void DeslizadorHub::AplicaTextos() {
  LabelM[0].setCaption(hub_.textos_.preferencias.minimo);
  LabelM[1].setCaption(hub_.textos_.preferencias.maximo);
}

// ---- the table of codes -----------------------------------------------------------------------

void DeslizadorHub::PreparaPasos() {
  for (size_t c = 0; c < pasos_.size(); ++c) pasos_[c] = PasoCodigo{};
  for (const FilaCodigo& f : kCodigos)
    for (int c = f.desde; c <= f.hasta; ++c) {
      PasoCodigo& p = pasos_[static_cast<size_t>(c)];
      p.paso = f.paso;
      p.decimales = f.decimales;
      p.editable = f.editable;
      p.par = f.par;
      const Limites* l = ParDe(c);
      p.minimo = l ? l->minimo : f.minimo;
      p.maximo = l ? l->maximo : f.maximo;
    }
  // The tempo and the working distance never go below 1, even from a stored pair that does
  // (the metronome divides by the tempo); the pair itself is written back as it was read.
  for (int c : {3, 17}) {
    PasoCodigo& p = pasos_[static_cast<size_t>(c)];
    p.minimoPermitido = 1.0f;
    p.minimo = std::max(p.minimo, *p.minimoPermitido);
  }
  const auto acota = [this](int c, float minimo, float maximo) {
    PasoCodigo& p = pasos_[static_cast<size_t>(c)];
    p.minimoPermitido = minimo;
    p.maximoPermitido = maximo;
    p.minimo = std::clamp(p.minimo, minimo, maximo);
    p.maximo = std::clamp(p.maximo, minimo, maximo);
  };
  acota(2, 0, 100);  // edge smoothing, % of the radius
  for (int c : {6, 7}) acota(c, TamanoPantallaMinimo, TamanoPantallaMaximo);
}

Limites* DeslizadorHub::ParDe(int codigo) {
  const int par = pasos_.at(static_cast<size_t>(codigo)).par;
  if (par < 0) return nullptr;
  if (par >= kPrimerParGabor) return &hub_.gabor_.limites[static_cast<size_t>(par - kPrimerParGabor)];
  return &hub_.prefe_.limites[static_cast<size_t>(par)];
}

// ---- opening, placing, hiding ----------------------------------------------------------------

void DeslizadorHub::Abre(int codigo, double valor, bool cotasEditables, Aplica aplica, const QString& nombre) {
  if (codigo < 0 || codigo >= NumeroCodigosDeslizador) return;
  codigo_ = codigo;
  const PasoCodigo& p = pasos_[static_cast<size_t>(codigo)];
  editables_ = cotasEditables && p.editable;
  aplica_ = std::move(aplica);
  valor_ = std::isfinite(valor) ? RecortaValor(Simple(valor), p.minimo, p.maximo) : p.minimo;
  LblDesliza.setCaption(nombre);
  PreparaDeslizador();
}

void DeslizadorHub::PreparaDeslizador() {
  const PasoCodigo& p = pasos_[static_cast<size_t>(codigo_)];
  minimo_ = p.minimo;
  maximo_ = p.maximo;
  LblMin.setCaption(QStringLiteral("min ") + TextoSimple(minimo_));
  LblMax.setCaption(QStringLiteral("max ") + TextoSimple(maximo_));
  escala_ = CalculaEscala({LinDes.left(), LinDes.width(), Deslizador.width()}, minimo_, maximo_,
                          RedondeoDesplazamiento::CentroPrimero);
  ColocaDeslizador();
  ValorMinimo.hide();
  ValorMaximo.hide();
  LabelM[0].hide();
  LabelM[1].hide();
  FrmDesliza.show();
  FrmDesliza.zOrder(0);
}

void DeslizadorHub::ColocaDeslizador() {
  Deslizador.setLeft(escala_.izquierdaDe(valor_));
  arrastre_ = false;
}

void DeslizadorHub::Oculta() {
  arrastre_ = false;
  FrmDesliza.hide();
}

void DeslizadorHub::FijaValor(double valor) {
  if (!std::isfinite(valor)) return;
  valor_ = Simple(valor);
  ColocaDeslizador();
}

void DeslizadorHub::AplicaValor() {
  // The patch size goes in whole multiples of 4 pixels.
  if (codigo_ == 4) valor_ = static_cast<float>(4 * std::floor(static_cast<double>(valor_) / 4));
  if (aplica_) aplica_(codigo_, valor_);
}

// ---- dragging and stepping --------------------------------------------------------------------

void DeslizadorHub::Deslizador_MouseDown(int button, double x) {
  if (button != 1) return;
  arrastre_ = true;
  xArrastre_ = x;
}

void DeslizadorHub::Deslizador_MouseMove(double x) {
  if (!arrastre_) return;
  const int decimales = pasos_[static_cast<size_t>(codigo_)].decimales;
  const PosicionPomo p = ArrastraPomo(escala_, Deslizador.left() + (x - xArrastre_), minimo_, maximo_, decimales);
  valor_ = p.valor;
  Deslizador.setLeft(p.izquierda);
  AplicaValor();
}

void DeslizadorHub::Deslizador_MouseUp() {
  if (!arrastre_) return;
  arrastre_ = false;
  AplicaValor();
}

void DeslizadorHub::DatMas_Click() {
  const PasoCodigo& p = pasos_[static_cast<size_t>(codigo_)];
  const std::optional<float> v = SubePaso(valor_, p.paso, maximo_, p.decimales);
  if (!v) return;
  valor_ = *v;
  ColocaDeslizador();
  AplicaValor();
}

void DeslizadorHub::DatMenos_Click() {
  const PasoCodigo& p = pasos_[static_cast<size_t>(codigo_)];
  const std::optional<float> v = BajaPaso(valor_, p.paso, minimo_, p.decimales);
  if (!v) return;
  valor_ = *v;
  ColocaDeslizador();
  AplicaValor();
}

// ---- the bound boxes --------------------------------------------------------------------------

void DeslizadorHub::LblMin_Click() {
  if (!editables_) return;
  minValor.setText(TextoSimple(minimo_));
  ValorMinimo.show();
  LabelM[0].show();
  minValor.setFocus();
}

void DeslizadorHub::LblMax_Click() {
  if (!editables_) return;
  maxValor.setText(TextoSimple(maximo_));
  ValorMaximo.show();
  LabelM[1].show();
  maxValor.setFocus();
}

// A bound is kept only when the lowest stays below the highest and both stay within what the
// code allows (the tempo and the working distance at 1 or above, the screen's size and the
// edge smoothing within what the files take); otherwise the box shows the bound in use again.
void DeslizadorHub::EditaLimite(Limite cual) {
  if (editando_) return;
  editando_ = true;
  TextBox& caja = cual == Limite::Minimo ? minValor : maxValor;
  PasoCodigo& p = pasos_[static_cast<size_t>(codigo_)];
  const std::optional<float> nuevo = LeeLimite(caja.text(), SeparadorDecimal());
  bool acepta = editables_ && nuevo && LimiteAceptable(cual, *nuevo, minimo_, maximo_);
  if (acepta && p.minimoPermitido && *nuevo < *p.minimoPermitido) acepta = false;
  if (acepta && p.maximoPermitido && *nuevo > *p.maximoPermitido) acepta = false;
  if (acepta) {
    const auto cota = [cual](auto& limites) -> float& {
      return cual == Limite::Minimo ? limites.minimo : limites.maximo;
    };
    Limites* par = ParDe(codigo_);
    if (par) cota(*par) = *nuevo;
    // Every code of the stored pair takes the new bound (the screen's width and height share one).
    for (PasoCodigo& q : pasos_)
      if (&q == &p || (par && q.par == p.par)) cota(q) = *nuevo;
    PreparaDeslizador();
  } else {
    caja.setText(TextoSimple(cual == Limite::Minimo ? minimo_ : maximo_));
  }
  ValorMinimo.hide();
  ValorMaximo.hide();
  LabelM[0].hide();
  LabelM[1].hide();
  editando_ = false;
}

}  // namespace veq
