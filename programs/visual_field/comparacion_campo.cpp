/*
 * Compares up to three stored results of the current patient, one slot per row with its pair of
 * maps, its captions and its area box. A click on the list fills the slot in ranura, and ficheros
 * remembers the name each slot holds. DibujaRanura reads that file into the window's working state
 * before drawing, so the state belongs to the last slot read. CmdFigura_Click therefore saves the
 * operator's state first and CmdSalirC_Click gives it back. Fill and smoothing are common to the
 * slots, and changing either reads every occupied slot again.
 */
#include "programs/visual_field/comparacion_campo.h"

#include "common/nombre_resultado.h"
#include "common/numeros.h"
#include "platform/files.h"
#include "programs/visual_field/disposicion_campo.h"
#include "programs/visual_field/ventana_campo.h"
#include "shell/iconos.h"

#include <algorithm>
#include <cmath>

namespace veq {

using namespace platform;

namespace {

const Color kElegido = rgb(192, 192, 255);
const Color kBlanco = rgb(255, 255, 255);

}  // namespace

std::vector<PruebaListada> ListaPruebasCampo(const QStringList& nombres, const QString& paciente) {
  std::vector<PruebaListada> lista;
  for (const QString& nombre : nombres) {
    const qsizetype abre = nombre.indexOf(QLatin1Char('('));
    // The ID is the text before the first parenthesis and must match whole; a name without a
    // parenthesis is passed over.
    if (abre < 0 || nombre.left(abre) != paciente) continue;
    // Positions count from the parenthesis: ten characters of date, one separator skipped, then
    // six of time.
    const QString fecha = nombre.mid(abre + 1, 10);
    const QString hora = nombre.mid(abre + 12, 6);
    PruebaListada p;
    p.nombre = nombre;
    p.etiqueta = fecha + QLatin1Char('/') + hora;
    // Keeps the digits and drops the separators: a date laid out yyyy-mm-dd and a time starting
    // hh-mm become yyyymmddhhmm. With fixed widths and the year first, comparing the keys as text
    // compares the times.
    p.clave = fecha.left(4) + fecha.mid(5, 2) + fecha.mid(8, 2) + hora.left(2) + hora.mid(3, 2);
    lista.push_back(p);
  }
  // Newest first; results of the same minute keep the folder's order.
  std::stable_sort(lista.begin(), lista.end(),
                   [](const PruebaListada& a, const PruebaListada& b) { return a.clave > b.clave; });
  return lista;
}

// The casts to Container pick the constructor that takes a parent; an argument of the frame's own
// type would select the copy constructor instead.
ComparacionCampo::ComparacionCampo(VentanaCampo& ventana)
    : Comparador(ventana),
      Frame10(static_cast<Container&>(Comparador)),
      ListaPruebas(Frame10),
      Label14(Frame10, QStringLiteral("Label14")),
      Pantallica(Frame10, QStringLiteral("Pantallica")),
      Relleno(Frame10, QStringLiteral("Relleno")),
      CmdSmooth(Frame10),
      CmdAyuda3(Frame10),
      CmdPrintP(Frame10),
      CmdSalirC(Frame10),
      FrmMarca(Comparador, QStringLiteral("FrmMarca")),
      Marca(Comparador, QStringLiteral("Marca")),
      Lbl1(Comparador, QStringLiteral("Lbl1")),
      Lbl2(Comparador, QStringLiteral("Lbl2")),
      Lbl3(Comparador, QStringLiteral("Lbl3")),
      FrmArea(Comparador, QStringLiteral("FrmArea")),
      LblA(Comparador, QStringLiteral("LblA")),
      Frame3(static_cast<Container&>(Comparador)),
      IDGR(Frame3),
      v(ventana) {
  const struct {
    Control* c;
    const char* n;
  } nombres[] = {{&Comparador, "Comparador"}, {&Frame10, "Frame10"}, {&ListaPruebas, "ListaPruebas"},
                 {&CmdSmooth, "CmdSmooth"},   {&CmdAyuda3, "CmdAyuda3"}, {&CmdPrintP, "CmdPrintP"},
                 {&CmdSalirC, "CmdSalirC"},   {&Frame3, "Frame3"},   {&IDGR, "IDGR"}};
  for (const auto& n : nombres) n.c->setName(QString::fromLatin1(n.n));
  Comparador.setBorderStyle(0);
  Comparador.hide();
  Frame10.setBorderStyle(1);
  Frame3.setBorderStyle(1);
  Frame3.hide();
  IDGR.setBackStyle(0);
  IDGR.setFontSize(14);
  IDGR.setFontBold(true);
  CmdSmooth.setText(QStringLiteral("Bézier"));
  for (int s = 0; s <= 2; ++s) {
    Label14.add(s).setBackStyle(0);
    Pantallica.add(s).setBorderStyle(1);
    Frame& m = FrmMarca.add(s);
    m.setBorderStyle(1);
    m.hide();
    Frame& a = FrmArea.add(s);
    a.setBorderStyle(1);
    a.hide();
  }
  // The captions of a slot live in its boxes; the arrays are the window's, numbered by slot.
  for (int s = 0; s <= 2; ++s) {
    for (ControlArray<Label>* l : {&Marca, &Lbl1, &Lbl2, &Lbl3}) {
      Label& x = l->add(s);
      x.setBackStyle(0);
    }
    Marca[s].setFontBold(true);
    // Two area labels for each slot, one per eye, at 2 * s + k: slot 1 owns labels 2 and 3.
    for (int k = 0; k <= 1; ++k) LblA.add(2 * s + k).setBackStyle(0);
  }
  for (int c = 0; c <= 3; ++c) {
    Label& r = Relleno.add(c);
    r.setBorderStyle(1);
    r.setAlignment(2);
    r.setText(QString::number(c));
    r.setBackColor(kBlanco);
  }
  // The handlers capture this, so the object must stay at its address for as long as the controls
  // can call them.
  Pantallica.Click = [this](int i) { Pantallica_Click(i); };
  ListaPruebas.Click = [this] { ListaPruebas_Click(); };
  Relleno.Click = [this](int i) { Relleno_Click(i); };
  CmdSmooth.Click = [this] { CmdSmooth_Click(); };
  CmdSalirC.Click = [this] { CmdSalirC_Click(); };
  CmdPrintP.Click = [this] { CmdPrintP_Click(); };
  CmdAyuda3.Click = [this] { CmdAyuda3_Click(); };
  // Only the box is hidden; the slot keeps its file name, so a later change of fill or smoothing
  // still draws it.
  FrmMarca.Click = [this](int s) { FrmMarca[s].hide(); };
  Frame3.Click = [this] { v.DibujaMuestra(); };
}

void ComparacionCampo::Conecta() {
  // Hover captions: each icon its own, the panel none.
  PictureButton* iconos[] = {&CmdAyuda3, &CmdPrintP, &CmdSalirC};
  for (int i = 0; i <= 2; ++i) {
    // The index is captured by value because the handler runs long after this loop has ended.
    iconos[i]->MouseMove = [this, i](int, int, double, double) {
      for (int k = 0; k <= 2; ++k) v.TexCmd4[k].setVisible(k == i);
      v.TexCmd4[i].zOrder(0);
    };
    iconos[i]->setHoverCaption(&v.TexCmd4[i]);
  }
  Frame10.MouseMove = [this](int, int, double, double) {
    for (int k = 0; k <= 2; ++k) v.TexCmd4[k].hide();
  };
}

// The list, the slot and fill buttons and the icons in the control panel at the left; each
// slot's caption box right of it, 240 left of the left-eye maps, centred on its row.
void ComparacionCampo::Coloca() {
  const double W = v.width(), H = v.height();
  Comparador.move(0, 0, W, H);
  ResultadosCampo& r = v.resultados;
  const double bordeMapas = r.Figura[1].left() - 240;
  // Half the room left of the maps, held between 1200 and 3600: an edge at 5000 gives 2500, one at
  // 2000 gives 1200.
  const double anchoCaja = std::min(3600.0, std::max(1200.0, bordeMapas / 2));
  const double fila = 300;
  for (int s = 0; s <= 2; ++s) {
    const PictureBox& f = r.Figura[2 * s];
    // Four rows and 120 of padding make 1320, centred on the map: a map at 1000 and 3000 high puts
    // the box at 1840.
    FrmMarca[s].move(bordeMapas - anchoCaja, f.top() + (f.height() - 4 * fila - 120) / 2, anchoCaja, 4 * fila + 120);
    Marca[s].move(FrmMarca[s].left() + 60, FrmMarca[s].top() + 60, anchoCaja - 120, fila);
    Lbl1[s].move(Marca[s].left(), Marca[s].top() + fila, anchoCaja - 120, fila);
    Lbl2[s].move(Marca[s].left(), Marca[s].top() + 2 * fila, anchoCaja - 120, fila);
    Lbl3[s].move(Marca[s].left(), Marca[s].top() + 3 * fila, anchoCaja - 120, fila);
    FrmArea[s].move(FrmMarca[s].left(), FrmMarca[s].top() + FrmMarca[s].height(), anchoCaja, 2 * fila + 120);
    for (int k = 0; k <= 1; ++k)
      LblA[2 * s + k].move(FrmArea[s].left() + 60, FrmArea[s].top() + 60 + k * fila, anchoCaja - 120, fila);
  }
  // The boxes' captions are children of the screen, over their boxes.
  for (ControlArray<Label>* l : {&Marca, &Lbl1, &Lbl2, &Lbl3, &LblA})
    for (Label* x : l->elements()) x->zOrder(0);
  Frame3.move(FrmMarca[0].left(), 120, anchoCaja, 600);
  IDGR.move(60, 60, anchoCaja - 120, 480);
  // Leaves 240 between the control panel and the caption boxes: boxes starting at 3000 give a
  // width of 2640, which ends at 2760. The panel is never narrower than 2400.
  const double ancho = std::max(2400.0, FrmMarca[0].left() - 360);
  Frame10.move(120, 120, ancho, H - 240);
  const double m = 120;
  double y = m;
  for (int s = 0; s <= 2; ++s) {
    Pantallica[s].move(m, y, 600, fila);
    Label14[s].move(m + 720, y, ancho - 840 - m, fila);
    y += fila + 60;
  }
  y += m;
  // Four fill buttons share the width with three gaps of 60: 2640 gives 555 each. Rounding down
  // keeps the fourth within the margin.
  const double lado = std::floor((ancho - 2 * m - 3 * 60) / 4);
  for (int c = 0; c <= 3; ++c) Relleno[c].move(m + c * (lado + 60), y, lado, fila);
  y += fila + m;
  CmdSmooth.move(m, y, ancho - 2 * m, fila + 60);
  y += fila + 60 + m;
  const UnidadesCampo u = CalculaUnidades(RedondeaEntero(H));
  // Top of the icon row, counted up from the panel's bottom; the list gets the height between the
  // smoothing button and this row, or one row at least.
  const double abajo = H - 240 - u.celda - 2 * m;
  ListaPruebas.move(m, y, ancho - 2 * m, std::max(fila, abajo - y - m));
  // The three icons in a row; on a narrow panel smaller, so that the last stays inside it.
  const double icono = std::min<double>(u.boton, std::floor((ancho - 2 * m - 2 * 60) / 3));
  // The step is limited so that the third icon ends at the right margin at the latest: in a panel
  // 2400 wide with icons of 680 it is at most 740, and 120 + 1480 + 680 = 2280.
  const double paso = std::min(1.2 * u.celda, std::floor((ancho - 2 * m - icono) / 2));
  // Drawn for the icon's size in pixels, which depends on the layout, so the pictures are made
  // again each time.
  const QImage imagenes[] = {IconoBoton(Icono::Ayuda, platform::twipsToPixels(icono)), IconoBoton(Icono::Imprime, platform::twipsToPixels(icono)),
                             IconoBoton(Icono::Vuelve, platform::twipsToPixels(icono))};
  PictureButton* iconos[] = {&CmdAyuda3, &CmdPrintP, &CmdSalirC};
  for (int i = 0; i <= 2; ++i) {
    const double x = m + i * paso;
    iconos[i]->move(x, abajo, icono, icono);
    iconos[i]->setPicture(imagenes[i]);
    // The panel's own position is added because these captions belong to the window, not to
    // Frame10.
    v.TexCmd4[i].move(Frame10.left() + x, Frame10.top() + abajo + icono + 30);
  }
  AplicaTema();
}

void ComparacionCampo::AplicaTema() {
  const Tema& t = v.def.temas[temaClaro ? 1 : 0];
  Comparador.setBackColor(t[1]);
  Frame10.setBackColor(t[2]);
  for (int s = 0; s <= 2; ++s) {
    FrmMarca[s].setBackColor(t[1]);
    FrmArea[s].setBackColor(t[1]);
    for (Label* l : {&Marca[s], &Lbl1[s], &Lbl2[s], &Lbl3[s], &Label14[s], &LblA[2 * s], &LblA[2 * s + 1]})
      l->setForeColor(t[3]);
    v.TexCmd4[s].setForeColor(t[3]);
  }
  Frame3.setBackColor(t[1]);
  IDGR.setBackColor(t[1]);
  IDGR.setForeColor(t[3]);
  ListaPruebas.setBackColor(t[1]);
  ListaPruebas.setForeColor(t[3]);
  // The button shows the smoothing state by its colour, so a change of theme has to set it again
  // from the option.
  CmdSmooth.setBackColor(v.param.opciones[OpcionInterpola] != 0 ? kElegido : syscolor::ButtonFace);
  Comparador.refresh();
}

void ComparacionCampo::CmdFigura_Click() {
  v.CierraPaneles();
  // Must come before a slot is read. The search panel uses the same store, so only one state can
  // be kept aside at a time.
  v.busqueda.GuardaEstado();
  BuscaPruebas();
  IDGR.setText(QStringLiteral("ID: ") + v.idPaciente);
  // A copy of the window's flag, which lets printing switch the theme here without touching the
  // window's.
  temaClaro = v.flags.temaClaro;
  Comparador.show();
  Comparador.zOrder(0);
  v.Campo.hide();
  AbreComparador();
}

void ComparacionCampo::AbreComparador() {
  ResultadosCampo& r = v.resultados;
  ranura = 0;
  // An empty name marks a free slot, which the fill and smoothing buttons skip.
  ficheros = {};
  r.disposicionComparacion = true;
  r.disposicionLeida = false;
  // The figures are placed before Coloca, which measures the caption boxes and the control panel
  // from them.
  r.ColocaFiguras();
  Coloca();
  for (int s = 0; s <= 2; ++s) {
    FrmMarca[s].hide();
    FrmArea[s].hide();
    Pantallica[s].setBackColor(s == 0 ? kElegido : kBlanco);
  }
  for (PictureBox* f : r.Figura.elements()) f->hide();
  for (Label* l : Relleno.elements()) l->setBackColor(kBlanco);
}

void ComparacionCampo::BuscaPruebas() {
  for (Image* a : v.Ayuda.elements()) a->hide();
  ListaPruebas.clear();
  // Kept in the same order as the rows of the box, since a click looks the result up by its row.
  pruebas = ListaPruebasCampo(listFiles(v.carpetaResultados), v.idPaciente);
  for (const PruebaListada& p : pruebas) ListaPruebas.addItem(p.etiqueta);
}

void ComparacionCampo::Pantallica_Click(int indice) {
  if (indice < 0 || indice > 2) return;
  // The comparison's help is the last slide; exists covers a window that has none.
  if (v.Ayuda.exists(v.ultimaDiapositiva - 1)) v.Ayuda[v.ultimaDiapositiva - 1].hide();
  ranura = indice;
  for (int s = 0; s <= 2; ++s) Pantallica[s].setBackColor(s == indice ? kElegido : kBlanco);
}

void ComparacionCampo::TextosArea(int s) {
  for (int e = 0; e <= 1; ++e)
    LblA[2 * s + e].setText(v.mensaje(28) + v.texto(QStringLiteral("ojo"), e) + QStringLiteral(" = 0%"));
}

// The slot's file read into the working state and its row drawn; its area box shows while a
// fill is chosen.
void ComparacionCampo::DibujaRanura(int s) {
  ResultadosCampo& r = v.resultados;
  // Taken before the read, which brings in the file's own options.
  const bool suave = v.param.opciones[OpcionInterpola] != 0;
  v.nombreResultado = ficheros[static_cast<size_t>(s)];
  const bool leido = r.LeeResultados();
  v.Campo.hide();
  // The smoothing chosen here holds over the file's own.
  v.param.opciones[OpcionInterpola] = suave ? 1 : 0;
  // The smoothing is already back in the parameters here, so a failed read does not lose the
  // choice for the next slot.
  if (!leido) return;
  // Slot s draws in figures 2 * s and 2 * s + 1, so slot 2 uses 4 and 5.
  r.desplazamiento = 2 * s;
  // The label texts travel through textosArea: handed over before the maps are drawn and copied
  // back afterwards with whatever the drawing wrote.
  for (int e = 0; e <= 1; ++e) r.textosArea[static_cast<size_t>(2 * s + e)] = LblA[2 * s + e].text();
  r.DibujaCampos();
  for (int e = 0; e <= 1; ++e) LblA[2 * s + e].setText(r.textosArea[static_cast<size_t>(2 * s + e)]);
  const bool relleno = std::any_of(r.rellenos.begin(), r.rellenos.end(), [](bool b) { return b; });
  FrmArea[s].setVisible(relleno);
  if (relleno)
    for (int e = 0; e <= 1; ++e) LblA[2 * s + e].zOrder(0);
}

void ComparacionCampo::ListaPruebas_Click() {
  const int i = ListaPruebas.listIndex();
  if (i < 0 || i >= static_cast<int>(pruebas.size())) return;
  if (v.Ayuda.exists(v.ultimaDiapositiva - 1)) v.Ayuda[v.ultimaDiapositiva - 1].hide();
  const PruebaListada& p = pruebas[static_cast<size_t>(i)];
  const int s = ranura;
  ficheros[static_cast<size_t>(s)] = p.nombre;
  v.resultados.disposicionComparacion = true;
  v.resultados.disposicionLeida = false;
  Marca[s].setText(p.etiqueta);
  FrmMarca[s].show();
  // Resets the area texts first, because DibujaRanura starts from what the labels hold.
  TextosArea(s);
  DibujaRanura(s);
  // The captions are written after DibujaRanura because they come from the parameters and
  // measurements its read fills in.
  const ParametrosCampo& q = v.param;
  Lbl1[s].setText(v.texto(QStringLiteral("tipoPlano"), q.estatico) + QStringLiteral("  ") +
                  TextoSimple(q.distancia, v.separadorLocal) + QStringLiteral(" cm"));
  Lbl2[s].setText(v.mensaje(17) + QStringLiteral(" ") + TextoSimple(q.valor[FilaBlanco], v.separadorLocal) +
                  QStringLiteral("º"));
  Lbl3[s].setText(QString::number(v.resultados.medidas().meridianos) + QStringLiteral(" m"));
  for (Label* l : {&Marca[s], &Lbl1[s], &Lbl2[s], &Lbl3[s]}) l->zOrder(0);
}

void ComparacionCampo::Relleno_Click(int indice) {
  if (indice < 0 || indice > 3) return;
  std::array<bool, 4>& rellenos = v.resultados.rellenos;
  // Worked out before the array is cleared, so pressing the active fill turns it off and pressing
  // another replaces it; at most one is on.
  const bool activo = !rellenos[static_cast<size_t>(indice)];
  rellenos = {};
  rellenos[static_cast<size_t>(indice)] = activo;
  for (Label* l : Relleno.elements()) l->setBackColor(kBlanco);
  if (activo) {
    const std::int32_t c = v.param.coloresMapa[static_cast<size_t>(indice)];
    // Red sits in the lowest byte: 255 gives rgb(255, 0, 0) and 65280 gives rgb(0, 255, 0).
    Relleno[indice].setBackColor(rgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
  }
  for (int s = 0; s <= 2; ++s) {
    TextosArea(s);
    // Hidden for every slot; DibujaRanura shows it again only where a result is drawn with a fill
    // on.
    FrmArea[s].hide();
    if (!ficheros[static_cast<size_t>(s)].isEmpty()) DibujaRanura(s);
  }
}

void ComparacionCampo::CmdSmooth_Click() {
  for (Timer* t : {&v.Rciego, &v.Rabre, &v.Apaga, &v.Enciende}) t->setEnabled(false);
  if (v.Ayuda.exists(v.ultimaDiapositiva - 1)) v.Ayuda[v.ultimaDiapositiva - 1].hide();
  // A reference into the shared parameters: DibujaRanura writes the new value back after each
  // file, so the choice carries on from slot to slot.
  int& interpola = v.param.opciones[OpcionInterpola];
  interpola = interpola != 0 ? 0 : 1;
  CmdSmooth.setBackColor(interpola != 0 ? kElegido : syscolor::ButtonFace);
  for (int s = 0; s <= 2; ++s)
    if (!ficheros[static_cast<size_t>(s)].isEmpty()) DibujaRanura(s);
}

void ComparacionCampo::CmdSalirC_Click() {
  ResultadosCampo& r = v.resultados;
  if (v.Ayuda.exists(v.ultimaDiapositiva - 1)) v.Ayuda[v.ultimaDiapositiva - 1].hide();
  v.ayudaVisible = false;
  Comparador.hide();
  for (int k = 0; k <= 2; ++k) v.TexCmd4[k].hide();
  r.OcultaFiguras();
  // Fill, offset and layout flag are cleared before RestauraEstado, which shows the operator's
  // results in the ordinary layout.
  r.rellenos = {};
  r.desplazamiento = 0;
  r.disposicionComparacion = false;
  v.busqueda.RestauraEstado();
  v.DibujaMuestra();
}

// Printed in the light theme with the patient's ID in place of the control panel.
void ComparacionCampo::CmdPrintP_Click() {
  IDGR.setText(QStringLiteral("ID: ") + v.idPaciente);
  Frame10.hide();
  Frame3.show();
  // The screen's theme is put aside and applied again after printing, so the light one lasts only
  // for the print.
  const bool tema = temaClaro;
  temaClaro = true;
  AplicaTema();
  v.ImprimePantalla();
  temaClaro = tema;
  AplicaTema();
  Frame10.show();
  Frame3.hide();
}

// The comparison's help is the last slide.
void ComparacionCampo::CmdAyuda3_Click() {
  const int ultima = v.ultimaDiapositiva - 1;
  // With no slides the index is -1, and leaving before the toggle keeps ayudaVisible as it was.
  if (ultima < 0) return;
  v.ayudaVisible = !v.ayudaVisible;
  if (v.ayudaVisible) {
    v.diapositiva = ultima;
    v.Ayuda[ultima].show();
    v.Ayuda[ultima].zOrder(0);
  } else {
    v.Ayuda[ultima].hide();
  }
}

}  // namespace veq
