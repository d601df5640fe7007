/*
 * Produces the installed media from one ordered plan, a list of relative paths each paired with a
 * function that makes the file's bytes. FicherosGenerados reads only the paths, while GeneraMedios
 * runs the functions one at a time and writes the results, so the listing and the files written
 * follow the same plan. Files that come from one drawing job share its result through a pointer
 * held by their functions; the first one to run does the drawing.
 */
#include "tools/medios/genera.h"

#include "programs/stereo_viewer/botones_teclado.h"
#include "tools/medios/botones_3d.h"
#include "tools/medios/diapositivas.h"
#include "tools/medios/diapositivas_admin.h"
#include "tools/medios/diapositivas_3d.h"
#include "tools/medios/diapositivas_campo.h"
#include "tools/medios/diapositivas_csf.h"
#include "tools/medios/diapositivas_fd.h"
#include "tools/medios/diapositivas_fs.h"
#include "tools/medios/diapositivas_gd.h"
#include "tools/medios/diapositivas_hub.h"
#include "tools/medios/diapositivas_mg.h"
#include "tools/medios/diapositivas_pg.h"
#include "tools/medios/diapositivas_umbral.h"
#include "tools/medios/escritores.h"
#include "tools/medios/pares_estereo.h"
#include "tools/medios/sonidos.h"
#include "tools/medios/video_reposo.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace veq::medios {

namespace {

using Productor = std::function<QByteArray()>;

// Nothing is drawn or synthesised here; the work waits in the lambdas. They outlive this call, so
// they capture by value, and only the local helpers hold `plan` by reference.
std::vector<std::pair<QString, Productor>> Plan() {
  std::vector<std::pair<QString, Productor>> plan;
  plan.emplace_back("Prog/Sonidos/Metro1.wav",
                    [] { return CreaWav(TicMetronomo(1), 1, kFrecuencia); });
  plan.emplace_back("Prog/Sonidos/Metro2.wav",
                    [] { return CreaWav(TicMetronomo(2), 1, kFrecuencia); });
  plan.emplace_back("Prog/Sonidos/Plop.wav", [] { return CreaWav(Plop(), 1, kFrecuencia); });
  // Written with two channels, so the samples must come interleaved, left and right in turn.
  plan.emplace_back(kBinaural, [] { return CreaWav(Binaural(200, 6, 10), 2, kFrecuencia); });
  plan.emplace_back(kMusica, [] { return CreaWav(Melodia(10), 1, kFrecuencia); });
  plan.emplace_back(kVideo, [] {
    const int cuadros = kVideoFps * kVideoSegundos;
    std::vector<QByteArray> jpeg;
    for (int k = 0; k < cuadros; ++k)
      jpeg.push_back(CodificaJpeg(CuadroReposo(k, cuadros, {kVideoAncho, kVideoAlto}), 80));
    // The sound lasts as long as the picture, because its samples are spread evenly over the
    // frames and another length would play out of step.
    return CreaAviMjpeg(jpeg, {kVideoAncho, kVideoAlto}, kVideoFps,
                        Fondo(kVideoSegundos, kFrecuencia), kFrecuencia);
  });
  // Slides are drawn once per set and language and kept for their files.
  const auto diapositivas = [&plan](const char* const (&carpetas)[2], int cuantas,
                                    std::vector<QImage> (*dibuja)(Idioma)) {
    // Same order as the folder pairs, Spanish first; the index i ties the two together.
    const Idioma idiomas[] = {Idioma::Espanol, Idioma::Ingles};
    for (int i = 0; i < 2; ++i) {
      // One holder per language, shared by that language's files. For a set of 5 slides, the first
      // of its functions to run draws all 5 and the others only encode theirs.
      auto hechas = std::make_shared<std::vector<QImage>>();
      const Idioma idioma = idiomas[i];
      for (int k = 1; k <= cuantas; ++k)
        plan.emplace_back(QString("%1/Diapositiva%2.jpg").arg(carpetas[i]).arg(k),
                          [hechas, dibuja, idioma, k] {
                            if (hechas->empty()) *hechas = dibuja(idioma);
                            // A set with fewer slides than announced yields empty bytes, which
                            // makes GeneraMedios stop and name the file. Slides beyond the
                            // announced count are not written, so `cuantas` has to match what
                            // `dibuja` returns.
                            if (hechas->size() < size_t(k)) return QByteArray();
                            return CodificaJpeg((*hechas)[size_t(k - 1)], 90);
                          });
    }
  };
  // Adds 5 files for each of two languages, Diapositiva1.jpg to Diapositiva5.jpg in either folder.
  diapositivas(kAyudaGabor, 5, DiapositivasGabor);
  diapositivas(kAyudaGaborDoble, kDiapositivasGaborDoble, DiapositivasGaborDoble);
  diapositivas(kAyudaMarcaGabor, kDiapositivasMarcaGabor, DiapositivasMarcaGabor);
  diapositivas(kAyudaRejillaGabor, kDiapositivasRejillaGabor, DiapositivasRejillaGabor);
  diapositivas(kAyudaFiguraSimple, kDiapositivasFiguraSimple, DiapositivasFiguraSimple);
  diapositivas(kAyudaFiguraDoble, kDiapositivasFiguraDoble, DiapositivasFiguraDoble);
  diapositivas(kAyudaHub, kPaginasHub, DiapositivasHub);
  diapositivas(kAyudaAdmin, kPaginasAdmin, DiapositivasAdmin);
  diapositivas(kAyudaCampo, kDiapositivasCampo, DiapositivasCampo);
  diapositivas(kAyudaContraste, kDiapositivasContraste, DiapositivasContraste);
  diapositivas(kAyudaEstereo, kDiapositivasEstereo, DiapositivasEstereo);
  // The stereo viewer's two installed libraries: each pair is drawn once for its two files.
  const auto pares = [&plan](const char* carpeta, ParGenerado (*dibuja)(int, int)) {
    for (int nivel = 1; nivel <= kNivelesEstereo; ++nivel)
      for (int figura = 1; figura <= kFigurasEstereo; ++figura) {
        // Empty until the left file, planned first, is made; the right one then reuses the pair.
        // Level 1, figure 1 gives 01-01i.jpg and 01-01d.jpg.
        auto par = std::make_shared<std::optional<ParGenerado>>();
        for (bool derecha : {false, true})
          plan.emplace_back(QString("%1/%2").arg(carpeta, NombreParGenerado(nivel, figura, derecha)),
                            [par, dibuja, nivel, figura, derecha] {
                              if (!*par) *par = dibuja(nivel, figura);
                              return CodificaJpeg(derecha ? (*par)->derecha : (*par)->izquierda, 92);
                            });
      }
  };
  pares(kBibliotecaEstereo, ParFigura);
  pares(kBibliotecaEstereoQT, ParPuntos);
  // The lambda keeps the pointer, not the text, so the button names must outlive the plan.
  for (const char* boton : BotonesTeclado3D)
    plan.emplace_back(RutaBoton3D(boton), [boton] { return BytesBoton3D(boton); });
  diapositivas(kAyudaUmbral, kDiapositivasUmbral, DiapositivasUmbral);
  return plan;
}

}  // namespace

// Builds the whole plan but calls no producer, so listing costs no drawing.
QStringList FicherosGenerados() {
  QStringList nombres;
  for (const auto& [nombre, productor] : Plan()) nombres << nombre;
  return nombres;
}

// Stops at the first failure, leaving the files already written in place.
bool GeneraMedios(const QString& raiz, QString* error) {
  for (const auto& [nombre, productor] : Plan()) {
    const QString ruta = raiz + "/" + nombre;
    const QByteArray bytes = productor();
    QSaveFile fichero(ruta);
    // The tests run in order and stop at the first that fails, so empty bytes create no folder or
    // file. QSaveFile writes to a temporary file and replaces the target only on commit, so a
    // failed write leaves an existing file as it was.
    const bool bien = !bytes.isEmpty() && QDir().mkpath(QFileInfo(ruta).path()) &&
                      fichero.open(QIODevice::WriteOnly) && fichero.write(bytes) == bytes.size() &&
                      fichero.commit();
    if (!bien) {
      // Reports the path with the root in front, unlike the relative names of FicherosGenerados.
      if (error) *error = ruta;
      return false;
    }
  }
  return true;
}

}  // namespace veq::medios
