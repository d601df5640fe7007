// VEQ_Patchgrid: the Gabor grid search test.
#include "programs/gabor_grid/definicion_pg.h"
#include "shell/programa.h"

int main(int argc, char** argv) { return veq::EjecutaPrueba(argc, argv, veq::DefinicionRejillaGabor()); }
