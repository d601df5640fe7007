// The contrast test's language map and its built-in Spanish and English texts.
#include "programs/contrast/ventana_csf.h"
#include "shell/textos_prueba.h"

namespace veq {

using namespace mapa;

// Each entry ties a control name, with an index for a series, to the pieces its text is joined
// from; F holds literal text, so message 20 is one language line, a space and another. Messages 3,
// 27 and 29 are left out on purpose: VentanaCSF::ComponIdioma pads or shortens language lines to
// make them, which a plain list of pieces cannot do.
std::vector<EntradaIdioma> MapaIdiomaCSF() {
  std::vector<EntradaIdioma> m{
      E("titulo", {G(120)}),
      E("mensaje", 5, {I(41)}), E("mensaje", 6, {I(49)}), E("mensaje", 7, {I(42)}), E("mensaje", 8, {I(51)}),
      E("mensaje", 9, {I(185)}), E("mensaje", 10, {I(185)}), E("mensaje", 16, {I(52)}),
      E("mensaje", 18, {I(113)}), E("mensaje", 19, {I(187)}), E("mensaje", 20, {I(182), F(" "), I(113)}),
      E("mensaje", 21, {I(182), F(" "), I(187)}), E("mensaje", 24, {I(190)}), E("mensaje", 25, {I(113), F(" %")}),
      E("mensaje", 26, {F(" "), I(191)}), E("mensaje", 28, {F(" "), I(187)}), E("mensaje", 30, {I(189)}), E("mensaje", 31, {G(307)}),
      E("mensaje", 32, {G(284)}), E("mensaje", 33, {G(306)}), E("mensaje", 34, {I(705)}),
      E("mensaje", 35, {I(340), F(" ")}),
      E("ojo", 0, {I(32)}), E("ojo", 1, {I(33)}), E("ojo", 2, {I(34)}),
      E("ChkOjo", 0, {I(32)}), E("ChkOjo", 1, {I(33)}), E("ChkOjo", 2, {I(34)}),
      E("sonido", 0, Espaciado(I(145))), E("sonido", 1, Espaciado(I(35))),
      E("puntero", 0, Espaciado(I(199))), E("puntero", 1, Espaciado(I(200))),
      E("leyendas", 0, Espaciado(I(201))), E("leyendas", 1, Espaciado(I(202))),
      E("LblCon", 0, {I(113), F(" max.")}), E("LblCon", 2, {I(171), F(" max.")}),
      E("LabelD", 0, {I(64)}), E("LabelD", 1, {I(191), F(" (test)")}),
      E("LabelD", 2, {I(113), F(" (%) (test)")}), E("LabelD", 3, {I(203), F(" "), I(187)}),
      E("LabelD", 4, {I(207)}), E("LabelD", 5, {I(208)}), E("LabelD", 6, {I(215)}), E("LabelD", 7, {I(206)}),
      E("LabelD", 8, {I(216)}), E("LabelD", 9, {I(214)}),
      E("LblCalibra", {I(193)}), E("Leyenda", {I(205)}), E("Frame2", {I(196)}),
      E("Espera", {I(217)}), E("LblComprueba", {I(186)}), E("CmdTermina", {I(706)}),
      E("OptGojo", 0, {I(32)}), E("OptGojo", 1, {I(33)}), E("OptGojo", 2, {I(34)}), E("OptGojo", 3, {I(219)}),
      E("ChkNumeros", {I(220)}), E("ChkColor", {I(221)}), E("LblClipboard", {I(222)}), E("ChkID", {I(224)}),
      E("ChkLogo", {I(225)}), E("LblOpciones", {I(226)}), E("LblImprimeGrafico", {I(150), F(" "), I(194)}),
      E("TexPrintG", {I(150), F(" "), I(194)}),
      E("LblVerTablas", {I(204)}), E("LblDefecto", {I(496)}), E("Label7", 0, {I(209)}), E("Label7", 1, {I(211)}),
      E("Label7", 2, {I(212)}), E("Label7", 3, {I(210)}), E("Label10", 0, {I(191), F(" "), I(213)}),
      E("mensaje", 22, {I(188), F(" "), I(113)}), E("mensaje", 23, {I(188), F(" "), I(187)}),
      E("LblAviso", 0, {I(197)}), E("LblAviso", 1, {R(318)}), E("LblAviso", 2, {I(347)}),
      E("LblAviso", 3, {I(440)}), E("LblAviso", 4, {I(348)}), E("LblAviso", 5, {R(297)}),
      E("LblAviso", 6, {R(321)}), E("LblAviso", 11, {R(99)}), E("LblAviso", 12, {R(319)}),
      E("LblAviso", 13, {R(320)}),
      E("Linea", 3, {I(88)}), E("Linea", 4, {I(89)}), E("CmdSiF", {I(91)}), E("CmdNoF", {I(92)}),
      E("CmdCancelF", {I(93)}),
  };
  // Pairs of TexCmd index and language line. Captions 11 to 13 are not here because
  // VentanaCSF::ActualizaOpciones writes them from the sonido, puntero and leyendas entries
  // whenever an option changes state.
  const std::pair<int, int> hover[] = {{0, 65}, {1, 193}, {2, 66}, {3, 194}, {4, 67}, {5, 68},
                                       {6, 71}, {7, 70},  {8, 75}, {9, 74},  {10, 69}};
  // The line goes through Espaciado, as the option captions above do; the built-in versions below
  // carry their blank at each end in the text itself.
  for (const auto& [k, linea] : hover) m.push_back(E("TexCmd", k, Espaciado(I(linea))));
  return m;
}

namespace {

// Builds one language's list: the flag picks the Spanish column when true and the English one when
// false, as DefinicionCSF calls it. Both columns stand side by side, so a new text has to be given
// in both languages at once.
TextosIncorporados Incorporados(bool e) {
  TextosIncorporados t;
  std::vector<TextoFijo>& l = t.textos;
  const AnadeEnIdioma pon{l, e};
  pon("titulo", -1, "Visión de contraste", "Contrast vision");
  // The number is the index that the window passes to mensaje(), so an entry may move within the
  // list but must keep its number. Messages 20 to 23 belong to the same series and are added
  // further down.
  AnadeBilingues(l, e, "mensaje", {
      {3, "          ¿Quiere grabar los datos en ", "           Saving Results in File:"},
      {5, "Error en lectura de datos", "Data reading error"},
      {6, "Error en grabación de preferencias", "Preferences Saving Error"},
      {7, "Error en lectura de preferencias", "Error in Preference Reading"},
      {8, "Se han grabado las preferencias", "Preferences saved"},
      {9, "No se ha elegido ningún ojo", "No eye has been selected"},
      {10, "No se ha elegido ningún ojo", "No eye has been selected"},
      {16, "Se toman preferencias por defecto", "Default preferences applied"},
      {18, "Contraste", "Contrast"},
      {19, "Sensibilidad", "Sensitivity"},
      {24, "Sensibilidad", "Sensitivity"},
      {25, "Contraste %", "Contrast %"},
      {26, " Frecuencia", " Frequency"},
      {27, " Sens.", " Sens."},
      {28, " Sensibilidad", " Sensitivity"},
      {29, "CSF   Sens.", "CSF   Sens."},
      {30, "Frecuencia (ciclos/grado)", "Frequency (cycles/degree)"},
      {34, "Medida terminada:", "measurement done"},
      {35, "Repite ", "Repeat "},
  });
  const char* ojos[] = {"O.D.", "O.I.", "A.O."};
  const char* eyes[] = {"O.D.", "O.S.", "O.U."};
  // Index 0, 1 and 2 mean the same eye in ojo, ChkOjo and OptGojo. The window also uses this order
  // for the rows of the results table, so both arrays must be kept in step with it.
  for (int o = 0; o < 3; ++o) {
    pon("ojo", o, ojos[o], eyes[o]);
    pon("ChkOjo", o, ojos[o], eyes[o]);
  }
  // For these three options index 0 is the off state and 1 the on state. ActualizaOpciones looks
  // the text up with the stored option value, so swapping two lines would make the caption say the
  // opposite of the picture.
  pon("sonido", 0, " Sin sonido ", " No sound ");
  pon("sonido", 1, " Sonido ", " Sound ");
  pon("puntero", 0, " Sin cursor ", " No pointer ");
  pon("puntero", 1, " Cursor ", " Pointer ");
  pon("leyendas", 0, " Sin leyendas ", " No legends ");
  pon("leyendas", 1, " Leyendas ", " Legends ");
  // LblCon 1 gets no text here: it stands between these two and ActualizaAjustes writes the
  // computed largest contrast into it.
  pon("LblCon", 0, "Contraste max.", "Contrast max.");
  pon("LblCon", 2, "Fondo max.", "Background max.");
  // The index is the row number of the settings. The window puts rows 0 to 2 on the data panel and
  // 3 to 8 on the settings panel; 9 is no row with a box but the caption of the 12 c/deg strip.
  AnadeBilingues(l, e, "LabelD", {
      {0, "Distancia de trabajo (cm)", "Working distance (cm)"},
      {1, "Frecuencia (test)", "Frequency (test)"},
      {2, "Contraste (%) (test)", "Contrast (%) (test)"},
      {3, "Límite de Sensibilidad", "Limit Sensitivity"},
      {4, "Lado del cuadro (mm)", "Square side (mm)"},
      {5, "Nivel de fondo (0-255)", "Background level (0-255)"},
      {6, "Difuminado del borde (%)", "Edge blur (%)"},
      {7, "Ajuste X", "X adjustment"},
      {8, "Relación X/Y", "X/Y ratio"},
      {9, "12 c/g", "12 c/deg"},
  });
  pon("LblCalibra", -1, "Ajustes", "Set up");
  pon("Leyenda", -1, "Mida el lado del cuadro en la pantalla y ajuste X hasta que mida lo indicado",
      "Measure the side of the square on the screen and set X until it measures as given");
  pon("Frame2", -1, "Ojos", "Eyes");
  pon("Espera", -1, "Espere...", "Wait...");
  pon("LblComprueba", -1, "Medida", "Measure");
  pon("CmdTermina", -1, "Termina", "End");
  for (int o = 0; o < 3; ++o) pon("OptGojo", o, ojos[o], eyes[o]);
  // One choice more than there are eyes: index 3 stands for all the curves together, which is why
  // this series has four buttons while ChkOjo has three.
  pon("OptGojo", 3, "Todos", "All");
  pon("ChkNumeros", -1, "Muestra datos numéricos", "Show numeric data");
  pon("ChkColor", -1, "Curvas de distinto color", "Curves in different colours");
  pon("ChkID", -1, "Incluye ID", "Include ID");
  pon("ChkLogo", -1, "Incluye logotipo", "Include logo");
  pon("LblOpciones", -1, "Opciones del Gráfico CSF", "CSF Graph Options");
  pon("LblClipboard", -1, "Copia al portapapeles", "Copy to clipboard");
  pon("LblImprimeGrafico", -1, "Imprime gráfico", "Print graph");
  pon("TexPrintG", -1, "Imprime gráfico", "Print graph");
  pon("LblVerTablas", -1, "Frecuencias y contrastes", "Frequencies and contrasts");
  pon("LblDefecto", -1, "Valores por defecto", "Default values");
  AnadeBilingues(l, e, "Label7", {{0, "Valor arriba", "Top value"}, {1, "Normal superior", "Upper normal"},
                      {2, "Normal inferior", "Lower normal"}, {3, "Valor abajo", "Bottom value"}});
  pon("Label10", 0, "Frecuencia de test", "Test frequency");
  // Even numbers speak of contrast and odd ones of sensitivity: 20 and 21 offer a view, 22 and 23
  // title the table.
  pon("mensaje", 20, "Ver Contraste", "View Contrast");
  pon("mensaje", 21, "Ver Sensibilidad", "View Sensitivity");
  pon("mensaje", 22, "Tabla de Contraste", "Contrast Table");
  pon("mensaje", 23, "Tabla de Sensibilidad", "Sensitivity Table");
  pon("Label1", 0, "Nombre de fichero", "File name");
  // Labels 7 to 10 are missing because they hold the arrow signs, which creaPropios sets alike for
  // both languages. Answers 2 to 5 must keep the order of those arrows, since muestraAviso places
  // label 2 + k under label 7 + k.
  AnadeBilingues(l, e, "LblAviso", {
      {0, "Sensibilidad al contraste", "Contrast sensitivity"},
      {1, "Diga hacia dónde se inclinan las rayas", "Tell which way the stripes lean"},
      {2, "izquierda", "left"},
      {3, "centro", "centre"},
      {4, "derecha", "right"},
      {5, "No se ven", "Not seen"},
      {6, "Esc: termina la presentación", "Esc: ends the presentation"},
      {11, "Pulse sobre este cuadro para continuar", "Click on this frame to continue"},
      {12, "Conteste con las flechas o con el teclado numérico", "Answer with the arrow keys or the numeric keypad"},
      {13, "Flecha abajo cuando no se vean las rayas", "Down arrow when the stripes are not seen"},
  });
  pon("Linea", 3, "   Fin del programa", "        Program End");
  pon("Linea", 4, "  ¿Graba resultados en", "     Save results in");
  pon("CmdSiF", -1, "SI", "Yes");
  pon("CmdNoF", -1, "No", "No");
  pon("CmdCancelF", -1, "Cancela", "Cancel");
  // The index is the caption number used by the button table in ColocaPantalla and by
  // leyendasBarra in DefinicionCSF. Renumbering one caption means changing all of these together
  // with the hover list in MapaIdiomaCSF.
  AnadeBilingues(l, e, "TexCmd", {{0, " Inicia ", " Start "},
                     {1, " Ajustes ", " Set up "},
                     {2, " Inicializa resultados ", " Erase Results "},
                     {3, " Ver gráfico ", " Graph view "},
                     {4, " Graba resultados ", " Save Results "},
                     {5, " Lee resultados ", " Load Results "},
                     {6, " Graba preferencias ", " Save Preferences "},
                     {7, " Imprime pantalla ", " Print Screen "},
                     {8, " Vuelve al menú ", " Menu "},
                     {9, " Ayuda ", " Help "},
                     {10, " Gráfico de progreso ", " Progress graph "}});
  return t;
}

}  // namespace

const DefinicionPrueba& DefinicionCSF() {
  // The lambda fills the definition once, on the first call, and the static object lasts until the
  // program ends. Callers may therefore keep the reference, and must not expect later changes to
  // be picked up.
  static const DefinicionPrueba d = [] {
    DefinicionPrueba def;
    def.programa = QStringLiteral("VEQ_Contraste");
    def.carpetaResultados = QStringLiteral("CSF");
    def.archivoPreferencias = QString::fromLatin1(ArchivoPreferenciasCSF);
    def.carpetaAyudaPrograma = QStringLiteral("VEQ_CSF");
    def.mapaIdioma = MapaIdiomaCSF();
    // The toolbar's hover captions as this program numbers them.
    def.leyendasBarra = {{QStringLiteral("CmdVuelve"), 8},   {QStringLiteral("CmdGraba"), 4},
                         {QStringLiteral("CmdLee"), 5},      {QStringLiteral("CmdProgreso"), 10},
                         {QStringLiteral("CmdImprime"), 7},  {QStringLiteral("CmdPrefe"), 6},
                         {QStringLiteral("CmdBinaural"), 14}, {QStringLiteral("CmdAyuda"), 9}};
    // Both languages are built in advance, so either set is at hand without reading a file.
    def.espanol = Incorporados(true);
    def.ingles = Incorporados(false);
    // One more than 35, the highest message index used in the map and in the built-in texts. A
    // message with a higher number needs this raised too.
    def.mensajes = 36;
    // Message 16 is the one that says default preferences were applied.
    def.mensajeDefecto = 16;
    def.falloIdioma = FalloIdioma::Incorporados;
    return def;
  }();
  return d;
}

}  // namespace veq
