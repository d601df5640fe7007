// Patient management: the list of patients, the current patient, new patients, name changes,
// deletions (with their change-log record) and ID changes, which rename the patient's result
// files in every results folder.
#include "hub/gestion.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "common/cambios_pacientes.h"
#include "common/codifica.h"
#include "hub/iconos_hub.h"
#include "hub/informes.h"
#include "hub/navegador.h"
#include "hub/ventana_hub.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/message_box.h"

namespace veq {

namespace {

constexpr platform::Color kAzulClaro = platform::rgb(192, 192, 255);
constexpr double kLadoBoton = 840;
constexpr double kAnchoBotones = 5775;
// Centres of the six buttons of each strip, from the strip's left; the normal row holds
// CmdSalir, CmdLista, CmdNuevo, CmdInforme, CmdEditor, CmdAyuda and the editor row
// CmdSaleEditor, CmdActualiza, CmdElimina, CmdCambiaID, CmdBorraSesion, CmdAyudaEditor.
constexpr std::array<double, 6> kCentros{500, 1400, 2360, 3320, 4280, 5240};
// The hover caption of each of those buttons, row by row.
constexpr std::array<int, 6> kAyudaNormal{5, 0, 1, 7, 9, 4};
constexpr std::array<int, 6> kAyudaEditor{5, 2, 3, 8, 6, 4};
// A collision list longer than this ends in "..." rather than fill the screen.
constexpr int kChoquesMostrados = 12;

// A strip button: the menu's button face with the action's sign on it.
QImage PintaBoton(const QString& signo, bool apagado) {
  const int lado = platform::twipsToPixels(kLadoBoton);
  QImage imagen = PintaImagenHub(ImagenHub::BotonCuadrado, QSize(lado, lado));
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  QFont fuente(QStringLiteral("DejaVu Sans"));
  fuente.setPixelSize(lado / 2);
  fuente.setBold(true);
  p.setFont(fuente);
  p.setPen(apagado ? QColor(150, 140, 165) : QColor(233, 237, 244));
  p.drawText(imagen.rect(), Qt::AlignCenter, signo);
  return imagen;
}

// "A1        - Ana": the ID padded to 10 characters, so the names line up.
QString LineaPaciente(const FichaPaciente& f) {
  return f.id.leftJustified(10, QLatin1Char(' ')) + QStringLiteral(" - ") + f.nombre;
}

}  // namespace

PantallaGestion::PantallaGestion(VentanaHub& hub)
    : hub_(hub),
      TDoctor1(hub.Gestion),
      LblIDGP(hub.Gestion),
      IDGP(hub.Gestion),
      LblNomP(hub.Gestion),
      NomP(hub.Gestion),
      ListaID(hub.Gestion),
      Botones1(static_cast<platform::Container&>(hub.Gestion)),
      Botones3(static_cast<platform::Container&>(hub.Gestion)),
      TexCmd3(hub.Gestion, QStringLiteral("TexCmd3")),
      Cambia(static_cast<platform::Container&>(hub.Gestion)),
      NuevoPaciente(hub) {
  for (int i = 0; i < 10; ++i) {
    platform::Label& l = TexCmd3.add(i);
    l.setBackStyle(0);
    l.setAutoSize(true);
    l.setFontName(QStringLiteral("Arial"));
    l.setFontSize(9);
    l.hide();
  }
  for (int i : {0, 1, 2, 3, 5}) Label8.add(i);

  ListaID.Click = [this] { ListaID_Click(); };
  IDGP.KeyPress = [this](int& k) { IDGP_KeyPress(k); };
  NomP.Click = [this] { NomP_Click(); };
  CmdSalir.Click = [this] { Cierra(); };
  CmdLista.Click = [this] { RellenaListaID(); };
  CmdNuevo.Click = [this] { CmdNuevo_Click(); };
  CmdInforme.Click = [this] { hub_.informes().Abre(); };
  CmdEditor.Click = [this] { CmdEditor_Click(); };
  CmdAyuda.Click = [this] { CmdAyuda_Click(6); };
  CmdSaleEditor.Click = [this] { CmdSaleEditor_Click(); };
  CmdActualiza.Click = [this] { CmdActualiza_Click(); };
  CmdElimina.Click = [this] { CmdElimina_Click(); };
  CmdCambiaID.Click = [this] { CmdCambiaID_Click(); };
  CmdBorraSesion.Click = [this] { hub_.navegador().BorraSesion(); };
  CmdAyudaEditor.Click = [this] { CmdAyuda_Click(7); };
  CmdNuevoPaciente.Click = [this] { CmdNuevoPaciente_Click(); };
  CmdCancelN.Click = [this] { CmdCancelN_Click(); };
  CmdCambia.Click = [this] { CmdCambia_Click(); };
  CmdCancelC.Click = [this] { CmdCancelC_Click(); };
  RelojYaesta.setInterval(1000);
  RelojYaesta.onTimer = [this] { RelojYaesta_Timer(); };

  // Hover captions: each button shows its own and hides the others; the panel hides them all.
  const std::array<platform::PictureButton*, 6> normal{&CmdSalir, &CmdLista, &CmdNuevo,
                                                       &CmdInforme, &CmdEditor, &CmdAyuda};
  const std::array<platform::PictureButton*, 6> editor{&CmdSaleEditor, &CmdActualiza, &CmdElimina,
                                                       &CmdCambiaID, &CmdBorraSesion, &CmdAyudaEditor};
  for (size_t k = 0; k < 6; ++k) {
    normal[k]->MouseMove = [this, e = kAyudaNormal[k]](int, int, double, double) { MuestraAyudaBoton(e); };
    editor[k]->MouseMove = [this, e = kAyudaEditor[k]](int, int, double, double) { MuestraAyudaBoton(e); };
    // Gone when the pointer leaves the button, also straight onto another panel's controls.
    normal[k]->setHoverCaption(&TexCmd3[kAyudaNormal[k]]);
    editor[k]->setHoverCaption(&TexCmd3[kAyudaEditor[k]]);
  }
  const auto ocultaAyudas = [this](int, int, double, double) { MuestraAyudaBoton(-1); };
  hub_.Gestion.MouseMove = ocultaAyudas;
  Botones1.MouseMove = ocultaAyudas;
  Botones3.MouseMove = ocultaAyudas;

  const std::array<std::pair<platform::PictureButton*, const char*>, 12> signos{{
      {&CmdSalir, "\u2302"}, {&CmdLista, "\u2261"}, {&CmdNuevo, "+"}, {&CmdInforme, "\u2399"},
      {&CmdAyuda, "?"}, {&CmdSaleEditor, "\u2190"}, {&CmdActualiza, "\u2713"}, {&CmdElimina, "\u2716"},
      {&CmdCambiaID, "\u21C4"}, {&CmdBorraSesion, "\u232B"}, {&CmdAyudaEditor, "?"}, {&CmdEditor, "\u270E"}}};
  for (const auto& [boton, signo] : signos) boton->setPicture(PintaBoton(QString::fromUtf8(signo), false));
  imgEdit_ = {PintaBoton(QStringLiteral("\u270E"), true), PintaBoton(QStringLiteral("\u270E"), false)};
}

// ---- layout, colours, texts ------------------------------------------------------------------

void PantallaGestion::Coloca() {
  const double W = hub_.width(), H = hub_.height();
  // The frame of the left half: below the title, down to 240 above the bottom.
  const double fy = hub_.Lab5.top() + hub_.Lab5.height() + 120;
  const double fh = std::max(3600.0, H - 240 - fy);
  hub_.Lab5.Click = [this] { Cierra(); };

  TDoctor1.setBackStyle(0);
  TDoctor1.setFontName(QStringLiteral("Arial"));
  TDoctor1.setFontSize(12);
  TDoctor1.move(240, hub_.Lab5.top() + 120, 4000, 360);

  for (platform::Label* l : {&LblIDGP, &LblNomP}) {
    l->setBackStyle(0);
    l->setFontName(QStringLiteral("Arial"));
    l->setFontSize(10);
  }
  LblIDGP.move(120, fy + 1500, 1680, 300);
  IDGP.move(120, fy + 1800, 1680, 420);
  LblNomP.move(2040, fy + 1500, 2880, 300);
  NomP.move(2040, fy + 1800, 2880, 420);
  for (platform::TextBox* t : {&IDGP, &NomP}) {
    t->setFontName(QStringLiteral("Arial"));
    t->setFontSize(12);
    t->setBorderStyle(0);
  }
  // The list stays left of the browser's lists, down to 240 above the frame's bottom.
  ListaID.setFontName(QStringLiteral("Courier New"));
  ListaID.setFontSize(11);
  ListaID.move(120, fy + 2400, 4800, std::max(1200.0, fh - 240 - 2400));

  // The button strips, centred over the name box's right edge; never past the panel's left edge
  // (everything of this half stays left of the results browser's lists, at 5040).
  const double izquierda = std::max(0.0, std::trunc((NomP.left() + NomP.width() - kAnchoBotones) / 2) + 260);
  for (platform::PictureBox* tira : {&Botones1, &Botones3}) {
    tira->move(izquierda, fy + 240, kAnchoBotones, kLadoBoton + 60);
    tira->setBorderStyle(0);
  }
  const std::array<platform::PictureButton*, 6> normal{&CmdSalir, &CmdLista, &CmdNuevo,
                                                       &CmdInforme, &CmdEditor, &CmdAyuda};
  const std::array<platform::PictureButton*, 6> editor{&CmdSaleEditor, &CmdActualiza, &CmdElimina,
                                                       &CmdCambiaID, &CmdBorraSesion, &CmdAyudaEditor};
  for (size_t k = 0; k < 6; ++k) {
    normal[k]->move(kCentros[k] - kLadoBoton / 2, 30, kLadoBoton, kLadoBoton);
    editor[k]->move(kCentros[k] - kLadoBoton / 2, 30, kLadoBoton, kLadoBoton);
  }
  Botones1.show();
  Botones3.hide();
  for (int i = 0; i < 10; ++i) TexCmd3[i].setTop(fy + 1200);
  MuestraAyudaBoton(-1);
  ActualizaEditor();

  // The change-ID panel covers the lower part of the list.
  const double altoCambia = 3720;
  Cambia.move(ListaID.left(), ListaID.top() + ListaID.height() - altoCambia, ListaID.width(), altoCambia);
  Cambia.setBorderStyle(1);
  Cambia.hide();
  const double ancho = ListaID.width();
  const std::array<platform::Label*, 6> rotulos{&Label80, &Label81, &Label82, &Label83, &Label84, &Label85};
  for (platform::Label* l : rotulos) {
    l->setBackStyle(0);
    l->setFontName(QStringLiteral("Arial"));
    l->setFontSize(10);
    l->setWordWrap(true);
  }
  Label80.setFontBold(true);
  Label80.setAlignment(2);
  Label80.move(120, 120, ancho - 240, 360);
  Label81.move(240, 600, 1800, 300);
  ID1.move(240, 900, 1800, 420);
  Label82.move(ancho / 2 + 120, 600, 1800, 300);
  ID2.move(ancho / 2 + 120, 900, 1800, 420);
  for (platform::TextBox* t : {&ID1, &ID2}) {
    t->setFontName(QStringLiteral("Arial"));
    t->setFontSize(12);
    t->setBorderStyle(0);
  }
  ID1.setLocked(true);  // it shows the current ID; the new one is typed beside it
  Label83.move(240, 1500, ancho - 480, 600);
  Label84.move(240, 1500, ancho - 480, 300);
  Label85.move(240, 1860, ancho - 480, 300);
  for (platform::CommandButton* b : {&CmdCambia, &CmdCancelC}) {
    b->setFontName(QStringLiteral("Arial"));
    b->setFontSize(10);
  }
  CmdCambia.move(240, altoCambia - 960, 1800, 540);
  CmdCancelC.move(ancho - 2040, altoCambia - 960, 1800, 540);
  RestauraCambia();

  // The new-patient panel, full screen, its boxes in the middle.
  NuevoPaciente.move(0, 0, W, H);
  NuevoPaciente.hide();
  const double x0 = (W - 6000) / 2, y0 = H / 4;
  for (int i : {0, 1, 2, 3, 5}) {
    platform::Label& l = Label8[i];
    l.setBackStyle(0);
    l.setFontName(QStringLiteral("Arial"));
    l.setFontSize(11);
    l.setWordWrap(true);
  }
  Label8[5].setFontSize(18);
  Label8[5].setFontBold(true);
  Label8[5].setAlignment(2);
  Label8[5].move(0, y0, W, 600);
  Label8[0].move(x0, y0 + 1200, 1800, 300);
  IDNP.move(x0, y0 + 1500, 1800, 420);
  Label8[3].move(x0 + 2160, y0 + 1200, 3840, 300);
  NomN.move(x0 + 2160, y0 + 1500, 3840, 420);
  for (platform::TextBox* t : {&IDNP, &NomN}) {
    t->setFontName(QStringLiteral("Arial"));
    t->setFontSize(12);
    t->setBorderStyle(0);
  }
  Label8[2].move(x0, y0 + 2100, 6000, 300);
  Label8[1].move(x0, y0 + 2520, 6000, 300);
  Label8[1].hide();
  for (platform::CommandButton* b : {&CmdNuevoPaciente, &CmdCancelN}) {
    b->setFontName(QStringLiteral("Arial"));
    b->setFontSize(11);
  }
  CmdNuevoPaciente.move(x0, y0 + 3120, 1800, 540);
  CmdCancelN.move(x0 + 6000 - 1800, y0 + 3120, 1800, 540);
  YaEsta.setBackStyle(1);
  YaEsta.setAlignment(2);
  YaEsta.setFontName(QStringLiteral("Arial"));
  YaEsta.setFontSize(12);
  YaEsta.setFontBold(true);
  YaEsta.setBorderStyle(1);
  YaEsta.move(x0, y0 + 3960, 6000, 420);
  YaEsta.hide();
}

void PantallaGestion::AplicaColores() {
  const platform::Color texto = ColoresTema[1], panel = ColoresTema[2], caja = ColoresTema[3];
  for (platform::Label* l : {&TDoctor1, &LblIDGP, &LblNomP, &Label80, &Label81, &Label82, &Label83, &Label84, &Label85})
    l->setForeColor(texto);
  for (auto* l : TexCmd3.elements()) l->setForeColor(texto);
  for (auto* l : Label8.elements()) l->setForeColor(texto);
  for (platform::TextBox* t : {&IDGP, &NomP, &ID1, &ID2, &IDNP, &NomN}) {
    t->setBackColor(caja);
    t->setForeColor(texto);
  }
  ListaID.setBackColor(caja);
  ListaID.setForeColor(texto);
  for (platform::PictureBox* p : {&Botones1, &Botones3, &Cambia, &NuevoPaciente}) p->setBackColor(panel);
  YaEsta.setBackColor(caja);
  YaEsta.setForeColor(platform::rgb(255, 255, 0));
}

void PantallaGestion::AplicaTextos() {
  const TextosGestion& g = hub_.textos_.gestion;
  for (int i = 0; i < 10; ++i)
    TexCmd3[i].setCaption(QLatin1Char(' ') + g.ayudas[static_cast<size_t>(i)] + QLatin1Char(' '));
  LblIDGP.setCaption(QStringLiteral("ID"));
  LblNomP.setCaption(g.nombre);
  const std::array<platform::Label*, 6> rotulos{&Label80, &Label81, &Label82, &Label83, &Label84, &Label85};
  for (size_t i = 0; i < rotulos.size(); ++i) rotulos[i]->setCaption(g.cambio[i]);
  CmdCambia.setCaption(g.cambiaID);
  CmdCancelC.setCaption(g.cancela);
  Label8[0].setCaption(QStringLiteral("ID"));
  Label8[1].setCaption(g.completa);
  Label8[2].setCaption(g.formatoID);
  Label8[3].setCaption(g.nombre);
  Label8[5].setCaption(g.nuevoPaciente);
  CmdNuevoPaciente.setCaption(g.incluye);
  CmdCancelN.setCaption(g.cancela);
  YaEsta.setCaption(hub_.textos_.mensajes[19]);
  MuestraAyudaBoton(-1);
}

// Shows hover caption `elemento` centred on its button, hiding the others (-1: all hidden).
void PantallaGestion::MuestraAyudaBoton(int elemento) {
  static constexpr std::array<double, 10> desplazamiento{1400, 2360, 1400, 2360, 5240, 500, 4280, 3320, 3320, 4280};
  for (int i = 0; i < 10; ++i) {
    platform::Label& l = TexCmd3[i];
    if (i == elemento) {
      // The browser's delete button erases a test or a session after its view.
      if (i == 6) l.setCaption(hub_.navegador().textoBorra());
      l.setLeft(Botones1.left() + desplazamiento[static_cast<size_t>(i)] - l.width() / 2);
      l.show();
    } else {
      l.hide();
    }
  }
}

void PantallaGestion::ActualizaEditor() {
  CmdEditor.setPicture(imgEdit_[hub_.paciente_.isEmpty() ? 0 : 1]);
}

// ---- opening and closing ---------------------------------------------------------------------

void PantallaGestion::Abre() {
  hub_.Portada.hide();
  Coloca();
  hub_.Gestion.show();
  hub_.navegador().HabilitaEnlace(false);
  const Acceso& a = hub_.acceso_;
  TDoctor1.setCaption(a.quien == Acceso::Quien::Administrador ? QStringLiteral("Admin.")
                      : a.quien == Acceso::Quien::Doctor      ? QStringLiteral("Dr. ") + a.nombre
                                                              : QString());
  QString titulo = hub_.textos_.mensajes[27];
  if (a.quien == Acceso::Quien::Doctor) titulo += QStringLiteral("  ") + TDoctor1.caption();
  hub_.Lab5.setCaption(titulo);
  editable_ = false;
  unionConfirmada_.clear();
  const QString actual = hub_.paciente_;
  IDGP.setText(actual);
  IDNP.setText(actual);
  const std::optional<std::size_t> k = BuscaPaciente(hub_.pacientes_, actual);
  NomP.setText(k ? hub_.pacientes_.pacientes[*k].nombre : QString());
  RellenaListaID();
  IDGP.setFocus();
  hub_.navegador().Muestra();
}

void PantallaGestion::Cierra() {
  NuevoPaciente.hide();
  CmdCancelC_Click();
  YaEsta.hide();
  RelojYaesta.setEnabled(false);
  MuestraAyudaBoton(-1);
  hub_.informes().Oculta();
  hub_.VuelvePortada();
}

// ---- the current patient and the list ------------------------------------------------------

void PantallaGestion::FijaActual(const QString& id) {
  hub_.fijaPaciente(id);
  if (id.isEmpty()) hub_.TDNI.setCaption(QStringLiteral("ID:"));
  ActualizaEditor();
}

// The typed ID reduced to its allowed characters and cut to 9; when something is left it
// becomes the current ID. Looks it up and remembers whether the patient exists.
QString PantallaGestion::FiltraID(const QString& texto) {
  const QString id = veq::FiltraID(texto);
  if (!id.isEmpty()) {
    FijaActual(id);
    IDGP.setText(id);
    IDNP.setText(id);
  }
  const std::optional<std::size_t> k = id.isEmpty() ? std::nullopt : BuscaPaciente(hub_.pacientes_, id);
  existe_ = k.has_value();
  nombreEncontrado_ = k ? hub_.pacientes_.pacientes[*k].nombre : QString();
  return id;
}

void PantallaGestion::MuestraPaciente() {
  NuevoPaciente.hide();
  const QString actual = hub_.paciente_;
  if (actual.isEmpty()) return;
  if (const std::optional<std::size_t> k = BuscaPaciente(hub_.pacientes_, actual))
    NomP.setText(hub_.pacientes_.pacientes[*k].nombre);
  else
    AbreNuevoPaciente(actual, QString(), false);
}

void PantallaGestion::RellenaListaID() {
  OrdenaPacientes(hub_.pacientes_);
  ListaID.clear();
  hub_.navegador().Limpia();
  lineas_.clear();
  const std::vector<FichaPaciente>& p = hub_.pacientes_.pacientes;
  for (std::size_t i = 0; i < p.size(); ++i) {
    ListaID.addItem(LineaPaciente(p[i]));
    lineas_.push_back(i);
  }
}

void PantallaGestion::MuestraSoloPaciente(std::size_t indice) {
  ListaID.clear();
  ListaID.addItem(LineaPaciente(hub_.pacientes_.pacientes[indice]));
  lineas_ = {indice};
}

void PantallaGestion::ListaID_Click() {
  const int linea = ListaID.listIndex();
  if (linea < 0 || static_cast<std::size_t>(linea) >= lineas_.size()) return;
  hub_.navegador().HabilitaEnlace(false);
  hub_.navegador().Limpia();
  // The line's own patient: the list may show a single line (an ID typed with Enter).
  const FichaPaciente f = hub_.pacientes_.pacientes[lineas_[static_cast<std::size_t>(linea)]];
  FijaActual(f.id);
  IDGP.setText(f.id);
  IDNP.setText(f.id);
  NomP.setText(f.nombre);
  editable_ = true;
  hub_.navegador().Muestra();
}

void PantallaGestion::IDGP_KeyPress(int& keyAscii) {
  if (keyAscii == platform::key::Escape) {
    keyAscii = 0;
    FijaActual(QString());
    editable_ = false;
  } else if (keyAscii == platform::key::Enter) {
    keyAscii = 0;
    const QString id = FiltraID(IDGP.text());
    if (id.isEmpty()) return;
    if (existe_) {
      NomP.setText(nombreEncontrado_);
      MuestraSoloPaciente(*BuscaPaciente(hub_.pacientes_, id));
      hub_.navegador().Muestra();
    } else {
      AbreNuevoPaciente(id, QString(), false);
    }
  }
}

// ---- new patients ----------------------------------------------------------------------------

void PantallaGestion::AbreNuevoPaciente(const QString& id, const QString& nombre, bool completa) {
  IDNP.setText(id);
  NomN.setText(nombre);
  Label8[1].setVisible(completa);
  YaEsta.hide();
  NuevoPaciente.show();
  NuevoPaciente.zOrder(0);
  if (id.isEmpty())
    IDNP.setFocus();
  else
    NomN.setFocus();
}

void PantallaGestion::CmdNuevo_Click() { AbreNuevoPaciente(QString(), QString(), false); }

void PantallaGestion::CmdNuevoPaciente_Click() {
  const QString id = FiltraID(IDNP.text());
  if (id.isEmpty()) return;
  if (existe_) {
    NomP.setText(nombreEncontrado_);
    YaEsta.show();
    RelojYaesta.setEnabled(false);
    RelojYaesta.setEnabled(true);
    return;
  }
  const QString nombre = NomN.text();
  if (!NombreAceptable(nombre)) return Avisa(hub_.textos_.gestion.nombreNoValido);
  ListaPacientes nueva = hub_.pacientes_;
  nueva.pacientes.push_back(FichaPaciente{id, nombre});
  OrdenaPacientes(nueva);
  if (!GrabaLista(std::move(nueva))) return;
  NuevoPaciente.hide();
  hub_.MuestraMensaje(QString(), hub_.textos_.mensajes[18], QString());
  RellenaListaID();
  FijaActual(id);
  IDGP.setText(id);
  NomP.setText(nombre);
}

void PantallaGestion::CmdCancelN_Click() {
  FijaActual(QString());
  IDGP.setText(QString());
  IDNP.setText(QString());
  NomP.setText(QString());  // it may show the patient whose ID was typed again
  NuevoPaciente.hide();
}

void PantallaGestion::RelojYaesta_Timer() {
  RelojYaesta.setEnabled(false);
  YaEsta.hide();
}

// ---- name changes ----------------------------------------------------------------------------

void PantallaGestion::NomP_Click() { editable_ = true; }

void PantallaGestion::CmdActualiza_Click() {
  const TextosGestion& g = hub_.textos_.gestion;
  const int linea = ListaID.listIndex();
  const QString texto = linea >= 0 ? ListaID.list(linea) : QString();
  const QString id = texto.left(texto.indexOf(QLatin1Char(' ')));
  if (id.isEmpty()) return Avisa(g.eligePaciente);
  const QString nombre = NomP.text();
  if (nombre.trimmed().isEmpty()) return Avisa(g.faltaNombre);
  const std::optional<std::size_t> k = BuscaPaciente(hub_.pacientes_, id);
  if (!k) return AbreNuevoPaciente(id, nombre, true);
  if (!NombreAceptable(nombre)) return Avisa(g.nombreNoValido);
  ListaPacientes nueva = hub_.pacientes_;
  nueva.pacientes[*k].nombre = nombre;
  if (!GrabaLista(std::move(nueva))) return;
  hub_.MuestraMensaje(hub_.textos_.mensajes[25], QString(), hub_.textos_.mensajes[26]);
  FijaActual(id);
  RellenaListaID();
  // The patient's line again (the list may have shown that line alone before).
  if (const std::optional<std::size_t> j = BuscaPaciente(hub_.pacientes_, id)) {
    const auto it = std::find(lineas_.begin(), lineas_.end(), *j);
    if (it != lineas_.end()) ListaID.setListIndex(static_cast<int>(it - lineas_.begin()));
  }
}

// ---- the editor row --------------------------------------------------------------------------

void PantallaGestion::CmdEditor_Click() {
  if (!editable_ || hub_.paciente_.isEmpty()) return;
  Botones1.hide();
  Botones3.show();
  MuestraAyudaBoton(-1);
}

void PantallaGestion::CmdSaleEditor_Click() {
  Botones3.hide();
  Botones1.show();
  CmdCancelC_Click();
  MuestraAyudaBoton(-1);
}

void PantallaGestion::CmdAyuda_Click(int pagina) { hub_.AlternaAyuda(pagina); }

// ---- deleting a patient ----------------------------------------------------------------------

void PantallaGestion::CmdElimina_Click() {
  if (hub_.paciente_.isEmpty()) return;
  const std::optional<std::size_t> k = BuscaPaciente(hub_.pacientes_, IDGP.text());
  if (!k) return;
  const FichaPaciente f = hub_.pacientes_.pacientes[*k];
  // The question names the patient: the box may hold another ID than the one last picked.
  QString pregunta = hub_.textos_.mensajes[8] + QStringLiteral("\n\n") + f.id;
  if (!f.nombre.isEmpty()) pregunta += QStringLiteral(" - ") + f.nombre;
  if (platform::messageBox(pregunta, platform::MessageButtons::YesNo, platform::MessageIcon::Question) !=
      platform::MessageAnswer::Yes)
    return;
  const ResultadoCambio r = veq::BorraPaciente(hub_.pacientes_, *k, hub_.rutaPacientes_, DiarioDelHub(), hub_.doctor_);
  if (!r.hecho()) return hub_.AvisaEscritura(r.error);
  hub_.pacientes_ = r.lista;
  IDGP.setText(QString());
  IDNP.setText(QString());
  NomP.setText(QString());
  FijaActual(QString());
  editable_ = false;
  MuestraPaciente();
  platform::messageBox(hub_.textos_.mensajes[31], platform::MessageButtons::Ok, platform::MessageIcon::Information);
  RellenaListaID();
}

// ---- changing an ID --------------------------------------------------------------------------

void PantallaGestion::CmdCambiaID_Click() {
  const QString actual = hub_.paciente_;
  if (actual.isEmpty()) return;
  ID1.setText(actual);
  ID2.setText(QString());
  unionConfirmada_.clear();
  RestauraCambia();
  Cambia.show();
  Cambia.zOrder(0);
  ID2.setFocus();
}

void PantallaGestion::RestauraCambia() {
  Label83.show();
  Label84.hide();
  Label85.hide();
  CmdCambia.setBackColor(platform::syscolor::ButtonFace);
}

void PantallaGestion::CmdCancelC_Click() {
  Cambia.hide();
  RestauraCambia();
  unionConfirmada_.clear();
}

void PantallaGestion::CmdCambia_Click() {
  hub_.setMousePointer(platform::MousePointer::Hourglass);
  const QString anterior = ID1.text();
  const QString nuevo = FiltraID(ID2.text());
  if (nuevo.isEmpty() || anterior.isEmpty()) {
    hub_.setMousePointer(platform::MousePointer::Default);
    return;
  }
  // The same ID again changes nothing: a "join" with itself would delete the patient.
  if (nuevo != anterior) {
    if (existe_ && unionConfirmada_ != nuevo) {
      // An existing ID joins two patients: the second press, with the same ID, confirms it.
      Label83.hide();
      Label84.show();
      Label85.show();
      unionConfirmada_ = nuevo;
      CmdCambia.setBackColor(kAzulClaro);
    } else {
      CambiaIdentificador(anterior, nuevo, existe_);
    }
  }
  OrdenaPacientes(hub_.pacientes_);
  hub_.setMousePointer(platform::MousePointer::Default);
  FijaActual(QString());
  RellenaListaID();
}

// Renames the files of `anterior` in every results folder to `nuevo`, then gives the table's
// entries the new ID (after a join the entry of `anterior` goes, the existing one stays) and
// writes the store. Any collision refuses the whole change before a file is touched; a failure
// halfway puts the renamed files back, so files and store always agree.
bool PantallaGestion::CambiaIdentificador(const QString& anterior, const QString& nuevo, bool unir) {
  const TextosGestion& g = hub_.textos_.gestion;
  const PlanCambioPaciente plan =
      PlaneaCambioPaciente(hub_.pacientes_, anterior, nuevo, unir, hub_.rutas_.raizResultados, hub_.doctor_);
  const ResultadoCambio r = CambiaIDPaciente(plan, hub_.rutaPacientes_, DiarioDelHub());
  switch (r.estado) {
    case EstadoCambio::Hecho:
      break;
    case EstadoCambio::Choques: {
      QStringList nombres;
      for (const RenombreResultado& c : r.choques) {
        if (nombres.size() == kChoquesMostrados) {
          nombres << QStringLiteral("...");
          break;
        }
        nombres << c.carpeta.section(QLatin1Char('/'), -1) + QLatin1Char('/') + c.nuevo;
      }
      platform::messageBox(g.choques + QStringLiteral("\n\n") + nombres.join(QLatin1Char('\n')),
                           platform::MessageButtons::Ok, platform::MessageIcon::Warning);
      return false;
    }
    case EstadoCambio::ErrorRenombre:
      platform::messageBox(g.errorRenombre + QStringLiteral("\n\n") + r.error, platform::MessageButtons::Ok,
                           platform::MessageIcon::Warning);
      return false;
    default:
      hub_.AvisaEscritura(r.error);
      return false;
  }
  hub_.pacientes_ = r.lista;

  hub_.MuestraMensaje(hub_.textos_.mensajes[22], QString(), hub_.textos_.mensajes[23]);
  CmdCancelC_Click();
  FijaActual(QString());
  MuestraPaciente();
  hub_.navegador().Limpia();
  return true;
}

// The hub's change log of this month, at this moment.
DiarioCambio PantallaGestion::DiarioDelHub() const {
  return {hub_.rutaDiario_, hub_.hoy_, platform::clock().now().time()};
}

// ---- helpers ---------------------------------------------------------------------------------

bool PantallaGestion::GrabaLista(ListaPacientes nueva) {
  QString error;
  if (!GrabaPacientes(hub_.rutaPacientes_, nueva, &error)) {
    hub_.AvisaEscritura(error);
    return false;
  }
  hub_.pacientes_ = std::move(nueva);
  return true;
}

// A typed name must come back from the store and from the change log exactly as typed, in the
// plain and in the scrambled form: no quote, no control character, nothing the scrambler loses.
bool PantallaGestion::NombreAceptable(const QString& nombre) const {
  return TextoGuardable(nombre) && TextoCodificable(nombre) && TextoGuardableCodificado(nombre);
}

void PantallaGestion::Avisa(const QString& texto) {
  platform::messageBox(texto, platform::MessageButtons::Ok, platform::MessageIcon::Information);
}

}  // namespace veq
