// The contrast test's frequency and norm table editor, beside the settings panel: the five
// test frequencies (a click switches one on or off, Enter takes a typed one) and their four
// norms as sensitivities or contrasts; every accepted change redraws the graph beside it.
#include "programs/contrast/ventana_csf.h"

#include "common/numeros.h"
#include "programs/contrast/iconos_csf.h"
#include "platform/keys.h"

namespace veq {

using namespace platform;

namespace {

const Color kFrecuenciaActiva = rgb(192, 255, 255);
const Color kFrecuenciaCambiada = rgb(192, 192, 255);

}  // namespace

VistaNormas VentanaCSF::vistaNormas() const {
  return prefs.opcionSoC == 1 ? VistaNormas::Contrastes : VistaNormas::Sensibilidades;
}

ControlArray<TextBox>& VentanaCSF::cajasNorma(int fila) {
  switch (fila) {
    case ValorArriba: return Maximo;
    case NormalSuperior: return Superior;
    case NormalInferior: return Inferior;
    default: return Minimo;
  }
}

void VentanaCSF::ColocaEditor() {
  const int fila = 405, columna = 840, izquierda = 1500;
  FrmEditor2.move(FrmCalibra.left() + FrmCalibra.width() + 120, FrmCalibra.top(), izquierda + 5 * columna + 120,
                  8 * fila);
  FrmEditor2.setBackColor(colores[1]);
  LblEditor2.move(0, 0, FrmEditor2.width(), fila);
  LblEditor2.setAlignment(2);
  LblEditor2.setBackColor(colores[6]);
  // The view switch at the top left: its picture button and its caption.
  CmdCambiaSoC.move(60, fila + 60, fila, fila);
  CmdCambiaSoC.setPicture(ImagenCSF(IconoCSF::CambiaSoC, fila / 15));
  LblSoC.move(fila + 120, fila + 60, izquierda - fila - 180, fila);
  LblSoC.setBackColor(colores[2]);
  Label10[0].move(izquierda, fila + 60, 5 * columna, fila / 2 + 60);
  Label10[1].move(izquierda, 3 * fila + 60, 5 * columna, fila / 2 + 60);
  for (int k = 0; k < FrecuenciasTest; ++k) {
    FrEd[k].move(izquierda + k * columna, 2 * fila, 850, fila);
    for (int r = 0; r < 4; ++r) cajasNorma(r)[k].move(izquierda + k * columna, (r + 4) * fila, 850, fila);
  }
  for (int r = 0; r < 4; ++r) Label7[r].move(60, (r + 4) * fila, izquierda - 120, fila);
  for (Label* l : {&LblEditor2, &LblSoC, &Label10[0], &Label10[1], &Label7[0], &Label7[1], &Label7[2], &Label7[3]})
    l->setForeColor(colores[3]);
}

void VentanaCSF::MuestraTablas() {
  editorVisible_ = !editorVisible_;
  if (!editorVisible_) {
    CierraEditor();
    return;
  }
  for (Control* c : std::initializer_list<Control*>{&Figura, &Leyenda, &FrmCuadro, &Franja, &LabelFranja}) c->hide();
  ColocaEditor();
  RellenaEditor();
  LblDefecto.setEnabled(true);
  CmdDefecto.setEnabled(true);
}

void VentanaCSF::CierraEditor() {
  editorVisible_ = false;
  FrmEditor2.hide();
  Grafico.hide();
  Figura.show();
  if (FrmCalibra.visible())
    for (Control* c : std::initializer_list<Control*>{&Leyenda, &FrmCuadro, &Franja, &LabelFranja}) c->show();
  ActualizaAjustes();
}

void VentanaCSF::RellenaEditor() {
  FrmEditor2.show();
  FrmEditor2.zOrder(0);
  const bool contrastes = vistaNormas() == VistaNormas::Contrastes;
  LblSoC.setText(mensaje(contrastes ? 21 : 20));
  Label10[1].setText(mensaje(contrastes ? 18 : 19));
  LblEditor2.setText(mensaje(contrastes ? 22 : 23));
  for (int k = 1; k <= FrecuenciasTest; ++k) {
    const NormaFrecuencia& b = prefs.bloque(k);
    FrEd[k - 1].setText(TextoSimple(b.frecuencia, separadorLocal));
    FrEd[k - 1].setBackColor(b.activa ? kFrecuenciaActiva : colores[1]);
    for (int r = 0; r < 4; ++r) cajasNorma(r)[k - 1].setText(TextoNorma(b, r, vistaNormas(), separadorLocal));
  }
  DibujaGrafico();
}

void VentanaCSF::FrEd_Click(int k) {
  NormaFrecuencia& b = prefs.bloque(k + 1);
  b.activa = !b.activa;
  FrEd[k].setBackColor(b.activa ? kFrecuenciaCambiada : colores[1]);
}

void VentanaCSF::FrEd_KeyPress(int k, int& tecla) {
  if (tecla != key::Enter) return;
  tecla = 0;
  // A frequency of 0 or below has no place on the graph's axis: the stored one stays.
  if (!PonFrecuenciaNorma(prefs.bloque(k + 1), FrEd[k].text(), separadorLocal))
    FrEd[k].setText(TextoSimple(prefs.bloque(k + 1).frecuencia, separadorLocal));
}

void VentanaCSF::TomaNorma(int fila, int k) {
  TextBox& caja = cajasNorma(fila)[k];
  if (!PonNorma(prefs.bloque(k + 1), fila, caja.text(), vistaNormas(), separadorLocal)) caja.setText(QString());
  RellenaEditor();
}

void VentanaCSF::CambiaVistaNormas() {
  prefs.opcionSoC = prefs.opcionSoC == 1 ? 0 : 1;
  RellenaEditor();
}

void VentanaCSF::CargaDefecto() {
  // A missing or damaged defaults file leaves the tables as they are.
  if (!LeeDefectoCSF(rutas.carpetaPref + QLatin1String(ArchivoDefectoCSF), prefs)) return;
  MuestraDatos();
  if (editorVisible_) RellenaEditor();
  if (Grafico.visible()) DibujaGrafico();
}

}  // namespace veq
