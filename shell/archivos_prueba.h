#pragma once
// Pieces of the preference and result files that every test program lays out the same way:
// colour lines, media lines, bounds lines, and putting a read file's media into the window.
// Each program's own layout calls these where its file holds them.

#include "common/archivo_secuencial.h"
#include "common/color_rgb.h"
#include "common/nombre_resultado.h"
#include "common/numeros.h"
#include "common/textos_lectura.h"
#include "platform/files.h"
#include "shell/definicion_prueba.h"
#include "shell/ventana_prueba.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <span>

namespace veq {

// One colour line: red, green, blue. False when the reader has failed by then.
bool LeeColor(LectorSecuencial& lector, ColorRGB& c);
// Both sets, `ranuras` colour lines each: the normal set, then the syntonic one. False when the
// reader has failed by then.
bool LeeConjuntos(LectorSecuencial& lector, int ranuras, ConjuntoColores& normal,
                  ConjuntoColores& syntonic);
// Every channel of both sets within 0..255.
bool ColoresValidos(std::span<const ColorRGB> normal, std::span<const ColorRGB> syntonic);
// The colour lines of the normal set, then the syntonic one, slot by slot.
void EscribeColores(EscritorSecuencial& e, std::span<const ColorRGB> normal,
                    std::span<const ColorRGB> syntonic);

// Preference files: both sets of `ranuras` colours, read and checked (false when short or out
// of range).
bool LeeColoresPreferencias(LectorSecuencial& lector, int ranuras, PreferenciasPrueba& p);
// Preference files: the bounds lines of `filas` rows after the colours. A file that ends before
// them is taken with conLimites false; false when a bound is missing or not a finite number.
bool LeeLimitesPreferencias(LectorSecuencial& lector, int filas, PreferenciasPrueba& p);
// Preference files: music, video and binaural index on one line.
void EscribeMediosPreferencias(EscritorSecuencial& e, const PreferenciasPrueba& p);
// Preference files: highest and lowest value of `filas` rows, one line each (0 where missing).
void EscribeLimitesPreferencias(EscritorSecuencial& e, const PreferenciasPrueba& p, int filas);

// Preference files: the sound mode (0 to 3), the colour set (not below 0) and the eye (0 to 2)
// are states the program has; any other is a file this program did not write.
bool ModosPreferenciasValidos(const PreferenciasPrueba& p);

// The frame every test's preference file shares: a head line (patient, date), the parameter
// texts on their lines, the program's own option and mode items, then the media line, both
// colour sets and the bounds of every row. `orden` gives the rows in the order the file holds
// them, `porLinea` how many stand on each line; the texts read come back in row order.
void LeeCabeceraPreferencias(LectorSecuencial& lector, std::span<const int> orden, PreferenciasPrueba& p);
void EscribeCabeceraPreferencias(EscritorSecuencial& e, const PreferenciasPrueba& p,
                                 std::span<const int> orden, std::span<const int> porLinea);
// The media line, the colour sets (checked) and the bounds of `filas` rows; false when a
// part is missing or out of range (a file that ends before the bounds is taken without them).
bool LeeFinPreferencias(LectorSecuencial& lector, int ranuras, int filas, PreferenciasPrueba& p);
void EscribeFinPreferencias(EscritorSecuencial& e, const PreferenciasPrueba& p, int filas);

// A program's preference-file layout that needs nothing of the window: reading a file into the
// items (false when it cannot be used whole) and the items' bytes.
struct ArchivoPreferencias {
  bool (*lee)(const QString& ruta, PreferenciasPrueba& p);
  EscritorSecuencial (*escribe)(const PreferenciasPrueba& p);
};
// Installs the read and save hooks of such a layout: the save writes the window's preferences as
// they stand (PreferenciasActuales), replacing the file whole.
void InstalaPreferencias(DefinicionPrueba& d, ArchivoPreferencias a);

// Result files: music and video as the indexes the lists resolved, and the binaural index.
void EscribeMediosResultado(EscritorSecuencial& e, const QString& musica, const QString& video,
                            int binaural);

// A stored number, in either separator, rounded to a whole one.
int EnteroDeTexto(const QString& texto, QChar separador);
// A whole-number media item is an index; anything else is a file name the media lists resolve.
std::optional<int> IndiceMedio(const QString& item);
// Puts a read file's media into the window: the items as stored, their indexes where they are
// indexes (else the lists resolve the names), and the binaural index when the file has one.
void AplicaMedios(VentanaPrueba& v, const QString& musica, const QString& video,
                  std::optional<int> binaural);

// The head of a result record from the window: the patient and date (in the batch rewrite,
// each file's own) and the three stored report lines.
template <typename Registro>
void TomaCabeceraDeVentana(const VentanaPrueba& v, Registro& r) {
  if (v.flags.lecturaLote) {
    r.id = v.idLote;
    r.fecha = v.fechaLote;
  } else {
    r.id = v.IDPaciente.text();
    r.fecha = v.fechaInicio;
  }
  for (int i = 0; i < 3; ++i) r.informe.append(v.ses.informe[static_cast<size_t>(i)]);
}

// The items every Gabor test's result record takes from the window in the same way: the head
// (TomaCabeceraDeVentana), the
// parameter values of every row but the fixation one (each through a single and back to text:
// a box left empty is stored as the 0 it reads), the fixation size in twips, sound mode, colour
// set and eye, the media indexes, the counts and mean time, and both colour sets. Each program
// adds its option digits and what else its layout holds.
template <typename Registro>
void TomaComunDeVentana(const VentanaPrueba& v, Registro& r) {
  TomaCabeceraDeVentana(v, r);
  for (size_t i = 0; i < v.def.filas.size(); ++i)
    if (v.def.filas[i].rol != RolFila::Fijacion && v.Dato.exists(static_cast<int>(i)))
      r.datos.append(TextoSimple(v.ValorDeFila(static_cast<int>(i)), v.separadorLocal));
  r.fijacion = QString::number(v.op.tamanoFijacion);
  r.modoSonido = QString::number(v.op.modoSonido);
  r.conjuntoColor = QString::number(v.op.conjuntoColor);
  r.ojo = QString::number(v.op.ojo);
  r.musica = QString::number(v.op.indiceMusica);
  r.video = QString::number(v.op.indiceVideo);
  r.binaural = v.op.indiceBinaural;
  r.aciertos = v.ses.aciertos;
  r.fallos = v.ses.fallos;
  r.tiempoMedio = Simple(v.ses.tiempoMedio);
  r.cuentaMedia = v.ses.respuestasMedia;
  r.normal = v.conjuntos[0];
  r.syntonic = v.conjuntos[1];
}

// The head of a result file into its record: the patient, the date (or name) and the report
// lines. False, with why in *detalle, when the head is not whole.
template <typename Registro>
bool LeeCabeceraRegistro(LectorSecuencial& lector, Registro& r, QString* detalle) {
  const LecturaCabecera cabecera = LeeCabecera(lector);
  if (!cabecera.completa()) {
    if (detalle) *detalle = textosLectura().parte.arg(textosLectura().cabecera, cabecera.detalle);
    return false;
  }
  r.id = cabecera.cabecera.id;
  r.fecha = cabecera.cabecera.segundo;
  r.informe = cabecera.cabecera.lineas;
  return true;
}

// The head of a read record into the window (the inverse of TomaCabeceraDeVentana): the
// patient and date kept for the batch rewrite, the three stored report lines.
template <typename Registro>
void AplicaCabeceraResultado(VentanaPrueba& v, const Registro& r) {
  v.idLote = r.id;
  v.fechaLote = r.fecha;
  for (int i = 0; i < 3; ++i)
    v.ses.informe[static_cast<size_t>(i)] = i < r.informe.size() ? r.informe[i] : QString();
}

// The inverse of TomaComunDeVentana, for a checked record: the head, the parameter texts row by
// row (in an older layout, a contrast stored as a fraction comes back as a percentage), the
// fixation size, the sound mode, colour set and eye (one outside its states is the first), the
// media, both colour sets, the counts and mean time (and the mean contrast where the record has
// one). Each program then puts back its option digits and what else its layout holds.
template <typename Registro>
void AplicaComunAVentana(VentanaPrueba& v, const Registro& r) {
  const QChar sep = v.separadorLocal;
  AplicaCabeceraResultado(v, r);
  for (int i = 0; i < r.datos.size() && v.Dato.exists(i); ++i) v.PonValorFila(i, Rdecimal(r.datos[i], sep));
  const int inicial = v.FilaDeRol(RolFila::Contraste);
  const int final = v.FilaDeRol(RolFila::Contraste, true);
  if (r.esAntiguo() && inicial >= 0 && final >= 0 && inicial < r.datos.size() &&
      final < r.datos.size() && v.Dato.exists(final) && Rdecimal(r.datos[inicial], sep) <= 1) {
    for (const int fila : {inicial, final})
      v.PonValorFila(fila, Simple(Rdecimal(r.datos[fila], sep) * 100.0));
  }

  v.op.tamanoFijacion = EnteroDeTexto(r.fijacion, sep);
  const int filaFijacion = v.FilaDeRol(RolFila::Fijacion);
  if (filaFijacion >= 0 && v.Dato.exists(filaFijacion))
    v.PonValorFila(filaFijacion, static_cast<float>(DivisionEntera(v.op.tamanoFijacion, 15)));
  const int sonido = EnteroDeTexto(r.modoSonido, sep);
  v.op.modoSonido = sonido > 3 || sonido < 0 ? 0 : sonido;
  const int conjunto = EnteroDeTexto(r.conjuntoColor, sep);
  v.op.conjuntoColor = conjunto > 1 || conjunto < 0 ? 0 : conjunto;
  const int ojo = EnteroDeTexto(r.ojo, sep);
  v.op.ojo = ojo > 2 || ojo < 0 ? 0 : ojo;
  v.Ojo.setText(v.texto(QStringLiteral("ojo"), v.op.ojo));

  std::optional<int> binaural;
  if constexpr (requires { r.conBinaural; })
    binaural = r.conBinaural ? std::optional<int>(r.binaural) : std::nullopt;
  else
    binaural = r.binaural;
  AplicaMedios(v, r.musica, r.video, binaural);

  v.PonConjuntos(r.normal, r.syntonic);
  v.ses.aciertos = r.aciertos;
  v.ses.fallos = r.fallos;
  v.ses.tiempoMedio = r.tiempoMedio;
  v.ses.respuestasMedia = r.cuentaMedia;
  if constexpr (requires { r.contrasteMedio; }) v.ses.contrasteMedio = r.contrasteMedio;
}

// The head of a result record written back: patient, date (or name) and three report lines.
template <typename Registro>
void EscribeCabeceraRegistro(EscritorSecuencial& e, const Registro& r) {
  QStringList informe = r.informe;
  while (informe.size() < 3) informe.append(QString());
  EscribeCabecera(e, r.id, r.fecha, informe.mid(0, 3));
}

// The end every Gabor test's result record shares: the media line, the counts and mean time
// (with the mean contrast before the count behind the mean, where the record has one), and
// both colour sets.
template <typename Registro>
void EscribeFinRegistro(EscritorSecuencial& e, const Registro& r) {
  int binaural = 0;
  if constexpr (requires { r.binaural.value_or(0); })
    binaural = r.binaural.value_or(0);
  else
    binaural = r.binaural;
  EscribeMediosResultado(e, r.musica, r.video, binaural);
  e.entero(r.aciertos).entero(r.fallos).simple(r.tiempoMedio);
  if constexpr (requires { r.contrasteMedio; }) e.simple(r.contrasteMedio);
  e.entero(r.cuentaMedia).finRegistro();
  EscribeColores(e, r.normal, r.syntonic);
}

// A program's result-file layout: reading a file's bytes into its record (nullopt when it
// cannot be used), the record's bytes, the window's state as a record, and putting a read
// record into the window.
template <typename Registro>
struct ArchivoResultados {
  std::optional<Registro> (*lee)(const QByteArray& bytes, QString* detalle);
  QByteArray (*escribe)(const Registro& r);
  Registro (*deVentana)(const VentanaPrueba& v);
  void (*aplica)(VentanaPrueba& v, const Registro& r);
};

// Installs the read, save and progress hooks of a layout. The progress measures are the
// record's counts and mean time, and its mean contrast where the record has one.
template <typename Registro>
void InstalaResultados(DefinicionPrueba& d, const ArchivoResultados<Registro>& a) {
  d.leeResultados = [a](VentanaPrueba& v, const QString& ruta) {
    const std::optional<QByteArray> bytes = platform::readAll(ruta);
    if (!bytes) {
      v.detalleLectura = textosLectura().noAbre.arg(ruta);
      return false;
    }
    const std::optional<Registro> r = a.lee(*bytes, &v.detalleLectura);
    if (!r) return false;
    a.aplica(v, *r);
    return true;
  };
  d.grabaResultados = [a](VentanaPrueba& v, const QString& ruta, QString* error) {
    return platform::replaceAtomically(ruta, a.escribe(a.deVentana(v)), error);
  };
  d.leeProgreso = [a](const QString& ruta) -> std::optional<SesionProgreso> {
    const std::optional<QByteArray> bytes = platform::readAll(ruta);
    if (!bytes) return std::nullopt;
    const std::optional<Registro> r = a.lee(*bytes, nullptr);
    if (!r) return std::nullopt;
    SesionProgreso s;
    s.aciertos = r->aciertos;
    s.fallos = r->fallos;
    s.tiempoMedio = r->tiempoMedio;
    s.cuentaMedia = r->cuentaMedia;
    if constexpr (requires { r->contrasteMedio; }) s.contrasteMedio = r->contrasteMedio;
    return s;
  };
}

}  // namespace veq
