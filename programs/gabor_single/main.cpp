// VEQ_OvrinGS: the single-Gabor response test.
#include "programs/gabor_single/definicion_gs.h"
#include "shell/programa.h"

int main(int argc, char** argv) { return veq::EjecutaPrueba(argc, argv, veq::DefinicionGaborSimple()); }
