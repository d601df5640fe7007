#pragma once
// An installation root for the administration program's tests: a temporary folder holding what
// the suite installs (Pref/Comunes, the program folder) and the hub beside it, with the
// program's window started on it against a virtual clock and the recording fakes.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "admin/ventana_admin.h"
#include "platform/clock.h"
#include "platform/testing/fake_media.h"
#include "platform/testing/fake_message_boxes.h"
#include "platform/testing/fake_process.h"

namespace veq::prueba {

class RaizAdmin {
 public:
  // Pref/Comunes as installed, Prog/Exe, Prog/Sonidos and the hub's program file VEQ_Ovrin.
  RaizAdmin();
  ~RaizAdmin();

  QString raiz() const { return raiz_; }  // ends in '/'
  QString pref(const QString& nombre) const { return raiz_ + QStringLiteral("Pref/") + nombre; }
  QString res(const QString& nombre = QString()) const {
    return nombre.isEmpty() ? raiz_ + QStringLiteral("Resul") : raiz_ + QStringLiteral("Resul/") + nombre;
  }
  QByteArray lee(const QString& ruta) const;  // empty when missing
  void escribe(const QString& ruta, const QByteArray& bytes = QByteArray()) const;
  bool existe(const QString& ruta) const;

  // A results root holding the given stores (bytes as they stand on disk).
  void escribeResultados(const QByteArray& pacientes, const QByteArray& doctores) const;

  // Starts the program on the root: its load, then the start timer.
  VentanaAdmin& arranca();
  VentanaAdmin& admin() { return *admin_; }
  // Types a code into the cover's boxes, one key each.
  void tecleaClave(const QString& codigo);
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
  platform::RecordingLauncher lanzador_;
  platform::ScriptedMessageBoxes cajas_;
  platform::FakeSoundPlayer sonidos_;
  std::unique_ptr<VentanaAdmin> admin_;
};

}  // namespace veq::prueba
