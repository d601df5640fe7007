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

int Digito(const QString& cadena, int posicion, int maximo) {
  if (posicion >= cadena.size()) return 0;
  const QChar c = cadena.at(posicion);
  if (c.unicode() > 127) return 0;
  const int d = c.digitValue();
  return d < 0 || d > maximo ? 0 : d;
}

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

QString CadenaOpcionesGD(const EstadoOpciones& op) {
  const int estados[kDigitos] = {op.tactil, op.simetria, op.variacion, op.flash,
                                 op.sonido, op.leyendas, op.fijacion,  op.tipoFija};
  QString cadena(kDigitos, QLatin1Char('0'));
  for (int i = 0; i < kDigitos; ++i) cadena[i] = QChar(u'0' + std::clamp(estados[i], 0, 9));
  return cadena;
}

void LeeCadenaOpcionesGD(const QString& cadena, EstadoOpciones& op) {
  op.tactil = Digito(cadena, 0, 1);
  op.simetria = Digito(cadena, 1, 1);
  op.variacion = Digito(cadena, 2, 3);
  op.flash = Digito(cadena, 3, 1);
  op.sonido = Digito(cadena, 4, 1);
  op.leyendas = Digito(cadena, 5, 1);
  op.fijacion = Digito(cadena, 6, 1);
  op.tipoFija = Digito(cadena, 7, 1);
  // No position mark and no pointer option: answers are by button or half, and the pointer
  // shows during a session until F3 hides it.
  op.marcaPosicion = 0;
  op.copiaMarca = 0;
  op.puntero = 1;
  op.lado = 2;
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
  for (ColorRGB& c : p.normal) c = LeeColorAcotado(lector);
  for (ColorRGB& c : p.syntonic) c = LeeColorAcotado(lector);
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
