/*
 * Copies the results root to a named folder and restores such a folder, in batches driven by a
 * timer. The two mode buttons decide which action button Frame1 shows, and the caption of
 * LblDirec0 is the folder name that action uses. Starting an action prepares copia_ or
 * restauracion_, records it in trabajo_ and calls EmpiezaProgreso, which locks the controls and
 * starts RelojCopia. Each Paso runs one batch and moves the bar until the work is no longer in
 * progress; Termina then unlocks the controls and reports the result.
 */
#include "admin/panel_copias.h"

#include <QDebug>
#include <cmath>

#include "admin/maqueta.h"
#include "admin/ventana_admin.h"
#include "common/numeros.h"
#include "common/rutas.h"
#include "platform/files.h"
#include "platform/message_box.h"

namespace veq {

namespace {
// The hexadecimal forms at the right put blue first and red last: C0FFFF is blue C0, green FF, red
// FF, the reverse of the order rgb takes.
constexpr platform::Color kBotonMarcado = platform::rgb(0xFF, 0xFF, 0xC0);  // &HC0FFFF
constexpr platform::Color kBoton = platform::rgb(0xC0, 0xC0, 0xFF);         // &HFFC0C0
}  // namespace

PanelCopias::PanelCopias(VentanaAdmin& ventana)
    : v_(ventana),
      Panel(ventana.Menu[7]),
      LbPortada9(Panel),
      CmdCreaCopia(Panel),
      CmdRecuperaCopia(Panel),
      Frame1(static_cast<platform::Container&>(Panel)),
      CmdCopiaResul(Frame1),
      CmdRecuperaResul(Frame1),
      LblDirec0(Frame1),
      LblDirec1(Frame1),
      Frame2(static_cast<platform::Container&>(Panel)),
      ListaCopias(Frame2),
      LblDirec2(Panel),
      Progreso(static_cast<platform::Container&>(Panel)),
      Shape1(Progreso),
      Shape2(Progreso),
      ImgAyuda8(Panel),
      CmdM7(Panel) {
  CmdCreaCopia.Click = [this] { CreaCopia(); };
  CmdRecuperaCopia.Click = [this] { RecuperaCopia(); };
  ListaCopias.Click = [this] {
    const int i = ListaCopias.listIndex();
    // RellenaCopias fills the list from copias_ in order, so row i is copias_[i]. An index outside
    // it, as when no row is selected, is ignored.
    if (i < 0 || i >= copias_.size()) return;
    LblDirec0.setCaption(copias_[i]);
    CmdRecuperaResul.setEnabled(true);
  };
  CmdCopiaResul.Click = [this] { CopiaResul(); };
  CmdRecuperaResul.Click = [this] { RecuperaResul(); };
  CmdM7.Click = [this] {
    // The panel cannot be left while the timer is running a job.
    if (enCurso()) return;
    Panel.hide();
    v_.OcultaAyuda();
    v_.Menu0.show();
  };
  // A minimal interval starts the next batch almost at once, while still letting the window handle
  // its events between two batches.
  RelojCopia.setInterval(1);
  RelojCopia.onTimer = [this] { Paso(); };
}

// Abre calls this at each opening, so it also resets the panel: Frame1, the progress bar and
// LblDirec2 are hidden and both mode buttons get the unmarked colour.
void PanelCopias::Coloca() {
  const double W = std::floor(v_.width()), H = std::floor(v_.height());
  Panel.hide();
  Panel.move(0, 0, W, H);
  Panel.setPicture(PintaTwips(ImagenAdmin::Fondo, W, H, 5));
  EstiloRotulo(LbPortada9, 24);
  LbPortada9.move(Centra(0, W, LbPortada9.width()), 240);
  const double anchoBoton = 4800, altoBoton = 720;
  // The free width is split into three equal gaps. With W 15000, g is 1800: the buttons start at
  // 1800 and 8400, and the second ends at 13200, 1800 short of the edge.
  const double g = Redondea((W - 2 * anchoBoton) / 3);
  for (platform::CommandButton* b : {&CmdCreaCopia, &CmdRecuperaCopia}) {
    b->setBackColor(kBoton);
    b->setFontName(QStringLiteral("Arial"));
    b->setFontSize(12);
    b->setFontBold(true);
  }
  CmdCreaCopia.move(g, 1440, anchoBoton, altoBoton);
  CmdRecuperaCopia.move(anchoBoton + 2 * g, 1440, anchoBoton, altoBoton);
  Frame1.setBorderStyle(0);
  Frame1.setBackColor(ColorMarco);
  Frame2.setBorderStyle(0);
  Frame2.setBackColor(ColorMarco);
  // The frames are centred on one third and two thirds of the width. With W 18000 they start at
  // 3300 and 9300; they stay clear of each other from W 16200 up.
  Frame1.move(std::floor(W / 3 - 5400.0 / 2), 4080, 5400, 3000);
  Frame2.move(std::floor(2 * W / 3 - 5400.0 / 2), 4080, 5400, 2860);
  Frame1.hide();
  // Both action buttons occupy the same place, so each mode must show one and hide the other.
  CmdCopiaResul.move(600, 240, 4200, 720);
  CmdRecuperaResul.move(600, 240, 4200, 720);
  for (platform::Label* l : {&LblDirec0, &LblDirec1, &LblDirec2}) EstiloRotulo(*l, 12);
  LblDirec0.move(600, 1200);
  LblDirec1.move(240, 2000);
  ListaCopias.setFontName(QStringLiteral("Arial"));
  ListaCopias.setFontSize(12);
  ListaCopias.move(240, 600, 4920, 1860);
  ImgAyuda8.setStretch(true);
  ImgAyuda8.move(W * 28 / 30, H / 40, W / 20, W / 20);
  ImgAyuda8.setPicture(PintaTwips(ImagenAdmin::Ayuda, W / 20, W / 20));
  CmdM7.setStretch(true);
  CmdM7.move(W / 40, H * 36 / 40, W / 6, H / 13);
  CmdM7.setPicture(PintaTwips(ImagenAdmin::Boton, W / 6, H / 13));
  Progreso.setBorderStyle(0);
  Progreso.setBackColor(ColorMarco);
  Progreso.move(Centra(0, W, W / 2), H * 4 / 5, W / 2, 360);
  // Both shapes start with no width; Paso widens them together as the work advances.
  for (platform::Shape* s : {&Shape1, &Shape2}) {
    s->setBackStyle(1);
    s->setBackColor(ColorTexto);
    s->setBorderColor(ColorTexto);
    s->move(0, 0, 0, 360);
  }
  Shape2.setHeight(120);
  Progreso.hide();
  LblDirec2.move(Centra(0, W, LblDirec2.width()), 2880);
  LblDirec2.hide();
}

void PanelCopias::AplicaColores() {
  for (platform::Label* l : {&LbPortada9, &LblDirec0, &LblDirec1, &LblDirec2}) l->setForeColor(ColorTexto);
  ListaCopias.setBackColor(ColorLista);
  ListaCopias.setForeColor(ColorTexto);
}

void PanelCopias::AplicaTextos() {
  const TextosAdmin& t = v_.textos_;
  LbPortada9.setCaption(t[Rotulo::Menu5]);
  CmdCreaCopia.setCaption(t[Rotulo::CmdCreaCopia]);
  CmdRecuperaCopia.setCaption(t[Rotulo::CmdRecuperaCopia]);
  CmdCopiaResul.setCaption(t[Rotulo::CmdCopiaResul]);
  CmdRecuperaResul.setCaption(t[Rotulo::CmdRecuperaResul]);
  LblDirec1.setCaption(t[Rotulo::LblDirec1]);
  LblDirec2.setCaption(t[Rotulo::LblDirec2]);
}

// ColocaCopias at each opening: no mode chosen, the list read again.
void PanelCopias::Abre() {
  v_.Menu0.hide();
  Coloca();
  AplicaColores();
  AplicaTextos();
  RellenaCopias();
  // One row more than the number of copies is allowed for, with a floor of 1860: three copies need
  // 1740 and get 1860, five get 2610. Frame2 is kept 1000 taller than the list.
  const double alto = std::max(1860.0, (copias_.size() + 1) * 435.0);
  ListaCopias.setHeight(alto);
  Frame2.setHeight(alto + 1000);
  Frame2.show();
  LblDirec0.setCaption(QString());
  Panel.show();
}

// copias_ and the visible rows are refilled together; the click handler and the check in
// RecuperaResul depend on their agreement.
void PanelCopias::RellenaCopias() {
  copias_ = platform::listFolders(v_.rutas_.carpetaCopias);
  ListaCopias.clear();
  for (const QString& c : copias_) ListaCopias.addItem(c);
}

void PanelCopias::CreaCopia() {
  if (enCurso()) return;
  CmdCreaCopia.setBackColor(kBotonMarcado);
  CmdRecuperaCopia.setBackColor(kBoton);
  Frame1.show();
  CmdCopiaResul.show();
  CmdRecuperaResul.hide();
  LblDirec1.hide();
  LblDirec2.hide();
  // The proposed name is worked out from the copies already listed and the window's current day,
  // so copias_ has to be up to date here.
  LblDirec0.setCaption(PropuestaCopia(copias_, v_.hoy_));
}

void PanelCopias::RecuperaCopia() {
  if (enCurso()) return;
  CmdCreaCopia.setBackColor(kBoton);
  CmdRecuperaCopia.setBackColor(kBotonMarcado);
  Frame1.show();
  CmdCopiaResul.hide();
  CmdRecuperaResul.show();
  // Restoring stays disabled until a row is clicked. The caption is emptied below as well, so a
  // name proposed for a new copy does not carry over into this mode.
  CmdRecuperaResul.setEnabled(false);
  LblDirec1.show();
  LblDirec0.setCaption(QString());
  LblDirec2.show();
}

// With no job the fraction is 0. Paso must therefore read it before Termina resets trabajo_.
double PanelCopias::progreso() const {
  switch (trabajo_) {
    case Trabajo::Copia: return copia_.fraccion();
    case Trabajo::Restauracion: return restauracion_.fraccion();
    case Trabajo::Ninguno: break;
  }
  return 0;
}

void PanelCopias::EmpiezaProgreso() {
  v_.MuestraMensaje(QString(), v_.textos_.mensajes[31], QString());
  v_.mensajero.setEnabled(false);  // the message stays until the work ends
  v_.setMousePointer(platform::MousePointer::Hourglass);
  // Termina enables this same set again, so a control added to one list has to be added to the
  // other.
  for (platform::Control* c : std::initializer_list<platform::Control*>{&CmdCreaCopia, &CmdRecuperaCopia, &CmdCopiaResul,
                                                                         &CmdRecuperaResul, &ListaCopias, &CmdM7})
    c->setEnabled(false);
  Shape1.setWidth(0);
  Shape2.setWidth(0);
  Progreso.show();
  Progreso.zOrder(0);
  // Enabling the timer makes enCurso true and brings the first Paso. It comes last, when the bar
  // is already at zero and the controls are locked.
  RelojCopia.setEnabled(true);
}

void PanelCopias::CopiaResul() {
  const QString nombre = LblDirec0.caption();
  // The name becomes part of a path, so it has to pass NombreArchivoSeguro before it is joined to
  // the copies folder.
  if (enCurso() || nombre.isEmpty() || !NombreArchivoSeguro(nombre)) return;
  rutaTrabajo_ = v_.rutas_.carpetaCopias + u'/' + nombre;
  // A fresh object drops the counts and error of the previous run. The hook is set after this
  // assignment, which would otherwise overwrite it.
  copia_ = CopiaPorPasos();
  copia_.antesDeCopiar = antesDeCopiar;
  QString error;
  // If the copy cannot start, trabajo_ stays Ninguno and the timer stays off, so the panel remains
  // usable.
  if (!copia_.empieza(v_.rutas_.raizResultados, rutaTrabajo_, &error)) {
    platform::messageBox(v_.textos_.mensajes[MensajeCopiaFallida] + u'\n' + error, platform::MessageButtons::Ok,
                         platform::MessageIcon::Warning);
    return;
  }
  trabajo_ = Trabajo::Copia;
  EmpiezaProgreso();
}

void PanelCopias::RecuperaResul() {
  const QString nombre = LblDirec0.caption();
  // Beyond the checks made for a copy, the name must be one of the listed folders. The question to
  // the user comes next, before any work begins.
  if (enCurso() || nombre.isEmpty() || !copias_.contains(nombre) || !NombreArchivoSeguro(nombre)) return;
  if (platform::messageBox(v_.textos_.mensajes[29], platform::MessageButtons::OkCancel,
                           platform::MessageIcon::Question) != platform::MessageAnswer::Ok)
    return;
  rutaTrabajo_ = v_.rutas_.carpetaCopias + u'/' + nombre;
  restauracion_ = RestauracionPorPasos();
  restauracion_.copia().antesDeCopiar = antesDeCopiar;
  restauracion_.antesDeCambiar = antesDeCambiar;
  QString error;
  // The direction is the reverse of a copy: the chosen folder is the source and the results root
  // the destination.
  if (!restauracion_.empieza(rutaTrabajo_, v_.rutas_.raizResultados, &error)) {
    qWarning().noquote() << "VEQ_Admin: not a results copy:" << error;
    // QString::replace changes the string in place, so it works on a local copy and the shared
    // text table keeps its carriage returns.
    QString aviso = v_.textos_.mensajes[34];
    platform::messageBox(aviso.replace(u'\r', u'\n'), platform::MessageButtons::Ok, platform::MessageIcon::Warning);
    return;
  }
  trabajo_ = Trabajo::Restauracion;
  EmpiezaProgreso();
}

void PanelCopias::Paso() {
  // The timer is off during a batch, so a tick cannot enter Paso again while files are being
  // handled. It is turned on again only if work remains.
  RelojCopia.setEnabled(false);
  // Starting from Fallida makes a tick without a job stop the timer instead of running on for
  // ever.
  CopiaPorPasos::Estado e = CopiaPorPasos::Estado::Fallida;
  if (trabajo_ == Trabajo::Copia)
    e = copia_.paso(ArchivosPorPaso);
  else if (trabajo_ == Trabajo::Restauracion)
    e = restauracion_.paso(ArchivosPorPaso);
  // The bar is filled in proportion: 9000 wide with a fraction of 0.25 gives 2250.
  const double ancho = std::floor(Progreso.width() * progreso());
  Shape1.setWidth(ancho);
  Shape2.setWidth(ancho);
  if (e == CopiaPorPasos::Estado::EnCurso) {
    RelojCopia.setEnabled(true);
    return;
  }
  Termina();
}

void PanelCopias::Termina() {
  // The finished job is remembered before the field is cleared, because the branches below still
  // need to know which one it was.
  const Trabajo trabajo = trabajo_;
  trabajo_ = Trabajo::Ninguno;
  v_.setMousePointer(platform::MousePointer::Default);
  Progreso.hide();
  v_.Mensaje.hide();
  for (platform::Control* c : std::initializer_list<platform::Control*>{&CmdCreaCopia, &CmdRecuperaCopia, &CmdCopiaResul,
                                                                         &CmdRecuperaResul, &ListaCopias, &CmdM7})
    c->setEnabled(true);
  const TextosAdmin& t = v_.textos_;
  if (trabajo == Trabajo::Copia) {
    // Both conditions count: a copy that stops at 950 of 1000 files is treated as failed even if
    // it left no error text.
    if (copia_.hechos() < copia_.total() || !copia_.error().isEmpty()) {
      // An incomplete copy is no backup: it goes, so it can never be restored by mistake.
      platform::removeTree(rutaTrabajo_);
      // The list is read again before the message, so the removed folder is no longer offered when
      // the user returns to the panel.
      RellenaCopias();
      platform::messageBox(t.mensajes[MensajeCopiaFallida] + u'\n' + copia_.error(), platform::MessageButtons::Ok,
                           platform::MessageIcon::Warning);
      return;
    }
    RellenaCopias();
    platform::messageBox(t.mensajes[28], platform::MessageButtons::Ok, platform::MessageIcon::Information);
    return;
  }
  // After a failed restore the tables in memory are not read again; only a restore without error
  // reaches the reload below.
  if (!restauracion_.error().isEmpty()) {
    RellenaCopias();
    platform::messageBox(t.mensajes[MensajeRestauraFallida] + u'\n' + restauracion_.error(),
                         platform::MessageButtons::Ok, platform::MessageIcon::Warning);
    return;
  }
  // The tables the program holds are those of the old root: they are read again from the new
  // one, so no later change writes the old tables back.
  QString error;
  if (!v_.RecargaAlmacenes(&error)) v_.AvisaEscritura(error);
  RellenaCopias();
  // This notice is additional: the restore has succeeded, and its success message follows in
  // either case.
  if (!restauracion_.restoAnterior().isEmpty())
    platform::messageBox(t.mensajes[MensajeRestoAnterior] + u'\n' + restauracion_.restoAnterior(),
                         platform::MessageButtons::Ok, platform::MessageIcon::Warning);
  platform::messageBox(t.mensajes[30] + rutaTrabajo_, platform::MessageButtons::Ok, platform::MessageIcon::Information);
}

}  // namespace veq
