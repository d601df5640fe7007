// The field test's language map and its built-in Spanish and English texts (the part of them
// that the main screen shows: title, messages, panels, hover captions, option states).
#include "programs/visual_field/ventana_campo.h"
#include "shell/textos_prueba.h"

namespace veq {

namespace {

EntradaIdioma E(const char* destino, int indice, std::vector<PiezaTexto> piezas) {
  return {QString::fromLatin1(destino), indice, std::move(piezas)};
}
EntradaIdioma E(const char* destino, std::vector<PiezaTexto> piezas) { return E(destino, -1, std::move(piezas)); }
// Hover captions and two-state texts carry a blank on each side.
std::vector<PiezaTexto> Espaciado(PiezaTexto p) { return {Fijo(QStringLiteral(" ")), p, Fijo(QStringLiteral(" "))}; }

}  // namespace

std::vector<EntradaIdioma> MapaIdiomaCampo() {
  std::vector<EntradaIdioma> m{
      E("carpetaAyuda", {I(2)}),  E("titulo", {G(156)}),
      E("mensaje", 0, {I(36)}),   E("mensaje", 2, {I(38)}),  E("mensaje", 4, {I(40)}),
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
      E("LblDatos", {I(129)}),    E("LabelD", 21, {I(64)}),  E("LabelD", 0, {R(146)}),
      E("LabelD", 1, {R(147)}),   E("LabelD", 2, {R(148)}),
      E("LabelD", 11, {R(149), Fijo(QStringLiteral(" X"))}), E("LabelD", 12, {R(149), Fijo(QStringLiteral(" Y"))}),
      E("LblAngulos", {R(132), Fijo(QStringLiteral(" (")), R(123), Fijo(QStringLiteral(")"))}),
      E("LblResultados", {I(94)}), E("CmdOKPrefe", {I(91)}), E("CmdCancelPrefe", {I(93)}),
      E("CmdCancelP", {I(93)}),   E("CmdCancelaG", {I(93)}), E("CmdOKGraba", {I(90)}), E("CmdOKPrint", {I(90)}),
  };
  const std::array<PiezaTexto, 13> hover{I(65), I(192), I(66), I(67), I(68), R(127), R(128),
                                         R(129), I(70), I(69), I(74), I(75), I(71)};
  for (size_t k = 0; k < hover.size(); ++k) m.push_back(E("TexCmd", static_cast<int>(k), Espaciado(hover[k])));
  return m;
}

namespace {

TextosIncorporados Incorporados(bool espanol) {
  TextosIncorporados t;
  std::vector<TextoFijo>& l = t.textos;
  auto pon = [&l](const char* destino, int indice, const char* es, const char* en, bool esp) {
    Anade(l, destino, indice, esp ? es : en);
  };
  const bool e = espanol;
  t.carpetaAyuda = e ? QStringLiteral("Ayuda/VEQ_Rokvane") : QStringLiteral("Help/VEQ_Rokvane");
  pon("titulo", -1, "Campo Visual", "Visual Field", e);
  struct M {
    int n;
    const char *es, *en;
  };
  const M mensajes[] = {
      {0, "¿Desea borrar el fichero", "Do you want to erase "},
      {2, "Página enviada a la impresora.", "Page sent to printer."},
      {3, "¿Quiere grabar los datos en ", "Saving Results in File:"},
      {4, "Resultados grabados en", "Data saved in "},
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
  };
  for (const M& m : mensajes) pon("mensaje", m.n, m.es, m.en, e);
  pon("ojo", 0, "O.D.", "O.D.", e);
  pon("ojo", 1, "O.I.", "O.S.", e);
  pon("ojoLargo", 0, "Ojo derecho", "Right Eye", e);
  pon("ojoLargo", 1, "Ojo izquierdo", "Left Eye", e);
  const char* hoverEs[] = {" Inicia ", " Ver preferencias ", " Inicializa resultados ", " Graba resultados ",
                           " Lee datos ", " Ver gráficos ", " Compara campos ", " Ajuste pto. ciego ",
                           " Imprime ", " Gráfico de progreso ", " Ayuda ", " Fin del programa ",
                           " Graba preferencias "};
  const char* hoverEn[] = {" Start ", " Check preferences ", " Erase Results ", " Save Results ",
                           " Load results", " View Graphics ", " Compare fields ", " Blind spot setup ",
                           " Print ", " Progress graph ", " Help ", " Return to menu ", " Save preferences "};
  for (int k = 0; k < 13; ++k) pon("TexCmd", k, hoverEs[k], hoverEn[k], e);
  struct D {
    const char* destino;
    const char *es0, *es1, *en0, *en1;
  };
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
  for (const D& d : dobles) {
    pon(d.destino, 0, d.es0, d.en0, e);
    pon(d.destino, 1, d.es1, d.en1, e);
  }
  pon("LblDatos", -1, "Datos", "Data", e);
  pon("LabelD", 21, "Distancia de trabajo (cm)", "Working distance (cm)", e);
  pon("LabelD", 0, "Número de meridianos", "Number of meridians", e);
  pon("LabelD", 1, "Tamaño del blanco central", "Central target size", e);
  pon("LabelD", 2, "Tamaño del blanco móvil", "Peripheral target size", e);
  pon("LabelD", 11, "Centro del punto ciego X", "Blind Spot X Center", e);
  pon("LabelD", 12, "Centro del punto ciego Y", "Blind Spot Y Center", e);
  pon("LblAngulos", -1, "Ángulos en grados", "Angles in degrees", e);
  pon("LblResultados", -1, "Resultados", "Results", e);
  pon("CmdOKPrefe", -1, "SI", "Yes", e);
  for (const char* c : {"CmdCancelPrefe", "CmdCancelP", "CmdCancelaG"}) pon(c, -1, "Cancela", "Cancel", e);
  t.mensaF = e ? QStringLiteral("\n         ¿Graba las preferencias\n   actuales como permanentes? ")
               : QStringLiteral("\n     Do you want to save current \n      preferences as permanent? ");
  t.mensaP = e ? QStringLiteral("\n       Se va a imprimir la pantalla.\n         Compruebe la impresora.\n")
               : QStringLiteral("\n    Screen is going to be printed.\n     Check the printer is ready\n            and on line.");
  return t;
}

}  // namespace

const DefinicionPrueba& DefinicionCampo() {
  static const DefinicionPrueba d = [] {
    DefinicionPrueba def;
    def.programa = QStringLiteral("VEQ_Campo");
    def.carpetaResultados = QStringLiteral("Campo");
    def.archivoPreferencias = QString::fromLatin1(ArchivoPrefeCampo);
    def.carpetaAyudaPrograma = QStringLiteral("VEQ_Campo");
    def.mapaIdioma = MapaIdiomaCampo();
    def.espanol = Incorporados(true);
    def.ingles = Incorporados(false);
    return def;
  }();
  return d;
}

}  // namespace veq
