// A program on the base window alone: its parameter panel, slider and bound boxes edit its rows
// (the declared ones, or rows of its own in a record and panel of its own), and the window hears
// each choice and change; the search panel reaches the window's own bodies.
#include "common/numeros.h"
#include "shell/impresion.h"
#include "shell/testing/arnes_prueba.h"

#include <QDateTime>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace veq {
namespace {

DefinicionPrueba DosFilas() {
  DefinicionPrueba d;
  d.programa = QStringLiteral("VEQ_Base");
  d.carpetaResultados = QStringLiteral("Base");
  d.archivoPreferencias = QStringLiteral("PrefeBase");
  d.filas = {{RolFila::Ninguno, 4, 1, 12, 1, 0}, {RolFila::Ninguno, 40, 0, 100, 5, 0}};
  return d;
}

// Records what the panel tells the window.
class VentanaMinima : public VentanaBase {
 public:
  using VentanaBase::VentanaBase;
  std::vector<int> elegidas;
  std::vector<std::pair<int, CambioFila>> cambios;
  int soltadas = 0;
  void FilaElegida(int fila, bool /*final*/) override { elegidas.push_back(fila); }
  void FilaCambiada(int fila, CambioFila como) override { cambios.push_back({fila, como}); }
  void AlSoltarDeslizador() override { ++soltadas; }
};

using Cambios = std::vector<std::pair<int, CambioFila>>;

TEST(VentanaBase, TheSliderAndTheStepButtonsMoveTheChosenRow) {
  const DefinicionPrueba d = DosFilas();
  prueba::ArranqueDe<VentanaMinima> a(d);
  VentanaMinima& v = a.inicia();
  ASSERT_TRUE(v.visible());
  EXPECT_FALSE(v.Deslizador.visible());

  ASSERT_TRUE(v.LabelD[1].click());
  EXPECT_EQ(v.elegidas, std::vector<int>{1});
  EXPECT_TRUE(v.Deslizador.visible());
  EXPECT_EQ(v.LblMin.text(), QStringLiteral("min 0"));
  EXPECT_EQ(v.LblMax.text(), QStringLiteral("max 100"));
  EXPECT_EQ(v.Dato[1].foreColor(), v.colores[5]);
  EXPECT_EQ(v.Dato[0].foreColor(), v.colores[3]);

  // +/- move by the row's step.
  ASSERT_TRUE(v.DatMas.click());
  EXPECT_EQ(v.ValorDeFila(1), 45);
  ASSERT_TRUE(v.DatMenos.click());
  ASSERT_TRUE(v.DatMenos.click());
  EXPECT_EQ(v.ValorDeFila(1), 35);
  EXPECT_EQ(v.Dato[1].text(), QStringLiteral("35"));

  // Ten units of the track further right is ten more; past its end, the highest value.
  const double izquierda = v.Deslizador.left();
  ASSERT_TRUE(v.Deslizador.mouseDown(1, 0, 30, 30));
  ASSERT_TRUE(v.Deslizador.mouseMove(1, 0, 30 + 10 * v.desl.escala, 30));
  EXPECT_EQ(v.ValorDeFila(1), 45);
  EXPECT_GT(v.Deslizador.left(), izquierda);
  ASSERT_TRUE(v.Deslizador.mouseMove(1, 0, 30 + 10 * v.desl.escala + 99999, 30));
  EXPECT_EQ(v.ValorDeFila(1), 100);
  ASSERT_TRUE(v.Deslizador.mouseUp(1, 0, 0, 30));
  EXPECT_EQ(v.soltadas, 1);
  // At the highest value + does nothing, and says nothing.
  const size_t antes = v.cambios.size();
  ASSERT_TRUE(v.DatMas.click());
  EXPECT_EQ(v.ValorDeFila(1), 100);
  EXPECT_EQ(v.cambios.size(), antes);

  EXPECT_EQ(v.cambios, (Cambios{{1, CambioFila::Paso},
                                {1, CambioFila::Paso},
                                {1, CambioFila::Paso},
                                {1, CambioFila::Arrastre},
                                {1, CambioFila::Arrastre}}));

  // The title strip hides the slider; a row's strip chooses it.
  v.FrmDatos.setHeight(3 * 400);
  ASSERT_TRUE(v.FrmDatos.mouseDown(1, 0, 40, 200));
  EXPECT_FALSE(v.Deslizador.visible());
  ASSERT_TRUE(v.FrmDatos.mouseDown(1, 0, 40, 600));
  EXPECT_EQ(v.elegidas, (std::vector<int>{1, 0}));
}

TEST(VentanaBase, ABoundTypedInItsBoxHoldsTheRowWithinIt) {
  const DefinicionPrueba d = DosFilas();
  prueba::ArranqueDe<VentanaMinima> a(d);
  VentanaMinima& v = a.inicia();
  ASSERT_TRUE(v.Dato[1].click());
  ASSERT_TRUE(v.LblMax.click());
  ASSERT_TRUE(v.ValorMax.visible());
  EXPECT_EQ(v.MaxValor.text(), QStringLiteral("100"));
  v.MaxValor.setText(QStringLiteral("30"));
  ASSERT_TRUE(v.MaxValor.keyPress(13));
  EXPECT_EQ(v.maximos[1], 30);
  EXPECT_EQ(v.LblMax.text(), QStringLiteral("max 30"));
  EXPECT_FALSE(v.ValorMax.visible());

  // A typed value above the new highest becomes the highest; one below the lowest, the lowest.
  struct Caso {
    const char* tecleado;
    float valor;
  } casos[] = {{"500", 30}, {"12,5", 12.5f}, {"-3", 0}, {"x", 0}};
  for (const Caso& c : casos) {
    v.Dato[1].setText(QString::fromLatin1(c.tecleado));
    ASSERT_TRUE(v.Dato[1].keyPress(13));
    EXPECT_EQ(v.ValorDeFila(1), c.valor) << c.tecleado;
    EXPECT_EQ(v.Dato[1].text(), TextoSimple(c.valor, v.separadorLocal)) << c.tecleado;
  }
  EXPECT_EQ(v.cambios.back(), std::make_pair(1, CambioFila::Tecleado));
  // A highest below the lowest is refused, and the box shows the bound in force again.
  ASSERT_TRUE(v.LblMax.click());
  v.MaxValor.setText(QStringLiteral("-1"));
  ASSERT_TRUE(v.MaxValor.keyPress(13));
  EXPECT_EQ(v.maximos[1], 30);
  EXPECT_EQ(v.MaxValor.text(), QStringLiteral("30"));
  EXPECT_TRUE(v.Mensaje.visible());
}

// A program that declares its message panel and bound boxes: they stand as declared, the panel
// centred on the 1024 x 768 window and the boxes under the slider's ends, and a bound typed into
// a declared box holds the row.
TEST(VentanaBase, TheMessagePanelAndTheBoundBoxesAreAsDeclared) {
  DefinicionPrueba d = DosFilas();
  d.disposicion.mensaje = {4000, 1500, 100, {50, 200, 3700, 300}, 400};
  d.disposicion.limites = {2400, 1000, {100, 100, 2200, 300}, {100, 500, 2200, 400}};
  prueba::ArranqueDe<VentanaMinima> a(d);
  VentanaMinima& v = a.inicia();
  prueba::EsperaSitios({
      {"Mensaje", &v.Mensaje, 5680, 5010, 4000, 1500},
      {"AreaMensaje", &v.AreaMensaje, 100, 100, 3800, 1300},
      {"Linea 0", &v.Linea[0], 50, 200, 3700, 300},
      {"Linea 1", &v.Linea[1], 50, 600, 3700, 300},
      {"Linea 2", &v.Linea[2], 50, 1000, 3700, 300},
      {"ValorMin", &v.ValorMin, -1, v.DatMenos.top(), 2400, 1000},
      {"ValorMax", &v.ValorMax, -1, v.DatMenos.top(), 2400, 1000},
      {"LabelM 0", &v.LabelMMin[0], 100, 100, 2200, 300},
      {"MinValor", &v.MinValor, 100, 500, 2200, 400},
      {"LabelM 1", &v.LabelMMax[1], 100, 100, 2200, 300},
      {"MaxValor", &v.MaxValor, 100, 500, 2200, 400},
  });
  ASSERT_TRUE(v.Dato[1].click());
  ASSERT_TRUE(v.LblMin.click());
  ASSERT_TRUE(v.ValorMin.visible());
  v.MinValor.setText(QStringLiteral("20"));
  ASSERT_TRUE(v.MinValor.keyPress(13));
  EXPECT_EQ(v.minimos[1], 20);
  EXPECT_EQ(v.LblMin.text(), QStringLiteral("min 20"));
}

// A row of the window's own: its value in a record of its own, its box in its own panel, its
// bounds whole numbers (as the visual field test keeps its working distance).
class VentanaFilaPropia : public VentanaMinima {
 public:
  static constexpr int kFila = 21;
  VentanaFilaPropia(const DefinicionPrueba& d, const QString& carpeta) : VentanaMinima(d, carpeta) {
    Caja.setName(QStringLiteral("Caja"));
    Caja.move(120, 3000, 1200, 300);
    Caja.Click = [this] { EligeDato(kFila); };
    Caja.KeyPress = [this](int& k) { Dato_KeyPress(kFila, k); };
    Caja.Change = [this] { distancia = Rdecimal(Caja.text(), separadorLocal); };
  }
  platform::TextBox Caja{FrmDatos};
  float distancia = 40;
  float minimo = 10, maximo = 100;

  platform::TextBox* CajaDeFila(int fila) override { return fila == kFila ? &Caja : nullptr; }
  platform::Label* RotuloDeFila(int) override { return nullptr; }
  float ValorDeFila(int fila) const override { return fila == kFila ? distancia : 0; }
  void PonValorFila(int fila, float valor) override {
    if (fila != kFila) return;
    Caja.setText(TextoSimple(valor, separadorLocal));
    distancia = valor;
  }
  PasoValor PasoDeValor(int) const override { return {10, 0}; }
  float LimiteDeFila(int, Limite cual) const override { return cual == Limite::Minimo ? minimo : maximo; }
  void PonLimiteFila(int, Limite cual, float valor) override {
    (cual == Limite::Minimo ? minimo : maximo) = std::round(valor);
  }
};

TEST(VentanaBase, AWindowsOwnRowIsEditedThroughItsAnswers) {
  const DefinicionPrueba d = DosFilas();
  prueba::ArranqueDe<VentanaFilaPropia> a(d);
  VentanaFilaPropia& v = a.inicia();
  // The declared rows are not this window's: choosing one does nothing.
  ASSERT_TRUE(v.LabelD[0].click());
  EXPECT_FALSE(v.Deslizador.visible());

  ASSERT_TRUE(v.Caja.click());
  EXPECT_EQ(v.elegidas, std::vector<int>{VentanaFilaPropia::kFila});
  EXPECT_EQ(v.LblMin.text(), QStringLiteral("min 10"));
  EXPECT_EQ(v.Caja.foreColor(), v.colores[5]);
  ASSERT_TRUE(v.DatMas.click());
  EXPECT_EQ(v.distancia, 50);
  EXPECT_EQ(v.Caja.text(), QStringLiteral("50"));

  ASSERT_TRUE(v.LblMin.click());
  v.MinValor.setText(QStringLiteral("12.6"));
  ASSERT_TRUE(v.MinValor.keyPress(13));
  EXPECT_EQ(v.minimo, 13);
  EXPECT_EQ(v.LblMin.text(), QStringLiteral("min 13"));
  v.Caja.setText(QStringLiteral("5"));
  ASSERT_TRUE(v.Caja.keyPress(13));
  EXPECT_EQ(v.distancia, 13);
  EXPECT_EQ(v.cambios.back(), std::make_pair(VentanaFilaPropia::kFila, CambioFila::Tecleado));
}

// A window with a search panel of its own: the base binds the panel's controls, the window gives
// only the bodies it has; Esc in the ID box empties it without the window's help.
class VentanaBusqueda : public VentanaMinima {
 public:
  using VentanaMinima::VentanaMinima;
  QStringList llamadas;
  void BuscaFicheros() override { llamadas << QStringLiteral("lista"); }
  void CmdOKLee_Click() override { llamadas << QStringLiteral("lee"); }
  void CmdCancelaBusca_Click() override { llamadas << QStringLiteral("cancela"); }
};

TEST(VentanaBase, TheSearchPanelsControlsReachTheWindowsOwnBodies) {
  const DefinicionPrueba d = DosFilas();
  prueba::ArranqueDe<VentanaBusqueda> a(d);
  VentanaBusqueda& v = a.inicia();
  v.FrmBusca.move(0, 0, 6000, 6000);
  v.FrmBusca.show();
  v.FrmBusca.zOrder(0);
  struct Caso {
    platform::CommandButton* boton;
    QStringList llamadas;
  };
  const Caso casos[] = {
      {&v.CmdIniciaBusca, {QStringLiteral("lista")}},
      {&v.CmdOKLee, {QStringLiteral("lee")}},
      {&v.CmdCancelaBusca, {QStringLiteral("cancela")}},
      {&v.CmdBasura, {}},  // no body of its own: nothing happens
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.boton->name().toStdString());
    v.llamadas.clear();
    c.boton->move(120, 120, 1500, 420);
    c.boton->setEnabled(true);
    ASSERT_TRUE(c.boton->click());
    EXPECT_EQ(v.llamadas, c.llamadas);
  }
  v.IDBusca.setText(QStringLiteral("P7"));
  ASSERT_TRUE(v.IDBusca.keyPress(27));
  EXPECT_EQ(v.IDBusca.text(), QString());
}

// Every program names its results one way: the start day, the time now and a doctor's ID
// that can be part of a file name.
TEST(VentanaBase, AResultIsNamedFromThePatientTheDayTheTimeAndTheDoctor) {
  const DefinicionPrueba d = DosFilas();
  prueba::ArranqueDe<VentanaMinima> a(d);
  VentanaMinima& v = a.inicia();
  v.fechaInicio = QStringLiteral("2025-03-07");
  a.reloj.setWallTime(QDateTime(QDate(2025, 3, 8), QTime(9, 5)));
  struct Caso {
    const char *paciente, *doctor;
    bool nombrado;
    const char* nombre;
  } casos[] = {
      {"12345", "DR1", true, "12345(2025-03-07)09h05mDR1"},
      {"12345", "", true, "12345(2025-03-07)09h05m"},
      {"12345", "../x", true, "12345(2025-03-07)09h05m"},
      {"a/b", "DR1", false, "12345(2025-03-07)09h05m"},  // no name made: the last one stays
  };
  for (const Caso& c : casos) {
    v.comunes.doctor = QString::fromLatin1(c.doctor);
    EXPECT_EQ(v.NombraResultado(QString::fromLatin1(c.paciente)), c.nombrado) << c.paciente << c.doctor;
    EXPECT_EQ(v.nombreResultado, QString::fromLatin1(c.nombre)) << c.paciente << c.doctor;
  }
}

// A value no box shows (a grey level 0 to 255) edited by the same slider and +/- buttons; its
// bound boxes stay closed.
class VentanaNivel : public VentanaMinima {
 public:
  static constexpr int kNivel = 40;
  using VentanaMinima::VentanaMinima;
  int nivel = 200;
  bool FilaDeDeslizador(int fila) override {
    return fila == kNivel || VentanaMinima::FilaDeDeslizador(fila);
  }
  float ValorDeFila(int fila) const override {
    return fila == kNivel ? static_cast<float>(nivel) : VentanaMinima::ValorDeFila(fila);
  }
  void PonValorFila(int fila, float valor) override {
    if (fila == kNivel)
      nivel = static_cast<int>(valor);
    else
      VentanaMinima::PonValorFila(fila, valor);
  }
  PasoValor PasoDeValor(int fila) const override {
    return fila == kNivel ? PasoValor{1, 0} : VentanaMinima::PasoDeValor(fila);
  }
  float LimiteDeFila(int fila, Limite cual) const override {
    if (fila == kNivel) return cual == Limite::Minimo ? 0 : 255;
    return VentanaMinima::LimiteDeFila(fila, cual);
  }
};

TEST(VentanaBase, TheSliderEditsAValueWithoutABox) {
  const DefinicionPrueba d = DosFilas();
  prueba::ArranqueDe<VentanaNivel> a(d);
  VentanaNivel& v = a.inicia();
  v.EligeDato(VentanaNivel::kNivel);
  EXPECT_EQ(v.elegidas, std::vector<int>{VentanaNivel::kNivel});
  ASSERT_TRUE(v.Deslizador.visible());
  EXPECT_EQ(v.LblMin.text(), QStringLiteral("min 0"));
  EXPECT_EQ(v.LblMax.text(), QStringLiteral("max 255"));
  // No declared row is lit.
  EXPECT_EQ(v.Dato[0].foreColor(), v.colores[3]);
  EXPECT_EQ(v.Dato[1].foreColor(), v.colores[3]);

  struct Paso {
    bool arriba;
    int nivel;
  } pasos[] = {{true, 201}, {false, 200}, {false, 199}};
  for (const Paso& p : pasos) {
    ASSERT_TRUE((p.arriba ? v.DatMas : v.DatMenos).click());
    EXPECT_EQ(v.nivel, p.nivel);
  }
  // Dragged past the end: the highest level, whole.
  ASSERT_TRUE(v.Deslizador.mouseDown(1, 0, 30, 30));
  ASSERT_TRUE(v.Deslizador.mouseMove(1, 0, 30 + 99999, 30));
  EXPECT_EQ(v.nivel, 255);
  ASSERT_TRUE(v.Deslizador.mouseMove(1, 0, 30 - 99999, 30));
  EXPECT_EQ(v.nivel, 0);
  ASSERT_TRUE(v.Deslizador.mouseUp(1, 0, 0, 30));
  ASSERT_TRUE(v.DatMenos.click());
  EXPECT_EQ(v.nivel, 0);
  EXPECT_EQ(v.cambios.back(), std::make_pair(VentanaNivel::kNivel, CambioFila::Arrastre));

  // Its bounds have no box to type them into.
  ASSERT_TRUE(v.LblMin.click());
  ASSERT_TRUE(v.LblMax.click());
  EXPECT_FALSE(v.ValorMin.visible());
  EXPECT_FALSE(v.ValorMax.visible());
}


// A program on the base window loading its texts: the boxes' texts come with the base, the
// program adds its own and its own checks on the files.
class VentanaTextos : public VentanaBase {
 public:
  using VentanaBase::VentanaBase;
  bool filesSirven = true;  // what its own check on the files says
  std::vector<bool> trasIdioma;
  int grabaciones = 0;
  void CargaInicio() override {
    flags.porDefecto = true;
    flags.preferenciasPorGrabar = true;
    CargaIdioma();
  }
  bool ComponIdioma(TextosIdioma& archivos, std::vector<TextoFijo>& compuestos) override {
    compuestos.push_back({QStringLiteral("mensaje"), 5, QStringLiteral(">") + archivos.I(7)});
    return filesSirven;
  }
  void TrasIdioma(bool conArchivos) override { trasIdioma.push_back(conArchivos); }
  bool GrabaPreferencias() override {
    ++grabaciones;
    sucesos.push_back("graba");
    return true;
  }
  int diapositivas = 0;  // the help slides its folder gives
  void CargaDiapositivas() override { ultimaDiapositiva = diapositivas; }
  std::vector<std::string> sucesos;
  void TrasMensaje() override { sucesos.push_back("tras mensaje"); }
};

DefinicionPrueba ConTextos(FalloIdioma fallo) {
  DefinicionPrueba d = DosFilas();
  d.mapaIdioma = {{QStringLiteral("mensaje"), 7, {I(60)}}};
  d.espanol.textos = {{QStringLiteral("mensaje"), 7, QStringLiteral("Propio")}};
  d.ingles.textos = {{QStringLiteral("mensaje"), 7, QStringLiteral("Own")}};
  d.mensajes = 8;
  d.mensajeDefecto = 7;
  d.falloIdioma = fallo;
  return d;
}

TEST(VentanaBase, TheTextsComeFromTheFilesOrTheBuiltInOnesWithTheBoxesWordedByTheBase) {
  struct Caso {
    const char* que;
    int idioma;
    int textos;  // 0 none, 1 whole, 2 too short for the map
    bool sirven;
    FalloIdioma fallo;
    bool termina;
    const char* ok;       // CmdOKPrefe
    const char* cancela;  // CmdCancelP
    const char* propio;   // the program's message 7, shown as the defaults' message
    const char* compuesto;  // message 5, put together by the program
    const char* ayuda;    // the help folder under Prog/
  } casos[] = {
      {"files", 0, 1, true, FalloIdioma::Termina, false, "I91", "I93", "I60", ">I7", "I2"},
      {"files the program refuses", 0, 1, false, FalloIdioma::Termina, false, "SI", "Cancela", "Propio", "", "Ayuda"},
      {"no files, Spanish", 0, 0, true, FalloIdioma::Termina, false, "SI", "Cancela", "Propio", "", "Ayuda"},
      {"no files, English", 1, 0, true, FalloIdioma::Termina, false, "Yes", "Cancel", "Own", "", "Help"},
      {"short files, built-in texts", 0, 2, true, FalloIdioma::Incorporados, false, "SI", "Cancela", "Propio", "", "Ayuda"},
      {"short files, the program ends", 0, 2, true, FalloIdioma::Termina, true, "", "", "", "", ""},
  };
  for (const Caso& c : casos) {
    const DefinicionPrueba d = ConTextos(c.fallo);
    prueba::ArranqueDe<VentanaTextos> a(d);
    ConfigComunes comunes;
    comunes.idioma = c.idioma;
    a.inst.escribeComunes(comunes);
    if (c.textos == 1) a.inst.escribeTextos(c.idioma);
    if (c.textos == 2) a.inst.escribeTextos(c.idioma, 10, 10, 50);
    VentanaTextos& v = a.crea();
    v.filesSirven = c.sirven;
    a.inicia();
    EXPECT_EQ(a.terminado(), c.termina) << c.que;
    if (c.termina) {
      EXPECT_EQ(a.textosCajas(), QStringList{QStringLiteral("Error en idioma")}) << c.que;
      continue;
    }
    EXPECT_EQ(v.CmdOKPrefe.text(), QString::fromLatin1(c.ok)) << c.que;
    EXPECT_EQ(v.CmdCancelP.text(), QString::fromLatin1(c.cancela)) << c.que;
    EXPECT_EQ(v.mensaje(5), QString::fromLatin1(c.compuesto)) << c.que;
    EXPECT_EQ(v.carpetaAyuda, a.inst.raiz() + QStringLiteral("Prog/") + QString::fromLatin1(c.ayuda)) << c.que;
    EXPECT_EQ(v.trasIdioma, std::vector<bool>{c.textos == 1 && c.sirven}) << c.que;
    EXPECT_FALSE(v.MensaF.text().isEmpty()) << c.que;
    // The defaults' message is the program's, and when it goes they are written once.
    EXPECT_TRUE(v.Mensaje.visible()) << c.que;
    EXPECT_EQ(v.Linea[1].text(), QString::fromLatin1(c.propio)) << c.que;
    a.reloj.advance(1000);
    EXPECT_FALSE(v.Mensaje.visible()) << c.que;
    EXPECT_EQ(v.grabaciones, 1) << c.que;
    v.MuestraMensaje(QStringLiteral("otro"));
    a.reloj.advance(1000);
    EXPECT_EQ(v.grabaciones, 1) << c.que;
  }
}

// A program whose language loading only warns: what the files gave stays, what failed is named
// ("Error en ayudas"), and the defaults' message is left for a start without an error.
TEST(VentanaBase, AWarningLanguageLoadingKeepsWhatTheFilesGaveAndNamesWhatFailed) {
  using Archivos = std::vector<ArchivoTextos>;
  const Archivos sinGrupos{ArchivoTextos::General, ArchivoTextos::Idioma};
  struct Caso {
    const char* que;
    int idioma;
    int textos;  // 0 none, 1 whole, 2 too short for the map, 3 whole but no Grupos file
    Archivos archivos;
    int diapositivas;
    const char* ok;       // CmdOKPrefe
    const char* mensaje;  // message 0
    const char* ayuda;    // the help folder under Prog/
    const char* error;    // the third line of "Error en ayudas"; "" none, "?" the file's failure
  } casos[] = {
      {"files and slides", 0, 1, {}, 3, "I91", "I36", "I2", ""},
      {"files only read where declared", 1, 3, sinGrupos, 3, "I91", "I36", "I2", ""},
      {"a declared file missing", 0, 3, {}, 3, "SI", "", "Ayuda", "?"},
      {"no slides", 0, 1, {}, 0, "I91", "I36", "I2", "Prog/I2"},
      {"short files: the first line missing named", 0, 2, {}, 3, "", "I36", "I2", "Idioma 129"},
      {"no files, Spanish: the window's own captions", 0, 0, {}, 3, "SI", "", "Ayuda", "?"},
      {"no files, English: the built-in help folder", 1, 0, {}, 3, "SI", "", "Help", "?"},
  };
  for (const Caso& c : casos) {
    DefinicionPrueba d = ConTextos(FalloIdioma::Avisa);
    if (!c.archivos.empty()) d.archivosIdioma = c.archivos;
    prueba::ArranqueDe<VentanaTextos> a(d);
    ConfigComunes comunes;
    comunes.idioma = c.idioma;
    a.inst.escribeComunes(comunes);
    if (c.textos == 1 || c.textos == 3) a.inst.escribeTextos(c.idioma);
    if (c.textos == 2) a.inst.escribeTextos(c.idioma, 200, 200, 80);
    if (c.textos == 3) a.inst.borra(QStringLiteral("Pref/Grupos%1").arg(c.idioma));
    VentanaTextos& v = a.crea();
    v.diapositivas = c.diapositivas;
    a.inicia();
    ASSERT_FALSE(a.terminado()) << c.que;
    EXPECT_TRUE(a.textosCajas().isEmpty()) << c.que;
    EXPECT_EQ(v.CmdOKPrefe.text(), QString::fromLatin1(c.ok)) << c.que;
    EXPECT_EQ(v.mensaje(0), QString::fromLatin1(c.mensaje)) << c.que;
    EXPECT_EQ(v.carpetaAyuda, a.inst.raiz() + QStringLiteral("Prog/") + QString::fromLatin1(c.ayuda)) << c.que;
    EXPECT_EQ(v.trasIdioma, std::vector<bool>{c.textos != 0 && c.error != std::string("?")}) << c.que;
    // No built-in text is put, the boxes' neither.
    EXPECT_EQ(v.MensaF.text().isEmpty(), c.textos == 0 || c.error == std::string("?")) << c.que;
    ASSERT_TRUE(v.Mensaje.visible()) << c.que;
    const std::string error = c.error;
    if (error.empty()) {
      EXPECT_EQ(v.Linea[1].text(), QStringLiteral("I60")) << c.que << ": the defaults' message";
      EXPECT_FALSE(v.Linea[0].visible()) << c.que;
    } else {
      EXPECT_FALSE(v.Linea[1].visible()) << c.que;
      EXPECT_EQ(v.Linea[0].text(), QStringLiteral("Error en ayudas")) << c.que;
      if (error == "?")
        EXPECT_FALSE(v.Linea[2].text().isEmpty()) << c.que;
      else if (error == "Prog/I2")
        EXPECT_EQ(v.Linea[2].text(), a.inst.raiz() + QStringLiteral("Prog/I2")) << c.que;
      else
        EXPECT_EQ(v.Linea[2].text(), QString::fromLatin1(c.error)) << c.que;
    }
    // The defaults are written when the panel goes, whatever it said; then the program hears
    // that it went.
    a.reloj.advance(1000);
    EXPECT_FALSE(v.Mensaje.visible()) << c.que;
    EXPECT_EQ(v.sucesos, (std::vector<std::string>{"graba", "tras mensaje"})) << c.que;
  }
}

// The printed window fills the landscape page one way and is centred the other; the margins are
// whole twips halved down, so a picture with an odd remainder comes out one twip larger.
TEST(VentanaBase, ThePrintedWindowIsFittedToThePageWithWholeMargins) {
  struct Caso {
    double w, h, e;
    EncajePagina esperado;
  };
  const Caso casos[] = {
      // Wider than an A4 landscape page: bands above and below.
      {28800, 16200, 297.0 / 210, {28800, 20364, 0, 2082, 28800, 16200}},
      {28800, 16201, 297.0 / 210, {28800, 20364, 0, 2081, 28800, 16202}},
      // Taller than the page: bands left and right.
      {15360, 11520, 16.0 / 9, {20480, 11520, 2560, 0, 15360, 11520}},
      {15361, 11520, 16.0 / 9, {20480, 11520, 2559, 0, 15362, 11520}},
      // The page's own proportion: no band.
      {28800, 16200, 16.0 / 9, {28800, 16200, 0, 0, 28800, 16200}},
  };
  for (const Caso& c : casos) {
    const EncajePagina r = EncajeApaisado(c.w, c.h, c.e);
    const std::string caso = std::to_string(c.w) + " x " + std::to_string(c.h);
    EXPECT_DOUBLE_EQ(r.anchoEscala, c.esperado.anchoEscala) << caso;
    EXPECT_DOUBLE_EQ(r.altoEscala, c.esperado.altoEscala) << caso;
    EXPECT_DOUBLE_EQ(r.izquierda, c.esperado.izquierda) << caso;
    EXPECT_DOUBLE_EQ(r.arriba, c.esperado.arriba) << caso;
    EXPECT_DOUBLE_EQ(r.ancho, c.esperado.ancho) << caso;
    EXPECT_DOUBLE_EQ(r.alto, c.esperado.alto) << caso;
  }
}

}  // namespace
}  // namespace veq
