#pragma once
// The inner layout of the result boxes (the save box, the print box, the quit box and the
// search panel), made from the layout unit of the screen and from the size of the texts they
// hold, so that they look the same on every screen and in every language. Each is laid out
// when it is shown, as its texts (the proposed name, the language captions) may have changed;
// the box keeps the place the screen layout gives it, pulled back inside the window.

namespace veq {

class VentanaPrueba;

void ColocaCajaGraba(VentanaPrueba& v);
void ColocaCajaImprime(VentanaPrueba& v);
void ColocaCuadroFinal(VentanaPrueba& v);
void ColocaPanelBusca(VentanaPrueba& v);

// The progress screen around its chart: the close and print buttons in the top left corner
// with their hover captions, the list centred right of the chart, and the column titles and
// the time captions, which are drawn into the chart picture (captions cannot stand in front of
// a picture box) so that they are printed with it. Called after every drawing of the chart.
void RotulaProgreso(VentanaPrueba& v);

}  // namespace veq
