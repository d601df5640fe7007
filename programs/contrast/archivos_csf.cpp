// The contrast test's result files from its window: the name, the save box, the quit box's
// save, the automatic mode's export, opening a stored result and clearing the result.
#include "programs/contrast/ventana_csf.h"

#include "common/nombre_resultado.h"
#include "common/rutas.h"
#include "common/textos_lectura.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/texts.h"

#include <QDir>
#include <QFile>

namespace veq {

using namespace platform;

namespace {

// The folder made when missing; the text of the failure when it cannot be.
bool AseguraCarpeta(const QString& carpeta, QString* error) {
  if (createFolder(carpeta)) return true;
  if (error) *error = platform::texts().cannotCreateFolder.arg(QDir::toNativeSeparators(carpeta));
  return false;
}

}  // namespace

std::array<QString, OjosCSF> VentanaCSF::nombresOjos() const { return {nombreOjo(0), nombreOjo(1), nombreOjo(2)}; }

bool VentanaCSF::NombraFichero() {
  const QDate inicio = QDate::fromString(fechaInicio, QStringLiteral("yyyy-MM-dd"));
  // A doctor ID that cannot be part of a file name is left out of the name.
  QString doctor = comunes.doctor;
  if (!doctor.isEmpty() && !NombreSeguro(doctor)) doctor.clear();
  const std::optional<QString> nombre = veq::NombraFichero(idPaciente, inicio, platform::clock().now().time(), doctor);
  if (!nombre) return false;
  nombreResultado = *nombre;
  return true;
}

ResultadoCSF VentanaCSF::ResultadoActual() const {
  ResultadoCSF r;
  r.id = idPaciente;
  r.fecha = fechaInicio;
  r.curva = medidas.curva;
  r.contadores = medidas.contadores;
  r.ajustes = prefs;
  r.ajustes.pixeles = geometria.figura.pixeles;
  r.ajustes.mmPorTwip = geometria.mmPorTwip;
  for (int i = 1; i <= prefs.numFrecuencias(); ++i) r.frecuencias.push_back(prefs.frecuenciaLista(i));
  for (int i = 1; i <= prefs.numContrastes(); ++i)
    r.sensibilidades.push_back(prefs.contrastes[static_cast<size_t>(i)].sensibilidad);
  r.informe = ComponeInformeCSF(r.curva, texto(QStringLiteral("titulo")), mensaje(27), nombresOjos());
  return r;
}

bool VentanaCSF::GrabaResultados(QString* error) {
  if (!NombreArchivoSeguro(nombreResultado)) {
    if (error) *error = textosLectura().noEsNombreFichero.arg(CitaItem(nombreResultado));
    return false;
  }
  if (!AseguraCarpeta(carpetaResultados, error)) return false;
  EscritorSecuencial w;
  EscribeResultadoCSF(w, ResultadoActual(), pantalla(), separadorLocal);
  if (!w.guarda(carpetaResultados + QLatin1Char('/') + nombreResultado, error)) return false;
  flags.resultadosSinGrabar = false;
  return true;
}

bool VentanaCSF::LeeResultados(const QString& nombre, bool soloDatos) {
  QString detalle;
  std::optional<ResultadoCSF> r;
  if (NombreArchivoSeguro(nombre)) {
    QFile f(carpetaResultados + QLatin1Char('/') + nombre);
    if (f.open(QIODevice::ReadOnly)) {
      r = LeeResultadoCSF(f.readAll(), prefs, &detalle);
    } else {
      detalle = f.errorString();
    }
  } else {
    detalle = textosLectura().noEsNombreFichero.arg(CitaItem(nombre));
  }
  if (!r) {
    // A damaged file changes nothing: the test in memory stays as it was.
    if (!soloDatos)
      messageBox(QStringLiteral("Data reading error\n\n") + nombre + QStringLiteral("\n") + detalle, MessageButtons::Ok,
                 MessageIcon::Critical, def.programa, widget());
    return false;
  }
  AplicaResultado(*r);
  if (!soloDatos) {
    RellenaValores();
    FrmValores.show();
  }
  return true;
}

void VentanaCSF::AplicaResultado(const ResultadoCSF& r) {
  fechaMostrada = r.fecha;
  medidas.curva = r.curva;
  // The lists the file holds replace the program's; a contrast list the file makes longer
  // takes the contrasts of the new sensitivities.
  if (!r.frecuencias.empty()) {
    prefs.frecuencias.resize(1);
    for (float f : r.frecuencias) prefs.frecuencias.push_back(f);
  }
  if (!r.sensibilidades.empty()) {
    prefs.contrastes.resize(r.sensibilidades.size() + 1);
    for (size_t i = 0; i < r.sensibilidades.size(); ++i) {
      EntradaContraste& c = prefs.contrastes[i + 1];
      if (c.contraste == 0) c.contraste = static_cast<float>(Inverso100(r.sensibilidades[i]));
      c.sensibilidad = r.sensibilidades[i];
    }
  }
  if (r.actual) {
    // Its counters are the older layout's data: they come back as zeros.
    medidas.contadores.borra();
    prefs = r.ajustes;
    MuestraDatos();
    PreparaFigura();
  } else {
    medidas.contadores = r.contadores;
    if (medidas.curva.puntos == 0) control.busqueda.CalculaSensibilidades();
  }
}

bool VentanaCSF::GrabaEstandar(QString* error) {
  const QTime ahora = platform::clock().now().time();
  const std::optional<EstandarCSF> e = ComponeEstandarCSF(idPaciente, fechaMostrada, ahora.hour(), ahora.minute(),
                                                          arranque.lanzador, comunes.doctor, medidas.curva,
                                                          nombresOjos());
  // Nothing seen anywhere: neither the export nor the result is written.
  if (!e) return true;
  if (!NombreArchivoSeguro(e->nombre)) {
    if (error) *error = textosLectura().noEsNombreFichero.arg(CitaItem(e->nombre));
    return false;
  }
  if (!AseguraCarpeta(carpetaEstandar, error)) return false;
  if (!platform::replaceAtomically(carpetaEstandar + QLatin1Char('/') + e->nombre, e->bytes, error)) return false;
  if (!NombraFichero()) {
    if (error) *error = textosLectura().noEsNombreFichero.arg(CitaItem(idPaciente));
    return false;
  }
  return GrabaResultados(error);
}

void VentanaCSF::CmdGraba_Click() {
  const bool abierta = FrmGraba.visible();
  CierraPaneles();
  if (abierta) return;
  if (!NombreSeguro(idPaciente) || !NombraFichero()) {
    messageBox(mensaje(1), MessageButtons::Ok, MessageIcon::None, def.programa, widget());
    return;
  }
  const int blancos = std::max(0, 30 - static_cast<int>(nombreResultado.size()));
  MensaG.setText(QStringLiteral("\n") + mensaje(3) + QLatin1Char('\n') + QString(blancos, QLatin1Char(' ')) +
                 nombreResultado + QStringLiteral(" ?"));
  FrmGraba.show();
  FrmGraba.zOrder(0);
}

void VentanaCSF::CmdOKGraba_Click() {
  FrmGraba.hide();
  QString error;
  if (!GrabaResultados(&error)) {
    // Nothing counts as saved: the quit box will ask again.
    MuestraMensaje(mensaje(6), error);
    mensajero.setEnabled(true);
    return;
  }
  MuestraMensaje(mensaje(4), nombreResultado);
  mensajero.setEnabled(true);
  CmdPrograma.setText(texto(QStringLiteral("titulo")) + QStringLiteral(" - ") + nombreResultado);
}

void VentanaCSF::CmdBorra_Click() {
  CierraPaneles();
  BorraResultados();
  CmdPrograma.setText(texto(QStringLiteral("titulo")));
  flags.resultadosSinGrabar = false;
  // The data panel and the grating, where the cleared graph stood.
  FrmDatos.show();
  Figura.show();
}

void VentanaCSF::BorraResultados() {
  medidas.curva = CurvaCSF{};
  medidas.contadores.borra();
  const float frecuencias[] = {1.5f, 3, 6, 12, 18};
  for (int i = 1; i <= FrecuenciasTest; ++i) medidas.curva.ponFrecuencia(i, frecuencias[i - 1]);
  medidas.curva.puntos = 0;
  for (TextBox* c : EdCurva.elements()) c->setText(QStringLiteral("0"));
  Grafico.hide();
  fechaMostrada = fechaInicio;
}

}  // namespace veq
