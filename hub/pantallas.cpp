/*
 * Builds the window's screen objects and passes three requests on to them: layout, theme colours
 * and texts. CreaPantallas runs in the window's constructor and gives each screen a reference to
 * the window, through which the screens reach shared state and one another. The three forwarding
 * methods use the pointers unchecked, so they rely on CreaPantallas having run. A new screen has
 * to be added to all four lists.
 */
#include "hub/deslizador_hub.h"
#include "hub/diseno_gabor.h"
#include "hub/editor_colores.h"
#include "hub/gestion.h"
#include "hub/informes.h"
#include "hub/navegador.h"
#include "hub/pantalla_preferencias.h"
#include "hub/ventana_hub.h"
#include "hub/visor_campo.h"
#include "platform/timer.h"

namespace veq {

VentanaHub::VentanaHub(const QString& carpetaRaiz)
    : rutas_(RutasDeRaiz(carpetaRaiz)), fuentesInstaladas_(FuentesDelSistema()) {
  Load = [this] { Form_Load(); };
  RelojInicio.onTimer = [this] { RelojInicio_Timer(); };
  mensajero.onTimer = [this] { mensajero_Timer(); };
  // MuestraMensaje starts this timer, so a message stays up for one second unless something hides
  // it sooner.
  mensajero.setInterval(1000);
  setCaption(QStringLiteral("VEQ_Ovrin"));
  CreaPantallas();
}

void VentanaHub::CreaPantallas() {
  gestion_ = std::make_unique<PantallaGestion>(*this);
  navegador_ = std::make_unique<NavegadorResultados>(*this);
  informes_ = std::make_unique<Informes>(*this);
  // Made before the slider, so its constructor cannot use deslizador_; SonidosHub asks the window
  // for it only when a box is used.
  pantallaPreferencias_ = std::make_unique<PantallaPreferencias>(*this);
  deslizador_ = std::make_unique<DeslizadorHub>(*this);
  editorColores_ = std::make_unique<EditorColores>(*this);
  disenoGabor_ = std::make_unique<DisenoGabor>(*this);
  visorCampo_ = std::make_unique<VisorCampo>(*this);
}

VentanaHub::~VentanaHub() = default;

void VentanaHub::ColocaPantallas() {
  gestion_->Coloca();
  navegador_->Coloca();
  informes_->Coloca();
  pantallaPreferencias_->Coloca();
  deslizador_->Coloca();
  editorColores_->Coloca();
  disenoGabor_->Coloca();
  visorCampo_->Coloca();
}

void VentanaHub::ColoresPantallas() {
  gestion_->AplicaColores();
  navegador_->AplicaColores();
  informes_->AplicaColores();
  pantallaPreferencias_->AplicaColores();
  deslizador_->AplicaColores();
  editorColores_->AplicaColores();
  disenoGabor_->AplicaColores();
  visorCampo_->AplicaColores();
}

void VentanaHub::AplicaTextosPantallas() {
  gestion_->AplicaTextos();
  navegador_->AplicaTextos();
  informes_->AplicaTextos();
  pantallaPreferencias_->AplicaTextos();
  deslizador_->AplicaTextos();
  editorColores_->AplicaTextos();
  disenoGabor_->AplicaTextos();
  visorCampo_->AplicaTextos();
}

}  // namespace veq
