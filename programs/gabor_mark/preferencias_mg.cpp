#include "programs/gabor_mark/preferencias_mg.h"

#include "shell/archivos_prueba.h"

namespace veq {

namespace {

constexpr int kFilas = 11;   // rows with stored bounds
// Parameter rows 0 to 9 in the order of lines 2 and 3: the frequency (9) stands before the
// final contrast (8); row 10 is the fixation size of line 4.
constexpr int kOrdenLineas[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 8};
constexpr int kPorLinea[] = {5, 5};

// Eight digits 0 or 1; an older file has a ninth character, which is not read.
bool OpcionesValidas(const QString& opciones) {
  if (opciones.size() < 8) return false;
  for (int i = 0; i < 8; ++i) {
    const QChar c = opciones.at(i);
    if (c != QLatin1Char('0') && c != QLatin1Char('1')) return false;
  }
  return true;
}

}  // namespace

bool LeePreferenciasMG(const QString& ruta, PreferenciasPrueba& prefe) {
  LectorSecuencial lector = LectorSecuencial::abre(ruta);
  PreferenciasPrueba p;
  LeeCabeceraPreferencias(lector, kOrdenLineas, p);
  p.opciones = lector.texto();
  p.lado = lector.texto();
  p.tamanoFijacion = QString::number(lector.entero());
  p.conjuntoColor = lector.entero();
  p.modoSonido = lector.entero();
  p.ojo = lector.entero();
  if (!lector.ok() || !OpcionesValidas(p.opciones)) return false;
  if (!ModosPreferenciasValidos(p)) return false;
  if (!LeeFinPreferencias(lector, kRanurasGabor, kFilas, p)) return false;
  prefe = std::move(p);
  return true;
}

EscritorSecuencial EscritorPreferenciasMG(const PreferenciasPrueba& p) {
  EscritorSecuencial e;
  EscribeCabeceraPreferencias(e, p, kOrdenLineas, kPorLinea);
  e.texto(p.opciones.left(8)).texto(p.lado).entero(p.tamanoFijacion.toLongLong())
      .entero(p.conjuntoColor).entero(p.modoSonido).entero(p.ojo).finRegistro();
  EscribeFinPreferencias(e, p, kFilas);
  return e;
}

}  // namespace veq
