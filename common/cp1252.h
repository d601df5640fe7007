#pragma once
// Windows-1252, the code page every data file of the suite is written in. Our own codec, so
// that every byte round-trips: the five bytes the code page leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) stand for the control characters of the same number, U+0081 and so on.

#include <QByteArray>
#include <QString>

namespace veq {

// Every byte gives exactly one character; nothing is ever lost.
QString DecodificaCp1252(const QByteArray& bytes);

// One byte per character. A character the code page lacks is written as '?', and *perdido is
// set to true when that happened (it is never set back to false).
QByteArray CodificaCp1252(const QString& texto, bool* perdido = nullptr);

// True when every character of the text has a byte of its own in the code page.
bool RepresentableEnCp1252(const QString& texto);

}  // namespace veq
