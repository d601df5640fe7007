#pragma once
// The values of the parameter panel as numbers, one a row, found by row or by what the row
// holds. The panel's boxes show them; what the operator types is read into them once, by the
// shell's reader (either decimal separator).

#include "shell/definicion_prueba.h"

#include <vector>

namespace veq {

class ModeloParametros {
 public:
  // The program's rows, each at its built-in value.
  void Define(const std::vector<FilaParametro>& filas);

  int filas() const { return static_cast<int>(valores_.size()); }
  bool existe(int fila) const { return fila >= 0 && fila < filas(); }
  // 0 for a row the program lacks.
  float valor(int fila) const { return existe(fila) ? valores_[static_cast<size_t>(fila)] : 0.0f; }
  void pon(int fila, float valor);

  // The row of a role (final: the row of its final value); -1 when the program has none.
  int fila(RolFila rol, bool final = false) const;
  float valor(RolFila rol, bool final = false) const { return valor(fila(rol, final)); }

  const std::vector<float>& valores() const { return valores_; }

 private:
  std::vector<RolFila> roles_;
  std::vector<bool> finales_;
  std::vector<float> valores_;
};

}  // namespace veq
