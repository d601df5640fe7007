/*
 * Supplies the default font names, puts Arial in place of those not installed, and reads or writes
 * the list one name per record, refusing the whole list if a single name fails.
 */
#include "common/fuentes.h"

#include "common/archivo_secuencial.h"
#include "common/textos_lectura.h"
#include "platform/files.h"

namespace veq {

// Must hold NumeroFuentes names, since LeeFuentes fails on a shorter file.
QStringList FuentesDefecto() {
  return {QStringLiteral("Arial"),          QStringLiteral("Courier New"),
          QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Lucida Console"),
          QStringLiteral("Tahoma"),         QStringLiteral("Verdana"),
          QStringLiteral("Georgia"),        QStringLiteral("Century"),
          QStringLiteral("Lucida Sans"),    QStringLiteral("Sylfaen"),
          QStringLiteral("Book Antiqua"),   QStringLiteral("Times New Roman"),
          QStringLiteral("MS Sans Serif"),  QStringLiteral("Palatino Linotype"),
          QStringLiteral("Trebuchet MS"),   QStringLiteral("Comic Sans MS")};
}

// Positions are kept, so Arial may appear several times. An empty predicate counts nothing as
// installed: every name becomes Arial and the result is true.
bool CompruebaFuentes(QStringList& fuentes, const FuenteInstalada& instalada) {
  bool cambiada = false;
  for (QString& f : fuentes) {
    if (instalada && instalada(f)) continue;
    f = QStringLiteral("Arial");
    cambiada = true;
  }
  return cambiada;
}

std::optional<QStringList> LeeFuentes(const QString& ruta, FalloLectura* fallo) {
  LectorSecuencial lector = LectorSecuencial::abre(ruta);
  QStringList fuentes;
  // The reader's error is sticky, so one check after the loop covers all 16 reads.
  for (int i = 0; i < NumeroFuentes; ++i) fuentes << lector.texto();
  if (!lector.ok()) return Falla(fallo, lector);
  return fuentes;
}

// Writes as many records as it is given names, without checking the count.
QByteArray BytesFuentes(const QStringList& fuentes) {
  EscritorSecuencial e;
  for (const QString& f : fuentes) e.texto(f).finRegistro();
  return e.bytes();
}

bool GrabaFuentes(const QString& ruta, const QStringList& fuentes, QString* error) {
  // Every name is checked before the file is touched, so a bad last name leaves the old list
  // intact.
  for (const QString& f : fuentes)
    if (!textoAlmacenable(f)) {
      if (error) *error = textosLectura().noSeGuarda.arg(ItemLeido(textosLectura().nombreFuente, f));
      return false;
    }
  return platform::replaceAtomically(ruta, BytesFuentes(fuentes), error);
}

}  // namespace veq
