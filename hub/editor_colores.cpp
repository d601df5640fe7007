// The colour panels of the preferences screen: picking swatches, giving a swatch an anaglyph
// target's colour, the full-screen view of a swatch and the two caption styles of the syntonic
// names.
#include "hub/editor_colores.h"

#include <QWidget>
#include <array>

#include "common/rotulos_syntonic.h"
#include "common/tabla_colores.h"
#include "hub/fuente_hub.h"
#include "hub/ventana_hub.h"
#include "platform/canvas.h"

namespace veq {

using namespace platform;

namespace {

constexpr int kShiftCtrl = 2;  // shift state of Ctrl alone (1 Shift, 2 Ctrl, 4 Alt)
constexpr int kSwatchesNormal = UltimoNormalMaximo + ColoresExtraNormal + 1;  // 48
constexpr int kSwatchesSyntonic = UltimoSyntonicMaximo + 1;                  // 32
constexpr int kUltimoNombrado = UltimoRotuloSyntonic;
constexpr int kUltimoConFuente = UltimoRotuloConFuente;

// The two panels have one size and stand in one place.
constexpr double kAnchoPanel = 7380, kAltoPanel = 3780;
constexpr double kAnchoCaja = 7140, kAltoCaja = 2760;  // FrmNor and FrmSyn
constexpr double kArribaCaja = 420;

// Normal swatches: twelve columns of four rows, right of the vertical title.
constexpr int kColumnasNormal = 12;
constexpr double kIzquierdaNormal = 600, kPasoNormal = 540, kLadoNormal = 480;
constexpr double kArribaNormal = 240, kPasoFilaNormal = 600;

// Syntonic swatches: the named ones in three rows, each under its label row, left to right as
// the suite's row lists say; the ten unnamed ones at the right in two columns of five.
constexpr int kPrimeraPequena = PrimeraMuestraPequena;
constexpr double kIzquierdaSyn = 240, kPasoSyn = 600, kAnchoGrande = 540, kAltoMuestra = 375;
constexpr std::array<double, 3> kArribaMuestraSyn{840, 1560, 2280};
constexpr std::array<double, 2> kColumnaPequena{5340, 5940};
constexpr double kAnchoPequena = 480, kAltoPequena = 360, kPasoPequena = 375;
constexpr double kAnchoNombre = 600, kAltoNombre = 345;

// Tops of the label rows: letter codes, and Greek letters (set higher, their face is taller;
// the names that stay in Arial keep the letter rows).
constexpr std::array<double, 3> kArribaLetras{480, 1200, 1920};
constexpr std::array<double, 3> kArribaGriego{435, 1155, 1875};

int FilaDe(int etiqueta) { return FilaRotuloSyntonic(etiqueta); }
const RotuloSyntonic& Rotulo(int etiqueta) { return RotulosSyntonic[static_cast<size_t>(etiqueta)]; }

bool CanalValido(int v) { return v >= 0 && v <= 255; }

}  // namespace

EditorColores::EditorColores(VentanaHub& hub)
    : FrmNormal(hub.Preferen), FrmSyntonic(hub.Preferen), Syntonic(hub), hub_(hub) {
  CreaControles();
}

void EditorColores::CreaControles() {
  // Until the start-up paints them from the tables, the swatches show the tables a new
  // installation writes; swatches a short table leaves out keep these colours.
  const std::vector<ColorRGB> normal = NormalDefecto();
  for (int i = 0; i < kSwatchesNormal; ++i) {
    Label& m = ColNor.add(i);
    m.setBorderStyle(1);
    m.setBackColor(i < static_cast<int>(normal.size()) ? ColorDe(normal[static_cast<size_t>(i)])
                                                       : rgb(192, 192, 192));
  }
  const std::vector<ColorNombrado> syntonic = SyntonicDefecto();
  for (int i = 0; i < kSwatchesSyntonic; ++i) {
    Label& m = ColSyn.add(i);
    m.setBorderStyle(1);
    m.setBackColor(ColorDe(syntonic[static_cast<size_t>(i)].color));
  }
  for (int i = 0; i <= kUltimoNombrado; ++i) {
    Label& n = LbSyn.add(i);
    n.setBackStyle(0);
    n.setAlignment(2);
    n.setFont(Fuente("Arial", 12, true));
    n.setText(syntonic[static_cast<size_t>(i)].nombre);
  }
  Label3.add(0);
  for (Shape* s : {&ShN, &ShS}) {
    s->setBorderWidth(4);
    s->hide();
    // The frame lies over its swatch: a click there must still reach the swatch.
    if (s->widget()) s->widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  FrmNormal.hide();
  FrmSyntonic.hide();
  CmdVerNor.setEnabled(false);
  CmdVerSyn.setEnabled(false);
  Syntonic.setBorderStyle(0);
  Syntonic.hide();

  ColNor.Click = [this](int i) { ColNor_Click(i); };
  ColSyn.Click = [this](int i) { ColSyn_Click(i); };
  CmdVerNor.Click = [this] { CmdVerNor_Click(); };
  CmdVerSyn.Click = [this] { CmdVerSyn_Click(); };
  Syntonic.Click = [this] { Syntonic_Click(); };
  LblSyntonic.MouseDown = [this](int, int shift, double, double) { LblSyntonic_MouseDown(shift); };
}

// ---- window hooks ---------------------------------------------------------------------------

void EditorColores::Coloca() {
  for (Frame* f : {&FrmNormal, &FrmSyntonic}) {
    f->setBorderStyle(1);
    f->setWidth(kAnchoPanel);
    f->setHeight(kAltoPanel);
  }
  const double abajo = kArribaCaja + kAltoCaja + 120;
  for (Label* t : {&LblNormal, &LblSyntonic}) {
    t->setBackStyle(0);
    t->setFont(Fuente("Arial", 12, true));
    t->move(120, 60, 4800, 360);
  }
  FrmNor.setBorderStyle(0);
  FrmNor.move(120, kArribaCaja, kAnchoCaja, kAltoCaja);
  FrmNor.setFont(Fuente("Arial", 14, true));
  for (int i = 0; i < kSwatchesNormal; ++i)
    ColNor[i].move(kIzquierdaNormal + (i % kColumnasNormal) * kPasoNormal,
                   kArribaNormal + (i / kColumnasNormal) * kPasoFilaNormal, kLadoNormal, kLadoNormal);
  Label& indicacion = Label3[0];
  indicacion.setBackStyle(0);
  indicacion.setWordWrap(true);
  indicacion.setFont(Fuente("Arial", 9, false));
  indicacion.move(120, abajo, kAnchoPanel - 1800, 600);
  for (CommandButton* b : {&CmdVerNor, &CmdVerSyn}) {
    b->setFont(Fuente("Arial", 10, true));
    b->move(kAnchoPanel - 1440, abajo, 1200, 420);
  }

  FrmSyn.setBorderStyle(1);
  FrmSyn.move(120, kArribaCaja, kAnchoCaja, kAltoCaja);
  FrmSyn.setFont(Fuente("Arial", 9, true));
  const auto fila = [this](const auto& indices, double arriba) {
    for (size_t k = 0; k < indices.size(); ++k)
      ColSyn[indices[k]].move(kIzquierdaSyn + static_cast<double>(k) * kPasoSyn, arriba, kAnchoGrande,
                              kAltoMuestra);
  };
  fila(FilaSyntonic1, kArribaMuestraSyn[0]);
  fila(FilaSyntonic2, kArribaMuestraSyn[1]);
  fila(FilaSyntonic3, kArribaMuestraSyn[2]);
  for (int i = kPrimeraPequena; i < kSwatchesSyntonic; ++i) {
    const int columna = (i - kPrimeraPequena) / 5, fila5 = (i - kPrimeraPequena) % 5;
    ColSyn[i].move(kColumnaPequena[static_cast<size_t>(columna)], kArribaMuestraSyn[0] + fila5 * kPasoPequena,
                   kAnchoPequena, kAltoPequena);
  }
  // Each name centred over its swatch, in its letter row until a style moves it. Label 22
  // names the column of small swatches and keeps its font and place in both styles.
  for (int i = 0; i <= kUltimoConFuente; ++i) {
    const Label& m = ColSyn[i];
    LbSyn[i].move(m.left() + (m.width() - kAnchoNombre) / 2, kArribaLetras[static_cast<size_t>(FilaDe(i))],
                  kAnchoNombre, kAltoNombre);
  }
  LbSyn[kUltimoNombrado].move(kColumnaPequena[0], kArribaLetras[0],
                              kColumnaPequena[1] + kAnchoPequena - kColumnaPequena[0], kAltoNombre);
}

void EditorColores::AplicaColores() {
  const Color texto = ColoresTema[1], panel = ColoresTema[2];
  for (Frame* f : {&FrmNormal, &FrmSyntonic, &FrmSyn}) {
    f->setBackColor(panel);
    f->setForeColor(texto);
  }
  for (Label* l : {&LblNormal, &LblSyntonic, &Label3[0]}) l->setForeColor(texto);
  for (Label* l : LbSyn.elements()) l->setForeColor(texto);
  PintaMuestras();
  RotulaColorNormal();
}

void EditorColores::AplicaTextos() {
  const TextosColores& t = hub_.textos_.colores;
  LblNormal.setCaption(t.normal);
  LblSyntonic.setCaption(t.syntonic);
  Label3[0].setCaption(t.indicacion);
  FrmSyn.setCaption(t.marco);
  CmdVerNor.setCaption(t.ver);
  CmdVerSyn.setCaption(t.ver);
  RotulaColorNormal();
}

// The swatches take the colours of the tables the start-up read, and the syntonic labels the
// names of the table the first time.
void EditorColores::PintaMuestras() {
  const std::vector<ColorNombrado>& syntonic = hub_.colores_.syntonic;
  for (int i = 0; i < static_cast<int>(syntonic.size()) && ColSyn.exists(i); ++i)
    ColSyn[i].setBackColor(ColorDe(syntonic[static_cast<size_t>(i)].color));
  if (!nombresLeidos_ && !syntonic.empty()) {
    nombresLeidos_ = true;
    for (int i = 0; i < static_cast<int>(syntonic.size()) && i <= kUltimoNombrado; ++i)
      LbSyn[i].setCaption(syntonic[static_cast<size_t>(i)].nombre);
  }
  const std::vector<ColorRGB> normal = hub_.colores_.paletaNormal();
  for (int i = 0; i < static_cast<int>(normal.size()) && ColNor.exists(i); ++i)
    ColNor[i].setBackColor(ColorDe(normal[static_cast<size_t>(i)]));
}

// ---- the preferences screen's interface ------------------------------------------------------

void EditorColores::MuestraModo(int modo) {
  FrmNormal.setVisible(modo == 0);
  FrmSyntonic.setVisible(modo == 1);
  if (modo == 0) FrmNormal.zOrder(0);
  if (modo == 1) FrmSyntonic.zOrder(0);
}

void EditorColores::EsperaObjetivo(int objetivo) { objetivo_ = objetivo >= 0 && objetivo <= 2 ? objetivo : -1; }

// A target clicked after a swatch takes that swatch's colour: the waiting ends. Both picks are
// forgotten whatever the mode; the last picked swatches stay framed and viewable.
std::optional<Color> EditorColores::TomaColorElegido(int modo) {
  std::optional<Color> color;
  if (modo == 0 && marcaNormal_ && ColNor.exists(indiceNormal_)) color = ColNor[indiceNormal_].backColor();
  if (modo == 1 && marcaSyntonic_ && ColSyn.exists(indiceSyntonic_)) color = ColSyn[indiceSyntonic_].backColor();
  marcaNormal_ = false;
  marcaSyntonic_ = false;
  if (color) objetivo_ = -1;
  return color;
}

void EditorColores::OlvidaElecciones() {
  objetivo_ = -1;
  marcaNormal_ = false;
  marcaSyntonic_ = false;
}

std::optional<ColorRGB> EditorColores::ColorDelObjetivo() const {
  if (objetivo_ < 0 || !ColorObjetivo) return std::nullopt;
  const std::optional<ColorRGB> c = ColorObjetivo(objetivo_);
  if (!c || !CanalValido(c->r) || !CanalValido(c->g) || !CanalValido(c->b)) return std::nullopt;
  return c;
}

// ---- swatches ---------------------------------------------------------------------------------

// With a target waiting, swatch k takes the target's colour (in the table too, for the rest of
// the run) and the waiting ends; without one, swatch k is picked. A target whose boxes give no
// storable colour changes nothing: the target goes on waiting.
void EditorColores::ColNor_Click(int k) {
  if (!ColNor.exists(k)) return;
  if (objetivo_ >= 0) {
    const std::optional<ColorRGB> c = ColorDelObjetivo();
    if (!c) return;
    ColNor[k].setBackColor(ColorDe(*c));
    TablaColores& t = hub_.colores_;
    const size_t i = static_cast<size_t>(k);
    if (i < t.normal.size())
      t.normal[i] = *c;
    else if (i - t.normal.size() < t.extra.size())
      t.extra[i - t.normal.size()] = *c;
    objetivo_ = -1;
    marcaNormal_ = false;
  } else {
    marcaNormal_ = true;
  }
  // "Ver" shows the framed swatch, whichever way it was clicked.
  indiceNormal_ = k;
  const Label& m = ColNor[k];
  ShN.move(m.left(), m.top(), m.width(), m.height());
  ShN.show();
  ShN.zOrder(0);
  CmdVerNor.setEnabled(true);
}

void EditorColores::ColSyn_Click(int k) {
  if (!ColSyn.exists(k)) return;
  if (objetivo_ >= 0) {
    const std::optional<ColorRGB> c = ColorDelObjetivo();
    if (!c) return;
    ColSyn[k].setBackColor(ColorDe(*c));
    std::vector<ColorNombrado>& t = hub_.colores_.syntonic;
    if (static_cast<size_t>(k) < t.size()) t[static_cast<size_t>(k)].color = *c;
    objetivo_ = -1;
    marcaSyntonic_ = false;
  } else {
    marcaSyntonic_ = true;
  }
  indiceSyntonic_ = k;
  const Label& m = ColSyn[k];
  ShS.move(m.left(), m.top(), m.width(), m.height());
  ShS.show();
  ShS.zOrder(0);
  CmdVerSyn.setEnabled(true);
}

// ---- full-screen view -------------------------------------------------------------------------

void EditorColores::MuestraColor(Color color) {
  Syntonic.move(0, 0, hub_.width(), hub_.height());
  Syntonic.setBackColor(color);
  Syntonic.cls();
  Syntonic.show();
  Syntonic.zOrder(0);
}

void EditorColores::CmdVerNor_Click() {
  if (ColNor.exists(indiceNormal_)) MuestraColor(ColNor[indiceNormal_].backColor());
}

void EditorColores::CmdVerSyn_Click() {
  if (ColSyn.exists(indiceSyntonic_)) MuestraColor(ColSyn[indiceSyntonic_].backColor());
}

void EditorColores::Syntonic_Click() {
  Syntonic.cls();
  Syntonic.hide();
}

// ---- captions ---------------------------------------------------------------------------------

void EditorColores::LblSyntonic_MouseDown(int shift) {
  if (shift != kShiftCtrl) return;
  if (LbSyn[0].font().name != QLatin1String("Symbol"))
    RotulaSyntonicGriego();
  else
    RotulaSyntonicLetras();
}

void EditorColores::RotulaSyntonicLetras() {
  for (int i = 0; i <= kUltimoConFuente; ++i) {
    Label& l = LbSyn[i];
    l.setFontName(QStringLiteral("Arial"));
    l.setCaption(QString::fromLatin1(Rotulo(i).letras));
    l.setTop(kArribaLetras[static_cast<size_t>(FilaDe(i))]);
  }
  LbSyn[kUltimoNombrado].setCaption(QString::fromLatin1(Rotulo(kUltimoNombrado).letras));
}

// The names as the table stores them, which the Symbol face shows as Greek letters.
void EditorColores::RotulaSyntonicGriego() {
  const std::vector<ColorNombrado>& tabla = hub_.colores_.syntonic;
  for (int i = 0; i <= kUltimoNombrado; ++i) {
    const size_t k = static_cast<size_t>(i);
    LbSyn[i].setCaption(k < tabla.size() ? tabla[k].nombre : QString::fromLatin1(Rotulo(i).griego));
  }
  for (int i = 0; i <= kUltimoConFuente; ++i) {
    Label& l = LbSyn[i];
    const bool arial = !Rotulo(i).simbolo;
    l.setFontName(arial ? QStringLiteral("Arial") : QStringLiteral("Symbol"));
    const size_t fila = static_cast<size_t>(FilaDe(i));
    l.setTop(arial ? kArribaLetras[fila] : kArribaGriego[fila]);
  }
}

// The normal panel's title, written upwards along its left edge and centred on y = 1330.
void EditorColores::RotulaColorNormal() {
  FrmNor.setBackColor(ColoresTema[3]);
  FrmNor.setForeColor(ColoresTema[1]);
  FrmNor.setFontSize(14);
  Canvas& c = FrmNor.canvas();
  const QString titulo = hub_.textos_.mensajes[34];
  c.moveTo(120, c.textWidth(titulo) / 2 + 1330);
  TextoVertical(titulo, c, 14, 90);
}

}  // namespace veq
