/*
 * Turns the preferences text into a PreferenciasRejilla and back, and holds the built-in values
 * both directions lean on. Reading starts from a full set of defaults and overwrites it item by
 * item in file order; whatever fails ends the read with no result, so a caller never gets a
 * half-filled record. The reader and the writer share no layout table, so a change in the order of
 * items in one has to be made in the other. Option flags travel as digits, and the two option
 * functions must agree on which digit is which flag.
 */
#include "programs/gabor_grid/preferencias_pg.h"

#include "common/numeros.h"
#include "common/textos_lectura.h"
#include "shell/archivos_prueba.h"

#include <cmath>

namespace veq {

// Each entry is highest, lowest, step, decimals, and its place is the row number, so the order
// must match the row texts and the bounds in the file.
const std::array<LimiteRejilla, kLimitesRejilla>& LimitesRejilla() {
  static const std::array<LimiteRejilla, kLimitesRejilla> limites{{
      {5000, 0, 10, 0},     // working distance, cm
      {100, 0, 1, 0},       // presentations
      {100, 1, 1, 0},       // presentations in a row
      {10, 0.01f, 0.1f, 1}, // rest time, s
      {30, 0.01f, 0.1f, 1}, // patch size, % of the screen height
      {60, 0, 0.1f, 1},     // initial contrast, %
      {25, 2, 1, 0},        // final contrast, %
      {100, 0.1f, 1, 0},    // spatial frequency, cycles per degree
      {100, 0.1f, 1, 0},
      {20, 1, 0.1f, 0},
      {100, 10, 1, 0},
  }};
  return limites;
}

const std::array<QString, kFilasRejilla>& DatosDefectoRejilla() {
  static const std::array<QString, kFilasRejilla> datos{
      QStringLiteral("300"), QStringLiteral("20"), QStringLiteral("4"),  QStringLiteral("3"),
      QStringLiteral("2"),   QStringLiteral("20"), QStringLiteral("15"), QStringLiteral("4")};
  return datos;
}

OpcionesRejilla LeeOpcionesRejilla(const QString& cadena, OpcionesRejilla o) {
  // The pointer order is the digit order; CadenaOpcionesRejilla lists the same flags in the same
  // order, and the two must change together.
  int* const flags[] = {&o.sinEfecto1, &o.sinEfecto2, &o.sonido, &o.leyendas, &o.puntero, &o.flash};
  // A digit the text is too short for leaves the caller's value alone: "0001" with the default
  // base sets leyendas from the text and keeps flash at 1. A character other than '1' counts as 0.
  for (int i = 0; i < 6 && i < cadena.size(); ++i)
    *flags[i] = cadena.at(i) == QLatin1Char('1') ? 1 : 0;
  return o;
}

QString CadenaOpcionesRejilla(const OpcionesRejilla& o) {
  // Digits 7 and 8 stay '0', as no flag is kept for them.
  QString s = QStringLiteral("00000000");
  const int flags[] = {o.sinEfecto1, o.sinEfecto2, o.sonido, o.leyendas, o.puntero, o.flash};
  for (int i = 0; i < 6; ++i) s[i] = flags[i] ? QLatin1Char('1') : QLatin1Char('0');
  return s;
}

PreferenciasRejilla PreferenciasDefectoRejilla() {
  PreferenciasRejilla p;
  p.datos = DatosDefectoRejilla();
  // Only the first six digits, 000101, reach the flags: leyendas and flash on, the rest off.
  p.opciones = QStringLiteral("000101110");
  p.conjuntoColor = 0;
  p.modoSonido = 1;
  p.ojo = 0;
  p.normal = {ColorRGB{64, 64, 64}, ColorRGB{224, 224, 224}, ColorRGB{0, 0, 0}};
  p.syntonic = {ColorRGB{44, 0, 140}, ColorRGB{255, 255, 102}, ColorRGB{0, 0, 0}};
  // The bounds are filled in here so that a file with no bound lines needs nothing more.
  for (int i = 0; i < kLimitesRejilla; ++i) {
    p.maximos[static_cast<std::size_t>(i)] = LimitesRejilla()[static_cast<std::size_t>(i)].maximo;
    p.minimos[static_cast<std::size_t>(i)] = LimitesRejilla()[static_cast<std::size_t>(i)].minimo;
  }
  return p;
}

namespace {

// Empty places that end a line are no items for the reader: the rest of the line goes, unless
// the last item ended it already.
void SaltaRestoLinea(LectorSecuencial& l, const QByteArray& bytes) {
  // The position is just past the last item read. If the byte before it is a line end, that item
  // has already closed the line, and reading a further line would swallow the option line that
  // follows.
  const qsizetype p = l.posicion();
  if (p > 0 && p <= bytes.size() && (bytes[p - 1] == '\n' || bytes[p - 1] == '\r')) return;
  l.linea();
}

}  // namespace

std::optional<PreferenciasRejilla> LeePreferenciasRejilla(const QByteArray& bytes, QString* detalle) {
  LectorSecuencial l(bytes);
  PreferenciasRejilla p = PreferenciasDefectoRejilla();
  p.id = l.texto();
  p.fecha = l.texto();
  for (QString& d : p.datos) d = l.texto();
  // The rest of line 3: two empty places (older files held two numbers there), not used.
  SaltaRestoLinea(l, bytes);
  p.opciones = l.texto();
  l.texto();
  l.texto();
  p.conjuntoColor = l.entero();
  p.modoSonido = l.entero();
  p.ojo = l.entero();
  p.musica = l.texto();
  p.video = l.texto();
  p.binaural = l.entero();
  const TextosLectura& t = textosLectura();
  if (!l.ok()) return FallaLectura(detalle, t.parte.arg(t.lineas.arg(1).arg(5), l.detalle()));
  for (ColorRGB& c : p.normal) LeeColor(l, c);
  for (ColorRGB& c : p.syntonic) LeeColor(l, c);
  if (!l.ok()) return FallaLectura(detalle, t.parte.arg(t.colores, l.detalle()));
  if (!ColoresValidos(p.normal, p.syntonic))
    return FallaLectura(detalle, t.fueraDe.arg(t.color).arg(0).arg(255));

  // The rows stay stored as text; this only makes sure that each one can be read as a number
  // later.
  for (int i = 0; i < kFilasRejilla; ++i)
    if (!LeeNumero(p.datos[static_cast<std::size_t>(i)]))
      return FallaLectura(detalle, t.noEsNumero.arg(t.fila.arg(i)));
  // Only the six digits that become flags are checked, so a longer text, such as the built-in one,
  // passes.
  for (int i = 0; i < 6 && i < p.opciones.size(); ++i)
    if (p.opciones.at(i) != QLatin1Char('0') && p.opciones.at(i) != QLatin1Char('1'))
      return FallaLectura(detalle, t.fueraDe.arg(t.cifraOpcion.arg(i + 1)).arg(0).arg(1));
  const struct {
    int valor, maximo;
    const QString& nombre;
  } enteros[] = {{p.conjuntoColor, 1, t.conjuntoColores},
                 {p.modoSonido, 3, t.modoSonido},
                 {p.ojo, 2, t.ojo}};
  for (const auto& e : enteros)
    if (e.valor < 0 || e.valor > e.maximo) return FallaLectura(detalle, t.fueraDe.arg(e.nombre).arg(0).arg(e.maximo));
  if (p.binaural < 0) return FallaLectura(detalle, t.fueraDeLimites.arg(t.sonidoBinaural));

  // This must come after the checks above, so that even a file without bounds has its other values
  // tested. conLimites stays false here.
  if (l.finDeArchivo()) return p;  // the older form: built-in bounds
  // The bounds go to local arrays first and replace the built-in ones only once all eleven pairs
  // have been read and tested.
  std::array<float, kLimitesRejilla> maximos{}, minimos{};
  for (int i = 0; i < kLimitesRejilla; ++i) {
    maximos[static_cast<std::size_t>(i)] = l.simple();
    minimos[static_cast<std::size_t>(i)] = l.simple();
  }
  if (!l.ok()) return FallaLectura(detalle, t.parte.arg(t.limites, l.detalle()));
  for (int i = 0; i < kLimitesRejilla; ++i) {
    // An infinite or not-a-number bound would make comparisons with a row's value meaningless.
    if (!std::isfinite(maximos[static_cast<std::size_t>(i)]))
      return FallaLectura(detalle, t.noEsNumero.arg(t.cotaSuperiorFila.arg(i)));
    if (!std::isfinite(minimos[static_cast<std::size_t>(i)]))
      return FallaLectura(detalle, t.noEsNumero.arg(t.cotaInferiorFila.arg(i)));
  }
  p.maximos = maximos;
  p.minimos = minimos;
  p.conLimites = true;
  return p;
}

EscritorSecuencial EscritorPreferenciasRejilla(const PreferenciasRejilla& p) {
  EscritorSecuencial e;
  e.texto(p.id).texto(p.fecha).finRegistro();
  // Five texts, then three, keep the line breaks of the file's layout.
  for (int i = 0; i < 5; ++i) e.texto(p.datos[static_cast<std::size_t>(i)]);
  e.finRegistro();
  for (int i = 5; i < kFilasRejilla; ++i) e.texto(p.datos[static_cast<std::size_t>(i)]);
  e.vacio().vacio().finRegistro();
  // Passing the text through the flags brings it to eight digits: "000101110" is written as
  // "00010100".
  e.texto(CadenaOpcionesRejilla(LeeOpcionesRejilla(p.opciones)))
      .vacio().vacio()
      .entero(p.conjuntoColor).entero(p.modoSonido).entero(p.ojo).finRegistro();
  // The indexes in force (a name read from an older file has been resolved by then).
  e.entero(IndiceMedio(p.musica).value_or(0)).entero(IndiceMedio(p.video).value_or(0))
      .entero(p.binaural).finRegistro();
  EscribeColores(e, p.normal, p.syntonic);
  // Highest before lowest, one pair to a line, as the reader takes them. They are written even
  // when the preferences came from a file without bounds.
  for (int i = 0; i < kLimitesRejilla; ++i)
    e.simple(p.maximos[static_cast<std::size_t>(i)]).simple(p.minimos[static_cast<std::size_t>(i)]).finRegistro();
  return e;
}

void AplicaTopeContrasteFinal(std::array<float, kLimitesRejilla>& maximos) {
  // Entry 6 is the final contrast. Its lowest value and the other entries are left as they are.
  maximos[6] = kTopeContrasteFinal;
}

}  // namespace veq
