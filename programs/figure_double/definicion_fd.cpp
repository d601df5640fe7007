#include "programs/figure_double/definicion_fd.h"

#include "programs/figure_double/ensayo_fd.h"
#include "programs/figure_double/preferencias_fd.h"
#include "shell/figuras_prueba.h"
#include "shell/textos_prueba.h"

namespace veq {

namespace {

// Kept texts besides the shell's: "titulo", "criterio" 0..2 (the criterion's name) and
// "instruccionCriterio" 0..2 (what the patient answers under it).

std::vector<EntradaIdioma> Mapa() { return MapaIdiomaComun(); }

TextosIncorporados Espanol() {
  TextosIncorporados t = EspanolComun();
  auto& l = t.textos;
  Anade(l, "titulo", 0, "Figuras dobles");
  Anade(l, "criterio", {"Formas iguales", "Colores iguales", "Igual color y forma"});
  Anade(l, "instruccionCriterio",
        {"¿Tienen las dos figuras la misma forma? Botón izquierdo: sí; botón derecho: no",
         "¿Tienen las dos figuras el mismo color? Botón izquierdo: sí; botón derecho: no",
         "¿Son iguales en color y forma las dos figuras? Botón izquierdo: sí; botón derecho: no"});
  return t;
}

TextosIncorporados Ingles() {
  TextosIncorporados t = InglesComun();
  auto& l = t.textos;
  Anade(l, "titulo", 0, "Double figures");
  Anade(l, "criterio", {"Same shape", "Same colour", "Same colour and shape"});
  Anade(l, "instruccionCriterio",
        {"Do both figures have the same shape? Left button: yes; right button: no",
         "Do both figures have the same colour? Left button: yes; right button: no",
         "Are both figures the same in colour and shape? Left button: yes; right button: no"});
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
  d.botonesOpcion = {QStringLiteral("CmdTactil"),   QStringLiteral("CmdSimetria"), QStringLiteral("CmdFlash"),
                     QStringLiteral("CmdSonido"),   QStringLiteral("CmdLeyendas"), QStringLiteral("CmdFijacion"),
                     QStringLiteral("CmdTipoFija")};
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
  d.defecto.normal = ColoresNormalesFiguras();
  d.defecto.syntonic = {ColorRGB{64, 64, 64}, ColorRGB{224, 224, 224}, ColorRGB{255, 255, 0},
                        ColorRGB{0, 0, 255},  ColorRGB{255, 0, 0},     ColorRGB{0, 204, 0},
                        ColorRGB{128, 255, 255}};
  d.leePreferencias = LeePreferenciasFD;
  d.grabaPreferencias = GrabaPreferenciasFD;
  d.mapaIdioma = Mapa();
  d.espanol = Espanol();
  d.ingles = Ingles();
  InstalaEnsayoFD(d);
  return d;
}

}  // namespace

const DefinicionPrueba& DefinicionFiguraDoble() {
  static const DefinicionPrueba definicion = Crea();
  return definicion;
}

}  // namespace veq
