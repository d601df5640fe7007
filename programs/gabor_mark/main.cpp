// VEQ_Patchmark: the Gabor marking test.
#include "programs/gabor_mark/definicion_mg.h"
#include "shell/programa.h"

int main(int argc, char** argv) { return veq::EjecutaPrueba(argc, argv, veq::DefinicionMarcaGabor()); }
