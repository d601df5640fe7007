// The window's making, the end of the program and the message panel.
#include <QCoreApplication>
#include <QDebug>

#include "admin/agenda.h"
#include "admin/panel_cambios.h"
#include "admin/panel_clave.h"
#include "admin/panel_copias.h"
#include "admin/panel_doctores.h"
#include "admin/panel_excel.h"
#include "admin/panel_pacientes.h"
#include "admin/ventana_admin.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include <QDir>

namespace veq {

// Connects the timers and builds the panels; Form_Load waits for Load. The handlers capture this,
// so the window must stay at one address.
VentanaAdmin::VentanaAdmin(const QString& carpetaRaiz) : rutas_(RutasDeRaiz(carpetaRaiz)) {
  Load = [this] { Form_Load(); };
  RelojInicio.onTimer = [this] { RelojInicio_Timer(); };
  mensajero.onTimer = [this] { mensajero_Timer(); };
  mensajero.setInterval(1500);
  RelojPausa.onTimer = [this] { RelojPausa_Timer(); };
  RelojPausa.setInterval(1000);
  setCaption(QStringLiteral("VEQ_Admin"));
  for (int i = 1; i <= 7; ++i) Menu.add(i);
  // Each panel receives a window still being built, so its constructor cannot use a panel created
  // further down. The agenda comes last, when all six exist.
  panelClave_ = std::make_unique<PanelClave>(*this);
  panelCambios_ = std::make_unique<PanelCambios>(*this);
  panelPacientes_ = std::make_unique<PanelPacientes>(*this);
  panelDoctores_ = std::make_unique<PanelDoctores>(*this);
  panelExcel_ = std::make_unique<PanelExcel>(*this);
  panelCopias_ = std::make_unique<PanelCopias>(*this);
  agenda_ = std::make_unique<Agenda>(*this);
}

// Defined here, where the panel headers are included, because a unique_ptr needs the complete type
// to delete it.
VentanaAdmin::~VentanaAdmin() = default;

// Stops the timers so that no handler runs on a closed program. The code is also stored, since
// exit() does nothing when no event loop is running. It returns to its caller and needs the panels
// already built.
void VentanaAdmin::Termina(int codigo) {
  terminado_ = true;
  codigoSalida_ = codigo;
  RelojInicio.setEnabled(false);
  mensajero.setEnabled(false);
  RelojPausa.setEnabled(false);
  panelCopias_->RelojCopia.setEnabled(false);
  panelPacientes_->RelojYaesta.setEnabled(false);
  hide();
  QCoreApplication::exit(codigo);
}

// A start-up step that failed: its number for the operator, the detail for the log.
void VentanaAdmin::FallaArranque(int paso, const QString& detalle) {
  qWarning().noquote() << "VEQ_Admin: start-up step" << paso << "failed:" << detalle;
  platform::messageBox(QStringLiteral("Error %1").arg(paso), platform::MessageButtons::Ok,
                       platform::MessageIcon::Critical);
  // Termina returns, so the start-up step that called this must leave by itself.
  Termina(1);
}

void VentanaAdmin::AvisaEscritura(const QString& error) {
  qWarning().noquote() << "VEQ_Admin: a file could not be written:" << error;
  platform::messageBox(textos_.mensajes[MensajeNoGrabado] + QStringLiteral("\n") + error, platform::MessageButtons::Ok,
                       platform::MessageIcon::Warning);
}

// An empty line hides its label, so a message may use one, two or three of them.
void VentanaAdmin::MuestraMensaje(const QString& linea0, const QString& linea1, const QString& linea2) {
  const std::array<const QString*, 3> lineas{&linea0, &linea1, &linea2};
  for (int i = 0; i < 3; ++i) {
    Lineas[i].setCaption(*lineas[static_cast<std::size_t>(i)]);
    Lineas[i].setVisible(!lineas[static_cast<std::size_t>(i)]->isEmpty());
  }
  Mensaje.show();
  Mensaje.zOrder(0);
  // Off and on again, so a message that replaces another gets a full interval.
  mensajero.setEnabled(false);
  mensajero.setEnabled(true);
}

// Turned off first so that it fires once per message. Both panel calls follow any message, not
// just their own panel's.
void VentanaAdmin::mensajero_Timer() {
  mensajero.setEnabled(false);
  Mensaje.hide();
  panelCambios_->OcultaNoExiste();
  panelClave_->CierraTrasCambio();
}

void VentanaAdmin::Imprime(const QStringList& lineas) {
  platform::PrintSettings ajustes = platform::defaultPrintSettings();
  ajustes.documentName = QStringLiteral("VEQ_Admin");
  const platform::PrintOutcome r =
      platform::printLines(lineas, {QStringLiteral("Courier New"), 10}, platform::PageOrientation::Portrait, ajustes);
  // A failure is reported first, then a PDF made in place of paper, with the printer's problem if
  // one is known. Printing on paper shows nothing.
  if (!r.ok)
    platform::messageBox(textos_.mensajes[MensajeNoImprime] + u'\n' + r.error, platform::MessageButtons::Ok,
                         platform::MessageIcon::Warning);
  else if (r.toPdf)
    platform::messageBox((r.printerProblem.isEmpty() ? textos_.mensajes[MensajeEnPdf] : r.printerProblem) + u'\n' +
                             QDir::toNativeSeparators(r.destination),
                         platform::MessageButtons::Ok, platform::MessageIcon::Information);
}

}  // namespace veq
