/*
 * Lists a patient's results in two linked lists and keeps track of the one chosen, which can then
 * be viewed, deleted or opened in its program. The view decides which list leads: dates and then
 * the tests of a date, or tests and then their sessions. A click on the leading list fills the
 * other; a click there goes through EligeResultado, which sets the test and file that BorraSesion
 * and CmdEnlace_Click depend on. A row's index is also that of its entry in the vector behind the
 * list, so list and vector must be refilled together.
 */
#include "hub/navegador.h"

#include "common/config_comunes.h"
#include "common/enlace.h"
#include "common/nombre_resultado.h"
#include "hub/informes.h"
#include "hub/ventana_hub.h"
#include "hub/visor_campo.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/process.h"

namespace veq {

namespace {
constexpr platform::Color kAzulClaro = platform::rgb(192, 192, 255);
constexpr double kIzquierda = 5040, kDerecha = 7580, kAnchoLista = 2420;
constexpr double kAltoCabecera = 360;

// The hourglass while a listing walks the folders.
class Reloj {
 public:
  explicit Reloj(platform::Form& f) : f_(f) { f_.setMousePointer(platform::MousePointer::Hourglass); }
  // The destructor restores the pointer on every way out of a listing, early returns included.
  ~Reloj() { f_.setMousePointer(platform::MousePointer::Default); }

 private:
  platform::Form& f_;
};
}  // namespace

NavegadorResultados::NavegadorResultados(VentanaHub& hub)
    : Picture3(hub.Gestion, QStringLiteral("Picture3")),
      Lab6(hub.Gestion),
      Lab7(hub.Gestion),
      ListaSesiones(hub.Gestion),
      ListaPruebas(hub.Gestion),
      CmdEnlace(hub.Gestion),
      hub_(hub) {
  for (int i = 0; i < 2; ++i) {
    Picture3.add(i);
    platform::Label& l = Label5.emplace_back(static_cast<platform::Container&>(Picture3[i]));
    l.setName(QStringLiteral("Label5"));
    l.setBackStyle(0);
    l.setAlignment(2);
    l.MouseDown = [this](int, int, double, double) { AlternaVista(); };
  }
  Picture3.Click = [this](int) { AlternaVista(); };

  ListaSesiones.Click = [this] { ListaSesiones_Click(); };
  ListaPruebas.Click = [this] { ListaPruebas_Click(); };
  CmdEnlace.Click = [this] { CmdEnlace_Click(); };
  HabilitaEnlace(false);
}

// The order follows ProgramasSuite, so a test's number serves as index into this list as well as
// into the suite; test 0 is the visual field.
QStringList NavegadorResultados::carpetas() const {
  QStringList c;
  for (const ProgramaSuite& p : ProgramasSuite) c << hub_.rutas_.carpetaResultados(QLatin1String(p.carpeta));
  return c;
}

QString NavegadorResultados::ficheroSesion() const {
  // A chosen result wins. With only a date picked, the file kept for that date stands for the
  // session, which lets the session report be built before a test is chosen.
  if (!fichero_.isEmpty()) return fichero_;
  for (const FechaPaciente& f : fechas_)
    if (f.fecha == fechaElegida_) return f.fichero;
  return {};
}

QStringList NavegadorResultados::codigos() const {
  QStringList c;
  for (const QString& s : hub_.textos_.codigosPrueba) c << s;
  return c;
}

void NavegadorResultados::Coloca() {
  // The management frame starts 120 below its title; the patient list runs from 2400 below
  // the frame's top down to 240 above its bottom (240 above the form's), and these lists are
  // half as high, level with it.
  const double H = hub_.height();
  const double fy = hub_.Lab5.top() + hub_.Lab5.height() + 120;
  const double fh = std::max(3600.0, H - 240 - fy);
  const double arriba = fy + 2400;
  // With a form 12000 high and fy at 600, the frame is 11160 high, 8520 remain for the patient
  // list and each list here gets 4260. On a small form the limits keep this height from going
  // below 600.
  const double alto = std::floor(std::max(1200.0, fh - 240 - 2400) / 2);
  const bool sesiones = vista_ == Vista::Sesiones;
  // The leading list of the view stands on the left, so the lists trade places while the two
  // headers stay put.
  const double xSesiones = sesiones ? kIzquierda : kDerecha, xPruebas = sesiones ? kDerecha : kIzquierda;
  Picture3[0].move(kIzquierda, arriba - 840, kAnchoLista, kAltoCabecera);
  Picture3[1].move(kDerecha, arriba - 840, kAnchoLista, kAltoCabecera);
  for (platform::Label& l : Label5) l.move(0, 40, kAnchoLista, kAltoCabecera - 40);
  Lab6.move(xSesiones, arriba - 360, kAnchoLista, 300);
  Lab7.move(xPruebas, arriba - 360, kAnchoLista, 300);
  ListaSesiones.move(xSesiones, arriba, kAnchoLista, alto);
  ListaPruebas.move(xPruebas, arriba, kAnchoLista, alto);
  CmdEnlace.move(kDerecha, arriba + alto + 120, kAnchoLista, 420);
  Picture3[0].setBackColor(sesiones ? kAzulClaro : platform::syscolor::WindowBackground);
  Picture3[1].setBackColor(sesiones ? platform::syscolor::WindowBackground : kAzulClaro);
}

void NavegadorResultados::AplicaColores() {
  const platform::Color texto = ColoresTema[1], panel = ColoresTema[2];
  for (platform::ListBox* l : {&ListaSesiones, &ListaPruebas}) {
    l->setBackColor(panel);
    l->setForeColor(texto);
  }
  for (platform::Label* l : {&Lab6, &Lab7}) {
    l->setBackStyle(0);
    l->setForeColor(texto);
  }
  for (platform::Label& l : Label5) l.setForeColor(platform::rgb(0, 0, 0));
  // Passing the present state back in repaints the button without changing whether it can be
  // pressed.
  HabilitaEnlace(CmdEnlace.enabled());
  Coloca();
}

void NavegadorResultados::AplicaTextos() {
  const TextosNavegador& t = hub_.textos_.navegador;
  Label5[0].setCaption(t.sesiones);
  Label5[1].setCaption(t.pruebas);
  Lab6.setCaption(t.sesiones);
  Lab7.setCaption(t.pruebas);
  CmdEnlace.setCaption(t.enlace);
}

QString NavegadorResultados::textoBorra() const {
  const TextosNavegador& t = hub_.textos_.navegador;
  // In the view by sessions the chosen entry is one test of a date, in the other it is one session
  // of a test, hence the crossed texts.
  return u' ' + (vista_ == Vista::Sesiones ? t.borraPrueba : t.borraSesion) + u' ';
}

void NavegadorResultados::HabilitaEnlace(bool si) {
  CmdEnlace.setEnabled(si);
  CmdEnlace.setBackColor(si ? kAzulClaro : platform::syscolor::ButtonFace);
}

// Forgets the chosen result but leaves the link button as it is; the callers disable it
// separately.
void NavegadorResultados::Desarma() {
  armado_ = false;
  prueba_ = -1;
  fichero_.clear();
}

void NavegadorResultados::OcultaInformes() {
  hub_.informes().Oculta();
  hub_.visorCampo().Cierra();
}

void NavegadorResultados::Limpia() {
  ListaSesiones.clear();
  ListaPruebas.clear();
  fechas_.clear();
  pruebasFecha_.clear();
  pruebasPaciente_.clear();
  sesiones_.clear();
  fechaElegida_.clear();
  pruebaVista_ = -1;
  ultimoCampo_.clear();
  Desarma();
  HabilitaEnlace(false);
  hub_.informes().Desarma();
}

void NavegadorResultados::Muestra() { CambiaVista(vista_); }

// Either header switches to the other view.
void NavegadorResultados::AlternaVista() {
  CambiaVista(vista_ == Vista::Sesiones ? Vista::Pruebas : Vista::Sesiones);
}

void NavegadorResultados::CambiaVista(Vista vista) {
  vista_ = vista;
  // Coloca reads vista_, so the new value must be set first. Limpia has to come before the
  // listing, because it empties the lists and vectors that the listing fills.
  Coloca();
  OcultaInformes();
  Limpia();
  if (vista_ == Vista::Sesiones)
    ListaFechas();
  else
    ListaPruebasPaciente();
}

void NavegadorResultados::ListaFechas() {
  Reloj reloj(hub_);
  ListaSesiones.clear();
  ListaPruebas.clear();
  fechas_ = FechasDelPaciente(carpetas(), hub_.paciente_);
  for (const FechaPaciente& f : fechas_) ListaSesiones.addItem(f.fecha);
}

void NavegadorResultados::ListaPruebasSesion() {
  Reloj reloj(hub_);
  ListaPruebas.clear();
  pruebasFecha_ = PruebasDeFecha(carpetas(), hub_.paciente_, fechaElegida_, codigos());
  ultimoCampo_.clear();
  for (const PruebaDeFecha& p : pruebasFecha_) {
    // With several field results on the date, the last one in the list is kept.
    if (p.campo) ultimoCampo_ = p.fichero;
    ListaPruebas.addItem(p.linea);
  }
}

void NavegadorResultados::ListaPruebasPaciente() {
  ListaPruebas.clear();
  pruebasPaciente_ = PruebasDelPaciente(carpetas(), hub_.paciente_);
  for (const int j : pruebasPaciente_) ListaPruebas.addItem(hub_.textos_.menu[static_cast<size_t>(j + 2)]);
  ListaSesiones.clear();
  sesiones_.clear();
}

void NavegadorResultados::ListaSesionesPrueba() {
  Reloj reloj(hub_);
  ListaSesiones.clear();
  sesiones_.clear();
  // pruebaVista_ is -1 while no test is picked, and the folder list must not be indexed with it.
  if (pruebaVista_ < 0 || pruebaVista_ >= static_cast<int>(ProgramasSuite.size())) return;
  sesiones_ = SesionesDePrueba(carpetas()[pruebaVista_], pruebaVista_, hub_.paciente_);
  for (const SesionDePrueba& s : sesiones_) ListaSesiones.addItem(s.linea);
}

void NavegadorResultados::EligeResultado(int prueba, const QString& fichero) {
  armado_ = true;
  prueba_ = prueba;
  fichero_ = fichero;
  HabilitaEnlace(true);
  // Test 0 opens its result in the field viewer at once; choosing another test closes the viewer.
  if (prueba == 0)
    hub_.visorCampo().Abre(carpetas()[0] + u'/' + fichero);
  else
    hub_.visorCampo().Cierra();
}

void NavegadorResultados::ListaSesiones_Click() {
  OcultaInformes();
  hub_.informes().Arma();
  const int i = ListaSesiones.listIndex();
  if (vista_ == Vista::Sesiones) {
    // Picking another date drops the result chosen before, which could otherwise still be deleted
    // or opened under the new date.
    Desarma();
    HabilitaEnlace(false);
    if (i < 0 || i >= static_cast<int>(fechas_.size())) return;
    fechaElegida_ = fechas_[static_cast<size_t>(i)].fecha;
    ListaPruebasSesion();
  } else {
    if (i < 0 || i >= static_cast<int>(sesiones_.size())) return;
    EligeResultado(pruebaVista_, sesiones_[static_cast<size_t>(i)].fichero);
  }
}

void NavegadorResultados::ListaPruebas_Click() {
  OcultaInformes();
  hub_.informes().Arma();
  const int i = ListaPruebas.listIndex();
  if (vista_ == Vista::Sesiones) {
    // Here a row is a finished choice, since each entry carries its own test number and file.
    if (i < 0 || i >= static_cast<int>(pruebasFecha_.size())) return;
    const PruebaDeFecha& p = pruebasFecha_[static_cast<size_t>(i)];
    EligeResultado(p.prueba, p.fichero);
  } else {
    Desarma();
    HabilitaEnlace(false);
    if (i < 0 || i >= static_cast<int>(pruebasPaciente_.size())) return;
    pruebaVista_ = pruebasPaciente_[static_cast<size_t>(i)];
    ListaSesionesPrueba();
  }
}

void NavegadorResultados::BorraSesion() {
  if (!armado_ || prueba_ < 0 || prueba_ >= static_cast<int>(ProgramasSuite.size())) return;
  // The name came from a listing of the patient's own files; still, only ever a plain name
  // inside its results folder.
  const std::optional<NombreResultado> n = LeeNombreResultado(fichero_);
  if (!n || n->id != hub_.paciente_ || fichero_.contains(u'/') || fichero_.contains(u'\\')) return;
  const TextosNavegador& t = hub_.textos_.navegador;
  const QString pregunta = hub_.textos_.mensajes[0].trimmed() + u'\n' + fichero_ + u'?' + QStringLiteral("\n\n") +
                           t.paciente + QStringLiteral(": ") + n->id + u'\n' + t.sesion + QStringLiteral(": ") +
                           FechaSesion(n->fecha) + u' ' + HoraSesion(n->hora, n->minuto) +
                           QStringLiteral(" - ") + hub_.textos_.menu[static_cast<size_t>(prueba_ + 2)];
  if (platform::messageBox(pregunta, platform::MessageButtons::OkCancel, platform::MessageIcon::Question) !=
      platform::MessageAnswer::Ok)
    return;
  const QString ruta = carpetas()[prueba_] + u'/' + fichero_;
  // A removal reported as done still counts as failed if the file is there afterwards.
  if (!platform::removeFile(ruta) || platform::exists(ruta)) {
    platform::messageBox(t.noBorra + u'\n' + fichero_, platform::MessageButtons::Ok, platform::MessageIcon::Warning);
    return;
  }
  OcultaInformes();
  // Refill the lists and keep the date or the test picked, while it still holds results.
  const QString fecha = fechaElegida_;
  // The date and the test are copied before Limpia, which resets them to empty and -1.
  const int prueba = pruebaVista_;
  Limpia();
  if (vista_ == Vista::Sesiones) {
    ListaFechas();
    for (size_t i = 0; i < fechas_.size(); ++i)
      if (fechas_[i].fecha == fecha) {
        // The date is picked again but no single result is, so deleting and linking stay off until
        // the next choice. If the date has no files left, the loop finds nothing and the lists
        // stay unselected.
        ListaSesiones.setListIndex(static_cast<int>(i));
        fechaElegida_ = fecha;
        ListaPruebasSesion();
        hub_.informes().Arma();
        break;
      }
  } else {
    ListaPruebasPaciente();
    for (size_t i = 0; i < pruebasPaciente_.size(); ++i)
      if (pruebasPaciente_[i] == prueba) {
        ListaPruebas.setListIndex(static_cast<int>(i));
        pruebaVista_ = prueba;
        ListaSesionesPrueba();
        hub_.informes().Arma();
        break;
      }
  }
}

void NavegadorResultados::CmdEnlace_Click() {
  if (!CmdEnlace.enabled() || prueba_ < 0 || prueba_ >= static_cast<int>(ProgramasSuite.size()) ||
      fichero_.isEmpty())
    return;
  // The common settings are written first. The hub may have ended during that step, so terminado
  // is asked before anything is launched.
  hub_.GrabaComunes();
  if (hub_.terminado()) return;
  DatosEnlace d;
  d.paciente = hub_.paciente_;
  d.resultado = fichero_;
  d.abre = true;
  d.lanzador = LanzadorMenu;
  QString error;
  // The link tells the program which patient and file to open, so it has to be written before the
  // start; a failed write is reported and nothing is launched.
  if (!GrabaDatosEnlace(hub_.rutas_.carpetaPref + QLatin1String(ArchivoEnlace), d, &error)) {
    hub_.AvisaEscritura(error);
    return;
  }
  const QString ruta = hub_.rutas_.carpetaPrograma + QStringLiteral("Exe/") +
                       QLatin1String(ProgramasSuite[static_cast<size_t>(prueba_)].ejecutable);
  if (!platform::startProgram(ruta, &error))
    platform::messageBox(error, platform::MessageButtons::Ok, platform::MessageIcon::Warning);
}

}  // namespace veq
