#include "programs/gabor_single/preferencias_gs.h"

#include "shell/archivos_prueba.h"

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
  if (!LeeColoresPreferencias(lector, kRanurasGabor, p)) return false;

  if (!LeeLimitesPreferencias(lector, kFilas, p)) return false;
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
  EscribeMediosPreferencias(e, p);
  EscribeColores(e, p.normal, p.syntonic);
  EscribeLimitesPreferencias(e, p, kFilas);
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
