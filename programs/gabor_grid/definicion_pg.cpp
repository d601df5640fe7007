/*
 * Builds the fixed description from which the shell runs the grid search: parameter rows with
 * their ranges, texts in two languages, layout, defaults and colours. Crea fills one structure
 * step by step, taking the ranges from the shared limits table and the texts from three helpers,
 * and passes it to InstalaVentanaPG at the end. The helpers extend the shell's common map and
 * texts. Text names and numbers are the link between them: an entry in the map and its built-in
 * Spanish and English texts must use the same pair.
 */
#include "programs/gabor_grid/definicion_pg.h"

#include "programs/gabor_grid/preferencias_pg.h"
#include "programs/gabor_grid/ventana_pg.h"
#include "shell/textos_prueba.h"

namespace veq {

namespace {

// Kept texts besides the shell's: "titulo", "nombreContraste" 0..1; its English pointer states.
std::vector<EntradaIdioma> Mapa() {
  // Starts from the shell's common entries; what is put through e lands in this same list.
  std::vector<EntradaIdioma> m = MapaIdiomaComun();
  const PonEntradas e{m};

  // The title is the program's name in every language.
  e("titulo", 0, {Fijo(QStringLiteral("Patchgrid"))});
  e("Label2", 0, {Fijo(QStringLiteral("Patchgrid"))});
  for (int n = 1; n <= 4; ++n) e("Label2", n, {R(363 + n)});
  e("Label2", 5, {R(99)});
  // Codes 132 and 644 also name rows 5 and 6 below; here they are captions with a blank at each
  // end, as in the built-in texts.
  e.conBlancos("nombreContraste", 0, I(132));
  e.conBlancos("nombreContraste", 1, I(644));
  // One code per parameter row, in the order of the roles and defaults in Crea. A row added or
  // moved there has to be added or moved here too.
  const int etiquetas[] = {64, 240, 646, 647, 648, 132, 644, 649};
  for (int i = 0; i < kFilasRejilla; ++i) {
    std::vector<PiezaTexto> p{I(etiquetas[i])};
    // The two contrast rows get their unit appended, so row 5 becomes text 132 followed by " (%)".
    // The built-in texts already include it.
    if (i == 5 || i == 6) p.push_back(Fijo(QStringLiteral(" (%)")));
    e("LabelD", i, p);
  }
  e("LabelR", 5, {I(113), Fijo(QStringLiteral(" min."))});
  const PiezaTexto dosPuntos = Fijo(QStringLiteral(": "));
  e("LabelO", 0, {R(186), dosPuntos});
  e("LabelO", 1, {R(194), dosPuntos});
  e("LabelO", 2, {R(195), dosPuntos});
  // The sound row reads "Sonido: Binaural" (I72 is the binaural button's hover caption).
  e("modoSonido", 0, {R(197)});
  e("modoSonido", 1, {I(72)});
  // Modes 2 and 3 reuse the codes of LabelO 1 and 2, music and video, without the colon.
  e("modoSonido", 2, {R(194)});
  e("modoSonido", 3, {R(195)});
  e("LblFicheros", 2, {I(113)});
  e("ChkColor", 1, {R(368)});
  return m;
}

using Lista = std::vector<TextoFijo>;

TextosIncorporados Espanol() {
  TextosIncorporados t = EspanolComun();
  Lista& l = t.textos;
  // Messages 21 and 22 are two halves of one sentence, so they must be translated together.
  Anade(l, "mensaje", 21, "No hay suficientes puntos para");
  Anade(l, "mensaje", 22, "hacer el gráfico de progreso");
  // The closing number is where the list starts: these are messages 28, 29 and 30. Lists without a
  // number start at 0.
  Anade(l, "mensaje", {"Actualizando los informes de los resultados", "Espere un momento, por favor...",
                       "Informes actualizados"}, 28);
  Anade(l, "titulo", 0, "Patchgrid");
  Anade(l, "nombreContraste", {" Contraste inicial ", " Contraste final "});
  Anade(l, "Label2",
        {"Patchgrid", "Pulse sobre las figuras Gabor con la orientación indicada",
         "en el ángulo superior izquierdo de la pantalla",
         "El contraste de las figuras baja de una presentación a otra",
         "En caso de no ver ninguna figura pulse Esc", "Pulse sobre este cuadro para continuar"});
  Anade(l, "LabelD",
        {"Distancia de trabajo (cm)", "Número de presentaciones", "Presentaciones seguidas",
         "Tiempo de descanso (s)", "Tamaño de Gabor (%)", "Contraste inicial (%)",
         "Contraste final (%)", "Frecuencia espacial"});
  Anade(l, "LabelR", 5, "Contraste min.");
  Anade(l, "LabelO", {"Sonido: ", "Música: ", "Video: "});
  Anade(l, "LblFicheros", {"Sesiones", "%Aciertos", "Contraste"});
  Anade(l, "ChkColor", {"Porcentage de aciertos", "Contraste mínimo alcanzado"});
  // The line breaks and leading blanks belong to the message and lay it out by hand; a longer
  // wording needs new padding.
  t.mensaF = QString::fromUtf8("\n       ¿Graba las preferencias \n    actuales como permanentes? ");
  t.mensaP = QString::fromUtf8("\n       Se va a imprimir la pantalla.\n        Compruebe la impresora\n");
  return t;
}

TextosIncorporados Ingles() {
  TextosIncorporados t = InglesComun();
  Lista& l = t.textos;
  Anade(l, "mensaje", 21, "There are not enough points");
  Anade(l, "mensaje", 22, "to make the progress graph");
  Anade(l, "mensaje", {"Updating the stored reports", "Please wait a moment...", "Reports updated"}, 28);
  Anade(l, "titulo", 0, "Patchgrid");
  Anade(l, "nombreContraste", {" Initial contrast ", " Final contrast "});
  // These lists set captions 2 to 4, 6, 7 and 11; for the numbers in between this function adds
  // nothing to the common English texts.
  Anade(l, "TexCmd", {" Erase results ", " Save results ", " Load results "}, 2);
  Anade(l, "TexCmd", {" Print screen ", " Save preferences "}, 6);
  Anade(l, "TexCmd", 11, " Return to menu ");
  Anade(l, "Label2",
        {"Patchgrid", "Click on the Gabor figures with the orientation shown",
         "in the upper left corner of the screen",
         "The contrast of the figures falls from one presentation to the next",
         "If you cannot see any figure press Esc", "Click on this frame to continue"});
  Anade(l, "LabelD",
        {"Working distance (cm)", "Number of presentations", "Non-stop presentations",
         "Break time (s)", "Gabor size (%)", "Initial contrast (%)", "Final contrast (%)",
         "Spatial frequency"});
  Anade(l, "LabelR", 5, "Contrast min.");
  Anade(l, "LabelO", {"Sound: ", "Music: ", "Video: "});
  // Spanish has no counterpart in this file; the position in the list is the number of the state.
  Anade(l, "puntero", {"No pointer", "Pointer"});
  Anade(l, "LblFicheros", 2, "Contrast");
  Anade(l, "ChkColor", 1, "Lowest contrast reached");
  t.mensaF = QStringLiteral("\n    Do you want to save current\n     preferences as permanent? ");
  t.mensaP = QStringLiteral("\n                  Printing Screen\n         Check the printer is ready");
  return t;
}

DefinicionPrueba Crea() {
  DefinicionPrueba d;
  d.programa = QStringLiteral("VEQ_Patchgrid");
  d.carpetaResultados = QStringLiteral("Patchgrid");
  d.archivoPreferencias = QStringLiteral("PrefePatchgrid");
  d.carpetaAyudaPrograma = QStringLiteral("VEQ_Patchgrid");
  const std::array<LimiteRejilla, kLimitesRejilla>& l = LimitesRejilla();
  // Rows 5 and 6 share the contrast role, so only their position tells initial from final.
  const RolFila roles[kFilasRejilla] = {RolFila::Distancia, RolFila::Presentaciones, RolFila::Bloque,
                                        RolFila::Descanso,  RolFila::Tamano,         RolFila::Contraste,
                                        RolFila::Contraste, RolFila::Frecuencia};
  // With these values PlanificaContraste spreads the fall from 20 % to 15 % over 19 steps: (log10
  // 0.15 - log10 0.20) / 19 is about -0.0066, so each step multiplies the contrast by about 0.985.
  const float defectos[kFilasRejilla] = {300, 20, 4, 3, 2, 20, 15, kFrecuenciaDefecto};
  for (int i = 0; i < kFilasRejilla; ++i) {
    const LimiteRejilla& li = l[static_cast<size_t>(i)];
    // Row i takes entry i of the limits table, so both must keep the same order. The last field is
    // true only for the final contrast.
    d.filas.push_back({roles[i], defectos[i], li.minimo, li.maximo, li.paso, li.decimales, i == 6});
  }
  // Bound entries 8 to 10: no row shows them, the preference file carries them.
  for (int i = kFilasRejilla; i < kLimitesRejilla; ++i)
    d.limitesSinFila.push_back({l[static_cast<size_t>(i)].minimo, l[static_cast<size_t>(i)].maximo});
  d.botonesOpcion = {QStringLiteral("CmdPuntero"), QStringLiteral("CmdSonido"),
                     QStringLiteral("CmdLeyendas"), QStringLiteral("CmdFlash")};
  // A colour table or a media folder that cannot be read ends the start-up with its message.
  d.falloCarga = FalloCarga::Termina;
  d.disposicion.anchoOpciones = 6020;
  // The parameter panel stands 240 twips below the top of the first option frame (4 U).
  d.disposicion.arribaDatos = 4.0;
  d.disposicion.arribaDatosTwips = 240;
  d.disposicion.finalCentradoEnVuelve = true;
  // Results: hits, misses, mean time and the minimum contrast, each on its own strip.
  d.disposicion.resultados = {.franjas = 5, .primeraLinea = 1, .rotulos = {0, 1, 2, 5}};
  d.disposicion.mensaje = kMensajeEstrecho;
  d.disposicion.limites = kLimitesAmplios;
  // Two digits without effect here, beeps, legends, pointer, flash; the ninth is never read.
  d.defecto.opciones = QStringLiteral("000101110");
  d.defecto.lado = QStringLiteral("11");
  d.defecto.modoSonido = 1;
  d.defecto.conjuntoColor = 0;
  d.defecto.ojo = 0;
  d.defecto.normal = {ColorRGB{64, 64, 64}, ColorRGB{224, 224, 224}, ColorRGB{0, 0, 0}};
  d.defecto.syntonic = {ColorRGB{44, 0, 140}, ColorRGB{255, 255, 102}, ColorRGB{0, 0, 0}};
  // No option digit is read by the shell: the program's codec reads and writes them all.
  d.digitosOpciones.assign(8, DigitoOpcion{});
  d.mapaIdioma = Mapa();
  d.espanol = Espanol();
  d.ingles = Ingles();
  // Runs on the filled definition; an assignment placed after it could overwrite what it installs.
  InstalaVentanaPG(d);
  return d;
}

}  // namespace

// Built on the first call and kept until the program ends, so the reference stays valid and every
// caller shares one object. A caller that needs changes must work on a copy.
const DefinicionPrueba& DefinicionRejillaGabor() {
  static const DefinicionPrueba definicion = Crea();
  return definicion;
}

}  // namespace veq
