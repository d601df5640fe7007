/*
 * Loads numbered texts from counted line files and hands them out by number. A load resolves the
 * installed path, reads the bytes, takes the count from the first line and then turns that many
 * lines into texts. The outcome travels with the data: a table starts as not read and becomes
 * usable only when its failure is set to Ninguno, and TextosIdioma copies the first table failure
 * into its own state. Callers check leidos() before the look-ups and faltanLineas() after them.
 */
#include "common/textos_idioma.h"

#include "common/archivo_secuencial.h"
#include "common/cp1252.h"
#include "common/textos_lectura.h"
#include "platform/files.h"

#include <algorithm>

namespace veq {

namespace {

// One line of a text file as one text. A quoted line gives what stands between its quotes; a
// bare line gives the line, trimmed, as a bare item reads. A bare comma does not split the
// line: texts are taken by line number, and a stray comma must not shift every text after it.
QString TextoDeLinea(const QString& linea) {
  const QString recortada = linea.trimmed();
  if (!recortada.startsWith(u'"')) return recortada;
  // The line is encoded again because the item reader works on bytes. For example "Uno, dos" in
  // quotes gives Uno, dos without them; if the quoted item cannot be read, the trimmed line is
  // returned with its quotes, so the text keeps its number.
  LectorSecuencial item(CodificaCp1252(recortada));
  const QString texto = item.texto();
  return item.ok() ? texto : recortada;
}

QString Une(const QString& carpeta, const QString& nombre) {
  // An empty folder must not gain a slash, which would turn a relative name into one at the root.
  if (carpeta.isEmpty() || carpeta.endsWith(u'/')) return carpeta + nombre;
  return carpeta + u'/' + nombre;
}

// Installed files were named on a system that ignores case: General0 may lie as GENERAL0.
QString RutaInstalada(const QString& carpeta, const QString& nombre) {
  const QString hallada = platform::findCaseInsensitive(carpeta, nombre);
  // When the search finds nothing, the plain joined path is still returned, so that the failure
  // detail can name the expected file.
  return hallada.isEmpty() ? Une(carpeta, nombre) : hallada;
}

const char* NombreBase(ArchivoTextos archivo) {
  switch (archivo) {
    case ArchivoTextos::General: return "General";
    case ArchivoTextos::Grupos: return "Grupos";
    case ArchivoTextos::Idioma: return "Idioma";
  }
  return "General";
}

// The enumerators' order is the index into tablas_, which has three places: a new enumerator needs
// a larger array and its own case in NombreBase.
int Indice(ArchivoTextos archivo) { return static_cast<int>(archivo); }

}  // namespace

// ---------------------------------------------------------------------------------------------

void TablaTextos::falla(FalloTextos fallo, const QString& detalle) {
  fallo_ = fallo;
  detalle_ = detalle;
}

TablaTextos TablaTextos::lee(const QString& ruta) {
  if (!platform::isFile(ruta)) {
    TablaTextos tabla;
    tabla.falla(FalloTextos::NoExiste, textosLectura().noExiste.arg(ruta));
    return tabla;
  }
  const std::optional<QByteArray> bytes = platform::readAll(ruta);
  if (!bytes) {
    TablaTextos tabla;
    tabla.falla(FalloTextos::NoExiste, textosLectura().noAbre.arg(ruta));
    return tabla;
  }
  TablaTextos tabla = deBytes(*bytes);
  // deBytes knows no path, so it is put before the detail here. The two-argument arg fills both
  // places in one pass, so a "%2" inside the path is left alone.
  if (!tabla.leida()) tabla.detalle_ = textosLectura().parte.arg(ruta, tabla.detalle_);
  return tabla;
}

TablaTextos TablaTextos::deBytes(const QByteArray& bytes) {
  TablaTextos tabla;
  LectorSecuencial lector(bytes);
  if (lector.error() == ErrorLectura::NoEsTexto) {
    tabla.falla(FalloTextos::NoEsTexto, lector.detalle());
    return tabla;
  }

  const QString primera = lector.linea();
  LectorSecuencial lectorCuenta(CodificaCp1252(primera));
  const std::int32_t cuenta = lectorCuenta.entero();
  if (!lector.ok() || !lectorCuenta.ok() || cuenta < 0) {
    tabla.falla(FalloTextos::CuentaErronea, textosLectura().noEsCuentaTextos.arg(CitaItem(primera)));
    return tabla;
  }

  // The count comes from the file: it sizes nothing before the lines are there.
  tabla.textos_.reserve(std::min(cuenta, 4096));
  for (std::int32_t i = 1; i <= cuenta; ++i) {
    const QString linea = lector.linea();
    if (!lector.ok()) {
      // With a count of 5 and three lines after it, the read fails at i = 4 and the detail reports
      // 5 and 3; the three texts stay in the table.
      tabla.falla(FalloTextos::Corto, textosLectura().faltanTextos.arg(cuenta).arg(i - 1));
      return tabla;
    }
    tabla.textos_.append(TextoDeLinea(linea));
  }
  // A new table starts as NoExiste, so success has to be recorded explicitly. Lines beyond the
  // count are not looked at.
  tabla.falla(FalloTextos::Ninguno, QString());
  return tabla;
}

QString TablaTextos::texto(int numero) const {
  return tiene(numero) ? textos_[numero - 1] : QString();
}

QString NombreArchivoTextos(ArchivoTextos archivo, int idioma) {
  return QString::fromLatin1(NombreBase(archivo)) + QString::number(idioma);
}

// ---------------------------------------------------------------------------------------------

TextosIdioma TextosIdioma::carga(const QString& carpetaPref, int idioma) {
  return carga(carpetaPref, idioma,
               {ArchivoTextos::General, ArchivoTextos::Grupos, ArchivoTextos::Idioma});
}

TextosIdioma TextosIdioma::carga(const QString& carpetaPref, int idioma,
                                 const std::vector<ArchivoTextos>& archivos) {
  TextosIdioma textos;
  textos.idioma_ = idioma;
  for (ArchivoTextos archivo : archivos) {
    // A reference into the result, so the texts read before a failure remain reachable through
    // tabla().
    TablaTextos& tabla = textos.tablas_[Indice(archivo)];
    if (idioma < 0) {
      // A default table counts as not read, which leads into the failure branch below; its detail
      // is replaced there by the one about the language number.
      tabla = TablaTextos();  // no file is numbered below 0
    } else {
      tabla = TablaTextos::lee(RutaInstalada(carpetaPref, NombreArchivoTextos(archivo, idioma)));
    }
    if (!tabla.leida()) {
      textos.archivoFallido_ = archivo;
      textos.fallo_ = tabla.fallo();
      textos.detalle_ = idioma < 0 ? textosLectura().idiomaSinArchivos.arg(idioma) : tabla.detalle();
      return textos;
    }
  }
  // Also reached with an empty list of files, which therefore counts as read.
  textos.fallo_ = FalloTextos::Ninguno;
  textos.detalle_.clear();
  return textos;
}

const TablaTextos& TextosIdioma::tabla(ArchivoTextos archivo) const {
  return tablas_[Indice(archivo)];
}

QString TextosIdioma::toma(ArchivoTextos archivo, int numero) {
  const TablaTextos& t = tablas_[Indice(archivo)];
  if (!t.tiene(numero)) {
    // Only the first miss is kept; later ones still return an empty text but do not overwrite it.
    if (primeraFalta_.isEmpty()) {
      primeraFalta_ = QString::fromLatin1(NombreBase(archivo)) + u' ' + QString::number(numero);
    }
    return QString();
  }
  return t.texto(numero);
}

// ---------------------------------------------------------------------------------------------

ListaIdiomas ListaIdiomas::lee(const QString& carpetaPref) {
  ListaIdiomas lista;
  lista.tabla_ = TablaTextos::lee(RutaInstalada(carpetaPref, QStringLiteral("Idiomas")));
  return lista;
}

}  // namespace veq
