/*
 * Builds one constant description of the single-Gabor test, which main hands to EjecutaPrueba. The
 * first request runs Crea, which fills in the parameter rows, default states and colours, then
 * attaches the preference reader and writer, the language map, the two built-in text lists and the
 * result handlers. Mapa, Espanol and Ingles name their texts by the same destination and index, so
 * renumbering one means renumbering the others. Row positions and the option text are likewise
 * shared with the preference and result files.
 */
#include "programs/gabor_single/definicion_gs.h"
#include "programs/gabor_single/resultados_gs.h"
#include "programs/gabor_single/preferencias_gs.h"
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
  e("titulo", 0, {G(161)});
  e("mensaje", 17, {R(219)});
  e("mensaje", 18, {R(220)});
  const PiezaTexto abre = Fijo(QStringLiteral(" ("));
  const PiezaTexto cierra = Fijo(QStringLiteral(")"));
  // Label2 holds three blocks of five: heading, instruction, continue, left, right. Entries 0 and
  // 5 share R(236) and differ only in the bracketed piece, as in the built-in "(táctil)" and
  // "(ratón)".
  e("Label2", 0, {R(236), abre, I(666), cierra});
  e("Label2", 1, {R(237)});
  e("Label2", 2, {R(99)});
  // The touch block names screen sides here; the two mouse blocks share R(209) and R(210) for the
  // buttons.
  e("Label2", 3, {R(211)});
  e("Label2", 4, {R(212)});
  e("Label2", 5, {R(236), abre, I(632), cierra});
  e("Label2", 6, {R(238)});
  e("Label2", 7, {R(99)});
  e("Label2", 8, {R(209)});
  e("Label2", 9, {R(210)});
  e("Label2", 10, {R(239)});
  e("Label2", 11, {R(240)});
  e("Label2", 12, {R(99)});
  e("Label2", 13, {R(209)});
  e("Label2", 14, {R(210)});
  e("LblNormal", -1, {I(147)});
  const PiezaTexto dosPuntos = Fijo(QStringLiteral(": "));
  e("LabelO", 0, {R(216)});
  e("LabelO", 1, {R(184)});
  e("LabelO", 2, {I(35), dosPuntos});
  return m;
}

using Lista = std::vector<TextoFijo>;

TextosIncorporados Espanol() {
  TextosIncorporados t = EspanolComun();
  // A reference, so the additions below land in the returned object after the common texts.
  Lista& l = t.textos;
  // Messages 17 and 18 are two halves of one sentence, so they are translated as a pair.
  Anade(l, "mensaje", 17, "No se puede cambiar la opción");
  Anade(l, "mensaje", 18, "con pantalla táctil");
  Anade(l, "titulo", 0, "Gabor simple");
  // Fifteen texts in the order of Mapa's Label2 entries 0 to 14; dropping one would shift those
  // after it.
  Anade(l, "Label2",
        {"Se marca orientación (táctil)",
         "Tras ver la figura Gabor, pulse en el lado apropiado de la pantalla:",
         "Pulse sobre este cuadro para continuar", "Lado izquierdo", "Lado derecho",
         "Se marca orientación (ratón)",
         "Tras ver la figura Gabor, pulse el botón apropiado del ratón:",
         "Pulse sobre este cuadro para continuar", "Botón izquierdo", "Botón derecho",
         "Se marca orientación y posición",
         "Tras ver la figura Gabor, pulse sobre ella, usando el botón apropiado del ratón:",
         "Pulse sobre este cuadro para continuar", "Botón izquierdo", "Botón derecho"});
  Anade(l, "LabelO", 1, "Marca posición");
  return t;
}

TextosIncorporados Ingles() {
  TextosIncorporados t = InglesComun();
  Lista& l = t.textos;
  Anade(l, "mensaje", 17, "It is not allowed to change");
  Anade(l, "mensaje", 18, "option with touch screen");
  Anade(l, "titulo", 0, "Single Gabor");
  // Same fifteen places as the Spanish list, touch block first, then the two mouse blocks.
  Anade(l, "Label2",
        {"Check orientation (touch)",
         "When you see the Gabor figure, touch the apropriate screen side:",
         "Click on this frame to continue", "Left side", "Right side",
         "Check orientation (mouse)",
         "When you see the Gabor figure, touch the apropriate mouse button:",
         "Click on this frame to continue", "Left button", "Right button",
         "Check location and orientation",
         "When you see the Gabor figure, touch on the figure, using the apropriate mouse button:",
         "Click on this frame to continue", "Left button", "Right button"});
  Anade(l, "LabelO", 1, "Oriented");
  Anade(l, "Linea", 1, "There are not enough points");
  return t;
}

DefinicionPrueba Crea() {
  DefinicionPrueba d;
  d.programa = QStringLiteral("VEQ_OvrinGS");
  d.carpetaResultados = QStringLiteral("OvrinGS");
  d.archivoPreferencias = QStringLiteral("PrefeOvrinGS");
  d.carpetaAyudaPrograma = QStringLiteral("VEQ_OvrinGS");
  // Row order is part of the file formats: preferences store rows 0 to 11 by position and row 12
  // apart as the fixation size, and the result reader checks rows 7 and 10 as the contrasts. Rows
  // 9 to 11 repeat the roles of 6 to 8, with the last flag marking them as final values.
  d.filas = {
      {RolFila::Distancia, 300, 0, 5000, 10, 0},   // working distance, cm
      {RolFila::Presentaciones, 20, 0, 100, 1, 0},      // presentations in a session
      {RolFila::Bloque, 4, 1, 100, 1, 0},       // presentations before a rest
      {RolFila::TiempoPresentacion, 0.2f, 0.01f, 10, 0.1f, 1},  // presentation time, s
      {RolFila::Espera, 2, 0.01f, 30, 0.1f, 1},    // answer wait, s
      {RolFila::Descanso, 12, 0, 60, 0.1f, 1},       // rest time, s
      {RolFila::Tamano, 20, 2, 90, 1, 0},          // initial size
      {RolFila::Contraste, 80, 0.1f, 100, 1, 1},      // initial contrast, %
      {RolFila::Frecuencia, 4, 0.1f, 10, 0.1f, 1},     // initial frequency, c/deg
      {RolFila::Tamano, 12, 2, 90, 1, 0, true},          // final size
      {RolFila::Contraste, 20, 0.1f, 100, 1, 1, true},      // final contrast, %
      {RolFila::Frecuencia, 2, 2, 18, 0.1f, 1, true},        // final frequency, c/deg
      {RolFila::Fijacion, 16, 15, 100, 1, 0},        // fixation mark, pixels
  };
  d.finalesEnUnaFranja = true;
  d.botonesOpcion = {QStringLiteral("CmdPuntero"),  QStringLiteral("CmdTactil"),
                     QStringLiteral("CmdSonido"),   QStringLiteral("CmdLeyendas"),
                     QStringLiteral("CmdFijacion"), QStringLiteral("CmdTipoFija"),
                     QStringLiteral("CmdFlash"),    QStringLiteral("CmdLado")};
  // Must be nine digits, as the preference reader demands: each 0 or 1, except the eighth, which
  // may reach 3. The side is kept apart, as its own text.
  d.defecto.opciones = QStringLiteral("010111110");
  d.defecto.lado = QStringLiteral("11");
  d.defecto.modoSonido = 1;
  d.defecto.conjuntoColor = 1;
  d.defecto.ojo = 0;
  // Each set is ordered background, flash, fixation, as in the preference file.
  d.defecto.normal = {ColorRGB{224, 224, 224}, ColorRGB{0, 0, 0}, ColorRGB{64, 64, 64}};
  // The last colour equals the one LeeResultadoGS supplies for older result files, which carry no
  // syntonic fixation colour.
  d.defecto.syntonic = {ColorRGB{44, 0, 140}, ColorRGB{255, 255, 102}, ColorRGB{153, 204, 255}};
  // A stored "nothing varies" starts the program varying the size.
  d.opcionesDePreferencias = [](EstadoOpciones& op) {
    if (op.variacion == 0) op.variacion = 1;
  };
  // The reader fills its output only after the whole file passes, so a rejected file leaves the
  // caller's values untouched.
  InstalaPreferencias(d, {LeePreferenciasGS, EscritorPreferenciasGS});
  d.mapaIdioma = Mapa();
  d.espanol = Espanol();
  d.ingles = Ingles();
  InstalaResultadosGS(d);
  return d;
}

}  // namespace

const DefinicionPrueba& DefinicionGaborSimple() {
  // A local static is built on the first call and lives until the program ends, so the returned
  // reference stays valid and later calls cost no rebuilding.
  static const DefinicionPrueba definicion = Crea();
  return definicion;
}

}  // namespace veq
