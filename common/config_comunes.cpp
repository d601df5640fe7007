#include "common/config_comunes.h"

#include <cmath>
#include <limits>

#include "common/archivo_secuencial.h"
#include "common/cp1252.h"
#include "common/doctores.h"
#include "common/numeros.h"
#include "platform/files.h"

namespace veq {

namespace {

constexpr int kMinimo16 = std::numeric_limits<std::int16_t>::min();
constexpr int kMaximo16 = std::numeric_limits<std::int16_t>::max();

// A number text: a quoted (or bare) item converted whatever its decimal separator. Unlike the
// screens' Rdecimal, a text that is not a number is an error here: a screen width of 0 taken
// from a damaged file would silently flatten every stimulus.
float LeeTextoNumero(LectorSecuencial& lector, const QString& nombre, FalloLectura& fallo) {
  const QString texto = lector.texto();
  if (!lector.ok() || fallo.tipo != ErrorLectura::Ninguno) return 0;
  const std::optional<double> valor = LeeNumero(texto, SeparadorDecimal());
  if (!valor) {
    fallo = {ErrorLectura::TipoErroneo, QStringLiteral("%1 \"%2\" is not a number").arg(nombre, texto), lector.lineaItem()};
    return 0;
  }
  if (!std::isfinite(*valor) || std::fabs(*valor) > std::numeric_limits<float>::max()) {
    fallo = {ErrorLectura::FueraDeRango, QStringLiteral("%1 \"%2\" is out of range").arg(nombre, texto), lector.lineaItem()};
    return 0;
  }
  return static_cast<float>(*valor);
}

// What neither the reader accepts nor the writer writes; empty when the record is sound.
QString Invalido(const ConfigComunes& c) {
  const auto en16 = [](int v) { return v >= kMinimo16 && v <= kMaximo16; };
  if (!std::isfinite(c.anchoPantalla) || !std::isfinite(c.altoPantalla) || !std::isfinite(c.proporcion) ||
      !std::isfinite(c.tempo))
    return QStringLiteral("a number that is not finite");
  if (!TamanoPantallaValido(c.anchoPantalla) || !TamanoPantallaValido(c.altoPantalla))
    return QStringLiteral("screen size %1 x %2 outside %3..%4")
        .arg(c.anchoPantalla)
        .arg(c.altoPantalla)
        .arg(TamanoPantallaMinimo)
        .arg(TamanoPantallaMaximo);
  if (c.idioma < 0 || c.idioma > kMaximo16) return QStringLiteral("language number %1 out of range").arg(c.idioma);
  if (!en16(c.pasoTempo)) return QStringLiteral("tempo step %1 out of range").arg(c.pasoTempo);
  if (!en16(c.tonoAlto) || !en16(c.tonoBajo)) return QStringLiteral("beep pitch out of range");
  if (c.duracionPitido < 0) return QStringLiteral("beep length %1 below 0").arg(c.duracionPitido);
  if (std::fabs(c.tempo) > static_cast<float>(std::numeric_limits<std::int32_t>::max()))
    return QStringLiteral("tempo out of range");
  // The doctor's ID ends every result name the test programs write.
  if (!IDDoctorValido(c.doctor)) return QStringLiteral("the doctor's ID \"%1\" is not a valid ID").arg(c.doctor.left(40));
  return {};
}

}  // namespace

bool TamanoPantallaValido(float tamano) {
  return tamano >= TamanoPantallaMinimo && tamano <= TamanoPantallaMaximo;
}

std::optional<ConfigComunes> LeeConfigComunes(const QString& ruta, FalloLectura* fallo) {
  LectorSecuencial lector = LectorSecuencial::abre(ruta);
  FalloLectura propio;
  ConfigComunes c;
  c.anchoPantalla = LeeTextoNumero(lector, QStringLiteral("screen width"), propio);
  c.altoPantalla = LeeTextoNumero(lector, QStringLiteral("screen height"), propio);
  c.pulgadas = lector.booleano();
  c.idioma = lector.entero();
  c.doctor = lector.texto();
  c.proporcion = LeeTextoNumero(lector, QStringLiteral("screen ratio"), propio);
  c.tempo = lector.simple();
  c.pasoTempo = lector.entero();
  c.duracionPitido = lector.entero();
  c.tonoAlto = lector.entero();
  c.tonoBajo = lector.entero();
  // The first failure wins, whichever of the two noticed it.
  if (propio.tipo != ErrorLectura::Ninguno)
    return Falla(fallo, propio.tipo, ruta + QStringLiteral(": ") + propio.detalle, propio.linea);
  if (!lector.ok()) return Falla(fallo, lector);
  if (const QString porque = Invalido(c); !porque.isEmpty())
    return Falla(fallo, ErrorLectura::FueraDeRango, ruta + QStringLiteral(": ") + porque);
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
  if (porque.isEmpty() && (!textoAlmacenable(config.doctor) || !RepresentableEnCp1252(config.doctor)))
    porque = QStringLiteral("the doctor's ID \"%1\" cannot be stored").arg(config.doctor);
  if (!porque.isEmpty()) {
    if (error) *error = ruta + QStringLiteral(": ") + porque;
    return false;
  }
  return platform::replaceAtomically(ruta, BytesConfigComunes(config, SeparadorDecimal()), error);
}

}  // namespace veq
