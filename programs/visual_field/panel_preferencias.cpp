// The visual field test's preferences panel: every parameter row, the fixation kind and its
// flash, the colour model of the "Ajustes" frame with its swatches, the preview with the
// screen's largest angles, and its four icons (save, help, back, defaults).
#include "programs/visual_field/ventana_campo.h"

#include "common/numeros.h"
#include "platform/keys.h"
#include "programs/visual_field/disposicion_campo.h"
#include "programs/visual_field/iconos_campo.h"
#include "shell/iconos.h"

#include <algorithm>
#include <cmath>

namespace veq {

using namespace platform;

namespace {

Color Rgb(const ColorRGB& c) { return rgb(c.r, c.g, c.b); }

// The rows of the parameter frame, top to bottom; the time rows follow their heading.
constexpr int kFilasPrefe[] = {FilaDistancia, FilaMeridianos, FilaCentral, FilaBlanco, FilaAnguloMinimo,
                               FilaAnguloMaximo, FilaIntervalo, FilaVelocidad, FilaCiegoX, FilaCiegoY};
// The two arrays drive creation, placement and the height of the frame, so a row added here gets
// its label, its box and its space without other layout changes. The array order is the order on
// screen.
constexpr int kFilasTiempo[] = {FilaTiempoFijacion, FilaTiempoFlash, FilaPresentacion, FilaEspera};

}  // namespace

// Creates the panel's controls and sets what depends on neither window size nor theme. It has to
// come before colocaPreferencias, which indexes the elements added here, and before any handler
// that touches them.
void VentanaCampo::creaPreferencias() {
  struct Nombre {
    Control* c;
    const char* n;
  };
  // A control's name need not equal its member: CmdGrabaPrefe is registered as CmdPrefe.
  const Nombre nombres[] = {
      {&Preferen, "Preferen"}, {&LblPreferencias, "LblPreferencias"}, {&FrmParam, "FrmParam"},
      {&FrmTiempos, "FrmTiempos"}, {&Frame4, "Frame4"}, {&ChkFlash, "ChkFlash"}, {&Frame5, "Frame5"},
      {&Frame8, "Frame8"}, {&ShPer, "ShPer"}, {&ShFon, "ShFon"}, {&CmdOrden, "CmdOrden"},
      {&CmdElige, "CmdElige"}, {&Colores, "Colores"}, {&CmdGrabaPrefe, "CmdPrefe"},
      {&CmdAyuda2, "CmdAyuda2"}, {&CmdHome, "CmdHome"}, {&CmdDefecto, "CmdDefecto"},
  };
  for (const Nombre& n : nombres) n.c->setName(QString::fromLatin1(n.n));
  Preferen.setBorderStyle(0);
  Preferen.hide();
  LblPreferencias.setAlignment(2);
  LblPreferencias.setBackStyle(0);
  LblPreferencias.setFont(fuente(14, true));
  for (Frame* f : {&FrmParam, &Frame4, &Frame5, &Frame8}) f->setBorderStyle(1);
  // Label and box share the row number as their index, so a click or key handler gets the table
  // row directly and needs no lookup.
  auto fila = [this](int i) {
    LabelP.add(i).setBackStyle(0);
    LabelP[i].setFont(fuente(9, true));
    TextBox& t = Dato2.add(i);
    t.setAlignment(2);
    t.setBorderStyle(0);
    t.setFont(fuente(9));
  };
  for (int i : kFilasPrefe) fila(i);
  for (int i : kFilasTiempo) fila(i);
  // Heading of the value column. It belongs to neither row array and has no box beside it, so it
  // is created and placed by hand.
  LabelP.add(13).setBackStyle(0);
  LabelP[13].setAlignment(1);
  FrmTiempos.setBackStyle(0);
  FrmTiempos.setFont(fuente(9, true));
  // The option's index is the value stored in param.fijacion, so the options must keep the order
  // of TipoFijacion.
  for (int i = 0; i < NumeroTiposFijacion; ++i) OptFija.add(i).setFont(fuente(9, true));
  ChkFlash.setText(QStringLiteral("Flash"));
  ChkFlash.setFont(fuente(9, true));
  for (int i = 1; i <= 2; ++i) {
    Label6A.add(i).setBackStyle(0);
    Label6A[i].setFont(fuente(10, true));
  }
  // Swatch i has its caption at Label6 index 10 + i, so swatch 2 goes with Label6[12]. The click
  // handler takes the 10 off again.
  for (int i = 0; i <= 3; ++i) {
    ColPer.add(i).setBorderStyle(1);
    Label6.add(10 + i).setText(QStringLiteral("Color %1").arg(i));
  }
  Label6.add(14);
  for (int i : {3, 5}) Label6.add(i);
  // Styles whatever the array holds at this point, so it must follow the last Label6.add.
  for (Label* l : Label6.elements()) {
    l->setBackStyle(0);
    l->setAlignment(2);
    l->setFont(fuente(8, true));
  }
  for (int i = 0; i <= 4; ++i) {
    Label3.add(i).setAlignment(2);
    Label3[i].setBackStyle(0);
    Label3[i].setFont(fuente(9, true));
  }
  for (int k = 0; k <= 1; ++k) ColFon.add(k).setBorderStyle(1);
  for (Shape* s : {&ShPer, &ShFon}) {
    s->setShape(ShapeKind::Rectangle);
    s->setFillStyle(FillStyle::Transparent);
    s->setBorderStyle(BorderStyle::Solid);
    s->setBorderWidth(3);
  }
  CmdOrden.setText(QStringLiteral("1-2-3"));
  CmdElige.setText(QStringLiteral("..."));
  Colores.setBorderStyle(1);
  Colores.hide();
  const ColorRGB eleccion[] = {{0, 255, 0}, {255, 0, 0}, {0, 0, 255}};  // order 1 green, 2 red, 3 blue
  // Elige counts from 1 because its index is stored as the picked channel and 0 means that nothing
  // is picked.
  for (int s = 1; s <= 3; ++s) {
    Elige.add(s).setBorderStyle(1);
    Elige[s].setBackColor(Rgb(eleccion[s - 1]));
  }
  Label6C.add(8).setBackStyle(0);
  Label6C[8].setFont(fuente(8, true));
  for (int i = 0; i <= 3; ++i) {
    MarcoPrefe.add(i).setStretch(true);
    Label& l = TexCmd2.add(i);
    l.setAutoSize(true);
    l.setFont(fuente(9, true));
    l.setBackStyle(0);
    l.hide();
  }
  // Each icon lies inside a frame picture of MarcoPrefe; bringing the buttons to the front keeps
  // the frames from covering them.
  for (PictureButton* b : {&CmdGrabaPrefe, &CmdAyuda2, &CmdHome, &CmdDefecto}) b->zOrder(0);
  for (int i = 0; i <= 3; ++i) {
    Label& l = TexCmd4.add(i);
    l.setAutoSize(true);
    l.setFont(fuente(9, true));
    l.setBackColor(syscolor::WindowBackground);
    l.setBorderStyle(1);
    l.setForeColor(rgb(0, 0, 192));
    l.hide();
  }
}

// Binds the handlers once; they reach the controls through this, so the window must outlive them.
// A row's label and its box both lead to EligeDato, which lets a click on either one select the
// row.
void VentanaCampo::conectaPreferencias() {
  CmdAjustes.Click = [this] { CmdAjustes_Click(); };
  CmdHome.Click = [this] { CmdHome_Click(); };
  CmdDefecto.Click = [this] { CmdDefecto_Click(); };
  CmdGrabaPrefe.Click = [this] { GrabaPreferencias(); };
  CmdAyuda2.Click = [this] { CmdAyuda2_Click(); };
  LabelP.Click = [this](int fila) { EligeDato(fila); };
  Dato2.Click = [this](int fila) { EligeDato(fila); };
  Dato2.KeyPress = [this](int fila, int& k) { Dato2_KeyPress(fila, k); };
  Dato2.LostFocus = [this](int fila) { Dato2_LostFocus(fila); };
  OptFija.Click = [this](int i) { OptFija_Click(i); };
  ChkFlash.Click = [this] { ChkFlash_Click(); };
  ColPer.Click = [this](int i) { EligeColor(i); };
  Label3.Click = [this](int i) { EligeColor(i); };
  Label6.Click = [this](int i) {
    if (i >= 10 && i <= 14) EligeColor(i - 10);  // the other labels select nothing
  };
  ColFon.Click = [this](int k) { ColFon_Click(k); };
  CmdOrden.Click = [this] { CmdOrden_Click(); };
  CmdElige.Click = [this] { CmdElige_Click(); };
  Elige.Click = [this](int s) { Elige_Click(s); };
  // Hover captions: each icon shows its own and hides the other three; each goes when the
  // pointer leaves its icon.
  PictureButton* iconos[] = {&CmdGrabaPrefe, &CmdAyuda2, &CmdHome, &CmdDefecto};
  // The index is captured by value and the pointer array is not captured at all, since both are
  // gone when the handler runs. The array order ties icon i to caption TexCmd2[i].
  for (int i = 0; i <= 3; ++i) {
    iconos[i]->MouseMove = [this, i](int, int, double, double) {
      for (Label* l : TexCmd2.elements()) l->setVisible(l->index() == i);
      TexCmd2[i].zOrder(0);
    };
    iconos[i]->setHoverCaption(&TexCmd2[i]);
  }
  for (CommandButton* b : {&CmdOrden, &CmdElige})
    b->MouseMove = [this](int, int, double, double) {
      // The caption's position is given in window coordinates, so the offsets of the panel, the
      // frame and the button are added up. Both buttons use this one caption, placed under
      // CmdOrden even when the pointer is over CmdElige.
      TexCmd4[3].move(Preferen.left() + Frame8.left() + CmdOrden.left(),
                      Preferen.top() + Frame8.top() + CmdOrden.top() + CmdOrden.height() + 60);
      TexCmd4[3].show();
      TexCmd4[3].zOrder(0);
    };
  // The caption of these two buttons goes when the pointer next moves over the frame around them,
  // or over the panel further out.
  Frame8.MouseMove = [this](int, int, double, double) { TexCmd4[3].hide(); };
  Preferen.MouseMove = [this](int, int, double, double) {
    for (Label* l : TexCmd2.elements()) l->hide();
    TexCmd4[3].hide();
  };
}

// Places and colours the panel from the unit h, the window size and the theme. It adds no
// controls, so it can run again when any of these change. Positions are in twips, and one row is
// half of h: with h = 480 a row is 240.
void VentanaCampo::colocaPreferencias(int h) {
  const Tema& t = colores;
  const double r = RedondeaEntero(0.5 * h);  // one row
  Preferen.move(0, 0, width(), height());
  Preferen.setBackColor(t[1]);
  LblPreferencias.move(0, RedondeaEntero(0.3 * h), width(), h);
  LblPreferencias.setForeColor(t[3]);
  // Parameters: a title row, the rows, the time heading and the time rows.
  const int filas = static_cast<int>(std::size(kFilasPrefe) + std::size(kFilasTiempo)) + 2;
  // Ten parameter rows, four time rows, the title row and the time heading make 16 rows. With rows
  // of 240 the frame is 16 * 240 + 120 = 3960 high.
  FrmParam.move(RedondeaEntero(0.5 * h), RedondeaEntero(1.5 * h), 10 * h, filas * r + 120);
  LabelP[13].move(FrmParam.width() - 3 * h - 120, 0, 3 * h, r);
  // Starts one row down to leave room for the column heading. The lambda below moves y on after
  // each row, so the order of its calls fixes the layout.
  int y = RedondeaEntero(r);
  auto coloca = [&](int fila) {
    LabelP[fila].move(120, y, 7 * h, r);
    Dato2[fila].move(7.5 * h, y + 30, 2.5 * h - 240, r - 60);
    y += RedondeaEntero(r);
  };
  for (int fila : kFilasPrefe) coloca(fila);
  FrmTiempos.move(120, y, 7 * h, r);
  y += RedondeaEntero(r);
  for (int fila : kFilasTiempo) coloca(fila);
  // Colours and fixation side by side, the angles and the preview below them.
  const double derecha = FrmParam.left() + FrmParam.width() + 0.5 * h;
  Frame8.move(derecha, FrmParam.top(), 6.5 * h, 7 * r);
  for (int i = 0; i <= 3; ++i) {
    const double x = 120 + i * 1.5 * h;
    ColPer[i].move(x, r, 1.2 * h, r);
    Label6[10 + i].move(x - 120, 2 * r, 1.5 * h, r);
    Label3[i].move(x, 3 * r, 1.2 * h, r);
  }
  Label6[14].move(120, 4 * r, 3 * h, r);
  Label3[4].move(3 * h + 120, 4 * r, 1.2 * h, r);
  Label6[3].move(120, 5 * r, 1.5 * h, r);
  ColFon[0].move(1.5 * h + 120, 5 * r, 1.2 * h, r);
  ColFon[1].move(3 * h + 120, 5 * r, 1.2 * h, r);
  CmdOrden.move(4.6 * h, 4 * r, 1.6 * h, r);
  CmdElige.move(4.6 * h, 5 * r + 60, 0.8 * h, r);
  Label6[5].move(5.4 * h, 5 * r + 60, 0.9 * h, r);
  // Opens in the gap between the colour frame and the angle frame. With h = 480 it runs from 60 to
  // 660 below the colour frame, while Frame5 starts at 1728.
  Colores.move(Frame8.left(), Frame8.top() + Frame8.height() + 60, Frame8.width(), 2 * r + 120);
  for (int s = 1; s <= 3; ++s) Elige[s].move(120 + (s - 1) * 1.5 * h, 60, 1.2 * h, r);
  Label6C[8].move(120, r + 60, Colores.width() - 240, r);
  Frame4.move(Frame8.left() + Frame8.width() + 120, FrmParam.top(), 4.3 * h, 7 * r);
  // The options fill the rows from 1 on and the flash box has row 6, so a sixth fixation kind
  // would land on it unless the frame is laid out again.
  for (int i = 0; i < NumeroTiposFijacion; ++i) OptFija[i].move(120, (i + 1) * r, 4 * h, r);
  ChkFlash.move(120, 6 * r, 4 * h, r);
  // Below the slider and its bound boxes, its preview a square of its width under it.
  Frame5.move(derecha, Frame8.top() + Frame8.height() + 3.6 * h, 5 * h, 3 * r);
  Label6A[1].move(120, r, Frame5.width() - 240, r);
  Label6A[2].move(120, 2 * r, Frame5.width() - 240, r);
  // The icons under the parameters.
  const UnidadesCampo u = CalculaUnidades(RedondeaEntero(height()));
  const QImage marco = IconoBoton(Icono::Marco, platform::twipsToPixels(u.celda));
  const QImage imagenes[] = {IconoBoton(Icono::Prefe, platform::twipsToPixels(u.boton)), IconoBoton(Icono::Ayuda, platform::twipsToPixels(u.boton)),
                             IconoBoton(Icono::Vuelve, platform::twipsToPixels(u.boton)), ImagenCampo(IconoCampo::Defecto, platform::twipsToPixels(u.boton))};
  // Must keep the order used in conectaPreferencias and in imagenes, or an icon would show another
  // one's picture or caption.
  PictureButton* iconos[] = {&CmdGrabaPrefe, &CmdAyuda2, &CmdHome, &CmdDefecto};
  const double arribaIconos = FrmParam.top() + FrmParam.height() + 0.5 * h;
  for (int i = 0; i <= 3; ++i) {
    const double x = FrmParam.left() + i * 1.3 * u.celda;
    MarcoPrefe[i].move(x, arribaIconos, u.celda, u.celda);
    MarcoPrefe[i].setPicture(marco);
    iconos[i]->move(x + u.margen, arribaIconos + u.margen, u.boton, u.boton);
    iconos[i]->setPicture(imagenes[i]);
    TexCmd2[i].move(x, arribaIconos + u.celda);
    TexCmd2[i].setForeColor(t[3]);
  }
  // Theme colours.
  for (Frame* f : {&FrmParam, &Frame4, &Frame5, &Frame8, &Colores}) {
    f->setBackColor(t[1]);
    f->setForeColor(t[3]);
  }
  for (Label* l : LabelP.elements()) l->setForeColor(t[3]);
  for (TextBox* c : Dato2.elements()) {
    c->setBackColor(t[1]);
    c->setForeColor(t[3]);
  }
  for (Control* c : std::initializer_list<Control*>{&FrmTiempos, &ChkFlash}) c->setForeColor(t[3]);
  ChkFlash.setBackColor(t[1]);
  for (OptionButton* o : OptFija.elements()) {
    o->setBackColor(t[1]);
    o->setForeColor(t[3]);
  }
  for (Label* l : Label6.elements()) l->setForeColor(t[3]);
  for (Label* l : Label6A.elements()) l->setForeColor(t[3]);
  for (Label* l : Label3.elements()) l->setForeColor(t[3]);
  Label6C[8].setForeColor(t[3]);
  for (Shape* s : {&ShPer, &ShFon}) s->setBorderColor(t[5]);
  // Comes last because the two markers are placed around swatches that have only now received
  // their positions.
  MuestraOpcionesPreferencias();
}

// The fixation option, the flash box and the two colour markers show the model.
void VentanaCampo::MuestraOpcionesPreferencias() {
  // The clamp keeps a stored value outside the known kinds from indexing a missing option; a value
  // too high shows the last kind.
  const int tipo = std::clamp(param.fijacion, 0, NumeroTiposFijacion - 1);
  OptFija[tipo].setValue(true);
  ChkFlash.setValue(param.flash != 0 ? 1 : 0);
  // The flash applies to the ball alone, so its box is greyed for the other kinds.
  ChkFlash.setEnabled(tipo == static_cast<int>(TipoFijacion::Bola));
  const int fila = std::clamp(param.filaColor, 0, 4);
  // Rows 0 to 3 have a swatch to mark. Row 4 has none, so the frame goes around its number
  // instead.
  const Label& marcado = fila <= 3 ? ColPer[fila] : Label3[4];
  // The marker extends 60 beyond the swatch on each side: a swatch at (120, 240) of 576 by 240
  // gets a marker at (60, 180) of 696 by 360.
  ShPer.move(marcado.left() - 60, marcado.top() - 60, marcado.width() + 120, marcado.height() + 120);
  const Label& fondo = ColFon[param.color.fondo == 0 ? 0 : 1];
  ShFon.move(fondo.left() - 60, fondo.top() - 60, fondo.width() + 120, fondo.height() + 120);
  // While a channel is being picked the markers are hidden, because a click on a row then assigns
  // a colour as well as selecting the row.
  ShPer.setVisible(!eligiendoColor);
  ShFon.setVisible(!eligiendoColor);
}

// Opens the panel in a known state: the order button starts its cycle again and no channel is
// picked. The picking state is cleared before the preview is drawn, as the preview reads it.
void VentanaCampo::CmdAjustes_Click() {
  CierraPaneles();
  panelPreferencias = true;
  pulsacionOrden = 0;
  Label5.hide();
  Preferen.show();
  Preferen.zOrder(0);
  OcultaLeyendas(2);
  Colores.hide();
  eligiendoColor = false;
  colorElegido = 0;
  MuestraDatos();
  MuestraOpcionesPreferencias();
  AplicaColores();
  DibujaMuestraPreferencias();
  colocaDeslizador();
}

void VentanaCampo::CmdHome_Click() {
  if (Ayuda.exists(diapositiva)) Ayuda[diapositiva].hide();
  Preferen.hide();
  TexCmd4[3].hide();
  // Must run while panelPreferencias is still true. With the flag cleared, LeeDatos would read the
  // main screen's boxes and values typed here but not confirmed would be missed.
  LeeDatos();
  OcultaDeslizador();
  panelPreferencias = false;
  colocaDeslizador();
  AplicaColores();
  CalculaPantalla();
  MuestraDatos();
  DibujaMuestra();
}

void VentanaCampo::CmdAyuda2_Click() {
  // The preferences are explained on the third slide.
  if (ultimaDiapositiva <= 0) return;
  // Slides count from 0, so the third is index 2. With only two slides the result is 1, the last
  // one.
  diapositiva = std::min(2, ultimaDiapositiva - 1);
  ayudaVisible = true;
  MuestraDiapositiva(diapositiva);
}

// What the open panel's boxes show goes into the table. A box still holding the text it was
// given stands for the value the table holds; one holding a value typed and not yet confirmed
// is taken as Enter takes it.
void VentanaCampo::LeeDatos() {
  // Comparing with the text last shown avoids feeding an untouched box back into the table, where
  // digits dropped for display would be lost. The record is kept per box, by its address.
  const auto toma = [this](TextBox& caja, int fila) {
    if (caja.text() != textoMostrado_.value(&caja)) TomaValorFila(fila, caja.text());
  };
  if (panelPreferencias) {
    for (TextBox* caja : Dato2.elements()) toma(*caja, caja->index());
  } else {
    // On the main screen these rows are spread over two control arrays, so each list names the
    // rows its array holds.
    for (int fila : {FilaDistancia, FilaMeridianos}) toma(Dato1[fila], fila);
    for (int fila : {FilaCentral, FilaBlanco, FilaCiegoX, FilaCiegoY}) toma(DatoA[fila], fila);
  }
  MuestraDatos();
}

// Setting keyAscii to 0 swallows the key. Escape empties the box but takes no value yet; Enter
// follows the same path as leaving the box, so the two cannot differ.
void VentanaCampo::Dato2_KeyPress(int fila, int& keyAscii) {
  if (!Dato2.exists(fila)) return;
  if (keyAscii == key::Escape) {
    Dato2[fila].setText(QString());
    keyAscii = 0;
  } else if (keyAscii == key::Enter) {
    keyAscii = 0;
    Dato2_LostFocus(fila);
  }
}

void VentanaCampo::Dato2_LostFocus(int fila) {
  if (!Dato2.exists(fila)) return;
  // The table is updated first and the boxes are then filled from it, so what is shown afterwards
  // is the value held and not the text typed. The slider follows that value too.
  TomaValorFila(fila, Dato2[fila].text());
  MuestraDatos();
  ColocaDeslizador();
  ActualizaOpciones();
}

void VentanaCampo::OptFija_Click(int indice) {
  if (indice < 0 || indice >= NumeroTiposFijacion) return;
  param.fijacion = indice;
  // Changing the kind leaves param.flash as it was, so the choice is still there when the ball is
  // selected again.
  ChkFlash.setEnabled(indice == static_cast<int>(TipoFijacion::Bola));
  DibujaMuestraPreferencias();
}

void VentanaCampo::ChkFlash_Click() {
  param.flash = ChkFlash.value() == 1 ? 1 : 0;
  ShC.show();
  ShR.show();
  DibujaMuestraPreferencias();
}

void VentanaCampo::DibujaMuestraPreferencias() {
  // Setting options while the settings load can fire these handlers; the preview waits until
  // loading is over.
  if (flags.cargando) return;
  DetieneMarcas();
  Campo.setBackColor(Rgb(coloresMedida.tablero));
  const double lado = Frame5.width();
  // The preview uses the same Campo control as the test's board, shrunk to a square as wide as
  // Frame5. Campo is placed in window coordinates, so it has to be raised above the panel.
  Campo.move(Preferen.left() + Frame5.left(), Preferen.top() + Frame5.top() + Frame5.height() + 240, lado, lado);
  Campo.show();
  Campo.zOrder(0);
  // The grey-level row leaves the mark and the angles out.
  if (param.filaColor != 4 || eligiendoColor) {
    PreparaFijacion();
    angulos = CalculaAnguloMaximo(pantalla, param.distancia);
    if (angulos) {
      // The maximum angle's row reaches the screen's largest horizontal angle, and never
      // falls to its lowest value (the slider needs a range).
      LimiteFilaCampo& l = param.limites[FilaAnguloMaximo];
      // For a lower bound of 40, a screen reaching 52.6 degrees gives an upper bound of 53, while
      // one reaching 32.4 gives 41. When no angles can be calculated, the bound and both labels
      // keep their earlier contents.
      l.alto = std::max(l.bajo + 1, RedondeaEntero(angulos->horizontal));
      const QString grados = texto(QStringLiteral("grados"));
      Label6A[1].setText(QStringLiteral("Horizontal: ") + TextoSimple(angulos->horizontal, separadorLocal) + grados);
      Label6A[2].setText(QStringLiteral("Vertical: ") + TextoSimple(angulos->vertical, separadorLocal) + grados);
    }
  }
  ShR.show();
  LabelP[FilaDistancia].setText(LabelD[FilaDistancia].text());
}

// Selects a colour row and, while picking, also assigns the picked channel. The levels of the five
// rows follow one another in the table from FilaNivelColor, so row 2 opens the slider on
// FilaNivelColor + 2.
void VentanaCampo::EligeColor(int fila) {
  if (fila < 0 || fila > 4) return;
  param.filaColor = fila;
  // Rows 0 and 4 have no hue to assign, so there a click just selects. With blue (3) picked, a
  // click on row 1 puts 3 in ordenes[0] and swaps map colours 3 and 1; picking the row's own
  // number leaves the map unchanged.
  if (eligiendoColor && fila >= 1 && fila <= 3 && colorElegido > 0) {
    // The hue takes the picked channel; the comparison maps' fill colours trade places.
    param.color.ordenes[static_cast<size_t>(fila - 1)] = colorElegido;
    std::swap(param.coloresMapa[static_cast<size_t>(colorElegido)], param.coloresMapa[static_cast<size_t>(fila)]);
  }
  MuestraOpcionesPreferencias();
  AplicaColores();
  DibujaMuestraPreferencias();
  // The slider in the colour row's grey mode: 0 to 255, the knob at the row's level.
  EligeDato(FilaNivelColor + fila);
}

void VentanaCampo::ColFon_Click(int indice) {
  if (indice < 0 || indice > 1) return;
  param.color.fondo = indice;
  MuestraOpcionesPreferencias();
  AplicaColores();
  DibujaMuestraPreferencias();
  // The slider in the background grey mode: the knob at the grey the board shows.
  EligeDato(FilaFondoGris);
}

void VentanaCampo::CmdOrden_Click() {
  // The press count goes in before it is raised, so the first press after opening the panel passes
  // 0.
  CambiaOrden(param.color, pulsacionOrden++);
  AplicaColores();
  DibujaMuestraPreferencias();
}

void VentanaCampo::CmdElige_Click() {
  // The new state is taken from the strip's visibility, which makes the button a toggle. The
  // picked channel is dropped on opening and on closing, so an old pick cannot act on a later row
  // click.
  eligiendoColor = !Colores.visible();
  Colores.setVisible(eligiendoColor);
  if (eligiendoColor) Colores.zOrder(0);
  colorElegido = 0;
  MuestraOpcionesPreferencias();
}

void VentanaCampo::Elige_Click(int indice) {
  // Just remembers the channel; the model changes at the next click on rows 1 to 3, in EligeColor.
  if (indice >= 1 && indice <= 3) colorElegido = indice;
}

void VentanaCampo::CmdDefecto_Click() {
  // The built-in values; the editing limits stay as they are. The file is written when the
  // message panel next closes.
  const std::array<LimiteFilaCampo, FilasCampo> limites = param.limites;
  param = ParametrosDefectoBoton();
  param.limites = limites;
  flags.porDefecto = true;
  flags.preferenciasPorGrabar = true;
  // The five measure boxes lie outside this panel and mirror param.medida, so they are brought
  // into line by hand.
  for (int i = 0; i <= 4; ++i) ChkMedida[i].setValue(param.medida[static_cast<size_t>(i)]);
  MuestraDatos();
  MuestraOpcionesPreferencias();
  AplicaColores();
  ActualizaOpciones();
}

}  // namespace veq
