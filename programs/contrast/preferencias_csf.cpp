/*
 * Turns the contrast test's settings into a fixed sequence of items and back, and supplies the
 * built-in values used when that sequence cannot be read. The readers fill a working copy and
 * assign it to the caller's record at the end, so a half-read file does not leave a mix of old and
 * new values. Preference files, the settings block of a result and the default tables share one
 * table reader, told how the numbers are stored. The writer must emit items in the order the
 * reader takes them, because position alone identifies them.
 */
#include "programs/contrast/preferencias_csf.h"

#include "common/numeros.h"
#include "common/numeros_de_texto.h"
#include "common/textos_lectura.h"

#include <algorithm>
#include <cmath>

namespace veq {

namespace {

// A data row's built-in value, range and step, in FilaCSF order: the row number is the index into
// the table, so reordering one without the other would mix up the rows.
struct FilaDefecto {
  float valor, minimo, maximo, paso;
};
constexpr std::array<FilaDefecto, FilasCSF> kFilas{{
    {300, 40, 1000, 10},
    {6, 1.5f, 18, 1},
    {16, 0, 25, 1},
    {3, 1, 10, 1},
    {100, 10, 300, 1},
    {180, 0, 255, 1},
    {30, 10, 90, 1},
    {1, 0, 2, 0.001f},
    {1, 0, 2, 0.001f},
}};

constexpr std::array<float, 21> kFrecuencias{0,   0.5f, 1,  1.5f, 2,  2.4f, 3,  3.7f, 4.8f, 6, 7.5f,
                                             8.6f, 10,  12, 15,   18, 20,   24, 30,   40,   50};
constexpr std::array<float, 21> kContrastes{0,    0.1f, 0.4f, 0.53f, 0.63f, 0.8f, 1,  1.6f, 2.5f, 3.1f, 4,
                                            6.3f, 10,   16,   20,    25,    32,   50, 63,   80,   100};
constexpr std::array<float, 21> kSensibilidades{0,  1000, 500, 250, 200, 160, 125, 100, 62.5f, 40, 25,
                                                16, 10,   6.3f, 5,  4,   3.1f, 2,  1.6f, 1.3f, 1};

// The norms and their contrasts follow NormaCSF order. Eight of the twenty ladder levels have
// built-in values; level 8 must be among them, since medible() refuses a block whose level 8 is 0.
struct BloqueDefecto {
  float frecuencia;
  std::array<float, 4> normas;
  std::array<float, 4> contrastes;
  std::array<float, 8> escalera;
};
constexpr std::array<BloqueDefecto, FrecuenciasTest> kBloques{{
    {1.5f, {150, 140, 34, 2}, {0.67f, 0.71f, 2.94f, 50}, {0.8f, 1, 1.5f, 3, 6, 9, 18, 40}},
    {3, {210, 200, 80, 3}, {0.48f, 0.5f, 1.25f, 33.33f}, {0.5f, 0.7f, 1.2f, 2.2f, 5, 9, 14, 30}},
    {6, {250, 250, 80, 5}, {0.4f, 0.4f, 1.25f, 20}, {0.33f, 0.5f, 0.9f, 1.7f, 2.3f, 6, 12, 20}},
    {12, {150, 100, 25, 5}, {0.67f, 1, 4, 20}, {0.7f, 1, 1.3f, 1.8f, 4, 8, 12, 20}},
    {18, {100, 50, 7, 5}, {1, 2, 14.29f, 20}, {1, 1.4f, 3, 4, 7, 10, 13, 30}},
}};

// Int(100 / contrast) of a list entry; 0 where the contrast is 0 (or below).
float SensibilidadDeContraste(float contraste) {
  // The quotient of two singles is a single, as the designs divide them (100 / 0.8 is 125).
  return contraste > 0 ? std::floor(100.0f / contraste) : 0.0f;
}

int Digito(QChar c) { return c == QLatin1Char('1') ? 1 : 0; }

// A list count as a file states it: a negative or absurd one is damage.
int Cuenta(LectorSecuencial& l, FalloLectura& fallo) {
  const int n = l.entero();
  // An earlier failure is kept rather than overwritten, so the message names the first thing that
  // went wrong. The count is returned even when refused: -1 or 1001 comes back as read, and the
  // caller must test Sano before looping on it.
  if (l.ok() && fallo.tipo == ErrorLectura::Ninguno && (n < 0 || n > ListaMaximaCSF)) {
    const TextosLectura& t = textosLectura();
    const int linea = l.lineaItem();
    const QString cuenta = ItemLeido(t.cuentaLista, QString::number(n));
    fallo = {ErrorLectura::FueraDeRango, t.linea.arg(linea).arg(t.fueraDe.arg(cuenta).arg(0).arg(ListaMaximaCSF)), linea};
  }
  return n;
}

// Failures arrive by two routes, the reader's own state and fallo, which holds refused counts and
// number texts; both have to be clear.
bool Sano(const LectorSecuencial& l, const FalloLectura& f) { return l.ok() && f.tipo == ErrorLectura::Ninguno; }

// The lists and the blocks, in the layout both files share; `deTexto`: the values kept as
// number texts (the preference file) rather than plain numbers (the defaults file).
bool LeeTablas(LectorSecuencial& l, bool deTexto, PreferenciasCSF& p, FalloLectura& fallo) {
  auto valor = [&](const QString& nombre) { return deTexto ? SimpleDeTexto(l, fallo, nombre) : l.simple(); };
  const int nF = Cuenta(l, fallo);
  const int nC = Cuenta(l, fallo);
  if (!Sano(l, fallo)) return false;
  // With no frequencies the lists and blocks of p stay as they are, and nothing further is read
  // here, not even when nC is above 0.
  if (nF == 0) return true;
  // Entry 0 is the current manual value and is not in the file, so it is carried over; a file
  // count of 20 gives a vector of 21.
  std::vector<float> frecuencias{p.frecuencias.empty() ? 0.0f : p.frecuencias[0]};
  for (int i = 1; i <= nF && Sano(l, fallo); ++i) frecuencias.push_back(valor(textosLectura().frecuencia));
  std::vector<EntradaContraste> contrastes{p.contrastes.empty() ? EntradaContraste{} : p.contrastes[0]};
  for (int i = 1; i <= nC && Sano(l, fallo); ++i) {
    l.numero();  // the stored sensitivity: recomputed
    const float c = valor(textosLectura().contraste);
    // Rounded down to a whole number: a contrast of 0.53 gives 188.68 and is kept as 188.
    contrastes.push_back({SensibilidadDeContraste(c), c});
  }
  // Starting from the present blocks keeps their enabled flags, which are not part of this layout.
  std::array<NormaFrecuencia, FrecuenciasTest> bloques = p.bloques;
  for (NormaFrecuencia& b : bloques) {
    b.frecuencia = valor(textosLectura().frecuenciaPrueba);
    for (float& s : b.sensibilidad) s = l.simple();
    for (float& n : b.escalera) n = valor(textosLectura().nivelEscalera);
    b.recalculaContrastes();
  }
  if (!Sano(l, fallo)) return false;
  p.frecuencias = std::move(frecuencias);
  p.contrastes = std::move(contrastes);
  p.bloques = bloques;
  // Comes after the new lists are in place, because the two indices point into them.
  p.aplicaIndices();
  return true;
}

}  // namespace

double Inverso100(double valor) { return valor > 0 ? 100.0 / valor : 0.0; }

bool NormaFrecuencia::medible() const {
  return frecuencia > 0 && sensibilidad[NormalInferior] > 0 && contraste[NormalInferior] > 0 &&
         contraste[ValorArriba] > 0 && nivel(NivelTrasFallo) > 0;
}

void NormaFrecuencia::recalculaContrastes() {
  for (size_t i = 0; i < 4; ++i) contraste[i] = static_cast<float>(Inverso100(sensibilidad[i]));
}

float PreferenciasCSF::frecuenciaLista(int i) const {
  // Index 0 is accepted and gives the current manual value; outside the list, or with an empty
  // one, the result is 0.
  return i >= 0 && i < static_cast<int>(frecuencias.size()) ? frecuencias[static_cast<size_t>(i)] : 0.0f;
}

float PreferenciasCSF::contrasteLista(int i) const {
  return i >= 0 && i < static_cast<int>(contrastes.size()) ? contrastes[static_cast<size_t>(i)].contraste : 0.0f;
}

void PreferenciasCSF::aplicaIndices() {
  // Entry 0 is left out, so an index of 0 keeps the manual value already in the row. With the
  // built-in list, index 9 gives 6 c/deg.
  if (indiceFrecuencia >= 1 && indiceFrecuencia <= numFrecuencias()) dato[FilaFrecuencia] = frecuenciaLista(indiceFrecuencia);
  if (indiceContraste >= 1 && indiceContraste <= numContrastes()) dato[FilaContraste] = contrasteLista(indiceContraste);
}

void RangosDefecto(PreferenciasCSF& p) {
  for (size_t i = 0; i < FilasCSF; ++i) {
    p.minimos[i] = kFilas[i].minimo;
    p.maximos[i] = kFilas[i].maximo;
  }
  for (size_t i = FilasCSF; i < RangosCSF; ++i) {
    p.minimos[i] = 0;
    p.maximos[i] = 1000;
  }
}

void PasosDefecto(PreferenciasCSF& p) {
  for (size_t i = 0; i < FilasCSF; ++i) p.pasos[i] = kFilas[i].paso;
}

PreferenciasCSF ValoresIniciales() {
  PreferenciasCSF p;
  for (size_t i = 0; i < FilasCSF; ++i) p.dato[i] = kFilas[i].valor;
  p.frecuencias.assign(kFrecuencias.begin(), kFrecuencias.end());
  p.contrastes.clear();
  for (size_t i = 0; i < kContrastes.size(); ++i) p.contrastes.push_back({kSensibilidades[i], kContrastes[i]});
  for (size_t k = 0; k < FrecuenciasTest; ++k) {
    NormaFrecuencia& b = p.bloques[k];
    b.frecuencia = kBloques[k].frecuencia;
    b.sensibilidad = kBloques[k].normas;
    b.contraste = kBloques[k].contrastes;
    // Levels 9 to 20 have no built-in contrast and stay at 0.
    b.escalera.fill(0);
    for (size_t n = 0; n < kBloques[k].escalera.size(); ++n) b.escalera[n] = kBloques[k].escalera[n];
    b.activa = true;
  }
  p.bandera0 = true;
  RangosDefecto(p);
  PasosDefecto(p);
  return p;
}

LecturaCSF LeePreferenciasCSF(LectorSecuencial& l, bool conLinea1, PreferenciasCSF& p, QString* detalle) {
  PreferenciasCSF q = p;
  FalloLectura fallo;
  LecturaCSF resultado = LecturaCSF::Completa;
  if (conLinea1) l.texto();
  // Enabled is the starting point because a short file or a result block carries no flags;
  // otherwise the flags already in p would show through.
  q.bandera0 = true;
  for (NormaFrecuencia& b : q.bloques) b.activa = true;
  // Line 2.
  q.dato[FilaDistancia] = SimpleDeTexto(l, fallo, textosLectura().distanciaTrabajo);
  q.indiceFrecuencia = l.entero();
  q.indiceContraste = l.entero();
  q.dato[FilaLimite] = static_cast<float>(l.entero());
  q.opcionSoC = l.entero() == 1 ? 1 : 0;
  l.entero();
  // Line 3.
  q.dato[FilaLado] = static_cast<float>(l.entero());
  q.dato[FilaFondo] = static_cast<float>(l.entero());
  q.dato[FilaDifuminado] = static_cast<float>(l.entero());
  q.pixeles = l.entero();
  // Line 4: the XY ratio always starts at 1; the screen comes from the common settings.
  q.dato[FilaAjusteX] = SimpleDeTexto(l, fallo, textosLectura().ajusteX);
  q.mmPorTwip = NumeroDeTexto(l, fallo, textosLectura().mmPorTwip);
  l.texto();
  q.dato[FilaRelacionXY] = 1;
  l.texto();
  l.texto();
  l.booleano();
  // Line 5.
  q.chkNumeros = l.entero();
  l.entero();
  q.chkColor = l.entero();
  l.entero();
  q.chkID = l.entero();
  q.chkLogo = l.entero();
  for (int& o : q.ojos) o = l.entero() != 0 ? 1 : 0;
  q.opcionPuntero = l.entero() != 0 ? 1 : 0;
  // Read as text because one item can hold two digits: 10 means sound 1 and legend 0. A result
  // block has the sound digit alone, and the legend then becomes 1; an empty item gives sound 0
  // and legend 1.
  const QString sonido = l.texto().trimmed();
  q.opcionSonido = sonido.isEmpty() ? 0 : Digito(sonido.at(0));
  q.opcionLeyenda = sonido.size() >= 2 ? Digito(sonido.at(1)) : 1;
  const bool tablas = Sano(l, fallo) && LeeTablas(l, true, q, fallo);
  if (tablas) {
    // The tail: the ranges, then the enabled flags.
    if (l.finDeArchivo()) {
      // This is also the normal end of a settings block in a result file, so it is not an error.
      resultado = LecturaCSF::Corta;
      RangosDefecto(q);
    } else {
      for (size_t i = 0; i < RangosCSF; ++i) {
        q.maximos[i] = l.simple();
        q.minimos[i] = l.simple();
      }
      bool iguales = false;
      // One row with equal limits is enough to discard the whole stored set.
      for (size_t i = 0; i < RangosCSF; ++i) iguales = iguales || q.maximos[i] == q.minimos[i];
      if (l.ok() && iguales) {
        resultado = LecturaCSF::RangosMalos;
        RangosDefecto(q);
      }
      if (l.ok() && !l.finDeArchivo()) {
        const QString banderas = l.texto().trimmed();
        // The first character goes to bandera0 and the next five to the blocks: 101111 disables
        // test frequency 1 alone. Missing or extra characters have no effect.
        for (int i = 0; i < banderas.size() && i <= FrecuenciasTest; ++i) {
          if (banderas.at(i) != QLatin1Char('0')) continue;
          if (i == 0)
            q.bandera0 = false;
          else
            q.bloque(i).activa = false;
        }
      }
    }
  }
  if (!tablas || !Sano(l, fallo)) {
    if (detalle) *detalle = fallo.tipo != ErrorLectura::Ninguno ? fallo.detalle : l.detalle();
    p = ValoresIniciales();
    return LecturaCSF::Ilegible;
  }
  PasosDefecto(q);
  // A value outside its row's range (a damaged or hand-edited file) is held to it.
  for (size_t i = 0; i < FilasCSF; ++i)
    if (q.minimos[i] <= q.maximos[i]) q.dato[i] = std::clamp(q.dato[i], q.minimos[i], q.maximos[i]);
  // The loop above skips a row whose minimum exceeds its maximum, because std::clamp requires
  // ordered limits. Otherwise a background of 300 with the range 0..255 becomes 255.
  p = q;
  return resultado;
}

LecturaCSF LeePreferenciasCSF(const QString& ruta, PreferenciasCSF& p) {
  LectorSecuencial l = LectorSecuencial::abre(ruta);
  if (l.error() == ErrorLectura::NoAbre) {
    p = ValoresIniciales();
    return LecturaCSF::Falta;
  }
  return LeePreferenciasCSF(l, true, p);
}

void EscribePreferenciasCSF(EscritorSecuencial& w, const QString& paciente, const PreferenciasCSF& p,
                            const PantallaCSF& pantalla, QChar sep, FormaAjustes forma) {
  const bool resultado = forma == FormaAjustes::Resultado;
  auto textoNumero = [&](float v) { w.texto(TextoSimple(v, sep)); };
  // The lists and blocks: number texts in the preference file, plain numbers in a result.
  auto lista = [&](float v) {
    if (resultado)
      w.simple(v);
    else
      textoNumero(v);
  };
  if (!resultado) w.texto(paciente).finRegistro();
  // The manual frequency and contrast go out as list indices; their values are not stored in these
  // rows and come back through aplicaIndices.
  w.entero(RedondeaEntero(p.dato[FilaDistancia]))
      .entero(p.indiceFrecuencia)
      .entero(p.indiceContraste)
      .entero(RedondeaEntero(p.dato[FilaLimite]))
      .entero(p.opcionSoC)
      .entero(2)
      .finRegistro();
  w.entero(RedondeaEntero(p.dato[FilaLado]))
      .entero(RedondeaEntero(p.dato[FilaFondo]))
      .entero(RedondeaEntero(p.dato[FilaDifuminado]))
      .entero(p.pixeles)
      .finRegistro();
  textoNumero(p.dato[FilaAjusteX]);
  w.texto(TextoNumero(p.mmPorTwip, sep));
  textoNumero(p.dato[FilaRelacionXY]);
  textoNumero(pantalla.ancho);
  textoNumero(pantalla.alto);
  w.booleano(pantalla.pulgadas).finRegistro();
  // The two zeros fill positions the reader skips; dropping them would shift the options after
  // them.
  w.entero(p.chkNumeros).entero(0).entero(p.chkColor).entero(0).entero(p.chkID).entero(p.chkLogo);
  for (int o : p.ojos) w.entero(o);
  w.entero(p.opcionPuntero);
  if (resultado)
    w.entero(p.opcionSonido).finRegistro();
  else
    w.texto(QString::number(p.opcionSonido) + QString::number(p.opcionLeyenda)).finRegistro();
  // Entry 0 is not counted or written, in step with the reader's loops from 1.
  w.entero(p.numFrecuencias()).entero(p.numContrastes()).finRegistro();
  for (int i = 1; i <= p.numFrecuencias(); ++i) {
    lista(p.frecuenciaLista(i));
    w.finRegistro();
  }
  for (int i = 1; i <= p.numContrastes(); ++i) {
    w.simple(p.contrastes[static_cast<size_t>(i)].sensibilidad);
    lista(p.contrastes[static_cast<size_t>(i)].contraste);
    w.finRegistro();
  }
  for (const NormaFrecuencia& b : p.bloques) {
    lista(b.frecuencia);
    for (float s : b.sensibilidad) w.simple(s);
    w.finRegistro();
    for (float n : b.escalera) {
      lista(n);
      w.finRegistro();
    }
  }
  if (resultado) return;
  for (size_t i = 0; i < RangosCSF; ++i) w.simple(p.maximos[i]).simple(p.minimos[i]).finRegistro();
  QString banderas = p.bandera0 ? QStringLiteral("1") : QStringLiteral("0");
  for (const NormaFrecuencia& b : p.bloques) banderas += b.activa ? QLatin1Char('1') : QLatin1Char('0');
  w.texto(banderas).finRegistro();
}

QByteArray BytesPreferenciasCSF(const QString& paciente, const PreferenciasCSF& p, const PantallaCSF& pantalla,
                                QChar separador) {
  EscritorSecuencial w;
  EscribePreferenciasCSF(w, paciente, p, pantalla, separador);
  return w.bytes();
}

bool LeeDefectoCSF(LectorSecuencial& l, PreferenciasCSF& p) {
  // The leading items are taken as text, so their types do not matter; what follows is the layout
  // LeeTablas expects.
  for (int i = 0; i < 25; ++i) l.texto();
  if (!l.ok()) return false;
  PreferenciasCSF q = p;
  FalloLectura fallo;
  if (!LeeTablas(l, false, q, fallo) || !l.ok()) return false;
  // The manual frequency and contrast can change along with the tables, since LeeTablas applies
  // the indices of p to the new lists.
  p = q;
  return true;
}

bool LeeDefectoCSF(const QString& ruta, PreferenciasCSF& p) {
  LectorSecuencial l = LectorSecuencial::abre(ruta);
  return LeeDefectoCSF(l, p);
}

}  // namespace veq
