// The pictures of the stereo viewer's control panel buttons (arrows, eye swap, level and figure
// steps, exit, save, binaural list), installed as PNG files the viewer loads at run time.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace veq::medios {

inline constexpr int kLadoBoton3D = 64;

// "Prog/Botones3D/CmdUp.png" for the button "CmdUp".
QString RutaBoton3D(const char* boton);
// The picture of a panel button by its control's name; a null image for a name it does not know.
QImage PintaBoton3D(const QString& boton, int lado = kLadoBoton3D);
// Its installed file's bytes (PNG, transparent corners); empty for a name it does not know.
QByteArray BytesBoton3D(const char* boton);

}  // namespace veq::medios
