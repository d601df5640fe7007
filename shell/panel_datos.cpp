// The parameter panel and its slider: choosing a row, the knob, the +/- buttons, typed values
// and the editable bounds of each row. The arithmetic (scale, offset, rounding, steps, the bound
// rule) is common/deslizador.h, which the hub's slider shares. The panel edits rows through the
// window's answers (CajaDeFila, ValorDeFila, PasoDeValor, LimiteDeFila...), so a window whose
// rows are its own uses the same panel; the stimulus layer's answers close the file.
#include "shell/ventana_prueba.h"

#include "common/deslizador.h"
#include "common/numeros.h"
#include "platform/keys.h"

#include <algorithm>
#include <cmath>

namespace veq {

using namespace platform;

namespace {

// The patch divides by the working distance.
bool esDistancia(const VentanaBase& v, int fila) {
  return fila >= 0 && fila == v.FilaDeRol(RolFila::Distancia);
}

bool filaValida(VentanaBase& v, int fila) { return v.CajaDeFila(fila) != nullptr; }

// The slider also moves rows without a box.
bool filaDeslizable(VentanaBase& v, int fila) { return v.FilaDeDeslizador(fila); }

float valorFila(const VentanaBase& v, int fila) { return v.ValorDeFila(fila); }

QString textoValor(const VentanaBase& v, float valor) {
  return TextoSimple(valor, v.separadorLocal);
}

float minimoFila(const VentanaBase& v, int fila) { return v.LimiteDeFila(fila, Limite::Minimo); }
float maximoFila(const VentanaBase& v, int fila) { return v.LimiteDeFila(fila, Limite::Maximo); }

PistaDeslizador pista(const VentanaBase& v) {
  return {v.LinDes.left(), v.LinDes.width(), v.Deslizador.width()};
}

EscalaDeslizador escalaActual(const VentanaBase& v) {
  return {v.desl.escala, v.desl.desplazamiento};
}

bool enEspanol(const VentanaBase& v) { return v.comunes.idioma == 0; }

void avisaDistancia(VentanaBase& v) {
  if (enEspanol(v))
    v.MuestraMensaje(QStringLiteral("Distancia de trabajo rechazada:"),
                     QStringLiteral("debe ser mayor que 0"));
  else
    v.MuestraMensaje(QStringLiteral("Working distance refused:"),
                     QStringLiteral("it must be above 0"));
}

void avisaLimite(VentanaBase& v, Limite cual) {
  const bool es = enEspanol(v);
  if (cual == Limite::Minimo)
    v.MuestraMensaje(es ? QStringLiteral("Valor mínimo rechazado:")
                        : QStringLiteral("Lowest value refused:"),
                     es ? QStringLiteral("debe ser menor que el máximo")
                        : QStringLiteral("it must be below the highest"));
  else
    v.MuestraMensaje(es ? QStringLiteral("Valor máximo rechazado:")
                        : QStringLiteral("Highest value refused:"),
                     es ? QStringLiteral("debe ser mayor que el mínimo")
                        : QStringLiteral("it must be above the lowest"));
}

// A working distance of 0 (or less) would make the patch divide by zero: such a value is
// refused with a message and the row keeps the value it had.
bool distanciaRechazada(VentanaBase& v, int fila, float valor) {
  if (!esDistancia(v, fila) || valor > 0) return false;
  avisaDistancia(v);
  return true;
}

void recuerdaDistancia(VentanaBase& v, int fila) {
  if (esDistancia(v, fila) && valorFila(v, fila) > 0) v.desl.distanciaValida = valorFila(v, fila);
}

// The last good distance, or the program's own default when none was seen yet.
float distanciaAnterior(const VentanaBase& v) {
  if (v.desl.distanciaValida > 0) return v.desl.distanciaValida;
  const int fila = v.FilaDeRol(RolFila::Distancia);
  return fila < 0 ? 0 : v.def.filas[static_cast<size_t>(fila)].defecto;
}

// A typed value confirmed (Enter or leaving the box): read whatever its separator, written
// back in the machine's, and clamped to the row's bounds. A text that is not a number reads 0
// and so becomes the lowest value.
void confirmaDato(VentanaBase& v, int fila) {
  const float valor = v.def.manejadores.valorTecleado
                          ? v.def.manejadores.valorTecleado(v, fila, valorFila(v, fila))
                          : RecortaValor(valorFila(v, fila), minimoFila(v, fila), maximoFila(v, fila));
  if (distanciaRechazada(v, fila, valor)) {
    v.PonValorFila(fila, distanciaAnterior(v));
  } else {
    v.PonValorFila(fila, valor);
    recuerdaDistancia(v, fila);
  }
}

// A typed bound on Enter (con Enter) or on leaving its box. Returns true when it was kept.
bool editaLimite(VentanaBase& v, Limite cual, bool conEnter) {
  const int fila = v.desl.fila;
  if (!filaValida(v, fila)) return false;
  TextBox& caja = cual == Limite::Minimo ? v.MinValor : v.MaxValor;
  std::optional<float> nuevo = LeeLimite(caja.text(), v.separadorLocal);
  if (nuevo && v.def.manejadores.limiteTecleado) nuevo = v.def.manejadores.limiteTecleado(v, cual, *nuevo);
  if (!nuevo) {
    // Leaving the box with a text that is not a number changes nothing, not even the text
    // (unless the program answers it).
    if (conEnter)
      v.MuestraLimite(cual);
    else if (v.def.manejadores.saleLimiteSinNumero)
      v.def.manejadores.saleLimiteSinNumero(v, cual);
    return false;
  }
  if (!LimiteAceptable(cual, *nuevo, minimoFila(v, fila), maximoFila(v, fila))) {
    avisaLimite(v, cual);
    v.MuestraLimite(cual);
    return false;
  }
  v.PonLimiteFila(fila, cual, *nuevo);
  v.desl.minimo = minimoFila(v, fila);
  v.desl.maximo = maximoFila(v, fila);
  v.MuestraLimite(cual);
  return true;
}

}  // namespace

void VentanaBase::MuestraLimite(Limite cual) {
  (cual == Limite::Minimo ? MinValor : MaxValor).setText(textoValor(*this, LimiteDeFila(desl.fila, cual)));
}

// ---- the rows of the declared table: the window's own answers

TextBox* VentanaBase::CajaDeFila(int fila) {
  const bool declarada = fila >= 0 && fila < static_cast<int>(def.filas.size());
  return declarada && Dato.exists(fila) ? &Dato[fila] : nullptr;
}

Label* VentanaBase::RotuloDeFila(int fila) {
  const bool declarada = fila >= 0 && fila < static_cast<int>(def.filas.size());
  return declarada && LabelD.exists(fila) ? &LabelD[fila] : nullptr;
}

PasoValor VentanaBase::PasoDeValor(int fila) const {
  if (fila < 0 || fila >= static_cast<int>(def.filas.size())) return {};
  const FilaParametro& f = def.filas[static_cast<size_t>(fila)];
  return {f.paso, f.decimales, f.decimalesPaso};
}

float VentanaBase::LimiteDeFila(int fila, Limite cual) const {
  const std::vector<float>& limites = cual == Limite::Minimo ? minimos : maximos;
  return fila >= 0 && fila < static_cast<int>(limites.size()) ? limites[static_cast<size_t>(fila)] : 0;
}

void VentanaBase::PonLimiteFila(int fila, Limite cual, float valor) {
  std::vector<float>& limites = cual == Limite::Minimo ? minimos : maximos;
  if (fila >= 0 && fila < static_cast<int>(limites.size())) limites[static_cast<size_t>(fila)] = valor;
}

void VentanaBase::AbreLimite(Limite cual) {
  const int fila = desl.fila;
  if (!filaValida(*this, fila)) return;
  Frame& marco = cual == Limite::Minimo ? ValorMin : ValorMax;
  TextBox& caja = cual == Limite::Minimo ? MinValor : MaxValor;
  marco.setVisible(!marco.visible());
  caja.setText(textoValor(*this, LimiteDeFila(fila, cual)));
  if (marco.visible()) caja.setFocus();
}

// ---- the panel's procedures

void VentanaBase::EligeDato(int fila) {
  if (!filaDeslizable(*this, fila)) return;
  desl.fila = fila;
  PreparaDeslizador();
  const bool final = fila < static_cast<int>(def.filas.size()) && def.filas[static_cast<size_t>(fila)].final;
  FilaElegida(fila, final);
}

void VentanaBase::PreparaDeslizador() {
  const int fila = desl.fila;
  if (!filaDeslizable(*this, fila)) return;
  AlPrepararDeslizador(fila);

  desl.minimo = minimoFila(*this, fila);
  desl.maximo = maximoFila(*this, fila);
  LblMin.setText(QStringLiteral("min ") + textoValor(*this, desl.minimo));
  LblMax.setText(QStringLiteral("max ") + textoValor(*this, desl.maximo));

  const EscalaDeslizador e = CalculaEscala(pista(*this), desl.minimo, desl.maximo);
  desl.escala = e.escala;
  desl.desplazamiento = e.desplazamiento;
  Deslizador.setLeft(e.izquierdaDe(valorFila(*this, fila)));
  recuerdaDistancia(*this, fila);

  desl.arrastrando = false;
  for (Label* l : LabelD.elements()) l->setForeColor(colores[3]);
  for (TextBox* t : Dato.elements()) t->setForeColor(colores[3]);
  if (Label* rotulo = RotuloDeFila(fila)) rotulo->setForeColor(colores[5]);
  if (TextBox* caja = CajaDeFila(fila)) caja->setForeColor(colores[5]);

  ValorMin.hide();
  ValorMax.hide();
  for (Control* c : std::initializer_list<Control*>{&Deslizador, &LinDes, &DatMenos, &DatMas,
                                                     &LblMin, &LblMax})
    c->show();
}

void VentanaBase::ColocaDeslizador() {
  if (filaDeslizable(*this, desl.fila))
    Deslizador.setLeft(escalaActual(*this).izquierdaDe(valorFila(*this, desl.fila)));
  desl.arrastrando = false;
  ValorMin.hide();
  ValorMax.hide();
}

void VentanaBase::OcultaDeslizador() {
  desl.arrastrando = false;
  // The rows past the first nine (or past the program's filasRepintadas) keep their colour
  // until the options are next shown.
  const int repintadas = def.filasRepintadas > 0 ? def.filasRepintadas : 9;
  for (int i = 0; i < repintadas; ++i) {
    if (LabelD.exists(i)) LabelD[i].setForeColor(colores[3]);
    if (Dato.exists(i)) Dato[i].setForeColor(colores[3]);
  }
  for (Control* c : std::initializer_list<Control*>{&ValorMin, &ValorMax, &Deslizador, &LinDes,
                                                     &DatMenos, &DatMas, &LblMin, &LblMax})
    c->hide();
}

void VentanaBase::Dato_Click(int fila) { EligeDato(fila); }

void VentanaBase::LabelD_Click(int fila) {
  if (PulsaRotuloDatos(fila)) return;
  EligeDato(fila);
}

void VentanaBase::FrmDatos_MouseDown(int /*button*/, int /*shift*/, double /*x*/, double y) {
  if (PulsaPanelDatos(y)) return;
  const int n = static_cast<int>(def.filas.size());
  if (n == 0 || FrmDatos.height() <= 0) return;
  const int franjas = NumeroFranjas();
  const int franja = static_cast<int>(std::floor(franjas * y / FrmDatos.height()));
  if (franja < 1) {  // the title strip "Datos"
    OcultaDeslizador();
    return;
  }
  int fila = -1;
  for (int i = 0; i < n && fila < 0; ++i)
    if (FranjaDeFila(i) == franja) fila = i;
  if (fila < 0 && !def.finalesEnUnaFranja) fila = franja - 1;
  // The shared strip of final values stands for the final row it shows.
  const bool final = fila >= 0 && fila < n && def.filas[static_cast<size_t>(fila)].final;
  if (final && def.finalesEnUnaFranja) fila = FilaFinalVisible();
  if (!filaValida(*this, fila)) return;
  desl.fila = fila;
  PreparaDeslizador();
  FilaElegida(fila, final);
}

int VentanaBase::FilaFinalVisible() const {
  for (size_t i = 0; i < def.filas.size(); ++i)
    if (def.filas[i].final) return static_cast<int>(i);
  return -1;
}

void VentanaBase::Dato_KeyPress(int fila, int& keyAscii) {
  TextBox* caja = CajaDeFila(fila);
  if (!caja) return;
  if (keyAscii == key::Escape) {
    caja->setText(QString());
    keyAscii = 0;
  } else if (keyAscii == key::Enter) {
    confirmaDato(*this, fila);
    ColocaDeslizador();
    FilaCambiada(fila, CambioFila::Tecleado);
    keyAscii = 0;
  }
}

void VentanaBase::Dato_LostFocus(int fila) {
  if (!filaValida(*this, fila)) return;
  confirmaDato(*this, fila);
  // The focus going to a bound box ("min"/"max" clicked) keeps the slider that box belongs to.
  Control* destino = activeControl();
  if (destino != &MinValor && destino != &MaxValor) {
    if (def.manejadores.saleDato)
      def.manejadores.saleDato(*this, fila);
    else
      OcultaDeslizador();
  }
  FilaCambiada(fila, CambioFila::Salida);
}

void VentanaBase::Deslizador_MouseDown(int /*button*/, int /*shift*/, double x, double /*y*/) {
  desl.arrastrando = true;
  desl.xArrastre = x;
}

void VentanaBase::Deslizador_MouseMove(int /*button*/, int /*shift*/, double x, double /*y*/) {
  if (!desl.arrastrando) return;
  const int fila = desl.fila;
  if (!filaDeslizable(*this, fila)) return;
  const EscalaDeslizador e = escalaActual(*this);
  const PosicionPomo p = ArrastraPomo(e, Deslizador.left() + (x - desl.xArrastre), desl.minimo,
                                      desl.maximo, PasoDeValor(fila).decimales);
  if (distanciaRechazada(*this, fila, p.valor)) {
    Deslizador.setLeft(e.izquierdaDe(valorFila(*this, fila)));
    return;
  }
  PonValorFila(fila, p.valor);
  recuerdaDistancia(*this, fila);
  Deslizador.setLeft(p.izquierda);
  FilaCambiada(fila, CambioFila::Arrastre);
}

void VentanaBase::Deslizador_MouseUp(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {
  desl.arrastrando = false;
  AlSoltarDeslizador();
}

namespace {

// One press of a step button: the new value, or nothing when the value is already at its end.
void daPaso(VentanaBase& v, bool arriba) {
  const int fila = v.desl.fila;
  if (!filaDeslizable(v, fila)) return;
  const PasoValor f = v.PasoDeValor(fila);
  const float valor = valorFila(v, fila);
  // Without rounding the sum is kept to a single's own digits, so 1 + 0.1 shows 1.1.
  const int decimales = f.decimalesPaso >= 0 ? f.decimalesPaso : f.decimales;
  const std::optional<float> nuevo = arriba ? SubePaso(valor, f.paso, v.desl.maximo, decimales)
                                            : BajaPaso(valor, f.paso, v.desl.minimo, decimales);
  if (!nuevo || distanciaRechazada(v, fila, *nuevo)) return;
  v.PonValorFila(fila, *nuevo);
  recuerdaDistancia(v, fila);
  v.ColocaDeslizador();
  v.FilaCambiada(fila, CambioFila::Paso);
}

}  // namespace

void VentanaBase::DatMas_Click() { daPaso(*this, true); }

void VentanaBase::DatMenos_Click() { daPaso(*this, false); }

void VentanaBase::LblMin_Click() { AbreLimite(Limite::Minimo); }

void VentanaBase::LblMax_Click() { AbreLimite(Limite::Maximo); }

void VentanaBase::ValorMin_Click() { PulsaLimite(Limite::Minimo); }

void VentanaBase::ValorMax_Click() { PulsaLimite(Limite::Maximo); }

void VentanaBase::LabelM_Click() { PulsaRotuloLimite(); }

void VentanaBase::MinValor_KeyPress(int& keyAscii) {
  if (keyAscii == key::Space || keyAscii == key::Escape) {
    MinValor.setText(QString());
    keyAscii = 0;
  } else if (keyAscii == key::Enter) {
    keyAscii = 0;
    if (editaLimite(*this, Limite::Minimo, true)) {
      LblMin.setText(QStringLiteral("min ") + textoValor(*this, desl.minimo));
      PreparaDeslizador();
    }
  }
}

void VentanaBase::MinValor_LostFocus() { editaLimite(*this, Limite::Minimo, false); }

void VentanaBase::MaxValor_KeyPress(int& keyAscii) {
  if (keyAscii == key::Space || keyAscii == key::Escape) {
    MaxValor.setText(QString());
    keyAscii = 0;
  } else if (keyAscii == key::Enter) {
    keyAscii = 0;
    if (editaLimite(*this, Limite::Maximo, true)) {
      LblMax.setText(QStringLiteral("max ") + textoValor(*this, desl.maximo));
      PreparaDeslizador();
    }
  }
}

void VentanaBase::MaxValor_LostFocus() { editaLimite(*this, Limite::Maximo, false); }

// ---- the stimulus layer's answers: the preview follows the rows, the fixation size is kept
// in twips, and the program's own answers to the bound boxes.

namespace {

// The fixation size is held in twips, 15 times the pixels its row shows.
void tomaFijacion(VentanaPrueba& v, int fila) {
  if (fila >= 0 && fila == v.FilaDeRol(RolFila::Fijacion))
    v.op.tamanoFijacion = RedondeaEntero(15.0 * static_cast<double>(v.ValorDeFila(fila)));
}

// A change of a row gives the preview a new patch as the program declares.
bool pideNuevoLugar(const VentanaPrueba& v, int fila, EventoMuestra evento) {
  const bool deTabla = fila >= 0 && fila < static_cast<int>(v.def.filas.size());
  return v.def.muestraNueva.tras(evento, deTabla ? v.def.filas[static_cast<size_t>(fila)].rol : RolFila::Ninguno);
}

}  // namespace

void VentanaPrueba::AlPrepararDeslizador(int /*fila*/) {
  if (!def.deslizadorDejaListas) {
    ListaMusic.hide();
    ListaVideo.hide();
  }
}

void VentanaPrueba::FilaElegida(int fila, bool final) {
  if (def.finalesEnUnaFranja) {
    const RolFila rol = def.filas[static_cast<size_t>(fila)].rol;
    const bool dePatron = rol == RolFila::Tamano || rol == RolFila::Contraste || rol == RolFila::Frecuencia;
    const bool antes = op.muestraFinal;
    if (final || dePatron) op.muestraFinal = final;
    // The other value previewed: its own patch, not only its label.
    if (op.muestraFinal != antes) DibujaMuestra(true);
  }
  if (def.filaElegida) def.filaElegida(*this, fila);
}

int VentanaPrueba::FilaFinalVisible() const {
  const RolFila rol = RolVariado();
  return rol == RolFila::Ninguno ? FilaDeRol(RolFila::Frecuencia) : FilaDeRol(rol, true);
}

void VentanaPrueba::FilaCambiada(int fila, CambioFila como) {
  switch (como) {
    case CambioFila::Tecleado:
      tomaFijacion(*this, fila);
      if (def.muestraNueva.dibujaTras(EventoMuestra::TecleoFila))
        DibujaMuestra(pideNuevoLugar(*this, fila, EventoMuestra::TecleoFila));
      break;
    case CambioFila::Salida:
      tomaFijacion(*this, fila);
      if (!ses.activa && def.muestraNueva.dibujaTras(EventoMuestra::TecleoFila))
        DibujaMuestra(pideNuevoLugar(*this, fila, EventoMuestra::TecleoFila));
      break;
    case CambioFila::Arrastre:
      tomaFijacion(*this, FilaDeRol(RolFila::Fijacion));
      DibujaMuestra(pideNuevoLugar(*this, fila, EventoMuestra::ArrastreFila));
      break;
    case CambioFila::Paso:
      tomaFijacion(*this, fila);
      DibujaMuestra(def.muestraNueva.tras(EventoMuestra::Paso) || pideNuevoLugar(*this, fila, EventoMuestra::PasoFila));
      break;
  }
}

void VentanaPrueba::AlSoltarDeslizador() { DibujaMuestra(def.muestraNueva.tras(EventoMuestra::FinArrastre)); }

void VentanaPrueba::AbreLimite(Limite cual) {
  if (def.manejadores.abreLimite) def.manejadores.abreLimite(*this, cual);
  VentanaBase::AbreLimite(cual);
}

void VentanaPrueba::PulsaLimite(Limite cual) {
  if (def.manejadores.pulsaLimite) def.manejadores.pulsaLimite(*this, cual);
}

void VentanaPrueba::PulsaRotuloLimite() {
  if (def.manejadores.pulsaRotuloLimite) def.manejadores.pulsaRotuloLimite(*this);
}

bool VentanaPrueba::PulsaPanelDatos(double y) {
  return def.manejadores.pulsaPanelDatos && def.manejadores.pulsaPanelDatos(*this, y);
}

bool VentanaPrueba::PulsaRotuloDatos(int fila) {
  return def.manejadores.pulsaRotuloDatos && def.manejadores.pulsaRotuloDatos(*this, fila);
}

}  // namespace veq
