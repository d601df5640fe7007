#pragma once
// The stereo viewer's result file <res>/Depthview/<name>: the values the operator settled on.
//
//   line 1  patient ID, the file's own name, 3 (the count of report lines)
//   line 2  title + ". " + distance word + " = " + distance + " cm."
//   line 3  "  " + mode name + grey mark + ".  " + level word + " " + level + ",  " + figure word + " " + figure
//   line 4  "  " + disparity X caption + " = " + X + ", " + disparity Y caption + " = " + Y
//   line 5  distance, mode, level, figure, X shift, Y shift, size offset, grey flag (whole numbers)
//   line 6  disparity X, disparity Y (minutes of arc), figure size (percent)
//
// Older files hold less: a head count of 1 or less only the first four numbers of line 5;
// others stop after line 5, or after the two disparities.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace veq {

inline constexpr char CarpetaResultados3D[] = "Depthview";
inline constexpr int LineasInforme3D = 3;

struct MedidaEstereo {
  int distancia = 0;  // cm
  int modo = 0;
  int nivel = 1;
  int figura = 1;
  int desplazaX = 0;  // pixels
  int desplazaY = 0;
  int tamanoExtra = 0;
  int gris = 0;       // 1 with the colour balance on
  float disparidadX = 0;  // minutes of arc
  float disparidadY = 0;
  float tamanoFigura = 100;  // percent
  bool operator==(const MedidaEstereo&) const = default;
};

// The language texts of the report lines.
struct TextosInforme3D {
  QString titulo;
  QString palabraDistancia;  // message 15
  QString palabraNivel;      // message 18
  QString palabraFigura;     // message 19
  QString rotuloX;           // the results panel's disparity captions
  QString rotuloY;
  std::array<QString, 9> nombresVista;  // modes 0..8
  QChar separador = QLatin1Char('.');   // of the disparities as the results panel shows them
};

// A mode's name; empty for a number outside 0..8.
QString NombreVista(const TextosInforme3D& t, int modo);
// The disparity as the results panel shows it.
QString TextoDisparidad(float valor, QChar separador);

// The three report lines. `textoDistancia` is the distance as the parameter row shows it, and
// `marcaGris` the mark after the mode name when the balance was on.
QStringList LineasInforme(const MedidaEstereo& m, const TextosInforme3D& t, const QString& textoDistancia,
                          const QString& marcaGris);

QByteArray BytesResultadoEstereo(const QString& id, const QString& nombre, const MedidaEstereo& m,
                                 const QStringList& informe);
bool GrabaResultadoEstereo(const QString& ruta, const QString& id, const QString& nombre, const MedidaEstereo& m,
                           const QStringList& informe, QString* error = nullptr);

struct ResultadoEstereo {
  QString id, nombre;
  int cabecera = 0;
  QStringList informe;
  MedidaEstereo medida;  // shifts 0, size offset 100, grey 0, disparities 0 where the file has none
  bool conDesplazamientos = false;
  bool conDisparidades = false;
  bool conTamano = false;  // else the reader works the figure size out from the picture
  // The current layout: three report lines and both lines 5 and 6 whole.
  bool actual() const { return cabecera == LineasInforme3D && conTamano; }
};
// The whole file or nothing (a missing file, a damaged head or a number that is not one).
std::optional<ResultadoEstereo> LeeResultadoEstereo(const QByteArray& bytes);
std::optional<ResultadoEstereo> LeeResultadoEstereo(const QString& ruta);

// The figure size of a picture `ancho` pixels wide drawn `tamanoExtra` wider, rounded.
float TamanoFiguraDe(int ancho, int tamanoExtra);

// Every named file of an older layout in `carpeta` written again in the current one with its own
// ID, name and values: the stored distance, "-G" as the grey mark, and, when the file has no
// figure size, the one of its own pair (`anchoPar`: the width of the left picture of a level and
// figure; nothing when there is none). Each file is read whole before it is replaced at once;
// current files are not touched. The names it could not read or write.
QStringList ActualizaResultados(const QString& carpeta, const QStringList& nombres, const TextosInforme3D& t,
                                const std::function<std::optional<int>(int nivel, int figura)>& anchoPar);

}  // namespace veq
