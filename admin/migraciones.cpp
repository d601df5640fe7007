/*
 * Turns day-first result file names into year-first ones and writes the marker file.
 * FechaResultados walks the listed folders and asks NombreAnioPrimero for each file's new name; no
 * answer means the file is left alone. A converted name no longer fits the day-first pattern, so
 * running this again does not change it back.
 */
#include "admin/migraciones.h"

#include <QDate>

#include "platform/files.h"

namespace veq {

namespace {

// A range running past the end of the text fails instead of reading beyond it. The limit of 127 is
// needed because isDigit also accepts digits of other scripts.
bool Digitos(const QString& texto, qsizetype desde, qsizetype cuantos) {
  for (qsizetype i = desde; i < desde + cuantos; ++i)
    if (i >= texto.size() || !texto.at(i).isDigit() || texto.at(i).unicode() > 127) return false;
  return true;
}

}  // namespace

std::optional<QString> NombreAnioPrimero(const QString& nombre) {
  const qsizetype p = nombre.indexOf(u'(');
  if (p < 0) return std::nullopt;
  // After the "(": dd-mm-yyyy)HHhMMm, 17 characters.
  const QString resto = nombre.mid(p + 1);
  if (resto.size() < 17) return std::nullopt;
  // The length test above makes every index up to 16 valid here.
  if (!Digitos(resto, 0, 2) || resto.at(2) != u'-' || !Digitos(resto, 3, 2) || resto.at(5) != u'-' ||
      !Digitos(resto, 6, 4) || resto.at(10) != u')' || !Digitos(resto, 11, 2) || resto.at(13) != u'h' ||
      !Digitos(resto, 14, 2) || resto.at(16) != u'm')
    return std::nullopt;
  const int dia = resto.mid(0, 2).toInt(), mes = resto.mid(3, 2).toInt(), anio = resto.mid(6, 4).toInt();
  const int hora = resto.mid(11, 2).toInt(), minuto = resto.mid(14, 2).toInt();
  // Digits in the right places are not enough: 31-02-2021 or 25h10m fits the pattern but is turned
  // down here.
  if (!QDate::isValid(anio, mes, dia) || hora > 23 || minuto > 59) return std::nullopt;
  // For example, "AB(05-03-2021)14h07m.txt" becomes "AB(2021-03-05)14h07m": the last piece takes
  // exactly the six characters of the time.
  return nombre.left(p) + u'(' + resto.mid(6, 4) + u'-' + resto.mid(3, 2) + u'-' + resto.mid(0, 2) + u')' +
         resto.mid(11, 6);
}

ResultadoFechas FechaResultados(const QString& raizResultados) {
  ResultadoFechas r;
  for (const QString& sub : platform::listFolders(raizResultados)) {
    // The listing ignores case; the folders are matched exactly.
    bool listada = false;
    for (const char* c : CarpetasMigracion) listada = listada || sub == QLatin1String(c);
    if (!listada) continue;
    const QString carpeta = raizResultados + u'/' + sub;
    for (const QString& nombre : platform::listFiles(carpeta)) {
      const std::optional<QString> nuevo = NombreAnioPrimero(nombre);
      if (!nuevo) continue;
      const QString destino = carpeta + u'/' + *nuevo;
      // Two old names that differ only after the time lead to the same new name; the first one
      // renamed takes it and the other is recorded in dejados. The rename itself also refuses to
      // replace, which covers a file appearing after this check.
      if (platform::exists(destino)) {
        r.dejados.append(sub + u'/' + nombre);
        continue;
      }
      if (platform::renameNoReplace(carpeta + u'/' + nombre, destino))
        ++r.renombrados;
      else
        r.fallos.append(sub + u'/' + nombre);
    }
  }
  return r;
}

bool CreaResultadosCaracteres(const QString& raizResultados, QString* error) {
  return platform::replaceAtomically(raizResultados + u'/' + QLatin1String(ArchivoCarac), "#FALSE#,#FALSE#\r\n", error);
}

}  // namespace veq
