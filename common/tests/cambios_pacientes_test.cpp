// The patient deletion and ID change as transactions: what they write when they succeed, and
// that a failure at any step leaves the store, the log and the result files as they were.
#include "common/cambios_pacientes.h"

#include <gtest/gtest.h>

#include <QDir>

#include "common/codifica.h"
#include "common/tests/support_archivos.h"
#include "platform/files.h"

namespace veq {
namespace {

using prueba::Lee;

const QDate kHoy(2024, 1, 15);
const QTime kAhora(10, 5);

class CambiosPacientes : public prueba::CarpetaTemporalTest {
 protected:
  void SetUp() override {
    lista_.pacientes = {{"A1", "Ana"}, {"B2", "Berta"}, {"C3", "Carlos"}};
    ASSERT_TRUE(GrabaPacientes(almacen(), lista_));
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("Campo")));
    Escribe("Campo/A1(2024-01-05)09h07m", "campo de A1");
    Escribe("Campo/B2(2024-01-06)09h00m", "campo de B2");
  }
  QString almacen() const { return dir_.filePath(QStringLiteral("Pacientes")); }
  DiarioCambio diario() const { return {dir_.filePath(QStringLiteral("Cam-2024-01")), kHoy, kAhora}; }
  QStringList campo() const { return platform::listFiles(dir_.filePath(QStringLiteral("Campo"))); }
  // The log cannot be replaced: a folder stands where it would be written.
  void bloqueaDiario() { ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("Cam-2024-01"))); }
  ListaPacientes lista_;
};

TEST_F(CambiosPacientes, BorrarAnotaYGraba) {
  const ResultadoCambio r = BorraPaciente(lista_, 1, almacen(), diario(), QStringLiteral("7"));
  ASSERT_TRUE(r.hecho());
  EXPECT_EQ(r.lista.pacientes, (std::vector<FichaPaciente>{{"A1", "Ana"}, {"C3", "Carlos"}}));
  EXPECT_EQ(LeePacientes(almacen()), r.lista);
  const std::optional<DiarioCambios> d = LeeDiarioCambios(diario().ruta);
  ASSERT_TRUE(d);
  ASSERT_EQ(d->registros.size(), 1u);
  EXPECT_EQ(d->registros[0], (RegistroCambio{"2024-01-15", "10h05m", 2, 2, CodificaTexto("B2"),
                                             CodificaTexto("Berta"), CodificaTexto("7")}));
  EXPECT_EQ(campo().size(), 2) << "the results stay";
  EXPECT_EQ(BorraPaciente(lista_, 3, almacen(), diario(), QString()).estado, EstadoCambio::SinPaciente);
}

TEST_F(CambiosPacientes, UnBorradoQueElDiarioNoGuardaNoSeHace) {
  const QByteArray antes = Lee(almacen());
  bloqueaDiario();
  const ResultadoCambio r = BorraPaciente(lista_, 0, almacen(), diario(), QString());
  EXPECT_EQ(r.estado, EstadoCambio::ErrorDiario);
  EXPECT_FALSE(r.error.isEmpty());
  EXPECT_EQ(Lee(almacen()), antes);
}

TEST_F(CambiosPacientes, CambiarElIDRenombraYGraba) {
  const PlanCambioPaciente plan =
      PlaneaCambioPaciente(lista_, QStringLiteral("A1"), QStringLiteral("Z9"), false, dir_.path(), QString());
  EXPECT_TRUE(plan.registros.empty());
  const ResultadoCambio r = CambiaIDPaciente(plan, almacen(), diario());
  ASSERT_TRUE(r.hecho());
  EXPECT_EQ(r.lista.pacientes[0], (FichaPaciente{"Z9", "Ana"}));
  EXPECT_EQ(LeePacientes(almacen()), r.lista);
  EXPECT_EQ(campo(), QStringList({"B2(2024-01-06)09h00m", "Z9(2024-01-05)09h07m"}));
  EXPECT_FALSE(platform::exists(diario().ruta)) << "an ID change alone writes no record";
}

// A join removes the entries of the old ID; the scrambled store records each as a deletion,
// the plain one records nothing.
TEST_F(CambiosPacientes, UnaUnionQuitaElIDAnterior) {
  for (const FormaPacientes forma : {FormaPacientes::Codificada, FormaPacientes::Plana}) {
    ListaPacientes lista = lista_;
    lista.forma = forma;
    const PlanCambioPaciente plan =
        PlaneaCambioPaciente(lista, QStringLiteral("A1"), QStringLiteral("B2"), true, dir_.path(), QStringLiteral("7"));
    EXPECT_EQ(plan.lista.pacientes, (std::vector<FichaPaciente>{{"B2", "Berta"}, {"C3", "Carlos"}}));
    if (forma == FormaPacientes::Codificada) {
      ASSERT_EQ(plan.registros.size(), 1u);
      EXPECT_EQ(plan.registros[0], CambioBajaPaciente(1, QStringLiteral("A1"), QStringLiteral("Ana"), QStringLiteral("7")));
    } else {
      EXPECT_TRUE(plan.registros.empty());
    }
  }
}

// Every failure leaves the files under their old names and the store as it was.
TEST_F(CambiosPacientes, UnFalloDejaTodoComoEstaba) {
  const QByteArray antes = Lee(almacen());
  const QStringList nombres = campo();
  const auto planea = [&](const QString& nuevo, bool unir) {
    return PlaneaCambioPaciente(lista_, QStringLiteral("A1"), nuevo, unir, dir_.path(), QString());
  };
  // A new name that is taken.
  Escribe("Campo/Y8(2024-01-05)09h07m", "de otro");
  ResultadoCambio r = CambiaIDPaciente(planea(QStringLiteral("Y8"), false), almacen(), diario());
  EXPECT_EQ(r.estado, EstadoCambio::Choques);
  ASSERT_EQ(r.choques.size(), 1u);
  EXPECT_EQ(r.choques[0].nuevo, QStringLiteral("Y8(2024-01-05)09h07m"));
  ASSERT_TRUE(platform::removeFile(dir_.filePath(QStringLiteral("Campo/Y8(2024-01-05)09h07m"))));
  // A join whose record the log cannot take.
  bloqueaDiario();
  r = CambiaIDPaciente(planea(QStringLiteral("B2"), true), almacen(), diario());
  EXPECT_EQ(r.estado, EstadoCambio::ErrorDiario);
  EXPECT_EQ(campo(), nombres);
  EXPECT_EQ(Lee(almacen()), antes);
  // A store that cannot be replaced.
  ASSERT_TRUE(platform::removeFile(almacen()));
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("Pacientes")));
  r = CambiaIDPaciente(planea(QStringLiteral("Z9"), false), almacen(), diario());
  EXPECT_EQ(r.estado, EstadoCambio::ErrorGrabacion);
  EXPECT_EQ(campo(), nombres);
  ASSERT_TRUE(QDir(dir_.path()).rmdir(QStringLiteral("Pacientes")));
  // A table that could not be read back the same.
  PlanCambioPaciente comilla = planea(QStringLiteral("Z9"), false);
  comilla.lista.pacientes[1].id = QStringLiteral("B\"2");
  EXPECT_EQ(CambiaIDPaciente(comilla, almacen(), diario()).estado, EstadoCambio::NoAlmacenable);
  EXPECT_EQ(campo(), nombres);
}

}  // namespace
}  // namespace veq
