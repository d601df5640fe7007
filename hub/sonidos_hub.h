#pragma once
// The sounds frame of the preferences screen: the metronome's tempo and F11/F12 step, the
// length and pitches of the answer beeps (with a try-out of each), the metronome itself and
// the list of the installation's binaural sounds. The metronome and a binaural sound go on
// after the screen is left.
//
// Every sound goes through the one sound channel of the platform: a new sound stops the one
// playing, and without an audio device a sound simply fails.

#include <QString>
#include <QStringList>

#include "platform/controls.h"
#include "platform/timer.h"

namespace veq {

class VentanaHub;
struct PreferenciasHub;
struct TextosHub;

// The metronome's interval for a tempo, in ms (whole division); a tempo below 1 counts as 1.
int IntervaloMetronomo(int pulsos);

class SonidosHub {
 public:
  // The stored settings, the texts and the key pad's sound flag are the window's; the
  // preferences screen hands them over.
  SonidosHub(VentanaHub& hub, PreferenciasHub& prefe, const TextosHub& textos, bool& sonidosTeclado);

  void Coloca();  // the frame's inner layout, and the binaural list from the folder
  void AplicaColores();
  void AplicaTextos();

  // The five boxes from the stored settings (the preferences screen opens).
  void LlenaCajas();
  // Slider codes 17 to 21: the box shows the value, the five settings are taken from the
  // boxes as whole numbers and the metronome takes the new tempo.
  void AplicaValor(int codigo, double valor);
  // Fills the binaural list from the files of the binaural folder.
  void LeeBinaurales();
  // Shows or hides the binaural list; a binaural sound that plays is silenced.
  void CmdAudio_Click();

  bool metronomoEnMarcha() const { return Metro.enabled(); }
  bool binauralSonando() const { return binaural_; }
  const QStringList& rutasBinaurales() const { return rutas_; }

  platform::Frame FrmSonidos;
  platform::ControlArray<platform::Label> Label4{FrmSonidos, QStringLiteral("Label4")};
  platform::ControlArray<platform::TextBox> Soni{FrmSonidos, QStringLiteral("Soni")};
  platform::CommandButton CmdAlto{FrmSonidos};
  platform::CommandButton CmdBajo{FrmSonidos};
  platform::CommandButton CmdMetronomo{FrmSonidos};
  platform::ListBox Binaurales;
  platform::Timer Metro;

 private:
  void CmdAlto_Click();
  void CmdBajo_Click();
  void Suena(platform::CommandButton& boton, int tono);
  void CmdMetronomo_Click();
  void Metro_Timer();
  void AbreDeslizador(int i, double valor);
  void Soni_KeyPress(int i, int& tecla);
  void Soni_LostFocus(int i);
  void Binaurales_Click();
  void TomaCajas();

  VentanaHub& hub_;
  PreferenciasHub& prefe_;
  const TextosHub& textos_;
  bool& sonidosTeclado_;  // false while a binaural sound plays: the key pad stays silent
  int paridad_ = 0;
  bool binaural_ = false;  // a binaural sound is playing
  QStringList rutas_;      // the binaural list's files, in its order
};

}  // namespace veq
