#include "programs/figure_double/ensayo_fd.h"

#include "common/figuras.h"
#include "common/numeros.h"
#include "platform/keys.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "shell/figuras_prueba.h"

#include <algorithm>
#include <memory>

namespace veq {

using namespace platform;

namespace {

// The board in this test's shape codes.
class LienzoParesTablero final : public LienzoFiguras {
 public:
  explicit LienzoParesTablero(VentanaPrueba& v) : v_(v) {}
  double ancho() const override { return v_.Tablero.width(); }
  double alto() const override { return v_.Tablero.height(); }
  void dibuja(const FiguraPresentada& f, const GeometriaFigura& g) override {
    DibujaFiguraEnLienzo(v_.Tablero.canvas(), FiguraDoble(f.tipo.forma), f.x, f.y, ColorFigura(v_, f.tipo.color), g);
  }

 private:
  VentanaPrueba& v_;
};

struct ConLienzo {
  explicit ConLienzo(VentanaPrueba& v) : lienzo(v) {}
  LienzoParesTablero lienzo;
};

class EnsayoParesTablero final : private ConLienzo, public EnsayoParesFiguras {
 public:
  explicit EnsayoParesTablero(VentanaPrueba& v)
      : ConLienzo(v),
        EnsayoParesFiguras(
            v.ses, lienzo, [&v] { return ValoresParesDeVentana(v); },
            [&v] { return AjustesPares{FiguraDobleDe(v).criterio, v.op.simetria == 1}; }) {}
};

std::unique_ptr<EnsayoSesion> CreaEnsayoFD(VentanaPrueba& v) { return std::make_unique<EnsayoParesTablero>(v); }

void DibujaMuestraFD(VentanaPrueba& v, bool nuevo) {
  ParteFiguraDoble& p = FiguraDobleDe(v);
  p.MuestraCriterio();
  v.ColocaCampo();
  const bool final_ = v.op.variacion == 1 && v.op.muestraFinal;
  if (nuevo) p.formaMuestra = (p.formaMuestra + 1) & 3;
  const double Wc = v.Campo.width(), Hc = v.Campo.height();
  v.muestra.px = Redondea(Wc / 3);
  v.muestra.py = v.muestra.fy = Redondea(Hc / 2);
  v.muestra.fx = Redondea(2 * Wc / 3);
  const float tamano = final_ ? v.ValorDeRol(RolFila::Tamano, true) : v.ValorDeRol(RolFila::Tamano);
  const GeometriaFigura g = CalculaGeometria(static_cast<int>(screenWidthTwips()), tamano, v.op.mismaArea == 1);
  v.Campo.cls();
  DibujaFiguraEnLienzo(v.Campo.canvas(), FiguraDoble(p.formaMuestra), v.muestra.px, v.muestra.py, ColorFigura(v, 0), g);
  v.muestra.hf = RedondeaEntero(std::max(150, v.op.tamanoFijacion) / 2.0);
  v.DibujaFijacionMuestra();
  v.LbNum.hide();
  v.LbAcFa.hide();
  v.Entra.hide();
}

}  // namespace

EnsayoParesFiguras::EnsayoParesFiguras(const EstadoMotor& estado, LienzoFiguras& lienzo,
                                       std::function<ValoresFiguras()> valores,
                                       std::function<AjustesPares()> ajustes)
    : EnsayoFiguras(estado, lienzo, std::move(valores)), ajustes_(std::move(ajustes)) {}

void EnsayoParesFiguras::preparaSesion() {
  EnsayoFiguras::preparaSesion();
  ajustes = ajustes_ ? ajustes_() : AjustesPares{};
}

void EnsayoParesFiguras::elige() {
  platform::Random& azar = platform::random();
  const int k = estado_.presentacion;
  const bool coincide = k >= 1 && k <= static_cast<int>(tabla.size()) ? tabla[static_cast<size_t>(k - 1)] : true;
  par = EligePar(ajustes.criterio, coincide, azar);
  ColocaPar(par, lienzo_.ancho(), lienzo_.alto(), ajustes.simetria, azar);
  geometria = CalculaGeometria(BaseFigura(static_cast<int>(lienzo_.ancho()), tamano), valores.mismaArea);
  actual.tipo = par.primera;
  actual.x = par.x1;
  actual.y = par.y1;
}

void EnsayoParesFiguras::dibuja() {
  lienzo_.dibuja(FiguraPresentada{par.primera, par.x1, par.y1}, geometria);
  lienzo_.dibuja(FiguraPresentada{par.segunda, par.x2, par.y2}, geometria);
}

Desenlace EnsayoParesFiguras::responde(const Respuesta& r) {
  const bool diceIguales = valores.tactil ? r.x < lienzo_.ancho() / 2 : r.boton == platform::button::Left;
  return diceIguales == par.coincide;
}

ValoresFiguras ValoresParesDeVentana(const VentanaPrueba& v) {
  ValoresFiguras s = ValoresFigurasDeVentana(v);
  s.lado = 2;
  s.marcaPosicion = false;
  return s;
}

ParteFiguraDoble::ParteFiguraDoble(VentanaPrueba& ventana) : v(ventana), LblCriterio(ventana) {
  LblCriterio.setName(QStringLiteral("LblCriterio"));
  LblCriterio.setBackStyle(0);
}

QString ParteFiguraDoble::NombreCriterio() const {
  return v.texto(QStringLiteral("criterio"), CriterioValido(criterio));
}

QString ParteFiguraDoble::InstruccionCriterio() const {
  return v.texto(QStringLiteral("instruccionCriterio"), CriterioValido(criterio));
}

void ParteFiguraDoble::MuestraCriterio() { LblCriterio.setText(NombreCriterio()); }

void ParteFiguraDoble::LblCriterio_Click() {
  criterio = SiguienteCriterio(criterio);
  MuestraCriterio();
}

ParteFiguraDoble& FiguraDobleDe(VentanaPrueba& v) { return static_cast<ParteFiguraDoble&>(*v.parte); }
const ParteFiguraDoble& FiguraDobleDe(const VentanaPrueba& v) {
  return static_cast<const ParteFiguraDoble&>(*v.parte);
}

void InstalaEnsayoFD(DefinicionPrueba& d) {
  d.creaParte = [](VentanaPrueba& v) -> std::unique_ptr<ParteVentana> { return std::make_unique<ParteFiguraDoble>(v); };
  d.sesion.creaEnsayo = CreaEnsayoFD;
  d.sesion.rechazaInicio = RechazaInicioFiguras;
  d.dibujaMuestra = DibujaMuestraFD;
}

}  // namespace veq
