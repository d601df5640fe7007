#include "programs/gabor_double/definicion_gd.h"

#include "programs/gabor_double/preferencias_gd.h"
#include "programs/gabor_double/resultados_gd.h"
#include "programs/gabor_double/sesion_gd.h"
#include "shell/archivos_prueba.h"
#include "shell/textos_prueba.h"
#include "shell/ventana_prueba.h"

namespace veq {

namespace {

// Kept texts (destinations in small letters) as the shell reads them: "mensaje", "titulo",
// "preparado", "descanso", "ojo", "carpetaAyuda", "conjuntoColor", "prefijoSonido", and the
// option states "tactil", "sonido", "leyendas", "fijacion", "tipoFija", "flash", "simetria",
// "modoSonido", "variacion".
std::vector<EntradaIdioma> Mapa() {
  std::vector<EntradaIdioma> m = MapaIdiomaComun();
  const PonEntradas e{m};

  e("titulo", 0, {G(162)});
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
  e("LblNormal", -1, {I(147)});
  e.conBlancos("modoSonido", 0, R(197));
  e.conBlancos("modoSonido", 1, I(72));
  e.conBlancos("modoSonido", 2, R(194));
  e.conBlancos("modoSonido", 3, R(195));
  return m;
}

using Lista = std::vector<TextoFijo>;

TextosIncorporados Espanol() {
  TextosIncorporados t = EspanolComun();
  Lista& l = t.textos;
  Anade(l, "titulo", 0, "Gabor doble");
  Anade(l, "Label2", 6, "Pulse en cualquier lugar de la pantalla, usando el botón apropiado del ratón:");
  Anade(l, "Label2", {"Pulse sobre este cuadro para continuar", "Botón izquierdo", "Botón derecho"}, 7);
  Anade(l, "Label2", 1, "Pulse en el lado apropiado de la pantalla:");
  Anade(l, "Label2", {"Pulse sobre este cuadro para continuar", "Lado izquierdo", "Lado derecho"}, 2);
  for (int i : {kIgualesRaton, kIgualesTactil}) Anade(l, "Label2", i, "Figuras iguales");
  for (int i : {kDistintasRaton, kDistintasTactil}) Anade(l, "Label2", i, "Figuras distintas");
  return t;
}

TextosIncorporados Ingles() {
  TextosIncorporados t = InglesComun();
  Lista& l = t.textos;
  Anade(l, "titulo", 0, "Double Gabor");
  Anade(l, "Label2", 6, "Click the appropriate mouse button:");
  Anade(l, "Label2", {"Click on this frame to continue", "Left button", "Right button"}, 7);
  Anade(l, "Label2", 1, "Touch on the appropriate screen side");
  Anade(l, "Label2", {"Click on this frame to continue", "Left side", "Right side"}, 2);
  for (int i : {kIgualesRaton, kIgualesTactil}) Anade(l, "Label2", i, "Equal figures");
  for (int i : {kDistintasRaton, kDistintasTactil}) Anade(l, "Label2", i, "Different figures");
  // The frequency rows as this program has always worded them.
  Anade(l, "LabelD", 8, "Initial frequence");
  Anade(l, "LabelD", 11, "Final frequence");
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
      {RolFila::Distancia, 300, 0, 5000, 10, 0},      // working distance, cm
      {RolFila::Presentaciones, 20, 0, 100, 1, 0},         // presentations in a session
      {RolFila::Bloque, 4, 1, 100, 1, 0},          // presentations before a rest
      {RolFila::TiempoPresentacion, 0.2f, 0.01f, 10, 0.1f, 1},  // presentation time, s
      {RolFila::Espera, 2, 0.01f, 30, 0.1f, 1},    // answer wait, s
      {RolFila::Descanso, 4, 0, 60, 0.1f, 1},        // rest time, s
      {RolFila::Tamano, 16, 2, 90, 1, 0},          // initial size
      {RolFila::Contraste, 0.5f, 2, 18, 1, 1},         // initial contrast, %
      {RolFila::Frecuencia, 4, 15, 100, 0.1f, 1},      // initial frequency
      {RolFila::Tamano, 12, 2, 90, 1, 0, true},          // final size
      {RolFila::Contraste, 1, 0.1f, 1, 1, 1, true},         // final contrast, %
      {RolFila::Frecuencia, 12, 2, 18, 0.1f, 1, true},       // final frequency: one decimal, as its step
      {RolFila::Fijacion, 20, 15, 100, 1, 0},        // fixation mark, pixels
  };
  d.finalesEnUnaFranja = true;
  d.botonesOpcion = {QStringLiteral("CmdTactil"),   QStringLiteral("CmdSonido"),
                     QStringLiteral("CmdLeyendas"), QStringLiteral("CmdFijacion"),
                     QStringLiteral("CmdTipoFija"), QStringLiteral("CmdFlash"),
                     QStringLiteral("CmdSimetria")};
  d.filasOpciones = {FilaOpcion::Variacion, FilaOpcion::ModoSonido, FilaOpcion::Musica,
                     FilaOpcion::Video};
  // A colour table or media folder it cannot read is not mentioned.
  d.falloCarga = FalloCarga::Calla;
  // A typed value stays as typed: only the slider and the step buttons keep to the bounds.
  d.manejadores.valorTecleado = [](VentanaBase&, int, float tecleado) { return tecleado; };
  // Leaving a bound box with a text that is not a number shows the bound in force again.
  d.manejadores.saleLimiteSinNumero = [](VentanaBase& v, Limite cual) { v.MuestraLimite(cual); };
  d.botonesCierranPaneles = {QStringLiteral("CmdGraba"), QStringLiteral("CmdImprime"),
                             QStringLiteral("CmdVuelve"), QStringLiteral("CmdAjustes")};
  // The end of a slider drag, a result read and the kept state given back draw a new patch too.
  d.muestraNueva.eventos.push_back(EventoMuestra::FinArrastre);
  d.muestraNueva.eventos.push_back(EventoMuestra::Lectura);
  d.defecto.opciones = QStringLiteral("01101011");
  d.defecto.lado = QStringLiteral("11");
  d.defecto.modoSonido = 1;
  d.defecto.conjuntoColor = 1;
  d.defecto.ojo = 1;
  d.defecto.normal = {ColorRGB{0, 0, 0}, ColorRGB{64, 64, 64}, ColorRGB{224, 224, 224}};
  d.defecto.syntonic = {ColorRGB{44, 0, 140}, ColorRGB{255, 255, 102}, ColorRGB{153, 204, 255}};
  InstalaPreferencias(d, {LeePreferenciasGD, EscritorPreferenciasGD});
  d.digitosOpciones = DigitosOpcionesGD();
  // No position mark and no pointer option: answers are by button or half, and the pointer
  // shows during a session until F3 hides it.
  using E = EstadoOpciones;
  d.estadosFijos = {{&E::marcaPosicion, 0}, {&E::puntero, 1}, {&E::lado, 2}};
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
