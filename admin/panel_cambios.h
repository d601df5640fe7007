#pragma once
// The change-log panel, Menu(5): the records of one month's log of <res>/Cambio, month by
// month. It only reads.

#include <QString>
#include <QStringList>

#include "platform/controls.h"

namespace veq {

class VentanaAdmin;

class PanelCambios {
 public:
  explicit PanelCambios(VentanaAdmin& ventana);

  void Coloca();
  void AplicaColores();
  void AplicaTextos();
  void Abre();
  void OcultaNoExiste() { NoExiste.hide(); }

  // ---- state, read by the tests
  int anio() const { return anio_; }
  int mes() const { return mes_; }
  QStringList filas() const;

 private:
  VentanaAdmin& v_;

 public:
  platform::PictureBox& Panel;
  platform::Label LbPortada7;
  platform::PictureBox EligeMes;
  platform::CommandButton CmdBajaMes;
  platform::CommandButton CmdSubeMes;
  platform::Label LblCambio;
  platform::Label NoExiste;
  platform::Label LblCam0;
  platform::ListBox ListaCambios;
  platform::Image ImgAyuda5;
  platform::Image CmdM5;

 private:
  void AbreMesCambios();
  void RellenaCambios(const QString& ruta);
  void CambiaMes(int paso);

  int anio_ = 0, mes_ = 0;
  int anioAnterior_ = 0, mesAnterior_ = 0;
};

// One row of the listing: date, time, the change's name in 25 characters, then the IDs and names
// the record carries (never an access code).
struct RegistroCambio;
QString FilaCambio(const RegistroCambio& registro, const QString& nombreCambio);

}  // namespace veq
