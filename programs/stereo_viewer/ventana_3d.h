#pragma once
// The stereo viewer's window, on the base test window alone: the work screen (parameter panel,
// mode list with its preview, results panel, search panel of stored results) and the
// presentation screen (the filtered pair laid over itself or side by side, the floating control
// panel, the key commands and the disparity text).

#include "common/anaglifo.h"
#include "platform/timer.h"
#include "programs/stereo_viewer/biblioteca_estereo.h"
#include "programs/stereo_viewer/disparidad_3d.h"
#include "programs/stereo_viewer/estado_visor.h"
#include "programs/stereo_viewer/resultado_estereo.h"
#include "shell/ventana_base.h"

#include <QImage>
#include <array>
#include <optional>
#include <vector>

namespace veq {

const DefinicionPrueba& DefinicionEstereo();

class VentanaEstereo : public VentanaBase {
 public:
  VentanaEstereo(const DefinicionPrueba& definicion, const QString& carpetaEjecutable);

  // ---- controls of its own
  platform::Frame Portada{*this};
  platform::Label LblPortada{Portada};
  // The key box: past the window's bottom-right corner, it holds the focus wherever none of the
  // operator's boxes does, so that the keys reach the key table.
  platform::TextBox Entra{*this};
  // The presentation screen: the pair drawn over the whole window.
  platform::PictureBox Presentacion{*this};
  platform::Label Disparidad{Presentacion};  // drawn over the picture
  platform::Image Funciones{*this};  // the key chart
  // The floating control panel.
  platform::Frame Teclado{*this};
  // Picture buttons (their installed pictures, BotonesTeclado3D) and captioned ones.
  platform::PictureButton CmdUp{Teclado}, CmdDown{Teclado}, CmdIzq{Teclado}, CmdDer{Teclado};
  platform::PictureButton CmdSwap{Teclado};
  platform::PictureButton NivelMenos{Teclado}, NivelMas{Teclado}, FiguraMenos{Teclado}, FiguraMas{Teclado};
  platform::PictureButton CmdExit{Teclado}, CmdSaveF{Teclado}, CmdBina{Teclado};
  platform::CommandButton CmdCentro{Teclado}, Command1{Teclado}, CmdGrises{Teclado};
  platform::CommandButton CmdFit{Teclado}, CmdCien{Teclado}, CmdLado{Teclado};
  platform::Label LabelN{Teclado}, LabelF{Teclado}, LabelSize{Teclado};
  platform::Image LinTamano{Teclado};
  platform::Image DeslizaTamano{Teclado};
  platform::ListBox BinauralPanel{Teclado};   // Binaurales(1)
  // The panel's own hover captions (exit, save, binaural), at its foot.
  platform::ControlArray<platform::Label> TexTeclado{Teclado, "TexTeclado"};
  platform::ListBox BinauralTrabajo{*this};   // Binaurales(0)
  // The mode list and its preview.
  platform::Frame FrmSeleccion{*this};
  platform::Label LblSeleccion{FrmSeleccion};
  platform::ControlArray<platform::Shape> Shape1{FrmSeleccion, "Shape1"};
  platform::ControlArray<platform::Label> Selecc{FrmSeleccion, "Selecc"};
  platform::PictureBox Pizarra{*this};
  // The grey switch and the side switch left of the parameter panel.
  platform::Image Mgris{*this};
  platform::Label LblGris{*this};
  platform::Image Mdcha{*this};
  platform::PictureButton CmdDcha{*this};
  platform::Timer RelojFinal;  // the last stage of the start-up

  // ---- state
  EstadoVisor e;
  BibliotecaElegida biblioteca;
  QString idPaciente;
  QString resultadoEnlace;
  bool abreEnlace = false;
  QImage imagenI, imagenD;  // the loaded pair
  QImage picI, picD;        // working copies the filters change
  QImage lienzo;            // the presentation screen's pixels
  std::uint32_t colorFondo = 0xff000000u;
  GananciasColor ganancias;
  std::vector<std::pair<QString, QString>> binaurales;  // shown name, path
  bool binauralSonando = false;
  bool finTrasMensaje = false;
  bool ayudaCerrada = true;
  int diapositiva = 0;
  int ultimaAyuda = -1;     // the last slide of the help cycle
  std::optional<EstadoGuardado3D> guardado;
  TextosInforme3D textosInforme;
  std::array<QString, 9> nombresVista;
  QString palabraNivel, palabraFigura, palabraDisparidad;
  QString hoverIzquierda, hoverDerecha;
  bool textosCargados = false;
  bool arrastreTamano = false;
  double xArrastreTamano = 0;
  // The layout's last stage reached (0 to 5) and what stopped it (empty when it went through).
  int etapaPantalla = 0;
  QString errorPantalla;
  // The pair the buffers hold: a level or figure whose pair cannot be read goes back to it.
  int nivelCargado = 1, figuraCargada = 1;
  QString errorPareja;  // the picture the last pair that could not be read stopped at

  // ---- start-up
  void CargaInicio() override;
  void CompletaPantalla() override;
  void RelojFinal_Timer();
  // The last stage's pair, filters, screens and handed-over result; what failed, or empty.
  QString PresentaInicio();
  // Its texts on the base window's language loading.
  std::vector<EntradaIdioma> MapaIdioma() const override;
  void PreparaIdioma() override;
  void TrasIdioma(bool conArchivos) override;
  void CargaDiapositivas() override;
  bool GrabaPreferencias() override;
  void TrasMensaje() override;

  // ---- pair, filters, presentation
  bool CargaPareja();
  void AplicaFiltros();
  void PresentaAnaglifo();
  void PresentaLadoALado();
  void CalculaDisparidad(int a, int b);
  void CambiaPantalla();
  void ColocaTeclado();
  void AjustaTamano();
  void PreparaTamano();
  void Tecla(int codigo);
  bool TeclaDelVisor() const;  // the key is the key table's: the presentation, or the key box has the focus
  void DaFocoEntra();
  void CmdInicio_Click();
  void CmdExit_Click();
  void CambiaNivel(int paso);
  void CambiaFigura(int paso);

  // ---- work screen
  void CambiaModo(int m);
  void MarcaModo();
  void MuestraVista();
  void PintaVista();
  void PintaSobrepuestas(QImage& abajo, QImage& encima, OperacionDibujo mezcla);
  void MuestraOriginal();
  void MuestraLadoALado();
  void MuestraPrevia();  // the preview of the current mode
  void MuestraDatos();
  void ColocaPantalla() override;

  // ---- results
  void TomaMedida();
  void MuestraResultados();
  void BorraResultados();
  std::optional<QString> NombraFichero();
  bool GrabaResultados();
  bool LeeResultados(const QString& nombre);
  void CmdGraba_Click();
  void CmdOKGraba_Click();
  void CmdSaveF_Click();
  void CmdLee_Click();
  void BuscaFicheros() override;
  void CmdIniciaBusca_Click() override;
  void IDBusca_KeyPress(int& k) override;
  void TeclaCajaBusca(platform::TextBox& caja, int& k);
  void ListaFichBusca_Click() override;
  void CmdOKLee_Click() override;
  void CmdCancelaBusca_Click() override;
  void CmdBasura_Click() override;

  // ---- help, sounds, print, exit
  void CmdAyuda_Click();
  void Ayuda_Click(int indice);
  void Binaural_Click(int lista);
  void BinauralElegido(int lista, int indice);
  void CmdImprime_Click();
  void CmdOKPrint_Click();
  void CmdVuelve_Click();
  void CmdSiF_Click();
  void CierraTodo();

  // ---- the parameter panel's rows: distance, level, figure
  float LimiteDeFila(int fila, Limite cual) const override;
  void PonLimiteFila(int fila, Limite cual, float valor) override;  // bounds are whole numbers
  void FilaCambiada(int fila, CambioFila como) override;

  // The picture of a buffer as pixel rows.
  static DestinoPixeles Pixeles(QImage& imagen);

 protected:
  void DetieneRelojesCapa() override;

 private:
  void creaPropios();
  void conectaPropios();
  void hover(int caption);
  void hoverPanel(int caption);  // -1 hides them
  void redibuja();  // after a panel button: refilter when asked, then the presentation
  void tamano(int nuevo);
  bool colocaBotonesTeclado();  // the panel's installed pictures; false (errorPantalla) when one fails
  PantallaEstereo pantallaFisica() const;
  int px(double twips) const;
};

}  // namespace veq
