#include "programs/gabor_single/resultados_gs.h"

#include "common/archivo_secuencial.h"
#include "common/nombre_resultado.h"
#include "common/numeros.h"
#include "common/textos_lectura.h"
#include "platform/files.h"
#include "shell/archivos_prueba.h"
#include "shell/ventana_prueba.h"

namespace veq {

namespace {

constexpr int kDatos = 12;        // parameter texts stored (the fixation box is stored in twips)

// Either separator, as the parameter boxes are stored in the machine's own.
bool EsNumero(const QString& texto) { return LeeNumero(texto, SeparadorDecimal()).has_value(); }

}  // namespace

std::optional<ResultadoSesionGS> LeeResultadoGS(const QByteArray& bytes, QString* detalle) {
  LectorSecuencial lector(bytes);
  ResultadoSesionGS r;

  if (!LeeCabeceraRegistro(lector, r, detalle)) return std::nullopt;

  for (int i = 0; i < kDatos; ++i) r.datos.append(lector.texto());
  r.opciones = lector.texto();
  r.lado = lector.texto();
  r.fijacion = lector.texto();
  r.modoSonido = lector.texto();
  r.conjuntoColor = lector.texto();
  r.ojo = lector.texto();
  if (!lector.ok()) {
    FallaLectura(detalle, textosLectura().parte.arg(textosLectura().parametros, lector.detalle()));
    return std::nullopt;
  }

  // An option text longer than nine characters marks the older media line (no binaural).
  r.medioAntiguo = r.opciones.size() > 9;
  r.musica = lector.texto();
  r.video = lector.texto();
  r.binaural = r.medioAntiguo ? 0 : lector.entero();

  r.aciertos = lector.entero();
  r.fallos = lector.entero();
  r.tiempoMedio = lector.simple();
  r.cuentaMedia = lector.entero();
  if (!lector.ok()) {
    FallaLectura(detalle, textosLectura().parte.arg(textosLectura().medios, lector.detalle()));
    return std::nullopt;
  }

  std::array<ColorRGB, 6> colores{};
  for (int k = 0; k < 4; ++k) LeeColor(lector, colores[static_cast<size_t>(k)]);
  if (!lector.ok()) {
    FallaLectura(detalle, textosLectura().parte.arg(textosLectura().colores, lector.detalle()));
    return std::nullopt;
  }
  // The older layout has four colour lines and ends there; a file that stops anywhere else
  // (or inside a line) is damaged, never taken for the older layout.
  r.coloresAntiguos = lector.finDeArchivo();
  if (r.coloresAntiguos) {
    r.normal = {colores[2], colores[0], ColorRGB{0, 0, 0}};
    r.syntonic = {colores[1], colores[3], ColorRGB{153, 204, 255}};
  } else {
    for (int k = 4; k < 6; ++k) LeeColor(lector, colores[static_cast<size_t>(k)]);
    if (!lector.ok()) {
      FallaLectura(detalle, textosLectura().parte.arg(textosLectura().colores, lector.detalle()));
      return std::nullopt;
    }
    r.normal = {colores[0], colores[1], colores[2]};
    r.syntonic = {colores[3], colores[4], colores[5]};
  }

  // What applying needs as numbers is checked before anything is applied.
  if (r.opciones.size() < 9) {
    FallaLectura(detalle, textosLectura().caracteres.arg(textosLectura().textoOpciones).arg(r.opciones.size()));
    return std::nullopt;
  }
  for (int i = 0; i < 9; ++i)
    if (!r.opciones.at(i).isDigit()) {
      FallaLectura(detalle, textosLectura().noEsCifra.arg(textosLectura().cifraOpcion.arg(i + 1)));
      return std::nullopt;
    }
  for (int fila : {7, 10})
    if (!EsNumero(r.datos[fila])) {
      FallaLectura(detalle, textosLectura().noEsNumero.arg(textosLectura().contrasteFila.arg(fila)));
      return std::nullopt;
    }
  if (!ColoresValidos(r.normal, r.syntonic)) {
    FallaLectura(detalle, textosLectura().fueraDe.arg(textosLectura().color).arg(0).arg(255));
    return std::nullopt;
  }
  return r;
}

QByteArray EscribeResultadoGS(const ResultadoSesionGS& r) {
  EscritorSecuencial e;
  EscribeCabeceraRegistro(e, r);
  QStringList datos = r.datos;
  while (datos.size() < kDatos) datos.append(QString());
  for (int i = 0; i <= 4; ++i) e.texto(datos[i]);
  e.finRegistro();
  for (int i = 5; i <= 10; ++i) e.texto(datos[i]);
  e.finRegistro();
  e.texto(datos[11]).texto(r.opciones).texto(r.lado).texto(r.fijacion).texto(r.modoSonido)
      .texto(r.conjuntoColor).texto(r.ojo).finRegistro();
  EscribeFinRegistro(e, r);
  return e.bytes();
}

namespace {

// The window's state as this program stores it.
ResultadoSesionGS ResultadoDeVentana(const VentanaPrueba& v) {
  ResultadoSesionGS r;
  TomaComunDeVentana(v, r);
  r.opciones = v.CadenaOpciones();
  r.lado = v.TextoLado();
  return r;
}

// Puts a checked file into the panels (the items, not yet the results shown).
void AplicaResultado(VentanaPrueba& v, const ResultadoSesionGS& r) {
  AplicaComunAVentana(v, r);
  v.LeeOpciones(r.opciones);
  // A side that is not even a number is both; a number of no side leaves the side as it was.
  if (!LeeNumero(r.lado, v.separadorLocal)) v.op.lado = 2;
  else if (const std::optional<int> lado = VentanaPrueba::LadoDeTexto(r.lado)) v.op.lado = *lado;
}

}  // namespace

void InstalaResultadosGS(DefinicionPrueba& d) {
  InstalaResultados(d, ArchivoResultados<ResultadoSesionGS>{LeeResultadoGS, EscribeResultadoGS,
                                                          ResultadoDeVentana, AplicaResultado});
}

}  // namespace veq
