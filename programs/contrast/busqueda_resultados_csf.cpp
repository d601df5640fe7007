// The contrast test's stored results panel: a patient's result files (or everyone's) newest
// first, one looked at with its graph and table, opened or deleted; "Cancela" gives back the
// test that was on the screen; listing every patient brings the files of the older layout to
// the current one.
#include "programs/contrast/ventana_csf.h"

#include "common/nombre_resultado.h"
#include "common/numeros.h"
#include "common/rutas.h"
#include "platform/files.h"
#include "platform/message_box.h"

#include <QFile>

namespace veq {

using namespace platform;

void VentanaCSF::ColocaPanelBusca() {
  const int fila = RedondeaEntero(0.72 * U);
  const int ancho = 12 * U;
  FrmBusca.move(RedondeaEntero(width()) - ancho - 120, FrmDatos.top(), ancho, 14 * fila);
  FrmBusca.setBackColor(colores[1]);
  LblBusca.move(0, 0, ancho, fila);
  LblBusca.setAlignment(2);
  LblBusca.setBackColor(colores[6]);
  LblBusca.setForeColor(colores[3]);
  const int margen = 120, caja = ancho - 2 * margen;
  if (Label1.exists(3)) Label1[3].move(margen, fila + 60, 600, fila);
  IDBusca.move(margen + 600, fila + 60, caja - 600 - 1300, fila);
  CmdIniciaBusca.move(ancho - margen - 1200, fila + 60, 1200, fila);
  if (Label1.exists(0)) Label1[0].move(margen, 2 * fila + 120, caja, fila);
  FileBusca.move(margen, 3 * fila + 120, caja, fila);
  const int anchoBoton = (caja - 120) / 3;
  CmdOKLee.move(margen, 4 * fila + 180, anchoBoton, fila);
  CmdBasura.move(margen + anchoBoton + 60, 4 * fila + 180, anchoBoton, fila);
  CmdCancelaBusca.move(margen + 2 * (anchoBoton + 60), 4 * fila + 180, anchoBoton, fila);
  ListaFichBusca.move(margen, 5 * fila + 240, caja, 8 * fila);
  for (int i : {0, 3})
    if (Label1.exists(i)) Label1[i].setForeColor(colores[3]);
}

void VentanaCSF::CmdLee_Click() {
  const bool estaba = FrmBusca.visible();
  CierraPaneles();
  Grafico.hide();
  if (estaba) return;
  ColocaPanelBusca();
  FrmBusca.show();
  FrmBusca.zOrder(0);
  GuardaEstado();
  FileBusca.setText(QString());
  IDBusca.setText(idPaciente);
  IDBusca.setFocus();
  BuscaFicheros();
  // The data panel stands beside the list, in the settings panel's place: the editor, the
  // settings panel and what goes with it (its instruction and preview) make way for it.
  editorVisible_ = false;
  for (Control* c : std::initializer_list<Control*>{&FrmEditor2, &FrmCalibra, &Leyenda, &FrmCuadro, &Franja,
                                                    &LabelFranja})
    c->hide();
  FrmDatos.show();
}

void VentanaCSF::BuscaFicheros() {
  CmdBasura.setEnabled(false);
  CmdOKLee.setEnabled(false);
  FileBusca.setText(QString());
  for (Image* a : Ayuda.elements()) a->hide();
  const QString buscado = IDBusca.text();
  ListaFicheros(buscado);
  if (buscado.isEmpty()) ActualizaInforme();
}

void VentanaCSF::ListaFichBusca_Click() {
  const int i = ListaFichBusca.listIndex();
  if (i < 0 || i > ultimoFichero) return;
  const QString nombre = ficheros[i];
  FileBusca.setText(nombre);
  const std::optional<QString> id = IdDeResultado(nombre);
  if (!id) return;
  idPaciente = *id;
  IDPaciente.setText(idPaciente);
  IDBusca.setText(idPaciente);
  nombreResultado = nombre;
  CmdOKLee.setEnabled(true);
  CmdBasura.setEnabled(true);
  if (LeeResultados(nombre)) DibujaGrafico();
}

void VentanaCSF::CmdOKLee_Click() {
  const QString nombre = FileBusca.text();
  if (!LeeResultados(nombre)) return;
  nombreResultado = nombre;
  if (const std::optional<QString> id = IdDeResultado(nombre)) {
    idPaciente = *id;
    IDPaciente.setText(idPaciente);
  }
  CmdPrograma.setText(texto(QStringLiteral("titulo")) + QStringLiteral(" - ") + nombre);
  FrmBusca.hide();
  FrmValores.show();
  // What was opened is stored already.
  flags.resultadosSinGrabar = false;
}

void VentanaCSF::CmdCancelaBusca_Click() {
  RestauraEstado();
  FrmBusca.hide();
  if (Grafico.visible()) DibujaGrafico();
}

void VentanaCSF::CmdBasura_Click() {
  const QString nombre = nombreResultado;
  const MessageAnswer respuesta = messageBox(mensaje(0) + QLatin1Char('\n') + nombre + QLatin1Char('?'),
                                             MessageButtons::OkCancel, MessageIcon::Question, def.programa, widget());
  if (respuesta == MessageAnswer::Ok && NombreArchivoSeguro(nombre)) removeFile(carpetaResultados + QLatin1Char('/') + nombre);
  BuscaFicheros();
}

void VentanaCSF::GuardaEstado() {
  guardado_ = EstadoGuardadoCSF{idPaciente, prefs, medidas, nombreResultado, CmdPrograma.text(),
                                flags.resultadosSinGrabar};
}

void VentanaCSF::RestauraEstado() {
  if (!guardado_) return;
  // The whole test on the screen comes back: its patient, values, settings and title.
  idPaciente = guardado_->id;
  IDPaciente.setText(idPaciente);
  prefs = guardado_->prefs;
  medidas = guardado_->medidas;
  nombreResultado = guardado_->nombre;
  CmdPrograma.setText(guardado_->titulo);
  flags.resultadosSinGrabar = guardado_->sinGrabar;
  fechaMostrada = fechaInicio;
  guardado_.reset();
  MuestraDatos();
  RellenaValores();
  PreparaFigura();
}

void VentanaCSF::ActualizaInforme() {
  MuestraMensaje(mensaje(31), mensaje(32));
  Mensaje.refresh();
  omitidosLote.clear();
  for (const QString& nombre : ficheros) {
    const QString ruta = carpetaResultados + QLatin1Char('/') + nombre;
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
      omitidosLote.append(nombre);
      continue;
    }
    // Only a file read whole is written back, in one replacing write; a file of the current
    // layout stays as it is.
    const ReescrituraCSF r = ReescribeResultadoCSF(f.readAll(), prefs, pantalla(), separadorLocal,
                                                   texto(QStringLiteral("titulo")), mensaje(27), nombresOjos());
    f.close();
    if (r.estado == ReescrituraCSF::Estado::Ilegible) {
      omitidosLote.append(nombre);
    } else if (r.estado == ReescrituraCSF::Estado::Reescrita && !replaceAtomically(ruta, r.bytes, nullptr)) {
      omitidosLote.append(nombre);
    }
  }
  MuestraMensaje(mensaje(33));
  mensajero.setEnabled(true);
  if (!omitidosLote.isEmpty())
    messageBox(mensaje(5) + QStringLiteral(":\n") + omitidosLote.join(QLatin1Char('\n')), MessageButtons::Ok,
               MessageIcon::Warning, def.programa, widget());
}

}  // namespace veq
