#pragma once
// The one value slider of the preferences screen and the Gabor designer: a
// value's code picks its step, decimals and bounds; each new value goes at once
// to the opener's apply hook.
//
// Codes: 0 to 3 the Gabor contrast, spatial frequency, edge smoothing and working distance
// (bound pairs of Pref/PrefeOvrin), 4 the patch size, 5 none, 6 and 7 the screen width and
// height, 8 to 16 the anaglyph channels, 17 to 21 the five sound settings (bound pairs of
// Pref/PrefeVEQT), 22 to 24 the colour mixes. The arithmetic is the test programs' slider's
// (common/deslizador.h).

#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "common/deslizador.h"
#include "platform/controls.h"

namespace veq {

class VentanaHub;
struct Limites;

inline constexpr int NumeroCodigosDeslizador = 25;

// How a code moves: its step, decimals and bounds, and where an edited bound is stored.
struct PasoCodigo {
  float paso = 1;
  int decimales = 0;
  float minimo = 0;
  float maximo = 0;
  bool editable = false;  // the openers ask for editable bounds only where this allows it
  // The bound pair of the preference files the code's bounds come from: 0..5 of PrefeVEQT,
  // 6..9 of PrefeOvrin; -1 for fixed bounds or bounds that are not stored.
  int par = -1;
  // The lowest bound an edit may set (tempo and working distance: a value of 0 would divide
  // by zero or make no sense).
  std::optional<float> minimoPermitido;
  // The highest bound an edit may set (the screen's size and the edge smoothing: beyond it the
  // value could not be stored in the files the other programs read).
  std::optional<float> maximoPermitido;
};

class DeslizadorHub {
 public:
  explicit DeslizadorHub(VentanaHub& hub);

  // Called by the window: layout (with the cover's), theme colours, and the texts of the
  // language (at start and after a change of language).
  void Coloca();
  void AplicaColores();
  void AplicaTextos();

  // Applies a new value of a code (the box, the stored setting, what depends on
  // it).
  using Aplica = std::function<void(int codigo, double valor)>;
  void PreparaPasos();  // steps, decimals and bounds of every code from the
                        // stored bound pairs
  // Opens the slider on a code at a value. `nombre` is the caption of the value (the
  // designer's labels for codes 0 to 5); the preferences screen gives its own. A value past
  // the code's bounds is brought to the nearer bound, so the knob always stands on the track.
  void Abre(int codigo, double valor, bool cotasEditables, Aplica aplica, const QString& nombre = QString());
  void Oculta();
  // A typed value becomes the slider's current value (the knob goes to it); nothing is applied.
  void FijaValor(double valor);

  int codigo() const { return codigo_; }
  float valor() const { return valor_; }
  bool abierto() const { return FrmDesliza.visible(); }
  bool cotasEditables() const { return editables_; }
  const PasoCodigo& paso(int codigo) const { return pasos_.at(static_cast<size_t>(codigo)); }
  float minimo() const { return minimo_; }
  float maximo() const { return maximo_; }
  const EscalaDeslizador& escala() const { return escala_; }

  // ---- controls, on the window so that both the preferences screen and the designer can
  // place the frame
  platform::Frame FrmDesliza;
  platform::Label LblDesliza{FrmDesliza};
  platform::PictureBox LinDes{static_cast<platform::Container&>(FrmDesliza)};
  platform::PictureBox Deslizador{static_cast<platform::Container&>(FrmDesliza)};
  platform::CommandButton DatMenos{FrmDesliza};
  platform::CommandButton DatMas{FrmDesliza};
  platform::Label LblMin{FrmDesliza};
  platform::Label LblMax{FrmDesliza};
  platform::Frame ValorMinimo{static_cast<platform::Container&>(FrmDesliza)};
  platform::TextBox minValor{ValorMinimo};
  platform::Frame ValorMaximo{static_cast<platform::Container&>(FrmDesliza)};
  platform::TextBox maxValor{ValorMaximo};
  platform::ControlArray<platform::Label> LabelM{FrmDesliza, QStringLiteral("LabelM")};

 private:
  void PreparaDeslizador();
  void ColocaDeslizador();
  void AplicaValor();
  void Deslizador_MouseDown(int button, double x);
  void Deslizador_MouseMove(double x);
  void Deslizador_MouseUp();
  void DatMas_Click();
  void DatMenos_Click();
  void LblMin_Click();
  void LblMax_Click();
  void EditaLimite(Limite cual);
  Limites* ParDe(int codigo);

  VentanaHub& hub_;
  std::array<PasoCodigo, NumeroCodigosDeslizador> pasos_{};
  int codigo_ = 5;
  float valor_ = 0;
  bool editables_ = false;
  Aplica aplica_;
  EscalaDeslizador escala_;
  float minimo_ = 0, maximo_ = 1;
  bool arrastre_ = false;
  double xArrastre_ = 0;
  bool editando_ = false;  // a bound box is being taken (hiding it must not take it twice)
};

}  // namespace veq
