// The patient and doctor panels: ID changes with their result files, joins, deletions, the
// doctor clash rules, and the printed lists.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "admin/panel_doctores.h"
#include "admin/panel_pacientes.h"
#include "admin/tests/support_raiz.h"
#include "common/codifica.h"
#include "common/diario_cambios.h"
#include "common/doctores.h"
#include "common/pacientes.h"
#include "platform/files.h"

namespace veq {
namespace {

using prueba::RaizAdmin;

// Gives a name as the store holds it: encoded first, then narrowed to Latin-1 bytes so it can be
// joined to the byte literals of a file.
QByteArray Codificada(const QString& texto) { return CodificaTexto(texto).toLatin1(); }

// Leaves the program at its main menu, past the code box. The window loads here, so a test writes
// the files it wants read at the start before this call. The window belongs to r, and another
// arranca() on the same root destroys it and leaves this reference dangling.
VentanaAdmin& Entra(RaizAdmin& r) {
  VentanaAdmin& a = r.arranca();
  r.tecleaClave(ClaveAdministradorDefecto());
  EXPECT_TRUE(a.Menu0.visible());
  return a;
}

// A1, A10 and B2, with results of A1 and A10 in two test folders.
void TresPacientes(RaizAdmin& r) {
  // The count line must agree with the three entries below it. IDs are written plain and names
  // encoded, which LeePacientes reports as FormaPacientes::Codificada.
  r.escribe(r.res("Pacientes"), "-3\r\n\"A1\",\"" + Codificada("Uno") + "\"\r\n\"A10\",\"" + Codificada("Diez") +
                                    "\"\r\n\"B2\",\"" + Codificada("Dos") + "\"\r\n");
  // A10 begins with A1 on purpose: a rename that matched only the start of a file name would carry
  // off A10's result too.
  for (const char* f : {"Campo/A1(2024-01-01)10h00m", "OvrinGS/A1(2024-01-02)10h00m", "Campo/A10(2024-01-02)10h00m"})
    r.escribe(r.res(f), "x");
}

// Finds a patient's row by the ten characters from column 2, trimmed and compared whole, so "A1"
// does not find the row of "A10". It gives -1 when no row has the ID.
int Fila(PanelPacientes& p, const QString& id) {
  const QStringList f = p.filas();
  for (int i = 0; i < f.size(); ++i)
    if (f[i].mid(2, 10).trimmed() == id) return i;
  return -1;
}

// Changes ID and name in one step and follows the effect through the result files, the store on
// disk, the list in memory and the change log.
TEST(Pacientes, CambioDeIDConSusResultados) {
  RaizAdmin r;
  TresPacientes(r);
  VentanaAdmin& a = Entra(r);
  a.LblM0[0].click();
  PanelPacientes& p = a.panelPacientes();
  ASSERT_TRUE(p.Panel.visible());
  // The 2 is A1's results counted over both folders, Campo and OvrinGS; A10's file is not among
  // them.
  EXPECT_EQ(p.filas()[0], FilaPaciente({"A1", "Uno"}, 2));
  EXPECT_EQ(p.filas()[0].size(), 58);
  ASSERT_TRUE(p.ListPac.clickItem(Fila(p, "A1")));
  // The "#" is dropped on the way in: the files and the store end up with "C3".
  p.DNI0.setText("C3#");
  p.Nombre0.setText("Tres");
  p.LblM2[2].click();
  EXPECT_TRUE(r.existe(r.res("Campo/C3(2024-01-01)10h00m")));
  EXPECT_TRUE(r.existe(r.res("OvrinGS/C3(2024-01-02)10h00m")));
  EXPECT_TRUE(r.existe(r.res("Campo/A10(2024-01-02)10h00m")));
  EXPECT_FALSE(r.existe(r.res("Campo/A1(2024-01-01)10h00m")));
  // The changed entry does not keep its place: A1 stood first, and as C3 it comes after A10 and
  // B2.
  const ListaPacientes esperada{FormaPacientes::Codificada, {{"A10", "Diez"}, {"B2", "Dos"}, {"C3", "Tres"}}, {}};
  EXPECT_EQ(*LeePacientes(r.res("Pacientes")), esperada);
  // Disk and memory are compared with the same list, so a change that reached only one of them
  // would show.
  EXPECT_EQ(a.pacientes(), esperada);
  EXPECT_EQ(a.pruebasDe("C3"), 2);
  const DiarioCambios d = *LeeDiarioCambios(a.rutaDiario());
  // One record covers the whole change, although the name changed as well. Code 8 is the ID
  // change, and s3 keeps the old ID.
  ASSERT_EQ(d.registros.size(), 1u);
  EXPECT_EQ(d.registros[0].codigo, 8);
  EXPECT_EQ(d.registros[0].s3, "A1");
}

// The change is all or nothing: one taken file name stops every rename and leaves the store as it
// was.
TEST(Pacientes, UnNombreTomadoRechazaElCambio) {
  RaizAdmin r;
  TresPacientes(r);
  r.escribe(r.res("Campo/C3(2024-01-01)10h00m"), "ajeno");  // a file of nobody in the store
  VentanaAdmin& a = Entra(r);
  a.LblM0[0].click();
  PanelPacientes& p = a.panelPacientes();
  ASSERT_TRUE(p.ListPac.clickItem(Fila(p, "A1")));
  p.DNI0.setText("C3");
  // Boxes shown earlier are forgotten, so the count of 1 below can only be the refusal.
  r.cajas().clear();
  p.LblM2[2].click();
  ASSERT_EQ(r.cajas().count(), 1);
  EXPECT_TRUE(r.cajas().last().text.contains("C3(2024-01-01)10h00m"));
  EXPECT_TRUE(r.existe(r.res("Campo/A1(2024-01-01)10h00m")));
  // C3 was free in OvrinGS, yet this file stays too. Renaming it alone would split A1's results
  // between two IDs.
  EXPECT_TRUE(r.existe(r.res("OvrinGS/A1(2024-01-02)10h00m")));
  EXPECT_EQ(r.lee(r.res("Campo/C3(2024-01-01)10h00m")), "ajeno");
  EXPECT_TRUE(BuscaPaciente(*LeePacientes(r.res("Pacientes")), "A1"));
}

// Giving a patient the ID of another one joins the two, after a confirmation.
TEST(Pacientes, UnirDejaUnaSolaEntrada) {
  RaizAdmin r;
  TresPacientes(r);
  VentanaAdmin& a = Entra(r);
  a.LblM0[0].click();
  PanelPacientes& p = a.panelPacientes();
  ASSERT_TRUE(p.ListPac.clickItem(Fila(p, "A1")));
  // B2 is already in the list, so the change button opens the UnePacientes question instead of
  // renaming at once.
  p.DNI0.setText("B2");
  p.LblM2[2].click();
  ASSERT_TRUE(p.UnePacientes.visible());
  p.CmdUnePac.click();
  // The entry that owned the ID survives with its own name, "Dos"; the name "Uno" goes with A1.
  const ListaPacientes esperada{FormaPacientes::Codificada, {{"A10", "Diez"}, {"B2", "Dos"}}, {}};
  EXPECT_EQ(*LeePacientes(r.res("Pacientes")), esperada);
  EXPECT_TRUE(r.existe(r.res("Campo/B2(2024-01-01)10h00m")));
  const DiarioCambios d = *LeeDiarioCambios(a.rutaDiario());
  // A join leaves two records: 2 for the entry that disappears, then 8 for the ID its results now
  // carry.
  ASSERT_EQ(d.registros.size(), 2u);
  EXPECT_EQ(d.registros[0].codigo, 2);
  EXPECT_EQ(d.registros[1].codigo, 8);
}

TEST(Pacientes, AltaRenombreYBorradoDelUltimo) {
  RaizAdmin r;
  r.escribe(r.res("Pacientes"), "-1\r\n\"P1\",\"" + Codificada("Uno") + "\"\r\n");
  VentanaAdmin& a = Entra(r);
  a.LblM0[0].click();
  PanelPacientes& p = a.panelPacientes();
  // Adding an existing ID stores nothing and shows its name.
  p.LblM2[0].click();
  p.DNI1.setText("P1");
  p.LblIncluye.click();
  EXPECT_TRUE(p.YaEsta2.visible());
  EXPECT_EQ(p.Nombre1.text(), "Uno");
  // Nothing usable is left of "%%", so no patient is added and the list stays at one.
  p.DNI1.setText("%%");
  p.LblIncluye.click();
  EXPECT_EQ(a.pacientes().pacientes.size(), 1u);
  // The blank and the "#" are dropped, which turns "a b#c" into the ID "abc".
  p.DNI1.setText("a b#c");
  p.Nombre1.setText("Nueva");
  p.LblIncluye.click();
  EXPECT_EQ(*LeePacientes(r.res("Pacientes")),
            (ListaPacientes{FormaPacientes::Codificada, {{"P1", "Uno"}, {"abc", "Nueva"}}, {}}));
  // The name alone.
  ASSERT_TRUE(p.ListPac.clickItem(Fila(p, "abc")));
  p.Nombre0.setText("Otra");
  p.LblM2[2].click();
  EXPECT_EQ(a.pacientes().pacientes[1], (FichaPaciente{"abc", "Otra"}));
  // P1 goes last, so the second turn empties the list and brings up the case of a store without
  // patients.
  for (const char* id : {"abc", "P1"}) {
    ASSERT_TRUE(p.ListPac.clickItem(Fila(p, id)));
    p.LblM2[1].click();
    ASSERT_TRUE(p.FrmBorra.visible());
    p.CmdBorra.click();
  }
  // The store the hub reads as having no patient.
  EXPECT_EQ(r.lee(r.res("Pacientes")), "0\r\n");
  const std::optional<ListaPacientes> leida = LeePacientes(r.res("Pacientes"));
  ASSERT_TRUE(leida);
  EXPECT_TRUE(leida->pacientes.empty());
  // A count of zero has no sign and no entries, and must still read as the encoded form.
  EXPECT_EQ(leida->forma, FormaPacientes::Codificada);
  const DiarioCambios d = *LeeDiarioCambios(a.rutaDiario());
  std::vector<int> codigos;
  for (const RegistroCambio& c : d.registros) codigos.push_back(c.codigo);
  // In order: the addition (1), the change of name alone (5) and two deletions (2). The two
  // additions that stored nothing left no record.
  EXPECT_EQ(codigos, (std::vector<int>{1, 5, 2, 2}));
}

TEST(Pacientes, ListaImpresaConSusPruebas) {
  RaizAdmin r;
  TresPacientes(r);
  QTemporaryDir carpeta;
  // The variable sends the print to a PDF in this folder. It has to be set before the click and is
  // removed right after it, because it belongs to the whole process and would reach later tests.
  qputenv("VEQ_PRINT_FOLDER", QFile::encodeName(carpeta.path()));
  VentanaAdmin& a = Entra(r);
  a.LblM0[0].click();
  a.panelPacientes().CmdPrintPacientes.click();
  qunsetenv("VEQ_PRINT_FOLDER");
  const QStringList& l = a.panelPacientes().impreso();
  // The patient rows start at index 5, so three patients fill 5, 6 and 7 and make eight lines.
  ASSERT_EQ(l.size(), 8);
  EXPECT_EQ(l[2], "        Lista de pacientes          2024-01-15");
  EXPECT_EQ(l[5], "        " + FilaPaciente({"A1", "Uno"}, 2));
  EXPECT_EQ(platform::listFiles(carpeta.path(), "*.pdf").size(), 1);
}

// Tries the rules on a list in memory, with no window and no files.
TEST(Doctores, ReglasDeCodigosEIDs) {
  ListaDoctores lista;
  lista.administrador = "ADM1";
  // The fields are ID, code and name, in that order, here and in the table below.
  lista.doctores = {{"D1", "AAAA", "Ana"}, {"D2", "BBBB", "Luis"}};
  struct Caso {
    FichaDoctor ficha;
    // Index of the entry being changed, or nullopt for a new doctor.
    std::optional<std::size_t> propio;
    ChoqueDoctor esperado;
  };
  // Each row is built around one rule. A code of three characters or with a blank fails, as do the
  // administrator's and the master code. An ID of five characters passes, while six, none, "/" or
  // "(" fail.
  const Caso casos[] = {
      {{"D3", "CCCC", "Eva"}, std::nullopt, ChoqueDoctor::Ninguno},
      {{"D1", "CCCC", "Eva"}, std::nullopt, ChoqueDoctor::ID},
      {{"D3", "CCCC", "Ana"}, std::nullopt, ChoqueDoctor::Nombre},
      {{"D3", "AAAA", "Eva"}, std::nullopt, ChoqueDoctor::Clave},
      {{"D1", "BBBB", "Eva"}, std::nullopt, ChoqueDoctor::Clave},  // the last clash names the field
      {{"D3", "CCCC", "ana"}, std::nullopt, ChoqueDoctor::Ninguno},  // letter case differs
      {{"D1", "AAAA", "Ana2"}, 0, ChoqueDoctor::Ninguno},          // its own entry is not compared
      {{"D1", "BBBB", "Ana"}, 0, ChoqueDoctor::Clave},
      {{"D3", "ADM1", "Eva"}, std::nullopt, ChoqueDoctor::ClaveNoValida},
      {{"D3", CodigoMaestro(), "Eva"}, std::nullopt, ChoqueDoctor::ClaveNoValida},
      {{"D3", "CCC", "Eva"}, std::nullopt, ChoqueDoctor::ClaveNoValida},
      {{"D3", "CC C", "Eva"}, std::nullopt, ChoqueDoctor::ClaveNoValida},
      {{"", "CCCC", "Eva"}, std::nullopt, ChoqueDoctor::IDNoValido},
      {{"D3456", "CCCC", "Eva"}, std::nullopt, ChoqueDoctor::Ninguno},
      {{"D34567", "CCCC", "Eva"}, std::nullopt, ChoqueDoctor::IDNoValido},
      {{"D/3", "CCCC", "Eva"}, std::nullopt, ChoqueDoctor::IDNoValido},
      {{"D(3", "CCCC", "Eva"}, std::nullopt, ChoqueDoctor::IDNoValido},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(CompruebaDoctor(c.ficha, lista, c.propio), c.esperado) << c.ficha.id.toStdString() << " "
                                                                      << c.ficha.nombre.toStdString();
  ListaDoctores llena;
  // Every entry gets its own ID, name and four-character code, such as "C007" for 7. The candidate
  // below clashes with none of them, so the lack of room is the only reason left.
  for (int i = 0; i < CapacidadDoctores; ++i)
    llena.doctores.push_back({QString::number(i), QStringLiteral("C%1").arg(i, 3, 10, QLatin1Char('0')), QString::number(i)});
  EXPECT_EQ(CompruebaDoctor({"X", "ZZZZ", "X"}, llena, std::nullopt), ChoqueDoctor::SinSitio);
}

TEST(Doctores, AltaCambioYBorradoConLaClaveOculta) {
  RaizAdmin r;
  // No patients, and a doctor store with just the administrator line, so the first doctor added is
  // entry 0.
  r.escribeResultados("0\r\n", "0,\"" + OcultaClave(ClaveAdministradorDefecto()).toLatin1() + "\"\r\n");
  VentanaAdmin& a = Entra(r);
  a.LblM0[1].click();
  PanelDoctores& p = a.panelDoctores();
  ASSERT_TRUE(p.Panel.visible());
  p.LblM3[0].click();
  p.DatDoc[0].setText("D1");
  p.DatDoc[1].setText("Ana");
  // The code goes in key by key, as the box shows asterisks and its text never gives the code
  // back.
  for (char c : QByteArray("Ab1z")) {
    int k = c;
    p.DatDoc[2].keyPress(k);
  }
  EXPECT_EQ(p.DatDoc[2].text(), "****");
  p.LblM3[2].click();
  ASSERT_EQ(a.doctores().doctores.size(), 1u);
  EXPECT_EQ(a.doctores().doctores[0], (FichaDoctor{"D1", "Ab1z", "Ana"}));
  EXPECT_EQ(LeeDoctores(r.res("Doctores"))->doctores, a.doctores().doctores);
  EXPECT_EQ(p.filas(), QStringList{"     D1   ****   Ana"});
  // A second doctor with the same code is refused.
  p.LblM3[0].click();
  // ID and name are new, so the code is the only clash and the notice must name that field.
  p.DatDoc[0].setText("D2");
  p.DatDoc[1].setText("Luis");
  for (char c : QByteArray("Ab1z")) {
    int k = c;
    p.DatDoc[2].keyPress(k);
  }
  p.LblM3[2].click();
  EXPECT_EQ(a.doctores().doctores.size(), 1u);
  EXPECT_TRUE(a.Lineas[2].caption().contains(a.textos().camposDoctor[3]));
  // Change, then delete: the store keeps the administrator line alone.
  ASSERT_TRUE(p.ListDoc.clickItem(0));
  // Choosing a doctor shows the code masked as well; only the name is changed here.
  EXPECT_EQ(p.DatDoc[2].text(), "****");
  p.DatDoc[1].setText("Ana María");
  p.LblM3[2].click();
  EXPECT_EQ(a.doctores().doctores[0].nombre, "Ana María");
  ASSERT_TRUE(p.ListDoc.clickItem(0));
  p.LblM3[1].click();
  p.CmdBorra.click();
  EXPECT_TRUE(LeeDoctores(r.res("Doctores"))->doctores.empty());
  EXPECT_TRUE(r.lee(r.res("Doctores")).startsWith("0,"));
  const DiarioCambios d = *LeeDiarioCambios(a.rutaDiario());
  std::vector<int> codigos;
  for (const RegistroCambio& c : d.registros) {
    codigos.push_back(c.codigo);
    // The log must not carry a doctor's code in clear, whichever action wrote the record.
    EXPECT_FALSE(BytesRegistroCambio(c).contains("Ab1z"));
  }
  // Addition (3), change (6) and deletion (4); the refused second doctor left no record.
  EXPECT_EQ(codigos, (std::vector<int>{3, 6, 4}));
}

}  // namespace
}  // namespace veq
