#pragma once
// The contrast test's screen calibration and stimulus: how the data rows and the common
// settings size the figure box and set the grating's frequency, contrast and tilt, and what the
// settings panel previews (pixel count, grey bar and its arrow, the largest contrast, the strip
// of a 12 c/deg grating). The pixels themselves are common/gabor's DibujaRejilla.

#include "common/gabor.h"
#include "programs/contrast/preferencias_csf.h"

#include <vector>

namespace veq {

// The presentations: 0 blank, 1 tilted +15° ("izquierda"), 2 vertical ("centro"), 3 tilted
// -15° ("derecha"). The code is also the answer the patient should give.
enum OrientacionCSF { OrientacionNada = 0, OrientacionIzquierda = 1, OrientacionCentro = 2, OrientacionDerecha = 3 };

// The tilt of a presentation in degrees, counted as this test counts it: y upwards, so +15
// leans the tops of the stripes to the left (SentidoInclinacion::TopesIzquierda).
double InclinacionCSF(int orientacion);

struct GeometriaCSF {
  float mmPorGrado = 0;  // the working distance in mm times tan 1°
  double mmPorTwip = 0;  // screen width in mm over the window width in twips
  TamanoFigura figura;   // the figure box
};

// From the data rows, the screen of the common settings and the window's width.
GeometriaCSF CalculaGeometria(const PreferenciasCSF& p, const PantallaCSF& pantalla, int anchoVentanaTwips,
                              int twipsPorPixel = 15);

// One grating to draw: its orientation, frequency (c/deg) and contrast (%).
struct PresentacionCSF {
  int orientacion = OrientacionNada;
  float frecuencia = 0;
  float contraste = 0;
};

// What DibujaRejilla takes for that presentation; `dibuja` is false when nothing is drawn
// (a working distance of 0: the box stays cleared).
struct RejillaCSF {
  bool dibuja = false;
  EstimuloRejilla estimulo;
};
RejillaCSF PreparaRejilla(const PreferenciasCSF& p, const GeometriaCSF& g, const PresentacionCSF& pr,
                          int mFigura);

// Below about 3 pixels per cycle a grating of 8-bit pixels is no longer a sine grating (the
// operator is warned when setting one up).
inline constexpr double kPixelesPorCicloMinimos = 3.0;
inline bool PocosPixelesPorCiclo(double ciclosPorPixel) {
  return ciclosPorPixel * kPixelesPorCicloMinimos > 1.0;
}

// The settings panel's preview, in twips of the panel and window.
struct VistaAjustes {
  double altoBanda = 0;    // one of the grey bar's 256 bands
  double yFlecha = 0;      // the background arrow, from the bar's top
  double contrasteMaximo = 0;  // %, two decimals
  struct Linea {
    int x = 0;
    int gris = 0;
  };
  std::vector<Linea> franja;  // the 12 c/deg strip: one line per pixel of the figure
};
// `altoBarra` the grey bar's height, `izquierda` and `derecha` the figure's edges (twips).
VistaAjustes CalculaVistaAjustes(const PreferenciasCSF& p, const GeometriaCSF& g, double altoBarra, int izquierda,
                                 int derecha);

}  // namespace veq
