#include "programs/gabor_single/preferencias_gs.h"

#include "shell/archivos_prueba.h"

namespace veq {

namespace {

// Parameter rows 0 to 11 on lines 2, 3 and 4; row 12 is the fixation size of line 5.
constexpr int kOrden[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr int kPorLinea[] = {5, 4, 3};
constexpr int kFilas = 13;   // rows with stored bounds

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
  LeeCabeceraPreferencias(lector, kOrden, p);
  p.opciones = lector.texto();
  p.lado = lector.texto();
  const std::int32_t fijacion = lector.entero();
  p.tamanoFijacion = QString::number(fijacion);
  p.modoSonido = lector.entero();
  p.conjuntoColor = lector.entero();
  p.ojo = lector.entero();
  // A longer option text is another program's layout; a shorter one or a non-digit is damage.
  if (!lector.ok() || !OpcionesValidas(p.opciones)) return false;
  if (!ModosPreferenciasValidos(p)) return false;

  if (!LeeFinPreferencias(lector, kRanurasGabor, kFilas, p)) return false;
  prefe = std::move(p);
  return true;
}

EscritorSecuencial EscritorPreferenciasGS(const PreferenciasPrueba& p) {
  EscritorSecuencial e;
  EscribeCabeceraPreferencias(e, p, kOrden, kPorLinea);
  e.texto(p.opciones).texto(p.lado).entero(p.tamanoFijacion.toLongLong()).finRegistro();
  e.entero(p.modoSonido).entero(p.conjuntoColor).entero(p.ojo).finRegistro();
  EscribeFinPreferencias(e, p, kFilas);
  return e;
}

}  // namespace veq
