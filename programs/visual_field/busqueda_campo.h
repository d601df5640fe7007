#pragma once
// The visual field test's search panel of stored results (on the base window's panel): one
// patient's results or every patient's, newest first; a listed result shown with its maps,
// opened as the current one or deleted; with an empty ID every listed file of an older layout
// written again in the current one. While a stored result is looked at, the operator's own
// state is kept aside and "Cancela" gives it back.

#include "programs/visual_field/motor_campo.h"
#include "programs/visual_field/parametros_campo.h"
#include "programs/visual_field/resultados_campo.h"

#include <QString>
#include <QStringList>

namespace veq {

class VentanaCampo;

// What GuardaEstado sets aside: the parameters, the patient, the results and their name.
struct EstadoGuardadoCampo {
  ParametrosCampo param;
  QString paciente;
  int ojo = 0;
  MedidasCampo medidas;
  AreasCampo areas{};
  QString fecha;
  QString nombreResultado;
  QString titulo;
  bool sinGrabar = false;
};

class BusquedaCampo {
 public:
  explicit BusquedaCampo(VentanaCampo& ventana);

  void CmdLee_Click();
  void BuscaFicheros();
  void ListaFichBusca_Click();
  void CmdOKLee_Click();
  void CmdCancelaBusca_Click();
  void CmdBasura_Click();
  // Every listed file of format 1 or 2 that reads whole is written again in the current layout
  // with its own ID, name and values (replaced at once, never half written); format-3 files and
  // unreadable ones are left as they are. The names it could not rewrite.
  QStringList ActualizaInforme();

  void GuardaEstado();
  void RestauraEstado();
  bool abierta() const;
  // The results panel (with the area panel beside it) back beside the data panel, where a
  // listed result moved it; the legend gone.
  void DevuelveResultados();

 private:
  void Coloca();
  void ColocaResultados(double izquierda);
  VentanaCampo& v;
  EstadoGuardadoCampo guardado_;
};

}  // namespace veq
