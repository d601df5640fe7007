// Start-up: a bare root populated, the stores read, converted and cleaned (result files
// following the IDs), the hand-over file, and the steps that end the program.
#include <gtest/gtest.h>

#include "admin/tests/support_raiz.h"
#include "common/codifica.h"
#include "common/diario_cambios.h"
#include "common/doctores.h"
#include "common/pacientes.h"

namespace veq {
namespace {

using prueba::RaizAdmin;

QByteArray Codificada(const QString& texto) { return CodificaTexto(texto).toLatin1(); }

TEST(ArranqueAdmin, UnaRaizVaciaSePuebla) {
  RaizAdmin r;
  VentanaAdmin& a = r.arranca();
  ASSERT_TRUE(a.iniciado());
  EXPECT_TRUE(a.Portada.visible());
  EXPECT_FALSE(a.Menu0.visible());
  EXPECT_EQ(a.pacientes().pacientes, (std::vector<FichaPaciente>{{"0", NombrePacienteInicialAdministracion}}));
  EXPECT_EQ(r.lee(r.res("Pacientes")), "-1\r\n\"0\",\"" + Codificada("Test") + "\"\r\n");
  EXPECT_EQ(a.doctores().administrador, ClaveAdministradorDefecto());
  // One first doctor, whose code nobody could know.
  ASSERT_EQ(a.doctores().doctores.size(), 1u);
  EXPECT_EQ(a.doctores().doctores[0].id, "1");
  EXPECT_TRUE(ClaveDoctorAdmisible(a.doctores().doctores[0].clave, a.doctores()));
  EXPECT_EQ(r.lee(r.res("Cambio/Cam-2024-01")), "\"2024-01-15\"\r\n");
  EXPECT_EQ(r.lee(r.res("Carac")), "#FALSE#,#FALSE#\r\n");
  for (const char* carpeta : {"Campo", "OvrinFD", "OvrinFS", "OvrinMG", "OvrinGD", "OvrinGS", "OvrinUM"})
    EXPECT_TRUE(r.existe(r.res(carpeta))) << carpeta;
  EXPECT_TRUE(r.existe(r.raiz() + "BackUp"));
  // The design's absolute backup path of another system is not made relative to the root.
  EXPECT_FALSE(r.existe(r.raiz() + "C:"));
  EXPECT_EQ(r.cajas().count(), 0);
}

TEST(ArranqueAdmin, SinComunesTerminaConUnMensaje) {
  RaizAdmin r;
  QFile::remove(r.pref("Comunes"));
  VentanaAdmin& a = r.arranca();
  EXPECT_TRUE(a.terminado());
  EXPECT_FALSE(a.iniciado());
  ASSERT_EQ(r.cajas().count(), 1);
  EXPECT_TRUE(r.cajas().last().text.contains("Comunes"));
}

// A damaged Comunes ends the start naming the file and what is wrong in it, in Spanish before
// the file could say which language the operator reads.
TEST(ArranqueAdmin, UnComunesDanadoDiceQueTieneEnEspanol) {
  RaizAdmin r;
  r.escribe(r.pref("Comunes"), "\"102\",\"ancho\",#FALSE#,1,\"\"\r\n\"1\",60,1,50,900,500\r\n");
  VentanaAdmin& a = r.arranca();
  EXPECT_TRUE(a.terminado());
  ASSERT_EQ(r.cajas().count(), 1);
  EXPECT_EQ(r.cajas().last().text.toStdString(),
            (QStringLiteral("Error de carga: ") + r.pref("Comunes") +
             QStringLiteral("\nlínea 1: la altura de pantalla \"ancho\" no es un número"))
                .toStdString());
  EXPECT_EQ(r.cajas().last().buttons, platform::MessageButtons::Ok);
}

// Results set aside by a restore that stopped, which cannot be put back (here a file stands
// under their name): no new, empty root is made over them, and the operator is told in Spanish
// before the settings are read.
TEST(ArranqueAdmin, ResultadosApartadosQueNoVuelvenTerminanElArranque) {
  RaizAdmin r;
  r.escribe(r.res() + ".anterior", "?");
  VentanaAdmin& a = r.arranca();
  EXPECT_TRUE(a.terminado());
  EXPECT_FALSE(r.existe(r.res()));
  ASSERT_EQ(r.cajas().count(), 1);
  EXPECT_EQ(r.cajas().last().text.toStdString(),
            (QStringLiteral("Error: ") + r.res() +
             QStringLiteral(".anterior: los resultados apartados por una recuperación sin terminar no se han "
                            "podido devolver a su sitio"))
                .toStdString());
}

TEST(ArranqueAdmin, ResultadosSePrefiereAResul) {
  RaizAdmin r;
  r.escribe(r.raiz() + "Resultados/Pacientes", "-1\r\n\"R1\",\"" + Codificada("Uno") + "\"\r\n");
  r.escribe(r.res("Pacientes"), "-1\r\n\"S1\",\"" + Codificada("Otro") + "\"\r\n");
  VentanaAdmin& a = r.arranca();
  ASSERT_TRUE(a.iniciado());
  EXPECT_EQ(a.pacientes().pacientes.front().id, "R1");
}

// The store as written: sorted by ID in code order, scrambled names, round trip exact.
TEST(ArranqueAdmin, ElAlmacenSeOrdenaYSeReescribe) {
  RaizAdmin r;
  r.escribe(r.res("Pacientes"), "-3\r\n\"b1\",\"" + Codificada("Beta") + "\"\r\n\"A2\",\"" + Codificada("Ana") +
                                    "\"\r\n\"10\",\"" + Codificada("Diez") + "\"\r\n");
  VentanaAdmin& a = r.arranca();
  ASSERT_TRUE(a.iniciado());
  const QByteArray esperado = "-3\r\n\"10\",\"" + Codificada("Diez") + "\"\r\n\"A2\",\"" + Codificada("Ana") +
                              "\"\r\n\"b1\",\"" + Codificada("Beta") + "\"\r\n";
  EXPECT_EQ(r.lee(r.res("Pacientes")), esperado);
  r.arranca();
  EXPECT_EQ(r.lee(r.res("Pacientes")), esperado);
}

TEST(ArranqueAdmin, UnAlmacenPlanoSeConvierte) {
  RaizAdmin r;
  r.escribe(r.res("Pacientes"), "2\r\n\"\",\"\"\r\n\"P2\",\"Pepa\"\r\n\"P1\",\"Pablo\"\r\n");
  VentanaAdmin& a = r.arranca();
  ASSERT_TRUE(a.iniciado());
  EXPECT_EQ(a.pacientes().pacientes, (std::vector<FichaPaciente>{{"P1", "Pablo"}, {"P2", "Pepa"}}));
  EXPECT_EQ(r.lee(r.res("Pacientes")),
            "-2\r\n\"P1\",\"" + Codificada("Pablo") + "\"\r\n\"P2\",\"" + Codificada("Pepa") + "\"\r\n");
}

// The cleaning: the allowed characters kept, the files following; what would lose a patient
// or a file stays as it was, with a warning naming it.
TEST(ArranqueAdmin, LimpiezaDeIDsConSusResultados) {
  RaizAdmin r;
  r.escribe(r.res("Pacientes"), "-6\r\n"
                                "\"AB#C\",\"" + Codificada("Uno") + "\"\r\n"
                                "\"\xE9" "1\",\"" + Codificada("Dos") + "\"\r\n"
                                "\"%%\",\"" + Codificada("Tres") + "\"\r\n"
                                "\"X 1\",\"" + Codificada("Cuatro") + "\"\r\n"
                                "\"X1\",\"" + Codificada("Cinco") + "\"\r\n"
                                "\"K#9\",\"" + Codificada("Seis") + "\"\r\n");
  r.escribe(r.res("Campo/AB#C(2024-01-02)10h00m"), "r");
  r.escribe(r.res("OvrinGS/AB#C(2024-01-03)11h00m"), "r");
  r.escribe(r.res("OvrinGS/AB#C1(2024-01-03)11h00m"), "otro");
  r.escribe(r.res("Campo/K#9(2024-01-02)10h00m"), "k");
  r.escribe(r.res("Campo/K9(2024-01-02)10h00m"), "ya");
  VentanaAdmin& a = r.arranca();
  ASSERT_TRUE(a.iniciado());
  QStringList ids;
  for (const FichaPaciente& p : a.pacientes().pacientes) ids << p.id;
  EXPECT_EQ(ids, (QStringList{"%%", "1", "ABC", "K#9", "X 1", "X1"}));
  EXPECT_TRUE(r.existe(r.res("Campo/ABC(2024-01-02)10h00m")));
  EXPECT_TRUE(r.existe(r.res("OvrinGS/ABC(2024-01-03)11h00m")));
  EXPECT_TRUE(r.existe(r.res("OvrinGS/AB#C1(2024-01-03)11h00m")));
  // K9's files exist already: K#9 keeps its ID and its files.
  EXPECT_EQ(r.lee(r.res("Campo/K#9(2024-01-02)10h00m")), "k");
  EXPECT_EQ(r.lee(r.res("Campo/K9(2024-01-02)10h00m")), "ya");
  ASSERT_EQ(r.cajas().count(), 1);
  for (const char* kept : {"%%", "X 1", "K#9"}) EXPECT_TRUE(r.cajas().last().text.contains(kept)) << kept;
  // Each changed ID is logged, with its old ID in plain text.
  const std::optional<DiarioCambios> diario = LeeDiarioCambios(r.res("Cambio/Cam-2024-01"));
  ASSERT_TRUE(diario);
  ASSERT_EQ(diario->registros.size(), 2u);
  EXPECT_EQ(diario->registros[0].codigo, 8);
  EXPECT_EQ(DecodificaTexto(diario->registros[0].s1), "ABC");
  EXPECT_EQ(diario->registros[0].s3, "AB#C");
  EXPECT_EQ(diario->registros[0].indice, 3);
  EXPECT_EQ(DecodificaTexto(diario->registros[1].s1), "1");
}

TEST(ArranqueAdmin, UnAlmacenIlegibleTerminaEnElPaso2) {
  RaizAdmin r;
  const QByteArray danado = "-3\r\n\"A\",\"x\"\r\n";
  r.escribe(r.res("Pacientes"), danado);
  VentanaAdmin& a = r.arranca();
  EXPECT_TRUE(a.terminado());
  ASSERT_GE(r.cajas().count(), 1);
  EXPECT_EQ(r.cajas().last().text, "Error 2");
  EXPECT_EQ(r.lee(r.res("Pacientes")), danado);
}

TEST(ArranqueAdmin, LosDoctoresSeLeenYOrdenan) {
  RaizAdmin r;
  ListaDoctores d;
  d.administrador = "Zq12";
  d.doctores = {{"D2", "b222", "Beta"}, {"D1", "a111", "Alfa"}};
  r.escribe(r.res("Pacientes"), "0\r\n");
  ASSERT_TRUE(GrabaDoctores(r.res("Doctores"), d));
  VentanaAdmin& a = r.arranca();
  ASSERT_TRUE(a.iniciado());
  EXPECT_EQ(a.doctores().administrador, "Zq12");
  ASSERT_EQ(a.doctores().doctores.size(), 2u);
  EXPECT_EQ(a.doctores().doctores[0].id, "D1");
}

// Pref/Programa: the patient handed over by the hub.
TEST(ArranqueAdmin, PacienteTomadoDelHub) {
  struct Caso {
    QByteArray programa;
    QString paciente;
  };
  const Caso casos[] = {
      {"\"P7\",\"D1\",\"#TRUE#\"\r\n", "P7"},
      {"\"P7\",\"D1\",#TRUE#\r\n", "P7"},
      {"\"P7\",\"D1\",\"#FALSE#\"\r\n", ""},
      {"\"\",\"D1\",\"#TRUE#\"\r\n", ""},
      {"roto", ""},
  };
  for (const Caso& c : casos) {
    RaizAdmin r;
    r.escribe(r.pref("Programa"), c.programa);
    VentanaAdmin& a = r.arranca();
    ASSERT_TRUE(a.iniciado());
    EXPECT_EQ(a.pacienteActual(), c.paciente) << c.programa.constData();
    EXPECT_EQ(a.pacienteElegido(), !c.paciente.isEmpty());
    EXPECT_EQ(a.Paciente.caption(), c.paciente.isEmpty() ? QString() : "ID: " + c.paciente);
  }
}

// The counts of the managed folders, and the plain files that are not results cleared.
TEST(ArranqueAdmin, CuentaLosResultadosDeCadaPaciente) {
  RaizAdmin r;
  r.escribe(r.res("Pacientes"), "-2\r\n\"A1\",\"" + Codificada("Uno") + "\"\r\n\"A10\",\"" + Codificada("Diez") + "\"\r\n");
  for (const char* f : {"Campo/A1(2024-01-01)10h00m", "Campo/A1(2024-01-02)10h00m", "Campo/A10(2024-01-02)10h00m",
                        "OvrinGS/A1(2024-01-03)10h00m", "OvrinGS/basura", "CSF/basura", "CSF/A1(2024-01-03)10h00m",
                        "OvrinGS/sub/A1(2024-01-03)10h00m"})
    r.escribe(r.res(f), "x");
  VentanaAdmin& a = r.arranca();
  ASSERT_TRUE(a.iniciado());
  EXPECT_EQ(a.pruebasDe("A1"), 3);
  EXPECT_EQ(a.pruebasDe("A10"), 1);
  EXPECT_FALSE(r.existe(r.res("OvrinGS/basura")));
  EXPECT_TRUE(r.existe(r.res("CSF/basura")));
  EXPECT_TRUE(r.existe(r.res("OvrinGS/sub")));
}

}  // namespace
}  // namespace veq
