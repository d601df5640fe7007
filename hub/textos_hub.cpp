/*
 * Builds the complete set of captions and messages the hub shows, either from literals compiled in
 * here or from numbered lines of the language files. CargaTextosHub chooses the source: a failed
 * read of the language list or the texts leads to TextosHubIncorporados, otherwise AplicaTextosHub
 * copies lines into the same TextosHub structure. Constant tables pair a destination with a file
 * and line number, while joined messages, runs of consecutive lines and whole structs are filled
 * by hand. Both builders must fill the same slots in the same order, because the positions carry
 * the meaning. A line number that a file does not reach yields no texts at all instead of a partly
 * filled set.
 */
#include "hub/textos_hub.h"

namespace veq {

namespace {

// The short codes that never change with the language.
void CodigosFijos(TextosHub& t) {
  // Entries with a null codigo are skipped, so a text the caller has already put in that slot
  // survives. Suite entry i owns slot i; operator[] on the std::array checks nothing, so the suite
  // must not grow past the ten slots of codigosPrueba.
  for (size_t i = 0; i < ProgramasSuite.size(); ++i)
    if (ProgramasSuite[i].codigo) t.codigosPrueba[i] = QString::fromLatin1(ProgramasSuite[i].codigo);
}

// One text of the map: where it goes and which line of which file it takes.
template <class Destino>
struct LineaMapa {
  // Either an index into the message array, as in kMensajes, or a pointer to a QString member, as
  // in the tables that fill one struct.
  Destino destino;
  ArchivoTextos archivo;
  int linea;
};

// Short names keep the tables below readable. They are values handed to toma, separate from the
// member functions of the same letters called on x in AplicaTextosHub.
constexpr ArchivoTextos G = ArchivoTextos::General, R = ArchivoTextos::Grupos, I = ArchivoTextos::Idioma;

// The numbered messages that take one line each, in the map's order.
constexpr LineaMapa<int> kMensajes[] = {
    {0, I, 36},   {1, G, 163},  {2, I, 38},   {3, I, 39},  {4, I, 40},   {5, I, 320},  {6, I, 42},
    {7, I, 49},   {8, G, 169},  {9, I, 346},  {10, I, 51}, {11, R, 109}, {14, R, 112}, {16, I, 195},
    {17, R, 115}, {19, G, 63},  {20, I, 41},  {22, G, 172}, {23, G, 173}, {24, G, 268},
    // The designs took the name-change message from the lines of the ID-change one, so a
    // renamed patient was reported as re-identified; it has lines of its own.
    {25, G, 174}, {26, G, 175}, {27, G, 91},  {30, I, 52},
    // The designs read the screen-size label from the line of the touch-box title ("táctil"),
    // so the label showed the wrong word; it has a line of its own.
    {32, I, 707}, {33, G, 116}, {34, G, 197}};

// Covers only the single QString members of TextosGestion. A pointer to a QString member cannot
// name an array element, so ayudas and cambio are filled separately in AplicaTextosHub.
constexpr LineaMapa<QString TextosGestion::*> kGestion[] = {
    {&TextosGestion::incluye, G, 55},         {&TextosGestion::cancela, I, 93},
    {&TextosGestion::nombre, G, 56},          {&TextosGestion::nuevoPaciente, G, 21},
    {&TextosGestion::completa, G, 65},        {&TextosGestion::formatoID, G, 66},
    {&TextosGestion::cambiaID, G, 228},       {&TextosGestion::eligePaciente, G, 176},
    {&TextosGestion::faltaNombre, G, 177},    {&TextosGestion::nombreNoValido, G, 178},
    {&TextosGestion::choques, G, 179},        {&TextosGestion::errorRenombre, G, 180}};

// The gaps in the numbering belong to the arrays of the same struct: 680 to 682 go to medidas, 685
// and 686 to marcos, 688 to 692 to sonido and 698 to the first of the ayudas.
constexpr LineaMapa<QString TextosPreferencias::*> kPreferencias[] = {
    {&TextosPreferencias::colorNormal, I, 683}, {&TextosPreferencias::fototerapia, I, 166},
    {&TextosPreferencias::anaglifo, I, 684},    {&TextosPreferencias::sonidos, I, 687},
    {&TextosPreferencias::alto, I, 693},        {&TextosPreferencias::bajo, I, 694},
    {&TextosPreferencias::metronomo, I, 695},   {&TextosPreferencias::guarda, I, 696},
    {&TextosPreferencias::defecto, I, 697},     {&TextosPreferencias::minimo, I, 699},
    {&TextosPreferencias::maximo, I, 700}};

// These texts hold a %1 that is replaced by a file name or a line number where the built-in
// versions do, so the lines in the language files have to carry it too.
constexpr LineaMapa<QString TextosCarga::*> kCarga[] = {
    {&TextosCarga::cabecera, G, 308}, {&TextosCarga::falta, G, 309},   {&TextosCarga::corto, G, 310},
    {&TextosCarga::dato, G, 311},     {&TextosCarga::rango, G, 312},   {&TextosCarga::noTexto, G, 313},
    {&TextosCarga::linea, G, 314},    {&TextosCarga::recrea, G, 315},  {&TextosCarga::copia, G, 316},
    {&TextosCarga::crea, G, 334}};

constexpr LineaMapa<QString TextosGabor::*> kGabor[] = {
    {&TextosGabor::datos, R, 380},   {&TextosGabor::grabaGabor, R, 386}, {&TextosGabor::grupo, R, 387},
    {&TextosGabor::figura, R, 388},  {&TextosGabor::cancela, R, 389},    {&TextosGabor::graba, R, 390},
    {&TextosGabor::ayuda, R, 391},   {&TextosGabor::sale, R, 392},       {&TextosGabor::grabada, R, 393},
    {&TextosGabor::nombreNoValido, R, 394}, {&TextosGabor::noGrabada, R, 395}};

// Works for any struct whose table holds pointers to its own QString members; a table paired with
// the wrong struct does not compile. The reader x is taken by non-const reference so that the one
// check at the end of AplicaTextosHub asks the same object these reads went through.
template <class T, class Tabla>
void AplicaLineas(TextosIdioma& x, T& textos, const Tabla& tabla) {
  for (const auto& l : tabla) textos.*(l.destino) = x.toma(l.archivo, l.linea);
}

}  // namespace

// Needs no file, so it cannot fail and returns a plain TextosHub where the file route returns an
// optional. A text added to the structure needs a literal here as well as a line in
// AplicaTextosHub, or it stays empty on one of the two routes.
TextosHub TextosHubIncorporados(bool es) {
  TextosHub t;
  // Set only on this route; AplicaTextosHub leaves the default false, which is how a caller can
  // tell the two results apart.
  t.incorporados = true;
  // Captures es once so each caption can give both languages side by side, Spanish first. The
  // literals hold accented letters and go through fromUtf8, so this source must stay encoded as
  // UTF-8.
  const auto L = [es](const char* espanol, const char* ingles) {
    return QString::fromUtf8(es ? espanol : ingles);
  };
  t.idioma = L("Español", "English");
  t.carpetaAyuda = L("Ayuda", "Help");
  t.titulo = L("Ovrin-Estimulación", "Ovrin-Stimulation");
  t.segundoTitulo = L("Campo Visual", "Visual Field");
  // Position is the button index, so the order must agree with LineasBotonesMenu, which drives the
  // same array on the file route. The fixed caption sits at index 7 and is the same in both
  // languages.
  t.menu = {L("Gestión de pacientes", "Patient's Management"),
            L("Preferencias", "Preferences"),
            L("Campo visual", "Visual field"),
            L("Campo umbral", "Threshold field"),
            L("Visión de contraste", "Contrast vision"),
            L("Visión estereoscópica", "Stereo vision"),
            L("Marca Gabor", "Mark Gabor"),
            QString::fromLatin1(CaptionFijoMenu),
            L("Figura simple", "Single figure"),
            L("Figuras dobles", "Double figures"),
            L("Gabor simple", "Single Gabor"),
            L("Gabor doble", "Double Gabor"),
            L("Fin de programa", "End of program")};
  // The first two codes depend on the language and are set before CodigosFijos, which then writes
  // the slots whose suite entry has a code of its own.
  t.codigosPrueba[0] = L("Campo", "Field");
  t.codigosPrueba[1] = L("Umbral", "Threshold");
  CodigosFijos(t);
  auto& m = t.mensajes;
  // The index is the message number used throughout the hub, so a message cannot be moved to
  // another slot without changing its users. Slots not assigned below stay empty strings.
  m[0] = L("¿Desea borrar el fichero", "Do you want to erase ");
  m[1] = L("Debe dar un I.D. del paciente", "A patient I.D. is required");
  m[2] = L("Página enviada a la impresora.", "Page sent to printer.");
  m[3] = L("¿Quiere grabar los datos en ", "Saving Results in File:");
  m[4] = L("Resultados grabados en", "Data saved in ");
  m[5] = L("Error en indentificacion de cuadrantes", "Quadrant Identification Error");
  m[6] = L("Error en lectura de preferencias", "Preferences Reading Error");
  m[7] = L("Error en grabación de preferencias", "Preferences Saving Error");
  m[8] = L("¿Desea borrar el paciente?", "Do you want to erase the patient?");
  m[9] = L("El tiempo de presentación debe ser mayor que cero", "Presentation time must be greater than zero");
  m[10] = L("Se han grabado las preferencias", "Preferences saved");
  m[11] = L("No se ha elegido ningún color de medida", "No one measurement color selected");
  // The blank line between the two sentences matches the join AplicaTextosHub makes for slot 12
  // from two separate lines.
  m[12] = L("Distancia de trabajo excesiva:\n\nEl punto ciego está fuera de la pantalla",
            "Working distance too long:\n\nBlind spot is out of the screen");
  m[14] = L("No se han marcado los límites de la mancha ciega", "Blind spot limits not found");
  m[15] = L("Ha cometido demasiados fallos de fijación\nMantenga la mirada en el centro",
            "Too many fixation errors.\nFix your gaze in the central spot.");
  m[16] = L("pulgadas", "inches");
  m[17] = L("Estímulo de ", "Stimulus of ");
  m[18] = L("El paciente se ha añadido a la base de datos", "Patient has been included in data base");
  m[19] = L("El paciente ya existe en la base de datos", "This patient is included in data base yet");
  m[20] = L("Error en lectura de datos", "Data reading error");
  m[21] = L("Informe", "Report");
  m[22] = L("Se ha cambiado el ID del paciente", "Patient ID has been");
  // Slots 22 and 23 form one sentence, as do 25 and 26. The languages split it at different
  // points: English leaves "changed" to the second half, Spanish has it in the first. Neither half
  // reads properly alone.
  m[23] = L("en la base de nombres.", "changed in database");
  m[24] = L("Contraseña incorrecta", "Wrong password");
  m[25] = L("Se ha cambiado el nombre", "The patient's name has been");
  m[26] = L("en la base de datos", "changed in the data base");
  m[27] = L("Gestión de pacientes", "Patient's Management");
  m[30] = L("Se toman preferencias por defecto", "Default preferences applied");
  m[31] = L("El paciente se ha borrado\nde la base de datos.", "The patient has been erased\nfrom the data base.");
  m[32] = L("Pantalla", "Screen");
  m[33] = L("Espere mientras se hacen los cambios...", "Wait till changes are made");
  m[34] = L("Colores normales", "Normal colors");
  // The two languages start the week on different days: index 0 is Monday in Spanish and Sunday in
  // English. Code that places a date in the calendar has to follow the same order. Inside this
  // branch es is true, so L returns its first argument.
  if (es)
    t.diasSemana = {L("Lun", ""), L("Mar", ""), L("Mié", ""), L("Jue", ""), L("Vie", ""), L("Sáb", ""), L("Dom", "")};
  else
    t.diasSemana = {QStringLiteral("Sun"), QStringLiteral("Mon"), QStringLiteral("Tue"), QStringLiteral("Wed"),
                    QStringLiteral("Thu"), QStringLiteral("Fri"), QStringLiteral("Sat")};
  // Indexed from zero, so January is 0 and December 11; a month number counted from 1 needs one
  // subtracted.
  t.meses = {L("Enero", "January"),     L("Febrero", "February"), L("Marzo", "March"),
             L("Abril", "April"),       L("Mayo", "May"),         L("Junio", "June"),
             L("Julio", "July"),        L("Agosto", "August"),    L("Septiembre", "September"),
             L("Octubre", "October"),   L("Noviembre", "November"), L("Diciembre", "December")};
  t.clave = {L("Clave", "Password"), L("Nueva clave", "New password"), L("Confirme clave", "Confirm password"),
             L("Se ha cambiado la clave", "Password has been changed"),
             L("Error al cambiar la clave", "Error in changing password")};
  t.pulgadaCorta = L("pulg.", "inches");
  auto& g = t.gestion;
  g.ayudas = {L("Lista ID", "ID list"),        L("Nuevo paciente", "New patient"), L("Actualiza nombre", "Update name"),
              L("Borra paciente", "Erase patient"), L("Ayuda", "Help"),             L("Menú", "Menu"),
              L("Borra prueba", "Erase test"),    L("Informe", "Report"),          L("Cambia ID", "Change ID"),
              QStringLiteral("Editor")};
  g.incluye = L("Incluye", "Include");
  g.cancela = L("Cancela", "Cancel");
  g.nombre = L("Nombre", "Name");
  g.nuevoPaciente = L("Nuevo paciente", "New patient");
  g.completa = L("Complete los datos y pulse Incluye para añadirlo",
                 "Complete data and press Include to add it");
  g.formatoID = L("El ID puede tener hasta 9 letras, números, - o _",
                  "The ID can contain up to 9 letters, numbers, - or _");
  g.cambio = {L("Utilidad de cambio de identificador ID", "Patient ID change utility"), L("ID actual", "Current ID"),
              L("ID nuevo", "New ID"),
              L("Se cambiará el ID en todas las pruebas y sesiones", "The ID will be changed in every test and session"),
              L("El ID nuevo ya existe en la base de nombres", "The new ID exists already in the data base"),
              L("¿Está seguro?", "Are you sure?")};
  g.cambiaID = L("Cambia ID", "Change ID");
  g.eligePaciente = L("Elija un paciente de la lista", "Choose a patient from the list");
  g.faltaNombre = L("Escriba el nombre del paciente", "Type the patient's name");
  g.nombreNoValido = L("El nombre no puede llevar comillas ni caracteres especiales",
                       "The name cannot hold quotes or special characters");
  g.choques = L("No se ha cambiado el ID: ya existen ficheros con estos nombres",
                "The ID has not been changed: files with these names exist already");
  g.errorRenombre = L("No se ha cambiado el ID: no se pudo renombrar un fichero",
                      "The ID has not been changed: a file could not be renamed");
  // Aggregate initialisation follows the declaration order of TextosColores. The members are all
  // QString, so swapping two texts, or reordering the struct, still compiles and shows the wrong
  // captions.
  t.colores = {L("Colores normales", "Normal Colors"), QStringLiteral("Syntonic"),
               L("Seleccione un color pulsando en el cuadro y en el destino",
                 "Select a color by clicking on its square and on the target"),
               L("Colores de Syntonic", "Syntonic colors"), L("Ver", "View")};
  // Nineteen texts in the declaration order of TextosNavegador, including the members declared
  // several to a line at its end. A member inserted in the middle of the struct shifts the later
  // texts here and in AplicaTextosHub.
  t.navegador = {L("Sesiones", "Sessions"),
                 L("Pruebas", "Tests"),
                 L("Enlace", "Link"),
                 L("Borra sesión", "Erase session"),
                 L("Borra prueba", "Erase test"),
                 L("Paciente", "Patient"),
                 L("Sesión", "Session"),
                 L("No se ha podido borrar el fichero", "The file could not be erased"),
                 QStringLiteral("Print"),
                 L("No se ha podido imprimir la página.", "The page could not be printed."),
                 L("No hay impresora: la página se ha guardado como PDF en",
                   "No printer: the page was saved as a PDF file in"),
                 QStringLiteral("O.D."),
                 L("O.I.", "O.S."),
                 L("No presentados", "Not presented"),
                 L("Faltan", "Missing"),
                 L("Contraste medio", "Average contrast"),
                 L("Contraste", "Contrast"),
                 L("Aciertos", "Right"),
                 L("Fallos", "Wrong")};
  auto& p = t.preferencias;
  p.medidas = {L("Anchura de la pantalla", "Screen width"), L("Altura de la pantalla", "Screen height"),
               L("Proporción H/V", "H/V ratio")};
  p.colorNormal = L("Color Normal", "Normal Color");
  p.fototerapia = L("Fototerapia", "Phototherapy");
  p.anaglifo = L("Color RGB", "RGB Color");
  p.marcos = {L("Fondo", "Background"), QStringLiteral("Color 1"), QStringLiteral("Color 2")};
  p.sonidos = L("Sonidos", "Sounds");
  p.sonido = {L("Pulsos por minuto", "Beats per minute"), L("Variación con F11-F12", "F11-F12 step"),
              L("Duración del pitido", "Beep length (ms)"), L("Sonido alto (Hz)", "High sound (Hz)"),
              L("Sonido bajo (Hz)", "Low sound (Hz)")};
  p.alto = L("Alto", "High");
  p.bajo = L("Bajo", "Low");
  p.metronomo = L("Metrónomo", "Metronome");
  p.guarda = L("Guarda Preferencias", "Save Preferences");
  p.defecto = L("Preferencias por Defecto", "Default Preferences");
  p.ayudas = {L("Figura Gabor", "Gabor Figure"), L("Binaurales", "Binaurals"), L("Ayuda", "Help"), L("Menú", "Menu")};
  auto& gb = t.gabor;
  gb.datos = L("Datos del Gabor", "Gabor data");
  // Element 5 is an empty placeholder that keeps "Fondo" at index 6; removing it would move the
  // background label to the wrong place.
  gb.valores = {L("Contraste (%)", "Contrast (%)"), L("Frecuencia espacial", "Spatial frequency"),
                L("Difuminado", "Edge blur (%)"),   L("Dist. trabajo (cm)", "Work. distance (cm)"),
                L("Píxeles", "Pixels"),             QString(),
                L("Fondo", "Background")};
  // This caption and the cancel, save, help and exit ones below are the same English words in both
  // languages.
  gb.grabaGabor = QStringLiteral("Save Gabor");
  gb.grupo = L("Grupo", "Group");
  gb.figura = L("Figura", "Figure");
  gb.cancela = QStringLiteral("Cancel");
  gb.graba = QStringLiteral("Save");
  gb.ayuda = QStringLiteral("Help");
  gb.sale = QStringLiteral("Exit");
  gb.grabada = L("Grabada figura en Gabor ", "Gabor figure saved as ");
  gb.nombreNoValido =
      L("El grupo y la figura deben ser un número del 1 al 9", "Group and figure must be a number from 1 to 9");
  gb.noGrabada = L("No se ha podido grabar la figura Gabor", "The Gabor figure could not be saved");
  // Still the preferences struct: p is a reference into t, so these last two members can be set
  // after the Gabor texts.
  p.minimo = QStringLiteral("min");
  p.maximo = QStringLiteral("max");
  t.campo = {QStringLiteral("Bézier"),
             L("Dinámico", "Dynamic"),
             L("Estático", "Static"),
             L("Distancia de trabajo (cm)", "Working distance (cm)"),
             L("Tamaño del blanco central", "Central target size"),
             L("Tamaño del blanco móvil", "Peripheral target size"),
             L("Velocidad", "Speed"),
             L("Intervalo", "Interval"),
             L("Falsos", "False points"),
             L("Centro del punto ciego", "Blind Spot Center"),
             L("Número de meridianos", "Number of meridians"),
             QStringLiteral("O.D."),
             L("O.I.", "O.S.")};
  // The %1 marks must survive any rewording, as they are where the file name, the line number or
  // the name of the damaged copy goes. The order is that of TextosCarga, with the question for a
  // missing file last.
  t.carga = {L("No se puede usar el fichero %1:", "The file %1 cannot be used:"),
             L("falta o no se puede abrir", "it is missing or cannot be opened"),
             L("termina antes de tiempo", "it ends too early"),
             L("tiene un dato que no es válido", "it holds an item that is not valid"),
             L("tiene un número fuera de límites", "it holds a number out of range"),
             L("no es un fichero de texto", "it is not a text file"),
             L("línea %1", "line %1"),
             L("¿Desea crearlo de nuevo con los valores por defecto? El fichero dañado se guardará como %1.",
               "Do you want to create it again with the default values? The damaged file will be kept as %1."),
             L("El fichero dañado se ha guardado como %1", "The damaged file was kept as %1"),
             L("¿Desea crearlo con los valores por defecto?", "Do you want to create it with the default values?")};
  return t;
}

// Fills a fresh TextosHub from start to end and only then decides whether to hand it over, so a
// caller gets a full set or nothing. Members with no assignment here, such as element 5 of the
// Gabor valores, keep their empty default.
std::optional<TextosHub> AplicaTextosHub(TextosIdioma& x) {
  TextosHub t;
  t.idioma = x.G(1);
  t.carpetaAyuda = x.G(2);
  t.titulo = x.R(108);
  t.segundoTitulo = x.R(124);
  // A zero in LineasBotonesMenu marks a button without a line in the files, which takes the fixed
  // caption instead.
  for (size_t i = 0; i < LineasBotonesMenu.size(); ++i)
    t.menu[i] = LineasBotonesMenu[i] ? x.G(LineasBotonesMenu[i]) : QString::fromLatin1(CaptionFijoMenu);
  // The condition is the opposite of the one in CodigosFijos, so each suite entry gets its code
  // exactly once: from its lineaCodigo here, or from its codigo in the call that follows.
  for (size_t i = 0; i < ProgramasSuite.size(); ++i)
    if (!ProgramasSuite[i].codigo) t.codigosPrueba[i] = x.R(ProgramasSuite[i].lineaCodigo);
  CodigosFijos(t);
  auto& m = t.mensajes;
  // Slots 12, 15, 18 and 31 are absent from kMensajes because a table entry takes one line only;
  // they are put together just below.
  for (const LineaMapa<int>& l : kMensajes) m[static_cast<size_t>(l.destino)] = x.toma(l.archivo, l.linea);
  // The messages that join two lines.
  m[12] = x.R(110) + QStringLiteral("\n\n") + x.R(111);
  // Joined with a single line break, unlike slot 12, which leaves a blank line between its two
  // parts.
  m[15] = x.R(113) + QStringLiteral("\n") + x.R(114);
  m[18] = x.G(19) + QStringLiteral("\n") + x.G(20);
  m[31] = x.G(170) + QStringLiteral("\n") + x.G(171);
  for (int i = 0; i < 7; ++i) t.diasSemana[static_cast<size_t>(i)] = x.G(72 + i);
  for (int i = 0; i < 12; ++i) t.meses[static_cast<size_t>(i)] = x.G(79 + i);
  for (int i = 0; i < 5; ++i) t.clave[static_cast<size_t>(i)] = x.G(49 + i);
  // The same line as message 16, so with file texts the short and the long inch word are equal,
  // while the built-in Spanish has "pulg." and "pulgadas".
  t.pulgadaCorta = x.I(195);
  auto& g = t.gestion;
  const std::array<int, 10> lineasAyuda{255, 21, 251, 253, 10, 246, 270, 256, 228, 294};
  for (size_t i = 0; i < lineasAyuda.size(); ++i) g.ayudas[i] = x.G(lineasAyuda[i]);
  AplicaLineas(x, g, kGestion);
  for (int i = 0; i < 6; ++i) g.cambio[static_cast<size_t>(i)] = x.G(207 + i);
  t.colores = {x.I(147), x.G(198), x.G(199), x.G(200), x.I(182)};
  // The numbers follow the members, not the files: noImprime takes 292 and enPdf, declared after
  // it, takes 291. Sorting them would swap the two messages.
  t.navegador = {x.I(256), x.G(285), x.G(286), x.G(269), x.G(270), x.G(287), x.G(288), x.G(289), x.I(150),
                 x.G(292), x.G(291), x.I(32),  x.I(33),  x.G(290), x.I(668), x.I(650), x.I(113), x.I(237),
                 x.I(158)};
  auto& p = t.preferencias;
  for (int i = 0; i < 3; ++i) p.medidas[static_cast<size_t>(i)] = x.I(680 + i);
  AplicaLineas(x, p, kPreferencias);
  p.marcos = {x.I(171), x.I(685), x.I(686)};
  for (int i = 0; i < 5; ++i) p.sonido[static_cast<size_t>(i)] = x.I(688 + i);
  p.ayudas = {x.I(698), x.I(72), x.I(74), x.G(246)};
  auto& gb = t.gabor;
  AplicaLineas(x, gb, kGabor);
  for (int i = 0; i < 5; ++i) gb.valores[static_cast<size_t>(i)] = x.R(381 + i);
  gb.valores[6] = x.I(171);
  AplicaLineas(x, t.carga, kCarga);
  // Declaration order of TextosCampo again: dinamico takes 477 and estatico 476, so the descending
  // pair is intended.
  t.campo = {x.R(421), x.I(477), x.I(476), x.I(64), x.R(147), x.R(148), x.I(619),
             x.R(152), x.R(420), x.R(149), x.R(146), x.I(32), x.I(33)};
  // One check covers the reads made above, so it must stay after the last of them; a line taken
  // below it could be missing without being noticed.
  if (x.faltanLineas()) return std::nullopt;
  return t;
}

// Separates two kinds of failure: files that cannot be read give usable built-in texts, while
// files that were read but are too short give nullopt, which the caller must handle before using
// the result.
std::optional<TextosHub> CargaTextosHub(const QString& carpetaPref, int idioma) {
  const ListaIdiomas lista = ListaIdiomas::lee(carpetaPref);
  TextosIdioma textos = TextosIdioma::carga(carpetaPref, idioma);
  // The list is consulted only for whether it was read, yet its failure alone is enough to drop
  // the language files. Index 0 means Spanish; any other index falls back to English, whatever
  // language it stands for in the list.
  if (!lista.leida() || !textos.leidos()) return TextosHubIncorporados(idioma == 0);
  return AplicaTextosHub(textos);
}

}  // namespace veq
