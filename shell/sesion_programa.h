#pragma once
// The base window's session slot: what the window knows of a program's session, whatever engine
// runs it. The timed stimulus layer puts its timed session there; a program with an engine of
// its own (the visual field, the threshold field, the contrast test, the stereo viewer) gives
// its session with DefinicionPrueba::creaSesion and builds on the base window alone.

namespace veq {

class SesionPrograma {
 public:
  virtual ~SesionPrograma() = default;
  // The start button was pressed.
  virtual void Inicia() = 0;
  // A session is running.
  virtual bool Activa() const = 0;
};

}  // namespace veq
