#pragma once
// The hub's one window: the cover with its menu, the access-code panel, the calendar, the
// message panel and the help pages, and the start-up that lays out a new installation.
//
// The procedures are grouped by the file that holds them:
//   arranque.cpp   start-up: Form_Load, RelojInicio_Timer, first-run files, LeeComunes,
//                  GrabaComunes, GrabaEnlace, LeePrograma
//   acceso.cpp     the access-code panel and the login
//   menu.cpp       the menu, the program launcher and the program logos
//   portada.cpp    layout of the cover, theme, message panel, language, calendar, help pages
//   pantallas.cpp  the window's making, and the screens behind the access code, each a class of
//                  its own file: gestion (patients), navegador (results browser), informes
//                  (report pages), pantalla_preferencias, deslizador_hub (value slider),
//                  editor_colores, diseno_gabor (Gabor designer), visor_campo (visual-field
//                  viewer). They are parts of this window and use its state directly.

#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "common/config_comunes.h"
#include "common/doctores.h"
#include "common/pacientes.h"
#include "common/programas_suite.h"
#include "common/rutas.h"
#include "common/tabla_colores.h"
#include "hub/preferencias_hub.h"
#include "hub/textos_hub.h"
#include "platform/timer.h"
#include "platform/window.h"

namespace veq {

// Theme colours of the hub's screens.
inline constexpr std::array<platform::Color, 6> ColoresTema{
    platform::rgb(60, 60, 180), platform::rgb(233, 237, 244), platform::rgb(90, 71, 112),
    platform::rgb(71, 78, 112), platform::rgb(52, 85, 125),  platform::rgb(255, 255, 0)};

enum class DestinoClave { Gestion = 0, Preferencias = 1 };

class PantallaGestion;
class NavegadorResultados;
class Informes;
class PantallaPreferencias;
class DeslizadorHub;
class EditorColores;
class DisenoGabor;
class VisorCampo;

class VentanaHub : public platform::Form {
 public:
  // carpetaRaiz: the folder that holds the hub (the installation root).
  explicit VentanaHub(const QString& carpetaRaiz);
  ~VentanaHub() override;

  // The hub ended (button 12, a program logo, or a failed start); the exit code for main().
  bool terminado() const { return terminado_; }
  int codigoSalida() const { return codigoSalida_; }
  // The start-up has shown the cover.
  bool iniciado() const { return iniciado_; }
  // The message panel: the middle line alone, or the first and third lines together; the
  // timer hides it after a second.
  void MuestraMensaje(const QString& linea0, const QString& linea1, const QString& linea2);

  // ---- state, read by the tests
  const RutasRaiz& rutas() const { return rutas_; }
  QString paciente() const { return paciente_; }
  QString doctor() const { return doctor_; }
  FormaPacientes modo() const { return modo_; }
  const TextosHub& textos() const { return textos_; }
  int idioma() const { return prefe_.idioma; }
  const ListaPacientes& pacientes() const { return pacientes_; }
  const Acceso& acceso() const { return acceso_; }
  bool formaRedonda() const { return formaRedonda_; }
  int anioAgenda() const { return anioAgenda_; }
  int mesAgenda() const { return mesAgenda_; }
  int paginaAyuda() const { return paginaAyuda_; }
  int numeroPaginas() const { return numeroPaginas_; }
  bool ayudaAbierta() const { return ayudaAbierta_; }

  // ---- the screens behind the access code
  PantallaGestion& gestion() { return *gestion_; }
  NavegadorResultados& navegador() { return *navegador_; }
  Informes& informes() { return *informes_; }
  PantallaPreferencias& pantallaPreferencias() { return *pantallaPreferencias_; }
  DeslizadorHub& deslizador() { return *deslizador_; }
  EditorColores& editorColores() { return *editorColores_; }
  DisenoGabor& disenoGabor() { return *disenoGabor_; }
  VisorCampo& visorCampo() { return *visorCampo_; }

  // Sets the current patient (patient management does it; the tests too).
  void fijaPaciente(const QString& id);
  // The font check of the defaults (tests pass their own).
  void fijaFuentesInstaladas(FuenteInstalada instalada) { fuentesInstaladas_ = std::move(instalada); }
  // The language switch of the preferences screen: position in the language list.
  void cambiaIdioma(int idioma);

  // ---- the cover
  platform::PictureBox Portada{*this};
  platform::Image ImgEscudo{Portada};
  platform::Label Titulin{Portada};
  platform::Image PID0{Portada};
  platform::Label TDNI{Portada};
  platform::Label TDoctor{Portada};
  platform::PictureBox CFecha{static_cast<platform::Container&>(Portada)};
  platform::Label TFecha{CFecha};
  platform::Image AyudaP{Portada};
  platform::Label Interr{Portada};
  platform::ControlArray<platform::Image> Boton{Portada, "Boton"};
  platform::ControlArray<platform::Label> TextoB{Portada, "TextoB"};
  platform::ControlArray<platform::Image> LogoPrograma{Portada, "LogoPrograma"};
  platform::ControlArray<platform::Label> LbProg{Portada, "LbProg"};

  // ---- the calendar
  platform::PictureBox Agenda{*this};
  platform::CommandButton CmdMesMenos{Agenda};
  platform::CommandButton CmdMesMas{Agenda};
  platform::Label LblMes{Agenda};
  platform::PictureBox MesP{static_cast<platform::Container&>(Agenda)};
  platform::ControlArray<platform::Label> LblS{MesP, "LblS"};
  platform::ControlArray<platform::Label> Dias{MesP, "Dias"};
  platform::Label LblHora{Agenda};

  // ---- the screens behind the access code (their contents are built elsewhere)
  platform::PictureBox Gestion{*this};
  platform::Label Lab5{Gestion};
  platform::PictureBox Preferen{*this};
  platform::Label Lab4{Preferen};

  // ---- the access-code panel
  platform::PictureBox FrmClave{*this};
  platform::ControlArray<platform::TextBox> Clave{FrmClave, "Clave"};
  platform::ControlArray<platform::Label> LblClave{FrmClave, "LblClave"};
  platform::Frame Teclado{FrmClave};
  platform::ControlArray<platform::CommandButton> Tecla{Teclado, "Tecla"};

  // ---- help pages and the message panel (on top of everything)
  platform::ControlArray<platform::PictureBox> Ayuda{*this, "Ayuda"};
  platform::PictureBox Mensaje{*this};
  platform::ControlArray<platform::Label> Linea{Mensaje, "Linea"};

  platform::Timer RelojInicio;
  platform::Timer mensajero;

 private:
  friend class PantallaGestion;
  friend class NavegadorResultados;
  friend class Informes;
  friend class PantallaPreferencias;
  friend class DeslizadorHub;
  friend class EditorColores;
  friend class DisenoGabor;
  friend class VisorCampo;

  // pantallas.cpp
  void CreaPantallas();
  void ColocaPantallas();
  void ColoresPantallas();
  void AplicaTextosPantallas();

  // arranque.cpp
  void Form_Load();
  void RelojInicio_Timer();
  bool PreparaResultados();
  void OrdenaVideos();
  bool PrimerArranque();
  bool LeeComunes();
  // Writes Pref/Comunes from the window's values. A failed write ends the hub, except where the
  // caller keeps its screen and reports the failure itself (`terminaSiFalla` false).
  bool GrabaComunes(bool terminaSiFalla = true);
  bool GrabaEnlace(const QString& paciente, const QString& lanzador);
  bool GrabaPrograma(bool toma);
  void LeePrograma();
  bool LeeColores();
  // Ends the start-up with "Error de carga", then `explicacion` when there is one; `detalle`
  // goes to the log.
  void ErrorDeCarga(const QString& detalle, const QString& explicacion = QString());
  // The same for a file that could not be read: it says which file and what is wrong in it.
  void ErrorDeArchivo(const QString& ruta, const FalloLectura& fallo);
  // A damaged or missing settings file: names it and asks whether to write it again with
  // `graba` (the defaults), keeping a damaged copy beside it. True when the defaults are in
  // place; false when the hub ended (the answer No, a file there that cannot be opened, a
  // failed copy or write).
  bool RecreaAjustes(const QString& ruta, const FalloLectura& fallo, const std::function<bool(QString*)>& graba);
  QString DescribeFallo(const QString& ruta, const FalloLectura& fallo) const;
  TextosCarga TextosDeCarga() const;
  void Termina(int codigo);
  void AvisaEscritura(const QString& error);

  // acceso.cpp
  void PreparaClave();
  void AbreClave(DestinoClave destino);
  void CierraClave();
  void Clave_KeyPress(int index, int& keyAscii);
  void Clave_KeyDown(int index, int& keyCode, int shift);
  void Tecla_Click(int index);
  void FrmClave_Click();
  bool AnadeCaracterClave(QChar c);  // true when the fourth character is in
  bool CompruebaClaveEntrada();       // runs the login rule on the entered text
  void AbreDestino();
  void SuenaPlop();

  // menu.cpp
  void ColocaMenu();
  void MuestraMenu();
  void EjecutaMenu(int index);
  void BuscaProductos();
  void LogoPrograma_Click(int index);
  void LogoPrograma_MouseMove(int index);
  void Portada_MouseMove();

  // portada.cpp
  void ColocaPortada();
  void ColoresInterfaz();
  void mensajero_Timer();
  bool CargaIdioma();
  void AplicaTextos();
  void CargaDiapositivas();
  void MuestraAyuda(int pagina);
  void AlternaAyuda(int pagina);  // opens the help at `pagina`, or hides the page shown when it is open
  void Ayuda_MouseDown(int index, int button);
  void Interr_Click();
  void TDNI_Click();
  void PreparaAgenda();
  void MuestraAgenda();
  void DibujaMes();
  void CmdMesMas_Click();
  void CmdMesMenos_Click();
  void VuelvePortada();

  RutasRaiz rutas_;
  QString rutaPacientes_, rutaDoctores_, rutaDiario_;
  QDate hoy_;
  QString fechaTexto_;
  FormaPacientes modo_ = FormaPacientes::Codificada;
  ListaPacientes pacientes_;
  ListaDoctores doctores_;
  ConfigComunes comunes_;
  PreferenciasHub prefe_;
  PreferenciasGabor gabor_;
  PreferenciasCampo campo_;
  TablaColores colores_;
  TextosHub textos_;
  FuenteInstalada fuentesInstaladas_;

  QString paciente_;
  QString doctor_;
  Acceso acceso_;
  DestinoClave destino_ = DestinoClave::Gestion;
  QString entrada_;
  int lugar_ = 0;

  bool porDefecto_ = false;   // a preference file was missing: write them again after the message
  QString copiaDanada_;       // the damaged copy kept when the defaults replaced a file
  bool sonidos_ = true;
  bool formaRedonda_ = false;
  bool terminado_ = false;
  bool iniciado_ = false;
  int codigoSalida_ = 0;
  std::array<bool, 3> logos_{};

  int anioAgenda_ = 0, mesAgenda_ = 0;
  int paginaAyuda_ = 0;
  int numeroPaginas_ = 0;
  bool ayudaAbierta_ = false;

  // Declared last: they hold controls on the panels above and are made after them.
  std::unique_ptr<PantallaGestion> gestion_;
  std::unique_ptr<NavegadorResultados> navegador_;
  std::unique_ptr<Informes> informes_;
  std::unique_ptr<PantallaPreferencias> pantallaPreferencias_;
  std::unique_ptr<DeslizadorHub> deslizador_;
  std::unique_ptr<EditorColores> editorColores_;
  std::unique_ptr<DisenoGabor> disenoGabor_;
  std::unique_ptr<VisorCampo> visorCampo_;
};

}  // namespace veq
