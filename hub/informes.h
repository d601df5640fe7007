#pragma once
// Report pages of one session or one test, built from the heads of the result
// files, paged by clicking and printed one page at a time.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "platform/controls.h"
#include "platform/printer.h"

namespace veq {

class VentanaHub;
struct TextosNavegador;

// At most this many lines a page.
inline constexpr int LineasPorPagina = 60;

// A report line with its words shortened (the character after each word is dropped).
QString AjustaTextoInforme(const QString& texto, const TextosNavegador& palabras);
// The contrast test's line of spatial frequencies, narrowed to the report's columns and kept
// at its length.
QString AjustaFrecuencias(const QString& linea);
// Puts the page markers into the report lines 1..L (line 0 is the marker "P0"), breaking at
// the empty line nearest before each page's end, or hard at the page length when a page has
// none (an empty first line of a page, which would leave the page blank, does not count).
// Gives the number of pages.
int PaginaInforme(QStringList& lineas);
// The lines of page n (from 1) of a paged report: those after the marker of page n - 1 and
// before that of page n.
QStringList LineasPagina(const QStringList& lineas, int pagina);

class Informes {
 public:
  explicit Informes(VentanaHub& hub);

  // Called by the window: layout (with the cover's), theme colours, and the texts of the
  // language (at start and after a change of language).
  void Coloca();
  void AplicaColores();
  void AplicaTextos();

  void Abre();    // the reports button of patient management
  void Oculta();  // hides the report pictures

  // An entry of the browser's lists was chosen (the report button is ready), or none is.
  void Arma() { armado_ = true; }
  void Desarma() { armado_ = false; }
  bool armado() const { return armado_; }

  // The report built last (markers included), its pages, the page shown (from 1).
  const QStringList& lineas() const { return lineas_; }
  int numeroPaginas() const { return numeroPaginas_; }
  int pagina() const { return pagina_; }
  bool informeSesion() const { return deSesion_; }
  // Where the last print went (the PDF file or the printer), empty when it failed.
  QString destinoImpresion() const { return destino_; }
  // Print jobs go here (tests give a folder); the default settings otherwise.
  void fijaAjustesImpresion(const platform::PrintSettings& ajustes) { ajustes_ = ajustes; }

  platform::PictureBox Tablero;
  platform::CommandButton CmdPagina;
  platform::CommandButton CmdPrinter;
  platform::ControlArray<platform::Label> TexCmd;

 private:
  void InformeSesion();
  void InformePrueba();
  void DibujaPagina(int n);
  void Tablero_MouseDown(int button);
  void CmdPrinter_Click();
  void AnadeCampo(const QString& ruta, int ancho);
  QString nombrePrueba(int j) const;
  QString cabeceraPagina() const;

  VentanaHub& hub_;
  QStringList lineas_;
  int numeroPaginas_ = 0;
  int pagina_ = 1;
  bool deSesion_ = true;
  QString fechaSesion_;
  bool armado_ = false;
  QString destino_;
  std::optional<platform::PrintSettings> ajustes_;
};

}  // namespace veq
