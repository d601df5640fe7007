/*
 * Turns the state of a visual field test into a file record and back, and runs the panels that
 * show, draw, save and reload it. ResultadoDeSesion and SesionDeResultado are the two directions
 * of that conversion; Registro uses the first for both drawing and saving, LeeResultados uses the
 * second. The measurements live in the window's session and are reached through medidas(), while
 * the areas, fill choices and layout flags are kept here. MuestraResultados must follow a change
 * of measurements, since it refills the tables and recomputes hayResultados. DibujaCampos places
 * the figures itself, so the layout flags and the offset must be set before it is called.
 */
#include "programs/visual_field/resultados_campo.h"

#include "common/nombre_resultado.h"
#include "common/numeros.h"
#include "common/rutas.h"
#include "common/textos_lectura.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/texts.h"
#include "programs/visual_field/pantalla_campo.h"
#include "programs/visual_field/ventana_campo.h"

#include <QDir>
#include <algorithm>
#include <cmath>

namespace veq {

using namespace platform;

namespace {

// Packs red into the lowest byte: pure red (255, 0, 0) gives 255 and pure blue (0, 0, 255) gives
// 16711680. LeeResultados unpacks the blocks' colours with ColorCampo.
std::int32_t BGR(const ColorRGB& c) { return c.r | (c.g << 8) | (c.b << 16); }
Color Rgb(const ColorRGB& c) { return rgb(c.r, c.g, c.b); }
QColor QRgbDe(const ColorRGB& c) { return QColor(c.r, c.g, c.b); }

// The grid of this program's maps.
const QColor kRejillaCampo(30, 30, 30);

QString Entero(int v) { return QString::number(v); }

// A digit of a "0"/"1" text, 1 for anything but "0".
int Digito(const QString& texto, int i) { return texto.at(i) == QLatin1Char('0') ? 0 : 1; }

}  // namespace

// ---- the file's record ----------------------------------------------------------------------

ResultadoCampo ResultadoDeSesion(const ParametrosCampo& p, const MedidasCampo& m, const ColoresMedida& colores,
                                 const DatosArchivoCampo& d) {
  // The record is filled from four sources: the parameters, the measurements, the swatches and the
  // data gathered by Datos(). Nothing is written to disk here.
  ResultadoCampo r;
  r.paciente = d.paciente;
  r.nombre = d.nombre;
  r.formato = FormatoCampoActual;
  r.pitido = d.pitido;
  r.distancia = p.distancia;
  r.anchoComunes = TextoSimple(d.anchoComunes, d.separador);
  r.pulgadas = d.pulgadas;
  for (int i = 0; i < 11; ++i) r.p[static_cast<size_t>(i)] = TextoSimple(p.valor[static_cast<size_t>(i)], d.separador);
  r.opciones.clear();
  // Each flag becomes one digit and any non-zero value counts as 1, so {1, 0, 1, 1} is stored as
  // "1011". SesionDeResultado reads the digits back by position.
  for (int o : p.opciones) r.opciones += QChar(o ? '1' : '0');
  r.medida.clear();
  for (int o : p.medida) r.medida += QChar(o ? '1' : '0');
  // The order is fixed: SesionDeResultado takes entries 0 to 4 by index, so a field inserted in
  // the middle would shift the ones after it.
  r.linea6 = {Entero(p.estatico), Entero(p.p14), Entero(p.filaColor), Entero(p.color.fondo), Entero(p.flash),
              TextoSimple(p.valor[FilaCiegoX], d.separador), TextoSimple(p.valor[FilaCiegoY], d.separador)};
  r.modeloGris = TextoModeloGris(p.color.gris);
  r.niveles = p.color.niveles;
  r.ordenes = p.color.ordenes;
  // Clamped before it is used as a length below, so a negative count becomes 0 and the contours
  // end up empty.
  r.meridianos = std::clamp(m.meridianos, 0, MaxMeridianosCampo);
  // The screen size noted with the measurement wins; the window's size stands in when that is zero
  // or negative.
  r.anchoPantalla = m.ancho > 0 ? m.ancho : d.ancho;
  r.altoPantalla = m.alto > 0 ? m.alto : d.alto;
  r.contornos = m.contornos;
  const size_t n = static_cast<size_t>(r.meridianos);
  for (auto& ojo : r.contornos) {
    for (size_t c = 0; c < 4; ++c) {
      // Each block carries the colour of its swatch as it is when the file is written.
      ojo[c].color = BGR(colores.colores[c]);
      // Cut or padded to the meridian count, so the eight contours of a record have the same
      // number of points whether or not they were measured.
      ojo[c].puntos.resize(n);
    }
  }
  r.ciego = m.ciego;
  r.contadores = m.contadores;
  return r;
}

// The record is taken by value because centring it changes it; the caller may move its own copy
// in. The session's parameters start from the current ones, so a setting the record lacks keeps
// its present value.
SesionCampo SesionDeResultado(ResultadoCampo r, const ParametrosCampo& actual, int ancho, int alto) {
  SesionCampo s;
  ParametrosCampo& p = s.param;
  p = actual;
  p.distancia = static_cast<float>(r.distancia);
  for (int i = 0; i < 11; ++i) p.valor[static_cast<size_t>(i)] = static_cast<float>(r.parametro(i));
  // Older files hold the two target sizes as lengths at the working distance.
  p.valor[FilaCentral] = static_cast<float>(r.tamanoGrados(FilaCentral));
  p.valor[FilaBlanco] = static_cast<float>(r.tamanoGrados(FilaBlanco));
  p.valor[FilaCiegoX] = static_cast<float>(r.puntoCiegoX());
  p.valor[FilaCiegoY] = static_cast<float>(r.puntoCiegoY());
  // Records of format 1 or lower get the four options switched on, whatever their option text
  // holds.
  if (r.formato <= 1) {
    p.opciones = {1, 1, 1, 1};
  } else {
    // A short text sets only the options it has digits for: two digits set options 0 and 1 and
    // leave 2 and 3 as they are now, three leave just 3. With fewer than two digits the current
    // four remain.
    if (r.opciones.size() > 1) p.opciones[0] = Digito(r.opciones, 0), p.opciones[1] = Digito(r.opciones, 1);
    if (r.opciones.size() > 2) {
      p.opciones[2] = Digito(r.opciones, 2);
      if (r.opciones.size() > 3) p.opciones[3] = Digito(r.opciones, 3);
    }
  }
  // The measurement flags are taken whole or not at all: any length other than five switches the
  // five of them on.
  if (r.medida.size() == 5)
    for (int i = 0; i < 5; ++i) p.medida[static_cast<size_t>(i)] = Digito(r.medida, i);
  else
    p.medida = {1, 1, 1, 1, 1};
  // These fields are held as text, so each is read as a decimal and rounded to the nearest whole
  // number.
  const auto entero = [&](int i) { return static_cast<int>(std::lround(Rdecimal(r.linea6[static_cast<size_t>(i)]))); };
  p.estatico = entero(0) != 0 ? 1 : 0;
  p.p14 = entero(1);
  p.filaColor = entero(2);
  p.color.fondo = entero(3);
  p.flash = entero(4);
  // A grey model that cannot be split into its parts leaves the current one in force.
  if (const std::optional<ModeloGris> g = PartirModeloGris(r.modeloGris, actual.color.gris.c)) p.color.gris = *g;
  p.color.niveles = r.niveles;
  p.color.ordenes = r.ordenes;

  // Centring must come before the copies below, because the contours, the blind spots and the
  // screen size are taken from the adjusted record.
  CentraResultadoCampo(r, ancho, alto);
  MedidasCampo& m = s.medidas;
  m.contornos = r.contornos;
  m.ciego = r.ciego;
  m.contadores = r.contadores;
  m.meridianos = r.meridianos;
  m.ancho = r.anchoPantalla;
  m.alto = r.altoPantalla;
  for (size_t e = 0; e < 2; ++e) {
    for (size_t c = 0; c < 4; ++c) {
      // A map is switched on exactly where the record has a finished measurement; the fifth flag
      // of each eye, index 4, belongs to the blind spot.
      m.mapas[e][c] = m.contornos[e][c].hecho;
      // The area is worked out again from the centred points against the size passed in, not read
      // from the record.
      s.areas[e][c] = AreaContorno(m.contornos[e][c].puntos, ancho, alto);
    }
    m.mapas[e][4] = m.ciego[e].hecho;
  }
  return s;
}

// ---- the panels -----------------------------------------------------------------------------

ResultadosCampo::ResultadosCampo(VentanaCampo& ventana)
    : Label4(ventana.FrmResultados, QStringLiteral("Label4")),
      ColFig(ventana.FrmResultados, QStringLiteral("ColFig")),
      NumFP(ventana.FrmResultados, QStringLiteral("NumFP")),
      NumFC(ventana.FrmResultados, QStringLiteral("NumFC")),
      NumP(ventana.FrmResultados, QStringLiteral("NumP")),
      FrmAreas(ventana),
      Label2(FrmAreas, QStringLiteral("Label2")),
      Shape3(FrmAreas, QStringLiteral("Shape3")),
      AreaT(FrmAreas, QStringLiteral("AreaT")),
      Figura(ventana, QStringLiteral("Figura")),
      Leyenda(ventana),
      TexC(ventana),
      TexF(ventana),
      TexP(ventana),
      v(ventana) {
  Leyenda.setName(QStringLiteral("Leyenda"));
  Leyenda.setBorderStyle(1);
  Leyenda.hide();
  // A click on the legend closes it.
  Leyenda.Click = [this] { Leyenda.hide(); };
  const std::pair<Label*, const char*> leyendas[] = {{&TexC, "TexC"}, {&TexF, "TexF"}, {&TexP, "TexP"}};
  for (const auto& [l, nombre] : leyendas) {
    l->setName(QString::fromLatin1(nombre));
    l->setAutoSize(true);
    l->setFontSize(9);
    l->setFontBold(true);
    l->setBackColor(syscolor::WindowBackground);
    l->setBorderStyle(1);
    l->setForeColor(rgb(0, 0, 192));
    l->hide();
  }
  NumFC.MouseMove = [this](int i, int, int, double, double) { MuestraLeyendaCelda(TexF, NumFC[i]); };
  NumP.MouseMove = [this](int i, int, int, double, double) { MuestraLeyendaCelda(TexP, NumP[i]); };
  NumFP.MouseMove = [this](int i, int, int, double, double) { MuestraLeyendaCelda(TexC, NumFP[i]); };
  ColFig.MouseMove = [this](int, int, int, double, double) { OcultaLeyendasCeldas(); };
  FrmAreas.setName(QStringLiteral("FrmAreas"));
  FrmAreas.setBorderStyle(0);
  for (int i = 0; i <= 5; ++i) Label4.add(i).setBackStyle(0);
  for (int i = 0; i <= 9; ++i) ColFig.add(i).setAlignment(2);
  // Colour 0 has no error counter, so this array starts at 1: boxes 1 to 3 are the right eye's
  // colours 1 to 3, boxes 4 to 6 the left eye's.
  for (int i = 1; i <= 6; ++i) NumFP.add(i).setAlignment(2);
  for (int i = 0; i <= 7; ++i) {
    NumFC.add(i).setAlignment(2);
    NumP.add(i).setAlignment(2);
    AreaT.add(i).setAlignment(2);
  }
  for (int i = 0; i <= 2; ++i) Label2.add(i).setBackStyle(0);
  // Set once: a font is dear to make and the layout runs at every theme switch.
  for (int k = 2; k <= 5; ++k) Label4[k].setFontSize(8);
  Label2[2].setFontSize(8);
  for (Label* a : AreaT.elements()) a->setFontSize(8);
  for (int c = 0; c <= 3; ++c) {
    Shape& s = Shape3.add(c);
    s.setShape(ShapeKind::Rectangle);
    s.setFillStyle(FillStyle::Solid);
  }
  // The six figures work in pairs, the even index for the right eye and the odd one for the left;
  // DibujaCampos picks the pair by its offset.
  for (int i = 0; i <= 5; ++i) {
    PictureBox& f = Figura.add(i);
    f.setBorderStyle(1);
    f.setBackColor(rgb(255, 255, 255));
    f.hide();
  }
  Figura.Click = [this](int i) { Figura_Click(i); };
  // Each caption also goes when the pointer leaves its cell.
  for (Label* c : NumFC.elements()) c->setHoverCaption(&TexF);
  for (Label* c : NumP.elements()) c->setHoverCaption(&TexP);
  for (Label* c : NumFP.elements()) c->setHoverCaption(&TexC);
}

// The cast is unchecked, so the window's session must exist and be a PantallaCampo before any
// method here that uses the measurements is called.
MedidasCampo& ResultadosCampo::medidas() { return static_cast<PantallaCampo&>(*v.sesion).medidas; }
const MedidasCampo& ResultadosCampo::medidas() const { return static_cast<const PantallaCampo&>(*v.sesion).medidas; }

// The panel grows to eight bands: the measured colours and their boxes (the window's), the two
// eyes' heads, then a row of marks and three of counters, ten cells each (5 per eye: colours
// 0..3 and the blind spot).
void ResultadosCampo::Coloca() {
  const Tema& t = v.colores;
  // The height of the window's results heading is the unit for every band here, so it must have
  // its final size before this layout runs.
  const double fila = v.LblResultados.height();
  const double ancho = v.FrmResultados.width();
  v.FrmResultados.move(v.FrmResultados.left(), v.FrmResultados.top(), ancho, 8 * fila);
  // The row heads take 30 per cent of the width and 120 is held back before the rest is split in
  // ten. A panel 6000 wide gives a head of 1800 and cells of 408, so the left eye's first cell
  // starts at 1800 + 5 * 408 = 3840.
  const double cabeza = std::round(ancho * 0.3), celda = std::floor((ancho - cabeza - 120) / 10);
  const auto x = [&](int i) { return cabeza + i * celda; };
  for (int e = 0; e < 2; ++e) {
    Label4[e].setText(v.texto(QStringLiteral("ojo"), e));
    Label4[e].move(x(5 * e), 3 * fila, 5 * celda, fila);
    Label4[e].setAlignment(2);
  }
  for (int k = 0; k < 4; ++k) Label4[2 + k].move(60, (4 + k) * fila, cabeza - 60, fila);
  for (Label* l : Label4.elements()) l->setForeColor(t[3]);
  // Each box is inset by 15 on every side, which leaves a gap of 30 between neighbours.
  const auto celdaEn = [&](Label& l, int i, int banda, int fondo) {
    l.move(x(i) + 15, banda * fila + 15, celda - 30, fila - 30);
    l.setBackColor(t[static_cast<size_t>(fondo)]);
    l.setForeColor(t[3]);
  };
  for (int i = 0; i <= 9; ++i) celdaEn(ColFig[i], i, 4, 1);
  for (int e = 0; e < 2; ++e) {
    for (int j = 0; j < 4; ++j) {
      celdaEn(NumFC[j + 4 * e], j + 5 * e, 5, 2);
      celdaEn(NumP[j + 4 * e], j + 5 * e, 6, 2);
      // The error row leaves the column of colour 0 empty. For the left eye j + 3 * e gives 4 to
      // 6, while the column is still j + 5 * e, that is 6 to 8.
      if (j > 0) celdaEn(NumFP[j + 3 * e], j + 5 * e, 7, 1);
    }
  }
  // The area panel: 240 to the right of the results, as tall, a row per eye.
  const double izquierda = v.FrmResultados.left() + ancho + 240;
  // The panel takes the room left in the window up to six rows' height, but the minimum of 1200
  // wins over both: with rows of 300 and 1000 free it is 1200 wide, with 5000 free it is 1800.
  const double anchoAreas = std::max(1200.0, std::min(6.0 * fila, v.width() - izquierda - 120));
  FrmAreas.move(izquierda, v.FrmResultados.top(), anchoAreas, 4 * fila);
  FrmAreas.setBackColor(t[1]);
  Label2[2].move(0, 0, anchoAreas, fila);
  Label2[2].setBackStyle(1);
  Label2[2].setBackColor(t[6]);
  Label2[2].setForeColor(rgb(233, 237, 244));
  const double cabezaA = std::round(anchoAreas * 0.2), celdaA = std::floor((anchoAreas - cabezaA - 60) / 4);
  for (int c = 0; c < 4; ++c) Shape3[c].move(cabezaA + c * celdaA + 60, fila + 60, celdaA - 120, fila - 120);
  for (int e = 0; e < 2; ++e) {
    Label2[e].move(60, (2 + e) * fila, cabezaA - 60, fila);
    Label2[e].setForeColor(t[3]);
    for (int c = 0; c < 4; ++c) {
      Label& a = AreaT[c + 4 * e];
      a.move(cabezaA + c * celdaA + 15, (2 + e) * fila + 15, celdaA - 30, fila - 30);
      a.setBackColor(t[2]);
      a.setForeColor(t[3]);
    }
  }
  // The refresh also paints the colour samples of the area panel and decides whether that panel
  // shows.
  MuestraResultados();
}

void ResultadosCampo::PonTextos() {
  // The counters' rows are headed by their hover captions, without their blanks.
  const Label* cabezas[] = {&v.LbMedida, &TexF, &TexP, &TexC};
  // The texts are copied from other labels, so those must already be in the current language when
  // this runs.
  for (int k = 0; k < 4; ++k) Label4[2 + k].setText(cabezas[k]->text().trimmed());
}

void ResultadosCampo::MuestraLeyendaCelda(Label& leyenda, const Label& celda) {
  // One caption at a time: showing the wanted one hides the other two in the same pass.
  for (Label* l : {&TexC, &TexF, &TexP}) l->setVisible(l == &leyenda);
  // A cell's position is relative to the results frame but the caption belongs to the window,
  // hence the frame's own offset is added. The caption sits 30 below the cell.
  leyenda.move(v.FrmResultados.left() + celda.left(), v.FrmResultados.top() + celda.top() + celda.height() + 30);
  leyenda.zOrder(0);
}

void ResultadosCampo::OcultaLeyendasCeldas() {
  for (Label* l : {&TexC, &TexF, &TexP}) l->hide();
}

void ResultadosCampo::MuestraResultados() {
  const MedidasCampo& m = medidas();
  // Worked out afresh from the contours and blind spots; counters alone do not make a result.
  hayResultados = false;
  for (size_t e = 0; e < 2; ++e) {
    for (size_t j = 0; j < 5; ++j) {
      const bool hecho = j < 4 ? m.contornos[e][j].hecho : m.ciego[e].hecho;
      hayResultados = hayResultados || hecho;
      ColFig[static_cast<int>(j + 5 * e)].setText(hecho ? QStringLiteral("X") : QString());
    }
    // A count of zero is shown as an empty box rather than "0".
    const auto cuenta = [](int n) { return n > 0 ? QString::number(n) : QString(); };
    for (size_t j = 0; j < 4; ++j) {
      const ContadoresCampo& k = m.contadores[e][j];
      const int i = static_cast<int>(j + 4 * e);
      NumFC[i].setText(cuenta(k.fijacion));
      NumP[i].setText(cuenta(k.presentados));
      if (j > 0) NumFP[static_cast<int>(j + 3 * e)].setText(cuenta(k.errores));
      // Rounded to two decimals before formatting: 12.3456 becomes 1234.56, then 1235, then 12.35.
      // The stored area keeps its full precision.
      AreaT[i].setText(Formato(std::round(areas[e][j] * 100) / 100, QStringLiteral("##0.00"), v.separadorLocal));
    }
  }
  for (int c = 0; c < 4; ++c) Shape3[c].setFillColor(Rgb(v.coloresMedida.colores[static_cast<size_t>(c)]));
  // The area panel gives way to the search panel while that one is open.
  FrmAreas.setVisible(!v.FrmBusca.visible());
}

// Empties the measurements, counters, map choices and areas but leaves the parameters, the patient
// and the result's name untouched. The panels are refilled at the end so that they show the
// emptied state.
void ResultadosCampo::BorraResultados() {
  MedidasCampo& m = medidas();
  for (auto& ojo : m.contornos)
    for (ContornoCampo& k : ojo) k = ContornoCampo{};
  for (CiegoCampo& b : m.ciego) b = CiegoCampo{};
  for (auto& ojo : m.contadores) ojo.fill(ContadoresCampo{});
  for (auto& ojo : m.mapas) ojo.fill(false);
  areas = {};
  for (int i = 0; i <= 3; ++i) {
    Figura[i].cls();
    Figura[i].hide();
  }
  hayResultados = false;
  v.CmdPrograma.setText(v.texto(QStringLiteral("titulo")));
  MuestraResultados();
}

// ---- the maps -------------------------------------------------------------------------------

void ResultadosCampo::ColocaFiguras() {
  const double W = v.width(), H = v.height();
  double w, h;
  // Maps keep the window's proportions. In the comparison three rows must fit, and 480 is the four
  // gaps of 120 around them: a window of 12640 by 9480 gives maps 3000 high and 4000 wide.
  // Otherwise two maps share the width less a margin of 120 at each side.
  if (disposicionComparacion) {
    h = std::floor((H - 480) / 3);
    w = std::floor(h * W / H);
  } else {
    w = std::floor((W - 240) / 2);
    h = std::floor(w * H / W);
  }
  if (disposicionLeida) {
    // For a read result the eyes are stacked at the left, the right eye above and the left eye
    // from half the height down.
    Figura[0].move(120, 120, w, h);
    Figura[1].move(120, std::floor(H / 2), w, h);
  } else if (disposicionComparacion) {
    // The comparison fills two columns from the right edge inwards, right eye outermost; figures 2
    // and 3 form the second row, 4 and 5 the third.
    Figura[0].move(W - w - 120, 120, w, h);
    Figura[1].move(W - 2 * w - 240, 120, w, h);
    for (int s = 1; s <= 2; ++s) {
      Figura[2 * s].move(Figura[0].left(), 120 + s * (h + 120), w, h);
      Figura[2 * s + 1].move(Figura[1].left(), 120 + s * (h + 120), w, h);
    }
  } else {
    // The usual layout sets the two maps side by side along the bottom with no gap, the left eye
    // at the left.
    Figura[1].move(120, H - h - 120, w, h);
    Figura[0].move(w + 120, H - h - 120, w, h);
  }
  for (PictureBox* f : Figura.elements()) EscalaMapaCampo(f->canvas(), W, H);
}

EstiloMapaCampo ResultadosCampo::Estilo(int ojo) const {
  const ColoresMedida& c = v.coloresMedida;
  EstiloMapaCampo e;
  e.rejilla = kRejillaCampo;
  // Without a screen calibration the scale is passed as 0.
  e.twipsMm = v.escala ? v.escala->kx : 0;
  // Colour 0 is drawn in the board's grey, the hues in their swatches' colours.
  e.contornos = {QRgbDe(c.fondos[1]), QRgbDe(c.colores[1]), QRgbDe(c.colores[2]), QRgbDe(c.colores[3])};
  const MedidasCampo& m = medidas();
  for (size_t k = 0; k < 5; ++k) e.visibles[k] = m.mapas[static_cast<size_t>(ojo)][k];
  e.suave = v.param.opciones[OpcionInterpola] != 0;
  e.titulo = v.texto(QStringLiteral("ojo"), ojo) + fecha;
  // One contour can be filled per map, so when several fills are chosen the highest colour wins.
  // With none chosen the style's own default stays, and DibujaCampos takes a negative value to
  // mean no fill.
  for (int k = 0; k < 4; ++k)
    if (rellenos[static_cast<size_t>(k)]) {
      e.relleno = k;
      e.colorRelleno = ColorCampo(v.param.coloresMapa[static_cast<size_t>(k)]);
    }
  return e;
}

QString ResultadosCampo::TextoArea(int ojo, const QString& valor) const {
  return v.mensaje(28) + v.texto(QStringLiteral("ojo"), ojo) + QStringLiteral(" = ") + valor + QStringLiteral("%");
}

void ResultadosCampo::DibujaCampos() {
  ColocaFiguras();
  // The maps are drawn from the same record a save would write, so what is seen matches what would
  // be stored.
  const ResultadoCampo r = Registro();
  const MedidasCampo& m = medidas();
  for (int e = 0; e < 2; ++e) {
    // The offset chooses the pair of figures: with 2 the right eye goes to figure 2 and the left
    // to figure 3. It must keep e + desplazamiento within 0 to 5.
    const size_t p = static_cast<size_t>(e + desplazamiento);
    PictureBox& f = Figura[static_cast<int>(p)];
    f.show();
    f.zOrder(0);
    const bool alguno = std::any_of(m.mapas[size_t(e)].begin(), m.mapas[size_t(e)].end(), [](bool b) { return b; });
    EstiloMapaCampo estilo = Estilo(e);
    // An eye with no map chosen loses its fill too, except in the layout of a read result, where
    // the fill choice is kept.
    if (!alguno && !disposicionLeida) {
      estilo.visibles.fill(false);
      estilo.relleno = -1;
    }
    const bool relleno = DibujaMapaCampo(f.canvas(), r, e, estilo);
    if (relleno) {
      // The area is taken over the record's screen size and stored, so the area panel picks it up
      // at its next refresh.
      const float a = AreaContorno(r.contornos[size_t(e)][size_t(estilo.relleno)].puntos, r.anchoPantalla, r.altoPantalla);
      areas[size_t(e)][size_t(estilo.relleno)] = a;
      textosArea[p] = TextoArea(e, Formato(a, QStringLiteral("##0.00"), v.separadorLocal));
    } else if (!alguno || estilo.relleno >= 0) {
      textosArea[p] = TextoArea(e, QStringLiteral("0"));
    }
  }
}

// The legend of a listed result on the right half, under the search panel: its name, the
// screen, the settings it ran with and the false points missed.
void ResultadosCampo::DibujaLeyenda() {
  const double W = v.width(), H = v.height();
  const double ancho = W / 2 - 240;
  // The legend takes the height left under the search panel, but at least 600.
  const double alto = std::max(600.0, H - (v.FrmBusca.top() + v.FrmBusca.height()) - 240);
  Leyenda.move(W - ancho - 120, H - alto - 120, ancho, alto);
  Canvas& lienzo = Leyenda.canvas();
  // Positions in the legend are hundredths of its width and tenths of its height, so the rows
  // below hold at any window size.
  lienzo.setScale(0, 0, 100, 10);
  lienzo.setFontSize(14);
  lienzo.setFontBold(true);
  Leyenda.setBackColor(v.colores[2]);
  lienzo.setForeColor(toQColor(v.colores[3]));
  lienzo.cls();
  Leyenda.show();
  Leyenda.zOrder(0);
  leyenda.clear();
  const auto escribe = [&](double x, double y, const QString& texto) {
    lienzo.moveTo(x, y);
    lienzo.print(texto);
    // Every text is also kept with its position, so the list repeats what is on the panel.
    leyenda.push_back({x, y, texto});
  };
  const auto rotulo = [this](int fila) {
    // A row without a label of its own gets an empty caption.
    const Control* c = v.control(QStringLiteral("LabelD"), fila);
    return c ? c->text() : QString();
  };
  const auto numero = [this](float x) { return TextoSimple(x, v.separadorLocal); };
  const ParametrosCampo& p = v.param;
  const QString grado = QStringLiteral("º");
  escribe(5, 1, v.nombreResultado);
  escribe(60, 1, v.textoPantalla);
  // A static test is described by its interval in degrees, a moving one by its speed.
  if (p.estatico != 0)
    escribe(60, 4, v.LabelP[FilaIntervalo].text() + QStringLiteral(": ") + numero(p.valor[FilaIntervalo]) + grado);
  else
    escribe(60, 4, v.LabelP[FilaVelocidad].text() + QStringLiteral(": ") + numero(p.valor[FilaVelocidad]));
  escribe(5, 3, rotulo(FilaDistancia) + QStringLiteral(": ") + numero(p.distancia));
  escribe(5, 4, rotulo(FilaCentral) + QStringLiteral(": ") + numero(p.valor[FilaCentral]) + grado);
  escribe(5, 5, rotulo(FilaBlanco) + QStringLiteral(": ") + numero(p.valor[FilaBlanco]) + grado);
  escribe(60, 7, rotulo(FilaMeridianos) + QStringLiteral(": ") + numero(p.valor[FilaMeridianos]));
  // A fixation type outside the range falls to the nearest existing option. At least one option
  // must exist, or the upper bound would be below the lower.
  const int tipo = std::clamp(p.fijacion, 0, static_cast<int>(v.OptFija.elements().size()) - 1);
  escribe(60, 8, v.Frame4.text() + QStringLiteral(": ") + v.OptFija[tipo].text());
  escribe(5, 7, rotulo(FilaCiegoX) + QStringLiteral(": ") + numero(p.valor[FilaCiegoX]) + grado);
  escribe(5, 8, rotulo(FilaCiegoY) + QStringLiteral(": ") + numero(p.valor[FilaCiegoY]) + grado);
  // The false points: the colour errors (and in the static field the fixation errors too) of
  // both eyes over those presented.
  int errores = 0, presentados = 0;
  for (const auto& ojo : medidas().contadores)
    for (const ContadoresCampo& k : ojo) {
      errores += k.errores + (p.estatico != 0 ? k.fijacion : 0);
      presentados += k.presentados;
    }
  // The total shown is at least the number of errors: 3 errors with 2 presented reads 3/3.
  escribe(60, 5, v.texto(QStringLiteral("falsos"), p.opciones[OpcionFalsos] != 0 ? 1 : 0) + QStringLiteral(": ") +
                     QString::number(errores) + QLatin1Char('/') + QString::number(std::max(presentados, errores)));
}

void ResultadosCampo::OcultaFiguras() {
  for (PictureBox* f : Figura.elements()) f->hide();
}

void ResultadosCampo::Figura_Click(int indice) {
  if (Figura.exists(indice)) Figura[indice].hide();
}

void ResultadosCampo::CmdGraficos_Click() {
  // The timers stop whichever way the button goes, so none of them fires over the maps or the
  // redrawn sample.
  for (Timer* t : {&v.Rciego, &v.Rabre, &v.Apaga, &v.Enciende}) t->setEnabled(false);
  disposicionLeida = disposicionComparacion = false;
  // The right eye's figure tells which way to toggle: visible maps are replaced by the sample,
  // otherwise both are drawn.
  if (Figura[0].visible()) {
    v.DibujaMuestra();
    Figura[0].hide();
    Figura[1].hide();
    return;
  }
  DibujaCampos();
}

// ---- the file -------------------------------------------------------------------------------

ResultadoCampo ResultadosCampo::Registro() const { return ResultadoDeSesion(v.param, medidas(), v.coloresMedida, Datos()); }

DatosArchivoCampo ResultadosCampo::Datos() const {
  DatosArchivoCampo d;
  d.paciente = v.idPaciente;
  d.nombre = v.nombreResultado;
  d.pitido = v.comunes.duracionPitido;
  d.anchoComunes = v.comunes.anchoPantalla;
  d.pulgadas = v.comunes.pulgadas;
  d.separador = v.separadorLocal;
  // The window's size is a fallback for ResultadoDeSesion, used where the measurements carry no
  // size.
  d.ancho = RedondeaEntero(v.width());
  d.alto = RedondeaEntero(v.height());
  return d;
}

bool ResultadosCampo::NombraFichero() { return v.NombraResultado(v.idPaciente); }

// The name is checked before it is joined to a path, then the folder is made, then the record is
// written. The first step that fails puts its reason in error, which may be null, and the unsaved
// flag is cleared only after the write succeeds.
bool ResultadosCampo::GrabaResultados(QString* error) {
  auto falla = [error](const QString& porque) {
    if (error) *error = porque;
    return false;
  };
  if (!NombreArchivoSeguro(v.nombreResultado)) return falla(textosLectura().noEsNombreFichero.arg(CitaItem(v.nombreResultado)));
  if (!createFolder(v.carpetaResultados))
    return falla(platform::texts().cannotCreateFolder.arg(QDir::toNativeSeparators(v.carpetaResultados)));
  QString porque;
  if (!GrabaResultadoCampo(v.carpetaResultados + QLatin1Char('/') + v.nombreResultado, Registro(), &porque))
    return falla(porque);
  v.flags.resultadosSinGrabar = false;
  return true;
}

bool ResultadosCampo::LeeResultados() {
  const auto falla = [this] {
    v.MuestraMensaje(v.mensaje(20));
    v.mensajero.setEnabled(true);
    return false;
  };
  if (!NombreArchivoSeguro(v.nombreResultado)) return falla();
  std::optional<ResultadoCampo> r = LeeResultadoCampo(v.carpetaResultados + QLatin1Char('/') + v.nombreResultado);
  if (!r) return falla();
  // The blocks' colours are copied out here because the record is moved into the conversion below.
  std::array<std::int32_t, 4> bloques{};
  for (size_t c = 0; c < 4; ++c) bloques[c] = r->contornos[1][c].color;
  // Only a whole, sound file reaches the working state.
  SesionCampo s = SesionDeResultado(std::move(*r), v.param, RedondeaEntero(v.width()), RedondeaEntero(v.height()));
  v.param = s.param;
  medidas() = s.medidas;
  areas = s.areas;
  // A name from which no patient can be read leaves the current one in place.
  const std::optional<QString> id = IdDeResultado(v.nombreResultado);
  v.idPaciente = id ? *id : v.idPaciente;
  v.IDPaciente.setText(v.idPaciente);
  fecha = FechaDeNombreCampo(v.nombreResultado);
  // The flag is up while the controls are filled from the file and comes down before
  // ActualizaOpciones runs.
  v.flags.cargando = true;
  v.AplicaColores();
  // The swatches show the colours the file's blocks hold (the left eye's, read last).
  for (size_t c = 0; c < 4; ++c) {
    const QColor q = ColorCampo(bloques[c]);
    v.coloresMedida.colores[c] = {q.red(), q.green(), q.blue()};
    v.ColPer[static_cast<int>(c)].setBackColor(Rgb(v.coloresMedida.colores[c]));
    v.ColMed[static_cast<int>(c)].setBackColor(Rgb(v.coloresMedida.colores[c]));
  }
  v.MuestraDatos();
  for (int i = 0; i <= 4; ++i) v.ChkMedida[i].setValue(v.param.medida[static_cast<size_t>(i)]);
  v.MuestraOpcionesPreferencias();
  MuestraResultados();
  v.flags.cargando = false;
  // What has just been read is already on disk, so there is nothing left to save.
  v.flags.resultadosSinGrabar = false;
  v.ActualizaOpciones();
  return true;
}

void ResultadosCampo::CmdGraba_Click() {
  // Read before the panels are closed, since it decides whether this click opens the question or,
  // as a second click, just dismisses it.
  const bool abierta = v.FrmGraba.visible();
  v.CierraPaneles();
  if (v.idPaciente.isEmpty() || !NombreSeguro(v.idPaciente)) {
    messageBox(QStringLiteral("Debe dar un I.D. del paciente"), MessageButtons::Ok, MessageIcon::None, v.def.programa,
               v.widget());
    v.FrmGraba.hide();
    return;
  }
  if (abierta || !NombraFichero()) {
    v.FrmGraba.hide();
    return;
  }
  // Blanks centre the name roughly on 20 characters: a name of 24 gets 20 - 12 = 8 of them, and
  // one longer than about 40 gets none.
  const int blancos = std::max(0, 20 - RedondeaEntero(v.nombreResultado.size() / 2.0));
  v.MensaG.setText(QStringLiteral("\n") + v.mensaje(3) + QLatin1Char('\n') + QString(blancos, QLatin1Char(' ')) +
                   v.nombreResultado + QStringLiteral(" ?"));
  v.FrmGraba.show();
  v.FrmGraba.zOrder(0);
}

// A save that fails says why and leaves the title and the unsaved state as they were.
void ResultadosCampo::CmdOKGraba_Click() {
  v.FrmGraba.hide();
  v.FrmPrefe.hide();
  QString error;
  if (!GrabaResultados(&error)) {
    v.AvisaFalloGrabacion(error);
    return;
  }
  v.CmdPrograma.setText(v.texto(QStringLiteral("titulo")) + QStringLiteral(" - ") + v.nombreResultado);
  v.MuestraMensaje(v.mensaje(4), v.nombreResultado);
  v.mensajero.setEnabled(true);
}

void ResultadosCampo::PreguntaGrabar() {
  // If no name can be made the question is skipped and the results stay marked as unsaved.
  if (!NombraFichero()) return;
  const int blancos = std::max(0, 20 - RedondeaEntero(v.nombreResultado.size() / 2.0));
  const QString pregunta = QStringLiteral("\n    ") + v.mensaje(3) + QLatin1Char('\n') +
                           QString(blancos, QLatin1Char(' ')) + v.nombreResultado + QStringLiteral(" ?");
  if (messageBox(pregunta, MessageButtons::YesNo, MessageIcon::Question, v.def.programa, v.widget()) !=
      MessageAnswer::Yes)
    return;
  QString error;
  if (!GrabaResultados(&error)) v.AvisaFalloGrabacion(error);
}

void ResultadosCampo::TerminaPrueba(bool completa, int ojo) {
  // hayResultados still holds the state of the last refresh here, so an interrupted test leaves
  // earlier results marked as unsaved, and a complete one is marked in any case.
  v.flags.resultadosSinGrabar = hayResultados || completa;
  // Set before the maps are drawn, because the date is part of their titles.
  fecha = QStringLiteral("(") + v.fechaInicio + QStringLiteral(")");
  MuestraResultados();
  if (!completa) {
    v.DibujaMuestra();
    return;
  }
  disposicionLeida = disposicionComparacion = false;
  // A finished test uses the first pair of figures, which the lines below rely on when they index
  // 0 and 1.
  desplazamiento = 0;
  v.DibujaMuestra();
  DibujaCampos();
  // DibujaCampos shows both eyes, so the one that was not tested is hidden afterwards.
  Figura[ojo == 0 ? 0 : 1].show();
  Figura[ojo == 0 ? 1 : 0].hide();
  // Asked last, so that the finished map is already in place behind the question.
  PreguntaGrabar();
}

}  // namespace veq
