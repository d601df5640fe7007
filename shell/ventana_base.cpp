/*
 * Builds the base window of a test program from its declaration and ties its controls to their
 * handlers. The constructor creates and names the controls, connects the events and then asks the
 * declaration for a session. From then on a parameter value lives in both the parametros store and
 * its Dato box: PonValorFila writes the two together, while typing in a box comes back through
 * LeeDato. Texts reach the window through PonTexto, which sends them to the textos map or to a
 * control found by name. Most lookups here go by control name or row index, so names and array
 * elements must exist before they are used.
 */
#include "shell/ventana_base.h"

#include "common/numeros.h"

#include <QCoreApplication>

namespace veq {

using namespace platform;

// The order is binding. conectaEventos reads button names and takes the addresses of TexCmd
// elements, both of which creaControles sets up. The session comes last because its factory
// receives this window and may use controls that are already built and connected. When the
// declaration gives no factory, sesion keeps its initial state.
VentanaBase::VentanaBase(const DefinicionPrueba& definicion, const QString& carpetaEjecutable)
    : def(definicion), rutas(RutasDePrueba(carpetaEjecutable)) {
  creaControles();
  conectaEventos();
  if (def.creaSesion) sesion = def.creaSesion(*this);
}

VentanaBase::~VentanaBase() = default;

FontSpec FuenteArial(double puntos, bool negrita) {
  FontSpec f;
  f.name = QStringLiteral("Arial");
  f.points = puntos;
  f.bold = negrita;
  return f;
}

// Fonts the window is created with; TipoComando then gives every label and box its face.
FontSpec VentanaBase::fuente(double puntos, bool negrita) { return FuenteArial(puntos, negrita); }

// Looks up with constFind, so asking for an unknown key does not add it to the map. An unknown
// key, a negative index or an index past the end gives a null string. PonTexto stores a text given
// with index -1 at place 0, so it must be read back with 0, not with -1.
QString VentanaBase::texto(const QString& clave, int indice) const {
  const auto it = textos.constFind(clave);
  if (it == textos.constEnd() || indice < 0 || indice >= it->size()) return {};
  return it->at(indice);
}

// The flag goes up before anything else, so a second call, or one that arrives while the window is
// being hidden, returns at once and finPrograma runs at most once. The timers are stopped before
// hiding, and finPrograma comes last, when the window's own shutdown is done.
void VentanaBase::Termina() {
  if (terminado_) return;
  terminado_ = true;
  RelojInicio.setEnabled(false);
  mensajero.setEnabled(false);
  DetieneRelojesCapa();
  hide();
  if (finPrograma) finPrograma();
}

// The two parts are joined as they stand, with no separator put between them.
QString VentanaBase::RutaPreferencias() const { return rutas.carpetaPref + def.archivoPreferencias; }

// Searches the window's controls one by one; both name and index must match, so an array element
// is found only under its own index. Gives null when nothing matches, which PonTexto turns into a
// false result.
Control* VentanaBase::control(const QString& nombre, int indice) const {
  for (Control* c : controls())
    if (c->index() == indice && c->name() == nombre) return c;
  return nullptr;
}

// The rows come first and in their own order, so the limits of row i are at index i; the pairs
// without a row follow. With 5 rows and 2 extra pairs, the extras are at indices 5 and 6.
// creaControles fills minimos and maximos from this list, so they share the numbering.
std::vector<ParLimites> VentanaBase::LimitesDeFabrica() const {
  std::vector<ParLimites> pares;
  for (const FilaParametro& f : def.filas) pares.push_back({f.minimo, f.maximo});
  pares.insert(pares.end(), def.limitesSinFila.begin(), def.limitesSinFila.end());
  return pares;
}

int VentanaBase::FilaDeRol(RolFila rol, bool final) const { return parametros.fila(rol, final); }

float VentanaBase::ValorDeFila(int fila) const { return parametros.valor(fila); }

// The store receives the value even when the row has no box. While the box is written the flag is
// up, so a Change event raised by setText makes LeeDato return; without it the exact value would
// be replaced by one read back from its formatted text.
void VentanaBase::PonValorFila(int fila, float valor) {
  parametros.pon(fila, valor);
  if (!Dato.exists(fila)) return;
  escribiendoDato_ = true;
  Dato[fila].setText(TextoSimple(valor, separadorLocal));
  escribiendoDato_ = false;
}

// Called on every change of a box, so the store follows the operator while typing, half-written
// numbers included. No limits are applied here.
void VentanaBase::LeeDato(int fila) {
  if (escribiendoDato_ || !Dato.exists(fila)) return;
  parametros.pon(fila, Rdecimal(Dato[fila].text(), separadorLocal));
}

float VentanaBase::ValorDeRol(RolFila rol, bool final) const { return ValorDeFila(FilaDeRol(rol, final)); }

// Counts strips from 1 up to the given row. Each row opens a new strip, except a final row
// straight after another final one when finalesEnUnaFranja is set. With that set, rows normal,
// normal, final, final, normal give 1, 2, 3, 3, 4. A negative row gives 0, and a row past the end
// gives the last strip.
int VentanaBase::FranjaDeFila(int fila) const {
  int franja = 0;
  bool enFinales = false;
  for (int i = 0; i <= fila && i < static_cast<int>(def.filas.size()); ++i) {
    const bool final = def.finalesEnUnaFranja && def.filas[static_cast<size_t>(i)].final;
    if (!final || !enFinales) ++franja;
    enFinales = final;
  }
  return franja;
}

// One more than the last row's strip number, since strip 0 is counted too though no row takes it.
// The five rows that end on strip 4 give 5, plus franjasPropias; a declaration without rows starts
// from 1.
int VentanaBase::NumeroFranjas() const {
  return (def.filas.empty() ? 1 : FranjaDeFila(static_cast<int>(def.filas.size()) - 1) + 1) + def.franjasPropias;
}

// The case of the first letter chooses the target: lower case goes to the textos map, anything
// else to a control. For the map a negative index means 0 and the list grows with empty strings as
// needed: index 2 on a new key leaves places 0 and 1 empty. For a control the index is passed
// unchanged and must equal the control's own. False means an empty name or no such control.
bool VentanaBase::PonTexto(const QString& destino, int indice, const QString& valor) {
  if (destino.isEmpty()) return false;
  if (destino.at(0).isLower()) {
    QStringList& lista = textos[destino];
    const int i = indice < 0 ? 0 : indice;
    while (lista.size() <= i) lista.append(QString());
    lista[i] = valor;
    return true;
  }
  Control* c = control(destino, indice);
  if (!c) return false;
  c->setText(valor);
  return true;
}

// Pairs each toolbar button with a number that serves both as its default hover caption in TexCmd
// and as its frame in Marco. The numbers must stay distinct and within 0 to 11, the frames that
// creaControles adds.
std::vector<VentanaBase::BotonBarra> VentanaBase::barra() {
  return {{&CmdVuelve, 11}, {&CmdAjustes, 1},  {&CmdBorra, 2},    {&CmdGraba, 3},
          {&CmdLee, 4},     {&CmdProgreso, 5}, {&CmdImprime, 6},  {&CmdPrefe, 7},
          {&CmdBinaural, 8}, {&CmdExcel, 9},   {&CmdAyuda, 10},   {&CmdInicio, 0}};
}

// The result follows the order of the declaration, not that of barra(). Buttons are matched by
// name, so this works only once creaControles has named them; a declared name that matches no
// button is skipped.
std::vector<VentanaBase::BotonBarra> VentanaBase::BarraDeclarada() {
  std::vector<BotonBarra> botones;
  const std::vector<BotonBarra> todos = barra();
  for (const QString& nombre : def.barra)
    for (const BotonBarra& b : todos)
      if (b.boton->name() == nombre) botones.push_back(b);
  return botones;
}

void VentanaBase::creaControles() {
  setBackColor(rgb(37, 37, 37));

  // ---- names of the single controls (arrays are named by their declaration)
  struct Nombre {
    Control* c;
    const char* n;
  };
  const Nombre nombres[] = {
      {&Cabeza, "Cabeza"}, {&LblID, "LblID"}, {&IDPaciente, "IDPaciente"},
      {&CmdPrograma, "CmdPrograma"}, {&Ojo, "Ojo"}, {&Botones, "Botones"},
      {&CmdVuelve, "CmdVuelve"}, {&CmdAjustes, "CmdAjustes"}, {&CmdBorra, "CmdBorra"},
      {&CmdGraba, "CmdGraba"}, {&CmdLee, "CmdLee"}, {&CmdProgreso, "CmdProgreso"},
      {&CmdImprime, "CmdImprime"}, {&CmdPrefe, "CmdPrefe"}, {&CmdBinaural, "CmdBinaural"},
      {&CmdExcel, "CmdExcel"}, {&CmdAyuda, "CmdAyuda"}, {&CmdInicio, "CmdInicio"},
      {&FrmDatos, "FrmDatos"}, {&LblDatos, "LblDatos"}, {&LinDes, "LinDes"},
      {&Deslizador, "Deslizador"}, {&DatMenos, "DatMenos"}, {&DatMas, "DatMas"},
      {&LblMin, "LblMin"}, {&LblMax, "LblMax"}, {&ValorMin, "ValorMin"}, {&ValorMax, "ValorMax"},
      {&MinValor, "MinValor"}, {&MaxValor, "MaxValor"}, {&FrmResultados, "FrmResultados"},
      {&LblResultados, "LblResultados"}, {&FrmPrefe, "FrmPrefe"}, {&MensaF, "MensaF"},
      {&CmdOKPrefe, "CmdOKPrefe"}, {&CmdCancelPrefe, "CmdCancelPrefe"}, {&FrmGraba, "FrmGraba"},
      {&MensaG, "MensaG"}, {&CmdOKGraba, "CmdOKGraba"}, {&CmdCancelaG, "CmdCancelaG"},
      {&FrmImprime, "FrmImprime"}, {&MensaP, "MensaP"}, {&CmdOKPrint, "CmdOKPrint"},
      {&CmdCancelP, "CmdCancelP"}, {&CuadroFinal, "CuadroFinal"}, {&CmdSiF, "CmdSiF"},
      {&CmdNoF, "CmdNoF"}, {&CmdCancelF, "CmdCancelF"}, {&FrmBusca, "FrmBusca"},
      {&LblBusca, "LblBusca"}, {&IDBusca, "IDBusca"}, {&FileBusca, "FileBusca"},
      {&ListaFichBusca, "ListaFichBusca"}, {&CmdIniciaBusca, "CmdIniciaBusca"},
      {&CmdOKLee, "CmdOKLee"}, {&CmdBasura, "CmdBasura"}, {&CmdCancelaBusca, "CmdCancelaBusca"},
      {&Mensaje, "Mensaje"}, {&AreaMensaje, "AreaMensaje"},
  };
  // Must come before the toolbar block below, which compares button names with the declaration,
  // and before any search through control().
  for (const Nombre& n : nombres) n.c->setName(QString::fromLatin1(n.n));

  // ---- header
  Cabeza.setBackColor(rgb(37, 40, 80));
  for (Label* l : {&LblID, &IDPaciente, &CmdPrograma, &Ojo}) {
    l->setFont(fuente(12, true));
    l->setBackStyle(0);
    l->setAutoSize(true);
  }
  LblID.setText(QStringLiteral("ID:"));
  CmdPrograma.setAlignment(2);

  // ---- toolbar
  for (int i = 0; i <= 11; ++i) Marco.add(i);
  // All the buttons exist whatever the declaration says; those it leaves out are hidden together
  // with their frames, so code may still refer to them.
  for (const BotonBarra& b : barra()) {
    const bool declarado = def.barra.contains(b.boton->name());
    b.boton->setVisible(declarado);
    Marco[b.caption].setVisible(declarado);
  }
  for (Image* m : Marco.elements()) m->setStretch(true);
  // The buttons exist before their frames: bring them in front of the frame pictures.
  for (const BotonBarra& b : barra()) b.boton->zOrder(0);

  // ---- parameter panel
  FrmDatos.setBorderStyle(0);
  LblDatos.setText(QStringLiteral("Datos"));
  LblDatos.setAlignment(2);
  LblDatos.setFont(fuente(10, true));
  const int filas = static_cast<int>(def.filas.size());
  for (int i = 0; i < filas; ++i) {
    Shape& s = FilaD.add(i);
    s.setBackStyle(1);
    s.setBorderStyle(BorderStyle::Transparent);
    Label& l = LabelD.add(i);
    l.setBackStyle(0);
    l.setFont(fuente(9, true));
    TextBox& t = Dato.add(i);
    t.setFont(fuente(9));
    t.setBorderStyle(0);
    t.setAlignment(2);
  }
  for (const ParLimites& par : LimitesDeFabrica()) {
    minimos.push_back(par.minimo);
    maximos.push_back(par.maximo);
  }
  // The store must know the rows before PonValorFila writes their defaults, and the Dato boxes
  // must exist by then to show them. The Change handler is not connected yet at this point.
  parametros.Define(def.filas);
  for (int i = 0; i < filas; ++i) PonValorFila(i, def.filas[static_cast<size_t>(i)].defecto);
  // Rows that share a strip: every label in front of every row shape.
  for (Label* l : LabelD.elements()) l->zOrder(0);

  // ---- slider and bound boxes (hidden until a row is chosen)
  LinDes.setStretch(true);
  Deslizador.setStretch(true);
  for (Label* l : {&LblMin, &LblMax}) {
    l->setBackStyle(0);
    l->setAutoSize(true);
    l->setFont(fuente(9, true));
  }
  const CajasLimite& limites = def.disposicion.limites;
  for (Frame* f : {&ValorMin, &ValorMax}) {
    f->setBorderStyle(0);
    f->setWidth(limites.ancho);
    f->setHeight(limites.alto);
  }
  // Each of these arrays has a single element, at index 0 for the minimum and 1 for the maximum. A
  // text meant for them must carry that same index, because control() compares it.
  LabelMMin.add(0).setText(QStringLiteral("Valor mínimo"));
  LabelMMax.add(1).setText(QStringLiteral("Valor máximo"));
  const RectanguloTwips& rotulo = limites.rotulo;
  const RectanguloTwips& caja = limites.caja;
  for (Label* l : {&LabelMMin[0], &LabelMMax[1]}) {
    l->move(rotulo.izquierda, rotulo.arriba, rotulo.ancho, rotulo.alto);
    l->setFont(fuente(9, true));
    l->setBackStyle(0);
  }
  for (TextBox* t : {&MinValor, &MaxValor}) t->move(caja.izquierda, caja.arriba, caja.ancho, caja.alto);
  for (Control* c : std::initializer_list<Control*>{&LinDes, &Deslizador, &DatMenos, &DatMas,
                                                     &LblMin, &LblMax, &ValorMin, &ValorMax})
    c->hide();

  // ---- results panel
  FrmResultados.setBorderStyle(0);
  LblResultados.setText(QStringLiteral("Resultados"));
  LblResultados.setAlignment(2);
  LblResultados.setFont(fuente(10, true));
  for (int i = 0; i <= 2; ++i) {
    Label& l = LabelR.add(i);
    l.setBackStyle(0);
    l.setFont(fuente(9, true));
  }
  for (int i = 0; i <= 4; ++i) {
    Label& l = Resul.add(i);
    l.setAlignment(2);
    l.setFont(fuente(9, true));
  }

  // ---- small boxes
  for (Frame* f : {&FrmPrefe, &FrmGraba, &FrmImprime, &CuadroFinal, &FrmBusca}) {
    f->setBorderStyle(1);
    f->hide();
  }
  for (Label* l : {&MensaF, &MensaG, &MensaP}) l->setBackColor(rgb(255, 255, 255));
  for (int i = 3; i <= 5; ++i) LineaFinal.add(i).setAlignment(2);
  LineaFinal[3].setText(QStringLiteral("   Fin del programa"));
  LineaFinal[4].setText(QStringLiteral("  ¿Graba resultados en"));
  CmdSiF.setText(QStringLiteral("SI"));
  CmdNoF.setText(QStringLiteral("NO"));
  CmdCancelF.setText(QStringLiteral("Cancela"));
  CmdOKPrefe.setText(QStringLiteral("SI"));
  CmdCancelPrefe.setText(QStringLiteral("Cancela"));
  CmdOKGraba.setText(QStringLiteral("OK"));
  CmdCancelaG.setText(QStringLiteral("Cancela"));
  CmdOKPrint.setText(QStringLiteral("OK"));
  CmdCancelP.setText(QStringLiteral("Cancela"));
  Label1.add(0).setText(QStringLiteral("Nombre de fichero"));
  LblBusca.setText(QStringLiteral("Busca Resultados"));
  CmdIniciaBusca.setText(QStringLiteral("Busca"));
  CmdOKLee.setText(QStringLiteral("OK"));
  CmdBasura.setText(QStringLiteral("Borra"));
  CmdCancelaBusca.setText(QStringLiteral("Cancela"));
  // Places inside the boxes; the boxes themselves are placed by ColocaPantalla.
  FrmPrefe.setWidth(4800);
  FrmPrefe.setHeight(1800);
  MensaF.move(120, 120, 4560, 960);
  CmdOKPrefe.move(720, 1200, 1440, 420);
  CmdCancelPrefe.move(2640, 1200, 1440, 420);
  FrmGraba.setWidth(4800);
  FrmGraba.setHeight(1800);
  MensaG.move(120, 120, 4560, 960);
  CmdOKGraba.move(720, 1200, 1440, 420);
  CmdCancelaG.move(2640, 1200, 1440, 420);
  FrmImprime.setWidth(4800);
  FrmImprime.setHeight(1800);
  MensaP.move(120, 120, 4560, 960);
  CmdOKPrint.move(720, 1200, 1440, 420);
  CmdCancelP.move(2640, 1200, 1440, 420);
  CuadroFinal.setWidth(4800);
  CuadroFinal.setHeight(2100);
  // The elements are numbered 3 to 5, so 3 is subtracted to place them: tops at 120, 480 and 840.
  // The last ends at 1170, above the buttons at 1440.
  for (int i = 3; i <= 5; ++i) LineaFinal[i].move(120, 120 + (i - 3) * 360, 4560, 330);
  CmdSiF.move(240, 1440, 1320, 420);
  CmdNoF.move(1740, 1440, 1320, 420);
  CmdCancelF.move(3240, 1440, 1320, 420);
  FrmBusca.setWidth(5400);
  FrmBusca.setHeight(6000);

  // ---- message panel: a white area with three lines, as the program declares it
  const PanelMensaje& panel = def.disposicion.mensaje;
  Mensaje.setBorderStyle(1);
  Mensaje.move(0, 0, panel.ancho, panel.alto);
  Mensaje.hide();
  // The margin is taken off twice in each direction, once per side: a panel 6000 wide with a
  // margin of 100 leaves an area of 5800.
  AreaMensaje.move(panel.margen, panel.margen, panel.ancho - 2 * panel.margen, panel.alto - 2 * panel.margen);
  AreaMensaje.setBackColor(rgb(255, 255, 255));
  const RectanguloTwips& linea = panel.primeraLinea;
  for (int i = 0; i <= 2; ++i) {
    Label& l = Linea.add(i);
    l.move(linea.izquierda, linea.arriba + i * panel.paso, linea.ancho, linea.alto);
    l.setAlignment(2);
    l.setBackStyle(0);
    l.setForeColor(rgb(0, 0, 192));
    l.setFont(fuente(11, true));
  }

  // ---- hover captions 0..20, or up to the progress screen's first when it comes sooner
  for (int i = 0; i <= 20 && i < def.disposicion.captionSalirProgreso; ++i) {
    Label& l = TexCmd.add(i);
    l.setAutoSize(true);
    l.setFont(fuente(9, true));
    if (i <= 11) {
      l.setBackStyle(0);
    } else {
      l.setBackColor(syscolor::WindowBackground);
      l.setBorderStyle(1);
      l.setForeColor(rgb(0, 0, 192));
    }
    l.hide();
  }

  // ---- timers: the start-up timer runs once; the message timer runs from creation
  RelojInicio.setInterval(20);
  mensajero.setInterval(1000);
  mensajero.setEnabled(true);
}

// Handlers capture this and look up their members when the event arrives. Those of control arrays
// also receive the element's index, and the KeyPress ones take the key by reference, so the
// handler can change it.
void VentanaBase::conectaEventos() {
  Load = [this] { Form_Load(); };
  RelojInicio.onTimer = [this] { RelojInicio_Timer(); };
  mensajero.onTimer = [this] { mensajero_Timer(); };
  LblID.Click = [this] { LblID_Click(); };

  // Parameter panel and slider.
  FrmDatos.MouseDown = [this](int b, int s, double x, double y) { FrmDatos_MouseDown(b, s, x, y); };
  Dato.Click = [this](int i) { Dato_Click(i); };
  Dato.KeyPress = [this](int i, int& k) { Dato_KeyPress(i, k); };
  Dato.LostFocus = [this](int i) { Dato_LostFocus(i); };
  LabelD.Click = [this](int i) { LabelD_Click(i); };
  Deslizador.MouseDown = [this](int b, int s, double x, double y) { Deslizador_MouseDown(b, s, x, y); };
  Deslizador.MouseMove = [this](int b, int s, double x, double y) { Deslizador_MouseMove(b, s, x, y); };
  Deslizador.MouseUp = [this](int b, int s, double x, double y) { Deslizador_MouseUp(b, s, x, y); };
  DatMas.Click = [this] { DatMas_Click(); };
  DatMenos.Click = [this] { DatMenos_Click(); };
  LblMin.Click = [this] { LblMin_Click(); };
  LblMax.Click = [this] { LblMax_Click(); };
  ValorMin.Click = [this] { ValorMin_Click(); };
  ValorMax.Click = [this] { ValorMax_Click(); };
  LabelMMin.Click = [this](int) { LabelM_Click(); };
  LabelMMax.Click = [this](int) { LabelM_Click(); };
  MinValor.KeyPress = [this](int& k) { MinValor_KeyPress(k); };
  MinValor.LostFocus = [this] { MinValor_LostFocus(); };
  MaxValor.KeyPress = [this](int& k) { MaxValor_KeyPress(k); };
  MaxValor.LostFocus = [this] { MaxValor_LostFocus(); };

  // Search panel.
  CmdIniciaBusca.Click = [this] { CmdIniciaBusca_Click(); };
  IDBusca.KeyPress = [this](int& k) { IDBusca_KeyPress(k); };
  ListaFichBusca.Click = [this] { ListaFichBusca_Click(); };
  CmdOKLee.Click = [this] { CmdOKLee_Click(); };
  CmdBasura.Click = [this] { CmdBasura_Click(); };
  CmdCancelaBusca.Click = [this] { CmdCancelaBusca_Click(); };

  CmdInicio.Click = [this] {
    // Tested at the click, not when connecting: the session is created after this function runs,
    // and a program may have none.
    if (sesion) sesion->Inicia();
  };
  MouseMove = [this](int b, int s, double x, double y) { Form_MouseMove(b, s, x, y); };
  Dato.Change = [this](int i) { LeeDato(i); };
  // Hover captions of the toolbar.
  for (const BotonBarra& b : barra()) {
    // A caption number in leyendasBarra replaces the button's default; if a button is listed
    // twice, the last entry wins. Only the hover text changes, since the frame keeps using the
    // default number. The handler captures c by value because it outlives this loop.
    int c = b.caption;
    for (const auto& [nombre, leyenda] : def.leyendasBarra)
      if (nombre == b.boton->name()) c = leyenda;
    b.boton->MouseMove = [this, c](int, int, double, double) { MuestraTexCmd(c); };
    if (TexCmd.exists(c)) b.boton->setHoverCaption(&TexCmd[c]);  // gone when the pointer leaves
  }
}

}  // namespace veq
