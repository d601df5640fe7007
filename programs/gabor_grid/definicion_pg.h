#pragma once
// The grid search test as the shell runs it: its folders, parameter rows, option buttons,
// language map and built-in texts, defaults, and the hooks of its trial, board, preview and
// files.

#include "shell/definicion_prueba.h"

namespace veq {

const DefinicionPrueba& DefinicionRejillaGabor();

}  // namespace veq
