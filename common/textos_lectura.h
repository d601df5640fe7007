#pragma once
// What the readers of the suite's files say went wrong, in the operator's language: the
// failure's detail that the start-up messages and the log show after the file's name. A detail
// is a phrase ("%1 is not a number") applied to what failed, which is an item's name ("the
// screen width") followed by the item as read. English until the program sets its language
// (FijaTextosPlataforma sets these with the platform's own words).

#include <QString>
#include <optional>

namespace veq {

struct TextosLectura {
  // Where: %1 the line, %2 what is wrong there; %1 the part of the file, %2 what is wrong.
  QString linea = QStringLiteral("line %1: %2");
  QString parte = QStringLiteral("%1: %2");

  // What is wrong; %1 names the item.
  QString noAbre = QStringLiteral("cannot open %1");
  QString byteControl = QStringLiteral("control byte 0x%1 is not text");
  QString pasadoElFinal = QStringLiteral("the file ends before all its items");
  QString faltanEnLinea = QStringLiteral("fewer items on the line than expected");
  QString sobranEnLinea = QStringLiteral("more items on the line than expected");
  QString trasComillas = QStringLiteral("characters after the closing quote of %1");
  QString comillasAbiertas = QStringLiteral("the quote of %1 is not closed");
  QString noEsNumero = QStringLiteral("%1 is not a number");
  QString noEsCifra = QStringLiteral("%1 is not a digit");
  QString noEsBandera = QStringLiteral("%1 is neither #TRUE# nor #FALSE#");
  QString fueraDeLimites = QStringLiteral("%1 is out of range");
  QString fueraDe = QStringLiteral("%1 is outside %2..%3");  // %2..%3: the bounds
  QString noEsIDValido = QStringLiteral("%1 is not a valid ID");
  QString noSeGuarda = QStringLiteral("%1 cannot be stored");
  QString noEsClaveOculta = QStringLiteral("%1 is not a hidden code");
  QString reservadoAdministrador = QStringLiteral("%1 is reserved for the administrator");
  QString caracteres = QStringLiteral("%1 has %2 characters");
  QString sobranTrasRegistros = QStringLiteral("items are left after the %1 records the count announces");
  QString lineasInforme = QStringLiteral("the head announces %1 report lines, the file holds %2");
  QString lineasColores = QStringLiteral("%1 colour lines, %2 needed");
  QString masEntradas = QStringLiteral("more than %1 entries");
  QString noEsNombreFichero = QStringLiteral("%1 is not a file name");
  QString noExiste = QStringLiteral("%1 does not exist");
  QString noEsCuentaTextos = QStringLiteral("the first line %1 is not a count of texts");
  QString faltanTextos = QStringLiteral("the count is %1 but the file ends after %2 texts");
  QString idiomaSinArchivos = QStringLiteral("language %1 has no files");
  QString sinResultados = QStringLiteral("this program does not save results");
  QString apartadosSinDevolver =
      QStringLiteral("the results set aside by an unfinished restore could not be put back");

  // The items and parts of the files.
  QString anchoPantalla = QStringLiteral("the screen width");
  QString altoPantalla = QStringLiteral("the screen height");
  QString proporcionPantalla = QStringLiteral("the screen ratio");
  QString tamanoPantalla = QStringLiteral("the screen size");
  QString numeroIdioma = QStringLiteral("the language number");
  QString tempo = QStringLiteral("the tempo");
  QString pasoTempo = QStringLiteral("the tempo step");
  QString tonoPitido = QStringLiteral("the beep pitch");
  QString duracionPitido = QStringLiteral("the beep length");
  QString idDoctor = QStringLiteral("the doctor's ID");
  QString idPaciente = QStringLiteral("the patient ID");
  QString cuentaDoctores = QStringLiteral("the count of doctors");
  QString cuentaPacientes = QStringLiteral("the count of patients");
  QString cuentaLineas = QStringLiteral("the count of report lines");
  QString codigoAdministrador = QStringLiteral("the administrator code");
  QString codigoDoctor = QStringLiteral("the code of doctor %1");  // %1: its number
  QString idDoctorN = QStringLiteral("the ID of doctor %1");
  QString nombreDoctor = QStringLiteral("the name of doctor %1");
  QString nombrePaciente = QStringLiteral("the name of patient %1");  // %1: the patient's ID
  QString nombre = QStringLiteral("the name");
  QString fraccionBorde = QStringLiteral("the edge fraction");
  QString colorAnaglifo = QStringLiteral("an anaglyph colour");
  QString colorFondo = QStringLiteral("the background colour");
  QString cotaInferior = QStringLiteral("a lower bound");
  QString cotaSuperior = QStringLiteral("an upper bound");
  QString numeroGuardado = QStringLiteral("a stored number");
  QString ultimoIndice = QStringLiteral("the last index");
  QString canalColor = QStringLiteral("a colour channel");
  QString nombreColor = QStringLiteral("a colour name");
  QString nombreFuente = QStringLiteral("a font name");
  QString cabecera = QStringLiteral("head");
  QString parametros = QStringLiteral("parameters and options");
  QString medios = QStringLiteral("media and results");
  QString colores = QStringLiteral("colours");
  QString textoOpciones = QStringLiteral("the option text");
  QString cifraOpcion = QStringLiteral("option digit %1");  // %1: its place, from 1
  QString contrasteFila = QStringLiteral("the contrast of row %1");
  QString fila = QStringLiteral("row %1");
  QString itemDeLinea = QStringLiteral("item %2 of line %1");
  QString resultado = QStringLiteral("a result");
  QString meridianos = QStringLiteral("the count of meridians");
  QString distanciaTrabajo = QStringLiteral("the working distance");
  QString color = QStringLiteral("a colour");
  QString lineas = QStringLiteral("lines %1-%2");
  QString limites = QStringLiteral("bounds");
  QString cotaSuperiorFila = QStringLiteral("the upper bound of row %1");
  QString cotaInferiorFila = QStringLiteral("the lower bound of row %1");
  QString conjuntoColores = QStringLiteral("the colour set");
  QString modoSonido = QStringLiteral("the sound kind");
  QString ojo = QStringLiteral("the eye");
  QString sonidoBinaural = QStringLiteral("the binaural sound");
  QString parametro = QStringLiteral("a parameter");
  QString tamanoFijacion = QStringLiteral("the fixation size");
  QString cuentaLista = QStringLiteral("a list count");
  QString frecuencia = QStringLiteral("a frequency");
  QString contraste = QStringLiteral("a contrast");
  QString frecuenciaPrueba = QStringLiteral("a test frequency");
  QString nivelEscalera = QStringLiteral("a ladder level");
  QString ajusteX = QStringLiteral("the X adjustment");
  QString mmPorTwip = QStringLiteral("the millimetres per twip");
  QString cuentaPuntos = QStringLiteral("the point count");
  QString curva = QStringLiteral("the curve");
  QString cuentasListas = QStringLiteral("the list counts");
  QString contadores = QStringLiteral("the answer counters");
  QString ajustes = QStringLiteral("the settings");
};

// The texts in use, and the program's choice of them.
const TextosLectura& textosLectura();
void FijaTextosLectura(const TextosLectura& textos);

// The built-in texts of a language: Spanish for language 0, English for the others.
TextosLectura TextosLecturaIdioma(int idioma);

// A read that cannot go on: why, into *detalle when the caller asked for it, and nothing as its
// result.
std::nullopt_t FallaLectura(QString* detalle, const QString& porque);

// An item named and shown as read: the screen width "abc" (long items cut short).
QString ItemLeido(const QString& nombre, const QString& valor);
// An item as the messages quote it: "abc".
QString CitaItem(const QString& valor);

}  // namespace veq
