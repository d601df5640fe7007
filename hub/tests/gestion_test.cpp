// Patient management: picking, adding, renaming, deleting and re-identifying patients, on a
// results tree with the files of patients "A1", "A10" and "B2".
#include <gtest/gtest.h>

#include <QDir>

#include "common/codifica.h"
#include "common/diario_cambios.h"
#include "common/pacientes.h"
#include "hub/gestion.h"
#include "hub/navegador.h"
#include "hub/tests/support_raiz.h"
#include "platform/files.h"

namespace veq::prueba {
namespace {

// VEQ_FIXTURES is a macro holding a string literal, joined with the folder name at compile time.
// The tests only read from this tree: Abre copies it into the installation, and later checks
// compare renamed files with the untouched contents here.
const QString kArbol = QStringLiteral(VEQ_FIXTURES "/arbol_resultados");

// The patients of the fixture tree and the first patient of every installation.
ListaPacientes ListaInicial(FormaPacientes forma = FormaPacientes::Codificada) {
  // The entries are out of order on purpose, B2 before A10 before A1, so that a sorted list on
  // screen proves that the screen sorts. CambiarElIDRenombraSusFicheros relies on A1 being at
  // index 3.
  ListaPacientes l;
  l.forma = forma;
  l.pacientes = {{"0", "Pruebas"}, {"B2", "Berta"}, {"A10", "Alberto"}, {"A1", "Ana"}};
  return l;
}

// A hub on the fixture tree with its patients, patient management open with the
// administrator's code.
class Gestion : public ::testing::Test {
 protected:
  // Starts the hub twice: the patient store and the results tree are written after the first
  // start, and the second start finds them in place. The checks are EXPECT because the ASSERT
  // macros of googletest return without a value, which a function that returns a reference cannot
  // do.
  VentanaHub& Abre(FormaPacientes forma = FormaPacientes::Codificada) {
    r.arranca();
    // Only the flat form writes Clave here, with the default administrator's code in quotes. It
    // must be done before the second start, like the store below.
    if (forma == FormaPacientes::Plana) {
      r.escribe(r.pref("Clave"), "\"" + ClaveAdministradorDefecto().toLatin1() + "\"\r\n");
    }
    EXPECT_TRUE(GrabaPacientes(r.res("Pacientes"), ListaInicial(forma)));
    EXPECT_TRUE(platform::copyTree(kArbol, r.res()));
    VentanaHub& hub = r.arranca();
    EXPECT_TRUE(hub.iniciado());
    r.abrePantalla(0);
    EXPECT_TRUE(hub.Gestion.visible());
    return hub;
  }
  // Asks for the hub at each call instead of keeping a reference, so it still fits after a test
  // starts the hub again.
  PantallaGestion& g() { return r.hub().gestion(); }
  // The tests compare the whole list, order included. A1(...) comes before A10(...) because the
  // bracket sorts before the digit 0.
  QStringList Ficheros(const char* carpeta) const { return platform::listFiles(r.res(QLatin1String(carpeta))); }
  // Reads the file on disk, not the hub's own list, so a test can check both separately. A store
  // that cannot be read gives an empty list, which then fails the comparisons on its size or
  // contents.
  ListaPacientes Almacen() const { return LeePacientes(r.res("Pacientes")).value_or(ListaPacientes{}); }
  // Reads the change log of January 2024, the month in which the test clock runs. A log that is
  // absent or unreadable gives no records, so the checks for an empty result accept both no file
  // and a file without records.
  std::vector<RegistroCambio> Registros() const {
    const auto d = LeeDiarioCambios(r.res("Cam-2024-01"));
    return d ? d->registros : std::vector<RegistroCambio>{};
  }
  // Picks the patient's line in the list, as the operator does.
  void Elige(const QString& id) {
    // The ID is padded to 10 characters before the comparison, as in the lines of the list.
    // Without the padding, A1 would also match the line of A10; with it, the third character is a
    // space in one and 0 in the other.
    for (int i = 0; i < g().ListaID.listCount(); ++i)
      if (g().ListaID.list(i).startsWith(id.leftJustified(10, QLatin1Char(' ')))) {
        ASSERT_TRUE(g().ListaID.clickItem(i));
        return;
      }
    // Reached only when no line matched. FAIL and ASSERT leave just this helper, so the test that
    // called it goes on after the failure is recorded.
    FAIL() << "no line for " << id.toStdString();
  }
  // The pick has to come first: it arms the editor, and an unarmed CmdEditor leaves the first row
  // of buttons in place.
  void AbreEditor(const QString& id) {
    Elige(id);
    ASSERT_TRUE(g().CmdEditor.click());
    ASSERT_TRUE(g().Botones3.visible());
  }
  // One press of the change button. A free ID needs one call; joining with an existing ID needs
  // two calls in a row with the same ID.
  void CambiaA(const QString& nuevo) {
    g().ID2.setText(nuevo);
    ASSERT_TRUE(g().CmdCambia.click());
  }
  RaizHub r;
};

TEST_F(Gestion, AbreConLaListaYElPacienteActual) {
  VentanaHub& hub = Abre();
  EXPECT_FALSE(hub.Portada.visible());
  EXPECT_EQ(hub.Lab5.caption(), QStringLiteral("Gestión de pacientes"));
  EXPECT_EQ(g().TDoctor1.caption(), QStringLiteral("Admin."));
  EXPECT_EQ(g().IDGP.text(), QStringLiteral("0"));
  EXPECT_EQ(g().NomP.text(), QStringLiteral("Pruebas"));
  EXPECT_TRUE(g().Botones1.visible());
  EXPECT_FALSE(g().Botones3.visible());
  // Sorted by ID in code order, the ID padded to 10 characters.
  ASSERT_EQ(g().ListaID.listCount(), 4);
  EXPECT_EQ(g().ListaID.list(0), QStringLiteral("0          - Pruebas"));
  EXPECT_EQ(g().ListaID.list(1), QStringLiteral("A1         - Ana"));
  EXPECT_EQ(g().ListaID.list(2), QStringLiteral("A10        - Alberto"));
  EXPECT_EQ(g().ListaID.list(3), QStringLiteral("B2         - Berta"));

  // The hover captions: one at a time, none over the panel.
  g().CmdLista.mouseMove(0, 0, 10, 10);
  EXPECT_TRUE(g().TexCmd3[0].visible());
  EXPECT_EQ(g().TexCmd3[0].caption(), QStringLiteral(" Lista ID "));
  g().CmdAyuda.mouseMove(0, 0, 10, 10);
  EXPECT_FALSE(g().TexCmd3[0].visible());
  EXPECT_TRUE(g().TexCmd3[4].visible());
  hub.Gestion.mouseMove(0, 0, 10, 10);
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(g().TexCmd3[i].visible()) << i;
  // "Nuevo paciente", then straight onto the new-patient panel's "Cancela": the caption goes.
  g().CmdNuevo.mouseMove(0, 0, 10, 10);
  ASSERT_TRUE(g().TexCmd3[1].visible());
  ASSERT_TRUE(g().CmdNuevo.click());
  // The pointer's leaving is sent by hand, in the order a real move from one button to the next
  // would give, so the caption must not survive either event.
  g().CmdNuevo.mouseLeave();
  g().CmdCancelN.mouseMove(0, 0, 10, 10);
  ASSERT_TRUE(g().CmdCancelN.click());
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(g().TexCmd3[i].visible()) << i;

  // The help button opens and closes the help; leaving closes it too.
  g().CmdAyuda.click();
  EXPECT_TRUE(hub.ayudaAbierta());
  g().CmdAyuda.click();
  EXPECT_FALSE(hub.ayudaAbierta());
  // The third press leaves the help open, so that the last check of this test really shows it
  // closed by the way out to the cover.
  g().CmdAyuda.click();

  // The title leaves for the cover.
  ASSERT_TRUE(hub.Lab5.click());
  EXPECT_FALSE(hub.Gestion.visible());
  EXPECT_TRUE(hub.Portada.visible());
  EXPECT_FALSE(hub.ayudaAbierta());
}

TEST_F(Gestion, UnDoctorFirmaElTitulo) {
  // Abre is not used here because the doctors' file must be written between the two starts, and
  // the screen must be entered with a doctor's code instead of the administrator's.
  r.arranca();
  ListaDoctores l;
  l.administrador = ClaveAdministradorDefecto();
  l.doctores = {{QStringLiteral("D1"), QStringLiteral("1111"), QStringLiteral("Lopez")}};
  ASSERT_TRUE(GrabaDoctores(r.res("Doctores"), l));
  VentanaHub& hub = r.arranca();
  hub.Boton[0].click();
  // One key goes to each of the four code boxes, which together give 1111, the code stored for D1
  // above.
  for (int i = 0; i < 4; ++i) hub.Clave[i].keyPress('1');
  ASSERT_TRUE(hub.Gestion.visible());
  EXPECT_EQ(g().TDoctor1.caption(), QStringLiteral("Dr. Lopez"));
  EXPECT_EQ(hub.Lab5.caption(), QStringLiteral("Gestión de pacientes  Dr. Lopez"));
}

TEST_F(Gestion, UnIDTecleadoSeFiltraYSeBusca) {
  VentanaHub& hub = Abre();
  // Each case gives what is typed, the ID that must remain and whether a patient has it. The
  // filter drops the space and the slash, so "A/10" finds A10, and the 12 letters of the last case
  // are cut to the first 9.
  const struct {
    const char* tecleado;
    const char* actual;  // the current ID afterwards
    bool existe;
  } casos[] = {
      {"A 1", "A1", true},
      {"A/10", "A10", true},
      {"b2", "b2", false},                // case matters
      {"ABCDEFGHIJKL", "ABCDEFGHI", false},  // cut to 9
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tecleado);
    // Hidden before each case, since an unknown ID opens this panel. Otherwise the panel left by
    // "b2" would satisfy the check of the next case without its doing anything.
    g().NuevoPaciente.hide();
    g().IDGP.setText(QString::fromLatin1(c.tecleado));
    ASSERT_TRUE(g().IDGP.keyPress(13));
    // An unknown ID becomes the current patient too. What sets it apart is the new-patient panel,
    // which opens with the ID filled in and the name empty.
    EXPECT_EQ(hub.paciente(), QLatin1String(c.actual));
    EXPECT_EQ(hub.TDNI.caption(), QStringLiteral("ID: ") + QLatin1String(c.actual));
    EXPECT_EQ(g().IDGP.text(), QLatin1String(c.actual));
    EXPECT_EQ(g().NuevoPaciente.visible(), !c.existe);
    if (c.existe) {
      // The list shows that patient alone.
      ASSERT_EQ(g().ListaID.listCount(), 1);
      EXPECT_TRUE(g().ListaID.list(0).startsWith(QLatin1String(c.actual)));
    } else {
      EXPECT_EQ(g().IDNP.text(), QLatin1String(c.actual));
      EXPECT_TRUE(g().NomN.text().isEmpty());
    }
  }
  // Nothing allowed: nothing happens.
  g().NuevoPaciente.hide();
  // The filter leaves nothing of this text, so the current patient is still the one from the last
  // case above.
  g().IDGP.setText(QStringLiteral("/ ()"));
  g().IDGP.keyPress(13);
  EXPECT_EQ(hub.paciente(), QStringLiteral("ABCDEFGHI"));
  EXPECT_FALSE(g().NuevoPaciente.visible());
  // Esc: no current patient.
  g().IDGP.keyPress(27);
  EXPECT_TRUE(hub.paciente().isEmpty());
  EXPECT_EQ(hub.TDNI.caption(), QStringLiteral("ID:"));
}

// After a search the list holds one line, at row 0. In the full list row 0 is patient "0", so a
// click resolved by its position in the full list would pick the wrong patient instead of B2.
TEST_F(Gestion, LaLineaSolaEsLaDeSuPaciente) {
  VentanaHub& hub = Abre();
  g().IDGP.setText(QStringLiteral("B2"));
  g().IDGP.keyPress(13);
  ASSERT_EQ(g().ListaID.listCount(), 1);
  ASSERT_TRUE(g().ListaID.clickItem(0));
  EXPECT_EQ(hub.paciente(), QStringLiteral("B2"));
  EXPECT_EQ(g().NomP.text(), QStringLiteral("Berta"));
  EXPECT_TRUE(g().edicionArmada());
}

TEST_F(Gestion, AnadeUnPaciente) {
  VentanaHub& hub = Abre();
  ASSERT_TRUE(g().CmdNuevo.click());
  ASSERT_TRUE(g().NuevoPaciente.visible());
  EXPECT_TRUE(g().IDNP.text().isEmpty());
  // The space is filtered out here as well: the patient is stored and listed as C3.
  g().IDNP.setText(QStringLiteral("C 3"));
  g().NomN.setText(QStringLiteral("Carla Núñez"));
  ASSERT_TRUE(g().CmdNuevoPaciente.click());
  EXPECT_FALSE(g().NuevoPaciente.visible());
  EXPECT_TRUE(hub.Mensaje.visible());
  EXPECT_EQ(hub.Linea[1].caption(), QStringLiteral("El paciente se ha añadido a la base de datos"));

  EXPECT_EQ(hub.paciente(), QStringLiteral("C3"));
  EXPECT_EQ(g().NomP.text(), QStringLiteral("Carla Núñez"));
  EXPECT_EQ(g().ListaID.listCount(), 5);
  EXPECT_EQ(g().ListaID.list(4), QStringLiteral("C3         - Carla Núñez"));
  ListaPacientes esperada = ListaInicial();
  esperada.pacientes.push_back({"C3", "Carla Núñez"});
  // Sorted before the comparison because the store is expected to be in order after an addition;
  // what is read from disk is compared as it stands. The hub's list in memory must match it too.
  OrdenaPacientes(esperada);
  EXPECT_EQ(Almacen(), esperada);
  EXPECT_EQ(hub.pacientes(), esperada);
  // Adding changes no result file and writes no change-log record.
  EXPECT_TRUE(Registros().empty());
}

// A message whose line is wider than the panel wraps, and every wrapped line shows whole,
// inside the panel, in the order of the lines (larger fonts or longer translations than ours).
TEST_F(Gestion, ElPanelDeMensajesMuestraCadaLineaEntera) {
  VentanaHub& hub = Abre();
  const QString larga = QStringLiteral("El paciente se ha añadido a la base de datos de esta consulta y de sus copias");
  const struct {
    // The three cases are a long middle line alone, two long lines with a hidden one between them,
    // and a short line that needs no wrapping.
    QString l0, l1, l2;
  } casos[] = {{QString(), larga, QString()}, {larga, QString(), larga}, {QString(), QStringLiteral("Corto"), QString()}};
  for (const auto& c : casos) {
    hub.MuestraMensaje(c.l0, c.l1, c.l2);
    double fin = 0;
    for (int i = 0; i < 3; ++i) {
      const platform::Label& l = hub.Linea[i];
      if (!l.visible()) continue;
      // A scratch label with the same font, width and text, wrapped and sized to its contents. Its
      // height is what the text really needs, so a shorter line in the panel would cut words off.
      platform::Label medida(hub.Mensaje);
      medida.setFont(l.font());
      medida.move(0, 0, l.width(), 15);
      medida.setWordWrap(true);
      medida.setText(l.caption());
      medida.setAutoSize(true);
      EXPECT_GE(l.height(), medida.height()) << i;
      EXPECT_GE(l.top(), fin) << i;  // no line over the one before
      fin = l.top() + l.height();
      EXPECT_LE(fin, hub.Mensaje.height()) << i;
    }
    // The panel stays centred on the screen.
    EXPECT_NEAR(hub.Mensaje.top() + hub.Mensaje.height() / 2, hub.height() / 2, 15);
  }
}

TEST_F(Gestion, UnPacienteQueYaExisteNoSeAnade) {
  VentanaHub& hub = Abre();
  const QByteArray antes = r.lee(r.res("Pacientes"));
  g().CmdNuevo.click();
  g().IDNP.setText(QStringLiteral("A10"));
  g().NomN.setText(QStringLiteral("Otro"));
  g().CmdNuevoPaciente.click();
  EXPECT_TRUE(g().YaEsta.visible());
  EXPECT_EQ(g().YaEsta.caption(), QStringLiteral("El paciente ya existe en la base de datos"));
  // The name shown is the one the ID already has, not the "Otro" that was typed.
  EXPECT_EQ(g().NomP.text(), QStringLiteral("Alberto"));
  // The notice lasts exactly 1000 ms of the test clock: still there at 999, gone one millisecond
  // later.
  r.avanza(999);
  EXPECT_TRUE(g().YaEsta.visible());
  r.avanza(1);
  EXPECT_FALSE(g().YaEsta.visible());
  EXPECT_EQ(r.lee(r.res("Pacientes")), antes);
  EXPECT_EQ(hub.pacientes().pacientes.size(), 4u);

  // A name the store could not give back is refused, with the operator's message.
  g().IDNP.setText(QStringLiteral("C3"));
  g().NomN.setText(QStringLiteral("Ana \"la\" Ruiz"));
  g().CmdNuevoPaciente.click();
  // The count is 1 although two additions were refused: the duplicate ID is told in the YaEsta
  // label, and only the bad name opens a message box.
  ASSERT_EQ(r.cajas().count(), 1);
  EXPECT_EQ(r.cajas().last().text, QStringLiteral("El nombre no puede llevar comillas ni caracteres especiales"));
  EXPECT_EQ(r.lee(r.res("Pacientes")), antes);
  EXPECT_TRUE(g().NuevoPaciente.visible());

  // Cancela: no current patient.
  g().CmdCancelN.click();
  EXPECT_FALSE(g().NuevoPaciente.visible());
  EXPECT_TRUE(hub.paciente().isEmpty());
  EXPECT_TRUE(g().IDGP.text().isEmpty());
  EXPECT_TRUE(g().IDNP.text().isEmpty());
  // The name shown was the other patient's: it goes with the ID.
  EXPECT_TRUE(g().NomP.text().isEmpty());
}

TEST_F(Gestion, CambiaElNombre) {
  VentanaHub& hub = Abre();
  Elige(QStringLiteral("A10"));
  EXPECT_EQ(hub.paciente(), QStringLiteral("A10"));
  // The new name is typed before the editor opens, and opening it must not put the old name back.
  g().NomP.setText(QStringLiteral("Alberto Gil"));
  ASSERT_TRUE(g().CmdEditor.click());
  ASSERT_TRUE(g().CmdActualiza.click());
  EXPECT_EQ(hub.Linea[0].caption(), QStringLiteral("Se ha cambiado el nombre"));
  EXPECT_EQ(hub.Linea[2].caption(), QStringLiteral("en la base de datos"));
  EXPECT_FALSE(hub.Linea[1].visible());
  // The renamed patient stays picked, and on the same row, because the list is sorted by ID and
  // the ID has not changed.
  EXPECT_EQ(g().ListaID.listIndex(), 2);
  EXPECT_EQ(g().ListaID.list(2), QStringLiteral("A10        - Alberto Gil"));
  const ListaPacientes almacen = Almacen();
  EXPECT_EQ(almacen.pacientes[*BuscaPaciente(almacen, QStringLiteral("A10"))].nombre, QStringLiteral("Alberto Gil"));
  EXPECT_EQ(almacen.pacientes.size(), 4u);
}

TEST_F(Gestion, UnCambioDeNombreIncompletoSeExplica) {
  Abre();
  const QByteArray antes = r.lee(r.res("Pacientes"));
  // The name box clicked arms the editor, but no line of the list is picked.
  ASSERT_TRUE(g().NomP.click());
  ASSERT_TRUE(g().CmdEditor.click());
  g().CmdActualiza.click();
  ASSERT_EQ(r.cajas().count(), 1);
  EXPECT_EQ(r.cajas().last().text, QStringLiteral("Elija un paciente de la lista"));
  Elige(QStringLiteral("A1"));
  // A name made only of spaces counts as no name, while the tab in the next one counts as a
  // special character. The two refusals have different messages.
  g().NomP.setText(QStringLiteral("  "));
  g().CmdActualiza.click();
  EXPECT_EQ(r.cajas().last().text, QStringLiteral("Escriba el nombre del paciente"));
  g().NomP.setText(QStringLiteral("Ana\tRuiz"));
  g().CmdActualiza.click();
  EXPECT_EQ(r.cajas().last().text, QStringLiteral("El nombre no puede llevar comillas ni caracteres especiales"));
  EXPECT_EQ(r.lee(r.res("Pacientes")), antes);
}

TEST_F(Gestion, ElEditorSoloConUnPacienteElegido) {
  VentanaHub& hub = Abre();
  ASSERT_TRUE(g().CmdEditor.click());
  EXPECT_TRUE(g().Botones1.visible()) << "editing is not armed yet";
  Elige(QStringLiteral("A1"));
  // The pick has armed the editor, and this takes away the current patient alone. It shows that
  // the editor needs both, since either one missing keeps it closed.
  hub.fijaPaciente(QString());
  g().CmdEditor.click();
  EXPECT_FALSE(g().Botones3.visible()) << "no current patient";
  Elige(QStringLiteral("A1"));
  g().CmdEditor.click();
  EXPECT_TRUE(g().Botones3.visible());
  // The browser's delete button: its hover caption follows the browser's view.
  ASSERT_TRUE(g().CmdBorraSesion.mouseMove(0, 0, 10, 10));
  EXPECT_TRUE(g().TexCmd3[6].visible());
  EXPECT_EQ(g().TexCmd3[6].caption(), QStringLiteral(" Borra prueba "));
  hub.navegador().CambiaVista(NavegadorResultados::Vista::Pruebas);
  g().CmdBorraSesion.mouseMove(0, 0, 10, 10);
  EXPECT_EQ(g().TexCmd3[6].caption(), QStringLiteral(" Borra sesión "));
  // The ID change panel is opened so that leaving the editor has to close it along with the
  // buttons.
  g().CmdCambiaID.click();
  EXPECT_TRUE(g().Cambia.visible());
  g().CmdSaleEditor.click();
  EXPECT_TRUE(g().Botones1.visible());
  EXPECT_FALSE(g().Botones3.visible());
  EXPECT_FALSE(g().Cambia.visible());
}

TEST_F(Gestion, BorraUnPacienteConSuRegistro) {
  VentanaHub& hub = Abre();
  AbreEditor(QStringLiteral("A10"));
  const QByteArray antes = r.lee(r.res("Pacientes"));
  // No: nothing changes.
  r.cajas().answerNext(platform::MessageAnswer::No);
  g().CmdElimina.click();
  ASSERT_EQ(r.cajas().count(), 1);
  EXPECT_EQ(r.cajas().last().text, QStringLiteral("¿Desea borrar el paciente?\n\nA10 - Alberto"));
  EXPECT_EQ(r.cajas().last().buttons, platform::MessageButtons::YesNo);
  EXPECT_EQ(r.lee(r.res("Pacientes")), antes);
  EXPECT_EQ(hub.pacientes().pacientes.size(), 4u);
  EXPECT_TRUE(Registros().empty());

  // Moves the clock on by five minutes, so that the record must carry the time of the deletion,
  // 10h05m, and not that of the start.
  r.avanza(5 * 60 * 1000);
  r.cajas().answerNext(platform::MessageAnswer::Yes);
  g().CmdElimina.click();
  // Three boxes by now: the question answered No, the question answered Yes and the notice of the
  // deletion.
  ASSERT_EQ(r.cajas().count(), 3);
  EXPECT_EQ(r.cajas().last().text, QStringLiteral("El paciente se ha borrado\nde la base de datos."));
  const std::vector<RegistroCambio> registros = Registros();
  ASSERT_EQ(registros.size(), 1u);
  // Code 2 marks a deletion. The 3 is the patient's place, counted from 1, in the order of IDs: 0,
  // A1, A10. The ID and the name are stored coded, and the last text is empty.
  EXPECT_EQ(registros[0], (RegistroCambio{"2024-01-15", "10h05m", 2, 3, CodificaTexto("A10"),
                                           CodificaTexto("Alberto"), QString()}));
  const ListaPacientes almacen = Almacen();
  EXPECT_FALSE(BuscaPaciente(almacen, QStringLiteral("A10")));
  EXPECT_EQ(almacen.pacientes.size(), 3u);
  EXPECT_EQ(g().ListaID.listCount(), 3);
  EXPECT_TRUE(hub.paciente().isEmpty());
  EXPECT_TRUE(g().IDGP.text().isEmpty());
  // The results stay where they are.
  EXPECT_TRUE(Ficheros("Campo").contains(QStringLiteral("A10(2024-01-05)09h07m")));
}

TEST_F(Gestion, BorraElPacienteDelRecuadro) {
  VentanaHub& hub = Abre();
  AbreEditor(QStringLiteral("A1"));
  // The box names another patient than the one picked: the question says which.
  g().IDGP.setText(QStringLiteral("B2"));
  r.cajas().answerNext(platform::MessageAnswer::Yes);
  g().CmdElimina.click();
  EXPECT_EQ(r.cajas().shown()[0].text, QStringLiteral("¿Desea borrar el paciente?\n\nB2 - Berta"));
  EXPECT_FALSE(BuscaPaciente(hub.pacientes(), QStringLiteral("B2")));
  EXPECT_TRUE(BuscaPaciente(hub.pacientes(), QStringLiteral("A1")));
  // An ID that is nobody's asks nothing.
  hub.fijaPaciente(QStringLiteral("A1"));
  g().IDGP.setText(QStringLiteral("ZZ"));
  const int cajas = r.cajas().count();
  g().CmdElimina.click();
  EXPECT_EQ(r.cajas().count(), cajas);
}

TEST_F(Gestion, CambiarElIDRenombraSusFicheros) {
  VentanaHub& hub = Abre();
  AbreEditor(QStringLiteral("A1"));
  ASSERT_TRUE(g().CmdCambiaID.click());
  EXPECT_EQ(g().ID1.text(), QStringLiteral("A1"));
  EXPECT_TRUE(g().ID2.text().isEmpty());
  EXPECT_TRUE(g().Label83.visible());
  CambiaA(QStringLiteral("B7"));  // a new ID: one press
  EXPECT_EQ(Ficheros("Campo"), QStringList({"A10(2024-01-05)09h07m", "B7(2024-01-05)09h07m"}));
  // The file named just "A1" keeps its name, and so do those of A10: a file is taken as the
  // patient's when the ID is followed by the bracket of its date, not when the name merely begins
  // with A1.
  EXPECT_EQ(Ficheros("OvrinGS"), QStringList({"A1", "B7(2024-01-10)11h30mDR1"}));
  EXPECT_EQ(Ficheros("CSF"), QStringList({"B2(2024-01-08)10h00m", "B7(2024-01-08)10h05m"}));
  // The contents move with the name.
  EXPECT_EQ(r.lee(r.res("Campo/B7(2024-01-05)09h07m")), r.lee(kArbol + "/Campo/A1(2024-01-05)09h07m"));
  ListaPacientes esperada = ListaInicial();
  // Index 3 is A1 in the initial list. Only the ID changes, and the name Ana stays with the entry.
  esperada.pacientes[3].id = QStringLiteral("B7");
  OrdenaPacientes(esperada);
  ListaPacientes almacen = Almacen();
  // Both sides are sorted because this test does not fix the order in which the store is written
  // after a change of ID. Only the entries matter.
  OrdenaPacientes(almacen);
  EXPECT_EQ(almacen, esperada);
  EXPECT_EQ(hub.pacientes(), esperada);
  // A change to a free ID leaves no record, unlike a join, which removes an entry.
  EXPECT_TRUE(Registros().empty());
  EXPECT_EQ(hub.Linea[0].caption(), QStringLiteral("Se ha cambiado el ID del paciente"));
  EXPECT_EQ(hub.Linea[2].caption(), QStringLiteral("en la base de nombres."));
  EXPECT_FALSE(g().Cambia.visible());
  EXPECT_TRUE(hub.paciente().isEmpty());
  EXPECT_EQ(hub.TDNI.caption(), QStringLiteral("ID:"));
  EXPECT_EQ(g().ListaID.listCount(), 4);
}

TEST_F(Gestion, UnNombreOcupadoDetieneElCambio) {
  VentanaHub& hub = Abre();
  // B7 is nobody's ID in the list, so there is no question of joining. The clash is only with this
  // file, whose name A1's session would take.
  r.escribe(r.res("OvrinGS/B7(2024-01-10)11h30mDR1"), "de otro");
  const QByteArray antes = r.lee(r.res("Pacientes"));
  AbreEditor(QStringLiteral("A1"));
  g().CmdCambiaID.click();
  CambiaA(QStringLiteral("B7"));
  ASSERT_EQ(r.cajas().count(), 1);
  EXPECT_EQ(r.cajas().last().text,
            QStringLiteral("No se ha cambiado el ID: ya existen ficheros con estos nombres\n\n"
                           "OvrinGS/B7(2024-01-10)11h30mDR1"));
  // Nothing renamed, nothing replaced, the store as it was.
  EXPECT_EQ(Ficheros("Campo"), QStringList({"A1(2024-01-05)09h07m", "A10(2024-01-05)09h07m"}));
  EXPECT_EQ(Ficheros("CSF"), QStringList({"A1(2024-01-08)10h05m", "B2(2024-01-08)10h00m"}));
  EXPECT_EQ(r.lee(r.res("OvrinGS/B7(2024-01-10)11h30mDR1")), QByteArray("de otro"));
  EXPECT_EQ(r.lee(r.res("Pacientes")), antes);
  EXPECT_TRUE(BuscaPaciente(hub.pacientes(), QStringLiteral("A1")));
  EXPECT_TRUE(g().Cambia.visible());
}

TEST_F(Gestion, UnAlmacenQueNoSeGrabaDevuelveLosFicheros) {
  VentanaHub& hub = Abre();
  AbreEditor(QStringLiteral("A1"));
  g().CmdCambiaID.click();
  // The store cannot be replaced: a folder stands in its place.
  ASSERT_TRUE(platform::removeFile(r.res("Pacientes")));
  // The folder is made only after the hub has loaded its patients, so the change goes ahead until
  // the store is written. The files must then be back under A1, and the list in memory must still
  // have A1 and not B7.
  ASSERT_TRUE(QDir().mkdir(r.res("Pacientes")));
  CambiaA(QStringLiteral("B7"));
  ASSERT_GE(r.cajas().count(), 1);
  EXPECT_TRUE(r.cajas().last().text.startsWith(QStringLiteral("Error de grabación")));
  EXPECT_EQ(Ficheros("Campo"), QStringList({"A1(2024-01-05)09h07m", "A10(2024-01-05)09h07m"}));
  EXPECT_EQ(Ficheros("OvrinGS"), QStringList({"A1", "A1(2024-01-10)11h30mDR1"}));
  EXPECT_TRUE(BuscaPaciente(hub.pacientes(), QStringLiteral("A1")));
  EXPECT_FALSE(BuscaPaciente(hub.pacientes(), QStringLiteral("B7")));
}

TEST_F(Gestion, CambiarAUnIDQueExisteUneTrasUnaSegundaPulsacion) {
  VentanaHub& hub = Abre();
  AbreEditor(QStringLiteral("A1"));
  g().CmdCambiaID.click();
  CambiaA(QStringLiteral("B2"));
  // The first press only asks.
  EXPECT_FALSE(g().Label83.visible());
  EXPECT_TRUE(g().Label84.visible());
  EXPECT_EQ(g().Label84.caption(), QStringLiteral("El ID nuevo ya existe en la base de nombres"));
  EXPECT_TRUE(g().Label85.visible());
  EXPECT_EQ(g().CmdCambia.backColor(), platform::rgb(192, 192, 255));
  EXPECT_EQ(g().unionPendiente(), QStringLiteral("B2"));
  EXPECT_EQ(Ficheros("Campo"), QStringList({"A1(2024-01-05)09h07m", "A10(2024-01-05)09h07m"}));
  EXPECT_EQ(hub.pacientes().pacientes.size(), 4u);
  EXPECT_TRUE(g().Cambia.visible());

  // Another existing ID at the second press asks again instead of joining with it.
  CambiaA(QStringLiteral("A10"));
  EXPECT_EQ(g().unionPendiente(), QStringLiteral("A10"));
  EXPECT_EQ(hub.pacientes().pacientes.size(), 4u);

  // The pending ID is A10 at this point, so the first of these presses only asks about B2 again
  // and the second one joins.
  CambiaA(QStringLiteral("B2"));
  CambiaA(QStringLiteral("B2"));
  EXPECT_EQ(Ficheros("Campo"), QStringList({"A10(2024-01-05)09h07m", "B2(2024-01-05)09h07m"}));
  EXPECT_EQ(Ficheros("CSF"), QStringList({"B2(2024-01-08)10h00m", "B2(2024-01-08)10h05m"}));
  // One entry with the new ID stays: the one that had it, with its name.
  const ListaPacientes almacen = Almacen();
  ASSERT_EQ(almacen.pacientes.size(), 3u);
  EXPECT_EQ(almacen.pacientes[*BuscaPaciente(almacen, QStringLiteral("B2"))].nombre, QStringLiteral("Berta"));
  EXPECT_FALSE(BuscaPaciente(almacen, QStringLiteral("A1")));
  // The joined patient leaves a deletion record (scrambled store).
  const std::vector<RegistroCambio> registros = Registros();
  ASSERT_EQ(registros.size(), 1u);
  EXPECT_EQ(registros[0].codigo, 2);
  // Place 2 in the order of IDs, counted from 1: 0, then A1. It is the same kind of record as a
  // deletion from the editor.
  EXPECT_EQ(registros[0].indice, 2);
  EXPECT_EQ(registros[0].s1, CodificaTexto("A1"));
  EXPECT_EQ(registros[0].s2, CodificaTexto("Ana"));
  EXPECT_TRUE(g().unionPendiente().isEmpty());
  EXPECT_FALSE(g().Cambia.visible());
}

TEST_F(Gestion, UnaUnionChocaSiLasDosSesionesCoinciden) {
  Abre();
  // Both patients saved a contrast session at the same minute: joining would lose one.
  r.escribe(r.res("CSF/B2(2024-01-08)10h05m"), "de B2");
  AbreEditor(QStringLiteral("A1"));
  g().CmdCambiaID.click();
  CambiaA(QStringLiteral("B2"));
  CambiaA(QStringLiteral("B2"));
  // Only the second press opens a box. The first one asks through the labels of the panel.
  ASSERT_EQ(r.cajas().count(), 1);
  EXPECT_TRUE(r.cajas().last().text.endsWith(QStringLiteral("\n\nCSF/B2(2024-01-08)10h05m")));
  EXPECT_EQ(Ficheros("CSF"), QStringList({"A1(2024-01-08)10h05m", "B2(2024-01-08)10h00m", "B2(2024-01-08)10h05m"}));
  EXPECT_EQ(r.lee(r.res("CSF/B2(2024-01-08)10h05m")), QByteArray("de B2"));
  EXPECT_EQ(Almacen().pacientes.size(), 4u);
  EXPECT_TRUE(Registros().empty());
}

TEST_F(Gestion, LaUnionEnElModoPlanoNoAnotaNada) {
  VentanaHub& hub = Abre(FormaPacientes::Plana);
  // Makes sure that the hub really runs in the flat mode. Otherwise the empty log at the end would
  // prove nothing about it.
  ASSERT_EQ(hub.modo(), FormaPacientes::Plana);
  AbreEditor(QStringLiteral("A1"));
  g().CmdCambiaID.click();
  CambiaA(QStringLiteral("B2"));
  CambiaA(QStringLiteral("B2"));
  const ListaPacientes almacen = Almacen();
  EXPECT_EQ(almacen.forma, FormaPacientes::Plana);
  EXPECT_EQ(almacen.pacientes.size(), 3u);
  EXPECT_TRUE(Registros().empty());
}

TEST_F(Gestion, ElMismoIDNoCambiaNada) {
  VentanaHub& hub = Abre();
  const QByteArray antes = r.lee(r.res("Pacientes"));
  AbreEditor(QStringLiteral("A1"));
  g().CmdCambiaID.click();
  CambiaA(QStringLiteral("A1"));
  // Pressed twice because a join takes two presses. A patient joined with itself would lose its
  // only entry, so the second press must do nothing either.
  CambiaA(QStringLiteral("A1"));
  EXPECT_EQ(r.lee(r.res("Pacientes")), antes);
  EXPECT_TRUE(BuscaPaciente(hub.pacientes(), QStringLiteral("A1")));
  EXPECT_EQ(Ficheros("Campo"), QStringList({"A1(2024-01-05)09h07m", "A10(2024-01-05)09h07m"}));
  EXPECT_EQ(r.cajas().count(), 0);
  // Cancela closes the panel and its question.
  g().CmdCancelC.click();
  EXPECT_FALSE(g().Cambia.visible());
}

TEST(GestionTextos, LosIncorporadosEnEspanolEInglesNoDejanNadaVacio) {
  const struct {
    int idioma;
    const char* cambio;
    const char* borra;
    const char* borrado;
    const char* completa;
  } casos[] = {
      {0, "Utilidad de cambio de identificador ID", "¿Desea borrar el paciente?",
       "El paciente se ha borrado\nde la base de datos.", "Complete los datos y pulse Incluye para añadirlo"},
      {1, "Patient ID change utility", "Do you want to erase the patient?",
       "The patient has been erased\nfrom the data base.", "Complete data and press Include to add it"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.idioma);
    RaizHub r;
    // Written before the first start, so the hub comes up in the language of the case. The fourth
    // value of the first line is the language number, and each case has an installation of its
    // own.
    r.escribe(r.pref("Comunes"),
              "\"102\",\"57\",#FALSE#," + QByteArray::number(c.idioma) + ",\"\"\r\n\"1\",60,1,50,900,500\r\n");
    VentanaHub& hub = r.arranca();
    // The texts must come from the program itself here. With language files in place the checks
    // below would test those files instead.
    ASSERT_TRUE(hub.textos().incorporados);
    PantallaGestion& g = hub.gestion();
    EXPECT_EQ(g.Label80.caption(), QString::fromUtf8(c.cambio));
    EXPECT_EQ(hub.textos().mensajes[8], QString::fromUtf8(c.borra));
    EXPECT_EQ(hub.textos().mensajes[31], QString::fromUtf8(c.borrado));
    EXPECT_EQ(g.Label8[1].caption(), QString::fromUtf8(c.completa));
    const TextosGestion& t = hub.textos().gestion;
    // A list of pointers, so the texts are checked in place and not copied into the list.
    for (const QString* texto : {&t.incluye, &t.cancela, &t.nombre, &t.nuevoPaciente, &t.completa, &t.formatoID,
                                 &t.cambiaID, &t.eligePaciente, &t.faltaNombre, &t.nombreNoValido, &t.choques,
                                 &t.errorRenombre})
      EXPECT_FALSE(texto->isEmpty());
    for (const QString& texto : t.ayudas) EXPECT_FALSE(texto.isEmpty());
    for (const QString& texto : t.cambio) EXPECT_FALSE(texto.isEmpty());
  }
}

TEST_F(Gestion, LosTextosDeLosArchivosPorLinea) {
  // The language files are written before Abre, so both of its starts find them.
  r.escribeIdiomas({QStringLiteral("Uno")});
  r.escribeIdioma(0);
  Abre();
  EXPECT_EQ(g().Label80.caption(), QStringLiteral("G0-207"));
  EXPECT_EQ(g().Label85.caption(), QStringLiteral("G0-212"));
  EXPECT_EQ(g().CmdCambia.caption(), QStringLiteral("G0-228"));
  EXPECT_EQ(g().CmdCancelN.caption(), QStringLiteral("I0-93"));
  // The hover captions get a space on each side of the text from the file; the button captions
  // above are taken as they are.
  EXPECT_EQ(g().TexCmd3[6].caption(), QStringLiteral(" G0-270 "));
  EXPECT_EQ(g().TexCmd3[9].caption(), QStringLiteral(" G0-294 "));
  EXPECT_EQ(r.hub().textos().mensajes[25], QStringLiteral("G0-174"));
  EXPECT_EQ(r.hub().textos().mensajes[22], QStringLiteral("G0-172"));
  EXPECT_EQ(r.hub().Lab5.caption(), QStringLiteral("G0-91"));
}

}  // namespace
}  // namespace veq::prueba
