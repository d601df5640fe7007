#include "programs/figure_double/definicion_fd.h"

#include "programs/figure_double/ensayo_fd.h"
#include "programs/figure_double/preferencias_fd.h"
#include "programs/figure_double/resultados_fd.h"
#include "shell/figuras_prueba.h"
#include "shell/textos_prueba.h"

namespace veq {

namespace {

// Kept texts besides the shell's: "titulo"; "valorMuestra" 0..1; "criterio" 0..2 (the
// criterion's name on the board), "rotuloCriterio" 0..2 (its row's caption); the instruction
// box's "instruccion" 0..2 (by criterion), "comoResponder" 0..1 (mouse, touch), "izquierda"
// and "derecha" 0..1, "igual" and "distinto" 0..2, "sigue"; "mismaArea" 0..1; "variacion"
// 0..1; "modoSonido" 0..3.

std::vector<EntradaIdioma> Mapa() {
  std::vector<EntradaIdioma> m = MapaIdiomaComun();
  const PiezaTexto b = Fijo(QStringLiteral(" "));
  const PiezaTexto guion = Fijo(QStringLiteral("- "));
  auto e = [&m](const char* destino, int indice, std::vector<PiezaTexto> piezas) {
    m.push_back({QString::fromLatin1(destino), indice, std::move(piezas)});
  };
  auto eb = [&](const char* destino, int indice, PiezaTexto p) { e(destino, indice, {b, p, b}); };

  e("titulo", 0, {G(160)});
  e("mensaje", 15, {I(655)});
  e("mensaje", 16, {I(656)});
  e("valorMuestra", 0, {I(655)});
  e("valorMuestra", 1, {I(656)});
  for (int c = 0; c < kCriterios; ++c) {
    e("instruccion", c, {R(198 + c)});
    e("rotuloCriterio", c, {R(198 + c)});
    e("criterio", c, {R(203 + 2 * c)});
    e("igual", c, {R(203 + 2 * c)});
    e("distinto", c, {R(204 + 2 * c)});
  }
  e("comoResponder", 0, {R(201)});
  e("comoResponder", 1, {R(202)});
  e("izquierda", 0, {guion, R(209)});
  e("izquierda", 1, {guion, R(211)});
  e("derecha", 0, {guion, R(210)});
  e("derecha", 1, {guion, R(212)});
  e("sigue", 0, {R(99)});
  e("mismaArea", 0, {R(213)});
  e("mismaArea", 1, {R(214)});
  const int etiquetas[] = {64, 240, 646, 353, 83, 647, 657, 658, 659};
  for (int i = 0; i < 9; ++i) {
    std::vector<PiezaTexto> p{I(etiquetas[i])};
    if (i == 3) p.push_back(Fijo(QStringLiteral(" (s)")));
    e("LabelD", i, p);
  }
  e("LblNormal", -1, {I(147)});
  eb("modoSonido", 0, R(197));
  eb("modoSonido", 1, I(72));
  eb("modoSonido", 2, R(194));
  eb("modoSonido", 3, R(195));
  e("variacion", 0, {R(215)});
  e("variacion", 1, {R(216)});
  return m;
}

TextosIncorporados Espanol() {
  TextosIncorporados t = EspanolComun();
  auto& l = t.textos;
  Anade(l, "titulo", 0, "Figuras dobles");
  Anade(l, "mensaje", 15, "Valor inicial");
  Anade(l, "mensaje", 16, "Valor final");
  Anade(l, "valorMuestra", {"Valor inicial", "Valor final"});
  Anade(l, "criterio", {"Formas iguales", "Colores iguales", "Igual color y forma"});
  Anade(l, "rotuloCriterio",
        {"Marca figuras de la misma forma ", "Marca figuras del mismo color ", "Marca forma y color iguales "});
  Anade(l, "instruccion",
        {"Se marcan figuras de la misma forma", "Se marcan figuras del mismo color",
         "Marca figuras de forma y color iguales"});
  Anade(l, "comoResponder", {"Pulse el ratón después de ver las figuras:", "Toque la pantalla tras ver las figuras:"});
  Anade(l, "izquierda", {"- Botón izquierdo", "- Lado izquierdo"});
  Anade(l, "derecha", {"- Botón derecho", "- Lado derecho"});
  Anade(l, "igual", {"misma forma", "mismo color", "forma y color iguales"});
  Anade(l, "distinto", {"distinta forma", "distinto color", "forma o color distintos"});
  Anade(l, "sigue", 0, "Pulse sobre este cuadro para continuar");
  Anade(l, "mismaArea", {"Figuras del mismo tamaño", "Figuras de la misma área"});
  Anade(l, "LabelD",
        {"Distancia de trabajo (cm)", "Número de presentaciones", "Presentaciones seguidas",
         "Tiempo de presentación (s)", "Tiempo de espera (s)", "Tiempo de descanso (s)",
         "Tamaño máximo de figuras(%)", "Tamaño mínimo de figuras(%)", "Tamaño de fijación"});
  Anade(l, "variacion", {"Tamaño fijo", "Tamaño variable"});
  return t;
}

TextosIncorporados Ingles() {
  TextosIncorporados t = InglesComun();
  auto& l = t.textos;
  Anade(l, "titulo", 0, "Double figures");
  Anade(l, "mensaje", 15, "Highest value");
  Anade(l, "mensaje", 16, "Lowest value");
  Anade(l, "valorMuestra", {"Highest value", "Lowest value"});
  Anade(l, "TexCmd", {" Erase results ", " Save results ", " Load results "}, 2);
  Anade(l, "TexCmd", {" Print screen ", " Save preferences "}, 6);
  Anade(l, "TexCmd", 11, " Return to menu ");
  Anade(l, "criterio", {"Same shape", "Same color", "Same color and shape"});
  Anade(l, "rotuloCriterio", {"Check same shape figures ", "Check same color figures", "Check same shape and color "});
  Anade(l, "instruccion",
        {"Mark figures of the same shape", "Mark figures of the same color", "Mark figures of the same shape and color"});
  Anade(l, "comoResponder", {"Click the mouse when you see the figures:", "Touch the screen when you see the figures:"});
  Anade(l, "izquierda", {"- Left button", "- Left side"});
  Anade(l, "derecha", {"- Right button", "- Right side"});
  Anade(l, "igual", {"same shape", "same color", "same shape and color"});
  Anade(l, "distinto", {"different shape", "different color", "different shape or color"});
  Anade(l, "sigue", 0, "Click on this frame to continue");
  Anade(l, "mismaArea", {"Same size figures", "Same area figures"});
  Anade(l, "LabelD",
        {"Working distance (cm)", "Number of presentations", "Non-stop presentations", "Presentation time (s)",
         "Waiting time (s)", "Break time (s)", "Maximum figure size(%)", "Minimum figure size(%)", "Fization size"});
  Anade(l, "variacion", {"Fixed figure size", "Variable size"});
  Anade(l, "ChkColor", 1, "Average time of response");
  t.mensaF = QStringLiteral("\n    Do you want to save current\n     preferences as permanent? ");
  t.mensaP = QStringLiteral("\n                  Printing Screen\n         Check the printer is ready");
  return t;
}

DefinicionPrueba Crea() {
  DefinicionPrueba d;
  d.programa = QStringLiteral("VEQ_OvrinFD");
  d.carpetaResultados = QStringLiteral("OvrinFD");
  d.archivoPreferencias = QStringLiteral("PrefeOvrinFD");
  d.carpetaAyudaPrograma = QStringLiteral("VEQ_OvrinFD");
  d.filas = {
      {RolFila::Distancia, 40, 0, 5000, 10, 0},             // working distance, cm
      {RolFila::Presentaciones, 20, 0, 100, 1, 0},          // pairs in a session
      {RolFila::Bloque, 4, 1, 100, 1, 0},                   // pairs before a rest
      {RolFila::TiempoPresentacion, 0.2f, 0, 10, 0.1f, 1},  // time a pair stays up, s
      {RolFila::Espera, 2, 0, 30, 0.1f, 1},                 // answer wait, s
      {RolFila::Descanso, 5, 0, 60, 0.1f, 1},               // rest time, s
      {RolFila::Tamano, 30, 5, 90, 1, 0},                   // largest (first) size, %
      {RolFila::Tamano, 15, 5, 60, 1, 0, true},             // smallest (last) size, %
      {RolFila::Fijacion, 30, 15, 100, 15, 0},              // fixation mark, pixels
  };
  // The same-area and criterion rows under the parameter rows.
  d.franjasPropias = 2;
  d.botonesOpcion = {QStringLiteral("CmdTactil"),   QStringLiteral("CmdSonido"), QStringLiteral("CmdLeyendas"),
                     QStringLiteral("CmdFijacion"), QStringLiteral("CmdTipoFija"), QStringLiteral("CmdFlash"),
                     QStringLiteral("CmdSimetria")};
  d.filasOpciones = {FilaOpcion::Variacion, FilaOpcion::ModoSonido, FilaOpcion::Musica, FilaOpcion::Video};
  d.estadosVariacion = 2;
  // The help button hides what it needs itself.
  d.botonesCierranPaneles = BotonesCierranPanelesFiguras();
  d.digitosOpciones = {};
  d.leeOpciones = [](VentanaPrueba& v, const QString& cadena) { LeeOpcionesFD(v.op, cadena); };
  d.escribeOpciones = [](const VentanaPrueba& v) { return CadenaOpcionesFD(v.op); };
  d.ranurasColor = RanurasColorFiguras();
  d.bandasColor = BandasColorFiguras();
  d.defecto.opciones = QStringLiteral("101110110");
  d.defecto.lado = QStringLiteral("11");
  d.defecto.modoSonido = 2;
  d.defecto.conjuntoColor = 0;
  d.defecto.ojo = 0;
  d.defecto.tamanoFijacion = 451;  // shown as 30 pixels
  d.defecto.normal = ColoresNormalesFiguras();
  d.defecto.syntonic = {ColorRGB{64, 64, 64}, ColorRGB{224, 224, 224}, ColorRGB{255, 255, 0},
                        ColorRGB{0, 0, 255},  ColorRGB{255, 0, 0},     ColorRGB{0, 204, 0},
                        ColorRGB{128, 255, 255}};
  d.temas[0][0] = platform::rgb(78, 62, 57);
  d.temas[1][0] = platform::rgb(79, 129, 189);
  d.disposicion.arribaMinimaProgreso = 240;
  // A binaural sound picked becomes the session's sound.
  d.manejadores.binauralElegido = [](VentanaPrueba& v, int indice) {
    if (indice < 0) return;
    v.op.modoSonido = 1;
    v.ActualizaOpciones();
  };
  d.leePreferencias = LeePreferenciasFD;
  d.grabaPreferencias = GrabaPreferenciasFD;
  d.mapaIdioma = Mapa();
  d.espanol = Espanol();
  d.ingles = Ingles();
  InstalaResultadosFD(d);
  InstalaEnsayoFD(d);
  return d;
}

}  // namespace

const DefinicionPrueba& DefinicionFiguraDoble() {
  static const DefinicionPrueba definicion = Crea();
  return definicion;
}

}  // namespace veq
