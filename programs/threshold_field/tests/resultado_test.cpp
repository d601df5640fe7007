// The result file: the exact bytes of a small run, a read of what was written, the two older
// layouts, damaged files, the columns taken from the first report line, and a write that fails.
#include "programs/threshold_field/resultado_umbral.h"

#include "common/nombre_resultado.h"
#include "platform/files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace veq {
namespace {

constexpr double kAncho = 28800, kAlto = 16200;  // a 16:9 window: 6 rows give 10 columns

// A 2 x 3 grid: point 1 seen at level 14, point 2 failed, point 3 missing, point 4 seen during
// the waiting time and marked with 3 of 5, points 5 and 6 missing.
RegistroUmbral Pequeno() {
  RegistroUmbral r;
  r.id = QStringLiteral("ANA1");
  r.nombre = QStringLiteral("ANA1(2024-03-05)10h07mDR");
  r.calibrado = {0, 200, 300, 34.5f, false, 0};
  r.ajustes.valor = {300, 9, 3, 5, 20, 9, 3};
  Cuadricula g;
  g.columnas = 2;
  g.filas = 3;
  r.medidas.Redimensiona(g);
  r.medidas.nivel = {14, 0, 0, 15, 0, 0};
  r.medidas.presentado = {true, true, false, true, false, false};
  r.medidas.marca = {false, false, false, true, false, false};
  r.medidas.aciertos = {0, 0, 0, 3, 0, 0};
  r.medidas.veces = {0, 0, 0, 5, 0, 0};
  return r;
}

const QByteArray kPequeno =
    "\"ANA1\",\"ANA1(2024-03-05)10h07mDR\",3\r\n"
    "\"Umbrales de campo   2 x 3\"\r\n"
    "\"Aciertos: 2 Fallos: 1 Faltan: 3 \"\r\n"
    "\"Contraste medio: 0.3333333 \"\r\n"
    "0,200,300,34.5,#FALSE#,0\r\n"
    "\"300\",\"9\",\"3\",\"9\",\"5\",\"3\"\r\n"
    "\"20\",\"0011010\",0,0,0\r\n"
    "0,0,128\r\n192,192,192\r\n255,255,192\r\n255,255,0\r\n"
    "176,176,176\r\n180,82,82\r\n86,70,140\r\n70,140,140\r\n"
    "140,192,192\r\n192,200,200\r\n200,30,0\r\n0,0,0\r\n"
    "14,#FALSE#,#TRUE#\r\n0,#FALSE#,#TRUE#\r\n0,#FALSE#,#FALSE#\r\n"
    "15,#TRUE#,#TRUE#\r\n0,#FALSE#,#FALSE#\r\n0,#FALSE#,#FALSE#\r\n"
    "0,0\r\n0,0\r\n0,0\r\n3,5\r\n0,0\r\n0,0\r\n";

void ExpectMismasMedidas(const MedidasUmbral& a, const MedidasUmbral& b) {
  EXPECT_EQ(a.cuadricula, b.cuadricula);
  EXPECT_EQ(a.nivel, b.nivel);
  EXPECT_EQ(a.marca, b.marca);
  EXPECT_EQ(a.presentado, b.presentado);
  EXPECT_EQ(a.aciertos, b.aciertos);
  EXPECT_EQ(a.veces, b.veces);
}

TEST(ResultadoUmbral, BytesAndReadBack) {
  const RegistroUmbral r = Pequeno();
  EXPECT_EQ(BytesResultadoUmbral(r, RotulosUmbral{}, QLatin1Char('.')), kPequeno);

  const LecturaUmbral l = LeeResultadoUmbral(kPequeno, kAncho, kAlto);
  ASSERT_TRUE(l.registro) << l.detalle.toStdString();
  const RegistroUmbral& b = *l.registro;
  EXPECT_EQ(b.id, r.id);
  EXPECT_EQ(b.nombre, r.nombre);
  EXPECT_EQ(b.calibrado, r.calibrado);
  EXPECT_EQ(b.ajustes, r.ajustes);
  EXPECT_TRUE(b.conTipoFijacion);
  ExpectMismasMedidas(b.medidas, r.medidas);
  EXPECT_FALSE(b.medidas.memoriaLimpia);
  // Written again it is the same file.
  EXPECT_EQ(BytesResultadoUmbral(b, RotulosUmbral{}, QLatin1Char('.')), kPequeno);
}

TEST(ResultadoUmbral, ColumnsOfTheFirstReportLine) {
  struct Caso {
    const char* cabecera;
    int columnas;
  } casos[] = {
      {"Umbrales de campo   10 x 6", 10},
      {"Threshold 2 x 4   12 x 6", 12},  // the last " x " counts
      {"Umbral 8 columnas", 8},
      {"Umbral 16", 16},
      {"Umbral 7a", 7},
      {"Umbral", 0},
      {"", 0},
  };
  for (const Caso& c : casos) EXPECT_EQ(ColumnasDeCabecera(QString::fromLatin1(c.cabecera)), c.columnas) << c.cabecera;
}

TEST(ResultadoUmbral, OlderLayouts) {
  // One report line, two items per point, a four-digit option text and nine colour lines; no
  // training block. Six rows on a report line without a grid: the columns follow the window.
  QByteArray viejo =
      "\"B7\",\"B7(2019-01-02)09h00m\",1\r\n"
      "\"Umbral\"\r\n"
      "0,200,250,30,#TRUE#,0\r\n"
      "\"250\",\"8\",\"2\",\"7\",\"4\",\"6\"\r\n"
      "\"1101\",\"16\",1,2,0\r\n"
      "1,2,3\r\n4,5,6\r\n7,8,9\r\n"
      "10,11,12\r\n13,14,15\r\n16,17,18\r\n"
      "19,20,21\r\n22,23,24\r\n25,26,27\r\n";
  for (int p = 1; p <= 60; ++p) viejo += (p == 1 ? "5,#TRUE#\r\n" : "0,#FALSE#\r\n");
  LecturaUmbral l = LeeResultadoUmbral(viejo, kAncho, kAlto);
  ASSERT_TRUE(l.registro) << l.detalle.toStdString();
  const RegistroUmbral& r = *l.registro;
  EXPECT_EQ(r.medidas.cuadricula.columnas, 10);
  EXPECT_EQ(r.medidas.cuadricula.filas, 6);
  EXPECT_EQ((std::array<float, 7>{250, 8, 2, 4, 16, 7, 6}), r.ajustes.valor);
  EXPECT_EQ((std::array<int, 7>{1, 1, 0, 1, 1, 1, 0}), r.ajustes.opciones);
  EXPECT_FALSE(r.conTipoFijacion);
  EXPECT_EQ(r.ajustes.modoColor, 1);
  EXPECT_EQ(r.ajustes.ojo, 2);
  EXPECT_EQ(r.ajustes.colores[1].fondo, (ColorRGB{10, 11, 12}));
  EXPECT_EQ(r.ajustes.colores[2].fijacion, (ColorRGB{22, 23, 24}));  // the target's colour
  EXPECT_TRUE(r.calibrado.pulgadas);
  EXPECT_EQ(std::count(r.medidas.presentado.begin(), r.medidas.presentado.end(), true), 60);
  EXPECT_EQ(r.medidas.nivel[0], 5);
  EXPECT_TRUE(r.medidas.marca[0]);
  EXPECT_EQ(std::count(r.medidas.veces.begin(), r.medidas.veces.end(), 0), 60);
  const ResumenUmbral s = CuentaResultados(r.medidas, CalculaContrastes({}, {}, QLatin1Char('.')));
  EXPECT_EQ(s.fallados, 59);
  EXPECT_EQ(s.faltan, 0);

  // The current options with three items per point but no training block; a six-digit option
  // text leaves the fixation type alone.
  QByteArray sinBloque = kPequeno.left(kPequeno.indexOf("0,0\r\n0,0\r\n0,0\r\n3,5"));
  sinBloque.replace("\"0011010\"", "\"001101\"");
  l = LeeResultadoUmbral(sinBloque, kAncho, kAlto);
  ASSERT_TRUE(l.registro) << l.detalle.toStdString();
  EXPECT_FALSE(l.registro->conTipoFijacion);
  EXPECT_EQ(l.registro->medidas.veces, (std::vector<int>(6, 0)));
  EXPECT_EQ(l.registro->medidas.presentado, Pequeno().medidas.presentado);
}

TEST(ResultadoUmbral, DamagedFilesAreNotRead) {
  struct Caso {
    const char* que;
    QByteArray bytes;
  } casos[] = {
      {"empty", ""},
      {"head only", kPequeno.left(kPequeno.indexOf("0,200"))},
      {"ends in the points", kPequeno.left(kPequeno.indexOf("15,#TRUE#"))},
      {"ends in the training block", kPequeno.left(kPequeno.indexOf("3,5"))},
      {"letters for a level", QByteArray(kPequeno).replace("14,#FALSE#", "xx,#FALSE#")},
      {"level 16", QByteArray(kPequeno).replace("14,#FALSE#", "16,#FALSE#")},
      {"channel 256", QByteArray(kPequeno).replace("0,0,128", "0,0,256")},
      {"colour mode 3", QByteArray(kPequeno).replace("\"0011010\",0,0,0", "\"0011010\",3,0,0")},
      {"no rows", QByteArray(kPequeno).replace(",\"3\"\r\n\"20\"", ",\"0\"\r\n\"20\"")},
      {"too many rows", QByteArray(kPequeno).replace(",\"3\"\r\n\"20\"", ",\"5000\"\r\n\"20\"")},
  };
  for (const Caso& c : casos) {
    const LecturaUmbral l = LeeResultadoUmbral(c.bytes, kAncho, kAlto);
    EXPECT_FALSE(l.registro) << c.que;
    EXPECT_FALSE(l.detalle.isEmpty()) << c.que;
  }
}

TEST(ResultadoUmbral, WriteCreatesTheFolderAndAFailedWriteKeepsTheOldFile) {
  QTemporaryDir dir;
  const QString carpeta = dir.filePath(QStringLiteral("Resul/OvrinUM"));
  const RegistroUmbral r = Pequeno();
  QString error;
  ASSERT_TRUE(GrabaResultadoUmbral(carpeta, r, RotulosUmbral{}, QLatin1Char('.'), &error)) << error.toStdString();
  const QString ruta = carpeta + QLatin1Char('/') + r.nombre;
  EXPECT_EQ(*platform::readAll(ruta), kPequeno);
  const LecturaUmbral l = LeeResultadoUmbral(ruta, kAncho, kAlto);
  ASSERT_TRUE(l.registro);
  // The hub's reports read the common head of it.
  const LecturaCabecera cab = LeeCabeceraResultado(ruta);
  ASSERT_TRUE(cab.completa());
  EXPECT_EQ(cab.cabecera.id, QStringLiteral("ANA1"));
  EXPECT_EQ(cab.cabecera.lineas.size(), 3);
  EXPECT_EQ(cab.cabecera.lineas.front(), QStringLiteral("Umbrales de campo   2 x 3"));

  // A name that would leave the folder, and a folder that cannot be made (a file stands there).
  RegistroUmbral fuera = r;
  fuera.nombre = QStringLiteral("../x(2024-03-05)10h07m");
  error.clear();
  EXPECT_FALSE(GrabaResultadoUmbral(carpeta, fuera, RotulosUmbral{}, QLatin1Char('.'), &error));
  EXPECT_FALSE(error.isEmpty());
  QFile bloqueo(dir.filePath(QStringLiteral("Bloqueo")));
  ASSERT_TRUE(bloqueo.open(QIODevice::WriteOnly));
  bloqueo.close();
  error.clear();
  EXPECT_FALSE(GrabaResultadoUmbral(dir.filePath(QStringLiteral("Bloqueo/OvrinUM")), r, RotulosUmbral{},
                                    QLatin1Char('.'), &error));
  EXPECT_FALSE(error.isEmpty());

  // Writing where the file cannot be replaced leaves the old bytes.
  RegistroUmbral otro = r;
  otro.medidas.nivel[1] = 3;
  QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  const bool escrito = GrabaResultadoUmbral(carpeta, otro, RotulosUmbral{}, QLatin1Char('.'), &error);
  QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  if (!escrito) {  // (root may write anyway)
    EXPECT_EQ(*platform::readAll(ruta), kPequeno);
  }
}

}  // namespace
}  // namespace veq
