#include "shell/tablero_fotogramas.h"

#include <QWidget>
#include <cmath>

namespace veq {

namespace {
// Swaps timed at the start: about a third of a second at 60 Hz.
constexpr int kFotogramasMedida = 20;
}  // namespace

void TableroFotogramas::Prepara(QWidget* tablero) {
  Abandona();
  if (abierto_) return;
  abierto_ = true;
  tablero_ = tablero;
  QString porque;
  if (ajena_) {
    fuente_ = ajena_;
  } else {
    gl_ = platform::openGlFrameSource(tablero, &porque);
    fuente_ = gl_.get();
  }
  if (!fuente_) {
    platform::noteNoFrameClock(porque);
    return;
  }
  platform::InputTimes::install();
  presentador_ = std::make_unique<platform::FramePresenter>(*fuente_);
  presentador_->measure(platform::boardPicture(tablero_), kFotogramasMedida);
}

void TableroFotogramas::Antesala() {
  if (!Listo() || presentador_->presenting()) return;
  const int turno = ++*turno_;
  std::weak_ptr<int> vigente = turno_;
  const QImage tablero = platform::boardPicture(tablero_);
  fuente_->setVisible(true);
  fuente_->requestFrame(&tablero, [this, vigente, turno](double) {
    if (auto t = vigente.lock(); t && *t == turno) antesala_ = true;
  });
}

std::optional<qint64> TableroFotogramas::Muestra(int pedidoMs) {
  enFotogramas_ = false;
  // Without its first frame on the screen (no delay, a surface not yet shown) a frame swapped
  // now might not be seen: this stimulus goes as widgets.
  if (!Listo() || !antesala_ || !fuente_->onScreen()) {
    Abandona();
    return std::nullopt;
  }
  antesala_ = false;
  const int frames = platform::framesFor(pedidoMs, presentador_->framePeriodMs());
  const double inicio = presentador_->showNow(platform::boardPicture(tablero_), frames);
  enFotogramas_ = true;
  return std::llround(inicio);
}

int TableroFotogramas::FinMs(int pedidoMs) const {
  if (!enFotogramas_ || !presentador_->shown()) return pedidoMs;
  const int frames = platform::framesFor(pedidoMs, presentador_->framePeriodMs());
  return static_cast<int>(std::lround(presentador_->endAfterMs(frames)));
}

void TableroFotogramas::Oculta() {
  if (presentador_ && presentador_->shown()) {
    presentador_->endNow(platform::boardPicture(tablero_));
    return;
  }
  Abandona();
}

void TableroFotogramas::Abandona() {
  ++*turno_;
  antesala_ = false;
  if (presentador_) presentador_->abandon();
}

const platform::PresentationTimes& TableroFotogramas::Ultima() const {
  static const platform::PresentationTimes ninguna;
  return presentador_ ? presentador_->last() : ninguna;
}

std::optional<qint64> TableroFotogramas::InstanteRespuesta() const {
  if (!enFotogramas_) return std::nullopt;
  return std::llround(platform::InputTimes::lastPressMsecs());
}

}  // namespace veq
