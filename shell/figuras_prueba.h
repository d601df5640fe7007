#pragma once
// The window's side of the figure tests, shared by the single and the double one: their seven
// colour slots, the board as the figure trial's canvas, the session's values from the panels,
// and the figure trial made for a window.

#include "shell/definicion_prueba.h"
#include "shell/ensayo_figuras.h"
#include "shell/ventana_prueba.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace veq {

// Background, flash, figure colours 1 to 4, fixation: the order of the preference and result
// files. The colour panel shows background, flash and fixation first, then the four colours.
std::vector<RanuraColor> RanurasColorFiguras();
std::vector<int> BandasColorFiguras();
inline constexpr int kRanuraPrimeraFigura = 2;  // figure colour i is slot i + 2

// The normal set both figure tests start with (their syntonic sets are their own).
ConjuntoColores ColoresNormalesFiguras();

// The toolbar buttons that close every floating panel before they act in both figure tests
// (the single-figure test's help button closes them too).
QStringList BotonesCierranPanelesFiguras();

// The figure tests' option texts: "1" for an option in state 1, else "0"; and the state at a
// position (from 1) of a stored text, 0 past its end.
QChar DigitoOpcionFiguras(int estado);
int EstadoEnPosicion(const QString& cadena, int posicion);

// One option of a figure test's option text: the state it holds and its position (from 1).
struct PosicionOpcion {
  int EstadoOpciones::*estado = nullptr;
  int posicion = 0;
};
// The option text of `largo` digits with each listed state at its position, the others "0".
QString CadenaPosiciones(const EstadoOpciones& op, std::span<const PosicionOpcion> posiciones, int largo);
// Each listed state from its position of the text.
void LeePosiciones(EstadoOpciones& op, const QString& cadena, std::span<const PosicionOpcion> posiciones);

// What both figure tests declare alike, for "VEQ_Ovrin" + sufijo: folders and files, the options
// panel's rows (variable size, sound, music, video), a variation of the size alone, the option
// text read and written by the program (lee, escribe), the seven colour slots and their bands,
// the defaults besides the rows (both sides, normal set, both eyes, the normal colours), a
// start-up without the Gabor designer's settings, and a session whose sound plays from its
// start, so that its first F2 pauses it.
DefinicionPrueba DefinicionFiguras(const char* sufijo, void (*lee)(EstadoOpciones&, const QString&),
                                   QString (*escribe)(const EstadoOpciones&));

// The instruction box `indice` of a figure test (9855 x 6015, hidden until a session starts):
// its texts, the array "Label2", each at its place, alignment and letter size, and the
// picture of the answer mode centred at `arribaImagen`, `ladoImagen` square. A click on
// any of them closes the box.
struct TextoAviso {
  double x, y, ancho, alto;
  int alineacion;
  double puntos;
};
struct AvisoFiguras {
  std::unique_ptr<platform::ControlArray<platform::Label>> textos;
  std::unique_ptr<platform::Image> imagen;
};
AvisoFiguras CreaAvisoFiguras(VentanaPrueba& v, int indice, std::span<const TextoAviso> textos, double arribaImagen,
                              double ladoImagen);
// The box centred on the screen on the theme's even shade, its texts from `desde` on in the
// theme's text colour; the picture of the answer mode (touch or mouse) at `pixeles`, centred.
void ColocaAvisoFiguras(VentanaPrueba& v, int indice, platform::ControlArray<platform::Label>& textos, int desde);
void MuestraImagenAviso(VentanaPrueba& v, int indice, platform::Image& imagen, int pixeles);

// The language texts both figure tests word alike, to start each one's own from: the map
// entries of the shell's controls and of "valorMuestra" 0..1, "sigue", "mismaArea" 0..1,
// "variacion" 0..1, "modoSonido" 0..3 and the nine rows' captions, and the built-in Spanish and
// English of what they word the same way.
std::vector<EntradaIdioma> MapaIdiomaFiguras();
TextosIncorporados EspanolFiguras();
TextosIncorporados InglesFiguras();

// Choosing the row of the first or of the last figure size (its box, caption or band) shows
// that size in the preview, with the same sample figure.
void FilaElegidaFiguras(VentanaPrueba& v, int fila);

// The caption over the preview of the size it shows (the initial one, or the final one with
// the variable size), and the settings button's hover caption of the other; true: the final.
bool MuestraValorFiguras(VentanaPrueba& v);

// Figure colour 0..3 of the set in use, as a pixel (0xffRRGGBB).
std::uint32_t ColorFigura(const VentanaPrueba& v, int color);

// The board of the session: figures go straight into its image.
class LienzoTablero final : public LienzoFiguras {
 public:
  explicit LienzoTablero(VentanaPrueba& v) : v_(v) {}
  double ancho() const override;
  double alto() const override;
  void dibuja(const FiguraPresentada& figura, const GeometriaFigura& geometria) override;

 private:
  VentanaPrueba& v_;
};

// The session's values as the panels hold them at its start.
ValoresFiguras ValoresFigurasDeVentana(const VentanaPrueba& v);

// The figure trial on the window's board.
std::unique_ptr<EnsayoSesion> CreaEnsayoFiguras(VentanaPrueba& v);

// Why a session cannot start with the panels as they are (empty: it can): fewer than one
// presentation, or fewer than two with the variable size.
QString RechazaInicioFiguras(VentanaPrueba& v);

}  // namespace veq
