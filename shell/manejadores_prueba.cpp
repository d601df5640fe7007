/*
 * Fills in the behaviour that several tests share: a table of event handlers, and a definition
 * that adds panel, patch and session rules to it. The handlers capture nothing and act on the
 * window passed to them, so one table can serve any window. InstalaComunDeMarcado replaces the
 * whole handler table, so a program's own handlers must be set after the call.
 */
#include "shell/manejadores_prueba.h"

#include "platform/keys.h"
#include "shell/ventana_prueba.h"

namespace veq {

ManejadoresPropios ManejadoresPanelesCerrados() {
  ManejadoresPropios m;
  m.abreLimite = [](VentanaPrueba& v, Limite cual) {
    (cual == Limite::Minimo ? v.ValorMax : v.ValorMin).hide();
  };
  m.pulsaLimite = [](VentanaPrueba& v, Limite cual) {
    if (cual == Limite::Minimo) {
      v.ValorMin.hide();
    } else {
      v.ValorMax.hide();
      v.DibujaMuestra(false);
    }
  };
  m.pulsaRotuloLimite = [](VentanaPrueba& v) {
    v.ValorMin.hide();
    v.ValorMax.hide();
  };
  m.antesDeOpciones = [](VentanaPrueba& v) { v.CierraPaneles(); };
  m.pulsaTitulo = [](VentanaPrueba& v) { v.CierraPaneles(); };
  m.pulsaTituloSyntonic = [](VentanaPrueba& v, int, int, double, double) { v.CambiaRotulosSyntonic(); };
  m.pulsaMuestra = [](VentanaPrueba& v, int boton, int, double x, double y) {
    // The event's own third argument is dropped: the left button passes 1, any other 0.
    v.Campo_MouseDown(boton, boton == platform::button::Left ? 1 : 0, x, y);
  };
  m.binauralElegido = [](VentanaPrueba& v, int i) {
    // An index outside the list, such as -1, leaves the sound mode unchanged.
    if (i < 0 || i >= static_cast<int>(v.binaurales.size())) return;
    v.op.modoSonido = 1;
    v.ActualizaOpciones();
  };
  return m;
}

void InstalaComunDeMarcado(DefinicionPrueba& d) {
  d.manejadores = ManejadoresPanelesCerrados();
  d.botonesCierranPaneles = {QStringLiteral("CmdGraba"), QStringLiteral("CmdPrefe"),
                             QStringLiteral("CmdAyuda"), QStringLiteral("CmdVuelve"),
                             QStringLiteral("CmdAjustes")};
  d.deslizadorDejaListas = true;
  d.olvidaColorAlCerrar = true;
  d.tituloColorDejaMuestra = true;
  // A drag keeps the patch shown, its end draws a new one; a step and the options always
  // do, and a distance confirmed does as the patch rows do.
  d.muestraNueva.eventos = {EventoMuestra::TecleoFila, EventoMuestra::Paso, EventoMuestra::FinArrastre,
                            EventoMuestra::Opciones};
  // Appended to the roles already there, so a second call on one definition would add it twice.
  d.muestraNueva.roles.push_back(RolFila::Distancia);
  d.disposicion.arribaMinimaProgreso = 640;
  d.unionFechaHora = QStringLiteral("-");
  ReglasSesion& r = d.sesion;
  r.esperaPreparadoMs = 1000;
  // Minimum and range of 0 make the drawn delay 0, so MotorSesion shows the stimulus without
  // starting Reloj1.
  r.retardoMinimoMs = 0;
  r.retardoRangoMs = 0;
  r.ignoraClicSinRespuesta = true;
  r.f2SilenciaVideo = true;
  r.ticMetronomo = [](VentanaPrueba& v) { return v.ses.activa; };
}

}  // namespace veq
