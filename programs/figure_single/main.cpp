// VEQ_OvrinFS: the single-figure response test.
#include "programs/figure_single/definicion_fs.h"
#include "shell/programa.h"

int main(int argc, char** argv) { return veq::EjecutaPrueba(argc, argv, veq::DefinicionFiguraSimple()); }
