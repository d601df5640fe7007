// The cover and the main menu: theme, layout, the menu's items, the launcher's logos, the exit
// and the language choice.
#include <cmath>

#include "admin/agenda.h"
#include "admin/maqueta.h"
#include "admin/panel_cambios.h"
#include "admin/panel_clave.h"
#include "admin/panel_copias.h"
#include "admin/panel_doctores.h"
#include "admin/panel_excel.h"
#include "admin/panel_pacientes.h"
#include "admin/ventana_admin.h"

#include "common/enlace.h"
#include "common/numeros.h"
#include "common/textos_plataforma.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/process.h"

namespace veq {


// With W = 14400 and H = 9600, b is 1200 and a is 600: the buttons are 5400 wide from 4500, which
// leaves 4500 on each side, and 720 high. Their tops start at 1980 and go down in steps of 1068,
// so the seventh stands at 8388 and ends at 9108, still inside the window.
RejillaMenu CalculaRejillaMenu(double W, double H) {
  const double a = Redondea(H / 16), b = Redondea(W / 12);
  RejillaMenu r;
  r.izquierda = 3.75 * b;
  r.ancho = 4.5 * b;
  r.alto = 1.2 * a;
  double e = Redondea(3.3 * a);
  for (double& arriba : r.arriba) {
    arriba = e;
    e = Redondea(e + 1.78 * a);
  }
  return r;
}

// The panels must exist before this runs. The spreadsheet panel is not called because it colours
// its labels itself in Coloca and Resalta.
void VentanaAdmin::ColoresInterfaz() {
  for (platform::Label* l : {&Aviso, &TFecha, &Paciente, &LbPortada0, &LbPortada5, &Lengua0, &Lengua1, &LblClave0,
                             &LblClave5, &ErrorClave})
    l->setForeColor(ColorTexto);
  for (auto* l : LbProg.elements()) l->setForeColor(ColorTexto);
  for (auto* l : Lineas.elements()) l->setForeColor(ColorTexto);
  panelClave_->AplicaColores();
  panelCambios_->AplicaColores();
  panelPacientes_->AplicaColores();
  panelDoctores_->AplicaColores();
  panelCopias_->AplicaColores();
  refresh();
}

void VentanaAdmin::ColocaPortada() {
  const double W = std::floor(width()), H = std::floor(height());
  // The cover is hidden while its controls are placed and is not shown again here; that is left to
  // the caller.
  Portada.hide();
  Portada.move(0, 0, W, H);
  Portada.setPicture(PintaTwips(ImagenAdmin::Fondo, W, H, 0));

  EstiloRotulo(LbPortada5, 28);
  LbPortada5.move(Centra(0, W, LbPortada5.width()), H / 10);
  EstiloRotulo(LblClave0, 18);
  LblClave0.move(Centra(0, W, LblClave0.width()), 3 * H / 10);
  // The code boxes are prepared first because ConClave is centred by its width, and the error line
  // and the logo are then placed from its height.
  PreparaClave();
  ConClave.move(Centra(0, W, ConClave.width()), LblClave0.top() + 1.5 * LblClave0.height());
  EstiloRotulo(ErrorClave, 14);
  ErrorClave.move(Centra(0, W, ErrorClave.width()), ConClave.top() + 2 * ConClave.height());

  // The logo stands in the middle of the space below the code boxes, shrunk when it would
  // reach the bottom of the screen.
  double lado = 2400;
  Logo.setStretch(true);
  const double a = std::floor(ConClave.top() + ConClave.height());
  double ancho = lado, alto = lado;
  double arriba = a + std::floor(Redondea(H - a - alto) / 2);
  if (arriba + alto + 240 > H) {
    ancho = H / 3 * ancho / alto;
    alto = H / 3;
    arriba = a + std::floor(Redondea(H - a - alto) / 2);
  }
  Logo.move(Centra(0, W, ancho), arriba, ancho, alto);
  Logo.setPicture(PintaTwips(ImagenAdmin::Logo, ancho, alto));

  ImgAyuda0.setStretch(true);
  ImgAyuda0.move(26 * W / 30, H / 40, W / 15, W / 20);
  ImgAyuda0.setPicture(PintaTwips(ImagenAdmin::Ayuda, W / 15, W / 20));
  ImgFin.setStretch(true);
  ImgFin.move(26.4 * W / 30, 5 * H / 40, W / 14, H / 13);
  ImgFin.setPicture(PintaTwips(ImagenAdmin::Fin, W / 14, H / 13));
  EstiloRotulo(LblClave5, 14);
  // The label lies on the exit picture, so both get the same click handler below and a click on
  // either ends the program.
  CentraEn(LblClave5, ImgFin);
  EstiloRotulo(Lengua0, 14, false);
  Lengua0.move(ImgFin.left() + std::floor(ImgFin.width() / 2) - std::floor(Lengua0.width() / 2), std::floor(W / 7));

  const std::array<double, 4> tops{H / 10, 3 * H / 20, H / 5, 5 * H / 20};
  for (int i = 0; i < 4; ++i) {
    platform::Label& l = Label1.exists(i) ? Label1[i] : Label1.add(i);
    EstiloRotulo(l, 12);
    l.setForeColor(ColorTexto);
    l.move(std::floor(W / 20), tops[static_cast<std::size_t>(i)]);
    // Only this suite's title: the family's other suites are not part of this system.
    l.setCaption(i == 2 ? QStringLiteral("Veq Ovrin 4") : QString());
    l.setVisible(i == 2);
  }

  ImgAyuda0.MouseDown = [this](int, int, double, double) { ImgAyuda_MouseDown(0); };
  Portada.Click = [this] {
    OcultaAyuda();
    // A click on the background gives the keyboard back to the first code box, but only while that
    // box is on screen.
    if (Clave[0].isShown()) Clave[0].setFocus();
  };
  ImgFin.Click = [this] { Termina(0); };
  LblClave5.Click = [this] { Termina(0); };
  Lengua0.Click = [this] { Lengua_Click(Lengua0); };
  ListIdioma.Click = [this] { ListIdioma_Click(); };
  ListIdioma.hide();
}

void VentanaAdmin::ColocaMenu() {
  const double W = std::floor(width()), H = std::floor(height());
  Menu0.move(0, 0, W, H);
  Menu0.setPicture(PintaTwips(ImagenAdmin::Fondo, W, H, 1));
  EstiloRotulo(LbPortada0, 28);
  LbPortada0.move(Centra(0, W, LbPortada0.width()), H / 10);

  const RejillaMenu rejilla = CalculaRejillaMenu(W, H);
  // Painted once and shared, as the seven buttons have the same size.
  const QImage boton = PintaTwips(ImagenAdmin::Boton, rejilla.ancho, rejilla.alto);
  const double a = Redondea(H / 16);
  for (int i = 0; i < 7; ++i) {
    platform::Image& b = CmdM0.exists(i) ? CmdM0[i] : CmdM0.add(i);
    platform::Label& l = LblM0.exists(i) ? LblM0[i] : LblM0.add(i);
    const double arriba = rejilla.arriba[static_cast<std::size_t>(i)];
    b.setStretch(true);
    b.setPicture(boton);
    b.move(rejilla.izquierda, arriba, rejilla.ancho, rejilla.alto);
    b.show();
    EstiloRotulo(l, 16);
    l.setForeColor(ColorTexto);
    // The captions are found by counting on from Rotulo::Menu0, so the seven values from there on
    // have to stay consecutive and in menu order. AplicaIdioma relies on the same sequence.
    l.setCaption(textos_[static_cast<Rotulo>(static_cast<int>(Rotulo::Menu0) + i)]);
    l.move(Centra(b.left(), b.width(), l.width()), arriba + 0.3 * a);
    l.show();
  }
  CmdM0.Click = [this](int i) { EjecutaMenu(i); };
  LblM0.Click = [this](int i) { EjecutaMenu(i); };

  BuscaProductos();

  Paciente.hide();
  EstiloRotulo(Paciente, 16);
  Paciente.move(std::floor(Menu0.width() / 20), H / 20);
  ImgAyuda1.setStretch(true);
  ImgAyuda1.move(26.75 * W / 30, H / 35, W / 22, W / 22);
  ImgAyuda1.setPicture(PintaTwips(ImagenAdmin::Ayuda, W / 22, W / 22));

  // The date picture belongs to no item: its click does nothing.
  platform::Image& fecha = CmdM0.exists(7) ? CmdM0[7] : CmdM0.add(7);
  fecha.setStretch(true);
  fecha.move(W - 4.2 * a, 2 * a, 3.8 * a, 1.1 * a);
  fecha.setPicture(PintaTwips(ImagenAdmin::Fecha, 3.8 * a, 1.1 * a));
  fecha.show();
  EstiloRotulo(TFecha, 18);
  // The caption is set before centring, and Lengua1 is placed from this label in turn, so the
  // three steps depend on their order.
  TFecha.setCaption(fechaTexto_);
  CentraEn(TFecha, fecha);
  // Brought in front of the date picture so that the click reaches the label, which opens and
  // closes the agenda.
  TFecha.zOrder(0);
  EstiloRotulo(Lengua1, 14, false);
  Lengua1.move(Centra(TFecha.left(), TFecha.width(), Lengua1.width()), TFecha.top() + std::floor(W / 20));
  Lengua1.Click = [this] { Lengua_Click(Lengua1); };
  Menu0.MouseMove = [this](int, int, double, double) { Menu_MouseMove(); };
  ImgAyuda1.MouseDown = [this](int, int, double, double) { ImgAyuda_MouseDown(1); };
  TFecha.Click = [this] { agenda_->Alterna(); };
  agenda_->Coloca();
}

// The item is the position in the main menu, not the index of a panel: item 0 opens Menu(2), item
// 1 Menu(3) and item 2 Menu(6). The date picture arrives here as item 7 and falls to the default.
void VentanaAdmin::EjecutaMenu(int item) {
  switch (item) {
    case 0: panelPacientes_->Abre(); break;
    case 1: panelDoctores_->Abre(); break;
    case 5: panelCopias_->Abre(); break;
    case 2:
      // Without converters the spreadsheet panel has not been laid out, so a message takes its
      // place.
      if (panelExcel_->disponible()) {
        panelExcel_->Abre();
      } else {
        // Not language texts: the designs wrote them as they stand.
        const bool es = idioma_ == 0;
        MuestraMensaje(es ? QStringLiteral("No hay programas para") : QStringLiteral("There are no programs to"),
                       QString(), es ? QStringLiteral("crear ficheros Excel") : QStringLiteral("create Excel files"));
      }
      break;
    case 3: panelClave_->Abre(); break;
    case 4: panelCambios_->Abre(); break;
    case 6: Sale(); break;
    default: break;
  }
}

void VentanaAdmin::VuelveMenu() {
  for (int i = 1; i <= 7; ++i) Menu[i].hide();
  Menu0.show();
}

void VentanaAdmin::Menu_MouseMove() {
  // The mouse is over the bare menu and no longer over a logo, so the title that
  // LogoPrograma.MouseMove had shown is taken away.
  for (auto* l : LbProg.elements()) l->hide();
  panelExcel_->Resalta(-1);
}

// Exit from the main menu: nobody is handed over to the hub.
void VentanaAdmin::Sale() {
  QString error;
  // Empty data replace whatever patient an earlier start left in the file. A failed write is
  // reported but does not stop the exit.
  if (!GrabaDatosPrograma(rutas_.carpetaPref + QLatin1String(ArchivoPrograma), {}, FormaBandera::Texto, &error))
    AvisaEscritura(error);
  Termina(0);
}

void VentanaAdmin::BuscaProductos() {
  const QStringList archivos = platform::listFiles(rutas_.raiz);
  instalados_ = ProductosInstalados(archivos);
  int m = 0;
  for (int j = 0; j < NumeroProductos; ++j)
    for (const QString& a : archivos) m += EsProgramaDe(a, QLatin1String(NombreProducto[static_cast<std::size_t>(j)])) ? 1 : 0;
  const double W = std::floor(width()), H = std::floor(height());
  // More than four matches start the column higher. With H = 9000 the step is 1500 and a logo 900
  // high: five logos from 900 end at 7800, four from 1800 end at 7200.
  double y = Redondea(m > 4 ? H * 3 / 30 : H * 6 / 30);
  for (int j = 0; j < NumeroProductos; ++j) {
    platform::Image& logo = LogoPrograma.exists(j) ? LogoPrograma[j] : LogoPrograma.add(j);
    platform::Label& titulo = LbProg.exists(j) ? LbProg[j] : LbProg.add(j);
    EstiloRotulo(titulo, 12);
    titulo.setForeColor(ColorTexto);
    titulo.setCaption(QLatin1String(NombreProducto[static_cast<std::size_t>(j)]));
    titulo.hide();
    // A product that is not installed leaves y as it is, so the logos follow one another without a
    // gap, while each keeps its own index j for the click.
    if (!instalados_[static_cast<std::size_t>(j)]) {
      logo.hide();
      continue;
    }
    logo.setStretch(true);
    logo.move(W / 20, y, H / 10, H / 10);
    logo.setPicture(PintaTwips(ImagenAdmin::LogoHub, H / 10, H / 10));
    titulo.move(Redondea(logo.left() + (logo.width() - titulo.width()) / 2), H * 1.06 / 10 + y);
    logo.show();
    y = Redondea(H * 5 / 30 + y);
  }
  LogoPrograma.Click = [this](int j) { LogoPrograma_Click(j); };
  LogoPrograma.MouseMove = [this](int j, int, int, double, double) {
    for (auto* l : LbProg.elements()) l->setVisible(l->index() == j);
  };
}

// Hands the current patient to the program of the logo, starts it and ends.
void VentanaAdmin::LogoPrograma_Click(int j) {
  if (j < 0 || j >= NumeroProductos || !instalados_[static_cast<std::size_t>(j)]) return;
  DatosEnlace enlace;
  enlace.paciente = pacienteActual_;
  enlace.lanzador = LanzadorAdministracion;
  QString error;
  // Both files are written before the program starts, since it is to find the patient there. If
  // the first write fails the second is not tried, and either failure leaves this program running
  // with nothing started.
  if (!GrabaDatosEnlace(rutas_.carpetaPref + QLatin1String(ArchivoEnlace), enlace, &error) ||
      !GrabaDatosPrograma(rutas_.carpetaPref + QLatin1String(ArchivoPrograma),
                          {pacienteActual_, QString(), !pacienteActual_.isEmpty()}, FormaBandera::Desnuda, &error)) {
    AvisaEscritura(error);
    return;
  }
  // The program file itself: on this system it carries no extension.
  if (!platform::startProgram(rutas_.raiz + QLatin1String(NombreProducto[static_cast<std::size_t>(j)]), &error)) {
    // The operator stays in this program rather than being left with none.
    platform::messageBox(error, platform::MessageButtons::Ok, platform::MessageIcon::Warning);
    return;
  }
  // Reached only when the other program has started, so the operator always has one of the two.
  Termina(0);
}

// ---- language -------------------------------------------------------------------------------

void VentanaAdmin::CargaIdioma() {
  Aviso.setCaption(QStringLiteral("Wait"));
  ListIdioma.clear();
  CargaTextos carga = CargaTextosAdmin(rutas_.carpetaPref, idioma_);
  if (!carga.error.isEmpty()) {
    platform::messageBox(QStringLiteral("Error ") + carga.error, platform::MessageButtons::Ok,
                         platform::MessageIcon::Critical);
    // The former texts stay in place and the end is requested with code 1. Callers have to look at
    // terminado_ before they go on, as ListIdioma_Click does.
    Termina(1);
    return;
  }
  textos_ = std::move(carga.textos);
  opciones_ = std::move(carga.opciones);
  FijaTextosPlataforma(idioma_);
  for (const OpcionIdioma& o : opciones_) ListIdioma.addItem(o.nombre);
  ListIdioma.setFontName(QStringLiteral("Arial"));
  ListIdioma.setFontSize(12);
  ListIdioma.setWidth(2400);
  // 300 for each language and 60 for the border: four languages give 1260, and an empty list still
  // gets the height of one row, 360.
  ListIdioma.setHeight(std::max<std::size_t>(opciones_.size(), 1) * 300 + 60);
  AplicaIdioma();
}

bool VentanaAdmin::AplicaIdioma() {
  const TextosAdmin& t = textos_;
  Lengua0.setCaption(t[Rotulo::Lengua]);
  Lengua1.setCaption(t[Rotulo::Lengua]);
  LbPortada0.setCaption(t[Rotulo::Administrador]);
  LbPortada5.setCaption(t[Rotulo::Administrador]);
  LblClave0.setCaption(t[Rotulo::Clave0]);
  LblClave5.setCaption(t[Rotulo::Clave5]);
  for (int i = 0; i < 7; ++i)
    if (LblM0.exists(i)) LblM0[i].setCaption(t[static_cast<Rotulo>(static_cast<int>(Rotulo::Menu0) + i)]);
  panelClave_->AplicaTextos();
  panelCambios_->AplicaTextos();
  panelPacientes_->AplicaTextos();
  panelDoctores_->AplicaTextos();
  panelExcel_->AplicaTextos();
  panelCopias_->AplicaTextos();
  agenda_->AplicaTextos();
  CargaDiapositivas();
  return true;
}

void VentanaAdmin::Lengua_Click(platform::Label& lengua) {
  // The list opens over the label that was clicked, centred on it; the cover and the main menu
  // share this one list.
  ListIdioma.move(lengua.left() + std::floor(Redondea(lengua.width() - ListIdioma.width()) / 2), lengua.top());
  ListIdioma.show();
  ListIdioma.zOrder(0);
}

void VentanaAdmin::ListIdioma_Click() {
  const int k = ListIdioma.listIndex();
  // Choosing the language already in use just closes the list, without loading anything.
  if (k >= 0 && k < static_cast<int>(opciones_.size()) && opciones_[static_cast<std::size_t>(k)].idioma != idioma_) {
    MuestraMensaje(QString(), textos_.mensajes[24], QString());
    // Repaints at once so that the waiting message is visible during the load that follows.
    refresh();
    // The choice is read out before CargaIdioma, which empties the list and replaces opciones_.
    idioma_ = opciones_[static_cast<std::size_t>(k)].idioma;
    CargaIdioma();
    if (terminado_) return;
    // Reached only after the texts have loaded, so a language that failed to load is not saved
    // from here.
    GrabaComunes();
    CuentaPruebas();
    // The converters come from the count just made, so their labels are laid out after it.
    panelExcel_->Coloca();
    mensajero.setEnabled(false);
    Mensaje.hide();
    refresh();
  }
  ListIdioma.hide();
  if (Clave[0].isShown()) Clave[0].setFocus();
}

}  // namespace veq
