#pragma once
// The graph's print page: an A4 portrait sheet (10500 x 14850 twips) holding the graph with the
// page's margins and fonts and, when wanted, the clinic's logo near its top left corner. The
// page is rendered off screen; what is printed is the page itself.

#include "programs/contrast/grafico_csf.h"

#include <QImage>
#include <QSize>

namespace veq {

inline constexpr int AnchoPaginaCSF = 10500;  // twips
inline constexpr int AltoPaginaCSF = 14850;
inline constexpr int IzquierdaLogoCSF = 1560;
inline constexpr int ArribaLogoCSF = 840;

// The logo's size in units of the page's drawing scale, its proportions kept: a picture wider
// than high 200 wide, any other 150 high (whole units).
QSize AjustaLogoCSF(const QSize& imagen);

// The page in pixels (15 twips each): white, the graph of `d` drawn as on the page, and the
// logo (null: none) fitted at its place.
QImage ComponePaginaCSF(const DatosGraficoCSF& d, const QImage& logo);

}  // namespace veq
