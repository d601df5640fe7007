// The single-figure test's panel of correct figures, its instruction box and its preview; the
// session itself is the figure trial of shell/figuras_prueba.h.
#include "programs/figure_single/ensayo_fs.h"

#include "common/figuras.h"
#include "common/numeros.h"
#include "platform/message_box.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "shell/ensayo_figuras.h"
#include "shell/figuras_prueba.h"
#include "shell/iconos.h"
#include "shell/pantalla_figuras.h"

#include <QImage>
#include <algorithm>
#include <cmath>

namespace veq {

using namespace platform;

namespace {

// A tick box: a ballot box with or without its tick.
QString Marca(bool marcada) { return marcada ? QString(QChar(0x2611)) : QString(QChar(0x2610)); }

int Cuarto() { return static_cast<int>(std::floor(4 * static_cast<double>(platform::random().rnd()))) & 3; }

// A picture of shape `forma` for the panel, in the text colour on the panel's shade.
QImage DibujoForma(int forma, Color tinta, Color fondo) {
  QImage imagen(32, 32, QImage::Format_RGB32);
  imagen.fill(toQColor(fondo));
  const DestinoPixeles d{reinterpret_cast<std::uint32_t*>(imagen.bits()), imagen.width(), imagen.height(),
                         imagen.bytesPerLine()};
  const QColor t = toQColor(tinta);
  DibujaFigura(d, FiguraSimple(forma), 240, 240, t.rgb(), CalculaGeometria(300, true));
  return imagen;
}

// ---------------------------------------------------------------- the session's hooks

void PreparaTableroFS(VentanaPrueba& v) {
  // This test's cross on the board is 3 pixels wide whatever its size.
  for (Line* l : {&v.LineF1, &v.LineF2}) l->setBorderWidth(kGrosorCruzTablero);
  FiguraSimpleDe(v).MuestraFigurasCorrectas();
}

// ---------------------------------------------------------------- the preview

void DibujaMuestraFS(VentanaPrueba& v, bool nuevo) {
  ParteFiguraSimple& p = FiguraSimpleDe(v);
  p.MuestraMarcas();
  v.ColocaCampo();
  ColocaCampoFiguras(v);
  const bool final_ = MuestraValorFiguras(v);

  const MarcasFiguras& m = v.op.marcasFiguras;
  const bool algunColor = std::any_of(m.colores.begin(), m.colores.end(), [](bool b) { return b; });
  const bool algunaForma = std::any_of(m.formas.begin(), m.formas.end(), [](bool b) { return b; });
  // A new colour at every drawing, one of those ticked when any is.
  do {
    p.colorMuestra = Cuarto();
  } while (algunColor && !m.colores[static_cast<size_t>(p.colorMuestra)]);

  const double Wc = v.Campo.width();
  if (nuevo || p.formaMuestra < 0) {
    int previa = p.formaMuestra;
    int forma = 0;
    do {
      forma = Cuarto();
    } while (forma == previa);
    while (algunaForma && !m.formas[static_cast<size_t>(forma)]) {
      previa = forma;
      do {
        forma = Cuarto();
      } while (forma == previa);
    }
    p.formaMuestra = forma;
    switch (v.op.lado) {
      case 0:
        v.muestra.px = Wc / 3;
        v.muestra.fx = 2 * Wc / 3;
        break;
      case 1:
        v.muestra.px = 2 * Wc / 3;
        v.muestra.fx = Wc / 3;
        break;
      default:
        p.signoMuestra = -p.signoMuestra;
        v.muestra.px = Wc * (p.signoMuestra + 2) / 4;
        v.muestra.fx = Wc / 2;
        break;
    }
  }
  v.muestra.py = v.muestra.fy = Redondea(v.Campo.height() / 2);

  // At the size it will have on the board: a share of the screen's width.
  const float tamano = final_ ? v.ValorDeRol(RolFila::Tamano, true) : v.ValorDeRol(RolFila::Tamano);
  const GeometriaFigura g = CalculaGeometria(static_cast<int>(screenWidthTwips()), tamano, v.op.mismaArea == 1);
  v.Campo.cls();
  DibujaFiguraEnLienzo(v.Campo.canvas(), FiguraSimple(p.formaMuestra), v.muestra.px, v.muestra.py,
                       ColorFigura(v, p.colorMuestra), g);

  v.muestra.hf = RedondeaEntero(std::max(150, v.op.tamanoFijacion) / 2.0);
  v.DibujaFijacionMuestra();
  v.LbNum.hide();
  v.LbAcFa.hide();
  v.Entra.hide();
}

// ---------------------------------------------------------------- layout

void ColocaPantallaFS(VentanaPrueba& v) {
  ParteFiguraSimple& p = FiguraSimpleDe(v);
  const Color c1 = v.colores[1], c3 = v.colores[3];
  Frame& panel = p.FrmSeleccion;
  panel.setWidth(3375);
  panel.setHeight(3015);
  ColocaPantallaFiguras(v, DisposicionFiguras{3.5, &panel});
  panel.setBackColor(c1);
  p.LblSeleccion.move(0, 60, panel.width(), 420);
  p.LblSeleccion.setForeColor(c3);
  for (int i = 0; i < 4; ++i) {
    const double y = 600 + 560.0 * i;
    p.ColM[i].move(360, y, 440, 440);
    p.LbC[i].move(960, y + 20, 480, 420);
    p.LbC[i].setForeColor(c3);
    p.Forma[i].move(1920, y, 440, 440);
    p.Forma[i].setPicture(DibujoForma(i, c3, c1));
    p.LbF[i].move(2520, y + 20, 480, 420);
    p.LbF[i].setForeColor(c3);
  }
  panel.setVisible(!v.FrmBusca.visible());

  // The instruction box, centred on the screen.
  ColocaAvisoFiguras(v, kAvisoFiguras, *p.Label2Figuras, 0);
  p.MuestraMarcas();
}

int EligeAvisoFS(VentanaPrueba&) { return kAvisoFiguras; }

}  // namespace

// ---------------------------------------------------------------- the part

ParteFiguraSimple::ParteFiguraSimple(VentanaPrueba& ventana)
    : v(ventana), FrmSeleccion(ventana), LblSeleccion(FrmSeleccion), ColM(FrmSeleccion, "ColM"),
      LbC(FrmSeleccion, "LbC"), Forma(FrmSeleccion, "Forma"), LbF(FrmSeleccion, "LbF") {
  FrmSeleccion.setName(QStringLiteral("FrmSeleccion"));
  FrmSeleccion.setBorderStyle(0);
  LblSeleccion.setName(QStringLiteral("LblSeleccion"));
  LblSeleccion.setAlignment(2);
  LblSeleccion.setBackStyle(0);
  LblSeleccion.setFont(FuenteArial(10, true));
  LblSeleccion.setText(QStringLiteral("Figuras correctas"));
  for (int i = 0; i < 4; ++i) {
    ColM.add(i).setBorderStyle(1);
    Label& c = LbC.add(i);
    c.setBackStyle(0);
    c.setFont(FontSpec{.name = QStringLiteral("DejaVu Sans"), .points = 16});
    Image& f = Forma.add(i);
    f.setStretch(true);
    Label& s = LbF.add(i);
    s.setBackStyle(0);
    s.setFont(FontSpec{.name = QStringLiteral("DejaVu Sans"), .points = 16});
  }
  // The two switch rows of the parameter panel: a shade and a caption each, no value box.
  for (int fila : {kFilaMismaArea, kFilaMarca}) {
    Shape& s = v.FilaD.add(fila);
    s.setBackStyle(1);
    s.setBorderStyle(BorderStyle::Transparent);
    Label& l = v.LabelD.add(fila);
    l.setBackStyle(0);
    l.setFont(FuenteArial(9, true));
    l.zOrder(0);
  }
  // A click on a colour box ticks as a click on its tick does; so do the shape pictures.
  LbC.Click = [this](int i) { LbC_Click(i); };
  ColM.Click = [this](int i) { LbC_Click(i); };
  LbF.Click = [this](int i) { LbF_Click(i); };
  Forma.Click = [this](int i) { LbF_Click(i); };

  // The instruction box: the instruction, the correct and the incorrect figures' titles, the
  // left and right answers, "click to go on", and "the remaining figures".
  const TextoAviso textos[] = {{240, 180, 9375, 720, 2, 11},  {240, 1080, 4440, 420, 2, 10},
                               {5160, 1080, 4440, 420, 2, 10}, {240, 1560, 4440, 420, 2, 10},
                               {5160, 1560, 4440, 420, 2, 10}, {240, 5400, 9375, 420, 2, 10},
                               {5280, 2700, 3600, 420, 0, 10}};
  AvisoFiguras aviso = CreaAvisoFiguras(v, kAvisoFiguras, textos, 1560, 720);
  Label2Figuras = std::move(aviso.textos);
  ImgAviso = std::move(aviso.imagen);

  // Colour 1 ticked, no shape: the built-in choice until a file gives another.
  v.op.marcasFiguras = MarcasFiguras{};
  v.op.marcasFiguras.colores[0] = true;
}

void ParteFiguraSimple::MuestraMarcas() {
  for (int i = 0; i < 4; ++i) {
    LbC[i].setText(Marca(v.op.marcasFiguras.colores[static_cast<size_t>(i)]));
    LbF[i].setText(Marca(v.op.marcasFiguras.formas[static_cast<size_t>(i)]));
    const auto& conjunto = v.conjuntos[v.op.conjuntoColor == 1 ? 1 : 0];
    const size_t ranura = static_cast<size_t>(kRanuraPrimeraFigura + i);
    if (ranura < conjunto.size()) ColM[i].setBackColor(ColorDe(conjunto[ranura]));
  }
  LblSeleccion.setText(v.texto(QStringLiteral("LblSeleccion")).isEmpty() ? LblSeleccion.text()
                                                                          : v.texto(QStringLiteral("LblSeleccion")));
}

void ParteFiguraSimple::TrasOpciones() {
  v.LabelD[kFilaMismaArea].setText(v.texto(QStringLiteral("mismaArea"), v.op.mismaArea));
  v.LabelD[kFilaMarca].setText(v.texto(QStringLiteral("marcaPosicion"), v.op.marcaPosicion));
}

// The panel closes over the correct-figures panel's place; it comes back when the search ends.
void ParteFiguraSimple::AlAbrirBusqueda() { FrmSeleccion.hide(); }
void ParteFiguraSimple::AlCerrarBusqueda() { FrmSeleccion.show(); }

void ParteFiguraSimple::LbC_Click(int i) {
  bool& marca = v.op.marcasFiguras.colores[static_cast<size_t>(i & 3)];
  marca = !marca;
  MuestraMarcas();
  v.DibujaMuestra(false);
}

void ParteFiguraSimple::LbF_Click(int i) {
  bool& marca = v.op.marcasFiguras.formas[static_cast<size_t>(i & 3)];
  marca = !marca;
  MuestraMarcas();
  v.DibujaMuestra(true);
}

bool ParteFiguraSimple::PulsaFila(int fila) {
  if (fila == kFilaMismaArea)
    v.op.mismaArea = 1 - v.op.mismaArea;
  else if (fila == kFilaMarca)
    v.AlternaMarcaPosicion();
  else
    return false;
  v.OcultaDeslizador();
  v.ActualizaOpciones();
  return true;
}

bool ParteFiguraSimple::PulsaPanel(double y) {
  const int fila = FilaDatosFiguras(v, y);
  if (fila < 0) {  // the title band
    v.OcultaDeslizador();
  } else if (!PulsaFila(fila)) {
    v.EligeDato(fila);
  }
  return true;
}

void ParteFiguraSimple::MuestraFigurasCorrectas() {
  PictureBox& aviso = v.Aviso[kAvisoFiguras];
  aviso.cls();
  ControlArray<Label>& t = *Label2Figuras;
  const int tactil = v.op.tactil == 1 ? 1 : 0;
  const int marca = v.op.marcaPosicion == 1 && tactil == 0 ? 1 : 0;
  t[0].setText(v.texto(QStringLiteral("instruccion"), marca + 2 * tactil));
  t[1].setText(v.texto(QStringLiteral("correctas")));
  t[2].setText(v.texto(QStringLiteral("incorrectas")));
  t[3].setText(v.texto(QStringLiteral("izquierda"), tactil));
  t[4].setText(v.texto(QStringLiteral("derecha"), tactil));
  t[5].setText(v.texto(QStringLiteral("sigue")));
  t[6].setText(v.texto(QStringLiteral("resto")));
  MuestraImagenAviso(v, kAvisoFiguras, *ImgAviso, 48);

  const ContenidoAviso contenido = FigurasAviso(v.op.marcasFiguras, static_cast<int>(aviso.width()));
  if (contenido.sinMarcas) {
    t[6].hide();
    messageBox(v.texto(QStringLiteral("sinMarcas")), MessageButtons::Ok, MessageIcon::None, v.def.programa,
               v.widget());
    return;
  }
  t[6].setLeft(contenido.izquierdaResto);
  t[6].show();
  const GeometriaFigura g = CalculaGeometria(kBaseAviso, false);
  for (const FiguraAviso& f : contenido.figuras)
    DibujaFiguraEnLienzo(aviso.canvas(), f.forma, f.x, f.y, ColorFigura(v, f.color), g);
}

ParteFiguraSimple& FiguraSimpleDe(VentanaPrueba& v) { return static_cast<ParteFiguraSimple&>(*v.parte); }

void InstalaEnsayoFS(DefinicionPrueba& d) {
  d.creaParte = [](VentanaPrueba& v) -> std::unique_ptr<ParteVentana> { return std::make_unique<ParteFiguraSimple>(v); };
  d.sesion.creaEnsayo = CreaEnsayoFiguras;
  d.sesion.rechazaInicio = RechazaInicioFiguras;
  d.sesion.preparaTablero = PreparaTableroFS;
  d.sesion.eligeAviso = EligeAvisoFS;
  d.dibujaMuestra = DibujaMuestraFS;
  d.colocaPantalla = ColocaPantallaFS;
  d.filaElegida = FilaElegidaFiguras;
  d.manejadores.pulsaPanelDatos = [](VentanaPrueba& v, double y) { return FiguraSimpleDe(v).PulsaPanel(y); };
  // A Shift-click that shows the preview's pointer shows it as the arrow, as on the board.
  d.manejadores.pulsaMuestra = [](VentanaPrueba& v, int boton, int shift, double x, double y) {
    v.Campo_MouseDown(boton, shift, x, y);
    if (shift == 1 && v.flags.punteroVisible) v.Campo.setMousePointer(MousePointer::Arrow);
  };
  d.manejadores.pulsaRotuloDatos = [](VentanaPrueba& v, int fila) { return FiguraSimpleDe(v).PulsaFila(fila); };
}

}  // namespace veq
