/*
 * Compares the Spanish and English forms of two sets of texts, those of the platform layer and
 * those of the file readers. Each test takes both sets by language number, pairs them field by
 * field and passes the pairs to CompruebaPares. Language 0 is Spanish, and language 3 stands for
 * the numbers that fall back to English.
 */
#include "common/textos_plataforma.h"

#include "common/textos_lectura.h"

#include <gtest/gtest.h>


namespace veq {
namespace {

// Each Spanish text differs from its English one and has the same places for what it names.
template <std::size_t N>
void CompruebaPares(const std::pair<QString, QString> (&pares)[N]) {
  for (const auto& [espanol, ingles] : pares) {
    // Two equal texts mean one was left untranslated. Two fields both left empty are caught here
    // as well.
    EXPECT_NE(espanol, ingles);
    // Only the presence of each mark is compared. The order may differ, since a sentence can name
    // its parts in another order in each language.
    for (const char* marca : {"%1", "%2", "%3"})
      EXPECT_EQ(espanol.contains(QLatin1String(marca)), ingles.contains(QLatin1String(marca)))
          << espanol.toStdString();
  }
}

// Every platform word has its Spanish form, with the same places for paths and reasons, and
// the other languages keep the English ones.
TEST(TextosPlataforma, SpanishForLanguageZeroEnglishForTheOthers) {
  const platform::PlatformTexts es = TextosPlataforma(0);
  const platform::PlatformTexts en = TextosPlataforma(1);
  // These short words are compared with fixed texts and kept out of the pairs below. "No" is
  // written the same in both languages, so CompruebaPares would reject it.
  EXPECT_EQ(es.ok, QStringLiteral("Aceptar"));
  EXPECT_EQ(es.cancel, QStringLiteral("Cancelar"));
  EXPECT_EQ(es.yes, QStringLiteral("Sí"));
  EXPECT_EQ(es.no, QStringLiteral("No"));
  EXPECT_EQ(en.ok, QStringLiteral("OK"));
  EXPECT_EQ(en.yes, QStringLiteral("Yes"));
  // One text is enough to tell which set language 3 received, because the pairs below show that
  // its Spanish form differs.
  EXPECT_EQ(TextosPlataforma(3).programNotFound, en.programNotFound);

  // The pairs are listed by hand, so a field added to PlatformTexts is not checked until it is
  // added here.
  const std::pair<QString, QString> pares[] = {
      {es.programNotFound, en.programNotFound}, {es.notExecutable, en.notExecutable},
      {es.cannotStart, en.cannotStart},         {es.printFolderCannotBeCreated, en.printFolderCannotBeCreated},
      {es.printFileCannotBeWritten, en.printFileCannotBeWritten},
      {es.printerDoesNotAnswer, en.printerDoesNotAnswer},
      {es.cannotCreateFileIn, en.cannotCreateFileIn}, {es.cannotWriteToDisk, en.cannotWriteToDisk},
      {es.cannotReplace, en.cannotReplace},     {es.cannotOpen, en.cannotOpen},
      {es.cannotWrite, en.cannotWrite},         {es.cannotCopy, en.cannotCopy},
      {es.cannotRename, en.cannotRename},       {es.cannotCreateFolder, en.cannotCreateFolder},
      {es.notAFile, en.notAFile},               {es.notAFolder, en.notAFolder},
      {es.isAFolder, en.isAFolder},             {es.existsAlready, en.existsAlready},
      {es.isTheFileItself, en.isTheFileItself}, {es.folderDoesNotExist, en.folderDoesNotExist},
      {es.liesInside, en.liesInside},           {es.printJobCannotBeWritten, en.printJobCannotBeWritten},
      {es.printServerMissing, en.printServerMissing}, {es.printerStopped, en.printerStopped},
      {es.printerDidNotTake, en.printerDidNotTake}, {es.printerDidNotTakeNotKept, en.printerDidNotTakeNotKept},
  };
  CompruebaPares(pares);
}

// Every phrase the file readers use has its Spanish form too.
TEST(TextosLectura, SpanishForLanguageZeroEnglishForTheOthers) {
  const TextosLectura es = TextosLecturaIdioma(0);
  const TextosLectura en = TextosLecturaIdioma(1);
  // A reader's phrase is used in the same way to show that language 3 takes the English set.
  EXPECT_EQ(TextosLecturaIdioma(3).noEsNumero, en.noEsNumero);
  // Several of these phrases are filled in with a value or a line number when a file fails. A mark
  // present in one language alone would lose that detail or show the bare mark to the operator.
  const std::pair<QString, QString> pares[] = {
      {es.linea, en.linea},
      {es.noAbre, en.noAbre},
      {es.trasComillas, en.trasComillas},
      {es.comillasAbiertas, en.comillasAbiertas},
      {es.noEsNumero, en.noEsNumero},
      {es.noEsCifra, en.noEsCifra},
      {es.fueraDeLimites, en.fueraDeLimites},
      {es.fueraDe, en.fueraDe},
      {es.noEsIDValido, en.noEsIDValido},
      {es.noSeGuarda, en.noSeGuarda},
      {es.reservadoAdministrador, en.reservadoAdministrador},
      {es.caracteres, en.caracteres},
      {es.sobranTrasRegistros, en.sobranTrasRegistros},
      {es.lineasInforme, en.lineasInforme},
      {es.masEntradas, en.masEntradas},
      {es.codigoDoctor, en.codigoDoctor},
      {es.nombrePaciente, en.nombrePaciente},
      {es.cifraOpcion, en.cifraOpcion},
      {es.contrasteFila, en.contrasteFila},
      {es.itemDeLinea, en.itemDeLinea},
      {es.parametros, en.parametros},
  };
  CompruebaPares(pares);
}

}  // namespace
}  // namespace veq
