#include "programs/gabor_grid/ensayo_pg.h"

#include "common/numeros.h"

#include <cmath>

namespace veq {

std::optional<PlanContraste> PlanificaContraste(float inicialPorCiento, float finalPorCiento, int N,
                                                RechazoInicio* porque) {
  auto rechaza = [porque](RechazoInicio r) -> std::optional<PlanContraste> {
    if (porque) *porque = r;
    return std::nullopt;
  };
  if (porque) *porque = RechazoInicio::Ninguno;
  if (N < 2) return rechaza(RechazoInicio::PocasPresentaciones);
  if (!(inicialPorCiento > 0) || !(finalPorCiento > 0) || !std::isfinite(inicialPorCiento) ||
      !std::isfinite(finalPorCiento))
    return rechaza(RechazoInicio::ContrasteNulo);
  PlanContraste p;
  p.inicial = Simple(static_cast<double>(inicialPorCiento) / 100.0);
  p.paso = (std::log10(static_cast<double>(finalPorCiento) / 100.0) -
            std::log10(static_cast<double>(inicialPorCiento) / 100.0)) /
           (N - 1);
  return p;
}

float SiguienteContraste(float c, double paso) {
  return Simple(std::pow(10.0, std::log10(static_cast<double>(c)) + paso));
}

RechazoInicio CompruebaInicio(const ParametrosRejilla& p, int anchoTablero, int altoTablero) {
  RechazoInicio porque = RechazoInicio::Ninguno;
  if (!PlanificaContraste(p.inicial, p.final_, p.presentaciones, &porque)) return porque;
  if (!(p.distancia > 0)) return RechazoInicio::DistanciaNula;
  if (!CalculaRejilla(anchoTablero, altoTablero, p.tamano)) return RechazoInicio::RejillaPequena;
  return RechazoInicio::Ninguno;
}

ParametrosSesion ParametrosMotorRejilla(const ParametrosRejilla& p) {
  ParametrosSesion m;
  m.N = p.presentaciones;
  m.largoBloque = p.seguidas;
  // Never used: the trial keeps its board up and has no answer wait of its own.
  m.tiempoPresentacion = 1;
  m.tiempoEspera = 1;
  m.tiempoDescanso = p.descanso;
  m.esperaPreparadoMs = 1000;
  m.retardoMinimoMs = 0;
  m.retardoRangoMs = 0;
  m.ignoraClicSinRespuesta = true;
  return m;
}

QString TextoPresentacion(int k, int N) {
  return QString::number(k) + QLatin1Char('/') + QString::number(N);
}

QString TextoAciertosFallos(int aciertos, int fallos) {
  return QString::number(aciertos) + QStringLiteral("A-") + QString::number(fallos) +
         QLatin1Char('F');
}

// ---------------------------------------------------------------------------------------------

EnsayoRejilla::EnsayoRejilla(const EstadoMotor& estado, ResultadosRejilla& resultados,
                             VistaRejilla& vista)
    : e_(estado), r_(resultados), vista_(vista) {}

void EnsayoRejilla::Configura(const GeometriaRejilla& geometria, const PlanContraste& plan,
                              float tamano) {
  geometria_ = geometria;
  plan_ = plan;
  tamano_ = tamano;
  tabla_ = TablaRejilla(geometria.filas, geometria.columnas);
}

void EnsayoRejilla::preparaSesion() {
  contraste_ = plan_.inicial;
  r_.contrasteMinimo = 0;
  clics_ = 0;
  objetivoUsado_ = true;
}

int EnsayoRejilla::PreparaObjetivo() {
  if (objetivoUsado_) {
    const int anterior = objetivo_;
    // Another tilt than the last one: drawn again and again until it differs.
    do {
      objetivo_ = 1 + static_cast<int>(platform::random().rnd() * 3.0f);
    } while (objetivo_ == anterior || objetivo_ > 3);
    objetivoUsado_ = false;
  }
  return objetivo_;
}

void EnsayoRejilla::elige() {
  PreparaObjetivo();
  clics_ = 0;
  sEnsayo_ = MitadParcheEnsayo(tamano_, geometria_.alto);
  colocacion_ = ColocaGabores(tabla_, platform::random());
}

void EnsayoRejilla::dibuja() {
  objetivoUsado_ = true;
  vista_.pintaRejilla();
}

Desenlace EnsayoRejilla::responde(const Respuesta& respuesta) {
  const Celda celda = CeldaBajo(geometria_, respuesta.x, respuesta.y);
  // The outer ring never holds a patch, so a click there is a miss like any other.
  // Each click is a hit or a miss of its own: the engine counts and signals it.
  const bool acierto = tabla_.en(celda) == objetivo_;
  if (acierto) {
    r_.contrasteMinimo = contraste_;
    tabla_.vacia(celda);
    vista_.borraCelda(celda);
  }
  if (++clics_ < 3) return Desenlace::Sigue(acierto);
  r_.sumaTiempos = Simple(r_.sumaTiempos + (respuesta.instante - e_.inicio) / 1000.0);
  ++r_.ensayos;
  return Desenlace(acierto);
}

void EnsayoRejilla::trasSenal(bool acierto) {
  // The flash of a miss leaves the board empty: the patches left come back.
  if (!acierto) vista_.fallo();
}

void EnsayoRejilla::trasContar(bool /*acierto*/) {
  // Called before the block position moves: the trial after a rest keeps the contrast.
  if (e_.bloque + 1 <= e_.largoBloque) contraste_ = SiguienteContraste(contraste_, plan_.paso);
}

}  // namespace veq
