/*
 * Reads and writes the figure tests' preferences and result files as sequences of items, and moves
 * a result record between a file and a test window. Nothing in the files names an item, so
 * position alone gives its meaning: a change to the order in a reader must be matched in its
 * writer. FormaArchivosFiguras carries what varies in the layout, such as rows kept as text or
 * numbers and the count of colour slots. Readers fill a local value and hand it over only once
 * every check has passed.
 */
#include "shell/archivos_figuras.h"

#include "common/nombre_resultado.h"
#include "common/numeros.h"
#include "common/textos_lectura.h"
#include "shell/archivos_prueba.h"

#include <cmath>

namespace veq {

namespace {

// Accepts only 0 and 1, not the other digits. An empty text passes, so the length needs its own
// check.
bool SoloDigitos(const QString& texto) {
  for (const QChar c : texto)
    if (c != QLatin1Char('0') && c != QLatin1Char('1')) return false;
  return true;
}

// Reads with the local decimal separator and rounds, so a fractional text is accepted. Text that
// is no number, or not a finite one, gives no value.
std::optional<int> Entero(const QString& texto) {
  const std::optional<double> v = LeeNumero(texto.trimmed(), SeparadorDecimal());
  if (!v || !std::isfinite(*v)) return std::nullopt;
  return RedondeaEntero(*v);
}

}  // namespace

// An item longer than one character is a pair of flags and only the second decides: "01" gives 3,
// "10" gives 2. A single character is taken as the mode itself, and one that is not a number gives
// -1, which the range check in LeePreferenciasFiguras refuses.
int ModoSonidoPreferencia(const QString& item) {
  const QString s = item.trimmed();
  if (s.size() > 1) return s.at(1) == QLatin1Char('1') ? 3 : 2;
  return Entero(s).value_or(-1);
}

// On false, prefe and propio keep the values the caller had.
bool LeePreferenciasFiguras(const QString& ruta, const FormaArchivosFiguras& forma,
                            PreferenciasPrueba& prefe, QString& propio) {
  LectorSecuencial lector = LectorSecuencial::abre(ruta);
  PreferenciasPrueba p;
  p.id = lector.texto();
  p.fecha = lector.texto();
  std::array<QString, 8> filas;
  // The file follows kOrdenFilasFiguras while datos is indexed by row, so each text goes to its
  // row's place before the list is built.
  for (const int fila : kOrdenFilasFiguras) filas[static_cast<size_t>(fila)] = lector.texto();
  for (const QString& f : filas) p.datos.append(f);
  p.opciones = lector.texto();
  const QString segundo = lector.texto();
  const std::int32_t fijacion = lector.entero();
  p.modoSonido = ModoSonidoPreferencia(lector.texto());
  const std::int32_t conjunto = lector.entero();
  p.ojo = lector.entero();
  // The items above are read without checks of their own; this test must come before any of them
  // is used.
  if (!lector.ok() || p.opciones.size() < forma.minimoOpciones || !SoloDigitos(p.opciones)) return false;
  // A hand-edited state the program does not have is damage: the defaults are taken.
  if (p.modoSonido < 0 || p.modoSonido > 3 || p.ojo < 0 || p.ojo > 2) return false;
  p.conjuntoColor = conjunto > 0 ? 1 : 0;  // the sign of the item
  p.tamanoFijacion = QString::number(fijacion);
  for (const QString& f : p.datos)
    if (!LeeNumero(f.trimmed(), SeparadorDecimal())) return false;
  // Positions 9 and 10 hold the side; neither leaves the side of the start, the left one.
  const bool izquierda = p.opciones.size() > 8 && p.opciones.at(8) == QLatin1Char('1');
  const bool derecha = p.opciones.size() > 9 && p.opciones.at(9) == QLatin1Char('1');
  // Both flags set stay as "11". Options too short to reach these positions count as neither flag
  // and give "10".
  p.lado = izquierda && derecha ? QStringLiteral("11") : derecha ? QStringLiteral("01") : QStringLiteral("10");

  p.musica = lector.texto();
  p.video = lector.texto();
  p.binaural = lector.entero();
  if (!lector.ok() || p.binaural < 0) return false;
  if (!LeeColoresPreferencias(lector, 7, p)) return false;
  if (!LeeLimitesPreferencias(lector, kFilasFiguras, p)) return false;
  // Handed over only here, after the last check that can fail.
  propio = segundo;
  prefe = std::move(p);
  return true;
}

// Writes the items in the order LeePreferenciasFiguras takes them.
EscritorSecuencial EscritorPreferenciasFiguras(const PreferenciasPrueba& p, const QString& propio,
                                               const FormaArchivosFiguras& forma) {
  EscritorSecuencial e;
  e.texto(p.id).texto(p.fecha).finRegistro();
  for (const int fila : kOrdenFilasFiguras) {
    // A row absent from datos still writes an item, since leaving it out would shift all that
    // follow.
    const QString t = fila < p.datos.size() ? p.datos.at(fila) : QString();
    if (forma.filas == FilasGuardadas::ComoTexto)
      e.texto(t);
    else
      e.simple(Simple(Rdecimal(t)));
  }
  e.finRegistro();
  e.texto(p.opciones);
  // The program's own item follows the form of the rows; as a number, unreadable text is written
  // as 0.
  if (forma.filas == FilasGuardadas::ComoTexto)
    e.texto(propio);
  else
    e.entero(Entero(propio).value_or(0));
  // toLongLong gives 0 when the fixation size is not a whole number in text.
  e.entero(p.tamanoFijacion.toLongLong()).entero(p.modoSonido).entero(p.conjuntoColor).entero(p.ojo).finRegistro();
  EscribeMediosPreferencias(e, p);
  EscribeColores(e, p.normal, p.syntonic);
  EscribeLimitesPreferencias(e, p, kFilasFiguras);
  return e;
}

// ---------------------------------------------------------------- result files

int RegistroFiguras::ModoSonido() const { return std::clamp(Entero(modoSonido).value_or(0), 0, 3); }
int RegistroFiguras::Ojo() const { return std::clamp(Entero(ojo).value_or(0), 0, 2); }
// Only 1 selects the second set. A stored 2 gives 0 here, whereas the preferences reader takes any
// positive number as 1.
int RegistroFiguras::Conjunto() const {
  const int c = Entero(conjuntoColor).value_or(0);
  return c == 1 ? 1 : 0;
}

// Returns no record on failure, with the reason passed to detalle. Sound mode, colour set and eye
// stay as text and are not checked here, because their accessors replace unreadable values with 0
// and bring the rest into range.
std::optional<RegistroFiguras> LeeRegistroFiguras(const QByteArray& bytes, const FormaArchivosFiguras& forma,
                                                  QString* detalle) {
  LectorSecuencial lector(bytes);
  RegistroFiguras r;
  if (!LeeCabeceraRegistro(lector, r, detalle)) return std::nullopt;
  std::array<QString, 8> filas;
  for (const int fila : kOrdenFilasFiguras) filas[static_cast<size_t>(fila)] = lector.texto();
  for (const QString& f : filas) r.datos.append(f);
  r.opciones = lector.texto();
  r.propio = lector.texto();
  r.fijacion = lector.texto();
  r.modoSonido = lector.texto();
  r.conjuntoColor = lector.texto();
  r.ojo = lector.texto();
  if (!lector.ok()) {
    FallaLectura(detalle, textosLectura().parte.arg(textosLectura().parametros, lector.detalle()));
    return std::nullopt;
  }
  // The older two-flag sound item comes with a media line of two items.
  r.medioAntiguo = r.modoSonido.trimmed().size() > 1;
  r.musica = lector.texto();
  r.video = lector.texto();
  // The older media line has no binaural item; reading one would take the hit count in its place
  // and shift the counts after it.
  r.binaural = r.medioAntiguo ? 0 : lector.entero();
  r.aciertos = lector.entero();
  r.fallos = lector.entero();
  r.tiempoMedio = lector.simple();
  r.cuentaMedia = lector.entero();
  if (!lector.ok() || r.aciertos < 0 || r.fallos < 0 || r.cuentaMedia < 0 || !std::isfinite(r.tiempoMedio)) {
    FallaLectura(detalle, textosLectura().parte.arg(textosLectura().medios, lector.detalle()));
    return std::nullopt;
  }
  // The short colour list needs both signs: the older sound item and options no longer than the
  // form's short length. Either one alone reads the usual number of slots.
  const bool cortas = r.medioAntiguo && r.opciones.size() <= forma.largoOpcionesCortas;
  const int ranuras = cortas ? forma.ranurasAntiguasCortas : forma.ranurasResultado;
  if (!LeeConjuntos(lector, ranuras, r.normal, r.syntonic) ||
      !ColoresValidos(r.normal, r.syntonic)) {
    FallaLectura(detalle, textosLectura().parte.arg(textosLectura().colores, lector.detalle()));
    return std::nullopt;
  }
  for (const QString& f : r.datos)
    if (!LeeNumero(f.trimmed(), SeparadorDecimal())) {
      FallaLectura(detalle, textosLectura().noEsNumero.arg(ItemLeido(textosLectura().parametro, f)));
      return std::nullopt;
    }
  // Checked here because AplicaRegistroFiguras turns this text straight into the fixation size.
  if (!Entero(r.fijacion)) {
    FallaLectura(detalle, textosLectura().noEsNumero.arg(ItemLeido(textosLectura().tamanoFijacion, r.fijacion)));
    return std::nullopt;
  }
  return r;
}

QByteArray EscribeRegistroFiguras(const RegistroFiguras& r, const FormaArchivosFiguras& forma) {
  EscritorSecuencial e;
  EscribeCabecera(e, r.id, r.fecha, r.informe);
  for (const int fila : kOrdenFilasFiguras) e.texto(fila < r.datos.size() ? r.datos.at(fila) : QString());
  e.finRegistro();
  e.texto(r.opciones).texto(r.propio).texto(r.fijacion).texto(r.modoSonido).texto(r.conjuntoColor).texto(r.ojo).finRegistro();
  EscribeMediosResultado(e, r.musica, r.video, r.binaural);
  e.entero(r.aciertos).entero(r.fallos).simple(r.tiempoMedio).entero(r.cuentaMedia).finRegistro();
  // The form's slot count is cut to the colours the record holds, so the spans never run past its
  // sets.
  const auto n = static_cast<size_t>(forma.ranurasResultado);
  const std::span<const ColorRGB> normal(r.normal.data(), std::min(n, r.normal.size()));
  const std::span<const ColorRGB> syntonic(r.syntonic.data(), std::min(n, r.syntonic.size()));
  EscribeColores(e, normal, syntonic);
  return e.bytes();
}

RegistroFiguras RegistroFigurasDeVentana(const VentanaPrueba& v) {
  RegistroFiguras r;
  TomaComunDeVentana(v, r);
  return r;
}

// Puts a stored result into the window, replacing its rows, options, counts and colours.
void AplicaRegistroFiguras(VentanaPrueba& v, const RegistroFiguras& r) {
  AplicaCabeceraResultado(v, r);
  for (int i = 0; i < r.datos.size() && i < static_cast<int>(kOrdenFilasFiguras.size()); ++i)
    v.PonValorFila(i, Rdecimal(r.datos.at(i), v.separadorLocal));
  v.op.tamanoFijacion = EnteroDeTexto(r.fijacion, v.separadorLocal);
  const int filaFijacion = v.FilaDeRol(RolFila::Fijacion);
  // The fixation row works in steps of 15, so a size of 45 shows as 3. Set after the loop, this
  // value replaces whatever the record's rows gave that row.
  if (filaFijacion >= 0) v.PonValorFila(filaFijacion, static_cast<float>(v.op.tamanoFijacion / 15));
  v.op.modoSonido = r.ModoSonido();
  v.op.conjuntoColor = r.Conjunto();
  v.op.ojo = r.Ojo();
  // Uses the eye already held to 0 to 2, not the record's raw text.
  v.Ojo.setText(v.texto(QStringLiteral("ojo"), v.op.ojo));
  AplicaMedios(v, r.musica, r.video, r.medioAntiguo ? std::optional<int>(0) : std::optional<int>(r.binaural));
  v.ses.aciertos = r.aciertos;
  v.ses.fallos = r.fallos;
  v.ses.tiempoMedio = r.tiempoMedio;
  v.ses.respuestasMedia = r.cuentaMedia;
  // Starts from the window's present sets, so slots beyond the record's own keep their colours.
  ConjuntoColores normal = v.conjuntos[0], syntonic = v.conjuntos[1];
  for (size_t k = 0; k < r.normal.size() && k < normal.size(); ++k) normal[k] = r.normal[k];
  for (size_t k = 0; k < r.syntonic.size() && k < syntonic.size(); ++k) syntonic[k] = r.syntonic[k];
  v.PonConjuntos(normal, syntonic);
}

}  // namespace veq
