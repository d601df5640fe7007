/*
 * Shapes a Gabor patch on screen, redrawing it after each change, and saves the drawn canvas as a
 * named stereo picture. The text boxes are the working state: a typed or dragged value passes
 * through the shared slider, lands in its box through AplicaValor, and the drawing methods read it
 * back from there. The background takes another path, from the swatches of the colour panels into
 * hub_.gabor_.fondo. Gabor paints with a window built by DimensionaGabor and a palette built by
 * MuestraColorFondo, so these must run first when size, smoothing or background change. Of the box
 * values, only the edge smoothing goes back to the stored preferences, in Cierra.
 */
#include "hub/diseno_gabor.h"

#include <QDebug>
#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "common/color_hsv.h"
#include "common/numeros.h"
#include "hub/deslizador_hub.h"
#include "hub/editor_colores.h"
#include "hub/fuente_hub.h"
#include "hub/iconos_hub.h"
#include "hub/pantalla_preferencias.h"
#include "hub/ventana_hub.h"
#include "platform/message_box.h"

namespace veq {

using platform::Color;
using platform::FontSpec;
using platform::Label;
using platform::rgb;

namespace {

// Inner layout of the data frame, twips.
constexpr double kAnchoDatos = 4920;
constexpr double kFilaDatos = 480;
constexpr double kArribaDatos = 360;
constexpr double kLadoInclinacion = 600;  // 40 pixels
constexpr double kPasoInclinacion = 780;
// Eight rows stand above the tilt pictures: five value boxes, the background's row and two rows of
// colour readouts. Their top is therefore 360 + 8 * 480 + 120 = 4320 twips, and the frame's height
// 4320 + 600 + 240 = 5160. A further row needs the 8 raised here.
constexpr double kArribaInclinacion = kArribaDatos + 8 * kFilaDatos + 120;
constexpr double kAltoDatos = kArribaInclinacion + kLadoInclinacion + 240;

// The value scale: 256 steps of 5 pixels.
constexpr double kAnchoGama = 19125;
constexpr double kAltoGama = 1000;
constexpr double kAnchoLimite = 600;

constexpr double kLadoBoton = 720;

// Qt's accessors take the palette entry apart by channel, so its alpha byte is dropped.
Color ColorDePaleta(std::uint32_t c) { return rgb(qRed(c), qGreen(c), qBlue(c)); }

// The tilt pictures: small patches of each tilt on grey, drawn as the designer draws (the
// angle negated: tilts are measured upwards on a screen whose rows grow downwards).
QImage PintaInclinacion(double grados) {
  const int lado = platform::twipsToPixels(kLadoInclinacion);
  QImage imagen(lado, lado, QImage::Format_RGB32);
  imagen.fill(qRgb(128, 128, 128));
  const EnvolventeGabor envolvente = CreaEnvolvente(lado, lado, 0.3f);
  const PaletaGabor paleta = CreaPaleta(128, 128, 128);
  // The target points straight into the image's own pixels, with the row stride given in bytes;
  // the 32-bit format chosen above is what makes the cast to 32-bit words fit.
  const DestinoGabor destino{reinterpret_cast<std::uint32_t*>(imagen.bits()), imagen.width(), imagen.height(),
                             imagen.bytesPerLine()};
  // A phase step of a tenth of a turn gives a cycle of ten pixels, so four cycles fit the 40-pixel
  // side.
  veq::Gabor(envolvente, paleta, 0.9f, 2 * 3.14159265358979 / 10, -grados, destino);
  return imagen;
}

// The exit and save pictures of the designer's corner.
QImage PintaBoton(bool salida, int lado) {
  QImage imagen(lado, lado, QImage::Format_ARGB32_Premultiplied);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  // Every measure is a fraction of the side, so the picture keeps its proportions at another size:
  // at 48 pixels the margin is 3.84 and the cross or arrow spans roughly 14.4 to 33.6.
  const double m = lado * 0.08;
  p.setPen(QPen(QColor(233, 237, 244), lado * 0.05));
  p.setBrush(QColor(71, 78, 112));
  p.drawRoundedRect(QRectF(m, m, lado - 2 * m, lado - 2 * m), lado * 0.15, lado * 0.15);
  p.setPen(QPen(QColor(233, 237, 244), lado * 0.09, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  const double a = lado * 0.3, b = lado * 0.7;
  if (salida) {
    p.drawLine(QPointF(a, a), QPointF(b, b));
    p.drawLine(QPointF(a, b), QPointF(b, a));
  } else {
    // An arrow down into a tray.
    p.drawLine(QPointF(lado * 0.5, a - lado * 0.05), QPointF(lado * 0.5, lado * 0.58));
    QPainterPath punta;
    punta.moveTo(lado * 0.36, lado * 0.45);
    punta.lineTo(lado * 0.5, lado * 0.59);
    punta.lineTo(lado * 0.64, lado * 0.45);
    p.drawPath(punta);
    QPainterPath bandeja;
    bandeja.moveTo(a - lado * 0.04, lado * 0.6);
    bandeja.lineTo(a - lado * 0.04, b);
    bandeja.lineTo(b + lado * 0.04, b);
    bandeja.lineTo(b + lado * 0.04, lado * 0.6);
    p.drawPath(bandeja);
  }
  return imagen;
}

// Accepts one digit from 1 to 9 with spaces around it, so " 3 " gives 3 while "0", "12" and an
// empty text fail. The comparison is with the plain characters 1 to 9, which also refuses the
// digits of other scripts. On failure `digito` is left as it was.
bool DigitoDeNombre(const QString& texto, QChar& digito) {
  const QString t = texto.trimmed();
  if (t.size() != 1 || t[0] < QLatin1Char('1') || t[0] > QLatin1Char('9')) return false;
  digito = t[0];
  return true;
}

}  // namespace

// Level 3, figure 5 and the right side give "03-05d", the left side "03-05i". The result carries
// no folder and no extension; a bad digit in either text gives no name at all.
std::optional<QString> NombreParEstereo(const QString& nivel, const QString& figura, bool derecha) {
  QChar n, f;
  if (!DigitoDeNombre(nivel, n) || !DigitoDeNombre(figura, f)) return std::nullopt;
  return QStringLiteral("0") + n + QStringLiteral("-0") + f + (derecha ? QLatin1Char('d') : QLatin1Char('i'));
}

// Fills the control arrays first, since the lines below and the layout methods index them, then
// hides what must not show before Abre, and wires the events last.
DisenoGabor::DisenoGabor(VentanaHub& hub)
    : FrmGabor(static_cast<platform::Container&>(hub.Preferen)), hub_(hub) {
  // The indices follow the slider's codes, so a box and its value share a number. Code 5 has no
  // value here and is skipped; 6 is the background's label, which has a colour swatch instead of a
  // text box.
  for (int i : {0, 1, 2, 3, 4, 6}) Label9.add(i);
  for (int i = 0; i < 5; ++i) DatGabor.add(i);
  for (int i = 0; i < 6; ++i) Label11.add(i);
  for (int k = 0; k < 6; ++k) Image3.add(k);
  Limite.add(0);
  Limite.add(1);
  // 0 is the help button's caption, 1 the exit's and 3 the save's; there is no 2, so loops over
  // these must name the indices or go through elements().
  for (int i : {0, 1, 3}) TexCmd.add(i);
  Label2.add(0);
  Label2.add(1);
  Text1.add(0);
  Text1.add(1);
  OptDcha.add(0);
  OptDcha.add(1);

  // The starting values of the hub's start; the edge smoothing comes from the stored fraction
  // each time the designer opens.
  DatGabor[0].setText(QStringLiteral("30"));
  DatGabor[1].setText(TextoNumero(0.5));
  DatGabor[2].setText(QStringLiteral("30"));
  DatGabor[3].setText(QStringLiteral("100"));
  DatGabor[4].setText(QStringLiteral("256"));
  // The side letters of the viewer's library, the same in every language.
  OptDcha[0].setCaption(QStringLiteral("i"));
  OptDcha[1].setCaption(QStringLiteral("d"));
  OptDcha[0].setValue(true);

  FrmGabor.hide();
  FondoGabor.hide();
  Frame3.hide();
  CmdGrabaGabor.hide();
  for (Label* t : TexCmd.elements()) t->hide();

  Label9.Click = [this](int p) { Label9_Click(p); };
  // A click on a box takes its present text, which opens the slider on that value.
  DatGabor.Click = [this](int p) { TomaValorEscrito(p); };
  DatGabor.LostFocus = [this](int p) { TomaValorEscrito(p); };
  DatGabor.KeyPress = [this](int p, int& tecla) {
    // 13 is the Enter key. Other keys pass untouched, so a half-typed number is not taken digit by
    // digit.
    if (tecla != 13) return;
    tecla = 0;
    TomaValorEscrito(p);
  };
  BackGabor.Click = [this] { EligeDatoGabor(6); };
  Image3.Click = [this](int k) { Image3_Click(k); };
  Pizarra.Click = [this] { Pizarra_Click(); };
  FondoGabor.Click = [this] { FondoGabor_Click(); };
  FrmGabor.MouseDown = [this](int, int shift, double, double) { FrmGabor_MouseDown(shift); };
  FrmGabor.MouseMove = [this](int, int, double, double) { MuestraAyudaBoton(-1); };
  CmdAyudaProg.MouseMove = [this](int, int, double, double) { MuestraAyudaBoton(0); };
  CmdClose.MouseMove = [this](int, int, double, double) { MuestraAyudaBoton(1); };
  CmdGrabaGabor.MouseMove = [this](int, int, double, double) { MuestraAyudaBoton(3); };
  // Gone when the pointer leaves the button, also straight onto another control.
  CmdAyudaProg.setHoverCaption(&TexCmd[0]);
  CmdClose.setHoverCaption(&TexCmd[1]);
  CmdGrabaGabor.setHoverCaption(&TexCmd[3]);
  CmdAyudaProg.Click = [this] { CmdAyudaProg_Click(); };
  CmdClose.Click = [this] { Cierra(); };
  CmdGrabaGabor.Click = [this] { CmdGrabaGabor_Click(); };
  CmdCancelGabor.Click = [this] { Frame3.hide(); };
  CmdSaveGabor.Click = [this] { CmdSaveGabor_Click(); };
}

// ---- window hooks ---------------------------------------------------------------------------

void DisenoGabor::Coloca() {
  FrmGabor.setBorderStyle(0);
  Frame1.setBorderStyle(1);
  Frame1.setFont(Fuente("Arial", 10, true));
  Frame1.setWidth(kAnchoDatos);
  Frame1.setHeight(kAltoDatos);
  for (int i : {0, 1, 2, 3, 4, 6}) {
    // Label 6 goes to row 5, closing the gap left by the missing index.
    const double arriba = kArribaDatos + (i == 6 ? 5 : i) * kFilaDatos;
    Label& l = Label9[i];
    l.setBackStyle(0);
    l.setFont(Fuente("Arial", 10, true));
    l.move(120, arriba + 30, 3000, 360);
    if (i < 5) {
      platform::TextBox& t = DatGabor[i];
      t.setFont(Fuente("Arial", 10, true));
      t.setAlignment(2);
      t.setBorderStyle(0);
      t.move(3240, arriba, 1440, 360);
    }
  }
  BackGabor.setBackStyle(1);
  BackGabor.setBorderStyle(1);
  BackGabor.move(3240, kArribaDatos + 5 * kFilaDatos, 1440, 360);
  for (int i = 0; i < 6; ++i) {
    Label& l = Label11[i];
    l.setBackStyle(0);
    l.setFont(Fuente("Arial", 9, false));
    // Two rows of three: R, G, B on row 6 and H, S, V on row 7. Readout 4 lands in column 1 of row
    // 7, at 120 + 1560 = 1680 across and 360 + 7 * 480 = 3720 down.
    l.move(120 + (i % 3) * 1560, kArribaDatos + (6 + i / 3) * kFilaDatos, 1440, 360);
  }
  for (int k = 0; k < 6; ++k) {
    Image3[k].setPicture(PintaInclinacion(InclinacionesDiseno[static_cast<size_t>(k)]));
    Image3[k].setStretch(true);
    Image3[k].move(180 + k * kPasoInclinacion, kArribaInclinacion, kLadoInclinacion, kLadoInclinacion);
  }
  ShInclinacion.setBorderWidth(3);

  Pizarra.setBorderStyle(1);
  Pizarra.canvas().setScaleMode(platform::ScaleMode::Pixels);
  Gama.setBorderStyle(0);
  Gama.canvas().setScaleMode(platform::ScaleMode::Pixels);
  for (Label* l : Limite.elements()) {
    l->setBackStyle(0);
    l->setAlignment(2);
    l->setFont(Fuente("Arial", 10, true));
    l->setWidth(kAnchoLimite);
    l->setHeight(300);
  }
  FondoGabor.setBorderStyle(0);

  const int ladoBoton = platform::twipsToPixels(kLadoBoton);
  CmdAyudaProg.setPicture(PintaImagenHub(ImagenHub::Ayuda, QSize(ladoBoton, ladoBoton)));
  CmdClose.setPicture(PintaBoton(true, ladoBoton));
  CmdGrabaGabor.setPicture(PintaBoton(false, ladoBoton));
  for (platform::Image* b : {&CmdAyudaProg, &CmdClose, &CmdGrabaGabor}) {
    b->setStretch(true);
    b->setWidth(kLadoBoton);
    b->setHeight(kLadoBoton);
  }
  for (Label* t : TexCmd.elements()) {
    t->setBackStyle(0);
    t->setAlignment(2);
    t->setFont(Fuente("Arial", 9, true));
    t->setWidth(1800);
    t->setHeight(300);
  }

  Frame3.setBorderStyle(1);
  Frame3.setFont(Fuente("Arial", 10, true));
  Frame3.setWidth(3600);
  Frame3.setHeight(2520);
  for (int i = 0; i < 2; ++i) {
    Label2[i].setBackStyle(0);
    Label2[i].setFont(Fuente("Arial", 10, true));
    Label2[i].move(240, 360 + i * 480, 1800, 360);
    Text1[i].setFont(Fuente("Arial", 10, true));
    Text1[i].setAlignment(2);
    Text1[i].setBorderStyle(0);
    // One character is all that DigitoDeNombre can accept.
    Text1[i].setMaxLength(1);
    Text1[i].move(2160, 330 + i * 480, 600, 360);
    OptDcha[i].setFont(Fuente("Arial", 9, true));
    OptDcha[i].move(240 + i * 1200, 1320, 960, 360);
  }
  CmdCancelGabor.setFont(Fuente("Arial", 10, true));
  CmdSaveGabor.setFont(Fuente("Arial", 10, true));
  CmdCancelGabor.move(240, 1860, 1440, 420);
  CmdSaveGabor.move(1920, 1860, 1440, 420);
}

// Only colours change here, so it can run again at a change of theme. The background swatch is the
// exception to the theme: it shows the patch's own background.
void DisenoGabor::AplicaColores() {
  const Color texto = ColoresTema[1], panel = ColoresTema[2], caja = ColoresTema[3];
  FrmGabor.setBackColor(panel);
  for (platform::Frame* f : {&Frame1, &Frame3}) {
    f->setBackColor(panel);
    f->setForeColor(texto);
  }
  for (Label* l : Label9.elements()) l->setForeColor(texto);
  for (Label* l : Label11.elements()) l->setForeColor(texto);
  for (Label* l : Label2.elements()) l->setForeColor(texto);
  for (Label* l : Limite.elements()) l->setForeColor(texto);
  for (Label* l : TexCmd.elements()) l->setForeColor(texto);
  for (platform::TextBox* t : DatGabor.elements()) {
    t->setBackColor(caja);
    t->setForeColor(texto);
  }
  for (platform::TextBox* t : Text1.elements()) {
    t->setBackColor(caja);
    t->setForeColor(texto);
  }
  for (platform::OptionButton* o : OptDcha.elements()) {
    o->setBackColor(panel);
    o->setForeColor(texto);
  }
  ShInclinacion.setBorderColor(ColoresTema[5]);
  BackGabor.setBackColor(ColorDe(hub_.gabor_.fondo));
}

void DisenoGabor::AplicaTextos() {
  const TextosGabor& t = hub_.textos_.gabor;
  Frame1.setCaption(t.datos);
  // The text table has a slot for each index up to 6; slot 5 is passed over because Label9 has no
  // such element. EligeDatoGabor later hands these captions to the slider.
  for (int i : {0, 1, 2, 3, 4, 6}) Label9[i].setCaption(t.valores[static_cast<size_t>(i)]);
  Frame3.setCaption(t.grabaGabor);
  Label2[0].setCaption(t.grupo);
  Label2[1].setCaption(t.figura);
  CmdCancelGabor.setCaption(t.cancela);
  CmdSaveGabor.setCaption(t.graba);
  TexCmd[0].setCaption(QLatin1Char(' ') + t.ayuda + QLatin1Char(' '));
  TexCmd[1].setCaption(QLatin1Char(' ') + t.sale + QLatin1Char(' '));
  TexCmd[3].setCaption(t.grabaGabor);
  Limite[0].setCaption(hub_.textos_.preferencias.minimo);
  Limite[1].setCaption(hub_.textos_.preferencias.maximo);
}

// ---- opening and leaving --------------------------------------------------------------------

void DisenoGabor::Abre() {
  EnganchaMuestras();
  DeslizadorHub& deslizador = hub_.deslizador();
  // Reads the stored bound pairs afresh before any value is opened or typed; Cierra relies on the
  // same bounds for the edge smoothing.
  deslizador.PreparaPasos();
  deslizador.Oculta();
  const double W = hub_.width(), H = hub_.height();
  FrmGabor.move(0, 0, W, H);
  FrmGabor.show();
  FrmGabor.zOrder(0);
  FondoGabor.hide();
  Frame3.hide();
  eligiendoFondo_ = false;
  hub_.editorColores().MuestraModo(-1);
  MuestraAyudaBoton(-1);

  // The data frame, the patch and the colour panels side by side, centred across the screen;
  // the slider, when open, under the data frame.
  const double lado = static_cast<double>(std::clamp(static_cast<int>(ValorCaja(4)), LadoMinimoDiseno,
                                                     LadoMaximoDiseno) * 60 / 4);
  const double panel = hub_.editorColores().FrmNormal.width();
  const double izquierda = std::floor((W - Frame1.width() - panel - lado - 1080) / 2);
  // Raising the group by 0.6 of the slider's height leaves room for the slider, which
  // EligeDatoGabor puts just below the data frame. The max calls below keep the frame on a small
  // window.
  const double arriba = std::floor((H - Frame1.height()) / 2) - 0.6 * deslizador.FrmDesliza.height();
  Frame1.move(std::max(0.0, izquierda), std::max(0.0, std::floor(arriba)));
  Frame3.move(240, Frame1.top());
  CmdClose.move(W - kLadoBoton - 240, 240);
  CmdAyudaProg.move(W - 2 * kLadoBoton - 480, 240);
  CmdGrabaGabor.move(W - 3 * kLadoBoton - 720, 240);
  const std::array<platform::Image*, 4> botones{&CmdAyudaProg, &CmdClose, nullptr, &CmdGrabaGabor};
  for (int i : {0, 1, 3}) {
    const platform::Image& b = *botones[static_cast<size_t>(i)];
    // Centres each caption under its button but keeps it inside the right edge. The exit button
    // starts at W - 960, so its 1800-wide caption would start at W - 1500 and overrun by 300; the
    // min moves it to W - 1800.
    TexCmd[i].move(std::min(W - TexCmd[i].width(), b.left() + (b.width() - TexCmd[i].width()) / 2),
                   b.top() + b.height() + 60);
  }
  Gama.move(std::floor((W - kAnchoGama) / 2), H - 1500, kAnchoGama, kAltoGama);
  // The labels are 300 high and so end 600 above the scale, clear of the level marks, which rise
  // at most 500.
  for (Label* l : Limite.elements()) l->setTop(Gama.top() - 900);

  // The edge smoothing in whole hundredths, so that a stored single shows as it was typed.
  DatGabor[2].setText(TextoNumero(Redondea(100.0 * static_cast<double>(hub_.gabor_.borde), 2)));
  BackGabor.setBackColor(ColorDe(hub_.gabor_.fondo));
  // The width may be stored in inches, while the phase step is worked out from centimetres: 20
  // inches become 50.8.
  anchoCm_ = hub_.prefe_.ancho * (hub_.prefe_.pulgadas ? 2.54f : 1.0f);
  Frame1.setForeColor(ColoresTema[1]);
  for (Label* l : Label2.elements()) l->setForeColor(ColoresTema[1]);

  Image3_Click(inclinacion_);  // frames the picked tilt
  // The window comes from the size and smoothing boxes and the palette from the background; the
  // final Gabor needs both to be current.
  DimensionaGabor();
  MuestraColorFondo();
  Gabor();
}

// Closes whatever is open over the designer, returns to the preferences screen, then stores the
// smoothing and the background. The contrast, frequency, distance and size stay only in their
// boxes, which is why they are still there at the next Abre.
void DisenoGabor::Cierra() {
  hub_.deslizador().Oculta();
  hub_.editorColores().MuestraModo(-1);
  eligiendoFondo_ = false;
  FondoGabor.hide();
  Frame3.hide();
  CmdGrabaGabor.hide();
  hub_.pantallaPreferencias().VuelveDeGabor();
  FrmGabor.hide();
  // What the box shows, as the slider would have applied it: a text left there unapplied must
  // not reach the tests' patches as a fraction of 0 or of several radii.
  const std::optional<double> difuminado = LeeNumero(DatGabor[2].text());
  // A text that is no finite number leaves the stored fraction alone. The clamp runs only when the
  // bounds are in order, because std::clamp is undefined with the low bound above the high one. A
  // box of 30 is stored as 0.3.
  if (difuminado && std::isfinite(*difuminado)) {
    const PasoCodigo& cotas = hub_.deslizador().paso(2);
    const double v = cotas.minimo < cotas.maximo ? std::clamp(*difuminado, static_cast<double>(cotas.minimo),
                                                              static_cast<double>(cotas.maximo))
                                                 : *difuminado;
    hub_.gabor_.borde = static_cast<float>(v / 100);
  }
  // A copy takes the current patient, so hub_.gabor_ itself keeps its own patient field unchanged.
  PreferenciasGabor g = hub_.gabor_;
  g.paciente = hub_.paciente_;
  QString error;
  if (!GrabaPrefeOvrin(hub_.rutas_.carpetaPref + QLatin1String(ArchivoPrefeOvrin), g, &error))
    hub_.AvisaEscritura(error);
}

// ---- values ----------------------------------------------------------------------------------

double DisenoGabor::ValorCaja(int p) const {
  // The one place where the drawing code gets its numbers; an index without a box gives 0.
  return DatGabor.exists(p) ? static_cast<double>(Rdecimal(DatGabor[p].text())) : 0.0;
}

// Opens the slider on the box's value without applying anything. The background's label, index 6,
// is ignored; its swatch opens the colour panels.
void DisenoGabor::Label9_Click(int p) {
  if (p < 0 || p > 4) return;
  EligeDatoGabor(p, ValorCaja(p));
}

// A typed value goes through the slider as a dragged one does: brought within the bounds,
// a size to a multiple of 4, shown in its box and drawn. Another text leaves the box alone.
void DisenoGabor::TomaValorEscrito(int p) {
  // Once the designer is hidden, a late loss of focus does nothing, which is why Cierra reads the
  // smoothing box itself.
  if (!FrmGabor.visible() || !DatGabor.exists(p)) return;
  const std::optional<double> v = LeeNumero(DatGabor[p].text());
  if (!v || !std::isfinite(*v)) return;
  // Opening the slider brings the value within its bounds, so the next line must take it back from
  // the slider and not use the typed number.
  EligeDatoGabor(p, *v);
  AplicaValor(p, hub_.deslizador().valor());
}

// Switches between the two ways of choosing, and keeps them apart: a numeric code closes the
// colour panels and opens the slider, while 6 hides the slider and shows the panels beside the
// patch. eligiendoFondo_ records which is active, and TomaFondo and Pizarra_Click act on it.
void DisenoGabor::EligeDatoGabor(int p, std::optional<double> valor) {
  DeslizadorHub& deslizador = hub_.deslizador();
  EditorColores& colores = hub_.editorColores();
  if (p < 6) {
    Pizarra.show();
    colores.MuestraModo(-1);
    eligiendoFondo_ = false;
    deslizador.FrmDesliza.move(Frame1.left(), Frame1.top() + Frame1.height() + 15);
    deslizador.Abre(p, valor ? *valor : deslizador.valor(), true,
                    [this](int c, double v) { AplicaValor(c, v); },
                    Label9.exists(p) ? Label9[p].caption() : QString());
    return;
  }
  deslizador.Oculta();
  const double x = Pizarra.left() + Pizarra.width() + 480;
  colores.FrmNormal.move(x, Frame1.top());
  colores.FrmSyntonic.move(x, Frame1.top() + colores.FrmNormal.height() + 120);
  // A swatch clicked now is the background's: no anaglyph target may take it.
  colores.EsperaObjetivo(-1);
  colores.FrmNormal.show();
  colores.FrmSyntonic.show();
  colores.FrmNormal.zOrder(0);
  colores.FrmSyntonic.zOrder(0);
  eligiendoFondo_ = true;
}

// Both the slider's hook and TomaValorEscrito end here. The box must be written before the two
// calls below, since they read the values from the boxes and not from the argument. Codes outside
// 0 to 4 have no box and are dropped.
void DisenoGabor::AplicaValor(int codigo, double valor) {
  if (codigo < 0 || codigo > 4) return;
  if (codigo == 4) {
    // Sizes go down to a multiple of 4 before the limits are applied: 131.7 becomes 131, then 131
    // - 3 = 128.
    const int entero = static_cast<int>(std::floor(valor));
    valor = std::clamp(entero - entero % 4, LadoMinimoDiseno, LadoMaximoDiseno);
  }
  DatGabor[codigo].setText(TextoSimple(static_cast<float>(valor)));
  DimensionaGabor();
  Gabor();
}

// ---- the background colour --------------------------------------------------------------------

// The swatches of the colour panels belong to the preferences screen; while the designer asks
// for its background, a picked swatch gives it.
void DisenoGabor::EnganchaMuestras() {
  // Abre calls this at each opening. Without the flag every opening would wrap the handlers once
  // more, and one click would take the colour several times.
  if (enganchado_) return;
  enganchado_ = true;
  EditorColores& colores = hub_.editorColores();
  // The earlier handler is kept and runs first, so the preferences screen still gets its click and
  // the panel has dealt with the swatch before TomaFondo asks for its colour.
  auto normal = colores.ColNor.Click;
  colores.ColNor.Click = [this, normal](int i) {
    if (normal) normal(i);
    TomaFondo(0);
  };
  auto syntonic = colores.ColSyn.Click;
  colores.ColSyn.Click = [this, syntonic](int i) {
    if (syntonic) syntonic(i);
    TomaFondo(1);
  };
}

// Swatch clicks arrive here even when the panels serve the preferences screen, so they count only
// while the designer is visible and waiting for a background. `modo` is 0 for the normal panel and
// 1 for the syntonic one.
void DisenoGabor::TomaFondo(int modo) {
  if (!eligiendoFondo_ || !FrmGabor.visible()) return;
  const std::optional<Color> c = hub_.editorColores().TomaColorElegido(modo);
  if (!c) return;
  hub_.gabor_.fondo = ColorRGB{platform::redOf(*c), platform::greenOf(*c), platform::blueOf(*c)};
  BackGabor.setBackColor(*c);
  MuestraColorFondo();
  Gabor();
}

// Brings everything derived from the background up to date: the six readouts, the palette and the
// scale. It does not redraw the patch, so callers follow it with Gabor.
void DisenoGabor::MuestraColorFondo() {
  const ColorRGB& f = hub_.gabor_.fondo;
  const ColorHSV hsv = RGBtoHSV(f.r, f.g, f.b);
  const std::array<int, 6> valores{f.r, f.g, f.b, hsv.h, hsv.s, hsv.v};
  const std::array<const char*, 6> nombres{"R", "G", "B", "H", "S", "V"};
  for (int i = 0; i < 6; ++i)
    Label11[i].setCaption(QString::fromLatin1(nombres[static_cast<size_t>(i)]) + QStringLiteral(": ") +
                          QString::number(valores[static_cast<size_t>(i)]));
  // Made before the check for an empty image below, so the patch gets its new palette even when
  // the scale cannot be drawn.
  paleta_ = CreaPaleta(f.r, f.g, f.b);
  platform::Canvas& lienzo = Gama.canvas();
  QImage escala(lienzo.width(), lienzo.height(), QImage::Format_RGB32);
  if (escala.isNull()) return;
  escala.fill(lienzo.backColor());
  // Both limits are cut to the image, so a smaller canvas is never written past its end. Each
  // palette entry fills five pixels: columns 640 to 644 all show entry 128.
  for (int y = 0; y < std::min(100, escala.height()); ++y) {
    auto* fila = reinterpret_cast<QRgb*>(escala.scanLine(y));
    for (int x = 0; x < std::min(5 * 256, escala.width()); ++x)
      fila[x] = paleta_.colores[static_cast<size_t>(x / 5)];
  }
  lienzo.setImage(escala);
}

// ---- the patch --------------------------------------------------------------------------------

void DisenoGabor::DimensionaGabor() {
  // Clamped again because the box may hold a text not yet applied. The product is 15 twips per
  // pixel: 256 pixels give 3840, which centres the patch 660 below the top of a frame 5160 high.
  const int pixeles = std::clamp(static_cast<int>(ValorCaja(4)), LadoMinimoDiseno, LadoMaximoDiseno);
  const double lado = static_cast<double>(pixeles * 60 / 4);
  Pizarra.move(Frame1.left() + Frame1.width() + 480, Frame1.top() + std::floor((Frame1.height() - lado) / 2),
               lado, lado);
  // The window follows the box, so a new edge smoothing shows at once (the stored fraction
  // changes only on leaving).
  const platform::Canvas& lienzo = Pizarra.canvas();
  // Built from the canvas as it measures after the move, so it must be rebuilt whenever the size
  // or the border changes.
  envolvente_ = CreaEnvolvente(lienzo.width(), lienzo.height(), static_cast<float>(ValorCaja(2) / 100));
}

// Redraws the level marks and the patch from the boxes, the picked tilt and the background. It
// reads the window and the palette as they stand and does not refresh them.
void DisenoGabor::Gabor() {
  platform::Canvas& lienzo = Pizarra.canvas();
  platform::Canvas::Batch lote(lienzo);
  lienzo.cls();
  const float a = static_cast<float>(ValorCaja(3));
  const float b = static_cast<float>(ValorCaja(1));
  // The box holds a percentage, the drawing takes a fraction: 30 becomes 0.3.
  const float c = static_cast<float>(ValorCaja(0) / 100);
  const double d = InclinacionesDiseno[static_cast<size_t>(inclinacion_)];

  // The markers: the background's value (thick), then the patch's mean, top and bottom.
  const ColorRGB& f = hub_.gabor_.fondo;
  marcas_.brillo = RGBtoHSV(f.r, f.g, f.b).v;
  marcas_.escala = NivelesEnEscala(marcas_.brillo, c);
  marcas_.niveles = CalculaNiveles(marcas_.brillo, c);
  // On the full width of 19125 twips a level takes 75, which is five pixels, so a mark falls on
  // the left edge of its band: level 128 stands at 9600 twips, pixel 640.
  const auto x = [this](double nivel) { return Gama.left() + Gama.width() * nivel / 255; };
  marcas_.xBrillo = x(marcas_.brillo);
  marcas_.xMedia = x(marcas_.escala.media);
  marcas_.xTope = x(marcas_.escala.tope);
  marcas_.xFondo = x(marcas_.escala.fondo);
  platform::Canvas& marco = FrmGabor.canvas();
  // The marks are drawn on the designer's own surface, above the scale, so the old ones must be
  // wiped before new ones are placed.
  marco.cls();
  marco.setDrawWidth(4);
  MarcaNivel(marcas_.xBrillo, 200);
  marco.setDrawWidth(1);
  for (double xi : {marcas_.xMedia, marcas_.xTope, marcas_.xFondo}) MarcaNivel(xi, 500);
  ColocaLimite(Limite[1], marcas_.xTope);
  ColocaLimite(Limite[0], marcas_.xFondo);

  const PantallaGabor pantalla{anchoCm_, static_cast<int>(hub_.width()), platform::kTwipsPerPixel};
  const double paso = PasoFase(b, a, pantalla);
  // The buffer is kept between redraws and made anew only when the canvas changes size, so a drag
  // does not allocate at each step. It is null for a canvas without area, and then only the marks
  // are drawn.
  if (dibujo_.width() != lienzo.width() || dibujo_.height() != lienzo.height())
    dibujo_ = QImage(lienzo.width(), lienzo.height(), QImage::Format_RGB32);
  if (dibujo_.isNull()) return;
  dibujo_.fill(lienzo.backColor());
  const DestinoGabor destino{reinterpret_cast<std::uint32_t*>(dibujo_.bits()), dibujo_.width(),
                             dibujo_.height(), dibujo_.bytesPerLine()};
  // The namespace is needed: inside the class, the plain name means this method. The tilt is
  // negated as in the small tilt pictures, so both lean the same way.
  const ResultadoGabor r = veq::Gabor(envolvente_, paleta_, c, paso, -d, destino);
  lienzo.bitBlt(0, 0, dibujo_.width(), dibujo_.height(), dibujo_);
  // Kept current at each redraw, so that the full cover already has the patch's mean colour when
  // Pizarra_Click shows it.
  FondoGabor.setBackColor(ColorDePaleta(r.colorMedio));
}

void DisenoGabor::MarcaNivel(double x, double alto) {
  FrmGabor.canvas().line(x, Gama.top(), x, Gama.top() - alto, QColor(0, 0, 0));
}

// Centres the label on the mark except near the edges. Below 600 it starts at the mark; near the
// right edge it ends there, as 600 is also its width. In a frame 20000 wide, a mark at 19800 puts
// the label at 19200.
void DisenoGabor::ColocaLimite(Label& etiqueta, double x) {
  const double w = etiqueta.width();
  double izquierda = x - w / 2;
  if (x < 600)
    izquierda = x;
  else if (x > FrmGabor.width() - w / 2)
    izquierda = x - 600;
  etiqueta.setLeft(izquierda);
}

// ---- events -----------------------------------------------------------------------------------

void DisenoGabor::Image3_Click(int k) {
  if (!Image3.exists(k)) return;
  // Set before the redraw, which looks the angle up by this index; the existence check above keeps
  // it within the six tilts.
  inclinacion_ = k;
  const platform::Image& i = Image3[k];
  // The frame stands out 45 twips on each side, so a 600 picture gets a 690 outline.
  ShInclinacion.move(i.left() - 45, i.top() - 45, i.width() + 90, i.height() + 90);
  ShInclinacion.show();
  if (FrmGabor.visible()) Gabor();
}

// While the colour panels are up for the background, a click on the patch goes back to the
// size; otherwise it shows the patch alone over its mean colour.
void DisenoGabor::Pizarra_Click() {
  if (eligiendoFondo_) {
    EligeDatoGabor(4);
    return;
  }
  hub_.editorColores().MuestraModo(-1);
  hub_.deslizador().Oculta();
  FondoGabor.move(0, 0, FrmGabor.width(), FrmGabor.height());
  // Taking the border off can change the room inside the canvas, so the window is rebuilt and the
  // patch redrawn; FondoGabor_Click does the same when the border returns.
  Pizarra.setBorderStyle(0);
  DimensionaGabor();
  Gabor();
  FondoGabor.show();
  // The order matters: the cover comes to the front first and the patch then goes above it.
  // Reversed, the cover would hide the patch.
  FondoGabor.zOrder(0);
  Pizarra.zOrder(0);
}

void DisenoGabor::FondoGabor_Click() {
  FondoGabor.hide();
  Pizarra.setBorderStyle(1);
  DimensionaGabor();
  Gabor();
}

// A press on the empty surface puts the designer back to its plain state: no colour panels, no
// pending background choice, no help page. With bit 2 of the shift state set it only brings up the
// save button, which starts hidden and which Cierra hides again.
void DisenoGabor::FrmGabor_MouseDown(int shift) {
  if (shift & 2) {
    CmdGrabaGabor.show();
    return;
  }
  Pizarra.show();
  hub_.editorColores().MuestraModo(-1);
  eligiendoFondo_ = false;
  if (hub_.Ayuda.exists(hub_.paginaAyuda_)) hub_.Ayuda[hub_.paginaAyuda_].hide();
  hub_.ayudaAbierta_ = false;
  MuestraColorFondo();
  Gabor();
}

void DisenoGabor::CmdGrabaGabor_Click() {
  Frame3.setVisible(!Frame3.visible());
  if (Frame3.visible()) Frame3.zOrder(0);
}

// The name is made only of the two digits and a fixed side letter, and the picture goes only
// into the library folder, which is made when an installation lacks it.
void DisenoGabor::CmdSaveGabor_Click() {
  const TextosGabor& t = hub_.textos_.gabor;
  const std::optional<QString> nombre = NombreParEstereo(Text1[0].text(), Text1[1].text(), OptDcha[1].value());
  if (!nombre) {
    platform::messageBox(t.nombreNoValido, platform::MessageButtons::Ok, platform::MessageIcon::Warning);
    return;
  }
  const QString carpeta = hub_.rutas_.carpetaEstereoGabor;
  QString error;
  // mkpath also succeeds when the folder already exists, so this is no obstacle to later saves.
  bool hecho = QDir().mkpath(carpeta);
  if (!hecho) error = QStringLiteral("the folder could not be made");
  // The name is joined on directly, so the folder text must end with its separator. What is saved
  // is the canvas at its present size. After a failure the name box stays open for another try.
  if (hecho) hecho = Pizarra.canvas().saveBmp(carpeta + *nombre, &error);
  if (!hecho) {
    qWarning().noquote() << "VEQ_Ovrin: stereo picture" << *nombre << "not saved:" << error;
    platform::messageBox(t.noGrabada + QLatin1Char('\n') + *nombre, platform::MessageButtons::Ok,
                         platform::MessageIcon::Warning);
    return;
  }
  platform::messageBox(t.grabada + *nombre);
  Frame3.hide();
}

// The last help page: shown when hidden, hidden when shown.
void DisenoGabor::CmdAyudaProg_Click() {
  // With no pages this is -1, and the check below leaves without touching anything.
  const int ultima = hub_.numeroPaginas_ - 1;
  if (ultima < 0 || !hub_.Ayuda.exists(ultima)) return;
  if (hub_.Ayuda[ultima].visible()) {
    hub_.Ayuda[ultima].hide();
    hub_.ayudaAbierta_ = false;
  } else {
    if (hub_.Ayuda.exists(hub_.paginaAyuda_)) hub_.Ayuda[hub_.paginaAyuda_].hide();
    hub_.MuestraAyuda(ultima);
    hub_.ayudaAbierta_ = true;
  }
  // Recorded in both cases, so that a press on the designer's surface hides this page and not the
  // one shown before it.
  hub_.paginaAyuda_ = ultima;
}

// Shows the caption with index `i` and hides the others. -1 matches no caption and so hides them
// all, which Abre and a pointer move over the bare surface use.
void DisenoGabor::MuestraAyudaBoton(int i) {
  for (Label* t : TexCmd.elements()) t->setVisible(t->index() == i);
  if (TexCmd.exists(i)) TexCmd[i].zOrder(0);
}

}  // namespace veq
