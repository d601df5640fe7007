// Putting back the results root an unfinished restore set aside: only when there is no root.
#include "common/almacenes_iniciales.h"

#include <QDir>

#include "common/tests/support_archivos.h"

namespace veq {
namespace {

using RaizApartada = prueba::CarpetaTemporalTest;

TEST_F(RaizApartada, VuelveSoloCuandoNoHayRaiz) {
  const struct {
    const char* caso;
    bool hayRaiz;
    bool hayApartada;
    // True just for the row with a set-aside root and no live one.
    bool vuelve;
  } casos[] = {
      {"cut between the two renames", false, true, true},
      {"the restore finished, its old root left behind", true, true, false},
      {"a plain start", true, false, false},
      {"a first start", false, false, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const QString raiz = dir_.path() + "/Resul";
    const QString apartada = raiz + SufijoRaizApartada;
    // The rows share one temporary folder, so both roots are cleared first: the live root left by
    // the third row would spoil the fourth.
    QDir(raiz).removeRecursively();
    QDir(apartada).removeRecursively();
    if (c.hayRaiz) QDir().mkpath(raiz);
    if (c.hayApartada) QDir().mkpath(apartada);
    // Different patients in the two roots let the checks below tell which one ended up under the
    // live name.
    if (c.hayRaiz) Escribe("Resul/Pacientes", "1\r\n\"A1\",\"Ana\"\r\n");
    // The literal folder name has to match raiz plus SufijoRaizApartada.
    if (c.hayApartada) Escribe("Resul.anterior/Pacientes", "1\r\n\"B2\",\"Blas\"\r\n");

    QString aviso;
    EXPECT_EQ(RecuperaRaizApartada(raiz, &aviso), c.vuelve);
    // A notice is expected exactly when the root is put back.
    EXPECT_EQ(aviso.isEmpty(), !c.vuelve) << aviso.toStdString();
    if (c.hayRaiz) {
      EXPECT_EQ(prueba::Lee(raiz + "/Pacientes"), "1\r\n\"A1\",\"Ana\"\r\n") << "a live root is never replaced";
    } else if (c.vuelve) {
      EXPECT_EQ(prueba::Lee(raiz + "/Pacientes"), "1\r\n\"B2\",\"Blas\"\r\n");
    }
    // Putting back uses up the set-aside folder; beside a live root it stays, as in the second
    // row: true && !false.
    EXPECT_EQ(QDir(apartada).exists(), c.hayApartada && !c.vuelve);
  }
}

}  // namespace
}  // namespace veq
