/*
 * Turns the viewer's preferences into two records of quoted texts and back. Both the byte form and
 * the saved file come from one private builder, so they cannot differ. The reader takes the items
 * by position in the order the builder writes them, so a change of order has to be made on both
 * sides.
 */
#include "programs/stereo_viewer/preferencias_3d.h"

#include "common/archivo_secuencial.h"
#include "common/numeros.h"

#include <algorithm>
#include <cmath>

namespace veq {

QString TextoOpciones3D(const Preferencias3D& p) {
  QString t;
  // The place in this list is the place LeePreferencias3D reads: grey and fit on with the controls
  // at the right gives "101".
  for (bool b : {p.filtroGris, p.controlesIzquierda, p.ajusteActivo}) t += b ? QLatin1Char('1') : QLatin1Char('0');
  return t;
}

std::optional<Preferencias3D> LeePreferencias3D(const QString& ruta) {
  LectorSecuencial f = LectorSecuencial::abre(ruta);
  f.texto();  // "A0"
  int valores[5] = {};
  for (int& v : valores) {
    const std::optional<double> n = LeeNumero(f.texto(), QLatin1Char('.'));
    // NaN, infinity and sizes above 1e9 are refused before the rounding, so the result fits an
    // int.
    if (!f.ok() || !n || !std::isfinite(*n) || std::abs(*n) > 1e9) return std::nullopt;
    v = RedondeaEntero(*n);
  }
  const QString opciones = f.texto();
  if (!f.ok()) return std::nullopt;
  Preferencias3D p;
  p.distancia = valores[0];
  p.modo = valores[1] >= 0 && valores[1] < ModosVista ? valores[1] : 0;
  p.nivel = std::max(1, valores[2]);
  p.figura = std::max(1, valores[3]);
  p.tamanoExtra = std::clamp(valores[4], TamanoExtraMinimo, TamanoExtraMaximo);
  // Each length test guards its index, so "10" gives true, false, false and an empty text gives
  // three times false.
  p.filtroGris = opciones.size() > 0 && opciones[0] == QLatin1Char('1');
  p.controlesIzquierda = opciones.size() > 1 && opciones[1] == QLatin1Char('1');
  p.ajusteActivo = opciones.size() > 2 && opciones[2] == QLatin1Char('1');
  return p;
}

namespace {

EscritorSecuencial Escritor(const Preferencias3D& p) {
  EscritorSecuencial w;
  w.texto(QStringLiteral("A0")).finRegistro();
  w.texto(QString::number(p.distancia))
      .texto(QString::number(p.modo))
      .texto(QString::number(p.nivel))
      .texto(QString::number(p.figura))
      .texto(QString::number(p.tamanoExtra))
      .texto(TextoOpciones3D(p))
      .finRegistro();
  return w;
}

}  // namespace

QByteArray BytesPreferencias3D(const Preferencias3D& p) { return Escritor(p).bytes(); }

bool GrabaPreferencias3D(const QString& ruta, const Preferencias3D& p, QString* error) {
  return Escritor(p).guarda(ruta, error);
}

}  // namespace veq
