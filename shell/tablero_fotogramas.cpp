#include "shell/tablero_fotogramas.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

namespace veq {

namespace {
// Swaps timed at the start: about a third of a second at 60 Hz.
constexpr int kFotogramasMedida = 20;
// A ramp's step is drawn this share of a frame before the retrace it is due on: room to draw
// it and to take the board's picture (a few ms at 1920x1080) on a loaded machine, and still
// well after the retrace before.
constexpr double kAdelantoPaso = 0.75;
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
  enRampa_ = false;
  pasos_.clear();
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

std::optional<RitmoRampa> TableroFotogramas::IniciaRampa(int pasoMs) {
  Abandona();
  if (!Listo() || presentador_->presenting() || pasoMs <= 0) return std::nullopt;
  const double periodo = presentador_->framePeriodMs();
  fuente_->setVisible(true);
  const QImage tablero = platform::boardPicture(tablero_);
  RitmoRampa r;
  r.origenMs = fuente_->swapNow(&tablero);
  r.pasoMs = platform::framesFor(pasoMs, periodo) * periodo;
  r.adelantoMs = kAdelantoPaso * periodo;
  enRampa_ = true;
  return r;
}

bool TableroFotogramas::MuestraPaso() {
  // A surface that is not on the screen yet would swap a step nobody sees.
  if (!enRampa_ || !fuente_->onScreen()) {
    Abandona();
    return false;
  }
  const QImage tablero = platform::boardPicture(tablero_);
  pasos_.push_back(fuente_->swapNow(&tablero));
  return true;
}

void TableroFotogramas::Refresca() {
  if (!enRampa_) return;
  const QImage tablero = platform::boardPicture(tablero_);
  fuente_->swapNow(&tablero);
}

std::optional<int> TableroFotogramas::PasosAlResponder() const {
  if (!enRampa_) return std::nullopt;
  const double instante = platform::InputTimes::lastPressMsecs();
  return static_cast<int>(std::upper_bound(pasos_.begin(), pasos_.end(), instante) - pasos_.begin());
}

}  // namespace veq
