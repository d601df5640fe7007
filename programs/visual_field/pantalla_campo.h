#pragma once
// The visual field test's screens during a test: the full-screen board with its target, prompts
// and pause line, the blind-spot limits screen (instructions, corner marks, ovals) and the
// blind-spot position screen. They render what the run's engine (MotorCampo) says and hand it
// the keys and clicks; the start button and the blind-spot button lead here.

#include "platform/controls.h"
#include "programs/visual_field/mancha_ciega.h"
#include "programs/visual_field/motor_campo.h"
#include "shell/sesion_programa.h"

#include <QImage>

namespace veq {

class VentanaCampo;

// The target's pixels: a disc of radius `radio` twips in `color`, the rest transparent, centred
// in a picture of 2 x radio twips (15 twips a pixel).
QImage DiscoBlanco(int radio, const ColorRGB& color);

class PantallaCampo final : public SesionPrograma, public VistaCampo {
 public:
  explicit PantallaCampo(VentanaCampo& ventana);

  MedidasCampo medidas;
  MotorCampo motor{medidas, *this};

  // ---- the board's controls (on the window's board `Campo`)
  platform::Image Blanco;   // the target, its pixels from DiscoBlanco
  platform::Label Listo, Ojito, Rotulo, Pulse;
  platform::TextBox Entra;  // keeps the keys during a test
  platform::ControlArray<platform::Shape> Ovalo;
  platform::Shape Shape1;
  platform::ControlArray<platform::Line> Line1;
  platform::Frame AvisoMancha;
  platform::ControlArray<platform::Label> LblCiego;
  // ---- the blind-spot position screen
  platform::PictureBox Syntonic;
  platform::Image Blindy;
  platform::Label SalCiegoX, SalCiegoY;
  platform::Frame AvisoCiego;
  platform::ControlArray<platform::Label> LblAviso;  // LblCiego 0..4 of that box
  platform::TextBox EntraS;

  // SesionPrograma: the start button.
  void Inicia() override { CmdInicio_Click(); }
  bool Activa() const override { return motor.activa(); }

  void CmdInicio_Click();
  // What a test takes from the window as it stands; nothing when the screen has no size.
  std::optional<ConfigCampo> ConfigDeVentana() const;
  void CmdCiego_Click();
  // The window's board and main-screen controls answer through these.
  void ClicTablero(int boton, double x, double y);
  void CambiaOjo();                 // the eye under test, between tests
  void AlternaMedida(int colores);  // a measurement box ticked or unticked
  bool posicionAbierta() const { return Syntonic.visible(); }
  const PosicionCiego& posicion() const { return posicion_; }

  // VistaCampo
  void muestraTablero(const ColorRGB& fondo, const ColorRGB& marca) override;
  void ocultaTablero() override;
  void colorPasada(const ColorRGB& color) override;
  void muestraLeyendas(int color, int ojo, bool pulse) override;
  void ocultaLeyendas() override;
  void muestraPausa(bool visible) override;
  void colocaBlanco(int x, int y, const ColorRGB& color) override;
  void muestraBlanco(bool visible) override;
  void flash(bool activo) override;
  void animaMarca(bool activa) override;
  void alternaPuntero() override;
  void pita(int hz) override;
  void mensaje(int numero) override;
  void cuentas(int ojo, int color) override;
  void avisoMancha(bool visible) override;
  void lineaLimite(int indice, bool visible) override;
  void cuadroLimites(bool visible) override;
  void ovalo(int ojo, const QRect& caja) override;
  void terminaPrueba(bool completa, int ojo) override;
  void vuelvePrincipal() override;

 private:
  void EntraS_KeyDown(int& codigo);
  void Syntonic_Click();
  void GuardaPosicion();
  void ColocaCiego();
  void DaFoco();
  qint64 Instante() const;

  VentanaCampo& v;
  ColorRGB fondo_{};            // the board's background as a test or a limits screen last set it
  ColorRGB colorBlanco_{-1, -1, -1};
  int radioBlanco_ = -1;
  bool punteroVisible_ = false;
  bool avisoPosicion_ = false;  // the position screen's instructions are shown
  PosicionCiego posicion_;
  int radioCiego_ = 0;
};

}  // namespace veq
