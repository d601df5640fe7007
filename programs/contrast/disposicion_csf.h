#pragma once
// Where the contrast test's window puts its controls, in twips, from the screen's size: the
// unit u (0.045 of the screen's height), the button row of ten frames centred under the
// header, the option frames at the left edge, the panels under the row, the boxes under
// their buttons, and the slider panel under the data or the settings panel. Numbers only; the
// window moves its controls to them.

#include <QRect>
#include <array>

namespace veq {

// The button row from the left: exit, settings, clear, save, search, graph, print,
// preferences, help, start.
enum BotonCSF { BVuelve, BAjustes, BBorra, BGraba, BLee, BGrafico, BImprime, BPrefe, BAyuda, BInicio };
inline constexpr int BotonesCSF = 10;

// The option frames at the left edge, top to bottom.
enum OpcionCSF { OSonido, OPuntero, OLeyendas };

// The panels keep their sizes whatever the screen: the data panel is eight bands, the
// settings panel fourteen.
inline constexpr int AnchoPanelCSF = 6000;
inline constexpr int BandaPanelCSF = 450;
inline constexpr int BandasDatosCSF = 8;
inline constexpr int BandasAjustesCSF = 14;
inline constexpr int AltoDeslizadorCSF = 1200;

struct DisposicionCSF {
  int u = 0;
  int marco = 0;   // a frame's side, 2u
  int boton = 0;   // a picture button's side, 1.6u rounded
  QRect botones;   // the button row
  std::array<QRect, BotonesCSF> marcos{};   // each frame, on the window
  std::array<QRect, BotonesCSF> imagenes{};  // each picture button, on the window
  std::array<QRect, 3> opciones{};           // the option frames
  std::array<QRect, 3> imagenesOpcion{};
  int arribaPaneles = 0;     // the data, settings and options panels' top
  int izquierdaPaneles = 0;  // and their left
  // A box of this width under a button: its left, centred on the frame and kept on the screen.
  int bajoBoton(int boton, int ancho) const;
  int anchoPantalla = 0;
};

DisposicionCSF CalculaDisposicionCSF(int anchoPantalla, int altoPantalla);

// The slider panel from its top left corner and width: the - and + buttons at its ends, the
// track between them, the knob's height and place on the track, the "min" and "max" captions
// under it.
struct PanelDeslizadorCSF {
  QRect menos, mas, pista, pomo, minimo, maximo;
};
PanelDeslizadorCSF ColocaDeslizadorCSF(double izquierda, double arriba, double ancho);

}  // namespace veq
