#pragma once
// The single-Gabor response test as the shell runs it: its folders, parameter rows, option
// buttons, language map and built-in texts, themes and defaults.

#include "shell/definicion_prueba.h"

namespace veq {

const DefinicionPrueba& DefinicionGaborSimple();

}  // namespace veq
