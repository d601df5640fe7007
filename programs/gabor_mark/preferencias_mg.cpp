#include "programs/gabor_mark/preferencias_mg.h"

#include <cmath>

namespace veq {

namespace {

constexpr int kTextos = 10;  // parameter rows 0 to 9; row 10 is the fixation size of line 4
constexpr int kFilas = 11;   // rows with stored bounds
// Rows in the order of lines 2 and 3: the frequency (9) stands before the final contrast (8).
constexpr int kOrdenLineas[kTextos] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 8};

// Eight digits 0 or 1; an older file has a ninth character, which is not read.
bool OpcionesValidas(const QString& opciones) {
  if (opciones.size() < 8) return false;
  for (int i = 0; i < 8; ++i) {
    const QChar c = opciones.at(i);
    if (c != QLatin1Char('0') && c != QLatin1Char('1')) return false;
  }
  return true;
}

bool ColorValido(const ColorRGB& c) {
  auto canal = [](int v) { return v >= 0 && v <= 255; };
  return canal(c.r) && canal(c.g) && canal(c.b);
}

ColorRGB LeeColor(LectorSecuencial& lector) {
  ColorRGB c;
  c.r = lector.entero();
  c.g = lector.entero();
  c.b = lector.entero();
  return c;
}

}  // namespace

bool LeePreferenciasMG(const QString& ruta, PreferenciasPrueba& prefe) {
  LectorSecuencial lector = LectorSecuencial::abre(ruta);
  PreferenciasPrueba p;
  p.id = lector.texto();
  p.fecha = lector.texto();
  QStringList enLinea;
  for (int i = 0; i < kTextos; ++i) enLinea.append(lector.texto());
  for (int fila = 0; fila < kTextos; ++fila)
    for (int k = 0; k < kTextos; ++k)
      if (kOrdenLineas[k] == fila) p.datos.append(enLinea[k]);
  p.opciones = lector.texto();
  p.lado = lector.texto();
  p.tamanoFijacion = QString::number(lector.entero());
  p.conjuntoColor = lector.entero();
  p.modoSonido = lector.entero();
  p.ojo = lector.entero();
  if (!lector.ok() || !OpcionesValidas(p.opciones)) return false;
  if (p.modoSonido < 0 || p.modoSonido > 3 || p.conjuntoColor < 0 || p.ojo < 0 || p.ojo > 2)
    return false;
  p.musica = lector.texto();
  p.video = lector.texto();
  p.binaural = lector.entero();
  for (ColorRGB& c : p.normal) c = LeeColor(lector);
  for (ColorRGB& c : p.syntonic) c = LeeColor(lector);
  if (!lector.ok()) return false;
  for (const auto* conjunto : {&p.normal, &p.syntonic})
    for (const ColorRGB& c : *conjunto)
      if (!ColorValido(c)) return false;

  p.conLimites = !lector.finDeArchivo();
  if (p.conLimites) {
    for (int i = 0; i < kFilas; ++i) {
      const float maximo = lector.simple();
      const float minimo = lector.simple();
      if (!std::isfinite(maximo) || !std::isfinite(minimo)) return false;
      p.maximos.push_back(maximo);
      p.minimos.push_back(minimo);
    }
    if (!lector.ok()) return false;
  }
  prefe = std::move(p);
  return true;
}

EscritorSecuencial EscritorPreferenciasMG(const PreferenciasPrueba& p) {
  EscritorSecuencial e;
  e.texto(p.id).texto(p.fecha).finRegistro();
  auto dato = [&p](int fila) { return fila < p.datos.size() ? p.datos.at(fila) : QString(); };
  for (int k = 0; k < kTextos; ++k) {
    e.texto(dato(kOrdenLineas[k]));
    if (k == 4 || k == kTextos - 1) e.finRegistro();
  }
  e.texto(p.opciones.left(8)).texto(p.lado).entero(p.tamanoFijacion.toLongLong())
      .entero(p.conjuntoColor).entero(p.modoSonido).entero(p.ojo).finRegistro();
  e.entero(p.musica.toLongLong()).entero(p.video.toLongLong()).entero(p.binaural).finRegistro();
  for (const auto* conjunto : {&p.normal, &p.syntonic})
    for (const ColorRGB& c : *conjunto) e.entero(c.r).entero(c.g).entero(c.b).finRegistro();
  for (size_t i = 0; i < kFilas; ++i) {
    const float maximo = i < p.maximos.size() ? p.maximos[i] : 0.0f;
    const float minimo = i < p.minimos.size() ? p.minimos[i] : 0.0f;
    e.simple(maximo).simple(minimo).finRegistro();
  }
  return e;
}

bool LeePreferenciasMarca(VentanaPrueba& /*ventana*/, const QString& ruta,
                          PreferenciasPrueba& prefe) {
  return LeePreferenciasMG(ruta, prefe);
}

bool GrabaPreferenciasMarca(VentanaPrueba& ventana, const QString& ruta, QString* error) {
  return EscritorPreferenciasMG(ventana.PreferenciasActuales()).guarda(ruta, error);
}

}  // namespace veq
