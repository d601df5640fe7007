#include "programs/gabor_double/definicion_gd.h"

#include "programs/gabor_double/preferencias_gd.h"
#include "programs/gabor_double/resultados_gd.h"
#include "programs/gabor_double/sesion_gd.h"
#include "shell/ventana_prueba.h"

namespace veq {

namespace {

// Kept texts (destinations in small letters) as the shell reads them: "mensaje", "titulo",
// "preparado", "descanso", "ojo", "carpetaAyuda", "conjuntoColor", "prefijoSonido", and the
// option states "tactil", "sonido", "leyendas", "fijacion", "tipoFija", "flash", "simetria",
// "modoSonido", "variacion".
std::vector<EntradaIdioma> Mapa() {
  std::vector<EntradaIdioma> m;
  const PiezaTexto b = Fijo(QStringLiteral(" "));
  auto e = [&m](const char* destino, int indice, std::vector<PiezaTexto> piezas) {
    m.push_back({QString::fromLatin1(destino), indice, std::move(piezas)});
  };
  auto eb = [&](const char* destino, int indice, PiezaTexto p) { e(destino, indice, {b, p, b}); };
  const PiezaTexto dosPuntos = Fijo(QStringLiteral(": "));

  e("carpetaAyuda", 0, {I(2)});
  e("titulo", 0, {G(162)});
  const std::pair<int, PiezaTexto> mensajes[] = {
      {0, I(36)},  {1, I(37)},   {2, I(38)},   {3, I(39)},   {4, I(40)},   {5, I(320)},
      {6, I(42)},  {7, I(346)},  {10, I(51)},  {11, I(268)}, {12, I(268)}, {13, I(643)},
      {20, I(52)}, {21, I(114)}, {22, I(115)}, {28, G(307)}, {29, G(284)}, {30, G(306)}};
  for (const auto& [n, p] : mensajes) e("mensaje", n, {p});
  e("ojo", 0, {I(34)});
  e("ojo", 1, {I(32)});
  e("ojo", 2, {I(33)});
  const int captions[] = {65, 193, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75};
  for (int i = 0; i < 12; ++i) eb("TexCmd", i, I(captions[i]));
  e("TexCmd", 21, {I(130)});
  e("TexCmd", 22, {I(150)});
  e("preparado", 0, {I(323)});
  e("descanso", 0, {I(651)});
  e("LabelM", 0, {I(53)});
  e("LabelM", 1, {I(54)});
  // Mouse box: the instruction, "same" over the left button, "different" over the right one.
  e("Label2", 6, {R(221)});
  e("Label2", 7, {R(99)});
  e("Label2", 8, {R(209)});
  e("Label2", 9, {R(210)});
  e("Label2", kIgualesRaton, {R(231)});
  e("Label2", kDistintasRaton, {R(232)});
  // Touch box: the same by sides.
  e("Label2", 1, {R(223)});
  e("Label2", 2, {R(99)});
  e("Label2", 3, {R(211)});
  e("Label2", 4, {R(212)});
  e("Label2", kIgualesTactil, {R(231)});
  e("Label2", kDistintasTactil, {R(232)});
  e("Linea", 3, {I(88)});
  e("Linea", 4, {I(39)});
  e("CmdSiF", -1, {I(91)});
  e("CmdCancelF", -1, {I(93)});
  e("LblCol", 0, {I(171)});
  e("LblCol", 1, {I(624)});
  e("LblCol", 2, {I(623)});
  e("Label4", -1, {I(176)});
  e("LblNormal", -1, {I(147)});
  e("LblSyntonic", -1, {I(166)});
  e("conjuntoColor", 0, {I(165)});
  e("conjuntoColor", 1, {I(166)});
  e("LblResultados", -1, {I(94)});
  e("LblDatos", -1, {I(129)});
  e("LblOpciones", -1, {I(456)});
  e("LblBusca", -1, {I(99)});
  const int etiquetas[] = {64, 240, 646, 353, 83, 647, 662, 132, 664, 663, 644, 665, 659};
  for (int i = 0; i < 13; ++i) {
    std::vector<PiezaTexto> p{I(etiquetas[i])};
    if (i == 3) p.push_back(Fijo(QStringLiteral(" (s)")));
    if (i == 7) p.push_back(Fijo(QStringLiteral(" (%)")));
    e("LabelD", i, p);
  }
  e("LabelR", 0, {I(237)});
  e("LabelR", 1, {I(158)});
  e("LabelR", 2, {I(152)});
  // Options panel rows 0 and 1 are written by the option states; 2 and 3 name the lists.
  e("LabelO", 2, {R(194), dosPuntos});
  e("LabelO", 3, {R(195), dosPuntos});
  e("prefijoSonido", 0, {I(35), dosPuntos});
  eb("tactil", 0, I(632));
  eb("tactil", 1, I(661));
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
  eb("simetria", 0, R(217));
  eb("simetria", 1, R(218));
  eb("modoSonido", 0, R(197));
  eb("modoSonido", 1, I(72));
  eb("modoSonido", 2, R(194));
  eb("modoSonido", 3, R(195));
  e("variacion", 0, {R(235)});
  e("variacion", 1, {R(216)});
  e("variacion", 2, {R(234)});
  e("variacion", 3, {R(233)});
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
  e("ChkColor", 0, {I(236)});
  e("ChkColor", 1, {I(654)});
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
  Anade(l, "mensaje", 21, "No hay suficientes resultados ");
  Anade(l, "mensaje", 22, "para crear el fichero de progreso");
  Anade(l, "ojo", {"A.O.", "O.D.", "O.I."});
  Anade(l, "titulo", 0, "Gabor doble");
  Anade(l, "preparado", 0, "Preparado");
  Anade(l, "descanso", 0, "Descanso");
  Anade(l, "TexCmd", {" Inicia ", " Ajustes ", " Inicializa resultados ", " Graba resultados ",
                      " Lee resultados ", " Gráfico de progreso ", " Imprime pantalla ",
                      " Graba preferencias ", " Binaurales ", " Crea Excel ", " Ayuda ",
                      " Vuelve al menú "});
  Anade(l, "LabelM", {"Valor mínimo", "Valor máximo"});
  Anade(l, "Label2", 6, "Pulse en cualquier lugar de la pantalla, usando el botón apropiado del ratón:");
  Anade(l, "Label2", {"Pulse sobre este cuadro para continuar", "Botón izquierdo", "Botón derecho"}, 7);
  Anade(l, "Label2", 1, "Pulse en el lado apropiado de la pantalla:");
  Anade(l, "Label2", {"Pulse sobre este cuadro para continuar", "Lado izquierdo", "Lado derecho"}, 2);
  for (int i : {kIgualesRaton, kIgualesTactil}) Anade(l, "Label2", i, "Figuras iguales");
  for (int i : {kDistintasRaton, kDistintasTactil}) Anade(l, "Label2", i, "Figuras distintas");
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
         "Tamaño inicial", "Contraste inicial (%)", "Frecuencia inicial", "Tamaño final",
         "Contraste final (%)", "Frecuencia final", "Tamaño de fijación"});
  Anade(l, "LabelR", {"Aciertos", "Fallos", "Tiempo medio (s)"});
  Anade(l, "LabelO", 2, "Música: ");
  Anade(l, "LabelO", 3, "Video: ");
  Anade(l, "prefijoSonido", 0, "Sonido: ");
  Anade(l, "tactil", {" Ratón ", " Táctil "});
  Anade(l, "fijacion", {" Sin fijación ", " Fijación "});
  Anade(l, "sonido", {" Sin sonido ", " Con sonido "});
  Anade(l, "tipoFija", {" Círculo ", " Cruz "});
  Anade(l, "leyendas", {" Sin leyendas ", " Leyendas "});
  Anade(l, "flash", {" Sin flash ", " Flash "});
  Anade(l, "simetria", {" Sin simetría ", " Simetría "});
  Anade(l, "variacion", {"No varía nada", "Varía tamaño", "Varía contraste", "Varía frecuencia"});
  Anade(l, "modoSonido", {"Silencio", "Binaural", "Música", "Video"});
  Anade(l, "CmdOKPrefe", -1, "SI");
  for (const char* c : {"CmdCancelPrefe", "CmdCancelP", "CmdCancelaG", "CmdCancelaBusca"})
    Anade(l, c, -1, "Cancela");
  for (const char* c : {"CmdOKGraba", "CmdOKLee", "CmdOKPrint"}) Anade(l, c, -1, "OK");
  Anade(l, "CmdOKNorm", -1, "Cerrar");
  Anade(l, "CmdOKSyn", -1, "Cerrar");
  Anade(l, "CmdVerNor", -1, "Ver");
  Anade(l, "CmdVerSyn", -1, "Ver");
  Anade(l, "Label1", 0, "Nombre de fichero");
  Anade(l, "LblFicheros", {"Sesiones", "% Aciertos", "T. medio"});
  Anade(l, "ChkColor", {"Porcentaje de aciertos", "Tiempo medio de respuesta"});
  Anade(l, "LblProg", {"antes", "después", "Tiempo"});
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
  Anade(l, "mensaje", 21, "There are not enough results ");
  Anade(l, "mensaje", 22, "to create the progress graph");
  Anade(l, "ojo", {"O.U.", "O.D.", "O.S."});
  Anade(l, "titulo", 0, "Double Gabor");
  Anade(l, "preparado", 0, "Ready");
  Anade(l, "descanso", 0, "Rest");
  Anade(l, "TexCmd", {" Start ", " Set up ", " Erase Results ", " Save Results ", " Load Results ",
                      " Progress graph ", " Print Screen ", " Save Preferences ", " Binaurals ",
                      " Create Excel ", " Help ", " Menu "});
  Anade(l, "LabelM", {"Lowest value", "Highest value"});
  Anade(l, "Label2", 6, "Click the appropriate mouse button:");
  Anade(l, "Label2", {"Click on this frame to continue", "Left button", "Right button"}, 7);
  Anade(l, "Label2", 1, "Touch on the appropriate screen side");
  Anade(l, "Label2", {"Click on this frame to continue", "Left side", "Right side"}, 2);
  for (int i : {kIgualesRaton, kIgualesTactil}) Anade(l, "Label2", i, "Equal figures");
  for (int i : {kDistintasRaton, kDistintasTactil}) Anade(l, "Label2", i, "Different figures");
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
         "Presentation time (s)", "Waiting time (s)", "Break time (s)", "Initial size",
         "Initial contrast (%)", "Initial frequence", "Final size", "Final contrast (%)",
         "Final frequence", "Fixation size"});
  Anade(l, "LabelR", {"Right", "Wrong", "Average time (s)"});
  Anade(l, "LabelO", 2, "Music: ");
  Anade(l, "LabelO", 3, "Video: ");
  Anade(l, "prefijoSonido", 0, "Sound: ");
  Anade(l, "tactil", {" Mouse ", " Touch screen "});
  Anade(l, "fijacion", {"No fixation", "Fixation"});
  Anade(l, "sonido", {" No sound ", " Sound "});
  Anade(l, "tipoFija", {" Circle ", " Cross "});
  Anade(l, "leyendas", {"No legends", "Legends"});
  Anade(l, "flash", {" No flash ", " Flash "});
  Anade(l, "simetria", {" No symmetry ", " Symmetry "});
  Anade(l, "variacion", {"Nothing will change", "Change size", "Change contrast", "Change frequency"});
  Anade(l, "modoSonido", {"Silence", "Binaural", "Music", "Video"});
  Anade(l, "CmdOKPrefe", -1, "Yes");
  for (const char* c : {"CmdCancelPrefe", "CmdCancelP", "CmdCancelaG", "CmdCancelaBusca"})
    Anade(l, c, -1, "Cancel");
  for (const char* c : {"CmdOKGraba", "CmdOKLee", "CmdOKPrint"}) Anade(l, c, -1, "OK");
  Anade(l, "CmdOKNorm", -1, "Close");
  Anade(l, "CmdOKSyn", -1, "Close");
  Anade(l, "CmdVerNor", -1, "View");
  Anade(l, "CmdVerSyn", -1, "View");
  Anade(l, "Label1", 0, "File Name");
  Anade(l, "LblFicheros", {"Sessions", "% Right", "Av Time"});
  Anade(l, "ChkColor", {"Percentage of right answers", "Average time of response"});
  Anade(l, "LblProg", {"before", "after", "Time"});
  t.carpetaAyuda = QStringLiteral("Help");
  t.mensaF = QStringLiteral("\n    Do you want to save current\n     preferences as permanent? ");
  t.mensaP = QStringLiteral("\n                  Printing Screen\n         Check the printer is ready");
  return t;
}

DefinicionPrueba Crea() {
  DefinicionPrueba d;
  d.programa = QStringLiteral("VEQ_OvrinGD");
  d.carpetaResultados = QStringLiteral("OvrinGD");
  d.archivoPreferencias = QStringLiteral("PrefeOvrinGD");
  d.carpetaAyudaPrograma = QStringLiteral("VEQ_OvrinGD");
  // The initial contrast and frequency start below their lowest values: the bounds hold the
  // slider and the step buttons only, never a typed or stored value.
  d.filas = {
      {QStringLiteral("300"), 0, 5000, 10, 0},      // working distance, cm
      {QStringLiteral("20"), 0, 100, 1, 0},         // presentations in a session
      {QStringLiteral("4"), 1, 100, 1, 0},          // presentations before a rest
      {QStringLiteral("0.2"), 0.01f, 10, 0.1f, 1},  // presentation time, s
      {QStringLiteral("2"), 0.01f, 30, 0.1f, 1},    // answer wait, s
      {QStringLiteral("4"), 0, 60, 0.1f, 1},        // rest time, s
      {QStringLiteral("16"), 2, 90, 1, 0},          // initial size
      {QStringLiteral("0.5"), 2, 18, 1, 1},         // initial contrast, %
      {QStringLiteral("4"), 15, 100, 0.1f, 1},      // initial frequency
      {QStringLiteral("12"), 2, 90, 1, 0},          // final size
      {QStringLiteral("1"), 0.1f, 1, 1, 1},         // final contrast, %
      {QStringLiteral("12"), 2, 18, 0.1f, 1},       // final frequency: one decimal, as its step
      {QStringLiteral("20"), 15, 100, 1, 0},        // fixation mark, pixels
  };
  d.botonesOpcion = {QStringLiteral("CmdTactil"),   QStringLiteral("CmdSonido"),
                     QStringLiteral("CmdLeyendas"), QStringLiteral("CmdFijacion"),
                     QStringLiteral("CmdTipoFija"), QStringLiteral("CmdFlash"),
                     QStringLiteral("CmdSimetria")};
  d.filasOpciones = {FilaOpcion::Variacion, FilaOpcion::ModoSonido, FilaOpcion::Musica,
                     FilaOpcion::Video};
  d.avisaErroresCarga = false;
  d.recortaTecleado = false;
  d.reponeLimiteAlSalir = true;
  d.barraCierraPaneles = true;
  d.muestraNuevaTrasCambio = true;
  d.defecto.opciones = QStringLiteral("01101011");
  d.defecto.lado = QStringLiteral("11");
  d.defecto.modoSonido = 1;
  d.defecto.conjuntoColor = 1;
  d.defecto.ojo = 1;
  d.defecto.normal = {ColorRGB{0, 0, 0}, ColorRGB{64, 64, 64}, ColorRGB{224, 224, 224}};
  d.defecto.syntonic = {ColorRGB{44, 0, 140}, ColorRGB{255, 255, 102}, ColorRGB{153, 204, 255}};
  d.leePreferencias = LeePreferenciasGaborDoble;
  d.grabaPreferencias = GrabaPreferenciasGaborDoble;
  d.leeOpciones = [](VentanaPrueba& v, const QString& cadena) { LeeCadenaOpcionesGD(cadena, v.op); };
  d.escribeOpciones = [](const VentanaPrueba& v) { return CadenaOpcionesGD(v.op); };
  d.dibujaMuestra = DibujaMuestraGD;
  d.preparaControles = PreparaControlesGD;
  d.creaParte = CreaParteGD;
  d.disposicion.finalCentradoEnVuelve = true;
  d.mapaIdioma = Mapa();
  d.espanol = Espanol();
  d.ingles = Ingles();
  d.sesion = ReglasGaborDoble();
  InstalaResultadosGD(d);
  return d;
}

}  // namespace

const DefinicionPrueba& DefinicionGaborDoble() {
  static const DefinicionPrueba definicion = Crea();
  return definicion;
}

}  // namespace veq
