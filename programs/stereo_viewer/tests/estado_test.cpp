// The viewer's key table and its kept state, on the state alone.
#include "programs/stereo_viewer/estado_visor.h"

#include "platform/keys.h"

#include <gtest/gtest.h>

namespace veq {
namespace {

namespace key = platform::key;

// Two levels with unequal counts, 3 and 1, let the step tests cross a level and lower a figure.
// The size offset is cleared from its default of 192 so that one step reads as 16 or -16.
EstadoVisor Base() {
  EstadoVisor e;
  e.nivelMaximo = 2;
  e.figuras[1] = 3;
  e.figuras[2] = 1;
  e.anchoImagen = 640;
  e.tamanoExtra = 0;
  return e;
}

TEST(ProcesaTecla, Tabla) {
  struct Caso {
    int codigo;
    // The state expected after one key. Base is already in mode 3, so 'B' differs from an ignored
    // key only by its refilter flag.
    int dx, dy, modo, tamano;
    bool refiltra, carga;
  } casos[] = {
      {key::Left, -4, 0, 3, 0, false, false},    {60, -4, 0, 3, 0, false, false},
      {key::Right, 4, 0, 3, 0, false, false},    {key::Up, 0, -4, 3, 0, false, false},
      {key::Down, 0, 4, 3, 0, false, false},     {key::Insert, 0, 4, 3, 0, false, false},
      {'C', 0, 0, 1, 0, true, false},            {'V', 0, 0, 2, 0, true, false},
      {'B', 0, 0, 3, 0, true, false},            {'H', 0, 0, 4, 0, true, false},
      {'O', 0, 0, 5, 0, true, false},            {187, 0, 0, 3, 16, true, false},
      {key::Subtract, 0, 0, 3, -16, true, false}, {key::PageUp, 0, 0, 3, 0, true, true},
      {key::Numpad0 + 8, 0, 0, 3, 0, false, false},  // keypad 8 does nothing
      {'Q', 0, 0, 3, 0, false, false},
  };
  for (const Caso& c : casos) {
    // A new state for each key keeps one shift or mode from reaching the next case.
    EstadoVisor e = Base();
    const EfectoTecla f = ProcesaTecla(e, c.codigo);
    EXPECT_EQ(e.desplazaX, c.dx) << c.codigo;
    EXPECT_EQ(e.desplazaY, c.dy) << c.codigo;
    EXPECT_EQ(e.modo, c.modo) << c.codigo;
    EXPECT_EQ(e.tamanoExtra, c.tamano) << c.codigo;
    EXPECT_EQ(f.refiltra, c.refiltra) << c.codigo;
    EXPECT_EQ(f.cargaPar, c.carga) << c.codigo;
  }
  // From here one state passes through all the keys and their order counts: 'Z' has to turn the
  // eye order false before '8' can be seen to bring it back.
  EstadoVisor e = Base();
  ProcesaTecla(e, 'P');
  EXPECT_EQ(e.modo, 6);
  EXPECT_TRUE(e.ordenOjos);
  ProcesaTecla(e, 'Z');
  EXPECT_EQ(e.modo, 7);
  EXPECT_FALSE(e.ordenOjos);
  ProcesaTecla(e, '8');
  EXPECT_TRUE(e.ordenOjos);
  // A shift is set first, or 'R' would have nothing to clear.
  e.desplazaX = 8;
  ProcesaTecla(e, 'R');
  EXPECT_EQ(e.desplazaX, 0);
  ProcesaTecla(e, key::F2);
  EXPECT_FALSE(e.textoDisparidad);
  EXPECT_TRUE(ProcesaTecla(e, key::Escape).panel);
  EXPECT_TRUE(ProcesaTecla(e, key::F1).funciones);
  EXPECT_TRUE(ProcesaTecla(e, 'F').ajusta);
  EXPECT_TRUE(e.ajusteActivo);
}

TEST(ProcesaTecla, TamanoDentroDeSusLimites) {
  EstadoVisor e = Base();
  // Two different limits are tried. 1024 is the fixed maximum; -624 is still above the fixed
  // minimum of -768, but one step more gives -640 and a width of 0.
  e.tamanoExtra = 1024;
  ProcesaTecla(e, key::Add);
  EXPECT_EQ(e.tamanoExtra, 1024);
  e.tamanoExtra = -624;  // a 640 picture drawn 16 wide: one step less would draw nothing
  ProcesaTecla(e, key::Subtract);
  EXPECT_EQ(e.tamanoExtra, -624);
}

TEST(ProcesaTecla, NivelesYFiguras) {
  EstadoVisor e = Base();
  // Space runs through the three figures of level 1, goes on to level 2, and after its only figure
  // returns to the start.
  const int orden[][2] = {{1, 2}, {1, 3}, {2, 1}, {1, 1}};
  for (const auto& o : orden) {
    ProcesaTecla(e, key::Space);
    EXPECT_EQ(e.nivel, o[0]);
    EXPECT_EQ(e.figura, o[1]);
  }
  // Figure 3 exists in level 1 but not in level 2, which makes the lowering visible.
  e.figura = 3;
  ProcesaTecla(e, '7');  // next level, figure lowered to its count
  EXPECT_EQ(e.nivel, 2);
  EXPECT_EQ(e.figura, 1);
  ProcesaTecla(e, key::Home);
  EXPECT_EQ(e.nivel, 2);  // no level past the last
  ProcesaTecla(e, '1');
  EXPECT_EQ(e.nivel, 1);
  ProcesaTecla(e, key::End);
  EXPECT_EQ(e.nivel, 1);
  // Three presses from figure 1 give 2, 3 and 3: unlike Space, this key stops at the last figure
  // of the level.
  ProcesaTecla(e, '9');
  ProcesaTecla(e, '9');
  ProcesaTecla(e, '9');
  EXPECT_EQ(e.figura, 3);
  ProcesaTecla(e, '3');
  EXPECT_EQ(e.figura, 2);
}

TEST(ProcesaTecla, MTomaLosValores) {
  EstadoVisor e = Base();
  // The taken result holds a whole distance, 40 for 40.4, while the disparity keeps its decimal.
  e.distancia = 40.4f;
  e.desplazaX = -12;
  e.disparidadX = -25.8f;
  e.filtroGris = true;
  ProcesaTecla(e, 'M');
  EXPECT_TRUE(e.medidaPendiente);
  EXPECT_EQ(e.medida.distancia, 40);
  EXPECT_EQ(e.medida.desplazaX, -12);
  EXPECT_EQ(e.medida.gris, 1);
  EXPECT_FLOAT_EQ(e.medida.disparidadX, -25.8f);
}

TEST(EstadoGuardado, ConservaLosDecimales) {
  EstadoVisor e = Base();
  e.distancia = 57.5f;
  e.disparidadX = -25.8f;
  e.disparidadY = 0.3f;
  // The result's own distance is already rounded here, so 57.5 can come back only through the
  // separate distance of the kept state.
  e.medida = MedidaActual(e);
  const EstadoGuardado3D g = GuardaEstado(e);
  // The target starts with other values, so a field that was not restored would show.
  EstadoVisor otro = Base();
  RestauraEstado(otro, g);
  EXPECT_FLOAT_EQ(otro.distancia, 57.5f);
  EXPECT_FLOAT_EQ(otro.disparidadX, -25.8f);
  EXPECT_FLOAT_EQ(otro.medida.disparidadY, 0.3f);
}

}  // namespace
}  // namespace veq
