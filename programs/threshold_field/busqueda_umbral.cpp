// The threshold test's result files on its window: the save and quit boxes, reading a stored
// result into the screen, and the search panel with the run kept aside while it is open.
#include "common/nombre_resultado.h"
#include "common/numeros.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/media.h"
#include "platform/message_box.h"
#include "programs/threshold_field/ventana_umbral.h"

#include <QDir>

namespace veq {

using namespace platform;

// The captions come from the labels on screen, so a file is written in the wording shown at that
// moment. ActualizaInforme takes them once for its whole batch.
RotulosUmbral VentanaUmbral::Rotulos() const {
  RotulosUmbral r;
  r.titulo = texto(QStringLiteral("titulo"));
  r.aciertos = LabelR[0].text();
  r.fallos = LabelR[1].text();
  r.faltan = LabelR[2].text();
  r.contraste = LabelR[3].text();
  return r;
}

// Gathers the record from the live controls and members and changes nothing, so whatever must go
// into the file has to be in them before GrabaResultados is called.
RegistroUmbral VentanaUmbral::RegistroActual() const {
  RegistroUmbral r;
  r.id = IDPaciente.text();
  r.nombre = nombreResultado;
  r.calibrado = {0, static_cast<float>(comunes.duracionPitido), ValorDeFila(FilaDistancia), comunes.anchoPantalla,
                 comunes.pulgadas, 0};
  // The last row is left out. The column count travels inside medidas.cuadricula, from which
  // AplicaRegistro fills FilaColumnas.
  for (int k = 0; k < FilasUmbral - 1; ++k) r.ajustes.valor[size_t(k)] = ValorDeFila(k);
  r.ajustes.opciones = opciones;
  r.ajustes.modoColor = modoColor;
  r.ajustes.ojo = ojo;
  r.ajustes.colores = colores3;
  r.medidas = medidas;
  return r;
}

// The day is the run's start date but the time is the present one, so two calls can give two
// names. Callers therefore keep the result in nombreResultado instead of asking again. Empty when
// no file name can be made.
std::optional<QString> VentanaUmbral::NuevoNombre() {
  const QDate inicio = QDate::fromString(fechaInicio, QStringLiteral("yyyy-MM-dd"));
  return NombraFichero(IDPaciente.text(), inicio, platform::clock().now().time(), comunes.doctor);
}

// Only a write that succeeded marks the results saved; on failure the old file stays.
bool VentanaUmbral::GrabaResultados(QString* error) {
  // Writes under nombreResultado as it stands. Both unsaved marks must drop together:
  // CmdVuelve_Click tests the one in flags, while the one in medidas travels with the
  // measurements.
  if (!GrabaResultadoUmbral(carpetaResultados, RegistroActual(), Rotulos(), separadorLocal, error)) return false;
  flags.resultadosSinGrabar = false;
  medidas.sinGrabar = false;
  return true;
}

// Puts a record on the screen. flags.cargando stays up while rows, options and colours are
// replaced one by one, and drops before the results are shown from the complete set.
void VentanaUmbral::AplicaRegistro(const RegistroUmbral& r) {
  flags.cargando = true;
  leido = r;
  const AjustesUmbral& a = r.ajustes;
  for (int k = 0; k < FilasUmbral - 1; ++k) PonValorFila(k, a.valor[size_t(k)]);
  // Not every record carries a fixation type. The current one is put aside before the options are
  // overwritten and put back when the record has none.
  const int tipo = opciones[OpcionTipoFijacion];
  opciones = a.opciones;
  if (!r.conTipoFijacion) opciones[OpcionTipoFijacion] = tipo;
  modoColor = a.modoColor;
  ojo = a.ojo;
  colores3 = a.colores;
  medidas = r.medidas;
  // The qualified call runs the base window's version even if this class overrides it. The value
  // is the column count of the grid just read, so the row agrees with the measurements.
  VentanaBase::PonValorFila(FilaColumnas, static_cast<float>(medidas.cuadricula.columnas));
  AplicaColores();
  flags.cargando = false;
  flags.resultadosSinGrabar = false;
  FrmNormal.hide();
  FrmSyntonic.hide();
  // The disc colours of the ladder depend on background and target, so it is rebuilt once the
  // record's colour mode and colours are in place.
  escala = CalculaContrastes(coloresActuales().fondo, coloresActuales().blanco, separadorLocal);
  ActualizaOpciones();
  MuestraResultados();
  medidas.memoriaLimpia = false;
}

// nombreResultado must already hold the file's name. The record is applied only when it was read,
// so after a failure the measurements and settings on screen are still the previous ones.
bool VentanaUmbral::LeeResultados() {
  const LecturaUmbral l = LeeResultadoUmbral(carpetaResultados + QLatin1Char('/') + nombreResultado, width(), height());
  if (!l.registro) {
    messageBox(mensaje(21) + QStringLiteral("\n") + nombreResultado, MessageButtons::Ok, MessageIcon::Warning, def.programa,
               widget());
    return false;
  }
  AplicaRegistro(*l.registro);
  return true;
}

// Only prepares the question. The name is fixed here, and CmdOKGraba_Click writes under that same
// name, so the user confirms exactly what will be stored.
void VentanaUmbral::CmdGraba_Click() {
  CierraPaneles();
  if (IDPaciente.text().isEmpty()) {
    messageBox(mensaje(1), MessageButtons::Ok, MessageIcon::Warning, def.programa, widget());
    return;
  }
  const std::optional<QString> nombre = NuevoNombre();
  if (!nombre) {
    messageBox(comunes.idioma == 0 ? QStringLiteral("El I.D. del paciente no vale como nombre de fichero")
                                   : QStringLiteral("The patient I.D. cannot be used as a file name"),
               MessageButtons::Ok, MessageIcon::Warning, def.programa, widget());
    return;
  }
  nombreResultado = *nombre;
  const QString m3 = mensaje(3);
  // Half lengths centre both lines around column 18: a name of 20 characters gets 18 - 10 = 8
  // leading spaces, and one of 36 or more gets none.
  const int a = static_cast<int>(nombreResultado.size() / 2), b = static_cast<int>(m3.size() / 2);
  MensaG.setText(QStringLiteral("\n") + QString(std::max(0, 18 - b), QLatin1Char(' ')) + m3 + QStringLiteral("\n") +
                 QString(std::max(0, 18 - a), QLatin1Char(' ')) + nombreResultado + QStringLiteral(" ?"));
  FrmGraba.show();
  FrmGraba.zOrder(0);
}

void VentanaUmbral::CmdOKGraba_Click() {
  FrmGraba.hide();
  FrmPrefe.hide();
  QString error;
  if (!GrabaResultados(&error)) {
    MuestraMensajeLineas(comunes.idioma == 0 ? QStringLiteral("No se han grabado los resultados")
                                             : QStringLiteral("The results were not saved"),
                         QString(), error);
    return;
  }
  MuestraMensajeLineas(mensaje(4), QString(), nombreResultado);
  CmdPrograma.setText(texto(QStringLiteral("titulo")) + QStringLiteral(" - ") + nombreResultado);
}

// With nothing unsaved the program ends at once; otherwise the closing box asks first. Its save
// button works only when a name could be built, since CmdSiF_Click writes under nombreResultado
// without checking it again.
void VentanaUmbral::CmdVuelve_Click() {
  CierraPaneles();
  sendMediaCommand(QStringLiteral("close all"));
  if (!flags.resultadosSinGrabar) {
    Termina();
    return;
  }
  const std::optional<QString> nombre = NuevoNombre();
  if (nombre) nombreResultado = *nombre;
  CmdSiF.setEnabled(static_cast<bool>(nombre));
  LineaFinal[5].setText(nombreResultado + QStringLiteral(" ?"));
  CuadroFinal.show();
  CuadroFinal.zOrder(0);
}

// A failed write leaves the program open with the results unsaved, and says why.
void VentanaUmbral::CmdSiF_Click() {
  CuadroFinal.hide();
  QString error;
  if (!GrabaResultados(&error)) {
    MuestraMensajeLineas(comunes.idioma == 0 ? QStringLiteral("No se han grabado los resultados")
                                             : QStringLiteral("The results were not saved"),
                         QString(), error);
    return;
  }
  Termina();
}

// ---- search panel -----------------------------------------------------------------------------

void VentanaUmbral::GuardaEstado() {
  // Keeps the run aside before the search panel loads other files over it. RestauraEstado is the
  // counterpart, so a new piece of state that loading changes has to be added to both.
  EstadoGuardadoUmbral g;
  g.id = IDPaciente.text();
  for (int k = 0; k < FilasUmbral; ++k) g.valor[size_t(k)] = ValorDeFila(k);
  g.opciones = opciones;
  g.modoColor = modoColor;
  g.ojo = ojo;
  g.colores = colores3;
  g.medidas = medidas;
  // The copy's mark is taken from the window's flag, which is where RestauraEstado puts it back. A
  // run not yet saved is thus still unsaved after a cancelled search.
  g.medidas.sinGrabar = flags.resultadosSinGrabar;
  g.nombreResultado = nombreResultado;
  g.titulo = CmdPrograma.text();
  g.leido = leido;
  guardado = std::move(g);
}

// Does nothing when no run is kept. It leaves guardado filled, because g refers into it until the
// end; the caller empties it afterwards.
void VentanaUmbral::RestauraEstado() {
  if (!guardado) return;
  const EstadoGuardadoUmbral& g = *guardado;
  flags.cargando = true;
  IDPaciente.setText(g.id);
  for (int k = 0; k < FilasUmbral - 1; ++k) PonValorFila(k, g.valor[size_t(k)]);
  opciones = g.opciones;
  modoColor = g.modoColor;
  ojo = g.ojo;
  colores3 = g.colores;
  medidas = g.medidas;
  VentanaBase::PonValorFila(FilaColumnas, static_cast<float>(medidas.cuadricula.columnas));
  nombreResultado = g.nombreResultado;
  leido = g.leido;
  CmdPrograma.setText(g.titulo);
  flags.resultadosSinGrabar = g.medidas.sinGrabar;
  AplicaColores();
  flags.cargando = false;
  MuestraResultados();
  ActualizaOpciones();
}

void VentanaUmbral::CmdLee_Click() {
  // Read before CierraPaneles, which may hide the panel. The button is a toggle: a click with the
  // panel open only closes it.
  const bool estaba = FrmBusca.visible();
  CierraPaneles();
  if (estaba) {
    DibujaMuestra();
    return;
  }
  Campo.hide();
  // Must come before the panel is used, because choosing a file in the list already replaces the
  // measurements on screen.
  GuardaEstado();
  FrmBusca.show();
  FrmBusca.zOrder(0);
  FileBusca.setText(QString());
  IDBusca.setText(IDPaciente.text());
  IDBusca.setFocus();
  CmdOKLee.setEnabled(false);
  CmdBasura.setEnabled(false);
  BuscaFicheros();
}

// Starts by dropping the selection, so the load and delete buttons stay off until a file of the
// new list is clicked.
void VentanaUmbral::BuscaFicheros() {
  CmdOKLee.setEnabled(false);
  CmdBasura.setEnabled(false);
  FileBusca.setText(QString());
  for (Image* a : Ayuda.elements()) a->hide();
  const QString buscado = IDBusca.text();
  ListaFicheros(buscado);
  // Whole hundreds with room to spare: a last index of 98 gives 100, and 99 gives 200.
  capacidadFicheros = 100 * ((ultimoFichero + 1) / 100 + 1);
  // An empty search box also starts the rewriting of the listed files. This holds for each caller,
  // so opening the panel without a patient ID or deleting a file with the box empty triggers it
  // too.
  if (buscado.isEmpty()) ActualizaInforme();
}

// A single click already loads the file as a preview over the live screen. The run stays in
// guardado until CmdOKLee_Click drops it or CmdCancelaBusca_Click brings it back.
void VentanaUmbral::ListaFichBusca_Click() {
  const int i = ListaFichBusca.listIndex();
  if (i < 0 || i > ultimoFichero) return;
  const QString nombre = ficheros[i];
  const QString id = IdDeResultado(nombre).value_or(QString());
  IDBusca.setText(id);
  IDPaciente.setText(id);
  FileBusca.setText(nombre);
  // Set before LeeResultados, which builds the path from it.
  nombreResultado = nombre;
  CmdOKLee.setEnabled(true);
  CmdBasura.setEnabled(true);
  LeeResultados();
  FrmBusca.zOrder(0);
}

// Reads the file again from disk, and the title changes only if that works. Once guardado is
// emptied, the earlier run can no longer be restored.
void VentanaUmbral::CmdOKLee_Click() {
  nombreResultado = FileBusca.text();
  guardado.reset();  // the file chosen stays: nothing is given back
  FrmBusca.hide();
  if (LeeResultados()) CmdPrograma.setText(texto(QStringLiteral("titulo")) + QStringLiteral(" - ") + nombreResultado);
  DibujaMuestra();
}

// The list is read again whatever the answer, which also clears the selection. guardado is
// untouched, so cancelling the search still brings back the run.
void VentanaUmbral::CmdBasura_Click() {
  const QString nombre = FileBusca.text();
  if (nombre.isEmpty()) return;
  const MessageAnswer r = messageBox(mensaje(0) + QStringLiteral("\r") + nombre + QStringLiteral("?"),
                                     MessageButtons::OkCancel, MessageIcon::Question, def.programa, widget());
  if (r == MessageAnswer::Ok && !removeFile(carpetaResultados + QLatin1Char('/') + nombre))
    messageBox((comunes.idioma == 0 ? QStringLiteral("No se ha podido borrar %1") : QStringLiteral("%1 could not be deleted"))
                   .arg(nombre),
               MessageButtons::Ok, MessageIcon::Warning, def.programa, widget());
  BuscaFicheros();
}

// The run is restored before guardado is emptied, since RestauraEstado reads from it.
void VentanaUmbral::CmdCancelaBusca_Click() {
  RestauraEstado();
  guardado.reset();
  FrmBusca.hide();
  FrmNormal.hide();
  FrmSyntonic.hide();
  DibujaMuestra();
}

// Every listed file that reads whole is written again in the current layout with its own ID,
// name, calibration and values; a file already in it stays byte for byte, and one that does
// not read is left alone and named afterwards.
void VentanaUmbral::ActualizaInforme() {
  MuestraMensajeLineas(mensaje(28), QString(), mensaje(29));
  fallidosLote.clear();
  const RotulosUmbral rotulos = Rotulos();
  for (int i = 0; i <= ultimoFichero; ++i) {
    const QString ruta = carpetaResultados + QLatin1Char('/') + ficheros[i];
    // The original bytes are kept to compare with the new ones. A file that cannot be opened gives
    // an empty reading and joins the failed list like one that does not parse.
    const std::optional<QByteArray> antes = readAll(ruta);
    const LecturaUmbral l = antes ? LeeResultadoUmbral(*antes, width(), height()) : LecturaUmbral{};
    if (!l.registro) {
      fallidosLote.append(ficheros[i]);
      continue;
    }
    RotulosUmbral propios = rotulos;
    if (!l.registro->cabeceras.isEmpty()) {
      // The title the file was written under stays (the grid follows it).
      const QString primera = l.registro->cabeceras.front();
      // The title is what precedes the last three spaces: "Title   20 x 15" gives "Title". Without
      // them, or with nothing before them, the current title is used.
      const qsizetype x = primera.lastIndexOf(QStringLiteral("   "));
      if (x > 0) propios.titulo = primera.left(x);
    }
    const QByteArray nuevos = BytesResultadoUmbral(*l.registro, propios, separadorLocal);
    // Reading antes is valid here, because a record exists only if the file's bytes were obtained.
    if (nuevos == *antes) continue;
    if (!replaceAtomically(ruta, nuevos)) fallidosLote.append(ficheros[i]);
  }
  if (fallidosLote.isEmpty())
    MuestraMensajeLineas(QString(), mensaje(30), QString());
  else
    MuestraMensajeLineas(mensaje(21), fallidosLote.join(QStringLiteral(", ")), QString());
}

}  // namespace veq
