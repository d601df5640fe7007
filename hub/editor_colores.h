#pragma once
// The two colour-set swatch panels of the preferences screen (normal and
// syntonic), the full-screen colour view and the syntonic caption styles.
//
// The preferences screen places FrmNormal and FrmSyntonic, shows one of them with MuestraModo,
// and meets the panels through the pick rule: a target clicked first waits (EsperaObjetivo)
// and the next swatch clicked takes the target's colour, given by the hook ColorObjetivo; a
// swatch clicked first is picked, and the next target takes its colour (TomaColorElegido).
// A swatch changed this way keeps its colour for the hub's run; the colour files are not
// written again.

#include <QString>
#include <functional>
#include <optional>

#include "common/color_rgb.h"
#include "platform/controls.h"

namespace veq {

class VentanaHub;

class EditorColores {
 public:
  explicit EditorColores(VentanaHub& hub);

  // Called by the window: layout (with the cover's), theme colours, and the texts of the
  // language (at start and after a change of language). The theme step also paints the
  // swatches from the colour tables, which the start-up has read by then.
  void Coloca();
  void AplicaColores();
  void AplicaTextos();

  void MuestraModo(int modo);         // 0 the normal panel, 1 the syntonic panel, else neither
  void EsperaObjetivo(int objetivo);  // anaglyph target 0..2 waits for a swatch (-1: none)
  // The colour of the picked swatch of the mode's panel, when one is picked; a
  // take clears it.
  std::optional<platform::Color> TomaColorElegido(int modo);

  // Set by the preferences screen: the colour of anaglyph target i (0..2) as its three boxes
  // show it, each value taken as a whole number; nothing when a box holds no number. A swatch
  // clicked while that target waits takes this colour; a value outside 0..255 is refused.
  std::function<std::optional<ColorRGB>(int objetivo)> ColorObjetivo;

  // Forgets the waiting target and both swatch picks (the preferences screen opens).
  void OlvidaElecciones();
  // The target waiting for a swatch, -1 for none.
  int ObjetivoEsperando() const { return objetivo_; }

  // The letter-code captions of the syntonic names (the preferences screen applies them each
  // time it opens) and the vertical title of the normal panel.
  void RotulaSyntonicLetras();
  void RotulaSyntonicGriego();
  void RotulaColorNormal();

  // ---- the normal panel
  platform::Frame FrmNormal;
  platform::Label LblNormal{FrmNormal};
  platform::PictureBox FrmNor{static_cast<platform::Container&>(FrmNormal)};
  platform::ControlArray<platform::Label> ColNor{FrmNor, QStringLiteral("ColNor")};
  platform::Shape ShN{FrmNor};
  platform::ControlArray<platform::Label> Label3{FrmNormal, QStringLiteral("Label3")};
  platform::CommandButton CmdVerNor{FrmNormal};

  // ---- the syntonic panel, in the same place
  platform::Frame FrmSyntonic;
  platform::Label LblSyntonic{FrmSyntonic};
  platform::Frame FrmSyn{static_cast<platform::Container&>(FrmSyntonic)};
  platform::ControlArray<platform::Label> ColSyn{FrmSyn, QStringLiteral("ColSyn")};
  platform::ControlArray<platform::Label> LbSyn{FrmSyn, QStringLiteral("LbSyn")};
  platform::Shape ShS{FrmSyn};
  platform::CommandButton CmdVerSyn{FrmSyntonic};

  // ---- one colour over the whole window
  platform::PictureBox Syntonic;

 private:
  void CreaControles();
  void PintaMuestras();
  void ColNor_Click(int indice);
  void ColSyn_Click(int indice);
  void CmdVerNor_Click();
  void CmdVerSyn_Click();
  void Syntonic_Click();
  void LblSyntonic_MouseDown(int shift);
  void MuestraColor(platform::Color color);
  // The target's colour for a swatch, when a target waits and its boxes give a storable colour.
  std::optional<ColorRGB> ColorDelObjetivo() const;

  VentanaHub& hub_;
  int objetivo_ = -1;           // the anaglyph target waiting for a swatch
  int indiceNormal_ = -1;       // the last picked normal swatch
  bool marcaNormal_ = false;    // ... and it is still picked
  int indiceSyntonic_ = -1;
  bool marcaSyntonic_ = false;
  bool nombresLeidos_ = false;  // the syntonic names of the table are on the labels
};

}  // namespace veq
