#include "programs/figure_single/preferencias_fs.h"

#include "shell/figuras_prueba.h"

namespace veq {

namespace {

QChar Digito(int v) { return DigitoOpcionFiguras(v); }
bool Uno(const QString& s, int posicion) { return EstadoEnPosicion(s, posicion) == 1; }

}  // namespace

QString CadenaOpcionesFS(const EstadoOpciones& op) {
  QString s(12, QLatin1Char('0'));
  s[0] = Digito(op.tactil);
  s[1] = Digito(op.marcaPosicion);
  s[2] = Digito(op.variacion);
  s[3] = Digito(op.puntero);
  s[4] = Digito(op.sonido);
  s[5] = Digito(op.mismaArea);
  s[6] = Digito(op.leyendas);
  s[7] = Digito(op.fijacion);
  s[8] = Digito(op.lado == 0 || op.lado == 2 ? 1 : 0);
  s[9] = Digito(op.lado == 1 || op.lado == 2 ? 1 : 0);
  s[10] = Digito(op.tipoFija);
  s[11] = Digito(op.flash);
  return s;
}

void LeeOpcionesFS(EstadoOpciones& op, const QString& c) {
  op.tactil = Uno(c, 1);
  op.marcaPosicion = Uno(c, 2);
  op.variacion = Uno(c, 3);
  op.puntero = Uno(c, 4);
  op.sonido = Uno(c, 5);
  op.mismaArea = Uno(c, 6);
  op.leyendas = Uno(c, 7);
  op.fijacion = Uno(c, 8);
  const bool izquierda = Uno(c, 9), derecha = Uno(c, 10);
  if (izquierda || derecha) op.lado = izquierda && derecha ? 2 : derecha ? 1 : 0;
  op.tipoFija = Uno(c, 11);
  op.flash = c.size() > 11 ? Uno(c, 12) : 1;
  op.copiaMarca = op.marcaPosicion;
}

QString CadenaFiguras(const MarcasFiguras& m) {
  QString s(8, QLatin1Char('0'));
  for (int i = 0; i < 4; ++i) {
    s[i] = m.colores[static_cast<size_t>(i)] ? QLatin1Char('1') : QLatin1Char('0');
    s[i + 4] = m.formas[static_cast<size_t>(i)] ? QLatin1Char('1') : QLatin1Char('0');
  }
  return s;
}

MarcasFiguras MarcasDeCadena(const QString& c) {
  MarcasFiguras m;
  for (int i = 0; i < 4; ++i) {
    m.colores[static_cast<size_t>(i)] = Uno(c, i + 1);
    m.formas[static_cast<size_t>(i)] = Uno(c, i + 5);
  }
  return m;
}

bool LeePreferenciasFS(VentanaPrueba& v, const QString& ruta, PreferenciasPrueba& prefe) {
  QString figuras;
  if (!LeePreferenciasFiguras(ruta, kFormaFS, prefe, figuras)) return false;
  v.op.marcasFiguras = MarcasDeCadena(figuras);
  return true;
}

bool GrabaPreferenciasFS(VentanaPrueba& v, const QString& ruta, QString* error) {
  const PreferenciasPrueba p = v.PreferenciasActuales();
  return EscritorPreferenciasFiguras(p, CadenaFiguras(v.op.marcasFiguras), kFormaFS).guarda(ruta, error);
}

}  // namespace veq
