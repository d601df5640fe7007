/*
 * Lists the stored results of one ID or of every ID, and lets one be looked at, opened or deleted
 * while the operator's own state waits in guardado_. CmdLee_Click saves that state before any file
 * is read, because each click on the list reads a result into the window's working state.
 * Cancelling copies the saved state back, whereas opening a result or hiding the panel leaves what
 * was read. ActualizaInforme also ends by restoring, so a GuardaEstado has to come before it.
 */
#include "programs/visual_field/busqueda_campo.h"

#include "common/nombre_resultado.h"
#include "common/numeros.h"
#include "common/rutas.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "programs/visual_field/pantalla_campo.h"
#include "programs/visual_field/ventana_campo.h"

#include <algorithm>

namespace veq {

using namespace platform;

BusquedaCampo::BusquedaCampo(VentanaCampo& ventana) : v(ventana) {
  // Coloca indexes element 3, so it is added here when the window did not bring one.
  if (!v.Label1.exists(3)) v.Label1.add(3).setText(QStringLiteral("ID:"));
}

bool BusquedaCampo::abierta() const { return v.FrmBusca.visible(); }

// The panel at the right edge of the screen, level with the exit button: the ID row, the file
// name, the list, and the three buttons.
void BusquedaCampo::Coloca() {
  const double fila = std::max(300.0, static_cast<double>(v.LblResultados.height()));
  const double ancho = 5400, margen = 120;
  // The panel ends 240 above the window's bottom but is never lower than 4000: a height of 9000
  // with the buttons at 600 gives 8160.
  const double alto = std::max(4000.0, v.height() - v.Botones.top() - 240);
  v.FrmBusca.move(v.width() - ancho - 120, v.Botones.top(), ancho, alto);
  v.FrmBusca.setBackColor(v.colores[1]);
  v.LblBusca.setAutoSize(false);
  v.LblBusca.setAlignment(2);
  v.LblBusca.setBackStyle(1);
  v.LblBusca.setBackColor(v.colores[6]);
  v.LblBusca.setForeColor(rgb(233, 237, 244));
  v.LblBusca.move(0, 0, ancho, fila);
  for (int i : {0, 3}) {
    v.Label1[i].setBackStyle(0);
    v.Label1[i].setForeColor(v.colores[3]);
  }
  double y = fila + margen;
  v.Label1[3].move(margen, y, 600, fila);
  v.CmdIniciaBusca.move(ancho - margen - 1200, y, 1200, fila);
  // The ID box fills the gap between its label and the search button: it starts at 780, is 3180
  // wide and so ends at 3960, one margin before the button at 4080.
  v.IDBusca.move(margen + 660, y, ancho - 3 * margen - 1200 - 660, fila);
  y += fila + margen;
  v.Label1[0].move(margen, y, ancho - 2 * margen, fila);
  y += fila;
  v.FileBusca.move(margen, y, ancho - 2 * margen, fila);
  y += fila + margen;
  // The button row is measured up from the panel's bottom and the list takes what is left above
  // it, at least one row.
  const double botones = alto - fila - 2 * margen;
  v.ListaFichBusca.move(margen, y, ancho - 2 * margen, std::max(fila, botones - y - margen));
  // Three equal buttons share the width with four margins: (5400 - 480) / 3 = 1640, so they start
  // at 120, 1880 and 3640.
  const double b = (ancho - 4 * margen) / 3;
  CommandButton* fila3[] = {&v.CmdOKLee, &v.CmdBasura, &v.CmdCancelaBusca};
  for (int k = 0; k < 3; ++k) fila3[k]->move(margen + k * (b + margen), botones, b, fila);
}

void BusquedaCampo::CmdLee_Click() {
  // Read before hide(), since it decides whether this press closes the panel or opens it.
  const bool estaba = abierta();
  // Hiding the panel from here gives nothing back: the result looked at stays.
  v.FrmBusca.hide();
  if (estaba) return;
  v.CierraPaneles();
  for (Timer* t : {&v.Rciego, &v.Rabre, &v.Apaga, &v.Enciende}) t->setEnabled(false);
  v.resultados.disposicionLeida = v.resultados.disposicionComparacion = false;
  v.resultados.Leyenda.hide();
  // Must precede BuscaFicheros: with an empty ID that call ends in RestauraEstado, which would
  // otherwise bring back an older state.
  GuardaEstado();
  Coloca();
  v.FrmBusca.show();
  v.FrmBusca.zOrder(0);
  v.IDBusca.setText(v.idPaciente);
  v.IDBusca.setFocus();
  BuscaFicheros();
  // Hidden after the listing, because a restore made there leaves the maps alone when there are
  // results.
  v.resultados.Figura[0].hide();
  v.resultados.Figura[1].hide();
}

void BusquedaCampo::BuscaFicheros() {
  v.CmdBasura.setEnabled(false);
  v.CmdOKLee.setEnabled(false);
  v.FileBusca.setText(QString());
  for (Image* a : v.Ayuda.elements()) a->hide();
  v.ListaFichBusca.clear();
  v.ficheros.clear();
  v.idsFicheros.clear();
  // Index of the last entry, not a count: -1 means an empty list, and loops run up to and
  // including it.
  v.ultimoFichero = -1;
  const QString buscado = v.IDBusca.text();
  for (const QString& nombre : listFiles(v.carpetaResultados)) {
    const std::optional<QString> id = IdDeResultado(nombre);
    // A name that yields no ID is skipped even when every patient is listed. The ID is compared
    // whole, so 12 does not find 123.
    if (!id || (!buscado.isEmpty() && *id != buscado)) continue;
    v.ficheros.append(nombre);
    v.idsFicheros.append(*id);
    ++v.ultimoFichero;
  }
  // Grows in steps of 100 from 300: 300 files give 300 and 301 give 400. For an empty list the sum
  // falls to 100 and the outer max holds it at 300.
  v.capacidadFicheros = std::max(300, 300 + 100 * ((v.ultimoFichero + 1 - 300 + 99) / 100));
  // Ordered before the box is filled, so that row i of the box is v.ficheros[i] when it is
  // clicked.
  v.OrdenaFicheros(v.ultimoFichero);
  for (const QString& nombre : v.ficheros) v.ListaFichBusca.addItem(nombre);
  if (buscado.isEmpty()) ActualizaInforme();
}

void BusquedaCampo::ListaFichBusca_Click() {
  const int i = v.ListaFichBusca.listIndex();
  if (i < 0 || i > v.ultimoFichero) return;
  const QString nombre = v.ficheros[i];
  v.FileBusca.setText(nombre);
  v.IDBusca.setText(IdDeResultado(nombre).value_or(QString()));
  // Enabled ahead of the read, so a result that cannot be read can still be deleted.
  v.CmdOKLee.setEnabled(true);
  v.CmdBasura.setEnabled(true);
  // LeeResultados takes the file from this name, so it is set first.
  v.nombreResultado = nombre;
  if (!v.resultados.LeeResultados()) return;
  // The maps on the left half; the results, the legend and the panel on the right.
  ColocaResultados(v.width() / 2 + 120);
  v.resultados.disposicionLeida = true;
  v.resultados.desplazamiento = 0;
  v.resultados.DibujaLeyenda();
  v.resultados.DibujaCampos();
  v.resultados.MuestraResultados();
  v.FrmBusca.zOrder(0);
}

void BusquedaCampo::ColocaResultados(double izquierda) {
  v.FrmResultados.setLeft(izquierda);
  v.resultados.Coloca();
}

void BusquedaCampo::DevuelveResultados() {
  ColocaResultados(v.FrmDatos.left() + v.FrmDatos.width() + 120);
  v.resultados.Leyenda.hide();
}

void BusquedaCampo::CmdOKLee_Click() {
  const QString nombre = v.FileBusca.text();
  v.FrmBusca.hide();
  DevuelveResultados();
  v.resultados.disposicionLeida = false;
  v.resultados.Figura[0].hide();
  v.resultados.Figura[1].hide();
  // A typed name is only ever opened inside the results folder; the opened result is the
  // current one from now on, nothing is given back.
  const QString anterior = v.nombreResultado;
  v.nombreResultado = nombre;
  // A failed read puts the former name back and leaves the title as it was.
  if (!v.resultados.LeeResultados()) {
    v.nombreResultado = anterior;
    return;
  }
  v.CmdPrograma.setText(v.texto(QStringLiteral("titulo")) + QStringLiteral(" - ") + nombre);
}

void BusquedaCampo::CmdCancelaBusca_Click() {
  v.FrmBusca.hide();
  DevuelveResultados();
  // Cleared before RestauraEstado, which lays out and shows the results again.
  v.resultados.disposicionLeida = false;
  RestauraEstado();
  v.resultados.Figura[0].hide();
  v.resultados.Figura[1].hide();
}

void BusquedaCampo::CmdBasura_Click() {
  const QString nombre = v.FileBusca.text();
  const MessageAnswer respuesta = messageBox(v.mensaje(0) + QLatin1Char('\n') + nombre + QLatin1Char('?'),
                                             MessageButtons::OkCancel, MessageIcon::Question, v.mensaje(13), v.widget());
  // A file gone meanwhile deletes nothing; either way the folder is listed anew.
  if (respuesta == MessageAnswer::Ok && NombreArchivoSeguro(nombre))
    removeFile(v.carpetaResultados + QLatin1Char('/') + nombre);
  BuscaFicheros();
}

QStringList BusquedaCampo::ActualizaInforme() {
  v.MuestraMensaje(v.mensaje(31), v.mensaje(32));
  v.Mensaje.refresh();
  QStringList omitidos;
  // Taken once for the whole run; the loop replaces only the patient and the name in it.
  DatosArchivoCampo d = v.resultados.Datos();
  for (int i = 0; i <= v.ultimoFichero; ++i) {
    const QString nombre = v.ficheros[i];
    if (!NombreArchivoSeguro(nombre)) continue;
    const QString ruta = v.carpetaResultados + QLatin1Char('/') + nombre;
    // Read whole first: a damaged file is never written back, a current one never touched.
    const std::optional<ResultadoCampo> r = LeeResultadoCampo(ruta);
    if (!r) {
      omitidos.append(nombre);
      continue;
    }
    if (r->formato >= FormatoCampoActual) continue;
    const SesionCampo s = SesionDeResultado(*r, v.param, d.ancho, d.alto);
    d.paciente = r->paciente;
    d.nombre = r->nombre;
    ResultadoCampo nuevo = ResultadoDeSesion(s.param, s.medidas, CalculaColores(s.param.color), d);
    // The colours each block was measured in stay the file's own.
    for (size_t e = 0; e < 2; ++e)
      for (size_t c = 0; c < 4; ++c) nuevo.contornos[e][c].color = r->contornos[e][c].color;
    // Failed writes are reported together with the files that could not be read.
    if (!GrabaResultadoCampo(ruta, nuevo)) omitidos.append(nombre);
  }
  RestauraEstado();
  v.MuestraMensaje(v.mensaje(33));
  v.mensajero.setEnabled(true);
  if (!omitidos.isEmpty())
    messageBox(v.mensaje(20) + QStringLiteral(":\n") + omitidos.join(QLatin1Char('\n')), MessageButtons::Ok,
               MessageIcon::Warning, v.def.programa, v.widget());
  return omitidos;
}

void BusquedaCampo::GuardaEstado() {
  // A value typed and not yet confirmed is the operator's too.
  v.LeeDatos();
  EstadoGuardadoCampo& g = guardado_;
  g.param = v.param;
  g.paciente = v.idPaciente;
  g.ojo = v.ojo;
  // The measurements themselves are kept, not just a file name, so results not yet stored can come
  // back too.
  g.medidas = v.resultados.medidas();
  g.areas = v.resultados.areas;
  g.fecha = v.resultados.fecha;
  g.nombreResultado = v.nombreResultado;
  g.titulo = v.CmdPrograma.text();
  g.sinGrabar = v.flags.resultadosSinGrabar;
}

void BusquedaCampo::RestauraEstado() {
  const EstadoGuardadoCampo& g = guardado_;
  v.param = g.param;
  v.idPaciente = g.paciente;
  v.IDPaciente.setText(g.paciente);
  v.ojo = g.ojo;
  v.Ojo.setText(v.texto(QStringLiteral("ojo"), g.ojo));
  v.resultados.medidas() = g.medidas;
  v.resultados.areas = g.areas;
  v.resultados.fecha = g.fecha;
  v.nombreResultado = g.nombreResultado;
  v.CmdPrograma.setText(g.titulo);
  v.flags.cargando = true;
  // The parameters are already back at this point, since the layout, the colours and the controls
  // are refreshed from here on.
  v.CalculaPantalla();
  v.AplicaColores();
  v.MuestraDatos();
  for (int i = 0; i <= 4; ++i) v.ChkMedida[i].setValue(v.param.medida[static_cast<size_t>(i)]);
  v.MuestraOpcionesPreferencias();
  v.resultados.MuestraResultados();
  if (!v.resultados.hayResultados) {
    v.resultados.Figura[0].hide();
    v.resultados.Figura[1].hide();
  }
  v.flags.cargando = false;
  // Set after the screen has been refilled, so nothing done during the refill decides whether the
  // results count as unsaved.
  v.flags.resultadosSinGrabar = g.sinGrabar;
  v.ActualizaOpciones();
}

}  // namespace veq
