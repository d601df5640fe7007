// Language texts: every caption, hover caption, option state and message comes from the
// installed files of the chosen language by line number (the program's map), or from the
// program's built-in Spanish or English texts when the files cannot be read.
#include "shell/ventana_prueba.h"

#include "common/copia_danada.h"
#include "platform/message_box.h"
#include "shell/textos_prueba.h"

namespace veq {

using namespace platform;

namespace {

// The program words this destination itself (the shell's caption from its declaration is then
// not even read from the files).
template <typename Lista>
bool Redacta(const Lista& lista, const QString& destino, int indice) {
  for (const auto& e : lista)
    if (e.indice == indice && e.destino == destino) return true;
  return false;
}

}  // namespace

// The boxes centre each line on about 36 characters: 18 - (length \ 2) blanks in front.
QString VentanaBase::CentraLinea(const QString& texto) {
  const int blancos = 18 - static_cast<int>(texto.size()) / 2;
  return QString(blancos > 0 ? blancos : 0, QLatin1Char(' ')) + texto;
}

std::vector<EntradaIdioma> VentanaBase::MapaIdioma() const {
  std::vector<EntradaIdioma> m = MapaIdiomaCajas();
  m.insert(m.end(), def.mapaIdioma.begin(), def.mapaIdioma.end());
  return m;
}

std::vector<TextoFijo> VentanaBase::TextosFijos(bool espanol) const {
  std::vector<TextoFijo> l = TextosCajas(espanol).textos;
  const TextosIncorporados& propios = espanol ? def.espanol : def.ingles;
  l.insert(l.end(), propios.textos.begin(), propios.textos.end());
  return l;
}

// The boxes' texts, then the captions the declaration gives (rows, colour bands, option
// states) unless the program words them itself, then the program's own.
std::vector<EntradaIdioma> VentanaPrueba::MapaIdioma() const {
  std::vector<EntradaIdioma> m = MapaIdiomaCajas();
  for (const EntradaIdioma& e : MapaIdiomaDeclarado(def))
    if (!Redacta(def.mapaIdioma, e.destino, e.indice)) m.push_back(e);
  m.insert(m.end(), def.mapaIdioma.begin(), def.mapaIdioma.end());
  return m;
}

std::vector<TextoFijo> VentanaPrueba::TextosFijos(bool espanol) const {
  std::vector<TextoFijo> l = TextosCajas(espanol).textos;
  const TextosIncorporados& propios = espanol ? def.espanol : def.ingles;
  for (const TextoFijo& t : TextosDeclarados(def, espanol))
    if (!Redacta(propios.textos, t.destino, t.indice)) l.push_back(t);
  l.insert(l.end(), propios.textos.begin(), propios.textos.end());
  return l;
}

void VentanaBase::CargaIdioma() {
  PreparaIdioma();
  textos[QStringLiteral("mensaje")] = QStringList(def.mensajes, QString());

  TextosIdioma archivos = TextosIdioma::carga(rutas.carpetaPref, comunes.idioma, def.archivosIdioma);
  bool conArchivos = archivos.leidos();
  const bool avisa = def.falloIdioma == FalloIdioma::Avisa;
  if (conArchivos) {
    auto compone = [&archivos](const std::vector<PiezaTexto>& piezas) {
      QString s;
      for (const PiezaTexto& p : piezas)
        s += p.linea > 0 ? archivos.toma(p.archivo, p.linea) : p.literal;
      return s;
    };
    std::vector<TextoFijo> compuestos;
    for (const EntradaIdioma& e : MapaIdioma()) compuestos.push_back({e.destino, e.indice, compone(e.piezas)});
    const QString f1 = compone({def.lineasMensaF[0]});
    const QString f2 = compone({def.lineasMensaF[1]});
    const QString p1 = compone({def.lineasMensaP[0]});
    const QString p2 = compone({def.lineasMensaP[1]});
    if (!ComponIdioma(archivos, compuestos)) conArchivos = false;
    if (terminado_) return;  // the program ended the start there, with its own message
    if (archivos.faltanLineas()) {
      if (def.falloIdioma == FalloIdioma::Termina) {
        for (const TextoFijo& t : compuestos) PonTexto(t.destino, t.indice, t.texto);
        messageBox(QStringLiteral("Error en idioma"), MessageButtons::Ok, MessageIcon::None,
                   def.programa, widget());
        Termina();
        return;
      }
      if (!avisa) conArchivos = false;
    }
    if (conArchivos) {
      for (const TextoFijo& t : compuestos) PonTexto(t.destino, t.indice, t.texto);
      const QString salto = QStringLiteral("\n");
      MensaF.setText(salto + CentraLinea(f1) + salto + CentraLinea(f2));
      MensaP.setText(salto + CentraLinea(p1) + salto + CentraLinea(p2));
      QString ayuda = texto(QStringLiteral("carpetaAyuda"));
      ayuda.replace(QLatin1Char('\\'), QLatin1Char('/'));
      carpetaAyuda = rutas.carpetaPrograma + ayuda;
    }
  }
  if (!conArchivos) {
    const bool espanol = archivos.incorporadosEnEspanol();
    const TextosIncorporados cajas = TextosCajas(espanol);
    const TextosIncorporados& inc = espanol ? def.espanol : def.ingles;
    carpetaAyuda = rutas.carpetaPrograma + (inc.carpetaAyuda.isEmpty() ? cajas.carpetaAyuda : inc.carpetaAyuda);
    if (avisa) {
      // No text at all: the captions stay as the window made them.
      TrasIdioma(false);
      MuestraMensaje(QStringLiteral("Error en ayudas"), archivos.detalle());
      CargaDiapositivas();
      return;
    }
    for (const TextoFijo& t : TextosFijos(espanol)) PonTexto(t.destino, t.indice, t.texto);
    MensaF.setText(inc.mensaF.isEmpty() ? cajas.mensaF : inc.mensaF);
    MensaP.setText(inc.mensaP.isEmpty() ? cajas.mensaP : inc.mensaP);
  }
  TrasIdioma(conArchivos);

  CargaDiapositivas();
  if (avisa && (archivos.faltanLineas() || ultimaDiapositiva <= 0)) {
    MuestraMensaje(QStringLiteral("Error en ayudas"), archivos.faltanLineas() ? archivos.primeraFalta() : carpetaAyuda);
    return;
  }
  if (!flags.porDefecto) return;
  MuestraMensaje(mensaje(def.mensajeDefecto));
  if (flags.copiaDanada) {
    Linea[2].setText(AvisoCopiaDanada(RutaPreferencias(), comunes.idioma == 0));
    Linea[2].show();
  }
}

// Faces and sizes of the dialog buttons and boxes.
void VentanaPrueba::PreparaIdioma() {
  for (Control* c : std::initializer_list<Control*>{&CmdPrograma, &CmdVerSyn, &CmdOKSyn,
                                                     &CmdVerNor, &CmdOKNorm}) {
    c->setFontName(QStringLiteral("Tahoma"));
    c->setFontSize(12);
  }
  for (Control* c : std::initializer_list<Control*>{&CmdOKPrefe, &CmdCancelPrefe, &CmdOKPrint,
                                                     &CmdCancelP, &CmdOKGraba, &CmdOKLee,
                                                     &CmdCancelaG, &CmdCancelaBusca}) {
    c->setFontName(QStringLiteral("Arial"));
    c->setFontSize(12);
  }
  for (Label* l : {&MensaF, &MensaG, &MensaP}) {
    l->setForeColor(rgb(0, 0, 128));
    l->setFontName(QStringLiteral("Arial"));
    l->setFontSize(12);
  }
}

}  // namespace veq
