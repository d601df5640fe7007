/*
 * Turns a RegistroUmbral into the bytes of a result file and back. Saving checks the id and the
 * name, makes the folder and replaces the file with bytes built in memory. Loading goes from path
 * to bytes to one forward pass over a LectorSecuencial, filling a local record that is handed out
 * only at the end. Items are found by position alone, so reads and writes must keep the same
 * order, and both sides go through kFilasLinea for the rows.
 */
#include "programs/threshold_field/resultado_umbral.h"

#include "common/archivo_secuencial.h"
#include "common/nombre_resultado.h"
#include "common/numeros.h"
#include "platform/files.h"

#include <algorithm>
#include <cmath>

namespace veq {

namespace {

// Rows 0, 1, 2, 5, 3, 6 stand on the rows line, row 4 on the options line.
constexpr std::array<int, 6> kFilasLinea{FilaDistancia, FilaPresentacion, FilaEspera,
                                         FilaFijacion,  FilaEntreno,      FilaFilas};
// The largest grid the parameter limits allow; a file claiming more is damaged.
constexpr int kMaxFilas = 90;
constexpr int kMaxColumnas = 90;

bool Canal(int v) { return v >= 0 && v <= 255; }

// Takes all three channels before judging them, so a channel out of range does not leave the
// reader in the middle of a colour.
bool LeeColor(LectorSecuencial& l, ColorRGB& c) {
  c.r = l.entero();
  c.g = l.entero();
  c.b = l.entero();
  return Canal(c.r) && Canal(c.g) && Canal(c.b);
}

void EscribeColor(EscritorSecuencial& e, const ColorRGB& c) { e.entero(c.r).entero(c.g).entero(c.b).finRegistro(); }

// Leaves registro empty, which is how callers tell a failed read.
LecturaUmbral Falla(const QString& detalle) {
  LecturaUmbral r;
  r.detalle = detalle;
  return r;
}

}  // namespace

// The scale is built from default colours because only the counts and the mean contrast are taken
// from it.
QStringList ComponeCabecera(const RotulosUmbral& rotulos, const MedidasUmbral& m, QChar separador) {
  const ResumenUmbral s = CuentaResultados(m, CalculaContrastes({}, {}, separador));
  const QString sp = QStringLiteral(" ");
  const QString dp = QStringLiteral(": ");
  return {rotulos.titulo + QStringLiteral("   ") + QString::number(m.cuadricula.columnas) + QStringLiteral(" x ") +
              QString::number(m.cuadricula.filas),
          rotulos.aciertos + dp + QString::number(s.vistos) + sp + rotulos.fallos + dp + QString::number(s.fallados) +
              sp + rotulos.faltan + dp + QString::number(s.faltan) + sp,
          rotulos.contraste + dp + TextoSimple(s.contrasteMedio, separador) + sp};
}

int ColumnasDeCabecera(const QString& cabecera) {
  const qsizetype x = cabecera.lastIndexOf(QStringLiteral(" x "));
  if (x >= 0) {
    // For "Umbrales   10 x 6", i walks back from the blank before the x over 0 and 1, so the text
    // is "10". With no digit there the text is empty and toInt fails, as it does on overflow; both
    // give 0.
    qsizetype i = x;
    while (i > 0 && cabecera.at(i - 1).isDigit()) --i;
    bool ok = false;
    const int n = cabecera.mid(i, x - i).toInt(&ok);
    return ok ? n : 0;
  }
  // At most two digits are taken: "Campo 12" gives 12, "Campo 7" gives 7 and "123" gives 12.
  for (qsizetype i = 0; i < cabecera.size(); ++i) {
    if (!cabecera.at(i).isDigit()) continue;
    if (i + 1 < cabecera.size() && cabecera.at(i + 1).isDigit()) return cabecera.mid(i, 2).toInt();
    return cabecera.at(i).digitValue();
  }
  return 0;
}

// Writes the current layout even for a record read from an older one; r.cabeceras is not written
// back.
QByteArray BytesResultadoUmbral(const RegistroUmbral& r, const RotulosUmbral& rotulos, QChar separador) {
  const MedidasUmbral& m = r.medidas;
  const AjustesUmbral& a = r.ajustes;
  EscritorSecuencial e;
  EscribeCabecera(e, r.id, r.nombre, ComponeCabecera(rotulos, m, separador));
  const CalibradoUmbral& c = r.calibrado;
  e.simple(c.cero).simple(c.pitido).simple(c.distancia).simple(c.anchoPantalla).booleano(c.pulgadas).simple(c.final);
  e.finRegistro();
  for (int f : kFilasLinea) e.texto(TextoSimple(a.valor[size_t(f)], separador));
  e.finRegistro();
  // The reader knows this layout by an option text longer than four characters. The 0 that closes
  // the next line fills the place of an integer the reader skips.
  e.texto(TextoSimple(a.valor[FilaBlanco], separador)).texto(CadenaOpciones(a.opciones));
  e.entero(a.modoColor).entero(a.ojo).entero(0).finRegistro();
  for (const ColoresUmbral& k : a.colores) {
    EscribeColor(e, k.fondo);
    EscribeColor(e, k.blanco);
    EscribeColor(e, k.marco);
    EscribeColor(e, k.fijacion);
  }
  // The point vectors must already hold puntos() entries, as they do after Redimensiona. The
  // training counts form a second block, so the reader can accept a file that ends before them.
  const size_t n = static_cast<size_t>(m.puntos());
  for (size_t p = 0; p < n; ++p) e.entero(m.nivel[p]).booleano(m.marca[p]).booleano(m.presentado[p]).finRegistro();
  for (size_t p = 0; p < n; ++p) e.entero(m.aciertos[p]).entero(m.veces[p]).finRegistro();
  return e.bytes();
}

LecturaUmbral LeeResultadoUmbral(const QByteArray& bytes, double anchoVentana, double altoVentana) {
  LectorSecuencial l(bytes);
  const LecturaCabecera cab = LeeCabecera(l);
  if (!cab.completa()) return Falla(cab.detalle.isEmpty() ? QStringLiteral("no result head") : cab.detalle);
  RegistroUmbral r;
  r.id = cab.cabecera.id;
  r.nombre = cab.cabecera.segundo;
  r.cabeceras = cab.cabecera.lineas;
  // With a single report line, each point below carries only its level and mark.
  const bool antiguoPuntos = cab.cabecera.cuenta == 1;

  CalibradoUmbral& c = r.calibrado;
  c.cero = l.simple();
  c.pitido = l.simple();
  c.distancia = l.simple();
  c.anchoPantalla = l.simple();
  c.pulgadas = l.booleano();
  c.final = l.simple();

  // The items stay as texts here, because the length of item2 decides what item1 means: the target
  // size when item2 has more than four characters, otherwise the options.
  std::array<QString, 6> filas;
  for (QString& t : filas) t = l.texto();
  const QString item1 = l.texto();
  const QString item2 = l.texto();
  const int modo = l.entero();
  const int ojo = l.entero();
  // It must still be read, or the colours would start one item early.
  l.entero();  // not used
  if (!l.ok()) return Falla(l.detalle());
  const bool actual = item2.size() > 4;

  AjustesUmbral& a = r.ajustes;
  for (ColoresUmbral& k : a.colores) {
    bool bien = LeeColor(l, k.fondo) && LeeColor(l, k.blanco) && LeeColor(l, k.marco);
    if (actual) {
      // The read stands before bien so that it runs even after a bad channel. Reader failures are
      // tested first below, so they keep their own detail.
      bien = LeeColor(l, k.fijacion) && bien;
    } else {
      k.fijacion = k.blanco;
    }
    if (!l.ok()) return Falla(l.detalle());
    if (!bien) return Falla(QStringLiteral("a colour channel outside 0..255"));
  }
  if (modo < 0 || modo > 2 || ojo < 0 || ojo > 2) return Falla(QStringLiteral("colour mode or eye outside 0..2"));

  // Texts go to the rows in file order, not row order: the fourth lands in row 5 and the fifth in
  // row 3.
  for (size_t i = 0; i < kFilasLinea.size(); ++i) a.valor[size_t(kFilasLinea[i])] = Rdecimal(filas[i]);
  const QString opciones = actual ? item2 : item1;
  // A missing character counts as 0, so "011" gives 0, 1, 1, 0.
  for (int k = 0; k < 4; ++k) a.opciones[size_t(k)] = k < opciones.size() && opciones.at(k) == QLatin1Char('1');
  if (actual) {
    a.valor[FilaBlanco] = Rdecimal(item1);
    a.opciones[OpcionConMarcos] = opciones.size() > 4 && opciones.at(4) == QLatin1Char('1');
    a.opciones[OpcionConFijacion] = opciones.size() > 5 && opciones.at(5) == QLatin1Char('1');
  } else {
    a.valor[FilaBlanco] = 16;
    a.opciones[OpcionConMarcos] = 1;
    a.opciones[OpcionConFijacion] = 1;
  }
  // Without a seventh character the option becomes 0, and only this flag tells that 0 from one
  // read in the file.
  r.conTipoFijacion = opciones.size() > 6;
  a.opciones[OpcionTipoFijacion] = r.conTipoFijacion && opciones.at(6) == QLatin1Char('1');
  a.modoColor = modo;
  a.ojo = ojo;

  // The grid stands as the file was made, on its own screen's aspect.
  const float divisiones = a.valor[FilaFilas];
  // NaN would pass both comparisons, hence the isfinite test. The cast below cuts the fraction, so
  // 90.9 is accepted as 90 rows, while 0.9 is refused because it would leave none.
  if (!std::isfinite(divisiones) || divisiones < 1 || divisiones >= kMaxFilas + 1)
    return Falla(QStringLiteral("vertical divisions outside 1..%1").arg(kMaxFilas));
  Cuadricula g;
  g.filas = static_cast<int>(divisiones);
  g.columnas = r.cabeceras.isEmpty() ? 0 : ColumnasDeCabecera(r.cabeceras.front());
  if (g.columnas <= 0) g.columnas = ColumnasPara(g.filas, anchoVentana, altoVentana);
  // Covers columns from the head and from the window alike, before anything is sized: at most 90 x
  // 90 = 8100 points.
  if (g.columnas > kMaxColumnas) return Falla(QStringLiteral("horizontal divisions above %1").arg(kMaxColumnas));

  MedidasUmbral& m = r.medidas;
  m.Redimensiona(g);
  const size_t n = static_cast<size_t>(g.puntos());
  for (size_t p = 0; p < n; ++p) {
    m.nivel[p] = l.entero();
    m.marca[p] = l.booleano();
    // Reading a flag that the older layout lacks would swallow the next point's level.
    m.presentado[p] = antiguoPuntos ? true : l.booleano();
    if (!l.ok()) return Falla(l.detalle());
    if (m.nivel[p] < 0 || m.nivel[p] > NivelEspera) return Falla(QStringLiteral("a level outside 0..15"));
  }
  // A file may end after the points, and the counts then stay as Redimensiona left them. Once the
  // block begins, all n pairs must be there.
  if (!l.finDeArchivo()) {
    for (size_t p = 0; p < n; ++p) {
      m.aciertos[p] = l.entero();
      m.veces[p] = l.entero();
    }
    if (!l.ok()) return Falla(l.detalle());
  }
  // The loaded results count as present in memory, so a new run asks before measuring over them,
  // and as already saved.
  m.memoriaLimpia = false;
  m.sinGrabar = false;
  LecturaUmbral lectura;
  lectura.registro = std::move(r);
  return lectura;
}

LecturaUmbral LeeResultadoUmbral(const QString& ruta, double anchoVentana, double altoVentana) {
  const std::optional<QByteArray> bytes = platform::readAll(ruta);
  if (!bytes) return Falla(ruta + QStringLiteral(": cannot be opened"));
  LecturaUmbral r = LeeResultadoUmbral(*bytes, anchoVentana, altoVentana);
  if (!r.registro) r.detalle = ruta + QStringLiteral(": ") + r.detalle;
  return r;
}

bool GrabaResultadoUmbral(const QString& carpeta, const RegistroUmbral& r, const RotulosUmbral& rotulos,
                          QChar separador, QString* error) {
  // Both checks come before the folder is created, so a refused record changes nothing on disk.
  if (!textoAlmacenable(r.id) || !textoAlmacenable(r.nombre)) {
    if (error) *error = r.nombre + QStringLiteral(": the patient ID or the name cannot be stored");
    return false;
  }
  // The name becomes the last part of the path, and a separator in it would lead to another
  // folder.
  if (r.nombre.isEmpty() || r.nombre.contains(QLatin1Char('/')) || r.nombre.contains(QLatin1Char('\\')) ||
      r.nombre == QStringLiteral("..")) {
    if (error) *error = r.nombre + QStringLiteral(": not a result name");
    return false;
  }
  if (!platform::createFolder(carpeta)) {
    if (error) *error = carpeta + QStringLiteral(": the folder cannot be created");
    return false;
  }
  return platform::replaceAtomically(carpeta + QLatin1Char('/') + r.nombre, BytesResultadoUmbral(r, rotulos, separador),
                                     error);
}

}  // namespace veq
