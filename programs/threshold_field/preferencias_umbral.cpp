/*
 * Turns the settings into sequential text and back, and holds each row to its limits. Reading
 * fills a separate copy that replaces the defaults only once the required fields have been read,
 * so a broken file never leaves a mixture. Row values pass through fija on the way in, while
 * colours, mode and eye are clamped directly. LeePrefeUmbral and BytesPrefeUmbral must keep the
 * same field order, which they share through the two order tables.
 */
#include "programs/threshold_field/preferencias_umbral.h"

#include "common/archivo_secuencial.h"
#include "common/numeros.h"
#include "platform/files.h"

#include <algorithm>
#include <cmath>

namespace veq {

namespace {

// Rows 0, 1, 2, 5, 3, 6 stand on line 2, row 4 on line 3.
constexpr std::array<int, 6> kFilasLinea2{FilaDistancia, FilaPresentacion, FilaEspera,
                                          FilaFijacion,  FilaEntreno,      FilaFilas};
// The colour modes stand in the file in the order 0, 2, 1.
constexpr std::array<int, 3> kOrdenModos{0, 2, 1};


int Canal(int v) { return std::clamp(v, 0, 255); }

// The reads are separate statements because they must happen in the file's order: red, green,
// blue.
ColorRGB LeeColor(LectorSecuencial& l) {
  ColorRGB c;
  c.r = Canal(l.entero());
  c.g = Canal(l.entero());
  c.b = Canal(l.entero());
  return c;
}

void EscribeColor(EscritorSecuencial& e, const ColorRGB& c) { e.entero(c.r).entero(c.g).entero(c.b).finRegistro(); }

// A typed limit: a whole number within the 16 bits the limits are kept in.
std::optional<int> LimiteEntero(float v) {
  // NaN and infinity have to go before the rounding and the conversion to int.
  if (!std::isfinite(v)) return std::nullopt;
  const double r = Redondea(static_cast<double>(v));
  if (r < -32768 || r > 32767) return std::nullopt;
  return static_cast<int>(r);
}

}  // namespace

float PisoFila(int fila) {
  switch (fila) {
    case FilaPresentacion:
    case FilaEspera:
    case FilaEntreno:
      return 0;
    case FilaFilas:
      return 1;
    default:
      // The lowest value LimiteEntero lets through, so these rows have no effective floor of their
      // own.
      return -32768;
  }
}

ColoresModos ColoresModosDefecto() {
  return {{{{0, 0, 128}, {192, 192, 192}, {255, 255, 192}, {255, 255, 0}},
           {{176, 176, 176}, {180, 82, 82}, {86, 70, 140}, {70, 140, 140}},
           {{140, 192, 192}, {192, 200, 200}, {200, 30, 0}, {0, 0, 0}}}};
}

std::array<LimiteUmbral, LimitesUmbral> LimitesUmbralDefecto() {
  // Each pair has the highest value first: {30, 3} lets the vertical divisions run from 3 to 30.
  return {{{5000, 0}, {100, 0}, {100, 1}, {10, 1}, {100, 1}, {100, 1}, {30, 3}, {90, 1}, {0, 0}}};
}

float RecortaFilaUmbral(const std::array<LimiteUmbral, LimitesUmbral>& limites, int fila, float v) {
  if (fila < 0 || fila >= FilasUmbral) return v;
  const LimiteUmbral& l = limites[static_cast<size_t>(fila)];
  // NaN fails every comparison and would pass through the clamp, so it becomes the lowest limit
  // first.
  if (std::isnan(v)) v = static_cast<float>(l.bajo);
  // std::clamp needs its lower bound not above the upper one; crossed limits collapse to the
  // lowest.
  v = std::clamp(v, static_cast<float>(l.bajo), static_cast<float>(std::max(l.alto, l.bajo)));
  // The floor comes last so that it wins over the limits: vertical divisions limited to 0..0 still
  // give 1.
  return std::max(v, PisoFila(fila));
}

void PreferenciasUmbral::fija(int fila, float v) {
  if (fila < 0 || fila >= FilasUmbral) return;
  valor[static_cast<size_t>(fila)] = RecortaFilaUmbral(limites, fila, v);
}

bool PreferenciasUmbral::fijaBajo(int fila, float v) {
  if (fila < 0 || fila >= LimitesUmbral) return false;
  const std::optional<int> n = LimiteEntero(v);
  LimiteUmbral& l = limites[static_cast<size_t>(fila)];
  // With vertical divisions at 3..30, a typed 30 is refused for leaving no range and 0 for lying
  // under the floor, while 1 is taken.
  if (!n || *n >= l.alto || *n < PisoFila(fila)) return false;
  l.bajo = *n;
  return true;
}

bool PreferenciasUmbral::fijaAlto(int fila, float v) {
  if (fila < 0 || fila >= LimitesUmbral) return false;
  const std::optional<int> n = LimiteEntero(v);
  LimiteUmbral& l = limites[static_cast<size_t>(fila)];
  // The floor needs no test here: a highest value above the lowest clears it whenever the lowest
  // does.
  if (!n || *n <= l.bajo) return false;
  l.alto = *n;
  return true;
}

QString CadenaOpciones(const std::array<int, OpcionesUmbral>& opciones) {
  QString t;
  for (int v : opciones) t += v != 0 ? QLatin1Char('1') : QLatin1Char('0');
  return t;
}

void LeeCadenaOpciones(const QString& texto, std::array<int, OpcionesUmbral>& opciones) {
  for (int k = 0; k < OpcionesUmbral - 1; ++k) opciones[size_t(k)] = k < texto.size() && texto.at(k) == QLatin1Char('1');
  if (texto.size() > OpcionesUmbral - 1) opciones[OpcionTipoFijacion] = texto.at(OpcionTipoFijacion) == QLatin1Char('1');
}

LecturaPrefeUmbral LeePrefeUmbral(const QString& ruta) {
  LecturaPrefeUmbral r;
  PreferenciasUmbral& p = r.preferencias;
  const std::optional<QByteArray> bytes = platform::readAll(ruta);
  if (!bytes) {
    r.porDefecto = true;
    return r;
  }
  LectorSecuencial l(*bytes);
  const QString id = l.texto();
  if (!l.ok() || !textoAlmacenable(id)) {
    r.porDefecto = true;
    return r;
  }
  // Everything is gathered here first; the result keeps its defaults until the end.
  PreferenciasUmbral leidas;
  leidas.id = id;
  std::array<QString, 6> linea2;
  // The rows stay texts for now and are converted once the limits are settled.
  for (QString& t : linea2) t = l.texto();
  const QString fila4 = l.texto();
  const QString opciones = l.texto();
  const int modo = l.entero();
  const int ojo = l.entero();
  // The number still has to be read, or the colours after it would shift by one field.
  l.entero();  // not used
  for (int m : kOrdenModos) {
    ColoresUmbral& c = leidas.colores[size_t(m)];
    c.fondo = LeeColor(l);
    c.blanco = LeeColor(l);
    c.marco = LeeColor(l);
    c.fijacion = LeeColor(l);
  }
  // Tested before the limit lines are read, because those may be missing without the file counting
  // as failed.
  if (!l.ok()) {
    // The defaults, with the patient ID of line 1.
    p.id = id;
    r.porDefecto = true;
    return r;
  }
  // The limit pairs of lines 16..24 give way to the built-in limits on every start; only entry 8,
  // which belongs to no row, is kept as the file has it.
  {
    std::array<LimiteUmbral, LimitesUmbral> pares;
    for (LimiteUmbral& par : pares) {
      par.alto = l.entero();
      par.bajo = l.entero();
    }
    // Entry 8 is taken only when all nine pairs could be read; otherwise it keeps its built-in
    // value.
    if (l.ok()) leidas.limites[LimitesUmbral - 1] = pares[LimitesUmbral - 1];
  }
  // Rows are held to the built-in limits already in leidas. The computed row 7 is not in the file
  // and stays at 0.
  for (size_t i = 0; i < kFilasLinea2.size(); ++i) leidas.fija(kFilasLinea2[i], Rdecimal(linea2[i]));
  leidas.fija(FilaBlanco, Rdecimal(fila4));
  LeeCadenaOpciones(opciones, leidas.opciones);
  leidas.modoColor = std::clamp(modo, 0, 2);
  leidas.ojo = std::clamp(ojo, 0, 2);
  p = leidas;
  return r;
}

QByteArray BytesPrefeUmbral(const PreferenciasUmbral& p, QChar separador) {
  EscritorSecuencial e;
  e.texto(p.id).finRegistro();
  for (int f : kFilasLinea2) e.texto(TextoSimple(p.valor[size_t(f)], separador));
  e.finRegistro();
  e.texto(TextoSimple(p.valor[FilaBlanco], separador)).texto(CadenaOpciones(p.opciones));
  // The closing 0 fills the place of the number the reader skips.
  e.entero(p.modoColor).entero(p.ojo).entero(0).finRegistro();
  for (int m : kOrdenModos) {
    const ColoresUmbral& c = p.colores[size_t(m)];
    EscribeColor(e, c.fondo);
    EscribeColor(e, c.blanco);
    EscribeColor(e, c.marco);
    EscribeColor(e, c.fijacion);
  }
  // Highest before lowest, the order in which the reader takes each pair.
  for (const LimiteUmbral& l : p.limites) e.entero(l.alto).entero(l.bajo).finRegistro();
  return e.bytes();
}

bool GrabaPrefeUmbral(const QString& ruta, const PreferenciasUmbral& p, QChar separador, QString* error) {
  // The ID is tested before anything is written, so a refusal leaves the existing file untouched.
  if (!textoAlmacenable(p.id)) {
    if (error) *error = ruta + QStringLiteral(": the patient ID cannot be stored");
    return false;
  }
  return platform::replaceAtomically(ruta, BytesPrefeUmbral(p, separador), error);
}

}  // namespace veq
