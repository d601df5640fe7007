/*
 * Reads and writes the hub's master preference file, and supplies the font check and the contents
 * of CUE. LeePrefeVEQT takes the items in exactly the order BytesPrefeVEQT writes them, so the two
 * must change together. GrabaPrefeVEQT refuses a record that cannot be stored, then has the whole
 * file replaced in one step.
 */
#include "hub/preferencias_hub.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include "common/archivo_secuencial.h"
#include "common/config_comunes.h"
#include "common/numeros.h"
#include "common/numeros_de_texto.h"
#include "common/textos_lectura.h"
#include "platform/files.h"

namespace veq {

// ---- PrefeVEQT ----------------------------------------------------------------------------

std::optional<PreferenciasHub> LeePrefeVEQT(const QString& ruta, FalloLectura* fallo) {
  LectorSecuencial lector = LectorSecuencial::abre(ruta);
  // Failures come from two sides: lector holds those of the file's structure, propio those of a
  // value. Each later check runs only while both are clear, so the first failure is the one
  // reported.
  FalloLectura propio;
  const TextosLectura& t = textosLectura();
  PreferenciasHub p;
  p.ancho = SimpleDeTexto(lector, propio, t.anchoPantalla);
  p.alto = SimpleDeTexto(lector, propio, t.altoPantalla);
  p.pulgadas = lector.booleano();
  p.idioma = lector.entero();
  lector.texto();  // date of writing
  // BytesPrefeVEQT writes a 0 in this place; the item has to be read to keep the following ones
  // aligned.
  lector.entero();  // unused
  p.pulsos = lector.entero();
  p.pasoPulsos = lector.entero();
  p.pitido = lector.entero();
  p.tonoAlto = lector.entero();
  p.tonoBajo = lector.entero();
  p.numeroGuardado = SimpleDeTexto(lector, propio, t.numeroGuardado);
  for (int& v : p.enterosGuardados) v = lector.entero();
  p.cabecera = lector.texto();
  if (lector.ok() && propio.tipo == ErrorLectura::Ninguno && !lector.finDeArchivo()) {
    for (Limites& l : p.limites) {
      l.minimo = SimpleDeTexto(lector, propio, t.cotaInferior);
      l.maximo = SimpleDeTexto(lector, propio, t.cotaSuperior);
    }
  }
  if (lector.ok() && propio.tipo == ErrorLectura::Ninguno && p.idioma < 0)
    propio = {ErrorLectura::FueraDeRango, t.linea.arg(1).arg(t.fueraDeLimites.arg(t.numeroIdioma)), 1};
  // Written on into Pref/Comunes, whose readers refuse a size no screen has.
  if (lector.ok() && propio.tipo == ErrorLectura::Ninguno &&
      (!TamanoPantallaValido(p.ancho) || !TamanoPantallaValido(p.alto)))
    propio = {ErrorLectura::FueraDeRango, t.linea.arg(1).arg(TamanoPantallaFuera(p.ancho, p.alto)), 1};
  if (lector.ok() && propio.tipo == ErrorLectura::Ninguno)
    if (const QString s = SonidoFuera(p.pasoPulsos, p.tonoAlto, p.tonoBajo, p.pitido); !s.isEmpty())
      propio = {ErrorLectura::FueraDeRango, t.linea.arg(2).arg(s), 2};
  // Both failure records go in here together with the filled record, so no caller receives p
  // directly.
  return TerminaLectura(lector, propio, p, fallo);
}

QByteArray BytesPrefeVEQT(const PreferenciasHub& p, const QDate& fecha, QChar separador) {
  EscritorSecuencial e;
  e.texto(TextoSimple(p.ancho, separador)).texto(TextoSimple(p.alto, separador)).booleano(p.pulgadas);
  e.entero(p.idioma).texto(fecha.toString(QStringLiteral("yyyy-MM-dd"))).finRegistro();
  e.entero(0).entero(p.pulsos).entero(p.pasoPulsos).entero(p.pitido).entero(p.tonoAlto);
  e.entero(p.tonoBajo).finRegistro();
  e.texto(TextoSimple(p.numeroGuardado, separador));
  for (int v : p.enterosGuardados) e.entero(v);
  e.finRegistro();
  e.texto(p.cabecera).finRegistro();
  for (const Limites& l : p.limites) e.simple(l.minimo).simple(l.maximo).finRegistro();
  return e.bytes();
}

bool GrabaPrefeVEQT(const QString& ruta, const PreferenciasHub& p, const QDate& fecha, QString* error) {
  // A negative language is refused because LeePrefeVEQT would reject the file on the next read.
  if (!textoAlmacenable(p.cabecera) || p.idioma < 0) {
    if (error) *error = QStringLiteral("preferences that cannot be stored");
    return false;
  }
  return platform::replaceAtomically(ruta, BytesPrefeVEQT(p, fecha, SeparadorDecimal()), error);
}

// ---- the installed fonts and CUE ------------------------------------------------------------

FuenteInstalada FuentesDelSistema() {
  // Returns a function that looks the face up at the time of each call. Qt's font database needs a
  // QGuiApplication, so without one the answer is false for any name.
  return [](const QString& nombre) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return false;
    return QFontDatabase::families().contains(nombre, Qt::CaseSensitive);
  };
}

QByteArray BytesCUE() {
  EscritorSecuencial e;
  e.entero(0).entero(0).finRegistro();
  return e.bytes();
}

}  // namespace veq
