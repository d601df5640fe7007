#pragma once
// The administration program's texts: the captions of its panels, the numbered message table
// and the name tables, taken from the General file of the chosen language by line number
// (line k is text k + 1 of the file: this program counts from 0), or the built-in Spanish or
// English texts when the files cannot be read whole. For Spanish an old plain file,
// Pref/Idioma0.txt, may stand in for the General texts.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "common/textos_idioma.h"

namespace veq {

// The captions, by the controls that show them.
enum class Rotulo {
  Lengua,          // Lengua(0), Lengua(1): the language label
  Lineas4,         // Lineas(4): the second line of the delete question
  NoExiste,        // the change-log month has no file
  CmdBorra,
  CmdCancelB,
  Administrador,   // LbPortada(0), LbPortada(5)
  Clave0, Clave1, Clave2, Clave3, Clave4, Clave5,  // LblClave(0..5)
  NuevoPaciente,   // LbPortada(1)
  LblIncluye,
  Nombre,          // LabelN(5), LabelN(11), CabeDoc(2), CabePac(2), CabePac(7), LblDoc(1)
  LabelN1, LabelN2, LabelN3, LabelN4, LabelN6, LabelN7, LabelN8, LabelN9,
  LabelN12, LabelN13, LabelN14, LabelN15, LabelN16, LabelN17, LabelN18,
  ListaDoctores,   // CabeDoc(0)
  CodigoCorto,     // CabeDoc(1)
  ClaveDoctor,     // CabeDoc(3), LblDoc(2)
  Dia0, Dia1, Dia2, Dia3, Dia4, Dia5, Dia6,          // LblS(0..6), in the calendar's columns
  Menu0, Menu1, Menu2, Menu3, Menu4, Menu5, Menu6,   // LblM0(0..6); LbPortada(2), (3), (9)
  AltaPaciente, BajaPaciente,  // LblM2(0), LblM2(1)
  GuardaCambios,               // LblM2(2), LblM3(2)
  AltaDoctor, BajaDoctor,      // LblM3(0), LblM3(1)
  Codigo,                      // LblDoc(0)
  TituloClave,                 // LbPortada(4)
  TituloCambios,               // LbPortada(7)
  TituloExcel,                 // LbPortada(8)
  CabeceraCambios,             // LblCam(0)
  CmdUnePac, CmdCancelUne,
  ListaPacientes,              // CabePac(0)
  OrdenarPor,                  // CabePac(5)
  CmdCreaCopia, CmdRecuperaCopia, CmdCopiaResul, LblDirec2, CmdRecuperaResul, LblDirec1,
  PreguntaUne0, PreguntaUne1,  // the two lines of the join question
  CarpetaAyuda,                // the help folder's name under the program folder
  Cuenta
};
inline constexpr int NumeroRotulos = static_cast<int>(Rotulo::Cuenta);

inline constexpr int NumeroMensajesAdmin = 50;
inline constexpr int NumeroNombresExcel = 81;

// Messages this program adds to the table of the designs (slots the designs never filled).
inline constexpr int MensajeIDsSinLimpiar = 38;  // followed by the IDs kept as they were
inline constexpr int MensajeClaveRechazada = 39;
inline constexpr int MensajeNoGrabado = 40;      // followed by what could not be written
inline constexpr int MensajeNoImprime = 41;      // followed by why
inline constexpr int MensajeEnPdf = 42;          // followed by the file
inline constexpr int MensajeChoques = 43;        // followed by the names taken
inline constexpr int MensajeSinSitio = 44;       // the doctor table is full
inline constexpr int MensajeClaveDoctor = 45;
inline constexpr int MensajeIDDoctor = 46;
inline constexpr int MensajeCopiaFallida = 47;   // followed by what failed
inline constexpr int MensajeRestauraFallida = 48;
inline constexpr int MensajeRestoAnterior = 49;  // followed by the folder left

struct TextosAdmin {
  std::array<QString, NumeroRotulos> rotulos;
  std::array<QString, NumeroMensajesAdmin> mensajes;
  std::array<QString, 11> nombresCambio;  // change codes 0..8; 9 and 10 empty
  std::array<QString, 4> camposDoctor;    // the field words of the doctor clash messages
  std::array<QString, 13> nombresMes;     // 1..12
  std::array<QString, NumeroNombresExcel> nombresExcel;
  bool incorporados = false;              // the built-in set is in use

  const QString& operator[](Rotulo r) const { return rotulos[static_cast<std::size_t>(r)]; }
  QString& operator[](Rotulo r) { return rotulos[static_cast<std::size_t>(r)]; }
};

// The built-in texts: Spanish for language 0, English for any other.
TextosAdmin TextosAdminIncorporados(bool espanol);

// Applies the map to a General file read whole, on top of the built-in set of its language
// (which gives the few texts no file line holds). Nothing when a line the map takes lies beyond
// the file: *faltante then names it.
std::optional<TextosAdmin> AplicaTextosAdmin(TextosIdioma& textos, QString* faltante = nullptr);

// The old Spanish plain file: its texts one after the other (no count), each repaired of the
// letters that an UTF-8 editor once wrote into it, standing for General lines 0, 1, 2, ...
QStringList LeeTextosPlanos(const QByteArray& bytes);
// Replaces the first occurrence of each of the twelve two-character pairs that a Spanish letter
// becomes when its UTF-8 bytes are read as Windows-1252, by the letter.
QString ReparaTexto(QString texto);
// The map applied to such texts (line k is texts[k]); nothing when it takes a line beyond them.
std::optional<TextosAdmin> AplicaTextosPlanos(const QStringList& texts, QString* faltante = nullptr);

// Name of the plain Spanish file in the settings folder.
inline constexpr char ArchivoIdiomaPlano[] = "Idioma0.txt";

// What the language list offers: the names of Pref/Idiomas, and when the texts could not be read
// whole the two built-in languages after them; each with the language number it stands for.
struct OpcionIdioma {
  QString nombre;
  int idioma = 0;
  bool operator==(const OpcionIdioma&) const = default;
};

struct CargaTextos {
  TextosAdmin textos;
  std::vector<OpcionIdioma> opciones;
  // Why the loading stopped the program: a General file shorter than the map ("General 120"),
  // or an unreadable plain file. Empty when the texts are usable.
  QString error;
};

// The whole loading of one language: Pref/Idiomas and General<n>, else the plain file (for
// language 0) or the built-in set.
CargaTextos CargaTextosAdmin(const QString& carpetaPref, int idioma);

}  // namespace veq
