#pragma once
// The board's OpenGL surface: a native window over the board, swap interval 1, that uploads
// each stimulus picture as a texture, draws it pixel for pixel and swaps on the retrace. The
// swap is followed by a finish, so the instant taken after it is the one at which the frame
// went to the display (under a compositor: at which the compositor took it).
//
// The surface is shown only while a stimulus is on it; the rest of the time the board and its
// controls are the widgets they always were. It lets input through to the widgets beneath and
// never takes the focus.

#include "platform/frames.h"

#include <QImage>
#include <QString>
#include <memory>

class QWidget;

namespace platform {

class GlSurface;

class GlFrameSource final : public FrameSource {
 public:
  ~GlFrameSource() override;

  QString name() const override;
  double nominalPeriodMs() const override;
  void setVisible(bool visible) override;
  void requestFrame(const QImage* picture, std::function<void(double)> onSwapped) override;
  double swapNow(const QImage* picture) override;
  bool onScreen() const override;

  // How long the last frame took from the start of its upload to the end of its finish (ms).
  double lastFrameWorkMs() const;

 private:
  friend std::unique_ptr<GlFrameSource> openGlFrameSource(QWidget*, QString*);
  GlFrameSource() = default;
  QWidget* host_ = nullptr;
  QWidget* container_ = nullptr;
  GlSurface* surface_ = nullptr;
};

// The surface over `host` (the board), or null with the reason when there is no OpenGL to be
// had (offscreen and minimal platforms, an X server without GL, a context that cannot be made
// current).
std::unique_ptr<GlFrameSource> openGlFrameSource(QWidget* host, QString* why = nullptr);

// The board as it stands on the screen, controls over it included: what the surface shows.
QImage boardPicture(QWidget* host);

}  // namespace platform
