#pragma once
// Sequential text files, the one format every data file of the suite is written in.
//
// Bytes on disk are Windows-1252; items are separated by commas, records by line ends (CR LF
// written, any line end read); texts are double-quoted with no escape; flags are #TRUE# and
// #FALSE#, bare or quoted; numbers use a point. A reader takes items one by one, so only their
// order and count matter, never where the lines break.
//
// Errors are sticky: the first failure (missing file, end of file, wrong item type, number out
// of range, bytes that are not text) is kept, later reads return empty values, and the caller
// checks ok() once before applying anything it read. That keeps every reader "all or nothing".

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace veq {

enum class ErrorLectura {
  Ninguno,
  NoAbre,        // the file is missing or cannot be opened
  FinDeArchivo,  // an item was asked for past the end: optional trailing lines stop here
  TipoErroneo,   // the item is not of the asked type (letters where a number stands)
  FueraDeRango,  // a number that does not fit the asked type
  NoEsTexto,     // bytes no text file holds (NUL and other control bytes)
};

class LectorSecuencial {
 public:
  // Reads the whole file at once; a missing or unreadable file gives ErrorLectura::NoAbre.
  static LectorSecuencial abre(const QString& ruta);
  explicit LectorSecuencial(QByteArray bytes);

  QString texto();      // one item as text: quoted, or bare and trimmed
  double numero();      // one item as a double (accepts ".2", a decimal comma inside quotes, exponents)
  float simple();       // one item as a single-precision number
  std::int32_t entero();  // one whole-number item (a fraction is rounded half to even)
  bool booleano();      // #TRUE#/#FALSE#, bare or quoted ("true"/"false" and numbers: non-zero is true)
  QString linea();      // the rest of the current line, raw, without its line end (Line Input)

  // Files whose lines are records of a fixed count (the hand-over files): from this call on, a
  // quoted item must close its quote with nothing but blanks before its delimiter, and the
  // items of one record must stand on one line; cierraRegistro() ends each record. What breaks
  // either rule is an ErrorLectura::TipoErroneo.
  void exigeRegistrosExactos() { exactos_ = true; }
  // The record is complete: its last item must have ended its line (or the file).
  void cierraRegistro();

  bool finDeArchivo() const;  // no item is left (only blanks and line ends remain)
  qsizetype posicion() const { return pos_; }  // bytes consumed so far
  bool ok() const { return error_ == ErrorLectura::Ninguno; }
  ErrorLectura error() const { return error_; }
  QString detalle() const { return detalle_; }  // what failed and where, for the log and tests
  // The line (from 1) where the first failure lies: the line of the item that was not of its
  // type, of the bytes that are not text, or the line the file ended on; 0 when none failed
  // or the file could not be opened.
  int lineaError() const { return lineaError_; }
  // The line where the item read last begins (a caller that judges the item itself names it).
  int lineaItem() const { return lineaEn(inicioItem_); }

 private:
  struct Item {
    QString valor;
    bool entrecomillado = false;
  };
  bool siguiente(Item& item);
  void falla(ErrorLectura error, const QString& detalle);
  int lineaEn(qsizetype posicion) const;

  QByteArray bytes_;
  qsizetype pos_ = 0;
  qsizetype inicioItem_ = 0;  // where the item read last begins
  ErrorLectura error_ = ErrorLectura::Ninguno;
  QString detalle_;
  bool exactos_ = false;
  bool registroAbierto_ = false;  // an item of a record was read and cierraRegistro() not called
  bool finDeLinea_ = true;        // the last item ended its line (or the file)
  qsizetype finItem_ = 0;         // where the last item ended, before its delimiter
  int lineaError_ = 0;
};

class EscritorSecuencial {
 public:
  // Items of one record, written as the "Write" statement of the designs writes them.
  EscritorSecuencial& texto(const QString& valor);        // "valor" (a '"' inside cannot be stored)
  EscritorSecuencial& numero(double valor);               // shortest text that reads back the same
  EscritorSecuencial& simple(float valor);                // at most 7 significant digits
  EscritorSecuencial& entero(std::int64_t valor);
  EscritorSecuencial& booleano(bool valor);               // bare #TRUE# / #FALSE#
  EscritorSecuencial& booleanoTexto(bool valor);          // quoted "#TRUE#" / "#FALSE#"
  EscritorSecuencial& vacio();                            // an empty place: nothing between commas
  EscritorSecuencial& finRegistro();                      // CR LF; the next item starts a record

  // A whole line written as it stands, unquoted (the "Print" statement), ended with CR LF.
  EscritorSecuencial& lineaPlana(const QString& linea);

  QByteArray bytes() const { return bytes_; }

  // True when something written could not be stored as given: a '"', a line end or a control
  // character in a text (written as ' or a space), a character outside Windows-1252 (written
  // as '?'), or a number that is not finite (written as 0).
  bool alterado() const { return alterado_; }

  // Atomic replace of the whole file: the old file stays intact when anything fails.
  // Returns false and fills *error with the reason when the write did not happen.
  bool guarda(const QString& ruta, QString* error = nullptr) const;

 private:
  void separador();
  QByteArray bytes_;
  bool registroEmpezado_ = false;
  bool alterado_ = false;
};

// True when the text can be stored as a quoted item (no '"' and no line end inside).
bool textoAlmacenable(const QString& texto);

}  // namespace veq
