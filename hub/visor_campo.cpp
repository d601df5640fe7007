#include "hub/visor_campo.h"

#include <QPointF>
#include <algorithm>
#include <cmath>

#include "common/mapa_campo.h"
#include "common/numeros.h"
#include "hub/navegador.h"
#include "hub/pantalla_preferencias.h"
#include "hub/ventana_hub.h"

namespace veq {

namespace {

constexpr platform::Color kSuaveActivo = platform::rgb(192, 192, 255);
constexpr platform::Color kBlanco = platform::rgb(255, 255, 255);
constexpr double kAltoBoton = 420;

QString Numero(double v) { return TextoNumero(v); }

// The right and lower edges of the browser's lists and link button, which the viewer stands beside.
QPointF BordesNavegador(const NavegadorResultados& n) {
  QPointF borde(120, 0);
  for (const platform::Control* c :
       std::initializer_list<const platform::Control*>{&n.ListaSesiones, &n.ListaPruebas, &n.CmdEnlace}) {
    borde.setX(std::max(borde.x(), c->left() + c->width()));
    borde.setY(std::max(borde.y(), c->top() + c->height()));
  }
  return borde;
}

}  // namespace

VisorCampo::VisorCampo(VentanaHub& hub)
    : Figura(hub.Gestion, QStringLiteral("Figura")),
      Leyenda(static_cast<platform::Container&>(hub.Gestion)),
      CmdInter(hub.Gestion),
      // The fill switches are labels: drawn on their container, they stand inside the legend
      // box (on the panel they would lie under it, out of sight and out of reach).
      Relleno(static_cast<platform::Container&>(Leyenda), QStringLiteral("Relleno")),
      hub_(hub) {
  for (int e = 0; e < 2; ++e) {
    platform::PictureBox& f = Figura.add(e);
    f.setBorderStyle(1);
    f.setBackColor(kBlanco);
    f.hide();
  }
  Leyenda.setBorderStyle(1);
  Leyenda.hide();
  CmdInter.setBackColor(kSuaveActivo);
  CmdInter.Click = [this] { CmdInter_Click(); };
  CmdInter.hide();
  for (int c = 0; c < 4; ++c) {
    platform::Label& l = Relleno.add(c);
    l.setBorderStyle(1);
    l.setBackColor(kBlanco);
    l.hide();
  }
  Relleno.Click = [this](int c) { Relleno_Click(c); };
}

// ---- layout, colours and texts ------------------------------------------------------------

void VisorCampo::Coloca() {
  DimensionaFiguras();
  // The legend fills the left frame below the browser's lists and its link button, down to
  // 240 above the bottom; the smoothing and fill switches sit on its last row (the fill
  // switches inside the box, in its twips).
  const double izquierda = 120;
  const QPointF borde = BordesNavegador(hub_.navegador());
  const double derecha = borde.x(), arriba = borde.y() + 120;
  const double alto = std::max(1200.0, hub_.height() - 240 - arriba);
  const double ancho = std::max(1200.0, derecha - izquierda);
  Leyenda.move(izquierda, arriba, ancho, alto);
  Leyenda.canvas().setScale(0, 0, 100, 12);
  const double fila = arriba + alto - kAltoBoton - 60;
  const double paso = ancho / 10;
  CmdInter.move(izquierda + 60, fila, 2 * paso, kAltoBoton);
  for (int c = 0; c < 4; ++c) Relleno[c].move((6 + c) * paso - 15, fila - arriba - 15, paso - 60, kAltoBoton);
}

void VisorCampo::AplicaColores() {
  Leyenda.setBackColor(ColoresTema[2]);
  Leyenda.setForeColor(ColoresTema[1]);
  if (resultado_) DibujaLeyenda();
}

void VisorCampo::AplicaTextos() {
  CmdInter.setCaption(hub_.textos_.campo.bezier);
  if (resultado_) Redibuja();
}

// ---- opening and closing ------------------------------------------------------------------

bool VisorCampo::Abre(const QString& rutaResultado) {
  if (!LeeResultadoCampo(rutaResultado)) return false;
  Coloca();
  DibujaCampos();
  DibujaLeyenda();
  return true;
}

void VisorCampo::Cierra() {
  resultado_.reset();
  ruta_.clear();
  for (auto* f : Figura.elements()) {
    f->cls();
    f->hide();
  }
  Leyenda.hide();
  CmdInter.hide();
  for (auto* l : Relleno.elements()) l->hide();
  leyenda_.clear();
}

// The whole file is read into a record of its own and taken only when it is sound: a damaged
// file leaves what is on the screen as it was.
bool VisorCampo::LeeResultadoCampo(const QString& ruta) {
  std::optional<ResultadoCampo> r = veq::LeeResultadoCampo(ruta);
  if (!r) {
    hub_.MuestraMensaje(QString(), hub_.textos_.mensajes[20], QString());
    return false;
  }
  const int W = RedondeaEntero(hub_.width()), H = RedondeaEntero(hub_.height());
  CentraResultadoCampo(*r, W, H);
  for (int e = 0; e < 2; ++e)
    for (int c = 0; c < 4; ++c)
      areas_[static_cast<size_t>(e)][static_cast<size_t>(c)] =
          AreaContorno(r->contornos[static_cast<size_t>(e)][static_cast<size_t>(c)].puntos, W, H);
  hub_.pantallaPreferencias().CalculaPantalla();
  const qsizetype barra = ruta.lastIndexOf(QLatin1Char('/'));
  fecha_ = FechaDeNombreCampo(barra < 0 ? ruta : ruta.mid(barra + 1));
  resultado_ = std::move(*r);
  ruta_ = ruta;
  return true;
}

void VisorCampo::DimensionaFiguras() {
  const double W = hub_.width(), H = hub_.height();
  double cw = W - BordesNavegador(hub_.navegador()).x() - 240;
  double ch = cw * H / W;
  if (ch > H / 2 - 120) {
    ch = H / 2 - 120;
    cw = ch * W / H;
  }
  // The upper chart stays below the screen's title, which is also its close button.
  const double techo = hub_.Lab5.top() + hub_.Lab5.height() + 60;
  if (H / 2 - ch < techo) {
    ch = H / 2 - techo;
    cw = ch * W / H;
  }
  cw = std::max(cw, 600.0);
  ch = std::max(ch, 600.0);
  const double arriba0 = std::floor(H / 2 - ch), arriba1 = std::floor(H / 2);
  Figura[0].move(W - cw - 120, arriba0, cw, ch);
  Figura[1].move(W - cw - 120, arriba1, cw, ch);
  for (auto* f : Figura.elements()) EscalaMapaCampo(f->canvas(), W, H);
}

QString VisorCampo::NombreOjo(int ojo) const {
  return ojo == 0 ? hub_.textos_.campo.ojoDerecho : hub_.textos_.campo.ojoIzquierdo;
}

// Colour 0 is drawn in the grey of the field test's preferences, the hues in the colour the
// session stored with that eye's contour.
QColor VisorCampo::ColorContorno(int c, int ojo) const {
  if (c == 0) return PreparaColoresCampo(hub_.campo_.nivelGris(), hub_.campo_.niveles, hub_.campo_.ordenes).gris;
  return ColorCampo(resultado_->contornos[static_cast<size_t>(ojo)][static_cast<size_t>(c)].color);
}

// ---- drawing ------------------------------------------------------------------------------

void VisorCampo::DibujaCampos() {
  if (!resultado_) return;
  const ResultadoCampo& r = *resultado_;
  DimensionaFiguras();
  EstiloMapaCampo estilo;
  estilo.twipsMm = hub_.pantallaPreferencias().twipsMmX();
  estilo.suave = suave_;
  estilo.relleno = relleno_;
  if (relleno_ >= 0) estilo.colorRelleno = ColorCampo(hub_.campo_.colores[static_cast<size_t>(relleno_)]);
  for (int e = 0; e < 2; ++e) {
    platform::PictureBox& f = Figura[e];
    f.show();
    for (int c = 0; c < 4; ++c) estilo.contornos[static_cast<size_t>(c)] = ColorContorno(c, e);
    estilo.titulo = NombreOjo(e) + fecha_;
    textosArea_[static_cast<size_t>(e)] = QStringLiteral("Area ") + NombreOjo(e) + QStringLiteral(": 0.00%");
    if (!DibujaMapaCampo(f.canvas(), r, e, estilo)) continue;
    // The area is always the straight polygon's, smoothed or not: the one taken at reading.
    areaRellena_ = areas_[static_cast<size_t>(e)][static_cast<size_t>(relleno_)];
    textosArea_[static_cast<size_t>(e)] = QStringLiteral("Area ") + NombreOjo(e) + QStringLiteral(": ") +
                                          Formato(areaRellena_, QStringLiteral("##0.00")) + QStringLiteral("%");
  }
  CmdInter.show();
  CmdInter.setBackColor(suave_ ? kSuaveActivo : platform::syscolor::ButtonFace);
  for (auto* l : Relleno.elements()) l->show();
}

void VisorCampo::DibujaLeyenda() {
  if (!resultado_) return;
  const ResultadoCampo& r = *resultado_;
  const TextosCampo& t = hub_.textos_.campo;
  const QString grado = QStringLiteral("º");
  platform::Canvas& lienzo = Leyenda.canvas();
  Leyenda.setBackColor(ColoresTema[2]);
  lienzo.setScale(0, 0, 100, 12);
  lienzo.setFontSize(13);
  lienzo.setForeColor(platform::toQColor(ColoresTema[1]));
  lienzo.cls();
  Leyenda.show();
  leyenda_.clear();
  const auto escribe = [&](double x, double y, const QString& texto) {
    lienzo.moveTo(x, y);
    lienzo.print(texto);
    leyenda_.push_back({x, y, texto});
  };
  escribe(5, 1, QStringLiteral("ID: ") + hub_.paciente_ + QStringLiteral(" ") + fecha_);
  if (relleno() >= 0) {
    escribe(60, 2, textosArea_[0]);
    escribe(60, 3, textosArea_[1]);
  }
  escribe(5, 3, hub_.pantallaPreferencias().textoPantalla());
  const bool estatico = r.estatico();
  const QString modo = estatico ? t.estatico : t.dinamico;
  const QString titulo = hub_.textos_.segundoTitulo;
  // Spanish puts the kind after the title ("Campo Visual Dinámico"), the other languages before.
  escribe(60, 5, hub_.idioma() == 0 ? titulo + QStringLiteral(" ") + modo : modo + QStringLiteral(" ") + titulo);
  escribe(5, 5, t.distancia + QStringLiteral(": ") + Numero(r.distancia));
  escribe(5, 6, t.blancoCentral + QStringLiteral(": ") + Numero(r.tamanoGrados(1)) + grado);
  if (estatico)
    escribe(60, 6, t.intervalo + QStringLiteral(": ") + Numero(r.parametro(5)) + grado);
  else
    escribe(60, 6, t.velocidad + QStringLiteral(": ") + Numero(r.parametro(6)));
  escribe(5, 7, t.blancoMovil + QStringLiteral(": ") + Numero(r.tamanoGrados(2)) + grado);
  const int errores = r.erroresFalsos();
  escribe(60, 7, t.falsos + QStringLiteral(": ") + QString::number(errores) + QStringLiteral("/") +
                     QString::number(std::max(errores, r.presentadosFalsos())));
  escribe(5, 9, t.puntoCiego + QStringLiteral(" X: ") + Numero(r.puntoCiegoX()) + grado);
  escribe(60, 9, t.meridianos + QStringLiteral(": ") + Numero(r.parametro(0)));
  escribe(5, 10, t.puntoCiego + QStringLiteral(" Y: ") + Numero(r.puntoCiegoY()) + grado);
  // No fixation row: a result does not store the fixation type, and a word picked by any other
  // item would tell the operator something the session never recorded.
  CmdInter.zOrder(0);
  for (auto* l : Relleno.elements()) l->zOrder(0);
}

void VisorCampo::Redibuja() {
  if (ruta_.isEmpty() || !LeeResultadoCampo(ruta_)) return;
  DibujaCampos();
  DibujaLeyenda();
}

// ---- the switches -------------------------------------------------------------------------

void VisorCampo::CmdInter_Click() {
  if (!resultado_) return;
  suave_ = !suave_;
  CmdInter.setBackColor(suave_ ? kSuaveActivo : platform::syscolor::ButtonFace);
  Redibuja();
}

void VisorCampo::Relleno_Click(int c) {
  if (c < 0 || c > 3 || !Figura[0].isShown()) return;
  // One colour is filled at a time; its switch again fills none.
  const bool antes = relleno_ == c;
  for (int k = 0; k < 4; ++k) Relleno[k].setBackColor(kBlanco);
  relleno_ = antes ? -1 : c;
  if (!antes) Relleno[c].setBackColor(static_cast<platform::Color>(hub_.campo_.colores[static_cast<size_t>(c)]) & 0xFFFFFF);
  if (resultado_) Redibuja();
}

}  // namespace veq
