// The administrator login on the cover: four boxes that show a mark for each character typed.
// Only the stored administrator code and the master code open the main menu; the third wrong
// code ends the program.
#include "admin/cajas_clave.h"
#include "admin/ventana_admin.h"
#include "platform/sound.h"

namespace veq {

namespace {
const QString kVacio = QStringLiteral("l");  // Wingdings: an empty circle
const QString kLleno = QStringLiteral("T");  // Wingdings: a filled mark
constexpr int kRetroceso = 8;
constexpr double kLado = 600, kHueco = 120;
}  // namespace

// The boxes of a code row: one character each, in the symbol font, so no typed character shows.
void PreparaCajasClave(platform::PictureBox& cuadro, platform::ControlArray<platform::TextBox>& cajas) {
  cuadro.setBorderStyle(0);
  cuadro.setWidth(4 * kLado + 3 * kHueco);
  cuadro.setHeight(kLado);
  for (int i = 0; i < 4; ++i) {
    platform::TextBox& t = cajas.exists(i) ? cajas[i] : cajas.add(i);
    t.move(i * (kLado + kHueco), 0, kLado, kLado);
    t.setFontName(QStringLiteral("Wingdings"));
    t.setFontSize(20.25);
    t.setFontBold(true);
    t.setAlignment(2);
    t.setBorderStyle(0);
    t.setMaxLength(1);
    t.setText(kVacio);
  }
}

void MarcaCajasClave(platform::ControlArray<platform::TextBox>& cajas, int llenas) {
  for (int i = 0; i < 4 && cajas.exists(i); ++i) {
    cajas[i].setText(i < llenas ? kLleno : kVacio);
    cajas[i].refresh();
  }
}

void VentanaAdmin::PreparaClave() {
  PreparaCajasClave(ConClave, Clave);
  Clave.KeyPress = [this](int i, int& k) { Clave_KeyPress(i, k); };
  Clave.KeyDown = [this](int i, int& k, int s) { Clave_KeyDown(i, k, s); };
  LimpiaClave();
}

void VentanaAdmin::LimpiaClave() {
  entrada_.clear();
  posClave_ = 0;
  MarcaCajasClave(Clave, 0);
}

void VentanaAdmin::Clave_KeyPress(int /*index*/, int& keyAscii) {
  const int tecla = keyAscii;
  // Every key is taken here: the boxes only ever show their marks.
  keyAscii = 0;
  if (RelojPausa.enabled()) return;  // the pause after a wrong code takes no attempt
  if (tecla <= 0 || tecla > 255 || !CaracterDeClave(QChar(static_cast<char16_t>(tecla)))) return;
  if (posClave_ > 3) return;
  entrada_ += QChar(static_cast<char16_t>(tecla));
  Clave[posClave_].setText(kLleno);
  Clave[posClave_].refresh();
  ++posClave_;
  if (posClave_ <= 3) {
    Clave[posClave_].setFocus();
    return;
  }
  if (EsClaveAdministrador(entrada_, doctores_)) {
    LimpiaClave();
    Portada.hide();
    Menu0.show();
    return;
  }
  Lineas[0].hide();
  Lineas[2].hide();
  Lineas[1].setCaption(textos_.mensajes[26]);
  Lineas[1].show();
  Mensaje.show();
  Mensaje.zOrder(0);
  SuenaPlop();
  RelojPausa.setEnabled(true);
}

void VentanaAdmin::RelojPausa_Timer() {
  RelojPausa.setEnabled(false);
  ++fallosClave_;
  if (fallosClave_ > 2) {
    Termina(0);
    return;
  }
  Mensaje.hide();
  LimpiaClave();
  Clave[0].setFocus();
}

void VentanaAdmin::Clave_KeyDown(int /*index*/, int& keyCode, int /*shift*/) {
  if (keyCode != kRetroceso) return;
  keyCode = 0;
  if (RelojPausa.enabled()) return;
  --posClave_;
  if (posClave_ < 0)
    posClave_ = 0;
  else
    entrada_.chop(1);
  Clave[posClave_].setText(kVacio);
  Clave[posClave_].setFocus();
}

void VentanaAdmin::SuenaPlop() {
  platform::sndPlaySound(rutas_.carpetaPrograma + QStringLiteral("Sonidos/Plop.wav"), platform::SoundAsync);
}

}  // namespace veq
