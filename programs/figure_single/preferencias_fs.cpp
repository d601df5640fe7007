/*
 * Converts the option states and the correct-figure ticks to digit strings and back, for loading
 * and saving. One position table drives both option directions, so a changed entry moves reading
 * and writing together; side and flash are coded apart in each. Ticks load straight into the
 * window, while other preferences go to the caller.
 */
#include "programs/figure_single/preferencias_fs.h"

#include "shell/figuras_prueba.h"

namespace veq {

namespace {

QChar Digito(int v) { return DigitoOpcionFiguras(v); }
bool Uno(const QString& s, int posicion) { return EstadoEnPosicion(s, posicion) == 1; }

// The two-state options at their positions; the side takes 9 and 10, the flash 12.
constexpr PosicionOpcion kPosiciones[] = {
    {&EstadoOpciones::tactil, 1},   {&EstadoOpciones::marcaPosicion, 2}, {&EstadoOpciones::variacion, 3},
    {&EstadoOpciones::puntero, 4},  {&EstadoOpciones::sonido, 5},        {&EstadoOpciones::mismaArea, 6},
    {&EstadoOpciones::leyendas, 7}, {&EstadoOpciones::fijacion, 8},      {&EstadoOpciones::tipoFija, 11}};

}  // namespace

QString CadenaOpcionesFS(const EstadoOpciones& op) {
  QString s = CadenaPosiciones(op, kPosiciones, 12);
  // Positions count from 1 but indexes from 0, so s[8] is position 9. Side 2 sets both digits,
  // "11"; side 1 gives "01".
  s[8] = Digito(op.lado == 0 || op.lado == 2 ? 1 : 0);
  s[9] = Digito(op.lado == 1 || op.lado == 2 ? 1 : 0);
  s[11] = Digito(op.flash);
  return s;
}

void LeeOpcionesFS(EstadoOpciones& op, const QString& c) {
  LeePosiciones(op, c, kPosiciones);
  const bool izquierda = Uno(c, 9), derecha = Uno(c, 10);
  // With neither digit set, the side keeps its earlier value.
  if (izquierda || derecha) op.lado = izquierda && derecha ? 2 : derecha ? 1 : 0;
  op.flash = c.size() > 11 ? Uno(c, 12) : 1;
  // Must follow LeePosiciones, so the copy matches the state just loaded.
  op.copiaMarca = op.marcaPosicion;
}

QString CadenaFiguras(const MarcasFiguras& m) {
  QString s(8, QLatin1Char('0'));
  // Colour 1 ticked alone gives "10000000".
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
  // A failed read returns before the window's ticks are touched.
  if (!LeePreferenciasFiguras(ruta, kFormaFS, prefe, figuras)) return false;
  v.op.marcasFiguras = MarcasDeCadena(figuras);
  return true;
}

bool GrabaPreferenciasFS(VentanaPrueba& v, const QString& ruta, QString* error) {
  const PreferenciasPrueba p = v.PreferenciasActuales();
  return EscritorPreferenciasFiguras(p, CadenaFiguras(v.op.marcasFiguras), kFormaFS).guarda(ruta, error);
}

}  // namespace veq
