/*
 * Sets up the figure tests for the session window: colour slots and defaults, the option string,
 * interface texts in two languages, notice boxes and the test definition that joins them. When a
 * trial is created, it is bound to the window twice: a board canvas gives it sizes and takes its
 * drawings, and a callback reads the typed values when a session is prepared. The same reading of
 * those values decides whether a start is refused, so the check and the session work from the same
 * numbers. Slot numbers, caption indices and string positions tie the functions together, so a
 * change to one list usually has to be matched in others.
 */
#include "shell/figuras_prueba.h"

#include "common/numeros.h"
#include "shell/iconos.h"
#include "shell/pantalla_figuras.h"
#include "shell/textos_prueba.h"

#include <cmath>

namespace veq {

namespace {

// A board canvas beside the trial that draws on it (the canvas is made first).
struct ConLienzo {
  explicit ConLienzo(VentanaPrueba& v) : lienzo(v) {}
  LienzoTablero lienzo;
};

// ConLienzo has to stay first in the base list: bases are built in that order, and EnsayoFiguras
// is handed a reference to lienzo in its constructor.
class EnsayoFigurasTablero final : private ConLienzo, public EnsayoFiguras {
 public:
  // The callback holds the window by reference, as the canvas is given it too, so the window has
  // to outlive the trial. The values are fetched anew at each preparaSesion, not here.
  explicit EnsayoFigurasTablero(VentanaPrueba& v)
      : ConLienzo(v), EnsayoFiguras(v.ses, lienzo, [&v] { return ValoresFigurasDeVentana(v); }) {}
};

}  // namespace

// The place in this list is the slot number: 0 background, 1 flash, 2 to 5 the figure colours, 6
// the fixation mark. ColoresNormalesFiguras follows the same order, and a figure's colour 0..3 is
// looked up at colour + 2.
std::vector<RanuraColor> RanurasColorFiguras() {
  std::vector<RanuraColor> r{{RolColor::Fondo, 171, QStringLiteral("Fondo"), QStringLiteral("Backgr."), {}},
                             {RolColor::Flash, 624, QStringLiteral("Flash"), QStringLiteral("Flash"), {}}};
  for (int i = 1; i <= 4; ++i)
    r.push_back({RolColor::Ninguno, 161, QStringLiteral("Color %1").arg(i), QStringLiteral("Color %1").arg(i),
                 QStringLiteral(" %1").arg(i)});
  r.push_back({RolColor::Fijacion, 623, QString::fromUtf8("Fijación"), QStringLiteral("Fixation"), {}});
  return r;
}

// Slot numbers, not colours: the fixation mark, slot 6, comes third here, ahead of the four figure
// colours.
std::vector<int> BandasColorFiguras() { return {0, 1, 6, 2, 3, 4, 5}; }

// One colour for each slot of RanurasColorFiguras, in its order; the last one is the fixation
// mark's.
ConjuntoColores ColoresNormalesFiguras() {
  return {ColorRGB{64, 64, 64}, ColorRGB{224, 224, 224}, ColorRGB{255, 255, 0}, ColorRGB{0, 0, 255},
          ColorRGB{255, 0, 0},  ColorRGB{0, 255, 0},     ColorRGB{128, 255, 255}};
}

QStringList BotonesCierranPanelesFiguras() {
  return {QStringLiteral("CmdGraba"), QStringLiteral("CmdImprime"), QStringLiteral("CmdPrefe"),
          QStringLiteral("CmdVuelve"), QStringLiteral("CmdAjustes")};
}

// A state other than 1 is written as '0', so a third state would not survive being saved and read
// back.
QChar DigitoOpcionFiguras(int estado) { return estado == 1 ? QLatin1Char('1') : QLatin1Char('0'); }

// Positions count from 1. A position below 1 or past the end of the string reads as 0, so a short
// string is accepted: in "01", position 2 gives 1 and position 3 gives 0.
int EstadoEnPosicion(const QString& cadena, int posicion) {
  return posicion >= 1 && cadena.size() >= posicion && cadena.at(posicion - 1) == QLatin1Char('1') ? 1 : 0;
}

// Starts from all zeros, so positions that no option claims stay '0'. With largo 4 and a single
// option in state 1 at position 3, the result is "0010". If two options share a position, the
// later one in the list wins.
QString CadenaPosiciones(const EstadoOpciones& op, std::span<const PosicionOpcion> posiciones, int largo) {
  QString s(largo, QLatin1Char('0'));
  // A position outside 1..largo is skipped, which keeps the write inside the string.
  for (const PosicionOpcion& p : posiciones)
    if (p.posicion >= 1 && p.posicion <= largo) s[p.posicion - 1] = DigitoOpcionFiguras(op.*p.estado);
  return s;
}

// Each listed option is overwritten, even when the string is too short to hold it: it then becomes
// 0 instead of keeping its earlier state.
void LeePosiciones(EstadoOpciones& op, const QString& cadena, std::span<const PosicionOpcion> posiciones) {
  for (const PosicionOpcion& p : posiciones) op.*p.estado = EstadoEnPosicion(cadena, p.posicion);
}

// The tests differ here in their name suffix and in the two functions that turn options into a
// string and back. Both are called without a null check, so real functions have to be passed.
DefinicionPrueba DefinicionFiguras(const char* sufijo, void (*lee)(EstadoOpciones&, const QString&),
                                   QString (*escribe)(const EstadoOpciones&)) {
  DefinicionPrueba d;
  const QString s = QString::fromLatin1(sufijo);
  d.programa = QStringLiteral("VEQ_Ovrin") + s;
  d.carpetaResultados = QStringLiteral("Ovrin") + s;
  d.archivoPreferencias = QStringLiteral("PrefeOvrin") + s;
  d.carpetaAyudaPrograma = d.programa;
  d.filasOpciones = {FilaOpcion::Variacion, FilaOpcion::ModoSonido, FilaOpcion::Musica, FilaOpcion::Video};
  d.estadosVariacion = 2;
  d.etapasInicio = {EtapaInicio::Colores, EtapaInicio::Binaurales, EtapaInicio::Musica, EtapaInicio::Video};
  d.botonesCierranPaneles = BotonesCierranPanelesFiguras();
  d.digitosOpciones = {};
  // The function pointers are captured by value, so the definition can be kept after this call
  // returns.
  d.leeOpciones = [lee](VentanaPrueba& v, const QString& cadena) { lee(v.op, cadena); };
  d.escribeOpciones = [escribe](const VentanaPrueba& v) { return escribe(v.op); };
  d.ranurasColor = RanurasColorFiguras();
  d.bandasColor = BandasColorFiguras();
  d.defecto.lado = QStringLiteral("11");
  d.defecto.conjuntoColor = 0;
  d.defecto.ojo = 0;
  d.defecto.normal = ColoresNormalesFiguras();
  // Just the address is stored, so the object MuestrariosFiguras refers to has to live as long as
  // the definition.
  d.disposicion.muestrarios = &MuestrariosFiguras();
  // The progress screen's hovers are captions 20 and 21; built in, they keep the window's texts.
  d.disposicion.captionSalirProgreso = 20;
  d.disposicion.captionsProgreso = Disposicion::CaptionsFijos{{450, 1440}, 1245, 12};
  // Their bounds are whole numbers: a typed one is kept to the nearest, a half to the even one.
  d.manejadores.limiteTecleado = [](VentanaBase&, Limite, float tecleado) {
    return static_cast<float>(Redondea(tecleado));
  };
  // The session's sound counts as playing from its start (none does in silence): the first F2
  // pauses it.
  d.sesion.alPulsarInicio = [](VentanaPrueba& v, bool empieza) {
    // Sound mode 0 is silence and counts as paused; the other modes begin unpaused. Nothing is
    // touched when the flag is true.
    if (!empieza) v.ses.musicaPausada = v.op.modoSonido == 0;
  };
  return d;
}

// Builds the notice hidden and without colours; ColocaAvisoFiguras supplies those along with its
// position. The box belongs to the window's Aviso array, while the labels and the image made
// inside it are owned by the returned structure, which the caller has to keep for as long as they
// are to exist.
AvisoFiguras CreaAvisoFiguras(VentanaPrueba& v, int indice, std::span<const TextoAviso> textos, double arribaImagen,
                              double ladoImagen) {
  using namespace platform;
  PictureBox& aviso = v.Aviso.add(indice);
  aviso.hide();
  aviso.setWidth(9855);
  aviso.setHeight(6015);
  aviso.setBorderStyle(1);
  AvisoFiguras a;
  a.textos = std::make_unique<ControlArray<Label>>(aviso, "Label2");
  // Labels are numbered from 0 in the order of textos. That index is what Label2_Click receives,
  // and what ColocaAvisoFiguras compares with desde.
  int i = 0;
  for (const TextoAviso& t : textos) {
    Label& l = a.textos->add(i++);
    l.setBackStyle(0);
    l.setWordWrap(true);
    l.setAlignment(t.alineacion);
    FontSpec f;
    f.name = QStringLiteral("Arial");
    f.points = t.puntos;
    f.bold = true;
    l.setFont(f);
    l.move(t.x, t.y, t.ancho, t.alto);
  }
  a.textos->Click = [&v](int k) { v.Label2_Click(k); };
  a.imagen = std::make_unique<Image>(aviso);
  a.imagen->setName(QStringLiteral("ImgAviso"));
  a.imagen->setStretch(true);
  // The left edge is worked out from the box's width, so the box has to be sized first: with 9855
  // and an image of 1005, it is 4425.
  a.imagen->move((aviso.width() - ladoImagen) / 2, arribaImagen, ladoImagen, ladoImagen);
  // A click on the picture counts as a click on the box itself.
  a.imagen->Click = [&v, indice] { v.Aviso_Click(indice); };
  return a;
}

// Centres the notice for the window's present size, so it has to be called again after a resize: a
// window 12855 wide puts a 9855 box at 1500. Labels numbered below desde keep the text colour they
// had.
void ColocaAvisoFiguras(VentanaPrueba& v, int indice, platform::ControlArray<platform::Label>& textos, int desde) {
  platform::PictureBox& aviso = v.Aviso[indice];
  aviso.move(RedondeaEntero((v.width() - aviso.width()) / 2), RedondeaEntero((v.height() - aviso.height()) / 2));
  aviso.setBackColor(v.colores[2]);
  for (platform::Label* l : textos.elements())
    if (l->index() >= desde) l->setForeColor(v.colores[3]);
}

// The icon reflects the touch option at the moment of the call; changing the option later does not
// update it.
void MuestraImagenAviso(VentanaPrueba& v, int indice, platform::Image& imagen, int pixeles) {
  imagen.setPicture(IconoBoton(v.op.tactil == 1 ? Icono::Tactil : Icono::Raton, pixeles));
  imagen.setLeft((v.Aviso[indice].width() - imagen.width()) / 2);
}

// Extends the common map. The index given to each entry has to agree with the built-in texts of
// EspanolFiguras and InglesFiguras.
std::vector<EntradaIdioma> MapaIdiomaFiguras() {
  std::vector<EntradaIdioma> m = MapaIdiomaComun();
  const PiezaTexto b = Fijo(QStringLiteral(" "));
  const PonEntradas e{m};
  // Messages 15 and 16 take the same two texts as valorMuestra 0 and 1 below.
  e("mensaje", 15, {I(655)});
  e("mensaje", 16, {I(656)});
  e("valorMuestra", 0, {I(655)});
  e("valorMuestra", 1, {I(656)});
  e("sigue", 0, {R(99)});
  e("mismaArea", 0, {R(213)});
  e("mismaArea", 1, {R(214)});
  // In the order of the LabelD captions; the loop's count of 9 has to follow the array's length.
  // Caption 3, the presentation time, gets its " (s)" added here.
  const int etiquetas[] = {64, 240, 646, 353, 83, 647, 657, 658, 659};
  for (int i = 0; i < 9; ++i) {
    std::vector<PiezaTexto> p{I(etiquetas[i])};
    if (i == 3) p.push_back(Fijo(QStringLiteral(" (s)")));
    e("LabelD", i, p);
  }
  const PiezaTexto modos[] = {R(197), I(72), R(194), R(195)};
  for (int i = 0; i < 4; ++i) e("modoSonido", i, {b, modos[i], b});
  e("variacion", 0, {R(215)});
  e("variacion", 1, {R(216)});
  return m;
}

TextosIncorporados EspanolFiguras() {
  TextosIncorporados t = EspanolComun();
  std::vector<TextoFijo>& l = t.textos;
  Anade(l, "mensaje", 15, "Valor inicial");
  Anade(l, "mensaje", 16, "Valor final");
  Anade(l, "valorMuestra", {"Valor inicial", "Valor final"});
  Anade(l, "sigue", 0, "Pulse sobre este cuadro para continuar");
  Anade(l, "mismaArea", {"Figuras del mismo tamaño", "Figuras de la misma área"});
  Anade(l, "LabelD",
        {"Distancia de trabajo (cm)", "Número de presentaciones", "Presentaciones seguidas",
         "Tiempo de presentación (s)", "Tiempo de espera (s)", "Tiempo de descanso (s)",
         "Tamaño máximo de figuras(%)", "Tamaño mínimo de figuras(%)", "Tamaño de fijación"});
  Anade(l, "variacion", {"Tamaño fijo", "Tamaño variable"});
  // Numbered from 20, so " Exit " is the caption that captionSalirProgreso names and " Print " is
  // 21.
  Anade(l, "TexCmd", {" Exit ", " Print "}, 20);
  return t;
}

TextosIncorporados InglesFiguras() {
  TextosIncorporados t = InglesComun();
  std::vector<TextoFijo>& l = t.textos;
  Anade(l, "TexCmd", {" Print screen ", " Save preferences "}, 6);
  Anade(l, "TexCmd", 11, " Return to menu ");
  Anade(l, "sigue", 0, "Click on this frame to continue");
  // The nine texts keep the index order of the Spanish ones; a caption inserted in one list has to
  // go into the other and into the language map.
  Anade(l, "LabelD",
        {"Working distance (cm)", "Number of presentations", "Non-stop presentations",
         "Presentation time (s)", "Waiting time (s)", "Break time (s)", "Initial figure size (%)",
         "Final figure size (%)", "Fization size"});
  Anade(l, "variacion", {"Fixed figure size", "Variable size"});
  Anade(l, "ChkColor", 1, "Average time of response");
  t.mensaF = QStringLiteral("\n    Do you want to save current\n     preferences as permanent? ");
  t.mensaP = QStringLiteral("\n                  Printing Screen\n         Check the printer is ready");
  return t;
}

// Choosing one of the two size rows switches the sample to that size and redraws it. Negative rows
// are turned away first, so they can't match a negative result of FilaDeRol.
void FilaElegidaFiguras(VentanaPrueba& v, int fila) {
  const int inicial = v.FilaDeRol(RolFila::Tamano), final_ = v.FilaDeRol(RolFila::Tamano, true);
  if (fila < 0 || (fila != inicial && fila != final_)) return;
  v.op.muestraFinal = fila == final_;
  v.DibujaMuestra(false);
}

// The final size is shown just when the variable size is on; with a fixed size, a muestraFinal
// left set has no effect. The result tells the caller which size is on view.
bool MuestraValorFiguras(VentanaPrueba& v) {
  const bool final_ = v.op.variacion == 1 && v.op.muestraFinal;
  const QString inicial = v.texto(QStringLiteral("valorMuestra"), 0);
  const QString finalTexto = v.texto(QStringLiteral("valorMuestra"), 1);
  platform::Label& l = v.Valores;
  l.setBackColor(platform::rgb(v.colorFondo.r, v.colorFondo.g, v.colorFondo.b));
  l.setForeColor(platform::rgb(v.colorFlash.r, v.colorFlash.g, v.colorFlash.b));
  l.setBackStyle(0);
  // The text goes in before the move below, which uses the label's width to centre it over the
  // field.
  l.setText(final_ ? finalTexto : inicial);
  l.move(v.Campo.left() + (v.Campo.width() - l.width()) / 2, v.Campo.top() + 120);
  l.show();
  l.zOrder(0);
  // The button names the value that is not on view, the opposite of the label.
  if (v.TexCmd.exists(1)) v.TexCmd[1].setText(final_ ? inicial : finalTexto);
  return final_;
}

// Packs an opaque colour as 0xAARRGGBB. With the default set, figure colour 2 is slot 4, pure red,
// and gives 0xffff0000. The mask wraps the colour into 0..3, and a set too short for the slot
// falls back to a default ColorRGB.
std::uint32_t ColorFigura(const VentanaPrueba& v, int color) {
  const auto& conjunto = v.conjuntos[v.op.conjuntoColor == 1 ? 1 : 0];
  const size_t ranura = static_cast<size_t>(kRanuraPrimeraFigura + (color & 3));
  const ColorRGB c = ranura < conjunto.size() ? conjunto[ranura] : ColorRGB{};
  // Each channel is cut to 8 bits so that an oversized value can't spill into its neighbour.
  return 0xff000000u | (static_cast<std::uint32_t>(c.r & 255) << 16) |
         (static_cast<std::uint32_t>(c.g & 255) << 8) | static_cast<std::uint32_t>(c.b & 255);
}

// Read live from the board. The trial fixes its fixation point once per session but asks for the
// size again at each figure, so the board should not be resized in between.
double LienzoTablero::ancho() const { return v_.Tablero.width(); }
double LienzoTablero::alto() const { return v_.Tablero.height(); }

// Only the figure's pixels are written, so the board has to be cleared beforehand or the previous
// figure stays visible.
void LienzoTablero::dibuja(const FiguraPresentada& f, const GeometriaFigura& g) {
  DibujaFiguraEnLienzo(v_.Tablero.canvas(), FiguraSimple(f.tipo.forma), f.x, f.y, ColorFigura(v_, f.tipo.color), g);
}

// Copies the window's options into a separate structure, so changes made in the window after the
// session is prepared don't reach it.
ValoresFiguras ValoresFigurasDeVentana(const VentanaPrueba& v) {
  ValoresFiguras s;
  // A fractional count is cut down: 12.7 gives 12 presentations.
  s.N = static_cast<int>(std::floor(v.ValorDeRol(RolFila::Presentaciones)));
  s.tamanoMaximo = v.ValorDeRol(RolFila::Tamano);
  s.tamanoMinimo = v.ValorDeRol(RolFila::Tamano, true);
  s.tamanoVariable = v.op.variacion == 1;
  s.mismaArea = v.op.mismaArea == 1;
  s.lado = v.op.lado;
  s.tactil = v.op.tactil == 1;
  s.marcaPosicion = v.op.marcaPosicion == 1;
  // The mark is never smaller than 150 twips, which is 10 pixels at 15 twips a pixel.
  s.tamanoFijacion = std::max(150, v.op.tamanoFijacion);
  s.marcas = v.op.marcasFiguras;
  return s;
}

std::unique_ptr<EnsayoSesion> CreaEnsayoFiguras(VentanaPrueba& v) {
  return std::make_unique<EnsayoFigurasTablero>(v);
}

// Returns the message to show, or an empty string when there is no objection. It tests the count
// after rounding down, so 1.9 typed with a variable size is refused as 1.
QString RechazaInicioFiguras(VentanaPrueba& v) {
  const ValoresFiguras s = ValoresFigurasDeVentana(v);
  const bool es = v.comunes.idioma == 0;
  if (s.N < 1)
    return es ? QString::fromUtf8("Debe haber al menos una presentación")
              : QStringLiteral("There must be at least one presentation");
  // The size goes from largest to smallest in N - 1 steps, so a single presentation leaves no step
  // to take.
  if (s.tamanoVariable && s.N < 2)
    return es ? QString::fromUtf8("Con tamaño variable debe haber al menos dos presentaciones")
              : QStringLiteral("A variable size needs at least two presentations");
  return {};
}

}  // namespace veq
