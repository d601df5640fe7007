/*
 * Keeps monthly logs of administrative changes as text files: a heading line with a date, then one
 * line of seven items per change. The Cambio functions build a record, AnotaCambio stamps it and
 * rewrites the log with it added, and LeeDiarioCambios reads a log back, counting damaged lines
 * instead of giving up. ReuneDiarios brings the logs in the results root into the changes folder,
 * merging month by month. DetalleCambio turns a record into text for display, and depends on which
 * field each Cambio function put the name in.
 */
#include "common/diario_cambios.h"

#include <cstring>

#include <initializer_list>
#include <limits>

#include "common/archivo_secuencial.h"
#include "common/codifica.h"
#include "common/pacientes.h"
#include "common/textos_lectura.h"
#include "platform/files.h"

namespace veq {

namespace {

constexpr char kPrefijo[] = "Cam-";

// The lines of a file as raw bytes, without their ends (any line end), blank lines kept.
std::vector<QByteArray> Lineas(QByteArray bytes) {
  // A single end-of-file mark (Ctrl+Z) at the very end is dropped, so it does not become a line of
  // its own.
  if (bytes.endsWith('\x1A')) bytes.chop(1);
  std::vector<QByteArray> lineas;
  qsizetype inicio = 0;
  const qsizetype n = bytes.size();
  for (qsizetype i = 0; i < n; ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    lineas.push_back(bytes.mid(inicio, i - inicio));
    // A CR followed by LF is one line end; without this skip every such pair would add an empty
    // line.
    if (bytes[i] == '\r' && i + 1 < n && bytes[i + 1] == '\n') ++i;
    inicio = i + 1;
  }
  // A last line without its end still counts, while a file that finishes with a line end gets no
  // extra empty line.
  if (inicio < n) lineas.push_back(bytes.mid(inicio));
  return lineas;
}

bool EnBlanco(const QByteArray& linea) {
  for (const char c : linea)
    if (c != ' ' && c != '\t') return false;
  return true;
}

// What follows must start on a line of its own, also after a last line left without its end.
void TerminaLinea(QByteArray& bytes) {
  // Empty bytes stay empty, which is how AnotaCambio knows that the heading has yet to be written.
  if (!bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r')) bytes.append("\r\n");
}

QByteArray BytesCabecera(const QDate& inicio) {
  EscritorSecuencial escritor;
  escritor.texto(FechaCambio(inicio)).finRegistro();
  return escritor.bytes();
}

bool En16Bits(std::int32_t valor) {
  return valor >= std::numeric_limits<std::int16_t>::min() &&
         valor <= std::numeric_limits<std::int16_t>::max();
}

// Date and time are left unset here; AnotaCambio fills them in when the record is written.
RegistroCambio Registro(CodigoCambio codigo, int posicion, const QString& s1, const QString& s2,
                        const QString& s3) {
  RegistroCambio registro;
  registro.codigo = static_cast<int>(codigo);
  registro.indice = posicion;
  registro.s1 = s1;
  registro.s2 = s2;
  registro.s3 = s3;
  return registro;
}

// Password changes carry no texts: their three fields are written empty and are not checked for
// storability.
bool SinCampos(int codigo) {
  return codigo == static_cast<int>(CodigoCambio::ClaveAdministrador) ||
         codigo == static_cast<int>(CodigoCambio::ClaveDoctor);
}

}  // namespace

QString NombreDiario(const QDate& fecha) {
  // The name must go on starting with kPrefijo, which ReuneDiarios looks for. Zero padding gives
  // Cam-0987-03 for month 3 of year 987, so names sort in order of time.
  return QStringLiteral("Cam-%1-%2")
      .arg(fecha.year(), 4, 10, QLatin1Char('0'))
      .arg(fecha.month(), 2, 10, QLatin1Char('0'));
}

QString RutaDiario(const QString& raizResultados, const QDate& fecha, LugarDiario lugar) {
  const QString carpeta = lugar == LugarDiario::Hub
                              ? raizResultados
                              : raizResultados + u'/' + QLatin1String(CarpetaCambios);
  return carpeta + u'/' + NombreDiario(fecha);
}

QString FechaCambio(const QDate& fecha) {
  return QStringLiteral("%1-%2-%3")
      .arg(fecha.year(), 4, 10, QLatin1Char('0'))
      .arg(fecha.month(), 2, 10, QLatin1Char('0'))
      .arg(fecha.day(), 2, 10, QLatin1Char('0'));
}

QString HoraCambio(const QTime& hora) {
  return QStringLiteral("%1h%2m")
      .arg(hora.hour(), 2, 10, QLatin1Char('0'))
      .arg(hora.minute(), 2, 10, QLatin1Char('0'));
}

RegistroCambio CambioClaveAdministrador() {
  return Registro(CodigoCambio::ClaveAdministrador, 0, {}, {}, {});
}

RegistroCambio CambioAltaPaciente(int posicion, const QString& id, const QString& nombre) {
  // A patient's name goes in s2, whereas the doctor records below leave s2 empty and use s3.
  // DetalleCambio relies on this split.
  return Registro(CodigoCambio::AltaPaciente, posicion, CodificaTexto(id), CodificaTexto(nombre), {});
}

RegistroCambio CambioBajaPaciente(int posicion, const QString& id, const QString& nombre,
                                  const QString& doctor) {
  return Registro(CodigoCambio::BajaPaciente, posicion, CodificaTexto(id), CodificaTexto(nombre),
                  CodificaTexto(doctor));
}

RegistroCambio CambioAltaDoctor(int posicion, const QString& id, const QString& nombre) {
  return Registro(CodigoCambio::AltaDoctor, posicion, CodificaTexto(id), {}, CodificaTexto(nombre));
}

RegistroCambio CambioBajaDoctor(int posicion, const QString& id, const QString& nombre) {
  return Registro(CodigoCambio::BajaDoctor, posicion, CodificaTexto(id), {}, CodificaTexto(nombre));
}

RegistroCambio CambioNombrePaciente(int posicion, const QString& id, const QString& nombreNuevo) {
  // The new name is stored twice: encoded in s2, from which DetalleCambio decodes it, and as given
  // in s3.
  return Registro(CodigoCambio::NombrePaciente, posicion, CodificaTexto(id),
                  CodificaTexto(nombreNuevo), nombreNuevo);
}

RegistroCambio CambioDatosDoctor(int posicion, const QString& id, const QString& nombre) {
  return Registro(CodigoCambio::DatosDoctor, posicion, CodificaTexto(id), {}, CodificaTexto(nombre));
}

RegistroCambio CambioIDPaciente(int posicion, const QString& idNuevo, const QString& nombre,
                                const QString& anterior) {
  return Registro(CodigoCambio::IDPaciente, posicion, CodificaTexto(idNuevo), CodificaTexto(nombre),
                  anterior);
}

QByteArray BytesRegistroCambio(const RegistroCambio& registro) {
  // Any texts the caller put in a password record are dropped, but three empty ones are still
  // written, because the reader expects seven items on each line.
  const bool vacio = SinCampos(registro.codigo);
  EscritorSecuencial escritor;
  escritor.texto(registro.fecha)
      .texto(registro.hora)
      .entero(registro.codigo)
      .entero(registro.indice)
      .texto(vacio ? QString() : registro.s1)
      .texto(vacio ? QString() : registro.s2)
      .texto(vacio ? QString() : registro.s3)
      .finRegistro();
  return escritor.bytes();
}

bool AbreDiario(const QString& ruta, const QDate& inicio, QString* error) {
  // An existing log is left as it is, whatever its heading says.
  if (platform::exists(ruta)) return true;
  return platform::replaceAtomically(ruta, BytesCabecera(inicio), error);
}

bool AnotaCambio(const QString& ruta, const QDate& inicio, const QTime& ahora,
                 RegistroCambio registro, QString* error) {
  // Overwrites any stamp the caller set. The day comes from inicio and the time from ahora, so a
  // change noted after midnight still carries the day of inicio.
  registro.fecha = FechaCambio(inicio);
  registro.hora = HoraCambio(ahora);
  // LeeDiarioCambios counts a line with a larger code or index as damaged, so such a record is
  // refused before the log is touched.
  if (!En16Bits(registro.codigo) || !En16Bits(registro.indice)) {
    if (error) *error = ruta + QStringLiteral(": change code or index beyond 16 bits");
    return false;
  }
  for (const QString* texto : {&registro.s1, &registro.s2, &registro.s3}) {
    if (!SinCampos(registro.codigo) && !TextoGuardable(*texto)) {
      if (error) *error = ruta + QStringLiteral(": a text of the change cannot be stored");
      return false;
    }
  }
  QByteArray bytes;
  if (platform::exists(ruta)) {
    const std::optional<QByteArray> actual = platform::readAll(ruta);
    // An existing log that cannot be read stops the change here. Going on with empty bytes would
    // replace the whole month with a heading and one record.
    if (!actual) {
      if (error) *error = ruta + QStringLiteral(": cannot read the change log");
      return false;
    }
    bytes = *actual;
    TerminaLinea(bytes);
  }
  // Covers both a log that does not exist yet and one that exists but is empty.
  if (bytes.isEmpty()) bytes = BytesCabecera(inicio);
  bytes.append(BytesRegistroCambio(registro));
  return platform::replaceAtomically(ruta, bytes, error);
}

std::optional<DiarioCambios> LeeDiarioCambios(const QString& ruta, FalloLectura* fallo) {
  const std::optional<QByteArray> bytes = platform::readAll(ruta);
  if (!bytes) return Falla(fallo, ErrorLectura::NoAbre, textosLectura().noAbre.arg(ruta));
  const std::vector<QByteArray> lineas = Lineas(*bytes);
  // The emptiness test must come first, since front() on an empty vector is undefined. A blank
  // first line is refused too, as the heading is required.
  if (lineas.empty() || EnBlanco(lineas.front()))
    return Falla(fallo, ErrorLectura::FinDeArchivo, textosLectura().linea.arg(1).arg(textosLectura().pasadoElFinal));
  DiarioCambios diario;
  {
    LectorSecuencial cabecera(lineas.front());
    diario.creado = cabecera.texto();
    if (!cabecera.ok()) return Falla(fallo, cabecera);
  }
  for (std::size_t i = 1; i < lineas.size(); ++i) {
    if (EnBlanco(lineas[i])) continue;
    // Each line gets a reader of its own, so a missing item or a stray quote spoils that line only
    // and cannot shift the items of the next.
    LectorSecuencial lector(lineas[i]);
    RegistroCambio registro;
    registro.fecha = lector.texto();
    registro.hora = lector.texto();
    registro.codigo = lector.entero();
    registro.indice = lector.entero();
    registro.s1 = lector.texto();
    registro.s2 = lector.texto();
    registro.s3 = lector.texto();
    // finDeArchivo demands that nothing follows the seventh item, so a line with eight items
    // counts as damaged just like one with six.
    if (lector.ok() && lector.finDeArchivo() && En16Bits(registro.codigo) && En16Bits(registro.indice))
      diario.registros.push_back(std::move(registro));
    else
      ++diario.lineasDanadas;
  }
  return diario;
}

namespace {

// A hub log taken for gathering: renamed into Cambio first, so the hub, which may be running,
// starts a new log of its own instead of appending to one that is about to go.
constexpr char kReclamo[] = ".hub";

// Appends the records of a taken hub log to the folder's log of its month (or makes it that log
// when there is none), then deletes it. A crash in between leaves the taken log in Cambio,
// finished at the next gathering: records may then be appended twice, but none is lost.
bool AnadeReclamo(const QString& reclamo, const QString& destino, QString* motivo) {
  // With no log for that month in the folder, the taken log becomes it, heading included, and no
  // merging is needed.
  if (!platform::exists(destino)) return platform::renameNoReplace(reclamo, destino, motivo);
  const std::optional<QByteArray> delHub = platform::readAll(reclamo);
  if (!delHub) {
    *motivo = reclamo + QStringLiteral(": cannot read the change log");
    return false;
  }
  const std::optional<QByteArray> propio = platform::readAll(destino);
  if (!propio) {
    *motivo = destino + QStringLiteral(": cannot read the change log");
    return false;
  }
  QByteArray bytes = *propio;
  TerminaLinea(bytes);
  const std::vector<QByteArray> lineas = Lineas(*delHub);
  // Starts at 1 to leave out the taken log's heading, as the destination has its own. Lines are
  // copied as raw bytes without being parsed, so damaged ones are carried over as well.
  for (std::size_t i = 1; i < lineas.size(); ++i) {
    if (EnBlanco(lineas[i])) continue;
    bytes.append(lineas[i]);
    bytes.append("\r\n");
  }
  // On failure the taken log has not been deleted, so its records can still be gathered later.
  if (!platform::replaceAtomically(destino, bytes, motivo)) return false;
  // Deleted only now that its records are safe in the folder's log.
  if (!platform::removeFile(reclamo)) {
    *motivo = reclamo + QStringLiteral(": cannot delete the gathered log");
    return false;
  }
  return true;
}

}  // namespace

bool ReuneDiarios(const QString& raizResultados, QString* error) {
  const QString carpeta = raizResultados + u'/' + QLatin1String(CarpetaCambios);
  // The helpers below write their reason through this pointer without testing it, so they get a
  // local text even when the caller passes no error.
  QString motivo;
  const auto falla = [error, &motivo] {
    if (error) *error = motivo;
    return false;
  };
  if (!platform::createFolder(carpeta)) {
    motivo = carpeta + QStringLiteral(": cannot create the folder");
    return falla();
  }
  // Hub logs an earlier gathering took but did not finish.
  for (const QString& nombre : platform::listFiles(carpeta, QStringLiteral("Cam-*") + QLatin1String(kReclamo))) {
    // The listing may ignore case, so the exact prefix and ending are tested again before the
    // ending is cut off.
    if (!nombre.startsWith(QLatin1String(kPrefijo), Qt::CaseSensitive) || !nombre.endsWith(QLatin1String(kReclamo)))
      continue;
    // The taken log's name tells its month: Cam-0987-03.hub goes into Cam-0987-03.
    const QString mes = nombre.chopped(static_cast<qsizetype>(std::strlen(kReclamo)));
    if (!AnadeReclamo(carpeta + u'/' + nombre, carpeta + u'/' + mes, &motivo)) return falla();
  }
  for (const QString& nombre : platform::listFiles(raizResultados, QStringLiteral("Cam-*"))) {
    // The listing matches without case; the gathering takes only the hub's exact prefix.
    if (!nombre.startsWith(QLatin1String(kPrefijo), Qt::CaseSensitive)) continue;
    const QString origen = raizResultados + u'/' + nombre;
    const QString destino = carpeta + u'/' + nombre;
    if (!platform::isFile(origen)) continue;
    // A month the folder lacks: the log moves there whole, in one rename.
    if (!platform::exists(destino)) {
      // The rename refuses to replace, so a log that appears in the folder after the test above is
      // not overwritten.
      if (!platform::renameNoReplace(origen, destino, &motivo)) return falla();
      continue;
    }
    const QString reclamo = destino + QLatin1String(kReclamo);
    // This is why unfinished logs are handled first: one left under the same name would make this
    // rename fail.
    if (!platform::renameNoReplace(origen, reclamo, &motivo)) return falla();
    if (!AnadeReclamo(reclamo, destino, &motivo)) {
      // Back where the hub keeps it, unless the hub has begun a new one meanwhile: then it
      // waits in Cambio for the next gathering.
      if (!platform::exists(origen)) platform::renameNoReplace(reclamo, origen);
      // The first failure ends the gathering. Months already merged stay merged, and the remaining
      // logs wait in the root for another call.
      return falla();
    }
  }
  return true;
}

QString DetalleCambio(const RegistroCambio& registro) {
  switch (registro.codigo) {
    case static_cast<int>(CodigoCambio::AltaPaciente):
    case static_cast<int>(CodigoCambio::BajaPaciente):
    case static_cast<int>(CodigoCambio::NombrePaciente):
    case static_cast<int>(CodigoCambio::IDPaciente):
      return DecodificaTexto(registro.s1) + QStringLiteral(" - ") + DecodificaTexto(registro.s2);
    case static_cast<int>(CodigoCambio::AltaDoctor):
    case static_cast<int>(CodigoCambio::BajaDoctor):
    case static_cast<int>(CodigoCambio::DatosDoctor):
      return DecodificaTexto(registro.s1) + QStringLiteral(" - ") + DecodificaTexto(registro.s3);
    // Password changes and unknown codes have no detail to show.
    default:
      return {};
  }
}

}  // namespace veq
