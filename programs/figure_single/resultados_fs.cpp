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
  if (c.size() <= 10) op.tipoFija = tipoFija;
}

RegistroFiguras RegistroFS(const VentanaPrueba& v) {
  RegistroFiguras r = RegistroFigurasDeVentana(v);
  r.opciones = CadenaOpcionesFS(v.op) + QLatin1Char('0');
  r.propio = CadenaFiguras(v.op.marcasFiguras);
  return r;
}

void AplicaRegistroFS(VentanaPrueba& v, const RegistroFiguras& r) {
  AplicaCabeceraResultado(v, r);
  for (int i = 0; i < r.datos.size() && i < static_cast<int>(kOrdenFilasFiguras.size()); ++i)
    v.PonValorFila(i, Rdecimal(r.datos.at(i), v.separadorLocal));
  AplicaOpcionesResultadoFS(v.op, r.opciones);
  v.op.marcasFiguras = MarcasDeCadena(r.propio);
  v.op.tamanoFijacion = EnteroDeTexto(r.fijacion, v.separadorLocal);
  const int filaFijacion = v.FilaDeRol(RolFila::Fijacion);
  if (filaFijacion >= 0) v.PonValorFila(filaFijacion, static_cast<float>(v.op.tamanoFijacion / 15));
  v.op.modoSonido = r.ModoSonido();
  v.op.conjuntoColor = r.Conjunto();
  v.op.ojo = r.Ojo();
  v.Ojo.setText(v.texto(QStringLiteral("ojo"), v.op.ojo));
  AplicaMedios(v, r.musica, r.video, r.medioAntiguo ? std::optional<int>(0) : std::optional<int>(r.binaural));
  v.ses.aciertos = r.aciertos;
  v.ses.fallos = r.fallos;
  v.ses.tiempoMedio = r.tiempoMedio;
  v.ses.respuestasMedia = r.cuentaMedia;
  // The fixation colour is not stored: each set keeps its own.
  ConjuntoColores normal = v.conjuntos[0], syntonic = v.conjuntos[1];
  for (size_t k = 0; k < r.normal.size() && k < normal.size(); ++k) normal[k] = r.normal[k];
  for (size_t k = 0; k < r.syntonic.size() && k < syntonic.size(); ++k) syntonic[k] = r.syntonic[k];
  v.PonConjuntos(normal, syntonic);
}

void InstalaResultadosFS(DefinicionPrueba& d) {
  InstalaResultados<RegistroFiguras>(d, {Lee, Escribe, RegistroFS, AplicaRegistroFS});
}

}  // namespace veq
