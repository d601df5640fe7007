#pragma once
// Test harness for the test programs: a temporary installation root laid out as the hub leaves
// it (Pref with Comunes, the colour sets and PrefeOvrin; empty media folders; Prog/Exe), and a
// program window created on it offscreen as the program creates it, with a virtual clock, a
// scripted random source, recording media fakes, scripted message boxes and a fixed screen.
//
//   prueba::Arranque a(DefinicionGaborSimple());
//   a.inst.borra("Pref/Enlace");
//   VentanaPrueba& v = a.inicia();      // Form_Load and the start-up timer
//   a.reloj.advance(1000);              // the message timer
//
// A program on the base window alone names its own window:
//   prueba::ArranqueDe<VentanaCampo> a(DefinicionCampo(), QSize(1920, 1080));

#include "common/config_comunes.h"
#include "common/enlace.h"
#include "platform/clock.h"
#include "platform/printer.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/testing/fake_media.h"
#include "platform/testing/fake_message_boxes.h"
#include "shell/ventana_base.h"
#include "shell/ventana_prueba.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <initializer_list>
#include <memory>

namespace veq::prueba {

class Instalacion {
 public:
  // Lays out the root; `completa` false leaves Pref empty (no Comunes, colours or PrefeOvrin).
  explicit Instalacion(bool completa = true);

  QString raiz() const { return raiz_; }          // ends in '/'
  QString pref() const { return raiz_ + QStringLiteral("Pref/"); }
  QString exe() const { return raiz_ + QStringLiteral("Prog/Exe"); }

  // Paths relative to the root.
  void escribe(const QString& relativa, const QByteArray& bytes);
  void borra(const QString& relativa);
  void creaCarpeta(const QString& relativa);
  QByteArray lee(const QString& relativa) const;
  bool existe(const QString& relativa) const;

  void escribeComunes(const ConfigComunes& config);
  void escribeEnlace(const DatosEnlace& enlace);
  void escribeColores();                 // the hub's default sets and the installed Color0
  void escribePrefeOvrin(float borde = 0.3f);
  // Language n with numbered texts: General "G1".."G<g>", Grupos "R1".., Idioma "I1"..
  void escribeTextos(int idioma, int g = 400, int r = 300, int i = 720);

 private:
  QTemporaryDir dir_;
  QString raiz_;
};

// What does not depend on the window's class: the fakes, the installation and the end count.
class ArranqueBase {
 public:
  explicit ArranqueBase(const DefinicionPrueba& definicion, QSize pantallaPixeles = QSize(1024, 768),
                        bool instalacionCompleta = true);
  ~ArranqueBase();
  ArranqueBase(const ArranqueBase&) = delete;
  ArranqueBase& operator=(const ArranqueBase&) = delete;

  // Installed first, so every timer of the window runs on the virtual clock.
  platform::VirtualClock reloj;
  platform::ScopedClock guardaReloj{reloj};
  platform::Random azar{7};
  platform::ScopedRandom guardaAzar{azar};
  platform::FakeMediaChannels medios;
  platform::FakeSoundPlayer sonidos;
  platform::FakeToneGenerator tonos;
  platform::ScriptedMessageBoxes cajas;
  platform::ScopedScreenSize pantalla;
  Instalacion inst;

  bool terminado() const { return finLlamado_ > 0; }
  int vecesFin() const { return finLlamado_; }
  // The texts of the message boxes shown so far.
  QStringList textosCajas() const;

 protected:
  // Takes a new window in place of the old one and counts its ends.
  void adopta(std::unique_ptr<VentanaBase> ventana);
  // Form_Load and the start-up timer (20 ms of virtual time).
  void arranca();
  const DefinicionPrueba& def_;
  std::unique_ptr<VentanaBase> ventana_;
  int finLlamado_ = 0;
};

// A program window V, built as the program builds it: V(definicion, <root>/Prog/Exe).
template <class V>
class ArranqueDe : public ArranqueBase {
 public:
  using ArranqueBase::ArranqueBase;

  // The window as the program creates it from <root>/Prog/Exe (a new one at each call).
  V& crea() {
    adopta(std::make_unique<V>(def_, inst.exe()));
    return ventana();
  }
  // crea() when there is no window yet, Form_Load, and the start-up timer.
  V& inicia() {
    if (!ventana_) crea();
    arranca();
    return ventana();
  }
  V& ventana() { return static_cast<V&>(*ventana_); }
};

using Arranque = ArranqueDe<VentanaPrueba>;

// Print jobs go to a folder as PDF files while it lives; the settings before come back after.
class CarpetaImpresion {
 public:
  explicit CarpetaImpresion(const QString& carpeta) : antes_(platform::defaultPrintSettings()) {
    platform::PrintSettings ajustes;
    ajustes.pdfFolder = carpeta;
    platform::setDefaultPrintSettings(ajustes);
  }
  ~CarpetaImpresion() { platform::setDefaultPrintSettings(antes_); }
  CarpetaImpresion(const CarpetaImpresion&) = delete;
  CarpetaImpresion& operator=(const CarpetaImpresion&) = delete;

 private:
  platform::PrintSettings antes_;
};

// A control's expected place and size in twips; a value below 0 is not checked.
struct SitioEsperado {
  const char* nombre;
  const platform::Control* control;
  double izquierda, arriba, ancho, alto;
};
// Each control stands where its case says; every difference is reported with the case's name.
void EsperaSitios(std::initializer_list<SitioEsperado> casos);

// The first music and the first video of their lists chosen, as the operator chooses them.
void EligePrimerosMedios(VentanaPrueba& v);

}  // namespace veq::prueba
