// The progress screen: the patient's stored sessions listed oldest first with their
// percentage of hits and mean response time, and a line chart of either measure.
#include "shell/ventana_prueba.h"

#include "common/numeros.h"
#include "common/rutas.h"
#include "shell/cajas.h"
#include "shell/impresion.h"

#include <algorithm>
#include <cmath>

namespace veq {

using namespace platform;

namespace {

constexpr int kAnchoProgreso = 16695;
constexpr int kAltoProgreso = 8175;
// In twips inside the picture: the list runs from 8400 to 16200, leaving 495 free at the right of
// its 16695.
constexpr int kListaIzquierda = 8400;
constexpr int kListaAncho = 7800;
const Color kFondoProgreso = rgb(233, 237, 244);

}  // namespace

void VentanaPrueba::CmdProgreso_Click() {
  OcultaDeslizador();
  GuardaEstado();
  CierraPaneles();

  FrmProgreso.move(0, 0, width(), height());
  FrmProgreso.setBackColor(kFondoProgreso);
  Progreso.move(std::round((width() - kAnchoProgreso) / 2.0), std::round((height() - kAltoProgreso) / 2.0),
                kAnchoProgreso, kAltoProgreso);
  TextoProgreso.move(std::round((width() - TextoProgreso.width()) / 2.0), 120);
  LblTexProg.setText(texto(QStringLiteral("titulo")));
  LblIDProg.setText(QStringLiteral("ID: ") + IDPaciente.text() + QStringLiteral("    (") +
                    fechaInicio + QLatin1Char(')'));

  IDBusca.setText(IDPaciente.text());
  BuscaFicheros();
  // ultimoFichero is a last index, so 1 means two files and is refused. This counts files, not
  // usable sessions: LeeProgreso may accept fewer, even none.
  if (ultimoFichero + 1 < 3) {
    MuestraMensaje(mensaje(21), mensaje(22));
    return;
  }

  LeeProgreso();
  // Oldest session first: labels and values together.
  const auto fin = static_cast<std::ptrdiff_t>(ultimoProg + 1);
  // Just the entries in use are turned round, since the vectors can be longer than the sessions
  // read. Labels and each measure must turn alike, or a row would show another session's values.
  std::reverse(etiquetaProg.begin(), etiquetaProg.begin() + fin);
  for (std::vector<float>& m : medidaProg) std::reverse(m.begin(), m.begin() + fin);
  // -1 marks a session as charted and 0 as left out; the screen opens with all of them charted.
  for (int k = 0; k <= ultimoProg; ++k) marcaProg[static_cast<size_t>(k)] = -1;
  RellenaListaProgreso();

  // The list is two rows taller than the sessions and centred with its column titles; with
  // many sessions it takes the picture's height less 480 twips and scrolls.
  Canvas& lienzo = Progreso.canvas();
  // Row height is measured on this canvas, so its font is set on each opening: DibujaProgreso
  // leaves it in Arial 14 for the chart's title.
  lienzo.setFont(FontSpec{QStringLiteral("Courier New"), 14.25, true});
  const int filas = ultimoProg + 1 + 2;
  double altoLista = (lienzo.textHeight(QStringLiteral("H")) + 2) * filas;
  const double titulos = LblFicheros[0].height();
  // With titles 300 high and rows of 322, ten sessions take 12 rows, 3864; (8175 - 4164) / 2 puts
  // the titles at 2005.
  double arriba = std::trunc((Progreso.height() - (altoLista + titulos)) / 2);
  if (arriba < def.disposicion.arribaMinimaProgreso) {
    altoLista = Progreso.height() - 480;
    arriba = 240;
  }
  ListProg.move(kListaIzquierda, arriba + titulos, kListaAncho, altoLista);
  // ListProg is placed in the picture's own coordinates, but the titles and captions in the
  // frame's, hence the added left and top of Progreso.
  const double x0 = Progreso.left() + kListaIzquierda;
  const double y0 = Progreso.top() + arriba;
  LblFicheros[0].move(x0 + 300, y0);
  LblFicheros[1].move(x0 + 3300, y0);
  LblFicheros[2].move(x0 + 4500, y0);
  if (LblFicheros.exists(3)) LblFicheros[3].move(x0 + 5700, y0);

  // The measure options above the chart, the time captions under it.
  const double gx = Progreso.left() + Grafico.left();
  const double gy = Progreso.top() + Grafico.top();
  // The measure options stand one above the other, the last one just over the chart.
  const std::vector<CheckBox*> medidas = ChkColor.elements();
  bool elegida = false;
  for (size_t k = 0; k < medidas.size(); ++k) {
    // With two options the tops lie 900 and 480 above the chart; being 360 high, the last one ends
    // 120 over it.
    medidas[k]->move(gx, gy - 480 - 420.0 * static_cast<double>(medidas.size() - 1 - k),
                     Grafico.width(), 360);
    elegida = elegida || medidas[k]->value() != 0;
  }
  if (!elegida) ChkColor[1].setValue(1);
  const double bajo = gy + Grafico.height() + 60;
  LblProg[0].move(gx, bajo);
  LblProg[1].move(gx + Grafico.width() - LblProg[1].width(), bajo);
  LblProg[2].move(gx + (Grafico.width() - LblProg[2].width()) / 2, bajo + 300);

  FrmProgreso.show();
  // The frame is raised first and what lies on it afterwards; the other way round the frame would
  // cover them. The loops below also take in the elements past the fixed list.
  FrmProgreso.zOrder(0);
  for (Control* c : std::initializer_list<Control*>{&ChkColor[0], &ChkColor[1], &LblFicheros[0],
                                                     &LblFicheros[1], &LblFicheros[2], &LblProg[0],
                                                     &LblProg[1], &LblProg[2], &CmdClose,
                                                     &CmdPrintProg})
    c->zOrder(0);
  for (CheckBox* c : ChkColor.elements()) c->zOrder(0);
  for (Label* l : LblFicheros.elements()) l->zOrder(0);
  FrmProgreso.refresh();
  DibujaProgreso();
}

// Divides by the answers given, so it needs at least one; LeeProgreso drops sessions without
// answers before calling it. 18 hits and 6 misses give 75. The last number of each entry is the
// character column where its value ends in the list.
std::vector<MedidaProgreso> MedidasProgresoComunes() {
  return {{[](const SesionProgreso& s) { return Redondea(100.0 * s.aciertos / (s.aciertos + s.fallos), 2); },
           QStringLiteral("##0.0"), 30},
          {[](const SesionProgreso& s) { return Redondea(s.tiempoMedio, 3); }, QStringLiteral("##0.00"), 38}};
}

// A program's own measures replace the common pair entirely; they are not added to it.
std::vector<MedidaProgreso> VentanaPrueba::MedidasProgreso() const {
  return def.medidasProgreso.empty() ? MedidasProgresoComunes() : def.medidasProgreso;
}

void VentanaPrueba::LeeProgreso() {
  ultimoProg = -1;
  for (int i = 0; i <= ultimoFichero; ++i) {
    const QString& nombre = ficheros[i];
    if (!def.leeProgreso || !NombreArchivoSeguro(nombre)) continue;
    const std::optional<SesionProgreso> s =
        def.leeProgreso(carpetaResultados + QLatin1Char('/') + nombre);
    // Unreadable files and sessions without answers or without timed answers stay out.
    if (!s || s->aciertos + s->fallos <= 0 || s->cuentaMedia <= 0) continue;
    // The index advances just for accepted sessions, so the entries stay without gaps from 0 to
    // ultimoProg. Room is made before anything is written at k.
    const size_t k = static_cast<size_t>(++ultimoProg);
    if (k >= etiquetaProg.size()) RedimFicheros();
    const std::vector<MedidaProgreso> medidas = MedidasProgreso();
    for (size_t m = 0; m < medidas.size() && m < medidaProg.size(); ++m)
      medidaProg[m][k] = Simple(medidas[m].valor(*s));
    // The label takes the ten characters after the opening parenthesis and the six after the
    // closing one. Without an opening one, abre is -1 and the name's first ten characters are
    // used; without a closing one, the second part is left out.
    const qsizetype abre = nombre.indexOf(QLatin1Char('('));
    const qsizetype cierra = nombre.indexOf(QLatin1Char(')'));
    etiquetaProg[k] = QLatin1Char(' ') + nombre.mid(abre + 1, 10) + def.unionFechaHora +
                      (cierra < 0 ? QString() : nombre.mid(cierra + 1, 6));
  }
}

void VentanaPrueba::RellenaListaProgreso() {
  // Clearing the list loses its scroll position, so it is kept here and put back at the end if
  // that row still exists.
  const int arriba = ListProg.topIndex();
  ListProg.clear();
  // Right-aligns a value so that it ends at the given column: a row of 20 characters and a value
  // of 4 get 6 blanks to reach 30. A value that does not fit is joined without blanks, never cut.
  auto hasta = [](QString& fila, const QString& valor, int columna) {
    const int blancos = columna - static_cast<int>(fila.size() + valor.size());
    fila += QString(std::max(0, blancos), QLatin1Char(' ')) + valor;
  };
  // Both prefixes are two characters long, so the columns stay aligned whether a session is
  // charted or not.
  for (int k = 0; k <= ultimoProg; ++k) {
    const size_t i = static_cast<size_t>(k);
    // The bullet is character 149 of the Windows code page.
    QString fila = marcaProg[i] == -1 ? QStringLiteral("\u2022 ") : QStringLiteral("  ");
    fila += etiquetaProg[i];
    const std::vector<MedidaProgreso> medidas = MedidasProgreso();
    for (size_t m = 0; m < medidas.size() && m < medidaProg.size(); ++m)
      hasta(fila, Formato(medidaProg[m][i], medidas[m].formato, separadorLocal), medidas[m].columna);
    ListProg.addItem(fila);
  }
  if (arriba > 0 && arriba <= ultimoProg) ListProg.setTopIndex(arriba);
}

// Redraws everything from the marks and the chosen option, so the click handlers just change those
// and call it.
void VentanaPrueba::DibujaProgreso() {
  Progreso.move(std::round((width() - Progreso.width()) / 2.0), std::round((height() - Progreso.height()) / 2.0));
  // The measure of the chosen option.
  int medida = 1;
  for (CheckBox* c : ChkColor.elements())
    if (c->value() != 0) {
      medida = c->index();
      break;
    }
  // An option's index is also its row in medidaProg; one outside the table falls back to the first
  // measure.
  if (medida < 0 || medida >= static_cast<int>(medidaProg.size())) medida = 0;
  const std::vector<float>& tabla = medidaProg[static_cast<size_t>(medida)];
  std::vector<float> valores;
  for (int k = 0; k <= ultimoProg; ++k) {
    const size_t i = static_cast<size_t>(k);
    // Sessions left out close up: a point's x is its place among the charted ones, not its row in
    // the list.
    if (marcaProg[i] == -1) valores.push_back(tabla[i]);
  }
  // The top is a whole number: 62.5 gives 63 and 80 stays 80, while a fraction below about 0.1 is
  // dropped.
  const float mayor = valores.empty() ? 0.0f : *std::max_element(valores.begin(), valores.end());
  // A scale with no height (no session charted, or every value 0) still has a top of 1.
  int tope = static_cast<int>(std::floor(mayor + 0.9));
  if (tope <= 0) tope = 1;
  const int n = static_cast<int>(valores.size()) - 1;

  Canvas& g = Grafico.canvas();
  // One point stands in the middle of the chart; none leaves the axes empty.
  const double anchoEscala = n >= 1 ? n : 2;
  // The top edge is tope and the bottom 0, so values grow upwards. Five points make n = 4 and span
  // the full width from 0 to 4.
  g.setScale(0, tope, anchoEscala, 0);
  g.cls();

  Canvas& p = Progreso.canvas();
  p.setFontSize(14);
  Progreso.setBackColor(kFondoProgreso);
  const QString titulo = ChkColor[medida].text();
  p.setFontName(QStringLiteral("Arial"));
  p.setFontBold(true);
  const double anchoTitulo = p.textWidth(titulo);
  // The title runs upwards from this point, centred on the chart's height: 2000 wide beside 4575,
  // it starts 3287.5 below the chart's top and ends 1287.5 below it. The font must be set before
  // the width is measured.
  p.moveTo(Grafico.left() / 2, Grafico.top() + (anchoTitulo + Grafico.height()) / 2);
  p.setForeColor(toQColor(ChkColor[medida].foreColor()));
  TextoVertical(titulo, p, 14, 90);

  // The labels size themselves to their text, so the texts go in before the widths are used to
  // place them left of the axis.
  LabelV[1].setText(QString::number(tope));
  LabelV[0].setText(QStringLiteral("0"));
  LabelV[1].move(Grafico.left() - LabelV[1].width() - 60, Grafico.top());
  LabelV[0].move(Grafico.left() - LabelV[0].width() - 60, Grafico.top() + Grafico.height() - LabelV[0].height());

  const QColor color = toQColor(ChkColor[medida].foreColor());
  g.setDrawWidth(2);
  if (valores.size() >= 2) {
    QVector<QPointF> puntos;
    for (size_t k = 0; k < valores.size(); ++k) puntos.append(QPointF(static_cast<double>(k), valores[k]));
    g.polyline(puntos, color);
  } else if (valores.size() == 1) {
    // The fill is saved and restored, so that later drawing on this canvas is not filled with the
    // point's colour.
    const FillStyle estilo = g.fillStyle();
    const QColor relleno = g.fillColor();
    g.setFillStyle(FillStyle::Solid);
    g.setFillColor(color);
    // The scale is 2 wide here, so x = 1 is the middle; the radius is 4 pixels turned into scale
    // units.
    g.circle(1, valores[0], 4 * g.unitsPerPixelX(), color);
    g.setFillStyle(estilo);
    g.setFillColor(relleno);
  }
  g.setDrawWidth(1);
  RotulaProgreso(*this);
}

void VentanaPrueba::ListProg_Click() {
  const int i = ListProg.listIndex();
  // No selection gives -1, which has no mark to change.
  if (i < 0 || i > ultimoProg) return;
  int& marca = marcaProg[static_cast<size_t>(i)];
  marca = marca == -1 ? 0 : -1;
  RellenaListaProgreso();
  DibujaProgreso();
}

void VentanaPrueba::ChkColor_Click(int indice) {
  // The two measures act as option buttons: the clicked one is chosen, the other is not.
  if (!ChkColor.exists(indice)) return;
  for (CheckBox* c : ChkColor.elements()) c->setValue(c->index() == indice ? 1 : 0);
  DibujaProgreso();
}

void VentanaPrueba::CmdClose_Click() {
  FrmProgreso.hide();
  // Pairs with the GuardaEstado call made when the screen was opened.
  RestauraEstado();
}

}  // namespace veq
