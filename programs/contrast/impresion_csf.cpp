// The contrast test's graph options and prints: the options panel beside the graph (eyes
// shown, numeric table, colours, ID, logo), the graph box printed in landscape or copied to the
// clipboard, the whole screen printed, and the A4 print page with the clinic's logo.
#include "programs/contrast/ventana_csf.h"

#include "common/numeros.h"
#include "platform/capture.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "shell/impresion.h"

namespace veq {

using namespace platform;

void VentanaCSF::AplicaOpcionesGrafico() {
  prefs.chkNumeros = ChkNumeros.value() == 1 ? 1 : 0;
  prefs.chkColor = ChkColor.value() == 1 ? 1 : 0;
  prefs.chkID = ChkID.value() == 1 ? 1 : 0;
  prefs.chkLogo = ChkLogo.value() == 1 ? 1 : 0;
  for (int i = 0; i < 4; ++i)
    if (OptGojo[i].value()) vistaOjos = i;
  if (Grafico.visible()) DibujaGrafico();
}

void VentanaCSF::MuestraOpcionesGrafico() {
  ChkNumeros.setValue(prefs.chkNumeros);
  ChkColor.setValue(prefs.chkColor);
  ChkID.setValue(prefs.chkID);
  ChkLogo.setValue(prefs.chkLogo);
  OptGojo[std::clamp(vistaOjos, 0, 3)].setValue(true);
  FrmOpciones.show();
  FrmOpciones.zOrder(0);
}

QImage VentanaCSF::LogoPagina() const {
  if (prefs.chkLogo != 1) return {};
  const QString ruta = rutas.carpetaPrograma + QStringLiteral("Logo.bmp");
  if (!platform::exists(ruta)) return {};
  return QImage(ruta);
}

void VentanaCSF::ImprimeGrafico() {
  FrmImprime.hide();
  Grafico.refresh();
  ImprimeCapturaApaisada(*this, Grafico.widget(), Grafico.width(), Grafico.height());
}

void VentanaCSF::CopiaGrafico() {
  FrmValores.hide();
  clearClipboard();
  copyImageToClipboard(Grafico.canvas().image());
}

void VentanaCSF::CmdImprime_Click() {
  const bool abierta = FrmImprime.visible();
  CierraPaneles();
  if (abierta) return;
  FrmImprime.show();
  FrmImprime.zOrder(0);
}

void VentanaCSF::CmdOKPrint_Click() {
  FrmImprime.hide();
  OcultaTexCmd();
  refresh();
  ImprimeCapturaApaisada(*this, widget(), width(), height());
}

void VentanaCSF::AbrePagina() {
  mensajeroPagina.setEnabled(false);
  MensajePagina.hide();
  paginaImpresa_ = ComponePaginaCSF(DatosDelGrafico(), LogoPagina());
  FormDibujo.move(0, 0, AnchoPaginaCSF, AltoPaginaCSF);
  FormDibujo.canvas().setImage(paginaImpresa_);
  CmdPrint.show();
  TexPrintG.hide();
  FormDibujo.show();
  FormDibujo.zOrder(0);
}

void VentanaCSF::ImprimePagina() {
  // The page as rendered, without its print icon and caption.
  CmdPrint.hide();
  TexPrintG.hide();
  clearClipboard();
  copyImageToClipboard(paginaImpresa_);
  const PrintOutcome salida = printPicture(paginaImpresa_, PageOrientation::Portrait);
  if (!salida.ok || salida.toPdf) {
    // Where the page went instead, or why it went nowhere, is said in a box.
    InformaImpresion(*this, salida);
  } else {
    destinoImpresion = salida.destination;
  }
  if (!salida.ok) {
    // The page stays, to be printed again or closed.
    CmdPrint.show();
    return;
  }
  LineaPagina.setText(mensaje(2));
  MensajePagina.show();
  MensajePagina.zOrder(0);
  mensajeroPagina.setEnabled(true);
}

// A second after printing the page closes, with its box.
void VentanaCSF::mensajeroPagina_Timer() {
  mensajeroPagina.setEnabled(false);
  CmdPrint.show();
  FormDibujo.hide();
  MensajePagina.hide();
}

}  // namespace veq
