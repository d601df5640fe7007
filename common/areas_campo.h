#pragma once
// The areas a stored visual-field result encloses, as the hub's report pages show them: for
// each eye and each of the four target colours, the area of the polygon through the contour's
// points as a percentage of the hub's screen. Read item by item through the head, the settings
// and the contours of the field test's result layout; the counters after them are not needed.

#include <QString>
#include <array>
#include <optional>

namespace veq {

struct AreasCampo {
  int meridianos = 0;                         // points per contour
  std::array<std::array<float, 4>, 2> area{};  // [eye 0 right, 1 left][colour 0..3], percent
};

// `ancho` and `alto`: the hub's screen in twips. Nothing (and *detalle says why) when the file
// cannot be opened or ends or breaks before the last contour.
std::optional<AreasCampo> LeeAreasCampo(const QString& ruta, double ancho, double alto, QString* detalle = nullptr);

}  // namespace veq
