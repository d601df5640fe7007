// Result files: the current result name, the save box, writing and reading one file through
// the program's layout (DefinicionPrueba::grabaResultados / leeResultados), and clearing the
// results panel. Also the creation and wiring of the controls of the search panel, the
// progress screen, the print box, the help slides and the quit box.
#include "shell/ventana_prueba.h"

#include "shell/cajas.h"

#include "common/nombre_resultado.h"
#include "common/rutas.h"
#include "common/textos_lectura.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/texts.h"

#include <QDate>
#include <QDir>

namespace veq {

using namespace platform;

namespace {

// Texts the message table has no line for, in the operator's language.
QString Idiomatico(const VentanaPrueba& v, const char* espanol, const char* ingles) {
  return QString::fromUtf8(v.comunes.idioma == 0 ? espanol : ingles);
}

}  // namespace

void VentanaPrueba::creaControlesResultados() {
  // ---- search panel
  FrmBusca.setWidth(5400);
  FrmBusca.setHeight(6000);
  LblBusca.move(0, 0, 5400, 360);
  LblBusca.setAlignment(2);
  if (!Label1.exists(3)) Label1.add(3).setText(QStringLiteral("ID:"));
  Label1[3].move(120, 480, 600, 300);
  IDBusca.move(720, 450, 3600, 330);
  CmdIniciaBusca.move(4440, 420, 840, 390);
  Label1[0].move(120, 900, 3000, 300);
  FileBusca.move(120, 1230, 5160, 330);
  ListaFichBusca.move(120, 1680, 5160, 3540);
  CmdOKLee.move(120, 5400, 1560, 420);
  CmdBasura.move(1920, 5400, 1560, 420);
  CmdCancelaBusca.move(3720, 5400, 1560, 420);
  ListaFichBusca.setFont(FontSpec{QStringLiteral("Arial"), 10});
  for (Control* c : std::initializer_list<Control*>{&LblBusca, &Label1[0], &Label1[3]})
    c->setFont(FontSpec{QStringLiteral("Arial"), 10, true});
  for (Control* c : std::initializer_list<Control*>{&IDBusca, &FileBusca, &CmdIniciaBusca, &CmdBasura})
    c->setFont(FontSpec{QStringLiteral("Arial"), 10});

  // ---- progress screen: the chart picture with its captions, the list, the header
  Progreso.setBorderStyle(0);
  Progreso.move(0, 0, 16695, 8175);
  Progreso.setBackColor(rgb(233, 237, 244));
  Progreso.canvas().setFont(FontSpec{QStringLiteral("Courier New"), 14.25, true});
  Grafico.setBorderStyle(1);
  Grafico.move(1560, 1800, 6135, 4575);
  Grafico.setBackColor(rgb(255, 255, 255));
  LabelV.add(0).setText(QStringLiteral("0"));
  LabelV.add(1);
  for (Label* l : LabelV.elements()) {
    l->setBackStyle(0);
    l->setAutoSize(true);
    l->setFont(FontSpec{QStringLiteral("Arial"), 10, true});
  }
  ListProg.setFont(FontSpec{QStringLiteral("Courier New"), 10});
  TextoProgreso.setBorderStyle(0);
  TextoProgreso.setBackColor(rgb(233, 237, 244));
  TextoProgreso.move(0, 120, 6975, 900);
  for (Label* l : {&LblTexProg, &LblIDProg}) {
    l->setBackStyle(0);
    l->setAlignment(2);
    l->setFont(FontSpec{QStringLiteral("Arial"), 12, true});
  }
  LblTexProg.move(0, 60, 6975, 390);
  LblIDProg.move(0, 480, 6975, 390);
  ChkColor[0].setForeColor(rgb(0, 128, 0));
  ChkColor[1].setForeColor(rgb(0, 0, 192));
  // Drawn into the chart picture with it (RotulaProgreso), in these fonts and colours.
  for (Label* l : LblFicheros.elements()) l->setFont(FontSpec{QStringLiteral("Arial"), 10, true});
  for (Label* l : LblProg.elements()) l->setFont(FontSpec{QStringLiteral("Arial"), 10, true});
  LblFicheros[1].setForeColor(rgb(0, 128, 0));
  LblFicheros[2].setForeColor(rgb(0, 0, 192));
  // The captions made before the picture stand on it.
  for (CheckBox* c : ChkColor.elements()) {
    c->setBackColor(rgb(233, 237, 244));
    c->zOrder(0);
  }
  for (Label* l : LblFicheros.elements()) {
    l->setBackStyle(0);
    l->setAutoSize(true);
    l->zOrder(0);
  }
  for (Label* l : LblProg.elements()) {
    l->setBackStyle(0);
    l->setAutoSize(true);
    l->zOrder(0);
  }
  CmdClose.move(120, 120, 600, 600);
  CmdPrintProg.move(840, 120, 600, 600);
  CmdClose.zOrder(0);
  CmdPrintProg.zOrder(0);
  for (Label* l : TexCmdProg.elements()) l->zOrder(0);

  // ---- help slides: element 0 exists from the start, the others come with the slides
  if (!Ayuda.exists(0)) Ayuda.add(0).hide();
  for (Image* a : Ayuda.elements()) a->hide();

  // ---- events
  CmdGraba.Click = [this] { CmdGraba_Click(); };
  CmdOKGraba.Click = [this] { CmdOKGraba_Click(); };
  CmdCancelaG.Click = [this] { CmdCancelaG_Click(); };
  CmdLee.Click = [this] { CmdLee_Click(); };
  CmdBorra.Click = [this] { CmdBorra_Click(); };
  CmdProgreso.Click = [this] { CmdProgreso_Click(); };
  ListProg.Click = [this] { ListProg_Click(); };
  ChkColor.Click = [this](int i) { ChkColor_Click(i); };
  CmdClose.Click = [this] { CmdClose_Click(); };
  CmdPrintProg.Click = [this] { CmdPrintProg_Click(); };
  CmdImprime.Click = [this] { CmdImprime_Click(); };
  CmdOKPrint.Click = [this] { CmdOKPrint_Click(); };
  CmdCancelP.Click = [this] { CmdCancelP_Click(); };
  CmdAyuda.Click = [this] { CmdAyuda_Click(); };
  Ayuda.Click = [this](int i) { Ayuda_Click(i); };
  Ayuda.MouseDown = [this](int i, int b, int s, double x, double y) { Ayuda_MouseDown(i, b, s, x, y); };
  CmdVuelve.Click = [this] { CmdVuelve_Click(); };
  CmdSiF.Click = [this] { CmdSiF_Click(); };
  CmdNoF.Click = [this] { CmdNoF_Click(); };
  CmdCancelF.Click = [this] { CmdCancelF_Click(); };
}

bool VentanaBase::NombraResultado(const QString& paciente) {
  const QDate inicio = QDate::fromString(fechaInicio, QStringLiteral("yyyy-MM-dd"));
  // A doctor ID that cannot be part of a file name is left out of the name rather than
  // letting it lead the file out of the results folder.
  QString doctor = comunes.doctor;
  if (!doctor.isEmpty() && !NombreSeguro(doctor)) doctor.clear();
  const std::optional<QString> nombre =
      veq::NombraFichero(paciente, inicio, platform::clock().now().time(), doctor);
  if (!nombre) return false;
  nombreResultado = *nombre;
  return true;
}

void VentanaBase::AvisaFalloGrabacion(const QString& error) {
  messageBox(QString::fromUtf8(comunes.idioma == 0 ? "No se han podido grabar los resultados en"
                                                   : "The results could not be saved in") +
                 QStringLiteral("\n") + nombreResultado + QStringLiteral("\n\n") + error,
             MessageButtons::Ok, MessageIcon::Critical, def.programa, widget());
}

bool VentanaPrueba::NombraFichero() { return NombraResultado(IDPaciente.text()); }

void VentanaPrueba::CmdGraba_Click() {
  if (def.botonesCierranPaneles.contains(CmdGraba.name())) {
    // The box itself keeps its state: the click below opens or closes it.
    const bool abierta = FrmGraba.visible();
    CierraPaneles();
    FrmGraba.setVisible(abierta);
  }
  Binaurales.hide();
  OcultaBusqueda();
  FrmImprime.hide();
  for (Image* a : Ayuda.elements()) a->hide();
  FrmPrefe.hide();
  // An ID that cannot be a file name is refused as an empty one is, before anything is written.
  if (!NombreSeguro(IDPaciente.text()) || (!FrmGraba.visible() && !NombraFichero())) {
    messageBox(mensaje(1), MessageButtons::Ok, MessageIcon::None, def.programa, widget());
    FrmGraba.hide();
    return;
  }
  if (FrmGraba.visible()) {
    FrmGraba.hide();
    return;
  }
  const int blancos = std::max(0, 30 - static_cast<int>(nombreResultado.size()));
  MensaG.setText(QStringLiteral("\n    ") + mensaje(3) + QLatin1Char('\n') +
                 QString(blancos, QLatin1Char(' ')) + nombreResultado + QStringLiteral(" ?"));
  ColocaCajaGraba(*this);
  FrmGraba.show();
  FrmGraba.zOrder(0);
}

void VentanaPrueba::CmdOKGraba_Click() {
  FrmGraba.hide();
  QString error;
  if (!GrabaResultados(&error)) {
    AvisaFalloGrabacion(error);
    return;
  }
  CmdPrograma.setText(texto(QStringLiteral("titulo")) + QStringLiteral(" - ") + nombreResultado);
  MuestraMensaje(mensaje(4), nombreResultado);
}

void VentanaPrueba::CmdCancelaG_Click() { FrmGraba.hide(); }

bool VentanaPrueba::GrabaResultados(QString* error) {
  auto falla = [error](const QString& porque) {
    if (error) *error = porque;
    return false;
  };
  if (!def.grabaResultados) return falla(textosLectura().sinResultados);
  if (!NombreArchivoSeguro(nombreResultado))
    return falla(textosLectura().noEsNombreFichero.arg(CitaItem(nombreResultado)));
  if (!createFolder(carpetaResultados))
    return falla(platform::texts().cannotCreateFolder.arg(QDir::toNativeSeparators(carpetaResultados)));
  const QString ruta = carpetaResultados + QLatin1Char('/') + nombreResultado;
  QString porque;
  if (!def.grabaResultados(*this, ruta, &porque)) return falla(porque);
  // Only a file that is on disk counts as saved.
  flags.resultadosSinGrabar = false;
  return true;
}

QString VentanaPrueba::MensajeLecturaFallida() const {
  const QString propio = mensaje(14);
  const QString base = propio.isEmpty() ? Idiomatico(*this, "No se puede leer el fichero de resultados",
                                                     "The result file cannot be read")
                                        : propio;
  return base + QLatin1Char('\n') + nombreResultado +
         (detalleLectura.isEmpty() ? QString() : QLatin1Char('\n') + detalleLectura);
}

bool VentanaPrueba::LeeResultados() { return LeeResultados(false); }

bool VentanaPrueba::LeeResultados(bool avisaFallo) {
  auto falla = [&] {
    if (avisaFallo)
      messageBox(MensajeLecturaFallida(), MessageButtons::Ok, MessageIcon::Warning, def.programa,
                 widget());
    return false;
  };
  detalleLectura.clear();
  // Only a plain name inside the results folder is ever opened.
  if (!NombreArchivoSeguro(nombreResultado)) return falla();
  const QString ruta = carpetaResultados + QLatin1Char('/') + nombreResultado;
  if (!isFile(ruta) || !def.leeResultados) return falla();
  // The layout reader checks the whole file before it applies anything.
  if (!def.leeResultados(*this, ruta)) return falla();

  indiceInclinacion = 2;
  ses.respuestas = 0;
  ses.sumaTiempos = 0;
  ses.sumaContrastes = 0;
  MuestraResultados();
  if (flags.lecturaLote) return true;

  ActualizaOpciones();
  flags.cargando = false;
  op.muestraFinal = false;
  AplicaColores();
  EligeMedios();
  DibujaMuestra(def.muestraNueva.tras(EventoMuestra::Lectura));
  flags.resultadosSinGrabar = false;
  return true;
}

void VentanaPrueba::BorraResultados() {
  for (Label* l : Resul.elements()) l->setText(QString());
  ses.aciertos = 0;
  ses.fallos = 0;
  ses.sumaTiempos = 0;
  ses.tiempoMedio = 0;
  ses.respuestas = 0;
  ses.respuestasMedia = 0;
  ses.sumaContrastes = 0;
  ses.contrasteMedio = 0;
  // Report lines of cleared results would be saved with the next file otherwise.
  for (QString& l : ses.informe) l.clear();
  if (parte) parte->BorraResultados();
  flags.resultadosSinGrabar = false;
}

}  // namespace veq
