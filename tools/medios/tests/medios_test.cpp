/*
 * Generates the whole media set once into a temporary folder and checks the files as a program
 * would find them: names, headers, samples, pictures and playback. The tests on the fixture read
 * that folder and never write to it, so they don't depend on each other's order. WAV and AVI files
 * are taken apart by hand with little-endian readers, so the generator's headers are compared with
 * the bytes that follow them. The plain tests need no generated set: they call the drawing
 * functions directly, or run the generator into a folder of their own to see it fail.
 */
#include "tools/medios/genera.h"

#include "platform/media.h"
#include "tools/medios/diapositivas.h"
#include "tools/medios/diapositivas_admin.h"
#include "tools/medios/diapositivas_3d.h"
#include "tools/medios/diapositivas_campo.h"
#include "tools/medios/diapositivas_csf.h"
#include "tools/medios/diapositivas_fd.h"
#include "tools/medios/diapositivas_fs.h"
#include "tools/medios/diapositivas_gd.h"
#include "tools/medios/diapositivas_hub.h"
#include "tools/medios/diapositivas_mg.h"
#include "tools/medios/diapositivas_pg.h"
#include "tools/medios/diapositivas_umbral.h"
#include "tools/medios/dibujo_diapositiva.h"
#include "tools/medios/pares_estereo.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QtEndian>
#include <cmath>
#include <memory>

namespace veq::medios {
namespace {

// Reads four bytes at `at` with no bounds check, so a caller must first know the array reaches
// that far; LeeWav tests for 44 bytes before it reads a header.
quint32 U32(const QByteArray& b, qsizetype at) {
  return qFromLittleEndian<quint32>(b.constData() + at);
}
quint16 U16(const QByteArray& b, qsizetype at) {
  return qFromLittleEndian<quint16>(b.constData() + at);
}

// One generation for the whole suite: the video and the slides take a moment to make.
class Generados : public ::testing::Test {
 protected:
  // Runs once before the first test of the fixture. The ASSERT macros leave the function on
  // failure, which is why they can stand here: it returns void.
  static void SetUpTestSuite() {
    dir_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(dir_->isValid());
    QString error;
    ASSERT_TRUE(GeneraMedios(dir_->path(), &error)) << error.toStdString();
  }
  // Dropping the QTemporaryDir here deletes the folder as the suite ends, instead of leaving it to
  // the destruction of statics at exit.
  static void TearDownTestSuite() { dir_.reset(); }

  static QString Ruta(const QString& nombre) { return dir_->path() + "/" + nombre; }
  // A file that cannot be opened gives an empty array, so a missing file shows up as a failed size
  // check in the test that reads it.
  static QByteArray Lee(const QString& nombre) {
    QFile f(Ruta(nombre));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  static std::unique_ptr<QTemporaryDir> dir_;
};
std::unique_ptr<QTemporaryDir> Generados::dir_;

// The build's list arrives as one string joined with "|". The lists are compared in order, so a
// new file must take the same place in both.
TEST_F(Generados, TheBuildInstallsExactlyTheFilesTheGeneratorWrites) {
  const QStringList esperados = QString(VEQ_MEDIOS_FICHEROS).split('|');
  EXPECT_EQ(FicherosGenerados(), esperados);
  for (const QString& f : FicherosGenerados()) {
    const QFileInfo info(Ruta(f));
    ASSERT_TRUE(info.isFile()) << f.toStdString();
    // The media lists take a file's display name up to its first ".".
    EXPECT_TRUE(info.fileName().contains('.')) << f.toStdString();
    // The ceiling is 2 MiB, 2097152 bytes, for any one file.
    EXPECT_LT(info.size(), 2 * 1024 * 1024) << f.toStdString();
  }
}

// The samples stay interleaved as in the file: in stereo, even indices are left and odd ones
// right. Pico and Tono pick a channel by its start index and a stride.
struct Wav {
  int canales = 0, frecuencia = 0, bits = 0;
  std::vector<qint16> muestras;
};

// Reads a canonical PCM WAV, checking every header field against the data.
Wav LeeWav(const QByteArray& b) {
  Wav w;
  // ASSERT cannot be used in a function that returns a value, so the check is an EXPECT followed
  // by an explicit return; without that return the header reads below would run past a short
  // array.
  EXPECT_GE(b.size(), 44);
  if (b.size() < 44) return w;
  EXPECT_EQ(b.left(4), "RIFF");
  // The RIFF size leaves out the tag and the size field themselves, hence the 8.
  EXPECT_EQ(U32(b, 4), quint32(b.size() - 8));
  EXPECT_EQ(b.mid(8, 8), "WAVEfmt ");
  EXPECT_EQ(U32(b, 16), 16u);
  EXPECT_EQ(U16(b, 20), 1) << "PCM";
  w.canales = U16(b, 22);
  w.frecuencia = int(U32(b, 24));
  w.bits = U16(b, 34);
  // Two bytes a sample: mono at 22050 gives 44100 bytes a second, stereo 88200.
  EXPECT_EQ(U32(b, 28), quint32(w.frecuencia * w.canales * 2)) << "byte rate";
  EXPECT_EQ(U16(b, 32), w.canales * 2) << "block align";
  EXPECT_EQ(b.mid(36, 4), "data");
  const quint32 datos = U32(b, 40);
  EXPECT_EQ(datos, quint32(b.size() - 44));
  // The condition i + 1 keeps the last read inside the array when the data has an odd number of
  // bytes.
  for (qsizetype i = 44; i + 1 < b.size(); i += 2) w.muestras.push_back(qint16(U16(b, i)));
  return w;
}

// Peak of one channel as a fraction of full scale. Samples are widened to int before the absolute
// value, so -32768 counts as 32768 and gives exactly 1.0.
double Pico(const std::vector<qint16>& s, int canal = 0, int canales = 1) {
  int m = 0;
  for (size_t i = size_t(canal); i < s.size(); i += size_t(canales)) m = std::max(m, std::abs(int(s[i])));
  return m / 32768.0;
}

// Pitch from upward zero crossings over the whole channel.
double Tono(const Wav& w, int canal) {
  // Each cycle crosses upward once, so crossings over seconds give hertz. A 200 Hz tone of 10 s
  // that starts at zero is already up at the first comparison, so 1999 crossings are counted and
  // the result is 199.9.
  int cruces = 0;
  const size_t c = size_t(w.canales);
  for (size_t i = size_t(canal) + c; i < w.muestras.size(); i += c)
    if (w.muestras[i - c] < 0 && w.muestras[i] >= 0) ++cruces;
  // Samples over channels gives frames, and frames over the rate gives seconds; dividing by the
  // raw sample count would halve the pitch of a stereo file.
  return cruces / (double(w.muestras.size() / c) / w.frecuencia);
}

TEST_F(Generados, SoundsAreShortPcmAtTheirLength) {
  struct Caso {
    const char* fichero;
    int canales;
    double segundos;
  };
  const Caso casos[] = {
      {"Prog/Sonidos/Metro1.wav", 1, 0.060},
      {"Prog/Sonidos/Metro2.wav", 1, 0.060},
      {"Prog/Sonidos/Plop.wav", 1, 0.150},
      {kBinaural, 2, 10.0},
      {kMusica, 1, 10.0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.fichero);
    const Wav w = LeeWav(Lee(c.fichero));
    EXPECT_EQ(w.canales, c.canales);
    EXPECT_EQ(w.frecuencia, 22050);
    EXPECT_EQ(w.bits, 16);
    // Lengths in samples are whole numbers, so a duration can fall a little short: 150 ms at 22050
    // is 3307.5, stored as 3307 samples or 0.14998 s, well within the tolerance.
    EXPECT_NEAR(double(w.muestras.size()) / c.canales / 22050, c.segundos, 0.001);
    // Audible, and never clipped.
    for (int canal = 0; canal < c.canales; ++canal) {
      EXPECT_GT(Pico(w.muestras, canal, c.canales), 0.2);
      EXPECT_LT(Pico(w.muestras, canal, c.canales), 0.99);
    }
  }
}

TEST_F(Generados, TheTwoMetronomeTicksSoundDifferent) {
  const Wav uno = LeeWav(Lee("Prog/Sonidos/Metro1.wav"));
  const Wav dos = LeeWav(Lee("Prog/Sonidos/Metro2.wav"));
  EXPECT_NE(uno.muestras, dos.muestras);
  // The ticks are built on 1046.5 and 1760 Hz, a ratio near 1.68. The test asks for 1.3 because
  // Tono averages over the whole sound, overtone and dying tail included.
  EXPECT_GT(Tono(dos, 0), Tono(uno, 0) * 1.3) << "the second tick is the higher one";
}

TEST_F(Generados, TheBinauralBeatIsSixHertzBetweenTheEars) {
  const Wav w = LeeWav(Lee(kBinaural));
  ASSERT_EQ(w.canales, 2);
  // Half a hertz is five crossings in ten seconds, which absorbs the one lost at the start yet
  // keeps 200 and 206 well apart.
  EXPECT_NEAR(Tono(w, 0), 200, 0.5);
  EXPECT_NEAR(Tono(w, 1), 206, 0.5);
}

TEST_F(Generados, LoopingSamplesJoinWithoutAClick) {
  // Played with repeat: the last sample must lead into the first as any two neighbours do.
  for (const char* f : {kBinaural, kMusica}) {
    SCOPED_TRACE(f);
    const Wav w = LeeWav(Lee(f));
    const size_t c = size_t(w.canales);
    ASSERT_GT(w.muestras.size(), 4 * c);
    for (size_t canal = 0; canal < c; ++canal) {
      // The largest step between neighbours inside the sound is the yardstick for the join, so the
      // limit follows the material and needs no fixed threshold.
      int mayorPaso = 0;
      for (size_t i = canal + c; i < w.muestras.size(); i += c)
        mayorPaso = std::max(mayorPaso, std::abs(w.muestras[i] - w.muestras[i - c]));
      // Compares like with like across the join: in a stereo file of 441000 samples the last frame
      // starts at 440998, so the right channel pairs sample 440999 with sample 1.
      const int costura = std::abs(w.muestras[canal] - w.muestras[w.muestras.size() - c + canal]);
      EXPECT_LE(costura, mayorPaso) << "channel " << canal;
    }
  }
}

TEST_F(Generados, TheRestVideoIsAnIndexedMotionJpegAvi) {
  const QByteArray b = Lee(kVideo);
  ASSERT_GT(b.size(), 1000);
  EXPECT_EQ(b.left(4), "RIFF");
  EXPECT_EQ(U32(b, 4), quint32(b.size() - 8));
  EXPECT_EQ(b.mid(8, 4), "AVI ");
  // LIST hdrl, then avih.
  EXPECT_EQ(b.mid(12, 4), "LIST");
  EXPECT_EQ(b.mid(20, 8), "hdrlavih");
  // Offset of the avih data: 12 bytes of RIFF header, 8 of LIST tag and size, 4 of "hdrl", then 8
  // of avih tag and size.
  const qsizetype avih = 32;
  const int cuadros = kVideoFps * kVideoSegundos;
  // The first avih field is the time of a frame in microseconds, cut to a whole number by the
  // integer division, as it is here on the expected side.
  EXPECT_EQ(U32(b, avih), quint32(1000000 / kVideoFps));
  EXPECT_EQ(U32(b, avih + 16), quint32(cuadros));
  EXPECT_EQ(U32(b, avih + 24), 2u) << "picture and sound";
  EXPECT_EQ(U32(b, avih + 32), quint32(kVideoAncho));
  EXPECT_EQ(U32(b, avih + 36), quint32(kVideoAlto));
  // Stream headers: "strh", its size, then the stream type and handler.
  const qsizetype strh = b.indexOf("strh");
  ASSERT_GT(strh, 0);
  EXPECT_EQ(b.mid(strh + 8, 8), "vidsMJPG");
  // The search starts past the first header's tag and size, otherwise it would find the same
  // "strh" again.
  const qsizetype strhSonido = b.indexOf("strh", strh + 8);
  ASSERT_GT(strhSonido, strh);
  EXPECT_EQ(b.mid(strhSonido + 8, 4), "auds");

  // Every frame chunk is a JPEG of the video's size, and the index points at each chunk.
  const qsizetype movi = b.indexOf("movi");
  // The index follows the frame data, so it is looked for from the end; the same four bytes could
  // turn up by chance inside a JPEG.
  const qsizetype idx1 = b.lastIndexOf("idx1");
  ASSERT_GT(movi, 0);
  ASSERT_GT(idx1, movi);
  // An index entry takes 16 bytes: chunk tag, flags, offset and length. Two entries a frame are
  // expected, one for the picture and one for its sound.
  const quint32 entradas = U32(b, idx1 + 4) / 16;
  EXPECT_EQ(entradas, quint32(2 * cuadros));
  int imagenes = 0;
  qint64 sonido = 0;
  for (quint32 e = 0; e < entradas; ++e) {
    const qsizetype entrada = idx1 + 8 + 16 * qsizetype(e);
    const QByteArray tipo = b.mid(entrada, 4);
    // Offsets count from the "movi" tag and not from the start of the file, so the first chunk
    // lies at 4.
    const qsizetype at = movi + qsizetype(U32(b, entrada + 8));
    const quint32 largo = U32(b, entrada + 12);
    // Tag and length are stored both in the index and at the chunk. These are ASSERTs because a
    // wrong offset would make every later read of the entry meaningless.
    ASSERT_EQ(b.mid(at, 4), tipo) << "entry " << e;
    ASSERT_EQ(U32(b, at + 4), largo);
    if (tipo == "00dc") {
      const QImage cuadro = QImage::fromData(b.mid(at + 8, largo), "JPEG");
      ASSERT_EQ(cuadro.size(), QSize(kVideoAncho, kVideoAlto)) << "frame " << imagenes;
      ++imagenes;
    } else {
      EXPECT_EQ(tipo, "01wb");
      // The sound is 16-bit mono, so half the bytes are samples; together the chunks must cover
      // the whole video, with no gap between picture and sound lengths.
      sonido += largo / 2;
    }
  }
  EXPECT_EQ(imagenes, cuadros);
  EXPECT_EQ(sonido, qint64(kVideoSegundos) * 22050);
}

TEST_F(Generados, TheRestVideoMovesAndLoops) {
  // Frames differ along the loop, and the last is close to the first.
  const QByteArray b = Lee(kVideo);
  std::vector<QImage> cuadros;
  // Walks the picture chunks by their tag instead of the index. Adding 8 steps over the tag and
  // size just read, and indexOf returns -1 when nothing is left.
  for (qsizetype at = b.indexOf("00dc"); at > 0; at = b.indexOf("00dc", at + 8)) {
    const QImage c = QImage::fromData(b.mid(at + 8, U32(b, at + 4)), "JPEG");
    if (c.isNull()) break;  // the index's entries also spell "00dc"
    cuadros.push_back(c.convertToFormat(QImage::Format_RGB32));
  }
  // With fewer than three frames, the middle frame could also be the last, and the two differences
  // below would measure the same thing.
  ASSERT_GE(cuadros.size(), 3u);
  // Sum of grey differences over every fourth pixel in both directions, a sixteenth of the
  // picture. The total depends on the size, so it is used just to compare frames of one video.
  auto diferencia = [](const QImage& a, const QImage& c) {
    qint64 d = 0;
    for (int y = 0; y < a.height(); y += 4)
      for (int x = 0; x < a.width(); x += 4) d += std::abs(qGray(a.pixel(x, y)) - qGray(c.pixel(x, y)));
    return d;
  };
  const qint64 mitad = diferencia(cuadros.front(), cuadros[cuadros.size() / 2]);
  const qint64 costura = diferencia(cuadros.back(), cuadros.front());
  EXPECT_GT(mitad, 0);
  // The seam may differ by less than a quarter of what half a loop does. It cannot be asked to be
  // zero: the last frame is one step short of the first, and JPEG adds noise of its own.
  EXPECT_LT(costura * 4, mitad);
}

TEST_F(Generados, TheRestVideoPlaysThroughTheMediaChannels) {
  platform::prepareMediaBackend();
  // Declared before the channels, so it is destroyed after them and the video's parent outlives
  // the video.
  QWidget tablero;
  tablero.resize(320, 240);
  tablero.show();
  platform::QtMediaChannels canales;
  ASSERT_TRUE(canales.open("video1", Ruta(kVideo), &tablero));
  canales.setAudio("video1", false);
  ASSERT_TRUE(canales.play("video1", true));
  platform::VideoFrameWidget* video = canales.videoWidget("video1");
  ASSERT_TRUE(video);
  // qWaitFor keeps the event loop running while it polls, for at most 8 s. A plain sleep would
  // hold back the events that bring frames to the widget.
  ASSERT_TRUE(QTest::qWaitFor([&] { return video->framesShown() > 2; }, 8000))
      << "no frame reached the screen";
  // Soft colours, never a black or a grey picture.
  const QImage img = video->currentImage();
  const QColor centro = img.pixelColor(img.width() / 2, img.height() / 2);
  // Both are on QColor's 0 to 255 scale: value rules out a black centre, saturation a grey one.
  EXPECT_GT(centro.value(), 40);
  EXPECT_GT(centro.saturation(), 20);
  canales.closeAll();
}

TEST_F(Generados, TheSoundsDecodeAndPlayThroughTheMediaChannels) {
  platform::prepareMediaBackend();
  // No audio device is needed: GStreamer still decodes and runs the stream.
  platform::QtMediaChannels canales({.audioWithoutDevice = true});
  for (const char* f : {kBinaural, kMusica, "Prog/Sonidos/Metro1.wav"}) {
    SCOPED_TRACE(f);
    ASSERT_TRUE(canales.open("music1", Ruta(f)));
    ASSERT_TRUE(canales.play("music1", true));
    // Reaching Playing isn't enough: a decoding error can arrive later through the event loop. The
    // half second that follows gives it time to change the mode before the second check.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return canales.mode("music1") == platform::MediaMode::Playing; }, 5000));
    QTest::qWait(500);
    EXPECT_EQ(canales.mode("music1"), platform::MediaMode::Playing) << "it failed to decode";
    // The next file opens under the same channel name, so this one is closed first.
    EXPECT_TRUE(canales.close("music1"));
  }
}

TEST_F(Generados, EachLanguageHasItsNumberedSlidesAndNothingElseNamedDiapo) {
  // The programs count every "Diapo..." file and then load Diapositiva1..n.jpg.
  struct Caso {
    const char* carpeta;
    // Equal bounds ask for an exact count; the single Gabor help may have from 3 to 5 slides.
    int desde, hasta;  // how many slides the program can show
  };
  const Caso casos[] = {
      {kAyudaGabor[0], 3, 5},
      {kAyudaGabor[1], 3, 5},
      {kAyudaGaborDoble[0], kDiapositivasGaborDoble, kDiapositivasGaborDoble},
      {kAyudaGaborDoble[1], kDiapositivasGaborDoble, kDiapositivasGaborDoble},
      {kAyudaMarcaGabor[0], kDiapositivasMarcaGabor, kDiapositivasMarcaGabor},
      {kAyudaMarcaGabor[1], kDiapositivasMarcaGabor, kDiapositivasMarcaGabor},
      {kAyudaRejillaGabor[0], kDiapositivasRejillaGabor, kDiapositivasRejillaGabor},
      {kAyudaRejillaGabor[1], kDiapositivasRejillaGabor, kDiapositivasRejillaGabor},
      {kAyudaFiguraSimple[0], kDiapositivasFiguraSimple, kDiapositivasFiguraSimple},
      {kAyudaFiguraSimple[1], kDiapositivasFiguraSimple, kDiapositivasFiguraSimple},
      {kAyudaFiguraDoble[0], kDiapositivasFiguraDoble, kDiapositivasFiguraDoble},
      {kAyudaFiguraDoble[1], kDiapositivasFiguraDoble, kDiapositivasFiguraDoble},
      // The hub looks in its language's help folder + "/VEQOvrin4" for its six pages.
      {"Prog/Ayuda/VEQOvrin4", kPaginasHub, kPaginasHub},
      {"Prog/Help/VEQOvrin4", kPaginasHub, kPaginasHub},
      // The administration program: its language's help folder + "/VEQ_Admin", eleven pages.
      {kAyudaAdmin[0], kPaginasAdmin, kPaginasAdmin},
      {kAyudaAdmin[1], kPaginasAdmin, kPaginasAdmin},
      // The visual field test: at least three (its preferences help is the third).
      {kAyudaCampo[0], kDiapositivasCampo, kDiapositivasCampo},
      {kAyudaCampo[1], kDiapositivasCampo, kDiapositivasCampo},
      {kAyudaUmbral[0], kDiapositivasUmbral, kDiapositivasUmbral},
      {kAyudaUmbral[1], kDiapositivasUmbral, kDiapositivasUmbral},
      {kAyudaContraste[0], kDiapositivasContraste, kDiapositivasContraste},
      {kAyudaContraste[1], kDiapositivasContraste, kDiapositivasContraste},
      // The stereo viewer: the help cycle, the key chart and the Gabor pairs' first slide.
      {kAyudaEstereo[0], kDiapositivasEstereo, kDiapositivasEstereo},
      {kAyudaEstereo[1], kDiapositivasEstereo, kDiapositivasEstereo},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.carpeta);
    const QStringList diapo = QDir(Ruta(c.carpeta)).entryList({"Diapo*"}, QDir::Files, QDir::Name);
    ASSERT_GE(diapo.size(), c.desde);
    ASSERT_LE(diapo.size(), c.hasta);
    // Finding names 1 to n among exactly n matches proves two things at once: the numbering has no
    // gap, and no stray "Diapo..." file raises the count.
    for (int k = 1; k <= diapo.size(); ++k) {
      const QString nombre = QString("Diapositiva%1.jpg").arg(k);
      EXPECT_TRUE(diapo.contains(nombre)) << nombre.toStdString();
      QImage img;
      // The format is forced, so a picture of another kind under a .jpg name fails to load.
      ASSERT_TRUE(img.load(Ruta(c.carpeta) + "/" + nombre, "JPEG")) << nombre.toStdString();
      EXPECT_EQ(img.size(), QSize(900, 640));
    }
  }
}

TEST(Diapositivas, FitTheScreenLeaveRoomForTheirNumberAndDifferByLanguage) {
  struct Juego {
    const char* nombre;
    // Plain function pointer, so each set is drawn in memory and compared before any JPEG loss.
    std::vector<QImage> (*dibuja)(Idioma);
    size_t cuantas;
  };
  const Juego juegos[] = {{"single Gabor", DiapositivasGabor, 5},
                          {"double Gabor", DiapositivasGaborDoble, size_t(kDiapositivasGaborDoble)},
                          {"marking Gabor", DiapositivasMarcaGabor, size_t(kDiapositivasMarcaGabor)},
                          {"grid Gabor", DiapositivasRejillaGabor, size_t(kDiapositivasRejillaGabor)},
                          {"single figure", DiapositivasFiguraSimple, size_t(kDiapositivasFiguraSimple)},
                          {"double figure", DiapositivasFiguraDoble, size_t(kDiapositivasFiguraDoble)},
                          {"hub", DiapositivasHub, size_t(kPaginasHub)},
                          {"administration", DiapositivasAdmin, size_t(kPaginasAdmin)},
                          {"visual field", DiapositivasCampo, size_t(kDiapositivasCampo)},
                          {"threshold field", DiapositivasUmbral, size_t(kDiapositivasUmbral)},
                          {"contrast", DiapositivasContraste, size_t(kDiapositivasContraste)},
                          {"stereo viewer", DiapositivasEstereo, size_t(kDiapositivasEstereo)}};
  for (const Juego& juego : juegos) {
    SCOPED_TRACE(juego.nombre);
    const auto es = juego.dibuja(Idioma::Espanol);
    const auto en = juego.dibuja(Idioma::Ingles);
    ASSERT_EQ(es.size(), juego.cuantas);
    ASSERT_EQ(en.size(), juego.cuantas);
    for (size_t k = 0; k < es.size(); ++k) {
      SCOPED_TRACE(k);
      EXPECT_LE(es[k].width(), 1024);
      EXPECT_LE(es[k].height(), 768);
      // A slide keeps its size in both languages, but its pixels must differ, which catches a page
      // left untranslated.
      EXPECT_EQ(es[k].size(), en[k].size());
      EXPECT_NE(es[k], en[k]);
      if (k > 0) {
        EXPECT_NE(es[k], es[k - 1]) << "two pages alike";
      }
      // The programs print "k / n" about 120 twips from the top right corner: that corner is
      // plain background on every slide, so the number reads.
      const QRgb fondo = es[k].pixel(es[k].width() - 40, 30);
      for (const QImage* img : {&es[k], &en[k]})
        for (int y = 6; y < 60; ++y)
          for (int x = img->width() - 150; x < img->width() - 6; ++x)
            ASSERT_EQ(img->pixel(x, y), fondo) << x << "," << y;
      // And the rest of the slide carries something: text and pictures.
      int distintos = 0;
      // Every third pixel both ways is a ninth of the slide, and a twentieth of those must differ
      // from the background: on 900 by 640, more than 3200 samples.
      for (int y = 0; y < es[k].height(); y += 3)
        for (int x = 0; x < es[k].width(); x += 3)
          if (es[k].pixel(x, y) != fondo) ++distintos;
      EXPECT_GT(distintos, es[k].width() * es[k].height() / 9 / 20);
    }
  }
}

TEST(Diapositivas, TheKeysSlideTakesTheSharedTextsUnlessTheProgramWordsAKeyItsOwnWay) {
  // The Spanish slide rewords F2 alone, while the English one passes no wording of its own, so the
  // two cover the override and the shared text.
  const Diapositiva es = DiapositivaTeclas(Idioma::Espanol, kTeclasGabor, {{Tecla::F2, "Propia"}});
  const Diapositiva en = DiapositivaTeclas(Idioma::Ingles, {Tecla::F1, Tecla::F11, Tecla::F12});
  EXPECT_EQ(es.titulo, "Teclas durante la prueba");
  EXPECT_EQ(en.titulo, "Keys during the test");
  // Checked before elementos[0] is touched, since indexing an empty list would be undefined. The
  // std::get below then throws if the element is of another kind.
  ASSERT_EQ(es.elementos.size(), 1u);
  ASSERT_EQ(en.elementos.size(), 1u);
  const auto& teclas = std::get<pieza::Teclas>(es.elementos[0]);
  const auto& keys = std::get<pieza::Teclas>(en.elementos[0]);
  ASSERT_EQ(teclas.lineas.size(), kTeclasGabor.size());
  for (size_t i = 0; i < teclas.lineas.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(teclas.lineas[i].tecla, kTeclasGabor[i]) << "in the order given";
    // F2 is expected second in kTeclasGabor, so a change in that list's order must be followed
    // here by the index 1.
    EXPECT_EQ(teclas.lineas[i].texto,
              i == 1 ? QString("Propia") : TextoTecla(kTeclasGabor[i], Idioma::Espanol));
  }
  EXPECT_EQ(TextoTecla(Tecla::F1, Idioma::Ingles), keys.lineas[0].texto);
  EXPECT_EQ(teclas.pie, "Las teclas actúan sólo durante una sesión.");
  EXPECT_EQ(keys.pie, "The keys work only during a session.");
  // F11 and F12 on caps of their own take the nine-line layout; one shared cap the eight-line one.
  EXPECT_FALSE(teclas.separadas);
  EXPECT_TRUE(keys.separadas);
  // Every key has a text in both languages, and they differ.
  for (Tecla k : {Tecla::F1, Tecla::F2, Tecla::F3, Tecla::F5, Tecla::F10, Tecla::F11, Tecla::F12,
                  Tecla::F11F12, Tecla::Enter, Tecla::Esc}) {
    EXPECT_FALSE(TextoTecla(k, Idioma::Espanol).isEmpty());
    EXPECT_NE(TextoTecla(k, Idioma::Espanol), TextoTecla(k, Idioma::Ingles));
  }
}

TEST(GeneraMedios, SaysWhichFileItCouldNotWrite) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // A file where the sounds folder should be.
  QDir().mkpath(dir.path() + "/Prog");
  // A plain file under the folder's name prevents the folder from being created, which makes
  // writing fail without relying on permissions.
  QFile estorbo(dir.path() + "/Prog/Sonidos");
  ASSERT_TRUE(estorbo.open(QIODevice::WriteOnly));
  estorbo.close();
  QString error;
  EXPECT_FALSE(GeneraMedios(dir.path(), &error));
  // Just the end is compared, because the temporary folder's path changes from run to run. The
  // tick is the file the generator must name when it stops.
  EXPECT_TRUE(error.endsWith("Prog/Sonidos/Metro1.wav")) << error.toStdString();
}

// Each stereo pair puts its figure the level's disparity apart in its two pictures, and the
// pictures' corner (the viewer's background) is the same in both.
TEST(ParesEstereo, LaFiguraSeSeparaLaDisparidadDelNivel) {
  // Column of the first dark pixel on a row, scanning from the left, or -1 if the row has none. On
  // the square this finds its left edge.
  const auto primeraOscura = [](const QImage& im, int y) {
    for (int x = 0; x < im.width(); ++x)
      if (qGray(im.pixel(x, y)) < 100) return x;
    return -1;
  };
  for (int nivel = 1; nivel <= kNivelesEstereo; ++nivel) {
    const ParGenerado par = ParFigura(nivel, 2);  // the square
    ASSERT_EQ(par.izquierda.size(), QSize(kAnchoParEstereo, kAltoParEstereo));
    const int y = kAltoParEstereo / 2 + 4;  // between the card's marks
    // Left minus right is positive because the figure lies further left in the right picture: an
    // edge at 200 on the left and 190 on the right would mean a disparity of 10.
    EXPECT_EQ(primeraOscura(par.izquierda, y) - primeraOscura(par.derecha, y), DisparidadNivel(nivel));
    EXPECT_EQ(par.izquierda.pixel(0, 0), par.derecha.pixel(0, 0));
    const ParGenerado puntos = ParPuntos(nivel, 2);
    // Inside the square the right picture's dots are the left one's, d pixels further left.
    const int cx = kAnchoParEstereo / 2, cy = kAltoParEstereo / 2;
    // Stays within 40 pixels of the centre, where the dots belong to the square; beyond its edge
    // they need not be shifted.
    for (int x = cx - 40; x < cx + 40; ++x)
      EXPECT_EQ(puntos.derecha.pixel(x - DisparidadNivel(nivel), cy), puntos.izquierda.pixel(x, cy));
    EXPECT_EQ(puntos.izquierda.pixel(0, 0), qRgb(255, 255, 255));
  }
  // Level first, then figure, two digits each, with "d" for the right picture.
  EXPECT_EQ(NombreParGenerado(2, 3, true), "02-03d.jpg");
}

}  // namespace
}  // namespace veq::medios
