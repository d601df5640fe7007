/*
 * Builds WAV and AVI files entirely in memory and returns their bytes; writing them to disk is
 * left to the caller. Blocks are assembled from the inside out, because a RIFF header states the
 * size of a body that must already be complete: each Riff collects one body, and chunk, list or
 * riff wraps it into the next. Both containers share the same PCM format block and sample writer.
 */
#include "tools/medios/escritores.h"

#include <QBuffer>
#include <QtEndian>
#include <algorithm>

namespace veq::medios {

namespace {

// Little-endian RIFF bytes, built chunk by chunk.
struct Riff {
  QByteArray bytes;
  void u16(quint32 v) {
    char b[2];
    qToLittleEndian(quint16(v), b);
    bytes.append(b, 2);
  }
  void u32(quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    bytes.append(b, 4);
  }
  // Copies exactly four characters, hence the trailing space in "fmt " and "AVI ".
  void tag(const char* fourcc) { bytes.append(fourcc, 4); }
  // The size field leaves out the padding: a 5 byte body is stored as size 5 but takes 4 + 4 + 5 +
  // 1 = 14 bytes.
  void chunk(const char* fourcc, const QByteArray& body) {
    tag(fourcc);
    u32(quint32(body.size()));
    bytes.append(body);
    if (body.size() % 2) bytes.append('\0');  // chunks are word aligned
  }
  // The size counts the type tag too. No padding is needed, as the bodies passed in are made of
  // chunks already padded to even length.
  void list(const char* type, const QByteArray& body) {
    tag("LIST");
    u32(quint32(body.size() + 4));
    tag(type);
    bytes.append(body);
  }
  // The size covers all that follows the field. For a mono WAV of two samples the chunks take 24 +
  // 12 bytes, so it says 40 and the file has 48.
  QByteArray riff(const char* form) const {
    Riff file;
    file.tag("RIFF");
    file.u32(quint32(bytes.size() + 4));
    file.tag(form);
    file.bytes.append(bytes);
    return file.bytes;
  }
};

// `n` counts single values, not frames, so stereo passes both channels. Going through u16 fixes
// the byte order on any host.
QByteArray Muestras(const qint16* datos, size_t n) {
  Riff r;
  r.bytes.reserve(qsizetype(n * 2));
  for (size_t i = 0; i < n; ++i) r.u16(quint16(datos[i]));
  return r.bytes;
}

// WAVEFORMATEX for 16-bit PCM, without the extra size field.
QByteArray FormatoPcm(int canales, int frecuencia) {
  Riff f;
  f.u16(1);  // PCM
  f.u16(quint32(canales));
  f.u32(quint32(frecuencia));
  // Bytes per second, then bytes per frame: stereo at 44100 Hz gives 176400 and 4.
  f.u32(quint32(frecuencia * canales * 2));
  f.u16(quint32(canales * 2));
  f.u16(16);
  return f.bytes;
}

}  // namespace

QByteArray CreaWav(const std::vector<qint16>& muestras, int canales, int frecuencia) {
  Riff cuerpo;
  cuerpo.chunk("fmt ", FormatoPcm(canales, frecuencia));
  cuerpo.chunk("data", Muestras(muestras.data(), muestras.size()));
  return cuerpo.riff("WAVE");
}

// `fps` must be above zero, since it is a divisor below.
QByteArray CreaAviMjpeg(const std::vector<QByteArray>& fotogramasJpeg, QSize tamano, int fps,
                        const std::vector<qint16>& sonido, int frecuencia) {
  const auto cuadros = quint32(fotogramasJpeg.size());
  // Sound is written inside the frame loop, so without frames it has no place and its stream is
  // not declared either.
  const bool conSonido = !sonido.empty() && frecuencia > 0 && cuadros > 0;
  quint32 mayor = 0;
  for (const QByteArray& f : fotogramasJpeg) mayor = std::max(mayor, quint32(f.size()));
  const auto ancho = quint32(tamano.width());
  const auto alto = quint32(tamano.height());

  Riff avih;  // MainAVIHeader
  avih.u32(quint32(1000000 / fps));
  // Peak bytes per second, reckoned as if every frame were as large as the largest.
  avih.u32(mayor * quint32(fps) + (conSonido ? quint32(frecuencia * 2) : 0));
  avih.u32(0);
  avih.u32(0x10 | 0x100);  // has an index; interleaved
  avih.u32(cuadros);
  avih.u32(0);
  // Must equal the number of "strl" lists added to the header.
  avih.u32(conSonido ? 2 : 1);
  avih.u32(mayor);
  avih.u32(ancho);
  avih.u32(alto);
  for (int i = 0; i < 4; ++i) avih.u32(0);

  Riff strh;  // AVIStreamHeader of the picture
  strh.tag("vids");
  strh.tag("MJPG");
  strh.u32(0);
  strh.u16(0);
  strh.u16(0);
  strh.u32(0);
  // Scale, then rate: rate / scale is the frames per second.
  strh.u32(1);
  strh.u32(quint32(fps));
  strh.u32(0);
  strh.u32(cuadros);
  strh.u32(mayor);
  strh.u32(0xFFFFFFFFu);
  strh.u32(0);
  strh.u16(0);
  strh.u16(0);
  strh.u16(ancho);
  strh.u16(alto);

  Riff strf;  // BITMAPINFOHEADER
  strf.u32(40);
  strf.u32(ancho);
  strf.u32(alto);
  strf.u16(1);
  strf.u16(24);
  strf.tag("MJPG");
  strf.u32(ancho * alto * 3);
  for (int i = 0; i < 4; ++i) strf.u32(0);

  Riff strl;
  strl.chunk("strh", strh.bytes);
  strl.chunk("strf", strf.bytes);
  Riff hdrl;
  hdrl.chunk("avih", avih.bytes);
  hdrl.list("strl", strl.bytes);

  if (conSonido) {
    Riff ah;  // AVIStreamHeader of the sound: one unit per sample
    ah.tag("auds");
    ah.u32(0);
    ah.u32(0);
    ah.u16(0);
    ah.u16(0);
    ah.u32(0);
    ah.u32(1);
    ah.u32(quint32(frecuencia));
    ah.u32(0);
    ah.u32(quint32(sonido.size()));
    // Suggested buffer: one frame's worth of sound plus a spare sample, 8822 bytes at 44100 Hz and
    // 10 frames a second.
    ah.u32(quint32(frecuencia * 2 / fps + 2));
    ah.u32(0xFFFFFFFFu);
    ah.u32(2);
    for (int i = 0; i < 4; ++i) ah.u16(0);
    Riff s;
    s.chunk("strh", ah.bytes);
    s.chunk("strf", FormatoPcm(1, frecuencia));
    hdrl.list("strl", s.bytes);
  }

  Riff movi;
  Riff idx1;
  for (quint32 k = 0; k < cuadros; ++k) {
    idx1.tag("00dc");
    idx1.u32(0x10);  // key frame: every JPEG stands alone
    // Offsets count from the "movi" tag, which movi.bytes lacks, hence the 4. The entry has to be
    // made before the chunk is appended, while the size still marks its start.
    idx1.u32(quint32(4 + movi.bytes.size()));
    idx1.u32(quint32(fotogramasJpeg[k].size()));
    movi.chunk("00dc", fotogramasJpeg[k]);
    if (conSonido) {
      // The samples that belong to this frame, so picture and sound stay interleaved.
      const size_t desde = sonido.size() * k / cuadros;
      // Each slice starts where the last one ended, so no sample is lost or repeated: 10 samples
      // over 3 frames split as 3, 3 and 4.
      const size_t hasta = sonido.size() * (k + 1) / cuadros;
      const QByteArray trozo = Muestras(sonido.data() + desde, hasta - desde);
      idx1.tag("01wb");
      idx1.u32(0x10);
      idx1.u32(quint32(4 + movi.bytes.size()));
      idx1.u32(quint32(trozo.size()));
      movi.chunk("01wb", trozo);
    }
  }

  Riff cuerpo;
  cuerpo.list("hdrl", hdrl.bytes);
  cuerpo.list("movi", movi.bytes);
  cuerpo.chunk("idx1", idx1.bytes);
  return cuerpo.riff("AVI ");
}

QByteArray CodificaJpeg(const QImage& imagen, int calidad) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The conversion drops transparency, which JPEG cannot store.
  if (!imagen.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPEG", calidad)) return {};
  return bytes;
}

}  // namespace veq::medios
