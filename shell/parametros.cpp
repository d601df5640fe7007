/*
 * Keeps the panel's rows as three parallel vectors, always filled together, so one index gives a
 * row's role, final flag and value.
 */
#include "shell/parametros.h"

namespace veq {

void ModeloParametros::Define(const std::vector<FilaParametro>& filas) {
  roles_.clear();
  finales_.clear();
  valores_.clear();
  for (const FilaParametro& f : filas) {
    roles_.push_back(f.rol);
    finales_.push_back(f.final);
    valores_.push_back(f.defecto);
  }
}

void ModeloParametros::pon(int fila, float valor) {
  if (existe(fila)) valores_[static_cast<size_t>(fila)] = valor;
}

// The first match wins: a role repeated in the program answers with its earliest row.
int ModeloParametros::fila(RolFila rol, bool final) const {
  if (rol == RolFila::Ninguno) return -1;
  for (size_t i = 0; i < roles_.size(); ++i)
    if (roles_[i] == rol && finales_[i] == final) return static_cast<int>(i);
  return -1;
}

}  // namespace veq
