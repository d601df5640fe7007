// The access code in front of patient management and the preferences.
#include <gtest/gtest.h>

#include <QDir>

#include "common/codifica.h"
#include "common/doctores.h"
#include "hub/tests/support_raiz.h"
#include "platform/files.h"

namespace veq::prueba {
namespace {

// A root whose doctor store holds an administrator code and three doctors, two sharing a code.
VentanaHub& ArrancaConDoctores(RaizHub& r) {
  // The first start lays out a whole installation. The doctor store is then replaced, and a second
  // start reads it, so the hub returned is the second one.
  r.arranca();
  // Lets the first start's message run out; its end writes the field and Gabor preferences again.
  r.avanza(1000);
  ListaDoctores l;
  l.administrador = QStringLiteral("4321");
  // D2 and D3 share 2222 to show which one wins, and the letters of D4 tell capitals from small
  // ones.
  l.doctores = {{QStringLiteral("D1"), QStringLiteral("1111"), QStringLiteral("Lopez")},
                {QStringLiteral("D2"), QStringLiteral("2222"), QStringLiteral("Perez")},
                {QStringLiteral("D3"), QStringLiteral("2222"), QStringLiteral("Ruiz")},
                {QStringLiteral("D4"), QStringLiteral("ABCD"), QStringLiteral("Sanz")}};
  // EXPECT and not ASSERT, because a fatal gtest assertion can only stand in a function that
  // returns void.
  EXPECT_TRUE(GrabaDoctores(r.res("Doctores"), l));
  VentanaHub& hub = r.arranca();
  EXPECT_TRUE(hub.iniciado());
  return hub;
}

// Sends character i to box i, and from the fourth on to box 3. Each call starts again at box 0,
// even when part of a code is already in.
void Teclea(VentanaHub& hub, const QString& texto) {
  for (int i = 0; i < texto.size(); ++i) hub.Clave[std::min(i, 3)].keyPress(texto.at(i).unicode());
}

// The last item of the first line of Comunes, with its quotes: a line ending in ,0,"D7" gives
// "D7", and no doctor gives a pair of quotes.
QByteArray DoctorEnComunes(RaizHub& r) {
  const QByteArray c = r.lee(r.pref("Comunes"));
  const QByteArray linea = c.left(c.indexOf('\r'));
  return linea.mid(linea.lastIndexOf(',') + 1);
}

TEST(Acceso, TablaDeCodigos) {
  const struct {
    const char* caso;
    QString codigo;
    bool aceptado;
    const char* etiqueta;
    const char* doctor;  // current doctor's ID afterwards, and in Comunes
  } casos[] = {
      {"administrator", QStringLiteral("4321"), true, "Admin.", ""},
      {"master code", CodigoMaestro(), true, "Admin.", ""},
      {"doctor", QStringLiteral("1111"), true, "Dr. Lopez", "D1"},
      {"shared code: the last doctor", QStringLiteral("2222"), true, "Dr. Ruiz", "D3"},
      {"capitals", QStringLiteral("ABCD"), true, "Dr. Sanz", "D4"},
      {"small letters are another code", QStringLiteral("abcd"), false, "", ""},
      {"wrong code", QStringLiteral("9999"), false, "", ""},
  };
  // Each case has a root of its own, so a doctor accepted in one case can't show up in the next.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    RaizHub r;
    VentanaHub& hub = ArrancaConDoctores(r);
    ASSERT_TRUE(hub.Boton[0].click());
    ASSERT_TRUE(hub.FrmClave.visible());
    Teclea(hub, c.codigo);
    // The fourth character checks the code without any confirming key, and the panel closes
    // whether it is accepted or not.
    EXPECT_FALSE(hub.FrmClave.visible());
    EXPECT_EQ(hub.acceso().aceptado(), c.aceptado);
    EXPECT_EQ(hub.Gestion.visible(), c.aceptado);
    EXPECT_EQ(hub.TDoctor.caption(), QString::fromUtf8(c.etiqueta));
    EXPECT_TRUE(hub.TDoctor.visible());
    EXPECT_EQ(hub.doctor(), QLatin1String(c.doctor));
    // The administrator and a rejected code both leave an empty ID here; the label and aceptado()
    // tell them apart.
    EXPECT_EQ(DoctorEnComunes(r), "\"" + QByteArray(c.doctor) + "\"");
    if (!c.aceptado) {
      // With no sound played the index is -1 and value() gives an empty string, so the check fails
      // instead of reading outside the list.
      EXPECT_EQ(r.sonidos().texts().value(r.sonidos().texts().size() - 1),
                QStringLiteral("play ") + r.raiz() + QStringLiteral("Prog/Sonidos/Plop.wav"));
      EXPECT_TRUE(hub.Mensaje.visible());
      EXPECT_EQ(hub.Linea[1].caption(), QStringLiteral("Contraseña incorrecta"));
      r.avanza(1000);
      EXPECT_FALSE(hub.Mensaje.visible());
    }
  }
}

// The button clicked before the code decides the screen: 0 opens patient management, 1 the
// preferences.
TEST(Acceso, ElCodigoAbreLaPantallaDeSuBoton) {
  RaizHub r;
  VentanaHub& hub = r.arranca();
  r.abrePantalla(0);
  EXPECT_TRUE(hub.Gestion.visible());
  EXPECT_FALSE(hub.Portada.visible());
  hub.Lab5.click();
  EXPECT_TRUE(hub.Portada.visible());
  r.abrePantalla(1);
  EXPECT_TRUE(hub.Preferen.visible());
  EXPECT_FALSE(hub.Gestion.visible());
}

// The doctor accepted earlier stays in the hub, in the label and in Comunes. The table's rejected
// codes show an empty ID only because nobody had entered before them.
TEST(Acceso, UnCodigoRechazadoDejaAlDoctorAnterior) {
  RaizHub r;
  VentanaHub& hub = ArrancaConDoctores(r);
  hub.Boton[1].click();
  Teclea(hub, QStringLiteral("1111"));
  EXPECT_TRUE(hub.Preferen.visible()) << "button 1 opens the preferences";
  hub.Lab4.click();
  EXPECT_TRUE(hub.Portada.visible());
  hub.Boton[0].click();
  Teclea(hub, QStringLiteral("0000"));
  EXPECT_EQ(hub.doctor(), QStringLiteral("D1"));
  EXPECT_EQ(hub.TDoctor.caption(), QStringLiteral("Dr. Lopez"));
  EXPECT_EQ(DoctorEnComunes(r), QByteArray("\"D1\""));
}

TEST(Acceso, EscTrasTresCaracteresNoCompruebaNada) {
  RaizHub r;
  VentanaHub& hub = ArrancaConDoctores(r);
  // An accepted code writes the doctor into Comunes, so these bytes survive only if nothing was
  // written.
  r.escribe(r.pref("Comunes"), "marca");
  hub.Boton[0].click();
  Teclea(hub, QStringLiteral("432"));
  // A filled place shows T and an empty one l, so three characters leave the last box at l.
  EXPECT_EQ(hub.Clave[2].text(), QStringLiteral("T"));
  EXPECT_EQ(hub.Clave[3].text(), QStringLiteral("l"));
  hub.Clave[3].keyDown(27);
  EXPECT_FALSE(hub.FrmClave.visible());
  EXPECT_FALSE(hub.Gestion.visible());
  EXPECT_EQ(r.lee(r.pref("Comunes")), QByteArray("marca"));
}

TEST(Acceso, OtrasTeclasNoCuentanYRetrocesoBorra) {
  RaizHub r;
  VentanaHub& hub = ArrancaConDoctores(r);
  hub.Boton[0].click();
  Teclea(hub, QStringLiteral("4-3.2"));  // '-' and '.' are no code characters
  hub.Clave[3].keyDown(8);               // takes the "2" back
  EXPECT_EQ(hub.Clave[2].text(), QStringLiteral("l"));
  // The code so far is 4, 3; these two make it 4321. They go to boxes 0 and 1, so the order of the
  // keys counts and not the box that gets them.
  Teclea(hub, QStringLiteral("21"));
  EXPECT_FALSE(hub.FrmClave.visible());
  EXPECT_TRUE(hub.acceso().aceptado());
  EXPECT_EQ(hub.TDoctor.caption(), QStringLiteral("Admin."));
}

TEST(Acceso, ElTecladoEnPantalla) {
  RaizHub r;
  VentanaHub& hub = ArrancaConDoctores(r);
  hub.Boton[0].click();
  EXPECT_FALSE(hub.Teclado.visible());
  // A click on the panel itself brings up the keypad.
  hub.FrmClave.click();
  ASSERT_TRUE(hub.Teclado.visible());
  // Tecla's index is the digit. 1, 1, 9, one place back, then 1, 1 gives 1111, the code of D1.
  for (int d : {1, 1, 9}) hub.Tecla[d].click();
  hub.Tecla[10].click();  // back one place
  hub.Tecla[1].click();
  hub.Tecla[1].click();
  EXPECT_TRUE(hub.Gestion.visible());
  EXPECT_EQ(hub.doctor(), QStringLiteral("D1"));

  // A wrong code on the keypad sounds, and shows no message.
  hub.Lab5.click();
  hub.Boton[0].click();
  // Emptied so that the comparison below proves exactly one sound for the wrong code.
  r.sonidos().clear();
  for (int d : {5, 5, 5, 5}) hub.Tecla[d].click();
  EXPECT_FALSE(hub.FrmClave.visible());
  EXPECT_FALSE(hub.Mensaje.visible());
  EXPECT_EQ(r.sonidos().texts(), QStringList{QStringLiteral("play ") + r.raiz() + "Prog/Sonidos/Plop.wav"});
  // Tecla(11) closes the panel; the keypad stays shown until the panel is clicked again.
  hub.Boton[0].click();
  ASSERT_TRUE(hub.Teclado.visible());
  hub.Tecla[11].click();
  EXPECT_FALSE(hub.FrmClave.visible());
}

TEST(Acceso, ModoPlanoConClave) {
  RaizHub r;
  r.arranca();
  // No patients, but the empty pair after the count makes this the flat form; a lone 0 line would
  // be read as the scrambled one.
  r.escribe(r.res("Pacientes"), "0\r\n\"\",\"\"\r\n");
  // The flat form takes its code from Clave, which has to be there before the second start.
  r.escribe(r.pref("Clave"), "\"Zq7x\"\r\n");
  VentanaHub& hub = r.arranca();
  ASSERT_TRUE(hub.iniciado());
  ASSERT_EQ(hub.modo(), FormaPacientes::Plana);
  hub.Boton[0].click();
  Teclea(hub, QStringLiteral("Zq7x"));
  EXPECT_EQ(hub.TDoctor.caption(), QStringLiteral("Dr. General"));
  // The general doctor has the ID 0, unlike the administrator, whose ID is empty.
  EXPECT_EQ(hub.doctor(), QStringLiteral("0"));
  hub.Lab5.click();
  hub.Boton[0].click();
  Teclea(hub, CodigoMaestro());
  EXPECT_EQ(hub.TDoctor.caption(), QStringLiteral("Admin."));
  EXPECT_EQ(hub.doctor(), QString());
}

// The first start writes no Clave because its store is scrambled. Once the store is made flat, the
// next start needs that file and ends without it.
TEST(Acceso, SinClaveEnModoPlanoNoArranca) {
  RaizHub r;
  r.arranca();
  r.escribe(r.res("Pacientes"), "0\r\n\"\",\"\"\r\n");
  VentanaHub& hub = r.arranca();
  EXPECT_TRUE(hub.terminado());
  // The missing code is never put back at its built-in default outside the first start.
  EXPECT_FALSE(r.existe(r.pref("Clave")));
  EXPECT_EQ(r.cajas().last().text, QStringLiteral("Error de carga\n\nNo se puede usar el fichero ") +
                                       QDir::toNativeSeparators(r.pref("Clave")) +
                                       QStringLiteral(":\nfalta o no se puede abrir."));
}

}  // namespace
}  // namespace veq::prueba
