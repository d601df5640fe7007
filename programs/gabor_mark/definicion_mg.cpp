#include "programs/gabor_mark/definicion_mg.h"
#include "programs/gabor_mark/ensayo_mg.h"
#include "programs/gabor_mark/preferencias_mg.h"
#include "programs/gabor_mark/resultados_mg.h"

namespace veq {

namespace {

// Kept texts (destinations in small letters): "mensaje" 0..30, "titulo", "preparado",
// "descanso", "ojo" 0..2, "carpetaAyuda", "conjuntoColor" 0..1, "prefijoSonido", and the
// option states "puntero", "tactil", "sonido", "leyendas", "fijacion", "tipoFija", "flash",
// "lado" 0..2, "modoSonido" 0..3, "simetria", "variacion" 0..3, "si", "no".

std::vector<EntradaIdioma> Mapa() {
  std::vector<EntradaIdioma> m;
  const PiezaTexto b = Fijo(QStringLiteral(" "));
  auto e = [&m](const char* destino, int indice, std::vector<PiezaTexto> piezas) {
    m.push_back({QString::fromLatin1(destino), indice, std::move(piezas)});
  };
  // With a blank at each end.
  auto eb = [&](const char* destino, int indice, PiezaTexto p) { e(destino, indice, {b, p, b}); };

  e("carpetaAyuda", 0, {I(2)});
  e("titulo", 0, {G(158)});
  const std::pair<int, PiezaTexto> mensajes[] = {
      {0, I(36)},  {1, I(37)},  {2, I(38)},  {3, I(39)},  {4, I(40)},  {5, I(320)}, {6, I(42)},
      {7, I(346)}, {10, I(51)}, {11, I(268)}, {12, I(268)}, {13, I(643)}, {20, I(52)}, {21, I(114)}, {22, I(115)}, {28, G(307)}, {29, G(284)},
      {30, G(306)}};
  for (const auto& [n, p] : mensajes) e("mensaje", n, {p});
  e("ojo", 0, {I(34)});
  e("ojo", 1, {I(32)});
  e("ojo", 2, {I(33)});
  const int captions[] = {65, 193, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75};
  for (int i = 0; i < 12; ++i) eb("TexCmd", i, I(captions[i]));
  eb("nombreContraste", 0, I(132));
  eb("nombreContraste", 1, I(644));
  e("TexCmd", 21, {I(130)});
  e("TexCmd", 22, {I(150)});
  e("preparado", 0, {I(323)});
  e("descanso", 0, {I(651)});
  e("LabelM", 0, {I(53)});
  e("LabelM", 1, {I(54)});
  const PiezaTexto abre = Fijo(QStringLiteral(" ("));
  const PiezaTexto cierra = Fijo(QStringLiteral(")"));
  const std::pair<int, int> avisos[] = {{0, 183}, {1, 187}, {2, 99},  {3, 99},  {4, 188},
                                        {5, 184}, {6, 185}, {7, 189}, {8, 99},  {9, 209},
                                        {10, 210}, {11, 210}, {12, 209}, {13, 99}, {14, 190},
                                        {15, 186}};
  for (const auto& [n, linea] : avisos) e("Label2", n, {R(linea)});
  e("Linea", 3, {I(88)});
  e("Linea", 4, {I(39)});
  e("CmdSiF", -1, {I(91)});
  e("CmdCancelF", -1, {I(93)});
  e("LblCol", 0, {I(171)});
  e("LblCol", 1, {I(624)});
  e("LblCol", 2, {I(623)});
  e("Label4", -1, {I(176)});
  e("LblSyntonic", -1, {I(166)});
  e("conjuntoColor", 0, {I(165)});
  e("conjuntoColor", 1, {I(166)});
  e("LblResultados", -1, {I(94)});
  e("LblDatos", -1, {I(129)});
  e("LblOpciones", -1, {I(456)});
  e("LblBusca", -1, {I(99)});
  const int etiquetas[] = {64, 240, 646, 353, 83, 647, 648, 132, 644, 649, 659};
  for (int i = 0; i < 11; ++i) {
    std::vector<PiezaTexto> p{I(etiquetas[i])};
    if (i == 3) p.push_back(Fijo(QStringLiteral(" (s)")));
    if (i == 7) p.push_back(Fijo(QStringLiteral(" (%)")));
    e("LabelD", i, p);
  }
  e("LabelR", 0, {I(237)});
  e("LabelR", 1, {I(158)});
  e("LabelR", 2, {I(152)});
  e("LabelR", 3, {I(650)});
  const PiezaTexto dosPuntos = Fijo(QStringLiteral(": "));
  e("LabelO", 0, {R(186)});
  e("LabelO", 1, {R(187)});
  e("LabelO", 2, {R(194), dosPuntos});
  e("LabelO", 3, {R(195), dosPuntos});
  e("modoMarca", 0, {R(196)});
  e("modoMarca", 1, {R(184)});
  e("modoMarca", 2, {R(185)});
  e("modoMarca", 3, {R(186)});
  e("prefijoSonido", 0, {I(35), dosPuntos});
  eb("puntero", 0, I(199));
  eb("puntero", 1, I(200));
  eb("sonido", 0, I(145));
  eb("sonido", 1, I(35));
  eb("leyendas", 0, I(201));
  eb("leyendas", 1, I(202));
  eb("fijacion", 0, I(652));
  eb("fijacion", 1, I(623));
  eb("tipoFija", 0, I(411));
  eb("tipoFija", 1, I(446));
  eb("flash", 0, I(284));
  eb("flash", 1, I(624));
  eb("lado", 0, I(347));
  eb("lado", 1, I(348));
  eb("lado", 2, I(653));
  // The sound-mode row reads "Sonido: Binaural": its names stand bare after the prefix, and
  // mode 1 has a line of its own (I72 is the plural of the binaural button's hover caption).
  e("modoSonido", 0, {R(197)});
  e("modoSonido", 1, {I(708)});
  e("modoSonido", 2, {R(194)});
  e("modoSonido", 3, {R(195)});
  e("si", 0, {I(91)});
  e("no", 0, {I(92)});
  e("CmdOKPrefe", -1, {I(91)});
  e("CmdCancelPrefe", -1, {I(93)});
  e("CmdCancelP", -1, {I(93)});
  e("CmdOKGraba", -1, {I(90)});
  e("CmdOKLee", -1, {I(90)});
  e("CmdCancelaG", -1, {I(93)});
  e("CmdCancelaBusca", -1, {I(93)});
  e("CmdOKPrint", -1, {I(90)});
  e("CmdOKNorm", -1, {I(181)});
  e("CmdVerNor", -1, {I(182)});
  e("CmdOKSyn", -1, {I(181)});
  e("CmdVerSyn", -1, {I(182)});
  e("Label1", 0, {I(98)});
  e("LblFicheros", 0, {I(256)});
  e("LblFicheros", 1, {I(257)});
  e("LblFicheros", 2, {I(153)});
  e("LblFicheros", 3, {I(113)});
  e("ChkColor", 0, {I(236)});
  e("ChkColor", 1, {I(654)});
  e("ChkColor", 2, {I(650)});
  e("LblProg", 0, {I(122)});
  e("LblProg", 1, {I(123)});
  e("LblProg", 2, {I(121)});
  return m;
}

using Lista = std::vector<TextoFijo>;

void Anade(Lista& l, const char* destino, int indice, const char* texto) {
  l.push_back({QString::fromLatin1(destino), indice, QString::fromUtf8(texto)});
}
void Anade(Lista& l, const char* destino, std::initializer_list<const char*> textos, int desde = 0) {
  int i = desde;
  for (const char* t : textos) Anade(l, destino, i++, t);
}

TextosIncorporados Espanol() {
  TextosIncorporados t;
  Lista& l = t.textos;
  Anade(l, "mensaje", 0, "¿Desea borrar el fichero");
  Anade(l, "mensaje", 1, "Debe dar un I.D. del paciente");
  Anade(l, "mensaje", 2, "Página enviada a la impresora.");
  Anade(l, "mensaje", 3, "¿Quiere grabar los datos en ");
  Anade(l, "mensaje", 4, "Resultados grabados en");
  Anade(l, "mensaje", 5, "Error en indentificacion de cuadrantes");
  Anade(l, "mensaje", 6, "Error en lectura de preferencias");
  Anade(l, "mensaje", 9, "El tiempo de presentación debe ser mayor que cero");
  Anade(l, "mensaje", 10, "Se han grabado las preferencias");
  Anade(l, "mensaje", 11, "Color de figura");
  Anade(l, "mensaje", 12, "Color de destello");
  Anade(l, "mensaje", 13, "Borra fichero");
  Anade(l, "mensaje", 20, "Se toman preferencias por defecto");
  Anade(l, "mensaje", 21, "No hay suficientes puntos para");
  Anade(l, "mensaje", 22, "hacer el gráfico de progreso");
  Anade(l, "ojo", {"A.O.", "O.D.", "O.I."});
  Anade(l, "titulo", 0, "Marca Gabor");
  Anade(l, "nombreContraste", {" Contraste inicial ", " Contraste final "});
  Anade(l, "preparado", 0, "Preparado");
  Anade(l, "descanso", 0, "Descanso");
  Anade(l, "TexCmd", {" Inicia ", " Ajustes ", " Inicializa resultados ", " Graba resultados ",
                      " Lee resultados ", " Gráfico de progreso ", " Imprime pantalla ",
                      " Graba preferencias ", " Binaurales ", " Crea Excel ", " Ayuda ",
                      " Vuelve al menú "});
  Anade(l, "LabelM", {"Valor mínimo", "Valor máximo"});
  Anade(l, "Label2",
        {"No se marca orientación ni posición",
         "Pulse el ratón o la pantalla (si es táctil) cuando comience a ver la figura Gabor, "
         "sea cual sea su orientación o posición.",
         "Pulse sobre este cuadro para continuar", "Pulse sobre este cuadro para continuar",
         "Pulse el ratón o la pantalla (si es táctil) sobre la figura Gabor, en cuanto comience "
         "a verla.",
         "Se marca posición", "Se marca orientación",
         "Cuando vea la figura Gabor, pulse en cualquier lugar, usando el botón apropiado del "
         "ratón: ",
         "Pulse sobre este cuadro para continuar", "Botón izquierdo", "Botón derecho",
         "Botón derecho", "Botón izquierdo", "Pulse sobre este cuadro para continuar",
         "Cuando vea la figura Gabor, pulse sobre ella, y además utilice el botón apropiado del "
         "ratón: ",
         "Se marca orientación y posición"});
  Anade(l, "Linea", 3, "   Fin del programa");
  Anade(l, "Linea", 4, "  ¿Graba resultados en");
  Anade(l, "CmdSiF", -1, "SI");
  Anade(l, "CmdCancelF", -1, "Cancela");
  Anade(l, "LblCol", {"Fondo", "Flash", "Fijación"});
  Anade(l, "Label4", -1, "Seleccione un color pulsando en un cuadro y en el destino");
  Anade(l, "LblSyntonic", -1, "Fototerapia");
  Anade(l, "conjuntoColor", {"Color normal", "Fototerapia"});
  Anade(l, "LblResultados", -1, "Resultados");
  Anade(l, "LblDatos", -1, "Datos");
  Anade(l, "LblOpciones", -1, "Opciones");
  Anade(l, "LblBusca", -1, "Busca Resultados");
  Anade(l, "LabelD",
        {"Distancia de trabajo (cm)", "Número de presentaciones", "Presentaciones seguidas",
         "Tiempo de presentación (s)", "Tiempo de espera (s)", "Tiempo de descanso (s)",
         "Tamaño de Gabor (%)", "Contraste inicial (%)", "Contraste final (%)",
         "Frecuencia espacial", "Tamaño de fijación"});
  Anade(l, "LabelR", {"Aciertos", "Fallos", "Tiempo medio (s)", "Contraste medio"});
  Anade(l, "modoMarca", {"Marca cuando ve la figura", "Marca posición de figura",
                         "Marca orientación de figura", "Marca posición y orientación"});
  Anade(l, "ChkColor", {"Porcentage de aciertos", "Tiempo medio de respuesta", "Contraste medio"});
  Anade(l, "LblFicheros", 3, "Contraste");
  Anade(l, "LabelO", 0, "Marca posición");
  Anade(l, "LabelO", 1, "Marca orientación");
  Anade(l, "LabelO", 2, "Música: ");
  Anade(l, "LabelO", 3, "Video: ");
  Anade(l, "prefijoSonido", 0, "Sonido: ");
  Anade(l, "puntero", {" Sin cursor ", " Cursor "});
  Anade(l, "fijacion", {" Sin fijación ", " Fijación "});
  Anade(l, "sonido", {" Sin sonido ", " Con sonido "});
  Anade(l, "tipoFija", {" Círculo ", " Cruz "});
  Anade(l, "leyendas", {" Sin leyendas ", " Leyendas "});
  Anade(l, "flash", {" Sin flash ", " Flash "});
  Anade(l, "lado", {" Izquierda ", " Derecha ", " Ambos lados "});
  Anade(l, "modoSonido", {"Silencio", "Binaural", "Música", "Video"});
  Anade(l, "si", 0, "Si");
  Anade(l, "no", 0, "No");
  Anade(l, "CmdOKPrefe", -1, "SI");
  for (const char* c : {"CmdCancelPrefe", "CmdCancelP", "CmdCancelaG", "CmdCancelaBusca"})
    Anade(l, c, -1, "Cancela");
  for (const char* c : {"CmdOKGraba", "CmdOKLee", "CmdOKPrint"}) Anade(l, c, -1, "OK");
  Anade(l, "CmdOKNorm", -1, "Cerrar");
  Anade(l, "CmdOKSyn", -1, "Cerrar");
  Anade(l, "CmdVerNor", -1, "Ver");
  Anade(l, "CmdVerSyn", -1, "Ver");
  Anade(l, "Label1", 0, "Nombre de fichero");
  t.carpetaAyuda = QStringLiteral("Ayuda");
  t.mensaF = QString::fromUtf8("\n       ¿Graba las preferencias \n    actuales como permanentes? ");
  t.mensaP = QString::fromUtf8("\n       Se va a imprimir la pantalla.\n        Compruebe la impresora\n");
  return t;
}

TextosIncorporados Ingles() {
  TextosIncorporados t;
  Lista& l = t.textos;
  Anade(l, "mensaje", 0, "Do you want to erase ");
  Anade(l, "mensaje", 1, "A patient I.D. is required");
  Anade(l, "mensaje", 2, "Page sent to printer.");
  Anade(l, "mensaje", 3, "      Saving Results in File:");
  Anade(l, "mensaje", 4, "Data saved in ");
  Anade(l, "mensaje", 5, "Quadrant Identification Error");
  Anade(l, "mensaje", 6, "Error in Preference Reading");
  Anade(l, "mensaje", 9, "Presentation Time must be greater than zero");
  Anade(l, "mensaje", 10, "Preferences saved");
  Anade(l, "mensaje", 11, "Figure color");
  Anade(l, "mensaje", 12, "Flash color");
  Anade(l, "mensaje", 13, "Erase file");
  Anade(l, "mensaje", 20, "Default preferences applied");
  Anade(l, "mensaje", 21, "There are not enough points");
  Anade(l, "mensaje", 22, "to make the progress graph");
  Anade(l, "ojo", {"O.U.", "O.D.", "O.S."});
  Anade(l, "titulo", 0, "Mark Gabor");
  Anade(l, "nombreContraste", {" Initial contrast ", " Final contrast "});
  Anade(l, "preparado", 0, "Ready");
  Anade(l, "descanso", 0, "Rest");
  Anade(l, "TexCmd", {" Start ", " Set up ", " Erase results ", " Save results ", " Load results ",
                      " Progress graph ", " Print screen ", " Save preferences ", " Binaurals ",
                      " Create Excel ", " Help ", " Return to menu "});
  Anade(l, "LabelM", {"Lowest value", "Highest value"});
  Anade(l, "Label2",
        {"Nor location or orientation checked",
         "Click your mouse or touch your screen when you begin to see the Gabor figure, "
         "regardless of its location or orientation",
         "Click on this square to continue", "Click on this square to continue",
         "When you see the Gabor figure, click on it, using the mouse or a touch screen",
         "Mark position", "Mark orientation", "When you see the Gabor figure, mouse click:",
         "Click on this square to continue", "Left button", "Right button", "Right button",
         "Left button", "Click on this square to continue",
         "When you see the Gabor figure, click on it, and use the appropriate mouse button:",
         "Mark position and orientation"});
  Anade(l, "Linea", 3, "        Program End");
  Anade(l, "Linea", 4, "     Save results in");
  Anade(l, "CmdSiF", -1, "YES");
  Anade(l, "CmdCancelF", -1, "Cancel");
  Anade(l, "LblCol", {"Background", "Flash", "Fixation"});
  Anade(l, "Label4", -1, "To select a color click on a square, then in destiny frame");
  Anade(l, "LblNormal", -1, "Normal Colors");
  Anade(l, "LblSyntonic", -1, "Phototherapy");
  Anade(l, "conjuntoColor", {"Normal color", "Phototherapy"});
  Anade(l, "LblResultados", -1, "Results");
  Anade(l, "LblDatos", -1, "Data");
  Anade(l, "LblOpciones", -1, "Options");
  Anade(l, "LblBusca", -1, "Search for Results");
  Anade(l, "LabelD",
        {"Working distance (cm)", "Number of presentations", "Non-stop presentations",
         "Presentation time (s)", "Waiting time (s)", "Break time (s)", "Gabor size (%)",
         "Initial contrast (%)", "Final contrast (%)", "Spatial frequency", "Fixation size"});
  Anade(l, "LabelR", {"Right", "Wrong", "Average time (s)", "Average contrast"});
  Anade(l, "modoMarca", {"Check when Gabor appears", "Check Gabor position",
                         "Check Gabor orientation", "Check position + orientation"});
  Anade(l, "LabelO", 0, "Location");
  Anade(l, "LabelO", 1, "Oriented");
  Anade(l, "LabelO", 2, "Music: ");
  Anade(l, "LabelO", 3, "Video: ");
  Anade(l, "prefijoSonido", 0, "Sound: ");
  Anade(l, "puntero", {" No pointer ", " Pointer "});
  Anade(l, "fijacion", {"No fixation", "Fixation"});
  Anade(l, "sonido", {" No sound ", " Sound "});
  Anade(l, "tipoFija", {" Circle ", " Cross "});
  Anade(l, "leyendas", {"No legends", "Legends"});
  Anade(l, "flash", {" No flash ", " Flash "});
  Anade(l, "lado", {" Left side ", " Right side ", " Both sides "});
  Anade(l, "modoSonido", {"Silence", "Binaural", "Music", "Video"});
  Anade(l, "si", 0, "Yes");
  Anade(l, "no", 0, "No");
  Anade(l, "CmdOKPrefe", -1, "Yes");
  for (const char* c : {"CmdCancelPrefe", "CmdCancelP", "CmdCancelaG", "CmdCancelaBusca"})
    Anade(l, c, -1, "Cancel");
  for (const char* c : {"CmdOKGraba", "CmdOKLee", "CmdOKPrint"}) Anade(l, c, -1, "OK");
  Anade(l, "CmdOKNorm", -1, "Close");
  Anade(l, "CmdOKSyn", -1, "Close");
  Anade(l, "CmdVerNor", -1, "View");
  Anade(l, "CmdVerSyn", -1, "View");
  Anade(l, "Label1", 0, "File Name");
  Anade(l, "LblFicheros", {"Sessions", "% Right", "Av Time", "Av Contr"});
  Anade(l, "ChkColor", {"Percentage of right answers", "Average response time", "Average contrast"});
  Anade(l, "LblProg", {"before", "after", "Time"});
  t.carpetaAyuda = QStringLiteral("Help");
  t.mensaF = QStringLiteral("\n    Do you want to save current\n     preferences as permanent? ");
  t.mensaP = QStringLiteral("\n                  Printing Screen\n         Check the printer is ready");
  return t;
}

DefinicionPrueba Crea() {
  DefinicionPrueba d;
  d.programa = QStringLiteral("VEQ_Patchmark");
  d.carpetaResultados = QStringLiteral("OvrinMG");
  d.archivoPreferencias = QStringLiteral("PrefePatchmark");
  d.carpetaAyudaPrograma = QStringLiteral("VEQ_Patchmark");
  // Rows 7, 9 and 10 start below their lowest values: the bounds act only on a change.
  d.filas = {
      {QStringLiteral("300"), 0, 5000, 10, 0},       // working distance, cm
      {QStringLiteral("20"), 0, 100, 1, 0},          // presentations in a session
      {QStringLiteral("4"), 1, 100, 1, 0},           // presentations before a rest
      {QStringLiteral("3"), 0.01f, 10, 0.1f, 1},     // time of the contrast ramp, s
      {QStringLiteral("2"), 0.01f, 30, 0.1f, 1},     // waiting time after the ramp, s
      {QStringLiteral("20"), 0, 60, 0.1f, 1},        // rest time, s
      {QStringLiteral("15"), 2, 90, 1, 0},           // patch size
      {QStringLiteral("0.01"), 0.1f, 100, 1, 0},     // initial contrast, %
      {QStringLiteral("2"), 0.1f, 100, 1, 0},        // final contrast, %
      {QStringLiteral("0.5"), 1, 20, 0.1f, 0},       // spatial frequency, c/deg
      {QStringLiteral("1"), 10, 100, 1, 0},          // fixation mark, pixels
  };
  d.botonesOpcion = {QStringLiteral("CmdPuntero"),  QStringLiteral("CmdSonido"),
                     QStringLiteral("CmdLeyendas"), QStringLiteral("CmdFijacion"),
                     QStringLiteral("CmdTipoFija"), QStringLiteral("CmdFlash"),
                     QStringLiteral("CmdLado")};
  d.disposicion.anchoOpciones = 6020;
  // Position, tilt, beeps, legends, pointer, flash, fixation, cross; the ninth is not read.
  d.defecto.opciones = QStringLiteral("000101110");
  d.defecto.lado = QStringLiteral("11");
  d.defecto.modoSonido = 1;
  d.defecto.conjuntoColor = 0;
  d.defecto.ojo = 0;
  d.defecto.normal = {ColorRGB{64, 64, 64}, ColorRGB{224, 224, 224}, ColorRGB{0, 0, 0}};
  d.defecto.syntonic = {ColorRGB{44, 0, 140}, ColorRGB{255, 255, 102}, ColorRGB{0, 0, 0}};
  d.leePreferencias = LeePreferenciasMarca;
  d.grabaPreferencias = GrabaPreferenciasMarca;
  d.mapaIdioma = Mapa();
  d.espanol = Espanol();
  d.ingles = Ingles();
  InstalaResultadosMG(d);
  InstalaEnsayoMG(d);
  return d;
}

}  // namespace

const DefinicionPrueba& DefinicionMarcaGabor() {
  static const DefinicionPrueba definicion = Crea();
  return definicion;
}

}  // namespace veq
