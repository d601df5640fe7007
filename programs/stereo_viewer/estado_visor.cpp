/*
 * Changes the viewer's state in answer to keys and copies it to and from measurements, preferences
 * and saved states. ProcesaTecla alters the state at once and returns flags for the work that
 * remains, such as loading a pair or filtering again; it does none of that itself. MedidaActual
 * and PonMedida are the shared step between the live state and a measurement, and saving and
 * restoring a state go through the last measurement taken.
 */
#include "programs/stereo_viewer/estado_visor.h"

#include "common/numeros.h"
#include "platform/keys.h"

namespace veq {

namespace key = platform::key;

MedidaEstereo MedidaActual(const EstadoVisor& e) {
  MedidaEstereo m;
  m.distancia = RedondeaEntero(e.distancia);
  m.modo = e.modo;
  m.nivel = e.nivel;
  m.figura = e.figura;
  m.desplazaX = e.desplazaX;
  m.desplazaY = e.desplazaY;
  m.tamanoExtra = e.tamanoExtra;
  m.gris = e.filtroGris ? 1 : 0;
  m.disparidadX = e.disparidadX;
  m.disparidadY = e.disparidadY;
  m.tamanoFigura = e.tamanoFigura;
  return m;
}

// Only part of the measurement goes back: distance, mode, level, figure and figure size are left
// as they are.
void PonMedida(EstadoVisor& e, const MedidaEstereo& m) {
  e.desplazaX = m.desplazaX;
  e.desplazaY = m.desplazaY;
  e.tamanoExtra = m.tamanoExtra;
  e.disparidadX = m.disparidadX;
  e.disparidadY = m.disparidadY;
  e.filtroGris = m.gris != 0;
}

bool TamanoValido(const EstadoVisor& e, int tamanoExtra) {
  if (tamanoExtra < TamanoExtraMinimo || tamanoExtra > TamanoExtraMaximo) return false;
  // The check uses the width rounded to a multiple of 4: 101 counts as 100, so by this test -96
  // passes and -112 does not. With no picture yet, only the bounds apply.
  const int w4 = 4 * RedondeaEntero(e.anchoImagen / 4.0);
  return e.anchoImagen <= 0 || w4 + tamanoExtra > 0;
}

EfectoTecla ProcesaTecla(EstadoVisor& e, int codigo) {
  EfectoTecla f;
  const auto tamano = [&](int paso) {
    if (TamanoValido(e, e.tamanoExtra + paso)) e.tamanoExtra += paso;
    // The flag is set even when the step is refused and the size stays.
    f.refiltra = true;
  };
  switch (codigo) {
    case key::F1: f.funciones = true; break;
    case key::F2: e.textoDisparidad = !e.textoDisparidad; break;
    case key::F3: e.punteroVisible = !e.punteroVisible; f.puntero = true; break;
    case key::Escape: f.panel = true; break;
    // The shift keys set no flag; only the position in the state changes.
    case key::Left: case 60: e.desplazaX -= 4; break;
    case key::Right: case 62: e.desplazaX += 4; break;
    case key::Up: case 43: e.desplazaY -= 4; break;
    case key::Down: case key::Insert: e.desplazaY += 4; break;
    case 'C': e.modo = 1; f.refiltra = true; break;
    case 'V': e.modo = 2; f.refiltra = true; break;
    case 'A': case 'B': e.modo = 3; f.refiltra = true; break;
    case 'H': e.modo = 4; f.refiltra = true; break;
    case 'O': e.modo = 5; f.refiltra = true; break;
    // This mode and the next also fix the eye order, whatever it was before.
    case 'P': e.modo = 6; e.ordenOjos = true; f.refiltra = true; break;
    case 'Z': e.modo = 7; e.ordenOjos = false; f.refiltra = true; break;
    case 'G': e.filtroGris = !e.filtroGris; f.refiltra = true; break;
    case 'X': case '8': e.ordenOjos = !e.ordenOjos; f.refiltra = true; break;
    case 187: case key::Add: tamano(16); break;
    case 189: case key::Subtract: tamano(-16); break;
    case 'R': e.desplazaX = e.desplazaY = 0; f.refiltra = true; break;
    case key::Space:
      // Walks through the whole library: next figure, then figure 1 of the next level, then back
      // to level 1, figure 1 after the last.
      if (e.figura < e.figurasDelNivel()) {
        ++e.figura;
      } else if (e.nivel < e.nivelMaximo) {
        ++e.nivel;
        e.figura = 1;
      } else {
        e.nivel = 1;
        e.figura = 1;
      }
      f.cargaPar = f.refiltra = true;
      break;
    case 'D': e.textoDisparidad = !e.textoDisparidad; break;
    case 'M':
      // The measurement is a copy, so later keys do not alter it; the pending mark tells that one
      // waits.
      e.medida = MedidaActual(e);
      e.medidaPendiente = true;
      break;
    case 'F': e.ajusteActivo = !e.ajusteActivo; f.ajusta = f.refiltra = true; break;
    case '7': case key::Home:
      if (e.nivel < e.nivelMaximo) {
        ++e.nivel;
        // The level goes up first, so the figure is held to the new level's count: figure 7
        // becomes 4 if there are 4, and 1 if there are none.
        e.figura = std::min(e.figura, std::max(1, e.figurasDelNivel()));
      }
      // A reload is asked for even at the last level, where nothing moved.
      f.cargaPar = f.refiltra = true;
      break;
    case '1': case key::End:
      if (e.nivel > 1) --e.nivel;
      f.cargaPar = f.refiltra = true;
      break;
    case '9': case key::PageUp:
      if (e.figura < e.figurasDelNivel()) ++e.figura;
      f.cargaPar = f.refiltra = true;
      break;
    case '3': case key::PageDown:
      if (e.figura > 1) --e.figura;
      f.cargaPar = f.refiltra = true;
      break;
    default: break;
  }
  return f;
}

Preferencias3D PreferenciasDe(const EstadoVisor& e) {
  Preferencias3D p;
  // The distance is stored whole, so 57.4 comes back as 57 through AplicaPreferencias. Shifts and
  // disparities are not kept here.
  p.distancia = RedondeaEntero(e.distancia);
  p.modo = e.modo;
  p.nivel = e.nivel;
  p.figura = e.figura;
  p.tamanoExtra = e.tamanoExtra;
  p.filtroGris = e.filtroGris;
  p.controlesIzquierda = e.controlesIzquierda;
  p.ajusteActivo = e.ajusteActivo;
  return p;
}

void AplicaPreferencias(EstadoVisor& e, const Preferencias3D& p) {
  e.distancia = static_cast<float>(p.distancia);
  e.modo = p.modo;
  e.nivel = p.nivel;
  e.figura = p.figura;
  e.tamanoExtra = p.tamanoExtra;
  e.filtroGris = p.filtroGris;
  e.controlesIzquierda = p.controlesIzquierda;
  e.ajusteActivo = p.ajusteActivo;
}

EstadoGuardado3D GuardaEstado(const EstadoVisor& e) {
  // The values are given by position, so their order must match the fields of EstadoGuardado3D.
  // The distance is not rounded here.
  return {e.distancia, e.nivel, e.figura, e.modo, e.medida, e.controlesIzquierda};
}

void RestauraEstado(EstadoVisor& e, const EstadoGuardado3D& g) {
  e.distancia = g.distancia;
  e.nivel = g.nivel;
  e.figura = g.figura;
  e.modo = g.modo;
  e.medida = g.medida;
  // Shifts, size, disparities and grey filter come from the last measurement, not from their
  // values when the state was saved.
  PonMedida(e, g.medida);
  // PonMedida leaves the figure size alone, so it is restored apart.
  e.tamanoFigura = g.medida.tamanoFigura;
  e.controlesIzquierda = g.controlesIzquierda;
}

}  // namespace veq
