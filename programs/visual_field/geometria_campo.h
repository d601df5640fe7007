#pragma once
// The visual field test's screen geometry: visual angles at the working distance turned into
// twips through the physical screen size of the common settings, the largest angles the screen
// shows, the sizes of the target and the central mark, and the meridian table a pass walks.
// Pure arithmetic: no window, so every number can be checked in a table.

#include <QChar>
#include <QString>
#include <optional>
#include <vector>

namespace veq {

// The tangent of an angle in degrees.
float Tang(float grados);

// The screen as the common settings give it: width and height in centimetres, or in inches.
struct PantallaFisica {
  float ancho = 0;
  float alto = 0;
  bool pulgadas = false;
};

// Twips per millimetre of the screen, horizontally and vertically.
struct EscalaCampo {
  float kx = 0;
  float ky = 0;
};

// The scale of a screen of `anchoTwips` x `altoTwips`; nothing when the physical size has a
// width or height of 0 or less (the scale would divide by it).
std::optional<EscalaCampo> CalculaPantalla(double anchoTwips, double altoTwips, const PantallaFisica& p);

// "Pantalla de 40 X 30" (language 0) or "Screen of 40 X 30", with " pulgadas" / " inches" when
// the sizes are inches; numbers in the machine's separator.
QString TextoPantalla(const PantallaFisica& p, int idioma, QChar separador);

// The largest horizontal and vertical angles of the screen, degrees with one decimal.
struct AngulosMaximos {
  float horizontal = 0;
  float vertical = 0;
};
// The working distance below which no angle is worked out (cm).
inline constexpr float DistanciaMinimaCampo = 1.0f;
// Nothing when the distance is below DistanciaMinimaCampo or the screen has no size.
std::optional<AngulosMaximos> CalculaAnguloMaximo(const PantallaFisica& p, float distancia);

// The radius of a visual angle at the working distance, twips: D x tan(a) x 10 x K.
double RadioAngulo(float grados, float distancia, float k);

// What the fixation set-up works out for a board: its centre, the target's resting place and
// half sizes, the central mark's half sizes, the target's speed and the start limits.
struct TamanosFijacion {
  int cx = 0, cy = 0;            // board centre
  int reposoX = 0, reposoY = 0;  // the target's centre until a test moves it
  int rx = 0, ry = 0;            // target half width and height
  int hx = 0, hy = 0;            // central mark half width and height
  float velocidad = 0;           // twips per second
  int lx = 0, ly = 0;            // start limits from the centre
};
// tamanoCentral p1 and tamanoBlanco p2 in degrees, velocidad p6 in board widths per second,
// anchoForma the window's width (the speed's base).
TamanosFijacion CalculaFijacion(double anchoTablero, double altoTablero, double anchoForma,
                                const EscalaCampo& escala, float distancia, float tamanoCentral,
                                float tamanoBlanco, float velocidad);

// One meridian of a pass.
struct Meridiano {
  int rmin = 0;        // the minimum angle's radius, twips
  int rmax = 0;        // the maximum angle's radius, cut to the start point's distance
  float dx = 0, dy = 0;  // start point from the centre, x right, y up
  float vx = 0, vy = 0;  // target velocity, x right, y down, twips per second
  float coseno = 0, seno = 0;
  int mx = 0, my = 0;    // the minimum-angle point on the screen
};

struct EntradaMeridianos {
  int numero = 4;         // N, 3 or more
  int ojo = 0;            // 0 right, 1 left
  bool estatico = false;
  float distancia = 40;   // cm
  float kx = 0;
  float anguloMinimo = 3;  // p3
  float anguloMaximo = 40; // p4
  TamanosFijacion fijacion;
};

// The direction of meridian i (1..N), degrees in [0, 360).
double DireccionMeridiano(int i, int numero, int ojo);

// Meridians 1..N (element 0 is meridian 1).
std::vector<Meridiano> CalculaMeridianos(const EntradaMeridianos& e);

}  // namespace veq
