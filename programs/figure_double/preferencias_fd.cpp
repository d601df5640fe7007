#include "programs/figure_double/preferencias_fd.h"

#include "common/numeros.h"
#include "programs/figure_double/ensayo_fd.h"

namespace veq {

namespace {

QChar Digito(int v) { return v == 1 ? QLatin1Char('1') : QLatin1Char('0'); }
int Uno(const QString& s, int posicion) { return s.size() >= posicion && s.at(posicion - 1) == QLatin1Char('1') ? 1 : 0; }

}  // namespace

QString CadenaOpcionesFD(const EstadoOpciones& op) {
  QString s(9, QLatin1Char('0'));
  s[0] = Digito(op.tactil);
  s[1] = Digito(op.simetria);
  s[2] = Digito(op.variacion);
  s[3] = Digito(op.flash);
  s[4] = Digito(op.sonido);
  s[5] = Digito(op.mismaArea);
  s[6] = Digito(op.leyendas);
  s[7] = Digito(op.fijacion);
  s[8] = Digito(op.tipoFija);
  return s;
}

void LeeOpcionesFD(EstadoOpciones& op, const QString& c) {
  if (c.size() < 9) return;
  op.tactil = Uno(c, 1);
  op.simetria = Uno(c, 2);
  op.variacion = Uno(c, 3);
  op.flash = Uno(c, 4);
  op.sonido = Uno(c, 5);
  op.mismaArea = Uno(c, 6);
  op.leyendas = Uno(c, 7);
  op.fijacion = Uno(c, 8);
  op.tipoFija = Uno(c, 9);
  op.lado = 2;
  op.marcaPosicion = op.copiaMarca = 0;
}

bool LeePreferenciasFD(VentanaPrueba& v, const QString& ruta, PreferenciasPrueba& prefe) {
  QString propio;
  if (!LeePreferenciasFiguras(ruta, kFormaFD, prefe, propio)) return false;
  // A criterion the program does not have is the default one.
  const auto n = LeeNumero(propio.trimmed(), SeparadorDecimal());
  FiguraDobleDe(v).criterio = CriterioValido(n ? RedondeaEntero(*n) : kColoresIguales);
  return true;
}

bool GrabaPreferenciasFD(VentanaPrueba& v, const QString& ruta, QString* error) {
  const PreferenciasPrueba p = v.PreferenciasActuales();
  return EscritorPreferenciasFiguras(p, QString::number(FiguraDobleDe(v).criterio), kFormaFD).guarda(ruta, error);
}

}  // namespace veq
