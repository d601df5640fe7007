#include "programs/figure_double/definicion_fd.h"

#include "programs/figure_double/ensayo_fd.h"
#include "programs/figure_double/preferencias_fd.h"
#include "programs/figure_double/resultados_fd.h"
#include "shell/figuras_prueba.h"
#include "shell/manejadores_prueba.h"
#include "shell/textos_prueba.h"

namespace veq {

namespace {

// Kept texts besides the shell's: "titulo"; "valorMuestra" 0..1; "criterio" 0..2 (the
// criterion's name on the board), "rotuloCriterio" 0..2 (its row's caption); the instruction
// box's "instruccion" 0..2 (by criterion), "comoResponder" 0..1 (mouse, touch), "izquierda"
// and "derecha" 0..1, "igual" and "distinto" 0..2, "sigue"; "mismaArea" 0..1; "variacion"
// 0..1; "modoSonido" 0..3.

std::vector<EntradaIdioma> Mapa() {
  std::vector<EntradaIdioma> m = MapaIdiomaFiguras();
  const PiezaTexto guion = Fijo(QStringLiteral("- "));
  const PonEntradas e{m};

  e("titulo", 0, {G(160)});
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
  e("LblNormal", -1, {I(147)});
  return m;
}

TextosIncorporados Espanol() {
  TextosIncorporados t = EspanolFiguras();
  auto& l = t.textos;
  Anade(l, "titulo", 0, "Figuras dobles");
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
  return t;
}

TextosIncorporados Ingles() {
  TextosIncorporados t = InglesFiguras();
  auto& l = t.textos;
  Anade(l, "titulo", 0, "Double figures");
  Anade(l, "mensaje", 15, "Highest value");
  Anade(l, "mensaje", 16, "Lowest value");
  Anade(l, "valorMuestra", {"Highest value", "Lowest value"});
  Anade(l, "TexCmd", {" Erase results ", " Save results ", " Load results "}, 2);
  Anade(l, "criterio", {"Same shape", "Same color", "Same color and shape"});
  Anade(l, "rotuloCriterio", {"Check same shape figures ", "Check same color figures", "Check same shape and color "});
  Anade(l, "instruccion",
        {"Mark figures of the same shape", "Mark figures of the same color", "Mark figures of the same shape and color"});
  Anade(l, "comoResponder", {"Click the mouse when you see the figures:", "Touch the screen when you see the figures:"});
  Anade(l, "izquierda", {"- Left button", "- Left side"});
  Anade(l, "derecha", {"- Right button", "- Right side"});
  Anade(l, "igual", {"same shape", "same color", "same shape and color"});
  Anade(l, "distinto", {"different shape", "different color", "different shape or color"});
  Anade(l, "mismaArea", {"Same size figures", "Same area figures"});
  Anade(l, "LabelD", {"Maximum figure size(%)", "Minimum figure size(%)"}, 6);
  return t;
}

DefinicionPrueba Crea() {
  DefinicionPrueba d = DefinicionFiguras("FD", LeeOpcionesFD, CadenaOpcionesFD);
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
  // Its option buttons' hover captions, top to bottom.
  d.leyendasOpcion = {{QStringLiteral("CmdTactil"), 12},   {QStringLiteral("CmdSonido"), 13},
                      {QStringLiteral("CmdLeyendas"), 14}, {QStringLiteral("CmdFijacion"), 15},
                      {QStringLiteral("CmdTipoFija"), 16}, {QStringLiteral("CmdFlash"), 17},
                      {QStringLiteral("CmdSimetria"), 18}};
  d.defecto.opciones = QStringLiteral("101110110");
  d.defecto.modoSonido = 2;
  d.defecto.tamanoFijacion = 451;  // shown as 30 pixels
  d.defecto.syntonic = {ColorRGB{64, 64, 64}, ColorRGB{224, 224, 224}, ColorRGB{255, 255, 0},
                        ColorRGB{0, 0, 255},  ColorRGB{255, 0, 0},     ColorRGB{0, 204, 0},
                        ColorRGB{128, 255, 255}};
  d.temas[0][0] = platform::rgb(78, 62, 57);
  d.temas[1][0] = platform::rgb(79, 129, 189);
  d.disposicion.arribaMinimaProgreso = 240;
  // The shared message panel; bound boxes with room for their caption over the text box.
  d.disposicion.limites = kLimitesAmplios;
  // A binaural sound picked becomes the session's sound.
  d.manejadores.binauralElegido = ManejadoresPanelesCerrados().binauralElegido;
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
