/*
 * Builds the tables that say where each text of the window goes: a destination name and number,
 * paired either with pieces of language-file lines (the maps) or with ready Spanish or English
 * wording (the built-in texts). Two fixed pairs cover the common controls and the message boxes. A
 * third pair is worked out from a program's declaration by a single walk, which hands each caption
 * to a callback; one caller keeps its pieces, the other its wording, so both agree on names and
 * numbers. No state is kept between calls: each builder returns a new list, and nothing checks a
 * destination for duplicates.
 */
#include "shell/textos_prueba.h"

#include <QByteArray>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>

namespace veq {

namespace mapa {
// The destination is read as Latin-1, so it has to be a plain ASCII control or text name; wording
// goes through F or Anade, which read UTF-8.
EntradaIdioma E(const char* destino, int indice, std::vector<PiezaTexto> piezas) {
  return {QString::fromLatin1(destino), indice, std::move(piezas)};
}
// Number -1 means a destination that stands alone, such as CmdOKPrefe, rather than an element of
// an array.
EntradaIdioma E(const char* destino, std::vector<PiezaTexto> piezas) { return E(destino, -1, std::move(piezas)); }
// Read as UTF-8 so that accented letters in a literal come out whole.
PiezaTexto F(const char* texto) { return Fijo(QString::fromUtf8(texto)); }
// The blanks are pieces of their own, so the file's line stays bare: a line "Fin" is shown as "
// Fin ".
std::vector<PiezaTexto> Espaciado(PiezaTexto p) { return {F(" "), p, F(" ")}; }
}  // namespace mapa

// File counterpart of EspanolComun and InglesComun. The numbers used here must mean the same
// there, because either source may fill the same control.
std::vector<EntradaIdioma> MapaIdiomaComun() {
  std::vector<EntradaIdioma> m;
  // e appends to m through a reference, so m is filled by the time it is returned.
  const PonEntradas e{m};

  // Messages 11 and 12 read the same line, 268, so they are worded alike from the files, while the
  // built-in texts tell the figure's colour from the flash's. Messages 0, 1, 2 and 4 are left to
  // MapaIdiomaCajas.
  const std::pair<int, PiezaTexto> mensajes[] = {
      {3, I(39)},   {5, I(320)},
      {6, I(42)},  {7, I(346)}, {10, I(51)},  {11, I(268)}, {12, I(268)}, {13, I(643)},
      {20, I(52)}, {21, I(114)}, {22, I(115)}, {28, G(307)}, {29, G(284)}, {30, G(306)}};
  for (const auto& [n, p] : mensajes) e("mensaje", n, {p});
  // The lines do not follow the numbers: 0, 1 and 2 read 34, 32 and 33, matching the order of the
  // built-in "ojo" lists.
  e("ojo", 0, {I(34)});
  e("ojo", 1, {I(32)});
  e("ojo", 2, {I(33)});
  // Position i holds the line for TexCmd i. The second caption's line, 193, breaks the run from 65
  // to 75, so the line cannot be computed from i.
  const int captions[] = {65, 193, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75};
  // The limit 12 is the length of captions and has to change with it: too high reads past the
  // array, too low drops the last captions.
  for (int i = 0; i < 12; ++i) e.conBlancos("TexCmd", i, I(captions[i]));
  e("preparado", 0, {I(323)});
  e("descanso", 0, {I(651)});
  e("LabelM", 0, {I(53)});
  e("LabelM", 1, {I(54)});
  e("Linea", 3, {I(88)});
  // Same line as message 3: both ask about saving the results, each in its own place.
  e("Linea", 4, {I(39)});
  e("CmdSiF", -1, {I(91)});
  e("CmdCancelF", -1, {I(93)});
  e("Label4", -1, {I(176)});
  e("LblSyntonic", -1, {I(166)});
  e("conjuntoColor", 0, {I(165)});
  e("conjuntoColor", 1, {I(166)});
  e("LblResultados", -1, {I(94)});
  e("LblOpciones", -1, {I(456)});
  e("LabelR", 0, {I(237)});
  e("LabelR", 1, {I(158)});
  e("LabelR", 2, {I(152)});
  e("prefijoSonido", 0, {I(35), Fijo(QStringLiteral(": "))});
  e.conBlancos("sonido", 0, I(145));
  e.conBlancos("sonido", 1, I(35));
  e.conBlancos("leyendas", 0, I(201));
  e.conBlancos("leyendas", 1, I(202));
  e.conBlancos("fijacion", 0, I(652));
  e.conBlancos("fijacion", 1, I(623));
  e.conBlancos("tipoFija", 0, I(411));
  e.conBlancos("tipoFija", 1, I(446));
  e.conBlancos("flash", 0, I(284));
  e.conBlancos("flash", 1, I(624));
  e("CmdOKGraba", -1, {I(90)});
  e("CmdOKLee", -1, {I(90)});
  e("CmdOKNorm", -1, {I(181)});
  e("CmdVerNor", -1, {I(182)});
  e("CmdOKSyn", -1, {I(181)});
  e("CmdVerSyn", -1, {I(182)});
  e("LblFicheros", 0, {I(256)});
  e("LblFicheros", 1, {I(257)});
  e("LblFicheros", 2, {I(153)});
  e("ChkColor", 0, {I(236)});
  e("ChkColor", 1, {I(654)});
  e("LblProg", 0, {I(122)});
  e("LblProg", 1, {I(123)});
  e("LblProg", 2, {I(121)});
  return m;
}

// File counterpart of TextosCajas, with the same destinations and numbers. The help folder is an
// ordinary entry here but a field of its own there, and the two long texts mensaF and mensaP have
// no line in this map.
std::vector<EntradaIdioma> MapaIdiomaCajas() {
  std::vector<EntradaIdioma> m;
  // Unlike the helper in MapaIdiomaComun, this one takes exactly one piece, since no text of the
  // boxes is joined from several.
  auto e = [&m](const char* destino, int indice, PiezaTexto p) { m.push_back({QString::fromLatin1(destino), indice, {p}}); };
  e("carpetaAyuda", 0, I(2));
  e("mensaje", 0, I(36));
  e("mensaje", 1, I(37));
  e("mensaje", 2, I(38));
  e("mensaje", 4, I(40));
  e("LblDatos", -1, I(129));
  e("CmdOKPrefe", -1, I(91));
  // The four cancel buttons share one line; TextosCajas repeats the same four names, so a new
  // cancel button belongs in both lists.
  for (const char* c : {"CmdCancelPrefe", "CmdCancelP", "CmdCancelaG", "CmdCancelaBusca"}) e(c, -1, I(93));
  e("CmdOKPrint", -1, I(90));
  e("LblBusca", -1, I(99));
  e("Label1", 0, I(98));
  return m;
}

// False gives English; there is no third case. Each text picks its language in place, which keeps
// both wordings under one destination and number.
TextosIncorporados TextosCajas(bool espanol) {
  TextosIncorporados t;
  std::vector<TextoFijo>& l = t.textos;
  const bool e = espanol;
  Anade(l, "mensaje", 0, e ? "¿Desea borrar el fichero" : "Do you want to erase ");
  Anade(l, "mensaje", 1, e ? "Debe dar un I.D. del paciente" : "A patient I.D. is required");
  Anade(l, "mensaje", 2, e ? "Página enviada a la impresora." : "Page sent to printer.");
  Anade(l, "mensaje", 4, e ? "Resultados grabados en" : "Data saved in ");
  Anade(l, "LblDatos", -1, e ? "Datos" : "Data");
  Anade(l, "CmdOKPrefe", -1, e ? "SI" : "Yes");
  for (const char* c : {"CmdCancelPrefe", "CmdCancelP", "CmdCancelaG", "CmdCancelaBusca"})
    Anade(l, c, -1, e ? "Cancela" : "Cancel");
  Anade(l, "CmdOKPrint", -1, "OK");
  Anade(l, "LblBusca", -1, e ? "Busca Resultados" : "Search for Results");
  Anade(l, "Label1", 0, e ? "Nombre de fichero" : "File Name");
  // Only the folder's name, not a path: the window puts it under Prog/.
  t.carpetaAyuda = e ? QStringLiteral("Ayuda") : QStringLiteral("Help");
  // The line breaks and leading blanks lay the text out by hand, so rewording it means spacing it
  // again. EspanolComun and InglesComun fill the same two fields with a layout of their own.
  t.mensaF = e ? QStringLiteral("\n         ¿Graba las preferencias\n   actuales como permanentes? ")
               : QStringLiteral("\n     Do you want to save current \n      preferences as permanent? ");
  t.mensaP = e ? QStringLiteral("\n       Se va a imprimir la pantalla.\n         Compruebe la impresora.\n")
               : QStringLiteral("\n    Screen is going to be printed.\n     Check the printer is ready\n            and on line.");
  return t;
}

namespace {

// What the shell calls a row of each role: its pieces, and its built-in Spanish and English.
struct NombreDeclarado {
  // What the files give, joined in order.
  std::vector<PiezaTexto> piezas;
  // Both wordings are borrowed pointers, good only while the callback runs, so whoever keeps one
  // must copy it. Null means there is no built-in text in that language.
  const char* espanol = nullptr;
  const char* ingles = nullptr;
};

// Size, contrast and frequency have two names each, and f.final picks the end value's or the start
// value's. A row without a role gives nothing, and its label is then left to the program.
std::optional<NombreDeclarado> NombreDeFila(const FilaParametro& f) {
  const PiezaTexto s = Fijo(QStringLiteral(" (s)"));
  const PiezaTexto pc = Fijo(QStringLiteral(" (%)"));
  switch (f.rol) {
    case RolFila::Distancia: return NombreDeclarado{{I(64)}, "Distancia de trabajo (cm)", "Working distance (cm)"};
    case RolFila::Presentaciones: return NombreDeclarado{{I(240)}, "Número de presentaciones", "Number of presentations"};
    case RolFila::Bloque: return NombreDeclarado{{I(646)}, "Presentaciones seguidas", "Non-stop presentations"};
    case RolFila::TiempoPresentacion:
      return NombreDeclarado{{I(353), s}, "Tiempo de presentación (s)", "Presentation time (s)"};
    case RolFila::Espera: return NombreDeclarado{{I(83)}, "Tiempo de espera (s)", "Waiting time (s)"};
    case RolFila::Descanso: return NombreDeclarado{{I(647)}, "Tiempo de descanso (s)", "Break time (s)"};
    case RolFila::Tamano:
      return f.final ? NombreDeclarado{{I(663)}, "Tamaño final", "Final size"}
                     : NombreDeclarado{{I(662)}, "Tamaño inicial", "Initial size"};
    case RolFila::Contraste:
      return f.final ? NombreDeclarado{{I(644)}, "Contraste final (%)", "Final contrast (%)"}
                     : NombreDeclarado{{I(132), pc}, "Contraste inicial (%)", "Initial contrast (%)"};
    case RolFila::Frecuencia:
      return f.final ? NombreDeclarado{{I(665)}, "Frecuencia final", "Final frequency"}
                     : NombreDeclarado{{I(664)}, "Frecuencia inicial", "Initial frequency"};
    case RolFila::Fijacion: return NombreDeclarado{{I(659)}, "Tamaño de fijación", "Fixation size"};
    // There is no default case, so a compiler that checks enum switches can point out a role added
    // later without a name.
    case RolFila::Ninguno: break;
  }
  return std::nullopt;
}

// The texts of an option's states: a line each, and the built-in Spanish and English.
struct EstadoDeclarado {
  // Kept bare even for padded states: PonEstados adds the blanks to this piece, whereas the two
  // wordings must be written with theirs, as in " Sin cursor ".
  PiezaTexto linea;
  const char* espanol;
  const char* ingles;
};

// Hands on the states of one option under a single key, numbered from 0 in list order, so the
// order must be that of the option's values. A negative cuantos passes them all; one larger than
// the list changes nothing.
template <typename Pon>
void PonEstados(Pon& pon, const char* clave, bool conBlancos, std::initializer_list<EstadoDeclarado> estados,
                int cuantos = -1) {
  const PiezaTexto b = Fijo(QStringLiteral(" "));
  int i = 0;
  for (const EstadoDeclarado& e : estados) {
    // With cuantos 2 the variation row passes "No varía nada" and "Varía tamaño" as 0 and 1 and
    // stops at i = 2, so the contrast and frequency lines are never asked for.
    if (cuantos >= 0 && i >= cuantos) break;
    std::vector<PiezaTexto> piezas = conBlancos ? std::vector<PiezaTexto>{b, e.linea, b}
                                                : std::vector<PiezaTexto>{e.linea};
    pon(clave, i++, NombreDeclarado{std::move(piezas), e.espanol, e.ingles});
  }
}

// Every caption the declaration gives, by destination: rows, colour bands, media rows, and
// the states of the option buttons the program shows and of its option rows.
template <typename Pon>
void RecorreDeclarados(const DefinicionPrueba& d, Pon pon) {
  // The label's number is the row's position, not a count of named rows: with the second of three
  // rows lacking a role, labels 0 and 2 are given and 1 is skipped.
  for (size_t i = 0; i < d.filas.size(); ++i)
    if (const std::optional<NombreDeclarado> n = NombreDeFila(d.filas[i]))
      pon("LabelD", static_cast<int>(i), *n);
  // A negative slot means the band has no caption; it is ruled out before the cast to size_t,
  // which would turn it into a huge index.
  for (int t = 0; t < BandasColor(d); ++t)
    if (const int r = RanuraDeBanda(d, t); r >= 0) {
      const RanuraColor& ranura = d.ranurasColor[static_cast<size_t>(r)];
      // NombreDeclarado holds bare pointers, so these bytes must last until pon returns. An empty
      // caption still gives a non-null pointer, and so an entry with empty text.
      const QByteArray es = ranura.espanol.toUtf8();
      const QByteArray en = ranura.ingles.toUtf8();
      pon("LblCol", t,
          NombreDeclarado{{I(ranura.lineaIdioma), Fijo(ranura.sufijo)}, es.constData(), en.constData()});
    }
  const std::vector<FilaOpcion> filas = FilasOpciones(d);
  const PiezaTexto dosPuntos = Fijo(QStringLiteral(": "));
  // Numbered by position among the option rows, as the parameter rows are. Only music and video
  // rows get a fixed label here; the others pass without one.
  for (size_t i = 0; i < filas.size(); ++i) {
    if (filas[i] == FilaOpcion::Musica)
      pon("LabelO", static_cast<int>(i), NombreDeclarado{{R(194), dosPuntos}, "Música: ", "Music: "});
    if (filas[i] == FilaOpcion::Video)
      pon("LabelO", static_cast<int>(i), NombreDeclarado{{R(195), dosPuntos}, "Video: ", "Video: "});
  }
  // The progress screen's two hovers, at the numbers the program gives them; the built-in
  // Spanish words them as the installed texts do, the English keeps the window's " Exit " and
  // " Print ".
  const int salir = d.disposicion.captionSalirProgreso;
  // The pair takes salir and the number after it: 12 would fill TexCmd 12 and 13, just past the
  // common captions 0 to 11. The null English makes TextosDeclarados(d, false) add nothing for
  // either.
  pon("TexCmd", salir, NombreDeclarado{{I(130)}, "Salir", nullptr});
  pon("TexCmd", salir + 1, NombreDeclarado{{I(150)}, "Imprime", nullptr});
  const auto tiene = [&filas](FilaOpcion f) { return std::find(filas.begin(), filas.end(), f) != filas.end(); };
  // Every option button's states, also of the buttons the program hides: each one's hover
  // caption follows its state all the same.
  PonEstados(pon, "puntero", true, {{I(199), " Sin cursor ", " No pointer "}, {I(200), " Cursor ", " Pointer "}});
  PonEstados(pon, "tactil", true, {{I(632), " Ratón ", " Mouse "}, {I(661), " Táctil ", " Touch screen "}});
  PonEstados(pon, "lado", true,
             {{I(347), " Izquierda ", " Left side "}, {I(348), " Derecha ", " Right side "},
              {I(653), " Ambos lados ", " Both sides "}});
  PonEstados(pon, "simetria", true,
             {{R(217), " Sin simetría ", " No symmetry "}, {R(218), " Simetría ", " Symmetry "}});
  // Only the states the row steps through: a program that varies the size alone reads no
  // contrast or frequency line.
  if (tiene(FilaOpcion::Variacion))
    PonEstados(pon, "variacion", false,
               {{R(235), "No varía nada", "Nothing will change"}, {R(216), "Varía tamaño", "Change size"},
                {R(234), "Varía contraste", "Change contrast"}, {R(233), "Varía frecuencia", "Change frequency"}},
               std::max(1, d.estadosVariacion));
  // Yes and no are two keys with one state each, so both are read at number 0 instead of as states
  // 0 and 1 of one key.
  if (tiene(FilaOpcion::MarcaPosicion)) {
    PonEstados(pon, "si", false, {{I(91), "Si", "Yes"}});
    PonEstados(pon, "no", false, {{I(92), "No", "No"}});
  }
  // The sound-mode row reads "Sonido: Binaural": its names stand bare after the prefix, and
  // mode 1 has a line of its own.
  if (tiene(FilaOpcion::ModoSonido))
    PonEstados(pon, "modoSonido", false,
               {{R(197), "Silencio", "Silence"}, {I(708), "Binaural", "Binaural"},
                {R(194), "Música", "Music"}, {R(195), "Video", "Video"}});
}

}  // namespace

// Every caption the walk meets gives an entry, even one without a built-in wording, so this map
// can hold destinations that TextosDeclarados leaves out.
std::vector<EntradaIdioma> MapaIdiomaDeclarado(const DefinicionPrueba& d) {
  std::vector<EntradaIdioma> m;
  RecorreDeclarados(d, [&m](const char* destino, int indice, const NombreDeclarado& n) {
    // The pieces are copied because n lasts only for this call.
    m.push_back({QString::fromLatin1(destino), indice, n.piezas});
  });
  return m;
}

// Same walk as MapaIdiomaDeclarado, keeping the wording in place of the pieces; a caption added to
// the walk reaches both.
std::vector<TextoFijo> TextosDeclarados(const DefinicionPrueba& d, bool espanol) {
  std::vector<TextoFijo> l;
  RecorreDeclarados(d, [&l, espanol](const char* destino, int indice, const NombreDeclarado& n) {
    // A null wording is skipped rather than added empty, so the destination does not appear in the
    // list at all.
    if (const char* texto = espanol ? n.espanol : n.ingles) Anade(l, destino, indice, texto);
  });
  return l;
}

// Every built-in text ends up here. The text is copied into a QString, so the caller's pointer may
// go afterwards; an entry for a destination already listed is added again, not replaced.
void Anade(std::vector<TextoFijo>& l, const char* destino, int indice, const char* texto) {
  l.push_back({QString::fromLatin1(destino), indice, QString::fromUtf8(texto)});
}

// Numbers the texts one after another from desde: starting at 0, {"A.O.", "O.D.", "O.I."} become
// 0, 1 and 2. A text put in the middle shifts all those after it.
void Anade(std::vector<TextoFijo>& l, const char* destino, std::initializer_list<const char*> textos,
           int desde) {
  int i = desde;
  for (const char* t : textos) Anade(l, destino, i++, t);
}

// Each text carries its own number, so gaps and any order are possible, unlike the plain list
// above.
void AnadeBilingues(std::vector<TextoFijo>& l, bool espanol, const char* destino,
                    std::initializer_list<TextoBilingue> textos) {
  for (const TextoBilingue& t : textos) Anade(l, destino, t.indice, espanol ? t.es : t.en);
}

// Built-in side of MapaIdiomaComun, though not entry for entry: message 9 is only here, while
// messages 7, 28, 29 and 30 are only in the map. The sound-mode names stand here for every
// program, but their file lines come only with a sound-mode row.
TextosIncorporados EspanolComun() {
  TextosIncorporados t;
  std::vector<TextoFijo>& l = t.textos;
  Anade(l, "mensaje", 3, "¿Quiere grabar los datos en ");
  Anade(l, "mensaje", 5, "Error en indentificacion de cuadrantes");
  Anade(l, "mensaje", 6, "Error en lectura de preferencias");
  Anade(l, "mensaje", 9, "El tiempo de presentación debe ser mayor que cero");
  Anade(l, "mensaje", 10, "Se han grabado las preferencias");
  Anade(l, "mensaje", 11, "Color de figura");
  Anade(l, "mensaje", 12, "Color de destello");
  Anade(l, "mensaje", 13, "Borra fichero");
  Anade(l, "mensaje", 20, "Se toman preferencias por defecto");
  Anade(l, "mensaje", 21, "No hay suficientes resultados ");
  Anade(l, "mensaje", 22, "para crear el fichero de progreso");
  Anade(l, "ojo", {"A.O.", "O.D.", "O.I."});
  Anade(l, "preparado", 0, "Preparado");
  Anade(l, "descanso", 0, "Descanso");
  // The order must follow captions in MapaIdiomaComun: " Crea Excel " is tenth, so it is TexCmd 9,
  // whose file line is 73.
  Anade(l, "TexCmd", {" Inicia ", " Ajustes ", " Inicializa resultados ", " Graba resultados ",
                      " Lee resultados ", " Gráfico de progreso ", " Imprime pantalla ",
                      " Graba preferencias ", " Binaurales ", " Crea Excel ", " Ayuda ",
                      " Vuelve al menú "});
  Anade(l, "LabelM", {"Valor mínimo", "Valor máximo"});
  Anade(l, "Linea", 3, "   Fin del programa");
  Anade(l, "Linea", 4, "  ¿Graba resultados en");
  Anade(l, "CmdSiF", -1, "SI");
  Anade(l, "CmdCancelF", -1, "Cancela");
  Anade(l, "Label4", -1, "Seleccione un color pulsando en un cuadro y en el destino");
  Anade(l, "LblSyntonic", -1, "Fototerapia");
  Anade(l, "conjuntoColor", {"Color normal", "Fototerapia"});
  Anade(l, "LblResultados", -1, "Resultados");
  Anade(l, "LblOpciones", -1, "Opciones");
  Anade(l, "LabelR", {"Aciertos", "Fallos", "Tiempo medio (s)"});
  Anade(l, "prefijoSonido", 0, "Sonido: ");
  Anade(l, "fijacion", {" Sin fijación ", " Fijación "});
  Anade(l, "sonido", {" Sin sonido ", " Con sonido "});
  Anade(l, "tipoFija", {" Círculo ", " Cruz "});
  Anade(l, "leyendas", {" Sin leyendas ", " Leyendas "});
  Anade(l, "flash", {" Sin flash ", " Flash "});
  // Same names and order as the modoSonido states in RecorreDeclarados; change both together, or a
  // program with that row gets two different wordings for one number.
  Anade(l, "modoSonido", {"Silencio", "Binaural", "Música", "Video"});
  for (const char* c : {"CmdOKGraba", "CmdOKLee"}) Anade(l, c, -1, "OK");
  Anade(l, "CmdOKNorm", -1, "Cerrar");
  Anade(l, "CmdOKSyn", -1, "Cerrar");
  Anade(l, "CmdVerNor", -1, "Ver");
  Anade(l, "CmdVerSyn", -1, "Ver");
  Anade(l, "LblFicheros", {"Sesiones", "% Aciertos", "T. medio"});
  Anade(l, "ChkColor", {"Porcentaje de aciertos", "Tiempo medio de respuesta"});
  Anade(l, "LblProg", {"antes", "después", "Tiempo"});
  t.mensaF = QString::fromUtf8("\n       ¿Graba las preferencias \n    actuales como permanentes? ");
  t.mensaP = QString::fromUtf8("\n       Se va a imprimir la pantalla.\n        Compruebe la impresora\n");
  return t;
}

// Keeps the numbers of EspanolComun, so that switching language changes the wording and not the
// place.
TextosIncorporados InglesComun() {
  TextosIncorporados t;
  std::vector<TextoFijo>& l = t.textos;
  Anade(l, "mensaje", 3, "      Saving Results in File:");
  Anade(l, "mensaje", 5, "Quadrant Identification Error");
  Anade(l, "mensaje", 6, "Error in Preference Reading");
  Anade(l, "mensaje", 9, "Presentation Time must be greater than zero");
  Anade(l, "mensaje", 10, "Preferences saved");
  Anade(l, "mensaje", 11, "Figure color");
  Anade(l, "mensaje", 12, "Flash color");
  Anade(l, "mensaje", 13, "Erase file");
  Anade(l, "mensaje", 20, "Default preferences applied");
  Anade(l, "mensaje", 21, "There are not enough results ");
  Anade(l, "mensaje", 22, "to create the progress graph");
  Anade(l, "ojo", {"O.U.", "O.D.", "O.S."});
  Anade(l, "preparado", 0, "Ready");
  Anade(l, "descanso", 0, "Rest");
  Anade(l, "TexCmd", {" Start ", " Set up ", " Erase Results ", " Save Results ", " Load Results ",
                      " Progress graph ", " Print Screen ", " Save Preferences ", " Binaurals ",
                      " Create Excel ", " Help ", " Menu "});
  Anade(l, "LabelM", {"Lowest value", "Highest value"});
  Anade(l, "Linea", 3, "        Program End");
  Anade(l, "Linea", 4, "     Save results in");
  Anade(l, "CmdSiF", -1, "YES");
  Anade(l, "CmdCancelF", -1, "Cancel");
  Anade(l, "Label4", -1, "To select a color click on a square, then in destiny frame");
  // Only the English list words this control; neither EspanolComun nor MapaIdiomaComun has an
  // entry for it.
  Anade(l, "LblNormal", -1, "Normal Colors");
  Anade(l, "LblSyntonic", -1, "Phototherapy");
  Anade(l, "conjuntoColor", {"Normal color", "Phototherapy"});
  Anade(l, "LblResultados", -1, "Results");
  Anade(l, "LblOpciones", -1, "Options");
  Anade(l, "LabelR", {"Right", "Wrong", "Average time (s)"});
  Anade(l, "prefijoSonido", 0, "Sound: ");
  Anade(l, "fijacion", {"No fixation", "Fixation"});
  Anade(l, "sonido", {" No sound ", " Sound "});
  Anade(l, "tipoFija", {" Circle ", " Cross "});
  Anade(l, "leyendas", {"No legends", "Legends"});
  Anade(l, "flash", {" No flash ", " Flash "});
  Anade(l, "modoSonido", {"Silence", "Binaural", "Music", "Video"});
  for (const char* c : {"CmdOKGraba", "CmdOKLee"}) Anade(l, c, -1, "OK");
  Anade(l, "CmdOKNorm", -1, "Close");
  Anade(l, "CmdOKSyn", -1, "Close");
  Anade(l, "CmdVerNor", -1, "View");
  Anade(l, "CmdVerSyn", -1, "View");
  Anade(l, "LblFicheros", {"Sessions", "% Right", "Av Time"});
  Anade(l, "ChkColor", {"Percentage of right answers", "Average time of response"});
  Anade(l, "LblProg", {"before", "after", "Time"});
  // Spaced by hand like the Spanish, with the blanks chosen for these words.
  t.mensaF = QStringLiteral("\n    Do you want to save current\n     preferences as permanent? ");
  t.mensaP = QStringLiteral("\n                  Printing Screen\n         Check the printer is ready");
  return t;
}

}  // namespace veq
