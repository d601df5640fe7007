#pragma once
// A caller's 32-bit pixel rows, which the stimulus renderers draw into.

#include <cstddef>
#include <cstdint>

namespace veq {

// `ancho` × `alto` pixels, row j at pixeles + j × bytesPorLinea bytes: QImage::bits() and
// bytesPerLine() of a Format_RGB32 or ARGB32 image. A pixel is 0xffRRGGBB (a QRgb).
struct DestinoPixeles {
  std::uint32_t* pixeles = nullptr;
  int ancho = 0;
  int alto = 0;
  std::ptrdiff_t bytesPorLinea = 0;

  std::uint32_t* fila(int j) const {
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<char*>(pixeles) +
                                            static_cast<std::ptrdiff_t>(j) * bytesPorLinea);
  }
};

}  // namespace veq
