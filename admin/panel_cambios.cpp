/*
 * Shows one month's change log and lets the user step through the months. Abre starts at the
 * window's current date, and the two arrow buttons go through CambiaMes; both set the month and
 * the one to fall back to, then call AbreMesCambios. That either fills the list from the month's
 * file or restores the earlier month and shows a notice. Coloca, AplicaColores and AplicaTextos
 * handle layout, colours and captions separately, with the texts and paths taken from the owning
 * window.
 */
#include "admin/panel_cambios.h"

#include <cmath>

#include "admin/maqueta.h"
#include "admin/ventana_admin.h"
#include "common/diario_cambios.h"
#include "common/numeros.h"
#include "platform/files.h"

namespace veq {

namespace {
double CentradoEn(double centro, const platform::Control& c) { return Redondea(centro - c.width() / 2); }
}  // namespace

// Shorter names are padded to 25 characters so that the details line up; leftJustified does not
// cut a longer name, which pushes its details to the right.
QString FilaCambio(const RegistroCambio& registro, const QString& nombreCambio) {
  return registro.fecha + QStringLiteral("  ") + registro.hora + QStringLiteral("  ") + nombreCambio.leftJustified(25) +
         DetalleCambio(registro);
}

// Panel is a reference to the window's own Menu(5), so the window's Menu must exist before this
// object and outlive it. The click handlers capture this, so the object must also stay at the same
// address.
PanelCambios::PanelCambios(VentanaAdmin& ventana)
    : v_(ventana),
      Panel(ventana.Menu[5]),
      LbPortada7(Panel),
      EligeMes(static_cast<platform::Container&>(Panel)),
      CmdBajaMes(EligeMes),
      CmdSubeMes(EligeMes),
      LblCambio(EligeMes),
      NoExiste(Panel),
      LblCam0(Panel),
      ListaCambios(Panel),
      ImgAyuda5(Panel),
      CmdM5(Panel) {
  CmdBajaMes.Click = [this] { CambiaMes(-1); };
  CmdSubeMes.Click = [this] { CambiaMes(+1); };
  CmdM5.Click = [this] {
    Panel.hide();
    v_.Menu0.show();
  };
}

void PanelCambios::Coloca() {
  const double W = std::floor(v_.width()), H = std::floor(v_.height());
  Panel.hide();
  Panel.move(0, 0, W, H);
  Panel.setPicture(PintaTwips(ImagenAdmin::Fondo, W, H, 3));
  for (platform::Label* l : {&LbPortada7, &NoExiste, &LblCam0, &LblCambio}) {
    l->setBackStyle(0);
    l->setFontName(QStringLiteral("Arial"));
    l->setFontBold(true);
    l->setFontSize(16);
    l->setAutoSize(true);
  }
  LbPortada7.setFontSize(24);
  EligeMes.setBorderStyle(0);
  EligeMes.setBackColor(ColorPanel);
  EligeMes.setWidth(5400);
  EligeMes.setHeight(600);
  CmdBajaMes.move(0, 0, 600, 600);
  CmdBajaMes.setCaption(QStringLiteral("<"));
  CmdSubeMes.move(4800, 0, 600, 600);
  CmdSubeMes.setCaption(QStringLiteral(">"));
  // The month caption leaves the automatic sizing set in the loop: with a fixed box and centred
  // text it stays between the arrows whatever the month's name. The box runs from 600 to 4800,
  // where the right arrow begins, and that arrow ends at the frame's width of 5400.
  LblCambio.setAutoSize(false);
  LblCambio.setAlignment(2);
  LblCambio.move(600, 120, 4200, 400);
  // These positions use the widths the labels have now, and AplicaTextos changes captions without
  // centring them again. EligeMes has to be placed before NoExiste, which hangs below it.
  LbPortada7.move(CentradoEn(W / 3, LbPortada7), H / 50);
  EligeMes.move(CentradoEn(2 * W / 3, EligeMes), H / 50);
  NoExiste.move(CentradoEn(2 * W / 3, NoExiste), EligeMes.top() + 1.1 * EligeMes.height());
  NoExiste.hide();
  // The columns of FilaCambio are made with spaces, so they line up only in a fixed-width font.
  ListaCambios.setFontName(QStringLiteral("Courier New"));
  ListaCambios.setFontSize(15.75);
  ListaCambios.setFontBold(true);
  ListaCambios.move(W / 20, H * 1.5 / 10, W * 18 / 20, H * 7 / 10);
  LblCam0.move(W / 20, H / 10);
  ImgAyuda5.setStretch(true);
  ImgAyuda5.move(W * 28 / 30, H / 40, W / 20, W / 20);
  ImgAyuda5.setPicture(PintaTwips(ImagenAdmin::Ayuda, W / 20, W / 20));
  CmdM5.setStretch(true);
  CmdM5.move(W / 40, H * 36 / 40, W / 6, H / 13);
  CmdM5.setPicture(PintaTwips(ImagenAdmin::Boton, W / 6, H / 13));
}

void PanelCambios::AplicaColores() {
  for (platform::Label* l : {&LbPortada7, &NoExiste, &LblCam0, &LblCambio}) l->setForeColor(ColorTexto);
  ListaCambios.setForeColor(ColorTexto);
  ListaCambios.setBackColor(ColorLista);
}

void PanelCambios::AplicaTextos() {
  const TextosAdmin& t = v_.textos_;
  LbPortada7.setCaption(t[Rotulo::TituloCambios]);
  NoExiste.setCaption(t[Rotulo::NoExiste]);
  LblCam0.setCaption(t[Rotulo::CabeceraCambios]);
  // The month is 0 until Abre has run, and texts may be applied before that. The names are indexed
  // by month number, 1 to 12.
  if (mes_ >= 1 && mes_ <= 12)
    LblCambio.setCaption(t.nombresMes[static_cast<std::size_t>(mes_)] + QStringLiteral("  ") + QString::number(anio_));
}

// The start month; when its log has vanished the month still shows, with the notice.
void PanelCambios::Abre() {
  // The fallback equals the start month, so a missing log leaves the date unchanged.
  anio_ = anioAnterior_ = v_.hoy_.year();
  mes_ = mesAnterior_ = v_.hoy_.month();
  AbreMesCambios();
  v_.Menu0.hide();
  Panel.show();
}

void PanelCambios::CambiaMes(int paso) {
  anioAnterior_ = anio_;
  mesAnterior_ = mes_;
  // Steps are of one month, so passing an end means landing on 0 or 13: one back from January 2024
  // gives December 2023.
  mes_ += paso;
  if (mes_ < 1) {
    mes_ = 12;
    --anio_;
  } else if (mes_ > 12) {
    mes_ = 1;
    ++anio_;
  }
  AbreMesCambios();
}

void PanelCambios::AbreMesCambios() {
  const QString ruta = RutaDiario(v_.rutas_.raizResultados, QDate(anio_, mes_, 1), LugarDiario::Administracion);
  if (platform::isFile(ruta)) {
    RellenaCambios(ruta);
  } else {
    // A month without a log is not entered: from March, with no file for April, the month goes to
    // 4 and back to 3. Pressing again tries April once more.
    anio_ = anioAnterior_;
    mes_ = mesAnterior_;
    NoExiste.show();
    // Switching off first makes the second call a real change from off to on, even when mensajero
    // was already enabled.
    v_.mensajero.setEnabled(false);
    v_.mensajero.setEnabled(true);
  }
  // Runs after both outcomes, so the caption names the month finally settled on, including a
  // restored one.
  AplicaTextos();
}

void PanelCambios::RellenaCambios(const QString& ruta) {
  // Clearing comes before reading, so a log that cannot be read leaves an empty list instead of
  // another month's rows.
  ListaCambios.clear();
  const std::optional<DiarioCambios> diario = LeeDiarioCambios(ruta);
  if (!diario) return;
  for (const RegistroCambio& r : diario->registros) {
    // A code outside the table of names still gets its row, with 25 blanks in place of the name.
    const QString nombre = r.codigo >= 0 && r.codigo < static_cast<int>(v_.textos_.nombresCambio.size())
                               ? v_.textos_.nombresCambio[static_cast<std::size_t>(r.codigo)]
                               : QString();
    ListaCambios.addItem(FilaCambio(r, nombre));
  }
}

QStringList PanelCambios::filas() const {
  QStringList f;
  for (int i = 0; i < ListaCambios.listCount(); ++i) f.append(ListaCambios.list(i));
  return f;
}

}  // namespace veq
