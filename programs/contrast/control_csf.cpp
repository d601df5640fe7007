/*
 * Runs the test as a state machine in which fase and teclasActivas decide which clicks and keys
 * count, while busqueda does the measuring and the view does the showing. A full run goes from
 * Reposo through Aviso to Midiendo, pauses in EntreOjos when another eye follows, and returns to
 * Reposo with the results. The flag e.terminada marks the end of an eye or of a single cell, so it
 * is looked at after the steps that may raise it.
 */
#include "programs/contrast/control_csf.h"

#include "platform/keys.h"

namespace veq {

// busqueda is declared before p_, m_ and v_ and so is built before them; it has to take the
// parameters, not the members.
ControlCSF::ControlCSF(PreferenciasCSF& preferencias, MedidasCSF& medidas, VistaCSF& vista)
    : busqueda(preferencias, medidas), p_(preferencias), m_(medidas), v_(vista) {
  // The callbacks capture this, so the control must stay at one address for as long as the search
  // can call them.
  busqueda.presenta = [this](const PresentacionCSF& pr) { v_.presenta(pr); };
  busqueda.pita = [this](bool acierto) { v_.pita(acierto); };
  busqueda.celdaMedida = [this](int celda, float s) { v_.celdaMedida(celda, s); };
  ActualizaOpciones();
}

void AseguraOjo(std::array<int, OjosCSF>& ojos, int pulsado) {
  for (int o : ojos)
    if (o != 0) return;
  // Reached only when no box is ticked; pulsado has to be an index from 0, as it picks the array
  // element.
  ojos[static_cast<size_t>((pulsado + 1) % OjosCSF)] = 1;
}

// Copies the stored options over the working flags, so a change made with '(' or F3 during a test
// is lost at the next option click.
void ControlCSF::ActualizaOpciones() {
  busqueda.e.sonido = p_.opcionSonido == 1;
  punteroVisible = p_.opcionPuntero == 1;
}

void ControlCSF::CmdSonido_Click() {
  // Swaps 0 and 1 and relies on the option holding one of them: a 2 would turn into -1 and back
  // into 2, and neither counts as on.
  p_.opcionSonido = 1 - p_.opcionSonido;
  ActualizaOpciones();
}

void ControlCSF::CmdPuntero_Click() {
  p_.opcionPuntero = 1 - p_.opcionPuntero;
  ActualizaOpciones();
}

void ControlCSF::CmdLeyendas_Click() {
  p_.opcionLeyenda = 1 - p_.opcionLeyenda;
  ActualizaOpciones();
}

void ControlCSF::Puntero(bool visible) { v_.puntero(visible); }

void ControlCSF::CmdInicio_Click() {
  if (fase != FaseCSF::Reposo) return;
  fase = FaseCSF::Aviso;
  v_.muestraAviso(automatico);
}

void ControlCSF::Aviso_Click() {
  if (fase != FaseCSF::Aviso) return;
  std::array<bool, OjosCSF> ojos{};
  for (int o = 0; o < OjosCSF; ++o) ojos[static_cast<size_t>(o)] = p_.ojos[static_cast<size_t>(o)] != 0;
  // The test screen is set up before the first grating is drawn on it.
  const bool alguno = ojos[0] || ojos[1] || ojos[2];
  if (alguno) {
    f3Medida = true;
    ayudaF1 = false;
    v_.ayudaPrueba(false);
    v_.preparaPrueba();
    Puntero(punteroVisible);
    teclasActivas = true;
    fase = FaseCSF::Midiendo;
  }
  const BusquedaCSF::Inicio r = busqueda.IniciaMedida(ojos, p_.dato[FilaLimite]);
  // Undoes the set-up above. With no eye ticked the test screen was never prepared, so there are
  // no results to bring back and only the instruction screen is removed.
  if (r != BusquedaCSF::Inicio::Iniciada) {
    teclasActivas = false;
    fase = FaseCSF::Reposo;
    v_.ocultaAviso();
    if (alguno) MuestraResultados();
    v_.avisa(r == BusquedaCSF::Inicio::SinOjo ? MensajeSinOjo : MensajeSinFrecuencias);
    return;
  }
  // The limit the search holds after starting goes back into the settings row, so the next run
  // begins with that value.
  p_.dato[FilaLimite] = static_cast<float>(busqueda.e.limite);
  v_.rotulaOjo(busqueda.e.ojo);
  v_.ocultaAviso();
}

// Measures one cell of the table without the instruction screen or the panel between eyes.
void ControlCSF::MideCasilla(int celda) {
  if (fase != FaseCSF::Reposo) return;
  // The '(' key may have switched the sound during an earlier test, so it is read from the option
  // again.
  busqueda.e.sonido = p_.opcionSonido == 1;
  f3Medida = true;
  v_.preparaPrueba();
  Puntero(punteroVisible);
  teclasActivas = true;
  fase = FaseCSF::Midiendo;
  busqueda.MideCasilla(celda);
  // The search may be inactive right after the call; without this exit the test screen would stay
  // up with nothing to answer.
  if (!busqueda.e.activa) {
    teclasActivas = false;
    fase = FaseCSF::Reposo;
    MuestraResultados();
  }
}

void ControlCSF::Form_KeyDown(int codigo) {
  if (!teclasActivas) return;
  // Cleared before each key so that TrasTecla reacts only to an end raised by this one.
  busqueda.e.terminada = false;
  switch (codigo) {
    case platform::key::F1:
      ayudaF1 = !ayudaF1;
      v_.ayudaPrueba(ayudaF1);
      break;
    case platform::key::F3:
      punteroVisible = !punteroVisible;
      Puntero(punteroVisible);
      f3Medida = !f3Medida;
      Puntero(f3Medida);
      break;
    case platform::key::Escape: busqueda.e.terminada = true; break;
    case platform::key::Right: busqueda.Responde(OrientacionDerecha); break;
    case platform::key::Left: busqueda.Responde(OrientacionIzquierda); break;
    case platform::key::Up: busqueda.Responde(OrientacionCentro); break;
    case platform::key::Down: busqueda.Responde(OrientacionNada); break;
    default: return;
  }
  if (busqueda.e.terminada) v_.ocultaAviso();
  TrasTecla();
}

void ControlCSF::Form_KeyPress(int c) {
  if (!teclasActivas) return;
  busqueda.e.terminada = false;
  switch (c) {
    // The digits follow the numeric keypad: the bottom row answers blank, and the two rows above
    // give left, centre and right by column.
    case '1': case '2': case '3': busqueda.Responde(OrientacionNada); break;
    case '4': case '7': busqueda.Responde(OrientacionIzquierda); break;
    case '5': case '8': busqueda.Responde(OrientacionCentro); break;
    case '6': case '9': busqueda.Responde(OrientacionDerecha); break;
    case '.': busqueda.AnotaAcierto(); break;
    case '0': busqueda.AnotaFallo(); break;
    // SaltaOjo handles the end of an eye itself; going on to TrasTecla could run TerminaOjo twice
    // for the same end.
    case '=': SaltaOjo(); return;
    case platform::key::Enter: busqueda.DeshaceRespuesta(); break;
    case '(': case ')': busqueda.e.sonido = !busqueda.e.sonido; break;
    case '/': busqueda.FrecuenciaAnterior(); break;
    case '*': busqueda.FrecuenciaSiguiente(); break;
    case '+': busqueda.NivelSiguiente(); break;
    case '-': busqueda.NivelAnterior(); break;
    case platform::key::Backspace: v_.alternaGrafico(); break;
    default: return;
  }
  TrasTecla();
}

void ControlCSF::TrasTecla() {
  if (!busqueda.e.terminada) return;
  // A single cell has no following eye, so it goes straight to the results.
  if (busqueda.e.casilla) {
    busqueda.e.activa = false;
    busqueda.e.casilla = false;
    MuestraResultados();
  } else {
    TerminaOjo();
  }
}

void ControlCSF::TerminaOjo() {
  m_.curva.puntos = FrecuenciasTest;
  // Kept before e.ojo moves on, because CmdRepite_Click needs it to return to the eye just
  // measured.
  ojoMedido = busqueda.e.ojo;
  const int siguiente = busqueda.SiguienteOjo(busqueda.e.ojo);
  if (siguiente < 0) {
    // Automatic mode does not pass through MuestraResultados, so it resets the eye, keys and phase
    // on its own before telling the view.
    if (automatico) {
      busqueda.e.activa = false;
      busqueda.e.ojo = 0;
      teclasActivas = false;
      fase = FaseCSF::Reposo;
      v_.terminaAutomatico();
      return;
    }
    busqueda.e.activa = false;
    teclasActivas = false;
    v_.ocultaEntreOjos();
    MuestraResultados();
    return;
  }
  // During the pause e.ojo already names the next eye, which is the one CmdSigue_Click starts.
  busqueda.e.ojo = siguiente;
  // With the keys off, nothing typed during the pause is taken as an answer.
  teclasActivas = false;
  fase = FaseCSF::EntreOjos;
  Puntero(true);
  v_.muestraEntreOjos(ojoMedido, siguiente);
}

void ControlCSF::CmdSigue_Click() {
  if (fase != FaseCSF::EntreOjos) return;
  v_.ocultaEntreOjos();
  teclasActivas = true;
  fase = FaseCSF::Midiendo;
  if (!busqueda.e.activa) return;
  Puntero(f3Medida && punteroVisible);
  busqueda.EmpiezaOjo(busqueda.e.ojo);
  v_.rotulaOjo(busqueda.e.ojo);
  // Starting an eye can also end it at once; the panel then comes back for the following eye, or
  // the results appear.
  if (busqueda.e.terminada) TerminaOjo();
}

void ControlCSF::CmdRepite_Click() {
  if (fase != FaseCSF::EntreOjos) return;
  // Only the eye changes; the phase is still EntreOjos, so the call below passes its guard and
  // restarts that eye.
  busqueda.e.ojo = ojoMedido;
  CmdSigue_Click();
}

void ControlCSF::CmdTermina_Click() {
  if (fase != FaseCSF::EntreOjos) return;
  busqueda.e.activa = false;
  teclasActivas = false;
  v_.ocultaEntreOjos();
  punteroVisible = false;
  MuestraResultados();
}

// Leaves the current eye and starts the next directly, without the panel between eyes. With no eye
// left, or when a single cell is being measured, it ends the test.
void ControlCSF::SaltaOjo() {
  v_.ocultaEntreOjos();
  const int siguiente = busqueda.SiguienteOjo(busqueda.e.ojo);
  if (siguiente < 0 || busqueda.e.casilla) {
    busqueda.e.ojo = 0;
    busqueda.e.activa = false;
    busqueda.e.casilla = false;
    teclasActivas = false;
    MuestraResultados();
    return;
  }
  busqueda.EmpiezaOjo(siguiente);
  v_.rotulaOjo(siguiente);
  if (busqueda.e.terminada) TerminaOjo();
}

// The common way out to the normal screen: it restores the phase, keys and pointer, so callers
// need not set all of them, but e.activa is theirs to clear.
void ControlCSF::MuestraResultados() {
  busqueda.e.ojo = 0;
  teclasActivas = false;
  fase = FaseCSF::Reposo;
  Puntero(true);
  v_.muestraResultados();
}

}  // namespace veq
