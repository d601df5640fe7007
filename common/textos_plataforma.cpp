/*
 * Builds the platform layer's words for a language and installs them together with the file
 * readers' phrases. TextosPlataforma only returns a set and changes nothing shared;
 * FijaTextosPlataforma is the step that puts both sets into use. Messages composed before that
 * call keep the earlier words.
 */
#include "common/textos_plataforma.h"

#include "common/textos_lectura.h"

namespace veq {

platform::PlatformTexts TextosPlataforma(int idioma) {
  platform::PlatformTexts t;
  // The defaults of PlatformTexts serve any language but 0; below, a text that is not assigned
  // keeps its default too.
  if (idioma != 0) return t;
  const auto L = [](const char* texto) { return QString::fromUtf8(texto); };
  t.ok = L("Aceptar");
  t.cancel = L("Cancelar");
  t.yes = L("Sí");
  t.no = L("No");

  t.noProgramNamed = L("No se ha indicado ningún programa");
  t.programNotFound = L("No se encuentra el programa: %1");
  t.notExecutable = L("No es un programa ejecutable: %1");
  t.cannotStart = L("No se ha podido iniciar el programa: %1");

  t.printFolderCannotBeCreated = L("No se puede crear la carpeta %1.");
  t.printFileCannotBeWritten = L("No se puede escribir el archivo %1.");
  t.printerDoesNotAnswer = L("La impresora %1 no responde.");
  t.printerRefusedPage = L("La impresora no ha aceptado una página nueva.");
  t.printJobNotOpen = L("No había ninguna impresión abierta.");
  t.pageNotPrinted = L("No se ha podido imprimir la página.");
  t.printJobCannotBeWritten = L("No se puede escribir el trabajo de impresión para %1.");
  t.printServerMissing = L("no se puede cargar la biblioteca del servidor de impresión");
  // This text and the next end in "en" with no place for the location, which has to be added after
  // them; printerDidNotTakeNotKept takes it as %3 instead.
  t.printerStopped = L("La impresora %1 está parada: la página se ha guardado como PDF en");
  t.printerDidNotTake = L("La impresora %1 no ha aceptado la página (%2): se ha guardado como PDF en");
  t.printerDidNotTakeNotKept = L("La impresora %1 no ha aceptado la página (%2) y no se puede guardar en %3.");

  // These phrases have no capital or full stop, so they can stand inside a longer message.
  t.noFileName = L("falta el nombre del archivo");
  t.noFolderName = L("falta el nombre de la carpeta");
  t.cannotCreateFileIn = L("no se puede crear un archivo en %1: %2");
  t.cannotWriteToDisk = L("no se puede escribir en el disco: %1");
  t.cannotReplace = L("no se puede sustituir %1: %2");
  t.cannotOpen = L("no se puede abrir %1: %2");
  t.cannotWrite = L("no se puede escribir %1: %2");
  t.cannotCopy = L("no se puede copiar %1: %2");
  t.cannotRename = L("no se puede cambiar el nombre de %1 a %2: %3");
  t.cannotCreateFolder = L("no se puede crear la carpeta %1");
  t.notAFile = L("%1 no es un archivo");
  t.notAFolder = L("%1 no es una carpeta");
  t.isAFolder = L("%1 es una carpeta");
  t.existsAlready = L("%1 ya existe");
  t.isTheFileItself = L("%1 es el mismo archivo");
  t.folderDoesNotExist = L("la carpeta %1 no existe");
  t.liesInside = L("%1 está dentro de %2");
  return t;
}

void FijaTextosPlataforma(int idioma) {
  // Both sets must get the same number, or one message could mix two languages.
  platform::setTexts(TextosPlataforma(idioma));
  FijaTextosLectura(TextosLecturaIdioma(idioma));
}

}  // namespace veq
