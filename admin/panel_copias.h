#pragma once
// The backup panel, Menu(7): dated copies of the whole results root under <root>BackUp, and
// the restore of one of them. Both run as timer steps of a few hundred files each, so the
// progress bar keeps repainting and the window stays alive however large the root is.

#include <QString>
#include <QStringList>
#include <memory>

#include "admin/copias.h"
#include "platform/controls.h"
#include "platform/timer.h"

namespace veq {

class VentanaAdmin;

class PanelCopias {
 public:
  explicit PanelCopias(VentanaAdmin& ventana);

  void Coloca();
  void AplicaColores();
  void AplicaTextos();
  void Abre();  // ColocaCopias
  void RellenaCopias();

  // ---- state, read by the tests
  const QStringList& copias() const { return copias_; }
  QString nombre() const { return LblDirec0.caption(); }
  bool enCurso() const { return RelojCopia.enabled(); }
  double progreso() const;
  // Tests: the steps of the next copy or restore go through these hooks.
  std::function<bool(const QString&)> antesDeCopiar;
  std::function<bool()> antesDeCambiar;
  // Files per timer step.
  static constexpr int ArchivosPorPaso = 200;

 private:
  VentanaAdmin& v_;

 public:
  platform::PictureBox& Panel;
  platform::Label LbPortada9;
  platform::CommandButton CmdCreaCopia, CmdRecuperaCopia;
  platform::PictureBox Frame1;
  platform::CommandButton CmdCopiaResul, CmdRecuperaResul;
  platform::Label LblDirec0, LblDirec1;
  platform::PictureBox Frame2;
  platform::ListBox ListaCopias;
  platform::Label LblDirec2;
  platform::PictureBox Progreso;
  platform::Shape Shape1, Shape2;
  platform::Image ImgAyuda8;
  platform::Image CmdM7;
  platform::Timer RelojCopia;

 private:
  void CreaCopia();
  void RecuperaCopia();
  void CopiaResul();
  void RecuperaResul();
  void Paso();
  void EmpiezaProgreso();
  void Termina();

  QStringList copias_;
  enum class Trabajo { Ninguno, Copia, Restauracion } trabajo_ = Trabajo::Ninguno;
  CopiaPorPasos copia_;
  RestauracionPorPasos restauracion_;
  QString rutaTrabajo_;
};

}  // namespace veq
