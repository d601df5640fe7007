#pragma once
// The start of every test program on the shell: the application, its window and event loop.

#include "shell/definicion_prueba.h"

#include <QString>
#include <functional>
#include <memory>

namespace veq {

// Prepares the media backend and the application, opens the window of the given test from the
// executable's folder and runs it; returns the program's exit code.
int EjecutaPrueba(int argc, char** argv, const DefinicionPrueba& definicion);

class VentanaBase;
// The same for a program whose window is its own, built on the base test window: `crea` makes
// it from the executable's folder once the application exists.
int EjecutaVentana(int argc, char** argv,
                   const std::function<std::unique_ptr<VentanaBase>(const QString& carpeta)>& crea);

}  // namespace veq
