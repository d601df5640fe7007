/*
 * Gives the visual field test its screen: it turns the window's parameters into a ConfigCampo,
 * starts motor with it and draws the board, target, captions and blind-spot figures on the
 * window's Campo. Keys and clicks travel the other way, stamped with the time of their input
 * event, and reach motor through the tiny box Entra, which must keep the focus during a run. The
 * blind-spot position screen on Syntonic works without motor: arrows move posicion_, and saving
 * turns it into degrees in the parameters, where the next start reads it. Both screens need the
 * window's scale, and neither opens during a run.
 */
#include "programs/visual_field/pantalla_campo.h"

#include "common/figuras.h"
#include "common/numeros.h"
#include "platform/clock.h"
#include "platform/frames.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform/tone.h"
#include "programs/visual_field/ventana_campo.h"

#include <algorithm>
#include <cmath>

namespace veq {

using namespace platform;

namespace {

Color Rgb(const ColorRGB& c) { return rgb(c.r, c.g, c.b); }

// A map colour of the preferences, 0xBBGGRR.
Color DeBGR(int bgr) { return rgb(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff); }

// The low byte is red: 0xFF8000 gives red 0, green 128, blue 255. This form suits DiscoBlanco,
// which takes a ColorRGB.
ColorRGB RGBDeBGR(int bgr) { return {bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff}; }

// There are 1440 twips to the inch, so 15 make a pixel at 96 pixels per inch.
constexpr int kTwipsPixel = 15;

// The texts of the two blind-spot boxes: the position screen's (title, three instructions, the
// line that starts it) and the limits screen's.
const char* const kAvisoCiego[2][5] = {
    {"Posición del punto ciego", "Centre el ojo del sujeto en el círculo central",
     "Mueva el punto brillante con las flechas del teclado hasta que el sujeto deje de verlo",
     "Pulse Espacio, Enter o pinche con el ratón para guardar la medida", "Pulse sobre este cuadro para comenzar"},
    {"Blind spot location", "Center the eye of the patient on the central circle",
     "Move the bright spot using the keyboard arrows until the patient cannot see the spot",
     "Press space, Enter or mouse click to save the measurement", "Mouse click on this frame to begin"},
};
// The first index is the language, 0 Spanish and 1 English. The accents are stored as UTF-8, so
// the texts must be read with fromUtf8.
const char* const kAvisoMancha[2][6] = {
    {"Límites de la mancha ciega", "El sujeto mira el punto central",
     "Mueva el blanco con las flechas hacia fuera de la mancha",
     "Pulse Enter o pinche donde el sujeto empiece a verlo: derecha, izquierda, arriba y abajo",
     "Pulse Espacio o Esc para guardar y empezar el campo", "Pulse sobre este cuadro para comenzar"},
    {"Blind spot limits", "The patient looks at the central spot",
     "Move the target with the arrows out of the blind spot",
     "Press Enter or click where the patient first sees it: right, left, up and down",
     "Press space or Esc to save and start the field", "Mouse click on this frame to begin"},
};

}  // namespace

// Draws the target as a picture with the radius given in twips. The side is rounded up to whole
// pixels so the edge is not cut: radius 50 gives (100 + 14) / 15 = 7 pixels. A radius of 0 still
// gives one pixel, since an empty image could not be drawn on.
QImage DiscoBlanco(int radio, const ColorRGB& color) {
  const int lado = std::max(1, (2 * radio + kTwipsPixel - 1) / kTwipsPixel);
  QImage imagen(lado, lado, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels. Clearing it to transparent also lets the board show
  // through around the disc.
  imagen.fill(Qt::transparent);
  GeometriaFigura g;
  g.radio = radio;
  // Points straight into the image's own memory, so drawing changes the image itself; the row
  // stride is passed because it belongs to the image and not to the caller.
  const DestinoPixeles destino{reinterpret_cast<std::uint32_t*>(imagen.bits()), imagen.width(), imagen.height(),
                               imagen.bytesPerLine()};
  // The centre lies at (radio, radio), so the disc touches the picture's left and top edges.
  // Callers rely on this when they subtract the radius to centre it.
  DibujaFigura(destino, Figura::Circulo, radio, radio, qRgb(color.r, color.g, color.b), g, kTwipsPixel);
  return imagen;
}

// Creates the controls of both screens as children of Campo or of Syntonic, so hiding the parent
// takes them along. The initialisers use the ventana parameter because v may not be bound yet when
// they run.
PantallaCampo::PantallaCampo(VentanaCampo& ventana)
    : Blanco(ventana.Campo),
      Listo(ventana.Campo),
      Ojito(ventana.Campo),
      Rotulo(ventana.Campo),
      Pulse(ventana.Campo),
      Entra(ventana.Campo),
      Ovalo(ventana.Campo, QStringLiteral("Ovalo")),
      Shape1(ventana.Campo),
      Line1(ventana.Campo, QStringLiteral("Line1")),
      AvisoMancha(ventana.Campo),
      LblCiego(AvisoMancha, QStringLiteral("LblCiego")),
      Syntonic(ventana),
      Blindy(Syntonic),
      SalCiegoX(Syntonic),
      SalCiegoY(Syntonic),
      AvisoCiego(Syntonic),
      LblAviso(AvisoCiego, QStringLiteral("LblCiego")),
      EntraS(Syntonic),
      v(ventana) {
  Blanco.setName(QStringLiteral("Blanco"));
  Blanco.hide();
  for (Label* l : {&Listo, &Ojito, &Rotulo, &Pulse}) {
    l->setBackStyle(0);
    // With automatic size the label's width follows its text, which muestraLeyendas and
    // muestraPausa need for centring.
    l->setAutoSize(true);
    l->setAlignment(2);
    l->setFont([] {
      FontSpec f;
      f.name = QStringLiteral("Arial");
      f.points = 20;
      f.bold = true;
      return f;
    }());
    l->hide();
  }
  Listo.setName(QStringLiteral("Listo"));
  Ojito.setName(QStringLiteral("Ojito"));
  Rotulo.setName(QStringLiteral("Rotulo"));
  Pulse.setName(QStringLiteral("Pulse"));
  Entra.setName(QStringLiteral("Entra"));
  Entra.setBorderStyle(0);
  // The box exists to receive keys, not text: its KeyPress handler drops every character.
  Entra.setMaxLength(1);
  Entra.hide();
  // The index is the eye, 0 or 1, as in ovalo().
  for (int j = 0; j <= 1; ++j) {
    Shape& o = Ovalo.add(j);
    o.setShape(ShapeKind::Oval);
    o.hide();
  }
  Shape1.setName(QStringLiteral("Shape1"));
  Shape1.setFillStyle(FillStyle::Solid);
  Shape1.setBorderStyle(BorderStyle::Transparent);
  Shape1.hide();
  for (int j = 0; j < 4; ++j) Line1.add(j).hide();
  AvisoMancha.setName(QStringLiteral("AvisoMancha"));
  AvisoMancha.setBackColor(rgb(255, 255, 255));
  AvisoMancha.hide();
  for (int i = 0; i < 6; ++i) {
    // The six lines take the indices 5 to 9 and then 20. CmdInicio_Click and muestraTablero repeat
    // this mapping, so a change here must be made there as well.
    Label& l = LblCiego.add(i == 5 ? 20 : 5 + i);
    l.setBackStyle(0);
    l.setAlignment(2);
    l.setForeColor(rgb(0, 0, 128));
  }
  Syntonic.setName(QStringLiteral("Syntonic"));
  Syntonic.hide();
  Blindy.setName(QStringLiteral("Blindy"));
  for (Label* l : {&SalCiegoX, &SalCiegoY}) {
    l->setAutoSize(true);
    l->setBackColor(rgb(0, 0, 0));
    l->setForeColor(rgb(150, 150, 150));
  }
  SalCiegoX.setName(QStringLiteral("SalCiegoX"));
  SalCiegoY.setName(QStringLiteral("SalCiegoY"));
  AvisoCiego.setName(QStringLiteral("AvisoCiego"));
  AvisoCiego.setBackColor(rgb(255, 255, 255));
  for (int i = 0; i < 5; ++i) {
    Label& l = LblAviso.add(i);
    l.setBackStyle(0);
    l.setAlignment(2);
    l.setForeColor(rgb(0, 0, 128));
  }
  EntraS.setName(QStringLiteral("EntraS"));
  EntraS.setBorderStyle(0);
  EntraS.setMaxLength(1);

  // Input: the keys of the two hidden boxes, clicks on the board and on whatever lies on it.
  Entra.KeyDown = [this](int& k, int) {
    // A key that motor accepts is set to 0 so that it has no further effect; others pass on.
    if (motor.Tecla(k, Instante())) k = 0;
    DaFoco();
  };
  Entra.KeyPress = [](int& k) { k = 0; };
  // The event gives coordinates inside the disc's picture, while motor works in board coordinates.
  // With the disc at 3000, a click at 40 counts as 3040.
  Blanco.MouseDown = [this](int b, int, double x, double y) { ClicTablero(b, Blanco.left() + x, Blanco.top() + y); };
  for (Label* l : {&Listo, &Ojito, &Rotulo, &Pulse})
    l->MouseDown = [this](int, int, double, double) {
      motor.ClicLeyenda();
      DaFoco();
    };
  AvisoMancha.MouseDown = [this](int, int, double, double) {
    motor.ClicAvisoMancha();
    DaFoco();
  };
  // The notice's labels cover most of it, so they must answer a click just as the notice itself
  // does.
  LblCiego.MouseDown = [this](int, int, int, double, double) {
    motor.ClicAvisoMancha();
    DaFoco();
  };
  EntraS.KeyDown = [this](int& k, int) { EntraS_KeyDown(k); };
  EntraS.KeyPress = [](int& k) { k = 0; };
  Syntonic.MouseDown = [this](int, int, double, double) { Syntonic_Click(); };
  Blindy.MouseDown = [this](int, int, double, double) { Syntonic_Click(); };
  // Closes the position notice and passes the keys to EntraS, so the arrows work from then on. It
  // is copied into both handlers, because the local lambda ends with the constructor.
  auto cierraAviso = [this] {
    AvisoCiego.hide();
    avisoPosicion_ = false;
    for (Timer* t : {&v.Rciego, &v.Rabre, &v.Apaga, &v.Enciende}) t->setEnabled(false);
    EntraS.setFocus();
  };
  AvisoCiego.MouseDown = [cierraAviso](int, int, double, double) { cierraAviso(); };
  LblAviso.MouseDown = [cierraAviso](int, int, int, double, double) { cierraAviso(); };
  // Answers are timed by their own input events.
  InputTimes::install();
}

void PantallaCampo::ClicTablero(int boton, double x, double y) {
  // The click counts only during a run, but the focus returns to Entra either way; otherwise the
  // next key would go elsewhere.
  if (motor.activa()) motor.Clic(boton, x, y, Instante());
  DaFoco();
}

void PantallaCampo::CambiaOjo() {
  // A run has already copied the eye into its configuration, so changing it midway would leave
  // screen and result in disagreement.
  if (motor.activa()) return;
  v.ojo = 1 - v.ojo;
  v.Ojo.setText(v.texto(QStringLiteral("ojo"), v.ojo));
}

void PantallaCampo::AlternaMedida(int i) {
  if (!v.ChkMedida.exists(i)) return;
  // Box and parameter are set together because ConfigDeVentana reads the parameter, not the box.
  const int valor = v.ChkMedida[i].value() == 1 ? 0 : 1;
  v.ChkMedida[i].setValue(valor);
  v.param.medida[size_t(i)] = valor;
}

// Uses the time at which the press happened and not the current time, so a delay in handling the
// event does not lengthen the measured response. The result is in whole milliseconds.
qint64 PantallaCampo::Instante() const { return std::llround(InputTimes::lastPressMsecs()); }

void PantallaCampo::DaFoco() {
  // Outside a run the box is hidden, and the focus stays with the main screen.
  if (Entra.isShown()) Entra.setFocus();
}

// ------------------------------------------------------------------------------------------
// The start.

std::optional<ConfigCampo> PantallaCampo::ConfigDeVentana() const {
  // Angles cannot be turned into screen distances without a scale, so there is no configuration;
  // the caller tells the user.
  if (!v.escala) return std::nullopt;
  const ParametrosCampo& p = v.param;
  ConfigCampo c;
  c.ojo = v.ojo;
  c.estatico = p.estatico != 0;
  c.leyendas = p.opciones[OpcionLeyendas] != 0;
  c.falsos = p.opciones[OpcionFalsos] != 0;
  c.sonido = p.opciones[OpcionSonido] != 0;
  // The first four entries of medida are the colours to run, and the fifth asks for the blind
  // spot.
  for (size_t i = 0; i < 4; ++i) c.colores[i] = p.medida[i] != 0;
  c.mideCiego = p.medida[4] != 0;
  // The board covers the whole window during the test, so the window's size serves as the field's.
  c.ancho = RedondeaEntero(v.width());
  c.alto = RedondeaEntero(v.height());
  const EscalaCampo& e = *v.escala;
  // A result holds at most 23 meridians; fewer than 3 make no field.
  c.geometria.numero = std::clamp(RedondeaEntero(p.valor[FilaMeridianos]), 3, MaxMeridianosCampo);
  c.geometria.distancia = p.distancia;
  c.geometria.kx = e.kx;
  c.geometria.anguloMinimo = p.valor[FilaAnguloMinimo];
  c.geometria.anguloMaximo = p.valor[FilaAnguloMaximo];
  c.geometria.fijacion = CalculaFijacion(c.ancho, c.alto, c.ancho, e, p.distancia, p.valor[FilaCentral],
                                         p.valor[FilaBlanco], p.valor[FilaVelocidad]);
  c.presentacion = p.valor[FilaPresentacion];
  c.espera = p.valor[FilaEspera];
  for (size_t i = 0; i < 4; ++i) c.coloresMedida[i] = v.coloresMedida.colores[i];
  c.grisFondo = p.color.gris.c;
  c.fondo = v.coloresMedida.tablero;
  // Flashing needs three things: the ball as fixation mark, the option switched on and an off
  // interval above 0. If any is missing, the mark stays steady.
  c.flash = TipoFijacionDe(p.fijacion) == TipoFijacion::Bola && IntervaloApagado(p.flash != 0, p.valor[FilaTiempoFlash]) > 0;
  // Starts from the same two rows that GuardaPosicion writes, so a position found with the arrows
  // is used by the next test.
  c.ciego = CalculaPuntoCiego(c.ancho, c.alto, p.distancia, e, p.valor[FilaCiegoX], p.valor[FilaCiegoY]);
  c.tonoAcierto = v.comunes.tonoAlto;
  c.tonoFallo = v.comunes.tonoBajo;
  return c;
}

// Clears the main screen first, then builds the configuration and starts. Nothing is started when
// the configuration is missing, and a second press during a run has no effect.
void PantallaCampo::CmdInicio_Click() {
  if (motor.activa()) return;
  // Stops the mark's timers left running by the preview, so they cannot act on the board while it
  // is being prepared.
  for (Timer* t : {&v.Rciego, &v.Rabre, &v.Apaga, &v.Enciende}) t->setEnabled(false);
  v.CierraPaneles();
  v.resultados.OcultaFiguras();
  const std::optional<ConfigCampo> c = ConfigDeVentana();
  if (!c) {
    v.MuestraMensaje(v.comunes.idioma == 0 ? QStringLiteral("Tamaño de pantalla no válido en Comunes")
                                           : QStringLiteral("Invalid screen size in Comunes"));
    v.mensajero.setEnabled(true);
    return;
  }
  const bool espanol = v.comunes.idioma == 0;
  for (int i = 0; i < 6; ++i) LblCiego[i == 5 ? 20 : 5 + i].setText(QString::fromUtf8(kAvisoMancha[espanol ? 0 : 1][i]));
  // The blind spot must be in place before Inicia, which begins the run with it.
  motor.PonPuntoCiego(c->ciego);
  motor.Inicia(*c);
}

// ------------------------------------------------------------------------------------------
// The board.

void PantallaCampo::muestraTablero(const ColorRGB& fondo, const ColorRGB& marca) {
  // Kept for the position screen, which takes this same background in CmdCiego_Click.
  fondo_ = fondo;
  const double W = v.width(), H = v.height();
  // The board gets its full size before PreparaFijacion is called; the preferences preview keeps
  // the same order with its smaller square.
  v.Campo.move(0, 0, W, H);
  v.Campo.setBackColor(Rgb(fondo));
  v.Campo.zOrder(0);
  v.Campo.show();
  v.PreparaFijacion();
  v.ShR.hide();
  colorPasada(marca);
  punteroVisible_ = false;
  v.Campo.setMousePointer(MousePointer::Blank);
  // Entra has to be shown to hold the focus, so it is made invisible by giving text and background
  // the board's colour. It takes 60 twips, 4 pixels, near the bottom right corner.
  Entra.setForeColor(Rgb(fondo));
  Entra.setBackColor(Rgb(fondo));
  Entra.move(W - 80, H - 80, 60, 60);
  Entra.show();
  Entra.zOrder(0);
  // The corner square of the blind-spot limits, one line for each side.
  const double s = H / 40, o = H / 20;
  const double x = W - o, y = H - o;
  // The lines go right, left, top and bottom, the order in which the notice asks for the limits,
  // so the index given to lineaLimite is the number of the step.
  Line1[0].setPoints(x + s, y, x + s, y + s);
  Line1[1].setPoints(x, y, x, y + s);
  Line1[2].setPoints(x, y, x + s, y);
  Line1[3].setPoints(x, y + s, x + s, y + s);
  Shape1.move(x, y, s, s);
  for (Line* l : Line1.elements()) l->setBorderColor(Rgb(marca));
  for (Shape* l : Ovalo.elements()) l->setBorderColor(Rgb(marca));
  Shape1.setFillColor(Rgb(marca));
  AvisoMancha.move(RedondeaEntero(W / 4), RedondeaEntero(H / 4), RedondeaEntero(W / 2), RedondeaEntero(H / 3));
  // Six lines share seven bands, which leaves half a band free above and below. For a notice 4000
  // high a band is about 571, and the first line starts at 286.
  const double banda = AvisoMancha.height() / 7;
  for (int i = 0; i < 6; ++i) LblCiego[i == 5 ? 20 : 5 + i].move(120, banda * (i + 0.5), AvisoMancha.width() - 240, banda);
  DaFoco();
}

void PantallaCampo::ocultaTablero() {
  // The timers stop before anything is hidden, so no tick can work on a board that is being taken
  // down.
  for (Timer* t : {&v.Rciego, &v.Rabre, &v.Apaga, &v.Enciende}) t->setEnabled(false);
  Blanco.hide();
  ocultaLeyendas();
  Pulse.hide();
  AvisoMancha.hide();
  Shape1.hide();
  for (Line* l : Line1.elements()) l->hide();
  for (Shape* l : Ovalo.elements()) l->hide();
  // The keys go back to the main screen: nothing typed later reaches the ended test.
  Entra.hide();
  // The board's pointer was blank during the test; Campo also serves as the preview, where it must
  // be seen again.
  v.Campo.setMousePointer(MousePointer::Default);
  v.Campo.hide();
}

// Captions and fixation mark take the colour of the current pass together, so a new colour must be
// added in one place only.
void PantallaCampo::colorPasada(const ColorRGB& color) {
  const Color c = Rgb(color);
  for (Label* l : {&Listo, &Ojito, &Rotulo, &Pulse}) l->setForeColor(c);
  v.ShC.setFillColor(c);
  v.ShC.setBorderColor(c);
  v.Fija.setForeColor(c);
}

// Colour 0 has its own pair of messages, 24 and 25; the other colours share 26 and 27.
void PantallaCampo::muestraLeyendas(int color, int ojo, bool pulse) {
  Listo.setText(v.mensaje(color == 0 ? 24 : 26));
  Rotulo.setText(v.mensaje(color == 0 ? 25 : 27));
  Ojito.setText(v.texto(QStringLiteral("ojoLargo"), ojo));
  Pulse.setText(v.mensaje(23));
  const double W = v.Campo.width(), H = v.Campo.height();
  const std::pair<Label*, double> filas[] = {{&Listo, 0.1}, {&Ojito, 0.2}, {&Rotulo, 0.3}, {&Pulse, 0.9}};
  for (const auto& [l, f] : filas) {
    // The texts are set before this, as the width depends on them: on a board 16000 wide a label
    // of 4000 starts at 6000.
    l->move(RedondeaEntero((W - l->width()) / 2), RedondeaEntero(f * H));
    // The first three lines are shown each time; the line at the bottom appears only when a key
    // press is awaited.
    l->setVisible(l != &Pulse || pulse);
  }
  DaFoco();
}

void PantallaCampo::ocultaLeyendas() {
  for (Label* l : {&Listo, &Ojito, &Rotulo, &Pulse}) l->hide();
}

void PantallaCampo::muestraPausa(bool visible) {
  if (visible) {
    // Uses the same label as the start captions with message 22 instead of 23. The text comes
    // first because the centring measures it.
    Pulse.setText(v.mensaje(22));
    Pulse.move(RedondeaEntero((v.Campo.width() - Pulse.width()) / 2), RedondeaEntero(0.9 * v.Campo.height()));
  }
  Pulse.setVisible(visible);
}

// One control moves per step; its pixels are drawn again only when the colour or size changes.
void PantallaCampo::colocaBlanco(int x, int y, const ColorRGB& color) {
  const int r = v.fijacion.rx;
  // Making the picture is the costly part, so it is kept until radius or colour differ. In a run
  // of steps with one colour, only the move below is carried out.
  if (r != radioBlanco_ || !(color == colorBlanco_)) {
    Blanco.setPicture(DiscoBlanco(r, color));
    radioBlanco_ = r;
    colorBlanco_ = color;
  }
  // x and y are the target's centre, while move takes the top left corner.
  Blanco.move(x - r, y - r);
}

void PantallaCampo::muestraBlanco(bool visible) { Blanco.setVisible(visible); }

void PantallaCampo::flash(bool activo) {
  const bool bola = TipoFijacionDe(v.param.fijacion) == TipoFijacion::Bola;
  v.Enciende.setEnabled(false);
  // An interval of 0 means no flash, so the timer stays off and the mark stays lit.
  v.Apaga.setEnabled(activo && v.Apaga.interval() > 0);
  v.flashMarca = activo;
  // The ball is shown on stopping as well as on starting, so a flash ended at any moment leaves
  // the mark on screen.
  if (bola) v.ShC.show();
}

void PantallaCampo::animaMarca(bool activa) {
  const TipoFijacion t = TipoFijacionDe(v.param.fijacion);
  // The ring and the pulse are driven by Rabre, the remaining kinds by Rciego. The ball has no
  // animation here, since its timing is done in flash().
  Timer& reloj = t == TipoFijacion::Aro || t == TipoFijacion::Latido ? v.Rabre : v.Rciego;
  if (!activa) {
    // Both timers are stopped, whichever kind is selected now.
    v.Rciego.setEnabled(false);
    v.Rabre.setEnabled(false);
  } else if (t != TipoFijacion::Bola && reloj.interval() > 0) {
    reloj.setEnabled(true);
  }
}

void PantallaCampo::alternaPuntero() {
  punteroVisible_ = !punteroVisible_;
  const MousePointer p = punteroVisible_ ? MousePointer::Arrow : MousePointer::Blank;
  // The board and the position screen share one pointer state, so both are updated.
  v.Campo.setMousePointer(p);
  Syntonic.setMousePointer(p);
}

void PantallaCampo::pita(int hz) { platform::beep(hz, v.comunes.duracionPitido); }

void PantallaCampo::mensaje(int numero) {
  // The message box takes the focus while it is open, so Entra has to get it back for the test to
  // go on receiving keys.
  messageBox(v.mensaje(numero), MessageButtons::Ok, MessageIcon::Information, v.def.programa, v.widget());
  DaFoco();
}

// The two counts are not used here; the results object shows its own figures.
void PantallaCampo::cuentas(int, int) { v.resultados.MuestraResultados(); }

void PantallaCampo::avisoMancha(bool visible) {
  AvisoMancha.setVisible(visible);
  if (visible) AvisoMancha.zOrder(0);
}

void PantallaCampo::lineaLimite(int indice, bool visible) { Line1[indice].setVisible(visible); }

void PantallaCampo::cuadroLimites(bool visible) { Shape1.setVisible(visible); }

void PantallaCampo::ovalo(int ojo, const QRect& caja) {
  Shape& o = Ovalo[ojo];
  // An empty rectangle, one with a width or height of 0 or less, means that this eye has no limits
  // to draw.
  if (caja.isEmpty()) {
    o.hide();
    return;
  }
  o.move(caja.x(), caja.y(), caja.width(), caja.height());
  o.show();
}

void PantallaCampo::terminaPrueba(bool completa, int ojo) { v.resultados.TerminaPrueba(completa, ojo); }

void PantallaCampo::vuelvePrincipal() { v.DibujaMuestra(); }

// ------------------------------------------------------------------------------------------
// The blind-spot position screen.

void PantallaCampo::CmdCiego_Click() {
  if (motor.activa()) return;
  v.CierraPaneles();
  const ParametrosCampo& p = v.param;
  const float central = p.valor[FilaCentral];
  // Written as a negation so that a value that is not a number is refused too, and not just zero
  // or less.
  if (!(central > 0) || !v.escala) return;
  const EscalaCampo& e = *v.escala;
  const double W = v.width(), H = v.height();
  radioCiego_ = RedondeaEntero(Tang(p.valor[FilaBlanco]) * 10.0 * p.distancia * e.kx / 5);
  // Radius of the central circle, by the same formula as the spot's, so the two keep their true
  // proportion on screen.
  const int b = RedondeaEntero(Tang(central) * 10.0 * p.distancia * e.kx / 5);
  Syntonic.move(0, 0, W, H);
  Syntonic.setBackColor(Rgb(fondo_));
  Syntonic.zOrder(0);
  punteroVisible_ = false;
  Syntonic.setMousePointer(MousePointer::Blank);
  EntraS.setForeColor(Rgb(fondo_));
  EntraS.setBackColor(Rgb(fondo_));
  EntraS.move(W - 80, H - 80, 60, 60);
  // Keeps the spot at 50 twips or more, a picture of 7 pixels, so a small target angle still
  // leaves something to see. The raised radius is stored because ColocaCiego centres with it.
  const int d = std::max(radioCiego_, 50);
  radioCiego_ = d;
  Blindy.setPicture(DiscoBlanco(d, RGBDeBGR(p.coloresMapa[0])));
  posicion_ = PosicionInicialCiego(v.ojo, p.distancia, e, p.valor[FilaCiegoX], p.valor[FilaCiegoY]);
  // The circle's centre is the origin for posicion_. ColocaCiego computes the same point, and the
  // two must agree or the saved angles would not match the picture.
  const double cx = RedondeaEntero(W / 2), cy = RedondeaEntero(H / 2);
  Canvas& lienzo = Syntonic.canvas();
  lienzo.setFillStyle(FillStyle::Transparent);
  lienzo.circle(cx, cy, b, DeBGR(p.coloresMapa[0]));
  const bool espanol = v.comunes.idioma == 0;
  for (int i = 0; i < 5; ++i) LblAviso[i].setText(QString::fromUtf8(kAvisoCiego[espanol ? 0 : 1][i]));
  AvisoCiego.move(RedondeaEntero(W / 4), RedondeaEntero(H / 4), RedondeaEntero(W / 2), RedondeaEntero(H / 3));
  // Five lines in six bands, with half a band free at each end: a notice 4000 high has bands of
  // about 667.
  const double banda = AvisoCiego.height() / 6;
  for (int i = 0; i < 5; ++i) LblAviso[i].move(120, banda * (i + 0.5), AvisoCiego.width() - 240, banda);
  ColocaCiego();
  Syntonic.show();
  AvisoCiego.show();
  avisoPosicion_ = true;
  // Comes after Syntonic.show(), because a box on a hidden screen cannot take the focus.
  EntraS.setFocus();
}

// The spot where the arrows have put it and both captions for that place.
void PantallaCampo::ColocaCiego() {
  // The default scale only keeps the calls below valid; CmdCiego_Click does not open the screen
  // without a real one.
  const EscalaCampo e = v.escala.value_or(EscalaCampo{});
  const float D = v.param.distancia;
  const double cx = RedondeaEntero(v.width() / 2), cy = RedondeaEntero(v.height() / 2);
  // The position is an offset from the centre of the screen: with the centre at 8000, radius 50
  // and dx = 1500, the spot's left edge is at 9450.
  Blindy.move(cx - radioCiego_ + posicion_.dx, cy - radioCiego_ + posicion_.dy);
  SalCiegoX.setText(RotuloCiego('X', posicion_, e, D, v.separadorLocal));
  SalCiegoY.setText(RotuloCiego('Y', posicion_, e, D, v.separadorLocal));
  const double H = Syntonic.height();
  // Placed after the texts are set, as the labels' heights follow them. The two captions are
  // stacked from the bottom edge up.
  SalCiegoX.move(120, H - 3 * SalCiegoX.height());
  SalCiegoY.move(120, H - 1.5 * SalCiegoY.height());
}

void PantallaCampo::GuardaPosicion() {
  Syntonic.hide();
  if (!v.escala) return;
  // Stored in degrees at the current distance, so the position stays meaningful if the screen or
  // the distance changes later.
  const CentroCiegoGrados g = GradosCiego(posicion_, *v.escala, v.param.distancia);
  v.param.fija(FilaCiegoX, g.x);
  v.param.fija(FilaCiegoY, g.y);
  v.MuestraDatos();
}

void PantallaCampo::EntraS_KeyDown(int& codigo) {
  // Escape closes the screen and leaves the stored angles alone. Keys not listed return at once
  // and keep their code, so they are passed on; the handled ones are set to 0 at the end.
  switch (codigo) {
    case key::F3: alternaPuntero(); break;
    case key::Enter:
    case key::Space: GuardaPosicion(); break;
    case key::Escape: Syntonic.hide(); break;
    case key::Left:
    case key::Right:
    case key::Up:
    case key::Down:
      posicion_ = MueveCiego(posicion_, codigo);
      ColocaCiego();
      break;
    default: return;
  }
  codigo = 0;
  // Saving and Escape hide the screen, and then the focus must not be pulled back to it.
  if (Syntonic.visible()) EntraS.setFocus();
}

// The first click takes away the notice and the next one saves. Without the flag, the click that
// dismisses the notice would store the starting position as a measurement.
void PantallaCampo::Syntonic_Click() {
  if (avisoPosicion_) {
    AvisoCiego.hide();
    avisoPosicion_ = false;
    for (Timer* t : {&v.Rciego, &v.Rabre, &v.Apaga, &v.Enciende}) t->setEnabled(false);
    EntraS.setFocus();
    return;
  }
  GuardaPosicion();
}

}  // namespace veq
