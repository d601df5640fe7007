#pragma once
// Two aids of the window: the month calendar opened from the date on the main menu, and the
// help pages, one picture each from the help folder of the current language, opened by each
// panel's help icon and paged by clicks.

#include <QString>
#include <array>

#include "platform/controls.h"

namespace veq {

class VentanaAdmin;

// The slide each help icon opens (index of the icon: 0 cover, 1 menu, 2 patients, 3 doctors,
// 4 code, 5 change log, 6 new patient, 7 spreadsheets, 8 backups), for n slides loaded.
std::array<int, 21> TablaAyuda(int n);

class Agenda {
 public:
  explicit Agenda(VentanaAdmin& ventana);

  void Coloca();
  void AplicaTextos();
  void Alterna();  // TFecha's click
  void DibujaMes();
  void CambiaMes(int paso);

  int anio() const { return anio_; }
  int mes() const { return mes_; }

 private:
  VentanaAdmin& v_;

 public:
  platform::PictureBox Panel;  // Agenda
  platform::CommandButton CmdMesMenos, CmdMesMas;
  platform::Label LblMes;
  platform::PictureBox MesP;
  platform::ControlArray<platform::Label> LblS;
  platform::ControlArray<platform::Label> Dias;
  platform::Label LblHora;

 private:
  int anio_ = 0, mes_ = 0;
};

}  // namespace veq
