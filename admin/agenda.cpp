/*
 * Builds the month calendar that drops down on the main menu, and loads, shows and pages the help
 * pictures. Agenda keeps the displayed year and month; opening it or stepping a month changes them
 * and then DibujaMes repaints the 31 day labels from the layout DisponeMes returns. The help part
 * numbers and centres the pictures, then wires the panels' icons to them, so the panels must exist
 * before CargaDiapositivas runs. The help handlers share diapositivaActual_, the page last shown
 * or closed, which lets OcultaAyuda close it without a search.
 */
#include "admin/agenda.h"

#include <QDebug>
#include <QImage>
#include <QPainter>
#include <cmath>

#include "admin/maqueta.h"
#include "admin/ventana_admin.h"
#include "admin/panel_cambios.h"
#include "admin/panel_clave.h"
#include "admin/panel_copias.h"
#include "admin/panel_doctores.h"
#include "admin/panel_excel.h"
#include "admin/panel_pacientes.h"
#include "common/calendario.h"
#include "common/numeros.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "platform/clock.h"

namespace veq {

// Entries from n upwards stay 0, so those icons open the first page. With n = 10, icon 1 gives 2,
// icon 3 gives 5 and icon 9 gives 11; ImgAyuda_MouseDown ignores a result that has no picture
// loaded.
std::array<int, 21> TablaAyuda(int n) {
  std::array<int, 21> t{};
  for (int j = 0; j < n && j <= 20; ++j) t[static_cast<std::size_t>(j)] = j == 0 ? 0 : j == 1 ? 2 : j + 2;
  return t;
}

Agenda::Agenda(VentanaAdmin& ventana)
    : v_(ventana),
      Panel(static_cast<platform::Container&>(ventana.Menu0)),
      CmdMesMenos(Panel),
      CmdMesMas(Panel),
      LblMes(Panel),
      MesP(static_cast<platform::Container&>(Panel)),
      LblS(MesP, "LblS"),
      Dias(MesP, "Dias"),
      LblHora(Panel) {
  for (int i = 0; i < 7; ++i) LblS.add(i);
  // Day labels are indexed by the day itself, from 1, so DibujaMes can use the day number
  // directly.
  for (int d = 1; d <= 31; ++d) Dias.add(d).setCaption(QString::number(d));
  CmdMesMas.Click = [this] { CambiaMes(+1); };
  CmdMesMenos.Click = [this] { CambiaMes(-1); };
  Panel.Click = [this] { Panel.hide(); };
}

void Agenda::Coloca() {
  Panel.hide();
  Panel.setBorderStyle(0);
  Panel.setBackColor(platform::rgb(255, 255, 255));
  Panel.setWidth(3600);
  Panel.setHeight(3600);
  CmdMesMenos.setCaption(QStringLiteral("<"));
  CmdMesMas.setCaption(QStringLiteral(">"));
  CmdMesMenos.move(120, 60, 420, 360);
  CmdMesMas.move(3060, 60, 420, 360);
  for (platform::Label* l : {&LblMes, &LblHora}) {
    l->setBackStyle(0);
    l->setFontName(QStringLiteral("Arial"));
    l->setFontSize(11);
    l->setFontBold(true);
    l->setAutoSize(false);
    l->setAlignment(2);
    l->setForeColor(platform::rgb(0, 0, 0));
  }
  LblMes.move(540, 100, 2520, 300);
  MesP.setBorderStyle(0);
  MesP.setBackColor(platform::rgb(255, 255, 255));
  MesP.move(120, 480, 3360, 2300);
  for (int i = 0; i < 7; ++i) {
    platform::Label& l = LblS[i];
    l.setBackStyle(0);
    l.setFontName(QStringLiteral("Arial"));
    l.setFontSize(9);
    l.setAlignment(2);
    l.move(i * AnchoColumnaDia, 0, 480, 300);
  }
  for (int d = 1; d <= 31; ++d) {
    Dias[d].setFontName(QStringLiteral("Arial"));
    Dias[d].setFontSize(10);
    Dias[d].setAlignment(2);
    // An opaque background is needed for the yellow DibujaMes gives to today.
    Dias[d].setBackStyle(1);
    Dias[d].setWidth(495);
    Dias[d].setHeight(375);
  }
  LblHora.move(120, 3240, 3360, 300);
}

void Agenda::AplicaTextos() {
  // The seven weekday names must stay consecutive in Rotulo, starting at Dia0.
  for (int i = 0; i < 7; ++i) LblS[i].setCaption(v_.textos_[static_cast<Rotulo>(static_cast<int>(Rotulo::Dia0) + i)]);
  // A hidden calendar can keep its old month name, because Alterna redraws it on opening.
  if (Panel.visible()) DibujaMes();
}

void Agenda::Alterna() {
  Panel.setVisible(!Panel.visible());
  if (!Panel.visible()) return;
  Panel.move(std::floor(v_.width()) - Panel.width() - 120, v_.TFecha.top() + 2 * v_.TFecha.height());
  Panel.zOrder(0);
  // Opening goes back to the month of hoy_, whatever month was being viewed before.
  anio_ = v_.hoy_.year();
  mes_ = v_.hoy_.month();
  DibujaMes();
  const QTime ahora = platform::clock().now().time();
  // The time is read once per opening and does not tick. The letters h and m are joined by hand
  // because QTime would take them as format codes: five past nine gives 09h05m.
  LblHora.setCaption(ahora.toString(QStringLiteral("HH")) + u'h' + ahora.toString(QStringLiteral("mm")) + u'm');
}

// Takes steps of one month, as a single year is carried: December 2023 plus 1 makes month 13,
// which becomes January 2024.
void Agenda::CambiaMes(int paso) {
  mes_ += paso;
  if (mes_ > 12) {
    mes_ = 1;
    ++anio_;
  } else if (mes_ < 1) {
    mes_ = 12;
    --anio_;
  }
  DibujaMes();
}

void Agenda::DibujaMes() {
  const DisposicionMes m =
      DisponeMes(anio_, mes_, v_.idioma_ == 1, v_.hoy_.year(), v_.hoy_.month(), v_.hoy_.day());
  LblMes.setCaption(v_.textos_.nombresMes[static_cast<std::size_t>(mes_)] + u' ' + QString::number(anio_));
  // The Sunday column counts from 1 and the heading labels from 0, hence the i + 1.
  for (int i = 0; i < 7; ++i)
    LblS[i].setForeColor(i + 1 == m.columnaDomingo ? platform::rgb(255, 0, 0) : platform::rgb(0, 0, 0));
  for (int d = 1; d <= 31; ++d) {
    platform::Label& l = Dias[d];
    // A shorter month hides its surplus labels, such as 31 in April; the show() below brings them
    // back for a longer one.
    if (d > m.dias) {
      l.hide();
      continue;
    }
    const CeldaDia& c = m.celdas[static_cast<std::size_t>(d)];
    // Columns count from 1. The extra row keeps the top strip free for the weekday headings, so
    // row 0 starts at AltoFilaDia.
    l.move((c.columna - 1) * AnchoColumnaDia, AltoFilaDia * (c.fila + 1));
    // Red wins over blue: a red day that is also today stays red, on yellow.
    l.setForeColor(c.rojo ? platform::rgb(255, 0, 0) : c.hoy ? platform::rgb(0, 0, 255) : platform::rgb(0, 0, 0));
    l.setBackColor(c.hoy ? platform::rgb(255, 255, 0) : platform::rgb(255, 255, 255));
    l.show();
  }
  MesP.setHeight(m.altoTwips);
}

}  // namespace veq

namespace veq {

// ---- the help pages --------------------------------------------------------------------------

void VentanaAdmin::CargaDiapositivas() {
  const QString carpeta = rutas_.carpetaPrograma + textos_[Rotulo::CarpetaAyuda] + QStringLiteral("/VEQ_Admin");
  // This count sets the total printed on the pages, while numeroDiapositivas_ below holds the
  // pages really loaded.
  int n = 0;
  for (const QString& f : platform::listFiles(carpeta))
    if (f.startsWith(QLatin1String("Diapo"), Qt::CaseSensitive)) ++n;
  for (auto* a : Ayuda.elements()) a->hide();
  // A counted page without its picture ends the pages there: the help shows what it has.
  int cargadas = 0;
  for (int k = 1; k <= n; ++k) {
    const QString archivo = carpeta + QStringLiteral("/Diapositiva%1.jpg").arg(k);
    QImage imagen;
    if (!platform::isFile(archivo) || !imagen.load(archivo)) {
      qWarning().noquote() << "VEQ_Admin: help page missing:" << archivo;
      break;
    }
    QPainter p(&imagen);
    QFont fuente(QStringLiteral("Arial"));
    fuente.setPixelSize(16);
    fuente.setBold(true);
    p.setFont(fuente);
    const QString numero = QString::number(k) + QStringLiteral(" / ") + QString::number(n);
    p.drawText(QRect(0, 8, imagen.width() - 8, 24), Qt::AlignRight | Qt::AlignTop, numero);
    p.end();
    // File numbers start at 1 and control indexes at 0. Boxes from an earlier load are reused.
    platform::PictureBox& a = Ayuda.exists(k - 1) ? Ayuda[k - 1] : Ayuda.add(k - 1);
    const double ancho = platform::pixelsToTwips(imagen.width()), alto = platform::pixelsToTwips(imagen.height());
    a.setBorderStyle(0);
    a.setPicture(imagen);
    a.move(Redondea((width() - ancho) / 2), Redondea((height() - alto) / 2), ancho, alto);
    a.hide();
    cargadas = k;
  }
  // Drops pages left from a longer earlier set: going from 10 to 7 unloads indexes 7 to 9.
  for (int k = cargadas; k <= Ayuda.ubound(); ++k)
    if (Ayuda.exists(k)) Ayuda.unload(k);
  numeroDiapositivas_ = cargadas;
  tablaAyuda_ = TablaAyuda(cargadas);
  diapositivaActual_ = 0;
  Ayuda.MouseDown = [this](int j, int button, int shift, double, double) { Ayuda_MouseDown(j, button, shift); };
  // Every panel's help icon: the index of the icon picks the page.
  const std::pair<platform::Image*, int> iconos[] = {
      {&panelPacientes_->ImgAyuda2, 2}, {&panelDoctores_->ImgAyuda3, 3}, {&panelClave_->ImgAyuda4, 4},
      {&panelCambios_->ImgAyuda5, 5},   {&panelPacientes_->ImgAyuda6, 6}, {&panelExcel_->ImgAyuda7, 7},
      {&panelCopias_->ImgAyuda8, 8}};
  for (const auto& [icono, i] : iconos) icono->MouseDown = [this, i = i](int, int, double, double) { ImgAyuda_MouseDown(i); };
  // A menu entry that already has a click action keeps it.
  for (int m = 0; m <= 7; ++m)
    if (Menu.exists(m) && !Menu[m].Click) Menu[m].Click = [this] { OcultaAyuda(); };
}

int VentanaAdmin::diapositivaVisible() const {
  for (int k = Ayuda.ubound(); k >= 0; --k)
    if (Ayuda.exists(k) && Ayuda[k].visible()) return k;
  return -1;
}

void VentanaAdmin::ImgAyuda_MouseDown(int icono) {
  // With a page open, a click on whichever icon closes it instead of opening another.
  if (const int k = diapositivaVisible(); k >= 0) {
    Ayuda[k].hide();
    diapositivaActual_ = k;
    return;
  }
  if (icono < 0 || icono > 20) return;
  const int k = tablaAyuda_[static_cast<std::size_t>(icono)];
  if (!Ayuda.exists(k)) return;
  diapositivaActual_ = k;
  Ayuda[k].show();
  Ayuda[k].zOrder(0);
}

void VentanaAdmin::Ayuda_MouseDown(int j, int button, int shift) {
  if (!Ayuda.exists(j) || numeroDiapositivas_ < 1) return;
  Ayuda[j].hide();
  diapositivaActual_ = j;
  // Buttons other than 1 close the help without paging, and the focus returns to the first code
  // box if it is on screen.
  if (button != 1) {
    if (Clave[0].isShown()) Clave[0].setFocus();
    return;
  }
  const int n = numeroDiapositivas_;
  // Paging wraps at both ends: with 10 pages, 9 goes on to 0, and shift value 2 goes back from 0
  // to 9.
  const int k = shift == 2 ? (j == 0 ? n - 1 : j - 1) : (j + 1 >= n ? 0 : j + 1);
  diapositivaActual_ = k;
  Ayuda[k].show();
  Ayuda[k].zOrder(0);
}

void VentanaAdmin::OcultaAyuda() {
  if (Ayuda.exists(diapositivaActual_)) Ayuda[diapositivaActual_].hide();
}

}  // namespace veq
