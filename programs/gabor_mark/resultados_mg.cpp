/*
 * Translates a marking session between the bytes of a result file, a ResultadoSesionMG record and
 * the window. Reading goes through LeeResultadoMG to a checked record, which AplicaResultado puts
 * into the window; saving takes the opposite path through ResultadoDeVentana and
 * EscribeResultadoMG. Reader and writer share kOrden, so a change of row order affects both. The
 * length of the option text decides which of two layouts a record has, and the checks made while
 * reading allow the later indexing.
 */
#include "programs/gabor_mark/resultados_mg.h"

#include "common/archivo_secuencial.h"
#include "common/nombre_resultado.h"
#include "common/numeros.h"
#include "common/textos_lectura.h"
#include "platform/files.h"
#include "shell/archivos_prueba.h"
#include "programs/gabor_mark/ensayo_mg.h"
#include "shell/ventana_prueba.h"

namespace veq {

namespace {

constexpr int kDatos = 10;
// Rows in the order of lines 5 and 6: the frequency (9) before the final contrast (8).
constexpr int kOrden[kDatos] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 8};

}  // namespace

std::optional<ResultadoSesionMG> LeeResultadoMG(const QByteArray& bytes, QString* detalle) {
  LectorSecuencial lector(bytes);
  ResultadoSesionMG r;
  if (!LeeCabeceraRegistro(lector, r, detalle)) return std::nullopt;

  // The texts arrive in file order and the double loop puts them in row order: row 8 is found at k
  // = 9, the tenth text, and row 9 at k = 8.
  QStringList enLinea;
  for (int i = 0; i < kDatos; ++i) enLinea.append(lector.texto());
  for (int fila = 0; fila < kDatos; ++fila)
    for (int k = 0; k < kDatos; ++k)
      if (kOrden[k] == fila) r.datos.append(enLinea[k]);
  // These six stay text, so an item that is not a number does not stop the reading here;
  // AplicaResultado interprets them.
  r.opciones = lector.texto();
  r.lado = lector.texto();
  r.fijacion = lector.texto();
  r.conjuntoColor = lector.texto();
  r.modoSonido = lector.texto();
  r.ojo = lector.texto();
  if (!lector.ok()) return FallaLectura(detalle, textosLectura().parte.arg(textosLectura().parametros, lector.detalle()));

  r.musica = lector.texto();
  r.video = lector.texto();
  // The layout is known only once the option text is read. Asking an older file for this index
  // would consume the hit count and shift the items after it.
  if (!r.esAntiguo()) r.binaural = lector.entero();
  r.aciertos = lector.entero();
  r.fallos = lector.entero();
  r.tiempoMedio = lector.simple();
  r.contrasteMedio = lector.simple();
  r.cuentaMedia = lector.entero();
  if (!lector.ok()) return FallaLectura(detalle, textosLectura().parte.arg(textosLectura().medios, lector.detalle()));
  if (!LeeConjuntos(lector, kRanurasGabor, r.normal, r.syntonic)) return FallaLectura(detalle, textosLectura().parte.arg(textosLectura().colores, lector.detalle()));

  // AplicaResultado reads position 9 of an older text, so nine characters are checked there;
  // anything beyond them is ignored.
  const int digitos = r.esAntiguo() ? 9 : 8;
  if (r.opciones.size() < 8) return FallaLectura(detalle, textosLectura().caracteres.arg(textosLectura().textoOpciones).arg(r.opciones.size()));
  for (int i = 0; i < digitos; ++i)
    if (!r.opciones.at(i).isDigit())
      return FallaLectura(detalle, textosLectura().noEsCifra.arg(textosLectura().cifraOpcion.arg(i + 1)));
  for (int fila : {7, 8})
    if (!LeeNumero(r.datos[fila], SeparadorDecimal()))
      return FallaLectura(detalle, textosLectura().noEsNumero.arg(textosLectura().contrasteFila.arg(fila)));
  if (!ColoresValidos(r.normal, r.syntonic))
    return FallaLectura(detalle, textosLectura().fueraDe.arg(textosLectura().color).arg(0).arg(255));
  return r;
}

QByteArray EscribeResultadoMG(const ResultadoSesionMG& r) {
  EscritorSecuencial e;
  EscribeCabeceraRegistro(e, r);
  // A record with fewer than ten texts still gives ten items, the absent ones empty, so the line
  // layout holds.
  auto dato = [&r](int fila) { return fila < r.datos.size() ? r.datos.at(fila) : QString(); };
  for (int k = 0; k < kDatos; ++k) {
    e.texto(dato(kOrden[k]));
    // k = 4 closes the line of rows 0 to 4, and k = 9 the line that ends with row 8.
    if (k == 4 || k == kDatos - 1) e.finRegistro();
  }
  e.texto(r.opciones).texto(r.lado).texto(r.fijacion).texto(r.conjuntoColor).texto(r.modoSonido)
      .texto(r.ojo).finRegistro();
  EscribeFinRegistro(e, r);
  return e.bytes();
}

namespace {

ResultadoSesionMG ResultadoDeVentana(const VentanaPrueba& v) {
  ResultadoSesionMG r;
  TomaComunDeVentana(v, r);
  r.opciones = v.CadenaOpciones();
  r.lado = v.TextoLado();
  r.contrasteMedio = Simple(v.ses.contrasteMedio);
  return r;
}

void AplicaResultado(VentanaPrueba& v, const ResultadoSesionMG& r) {
  const QChar sep = v.separadorLocal;
  AplicaComunAVentana(v, r);
  if (r.esAntiguo()) {
    // The older layout: its own option digits, and the sound mode where the colour set stands.
    auto d = [&r](int posicion) { return r.opciones.at(posicion - 1) == QLatin1Char('1') ? 1 : 0; };
    v.op.marcaOrientacion = d(1);
    v.op.marcaPosicion = d(2);
    v.op.sonido = d(4);
    v.op.leyendas = d(5);
    v.op.fijacion = d(6);
    v.op.tipoFija = d(7);
    v.op.puntero = 0;
    v.op.flash = 1;
    v.op.copiaMarca = v.op.marcaPosicion;
    v.op.conjuntoColor = d(9);
    // The first character alone counts: "2x" gives 2, while a letter gives -1 and ends as 0, like
    // the digits 4 to 9.
    const QString cuarto = r.conjuntoColor.trimmed();
    const int sonido = cuarto.isEmpty() ? 0 : cuarto.at(0).digitValue();
    v.op.modoSonido = sonido < 0 || sonido > 3 ? 0 : sonido;
    const std::optional<double> ojo = LeeNumero(r.ojo, sep);
    v.op.ojo = ojo && *ojo >= 0 && *ojo <= 2 ? RedondeaEntero(*ojo) : 0;
    v.Ojo.setText(v.texto(QStringLiteral("ojo"), v.op.ojo));
  } else {
    v.LeeOpciones(r.opciones);
  }
  // A side text that is not recognised leaves the window's present choice.
  if (const std::optional<int> lado = VentanaPrueba::LadoDeTexto(r.lado)) v.op.lado = *lado;
}

}  // namespace

void InstalaResultadosMG(DefinicionPrueba& d) {
  InstalaResultados(d, ArchivoResultados<ResultadoSesionMG>{LeeResultadoMG, EscribeResultadoMG,
                                                          ResultadoDeVentana, AplicaResultado});
}

}  // namespace veq
