/*
 * Creates the doctor and patient stores under a root folder, with one starting doctor whose code
 * is drawn at random, and can bring back a root set aside under a suffixed name. Recovery does
 * nothing once the root exists, so it has to run before anything creates that folder.
 */
#include "common/almacenes_iniciales.h"

#include <random>

#include "common/pacientes.h"
#include "platform/files.h"

namespace veq {

QString ClaveAleatoria(const ListaDoctores& doctores) {
  static const QString kCaracteres = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  std::random_device fuente;
  // Both bounds are inclusive, hence the size minus one.
  std::uniform_int_distribution<int> sorteo(0, static_cast<int>(kCaracteres.size()) - 1);
  for (;;) {
    QString codigo;
    for (int i = 0; i < LargoClave; ++i) codigo += kCaracteres.at(sorteo(fuente));
    if (ClaveDoctorAdmisible(codigo, doctores)) return codigo;
  }
}

ListaDoctores DoctoresIniciales() {
  ListaDoctores doctores = DoctoresNuevos();
  doctores.doctores.push_back(FichaDoctor{QStringLiteral("1"), ClaveAleatoria(doctores), QStringLiteral("General")});
  return doctores;
}

bool CreaAlmacenesIniciales(const QString& raiz, const QString& nombrePaciente, QString* error) {
  const QString doctores = raiz + QLatin1Char('/') + QLatin1String(ArchivoDoctores);
  const QString pacientes = raiz + QLatin1Char('/') + QLatin1String(ArchivoPacientes);
  // The patients file is written last, so its presence alone ends the work; after a failure
  // between the two writes, the next call keeps the doctors already stored.
  if (platform::exists(pacientes)) return true;
  if (!platform::exists(doctores) && !GrabaDoctores(doctores, DoctoresIniciales(), error)) return false;
  return GrabaPacientes(pacientes, PacientesIniciales(nombrePaciente), error);
}

bool RecuperaRaizApartada(const QString& raiz, QString* aviso) {
  if (aviso) aviso->clear();
  const QString apartada = raiz + QLatin1String(SufijoRaizApartada);
  // Returning false with an empty aviso means there was nothing to recover; a failed rename
  // returns false with its error there.
  if (platform::exists(raiz) || !platform::isFolder(apartada)) return false;
  QString error;
  if (!platform::renameNoReplace(apartada, raiz, &error)) {
    if (aviso) *aviso = error;
    return false;
  }
  if (aviso) *aviso = apartada + QStringLiteral(" -> ") + raiz;
  return true;
}

}  // namespace veq
