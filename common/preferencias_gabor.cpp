#include "common/preferencias_gabor.h"

#include "common/archivo_secuencial.h"
#include "common/numeros_de_texto.h"
#include "platform/files.h"

namespace veq {

PreferenciasGabor PreferenciasGaborAusente() {
  PreferenciasGabor p;
  p.tamanoMenu = 20;
  return p;
}

std::optional<PreferenciasGabor> LePrefeOvrin(const QString& ruta, FalloLectura* fallo) {
  LectorSecuencial lector = LectorSecuencial::abre(ruta);
  FalloLectura propio;
  PreferenciasGabor p;
  p.paciente = lector.texto();
  p.borde = SimpleDeTexto(lector, propio, "edge fraction");
  p.tamanoMenu = lector.entero();
  for (int& v : p.anaglifo[0]) v = EnteroDeTexto(lector, propio, "anaglyph colour");
  if (lector.ok() && propio.tipo == ErrorLectura::Ninguno && lector.finDeArchivo()) {
    // Older files: the second mode's colours of their time.
    p.anaglifo[1] = {180, 10, 40, 0, 255, 102, 255, 204, 102};
  } else {
    for (int& v : p.anaglifo[1]) v = EnteroDeTexto(lector, propio, "anaglyph colour");
    p.fondo.r = lector.entero();
    p.fondo.g = lector.entero();
    p.fondo.b = lector.entero();
    for (Limites& l : p.limites) {
      l.minimo = SimpleDeTexto(lector, propio, "lower bound");
      l.maximo = SimpleDeTexto(lector, propio, "upper bound");
    }
  }
  return TerminaLectura(lector, propio, p, fallo);
}

QByteArray BytesPrefeOvrin(const PreferenciasGabor& p) {
  EscritorSecuencial e;
  e.texto(p.paciente).simple(p.borde).entero(p.tamanoMenu).finRegistro();
  for (const auto& modo : p.anaglifo)
    for (int k = 0; k < 9; k += 3) e.entero(modo[k]).entero(modo[k + 1]).entero(modo[k + 2]).finRegistro();
  e.entero(p.fondo.r).entero(p.fondo.g).entero(p.fondo.b).finRegistro();
  for (const Limites& l : p.limites) e.simple(l.minimo).simple(l.maximo).finRegistro();
  return e.bytes();
}

bool GrabaPrefeOvrin(const QString& ruta, const PreferenciasGabor& p, QString* error) {
  if (!textoAlmacenable(p.paciente)) {
    if (error) *error = QStringLiteral("a patient ID that cannot be stored");
    return false;
  }
  return platform::replaceAtomically(ruta, BytesPrefeOvrin(p), error);
}

}  // namespace veq
