// The test control on its own: the answer and operator keys, the eyes and the panel between
// them, the end of a test (results, or the export in automatic mode), on the virtual clock and
// the scripted random source, with a view that writes down what it is asked to show.
#include "programs/contrast/control_csf.h"

#include "platform/clock.h"
#include "platform/keys.h"
#include "platform/random.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

namespace veq {
namespace {

namespace key = platform::key;

// Stands in for the window. Calls that show something leave a string in pasos in the order the
// control made them, so comparing one list checks both what was shown and when. Beeps and pointer
// changes are kept apart, so the number of answers given does not alter the step list. The empty
// overrides leave no trace: an expected list says nothing about hiding a panel or presenting a
// grating.
struct Vista : VistaCSF {
  QStringList pasos;
  QString pitidos;
  std::vector<bool> punteros;
  void muestraAviso(bool automatico) override { pasos << (automatico ? "aviso sin Esc" : "aviso"); }
  void ocultaAviso() override {}
  void preparaPrueba() override { pasos << "prueba"; }
  void presenta(const PresentacionCSF&) override {}
  void pita(bool acierto) override { pitidos += acierto ? 'A' : 'F'; }
  void rotulaOjo(int ojo) override { pasos << QStringLiteral("ojo %1").arg(ojo); }
  void muestraEntreOjos(int medido, int siguiente) override {
    pasos << QStringLiteral("entre %1 %2").arg(medido).arg(siguiente);
  }
  void ocultaEntreOjos() override {}
  void muestraResultados() override { pasos << "resultados"; }
  void avisa(int entrada) override { pasos << QStringLiteral("mensaje %1").arg(entrada); }
  // Hiding the help leaves no entry, so "F1" in pasos means it was shown.
  void ayudaPrueba(bool visible) override {
    if (visible) pasos << "F1";
  }
  void puntero(bool visible) override { punteros.push_back(visible); }
  void alternaGrafico() override { pasos << "grafico"; }
  void celdaMedida(int, float) override {}
  void terminaAutomatico() override { pasos << "exporta y termina"; }
};

class ControlPrueba : public ::testing::Test {
 protected:
  ControlPrueba() : p(ValoresIniciales()), c(p, m, v) {}
  // Goes through the real start: the start button, then the click that dismisses the instructions.
  // The steps this produces are dropped, so a test's list begins with what its own keys cause;
  // pitidos and punteros are not cleared here.
  void Empieza(std::array<int, 3> ojos) {
    p.ojos = ojos;
    c.ActualizaOpciones();
    c.CmdInicio_Click();
    c.Aviso_Click();
    v.pasos.clear();
  }
  // Members are built in declaration order, so the clock and the random source are in place, and
  // p, m and v exist, before c is constructed on them. Keep c last.
  platform::VirtualClock reloj;
  platform::ScopedClock conReloj{reloj};
  platform::Random azar{3};
  platform::ScopedRandom conAzar{azar};
  PreferenciasCSF p;
  MedidasCSF m;
  Vista v;
  ControlCSF c;
};

// Which orientation each answer key names; -1 for keys that answer nothing.
TEST_F(ControlPrueba, AnswerKeys) {
  // With nombra naming an orientation, the key beeps A on that grating and F on the others: '4'
  // gives A on the left tilt, F on the centre and the right. The keys for OrientacionNada give F
  // throughout, as no blank is presented here.
  struct Caso {
    bool pulsacion;  // KeyPress (a character) rather than KeyDown (a key code)
    int codigo;
    int nombra;
  };
  const Caso casos[] = {
      {false, key::Right, OrientacionDerecha}, {false, key::Left, OrientacionIzquierda},
      {false, key::Up, OrientacionCentro},     {false, key::Down, OrientacionNada},
      {true, '1', OrientacionNada},            {true, '2', OrientacionNada},
      {true, '3', OrientacionNada},            {true, '4', OrientacionIzquierda},
      {true, '7', OrientacionIzquierda},       {true, '5', OrientacionCentro},
      {true, '8', OrientacionCentro},          {true, '6', OrientacionDerecha},
      {true, '9', OrientacionDerecha},         {true, 'a', -1},
      {false, key::F5, -1},
  };
  Empieza({1, 0, 0});
  for (const Caso& k : casos) {
    for (int presentada : {OrientacionIzquierda, OrientacionCentro, OrientacionDerecha}) {
      SCOPED_TRACE(QStringLiteral("key %1 on orientation %2").arg(k.codigo).arg(presentada).toStdString());
      // Fresh measures and a restarted eye make each key answer a first stimulus. Without this the
      // answers would add up, and the search would move through the frequencies to the end of the
      // eye.
      m = MedidasCSF{};
      c.busqueda.EmpiezaOjo(0);
      // Set after EmpiezaOjo, which presents a stimulus with an orientation of its own.
      c.busqueda.e.orientacion = presentada;
      v.pitidos.clear();
      if (k.pulsacion)
        c.Form_KeyPress(k.codigo);
      else
        c.Form_KeyDown(k.codigo);
      const QString esperado = k.nombra < 0 ? "" : k.nombra == presentada ? "A" : "F";
      EXPECT_EQ(v.pitidos, esperado);
    }
  }
}

TEST_F(ControlPrueba, OperatorKeys) {
  Empieza({1, 0, 0});
  c.Form_KeyPress('.');  // scored as seen, no new grating: the top value is next
  EXPECT_EQ(v.pitidos, "A");
  EXPECT_FALSE(c.busqueda.e.primero);
  c.Form_KeyPress(key::Enter);  // undone: the first stimulus again
  EXPECT_TRUE(c.busqueda.e.primero);
  c.Form_KeyPress('0');
  EXPECT_EQ(v.pitidos, "AF");
  c.Form_KeyPress('(');  // the beeps off, the option as it was
  c.Form_KeyPress('0');  // two first misses: 0 for 1.5 c/deg, on to 3 c/deg
  EXPECT_EQ(v.pitidos, "AF");
  // The key silences the running test but leaves the stored preference alone.
  EXPECT_EQ(p.opcionSonido, 1);
  EXPECT_EQ(c.busqueda.e.indiceFrecuencia, 2);
  // The new frequency starts at level 1, so '+' gives 2; two '-' then go to 1 and wrap round to
  // 20, the end of the contrast list.
  c.Form_KeyPress('+');
  EXPECT_EQ(c.busqueda.e.nivel, 2);
  c.Form_KeyPress('-');
  c.Form_KeyPress('-');
  EXPECT_EQ(c.busqueda.e.nivel, 20);
  c.Form_KeyPress('*');
  EXPECT_EQ(c.busqueda.e.indiceFrecuencia, 3);
  c.Form_KeyPress('/');
  EXPECT_EQ(c.busqueda.e.indiceFrecuencia, 2);
  c.Form_KeyPress(key::Backspace);
  c.Form_KeyDown(key::F1);
  // The whole list is compared, so this also shows that the answer, level and frequency keys above
  // asked for no panel or message.
  EXPECT_EQ(v.pasos, (QStringList{"grafico", "F1"}));
}

TEST_F(ControlPrueba, EyesAndThePanelBetweenThem) {
  Empieza({1, 0, 1});
  EXPECT_EQ(c.busqueda.e.ojo, 0);
  c.Form_KeyDown(key::Escape);  // ends O.D. at once
  // Eye 1 is not ticked, so the panel offers 2 as the next one.
  EXPECT_EQ(v.pasos, (QStringList{"entre 0 2"}));
  // The curve has its five points although no answer was given.
  EXPECT_EQ(m.curva.puntos, 5);
  v.pitidos.clear();
  c.Form_KeyDown(key::Left);  // keys do nothing while the panel is shown
  c.Form_KeyPress('5');
  EXPECT_EQ(v.pitidos, "");
  c.CmdRepite_Click();  // O.D. again
  c.Form_KeyDown(key::Escape);
  c.CmdSigue_Click();  // then A.O.
  c.Form_KeyDown(key::Escape);
  // Repeating does not use up the next eye: the second panel offers 2 again. After eye 2 none is
  // left, so the results follow without a panel.
  EXPECT_EQ(v.pasos, (QStringList{"entre 0 2", "ojo 0", "entre 0 2", "ojo 2", "resultados"}));
  EXPECT_EQ(m.curva.puntos, 5);
  EXPECT_FALSE(c.teclasActivas);
  EXPECT_FALSE(c.busqueda.e.activa);
}

TEST_F(ControlPrueba, TheEndOfATest) {
  struct Caso {
    const char* nombre;
    bool automatico;
    std::array<int, 3> ojos;
    QString teclas;  // E Esc, = skip eye, T the panel's end button
    QStringList pasos;
  };
  // In automatic mode the export comes only from finishing the last eye with Esc; leaving by the
  // panel's end button or skipping past the last eye shows the results instead. A skip between
  // eyes goes straight to the next one, without the panel.
  const Caso casos[] = {
      {"one eye", false, {0, 1, 0}, "E", {"resultados"}},
      {"automatic, last eye", true, {1, 1, 0}, "E", {"entre 0 1"}},
      {"automatic: export after the last", true, {1, 1, 0}, "ES", {"entre 0 1", "ojo 1", "exporta y termina"}},
      {"automatic: the end button stays open", true, {1, 1, 0}, "ET", {"entre 0 1", "resultados"}},
      {"skip past the last eye", true, {0, 0, 1}, "=", {"resultados"}},
      {"skip to the next eye", false, {1, 1, 0}, "=E", {"ojo 1", "resultados"}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    m = MedidasCSF{};
    c.automatico = k.automatico;
    // One control serves all the cases, and the second case stops at the panel between eyes, so
    // the phase is put back to rest before the next start.
    c.fase = FaseCSF::Reposo;
    Empieza(k.ojos);
    for (QChar t : k.teclas) {
      if (t == 'E') c.Form_KeyDown(key::Escape);
      if (t == '=') c.Form_KeyPress('=');
      if (t == 'T') c.CmdTermina_Click();
      // Continues to the next eye and ends it at once, so "ES" runs through two eyes.
      if (t == 'S') {
        c.CmdSigue_Click();
        c.Form_KeyDown(key::Escape);
      }
    }
    EXPECT_EQ(v.pasos, k.pasos);
  }
}

TEST_F(ControlPrueba, StartsAndTheInstructionScreen) {
  p.ojos = {0, 0, 0};
  c.CmdInicio_Click();
  c.Aviso_Click();
  // The missing eye is reported after the instructions are dismissed, and "prueba" is absent
  // because the test screen was never prepared.
  EXPECT_EQ(v.pasos, (QStringList{"aviso", "mensaje 9"}));
  EXPECT_EQ(c.fase, FaseCSF::Reposo);
  v.pasos.clear();
  c.automatico = true;
  p.ojos = {0, 1, 0};
  c.CmdInicio_Click();
  c.Aviso_Click();
  EXPECT_EQ(v.pasos, (QStringList{"aviso sin Esc", "prueba", "ojo 1"}));
  EXPECT_TRUE(c.teclasActivas);
}

TEST_F(ControlPrueba, F3WithThePointerHidden) {
  p.opcionPuntero = 0;
  Empieza({1, 0, 0});
  // Drops the calls made by the start, so that the check below needs one caused by F3.
  v.punteros.clear();
  c.Form_KeyDown(key::F3);
  ASSERT_FALSE(v.punteros.empty());
  EXPECT_FALSE(v.punteros.back());  // the blank cursor stays
}

TEST(OjosCSF, OneEyeBoxStaysTicked) {
  struct Caso {
    std::array<int, 3> antes;
    int pulsado;
    std::array<int, 3> despues;
  };
  // When no box is left ticked, eye 0 is ticked, unless it is the one just pressed; then it is eye
  // 1. A set that still has an eye is left as it is.
  const Caso casos[] = {{{0, 0, 0}, 2, {1, 0, 0}}, {{0, 0, 0}, 0, {0, 1, 0}}, {{1, 0, 0}, 2, {1, 0, 0}}};
  for (const Caso& k : casos) {
    std::array<int, 3> ojos = k.antes;
    AseguraOjo(ojos, k.pulsado);
    EXPECT_EQ(ojos, k.despues);
  }
}

}  // namespace
}  // namespace veq
