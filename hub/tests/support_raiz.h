#pragma once
// An installation root for the hub's tests: a temporary folder holding only what the suite
// installs (Pref/Comunes, Pref/Color0, the program folder), with the hub's window started on
// it against a virtual clock and the recording fakes.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "hub/ventana_hub.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/testing/fake_media.h"
#include "platform/testing/fake_message_boxes.h"
#include "platform/testing/fake_process.h"

namespace veq::prueba {

class RaizHub {
 public:
  // A bare installation: Pref/Comunes and Pref/Color0 as installed, Prog/Exe, Prog/Sonidos.
  RaizHub();
  ~RaizHub();

  QString raiz() const { return raiz_; }  // ends in '/'
  QString pref(const QString& nombre) const { return raiz_ + QStringLiteral("Pref/") + nombre; }
  QString res(const QString& nombre = QString()) const {
    return nombre.isEmpty() ? raiz_ + QStringLiteral("Resul") : raiz_ + QStringLiteral("Resul/") + nombre;
  }
  QByteArray lee(const QString& ruta) const;  // empty when missing
  void escribe(const QString& ruta, const QByteArray& bytes) const;
  bool existe(const QString& ruta) const;

  // Writes language files General<n>, Grupos<n>, Idioma<n> whose text k is "<prefix><k>"
  // (prefix "G", "R", "I" + the language number), `lineas` texts each, and Pref/Idiomas.
  void escribeIdioma(int idioma, int lineas = 710) const;
  void escribeIdiomas(const QStringList& nombres) const;

  // Starts a hub on the root: its load, then the start timer. The window stays alive until
  // the next arranca() or the end of the test.
  VentanaHub& arranca();
  VentanaHub& hub() { return *hub_; }
  // Opens the screen of menu button 0 (patient management) or 1 (preferences) with the
  // administrator code of a new installation, typed into the access-code panel.
  void abrePantalla(int boton);
  void avanza(qint64 ms) { reloj_.advance(ms); }

  platform::VirtualClock& reloj() { return reloj_; }
  platform::RecordingLauncher& lanzador() { return lanzador_; }
  platform::ScriptedMessageBoxes& cajas() { return cajas_; }
  platform::FakeSoundPlayer& sonidos() { return sonidos_; }

 private:
  QTemporaryDir dir_;
  QString raiz_;
  platform::VirtualClock reloj_{QDateTime(QDate(2024, 1, 15), QTime(10, 0))};
  platform::ScopedClock relojInstalado_{reloj_};
  platform::Random azar_{7};
  platform::ScopedRandom azarInstalado_{azar_};
  platform::RecordingLauncher lanzador_;
  platform::ScriptedMessageBoxes cajas_;
  platform::FakeSoundPlayer sonidos_;
  std::unique_ptr<VentanaHub> hub_;
};

// The fonts check of the defaults, fixed for the tests: every preferred face is installed.
bool TodasInstaladas(const QString&);

}  // namespace veq::prueba
