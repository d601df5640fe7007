/*
 * Paints the button pictures with QPainter into transparent images. IconoBoton first draws the
 * frame, the slider track and the knob straight in pixels and returns. For the other icons it
 * stretches the common tile over the whole image and then runs one glyph function in a centred
 * square scaled to 100 units. The glyph functions share nothing but the painter, whose pen and
 * brush they leave changed, so each sets its own before drawing. IconoPropio puts a caller's glyph
 * on the same tile, and IconoOpcion turns an option's state into the icon that ImagenOpcion
 * paints.
 */
#include "shell/iconos.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace veq {

namespace {

// Every glyph is drawn on a 100 x 100 grid, scaled to the asked size.
constexpr double kGrid = 100.0;

// Colours shared by all buttons. The tile is dark enough for the light glyphs and differs
// from both theme backgrounds (37, 37, 37 and 208, 216, 232), so it stands out on either.
const QColor kTileTop(70, 104, 158);
const QColor kTileBottom(32, 52, 92);
const QColor kTileEdge(150, 178, 222);
const QColor kGlyph(244, 246, 250);
const QColor kGlyphShade(180, 196, 222);
const QColor kGreen(96, 214, 120);
const QColor kRed(236, 72, 72);
const QColor kAmber(255, 196, 64);
const QColor kYellow(255, 232, 80);
const QColor kCyan(110, 210, 240);

// The width is in the units of the painter's current scale, so strokes grow with the picture.
// Round caps reach half the width past both ends: a line of width 8 ending at x = 80 is painted up
// to 84, which counts when placing glyphs near the tile's edge.
QPen Trazo(const QColor& color, double width) {
  QPen pen(color, width);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

// The outline is centred 1.5 units inside the grid and is 2.5 wide, so it covers 0.25 to 2.75 and
// is not cut by the image border. Outside the rounded corners nothing is painted and the image
// stays transparent.
void Baldosa(QPainter& p) {
  QLinearGradient fill(0, 0, 0, kGrid);
  fill.setColorAt(0, kTileTop);
  fill.setColorAt(1, kTileBottom);
  p.setPen(QPen(kTileEdge, 2.5));
  p.setBrush(fill);
  p.drawRoundedRect(QRectF(1.5, 1.5, kGrid - 3, kGrid - 3), 16, 16);
}

// The red bar across a glyph that marks the "off" state of an option.
void Tachado(QPainter& p) {
  p.setBrush(Qt::NoBrush);
  // The dark stroke goes first because it is the wider one: 13 against 8 leaves a 2.5 unit border
  // on each side of the red, which keeps the bar distinct from whatever glyph lies below.
  p.setPen(Trazo(QColor(20, 20, 40), 13));
  p.drawLine(QPointF(20, 20), QPointF(80, 80));
  p.setPen(Trazo(kRed, 8));
  p.drawLine(QPointF(20, 20), QPointF(80, 80));
}

// A small screen: the board the patient looks at.
void Pantalla(QPainter& p, const QRectF& r) {
  // The dark fill stays set as the brush afterwards, so a caller that wants an open ring next has
  // to clear it, as Fijacion and Tactil do.
  p.setPen(Trazo(kGlyph, 4));
  p.setBrush(QColor(24, 30, 46));
  p.drawRoundedRect(r, 4, 4);
}

// A striped disc, the picture of a patch.
void Parche(QPainter& p, QPointF centro, double radio) {
  // The clip, the shift and the rotation hold only until the restore; without it everything that
  // Ajustes, Lado or Simetria draws next would be turned and cut to this disc.
  p.save();
  QPainterPath disco;
  disco.addEllipse(centro, radio, radio);
  p.setClipPath(disco);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 100, 120));
  p.drawEllipse(centro, radio, radio);
  p.translate(centro);
  p.rotate(15);
  p.setBrush(kGlyph);
  // The stripes are half a step wide and run to 1.5 radii, past the disc, so that the rotated
  // pattern still reaches the rim. With radius 16 the step is 10 and the stripes stand at -24,
  // -14, -4, 6 and 16; any radius gives these five. The radius must be above zero, as a step of
  // zero would never end the loop.
  const double paso = radio / 1.6;
  for (double x = -radio * 1.5; x <= radio * 1.5; x += paso)
    p.drawRect(QRectF(x - paso / 4, -radio * 1.5, paso / 2, radio * 3));
  p.restore();
  p.setBrush(Qt::NoBrush);
  // The rim is drawn after the restore, free of the clip, so its outer half is not cut off and it
  // covers the ends of the stripes.
  p.setPen(QPen(kGlyphShade, 1.5));
  p.drawEllipse(centro, radio, radio);
}

// h is half the length of an arm, without the round caps: Cruz asks for 26 with width 10, so the
// arms run from 24 to 76 and the caps take them to 19 and 81.
void CruzFijacion(QPainter& p, QPointF c, double h, const QColor& color, double ancho) {
  p.setPen(Trazo(color, ancho));
  p.drawLine(QPointF(c.x() - h, c.y()), QPointF(c.x() + h, c.y()));
  p.drawLine(QPointF(c.x(), c.y() - h), QPointF(c.x(), c.y() + h));
}

void Flecha(QPainter& p, QPointF desde, QPointF hasta, const QColor& color, double ancho) {
  p.setPen(Trazo(color, ancho));
  p.drawLine(desde, hasta);
  // The direction is taken in screen axes, with y growing downwards, and the same axes are used
  // for the head, so no sign has to be turned.
  const double ang = std::atan2(hasta.y() - desde.y(), hasta.x() - desde.x());
  // The head's sides are 2.6 line widths long and lie 0.5 radians to either side of the shaft.
  // With width 5 and a tip at (80, 50) coming from the left, l is 13 and the back corners fall
  // near (68.6, 43.8) and (68.6, 56.2). The head is outlined with the shaft's pen, so it reaches a
  // little past `hasta`.
  const double l = ancho * 2.6;
  QPolygonF punta;
  punta << hasta
        << QPointF(hasta.x() - l * std::cos(ang - 0.5), hasta.y() - l * std::sin(ang - 0.5))
        << QPointF(hasta.x() - l * std::cos(ang + 0.5), hasta.y() - l * std::sin(ang + 0.5));
  p.setBrush(color);
  p.drawPolygon(punta);
}

void Texto(QPainter& p, const QRectF& r, const QString& texto, double alto, const QColor& color) {
  QFont f("Liberation Sans");
  f.setBold(true);
  // The height is in grid units and the painter's scale enlarges it with the glyph. Qt takes only
  // whole pixel sizes above zero, hence the rounding and the lower limit of 1.
  f.setPixelSize(qMax(1, int(std::lround(alto))));
  p.setFont(f);
  p.setPen(color);
  p.drawText(r, Qt::AlignCenter, texto);
}

// --- glyphs -----------------------------------------------------------------------------

void Inicio(QPainter& p) {
  QPolygonF t;
  // The triangle's box is off centre, from 34 to 80, but its centre of mass is at x = 49.3, so it
  // looks centred on the tile.
  t << QPointF(34, 22) << QPointF(80, 50) << QPointF(34, 78);
  p.setPen(Trazo(QColor(30, 90, 40), 4));
  p.setBrush(kGreen);
  p.drawPolygon(t);
}

void Ajustes(QPainter& p) {
  // Large patch and small patch: which of the two the preview shows.
  Parche(p, QPointF(36, 38), 20);
  Parche(p, QPointF(70, 68), 12);
  p.setBrush(Qt::NoBrush);
  // The two arrows run opposite ways, one down towards the small patch and one up towards the
  // large one, so together they read as a switch between both.
  Flecha(p, QPointF(62, 22), QPointF(80, 46), kAmber, 5);
  Flecha(p, QPointF(44, 80), QPointF(22, 64), kAmber, 5);
}

void Borra(QPainter& p) {
  // A waste bin.
  p.setPen(Trazo(kGlyph, 5));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(24, 28), QPointF(76, 28));
  p.drawLine(QPointF(42, 28), QPointF(44, 20));
  p.drawLine(QPointF(44, 20), QPointF(56, 20));
  p.drawLine(QPointF(56, 20), QPointF(58, 28));
  QPolygonF cubo;
  cubo << QPointF(30, 34) << QPointF(70, 34) << QPointF(65, 82) << QPointF(35, 82);
  p.setBrush(QColor(200, 70, 70));
  p.drawPolygon(cubo);
  p.setPen(Trazo(kGlyph, 3.5));
  for (double x : {42.0, 50.0, 58.0}) p.drawLine(QPointF(x, 42), QPointF(x, 74));
}

void Disco(QPainter& p, const QRectF& r) {
  // A diskette: the picture of writing to a file.
  const double s = r.width() / 60.0;
  // The diskette is laid out on its own 60 x 60 grid and mapped into r by the width alone, so r
  // has to be square. With the 34 wide square at (52, 52) that Prefe passes, s is 0.567 and P(60,
  // 60) lands on (86, 86). Pen widths and the label's corner radius are not scaled by s.
  auto P = [&](double x, double y) { return QPointF(r.left() + x * s, r.top() + y * s); };
  QPolygonF cuerpo;
  cuerpo << P(0, 0) << P(50, 0) << P(60, 10) << P(60, 60) << P(0, 60);
  p.setPen(Trazo(kGlyph, 4));
  p.setBrush(QColor(60, 120, 200));
  p.drawPolygon(cuerpo);
  p.setBrush(kGlyph);
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(P(12, 0), P(46, 20)));
  // The body's blue again, so that this small rectangle looks like an opening in the metal
  // shutter.
  p.setBrush(QColor(60, 120, 200));
  p.drawRect(QRectF(P(34, 3), P(42, 17)));
  p.setBrush(kGlyph);
  p.drawRoundedRect(QRectF(P(8, 32), P(52, 56)), 2, 2);
}

void Graba(QPainter& p) { Disco(p, QRectF(20, 20, 60, 60)); }

void Lee(QPainter& p) {
  // An open folder with a magnifier: look for stored results.
  QPolygonF atras;
  atras << QPointF(16, 28) << QPointF(38, 28) << QPointF(44, 34) << QPointF(80, 34)
        << QPointF(80, 74) << QPointF(16, 74);
  p.setPen(Trazo(kGlyph, 4));
  p.setBrush(QColor(220, 170, 60));
  p.drawPolygon(atras);
  QPolygonF frente;
  frente << QPointF(16, 74) << QPointF(26, 46) << QPointF(90, 46) << QPointF(80, 74);
  p.setBrush(kAmber);
  p.drawPolygon(frente);
  // The lens is mostly transparent, alpha 90 of 255, so the folder painted before it stays visible
  // through the glass.
  p.setBrush(QColor(255, 255, 255, 90));
  p.setPen(Trazo(kGlyph, 5));
  p.drawEllipse(QPointF(60, 58), 12, 12);
  // The handle begins on the lens's rim: at 45 degrees a circle of radius 12 around (60, 58)
  // passes through about (68.5, 66.5).
  p.drawLine(QPointF(69, 67), QPointF(82, 82));
}

void Progreso(QPainter& p) {
  p.setPen(Trazo(kGlyph, 4));
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(20, 18), QPointF(20, 80));
  p.drawLine(QPointF(20, 80), QPointF(84, 80));
  QPolygonF curva;
  // The y axis points down, so the fall from 70 to 26 is seen as a rising curve. The same points
  // carry the dots, which are painted last to lie over the line.
  curva << QPointF(26, 70) << QPointF(40, 58) << QPointF(52, 62) << QPointF(64, 40)
        << QPointF(78, 26);
  p.setPen(Trazo(kGreen, 5));
  p.drawPolyline(curva);
  p.setPen(Qt::NoPen);
  p.setBrush(kYellow);
  for (const QPointF& q : curva) p.drawEllipse(q, 4, 4);
}

// The paint order makes the depth: the body, from y = 36, hides the lower edge of the sheet going
// in, which ends at 38, and the printed sheet is painted over the body. `grafico` changes only
// what is on that sheet, a curve or two lines of text.
void Impresora(QPainter& p, bool grafico) {
  p.setPen(Trazo(kGlyph, 4));
  p.setBrush(kGlyph);
  p.drawRect(QRectF(32, 16, 36, 22));  // the sheet going in
  p.setBrush(QColor(90, 110, 140));
  p.drawRoundedRect(QRectF(16, 36, 68, 32), 6, 6);
  p.setBrush(kGlyph);
  p.drawRect(QRectF(30, 58, 40, 26));  // the printed sheet
  if (grafico) {
    QPolygonF c;
    c << QPointF(35, 79) << QPointF(45, 70) << QPointF(53, 74) << QPointF(65, 63);
    p.setPen(Trazo(QColor(30, 140, 60), 3.5));
    p.drawPolyline(c);
  } else {
    p.setPen(Trazo(QColor(90, 110, 140), 3));
    p.drawLine(QPointF(36, 67), QPointF(64, 67));
    p.drawLine(QPointF(36, 75), QPointF(58, 75));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(kGreen);
  p.drawEllipse(QPointF(74, 46), 3.5, 3.5);
}

void Engranaje(QPainter& p, QPointF c, double r) {
  QPainterPath rueda;
  const int dientes = 8;
  QPolygonF contorno;
  // Sixteen sectors of 22.5 degrees alternate between the full radius and 0.76 of it, which gives
  // eight teeth. Trimming 0.06 radians from both ends of each sector slopes the flanks. With r =
  // 26 the teeth reach 26, the gaps 19.76 and the hole 8.32.
  for (int i = 0; i < dientes * 2; ++i) {
    const double a0 = i * std::numbers::pi / dientes;
    const double a1 = (i + 1) * std::numbers::pi / dientes;
    const double rr = (i % 2 == 0) ? r : r * 0.76;
    contorno << QPointF(c.x() + rr * std::cos(a0 + 0.06), c.y() + rr * std::sin(a0 + 0.06))
             << QPointF(c.x() + rr * std::cos(a1 - 0.06), c.y() + rr * std::sin(a1 - 0.06));
  }
  rueda.addPolygon(contorno);
  // addPolygon leaves the outline open, so it is closed here, before the ellipse starts a new
  // subpath; otherwise the pen would leave out the last edge.
  rueda.closeSubpath();
  rueda.addEllipse(c, r * 0.32, r * 0.32);
  // With the odd-even rule the inner circle counts as outside the shape, so it is left unfilled
  // and the tile shows through the hub.
  rueda.setFillRule(Qt::OddEvenFill);
  p.setPen(Trazo(QColor(30, 40, 60), 2));
  p.setBrush(kGlyphShade);
  p.drawPath(rueda);
}

void Prefe(QPainter& p) {
  // The gear comes first because the two overlap: it reaches 66 on both axes and the diskette,
  // which starts at 52, has to cover that corner.
  Engranaje(p, QPointF(40, 40), 26);
  Disco(p, QRectF(52, 52, 34, 34));
}

void Binaural(QPainter& p) {
  // Headphones, one tone in each ear.
  p.setBrush(Qt::NoBrush);
  p.setPen(Trazo(kGlyph, 6));
  // Qt measures arcs in sixteenths of a degree, anticlockwise from three o'clock. Half a turn from
  // 0 is therefore the upper half of the circle, from (80, 48) over the top to (20, 48), where the
  // ear pieces cover its ends.
  p.drawArc(QRectF(20, 18, 60, 60), 0, 180 * 16);
  p.setPen(Trazo(kGlyph, 3));
  p.setBrush(kCyan);
  p.drawRoundedRect(QRectF(14, 46, 18, 32), 6, 6);
  p.setBrush(kAmber);
  p.drawRoundedRect(QRectF(68, 46, 18, 32), 6, 6);
  p.setBrush(Qt::NoBrush);
  p.setPen(Trazo(kGlyph, 3));
  QPainterPath onda;
  onda.moveTo(38, 62);
  // One full wave between the ear pieces: the control points at 50 lift the first half to y = 53
  // and those at 74 lower the second half to 71, around the middle line at 62.
  onda.cubicTo(42, 50, 46, 50, 50, 62);
  onda.cubicTo(54, 74, 58, 74, 62, 62);
  p.drawPath(onda);
}

void Excel(QPainter& p) {
  p.setPen(Trazo(kGlyph, 3));
  p.setBrush(kGlyph);
  const QRectF hoja(18, 20, 64, 60);
  p.drawRect(hoja);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 150, 80));
  p.drawRect(QRectF(18, 20, 64, 14));
  p.setPen(QPen(QColor(40, 150, 80), 2.5));
  for (double y : {47.0, 60.0}) p.drawLine(QPointF(18, y), QPointF(82, y));
  // The column lines start at 34, the lower edge of the header band (20 + 14), so that the band
  // stays unbroken.
  for (double x : {39.0, 60.0}) p.drawLine(QPointF(x, 34), QPointF(x, 80));
}

void Ayuda(QPainter& p) {
  p.setPen(Trazo(kGlyph, 5));
  p.setBrush(QColor(60, 140, 220));
  p.drawEllipse(QPointF(50, 50), 32, 32);
  Texto(p, QRectF(18, 16, 64, 70), "?", 52, kGlyph);
}

void Vuelve(QPainter& p) {
  // A door with an arrow going out of it: leave the test.
  p.setPen(Trazo(kGlyph, 4));
  p.setBrush(QColor(150, 100, 60));
  p.drawRect(QRectF(48, 18, 32, 64));
  p.setPen(Qt::NoPen);
  p.setBrush(kAmber);
  p.drawEllipse(QPointF(56, 52), 3.5, 3.5);
  // The arrow is painted last and starts inside the door, at x = 62, so that it visibly crosses
  // the door's left edge at 48 on its way out.
  Flecha(p, QPointF(62, 50), QPointF(18, 50), kRed, 8);
}

void Puntero(QPainter& p, bool visible) {
  QPolygonF flecha;
  flecha << QPointF(32, 16) << QPointF(32, 76) << QPointF(46, 63) << QPointF(56, 84)
         << QPointF(65, 80) << QPointF(55, 59) << QPointF(73, 59);
  p.setPen(Trazo(QColor(20, 20, 40), 4));
  // The off state keeps the shape but in grey and with the red bar, so it differs by more than
  // colour. Leyendas, Fijacion and Rayo follow the same pattern with the same grey.
  p.setBrush(visible ? kGlyph : QColor(120, 130, 150));
  p.drawPolygon(flecha);
  if (!visible) Tachado(p);
}

void Raton(QPainter& p) {
  p.setPen(Trazo(kGlyph, 4));
  p.setBrush(QColor(90, 110, 140));
  p.drawRoundedRect(QRectF(30, 20, 40, 62), 20, 20);
  p.drawLine(QPointF(50, 20), QPointF(50, 44));
  p.drawLine(QPointF(30, 44), QPointF(70, 44));
  // The two answer buttons, left and right.
  p.setPen(Qt::NoPen);
  p.setBrush(kCyan);
  // The right button below is this shape mirrored about x = 50 (48 and 52, 32 and 68, 38 and 62),
  // so a change to one side has to be repeated on the other.
  QPainterPath izq;
  izq.moveTo(48, 22);
  izq.lineTo(48, 42);
  izq.lineTo(32, 42);
  izq.cubicTo(32, 30, 38, 23, 48, 22);
  p.drawPath(izq);
  p.setBrush(kAmber);
  QPainterPath der;
  der.moveTo(52, 22);
  der.lineTo(52, 42);
  der.lineTo(68, 42);
  der.cubicTo(68, 30, 62, 23, 52, 22);
  p.drawPath(der);
  // The cable.
  p.setBrush(Qt::NoBrush);
  p.setPen(Trazo(kGlyph, 3));
  QPainterPath cable;
  cable.moveTo(50, 20);
  cable.cubicTo(50, 10, 64, 14, 66, 6);
  p.drawPath(cable);
}

void Tactil(QPainter& p) {
  Pantalla(p, QRectF(14, 16, 72, 52));
  // A fingertip touching the screen, and the touch rings around it.
  p.setBrush(Qt::NoBrush);
  p.setPen(Trazo(kCyan, 3));
  p.drawEllipse(QPointF(50, 42), 9, 9);
  p.drawEllipse(QPointF(50, 42), 17, 17);
  p.setPen(Trazo(QColor(60, 40, 30), 3));
  p.setBrush(QColor(240, 200, 170));
  // The finger is painted over the rings and hides their lower part; its rounded tip, from y = 38,
  // covers their centre at (50, 42), so they seem to spread from the touch.
  p.drawRoundedRect(QRectF(43, 38, 14, 54), 7, 7);
}

void Altavoz(QPainter& p, bool sonido) {
  QPolygonF cono;
  cono << QPointF(18, 40) << QPointF(32, 40) << QPointF(50, 24) << QPointF(50, 76)
       << QPointF(32, 60) << QPointF(18, 60);
  p.setPen(Trazo(kGlyph, 4));
  p.setBrush(kGlyphShade);
  p.drawPolygon(cono);
  p.setBrush(Qt::NoBrush);
  if (sonido) {
    p.setPen(Trazo(kGreen, 5));
    // Each arc starts below three o'clock and sweeps the same angle above it, here from -50 to 50
    // degrees, so the waves open to the right. The boxes share the middle height 50 while their
    // right edges move out to 64, 78 and 90.
    p.drawArc(QRectF(40, 34, 24, 32), -50 * 16, 100 * 16);
    p.drawArc(QRectF(36, 22, 42, 56), -50 * 16, 100 * 16);
    p.drawArc(QRectF(32, 12, 58, 76), -48 * 16, 96 * 16);
  } else {
    // The silent state has its own cross where the waves would be, instead of the bar that Tachado
    // draws over other glyphs.
    p.setPen(Trazo(kRed, 7));
    p.drawLine(QPointF(60, 38), QPointF(82, 62));
    p.drawLine(QPointF(82, 38), QPointF(60, 62));
  }
}

void Leyendas(QPainter& p, bool visibles) {
  Pantalla(p, QRectF(12, 18, 76, 64));
  // The counters the patient sees in the corner: presentation number, hits and misses.
  Texto(p, QRectF(14, 22, 72, 24), "3/20", 21, visibles ? kYellow : QColor(120, 130, 150));
  Texto(p, QRectF(14, 46, 72, 24), "2A-1F", 19, visibles ? kYellow : QColor(120, 130, 150));
  if (!visibles) Tachado(p);
}

void Fijacion(QPainter& p, bool visible) {
  Pantalla(p, QRectF(12, 18, 76, 64));
  const QColor c = visible ? kYellow : QColor(120, 130, 150);
  p.setPen(Trazo(c, 3));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(50, 50), 16, 16);
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawEllipse(QPointF(50, 50), 6, 6);
  if (!visible) Tachado(p);
}

void Circulo(QPainter& p) {
  p.setPen(Trazo(QColor(120, 90, 0), 3));
  p.setBrush(kYellow);
  p.drawEllipse(QPointF(50, 50), 22, 22);
}

void Cruz(QPainter& p) { CruzFijacion(p, QPointF(50, 50), 26, kYellow, 10); }

void Rayo(QPainter& p, bool activo) {
  QPolygonF rayo;
  rayo << QPointF(58, 12) << QPointF(26, 56) << QPointF(46, 56) << QPointF(38, 88)
       << QPointF(74, 40) << QPointF(53, 40) << QPointF(64, 12);
  p.setPen(Trazo(QColor(120, 80, 0), 3));
  p.setBrush(activo ? kYellow : QColor(120, 130, 150));
  p.drawPolygon(rayo);
  if (!activo) Tachado(p);
}

// The board with the fixation cross and the patch on the side where it may appear.
void Lado(QPainter& p, bool izquierda, bool derecha) {
  Pantalla(p, QRectF(8, 22, 84, 56));
  // With one side only, the cross moves away from the centre to give the patch room: left alone
  // puts the cross at 64 and the patch at 32, right alone mirrors this to 36 and 68. With both,
  // the cross stays at 50 between patches at 27 and 73.
  const double fx = izquierda && derecha ? 50 : (izquierda ? 64 : 36);
  CruzFijacion(p, QPointF(fx, 50), 6, kYellow, 3);
  if (izquierda) Parche(p, QPointF(izquierda && derecha ? 27 : 32, 50), 13);
  if (derecha) Parche(p, QPointF(izquierda && derecha ? 73 : 68, 50), 13);
}

// The board with two patches: at the same height, half a board apart, or at places of their own.
void Simetria(QPainter& p, bool activa) {
  Pantalla(p, QRectF(8, 22, 84, 56));
  p.setPen(Trazo(QColor(120, 130, 150), 2));
  p.drawLine(QPointF(50, 26), QPointF(50, 74));
  // Active, both patches stand at height 50 and the yellow line joins their inner rims, near 39
  // and 61. Inactive, they stand at 40 and 62 and the line is left out.
  Parche(p, QPointF(28, activa ? 50 : 40), 11);
  Parche(p, QPointF(72, activa ? 50 : 62), 11);
  if (activa) {
    p.setPen(Trazo(kYellow, 3));
    p.drawLine(QPointF(38, 50), QPointF(62, 50));
  }
}

void Cerrar(QPainter& p) {
  p.setPen(Trazo(kGlyph, 4));
  p.setBrush(QColor(200, 50, 50));
  p.drawEllipse(QPointF(50, 50), 32, 32);
  p.setPen(Trazo(kGlyph, 8));
  p.drawLine(QPointF(37, 37), QPointF(63, 63));
  p.drawLine(QPointF(63, 37), QPointF(37, 63));
}

void Signo(QPainter& p, bool mas) {
  p.setPen(Trazo(kGlyph, 11));
  p.drawLine(QPointF(26, 50), QPointF(74, 50));
  if (mas) p.drawLine(QPointF(50, 26), QPointF(50, 74));
}

// --- pieces that are not tiles -----------------------------------------------------------

// The frame behind each button: a raised bezel whose rim shows around the button.
void PintaMarco(QPainter& p, const QRectF& r) {
  // This works in image pixels, not on the glyph grid. Radii and margins follow the shorter side,
  // so a long frame keeps even corners.
  const double s = std::min(r.width(), r.height());
  QLinearGradient borde(r.topLeft(), r.bottomLeft());
  borde.setColorAt(0, QColor(168, 182, 206));
  borde.setColorAt(1, QColor(74, 86, 110));
  p.setPen(QPen(QColor(20, 24, 36), std::max(1.0, s * 0.02)));
  p.setBrush(borde);
  // The half pixel inset puts the centre of a one pixel outline half a pixel inside the border, so
  // that none of it is cut off.
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), s * 0.16, s * 0.16);
  // The recess the button sits in.
  const double m = s * 0.07;
  // The recess runs from dark to light, opposite to the rim, which makes it look sunk while the
  // rim looks raised. For a side of 100 the rim left visible is 7 pixels.
  QLinearGradient hueco(r.topLeft(), r.bottomLeft());
  hueco.setColorAt(0, QColor(30, 36, 52));
  hueco.setColorAt(1, QColor(96, 110, 138));
  p.setPen(Qt::NoPen);
  p.setBrush(hueco);
  p.drawRoundedRect(r.adjusted(m, m, -m, -m), s * 0.13, s * 0.13);
}

void PintaPista(QPainter& p, const QRectF& r) {
  const double h = r.height();
  // The groove takes 40 percent of the height, but at least 2 pixels so that a low track still
  // shows one. A height of 20 gives a groove 8 thick, centred between 6 and 14.
  const double grosor = std::max(2.0, h * 0.4);
  const QRectF surco(r.left() + 1, r.center().y() - grosor / 2, r.width() - 2, grosor);
  QLinearGradient g(surco.topLeft(), surco.bottomLeft());
  g.setColorAt(0, QColor(20, 24, 36));
  g.setColorAt(1, QColor(90, 104, 132));
  p.setPen(QPen(QColor(170, 184, 210), 1));
  p.setBrush(g);
  p.drawRoundedRect(surco, grosor / 2, grosor / 2);
  // Ticks at each tenth, so the operator sees where on the range the knob sits.
  p.setPen(QPen(QColor(170, 184, 210), 1));
  for (int i = 0; i <= 10; ++i) {
    // The ticks span the same width as the groove, one pixel in from each side: a track 102 wide
    // has them at 1, 11, 21 and so on to 101. The ends and the middle (0, 5, 10) get the long
    // tick, half the height.
    const double x = r.left() + 1 + (r.width() - 2) * i / 10.0;
    const double l = (i % 5 == 0) ? h * 0.5 : h * 0.25;
    p.drawLine(QPointF(x, r.bottom() - l), QPointF(x, r.bottom()));
  }
}

void PintaDeslizador(QPainter& p, const QRectF& r) {
  const double w = r.width();
  QLinearGradient g(r.topLeft(), r.topRight());
  g.setColorAt(0, QColor(250, 226, 120));
  g.setColorAt(0.5, QColor(255, 204, 48));
  g.setColorAt(1, QColor(180, 124, 20));
  p.setPen(QPen(QColor(60, 40, 0), std::max(1.0, w * 0.06)));
  p.setBrush(g);
  p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), w * 0.3, w * 0.3);
  // Grip lines in the middle.
  p.setPen(QPen(QColor(90, 60, 0), std::max(1.0, r.height() * 0.02)));
  // Three lines, one at the centre and one a tenth of the height above and below it, each leaving
  // a quarter of the width free at both sides.
  for (int i = -1; i <= 1; ++i) {
    const double y = r.center().y() + i * r.height() * 0.1;
    p.drawLine(QPointF(r.left() + w * 0.25, y), QPointF(r.right() - w * 0.25, y));
  }
}

}  // namespace

QImage IconoBoton(Icono id, QSize tamano) {
  // A QImage without width or height is a null image that cannot be painted on, so both are raised
  // to at least 1.
  const QSize t(std::max(1, tamano.width()), std::max(1, tamano.height()));
  QImage img(t, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels; without this the corners outside the tile would show
  // whatever was in memory.
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QRectF todo(0, 0, t.width(), t.height());

  // These three have shapes of their own and must leave before the tile is painted. They use the
  // real width and height, so they may be far from square.
  switch (id) {
    case Icono::Marco: PintaMarco(p, todo); return img;
    case Icono::PistaDeslizador: PintaPista(p, todo); return img;
    case Icono::Deslizador: PintaDeslizador(p, todo); return img;
    default: break;
  }

  // A tile over the whole picture, the glyph in the centred square of the shorter side.
  const double lado = std::min(t.width(), t.height());
  // The tile is stretched on each axis separately, and the restore brings back pixel units for the
  // glyph, which must keep its proportions. At 200 x 100 the tile is scaled by 2 and 1, while the
  // glyph is moved 50 pixels to the right and scaled by 1 both ways.
  p.save();
  p.scale(t.width() / kGrid, t.height() / kGrid);
  Baldosa(p);
  p.restore();
  // The shift comes before the scale because it is counted in pixels; the other way round it would
  // be multiplied by the scale.
  p.translate((t.width() - lado) / 2, (t.height() - lado) / 2);
  p.scale(lado / kGrid, lado / kGrid);

  // A new icon needs its case here as well as in the enum, or its picture is the bare tile. The
  // last three labels do nothing, since those icons have already returned above.
  switch (id) {
    case Icono::Inicio: Inicio(p); break;
    case Icono::Ajustes: Ajustes(p); break;
    case Icono::Borra: Borra(p); break;
    case Icono::Graba: Graba(p); break;
    case Icono::Lee: Lee(p); break;
    case Icono::Progreso: Progreso(p); break;
    case Icono::Imprime: Impresora(p, false); break;
    case Icono::Prefe: Prefe(p); break;
    case Icono::Binaural: Binaural(p); break;
    case Icono::Excel: Excel(p); break;
    case Icono::Ayuda: Ayuda(p); break;
    case Icono::Vuelve: Vuelve(p); break;
    case Icono::SinCursor: Puntero(p, false); break;
    case Icono::Cursor: Puntero(p, true); break;
    case Icono::Raton: Raton(p); break;
    case Icono::Tactil: Tactil(p); break;
    case Icono::SinSonido: Altavoz(p, false); break;
    case Icono::ConSonido: Altavoz(p, true); break;
    case Icono::SinLeyendas: Leyendas(p, false); break;
    case Icono::Leyendas: Leyendas(p, true); break;
    case Icono::SinFijacion: Fijacion(p, false); break;
    case Icono::Fijacion: Fijacion(p, true); break;
    case Icono::Circulo: Circulo(p); break;
    case Icono::Cruz: Cruz(p); break;
    case Icono::SinFlash: Rayo(p, false); break;
    case Icono::Flash: Rayo(p, true); break;
    case Icono::Izquierda: Lado(p, true, false); break;
    case Icono::Derecha: Lado(p, false, true); break;
    case Icono::Ambos: Lado(p, true, true); break;
    case Icono::SinSimetria: Simetria(p, false); break;
    case Icono::Simetria: Simetria(p, true); break;
    case Icono::DatMas: Signo(p, true); break;
    case Icono::DatMenos: Signo(p, false); break;
    case Icono::Cerrar: Cerrar(p); break;
    case Icono::ImprimeProgreso: Impresora(p, true); break;
    case Icono::Marco:
    case Icono::PistaDeslizador:
    case Icono::Deslizador: break;
  }
  return img;
}

QImage IconoPropio(int ladoPixeles, const std::function<void(QPainter&)>& glifo, bool tachado) {
  const int lado = std::max(1, ladoPixeles);
  QImage img(QSize(lado, lado), QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.scale(lado / kGrid, lado / kGrid);
  Baldosa(p);
  // An empty function gives the plain tile. The painter is not saved around the call, so a glyph
  // that changes the transform or the clip has to undo it, or the bar painted next would be moved
  // or cut.
  if (glifo) glifo(p);
  if (tachado) Tachado(p);
  return img;
}

QImage IconoBoton(Icono id, int ladoPixeles) { return IconoBoton(id, QSize(ladoPixeles, ladoPixeles)); }

// IconoOpcion checks its range with this count, so an option that gains a state must be raised
// here too; otherwise the new state is shown as state 0.
int EstadosOpcion(Opcion opcion) { return opcion == Opcion::Lado ? 3 : 2; }

Icono IconoOpcion(Opcion opcion, int estado) {
  // After this the two-state options can test the state as true or false. A 2 gives Ambos for the
  // side, but for the flash it falls back to 0 and gives SinFlash.
  if (estado < 0 || estado >= EstadosOpcion(opcion)) estado = 0;
  switch (opcion) {
    case Opcion::Tactil: return estado ? Icono::Tactil : Icono::Raton;
    case Opcion::Puntero: return estado ? Icono::Cursor : Icono::SinCursor;
    case Opcion::Flash: return estado ? Icono::Flash : Icono::SinFlash;
    case Opcion::Sonido: return estado ? Icono::ConSonido : Icono::SinSonido;
    case Opcion::Leyendas: return estado ? Icono::Leyendas : Icono::SinLeyendas;
    case Opcion::Fijacion: return estado ? Icono::Fijacion : Icono::SinFijacion;
    case Opcion::TipoFija: return estado ? Icono::Cruz : Icono::Circulo;
    case Opcion::Lado:
      return estado == 2 ? Icono::Ambos : (estado == 1 ? Icono::Derecha : Icono::Izquierda);
    case Opcion::Simetria: return estado ? Icono::Simetria : Icono::SinSimetria;
  }
  // Reached only by a value that is none of the enumerators, since each of them returns inside the
  // switch.
  return Icono::Raton;
}

QImage ImagenOpcion(Opcion opcion, int estado, int ladoPixeles) {
  return IconoBoton(IconoOpcion(opcion, estado), ladoPixeles);
}

}  // namespace veq
