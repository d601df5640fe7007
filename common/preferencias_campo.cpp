#include "common/preferencias_campo.h"

#include "common/copia_danada.h"
#include "common/textos_lectura.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/archivo_secuencial.h"
#include "common/numeros.h"
#include "common/resultado_campo.h"
#include "common/textos_almacenables.h"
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

// An item kept as text: bare when it is a number as the writer itself would write it (so the
// hub's defaults stay bare), quoted otherwise or when the form keeps it as a text.
void EscribeItem(EscritorSecuencial& e, const QString& texto, bool comoTexto) {
  if (!comoTexto) {
    const std::optional<double> v = LeeNumeroConSeparador(texto, QLatin1Char('.'));
    if (v && std::isfinite(*v) && TextoNumero(*v, QLatin1Char('.')) == texto.trimmed()) {
      e.numero(*v);
      return;
    }
  }
  e.texto(texto);
}

std::vector<const QString*> Textos(const PreferenciasCampo& p) {
  std::vector<const QString*> textos{&p.opciones, &p.medida, &p.modeloGris};
  for (const QString& t : p.linea1) textos.push_back(&t);
  for (const QString& t : p.linea2) textos.push_back(&t);
  for (const QString& t : p.linea3) textos.push_back(&t);
  return textos;
}

}  // namespace

int NivelGrisDeModelo(const QString& modelo) {
  const QString primero = modelo.section(QLatin1Char('-'), 0, 0).trimmed();
  const std::optional<double> v = LeeNumero(primero, SeparadorDecimal());
  return v && std::isfinite(*v) && std::fabs(*v) < 1e9 ? RedondeaEntero(*v) : 0;
}

std::optional<ModeloGris> PartirModeloGris(const QString& texto, int cAnterior) {
  const QStringList piezas = texto.trimmed().split(QLatin1Char('-'));
  if (piezas.size() > 3) return std::nullopt;
  std::array<int, 3> v{};
  for (qsizetype i = 0; i < piezas.size(); ++i) {
    const std::optional<double> n = LeeNumero(piezas.at(i).trimmed(), SeparadorDecimal());
    if (!n || !std::isfinite(*n) || std::fabs(*n) > 1e6) return std::nullopt;
    v[static_cast<size_t>(i)] = RedondeaEntero(*n);
  }
  ModeloGris m{v[0], 0, cAnterior};
  if (piezas.size() >= 2) {
    m.b = v[1];
    m.c = piezas.size() == 3 ? v[2] : 255 - m.a;
  }
  return m;
}

QString TextoModeloGris(const ModeloGris& m) {
  return QStringLiteral("%1-%2-%3").arg(m.a).arg(m.b).arg(m.c);
}

int PreferenciasCampo::nivelGris() const { return NivelGrisDeModelo(modeloGris); }

std::optional<PreferenciasCampo> LePrefeCampo(const QString& ruta, FalloLectura* fallo) {
  const std::optional<QByteArray> bytes = platform::readAll(ruta);
  if (!bytes) return Falla(fallo, ErrorLectura::NoAbre, textosLectura().noAbre.arg(ruta));
  LectorSecuencial lector(*bytes);
  PreferenciasCampo p;
  for (QString& v : p.linea1) v = lector.texto();
  for (QString& v : p.linea2) v = lector.texto();
  p.opciones = lector.texto();
  p.medida = lector.texto();
  for (QString& v : p.linea3) v = lector.texto();
  p.modeloGris = lector.texto();
  for (int& v : p.niveles) v = lector.entero();
  for (int& v : p.ordenes) v = lector.entero();
  for (int& v : p.colores) v = lector.entero();
  if (!lector.ok()) return Falla(fallo, lector);
  if (QString error; !Almacenables(ruta, Textos(p), &error)) return Falla(fallo, ErrorLectura::TipoErroneo, error);
  p.resto = RestoTrasLinea(*bytes, lector.posicion());
  return p;
}

QByteArray BytesPrefeCampo(const PreferenciasCampo& p, FormaPrefeCampo forma) {
  const bool prueba = forma == FormaPrefeCampo::Prueba;
  EscritorSecuencial e;
  for (const QString& v : p.linea1) EscribeItem(e, v, prueba);
  e.finRegistro();
  for (const QString& v : p.linea2) EscribeItem(e, v, prueba);
  e.texto(p.opciones).finRegistro();
  e.texto(p.medida);
  // p13 to p18 are whole numbers in both forms; the blind-spot centre is a text of the test's.
  for (size_t i = 0; i < p.linea3.size(); ++i) EscribeItem(e, p.linea3[i], prueba && i >= 6);
  e.finRegistro();
  // A bare number stays bare in the hub's form; a model such as "205-0-55" stays a text.
  EscribeItem(e, p.modeloGris, prueba);
  for (int v : p.niveles) e.entero(v);
  for (int v : p.ordenes) e.entero(v);
  e.finRegistro();
  for (int v : p.colores) e.entero(v);
  e.finRegistro();
  return e.bytes() + p.resto;
}

bool GrabaPrefeCampo(const QString& ruta, const PreferenciasCampo& p, QString* error, FormaPrefeCampo forma) {
  if (!Almacenables(ruta, Textos(p), error)) return false;
  return platform::replaceAtomically(ruta, BytesPrefeCampo(p, forma), error);
}

PreferenciasCampo CargaPrefeCampo(const QString& ruta, QString* error, CopiaDanada* copia) {
  if (std::optional<PreferenciasCampo> leida = LePrefeCampo(ruta)) return *leida;
  PreferenciasCampo p;
  p.porDefecto = true;
  if (const std::optional<QByteArray> bytes = platform::readAll(ruta)) p.resto = RestoTrasQuinta(*bytes);
  QString fallo;
  const CopiaDanada guardada = GuardaCopiaDanada(ruta, &fallo);
  if (copia) *copia = guardada;
  if (guardada == CopiaDanada::Fallo) {
    // Without its copy the damaged file stays as it is: nobody writes the defaults over it.
    p.porDefecto = false;
    if (error) *error = fallo;
    return p;
  }
  if (!GrabaPrefeCampo(ruta, p, &fallo) && error) *error = fallo;
  return p;
}

LimiteFilaCampo LimiteCampoDefecto(int fila) {
  static constexpr std::array<LimiteFilaCampo, 13> kFilas{{{12, 3}, {20, 1}, {20, 1}, {20, 1}, {30, 1},
                                                           {10, 0}, {5, 0}, {5, 0}, {5, 0}, {5, 0},
                                                           {20, 1}, {20, 1}, {10, -2}}};
  if (fila == 21) return {100, 0};
  return fila >= 0 && fila < static_cast<int>(kFilas.size()) ? kFilas[static_cast<size_t>(fila)]
                                                             : LimiteFilaCampo{};
}

EstadoLimitesCampo LeeLimitesPrefeCampo(const PreferenciasCampo& p, LimitesPrefeCampo& limites) {
  LimitesPrefeCampo defecto;
  for (int i = 0; i < FilasLimitesPrefeCampo; ++i) defecto[static_cast<size_t>(i)] = LimiteCampoDefecto(i);
  limites = defecto;
  LectorSecuencial lector(p.resto);
  if (lector.finDeArchivo()) return EstadoLimitesCampo::Ninguno;
  LimitesPrefeCampo leidos;
  for (LimiteFilaCampo& l : leidos) {
    l.alto = lector.entero();
    l.bajo = lector.entero();
  }
  if (!lector.ok()) return EstadoLimitesCampo::Danados;
  leidos[0].alto = std::min(leidos[0].alto, MaxMeridianosCampo);
  limites = leidos;
  return EstadoLimitesCampo::Leidos;
}

}  // namespace veq
