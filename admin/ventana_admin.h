#pragma once
// The administration program's one window: the cover with the administrator code, the main
// menu, the work panels Menu(1) to Menu(7), the message panel, the notice label and the
// language list.
//
// The procedures are grouped by the file that holds them:
//   ventana.cpp    the window's making, the end of the program, the message panel
//   arranque.cpp   start-up: Form_Load, RelojInicio_Timer, CargaInicio, LeeComunes,
//                  GrabaComunes, LeePrograma
//   portada.cpp    theme, layout of the cover and the main menu, the menu's items, the
//                  launcher's logos, the language choice
//   acceso.cpp     the administrator login on the cover
//   The work panels are classes of their own files and use this window's state directly:
//   panel_clave (code change, Menu(4)), panel_cambios (change log, Menu(5)), panel_pacientes
//   (Menu(1), Menu(2)), panel_doctores (Menu(3)), panel_excel (Menu(6)), panel_copias
//   (Menu(7)), agenda (the calendar; the help pages are the window's, in agenda.cpp).

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

#include "admin/cuenta_pruebas.h"
#include "admin/textos_admin.h"
#include "common/config_comunes.h"
#include "common/doctores.h"
#include "common/pacientes.h"
#include "common/rutas.h"
#include "platform/timer.h"
#include "platform/window.h"

namespace veq {

// ColoresTema: text, work panels, lists and boxes, the backup panel's frames.
inline constexpr platform::Color ColorTexto = platform::rgb(233, 237, 244);
inline constexpr platform::Color ColorPanel = platform::rgb(90, 71, 112);
inline constexpr platform::Color ColorLista = platform::rgb(71, 78, 112);
inline constexpr platform::Color ColorMarco = platform::rgb(4, 25, 44);

// The main menu's grid for a window of W × H twips: left, width and height of every item and
// the top of each of the seven.
struct RejillaMenu {
  double izquierda = 0, ancho = 0, alto = 0;
  std::array<double, 7> arriba{};
};
RejillaMenu CalculaRejillaMenu(double W, double H);

class PanelClave;
class PanelCambios;
class PanelPacientes;
class PanelDoctores;
class PanelExcel;
class PanelCopias;
class Agenda;

class VentanaAdmin : public platform::Form {
 public:
  // carpetaRaiz: the folder that holds the program (the installation root).
  explicit VentanaAdmin(const QString& carpetaRaiz);
  ~VentanaAdmin() override;

  bool terminado() const { return terminado_; }
  int codigoSalida() const { return codigoSalida_; }
  bool iniciado() const { return iniciado_; }

  // ---- state, read by the tests
  const RutasRaiz& rutas() const { return rutas_; }
  const TextosAdmin& textos() const { return textos_; }
  int idioma() const { return idioma_; }
  const ListaPacientes& pacientes() const { return pacientes_; }
  const ListaDoctores& doctores() const { return doctores_; }
  int pruebasDe(const QString& id) const { return pruebas_.value(id); }
  QString pacienteActual() const { return pacienteActual_; }
  bool pacienteElegido() const { return pacienteElegido_; }
  int fallosClave() const { return fallosClave_; }
  bool enPausa() const { return RelojPausa.enabled(); }
  const std::vector<OpcionIdioma>& opcionesIdioma() const { return opciones_; }
  QString rutaDiario() const { return rutaDiario_; }
  const std::vector<Conversor>& conversores() const { return conversores_; }
  const std::array<bool, NumeroProductos>& productosInstalados() const { return instalados_; }

  PanelClave& panelClave() { return *panelClave_; }
  PanelCambios& panelCambios() { return *panelCambios_; }
  PanelPacientes& panelPacientes() { return *panelPacientes_; }
  PanelDoctores& panelDoctores() { return *panelDoctores_; }
  PanelExcel& panelExcel() { return *panelExcel_; }
  PanelCopias& panelCopias() { return *panelCopias_; }
  Agenda& agenda() { return *agenda_; }
  int numeroDiapositivas() const { return numeroDiapositivas_; }
  int diapositivaActual() const { return diapositivaActual_; }
  // The help slide on show, -1 for none.
  int diapositivaVisible() const;

  // ---- the cover
  platform::PictureBox Portada{*this};
  platform::Label LbPortada5{Portada};
  platform::Label LblClave0{Portada};
  platform::PictureBox ConClave{static_cast<platform::Container&>(Portada)};
  platform::ControlArray<platform::TextBox> Clave{ConClave, "Clave"};
  platform::Label ErrorClave{Portada};
  platform::Image Logo{Portada};
  platform::Image ImgAyuda0{Portada};
  platform::Image ImgFin{Portada};
  platform::Label LblClave5{Portada};
  platform::Label Lengua0{Portada};
  platform::ControlArray<platform::Label> Label1{Portada, "Label1"};

  // ---- the main menu and the work panels
  platform::ControlArray<platform::PictureBox> Menu{*this, "Menu"};
  platform::PictureBox& Menu0{Menu.add(0)};
  platform::Label LbPortada0{Menu0};
  platform::ControlArray<platform::Image> CmdM0{Menu0, "CmdM0"};
  platform::ControlArray<platform::Label> LblM0{Menu0, "LblM0"};
  platform::Label TFecha{Menu0};
  platform::Label Lengua1{Menu0};
  platform::Label Paciente{Menu0};
  platform::Image ImgAyuda1{Menu0};
  platform::ControlArray<platform::Image> LogoPrograma{Menu0, "LogoPrograma"};
  platform::ControlArray<platform::Label> LbProg{Menu0, "LbProg"};

  // ---- on top of everything
  platform::ListBox ListIdioma{*this};
  platform::Label Aviso{*this};
  platform::PictureBox Mensaje{*this};
  platform::PictureBox Mensajito{static_cast<platform::Container&>(Mensaje)};
  platform::ControlArray<platform::Label> Lineas{Mensajito, "Lineas"};
  platform::ControlArray<platform::PictureBox> Ayuda{*this, "Ayuda"};

  platform::Timer RelojInicio;
  platform::Timer mensajero;
  // The one-second pause after a wrong administrator code; keys meanwhile are not taken.
  platform::Timer RelojPausa;

 private:
  friend class PanelClave;
  friend class PanelCambios;
  friend class PanelPacientes;
  friend class PanelDoctores;
  friend class PanelExcel;
  friend class PanelCopias;
  friend class Agenda;

  // ventana.cpp
  void Termina(int codigo);
  void FallaArranque(int paso, const QString& detalle);
  void AvisaEscritura(const QString& error);
  // Fills the three lines (an empty line is hidden), shows the panel and starts `mensajero`.
  void MuestraMensaje(const QString& linea0, const QString& linea1, const QString& linea2);
  void mensajero_Timer();
  // Prints lines in Courier New and tells the operator where they went when not on paper.
  void Imprime(const QStringList& lineas);

  // arranque.cpp
  void Form_Load();
  void PreparaMensaje();
  void RelojInicio_Timer();
  bool PreparaResultados();
  bool CargaInicio(int& paso);
  bool LeePacientesInicio();
  bool LeeDoctoresInicio();
  bool CargaPacientes(QString* error);
  bool CargaDoctores(QString* error);
  // After a restore: the stores, the counts and the change log read again from the results root.
  bool RecargaAlmacenes(QString* error);
  bool PreparaCambios();
  bool LeeComunes();
  bool GrabaComunes();
  void LeePrograma();
  void CuentaPruebas();

  // portada.cpp
  void ColoresInterfaz();
  void ColocaPortada();
  void ColocaMenu();
  void EjecutaMenu(int item);
  void VuelveMenu();
  void Menu_MouseMove();
  void BuscaProductos();
  void LogoPrograma_Click(int index);
  void CargaIdioma();
  bool AplicaIdioma();
  void Lengua_Click(platform::Label& lengua);
  void ListIdioma_Click();
  void Sale();

  // agenda.cpp: the help pages
  void CargaDiapositivas();
  void ImgAyuda_MouseDown(int icono);
  void Ayuda_MouseDown(int j, int button, int shift);
  void OcultaAyuda();

  // acceso.cpp
  void PreparaClave();
  void Clave_KeyPress(int index, int& keyAscii);
  void Clave_KeyDown(int index, int& keyCode, int shift);
  void RelojPausa_Timer();
  void LimpiaClave();
  void SuenaPlop();

  RutasRaiz rutas_;
  QString rutaPacientes_, rutaDoctores_, rutaDiario_;
  QDate hoy_;
  QString fechaTexto_;
  ConfigComunes comunes_;
  int idioma_ = 0;
  TextosAdmin textos_ = TextosAdminIncorporados(true);
  std::vector<OpcionIdioma> opciones_;

  ListaPacientes pacientes_;
  ListaDoctores doctores_;
  QHash<QString, int> pruebas_;  // result files per patient ID, as the last count found them
  std::vector<CarpetaGestionada> carpetas_;
  std::vector<Conversor> conversores_;
  std::array<bool, NumeroProductos> instalados_{};
  QString pacienteActual_;
  bool pacienteElegido_ = false;
  bool ordenPorID_ = true;

  QString entrada_;
  int posClave_ = 0;
  int fallosClave_ = 0;

  bool terminado_ = false;
  bool iniciado_ = false;
  int codigoSalida_ = 0;

  // Declared last: they hold controls on the panels above and are made after them.
  std::unique_ptr<PanelClave> panelClave_;
  std::unique_ptr<PanelCambios> panelCambios_;
  std::unique_ptr<PanelPacientes> panelPacientes_;
  std::unique_ptr<PanelDoctores> panelDoctores_;
  std::unique_ptr<PanelExcel> panelExcel_;
  std::unique_ptr<PanelCopias> panelCopias_;
  std::unique_ptr<Agenda> agenda_;
  int numeroDiapositivas_ = 0;
  int diapositivaActual_ = 0;
  std::array<int, 21> tablaAyuda_{};
};

}  // namespace veq
