/*
 * Adds, changes, deletes and prints doctors. Clicking a row loads that doctor into the boxes and
 * keeps its index in elegido_, while the add button sets nuevo_; those two decide what
 * GuardaDoctor does. CompruebaDoctor judges the record first; then saving and deleting follow one
 * order: edit a copy of the table, write it, adopt it in memory, refill the list and log the
 * change. The real access code lives in clave_, and the box and the list show only asterisks.
 */
#include "admin/panel_doctores.h"

#include <cmath>

#include "admin/maqueta.h"
#include "admin/ventana_admin.h"
#include "common/diario_cambios.h"
#include "common/doctores.h"
#include "common/numeros.h"
#include "platform/clock.h"

namespace veq {

namespace {
// The mask of an access code in the list: the codes are never shown.
const QString kMascara = QStringLiteral("****");
}  // namespace

// Clashes with other doctors are reported ahead of format faults, and lack of room comes last.
// propio is the index of the doctor being changed, or empty for a new one.
ChoqueDoctor CompruebaDoctor(const FichaDoctor& ficha, const ListaDoctores& lista, std::optional<std::size_t> propio) {
  ChoqueDoctor choque = ChoqueDoctor::Ninguno;
  for (std::size_t i = 0; i < lista.doctores.size(); ++i) {
    // Without this skip, a doctor saved with the same id, name or code would clash with its own
    // stored record.
    if (propio && *propio == i) continue;
    const FichaDoctor& d = lista.doctores[i];
    // The tests are independent and the loop runs to the end, so the last match wins. If one
    // doctor shares both id and code, Clave is returned; if doctor 0 shares the code and doctor 2
    // the id, ID is.
    if (d.id == ficha.id) choque = ChoqueDoctor::ID;
    if (d.nombre == ficha.nombre) choque = ChoqueDoctor::Nombre;
    if (d.clave == ficha.clave) choque = ChoqueDoctor::Clave;
  }
  if (choque != ChoqueDoctor::Ninguno) return choque;
  if (ficha.id.isEmpty() || ficha.id.size() > LargoMaximoIDDoctor || !IDDoctorValido(ficha.id))
    return ChoqueDoctor::IDNoValido;
  if (!ClaveTecleable(ficha.clave) || !ClaveDoctorAdmisible(ficha.clave, lista)) return ChoqueDoctor::ClaveNoValida;
  // Only an addition needs room. With the table full, existing doctors can still be changed.
  if (!propio && static_cast<int>(lista.doctores.size()) >= CapacidadDoctores) return ChoqueDoctor::SinSitio;
  return ChoqueDoctor::Ninguno;
}

// Fixed columns for a fixed-width font: 2 spaces, 5 for the id, 7 for the mask and 3 spaces put
// the name at column 17. A longer id is not cut and pushes the rest to the right. The mask has
// four characters whatever the length of the code.
QString FilaDoctor(const FichaDoctor& ficha) {
  return QStringLiteral("  ") + ficha.id.rightJustified(5) + kMascara.rightJustified(7) + QStringLiteral("   ") +
         ficha.nombre;
}

PanelDoctores::PanelDoctores(VentanaAdmin& ventana)
    : v_(ventana),
      Panel(ventana.Menu[3]),
      LbPortada3(Panel),
      ListaDoctores(static_cast<platform::Container&>(Panel)),
      ListDoc(ListaDoctores),
      CmdPrintDoctores(ListaDoctores),
      CabeDoc(ListaDoctores, "CabeDoc"),
      DatosDoctor(static_cast<platform::Container&>(Panel)),
      DatDoc(DatosDoctor, "DatDoc"),
      LblDoc(DatosDoctor, "LblDoc"),
      LabelN12(DatosDoctor),
      LabelN13(DatosDoctor),
      LabelN14(DatosDoctor),
      LabelN15(DatosDoctor),
      LabelN18(DatosDoctor),
      FrmBorra(static_cast<platform::Container&>(Panel)),
      Lineas3(FrmBorra),
      Lineas4(FrmBorra),
      CmdBorra(FrmBorra),
      CmdCancelB(FrmBorra),
      CmdM3(Panel, "CmdM3"),
      LblM3(Panel, "LblM3"),
      ImgAyuda3(Panel) {
  // The array elements are created here because Coloca and AplicaTextos index them directly.
  for (int i = 0; i < 4; ++i) {
    CabeDoc.add(i);
    CmdM3.add(i);
    LblM3.add(i);
  }
  for (int i = 0; i < 3; ++i) {
    DatDoc.add(i);
    LblDoc.add(i);
  }
  // The picture and its label act as one button, so both pass the same index to MenuDoctores.
  CmdM3.Click = [this](int i) { MenuDoctores(i); };
  LblM3.Click = [this](int i) { MenuDoctores(i); };
  ListDoc.Click = [this] { ListDoc_Click(); };
  CmdBorra.Click = [this] { Borra(); };
  CmdCancelB.Click = [this] { FrmBorra.hide(); };
  CmdPrintDoctores.Click = [this] { Imprime(); };
  DatDoc.KeyPress = [this](int i, int& k) {
    if (k == 27) {
      k = 0;
      DatDoc[i].setText(QString());
      // Emptying the box is not enough for the code: clave_ is what gets saved, so it has to be
      // cleared too.
      if (i == 2) clave_.clear();
      return;
    }
    // The id and name boxes handle their own keys; only the code box is managed here.
    if (i != 2) return;
    // The code box keeps the code itself and shows one mask character for each.
    if (k == 8)
      clave_.chop(1);
    else if (clave_.size() < LargoClave && CaracterDeClave(QChar(k)))
      clave_ += QChar(k);
    // The key is consumed so that the box does not insert it. The text is then rebuilt from the
    // length: three characters in clave_ show as three asterisks. Refused characters, and those
    // past LargoClave, leave it unchanged.
    k = 0;
    DatDoc[2].setText(QString(clave_.size(), u'*'));
  };
}

void PanelDoctores::Coloca() {
  const double W = std::floor(v_.width()), H = std::floor(v_.height());
  // This has to run first, because the positions of the list and of the delete box below are taken
  // from CmdM3[0].
  ColocaMarcoLista(Panel, CmdM3, LblM3, ImgAyuda3, LbPortada3, W, H);
  const double ancho = std::min(W / 2, 10800.0);
  ListaDoctores.setBorderStyle(0);
  // The list is centred, then shifted right by half of the button's right edge. With W 20000 and
  // that edge at 3000, it is 10000 wide and starts at 5000 + 1500 = 6500.
  ListaDoctores.move(std::floor((W - ancho) / 2) + std::floor((CmdM3[0].left() + CmdM3[0].width()) / 2), H * 4 / 20,
                     ancho, H * 15 / 20);
  ListaDoctores.show();
  ListDoc.setFontName(QStringLiteral("Courier New"));
  ListDoc.setFontSize(15.75);
  ListDoc.setFontBold(true);
  ListDoc.move(120, 1400, ancho - 240, H * 15 / 20 - 1700);
  CmdPrintDoctores.setStretch(true);
  CmdPrintDoctores.move(ancho - 720, 120, 600, 600);
  CmdPrintDoctores.setPicture(PintaTwips(ImagenAdmin::Impresora, 600, 600));
  for (int i = 0; i < 4; ++i) EstiloRotulo(CabeDoc[i], i == 0 ? 16 : 13);
  CabeDoc[0].move(240, 120);
  // Headings follow the columns of FilaDoctor at 190 units per character, so the name goes at 240
  // + 17 * 190 = 3470. The code heading, index 3, stands before the name heading, index 2; a
  // change to the row layout has to be matched here.
  CabeDoc[1].move(240 + 3 * 190, 900);
  CabeDoc[3].move(240 + 9 * 190, 900);
  CabeDoc[2].move(240 + 17 * 190, 900);
  DatosDoctor.setBorderStyle(0);
  DatosDoctor.setBackColor(ColorPanel);
  // The panel fills the space left of the list with a margin of 240 on each side, but never gets
  // narrower than 3000. With the list at 6500 it is 6020 wide and ends at 6260.
  DatosDoctor.move(240, H * 10 / 20, std::max(3000.0, ListaDoctores.left() - 480), 4800);
  // The name box takes what is left: it starts at 1800 and ends 300 before the panel's edge,
  // unless the minimum of 1500 applies.
  const double anchos[] = {1500, std::max(1500.0, DatosDoctor.width() - 2100), 1500};
  for (int i = 0; i < 3; ++i) {
    EstiloRotulo(LblDoc[i], 12);
    LblDoc[i].move(240, 240 + i * 720);
    DatDoc[i].setFontName(QStringLiteral("Arial"));
    DatDoc[i].setFontSize(14);
    DatDoc[i].setFontBold(true);
    DatDoc[i].move(1800, 180 + i * 720, anchos[i], 480);
  }
  // Typing is limited to the same length that CompruebaDoctor accepts.
  DatDoc[0].setMaxLength(LargoMaximoIDDoctor);
  for (platform::Label* l : {&LabelN12, &LabelN13, &LabelN14, &LabelN15, &LabelN18}) EstiloRotulo(*l, 11);
  // The hints share two lines: N12, N14 and N18 at 2520, N13 and N15 at 2880. Calls to Pistas must
  // show at most one label of each group, or their texts overlap.
  LabelN12.move(240, 2520);
  LabelN13.move(240, 2880);
  LabelN14.move(240, 2520);
  LabelN18.move(240, 2520);
  LabelN15.move(240, 2880);
  FrmBorra.setBorderStyle(0);
  FrmBorra.setBackColor(ColorMarco);
  FrmBorra.move(CmdM3[0].left(), CmdM3[0].top(), DatosDoctor.width(), 2700);
  for (platform::Label* l : {&Lineas3, &Lineas4}) EstiloRotulo(*l, 12);
  Lineas3.move(240, 240);
  Lineas4.move(240, 720);
  CmdBorra.move(240, 1560, 1800, 600);
  CmdCancelB.move(2400, 1560, 1800, 600);
  FrmBorra.hide();
}

void PanelDoctores::AplicaColores() {
  for (platform::Label* l : {&LbPortada3, &LabelN12, &LabelN13, &LabelN14, &LabelN15, &LabelN18, &Lineas3, &Lineas4})
    l->setForeColor(ColorTexto);
  for (auto* l : CabeDoc.elements()) l->setForeColor(ColorTexto);
  for (auto* l : LblDoc.elements()) l->setForeColor(ColorTexto);
  for (auto* l : LblM3.elements()) l->setForeColor(ColorTexto);
  ListaDoctores.setBackColor(ColorPanel);
  ListDoc.setBackColor(ColorLista);
  ListDoc.setForeColor(ColorTexto);
}

void PanelDoctores::AplicaTextos() {
  const TextosAdmin& t = v_.textos_;
  LbPortada3.setCaption(t[Rotulo::Menu1]);
  CabeDoc[0].setCaption(t[Rotulo::ListaDoctores]);
  CabeDoc[1].setCaption(t[Rotulo::CodigoCorto]);
  CabeDoc[2].setCaption(t[Rotulo::Nombre]);
  CabeDoc[3].setCaption(t[Rotulo::ClaveDoctor]);
  LblDoc[0].setCaption(t[Rotulo::Codigo]);
  LblDoc[1].setCaption(t[Rotulo::Nombre]);
  LblDoc[2].setCaption(t[Rotulo::ClaveDoctor]);
  LabelN12.setCaption(t[Rotulo::LabelN12]);
  LabelN13.setCaption(t[Rotulo::LabelN13]);
  LabelN14.setCaption(t[Rotulo::LabelN14]);
  LabelN15.setCaption(t[Rotulo::LabelN15]);
  LabelN18.setCaption(t[Rotulo::LabelN18]);
  Lineas4.setCaption(t[Rotulo::Lineas4]);
  CmdBorra.setCaption(t[Rotulo::CmdBorra]);
  CmdCancelB.setCaption(t[Rotulo::CmdCancelB]);
  // The order matches the cases of MenuDoctores: add, delete, save and leave.
  const Rotulo botones[] = {Rotulo::AltaDoctor, Rotulo::BajaDoctor, Rotulo::GuardaCambios, Rotulo::Clave5};
  for (int i = 0; i < 4; ++i) LblM3[i].setCaption(t[botones[i]]);
}

void PanelDoctores::Pistas(bool n12, bool n13, bool n14, bool n15, bool n18) {
  LabelN12.setVisible(n12);
  LabelN13.setVisible(n13);
  LabelN14.setVisible(n14);
  LabelN15.setVisible(n15);
  LabelN18.setVisible(n18);
}

// Picture and label are switched together, since a click on either one triggers the action.
void PanelDoctores::HabilitaBorrar(bool borrar, bool guardar) {
  CmdM3[1].setEnabled(borrar);
  LblM3[1].setEnabled(borrar);
  CmdM3[2].setEnabled(guardar);
  LblM3[2].setEnabled(guardar);
}

void PanelDoctores::Abre() {
  v_.Menu0.hide();
  Panel.show();
  HabilitaBorrar(false, false);
  Pistas(true, true, false, false, false);
  RellenaDoctores();
  DatosDoctor.show();
  for (int i = 0; i < 3; ++i) DatDoc[i].setText(QString());
  clave_.clear();
}

// Rows are added in table order without gaps, so a row's index is also the doctor's index.
// ListDoc_Click relies on this.
void PanelDoctores::RellenaDoctores() {
  ListDoc.clear();
  for (const FichaDoctor& d : v_.doctores_.doctores) ListDoc.addItem(FilaDoctor(d));
}

QStringList PanelDoctores::filas() const {
  QStringList f;
  for (int i = 0; i < ListDoc.listCount(); ++i) f.append(ListDoc.list(i));
  return f;
}

void PanelDoctores::MenuDoctores(int boton) {
  switch (boton) {
    case 0:
      // With nuevo_ set, GuardaDoctor ignores any earlier choice in elegido_. Refilling the list
      // also drops the highlighted row.
      nuevo_ = true;
      RellenaDoctores();
      for (int i = 0; i < 3; ++i) DatDoc[i].setText(QString());
      clave_.clear();
      HabilitaBorrar(false, true);
      Pistas(false, false, false, true, true);
      DatDoc[0].setFocus();
      break;
    case 1:
      // The index is checked against the present size, because it may date from before the table
      // changed. Nothing is deleted here; the confirmation box leads on to Borra.
      if (!elegido_ || *elegido_ >= v_.doctores_.doctores.size()) return;
      Lineas3.setCaption(v_.textos_.mensajes[11] + u' ' + v_.doctores_.doctores[*elegido_].nombre);
      FrmBorra.show();
      FrmBorra.zOrder(0);
      break;
    case 2:
      // The save reads the boxes and clave_, so it has to come before they are emptied. They are
      // emptied whatever its result.
      GuardaDoctor();
      Pistas(true, true, false, false, false);
      for (int i = 0; i < 3; ++i) DatDoc[i].setText(QString());
      clave_.clear();
      break;
    case 3:
      Panel.hide();
      FrmBorra.hide();
      v_.OcultaAyuda();
      v_.Menu0.show();
      break;
    default: break;
  }
}

void PanelDoctores::ListDoc_Click() {
  const int fila = ListDoc.listIndex();
  if (fila < 0 || fila >= static_cast<int>(v_.doctores_.doctores.size())) return;
  // The click turns the next save into a change of this doctor and cancels an addition that was
  // under way.
  elegido_ = static_cast<std::size_t>(fila);
  nuevo_ = false;
  const FichaDoctor& d = v_.doctores_.doctores[*elegido_];
  DatDoc[0].setText(d.id);
  DatDoc[1].setText(d.nombre);
  // Loading the stored code lets the user change only the id or the name and save without typing
  // the code again.
  clave_ = d.clave;
  DatDoc[2].setText(QString(clave_.size(), u'*'));
  HabilitaBorrar(true, true);
  Pistas(false, false, true, true, false);
}

void PanelDoctores::GuardaDoctor() {
  const TextosAdmin& t = v_.textos_;
  // A change needs a chosen index that still exists. With neither a change nor an addition in
  // hand, the method ends without a message.
  const bool cambio = !nuevo_ && elegido_ && *elegido_ < v_.doctores_.doctores.size();
  if (!nuevo_ && !cambio) return;
  // The code comes from clave_, as the box holds only asterisks. The record takes the code second
  // and the name third, which differs from the order of the boxes.
  const FichaDoctor ficha{DatDoc[0].text(), clave_, DatDoc[1].text()};
  const ChoqueDoctor choque = CompruebaDoctor(ficha, v_.doctores_, cambio ? elegido_ : std::nullopt);
  const QString titulo = t.mensajes[cambio ? 5 : 6];
  switch (choque) {
    case ChoqueDoctor::Ninguno: break;
    case ChoqueDoctor::ID:
    case ChoqueDoctor::Nombre:
    case ChoqueDoctor::Clave: {
      // palabra is the index of the field's word in camposDoctor: 0 for the id, 2 for the name, 3
      // for the code. The code also takes a different opening message, 35 instead of 36.
      const int palabra = choque == ChoqueDoctor::ID ? 0 : choque == ChoqueDoctor::Nombre ? 2 : 3;
      v_.MuestraMensaje(titulo, QString(),
                        t.mensajes[palabra == 3 ? 35 : 36] + u' ' + t.camposDoctor[static_cast<std::size_t>(palabra)] +
                            t.mensajes[7]);
      RellenaDoctores();
      return;
    }
    case ChoqueDoctor::IDNoValido: v_.MuestraMensaje(titulo, QString(), t.mensajes[MensajeIDDoctor]); return;
    case ChoqueDoctor::ClaveNoValida: v_.MuestraMensaje(titulo, QString(), t.mensajes[MensajeClaveDoctor]); return;
    case ChoqueDoctor::SinSitio: v_.MuestraMensaje(titulo, QString(), t.mensajes[MensajeSinSitio]); return;
  }
  // The veq:: prefix is needed because the member ListaDoctores, a picture box, hides the type of
  // the same name. Work is done on a copy, so a failed write leaves the table in memory unchanged.
  veq::ListaDoctores lista = v_.doctores_;
  int posicion = 0;
  if (cambio) {
    lista.doctores[*elegido_] = ficha;
    // Positions passed to the log count from 1: changing index 2 gives 3, and adding to a table of
    // four gives 5.
    posicion = static_cast<int>(*elegido_) + 1;
  } else {
    lista.doctores.push_back(ficha);
    posicion = static_cast<int>(lista.doctores.size());
  }
  QString error;
  if (!GrabaDoctores(v_.rutaDoctores_, lista, &error)) {
    v_.AvisaEscritura(error);
    return;
  }
  v_.doctores_ = std::move(lista);
  RellenaDoctores();
  const RegistroCambio registro = cambio ? CambioDatosDoctor(posicion, ficha.id, ficha.nombre)
                                         : CambioAltaDoctor(posicion, ficha.id, ficha.nombre);
  // The doctor is already stored at this point; a log failure is reported without taking the
  // change back.
  if (!AnotaCambio(v_.rutaDiario_, v_.hoy_, platform::clock().now().time(), registro, &error)) v_.AvisaEscritura(error);
  if (cambio)
    v_.MuestraMensaje(QString(), ficha.nombre, QString());
  else
    v_.MuestraMensaje(t.mensajes[23], QString(), t.mensajes[16]);
}

void PanelDoctores::Borra() {
  FrmBorra.hide();
  if (!elegido_ || *elegido_ >= v_.doctores_.doctores.size()) return;
  // The record is copied, not referenced, because its id and name are still needed for the log and
  // the message after the table has been replaced.
  const FichaDoctor d = v_.doctores_.doctores[*elegido_];
  const int posicion = static_cast<int>(*elegido_) + 1;
  veq::ListaDoctores lista = v_.doctores_;
  lista.doctores.erase(lista.doctores.begin() + static_cast<std::ptrdiff_t>(*elegido_));
  QString error;
  // As in GuardaDoctor, the shortened table is adopted only once it has been written; otherwise
  // the doctor remains in memory and in the list.
  if (!GrabaDoctores(v_.rutaDoctores_, lista, &error)) {
    v_.AvisaEscritura(error);
    return;
  }
  v_.doctores_ = std::move(lista);
  RellenaDoctores();
  for (int i = 0; i < 3; ++i) DatDoc[i].setText(QString());
  clave_.clear();
  if (!AnotaCambio(v_.rutaDiario_, v_.hoy_, platform::clock().now().time(), CambioBajaDoctor(posicion, d.id, d.nombre),
                   &error))
    v_.AvisaEscritura(error);
  v_.MuestraMensaje(v_.textos_.mensajes[8] + d.nombre, QString(), v_.textos_.mensajes[14]);
}

// The printed rows are those of the visible list, so the codes go out masked. The same lines are
// kept in impreso_ before they are sent to the window for printing.
void PanelDoctores::Imprime() {
  QStringList l{QString(), QString(),
                QString(12, u' ') + CabeDoc[0].caption() + QString(10, u' ') + v_.fechaTexto_, QString(),
                QString(12, u' ') + CabeDoc[1].caption() + QStringLiteral("  ") + CabeDoc[3].caption() +
                    QStringLiteral("  ") + CabeDoc[2].caption()};
  for (const QString& fila : filas()) l.append(QString(8, u' ') + fila);
  impreso_ = l;
  v_.Imprime(l);
}

}  // namespace veq
