/*
 * Takes a new administrator code typed twice, one character per box, and puts it into effect when
 * both entries agree. Keys from the first row build nueva_ and keys from the second build
 * confirmacion_; these strings, not the boxes, hold what was typed, and their lengths decide which
 * box gets the focus. When the confirmation is full, Confirma compares the two, checks the code,
 * writes the doctor store and then the change log. It finally restarts the window's message timer,
 * which leads back to the menu through CierraTrasCambio.
 */
#include "admin/panel_clave.h"

#include <cmath>

#include "admin/cajas_clave.h"
#include "admin/maqueta.h"
#include "admin/ventana_admin.h"
#include "common/diario_cambios.h"
#include "common/numeros.h"
#include "platform/clock.h"
#include "platform/sound.h"

namespace veq {

namespace {
constexpr int kEsc = 27;
constexpr int kRetroceso = 8;

double Centrado(double W, const platform::Control& c) { return Centra(0, W, c.width()); }

// A typed character the code takes: digits, letters and the two eñes.
bool Tecla(int keyAscii, QChar& c) {
  // Values 1 to 255 convert straight to the same UTF-16 unit, so 241 becomes ñ. Zero and anything
  // above 255 are refused before the conversion.
  if (keyAscii <= 0 || keyAscii > 255) return false;
  c = QChar(static_cast<char16_t>(keyAscii));
  return CaracterDeClave(c);
}
}  // namespace

PanelClave::PanelClave(VentanaAdmin& ventana)
    : v_(ventana),
      Panel(ventana.Menu[4]),
      LbPortada4(Panel),
      LbPortada6(Panel),
      CuadroClaveE(static_cast<platform::Container&>(Panel)),
      ClaveE(CuadroClaveE, "ClaveE"),
      CuadroClaveR(static_cast<platform::Container&>(Panel)),
      ClaveR(CuadroClaveR, "ClaveR"),
      LblClave1(Panel),
      LblClave2(Panel),
      LblClave3(Panel),
      LblClave4(Panel),
      ImgAyuda4(Panel),
      CmdM4(Panel) {
  PreparaCajasClave(CuadroClaveE, ClaveE);
  PreparaCajasClave(CuadroClaveR, ClaveR);
  // The box index is dropped on purpose: a character is appended to the string whichever box
  // received the key, so the entry cannot get gaps.
  ClaveE.KeyPress = [this](int, int& k) { ClaveE_KeyPress(k); };
  ClaveR.KeyPress = [this](int, int& k) { ClaveR_KeyPress(k); };
  ClaveE.KeyDown = [this](int, int& k, int) { ClaveE_KeyDown(k); };
  ClaveR.KeyDown = [this](int, int& k, int) { ClaveR_KeyDown(k); };
  CmdM4.Click = [this] { Vuelve(); };
}

// Rows sit at multiples of a tenth of the height: with H 9000, T is 900, the titles go at 900 and
// 1800 and the two rows of boxes at 3600 and 4500. Centring uses the width each label has at this
// moment.
void PanelClave::Coloca() {
  const double W = std::floor(v_.width()), H = std::floor(v_.height());
  const double T = Redondea(H / 10);
  Panel.hide();
  Panel.move(0, 0, W, H);
  Panel.setPicture(PintaTwips(ImagenAdmin::Fondo, W, H, 5));
  for (platform::Label* l : {&LbPortada4, &LbPortada6}) EstiloRotulo(*l, 24);
  for (platform::Label* l : {&LblClave1, &LblClave2, &LblClave3, &LblClave4}) EstiloRotulo(*l, 16);
  LbPortada4.move(Centrado(W, LbPortada4), T);
  LbPortada6.move(Centrado(W, LbPortada6), 2 * T);
  CuadroClaveE.move(Centrado(W, CuadroClaveE), 4 * T);
  LblClave1.move(CuadroClaveE.left() - 120 - LblClave1.width(), CuadroClaveE.top());
  CuadroClaveR.move(CuadroClaveE.left(), 5 * T);
  LblClave2.move(CuadroClaveR.left() - 120 - LblClave2.width(), CuadroClaveR.top());
  LblClave3.move(Centrado(W, LblClave3), 6 * T);
  LblClave4.move(Centrado(W, LblClave4), 7 * T);
  // Both outcome labels start hidden. The visibility of LblClave3 is also the flag that
  // CierraTrasCambio reads.
  LblClave3.hide();
  LblClave4.hide();
  ImgAyuda4.setStretch(true);
  ImgAyuda4.move(W * 28 / 30, H / 40, W / 20, W / 20);
  ImgAyuda4.setPicture(PintaTwips(ImagenAdmin::Ayuda, W / 20, W / 20));
  CmdM4.setStretch(true);
  CmdM4.move(W / 40, H * 36 / 40, W / 6, H / 13);
  CmdM4.setPicture(PintaTwips(ImagenAdmin::Boton, W / 6, H / 13));
}

void PanelClave::AplicaColores() {
  for (platform::Label* l : {&LbPortada4, &LbPortada6, &LblClave1, &LblClave2, &LblClave3, &LblClave4})
    l->setForeColor(ColorTexto);
}

// LbPortada6 is left out because Abre copies its caption from the window at each opening.
void PanelClave::AplicaTextos() {
  const TextosAdmin& t = v_.textos_;
  LbPortada4.setCaption(t[Rotulo::TituloClave]);
  LblClave1.setCaption(t[Rotulo::Clave1]);
  LblClave2.setCaption(t[Rotulo::Clave2]);
  LblClave3.setCaption(t[Rotulo::Clave3]);
  LblClave4.setCaption(t[Rotulo::Clave4]);
}

void PanelClave::Abre() {
  LbPortada6.setCaption(v_.LbPortada0.caption());
  v_.Menu0.hide();
  Panel.show();
  Reinicia();
}

// Common starting point after opening, after Esc in the first row, after a rejected code and after
// a failed write: both entries are dropped and typing begins at box 0.
void PanelClave::Reinicia() {
  nueva_.clear();
  confirmacion_.clear();
  MarcaCajasClave(ClaveE, 0);
  MarcaCajasClave(ClaveR, 0);
  ClaveE[0].setFocus();
}

void PanelClave::ClaveE_KeyPress(int& keyAscii) {
  QChar c;
  const bool tomada = Tecla(keyAscii, c);
  // The key is consumed whether or not it is accepted; what the row shows comes from
  // MarcaCajasClave, not from the box's own input.
  keyAscii = 0;
  if (!tomada) return;
  // A new code already whole is typed again from its first character.
  if (nueva_.size() >= LargoClave) {
    nueva_.clear();
    confirmacion_.clear();
    MarcaCajasClave(ClaveR, 0);
  }
  nueva_ += c;
  MarcaCajasClave(ClaveE, static_cast<int>(nueva_.size()));
  // The length is also the index of the next box: after the third character the focus goes to
  // index 3. A full code would point past the last box, so it moves on to the confirmation row
  // instead.
  if (nueva_.size() < LargoClave) {
    ClaveE[static_cast<int>(nueva_.size())].setFocus();
    return;
  }
  confirmacion_.clear();
  ClaveR[0].setFocus();
}

void PanelClave::ClaveR_KeyPress(int& keyAscii) {
  LblClave4.hide();
  QChar c;
  const bool tomada = Tecla(keyAscii, c);
  keyAscii = 0;
  if (!tomada) return;
  // The confirmation only grows against a whole new code. Until then the key is dropped and the
  // focus returns to the box where the first entry continues.
  if (nueva_.size() < LargoClave) {
    ClaveE[static_cast<int>(nueva_.size())].setFocus();
    return;
  }
  confirmacion_ += c;
  MarcaCajasClave(ClaveR, static_cast<int>(confirmacion_.size()));
  if (confirmacion_.size() < LargoClave) {
    ClaveR[static_cast<int>(confirmacion_.size())].setFocus();
    return;
  }
  Confirma();
}

void PanelClave::Confirma() {
  if (confirmacion_ != nueva_) {
    // Only the confirmation is typed again.
    v_.SuenaPlop();
    LblClave4.show();
    confirmacion_.clear();
    MarcaCajasClave(ClaveR, 0);
    ClaveR[0].setFocus();
    return;
  }
  // The code is checked against the doctors now in memory. A refusal restarts both entries, since
  // retyping the confirmation could not cure it.
  if (!ClaveAdministradorAdmisible(nueva_, v_.doctores_)) {
    v_.SuenaPlop();
    v_.MuestraMensaje(QString(), v_.textos_.mensajes[MensajeClaveRechazada], QString());
    Reinicia();
    return;
  }
  // The change is made on a copy and written first. If the write fails, v_.doctores_ is untouched
  // and the previous code stays in use.
  ListaDoctores doctores = v_.doctores_;
  doctores.administrador = nueva_;
  QString error;
  if (!GrabaDoctores(v_.rutaDoctores_, doctores, &error)) {
    v_.AvisaEscritura(error);
    Reinicia();
    return;
  }
  v_.doctores_ = std::move(doctores);
  nueva_.clear();
  confirmacion_.clear();
  LblClave3.show();
  // By now the new code is in effect, so a failed log entry is reported but does not undo it.
  if (!AnotaCambio(v_.rutaDiario_, v_.hoy_, platform::clock().now().time(), CambioClaveAdministrador(), &error))
    v_.AvisaEscritura(error);
  // Turning the timer off and on restarts its interval, so the success label gets the full time
  // even if an earlier message had left the timer running.
  v_.mensajero.setEnabled(false);
  v_.mensajero.setEnabled(true);
}

void PanelClave::ClaveE_KeyDown(int& keyCode) {
  if (keyCode == kEsc) {
    keyCode = 0;
    Reinicia();
  } else if (keyCode == kRetroceso) {
    keyCode = 0;
    // Chopping an empty string changes nothing, so Backspace at the start simply leaves the focus
    // on box 0.
    nueva_.chop(1);
    MarcaCajasClave(ClaveE, static_cast<int>(nueva_.size()));
    ClaveE[static_cast<int>(std::min<qsizetype>(nueva_.size(), LargoClave - 1))].setFocus();
  }
}

// Esc here clears only the confirmation and keeps the new code, unlike Esc in the first row.
void PanelClave::ClaveR_KeyDown(int& keyCode) {
  LblClave4.hide();
  if (keyCode == kEsc) {
    keyCode = 0;
    confirmacion_.clear();
    MarcaCajasClave(ClaveR, 0);
    ClaveR[0].setFocus();
  } else if (keyCode == kRetroceso) {
    keyCode = 0;
    confirmacion_.chop(1);
    MarcaCajasClave(ClaveR, static_cast<int>(confirmacion_.size()));
    ClaveR[static_cast<int>(std::min<qsizetype>(confirmacion_.size(), LargoClave - 1))].setFocus();
  }
}

// The timer also serves ordinary messages. With LblClave3 hidden no change has just been made, and
// the panel stays as it is.
void PanelClave::CierraTrasCambio() {
  if (!LblClave3.visible()) return;
  LblClave3.hide();
  Vuelve();
}

void PanelClave::Vuelve() {
  Panel.hide();
  v_.Menu0.show();
}

}  // namespace veq
