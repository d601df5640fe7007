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

// The message table holds texts 0 to 30; numbers without a text stay empty.
constexpr int kMensajes = 31;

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

void VentanaPrueba::CargaIdioma() {
  // Faces and sizes of the dialog buttons and boxes.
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

  textos[QStringLiteral("mensaje")] = QStringList(kMensajes, QString());

  TextosIdioma archivos = TextosIdioma::carga(rutas.carpetaPref, comunes.idioma);
  if (archivos.leidos()) {
    auto compone = [&archivos](const std::vector<PiezaTexto>& piezas) {
      QString s;
      for (const PiezaTexto& p : piezas)
        s += p.linea > 0 ? archivos.toma(p.archivo, p.linea) : p.literal;
      return s;
    };
    for (const EntradaIdioma& e : MapaIdiomaDeclarado(def))
      if (!Redacta(def.mapaIdioma, e.destino, e.indice)) PonTexto(e.destino, e.indice, compone(e.piezas));
    for (const EntradaIdioma& e : def.mapaIdioma) PonTexto(e.destino, e.indice, compone(e.piezas));
    const QString f1 = compone({def.lineasMensaF[0]});
    const QString f2 = compone({def.lineasMensaF[1]});
    const QString p1 = compone({def.lineasMensaP[0]});
    const QString p2 = compone({def.lineasMensaP[1]});
    if (archivos.faltanLineas()) {
      messageBox(QStringLiteral("Error en idioma"), MessageButtons::Ok, MessageIcon::None,
                 def.programa, widget());
      Termina();
      return;
    }
    const QString salto = QStringLiteral("\n");
    MensaF.setText(salto + CentraLinea(f1) + salto + CentraLinea(f2));
    MensaP.setText(salto + CentraLinea(p1) + salto + CentraLinea(p2));
    QString ayuda = texto(QStringLiteral("carpetaAyuda"));
    ayuda.replace(QLatin1Char('\\'), QLatin1Char('/'));
    carpetaAyuda = rutas.carpetaPrograma + ayuda;
  } else {
    const TextosIncorporados& inc = archivos.incorporadosEnEspanol() ? def.espanol : def.ingles;
    for (const TextoFijo& t : TextosDeclarados(def, archivos.incorporadosEnEspanol()))
      if (!Redacta(inc.textos, t.destino, t.indice)) PonTexto(t.destino, t.indice, t.texto);
    for (const TextoFijo& t : inc.textos) PonTexto(t.destino, t.indice, t.texto);
    carpetaAyuda = rutas.carpetaPrograma + inc.carpetaAyuda;
    MensaF.setText(inc.mensaF);
    MensaP.setText(inc.mensaP);
  }

  CargaDiapositivas();
  if (!flags.porDefecto) return;
  MuestraMensaje(mensaje(20));
  if (flags.copiaDanada) {
    Linea[2].setText(AvisoCopiaDanada(rutas.carpetaPref + def.archivoPreferencias, comunes.idioma == 0));
    Linea[2].show();
  }
}

}  // namespace veq
