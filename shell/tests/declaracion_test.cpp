// What a program declares instead of the shell fixing it: its toolbar and option column, in
// its own order, and the optional stages of its start-up.
#include "shell/testing/arnes_prueba.h"

#include <gtest/gtest.h>

namespace veq {
namespace {

DefinicionPrueba Pequena() {
  DefinicionPrueba d;
  d.programa = QStringLiteral("VEQ_Prueba");
  d.carpetaResultados = QStringLiteral("Prueba");
  d.archivoPreferencias = QStringLiteral("PrefePrueba");
  d.filas = {{RolFila::Distancia, 200, 10, 500, 10, 0}, {RolFila::Fijacion, 16, 15, 100, 1, 0}};
  return d;
}

TEST(Declaracion, TheToolbarAndTheOptionColumnStandInTheDeclaredOrder) {
  DefinicionPrueba d = Pequena();
  d.barra = {QStringLiteral("CmdVuelve"), QStringLiteral("CmdInicio"), QStringLiteral("CmdAyuda")};
  d.botonesOpcion = {QStringLiteral("CmdLado"), QStringLiteral("CmdPuntero")};
  prueba::Arranque a(d);
  VentanaPrueba& v = a.inicia();
  ASSERT_TRUE(v.visible());
  const double m = v.ladoMarco;
  EXPECT_EQ(v.Botones.width(), 3 * m);
  struct Boton {
    platform::PictureButton* boton;
    int marco;
    double izquierda;  // < 0: hidden
  } barra[] = {{&v.CmdVuelve, 11, 0},  {&v.CmdInicio, 0, m},   {&v.CmdAyuda, 10, 2 * m},
               {&v.CmdGraba, 3, -1},   {&v.CmdBinaural, 8, -1}, {&v.CmdExcel, 9, -1}};
  for (const Boton& b : barra) {
    EXPECT_EQ(b.boton->visible(), b.izquierda >= 0) << b.boton->name().toStdString();
    EXPECT_EQ(v.Marco[b.marco].visible(), b.izquierda >= 0) << b.marco;
    if (b.izquierda >= 0) {
      EXPECT_EQ(v.Marco[b.marco].left(), b.izquierda) << b.marco;
    }
  }
  EXPECT_EQ(v.MarcoOpcion[20].top(), 4 * v.U);
  EXPECT_EQ(v.MarcoOpcion[12].top(), 4 * v.U + m);
  EXPECT_FALSE(v.CmdTactil.visible());
}

TEST(Declaracion, AStageTheProgramDoesNotDeclareIsNotRead) {
  using E = EtapaInicio;
  const std::vector<E> todas{E::Colores, E::Binaurales, E::Musica, E::Video, E::PrefeGabor};
  const std::vector<E> sinMedios{E::Colores, E::PrefeGabor};
  struct Caso {
    const char* que;
    std::vector<E> etapas;
    const char* borrado;  // from the installation
    bool termina;
    const char* caja;     // the first message box's first line; "" none
  } casos[] = {
      {"all stages, no PrefeOvrin", todas, "Pref/PrefeOvrin", true, "No se puede leer el fichero"},
      {"no Gabor stage, no PrefeOvrin", {E::Colores, E::Binaurales, E::Musica, E::Video}, "Pref/PrefeOvrin", false, ""},
      {"all stages, no music folder", todas, "Music", false, "Error 2"},
      {"no media stages, no music folder", sinMedios, "Music", false, ""},
      {"no colour stage, no colour file", {E::PrefeGabor}, "Pref/ColorNormal", false, ""},
  };
  for (const Caso& c : casos) {
    DefinicionPrueba d = Pequena();
    d.etapasInicio = c.etapas;
    prueba::Arranque a(d);
    a.inst.borra(QString::fromLatin1(c.borrado));
    VentanaPrueba& v = a.inicia();
    EXPECT_EQ(a.terminado(), c.termina) << c.que;
    EXPECT_EQ(v.visible(), !c.termina) << c.que;
    const QStringList cajas = a.textosCajas();
    if (*c.caja == 0) {
      EXPECT_TRUE(cajas.isEmpty()) << c.que << ": " << cajas.join(QLatin1Char('|')).toStdString();
    } else {
      ASSERT_FALSE(cajas.isEmpty()) << c.que;
      EXPECT_TRUE(cajas.first().startsWith(QString::fromUtf8(c.caja))) << c.que << ": " << cajas.first().toStdString();
    }
  }
}

// A program's own numbers for its option buttons' hover captions and frames, its own rows of
// the parameter panel, its answer to the search panel opening and closing, and a default
// fixation size in twips that its row shows rounded down.
struct ParteContada : ParteVentana {
  int abiertas = 0, cerradas = 0;
  void AlAbrirBusqueda() override { ++abiertas; }
  void AlCerrarBusqueda() override { ++cerradas; }
};

TEST(Declaracion, TheProgramsOwnCaptionNumbersRowsSearchAnswerAndFixationTwips) {
  DefinicionPrueba d = Pequena();
  d.botonesOpcion = {QStringLiteral("CmdLado"), QStringLiteral("CmdPuntero")};
  d.leyendasOpcion = {{QStringLiteral("CmdLado"), 19}, {QStringLiteral("CmdPuntero"), 18}};
  d.defecto.tamanoFijacion = 481;
  std::vector<double> pulsadas;
  d.manejadores.pulsaPanelDatos = [&pulsadas](VentanaPrueba&, double y) {
    pulsadas.push_back(y);
    return y > 1000;  // the program answers the lower part of the panel
  };
  d.manejadores.pulsaRotuloDatos = [&pulsadas](VentanaPrueba&, int fila) {
    pulsadas.push_back(-fila);
    return fila >= 2;
  };
  d.creaParte = [](VentanaPrueba&) -> std::unique_ptr<ParteVentana> { return std::make_unique<ParteContada>(); };
  prueba::Arranque a(d);
  VentanaPrueba& v = a.inicia();
  ASSERT_TRUE(v.visible());

  v.CmdLado.mouseMove(0, 0, 5, 5);
  EXPECT_TRUE(v.TexCmd[19].visible());
  EXPECT_EQ(v.TexCmd[19].text(), v.texto(QStringLiteral("lado"), v.op.lado));
  EXPECT_TRUE(v.MarcoOpcion[19].visible());  // the hidden symmetry button's number in the shell
  EXPECT_EQ(v.MarcoOpcion[19].top(), 4 * v.U);
  v.CmdPuntero.mouseMove(0, 0, 5, 5);
  EXPECT_TRUE(v.TexCmd[18].visible());
  EXPECT_FALSE(v.TexCmd[19].visible());
  EXPECT_FALSE(v.MarcoOpcion[12].visible());

  v.FrmDatos_MouseDown(1, 0, 10, 2000);  // the program's: no row chosen
  EXPECT_FALSE(v.Deslizador.visible());
  v.LabelD_Click(0);                      // the shell's: row 0 chosen
  EXPECT_TRUE(v.Deslizador.visible());
  EXPECT_EQ(pulsadas, (std::vector<double>{2000, 0}));

  ParteContada& p = static_cast<ParteContada&>(*v.parte);
  v.CmdLee_Click();
  v.CmdLee_Click();         // closed by its own button
  v.CmdLee_Click();
  v.CmdCancelaBusca_Click();
  v.CmdLee_Click();
  v.CierraPaneles();        // closed with the other panels
  v.CierraPaneles();        // nothing open: nothing said
  EXPECT_EQ(p.abiertas, 3);
  EXPECT_EQ(p.cerradas, 3);

  EXPECT_EQ(v.op.tamanoFijacion, 481);
  EXPECT_EQ(v.Dato[1].text(), QStringLiteral("32"));
  v.Dato[1].setText(QStringLiteral("20"));
  v.Dato_LostFocus(1);
  EXPECT_EQ(v.op.tamanoFijacion, 300);
}

}  // namespace
}  // namespace veq
