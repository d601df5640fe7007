// The search panel of stored results: listing a patient's result files newest first, looking
// at one, opening or deleting it; the kept state that "Cancela" gives back; and the batch
// rewrite of every listed file in the current layout.
#include "shell/ventana_prueba.h"

#include "shell/cajas.h"

#include "common/nombre_resultado.h"
#include "common/rutas.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/message_box.h"

#include <algorithm>

namespace veq {

using namespace platform;

void VentanaPrueba::RedimFicheros() {
  // Room for indexes 0 to 200 at first, then 100 more each time.
  capacidadFicheros = capacidadFicheros == 0 ? 201 : capacidadFicheros + 100;
  const size_t n = static_cast<size_t>(capacidadFicheros);
  ficheros.reserve(capacidadFicheros);
  idsFicheros.reserve(capacidadFicheros);
  etiquetaProg.resize(n);
  medidaProg.resize(MedidasProgreso().size());
  for (std::vector<float>& m : medidaProg) m.resize(n);
  marcaProg.resize(n);
}

void VentanaPrueba::OcultaBusqueda() {
  const bool abierta = FrmBusca.visible();
  FrmBusca.hide();
  if (abierta && parte) parte->AlCerrarBusqueda();
}

void VentanaPrueba::CmdLee_Click() {
  const bool estaba = FrmBusca.visible();
  // The search button closes its own panel without giving anything back.
  OcultaBusqueda();
  if (def.manejadores.cierraAntesDeBuscar)
    def.manejadores.cierraAntesDeBuscar(*this);
  else
    CierraPaneles();
  // Hiding the panel from here gives nothing back: what the panels show stays.
  if (estaba) return;
  ColocaPanelBusca(*this);
  FrmBusca.show();
  FrmBusca.zOrder(0);
  Tablero.hide();
  if (parte) parte->AlAbrirBusqueda();
  GuardaEstado();
  FileBusca.setText(QString());
  IDBusca.setText(IDPaciente.text());
  IDBusca.setFocus();
  CmdOKLee.setEnabled(false);
  BuscaFicheros();
}

void VentanaPrueba::BuscaFicheros() {
  CmdBasura.setEnabled(false);
  CmdOKLee.setEnabled(false);
  FileBusca.setText(QString());
  for (Image* a : Ayuda.elements()) a->hide();
  const QString buscado = IDBusca.text();
  ListaFicheros(buscado);
  // The progress lists keep room for every listed file.
  while (ultimoFichero >= 0 && ultimoFichero >= capacidadFicheros - 1) RedimFicheros();
  if (buscado.isEmpty()) ActualizaInforme();
}

void VentanaBase::ListaFicheros(const QString& buscado) {
  ListaFichBusca.clear();
  ficheros.clear();
  idsFicheros.clear();
  for (const QString& nombre : listFiles(carpetaResultados)) {
    const std::optional<QString> id = IdDeResultado(nombre);
    if (!id || (!buscado.isEmpty() && *id != buscado)) continue;
    ficheros.append(nombre);
    idsFicheros.append(*id);
  }
  ultimoFichero = static_cast<int>(ficheros.size()) - 1;
  OrdenaFicheros(ultimoFichero);
  for (const QString& nombre : ficheros) ListaFichBusca.addItem(nombre);
}

void VentanaBase::OrdenaFicheros(int ultimo) {
  if (ultimo < 1) return;
  // The IDs move with their names, so each entry keeps its own patient.
  QStringList nombres = ficheros.mid(0, ultimo + 1);
  QStringList ids = idsFicheros.mid(0, ultimo + 1);
  veq::OrdenaFicheros(nombres, ids);
  for (int i = 0; i <= ultimo; ++i) {
    ficheros[i] = nombres[i];
    idsFicheros[i] = ids[i];
  }
}

void VentanaBase::OrdenaListado(int ultimo) {
  if (ultimo < 1) return;
  QStringList nombres = ficheros.mid(0, ultimo + 1);
  // Character-code order; equal names stay in place.
  std::stable_sort(nombres.begin(), nombres.end(),
                   [](const QString& a, const QString& b) { return a.compare(b) < 0; });
  for (int i = 0; i <= ultimo; ++i) ficheros[i] = nombres[i];
}

void VentanaPrueba::ListaFichBusca_Click() {
  const int i = ListaFichBusca.listIndex();
  if (i < 0 || i > ultimoFichero) return;
  const QString nombre = ficheros[i];
  IDBusca.setText(IdDeResultado(nombre).value_or(QString()));
  FileBusca.setText(nombre);
  nombreResultado = nombre;
  CmdOKLee.setEnabled(true);
  CmdBasura.setEnabled(true);
  LeeResultados(true);
}

void VentanaPrueba::CmdOKLee_Click() {
  const QString nombre = FileBusca.text();
  OcultaBusqueda();
  // A typed name is only ever opened inside the results folder.
  if (!NombreArchivoSeguro(nombre)) {
    const QString anterior = nombreResultado;
    nombreResultado = nombre;
    messageBox(MensajeLecturaFallida(), MessageButtons::Ok, MessageIcon::Warning, def.programa,
               widget());
    nombreResultado = anterior;
    return;
  }
  nombreResultado = nombre;
  if (LeeResultados(true))
    CmdPrograma.setText(texto(QStringLiteral("titulo")) + QStringLiteral(" - ") + nombre);
}

void VentanaPrueba::CmdCancelaBusca_Click() {
  OcultaBusqueda();
  RestauraEstado();
  ActualizaOpciones();
}

void VentanaBase::IDBusca_KeyPress(int& keyAscii) {
  if (keyAscii == key::Escape) {
    IDBusca.setText(QString());
    keyAscii = 0;
  }
}

void VentanaPrueba::CmdBasura_Click() {
  const QString nombre = nombreResultado;
  const MessageAnswer respuesta =
      messageBox(mensaje(0) + QLatin1Char('\n') + nombre + QLatin1Char('?'),
                 MessageButtons::OkCancel, MessageIcon::Question, mensaje(13), widget());
  // A file gone meanwhile deletes nothing; either way the folder is listed anew.
  if (respuesta == MessageAnswer::Ok && NombreArchivoSeguro(nombre))
    removeFile(carpetaResultados + QLatin1Char('/') + nombre);
  BuscaFicheros();
}

void VentanaPrueba::CmdBorra_Click() {
  CmdPrograma.setText(texto(QStringLiteral("titulo")));
  CierraPaneles();
  BorraResultados();
}

void VentanaPrueba::GuardaEstado() {
  EstadoGuardado& g = guardado;
  g.id = IDPaciente.text();
  g.valores = parametros.valores();
  g.op = op;
  g.conjuntos = conjuntos;
  g.aciertos = ses.aciertos;
  g.fallos = ses.fallos;
  g.medias.clear();
  for (const MedidaResultado& m : MedidasResultado()) g.medias.push_back(ses.*m.media);
  g.respuestasMedia = ses.respuestasMedia;
  g.informe = ses.informe;
  for (int i = 0; i < 6; ++i) g.resul[static_cast<size_t>(i)] = Resul.exists(i) ? Resul[i].text() : QString();
  g.nombreResultado = nombreResultado;
  g.titulo = CmdPrograma.text();
  g.sinGrabar = flags.resultadosSinGrabar;
  if (parte) parte->GuardaEstado();
}

void VentanaPrueba::RestauraEstado() {
  const EstadoGuardado& g = guardado;
  IDPaciente.setText(g.id);
  for (size_t i = 0; i < g.valores.size(); ++i) PonValorFila(static_cast<int>(i), g.valores[i]);
  conjuntos = g.conjuntos;
  // Every option state, the fixation size, colour set, eye and media choices as they were.
  op = g.op;
  Ojo.setText(texto(QStringLiteral("ojo"), op.ojo));
  // A click in the music or video list changes only the index, so the kept indexes are what
  // the names shown must follow, not the item the preferences were read with.
  op.musica = QString::number(g.op.indiceMusica);
  op.video = QString::number(g.op.indiceVideo);
  EligeMedios();

  ses.aciertos = g.aciertos;
  ses.fallos = g.fallos;
  const std::vector<MedidaResultado> medidas = MedidasResultado();
  for (size_t i = 0; i < medidas.size() && i < g.medias.size(); ++i) ses.*medidas[i].media = g.medias[i];
  ses.respuestasMedia = g.respuestasMedia;
  ses.respuestas = 0;
  ses.sumaTiempos = 0;
  ses.sumaContrastes = 0;
  ses.informe = g.informe;
  for (int i = 0; i < 6; ++i)
    if (Resul.exists(i)) Resul[i].setText(g.resul[static_cast<size_t>(i)]);
  nombreResultado = g.nombreResultado;
  CmdPrograma.setText(g.titulo);
  if (parte) parte->RestauraEstado();

  AplicaColores();
  ActualizaOpciones();
  DibujaMuestra(def.muestraNueva.tras(EventoMuestra::Lectura));
  // Results that were unsaved before are still unsaved: leaving asks to save them.
  flags.resultadosSinGrabar = g.sinGrabar;
}

void VentanaPrueba::ActualizaInforme() {
  MuestraMensaje(mensaje(28), mensaje(29));
  Mensaje.refresh();

  omitidosLote.clear();
  flags.lecturaLote = true;
  for (int i = 0; i <= ultimoFichero; ++i) {
    nombreResultado = ficheros[i];
    // The layout reader takes the whole file into a record and checks it first: a damaged
    // file is never written back.
    if (!LeeResultados(false)) {
      omitidosLote.append(ficheros[i]);
      continue;
    }
    if (!GrabaResultados()) omitidosLote.append(ficheros[i]);
  }
  flags.lecturaLote = false;
  RestauraEstado();

  MuestraMensaje(mensaje(30));
  Mensaje.refresh();
  // One box for every file left as it was, instead of one box per file.
  if (!omitidosLote.isEmpty())
    messageBox(MensajeLecturaFallida().section(QLatin1Char('\n'), 0, 0) + QStringLiteral(":\n") +
                   omitidosLote.join(QLatin1Char('\n')),
               MessageButtons::Ok, MessageIcon::Warning, def.programa, widget());
}

}  // namespace veq
