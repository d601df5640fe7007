/*
 * Reads and writes the small hand-over files through which programs pass each other the current
 * patient and some flags. Each kind has a reader, a function that lays out its bytes and a writer,
 * and the reader must take the items in the order the bytes function puts them. Patient IDs are
 * checked on both sides, because they may end up in a path. Writers check everything before
 * replacing the file, so a refusal leaves the previous hand-over in place.
 */
#include "common/enlace.h"

#include "common/archivo_secuencial.h"
#include "common/doctores.h"
#include "common/pacientes.h"
#include "common/textos_almacenables.h"
#include "common/textos_lectura.h"
#include "platform/files.h"

namespace veq {

namespace {

// The patient IDs the hand-over may carry: none (nobody is current), or one that may become
// part of a result's path.
bool IDEnlaceValido(const QString& id) { return id.isEmpty() || IDPacienteValido(id); }

// Shared by readers and writers, so a refused ID is described the same way in both directions.
QString IDNoValido(const QString& que, const QString& id) {
  return textosLectura().noEsIDValido.arg(ItemLeido(que, id));
}

// The patient ID of line 1 that a reader refuses; the caller names the file.
std::nullopt_t FallaIDPaciente(FalloLectura* fallo, const QString& id) {
  const TextosLectura& t = textosLectura();
  return Falla(fallo, ErrorLectura::TipoErroneo, t.linea.arg(1).arg(IDNoValido(t.idPaciente, id)), 1);
}

// What the writers refuse before anything reaches the file.
bool IDsGrabables(const QString& ruta, const QString& paciente, const QString* doctor, QString* error) {
  // The patient is checked before the doctor and only the first problem is reported. A null
  // `doctor` means the hand-over carries none, so that check is skipped.
  QString porque;
  if (!IDEnlaceValido(paciente))
    porque = IDNoValido(textosLectura().idPaciente, paciente);
  else if (doctor && !IDDoctorValido(*doctor))
    porque = IDNoValido(textosLectura().idDoctor, *doctor);
  if (porque.isEmpty()) return true;
  if (error) *error = textosLectura().parte.arg(ruta, porque);
  return false;
}

}  // namespace

std::optional<DatosEnlace> LeeDatosEnlace(const QString& ruta, LineasEnlace lineas, FalloLectura* fallo) {
  LectorSecuencial lector = LectorSecuencial::abre(ruta);
  // A patient ID read short would make the program save under another patient's name.
  lector.exigeRegistrosExactos();
  DatosEnlace datos;
  datos.paciente = lector.texto();
  datos.resultado = lector.texto();
  datos.abre = lector.booleano();
  lector.cierraRegistro();
  // When only the first line is asked for, the second is not read and its three fields keep the
  // defaults of DatosEnlace.
  if (lineas == LineasEnlace::Ambas) {
    datos.lanzador = lector.texto();
    datos.modoEstandar = lector.booleano();
    datos.automatico = lector.booleano();
    lector.cierraRegistro();
  }
  // Asked before the ID check: an empty ID is valid, so that check alone could not tell a failed
  // read from nobody being current.
  if (!lector.ok()) return Falla(fallo, lector);
  if (!IDEnlaceValido(datos.paciente))
    return FallaIDPaciente(fallo, datos.paciente);
  return datos;
}

// Both lines are written every time, whichever of them the reader will ask for.
QByteArray BytesDatosEnlace(const DatosEnlace& datos) {
  EscritorSecuencial escritor;
  escritor.texto(datos.paciente).texto(datos.resultado).booleanoTexto(datos.abre).finRegistro();
  escritor.texto(datos.lanzador)
      .booleanoTexto(datos.modoEstandar)
      .booleanoTexto(datos.automatico)
      .finRegistro();
  return escritor.bytes();
}

bool GrabaDatosEnlace(const QString& ruta, const DatosEnlace& datos, QString* error) {
  if (!IDsGrabables(ruta, datos.paciente, nullptr, error)) return false;
  if (!Almacenables(ruta, {&datos.paciente, &datos.resultado, &datos.lanzador}, error)) return false;
  return platform::replaceAtomically(ruta, BytesDatosEnlace(datos), error);
}

std::optional<DatosPrograma> LeeDatosPrograma(const QString& ruta, FalloLectura* fallo) {
  LectorSecuencial lector = LectorSecuencial::abre(ruta);
  lector.exigeRegistrosExactos();
  DatosPrograma datos;
  datos.paciente = lector.texto();
  datos.doctor = lector.texto();
  datos.toma = lector.booleano();
  lector.cierraRegistro();
  if (!lector.ok()) return Falla(fallo, lector);
  if (!IDEnlaceValido(datos.paciente))
    return FallaIDPaciente(fallo, datos.paciente);
  return datos;
}

// `forma` changes only how the flag is written. LeeDatosPrograma has no such parameter and reads
// the flag with the same call in either case.
QByteArray BytesDatosPrograma(const DatosPrograma& datos, FormaBandera forma) {
  EscritorSecuencial escritor;
  escritor.texto(datos.paciente).texto(datos.doctor);
  if (forma == FormaBandera::Texto)
    escritor.booleanoTexto(datos.toma);
  else
    escritor.booleano(datos.toma);
  escritor.finRegistro();
  return escritor.bytes();
}

bool GrabaDatosPrograma(const QString& ruta, const DatosPrograma& datos, FormaBandera forma,
                        QString* error) {
  // The doctor's ID is checked here along with the patient's, before Almacenables looks at whether
  // both texts can be stored.
  if (!IDsGrabables(ruta, datos.paciente, &datos.doctor, error)) return false;
  if (!Almacenables(ruta, {&datos.paciente, &datos.doctor}, error)) return false;
  return platform::replaceAtomically(ruta, BytesDatosPrograma(datos, forma), error);
}

}  // namespace veq
