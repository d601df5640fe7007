#pragma once
// The platform's own words (message-box buttons, why a file, a program or a page failed) in
// the operator's language: Spanish for language 0, as every program's built-in texts, English
// for the others. Each program sets them as soon as it knows its language, and with them what
// the file readers say went wrong (common/textos_lectura.h).

#include "platform/texts.h"

namespace veq {

platform::PlatformTexts TextosPlataforma(int idioma);

// platform::setTexts(TextosPlataforma(idioma)) and FijaTextosLectura(TextosLecturaIdioma(idioma)).
void FijaTextosPlataforma(int idioma);

}  // namespace veq
