/*
 * Reads and writes a saved result record, and derives from it the figures, report lines and
 * progress points shown to the operator. Reading checks the record but keeps its texts in the
 * layout they came in; InterpretaResultado is where the older and the current layout are told
 * apart and turned into one set of values. ALayoutActual builds on that to give a record whose
 * texts follow the current layout, the one EscribeResultadoRejilla writes. The remaining functions
 * work on the counts alone and guard their own divisions.
 */
#include "programs/gabor_grid/resultados_pg.h"

#include "common/archivo_secuencial.h"
#include "common/nombre_resultado.h"
#include "common/numeros.h"
#include "common/textos_lectura.h"
#include "shell/archivos_prueba.h"

#include <algorithm>
#include <cmath>

namespace veq {

namespace {

// The header is written with exactly this many report lines, so that the items after it keep their
// line numbers.
constexpr int kLineasInforme = 3;

}  // namespace

std::optional<ResultadoRejilla> LeeResultadoRejilla(const QByteArray& bytes, QString* detalle) {
  LectorSecuencial l(bytes);
  ResultadoRejilla r;
  // The header reader is handed detalle too, so nothing is added to its message here.
  if (!LeeCabeceraRegistro(l, r, detalle)) return std::nullopt;

  for (QString& d : r.datos) d = l.texto();
  l.texto();  // the two empty texts of line 6
  l.texto();
  r.opciones = l.texto();
  // In the current layout the first two of these are empty and the last three are colour set,
  // sound kind and eye.
  for (QString& t : r.tras) t = l.texto();
  if (!l.ok()) return FallaLectura(detalle, textosLectura().parte.arg(textosLectura().parametros, l.detalle()));
  r.musica = l.entero();
  r.video = l.entero();
  // The older layout has no binaural index. Reading one there would take the hit count for it and
  // shift all the numbers that follow.
  if (!r.esAntiguo()) r.binaural = l.entero();
  r.resultados.aciertos = l.entero();
  r.resultados.fallos = l.entero();
  r.resultados.sumaTiempos = l.simple();
  r.resultados.ensayos = l.entero();
  r.resultados.contrasteMinimo = l.simple();
  if (!l.ok()) return FallaLectura(detalle, textosLectura().parte.arg(textosLectura().medios, l.detalle()));
  for (ColorRGB& c : r.normal) LeeColor(l, c);
  for (ColorRGB& c : r.syntonic) LeeColor(l, c);
  if (!l.ok()) return FallaLectura(detalle, textosLectura().parte.arg(textosLectura().colores, l.detalle()));

  if (r.opciones.size() < 8) return FallaLectura(detalle, textosLectura().caracteres.arg(textosLectura().textoOpciones).arg(r.opciones.size()));
  // Digits other than 0 and 1 are accepted; when the flags are taken, only '1' counts as set.
  for (int i = 0; i < r.opciones.size(); ++i)
    if (!r.opciones.at(i).isDigit())
      return FallaLectura(detalle, textosLectura().noEsCifra.arg(textosLectura().cifraOpcion.arg(i + 1)));
  for (int i = 0; i < kFilasRejilla; ++i)
    if (!LeeNumero(r.datos[static_cast<std::size_t>(i)]))
      return FallaLectura(detalle, textosLectura().noEsNumero.arg(textosLectura().fila.arg(i)));
  // The option text is item 1 of its line, so tras[2] is item 4, hence i + 2 in the message. Older
  // records are let through, since InterpretaResultado reads these texts in another way and falls
  // back to 0.
  if (!r.esAntiguo())
    for (int i = 2; i < 5; ++i)
      if (!LeeNumero(r.tras[static_cast<std::size_t>(i)]))
        return FallaLectura(detalle, textosLectura().noEsNumero.arg(textosLectura().itemDeLinea.arg(7).arg(i + 2)));
  // With no negative counts, hits plus misses can be 0 only when there were no clicks, which the
  // later division guards depend on.
  if (r.resultados.aciertos < 0 || r.resultados.fallos < 0 || r.resultados.ensayos < 0 ||
      !std::isfinite(r.resultados.sumaTiempos) || !std::isfinite(r.resultados.contrasteMinimo))
    return FallaLectura(detalle, textosLectura().fueraDeLimites.arg(textosLectura().resultado));
  if (!ColoresValidos(r.normal, r.syntonic))
    return FallaLectura(detalle, textosLectura().fueraDe.arg(textosLectura().color).arg(0).arg(255));
  return r;
}

QByteArray EscribeResultadoRejilla(const ResultadoRejilla& r) {
  EscritorSecuencial e;
  // A longer report is cut and a shorter one filled up with empty lines.
  QStringList informe = r.informe.mid(0, kLineasInforme);
  while (informe.size() < kLineasInforme) informe.append(QString());
  EscribeCabecera(e, r.id, r.fecha, informe);
  for (int i = 0; i < 5; ++i) e.texto(r.datos[static_cast<std::size_t>(i)]);
  e.finRegistro();
  for (int i = 5; i < kFilasRejilla; ++i) e.texto(r.datos[static_cast<std::size_t>(i)]);
  e.texto(QString()).texto(QString()).finRegistro();
  // Only eight digits fit the layout, so a longer option text loses its tail. The two empty texts
  // stand for tras[0] and tras[1], whatever they hold.
  e.texto(r.opciones.left(8)).texto(QString()).texto(QString());
  for (int i = 2; i < 5; ++i) e.texto(r.tras[static_cast<std::size_t>(i)]);
  e.finRegistro();
  // The binaural index is written even when the record has none, because a reader of the current
  // layout expects a number in this place.
  e.entero(r.musica).entero(r.video).entero(r.binaural.value_or(0)).finRegistro();
  const ResultadosRejilla& s = r.resultados;
  e.entero(s.aciertos).entero(s.fallos).simple(s.sumaTiempos).entero(s.ensayos)
      .simple(s.contrasteMinimo).finRegistro();
  EscribeColores(e, r.normal, r.syntonic);
  return e.bytes();
}

ResultadoInterpretado InterpretaResultado(const ResultadoRejilla& r, QChar sep) {
  ResultadoInterpretado x;
  for (int i = 0; i < kFilasRejilla; ++i)
    x.valores[static_cast<std::size_t>(i)] = Rdecimal(r.datos[static_cast<std::size_t>(i)], sep);
  // An index outside its range becomes 0 and does not make the record unusable.
  auto enRango = [](int v, int maximo) { return v < 0 || v > maximo ? 0 : v; };
  if (r.esAntiguo()) {
    // Older files held the contrasts as fractions; a current one may hold 1 % or less.
    if (x.valores[5] <= 1) {
      // Only the initial contrast is tested, but both are scaled, so the pair keeps one unit: 0.2
      // and 0.15 become 20 and 15.
      x.valores[5] = Simple(x.valores[5] * 100.0);
      x.valores[6] = Simple(x.valores[6] * 100.0);
    }
    // Positions count from 1, as digits do in the comments on the file layout.
    auto d = [&r](int posicion) { return r.opciones.at(posicion - 1) == QLatin1Char('1') ? 1 : 0; };
    x.opciones.sinEfecto1 = d(2);  // swapped in that layout
    x.opciones.sinEfecto2 = d(1);
    x.opciones.sonido = d(4);
    x.opciones.leyendas = d(5);
    // Pointer and flash are not taken from the older option text; they get fixed values.
    x.opciones.puntero = 0;
    x.opciones.flash = 1;
    x.conjuntoColor = d(9);
    const QString cuarto = r.tras[2].trimmed();
    // Only the first character counts. A character that is no digit has the value -1, which
    // enRango turns into 0, the same as an empty text.
    x.modoSonido = enRango(cuarto.isEmpty() ? 0 : cuarto.at(0).digitValue(), 3);
    const std::optional<double> ojo = LeeNumero(r.tras[4], sep);
    x.ojo = ojo ? enRango(RedondeaEntero(*ojo), 2) : 0;
  } else {
    x.opciones = LeeOpcionesRejilla(r.opciones);
    x.conjuntoColor = enRango(EnteroDeTexto(r.tras[2], sep), 1);
    x.modoSonido = enRango(EnteroDeTexto(r.tras[3], sep), 3);
    x.ojo = enRango(EnteroDeTexto(r.tras[4], sep), 2);
  }
  return x;
}

ResultadoRejilla ALayoutActual(const ResultadoRejilla& r, QChar sep) {
  const ResultadoInterpretado x = InterpretaResultado(r, sep);
  // Starting from a copy keeps the header, results and colours; only what depends on the layout is
  // replaced below.
  ResultadoRejilla a = r;
  for (int i = 0; i < kFilasRejilla; ++i)
    a.datos[static_cast<std::size_t>(i)] = TextoSimple(x.valores[static_cast<std::size_t>(i)], sep);
  // The flags are written back in the current digit order, which undoes the swap of the older
  // layout.
  a.opciones = CadenaOpcionesRejilla(x.opciones);
  a.tras = {QString(), QString(), QString::number(x.conjuntoColor), QString::number(x.modoSonido),
            QString::number(x.ojo)};
  a.binaural = r.binaural.value_or(0);
  return a;
}

// ---------------------------------------------------------------------------------------------

std::array<QString, 6> ValoresResultados(const ResultadosRejilla& r, QChar sep) {
  std::array<QString, 6> v;
  const int total = r.aciertos + r.fallos;
  // Without clicks there is nothing to divide by, and all six texts read "0", the time and the
  // contrast included.
  if (total == 0) {
    v.fill(QStringLiteral("0"));
    return v;
  }
  v[0] = QString::number(r.aciertos);
  v[1] = QString::number(r.fallos);
  // Each percentage is rounded by itself from its own count: 2 hits and 1 miss give 67 and 33.
  v[2] = QString::number(RedondeaEntero(r.aciertos * 100.0 / total));
  v[3] = QString::number(RedondeaEntero(r.fallos * 100.0 / total));
  // Clicks can exist without a finished trial, as a trial counts only after its third click, so
  // this needs its own guard. 10 s over 3 trials gives 3.33.
  v[4] = r.ensayos == 0 ? QStringLiteral("0")
                        : TextoNumero(Redondea(static_cast<double>(r.sumaTiempos) / r.ensayos, 2), sep);
  // The contrast is kept as a fraction and shown in %: 0.153 reads 15.3.
  v[5] = Formato(static_cast<double>(r.contrasteMinimo) * 100.0, QStringLiteral("##0.0"), sep);
  return v;
}

std::array<QString, 3> LineasInforme(const std::array<QString, 3>& rotulos,
                                     const std::array<QString, 6>& v) {
  // A negative width is taken as 0, so a first or second label much longer than the third only
  // loses the alignment.
  auto blancos = [](qsizetype n) { return QString(std::max<qsizetype>(0, n), QLatin1Char(' ')); };
  const qsizetype p0 = rotulos[0].size(), p1 = rotulos[1].size(), p2 = rotulos[2].size();
  // The padding lines up the equals signs on the third label. For labels of 4, 5 and 8 characters
  // it is 6, 5 and 2 blanks, and each label ends at 10.
  return {blancos(p2 - p0 + 2) + rotulos[0] + QStringLiteral(" = ") + v[0] + QStringLiteral(" - ") +
              v[2] + QStringLiteral(" %"),
          blancos(p2 - p1 + 2) + rotulos[1] + QStringLiteral(" = ") + v[1] + QStringLiteral(" - ") +
              v[3] + QStringLiteral(" %"),
          blancos(2) + rotulos[2] + QStringLiteral(" = ") + v[4] + QStringLiteral(" s; Cont min = ") +
              v[5]};
}

// ---------------------------------------------------------------------------------------------

std::optional<PuntoProgreso> PuntoDeResultado(const QString& nombre, const ResultadoRejilla& r) {
  const ResultadosRejilla& s = r.resultados;
  const int total = s.aciertos + s.fallos;
  // A point needs clicks for the hit percentage and at least one finished trial; other records
  // give no point.
  if (total <= 0 || s.ensayos <= 0) return std::nullopt;
  PuntoProgreso p;
  const qsizetype abre = nombre.indexOf(QLatin1Char('('));
  const qsizetype cierra = nombre.indexOf(QLatin1Char(')'));
  // The label takes ten characters after the opening bracket and six after the closing one:
  // "A(abcdefghij)klmnop" gives " abcdefghij-klmnop". A missing bracket leaves its part empty.
  p.etiqueta = QLatin1Char(' ') + (abre < 0 ? QString() : nombre.mid(abre + 1, 10)) +
               QLatin1Char('-') + (cierra < 0 ? QString() : nombre.mid(cierra + 1, 6));
  p.aciertos = Redondea(100.0 * s.aciertos / total, 2);
  p.contrasteMinimo = Redondea(100.0 * static_cast<double>(s.contrasteMinimo), 2);
  return p;
}

QString LineaProgreso(const PuntoProgreso& p, QChar sep) {
  // Both prefixes are two characters long, so marking a point does not shift its line.
  QString linea = (p.marcado ? QString(QChar(0x2022)) + QLatin1Char(' ') : QStringLiteral("  ")) +
                  p.etiqueta;
  auto hasta = [&linea](qsizetype columna, const QString& numero) {
    // Pads so that the number ends at the given column: after 20 characters, "75.0" gets 6 blanks
    // to end at 30. A line already too long gets none, and the number follows directly.
    linea += QString(std::max<qsizetype>(0, columna - linea.size() - numero.size()), QLatin1Char(' '));
    linea += numero;
  };
  hasta(30, Formato(p.aciertos, QStringLiteral("##0.0"), sep));
  hasta(38, Formato(p.contrasteMinimo, QStringLiteral("##0.00"), sep));
  return linea;
}

int TopeProgreso(const std::vector<PuntoProgreso>& puntos, int medida) {
  double mayor = 0;
  bool alguno = false;
  for (const PuntoProgreso& p : puntos) {
    if (!p.marcado) continue;
    const double v = medida == 0 ? p.aciertos : p.contrasteMinimo;
    // The first marked point sets the maximum by itself, and later ones can only raise it.
    mayor = alguno ? std::max(mayor, v) : v;
    alguno = true;
  }
  // Rounds up to a whole number, except that an excess below a tenth is dropped: 75.2 gives 76 and
  // 75.05 gives 75. With no marked point the result is 0.
  return static_cast<int>(std::floor(mayor + 0.9));
}

}  // namespace veq
