// Colour sets in use, the colour panel, the normal and syntonic swatch panels and the
// full-window view of one colour.
#include "shell/ventana_prueba.h"

#include "shell/muestras_syntonic.h"

#include <algorithm>
#include <optional>

#include "common/rotulos_syntonic.h"

namespace veq {

using namespace platform;

namespace {

constexpr int kConjuntoNormal = 0;
constexpr int kConjuntoSyntonic = 1;
constexpr int kShiftCtrl = 2;  // shift state of Ctrl alone (1 Shift, 2 Ctrl, 4 Alt)

constexpr int kUltimoNombrado = UltimoRotuloSyntonic;    // labels 23 and on are never shown
constexpr int kUltimoConFuente = UltimoRotuloConFuente;  // labels 0..21 change font with the naming

void Coloca(Control& c, const RectanguloTwips& r) { c.move(r.izquierda, r.arriba, r.ancho, r.alto); }

// The other colour set taken; a program may forget the swatch picked in the old one.
void CambiaConjunto(VentanaPrueba& v) {
  v.op.conjuntoColor = v.op.conjuntoColor == kConjuntoSyntonic ? kConjuntoNormal : kConjuntoSyntonic;
  if (v.def.olvidaColorAlCerrar) v.OlvidaColorElegido();
}

}  // namespace

// Label 22 shares swatch 21 with label 21: the two read as one name over it.
void ColocaMuestrasSyntonic(ControlArray<Label>& muestras, ControlArray<Label>& nombres,
                            const DisposicionMuestrarios& d) {
  for (size_t i = 0; i < d.syntonic.size(); ++i)
    if (muestras.exists(static_cast<int>(i))) Coloca(muestras[static_cast<int>(i)], d.syntonic[i]);
  for (int i = 0; i <= kUltimoConFuente; ++i) {
    if (!nombres.exists(i) || !muestras.exists(i)) continue;
    const Label& m = muestras[i];
    nombres[i].move(m.left() + (m.width() - d.anchoNombre) / 2, nombres[i].top(), d.anchoNombre, d.altoNombre);
    nombres[i].setAlignment(2);
  }
  if (nombres.exists(21) && nombres.exists(22) && muestras.exists(21)) {
    const Label& m = muestras[21];
    const double junta = d.juntaNombres >= 0 ? d.juntaNombres : m.left() + m.width() / 2;
    nombres[21].move(junta - d.anchoNombre / 2, nombres[21].top(), d.anchoNombre / 2, d.altoNombre);
    nombres[21].setAlignment(1);
    nombres[22].move(junta, nombres[21].top(), d.anchoNombre / 2, d.altoNombre);
    nombres[22].setAlignment(0);
  }
}

void RotulaMuestrasSyntonic(ControlArray<Label>& muestras, ControlArray<Label>& nombres, bool griego,
                            const DisposicionMuestrarios& d) {
  ColocaMuestrasSyntonic(muestras, nombres, d);
  for (int i = 0; i <= kUltimoNombrado; ++i) {
    if (!nombres.exists(i)) continue;
    Label& l = nombres[i];
    const RotuloSyntonic& n = RotulosSyntonic[static_cast<size_t>(i)];
    const bool simbolo = griego && n.simbolo;
    l.setText(QString::fromLatin1(griego ? n.griego : n.letras));
    FontSpec f = l.font();
    f.name = simbolo ? QStringLiteral("Symbol") : QStringLiteral("Arial");
    f.points = i <= kUltimoConFuente && n.simbolo ? d.puntosNombre : d.puntosNombreArial;
    f.bold = true;
    l.setFont(f);
    const int fila = i == 22 ? 2 : FilaRotuloSyntonic(i);
    if (fila >= 0) l.setTop(simbolo ? d.arribaGriego[static_cast<size_t>(fila)] : d.arribaLetras[static_cast<size_t>(fila)]);
  }
  for (int i = kUltimoNombrado + 1; i <= UltimoSyntonicMaximo; ++i)
    if (nombres.exists(i)) nombres[i].hide();
}

std::vector<RanuraColor> RanurasColorGabor() {
  return {{RolColor::Fondo, 171, QStringLiteral("Fondo"), QStringLiteral("Background")},
          {RolColor::Flash, 624, QStringLiteral("Flash"), QStringLiteral("Flash")},
          {RolColor::Fijacion, 623, QString::fromUtf8("Fijación"), QStringLiteral("Fixation")}};
}

void VentanaPrueba::PonConjuntos(const ConjuntoColores& normal, const ConjuntoColores& syntonic) {
  conjuntos[0] = normal;
  conjuntos[1] = syntonic;
  for (ConjuntoColores& c : conjuntos) c.resize(def.ranurasColor.size(), ColorRGB{});
}

int BandasColor(const DefinicionPrueba& d) {
  return static_cast<int>(d.bandasColor.empty() ? d.ranurasColor.size() : d.bandasColor.size());
}

int RanuraDeBanda(const DefinicionPrueba& d, int banda) {
  if (banda < 0 || banda >= BandasColor(d)) return -1;
  const int ranura = d.bandasColor.empty() ? banda : d.bandasColor[static_cast<size_t>(banda)];
  return ranura >= 0 && ranura < static_cast<int>(d.ranurasColor.size()) ? ranura : -1;
}

int VentanaPrueba::BandasColor() const { return veq::BandasColor(def); }
int VentanaPrueba::RanuraDeBanda(int banda) const { return veq::RanuraDeBanda(def, banda); }

// The colour panel shows the set in use; its colours become the board's, each by the role of
// its slot. A swatch chosen before must be chosen again to be viewed.
void VentanaPrueba::AplicaColores() {
  const int conjunto = op.conjuntoColor == kConjuntoSyntonic ? kConjuntoSyntonic : kConjuntoNormal;
  QString nombre = texto(QStringLiteral("conjuntoColor"), conjunto);
  if (nombre.isEmpty())
    nombre = conjunto == kConjuntoSyntonic ? QStringLiteral("Fototerapia") : QStringLiteral("Color normal");
  LblColor.setText(nombre);
  const auto& colores = conjuntos[static_cast<size_t>(conjunto)];
  for (Label* muestra : ColFig.elements()) {
    const int r = RanuraDeBanda(muestra->index());
    if (r >= 0 && r < static_cast<int>(colores.size()))
      muestra->setBackColor(ColorDe(colores[static_cast<size_t>(r)]));
  }
  for (size_t r = 0; r < def.ranurasColor.size() && r < colores.size(); ++r) {
    switch (def.ranurasColor[r].rol) {
      case RolColor::Fondo: colorFondo = colores[r]; break;
      case RolColor::Flash: colorFlash = colores[r]; break;
      case RolColor::Fijacion: colorFijacion = colores[r]; break;
      case RolColor::Ninguno: break;
    }
  }
  CmdVerNor.setEnabled(false);
  CmdVerSyn.setEnabled(false);
}

void VentanaPrueba::MuestraPanelColor() {
  OcultaDeslizador();
  AbrePanelConjunto();
  // A new patch: one kept from before would still be drawn in the old background's hue.
  DibujaMuestra(true);
}

void VentanaPrueba::AbrePanelConjunto() {
  const bool syntonic = op.conjuntoColor == kConjuntoSyntonic;
  FrmSyntonic.setVisible(syntonic);
  FrmNormal.setVisible(!syntonic);
  (syntonic ? FrmSyntonic : FrmNormal).zOrder(0);
  AplicaColores();
}

void VentanaPrueba::OlvidaColorElegido() {
  swatchNormal = -1;
  swatchSyntonic = -1;
  ShN.hide();
  ShS.hide();
  CmdVerNor.setEnabled(false);
  CmdVerSyn.setEnabled(false);
}

// Assigns the swatch chosen in the panel of the set in use to a slot; without one, that panel
// opens so the operator can choose. A swatch of the other set's panel is never used.
void VentanaPrueba::EligeColor(int ranura) {
  OcultaDeslizador();
  const bool syntonic = op.conjuntoColor == kConjuntoSyntonic;
  auto& colores = conjuntos[syntonic ? kConjuntoSyntonic : kConjuntoNormal];
  const bool destinoValido = ranura >= 0 && ranura < static_cast<int>(colores.size());
  std::optional<ColorRGB> elegido;
  if (syntonic) {
    if (swatchSyntonic >= 0 && swatchSyntonic < static_cast<int>(tablaColores.syntonic.size()))
      elegido = tablaColores.syntonic[static_cast<size_t>(swatchSyntonic)].color;
  } else {
    const std::vector<ColorRGB> paleta = tablaColores.paletaNormal();
    if (swatchNormal >= 0 && swatchNormal < static_cast<int>(paleta.size()))
      elegido = paleta[static_cast<size_t>(swatchNormal)];
  }
  if (elegido) {
    if (destinoValido) colores[static_cast<size_t>(ranura)] = *elegido;
  } else {
    // Both panels stand in the same place: only the one whose swatches count is shown.
    (syntonic ? FrmNormal : FrmSyntonic).hide();
    Frame& panel = syntonic ? FrmSyntonic : FrmNormal;
    panel.show();
    panel.zOrder(0);
  }
  AplicaColores();
  DibujaMuestra(true);
  OlvidaColorElegido();
}

void VentanaPrueba::RotulaSyntonicLetras() {
  RotulaMuestrasSyntonic(ColSyn, LbSyn, false, Muestrarios());
  CmdVerSyn.setEnabled(false);
}

void VentanaPrueba::RotulaSyntonicGriego() { RotulaMuestrasSyntonic(ColSyn, LbSyn, true, Muestrarios()); }

DisposicionMuestrarios VentanaPrueba::Muestrarios() const {
  const Disposicion& d = def.disposicion;
  return d.muestrarios ? *d.muestrarios : MuestrariosComunes(d.anchoOpciones);
}

// Both panels' size and inner places; the panels themselves stand where the layout puts them.
void VentanaPrueba::ColocaMuestrarios() {
  const DisposicionMuestrarios d = Muestrarios();
  for (Frame* f : {&FrmNormal, &FrmSyntonic}) {
    f->setWidth(d.ancho);
    f->setHeight(d.alto);
  }
  Coloca(LblNormal, d.tituloNormal);
  Coloca(LblSyntonic, d.tituloSyntonic);
  Coloca(Label4, d.indicacion);
  Coloca(CmdVerNor, d.verNormal);
  Coloca(CmdOKNorm, d.cerrarNormal);
  Coloca(CmdVerSyn, d.verSyntonic);
  Coloca(CmdOKSyn, d.cerrarSyntonic);
  if (d.puntosBotones > 0)
    for (CommandButton* b : {&CmdVerNor, &CmdOKNorm, &CmdVerSyn, &CmdOKSyn}) {
      FontSpec f = b->font();
      f.points = d.puntosBotones;
      b->setFont(f);
    }
  for (size_t i = 0; i < d.normales.size(); ++i)
    if (ColNor.exists(static_cast<int>(i))) Coloca(ColNor[static_cast<int>(i)], d.normales[i]);
  ColocaMuestrasSyntonic(ColSyn, LbSyn, d);
}

void VentanaPrueba::LblColor_Click() {
  if (def.manejadores.cambiaConjunto) {
    def.manejadores.cambiaConjunto(*this, true);
    return;
  }
  CambiaConjunto(*this);
  MuestraPanelColor();
}

// The panel is a title row and one band per slot it shows, all of one height; the bands are
// taken in the order their samples stand, top to bottom.
void VentanaPrueba::FrmColor_MouseDown(int /*button*/, int /*shift*/, double /*x*/, double y) {
  std::vector<Label*> muestras = ColFig.elements();
  std::stable_sort(muestras.begin(), muestras.end(),
                   [](const Label* a, const Label* b) { return a->top() < b->top(); });
  const double alto = FrmColor.height();
  const bool dentro = alto > 0 && y >= 0 && y < alto;
  const int fila = dentro ? static_cast<int>(static_cast<double>(muestras.size() + 1) * y / alto) : -1;
  if (fila == 0 && def.manejadores.cambiaConjunto) {
    def.manejadores.cambiaConjunto(*this, false);
    return;
  }
  if (fila == 0 && def.tituloColorDejaMuestra) {
    CambiaConjunto(*this);
    AbrePanelConjunto();
    return;
  }
  OcultaDeslizador();
  if (!dentro) return;
  if (fila == 0) {
    LblColor_Click();
  } else if (fila <= static_cast<int>(muestras.size())) {
    EligeColor(RanuraDeBanda(muestras[static_cast<size_t>(fila - 1)]->index()));
  }
}

void VentanaPrueba::LblCol_Click(int banda) { EligeColor(RanuraDeBanda(banda)); }
void VentanaPrueba::ColFig_Click(int banda) { EligeColor(RanuraDeBanda(banda)); }

void VentanaPrueba::ColNor_Click(int indice) {
  if (!ColNor.exists(indice)) return;
  const Label& m = ColNor[indice];
  swatchNormal = indice;
  ShN.move(m.left(), m.top(), m.width(), m.height());
  ShN.show();
  ShN.zOrder(0);
  CmdVerNor.setEnabled(true);
}

void VentanaPrueba::ColSyn_Click(int indice) {
  if (!ColSyn.exists(indice)) return;
  const Label& m = ColSyn[indice];
  swatchSyntonic = indice;
  ShS.move(m.left(), m.top(), m.width(), m.height());
  ShS.show();
  ShS.zOrder(0);
  CmdVerSyn.setEnabled(true);
}

void VentanaPrueba::CmdVerNor_Click() {
  if (!ColNor.exists(swatchNormal)) return;
  Syntonic.move(0, 0, width(), height());
  Syntonic.setBackColor(ColNor[swatchNormal].backColor());
  Syntonic.cls();
  Syntonic.show();
  Syntonic.zOrder(0);
}

void VentanaPrueba::CmdVerSyn_Click() {
  if (swatchSyntonic < 0 || swatchSyntonic >= static_cast<int>(tablaColores.syntonic.size())) return;
  Syntonic.move(0, 0, width(), height());
  Syntonic.setBackColor(ColorDe(tablaColores.syntonic[static_cast<size_t>(swatchSyntonic)].color));
  Syntonic.cls();
  Syntonic.show();
  Syntonic.zOrder(0);
}

void VentanaPrueba::Syntonic_Click() {
  Syntonic.cls();
  Syntonic.hide();
  if (Entra.visible()) Entra.setFocus();
}

void VentanaPrueba::CmdOKNorm_Click() {
  FrmNormal.hide();
  if (def.olvidaColorAlCerrar) OlvidaColorElegido();
}

void VentanaPrueba::CmdOKSyn_Click() {
  FrmSyntonic.hide();
  if (def.olvidaColorAlCerrar) OlvidaColorElegido();
}

// Ctrl + click on the panel's title switches the naming of the syntonic swatches.
void VentanaPrueba::LblSyntonic_MouseDown(int /*button*/, int shift, double /*x*/, double /*y*/) {
  if (shift != kShiftCtrl) return;
  CambiaRotulosSyntonic();
}

void VentanaPrueba::CambiaRotulosSyntonic() {
  const bool enSimbolo = LbSyn.exists(0) && LbSyn[0].font().name == QLatin1String("Symbol");
  if (enSimbolo)
    RotulaSyntonicLetras();
  else
    RotulaSyntonicGriego();
}

}  // namespace veq
