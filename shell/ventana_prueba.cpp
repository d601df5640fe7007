#include "shell/ventana_prueba.h"

#include <QCoreApplication>

namespace veq {

using namespace platform;

namespace {

// Fonts the window is created with; TipoComando then gives every label and box its face.
FontSpec fuente(double puntos, bool negrita = false) {
  FontSpec f;
  f.name = QStringLiteral("Arial");
  f.points = puntos;
  f.bold = negrita;
  return f;
}

}  // namespace

VentanaPrueba::VentanaPrueba(const DefinicionPrueba& definicion, const QString& carpetaEjecutable)
    : def(definicion), rutas(RutasDePrueba(carpetaEjecutable)) {
  creaControles();
  conectaEventos();
  creaControlesSesion();
  creaControlesResultados();
  if (def.preparaControles) def.preparaControles(*this);
  if (def.creaParte) parte = def.creaParte(*this);
}

VentanaPrueba::~VentanaPrueba() = default;

QString VentanaPrueba::texto(const QString& clave, int indice) const {
  const auto it = textos.constFind(clave);
  if (it == textos.constEnd() || indice < 0 || indice >= it->size()) return {};
  return it->at(indice);
}

void VentanaPrueba::Termina() {
  if (terminado_) return;
  terminado_ = true;
  RelojInicio.setEnabled(false);
  mensajero.setEnabled(false);
  Metro.setEnabled(false);
  hide();
  if (finPrograma) finPrograma();
}

Control* VentanaPrueba::control(const QString& nombre, int indice) const {
  for (Control* c : controls())
    if (c->index() == indice && c->name() == nombre) return c;
  return nullptr;
}

bool VentanaPrueba::PonTexto(const QString& destino, int indice, const QString& valor) {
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

std::vector<VentanaPrueba::BotonBarra> VentanaPrueba::barra() {
  return {{&CmdVuelve, 11}, {&CmdAjustes, 1},  {&CmdBorra, 2},    {&CmdGraba, 3},
          {&CmdLee, 4},     {&CmdProgreso, 5}, {&CmdImprime, 6},  {&CmdPrefe, 7},
          {&CmdBinaural, 8}, {&CmdExcel, 9},   {&CmdAyuda, 10},   {&CmdInicio, 0}};
}

std::vector<VentanaPrueba::BotonBarra> VentanaPrueba::columnaOpciones() {
  return {{&CmdPuntero, 12},  {&CmdTactil, 13},   {&CmdSonido, 14}, {&CmdLeyendas, 15},
          {&CmdFijacion, 16}, {&CmdTipoFija, 17}, {&CmdFlash, 18},  {&CmdLado, 20},
          {&CmdSimetria, 19}};
}

void VentanaPrueba::creaControles() {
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
      {&CmdPuntero, "CmdPuntero"}, {&CmdTactil, "CmdTactil"}, {&CmdSonido, "CmdSonido"},
      {&CmdLeyendas, "CmdLeyendas"}, {&CmdFijacion, "CmdFijacion"},
      {&CmdTipoFija, "CmdTipoFija"}, {&CmdFlash, "CmdFlash"}, {&CmdLado, "CmdLado"},
      {&CmdSimetria, "CmdSimetria"},
      {&FrmDatos, "FrmDatos"}, {&LblDatos, "LblDatos"}, {&LinDes, "LinDes"},
      {&Deslizador, "Deslizador"}, {&DatMenos, "DatMenos"}, {&DatMas, "DatMas"},
      {&LblMin, "LblMin"}, {&LblMax, "LblMax"}, {&ValorMin, "ValorMin"},
      {&ValorMax, "ValorMax"}, {&MinValor, "MinValor"}, {&MaxValor, "MaxValor"},
      {&FrmOpciones, "FrmOpciones"}, {&LblOpciones, "LblOpciones"}, {&Tmusic, "Tmusic"},
      {&Tvideo, "Tvideo"}, {&FrmColor, "FrmColor"}, {&LblColor, "LblColor"},
      {&FrmResultados, "FrmResultados"}, {&LblResultados, "LblResultados"},
      {&Campo, "Campo"}, {&FijaCampo, "FijaCampo"}, {&LineC1, "LineC1"},
      {&LineC2, "LineC2"}, {&Valores, "Valores"}, {&Binaurales, "Binaurales"},
      {&ListaMusic, "ListaMusic"}, {&ListaVideo, "ListaVideo"}, {&FrmNormal, "FrmNormal"},
      {&LblNormal, "LblNormal"}, {&ShN, "ShN"}, {&Label4, "Label4"},
      {&CmdVerNor, "CmdVerNor"}, {&CmdOKNorm, "CmdOKNorm"}, {&FrmSyntonic, "FrmSyntonic"},
      {&LblSyntonic, "LblSyntonic"}, {&ShS, "ShS"}, {&CmdVerSyn, "CmdVerSyn"},
      {&CmdOKSyn, "CmdOKSyn"}, {&FrmPrefe, "FrmPrefe"}, {&MensaF, "MensaF"},
      {&CmdOKPrefe, "CmdOKPrefe"}, {&CmdCancelPrefe, "CmdCancelPrefe"},
      {&FrmGraba, "FrmGraba"}, {&MensaG, "MensaG"}, {&CmdOKGraba, "CmdOKGraba"},
      {&CmdCancelaG, "CmdCancelaG"}, {&FrmImprime, "FrmImprime"}, {&MensaP, "MensaP"},
      {&CmdOKPrint, "CmdOKPrint"}, {&CmdCancelP, "CmdCancelP"},
      {&CuadroFinal, "CuadroFinal"}, {&CmdSiF, "CmdSiF"}, {&CmdNoF, "CmdNoF"},
      {&CmdCancelF, "CmdCancelF"}, {&FrmBusca, "FrmBusca"}, {&LblBusca, "LblBusca"},
      {&IDBusca, "IDBusca"}, {&FileBusca, "FileBusca"}, {&ListaFichBusca, "ListaFichBusca"},
      {&CmdIniciaBusca, "CmdIniciaBusca"}, {&CmdOKLee, "CmdOKLee"},
      {&CmdBasura, "CmdBasura"}, {&CmdCancelaBusca, "CmdCancelaBusca"},
      {&Tablero, "Tablero"}, {&LbNum, "LbNum"}, {&LbAcFa, "LbAcFa"},
      {&FrmProgreso, "FrmProgreso"}, {&CmdClose, "CmdClose"},
      {&CmdPrintProg, "CmdPrintProg"}, {&Syntonic, "Syntonic"}, {&Entra, "Entra"},
      {&Mensaje, "Mensaje"}, {&AreaMensaje, "AreaMensaje"},
  };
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

  // ---- toolbar and option column
  for (int i = 0; i <= 11; ++i) Marco.add(i);
  for (int i : {12, 13, 14, 15, 16, 17, 18, 19, 20}) MarcoOpcion.add(i);
  for (const BotonBarra& b : barra()) b.boton->setVisible(b.caption != 9 || def.botonExcel);
  Marco[9].setVisible(def.botonExcel);
  for (const BotonBarra& b : columnaOpciones()) {
    const bool usado = def.botonesOpcion.contains(b.boton->name());
    b.boton->setVisible(usado);
    MarcoOpcion[b.caption].setVisible(usado);
  }
  for (Image* m : Marco.elements()) m->setStretch(true);
  for (Image* m : MarcoOpcion.elements()) m->setStretch(true);
  // The buttons exist before their frames: bring them in front of the frame pictures.
  for (const BotonBarra& b : barra()) b.boton->zOrder(0);
  for (const BotonBarra& b : columnaOpciones()) b.boton->zOrder(0);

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
    t.setText(def.filas[static_cast<size_t>(i)].defecto);
    minimos.push_back(def.filas[static_cast<size_t>(i)].minimo);
    maximos.push_back(def.filas[static_cast<size_t>(i)].maximo);
  }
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
  for (Frame* f : {&ValorMin, &ValorMax}) {
    f->setBorderStyle(0);
    f->setWidth(1800);
    f->setHeight(720);
  }
  LabelMMin.add(0).setText(QStringLiteral("Valor mínimo"));
  LabelMMax.add(1).setText(QStringLiteral("Valor máximo"));
  for (Label* l : {&LabelMMin[0], &LabelMMax[1]}) {
    l->move(60, 30, 1680, 300);
    l->setFont(fuente(9, true));
    l->setBackStyle(0);
  }
  MinValor.move(60, 360, 1680, 300);
  MaxValor.move(60, 360, 1680, 300);
  for (Control* c : std::initializer_list<Control*>{&LinDes, &Deslizador, &DatMenos, &DatMas,
                                                     &LblMin, &LblMax, &ValorMin, &ValorMax})
    c->hide();

  // ---- options panel
  FrmOpciones.setBorderStyle(0);
  LblOpciones.setText(QStringLiteral("Opciones"));
  LblOpciones.setAlignment(2);
  LblOpciones.setFont(fuente(10, true));
  for (int i = 0; i <= 4; ++i) {
    Shape& s = FilaO.add(i);
    s.setBackStyle(1);
    s.setBorderStyle(BorderStyle::Transparent);
  }
  for (int i = 0; i <= 5; ++i) {
    Label& l = LabelO.add(i);
    l.setBackStyle(0);
    l.setAutoSize(true);
    l.setFont(fuente(9, true));
  }
  for (Label* l : {&Tmusic, &Tvideo}) {
    l->setBackStyle(0);
    l->setAutoSize(true);
    l->setFont(fuente(9, true));
  }

  // ---- colour panel
  FrmColor.setBorderStyle(0);
  LblColor.setAlignment(2);
  LblColor.setFont(fuente(10, true));
  for (int t = 0; t <= 2; ++t) {
    Shape& s = FilaC.add(t);
    s.setBackStyle(1);
    s.setBorderStyle(BorderStyle::Transparent);
    Label& l = LblCol.add(t);
    l.setBackStyle(0);
    l.setFont(fuente(9, true));
    Label& m = ColFig.add(t);
    m.setBorderStyle(1);
  }
  LblCol[0].setText(QStringLiteral("Fondo"));
  LblCol[1].setText(QStringLiteral("Flash"));
  LblCol[2].setText(QStringLiteral("Fijación"));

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

  // ---- preview
  PizarraMuestra.add(2).hide();
  FijaCampo.setShape(ShapeKind::Circle);
  FijaCampo.setFillStyle(FillStyle::Solid);
  FijaCampo.hide();
  LineC1.hide();
  LineC2.hide();
  Valores.setBackStyle(0);
  Valores.setAutoSize(true);
  Valores.setFont(fuente(10, true));

  // ---- media lists
  for (ListBox* l : {&Binaurales, &ListaMusic, &ListaVideo}) {
    l->hide();
    l->setFont(fuente(9));
  }

  // ---- swatch panels: 48 normal and 32 syntonic swatches, hidden until a table fills them
  FrmNormal.setBorderStyle(0);
  FrmNormal.hide();
  LblNormal.setText(QStringLiteral("Colores normales"));
  LblNormal.setFont(fuente(10, true));
  for (int i = 0; i <= UltimoNormalMaximo + ColoresExtraNormal; ++i) {
    Label& l = ColNor.add(i);
    l.setBorderStyle(1);
    l.move(120 + (i % 8) * 600, 480 + (i / 8) * 600, 540, 540);
    l.hide();
  }
  ShN.setBorderWidth(4);
  ShN.hide();
  Label4.setWordWrap(true);
  Label4.setBackStyle(0);
  CmdVerNor.setText(QStringLiteral("Ver"));
  CmdOKNorm.setText(QStringLiteral("Cerrar"));
  FrmSyntonic.setBorderStyle(0);
  FrmSyntonic.hide();
  LblSyntonic.setText(QStringLiteral("Fototerapia"));
  LblSyntonic.setFont(fuente(10, true));
  for (int i = 0; i <= UltimoSyntonicMaximo; ++i) {
    Label& l = ColSyn.add(i);
    l.setBorderStyle(1);
    l.move(120 + (i % 8) * 600, 480 + (i / 8) * 720, 540, 540);
    l.hide();
    Label& n = LbSyn.add(i);
    n.setBackStyle(0);
    n.setAlignment(2);
    n.move(120 + (i % 8) * 600, 480 + (i / 8) * 720, 540, 300);
    n.hide();
  }
  ShS.setBorderWidth(4);
  ShS.hide();
  CmdVerSyn.setText(QStringLiteral("Ver"));
  CmdOKSyn.setText(QStringLiteral("Cerrar"));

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
  for (int i = 3; i <= 5; ++i) LineaFinal[i].move(120, 120 + (i - 3) * 360, 4560, 330);
  CmdSiF.move(240, 1440, 1320, 420);
  CmdNoF.move(1740, 1440, 1320, 420);
  CmdCancelF.move(3240, 1440, 1320, 420);
  FrmBusca.setWidth(5400);
  FrmBusca.setHeight(6000);

  // ---- board, patch boxes and instruction boxes of a session
  Tablero.hide();
  Tablero.setBorderStyle(0);
  Pizarra.add(0).hide();
  Pizarra.add(1).hide();
  LbNum.hide();
  LbAcFa.hide();
  for (int a = 0; a <= 2; ++a) {
    PictureBox& caja = Aviso.add(a);
    caja.hide();
    caja.setWidth(7200);
    caja.setHeight(3000);
    Label2[static_cast<size_t>(a)] = std::make_unique<ControlArray<Label>>(caja, "Label2");
  }
  // Touch box 2 holds Label2(0..4), mouse box 0 Label2(5..9), position box 1 Label2(10..14).
  const int primera[3] = {5, 10, 0};
  for (int a = 0; a <= 2; ++a)
    for (int k = 0; k < 5; ++k) {
      Label& l = Label2[static_cast<size_t>(a)]->add(primera[a] + k);
      l.setBackStyle(0);
      l.setWordWrap(true);
      l.move(240, 240 + k * 540, 6720, 480);
    }

  // ---- progress screen (captions only for now)
  FrmProgreso.setBorderStyle(0);
  FrmProgreso.hide();
  const char* ficheros[] = {"Sesiones", "% Aciertos", "T. medio"};
  for (int i = 0; i <= 2; ++i) LblFicheros.add(i).setText(QString::fromUtf8(ficheros[i]));
  ChkColor.add(0).setText(QStringLiteral("Porcentaje de aciertos"));
  ChkColor.add(1).setText(QStringLiteral("Tiempo medio de respuesta"));
  const char* prog[] = {"antes", "después", "Tiempo"};
  for (int i = 0; i <= 2; ++i) LblProg.add(i).setText(QString::fromUtf8(prog[i]));
  for (int i : {21, 22}) {
    Label& l = TexCmdProg.add(i);
    l.setBackStyle(0);
    l.setAutoSize(true);
    l.setForeColor(rgb(0, 0, 192));
    l.hide();
  }
  TexCmdProg[21].setText(QStringLiteral(" Exit "));
  TexCmdProg[22].setText(QStringLiteral(" Print "));

  // ---- full-window colour, answer box
  Syntonic.hide();
  Syntonic.setBorderStyle(0);
  Entra.hide();

  // ---- message panel: 5535 x 1815 twips, three lines of 4815 x 375
  Mensaje.setBorderStyle(1);
  Mensaje.move(0, 0, 5535, 1815);
  Mensaje.hide();
  AreaMensaje.move(120, 120, 5295, 1575);
  AreaMensaje.setBackColor(rgb(255, 255, 255));
  for (int i = 0; i <= 2; ++i) {
    Label& l = Linea.add(i);
    l.move(240, 240 + i * 240, 4815, 375);
    l.setAlignment(2);
    l.setBackStyle(0);
    l.setForeColor(rgb(0, 0, 192));
    l.setFont(fuente(11, true));
  }

  // ---- hover captions 0..20
  for (int i = 0; i <= 20; ++i) {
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
  Metro.setInterval(1000);
}

void VentanaPrueba::conectaEventos() {
  Load = [this] { Form_Load(); };
  MouseMove = [this](int b, int s, double x, double y) { Form_MouseMove(b, s, x, y); };
  RelojInicio.onTimer = [this] { RelojInicio_Timer(); };
  mensajero.onTimer = [this] { mensajero_Timer(); };

  LblID.Click = [this] { LblID_Click(); };
  Ojo.Click = [this] { Ojo_Click(); };

  // Hover captions of the toolbar and the option column.
  for (const BotonBarra& b : barra()) {
    const int c = b.caption;
    b.boton->MouseMove = [this, c](int, int, double, double) { MuestraTexCmd(c); };
  }
  for (const BotonBarra& b : columnaOpciones()) {
    const int c = b.caption;
    b.boton->MouseMove = [this, c](int, int, double, double) { MuestraTexCmd(c); };
  }
  CmdAjustes.Click = [this] { CmdAjustes_Click(); };
  CmdPrefe.Click = [this] { CmdPrefe_Click(); };
  CmdPuntero.Click = [this] { CmdPuntero_Click(); };
  CmdTactil.Click = [this] { CmdTactil_Click(); };
  CmdSonido.Click = [this] { CmdSonido_Click(); };
  CmdLeyendas.Click = [this] { CmdLeyendas_Click(); };
  CmdFijacion.Click = [this] { CmdFijacion_Click(); };
  CmdTipoFija.Click = [this] { CmdTipoFija_Click(); };
  CmdFlash.Click = [this] { CmdFlash_Click(); };
  CmdLado.Click = [this] { CmdLado_Click(); };
  CmdSimetria.Click = [this] { CmdSimetria_Click(); };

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
  MinValor.KeyPress = [this](int& k) { MinValor_KeyPress(k); };
  MinValor.LostFocus = [this] { MinValor_LostFocus(); };
  MaxValor.KeyPress = [this](int& k) { MaxValor_KeyPress(k); };
  MaxValor.LostFocus = [this] { MaxValor_LostFocus(); };

  // Options panel and save-preferences box. The value label of row 1 acts as its row.
  FrmOpciones.MouseDown = [this](int b, int s, double x, double y) { FrmOpciones_MouseDown(b, s, x, y); };
  LabelO.Click = [this](int i) { LabelO_Click(i == 5 ? FilaDeOpcion(FilaOpcion::MarcaPosicion) : i); };
  CmdOKPrefe.Click = [this] { CmdOKPrefe_Click(); };
  CmdCancelPrefe.Click = [this] { CmdCancelPrefe_Click(); };

  // Colour panel and swatch panels.
  LblColor.Click = [this] { LblColor_Click(); };
  FrmColor.MouseDown = [this](int b, int s, double x, double y) { FrmColor_MouseDown(b, s, x, y); };
  LblCol.Click = [this](int t) { LblCol_Click(t); };
  ColFig.Click = [this](int t) { ColFig_Click(t); };
  ColNor.Click = [this](int i) { ColNor_Click(i); };
  ColSyn.Click = [this](int i) { ColSyn_Click(i); };
  CmdVerNor.Click = [this] { CmdVerNor_Click(); };
  CmdVerSyn.Click = [this] { CmdVerSyn_Click(); };
  Syntonic.Click = [this] { Syntonic_Click(); };
  CmdOKNorm.Click = [this] { CmdOKNorm_Click(); };
  CmdOKSyn.Click = [this] { CmdOKSyn_Click(); };
  LblSyntonic.MouseDown = [this](int b, int s, double x, double y) { LblSyntonic_MouseDown(b, s, x, y); };

  // Preview: a click on the previewed patch acts as one on the preview.
  Campo.MouseDown = [this](int b, int s, double x, double y) { Campo_MouseDown(b, s, x, y); };
  PizarraMuestra.MouseDown = [this](int, int b, int s, double x, double y) { Campo_MouseDown(b, s, x, y); };

  // Hover captions of the progress screen.
  CmdClose.MouseMove = [this](int, int, double, double) {
    TexCmdProg[21].show();
    TexCmdProg[22].hide();
  };
  CmdPrintProg.MouseMove = [this](int, int, double, double) {
    TexCmdProg[22].show();
    TexCmdProg[21].hide();
  };
  FrmProgreso.MouseMove = [this](int b, int s, double x, double y) { Progreso_MouseMove(b, s, x, y); };
}

}  // namespace veq
