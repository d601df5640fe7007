#pragma once
// Small media files made by the tests themselves, so no binary is kept in the tree.

#include <QByteArray>
#include <QColor>
#include <QString>

namespace platform::testfiles {

// A 16-bit mono PCM WAV file holding a sine tone.
QByteArray makeWav(int ms, int sampleRate = 8000, int pitchHz = 440);

// An uncompressed 24-bit AVI of `frames` frames of one solid colour (width a multiple of 4),
// with a 16-bit mono PCM sound track when audioRate > 0.
QByteArray makeAvi(int width, int height, int frames, int fps, QColor color, int audioRate = 0);

bool writeBytes(const QString& path, const QByteArray& bytes);

}  // namespace platform::testfiles
