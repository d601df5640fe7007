#pragma once
// The texts of the shell's own controls, the same in every test program: toolbar hovers, box
// buttons, colour, search, results and progress screens, shared messages and option states.
// A program starts its language map and built-in texts from these and adds its own.

#include "shell/definicion_prueba.h"

#include <initializer_list>
#include <vector>

namespace veq {

// The map entries of the shell's own controls.
std::vector<EntradaIdioma> MapaIdiomaComun();

// The built-in texts of the shell's own controls, in Spanish and in English.
TextosIncorporados EspanolComun();
TextosIncorporados InglesComun();

// Adds one built-in text, or a run of them at consecutive indices from `desde`.
void Anade(std::vector<TextoFijo>& l, const char* destino, int indice, const char* texto);
void Anade(std::vector<TextoFijo>& l, const char* destino, std::initializer_list<const char*> textos,
           int desde = 0);

}  // namespace veq
