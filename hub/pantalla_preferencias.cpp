// The preferences screen: the screen size and its unit, the colour mode and the anaglyph
// colours with their preview, the language, the sounds frame, the defaults and the save.
#include "hub/pantalla_preferencias.h"

#include <QDebug>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "common/numeros.h"
#include "common/textos_idioma.h"
#include "hub/deslizador_hub.h"
#include "hub/diseno_gabor.h"
#include "hub/editor_colores.h"
#include "hub/iconos_hub.h"
#include "hub/ventana_hub.h"
#include "platform/canvas.h"
#include "platform/keys.h"
#include "platform/message_box.h"

namespace veq {

using namespace platform;

namespace {

// Lets the operator set screen size, colours, sounds and language. Edits reach the preferences
// held by the hub window, and the controls and preview are redrawn from them. A click on a value
// opens the shared slider with a numeric code; the slider calls back into AplicaValor, which
// stores the value for that code and refreshes. The size boxes are the source for the stored size,
// while the nine colour boxes are refilled from the array of the current colour mode. Files are
// written by the save button, apart from the font list, which restoring the defaults may write.
constexpr double kAnchoPanel = 7380;  // the colour panels' and the slider's width
constexpr double kAltoFila = 420, kPasoFila = 540;
constexpr double kLadoBoton = 720;
constexpr std::array<const char*, 3> kCanales{"R", "G", "B"};

QImage PintaBotonPreferencias(const QString& signo) {
  const int lado = twipsToPixels(kLadoBoton);
  QImage img(lado, lado, QImage::Format_RGB32);
  img.fill(QColor(71, 78, 112));
  QPainter p(&img);
  p.setPen(QPen(QColor(233, 237, 244), 2));
  p.drawRoundedRect(QRectF(2, 2, lado - 4, lado - 4), 6, 6);
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(lado / 2);
  p.setFont(f);
  p.drawText(QRect(0, 0, lado, lado), Qt::AlignCenter, signo);
  return img;
}

// Builds colour k from three consecutive values starting at 3 * k, so k = 2 reads 6, 7 and 8. The
// clamp keeps a stored component outside 0..255 from reaching rgb.
Color ColorDe(const std::array<int, 9>& v, int k) {
  const auto c = [&v](int i) { return std::clamp(v[static_cast<size_t>(i)], 0, 255); };
  return rgb(c(3 * k), c(3 * k + 1), c(3 * k + 2));
}

}  // namespace

// Converts to the unit named by the flag and rounds to one decimal: 51 cm / 0.254 = 200.79,
// rounded to 201, gives 20.1 inches. The other way, 20.1 * 25.4 = 510.54 gives 51.1 cm, so a round
// trip need not return the starting number.
double ConvierteUnidad(double valor, bool aPulgadas) {
  return aPulgadas ? Redondea(valor / 0.254) / 10 : Redondea(valor * 25.4) / 10;
}

// Moves linked channels by the same step. Frame 0 sets red and shifts green and blue with it: 100,
// 50, 230 with a new red of 140 becomes 140, 90, 255, the last one cut at the limit. Frames 1 and
// 2 set their green and shift their blue, leaving red alone. The new value is stored as given, so
// the caller must pass 0..255.
void MezclaColor(std::array<int, 9>& v, int marco, int nuevo) {
  const auto limita = [](int x) { return std::clamp(x, 0, 255); };
  if (marco == 0) {
    const int delta = nuevo - v[0];
    v[0] = nuevo;
    v[1] = limita(v[1] + delta);
    v[2] = limita(v[2] + delta);
  } else if (marco == 1 || marco == 2) {
    // Position of the frame's green in the nine values: 4 for frame 1, 7 for frame 2. Blue follows
    // it.
    const size_t g = static_cast<size_t>(3 * marco + 1);
    const int delta = nuevo - v[g];
    v[g] = nuevo;
    v[g + 1] = limita(v[g + 1] + delta);
  }
}

// Picks the longest ruler, in centimetres, that fits the width. With a width of 7200 and 567 twips
// per cm, 20 and 15 need 11340 and 8505, so 10 (5670) is chosen. The lengths must stay in
// descending order, because the first that fits wins.
int LargoRegla(double ancho, double twipsCm) {
  for (int l : {20, 15, 10, 5})
    if ((ancho - l * twipsCm) / 2 >= 0) return l;
  // Not even 5 cm fits; the caller then draws a ruler of no length.
  return 0;
}

// The hub is kept by reference, and its Preferen container must already be built, since the
// controls are created inside it.
PantallaPreferencias::PantallaPreferencias(VentanaHub& hub)
    : Botones2(hub.Preferen),
      TexCmd2(hub.Preferen, QStringLiteral("TexCmd2")),
      Picture6(hub.Preferen),
      Campo(static_cast<Container&>(hub.Preferen)),
      FrmPrefe(hub.Preferen),
      FrmAnaglifo(hub.Preferen),
      Frame5(hub.Preferen),
      Prefe(hub.Preferen, QStringLiteral("Prefe")),
      ListIdioma(hub.Preferen),
      CmdGuardaPrefe(hub.Preferen),
      CmdDefecto(hub.Preferen),
      hub_(hub),
      sonidos_(hub, hub.prefe_, hub.textos_, hub.sonidos_) {
  CreaControles();
}

void PantallaPreferencias::CreaControles() {
  for (int i = 0; i < 4; ++i) TexCmd2.add(i).hide();
  for (int i = 0; i < 2; ++i) LC.add(i);
  for (int i = 0; i < 3; ++i) {
    LH.add(i);
    LV.add(i);
    Frame6.add(i);
    TituloMarco.add(i);
  }
  // Colour mode 0 is the starting choice. The Click handler is attached further down, so this does
  // not run OptColor_Click while the controls are still being made.
  OptColor.add(0).setValue(true);
  OptColor.add(1);
  for (int i = 0; i < 3; ++i) Lab.add(i);
  // Index 3 is left out on purpose: 0 and 1 are the size, 2 the proportion, and 4 to 12 the nine
  // colour components, so component k is box 4 + k throughout.
  for (int i : {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12}) Prefe.add(i);
  for (int k = 0; k < 9; ++k) Label6.add(k).setCaption(QString::fromLatin1(kCanales[static_cast<size_t>(k % 3)]));
  for (int i = 0; i < 3; ++i) {
    Label1.add(i).setCaption(i == 0 ? QStringLiteral("R+G+B") : QStringLiteral(" G+B "));
    PN.add(i).setBorderStyle(1);
  }
  ListIdioma.hide();

  CmdGabor.Click = [this] { CmdGabor_Click(); };
  CmdAudio.Click = [this] { sonidos_.CmdAudio_Click(); };
  CmdAyudaP.Click = [this] { CmdAyudaP_Click(); };
  CmdHome2.Click = [this] { Cierra(); };
  Picture6.Click = [this] { Cierra(); };
  const std::array<PictureButton*, 4> botones{&CmdGabor, &CmdAudio, &CmdAyudaP, &CmdHome2};
  const std::array<const char*, 4> signos{"\u25CE", "\u266B", "?", "\u2302"};
  for (size_t i = 0; i < botones.size(); ++i) {
    botones[i]->setPicture(PintaBotonPreferencias(QString::fromUtf8(signos[i])));
    botones[i]->MouseMove = [this, i](int, int, double, double) { MuestraAyudaBoton(static_cast<int>(i)); };
    botones[i]->setHoverCaption(&TexCmd2[static_cast<int>(i)]);  // gone when the pointer leaves
  }
  const auto oculta = [this](int, int, double, double) { MuestraAyudaBoton(-1); };
  FrmPrefe.MouseMove = oculta;
  Botones2.MouseMove = oculta;

  // Label 2 names the proportion, which has no slider, so its click is dropped.
  Lab.Click = [this](int i) {
    if (i <= 1) Prefe_Click(i);
  };
  Prefe.Click = [this](int i) { Prefe_Click(i); };
  Prefe.KeyPress = [this](int i, int& k) { Prefe_KeyPress(i, k); };
  Prefe.LostFocus = [this](int i) { Prefe_LostFocus(i); };
  Label6.Click = [this](int k) { Prefe_Click(4 + k); };
  Label1.Click = [this](int i) { Label1_Click(i); };
  LbInches.Click = [this] { LbInches_Click(); };
  OptColor.Click = [this](int m) { OptColor_Click(m); };
  // The colour sample, its frame and the frame's title share one handler, so a click on any of the
  // three picks that target.
  PN.Click = [this](int i) { PN_Click(i); };
  Frame6.Click = [this](int i) { PN_Click(i); };
  TituloMarco.Click = [this](int i) { PN_Click(i); };
  LblIdioma.Click = [this] { LblIdioma_Click(); };
  ListIdioma.Click = [this] { ListIdioma_Click(); };
  CmdGuardaPrefe.Click = [this] { CmdGuardaPrefe_Click(); };
  CmdDefecto.Click = [this] {
    PrefeDefecto();
    MuestraPreferencias();
  };
}

// ---- window hooks ---------------------------------------------------------------------------

void PantallaPreferencias::Coloca() {
  const double W = hub_.width(), H = hub_.height();
  hub_.Lab4.Click = [this] { Cierra(); };
  hub_.Preferen.MouseMove = [this](int, int, double, double) { MuestraAyudaBoton(-1); };
  // Lets the colour editor ask for a target's colour as it stands in the boxes, without knowing
  // this screen's controls.
  hub_.editorColores().ColorObjetivo = [this](int i) { return ColorDeObjetivo(i); };

  // The button strip, top left, its hover captions under it.
  Botones2.setBorderStyle(0);
  Botones2.move(240, 240, 4 * (kLadoBoton + 120) + 120, kLadoBoton + 240);
  const std::array<PictureButton*, 4> botones{&CmdGabor, &CmdAudio, &CmdAyudaP, &CmdHome2};
  for (size_t i = 0; i < botones.size(); ++i)
    botones[i]->move(120 + static_cast<double>(i) * (kLadoBoton + 120), 120, kLadoBoton, kLadoBoton);
  for (int i = 0; i < 4; ++i) {
    Label& t = TexCmd2[i];
    t.setBackStyle(0);
    t.setAutoSize(true);
    t.setFontName(QStringLiteral("Arial"));
    t.setFontSize(10);
    t.move(Botones2.left() + 120 + i * (kLadoBoton + 120), Botones2.top() + Botones2.height() + 60, 2400, 300);
  }
  Picture6.setStretch(true);
  Picture6.setPicture(PintaImagenHub(ImagenHub::Escudo, QSize(twipsToPixels(960), twipsToPixels(960))));
  Picture6.move(W - 1200, 240, 960, 960);
  sonidos_.Binaurales.move(Botones2.left(), Botones2.top() + Botones2.height() + 420, 3600, 2400);

  // The preview and the sounds under it, on the left.
  sonidos_.Coloca();
  // The preview takes 40% of the window, at most 7200, and gives way so that the panel fits beside
  // it: 7380 + 1200 covers the panel, its padding and the margins. For W = 12000 that is 4800 cut
  // to 3420. The inner max keeps the upper bound from falling below 2400, which std::clamp
  // requires.
  const double anchoCampo = std::clamp(std::min(std::floor(W * 0.4), 7200.0), 2400.0, std::max(2400.0, W - kAnchoPanel - 1200));
  // Height left once the space above the preview, the sounds frame, two gaps and the button row
  // are taken off. The last 720 is the row's 480 plus a margin of 240.
  const double abajoLibre = H - 2280 - 240 - sonidos_.FrmSonidos.height() - 240 - 720;
  const double altoCampo = std::max(1200.0, std::min(std::floor(anchoCampo * 0.75), abajoLibre));
  Campo.setBorderStyle(0);
  Campo.move(240, 2280, anchoCampo, altoCampo);
  sonidos_.FrmSonidos.move(240, Campo.top() + Campo.height() + 240);
  const double arribaBotones = sonidos_.FrmSonidos.top() + sonidos_.FrmSonidos.height() + 240;
  CmdGuardaPrefe.move(240, arribaBotones, 2400, kAltoFila + 60);
  CmdDefecto.move(240 + 2400 + 240, arribaBotones, 2400, kAltoFila + 60);

  // The panel: size rows, colour mode and language, anaglyph colours, then the colour panels
  // and the slider, each centred on the panel.
  const double x0 = Campo.width() + 480, ancho = kAnchoPanel + 480;
  const double y0 = 120;
  const double primeraFila = 480;  // inside FrmPrefe
  for (int i = 0; i < 3; ++i) {
    const double arriba = primeraFila + i * kPasoFila;
    Lab[i].setBackStyle(0);
    Lab[i].move(240, arriba + 40, 3600, kAltoFila);
    Prefe[i].setAlignment(2);
    // The boxes are children of Preferen, not of FrmPrefe, so the panel's origin x0, y0 is added
    // here, while the labels beside them use positions inside the panel.
    Prefe[i].move(x0 + 3960, y0 + arriba, 1200, kAltoFila);
  }
  // The proportion is shown but not typed here.
  Prefe[2].setLocked(true);
  LbInches.setBackStyle(0);
  LbInches.setFontBold(true);
  LbInches.move(5280, primeraFila + kPasoFila / 2, 1800, kAltoFila);
  Frame5.setBorderStyle(1);
  Frame5.move(x0 + 240, y0 + primeraFila + 3 * kPasoFila, 4920, 600);
  OptColor[0].move(120, 150, 2280, 360);
  OptColor[1].move(2520, 150, 2280, 360);
  LblIdioma.setBackStyle(0);
  LblIdioma.setFontBold(true);
  LblIdioma.move(5280, Frame5.top() - y0 + 150, 2160, kAltoFila);
  ListIdioma.move(x0 + 5280, Frame5.top() + 150, 2160, 1440);

  const double arribaAnaglifo = Frame5.top() + Frame5.height() + 40;
  FrmAnaglifo.setBorderStyle(1);
  FrmAnaglifo.move(x0 + (ancho - kAnchoPanel) / 2, arribaAnaglifo, kAnchoPanel, 1800);
  // Three frames with a gap of 120 before, between and after them: (7380 - 480) / 3 = 2300.
  const double anchoMarco = (kAnchoPanel - 4 * 120) / 3;
  for (int i = 0; i < 3; ++i) {
    Shape& m = Frame6[i];
    m.move(120 + i * (anchoMarco + 120), 360, anchoMarco, 1320);
    TituloMarco[i].setBackStyle(0);
    TituloMarco[i].move(m.left() + 120, m.top() + 30, anchoMarco - 240, 270);
    for (int c = 0; c < 3; ++c) {
      const int k = 3 * i + c;
      const double x = m.left() + 120 + c * 720;
      Label6[k].setBackStyle(0);
      Label6[k].setAlignment(2);
      Label6[k].move(x, m.top() + 300, 600, 270);
      // Two offsets add up: the component's place within its frame and the position of
      // FrmAnaglifo, because the box belongs to Preferen while its letter above does not need that
      // shift.
      Prefe[4 + k].setAlignment(2);
      Prefe[4 + k].move(FrmAnaglifo.left() + x, FrmAnaglifo.top() + m.top() + 570, 600, 330);
    }
    PN[i].move(m.left() + 120, m.top() + 960, 1200, 270);
    Label1[i].setAlignment(2);
    Label1[i].move(m.left() + 1440, m.top() + 960, anchoMarco - 1560, 270);
  }
  FrmPrefe.setBorderStyle(1);
  FrmPrefe.move(x0, y0, ancho, H - 240 - y0);
  // The boxes are siblings of the frames they appear to sit in, so they must be raised or the
  // frames would cover them.
  for (TextBox* t : Prefe.elements()) t->zOrder(0);
  // The screen's title stands over the preview, clear of the panel.
  hub_.Lab4.setAlignment(0);
  hub_.Lab4.move(240, 1440, Campo.width(), 600);
}

void PantallaPreferencias::AplicaColores() {
  const Color texto = ColoresTema[1], panel = ColoresTema[2], caja = ColoresTema[3];
  for (Frame* f : {&Botones2, &FrmPrefe, &FrmAnaglifo, &Frame5}) {
    f->setBackColor(panel);
    f->setForeColor(texto);
  }
  for (Shape* f : Frame6.elements()) f->setBorderColor(texto);
  for (Label* l : TituloMarco.elements()) l->setForeColor(texto);
  for (OptionButton* o : OptColor.elements()) {
    o->setBackColor(panel);
    o->setForeColor(texto);
  }
  for (Label* l : TexCmd2.elements()) l->setForeColor(texto);
  for (Label* l : Lab.elements()) l->setForeColor(texto);
  for (Label* l : Label6.elements()) l->setForeColor(texto);
  for (Label* l : {&LbInches, &LblIdioma}) l->setForeColor(texto);
  for (Label* l : Label1.elements()) {
    l->setBackColor(caja);
    l->setForeColor(texto);
  }
  for (TextBox* t : Prefe.elements()) {
    t->setBackColor(caja);
    t->setForeColor(texto);
    t->setBorderStyle(0);
  }
  ListIdioma.setBackColor(panel);
  ListIdioma.setForeColor(texto);
  sonidos_.AplicaColores();
}

void PantallaPreferencias::AplicaTextos() {
  const TextosPreferencias& t = hub_.textos_.preferencias;
  for (int i = 0; i < 3; ++i) Lab[i].setCaption(t.medidas[static_cast<size_t>(i)]);
  OptColor[0].setCaption(t.colorNormal);
  OptColor[1].setCaption(t.fototerapia);
  FrmAnaglifo.setCaption(t.anaglifo);
  for (int i = 0; i < 3; ++i) {
    // The caption goes on the shape as well as on the visible title because NombreCodigo reads it
    // from the shape to name the slider.
    Frame6[i].setCaption(t.marcos[static_cast<size_t>(i)]);
    TituloMarco[i].setCaption(t.marcos[static_cast<size_t>(i)]);
  }
  for (int i = 0; i < 4; ++i) TexCmd2[i].setCaption(QLatin1Char(' ') + t.ayudas[static_cast<size_t>(i)] + QLatin1Char(' '));
  CmdGuardaPrefe.setCaption(t.guarda);
  CmdDefecto.setCaption(t.defecto);
  LblIdioma.setCaption(hub_.textos_.idioma);
  RotulaUnidad();
  sonidos_.AplicaTextos();
  // The screen size text contains a word and a unit in the current language, so it has to be
  // rebuilt here too.
  CalculaPantalla();
}

// ---- opening and leaving --------------------------------------------------------------------

void PantallaPreferencias::Abre() {
  hub_.disenoGabor().CmdGrabaGabor.hide();
  hub_.Portada.hide();
  // The colour panels, then the slider, under the anaglyph frame, each centred on the panel.
  EditorColores& e = hub_.editorColores();
  // Both colour panels get the same place, since they belong to alternative modes.
  for (Frame* f : {&e.FrmNormal, &e.FrmSyntonic})
    f->move(FrmPrefe.left() + std::floor((FrmPrefe.width() - f->width()) / 2),
            FrmAnaglifo.top() + FrmAnaglifo.height() + 120);
  hub_.deslizador().FrmDesliza.move(
      FrmPrefe.left() + std::floor((FrmPrefe.width() - hub_.deslizador().FrmDesliza.width()) / 2),
      hub_.editorColores().FrmNormal.top() + hub_.editorColores().FrmNormal.height() + 240);
  hub_.deslizador().Oculta();
  hub_.editorColores().RotulaSyntonicLetras();
  // The boxes are filled from the stored preferences before MuestraPreferencias runs; that method
  // refills the nine colour boxes but not these three.
  const PreferenciasHub& p = hub_.prefe_;
  Prefe[0].setText(TextoSimple(p.ancho));
  Prefe[1].setText(TextoSimple(p.alto));
  Prefe[2].setText(TextoSimple(hub_.comunes_.proporcion));
  RotulaUnidad();
  sonidos_.LlenaCajas();
  hub_.deslizador().PreparaPasos();
  hub_.editorColores().OlvidaElecciones();
  hub_.editorColores().RotulaColorNormal();
  MuestraPreferencias();
  hub_.Preferen.show();
}

// Leaves without saving: the values changed so far stay in memory. The slider and the open
// language list are put away so that the next opening starts with the label showing.
void PantallaPreferencias::Cierra() {
  hub_.VuelvePortada();
  // -1 is neither of the two colour modes.
  hub_.editorColores().MuestraModo(-1);
  CalculaPantalla();
  hub_.deslizador().Oculta();
  ListIdioma.hide();
  LblIdioma.show();
}

void PantallaPreferencias::VuelveDeGabor() { Abre(); }

int PantallaPreferencias::modoColor() const { return OptColor[0].value() ? 0 : 1; }

// The common refresh after a change: recomputes the screen units, then rewrites the colour boxes,
// samples and preview from the stored array of the current mode. Text typed in a colour box but
// not yet applied is therefore replaced.
void PantallaPreferencias::MuestraPreferencias() {
  hub_.Preferen.show();
  // Until the hub has started, the container is shown and nothing is computed or drawn.
  if (!hub_.iniciado_) return;
  CalculaPantalla();
  const int m = modoColor();
  hub_.editorColores().MuestraModo(m);
  const std::array<int, 9>& v = hub_.gabor_.anaglifo[static_cast<size_t>(m)];
  for (int k = 0; k < 9; ++k) Prefe[4 + k].setText(QString::number(v[static_cast<size_t>(k)]));
  for (int i = 0; i < 3; ++i) PN[i].setBackColor(ColorDe(v, i));
  DibujaCampo();
}

void PantallaPreferencias::CalculaPantalla() {
  const PreferenciasHub& p = hub_.prefe_;
  // The size is stored in the unit on display, so the factor to millimetres depends on it: 20
  // inches and 50.8 cm both give 508 mm. A window 28800 twips wide on a 480 mm screen gives 60
  // twips per mm.
  const double factor = p.pulgadas ? 25.4 : 10.0;
  const double mmX = static_cast<double>(p.ancho) * factor, mmY = static_cast<double>(p.alto) * factor;
  // A size of 0 from a damaged box would give infinite units; the last good ones stay.
  if (mmX > 0) twipsMmX_ = hub_.width() / mmX;
  if (mmY > 0) twipsMmY_ = hub_.height() / mmY;
  textoPantalla_ = hub_.textos_.mensajes[32] + QStringLiteral(": ") + TextoSimple(p.ancho) + QStringLiteral(" X ") +
                   TextoSimple(p.alto) + (p.pulgadas ? hub_.textos_.pulgadaCorta : QStringLiteral(" cm"));
}

// The cross, the two arrows, the two discs over the background and the 1 cm ruler.
void PantallaPreferencias::DibujaCampo() {
  const std::array<int, 9>& v = hub_.gabor_.anaglifo[static_cast<size_t>(modoColor())];
  const Color fondo = ColorDe(v, 0), c1 = ColorDe(v, 1), c2 = ColorDe(v, 2);
  const double b = Campo.width(), a = Campo.height();
  // The drawing scales with the preview: d is a tenth of its width, and x0, y0 is the centre of
  // the cross, which both arrows point at.
  const double d = b / 10, x0 = 0.7 * b, y0 = 0.2 * a;
  const auto traza = [](Line& l, Color c, double xa, double ya, double xb, double yb) {
    l.setBorderColor(c);
    l.setPoints(xa, ya, xb, yb);
  };
  traza(LC[0], c2, x0 - d, y0, x0 + d, y0);
  traza(LC[1], c2, x0, y0 - d, x0, y0 + d);
  // The first line of each arrow is its shaft, with the tip 1.5 d from the cross and the tail at 4
  // d. The other two start at the same tip and form the head.
  traza(LH[0], c1, x0 - 1.5 * d, y0, x0 - 4 * d, y0);
  traza(LH[1], c1, x0 - 1.5 * d, y0, x0 - 2.3 * d, y0 - 0.4 * d);
  traza(LH[2], c1, x0 - 1.5 * d, y0, x0 - 2.3 * d, y0 + 0.4 * d);
  traza(LV[0], c1, x0, y0 + 1.5 * d, x0, y0 + 4 * d);
  traza(LV[1], c1, x0, y0 + 1.5 * d, x0 - 0.4 * d, y0 + 2.3 * d);
  traza(LV[2], c1, x0, y0 + 1.5 * d, x0 + 0.4 * d, y0 + 2.3 * d);

  Canvas& k = Campo.canvas();
  k.beginBatch();
  Campo.setBackColor(fondo);
  k.setDrawMode(DrawMode::CopyPen);
  k.setDrawWidth(1);
  k.setFillStyle(FillStyle::Solid);
  k.setFillColor(toQColor(c1));
  k.circle(0.25 * b, 0.5 * a, 0.15 * b, toQColor(c1));
  k.setFillColor(toQColor(c2));
  // The centres are 0.15 b apart, equal to the radius, so the discs overlap. With CopyPen the
  // second one covers the first instead of mixing with it.
  k.circle(0.4 * b, 0.5 * a, 0.15 * b, toQColor(c2));
  k.setFillStyle(FillStyle::Transparent);

  // Ten millimetres in twips along each axis. The ruler is also 1 cm high, so the operator can
  // check both screen measures against a real ruler.
  const double px = 10 * twipsMmX_, py = 10 * twipsMmY_;
  largoRegla_ = LargoRegla(b, px);
  const double margen = (b - largoRegla_ * px) / 2, y = 0.9 * a;
  k.setDrawWidth(2);
  k.line(margen, y, margen + largoRegla_ * px, y, toQColor(c2));
  k.line(margen, y + py, margen + largoRegla_ * px, y + py, toQColor(c2));
  // Both ends get a mark, so 10 cm draws 11 lines.
  for (int i = 0; i <= largoRegla_; ++i) k.line(margen + i * px, y, margen + i * px, y + py, toQColor(c2));
  k.setDrawWidth(1);
  k.endBatch();
}

// ---- the defaults and the save ----------------------------------------------------------------

void PantallaPreferencias::PrefeDefecto() {
  PreferenciasHub& p = hub_.prefe_;
  const PreferenciasHub d;
  p.ancho = d.ancho;
  p.alto = d.alto;
  hub_.comunes_.proporcion = 1;
  Prefe[0].setText(TextoSimple(p.ancho));
  Prefe[1].setText(TextoSimple(p.alto));
  Prefe[2].setText(TextoSimple(hub_.comunes_.proporcion));
  p.enterosGuardados = d.enterosGuardados;
  p.numeroGuardado = d.numeroGuardado;
  p.pitido = d.pitido;
  p.pulsos = d.pulsos;
  p.pasoPulsos = d.pasoPulsos;
  p.tonoAlto = d.tonoAlto;
  p.tonoBajo = d.tonoBajo;
  hub_.fijaPaciente(QStringLiteral("0"));
  PreferenciasGabor& g = hub_.gabor_;
  const PreferenciasGabor dg;
  g.borde = dg.borde;
  g.tamanoMenu = 18;
  g.fondo = dg.fondo;
  g.anaglifo = dg.anaglifo;
  g.limites = dg.limites;
  hub_.deslizador().PreparaPasos();
  // The default size has just been loaded, and the unit returns to centimetres with it, so the
  // caption must follow.
  p.pulgadas = false;
  RotulaUnidad();
  QStringList fuentes = FuentesDefecto();
  QString error;
  // The font file is written when CompruebaFuentes returns true. A failed write is reported and
  // the rest of the reset still goes on.
  if (CompruebaFuentes(fuentes, hub_.fuentesInstaladas_) &&
      !GrabaFuentes(hub_.rutas_.carpetaPref + QLatin1String(ArchivoFuentes), fuentes, &error))
    hub_.AvisaEscritura(error);
  p.cabecera = d.cabecera;
}

// Each file replaces the old one whole; a failed write keeps the hub running, with the
// values still on the screen, so the operator can try again.
void PantallaPreferencias::CmdGuardaPrefe_Click() {
  // The screen size written is what its two boxes show: a size typed without the slider counts
  // too, within its bounds.
  for (int i = 0; i < 2; ++i) {
    // A box without a finite number is left as it is and does not stop the save.
    const std::optional<double> v = LeeNumero(Prefe[i].text());
    if (!v || !std::isfinite(*v)) continue;
    // Slider codes 6 and 7 are width and height, so typed sizes obey the same bounds as slid ones.
    const PasoCodigo& q = hub_.deslizador().paso(6 + i);
    Prefe[i].setText(TextoSimple(RecortaValor(Simple(*v), q.minimo, q.maximo)));
  }
  // Must come after the trimming and before the writes, as hub_.prefe_ is what gets saved.
  TomaTamano();
  CalculaPantalla();
  DibujaCampo();
  // The saves run in sequence and the first failure ends them, so files written before it keep
  // their new contents.
  if (!hub_.GrabaComunes(false)) return;
  QString error;
  // Any of the three files: the one message of the language for a failed save.
  const auto falla = [&](const char* archivo) {
    qWarning().noquote() << "VEQ_Ovrin:" << QStringLiteral("Pref/%1:").arg(QLatin1String(archivo)) << error;
    messageBox(hub_.textos_.mensajes[7], MessageButtons::Ok, MessageIcon::Critical);
  };
  // A copy is written so that adding the patient does not alter the hub's own settings.
  PreferenciasGabor g = hub_.gabor_;
  g.paciente = hub_.paciente_;
  if (!GrabaPrefeOvrin(hub_.rutas_.carpetaPref + QLatin1String(ArchivoPrefeOvrin), g, &error))
    return falla(ArchivoPrefeOvrin);
  if (!GrabaPrefeVEQT(hub_.rutas_.carpetaPref + QLatin1String(ArchivoPrefeVEQT), hub_.prefe_, hub_.hoy_, &error))
    return falla(ArchivoPrefeVEQT);
  hub_.MuestraMensaje(QString(), hub_.textos_.mensajes[10], QString());
}

// ---- the screen size ----------------------------------------------------------------------------

void PantallaPreferencias::LbInches_Click() {
  PreferenciasHub& p = hub_.prefe_;
  // Switched first, so that the new flag tells ConvierteUnidad which unit to convert to.
  p.pulgadas = !p.pulgadas;
  RotulaUnidad();
  // A box that holds no number converts the stored size instead: the size must always follow
  // the unit, or the screen would be taken as 2.54 times larger or smaller than it is.
  const std::array<float, 2> guardados{p.ancho, p.alto};
  for (int i = 0; i < 2; ++i) {
    std::optional<double> v = LeeNumero(Prefe[i].text());
    if (!v || !std::isfinite(*v)) v = guardados[static_cast<size_t>(i)];
    Prefe[i].setText(TextoSimple(Simple(ConvierteUnidad(*v, p.pulgadas))));
  }
  TomaTamano();
  CalculaPantalla();
}

void PantallaPreferencias::RotulaUnidad() {
  LbInches.setCaption(hub_.prefe_.pulgadas ? hub_.textos_.mensajes[16] : QStringLiteral("cm"));
}

// The stored size is what the two boxes show; a box that holds no number keeps its value.
void PantallaPreferencias::TomaTamano() {
  if (const std::optional<double> v = LeeNumero(Prefe[0].text())) hub_.prefe_.ancho = Simple(*v);
  if (const std::optional<double> v = LeeNumero(Prefe[1].text())) hub_.prefe_.alto = Simple(*v);
}

// ---- colour mode and targets --------------------------------------------------------------------

void PantallaPreferencias::OptColor_Click(int m) {
  hub_.editorColores().MuestraModo(m);
  hub_.deslizador().Oculta();
  MuestraPreferencias();
}

// Tells the editor which target is waiting, then takes the colour already picked for this mode, if
// there is one. Without one, the stored colour stays and the screen is just refreshed.
void PantallaPreferencias::PN_Click(int i) {
  EditorColores& e = hub_.editorColores();
  e.EsperaObjetivo(i);
  const int m = modoColor();
  if (const std::optional<Color> c = e.TomaColorElegido(m)) {
    PN[i].setBackColor(*c);
    std::array<int, 9>& v = hub_.gabor_.anaglifo[static_cast<size_t>(m)];
    v[static_cast<size_t>(3 * i)] = redOf(*c);
    v[static_cast<size_t>(3 * i + 1)] = greenOf(*c);
    v[static_cast<size_t>(3 * i + 2)] = blueOf(*c);
  }
  MuestraPreferencias();
}

// Reads the boxes rather than the stored array, so typed text counts. Target 2, channel 1 is box 3
// * 2 + 4 + 1 = 11. One box without a finite number makes the whole colour empty; values are
// rounded but not limited to 0..255.
std::optional<ColorRGB> PantallaPreferencias::ColorDeObjetivo(int i) const {
  std::array<int, 3> c{};
  for (int j = 0; j < 3; ++j) {
    const std::optional<double> v = LeeNumero(Prefe[3 * i + 4 + j].text());
    if (!v || !std::isfinite(*v)) return std::nullopt;
    c[static_cast<size_t>(j)] = RedondeaEntero(*v);
  }
  return ColorRGB{c[0], c[1], c[2]};
}

// ---- the slider -----------------------------------------------------------------------------------

void PantallaPreferencias::Prefe_Click(int i) {
  if (i == 0 || i == 1) AbreDeslizador(6 + i, Rdecimal(Prefe[i].text()), true);
  if (i >= 4 && i <= 12) AbreDeslizador(i + 4, Rdecimal(Prefe[i].text()), false);
}

void PantallaPreferencias::Label1_Click(int i) {
  const std::array<int, 9>& v = hub_.gabor_.anaglifo[static_cast<size_t>(modoColor())];
  // Starts from the channel that MezclaColor takes as its reference, red for frame 0 and green for
  // the others, so the slider opens with no shift pending.
  AbreDeslizador(22 + i, i == 0 ? v[0] : v[static_cast<size_t>(3 * i + 1)], false);
}

void PantallaPreferencias::Prefe_KeyPress(int i, int& tecla) {
  if (tecla != key::Enter) return;
  // Clears the key so that the text box does not process Enter as well.
  tecla = 0;
  const std::optional<double> v = LeeNumero(Prefe[i].text());
  if (!v || !std::isfinite(*v)) return;
  Prefe[i].setText(TextoSimple(Simple(*v)));
  // The number goes to the slider instead of being stored here.
  hub_.deslizador().FijaValor(*v);
}

// Tidies the text without storing it. A typed size is picked up later by the save or the unit
// change, which read the boxes.
void PantallaPreferencias::Prefe_LostFocus(int i) {
  const std::optional<double> v = LeeNumero(Prefe[i].text());
  if (v && std::isfinite(*v)) Prefe[i].setText(TextoSimple(Simple(*v)));
}

void PantallaPreferencias::AbreDeslizador(int codigo, double valor, bool editables) {
  // The callback holds a pointer to this screen, so the screen must outlive its use by the slider.
  hub_.deslizador().Abre(codigo, valor, editables, [this](int c, double v) { AplicaValor(c, v); },
                         NombreCodigo(codigo));
}

// Turns a code back into a caption for the slider. Code 12 gives (12 - 8) / 3 = 1 and (12 - 8) % 3
// = 1, the second frame's G. The first three letters serve the three frames because they repeat.
// An unknown code gives an empty name.
QString PantallaPreferencias::NombreCodigo(int codigo) const {
  const QString guion = QStringLiteral(" - ");
  if (codigo == 6 || codigo == 7) return Lab[codigo - 6].caption();
  if (codigo >= 8 && codigo <= 16)
    return Frame6[(codigo - 8) / 3].caption() + guion + Label6[(codigo - 8) % 3].caption();
  if (codigo >= 17 && codigo <= 21) return sonidos_.Label4[codigo - 17].caption();
  if (codigo >= 22 && codigo <= 24) return Frame6[codigo - 22].caption() + guion + Label1[codigo - 22].caption();
  return QString();
}

// Receives the slider's values and routes them by code; an unknown code changes nothing.
void PantallaPreferencias::AplicaValor(int codigo, double valor) {
  std::array<int, 9>& v = hub_.gabor_.anaglifo[static_cast<size_t>(modoColor())];
  if (codigo == 6 || codigo == 7) {
    Prefe[codigo - 6].setText(TextoSimple(Simple(valor)));
    TomaTamano();
  } else if (codigo >= 8 && codigo <= 16) {
    Prefe[codigo - 4].setText(TextoSimple(Simple(valor)));
    // Code 8 is component 0. The stored value is limited, and the refresh below rewrites the box
    // from it, so 300 ends up shown as 255.
    v[static_cast<size_t>(codigo - 8)] = std::clamp(RedondeaEntero(valor), 0, 255);
  } else if (codigo >= 17 && codigo <= 21) {
    sonidos_.AplicaValor(codigo, valor);
    // Sound values do not affect the preview or the colours, so the refresh is skipped.
    return;
  } else if (codigo >= 22 && codigo <= 24) {
    MezclaColor(v, codigo - 22, std::clamp(RedondeaEntero(valor), 0, 255));
  } else {
    return;
  }
  MuestraPreferencias();
}

// ---- language, help, designer, hover captions -------------------------------------------------

void PantallaPreferencias::LblIdioma_Click() {
  // The list is read from the folder at each click, so it reflects the languages present at that
  // moment.
  const ListaIdiomas lista = ListaIdiomas::lee(hub_.rutas_.carpetaPref);
  ListIdioma.clear();
  for (const QString& n : lista.nombres()) ListIdioma.addItem(n);
  LblIdioma.hide();
  ListIdioma.show();
  // The open list reaches down over the anaglyph frame, so it has to be in front.
  ListIdioma.zOrder(0);
}

void PantallaPreferencias::ListIdioma_Click() {
  const int i = ListIdioma.listIndex();
  // -1 means no row is picked, and picking the current language again reloads nothing. Row numbers
  // are used directly as language numbers, so the list must keep the order it was read in.
  if (i >= 0 && i != hub_.prefe_.idioma) {
    hub_.cambiaIdioma(i);
    hub_.editorColores().RotulaColorNormal();
  }
  ListIdioma.hide();
  LblIdioma.show();
}

void PantallaPreferencias::CmdAyudaP_Click() {
  if (!hub_.Ayuda.exists(2)) return;
  hub_.AlternaAyuda(2);
}

void PantallaPreferencias::CmdGabor_Click() {
  // The slider is shared by the hub's screens and must not stay open over the designer.
  hub_.deslizador().Oculta();
  hub_.disenoGabor().Abre();
}

void PantallaPreferencias::MuestraAyudaBoton(int i) {
  // Shows one caption and hides the others; -1 matches none and hides all four.
  for (int k = 0; k < 4; ++k) TexCmd2[k].setVisible(k == i);
}

}  // namespace veq
