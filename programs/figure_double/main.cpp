// VEQ_OvrinFD: the double-figure response test.
#include "programs/figure_double/definicion_fd.h"
#include "shell/programa.h"

int main(int argc, char** argv) { return veq::EjecutaPrueba(argc, argv, veq::DefinicionFiguraDoble()); }
