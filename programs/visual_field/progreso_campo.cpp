/*
 * Draws a patient's measured areas as a chart over successive results, beside a list of the
 * figures for one eye at a time. CmdProgreso_Click is the way in: it saves the window's state,
 * finds the results, lays out the panel, reads them through LeeProgreso and draws. After that the
 * line, eye and colour handlers change the choice and call DibujaProgreso, which works from
 * memory. The vectors etiquetas, areas and elegidos run in parallel, one entry per readable
 * result, so they must keep the same length and order. CmdClose_Click puts back the state saved at
 * opening.
 */
#include "programs/visual_field/progreso_campo.h"

#include "common/numeros.h"
#include "platform/canvas.h"
#include "platform/capture.h"
#include "platform/printer.h"
#include "programs/visual_field/disposicion_campo.h"
#include "programs/visual_field/ventana_campo.h"
#include "shell/iconos.h"
#include "shell/impresion.h"

#include <algorithm>
#include <cmath>

namespace veq {

using namespace platform;

namespace {

// The number packs blue highest: 244 x 65536 + 237 x 256 + 233 = 16051689.
const Color kFondoProgreso = rgb(233, 237, 244);  // 16051689

}  // namespace

// The next multiple of 5 strictly above the largest area: 12 gives 15, 15 gives 20 and 0 gives 5.
// The scale therefore has a height even when the areas are zero.
float TopeEscalaAreas(float mayor) { return 5.0f * (std::floor(mayor / 5.0f) + 1.0f); }

// Joins the ten characters after the opening bracket and the six after the closing one:
// AB(abcdefghij)123456 becomes a space and abcdefghij-123456, 18 characters. A missing bracket is
// found at -1, so that cut starts at the beginning of the name.
QString EtiquetaProgresoCampo(const QString& nombre) {
  const qsizetype abre = nombre.indexOf(QLatin1Char('('));
  const qsizetype cierra = nombre.indexOf(QLatin1Char(')'));
  return QLatin1Char(' ') + nombre.mid(abre + 1, 10) + QLatin1Char('-') + nombre.mid(cierra + 1, 6);
}

QString LineaProgresoCampo(bool elegido, const QString& etiqueta, const std::array<float, 4>& areas, QChar separador) {
  // Mark and blank are both two characters wide, so toggling a line does not shift its columns.
  QString linea = elegido ? QString(QChar(0x2022)) + QLatin1Char(' ') : QStringLiteral("  ");
  linea += etiqueta;
  // Character positions where the four areas end; they line up because the list uses a fixed-width
  // font. After a 20-character start, 12.50 takes 3 blanks to end at 28; a text already too long
  // gets none and pushes the rest right.
  const int finales[] = {28, 35, 42, 49};
  for (size_t c = 0; c < 4; ++c) {
    const QString n = Formato(areas[c], QStringLiteral("##0.00"), separador);
    linea += QString(std::max<qsizetype>(0, finales[c] - linea.size() - n.size()), QLatin1Char(' ')) + n;
  }
  return linea;
}

ProgresoCampo::ProgresoCampo(VentanaCampo& ventana)
    : FrmProgreso(ventana),
      Progreso(FrmProgreso),
      Pizarra(static_cast<Container&>(Progreso)),
      LisProg(Progreso, QStringLiteral("LisProg")),
      OptBase(Progreso, QStringLiteral("OptBase")),
      ChkColor(Progreso, QStringLiteral("ChkColor")),
      LabelV(Progreso, QStringLiteral("LabelV")),
      LblProg(Progreso, QStringLiteral("LblProg")),
      TextoProgreso(static_cast<Container&>(FrmProgreso)),
      LblTexProg(TextoProgreso, QStringLiteral("LblTexProg")),
      Marco(FrmProgreso, QStringLiteral("MarcoProgreso")),
      CmdClose(FrmProgreso),
      CmdPrintProg(FrmProgreso),
      v(ventana) {
  const struct {
    Control* c;
    const char* n;
  } nombres[] = {{&FrmProgreso, "FrmProgreso"}, {&Progreso, "Progreso"},   {&Pizarra, "Pizarra"},
                 {&TextoProgreso, "TextoProgreso"}, {&CmdClose, "CmdClose"}, {&CmdPrintProg, "CmdPrintProg"}};
  for (const auto& n : nombres) n.c->setName(QString::fromLatin1(n.n));
  FrmProgreso.setBorderStyle(0);
  FrmProgreso.hide();
  Progreso.setBorderStyle(1);
  Pizarra.setBorderStyle(1);
  TextoProgreso.setBorderStyle(0);
  for (int e = 0; e <= 1; ++e) {
    ListBox& l = LisProg.add(e);
    l.setFontName(QStringLiteral("Courier New"));
    l.setFontSize(10);
    OptBase.add(e);
  }
  for (int c = 0; c <= 3; ++c) ChkColor.add(c).setValue(1);
  for (int k = 0; k <= 1; ++k) LabelV.add(k).setBackStyle(0);
  for (int k = 0; k <= 7; ++k) {
    Label& l = LblProg.add(k);
    l.setBackStyle(0);
    l.setFontBold(true);
    l.setVisible(k >= 3);
  }
  for (int k = 0; k <= 2; ++k) {
    Label& l = LblTexProg.add(k);
    l.setBackStyle(0);
    l.setAlignment(2);
    l.setFontBold(true);
    l.setFontSize(k == 1 ? 16 : 12);
  }
  LblTexProg[0].hide();  // the axis title is written on the panel, rotated
  for (int k = 0; k <= 1; ++k) Marco.add(k).setStretch(true);
  CmdClose.zOrder(0);
  CmdPrintProg.zOrder(0);
  // Handlers go on last, so the values set above cannot run them while the panel is still being
  // built.
  LisProg.Click = [this](int i) { LisProg_Click(i); };
  OptBase.Click = [this](int i) { OptBase_Click(i); };
  ChkColor.Click = [this](int i) { ChkColor_Click(i); };
  CmdClose.Click = [this] { CmdClose_Click(); };
  CmdPrintProg.Click = [this] { CmdPrintProg_Click(); };
}

void ProgresoCampo::Conecta() {
  const std::pair<PictureButton*, int> iconos[] = {{&CmdClose, 19}, {&CmdPrintProg, 20}};
  for (const auto& [boton, caption] : iconos) {
    // A plain copy, because a structured binding cannot be captured by a lambda before C++20.
    const int c = caption;
    boton->MouseMove = [this, c](int, int, double, double) {
      v.TexCmd[39 - c].hide();  // the other one
      v.TexCmd[c].show();
      v.TexCmd[c].zOrder(0);
    };
    boton->setHoverCaption(&v.TexCmd[c]);
  }
  FrmProgreso.MouseMove = [this](int, int, double, double) {
    v.TexCmd[19].hide();
    v.TexCmd[20].hide();
  };
}

// The panel centred, the chart on its left, the lists on its right, the eye and colour choices
// under the chart; the title at the top, the two icons at the top right.
void ProgresoCampo::Coloca() {
  const double W = v.width(), H = v.height();
  const UnidadesCampo u = CalculaUnidades(RedondeaEntero(H));
  FrmProgreso.move(0, 0, W, H);
  FrmProgreso.setBackColor(kFondoProgreso);
  const double anchoP = std::floor(0.9 * W), altoP = std::floor(0.75 * H);
  Progreso.move(std::floor((W - anchoP) / 2), std::floor((H - altoP) / 2), anchoP, altoP);
  Progreso.setBackColor(kFondoProgreso);
  TextoProgreso.move(std::floor((W - 0.6 * W) / 2), 120, std::floor(0.6 * W), 1200);
  TextoProgreso.setBackColor(kFondoProgreso);
  LblTexProg[1].move(0, 0, TextoProgreso.width(), 600);
  LblTexProg[2].move(0, 660, TextoProgreso.width(), 450);
  const QImage marco = IconoBoton(Icono::Marco, platform::twipsToPixels(u.celda));
  const QImage imagenes[] = {IconoBoton(Icono::Cerrar, platform::twipsToPixels(u.boton)), IconoBoton(Icono::ImprimeProgreso, platform::twipsToPixels(u.boton))};
  PictureButton* iconos[] = {&CmdClose, &CmdPrintProg};
  for (int k = 0; k <= 1; ++k) {
    const double x = W - (2 - k) * (u.celda + 120);
    Marco[k].move(x, 120, u.celda, u.celda);
    Marco[k].setPicture(marco);
    iconos[k]->move(x + u.margen, 120 + u.margen, u.boton, u.boton);
    iconos[k]->setPicture(imagenes[k]);
    v.TexCmd[19 + k].move(x, 120 + u.celda);
  }
  // The chart: 55 % of the panel, leaving room for the axis title and the scale on its left,
  // and for the list right of it as wide as its lines (and a scroll bar) on a narrow screen.
  const double margen = 1200;
  // This small canvas serves to measure text: 49 characters is the normal width of a line from
  // LineaProgresoCampo.
  Canvas medida(1, 1);
  medida.setFont(LisProg[0].font());
  const double anchoLista = std::ceil(medida.textWidth(QString(49, QLatin1Char('0')))) + 480;
  // The 840 is the 600 left of the list plus the 240 right of it used in CmdProgreso_Click. When
  // the second term is the smaller, the list gets no less than anchoLista there, so these numbers
  // must change together.
  const double anchoG = std::floor(std::min(0.55 * anchoP, anchoP - anchoLista - 840)) - margen;
  // 480 stay above the chart and 1920 below it, where the two rows of choices end 960 above the
  // panel's edge.
  const double altoG = altoP - 2400;
  Pizarra.move(margen, 480, anchoG, altoG);
  LabelV[1].move(margen - 720, Pizarra.top(), 660, 300);
  LabelV[0].move(margen - 720, Pizarra.top() + altoG - 300, 660, 300);
  for (Label* l : LabelV.elements()) l->setAlignment(1);
  // The eye and colour choices share the chart's width.
  const double abajo = Pizarra.top() + altoG + 240;
  const double pasoOjo = std::floor(std::min(3000.0, anchoG / 2));
  const double pasoColor = std::floor(std::min(1800.0, anchoG / 4));
  for (int e = 0; e <= 1; ++e) OptBase[e].move(margen + e * pasoOjo, abajo, pasoOjo - 120, 300);
  for (int c = 0; c <= 3; ++c) {
    ChkColor[c].move(margen + c * pasoColor, abajo + 420, pasoColor - 100, 300);
    ChkColor[c].setBackColor(kFondoProgreso);
  }
  for (int e = 0; e <= 1; ++e) OptBase[e].setBackColor(kFondoProgreso);
  for (int k = 3; k <= 7; ++k) LblProg[k].setForeColor(rgb(20, 20, 70));
}

void ProgresoCampo::CmdProgreso_Click() {
  v.OcultaDeslizador();
  v.busqueda.GuardaEstado();
  // The colours of the lines are those in use now, before any result is read.
  const ColoresMedida colores = v.coloresMedida;
  ChkColor[0].setForeColor(rgb(64, 64, 64));  // 4210752
  LblProg[4].setForeColor(rgb(64, 64, 64));
  for (int c = 1; c <= 3; ++c) {
    const ColorRGB& k = colores.colores[static_cast<size_t>(c)];
    ChkColor[c].setForeColor(rgb(k.r, k.g, k.b));
  }
  v.IDBusca.setText(v.idPaciente);
  v.busqueda.BuscaFicheros();
  // ultimoFichero is the last index, so 1 means two results, too few for a chart. Unreadable ones
  // are found out later, so fewer than three can still be drawn.
  if (v.ultimoFichero + 1 < 3) {
    v.MuestraMensaje(v.mensaje(21), v.mensaje(22));
    v.mensajero.setEnabled(true);
    return;
  }
  Coloca();
  for (int c = 1; c <= 3; ++c) LblProg[c + 4].setForeColor(ChkColor[c].foreColor());
  LeeProgreso();
  LblTexProg[2].setText(QStringLiteral("ID: ") + v.idPaciente + QStringLiteral("    (") + v.fechaInicio +
                        QStringLiteral(")"));
  // This follows LeeProgreso, which sets the largest area and the number of results. elegidos must
  // be filled before OptBase[0] is ticked, because OptBase_Click draws from it.
  tope = TopeEscalaAreas(mayor_);
  elegidos.assign(etiquetas.size(), true);
  ojo = 0;
  OptBase[0].setValue(true);
  RellenaListaProgreso();
  // The lists as high as their lines, centred on the panel with their column heads, unless they
  // would reach its top: then heads and list fill the panel but for 240 twips above and below.
  const double cabeza = 300;
  const double lineas = static_cast<double>(etiquetas.size()) + 1;
  double alto = lineas * (Progreso.canvas().textHeight(QStringLiteral("H")) + 2);
  double arriba = std::floor((Progreso.height() - alto - cabeza) / 2);
  if (arriba < 640) {
    alto = Progreso.height() - 480 - cabeza;
    arriba = 240;
  }
  const double izquierda = Pizarra.left() + Pizarra.width() + 600;
  const double ancho = Progreso.width() - izquierda - 240;
  // Fractions of the list's width where the heads begin: 40 % for the result, 15 % for each area.
  // Widths are differences of rounded edges, so neighbouring heads meet without a gap.
  const double columnas[] = {0, 0.4, 0.55, 0.7, 0.85, 1};
  for (int k = 3; k <= 7; ++k) {
    const double x = std::floor(izquierda + columnas[k - 3] * ancho);
    LblProg[k].move(x, arriba, std::floor(izquierda + columnas[k - 2] * ancho) - x, cabeza);
  }
  for (int e = 0; e <= 1; ++e) {
    LisProg[e].move(izquierda, arriba + cabeza, ancho, alto);
    LisProg[e].setVisible(e == ojo);
  }
  FrmProgreso.show();
  FrmProgreso.zOrder(0);
  DibujaProgreso();
}

// Every listed result read once, newest first as listed, then turned oldest first. A result
// that cannot be read stays out of the chart (its message says so).
void ProgresoCampo::LeeProgreso() {
  etiquetas.clear();
  areas.clear();
  mayor_ = 0;
  for (int j = 0; j <= v.ultimoFichero; ++j) {
    // LeeResultados takes no argument, so the name is set on the window first and the areas are
    // copied out before the next pass.
    v.nombreResultado = v.ficheros[j];
    if (!v.resultados.LeeResultados()) continue;
    std::array<std::array<float, 4>, 2> a{};
    for (size_t e = 0; e < 2; ++e)
      for (size_t c = 0; c < 4; ++c) {
        const float x = v.resultados.areas[e][c];
        // The largest area is taken before rounding and over both eyes and the four colours, so
        // the scale stays put when the eye, lines or colours change. An area of 12.346 is kept as
        // 12.35.
        mayor_ = std::max(mayor_, x);
        a[e][c] = static_cast<float>(std::round(x * 100) / 100);
      }
    etiquetas.push_back(EtiquetaProgresoCampo(v.ficheros[j]));
    areas.push_back(a);
  }
  v.Campo.hide();
  // Both vectors are turned together; turning one alone would pair labels with another result's
  // areas.
  std::reverse(etiquetas.begin(), etiquetas.end());
  std::reverse(areas.begin(), areas.end());
}

void ProgresoCampo::RellenaListaProgreso() {
  for (int e = 0; e <= 1; ++e) {
    ListBox& l = LisProg[e];
    // Lines already there are rewritten in place: a click on a line runs this, and the list
    // must not lose the line under the pointer.
    const int n = static_cast<int>(etiquetas.size());
    // The same test inside the loop keeps its answer for the whole pass: setList leaves an equal
    // count as it is, while after clear the count runs 0, 1, 2 for three results and reaches n
    // with the last line added.
    if (l.listCount() != n) l.clear();
    for (int j = 0; j < n; ++j) {
      const size_t k = static_cast<size_t>(j);
      const QString linea = LineaProgresoCampo(elegidos[k], etiquetas[k], areas[k][static_cast<size_t>(e)], v.separadorLocal);
      if (l.listCount() == n)
        l.setList(j, linea);
      else
        l.addItem(linea);
    }
    l.setVisible(e == ojo);
  }
}

void ProgresoCampo::DibujaProgreso() {
  // Holds the positions of the chosen results, so the chart closes up over the others: results 0,
  // 2 and 3 are drawn at 0, 1 and 2.
  std::vector<size_t> tomados;
  for (size_t j = 0; j < elegidos.size(); ++j)
    if (elegidos[j]) tomados.push_back(j);
  const int n = static_cast<int>(tomados.size());
  Canvas& p = Progreso.canvas();
  p.setBackColor(toQColor(kFondoProgreso));
  p.cls();
  p.setForeColor(QColor(20, 20, 70));
  const QString titulo = LblTexProg[0].text();
  p.setFontSize(14);
  const double ancho = p.textWidth(titulo);
  // The rotated title climbs, so it starts half its length below the chart's middle: top 480,
  // height 6000 and length 1000 give 3980, ending at 2980.
  p.moveTo(Pizarra.left() / 2 - p.textHeight(titulo) / 2, Pizarra.top() + Pizarra.height() / 2 + ancho / 2);
  TextoVertical(titulo, p, 14, 90);
  Canvas& g = Pizarra.canvas();
  // One result alone has no width to run over: it shows as points at the left edge.
  g.setScale(0, tope, std::max(1, n - 1), 0);
  g.setBackColor(toQColor(kFondoProgreso));
  g.cls();
  LabelV[1].setText(TextoSimple(tope, v.separadorLocal));
  LabelV[0].setText(QStringLiteral("0"));
  g.setDrawWidth(2);
  for (size_t c = 0; c < 4; ++c) {
    if (ChkColor[static_cast<int>(c)].value() != 1 || n == 0) continue;
    const QColor color = toQColor(ChkColor[static_cast<int>(c)].foreColor());
    QVector<QPointF> linea;
    for (int k = 0; k < n; ++k)
      linea.push_back(QPointF(k, areas[tomados[static_cast<size_t>(k)]][static_cast<size_t>(ojo)][c]));
    if (n == 1)
      g.circle(linea[0].x(), linea[0].y(), 0.02, color);
    else
      g.polyline(linea, color);
  }
}

void ProgresoCampo::LisProg_Click(int indice) {
  if (!LisProg.exists(indice)) return;
  const int j = LisProg[indice].listIndex();
  if (j < 0 || j >= static_cast<int>(elegidos.size())) return;
  elegidos[static_cast<size_t>(j)] = !elegidos[static_cast<size_t>(j)];
  RellenaListaProgreso();
  LisProg[indice].setListIndex(j);
  DibujaProgreso();
}

void ProgresoCampo::OptBase_Click(int indice) {
  if (indice < 0 || indice > 1) return;
  ojo = indice;
  for (int e = 0; e <= 1; ++e) LisProg[e].setVisible(e == ojo);
  DibujaProgreso();
}

// The last colour ticked stays ticked.
void ProgresoCampo::ChkColor_Click(int indice) {
  if (!ChkColor.exists(indice)) return;
  const std::vector<CheckBox*> casillas = ChkColor.elements();
  const bool alguna = std::any_of(casillas.begin(), casillas.end(), [](const CheckBox* c) { return c->value() == 1; });
  // None ticked means the clicked box was the last one. Should ticking it again raise another
  // click, that pass finds it ticked and ends after drawing.
  if (!alguna) ChkColor[indice].setValue(1);
  DibujaProgreso();
}

void ProgresoCampo::CmdClose_Click() {
  FrmProgreso.hide();
  v.TexCmd[19].hide();
  v.TexCmd[20].hide();
  // Pairs with GuardaEstado in CmdProgreso_Click, and comes before DibujaMuestra so that the
  // redraw follows the restored state.
  v.busqueda.RestauraEstado();
  v.DibujaMuestra();
}

// The chart printed filling a landscape page, without its two icons.
void ProgresoCampo::CmdPrintProg_Click() {
  for (Control* c : std::initializer_list<Control*>{&CmdClose, &CmdPrintProg, &Marco[0], &Marco[1], &v.TexCmd[19]})
    c->hide();
  // Redrawn at once so that the capture shows the panel without the controls just hidden.
  FrmProgreso.refresh();
  // Emptied first, so that a failed capture does not leave an older picture on the clipboard. A
  // good capture is left there after printing.
  clearClipboard();
  const QImage captura = CapturaVentana(FrmProgreso.widget(), 0, 0, platform::twipsToPixels(FrmProgreso.width()) - 4,
                                        platform::twipsToPixels(FrmProgreso.height()) - 4);
  if (!captura.isNull()) copyImageToClipboard(captura);
  PrintOutcome resultado;
  if (captura.isNull()) {
    resultado.error = QStringLiteral("the chart could not be captured");
  } else {
    PrintSettings ajustes = defaultPrintSettings();
    ajustes.documentName = v.def.programa;
    PrintJob trabajo(PageOrientation::Landscape, ajustes);
    // The page is measured in the panel's own twips, so painting at full width and height
    // stretches the picture, taken 4 pixels short, over the whole scale.
    trabajo.setScale(0, 0, FrmProgreso.width(), FrmProgreso.height());
    trabajo.paintPicture(captura, 0, 0, FrmProgreso.width(), FrmProgreso.height());
    resultado = trabajo.endDoc();
  }
  // Reached with or without a capture, so the icons come back before the outcome is told.
  for (Control* c : std::initializer_list<Control*>{&CmdClose, &CmdPrintProg, &Marco[0], &Marco[1]}) c->show();
  FrmProgreso.refresh();
  InformaImpresion(v, resultado);
}

}  // namespace veq
