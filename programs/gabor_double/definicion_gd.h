#pragma once
// The double-Gabor response test as the shell runs it: its folders, parameter rows, option
// buttons and options panel, language map and built-in texts, defaults and hooks.

#include "shell/definicion_prueba.h"

namespace veq {

const DefinicionPrueba& DefinicionGaborDoble();

}  // namespace veq
