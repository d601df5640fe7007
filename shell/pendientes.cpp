// Procedures of features still to come, holding only what start-up already needs of them: each
// moves to its own file, whole, when its feature lands.
#include "shell/ventana_prueba.h"

#include "platform/files.h"

namespace veq {

void VentanaPrueba::RedimFicheros() {}

void VentanaPrueba::BorraResultados() {
  for (platform::Label* l : Resul.elements()) l->setText(QString());
  flags.resultadosSinGrabar = false;
}

// Reads the current result file of the results folder; false when there is none to read. Only
// a plain name inside the results folder is ever opened.
bool VentanaPrueba::LeeResultados() {
  if (!NombreArchivoSeguro(nombreResultado)) return false;
  const QString ruta = carpetaResultados + QLatin1Char('/') + nombreResultado;
  if (!platform::isFile(ruta)) return false;
  if (!def.leeResultados) return false;
  const bool ok = def.leeResultados(*this, ruta);
  if (ok) flags.cargando = false;
  return ok;
}

void VentanaPrueba::CargaDiapositivas() {}

}  // namespace veq
