#include "common/preferencias_campo.h"

#include <cmath>

#include "common/archivo_secuencial.h"
#include "common/numeros.h"
#include "platform/files.h"

namespace veq {

namespace {

// The bytes after the end of the line on which the reader stopped (it may have taken that
// line end with the last item).
QByteArray RestoTrasLinea(const QByteArray& bytes, qsizetype pos) {
  if (pos > 0 && bytes.at(pos - 1) == '\n') return bytes.mid(pos);
  const qsizetype fin = bytes.indexOf('\n', pos);
  return fin < 0 ? QByteArray() : bytes.mid(fin + 1);
}

// The bytes after the fifth line end of a file, whatever the lines hold.
QByteArray RestoTrasQuinta(const QByteArray& bytes) {
  qsizetype pos = 0;
  for (int i = 0; i < 5; ++i) {
    pos = bytes.indexOf('\n', pos);
    if (pos < 0) return {};
    ++pos;
  }
  return bytes.mid(pos);
}

}  // namespace

int PreferenciasCampo::nivelGris() const {
  const QString primero = modeloGris.section(QLatin1Char('-'), 0, 0).trimmed();
  const std::optional<double> v = LeeNumero(primero, SeparadorDecimal());
  return v && std::isfinite(*v) && std::fabs(*v) < 1e9 ? RedondeaEntero(*v) : 0;
}

std::optional<PreferenciasCampo> LePrefeCampo(const QString& ruta, FalloLectura* fallo) {
  const std::optional<QByteArray> bytes = platform::readAll(ruta);
  if (!bytes) return Falla(fallo, ErrorLectura::NoAbre, ruta + QStringLiteral(": cannot be opened"));
  LectorSecuencial lector(*bytes);
  PreferenciasCampo p;
  for (double& v : p.linea1) v = lector.numero();
  for (double& v : p.linea2) v = lector.numero();
  p.opciones = lector.texto();
  p.medida = lector.texto();
  for (double& v : p.linea3) v = lector.numero();
  p.modeloGris = lector.texto();
  for (int& v : p.niveles) v = lector.entero();
  for (int& v : p.ordenes) v = lector.entero();
  for (int& v : p.colores) v = lector.entero();
  if (!lector.ok()) return Falla(fallo, lector);
  if (!textoAlmacenable(p.opciones) || !textoAlmacenable(p.medida) || !textoAlmacenable(p.modeloGris))
    return Falla(fallo, ErrorLectura::TipoErroneo, QStringLiteral("a text that cannot be kept"));
  p.resto = RestoTrasLinea(*bytes, lector.posicion());
  return p;
}

QByteArray BytesPrefeCampo(const PreferenciasCampo& p) {
  EscritorSecuencial e;
  for (double v : p.linea1) e.numero(v);
  e.finRegistro();
  for (double v : p.linea2) e.numero(v);
  e.texto(p.opciones).finRegistro();
  e.texto(p.medida);
  for (double v : p.linea3) e.numero(v);
  e.finRegistro();
  // A bare number stays bare; a model such as "205-0-55" stays a text.
  const std::optional<double> gris = LeeNumeroConSeparador(p.modeloGris, QLatin1Char('.'));
  if (gris && std::isfinite(*gris) && TextoNumero(*gris, QLatin1Char('.')) == p.modeloGris.trimmed())
    e.numero(*gris);
  else
    e.texto(p.modeloGris);
  for (int v : p.niveles) e.entero(v);
  for (int v : p.ordenes) e.entero(v);
  e.finRegistro();
  for (int v : p.colores) e.entero(v);
  e.finRegistro();
  return e.bytes() + p.resto;
}

bool GrabaPrefeCampo(const QString& ruta, const PreferenciasCampo& p, QString* error) {
  if (!textoAlmacenable(p.opciones) || !textoAlmacenable(p.medida) || !textoAlmacenable(p.modeloGris)) {
    if (error) *error = QStringLiteral("a text that cannot be stored");
    return false;
  }
  return platform::replaceAtomically(ruta, BytesPrefeCampo(p), error);
}

PreferenciasCampo CargaPrefeCampo(const QString& ruta, QString* error) {
  if (std::optional<PreferenciasCampo> leida = LePrefeCampo(ruta)) return *leida;
  PreferenciasCampo p;
  p.porDefecto = true;
  if (const std::optional<QByteArray> bytes = platform::readAll(ruta)) p.resto = RestoTrasQuinta(*bytes);
  QString fallo;
  if (!GrabaPrefeCampo(ruta, p, &fallo) && error) *error = fallo;
  return p;
}

}  // namespace veq
