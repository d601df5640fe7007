// The contrast test's graph box and its results table: the graph button, the drawing of the
// graph over the measured curve and the norms, and a sensitivity typed into a table cell.
#include "programs/contrast/ventana_csf.h"

#include "common/numeros.h"
#include "platform/keys.h"

namespace veq {

using namespace platform;

void VentanaCSF::DibujaGrafico() {
  if (flags.cargando) return;
  // A stored result of the older layout may hold only its answer counters.
  if (medidas.curva.puntos == 0 && !medidas.contadores.vacio()) control.busqueda.CalculaSensibilidades();
  const int arriba = RedondeaEntero(FrmDatos.top());
  const int alto = std::max(15, RedondeaEntero(height()) - arriba - 240) / 15 * 15;
  const int ancho = RedondeaEntero(0.707 * alto) / 15 * 15;
  // Beside the editor it stands at the right edge.
  const int izquierda = editorVisible_ ? RedondeaEntero(width()) - ancho - 120 : (RedondeaEntero(width()) - ancho) / 2;
  Grafico.move(izquierda, arriba, ancho, alto);
  const DatosGraficoCSF d = DatosDelGrafico();
  QImage imagen(ancho / 15, alto / 15, QImage::Format_RGB32);
  DibujaGraficoCSF(imagen, d);
  Grafico.canvas().setImage(imagen);
  Grafico.show();
  // The results table stays in front of the graph it goes with.
  if (FrmValores.visible()) FrmValores.zOrder(0);
}

DatosGraficoCSF VentanaCSF::DatosDelGrafico() const {
  DatosGraficoCSF d = DatosGrafico(prefs, medidas.curva);
  d.vista = vistaOjos;
  d.fecha = fechaMostrada;
  d.id = idPaciente;
  d.textos.titulo = LblAviso[0].text();
  d.textos.frecuencia = mensaje(30);
  d.textos.sensibilidad = mensaje(24);
  d.textos.contraste = mensaje(25);
  d.textos.filaFrecuencia = mensaje(26);
  d.textos.sens = mensaje(27);
  d.textos.sensUnOjo = mensaje(28);
  d.textos.ojos = nombresOjos();
  return d;
}

void VentanaCSF::CmdGrafico_Click() {
  // The options panel and the results table close with the other panels; a graph shown comes
  // back with both.
  CierraPaneles();
  if (editorVisible_) {
    // The graph beside the editor goes with it, back to the settings panel and its preview.
    CierraEditor();
    return;
  }
  if (Grafico.visible()) {
    Grafico.hide();
    FrmDatos.show();
    Figura.show();
    return;
  }
  for (Control* c : std::initializer_list<Control*>{&FrmDatos, &FrmCalibra, &FrmCuadro, &Franja, &LabelFranja,
                                                    &Leyenda, &Figura})
    c->hide();
  RellenaValores();
  FrmValores.show();
  MuestraOpcionesGrafico();
  DibujaGrafico();
}

void VentanaCSF::EdCurva_KeyPress(int celda, int& tecla) {
  if (celda < 0 || celda >= OjosCSF * FrecuenciasTest) return;
  TextBox& caja = EdCurva[celda];
  if (tecla == ' ') {
    caja.setText(QString());
    tecla = 0;
    return;
  }
  if (tecla != key::Enter) return;
  tecla = 0;
  // An empty cell is 0: that point leaves the eye's curve.
  const float s = caja.text().trimmed().isEmpty() ? 0.0f : Rdecimal(caja.text(), separadorLocal);
  caja.setText(TextoSimple(s, separadorLocal));
  const int ojo = celda / FrecuenciasTest, punto = celda % FrecuenciasTest + 1;
  if (medidas.curva.puntos < punto) {
    medidas.curva.asegura(punto);
    medidas.curva.puntos = std::max(medidas.curva.puntos, punto);
  }
  medidas.curva.ponSensibilidad(ojo, punto, s);
  control.busqueda.e.ojo = ojo;
  control.busqueda.e.indiceFrecuencia = punto;
  flags.resultadosSinGrabar = true;
  DibujaGrafico();
}

}  // namespace veq
