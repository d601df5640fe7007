/*
 * Builds a throwaway installation on disk and runs a window against it. Instalacion resolves
 * relative paths under raiz_ and fills the main preference files through the program's own byte
 * writers. ArranqueBase owns the window and fixes the decimal separator while it lives; adopta has
 * to supply a window before arranca loads it. A root folder or file that cannot be made or written
 * throws, so a test stops at its setup.
 */
#include "shell/testing/arnes_prueba.h"

#include "common/numeros.h"
#include "common/preferencias_gabor.h"
#include "common/tabla_colores.h"
#include "platform/files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace veq::prueba {

Instalacion::Instalacion(bool completa) {
  if (!dir_.isValid()) throw std::runtime_error("no temporary folder");
  raiz_ = dir_.path() + QLatin1Char('/');
  // raiz_ has to be set by now, since creaCarpeta prepends it. The folders are made even when
  // `completa` is false; only the files in Pref are then left out.
  for (const char* carpeta : {"Prog/Exe", "Prog/Sonidos", "Pref", "Binaural", "Music", "Video"})
    creaCarpeta(QString::fromLatin1(carpeta));
  if (!completa) return;
  escribeComunes(ConfigComunes{});
  escribeColores();
  escribePrefeOvrin();
}

void Instalacion::creaCarpeta(const QString& relativa) {
  if (!platform::createFolder(raiz_ + relativa))
    throw std::runtime_error("cannot create " + relativa.toStdString());
}

void Instalacion::escribe(const QString& relativa, const QByteArray& bytes) {
  const QString ruta = raiz_ + relativa;
  platform::createFolder(QFileInfo(ruta).path());
  QFile f(ruta);
  // Truncate keeps no tail of a longer earlier file, and a short write counts as a failure just
  // like a failed open.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
    throw std::runtime_error("cannot write " + ruta.toStdString());
}

void Instalacion::borra(const QString& relativa) {
  const QString ruta = raiz_ + relativa;
  if (platform::isFolder(ruta))
    platform::removeTree(ruta);
  else
    platform::removeFile(ruta);
}

// A file that cannot be read gives the same empty array as an empty one; existe tells the two
// apart.
QByteArray Instalacion::lee(const QString& relativa) const {
  return platform::readAll(raiz_ + relativa).value_or(QByteArray());
}

bool Instalacion::existe(const QString& relativa) const { return platform::exists(raiz_ + relativa); }

void Instalacion::escribeComunes(const ConfigComunes& config) {
  escribe(QStringLiteral("Pref/Comunes"), BytesConfigComunes(config, QLatin1Char('.')));
}

void Instalacion::escribeEnlace(const DatosEnlace& enlace) {
  escribe(QStringLiteral("Pref/Enlace"), BytesDatosEnlace(enlace));
}

void Instalacion::escribeColores() {
  const QDate fecha(2024, 1, 15);
  escribe(QStringLiteral("Pref/ColorSyntonic"), BytesColorSyntonic(SyntonicDefecto(), fecha));
  escribe(QStringLiteral("Pref/ColorNormal"), BytesColorNormal(NormalDefecto(), fecha));
  escribe(QStringLiteral("Pref/Color0"),
          QByteArray("32,32,32\r\n48,48,48\r\n80,80,80\r\n96,96,96\r\n112,112,112\r\n128,128,128\r\n"));
}

void Instalacion::escribePrefeOvrin(float borde) {
  PreferenciasGabor p;
  p.borde = borde;
  escribe(QStringLiteral("Pref/PrefeOvrin"), BytesPrefeOvrin(p));
}

void Instalacion::escribeTextos(int idioma, int g, int r, int i) {
  // The count goes first, then one numbered text per line: "G" with 2 gives "2", "G1", "G2", each
  // ended by CR LF.
  auto archivo = [](const char* letra, int cuenta) {
    QByteArray b = QByteArray::number(cuenta) + "\r\n";
    for (int n = 1; n <= cuenta; ++n) b += QByteArray(letra) + QByteArray::number(n) + "\r\n";
    return b;
  };
  const QString n = QString::number(idioma);
  escribe(QStringLiteral("Pref/General") + n, archivo("G", g));
  escribe(QStringLiteral("Pref/Grupos") + n, archivo("R", r));
  escribe(QStringLiteral("Pref/Idioma") + n, archivo("I", i));
}

ArranqueBase::ArranqueBase(const DefinicionPrueba& definicion, QSize pantallaPixeles, bool completa)
    : pantalla(pantallaPixeles), inst(completa), def_(definicion) {
  FijaSeparadorDecimal(QLatin1Char('.'));
}

ArranqueBase::~ArranqueBase() {
  // The window is destroyed here, not with the members, so that its teardown still runs under the
  // fixed separator.
  ventana_.reset();
  RestableceSeparadorDecimal();
}

void ArranqueBase::adopta(std::unique_ptr<VentanaBase> ventana) {
  ventana_ = std::move(ventana);
  // The count is not reset for a new window, so it adds up the ends of every window this object
  // has held.
  ventana_->finPrograma = [this] { ++finLlamado_; };
}

void ArranqueBase::arranca() {
  ventana_->load();
  reloj.advance(20);
}

QStringList ArranqueBase::textosCajas() const {
  QStringList t;
  for (const platform::MessageRequest& r : cajas.shown()) t << r.text;
  return t;
}

void EligePrimerosMedios(VentanaPrueba& v) {
  v.Tmusic_Click();
  v.ListaMusic.setListIndex(0);
  v.ListaMusic_Click();
  v.Tvideo_Click();
  v.ListaVideo.setListIndex(0);
  v.ListaVideo_Click();
}

void EsperaSitios(std::initializer_list<SitioEsperado> casos) {
  for (const SitioEsperado& k : casos) {
    const double medidas[] = {k.control->left(), k.control->top(), k.control->width(), k.control->height()};
    const double esperadas[] = {k.izquierda, k.arriba, k.ancho, k.alto};
    const char* nombres[] = {"left", "top", "width", "height"};
    for (int i = 0; i < 4; ++i) {
      // Zero is a real expectation and is checked; -1, say, skips that measure.
      if (esperadas[i] >= 0) {
        EXPECT_DOUBLE_EQ(medidas[i], esperadas[i]) << k.nombre << " " << nombres[i];
      }
    }
  }
}

}  // namespace veq::prueba
