// Procedures of features still to come, holding only what start-up already needs of them: each
// moves to its own file, whole, when its feature lands.
#include "shell/ventana_prueba.h"

#include "platform/files.h"

namespace veq {

}  // namespace veq
