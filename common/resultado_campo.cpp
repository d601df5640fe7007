/*
 * Reads, writes and measures one visual field session. LeeResultadoCampo and BytesResultadoCampo
 * go through the same items in the same order, so a change to one needs its twin in the other. The
 * format number decides whether a counter record holds two items or three, and whether target
 * sizes are already in degrees. Parameters stay in the struct as text, so they go back as read,
 * and the accessors turn them into numbers on demand. Saving builds the bytes, checks the texts
 * and then replaces the file.
 */
#include "common/resultado_campo.h"

#include <cmath>
#include <numbers>

#include "common/archivo_secuencial.h"
#include "common/numeros.h"
#include "common/preferencias_campo.h"
#include "common/textos_almacenables.h"
#include "common/textos_lectura.h"
#include "platform/files.h"

namespace veq {

namespace {

// An item that no reader uses but a writer gives back: any text, a number when it is one.
double NumeroLibre(const QString& texto, double siNo) {
  // An infinity or NaN is treated like text that is no number, so the answer is finite as long as
  // siNo is.
  const std::optional<double> v = LeeNumero(texto, SeparadorDecimal());
  return v && std::isfinite(*v) ? *v : siNo;
}

// Unreadable text counts as 0, so a caller cannot tell it from a stored 0.
double NumeroParametro(const QString& texto) { return NumeroLibre(texto.trimmed(), 0); }

// Each read advances the reader, so x has to be taken before y.
QPoint LeePunto(LectorSecuencial& lector) {
  const int x = lector.entero();
  const int y = lector.entero();
  return {x, y};
}

}  // namespace

// The range test comes before the cast: a negative index would otherwise wrap to a huge one.
double ResultadoCampo::parametro(int i) const {
  return i >= 0 && i < static_cast<int>(p.size()) ? NumeroParametro(p[static_cast<size_t>(i)]) : 0;
}

// In a file before format 3, a stored 70 at 40 cm gives atan(0.7 / 40) = 1.0026 degrees; times 10
// that rounds to 10, so the answer is 1. A distance of 0 or less cannot be divided by, and the
// stored number comes back unconverted.
double ResultadoCampo::tamanoGrados(int i) const {
  const double s = parametro(i);
  if (formato >= 3 || distancia <= 0) return s;
  const double grados = std::atan((s / 100) / distancia) * 180 / std::numbers::pi;
  return std::nearbyint(grados * 10) / 10;
}

// Any number other than 0 means static, so both 1 and -1 do.
bool ResultadoCampo::estatico() const { return NumeroParametro(linea6[0]) != 0; }
double ResultadoCampo::puntoCiegoX() const { return NumeroParametro(linea6[5]); }
double ResultadoCampo::puntoCiegoY() const { return NumeroParametro(linea6[6]); }

int ResultadoCampo::nivelGris() const { return NivelGrisDeModelo(modeloGris); }

// A counter with 2 colour errors and 3 fixation errors adds 5 in a static test and 2 in any other.
int ResultadoCampo::erroresFalsos() const {
  const bool fijacionCuenta = estatico();
  int total = 0;
  for (const auto& ojo : contadores)
    for (const ContadoresCampo& c : ojo) total += c.errores + (fijacionCuenta ? c.fijacion : 0);
  return total;
}

// Format 1 records have no such item, so the total for those files is 0.
int ResultadoCampo::presentadosFalsos() const {
  int total = 0;
  for (const auto& ojo : contadores)
    for (const ContadoresCampo& c : ojo) total += c.presentados;
  return total;
}

// The reader's state is tested after blocks of items, not after each one. Values from a failed
// read may sit in r for a while, but r is returned only after the last test.
std::optional<ResultadoCampo> LeeResultadoCampo(const QString& ruta, FalloLectura* fallo) {
  LectorSecuencial lector = LectorSecuencial::abre(ruta);
  ResultadoCampo r;
  r.paciente = lector.texto();
  r.nombre = lector.texto();
  r.formato = lector.entero();
  r.titulo = lector.texto();
  // Read as text with a fallback, so a damaged value here does not refuse the file. The working
  // distance below is used in calculations and must be a real number.
  r.constante = NumeroLibre(lector.texto(), 14.33);
  const double pitido = NumeroLibre(lector.texto(), 0);
  // The limit keeps the rounded value inside the range of int; anything beyond it, such as 3e9,
  // becomes 0.
  r.pitido = std::fabs(pitido) < 1e9 ? RedondeaEntero(pitido) : 0;
  r.distancia = lector.numero();
  r.anchoComunes = lector.texto();
  const QString pulgadas = lector.texto();
  // The flag may be a word or a number: text holding "true" in any case counts as set, and so does
  // -1.
  r.pulgadas = pulgadas.contains(QLatin1String("TRUE"), Qt::CaseInsensitive) || NumeroLibre(pulgadas, 0) != 0;
  r.factor = lector.texto();
  for (int i = 0; i < 6; ++i) r.p[static_cast<size_t>(i)] = lector.texto();
  for (int i = 6; i < 11; ++i) r.p[static_cast<size_t>(i)] = lector.texto();
  r.opciones = lector.texto();
  r.medida = lector.texto();
  for (QString& t : r.linea6) t = lector.texto();
  r.modeloGris = lector.texto();
  for (int& v : r.niveles) v = lector.entero();
  for (int& v : r.ordenes) v = lector.entero();
  r.meridianos = lector.entero();
  r.anchoPantalla = lector.entero();
  r.altoPantalla = lector.entero();
  // This test must precede the use of meridianos, which sizes the point lists below.
  if (!lector.ok()) return Falla(fallo, lector);
  // A contour holds at most 23 points; a larger count is a damaged or foreign file, and a
  // negative one would make every later item land in the wrong place.
  if (r.meridianos < 0 || r.meridianos > MaxMeridianosCampo)
    return Falla(fallo, ErrorLectura::FueraDeRango,
                 textosLectura()
                     .fueraDe.arg(textosLectura().meridianos + QLatin1Char(' ') + QString::number(r.meridianos))
                     .arg(0)
                     .arg(MaxMeridianosCampo));
  // A NaN would pass the distancia <= 0 test in tamanoGrados, because comparisons with NaN are
  // false, and would spoil the angle.
  if (!std::isfinite(r.distancia))
    return Falla(fallo, ErrorLectura::TipoErroneo, textosLectura().noEsNumero.arg(textosLectura().distanciaTrabajo));
  // The file runs by colour and then eye, while the array is indexed by eye and then colour. The
  // first three contours are therefore [0][0], [1][0] and [0][1].
  for (int c = 0; c < 4; ++c) {
    for (int e = 0; e < 2; ++e) {
      ContornoCampo& k = r.contornos[static_cast<size_t>(e)][static_cast<size_t>(c)];
      k.hecho = lector.entero() != 0;
      k.color = lector.entero();
      k.puntos.resize(static_cast<size_t>(r.meridianos));
      for (QPoint& q : k.puntos) q = LeePunto(lector);
    }
  }
  for (CiegoCampo& b : r.ciego) {
    b.hecho = lector.entero() != 0;
    b.color = lector.entero();
    for (QPoint& q : b.limites) q = LeePunto(lector);
  }
  // Up to here a missing item refuses the file; from here on the file may end between records, so
  // this test cannot be merged with the one after the counters.
  if (!lector.ok()) return Falla(fallo, lector);
  // The counters: a file that ends before a record leaves that record and the later ones at 0.
  const bool tres = r.formato >= 2;
  for (auto& ojo : r.contadores) {
    for (ContadoresCampo& c : ojo) {
      // The break leaves the inner loop only, but the test holds again for the next eye, so
      // nothing more is read. An item that fails inside a record is caught by the test after the
      // loops.
      if (lector.finDeArchivo()) break;
      c.errores = lector.entero();
      c.fijacion = lector.entero();
      if (tres) c.presentados = lector.entero();
      // A count below zero is no count: the file is damaged.
      if (lector.ok() && (c.errores < 0 || c.fijacion < 0 || c.presentados < 0))
        return Falla(fallo, ErrorLectura::FueraDeRango, QStringLiteral("a negative counter"));
    }
  }
  if (!lector.ok()) return Falla(fallo, lector);
  return r;
}

// Items must keep the reader's order. The caller's r.formato is written as it stands, and it also
// decides the shape of the counter records.
QByteArray BytesResultadoCampo(const ResultadoCampo& r) {
  EscritorSecuencial e;
  e.texto(r.paciente).texto(r.nombre).entero(r.formato).finRegistro();
  e.texto(r.titulo).finRegistro();
  e.numero(r.constante).entero(r.pitido).numero(r.distancia).texto(r.anchoComunes).booleano(r.pulgadas)
      .texto(r.factor).finRegistro();
  for (int i = 0; i < 6; ++i) e.texto(r.p[static_cast<size_t>(i)]);
  e.finRegistro();
  for (int i = 6; i < 11; ++i) e.texto(r.p[static_cast<size_t>(i)]);
  e.texto(r.opciones).finRegistro();
  e.texto(r.medida);
  for (const QString& t : r.linea6) e.texto(t);
  e.finRegistro();
  e.texto(r.modeloGris);
  for (int v : r.niveles) e.entero(v);
  for (int v : r.ordenes) e.entero(v);
  e.finRegistro();
  e.entero(r.meridianos).entero(r.anchoPantalla).entero(r.altoPantalla).finRegistro();
  // The count written above rules, not the size of each list. With 12 meridians and 10 points, two
  // 0, 0 pairs are added; surplus points are left out. Without this the reader would take later
  // items for points. A negative count is held at 0 before the cast, which would make it huge.
  const size_t n = static_cast<size_t>(std::max(0, r.meridianos));
  for (int c = 0; c < 4; ++c) {
    for (int o = 0; o < 2; ++o) {
      const ContornoCampo& k = r.contornos[static_cast<size_t>(o)][static_cast<size_t>(c)];
      e.entero(k.hecho ? -1 : 0).finRegistro();
      e.entero(k.color).finRegistro();
      for (size_t i = 0; i < n; ++i) {
        const QPoint q = i < k.puntos.size() ? k.puntos[i] : QPoint();
        e.entero(q.x()).entero(q.y()).finRegistro();
      }
    }
  }
  for (const CiegoCampo& b : r.ciego) {
    e.entero(b.hecho ? -1 : 0).finRegistro();
    e.entero(b.color).finRegistro();
    for (const QPoint& q : b.limites) e.entero(q.x()).entero(q.y()).finRegistro();
  }
  for (const auto& ojo : r.contadores) {
    for (const ContadoresCampo& c : ojo) {
      e.entero(c.errores).entero(c.fijacion);
      // Must agree with the reader's own test on the format, or the records after the first would
      // shift by one item.
      if (r.formato >= 2) e.entero(c.presentados);
      e.finRegistro();
    }
  }
  return e.bytes();
}

// The texts are checked before the file is replaced, so a refusal leaves the old one as it was. A
// new text field of the struct has to join this list too.
bool GrabaResultadoCampo(const QString& ruta, const ResultadoCampo& r, QString* error) {
  const QByteArray bytes = BytesResultadoCampo(r);
  std::vector<const QString*> textos{&r.paciente, &r.nombre,  &r.titulo,     &r.anchoComunes,
                                     &r.factor,   &r.opciones, &r.medida,     &r.modeloGris};
  for (const QString& t : r.p) textos.push_back(&t);
  for (const QString& t : r.linea6) textos.push_back(&t);
  if (!Almacenables(ruta, textos, error)) return false;
  return platform::replaceAtomically(ruta, bytes, error);
}

// From a width of 12000 to one of 15000, dx is 1500. The shifts are worked out before the stored
// size is overwritten, so a second call with the same size moves nothing.
void CentraResultadoCampo(ResultadoCampo& r, int ancho, int alto) {
  const int dx = RedondeaEntero((static_cast<double>(ancho) - r.anchoPantalla) / 2);
  const int dy = RedondeaEntero((static_cast<double>(alto) - r.altoPantalla) / 2);
  for (auto& ojo : r.contornos)
    for (ContornoCampo& k : ojo)
      for (QPoint& q : k.puntos) q += QPoint(dx, dy);
  for (CiegoCampo& b : r.ciego) {
    for (QPoint& q : b.limites) {
      // The axes are tested separately: with dy = 100, a limit at (0, 300) goes to (0, 400), and
      // its x still reads as not measured.
      if (q.x() != 0) q.rx() += dx;
      if (q.y() != 0) q.ry() += dy;
    }
  }
  r.anchoPantalla = ancho;
  r.altoPantalla = alto;
}

// The shoelace sum is twice the area, so 50 stands for one half times 100. A square of side 100 on
// a 200 x 200 screen sums to 20000, and 20000 / 200 / 200 * 50 = 25 percent. The absolute value
// makes the direction of the points irrelevant, and the products are taken in double so they
// cannot overflow int.
float AreaContorno(const std::vector<QPoint>& puntos, double ancho, double alto) {
  if (puntos.empty() || ancho <= 0 || alto <= 0) return 0;
  double suma = 0;
  for (size_t k = 0; k < puntos.size(); ++k) {
    const QPoint& a = puntos[k];
    const QPoint& b = puntos[(k + 1) % puntos.size()];
    suma += static_cast<double>(a.x()) * b.y() - static_cast<double>(a.y()) * b.x();
  }
  return static_cast<float>(std::fabs(suma) / ancho / alto * 50);
}

// A name that ends sooner gives a shorter text, and the characters are not checked to be a date.
QString FechaDeNombreCampo(const QString& nombre) {
  const qsizetype i = nombre.indexOf(QLatin1Char('('));
  return i < 0 ? QString() : nombre.mid(i, 12);
}

}  // namespace veq
