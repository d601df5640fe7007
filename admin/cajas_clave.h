#pragma once
// The rows of four code boxes of the cover and of the code-change panel.

#include "platform/controls.h"

namespace veq {

// Lays out four one-character boxes in `cuadro`, in the symbol font, all showing the empty mark.
void PreparaCajasClave(platform::PictureBox& cuadro, platform::ControlArray<platform::TextBox>& cajas);
// The first `llenas` boxes show the filled mark, the others the empty one.
void MarcaCajasClave(platform::ControlArray<platform::TextBox>& cajas, int llenas);

}  // namespace veq
