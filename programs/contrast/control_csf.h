#pragma once
// The contrast test from the operator's side: the instruction screen, the measurement with its
// answer and operator keys, the panel between eyes (next, repeat, end) and the end with the
// results. A state machine over the threshold search with no controls of its own: it tells
// its view (the window, or a test's recorder) what to show.

#include "programs/contrast/busqueda_csf.h"

namespace veq {

class VistaCSF {
 public:
  virtual ~VistaCSF() = default;
  // The full-screen instruction screen; without the "Esc" line in automatic mode.
  virtual void muestraAviso(bool automatico) = 0;
  virtual void ocultaAviso() = 0;
  // A measurement starts: the plain grey test screen, the normal controls hidden.
  virtual void preparaPrueba() = 0;
  virtual void presenta(const PresentacionCSF& presentacion) = 0;
  virtual void pita(bool acierto) = 0;
  virtual void rotulaOjo(int ojo) = 0;
  // The panel between eyes: `medido` just ended, `siguiente` is offered next.
  virtual void muestraEntreOjos(int medido, int siguiente) = 0;
  // The next eye starts: the panel between eyes goes, and so does a graph shown with Backspace.
  virtual void ocultaEntreOjos() = 0;
  // The normal screen again, with the values table and the graph.
  virtual void muestraResultados() = 0;
  // A message of the message table (9: no eye selected).
  virtual void avisa(int entrada) = 0;
  virtual void ayudaPrueba(bool visible) = 0;  // F1: the last help slide over the test
  virtual void puntero(bool visible) = 0;
  virtual void alternaGrafico() = 0;           // Backspace
  virtual void celdaMedida(int celda, float sensibilidad) = 0;
  // Automatic mode, last eye done: the result and the standard export are to be written and
  // the program to end (the control is idle again, should the view stay).
  virtual void terminaAutomatico() = 0;
};

enum class FaseCSF { Reposo, Aviso, Midiendo, EntreOjos };

// The messages the control shows.
inline constexpr int MensajeSinOjo = 9;
inline constexpr int MensajeSinFrecuencias = 24;

class ControlCSF {
 public:
  ControlCSF(PreferenciasCSF& preferencias, MedidasCSF& medidas, VistaCSF& vista);

  BusquedaCSF busqueda;
  FaseCSF fase = FaseCSF::Reposo;
  bool teclasActivas = false;
  bool automatico = false;
  bool punteroVisible = true;  // follows the pointer option; F3 switches it
  bool f3Medida = false;
  bool ayudaF1 = false;
  int ojoMedido = 0;

  // The start button and a click on the instruction screen.
  void CmdInicio_Click();
  void Aviso_Click();
  // The values table's "Medida" on a selected cell.
  void MideCasilla(int celda);
  // The test keys: KeyDown codes (platform/keys.h) and KeyPress characters.
  void Form_KeyDown(int codigo);
  void Form_KeyPress(int caracter);
  void CmdSigue_Click();
  void CmdRepite_Click();
  void CmdTermina_Click();
  void SaltaOjo();
  // The option buttons: the option changes and its flag follows.
  void CmdSonido_Click();
  void CmdPuntero_Click();
  void CmdLeyendas_Click();
  void ActualizaOpciones();

 private:
  void TrasTecla();
  void TerminaOjo();
  void MuestraResultados();
  void Puntero(bool visible);

  PreferenciasCSF& p_;
  MedidasCSF& m_;
  VistaCSF& v_;
};

// The eye boxes keep one ticked: when the click left none, the one after it (2 -> 0) is.
void AseguraOjo(std::array<int, OjosCSF>& ojos, int pulsado);

}  // namespace veq
