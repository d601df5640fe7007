// The threshold search on its own: the bisection per frequency from literal answer sequences,
// the walk over the enabled frequencies, the undo key, the single-cell re-measure and the
// curve from the answer counters. Orientations come from the scripted random source; an
// answer is right or wrong against the orientation the search presented.
#include "programs/contrast/busqueda_csf.h"

#include "platform/clock.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veq {
namespace {

class BusquedaUmbral : public ::testing::Test {
 protected:
  BusquedaUmbral() : p(ValoresIniciales()), b(p, m) {
    b.presenta = [this](const PresentacionCSF& pr) {
      mostradas.push_back(b.e.S);
      frecuencias.push_back(pr.frecuencia);
      orientaciones.push_back(pr.orientacion);
    };
    b.pita = [this](bool a) { pitidos += a ? 'A' : 'F'; };
    b.celdaMedida = [this](int celda, float s) { celdas.push_back({celda, s}); };
    m.curva.asegura(FrecuenciasTest);
    for (int i = 1; i <= FrecuenciasTest; ++i) m.curva.ponFrecuencia(i, p.bloque(i).frecuencia);
  }
  // Only the given test frequencies enabled.
  void SoloFrecuencias(std::initializer_list<int> activas) {
    for (NormaFrecuencia& n : p.bloques) n.activa = false;
    for (int i : activas) p.bloque(i).activa = true;
  }
  void Norma(int i, float inferior, float arriba) {
    p.bloque(i).sensibilidad[NormalInferior] = inferior;
    p.bloque(i).sensibilidad[ValorArriba] = arriba;
    p.bloque(i).recalculaContrastes();
  }
  void Inicia(std::array<bool, 3> ojos = {true, false, false}) {
    ASSERT_EQ(b.IniciaMedida(ojos, 3), BusquedaCSF::Inicio::Iniciada);
  }
  // 'V' seen, 'F' missed: answered against the orientation shown.
  void Responde(const std::string& respuestas) {
    for (char r : respuestas) {
      const int o = b.e.orientacion;
      b.Responde(r == 'V' ? o : (o == OrientacionCentro ? OrientacionDerecha : OrientacionCentro));
    }
  }
  platform::VirtualClock reloj;
  platform::ScopedClock conReloj{reloj};
  platform::Random azar{7};
  platform::ScopedRandom conAzar{azar};
  PreferenciasCSF p;
  MedidasCSF m;
  BusquedaCSF b;
  std::vector<float> mostradas;
  std::vector<float> frecuencias;
  std::vector<int> orientaciones;
  std::string pitidos;
  std::vector<std::pair<int, float>> celdas;
};

void EsperaCerca(const std::vector<float>& real, const std::vector<float>& esperado) {
  ASSERT_EQ(real.size(), esperado.size());
  for (size_t i = 0; i < real.size(); ++i) EXPECT_NEAR(real[i], esperado[i], 0.01) << "stimulus " << i;
}

// One frequency, from its first stimulus to its value: the sensitivities presented (the next
// frequency's first included when the walk went on) and the value kept.
TEST_F(BusquedaUmbral, BisectionOfOneFrequency) {
  struct Caso {
    const char* nombre;
    float inferior, arriba;  // 0: the built-in norms of 1.5 c/deg (34, 150 as 2.94 and 0.67 %)
    std::string respuestas;
    std::vector<float> presentadas;
    float valor;
    bool termina = true;  // the walk has gone on to 3 c/deg
  };
  const Caso casos[] = {
      {"first and top seen: the top ends it", 0, 0, "VV", {34, 149.25f, 80}, 149},
      {"recomputed top contrast", 34, 150, "VV", {34, 150, 80}, 150},
      {"worked example", 34, 150, "VFVF", {34, 150, 71, 103, 80}, 71},
      {"two first misses give 0", 0, 0, "FF", {34, 2.5f, 80}, 0},
      {"missed, then level 8 seen, halving up", 0, 0, "FVVF", {34, 2.5f, 9, 17, 80}, 9},
      {"seen 80 missed 82: no halving", 80, 82, "VF", {80, 82, 80}, 80},
      {"seen 50 missed 200 presents 99", 50, 200, "VF", {50, 200, 99}, 50, false},
      {"three halvings, the third never shown", 34, 150, "VFFF", {34, 150, 71, 49, 80}, 34},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    p = ValoresIniciales();
    m = MedidasCSF{};
    mostradas.clear();
    if (c.inferior > 0) Norma(1, c.inferior, c.arriba);
    Inicia();
    Responde(c.respuestas);
    EsperaCerca(mostradas, c.presentadas);
    EXPECT_FLOAT_EQ(m.curva.sensibilidadDe(0, 1), c.valor);
    EXPECT_EQ(b.e.indiceFrecuencia, c.termina ? 2 : 1);
    EXPECT_EQ(b.e.primero, c.termina);
  }
}

TEST_F(BusquedaUmbral, TheWalkVisitsTheEnabledFrequenciesAndTheEyeEnds) {
  SoloFrecuencias({2, 4});
  m.curva.ponSensibilidad(0, 1, 11);
  m.curva.ponSensibilidad(0, 3, 33);
  Inicia();
  Responde("VV");  // 3 c/deg: 80 then the top
  EXPECT_EQ(b.e.indiceFrecuencia, 4);
  Responde("VV");
  EXPECT_TRUE(b.e.terminada);
  EXPECT_EQ(frecuencias, (std::vector<float>{3, 3, 12, 12}));
  EXPECT_FLOAT_EQ(m.curva.sensibilidadDe(0, 1), 11);  // not reached: kept
  EXPECT_FLOAT_EQ(m.curva.sensibilidadDe(0, 3), 33);
  EXPECT_FLOAT_EQ(m.curva.sensibilidadDe(0, 2), 208);
  EXPECT_FLOAT_EQ(m.curva.sensibilidadDe(0, 4), 149);
  EXPECT_EQ(pitidos, "AAAA");
  EXPECT_EQ(m.contadores.valor(0, 1, 2), 2);
}

TEST_F(BusquedaUmbral, StartsThatCannotRun) {
  EXPECT_EQ(b.IniciaMedida({false, false, false}, 3), BusquedaCSF::Inicio::SinOjo);
  // No frequency enabled: all five are.
  SoloFrecuencias({});
  Inicia({false, true, true});
  EXPECT_EQ(b.e.ojo, 1);
  EXPECT_TRUE(p.bloque(5).activa);
  // Norms the search cannot use are skipped; a limit that is not positive is 1.
  for (int i = 1; i <= 5; ++i) p.bloque(i).sensibilidad[NormalInferior] = i == 3 ? 80 : 0;
  for (int i = 1; i <= 5; ++i) p.bloque(i).recalculaContrastes();
  ASSERT_EQ(b.IniciaMedida({true, false, false}, -2), BusquedaCSF::Inicio::Iniciada);
  EXPECT_EQ(b.e.indiceFrecuencia, 3);
  EXPECT_EQ(b.e.limite, 1);
  p.bloque(3).escalera[NivelTrasFallo - 1] = 0;
  EXPECT_EQ(b.IniciaMedida({true, false, false}, 3), BusquedaCSF::Inicio::SinFrecuencias);
}

TEST_F(BusquedaUmbral, OrientationsFollowTheRandomWalk) {
  // Int(0.5 × 8) = 4; nearest(4 + 6 × 0.25) = 6 -> 7 -> nearest(3 × 0.5) + 1 = 3 (tilted left);
  // then nearest(3 + 0) mod 7 + 1 = 4 (left), nearest(4 + 6 × 0.75) = 8 -> 2 (vertical),
  // nearest(2 + 6 × 0.5) = 5 -> 6 (right).
  azar.script({0.5f, 0.25f, 0.5f, 0.0f, 0.75f, 0.5f});
  Inicia();
  b.SiguienteEstimulo();
  b.SiguienteEstimulo();
  b.SiguienteEstimulo();
  EXPECT_EQ(orientaciones, (std::vector<int>{OrientacionIzquierda, OrientacionIzquierda, OrientacionCentro,
                                             OrientacionDerecha}));
  // "No se ven" is a miss for every grating.
  b.Responde(OrientacionNada);
  EXPECT_EQ(pitidos, "F");
}

TEST_F(BusquedaUmbral, UndoGoesBackTwoSteps) {
  Norma(1, 34, 150);
  Inicia();
  Responde("V");
  b.DeshaceRespuesta();  // right after the first answer: the first stimulus again
  EXPECT_TRUE(b.e.primero);
  EXPECT_NEAR(b.e.S, 34, 0.01);
  Responde("VFV");  // 34, 150, 71 -> 103 shown
  EXPECT_NEAR(b.e.S, 103, 0.01);
  b.DeshaceRespuesta();  // back to the stimulus answered at step 1: the top value
  EXPECT_EQ(b.e.paso, 1);
  EXPECT_NEAR(b.e.S, 150, 0.01);
  // Right after a change of frequency: the previous frequency again, from its start.
  Responde("FVF");
  ASSERT_EQ(b.e.indiceFrecuencia, 2);
  b.DeshaceRespuesta();
  EXPECT_EQ(b.e.indiceFrecuencia, 1);
  EXPECT_EQ(b.e.posicion, 1);
  EXPECT_NEAR(b.e.S, 34, 0.01);
  EXPECT_TRUE(b.e.primero);
}

TEST_F(BusquedaUmbral, SingleCellStoresOnlyWhatIsSeen) {
  m.curva.ponSensibilidad(1, 3, 77);
  b.MideCasilla(7);  // O.I., 6 c/deg
  EXPECT_EQ(b.e.ojo, 1);
  EXPECT_EQ(b.e.indiceFrecuencia, 3);
  EXPECT_EQ(b.e.nivel, 8);
  EXPECT_FLOAT_EQ(m.curva.sensibilidadDe(1, 3), 0);
  Responde("FF");
  EXPECT_TRUE(b.e.terminada);
  EXPECT_FLOAT_EQ(m.curva.sensibilidadDe(1, 3), 0);
  EXPECT_TRUE(m.contadores.vacio());
  b.MideCasilla(7);
  Responde("VF");  // 80 seen, the top missed: halving 141 shown
  EXPECT_FALSE(b.e.terminada);
  Responde("V");
  EXPECT_FLOAT_EQ(m.curva.sensibilidadDe(1, 3), 141);
  EXPECT_EQ(celdas.back(), (std::pair<int, float>{7, 141}));
  EXPECT_EQ(b.e.indiceFrecuencia, 3);
}

TEST_F(BusquedaUmbral, OperatorKeysOfLevelAndFrequency) {
  SoloFrecuencias({1, 2, 5});
  Inicia();
  b.NivelAnterior();
  EXPECT_EQ(b.e.nivel, 20);  // wraps within the contrast list
  b.NivelSiguiente();
  EXPECT_EQ(b.e.nivel, 1);
  b.FrecuenciaAnterior();  // wraps to 5, the next enabled one back
  EXPECT_EQ(b.e.indiceFrecuencia, 5);
  EXPECT_EQ(b.e.nivel, 8);
  EXPECT_FLOAT_EQ(b.e.frecuencia, 18);
  EXPECT_NEAR(b.e.S, 7, 0.01);
  b.FrecuenciaSiguiente();
  EXPECT_EQ(b.e.indiceFrecuencia, 1);
}

TEST_F(BusquedaUmbral, CurveFromTheAnswerCounters) {
  m.contadores.suma(0, 12, 9, 1);
  m.contadores.suma(0, 10, 9, 1);
  m.contadores.suma(0, 8, 9, -1);
  m.contadores.suma(2, 5, 3, 2);
  m.contadores.suma(1, 4, 7, -1);  // nothing positive: no point
  b.CalculaSensibilidades();
  EXPECT_EQ(m.curva.puntos, 2);
  EXPECT_FLOAT_EQ(m.curva.frecuenciaDe(1), 1.5f);
  EXPECT_FLOAT_EQ(m.curva.sensibilidadDe(2, 1), 160);
  EXPECT_FLOAT_EQ(m.curva.sensibilidadDe(0, 1), 0);
  EXPECT_FLOAT_EQ(m.curva.frecuenciaDe(2), 6);
  EXPECT_FLOAT_EQ(m.curva.sensibilidadDe(0, 2), 25);
}

}  // namespace
}  // namespace veq
