#pragma once
// The texts of the shell's own controls, the same in every test program: toolbar hovers, box
// buttons, colour, search, results and progress screens, shared messages and option states.
// A program starts its language map and built-in texts from these and adds its own.

#include "shell/definicion_prueba.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace veq {

// The texts of the base window's boxes, the same in every test program: the help folder, the
// erase, print and saved messages, the save refused without a patient, the parameter panel's
// title, the buttons of the save, print and search boxes and the search panel's captions. Map entries, and the built-in Spanish or English (with the help
// folder and the two centred boxes' texts, for a program that gives none of its own). The
// base window puts them before the program's own, which may word them again.
std::vector<EntradaIdioma> MapaIdiomaCajas();
TextosIncorporados TextosCajas(bool espanol);

// The map entries of the stimulus layer's own controls.
std::vector<EntradaIdioma> MapaIdiomaComun();

// The built-in texts of the shell's own controls, in Spanish and in English.
TextosIncorporados EspanolComun();
TextosIncorporados InglesComun();

// The captions the shell takes from a program's declaration, unless the program words them
// itself: the parameter rows by their roles ("LabelD"), the colour panel's bands by their slots
// ("LblCol"), and the media rows of the options panel ("LabelO"). Map entries, and the built-in
// texts in Spanish or English.
std::vector<EntradaIdioma> MapaIdiomaDeclarado(const DefinicionPrueba& d);
std::vector<TextoFijo> TextosDeclarados(const DefinicionPrueba& d, bool espanol);

// Adds map entries to a list, in the order given: e("titulo", 0, {G(160)}) a text put together
// from its pieces, e.conBlancos("TexCmd", 2, I(66)) one text with a blank at each end (the look
// of the hover captions and option states).
struct PonEntradas {
  std::vector<EntradaIdioma>& m;
  void operator()(const char* destino, int indice, std::vector<PiezaTexto> piezas) const {
    m.push_back({QString::fromLatin1(destino), indice, std::move(piezas)});
  }
  void conBlancos(const char* destino, int indice, PiezaTexto pieza) const {
    const PiezaTexto b = Fijo(QStringLiteral(" "));
    (*this)(destino, indice, {b, std::move(pieza), b});
  }
};

// Short forms for writing a language map: an entry of pieces (one control or a control array's
// element), a fixed piece from UTF-8, and a piece with a blank at each end.
namespace mapa {
EntradaIdioma E(const char* destino, int indice, std::vector<PiezaTexto> piezas);
EntradaIdioma E(const char* destino, std::vector<PiezaTexto> piezas);
PiezaTexto F(const char* texto);
std::vector<PiezaTexto> Espaciado(PiezaTexto p);
}  // namespace mapa

// Adds one built-in text, or a run of them at consecutive indices from `desde`.
void Anade(std::vector<TextoFijo>& l, const char* destino, int indice, const char* texto);
void Anade(std::vector<TextoFijo>& l, const char* destino, std::initializer_list<const char*> textos,
           int desde = 0);
// A table of built-in texts worded in both languages, of which the operator's is added.
struct TextoBilingue {
  int indice;
  const char* es;
  const char* en;
};
void AnadeBilingues(std::vector<TextoFijo>& l, bool espanol, const char* destino,
                    std::initializer_list<TextoBilingue> textos);
// Adds the operator's wording of one text written in both languages, as
//   const AnadeEnIdioma pon{l, espanol};
//   pon("titulo", -1, "Visión de contraste", "Contrast vision");
struct AnadeEnIdioma {
  std::vector<TextoFijo>& l;
  bool espanol;
  void operator()(const char* destino, int indice, const char* es, const char* en) const {
    Anade(l, destino, indice, espanol ? es : en);
  }
};

}  // namespace veq
