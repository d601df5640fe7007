#include "hub/preferencias_hub.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <cmath>
#include <limits>

#include "common/archivo_secuencial.h"
#include "common/numeros.h"
#include "platform/files.h"

namespace veq {

namespace {

// A number stored as text (or bare), with either decimal separator. A text that is not a
// number fails the read: a screen width of 0 from a damaged file would flatten every stimulus.
double NumeroDeTexto(LectorSecuencial& lector, FalloLectura& fallo, const char* nombre) {
  const QString texto = lector.texto();
  if (!lector.ok() || fallo.tipo != ErrorLectura::Ninguno) return 0;
  const std::optional<double> valor = LeeNumero(texto, SeparadorDecimal());
  if (!valor || !std::isfinite(*valor)) {
    fallo = {ErrorLectura::TipoErroneo,
             QStringLiteral("%1 \"%2\" is not a number").arg(QLatin1String(nombre), texto)};
    return 0;
  }
  return *valor;
}

float SimpleDeTexto(LectorSecuencial& lector, FalloLectura& fallo, const char* nombre) {
  const double v = NumeroDeTexto(lector, fallo, nombre);
  if (std::fabs(v) > std::numeric_limits<float>::max()) {
    if (fallo.tipo == ErrorLectura::Ninguno)
      fallo = {ErrorLectura::FueraDeRango, QStringLiteral("%1 out of range").arg(QLatin1String(nombre))};
    return 0;
  }
  return static_cast<float>(v);
}

int EnteroDeTexto(LectorSecuencial& lector, FalloLectura& fallo, const char* nombre) {
  const double v = NumeroDeTexto(lector, fallo, nombre);
  if (std::fabs(v) > std::numeric_limits<std::int32_t>::max()) {
    if (fallo.tipo == ErrorLectura::Ninguno)
      fallo = {ErrorLectura::FueraDeRango, QStringLiteral("%1 out of range").arg(QLatin1String(nombre))};
    return 0;
  }
  return RedondeaEntero(v);
}

// The end of a read: the reader's own error first, then ours.
template <class T>
std::optional<T> Termina(const LectorSecuencial& lector, const FalloLectura& propio, T valor,
                         FalloLectura* fallo) {
  if (!lector.ok()) return Falla(fallo, lector);
  if (propio.tipo != ErrorLectura::Ninguno) return Falla(fallo, propio.tipo, propio.detalle);
  return valor;
}

}  // namespace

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
  if (lector.ok() && p.idioma < 0) propio = {ErrorLectura::FueraDeRango, QStringLiteral("language below 0")};
  return Termina(lector, propio, p, fallo);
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

// ---- PrefeOvrin ---------------------------------------------------------------------------

PreferenciasGabor PreferenciasGaborAusente() {
  PreferenciasGabor p;
  p.tamanoMenu = 20;
  return p;
}

std::optional<PreferenciasGabor> LePrefeOvrin(const QString& ruta, FalloLectura* fallo) {
  LectorSecuencial lector = LectorSecuencial::abre(ruta);
  FalloLectura propio;
  PreferenciasGabor p;
  p.paciente = lector.texto();
  p.borde = SimpleDeTexto(lector, propio, "edge fraction");
  p.tamanoMenu = lector.entero();
  for (int& v : p.anaglifo[0]) v = EnteroDeTexto(lector, propio, "anaglyph colour");
  if (lector.ok() && propio.tipo == ErrorLectura::Ninguno && lector.finDeArchivo()) {
    // Older files: the second mode's colours of their time.
    p.anaglifo[1] = {180, 10, 40, 0, 255, 102, 255, 204, 102};
  } else {
    for (int& v : p.anaglifo[1]) v = EnteroDeTexto(lector, propio, "anaglyph colour");
    p.fondo.r = lector.entero();
    p.fondo.g = lector.entero();
    p.fondo.b = lector.entero();
    for (Limites& l : p.limites) {
      l.minimo = SimpleDeTexto(lector, propio, "lower bound");
      l.maximo = SimpleDeTexto(lector, propio, "upper bound");
    }
  }
  return Termina(lector, propio, p, fallo);
}

QByteArray BytesPrefeOvrin(const PreferenciasGabor& p) {
  EscritorSecuencial e;
  e.texto(p.paciente).simple(p.borde).entero(p.tamanoMenu).finRegistro();
  for (const auto& modo : p.anaglifo)
    for (int k = 0; k < 9; k += 3) e.entero(modo[k]).entero(modo[k + 1]).entero(modo[k + 2]).finRegistro();
  e.entero(p.fondo.r).entero(p.fondo.g).entero(p.fondo.b).finRegistro();
  for (const Limites& l : p.limites) e.simple(l.minimo).simple(l.maximo).finRegistro();
  return e.bytes();
}

bool GrabaPrefeOvrin(const QString& ruta, const PreferenciasGabor& p, QString* error) {
  if (!textoAlmacenable(p.paciente)) {
    if (error) *error = QStringLiteral("a patient ID that cannot be stored");
    return false;
  }
  return platform::replaceAtomically(ruta, BytesPrefeOvrin(p), error);
}

// ---- Fuentes and CUE ----------------------------------------------------------------------

QStringList FuentesDefecto() {
  return {QStringLiteral("Arial"),          QStringLiteral("Courier New"),
          QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Lucida Console"),
          QStringLiteral("Tahoma"),         QStringLiteral("Verdana"),
          QStringLiteral("Georgia"),        QStringLiteral("Century"),
          QStringLiteral("Lucida Sans"),    QStringLiteral("Sylfaen"),
          QStringLiteral("Book Antiqua"),   QStringLiteral("Times New Roman"),
          QStringLiteral("MS Sans Serif"),  QStringLiteral("Palatino Linotype"),
          QStringLiteral("Trebuchet MS"),   QStringLiteral("Comic Sans MS")};
}

FuenteInstalada FuentesDelSistema() {
  return [](const QString& nombre) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return false;
    return QFontDatabase::families().contains(nombre, Qt::CaseSensitive);
  };
}

bool CompruebaFuentes(QStringList& fuentes, const FuenteInstalada& instalada) {
  bool cambiada = false;
  for (QString& f : fuentes) {
    if (instalada && instalada(f)) continue;
    f = QStringLiteral("Arial");
    cambiada = true;
  }
  return cambiada;
}

QByteArray BytesFuentes(const QStringList& fuentes) {
  EscritorSecuencial e;
  for (const QString& f : fuentes) e.texto(f).finRegistro();
  return e.bytes();
}

bool GrabaFuentes(const QString& ruta, const QStringList& fuentes, QString* error) {
  for (const QString& f : fuentes)
    if (!textoAlmacenable(f)) {
      if (error) *error = QStringLiteral("a font name that cannot be stored");
      return false;
    }
  return platform::replaceAtomically(ruta, BytesFuentes(fuentes), error);
}

QByteArray BytesCUE() {
  EscritorSecuencial e;
  e.entero(0).entero(0).finRegistro();
  return e.bytes();
}

}  // namespace veq
