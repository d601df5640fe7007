#pragma once
// The visual-field viewer: draws a stored visual-field result (both eyes'
// contours on the polar grid, smoothing, one filled colour with its area, the
// legend) without starting the test.

#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "common/resultado_campo.h"
#include "platform/controls.h"

namespace veq {

class VentanaHub;

class VisorCampo {
 public:
  explicit VisorCampo(VentanaHub& hub);

  // Called by the window: layout (with the cover's), theme colours, and the texts of the
  // language (at start and after a change of language).
  void Coloca();
  void AplicaColores();
  void AplicaTextos();

  // Reads and shows a result; false (with a message, the screen unchanged) when
  // it is damaged.
  bool Abre(const QString& rutaResultado);
  void Cierra();

  // ---- state, read by the tests
  bool mostrado() const { return resultado_.has_value(); }
  const std::optional<ResultadoCampo>& resultado() const { return resultado_; }
  bool suave() const { return suave_; }
  int relleno() const { return relleno_; }  // the filled colour, -1 for none
  float area(int ojo, int color) const { return areas_[static_cast<size_t>(ojo)][static_cast<size_t>(color)]; }
  float areaRellena() const { return areaRellena_; }
  QString textoArea(int ojo) const { return textosArea_[static_cast<size_t>(ojo)]; }
  // The legend's lines as drawn, in drawing order (x, y in the legend's scale and the text).
  struct LineaLeyenda {
    double x, y;
    QString texto;
  };
  const std::vector<LineaLeyenda>& leyenda() const { return leyenda_; }

  // The two eye charts, the legend, the smoothing switch and the four fill switches.
  platform::ControlArray<platform::PictureBox> Figura;
  platform::PictureBox Leyenda;
  platform::CommandButton CmdInter;
  platform::ControlArray<platform::Label> Relleno;  // inside Leyenda

 private:
  bool LeeResultadoCampo(const QString& ruta);
  void DimensionaFiguras();
  void DibujaCampos();
  void DibujaLeyenda();
  void CmdInter_Click();
  void Relleno_Click(int c);
  void Redibuja();
  QString NombreOjo(int ojo) const;
  QColor ColorContorno(int c, int ojo) const;

  VentanaHub& hub_;
  std::optional<ResultadoCampo> resultado_;
  QString ruta_;
  QString fecha_;
  bool suave_ = true;
  int relleno_ = -1;
  std::array<std::array<float, 4>, 2> areas_{};
  float areaRellena_ = 0;
  std::array<QString, 2> textosArea_;
  std::vector<LineaLeyenda> leyenda_;
};

}  // namespace veq
