#pragma once
// The words the platform itself shows the operator: the buttons of its message boxes and the
// reasons it gives when a file cannot be written, a program started or a page printed. They
// are English until the program, once it knows its operator's language, sets its own (the
// suite keeps them with its other texts, in common/). "%1", "%2"... stand for the paths and
// the system's reason, in the order each field's comment gives.

#include <QString>

namespace platform {

struct PlatformTexts {
  // Message-box buttons.
  QString ok = QStringLiteral("OK");
  QString cancel = QStringLiteral("Cancel");
  QString yes = QStringLiteral("Yes");
  QString no = QStringLiteral("No");

  // Starting a program: %1 the program's path.
  QString noProgramNamed = QStringLiteral("No program named");
  QString programNotFound = QStringLiteral("Program not found: %1");
  QString notExecutable = QStringLiteral("Not an executable program: %1");
  QString cannotStart = QStringLiteral("The program could not be started: %1");

  // Printing: %1 the folder, the file or the printer.
  QString printFolderCannotBeCreated = QStringLiteral("The folder %1 cannot be created.");
  QString printFileCannotBeWritten = QStringLiteral("The file %1 cannot be written.");
  QString printerDoesNotAnswer = QStringLiteral("The printer %1 does not answer.");
  QString printerRefusedPage = QStringLiteral("The printer refused a new page.");
  QString printJobNotOpen = QStringLiteral("The print job was not open.");
  QString pageNotPrinted = QStringLiteral("The page could not be printed.");
  QString printJobCannotBeWritten = QStringLiteral("The print job for %1 cannot be written.");
  QString printServerMissing = QStringLiteral("the print server's library cannot be loaded");
  // A job for the printer kept as a PDF file instead; the folder follows the text. %2 is the
  // print server's reason.
  QString printerStopped = QStringLiteral("The printer %1 is stopped: the page was saved as a PDF file in");
  QString printerDidNotTake = QStringLiteral("The printer %1 did not take the page (%2): it was saved as a PDF file in");
  // %3: the folder the page could not be kept in.
  QString printerDidNotTakeNotKept =
      QStringLiteral("The printer %1 did not take the page (%2), and it cannot be kept in %3.");

  // Files and folders: %1 a path (%2 a second path), then the system's reason.
  QString noFileName = QStringLiteral("no file name");
  QString noFolderName = QStringLiteral("no folder name");
  QString cannotCreateFileIn = QStringLiteral("cannot create a file in %1: %2");
  QString cannotWriteToDisk = QStringLiteral("cannot write to disk: %1");
  QString cannotReplace = QStringLiteral("cannot replace %1: %2");
  QString cannotOpen = QStringLiteral("cannot open %1: %2");
  QString cannotWrite = QStringLiteral("cannot write %1: %2");
  QString cannotCopy = QStringLiteral("cannot copy %1: %2");
  QString cannotRename = QStringLiteral("cannot rename %1 to %2: %3");
  QString cannotCreateFolder = QStringLiteral("cannot create the folder %1");
  QString notAFile = QStringLiteral("%1 is not a file");
  QString notAFolder = QStringLiteral("%1 is not a folder");
  QString isAFolder = QStringLiteral("%1 is a folder");
  QString existsAlready = QStringLiteral("%1 exists already");
  QString isTheFileItself = QStringLiteral("%1 is the file itself");
  QString folderDoesNotExist = QStringLiteral("the folder %1 does not exist");
  QString liesInside = QStringLiteral("%1 lies inside %2");
};

// The texts in use, and the program's choice of them.
const PlatformTexts& texts();
void setTexts(const PlatformTexts& texts);

}  // namespace platform
