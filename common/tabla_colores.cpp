/*
 * Reads and writes the colour tables of the suite and supplies their default contents. The
 * syntonic and normal tables open with a header giving the last index, followed by one record per
 * entry; the third file is bare colour lines. Reading goes through LeeCabecera and LeeRGB, which
 * fill in the failure, so a table comes back whole or not at all. Writing checks the entries
 * first, builds the bytes in memory and then replaces the file. LeeTablaColores joins the three
 * files into one value.
 */
#include "common/tabla_colores.h"

#include "common/archivo_secuencial.h"
#include "common/cp1252.h"
#include "common/textos_lectura.h"
#include "platform/files.h"

namespace veq {

namespace {

// Accepts a folder with or without its final '/'. An empty folder leaves the bare file name, since
// adding '/' would point at the file system root.
QString EnCarpeta(const QString& carpeta, const char* nombre) {
  const QString archivo = QString::fromLatin1(nombre);
  if (carpeta.isEmpty() || carpeta.endsWith(u'/')) return carpeta + archivo;
  return carpeta + u'/' + archivo;
}

// Channels are held as plain integers, so a value such as 256 is still visible here and can be
// refused instead of wrapping.
bool CanalValido(int valor) { return valor >= 0 && valor <= 255; }
bool ColorValido(const ColorRGB& c) {
  return CanalValido(c.r) && CanalValido(c.g) && CanalValido(c.b);
}

// One colour item triple; nothing (with the reader's or our own reason) when it fails.
std::optional<ColorRGB> LeeRGB(LectorSecuencial& lector, FalloLectura* fallo) {
  ColorRGB c;
  c.r = lector.entero();
  c.g = lector.entero();
  c.b = lector.entero();
  // The reader is tested before the range: after a failed read the three values mean nothing, and
  // the reader's own reason is the one to report.
  if (!lector.ok()) return Falla(fallo, lector);
  if (!ColorValido(c)) {
    const TextosLectura& t = textosLectura();
    const int linea = lector.lineaItem();
    return Falla(fallo, ErrorLectura::FueraDeRango, t.linea.arg(linea).arg(t.fueraDe.arg(t.canalColor).arg(0).arg(255)),
                 linea);
  }
  return c;
}

// Line 1 of both tables: the last index and the date, which is read and not used.
std::optional<int> LeeCabecera(LectorSecuencial& lector, int ultimoMaximo, FalloLectura* fallo) {
  // The header holds the last index, not the count: 22 announces 23 entries. The date has to be
  // consumed although it is unused, or the first entry would start on it.
  const int ultimo = lector.entero();
  lector.texto();
  if (!lector.ok()) return Falla(fallo, lector);
  // -1 is an empty table; anything past the panel's last swatch cannot be shown.
  if (ultimo < -1 || ultimo > ultimoMaximo) {
    const TextosLectura& t = textosLectura();
    return Falla(fallo, ErrorLectura::FueraDeRango,
                 t.linea.arg(1).arg(t.fueraDe.arg(t.ultimoIndice + QLatin1Char(' ') + QString::number(ultimo))
                                        .arg(-1)
                                        .arg(ultimoMaximo)),
                 1);
  }
  return ultimo;
}

// The size is made signed before 1 is taken off, so an empty table writes -1, which LeeCabecera
// accepts; in unsigned arithmetic it would wrap to a huge number.
void EscribeCabecera(EscritorSecuencial& escritor, std::size_t entradas, const QDate& fecha) {
  escritor.entero(static_cast<std::int64_t>(entradas) - 1)
      .texto(fecha.toString(QStringLiteral("yyyy-MM-dd")))
      .finRegistro();
}

// Ends the record, so a name written just before it shares the line with its colour.
void EscribeRGB(EscritorSecuencial& escritor, const ColorRGB& c) {
  escritor.entero(c.r).entero(c.g).entero(c.b).finRegistro();
}

bool Guarda(const QString& ruta, const QByteArray& bytes, QString* error) {
  return platform::replaceAtomically(ruta, bytes, error);
}

}  // namespace

// Position matters: entries 0 to 22 follow the same order as RotulosSyntonic and carry its stored
// names. "w" and "N" each occur twice with different colours, so a name cannot serve as a key.
// With the nine greys the table has 32 entries.
std::vector<ColorNombrado> SyntonicDefecto() {
  std::vector<ColorNombrado> tabla = {
      {QStringLiteral("a"), {255, 0, 0}},     {QStringLiteral("d"), {255, 204, 0}},
      {QStringLiteral("q"), {255, 255, 102}}, {QStringLiteral("p"), {0, 153, 204}},
      {QStringLiteral("w"), {124, 51, 153}},  {QStringLiteral("u"), {0, 0, 204}},
      {QStringLiteral("D"), {153, 204, 255}}, {QStringLiteral("S"), {255, 255, 0}},
      {QStringLiteral("N"), {204, 0, 204}},   {QStringLiteral("l"), {102, 0, 204}},
      {QStringLiteral("m"), {102, 255, 51}},  {QStringLiteral("aw"), {180, 10, 40}},
      {QStringLiteral("ad"), {255, 15, 0}},   {QStringLiteral("aq"), {255, 65, 9}},
      {QStringLiteral("mq"), {0, 204, 0}},    {QStringLiteral("md"), {0, 255, 0}},
      {QStringLiteral("mu"), {51, 153, 51}},  {QStringLiteral("mp"), {0, 204, 102}},
      {QStringLiteral("pu"), {0, 0, 255}},    {QStringLiteral("uw"), {51, 51, 255}},
      {QStringLiteral("pw"), {44, 0, 140}},   {QStringLiteral("w"), {188, 0, 255}},
      {QStringLiteral("N"), {255, 255, 255}},
  };
  // Entries 23 to 31: unnamed greys from light to black.
  for (const int gris : {227, 199, 171, 143, 115, 87, 59, 28, 0})
    tabla.push_back({QString(), {gris, gris, gris}});
  return tabla;
}

// The 45 colours are identified by position alone. The first 40 form five groups of eight, each a
// white or grey followed by seven hues; black and four more greys close the list.
std::vector<ColorRGB> NormalDefecto() {
  return {
      {255, 255, 255}, {255, 192, 192}, {255, 224, 192}, {255, 255, 192},
      {192, 255, 192}, {192, 255, 255}, {192, 192, 255}, {255, 192, 255},
      {224, 224, 224}, {255, 128, 128}, {255, 192, 128}, {255, 255, 128},
      {128, 255, 128}, {128, 255, 255}, {128, 128, 255}, {255, 128, 255},
      {208, 208, 208}, {255, 0, 0},     {255, 128, 0},   {255, 255, 0},
      {0, 255, 0},     {0, 255, 255},   {0, 0, 255},     {255, 0, 255},
      {128, 128, 128}, {192, 0, 0},     {192, 64, 0},    {192, 192, 0},
      {0, 192, 0},     {0, 192, 192},   {0, 0, 192},     {192, 0, 192},
      {64, 64, 64},    {128, 0, 0},     {128, 64, 0},    {128, 128, 0},
      {0, 128, 0},     {0, 128, 128},   {0, 0, 128},     {128, 0, 128},
      {0, 0, 0},       {160, 160, 160}, {96, 96, 96},    {176, 176, 176},
      {192, 192, 192},
  };
}

// A last index of -1 skips the loop and gives an empty table, which is a success; callers must
// tell it from the missing value that means failure. Items after the last announced entry are not
// looked at.
std::optional<std::vector<ColorNombrado>> LeeColorSyntonic(const QString& ruta, FalloLectura* fallo) {
  LectorSecuencial lector = LectorSecuencial::abre(ruta);
  const std::optional<int> ultimo = LeeCabecera(lector, UltimoSyntonicMaximo, fallo);
  if (!ultimo) return std::nullopt;
  std::vector<ColorNombrado> tabla;
  for (int i = 0; i <= *ultimo; ++i) {
    ColorNombrado entrada;
    // The name gets no test of its own: LeeRGB tests the same reader before the entry is kept.
    entrada.nombre = lector.texto();
    const std::optional<ColorRGB> color = LeeRGB(lector, fallo);
    if (!color) return std::nullopt;
    entrada.color = *color;
    tabla.push_back(entrada);
  }
  return tabla;
}

// Same course as LeeColorSyntonic, but its records have no name, so the two files cannot be read
// with each other's function.
std::optional<std::vector<ColorRGB>> LeeColorNormal(const QString& ruta, FalloLectura* fallo) {
  LectorSecuencial lector = LectorSecuencial::abre(ruta);
  const std::optional<int> ultimo = LeeCabecera(lector, UltimoNormalMaximo, fallo);
  if (!ultimo) return std::nullopt;
  std::vector<ColorRGB> tabla;
  for (int i = 0; i <= *ultimo; ++i) {
    const std::optional<ColorRGB> color = LeeRGB(lector, fallo);
    if (!color) return std::nullopt;
    tabla.push_back(*color);
  }
  return tabla;
}

// This file has no header, so its length is found by reading until maximo colours are in or the
// file ends. With both limits at 6, a file of four lines fails and a file of eight gives its first
// six.
std::optional<std::vector<ColorRGB>> LeeColor0(const QString& ruta, int minimo, int maximo,
                                               FalloLectura* fallo) {
  LectorSecuencial lector = LectorSecuencial::abre(ruta);
  // Tested before the loop so that a file that does not open is reported as such and not as one
  // with too few lines.
  if (!lector.ok()) return Falla(fallo, lector);
  std::vector<ColorRGB> colores;
  while (static_cast<int>(colores.size()) < maximo && !lector.finDeArchivo()) {
    const std::optional<ColorRGB> color = LeeRGB(lector, fallo);
    if (!color) return std::nullopt;
    colores.push_back(*color);
  }
  if (static_cast<int>(colores.size()) < minimo)
    return Falla(fallo, ErrorLectura::FinDeArchivo, textosLectura().lineasColores.arg(colores.size()).arg(minimo));
  return colores;
}

// Checks nothing: ranges and names are the business of GrabaColorSyntonic, and a caller using the
// bytes directly has to see to them itself.
QByteArray BytesColorSyntonic(const std::vector<ColorNombrado>& tabla, const QDate& fecha) {
  EscritorSecuencial escritor;
  EscribeCabecera(escritor, tabla.size(), fecha);
  for (const ColorNombrado& entrada : tabla) {
    escritor.texto(entrada.nombre);
    EscribeRGB(escritor, entrada.color);
  }
  return escritor.bytes();
}

QByteArray BytesColorNormal(const std::vector<ColorRGB>& tabla, const QDate& fecha) {
  EscritorSecuencial escritor;
  EscribeCabecera(escritor, tabla.size(), fecha);
  for (const ColorRGB& color : tabla) EscribeRGB(escritor, color);
  return escritor.bytes();
}

// All refusals come before the file is touched, so a table that is turned down leaves the stored
// one intact. They mirror what the reader would reject, and each message carries the path.
bool GrabaColorSyntonic(const QString& ruta, const std::vector<ColorNombrado>& tabla,
                        const QDate& fecha, QString* error) {
  const auto refusa = [&](const QString& porque) {
    if (error) *error = textosLectura().parte.arg(ruta, porque);
    return false;
  };
  // The limit is a last index, so the number of entries allowed is one more.
  if (tabla.size() > UltimoSyntonicMaximo + 1) return refusa(textosLectura().masEntradas.arg(UltimoSyntonicMaximo + 1));
  for (const ColorNombrado& entrada : tabla) {
    if (!ColorValido(entrada.color)) return refusa(textosLectura().fueraDe.arg(textosLectura().canalColor).arg(0).arg(255));
    // The name has to pass both tests, since the file's text must be storable as an item and also
    // exist in code page 1252.
    if (!textoAlmacenable(entrada.nombre) || !RepresentableEnCp1252(entrada.nombre)) return refusa(textosLectura().noSeGuarda.arg(ItemLeido(textosLectura().nombreColor, entrada.nombre)));
  }
  return Guarda(ruta, BytesColorSyntonic(tabla, fecha), error);
}

// Same guards as for the syntonic table, less the one on names, which these entries do not have.
bool GrabaColorNormal(const QString& ruta, const std::vector<ColorRGB>& tabla, const QDate& fecha,
                      QString* error) {
  const auto refusa = [&](const QString& porque) {
    if (error) *error = textosLectura().parte.arg(ruta, porque);
    return false;
  };
  if (tabla.size() > UltimoNormalMaximo + 1) return refusa(textosLectura().masEntradas.arg(UltimoNormalMaximo + 1));
  for (const ColorRGB& color : tabla)
    if (!ColorValido(color)) return refusa(textosLectura().fueraDe.arg(textosLectura().canalColor).arg(0).arg(255));
  return Guarda(ruta, BytesColorNormal(tabla, fecha), error);
}

// The extra colours go after the normal ones, so indices into the normal table stay valid in the
// palette. With the 45 default colours, the first extra one is at 45.
std::vector<ColorRGB> TablaColores::paletaNormal() const {
  std::vector<ColorRGB> paleta = normal;
  paleta.insert(paleta.end(), extra.begin(), extra.end());
  return paleta;
}

// Files are read one after another and the first failure ends the work, so a caller gets three
// good tables or none.
std::optional<TablaColores> LeeTablaColores(const QString& carpetaPref, FalloLectura* fallo) {
  // The failure names the file of the three that failed.
  const auto falla = [fallo](const QString& ruta) {
    // The single-file readers do not set the file name, so it is added here, after they have
    // filled in the reason.
    if (fallo) fallo->archivo = ruta;
    return std::nullopt;
  };
  const QString rutaSyntonic = EnCarpeta(carpetaPref, ArchivoColorSyntonic);
  auto syntonic = LeeColorSyntonic(rutaSyntonic, fallo);
  if (!syntonic) return falla(rutaSyntonic);
  const QString rutaNormal = EnCarpeta(carpetaPref, ArchivoColorNormal);
  auto normal = LeeColorNormal(rutaNormal, fallo);
  if (!normal) return falla(rutaNormal);
  // Only three lines are shown, but the installed file holds six: fewer is a file cut short,
  // whose first lines are no more to be trusted than its last.
  const QString rutaColor0 = EnCarpeta(carpetaPref, ArchivoColor0);
  // Minimum and maximum are the same, so exactly that many lines are required and any further ones
  // are ignored. The cut to the colours shown has to wait until this check has passed.
  auto extra = LeeColor0(rutaColor0, LineasColor0, LineasColor0, fallo);
  if (!extra) return falla(rutaColor0);
  extra->resize(ColoresExtraNormal);
  return TablaColores{std::move(*syntonic), std::move(*normal), std::move(*extra)};
}

}  // namespace veq
