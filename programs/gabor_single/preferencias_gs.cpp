#include "programs/gabor_single/preferencias_gs.h"

#include <cmath>

namespace veq {

namespace {

constexpr int kTextos = 12;  // parameter rows 0 to 11; row 12 is the fixation size of line 5
constexpr int kFilas = 13;   // rows with stored bounds
constexpr int kPorLinea[] = {5, 4, 3};  // parameter texts on lines 2, 3 and 4

// Highest value of each option digit, in the order of the option text. A digit beyond it
// names a state the program does not have: the file is not one this program wrote.
constexpr int kMaximoOpcion[9] = {1, 1, 1, 1, 1, 1, 1, 3, 1};

bool OpcionesValidas(const QString& opciones) {
  if (opciones.size() != 9) return false;
  for (int i = 0; i < 9; ++i) {
    const int d = opciones.at(i).digitValue();
    if (d < 0 || d > kMaximoOpcion[i] || opciones.at(i).unicode() > 127) return false;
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

bool LeePreferenciasGS(const QString& ruta, PreferenciasPrueba& prefe) {
  LectorSecuencial lector = LectorSecuencial::abre(ruta);
  PreferenciasPrueba p;
  p.id = lector.texto();
  p.fecha = lector.texto();
  for (int i = 0; i < kTextos; ++i) p.datos.append(lector.texto());
  p.opciones = lector.texto();
  p.lado = lector.texto();
  const std::int32_t fijacion = lector.entero();
  p.tamanoFijacion = QString::number(fijacion);
  p.modoSonido = lector.entero();
  p.conjuntoColor = lector.entero();
  p.ojo = lector.entero();
  // A longer option text is another program's layout; a shorter one or a non-digit is damage.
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

  // Files written before the bounds were stored end here.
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

EscritorSecuencial EscritorPreferenciasGS(const PreferenciasPrueba& p) {
  EscritorSecuencial e;
  e.texto(p.id).texto(p.fecha).finRegistro();
  int k = 0;
  for (const int cuantos : kPorLinea) {
    for (int i = 0; i < cuantos; ++i, ++k) e.texto(k < p.datos.size() ? p.datos.at(k) : QString());
    e.finRegistro();
  }
  e.texto(p.opciones).texto(p.lado).entero(p.tamanoFijacion.toLongLong()).finRegistro();
  e.entero(p.modoSonido).entero(p.conjuntoColor).entero(p.ojo).finRegistro();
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

bool LeePreferenciasGaborSimple(VentanaPrueba& /*ventana*/, const QString& ruta,
                                PreferenciasPrueba& prefe) {
  return LeePreferenciasGS(ruta, prefe);
}

bool GrabaPreferenciasGaborSimple(VentanaPrueba& ventana, const QString& ruta, QString* error) {
  return EscritorPreferenciasGS(ventana.PreferenciasActuales()).guarda(ruta, error);
}

}  // namespace veq
