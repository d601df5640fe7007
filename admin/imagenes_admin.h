#pragma once
// The administration program's own pictures, painted in code so they scale to any screen: the
// panels' backgrounds, the menu item and back buttons, the logo, the exit, help and date
// pictures and the hub's logo. Antialiased: these are controls, not stimuli.

#include <QImage>
#include <QSize>

namespace veq {

enum class ImagenAdmin { Fondo, Boton, Logo, Fin, Ayuda, Fecha, LogoHub, Impresora, Marca };

// `variante` tells the backgrounds Fondito(0) to Fondito(5) apart.
QImage PintaImagenAdmin(ImagenAdmin imagen, QSize tamano, int variante = 0);

}  // namespace veq
