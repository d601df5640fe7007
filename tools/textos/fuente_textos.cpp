/*
 * Turns tab-separated text sources, one column per language, into the text files the programs
 * read, one set per language. LeeFuentes reads the language list first, because its length fixes
 * how many columns the three tables must have, and then parses each table strictly. GeneraTextos
 * writes the list and three files for each language from the result. Reading stops at the first
 * bad line with a message giving file and line, so the writing half works on texts already
 * checked.
 */
#include "tools/textos/fuente_textos.h"

#include "common/archivo_secuencial.h"
#include "common/cp1252.h"

#include <QDir>
#include <QFile>

namespace veq::textos {

namespace {

QString Une(const QString& carpeta, const QString& nombre) {
  return carpeta.endsWith(u'/') ? carpeta + nombre : carpeta + u'/' + nombre;
}

QString NombreFuente(ArchivoTextos archivo) {
  switch (archivo) {
    case ArchivoTextos::General: return QStringLiteral("General.tsv");
    case ArchivoTextos::Grupos: return QStringLiteral("Grupos.tsv");
    case ArchivoTextos::Idioma: return QStringLiteral("Idioma.tsv");
  }
  return {};
}

// Returns false so that a caller can report and fail in one statement; a null `error` drops the
// message.
bool Falla(QString* error, const QString& texto) {
  if (error) *error = texto;
  return false;
}

// Splits the source into lines, whatever their ending, and says which are comments.
QStringList Lineas(const QByteArray& utf8) {
  QString todo = QString::fromUtf8(utf8);
  // A byte order mark left in place would cling to the first line and hide its "#" or spoil its
  // number.
  if (todo.startsWith(QChar(0xFEFF))) todo.remove(0, 1);
  // CR LF pairs go first: replacing lone CRs before them would turn each pair into two line ends
  // and put the line numbers in messages out.
  todo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  todo.replace(u'\r', u'\n');
  return todo.split(u'\n');
}

// The "#" must be in the first column. Blank lines are skipped too, including the empty piece that
// split leaves after a final line end.
bool EsComentario(const QString& linea) {
  return linea.trimmed().isEmpty() || linea.startsWith(u'#');
}

// A text as it will stand in the installed file; *motivo says why it cannot.
bool TextoValido(const QString& texto, QString* motivo) {
  if (texto.contains(u'"')) {
    *motivo = QStringLiteral("a double quote cannot be stored");
    return false;
  }
  for (QChar c : texto) {
    // Refuses U+0000 to U+001F, U+007F and U+0080 to U+009F. These are code points, not
    // Windows-1252 bytes: the euro sign is U+20AC and passes, though its stored byte is 0x80.
    if (c.unicode() < 0x20 || c.unicode() == 0x7F || (c.unicode() >= 0x80 && c.unicode() < 0xA0)) {
      *motivo = QStringLiteral("a control character (U+%1)")
                    .arg(c.unicode(), 4, 16, QChar(u'0'));
      return false;
    }
  }
  if (!RepresentableEnCp1252(texto)) {
    *motivo = QStringLiteral("a character Windows-1252 lacks");
    return false;
  }
  return true;
}

// A field of the source: bare, or between double quotes to keep blanks at its ends.
bool Campo(const QString& campo, QString* texto, QString* motivo) {
  // The size test keeps a lone quote from counting as both ends; it is treated as bare and then
  // refused by TextoValido. Two quotes with nothing between give an empty text.
  if (campo.size() >= 2 && campo.startsWith(u'"') && campo.endsWith(u'"')) {
    *texto = campo.mid(1, campo.size() - 2);
  } else {
    if (campo != campo.trimmed()) {
      *motivo = QStringLiteral("blanks at an end of a bare text; put the text in double quotes");
      return false;
    }
    *texto = campo;
  }
  return TextoValido(*texto, motivo);
}

// A comma would split the item, and a bare line is read trimmed: both need the quotes.
bool NecesitaComillas(const QString& texto) {
  return texto.contains(u',') || texto != texto.trimmed();
}

}  // namespace

QString TablaFuente::texto(int numero, int idioma) const {
  const auto it = lineas.find(numero);
  // An absent number and a language out of range both give an empty text, so a caller cannot tell
  // them from a text that is empty.
  if (it == lineas.end() || idioma < 0 || idioma >= it->second.size()) return {};
  return it->second[idioma];
}

const TablaFuente& FuentesTextos::tabla(ArchivoTextos archivo) const {
  switch (archivo) {
    case ArchivoTextos::General: return general;
    case ArchivoTextos::Grupos: return grupos;
    case ArchivoTextos::Idioma: return idioma;
  }
  return general;
}

std::optional<TablaFuente> LeeTablaFuente(ArchivoTextos archivo, const QByteArray& utf8,
                                          int numIdiomas, const QString& nombre, QString* error) {
  TablaFuente tabla;
  tabla.archivo = archivo;
  const QStringList lineas = Lineas(utf8);
  // Starting at 0 lets the first text carry any number from 1 up.
  int anterior = 0;
  for (int i = 0; i < lineas.size(); ++i) {
    const QString& linea = lineas[i];
    if (EsComentario(linea)) continue;
    const QString donde = QStringLiteral("%1:%2: ").arg(nombre).arg(i + 1);
    QStringList campos = linea.split(u'\t');
    // A note is dropped only when it is exactly one column too many and starts with "#". With two
    // languages, 4 columns can become 3; a third text starting with "#" in a 3-column line stays a
    // text.
    if (campos.size() == numIdiomas + 2 && campos.last().startsWith(u'#')) campos.removeLast();
    if (campos.size() != numIdiomas + 1) {
      Falla(error, donde + QStringLiteral("%1 columns where a number and %2 texts (and an optional "
                                          "# note) belong")
                               .arg(campos.size())
                               .arg(numIdiomas));
      return std::nullopt;
    }
    bool esNumero = false;
    const int numero = campos[0].toInt(&esNumero);
    // Writing the number back and comparing refuses spellings such as "007" or "+7", so a number
    // has a single form in the source.
    if (!esNumero || numero < 1 || campos[0] != QString::number(numero)) {
      Falla(error, donde + QStringLiteral("\"%1\" is not a text number").arg(campos[0]));
      return std::nullopt;
    }
    // Rising numbers rule out duplicates, so the emplace below always inserts. Gaps are allowed: 3
    // may be followed by 5.
    if (numero <= anterior) {
      Falla(error, donde + QStringLiteral("text %1 after text %2: numbers must rise")
                               .arg(numero)
                               .arg(anterior));
      return std::nullopt;
    }
    anterior = numero;
    QStringList textos;
    for (int k = 1; k < campos.size(); ++k) {
      QString texto, motivo;
      if (!Campo(campos[k], &texto, &motivo)) {
        // The language in the message counts from 0, the same index that TablaFuente::texto takes,
        // while column 0 holds the number.
        Falla(error, donde + QStringLiteral("text %1, language %2: %3").arg(numero).arg(k - 1).arg(motivo));
        return std::nullopt;
      }
      textos.append(texto);
    }
    tabla.lineas.emplace(numero, textos);
  }
  return tabla;
}

std::optional<QStringList> LeeListaFuente(const QByteArray& utf8, const QString& nombre,
                                          QString* error) {
  QStringList idiomas;
  const QStringList lineas = Lineas(utf8);
  for (int i = 0; i < lineas.size(); ++i) {
    if (EsComentario(lineas[i])) continue;
    QString texto, motivo;
    if (!Campo(lineas[i], &texto, &motivo)) {
      Falla(error, QStringLiteral("%1:%2: %3").arg(nombre).arg(i + 1).arg(motivo));
      return std::nullopt;
    }
    // The position in this list is the language's index everywhere else: it selects the table
    // column and goes into the generated file names.
    idiomas.append(texto);
  }
  if (idiomas.isEmpty()) {
    Falla(error, nombre + QStringLiteral(": no language is listed"));
    return std::nullopt;
  }
  return idiomas;
}

std::optional<FuentesTextos> LeeFuentes(const QString& carpeta, QString* error) {
  // Wraps opening and reading so that a file that won't open is reported with its path and the
  // system's reason.
  auto lee = [&](const QString& nombre) -> std::optional<QByteArray> {
    QFile f(Une(carpeta, nombre));
    if (!f.open(QIODevice::ReadOnly)) {
      Falla(error, f.fileName() + QStringLiteral(": ") + f.errorString());
      return std::nullopt;
    }
    return f.readAll();
  };

  FuentesTextos fuentes;
  const std::optional<QByteArray> lista = lee(QStringLiteral("Idiomas.txt"));
  if (!lista) return std::nullopt;
  std::optional<QStringList> idiomas = LeeListaFuente(*lista, QStringLiteral("Idiomas.txt"), error);
  if (!idiomas) return std::nullopt;
  fuentes.idiomas = *idiomas;

  for (ArchivoTextos archivo : {ArchivoTextos::General, ArchivoTextos::Grupos, ArchivoTextos::Idioma}) {
    const std::optional<QByteArray> bytes = lee(NombreFuente(archivo));
    if (!bytes) return std::nullopt;
    std::optional<TablaFuente> tabla =
        LeeTablaFuente(archivo, *bytes, static_cast<int>(fuentes.idiomas.size()),
                       NombreFuente(archivo), error);
    if (!tabla) return std::nullopt;
    switch (archivo) {
      case ArchivoTextos::General: fuentes.general = *tabla; break;
      case ArchivoTextos::Grupos: fuentes.grupos = *tabla; break;
      case ArchivoTextos::Idioma: fuentes.idioma = *tabla; break;
    }
  }
  return fuentes;
}

namespace {

EscritorSecuencial EscritorArchivoTextos(const TablaFuente& tabla, int idioma) {
  EscritorSecuencial escritor;
  const int cuenta = tabla.cuenta();
  escritor.entero(cuenta).finRegistro();
  // Walks every number up to the count, not just those present, so a gap goes out as an empty text
  // and the texts after it keep their places.
  for (int numero = 1; numero <= cuenta; ++numero) {
    const QString texto = tabla.texto(numero, idioma);
    if (NecesitaComillas(texto)) {
      escritor.texto(texto).finRegistro();
    } else {
      escritor.lineaPlana(texto);
    }
  }
  return escritor;
}

EscritorSecuencial EscritorListaIdiomas(const QStringList& idiomas) {
  EscritorSecuencial escritor;
  escritor.entero(idiomas.size()).finRegistro();
  for (const QString& nombre : idiomas) {
    if (NecesitaComillas(nombre)) {
      escritor.texto(nombre).finRegistro();
    } else {
      escritor.lineaPlana(nombre);
    }
  }
  return escritor;
}

}  // namespace

QByteArray BytesArchivoTextos(const TablaFuente& tabla, int idioma) {
  return EscritorArchivoTextos(tabla, idioma).bytes();
}

QByteArray BytesListaIdiomas(const QStringList& idiomas) {
  return EscritorListaIdiomas(idiomas).bytes();
}

// Lists the names in the order GeneraTextos writes them: the list, then three for each language,
// so two languages give 7 names.
QStringList NombresGenerados(int numIdiomas) {
  QStringList nombres{QStringLiteral("Idiomas")};
  for (int n = 0; n < numIdiomas; ++n) {
    for (ArchivoTextos archivo : {ArchivoTextos::General, ArchivoTextos::Grupos, ArchivoTextos::Idioma}) {
      nombres.append(NombreArchivoTextos(archivo, n));
    }
  }
  return nombres;
}

// Stops at the first failure and leaves the files already written in place, so a false result can
// mean a partly filled folder. An existing folder is no error for mkpath.
bool GeneraTextos(const FuentesTextos& fuentes, const QString& carpetaPref, QString* error) {
  if (!QDir().mkpath(carpetaPref)) {
    return Falla(error, carpetaPref + QStringLiteral(": the folder cannot be created"));
  }
  auto escribe = [&](const QString& nombre, const EscritorSecuencial& escritor) {
    const QString ruta = Une(carpetaPref, nombre);
    // Every text was checked when the source was read; a change here would be a fault of ours.
    if (escritor.alterado()) return Falla(error, ruta + QStringLiteral(": a text would not be stored as given"));
    QString motivo;
    if (!escritor.guarda(ruta, &motivo)) return Falla(error, ruta + QStringLiteral(": ") + motivo);
    return true;
  };

  if (!escribe(QStringLiteral("Idiomas"), EscritorListaIdiomas(fuentes.idiomas))) return false;
  for (int n = 0; n < fuentes.idiomas.size(); ++n) {
    for (ArchivoTextos archivo : {ArchivoTextos::General, ArchivoTextos::Grupos, ArchivoTextos::Idioma}) {
      if (!escribe(NombreArchivoTextos(archivo, n), EscritorArchivoTextos(fuentes.tabla(archivo), n))) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace veq::textos
