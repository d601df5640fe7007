// The access-code panel: four boxes and a keypad in front of patient management and the
// preferences. The code identifies the administrator or a doctor, who becomes the current one.
#include "hub/ventana_hub.h"

#include "hub/gestion.h"
#include "hub/pantalla_preferencias.h"
#include "platform/sound.h"

namespace veq {

namespace {
const QString kVacio = QStringLiteral("l");   // Wingdings: an empty circle
const QString kLleno = QStringLiteral("T");   // Wingdings: a filled mark
constexpr int kEsc = 27;
constexpr int kRetroceso = 8;
}  // namespace

// Builds the panel hidden. Boxes, labels and keys already in their arrays are reused through
// exists(), so a second run only lays them out again.
void VentanaHub::PreparaClave() {
  FrmClave.move(0, 0, width(), height());
  FrmClave.hide();
  const double lado = 600;
  // Centres the row: four boxes of 600 and three gaps of 240 take 3120, so a width of 12000 leaves
  // x0 at 4440.
  const double x0 = (width() - 4 * lado - 3 * 240) / 2;
  const double y0 = height() / 3;
  for (int i = 0; i < 4; ++i) {
    platform::TextBox& t = Clave.exists(i) ? Clave[i] : Clave.add(i);
    t.move(x0 + i * (lado + 240), y0, lado, lado);
    t.setFontName(QStringLiteral("Wingdings"));
    t.setFontSize(26);
    t.setAlignment(2);
    t.setMaxLength(1);
    t.setText(kVacio);
  }
  // The five labels lie on the same spot, so only the first one is left visible.
  for (int i = 0; i < 5; ++i) {
    platform::Label& l = LblClave.exists(i) ? LblClave[i] : LblClave.add(i);
    l.setBackStyle(0);
    l.setAlignment(2);
    l.setFontName(QStringLiteral("Arial"));
    l.setFontSize(16);
    l.move(0, y0 - 900, width(), 500);
    l.setVisible(i == 0);
  }
  // The keypad: three rows of digits, then back, 0 and close.
  const double tecla = 720;
  Teclado.setBorderStyle(0);
  Teclado.move((width() - 3 * tecla - 2 * 120) / 2, y0 + lado + 600, 3 * tecla + 2 * 120, 4 * tecla + 3 * 120);
  Teclado.hide();
  // Grid places run left to right, but each key is stored under its meaning, which Tecla_Click
  // reads: 0 to 9 for digits, 10 for back, 11 for close. Place 9 (first column, last row) holds
  // key 10.
  const std::array<int, 12> orden{7, 8, 9, 4, 5, 6, 1, 2, 3, 10, 0, 11};
  for (int k = 0; k < 12; ++k) {
    const int i = orden[static_cast<size_t>(k)];
    platform::CommandButton& b = Tecla.exists(i) ? Tecla[i] : Tecla.add(i);
    b.move((k % 3) * (tecla + 120), (k / 3) * (tecla + 120), tecla, tecla);
    b.setFontName(QStringLiteral("Arial"));
    b.setFontSize(18);
    b.setCaption(i < 10 ? QString::number(i) : i == 10 ? QStringLiteral("<") : QStringLiteral("X"));
  }
  Clave.KeyPress = [this](int i, int& k) { Clave_KeyPress(i, k); };
  Clave.KeyDown = [this](int i, int& k, int s) { Clave_KeyDown(i, k, s); };
  Tecla.Click = [this](int i) { Tecla_Click(i); };
  FrmClave.Click = [this] { FrmClave_Click(); };
}

// The destination waits in destino_ until a code is accepted and AbreDestino reads it.
void VentanaHub::AbreClave(DestinoClave destino) {
  destino_ = destino;
  for (auto* t : Clave.elements()) t->setText(kVacio);
  entrada_.clear();
  lugar_ = 0;
  FrmClave.show();
  Clave[0].setFocus();
}

// Clears entrada_, so the code must be checked before this is called. The marks stay in the boxes
// until AbreClave resets them.
void VentanaHub::CierraClave() {
  FrmClave.hide();
  entrada_.clear();
  lugar_ = 0;
}

// entrada_ keeps the real characters while the boxes show only marks. lugar_ is the next box to
// fill, 0 to 4, and the result is true just for the character that fills the fourth.
bool VentanaHub::AnadeCaracterClave(QChar c) {
  if (lugar_ >= 4) return false;
  entrada_ += c;
  Clave[lugar_].setText(kLleno);
  ++lugar_;
  if (lugar_ < 4) Clave[lugar_].setFocus();
  return lugar_ == 4;
}

// A refused code leaves doctor_ and the caption as they were. The common settings are written
// either way, and a failed write can end the program, so callers test terminado_ before going on.
bool VentanaHub::CompruebaClaveEntrada() {
  acceso_ = CompruebaClave(entrada_, doctores_);
  const bool aceptado = acceso_.aceptado();
  if (aceptado) {
    doctor_ = acceso_.idDoctor;
    TDoctor.setCaption(acceso_.quien == Acceso::Quien::Administrador ? QStringLiteral("Admin.")
                                                                     : QStringLiteral("Dr. ") + acceso_.nombre);
  }
  TDoctor.show();
  GrabaComunes();
  return aceptado;
}

void VentanaHub::Clave_KeyPress(int /*index*/, int& keyAscii) {
  // The mask drops the high bits, so 321 would turn into 65, the letter A; the range test on the
  // full value refuses it.
  const QChar c(static_cast<char16_t>(keyAscii & 0xFF));
  if (keyAscii <= 0 || keyAscii > 255 || !CaracterDeClave(c)) return;
  keyAscii = 0;
  if (!AnadeCaracterClave(c)) return;
  const bool aceptado = CompruebaClaveEntrada();
  if (terminado_) return;
  // The result was taken beforehand, because closing wipes the entry; the panel must also be gone
  // before the next screen opens.
  CierraClave();
  if (aceptado) {
    AbreDestino();
  } else {
    SuenaPlop();
    MuestraMensaje(QString(), textos_.mensajes[24], QString());
  }
}

void VentanaHub::Clave_KeyDown(int /*index*/, int& keyCode, int /*shift*/) {
  if (keyCode == kEsc) {
    keyCode = 0;
    CierraClave();
  } else if (keyCode == kRetroceso) {
    keyCode = 0;
    // Stepping back before indexing keeps the index at 3 or less. With two characters in, lugar_
    // goes from 2 to 1 and box 1 is emptied; with none, box 0 stays current.
    if (lugar_ > 0) --lugar_;
    if (!entrada_.isEmpty()) entrada_.chop(1);
    Clave[lugar_].setText(kVacio);
    Clave[lugar_].setFocus();
  }
}

void VentanaHub::Tecla_Click(int index) {
  if (index >= 0 && index <= 9) {
    if (!AnadeCaracterClave(QChar(u'0' + index))) return;
    const bool aceptado = CompruebaClaveEntrada();
    if (terminado_) return;
    CierraClave();
    if (aceptado)
      AbreDestino();
    else
      SuenaPlop();
  } else if (index == 10) {
    // Clave_KeyDown takes the key by reference and zeroes it, so it needs a variable here.
    int k = kRetroceso;
    Clave_KeyDown(lugar_, k, 0);
  } else if (index == 11) {
    CierraClave();
  }
}

void VentanaHub::FrmClave_Click() {
  // A click on the panel's background shows or hides the keypad. Focusing box 0 does not move the
  // entry, which goes on at lugar_.
  Teclado.setVisible(!Teclado.visible());
  if (Clave[0].visible()) Clave[0].setFocus();
}

void VentanaHub::SuenaPlop() {
  if (sonidos_) platform::sndPlaySound(rutas_.carpetaPrograma + QStringLiteral("Sonidos/Plop.wav"), platform::SoundAsync);
}

// The screens behind the code; they cover the cover and return to it.
void VentanaHub::AbreDestino() {
  Portada.hide();
  if (destino_ == DestinoClave::Gestion) {
    gestion_->Abre();
  } else {
    pantallaPreferencias_->Abre();
  }
}

// Hides both screens whichever was open, so either can return through here.
void VentanaHub::VuelvePortada() {
  Gestion.hide();
  Preferen.hide();
  if (ayudaAbierta_ && Ayuda.exists(paginaAyuda_)) Ayuda[paginaAyuda_].hide();
  ayudaAbierta_ = false;
  for (auto* t : TextoB.elements()) t->setForeColor(platform::rgb(255, 255, 255));
  Portada.show();
}

}  // namespace veq
