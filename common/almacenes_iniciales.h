#pragma once
// The stores a results root starts with, as the hub and the administration program lay out a
// new installation: the doctor store with the default administrator code and one first doctor
// whose code is random, and the patient store with the one patient "0".

#include <QString>

#include "common/doctores.h"

namespace veq {

// A code for a first doctor: random, typeable, and never one of the built-in codes, so a new
// installation carries no credential anybody could know. Drawn from the system's own source,
// not the program's generator: that one may not be seeded yet, and even seeded from the clock
// it would give every installation made at the same moment the same code.
QString ClaveAleatoria(const ListaDoctores& doctores);

// DoctoresNuevos() with its first doctor: ID "1", a random code, named "General".
ListaDoctores DoctoresIniciales();

// Writes into `raizResultados` (which must exist) the first doctor store and then the first
// patient store, the patient named `nombrePaciente` (NombrePacienteInicialHub or
// ...Administracion), each only when it is missing, so a first start that was interrupted
// between the two is finished by the next. An existing store is never touched, and a doctor
// store missing beside an existing patient store is no interrupted first start: it is left
// missing (a new one would bring back the built-in administrator code), for the caller to
// report. False at the first store that could not be written, *error saying why.
bool CreaAlmacenesIniciales(const QString& raizResultados, const QString& nombrePaciente, QString* error = nullptr);

// A restore of the results root moves the old root aside under this name beside it, puts the
// copy in its place and only then removes the old one.
inline constexpr char SufijoRaizApartada[] = ".anterior";

// A restore stopped between its two renames leaves the old root under "<root>.anterior" and no
// root at all: a start would then lay out a new, empty root and the clinic would see no
// patients. Before anything makes a root, the one set aside is put back under its own name.
// True when it was put back (*aviso names both folders); false when there was nothing to put
// back, or it could not be moved (*aviso then says why and the caller must not make a new root).
bool RecuperaRaizApartada(const QString& raizResultados, QString* aviso = nullptr);

}  // namespace veq
