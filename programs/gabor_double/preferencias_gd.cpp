#include "programs/gabor_double/preferencias_gd.h"

#include "shell/archivos_prueba.h"

#include <algorithm>

namespace veq {

namespace {

// Parameter rows 0 to 11 on lines 2, 3 and 4; row 12 is the fixation size of line 5.
constexpr int kOrden[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr int kPorLinea[] = {5, 4, 3};
constexpr int kFilas = 13;   // rows with stored bounds
constexpr int kDigitos = 8;        // option digits that mean something
constexpr int kDigitosArchivo = 10;  // written to the preference file

int EnRango(int valor, int maximo) { return valor < 0 || valor > maximo ? 0 : valor; }

// A colour out of range is brought into it rather than refused.
ColorRGB LeeColorAcotado(LectorSecuencial& lector) {
  ColorRGB c;
  c.r = std::clamp<std::int32_t>(lector.entero(), 0, 255);
  c.g = std::clamp<std::int32_t>(lector.entero(), 0, 255);
  c.b = std::clamp<std::int32_t>(lector.entero(), 0, 255);
  return c;
}

}  // namespace

std::vector<DigitoOpcion> DigitosOpcionesGD() {
  using E = EstadoOpciones;
  return {{&E::tactil, 2}, {&E::simetria, 2}, {&E::variacion, 4}, {&E::flash, 2},
          {&E::sonido, 2}, {&E::leyendas, 2}, {&E::fijacion, 2},  {&E::tipoFija, 2}};
}


bool LeePreferenciasGD(const QString& ruta, PreferenciasPrueba& prefe) {
  LectorSecuencial lector = LectorSecuencial::abre(ruta);
  PreferenciasPrueba p;
  LeeCabeceraPreferencias(lector, kOrden, p);
  QString opciones = lector.texto();
  const std::int32_t variacion = lector.entero();
  const std::int32_t fijacion = lector.entero();
  p.modoSonido = EnRango(lector.entero(), 3);
  p.conjuntoColor = EnRango(lector.entero(), 1);
  p.ojo = EnRango(lector.entero(), 2);
  p.musica = lector.texto();
  p.video = lector.texto();
  p.binaural = std::max<std::int32_t>(0, lector.entero());
  for (ConjuntoColores* conjunto : {&p.normal, &p.syntonic}) {
    conjunto->resize(kRanurasGabor);
    for (ColorRGB& c : *conjunto) c = LeeColorAcotado(lector);
  }
  if (!lector.ok()) return false;

  // The variation mode is the item of its own, not the third option digit.
  while (opciones.size() < kDigitos) opciones.append(QLatin1Char('0'));
  opciones[2] = QChar(u'0' + EnRango(variacion, 3));
  p.opciones = opciones;
  p.lado = QStringLiteral("11");
  p.tamanoFijacion = QString::number(fijacion);

  if (!LeeLimitesPreferencias(lector, kFilas, p)) return false;
  prefe = std::move(p);
  return true;
}

EscritorSecuencial EscritorPreferenciasGD(const PreferenciasPrueba& p) {
  EscritorSecuencial e;
  EscribeCabeceraPreferencias(e, p, kOrden, kPorLinea);
  QString opciones = p.opciones.left(kDigitosArchivo);
  while (opciones.size() < kDigitosArchivo) opciones.append(QLatin1Char('0'));
  const int variacion = p.opciones.size() > 2 ? std::max(0, p.opciones.at(2).digitValue()) : 0;
  e.texto(opciones).entero(variacion).entero(p.tamanoFijacion.toLongLong()).finRegistro();
  e.entero(p.modoSonido).entero(p.conjuntoColor).entero(p.ojo).finRegistro();
  EscribeFinPreferencias(e, p, kFilas);
  return e;
}

}  // namespace veq
