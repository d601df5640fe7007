/*
 * Sizes the grid from the board and the patch size, maps clicks to cells and cells to paint
 * positions, and fills the occupancy table with nine patches. CalculaRejilla comes first: the
 * placement functions rely on its promise of at least nine inner cells. The table carries a ring
 * of empty cells around the grid, so neighbours and clicks just past an edge can be looked up
 * without special cases. Random placement retries from an empty table and gives way to a fixed
 * pattern when its tries run out.
 */
#include "programs/gabor_grid/rejilla_pg.h"

#include "common/numeros.h"

#include <array>

namespace veq {

int MitadParche(float tamano, int altoPantalla) {
  const double d = Redondea(Redondea(16.0 * altoPantalla * static_cast<double>(tamano)) / 400.0);
  return static_cast<int>(DivisionEntera(d, 4));
}

int MitadParcheEnsayo(float tamano, int altoPantalla) {
  const double d = Redondea(Redondea(8.0 * altoPantalla * static_cast<double>(tamano)) / 400.0);
  return static_cast<int>(DivisionEntera(d, 2));
}

std::optional<GeometriaRejilla> CalculaRejilla(int ancho, int alto, float tamano,
                                               RechazoRejilla* porque) {
  auto rechaza = [porque](RechazoRejilla r) -> std::optional<GeometriaRejilla> {
    if (porque) *porque = r;
    return std::nullopt;
  };
  if (porque) *porque = RechazoRejilla::Ninguno;
  if (ancho <= 0 || alto <= 0) return rechaza(RechazoRejilla::SinPantalla);
  GeometriaRejilla g;
  g.ancho = ancho;
  g.alto = alto;
  g.s = MitadParche(tamano, alto);
  // A half-size of 0 would divide by zero in the row count.
  if (g.s <= 0) return rechaza(RechazoRejilla::SinFilas);
  // Taking one row off makes each row taller than a patch: with H = 15000 and s = 300, 25 - 1 = 24
  // rows of 625 twips for a box of 600.
  g.filas = alto / (2 * g.s) - 1;
  if (g.filas < 3) return rechaza(RechazoRejilla::SinFilas);
  g.altoFila = RedondeaEntero(static_cast<double>(alto) / g.filas);
  // Whole numbers throughout: W × rows \ H, with no floating error at an exact quotient.
  g.columnas = static_cast<int>(static_cast<std::int64_t>(ancho) * g.filas / alto) - 1;
  // Three rows leave a single inner row, which then needs 11 columns to offer nine cells.
  if (g.columnas < 3 || g.celdasInteriores() < 9) return rechaza(RechazoRejilla::PocasCeldas);
  // Rounding can leave a strip at the edge: W = 20000 with 31 columns gives a width of 645, which
  // covers 19995.
  g.anchoColumna = RedondeaEntero(static_cast<double>(ancho) / g.columnas);
  return g;
}

Celda CeldaBajo(const GeometriaRejilla& g, double x, double y) {
  // Without a computed grid the answer is cell (0, 0), which the table reads as empty.
  if (g.anchoColumna <= 0 || g.altoFila <= 0) return {};
  const double xr = Redondea(x), yr = Redondea(y);
  // Left of or above the board: off the grid (whole division alone would give column 1).
  if (xr < 0 || yr < 0) return {};
  // With cells 645 wide and 625 high, a click at (700, 1300) gives row 3, column 2. A click in the
  // strip left by rounding gives a column past the last, also read as empty.
  return {static_cast<int>(DivisionEntera(yr, g.altoFila)) + 1,
          static_cast<int>(DivisionEntera(xr, g.anchoColumna)) + 1};
}

LugarParche LugarDeCelda(const GeometriaRejilla& g, const Celda& c) {
  return {g.anchoColumna * (c.columna - 1) + g.anchoColumna / 2 - g.s,
          g.altoFila * (c.fila - 1) + g.altoFila / 2 - g.s};
}

// ---------------------------------------------------------------------------------------------

TablaRejilla::TablaRejilla(int filas, int columnas)
    : filas_(filas), columnas_(columnas),
      celdas_(static_cast<std::size_t>((filas + 2) * (columnas + 2)), 0) {}

int TablaRejilla::en(int fila, int columna) const {
  // Row 0, column 0 and the row and column past the last are stored; anything farther out reads as
  // empty.
  if (fila < 0 || columna < 0 || fila > filas_ + 1 || columna > columnas_ + 1) return 0;
  return celdas_[static_cast<std::size_t>(fila * (columnas_ + 2) + columna)];
}

void TablaRejilla::pon(int fila, int columna, int plantilla) {
  if (fila < 0 || columna < 0 || fila > filas_ + 1 || columna > columnas_ + 1) return;
  // Rows lie one after another, each columnas_ + 2 cells long because of the ring; en() uses the
  // same index.
  celdas_[static_cast<std::size_t>(fila * (columnas_ + 2) + columna)] =
      static_cast<std::uint8_t>(plantilla);
}

void TablaRejilla::limpia() { std::fill(celdas_.begin(), celdas_.end(), 0); }

int TablaRejilla::ocupadas() const {
  int n = 0;
  for (std::uint8_t c : celdas_) n += c != 0;
  return n;
}

namespace {

bool TocaEnDiagonal(const TablaRejilla& t, int r, int c, int k) {
  return t.en(r - 1, c - 1) == k || t.en(r - 1, c + 1) == k || t.en(r + 1, c - 1) == k ||
         t.en(r + 1, c + 1) == k;
}

bool Interior(const TablaRejilla& t, int r, int c) {
  return r > 1 && r < t.filas() && c > 1 && c < t.columnas();
}

// One try; false when a patch finds no cell left for it.
bool IntentaColocar(TablaRejilla& t, platform::Random& azar, std::vector<Celda>& libres) {
  t.limpia();
  for (int k = 1; k <= 3; ++k) {
    for (int copia = 1; copia <= 3; ++copia) {
      // The allowed cells are listed anew for each patch, since the one just placed takes a cell
      // and may bar its diagonals. The first copy needs no diagonal test: the table holds no patch
      // of its tilt yet.
      libres.clear();
      for (int r = 2; r < t.filas(); ++r)
        for (int c = 2; c < t.columnas(); ++c)
          if (t.en(r, c) == 0 && (copia == 1 || !TocaEnDiagonal(t, r, c, k))) libres.push_back({r, c});
      if (libres.empty()) return false;
      const auto n = static_cast<double>(libres.size());
      auto i = static_cast<std::size_t>(static_cast<double>(azar.rnd()) * n);
      // Keeps the index in the list even if the product comes out equal to its size.
      if (i >= libres.size()) i = libres.size() - 1;
      t.pon(libres[i].fila, libres[i].columna, k);
    }
  }
  return true;
}

}  // namespace

Colocacion ColocaGabores(TablaRejilla& tabla, platform::Random& azar) {
  Colocacion resultado;
  std::vector<Celda> libres;
  libres.reserve(static_cast<std::size_t>(tabla.filas() * tabla.columnas()));
  while (resultado.intentos < kIntentosColocacion) {
    ++resultado.intentos;
    if (IntentaColocar(tabla, azar, libres)) return resultado;
  }
  // The last failed try has left some patches in the table; the fixed arrangement clears them
  // first.
  resultado.deReserva = true;
  ColocacionDeReserva(tabla);
  return resultado;
}

void ColocacionDeReserva(TablaRejilla& t) {
  t.limpia();
  const int interiores = t.filas() - 2, interioresCol = t.columnas() - 2;
  // Runs of three down the columns; with one or two inner rows, along the rows. Either way a
  // run that goes on in the next column (row) never lands corner to corner with itself.
  const bool porColumnas = interiores >= 3;
  for (int i = 0; i < 9; ++i) {
    int r, c;
    if (porColumnas) {
      // With four inner rows, the second tilt takes (5, 2), (2, 3) and (3, 3), none of them corner
      // to corner.
      r = 2 + i % interiores;
      c = 2 + i / interiores;
    } else {
      r = 2 + i / interioresCol;
      c = 2 + i % interioresCol;
    }
    t.pon(r, c, 1 + i / 3);
  }
}

bool ColocacionValida(const TablaRejilla& t) {
  std::array<int, 4> cuenta{};
  // The scan includes the ring, so a patch outside the inner cells is found as well.
  for (int r = 0; r <= t.filas() + 1; ++r) {
    for (int c = 0; c <= t.columnas() + 1; ++c) {
      const int k = t.en(r, c);
      if (k == 0) continue;
      // The test for k above 3 also keeps the index into cuenta within its four places.
      if (k > 3 || !Interior(t, r, c) || TocaEnDiagonal(t, r, c, k)) return false;
      ++cuenta[static_cast<std::size_t>(k)];
    }
  }
  return cuenta[1] == 3 && cuenta[2] == 3 && cuenta[3] == 3;
}

}  // namespace veq
