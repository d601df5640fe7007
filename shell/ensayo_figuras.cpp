#include "shell/ensayo_figuras.h"

#include "common/numeros.h"
#include "platform/keys.h"

#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <utility>

namespace veq {

namespace {

constexpr int kTwipsPorPixel = 15;

int Cuarto(platform::Random& azar) { return static_cast<int>(std::floor(4 * static_cast<double>(azar.rnd()))) & 3; }

// Steps v on (3 wraps to 0) until its tick is `buscada`; v stays when no value has it.
int Avanza(const std::array<bool, 4>& marcas, int v, bool buscada) {
  for (int i = 0; i < 4; ++i) {
    if (marcas[static_cast<size_t>(v)] == buscada) return v;
    v = (v + 1) & 3;
  }
  return v;
}

}  // namespace

std::vector<bool> TablaPresentaciones(int N, platform::Random& azar) {
  if (N <= 0) return {};
  std::vector<bool> t(static_cast<size_t>(N), true);
  for (int n = 0; n < N / 2; ++n) {
    int j = static_cast<int>(std::floor(static_cast<double>(azar.rnd()) * N));
    j = std::clamp(j, 0, N - 1);
    while (!t[static_cast<size_t>(j)]) j = (j + 1) % N;
    t[static_cast<size_t>(j)] = false;
  }
  return t;
}

TipoFigura EligeTipoFigura(const MarcasFiguras& marcas, bool correcta, platform::Random& azar) {
  TipoFigura f;
  f.forma = Cuarto(azar);
  f.color = Cuarto(azar);
  const bool parteColores = MarcadaEnParte(marcas.colores);
  const bool parteFormas = MarcadaEnParte(marcas.formas);
  if (!parteColores && !parteFormas) {
    f.correcta = true;
    return f;
  }
  f.correcta = correcta;
  if (parteColores) f.color = Avanza(marcas.colores, f.color, correcta);
  if (parteFormas) f.forma = Avanza(marcas.formas, f.forma, correcta);
  return f;
}

EnsayoFiguras::EnsayoFiguras(const EstadoMotor& estado, LienzoFiguras& lienzo,
                             std::function<ValoresFiguras()> valores)
    : estado_(estado), lienzo_(lienzo), valores_(std::move(valores)) {}

void EnsayoFiguras::PuntoFijacion(double W, double H, int lado, int tamanoFijacion, double& fx,
                                  double& fy) {
  const double x = lado == 1 ? Redondea(W / 3) : lado == 0 ? Redondea(2 * W / 3) : Redondea(W / 2);
  const double y = Redondea(H / 2);
  fx = Redondea(x - tamanoFijacion / 2.0);
  fy = Redondea(y - tamanoFijacion / 2.0);
}

void EnsayoFiguras::preparaSesion() {
  valores = valores_ ? valores_() : ValoresFiguras{};
  tabla = TablaPresentaciones(valores.N, platform::random());
  tamano = valores.tamanoMaximo;
  paso = valores.tamanoVariable && valores.N > 1
             ? (valores.tamanoMaximo - valores.tamanoMinimo) / (valores.N - 1)
             : 0;
  aciertosTamano = 0;
  PuntoFijacion(lienzo_.ancho(), lienzo_.alto(), valores.lado, valores.tamanoFijacion, fx, fy);
}

TipoFigura EnsayoFiguras::EligeTipo(bool correcta) {
  return EligeTipoFigura(valores.marcas, correcta, platform::random());
}

void EnsayoFiguras::elige() {
  platform::Random& azar = platform::random();
  const double W = lienzo_.ancho();
  const double H = lienzo_.alto();
  const int k = estado_.presentacion;
  const bool correcta = k >= 1 && k <= static_cast<int>(tabla.size()) ? tabla[static_cast<size_t>(k - 1)] : true;
  actual.tipo = EligeTipo(correcta);

  bool derecha = valores.lado == 1;
  if (valores.lado == 2) derecha = static_cast<int>(std::floor(2 * static_cast<double>(azar.rnd()))) == 1;

  const int e = BaseFigura(static_cast<int>(W), tamano);
  geometria = CalculaGeometria(e, valores.mismaArea);
  // Worked out for this size: a tolerance kept from an earlier drawing would be that of
  // another size, or none at all before the first triangle.
  tolerancia = geometria.ladoTriangulo;
  const double D = tolerancia;

  const double xa = derecha ? fx + e : e;
  const double xb = derecha ? W - e : fx - e;
  double x = Redondea(xa + (xb - xa) * static_cast<double>(azar.rnd()));
  double y = Redondea(e + (H - 2.0 * e) * static_cast<double>(azar.rnd()));

  if (std::abs(x - fx) < 1.2 * D && std::abs(y - fy) < 1.2 * D) {
    // With one side the figure goes to the mirror place on that side; with both, moving x
    // would put it on the mark's column, so it moves up or down instead.
    if (valores.lado == 2)
      y = H - y;
    else
      x = W - fx;
  }
  if (std::abs(x - xPrevio) < 1.2 * D && std::abs(y - yPrevio) < 1.2 * D) {
    if (std::abs(yPrevio - H / 2) < D) {
      const double u = azar.rnd();
      y = u < 0.25 ? Redondea(3 * H / 4) : u < 0.75 ? Redondea(H / 4) : Redondea(5 * H / 12);
    } else {
      y = H - yPrevio;
    }
  }
  // A place off the board (a board too small for the figure and its margins) is brought back
  // onto it: the session goes on without stopping on a message.
  x = std::clamp(x, 0.0, std::max(0.0, W));
  y = std::clamp(y, 0.0, std::max(0.0, H));
  xPrevio = x;
  yPrevio = y;
  actual.x = x;
  actual.y = y;
}

void EnsayoFiguras::dibuja() { lienzo_.dibuja(actual, geometria); }

Desenlace EnsayoFiguras::responde(const Respuesta& r) {
  const bool diceCorrecta = valores.tactil ? r.x < lienzo_.ancho() / 2 : r.boton != platform::button::Right;
  bool acierto = diceCorrecta == actual.tipo.correcta;
  if (valores.marcaPosicion && !valores.tactil &&
      (std::abs(r.x - actual.x) > tolerancia || std::abs(r.y - actual.y) > tolerancia))
    acierto = false;
  return acierto;
}

bool EnsayoFiguras::sinRespuesta() { return !actual.tipo.correcta; }

void EnsayoFiguras::trasContar(bool acierto) {
  if (!acierto || paso == 0) return;
  // Counted from the largest size, so that N - 1 hits land exactly on the smallest.
  ++aciertosTamano;
  tamano = aciertosTamano >= valores.N - 1 ? valores.tamanoMinimo
                                           : valores.tamanoMaximo - paso * aciertosTamano;
}

bool EnsayoFiguras::clicTerminaSesion(double x, double y) const {
  return x < Redondea(lienzo_.ancho() / 15) && y < Redondea(lienzo_.alto() / 15);
}

void DibujaFiguraEnLienzo(platform::Canvas& lienzo, Figura forma, double x, double y,
                          std::uint32_t color, const GeometriaFigura& g) {
  // The figure's box in pixels, with a pixel to spare on each side, clipped to the canvas.
  const int mitad = std::max({g.radio, (g.lado + 1) / 2, g.mitadBase, g.mitadAltura, (g.brazo + 1) / 2}) + kTwipsPorPixel;
  const int cx = RedondeaEntero(x);
  const int cy = RedondeaEntero(y);
  const QRect caja = QRect(QPoint((cx - mitad) / kTwipsPorPixel - 1, (cy - mitad) / kTwipsPorPixel - 1),
                           QPoint((cx + mitad) / kTwipsPorPixel + 1, (cy + mitad) / kTwipsPorPixel + 1))
                         .intersected(QRect(0, 0, lienzo.width(), lienzo.height()));
  if (caja.isEmpty()) return;
  // Straight into the canvas's own pixels; the box is reported changed when the view ends.
  const platform::Canvas::PixelView vista = lienzo.pixels(caja);
  const DestinoPixeles destino{vista.row(0), vista.width(), vista.height(), vista.bytesPerLine()};
  DibujaFigura(destino, forma, cx - caja.left() * kTwipsPorPixel, cy - caja.top() * kTwipsPorPixel,
               color, g, kTwipsPorPixel);
}

}  // namespace veq
