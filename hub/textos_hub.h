#pragma once
// The hub's texts: captions and the numbered message table, taken by line number from the
// language files of the chosen language, or the built-in Spanish or English texts when those
// files cannot be read whole.

#include <QString>
#include <array>
#include <optional>

#include "common/textos_idioma.h"

namespace veq {

inline constexpr int NumeroMensajesHub = 35;
inline constexpr int NumeroBotonesMenu = 13;

struct TextosHub {
  QString idioma;           // the language's own name
  QString carpetaAyuda;     // the help folder's name under the program folder
  QString titulo;           // Titulin
  QString segundoTitulo;    // the visual-field pages
  std::array<QString, NumeroBotonesMenu> menu;
  std::array<QString, 10> codigosPrueba;  // short codes of the ten tests
  std::array<QString, NumeroMensajesHub> mensajes;
  std::array<QString, 7> diasSemana;   // in the order of the calendar's columns
  std::array<QString, 12> meses;
  std::array<QString, 5> clave;        // LblClave(0..4)
  QString pulgadaCorta;                // the short inch word of the screen-size text
  bool incorporados = false;           // the built-in texts are in use
};

// The built-in texts: Spanish, or English.
TextosHub TextosHubIncorporados(bool espanol);

// Applies the hub's map to files that were read whole. Nothing when a line the map takes lies
// beyond a file's count: the hub then stops with "Error en idioma".
std::optional<TextosHub> AplicaTextosHub(TextosIdioma& textos);

// What CargaIdioma loads for a language: the files' texts, or the built-in ones when the
// language list or one of the three files cannot be read whole. Nothing on "Error en idioma".
std::optional<TextosHub> CargaTextosHub(const QString& carpetaPref, int idioma);

}  // namespace veq
