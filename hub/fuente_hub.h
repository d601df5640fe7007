#pragma once
// A face for the hub's screens in one call: name, size in points, bold.

#include <QString>

#include "platform/fonts.h"

namespace veq {

inline platform::FontSpec Fuente(const char* nombre, double puntos, bool negrita) {
  platform::FontSpec f;
  f.name = QString::fromLatin1(nombre);
  f.points = puntos;
  f.bold = negrita;
  return f;
}

}  // namespace veq
