// The texts' tables: the plain Spanish file repaired, the map over a short file, the built-in sets.
#include <gtest/gtest.h>

#include "admin/textos_admin.h"
#include "common/cp1252.h"

namespace veq {
namespace {

TEST(TextosAdmin, ReparacionDelFicheroPlano) {
  const QString a = QStringLiteral("\u00C3");
  struct Caso {
    QString texto, reparado;
  };
  const Caso casos[] = {
      {"Espa" + a + QChar(0x00B1) + "ol", QStringLiteral("Español")},
      {"Cami" + a + QChar(0x00B3) + "n y caf" + a + QChar(0x00A9), QStringLiteral("Camión y café")},
      {a + QChar(0x2018) + "u", QStringLiteral("Ñu")},
      {a + QChar(0x0081) + "rea " + a + QChar(0x0081), QStringLiteral("Área ") + a + QChar(0x0081)},  // the first only
      {QStringLiteral("sin cambio"), QStringLiteral("sin cambio")},
  };
  for (const Caso& c : casos) EXPECT_EQ(ReparaTexto(c.texto), c.reparado);
  // Read from the file's bytes, as an UTF-8 editor left them.
  EXPECT_EQ(LeeTextosPlanos(QByteArray("\"Espa\xC3\xB1ol\"\r\nAyuda\r\n")), (QStringList{"Español", "Ayuda"}));
}

TEST(TextosAdmin, ElMapaSobreTextosPlanos) {
  QStringList textos;
  for (int i = 0; i < 305; ++i) textos << QStringLiteral("T%1").arg(i);
  const std::optional<TextosAdmin> t = AplicaTextosPlanos(textos);
  ASSERT_TRUE(t);
  EXPECT_EQ((*t)[Rotulo::Administrador], "T47");
  EXPECT_EQ((*t)[Rotulo::Lineas4], "T2?");
  EXPECT_EQ(t->mensajes[34], "T33\rT34");
  EXPECT_EQ(t->mensajes[8], "Dr. ");
  EXPECT_EQ(t->nombresCambio[8], "T44");
  // Lines the suite added keep their built-in text in a file written before them.
  EXPECT_EQ(t->mensajes[MensajeClaveRechazada], TextosAdminIncorporados(true).mensajes[MensajeClaveRechazada]);
  QString faltante;
  EXPECT_FALSE(AplicaTextosPlanos(textos.mid(0, 200), &faltante));
  EXPECT_FALSE(faltante.isEmpty());
}

TEST(TextosAdmin, CadaRotuloYMensajeTieneSusIncorporados) {
  for (bool espanol : {true, false}) {
    const TextosAdmin t = TextosAdminIncorporados(espanol);
    for (int i = 0; i < NumeroRotulos; ++i) EXPECT_FALSE(t.rotulos[static_cast<std::size_t>(i)].isEmpty()) << i;
    for (int i = 0; i < NumeroMensajesAdmin; ++i) {
      if (i == 27) continue;  // no set fills it
      EXPECT_FALSE(t.mensajes[static_cast<std::size_t>(i)].isEmpty()) << i;
    }
    for (int i = 1; i <= 12; ++i) EXPECT_FALSE(t.nombresMes[static_cast<std::size_t>(i)].isEmpty());
  }
}

}  // namespace
}  // namespace veq
