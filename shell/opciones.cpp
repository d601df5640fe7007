// The option buttons, the options panel, the save-preferences box and the writing of the
// program's preference file. The file's layout belongs to each program (its hooks in
// DefinicionPrueba); here are the option states, their pictures and captions, and the rules
// every program follows when it saves.
#include "shell/ventana_prueba.h"

#include <QDir>

#include "common/numeros.h"
#include "common/pacientes.h"
#include "common/textos_lectura.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "shell/iconos.h"

#include <algorithm>

namespace veq {

using namespace platform;

namespace {

// How long the touch button stays hidden, and then shown, in each of its three blinks.
constexpr qint64 kParpadeoMs = 200;


}  // namespace

// ---------------------------------------------------------------- option buttons

// Each option button's picture and hover caption for its option's state.
void VentanaPrueba::MuestraEstadosOpcion() {
  const int lado = std::max(1, twipsToPixels(ladoBoton > 0 ? ladoBoton : 240));
  struct Boton {
    PictureButton* boton;
    Opcion opcion;
    int estado;
    const char* clave;
  };
  const Boton botones[] = {
      {&CmdPuntero, Opcion::Puntero, op.puntero, "puntero"},
      {&CmdTactil, Opcion::Tactil, op.tactil, "tactil"},
      {&CmdSonido, Opcion::Sonido, op.sonido, "sonido"},
      {&CmdLeyendas, Opcion::Leyendas, op.leyendas, "leyendas"},
      {&CmdFijacion, Opcion::Fijacion, op.fijacion, "fijacion"},
      {&CmdTipoFija, Opcion::TipoFija, op.tipoFija, "tipoFija"},
      {&CmdFlash, Opcion::Flash, op.flash, "flash"},
      {&CmdLado, Opcion::Lado, op.lado, "lado"},
      {&CmdSimetria, Opcion::Simetria, op.simetria, "simetria"},
  };
  // The program's own buttons last: a hidden one may share a caption number with them.
  for (const bool propios : {false, true}) {
    for (const Boton& b : botones) {
      if (def.botonesOpcion.contains(b.boton->name()) != propios) continue;
      const int dibujo = b.opcion == Opcion::Lado && b.estado >= 0 && b.estado <= 2
                             ? def.dibujoLado[static_cast<size_t>(b.estado)]
                             : b.estado;
      b.boton->setPicture(ImagenOpcion(b.opcion, dibujo, lado));
      const int caption = CaptionDeOpcion(*b.boton);
      if (TexCmd.exists(caption)) TexCmd[caption].setText(texto(QString::fromLatin1(b.clave), b.estado));
    }
  }
}

void VentanaPrueba::ActualizaOpciones() {
  // 1. No slider drag survives, and no row stays highlighted.
  desl.arrastrando = false;
  for (Label* l : LabelD.elements()) l->setForeColor(colores[3]);
  for (TextBox* t : Dato.elements()) t->setForeColor(colores[3]);

  // 2. The fixation size is held in twips, 15 to the pixel shown in its box; a size its box
  // already shows (451 twips show 30 pixels) is kept as it is.
  const int filaFijacion = FilaDeRol(RolFila::Fijacion);
  if (filaFijacion >= 0 && RedondeaEntero(op.tamanoFijacion / 15.0) != RedondeaEntero(ValorDeFila(filaFijacion)))
    op.tamanoFijacion = RedondeaEntero(15.0 * ValorDeFila(filaFijacion));

  // 3. The colour set's name.
  LblColor.setText(texto(QStringLiteral("conjuntoColor"), op.conjuntoColor));

  // 4. Pictures and hover captions of the option buttons.
  MuestraEstadosOpcion();

  // 5. Nothing varies: there is no final value to preview.
  if (op.variacion == 0) op.muestraFinal = false;

  // 6. The option rows.
  const int filaVariacion = FilaDeOpcion(FilaOpcion::Variacion);
  const int filaMarca = FilaDeOpcion(FilaOpcion::MarcaPosicion);
  const int filaSonido = FilaDeOpcion(FilaOpcion::ModoSonido);
  if (filaVariacion >= 0) LabelO[filaVariacion].setText(texto(QStringLiteral("variacion"), op.variacion));
  LabelO[5].setVisible(filaMarca >= 0);
  if (filaMarca >= 0) {
    LabelO[5].setText(op.marcaPosicion ? texto(QStringLiteral("si")) : texto(QStringLiteral("no")));
    LabelO[5].setLeft(FrmOpciones.width() - 40 - LabelO[5].width());
  }
  if (filaSonido >= 0)
    LabelO[filaSonido].setText(texto(QStringLiteral("prefijoSonido")) +
                               texto(QStringLiteral("modoSonido"), op.modoSonido));
  const int filaModoMarca = FilaDeOpcion(FilaOpcion::ModoMarca);
  if (filaModoMarca >= 0)
    LabelO[filaModoMarca].setText(
        texto(QStringLiteral("modoMarca"), op.marcaPosicion + 2 * op.marcaOrientacion));

  // 7. The final-value rows share one strip: only the one the staircase changes shows, and
  // with nothing varying the strip shows nothing new (the frequency row again).
  if (def.finalesEnUnaFranja) {
    for (size_t i = 0; i < def.filas.size(); ++i) {
      if (!def.filas[i].final) continue;
      LabelD[static_cast<int>(i)].hide();
      Dato[static_cast<int>(i)].hide();
    }
    const int visible = FilaFinalVisible();
    if (LabelD.exists(visible)) {
      LabelD[visible].show();
      Dato[visible].show();
    }
  }

  // 8-9. The eye, and the preview with the new options.
  Ojo.setText(texto(QStringLiteral("ojo"), op.ojo));
  if (parte) parte->TrasOpciones();
  DibujaMuestra(def.muestraNueva.tras(EventoMuestra::Opciones));
}

void VentanaPrueba::ParpadeaTactil() {
  // A wait that serves no events: the operator sees the blinks and nothing else happens.
  // A program without the touch button keeps it hidden.
  Image& marco = MarcoOpcion[CaptionDeOpcion(CmdTactil)];
  const bool boton = CmdTactil.visible();
  const bool conMarco = marco.visible();
  for (int vez = 0; vez < 3; ++vez) {
    CmdTactil.hide();
    marco.hide();
    CmdTactil.refresh();
    marco.refresh();
    platform::clock().waitBlocking(kParpadeoMs);
    CmdTactil.setVisible(boton);
    marco.setVisible(conMarco);
    CmdTactil.refresh();
    marco.refresh();
    platform::clock().waitBlocking(kParpadeoMs);
  }
}

void VentanaPrueba::AlternaMarcaPosicion() {
  op.marcaPosicion = 1 - op.marcaPosicion;
  if (op.tactil == 1) {
    op.marcaPosicion = 0;
    MuestraMensaje(mensaje(17), mensaje(18));
    ParpadeaTactil();
  } else {
    op.copiaMarca = op.marcaPosicion;
  }
}

void VentanaPrueba::CmdTactil_Click() {
  op.tactil = 1 - op.tactil;
  // Touch answers cannot mark a position; the operator's choice comes back with the mouse.
  op.marcaPosicion = op.tactil == 1 ? 0 : op.copiaMarca;
  ActualizaOpciones();
}

void VentanaPrueba::CmdPuntero_Click() {
  op.puntero = 1 - op.puntero;
  ActualizaOpciones();
}

void VentanaPrueba::CmdFlash_Click() {
  op.flash = 1 - op.flash;
  ActualizaOpciones();
}

void VentanaPrueba::CmdSonido_Click() {
  op.sonido = 1 - op.sonido;
  ActualizaOpciones();
}

void VentanaPrueba::CmdLeyendas_Click() {
  op.leyendas = 1 - op.leyendas;
  ActualizaOpciones();
}

void VentanaPrueba::CmdFijacion_Click() {
  op.fijacion = 1 - op.fijacion;
  ActualizaOpciones();
}

void VentanaPrueba::CmdTipoFija_Click() {
  op.tipoFija = 1 - op.tipoFija;
  ActualizaOpciones();
}

void VentanaPrueba::CmdSimetria_Click() {
  op.simetria = 1 - op.simetria;
  ActualizaOpciones();
}

void VentanaPrueba::CmdLado_Click() {
  op.lado = (op.lado + 1) % 3;
  ActualizaOpciones();
}

void VentanaPrueba::CmdAjustes_Click() {
  if (def.botonesCierranPaneles.contains(CmdAjustes.name())) CierraPaneles();
  op.muestraFinal = !op.muestraFinal;
  // A new patch: the one of the value the label now names.
  DibujaMuestra(true);
}

void VentanaPrueba::Ojo_Click() {
  op.ojo = (op.ojo + 1) % 3;
  Ojo.setText(texto(QStringLiteral("ojo"), op.ojo));
}

// ---------------------------------------------------------------- options panel

std::vector<FilaOpcion> FilasOpciones(const DefinicionPrueba& d) {
  if (!d.filasOpciones.empty()) return d.filasOpciones;
  return {FilaOpcion::Variacion, FilaOpcion::MarcaPosicion, FilaOpcion::ModoSonido,
          FilaOpcion::Musica, FilaOpcion::Video};
}

std::vector<FilaOpcion> VentanaPrueba::FilasOpciones() const { return veq::FilasOpciones(def); }

int VentanaPrueba::FilaDeOpcion(FilaOpcion opcion) const {
  const std::vector<FilaOpcion> filas = FilasOpciones();
  const auto it = std::find(filas.begin(), filas.end(), opcion);
  return it == filas.end() ? -1 : static_cast<int>(it - filas.begin());
}

void VentanaPrueba::CmdPrograma_Click() {
  if (def.manejadores.pulsaTitulo) def.manejadores.pulsaTitulo(*this);
}

void VentanaPrueba::LblOpciones_Click() {
  if (def.manejadores.pulsaTitulo) def.manejadores.pulsaTitulo(*this);
}

void VentanaPrueba::LabelO_Click(int fila) {
  const std::vector<FilaOpcion> filas = FilasOpciones();
  // The title row (-1) and any row past the last only take the closing steps.
  const int accion = fila >= 0 && fila < static_cast<int>(filas.size())
                         ? static_cast<int>(filas[static_cast<size_t>(fila)])
                         : -1;
  switch (accion) {
    case static_cast<int>(FilaOpcion::Variacion):
      op.variacion = (op.variacion + 1) % std::max(1, def.estadosVariacion);
      break;
    case static_cast<int>(FilaOpcion::MarcaPosicion):
      AlternaMarcaPosicion();
      break;
    case static_cast<int>(FilaOpcion::ModoSonido):
      op.modoSonido = (op.modoSonido + 1) % 4;
      break;
    case static_cast<int>(FilaOpcion::ModoMarca): {
      const int modo = (op.marcaPosicion + 2 * op.marcaOrientacion + 1) % 4;
      op.marcaPosicion = modo % 2;
      op.marcaOrientacion = modo / 2;
      op.copiaMarca = op.marcaPosicion;
      break;
    }
    case static_cast<int>(FilaOpcion::Musica):
      ListaMusic.setVisible(!ListaMusic.visible());
      ListaVideo.hide();
      if (ListaMusic.visible()) ListaMusic.zOrder(0);
      break;
    case static_cast<int>(FilaOpcion::Video):
      ListaVideo.setVisible(!ListaVideo.visible());
      ListaMusic.hide();
      if (ListaVideo.visible()) ListaVideo.zOrder(0);
      break;
    default:  // the title row: only the closing steps
      break;
  }
  OcultaDeslizador();
  ActualizaOpciones();
}

void VentanaPrueba::FrmOpciones_MouseDown(int /*button*/, int /*shift*/, double /*x*/, double y) {
  const double alto = FrmOpciones.height();
  // A title strip and one strip per row.
  const double franjas = static_cast<double>(FilasOpciones().size()) + 1;
  const int fila = alto > 0 ? static_cast<int>(franjas * y / alto) - 1 : -1;
  ListaMusic.hide();
  ListaVideo.hide();
  LabelO_Click(fila);
}

// ---------------------------------------------------------------- save-preferences box

void VentanaPrueba::CmdPrefe_Click() {
  if (def.botonesCierranPaneles.contains(CmdPrefe.name())) {
    const bool abierta = FrmPrefe.visible();
    CierraPaneles();
    FrmPrefe.setVisible(!abierta);
    if (!abierta) FrmPrefe.zOrder(0);
    return;
  }
  Binaurales.hide();
  OcultaBusqueda();
  FrmGraba.hide();
  for (Image* a : Ayuda.elements()) a->hide();
  FrmImprime.hide();
  FrmPrefe.setVisible(!FrmPrefe.visible());
  if (FrmPrefe.visible()) FrmPrefe.zOrder(0);
}

void VentanaPrueba::CmdOKPrefe_Click() { GrabaPreferencias(); }
void VentanaPrueba::CmdCancelPrefe_Click() { FrmPrefe.hide(); }

// Writes the preference file through the program's layout. Nothing is reported as saved
// unless the file really was replaced: a failed write says "Error", leaves the box open and,
// after a start on defaults, keeps them marked to be written.
bool VentanaPrueba::GrabaPreferencias() {
  const QString ruta = rutas.carpetaPref + def.archivoPreferencias;
  QString error;
  // The patient ID goes on into result names: it keeps the rule of every ID the suite writes.
  const QString id = IDPaciente.text();
  const bool idValido = id.isEmpty() || IDPacienteValido(id);
  if (!idValido) error = textosLectura().noEsIDValido.arg(ItemLeido(textosLectura().idPaciente, id));
  const bool ok = idValido && (def.grabaPreferencias ? def.grabaPreferencias(*this, ruta, &error)
                                                     : EscribePreferencias(ruta, &error));
  if (!ok) {
    if (flags.porDefecto) flags.preferenciasPorGrabar = true;
    // "Error" as the designs say it, then which file and why, in the operator's language.
    const QString porque =
        QString::fromUtf8(comunes.idioma == 0 ? "No se han podido grabar las preferencias en %1"
                                              : "The preferences could not be saved in %1")
            .arg(QDir::toNativeSeparators(ruta));
    messageBox(QStringLiteral("Error\n") + porque + (error.isEmpty() ? QString() : QStringLiteral(":\n") + error),
               MessageButtons::Ok, MessageIcon::None, def.programa, widget());
    return false;
  }
  flags.porDefecto = false;
  flags.preferenciasPorGrabar = false;
  MuestraMensaje(mensaje(10));
  FrmPrefe.hide();
  return true;
}

// ---------------------------------------------------------------- the items of the file

std::vector<DigitoOpcion> DigitosOpcionesGabor() {
  // Its files keep whatever digit they hold: every digit is taken as it stands.
  using E = EstadoOpciones;
  return {{&E::tactil, 10},   {&E::marcaPosicion, 10}, {&E::puntero, 10},
          {&E::flash, 10},    {&E::sonido, 10},        {&E::leyendas, 10},
          {&E::fijacion, 10}, {&E::variacion, 10},     {&E::tipoFija, 10}};
}

void LeeCadenaOpciones(const std::vector<DigitoOpcion>& digitos, const QString& cadena,
                       EstadoOpciones& op) {
  for (size_t i = 0; i < digitos.size(); ++i) {
    const DigitoOpcion& d = digitos[i];
    if (!d.estado) continue;
    const qsizetype posicion = static_cast<qsizetype>(i);
    const QChar c = posicion < cadena.size() ? cadena.at(posicion) : QChar(u'0');
    const int valor = c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.unicode() - u'0' : 0;
    op.*d.estado = valor < d.estados ? valor : 0;
  }
}

QString CadenaDeOpciones(const std::vector<DigitoOpcion>& digitos, const EstadoOpciones& op) {
  QString cadena(static_cast<qsizetype>(digitos.size()), QLatin1Char('0'));
  for (size_t i = 0; i < digitos.size(); ++i) {
    const DigitoOpcion& d = digitos[i];
    if (!d.estado) continue;
    cadena[static_cast<qsizetype>(i)] = QChar(u'0' + std::clamp(op.*d.estado, 0, std::max(0, d.estados - 1)));
  }
  return cadena;
}

void LeeOpcionesDeclaradas(const DefinicionPrueba& d, const QString& cadena, EstadoOpciones& op) {
  LeeCadenaOpciones(d.digitosOpciones, cadena, op);
  for (const EstadoFijo& f : d.estadosFijos)
    if (f.estado) op.*f.estado = f.valor;
  op.copiaMarca = op.marcaPosicion;
}

void VentanaPrueba::LeeOpciones(const QString& cadena) {
  if (!def.leeOpciones) {
    LeeOpcionesDeclaradas(def, cadena, op);
    return;
  }
  def.leeOpciones(*this, cadena);
  op.copiaMarca = op.marcaPosicion;
}

QString VentanaPrueba::CadenaOpciones() const {
  if (def.escribeOpciones) return def.escribeOpciones(*this);
  return CadenaDeOpciones(def.digitosOpciones, op);
}

QString VentanaPrueba::TextoLado() const {
  switch (op.lado) {
    case 0: return QStringLiteral("10");
    case 1: return QStringLiteral("01");
    default: return QStringLiteral("11");
  }
}

std::optional<int> VentanaPrueba::LadoDeTexto(const QString& texto) {
  const QString t = texto.trimmed();
  if (t == QLatin1String("10")) return 0;
  if (t == QLatin1String("01")) return 1;
  if (t == QLatin1String("11")) return 2;
  return std::nullopt;
}

PreferenciasPrueba VentanaPrueba::PreferenciasActuales() const {
  PreferenciasPrueba p;
  p.id = IDPaciente.text();
  p.fecha = fechaInicio;
  const int filas = static_cast<int>(def.filas.size());
  for (int i = 0; i + 1 < filas; ++i) p.datos.append(TextoSimple(ValorDeFila(i), separadorLocal));
  p.opciones = CadenaOpciones();
  p.lado = TextoLado();
  p.tamanoFijacion = QString::number(op.tamanoFijacion);
  p.modoSonido = op.modoSonido;
  p.conjuntoColor = op.conjuntoColor;
  p.ojo = op.ojo;
  p.musica = QString::number(op.indiceMusica);
  p.video = QString::number(op.indiceVideo);
  p.binaural = op.indiceBinaural;
  p.normal = conjuntos[0];
  p.syntonic = conjuntos[1];
  p.conLimites = true;
  p.maximos = maximos;
  p.minimos = minimos;
  return p;
}

// A program without a layout of its own has no preference file: it always starts on its
// defaults and says so when asked to save.
bool VentanaPrueba::LeePreferencias(const QString& /*ruta*/, PreferenciasPrueba& /*prefe*/) {
  return false;
}

bool VentanaPrueba::EscribePreferencias(const QString& /*ruta*/, QString* error) {
  if (error) *error = QStringLiteral("no preference layout");
  return false;
}

}  // namespace veq
