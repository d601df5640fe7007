/*
 * Composes and parses result names, orders listings by them, and reads and writes the head of a
 * result file. The parser works by fixed offsets from the first "(", so the writer pads every
 * number to its full width and refuses parts that would not fit. ClaveResultado turns the same
 * positions into a key whose text order is time order, and the sorting functions rest on it.
 * LeeCabecera takes items in the order EscribeCabecera writes them and reports through its state
 * how far it got.
 */
#include "common/nombre_resultado.h"

#include <algorithm>

#include "common/rutas.h"
#include "common/textos_lectura.h"

namespace veq {

namespace {

// Pads but does not cut: 7 gives "07", while 123 would stay "123". Callers check the range.
QString DosCifras(int valor) { return QStringLiteral("%1").arg(valor, 2, 10, QLatin1Char('0')); }

// The whole number of `largo` digits at `desde`; -1 when any of them is not a digit.
int Cifras(const QString& texto, qsizetype desde, int largo) {
  // The caller must have checked that the text is long enough. Only ASCII digits pass, so a sign
  // or a digit of another script gives -1, which no valid number can give.
  int valor = 0;
  for (qsizetype i = desde; i < desde + largo; ++i) {
    const QChar c = texto[i];
    if (c < u'0' || c > u'9') return -1;
    valor = valor * 10 + (c.unicode() - u'0');
  }
  return valor;
}

}  // namespace

QString FechaSesion(const QDate& fecha) {
  return QStringLiteral("%1-%2-%3")
      .arg(fecha.year(), 4, 10, QLatin1Char('0'))
      .arg(DosCifras(fecha.month()), DosCifras(fecha.day()));
}

QString HoraSesion(int hora, int minuto) { return DosCifras(hora) + u'h' + DosCifras(minuto) + u'm'; }

std::optional<QString> ComponeNombreResultado(const NombreResultado& partes) {
  if (!NombreSeguro(partes.id)) return std::nullopt;
  if (!partes.doctor.isEmpty() && !NombreSeguro(partes.doctor)) return std::nullopt;
  // Years outside 1000 to 9999 are refused to keep the year at four plain digits, the width the
  // parser counts on.
  if (!partes.fecha.isValid() || partes.fecha.year() < 1000 || partes.fecha.year() > 9999) {
    return std::nullopt;
  }
  if (partes.hora < 0 || partes.hora > 23 || partes.minuto < 0 || partes.minuto > 59) {
    return std::nullopt;
  }
  return partes.id + u'(' + FechaSesion(partes.fecha) + u')' + HoraSesion(partes.hora, partes.minuto) +
         partes.doctor;
}

std::optional<QString> NombraFichero(const QString& id, const QDate& fechaInicio, const QTime& ahora,
                                     const QString& doctor) {
  if (!ahora.isValid()) return std::nullopt;
  // A session started on 2024-01-05 and saved at 00:10 gets the key 202401050010, so it sorts as
  // older than one saved at 23:50 under the same start date.
  return ComponeNombreResultado({id, fechaInicio, ahora.hour(), ahora.minute(), doctor});
}

std::optional<QString> IdDeResultado(const QString& nombre) {
  const qsizetype p = nombre.indexOf(u'(');
  if (p < 0) return std::nullopt;
  // A name that begins with "(" gives an empty ID, not nullopt.
  return nombre.left(p);
}

std::optional<NombreResultado> LeeNombreResultado(const QString& nombre) {
  const qsizetype p = nombre.indexOf(u'(');
  // "(yyyy-mm-dd)HHhMMm" takes 18 characters from the "(".
  if (p < 0 || nombre.size() < p + 18) return std::nullopt;
  // Offsets count from the "(" and reach 17 at most, which the length test above covers. In
  // "A1(2024-01-05)09h07mD2" p is 2, the year starts at 3 and the doctor ID at 20.
  const auto es = [&](qsizetype desde, char16_t c) { return nombre[p + desde] == QChar(c); };
  if (!es(5, u'-') || !es(8, u'-') || !es(11, u')') || !es(14, u'h') || !es(17, u'm')) {
    return std::nullopt;
  }
  const int anio = Cifras(nombre, p + 1, 4);
  const int mes = Cifras(nombre, p + 6, 2);
  const int dia = Cifras(nombre, p + 9, 2);
  const int hora = Cifras(nombre, p + 12, 2);
  const int minuto = Cifras(nombre, p + 15, 2);
  if (anio < 0 || mes < 0 || dia < 0 || hora < 0 || minuto < 0) return std::nullopt;
  const QDate fecha(anio, mes, dia);
  // QDate refuses days that do not exist, such as 2023-02-29.
  if (!fecha.isValid() || hora > 23 || minuto > 59) return std::nullopt;
  // Whatever follows the "m" goes into the doctor ID, a file extension included.
  return NombreResultado{nombre.left(p), fecha, hora, minuto, nombre.mid(p + 18)};
}

QString ClaveResultado(const QString& nombre) {
  // The full parse comes first, so the slices below are in range and hold only digits:
  // "A1(2024-01-05)09h07m" gives "202401050907".
  if (!LeeNombreResultado(nombre)) return QString();
  const qsizetype p = nombre.indexOf(u'(');
  return nombre.mid(p + 1, 4) + nombre.mid(p + 6, 2) + nombre.mid(p + 9, 2) + nombre.mid(p + 12, 2) +
         nombre.mid(p + 15, 2);
}

std::vector<qsizetype> OrdenFicheros(const QStringList& nombres) {
  std::vector<QString> claves;
  claves.reserve(static_cast<std::size_t>(nombres.size()));
  // Keys are made once per name, since the sort compares each of them several times.
  for (const QString& nombre : nombres) claves.push_back(ClaveResultado(nombre));

  std::vector<qsizetype> orden(static_cast<std::size_t>(nombres.size()));
  for (qsizetype i = 0; i < nombres.size(); ++i) orden[static_cast<std::size_t>(i)] = i;
  // Stable: equal keys keep the order of the listing. An empty key (not a result name) sorts
  // below every key, so those names come last.
  std::stable_sort(orden.begin(), orden.end(), [&](qsizetype a, qsizetype b) {
    return claves[static_cast<std::size_t>(a)] > claves[static_cast<std::size_t>(b)];
  });
  return orden;
}

void OrdenaFicheros(QStringList& nombres) {
  const std::vector<qsizetype> orden = OrdenFicheros(nombres);
  QStringList ordenados;
  ordenados.reserve(nombres.size());
  for (const qsizetype i : orden) ordenados.append(nombres[i]);
  nombres = std::move(ordenados);
}

LecturaCabecera LeeCabecera(LectorSecuencial& lector, std::optional<int> lineasFijas) {
  LecturaCabecera lectura;
  // Tested before any read, so that a file that did not open is not reported as one with a bad
  // first line.
  if (lector.error() == ErrorLectura::NoAbre) {
    lectura.estado = EstadoCabecera::NoAbre;
    lectura.detalle = lector.detalle();
    return lectura;
  }
  CabeceraResultado& cabecera = lectura.cabecera;
  cabecera.id = lector.texto();
  cabecera.segundo = lector.texto();
  cabecera.cuenta = lector.entero();
  // The count must have been read properly before it can bound the loop below.
  if (!lector.ok()) {
    lectura.estado = EstadoCabecera::SinCabecera;
    lectura.detalle = lector.detalle();
    return lectura;
  }
  // A fixed count replaces only the number of lines to read; cabecera.cuenta keeps the value from
  // the file.
  const int lineas = lineasFijas.value_or(cabecera.cuenta);
  // Zero is accepted: the loop does not run and the head is Completa with no report lines.
  if (lineas < 0) {
    lectura.estado = EstadoCabecera::CuentaNegativa;
    lectura.detalle = textosLectura().fueraDeLimites.arg(textosLectura().cuentaLineas + QLatin1Char(' ') +
                                                         QString::number(lineas));
    return lectura;
  }
  // The count comes from the file: the lines are taken while there are any, never reserved.
  for (int i = 0; i < lineas; ++i) {
    const QString linea = lector.texto();
    // Tested before the append, so a failed read adds no line. With 5 lines announced and 3
    // present, the detail gets 5 and 3.
    if (!lector.ok()) {
      lectura.estado = EstadoCabecera::Corta;
      lectura.detalle = textosLectura().lineasInforme.arg(lineas).arg(i);
      return lectura;
    }
    cabecera.lineas.append(linea);
  }
  lectura.estado = EstadoCabecera::Completa;
  return lectura;
}

LecturaCabecera LeeCabeceraResultado(const QString& ruta, std::optional<int> lineasFijas) {
  // The reader ends with this call, so only the head can be had this way; to go on into the body,
  // open a reader and use LeeCabecera.
  LectorSecuencial lector = LectorSecuencial::abre(ruta);
  return LeeCabecera(lector, lineasFijas);
}

void EscribeCabecera(EscritorSecuencial& escritor, const QString& id, const QString& segundo,
                     const QStringList& lineas) {
  // The count is taken from the list itself, so it cannot disagree with the lines written below.
  escritor.texto(id).texto(segundo).entero(lineas.size()).finRegistro();
  for (const QString& linea : lineas) escritor.texto(linea).finRegistro();
}

}  // namespace veq
