/*
 * Connects this test's result file to the shared figure-test reader and writer, and moves a record
 * to and from the window. Options in the older form take their own path, because the fixation type
 * sits elsewhere and the text's length also decides the sound mode.
 */
#include "programs/figure_double/resultados_fd.h"

#include "programs/figure_double/ensayo_fd.h"
#include "programs/figure_double/preferencias_fd.h"
#include "shell/archivos_prueba.h"
#include "shell/figuras_prueba.h"

namespace veq {

namespace {

std::optional<RegistroFiguras> Lee(const QByteArray& bytes, QString* detalle) {
  return LeeRegistroFiguras(bytes, kFormaFD, detalle);
}
QByteArray Escribe(const RegistroFiguras& r) { return EscribeRegistroFiguras(r, kFormaFD); }

bool EsNumero(const QString& texto) {
  if (texto.isEmpty()) return false;
  for (const QChar c : texto)
    if (!c.isDigit()) return false;
  return true;
}

}  // namespace

void AplicaOpcionesAntiguasFD(EstadoOpciones& op, const QString& opciones) {
  const QString c = opciones.trimmed();
  if (!EsNumero(c)) return;
  LeeOpcionesComunesFD(op, c);
  const bool larga = c.size() > 10;
  // "01111011010" has eleven characters, so position 10 gives type 1 and the sound mode becomes 3;
  // "0111101110" has ten and gives 0 and 2.
  op.tipoFija = larga ? EstadoEnPosicion(c, 10) : 0;
  op.modoSonido = larga ? 3 : 2;
}

RegistroFiguras RegistroFD(const VentanaPrueba& v) {
  RegistroFiguras r = RegistroFigurasDeVentana(v);
  r.opciones = CadenaOpcionesFD(v.op);
  // Nine option digits plus two zeros make 11 characters; reading back stops at position 9.
  r.opciones.append(QString(kFormaFD.largoOpcionesResultado - r.opciones.size(), QLatin1Char('0')));
  r.propio = QString::number(FiguraDobleDe(v).criterio);
  return r;
}

void AplicaRegistroFD(VentanaPrueba& v, const RegistroFiguras& r) {
  AplicaRegistroFiguras(v, r);
  if (r.medioAntiguo) {
    // The older sound item is two flags; the options say which mode they stand for.
    v.op.modoSonido = ModoSonidoPreferencia(r.modoSonido);
    if (v.op.modoSonido < 0 || v.op.modoSonido > 3) v.op.modoSonido = 2;
    // Runs after the sound flags are decoded because a numeric text overrides that mode; otherwise
    // the decoded one stands.
    AplicaOpcionesAntiguasFD(v.op, r.opciones);
    v.op.conjuntoColor = 0;
  } else {
    LeeOpcionesFD(v.op, r.opciones.trimmed());
  }
  FiguraDobleDe(v).criterio = CriterioDeTexto(r.propio, v.separadorLocal);
}

void InstalaResultadosFD(DefinicionPrueba& d) {
  InstalaResultados<RegistroFiguras>(d, {Lee, Escribe, RegistroFD, AplicaRegistroFD});
}

}  // namespace veq
