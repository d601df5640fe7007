// The operator's keys during a session (through the answer box Entra, which keeps the focus),
// the pause controller of the help slide and the pause screen, and the metronome.
#include "shell/ventana_prueba.h"

#include "common/numeros.h"
#include "platform/keys.h"
#include "platform/media.h"
#include "platform/sound.h"

#include <algorithm>

namespace veq {

using namespace platform;

void VentanaPrueba::Entra_KeyDown(int& keyCode, int) {
  const int codigo = keyCode;
  keyCode = 0;
  // Outside a session the box is hidden and the keys do nothing.
  if (!ses.activa) {
    Entra.setText(QString());
    return;
  }
  switch (codigo) {
    case key::F1:
      if (Ayuda.count() > 0) {
        Image& diapositiva = Ayuda[Ayuda.ubound()];
        if (!diapositiva.visible()) {
          diapositiva.show();
          diapositiva.zOrder(0);
          PausaSesion(PausaAyuda);
        } else {
          diapositiva.hide();
          ReanudaSesion(PausaAyuda);
        }
      }
      break;
    case key::F2:
      ses.musicaPausada = !ses.musicaPausada;
      if (!reglas().f2SilenciaVideo) {
        sendMediaCommand(ses.musicaPausada ? QStringLiteral("pause music1") : QStringLiteral("resume music1"));
      } else if (ses.musicaPausada) {
        sendMediaCommand(QStringLiteral("pause music1"));
        sendMediaCommand(QStringLiteral("set video1 audio all off"));
      } else if (op.modoSonido == 3) {
        if (ses.videoDescanso)
          sendMediaCommand(QStringLiteral("set video1 volume to ") + QString::number(ses.volumenVideo));
      } else {
        sendMediaCommand(QStringLiteral("resume music1"));
      }
      break;
    case key::F3:
      flags.punteroVisible = !flags.punteroVisible;
      Tablero.setMousePointer(flags.punteroVisible ? MousePointer::Arrow : MousePointer::Blank);
      break;
    case key::F5:
      if (!flags.pantallaPausa) {
        flags.pantallaPausa = true;
        PausaSesion(PausaPantalla);
        MuestraPantallaPausa();
      } else {
        flags.pantallaPausa = false;
        Syntonic.cls();
        Syntonic.hide();
        ReanudaSesion(PausaPantalla);
      }
      break;
    case key::F10:
      Metro.setEnabled(!Metro.enabled());
      break;
    case key::F11:
      CambiaTempo(1);
      break;
    case key::F12:
      CambiaTempo(-1);
      break;
    case key::Enter:
      // A rest ends at once; while the session is paused it waits for the pause to end.
      if (ses.descanso && ses.pausa == 0) motor.TerminaDescanso();
      break;
    case key::Escape:
      motor.Interrumpe();
      flags.pantallaPausa = false;
      Syntonic.hide();
      sendMediaCommand(QStringLiteral("pause music1"));
      sendMediaCommand(QStringLiteral("pause video1"));
      MuestraResultados();
      if (reglas().trasEsc) reglas().trasEsc(*this);
      break;
    default:
      break;
  }
  Entra.setText(QString());
  DaFocoEntra();
}

// The pause screen: dark grey with a lighter disc at the centre of the board.
void VentanaPrueba::MuestraPantallaPausa() {
  Syntonic.move(0, 0, width(), height());
  Syntonic.setBackColor(rgb(50, 50, 50));
  Syntonic.show();
  Syntonic.zOrder(0);
  Canvas& c = Syntonic.canvas();
  c.cls();
  c.setFillStyle(FillStyle::Solid);
  c.setFillColor(QColor(100, 100, 100));
  c.circle(Tablero.width() / 2, Tablero.height() / 2, Tablero.width() / 20, QColor(100, 100, 100));
  Syntonic.refresh();
}

void VentanaPrueba::PausaSesion(unsigned razon) { motor.Pausa(razon); }
void VentanaPrueba::ReanudaSesion(unsigned razon) { motor.Reanuda(razon); }

void VentanaPrueba::CambiaTempo(int signo) {
  float tempo = comunes.tempo + static_cast<float>(signo * comunes.pasoTempo);
  if (signo < 0 && tempo < 1) tempo = 1;
  comunes.tempo = tempo;
  const int entero = RedondeaEntero(tempo);
  if (entero > 0) intervaloMetronomo = 60000 / entero;
  Metro.setInterval(intervaloMetronomo);
}

void VentanaPrueba::Metro_Timer() {
  if (reglas().ticMetronomo && !reglas().ticMetronomo(*this)) {
    Metro.setEnabled(false);
    return;
  }
  sonidoMetronomo = 1 - sonidoMetronomo;
  sndPlaySound(sonidoMetronomo == 1 ? sonidoMetro2 : sonidoMetro1, SoundAsync);
  DaFocoEntra();
}

}  // namespace veq
