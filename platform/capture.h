#pragma once
// Capture of a window or a panel into a picture, for printing and for the clipboard (the
// designs' CapturaVentana): the widget paints itself and its visible children into an image,
// so it works offscreen and does not depend on what covers the window on the screen.

#include <QImage>
#include <QRect>

class QWidget;

namespace platform {

// The widget's pixels in `area` (the widget's own coordinates, in pixels), clipped to the
// widget; an empty area means the whole widget. RGB32. Null when there is no widget or nothing
// of the area lies on it.
QImage captureWidget(QWidget* widget, const QRect& area = QRect());

// The clipboard as the print paths use it: emptied, then given the captured picture.
void clearClipboard();
void copyImageToClipboard(const QImage& image);
QImage clipboardImage();  // null when it holds no picture

}  // namespace platform
