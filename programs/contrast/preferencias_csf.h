#pragma once
// The contrast test's settings: the nine data rows, the options, the manual frequency and
// contrast lists and the five test-frequency blocks with their norms and contrast ladders; the
// preference file PrefeCSF (the same block ends every result file) and the installed default
// tables CSFdefecto. Plain records and readers, no window.

#include "common/archivo_secuencial.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <array>
#include <vector>

namespace veq {

// The data rows Dato(0..8).
enum FilaCSF {
  FilaDistancia = 0,   // cm
  FilaFrecuencia = 1,  // manual frequency, c/deg
  FilaContraste = 2,   // manual contrast, %
  FilaLimite = 3,      // limit sensitivity of the search
  FilaLado = 4,        // side of the figure square, mm
  FilaFondo = 5,       // background grey 0..255
  FilaDifuminado = 6,  // edge blur, % of the radius
  FilaAjusteX = 7,     // width factor
  FilaRelacionXY = 8,  // width / height
};
inline constexpr int FilasCSF = 9;
inline constexpr int RangosCSF = 11;  // rows 9 and 10 have ranges only
inline constexpr int FrecuenciasTest = 5;
inline constexpr int NivelesEscalera = 20;
inline constexpr int NivelTrasFallo = 8;  // the ladder level shown after a missed first stimulus
// The longest frequency or contrast list a file may declare: a larger count is damage.
inline constexpr int ListaMaximaCSF = 1000;

// The four norm rows of a block.
enum NormaCSF {
  ValorArriba = 0,     // the highest value the search presents
  NormalSuperior = 1,  // the normal band's top
  NormalInferior = 2,  // the normal band's bottom; the first stimulus
  ValorAbajo = 3,
};

// 100 / value, and 0 for a value that is not above 0 (a norm or contrast of 0 is "none").
double Inverso100(double valor);

struct NormaFrecuencia {
  float frecuencia = 0;
  std::array<float, 4> sensibilidad{};  // by NormaCSF
  std::array<float, 4> contraste{};     // 100 / sensitivity, 0 for 0
  std::array<float, NivelesEscalera> escalera{};  // levels 1..20 at 0..19, %
  bool activa = true;

  float nivel(int n) const { return n >= 1 && n <= NivelesEscalera ? escalera[static_cast<size_t>(n - 1)] : 0.0f; }
  // The search can measure it: its first stimulus, its top value and level 8 are above 0.
  bool medible() const;
  void recalculaContrastes();
};

struct EntradaContraste {
  float sensibilidad = 0;
  float contraste = 0;  // %
};

struct PreferenciasCSF {
  std::array<float, FilasCSF> dato{};
  int pixeles = 133;           // the figure's side in pixels, as last shown
  double mmPorTwip = 0;        // as stored; the window recomputes it
  int indiceFrecuencia = 9;
  int indiceContraste = 10;
  int opcionSoC = 0;           // 0 sensitivities, 1 contrasts
  int chkNumeros = 1, chkColor = 1, chkID = 1, chkLogo = 1;
  std::array<int, 3> ojos{0, 0, 1};  // O.D., O.I., A.O.
  int opcionPuntero = 1;
  int opcionSonido = 1;
  int opcionLeyenda = 0;
  // Entry 0 holds the current manual value; entries 1..count the list.
  std::vector<float> frecuencias;
  std::vector<EntradaContraste> contrastes;
  std::array<NormaFrecuencia, FrecuenciasTest> bloques{};  // test frequencies 1..5 at 0..4
  bool bandera0 = true;  // the enabled flag that belongs to no test frequency
  std::array<float, RangosCSF> maximos{};
  std::array<float, RangosCSF> minimos{};
  std::array<float, FilasCSF> pasos{};

  int numFrecuencias() const { return static_cast<int>(frecuencias.size()) - 1; }
  int numContrastes() const { return static_cast<int>(contrastes.size()) - 1; }
  const NormaFrecuencia& bloque(int indice) const { return bloques[static_cast<size_t>(indice - 1)]; }
  NormaFrecuencia& bloque(int indice) { return bloques[static_cast<size_t>(indice - 1)]; }
  float frecuenciaLista(int i) const;
  float contrasteLista(int i) const;
  // Dato(1) and Dato(2) from the list entries at the two indices (unchanged when out of range).
  void aplicaIndices();
};

// Every built-in value.
PreferenciasCSF ValoresIniciales();
void RangosDefecto(PreferenciasCSF& p);
void PasosDefecto(PreferenciasCSF& p);

// How the read went.
enum class LecturaCSF {
  Completa,     // every item, the ranges used
  Corta,        // the file ended after the blocks: default ranges
  RangosMalos,  // a stored maximum equals its minimum: default ranges
  Falta,        // no file: built-in values
  Ilegible,     // a read error: built-in values
};
inline bool PorDefecto(LecturaCSF l) { return l == LecturaCSF::Falta || l == LecturaCSF::Ilegible; }

// Reads the settings from `lector` into `p`; with `conLinea1` the first line (a patient ID,
// not used) is read first: a preference file has it, the block at the end of a result file
// has not. On a read error `p` gets the built-in values. The data rows read are held to the
// ranges in force. The figure is sized by the caller. `detalle` (when given) gets what went wrong
// on a read error.
LecturaCSF LeePreferenciasCSF(LectorSecuencial& lector, bool conLinea1, PreferenciasCSF& p,
                              QString* detalle = nullptr);
// The preference file at `ruta`; a missing one gives the built-in values.
LecturaCSF LeePreferenciasCSF(const QString& ruta, PreferenciasCSF& p);

// The file as GrabaPreferencias writes it; `separador` is the machine's decimal sign for the
// items kept as number texts. The screen items come from the common settings.
struct PantallaCSF {
  float ancho = 0;
  float alto = 0;
  bool pulgadas = false;
};
// The same items close a result file, in the form of the result layout: without line 1, the
// sound option alone as line 5's last item, the lists and blocks as plain numbers, and neither
// the ranges nor the enabled flags.
enum class FormaAjustes { Preferencias, Resultado };
void EscribePreferenciasCSF(EscritorSecuencial& w, const QString& paciente, const PreferenciasCSF& p,
                            const PantallaCSF& pantalla, QChar separador,
                            FormaAjustes forma = FormaAjustes::Preferencias);
QByteArray BytesPreferenciasCSF(const QString& paciente, const PreferenciasCSF& p, const PantallaCSF& pantalla,
                                QChar separador);

// The tables of CSFdefecto (25 items read past, the lists, the blocks) into `p`, whose other
// settings stay; false, with `p` untouched, when the file is missing or unreadable.
bool LeeDefectoCSF(const QString& ruta, PreferenciasCSF& p);
bool LeeDefectoCSF(LectorSecuencial& lector, PreferenciasCSF& p);

}  // namespace veq
