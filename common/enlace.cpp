#include "common/enlace.h"

#include "common/archivo_secuencial.h"
#include "common/textos_almacenables.h"
#include "platform/files.h"

namespace veq {

std::optional<DatosEnlace> LeeDatosEnlace(const QString& ruta, LineasEnlace lineas, FalloLectura* fallo) {
  LectorSecuencial lector = LectorSecuencial::abre(ruta);
  DatosEnlace datos;
  datos.paciente = lector.texto();
  datos.resultado = lector.texto();
  datos.abre = lector.booleano();
  if (lineas == LineasEnlace::Ambas) {
    datos.lanzador = lector.texto();
    datos.modoEstandar = lector.booleano();
    datos.automatico = lector.booleano();
  }
  if (!lector.ok()) return Falla(fallo, lector);
  return datos;
}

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
  if (!Almacenables(ruta, {&datos.paciente, &datos.resultado, &datos.lanzador}, error)) return false;
  return platform::replaceAtomically(ruta, BytesDatosEnlace(datos), error);
}

std::optional<DatosPrograma> LeeDatosPrograma(const QString& ruta, FalloLectura* fallo) {
  LectorSecuencial lector = LectorSecuencial::abre(ruta);
  DatosPrograma datos;
  datos.paciente = lector.texto();
  datos.doctor = lector.texto();
  datos.toma = lector.booleano();
  if (!lector.ok()) return Falla(fallo, lector);
  return datos;
}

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
  if (!Almacenables(ruta, {&datos.paciente, &datos.doctor}, error)) return false;
  return platform::replaceAtomically(ruta, BytesDatosPrograma(datos, forma), error);
}

}  // namespace veq
