/*
 * Builds the report and the bytes of a stereo result, reads results of several layouts, and
 * rewrites the older ones. Everything written goes through one private builder, whose order of
 * items the reader follows. The reader marks in its flags how much the file held, and
 * ActualizaResultados uses those flags to leave current files alone, to ask for a picture width
 * when the figure size is absent, and to write the rest again with a new report.
 */
#include "programs/stereo_viewer/resultado_estereo.h"

#include "common/archivo_secuencial.h"
#include "common/numeros.h"
#include "common/rutas.h"
#include "platform/files.h"

#include <cmath>

namespace veq {

QString NombreVista(const TextosInforme3D& t, int modo) {
  // The lower bound is tested before the cast, which would turn -1 into a huge index.
  return modo >= 0 && modo < static_cast<int>(t.nombresVista.size()) ? t.nombresVista[static_cast<size_t>(modo)]
                                                                      : QString();
}

QString TextoDisparidad(float valor, QChar separador) { return TextoSimple(valor, separador); }

QStringList LineasInforme(const MedidaEstereo& m, const TextosInforme3D& t, const QString& textoDistancia,
                          const QString& marcaGris) {
  const QString gris = m.gris == 1 ? marcaGris : QString();
  return {t.titulo + QStringLiteral(". ") + t.palabraDistancia + QStringLiteral(" = ") + textoDistancia +
              QStringLiteral(" cm."),
          QStringLiteral("  ") + NombreVista(t, m.modo) + gris + QStringLiteral(".  ") + t.palabraNivel +
              QLatin1Char(' ') + QString::number(m.nivel) + QStringLiteral(",  ") + t.palabraFigura +
              QLatin1Char(' ') + QString::number(m.figura),
          QStringLiteral("  ") + t.rotuloX + QStringLiteral(" = ") + TextoDisparidad(m.disparidadX, t.separador) +
              QStringLiteral(", ") + t.rotuloY + QStringLiteral(" = ") + TextoDisparidad(m.disparidadY, t.separador)};
}

namespace {

EscritorSecuencial Escritor(const QString& id, const QString& nombre, const MedidaEstereo& m,
                            const QStringList& informe) {
  EscritorSecuencial w;
  // The head count comes from the list handed in. The reader uses it to pass over the report, and
  // with 1 or less it stops after four numbers, so a shorter report would lose the shifts on
  // reading.
  w.texto(id).texto(nombre).entero(informe.size()).finRegistro();
  for (const QString& l : informe) w.texto(l).finRegistro();
  for (int v : {m.distancia, m.modo, m.nivel, m.figura, m.desplazaX, m.desplazaY, m.tamanoExtra, m.gris}) w.entero(v);
  w.finRegistro();
  w.simple(m.disparidadX).simple(m.disparidadY).simple(m.tamanoFigura).finRegistro();
  return w;
}

}  // namespace

QByteArray BytesResultadoEstereo(const QString& id, const QString& nombre, const MedidaEstereo& m,
                                 const QStringList& informe) {
  return Escritor(id, nombre, m, informe).bytes();
}

bool GrabaResultadoEstereo(const QString& ruta, const QString& id, const QString& nombre, const MedidaEstereo& m,
                           const QStringList& informe, QString* error) {
  return Escritor(id, nombre, m, informe).guarda(ruta, error);
}

std::optional<ResultadoEstereo> LeeResultadoEstereo(const QByteArray& bytes) {
  LectorSecuencial f(bytes);
  ResultadoEstereo r;
  r.id = f.texto();
  r.nombre = f.texto();
  r.cabecera = f.entero();
  // The count drives the loop below, so it is held to 0..100 before any line is read.
  if (!f.ok() || r.cabecera < 0 || r.cabecera > 100) return std::nullopt;
  for (int k = 0; k < r.cabecera; ++k) r.informe << f.texto();
  MedidaEstereo& m = r.medida;
  m.distancia = f.entero();
  m.modo = f.entero();
  m.nivel = f.entero();
  m.figura = f.entero();
  // Stands for files that end before the size offset; it replaces the 0 a new MedidaEstereo
  // carries.
  m.tamanoExtra = 100;
  if (!f.ok()) return std::nullopt;
  // Here the head count decides what follows; further down it is the end of the file. Once a group
  // has begun it must be complete: a last line with "-17.2" alone gives no result, while no last
  // line at all is an older layout.
  if (r.cabecera > 1) {
    m.desplazaX = f.entero();
    m.desplazaY = f.entero();
    m.tamanoExtra = f.entero();
    m.gris = f.entero();
    if (!f.ok()) return std::nullopt;
    r.conDesplazamientos = true;
    if (!f.finDeArchivo()) {
      m.disparidadX = f.simple();
      m.disparidadY = f.simple();
      if (!f.ok() || !std::isfinite(m.disparidadX) || !std::isfinite(m.disparidadY)) return std::nullopt;
      r.conDisparidades = true;
      if (!f.finDeArchivo()) {
        m.tamanoFigura = f.simple();
        if (!f.ok() || !std::isfinite(m.tamanoFigura)) return std::nullopt;
        r.conTamano = true;
      }
    }
  }
  return r;
}

std::optional<ResultadoEstereo> LeeResultadoEstereo(const QString& ruta) {
  const std::optional<QByteArray> bytes = platform::readAll(ruta);
  if (!bytes) return std::nullopt;
  return LeeResultadoEstereo(*bytes);
}

float TamanoFiguraDe(int ancho, int tamanoExtra) {
  // Without a width there is nothing to divide by, so the figure counts as drawn at its own size.
  if (ancho <= 0) return 100;
  // 640 pixels drawn 100 wider give 115.625, stored as 116; 16 wider give 102.5, which Redondea
  // takes to the even 102.
  return static_cast<float>(Redondea(100.0 * (ancho + tamanoExtra) / ancho));
}

QStringList ActualizaResultados(const QString& carpeta, const QStringList& nombres, const TextosInforme3D& t,
                                const std::function<std::optional<int>(int, int)>& anchoPar) {
  QStringList omitidos;
  for (const QString& nombre : nombres) {
    // The name is checked before it becomes part of a path, so "../x" is listed as left out and no
    // file is opened.
    if (!NombreArchivoSeguro(nombre)) {
      omitidos << nombre;
      continue;
    }
    const QString ruta = carpeta + QLatin1Char('/') + nombre;
    std::optional<ResultadoEstereo> r = LeeResultadoEstereo(ruta);
    if (!r) {
      omitidos << nombre;
      continue;
    }
    // A rewritten file has three report lines and a figure size, so a second pass stops here and
    // asks for no width.
    if (r->actual()) continue;
    MedidaEstereo m = r->medida;
    if (!r->conTamano) {
      // An empty function counts as no width. The file then stays as it was and its name is
      // returned, rather than a size being made up.
      const std::optional<int> ancho = anchoPar ? anchoPar(m.nivel, m.figura) : std::nullopt;
      if (!ancho) {
        omitidos << nombre;
        continue;
      }
      m.tamanoFigura = TamanoFiguraDe(*ancho, m.tamanoExtra);
    }
    // The old report is dropped and built anew from the numbers; ID and name come from the file
    // itself.
    const QStringList informe = LineasInforme(m, t, QString::number(m.distancia), QStringLiteral("-G"));
    // A failed write is listed too, and the loop goes on with the next name.
    if (!GrabaResultadoEstereo(ruta, r->id, r->nombre, m, informe)) omitidos << nombre;
  }
  return omitidos;
}

}  // namespace veq
