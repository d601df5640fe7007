#include "programs/figure_single/definicion_fs.h"

#include "programs/figure_single/ensayo_fs.h"
#include "programs/figure_single/preferencias_fs.h"
#include "programs/figure_single/resultados_fs.h"
#include "shell/figuras_prueba.h"
#include "shell/pantalla_figuras.h"
#include "shell/textos_prueba.h"

namespace veq {

namespace {

// Kept texts (destinations in small letters), besides the shell's: "titulo", "valorMuestra"
// 0..1, "instruccion" 0..3, "correctas", "incorrectas", "izquierda" and "derecha" 0..1 (mouse,
// touch), "sigue", "resto", "sinMarcas", "mismaArea" 0..1, "marcaPosicion" 0..1,
// "LblSeleccion", and the option states "puntero", "tactil", "lado" 0..2, "modoSonido" 0..3,
// "variacion" 0..1, "si", "no".

std::vector<EntradaIdioma> Mapa() {
  std::vector<EntradaIdioma> m = MapaIdiomaFiguras();
  const PonEntradas e{m};

  e("titulo", 0, {G(159)});
  e("mensaje", 17, {R(219)});
  e("mensaje", 18, {R(220)});
  for (int i = 0; i < 4; ++i) e("instruccion", i, {R(221 + i)});
  e("correctas", 0, {R(225)});
  e("incorrectas", 0, {R(226)});
  e("izquierda", 0, {R(209)});
  e("izquierda", 1, {R(211)});
  e("derecha", 0, {R(210)});
  e("derecha", 1, {R(212)});
  e("resto", 0, {R(227)});
  e("LblSeleccion", 0, {R(228)});
  e("marcaPosicion", 0, {R(229)});
  e("marcaPosicion", 1, {R(230)});
  e("LblNormal", -1, {I(165)});
  return m;
}

using Lista = std::vector<TextoFijo>;

TextosIncorporados Espanol() {
  TextosIncorporados t = EspanolFiguras();
  Lista& l = t.textos;
  Anade(l, "mensaje", 17, "No se puede cambiar la opción");
  Anade(l, "mensaje", 18, "con pantalla táctil");
  Anade(l, "titulo", 0, "Figura simple");
  Anade(l, "instruccion",
        {"Pulse en cualquier lugar de la pantalla, usando el botón apropiado del ratón:",
         "Pulse SOBRE LA FIGURA, usando el botón apropiado del ratón:",
         "Pulse en el lado apropiado de la pantalla",
         "Pulse SOBRE LA FIGURA, en el lado apropiado de la pantalla:"});
  Anade(l, "correctas", 0, "Figura correcta:");
  Anade(l, "incorrectas", 0, "Figura incorrecta:");
  Anade(l, "izquierda", {"Botón izquierdo", "Lado izquierdo"});
  Anade(l, "derecha", {"Botón derecho", "lado derecho"});
  Anade(l, "resto", 0, "El resto de figuras");
  Anade(l, "sinMarcas", 0, "Debe marcar alguna figura correcta");
  Anade(l, "LblSeleccion", 0, "Figuras correctas");
  Anade(l, "marcaPosicion", {"Marca en cualquier sitio ", "Marca sobre la figura "});
  Anade(l, "LblNormal", -1, "Color normal");
  Anade(l, "lado", {"izquierda", "derecha", "Ambos lados"});
  return t;
}

TextosIncorporados Ingles() {
  TextosIncorporados t = InglesFiguras();
  Lista& l = t.textos;
  Anade(l, "mensaje", 15, "Initial value");
  Anade(l, "mensaje", 16, "Final value");
  Anade(l, "mensaje", 17, "It is not allowed to change");
  Anade(l, "mensaje", 18, "option with touch screen");
  Anade(l, "titulo", 0, "Single figure");
  Anade(l, "valorMuestra", {"Initial value", "Final value"});
  Anade(l, "instruccion",
        {"Click on any place of the screen, using the appropriate mouse button:",
         "Click ON THE FIGURE, using the appropriate mouse button:",
         "Click on the appropriate side of the screen",
         "Click ON THE FIGURE, on the appropriate side of the screen:"});
  Anade(l, "correctas", 0, "Correct figure:");
  Anade(l, "incorrectas", 0, "Wrong figure:");
  Anade(l, "izquierda", {"left button", "left side"});
  Anade(l, "derecha", {"right button", "right side"});
  Anade(l, "resto", 0, "The remaining figures");
  Anade(l, "sinMarcas", 0, "Some correct figure must be ticked");
  Anade(l, "LblSeleccion", 0, "Right figures");
  Anade(l, "mismaArea", {"Figures of same size", "Figures of same area"});
  Anade(l, "marcaPosicion", {"Check on any place of the screen", "Check on the figure"});
  Anade(l, "lado", {" left side ", " right side ", " both sides "});
  return t;
}

DefinicionPrueba Crea() {
  DefinicionPrueba d = DefinicionFiguras("FS", LeeOpcionesFS, CadenaOpcionesFS);
  d.filas = {
      {RolFila::Distancia, 40, 0, 5000, 10, 0},                // working distance, cm
      {RolFila::Presentaciones, 20, 0, 100, 1, 0},             // presentations in a session
      {RolFila::Bloque, 2, 1, 100, 1, 0},                      // presentations before a rest
      {RolFila::TiempoPresentacion, 0.2f, 0, 10, 0.1f, 1},     // time a figure stays up, s
      {RolFila::Espera, 2, 0, 30, 0.1f, 1},                    // answer wait, s
      {RolFila::Descanso, 10, 0, 60, 0.1f, 1},                 // rest time, s
      {RolFila::Tamano, 20, 5, 90, 1, 0},                      // largest (first) size, %
      {RolFila::Tamano, 5, 5, 90, 1, 0, true},                 // smallest (last) size, %
      {RolFila::Fijacion, 32, 15, 100, 15, 0},                 // fixation mark, pixels
  };
  d.botonesOpcion = {QStringLiteral("CmdPuntero"),  QStringLiteral("CmdTactil"),
                     QStringLiteral("CmdSonido"),   QStringLiteral("CmdLeyendas"),
                     QStringLiteral("CmdFijacion"), QStringLiteral("CmdTipoFija"),
                     QStringLiteral("CmdFlash"),    QStringLiteral("CmdLado")};
  // The answer on the figure is a row of the parameter panel. Its option buttons have their
  // own caption numbers.
  d.leyendasOpcion = {{QStringLiteral("CmdTactil"), 12},   {QStringLiteral("CmdSonido"), 13},
                      {QStringLiteral("CmdLeyendas"), 14}, {QStringLiteral("CmdFijacion"), 15},
                      {QStringLiteral("CmdTipoFija"), 16}, {QStringLiteral("CmdFlash"), 17},
                      {QStringLiteral("CmdPuntero"), 18},  {QStringLiteral("CmdLado"), 19}};
  // Every toolbar command closes the floating panels before it opens its own.
  d.botonesCierranPaneles.append(QStringLiteral("CmdAyuda"));
  d.defecto.opciones = QStringLiteral("001111111110");
  d.defecto.modoSonido = 3;
  d.defecto.tamanoFijacion = 481;
  d.defecto.syntonic = {ColorRGB{64, 64, 64}, ColorRGB{224, 224, 224}, ColorRGB{255, 255, 0},
                        ColorRGB{0, 0, 204},  ColorRGB{255, 0, 0},     ColorRGB{0, 204, 0},
                        ColorRGB{128, 255, 255}};
  // The shared message panel; bound boxes with room for their caption over the text box.
  d.disposicion.limites = kLimitesAmplios;
  d.leePreferencias = LeePreferenciasFS;
  d.grabaPreferencias = GrabaPreferenciasFS;
  d.mapaIdioma = Mapa();
  d.espanol = Espanol();
  d.ingles = Ingles();
  InstalaResultadosFS(d);
  InstalaEnsayoFS(d);
  return d;
}

}  // namespace

const DefinicionPrueba& DefinicionFiguraSimple() {
  static const DefinicionPrueba definicion = Crea();
  return definicion;
}

}  // namespace veq
