// The threshold test's declaration for the base window: its rows, toolbar and folders, its
// language map and its built-in Spanish and English texts.
#include "programs/threshold_field/ventana_umbral.h"
#include "shell/textos_prueba.h"

namespace veq {

using namespace mapa;

std::vector<EntradaIdioma> MapaIdiomaUmbral() {
  // The number after a key is the value the window looks it up with: "modo" takes modoColor, "ojo"
  // takes ojo, and the option keys take the option's state, 0 or 1. Changing the order of a pair
  // here would put the wrong word beside a setting.
  std::vector<EntradaIdioma> m{
      E("titulo", {G(157)}),
      E("mensaje", 3, {I(39)}), E("mensaje", 10, {I(51)}), E("mensaje", 11, {I(626)}), E("mensaje", 12, {I(245)}),
      E("mensaje", 13, {R(242)}), E("mensaje", 14, {R(243)}), E("mensaje", 15, {R(246)}), E("mensaje", 16, {R(247)}),
      E("mensaje", 17, {R(248)}), E("mensaje", 18, {R(249)}), E("mensaje", 19, {R(250)}), E("mensaje", 20, {I(52)}),
      E("mensaje", 21, {I(41)}), E("mensaje", 22, {I(143)}), E("mensaje", 28, {G(307)}), E("mensaje", 29, {G(284)}),
      E("mensaje", 30, {G(306)}),
      E("modo", 0, {I(165)}), E("modo", 1, {I(166)}), E("modo", 2, {I(60)}),
      E("ojo", 0, {I(34)}), E("ojo", 1, {I(32)}), E("ojo", 2, {I(33)}),
      E("entreno", 0, {I(186)}), E("entreno", 1, {I(670)}),
      E("marca", 0, {R(254)}), E("marca", 1, {R(255)}),
      E("puntero", 0, Espaciado(I(199))), E("puntero", 1, Espaciado(I(200))),
      E("sonido", 0, Espaciado(I(145))), E("sonido", 1, Espaciado(I(35))),
      E("marcos", 0, Espaciado(I(426))), E("marcos", 1, Espaciado(I(245))),
      E("fijacion", 0, Espaciado(I(652))), E("fijacion", 1, Espaciado(I(623))),
      E("tipofija", 0, Espaciado(I(411))), E("tipofija", 1, Espaciado(I(446))),
      E("LabelD", 0, {I(64)}), E("LabelD", 1, {I(353), F(" (s)")}), E("LabelD", 2, {I(83)}),
      E("LabelD", 3, {R(253)}), E("LabelD", 4, {I(589), F(" (%)")}), E("LabelD", 5, {I(659), F(" (px)")}),
      E("LabelD", 6, {I(371)}), E("LabelD", 7, {I(370)}),
      E("LblOpciones", {I(456)}),
      E("LabelR", 0, {I(237)}), E("LabelR", 1, {I(158)}), E("LabelR", 2, {I(668)}), E("LabelR", 3, {I(650)}),
      E("LblResultados", {I(94)}), E("LabelListo", {I(323)}), E("Pulse", {I(669)}),
      E("LabelM", 0, {I(53)}), E("LabelM", 1, {I(54)}),
      E("LblColor", 0, {I(332)}),
      E("LblCol", 1, {I(171)}), E("LblCol", 2, {I(626)}), E("LblCol", 3, {I(245)}), E("LblCol", 4, {I(623)}),
      E("LblSyntonic", {I(166)}), E("Label4", {I(176)}),
      E("CmdOKNorm", {I(181)}), E("CmdOKSyn", {I(181)}), E("CmdVerNor", {I(182)}), E("CmdVerSyn", {I(182)}),
      E("CmdSiF", {I(91)}), E("CmdSiB", {I(91)}),
      E("CmdOKGraba", {I(90)}), E("CmdOKLee", {I(90)}),
      E("Linea", 4, {I(39)}),
  };
  for (const char* c : {"CmdCancelF", "CmdCancelB"}) m.push_back(E(c, {I(93)}));
  const std::pair<int, int> hover[] = {{0, 65}, {1, 194}, {2, 66}, {3, 67}, {4, 68},  {5, 69},
                                       {6, 70}, {7, 71},  {8, 72}, {10, 74}, {11, 75}};
  for (const auto& [k, linea] : hover) m.push_back(E("TexCmd", k, Espaciado(I(linea))));
  // This caption comes from no file, so it reads the same whichever language the files hold.
  m.push_back(E("TexCmd", 9, {F(" Crea Excel ")}));
  return m;
}

namespace {

// Builds the built-in texts of one language. Each call below gives the Spanish text first and the
// English second, and e keeps one of them: true for Spanish, false for English. Index -1 marks a
// control that stands alone and is not an element of an array.
TextosIncorporados Incorporados(bool e) {
  TextosIncorporados t;
  // A reference, so that whatever pon and AnadeBilingues append lands in t.textos, which is what
  // the function returns.
  std::vector<TextoFijo>& l = t.textos;
  const AnadeEnIdioma pon{l, e};
  pon("titulo", -1, "Umbrales de campo", "Visual Threshold");
  AnadeBilingues(l, e, "mensaje", {
      {3, "¿Quiere grabar los datos en ", "         Save Results in File:"},
      {4, "Resultados grabados en\n", "Data saved in "},
      {10, "Se han grabado las preferencias", "Preferences saved"},
      {11, "Blanco", "Target"},
      {12, "Marco", "Frame"},
      {13, "Marque al menos un cuadrante", "Please, mark at least one square"},
      {14, "para presentar en tratamiento", "to be presented in training"},
      {15, "Hay medidas previas en memoria.", "There are previous results in memory."},
      {16, "Se van a medir puntos no presentados.", "Program will show not presented target."},
      {17, "Se van a medir puntos fallados.", "Program will show wrong target."},
      {18, "¿Está de acuerdo?", "¿Do you agree?"},
      {19, "Se borrarán los datos antes de medir", "Data will be erased before measurement"},
      {20, "Se toman preferencias por defecto", "Default preferences applied"},
      {21, "Error en lectura de datos", "Data reading error"},
  });
  for (int n : {22, 28, 29, 30}) pon("mensaje", n, "", "");
  // These three follow modoColor. Mode 1 is the one for which the window opens the syntonic
  // palette in place of the normal one.
  pon("modo", 0, "Color normal", "Normal color");
  pon("modo", 1, "Fototerapia", "Phototherapy");
  pon("modo", 2, "Anaglifo", "Anaglyph");
  pon("ojo", 0, "A.O.", "O.U.");
  pon("ojo", 1, "O.D.", "O.D.");
  pon("ojo", 2, "O.I.", "O.S.");
  pon("entreno", 0, "Medida", "Measure");
  pon("entreno", 1, "Tratamiento", "Training");
  // From here to "tipofija", element 0 is the option at 0 and element 1 the option at 1. For the
  // fixation type neither state means off: 0 draws a circle and 1 a cross, as DibujaMuestra does.
  pon("marca", 0, " No marca ", " No check ");
  pon("marca", 1, " Marca blanco ", " Check target ");
  pon("puntero", 0, " Sin cursor ", " No pointer ");
  pon("puntero", 1, " Cursor ", " Pointer ");
  pon("sonido", 0, " Sin sonido ", " No sound ");
  pon("sonido", 1, " Con sonido ", " Sound ");
  pon("marcos", 0, " Sin marcos ", " No frames ");
  pon("marcos", 1, " Marcos ", " Frames ");
  pon("fijacion", 0, " Sin fijación ", " No fixation ");
  pon("fijacion", 1, " Fijación ", " Fixation ");
  pon("tipofija", 0, " Círculo ", " Circle ");
  pon("tipofija", 1, " Cruz ", " Cross ");
  // The numbers are the parameter rows, in the order in which DefinicionUmbral gives their steps
  // and decimals, so a row that moves must move in both places.
  AnadeBilingues(l, e, "LabelD", {
      {0, "Distancia de trabajo (cm)", "Working distance (cm)"},
      {1, "Tiempo de presentación (s)", "Presentation time (s)"},
      {2, "Tiempo de espera (s)", "Maximum waiting time (s)"},
      {3, "Tiempo de tratamiento (min)", "Training time (min)"},
      {4, "Tamaño del blanco (%)", "Target size (%)"},
      {5, "Tamaño de fijación (px)", "Fixation size (px)"},
      {6, "Nº de divisiones en vertical", "Number of vertical divisions"},
      {7, "Nº de divisiones en horizontal", "Number of horizontal divisions"},
  });
  pon("LblOpciones", -1, "Opciones", "Options");
  pon("LabelR", 0, "Aciertos", "Right");
  pon("LabelR", 1, "Fallos", "Wrong");
  pon("LabelR", 2, "Faltan", "Missing");
  pon("LabelR", 3, "Contraste medio", "Average contrast");
  pon("LblResultados", -1, "Resultados", "Results");
  pon("LabelListo", -1, "Preparado", "Ready");
  pon("Pulse", -1, "Pulse espacio para continuar...", "Press space to continue...");
  pon("LabelM", 0, "Valor mínimo", "Lowest value");
  pon("LabelM", 1, "Valor máximo", "Highest value");
  pon("LblColor", 0, "Color", "Colors");
  // Starts at 1 because band 0 of the colour panel is its title. The order background, target,
  // frame, fixation is the one AplicaColores and EligeColor use for their colour slots.
  pon("LblCol", 1, "Fondo", "Background");
  pon("LblCol", 2, "Blanco", "Target");
  pon("LblCol", 3, "Marco", "Frame");
  pon("LblCol", 4, "Fijación", "Fixation");
  pon("LblSyntonic", -1, "Fototerapia", "Phototherapy");
  pon("Label4", -1, "Seleccione un color pulsando en un marco y en el destino",
      "To select a color click on a square, then in destiny frame");
  for (const char* c : {"CmdOKNorm", "CmdOKSyn"}) pon(c, -1, "Cerrar", "Close");
  for (const char* c : {"CmdVerNor", "CmdVerSyn"}) pon(c, -1, "Ver", "View");
  pon("CmdSiF", -1, "SI", "YES");
  pon("CmdSiB", -1, "SI", "YES");
  for (const char* c : {"CmdCancelF", "CmdCancelB"}) pon(c, -1, "Cancela", "Cancel");
  for (const char* c : {"CmdOKGraba", "CmdOKLee"}) pon(c, -1, "OK", "OK");
  pon("Linea", 4, "  ¿Graba resultados en", "Save results in");
  // Only captions 0 to 11 have a fixed text. Those of the option buttons, 12 to 17, change with
  // the option's state and are written by ActualizaOpciones.
  AnadeBilingues(l, e, "TexCmd", {{0, " Inicia ", " Start "},
                     {1, " Ver mapa ", " Map view "},
                     {2, " Inicializa resultados ", " Erase results "},
                     {3, " Graba resultados ", " Save results "},
                     {4, " Lee resultados ", " Load results "},
                     {5, " Gráfico de progreso ", " Progress graph "},
                     {6, " Imprime pantalla ", " Print screen "},
                     {7, " Graba preferencias ", " Save preferences "},
                     {8, " Binaurales ", " Binaurals "},
                     {9, " Crea Excel ", " Create Excel "},
                     {10, " Ayuda ", " Help "},
                     {11, " Vuelve al menú ", " Return to menu "}});
  // The line breaks and leading blanks of these two messages are their layout, so trimming them
  // would shift the text inside its box.
  t.mensaF = e ? QStringLiteral("\n       ¿Graba las preferencias \n    actuales como permanentes? ")
               : QStringLiteral("\n    Do you want to save current\n     preferences as permanent? ");
  t.mensaP = e ? QStringLiteral("\n     Se va a imprimir la pantalla.\n        Compruebe la impresora\n")
               : QStringLiteral("\n                  Printing Screen\n         Check the printer is ready");
  return t;
}

// Sets the five values that differ from row to row; the other fields of FilaParametro keep their
// own initial values. Four floats in a row are easy to swap without the compiler noticing:
// default, minimum, maximum, step.
FilaParametro Fila(float defecto, float minimo, float maximo, float paso, int decimales) {
  FilaParametro f;
  f.defecto = defecto;
  f.minimo = minimo;
  f.maximo = maximo;
  f.paso = paso;
  f.decimales = decimales;
  return f;
}

}  // namespace

// Built once, at the first call, and kept until the program ends, so the window can hold the
// reference for its whole life. Nothing may change it afterwards, as it is handed out const.
const DefinicionPrueba& DefinicionUmbral() {
  static const DefinicionPrueba d = [] {
    DefinicionPrueba def;
    def.programa = QStringLiteral("VEQ_Umbral");
    def.carpetaResultados = QString::fromLatin1(CarpetaUmbral);
    def.archivoPreferencias = QString::fromLatin1(ArchivoPrefeUmbral);
    def.carpetaAyudaPrograma = QStringLiteral("VEQ_Umbral");
    const std::array<LimiteUmbral, LimitesUmbral> l = LimitesUmbralDefecto();
    const PreferenciasUmbral p;
    // Step and decimals by row, eight of each, so FilasUmbral may not exceed eight. They go
    // together: a row that moves by 0.1 shows one decimal, while the working distance moves by 10
    // and shows none.
    const float pasos[] = {10, 0.1f, 0.1f, 0.1f, 1, 1, 1, 1};
    const int decimales[] = {0, 1, 1, 1, 0, 0, 0, 0};
    for (int k = 0; k < FilasUmbral; ++k)
      def.filas.push_back(Fila(p.valor[size_t(k)], static_cast<float>(l[size_t(k)].bajo),
                               static_cast<float>(l[size_t(k)].alto), pasos[k], decimales[k]));
    // Only a starting figure. CalculaCuadricula writes the real number of columns over it as soon
    // as the grid is worked out from the number of rows.
    def.filas[FilaColumnas].defecto = 10;
    def.limitesSinFila = {{0, 0}};
    // A typed limit belongs to the row the slider is on, hence v.desl.fila. It goes through the
    // same function as PonLimiteFila, so both ways in give the same rounded limit.
    def.manejadores.limiteTecleado = [](VentanaBase& v, Limite cual, float tecleado) {
      return LimiteTecleadoUmbral(v.desl.fila, cual, tecleado);
    };
    // The order counts: ColocaPantalla hangs the list of sounds under slot 7, counted from 0,
    // which is CmdBinaural. A button put in before it would leave the list under the wrong one.
    def.barra = {QStringLiteral("CmdVuelve"), QStringLiteral("CmdAjustes"), QStringLiteral("CmdBorra"),
                 QStringLiteral("CmdGraba"),  QStringLiteral("CmdLee"),     QStringLiteral("CmdImprime"),
                 QStringLiteral("CmdPrefe"),  QStringLiteral("CmdBinaural"), QStringLiteral("CmdAyuda"),
                 QStringLiteral("CmdInicio")};
    def.letraPropia = {QStringLiteral("LbSyn"), QStringLiteral("Ventana"), QStringLiteral("LbR")};
    def.disposicion.mensaje = kMensajeEstrecho;
    def.disposicion.limites = kLimitesAmplios;
    def.mapaIdioma = MapaIdiomaUmbral();
    // Both languages come from the same function, so they hold the same keys in the same order.
    def.espanol = Incorporados(true);
    def.ingles = Incorporados(false);
    return def;
  }();
  return d;
}

}  // namespace veq
