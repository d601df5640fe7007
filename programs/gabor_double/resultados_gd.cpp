/*
 * Converts double-Gabor results between file bytes, a ResultadoSesionGD and the window. On
 * reading, LeeResultadoGD decodes and checks the bytes, and AplicaResultado puts the record into
 * the window. On saving, ResultadoDeVentana collects the window's state and EscribeResultadoGD
 * lays it out as lines. InstalaResultadosGD hands these four functions to the shell. The file is
 * sequential, so the order of the reads and writes is the format itself: reader and writer must
 * change together.
 */
#include "programs/gabor_double/resultados_gd.h"

#include "common/archivo_secuencial.h"
#include "common/nombre_resultado.h"
#include "common/numeros.h"
#include "common/textos_lectura.h"
#include "platform/files.h"
#include "programs/gabor_double/preferencias_gd.h"
#include "shell/archivos_prueba.h"
#include "shell/ventana_prueba.h"

namespace veq {

namespace {

constexpr int kDatos = 12;
constexpr int kDigitos = 8;

bool EsNumero(const QString& texto) { return LeeNumero(texto, SeparadorDecimal()).has_value(); }

}  // namespace

std::optional<ResultadoSesionGD> LeeResultadoGD(const QByteArray& bytes, QString* detalle) {
  LectorSecuencial lector(bytes);
  ResultadoSesionGD r;

  if (!LeeCabeceraRegistro(lector, r, detalle)) return std::nullopt;

  for (int i = 0; i < kDatos; ++i) r.datos.append(lector.texto());
  r.opciones = lector.texto();
  r.variacion = lector.texto();
  r.fijacion = lector.texto();
  const QString item9a = lector.texto();
  const QString item9b = lector.texto();
  const QString item9c = lector.texto();
  // Checked before item9a picks the layout, since a read that failed says nothing about which
  // layout the file has.
  if (!lector.ok())
    return FallaLectura(detalle, textosLectura().parte.arg(textosLectura().parametros, lector.detalle()));

  // A media file name where the sound mode stands marks the older layout.
  r.antiguo = item9a.size() > 1;
  // A sound mode is one character, so "2" means the current layout and "rio.mp4" the older one.
  // There the three items just read are dropped and fixed values stand in for them.
  if (r.antiguo) {
    r.modoSonido = QStringLiteral("1");
    r.conjuntoColor = QStringLiteral("0");
    r.ojo = QStringLiteral("0");
    r.conBinaural = false;
  } else {
    r.modoSonido = item9a;
    r.conjuntoColor = item9b;
    r.ojo = item9c;
  }
  r.musica = lector.texto();
  r.video = lector.texto();
  // The older layout has no binaural item; reading one would take the hit count and shift every
  // item after it.
  if (!r.antiguo) r.binaural = lector.entero();

  r.aciertos = lector.entero();
  r.fallos = lector.entero();
  r.tiempoMedio = lector.simple();
  r.cuentaMedia = lector.entero();
  if (!lector.ok()) return FallaLectura(detalle, textosLectura().parte.arg(textosLectura().medios, lector.detalle()));

  // Four colours are stored here, background and flash for each set, so c[2] starts the syntonic
  // set. The fixation colours are filled in.
  if (r.antiguo) {
    std::array<ColorRGB, 4> c{};
    for (ColorRGB& color : c) LeeColor(lector, color);
    if (!lector.ok()) return FallaLectura(detalle, textosLectura().parte.arg(textosLectura().colores, lector.detalle()));
    r.normal = {c[0], c[1], ColorRGB{0, 0, 0}};
    r.syntonic = {c[2], c[3], ColorRGB{153, 204, 255}};
  } else {
    if (!LeeConjuntos(lector, kRanurasGabor, r.normal, r.syntonic)) return FallaLectura(detalle, textosLectura().parte.arg(textosLectura().colores, lector.detalle()));
  }

  // What applying needs as numbers is checked before anything is applied.
  if (r.opciones.size() < kDigitos)
    return FallaLectura(detalle, textosLectura().caracteres.arg(textosLectura().textoOpciones).arg(r.opciones.size()));
  // Only the first eight characters must be digits; a longer text passes whatever follows them.
  for (int i = 0; i < kDigitos; ++i)
    if (!r.opciones.at(i).isDigit())
      return FallaLectura(detalle, textosLectura().noEsCifra.arg(textosLectura().cifraOpcion.arg(i + 1)));
  // Rows 7 and 10 are the initial and final contrast; the other parameter texts are not checked
  // here.
  for (int fila : {7, 10})
    if (!EsNumero(r.datos[fila]))
      return FallaLectura(detalle, textosLectura().noEsNumero.arg(textosLectura().contrasteFila.arg(fila)));
  // One colour out of range refuses the whole result, whereas the preference reader clamps it.
  if (!ColoresValidos(r.normal, r.syntonic))
    return FallaLectura(detalle, textosLectura().fueraDe.arg(textosLectura().color).arg(0).arg(255));
  return r;
}

QByteArray EscribeResultadoGD(const ResultadoSesionGD& r) {
  EscritorSecuencial e;
  EscribeCabeceraRegistro(e, r);
  // Padded on a copy, because the loops below index up to row 11 whatever the list's length.
  QStringList datos = r.datos;
  while (datos.size() < kDatos) datos.append(QStringLiteral("0"));
  for (int i = 0; i <= 4; ++i) e.texto(datos[i]);
  e.finRegistro();
  for (int i = 5; i <= 8; ++i) e.texto(datos[i]);
  e.finRegistro();
  for (int i = 9; i <= 11; ++i) e.texto(datos[i]);
  e.finRegistro();
  e.texto(r.opciones).texto(r.variacion).texto(r.fijacion).finRegistro();
  e.texto(r.modoSonido).texto(r.conjuntoColor).texto(r.ojo).finRegistro();
  EscribeFinRegistro(e, r);
  return e.bytes();
}

namespace {

// The window's state as this program stores it. Each parameter goes through a single and back
// to text; a box left empty (Esc, never confirmed) is stored as the number it reads, 0.
ResultadoSesionGD ResultadoDeVentana(const VentanaPrueba& v) {
  ResultadoSesionGD r;
  TomaComunDeVentana(v, r);
  r.opciones = v.CadenaOpciones();
  r.variacion = QString::number(v.op.variacion);
  return r;
}

void AplicaResultado(VentanaPrueba& v, const ResultadoSesionGD& r) {
  AplicaComunAVentana(v, r);
  v.LeeOpciones(r.opciones);
  // Must follow LeeOpciones, whose third digit also sets the variation. With "01101011" and a
  // stored "3", the digit gives 1 and this makes it 3; a stored "7" gives 0.
  const int variacion = EnteroDeTexto(r.variacion, v.separadorLocal);
  v.op.variacion = variacion < 0 || variacion > 3 ? 0 : variacion;
  v.FrmNormal.hide();
  v.FrmSyntonic.hide();
}

}  // namespace

void InstalaResultadosGD(DefinicionPrueba& d) {
  InstalaResultados(d, ArchivoResultados<ResultadoSesionGD>{LeeResultadoGD, EscribeResultadoGD,
                                                          ResultadoDeVentana, AplicaResultado});
}

}  // namespace veq
