#include "platform/capture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPixmap>
#include <QWidget>

namespace platform {

QImage captureWidget(QWidget* widget, const QRect& area) {
  if (widget == nullptr) return {};
  const QRect whole = widget->rect();
  const QRect r = area.isEmpty() ? whole : area.intersected(whole);
  if (r.isEmpty()) return {};
  // Make sure layouts and styles are applied even for a window never shown.
  widget->ensurePolished();
  QImage image = widget->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
  // High-DPI scaling is off in our programs; should a ratio slip in, keep one pixel a pixel.
  if (image.size() != r.size()) image = image.scaled(r.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
  image.setDevicePixelRatio(1.0);
  return image;
}

void clearClipboard() {
  if (QClipboard* c = QGuiApplication::clipboard()) c->clear();
}

void copyImageToClipboard(const QImage& image) {
  if (QClipboard* c = QGuiApplication::clipboard()) c->setImage(image);
}

QImage clipboardImage() {
  QClipboard* c = QGuiApplication::clipboard();
  if (c == nullptr) return {};
  const QMimeData* data = c->mimeData();
  if (data == nullptr || !data->hasImage()) return {};
  return c->image();
}

}  // namespace platform
