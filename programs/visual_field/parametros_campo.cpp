/*
 * Turns the text items of a preferences file into the numeric table the test works with, and back
 * again. LeeParametrosCampo is the way in: DeArchivo converts the items and returns nothing at the
 * first one it cannot accept, so a half-read table is not handed out. PrefeDeParametros is its
 * mirror image, and both must keep the same split of rows over lines for a saved table to read
 * back. RecortaFila and PasoFila serve editing, holding a row's value to the limits stored in the
 * same table.
 */
#include "programs/visual_field/parametros_campo.h"

#include "common/numeros.h"
#include "platform/files.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace veq {

namespace {

// The 1e9 bound also keeps Entero's rounding inside the range of an int. Text that is not a finite
// number gives nothing, and the caller chooses between a default and rejection.
std::optional<float> Numero(const QString& texto) {
  const std::optional<double> v = LeeNumero(texto.trimmed(), SeparadorDecimal());
  if (!v || !std::isfinite(*v) || std::fabs(*v) > 1e9) return std::nullopt;
  return Simple(*v);
}

std::optional<int> Entero(const QString& texto) {
  const std::optional<float> v = Numero(texto);
  if (!v) return std::nullopt;
  return RedondeaEntero(*v);
}

// A text too short for the position reads as 0, so a short digit string is accepted rather than
// rejected.
int Digito(const QString& t, int posicion) {
  return posicion < t.size() && t.at(posicion) == QLatin1Char('1') ? 1 : 0;
}

// The table from the file's items; nothing when an item the test needs as a number is not one.
std::optional<ParametrosCampo> DeArchivo(const PreferenciasCampo& f) {
  ParametrosCampo p;
  const std::optional<float> distancia = Numero(f.linea1[0]);
  p.distancia = distancia && *distancia >= 1.0f ? *distancia : 40.0f;
  for (int i = 0; i < FilasNumericasCampo; ++i) {
    const QString& t = i <= 5 ? f.linea1[static_cast<size_t>(i + 1)]
                     : i <= 10 ? f.linea2[static_cast<size_t>(i - 6)]
                               : f.linea3[static_cast<size_t>(i - 11 + 6)];
    const std::optional<float> v = Numero(t);
    if (!v) return std::nullopt;
    p.valor[static_cast<size_t>(i)] = *v;
  }
  std::array<int, 6> enteros{};
  for (size_t i = 0; i < enteros.size(); ++i) {
    const std::optional<int> v = Entero(f.linea3[i]);
    if (!v) return std::nullopt;
    enteros[i] = *v;
  }
  p.estatico = enteros[0] == 1 ? 1 : 0;
  p.p14 = enteros[1];
  p.filaColor = std::clamp(enteros[2], 0, 4);
  p.color.fondo = enteros[3] == 0 ? 0 : 1;
  p.flash = enteros[4] == 0 ? 0 : 1;
  p.fijacion = std::clamp(enteros[5], 0, 4);
  for (int i = 0; i < 4; ++i) p.opciones[static_cast<size_t>(i)] = Digito(f.opciones, i);
  for (int i = 0; i < 5; ++i) p.medida[static_cast<size_t>(i)] = Digito(f.medida, i);
  const std::optional<ModeloGris> gris = PartirModeloGris(f.modeloGris, 0);
  if (!gris) return std::nullopt;
  p.color.gris = *gris;
  p.color.niveles = f.niveles;
  for (size_t k = 0; k < 3; ++k) p.color.ordenes[k] = std::clamp(f.ordenes[k], 1, 3);
  p.coloresMapa = f.colores;
  // One zero coordinate replaces both, so an entered X is dropped too when Y is 0.
  if (p.valor[FilaCiegoX] == 0 || p.valor[FilaCiegoY] == 0) {
    p.valor[FilaCiegoX] = 15;
    p.valor[FilaCiegoY] = 1.5f;
  }
  LimitesPrefeCampo limites;
  if (LeeLimitesPrefeCampo(f, limites) == EstadoLimitesCampo::Danados) return std::nullopt;
  for (int i = 0; i < FilasLimitesPrefeCampo; ++i) {
    LimiteFilaCampo l = limites[static_cast<size_t>(i)];
    // Equal limits would leave a slider without a scale: such a row keeps its built-in ones.
    if (l.alto <= l.bajo) l = LimiteCampoDefecto(i);
    p.limites[static_cast<size_t>(i)] = l;
  }
  p.resto = f.resto;
  return p;
}

}  // namespace

bool EsFilaCampo(int fila) { return (fila >= 0 && fila < FilasNumericasCampo) || fila == FilaDistancia; }

EdicionFila EdicionDeFila(int fila) {
  switch (fila) {
    case FilaMeridianos: return {1, 0, 0};
    case FilaCentral:
    case FilaBlanco:
    case FilaCiegoX:
    case FilaCiegoY: return {0.1f, 1, 1};
    case FilaAnguloMinimo:
    case FilaAnguloMaximo: return {0.1f, -1, 1};
    case FilaIntervalo: return {1, -1, 1};
    case FilaVelocidad:
    case FilaTiempoFijacion: return {0.01f, -1, 1};
    case FilaTiempoFlash:
    case FilaPresentacion: return {1, -1, 1};
    case FilaEspera: return {1, -1, 0};
    case FilaDistancia: return {10, 0, 0};
    default: return {};
  }
}

// Limits are filled for the gap numbers 13 to 20 too, since the array is indexed directly by row
// number up to 21.
ParametrosCampo::ParametrosCampo() {
  for (int i = 0; i < FilasCampo; ++i) limites[static_cast<size_t>(i)] = LimiteCampoDefecto(i);
}

float ParametrosCampo::valorDe(int fila) const {
  if (fila == FilaDistancia) return distancia;
  return fila >= 0 && fila < FilasNumericasCampo ? valor[static_cast<size_t>(fila)] : 0.0f;
}

// Stores the value as given; a caller that needs the limits applies RecortaFila first. A number
// that is not a row changes nothing.
void ParametrosCampo::fija(int fila, float v) {
  if (fila == FilaDistancia)
    distancia = v;
  else if (fila >= 0 && fila < FilasNumericasCampo)
    valor[static_cast<size_t>(fila)] = v;
}

ParametrosCampo ParametrosDefectoBoton() {
  ParametrosCampo p;
  p.color.gris.c = 50;
  return p;
}

float RecortaFila(const ParametrosCampo& p, int fila, float v) {
  if (!EsFilaCampo(fila)) return v;
  const LimiteFilaCampo& l = p.limites[static_cast<size_t>(fila)];
  // std::clamp needs its lower bound not above the upper one. With limits 10 and 4 both bounds
  // become 4, and so does the result.
  return std::clamp(v, static_cast<float>(std::min(l.bajo, l.alto)), static_cast<float>(l.alto));
}

float PasoFila(const ParametrosCampo& p, int fila, float v, int sentido) {
  const EdicionFila e = EdicionDeFila(fila);
  // The sum is taken in double and rounded to the row's decimals, so float tails do not build up:
  // central circle 4 plus 0.1 gives 4.1, and then the limits apply.
  const double nuevo = Redondea(v + sentido * static_cast<double>(e.paso), e.decimalesPreferencias);
  return RecortaFila(p, fila, Simple(nuevo));
}

LecturaParametros LeeParametrosCampo(const QString& ruta) {
  LecturaParametros l;
  if (!platform::isFile(ruta)) {
    l.porDefecto = true;
    return l;
  }
  const std::optional<PreferenciasCampo> archivo = LePrefeCampo(ruta);
  const std::optional<ParametrosCampo> p = archivo ? DeArchivo(*archivo) : std::nullopt;
  // l.parametros still holds the constructor's defaults here, so a damaged file returns them
  // complete; danado tells this case from a missing file.
  if (!p) {
    l.porDefecto = true;
    l.danado = true;
    return l;
  }
  l.parametros = *p;
  return l;
}

PreferenciasCampo PrefeDeParametros(const ParametrosCampo& p, QChar sep) {
  PreferenciasCampo f;
  auto texto = [sep](float v) { return TextoSimple(v, sep); };
  f.linea1[0] = texto(p.distancia);
  for (int i = 0; i <= 5; ++i) f.linea1[static_cast<size_t>(i + 1)] = texto(p.valor[static_cast<size_t>(i)]);
  for (int i = 6; i <= 10; ++i) f.linea2[static_cast<size_t>(i - 6)] = texto(p.valor[static_cast<size_t>(i)]);
  f.opciones.clear();
  for (int d : p.opciones) f.opciones += QString::number(d);
  f.medida.clear();
  for (int d : p.medida) f.medida += QString::number(d);
  const std::array<int, 6> enteros{p.estatico, p.p14, p.filaColor, p.color.fondo, p.flash, p.fijacion};
  for (size_t i = 0; i < enteros.size(); ++i) f.linea3[i] = QString::number(enteros[i]);
  f.linea3[6] = texto(p.valor[FilaCiegoX]);
  f.linea3[7] = texto(p.valor[FilaCiegoY]);
  f.modeloGris = TextoModeloGris(p.color.gris);
  f.niveles = p.color.niveles;
  f.ordenes = p.color.ordenes;
  f.colores = p.coloresMapa;
  f.resto = p.resto;
  return f;
}

bool GrabaParametrosCampo(const QString& ruta, const ParametrosCampo& p, QChar sep, QString* error) {
  return GrabaPrefeCampo(ruta, PrefeDeParametros(p, sep), error, FormaPrefeCampo::Prueba);
}

}  // namespace veq
