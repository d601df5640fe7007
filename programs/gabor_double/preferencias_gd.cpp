#include "programs/gabor_double/preferencias_gd.h"

#include "shell/archivos_prueba.h"

#include <algorithm>

namespace veq {

namespace {

constexpr int kTextos = 12;  // parameter rows 0 to 11; row 12 is the fixation size of line 5
constexpr int kFilas = 13;   // rows with stored bounds
constexpr int kPorLinea[] = {5, 4, 3};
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
  p.id = lector.texto();
  p.fecha = lector.texto();
  for (int i = 0; i < kTextos; ++i) p.datos.append(lector.texto());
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
  e.texto(p.id).texto(p.fecha).finRegistro();
  int k = 0;
  for (const int cuantos : kPorLinea) {
    for (int i = 0; i < cuantos; ++i, ++k) e.texto(k < p.datos.size() ? p.datos.at(k) : QString());
    e.finRegistro();
  }
  QString opciones = p.opciones.left(kDigitosArchivo);
  while (opciones.size() < kDigitosArchivo) opciones.append(QLatin1Char('0'));
  const int variacion = p.opciones.size() > 2 ? std::max(0, p.opciones.at(2).digitValue()) : 0;
  e.texto(opciones).entero(variacion).entero(p.tamanoFijacion.toLongLong()).finRegistro();
  e.entero(p.modoSonido).entero(p.conjuntoColor).entero(p.ojo).finRegistro();
  EscribeMediosPreferencias(e, p);
  EscribeColores(e, p.normal, p.syntonic);
  EscribeLimitesPreferencias(e, p, kFilas);
  return e;
}

bool LeePreferenciasGaborDoble(VentanaPrueba& /*ventana*/, const QString& ruta,
                               PreferenciasPrueba& prefe) {
  return LeePreferenciasGD(ruta, prefe);
}

bool GrabaPreferenciasGaborDoble(VentanaPrueba& ventana, const QString& ruta, QString* error) {
  return EscritorPreferenciasGD(ventana.PreferenciasActuales()).guarda(ruta, error);
}

}  // namespace veq
