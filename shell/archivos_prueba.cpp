/*
 * Reads and writes the blocks that preference and result files have in common, with one reader or
 * writer passed from call to call, so the order of calls is the order of the file. For preferences
 * the caller puts its own items between the head and end functions, and the reading and writing
 * sides must follow the same sequence. Read failures are mostly looked at once a block is done, so
 * a false result can leave the record partly filled. InstalaPreferencias ties a program's layout
 * to the window, and AplicaMedios puts stored media into its options.
 */
#include "shell/archivos_prueba.h"

#include "common/numeros.h"

#include <algorithm>
#include <cmath>

namespace veq {

bool LeeColor(LectorSecuencial& lector, ColorRGB& c) {
  c.r = lector.entero();
  c.g = lector.entero();
  c.b = lector.entero();
  return lector.ok();
}

bool LeeConjuntos(LectorSecuencial& lector, int ranuras, ConjuntoColores& normal,
                  ConjuntoColores& syntonic) {
  for (ConjuntoColores* conjunto : {&normal, &syntonic}) {
    // A negative count is raised to 0 first, because -1 cast straight to size_t would ask for an
    // enormous list. With 7 slots the two sets take 14 colour lines.
    conjunto->assign(static_cast<size_t>(std::max(0, ranuras)), ColorRGB{});
    // The result for each colour is dropped, since the return below asks the same reader once for
    // both sets.
    for (ColorRGB& c : *conjunto) LeeColor(lector, c);
  }
  return lector.ok();
}

bool ColoresValidos(std::span<const ColorRGB> normal, std::span<const ColorRGB> syntonic) {
  auto canal = [](int v) { return v >= 0 && v <= 255; };
  for (const std::span<const ColorRGB> conjunto : {normal, syntonic})
    for (const ColorRGB& c : conjunto)
      if (!canal(c.r) || !canal(c.g) || !canal(c.b)) return false;
  return true;
}

void EscribeColores(EscritorSecuencial& e, std::span<const ColorRGB> normal,
                    std::span<const ColorRGB> syntonic) {
  for (const std::span<const ColorRGB> conjunto : {normal, syntonic})
    for (const ColorRGB& c : conjunto) e.entero(c.r).entero(c.g).entero(c.b).finRegistro();
}

bool LeeColoresPreferencias(LectorSecuencial& lector, int ranuras, PreferenciasPrueba& p) {
  return LeeConjuntos(lector, ranuras, p.normal, p.syntonic) && ColoresValidos(p.normal, p.syntonic);
}

bool LeeLimitesPreferencias(LectorSecuencial& lector, int filas, PreferenciasPrueba& p) {
  // Files written before the bounds were stored end here.
  p.conLimites = !lector.finDeArchivo();
  if (!p.conLimites) return true;
  for (int i = 0; i < filas; ++i) {
    const float maximo = lector.simple();
    const float minimo = lector.simple();
    if (!std::isfinite(maximo) || !std::isfinite(minimo)) return false;
    // Values are appended, so both lists must arrive empty for row i to stand at index i.
    p.maximos.push_back(maximo);
    p.minimos.push_back(minimo);
  }
  return lector.ok();
}

void EscribeMediosPreferencias(EscritorSecuencial& e, const PreferenciasPrueba& p) {
  // A text that is not a whole number, such as an empty one or a file name, is written as 0, so
  // the items must be indexes by now.
  e.entero(p.musica.toLongLong()).entero(p.video.toLongLong()).entero(p.binaural).finRegistro();
}

void EscribeLimitesPreferencias(EscritorSecuencial& e, const PreferenciasPrueba& p, int filas) {
  for (size_t i = 0; i < static_cast<size_t>(filas); ++i) {
    const float maximo = i < p.maximos.size() ? p.maximos[i] : 0.0f;
    const float minimo = i < p.minimos.size() ? p.minimos[i] : 0.0f;
    e.simple(maximo).simple(minimo).finRegistro();
  }
}

bool ModosPreferenciasValidos(const PreferenciasPrueba& p) {
  // The colour set has no upper limit here because AplicaPreferencias turns a value above 1 into
  // 0, while it takes the sound mode and eye unchanged.
  return p.modoSonido >= 0 && p.modoSonido <= 3 && p.conjuntoColor >= 0 && p.ojo >= 0 && p.ojo <= 2;
}

void LeeCabeceraPreferencias(LectorSecuencial& lector, std::span<const int> orden, PreferenciasPrueba& p) {
  p.id = lector.texto();
  p.fecha = lector.texto();
  QStringList enArchivo;
  for (size_t k = 0; k < orden.size(); ++k) enArchivo.append(lector.texto());
  p.datos.clear();
  // Undoes the file order by looking up each row in turn: with orden 1, 2, 3, 6, 7, 4, 0, 5 the
  // seventh text read is row 0 and goes first. A row absent from orden would shift all later ones
  // down, so orden must hold every number from 0 to its size less one.
  for (int fila = 0; fila < static_cast<int>(orden.size()); ++fila)
    for (size_t k = 0; k < orden.size(); ++k)
      if (orden[k] == fila) p.datos.append(enArchivo[static_cast<qsizetype>(k)]);
}

void EscribeCabeceraPreferencias(EscritorSecuencial& e, const PreferenciasPrueba& p,
                                 std::span<const int> orden, std::span<const int> porLinea) {
  e.texto(p.id).texto(p.fecha).finRegistro();
  size_t k = 0;
  for (const int cuantos : porLinea) {
    // k runs on across lines, so each line continues where the last stopped; rows beyond the sum
    // of porLinea are not written.
    for (int i = 0; i < cuantos && k < orden.size(); ++i, ++k) {
      const int fila = orden[k];
      // A missing row still writes an empty text, which keeps the later items in their places.
      e.texto(fila < p.datos.size() ? p.datos.at(fila) : QString());
    }
    e.finRegistro();
  }
}

bool LeeFinPreferencias(LectorSecuencial& lector, int ranuras, int filas, PreferenciasPrueba& p) {
  p.musica = lector.texto();
  p.video = lector.texto();
  p.binaural = lector.entero();
  // The bounds follow the colours in the file, so they are tried only when the colours were read
  // whole and in range; otherwise conLimites is left untouched.
  return LeeColoresPreferencias(lector, ranuras, p) && LeeLimitesPreferencias(lector, filas, p);
}

void EscribeFinPreferencias(EscritorSecuencial& e, const PreferenciasPrueba& p, int filas) {
  EscribeMediosPreferencias(e, p);
  EscribeColores(e, p.normal, p.syntonic);
  EscribeLimitesPreferencias(e, p, filas);
}

void InstalaPreferencias(DefinicionPrueba& d, ArchivoPreferencias a) {
  // The layout is captured by value because the hooks are called after this function has returned.
  d.leePreferencias = [a](VentanaPrueba&, const QString& ruta, PreferenciasPrueba& prefe) {
    return a.lee(ruta, prefe);
  };
  d.grabaPreferencias = [a](VentanaPrueba& v, const QString& ruta, QString* error) {
    return a.escribe(v.PreferenciasActuales()).guarda(ruta, error);
  };
}

void EscribeMediosResultado(EscritorSecuencial& e, const QString& musica, const QString& video,
                            int binaural) {
  e.entero(RedondeaEntero(Rdecimal(musica))).entero(RedondeaEntero(Rdecimal(video)))
      .entero(binaural).finRegistro();
}

int EnteroDeTexto(const QString& texto, QChar separador) {
  return RedondeaEntero(Rdecimal(texto, separador));
}

std::optional<int> IndiceMedio(const QString& item) {
  bool ok = false;
  // " 12 " gives 12, while an empty text, "-1", a file name or a number too large for int gives no
  // index.
  const int n = item.trimmed().toInt(&ok);
  if (!ok || n < 0) return std::nullopt;
  return n;
}

void AplicaMedios(VentanaPrueba& v, const QString& musica, const QString& video,
                  std::optional<int> binaural) {
  v.op.musica = musica;
  v.op.video = video;
  if (binaural) v.op.indiceBinaural = *binaural;
  // Indexes are kept as stored (the batch rewrite writes them back as they were); names wait
  // for the media lists.
  const std::optional<int> indiceMusica = IndiceMedio(musica);
  const std::optional<int> indiceVideo = IndiceMedio(video);
  if (indiceMusica) v.op.indiceMusica = *indiceMusica;
  if (indiceVideo) v.op.indiceVideo = *indiceVideo;
  // One item that is no index is enough to call the lists: "3" with "clip.avi" sets the music
  // index to 3 and still gets here.
  if (!indiceMusica || !indiceVideo) v.EligeMedios();
}

}  // namespace veq
