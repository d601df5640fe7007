// The stereo picture pairs installed for the stereo viewer: its plain library (figures standing
// out of a textured card) and its QT library (figures hidden in random dots), a few levels of
// decreasing disparity and a few figures each, as left ("i") and right ("d") JPEG pictures.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace veq::medios {

inline constexpr const char* kBibliotecaEstereo = "Prog/VEQ-stereo";
inline constexpr const char* kBibliotecaEstereoQT = "Prog/VEQ-stereoQT";
inline constexpr int kNivelesEstereo = 3;
inline constexpr int kFigurasEstereo = 3;
inline constexpr int kAnchoParEstereo = 640;
inline constexpr int kAltoParEstereo = 480;

// The separation in pixels between the figure's places in the two pictures of a level: the
// figure stands that much further left in the right picture (in front of the card).
int DisparidadNivel(int nivel);

struct ParGenerado {
  QImage izquierda;
  QImage derecha;
};
// Level 1..kNivelesEstereo, figure 1..kFigurasEstereo: a circle, a square, a triangle.
ParGenerado ParFigura(int nivel, int figura);
ParGenerado ParPuntos(int nivel, int figura);

// "01-02i.jpg": the name the viewer looks the picture up by.
QString NombreParGenerado(int nivel, int figura, bool derecha);

}  // namespace veq::medios
