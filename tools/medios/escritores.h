// Writers of the two container formats the installed media use: PCM WAV for sounds and
// Motion-JPEG AVI for the rest video, which Qt Multimedia's GStreamer backend plays with the
// "good" plugins set alone.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <vector>

namespace veq::medios {

// A 16-bit PCM WAV file. `muestras` holds the samples interleaved, one per channel per frame.
QByteArray CreaWav(const std::vector<qint16>& muestras, int canales, int frecuencia);

// A Motion-JPEG AVI: each frame is a JPEG of `tamano`, shown at `fps` frames a second, with a
// 16-bit mono PCM sound track when `sonido` is not empty (its samples are spread evenly over
// the frames, so its length should be frames x frecuencia / fps).
QByteArray CreaAviMjpeg(const std::vector<QByteArray>& fotogramasJpeg, QSize tamano, int fps,
                        const std::vector<qint16>& sonido = {}, int frecuencia = 0);

// A picture as JPEG bytes (quality 0..100); empty when encoding fails.
QByteArray CodificaJpeg(const QImage& imagen, int calidad);

}  // namespace veq::medios
