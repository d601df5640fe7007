// The parameter panel and its slider: choosing a row, the knob, the +/- buttons, typed values
// and the editable bounds of each row. The arithmetic (scale, offset, rounding, steps, the bound
// rule) is common/deslizador.h, which the hub's slider shares.
#include "shell/ventana_prueba.h"

#include "common/deslizador.h"
#include "common/numeros.h"
#include "platform/keys.h"

#include <algorithm>
#include <cmath>

namespace veq {

using namespace platform;

namespace {

int numeroFilas(const VentanaPrueba& v) { return static_cast<int>(v.def.filas.size()); }

// The patch divides by the working distance.
bool esDistancia(const VentanaPrueba& v, int fila) {
  return fila >= 0 && fila == v.FilaDeRol(RolFila::Distancia);
}

bool filaValida(const VentanaPrueba& v, int fila) {
  return fila >= 0 && fila < numeroFilas(v) && v.Dato.exists(fila);
}

float valorFila(const VentanaPrueba& v, int fila) { return v.ValorDeFila(fila); }

QString textoValor(const VentanaPrueba& v, float valor) {
  return TextoSimple(valor, v.separadorLocal);
}

const FilaParametro& definicionFila(const VentanaPrueba& v, int fila) {
  return v.def.filas[static_cast<size_t>(fila)];
}

float minimoFila(const VentanaPrueba& v, int fila) { return v.minimos[static_cast<size_t>(fila)]; }
float maximoFila(const VentanaPrueba& v, int fila) { return v.maximos[static_cast<size_t>(fila)]; }

PistaDeslizador pista(const VentanaPrueba& v) {
  return {v.LinDes.left(), v.LinDes.width(), v.Deslizador.width()};
}

EscalaDeslizador escalaActual(const VentanaPrueba& v) {
  return {v.desl.escala, v.desl.desplazamiento};
}

// The fixation size is held in twips, 15 times the pixels its row shows.
void tomaFijacion(VentanaPrueba& v, int fila) {
  if (fila >= 0 && fila == v.FilaDeRol(RolFila::Fijacion))
    v.op.tamanoFijacion = RedondeaEntero(15.0 * static_cast<double>(valorFila(v, fila)));
}

bool enEspanol(const VentanaPrueba& v) { return v.comunes.idioma == 0; }

void avisaDistancia(VentanaPrueba& v) {
  if (enEspanol(v))
    v.MuestraMensaje(QStringLiteral("Distancia de trabajo rechazada:"),
                     QStringLiteral("debe ser mayor que 0"));
  else
    v.MuestraMensaje(QStringLiteral("Working distance refused:"),
                     QStringLiteral("it must be above 0"));
}

void avisaLimite(VentanaPrueba& v, Limite cual) {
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
bool distanciaRechazada(VentanaPrueba& v, int fila, float valor) {
  if (!esDistancia(v, fila) || valor > 0) return false;
  avisaDistancia(v);
  return true;
}

void recuerdaDistancia(VentanaPrueba& v, int fila) {
  if (esDistancia(v, fila) && valorFila(v, fila) > 0) v.desl.distanciaValida = valorFila(v, fila);
}

// The last good distance, or the program's own default when none was seen yet.
float distanciaAnterior(const VentanaPrueba& v) {
  if (v.desl.distanciaValida > 0) return v.desl.distanciaValida;
  const int fila = v.FilaDeRol(RolFila::Distancia);
  return fila < 0 ? 0 : definicionFila(v, fila).defecto;
}

// A typed value confirmed (Enter or leaving the box): read whatever its separator, written
// back in the machine's, and clamped to the row's bounds. A text that is not a number reads 0
// and so becomes the lowest value.
void confirmaDato(VentanaPrueba& v, int fila) {
  const float valor = v.def.recortaTecleado
                          ? RecortaValor(valorFila(v, fila), minimoFila(v, fila), maximoFila(v, fila))
                          : valorFila(v, fila);
  if (distanciaRechazada(v, fila, valor)) {
    v.PonValorFila(fila, distanciaAnterior(v));
  } else {
    v.PonValorFila(fila, valor);
    recuerdaDistancia(v, fila);
  }
  tomaFijacion(v, fila);
}

// The rows of the patch and the fixation also move and tilt the patch anew, unless the
// program names its own rows.
bool pideNuevoLugar(const VentanaPrueba& v, int fila) {
  const std::vector<int>& filas = v.def.filasTecleoMuestraNueva;
  if (filas.empty()) {
    const RolFila rol = definicionFila(v, fila).rol;
    return rol == RolFila::Tamano || rol == RolFila::Contraste || rol == RolFila::Frecuencia ||
           rol == RolFila::Fijacion;
  }
  return std::find(filas.begin(), filas.end(), fila) != filas.end();
}

// A typed bound on Enter (con Enter) or on leaving its box. Returns true when it was kept.
bool editaLimite(VentanaPrueba& v, Limite cual, bool conEnter) {
  const int fila = v.desl.fila;
  if (!filaValida(v, fila)) return false;
  TextBox& caja = cual == Limite::Minimo ? v.MinValor : v.MaxValor;
  float& actual = cual == Limite::Minimo ? v.minimos[static_cast<size_t>(fila)]
                                         : v.maximos[static_cast<size_t>(fila)];
  const std::optional<float> nuevo = LeeLimite(caja.text(), v.separadorLocal);
  if (!nuevo) {
    // Leaving the box with a text that is not a number changes nothing, not even the text
    // (unless the program shows the bound in force again).
    if (conEnter || v.def.reponeLimiteAlSalir) caja.setText(textoValor(v, actual));
    return false;
  }
  if (!LimiteAceptable(cual, *nuevo, minimoFila(v, fila), maximoFila(v, fila))) {
    avisaLimite(v, cual);
    caja.setText(textoValor(v, actual));
    return false;
  }
  actual = *nuevo;
  v.desl.minimo = minimoFila(v, fila);
  v.desl.maximo = maximoFila(v, fila);
  caja.setText(textoValor(v, actual));
  return true;
}

void abreLimite(VentanaPrueba& v, Limite cual) {
  const int fila = v.desl.fila;
  if (!filaValida(v, fila)) return;
  Frame& marco = cual == Limite::Minimo ? v.ValorMin : v.ValorMax;
  TextBox& caja = cual == Limite::Minimo ? v.MinValor : v.MaxValor;
  marco.setVisible(!marco.visible());
  caja.setText(textoValor(v, cual == Limite::Minimo ? minimoFila(v, fila) : maximoFila(v, fila)));
  if (marco.visible()) caja.setFocus();
}

}  // namespace

void VentanaPrueba::EligeDato(int fila) {
  if (!filaValida(*this, fila)) return;
  if (def.finalesEnUnaFranja) {
    const bool antes = op.muestraFinal;
    const FilaParametro& f = definicionFila(*this, fila);
    const bool dePatron = f.rol == RolFila::Tamano || f.rol == RolFila::Contraste ||
                          f.rol == RolFila::Frecuencia;
    if (dePatron) op.muestraFinal = f.final;
    // The other value previewed: its own patch, not only its label.
    if (op.muestraFinal != antes) DibujaMuestra(true);
  }
  desl.fila = fila;
  PreparaDeslizador();
  if (def.filaElegida) def.filaElegida(*this, fila);
}

void VentanaPrueba::PreparaDeslizador() {
  const int fila = desl.fila;
  if (!filaValida(*this, fila)) return;
  if (!def.deslizadorDejaListas) {
    ListaMusic.hide();
    ListaVideo.hide();
  }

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
  LabelD[fila].setForeColor(colores[5]);
  Dato[fila].setForeColor(colores[5]);

  ValorMin.hide();
  ValorMax.hide();
  for (Control* c : std::initializer_list<Control*>{&Deslizador, &LinDes, &DatMenos, &DatMas,
                                                     &LblMin, &LblMax})
    c->show();
}

void VentanaPrueba::ColocaDeslizador() {
  if (filaValida(*this, desl.fila))
    Deslizador.setLeft(escalaActual(*this).izquierdaDe(valorFila(*this, desl.fila)));
  desl.arrastrando = false;
  ValorMin.hide();
  ValorMax.hide();
}

void VentanaPrueba::OcultaDeslizador() {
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

void VentanaPrueba::Dato_Click(int fila) { EligeDato(fila); }

void VentanaPrueba::LabelD_Click(int fila) { EligeDato(fila); }

void VentanaPrueba::FrmDatos_MouseDown(int /*button*/, int /*shift*/, double /*x*/, double y) {
  const int n = numeroFilas(*this);
  if (n == 0 || FrmDatos.height() <= 0) return;
  const int franjas = NumeroFranjas();
  const int franja = static_cast<int>(std::floor(franjas * y / FrmDatos.height()));
  if (franja < 1) {  // the title strip "Datos"
    OcultaDeslizador();
    return;
  }
  const bool antes = op.muestraFinal;
  int fila = -1;
  for (int i = 0; i < n && fila < 0; ++i)
    if (FranjaDeFila(i) == franja) fila = i;
  if (fila < 0 && !def.finalesEnUnaFranja) fila = franja - 1;
  if (def.finalesEnUnaFranja && fila >= 0) {
    const FilaParametro& f = definicionFila(*this, fila);
    if (f.final) {
      // The final strip shows the row of the variation mode; with mode 0, the frequency row.
      fila = FilaFinalVisible();
      op.muestraFinal = true;
    } else if (f.rol == RolFila::Tamano || f.rol == RolFila::Contraste ||
               f.rol == RolFila::Frecuencia) {
      op.muestraFinal = false;
    }
  }
  if (!filaValida(*this, fila)) return;
  desl.fila = fila;
  PreparaDeslizador();
  if (op.muestraFinal != antes) DibujaMuestra(true);
  if (def.filaElegida) def.filaElegida(*this, fila);
}

void VentanaPrueba::Dato_KeyPress(int fila, int& keyAscii) {
  if (!filaValida(*this, fila)) return;
  if (keyAscii == key::Escape) {
    Dato[fila].setText(QString());
    keyAscii = 0;
  } else if (keyAscii == key::Enter) {
    confirmaDato(*this, fila);
    ColocaDeslizador();
    DibujaMuestra(pideNuevoLugar(*this, fila));
    keyAscii = 0;
  }
}

void VentanaPrueba::Dato_LostFocus(int fila) {
  if (!filaValida(*this, fila)) return;
  confirmaDato(*this, fila);
  // The focus going to a bound box ("min"/"max" clicked) keeps the slider that box belongs to.
  Control* destino = activeControl();
  if (destino != &MinValor && destino != &MaxValor && !def.salirDatoMantieneDeslizador)
    OcultaDeslizador();
  if (!ses.activa) DibujaMuestra(pideNuevoLugar(*this, fila));
}

void VentanaPrueba::Deslizador_MouseDown(int /*button*/, int /*shift*/, double x, double /*y*/) {
  desl.arrastrando = true;
  desl.xArrastre = x;
}

void VentanaPrueba::Deslizador_MouseMove(int /*button*/, int /*shift*/, double x, double /*y*/) {
  if (!desl.arrastrando) return;
  const int fila = desl.fila;
  if (!filaValida(*this, fila)) return;
  const EscalaDeslizador e = escalaActual(*this);
  const PosicionPomo p = ArrastraPomo(e, Deslizador.left() + (x - desl.xArrastre), desl.minimo,
                                      desl.maximo, definicionFila(*this, fila).decimales);
  if (distanciaRechazada(*this, fila, p.valor)) {
    Deslizador.setLeft(e.izquierdaDe(valorFila(*this, fila)));
    return;
  }
  PonValorFila(fila, p.valor);
  recuerdaDistancia(*this, fila);
  tomaFijacion(*this, FilaDeRol(RolFila::Fijacion));
  Deslizador.setLeft(p.izquierda);
  DibujaMuestra(!def.arrastreConservaMuestra && pideNuevoLugar(*this, fila));
}

void VentanaPrueba::Deslizador_MouseUp(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {
  desl.arrastrando = false;
  DibujaMuestra(def.muestraNuevaTrasCambio || def.arrastreConservaMuestra);
}

namespace {

// One press of a step button: the new value, or nothing when the value is already at its end.
void daPaso(VentanaPrueba& v, bool arriba) {
  const int fila = v.desl.fila;
  if (!filaValida(v, fila)) return;
  const FilaParametro& f = definicionFila(v, fila);
  const float valor = valorFila(v, fila);
  // Without rounding the sum is kept to a single's own digits, so 1 + 0.1 shows 1.1.
  const int decimales = v.def.pasoSinRedondeo ? 6 : f.decimales;
  const std::optional<float> nuevo = arriba ? SubePaso(valor, f.paso, v.desl.maximo, decimales)
                                            : BajaPaso(valor, f.paso, v.desl.minimo, decimales);
  if (!nuevo || distanciaRechazada(v, fila, *nuevo)) return;
  v.PonValorFila(fila, *nuevo);
  recuerdaDistancia(v, fila);
  tomaFijacion(v, fila);
  v.ColocaDeslizador();
  v.DibujaMuestra(v.def.pasoMuestraNueva || pideNuevoLugar(v, fila));
}

}  // namespace

void VentanaPrueba::DatMas_Click() { daPaso(*this, true); }

void VentanaPrueba::DatMenos_Click() { daPaso(*this, false); }

void VentanaPrueba::LblMin_Click() {
  if (def.manejadores.abreLimite) def.manejadores.abreLimite(*this, Limite::Minimo);
  abreLimite(*this, Limite::Minimo);
}

void VentanaPrueba::LblMax_Click() {
  if (def.manejadores.abreLimite) def.manejadores.abreLimite(*this, Limite::Maximo);
  abreLimite(*this, Limite::Maximo);
}

void VentanaPrueba::ValorMin_Click() {
  if (def.manejadores.pulsaLimite) def.manejadores.pulsaLimite(*this, Limite::Minimo);
}

void VentanaPrueba::ValorMax_Click() {
  if (def.manejadores.pulsaLimite) def.manejadores.pulsaLimite(*this, Limite::Maximo);
}

void VentanaPrueba::LabelM_Click() {
  if (def.manejadores.pulsaRotuloLimite) def.manejadores.pulsaRotuloLimite(*this);
}

void VentanaPrueba::MinValor_KeyPress(int& keyAscii) {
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

void VentanaPrueba::MinValor_LostFocus() { editaLimite(*this, Limite::Minimo, false); }

void VentanaPrueba::MaxValor_KeyPress(int& keyAscii) {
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

void VentanaPrueba::MaxValor_LostFocus() { editaLimite(*this, Limite::Maximo, false); }

}  // namespace veq
