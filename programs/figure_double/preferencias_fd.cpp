#include "programs/figure_double/preferencias_fd.h"

#include "common/numeros.h"
#include "programs/figure_double/ensayo_fd.h"
#include "shell/figuras_prueba.h"

namespace veq {

QString CadenaOpcionesFD(const EstadoOpciones& op) {
  QString s(9, QLatin1Char('0'));
  s[0] = DigitoOpcionFiguras(op.tactil);
  s[1] = DigitoOpcionFiguras(op.simetria);
  s[2] = DigitoOpcionFiguras(op.variacion);
  s[3] = DigitoOpcionFiguras(op.flash);
  s[4] = DigitoOpcionFiguras(op.sonido);
  s[5] = DigitoOpcionFiguras(op.mismaArea);
  s[6] = DigitoOpcionFiguras(op.leyendas);
  s[7] = DigitoOpcionFiguras(op.fijacion);
  s[8] = DigitoOpcionFiguras(op.tipoFija);
  return s;
}

void LeeOpcionesComunesFD(EstadoOpciones& op, const QString& c) {
  op.tactil = EstadoEnPosicion(c, 1);
  op.simetria = EstadoEnPosicion(c, 2);
  op.variacion = EstadoEnPosicion(c, 3);
  op.flash = EstadoEnPosicion(c, 4);
  op.sonido = EstadoEnPosicion(c, 5);
  op.mismaArea = EstadoEnPosicion(c, 6);
  op.leyendas = EstadoEnPosicion(c, 7);
  op.fijacion = EstadoEnPosicion(c, 8);
  op.lado = 2;
  op.marcaPosicion = op.copiaMarca = 0;
}

void LeeOpcionesFD(EstadoOpciones& op, const QString& c) {
  if (c.size() < 9) return;
  LeeOpcionesComunesFD(op, c);
  op.tipoFija = EstadoEnPosicion(c, 9);
}

bool LeePreferenciasFD(VentanaPrueba& v, const QString& ruta, PreferenciasPrueba& prefe) {
  QString propio;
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
