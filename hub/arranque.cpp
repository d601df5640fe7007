// Start-up of the hub: the folders of the installation, what a new installation lacks, and the
// settings files read in their fixed order, then the cover.
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <functional>

#include "common/almacenes_iniciales.h"
#include "common/codifica.h"
#include "common/copia_danada.h"
#include "common/diario_cambios.h"
#include "common/enlace.h"
#include "common/numeros.h"
#include "common/textos_plataforma.h"
#include "hub/ventana_hub.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/random.h"
#include "platform/sound.h"

namespace veq {

namespace {

const QString kErrorCarga = QStringLiteral("Error de carga");

}  // namespace

// QCoreApplication::exit only asks the event loop to stop and then returns here. Callers therefore
// keep running and must leave by themselves, on a false result or on terminado_.
void VentanaHub::Termina(int codigo) {
  terminado_ = true;
  codigoSalida_ = codigo;
  RelojInicio.setEnabled(false);
  mensajero.setEnabled(false);
  hide();
  QCoreApplication::exit(codigo);
}

// The detail goes to the log and the explanation to the user; with no explanation the box shows
// just the general title. The program is ending when this returns.
void VentanaHub::ErrorDeCarga(const QString& detalle, const QString& explicacion) {
  qWarning().noquote() << "VEQ_Ovrin: start-up failed:" << detalle;
  const QString texto = explicacion.isEmpty() ? kErrorCarga : kErrorCarga + QStringLiteral("\n\n") + explicacion;
  platform::messageBox(texto, platform::MessageButtons::Ok, platform::MessageIcon::Critical);
  Termina(1);
}

void VentanaHub::ErrorDeArchivo(const QString& ruta, const FalloLectura& fallo) {
  ErrorDeCarga(ruta + QStringLiteral(": ") + fallo.detalle, DescribeFallo(ruta, fallo));
}

TextosCarga VentanaHub::TextosDeCarga() const {
  // An empty header text is the sign that the language has not been loaded yet.
  if (!textos_.carga.cabecera.isEmpty()) return textos_.carga;
  // Before the language is loaded: its files when they can be read, else the built-in texts.
  const std::optional<TextosHub> t = CargaTextosHub(rutas_.carpetaPref, prefe_.idioma);
  return t ? t->carga : TextosHubIncorporados(prefe_.idioma == 0).carga;
}

QString VentanaHub::DescribeFallo(const QString& ruta, const FalloLectura& fallo) const {
  const TextosCarga t = TextosDeCarga();
  QString que;
  switch (fallo.tipo) {
    case ErrorLectura::NoAbre: que = t.falta; break;
    case ErrorLectura::FinDeArchivo: que = t.corto; break;
    case ErrorLectura::FueraDeRango: que = t.rango; break;
    case ErrorLectura::NoEsTexto: que = t.noTexto; break;
    default: que = t.dato; break;
  }
  if (fallo.linea > 0 && fallo.tipo != ErrorLectura::NoAbre)
    que += QStringLiteral(" (") + t.linea.arg(fallo.linea) + QLatin1Char(')');
  return t.cabecera.arg(QDir::toNativeSeparators(ruta)) + QLatin1Char('\n') + que + QLatin1Char('.');
}

// Returns true only once the file has been written anew. Each false return comes after Termina has
// run, so the caller has nothing to report and just returns.
bool VentanaHub::RecreaAjustes(const QString& ruta, const FalloLectura& fallo,
                               const std::function<bool(QString*)>& graba) {
  qWarning().noquote() << "VEQ_Ovrin: cannot use" << ruta << fallo.detalle;
  // A file that is there but cannot be opened is never written over.
  const bool falta = !platform::exists(ruta);
  if (fallo.tipo == ErrorLectura::NoAbre && !falta) {
    ErrorDeArchivo(ruta, fallo);
    return false;
  }
  // The question names the copy without its folder: the part after the last slash.
  const QString copia = RutaCopiaDanada(ruta).section(QLatin1Char('/'), -1);
  const QString pregunta = kErrorCarga + QStringLiteral("\n\n") + DescribeFallo(ruta, fallo) + QStringLiteral("\n\n") +
                           (falta ? TextosDeCarga().crea : TextosDeCarga().recrea.arg(copia));
  if (platform::messageBox(pregunta, platform::MessageButtons::YesNo, platform::MessageIcon::Question) !=
      platform::MessageAnswer::Yes) {
    Termina(1);
    return false;
  }
  QString error;
  // The copy comes first, and a failed copy stops the condition before graba runs, so the damaged
  // file is not replaced without one. Either call leaves its reason in error.
  if (GuardaCopiaDanada(ruta, &error) == CopiaDanada::Fallo || !graba(&error)) {
    ErrorDeCarga(error, error);
    return false;
  }
  return true;
}

// For writes the run can do without: it warns and returns, and the program goes on, unlike
// ErrorDeCarga.
void VentanaHub::AvisaEscritura(const QString& error) {
  qWarning().noquote() << "VEQ_Ovrin: a file could not be written:" << error;
  platform::messageBox(QStringLiteral("Error de grabación\n") + error, platform::MessageButtons::Ok,
                       platform::MessageIcon::Warning);
}

void VentanaHub::Form_Load() {
  // Language 0 until the settings say otherwise, so the boxes and the reasons a file failed
  // never speak the toolkit's English.
  FijaTextosPlataforma(0);
  OrdenaVideos();
  // Comes before the change journal, which is kept inside the results root made here. A false
  // result means the start has already been ended.
  if (!PreparaResultados()) return;
  rutaPacientes_ = rutas_.raizResultados + QLatin1Char('/') + QLatin1String(ArchivoPacientes);
  rutaDoctores_ = rutas_.raizResultados + QLatin1Char('/') + QLatin1String(ArchivoDoctores);
  // The day is read once and kept in hoy_, so the journal and the dated files written during
  // start-up agree even if midnight passes meanwhile.
  hoy_ = platform::clock().today();
  fechaTexto_ = FechaCambio(hoy_);
  rutaDiario_ = RutaDiario(rutas_.raizResultados, hoy_, LugarDiario::Hub);
  QString error;
  if (!AbreDiario(rutaDiario_, hoy_, &error)) AvisaEscritura(error);
  if (!LeeComunes()) return;
  platform::random().randomize();
  move(0, 0, width(), height());
  for (const ProgramaSuite& p : ProgramasSuite) {
    const QString carpeta = rutas_.carpetaResultados(QLatin1String(p.carpeta));
    if (!platform::createFolder(carpeta)) AvisaEscritura(carpeta);
  }
  // The rest of the start waits in RelojInicio_Timer, so that this method can return first.
  RelojInicio.setInterval(20);
  RelojInicio.setEnabled(true);
}

// Normalises the names of the videos by dropping the first blank and lowering a capital A to Z at
// the front: "Video 01.avi" becomes "video01.avi". Further blanks stay, so "A b c.avi" becomes "ab
// c.avi".
void VentanaHub::OrdenaVideos() {
  const QString carpeta = rutas_.carpetaVideo;
  for (const QString& nombre : platform::listFiles(carpeta)) {
    QString nuevo = nombre;
    const int blanco = nuevo.indexOf(QLatin1Char(' '));
    if (blanco >= 0) nuevo.remove(blanco, 1);
    if (!nuevo.isEmpty() && nuevo.at(0) >= QLatin1Char('A') && nuevo.at(0) <= QLatin1Char('Z'))
      nuevo[0] = nuevo.at(0).toLower();
    // Skips names already in form, and a name that was a single blank, which would leave nothing.
    if (nuevo == nombre || nuevo.isEmpty()) continue;
    const QString viejo = carpeta + QLatin1Char('/') + nombre;
    const QString destino = carpeta + QLatin1Char('/') + nuevo;
    // When the new name is taken, the old file is removed only if it had a blank. If just the
    // capital differs, a file system that ignores case finds the very same file under both names,
    // and removing it would lose the video.
    if (!platform::exists(destino))
      platform::renameNoReplace(viejo, destino);
    else if (blanco >= 0)
      platform::removeFile(viejo);
  }
}

// The results root and its first stores, each made when it is missing: a first start that was
// interrupted halfway leaves some of them, and the next start makes the rest. What such a start
// left of a write in progress goes too.
bool VentanaHub::PreparaResultados() {
  const QString res = rutas_.raizResultados;
  QString aviso;
  // Must run before the root is created, or a new empty folder would take the place of the one set
  // aside. A false result with an empty notice means there was nothing to put back; with a text,
  // that it failed.
  if (RecuperaRaizApartada(res, &aviso)) {
    qInfo().noquote() << "VEQ_Ovrin: the results root set aside by an unfinished restore was put back:" << aviso;
  } else if (!aviso.isEmpty()) {
    ErrorDeCarga(aviso, aviso);
    return false;
  }
  if (!platform::createFolder(res)) {
    ErrorDeCarga(res, platform::texts().cannotCreateFolder.arg(QDir::toNativeSeparators(res)));
    return false;
  }
  // Leftovers are cleared from both folders before this start writes files of its own there.
  platform::removeStaleTemporaryFiles(res);
  platform::removeStaleTemporaryFiles(rutas_.carpetaPref);
  QString error;
  if (!CreaAlmacenesIniciales(res, NombrePacienteInicialHub, &error)) {
    ErrorDeCarga(error, error);
    return false;
  }
  return true;
}

bool VentanaHub::LeeComunes() {
  const QString ruta = rutas_.carpetaPref + QLatin1String(ArchivoComunes);
  FalloLectura fallo;
  std::optional<ConfigComunes> c = LeeConfigComunes(ruta, &fallo);
  if (!c) {
    // The language is in the file that failed: the hub's own copy of it says it, when it can.
    if (const std::optional<PreferenciasHub> p = LeePrefeVEQT(rutas_.carpetaPref + QLatin1String(ArchivoPrefeVEQT))) {
      prefe_.idioma = p->idioma;
      FijaTextosPlataforma(prefe_.idioma);
    }
    const ConfigComunes defecto;
    // After a successful rewrite the same defaults are used from memory, without reading the file
    // again.
    if (!RecreaAjustes(ruta, fallo, [&](QString* error) { return GrabaConfigComunes(ruta, defecto, error); }))
      return false;
    c = defecto;
  }
  // From here the settings are in force: the doctor, the language and the toolkit's texts follow
  // the file just read, or the defaults that replaced it.
  comunes_ = *c;
  doctor_ = comunes_.doctor;
  prefe_.idioma = comunes_.idioma;
  FijaTextosPlataforma(prefe_.idioma);
  return true;
}

bool VentanaHub::GrabaComunes(bool terminaSiFalla) {
  // Starting from the settings last read or written keeps the fields the hub does not set.
  // comunes_ takes the new values only after the write succeeds, so it keeps matching the file.
  ConfigComunes c = comunes_;
  c.anchoPantalla = prefe_.ancho;
  c.altoPantalla = prefe_.alto;
  c.pulgadas = prefe_.pulgadas;
  c.idioma = prefe_.idioma;
  c.doctor = doctor_;
  c.tempo = static_cast<float>(prefe_.pulsos);
  c.pasoTempo = prefe_.pasoPulsos;
  c.duracionPitido = prefe_.pitido;
  c.tonoAlto = prefe_.tonoAlto;
  c.tonoBajo = prefe_.tonoBajo;
  QString error;
  if (!GrabaConfigComunes(rutas_.carpetaPref + QLatin1String(ArchivoComunes), c, &error)) {
    qWarning().noquote() << "VEQ_Ovrin: Pref/Comunes:" << error;
    // At the start the language is not loaded yet: the built-in text then, never an empty box.
    const QString mensaje =
        textos_.mensajes[7].isEmpty() ? TextosHubIncorporados(prefe_.idioma == 0).mensajes[7] : textos_.mensajes[7];
    platform::messageBox(mensaje, platform::MessageButtons::Ok, platform::MessageIcon::Critical);
    if (terminaSiFalla) Termina(1);
    return false;
  }
  comunes_ = c;
  return true;
}

bool VentanaHub::GrabaEnlace(const QString& paciente, const QString& lanzador) {
  DatosEnlace d;
  d.paciente = paciente;
  d.lanzador = lanzador;
  QString error;
  if (!GrabaDatosEnlace(rutas_.carpetaPref + QLatin1String(ArchivoEnlace), d, &error)) {
    AvisaEscritura(error);
    return false;
  }
  return true;
}

// Writes the current patient and doctor with the flag that LeePrograma tests: when it is false,
// the next read ignores both names.
bool VentanaHub::GrabaPrograma(bool toma) {
  QString error;
  if (!GrabaDatosPrograma(rutas_.carpetaPref + QLatin1String(ArchivoPrograma), {paciente_, doctor_, toma},
                          FormaBandera::Texto, &error)) {
    AvisaEscritura(error);
    return false;
  }
  return true;
}

// Three outcomes: an unreadable file leaves patient and doctor empty, a set flag takes both from
// the file, and a clear flag gives patient "0" and no doctor.
void VentanaHub::LeePrograma() {
  const std::optional<DatosPrograma> d = LeeDatosPrograma(rutas_.carpetaPref + QLatin1String(ArchivoPrograma));
  if (!d) {
    paciente_.clear();
    doctor_.clear();
  } else if (d->toma) {
    paciente_ = d->paciente;
    // The doctor's ID ends every result name, so it must be a safe name.
    doctor_ = IDDoctorValido(d->doctor) ? d->doctor : QString();
  } else {
    paciente_ = QStringLiteral("0");
    doctor_.clear();
  }
  fijaPaciente(paciente_);
}

// Changes the current ID and its caption together. LeePrograma passes paciente_ itself, which is
// harmless because assigning a QString to itself keeps its value.
void VentanaHub::fijaPaciente(const QString& id) {
  paciente_ = id;
  TDNI.setCaption(QStringLiteral("ID: ") + id);
}

// Puts the defaults in place, writing each settings file only when it is missing, whatever
// else exists: a first start that was interrupted halfway is finished by the next.
bool VentanaHub::PrimerArranque() {
  const QString pref = rutas_.carpetaPref;
  const auto falta = [&pref](const char* nombre) { return !platform::exists(pref + QLatin1String(nombre)); };
  QString error;
  // Takes error by reference, so it shows whatever text the call that just failed left there, and
  // its false result ends the start.
  const auto falla = [this, &error] {
    ErrorDeCarga(error, error);
    return false;
  };
  // The access codes come back to their built-in default only on a first start, which lacks
  // one of these four; a store of codes missing later is a loading error, never a reset.
  if (falta(ArchivoColorSyntonic) || falta(ArchivoColorNormal) || falta(ArchivoColor0) || falta(ArchivoPrefeVEQT)) {
    // The mode decides where codes live: the doctors' store or the single code file, so modo_ must
    // be set by now. This also has to stay ahead of the writes below, which create the four files
    // whose absence marks a first start.
    if (modo_ == FormaPacientes::Codificada) {
      if (CreaDoctoresSiFalta(rutaDoctores_, &error) == ResultadoCreacion::Fallo) return falla();
    } else if (falta(ArchivoClave)) {
      if (!GrabaClave(pref + QLatin1String(ArchivoClave), ClaveAdministradorDefecto(), &error)) return falla();
    }
  }
  // The defaults button's values; the language stays as Pref/Comunes gave it.
  const int idioma = prefe_.idioma;
  // The reset replaces the whole structure, so the language is saved before it and put back after
  // it.
  prefe_ = PreferenciasHub{};
  prefe_.idioma = idioma;
  gabor_ = PreferenciasGabor{};
  if (falta(ArchivoFuentes)) {
    QStringList fuentes = FuentesDefecto();
    // The font list is written only if CompruebaFuentes returns true; otherwise the file stays
    // missing and the start goes on without an error.
    if (CompruebaFuentes(fuentes, fuentesInstaladas_) && !GrabaFuentes(pref + QLatin1String(ArchivoFuentes), fuentes, &error))
      return falla();
  }
  if (falta(ArchivoPrefeVEQT) && !GrabaPrefeVEQT(pref + QLatin1String(ArchivoPrefeVEQT), prefe_, hoy_, &error))
    return falla();
  if (falta(ArchivoPrefeOvrin) && !GrabaPrefeOvrin(pref + QLatin1String(ArchivoPrefeOvrin), gabor_, &error))
    return falla();
  if (falta(ArchivoColorSyntonic) &&
      !GrabaColorSyntonic(pref + QLatin1String(ArchivoColorSyntonic), SyntonicDefecto(), hoy_, &error))
    return falla();
  if (falta(ArchivoColorNormal) && !GrabaColorNormal(pref + QLatin1String(ArchivoColorNormal), NormalDefecto(), hoy_, &error))
    return falla();
  if (falta(ArchivoPrograma) &&
      !GrabaDatosPrograma(pref + QLatin1String(ArchivoPrograma), {}, FormaBandera::Texto, &error))
    return falla();
  if (falta(ArchivoCUE) && !platform::replaceAtomically(pref + QLatin1String(ArchivoCUE), BytesCUE(), &error))
    return falla();
  return true;
}

// The colour tables; a damaged syntonic or normal table may be written again from the defaults
// (Color0 is installed data the hub has no defaults for).
bool VentanaHub::LeeColores() {
  const QString pref = rutas_.carpetaPref;
  const QString syntonic = pref + QLatin1String(ArchivoColorSyntonic);
  const QString normal = pref + QLatin1String(ArchivoColorNormal);
  // Each repair is followed by a complete new read, so two damaged tables are put right one after
  // the other, each with its own question. The loop ends on a good read, a file that cannot be
  // rebuilt, or a refused or failed repair.
  for (;;) {
    FalloLectura fallo;
    std::optional<TablaColores> colores = LeeTablaColores(pref, &fallo);
    if (colores) {
      colores_ = std::move(*colores);
      return true;
    }
    // A failure that names no file is put down to Color0.
    const QString ruta = fallo.archivo.isEmpty() ? pref + QLatin1String(ArchivoColor0) : fallo.archivo;
    std::function<bool(QString*)> graba;
    if (ruta == syntonic)
      graba = [&](QString* error) { return GrabaColorSyntonic(ruta, SyntonicDefecto(), hoy_, error); };
    else if (ruta == normal)
      graba = [&](QString* error) { return GrabaColorNormal(ruta, NormalDefecto(), hoy_, error); };
    // graba is still empty for a file other than those two, and an empty std::function tests as
    // false.
    if (!graba) {
      ErrorDeArchivo(ruta, fallo);
      return false;
    }
    if (!RecreaAjustes(ruta, fallo, graba)) return false;
  }
}

void VentanaHub::RelojInicio_Timer() {
  // Stopped first so that this runs once: the message boxes below process events while they wait,
  // and a running timer could enter again.
  RelojInicio.setEnabled(false);
  Gestion.hide();
  Preferen.hide();
  ColocaPortada();
  ColocaMenu();
  PreparaClave();
  PreparaAgenda();

  // The patient store sets the mode of the whole run.
  FalloLectura fallo;
  std::optional<ListaPacientes> lista = LeePacientes(rutaPacientes_, &fallo);
  if (!lista) return ErrorDeArchivo(rutaPacientes_, fallo);
  pacientes_ = std::move(*lista);
  // The IDs are trimmed before the list is written back and copied, so memory and both files hold
  // the same ones. A failed write only warns, since the list in memory is complete.
  RecortaIDs(pacientes_);
  modo_ = pacientes_.forma;
  QString error;
  if (!GrabaPacientes(rutaPacientes_, pacientes_, &error)) AvisaEscritura(error);
  if (CopiaPacientes(rutas_.raizResultados, pacientes_, hoy_, &error) == ResultadoCopia::Fallo) AvisaEscritura(error);

  // Needs modo_ from the patient store, and must precede the reads below, which expect the files
  // it creates.
  if (!PrimerArranque()) return;

  const QString pref = rutas_.carpetaPref;
  if (!LeeColores()) return;
  for (auto* a : Ayuda.elements()) a->hide();

  // An earlier failed write may have left its text here, and the check after the load takes any
  // text as a new failure.
  error.clear();
  const QString rutaCampo = pref + QLatin1String(ArchivoPrefeCampo);
  CopiaDanada copiaCampo = CopiaDanada::SinArchivo;
  campo_ = CargaPrefeCampo(rutaCampo, &error, &copiaCampo);
  if (campo_.porDefecto) porDefecto_ = true;
  if (copiaCampo == CopiaDanada::Guardada) copiaDanada_ = RutaCopiaDanada(rutaCampo).section(QLatin1Char('/'), -1);
  if (!error.isEmpty()) AvisaEscritura(error);

  const QString rutaVEQT = pref + QLatin1String(ArchivoPrefeVEQT);
  std::optional<PreferenciasHub> prefe = LeePrefeVEQT(rutaVEQT, &fallo);
  if (!prefe) {
    const PreferenciasHub defecto = prefe_;  // the defaults, with the language of Pref/Comunes
    if (!RecreaAjustes(rutaVEQT, fallo, [&](QString* e) { return GrabaPrefeVEQT(rutaVEQT, defecto, hoy_, e); }))
      return;
    prefe = defecto;
  }
  // Replaces the defaults as a whole, so the language now comes from this file when it was read,
  // no longer from the common settings.
  prefe_ = *prefe;

  const QString rutaOvrin = pref + QLatin1String(ArchivoPrefeOvrin);
  if (!platform::exists(rutaOvrin)) {
    porDefecto_ = true;
    gabor_ = PreferenciasGaborAusente();
    if (!GrabaPrefeOvrin(rutaOvrin, gabor_, &error)) AvisaEscritura(error);
  } else {
    std::optional<PreferenciasGabor> gabor = LePrefeOvrin(rutaOvrin, &fallo);
    if (!gabor) {
      const PreferenciasGabor defecto;
      if (!RecreaAjustes(rutaOvrin, fallo, [&](QString* e) { return GrabaPrefeOvrin(rutaOvrin, defecto, e); }))
        return;
      gabor = defecto;
    }
    gabor_ = *gabor;
  }
  paciente_ = gabor_.paciente;

  // Runs once prefe_ is loaded, because it copies the hub's screen, tempo and sound values into
  // the common settings; earlier it would store the defaults.
  GrabaComunes();
  if (terminado_) return;
  // The link takes the patient read from PrefeOvrin, so it is written before paciente_ is cleared
  // below.
  GrabaEnlace(paciente_, LanzadorMenu);

  platform::sndPlaySound(QString(), platform::SoundAsync);
  if (!CargaIdioma()) return;

  paciente_.clear();
  MuestraMenu();

  // Both branches fill doctores_, so the access panel checks a code against one list in either
  // mode. Outside the encoded mode that list is built from the single code.
  if (modo_ == FormaPacientes::Codificada) {
    std::optional<ListaDoctores> doctores = LeeDoctores(rutaDoctores_, &fallo);
    if (!doctores) return ErrorDeArchivo(rutaDoctores_, fallo);
    doctores_ = std::move(*doctores);
  } else {
    std::optional<QString> clave = LeeClave(pref + QLatin1String(ArchivoClave), &fallo);
    if (!clave) return ErrorDeArchivo(pref + QLatin1String(ArchivoClave), fallo);
    doctores_ = DoctoresDeClave(*clave);
  }

  // No doctor is carried over from the common settings. The clearing comes before LeePrograma,
  // which may set a doctor again from the program file.
  doctor_.clear();
  TDoctor.setCaption(QString());
  BuscaProductos();
  LeePrograma();
  ColoresInterfaz();
  Portada.show();
  show();
  // Set last, so it is true only when the start got all the way through.
  iniciado_ = true;
}

}  // namespace veq
