#pragma once
// Pieces of the preference and result files that every test program lays out the same way:
// colour lines, media lines, bounds lines, and putting a read file's media into the window.
// Each program's own layout calls these where its file holds them.

#include "common/archivo_secuencial.h"
#include "common/color_rgb.h"
#include "common/nombre_resultado.h"
#include "common/numeros.h"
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

// The items every Gabor test's result record takes from the window in the same way: the head
// (in the batch rewrite, each file's own patient and date), the three stored report lines, the
// fixation size, sound mode, colour set and eye, the media indexes, the counts and mean time,
// and both colour sets. Each program adds its parameter texts and option digits.
template <typename Registro>
void TomaComunDeVentana(const VentanaPrueba& v, Registro& r) {
  if (v.flags.lecturaLote) {
    r.id = v.idLote;
    r.fecha = v.fechaLote;
  } else {
    r.id = v.IDPaciente.text();
    r.fecha = v.fechaInicio;
  }
  for (int i = 0; i < 3; ++i) r.informe.append(v.ses.informe[static_cast<size_t>(i)]);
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
    if (detalle) *detalle = QStringLiteral("head: ") + cabecera.detalle;
    return false;
  }
  r.id = cabecera.cabecera.id;
  r.fecha = cabecera.cabecera.segundo;
  r.informe = cabecera.cabecera.lineas;
  return true;
}

// The head of a read record into the window: the patient and date kept for the batch rewrite,
// the three stored report lines.
template <typename Registro>
void AplicaCabeceraResultado(VentanaPrueba& v, const Registro& r) {
  v.idLote = r.id;
  v.fechaLote = r.fecha;
  for (int i = 0; i < 3; ++i)
    v.ses.informe[static_cast<size_t>(i)] = i < r.informe.size() ? r.informe[i] : QString();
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
    if (!bytes) return false;
    const std::optional<Registro> r = a.lee(*bytes, nullptr);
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
