/*
 * Builds the administration program's text set for one language from the General file, an old
 * plain file or the built-in tables below. The tables tie captions and messages to line numbers
 * and to two built-in texts, so the same rows serve every source. CargaTextosAdmin picks the
 * source; both file routes end in AplicaMapa, which starts from the built-in set and overwrites it
 * through a small lookup function. A source too short for the map yields no set, and the missing
 * line comes back as the load error.
 */
#include "admin/textos_admin.h"

#include "common/archivo_secuencial.h"
#include "platform/files.h"

namespace veq {

namespace {

// One caption: the General line it takes and its built-in texts. Every caption has both built-in
// texts, so no control keeps a caption of another language when the files are missing.
struct LineaRotulo {
  Rotulo rotulo;
  // Several rows may name one line, as LabelN3 and LabelN6 do with 62; a change to that line in
  // the file then shows in both captions.
  int linea;
  // Both texts are decoded with QString::fromUtf8, so these literals must be UTF-8.
  const char* espanol;
  const char* ingles;
};

// A Rotulo without a row here would stay empty in both languages, as nothing else fills the
// captions. The day captions name calendar columns, not fixed weekdays: Dia0 is Lun in the Spanish
// set and Sun in the English one.
constexpr LineaRotulo kRotulos[] = {
    {Rotulo::Lengua, 0, "English", "Español"},
    {Rotulo::Lineas4, 2, "de la base de datos?", "from database?"},
    {Rotulo::NoExiste, 35, "no existe fichero de cambios", "there is not change file"},
    {Rotulo::CmdBorra, 45, "Borra", "Erase"},
    {Rotulo::CmdCancelB, 46, "Cancela", "Cancel"},
    {Rotulo::Administrador, 47, "Administrador", "System administrator"},
    {Rotulo::Clave0, 48, "Clave", "Password"},
    {Rotulo::Clave1, 49, "Nueva clave", "New password"},
    {Rotulo::Clave2, 50, "Confirme clave", "Confirm password"},
    {Rotulo::Clave3, 51, "Se ha cambiado la clave", "Password has been changed"},
    {Rotulo::Clave4, 52, "Error al cambiar la clave", "Error in changing password"},
    {Rotulo::Clave5, 53, "Fin", "End"},
    {Rotulo::NuevoPaciente, 20, "Nuevo paciente", "New Patient"},
    {Rotulo::LblIncluye, 22, "Incluye paciente", "Include patient"},
    {Rotulo::Nombre, 55, "Nombre", "Name"},
    {Rotulo::LabelN2, 60, "Pinche en la lista de pacientes", "Click on the patient's list"},
    {Rotulo::LabelN1, 61, "para pasar los datos al editor", "to pass the data to the editor"},
    {Rotulo::LabelN3, 62, "El ID ya existe en la base de datos", "This patient ID is included in data base"},
    {Rotulo::LabelN4, 63, "Identificador ID no válido", "Invalid ID"},
    {Rotulo::LabelN9, 64, "Complete los datos y pulse \u201cIncluye paciente\u201d",
     "Complete data and press \u201cInclude patient\u201d"},
    {Rotulo::LabelN8, 65, "El ID puede tener hasta 9 letras, números, - o _",
     "The ID can contain up to 9 letters, numbers, - or _"},
    {Rotulo::LabelN6, 62, "El ID ya existe en la base de datos", "The ID exists yet in database"},
    {Rotulo::LabelN7, 63, "Identificador ID no válido", "Not valid ID"},
    {Rotulo::LabelN16, 67, "Si modifica los datos del paciente", "If you modify the patient's data"},
    {Rotulo::LabelN17, 68, "pulse \u201cGuarda cambios\u201d para grabarlos", "press \u201cSave changes\u201d to record them"},
    {Rotulo::LabelN18, 69, "Complete los datos del nuevo doctor", "Complete new doctor's data and"},
    {Rotulo::LabelN12, 98, "Pinche en la lista de doctores", "Click on the list of doctors"},
    {Rotulo::LabelN13, 61, "para pasar los datos al editor", "to pass the data to the editor"},
    {Rotulo::LabelN14, 99, "Si modifica los datos del doctor", "If you modify the doctor's data"},
    {Rotulo::LabelN15, 68, "pulse \u201cGuarda cambios\u201d para grabarlos", "click \u201cSave changes\u201d to record them"},
    {Rotulo::ListaDoctores, 70, "Lista de doctores", "List of doctors"},
    {Rotulo::CodigoCorto, 100, "Cod.", "Code"},
    {Rotulo::ClaveDoctor, 48, "Clave", "Password"},
    {Rotulo::Dia0, 71, "Lun", "Sun"},
    {Rotulo::Dia1, 72, "Mar", "Mon"},
    {Rotulo::Dia2, 73, "Mié", "Tue"},
    {Rotulo::Dia3, 74, "Jue", "Wed"},
    {Rotulo::Dia4, 75, "Vie", "Thu"},
    {Rotulo::Dia5, 76, "Sab", "Fri"},
    {Rotulo::Dia6, 77, "Dom", "Sat"},
    {Rotulo::Menu0, 90, "Gestión de pacientes", "Patient's management"},
    {Rotulo::Menu1, 91, "Gestión de doctores", "Doctor's management"},
    {Rotulo::Menu2, 92, "Crea fichero Excel", "Create Excel file"},
    {Rotulo::Menu3, 93, "Cambia contraseña", "Change password"},
    {Rotulo::Menu4, 94, "Ver últimos cambios", "View last changes"},
    {Rotulo::Menu5, 95, "Copia de seguridad", "Backup"},
    {Rotulo::Menu6, 96, "Fin del programa", "End of program"},
    {Rotulo::AltaPaciente, 37, "Alta de paciente", "New patient"},
    {Rotulo::BajaPaciente, 38, "Baja de paciente", "Remove patient"},
    {Rotulo::GuardaCambios, 97, "Guarda cambios", "Save changes"},
    {Rotulo::AltaDoctor, 39, "Alta de doctor", "New doctor"},
    {Rotulo::BajaDoctor, 40, "Baja de doctor", "Remove doctor"},
    {Rotulo::Codigo, 100, "Código", "Code"},
    {Rotulo::TituloClave, 101, "Cambio de clave", "Change of password"},
    {Rotulo::TituloCambios, 102, "Listado de cambios", "Changes listing"},
    {Rotulo::TituloExcel, 103, "Creación de ficheros Excel", "Excel Files Creation"},
    {Rotulo::CabeceraCambios, 104, "      Fecha             Hora              Cambio",
     "      Date              Hour              Change"},
    {Rotulo::CmdUnePac, 107, "SI", "Yes"},
    {Rotulo::CmdCancelUne, 46, "Cancela", "Cancel"},
    {Rotulo::ListaPacientes, 110, "Lista de pacientes", "List of patients"},
    {Rotulo::OrdenarPor, 109, "Ordenar por:", "Order by:"},
    {Rotulo::CmdCreaCopia, 116, "Crea copia de resultados", "Make a copy of the results"},
    {Rotulo::CmdRecuperaCopia, 117, "Recupera copia de resultados", "Restore a copy of the results"},
    {Rotulo::CmdCopiaResul, 301, "Graba resultados", "Save results"},
    {Rotulo::LblDirec2, 302, "Seleccione una de las copias de la lista.", "Choose one of the copies in the list."},
    {Rotulo::CmdRecuperaResul, 304, "Recupera resultados", "Restore results"},
    // The designs took this warning from the line of a doctor field word; it has its own line.
    {Rotulo::LblDirec1, 323, "La copia sustituirá a todos los resultados actuales",
     "The copy will replace all the current results"},
    {Rotulo::PreguntaUne0, 105, "El ID ya existe. ¿Desea unir", "The ID exists yet. Do you want"},
    {Rotulo::PreguntaUne1, 106, "los pacientes en un solo ID?", "to unite the patients in one ID?"},
    {Rotulo::CarpetaAyuda, 1, "Ayuda", "Help"},
};

// One message: its slot, the General line it takes (-1: built-in only) and its built-in texts.
struct LineaMensaje {
  // Indexes mensajes without a bounds check, so it must stay below NumeroMensajesAdmin (50); the
  // last row uses 49.
  int mensaje;
  int linea;
  const char* espanol;
  const char* ingles;
};

// Slots 27 and 34 have no row: 27 stays empty in every set, and 34 is filled apart because it
// takes two lines. Slots 8, 35 and 36 are marked -1, so they keep their built-in text even when a
// file supplies the rest.
constexpr LineaMensaje kMensajes[] = {
    {0, 3, " pacientes", " patients"},
    {1, 4, "Los ficheros de resultados", "The files of results"},
    {2, 5, "han sido actualizados", "have been updated"},
    {3, 111, "Leyendo bases de datos...", "Database reading..."},
    {4, 112, "Leyendo bases de datos de pacientes...", "Patient´s database reading..."},
    {5, 6, "No se puede modificar el doctor", "Unable to modify doctor's data"},
    {6, 7, "No se puede crear el doctor", "Unable to create doctor"},
    {7, 8, " ya existe", " exists yet"},
    {8, -1, "Dr. ", "Dr. "},
    {9, 10, "Contraseña doctor ", "Password doctor "},
    {10, 11, "Todos", "All"},
    {11, 12, "¿Desea borrar el doctor ", "Do you want to erase doctor "},
    {12, 13, "¿Desea borrar el paciente ", "Do you want to erase ID "},
    {13, 14, "El paciente con ID ", "The patient with ID "},
    {14, 15, "se ha borrado de la base de datos", "has been erased from database"},
    {15, 16, "La base de datos de pacientes", "Patient's database"},
    {16, 17, "se ha actualizado", "has been updated"},
    {17, 18, "El paciente se ha añadido", "Patient has been included"},
    {18, 19, "a la base de nombres.", "in database"},
    {19, 20, "Nuevo paciente", "New patient"},
    {20, 21, "Modifica datos", "Change patient's data"},
    {21, 22, "Incluye paciente", "Include patient"},
    {22, 23, "Guarda datos", "Save data"},
    {23, 24, "La base de doctores", "The database of doctors"},
    {24, 115, "Espere mientra se hacen los cambios...", "Wait till changes are made"},
    {25, 25, "Número de pruebas: ", "Number of tests: "},
    {26, 26, "Clave errónea", "Wrong password"},
    {28, 27, "Se ha copiado el directorio de resultados", "The result folder has been copied"},
    {29, 28, "¿Está seguro de que desea cambiar sus resultados?", "Do you want to change your result folder?"},
    {30, 29, "Resultados leidos de: ", "Results read from: "},
    {31, 30, "Espere mientras se hace la copia...", "Wait till the copy is made..."},
    {32, 31, "Seleccionar directorio", "Select directory"},
    {33, 32, "Seleccionar resultados", "Select results folder"},
    {35, -1, "El", "The"},
    {36, -1, "La", "The"},
    {37, 0, "Español", "English"},
    {MensajeIDsSinLimpiar, 320, "No se ha cambiado el ID de estos pacientes:",
     "The ID of these patients has not been changed:"},
    {MensajeClaveRechazada, 321, "Esa clave no se puede usar", "That password cannot be used"},
    {MensajeNoGrabado, 322, "No se ha podido grabar el fichero", "The file could not be written"},
    {MensajeNoImprime, 324, "No se ha podido imprimir", "It could not be printed"},
    {MensajeEnPdf, 325, "No hay impresora: se ha guardado como PDF en", "No printer: saved as a PDF file in"},
    {MensajeChoques, 326, "Ya hay resultados con estos nombres; el ID no se ha cambiado:",
     "Results with these names exist already; the ID has not been changed:"},
    {MensajeSinSitio, 327, "No caben más doctores", "No more doctors can be added"},
    {MensajeClaveDoctor, 328, "La clave debe tener 4 letras o números y no ser la del administrador",
     "The password must be 4 letters or digits, not the administrator's"},
    {MensajeIDDoctor, 329, "El código debe tener de 1 a 5 caracteres válidos en un nombre de fichero",
     "The code must have 1 to 5 characters that a file name may hold"},
    {MensajeCopiaFallida, 330, "No se ha podido hacer la copia:", "The copy could not be made:"},
    {MensajeRestauraFallida, 331, "No se han recuperado los resultados; los actuales siguen intactos:",
     "The results have not been restored; the current ones are intact:"},
    {MensajeRestoAnterior, 332, "Recuperados. No se ha podido borrar la carpeta anterior:",
     "Restored. The former folder could not be removed:"},
};

// Message 34 joins two lines with a carriage return.
constexpr int kMensaje34[] = {33, 34};
// The carriage return is already in place here; only the file route has to join two lines.
constexpr const char* kMensaje34Es = "No es una carpeta de resultados.\rSeleccione otra carpeta";
constexpr const char* kMensaje34En = "It is not a result folder.\rSelect another folder";

// A name table: the General line of its first entry and its built-in texts.
constexpr const char* kCambiosEs[] = {"Contraseña admin.", "Alta de paciente", "Baja de paciente",
                                      "Alta de doctor", "Baja de doctor", "Nombre de paciente",
                                      "Datos de doctor", "Contraseña doctor", "ID de paciente"};
// Must keep the order of the Spanish table, since one change code indexes both: code 8 is the
// patient's ID in each.
constexpr const char* kCambiosEn[] = {"Password admin.", "New patient", "Remove patient", "New doctor",
                                      "Remove doctor", "Patient's name", "Doctor data", "Password doctor",
                                      "Patient's ID"};
constexpr int kLineaCambios = 36;
constexpr const char* kCamposEs[] = {"código", "alias", "nombre", "clave"};
constexpr const char* kCamposEn[] = {"code", "alias", "name", "password"};
constexpr int kLineaCampos = 56;
constexpr const char* kMesesEs[] = {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio",
                                    "Agosto", "Septiembre", "Octubre", "Noviembre", "Diciembre"};
constexpr const char* kMesesEn[] = {"January", "February", "March", "April", "May", "June", "July",
                                    "August", "September", "October", "November", "December"};
constexpr int kLineaMeses = 78;
// The converters' names: entry i is General line 118 + i. The built-in sets name only this
// suite's programs; the other rows belong to the family's other suites.
constexpr int kLineaExcel = 118;
constexpr int kEntradasExcel = 45;
struct NombreExcel {
  int entrada;
  const char* espanol;
  const char* ingles;
};
// Entries without a row, such as 0 or 2 to 37, are empty in a built-in set. Applying a file
// overwrites all 45 entries, the ones named here included.
constexpr NombreExcel kExcel[] = {
    {1, "Visión de Contraste", "Contrast Vision"},
    {38, "Campo Visual", "Visual Field"},
    {39, "Ovrin. Umbrales de campo", "Ovrin. Visual Field Thresholds"},
    {40, "Ovrin. Marca Gabor", "Ovrin. Mark Gabor"},
    {41, "Ovrin. Figuras simples", "Ovrin. Single Figure"},
    {42, "Ovrin. Figuras dobles", "Ovrin. Double Figures"},
    {43, "Ovrin. Gabor simple", "Ovrin. Single Gabor"},
    {44, "Ovrin. Gabor doble", "Ovrin. Double Gabor"},
};

// The twelve letters and the pairs their UTF-8 bytes give when read as Windows-1252.
struct Reparacion {
  char16_t letra;
  char16_t segundo;  // the first character of every pair is U+00C3
};
// For example, ñ is C3 B1 in UTF-8, and Windows-1252 reads those bytes as U+00C3 U+00B1. Bytes 80
// to 9F mostly map elsewhere: Ñ is C3 91, and 91 is the quote U+2018. Bytes 81 and 8D have no
// character of their own there, so Á and Í are listed with U+0081 and U+008D. The order of the
// rows is free, since no letter put in can form part of another pair.
constexpr Reparacion kReparaciones[] = {
    {u'Ñ', 0x2018}, {u'ñ', 0x00B1}, {u'á', 0x00A1}, {u'é', 0x00A9}, {u'í', 0x00AD}, {u'ó', 0x00B3},
    {u'ú', 0x00BA}, {u'Á', 0x0081}, {u'É', 0x2030}, {u'Í', 0x008D}, {u'Ó', 0x201C}, {u'Ú', 0x0161}};

// Lines from here up may be absent from a file; mapped lines below it are required. The highest
// required one is 304, so 305 texts are enough. A new row numbered between 305 and 319 would make
// such a file fail to load.
constexpr int kPrimeraLineaPropia = 320;

// The map over any source of General lines; `linea` answers nothing beyond the source.
template <class Fuente>
std::optional<TextosAdmin> AplicaMapa(bool espanol, Fuente linea, QString* faltante) {
  // The built-in set is the base because some texts have no line and others may be absent from the
  // file. The flag is cleared at once, so a set made here counts as read from a file even where it
  // keeps built-in texts.
  TextosAdmin t = TextosAdminIncorporados(espanol);
  t.incorporados = false;
  bool completo = true;
  // Fetches line n and notes a missing one without stopping the map. The second argument is the
  // text to keep when a line from 320 up is absent; the name tables omit it because their lines
  // all lie below that and are required.
  const auto toma = [&](int n, const QString& incorporado = QString()) {
    std::optional<QString> texto = linea(n);
    // Lines this suite added to the designs' files: an older file without them keeps the
    // built-in text.
    if (!texto && n >= kPrimeraLineaPropia) return incorporado;
    if (!texto) {
      if (completo && faltante) *faltante = QStringLiteral("General line %1").arg(n);
      completo = false;
      return QString();
    }
    return *texto;
  };
  for (const LineaRotulo& l : kRotulos) t[l.rotulo] = toma(l.linea, t[l.rotulo]);
  t[Rotulo::Lineas4] += u'?';
  for (const LineaMensaje& m : kMensajes)
    if (m.linea >= 0) {
      QString& destino = t.mensajes[static_cast<std::size_t>(m.mensaje)];
      destino = toma(m.linea, destino);
    }
  t.mensajes[34] = toma(kMensaje34[0]) + u'\r' + toma(kMensaje34[1]);
  for (int i = 0; i < 9; ++i) t.nombresCambio[static_cast<std::size_t>(i)] = toma(kLineaCambios + i);
  for (int i = 0; i < 4; ++i) t.camposDoctor[static_cast<std::size_t>(i)] = toma(kLineaCampos + i);
  for (int i = 1; i <= 12; ++i) t.nombresMes[static_cast<std::size_t>(i)] = toma(kLineaMeses + i - 1);
  for (int i = 0; i < kEntradasExcel; ++i) t.nombresExcel[static_cast<std::size_t>(i)] = toma(kLineaExcel + i);
  // Decided after all the tables are walked, so the caller gets a complete set or none; the texts
  // left empty by missing lines are dropped with t.
  if (!completo) return std::nullopt;
  return t;
}

}  // namespace

// Needs no file, so it serves both as the loader's last resort and as the base of AplicaMapa.
// Places no table names keep an empty string: message 27, month 0, change codes 9 and 10, and most
// converter names.
TextosAdmin TextosAdminIncorporados(bool es) {
  TextosAdmin t;
  t.incorporados = true;
  const auto L = [es](const char* espanol, const char* ingles) { return QString::fromUtf8(es ? espanol : ingles); };
  for (const LineaRotulo& l : kRotulos) t[l.rotulo] = L(l.espanol, l.ingles);
  for (const LineaMensaje& m : kMensajes) t.mensajes[static_cast<std::size_t>(m.mensaje)] = L(m.espanol, m.ingles);
  t.mensajes[34] = L(kMensaje34Es, kMensaje34En);
  for (int i = 0; i < 9; ++i) t.nombresCambio[static_cast<std::size_t>(i)] = L(kCambiosEs[i], kCambiosEn[i]);
  for (int i = 0; i < 4; ++i) t.camposDoctor[static_cast<std::size_t>(i)] = L(kCamposEs[i], kCamposEn[i]);
  // The table counts months from 0 and the set from 1: Enero, at 0, goes to nombresMes[1].
  for (int i = 0; i < 12; ++i) t.nombresMes[static_cast<std::size_t>(i + 1)] = L(kMesesEs[i], kMesesEn[i]);
  for (const NombreExcel& n : kExcel) t.nombresExcel[static_cast<std::size_t>(n.entrada)] = L(n.espanol, n.ingles);
  return t;
}

// The base language is the one textos reports, so texts without a file line follow it. The lookup
// only borrows the table, and AplicaMapa has finished with it before this returns.
std::optional<TextosAdmin> AplicaTextosAdmin(TextosIdioma& textos, QString* faltante) {
  const TablaTextos& general = textos.tabla(ArchivoTextos::General);
  return AplicaMapa(
      textos.incorporadosEnEspanol(),
      [&general](int linea) -> std::optional<QString> {
        if (!general.tiene(linea + 1)) return std::nullopt;
        return general.texto(linea + 1);
      },
      faltante);
}

// Works on its own copy. With two broken Á in one text, only the first is mended; U+00C3 followed
// by a character outside the table is left alone.
QString ReparaTexto(QString texto) {
  for (const Reparacion& r : kReparaciones) {
    const QString par = QString(QChar(u'\u00C3')) + QChar(r.segundo);
    const qsizetype p = texto.indexOf(par);
    if (p >= 0) texto.replace(p, 2, QChar(r.letra));
  }
  return texto;
}

// A text's place in the list is its General line number, so none may be skipped, not even an empty
// one, or every later caption would shift.
QStringList LeeTextosPlanos(const QByteArray& bytes) {
  LectorSecuencial lector(bytes);
  QStringList textos;
  while (!lector.finDeArchivo()) {
    const QString t = lector.texto();
    // A failed read ends the list without an error of its own. The texts before it are kept, and
    // AplicaTextosPlanos refuses the list if it is too short.
    if (!lector.ok()) break;
    textos.append(ReparaTexto(t));
  }
  return textos;
}

std::optional<TextosAdmin> AplicaTextosPlanos(const QStringList& textos, QString* faltante) {
  return AplicaMapa(
      true,
      [&textos](int linea) -> std::optional<QString> {
        if (linea < 0 || linea >= textos.size()) return std::nullopt;
        return textos[linea];
      },
      faltante);
}

// Tries the listed language files, then the plain Spanish file, then the built-in set. A file too
// short for the map, or a plain file that exists but cannot be read, ends the load with error set
// and textos left empty. Callers must therefore look at error before using textos; opciones is
// filled as far as the load got.
CargaTextos CargaTextosAdmin(const QString& carpetaPref, int idioma) {
  CargaTextos carga;
  const ListaIdiomas lista = ListaIdiomas::lee(carpetaPref);
  for (int i = 0; i < lista.cuenta(); ++i) carga.opciones.push_back({lista.nombre(i), i});
  TextosIdioma textos = TextosIdioma::carga(carpetaPref, idioma, {ArchivoTextos::General});
  // Both are needed: without the list of names, the General file is not used even if it was read.
  if (lista.leida() && textos.leidos()) {
    QString faltante;
    std::optional<TextosAdmin> t = AplicaTextosAdmin(textos, &faltante);
    if (!t) {
      // A short General file does not fall back to the built-in texts, and this return comes
      // before the built-in languages are offered.
      carga.error = faltante;
      return carga;
    }
    carga.textos = std::move(*t);
    return carga;
  }
  // The files cannot be read whole: the built-in languages are offered after the names read, each
  // standing for its own language number, wherever it stands in the list.
  carga.opciones.push_back({QStringLiteral("Español"), 0});
  // With three names read, this entry stands at position 4 but means language 1, so a choice must
  // be taken from its idioma and not from its place.
  carga.opciones.push_back({QStringLiteral("English"), 1});
  const bool espanol = idioma == 0;
  // The two parts are joined as they are, so carpetaPref must end in a separator.
  const QString plano = carpetaPref + QLatin1String(ArchivoIdiomaPlano);
  if (espanol && platform::isFile(plano)) {
    const std::optional<QByteArray> bytes = platform::readAll(plano);
    QString faltante = plano;
    std::optional<TextosAdmin> t = bytes ? AplicaTextosPlanos(LeeTextosPlanos(*bytes), &faltante) : std::nullopt;
    if (!t) {
      carga.error = QLatin1String(ArchivoIdiomaPlano) + QStringLiteral(": ") + faltante;
      return carga;
    }
    carga.textos = std::move(*t);
    return carga;
  }
  // Reached without an error when the language is not 0 or there is no plain file; any number but
  // 0 gets English.
  carga.textos = TextosAdminIncorporados(espanol);
  return carga;
}

}  // namespace veq
