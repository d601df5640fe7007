// Start-up of a test program: the hidden window reads the common settings (Form_Load), then the
// one-shot start-up timer loads colours, media lists, preferences, texts and the hand-over
// (CargaInicio), lays the window out and shows it. The base window runs the steps every test
// program has; the stimulus layer's stages are its answers (PreparaCarga, CargaInicio,
// PreparaPantalla, CompletaPantalla).
#include "shell/ventana_prueba.h"

#include "common/copia_danada.h"
#include "common/enlace.h"
#include "common/numeros.h"
#include "common/pacientes.h"
#include "common/preferencias_gabor.h"
#include "common/textos_plataforma.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/media.h"
#include "platform/message_box.h"
#include "platform/random.h"
#include "platform/screen.h"

#include <QDir>
#include <algorithm>
#include <cmath>

namespace veq {

using namespace platform;

namespace {

// Media lists hold at most this many files; a folder with more is a loading error.
constexpr int kCapacidadMedios = 500;

// A fatal start-up error about a settings file. The language is not known yet (it is in the
// common settings), so the message is given in Spanish and English.
QString MensajeFaltaArchivo(const QString& ruta) {
  const QString nativa = QDir::toNativeSeparators(ruta);
  return QStringLiteral(
             "No se puede leer el fichero %1.\n"
             "Inicie una vez el programa principal VEQ_Ovrin, que lo crea, y vuelva a abrir "
             "este programa.\n\n"
             "The file %1 cannot be read.\n"
             "Start the main program VEQ_Ovrin once, which creates it, and open this program "
             "again.")
      .arg(nativa);
}

// Fills a media list from a folder: every file must have a "." (the display name is the part
// before it). On failure the list is left empty. Not `estricta`: a file without "." is listed
// under its whole name, and a folder past the capacity gives its first files.
bool CargaListaMedios(const QString& carpeta, std::vector<Medio>& lista, bool estricta = true) {
  lista.clear();
  if (!isFolder(carpeta)) return false;
  QString base = carpeta;
  if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
  std::vector<Medio> leidos;
  for (const QString& archivo : listFiles(carpeta)) {
    const int punto = archivo.indexOf(QLatin1Char('.'));
    if (punto < 0 && estricta) return false;
    if (static_cast<int>(leidos.size()) >= kCapacidadMedios) {
      if (estricta) return false;
      break;
    }
    leidos.push_back({base + archivo, archivo, punto < 0 ? archivo : archivo.left(punto)});
  }
  lista = std::move(leidos);
  return true;
}

}  // namespace

void VentanaBase::Form_Load() {
  move(0, 0, screenWidthTwips(), screenHeightTwips());
  hide();
  pi = 4 * std::atan(1.0);
  flags.resultadosSinGrabar = false;
  PreparaCarga();
  carpetaResultados = rutas.carpetaResultados(def.carpetaResultados);
  comunes.idioma = 0;
  separadorLocal = SeparadorDecimal();
  separadorAjeno = SeparadorAjeno(separadorLocal);
  FrmPrefe.move(3000, 1000);
  platform::random().randomize();
  LeeComunes();
  if (terminado_) return;
  mediaChannels().closeAll();
  TipoComando();
  fechaInicio = platform::clock().today().toString(QStringLiteral("yyyy-MM-dd"));
  RelojInicio.setEnabled(true);
}

void VentanaPrueba::PreparaCarga() {
  RedimFicheros();
  sonidoMetro1 = rutas.carpetaPrograma + QStringLiteral("Sonidos/Metro1.wav");
  sonidoMetro2 = rutas.carpetaPrograma + QStringLiteral("Sonidos/Metro2.wav");
}

void VentanaBase::LeeComunes() {
  // Language 0 until the settings say otherwise, so the boxes never speak the toolkit's English.
  FijaTextosPlataforma(0);
  const QString ruta = rutas.carpetaPref + QLatin1String(ArchivoComunes);
  const std::optional<ConfigComunes> leida = LeeConfigComunes(ruta);
  if (!leida) {
    messageBox(MensajeFaltaArchivo(ruta), MessageButtons::Ok, MessageIcon::Critical, def.programa,
               widget());
    Termina();
    return;
  }
  comunes = *leida;
  FijaTextosPlataforma(comunes.idioma);
  flags.cargando = true;
}

void VentanaBase::TipoComando() {
  for (Control* c : controls()) {
    switch (c->kind()) {
      case ControlKind::TextBox:
        c->setFontName(QStringLiteral("Arial"));
        break;
      case ControlKind::Label:
      case ControlKind::Frame:
      case ControlKind::OptionButton:
      case ControlKind::CheckBox:
        if (std::find(def.letraPropia.begin(), def.letraPropia.end(), c->name()) != def.letraPropia.end()) break;
        c->setFontName(QStringLiteral("Arial"));
        c->setFontBold(true);
        break;
      default:
        break;
    }
  }
}

void VentanaBase::RelojInicio_Timer() {
  RelojInicio.setEnabled(false);
  flags.lecturaLote = false;
  CargaInicio();
  if (terminado_) return;

  PreparaPantalla();
  flags.cargando = false;
  anchoPantallaCm = comunes.pulgadas ? comunes.anchoPantalla * 2.54 : comunes.anchoPantalla;

  move(0, 0, screenWidthTwips(), screenHeightTwips());
  flags.temaClaro = false;
  ColocaPantalla();
  CompletaPantalla();
  if (terminado_) return;

  Mensaje.move(RedondeaEntero((width() - Mensaje.width()) / 2),
               RedondeaEntero((height() - Mensaje.height()) / 2));
  show();
}

// What the stimulus layer sets before the first layout: the tilts, the colour target, the
// eye's caption and the syntonic swatches' names.
void VentanaPrueba::PreparaPantalla() {
  indiceInclinacion = 2;
  destinoColor = 2;
  op.muestraFinal = false;
  Ojo.setText(texto(QStringLiteral("ojo"), op.ojo));
  inclinacion = def.inclinaciones;
  RotulaSyntonicLetras();
}

// After the first layout: the options shown, the Gabor designer's settings read when the
// program has that stage (it ends without them), the preview drawn and the media lists under the options panel.
void VentanaPrueba::CompletaPantalla() {
  ActualizaOpciones();

  if (TieneEtapa(EtapaInicio::PrefeGabor) && !LeePrefeGabor()) {
    messageBox(MensajeFaltaArchivo(rutas.carpetaPref + QStringLiteral("PrefeOvrin")),
               MessageButtons::Ok, MessageIcon::Critical, def.programa, widget());
    Termina();
    return;
  }

  DibujaMuestra(true);

  for (ListBox* lista : {&ListaVideo, &ListaMusic})
    lista->move(FrmOpciones.left(), FrmOpciones.top() + FrmOpciones.height() + 120,
                FrmColor.width(), 3000);
}

// The Gabor designer's edge fraction, read with the hub's own reader of PrefeOvrin.
bool VentanaPrueba::LeePrefeGabor() {
  const std::optional<PreferenciasGabor> gabor = LePrefeOvrin(rutas.carpetaPref + QLatin1String(ArchivoPrefeOvrin));
  if (!gabor) return false;
  bordeGabor = gabor->borde;
  return true;
}

PreferenciasPrueba VentanaPrueba::PreferenciasDeFabrica() const {
  PreferenciasPrueba p;
  p.fecha = fechaInicio;
  const int n = static_cast<int>(def.filas.size());
  for (int i = 0; i + 1 < n; ++i)
    p.datos.append(TextoSimple(def.filas[static_cast<size_t>(i)].defecto, separadorLocal));
  const int filaFijacion = FilaDeRol(RolFila::Fijacion);
  const float fijacion = filaFijacion >= 0 ? def.filas[static_cast<size_t>(filaFijacion)].defecto : 16;
  p.tamanoFijacion = def.defecto.tamanoFijacion > 0 ? QString::number(def.defecto.tamanoFijacion)
                                                   : TextoSimple(Simple(Redondea(fijacion * 15.0)), separadorLocal);
  p.opciones = def.defecto.opciones;
  p.lado = def.defecto.lado;
  p.modoSonido = def.defecto.modoSonido;
  p.conjuntoColor = def.defecto.conjuntoColor;
  p.ojo = def.defecto.ojo;
  p.musica = def.defecto.musica;
  p.video = def.defecto.video;
  p.binaural = def.defecto.binaural;
  p.normal = def.defecto.normal;
  p.syntonic = def.defecto.syntonic;
  p.conLimites = false;
  return p;
}

void VentanaPrueba::AplicaPreferencias(const PreferenciasPrueba& p) {
  const int n = static_cast<int>(def.filas.size());
  // Bounds: the stored ones when the file has them, else the built-in ones.
  const std::vector<ParLimites> fabrica = LimitesDeFabrica();
  for (size_t i = 0; i < fabrica.size(); ++i) {
    const bool guardado = p.conLimites && i < p.minimos.size() && i < p.maximos.size();
    minimos[i] = guardado ? p.minimos[i] : fabrica[i].minimo;
    maximos[i] = guardado ? p.maximos[i] : fabrica[i].maximo;
  }
  // Parameter texts through Rdecimal, in the machine's separator.
  const int datos = std::min(static_cast<int>(p.datos.size()), n);
  for (int i = 0; i < datos; ++i)
    PonValorFila(i, Rdecimal(p.datos[i], separadorLocal));

  LeeOpciones(p.opciones);
  if (def.opcionesDePreferencias) def.opcionesDePreferencias(op);

  op.lado = LadoDeTexto(p.lado).value_or(2);

  op.tamanoFijacion = RedondeaEntero(Rdecimal(p.tamanoFijacion, separadorLocal));
  const int filaFijacion = FilaDeRol(RolFila::Fijacion);
  if (datos < n && filaFijacion >= 0)
    PonValorFila(filaFijacion, static_cast<float>(RedondeaEntero(op.tamanoFijacion / 15.0)));

  op.modoSonido = p.modoSonido;
  op.conjuntoColor = p.conjuntoColor > 1 ? 0 : p.conjuntoColor;
  op.ojo = p.ojo;
  op.musica = p.musica;
  op.video = p.video;
  op.indiceBinaural = p.binaural;
  PonConjuntos(p.normal, p.syntonic);
  EligeMedios();
}

bool VentanaPrueba::TieneEtapa(EtapaInicio etapa) const {
  return std::find(def.etapasInicio.begin(), def.etapasInicio.end(), etapa) != def.etapasInicio.end();
}

void VentanaPrueba::CargaInicio() {
  flags.cargando = true;
  BorraResultados();

  // A failing stage says so and leaves its own list empty; the later stages still run, so the
  // preferences, texts and hand-over are always loaded (a later save of the preferences then
  // never writes the values the window was created with over good ones). A program that ends
  // after the message reads no later stage: true when the start-up ends here.
  // "Error n" as the designs say it, then (when known) which file and what is wrong in it.
  auto errorEtapa = [this](int etapa, const QString& porque = QString()) {
    if (def.falloCarga == FalloCarga::Calla) return false;
    messageBox(QStringLiteral("Error %1").arg(etapa) + (porque.isEmpty() ? QString() : QLatin1Char('\n') + porque),
               MessageButtons::Ok, MessageIcon::None, def.programa, widget());
    if (def.falloCarga == FalloCarga::Termina) Termina();
    return terminado();
  };

  // Stage 0: colour sets and their swatches.
  FalloLectura falloColores;
  tablaColores = TablaColores{};
  if (!TieneEtapa(EtapaInicio::Colores)) {
    // Nothing to read: no swatches.
  } else if (const std::optional<TablaColores> tabla = LeeTablaColores(rutas.carpetaPref, &falloColores)) {
    tablaColores = *tabla;
  } else {
    tablaColores = TablaColores{};
    const bool es = comunes.idioma == 0;
    QString porque = QString::fromUtf8(es ? "No se puede leer el fichero de colores %1" : "The colour file %1 cannot be read")
                         .arg(QDir::toNativeSeparators(falloColores.archivo));
    if (falloColores.linea > 0 && falloColores.tipo != ErrorLectura::NoAbre)
      porque += QString::fromUtf8(es ? " (línea %1)" : " (line %1)").arg(falloColores.linea);
    porque += QLatin1Char('\n') + falloColores.detalle;
    if (errorEtapa(0, porque)) return;
  }
  for (Label* l : ColSyn.elements()) l->hide();
  for (Label* l : LbSyn.elements()) l->hide();
  for (Label* l : ColNor.elements()) l->hide();
  for (size_t i = 0; i < tablaColores.syntonic.size() && ColSyn.exists(static_cast<int>(i)); ++i) {
    const ColorNombrado& c = tablaColores.syntonic[i];
    const int k = static_cast<int>(i);
    ColSyn[k].setBackColor(rgb(c.color.r, c.color.g, c.color.b));
    ColSyn[k].show();
    LbSyn[k].setText(c.nombre);
    LbSyn[k].show();
  }
  const std::vector<ColorRGB> normales = tablaColores.paletaNormal();
  for (size_t i = 0; i < normales.size() && ColNor.exists(static_cast<int>(i)); ++i) {
    const int k = static_cast<int>(i);
    ColNor[k].setBackColor(rgb(normales[i].r, normales[i].g, normales[i].b));
    ColNor[k].show();
  }

  // Stages 1 to 3: binaural, music and video lists.
  // A program without a stage keeps its list empty.
  const struct {
    EtapaInicio etapa;
    const QString& carpeta;
    std::vector<Medio>& medios;
    ListBox& lista;
  } listas[] = {{EtapaInicio::Binaurales, rutas.carpetaBinaural, binaurales, Binaurales},
                {EtapaInicio::Musica, rutas.carpetaMusica, musicas, ListaMusic},
                {EtapaInicio::Video, rutas.carpetaVideo, videos, ListaVideo}};
  for (const auto& l : listas) {
    l.lista.clear();
    l.medios.clear();
    if (TieneEtapa(l.etapa) && !CargaListaMedios(l.carpeta, l.medios, def.falloCarga != FalloCarga::Calla) &&
        errorEtapa(static_cast<int>(l.etapa)))
      return;
    for (const Medio& m : l.medios) l.lista.addItem(m.nombre);
    if (l.etapa == EtapaInicio::Binaurales) flags.binauralSonando = false;
  }
  flags.porDefecto = false;

  // Preferences: the file when it can be used whole, else the built-in defaults.
  const QString rutaPrefe = rutas.carpetaPref + def.archivoPreferencias;
  PreferenciasPrueba prefe;
  bool leidas = isFile(rutaPrefe);
  if (leidas)
    leidas = def.leePreferencias ? def.leePreferencias(*this, rutaPrefe, prefe)
                                 : LeePreferencias(rutaPrefe, prefe);
  if (leidas) {
    // An ID that breaks the rule of every ID is not taken: it would go on into result names.
    if (prefe.id.isEmpty() || IDPacienteValido(prefe.id)) IDPaciente.setText(prefe.id);
  } else {
    prefe = PreferenciasDeFabrica();
    flags.porDefecto = true;
    // A damaged file is kept beside it before the defaults go over it; without that copy
    // the defaults are not written at all.
    const CopiaDanada copia = GuardaCopiaDanada(rutaPrefe);
    flags.copiaDanada = copia == CopiaDanada::Guardada;
    flags.preferenciasPorGrabar = copia != CopiaDanada::Fallo;
  }
  AplicaPreferencias(prefe);

  // Metronome: a tempo that rounds to 0 gives no interval and the metronome keeps its own.
  const int tempo = RedondeaEntero(comunes.tempo);
  if (tempo > 0) intervaloMetronomo = 60000 / tempo;
  Metro.setInterval(intervaloMetronomo);

  CargaIdioma();
  if (terminado_) return;

  LeeEnlace();

  EligeMedios();
  AplicaColores();
  DibujaMuestra(false);
  ses.activa = false;
  flags.punteroVisible = true;
  flags.pantallaPausa = false;
  FrmNormal.hide();
  FrmSyntonic.hide();
  ShN.hide();
  ShS.hide();
  swatchNormal = -1;
  swatchSyntonic = -1;
  sonidoMetronomo = 0;
}

// The hand-over from the hub: the patient, and a stored result to open at once.
void VentanaPrueba::LeeEnlace() {
  const QString titulo = texto(QStringLiteral("titulo"));
  CmdPrograma.setText(titulo);
  const QString ruta = rutas.carpetaPref + QLatin1String(ArchivoEnlace);
  FalloLectura fallo;
  const std::optional<DatosEnlace> enlace = LeeDatosEnlace(ruta, LineasEnlace::Primera, &fallo);
  if (!enlace) {
    // Missing: the program was started by hand. Damaged: it names nobody for sure, so no
    // patient is taken from it, and the operator is told before a session goes to the wrong one.
    if (fallo.tipo != ErrorLectura::NoAbre)
      messageBox(QString::fromUtf8(comunes.idioma == 0
                                       ? "No se puede leer el fichero %1: no se toma el paciente que indica."
                                       : "The file %1 cannot be read: the patient it names is not taken.")
                         .arg(QDir::toNativeSeparators(ruta)) +
                     QLatin1Char('\n') + fallo.detalle,
                 MessageButtons::Ok, MessageIcon::Warning, def.programa, widget());
    return;
  }
  IDPaciente.setText(enlace->paciente);
  if (!enlace->abre) return;
  nombreResultado = enlace->resultado;
  // A result handed over to be opened that cannot be read says so.
  if (LeeResultados(true))
    CmdPrograma.setText(titulo + QStringLiteral(" - ") + nombreResultado);
  else
    nombreResultado.clear();
}

}  // namespace veq
