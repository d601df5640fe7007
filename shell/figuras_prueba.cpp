#include "shell/figuras_prueba.h"

#include "common/numeros.h"

#include <cmath>

namespace veq {

namespace {

// A board canvas beside the trial that draws on it (the canvas is made first).
struct ConLienzo {
  explicit ConLienzo(VentanaPrueba& v) : lienzo(v) {}
  LienzoTablero lienzo;
};

class EnsayoFigurasTablero final : private ConLienzo, public EnsayoFiguras {
 public:
  explicit EnsayoFigurasTablero(VentanaPrueba& v)
      : ConLienzo(v), EnsayoFiguras(v.ses, lienzo, [&v] { return ValoresFigurasDeVentana(v); }) {}
};

}  // namespace

std::vector<RanuraColor> RanurasColorFiguras() {
  std::vector<RanuraColor> r{{RolColor::Fondo, 171, QStringLiteral("Fondo"), QStringLiteral("Backgr."), {}},
                             {RolColor::Flash, 624, QStringLiteral("Flash"), QStringLiteral("Flash"), {}}};
  for (int i = 1; i <= 4; ++i)
    r.push_back({RolColor::Ninguno, 161, QStringLiteral("Color %1").arg(i), QStringLiteral("Color %1").arg(i),
                 QStringLiteral(" %1").arg(i)});
  r.push_back({RolColor::Fijacion, 623, QString::fromUtf8("Fijación"), QStringLiteral("Fixation"), {}});
  return r;
}

std::vector<int> BandasColorFiguras() { return {0, 1, 6, 2, 3, 4, 5}; }

ConjuntoColores ColoresNormalesFiguras() {
  return {ColorRGB{64, 64, 64}, ColorRGB{224, 224, 224}, ColorRGB{255, 255, 0}, ColorRGB{0, 0, 255},
          ColorRGB{255, 0, 0},  ColorRGB{0, 255, 0},     ColorRGB{128, 255, 255}};
}

QStringList BotonesCierranPanelesFiguras() {
  return {QStringLiteral("CmdGraba"), QStringLiteral("CmdImprime"), QStringLiteral("CmdPrefe"),
          QStringLiteral("CmdVuelve"), QStringLiteral("CmdAjustes")};
}

QChar DigitoOpcionFiguras(int estado) { return estado == 1 ? QLatin1Char('1') : QLatin1Char('0'); }

int EstadoEnPosicion(const QString& cadena, int posicion) {
  return posicion >= 1 && cadena.size() >= posicion && cadena.at(posicion - 1) == QLatin1Char('1') ? 1 : 0;
}

std::uint32_t ColorFigura(const VentanaPrueba& v, int color) {
  const auto& conjunto = v.conjuntos[v.op.conjuntoColor == 1 ? 1 : 0];
  const size_t ranura = static_cast<size_t>(kRanuraPrimeraFigura + (color & 3));
  const ColorRGB c = ranura < conjunto.size() ? conjunto[ranura] : ColorRGB{};
  return 0xff000000u | (static_cast<std::uint32_t>(c.r & 255) << 16) |
         (static_cast<std::uint32_t>(c.g & 255) << 8) | static_cast<std::uint32_t>(c.b & 255);
}

double LienzoTablero::ancho() const { return v_.Tablero.width(); }
double LienzoTablero::alto() const { return v_.Tablero.height(); }

void LienzoTablero::dibuja(const FiguraPresentada& f, const GeometriaFigura& g) {
  DibujaFiguraEnLienzo(v_.Tablero.canvas(), FiguraSimple(f.tipo.forma), f.x, f.y, ColorFigura(v_, f.tipo.color), g);
}

ValoresFiguras ValoresFigurasDeVentana(const VentanaPrueba& v) {
  ValoresFiguras s;
  s.N = static_cast<int>(std::floor(v.ValorDeRol(RolFila::Presentaciones)));
  s.tamanoMaximo = v.ValorDeRol(RolFila::Tamano);
  s.tamanoMinimo = v.ValorDeRol(RolFila::Tamano, true);
  s.tamanoVariable = v.op.variacion == 1;
  s.mismaArea = v.op.mismaArea == 1;
  s.lado = v.op.lado;
  s.tactil = v.op.tactil == 1;
  s.marcaPosicion = v.op.marcaPosicion == 1;
  s.tamanoFijacion = std::max(150, v.op.tamanoFijacion);
  s.marcas = v.op.marcasFiguras;
  return s;
}

std::unique_ptr<EnsayoSesion> CreaEnsayoFiguras(VentanaPrueba& v) {
  return std::make_unique<EnsayoFigurasTablero>(v);
}

QString RechazaInicioFiguras(VentanaPrueba& v) {
  const ValoresFiguras s = ValoresFigurasDeVentana(v);
  const bool es = v.comunes.idioma == 0;
  if (s.N < 1)
    return es ? QString::fromUtf8("Debe haber al menos una presentación")
              : QStringLiteral("There must be at least one presentation");
  if (s.tamanoVariable && s.N < 2)
    return es ? QString::fromUtf8("Con tamaño variable debe haber al menos dos presentaciones")
              : QStringLiteral("A variable size needs at least two presentations");
  return {};
}

}  // namespace veq
