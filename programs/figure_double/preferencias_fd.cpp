/*
 * Turns the options into a digit text and back through one position table, and loads and saves the
 * preference file around it. The matching criterion travels apart from the options, as the file's
 * own item, and lives in the window's double-figure part.
 */
#include "programs/figure_double/preferencias_fd.h"

#include "common/numeros.h"
#include "programs/figure_double/ensayo_fd.h"
#include "shell/figuras_prueba.h"

namespace veq {

namespace {

// Positions 1 to 8 stand alike in every form of the option text; 9 is the fixation type.
constexpr PosicionOpcion kPosiciones[] = {
    {&EstadoOpciones::tactil, 1},    {&EstadoOpciones::simetria, 2}, {&EstadoOpciones::variacion, 3},
    {&EstadoOpciones::flash, 4},     {&EstadoOpciones::sonido, 5},   {&EstadoOpciones::mismaArea, 6},
    {&EstadoOpciones::leyendas, 7},  {&EstadoOpciones::fijacion, 8}, {&EstadoOpciones::tipoFija, 9}};
// Leaves out the table's last entry, the fixation type, which older result files keep at position
// 10 instead of 9.
constexpr size_t kComunes = 8;

}  // namespace

QString CadenaOpcionesFD(const EstadoOpciones& op) { return CadenaPosiciones(op, kPosiciones, 9); }

void LeeOpcionesComunesFD(EstadoOpciones& op, const QString& c) {
  LeePosiciones(op, c, std::span(kPosiciones).first(kComunes));
  op.lado = 2;
  op.marcaPosicion = op.copiaMarca = 0;
}

void LeeOpcionesFD(EstadoOpciones& op, const QString& c) {
  // Checked before anything is written, so a short text changes no option, not even the side.
  if (c.size() < 9) return;
  LeeOpcionesComunesFD(op, c);
  op.tipoFija = EstadoEnPosicion(c, 9);
}

bool LeePreferenciasFD(VentanaPrueba& v, const QString& ruta, PreferenciasPrueba& prefe) {
  QString propio;
  // A refused file returns here with the criterion untouched.
  if (!LeePreferenciasFiguras(ruta, kFormaFD, prefe, propio)) return false;
  // A criterion the program does not have is the default one.
  FiguraDobleDe(v).criterio = CriterioDeTexto(propio, v.separadorLocal);
  return true;
}

bool GrabaPreferenciasFD(VentanaPrueba& v, const QString& ruta, QString* error) {
  const PreferenciasPrueba p = v.PreferenciasActuales();
  return EscritorPreferenciasFiguras(p, QString::number(FiguraDobleDe(v).criterio), kFormaFD).guarda(ruta, error);
}

}  // namespace veq
