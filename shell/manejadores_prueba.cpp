#include "shell/manejadores_prueba.h"

#include "platform/keys.h"
#include "shell/ventana_prueba.h"

namespace veq {

ManejadoresPropios ManejadoresPanelesCerrados() {
  ManejadoresPropios m;
  m.abreLimite = [](VentanaPrueba& v, Limite cual) {
    (cual == Limite::Minimo ? v.ValorMax : v.ValorMin).hide();
  };
  m.pulsaLimite = [](VentanaPrueba& v, Limite cual) {
    if (cual == Limite::Minimo) {
      v.ValorMin.hide();
    } else {
      v.ValorMax.hide();
      v.DibujaMuestra(false);
    }
  };
  m.pulsaRotuloLimite = [](VentanaPrueba& v) {
    v.ValorMin.hide();
    v.ValorMax.hide();
  };
  m.antesDeOpciones = [](VentanaPrueba& v) { v.CierraPaneles(); };
  m.pulsaTitulo = [](VentanaPrueba& v) { v.CierraPaneles(); };
  m.pulsaTituloSyntonic = [](VentanaPrueba& v, int, int, double, double) { v.CambiaRotulosSyntonic(); };
  m.pulsaMuestra = [](VentanaPrueba& v, int boton, int, double x, double y) {
    v.Campo_MouseDown(boton, boton == platform::button::Left ? 1 : 0, x, y);
  };
  m.binauralElegido = [](VentanaPrueba& v, int i) {
    if (i < 0 || i >= static_cast<int>(v.binaurales.size())) return;
    v.op.modoSonido = 1;
    v.ActualizaOpciones();
  };
  return m;
}

}  // namespace veq
