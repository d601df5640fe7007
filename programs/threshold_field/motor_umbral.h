#pragma once
// The run of the threshold test: every cell of the grid once in a shuffled order (or, with
// results in memory, only the points not presented or the failed ones), a disc climbing the
// contrast ladder at each cell until a click; a training run over the marked cells, pass after
// shuffled pass, until its time is over; pause, the help slide, stop.
//
// A state machine on the platform clock, its timers and its random source, with no controls:
// it says what the board shows through its view (VistaUmbral) and keeps what it measures in the
// window's record (MedidasUmbral). Each level's time is taken from the monotonic time since the
// ramp began, so a late tick never stretches the ramp and midnight never shortens a training
// run. Input outside an answer time does nothing, so a stray click cannot stall the run.

#include "common/color_rgb.h"
#include "platform/timer.h"
#include "programs/threshold_field/contrastes_umbral.h"
#include "programs/threshold_field/geometria_umbral.h"
#include "programs/threshold_field/medidas_umbral.h"
#include "programs/threshold_field/preferencias_umbral.h"
#include "shell/tablero_fotogramas.h"

#include <QChar>
#include <QPoint>
#include <QRect>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace veq {

// What a run takes at its start, from the window's rows, options and colours.
struct ConfigUmbral {
  int ancho = 28800, alto = 16200;  // the board: the whole window, twips
  float presentacion = 9;           // s; 0 the fast ramp
  float espera = 3;                 // s after the ramp
  float entreno = 5;                // min of a training run
  float blanco = 20;                // target diameter, % of a cell's height
  bool marcaBlanco = false;         // a click counts only inside the shown cell
  bool entrenamiento = false;       // a training run over the marked cells
  ColoresUmbral colores = ColoresModosDefecto()[0];
  QChar separador = QLatin1Char('.');
};

// The re-measure question asked when results are in memory.
struct PreguntaUmbral {
  int mensaje = 0;           // 16 points not presented, 17 failed ones, 19 clear and measure all
  bool borrarAntes = false;  // "SI" clears everything first
};

enum class InicioUmbral {
  Arranca,    // the board is up and the first ramp runs
  SinMarcas,  // training with no marked cell: messages 13 and 14, nothing starts
  Pregunta,   // the question waits for Confirma or Cancela
};

enum class FinUmbral {
  Completa,       // every point done, or training time over between points: results and map
  Detenida,       // Esc or Enter: the results panel
  TiempoEntreno,  // training time over during a ramp: message 22 and the preview
};

class VistaUmbral {
 public:
  virtual ~VistaUmbral() = default;
  // The board covers the window in the background, with its fixation mark and frames.
  virtual void preparaTablero() = 0;
  // A filled disc (a ramp step, or the background colour to erase it).
  virtual void disco(const QPoint& centro, int radio, const ColorRGB& color) = 0;
  // A filled rectangle in the background colour.
  virtual void borra(const QRect& zona) = 0;
  virtual void muestraPulse(bool visible) = 0;  // "Pulse espacio para continuar"
  virtual void ayuda(bool visible) = 0;         // the last help slide (F1)
  virtual void pantallaOscura() = 0;            // F5: the dark screen on or off
  virtual void alternaPuntero() = 0;            // F3
  // The message panel; a line of 0 is hidden.
  virtual void mensaje(int linea1, int linea2, int linea3) = 0;
  // The point under test and its position, as the hidden caption shows them.
  virtual void punto(int posicion, int punto) = 0;
  virtual void termina(FinUmbral fin) = 0;

  // The ramp on the display's frame clock, where the view has one (see TableroFotogramas):
  // the lead-in before its first step gives the steps' times; each step drawn goes on a frame
  // of its own; an answer takes the level that was on the screen when it was pressed; the
  // surface goes at the answer, the miss, a pause and the end. Without a frame clock the
  // ramp keeps its timers' times and an answer takes the level last drawn.
  virtual std::optional<RitmoRampa> empiezaRampa(int /*pasoMs*/) { return std::nullopt; }
  virtual bool muestraPaso() { return false; }
  virtual std::optional<int> pasosAlResponder() { return std::nullopt; }
  virtual void sueltaRampa() {}
};

class MotorUmbral {
 public:
  // medidas: the window's record, which outlives the engine.
  MotorUmbral(MedidasUmbral& medidas, VistaUmbral& vista);
  MotorUmbral(const MotorUmbral&) = delete;
  MotorUmbral& operator=(const MotorUmbral&) = delete;

  // Pulso: the ramp's steps; Espera: the waiting time after the ramp; Retardo: between points.
  platform::Timer Pulso, Espera, Retardo;

  // The start button.
  InicioUmbral Inicia(const ConfigUmbral& config);
  const std::optional<PreguntaUmbral>& pregunta() const { return pregunta_; }
  void Confirma();  // "SI" of the question
  void Cancela();   // "Cancela", or a click beside the buttons: nothing starts

  // A click on the board, twips of the board.
  void Clic(double x, double y);
  // Keys of the run; true when the key was the run's.
  bool Tecla(int codigo);

  // From the start button until the run ends or is refused: an edit of a row then leaves the
  // preview alone.
  bool enCurso() const { return enCurso_; }
  bool tablero() const { return tablero_; }
  bool pausada() const { return pausa_; }
  bool esperaRespuesta() const { return esperaRespuesta_; }
  int posicion() const { return pos_; }
  int nivel() const { return nivel_; }  // the level on show; 15 during the waiting time
  int puntoActual() const;
  const EscalaUmbral& escala() const { return escala_; }
  int intervaloPulso() const { return intervaloPulso_; }
  // The ramp under way: its origin and step (whole frames on the frame clock), and whether
  // its steps are going on frames.
  const RitmoRampa& ritmo() const { return ritmo_; }
  bool enFotogramas() const { return enFotogramas_; }
  int radio() const { return radio_; }
  MitadCelda mitad() const { return mitad_; }

 private:
  void SorteaOrden();
  void Arranca();
  void EmpiezaRampa();
  void Pulso_Timer();
  void Espera_Timer();
  void Retardo_Timer();
  void SiguientePunto();
  bool Elegible(int posicion) const;
  void Pausa();
  void Reanuda();
  void Detiene();
  void Termina(FinUmbral fin);
  void ArmaPaso(int nivel);
  void MuestraPaso();
  void Suelta();
  bool TiempoAgotado() const;
  int& Orden(int posicion) { return m_.orden[size_t(posicion - 1)]; }
  int OrdenDe(int posicion) const { return m_.orden[size_t(posicion - 1)]; }

  MedidasUmbral& m_;
  VistaUmbral& vista_;
  ConfigUmbral c_;
  EscalaUmbral escala_;
  std::optional<PreguntaUmbral> pregunta_;
  bool enCurso_ = false, tablero_ = false, pausa_ = false, esperaRespuesta_ = false;
  bool filtroNoPresentados_ = false, filtroFallados_ = false;
  bool rapida_ = false;
  bool ayuda_ = false;
  bool notaPulso_ = false, notaEspera_ = false, notaRetardo_ = false;
  int pos_ = 1;
  int nivel_ = 0;
  int intervaloPulso_ = 0, intervaloEspera_ = 0;
  int radio_ = 0;
  MitadCelda mitad_;
  qint64 inicioRun_ = 0;
  RitmoRampa ritmo_;
  bool enFotogramas_ = false;
  std::vector<int> nivelesPaso_;  // the level of each step gone on a frame
  double entrenoMs_ = 0;
};

}  // namespace veq
