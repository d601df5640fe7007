#pragma once
// The preferences screen Preferen behind the access code (menu button 1):
// screen size, colour mode and anaglyph colours, sounds and metronome,
// language; writes the preference files.
//
// The screen shows the window's own values (the hub preferences, the Gabor preferences'
// anaglyph table, the common ratio); values changed here live in memory until "Guarda
// Preferencias" writes Pref/Comunes, Pref/PrefeOvrin and Pref/PrefeVEQT.

#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "common/color_rgb.h"
#include "hub/sonidos_hub.h"
#include "platform/controls.h"

namespace veq {

class VentanaHub;

// The screen size turned into the other unit, to one decimal: cm to inches when `aPulgadas`,
// inches to cm otherwise (halves of the last digit go to the even neighbour).
double ConvierteUnidad(double valor, bool aPulgadas);

// The colour mix of the anaglyph panel on one mode's nine values: for frame 0 the background's
// R takes v and G and B move by as much (each kept within 0..255); for frames 1 and 2 the
// colour's G takes v and its B moves by as much.
void MezclaColor(std::array<int, 9>& valores, int marco, int v);

// The ruler of the preview: its length in cm (20, 15, 10, 5 or 0, the first that fits) for a
// preview `ancho` twips wide at `twipsCm` twips per centimetre.
int LargoRegla(double ancho, double twipsCm);

class PantallaPreferencias {
 public:
  explicit PantallaPreferencias(VentanaHub& hub);

  // Called by the window: layout (with the cover's), theme colours, and the texts of the
  // language (at start and after a change of language).
  void Coloca();
  void AplicaColores();
  void AplicaTextos();

  void Abre();           // opens the screen (after an accepted access code)
  void Cierra();         // back to the cover
  void VuelveDeGabor();  // the Gabor designer was left

  // Twips per millimetre of the screen as its stored size says, and the screen-size text
  // the field viewer shows in its legend.
  void CalculaPantalla();
  double twipsMmX() const { return twipsMmX_; }
  double twipsMmY() const { return twipsMmY_; }
  QString textoPantalla() const { return textoPantalla_; }

  int modoColor() const;  // 0 "Color Normal", 1 "Fototerapia"
  int largoRegla() const { return largoRegla_; }
  SonidosHub& sonidos() { return sonidos_; }

  // ---- the button strip and its hover captions
  platform::Frame Botones2;
  platform::PictureButton CmdGabor{Botones2};
  platform::PictureButton CmdAudio{Botones2};
  platform::PictureButton CmdAyudaP{Botones2};
  platform::PictureButton CmdHome2{Botones2};
  platform::ControlArray<platform::Label> TexCmd2;
  platform::Image Picture6;

  // ---- the preview
  platform::PictureBox Campo;
  platform::ControlArray<platform::Line> LC{Campo, QStringLiteral("LC")};
  platform::ControlArray<platform::Line> LH{Campo, QStringLiteral("LH")};
  platform::ControlArray<platform::Line> LV{Campo, QStringLiteral("LV")};

  // ---- the panel. The boxes stand on the screen itself, over the frames; the labels and
  // swatches, which never lie over a framed control, stand inside their frame.
  platform::Frame FrmPrefe;
  platform::ControlArray<platform::Label> Lab{FrmPrefe, QStringLiteral("Lab")};
  platform::Label LbInches{FrmPrefe};
  platform::Label LblIdioma{FrmPrefe};
  platform::Frame FrmAnaglifo;
  // The three colour targets' frames are outlines with a title, so that the channel labels
  // inside them show.
  platform::ControlArray<platform::Shape> Frame6{FrmAnaglifo, QStringLiteral("Frame6")};
  platform::ControlArray<platform::Label> TituloMarco{FrmAnaglifo, QStringLiteral("TituloMarco")};
  platform::ControlArray<platform::Label> Label6{FrmAnaglifo, QStringLiteral("Label6")};
  platform::ControlArray<platform::Label> Label1{FrmAnaglifo, QStringLiteral("Label1")};
  platform::ControlArray<platform::Label> PN{FrmAnaglifo, QStringLiteral("PN")};
  platform::Frame Frame5;
  platform::ControlArray<platform::OptionButton> OptColor{Frame5, QStringLiteral("OptColor")};
  platform::ControlArray<platform::TextBox> Prefe;
  platform::ListBox ListIdioma;
  platform::CommandButton CmdGuardaPrefe;
  platform::CommandButton CmdDefecto;

 private:
  void CreaControles();
  void MuestraPreferencias();
  void PrefeDefecto();
  void CmdGuardaPrefe_Click();
  void LbInches_Click();
  void OptColor_Click(int m);
  void PN_Click(int i);
  void Prefe_Click(int i);
  void Prefe_KeyPress(int i, int& tecla);
  void Prefe_LostFocus(int i);
  void Label1_Click(int i);
  void LblIdioma_Click();
  void ListIdioma_Click();
  void CmdAyudaP_Click();
  void CmdGabor_Click();
  void MuestraAyudaBoton(int i);  // -1 hides them all
  void AbreDeslizador(int codigo, double valor, bool editables);
  void AplicaValor(int codigo, double valor);
  void TomaTamano();
  void RotulaUnidad();  // the unit label, after the stored unit
  void DibujaCampo();
  QString NombreCodigo(int codigo) const;
  std::optional<ColorRGB> ColorDeObjetivo(int i) const;

  VentanaHub& hub_;
  SonidosHub sonidos_;
  double twipsMmX_ = 0, twipsMmY_ = 0;
  QString textoPantalla_;
  int largoRegla_ = 0;
};

}  // namespace veq
