#include "common/archivo_secuencial.h"

#include "common/cp1252.h"
#include "common/numeros.h"
#include "common/textos_lectura.h"
#include "platform/files.h"

#include <cmath>
#include <limits>

namespace veq {

namespace {

bool esBlanco(char c) { return c == ' ' || c == '\t'; }
bool esFinDeLinea(char c) { return c == '\r' || c == '\n'; }

// Bytes no text file holds. TAB, CR and LF are text; so is everything from 0x20 on except DEL.
bool esControl(unsigned char c) {
  return (c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F;
}

// A text item as the designs' Write stores it: a quote or a line end inside would break the
// record, and a control byte would make the file unreadable, so they become harmless look-alikes.
QString limpiaTexto(const QString& valor, bool* alterado) {
  QString limpio = valor;
  for (QChar& c : limpio) {
    if (c == u'"') {
      c = u'\'';
      *alterado = true;
    } else if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
      if (c != u'\t') {
        c = u' ';
        *alterado = true;
      }
    }
  }
  return limpio;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Reading

LectorSecuencial LectorSecuencial::abre(const QString& ruta) {
  const std::optional<QByteArray> bytes = platform::readAll(ruta);
  if (!bytes) {
    LectorSecuencial lector{QByteArray()};
    lector.falla(ErrorLectura::NoAbre, textosLectura().noAbre.arg(ruta));
    return lector;
  }
  return LectorSecuencial(*bytes);
}

LectorSecuencial::LectorSecuencial(QByteArray bytes) : bytes_(std::move(bytes)) {
  // A DOS end-of-file mark closes some old files; it is not part of the data.
  if (bytes_.endsWith('\x1A')) bytes_.chop(1);
  for (qsizetype i = 0; i < bytes_.size(); ++i) {
    const auto c = static_cast<unsigned char>(bytes_[i]);
    if (esControl(c)) {
      pos_ = i;
      falla(ErrorLectura::NoEsTexto,
            textosLectura().byteControl.arg(c, 2, 16, QLatin1Char('0')));
      return;
    }
  }
}

void LectorSecuencial::falla(ErrorLectura error, const QString& detalle) {
  if (error_ != ErrorLectura::Ninguno) return;
  error_ = error;
  if (error == ErrorLectura::NoAbre) {
    detalle_ = detalle;
    return;
  }
  // An item of the wrong type has been consumed with its delimiter, which may be the line end:
  // its line is where it begins.
  const bool delItem = error == ErrorLectura::TipoErroneo || error == ErrorLectura::FueraDeRango;
  lineaError_ = lineaEn(delItem ? inicioItem_ : pos_);
  detalle_ = textosLectura().linea.arg(lineaError_).arg(detalle);
}

int LectorSecuencial::lineaEn(qsizetype posicion) const {
  int linea = 1;
  const qsizetype hasta = std::min(posicion, bytes_.size());
  for (qsizetype i = 0; i < hasta; ++i) {
    if (bytes_[i] == '\n' || (bytes_[i] == '\r' && (i + 1 >= bytes_.size() || bytes_[i + 1] != '\n')))
      ++linea;
  }
  return linea;
}

bool LectorSecuencial::finDeArchivo() const {
  for (qsizetype i = pos_; i < bytes_.size(); ++i) {
    const char c = bytes_[i];
    if (!esBlanco(c) && !esFinDeLinea(c)) return false;
  }
  return true;
}

bool LectorSecuencial::siguiente(Item& item) {
  if (!ok()) return false;
  const qsizetype n = bytes_.size();
  // Blanks and line ends before an item carry no data.
  while (pos_ < n && (esBlanco(bytes_[pos_]) || esFinDeLinea(bytes_[pos_]))) ++pos_;
  if (pos_ >= n) {
    falla(ErrorLectura::FinDeArchivo, textosLectura().pasadoElFinal);
    return false;
  }
  if (exactos_ && registroAbierto_ && finDeLinea_) {
    pos_ = finItem_;
    falla(ErrorLectura::TipoErroneo, textosLectura().faltanEnLinea);
    return false;
  }
  item = Item{};
  inicioItem_ = pos_;
  if (bytes_[pos_] == '"') {
    item.entrecomillado = true;
    const qsizetype inicio = ++pos_;
    while (pos_ < n && bytes_[pos_] != '"' && !esFinDeLinea(bytes_[pos_])) ++pos_;
    item.valor = DecodificaCp1252(bytes_.mid(inicio, pos_ - inicio));
    const bool cerrado = pos_ < n && bytes_[pos_] == '"';
    if (cerrado) ++pos_;
    // Whatever follows the closing quote up to the delimiter is not part of the item.
    bool sobra = false;
    while (pos_ < n && bytes_[pos_] != ',' && !esFinDeLinea(bytes_[pos_])) {
      sobra = sobra || !esBlanco(bytes_[pos_]);
      ++pos_;
    }
    if (exactos_ && (!cerrado || sobra)) {
      falla(ErrorLectura::TipoErroneo,
            (cerrado ? textosLectura().trasComillas : textosLectura().comillasAbiertas).arg(CitaItem(item.valor)));
      return false;
    }
  } else {
    const qsizetype inicio = pos_;
    while (pos_ < n && bytes_[pos_] != ',' && !esFinDeLinea(bytes_[pos_])) ++pos_;
    // Trimmed of blanks only: a no-break space (0xA0) is part of the text.
    qsizetype fin = pos_;
    while (fin > inicio && esBlanco(bytes_[fin - 1])) --fin;
    item.valor = DecodificaCp1252(bytes_.mid(inicio, fin - inicio));
  }
  // One delimiter belongs to the item: a comma, or one line end of any kind.
  finItem_ = pos_;
  finDeLinea_ = true;
  registroAbierto_ = true;
  if (pos_ < n) {
    if (bytes_[pos_] == ',') {
      ++pos_;
      finDeLinea_ = false;
    } else if (bytes_[pos_] == '\r') {
      ++pos_;
      if (pos_ < n && bytes_[pos_] == '\n') ++pos_;
    } else if (bytes_[pos_] == '\n') {
      ++pos_;
    }
  }
  return true;
}

void LectorSecuencial::cierraRegistro() {
  if (!ok()) return;
  if (!finDeLinea_)
    falla(ErrorLectura::TipoErroneo, textosLectura().sobranEnLinea);
  registroAbierto_ = false;
}

QString LectorSecuencial::texto() {
  Item item;
  if (!siguiente(item)) return {};
  return item.valor;
}

namespace {

// The number in an item; inside quotes a decimal comma is read too. An empty item is 0, as
// the designs' Input reads it.
std::optional<double> numeroDeItem(const QString& valor, bool entrecomillado) {
  const QString limpio = valor.trimmed();
  if (limpio.isEmpty()) return 0.0;
  if (entrecomillado && limpio.contains(u',')) {
    QString conPunto = limpio;
    conPunto.replace(u',', u'.');
    return LeeNumeroConSeparador(conPunto, u'.');
  }
  return LeeNumeroConSeparador(limpio, u'.');
}

}  // namespace

double LectorSecuencial::numero() {
  Item item;
  if (!siguiente(item)) return 0.0;
  const std::optional<double> valor = numeroDeItem(item.valor, item.entrecomillado);
  if (!valor) {
    falla(ErrorLectura::TipoErroneo, textosLectura().noEsNumero.arg(CitaItem(item.valor)));
    return 0.0;
  }
  if (!std::isfinite(*valor)) {
    falla(ErrorLectura::FueraDeRango, textosLectura().fueraDeLimites.arg(CitaItem(item.valor)));
    return 0.0;
  }
  return *valor;
}

float LectorSecuencial::simple() {
  const double valor = numero();
  if (!ok()) return 0.0f;
  if (std::fabs(valor) > static_cast<double>(std::numeric_limits<float>::max())) {
    falla(ErrorLectura::FueraDeRango, textosLectura().fueraDeLimites.arg(valor));
    return 0.0f;
  }
  return static_cast<float>(valor);
}

std::int32_t LectorSecuencial::entero() {
  const double valor = numero();
  if (!ok()) return 0;
  const double redondo = Redondea(valor);
  if (redondo < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
      redondo > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
    falla(ErrorLectura::FueraDeRango, textosLectura().fueraDeLimites.arg(valor, 0, 'g', 17));
    return 0;
  }
  return static_cast<std::int32_t>(redondo);
}

bool LectorSecuencial::booleano() {
  Item item;
  if (!siguiente(item)) return false;
  const QString v = item.valor.trimmed();
  if (v.compare(QLatin1String("#TRUE#"), Qt::CaseInsensitive) == 0 ||
      v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
    return true;
  if (v.compare(QLatin1String("#FALSE#"), Qt::CaseInsensitive) == 0 ||
      v.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
    return false;
  const std::optional<double> valor = numeroDeItem(v, item.entrecomillado);
  if (!valor || std::isnan(*valor)) {
    falla(ErrorLectura::TipoErroneo, textosLectura().noEsBandera.arg(CitaItem(item.valor)));
    return false;
  }
  return *valor != 0.0;
}

QString LectorSecuencial::linea() {
  if (!ok()) return {};
  const qsizetype n = bytes_.size();
  if (pos_ >= n) {
    falla(ErrorLectura::FinDeArchivo, textosLectura().pasadoElFinal);
    return {};
  }
  const qsizetype inicio = pos_;
  while (pos_ < n && !esFinDeLinea(bytes_[pos_])) ++pos_;
  const QString texto = DecodificaCp1252(bytes_.mid(inicio, pos_ - inicio));
  if (pos_ < n && bytes_[pos_] == '\r') {
    ++pos_;
    if (pos_ < n && bytes_[pos_] == '\n') ++pos_;
  } else if (pos_ < n) {
    ++pos_;
  }
  return texto;
}

// ---------------------------------------------------------------------------------------------
// Writing

void EscritorSecuencial::separador() {
  if (registroEmpezado_) bytes_.append(',');
  registroEmpezado_ = true;
}

EscritorSecuencial& EscritorSecuencial::texto(const QString& valor) {
  separador();
  bytes_.append('"');
  bytes_.append(CodificaCp1252(limpiaTexto(valor, &alterado_), &alterado_));
  bytes_.append('"');
  return *this;
}

EscritorSecuencial& EscritorSecuencial::numero(double valor) {
  separador();
  // No file can hold a NaN or an infinity, and no reader would take it back.
  if (!std::isfinite(valor)) alterado_ = true;
  bytes_.append(TextoExacto(valor, u'.').toLatin1());
  return *this;
}

EscritorSecuencial& EscritorSecuencial::simple(float valor) {
  separador();
  if (!std::isfinite(valor)) alterado_ = true;
  bytes_.append(TextoSimple(valor, u'.').toLatin1());
  return *this;
}

EscritorSecuencial& EscritorSecuencial::entero(std::int64_t valor) {
  separador();
  bytes_.append(QByteArray::number(static_cast<qlonglong>(valor)));
  return *this;
}

EscritorSecuencial& EscritorSecuencial::booleano(bool valor) {
  separador();
  bytes_.append(valor ? "#TRUE#" : "#FALSE#");
  return *this;
}

EscritorSecuencial& EscritorSecuencial::booleanoTexto(bool valor) {
  separador();
  bytes_.append(valor ? "\"#TRUE#\"" : "\"#FALSE#\"");
  return *this;
}

EscritorSecuencial& EscritorSecuencial::vacio() {
  separador();
  return *this;
}

EscritorSecuencial& EscritorSecuencial::finRegistro() {
  bytes_.append("\r\n");
  registroEmpezado_ = false;
  return *this;
}

EscritorSecuencial& EscritorSecuencial::lineaPlana(const QString& linea) {
  // A plain line never continues an open record.
  if (registroEmpezado_) finRegistro();
  QString limpia = linea;
  for (QChar& c : limpia) {
    if (c != u'\t' && c != u'\r' && c != u'\n' && (c.unicode() < 0x20 || c.unicode() == 0x7F)) {
      c = u' ';
      alterado_ = true;
    }
  }
  bytes_.append(CodificaCp1252(limpia, &alterado_));
  bytes_.append("\r\n");
  return *this;
}

bool EscritorSecuencial::guarda(const QString& ruta, QString* error) const {
  return platform::replaceAtomically(ruta, bytes_, error);
}

bool textoAlmacenable(const QString& texto) {
  for (const QChar c : texto) {
    if (c == u'"') return false;
    if ((c.unicode() < 0x20 && c != u'\t') || c.unicode() == 0x7F) return false;
  }
  return true;
}

}  // namespace veq
