/*
 * Stores a contrast test's curve, answer counters and settings as one sequential file, and reads
 * both layouts of it back. The sign of the frequency count tells the layouts apart: negative means
 * that the settings follow the counters, zero or positive that they do not. Reading goes part by
 * part and gives up at the first damaged one, with its name in the message. The batch rewrite
 * chains these steps: read, derive a missing curve from the counters, rebuild the report lines,
 * attach settings and write. The standard export takes its measured values from the curve alone.
 */
#include "programs/contrast/resultado_csf.h"

#include "common/nombre_resultado.h"
#include "common/numeros.h"
#include "common/textos_lectura.h"

#include <cmath>

namespace veq {

namespace {

// A number right-aligned in 8 characters; a longer one as it is.
QString EnOcho(float valor) {
  const QString t = TextoNumeroCSF(valor);
  // 12.5 becomes a blank plus four characters, padded with three more blanks. Eight or more
  // characters go in whole, which widens the line instead of cutting a digit.
  return t.size() >= 8 ? t : QString(8 - t.size(), QLatin1Char(' ')) + t;
}

// True means failure. It is called after a group of reads, so the message names the part and not
// the single item.
bool Falla(const LectorSecuencial& l, const QString& que, QString* detalle) {
  if (l.ok()) return false;
  if (detalle) *detalle = textosLectura().parte.arg(que, l.detalle());
  return true;
}

// The most points a curve has room for: a larger count is damage.
constexpr int kPuntosMaximos = 1000;

// A count outside 0..maximo, named and shown as read.
QString FueraDe(const QString& nombre, int valor, int maximo) {
  const TextosLectura& t = textosLectura();
  return t.fueraDe.arg(ItemLeido(nombre, QString::number(valor))).arg(0).arg(maximo);
}

}  // namespace

QString TextoNumeroCSF(float valor) {
  const QString t = TextoSimple(valor, QLatin1Char('.'));
  return valor >= 0 ? QStringLiteral(" ") + t : t;
}

QStringList ComponeInformeCSF(const CurvaCSF& curva, const QString& titulo, const QString& sens,
                              const std::array<QString, OjosCSF>& ojos) {
  QStringList lineas{titulo};
  // The captions are padded so the columns meet: three blanks and a six-character caption take
  // nine places, as do five blanks and a four-character eye name.
  QString frecuencias = QStringLiteral("   ") + sens;
  for (int i = 1; i <= curva.puntos; ++i) frecuencias += EnOcho(curva.frecuenciaDe(i));
  lineas.append(frecuencias);
  for (int ojo = 0; ojo < OjosCSF; ++ojo) {
    QString linea = QStringLiteral("     ") + ojos[static_cast<size_t>(ojo)];
    for (int i = 1; i <= curva.puntos; ++i) linea += EnOcho(curva.sensibilidadDe(ojo, i));
    lineas.append(linea);
  }
  return lineas;
}

std::optional<ResultadoCSF> LeeResultadoCSF(LectorSecuencial& l, const PreferenciasCSF& base, QString* detalle) {
  ResultadoCSF r;
  const LecturaCabecera cabecera = LeeCabecera(l);
  if (!cabecera.completa()) {
    if (detalle) *detalle = textosLectura().parte.arg(textosLectura().cabecera, cabecera.detalle);
    return std::nullopt;
  }
  r.id = cabecera.cabecera.id;
  r.fecha = cabecera.cabecera.segundo;
  r.informe = cabecera.cabecera.lineas;

  const TextosLectura& t = textosLectura();
  const int n = l.entero();
  if (Falla(l, t.cuentaPuntos, detalle)) return std::nullopt;
  // The count is bounded before it sizes the curve and drives the loop; 1000 passes, 1001 is
  // refused.
  if (n < 0 || n > kPuntosMaximos) {
    if (detalle) *detalle = FueraDe(t.cuentaPuntos, n, kPuntosMaximos);
    return std::nullopt;
  }
  r.curva.asegura(n);
  for (int i = 1; i <= n; ++i) {
    r.curva.ponFrecuencia(i, l.simple());
    for (int ojo = 0; ojo < OjosCSF; ++ojo) r.curva.ponSensibilidad(ojo, i, l.simple());
  }
  r.curva.puntos = n;
  if (Falla(l, t.curva, detalle)) return std::nullopt;

  const int cuentaF = l.entero();
  const int nC = l.entero();
  if (Falla(l, t.cuentasListas, detalle)) return std::nullopt;
  // The sign marks the layout and the size is the list length: -20 is twenty frequencies with
  // settings to follow, 20 is the same list without them.
  const int nF = std::abs(cuentaF);
  if (nF > ListaMaximaCSF || nC < 0 || nC > ListaMaximaCSF) {
    if (detalle) *detalle = FueraDe(t.cuentaLista, nF > ListaMaximaCSF ? cuentaF : nC, ListaMaximaCSF);
    return std::nullopt;
  }
  r.actual = cuentaF < 0;
  if (cuentaF == 0) {
    // No lists, no counters and no settings follow.
    r.actual = false;
    return r;
  }
  for (int i = 0; i < nF; ++i) r.frecuencias.push_back(l.simple());
  for (int i = 0; i < nC; ++i) r.sensibilidades.push_back(l.simple());
  // The counters go by frequency, then level, then eye. The two tests of l.ok() end the loops
  // early: two counts of 1000 would mean a million rounds on a file that has already failed.
  for (int f = 1; f <= nF && l.ok(); ++f) {
    for (int nivel = 1; nivel <= nC && l.ok(); ++nivel) {
      for (int ojo = 0; ojo < OjosCSF; ++ojo) {
        const int c = l.entero();
        if (c != 0) r.contadores.suma(ojo, nivel, f, c);
      }
    }
  }
  if (Falla(l, t.contadores, detalle)) return std::nullopt;
  if (!r.actual) return r;
  r.ajustes = base;
  QString motivo;
  // The settings block of a result ends without ranges, so a good read normally returns Corta;
  // Ilegible is the one outcome refused.
  if (LeePreferenciasCSF(l, false, r.ajustes, &motivo) == LecturaCSF::Ilegible) {
    if (detalle) *detalle = t.parte.arg(t.ajustes, motivo);
    return std::nullopt;
  }
  return r;
}

std::optional<ResultadoCSF> LeeResultadoCSF(const QByteArray& bytes, const PreferenciasCSF& base, QString* detalle) {
  LectorSecuencial l(bytes);
  return LeeResultadoCSF(l, base, detalle);
}

void EscribeResultadoCSF(EscritorSecuencial& w, const ResultadoCSF& r, const PantallaCSF& pantalla, QChar sep) {
  EscribeCabecera(w, r.id, r.fecha, r.informe);
  w.entero(r.curva.puntos).finRegistro();
  for (int i = 1; i <= r.curva.puntos; ++i) {
    w.simple(r.curva.frecuenciaDe(i));
    for (int ojo = 0; ojo < OjosCSF; ++ojo) w.simple(r.curva.sensibilidadDe(ojo, i));
    w.finRegistro();
  }
  // A count of 0 would read back as the older layout, without the settings: lists missing
  // from the record are those of its settings.
  std::vector<float> frecuencias = r.frecuencias, sensibilidades = r.sensibilidades;
  if (frecuencias.empty()) {
    for (int i = 1; i <= r.ajustes.numFrecuencias(); ++i) frecuencias.push_back(r.ajustes.frecuenciaLista(i));
    // Both lists must come from the same settings, so sensitivities without frequencies are
    // dropped.
    sensibilidades.clear();
    for (int i = 1; i <= r.ajustes.numContrastes(); ++i)
      sensibilidades.push_back(r.ajustes.contrastes[static_cast<size_t>(i)].sensibilidad);
  }
  const int nF = static_cast<int>(frecuencias.size());
  const int nC = static_cast<int>(sensibilidades.size());
  w.entero(-nF).entero(nC).finRegistro();
  for (float f : frecuencias) w.simple(f).finRegistro();
  for (float s : sensibilidades) w.simple(s).finRegistro();
  // The same nesting as in the reader, one file line per level; a changed order would assign
  // counts to the wrong level or frequency.
  for (int f = 1; f <= nF; ++f) {
    for (int nivel = 1; nivel <= nC; ++nivel) {
      for (int ojo = 0; ojo < OjosCSF; ++ojo) w.entero(r.contadores.valor(ojo, nivel, f));
      w.finRegistro();
    }
  }
  EscribePreferenciasCSF(w, QString(), r.ajustes, pantalla, sep, FormaAjustes::Resultado);
}

QByteArray BytesResultadoCSF(const ResultadoCSF& r, const PantallaCSF& pantalla, QChar sep) {
  EscritorSecuencial w;
  EscribeResultadoCSF(w, r, pantalla, sep);
  return w.bytes();
}

CurvaCSF CurvaDeContadores(const std::vector<float>& frecuencias, const std::vector<float>& sensibilidades,
                           const ContadoresRespuesta& contadores) {
  CurvaCSF curva;
  int puntos = 0;
  for (int j = 1; j <= static_cast<int>(frecuencias.size()); ++j) {
    std::array<float, OjosCSF> s{};
    bool alguno = false;
    for (int ojo = 0; ojo < OjosCSF; ++ojo) {
      for (int n = 1; n <= static_cast<int>(sensibilidades.size()); ++n) {
        // The search stops at the first level with answers. With sensitivities 100, 50, 25 and
        // counters 0, 2, 1 the eye gets 50.
        if (contadores.valor(ojo, n, j) > 0) {
          s[static_cast<size_t>(ojo)] = sensibilidades[static_cast<size_t>(n - 1)];
          alguno = true;
          break;
        }
      }
    }
    // Skipped frequencies leave no gap: answers at entries 1 and 3 alone make points 1 and 2. An
    // eye without answers keeps 0 at a point another eye supplied.
    if (!alguno) continue;
    ++puntos;
    curva.ponFrecuencia(puntos, frecuencias[static_cast<size_t>(j - 1)]);
    for (int ojo = 0; ojo < OjosCSF; ++ojo) curva.ponSensibilidad(ojo, puntos, s[static_cast<size_t>(ojo)]);
  }
  curva.puntos = puntos;
  return curva;
}

ReescrituraCSF ReescribeResultadoCSF(const QByteArray& bytes, const PreferenciasCSF& ajustes,
                                     const PantallaCSF& pantalla, QChar sep, const QString& titulo,
                                     const QString& sens, const std::array<QString, OjosCSF>& ojos) {
  ReescrituraCSF salida;
  std::optional<ResultadoCSF> r = LeeResultadoCSF(bytes, ajustes, &salida.detalle);
  if (!r) return salida;
  if (r->actual) {
    salida.estado = ReescrituraCSF::Estado::Actual;
    return salida;
  }
  // An older file keeps all it holds; the points its reader would derive are written out.
  if (r->curva.puntos == 0) r->curva = CurvaDeContadores(r->frecuencias, r->sensibilidades, r->contadores);
  // Comes after the curve is derived, because the lines list its points.
  r->informe = ComponeInformeCSF(r->curva, titulo, sens, ojos);
  // These settings also supply the lists when the older file had none.
  r->ajustes = ajustes;
  salida.estado = ReescrituraCSF::Estado::Reescrita;
  salida.bytes = BytesResultadoCSF(*r, pantalla, sep);
  return salida;
}

std::optional<EstandarCSF> ComponeEstandarCSF(const QString& id, const QString& fecha, int hora, int minuto,
                                              const QString& lanzador, const QString& doctor,
                                              const CurvaCSF& curva, const std::array<QString, OjosCSF>& ojos) {
  bool alguno = false;
  for (int ojo = 0; ojo < OjosCSF; ++ojo)
    for (int i = 1; i <= curva.puntos; ++i) alguno = alguno || curva.sensibilidadDe(ojo, i) != 0;
  if (!alguno) return std::nullopt;
  EstandarCSF e;
  e.nombre = id + QStringLiteral("(") + fecha + QStringLiteral(")") + HoraSesion(hora, minuto) + QStringLiteral("CSF") +
             lanzador;
  EscritorSecuencial w;
  w.texto(id).texto(fecha).texto(lanzador).texto(doctor).finRegistro();
  // Zero values are counted and written too: three eyes with 5 points give 15.
  w.entero(OjosCSF * curva.puntos).finRegistro();
  // The points of one eye are finished before the next eye starts, unlike the result file, which
  // groups the eyes by point.
  for (int ojo = 0; ojo < OjosCSF; ++ojo) {
    for (int i = 1; i <= curva.puntos; ++i) {
      // The blank from TextoNumeroCSF ends up inside the brackets: 6 is written as CSF( 6).
      w.texto(QStringLiteral("CSF(") + TextoNumeroCSF(curva.frecuenciaDe(i)) + QStringLiteral(")") +
              ojos[static_cast<size_t>(ojo)])
          .simple(curva.sensibilidadDe(ojo, i))
          .finRegistro();
    }
  }
  e.bytes = w.bytes();
  return e;
}

}  // namespace veq
