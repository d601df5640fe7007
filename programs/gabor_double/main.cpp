// VEQ_OvrinGD: the double-Gabor response test.
#include "programs/gabor_double/definicion_gd.h"
#include "shell/programa.h"

int main(int argc, char** argv) { return veq::EjecutaPrueba(argc, argv, veq::DefinicionGaborDoble()); }
