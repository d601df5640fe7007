/*
 * Offers each converter in v_.conversores_ as a clickable label and starts the program behind the
 * one clicked. Coloca has to run again whenever that list changes: it sets disponible_, which the
 * main menu asks before it calls Abre, and creates the labels and frames still needed. A label,
 * its frame and its converter share one index, so mouse events lead straight to the right entry.
 */
#include "admin/panel_excel.h"

#include <cmath>

#include "admin/maqueta.h"
#include "admin/ventana_admin.h"
#include "common/numeros.h"
#include "platform/message_box.h"
#include "platform/process.h"

namespace veq {

PanelExcel::PanelExcel(VentanaAdmin& ventana)
    : v_(ventana),
      Panel(ventana.Menu[6]),
      LbPortada8(Panel),
      ProgramaExcel(Panel, "ProgramaExcel"),
      Forma(Panel, "Forma"),
      ImgAyuda7(Panel),
      CmdM6(Panel) {
  ProgramaExcel.Click = [this](int i) {
    // Labels made for an earlier, longer list are hidden by Coloca but not removed, so the index
    // is checked against the list as it stands now.
    if (i < 0 || i >= static_cast<int>(v_.conversores_.size())) return;
    QString error;
    // Started without waiting; this program goes on.
    if (!platform::startProgram(v_.conversores_[static_cast<std::size_t>(i)].ruta, &error))
      platform::messageBox(error, platform::MessageButtons::Ok, platform::MessageIcon::Warning);
  };
  ProgramaExcel.MouseMove = [this](int i, int, int, double, double) { Resalta(i); };
  // Moving from a label to the bare panel passes -1, which matches no index and so clears colour
  // and frame together.
  Panel.MouseMove = [this](int, int, double, double) { Resalta(-1); };
  CmdM6.Click = [this] {
    Panel.hide();
    v_.OcultaAyuda();
    v_.Menu0.show();
  };
}

void PanelExcel::Resalta(int i) {
  for (auto* l : ProgramaExcel.elements()) l->setForeColor(l->index() == i ? platform::rgb(255, 255, 0) : ColorTexto);
  for (auto* f : Forma.elements()) f->setVisible(f->index() == i);
}

void PanelExcel::Coloca() {
  const int n = static_cast<int>(v_.conversores_.size());
  disponible_ = n > 0;
  for (auto* l : ProgramaExcel.elements()) l->setVisible(l->index() < n);
  for (auto* f : Forma.elements()) f->hide();
  if (!disponible_) return;
  const double W = std::floor(v_.width()), H = std::floor(v_.height());
  Panel.move(0, 0, W, H);
  Panel.setPicture(PintaTwips(ImagenAdmin::Fondo, W, H, 5));
  ImgAyuda7.setStretch(true);
  ImgAyuda7.move(W * 28 / 30, H / 40, W / 20, W / 20);
  ImgAyuda7.setPicture(PintaTwips(ImagenAdmin::Ayuda, W / 20, W / 20));
  CmdM6.setStretch(true);
  CmdM6.move(W / 40, H * 36 / 40, W / 6, H / 13);
  CmdM6.setPicture(PintaTwips(ImagenAdmin::Boton, W / 6, H / 13));
  EstiloRotulo(LbPortada8, 24);
  LbPortada8.setForeColor(ColorTexto);
  LbPortada8.move(Centra(0, W, LbPortada8.width()), 240);
  const double e = Redondea(H / n);
  // The first k + 1 labels go left, the rest right. With n = 5, k is 2: entries 0 to 2 fill the
  // left column, entries 3 and 4 rows 0 and 1 of the right one.
  const int k = (n - 1) / 2;
  // The captions are set before the loop because each frame is sized from its label.
  AplicaTextos();
  for (int i = 0; i < n; ++i) {
    platform::Label& l = ProgramaExcel.exists(i) ? ProgramaExcel[i] : ProgramaExcel.add(i);
    platform::Shape& f = Forma.exists(i) ? Forma[i] : Forma.add(i);
    EstiloRotulo(l, 18);
    l.setForeColor(ColorTexto);
    const bool izquierda = i <= k;
    const double x = izquierda ? std::floor(W / 9) : Redondea(W * 5 / 9);
    const double y = std::floor(H / 4) + (izquierda ? i : i - k - 1) * e;
    l.move(x, y);
    l.show();
    const double m = Redondea(ProgramaExcel[0].height() / 10);
    f.setBorderColor(platform::rgb(255, 255, 0));
    f.move(l.left() - m, l.top() - m, l.width() + 2 * m, l.height() + 2 * m);
    f.hide();
  }
}

void PanelExcel::AplicaTextos() {
  LbPortada8.setCaption(v_.textos_[Rotulo::TituloExcel]);
  for (std::size_t i = 0; i < v_.conversores_.size(); ++i) {
    const int rotulo = v_.conversores_[i].rotulo;
    if (!ProgramaExcel.exists(static_cast<int>(i))) ProgramaExcel.add(static_cast<int>(i));
    // A text number out of range gives an empty caption; the label stays, so the indexes keep in
    // step.
    ProgramaExcel[static_cast<int>(i)].setCaption(rotulo >= 0 && rotulo < NumeroNombresExcel
                                                      ? v_.textos_.nombresExcel[static_cast<std::size_t>(rotulo)]
                                                      : QString());
  }
}

void PanelExcel::Abre() {
  v_.Menu0.hide();
  Panel.show();
}

}  // namespace veq
