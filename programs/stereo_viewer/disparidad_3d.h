#pragma once
// The disparity a shift of the pair makes at the working distance, and the size offset that
// fits the pair to the window.

#include <optional>

namespace veq {

struct PantallaEstereo {
  float ancho = 0;  // the screen's width and height from the common settings
  float alto = 0;
  bool pulgadas = false;  // the sizes are in inches
  int anchoPixeles = 0;   // the window's size in pixels
  int altoPixeles = 0;
};

struct Disparidades {
  float x = 0;  // minutes of arc, one decimal
  float y = 0;
};
// The angle of a separation of `a` × `b` pixels (each picture moves half of it) at `distancia`
// cm, in minutes of arc rounded to one decimal (halves to even), negative for negative shifts.
// Nothing when the distance is 0 (the last values stand) or the window has no size.
std::optional<Disparidades> CalculaDisparidad(int a, int b, float distancia, const PantallaEstereo& p);

// The size offset of "Fit": the largest multiple of 16 (rounded down) by which the picture can
// grow and still fit the window in width and, by its own aspect, in height; held to the size
// bounds and to a drawn width above 0.
int TamanoAjustado(int anchoVentana, int altoVentana, int anchoImagen, int altoImagen);

}  // namespace veq
