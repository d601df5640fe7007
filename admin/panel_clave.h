#pragma once
// The administrator code panel, Menu(4): a new code typed twice. The code takes effect only once
// the doctor store holding it is written, and the change is logged (never the code itself).

#include <QString>

#include "platform/controls.h"

namespace veq {

class VentanaAdmin;

class PanelClave {
 public:
  explicit PanelClave(VentanaAdmin& ventana);

  void Coloca();
  void AplicaColores();
  void AplicaTextos();
  void Abre();
  // The message timer's end: after a change the panel closes by itself.
  void CierraTrasCambio();

  // ---- state, read by the tests
  int escritosNuevo() const { return static_cast<int>(nueva_.size()); }
  int escritosConfirmacion() const { return static_cast<int>(confirmacion_.size()); }

 private:
  VentanaAdmin& v_;

 public:
  platform::PictureBox& Panel;
  platform::Label LbPortada4;
  platform::Label LbPortada6;
  platform::PictureBox CuadroClaveE;
  platform::ControlArray<platform::TextBox> ClaveE;
  platform::PictureBox CuadroClaveR;
  platform::ControlArray<platform::TextBox> ClaveR;
  platform::Label LblClave1, LblClave2, LblClave3, LblClave4;
  platform::Image ImgAyuda4;
  platform::Image CmdM4;

 private:
  void ClaveE_KeyPress(int& keyAscii);
  void ClaveR_KeyPress(int& keyAscii);
  void ClaveE_KeyDown(int& keyCode);
  void ClaveR_KeyDown(int& keyCode);
  void Confirma();
  void Reinicia();
  void Vuelve();

  QString nueva_;         // the new code typed so far
  QString confirmacion_;  // and its confirmation
};

}  // namespace veq
