#pragma once
// The trial of the figure tests on the session engine: the presentation table (which
// presentations show a correct figure), the kind of each figure from the operator's ticks, its
// place on the chosen side of the fixation point, and the scoring of the answer (button or
// touched half, the position mark, timeouts, a click before the figure, the end corner). It
// draws through a LienzoFiguras, so it runs, and is tested, without a window.

#include "common/figuras.h"
#include "platform/canvas.h"
#include "platform/random.h"
#include "shell/motor_sesion.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace veq {

// t(1..N) as t[0..N-1]: true for a correct figure. Exactly N \ 2 are false, at places drawn
// one by one (a place already false passes to the next one, after N back to 1).
std::vector<bool> TablaPresentaciones(int N, platform::Random& azar);

// The kind of one presented figure: its shape code (0 circle, 1 square, 2 triangle, 3 cross),
// its colour 0..3 (slot colour + 2) and whether it is a correct one.
struct TipoFigura {
  int forma = 0;
  int color = 0;
  bool correcta = true;
  friend bool operator==(const TipoFigura&, const TipoFigura&) = default;
};

// Shape and colour are drawn uniformly; with a dimension partly ticked the value then steps
// on (3 wraps to 0) to a ticked one for a correct figure, an unticked one for an incorrect
// one. With neither dimension partly ticked every figure is correct, whatever the table says.
TipoFigura EligeTipoFigura(const MarcasFiguras& marcas, bool correcta, platform::Random& azar);

// What a session of figures takes from the window at its start.
struct ValoresFiguras {
  int N = 0;
  double tamanoMaximo = 20;  // the first figures' size, per cent of the board's width
  double tamanoMinimo = 5;   // the last ones' with the variable size
  bool tamanoVariable = false;
  bool mismaArea = false;
  int lado = 2;              // 0 left, 1 right, 2 both
  bool tactil = false;       // the touched half answers, not the button
  bool marcaPosicion = false;  // the click must land on the figure (mouse only)
  int tamanoFijacion = 480;  // twips
  MarcasFiguras marcas;
};

// One presented figure: its kind and its centre on the board, twips.
struct FiguraPresentada {
  TipoFigura tipo;
  double x = 0, y = 0;
};

// The board the trial draws on.
class LienzoFiguras {
 public:
  virtual ~LienzoFiguras() = default;
  virtual double ancho() const = 0;  // the board's inner size, twips
  virtual double alto() const = 0;
  // The figure goes onto the (cleared) board.
  virtual void dibuja(const FiguraPresentada& figura, const GeometriaFigura& geometria) = 0;
};

class EnsayoFiguras : public EnsayoSesion {
 public:
  // estado: the engine's record (the presentation in progress); valores: read at each start.
  EnsayoFiguras(const EstadoMotor& estado, LienzoFiguras& lienzo,
                std::function<ValoresFiguras()> valores);

  void preparaSesion() override;
  void elige() override;
  void dibuja() override;
  Desenlace responde(const Respuesta& r) override;
  // A correct figure left unanswered is a miss, an incorrect one a hit.
  bool sinRespuesta() override;
  // Each hit makes the figures smaller, with the variable size.
  void trasContar(bool acierto) override;
  bool pitaSinRespuesta() const override { return false; }
  bool fallaClicPrevio() const override { return true; }
  // The top-left corner of the board, W / 15 by H / 15.
  bool clicTerminaSesion(double x, double y) const override;
  // A pause abandons the presentation: the same number is prepared again from the start.
  TrasPausa trasPausa() const override { return TrasPausa::NuevaPresentacion; }

  // The fixation point for a board of that width and height: the nominal point (the centre
  // with both sides, a third of the width with the right one, two thirds with the left one)
  // less half the mark in x and y, as the mark is drawn.
  static void PuntoFijacion(double W, double H, int lado, int tamanoFijacion, double& fx, double& fy);

  // ---- the session's state (read by the window and the tests)
  ValoresFiguras valores;
  std::vector<bool> tabla;
  double tamano = 0;  // current size, per cent
  double paso = 0;    // the size lost at each hit
  int aciertosTamano = 0;  // hits that made the figures smaller
  double fx = 0, fy = 0;   // fixation point, twips
  FiguraPresentada actual;
  double xPrevio = -1e9, yPrevio = -1e9;  // the previous presentation's centre
  GeometriaFigura geometria;  // of the figure chosen last
  // How far from the figure's centre a click may land with the position mark, and how near
  // the fixation point and the previous figure a new one may come: the side of the triangle
  // at the current size.
  int tolerancia = 0;

 protected:
  // The kind of the presentation's figure (the double-figure test draws a pair).
  virtual TipoFigura EligeTipo(bool correcta);

  const EstadoMotor& estado_;
  LienzoFiguras& lienzo_;
  std::function<ValoresFiguras()> valores_;
};

// Draws one figure onto a canvas of 15 twips a pixel, centred on (x, y) twips, in `color`:
// only the figure's own pixels change.
void DibujaFiguraEnLienzo(platform::Canvas& lienzo, Figura forma, double x, double y,
                          std::uint32_t color, const GeometriaFigura& geometria);

}  // namespace veq
