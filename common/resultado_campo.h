#pragma once
// ResultadoCampo: one stored session of the visual field test, <res>/Campo/<name>. The field
// test writes and reads it; the hub's viewer and its report pages read it too. Sequential text,
// read item after item:
//   1  patient ID, the file's own name, format number (3 today; 1 and 2 in older files)
//   2  the title
//   3  14.33, beep length, working distance (cm), screen width, inch flag, scale factor
//   4  p0..p5 as texts;  5  p6..p10 and the option digits as texts
//   6  measurement digits, static flag, p14, colour row, background choice, flash, blind-spot X, Y
//   7  grey model text, three hue levels, three hue orders
//   8  N (points per contour), width and height of the screen of the session (twips)
//   then for colour 0..3 and eye 0..1 the done flag, the colour and N points x, y; for eye 0..1
//   the blind-spot done flag, its colour and four limits; for eye 0..1 and colour 0..3 the
//   counters (two per record in format 1, three from format 2; missing records count 0).

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/fallo_lectura.h"

namespace veq {

inline constexpr char CarpetaCampo[] = "Campo";
inline constexpr int MaxMeridianosCampo = 23;  // the most points a contour holds
inline constexpr int FormatoCampoActual = 3;

struct ContornoCampo {
  bool hecho = false;
  std::int32_t color = 0;      // 0xBBGGRR
  std::vector<QPoint> puntos;  // N points, twips of the screen (points 1..N of the file)
  bool operator==(const ContornoCampo&) const = default;
};

struct CiegoCampo {
  bool hecho = false;
  std::int32_t color = 0;
  std::array<QPoint, 4> limites{};  // right, left, upper, lower; 0 = not measured
  bool operator==(const CiegoCampo&) const = default;
};

struct ContadoresCampo {
  int errores = 0;      // colour errors
  int fijacion = 0;     // fixation errors
  int presentados = 0;  // false targets presented
  bool operator==(const ContadoresCampo&) const = default;
};

struct ResultadoCampo {
  QString paciente;
  QString nombre;
  int formato = FormatoCampoActual;
  QString titulo = QStringLiteral("Campo Visual");
  // line 3: only the working distance is used; the rest goes back as read
  double constante = 14.33;
  int pitido = 0;
  double distancia = 40;  // cm
  QString anchoComunes;
  bool pulgadas = false;
  QString factor = QStringLiteral("1");
  std::array<QString, 11> p;  // p0..p10 as written
  QString opciones = QStringLiteral("1011");
  QString medida = QStringLiteral("11000");
  std::array<QString, 7> linea6;  // static flag, p14, colour row, background, flash, blind-spot X, Y
  QString modeloGris = QStringLiteral("205-0-55");
  std::array<int, 3> niveles{255, 255, 255};
  std::array<int, 3> ordenes{1, 2, 3};
  int meridianos = 0;
  int anchoPantalla = 0, altoPantalla = 0;  // twips
  std::array<std::array<ContornoCampo, 4>, 2> contornos;    // [eye 0 right, 1 left][colour]
  std::array<CiegoCampo, 2> ciego;
  std::array<std::array<ContadoresCampo, 4>, 2> contadores;  // [eye][colour]
  bool operator==(const ResultadoCampo&) const = default;

  double parametro(int i) const;  // p0..p10 as numbers (either decimal separator), 0 when not one
  // p1 or p2 (the central and the moving target) in degrees: files before format 3 hold them
  // as hundredths of a centimetre at the working distance (rounded to tenths, halves to even).
  double tamanoGrados(int i) const;
  bool estatico() const;          // line 6 item 2
  double puntoCiegoX() const;
  double puntoCiegoY() const;
  int nivelGris() const;          // the number before the first "-" of the grey model
  // The legend's false-point count: colour errors of both eyes (plus fixation errors in a
  // static test), and the false targets presented.
  int erroresFalsos() const;
  int presentadosFalsos() const;
};

// The whole file or nothing: a missing file, a missing or mistyped item before the counters,
// or more meridians than a contour holds gives nothing and *fallo says why.
std::optional<ResultadoCampo> LeeResultadoCampo(const QString& ruta, FalloLectura* fallo = nullptr);
QByteArray BytesResultadoCampo(const ResultadoCampo& r);
bool GrabaResultadoCampo(const QString& ruta, const ResultadoCampo& r, QString* error = nullptr);

// Moves a session taken on a screen of another size to the middle of a screen of `ancho` x
// `alto` twips: every point by half the difference (whole twips), a blind-spot coordinate only
// when it is not 0. The session's screen size becomes the new one.
void CentraResultadoCampo(ResultadoCampo& r, int ancho, int alto);

// The polygon through the points (closed on the first), as a percentage of a screen of
// `ancho` x `alto` twips.
float AreaContorno(const std::vector<QPoint>& puntos, double ancho, double alto);

// "(yyyy-mm-dd)": the 12 characters of a result name from its first "(", empty without one.
QString FechaDeNombreCampo(const QString& nombre);

}  // namespace veq
