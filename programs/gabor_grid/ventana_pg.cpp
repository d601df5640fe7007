// The grid search test on the shell's window: its trial on the session engine and the board it
// paints, its preview, its own results beside the shell's counts, its layout, its options and
// its preference and result files.
#include "programs/gabor_grid/ventana_pg.h"

#include "common/archivo_secuencial.h"
#include "common/gabor.h"
#include "common/numeros.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "platform/frames.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "programs/gabor_grid/resultados_pg.h"
#include "shell/archivos_prueba.h"
#include "shell/manejadores_prueba.h"
#include "shell/muestra_reducida.h"

#include <algorithm>
#include <cmath>

namespace veq {

using namespace platform;

namespace {

std::uint32_t PixelDe(const ColorRGB& c) { return qRgb(c.r, c.g, c.b); }

// A set's three slots (background, flash, the third one the files carry) as the files hold them.
std::array<ColorRGB, 3> TresColores(const ConjuntoColores& c) {
  std::array<ColorRGB, 3> t{};
  for (size_t i = 0; i < t.size() && i < c.size(); ++i) t[i] = c[i];
  return t;
}

// The trial of the grid, set up from the window as each session starts: the grid of the
// board, the contrast schedule and the patch size; the target's mark is put up before the
// ready wait.
class EnsayoVentanaRejilla final : public EnsayoRejilla {
 public:
  EnsayoVentanaRejilla(VentanaPrueba& v, ParteRejilla& p)
      : EnsayoRejilla(v.ses, p.resultados, p), v_(v), p_(p) {}

  void preparaSesion() override {
    const ParametrosRejilla par = p_.Parametros();
    // The start has been checked (rechazaInicio): the grid and the schedule exist.
    const std::optional<GeometriaRejilla> g =
        CalculaRejilla(RedondeaEntero(v_.width()), RedondeaEntero(v_.height()), par.tamano);
    const std::optional<PlanContraste> plan =
        PlanificaContraste(par.inicial, par.final_, par.presentaciones);
    if (g && plan) Configura(*g, *plan, par.tamano);
    EnsayoRejilla::preparaSesion();
  }
  void anuncia() override { p_.pintaObjetivo(PreparaObjetivo()); }
  Desenlace responde(const Respuesta& r) override {
    // A click queued while the ready wait held the screen was given before this board was up.
    if (platform::InputTimes::lastPressMsecs() < static_cast<double>(v_.ses.inicio)) return Desenlace::Ignora();
    return EnsayoRejilla::responde(r);
  }

 private:
  VentanaPrueba& v_;
  ParteRejilla& p_;
};

// ---------------------------------------------------------------- preview

void DibujaMuestraPG(VentanaPrueba& v, bool nuevo) {
  ParteRejilla& p = Rejilla(v);
  // Right of the colour panel, under the results panel.
  const CampoReducido campo =
      ColocaCampoReducido(v, v.FrmResultados.top() + v.FrmResultados.height() + 120, p.ValoresCampo);
  const double ancho = campo.ancho, alto = campo.alto;
  v.Campo.canvas().setFillStyle(FillStyle::Solid);

  // The patch at its real size in the middle of the reduced field.
  const ParametrosRejilla par = p.Parametros();
  const int s = MitadParche(par.tamano, RedondeaEntero(screenHeightTwips()));
  if (v.PizarraMuestra.exists(2)) {
    PictureBox& caja = v.PizarraMuestra[2];
    caja.move(RedondeaEntero(ancho / 2) - s, RedondeaEntero(alto / 2) - s, 2 * s, 2 * s);
    // A distance of 0 gives the patch no scale: nothing is drawn for it.
    if (nuevo && s > 0 && par.distancia > 0) {
      caja.hide();
      // A new back colour clears the box: only a new patch sets it.
      caja.setBackColor(ColorDe(v.colorFondo));
      p.inclinacionMuestra = (p.inclinacionMuestra + 1) % 3;
      static constexpr double kTilts[3] = {0.0, 15.0, -15.0};
      const float contraste = (v.op.muestraFinal ? par.final_ : par.inicial) / 100.0f;
      v.CreaEnvolvente(2);
      v.CreaPaleta();
      v.Gabor(2, contraste, par.frecuencia, kTilts[p.inclinacionMuestra]);
      caja.show();
    } else if (s <= 0 || par.distancia <= 0) {
      caja.hide();
    } else {
      EnmarcaMuestraQueQueda(v);
    }
  }
  v.FijaCampo.hide();
  v.LineC1.hide();
  v.LineC2.hide();
  v.LbNum.hide();
  v.LbAcFa.hide();
  v.Entra.hide();
}

// Rows 5 and 6 show their contrast in the preview.
void FilaElegidaPG(VentanaPrueba& v, int fila) {
  if (fila == v.FilaDeRol(RolFila::Contraste)) v.op.muestraFinal = false;
  else if (fila == v.FilaDeRol(RolFila::Contraste, true)) v.op.muestraFinal = true;
  else return;
  v.DibujaMuestra(true);
}

// ---------------------------------------------------------------- layout

void ColocaPantallaPG(VentanaPrueba& v) {
  const Color c3 = v.colores[3], c5 = v.colores[5];
  // The instruction box: its title in the highlight colour, every line centred.
  PictureBox& aviso = v.Aviso[0];
  ControlArray<Label>& textos = *v.Label2[0];
  for (Label* l : textos.elements()) {
    l->setForeColor(l->index() == 0 ? c5 : c3);
    l->move((aviso.width() - l->width()) / 2, l->top());
  }
  // Both bound boxes open at the colour panel's left edge, level with the step buttons.
  v.ValorMin.move(v.FrmColor.left(), v.DatMas.top());
  v.ValorMax.move(v.FrmColor.left(), v.DatMas.top());
}

// ---------------------------------------------------------------- session

QString RechazaInicioPG(VentanaPrueba& v) {
  const RechazoInicio porque =
      CompruebaInicio(Rejilla(v).Parametros(), RedondeaEntero(v.width()), RedondeaEntero(v.height()));
  return MotivoRechazo(porque, v.comunes.idioma);
}

void PreparaTableroPG(VentanaPrueba& v) {
  ParteRejilla& p = Rejilla(v);
  const Canvas& lienzo = v.Tablero.canvas();
  p.tablero = QImage(std::max(1, lienzo.width()), std::max(1, lienzo.height()), QImage::Format_RGB32);
  p.tablero.fill(PixelDe(v.colorFondo));
  // The instruction box stands in the middle of the board.
  PictureBox& aviso = v.Aviso[0];
  aviso.move(DivisionEntera(RedondeaEntero(v.Tablero.width() - aviso.width()), 2),
             DivisionEntera(RedondeaEntero(v.Tablero.height() - aviso.height()), 2));
}

// ---------------------------------------------------------------- options

void LeeOpcionesPG(VentanaPrueba& v, const QString& cadena) {
  const OpcionesRejilla o = LeeOpcionesRejilla(cadena, OpcionesRejilla{0, 0, 0, 0, 0, 0});
  ParteRejilla& p = Rejilla(v);
  p.sinEfecto1 = o.sinEfecto1;
  p.sinEfecto2 = o.sinEfecto2;
  v.op.sonido = o.sonido;
  v.op.leyendas = o.leyendas;
  v.op.puntero = o.puntero;
  v.op.flash = o.flash;
  v.op.tactil = 0;
  v.op.marcaPosicion = 0;
  v.op.fijacion = 0;
  // The preview switches between the initial and the final contrast.
  v.op.variacion = 2;
}

OpcionesRejilla OpcionesDeVentana(const VentanaPrueba& v) {
  const ParteRejilla& p = static_cast<const ParteRejilla&>(*v.parte);
  return OpcionesRejilla{p.sinEfecto1, p.sinEfecto2, v.op.sonido, v.op.leyendas, v.op.puntero, v.op.flash};
}

// ---------------------------------------------------------------- preference file

bool LeePreferenciasPG(VentanaPrueba&, const QString& ruta, PreferenciasPrueba& prefe) {
  const std::optional<QByteArray> bytes = platform::readAll(ruta);
  if (!bytes) return false;
  const std::optional<PreferenciasRejilla> p = LeePreferenciasRejilla(*bytes);
  if (!p) return false;
  prefe.id = p->id;
  prefe.fecha = p->fecha;
  prefe.datos.clear();
  for (const QString& d : p->datos) prefe.datos.append(d);
  prefe.opciones = p->opciones;
  prefe.lado = QStringLiteral("11");
  prefe.tamanoFijacion = QStringLiteral("240");
  prefe.modoSonido = p->modoSonido;
  prefe.conjuntoColor = p->conjuntoColor;
  prefe.ojo = p->ojo;
  prefe.musica = p->musica;
  prefe.video = p->video;
  prefe.binaural = p->binaural;
  prefe.normal.assign(p->normal.begin(), p->normal.end());
  prefe.syntonic.assign(p->syntonic.begin(), p->syntonic.end());
  prefe.conLimites = p->conLimites;
  prefe.maximos.assign(p->maximos.begin(), p->maximos.end());
  prefe.minimos.assign(p->minimos.begin(), p->minimos.end());
  return true;
}

bool GrabaPreferenciasPG(VentanaPrueba& v, const QString& ruta, QString* error) {
  PreferenciasRejilla p;
  p.id = v.IDPaciente.text();
  p.fecha = v.fechaInicio;
  for (int i = 0; i < kFilasRejilla; ++i)
    p.datos[static_cast<size_t>(i)] = TextoSimple(v.ValorDeFila(i), v.separadorLocal);
  p.opciones = CadenaOpcionesRejilla(OpcionesDeVentana(v));
  p.conjuntoColor = v.op.conjuntoColor;
  p.modoSonido = v.op.modoSonido;
  p.ojo = v.op.ojo;
  p.musica = QString::number(v.op.indiceMusica);
  p.video = QString::number(v.op.indiceVideo);
  p.binaural = v.op.indiceBinaural;
  p.normal = TresColores(v.conjuntos[0]);
  p.syntonic = TresColores(v.conjuntos[1]);
  p.conLimites = true;
  for (int i = 0; i < kLimitesRejilla; ++i) {
    p.maximos[static_cast<size_t>(i)] = v.maximos[static_cast<size_t>(i)];
    p.minimos[static_cast<size_t>(i)] = v.minimos[static_cast<size_t>(i)];
  }
  return platform::replaceAtomically(ruta, EscritorPreferenciasRejilla(p).bytes(), error);
}

// ---------------------------------------------------------------- result file

ResultadoRejilla ResultadoDeVentana(const VentanaPrueba& v) {
  const ParteRejilla& parte = static_cast<const ParteRejilla&>(*v.parte);
  ResultadoRejilla r;
  TomaCabeceraDeVentana(v, r);
  for (int i = 0; i < kFilasRejilla; ++i)
    r.datos[static_cast<size_t>(i)] = TextoSimple(v.ValorDeFila(i), v.separadorLocal);
  r.opciones = CadenaOpcionesRejilla(OpcionesDeVentana(v));
  r.tras = {QString(), QString(), QString::number(v.op.conjuntoColor), QString::number(v.op.modoSonido),
            QString::number(v.op.ojo)};
  r.musica = v.op.indiceMusica;
  r.video = v.op.indiceVideo;
  r.binaural = v.op.indiceBinaural;
  r.resultados = parte.resultados;
  r.resultados.aciertos = v.ses.aciertos;
  r.resultados.fallos = v.ses.fallos;
  r.normal = TresColores(v.conjuntos[0]);
  r.syntonic = TresColores(v.conjuntos[1]);
  return r;
}

void AplicaResultado(VentanaPrueba& v, const ResultadoRejilla& r) {
  ParteRejilla& parte = Rejilla(v);
  AplicaCabeceraResultado(v, r);
  const ResultadoInterpretado x = InterpretaResultado(r, v.separadorLocal);
  for (int i = 0; i < kFilasRejilla; ++i) v.PonValorFila(i, x.valores[static_cast<size_t>(i)]);
  parte.sinEfecto1 = x.opciones.sinEfecto1;
  parte.sinEfecto2 = x.opciones.sinEfecto2;
  v.op.sonido = x.opciones.sonido;
  v.op.leyendas = x.opciones.leyendas;
  v.op.puntero = x.opciones.puntero;
  v.op.flash = x.opciones.flash;
  v.op.conjuntoColor = x.conjuntoColor;
  v.op.modoSonido = x.modoSonido;
  v.op.ojo = x.ojo;
  v.Ojo.setText(v.texto(QStringLiteral("ojo"), v.op.ojo));
  AplicaMedios(v, QString::number(r.musica), QString::number(r.video), r.binaural);
  v.PonConjuntos(ConjuntoColores(r.normal.begin(), r.normal.end()),
                 ConjuntoColores(r.syntonic.begin(), r.syntonic.end()));
  parte.resultados = r.resultados;
  v.ses.aciertos = r.resultados.aciertos;
  v.ses.fallos = r.resultados.fallos;
  // The shell's mean time follows the file's sum and count.
  v.ses.respuestasMedia = r.resultados.ensayos;
  v.ses.tiempoMedio = r.resultados.ensayos > 0
                          ? static_cast<double>(r.resultados.sumaTiempos) / r.resultados.ensayos
                          : 0.0;
}

void InstalaArchivosPG(DefinicionPrueba& d) {
  d.leePreferencias = LeePreferenciasPG;
  d.grabaPreferencias = GrabaPreferenciasPG;
  d.leeResultados = [](VentanaPrueba& v, const QString& ruta) {
    const std::optional<QByteArray> bytes = platform::readAll(ruta);
    if (!bytes) return false;
    // The whole file is checked before anything of it is applied.
    const std::optional<ResultadoRejilla> r = LeeResultadoRejilla(*bytes);
    if (!r) return false;
    AplicaResultado(v, *r);
    return true;
  };
  d.grabaResultados = [](VentanaPrueba& v, const QString& ruta, QString* error) {
    return platform::replaceAtomically(ruta, EscribeResultadoRejilla(ResultadoDeVentana(v)), error);
  };
  d.leeProgreso = [](const QString& ruta) -> std::optional<SesionProgreso> {
    const std::optional<QByteArray> bytes = platform::readAll(ruta);
    if (!bytes) return std::nullopt;
    const std::optional<ResultadoRejilla> r = LeeResultadoRejilla(*bytes);
    if (!r) return std::nullopt;
    SesionProgreso s;
    s.aciertos = r->resultados.aciertos;
    s.fallos = r->resultados.fallos;
    s.cuentaMedia = r->resultados.ensayos;
    s.tiempoMedio = r->resultados.ensayos > 0 ? r->resultados.sumaTiempos / static_cast<float>(r->resultados.ensayos) : 0;
    s.contrasteMinimo = r->resultados.contrasteMinimo;
    return s;
  };
  // The percentage of hits and the minimum contrast reached, in per cent.
  d.medidasProgreso = {
      {[](const SesionProgreso& s) {
         return Redondea(100.0 * s.aciertos / std::max(1, s.aciertos + s.fallos), 2);
       },
       QStringLiteral("##0.0"), 30},
      {[](const SesionProgreso& s) { return Redondea(100.0 * static_cast<double>(s.contrasteMinimo), 2); },
       QStringLiteral("##0.00"), 38},
  };
}

}  // namespace

// ---------------------------------------------------------------- the part

ParteRejilla::ParteRejilla(VentanaPrueba& ventana) : v(ventana), ValoresCampo(ventana.Campo) {
  ValoresCampo.setBackStyle(1);
  ValoresCampo.setAutoSize(true);
  ValoresCampo.hide();

  // The instruction box: a title, four lines and "click to go on"; no pictures.
  PictureBox& aviso = v.Aviso[0];
  aviso.setWidth(12000);
  aviso.setHeight(6015);
  // The other two boxes are never shown: their lines go, so the language texts of Label2 0 to
  // 5 reach this box's.
  for (auto& caja : v.Label2)
    for (Label* l : caja->elements()) caja->unload(l->index());
  ControlArray<Label>& textos = *v.Label2[0];
  for (int n = 0; n <= 5; ++n) {
    Label& l = textos.add(n);
    l.setBackStyle(0);
    l.setAutoSize(true);
    l.setFont(FuenteArial(n == 0 ? 20.25 : 18, true));
    l.move(0, 480 + 900.0 * n - (n == 0 ? 120 : 0));
  }
  (*v.Image1[0])[0].hide();
  (*v.Image2[0])[0].hide();

  // Results: the minimum contrast reached.
  Label& rotulo = v.LabelR.exists(5) ? v.LabelR[5] : v.LabelR.add(5);
  rotulo.setBackStyle(0);
  rotulo.setFont(v.LabelR[0].font());
  rotulo.setText(QStringLiteral("Contraste min."));
  Label& valor = v.Resul.exists(5) ? v.Resul[5] : v.Resul.add(5);
  valor.setFont(v.Resul[0].font());
  valor.setAlignment(v.Resul[0].alignment());

  // Progress: the per cent of hits (green, chosen) and the minimum contrast (red).
  v.ChkColor[0].setValue(1);
  v.ChkColor[1].setValue(0);
  v.ChkColor[1].setForeColor(rgb(255, 0, 0));
  v.ChkColor[1].setText(QString::fromUtf8("Contraste mínimo alcanzado"));
  v.LblFicheros[2].setForeColor(rgb(255, 0, 0));
  v.LblFicheros[2].setText(QStringLiteral("Contraste"));
}

ParteRejilla& Rejilla(VentanaPrueba& v) { return static_cast<ParteRejilla&>(*v.parte); }

ParametrosRejilla ParteRejilla::Parametros() const {
  ParametrosRejilla p;
  p.distancia = v.ValorDeRol(RolFila::Distancia);
  p.presentaciones = static_cast<int>(std::floor(v.ValorDeRol(RolFila::Presentaciones)));
  p.seguidas = static_cast<int>(std::floor(v.ValorDeRol(RolFila::Bloque)));
  p.descanso = v.ValorDeRol(RolFila::Descanso);
  p.tamano = v.ValorDeRol(RolFila::Tamano);
  p.inicial = v.ValorDeRol(RolFila::Contraste);
  p.final_ = v.ValorDeRol(RolFila::Contraste, true);
  p.frecuencia = v.ValorDeRol(RolFila::Frecuencia);
  return p;
}

void ParteRejilla::vuelcaTablero() {
  Canvas& lienzo = v.Tablero.canvas();
  lienzo.bitBlt(0, 0, tablero.width(), tablero.height(), tablero);
  v.Tablero.refresh();
}

void ParteRejilla::pintaObjetivo(int objetivo) {
  if (tablero.isNull()) return;
  tablero.fill(PixelDe(v.colorFondo));
  PintaMarcaObjetivo(tablero, objetivo, PixelDe(v.colorFlash));
  vuelcaTablero();
}

void ParteRejilla::pintaRejilla() {
  if (!ensayo || tablero.isNull()) return;
  const ParametrosRejilla par = Parametros();
  const PantallaGabor pantalla{static_cast<float>(v.anchoPantallaCm), screenWidthTwips(), kTwipsPerPixel};
  const double paso = PasoFase(par.frecuencia, par.distancia, pantalla);
  const PaletaGabor paleta = CreaPaleta(v.colorFondo.r, v.colorFondo.g, v.colorFondo.b);
  plantillas = DibujaPlantillas(ensayo->mitadEnsayo(), v.bordeGabor, paleta, ensayo->contraste(), paso);
  PintaTablero(tablero, ensayo->geometria(), ensayo->tabla(), plantillas, PixelDe(v.colorFondo));
  PintaMarcaObjetivo(tablero, ensayo->objetivo(), PixelDe(v.colorFlash));
  vuelcaTablero();
}

void ParteRejilla::borraCelda(const Celda& celda) {
  if (!ensayo || tablero.isNull()) return;
  BorraCeldaTablero(tablero, ensayo->geometria(), celda, PixelDe(v.colorFondo));
  vuelcaTablero();
}

void ParteRejilla::fallo() {
  if (!ensayo || tablero.isNull()) return;
  PintaTablero(tablero, ensayo->geometria(), ensayo->tabla(), plantillas, PixelDe(v.colorFondo));
  PintaMarcaObjetivo(tablero, ensayo->objetivo(), PixelDe(v.colorFlash));
  vuelcaTablero();
}

void ParteRejilla::BorraResultados() { resultados = ResultadosRejilla{}; }

void ParteRejilla::MuestraResultados() {
  ResultadosRejilla r = resultados;
  r.aciertos = v.ses.aciertos;
  r.fallos = v.ses.fallos;
  const std::array<QString, 6> valores = ValoresResultados(r, v.separadorLocal);
  for (int i = 0; i < 6; ++i)
    if (v.Resul.exists(i)) v.Resul[i].setText(valores[static_cast<size_t>(i)]);
  const std::array<QString, 3> lineas =
      LineasInforme({v.LabelR[0].text(), v.LabelR[1].text(), v.LabelR[2].text()}, valores);
  for (int i = 0; i < 3; ++i) v.ses.informe[static_cast<size_t>(i + 1)] = lineas[static_cast<size_t>(i)];
}

void ParteRejilla::GuardaEstado() { guardados = resultados; }
void ParteRejilla::RestauraEstado() { resultados = guardados; }

void ParteRejilla::TrasOpciones() {
  // The final contrast's highest value is 25, whatever a file or a bound box gave it.
  const int fila = v.FilaDeRol(RolFila::Contraste, true);
  if (fila >= 0) v.maximos[static_cast<size_t>(fila)] = kTopeContrasteFinal;
}

QString MotivoRechazo(RechazoInicio porque, int idioma) {
  const bool es = idioma == 0;
  switch (porque) {
    case RechazoInicio::Ninguno: return {};
    case RechazoInicio::PocasPresentaciones:
      return QString::fromUtf8(es ? "Número de presentaciones < 2" : "Number of presentations < 2");
    case RechazoInicio::ContrasteNulo:
      return QString::fromUtf8(es ? "Los contrastes inicial y final deben ser mayores que cero"
                                  : "The initial and final contrasts must be greater than zero");
    case RechazoInicio::DistanciaNula:
      return QString::fromUtf8(es ? "La distancia de trabajo debe ser mayor que cero"
                                  : "The working distance must be greater than zero");
    case RechazoInicio::RejillaPequena:
      return QString::fromUtf8(es ? "Tamaño de Gabor demasiado grande: no caben las nueve figuras"
                                  : "Gabor size too large: the nine figures do not fit");
  }
  return {};
}

void InstalaVentanaPG(DefinicionPrueba& d) {
  InstalaComunDeMarcado(d);
  d.creaParte = [](VentanaPrueba& v) { return std::make_unique<ParteRejilla>(v); };
  d.dibujaMuestra = DibujaMuestraPG;
  d.colocaPantalla = ColocaPantallaPG;
  d.filaElegida = FilaElegidaPG;
  d.leeOpciones = LeeOpcionesPG;
  d.escribeOpciones = [](const VentanaPrueba& v) { return CadenaOpcionesRejilla(OpcionesDeVentana(v)); };
  d.filasOpciones = {FilaOpcion::ModoSonido, FilaOpcion::Musica, FilaOpcion::Video};
  // Background and flash have their bands; the third colour is only carried by the files.
  d.ranurasColor = {{RolColor::Fondo, 171, QStringLiteral("Fondo"), QStringLiteral("Background")},
                    {RolColor::Flash, 624, QStringLiteral("Flash"), QStringLiteral("Flash")},
                    {RolColor::Ninguno, 0, QString(), QString()}};
  d.bandasColor = {0, 1};
  d.filasRepintadas = kFilasRejilla;
  InstalaArchivosPG(d);

  ReglasSesion& r = d.sesion;
  r.creaEnsayo = [](VentanaPrueba& v) {
    ParteRejilla& p = Rejilla(v);
    auto e = std::make_unique<EnsayoVentanaRejilla>(v, p);
    p.ensayo = e.get();
    return e;
  };
  r.rechazaInicio = RechazaInicioPG;
  r.preparaTablero = PreparaTableroPG;
  r.eligeAviso = [](VentanaPrueba&) { return 0; };
  // The first F2 of a session with sound mutes it.
  r.alPulsarInicio = [](VentanaPrueba& v, bool empieza) {
    if (!empieza) v.ses.musicaPausada = false;
  };
}

}  // namespace veq
