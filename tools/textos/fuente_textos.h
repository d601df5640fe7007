#pragma once
// The language texts as the suite keeps them in its source: one table per installed file
// (data/textos/General.tsv, Grupos.tsv, Idioma.tsv), a line per text number with one column per
// language, and the list of languages (data/textos/Idiomas.txt). From these the build writes
// Pref/Idiomas and Pref/General<n>, Pref/Grupos<n>, Pref/Idioma<n> for every language n.
//
// Source layout, UTF-8:
//   <number> TAB <text of language 0> TAB <text of language 1> [TAB # note]
// Numbers rise from 1; a number left out is an empty text; a line whose number is the
// highest any program reads may carry empty texts just to fix the count. A text with a blank
// at either end is written between double quotes ("Saving ") so that no editor trims it;
// no text can hold a double quote (the installed format has no escape). Lines starting with
// '#' and blank lines are comments.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>

#include "common/textos_idioma.h"

namespace veq::textos {

// One source table: for each text number, its text in every language of the list.
struct TablaFuente {
  ArchivoTextos archivo = ArchivoTextos::General;
  std::map<int, QStringList> lineas;
  int cuenta() const { return lineas.empty() ? 0 : lineas.rbegin()->first; }
  QString texto(int numero, int idioma) const;
};

struct FuentesTextos {
  QStringList idiomas;  // names as shown to the operator; the position is the language number
  TablaFuente general, grupos, idioma;
  const TablaFuente& tabla(ArchivoTextos archivo) const;
};

// Parses one table. *error names the line and what is wrong; nothing is returned then.
std::optional<TablaFuente> LeeTablaFuente(ArchivoTextos archivo, const QByteArray& utf8,
                                          int numIdiomas, const QString& nombre, QString* error);
// Parses the list of languages: one name per line.
std::optional<QStringList> LeeListaFuente(const QByteArray& utf8, const QString& nombre,
                                          QString* error);

// Reads Idiomas.txt, General.tsv, Grupos.tsv and Idioma.tsv from the source folder.
std::optional<FuentesTextos> LeeFuentes(const QString& carpeta, QString* error);

// The installed bytes: Windows-1252, CR LF, the count then one text a line, a text holding a
// comma or a blank at either end in double quotes.
QByteArray BytesArchivoTextos(const TablaFuente& tabla, int idioma);
QByteArray BytesListaIdiomas(const QStringList& idiomas);

// The name of every file GeneraTextos writes, for the build's list of outputs.
QStringList NombresGenerados(int numIdiomas);

// Writes every file into the settings folder (created when missing), each by atomic replace.
bool GeneraTextos(const FuentesTextos& fuentes, const QString& carpetaPref, QString* error);

}  // namespace veq::textos
