#pragma once
// The spreadsheet panel, Menu(6): the outside converter programs found in <prog>Exe, one label
// each in two columns; a click starts the converter and this program goes on.

#include "platform/controls.h"

namespace veq {

class VentanaAdmin;

class PanelExcel {
 public:
  explicit PanelExcel(VentanaAdmin& ventana);

  // ColocaExcel: the labels for the converters found by the last count.
  void Coloca();
  void AplicaColores() {}
  void AplicaTextos();
  bool disponible() const { return disponible_; }
  void Abre();

 private:
  VentanaAdmin& v_;

 public:
  platform::PictureBox& Panel;
  platform::Label LbPortada8;
  platform::ControlArray<platform::Label> ProgramaExcel;
  platform::ControlArray<platform::Shape> Forma;
  platform::Image ImgAyuda7;
  platform::Image CmdM6;

  void Resalta(int i);  // -1: none

 private:
  bool disponible_ = false;
};

}  // namespace veq
