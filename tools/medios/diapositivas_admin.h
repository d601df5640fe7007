// The administration program's help pages, drawn for each language. Each panel's help icon
// opens its own page: the cover the first, the menu the third, then patients, doctors, the
// administrator code, the change log, the new patient, the spreadsheet converters and the
// backups; the second and fourth are reached by paging.
#pragma once

#include "tools/medios/diapositivas.h"

#include <QImage>
#include <vector>

namespace veq::medios {

inline constexpr int kPaginasAdmin = 11;

std::vector<QImage> DiapositivasAdmin(Idioma idioma);

}  // namespace veq::medios
