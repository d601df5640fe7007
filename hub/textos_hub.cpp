#include "hub/textos_hub.h"

namespace veq {

namespace {

// The short codes of tests 2 to 9 never change with the language.
void CodigosFijos(TextosHub& t) {
  const std::array<const char*, 8> fijos{"CSF", "Dep3d", "MarkG", "GridG", "FigSim", "FigDob", "GabSim", "GabDob"};
  for (size_t i = 0; i < fijos.size(); ++i) t.codigosPrueba[i + 2] = QString::fromLatin1(fijos[i]);
}

}  // namespace

TextosHub TextosHubIncorporados(bool es) {
  TextosHub t;
  t.incorporados = true;
  const auto L = [es](const char* espanol, const char* ingles) {
    return QString::fromUtf8(es ? espanol : ingles);
  };
  t.idioma = L("Español", "English");
  t.carpetaAyuda = L("Ayuda", "Help");
  t.titulo = L("Ovrin-Estimulación", "Ovrin-Stimulation");
  t.segundoTitulo = L("Campo Visual", "Visual Field");
  t.menu = {L("Gestión de pacientes", "Patient's Management"),
            L("Preferencias", "Preferences"),
            L("Campo visual", "Visual field"),
            L("Campo umbral", "Threshold field"),
            L("Visión de contraste", "Contrast vision"),
            L("Visión estereoscópica", "Stereo vision"),
            L("Marca Gabor", "Mark Gabor"),
            QStringLiteral("Patchgrid"),
            L("Figura simple", "Single figure"),
            L("Figuras dobles", "Double figures"),
            L("Gabor simple", "Single Gabor"),
            L("Gabor doble", "Double Gabor"),
            L("Fin de programa", "End of program")};
  t.codigosPrueba[0] = L("Campo", "Field");
  t.codigosPrueba[1] = L("Umbral", "Threshold");
  CodigosFijos(t);
  auto& m = t.mensajes;
  m[0] = L("¿Desea borrar el fichero", "Do you want to erase ");
  m[1] = L("Debe dar un I.D. del paciente", "A patient I.D. is required");
  m[2] = L("Página enviada a la impresora.", "Page sent to printer.");
  m[3] = L("¿Quiere grabar los datos en ", "Saving Results in File:");
  m[4] = L("Resultados grabados en", "Data saved in ");
  m[5] = L("Error en indentificacion de cuadrantes", "Quadrant Identification Error");
  m[6] = L("Error en lectura de preferencias", "Preferences Reading Error");
  m[7] = L("Error en grabación de preferencias", "Preferences Saving Error");
  m[8] = L("¿Desea borrar el paciente?", "Do you want to erase the patient?");
  m[9] = L("El tiempo de presentación debe ser mayor que cero", "Presentation time must be greater than zero");
  m[10] = L("Se han grabado las preferencias", "Preferences saved");
  m[11] = L("No se ha elegido ningún color de medida", "No one measurement color selected");
  m[12] = L("Distancia de trabajo excesiva:\n\nEl punto ciego está fuera de la pantalla",
            "Working distance too long:\n\nBlind spot is out of the screen");
  m[14] = L("No se han marcado los límites de la mancha ciega", "Blind spot limits not found");
  m[15] = L("Ha cometido demasiados fallos de fijación\nMantenga la mirada en el centro",
            "Too many fixation errors.\nFix your gaze in the central spot.");
  m[16] = L("pulgadas", "inches");
  m[17] = L("Estímulo de ", "Stimulus of ");
  m[18] = L("El paciente se ha añadido a la base de datos", "Patient has been included in data base");
  m[19] = L("El paciente ya existe en la base de datos", "This patient is included in data base yet");
  m[20] = L("Error en lectura de datos", "Data reading error");
  m[21] = L("Informe", "Report");
  m[22] = L("Se ha cambiado el ID del paciente", "Patient ID has been");
  m[23] = L("en la base de nombres.", "changed in database");
  m[24] = L("Contraseña incorrecta", "Wrong password");
  m[25] = L("Se ha cambiado el nombre", "The patient's name has been");
  m[26] = L("en la base de datos", "changed in the data base");
  m[27] = L("Gestión de pacientes", "Patient's Management");
  m[30] = L("Se toman preferencias por defecto", "Default preferences applied");
  m[31] = L("El paciente se ha borrado\nde la base de datos.", "The patient has been erased\nfrom the data base.");
  m[32] = L("Pantalla", "Screen");
  m[33] = L("Espere mientras se hacen los cambios...", "Wait till changes are made");
  m[34] = L("Colores normales", "Normal colors");
  if (es)
    t.diasSemana = {L("Lun", ""), L("Mar", ""), L("Mié", ""), L("Jue", ""), L("Vie", ""), L("Sáb", ""), L("Dom", "")};
  else
    t.diasSemana = {QStringLiteral("Sun"), QStringLiteral("Mon"), QStringLiteral("Tue"), QStringLiteral("Wed"),
                    QStringLiteral("Thu"), QStringLiteral("Fri"), QStringLiteral("Sat")};
  t.meses = {L("Enero", "January"),     L("Febrero", "February"), L("Marzo", "March"),
             L("Abril", "April"),       L("Mayo", "May"),         L("Junio", "June"),
             L("Julio", "July"),        L("Agosto", "August"),    L("Septiembre", "September"),
             L("Octubre", "October"),   L("Noviembre", "November"), L("Diciembre", "December")};
  t.clave = {L("Clave", "Password"), L("Nueva clave", "New password"), L("Confirme clave", "Confirm password"),
             L("Se ha cambiado la clave", "Password has been changed"),
             L("Error al cambiar la clave", "Error in changing password")};
  t.pulgadaCorta = L("pulg.", "inches");
  return t;
}

std::optional<TextosHub> AplicaTextosHub(TextosIdioma& x) {
  TextosHub t;
  t.idioma = x.G(1);
  t.carpetaAyuda = x.G(2);
  t.titulo = x.R(108);
  t.segundoTitulo = x.R(124);
  const std::array<int, NumeroBotonesMenu> lineasMenu{91, 201, 156, 157, 120, 126, 158, 0, 159, 160, 161, 162, 97};
  for (size_t i = 0; i < lineasMenu.size(); ++i)
    t.menu[i] = lineasMenu[i] ? x.G(lineasMenu[i]) : QStringLiteral("Patchgrid");
  t.codigosPrueba[0] = x.R(269);
  t.codigosPrueba[1] = x.R(270);
  CodigosFijos(t);
  auto& m = t.mensajes;
  m[0] = x.I(36);
  m[1] = x.G(163);
  m[2] = x.I(38);
  m[3] = x.I(39);
  m[4] = x.I(40);
  m[5] = x.I(320);
  m[6] = x.I(42);
  m[7] = x.I(49);
  m[8] = x.G(169);
  m[9] = x.I(346);
  m[10] = x.I(51);
  m[11] = x.R(109);
  m[12] = x.R(110) + QStringLiteral("\n\n") + x.R(111);
  m[14] = x.R(112);
  m[15] = x.R(113) + QStringLiteral("\n") + x.R(114);
  m[16] = x.I(195);
  m[17] = x.R(115);
  m[18] = x.G(19) + QStringLiteral("\n") + x.G(20);
  m[19] = x.G(63);
  m[20] = x.I(41);
  m[22] = x.G(172);
  m[23] = x.G(173);
  m[24] = x.G(268);
  m[25] = x.G(172);
  m[26] = x.G(173);
  m[27] = x.G(91);
  m[30] = x.I(52);
  m[31] = x.G(170) + QStringLiteral("\n") + x.G(171);
  // The designs read the screen-size label from the line of the touch-box title ("táctil"), so
  // the label showed the wrong word; it has a line of its own.
  m[32] = x.I(707);
  m[33] = x.G(116);
  m[34] = x.G(197);
  for (int i = 0; i < 7; ++i) t.diasSemana[static_cast<size_t>(i)] = x.G(72 + i);
  for (int i = 0; i < 12; ++i) t.meses[static_cast<size_t>(i)] = x.G(79 + i);
  for (int i = 0; i < 5; ++i) t.clave[static_cast<size_t>(i)] = x.G(49 + i);
  t.pulgadaCorta = x.I(195);
  if (x.faltanLineas()) return std::nullopt;
  return t;
}

std::optional<TextosHub> CargaTextosHub(const QString& carpetaPref, int idioma) {
  const ListaIdiomas lista = ListaIdiomas::lee(carpetaPref);
  TextosIdioma textos = TextosIdioma::carga(carpetaPref, idioma);
  if (!lista.leida() || !textos.leidos()) return TextosHubIncorporados(idioma == 0);
  return AplicaTextosHub(textos);
}

}  // namespace veq
