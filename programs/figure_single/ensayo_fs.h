#pragma once
// The single-figure test's own part of the window: the correct-figures panel FrmSeleccion
// (colour and shape ticks), the two switch rows under the parameter rows (figures of the same
// area, the answer on the figure), the instruction box that shows the correct (or the
// incorrect) figures before a session, and the preview of a sample figure.

#include "platform/controls.h"
#include "shell/ventana_prueba.h"

#include <memory>

namespace veq {

struct ParteFiguraSimple : ParteVentana {
  explicit ParteFiguraSimple(VentanaPrueba& v);

  VentanaPrueba& v;
  // Correct-figures panel: a title, four colour boxes and four shape pictures with their
  // ticks. It gives way to the search panel while that is open.
  platform::Frame FrmSeleccion;
  platform::Label LblSeleccion;
  platform::ControlArray<platform::Label> ColM;
  platform::ControlArray<platform::Label> LbC;
  platform::ControlArray<platform::Image> Forma;
  platform::ControlArray<platform::Label> LbF;
  // The instruction box's texts: 0 the instruction, 1 "correct", 2 "incorrect", 3 and 4 the
  // left and right answers, 5 "click to go on", 6 "the other figures".
  std::unique_ptr<platform::ControlArray<platform::Label>> Label2Figuras;
  // The picture of the answer mode: the mouse, or a finger on the screen.
  std::unique_ptr<platform::Image> ImgAviso;

  int formaMuestra = -1;   // the preview's sample: its shape code, colour 0..3
  int colorMuestra = 0;
  int signoMuestra = 1;    // the both-sides alternation of the preview

  void LbC_Click(int i);
  void LbF_Click(int i);
  void MuestraMarcas();             // the ticks as the options hold them
  void MuestraFigurasCorrectas();   // fills the instruction box
  // Rows 9 and 10 of the parameter panel, and a press on the panel at height y.
  bool PulsaFila(int fila);
  bool PulsaPanel(double y);

  void TrasOpciones() override;     // the captions of rows 9 and 10
  void AlAbrirBusqueda() override;
  void AlCerrarBusqueda() override;
};

// The switch rows under the nine value rows.
inline constexpr int kFilaMismaArea = 9;
inline constexpr int kFilaMarca = 10;
// The board's fixation cross, pixels wide.
inline constexpr int kGrosorCruzTablero = 3;

ParteFiguraSimple& FiguraSimpleDe(VentanaPrueba& v);

// The instruction box's element in the shell's array of instruction boxes.
inline constexpr int kAvisoFiguras = 3;

// Puts the trial, preview, panel and layout hooks into the definition.
void InstalaEnsayoFS(DefinicionPrueba& d);

}  // namespace veq
