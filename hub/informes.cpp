/*
 * Builds a text report from result files, splits it into pages, and shows or prints one page at a
 * time. Abre chooses the session or the test report by the browser's current view. The builder
 * fills lineas_ with plain lines, PaginaInforme works page markers into that same list, and
 * LineasPagina later cuts a single page out of it for both screen and printer. Blank lines carry
 * meaning: a page may break there, and the line after one is set bold as a heading. Paging must
 * therefore follow building and come before drawing or printing.
 */
#include "hub/informes.h"

#include <QDir>
#include <cmath>
#include <limits>

#include "common/lista_resultados.h"
#include "common/nombre_resultado.h"
#include "common/resultado_campo.h"
#include "hub/navegador.h"
#include "hub/ventana_hub.h"
#include "platform/files.h"
#include "platform/message_box.h"

namespace veq {

namespace {

constexpr char kTitulo[] = "VEQTarvel";
constexpr int kPruebaCampo = 0, kPruebaContraste = 2;
// The right edge of the patient management frame, past the results lists.
constexpr double kBordeGestion = 7580 + 2420 + 120;

// One replacement of AjustaTextoInforme: the first `palabra` becomes `nueva`, and the
// character right after it goes. Gives where `nueva` now stands, -1 when the word is absent.
qsizetype Reemplaza(QString& texto, const QString& palabra, const QString& nueva) {
  // Searching for an empty word succeeds at position 0, so without this test a blank text would
  // put `nueva` at the front and eat the line's first character.
  if (palabra.isEmpty()) return -1;
  const qsizetype p = texto.indexOf(palabra);
  if (p < 0) return -1;
  // The + 1 skips the character behind the word: with "Fallos" replaced by itself, "Fallos: 3"
  // becomes "Fallos 3". A word at the very end has nothing behind it, and mid then gives an empty
  // string.
  texto = texto.left(p) + nueva + texto.mid(p + palabra.size() + 1);
  return p;
}

bool EsMarcador(const QString& linea, int pagina) { return linea == u'P' + QString::number(pagina); }

// The report lines of a result's head: all k of them (the first the program's title), as many
// as the file holds when it ends early, none when its count is not a number; nothing when the
// file cannot be read at all.
std::optional<QStringList> LineasCabecera(const QString& ruta) {
  LecturaCabecera l = LeeCabeceraResultado(ruta);
  // A negative count is read again with its size as the number of lines, -12 as 12. The smallest
  // int has no positive counterpart and negating it would overflow, so the largest int takes its
  // place.
  if (l.estado == EstadoCabecera::CuentaNegativa)
    l = LeeCabeceraResultado(ruta, l.cabecera.cuenta == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max()
                                                                                      : -l.cabecera.cuenta);
  switch (l.estado) {
    case EstadoCabecera::NoAbre:
      return std::nullopt;
    case EstadoCabecera::SinCabecera:
      return QStringList();
    default:
      return l.cabecera.lineas;
  }
}

}  // namespace

QString AjustaTextoInforme(const QString& texto, const TextosNavegador& t) {
  QString s = texto;
  // A word the first round wrote has lost its character already: a second cut would eat the
  // count after it ("No presentados: 4" would end as "Faltan4", "No presentados 4" as "Faltan").
  const qsizetype faltan = Reemplaza(s, t.noPresentados, t.faltan);
  const qsizetype contraste = Reemplaza(s, t.contrasteMedio, t.contraste);
  for (const QString* w : {&t.aciertos, &t.fallos, &t.faltan, &t.contraste, &t.ojoIzquierdo}) {
    const qsizetype p = s.indexOf(*w);
    if (p < 0 || (w == &t.faltan && p == faltan) || (w == &t.contraste && p == contraste)) continue;
    Reemplaza(s, *w, *w);
  }
  return s;
}

// Blanks the third character, then drops the two characters after the first point, or the first
// two of the line when there is no point. "1.25 2.50" turns into "1. 5 2.50", then "1. 2.50", and
// ends with two blanks to keep its nine characters.
QString AjustaFrecuencias(const QString& linea) {
  QString s = linea;
  if (s.size() >= 3) s[2] = u' ';
  const qsizetype p = s.indexOf(u'.');
  if (p >= 0)
    s.remove(p + 1, 2);
  else
    s.remove(0, 2);
  // Two blanks make up for what went, whatever the line held.
  return s + QString(linea.size() - s.size(), u' ');
}

// Searches backwards from `fin` for an empty line to turn into a marker. With 130 lines and no
// empty one, P1 goes in at index 60 and P2 at 120, so the pages hold 59, 59 and 12 lines and P3
// closes the list at index 133.
int PaginaInforme(QStringList& l) {
  if (l.isEmpty()) l.append(QString());
  l[0] = QStringLiteral("P0");
  qsizetype ultima = l.size() - 1;
  int paginas = 0;
  qsizetype previo = 0, fin = LineasPorPagina;
  // A remaining run that fits on one page is the last page.
  while (ultima > fin) {
    qsizetype k = fin;
    // An empty line right after the page's start would leave the page blank (a test report
    // begins with one): that is no place to break.
    while (k > previo + 1 && !l[k].isEmpty()) --k;
    ++paginas;
    if (k > previo + 1) {
      l[k] = u'P' + QString::number(paginas);
    } else {
      // No empty line on the whole page: break at the page length.
      k = fin;
      l.insert(k, u'P' + QString::number(paginas));
      // The inserted marker moved the remaining lines down by one; without this step the loop
      // would misjudge whether they still fit on the last page.
      ++ultima;
    }
    previo = k;
    fin = k + LineasPorPagina;
  }
  l.append(u'P' + QString::number(paginas + 1));
  return paginas + 1;
}

QStringList LineasPagina(const QStringList& l, int pagina) {
  QStringList r;
  if (pagina < 1) return r;
  qsizetype i = 0;
  // Finds the markers P0 to P(n-1) in turn, each search going on from behind the last hit. If one
  // is missing, the page does not exist and the result is empty.
  for (int p = 0; p < pagina; ++p) {
    while (i < l.size() && !EsMarcador(l[i], p)) ++i;
    if (i >= l.size()) return r;
    ++i;
  }
  for (; i < l.size() && !EsMarcador(l[i], pagina); ++i) r.append(l[i]);
  return r;
}

Informes::Informes(VentanaHub& hub)
    : Tablero(hub), CmdPagina(Tablero), CmdPrinter(Tablero), TexCmd(hub, QStringLiteral("TexCmd")), hub_(hub) {
  Tablero.hide();
  TexCmd.add(2).hide();
  TexCmd[2].setBackStyle(1);
  Tablero.MouseDown = [this](int button, int, double, double) { Tablero_MouseDown(button); };
  Tablero.MouseMove = [this](int, int, double, double) { TexCmd[2].hide(); };
  CmdPrinter.Click = [this] { CmdPrinter_Click(); };
  CmdPrinter.setHoverCaption(&TexCmd[2]);  // gone when the pointer leaves the button
  CmdPrinter.MouseMove = [this](int, int, double, double) {
    TexCmd[2].move(Tablero.left() + CmdPrinter.left() - 200, Tablero.top() + CmdPrinter.top() + CmdPrinter.height() + 60,
                   1400, 300);
    TexCmd[2].show();
    TexCmd[2].zOrder(0);
  };
}

void Informes::Coloca() {
  // DibujaPagina also shows the sheet, so redrawing a hidden one would make it pop up.
  if (Tablero.visible()) DibujaPagina(pagina_);
}

void Informes::AplicaColores() {
  Tablero.setBackColor(platform::rgb(255, 255, 255));
  Tablero.setForeColor(platform::rgb(0, 0, 0));
  TexCmd[2].setBackColor(platform::rgb(255, 255, 225));
  TexCmd[2].setForeColor(platform::rgb(0, 0, 0));
  if (Tablero.visible()) DibujaPagina(pagina_);
}

void Informes::AplicaTextos() {
  TexCmd[2].setCaption(hub_.textos_.navegador.imprime);
  CmdPrinter.setCaption(hub_.textos_.navegador.imprime);
}

void Informes::Oculta() {
  Tablero.hide();
  TexCmd[2].hide();
}

// The captions of the tests begin at the third menu entry: test 0 uses menu[2].
QString Informes::nombrePrueba(int j) const { return hub_.textos_.menu[static_cast<size_t>(j + 2)]; }

void Informes::Abre() {
  TexCmd[2].hide();
  if (!armado_) return;
  if (Tablero.visible()) {
    Tablero.hide();
    return;
  }
  if (hub_.navegador().vista() == NavegadorResultados::Vista::Sesiones)
    InformeSesion();
  else
    InformePrueba();
  // Paging changes lineas_ itself, so it must run once on a freshly built list; a second run would
  // add more markers.
  numeroPaginas_ = PaginaInforme(lineas_);
  DibujaPagina(1);
}

// The block of a visual-field result: a line of column titles, then each eye's areas.
void Informes::AnadeCampo(const QString& ruta, int ancho) {
  // The same reading and the same areas as the field viewer: the polygon of each contour as a
  // share of the hub's screen (where the viewer centres the session, which keeps every area).
  const std::optional<ResultadoCampo> a = LeeResultadoCampo(ruta);
  if (!a) {
    lineas_.append(hub_.textos_.mensajes[20]);
    return;
  }
  const double W = hub_.width(), H = hub_.height();
  lineas_.append(ancho == 9 ? QStringLiteral("Area%  Col 0    Col 1    Col 2    Col 3")
                            : QStringLiteral("Area%  Col 0   Col 1   Col 2   Col 3"));
  const TextosNavegador& t = hub_.textos_.navegador;
  for (int e = 0; e < 2; ++e) {
    QString linea = e == 0 ? t.ojoDerecho : t.ojoIzquierdo;
    // The title lines step by the same 9 or 8 characters as these columns. Padding goes on the
    // left, so 12.5 at width 9 is written as four blanks and "12.50"; a longer number is not cut.
    for (int c = 0; c < 4; ++c)
      linea += QString::number(static_cast<double>(AreaContorno(
                                   a->contornos[static_cast<size_t>(e)][static_cast<size_t>(c)].puntos, W, H)),
                               'f', 2)
                   .rightJustified(ancho);
    lineas_.append(linea);
  }
}

void Informes::InformeSesion() {
  deSesion_ = true;
  lineas_ = QStringList{QStringLiteral("P0")};
  const QString fichero = hub_.navegador().ficheroSesion();
  const qsizetype cierre = fichero.indexOf(u')');
  const qsizetype abre = fichero.indexOf(u'(');
  fechaSesion_ = abre >= 0 ? fichero.mid(abre + 1, 10) : QString();
  // Without both brackets there is no session to report; lineas_ then holds just "P0" and Abre
  // shows one blank page.
  if (cierre < 0 || abre < 0) return;
  const QString prefijo = fichero.left(cierre + 1);
  const QString id = fichero.left(abre);
  const QStringList carpetas = hub_.navegador().carpetas();
  for (int j = 0; j < carpetas.size(); ++j)
    for (const QString& nombre : FicherosConPrefijo(carpetas[j], id)) {
      const qsizetype c = nombre.indexOf(u')');
      // The listing is asked for by id alone; this test keeps the files whose text up to the first
      // ')' equals that of the chosen session, so other dates of the same patient drop out.
      if (c < 0 || nombre.left(c + 1) != prefijo) continue;
      const QString ruta = carpetas[j] + u'/' + nombre;
      if (j == kPruebaCampo) {
        lineas_.append(nombrePrueba(j));
        AnadeCampo(ruta, 9);
      } else {
        const std::optional<QStringList> cabeza = LineasCabecera(ruta);
        if (!cabeza) {
          lineas_.append(nombrePrueba(j));
          lineas_.append(hub_.textos_.mensajes[20]);
        } else if (cabeza->isEmpty()) {
          lineas_.append(QString());
          lineas_.append(nombrePrueba(j));
        } else {
          lineas_.append(nombrePrueba(j));
          for (qsizetype k = 1; k < cabeza->size(); ++k)
            lineas_.append(j == kPruebaContraste && k == 1 ? AjustaFrecuencias((*cabeza)[k])
                                                           : AjustaTextoInforme((*cabeza)[k], hub_.textos_.navegador));
        }
      }
      lineas_.append(QString());
    }
}

void Informes::InformePrueba() {
  deSesion_ = false;
  fechaSesion_.clear();
  lineas_ = QStringList{QStringLiteral("P0")};
  const int t = hub_.navegador().pruebaVista();
  if (t < 0) return;
  const QString carpeta = hub_.navegador().carpetas()[t];
  for (const SesionDePrueba& s : hub_.navegador().sesionesPrueba()) {
    const QString ruta = carpeta + u'/' + s.fichero;
    const QString titulo = s.linea + QStringLiteral(" - ") + nombrePrueba(t);
    if (t == kPruebaCampo) {
      lineas_.append(titulo);
      AnadeCampo(ruta, 8);
      lineas_.append(QString());
      lineas_.append(QString());
      continue;
    }
    lineas_.append(QString());
    lineas_.append(titulo);
    const std::optional<QStringList> cabeza = LineasCabecera(ruta);
    if (!cabeza) {
      lineas_.append(hub_.textos_.mensajes[20]);
      continue;
    }
    for (qsizetype k = 1; k < cabeza->size(); ++k)
      lineas_.append(AjustaTextoInforme((*cabeza)[k], hub_.textos_.navegador));
  }
}

QString Informes::cabeceraPagina() const {
  QString c = QStringLiteral("ID: ") + hub_.paciente_;
  // Blanks fill the id up to 32 characters, so the date begins at the same character for shorter
  // ids: an id of 8 gets 24 blanks. A longer id gets none, as the count may not go negative.
  if (deSesion_)
    c += QString(std::max<qsizetype>(0, 32 - hub_.paciente_.size()), u' ') + u'(' + fechaSesion_ + u')';
  return c;
}

void Informes::DibujaPagina(int n) {
  if (numeroPaginas_ < 1) return;
  pagina_ = std::clamp(n, 1, numeroPaginas_);
  const double izquierda = kBordeGestion + 240;
  double alto = hub_.height() - 480;
  // The sheet keeps the 1 to √2 shape of A-series paper: a height of 10000 gives a width of 7071.
  // When that would run past the window's right edge, the free width decides and the height
  // follows from it.
  double ancho = std::floor(alto / std::sqrt(2.0));
  if (izquierda + ancho > hub_.width()) {
    ancho = std::max(0.0, hub_.width() - izquierda);
    alto = std::floor(ancho * std::sqrt(2.0));
  }
  Tablero.move(izquierda, 240, ancho, alto);
  Tablero.show();
  Tablero.zOrder(0);
  platform::Canvas& c = Tablero.canvas();
  c.setScaleMode(platform::ScaleMode::Twips);
  c.cls();
  CmdPagina.setCaption(QString::number(pagina_) + u'/' + QString::number(numeroPaginas_));
  CmdPagina.move(ancho - 720, 40, 600, 360);
  CmdPrinter.move(ancho - 720 - 1500, 40, 1320, 360);
  // The height is split into 70 rows. Text starts at row 6, so a full page of 60 lines ends on row
  // 65.
  const double h = alto / 70;
  c.setFontName(QStringLiteral("Arial"));
  c.setFontBold(true);
  c.setFontSize(12);
  c.moveTo(3500, h);
  c.print(QLatin1String(kTitulo));
  c.setFontBold(false);
  c.setFontSize(10);
  c.moveTo(1000, 3 * h);
  c.print(cabeceraPagina());
  // A fixed-pitch face keeps the report's columns (the areas, the frequencies) in line.
  c.setFontName(QStringLiteral("Courier New"));
  c.setFontSize(9);
  const QStringList lineas = LineasPagina(lineas_, pagina_);
  for (qsizetype i = 0; i < lineas.size(); ++i) {
    const bool negrita = i == 0 || lineas[i - 1].isEmpty();
    c.setFontBold(negrita);
    c.moveTo(700, (6 + static_cast<double>(i)) * h);
    c.print(QString(negrita ? 2 : 4, u' ') + lineas[i]);
  }
  c.setFontBold(false);
}

void Informes::Tablero_MouseDown(int button) {
  TexCmd[2].hide();
  if (button == 2) {
    Tablero.hide();
    return;
  }
  // A click on the last page closes the report and goes back to page 1, while button 2 closes it
  // on whatever page is open and leaves pagina_ alone.
  if (pagina_ >= numeroPaginas_) {
    Tablero.hide();
    pagina_ = 1;
    return;
  }
  DibujaPagina(pagina_ + 1);
}

void Informes::CmdPrinter_Click() {
  TexCmd[2].hide();
  if (!Tablero.visible() || numeroPaginas_ < 1) return;
  platform::PrintSettings ajustes = ajustes_.value_or(platform::defaultPrintSettings());
  ajustes.documentName = QStringLiteral("VEQ_Ovrin");
  platform::PrintJob p(platform::PageOrientation::Portrait, ajustes);
  // Positions below are in a grid of 60 by 80 units, not twips. The report lines start at row 14,
  // so a full page of 60 ends on row 73.
  p.setScale(0, 0, 60, 80);
  const QImage& escudo = hub_.ImgEscudo.picture();
  if (!escudo.isNull() && escudo.width() > 0)
    p.paintPicture(escudo, 2, 2, 10, 10.0 * escudo.height() / escudo.width());
  p.setFont({QStringLiteral("Tahoma"), 12, true});
  const QString cabecera = hub_.prefe_.cabecera;
  // Centres the heading on column 30, the middle of the page: a text 21 wide gives 30 - 10 = 20.
  p.moveTo(std::trunc(30 - std::trunc(p.textWidth(cabecera) / 2)), 5);
  p.print(cabecera, false);
  p.setFont({QStringLiteral("Tahoma"), 10, false});
  p.moveTo(10, 10);
  p.print(QStringLiteral("ID: ") + hub_.paciente_, false);
  p.moveTo(45, 10);
  p.print(QLatin1String(kTitulo), false);
  if (deSesion_) {
    p.moveTo(10, 11);
    p.print(fechaSesion_, false);
  }
  p.moveTo(47, 11);
  p.print(CmdPagina.caption(), false);
  const QStringList lineas = LineasPagina(lineas_, pagina_);
  for (qsizetype i = 0; i < lineas.size(); ++i) {
    const bool negrita = i == 0 || lineas[i - 1].isEmpty();
    p.setFont({QStringLiteral("Courier New"), 10, negrita});
    p.moveTo(10, 14 + static_cast<double>(i));
    p.print(QString(negrita ? 2 : 4, u' ') + lineas[i], false);
  }
  const platform::PrintOutcome r = p.endDoc();
  destino_ = r.ok ? r.destination : QString();
  const TextosNavegador& t = hub_.textos_.navegador;
  // There are three endings: a warning with the error, a box with the PDF's path, led by the
  // printer's problem if there was one, or the hub's own message after a print on paper.
  if (!r.ok)
    platform::messageBox(t.noImprime + u'\n' + r.error, platform::MessageButtons::Ok, platform::MessageIcon::Warning);
  else if (r.toPdf)
    platform::messageBox((r.printerProblem.isEmpty() ? t.enPdf : r.printerProblem) + u'\n' +
                             QDir::toNativeSeparators(r.destination),
                         platform::MessageButtons::Ok,
                         platform::MessageIcon::Information);
  else
    hub_.MuestraMensaje(QString(), hub_.textos_.mensajes[2], QString());
}

}  // namespace veq
