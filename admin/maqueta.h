#pragma once
// Small layout helpers the panels share: the look of a caption, centring by the designs' rule
// (the difference rounded, then halved with the remainder dropped) and the panels' pictures at
// a control's size.

#include <QImage>

#include "admin/imagenes_admin.h"
#include "platform/controls.h"

namespace veq {

// Transparent Arial, sized to its text.
void EstiloRotulo(platform::Label& l, double tamano, bool negrita = true);

// Left (or top) of a control of size `propio` centred on a span of size `total` from `desde`.
double Centra(double desde, double total, double propio);
// Centres `c` on `sobre` both ways.
void CentraEn(platform::Control& c, const platform::Control& sobre);

// A picture of ancho × alto twips.
QImage PintaTwips(ImagenAdmin imagen, double ancho, double alto, int variante = 0);

// The frame of the patient and doctor lists on a W × H screen: the panel's background, a column
// of four buttons with their captions (the fourth, back, in the lower left corner), the help
// icon in the top right corner and the centred title. The panel stays hidden.
void ColocaMarcoLista(platform::PictureBox& panel, platform::ControlArray<platform::Image>& botones,
                      platform::ControlArray<platform::Label>& rotulos, platform::Image& ayuda,
                      platform::Label& titulo, double W, double H);

}  // namespace veq
