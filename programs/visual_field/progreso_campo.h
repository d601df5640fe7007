#pragma once
// The area progress chart of the visual field test: for the chosen eye, the area each
// measurement colour's contour encloses (per cent of the screen) in every stored result of the
// patient, listed and drawn as one line per colour over the results, oldest first. The
// operator's state is kept while the results are read and given back when the chart closes.

#include "platform/controls.h"

#include <QChar>
#include <QString>
#include <array>
#include <vector>

namespace veq {

class VentanaCampo;

// The top of the chart's scale: the next multiple of 5 strictly above the largest area.
float TopeEscalaAreas(float mayor);
// A result's label: " yyyy-mm-dd-HHhMMm" from its name.
QString EtiquetaProgresoCampo(const QString& nombre);
// A line of the list: the mark of a result taking part, its label and the four areas, each
// ending at characters 28, 35, 42 and 49.
QString LineaProgresoCampo(bool elegido, const QString& etiqueta, const std::array<float, 4>& areas, QChar separador);

class ProgresoCampo {
 public:
  explicit ProgresoCampo(VentanaCampo& ventana);
  void Conecta();  // hover captions, once the window has made them

  platform::Frame FrmProgreso;
  platform::PictureBox Progreso;  // the chart's panel; the axis title is written on it
  platform::PictureBox Pizarra;   // the drawing area
  platform::ControlArray<platform::ListBox> LisProg;        // 0 right eye, 1 left eye
  platform::ControlArray<platform::OptionButton> OptBase;   // the eye
  platform::ControlArray<platform::CheckBox> ChkColor;      // colours 0..3
  platform::ControlArray<platform::Label> LabelV;           // 0 the scale's bottom, 1 its top
  platform::ControlArray<platform::Label> LblProg;          // 3..7 the list's column heads
  platform::Frame TextoProgreso;
  platform::ControlArray<platform::Label> LblTexProg;       // 0 axis, 1 title, 2 patient
  platform::ControlArray<platform::Image> Marco;            // frames of the two icons
  platform::PictureButton CmdClose, CmdPrintProg;

  std::vector<QString> etiquetas;                              // oldest first
  std::vector<std::array<std::array<float, 4>, 2>> areas;      // [result][eye][colour], 2 decimals
  std::vector<bool> elegidos;
  int ojo = 0;
  float tope = 5;

  void CmdProgreso_Click();
  void LeeProgreso();
  void RellenaListaProgreso();
  void DibujaProgreso();
  void LisProg_Click(int indice);
  void OptBase_Click(int indice);
  void ChkColor_Click(int indice);
  void CmdClose_Click();
  void CmdPrintProg_Click();
  bool abierto() const { return FrmProgreso.visible(); }

 private:
  void Coloca();
  VentanaCampo& v;
  float mayor_ = 0;  // the largest area read, unrounded
};

}  // namespace veq
