// Music, rest video and binaural sounds: the command strings sent to the media channels, the
// choice of the media from stored indexes or names, and the media lists of the options panel.
// A failing command never stops anything: a session goes on silently.
#include "shell/ventana_prueba.h"

#include "common/numeros.h"
#include "platform/files.h"
#include "platform/media.h"
#include "platform/sound.h"

#include <cmath>

namespace veq {

using namespace platform;

namespace {

// A path as the open commands take it: quoted when it holds a blank, so that the words after
// it are never read as part of it.
QString RutaComando(const QString& ruta) {
  if (ruta.contains(QLatin1Char(' '))) return QLatin1Char('"') + ruta + QLatin1Char('"');
  return ruta;
}

// The index a stored music or video value selects: a number is the index (0 when it is past
// the list), a name selects the first entry of that file name, anything else 0.
int IndiceMedio(const QString& guardado, const std::vector<Medio>& lista) {
  const QString valor = guardado.trimmed();
  if (const std::optional<double> n = LeeNumero(valor)) {
    const double i = std::floor(*n);
    if (!(i >= 0) || i > static_cast<double>(lista.size()) - 1) return 0;
    return static_cast<int>(i);
  }
  for (size_t i = 0; i < lista.size(); ++i)
    if (lista[i].archivo == valor) return static_cast<int>(i);
  return 0;
}

QString NombreVisible(const QString& archivo) {
  const int punto = archivo.indexOf(QLatin1Char('.'));
  return punto < 0 ? archivo : archivo.left(punto);
}

// The name stands on the options panel's row strip: it is brought in front of it, or the strip,
// made later, would paint over it.
void MuestraNombre(platform::Label& etiqueta, const QString& archivo) {
  etiqueta.setText(NombreVisible(archivo));
  etiqueta.zOrder(0);
}

}  // namespace

// There are no short names here: the path itself, or nothing when it does not exist.
QString VentanaPrueba::RutaCorta(const QString& ruta) {
  if (ruta.isEmpty() || !exists(ruta)) return QString();
  return ruta;
}

void VentanaPrueba::TocaMusica() {
  const QString corta = RutaCorta(ses.rutaMusica);
  sendMediaCommand(QStringLiteral("close music1 "));
  // No file (an empty list, an index past it, a file gone): silence, and nothing is opened.
  if (corta.isEmpty()) return;
  const int abierto = sendMediaCommand(QStringLiteral("open ") + RutaComando(corta) +
                                       QStringLiteral(" TYPE MPEGVideo alias music1 "));
  if (abierto != MediaOk) {
    sendMediaCommand(QStringLiteral("close music1 "));
    sndPlaySound(corta, SoundLoop | SoundAsync);
    return;
  }
  sendMediaCommand(QStringLiteral("set music1 volume to 300"));
  sendMediaCommand(QStringLiteral("play music1 repeat"));
}

void VentanaPrueba::AbreVideo() {
  const QString corta = RutaCorta(ses.rutaVideo);
  sendMediaCommand(QStringLiteral("close video1 "));
  if (op.modoSonido == 3) ses.pausaEntreDescansos = false;
  // Without a video the rests show the empty video box.
  if (corta.isEmpty()) return;
  sendMediaCommand(QStringLiteral("open ") + RutaComando(corta) +
                   QStringLiteral(" type mpegvideo alias video1 parent ") +
                   QString::number(windowHandle(PVideo.widget())) + QStringLiteral(" style child "));
  sendMediaCommand(QStringLiteral("put video1 window at 0 0 %1 %2")
                       .arg(ses.tamanoVideo.width())
                       .arg(ses.tamanoVideo.height()));
  if (op.modoSonido == 3) {
    // The video is the session's sound: it plays on through the session, seen only in rests.
    sendMediaCommand(QStringLiteral("set video1 volume to ") + QString::number(ses.volumenVideo));
  } else {
    sendMediaCommand(QStringLiteral("set video1 audio all off"));
  }
  sendMediaCommand(QStringLiteral("play video1 repeat"));
}

void VentanaPrueba::SonidoInicioSesion() {
  if (op.modoSonido == 1) {
    // A binaural chosen from the list that still plays goes on.
    QString estado;
    sendMediaCommand(QStringLiteral("status music1 mode"), &estado);
    if (estado.left(7) != QLatin1String("stopped")) return;
    flags.binauralSonando = false;
    const int i = op.indiceBinaural;
    ses.rutaMusica = i >= 0 && i < static_cast<int>(binaurales.size())
                         ? binaurales[static_cast<size_t>(i)].ruta
                         : QString();
    TocaMusica();
  } else if (op.modoSonido == 2) {
    TocaMusica();  // the chosen music, taken at the start of the session
  }
}

void VentanaPrueba::EligeMedios() {
  op.indiceMusica = IndiceMedio(op.musica, musicas);
  ses.archivoMusica = musicas.empty() ? QString() : musicas[static_cast<size_t>(op.indiceMusica)].archivo;
  MuestraNombre(Tmusic, ses.archivoMusica);
  op.indiceVideo = IndiceMedio(op.video, videos);
  ses.archivoVideo = videos.empty() ? QString() : videos[static_cast<size_t>(op.indiceVideo)].archivo;
  MuestraNombre(Tvideo, ses.archivoVideo);
}

void VentanaPrueba::ListaMusic_Click() {
  const int i = ListaMusic.listIndex();
  if (i < 0 || i >= static_cast<int>(musicas.size())) return;
  op.indiceMusica = i;
  op.musica = QString::number(i);  // what a later EligeMedios chooses from
  ses.archivoMusica = musicas[static_cast<size_t>(i)].archivo;
  ses.rutaMusica = musicas[static_cast<size_t>(i)].ruta;
  MuestraNombre(Tmusic, ses.archivoMusica);
  ListaMusic.hide();
}

void VentanaPrueba::ListaVideo_Click() {
  const int i = ListaVideo.listIndex();
  if (i < 0 || i >= static_cast<int>(videos.size())) return;
  op.indiceVideo = i;
  op.video = QString::number(i);
  ses.archivoVideo = videos[static_cast<size_t>(i)].archivo;
  ses.rutaVideo = videos[static_cast<size_t>(i)].ruta;
  MuestraNombre(Tvideo, ses.archivoVideo);
  ListaVideo.hide();
}

// The two lists stand at the same place: opening one closes the other.
void VentanaPrueba::Tmusic_Click() {
  ListaMusic.setVisible(!ListaMusic.visible());
  ListaVideo.hide();
  if (ListaMusic.visible()) ListaMusic.zOrder(0);
}

void VentanaPrueba::Tvideo_Click() {
  ListaVideo.setVisible(!ListaVideo.visible());
  ListaMusic.hide();
  if (ListaVideo.visible()) ListaVideo.zOrder(0);
}

void VentanaPrueba::Binaurales_Click() {
  const int i = Binaurales.listIndex();
  if (i < 0 || i >= static_cast<int>(binaurales.size())) return;
  flags.binauralSonando = true;
  Binaurales.hide();
  ses.rutaMusica = binaurales[static_cast<size_t>(i)].ruta;
  TocaMusica();
}

void VentanaPrueba::Binaurales_Elegido() {
  const int i = Binaurales.listIndex();
  Binaurales_Click();
  if (def.manejadores.binauralElegido) def.manejadores.binauralElegido(*this, i);
}

void VentanaPrueba::CmdBinaural_Click() {
  if (def.manejadores.pulsaBinaural) {
    def.manejadores.pulsaBinaural(*this);
    return;
  }
  const bool mostrada = Binaurales.visible();
  CierraPaneles();
  Binaurales.setVisible(!mostrada);
  if (!mostrada) Binaurales.zOrder(0);
  if (flags.binauralSonando) {
    flags.binauralSonando = false;
    sendMediaCommand(QStringLiteral("stop music1"));
    sndPlaySound(QString(), 0);
    Binaurales.hide();
  }
}

}  // namespace veq
