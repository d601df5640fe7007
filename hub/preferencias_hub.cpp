#include "hub/preferencias_hub.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include "common/archivo_secuencial.h"
#include "common/config_comunes.h"
#include "common/numeros.h"
#include "common/numeros_de_texto.h"
#include "platform/files.h"

namespace veq {

// ---- PrefeVEQT ----------------------------------------------------------------------------

std::optional<PreferenciasHub> LeePrefeVEQT(const QString& ruta, FalloLectura* fallo) {
  LectorSecuencial lector = LectorSecuencial::abre(ruta);
  FalloLectura propio;
  PreferenciasHub p;
  p.ancho = SimpleDeTexto(lector, propio, "screen width");
  p.alto = SimpleDeTexto(lector, propio, "screen height");
  p.pulgadas = lector.booleano();
  p.idioma = lector.entero();
  lector.texto();  // date of writing
  lector.entero();  // unused
  p.pulsos = lector.entero();
  p.pasoPulsos = lector.entero();
  p.pitido = lector.entero();
  p.tonoAlto = lector.entero();
  p.tonoBajo = lector.entero();
  p.numeroGuardado = SimpleDeTexto(lector, propio, "stored number");
  for (int& v : p.enterosGuardados) v = lector.entero();
  p.cabecera = lector.texto();
  if (lector.ok() && propio.tipo == ErrorLectura::Ninguno && !lector.finDeArchivo()) {
    for (Limites& l : p.limites) {
      l.minimo = SimpleDeTexto(lector, propio, "lower bound");
      l.maximo = SimpleDeTexto(lector, propio, "upper bound");
    }
  }
  if (lector.ok() && propio.tipo == ErrorLectura::Ninguno && p.idioma < 0)
    propio = {ErrorLectura::FueraDeRango, QStringLiteral("line 1: language below 0"), 1};
  // Written on into Pref/Comunes, whose readers refuse a size no screen has.
  if (lector.ok() && propio.tipo == ErrorLectura::Ninguno &&
      (!TamanoPantallaValido(p.ancho) || !TamanoPantallaValido(p.alto)))
    propio = {ErrorLectura::FueraDeRango, QStringLiteral("line 1: screen size %1 x %2 outside %3..%4")
                                              .arg(p.ancho)
                                              .arg(p.alto)
                                              .arg(TamanoPantallaMinimo)
                                              .arg(TamanoPantallaMaximo),
              1};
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
  if (!textoAlmacenable(p.cabecera) || p.idioma < 0) {
    if (error) *error = QStringLiteral("preferences that cannot be stored");
    return false;
  }
  return platform::replaceAtomically(ruta, BytesPrefeVEQT(p, fecha, SeparadorDecimal()), error);
}

// ---- the installed fonts and CUE ------------------------------------------------------------

FuenteInstalada FuentesDelSistema() {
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
