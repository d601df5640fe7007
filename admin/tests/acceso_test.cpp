// The administrator login on the cover and the code change of Menu(4).
#include <gtest/gtest.h>

#include "admin/panel_clave.h"
#include "admin/tests/support_raiz.h"
#include "common/codifica.h"
#include "common/diario_cambios.h"
#include "common/doctores.h"

namespace veq {
namespace {

using prueba::RaizAdmin;

// A root whose doctor store holds the administrator code "Ab3ñ" and a doctor with "D111".
void Doctores(RaizAdmin& r) {
  r.escribe(r.res("Pacientes"), "0\r\n");
  ListaDoctores d;
  d.administrador = QStringLiteral("Ab3ñ");
  d.doctores = {{"D1", "D111", "Uno"}};
  // A failed ASSERT in this void helper only returns from the helper; the test that called it
  // carries on.
  ASSERT_TRUE(GrabaDoctores(r.res("Doctores"), d));
}

TEST(Acceso, SoloLaClaveDelAdministradorOLaMaestraAbren) {
  struct Caso {
    QString codigo;
    bool abre;
  };
  const Caso casos[] = {
      {QStringLiteral("Ab3ñ"), true},
      {CodigoMaestro(), true},
      {QStringLiteral("AB3Ñ"), false},  // letter case counts
      {QStringLiteral("ab3ñ"), false},
      {QStringLiteral("D111"), false},  // a doctor's code opens only the hub
  };
  for (const Caso& c : casos) {
    // Each case starts from a fresh root, because a wrong code leaves a failure counted and a
    // pause running that would spoil the next case.
    RaizAdmin r;
    Doctores(r);
    VentanaAdmin& a = r.arranca();
    ASSERT_TRUE(a.iniciado());
    r.tecleaClave(c.codigo);
    EXPECT_EQ(a.Menu0.visible(), c.abre) << c.codigo.toStdString();
    EXPECT_EQ(a.Portada.visible(), !c.abre);
    // No time has been advanced since the last key, so a wrong code is still inside its pause
    // here.
    EXPECT_EQ(a.enPausa(), !c.abre);
  }
}

TEST(Acceso, LasTeclasQueNoSonDeClaveNoCuentan) {
  RaizAdmin r;
  Doctores(r);
  VentanaAdmin& a = r.arranca();
  // Blank, punctuation, an accented vowel, Enter: none enters the code.
  for (int tecla : {int{' '}, int{'.'}, 0xE9, 13}) a.Clave[0].keyPress(tecla);
  // A box shows "l" while empty and "T" once it holds a character. The filter is not plain ASCII:
  // é (0xE9) is refused, yet the ñ typed below is accepted.
  EXPECT_EQ(a.Clave[0].text(), "l");
  r.tecleaClave(QStringLiteral("Ab3ñ"));
  EXPECT_TRUE(a.Menu0.visible());
}

TEST(Acceso, RetrocesoBorraElUltimoCaracter) {
  RaizAdmin r;
  Doctores(r);
  VentanaAdmin& a = r.arranca();
  a.Clave[0].keyDown(8);  // nothing to take back: the entry stays empty
  EXPECT_EQ(a.Clave[0].text(), "l");
  r.tecleaClave(QStringLiteral("Ab"));
  EXPECT_EQ(a.Clave[1].text(), "T");
  // Backspace arrives at box 2, the next one to fill, and empties box 1, the last one filled.
  a.Clave[2].keyDown(8);
  EXPECT_EQ(a.Clave[1].text(), "l");
  // All three keys go to box 1 and still complete "Ab3ñ" after the "A" that was kept, so the box
  // receiving a key does not decide its position.
  for (QChar c : QStringLiteral("b3ñ")) a.Clave[1].keyPress(c.unicode());
  EXPECT_TRUE(a.Menu0.visible());
}

// Three wrong codes end the program after the third pause; keys during a pause are not tried.
TEST(Acceso, TresClavesErroneasTerminan) {
  RaizAdmin r;
  Doctores(r);
  VentanaAdmin& a = r.arranca();
  for (int intento = 1; intento <= 2; ++intento) {
    r.tecleaClave(QStringLiteral("0000"));
    EXPECT_TRUE(a.Mensaje.visible());
    EXPECT_EQ(a.Lineas[1].caption(), a.textos().mensajes[26]);
    r.tecleaClave(QStringLiteral("Ab3ñ"));  // typed during the pause: ignored
    EXPECT_FALSE(a.Menu0.visible());
    // The pause lasts exactly 1000: still on at 999, over one step later.
    r.avanza(999);
    EXPECT_TRUE(a.enPausa());
    r.avanza(1);
    EXPECT_FALSE(a.enPausa());
    // The good code typed during the pause is neither counted nor kept, so the count equals the
    // wrong tries and box 0 is empty again.
    EXPECT_EQ(a.fallosClave(), intento);
    EXPECT_FALSE(a.terminado());
    EXPECT_EQ(a.Clave[0].text(), "l");
  }
  EXPECT_TRUE(r.sonidos().texts().join(' ').contains("Plop.wav"));
  r.tecleaClave(QStringLiteral("1111"));
  r.avanza(1000);
  EXPECT_TRUE(a.terminado());
}

TEST(Acceso, DosErroresYLaBuenaAbren) {
  RaizAdmin r;
  Doctores(r);
  VentanaAdmin& a = r.arranca();
  for (int i = 0; i < 2; ++i) {
    r.tecleaClave(QStringLiteral("9999"));
    // Without this wait the next code would fall inside the pause and be ignored.
    r.avanza(1000);
  }
  r.tecleaClave(QStringLiteral("Ab3ñ"));
  EXPECT_TRUE(a.Menu0.visible());
  EXPECT_FALSE(a.terminado());
}

// ---- the code change ------------------------------------------------------------------------

struct Panel {
  RaizAdmin r;
  // Both pointers are borrowed from the window that r starts, so they must not outlive r.
  VentanaAdmin* a = nullptr;
  PanelClave* p = nullptr;
  // The panel is reached as an operator would: the login must open the menu before its button is
  // clicked. Fatal assertions cannot be used in a constructor, so the first test below checks that
  // the panel is visible.
  Panel() {
    Doctores(r);
    a = &r.arranca();
    r.tecleaClave(QStringLiteral("Ab3ñ"));
    a->CmdM0[3].click();
    p = &a->panelClave();
  }
  void nueva(const QString& codigo) {
    // The count is read again for each key, so "Zz99" goes to boxes 0, 1, 2 and 3; the cap keeps
    // any further key on box 3.
    for (QChar c : codigo) p->ClaveE[std::min(p->escritosNuevo(), 3)].keyPress(c.unicode());
  }
  void confirma(const QString& codigo) {
    for (QChar c : codigo) p->ClaveR[std::min(p->escritosConfirmacion(), 3)].keyPress(c.unicode());
  }
};

TEST(CambioClave, LaNuevaClaveSeGrabaYSeAnota) {
  Panel t;
  ASSERT_TRUE(t.p->Panel.visible());
  EXPECT_EQ(t.p->LbPortada6.caption(), t.a->LbPortada0.caption());
  t.nueva(QStringLiteral("Zz99"));
  t.confirma(QStringLiteral("Zz99"));
  EXPECT_TRUE(t.p->LblClave3.visible());
  EXPECT_EQ(t.a->doctores().administrador, "Zz99");
  // The store is read back from disk, since the line above proves only the copy in memory.
  EXPECT_EQ(LeeDoctores(t.r.res("Doctores"))->administrador, "Zz99");
  const std::optional<DiarioCambios> d = LeeDiarioCambios(t.r.res("Cambio/Cam-2024-01"));
  ASSERT_TRUE(d);
  ASSERT_EQ(d->registros.size(), 1u);
  EXPECT_EQ(d->registros[0].codigo, 0);
  // The log records that a change took place, but must not contain the new code in its encoded
  // form.
  EXPECT_FALSE(t.r.lee(t.r.res("Cambio/Cam-2024-01")).contains(CodificaTexto("Zz99").toLatin1()));
  // The panel closes by itself after the message time.
  t.r.avanza(1500);
  EXPECT_FALSE(t.p->Panel.visible());
  EXPECT_TRUE(t.a->Menu0.visible());
}

TEST(CambioClave, UnaConfirmacionErroneaConservaLaNueva) {
  Panel t;
  t.nueva(QStringLiteral("Zz99"));
  t.confirma(QStringLiteral("Zz98"));
  EXPECT_TRUE(t.p->LblClave4.visible());
  EXPECT_EQ(t.a->doctores().administrador, "Ab3ñ");
  // Only the confirmation is typed again: the new code was kept, and the confirmation restarted
  // from its first box.
  t.confirma(QStringLiteral("Zz99"));
  EXPECT_EQ(t.a->doctores().administrador, "Zz99");
}

TEST(CambioClave, EscapeEnLaNuevaVuelveAlPrimerCuadro) {
  Panel t;
  t.nueva(QStringLiteral("Zz"));
  // Escape drops the whole entry, here both characters, where backspace takes back one.
  t.p->ClaveE[2].keyDown(27);
  EXPECT_EQ(t.p->escritosNuevo(), 0);
  EXPECT_EQ(t.p->ClaveE[0].text(), "l");
  t.nueva(QStringLiteral("Qq77"));
  t.confirma(QStringLiteral("Qq77"));
  EXPECT_EQ(t.a->doctores().administrador, "Qq77");
}

// A code the login would take for somebody else, or that the store cannot keep, is refused.
TEST(CambioClave, ClavesRechazadas) {
  for (const QString& codigo : {CodigoMaestro(), QStringLiteral("D111")}) {
    // A new panel for each code, so that the message and log checked below come from this refusal
    // alone.
    Panel t;
    const QByteArray antes = t.r.lee(t.r.res("Doctores"));
    t.nueva(codigo);
    t.confirma(codigo);
    EXPECT_EQ(t.a->doctores().administrador, "Ab3ñ");
    // Comparing bytes shows that the store was left as it was, not merely rewritten with the same
    // administrator code.
    EXPECT_EQ(t.r.lee(t.r.res("Doctores")), antes);
    EXPECT_TRUE(t.a->Mensaje.visible());
    EXPECT_EQ(t.a->Lineas[1].caption(), t.a->textos().mensajes[MensajeClaveRechazada]);
    EXPECT_FALSE(t.p->LblClave3.visible());
    // Start-up has already created the log with its date line, so it can be read and holds zero
    // records.
    EXPECT_EQ(LeeDiarioCambios(t.r.res("Cambio/Cam-2024-01"))->registros.size(), 0u);
  }
}

}  // namespace
}  // namespace veq
