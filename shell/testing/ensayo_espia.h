#pragma once
// A trial that runs a program's own trial and lets a test look in at each step: `alElegir`
// runs before the program's choice of the next stimulus.
//
//   DefinicionPrueba d = DefinicionMarcaGabor();
//   d.sesion.creaEnsayo = prueba::Espia(d.sesion.creaEnsayo, [&](VentanaPrueba& v) { ... });

#include "shell/sesion.h"

#include <functional>
#include <memory>
#include <utility>

namespace veq::prueba {

class EnsayoEspia final : public EnsayoSesion {
 public:
  EnsayoEspia(VentanaPrueba& v, std::unique_ptr<EnsayoSesion> dentro,
              std::function<void(VentanaPrueba&)> alElegir)
      : v_(v), dentro_(std::move(dentro)), alElegir_(std::move(alElegir)) {}

  void preparaSesion() override { dentro_->preparaSesion(); }
  void anuncia() override { dentro_->anuncia(); }
  void elige() override {
    if (alElegir_) alElegir_(v_);
    dentro_->elige();
  }
  void dibuja() override { dentro_->dibuja(); }
  Desenlace responde(const Respuesta& r) override { return dentro_->responde(r); }
  bool sinRespuesta() override { return dentro_->sinRespuesta(); }
  void retira() override { dentro_->retira(); }
  void trasContar(bool acierto) override { dentro_->trasContar(acierto); }
  bool presentacionConTiempo() const override { return dentro_->presentacionConTiempo(); }
  bool descansaTrasBloque(const EstadoMotor& e) const override { return dentro_->descansaTrasBloque(e); }
  TrasPausa trasPausa() const override { return dentro_->trasPausa(); }
  bool puntuaCadaRespuesta() const override { return dentro_->puntuaCadaRespuesta(); }
  void trasSenal(bool acierto) override { dentro_->trasSenal(acierto); }
  bool pitaSinRespuesta() const override { return dentro_->pitaSinRespuesta(); }
  bool fallaClicPrevio() const override { return dentro_->fallaClicPrevio(); }
  bool clicTerminaSesion(double x, double y) const override { return dentro_->clicTerminaSesion(x, y); }

 private:
  VentanaPrueba& v_;
  std::unique_ptr<EnsayoSesion> dentro_;
  std::function<void(VentanaPrueba&)> alElegir_;
};

// A trial maker that wraps the program's own (empty: the single-Gabor trial) in an EnsayoEspia.
inline std::function<std::unique_ptr<EnsayoSesion>(VentanaPrueba&)> Espia(
    std::function<std::unique_ptr<EnsayoSesion>(VentanaPrueba&)> programa,
    std::function<void(VentanaPrueba&)> alElegir) {
  return [programa = std::move(programa), alElegir = std::move(alElegir)](VentanaPrueba& v) {
    std::unique_ptr<EnsayoSesion> dentro =
        programa ? programa(v) : std::make_unique<EnsayoGabor>(v);
    return std::make_unique<EnsayoEspia>(v, std::move(dentro), alElegir);
  };
}

}  // namespace veq::prueba
