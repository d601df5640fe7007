#pragma once
// What the contrast test decides at its start from the hand-over: which preference file it
// uses (the ordinary one, or in standard mode the launcher's own copy made from an installed
// template), whether it opens a handed-over result and whether it measures at once and ends
// (automatic mode, honoured only in standard mode).

#include "common/enlace.h"

#include <QString>

namespace veq {

inline constexpr char ArchivoPreferenciasCSF[] = "PrefeCSF";
inline constexpr char ArchivoDefectoCSF[] = "CSFdefecto";
inline constexpr char CarpetaEstandarCSF[] = "Sta";

struct ArranqueCSF {
  bool estandar = false;
  bool automatico = false;
  bool abre = false;
  QString resultado;           // the result to open (a bare, safe file name), when abre
  QString lanzador;            // the launcher text as it may enter a file name
  QString rutaPreferencias;    // Pref/PrefeCSF or Pref/Sta/StaCSF<launcher>
};

// The launcher text as it enters file names: its letters and digits only (ASCII), so a
// hand-over written by any starter cannot reach another folder through it.
QString LanzadorEnNombre(const QString& lanzador);

// The decisions, without touching any file. `carpetaPref` ends in '/'. A result name that is
// not a bare file name is not opened.
ArranqueCSF DecideArranque(const DatosEnlace& enlace, const QString& carpetaPref);

// The installed template for a launcher in Pref/Sta: StaCSF<c><k> for k = 1..5 with c the
// launcher's first character, else StaCSF<X><k> for X = A..Z and k = 1..5; empty when none is
// there.
QString EligePlantillaCSF(const QString& carpetaEstandar, const QString& lanzador);

// Standard mode: makes Pref/Sta when missing and, when the launcher's preference file is not
// there yet, copies the template to it (an installed StaCSF template, else Pref/PrefeCSF).
// Returns the file copied from, empty when nothing was copied.
QString PreparaPreferenciasEstandar(const ArranqueCSF& arranque, const QString& carpetaPref);

}  // namespace veq
