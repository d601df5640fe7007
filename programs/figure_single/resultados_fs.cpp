/*
 * Converts the window's state to and from the figure tests' shared record, with this test's option
 * digits in opciones and its correct-figure set in propio. InstalaResultadosFS hands the reader,
 * the writer and both converters to the shared result handling, so the layout kFormaFS is named
 * only in Lee and Escribe.
 */
#include "programs/figure_single/resultados_fs.h"

#include "common/numeros.h"
#include "programs/figure_single/preferencias_fs.h"
#include "shell/archivos_prueba.h"

namespace veq {

namespace {

std::optional<RegistroFiguras> Lee(const QByteArray& bytes, QString* detalle) {
  return LeeRegistroFiguras(bytes, kFormaFS, detalle);
}
QByteArray Escribe(const RegistroFiguras& r) { return EscribeRegistroFiguras(r, kFormaFS); }

}  // namespace

void AplicaOpcionesResultadoFS(EstadoOpciones& op, const QString& opciones) {
  const QString c = opciones.trimmed();
  bool numero = !c.isEmpty();
  for (const QChar ch : c)
    if (!ch.isDigit()) numero = false;
  if (!numero) return;
  const int tipoFija = op.tipoFija;
  LeeOpcionesFS(op, c);
  // LeeOpcionesFS works on op directly, so the fixation type is copied before the call and put
  // back for a short text. The length is that of the trimmed text.
  if (c.size() <= 10) op.tipoFija = tipoFija;
}

RegistroFiguras RegistroFS(const VentanaPrueba& v) {
  RegistroFiguras r = RegistroFigurasDeVentana(v);
  r.opciones = CadenaOpcionesFS(v.op) + QLatin1Char('0');
  r.propio = CadenaFiguras(v.op.marcasFiguras);
  return r;
}

void AplicaRegistroFS(VentanaPrueba& v, const RegistroFiguras& r) {
  // The fixation colour is not stored: each set keeps its own.
  AplicaRegistroFiguras(v, r);
  AplicaOpcionesResultadoFS(v.op, r.opciones);
  v.op.marcasFiguras = MarcasDeCadena(r.propio);
}

void InstalaResultadosFS(DefinicionPrueba& d) {
  InstalaResultados<RegistroFiguras>(d, {Lee, Escribe, RegistroFS, AplicaRegistroFS});
}

}  // namespace veq
