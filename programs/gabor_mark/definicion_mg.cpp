#include "programs/gabor_mark/definicion_mg.h"
#include "programs/gabor_mark/ensayo_mg.h"
#include "programs/gabor_mark/preferencias_mg.h"
#include "programs/gabor_mark/resultados_mg.h"
#include "shell/archivos_prueba.h"
#include "shell/textos_prueba.h"

namespace veq {

namespace {

// Kept texts (destinations in small letters): "mensaje" 0..30, "titulo", "preparado",
// "descanso", "ojo" 0..2, "carpetaAyuda", "conjuntoColor" 0..1, "prefijoSonido", and the
// option states "puntero", "tactil", "sonido", "leyendas", "fijacion", "tipoFija", "flash",
// "lado" 0..2, "modoSonido" 0..3, "simetria", "variacion" 0..3, "si", "no".

std::vector<EntradaIdioma> Mapa() {
  std::vector<EntradaIdioma> m = MapaIdiomaComun();
  const PonEntradas e{m};

  e("titulo", 0, {G(158)});
  e.conBlancos("nombreContraste", 0, I(132));
  e.conBlancos("nombreContraste", 1, I(644));
  const std::pair<int, int> avisos[] = {{0, 183}, {1, 187}, {2, 99},  {3, 99},  {4, 188},
                                        {5, 184}, {6, 185}, {7, 189}, {8, 99},  {9, 209},
                                        {10, 210}, {11, 210}, {12, 209}, {13, 99}, {14, 190},
                                        {15, 186}};
  for (const auto& [n, linea] : avisos) e("Label2", n, {R(linea)});
  // The patch size and the spatial frequency have names of their own; the shell names the
  // other rows by their roles.
  e("LabelD", 6, {I(648)});
  e("LabelD", 9, {I(649)});
  e("LabelR", 3, {I(650)});
  e("LabelO", 0, {R(186)});
  e("LabelO", 1, {R(187)});
  e("modoMarca", 0, {R(196)});
  e("modoMarca", 1, {R(184)});
  e("modoMarca", 2, {R(185)});
  e("modoMarca", 3, {R(186)});
  e("LblFicheros", 3, {I(113)});
  e("ChkColor", 2, {I(650)});
  return m;
}

using Lista = std::vector<TextoFijo>;

TextosIncorporados Espanol() {
  TextosIncorporados t = EspanolComun();
  Lista& l = t.textos;
  Anade(l, "mensaje", 21, "No hay suficientes puntos para");
  Anade(l, "mensaje", 22, "hacer el gráfico de progreso");
  Anade(l, "titulo", 0, "Marca Gabor");
  Anade(l, "nombreContraste", {" Contraste inicial ", " Contraste final "});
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
  Anade(l, "LabelD", 6, "Tamaño de Gabor (%)");
  Anade(l, "LabelD", 9, "Frecuencia espacial");
  Anade(l, "LabelR", 3, "Contraste medio");
  Anade(l, "modoMarca", {"Marca cuando ve la figura", "Marca posición de figura",
                         "Marca orientación de figura", "Marca posición y orientación"});
  Anade(l, "ChkColor", {"Porcentage de aciertos", "Tiempo medio de respuesta", "Contraste medio"});
  Anade(l, "LblFicheros", 3, "Contraste");
  Anade(l, "LabelO", 0, "Marca posición");
  Anade(l, "LabelO", 1, "Marca orientación");
  return t;
}

TextosIncorporados Ingles() {
  TextosIncorporados t = InglesComun();
  Lista& l = t.textos;
  Anade(l, "mensaje", 21, "There are not enough points");
  Anade(l, "mensaje", 22, "to make the progress graph");
  Anade(l, "titulo", 0, "Mark Gabor");
  Anade(l, "nombreContraste", {" Initial contrast ", " Final contrast "});
  Anade(l, "TexCmd", {" Erase results ", " Save results ", " Load results "}, 2);
  Anade(l, "TexCmd", {" Print screen ", " Save preferences "}, 6);
  Anade(l, "TexCmd", 11, " Return to menu ");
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
  Anade(l, "LabelD", 6, "Gabor size (%)");
  Anade(l, "LabelD", 9, "Spatial frequency");
  Anade(l, "LabelR", 3, "Average contrast");
  Anade(l, "modoMarca", {"Check when Gabor appears", "Check Gabor position",
                         "Check Gabor orientation", "Check position + orientation"});
  Anade(l, "LabelO", 0, "Location");
  Anade(l, "LabelO", 1, "Oriented");
  Anade(l, "LblFicheros", 3, "Av Contr");
  Anade(l, "ChkColor", {"Average response time", "Average contrast"}, 1);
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
      {RolFila::Distancia, 300, 0, 5000, 10, 0},       // working distance, cm
      {RolFila::Presentaciones, 20, 0, 100, 1, 0},          // presentations in a session
      {RolFila::Bloque, 4, 1, 100, 1, 0},           // presentations before a rest
      {RolFila::TiempoPresentacion, 3, 0.01f, 10, 0.1f, 1},     // time of the contrast ramp, s
      {RolFila::Espera, 2, 0.01f, 30, 0.1f, 1},     // waiting time after the ramp, s
      {RolFila::Descanso, 20, 0, 60, 0.1f, 1},        // rest time, s
      {RolFila::Tamano, 15, 2, 90, 1, 0},           // patch size
      {RolFila::Contraste, 0.01f, 0.1f, 100, 1, 0},     // initial contrast, %
      {RolFila::Contraste, 2, 0.1f, 100, 1, 0, true},        // final contrast, %
      {RolFila::Frecuencia, 0.5f, 1, 20, 0.1f, 0},       // spatial frequency, c/deg
      {RolFila::Fijacion, 1, 10, 100, 1, 0},          // fixation mark, pixels
  };
  d.botonesOpcion = {QStringLiteral("CmdPuntero"),  QStringLiteral("CmdSonido"),
                     QStringLiteral("CmdLeyendas"), QStringLiteral("CmdFijacion"),
                     QStringLiteral("CmdTipoFija"), QStringLiteral("CmdFlash"),
                     QStringLiteral("CmdLado")};
  // A colour table or a media folder that cannot be read ends the start-up with its message.
  d.falloCarga = FalloCarga::Termina;
  // The spreadsheet button stands in the toolbar with its hover caption and does nothing.
  d.barra.insert(d.barra.indexOf(QStringLiteral("CmdAyuda")), QStringLiteral("CmdExcel"));
  d.disposicion.anchoOpciones = 6020;
  // The parameter panel stands 240 twips below the top of the first option frame (4 U).
  d.disposicion.arribaDatos = 4.0;
  d.disposicion.arribaDatosTwips = 240;
  // Results: the title, a strip with the column heads, then hits, misses, mean time and mean
  // contrast, the values filling their strips.
  d.disposicion.resultados = {.franjas = 6, .primeraLinea = 2, .rotulos = {0, 1, 2, 3}, .altoValor = std::nullopt};
  // Position, tilt, beeps, legends, pointer, flash, fixation, cross; the ninth is not read.
  d.defecto.opciones = QStringLiteral("000101110");
  d.defecto.lado = QStringLiteral("11");
  d.defecto.modoSonido = 1;
  d.defecto.conjuntoColor = 0;
  d.defecto.ojo = 0;
  d.defecto.normal = {ColorRGB{64, 64, 64}, ColorRGB{224, 224, 224}, ColorRGB{0, 0, 0}};
  d.defecto.syntonic = {ColorRGB{44, 0, 140}, ColorRGB{255, 255, 102}, ColorRGB{0, 0, 0}};
  InstalaPreferencias(d, {LeePreferenciasMG, EscritorPreferenciasMG});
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
