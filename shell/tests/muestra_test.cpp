// Drawing a patch into a patch box: its levels on the box's pixels, the stripe period against
// the working distance, the edge fraction, one repaint per patch; and a program's own preview
// taking the place of the shell's.
#include "shell/ventana_prueba.h"

#include "platform/screen.h"

#include <QColor>
#include <cmath>
#include <gtest/gtest.h>

namespace veq {
namespace {

DefinicionPrueba Minima() {
  DefinicionPrueba d;
  d.programa = QStringLiteral("VEQ_Prueba");
  d.carpetaResultados = QStringLiteral("Prueba");
  d.archivoPreferencias = QStringLiteral("PrefePrueba");
  d.filas = {{RolFila::Distancia, 300, 0, 5000, 10, 0},
             {RolFila::Fijacion, 16, 15, 100, 1, 0}};
  return d;
}

constexpr int kLado = 101;  // pixels: an odd box is covered by the envelope table whole
constexpr int kCentro = kLado / 2;

// A window with a grey background, a hard-edged envelope and a working distance at which a
// frequency of 1 cycle per degree makes stripes of exactly 8 pixels (pi / 4 a pixel) on a
// 40 cm wide screen of 1024 pixels.
struct Caja : ::testing::Test {
  platform::ScopedScreenSize pantalla{QSize(1024, 768)};
  DefinicionPrueba def = Minima();
  VentanaPrueba v{def, QStringLiteral("/nada/Prog/Exe")};

  void SetUp() override {
    v.anchoPantallaCm = 40;
    v.bordeGabor = 0;
    PonDistancia(1);
    PonFondo(255);
    v.Pizarra[0].move(0, 0, kLado * 15, kLado * 15);
    ASSERT_EQ(v.Pizarra[0].canvas().width(), kLado);
  }
  // The distance, in multiples of the one that gives 8-pixel stripes at 1 cycle per degree.
  void PonDistancia(double veces) {
    const double octavo = 40.0 * 15 * 4 / (1024 * 15 * std::tan(3.14159265358979 / 360));
    v.Dato[0].setText(QString::number(veces * octavo, 'f', 6));
  }
  void PonFondo(int gris) {
    v.colorFondo = ColorRGB{gris, gris, gris};
    v.conjuntos[v.op.conjuntoColor][0] = v.colorFondo;
  }
  std::optional<std::uint32_t> Dibuja(double contraste) {
    v.CreaEnvolvente(0);
    v.CreaPaleta();
    return v.Gabor(0, contraste, 1, 0);
  }
  int Brillo(int i, int j = kCentro) const { return qRed(v.Pizarra[0].canvas().pixel(i, j)); }
};

TEST_F(Caja, LevelsSpanMeanPlusAndMinusAmplitudeAndTheDrawingGivesTheMean) {
  struct Caso {
    int fondo;
    double contraste;
    int media, amplitud;
  } casos[] = {
      {255, 1.0, 128, 127},  // the peak would pass 255: the mean comes down
      {200, 0.2, 200, 40},
      {100, 0.0, 100, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fondo);
    PonFondo(c.fondo);
    const platform::Color marco = v.Campo.backColor();
    const std::optional<std::uint32_t> medio = Dibuja(c.contraste);
    // Cosine phase: bright at the centre, dark half a period (4 pixels) away.
    EXPECT_EQ(Brillo(kCentro), c.media + c.amplitud);
    EXPECT_EQ(Brillo(kCentro + 4), c.media - c.amplitud);
    EXPECT_EQ(Brillo(kCentro - 4), c.media - c.amplitud);
    int menor = 255, mayor = 0;
    for (int j = 0; j < kLado; ++j)
      for (int i = 0; i < kLado; ++i) {
        menor = std::min(menor, Brillo(i, j));
        mayor = std::max(mayor, Brillo(i, j));
      }
    EXPECT_EQ(menor, c.media - c.amplitud);
    EXPECT_EQ(mayor, c.media + c.amplitud);
    // Outside the disc: the mean colour, which the drawing gives back for the board around it;
    // a board patch leaves the preview's frame as it was.
    EXPECT_EQ(Brillo(0, 0), c.media);
    ASSERT_TRUE(medio.has_value());
    EXPECT_EQ(qRed(*medio), c.media);
    EXPECT_EQ(qBlue(*medio), c.media);
    EXPECT_EQ(v.Campo.backColor(), marco);
  }
}

TEST_F(Caja, DoublingTheWorkingDistanceDoublesTheStripePeriod) {
  Dibuja(0.5);
  const int claro = Brillo(kCentro);
  EXPECT_EQ(Brillo(kCentro + 8), claro);
  EXPECT_LT(Brillo(kCentro + 4), claro - 100);
  PonDistancia(2);
  Dibuja(0.5);
  EXPECT_LT(Brillo(kCentro + 8), claro - 100);
  EXPECT_EQ(Brillo(kCentro + 16), claro);
}

TEST_F(Caja, TheEdgeFractionShapesTheEnvelope) {
  // 48 pixels out (six periods) the cosine is 1 again: full swing on a hard-edged disc, almost
  // none near the rim of a cone.
  PonFondo(128);
  Dibuja(0.5);  // mean 128, swing 64
  EXPECT_EQ(Brillo(kCentro), 192);
  EXPECT_EQ(Brillo(kCentro + 48), 192);
  v.bordeGabor = 1;
  Dibuja(0.5);
  EXPECT_EQ(Brillo(kCentro), 192);
  EXPECT_EQ(Brillo(kCentro + 48), 128 + 3);  // 2 / 50 of the swing, rounded
}

TEST_F(Caja, APatchRepaintsItsBoxOnceWhenComplete) {
  int cambios = 0;
  v.Pizarra[0].canvas().setChangeHook([&cambios](const QRect&) { ++cambios; });
  Dibuja(0.8);
  EXPECT_EQ(cambios, 1);
}

TEST_F(Caja, ABoxTheWindowDoesNotHaveIsLeftAlone) {
  v.CreaEnvolvente(7);
  v.Gabor(7, 0.5, 1, 15);
  v.Gabor(-1, 0.5, 1, 15);
  SUCCEED();
}

TEST(MuestraPrograma, AProgramsOwnPreviewReplacesTheShellsButNotWhileLoading) {
  platform::ScopedScreenSize pantalla(QSize(1024, 768));
  DefinicionPrueba d = Minima();
  std::vector<bool> llamadas;
  d.dibujaMuestra = [&llamadas](VentanaPrueba&, bool nuevoLugar) { llamadas.push_back(nuevoLugar); };
  VentanaPrueba v(d, QStringLiteral("/nada/Prog/Exe"));
  v.Campo.move(10, 20, 30, 40);
  v.flags.cargando = true;
  v.DibujaMuestra(true);
  EXPECT_TRUE(llamadas.empty());
  v.flags.cargando = false;
  v.DibujaMuestra(true);
  v.DibujaMuestra(false);
  EXPECT_EQ(llamadas, (std::vector<bool>{true, false}));
  EXPECT_EQ(v.Campo.left(), 10);  // the shell's layout did not run
  EXPECT_FALSE(v.PizarraMuestra[2].visible());
}

}  // namespace
}  // namespace veq
