#pragma once
// The double-figure response test as the shell runs it: its folders, parameter rows, option
// buttons, language map and built-in texts, defaults, and the hooks of its trial, preview and
// preferences.

#include "shell/definicion_prueba.h"

namespace veq {

const DefinicionPrueba& DefinicionFiguraDoble();

}  // namespace veq
