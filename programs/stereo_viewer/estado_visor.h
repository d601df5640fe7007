#pragma once
// The stereo viewer's state for the whole run, and the rules that change it: the key commands of
// the presentation screen, the taking of a result and the level and figure steps. The window
// shows this state and draws what it says; nothing here knows a control.

#include "programs/stereo_viewer/biblioteca_estereo.h"
#include "programs/stereo_viewer/preferencias_3d.h"
#include "programs/stereo_viewer/resultado_estereo.h"

#include <array>

namespace veq {

struct EstadoVisor {
  int modo = 3;  // ModoVista, 0..7
  int nivel = 1;
  int figura = 1;
  int nivelMaximo = 0;
  std::array<int, NivelesBiblioteca> figuras{};  // the highest figure of each level
  float distancia = 100;  // cm
  int desplazaX = 0;      // pixels
  int desplazaY = 0;
  int tamanoExtra = 192;  // pixels, -768..1024
  float tamanoFigura = 100;  // percent
  bool filtroGris = false;
  bool ordenOjos = true;  // true: the red filter on the right picture, the left picture on the left
  bool ajusteActivo = false;
  bool controlesIzquierda = true;
  float disparidadX = 0;  // minutes of arc
  float disparidadY = 0;
  bool pantallaPresentacion = false;
  bool textoDisparidad = true;
  bool punteroVisible = true;
  MedidaEstereo medida;
  bool medidaPendiente = false;
  bool resultadosVisibles = false;
  int anchoImagen = 0;  // of the left picture loaded, for the size bounds

  int figurasDelNivel() const { return FigurasDe(nivel); }
  int FigurasDe(int n) const {
    return n >= 0 && n < NivelesBiblioteca ? figuras[static_cast<size_t>(n)] : 0;
  }
};

// The current values as a result (distance rounded, grey as 0 or 1).
MedidaEstereo MedidaActual(const EstadoVisor& e);

// The state takes a result's shifts, size offset, disparities and grey flag.
void PonMedida(EstadoVisor& e, const MedidaEstereo& m);

// A size offset the drawing can take: within the bounds and a drawn width above 0.
bool TamanoValido(const EstadoVisor& e, int tamanoExtra);

// What a key asks of the window besides the state it changed.
struct EfectoTecla {
  bool refiltra = false;     // the pair is filtered again before the redraw
  bool cargaPar = false;     // the pair of the new level or figure is loaded first
  bool funciones = false;    // the key chart is shown or hidden
  bool puntero = false;      // the pointer is switched
  bool panel = false;        // the control panel is shown or hidden
  bool ajusta = false;       // the fit is worked out again
};
// The key table of the presentation screen (virtual-key codes); other codes change nothing.
EfectoTecla ProcesaTecla(EstadoVisor& e, int codigo);

// The preferences the state holds, and the state from stored preferences.
Preferencias3D PreferenciasDe(const EstadoVisor& e);
void AplicaPreferencias(EstadoVisor& e, const Preferencias3D& p);

// What GuardaEstado keeps while stored results are browsed, and gives back on "Cancela".
// Disparities and distance keep their decimals.
struct EstadoGuardado3D {
  float distancia = 0;
  int nivel = 1, figura = 1, modo = 0;
  MedidaEstereo medida;
  bool controlesIzquierda = true;
};
EstadoGuardado3D GuardaEstado(const EstadoVisor& e);
void RestauraEstado(EstadoVisor& e, const EstadoGuardado3D& g);

}  // namespace veq
