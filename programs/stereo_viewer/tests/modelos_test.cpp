// The stereo viewer's models: its preference file, the library choice and scan, the loading of
// a pair with its fallback pictures, the disparity in minutes of arc, the fit of the picture,
// and the result file (its bytes, the older layouts, and the rewrite of the older ones).
#include "programs/stereo_viewer/biblioteca_estereo.h"
#include "programs/stereo_viewer/disparidad_3d.h"
#include "programs/stereo_viewer/preferencias_3d.h"
#include "programs/stereo_viewer/resultado_estereo.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace veq {
namespace {

void Escribe(const QString& ruta, const QByteArray& bytes) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

QByteArray Lee(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ---- preferences ----------------------------------------------------------------------------

TEST(Preferencias3D, LecturaYDefectos) {
  QTemporaryDir dir;
  const QString ruta = dir.filePath("Prefe3D");
  EXPECT_FALSE(LeePreferencias3D(ruta));  // missing: the caller takes the defaults
  const Preferencias3D defecto;
  EXPECT_EQ(defecto.distancia, 100);
  EXPECT_EQ(defecto.modo, 3);
  EXPECT_EQ(defecto.tamanoExtra, 192);
  EXPECT_EQ(BytesPreferencias3D(defecto), QByteArray("\"A0\"\r\n\"100\",\"3\",\"1\",\"1\",\"192\",\"000\"\r\n"));
  struct Caso {
    const char* linea2;
    std::optional<Preferencias3D> esperado;
  } casos[] = {
      {"\"40\",\"4\",\"2\",\"3\",\"0\",\"1\"", Preferencias3D{40, 4, 2, 3, 0, true, false, false}},
      {"\"40\",\"4\",\"2\",\"3\",\"0\",\"011\"", Preferencias3D{40, 4, 2, 3, 0, false, true, true}},
      {"\"40\",\"4\",\"2\",\"3\",\"2000\",\"\"", Preferencias3D{40, 4, 2, 3, 1024, false, false, false}},
      {"\"40\",\"4\",\"2\",\"3\",\"-1000\",\"10\"", Preferencias3D{40, 4, 2, 3, -768, true, false, false}},
      {"\"40,5\",\"9\",\"0\",\"-2\",\"16\",\"001\"", Preferencias3D{40, 0, 1, 1, 16, false, false, true}},
      {"\"abc\",\"4\",\"2\",\"3\",\"0\",\"1\"", std::nullopt},  // not a number: the defaults
      {"\"40\",\"4\",\"2\"", std::nullopt},                    // short
  };
  for (const Caso& c : casos) {
    Escribe(ruta, QByteArray("\"A0\"\r\n") + c.linea2 + "\r\n");
    EXPECT_EQ(LeePreferencias3D(ruta), c.esperado) << c.linea2;
  }
  const Preferencias3D p{55, 5, 2, 4, -32, true, false, true};
  ASSERT_TRUE(GrabaPreferencias3D(ruta, p));
  EXPECT_EQ(LeePreferencias3D(ruta), p);
  // A save that cannot be made says so and leaves nothing behind.
  QString error;
  EXPECT_FALSE(GrabaPreferencias3D(dir.filePath("no/existe/Prefe3D"), p, &error));
  EXPECT_FALSE(error.isEmpty());
}

// ---- library --------------------------------------------------------------------------------

TEST(Biblioteca, EleccionPorLetra) {
  struct Caso {
    const char* letra;
    const char* carpeta;
    const char* extension;
    bool gabor;
  } casos[] = {{"Q", "/r/Prog/VEQ-stereoQT", ".jpg", false},
               {"O", "/r/Prog/VEQ-stereoGabor", "", true},
               {"A", "/r/Prog/VEQ-stereo", ".jpg", false},
               {"", "/r/Prog/VEQ-stereo", ".jpg", false},
               {"T", "/r/Prog/VEQ-stereo", ".jpg", false}};
  for (const Caso& c : casos) {
    const BibliotecaElegida b = EligeBiblioteca("/r/Prog/", c.letra);
    EXPECT_EQ(b.carpeta, c.carpeta);
    EXPECT_EQ(b.extension, c.extension);
    EXPECT_EQ(b.gabor, c.gabor);
  }
}

TEST(Biblioteca, Exploracion) {
  QStringList nombres;
  for (int f = 1; f <= 5; ++f) nombres << QString("01-0%1i.jpg").arg(f) << QString("01-0%1d.jpg").arg(f);
  for (int f = 1; f <= 3; ++f) nombres << QString("02-0%1d.jpg").arg(f) << QString("02-0%1i.jpg").arg(f);
  nombres << "Leeme.txt" << "Thumbs.db";
  ExploracionBiblioteca e = ExploraNombres(nombres);
  ASSERT_TRUE(e.nivelMaximo);
  EXPECT_EQ(*e.nivelMaximo, 2);
  EXPECT_EQ(e.figuras[1], 5);
  EXPECT_EQ(e.figuras[2], 3);
  EXPECT_EQ(e.figuras[3], 0);
  // Two-digit figures count as they read; a name without "-" takes its level as the figure.
  e = ExploraNombres({"01-01i.jpg", "01-12i.jpg", "03i"});
  EXPECT_EQ(*e.nivelMaximo, 3);
  EXPECT_EQ(e.figuras[1], 12);
  EXPECT_EQ(e.figuras[3], 3);
  // A name that does not read stops the scan: nothing after it counts, the level stays.
  e = ExploraNombres({"01-01i.jpg", "0a-01i.jpg", "02-01i.jpg"});
  EXPECT_FALSE(e.nivelMaximo);
  EXPECT_EQ(e.nombreErroneo, "0a-01i.jpg");
  EXPECT_EQ(e.figuras[1], 1);
  EXPECT_EQ(e.figuras[2], 0);
  EXPECT_EQ(*ExploraNombres({}).nivelMaximo, 0);
  // A level missing between two others counts no figure; the scan goes on past it.
  e = ExploraNombres({"01-02d.jpg", "03-01i.jpg", "03-04d.jpg"});
  EXPECT_EQ(*e.nivelMaximo, 3);
  EXPECT_EQ(e.figuras[2], 0);
  EXPECT_EQ(e.figuras[3], 4);
  // The name of a figure 12 is looked for as it was always built.
  EXPECT_EQ(NombreImagenPar(1, 12, false, ".jpg"), "01-012i.jpg");
  EXPECT_EQ(NombreImagenPar(2, 3, true, ""), "02-03d");
}

QImage Uniforme(int w, int h, QRgb c) {
  QImage im(w, h, QImage::Format_RGB32);
  im.fill(c);
  return im;
}

TEST(Biblioteca, CargaConSustitutos) {
  QTemporaryDir dir;
  const QString carpeta = dir.filePath("VEQ-stereo");
  QDir().mkpath(carpeta);
  // JPEG pictures: the fallback pair, 01-05 with its left picture only.
  ASSERT_TRUE(Uniforme(40, 30, qRgb(255, 255, 255)).save(carpeta + "/01-01i.jpg", "JPG"));
  ASSERT_TRUE(Uniforme(42, 30, qRgb(255, 255, 255)).save(carpeta + "/01-01d.jpg", "JPG"));
  ASSERT_TRUE(Uniforme(44, 30, qRgb(255, 255, 255)).save(carpeta + "/01-05i.jpg", "JPG"));
  const BibliotecaElegida b{carpeta, ".jpg", false};
  std::optional<ParEstereo> par = CargaPar(b, 1, 5);
  ASSERT_TRUE(par);
  EXPECT_EQ(par->izquierda.width(), 44);
  EXPECT_FALSE(par->izquierdaSustituida);
  EXPECT_EQ(par->derecha.width(), 42);  // the right one falls back to 01-01d
  EXPECT_TRUE(par->derechaSustituida);
  par = CargaPar(b, 0, 0);  // 0 counts as 1
  ASSERT_TRUE(par);
  EXPECT_EQ(par->izquierda.width(), 40);
  EXPECT_FALSE(par->izquierdaSustituida);
  // A fallback that cannot be read either: no pair.
  QFile::remove(carpeta + "/01-01d.jpg");
  EXPECT_FALSE(CargaPar(b, 1, 5));
  // The hub's Gabor pairs: bitmaps without extension, read by their content.
  const QString gabor = dir.filePath("VEQ-stereoGabor");
  QDir().mkpath(gabor);
  ASSERT_TRUE(Uniforme(20, 10, qRgb(10, 20, 30)).save(gabor + "/01-01i", "BMP"));
  ASSERT_TRUE(Uniforme(20, 10, qRgb(30, 20, 10)).save(gabor + "/01-01d", "BMP"));
  par = CargaPar({gabor, "", true}, 1, 1);
  ASSERT_TRUE(par);
  EXPECT_EQ(par->izquierda.pixel(0, 0), qRgb(10, 20, 30));
  EXPECT_EQ(par->derecha.pixel(5, 5), qRgb(30, 20, 10));
  EXPECT_EQ(par->derecha.format(), QImage::Format_RGB32);
}

// ---- disparity and fit ----------------------------------------------------------------------

TEST(Disparidad, MinutosDeArco) {
  struct Caso {
    int a, b;
    float ancho, alto;
    bool pulgadas;
    int px, py;
    float distancia;
    float x, y;
  } casos[] = {
      {24, 0, 40, 30, false, 1280, 1024, 100, 25.8f, 0},
      {-24, 0, 40, 30, false, 1280, 1024, 100, -25.8f, 0},
      {24, 16, 40, 30, false, 1280, 1024, 100, 25.8f, 16.1f},  // atan(16·30/1024/100) = 16.11'
      {24, 0, 15.75f, 11.81f, true, 1280, 1024, 100, 25.8f, 0},  // 15.75 in = 40.005 cm
      {24, 0, 40, 30, false, 1280, 1024, 40, 64.5f, 0},  // 64.4502
      {0, 0, 40, 30, false, 1280, 1024, 100, 0, 0},
  };
  for (const Caso& c : casos) {
    const auto d = CalculaDisparidad(c.a, c.b, c.distancia, {c.ancho, c.alto, c.pulgadas, c.px, c.py});
    ASSERT_TRUE(d);
    EXPECT_FLOAT_EQ(d->x, c.x) << c.a << " at " << c.distancia;
    EXPECT_FLOAT_EQ(d->y, c.y) << c.b;
  }
  EXPECT_FALSE(CalculaDisparidad(24, 0, 0, {40, 30, false, 1280, 1024}));  // distance 0: values stand
}

TEST(Disparidad, AjusteALaVentana) {
  struct Caso {
    int vw, vh, w, h, extra;
  } casos[] = {
      {1920, 1080, 800, 600, 480},    // the height bounds it: 1280 × 960
      {1920, 1080, 640, 480, 592},    // 600 \ 16 · 16
      {1920, 1080, 600, 800, 208},    // portrait: 808 × 1077, not 880 × 1173
      {1920, 1080, 2000, 1500, -560}, // larger than the window: 1440 × 1080
      {1920, 1080, 100, 50, 1024},    // held to the largest offset
      {1920, 1080, 1200, 4000, -768}, // held to the smallest
  };
  for (const Caso& c : casos) {
    const int extra = TamanoAjustado(c.vw, c.vh, c.w, c.h);
    EXPECT_EQ(extra, c.extra) << c.w << "x" << c.h;
    EXPECT_EQ(extra % 16, 0);
  }
}

// ---- result file ----------------------------------------------------------------------------

TextosInforme3D Textos() {
  TextosInforme3D t;
  t.titulo = "Visión estereoscópica";
  t.palabraDistancia = "Distancia";
  t.palabraNivel = "Nivel";
  t.palabraFigura = "Figura";
  t.rotuloX = "Disparidad X";
  t.rotuloY = "Disparidad Y";
  t.nombresVista = {"Original", "Rojo + Cián", "Rojo - Verde", "Rojo - Azul", "Anaglifo",
                    "Optimizado", "Paralelos", "Cruzados", "Dubois"};
  return t;
}

TEST(ResultadoEstereo, BytesDelFichero) {
  MedidaEstereo m;
  m.distancia = 40;
  m.modo = 4;
  m.nivel = 2;
  m.figura = 3;
  m.desplazaX = -12;
  m.disparidadX = -25.8f;
  m.tamanoFigura = 100;
  const QStringList informe = LineasInforme(m, Textos(), "40", "G");
  const QByteArray esperado =
      "\"P1\",\"P1(2026-12-19)10h05mDR\",3\r\n"
      "\"Visi\xf3n estereosc\xf3pica. Distancia = 40 cm.\"\r\n"
      "\"  Anaglifo.  Nivel 2,  Figura 3\"\r\n"
      "\"  Disparidad X = -25.8, Disparidad Y = 0\"\r\n"
      "40,4,2,3,-12,0,0,0\r\n"
      "-25.8,0,100\r\n";
  EXPECT_EQ(BytesResultadoEstereo("P1", "P1(2026-12-19)10h05mDR", m, informe), esperado);
  // The grey mark follows the mode name; a mode outside the names has none.
  m.gris = 1;
  EXPECT_EQ(LineasInforme(m, Textos(), "40", "G")[1], "  AnaglifoG.  Nivel 2,  Figura 3");
  m.modo = 9;
  EXPECT_EQ(LineasInforme(m, Textos(), "40", "-G")[1], "  -G.  Nivel 2,  Figura 3");
  EXPECT_EQ(NombreVista(Textos(), 8), "Dubois");
  // Read back whole.
  m.modo = 4;
  const auto r = LeeResultadoEstereo(BytesResultadoEstereo("P1", "n", m, informe));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->medida, m);
  EXPECT_TRUE(r->actual());
}

TEST(ResultadoEstereo, FormatosAntiguosYDanados) {
  struct Caso {
    const char* bytes;
    std::optional<MedidaEstereo> medida;
    bool conTamano;
  } casos[] = {
      // Head count 1: the four first numbers; shifts 0, size offset 100.
      {"\"A\",\"n\",1\r\n\"t\"\r\n40,2,1,2\r\n", MedidaEstereo{40, 2, 1, 2, 0, 0, 100, 0, 0, 0, 100}, false},
      // Line 5 whole, no line 6.
      {"\"A\",\"n\",2\r\n\"t\"\r\n\"u\"\r\n40,2,1,2,-8,4,64,1\r\n", MedidaEstereo{40, 2, 1, 2, -8, 4, 64, 1, 0, 0, 100},
       false},
      // The disparities without the figure size.
      {"\"A\",\"n\",3\r\n\"t\"\r\n\"u\"\r\n\"v\"\r\n40,2,1,2,-8,4,64,1\r\n-17.2,8.6\r\n",
       MedidaEstereo{40, 2, 1, 2, -8, 4, 64, 1, -17.2f, 8.6f, 100}, false},
      {"\"A\",\"n\",3\r\n\"t\"\r\n\"u\"\r\n\"v\"\r\n40,2,1,2,-8,4,64,1\r\n-17.2,8.6,110\r\n",
       MedidaEstereo{40, 2, 1, 2, -8, 4, 64, 1, -17.2f, 8.6f, 110}, true},
      {"\"A\",\"n\",1\r\n\"t\"\r\n40,2\r\n", std::nullopt, false},            // short
      {"\"A\",\"n\",3\r\n\"t\"\r\n\"u\"\r\n\"v\"\r\n40,x,1,2\r\n", std::nullopt, false},  // not a number
      {"\"A\",\"n\",3\r\n\"t\"\r\n\"u\"\r\n\"v\"\r\n40,2,1,2,-8,4,64,1\r\n-17.2\r\n", std::nullopt, false},
      {"\"A\",\"n\",-1\r\n40,2,1,2\r\n", std::nullopt, false},
  };
  for (const Caso& c : casos) {
    const auto r = LeeResultadoEstereo(QByteArray(c.bytes));
    ASSERT_EQ(r.has_value(), c.medida.has_value()) << c.bytes;
    if (!r) continue;
    EXPECT_EQ(r->medida, *c.medida) << c.bytes;
    EXPECT_EQ(r->conTamano, c.conTamano);
  }
  EXPECT_FLOAT_EQ(TamanoFiguraDe(640, 100), 116);  // a 640-pixel picture with the old default
}

TEST(ResultadoEstereo, ActualizacionSoloDeLosAntiguos) {
  QTemporaryDir dir;
  const QString carpeta = dir.path();
  const QByteArray antiguo = "\"A1\",\"A1(2020-01-02)10h00m\",1\r\n\"viejo\"\r\n40,2,7,9\r\n";
  const QByteArray sinTamano = "\"B2\",\"B2(2020-01-03)10h00m\",2\r\n\"x\"\r\n\"y\"\r\n35,5,1,2,-8,0,16,1\r\n";
  MedidaEstereo m{60, 1, 1, 1, 4, 0, 0, 0, 2.1f, 0, 100};
  const QByteArray actual = BytesResultadoEstereo("C3", "C3(2020-01-04)10h00m", m, LineasInforme(m, Textos(), "60", "G"));
  const QByteArray danado = "\"D4\",\"D4(2020-01-05)10h00m\",3\r\n\"x\"\r\n";
  Escribe(carpeta + "/A1(2020-01-02)10h00m", antiguo);
  Escribe(carpeta + "/B2(2020-01-03)10h00m", sinTamano);
  Escribe(carpeta + "/C3(2020-01-04)10h00m", actual);
  Escribe(carpeta + "/D4(2020-01-05)10h00m", danado);
  std::vector<std::pair<int, int>> pedidos;
  const auto ancho = [&](int nivel, int figura) -> std::optional<int> {
    pedidos.emplace_back(nivel, figura);
    return 640;
  };
  const QStringList nombres{"A1(2020-01-02)10h00m", "B2(2020-01-03)10h00m", "C3(2020-01-04)10h00m",
                            "D4(2020-01-05)10h00m"};
  const QStringList omitidos = ActualizaResultados(carpeta, nombres, Textos(), ancho);
  EXPECT_EQ(omitidos, QStringList{"D4(2020-01-05)10h00m"});
  EXPECT_EQ(Lee(carpeta + "/C3(2020-01-04)10h00m"), actual);  // current: byte for byte
  EXPECT_EQ(Lee(carpeta + "/D4(2020-01-05)10h00m"), danado);  // damaged: left as it is
  // The stored level and figure (7, 9) stay, and ask for their own pair's width.
  EXPECT_EQ(Lee(carpeta + "/A1(2020-01-02)10h00m"),
            QByteArray("\"A1\",\"A1(2020-01-02)10h00m\",3\r\n"
                       "\"Visi\xf3n estereosc\xf3pica. Distancia = 40 cm.\"\r\n"
                       "\"  Rojo - Verde.  Nivel 7,  Figura 9\"\r\n"
                       "\"  Disparidad X = 0, Disparidad Y = 0\"\r\n"
                       "40,2,7,9,0,0,100,0\r\n"
                       "0,0,116\r\n"));
  EXPECT_EQ(Lee(carpeta + "/B2(2020-01-03)10h00m"),
            QByteArray("\"B2\",\"B2(2020-01-03)10h00m\",3\r\n"
                       "\"Visi\xf3n estereosc\xf3pica. Distancia = 35 cm.\"\r\n"
                       "\"  Optimizado-G.  Nivel 1,  Figura 2\"\r\n"
                       "\"  Disparidad X = 0, Disparidad Y = 0\"\r\n"
                       "35,5,1,2,-8,0,16,1\r\n"
                       "0,0,102\r\n"));
  EXPECT_EQ(pedidos, (std::vector<std::pair<int, int>>{{7, 9}, {1, 2}}));
  // A second pass changes nothing.
  const QByteArray a = Lee(carpeta + "/A1(2020-01-02)10h00m");
  EXPECT_TRUE(ActualizaResultados(carpeta, nombres, Textos(), ancho).size() == 1);
  EXPECT_EQ(Lee(carpeta + "/A1(2020-01-02)10h00m"), a);
  EXPECT_EQ(pedidos.size(), 2u);
  // A name that would leave the folder is never opened.
  EXPECT_EQ(ActualizaResultados(carpeta, {"../A1(2020-01-02)10h00m"}, Textos(), ancho),
            QStringList{"../A1(2020-01-02)10h00m"});
}

}  // namespace
}  // namespace veq
