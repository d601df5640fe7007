#pragma once
// The single-figure response test as the shell runs it: its folders, parameter rows, option
// buttons, language map and built-in texts, defaults, and the hooks of its trial, preview and
// files.

#include "shell/definicion_prueba.h"

namespace veq {

const DefinicionPrueba& DefinicionFiguraSimple();

}  // namespace veq
