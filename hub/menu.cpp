// The cover's menu: thirteen buttons that open the screens behind the access code, start the
// ten programs of the suite on the current patient, and end the hub; and the program logos.
#include "common/enlace.h"
#include "hub/iconos_hub.h"
#include "hub/ventana_hub.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/message_box.h"
#include "platform/sound.h"

namespace veq {

namespace {
constexpr platform::Color kBlanco = platform::rgb(255, 255, 255);
constexpr platform::Color kAmarillo = platform::rgb(255, 255, 0);
constexpr double kTamanoMenu = 18;  // the captions' size, whatever the designer's file holds
}  // namespace

// Creates the buttons and captions on the first call and only moves and restyles them on later
// ones. They are left hidden, so MuestraMenu has to follow; it also relies on the elements made
// here.
void VentanaHub::ColocaMenu() {
  const double W = width(), H = height();
  const double ancho = std::floor(9 * W / 30), alto = std::floor(H / 11);
  const double izquierda = std::floor((W - ancho) / 4);
  // The right column mirrors the left one: with W = 15000 a button is 4500 wide, the left column
  // starts at 2625 and the right one at 7875.
  const double derecha = W - izquierda - ancho;
  const double y0 = 1.5 * (H / 5);
  const QImage cuadrado = PintaImagenHub(ImagenHub::BotonCuadrado,
                                         QSize(platform::twipsToPixels(ancho), platform::twipsToPixels(alto)));
  for (int i = 0; i < NumeroBotonesMenu; ++i) {
    platform::Image& b = Boton.exists(i) ? Boton[i] : Boton.add(i);
    platform::Label& t = TextoB.exists(i) ? TextoB[i] : TextoB.add(i);
    const int fila = i / 2;
    double x = i % 2 ? derecha : izquierda;
    // The thirteenth button stands alone in the seventh row, so it goes to the middle.
    if (i == 12) x = std::floor((W - ancho) / 2);
    b.setStretch(true);
    b.setPicture(cuadrado);
    b.move(x, y0 + fila * alto, ancho, alto);
    b.hide();
    t.setBackStyle(0);
    t.setAlignment(2);
    t.setFontName(QStringLiteral("Arial"));
    t.setFontBold(true);
    t.setForeColor(kBlanco);
    t.hide();
  }
  Boton.Click = [this](int i) { EjecutaMenu(i); };
  // A click can land on the caption instead of the button under it, so both lead to the same
  // handler.
  TextoB.Click = [this](int i) { EjecutaMenu(i); };
  LogoPrograma.Click = [this](int i) { LogoPrograma_Click(i); };
  LogoPrograma.MouseMove = [this](int i, int, int, double, double) { LogoPrograma_MouseMove(i); };
  Portada.MouseMove = [this](int, int, double, double) { Portada_MouseMove(); };
}

// Centres each caption on its button at the menu's text size and shows the menu.
void VentanaHub::MuestraMenu() {
  for (int i = 0; i < NumeroBotonesMenu; ++i) {
    platform::Label& t = TextoB[i];
    const platform::Image& b = Boton[i];
    t.setFontSize(kTamanoMenu);
    t.setCaption(textos_.menu[static_cast<size_t>(i)]);
    // Labels draw their text from the top: a box one line high, centred on the button.
    const double alto = 1.2 * kTamanoMenu * 20;
    // 18 points times 20 twips times 1.2 is 432 twips; on a button 1000 high the box starts 284
    // below its top.
    t.move(b.left(), b.top() + (b.height() - alto) / 2, b.width(), alto);
    Boton[i].show();
    t.show();
  }
  PID0.show();
  Titulin.setCaption(textos_.titulo);
  Titulin.move(0, Titulin.top(), width(), Titulin.height());
  Titulin.show();
}

void VentanaHub::EjecutaMenu(int index) {
  Agenda.hide();
  Portada.refresh();
  const std::optional<int> programa = ProgramaDeBoton(index);
  // The programs need a patient; the screens behind the access code and the end button do not.
  if (programa && paciente_.isEmpty()) {
    MuestraMensaje(QString(), textos_.mensajes[1], QString());
    return;
  }
  for (auto* t : TextoB.elements()) t->setForeColor(kBlanco);
  TextoB[index].setForeColor(kAmarillo);
  if (programa) {
    // The link must name the patient before the program starts; when it can't be written, nothing
    // is started.
    if (!GrabaEnlace(paciente_, LanzadorMenu)) return;
    const QString ruta = rutas_.carpetaPrograma + QStringLiteral("Exe/") +
                         QLatin1String(ProgramasSuite[static_cast<size_t>(*programa)].ejecutable);
    QString error;
    if (!platform::startProgram(ruta, &error))
      platform::messageBox(error, platform::MessageButtons::Ok, platform::MessageIcon::Warning);
  } else if (index == BotonFin) {
    // On the way out the link gets patient "0". The result is not looked at, so a failed write
    // doesn't keep the hub from ending.
    GrabaEnlace(QStringLiteral("0"), LanzadorMenu);
    GrabaPrograma(false);
    platform::sndPlaySound(QString(), platform::SoundAsync);
    Termina(0);
  } else {
    AbreClave(index == BotonGestion ? DestinoClave::Gestion : DestinoClave::Preferencias);
  }
}

void VentanaHub::BuscaProductos() {
  const QStringList archivos = platform::listFiles(rutas_.raiz);
  const double ladoPID = PID0.height();
  TDoctor.move(PID0.left(), PID0.top() + 1.5 * ladoPID, 4000, 400);
  TDoctor.setForeColor(platform::syscolor::ButtonFace);
  const double lado = 1.5 * ladoPID;
  double y = PID0.top() + 3 * lado;
  for (int i = 0; i < 5; ++i) {
    platform::Label& l = LbProg.exists(i) ? LbProg[i] : LbProg.add(i);
    l.setBackStyle(0);
    l.setAlignment(2);
    l.setForeColor(platform::syscolor::ButtonFace);
    l.setCaption(QLatin1String(NombresProductos[static_cast<size_t>(i)]));
    l.hide();
  }
  for (int i = 0; i < 4; ++i) {
    platform::Image& logo = LogoPrograma.exists(i) ? LogoPrograma[i] : LogoPrograma.add(i);
    // Each logo refers to the caption of the same index, so the captions have to exist before this
    // loop.
    logo.setHoverCaption(&LbProg[i]);  // gone when the pointer leaves the logo
    logo.hide();
  }
  for (int i = 0; i < 3; ++i) {
    const QString nombre = QLatin1String(NombresProductos[static_cast<size_t>(i)]);
    const QString corta = QLatin1String(FormasCortasProductos[static_cast<size_t>(i)]);
    // The programs carry no extension here: the program file itself, or a name that begins
    // as the design's ".exe" names did.
    bool encontrado = false;
    for (const QString& a : archivos)
      if ((a == nombre || a.contains(QLatin1String(".exe"), Qt::CaseInsensitive)) &&
          (a.startsWith(nombre) || a.startsWith(corta))) {
        encontrado = true;
        break;
      }
    logos_[static_cast<size_t>(i)] = encontrado;
    // A missing program takes no room: y moves on just for logos that are shown, which closes the
    // gap.
    if (!encontrado) continue;
    platform::Image& logo = LogoPrograma[i];
    logo.setStretch(true);
    logo.setPicture(PintaImagenHub(i == 0 ? ImagenHub::LogoAdministracion : ImagenHub::LogoFamilia,
                                   QSize(platform::twipsToPixels(lado), platform::twipsToPixels(lado))));
    logo.move(lado, y, lado, lado);
    logo.show();
    platform::Label& l = LbProg[i];
    // The caption is 3000 wide and shifted by half of that, 1500, to centre it below the logo.
    l.move(lado + lado / 2 - 1500, y + lado + 60, 3000, 300);
    y += 1.5 * lado;
  }
}

void VentanaHub::LogoPrograma_Click(int index) {
  // The search covers indexes 0 to 2, so a click counts only there and only if the program was
  // found.
  if (index < 0 || index > 2 || !logos_[static_cast<size_t>(index)]) return;
  // Both records are written before the program starts, and the first failure stops the launch.
  // The hub ends only after a successful start, unlike in EjecutaMenu, which leaves it open.
  if (!GrabaEnlace(paciente_, LanzadorLogo) || !GrabaPrograma(true)) return;
  QString error;
  if (!platform::startProgram(rutas_.raiz + QLatin1String(NombresProductos[static_cast<size_t>(index)]), &error)) {
    platform::messageBox(error, platform::MessageButtons::Ok, platform::MessageIcon::Warning);
    return;
  }
  Termina(0);
}

void VentanaHub::LogoPrograma_MouseMove(int index) {
  // Shows the caption of the logo under the pointer and hides the others in one pass.
  for (auto* l : LbProg.elements()) l->setVisible(l->index() == index);
}

void VentanaHub::Portada_MouseMove() {
  for (auto* l : LbProg.elements()) l->hide();
}

}  // namespace veq
