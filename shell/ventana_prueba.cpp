/*
 * Builds the layer that the timed stimulus programs add on top of the base window, and wires its
 * controls to their handlers. The constructor makes, names, connects and stacks the controls in a
 * fixed order, then lets the program's definition adjust them and add its own part. The definition
 * steers most choices: which option buttons show, which caption number each carries, the colour
 * bands' texts, and hooks that run before or replace the built-in handlers. Option buttons, their
 * frames and their hover captions are tied together by that caption number, and columnaOpciones is
 * the one place that works it out.
 */
#include "shell/ventana_prueba.h"

#include <QCoreApplication>

namespace veq {

using namespace platform;

// The base part is complete before this body runs, so the toolbar, panels and hover captions
// declared there can be used here. The creaControles and conectaEventos called below are this
// class's own; the base's are private, non-virtual functions that merely share the names.
VentanaPrueba::VentanaPrueba(const DefinicionPrueba& definicion, const QString& carpetaEjecutable)
    : VentanaBase(definicion, carpetaEjecutable) {
  // Creation comes before wiring because conectaEventos looks buttons up by name and takes the
  // addresses of caption labels that creaControles adds.
  creaControles();
  conectaEventos();
  creaControlesSesion();
  creaControlesResultados();
  // Stacking waits until the session and results controls have been made, since it walks the
  // control arrays as they stand at that moment.
  ApilaControles();
  // The definition's hook gets a window that is already named, wired and stacked, so what it
  // changes here overrides the defaults set above.
  if (def.preparaControles) def.preparaControles(*this);
  // Comes last, so the program's own part can rely on everything before it. Without a creaParte
  // the pointer stays null, and users of parte must allow for that.
  if (def.creaParte) parte = def.creaParte(*this);
}

VentanaPrueba::~VentanaPrueba() = default;

void VentanaPrueba::DetieneRelojesCapa() { Metro.setEnabled(false); }

// Turns the session's variation code into the role of the row that varies. Any code other than 1,
// 2 or 3 means no row varies and gives Ninguno.
RolFila VentanaPrueba::RolVariado() const {
  switch (op.variacion) {
    case 1: return RolFila::Tamano;
    case 2: return RolFila::Contraste;
    case 3: return RolFila::Frecuencia;
    default: return RolFila::Ninguno;
  }
}

// Reads the final row only for the varied role and only while op.muestraFinal is set. With
// variacion 2 and muestraFinal true, Contraste gives its final value while Tamano still gives its
// ordinary one. A role the program has no row for gives 0, through ValorDeRol.
float VentanaPrueba::ValorMostrado(RolFila rol) const {
  const bool final = op.muestraFinal && rol == RolVariado();
  return ValorDeRol(rol, final);
}

// Builds the list afresh on each call: the built-in caption numbers first, then the definition's
// replacements, matched by control name. The buttons must therefore have been named already;
// before that no replacement would match and the built-in numbers would come back. All nine
// buttons are returned, shown or not, and the sequence is not numeric: 20 stands before 19.
std::vector<VentanaPrueba::BotonBarra> VentanaPrueba::columnaOpciones() {
  std::vector<BotonBarra> botones{{&CmdPuntero, 12},  {&CmdTactil, 13},   {&CmdSonido, 14}, {&CmdLeyendas, 15},
                                  {&CmdFijacion, 16}, {&CmdTipoFija, 17}, {&CmdFlash, 18},  {&CmdLado, 20},
                                  {&CmdSimetria, 19}};
  for (BotonBarra& b : botones)
    for (const auto& [nombre, leyenda] : def.leyendasOpcion)
      if (b.boton->name() == nombre) b.caption = leyenda;
  return botones;
}

// Compares addresses, so it works only for the window's own option buttons; -1 means the button is
// not in the column and must not be used as an index.
int VentanaPrueba::CaptionDeOpcion(const PictureButton& boton) {
  for (const BotonBarra& b : columnaOpciones())
    if (b.boton == &boton) return b.caption;
  return -1;
}

// The outer loop runs over the definition's names, so the result keeps the program's order rather
// than the built-in one. A name that matches no option button is dropped silently.
std::vector<VentanaPrueba::BotonBarra> VentanaPrueba::ColumnaDeclarada() {
  std::vector<BotonBarra> botones;
  const std::vector<BotonBarra> todos = columnaOpciones();
  for (const QString& nombre : def.botonesOpcion)
    for (const BotonBarra& b : todos)
      if (b.boton->name() == nombre) botones.push_back(b);
  return botones;
}

// The single controls are members and exist already; this names them, adds the elements of the
// control arrays and sets starting looks. Panels and boxes that open on demand start hidden.
void VentanaPrueba::creaControles() {
  // ---- names of the single controls (arrays are named by their declaration)
  struct Nombre {
    Control* c;
    const char* n;
  };
  const Nombre nombres[] = {
      {&CmdPuntero, "CmdPuntero"}, {&CmdTactil, "CmdTactil"}, {&CmdSonido, "CmdSonido"},
      {&CmdLeyendas, "CmdLeyendas"}, {&CmdFijacion, "CmdFijacion"}, {&CmdTipoFija, "CmdTipoFija"},
      {&CmdFlash, "CmdFlash"}, {&CmdLado, "CmdLado"}, {&CmdSimetria, "CmdSimetria"},
      {&FrmOpciones, "FrmOpciones"}, {&LblOpciones, "LblOpciones"}, {&Tmusic, "Tmusic"},
      {&Tvideo, "Tvideo"}, {&FrmColor, "FrmColor"}, {&LblColor, "LblColor"}, {&Campo, "Campo"},
      {&FijaCampo, "FijaCampo"}, {&LineC1, "LineC1"}, {&LineC2, "LineC2"}, {&Valores, "Valores"},
      {&Binaurales, "Binaurales"}, {&ListaMusic, "ListaMusic"}, {&ListaVideo, "ListaVideo"},
      {&FrmNormal, "FrmNormal"}, {&LblNormal, "LblNormal"}, {&ShN, "ShN"}, {&Label4, "Label4"},
      {&CmdVerNor, "CmdVerNor"}, {&CmdOKNorm, "CmdOKNorm"}, {&FrmSyntonic, "FrmSyntonic"},
      {&LblSyntonic, "LblSyntonic"}, {&ShS, "ShS"}, {&CmdVerSyn, "CmdVerSyn"},
      {&CmdOKSyn, "CmdOKSyn"}, {&Tablero, "Tablero"}, {&LbNum, "LbNum"}, {&LbAcFa, "LbAcFa"},
      {&FrmProgreso, "FrmProgreso"}, {&CmdClose, "CmdClose"}, {&CmdPrintProg, "CmdPrintProg"},
      {&Syntonic, "Syntonic"}, {&Entra, "Entra"},
  };
  // Naming has to precede the option column below, where columnaOpciones and ColumnaDeclarada find
  // buttons by these names. The definition's lists must spell them exactly the same way.
  for (const Nombre& n : nombres) n.c->setName(QString::fromLatin1(n.n));

  // ---- option column
  for (int i : {12, 13, 14, 15, 16, 17, 18, 19, 20}) MarcoOpcion.add(i);
  // Only the shown buttons' frames show (a program's own numbers may leave a frame with no
  // button, or give a hidden button's frame to a shown one).
  for (Image* m : MarcoOpcion.elements()) m->hide();
  for (const BotonBarra& b : columnaOpciones()) b.boton->setVisible(def.botonesOpcion.contains(b.boton->name()));
  // Frames are indexed by caption number, not by position in the column. Frames were added for 12
  // to 20, so a number the definition gives a shown button has to lie in that range.
  for (const BotonBarra& b : ColumnaDeclarada()) MarcoOpcion[b.caption].show();
  for (Image* m : MarcoOpcion.elements()) m->setStretch(true);
  // The buttons exist before their frames: bring them in front of the frame pictures.
  for (const BotonBarra& b : columnaOpciones()) b.boton->zOrder(0);

  // ---- options panel
  FrmOpciones.setBorderStyle(0);
  LblOpciones.setText(QStringLiteral("Opciones"));
  LblOpciones.setAlignment(2);
  LblOpciones.setFont(fuente(10, true));
  for (int i = 0; i <= 4; ++i) {
    Shape& s = FilaO.add(i);
    s.setBackStyle(1);
    s.setBorderStyle(BorderStyle::Transparent);
  }
  // One label more than there are strips: labels 0 to 4 carry their row's number, while 5 is an
  // extra label whose click conectaEventos sends to the MarcaPosicion row.
  for (int i = 0; i <= 5; ++i) {
    Label& l = LabelO.add(i);
    l.setBackStyle(0);
    l.setAutoSize(true);
    l.setFont(fuente(9, true));
  }
  for (Label* l : {&Tmusic, &Tvideo}) {
    l->setBackStyle(0);
    l->setAutoSize(true);
    l->setFont(fuente(9, true));
  }

  // ---- colour panel
  FrmColor.setBorderStyle(0);
  LblColor.setAlignment(2);
  LblColor.setFont(fuente(10, true));
  // Strip, caption and swatch of a band share the index t, so a click on any of them can be traced
  // to its band by number alone.
  for (int t = 0; t < BandasColor(); ++t) {
    Shape& s = FilaC.add(t);
    s.setBackStyle(1);
    s.setBorderStyle(BorderStyle::Transparent);
    Label& l = LblCol.add(t);
    l.setBackStyle(0);
    l.setFont(fuente(9, true));
    Label& m = ColFig.add(t);
    m.setBorderStyle(1);
  }
  // A band and a colour slot are numbered separately. RanuraDeBanda gives a negative number for a
  // band without a slot, and such a band gets no text here; the test also keeps the index into
  // ranurasColor valid.
  for (int t = 0; t < BandasColor(); ++t)
    if (const int r = RanuraDeBanda(t); r >= 0) LblCol[t].setText(def.ranurasColor[static_cast<size_t>(r)].espanol);
  PonConjuntos({}, {});

  // ---- preview
  PizarraMuestra.add(2).hide();
  FijaCampo.setShape(ShapeKind::Circle);
  FijaCampo.setFillStyle(FillStyle::Solid);
  FijaCampo.hide();
  LineC1.hide();
  LineC2.hide();
  Valores.setBackStyle(0);
  Valores.setAutoSize(true);
  Valores.setFont(fuente(10, true));

  // ---- media lists
  for (ListBox* l : {&Binaurales, &ListaMusic, &ListaVideo}) {
    l->hide();
    l->setFont(fuente(9));
  }

  // ---- swatch panels: 48 normal and 32 syntonic swatches, hidden until a table fills them
  FrmNormal.setBorderStyle(0);
  FrmNormal.hide();
  LblNormal.setText(QStringLiteral("Colores normales"));
  LblNormal.setFont(fuente(10, true));
  for (int i = 0; i <= UltimoNormalMaximo + ColoresExtraNormal; ++i) {
    Label& l = ColNor.add(i);
    l.setBorderStyle(1);
    // Eight swatches to a row, 600 twips apart and 540 wide, which leaves a gap of 60. Swatch 10
    // falls in column 2 of row 1: left 120 + 2 * 600 = 1320, top 480 + 600 = 1080.
    l.move(120 + (i % 8) * 600, 480 + (i / 8) * 600, 540, 540);
    l.hide();
  }
  ShN.setBorderWidth(4);
  ShN.hide();
  Label4.setWordWrap(true);
  Label4.setBackStyle(0);
  CmdVerNor.setText(QStringLiteral("Ver"));
  CmdOKNorm.setText(QStringLiteral("Cerrar"));
  FrmSyntonic.setBorderStyle(0);
  FrmSyntonic.hide();
  LblSyntonic.setText(QStringLiteral("Fototerapia"));
  LblSyntonic.setFont(fuente(10, true));
  for (int i = 0; i <= UltimoSyntonicMaximo; ++i) {
    Label& l = ColSyn.add(i);
    l.setBorderStyle(1);
    // Same columns as the normal swatches, but the rows are 720 twips apart, so swatch 10 has its
    // top at 1200 instead of 1080.
    l.move(120 + (i % 8) * 600, 480 + (i / 8) * 720, 540, 540);
    l.hide();
    Label& n = LbSyn.add(i);
    n.setBackStyle(0);
    n.setAlignment(2);
    // The number label shares its swatch's left, top and width and covers the upper 300 of its 540
    // twips. A change to the grid has to be made in both move calls, or the labels drift off their
    // swatches.
    n.move(120 + (i % 8) * 600, 480 + (i / 8) * 720, 540, 300);
    n.hide();
  }
  ShS.setBorderWidth(4);
  ShS.hide();
  CmdVerSyn.setText(QStringLiteral("Ver"));
  CmdOKSyn.setText(QStringLiteral("Cerrar"));

  // ---- board, patch boxes and instruction boxes of a session
  Tablero.hide();
  Tablero.setBorderStyle(0);
  Pizarra.add(0).hide();
  Pizarra.add(1).hide();
  LbNum.hide();
  LbAcFa.hide();
  for (int a = 0; a <= 2; ++a) {
    PictureBox& caja = Aviso.add(a);
    caja.hide();
    caja.setWidth(7200);
    caja.setHeight(3000);
    // Each label array needs its box as parent, and the boxes are only added in this loop, so the
    // arrays are created here and held by pointer.
    Label2[static_cast<size_t>(a)] = std::make_unique<ControlArray<Label>>(caja, "Label2");
  }
  // Touch box 2 holds Label2(0..4), mouse box 0 Label2(5..9), position box 1 Label2(10..14).
  const int primera[3] = {5, 10, 0};
  for (int a = 0; a <= 2; ++a)
    for (int k = 0; k < 5; ++k) {
      // The numbers run on across the three boxes, so a label is reached by its box and its
      // overall number together: label 12 is Label2[1], element 12, the third line of the position
      // box.
      Label& l = Label2[static_cast<size_t>(a)]->add(primera[a] + k);
      l.setBackStyle(0);
      l.setWordWrap(true);
      l.move(240, 240 + k * 540, 6720, 480);
    }

  // ---- progress screen (captions only for now)
  FrmProgreso.setBorderStyle(0);
  FrmProgreso.hide();
  const char* ficheros[] = {"Sesiones", "% Aciertos", "T. medio"};
  for (int i = 0; i <= 2; ++i) LblFicheros.add(i).setText(QString::fromUtf8(ficheros[i]));
  ChkColor.add(0).setText(QStringLiteral("Porcentaje de aciertos"));
  ChkColor.add(1).setText(QStringLiteral("Tiempo medio de respuesta"));
  const char* prog[] = {"antes", "después", "Tiempo"};
  for (int i = 0; i <= 2; ++i) LblProg.add(i).setText(QString::fromUtf8(prog[i]));
  const int salir = def.disposicion.captionSalirProgreso;
  // The progress screen's two captions take consecutive numbers, exit first and print second,
  // starting at the one the definition gives. conectaEventos reads the same starting number, so
  // the pair must stay adjacent.
  for (int i : {salir, salir + 1}) {
    Label& l = TexCmdProg.add(i);
    l.setBackStyle(0);
    l.setAutoSize(true);
    l.setForeColor(rgb(0, 0, 192));
    l.hide();
  }
  TexCmdProg[salir].setText(QStringLiteral(" Exit "));
  TexCmdProg[salir + 1].setText(QStringLiteral(" Print "));

  // ---- full-window colour, answer box
  Syntonic.hide();
  Syntonic.setBorderStyle(0);
  Entra.hide();

  // ---- timers
  Metro.setInterval(1000);
}

void VentanaPrueba::ApilaControles() {
  // The window's controls in the order they would be made by one window: its single controls
  // as declared, then the frames of the option column (with their buttons brought in front),
  // the instruction boxes, the hover captions and the first help slide.
  std::vector<Control*> orden{&Cabeza, &Botones};
  for (const BotonBarra& b : columnaOpciones()) orden.push_back(b.boton);
  for (Control* c : std::initializer_list<Control*>{
           &FrmDatos, &LinDes, &Deslizador, &DatMenos, &DatMas, &LblMin, &LblMax, &ValorMin,
           &ValorMax, &FrmOpciones, &FrmColor, &FrmResultados, &Campo, &Valores, &Binaurales,
           &ListaMusic, &ListaVideo, &FrmNormal, &FrmSyntonic, &FrmPrefe, &FrmGraba, &FrmImprime,
           &CuadroFinal, &FrmBusca, &Tablero, &FrmProgreso, &Syntonic, &Entra, &Mensaje, &PVideo})
    orden.push_back(c);
  for (Image* m : MarcoOpcion.elements()) orden.push_back(m);
  for (const BotonBarra& b : columnaOpciones()) orden.push_back(b.boton);
  for (PictureBox* a : Aviso.elements()) orden.push_back(a);
  for (Label* l : TexCmd.elements()) orden.push_back(l);
  for (Image* a : Ayuda.elements()) orden.push_back(a);
  // Each call brings its control to the front, so the last in the list ends on top: hover captions
  // stand above the panels, and help slides above the captions. Moving an entry in the list
  // changes what covers what.
  for (Control* c : orden) c->zOrder(0);
}

void VentanaPrueba::conectaEventos() {

  Ojo.Click = [this] { Ojo_Click(); };

  // Hover captions of the option column.
  for (const BotonBarra& b : columnaOpciones()) {
    // The number is copied because the list being looped over is a temporary; a handler that kept
    // a reference to b would outlive it.
    const int c = b.caption;
    b.boton->MouseMove = [this, c](int, int, double, double) { MuestraTexCmd(c); };
    // The definition can assign a number that has no caption label, hence the check before its
    // address is taken.
    if (TexCmd.exists(c)) b.boton->setHoverCaption(&TexCmd[c]);  // gone when the pointer leaves
  }
  CmdAjustes.Click = [this] { CmdAjustes_Click(); };
  CmdPrefe.Click = [this] { CmdPrefe_Click(); };
  CmdPuntero.Click = [this] { CmdPuntero_Click(); };
  CmdTactil.Click = [this] { CmdTactil_Click(); };
  CmdSonido.Click = [this] { CmdSonido_Click(); };
  CmdLeyendas.Click = [this] { CmdLeyendas_Click(); };
  CmdFijacion.Click = [this] { CmdFijacion_Click(); };
  CmdTipoFija.Click = [this] { CmdTipoFija_Click(); };
  CmdFlash.Click = [this] { CmdFlash_Click(); };
  CmdLado.Click = [this] { CmdLado_Click(); };
  CmdSimetria.Click = [this] { CmdSimetria_Click(); };

  // Options panel and save-preferences box. The value label of row 1 acts as its row.
  FrmOpciones.MouseDown = [this](int b, int s, double x, double y) {
    // The program's hook runs before the built-in handling and does not replace it. Presses on the
    // panel and clicks on its labels both go through it, so either route gives the program the
    // same chance to act first.
    if (def.manejadores.antesDeOpciones) def.manejadores.antesDeOpciones(*this);
    FrmOpciones_MouseDown(b, s, x, y);
  };
  LabelO.Click = [this](int i) {
    if (def.manejadores.antesDeOpciones) def.manejadores.antesDeOpciones(*this);
    LabelO_Click(i == 5 ? FilaDeOpcion(FilaOpcion::MarcaPosicion) : i);
  };
  CmdPrograma.Click = [this] { CmdPrograma_Click(); };
  LblOpciones.Click = [this] { LblOpciones_Click(); };
  CmdOKPrefe.Click = [this] { CmdOKPrefe_Click(); };
  CmdCancelPrefe.Click = [this] { CmdCancelPrefe_Click(); };

  // Colour panel and swatch panels.
  LblColor.Click = [this] { LblColor_Click(); };
  FrmColor.MouseDown = [this](int b, int s, double x, double y) { FrmColor_MouseDown(b, s, x, y); };
  LblCol.Click = [this](int t) { LblCol_Click(t); };
  ColFig.Click = [this](int t) { ColFig_Click(t); };
  ColNor.Click = [this](int i) { ColNor_Click(i); };
  ColSyn.Click = [this](int i) { ColSyn_Click(i); };
  CmdVerNor.Click = [this] { CmdVerNor_Click(); };
  CmdVerSyn.Click = [this] { CmdVerSyn_Click(); };
  Syntonic.Click = [this] { Syntonic_Click(); };
  CmdOKNorm.Click = [this] { CmdOKNorm_Click(); };
  CmdOKSyn.Click = [this] { CmdOKSyn_Click(); };
  LblSyntonic.MouseDown = [this](int b, int s, double x, double y) {
    // Unlike antesDeOpciones, this hook takes the place of the built-in handler: when the program
    // supplies one, LblSyntonic_MouseDown is not called.
    if (def.manejadores.pulsaTituloSyntonic)
      def.manejadores.pulsaTituloSyntonic(*this, b, s, x, y);
    else
      LblSyntonic_MouseDown(b, s, x, y);
  };

  // Preview: a click on the previewed patch acts as one on the preview.
  auto muestra = [this](int b, int s, double x, double y) {
    // A program's own handler replaces Campo_MouseDown here. Sharing one lambda between the
    // preview and the patch keeps both on the same route.
    if (def.manejadores.pulsaMuestra)
      def.manejadores.pulsaMuestra(*this, b, s, x, y);
    else
      Campo_MouseDown(b, s, x, y);
  };
  Campo.MouseDown = muestra;
  // Events of a control array carry the element's number first; it is dropped so that the patch's
  // press has the same arguments as the preview's.
  PizarraMuestra.MouseDown = [muestra](int, int b, int s, double x, double y) { muestra(b, s, x, y); };

  // Hover captions of the progress screen.
  const int salir = def.disposicion.captionSalirProgreso;
  CmdClose.MouseMove = [this, salir](int, int, double, double) {
    // Showing one caption also hides the other, so moving straight from one button to its
    // neighbour cannot leave both visible.
    TexCmdProg[salir].show();
    TexCmdProg[salir + 1].hide();
  };
  CmdPrintProg.MouseMove = [this, salir](int, int, double, double) {
    TexCmdProg[salir + 1].show();
    TexCmdProg[salir].hide();
  };
  FrmProgreso.MouseMove = [this](int b, int s, double x, double y) { Progreso_MouseMove(b, s, x, y); };
  CmdClose.setHoverCaption(&TexCmdProg[salir]);
  CmdPrintProg.setHoverCaption(&TexCmdProg[salir + 1]);
}

}  // namespace veq
