#pragma once
// The folders of an installation, found from the folder the program itself lies in, as every
// program of the suite has always found them; none depends on the current folder.
//
// Folders used as prefixes end in '/', so that a file name is simply appended
// (carpetaPref + "Comunes"); the others have no final '/'.

#include <QString>

namespace veq {

// A test program, lying in <root>Prog/Exe/.
struct RutasPrueba {
  QString raiz;              // <root>/, the program's folder up to the "/" in front of "Prog"
  QString carpetaPrograma;   // the folder above the program's own: <root>Prog/
  QString carpetaPref;       // <root>Pref/
  QString raizResultados;    // <root>Resul when it exists, else <root>Resultados
  QString carpetaBinaural;   // <root>Binaural
  QString carpetaMusica;     // <root>Music/
  QString carpetaVideo;      // <root>Video/
  // False when the program's folder holds no "/Prog": the root is then the folder two levels
  // above the program (where the normal layout puts it), never the current folder.
  bool raizEncontrada = false;

  // The results folder of one program: raizResultados + "/" + name (no final '/').
  QString carpetaResultados(const QString& programa) const;
};

// `carpetaEjecutable` is the folder the program file lies in (a final '/' does not matter).
RutasPrueba RutasDePrueba(const QString& carpetaEjecutable);
// The same for the running program (QCoreApplication::applicationDirPath()).
RutasPrueba RutasDePrueba();

// The hub and the administration program, lying in the root itself.
struct RutasRaiz {
  QString raiz;                 // <root>/, the program's own folder
  // <root> + the LAST subfolder (in the sorted listing) whose name holds "Prog", matched
  // with case, + "/". When none does, <root>Prog/ (so no path ever falls back to the current
  // folder) and programaEncontrado is false.
  QString carpetaPrograma;
  bool programaEncontrado = false;
  QString carpetaPref;          // <root>Pref/
  QString raizResultados;       // <root>Resultados when it exists, else <root>Resul
  QString carpetaBinaural;      // <root>Binaural
  QString carpetaMusica;        // <root>Music/
  QString carpetaVideo;         // <root>Video
  QString carpetaEstereoGabor;  // <root>Prog/VEQ-stereoGabor/ (the folder named exactly "Prog")
  QString carpetaCopias;        // <root>BackUp

  QString carpetaResultados(const QString& programa) const;
};

RutasRaiz RutasDeRaiz(const QString& carpetaEjecutable);
RutasRaiz RutasDeRaiz();  // for the running program

// A name typed or stored that will become part of a path (a patient ID, a doctor ID, a file
// name the operator typed): refused when empty, when it holds '/' or '\', "..", '(', '"' or a
// control character, or when it is "." (the folder itself).
bool NombreSeguro(const QString& nombre);

// A file name built by the programs (a result name holds "(" by design) that is to be opened
// inside a folder: refused when empty, "." or "..", or when it holds a path separator, '"' or
// a control character.
bool NombreArchivoSeguro(const QString& nombre);

}  // namespace veq
