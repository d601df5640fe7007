// The timed session of the window: its controls, the start, the Gabor trial, the board that
// renders the engine (motor_sesion.h runs the session itself), the flash and the results at
// the end. The flash, like "Preparado", is a blocking wait on the clock.
#include "shell/ventana_prueba.h"

#include "common/gabor.h"
#include "common/numeros.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/media.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "platform/tone.h"

#include <QImage>
#include <algorithm>
#include <cmath>

namespace veq {

using namespace platform;

namespace {

// A small patch for the instruction boxes: -15 degrees for the left button, +15 for the right.
QImage DibujoPatron(double inclinacionGrados) {
  constexpr int lado = 81;
  QImage imagen(lado, lado, QImage::Format_RGB32);
  imagen.fill(qRgb(128, 128, 128));
  const EnvolventeGabor envolvente = CreaEnvolvente(lado, lado, 0.3f);
  const PaletaGabor paleta = CreaPaleta(128, 128, 128);
  DestinoGabor destino;
  destino.pixeles = reinterpret_cast<std::uint32_t*>(imagen.bits());
  destino.ancho = imagen.width();
  destino.alto = imagen.height();
  destino.bytesPorLinea = imagen.bytesPerLine();
  Gabor(envolvente, paleta, 0.9f, 2 * 3.14159265358979 / 14, inclinacionGrados, destino);
  return imagen;
}

// The touch mark of the touch box: a fingertip on a screen line.
QImage DibujoTactil() {
  Canvas c(48, 48);
  c.setBackColor(QColor(255, 255, 255));
  c.setFillStyle(FillStyle::Solid);
  c.setFillColor(QColor(60, 60, 160));
  c.circle(24, 20, 12, QColor(60, 60, 160));
  c.setDrawWidth(3);
  c.line(4, 42, 44, 42, QColor(20, 20, 70));
  return c.image();
}

// The timed session in the base window's session slot.
class SesionTemporizada final : public SesionPrograma {
 public:
  explicit SesionTemporizada(VentanaPrueba& v) : v(v) {}
  void Inicia() override { v.CmdInicio_Click(); }
  bool Activa() const override { return v.ses.activa; }

 private:
  VentanaPrueba& v;
};

}  // namespace

const ReglasSesion& VentanaPrueba::reglas() const { return def.sesion; }

// ------------------------------------------------------------------------------------------
// Controls of the session and their events.

void VentanaPrueba::creaControlesSesion() {
  Fijacion.setName(QStringLiteral("Fijación"));
  LineF1.setName(QStringLiteral("LineF1"));
  LineF2.setName(QStringLiteral("LineF2"));
  Listo.setName(QStringLiteral("Listo"));
  PVideo.setName(QStringLiteral("PVideo"));
  Fijacion.setShape(ShapeKind::Circle);
  Fijacion.setFillStyle(FillStyle::Solid);
  Fijacion.hide();
  LineF1.hide();
  LineF2.hide();
  FontSpec grande;
  grande.name = QStringLiteral("Arial");
  grande.points = 20;
  grande.bold = true;
  Listo.setFont(grande);
  Listo.setAlignment(2);
  Listo.setBackStyle(0);
  Listo.hide();
  FontSpec contador = grande;
  contador.points = 12;
  for (Label* l : {&LbNum, &LbAcFa}) {
    l->setFont(contador);
    l->setAlignment(1);
    l->setBackStyle(0);
  }
  PVideo.setBorderStyle(0);
  PVideo.setBackColor(rgb(0, 0, 0));
  PVideo.hide();
  Entra.setMaxLength(1);
  Entra.setBorderStyle(0);

  // Instruction boxes: title, instruction, the two pictures with their captions, and the line
  // that says a click goes on. Label2 numbers by box: touch 0..4, mouse 5..9, position 10..14.
  const QImage izquierda = DibujoPatron(-15);
  const QImage derecha = DibujoPatron(15);
  const int primera[3] = {5, 10, 0};
  for (int a = 0; a <= 2; ++a) {
    PictureBox& caja = Aviso[a];
    caja.setWidth(7200);
    caja.setHeight(4440);
    ControlArray<Label>& textos = *Label2[static_cast<size_t>(a)];
    const int p = primera[a];
    textos[p].move(240, 180, 6720, 420);
    textos[p].setAlignment(2);
    textos[p + 1].move(360, 660, 6480, 720);
    textos[p + 1].setAlignment(2);
    textos[p + 3].move(600, 3000, 2400, 360);
    textos[p + 3].setAlignment(2);
    textos[p + 4].move(4200, 3000, 2400, 360);
    textos[p + 4].setAlignment(2);
    textos[p + 2].move(240, 3660, 6720, 420);
    textos[p + 2].setAlignment(2);
    Image1[static_cast<size_t>(a)] = std::make_unique<ControlArray<Image>>(caja, "Image1");
    Image2[static_cast<size_t>(a)] = std::make_unique<ControlArray<Image>>(caja, "Image2");
    Image& i1 = Image1[static_cast<size_t>(a)]->add(a);
    i1.setStretch(true);
    i1.setPicture(izquierda);
    i1.move(1200, 1560, 1215, 1215);
    Image& i2 = Image2[static_cast<size_t>(a)]->add(a);
    i2.setStretch(true);
    i2.setPicture(derecha);
    i2.move(4800, 1560, 1215, 1215);
    Image1[static_cast<size_t>(a)]->Click = [this](int i) { Image1_Click(i); };
    Image2[static_cast<size_t>(a)]->Click = [this](int i) { Image2_Click(i); };
    textos.Click = [this](int i) { Label2_Click(i); };
  }
  ImgTac = std::make_unique<ControlArray<Image>>(Aviso[2], "ImgTac");
  Image& tactil = ImgTac->add(0);
  tactil.setStretch(true);
  tactil.setPicture(DibujoTactil());
  tactil.move(3240, 1680, 720, 720);
  ImgTac->Click = [this](int) { Aviso_Click(2); };

  Metro.onTimer = [this] { Metro_Timer(); };

  if (!sesion) sesion = std::make_unique<SesionTemporizada>(*this);
  Aviso.Click = [this](int i) { Aviso_Click(i); };
  Tablero.MouseDown = [this](int b, int s, double x, double y) { Tablero_MouseDown(b, s, x, y); };
  Pizarra.MouseDown = [this](int i, int b, int s, double x, double y) {
    Pizarra_MouseDown(i, b, s, x, y);
  };
  // A click on a text of the board is a click on the board at that place.
  for (Label* l : {&Listo, &LbNum, &LbAcFa})
    l->MouseDown = [this, l](int b, int s, double x, double y) {
      Tablero_MouseDown(b, s, l->left() + x, l->top() + y);
    };
  Entra.KeyDown = [this](int& k, int s) { Entra_KeyDown(k, s); };

  ListaMusic.Click = [this] { ListaMusic_Click(); };
  ListaVideo.Click = [this] { ListaVideo_Click(); };
  Tmusic.Click = [this] { Tmusic_Click(); };
  Tvideo.Click = [this] { Tvideo_Click(); };
  Binaurales.Click = [this] { Binaurales_Elegido(); };
  CmdBinaural.Click = [this] { CmdBinaural_Click(); };
}

void VentanaPrueba::DaFocoEntra() {
  if (Entra.isShown()) Entra.setFocus();
}

EnsayoSesion& VentanaPrueba::Ensayo() {
  if (!ensayo)
    ensayo = reglas().creaEnsayo ? reglas().creaEnsayo(*this) : std::make_unique<EnsayoGabor>(*this);
  return *ensayo;
}

// ------------------------------------------------------------------------------------------
// Start.

void VentanaPrueba::CmdInicio_Click() {
  if (ses.activa) return;
  // The program's own start-up moment ends when the handler returns, by whichever way it leaves.
  struct AlPulsar {
    VentanaPrueba* v = nullptr;
    ~AlPulsar() {
      if (v) v->reglas().alPulsarInicio(*v, false);
    }
  } alPulsar;
  if (reglas().alPulsarInicio) {
    alPulsar.v = this;
    reglas().alPulsarInicio(*this, true);
  }
  CierraPaneles();
  flags.punteroVisible = op.puntero == 1;

  // A presentation or answer time of zero would end every presentation at once (a timer of
  // 0 never fires): the session is refused before anything changes. A program without these
  // rows has trials that end by their answers alone.
  const double tPresentacion = ValorDeRol(RolFila::TiempoPresentacion);
  const double tEspera = ValorDeRol(RolFila::Espera);
  const auto sinTiempo = [this](RolFila rol, double t) {
    return FilaDeRol(rol) >= 0 && (!(t > 0) || RedondeaEntero(t * 1000) <= 0);
  };
  if (sinTiempo(RolFila::TiempoPresentacion, tPresentacion) || sinTiempo(RolFila::Espera, tEspera)) {
    MuestraMensaje(mensaje(9));
    return;
  }
  if (reglas().rechazaInicio) {
    const QString motivo = reglas().rechazaInicio(*this);
    if (!motivo.isEmpty()) {
      MuestraMensaje(motivo);
      return;
    }
  }

  for (Control* c : std::initializer_list<Control*>{&Binaurales, &FrmSyntonic, &FrmBusca,
                                                     &FrmGraba, &FrmPrefe})
    c->hide();
  for (PictureBox* p : Pizarra.elements()) p->hide();
  for (Image* a : Ayuda.elements()) a->hide();
  const auto medio = [](const std::vector<Medio>& lista, int i) {
    return i >= 0 && i < static_cast<int>(lista.size()) ? lista[static_cast<size_t>(i)] : Medio{};
  };
  ses.archivoMusica = medio(musicas, op.indiceMusica).archivo;
  ses.rutaMusica = medio(musicas, op.indiceMusica).ruta;
  ses.archivoVideo = medio(videos, op.indiceVideo).archivo;
  ses.rutaVideo = medio(videos, op.indiceVideo).ruta;

  Tablero.setBackColor(ColorDe(colorFondo));
  Tablero.move(0, 0, width(), height());

  const ReglasSesion& r = reglas();
  ParametrosSesion p;
  p.N = static_cast<int>(std::floor(ValorDeRol(RolFila::Presentaciones)));
  p.largoBloque = static_cast<int>(std::floor(ValorDeRol(RolFila::Bloque)));
  p.tiempoPresentacion = tPresentacion;
  p.tiempoEspera = tEspera;
  p.tiempoDescanso = ValorDeRol(RolFila::Descanso);
  p.esperaPreparadoMs = r.esperaPreparadoMs;
  p.retardoMinimoMs = r.retardoMinimoMs;
  p.retardoRangoMs = r.retardoRangoMs;
  p.ignoraClicSinRespuesta = r.ignoraClicSinRespuesta;
  motor.Inicia(p, Ensayo());
  ses.activa = true;
  flags.pantallaPausa = false;
  ses.sumaContrastes = 0;
  ses.pitidos = op.sonido == 1;
  Listo.setText(texto(QStringLiteral("preparado")));

  const QSize pantalla = screenSizeTwips();
  PVideo.move(0, 0, pantalla.width(), pantalla.height());
  PVideo.hide();
  ses.tamanoVideo = screenSizePixels();
  ses.volumenVideo = 100;
  ses.pausaEntreDescansos = true;
  ses.videoDescanso = ses.tiempoDescanso > 0;
  if (ses.videoDescanso) AbreVideo();

  if (op.modoSonido != 0) ses.musicaPausada = true;
  SonidoInicioSesion();

  PreparaTablero();
  if (ses.videoDescanso && ses.pausaEntreDescansos) sendMediaCommand(QStringLiteral("pause video1 "));
  motor.EsperaAviso();
  DaFocoEntra();
}

void VentanaPrueba::PreparaTablero() {
  AplicaColores();
  const Color fondo = ColorDe(colorFondo);
  for (Label* l : {&Listo, &LbNum, &LbAcFa}) {
    l->setForeColor(ColorDe(colorFlash));
    l->setBackColor(fondo);
  }
  Tablero.setBackColor(fondo);
  Tablero.move(0, 0, width(), height());
  Tablero.cls();
  Tablero.show();
  Tablero.zOrder(0);
  PVideo.move(0, 0, width(), height());
  PVideo.hide();

  const double W = Tablero.width();
  const double H = Tablero.height();
  const double y = Redondea(H / 2);
  const double x = op.lado == 1 ? Redondea(W / 3) : op.lado == 0 ? Redondea(2 * W / 3) : Redondea(W / 2);
  // The mark stands half a mark up and to the left of the fixation point, as it always has.
  const int s = op.tamanoFijacion;
  const int h = RedondeaEntero(s / 2.0);
  const int ancho = std::max(1, s / 150);
  const double cx = x - s / 2.0;
  const double cy = y - s / 2.0;
  Fijacion.hide();
  LineF1.hide();
  LineF2.hide();
  if (op.fijacion == 1) {
    if (op.tipoFija == 1) {
      for (Line* l : {&LineF1, &LineF2}) {
        l->setBorderColor(ColorDe(colorFijacion));
        l->setBorderWidth(ancho);
      }
      LineF1.setPoints(cx - h, cy, cx + h, cy);
      LineF2.setPoints(cx, cy - h, cx, cy + h);
      LineF1.show();
      LineF2.show();
    } else {
      Fijacion.setFillColor(ColorDe(colorFijacion));
      Fijacion.setBorderColor(ColorDe(colorFijacion));
      Fijacion.move(cx - h, cy - h, s, s);
      Fijacion.show();
    }
  }

  LbNum.setText(QString());
  LbAcFa.setText(QString());
  LbNum.show();
  LbAcFa.show();
  Listo.move(0, Redondea(H * 0.05), W, 600);
  LbNum.move(W - 200 - 2400, Redondea(H * 0.02), 2400, 360);
  LbAcFa.move(W - 200 - 2400, LbNum.top() + LbNum.height(), 2400, 360);

  Entra.setForeColor(fondo);
  Entra.setBackColor(fondo);
  Entra.move(W - 80, H - 80, 60, 60);
  Entra.show();
  Entra.zOrder(0);
  Listo.hide();
  Tablero.refresh();

  if (reglas().preparaTablero) reglas().preparaTablero(*this);

  ses.modoAviso = reglas().eligeAviso ? reglas().eligeAviso(*this)
                 : op.tactil == 1       ? 2
                 : op.marcaPosicion == 1 ? 1
                                         : 0;
  for (PictureBox* a : Aviso.elements()) a->hide();
  Aviso[ses.modoAviso].show();
  Aviso[ses.modoAviso].zOrder(0);
  tableroSesion.fotogramas.Prepara(Tablero.widget());
}

// ------------------------------------------------------------------------------------------
// The instruction box and the clicks of the board: the engine decides what they do.

void VentanaPrueba::Aviso_Click(int) { motor.CierraAviso(); }
void VentanaPrueba::Image1_Click(int) { motor.CierraAviso(); }
void VentanaPrueba::Image2_Click(int) { motor.CierraAviso(); }
void VentanaPrueba::Label2_Click(int) { motor.CierraAviso(); }

void VentanaPrueba::Tablero_MouseDown(int button, int, double x, double y) {
  motor.ClicTablero(button, x, y);
}

void VentanaPrueba::Pizarra_MouseDown(int indice, int button, int, double, double) {
  if (indice == 2) return;  // the preview's own box has its handler
  // A click on the patch while it is shown answers at the patch's place.
  motor.ClicEstimulo(indice, button, ses.px, ses.py);
}

// ------------------------------------------------------------------------------------------
// The single-Gabor trial.

void EnsayoGabor::preparaSesion() {
  TomaValores();
  IniciaEscalera();
}

void EnsayoGabor::TomaValores() {
  EstadoSesion& ses = v.ses;
  ses.tamano = v.ValorDeRol(RolFila::Tamano);
  ses.contraste = v.ValorDeRol(RolFila::Contraste) / 100.0f;
  ses.frecuencia = v.ValorDeRol(RolFila::Frecuencia);
  ses.variando = false;
  ses.paso = 0;
  ses.pasosDados = 0;
  ses.radio = DiametroGabor(ses.tamano, screenHeightTwips()) / 2;
}

void EnsayoGabor::IniciaEscalera() {
  EstadoSesion& ses = v.ses;
  const int modo = v.op.variacion;
  if (modo <= 0 || modo > 3) return;
  ses.variando = true;
  ses.valorInicial = v.ValorDeRol(v.RolVariado());
  ses.valorFinal = v.ValorDeRol(v.RolVariado(), true);
  if (ses.N > 1) ses.paso = (ses.valorInicial - ses.valorFinal) / static_cast<float>(ses.N - 1);
}

void EnsayoGabor::elige() {
  EstadoSesion& ses = v.ses;
  Random& azar = platform::random();
  const double W = v.Tablero.width();
  const double H = v.Tablero.height();
  ses.inclinacion = 2 + static_cast<int>(2 * azar.rnd());

  // The patch lies beyond the fixation point on the chosen side: X0 is the fixation point's x
  // (the centre with both sides, a third of the width for the right side, two thirds for the
  // left one), so the place that replaces one too near the centre, W - X0, is on that side.
  bool derecha = true;
  double X0 = W / 2;
  if (v.op.lado == 2) {
    derecha = static_cast<int>(2 * azar.rnd()) == 0;
  } else if (v.op.lado == 1) {
    X0 = Redondea(W / 3);
  } else {
    derecha = false;
    X0 = Redondea(2 * W / 3);
  }
  // The margin is that of the patch about to be drawn, so that it always fits.
  const double r = DiametroGabor(ses.tamano, screenHeightTwips()) / 2;
  const double g = Redondea(1.5 * r);
  const double xa = derecha ? X0 + g : g;
  const double xb = derecha ? W - g : X0 - g;
  double x = Redondea(xa + (xb - xa) * static_cast<double>(azar.rnd()));
  double y = Redondea(g + (H - 2 * g) * static_cast<double>(azar.rnd()));
  if (std::abs(x - W / 2) < 1.2 * r && std::abs(y - H / 2) < 1.2 * r) x = W - X0;
  if (std::abs(x - ses.px) < 1.2 * r && std::abs(y - ses.py) < 1.2 * r) {
    if (std::abs(y - H / 2) < r)
      y = Redondea(H / 2 + (azar.rnd() < 0.5f ? H / 4 : -H / 4));
    else
      y = H - y;
  }
  // A place off the board (a board smaller than the patch and its margins) is brought back
  // onto it: the session goes on without stopping on a message.
  const auto dentro = [r](double valor, double limite) {
    if (valor >= 0 && valor <= limite) return valor;
    const double bajo = std::min(r, limite / 2);
    return std::clamp(valor, bajo, limite - bajo);
  };
  x = dentro(x, W);
  y = dentro(y, H);
  ses.pxPrevio = ses.px;
  ses.pyPrevio = ses.py;
  ses.px = x;
  ses.py = y;
}

void EnsayoGabor::dibuja() {
  EstadoSesion& ses = v.ses;
  const int D = DiametroGabor(ses.tamano, screenHeightTwips());
  const int r = D / 2;
  ses.radio = r;
  PictureBox& caja = v.Pizarra[0];
  caja.hide();
  caja.move(ses.px - D / 2, ses.py - r, 2 * r, 2 * r);
  v.CreaEnvolvente(0);
  v.CreaPaleta();
  v.Gabor(0, ses.contraste, ses.frecuencia, v.inclinacion[static_cast<size_t>(ses.inclinacion)]);
  caja.show();
}

Desenlace EnsayoGabor::responde(const Respuesta& r) {
  const EstadoSesion& ses = v.ses;
  bool acierto = true;
  int boton = r.boton;
  if (ses.modoAviso == 2) {
    boton = r.x < v.Tablero.width() / 2 ? button::Left : button::Right;
  } else if (v.op.marcaPosicion == 1) {
    if (std::abs(r.x - ses.px) > ses.radio || std::abs(r.y - ses.py) > ses.radio) acierto = false;
  }
  const int indiceBoton = boton == button::Left ? 3 : 2;
  if (indiceBoton != ses.inclinacion) acierto = false;
  return acierto;
}

void EnsayoGabor::retira() { v.tableroSesion.ocultaEstimulo(); }

void EnsayoGabor::trasContar(bool acierto) {
  EstadoSesion& ses = v.ses;
  if (!acierto || !ses.variando) return;
  // Counted from the initial value, so that N - 1 hits land exactly on the final one.
  ++ses.pasosDados;
  const float valor = ses.pasosDados >= ses.N - 1
                          ? ses.valorFinal
                          : Simple(ses.valorInicial - static_cast<double>(ses.paso) * ses.pasosDados);
  if (v.op.variacion == 1) ses.tamano = valor;
  if (v.op.variacion == 2) ses.contraste = valor / 100.0f;
  if (v.op.variacion == 3) ses.frecuencia = valor;
}

// ------------------------------------------------------------------------------------------
// The board: what the engine shows.

void TableroSesion::ocultaAviso() { v.Aviso[v.ses.modoAviso].hide(); }

void TableroSesion::muestraAviso() {
  v.Aviso[v.ses.modoAviso].show();
  v.Aviso[v.ses.modoAviso].zOrder(0);
}

void TableroSesion::empiezanPresentaciones() {
  v.Listo.show();
  v.Tablero.setMousePointer(v.flags.punteroVisible ? MousePointer::Arrow : MousePointer::Blank);
}

void TableroSesion::muestraPreparado() {
  const double H = v.Tablero.height();
  v.Listo.setText(v.texto(QStringLiteral("preparado")));
  v.Listo.move(v.Listo.left(), Redondea(H * 0.05));
  const bool leyendas = v.op.leyendas == 1;
  v.LbNum.setVisible(leyendas);
  v.LbAcFa.setVisible(leyendas);
  v.Listo.setVisible(leyendas);
  v.Tablero.refresh();
}

void TableroSesion::quitaPreparado() {
  v.Listo.setText(QString());
  v.Listo.refresh();
}

void TableroSesion::esperaEstimulo() {
  v.Entra.show();
  v.Entra.setText(QString());
  if (!v.flags.punteroVisible) parkPointerTopRight();
  fotogramas.Antesala();
}

void TableroSesion::clicEnTablero() {
  fotogramas.Abandona();
  v.Tablero.cls();
}

void TableroSesion::senala(bool acierto) {
  if (acierto) {
    if (v.ses.pitidos) beep(v.comunes.tonoAlto, v.comunes.duracionPitido);
  } else {
    if (v.ses.pitidos) beep(v.comunes.tonoBajo, v.comunes.duracionPitido);
    // A flash while the stimulus is still up (a trial of several answers) shows on the widgets.
    if (v.op.flash == 1) {
      fotogramas.Abandona();
      v.DestellaTablero();
    }
  }
}

void TableroSesion::senalaSinTono(bool acierto) {
  if (!acierto && v.op.flash == 1) v.DestellaTablero();
}

void TableroSesion::muestraCuenta(const EstadoMotor& e) {
  v.LbNum.setText(QStringLiteral("%1/%2").arg(e.presentacion).arg(e.N));
  v.LbAcFa.setText(QStringLiteral("%1A-%2F").arg(e.aciertos).arg(e.fallos));
}

void TableroSesion::ocultaEstimulo() {
  fotogramas.Abandona();
  for (PictureBox* p : v.Pizarra.elements()) p->hide();
}

void TableroSesion::empiezaDescanso() {
  v.Listo.setText(v.texto(QStringLiteral("descanso")));
  v.Listo.move(v.Listo.left(), Redondea(v.Tablero.height() / 2));
  v.Tablero.cls();
}

bool TableroSesion::muestraDescanso() {
  if (v.reglas().alMostrarDescanso) v.reglas().alMostrarDescanso(v);
  if (!v.ses.videoDescanso) return false;
  v.PVideo.show();
  v.PVideo.zOrder(0);
  if (v.ses.pausaEntreDescansos) sendMediaCommand(QStringLiteral("resume video1"));
  v.DaFocoEntra();
  parkPointerTopRight();
  return true;
}

void TableroSesion::terminaDescanso(bool porTiempo) {
  // A rest ended early hides the video without pausing it.
  if (porTiempo && v.ses.videoDescanso && v.ses.pausaEntreDescansos)
    sendMediaCommand(QStringLiteral("pause video1 "));
  v.PVideo.hide();
}

void TableroSesion::terminaSesion() {
  v.MuestraResultados();
  v.Tablero.hide();
  v.DibujaMuestra(true);
}

void TableroSesion::daFoco() { v.DaFocoEntra(); }

// The onset: the swap of the frame that holds the drawn patch, or without a frame clock the
// moment its paint has been handed to the window system.
qint64 TableroSesion::muestra() {
  v.Tablero.refresh();
  flushPendingPaints();
  if (auto inicio = fotogramas.Muestra(RedondeaEntero(v.ses.tiempoPresentacion * 1000))) return *inicio;
  return platform::clock().msecs();
}

void TableroSesion::oculta() {
  for (PictureBox* p : v.Pizarra.elements()) p->hide();
  v.Tablero.cls();
  v.Tablero.refresh();
  fotogramas.Oculta();
}

qint64 TableroSesion::instanteRespuesta() {
  if (auto instante = fotogramas.InstanteRespuesta()) return *instante;
  return platform::clock().msecs();
}

// ------------------------------------------------------------------------------------------
// The flash after a miss.

void VentanaPrueba::DestellaTablero() {
  Tablero.setBackColor(ColorDe(colorFlash));
  Tablero.cls();
  for (PictureBox* p : Pizarra.elements()) p->hide();
  Tablero.refresh();
  platform::clock().waitBlocking(500);
  Tablero.setBackColor(ColorDe(colorFondo));
  Tablero.cls();
  Tablero.refresh();
}

// ------------------------------------------------------------------------------------------
// The end: results panel and report lines.

MedidaResultado MedidaTiempoMedio() {
  return {&EstadoSesion::tiempoMedio, &EstadoSesion::sumaTiempos, 4, QStringLiteral("##0.00")};
}

std::vector<MedidaResultado> VentanaPrueba::MedidasResultado() const {
  return def.medidasResultado.empty() ? std::vector<MedidaResultado>{MedidaTiempoMedio()}
                                      : def.medidasResultado;
}

void VentanaPrueba::MuestraResultados() {
  const bool eraSesion = ses.activa;
  motor.Termina();
  if (Ayuda.count() > 0) Ayuda[Ayuda.ubound()].hide();
  Tablero.hide();
  PVideo.hide();
  Entra.hide();
  for (PictureBox* a : Aviso.elements()) a->hide();
  Metro.setEnabled(false);
  sendMediaCommand(QStringLiteral("close all"));
  flags.binauralSonando = false;
  // The music that could not be opened plays on the sound player: it ends with the session.
  if (eraSesion && soundPlayer().isPlaying()) sndPlaySound(QString(), 0);

  const int total = ses.aciertos + ses.fallos;
  if (total == 0) {
    for (int i = 0; i <= 5 && Resul.exists(i); ++i) Resul[i].setText(QStringLiteral("0"));
    for (int i = 0; i <= 2; ++i) ses.informe[static_cast<size_t>(i)].clear();
    return;
  }
  flags.resultadosSinGrabar = true;
  Resul[0].setText(QString::number(ses.aciertos));
  Resul[1].setText(QString::number(ses.fallos));
  Resul[2].setText(QString::number(RedondeaEntero(ses.aciertos * 100.0 / total)));
  Resul[3].setText(QString::number(RedondeaEntero(ses.fallos * 100.0 / total)));
  const int c0 = ses.respuestasMedia;
  const int c = ses.respuestas;
  const std::vector<MedidaResultado> medidas = MedidasResultado();
  if (c0 + c > 0) {
    for (const MedidaResultado& m : medidas) {
      double& media = ses.*m.media;
      media = (media * c0 + ses.*m.sumaSesion) / (c0 + c);
      if (Resul.exists(m.resul)) Resul[m.resul].setText(Formato(media, m.formato, separadorLocal));
    }
    ses.respuestasMedia = c0 + c;
  }
  // This session's answers are in the means now: a later call (a result file read) must not
  // count them again.
  ses.respuestas = 0;
  for (const MedidaResultado& m : medidas) ses.*m.sumaSesion = 0;
  ses.sumaTiempos = 0;
  ses.sumaContrastes = 0;

  const int a = static_cast<int>(LabelR[0].text().size());
  const int b = static_cast<int>(LabelR[1].text().size());
  const int t = static_cast<int>(LabelR[2].text().size());
  const auto blancos = [](int n) { return QString(std::max(0, n), QLatin1Char(' ')); };
  ses.informe[0] = texto(QStringLiteral("titulo"));
  ses.informe[1] = blancos(t - a + 2) + LabelR[0].text() + QStringLiteral(" = ") + Resul[0].text() +
                   QStringLiteral(" - ") + Resul[2].text() + QStringLiteral(" %");
  ses.informe[2] = blancos(t - b + 2) + LabelR[1].text() + QStringLiteral(" = ") + Resul[1].text() +
                   QStringLiteral(" - ") + Resul[3].text() + QStringLiteral(" %");
  ses.informe[3] = blancos(2) + LabelR[2].text() + QStringLiteral(" = ") + Resul[4].text() +
                   QStringLiteral(" s");
  if (parte) parte->MuestraResultados();
}

}  // namespace veq
