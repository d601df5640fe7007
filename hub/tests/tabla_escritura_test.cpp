// Which step of the hub writes which of the three shared files, row by row: every other program
// of the suite learns its patient, doctor and launcher from them.
#include <gtest/gtest.h>

#include <functional>

#include "common/doctores.h"
#include "hub/tests/support_raiz.h"
#include "platform/process.h"

namespace veq::prueba {
namespace {

const QByteArray kMarca = "marca";  // a file the step must not write keeps it

// Takes the hand-over files as they are at the moment a program is started (they must be
// written and closed before), then lets the root's recording launcher record the start.
class LanzadorQueLee final : public platform::ProcessLauncher {
 public:
  explicit LanzadorQueLee(RaizHub& r) : r_(r), anterior_(platform::setProcessLauncher(this)) {}
  ~LanzadorQueLee() override { platform::setProcessLauncher(anterior_); }
  bool startDetached(const QString& path, QString* error) override {
    enlace = r_.lee(r_.pref("Enlace"));
    programa = r_.lee(r_.pref("Programa"));
    return anterior_->startDetached(path, error);
  }
  QByteArray enlace, programa;

 private:
  RaizHub& r_;
  platform::ProcessLauncher* anterior_;
};

void Teclea(VentanaHub& hub, const QString& texto) {
  for (int i = 0; i < texto.size(); ++i) hub.Clave[std::min(i, 3)].keyPress(texto.at(i).unicode());
}

// A started hub with doctor D1 logged in and patient P7 chosen, back on its cover.
VentanaHub& HubConDoctorYPaciente(RaizHub& r) {
  r.escribe(r.raiz() + "VEQ_Admin", "program");
  r.arranca();
  r.avanza(1000);
  ListaDoctores l;
  l.administrador = QStringLiteral("4321");
  l.doctores = {{QStringLiteral("D1"), QStringLiteral("1111"), QStringLiteral("Lopez")}};
  EXPECT_TRUE(GrabaDoctores(r.res("Doctores"), l));
  VentanaHub& hub = r.arranca();
  hub.Boton[0].click();
  Teclea(hub, QStringLiteral("1111"));
  hub.Lab5.click();
  EXPECT_TRUE(hub.Portada.visible());
  EXPECT_EQ(hub.doctor(), QStringLiteral("D1"));
  hub.fijaPaciente(QStringLiteral("P7"));
  return hub;
}

QByteArray Comunes(const char* doctor) {
  return "\"102\",\"57\",#FALSE#,0,\"" + QByteArray(doctor) + "\"\r\n\"1\",60,1,50,900,500\r\n";
}
QByteArray Enlace(const char* paciente, const char* letra) {
  return "\"" + QByteArray(paciente) + "\",\"\",\"#FALSE#\"\r\n\"" + QByteArray(letra) +
         "\",\"#FALSE#\",\"#FALSE#\"\r\n";
}

TEST(TablaEscritura, CadaPasoEscribeSoloLoSuyo) {
  const struct {
    const char* paso;
    std::function<void(VentanaHub&)> accion;
    QByteArray comunes, enlace, programa;  // kMarca: not written
    const char* arrancado;                 // the program started, relative to the root, or none
  } filas[] = {
      {"code entry accepted: the administrator",
       [](VentanaHub& h) { h.Boton[0].click(); Teclea(h, QStringLiteral("4321")); },
       Comunes(""), kMarca, kMarca, nullptr},
      {"code entry refused: the doctor stays",
       [](VentanaHub& h) { h.Boton[1].click(); Teclea(h, QStringLiteral("9999")); },
       Comunes("D1"), kMarca, kMarca, nullptr},
      {"code entry left with Esc after three characters",
       [](VentanaHub& h) { h.Boton[0].click(); Teclea(h, QStringLiteral("432")); h.Clave[3].keyDown(27); },
       kMarca, kMarca, kMarca, nullptr},
      {"code entry on the keypad, refused",
       [](VentanaHub& h) { h.Boton[0].click(); h.FrmClave.click(); for (int k : {9, 9, 9, 9}) h.Tecla[k].click(); },
       Comunes("D1"), kMarca, kMarca, nullptr},
      {"a test button of the menu",
       [](VentanaHub& h) { h.Boton[10].click(); },
       kMarca, Enlace("P7", "O"), kMarca, "Prog/Exe/VEQ_OvrinGS"},
      {"a test button with no current patient",
       [](VentanaHub& h) { h.fijaPaciente(QString()); h.Boton[2].click(); },
       kMarca, kMarca, kMarca, nullptr},
      {"the logo of the administration program",
       [](VentanaHub& h) { h.LogoPrograma[0].click(); },
       kMarca, Enlace("P7", "T"), "\"P7\",\"D1\",\"#TRUE#\"\r\n", "VEQ_Admin"},
      {"menu button 12, the end of the hub",
       [](VentanaHub& h) { h.Boton[12].click(); },
       kMarca, Enlace("0", "O"), "\"P7\",\"D1\",\"#FALSE#\"\r\n", nullptr},
  };
  for (const auto& f : filas) {
    SCOPED_TRACE(f.paso);
    RaizHub r;
    VentanaHub& hub = HubConDoctorYPaciente(r);
    for (const char* archivo : {"Comunes", "Enlace", "Programa"}) r.escribe(r.pref(QLatin1String(archivo)), kMarca);
    r.lanzador().clear();
    LanzadorQueLee lanzador(r);
    f.accion(hub);
    EXPECT_EQ(r.lee(r.pref("Comunes")), f.comunes);
    EXPECT_EQ(r.lee(r.pref("Enlace")), f.enlace);
    EXPECT_EQ(r.lee(r.pref("Programa")), f.programa);
    if (f.arrancado) {
      EXPECT_EQ(r.lanzador().started(), QStringList{r.raiz() + QLatin1String(f.arrancado)});
      EXPECT_EQ(lanzador.enlace, f.enlace) << "Enlace is written before the program starts";
      EXPECT_EQ(lanzador.programa, f.programa) << "Programa is written before the program starts";
    } else {
      EXPECT_TRUE(r.lanzador().attempted().isEmpty());
    }
  }
}

}  // namespace
}  // namespace veq::prueba
