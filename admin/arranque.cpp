// Start-up of the administration program: the folders, a first results root, the common
// settings, then the numbered steps that load, convert and clean the stores and lay out the
// panels, ending on the cover.
#include <QDebug>
#include <cmath>

#include "admin/limpieza_ids.h"
#include "admin/migraciones.h"
#include "admin/panel_cambios.h"
#include "admin/panel_clave.h"
#include "admin/panel_copias.h"
#include "admin/panel_doctores.h"
#include "admin/panel_excel.h"
#include "admin/panel_pacientes.h"
#include "admin/ventana_admin.h"
#include "common/almacenes_iniciales.h"
#include "common/diario_cambios.h"
#include "common/enlace.h"
#include "common/textos_lectura.h"
#include "common/textos_plataforma.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/screen.h"

namespace veq {

// Prepares what the numbered steps depend on, then leaves them to RelojInicio_Timer. The results
// root must be in place before the store paths are used, and the settings are read before the
// window is laid out so that later messages come in the chosen language.
void VentanaAdmin::Form_Load() {
  // Language 0 until the settings say otherwise: the first messages, and why a file failed.
  FijaTextosPlataforma(0);
  QString error;
  // A missing backup folder is reported but does not stop start-up, unlike a failure of the
  // results root or the common settings, whose methods show their own message and end the program.
  if (!platform::createFolder(rutas_.carpetaCopias)) AvisaEscritura(rutas_.carpetaCopias);
  if (!PreparaResultados()) return;
  rutaPacientes_ = rutas_.raizResultados + u'/' + QLatin1String(ArchivoPacientes);
  rutaDoctores_ = rutas_.raizResultados + u'/' + QLatin1String(ArchivoDoctores);
  // The date is taken once: the log's path and the date of the entries written while loading both
  // come from this value.
  hoy_ = platform::clock().today();
  fechaTexto_ = FechaCambio(hoy_);
  rutaDiario_ = RutaDiario(rutas_.raizResultados, hoy_, LugarDiario::Administracion);
  if (!LeeComunes()) return;
  move(0, 0, platform::screenWidthTwips(), platform::screenHeightTwips());
  Aviso.setAutoSize(true);
  Aviso.setBackStyle(0);
  Aviso.setFontName(QStringLiteral("Arial"));
  Aviso.setFontSize(16);
  Aviso.setFontBold(true);
  Aviso.setCaption(QString());
  Aviso.move(width() / 4, height() / 2, width() / 2, 600);
  Aviso.setAlignment(2);
  Aviso.show();
  PreparaMensaje();
  RelojInicio.setInterval(20);
  RelojInicio.setEnabled(true);
}

// The message panel, centred on the screen, with its three lines.
void VentanaAdmin::PreparaMensaje() {
  const double ancho = std::floor(width() / 2), alto = 1800;
  Mensaje.hide();
  Mensaje.setBorderStyle(0);
  Mensaje.setBackColor(ColorMarco);
  Mensaje.move(std::floor((width() - ancho) / 2), std::floor((height() - alto) / 2), ancho, alto);
  Mensajito.setBorderStyle(0);
  Mensajito.setBackColor(ColorPanel);
  Mensajito.move(120, 120, ancho - 240, alto - 240);
  // Inside an inner height of 1560 the lines start at 120, 600 and 1080, each 420 high, so the
  // last ends at 1500. Existing labels are reused if this runs again.
  for (int i = 0; i < 3; ++i) {
    platform::Label& l = Lineas.exists(i) ? Lineas[i] : Lineas.add(i);
    l.setBackStyle(0);
    l.setAlignment(2);
    l.setFontName(QStringLiteral("Arial"));
    l.setFontSize(14);
    l.setFontBold(true);
    l.setForeColor(ColorTexto);
    l.move(0, 120 + i * 480, ancho - 240, 420);
  }
}

// A first run: the results root with its two stores.
bool VentanaAdmin::PreparaResultados() {
  // Putting back a root set aside by an unfinished restore comes first. Creating an empty root
  // before that would take the name the old results need to return to.
  const QString res = rutas_.raizResultados;
  QString aviso, error;
  if (RecuperaRaizApartada(res, &aviso))
    qInfo().noquote() << "VEQ_Admin: the results root set aside by an unfinished restore was put back:" << aviso;
  // An existing root is accepted as it is; its stores are checked later, when they are loaded.
  if (platform::isFolder(res)) return true;
  const QString apartada = res + QLatin1String(SufijoRaizApartada);
  // The set-aside root is still there, so no new one is made: the error filled in here skips both
  // creation steps below and ends the program with the old results left in their folder.
  if (platform::exists(apartada)) {
    // Why the move failed, when the platform said.
    error = textosLectura().parte.arg(apartada, textosLectura().apartadosSinDevolver);
    if (!aviso.isEmpty()) error += QStringLiteral("\n") + aviso;
  }
  // Each step runs only while error is empty, so the first failure is the one shown.
  if (error.isEmpty() && !platform::createFolder(res)) error = platform::texts().cannotCreateFolder.arg(res);
  if (error.isEmpty()) CreaAlmacenesIniciales(res, NombrePacienteInicialAdministracion, &error);
  if (!error.isEmpty()) {
    qWarning().noquote() << "VEQ_Admin: the results root could not be made:" << error;
    platform::messageBox(QStringLiteral("Error: ") + error, platform::MessageButtons::Ok,
                         platform::MessageIcon::Critical);
    Termina(1);
    return false;
  }
  return true;
}

// Settings that cannot be read end the program. When read, they are kept whole in comunes_, which
// GrabaComunes later uses as the base for writing.
bool VentanaAdmin::LeeComunes() {
  FalloLectura fallo;
  const QString ruta = rutas_.carpetaPref + QLatin1String(ArchivoComunes);
  const std::optional<ConfigComunes> c = LeeConfigComunes(ruta, &fallo);
  if (!c) {
    qWarning().noquote() << "VEQ_Admin: Pref/Comunes:" << fallo.detalle;
    platform::messageBox(QStringLiteral("Error de carga: ") + ruta + QStringLiteral("\n") + fallo.detalle,
                         platform::MessageButtons::Ok, platform::MessageIcon::Critical);
    Termina(1);
    return false;
  }
  comunes_ = *c;
  idioma_ = comunes_.idioma;
  FijaTextosPlataforma(idioma_);
  return true;
}

// Everything the file held, with this program's language in its place.
bool VentanaAdmin::GrabaComunes() {
  // Works on a copy, so comunes_ changes only once the file has been written and keeps its
  // previous content after a failure.
  ConfigComunes c = comunes_;
  c.idioma = idioma_;
  QString error;
  if (!GrabaConfigComunes(rutas_.carpetaPref + QLatin1String(ArchivoComunes), c, &error)) {
    AvisaEscritura(error);
    return false;
  }
  comunes_ = c;
  return true;
}

// Forgets the current patient first, then takes the one in the program file only if toma is set
// and the ID is not empty. A file that cannot be read simply leaves no patient chosen.
void VentanaAdmin::LeePrograma() {
  const std::optional<DatosPrograma> d = LeeDatosPrograma(rutas_.carpetaPref + QLatin1String(ArchivoPrograma));
  pacienteActual_.clear();
  pacienteElegido_ = false;
  if (!d || !d->toma || d->paciente.isEmpty()) return;
  pacienteActual_ = d->paciente;
  pacienteElegido_ = true;
  Paciente.setCaption(QStringLiteral("ID: ") + pacienteActual_);
  Paciente.show();
}

void VentanaAdmin::RelojInicio_Timer() {
  // The timer is switched off at once so that start-up runs a single time.
  RelojInicio.setEnabled(false);
  int paso = 0;
  Aviso.show();
  paso = 2;
  int pasoCarga = 10;
  // pasoCarga comes back with the step the loader reached. Steps 10 to 13 are reported under their
  // own number; a stop at 14, where the stores are read, is reported as 2, the number the store
  // readers use themselves. Nothing more is reported once terminado_ is set.
  if (!CargaInicio(pasoCarga)) {
    // The loader names its own steps until the patient store is read.
    if (!terminado_) FallaArranque(pasoCarga < 14 ? pasoCarga : paso, QStringLiteral("loading the stores"));
    return;
  }
  paso = 3;
  if (!PreparaCambios()) return;
  paso = 4;
  Aviso.setCaption(textos_.mensajes[3]);
  ColoresInterfaz();
  paso = 5;
  ColocaPortada();
  paso = 6;
  ColocaMenu();
  paso = 7;
  panelPacientes_->Coloca();
  panelDoctores_->Coloca();
  panelClave_->Coloca();
  panelCambios_->Coloca();
  panelCopias_->Coloca();
  paso = 8;
  // The results are counted before the spreadsheet panel is placed, the same order
  // RecargaAlmacenes keeps.
  CuentaPruebas();
  panelExcel_->Coloca();
  Aviso.setCaption(QString());
  LeePrograma();
  Aviso.hide();
  for (auto* m : Menu.elements()) m->hide();
  // The cover and the window are shown before the first code box is given the focus.
  Portada.show();
  show();
  Clave[0].setFocus();
  fallosClave_ = 0;
  iniciado_ = true;
}

// Sets paso before each piece of work so the caller can tell where it stopped. Trouble in steps 11
// and 12 is only announced and loading goes on; a language failure that ends the program, or a
// store that cannot be loaded, returns false.
bool VentanaAdmin::CargaInicio(int& paso) {
  paso = 10;
  CargaIdioma();
  if (terminado_) return false;
  paso = 11;
  const ResultadoFechas fechas = FechaResultados(rutas_.raizResultados);
  if (!fechas.fallos.isEmpty())
    AvisaEscritura(fechas.fallos.join(QStringLiteral(", ")));
  paso = 12;
  QString error;
  if (!CreaResultadosCaracteres(rutas_.raizResultados, &error))
    platform::messageBox(QStringLiteral("Error: ") + error, platform::MessageButtons::Ok, platform::MessageIcon::Warning);
  paso = 13;
  Aviso.setCaption(textos_.mensajes[4]);
  paso = 14;
  // The doctors are not read if the patients failed.
  return LeePacientesInicio() && LeeDoctoresInicio();
}

// The patient store: created when missing, converted from the old plain form, cleaned of the
// characters an ID may not hold (its result files following), sorted and written back.
bool VentanaAdmin::LeePacientesInicio() {
  QString error;
  if (!CargaPacientes(&error)) {
    FallaArranque(2, error);
    return false;
  }
  return true;
}

// Reads, converts, cleans, sorts and saves the patients, and replaces pacientes_ only after the
// save, so a failure leaves the list in memory untouched. It reports through error, which must not
// be null, instead of ending start-up, so RecargaAlmacenes can use it too.
bool VentanaAdmin::CargaPacientes(QString* error) {
  QString e;
  // A new store is written to disk and then read back below like an existing one.
  if (!platform::exists(rutaPacientes_) &&
      !GrabaPacientes(rutaPacientes_, PacientesIniciales(NombrePacienteInicialAdministracion), &e)) {
    *error = e;
    return false;
  }
  FalloLectura fallo;
  std::optional<ListaPacientes> lista = LeePacientes(rutaPacientes_, &fallo);
  if (!lista) {
    *error = rutaPacientes_ + QStringLiteral(": ") + fallo.detalle;
    return false;
  }
  ListaPacientes pacientes = lista->forma == FormaPacientes::Plana ? ConviertePacientes(*lista) : std::move(*lista);
  // An empty ID names nobody (the old form's placeholder): such entries go.
  std::erase_if(pacientes.pacientes, [](const FichaPaciente& p) { return p.id.isEmpty(); });
  // This may already rename result files on disk, before the store holds the new IDs; hence the
  // undo when the save fails.
  const LimpiezaIDs limpieza = LimpiaIDsConResultados(pacientes, rutas_.raizResultados);
  OrdenaPacientes(pacientes);
  if (!GrabaPacientes(rutaPacientes_, pacientes, &e)) {
    // The store keeps the old IDs: so must the files.
    QString deshecho;
    DeshaceRenombres(limpieza.renombres, &deshecho);
    *error = e + QLatin1Char(' ') + deshecho;
    return false;
  }
  pacientes_ = std::move(pacientes);
  ordenPorID_ = true;
  // Changes are logged only now that the store is saved. The log folder is created first, since
  // PreparaCambios has not run yet at start-up.
  if (!limpieza.cambios.empty()) {
    platform::createFolder(rutas_.raizResultados + u'/' + QLatin1String(CarpetaCambios));
    for (const CambioIDLimpieza& c : limpieza.cambios) {
      const QString& id = IDLimpio(c.anterior);
      const std::optional<std::size_t> k = BuscaPaciente(pacientes_, id);
      const QString nombre = k ? pacientes_.pacientes[*k].nombre : QString();
      // Positions in the log count from 1 in the sorted list: index 0 is written as 1, and 0 means
      // the ID was not found.
      const int posicion = k ? static_cast<int>(*k) + 1 : 0;
      // An entry that cannot be written is announced, but the patients still count as loaded.
      if (!AnotaCambio(rutaDiario_, hoy_, platform::clock().now().time(),
                       CambioIDPaciente(posicion, id, nombre, c.anterior), &e))
        AvisaEscritura(e);
    }
  }
  // IDs that could not be cleaned stay in the list and are named together in one message.
  if (!limpieza.sinLimpiar.isEmpty())
    platform::messageBox(textos_.mensajes[MensajeIDsSinLimpiar] + QStringLiteral("\n") +
                             limpieza.sinLimpiar.join(QStringLiteral(", ")),
                         platform::MessageButtons::Ok, platform::MessageIcon::Warning);
  return true;
}

bool VentanaAdmin::LeeDoctoresInicio() {
  QString error;
  if (!CargaDoctores(&error)) {
    FallaArranque(2, error);
    return false;
  }
  return true;
}

// Creates the store if it is missing, then reads and sorts it. Unlike the patients, the sorted
// list is not written back here. error must not be null.
bool VentanaAdmin::CargaDoctores(QString* error) {
  if (CreaDoctoresSiFalta(rutaDoctores_, error) == ResultadoCreacion::Fallo) return false;
  FalloLectura fallo;
  std::optional<ListaDoctores> doctores = LeeDoctores(rutaDoctores_, &fallo);
  if (!doctores) {
    *error = rutaDoctores_ + QStringLiteral(": ") + fallo.detalle;
    return false;
  }
  doctores_ = std::move(*doctores);
  OrdenaDoctores(doctores_);
  return true;
}

bool VentanaAdmin::RecargaAlmacenes(QString* error) {
  // The chain stops at the first failure, so error describes that one. Lists loaded before it stay
  // replaced: if the doctors fail, pacientes_ already holds the new patients.
  const bool bien = CargaPacientes(error) && CargaDoctores(error) && ReuneDiarios(rutas_.raizResultados, error) &&
                    AbreDiario(rutaDiario_, hoy_, error);
  // Done even after a failure, so the counts and the spreadsheet panel are refreshed from the
  // results folder in either case.
  CuentaPruebas();
  panelExcel_->Coloca();
  return bien;
}

// Gathers the hub's change logs into Cambio and makes sure this month's log has its header.
bool VentanaAdmin::PreparaCambios() {
  QString error;
  // This month's log is not opened if gathering fails. Either failure is reported as step 3,
  // matching paso in RelojInicio_Timer.
  if (!ReuneDiarios(rutas_.raizResultados, &error) || !AbreDiario(rutaDiario_, hoy_, &error)) {
    FallaArranque(3, error);
    return false;
  }
  return true;
}

void VentanaAdmin::CuentaPruebas() {
  // The folders come first because both the converter list and the counts are built from
  // carpetas_.
  carpetas_ = PreparaCarpetas(rutas_.raizResultados, instalados_, rutas_.carpetaPrograma + QStringLiteral("Exe"));
  conversores_ = ListaConversores(carpetas_, rutas_.carpetaPrograma + QStringLiteral("Exe"));
  QString error;
  if (!CuentaResultados(carpetas_, pruebas_, &error)) {
    // The counts are shown as 0 rather than half counted.
    qWarning().noquote() << "VEQ_Admin: the results could not be counted:" << error;
    pruebas_.clear();
  }
}

}  // namespace veq
