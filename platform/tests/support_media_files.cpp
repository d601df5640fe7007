/*
 * Builds small WAV and uncompressed AVI files in memory as RIFF data and writes them to disk for
 * the media tests. Both builders work from the inside out: each body is put together in its own
 * little-endian buffer, because RIFF stores a size ahead of the content it measures. The finished
 * pieces are then wrapped in chunks and lists, and the RIFF header goes on last. The AVI also
 * carries an index whose offsets are taken while the frames are being appended, so those two steps
 * cannot be separated.
 */
#include "media_files.h"

#include <QFile>
#include <QtEndian>
#include <cmath>
#include <numbers>

namespace platform::testfiles {

namespace {

struct Le {
  QByteArray bytes;
  void u16(quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    bytes.append(b, 2);
  }
  void u32(quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    bytes.append(b, 4);
  }
  // Copies exactly four bytes, so shorter names need padding, as in "fmt " with its space.
  void tag(const char* fourcc) { bytes.append(fourcc, 4); }
  void chunk(const char* fourcc, const QByteArray& body) {
    tag(fourcc);
    u32(quint32(body.size()));
    bytes.append(body);
    // Chunks start on even offsets. The padding byte is not part of the size: a body of 3 bytes is
    // stored with size 3 and takes up 4.
    if (body.size() % 2) bytes.append('\0');
  }
  void list(const char* type, const QByteArray& body) {
    tag("LIST");
    // The size of a list includes its four-byte type, which is written after the size field.
    u32(quint32(body.size() + 4));
    tag(type);
    bytes.append(body);
  }
};

}  // namespace

QByteArray makeWav(int ms, int sampleRate, int pitchHz) {
  const int count = sampleRate * ms / 1000;
  Le data;
  // The amplitude of 8000 is about a quarter of the 16-bit range. Samples go through qint16 first
  // because converting a negative double straight to an unsigned type is undefined.
  for (int i = 0; i < count; ++i)
    data.u16(quint16(qint16(8000 * std::sin(2 * std::numbers::pi * pitchHz * i / sampleRate))));
  Le format;
  format.u16(1);  // PCM
  format.u16(1);  // mono
  format.u32(quint32(sampleRate));
  // Bytes per second: one channel of two-byte samples.
  format.u32(quint32(sampleRate * 2));
  format.u16(2);
  format.u16(16);
  Le body;
  body.tag("WAVE");
  body.chunk("fmt ", format.bytes);
  body.chunk("data", data.bytes);
  Le file;
  file.tag("RIFF");
  // Counts everything after this field. At 800 samples that is 4 for "WAVE", 24 for the format
  // chunk and 1608 for the data chunk, 1636 in all.
  file.u32(quint32(body.bytes.size()));
  file.bytes.append(body.bytes);
  return file.bytes;
}

QByteArray makeAvi(int width, int height, int frames, int fps, QColor color, int audioRate) {
  // Three bytes a pixel without row padding. Bitmap rows take up a multiple of four bytes, so the
  // width has to be a multiple of 4.
  const quint32 frameSize = quint32(width * height * 3);
  Le avih;
  // Microseconds per frame: 25 frames a second give 40000.
  avih.u32(quint32(1000000 / fps));
  avih.u32(frameSize * quint32(fps));
  avih.u32(0);
  avih.u32(0x10);  // has an index
  avih.u32(quint32(frames));
  avih.u32(0);
  // The number of streams, which must agree with the "strl" lists added to the header below.
  avih.u32(audioRate > 0 ? 2 : 1);
  avih.u32(frameSize);
  avih.u32(quint32(width));
  avih.u32(quint32(height));
  for (int i = 0; i < 4; ++i) avih.u32(0);

  Le strh;
  strh.tag("vids");
  strh.tag("DIB ");
  strh.u32(0);
  strh.u16(0);
  strh.u16(0);
  strh.u32(0);
  strh.u32(1);
  // The frame rate is this value divided by the scale of 1 written just before it.
  strh.u32(quint32(fps));
  strh.u32(0);
  strh.u32(quint32(frames));
  strh.u32(frameSize);
  strh.u32(0xFFFFFFFFu);
  strh.u32(0);
  strh.u16(0);
  strh.u16(0);
  strh.u16(quint16(width));
  strh.u16(quint16(height));

  Le strf;
  strf.u32(40);
  strf.u32(quint32(width));
  strf.u32(quint32(height));
  strf.u16(1);
  strf.u16(24);
  strf.u32(0);  // uncompressed
  strf.u32(frameSize);
  for (int i = 0; i < 4; ++i) strf.u32(0);

  Le strl;
  strl.chunk("strh", strh.bytes);
  strl.chunk("strf", strf.bytes);
  Le hdrl;
  hdrl.chunk("avih", avih.bytes);
  hdrl.list("strl", strl.bytes);

  // Bytes of sound that go with one picture: 8000 samples a second at 25 frames give 320 samples,
  // 640 bytes. It is 0 without audio, which also keeps the sine loop below from dividing by a zero
  // rate.
  const quint32 audioPerFrame = audioRate > 0 ? quint32(audioRate / fps) * 2 : 0;
  if (audioRate > 0) {
    Le ah;
    ah.tag("auds");
    ah.u32(0);
    ah.u32(0);
    ah.u16(0);
    ah.u16(0);
    ah.u32(0);
    ah.u32(2);                     // scale: one block
    ah.u32(quint32(audioRate * 2));  // rate: bytes per second
    ah.u32(0);
    ah.u32(audioPerFrame / 2 * quint32(frames));
    ah.u32(audioPerFrame);
    ah.u32(0xFFFFFFFFu);
    ah.u32(2);
    for (int i = 0; i < 4; ++i) ah.u16(0);
    Le af;
    af.u16(1);
    af.u16(1);
    af.u32(quint32(audioRate));
    af.u32(quint32(audioRate * 2));
    af.u16(2);
    af.u16(16);
    Le audioStrl;
    audioStrl.chunk("strh", ah.bytes);
    audioStrl.chunk("strf", af.bytes);
    hdrl.list("strl", audioStrl.bytes);
  }
  QByteArray sound;
  // One frame's worth of a 440 Hz tone, stored again with each picture, so the wave starts afresh
  // at every frame.
  for (quint32 i = 0; i < audioPerFrame / 2; ++i) {
    const auto v = quint16(qint16(6000 * std::sin(2 * std::numbers::pi * 440 * i / audioRate)));
    sound.append(char(v & 0xff));
    sound.append(char(v >> 8));
  }

  QByteArray pixels;
  pixels.reserve(qsizetype(frameSize));
  // Uncompressed 24-bit pixels are stored blue first. With a single colour the order of the rows
  // makes no difference.
  for (int i = 0; i < width * height; ++i) {
    pixels.append(char(color.blue()));
    pixels.append(char(color.green()));
    pixels.append(char(color.red()));
  }
  Le movi;
  Le idx1;
  for (int f = 0; f < frames; ++f) {
    idx1.tag("00db");
    idx1.u32(0x10);  // key frame
    // The offset counts from the "movi" tag, hence the 4, and must be read before the chunk is
    // appended. The first picture is at 4; with 48-byte frames the next chunk is at 4 + 8 + 48 =
    // 60.
    idx1.u32(quint32(4 + movi.bytes.size()));
    idx1.u32(frameSize);
    movi.chunk("00db", pixels);
    if (audioRate > 0) {
      idx1.tag("01wb");
      idx1.u32(0x10);
      idx1.u32(quint32(4 + movi.bytes.size()));
      idx1.u32(quint32(sound.size()));
      movi.chunk("01wb", sound);
    }
  }

  Le body;
  body.tag("AVI ");
  body.list("hdrl", hdrl.bytes);
  body.list("movi", movi.bytes);
  body.chunk("idx1", idx1.bytes);
  Le file;
  file.tag("RIFF");
  file.u32(quint32(body.bytes.size()));
  file.bytes.append(body.bytes);
  return file.bytes;
}

// False when the file cannot be opened or when fewer bytes were accepted than given; an existing
// file is replaced.
bool writeBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace platform::testfiles
