// Screen layout and themes: everything is placed from the screen's height (the layout unit U),
// so the same window fits any screen; the hover captions of the picture buttons; the message
// panel and its timer; closing every floating panel at once. The base window lays out what
// every test program has; the stimulus layer adds its panels and option column.
#include "shell/ventana_prueba.h"

#include "common/numeros.h"
#include "shell/iconos.h"

namespace veq {

using namespace platform;

namespace {

// These four colours do not change with the theme; the panels, rows and their texts take theirs
// from colores, which is refilled on each layout.
constexpr Color kCabeza = rgb(37, 40, 80);
constexpr Color kTituloFijo = rgb(233, 237, 244);
constexpr Color kBotonMuestras = rgb(189, 189, 255);
constexpr Color kTextoCaption = rgb(0, 0, 192);

// Never gives less than one pixel, so a small screen or a tiny layout unit cannot ask for a
// picture with a zero side.
int Px(double twips) { return std::max(1, twipsToPixels(twips)); }

// Turns the caption number of an option column button into its option, for picking the button's
// picture. Captions 12 to 19 are listed; any other number falls through to Lado.
Opcion OpcionDeCaption(int caption) {
  switch (caption) {
    case 12: return Opcion::Puntero;
    case 13: return Opcion::Tactil;
    case 14: return Opcion::Sonido;
    case 15: return Opcion::Leyendas;
    case 16: return Opcion::Fijacion;
    case 17: return Opcion::TipoFija;
    case 18: return Opcion::Flash;
    case 19: return Opcion::Simetria;
    default: return Opcion::Lado;
  }
}

}  // namespace

// Places the base window in dependency order: sizes from U, then colours, then the parameter
// panel, whose edges position the central panels, the results and the slider. It runs again on a
// theme switch, so it must stay repeatable and derive positions afresh instead of adjusting the
// previous ones.
void VentanaBase::ColocaPantalla() {
  const double W = width();
  const double H = height();
  const Disposicion& d = def.disposicion;
  // The other sizes are multiples of the already rounded U. For example, unidad 0.03 on a height
  // of 15000 twips gives U = 450, and a marco of 2 then gives frames of 900.
  U = RedondeaEntero(d.unidad * H);
  ladoBoton = RedondeaEntero(d.boton * U);
  ladoMarco = RedondeaEntero(d.marco * U);
  altoFila = RedondeaEntero(d.altoFila * U);
  const int sep = d.separacion;

  // 1-2. Theme, window, header.
  colores = def.temas[flags.temaClaro ? 1 : 0];
  const Color c0 = colores[0], c1 = colores[1], c2 = colores[2], c3 = colores[3], c4 = colores[4],
              c6 = colores[6];
  setBackColor(c4);
  setForeColor(c3);
  const double altoCabeza = RedondeaEntero(1.6 * U);
  // The strip runs from -50 to W + 50, so its side edges fall outside the window.
  Cabeza.move(-50, 0, W + 100, altoCabeza);
  Cabeza.setBackColor(kCabeza);
  for (Label* l : {&LblID, &IDPaciente, &CmdPrograma, &Ojo}) l->setForeColor(kTituloFijo);
  LblID.move(50 + U / 2, (altoCabeza - LblID.height()) / 2);
  IDPaciente.move(LblID.left() + LblID.width() + 120, (altoCabeza - IDPaciente.height()) / 2);
  // Starting two of its own widths before the strip's end leaves one label width free at the
  // right.
  Ojo.move(Cabeza.width() - 2 * Ojo.width(), (altoCabeza - Ojo.height()) / 2);
  CmdPrograma.move((Cabeza.width() - CmdPrograma.width()) / 2,
                   (altoCabeza - CmdPrograma.height()) / 2);
  Botones.setBackColor(c4);
  const QImage marco = IconoBoton(Icono::Marco, Px(ladoMarco));
  for (Image* m : Marco.elements()) m->setPicture(marco);

  // 3. Parameter panel: a title strip and one strip per row; the final-value rows (the three
  // before the last) share one strip, of which only the row of the variation mode shows.
  const int filas = static_cast<int>(def.filas.size());
  // Strip 0 is the title, so data rows start at strip 1. The panel's height follows the number of
  // strips, not of rows, because some rows share one.
  const int franjas = NumeroFranjas();
  const double anchoDatos = RedondeaEntero(d.anchoDatos * U);
  const double anchoCaja = RedondeaEntero(d.anchoCajaDato * U);
  FrmDatos.move(3 * U, RedondeaEntero(d.arribaDatos * U) + d.arribaDatosTwips, anchoDatos,
                franjas * altoFila);
  FrmDatos.setBackColor(c0);
  LblDatos.move(0, 0, anchoDatos, altoFila);
  LblDatos.setBackColor(c6);
  LblDatos.setForeColor(kTituloFijo);
  for (int i = 0; i < filas; ++i) {
    const int franja = FranjaDeFila(i);
    // Shading goes by strip and not by row index, so rows sharing a strip also share its colour:
    // strip 1 gets c1, strip 2 gets c2, strip 3 gets c1 again.
    const Color fondo = (franja - 1) % 2 == 0 ? c1 : c2;
    const double arriba = franja * altoFila;
    FilaD[i].move(0, arriba, anchoDatos, altoFila);
    FilaD[i].setBackColor(fondo);
    // The caption stops 60 twips short of the box. With a panel of 6000 and a box of 800, the
    // caption runs from 120 to 5020 and the box from 5080 to 5880, which leaves 120 at the right.
    LabelD[i].move(120, arriba + (altoFila - 270) / 2, anchoDatos - anchoCaja - 300, 270);
    LabelD[i].setForeColor(c3);
    Dato[i].move(anchoDatos - anchoCaja - 120, arriba + 30, anchoCaja, altoFila - 60);
    Dato[i].setBackColor(fondo);
    Dato[i].setForeColor(c3);
  }
  LblMin.setForeColor(c3);
  LblMax.setForeColor(c3);

  // 4-5. The panels between the parameter panel and the results panel, when the window has any.
  const double izquierdaColumna = FrmDatos.left() + anchoDatos + sep;
  // Must come after FrmDatos and colores are set, since VentanaPrueba's version reads both. The
  // returned frame gives the results panel its left neighbour and its height; a null result puts
  // the results directly beside the parameter panel.
  const Frame* columna = ColocaPanelesCentrales();

  // 6. Results panel, right of those panels (or of the parameter panel) at the parameter
  // panel's top.
  const double izquierdaResul = columna ? columna->left() + columna->width() + sep : izquierdaColumna;
  const double altoResul = columna ? columna->height() : FrmDatos.height();
  // The declared width is cut to the room left, but never below 600. With W = 15000, a left edge
  // of 12000, sep = 120 and a declared 4000, the room is 2880 and that is the width used.
  const double anchoResul = std::max(600.0, std::min<double>(d.anchoResultados, W - izquierdaResul - sep));
  ColocaResultados(izquierdaResul, FrmDatos.top(), anchoResul, altoResul);

  // 8-11. Toolbar, buttons centred in their frames.
  const double dentro = (ladoMarco - ladoBoton) / 2.0;
  const std::vector<BotonBarra> visibles = BarraDeclarada();
  // Only declared buttons count, so the bar closes up without gaps and stays centred: eight frames
  // of 900 in a window of 15000 make 7200, starting at 3900.
  const double anchoBarra = static_cast<double>(visibles.size()) * ladoMarco;
  Botones.move(RedondeaEntero((W - anchoBarra) / 2), RedondeaEntero(1.6 * U), anchoBarra, ladoMarco);
  for (size_t k = 0; k < visibles.size(); ++k) {
    const BotonBarra& b = visibles[k];
    const double x = static_cast<double>(k) * ladoMarco;
    Marco[b.caption].move(x, 0, ladoMarco, ladoMarco);
    b.boton->move(x + dentro, dentro, ladoBoton, ladoBoton);
    // One caption number serves as index into Marco, as Icono value and as index of the hover
    // caption, so these numberings must stay in step.
    b.boton->setPicture(IconoBoton(static_cast<Icono>(b.caption), Px(ladoBoton)));
    // Buttons are placed relative to Botones, but captions relative to the window, hence the added
    // Botones.left(). The caption loop, ColocaCajas and MuestraTexCmd read these centres later.
    centroTexCmd[static_cast<size_t>(b.caption)] = Botones.left() + x + ladoMarco / 2.0;
    arribaTexCmd[static_cast<size_t>(b.caption)] = Botones.top() + Botones.height() - 10;
  }

  // 14. Slider under the parameter panel.
  const double izquierda = FrmDatos.left();
  const double derecha = FrmDatos.left() + anchoDatos;
  const double arribaPista = FrmDatos.top() + FrmDatos.height() + U;
  // The inset of 2U at each end leaves room for the step buttons, which are 1.5U wide, plus a gap
  // of half a unit. The thumb and the step buttons are centred on the track's middle, 120 below
  // its top.
  LinDes.move(izquierda + 2 * U, arribaPista, anchoDatos - 4 * U, 240);
  LinDes.setPicture(IconoBoton(Icono::PistaDeslizador, QSize(Px(LinDes.width()), Px(240))));
  const double altoPomo = RedondeaEntero(1.2 * U);
  const double anchoPomo = RedondeaEntero(0.4 * altoPomo);
  Deslizador.move(izquierda, arribaPista + 120 - altoPomo / 2, anchoPomo, altoPomo);
  Deslizador.setPicture(IconoBoton(Icono::Deslizador, QSize(Px(anchoPomo), Px(altoPomo))));
  const double paso = RedondeaEntero(1.5 * U);
  const double arribaPaso = arribaPista + 120 - paso / 2;
  DatMenos.move(izquierda, arribaPaso, paso, paso);
  DatMas.move(derecha - paso, arribaPaso, paso, paso);
  DatMenos.setPicture(IconoBoton(Icono::DatMenos, Px(paso)));
  DatMas.setPicture(IconoBoton(Icono::DatMas, Px(paso)));
  LblMin.setAutoSize(false);
  LblMax.setAutoSize(false);
  LblMin.setAlignment(0);
  LblMax.setAlignment(1);
  LblMin.move(izquierda, arribaPaso + paso, anchoDatos / 2, 300);
  LblMax.move(derecha - anchoDatos / 2, arribaPaso + paso, anchoDatos / 2, 300);

  // 15. Hover captions.
  for (Label* l : TexCmd.elements()) {
    // Needs the centres of both button groups: the toolbar loop above fills those up to 11, and
    // ColocaPanelesCentrales those of the option column.
    const int i = l->index();
    l->setForeColor(i <= 11 ? c3 : kTextoCaption);
    l->move(centroTexCmd[static_cast<size_t>(i)] - l->width() / 2, arribaTexCmd[static_cast<size_t>(i)]);
  }

  // 16. Parameter labels aligned on row 0, every box enabled.
  for (int i = 1; i < filas; ++i) LabelD[i].setLeft(LabelD[0].left());
  for (TextBox* t : Dato.elements()) t->setEnabled(true);

  // 17. Options panel title centred (the strips span it).

  // 19. Small boxes, their top 10 twips above the toolbar's bottom edge.
  ColocaCajas(Botones.top() + Botones.height() - 10);
  for (Frame* f : {&FrmPrefe, &FrmGraba, &FrmImprime, &CuadroFinal}) {
    f->setBackColor(c1);
    // A box that would pass the right edge is pushed back: at left 13500 with width 2000 in a
    // window of 15000, it moves to 13000.
    if (f->left() + f->width() > W) f->setLeft(W - f->width());
  }

  // 20. Message panel, search panel, bound boxes (the highest one where the panels right of
  // the parameter panel begin).
  Mensaje.move(RedondeaEntero((W - Mensaje.width()) / 2), RedondeaEntero((H - Mensaje.height()) / 2));
  FrmBusca.move(W - sep - FrmBusca.width(), Botones.top());
  FrmBusca.setBackColor(c1);
  ValorMin.move(0, DatMenos.top());
  ValorMax.move(izquierdaColumna, DatMenos.top());
  for (Frame* f : {&ValorMin, &ValorMax}) f->setBackColor(c1);
  LabelMMin[0].setForeColor(c3);
  LabelMMax[1].setForeColor(c3);
}

// Lines up three of the boxes with the left edges of captions 6, 2 and 5, so the toolbar centres
// must already be stored. Those edges are computed from each caption's present width.
void VentanaBase::ColocaCajas(double arriba) {
  auto izquierdaCaption = [this](int i) { return centroTexCmd[static_cast<size_t>(i)] - TexCmd[i].width() / 2; };
  CuadroFinal.move(Botones.left() - 2 * U, arriba);
  FrmPrefe.move(izquierdaCaption(6), arriba);
  FrmGraba.move(izquierdaCaption(2), arriba);
  FrmImprime.move(izquierdaCaption(5), arriba);
}

// Takes its rectangle from the caller, so ColocaPantallaFiguras can reuse it with fixed sizes. It
// needs colores filled and a nonzero celdas.franjas, by which the height is divided.
void VentanaBase::ColocaResultados(double izquierda, double arribaPanel, double anchoResul, double altoResul) {
  const Color c1 = colores[1], c3 = colores[3];
  const CeldasResultados& celdas = def.disposicion.resultados;
  const double filaResul = altoResul / celdas.franjas;
  FrmResultados.move(izquierda, arribaPanel, anchoResul, altoResul);
  FrmResultados.setBackColor(c1);
  LblResultados.move(0, 0, anchoResul, filaResul);
  LblResultados.setBackColor(c1);
  LblResultados.setForeColor(c3);
  const int lineas = static_cast<int>(celdas.rotulos.size());
  for (int k = 0; k < lineas; ++k) {
    // The list holds LabelR indices in display order: position k chooses the line, the stored
    // number chooses the label.
    Label& l = LabelR[celdas.rotulos[static_cast<size_t>(k)]];
    l.move(120, (k + celdas.primeraLinea) * filaResul + (filaResul - 270) / 2, anchoResul * 0.5 - 120, 270);
    l.setForeColor(c3);
  }
  const double anchoValor = anchoResul * 0.22;
  struct Celda {
    int resul, linea, columna;
  };
  // Each entry is value index, line and column: values 0 and 2 share the first line, 1 and 3 the
  // second, while 4 and 5 stand alone on the next two.
  for (const Celda c : {Celda{0, 0, 0}, Celda{2, 0, 1}, Celda{1, 1, 0}, Celda{3, 1, 1}, Celda{4, 2, 0},
                        Celda{5, 3, 0}}) {
    // A value whose line has no caption is neither moved nor coloured; with two captions, values 4
    // and 5 are skipped.
    if (c.linea >= lineas) continue;
    // Values stand on the same line as their captions.
    const double arriba = (c.linea + celdas.primeraLinea) * filaResul;
    // For a panel of 4000 a value is 880 wide: the first column starts at 2080 and the second at
    // 2990, ending at 3870.
    const double izquierdaValor = anchoResul * 0.52 + c.columna * (anchoValor + 30);
    // A declared height is centred in the strip; without one the value fills the strip less 30
    // twips above and below.
    if (celdas.altoValor)
      Resul[c.resul].move(izquierdaValor, arriba + (filaResul - *celdas.altoValor) / 2, anchoValor, *celdas.altoValor);
    else
      Resul[c.resul].move(izquierdaValor, arriba + 30, anchoValor, filaResul - 60);
    Resul[c.resul].setBackColor(c1);
    Resul[c.resul].setForeColor(c3);
  }
}

// Runs in the middle of the base layout, using the FrmDatos position and the sizes just computed
// there. It stacks the options, colour and swatch panels downwards, each from the one above, and
// records the option column's caption centres before the base places the captions.
Frame* VentanaPrueba::ColocaPanelesCentrales() {
  const Disposicion& d = def.disposicion;
  const int sep = d.separacion;
  const Color c1 = colores[1], c2 = colores[2], c3 = colores[3], c6 = colores[6];
  const double anchoDatos = FrmDatos.width();
  const QImage marco = IconoBoton(Icono::Marco, Px(ladoMarco));
  for (Image* m : MarcoOpcion.elements()) m->setPicture(marco);

  // 4-5. Colour panel and options panel.
  const double anchoOpciones = d.anchoOpciones;
  const int filasOpcion = static_cast<int>(FilasOpciones().size());
  FrmOpciones.move(FrmDatos.left() + anchoDatos + sep, FrmDatos.top(), anchoOpciones,
                   (filasOpcion + 1) * altoFila);
  FrmOpciones.setBackColor(c1);
  LblOpciones.move(0, 0, anchoOpciones, altoFila);
  LblOpciones.setBackColor(c6);
  LblOpciones.setForeColor(kTituloFijo);
  for (int i = 0; i <= 4; ++i) {
    // All five rows are positioned, but those beyond the declared options are hidden.
    FilaO[i].setVisible(i < filasOpcion);
    LabelO[i].setVisible(i < filasOpcion);
    FilaO[i].move(0, (i + 1) * altoFila, anchoOpciones - 20, altoFila);
    FilaO[i].setBackColor(i % 2 == 0 ? c1 : c2);
    LabelO[i].move(120, (i + 1) * altoFila + (altoFila - LabelO[i].height()) / 2);
    LabelO[i].setForeColor(c3);
  }
  LabelO[5].setForeColor(c3);
  // An option the program does not declare yields a negative row; it is raised to 0 so that the
  // LabelO index and the position computed from it stay valid.
  const int filaMarca = std::max(0, FilaDeOpcion(FilaOpcion::MarcaPosicion));
  const int filaMusica = std::max(0, FilaDeOpcion(FilaOpcion::Musica));
  const int filaVideo = std::max(0, FilaDeOpcion(FilaOpcion::Video));
  LabelO[5].move(anchoOpciones - 40 - LabelO[5].width(),
                 (filaMarca + 1) * altoFila + (altoFila - LabelO[5].height()) / 2);
  for (Label* l : {&Tmusic, &Tvideo}) l->setForeColor(c3);
  // Reads the position of the option's label, so it must follow the loop that moves those labels.
  Tmusic.move(LabelO[filaMusica].left() + LabelO[filaMusica].width() + 80,
              (filaMusica + 1) * altoFila + (altoFila - Tmusic.height()) / 2);
  Tvideo.move(LabelO[filaVideo].left() + LabelO[filaVideo].width() + 80,
              (filaVideo + 1) * altoFila + (altoFila - Tvideo.height()) / 2);

  FrmColor.move(FrmOpciones.left(), FrmOpciones.top() + FrmOpciones.height() + sep,
                anchoOpciones, (BandasColor() + 1) * altoFila);
  FrmColor.setBackColor(c1);
  LblColor.move(0, 0, anchoOpciones, altoFila);
  LblColor.setBackColor(c6);
  LblColor.setForeColor(kTituloFijo);
  for (int t = 0; t < BandasColor(); ++t) {
    const double arriba = (t + 1) * altoFila;
    FilaC[t].move(0, arriba, anchoOpciones, altoFila);
    FilaC[t].setBackColor(t % 2 == 0 ? c1 : c2);
    LblCol[t].move(120, arriba + (altoFila - 270) / 2, anchoOpciones / 2, 270);
    LblCol[t].setForeColor(c3);
    // Starting 1800 before the right edge with a width of 1680 leaves a margin of 120.
    ColFig[t].move(anchoOpciones - 1800, arriba + 45, 1680, altoFila - 90);
  }

  // 7. Swatch panels, under the colour panel.
  for (Frame* f : {&FrmNormal, &FrmSyntonic}) f->setBackColor(c2);
  for (Label* l : {&LblNormal, &LblSyntonic, &Label4}) {
    l->setForeColor(c3);
    l->setBackStyle(0);
  }
  for (Label* l : LbSyn.elements()) {
    l->setForeColor(c3);
    l->setBackStyle(0);
  }
  for (CommandButton* b : {&CmdVerNor, &CmdOKNorm, &CmdVerSyn, &CmdOKSyn}) b->setBackColor(kBotonMuestras);
  ColocaMuestrarios();
  // Both swatch panels get the same corner, so they would overlap if shown together.
  FrmNormal.move(FrmColor.left(), FrmColor.top() + FrmColor.height() + sep);
  FrmSyntonic.move(FrmColor.left(), FrmColor.top() + FrmColor.height() + sep);

  // 8-11. The option column, buttons centred in their frames.
  const double dentro = (ladoMarco - ladoBoton) / 2.0;
  int k = 0;
  for (const BotonBarra& b : ColumnaDeclarada()) {
    const double x = RedondeaEntero(0.5 * U);
    // Declared buttons follow each other without gaps: with arribaColumna 5, U = 450 and frames of
    // 900, the first is at 2250 and the second at 3150.
    const double y = RedondeaEntero(d.arribaColumna * U) + k * ladoMarco;
    ++k;
    MarcoOpcion[b.caption].move(x, y, ladoMarco, ladoMarco);
    b.boton->move(x + dentro, y + dentro, ladoBoton, ladoBoton);
    // Only a button without a picture gets one here, so a new layout, such as after a theme
    // switch, keeps the picture the button already shows.
    if (b.boton->picture().isNull())
      b.boton->setPicture(ImagenOpcion(OpcionDeCaption(b.caption), 0, Px(ladoBoton)));
    centroTexCmd[static_cast<size_t>(b.caption)] = x + ladoMarco / 2.0;
    arribaTexCmd[static_cast<size_t>(b.caption)] = y + ladoMarco + (b.boton == &CmdSonido ? 15 : 0);
  }
  return &FrmOpciones;
}

// The base layout goes first because it fills colores and the toolbar centres used below.
void VentanaPrueba::ColocaPantalla() {
  VentanaBase::ColocaPantalla();
  const Color c2 = colores[2], c3 = colores[3], c5 = colores[5];
  const double W = width();
  const double H = height();

  // 12. The binaural list under the toolbar, centred under its button.
  Binaurales.setBackColor(c2);
  Binaurales.setForeColor(c3);
  // Half of the fixed width of 3000 is taken from the centre of button 8.
  Binaurales.move(centroTexCmd[8] - 1500, Botones.top() + Botones.height(), 3000, 3000);
  for (ListBox* l : {&ListaMusic, &ListaVideo}) {
    l->setBackColor(c2);
    l->setForeColor(c3);
  }

  // 21. Instruction boxes of a session, centred; their first text is the title.
  for (PictureBox* a : Aviso.elements()) {
    a->move(RedondeaEntero((W - a->width()) / 2), RedondeaEntero((H - a->height()) / 2));
    a->setBackColor(c2);
    // Any new layout, a theme switch included, closes an open instruction box.
    a->hide();
  }
  for (const auto& grupo : Label2) {
    const int primera = grupo->lbound();
    for (Label* l : grupo->elements()) l->setForeColor(l->index() == primera ? c5 : c3);
  }

  // Comes last so that a program's own placement overrides the common one; a program may leave it
  // unset.
  if (def.colocaPantalla) def.colocaPantalla(*this);
}

// The whole layout is redone, not just the colours, because ColocaPantalla is what loads the theme
// into colores. Its other effects come along, such as enabling every parameter box.
void VentanaBase::LblID_Click() {
  flags.temaClaro = !flags.temaClaro;
  ColocaPantalla();
}

void VentanaBase::OcultaTexCmd() {
  for (Label* l : TexCmd.elements()) l->hide();
}

// Hides the others first, so at most one caption shows, and a number without a caption just clears
// them.
void VentanaBase::MuestraTexCmd(int caption) {
  OcultaTexCmd();
  if (!TexCmd.exists(caption)) return;
  Label& l = TexCmd[caption];
  const size_t c = static_cast<size_t>(caption);
  // A stored left edge, as ColocaPantallaFiguras sets, wins. Otherwise the caption is centred
  // anew, since its text and width may have changed since the layout.
  l.move(izquierdaTexCmd[c] ? *izquierdaTexCmd[c] : centroTexCmd[c] - l.width() / 2, arribaTexCmd[c]);
  l.show();
}

// Reaching the bare form means the pointer has left the buttons, so their captions go.
void VentanaBase::Form_MouseMove(int, int, double, double) { OcultaTexCmd(); }

void VentanaPrueba::Progreso_MouseMove(int, int, double, double) {
  for (Label* l : TexCmdProg.elements()) l->hide();
}

// A single text uses the middle line; the outer two are hidden because a two-line message may have
// left them showing.
void VentanaBase::MuestraMensaje(const QString& media) {
  Linea[0].hide();
  Linea[2].hide();
  Linea[1].setText(media);
  Linea[1].show();
  Mensaje.show();
  Mensaje.zOrder(0);
  // Switching the timer off and on restarts its interval, so a message replacing another gets its
  // full time.
  mensajero.setEnabled(false);
  mensajero.setEnabled(true);
}

// The two-line form uses the outer lines and hides the middle one, the reverse of the single-text
// form.
void VentanaBase::MuestraMensaje(const QString& primera, const QString& tercera) {
  Linea[1].hide();
  Linea[0].setText(primera);
  Linea[2].setText(tercera);
  Linea[0].show();
  Linea[2].show();
  Mensaje.show();
  Mensaje.zOrder(0);
  mensajero.setEnabled(false);
  mensajero.setEnabled(true);
}

// The timer is stopped at once, so each message produces a single expiry.
void VentanaBase::mensajero_Timer() {
  mensajero.setEnabled(false);
  Mensaje.hide();
  // After a start on the built-in defaults they are written once, when their message goes.
  if (flags.preferenciasPorGrabar) {
    // Lowered before saving, so a later expiry finds nothing pending, even if the save itself
    // shows a message.
    flags.preferenciasPorGrabar = false;
    GrabaPreferencias();
  }
  TrasMensaje();
}

void VentanaBase::CierraPaneles() {
  // Has to run before the panels are hidden: VentanaPrueba's version checks whether FrmBusca is
  // still visible to decide whether to report the end of a search.
  AlCerrarPaneles();
  for (Control* c : std::initializer_list<Control*>{&FrmImprime, &FrmBusca, &FrmGraba, &FrmPrefe, &CuadroFinal})
    c->hide();
  // Ends a drag in progress, since the slider disappears with the panels.
  desl.arrastrando = false;
  for (Control* c : std::initializer_list<Control*>{&Deslizador, &LinDes, &DatMas, &DatMenos,
                                                     &LblMin, &LblMax, &ValorMin, &ValorMax})
    c->hide();
  // A positive filasRepintadas limits both loops, so 7 repaints seven captions and seven boxes;
  // otherwise eleven captions and nine boxes return to the normal text colour. Each loop also
  // stops at the first index that does not exist.
  const int etiquetas = def.filasRepintadas > 0 ? def.filasRepintadas : 11;
  const int cajas = def.filasRepintadas > 0 ? def.filasRepintadas : 9;
  for (int i = 0; i < etiquetas && LabelD.exists(i); ++i) LabelD[i].setForeColor(colores[3]);
  for (int i = 0; i < cajas && Dato.exists(i); ++i) Dato[i].setForeColor(colores[3]);
  for (Image* a : Ayuda.elements()) a->hide();
}

// The layer's lists and swatch panels close first, with the swatch picked when the program
// forgets it then.
void VentanaPrueba::AlCerrarPaneles() {
  // The program part may be absent, so it is tested before each call. The search notice goes out
  // only if that panel was open.
  if (FrmBusca.visible() && parte) parte->AlCerrarBusqueda();
  if (parte) parte->AntesDeCerrarPaneles();
  for (Control* c : std::initializer_list<Control*>{&Binaurales, &ListaMusic, &ListaVideo, &FrmNormal, &FrmSyntonic})
    c->hide();
  if (def.olvidaColorAlCerrar) OlvidaColorElegido();
}

}  // namespace veq
