#pragma once
// The hub's own pictures, painted in code so they scale to any screen: the emblem of the
// cover, the menu button in its square and round shapes, the patient picture, the help
// picture and the program logos of the cover. Antialiased: these are controls, not stimuli.

#include <QImage>
#include <QSize>

namespace veq {

enum class ImagenHub { Escudo, BotonCuadrado, BotonRedondo, Paciente, Ayuda, LogoAdministracion, LogoFamilia };

QImage PintaImagenHub(ImagenHub imagen, QSize tamano);

}  // namespace veq
