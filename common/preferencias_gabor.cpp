/*
 * Reads, checks and writes the Gabor designer's settings. GaborInvalido is the shared gate: the
 * reader applies it after parsing and the writer before touching the file, so a record refused on
 * one side is refused on the other. Items have no names on disk, so LePrefeOvrin and
 * BytesPrefeOvrin must keep the same order.
 */
#include "common/preferencias_gabor.h"

#include <algorithm>

#include "common/archivo_secuencial.h"
#include "common/gabor.h"
#include "common/numeros_de_texto.h"
#include "common/pacientes.h"
#include "common/textos_lectura.h"
#include "platform/files.h"

namespace veq {

namespace {

// What the designer's file may not hold: the patient ID goes on into the hand-over, the edge
// fraction into every Gabor test's patch, the colours into the preview. Empty when sound.
QString GaborInvalido(const PreferenciasGabor& p) {
  const TextosLectura& t = textosLectura();
  // An empty ID passes; the first culprit found is the one reported.
  if (!p.paciente.isEmpty() && !IDPacienteValido(p.paciente))
    return t.noEsIDValido.arg(ItemLeido(t.idPaciente, p.paciente));
  if (!FraccionBordeValida(p.borde))
    return t.fueraDe.arg(t.fraccionBorde + QLatin1Char(' ') + QString::number(p.borde)).arg(0).arg(1);
  // Both ends count: 0 and 255 pass, -1 and 256 do not.
  const auto canal = [](int v) { return v >= 0 && v <= 255; };
  for (const auto& modo : p.anaglifo)
    if (!std::all_of(modo.begin(), modo.end(), canal)) return t.fueraDe.arg(t.colorAnaglifo).arg(0).arg(255);
  if (!canal(p.fondo.r) || !canal(p.fondo.g) || !canal(p.fondo.b)) return t.fueraDe.arg(t.colorFondo).arg(0).arg(255);
  return {};
}

}  // namespace

PreferenciasGabor PreferenciasGaborAusente() {
  PreferenciasGabor p;
  p.tamanoMenu = 20;
  return p;
}

std::optional<PreferenciasGabor> LePrefeOvrin(const QString& ruta, FalloLectura* fallo) {
  LectorSecuencial lector = LectorSecuencial::abre(ruta);
  FalloLectura propio;
  const TextosLectura& t = textosLectura();
  PreferenciasGabor p;
  p.paciente = lector.texto();
  p.borde = SimpleDeTexto(lector, propio, t.fraccionBorde);
  p.tamanoMenu = lector.entero();
  for (int& v : p.anaglifo[0]) v = EnteroDeTexto(lector, propio, t.colorAnaglifo);
  // An older file ends after twelve items: ID, fraction, size and nine colours. The background and
  // bounds then keep the struct's defaults, but mode 1 needs its own older colours. An earlier
  // failure also goes to the else branch, so a damaged file is not taken for an old one.
  if (lector.ok() && propio.tipo == ErrorLectura::Ninguno && lector.finDeArchivo()) {
    // Older files: the second mode's colours of their time.
    p.anaglifo[1] = {180, 10, 40, 0, 255, 102, 255, 204, 102};
  } else {
    for (int& v : p.anaglifo[1]) v = EnteroDeTexto(lector, propio, t.colorAnaglifo);
    p.fondo.r = lector.entero();
    p.fondo.g = lector.entero();
    p.fondo.b = lector.entero();
    for (Limites& l : p.limites) {
      l.minimo = SimpleDeTexto(lector, propio, t.cotaInferior);
      l.maximo = SimpleDeTexto(lector, propio, t.cotaSuperior);
    }
  }
  // Ranges are judged only on a completely parsed record, so an earlier parse error is not
  // replaced by a range error.
  if (lector.ok() && propio.tipo == ErrorLectura::Ninguno)
    if (const QString porque = GaborInvalido(p); !porque.isEmpty()) propio = {ErrorLectura::FueraDeRango, porque};
  return TerminaLectura(lector, propio, p, fallo);
}

QByteArray BytesPrefeOvrin(const PreferenciasGabor& p) {
  EscritorSecuencial e;
  e.texto(p.paciente).simple(p.borde).entero(p.tamanoMenu).finRegistro();
  // k = 0, 3, 6 gives three lines a mode. The full twelve-line form is written even for a record
  // read from an older file.
  for (const auto& modo : p.anaglifo)
    for (int k = 0; k < 9; k += 3) e.entero(modo[k]).entero(modo[k + 1]).entero(modo[k + 2]).finRegistro();
  e.entero(p.fondo.r).entero(p.fondo.g).entero(p.fondo.b).finRegistro();
  for (const Limites& l : p.limites) e.simple(l.minimo).simple(l.maximo).finRegistro();
  return e.bytes();
}

bool GrabaPrefeOvrin(const QString& ruta, const PreferenciasGabor& p, QString* error) {
  // Tested first, so an ID that fails both checks is reported as not storable.
  if (!textoAlmacenable(p.paciente)) {
    if (error) *error = textosLectura().noSeGuarda.arg(ItemLeido(textosLectura().idPaciente, p.paciente));
    return false;
  }
  if (const QString porque = GaborInvalido(p); !porque.isEmpty()) {
    if (error) *error = textosLectura().parte.arg(ruta, porque);
    return false;
  }
  return platform::replaceAtomically(ruta, BytesPrefeOvrin(p), error);
}

}  // namespace veq
