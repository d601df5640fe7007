#pragma once
// The grid search test's own part of the window: the board of a session (the trial on the
// shell's engine paints its nine patches and the target's tilt mark into the board's picture),
// the results the program keeps besides the shell's counts (time of the trials, the minimum
// contrast), the bound entries no row shows, the two option digits without effect, and the
// preview that shows the three tilts in turn.

#include "programs/gabor_grid/ensayo_pg.h"
#include "programs/gabor_grid/preferencias_pg.h"
#include "programs/gabor_grid/tablero_pg.h"
#include "shell/ventana_prueba.h"

#include <QImage>
#include <array>

namespace veq {

struct ParteRejilla : ParteVentana, VistaRejilla {
  explicit ParteRejilla(VentanaPrueba& v);

  VentanaPrueba& v;
  // The results besides the shell's hits and misses, and those kept aside with its state.
  ResultadosRejilla resultados, guardados;
  EnsayoRejilla* ensayo = nullptr;  // made with the first session, owned by the window
  PlantillasRejilla plantillas;
  QImage tablero;                   // the board's pixels while a session runs
  int sinEfecto1 = 0, sinEfecto2 = 0;  // option digits 1 and 2, carried as read
  int inclinacionMuestra = -1;         // 0 (0°), 1 (+15°), 2 (-15°): the preview's tilts in turn
  // The contrast named inside the preview field (a window label would lie under its picture).
  platform::Label ValoresCampo;

  // The values of the rows as a session takes them.
  ParametrosRejilla Parametros() const;

  // ---- VistaRejilla
  void pintaRejilla() override;
  void borraCelda(const Celda& celda) override;
  void fallo() override;
  // The board blank but for the target's mark (the ready wait).
  void pintaObjetivo(int objetivo);

  // ---- ParteVentana
  void BorraResultados() override;
  void MuestraResultados() override;
  void GuardaEstado() override;
  void RestauraEstado() override;
  void TrasOpciones() override;

 private:
  void vuelcaTablero();
};

ParteRejilla& Rejilla(VentanaPrueba& v);

// Why a session is refused, in the operator's language; empty when it can start.
QString MotivoRechazo(RechazoInicio porque, int idioma);

// Puts the board, trial, preview, options, layout and file hooks into the definition.
void InstalaVentanaPG(DefinicionPrueba& d);

}  // namespace veq
