#pragma once
// The start of every test program on the shell: the application, its window and event loop.

#include "shell/definicion_prueba.h"

namespace veq {

// Prepares the media backend and the application, opens the window of the given test from the
// executable's folder and runs it; returns the program's exit code.
int EjecutaPrueba(int argc, char** argv, const DefinicionPrueba& definicion);

}  // namespace veq
