#pragma once
// The installed language texts: Pref/General<n>, Pref/Grupos<n> and Pref/Idioma<n> for language
// n, and the list of languages Pref/Idiomas whose positions are the language numbers.
//
// Every one of these files is a count c on its first line and then c texts, one per line; text
// number i is the i-th line after the count. A text that holds a comma stands in double quotes.
// The loader only reads and says precisely what went wrong; each program decides, by its own
// rule, between its built-in Spanish or English texts (a file that could not be read whole) and
// "Error en idioma" (files read whole, but a line its map takes lies beyond a file's count).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace veq {

enum class ArchivoTextos { General, Grupos, Idioma };

// Why a text file could not be taken whole.
enum class FalloTextos {
  Ninguno,
  NoExiste,       // no such file, or it cannot be opened
  NoEsTexto,      // it holds bytes no text file holds
  CuentaErronea,  // the first line is not a whole number of zero or more
  Corto,          // the file ends before the count of texts its first line announces
};

// One file of texts numbered from 1, as read.
class TablaTextos {
 public:
  TablaTextos() = default;

  // A missing file gives FalloTextos::NoExiste; the path is taken as it stands.
  static TablaTextos lee(const QString& ruta);
  static TablaTextos deBytes(const QByteArray& bytes);

  bool leida() const { return fallo_ == FalloTextos::Ninguno; }
  FalloTextos fallo() const { return fallo_; }
  QString detalle() const { return detalle_; }  // what failed and where, for the log

  // When the file was read whole, the count of its first line. After a failure the table keeps
  // the texts read before it (a short file keeps every line it has), so a caller may still look
  // at them, but the file as a whole must not be applied.
  int cuenta() const { return static_cast<int>(textos_.size()); }
  bool tiene(int numero) const { return numero >= 1 && numero <= cuenta(); }
  QString texto(int numero) const;  // empty when the table has no text of that number
  const QStringList& textos() const { return textos_; }

 private:
  void falla(FalloTextos fallo, const QString& detalle);

  QStringList textos_;
  FalloTextos fallo_ = FalloTextos::NoExiste;
  QString detalle_ = QStringLiteral("not read");
};

// "General0", "Grupos12", "Idioma3": the language number in plain decimal digits.
QString NombreArchivoTextos(ArchivoTextos archivo, int idioma);

// The three files of one language, with the bookkeeping that applying a program's map needs.
class TextosIdioma {
 public:
  TextosIdioma() = default;

  // Reads General<n>, then Grupos<n>, then Idioma<n> from the settings folder (installed names
  // are matched without regard to case). The first file that cannot be read whole stops the
  // loading: the rest are not read, and leidos() is false.
  static TextosIdioma carga(const QString& carpetaPref, int idioma);

  // Same, but only the files given, in that order (the administration program has no Grupos
  // file; the stereo viewer reads General and Idioma alone).
  static TextosIdioma carga(const QString& carpetaPref, int idioma,
                            const std::vector<ArchivoTextos>& archivos);

  int idioma() const { return idioma_; }

  // True when every file asked for was read whole: apply the map. False: use the built-in
  // texts, Spanish when incorporadosEnEspanol(), else English.
  bool leidos() const { return fallo_ == FalloTextos::Ninguno; }
  bool incorporadosEnEspanol() const { return idioma_ == 0; }
  ArchivoTextos archivoFallido() const { return archivoFallido_; }
  FalloTextos fallo() const { return fallo_; }
  QString detalle() const { return detalle_; }

  const TablaTextos& tabla(ArchivoTextos archivo) const;

  // The map's look-ups: G, R and I name a text of General, Grupos and Idioma. A number beyond
  // its file's count gives an empty text and is remembered, so that after applying the whole
  // map the program can tell "Error en idioma".
  QString G(int numero) { return toma(ArchivoTextos::General, numero); }
  QString R(int numero) { return toma(ArchivoTextos::Grupos, numero); }
  QString I(int numero) { return toma(ArchivoTextos::Idioma, numero); }
  QString toma(ArchivoTextos archivo, int numero);

  bool faltanLineas() const { return !primeraFalta_.isEmpty(); }
  QString primeraFalta() const { return primeraFalta_; }  // "Idioma 651", for the log

 private:
  int idioma_ = 0;
  TablaTextos tablas_[3];
  ArchivoTextos archivoFallido_ = ArchivoTextos::General;
  FalloTextos fallo_ = FalloTextos::NoExiste;
  QString detalle_ = QStringLiteral("not read");
  QString primeraFalta_;
};

// Pref/Idiomas: a count and the languages' names; the language number is the 0-based position.
class ListaIdiomas {
 public:
  ListaIdiomas() = default;
  static ListaIdiomas lee(const QString& carpetaPref);

  bool leida() const { return tabla_.leida(); }
  FalloTextos fallo() const { return tabla_.fallo(); }
  QString detalle() const { return tabla_.detalle(); }

  // The names read: all of them when leida(), those before the failure otherwise (the
  // administration program still offers them beside its built-in languages).
  int cuenta() const { return tabla_.cuenta(); }
  QString nombre(int idioma) const { return tabla_.texto(idioma + 1); }  // empty outside the list
  const QStringList& nombres() const { return tabla_.textos(); }

 private:
  TablaTextos tabla_;
};

}  // namespace veq
