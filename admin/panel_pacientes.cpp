/*
 * Lists, adds, renames, joins and deletes patients. A row number of ListPac is also the index into
 * v_.pacientes_, so reordering or replacing that table is followed by RellenaListaID, which
 * rebuilds the rows and drops the selection. A change runs from a button to a store function that
 * returns a ResultadoCambio; Aplica then takes the new table into memory or reports the error. The
 * test counts in v_.pruebas_ are kept apart from the table and have to be adjusted before Aplica
 * redraws the rows.
 */
#include "admin/panel_pacientes.h"

#include <cmath>

#include "admin/maqueta.h"
#include "admin/ventana_admin.h"
#include "common/cambios_pacientes.h"
#include "common/numeros.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/printer.h"

namespace veq {

// An ID of 3 characters is padded to 12, a name of 8 brings the row to 20, and a count of one
// digit leaves 58 - 20 - 1 = 37 blanks between them. Nothing is cut: an ID of more than 10
// characters or a very long name pushes what follows to the right.
QString FilaPaciente(const FichaPaciente& ficha, int pruebas) {
  QString fila = QStringLiteral("  ") + ficha.id;
  fila = fila.leftJustified(12) + ficha.nombre;
  const QString cuenta = QString::number(pruebas);
  const qsizetype blancos = std::max<qsizetype>(1, 58 - fila.size() - cuenta.size());
  return fila + QString(blancos, u' ') + cuenta;
}

namespace {

void EstiloCaja(platform::TextBox& t, double ancho) {
  t.setFontName(QStringLiteral("Arial"));
  t.setFontSize(14);
  t.setFontBold(true);
  t.setWidth(ancho);
  t.setHeight(480);
}

// The date comes from the caller, the time from the clock at the moment of the call, so the value
// is built anew for each change.
DiarioCambio Diario(const QString& ruta, const QDate& inicio) { return {ruta, inicio, platform::clock().now().time()}; }

}  // namespace

// The casts to Container choose the constructor that takes a parent; a plain PictureBox argument
// would match the copy constructor better. Members are built in the order the class declares them,
// so a container has to stay declared before the controls placed in it.
PanelPacientes::PanelPacientes(VentanaAdmin& ventana)
    : v_(ventana),
      Panel(ventana.Menu[2]),
      LbPortada2(Panel),
      ListaPacientes(static_cast<platform::Container&>(Panel)),
      ListPac(ListaPacientes),
      CmdPrintPacientes(ListaPacientes),
      CabePac(Panel, "CabePac"),
      Opcion(Panel),
      DatosPaciente(static_cast<platform::Container&>(Panel)),
      DNI0(DatosPaciente),
      Nombre0(DatosPaciente),
      NumPruebas(DatosPaciente),
      LabelN1(DatosPaciente),
      LabelN2(DatosPaciente),
      LabelN16(DatosPaciente),
      LabelN17(DatosPaciente),
      YaEsta(DatosPaciente),
      UnePacientes(static_cast<platform::Container&>(Panel)),
      MensaUne(UnePacientes),
      CmdUnePac(UnePacientes),
      CmdCancelUne(UnePacientes),
      FrmBorra(static_cast<platform::Container&>(Panel)),
      Lineas3(FrmBorra),
      Lineas4(FrmBorra),
      CmdBorra(FrmBorra),
      CmdCancelB(FrmBorra),
      CmdM2(Panel, "CmdM2"),
      LblM2(Panel, "LblM2"),
      ImgAyuda2(Panel),
      Nuevo(ventana.Menu[1]),
      LbPortada1(Nuevo),
      FrmNuevo(static_cast<platform::Container&>(Nuevo)),
      DNI1(FrmNuevo),
      Nombre1(FrmNuevo),
      LabelN8(FrmNuevo),
      LabelN9(FrmNuevo),
      YaEsta2(FrmNuevo),
      CmdIncluye(Nuevo),
      LblIncluye(Nuevo),
      CmdM1(Nuevo),
      ImgAyuda6(Nuevo) {
  for (int i = 0; i < 8; ++i) CabePac.add(i);
  for (int i = 0; i < 4; ++i) {
    CmdM2.add(i);
    LblM2.add(i);
  }
  CmdM2.Click = [this](int i) { MenuPacientes(i); };
  LblM2.Click = [this](int i) { MenuPacientes(i); };
  CmdIncluye.Click = [this] { IncluyePaciente(); };
  LblIncluye.Click = [this] { IncluyePaciente(); };
  CmdM1.Click = [this] {
    Nuevo.hide();
    Panel.show();
  };
  ListPac.Click = [this] { ListPac_Click(); };
  CabePac.Click = [this](int i) {
    // A click on the order already in force is ignored, which keeps the selection that Ordena
    // would clear.
    if (i == 6 && !v_.ordenPorID_) Ordena(true);
    if (i == 7 && v_.ordenPorID_) Ordena(false);
  };
  Opcion.Click = [this] { Ordena(!v_.ordenPorID_); };
  CmdUnePac.Click = [this] {
    UnePacientes.hide();
    // The join uses the values kept when the question was asked, not the edit boxes, whose
    // contents may have changed since.
    CambiaID(pendienteAnterior_, pendienteNuevo_, pendienteNombre_, true);
  };
  CmdCancelUne.Click = [this] {
    // Declining the join gives up the whole edit: the refill empties the boxes and drops the
    // selection.
    UnePacientes.hide();
    RellenaListaID();
  };
  CmdBorra.Click = [this] { Borra(); };
  CmdCancelB.Click = [this] { FrmBorra.hide(); };
  CmdPrintPacientes.Click = [this] { Imprime(); };
  RelojYaesta.setInterval(1000);
  RelojYaesta.onTimer = [this] { OcultaAvisos(); };
}

void PanelPacientes::OcultaAvisos() {
  // Switching the timer off here makes each warning last for one tick of 1000 ms instead of the
  // timer running on.
  RelojYaesta.setEnabled(false);
  YaEsta.hide();
  YaEsta2.hide();
}

// Positions are partly fractions of the window and partly fixed measures. A label is styled before
// it is centred, because the centre is worked out from its width.
void PanelPacientes::Coloca() {
  const double W = std::floor(v_.width()), H = std::floor(v_.height());
  // Menu(1), the new patient.
  Nuevo.hide();
  Nuevo.move(0, 0, W, H);
  Nuevo.setPicture(PintaTwips(ImagenAdmin::Fondo, W, H, 2));
  EstiloRotulo(LbPortada1, 24);
  LbPortada1.move(Centra(0, W, LbPortada1.width()), H / 10);
  FrmNuevo.setBorderStyle(0);
  FrmNuevo.setBackColor(ColorPanel);
  FrmNuevo.move(Centra(0, W, 9000), Centra(0, H, 3600), 9000, 3600);
  EstiloCaja(DNI1, 3000);
  DNI1.move(600, 600);
  EstiloCaja(Nombre1, 7800);
  Nombre1.move(600, 1500);
  for (platform::Label* l : {&LabelN8, &LabelN9, &YaEsta2}) EstiloRotulo(*l, 11);
  LabelN8.move(3800, 700);
  LabelN9.move(600, 2300);
  YaEsta2.move(600, 2900);
  YaEsta2.hide();
  CmdIncluye.setStretch(true);
  CmdIncluye.move(Centra(0, W, W / 3), H * 7.65 / 10, W / 3, H * 13 / 160);
  CmdIncluye.setPicture(PintaTwips(ImagenAdmin::Boton, W / 3, H * 13 / 160));
  EstiloRotulo(LblIncluye, 16);
  LblIncluye.move(Centra(0, W, LblIncluye.width()), H * 7.65 / 10 + H * 3 / 160);
  CmdM1.setStretch(true);
  CmdM1.move(W / 40, H * 18 / 20, W * 4.3 / 20, H / 16);
  CmdM1.setPicture(PintaTwips(ImagenAdmin::Boton, W * 4.3 / 20, H / 16));
  ImgAyuda6.setStretch(true);
  ImgAyuda6.move(W * 28 / 30, H / 35, W / 22, W / 22);
  ImgAyuda6.setPicture(PintaTwips(ImagenAdmin::Ayuda, W / 22, W / 22));

  // Menu(2), the list and the editor.
  ColocaMarcoLista(Panel, CmdM2, LblM2, ImgAyuda2, LbPortada2, W, H);
  // The list takes 62 % of the width up to a limit: W = 20000 gives 12400, while W = 30000 would
  // give 18600 and is held at 14400. The editor and both question boxes get their width from what
  // remains.
  const double anchoLista = std::min(W * 0.62, 14400.0);
  ListaPacientes.setBorderStyle(0);
  ListaPacientes.move(W - anchoLista - 120, H * 4 / 20, anchoLista, H * 15 / 20);
  ListaPacientes.show();
  ListPac.setFontName(QStringLiteral("Courier New"));
  ListPac.setFontSize(15.75);
  ListPac.setFontBold(true);
  ListPac.move(120, 1400, anchoLista - 240, H * 15 / 20 - 1700);
  CmdPrintPacientes.setStretch(true);
  CmdPrintPacientes.move(anchoLista - 720, 120, 600, 600);
  CmdPrintPacientes.setPicture(PintaTwips(ImagenAdmin::Impresora, 600, 600));
  for (int i = 0; i < 8; ++i) EstiloRotulo(CabePac[i], i == 0 ? 16 : 13);
  CabePac[0].move(240, 120);
  // The headings follow the columns of FilaPaciente: ID after 2 characters, name after 12, count
  // near 52. A character of Courier New is 0.6 of the font size, here 9.45 points or 189 twips,
  // hence the step of 190. A change of the list's font or of the row format has to be carried over
  // to these figures.
  CabePac[1].move(240 + 2 * 190, 900);
  CabePac[2].move(240 + 12 * 190, 900);
  CabePac[3].move(240 + 52 * 190, 900);
  CabePac[4].move(anchoLista / 2, 120);
  CabePac[5].move(W * 2 / 30, H * 2 / 40);
  CabePac[6].move(W * 6 / 30, H / 40);
  CabePac[7].move(W * 6 / 30, H * 3 / 40);
  Opcion.setStretch(true);
  // The mark stands level with heading 6 or 7, whichever order is in force; Ordena and Aplica move
  // it between the same two heights.
  Opcion.move(W * 5.3 / 30, v_.ordenPorID_ ? H / 40 : H * 3 / 40, 300, 300);
  Opcion.setPicture(PintaTwips(ImagenAdmin::Marca, 300, 300));
  DatosPaciente.setBorderStyle(0);
  DatosPaciente.setBackColor(ColorPanel);
  DatosPaciente.move(240, H * 21 / 40, W - anchoLista - 600, 4200);
  EstiloCaja(DNI0, 2400);
  DNI0.move(240, 240);
  EstiloCaja(Nombre0, W - anchoLista - 1200);
  Nombre0.move(240, 900);
  for (platform::Label* l : {&NumPruebas, &LabelN1, &LabelN2, &LabelN16, &LabelN17, &YaEsta}) EstiloRotulo(*l, 11);
  NumPruebas.move(240, 1560);
  LabelN2.move(240, 2160);
  LabelN1.move(240, 2520);
  // These two share their places with LabelN2 and LabelN1; HabilitaEdicion shows one pair and
  // hides the other, so they do not overlap on screen.
  LabelN16.move(240, 2160);
  LabelN17.move(240, 2520);
  YaEsta.move(240, 3200);
  YaEsta.hide();
  UnePacientes.setBorderStyle(0);
  UnePacientes.setBackColor(ColorMarco);
  // The same corner and width as the editor, so the join question covers the boxes it asks about.
  UnePacientes.move(240, H * 21 / 40, W - anchoLista - 600, 3000);
  EstiloRotulo(MensaUne, 12);
  MensaUne.setAutoSize(false);
  MensaUne.setWordWrap(true);
  MensaUne.move(240, 240, W - anchoLista - 1080, 1500);
  CmdUnePac.move(240, 2000, 1800, 600);
  CmdCancelUne.move(2400, 2000, 1800, 600);
  UnePacientes.hide();
  FrmBorra.setBorderStyle(0);
  FrmBorra.setBackColor(ColorMarco);
  FrmBorra.move(CmdM2[0].left(), CmdM2[0].top(), W - anchoLista - 600, 2700);
  for (platform::Label* l : {&Lineas3, &Lineas4}) EstiloRotulo(*l, 12);
  Lineas3.move(240, 240);
  Lineas4.move(240, 720);
  CmdBorra.move(240, 1560, 1800, 600);
  CmdCancelB.move(2400, 1560, 1800, 600);
  FrmBorra.hide();
}

void PanelPacientes::AplicaColores() {
  for (platform::Label* l : {&LbPortada1, &LbPortada2, &NumPruebas, &LabelN1, &LabelN2, &LabelN16, &LabelN17, &LabelN8,
                             &LabelN9, &MensaUne, &Lineas3, &Lineas4, &LblIncluye})
    l->setForeColor(ColorTexto);
  for (auto* l : CabePac.elements()) l->setForeColor(ColorTexto);
  for (auto* l : LblM2.elements()) l->setForeColor(ColorTexto);
  for (platform::Label* l : {&YaEsta, &YaEsta2}) {
    l->setBackStyle(1);
    l->setBackColor(ColorLista);
    l->setForeColor(ColorTexto);
  }
  ListaPacientes.setBackColor(ColorPanel);
  ListPac.setBackColor(ColorLista);
  ListPac.setForeColor(ColorTexto);
}

void PanelPacientes::AplicaTextos() {
  const TextosAdmin& t = v_.textos_;
  LbPortada1.setCaption(t[Rotulo::NuevoPaciente]);
  LbPortada2.setCaption(t[Rotulo::Menu0]);
  LblIncluye.setCaption(t[Rotulo::LblIncluye]);
  CabePac[0].setCaption(t[Rotulo::ListaPacientes]);
  CabePac[1].setCaption(QStringLiteral("ID"));
  CabePac[2].setCaption(t[Rotulo::Nombre]);
  CabePac[3].setCaption(QStringLiteral("Tests"));
  CabePac[5].setCaption(t[Rotulo::OrdenarPor]);
  CabePac[6].setCaption(QStringLiteral("ID"));
  CabePac[7].setCaption(t[Rotulo::Nombre]);
  LabelN1.setCaption(t[Rotulo::LabelN1]);
  LabelN2.setCaption(t[Rotulo::LabelN2]);
  LabelN16.setCaption(t[Rotulo::LabelN16]);
  LabelN17.setCaption(t[Rotulo::LabelN17]);
  LabelN8.setCaption(t[Rotulo::LabelN8]);
  LabelN9.setCaption(t[Rotulo::LabelN9]);
  MensaUne.setCaption(t[Rotulo::PreguntaUne0] + u'\n' + t[Rotulo::PreguntaUne1]);
  CmdUnePac.setCaption(t[Rotulo::CmdUnePac]);
  CmdCancelUne.setCaption(t[Rotulo::CmdCancelUne]);
  Lineas4.setCaption(t[Rotulo::Lineas4]);
  CmdBorra.setCaption(t[Rotulo::CmdBorra]);
  CmdCancelB.setCaption(t[Rotulo::CmdCancelB]);
  // The order is that of the cases in MenuPacientes: add, delete, save, leave.
  const Rotulo botones[] = {Rotulo::AltaPaciente, Rotulo::BajaPaciente, Rotulo::GuardaCambios, Rotulo::Clave5};
  for (int i = 0; i < 4; ++i) LblM2[i].setCaption(t[botones[i]]);
  CabePac[4].setCaption(QString::number(v_.pacientes_.pacientes.size()) + u' ' + t.mensajes[0]);
}

// Buttons 1 and 2, delete and save, act on the chosen row and are therefore enabled only while
// there is one. The two pairs of hints change over with them.
void PanelPacientes::HabilitaEdicion(bool si) {
  for (int i : {1, 2}) {
    CmdM2[i].setEnabled(si);
    LblM2[i].setEnabled(si);
  }
  LabelN1.setVisible(!si);
  LabelN2.setVisible(!si);
  LabelN16.setVisible(si);
  LabelN17.setVisible(si);
}

void PanelPacientes::Abre() {
  v_.Menu0.hide();
  Panel.show();
  HabilitaEdicion(false);
  RellenaListaID();
  DNI1.setText(QString());
  Nombre1.setText(QString());
}

void PanelPacientes::RellenaListaID() {
  ListPac.clear();
  NumPruebas.setCaption(QString());
  for (const FichaPaciente& p : v_.pacientes_.pacientes) ListPac.addItem(FilaPaciente(p, v_.pruebasDe(p.id)));
  CabePac[4].setCaption(QString::number(v_.pacientes_.pacientes.size()) + u' ' + v_.textos_.mensajes[0]);
  // The old index may now point to another patient, so the selection goes with the old rows and
  // the editing buttons are disabled.
  elegido_.reset();
  HabilitaEdicion(false);
  for (platform::TextBox* t : {&DNI0, &Nombre0, &DNI1, &Nombre1}) t->setText(QString());
}

QStringList PanelPacientes::filas() const {
  QStringList f;
  for (int i = 0; i < ListPac.listCount(); ++i) f.append(ListPac.list(i));
  return f;
}

void PanelPacientes::MenuPacientes(int boton) {
  switch (boton) {
    case 0:
      Panel.hide();
      Nuevo.show();
      DNI1.setFocus();
      break;
    case 1:
      // Without a chosen row there is nobody to ask about. The button only opens the question;
      // Borra does the deletion once it is confirmed.
      if (!elegido_) return;
      Lineas3.setCaption(v_.textos_.mensajes[12] + u' ' + v_.pacientes_.pacientes[*elegido_].id);
      FrmBorra.show();
      FrmBorra.zOrder(0);
      break;
    case 2:
      ModificaPaciente();
      DNI1.setText(QString());
      Nombre1.setText(QString());
      break;
    case 3:
      Panel.hide();
      // Open questions are closed along with the panel, otherwise they would still be there when
      // it is next shown.
      FrmBorra.hide();
      UnePacientes.hide();
      v_.OcultaAyuda();
      v_.Menu0.show();
      break;
    default: break;
  }
}

// Sets the warnings of both panels, since the new-patient panel and the editor share this method
// and just the one on the visible panel is seen. True picks the texts for an ID with nothing left
// after cleaning, false those for an ID already in the table.
void PanelPacientes::Avisa(bool invalido) {
  const TextosAdmin& t = v_.textos_;
  YaEsta.setCaption(invalido ? t[Rotulo::LabelN4] : t[Rotulo::LabelN3]);
  YaEsta2.setCaption(invalido ? t[Rotulo::LabelN7] : t[Rotulo::LabelN6]);
  YaEsta.show();
  YaEsta2.show();
  // Off before on, so that a warning raised while another is still showing starts the timer again.
  RelojYaesta.setEnabled(false);
  RelojYaesta.setEnabled(true);
}

void PanelPacientes::Aplica(const ResultadoCambio& r, const QString& linea0, const QString& linea2) {
  // On failure the table in memory, the selection and the boxes stay as they were, so the operator
  // can try again.
  if (!r.hecho()) {
    v_.AvisaEscritura(r.error);
    return;
  }
  v_.pacientes_ = r.lista;
  if (!v_.ordenPorID_) {
    // Stored changes sort by ID: the list shows that order from now on.
    v_.ordenPorID_ = true;
    Opcion.move(Opcion.left(), std::floor(v_.height()) / 40);
  }
  RellenaListaID();
  Nuevo.hide();
  Panel.show();
  v_.MuestraMensaje(linea0, QString(), linea2);
}

void PanelPacientes::IncluyePaciente() {
  const QString id = FiltraID(DNI1.text());
  v_.pacienteActual_ = id;
  if (id.isEmpty()) {
    Avisa(true);
    return;
  }
  // Both ID boxes show the cleaned ID, the form in which it is looked up and stored.
  DNI1.setText(id);
  DNI0.setText(id);
  // An ID already in the table is not added twice: the existing patient becomes the current one,
  // the stored name replaces the typed one, and nothing is written.
  if (const std::optional<std::size_t> k = BuscaPaciente(v_.pacientes_, id)) {
    v_.pacienteElegido_ = true;
    Nombre1.setText(v_.pacientes_.pacientes[*k].nombre);
    Avisa(false);
    return;
  }
  v_.pacienteElegido_ = true;
  const QString nombre = Nombre1.text();
  const ResultadoCambio r =
      AnadePaciente(v_.pacientes_, {id, nombre}, v_.rutaPacientes_, Diario(v_.rutaDiario_, v_.hoy_));
  Aplica(r, v_.textos_.mensajes[17], v_.textos_.mensajes[18]);
}

void PanelPacientes::ListPac_Click() {
  const int fila = ListPac.listIndex();
  // A click can arrive with no row selected, listIndex being -1 then; such a click changes
  // nothing.
  if (fila < 0 || fila >= static_cast<int>(v_.pacientes_.pacientes.size())) return;
  elegido_ = static_cast<std::size_t>(fila);
  const FichaPaciente& p = v_.pacientes_.pacientes[*elegido_];
  v_.pacienteActual_ = p.id;
  v_.pacienteElegido_ = true;
  DNI0.setText(p.id);
  Nombre0.setText(p.nombre);
  v_.Paciente.setCaption(QStringLiteral("ID: ") + p.id);
  v_.Paciente.show();
  NumPruebas.setCaption(v_.textos_.mensajes[25] + QString::number(v_.pruebasDe(p.id)));
  HabilitaEdicion(true);
}

// Saving has four outcomes: an ID empty after cleaning is refused, an unchanged ID stores the name
// alone, an ID held by another patient opens the join question, and a free ID is changed at once
// through CambiaID.
void PanelPacientes::ModificaPaciente() {
  if (!elegido_ || *elegido_ >= v_.pacientes_.pacientes.size()) return;
  // Copied rather than referenced, because the table is replaced when the change is applied.
  const QString anterior = v_.pacientes_.pacientes[*elegido_].id;
  const QString nuevo = FiltraID(DNI0.text());
  const QString nombre = Nombre0.text();
  v_.pacienteActual_ = nuevo;
  if (nuevo.isEmpty()) {
    Avisa(true);
    return;
  }
  DNI1.setText(nuevo);
  DNI0.setText(nuevo);
  if (nuevo == anterior) {
    // Only the name (an ID that differs only by characters the cleaning drops is the same ID).
    const ResultadoCambio r =
        CambiaNombrePaciente(v_.pacientes_, *elegido_, nombre, v_.rutaPacientes_, Diario(v_.rutaDiario_, v_.hoy_));
    Aplica(r, v_.textos_.mensajes[15], v_.textos_.mensajes[16]);
    return;
  }
  if (const std::optional<std::size_t> k = BuscaPaciente(v_.pacientes_, nuevo)) {
    Nombre1.setText(v_.pacientes_.pacientes[*k].nombre);
    // The request is kept until CmdUnePac or CmdCancelUne answers the question; nothing has been
    // changed so far.
    pendienteAnterior_ = anterior;
    pendienteNuevo_ = nuevo;
    pendienteNombre_ = nombre;
    UnePacientes.show();
    UnePacientes.zOrder(0);
    return;
  }
  CambiaID(anterior, nuevo, nombre, false);
}

// An ID change, or a join into an existing patient (which keeps its entry and its name; the
// entry that goes is recorded as a deletion and the join as an ID change, as the hub records
// it). The result files follow; nothing is changed when one of their new names is taken.
void PanelPacientes::CambiaID(const QString& anterior, const QString& nuevo, const QString& nombre, bool unir) {
  PlanCambioPaciente plan = PlaneaCambioPaciente(v_.pacientes_, anterior, nuevo, unir, v_.rutas_.raizResultados, QString());
  // The typed name belongs to the entry only in a plain ID change. In a join, the entry found
  // under the new ID is the other patient's, whose name must survive.
  if (!unir)
    for (FichaPaciente& f : plan.lista.pacientes)
      if (f.id == nuevo) f.nombre = nombre;
  // Sorting has to come before the search: the journal record carries the entry's place in the
  // sorted list, counted from 1, so index 4 is recorded as 5 and an entry not found as 0.
  OrdenaPacientes(plan.lista);
  const std::optional<std::size_t> k = BuscaPaciente(plan.lista, nuevo);
  const QString nombreFinal = k ? plan.lista.pacientes[*k].nombre : nombre;
  plan.registros.push_back(CambioIDPaciente(k ? static_cast<int>(*k) + 1 : 0, nuevo, nombreFinal, anterior));
  const ResultadoCambio r = CambiaIDPaciente(plan, v_.rutaPacientes_, Diario(v_.rutaDiario_, v_.hoy_));
  if (r.estado == EstadoCambio::Choques) {
    QStringList nombres;
    for (const RenombreResultado& c : r.choques) nombres.append(c.nuevo);
    platform::messageBox(v_.textos_.mensajes[MensajeChoques] + u'\n' + nombres.join(QStringLiteral(", ")),
                         platform::MessageButtons::Ok, platform::MessageIcon::Warning);
    // The refill discards the edit, so the boxes again match the unchanged table.
    RellenaListaID();
    return;
  }
  if (r.hecho()) {
    // The counts follow the files.
    const int pruebas = v_.pruebas_.take(anterior);
    if (pruebas) v_.pruebas_[nuevo] += pruebas;
  }
  if (unir)
    Aplica(r, v_.textos_.mensajes[1], v_.textos_.mensajes[2]);
  else
    Aplica(r, v_.textos_.mensajes[15], v_.textos_.mensajes[16]);
}

// Sorts the table in memory itself, not just the rows shown, so that row numbers and table indexes
// stay equal. The refill then clears the selection, whose index belonged to the former order.
void PanelPacientes::Ordena(bool porID) {
  v_.ordenPorID_ = porID;
  if (porID)
    OrdenaPacientes(v_.pacientes_);
  else
    OrdenaNombres(v_.pacientes_);
  RellenaListaID();
  const double H = std::floor(v_.height());
  Opcion.move(Opcion.left(), porID ? H / 40 : H * 3 / 40);
}

void PanelPacientes::Borra() {
  FrmBorra.hide();
  if (!elegido_ || *elegido_ >= v_.pacientes_.pacientes.size()) return;
  // The ID is needed after the deletion, for the count and the message, when the index no longer
  // leads to this patient.
  const QString id = v_.pacientes_.pacientes[*elegido_].id;
  const ResultadoCambio r =
      BorraPaciente(v_.pacientes_, *elegido_, v_.rutaPacientes_, Diario(v_.rutaDiario_, v_.hoy_), QString());
  if (r.hecho()) v_.pruebas_.remove(id);
  Aplica(r, v_.textos_.mensajes[13] + u' ' + id, v_.textos_.mensajes[14]);
}

void PanelPacientes::Imprime() {
  QStringList l{QString(), QString(),
                QString(8, u' ') + CabePac[0].caption() + QString(10, u' ') + v_.fechaTexto_, QString(),
                QString(8, u' ') + CabePac[1].caption() + QStringLiteral("  ") + CabePac[2].caption() +
                    QString(15, u' ') + CabePac[3].caption()};
  // The rows are taken from the list box, so the print has the order and the counts on screen;
  // eight blanks form the left margin.
  for (const QString& fila : filas()) l.append(QString(8, u' ') + fila);
  impreso_ = l;
  v_.Imprime(l);
}

}  // namespace veq
