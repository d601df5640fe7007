#pragma once
// The grid search test's trial and its contrast schedule, with no controls of their own: the
// trial runs on the shell's session engine (MotorSesion) and leaves the pixels to its view.
//
// A trial: the target tilt is drawn (another than the last one), its mark stands through the
// ready wait, a fresh grid of nine patches is painted at the trial's contrast, and the patient
// clicks three times; a click on a patch of the target tilt is a hit and erases it, any other
// click is a miss. The contrast steps on a logarithmic scale from the initial to the final
// value, one step between two trials of a block, whatever the answers.

#include "programs/gabor_grid/rejilla_pg.h"
#include "shell/motor_sesion.h"

#include <QString>
#include <optional>

namespace veq {

// The schedule: the first contrast (a fraction) and the step on its decimal logarithm,
// (log10(final) - log10(initial)) / (N - 1).
struct PlanContraste {
  float inicial = 0;
  double paso = 0;
};

// Why a session is not started.
enum class RechazoInicio {
  Ninguno,
  PocasPresentaciones,  // N of 1 or less: the schedule has no step
  ContrasteNulo,        // an initial or final contrast of 0 (or less) has no logarithm
  DistanciaNula,        // a working distance of 0 gives the patches no scale
  RejillaPequena,       // the patch size leaves too few cells for the nine patches
};

// The values of the parameter rows a session takes (contrasts in %).
struct ParametrosRejilla {
  float distancia = 300;
  int presentaciones = 20;
  int seguidas = 4;
  float descanso = 3;   // s
  float tamano = 2;     // % of the screen height
  float inicial = 20;   // %
  float final_ = 15;    // %
  float frecuencia = 4; // cycles per degree
};

// The schedule for N trials; nothing for N below 2 or a contrast that has no logarithm.
std::optional<PlanContraste> PlanificaContraste(float inicialPorCiento, float finalPorCiento, int N,
                                                RechazoInicio* porque = nullptr);

// The contrast of the next trial of the same block: 10 ^ (log10(c) + d).
float SiguienteContraste(float c, double paso);

// Everything a session's start checks, in the order the operator is told: presentations,
// contrasts, distance, then the grid on a W × H board.
RechazoInicio CompruebaInicio(const ParametrosRejilla& p, int anchoTablero, int altoTablero);

// What the engine takes for a grid session: the 1 s ready wait holding the screen, no delay
// and no presentation time (the board stays until the third click), clicks outside a trial
// ignored, the rest time.
ParametrosSesion ParametrosMotorRejilla(const ParametrosRejilla& p);

// The results kept from session to session until the operator clears them (a start adds to
// them): hits and misses by click (counted by the session engine, copied here for the file),
// the time of the trials that had their three clicks, and the contrast of the last hit
// (cleared when a session starts).
struct ResultadosRejilla {
  int aciertos = 0;
  int fallos = 0;
  float sumaTiempos = 0;  // s
  int ensayos = 0;
  float contrasteMinimo = 0;  // a fraction
};

// The counters on the board after trial k of N: "3/20" and "2A-1F".
QString TextoPresentacion(int k, int N);
QString TextoAciertosFallos(int aciertos, int fallos);

// What a trial shows; every step has a default that shows nothing, for runs without a screen.
class VistaRejilla {
 public:
  virtual ~VistaRejilla() = default;
  // The grid of the trial is placed: its templates are drawn and every patch painted.
  virtual void pintaRejilla() {}
  // A hit: the cell's rectangle goes to the background.
  virtual void borraCelda(const Celda& /*celda*/) {}
  // After a miss's beep and flash (the engine's signal): the patches left are painted again.
  virtual void fallo() {}
};

class EnsayoRejilla : public EnsayoSesion {
 public:
  // estado: the engine's record (onset, block position); resultados: the window's results.
  EnsayoRejilla(const EstadoMotor& estado, ResultadosRejilla& resultados, VistaRejilla& vista);

  // A session's grid and schedule, set before the engine starts it.
  void Configura(const GeometriaRejilla& geometria, const PlanContraste& plan, float tamano);

  // The target of the coming trial (1 +15°, 2 0°, 3 -15°), drawn when the last one has had its
  // board: its mark stands through the ready wait.
  int PreparaObjetivo();

  int objetivo() const { return objetivo_; }
  float contraste() const { return contraste_; }
  int clics() const { return clics_; }
  int mitadEnsayo() const { return sEnsayo_; }  // the trial's half-size (templates), twips
  const GeometriaRejilla& geometria() const { return geometria_; }
  const TablaRejilla& tabla() const { return tabla_; }
  const Colocacion& ultimaColocacion() const { return colocacion_; }

  // ---- EnsayoSesion
  void preparaSesion() override;
  void elige() override;
  void dibuja() override;
  Desenlace responde(const Respuesta& respuesta) override;
  void trasContar(bool acierto) override;
  bool puntuaCadaRespuesta() const override { return true; }
  void trasSenal(bool acierto) override;
  bool presentacionConTiempo() const override { return false; }
  // Every block ends with a rest, also with no rest time (it then lasts until a click or Enter).
  bool descansaTrasBloque(const EstadoMotor& /*e*/) const override { return true; }
  TrasPausa trasPausa() const override { return TrasPausa::NuevaPresentacion; }

 private:
  const EstadoMotor& e_;
  ResultadosRejilla& r_;
  VistaRejilla& vista_;
  GeometriaRejilla geometria_;
  TablaRejilla tabla_;
  Colocacion colocacion_;
  PlanContraste plan_;
  float tamano_ = 0;
  float contraste_ = 0;
  int sEnsayo_ = 0;
  int objetivo_ = 0;
  bool objetivoUsado_ = true;
  int clics_ = 0;
};

}  // namespace veq
