// The field test's language map and its built-in Spanish and English texts (the part of them
// that the main screen shows: title, messages, panels, hover captions, option states).
#include "programs/visual_field/ventana_campo.h"
#include "shell/textos_prueba.h"

namespace veq {

namespace {

// Builds one map entry: the destination, its index, and the pieces that make up its text. The
// destination goes through fromLatin1, so keep those names in plain ASCII.
EntradaIdioma E(const char* destino, int indice, std::vector<PiezaTexto> piezas) {
  return {QString::fromLatin1(destino), indice, std::move(piezas)};
}
// For destinations without an index; -1 is the mark for that, and Incorporados() uses the same
// value for the same destinations.
EntradaIdioma E(const char* destino, std::vector<PiezaTexto> piezas) { return E(destino, -1, std::move(piezas)); }
// Hover captions and two-state texts carry a blank on each side.
std::vector<PiezaTexto> Espaciado(PiezaTexto p) { return {Fijo(QStringLiteral(" ")), p, Fijo(QStringLiteral(" "))}; }

}  // namespace

// Ties each destination to the pieces that supply its text. It must stay in step with
// Incorporados(), which fills largely the same destinations and indices with built-in texts: a
// label added to just one of them has a text from only one of the two sources.
std::vector<EntradaIdioma> MapaIdiomaCampo() {
  // Message numbers have gaps, and the two sources differ here: 3 and 9 have only a built-in text,
  // while 28, 31, 32, 33 and 35 appear only in this map. For the two-state texts the index is the
  // state itself, so tipo 1 is the static test, matching param.estatico == 1. tipo carries blanks
  // at its sides and tipoPlano does not, though both use the same pieces.
  std::vector<EntradaIdioma> m{
      E("titulo", {G(156)}),
      E("mensaje", 7, {I(49)}),   E("mensaje", 10, {I(51)}), E("mensaje", 11, {R(109)}),
      E("mensaje", 12, {R(110), Fijo(QStringLiteral("\n\n")), R(111)}),
      E("mensaje", 14, {R(112)}), E("mensaje", 17, {R(115)}), E("mensaje", 20, {I(41)}),
      E("mensaje", 21, {I(41)}),  E("mensaje", 22, {R(117)}), E("mensaje", 23, {I(234)}),
      E("mensaje", 24, {R(118)}), E("mensaje", 25, {R(120), Fijo(QStringLiteral("\n")), R(121)}),
      E("mensaje", 26, {R(119)}), E("mensaje", 27, {R(120), Fijo(QStringLiteral("\n")), R(122)}),
      E("mensaje", 28, {R(157), Fijo(QStringLiteral(" "))}), E("mensaje", 29, {R(123)}),
      E("mensaje", 30, {I(52)}),  E("mensaje", 31, {G(307)}), E("mensaje", 32, {G(284)}),
      E("mensaje", 33, {G(306)}), E("mensaje", 35, {I(622)}),
      E("ojo", 0, {I(32)}),       E("ojo", 1, {I(33)}),      E("ojoLargo", 0, {I(104)}),
      E("ojoLargo", 1, {I(105)}),
      E("leyendas", 0, Espaciado(I(201))), E("leyendas", 1, Espaciado(I(202))),
      E("sonido", 0, Espaciado(I(145))),   E("sonido", 1, Espaciado(I(35))),
      E("falsos", 0, Espaciado(R(133))),   E("falsos", 1, Espaciado(R(134))),
      E("interpola", 0, Espaciado(R(135))), E("interpola", 1, Espaciado(R(136))),
      E("tipo", 0, Espaciado(I(477))),     E("tipo", 1, Espaciado(I(476))),
      E("tipoPlano", 0, {I(477)}),         E("tipoPlano", 1, {I(476)}),
      E("explicaFalsos", 0, {R(137)}),     E("explicaFalsos", 1, {R(138)}),
      E("LabelD", 21, {I(64)}),  E("LabelD", 0, {R(146)}),
      E("LabelD", 1, {R(147)}),   E("LabelD", 2, {R(148)}),
      E("LabelD", 11, {R(149), Fijo(QStringLiteral(" X"))}), E("LabelD", 12, {R(149), Fijo(QStringLiteral(" Y"))}),
      E("LblAngulos", {R(132), Fijo(QStringLiteral(" (")), R(123), Fijo(QStringLiteral(")"))}),
      E("LblResultados", {I(94)}), E("CmdOKGraba", {I(90)}),
  };
  // The position in this array is the TexCmd index, so the order counts and not the piece numbers:
  // I(70) sits at 8 and I(69) at 9, the print and progress captions. hoverEs and hoverEn in
  // Incorporados() follow the same order, and leyendasBarra in DefinicionCampo() refers to these
  // positions.
  const std::array<PiezaTexto, 13> hover{I(65), I(192), I(66), I(67), I(68), R(127), R(128),
                                         R(129), I(70), I(69), I(74), I(75), I(71)};
  // Fills indices 0 to 12. The next two entries go to 19 and 20, leaving 13 to 18 without a text
  // in this map.
  for (size_t k = 0; k < hover.size(); ++k) m.push_back(E("TexCmd", static_cast<int>(k), Espaciado(hover[k])));
  m.push_back(E("TexCmd", 19, Espaciado(I(130))));  // the progress chart's exit and print
  m.push_back(E("TexCmd", 20, Espaciado(I(150))));
  // Order of the TexCmd2 captions: save, help, menu, defaults. The first three reuse pieces of the
  // main row, I(71), I(74) and I(75), so those buttons read the same in both places.
  const std::array<PiezaTexto, 4> hoverPrefe{I(71), I(74), I(75), R(131)};
  // Order of the TexCmd4 captions: help, print, menu, order. It differs from the preferences row,
  // so the two arrays cannot be merged.
  const std::array<PiezaTexto, 4> hoverComparacion{I(74), I(70), I(75), R(130)};
  // One loop serves both rows because both arrays have exactly 4 elements; a fifth caption in
  // either needs a new bound.
  for (size_t k = 0; k < 4; ++k) {
    m.push_back(E("TexCmd2", static_cast<int>(k), Espaciado(hoverPrefe[k])));
    m.push_back(E("TexCmd4", static_cast<int>(k), Espaciado(hoverComparacion[k])));
  }
  // Preferences panel.
  std::vector<EntradaIdioma> preferencias{
      E("LblPreferencias", {I(192)}), E("LabelP", 0, {R(125)}), E("LabelP", 3, {R(150)}),
      E("LabelP", 4, {R(151)}),       E("LabelP", 5, {R(152)}), E("LabelP", 6, {I(619)}),
      E("LabelP", 7, {I(623)}),       E("LabelP", 8, {I(624)}), E("LabelP", 9, {I(475)}),
      E("LabelP", 10, {R(153)}),
      E("FrmTiempos", {I(121), Fijo(QStringLiteral(" (")), I(316), Fijo(QStringLiteral(")"))}),
      E("FrmParam", {I(625)}),        E("Frame4", {I(623)}),    E("OptFija", 0, {I(620)}),
      E("OptFija", 1, {I(599)}),      E("OptFija", 2, {I(621)}), E("OptFija", 3, {I(410)}),
      E("OptFija", 4, {I(570)}),      E("Frame8", {I(332)}),    E("Label6", 3, {I(171)}),
      E("Label6", 5, {I(182)}),       E("Label6", 8, {I(176)}), E("Label6", 14, {I(622)}),
      E("LabelM", 0, {I(53)}),        E("LabelM", 1, {I(54)}),  E("LabelM", 2, {I(53)}),
      E("LabelM", 3, {I(54)}),
      // Results panel and search box.
      E("LbCiego", {R(154)}),         E("LbMedida", {I(186)}),
      E("LblBusca", {I(99)}),         E("Label1", 0, {I(98)}),
      E("TexC", {R(139)}),            E("TexF", {R(140)}),      E("TexP", {R(141)}),
      // Area panel, comparison and progress chart.
      E("Label2", 0, {I(32)}),        E("Label2", 1, {I(33)}),  E("Label2", 2, {R(126)}),
      E("Label14", 0, {I(439)}),      E("Label14", 1, {I(440)}), E("Label14", 2, {I(441)}),
      E("OptBase", 0, {I(104)}),      E("OptBase", 1, {I(105)}),
      E("LblTexProg", 0, {R(155)}),   E("LblTexProg", 1, {R(156)}),
  };
  // The first four belong to the chart's before, after, time and sessions labels, the last four to
  // the colours white, green, blue and red. ChkColor reads the second half again, so inserting a
  // number before it would shift the colour names too.
  const int lineasProg[] = {122, 123, 121, 256, 76, 628, 629, 627};
  for (int k = 0; k < 8; ++k) preferencias.push_back(E("LblProg", k, {I(lineasProg[k])}));
  // The offset 4 skips to the colours: k = 0 takes 76 for white and k = 3 takes 627 for red.
  for (int k = 0; k < 4; ++k) preferencias.push_back(E("ChkColor", k, {I(lineasProg[4 + k])}));
  m.insert(m.end(), preferencias.begin(), preferencias.end());
  return m;
}

namespace {

// Builds the complete set for one language, used when the language files cannot serve. Both
// languages stand side by side in the code and the flag picks one of each pair, so a new text is
// added once with its two versions.
TextosIncorporados Incorporados(bool espanol) {
  TextosIncorporados t;
  // Short name for the list inside t. pon keeps a reference to it, which holds because the lambda
  // is not used beyond this function.
  std::vector<TextoFijo>& l = t.textos;
  // Adds one text, choosing the Spanish or English version by its last argument. Index -1 marks a
  // destination without an index, as in E().
  auto pon = [&l](const char* destino, int indice, const char* es, const char* en, bool esp) {
    Anade(l, destino, indice, esp ? es : en);
  };
  const bool e = espanol;
  // Parent folder only: the window appends carpetaAyudaPrograma, which is why the test expects the
  // English path to end in VEQ_Campo.
  t.carpetaAyuda = e ? QStringLiteral("Ayuda/VEQ_Rokvane") : QStringLiteral("Help/VEQ_Rokvane");
  pon("titulo", -1, "Campo Visual", "Visual Field", e);
  // Each row holds the message number, the Spanish text and the English one. The line breaks
  // inside 12, 25 and 27 stand where the map puts its Fijo pieces, so a message keeps its layout
  // whichever source supplies it.
  AnadeBilingues(l, e, "mensaje", {
      {3, "¿Quiere grabar los datos en ", "Saving Results in File:"},
      {7, "Error en grabación de preferencias", "Preferences Saving Error"},
      // No built-in text of its own in the older texts: a zero timer interval is refused.
      {9, "El tiempo de presentación no puede ser 0", "The presentation time cannot be 0"},
      {10, "Se han grabado las preferencias", "Preferences saved"},
      {11, "No se ha elegido ningún color de medida", "No one measurement color selected"},
      {12, "Distancia de trabajo excesiva:\n\nEl punto ciego está fuera de la pantalla",
       "Working distance too long:\n\nBlind spot is out of the screen"},
      {14, "No se han marcado los límites de la mancha ciega", "Blind spot limits not found"},
      {17, "Estímulo ", "Stimulus "},
      {20, "Error en lectura de datos", "Data reading error"},
      {21, "Pulse para continuar", "Click to continue"},
      {22, "Pulse espacio para continuar", "Press space to continue"},
      {23, "Pulse para continuar", "Click to continue"},
      {24, "Campo SIN Color", "Field WITHOUT Color"},
      {25, "Fije la mirada en el punto central\nPulse cuando vea el otro punto",
       "Look at the central spot\nPress when you see the other spot"},
      {26, "Campo CON Color", "Field WITH Color"},
      {27, "Fije la mirada en el punto central\nPulse cuando vea igual color que el centro",
       "Look at the central spot\nPress when spot color equals center"},
      {29, "grados", "degrees"},
      {30, "Se toman preferencias por defecto", "Default preferences applied"},
  });
  // Index 0 is the right eye and 1 the left. Only the left one changes its abbreviation with the
  // language, O.I. against O.S.
  pon("ojo", 0, "O.D.", "O.D.", e);
  pon("ojo", 1, "O.I.", "O.S.", e);
  pon("ojoLargo", 0, "Ojo derecho", "Right Eye", e);
  pon("ojoLargo", 1, "Ojo izquierdo", "Left Eye", e);
  // These texts do not pass through Espaciado(), so a blank at either side has to be typed into
  // the string itself.
  const char* hoverEs[] = {" Inicia ", " Ver preferencias ", " Inicializa resultados ", " Graba resultados ",
                           " Lee datos ", " Ver gráficos ", " Compara campos ", " Ajuste pto. ciego ",
                           " Imprime ", " Gráfico de progreso ", " Ayuda ", " Fin del programa ",
                           " Graba preferencias "};
  // Must run parallel to hoverEs, element by element. A caption out of place would still compile
  // and merely label the wrong button.
  const char* hoverEn[] = {" Start ", " Check preferences ", " Erase Results ", " Save Results ",
                           " Load results", " View Graphics ", " Compare fields ", " Blind spot setup ",
                           " Print ", " Progress graph ", " Help ", " Return to menu ", " Save preferences "};
  // The bound 13 is written by hand and has to match both arrays; with fewer elements the loop
  // would read past their end.
  for (int k = 0; k < 13; ++k) pon("TexCmd", k, hoverEs[k], hoverEn[k], e);
  pon("TexCmd", 19, " Exit ", " Exit ", e);
  pon("TexCmd", 20, " Print ", " Print ", e);
  // One row holds the two states of a switch in both languages; the digit in each field name is
  // the state, 0 or 1.
  struct D {
    const char* destino;
    const char *es0, *es1, *en0, *en1;
  };
  // The state is the index under which each text is stored. With the false points switched off,
  // opciones[OpcionFalsos] is 0 and explicaFalsos 0 reads "No se presentan puntos falsos", as the
  // band test checks.
  const D dobles[] = {
      {"leyendas", " Sin leyendas ", " Leyendas ", " No legends ", " Legends "},
      {"sonido", " Sin sonido ", " Sonido ", " No sound ", " Sound "},
      {"falsos", " Sin falsos ", " Hay falsos ", " No fakes ", " Fakes "},
      {"interpola", " No interpola ", " Interpola ", " No smooth ", " Smooth "},
      {"tipo", " Dinámico ", " Estático ", " Dynamic ", " Static "},
      {"tipoPlano", "Dinámico", "Estático", "Dynamic", "Static"},
      {"explicaFalsos", "No se presentan puntos falsos", "Hay falsos ciegos y de color", "Fake points not presented",
       "Blind and color fake points"},
  };
  // Seven rows with two states each add 14 texts.
  for (const D& d : dobles) {
    pon(d.destino, 0, d.es0, d.en0, e);
    pon(d.destino, 1, d.es1, d.en1, e);
  }
  // The LabelD indices are not consecutive (21, 0, 1, 2, 11, 12), so they are written out instead
  // of being counted in a loop. They have to equal those used for LabelD in the map.
  pon("LabelD", 21, "Distancia de trabajo (cm)", "Working distance (cm)", e);
  pon("LabelD", 0, "Número de meridianos", "Number of meridians", e);
  pon("LabelD", 1, "Tamaño del blanco central", "Central target size", e);
  pon("LabelD", 2, "Tamaño del blanco móvil", "Peripheral target size", e);
  pon("LabelD", 11, "Centro del punto ciego X", "Blind Spot X Center", e);
  pon("LabelD", 12, "Centro del punto ciego Y", "Blind Spot Y Center", e);
  pon("LblAngulos", -1, "Ángulos en grados", "Angles in degrees", e);
  pon("LblResultados", -1, "Resultados", "Results", e);
  // Same order as hoverPrefe in the map; hoverCompEs and hoverCompEn likewise follow
  // hoverComparacion.
  const char* hoverPrefeEs[] = {" Graba preferencias ", " Ayuda ", " Menú ", " Preferencias por defecto "};
  const char* hoverPrefeEn[] = {" Save preferences ", " Help ", " Exit ", " Default preferences "};
  const char* hoverCompEs[] = {" Ayuda ", " Imprime ", " Menú ", " Orden "};
  const char* hoverCompEn[] = {" Help ", " Print ", " Exit ", " Order "};
  for (int k = 0; k < 4; ++k) {
    pon("TexCmd2", k, hoverPrefeEs[k], hoverPrefeEn[k], e);
    pon("TexCmd4", k, hoverCompEs[k], hoverCompEn[k], e);
  }
  // Row for a label with a single text, again with -1 where the destination has no index.
  struct P {
    const char* destino;
    int indice;
    const char *es, *en;
  };
  // Some names repeat on purpose because each label has its own entry: LabelM 0 and 2 share a
  // text, and the four colours appear under LblProg 4 to 7 and again under ChkColor 0 to 3, the
  // same pairing that lineasProg gives in the map.
  const P panel[] = {
      {"LblPreferencias", -1, "Preferencias", "Preferences"},
      {"LabelP", 0, "Num. meridianos", "Num. meridians"},
      {"LabelP", 3, "Ángulo mínimo", "Minimum angle"},
      {"LabelP", 4, "Ángulo máximo", "Maximum angle"},
      {"LabelP", 5, "Intervalo", "Interval"},
      {"LabelP", 6, "Velocidad", "Speed"},
      {"LabelP", 7, "Fijación", "Fixation"},
      {"LabelP", 8, "Flash", "Flash"},
      {"LabelP", 9, "Presentación", "Presentation"},
      {"LabelP", 10, "Espera (s)", "Wait (s)"},
      {"FrmTiempos", -1, "Tiempos (seg):", "Time (sec):"},
      {"FrmParam", -1, "Parámetros", "Parameters"},
      {"Frame4", -1, "Fijación", "Fixation"},
      {"OptFija", 0, "Reloj", "Clock"},
      {"OptFija", 1, "Aro", "Ring"},
      {"OptFija", 2, "Latido", "Beat"},
      {"OptFija", 3, "Número", "Number"},
      {"OptFija", 4, "Bola", "Ball"},
      {"Frame8", -1, "Colores", "Colors"},
      {"Label6", 3, "Fondo", "Backg."},
      {"Label6", 5, "Ver", "View"},
      {"Label6", 8, "Pinche en el color y luego en el destino", "Click on a color, then in destiny"},
      {"Label6", 14, "Nivel de gris", "Grey level"},
      {"LabelM", 0, "Valor mínimo", "Lowest value"},
      {"LabelM", 1, "Valor máximo", "Highest value"},
      {"LabelM", 2, "Valor mínimo", "Lowest value"},
      {"LabelM", 3, "Valor máximo", "Highest value"},
      {"LbCiego", -1, "Ciego", "Blind"},
      {"LbMedida", -1, "Medida", "Measure"},
      {"TexC", -1, " Errores de color ", " Color error "},
      {"TexF", -1, " Errores de fijación ", " Fixation error "},
      {"TexP", -1, " Errores presentados ", " Presented errors "},
      {"Label2", 0, "O.D.", "O.D."},
      {"Label2", 1, "O.I.", "O.S."},
      {"Label2", 2, "Porcentaje del área encerrada", "Percentage of enclosed area"},
      {"Label14", 0, "superior", "upper"},
      {"Label14", 1, "medio", "middle"},
      {"Label14", 2, "inferior", "lower"},
      {"OptBase", 0, "Ojo derecho", "Right eye"},
      {"OptBase", 1, "Ojo izquierdo", "Left eye"},
      {"LblTexProg", 0, "Campos funcionales", "Functional fields"},
      {"LblTexProg", 1, "Porcentaje de la pantalla", "Percentage of the screen"},
      {"LblProg", 0, "antes", "before"},
      {"LblProg", 1, "después", "after"},
      {"LblProg", 2, "Tiempo", "Time"},
      {"LblProg", 3, "Sesiones", "Sessions"},
      {"LblProg", 4, "Blanco", "White"},
      {"LblProg", 5, "Verde", "Green"},
      {"LblProg", 6, "Azul", "Blue"},
      {"LblProg", 7, "Rojo", "Red"},
      {"ChkColor", 0, "Blanco", "White"},
      {"ChkColor", 1, "Verde", "Green"},
      {"ChkColor", 2, "Azul", "Blue"},
      {"ChkColor", 3, "Rojo", "Red"},
  };
  for (const P& x : panel) pon(x.destino, x.indice, x.es, x.en, e);
  // In Spanish these two destinations get no entry at all, which differs from adding an empty one.
  // Inside this branch e is false, so pon takes the English argument and the Spanish one is not
  // used.
  if (!e) {
    // The Spanish screen keeps the window's own texts of the search box.
    pon("LblBusca", -1, "", "Search for Results", e);
    pon("Label1", 0, "", "File Name", e);
  }
  return t;
}

}  // namespace

// Hands out one shared definition. The local static is built on the first call, once even if
// several threads arrive together, and the reference stays valid until the program ends, so
// callers may keep it.
const DefinicionPrueba& DefinicionCampo() {
  // The lambda is run on the spot so that the object can be filled field by field and still be
  // const afterwards.
  static const DefinicionPrueba d = [] {
    DefinicionPrueba def;
    def.programa = QStringLiteral("VEQ_Campo");
    def.carpetaResultados = QStringLiteral("Campo");
    def.archivoPreferencias = QString::fromLatin1(ArchivoPrefeCampo);
    def.carpetaAyudaPrograma = QStringLiteral("VEQ_Campo");
    // Its 13-cell row numbers the hover captions its own way.
    def.leyendasBarra = {{QStringLiteral("CmdProgreso"), 9}, {QStringLiteral("CmdImprime"), 8},
                         {QStringLiteral("CmdPrefe"), 12}};
    def.mapaIdioma = MapaIdiomaCampo();
    // Both languages are prepared whatever the installation uses, because the language comes from
    // the common settings at start-up and this definition is shared: the tests start windows in
    // Spanish and in English from it.
    def.espanol = Incorporados(true);
    def.ingles = Incorporados(false);
    // Room for message numbers 0 to 35, and 35 is the highest in the map. A message numbered 36 or
    // above needs this raised.
    def.mensajes = 36;
    // Message 30, "Se toman preferencias por defecto", is the one shown when PrefeCampo is
    // missing.
    def.mensajeDefecto = 30;
    // Without the language's help folder the window falls back to espanol or ingles above instead
    // of ending; once the folder exists, the texts come through mapaIdioma.
    def.falloIdioma = FalloIdioma::Incorporados;
    return def;
  }();
  return d;
}

}  // namespace veq
