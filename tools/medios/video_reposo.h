// The rest video shown between blocks of a session: soft colours drifting slowly.
#pragma once

#include <QImage>
#include <QSize>

namespace veq::medios {

// Frame `cuadro` of a loop of `cuadros` frames: the last frame leads smoothly into the first.
QImage CuadroReposo(int cuadro, int cuadros, QSize tamano);

}  // namespace veq::medios
