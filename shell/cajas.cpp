#include "shell/cajas.h"

#include "common/numeros.h"
#include "platform/canvas.h"
#include "shell/iconos.h"
#include "shell/ventana_prueba.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <vector>

namespace veq {

using namespace platform;

namespace {

constexpr Color kTituloFijo = rgb(233, 237, 244);

double Redondo(double twips) { return std::round(twips); }

// The width and height of a text in a control's font, in twips.
double AnchoTexto(const Control& c, const QString& texto) {
  Canvas medidor;
  medidor.setFont(c.font());
  return medidor.textWidth(texto);
}
double AltoLinea(const Control& c) {
  Canvas medidor;
  medidor.setFont(c.font());
  return medidor.textHeight(QStringLiteral("Hg"));
}

struct Medidas {
  double margen;      // inside the box's edge
  double hueco;       // between neighbours
  double altoBoton;
  double anchoBoton;  // at least; a longer caption widens every button of the row
};

Medidas MedidasDe(const VentanaPrueba& v) {
  const double U = std::max(1, v.U);
  return {Redondo(0.3 * U), Redondo(0.4 * U), Redondo(0.8 * U), Redondo(2.8 * U)};
}

// A row of buttons of one width, centred across `ancho` at `arriba`.
void FilaBotones(const std::vector<CommandButton*>& botones, double ancho, double arriba,
                 const Medidas& m) {
  double anchoBoton = m.anchoBoton;
  for (const CommandButton* b : botones)
    anchoBoton = std::max(anchoBoton, Redondo(AnchoTexto(*b, b->text()) + m.hueco * 2));
  const double total = anchoBoton * static_cast<double>(botones.size()) +
                       m.hueco * static_cast<double>(botones.size() - 1);
  double x = Redondo((ancho - total) / 2);
  for (CommandButton* b : botones) {
    b->move(x, arriba, anchoBoton, m.altoBoton);
    x += anchoBoton + m.hueco;
  }
}

double AnchoFila(const std::vector<CommandButton*>& botones, const Medidas& m) {
  double anchoBoton = m.anchoBoton;
  for (const CommandButton* b : botones)
    anchoBoton = std::max(anchoBoton, Redondo(AnchoTexto(*b, b->text()) + m.hueco * 2));
  return anchoBoton * static_cast<double>(botones.size()) +
         m.hueco * static_cast<double>(botones.size() - 1);
}

// Keeps a box inside the window, where the screen layout may have set it too far right.
void DentroDeVentana(const VentanaPrueba& v, Frame& caja) {
  if (caja.left() + caja.width() > v.width()) caja.setLeft(std::max(0.0, v.width() - caja.width()));
  if (caja.left() < 0) caja.setLeft(0);
}

// A box of a message area over a row of two buttons: the save box and the print box.
void CajaMensaje(VentanaPrueba& v, Frame& caja, Label& mensaje,
                 const std::vector<CommandButton*>& botones) {
  const Medidas m = MedidasDe(v);
  const double U = std::max(1, v.U);
  const QStringList lineas = mensaje.text().split(QLatin1Char('\n'));
  double anchoTexto = 0;
  for (const QString& l : lineas) anchoTexto = std::max(anchoTexto, AnchoTexto(mensaje, l));
  const double ancho = Redondo(std::max({9.0 * U, anchoTexto + 4 * m.margen,
                                         AnchoFila(botones, m) + 2 * m.margen}));
  const double altoMensaje =
      Redondo(AltoLinea(mensaje) * std::max<qsizetype>(3, lineas.size()) + 2 * m.margen);
  caja.setWidth(ancho);
  mensaje.setAutoSize(false);
  mensaje.setWordWrap(false);
  mensaje.setAlignment(0);
  mensaje.move(m.margen, m.margen, ancho - 2 * m.margen, altoMensaje);
  const double arribaBotones = m.margen + altoMensaje + m.margen;
  FilaBotones(botones, ancho, arribaBotones, m);
  caja.setHeight(arribaBotones + m.altoBoton + m.margen);
  DentroDeVentana(v, caja);
}

}  // namespace

void ColocaCajaGraba(VentanaPrueba& v) {
  CajaMensaje(v, v.FrmGraba, v.MensaG, {&v.CmdOKGraba, &v.CmdCancelaG});
}

void ColocaCajaImprime(VentanaPrueba& v) {
  CajaMensaje(v, v.FrmImprime, v.MensaP, {&v.CmdOKPrint, &v.CmdCancelP});
}

void ColocaCuadroFinal(VentanaPrueba& v) {
  const Medidas m = MedidasDe(v);
  const double U = std::max(1, v.U);
  const std::vector<CommandButton*> botones{&v.CmdSiF, &v.CmdNoF, &v.CmdCancelF};
  double anchoTexto = 0;
  double alto = 0;
  for (int i = 3; i <= 5; ++i) {
    anchoTexto = std::max(anchoTexto, AnchoTexto(v.LineaFinal[i], v.LineaFinal[i].text()));
    alto = std::max(alto, AltoLinea(v.LineaFinal[i]));
  }
  const double ancho = Redondo(std::max({9.0 * U, anchoTexto + 4 * m.margen,
                                         AnchoFila(botones, m) + 2 * m.margen}));
  v.CuadroFinal.setWidth(ancho);
  const double altoLinea = Redondo(alto + 0.15 * U);
  double y = m.margen;
  for (int i = 3; i <= 5; ++i) {
    Label& l = v.LineaFinal[i];
    l.setAutoSize(false);
    l.setAlignment(2);
    l.setBackStyle(0);
    l.setForeColor(v.colores[3]);
    l.move(m.margen, y, ancho - 2 * m.margen, altoLinea);
    // The title stands apart from the question.
    y += altoLinea + (i == 3 ? m.margen : 0);
  }
  y += m.margen;
  FilaBotones(botones, ancho, y, m);
  v.CuadroFinal.setHeight(y + m.altoBoton + m.margen);
  if (v.def.disposicion.finalCentradoEnVuelve)
    v.CuadroFinal.setLeft(v.Botones.left() - Redondo((ancho - 2 * U) / 2));
  DentroDeVentana(v, v.CuadroFinal);
}

void ColocaPanelBusca(VentanaPrueba& v) {
  const Medidas m = MedidasDe(v);
  const double U = std::max(1, v.U);
  const double fila = std::max(1, v.altoFila);
  const std::vector<CommandButton*> botones{&v.CmdOKLee, &v.CmdBasura, &v.CmdCancelaBusca};
  const double ancho = Redondo(std::max(12.0 * U, AnchoFila(botones, m) + 2 * m.margen));
  v.FrmBusca.setWidth(ancho);

  // The title bar, as the other panels have it.
  v.LblBusca.setAutoSize(false);
  v.LblBusca.setAlignment(2);
  v.LblBusca.setBackStyle(1);
  v.LblBusca.setBackColor(v.colores[6]);
  v.LblBusca.setForeColor(kTituloFijo);
  v.LblBusca.move(0, 0, ancho, fila);
  for (int i : {0, 3}) {
    if (!v.Label1.exists(i)) continue;
    Label& l = v.Label1[i];
    l.setAutoSize(true);
    l.setBackStyle(0);
    l.setForeColor(v.colores[3]);
  }
  const double altoCaja = Redondo(fila - 0.15 * U);
  const double anchoBusca = Redondo(std::max(2.2 * U, AnchoTexto(v.CmdIniciaBusca, v.CmdIniciaBusca.text()) + 2 * m.hueco));

  // The ID row: the caption, the ID box and the search button.
  double y = fila + m.margen;
  Label& id = v.Label1[3];
  id.move(m.margen, y + (altoCaja - id.height()) / 2);
  const double xId = Redondo(m.margen + id.width() + m.hueco / 2);
  v.CmdIniciaBusca.move(ancho - m.margen - anchoBusca, y, anchoBusca, altoCaja);
  v.IDBusca.move(xId, y, v.CmdIniciaBusca.left() - m.hueco / 2 - xId, altoCaja);

  // The file name, its caption above it.
  y += altoCaja + m.margen;
  Label& nombre = v.Label1[0];
  nombre.move(m.margen, y);
  y += nombre.height() + 30;
  v.FileBusca.move(m.margen, y, ancho - 2 * m.margen, altoCaja);

  // The list takes what the screen leaves under the panel's top, down to the buttons.
  y += altoCaja + m.margen;
  const double disponible = v.height() - v.FrmBusca.top() - 2 * U;
  const double altoLista =
      Redondo(std::max(6 * fila, std::min(16.0 * fila, disponible - y - m.altoBoton - 2 * m.margen)));
  v.ListaFichBusca.move(m.margen, y, ancho - 2 * m.margen, altoLista);
  y += altoLista + m.margen;
  FilaBotones(botones, ancho, y, m);
  v.FrmBusca.setHeight(y + m.altoBoton + m.margen);

  const int separacion = v.def.disposicion.separacion;
  v.FrmBusca.setLeft(std::max(0.0, v.width() - separacion - ancho));
}

void RotulaProgreso(VentanaPrueba& v) {
  const double U = std::max(1, v.U);
  const double lado = std::max(1, v.ladoBoton);
  const double paso = std::max<double>(lado + Redondo(0.25 * U), v.ladoMarco);
  const double x0 = Redondo(0.5 * U);
  const double y0 = Redondo(0.5 * U);
  const int pixeles = std::max(1, twipsToPixels(lado));
  const struct {
    PictureButton* boton;
    Icono icono;
    int caption;
  } botones[] = {{&v.CmdClose, Icono::Cerrar, v.def.disposicion.captionSalirProgreso},
                 {&v.CmdPrintProg, Icono::ImprimeProgreso, v.def.disposicion.captionSalirProgreso + 1}};
  const std::optional<Disposicion::CaptionsFijos>& fijos = v.def.disposicion.captionsProgreso;
  double x = x0;
  for (size_t k = 0; k < std::size(botones); ++k) {
    const auto& b = botones[k];
    b.boton->move(x, y0, lado, lado);
    if (b.boton->picture().width() != pixeles)
      b.boton->setPicture(IconoBoton(b.icono, pixeles));
    if (v.TexCmdProg.exists(b.caption)) {
      Label& c = v.TexCmdProg[b.caption];
      if (fijos) {
        FontSpec f = c.font();
        f.name = QStringLiteral("Arial");
        f.points = fijos->puntos;
        f.bold = true;
        c.setFont(f);
        c.move(fijos->izquierda[k], fijos->arriba);
      } else {
        c.move(x + (lado - c.width()) / 2, y0 + lado + 30);
      }
    }
    x += paso;
  }

  // The list, as wide as its rows, in the middle of what the chart leaves free on the right.
  PictureBox& p = v.Progreso;
  ListBox& lista = v.ListProg;
  int columnas = 38;
  for (int k = 0; k < lista.listCount(); ++k)
    columnas = std::max(columnas, static_cast<int>(lista.list(k).size()));
  const double ancho1 = AnchoTexto(lista, QStringLiteral("0"));
  const double relleno = 90;  // the list's own inner edge
  const double anchoLista = Redondo(ancho1 * (columnas + 2) + 2 * relleno + 300);  // and its scroll bar
  const double derechaGrafico = v.Grafico.left() + v.Grafico.width();
  const double izquierdaLista =
      Redondo(std::max(derechaGrafico + U, derechaGrafico + (p.width() - derechaGrafico - anchoLista) / 2));
  lista.move(izquierdaLista, lista.top(), std::min(anchoLista, p.width() - izquierdaLista - 120),
             lista.height());

  // Column titles: the first over the session labels, the others ending where their column
  // of numbers ends (columns 30, 38, then every 8).
  Canvas& lienzo = p.canvas();
  const FontSpec antes = lienzo.font();
  const double xTexto = lista.left() + relleno;
  for (Label* t : v.LblFicheros.elements()) {
    t->hide();
    lienzo.setFont(t->font());
    lienzo.setForeColor(toQColor(t->foreColor()));
    const int k = t->index();
    const double ancho = lienzo.textWidth(t->text());
    const double xt = k == 0 ? xTexto + 3 * ancho1 : xTexto + (30 + 8 * (k - 1)) * ancho1 - ancho;
    lienzo.moveTo(xt, lista.top() - lienzo.textHeight() - 30);
    lienzo.print(t->text());
  }
  // "antes" under the chart's left end, "después" under its right end, "Tiempo" in the middle.
  const double bajo = v.Grafico.top() + v.Grafico.height() + 60;
  for (Label* t : v.LblProg.elements()) {
    t->hide();
    lienzo.setFont(t->font());
    lienzo.setForeColor(toQColor(t->foreColor()));
    const double ancho = lienzo.textWidth(t->text());
    const int k = t->index();
    const double xt = k == 0   ? v.Grafico.left()
                      : k == 1 ? derechaGrafico - ancho
                               : v.Grafico.left() + (v.Grafico.width() - ancho) / 2;
    lienzo.moveTo(xt, bajo);
    lienzo.print(t->text());
  }
  lienzo.setFont(antes);
}

}  // namespace veq
