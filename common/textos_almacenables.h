#pragma once
// The one check every writer of the shared files makes before it writes a quoted text: a '"'
// or a line end would break the file's items, and a character the code page lacks would be
// written as '?', which is another ID or another name, silently.

#include <QString>
#include <vector>

namespace veq {

// True when every text can be stored as it stands. Otherwise false, and *error (when given)
// names the file and the first text that cannot.
bool Almacenables(const QString& ruta, const std::vector<const QString*>& textos, QString* error);

}  // namespace veq
