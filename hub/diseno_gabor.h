#pragma once
// The Gabor designer FrmGabor, opened from the preferences screen: one patch drawn from the
// values of its boxes and a background colour, where the patch's light levels fall on the
// value scale of that colour, and the tilt picked from six pictures. Leaving stores the edge
// fraction in Pref/PrefeOvrin, where the Gabor tests take it; Ctrl+click reveals the save of
// the patch as one picture of a stereo pair for the stereo viewer's library.

#include <QImage>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "common/color_rgb.h"
#include "common/gabor.h"
#include "platform/controls.h"

namespace veq {

class VentanaHub;

// The tilt of each picture Image3(k), degrees.
inline constexpr std::array<double, 6> InclinacionesDiseno{90, 45, 15, 0, -15, -45};
// The patch side in pixels: the slider's fixed bounds of code 4; every size is a multiple of 4.
inline constexpr int LadoMinimoDiseno = 104;
inline constexpr int LadoMaximoDiseno = 1024;

// The name of one picture of a stereo pair in the viewer's library: "0" + level + "-0" +
// figure + side letter, the side letters fixed to those the viewer reads ("i" left, "d"
// right). Level and figure must be one digit 1 to 9 (blanks around are dropped); anything else
// gives nothing, so no typed text can reach the name.
std::optional<QString> NombreParEstereo(const QString& nivel, const QString& figura, bool derecha);

// What the last drawing marked on the value scale.
struct MarcasGabor {
  int brillo = 0;              // V, the background's value
  EscalaNivelesGabor escala;   // M, T and B
  NivelesGabor niveles;        // M as a byte, and the amplitude
  double xBrillo = 0, xMedia = 0, xTope = 0, xFondo = 0;  // marker places on FrmGabor, twips
};

class DisenoGabor {
 public:
  explicit DisenoGabor(VentanaHub& hub);

  // Called by the window: layout (with the cover's), theme colours, and the texts of the
  // language (at start and after a change of language).
  void Coloca();
  void AplicaColores();
  void AplicaTextos();

  void Abre();
  void Cierra();  // stores the edge fraction and returns to the preferences screen

  // ---- state, read by the tests
  bool abierto() const { return FrmGabor.visible(); }
  int inclinacion() const { return inclinacion_; }
  const MarcasGabor& marcas() const { return marcas_; }
  bool vistaCompleta() const { return FondoGabor.visible(); }
  bool eligiendoFondo() const { return eligiendoFondo_; }

  // ---- controls: the full-screen panel on the preferences screen, so that the colour panels
  // of that screen can stand over it
  platform::PictureBox FrmGabor;
  platform::Frame Frame1{FrmGabor};
  platform::ControlArray<platform::Label> Label9{Frame1, QStringLiteral("Label9")};
  platform::ControlArray<platform::TextBox> DatGabor{Frame1, QStringLiteral("DatGabor")};
  platform::Label BackGabor{Frame1};
  platform::ControlArray<platform::Label> Label11{Frame1, QStringLiteral("Label11")};
  platform::ControlArray<platform::Image> Image3{Frame1, QStringLiteral("Image3")};
  platform::Shape ShInclinacion{Frame1};
  platform::PictureBox Pizarra{static_cast<platform::Container&>(FrmGabor)};
  platform::PictureBox Gama{static_cast<platform::Container&>(FrmGabor)};
  platform::ControlArray<platform::Label> Limite{FrmGabor, QStringLiteral("Limite")};
  platform::Image CmdAyudaProg{FrmGabor};
  platform::Image CmdClose{FrmGabor};
  platform::Image CmdGrabaGabor{FrmGabor};
  platform::ControlArray<platform::Label> TexCmd{FrmGabor, QStringLiteral("TexCmd")};
  platform::Frame Frame3{FrmGabor};
  platform::ControlArray<platform::Label> Label2{Frame3, QStringLiteral("Label2")};
  platform::ControlArray<platform::TextBox> Text1{Frame3, QStringLiteral("Text1")};
  platform::ControlArray<platform::OptionButton> OptDcha{Frame3, QStringLiteral("OptDcha")};
  platform::CommandButton CmdCancelGabor{Frame3};
  platform::CommandButton CmdSaveGabor{Frame3};
  // The full-screen view: the patch over its own mean colour.
  platform::PictureBox FondoGabor{static_cast<platform::Container&>(FrmGabor)};

 private:
  void DimensionaGabor();
  void Gabor();
  void MuestraColorFondo();
  // p 0..4: the slider on that value (at `valor`, else at the slider's current value); 6: the
  // colour panels for the background.
  void EligeDatoGabor(int p, std::optional<double> valor = std::nullopt);
  void AplicaValor(int codigo, double valor);
  void TomaValorEscrito(int p);
  void MarcaNivel(double x, double alto);
  void ColocaLimite(platform::Label& etiqueta, double x);
  void EnganchaMuestras();
  void TomaFondo(int modo);
  void MuestraAyudaBoton(int i);

  void Label9_Click(int p);
  void Image3_Click(int k);
  void Pizarra_Click();
  void FondoGabor_Click();
  void FrmGabor_MouseDown(int shift);
  void CmdGrabaGabor_Click();
  void CmdSaveGabor_Click();
  void CmdAyudaProg_Click();

  double ValorCaja(int p) const;  // the number of box p; 0 for a text that is not one

  VentanaHub& hub_;
  int inclinacion_ = 2;
  bool eligiendoFondo_ = false;  // the colour panels are up for the background
  bool enganchado_ = false;      // the swatches report their clicks to the designer
  float anchoCm_ = 0;
  EnvolventeGabor envolvente_;
  PaletaGabor paleta_;
  MarcasGabor marcas_;
  QImage dibujo_;
};

}  // namespace veq
