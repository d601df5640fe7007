/*
 * Runs the sound part of the preferences screen: five number boxes, two test beeps, a metronome
 * and a list of looping background sounds. A box is changed by typing or through the shared
 * slider, whose value comes back through AplicaValor and is stored by TomaCajas straight into the
 * window's preferences. Metronome ticks and binaural loops share one sound channel, so binaural_
 * and sonidosTeclado_ are kept in step whenever one starts or stops.
 */
#include "hub/sonidos_hub.h"

#include <algorithm>

#include "common/numeros.h"
#include "hub/deslizador_hub.h"
#include "hub/ventana_hub.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/sound.h"
#include "platform/tone.h"

namespace veq {

using namespace platform;

namespace {
constexpr Color kEncendido = rgb(192, 192, 255);  // a button while its sound runs
constexpr double kAnchoFrame = 5160, kAltoFila = 420, kArribaFila = 360;
constexpr double kAnchoCaja = 960, kAnchoBoton = 1320;

// The five settings in the order of their boxes.
std::array<int*, 5> Ajustes(PreferenciasHub& p) {
  // Pointers into the caller's record, so writing through them changes the settings. LlenaCajas
  // and TomaCajas both rely on this order, which is also that of slider codes 17 to 21.
  return {&p.pulsos, &p.pasoPulsos, &p.pitido, &p.tonoAlto, &p.tonoBajo};
}
}  // namespace

// Milliseconds per beat, cut to a whole number: 60 beats give 1000, 90 give 666. Taking at least 1
// beat avoids a division by zero.
int IntervaloMetronomo(int pulsos) { return static_cast<int>(DivisionEntera(60000, std::max(pulsos, 1))); }

SonidosHub::SonidosHub(VentanaHub& hub, PreferenciasHub& prefe, const TextosHub& textos, bool& sonidosTeclado)
    : FrmSonidos(hub.Preferen),
      Binaurales(hub.Preferen),
      hub_(hub),
      prefe_(prefe),
      textos_(textos),
      sonidosTeclado_(sonidosTeclado) {
  for (int i = 0; i < 5; ++i) {
    Label4.add(i);
    Soni.add(i);
  }
  Label4.Click = [this](int i) { AbreDeslizador(i, Rdecimal(Soni[i].text())); };
  Soni.Click = [this](int i) { AbreDeslizador(i, Rdecimal(Soni[i].text())); };
  Soni.KeyPress = [this](int i, int& k) { Soni_KeyPress(i, k); };
  Soni.LostFocus = [this](int i) { Soni_LostFocus(i); };
  CmdAlto.Click = [this] { CmdAlto_Click(); };
  CmdBajo.Click = [this] { CmdBajo_Click(); };
  CmdMetronomo.Click = [this] { CmdMetronomo_Click(); };
  Binaurales.Click = [this] { Binaurales_Click(); };
  Metro.onTimer = [this] { Metro_Timer(); };
  Binaurales.hide();
}

void SonidosHub::Coloca() {
  FrmSonidos.setBorderStyle(1);
  FrmSonidos.setWidth(kAnchoFrame);
  FrmSonidos.setHeight(kArribaFila + 5 * (kAltoFila + 60) + 120);
  for (int i = 0; i < 5; ++i) {
    const double arriba = kArribaFila + i * (kAltoFila + 60);
    Label4[i].setBackStyle(0);
    Label4[i].move(120, arriba + 40, 2520, kAltoFila);
    Soni[i].setAlignment(2);
    Soni[i].move(2640, arriba, kAnchoCaja, kAltoFila);
  }
  const double izquierda = 2640 + kAnchoCaja + 120;
  // Each button stands in the row of the setting it tries out: the metronome beside the tempo in
  // row 0, the beeps beside their pitches in rows 3 and 4.
  CmdAlto.move(izquierda, kArribaFila + 3 * (kAltoFila + 60), kAnchoBoton, kAltoFila);
  CmdBajo.move(izquierda, kArribaFila + 4 * (kAltoFila + 60), kAnchoBoton, kAltoFila);
  CmdMetronomo.move(izquierda, kArribaFila, kAnchoBoton, kAltoFila);
  LeeBinaurales();
}

void SonidosHub::AplicaColores() {
  const Color texto = ColoresTema[1], panel = ColoresTema[2], caja = ColoresTema[3];
  FrmSonidos.setBackColor(panel);
  FrmSonidos.setForeColor(texto);
  for (Label* l : Label4.elements()) l->setForeColor(texto);
  for (TextBox* t : Soni.elements()) {
    t->setBackColor(caja);
    t->setForeColor(texto);
    t->setBorderStyle(0);
  }
  Binaurales.setBackColor(panel);
  Binaurales.setForeColor(texto);
}

void SonidosHub::AplicaTextos() {
  const TextosPreferencias& t = textos_.preferencias;
  FrmSonidos.setCaption(t.sonidos);
  for (int i = 0; i < 5; ++i) Label4[i].setCaption(t.sonido[static_cast<size_t>(i)]);
  CmdAlto.setCaption(t.alto);
  CmdBajo.setCaption(t.bajo);
  CmdMetronomo.setCaption(t.metronomo);
}

void SonidosHub::LlenaCajas() {
  const std::array<int*, 5> valores = Ajustes(prefe_);
  for (int i = 0; i < 5; ++i) Soni[i].setText(QString::number(*valores[static_cast<size_t>(i)]));
}

// Each file of the folder, shown by its name up to the first ".".
void SonidosHub::LeeBinaurales() {
  Binaurales.clear();
  rutas_.clear();
  const QString carpeta = hub_.rutas().carpetaBinaural;
  for (const QString& f : listFiles(carpeta)) {
    // Filled in step with the list, because Binaurales_Click uses the selected row as the index of
    // the path.
    rutas_.push_back(carpeta + QLatin1Char('/') + f);
    Binaurales.addItem(f.section(QLatin1Char('.'), 0, 0));
  }
}

// ---- beeps and metronome ----------------------------------------------------------------------

void SonidosHub::Suena(CommandButton& boton, int tono) {
  // The button stays lit for as long as the beep call lasts, then gets back the colour it had.
  const Color antes = boton.backColor();
  boton.setBackColor(kEncendido);
  beep(tono, prefe_.pitido);
  boton.setBackColor(antes);
}

void SonidosHub::CmdAlto_Click() { Suena(CmdAlto, prefe_.tonoAlto); }
void SonidosHub::CmdBajo_Click() { Suena(CmdBajo, prefe_.tonoBajo); }

void SonidosHub::CmdMetronomo_Click() {
  // Each start begins from the same phase: the first tick turns paridad_ to 1 and plays
  // Metro2.wav, the next plays Metro1.wav, and so on in turn.
  paridad_ = 0;
  Metro.setInterval(IntervaloMetronomo(prefe_.pulsos));
  Metro.setEnabled(!Metro.enabled());
  CmdMetronomo.setBackColor(Metro.enabled() ? kEncendido : syscolor::ButtonFace);
}

void SonidosHub::Metro_Timer() {
  paridad_ = 1 - paridad_;
  // A tick takes the one sound channel: a binaural sound that played has stopped.
  if (binaural_) {
    binaural_ = false;
    sonidosTeclado_ = true;
  }
  sndPlaySound(hub_.rutas().carpetaPrograma + QStringLiteral("Sonidos/Metro%1.wav").arg(paridad_ + 1), SoundAsync);
}

// ---- the five boxes ---------------------------------------------------------------------------

void SonidosHub::AbreDeslizador(int i, double valor) {
  // The code is the box index plus 17, which AplicaValor takes off again.
  hub_.deslizador().Abre(17 + i, valor, true, [this](int c, double v) { AplicaValor(c, v); },
                         Label4[i].caption());
}

void SonidosHub::Soni_KeyPress(int i, int& tecla) {
  if (tecla != key::Enter) return;
  // Marks the key as handled. A text that is not a number stays in the box as typed and does not
  // open the slider.
  tecla = 0;
  const std::optional<double> v = LeeNumero(Soni[i].text());
  if (!v) return;
  Soni[i].setText(TextoSimple(Simple(*v)));
  AbreDeslizador(i, *v);
}

// Tidies the number and hides the slider. The setting itself does not change here; it is taken
// when TomaCajas next reads the boxes.
void SonidosHub::Soni_LostFocus(int i) {
  const std::optional<double> v = LeeNumero(Soni[i].text());
  if (!v) return;
  Soni[i].setText(TextoSimple(Simple(*v)));
  hub_.deslizador().Oculta();
}

// Receives the slider's value; codes outside 17 to 21 are ignored. Code 19 fills box 2, the beep
// length, and TomaCajas then reads all five boxes, so a number typed in another box is stored as
// well.
void SonidosHub::AplicaValor(int codigo, double valor) {
  if (codigo < 17 || codigo > 21) return;
  Soni[codigo - 17].setText(TextoSimple(Simple(valor)));
  TomaCajas();
  // A tempo applied by the slider rounds its interval; the metronome's button divides whole.
  Metro.setInterval(RedondeaEntero(60000.0 / std::max(prefe_.pulsos, 1)));
}

// A box that holds no number keeps its setting.
void SonidosHub::TomaCajas() {
  const std::array<int*, 5> valores = Ajustes(prefe_);
  for (int i = 0; i < 5; ++i)
    if (const std::optional<double> v = LeeNumero(Soni[i].text())) *valores[static_cast<size_t>(i)] = RedondeaEntero(*v);
  // A tempo of zero or less is stored as 1, as the interval is computed by dividing by it.
  prefe_.pulsos = std::max(prefe_.pulsos, 1);
}

// ---- binaural sounds --------------------------------------------------------------------------

void SonidosHub::CmdAudio_Click() {
  Binaurales.setVisible(!Binaurales.visible());
  if (Binaurales.visible()) Binaurales.zOrder(0);
  // Showing or hiding the list also stops a loop that is playing; the empty name ends the sound,
  // and the key pad gets its click back.
  if (binaural_) {
    sndPlaySound(QString(), SoundAsync);
    binaural_ = false;
    sonidosTeclado_ = true;
  }
}

void SonidosHub::Binaurales_Click() {
  const int i = Binaurales.listIndex();
  if (i < 0 || i >= rutas_.size()) return;
  // Without an audio device nothing plays, and the key pad keeps its click.
  binaural_ = sndPlaySound(rutas_[i], SoundAsync | SoundLoop);
  sonidosTeclado_ = !binaural_;
}

}  // namespace veq
