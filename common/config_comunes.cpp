/*
 * Reads, checks and writes the two-line record of shared settings. The reader takes the items one
 * after another in file order and passes the filled struct to a single check. The writer runs that
 * same check before it touches the disk, so it refuses whatever the reader would refuse for its
 * values.
 */
#include "common/config_comunes.h"

#include <cmath>
#include <limits>

#include "common/archivo_secuencial.h"
#include "common/cp1252.h"
#include "common/doctores.h"
#include "common/numeros.h"
#include "common/textos_lectura.h"
#include "platform/files.h"

namespace veq {

namespace {

constexpr int kMinimo16 = std::numeric_limits<std::int16_t>::min();
constexpr int kMaximo16 = std::numeric_limits<std::int16_t>::max();

// A number text: a quoted (or bare) item converted whatever its decimal separator. Unlike the
// screens' Rdecimal, a text that is not a number is an error here: a screen width of 0 taken
// from a damaged file would silently flatten every stimulus.
float LeeTextoNumero(LectorSecuencial& lector, const QString& nombre, FalloLectura& fallo) {
  // The item is taken first, so the reader is asked for it even when an earlier number has failed.
  // Once either side holds a failure, later calls give 0 and leave it alone, which keeps the first
  // one for the report.
  const QString texto = lector.texto();
  if (!lector.ok() || fallo.tipo != ErrorLectura::Ninguno) return 0;
  const std::optional<double> valor = LeeNumero(texto, SeparadorDecimal());
  if (!valor) {
    fallo = {ErrorLectura::TipoErroneo, textosLectura().noEsNumero.arg(ItemLeido(nombre, texto)), lector.lineaItem()};
    return 0;
  }
  // Tested while still a double, because narrowing a value beyond the single's range is undefined:
  // 1e39 is finite here but above the single's limit of about 3.4e38.
  if (!std::isfinite(*valor) || std::fabs(*valor) > std::numeric_limits<float>::max()) {
    fallo = {ErrorLectura::FueraDeRango, textosLectura().fueraDeLimites.arg(ItemLeido(nombre, texto)), lector.lineaItem()};
    return 0;
  }
  return static_cast<float>(*valor);
}

// What neither the reader accepts nor the writer writes; empty when the record is sound.
QString Invalido(const ConfigComunes& c) {
  const TextosLectura& t = textosLectura();
  const auto fuera = [&t](const QString& nombre, double valor) {
    return t.fueraDeLimites.arg(nombre + QLatin1Char(' ') + QString::number(valor));
  };
  if (!std::isfinite(c.anchoPantalla) || !std::isfinite(c.altoPantalla))
    return TamanoPantallaFuera(c.anchoPantalla, c.altoPantalla);
  if (!std::isfinite(c.proporcion)) return fuera(t.proporcionPantalla, c.proporcion);
  // NaN fails every ordering comparison, so the size test on the tempo further down would let it
  // through; finiteness is therefore tested separately.
  if (!std::isfinite(c.tempo)) return fuera(t.tempo, c.tempo);
  if (!TamanoPantallaValido(c.anchoPantalla) || !TamanoPantallaValido(c.altoPantalla))
    return TamanoPantallaFuera(c.anchoPantalla, c.altoPantalla);
  if (c.idioma < 0 || c.idioma > kMaximo16) return fuera(t.numeroIdioma, c.idioma);
  if (const QString s = SonidoFuera(c.pasoTempo, c.tonoAlto, c.tonoBajo, c.duracionPitido); !s.isEmpty())
    return s;
  if (std::fabs(c.tempo) > static_cast<float>(std::numeric_limits<std::int32_t>::max())) return fuera(t.tempo, c.tempo);
  // The doctor's ID ends every result name the test programs write.
  if (!IDDoctorValido(c.doctor)) return t.noEsIDValido.arg(ItemLeido(t.idDoctor, c.doctor));
  return {};
}

}  // namespace

QString SonidoFuera(int pasoTempo, int tonoAlto, int tonoBajo, int duracionPitido) {
  const TextosLectura& t = textosLectura();
  const auto en16 = [](int v) { return v >= kMinimo16 && v <= kMaximo16; };
  const auto fuera = [&t](const QString& nombre, int valor) {
    return t.fueraDeLimites.arg(nombre + QLatin1Char(' ') + QString::number(valor));
  };
  if (!en16(pasoTempo)) return fuera(t.pasoTempo, pasoTempo);
  if (!en16(tonoAlto)) return fuera(t.tonoPitido, tonoAlto);
  if (!en16(tonoBajo)) return fuera(t.tonoPitido, tonoBajo);
  // The length is not held to 16 bits as the others are: 40000 ms passes, while a pitch of 40000
  // is refused.
  if (duracionPitido < 0) return fuera(t.duracionPitido, duracionPitido);
  return {};
}

bool TamanoPantallaValido(float tamano) {
  return tamano >= TamanoPantallaMinimo && tamano <= TamanoPantallaMaximo;
}

QString TamanoPantallaFuera(float ancho, float alto) {
  const TextosLectura& t = textosLectura();
  // Both sizes are filled in before this text enters the outer message; otherwise the later arg
  // calls for the bounds would land in its places.
  return t.fueraDe.arg(t.tamanoPantalla + QStringLiteral(" %1 x %2").arg(ancho).arg(alto))
      .arg(TamanoPantallaMinimo)
      .arg(TamanoPantallaMaximo);
}

std::optional<ConfigComunes> LeeConfigComunes(const QString& ruta, FalloLectura* fallo) {
  LectorSecuencial lector = LectorSecuencial::abre(ruta);
  FalloLectura propio;
  const TextosLectura& t = textosLectura();
  ConfigComunes c;
  // These reads must keep the order in which BytesConfigComunes writes. The record has no field
  // names, so swapping two integers, say the tempo step and the beep length, would load wrong
  // settings without an error.
  c.anchoPantalla = LeeTextoNumero(lector, t.anchoPantalla, propio);
  c.altoPantalla = LeeTextoNumero(lector, t.altoPantalla, propio);
  c.pulgadas = lector.booleano();
  c.idioma = lector.entero();
  c.doctor = lector.texto();
  c.proporcion = LeeTextoNumero(lector, t.proporcionPantalla, propio);
  c.tempo = lector.simple();
  c.pasoTempo = lector.entero();
  c.duracionPitido = lector.entero();
  c.tonoAlto = lector.entero();
  c.tonoBajo = lector.entero();
  // The first failure wins, whichever of the two noticed it. The caller names the file.
  if (propio.tipo != ErrorLectura::Ninguno)
    return Falla(fallo, propio.tipo, t.linea.arg(propio.linea).arg(propio.detalle), propio.linea);
  if (!lector.ok()) return Falla(fallo, lector);
  // Checked only after both kinds of read failure are ruled out: a failed number leaves 0 in the
  // struct, and the range message would then hide the real cause.
  if (const QString porque = Invalido(c); !porque.isEmpty()) return Falla(fallo, ErrorLectura::FueraDeRango, porque);
  return c;
}

QByteArray BytesConfigComunes(const ConfigComunes& c, QChar separador) {
  EscritorSecuencial escritor;
  escritor.texto(TextoSimple(c.anchoPantalla, separador))
      .texto(TextoSimple(c.altoPantalla, separador))
      .booleano(c.pulgadas)
      .entero(c.idioma)
      .texto(c.doctor)
      .finRegistro();
  // The ratio keeps its decimals as text, but the tempo loses its fraction here: 72.4 is stored as
  // 72.
  escritor.texto(TextoSimple(c.proporcion, separador))
      .entero(RedondeaEntero(c.tempo))
      .entero(c.pasoTempo)
      .entero(c.duracionPitido)
      .entero(c.tonoAlto)
      .entero(c.tonoBajo)
      .finRegistro();
  return escritor.bytes();
}

bool GrabaConfigComunes(const QString& ruta, const ConfigComunes& config, QString* error) {
  QString porque = Invalido(config);
  // These two tests apply to writing only. The file has one byte per character, and a character
  // outside the code page would come back as '?', giving a different ID.
  if (porque.isEmpty() && (!textoAlmacenable(config.doctor) || !RepresentableEnCp1252(config.doctor)))
    porque = textosLectura().noSeGuarda.arg(ItemLeido(textosLectura().idDoctor, config.doctor));
  if (!porque.isEmpty()) {
    if (error) *error = ruta + QStringLiteral(": ") + porque;
    return false;
  }
  return platform::replaceAtomically(ruta, BytesConfigComunes(config, SeparadorDecimal()), error);
}

}  // namespace veq
