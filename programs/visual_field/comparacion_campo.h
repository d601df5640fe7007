#pragma once
// The comparison screen of the visual field test: up to three stored results of the current
// patient one above the other, each a pair of maps (right eye, left eye) with a caption box,
// and on request one colour's contours filled with their areas. Reading a result for a row
// loads it into the working state, so the operator's own state is kept when the screen opens
// and given back when it closes.

#include "platform/controls.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace veq {

class VentanaCampo;

// One stored result of the patient as the comparison lists it.
struct PruebaListada {
  QString nombre;    // the file name
  QString etiqueta;  // yyyy-mm-dd/HHhMMm
  QString clave;     // yyyymmddHHMM, the sort key
  bool operator==(const PruebaListada&) const = default;
};
// The results among `nombres` whose ID (the text before the first "(") is exactly `paciente`,
// newest first; names without "(" are no results.
std::vector<PruebaListada> ListaPruebasCampo(const QStringList& nombres, const QString& paciente);

class ComparacionCampo {
 public:
  explicit ComparacionCampo(VentanaCampo& ventana);
  // The icons' hover captions, once the window has made them.
  void Conecta();

  platform::Frame Comparador;
  platform::Frame Frame10;  // the control panel
  platform::ListBox ListaPruebas;
  platform::ControlArray<platform::Label> Label14;     // 0..2 the slots' names
  platform::ControlArray<platform::Label> Pantallica;  // 0..2 the slot buttons
  platform::ControlArray<platform::Label> Relleno;     // 0..3 the fill buttons
  platform::CommandButton CmdSmooth;
  platform::PictureButton CmdAyuda3, CmdPrintP, CmdSalirC;
  platform::ControlArray<platform::Frame> FrmMarca;    // 0..2
  platform::ControlArray<platform::Label> Marca, Lbl1, Lbl2, Lbl3;
  platform::ControlArray<platform::Frame> FrmArea;     // 0..2
  platform::ControlArray<platform::Label> LblA;        // 2 s, 2 s + 1
  platform::Frame Frame3;                              // the patient's ID, shown while printing
  platform::Label IDGR;

  std::array<QString, 3> ficheros;  // the file shown in each slot; empty: none
  int ranura = 0;                   // the chosen slot
  std::vector<PruebaListada> pruebas;
  bool temaClaro = false;           // the screen's own theme column

  void CmdFigura_Click();
  void AbreComparador();
  void BuscaPruebas();
  void Pantallica_Click(int indice);
  void ListaPruebas_Click();
  void Relleno_Click(int indice);
  void CmdSmooth_Click();
  void CmdSalirC_Click();
  void CmdPrintP_Click();
  void CmdAyuda3_Click();
  void AplicaTema();
  // Places the screen's own controls beside the three map rows (after ColocaFiguras).
  void Coloca();
  bool abierta() const { return Comparador.visible(); }

 private:
  void DibujaRanura(int s);  // reads the slot's file and draws its row
  void TextosArea(int s);
  VentanaCampo& v;
};

}  // namespace veq
