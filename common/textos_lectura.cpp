/*
 * Keeps the one set of message phrases that the readers share, and the helpers that quote items in
 * them. The set starts in English from the struct's member initialisers; TextosLecturaIdioma
 * builds a set for a language and FijaTextosLectura copies it over the shared one. A detail is
 * composed from the inside out: CitaItem quotes the value, ItemLeido puts the item's name before
 * it, a phrase takes the result as its argument, and FallaLectura delivers the finished text with
 * an empty result.
 */
#include "common/textos_lectura.h"

namespace veq {

namespace {
TextosLectura& actuales() {
  // Built on the first call, so the texts can be asked for even while other static objects are
  // being initialised.
  static TextosLectura textos;
  return textos;
}
}  // namespace

const TextosLectura& textosLectura() { return actuales(); }

// Assigns into the same object, so references obtained from textosLectura() stay valid and show
// the new texts; details already composed keep their old language.
void FijaTextosLectura(const TextosLectura& textos) { actuales() = textos; }

TextosLectura TextosLecturaIdioma(int idioma) {
  TextosLectura t;
  // Any number but 0, negative ones included, returns the English member defaults.
  if (idioma != 0) return t;
  const auto L = [](const char* texto) { return QString::fromUtf8(texto); };
  // A field left out of this list stays in English. parte is left out because it holds only places
  // and punctuation. Each translation must keep the places of its English phrase, since the
  // callers fill them by number.
  t.linea = L("línea %1: %2");
  t.noAbre = L("no se puede abrir %1");
  t.byteControl = L("el byte de control 0x%1 no es texto");
  t.pasadoElFinal = L("el fichero termina antes de todos sus datos");
  t.faltanEnLinea = L("faltan datos en la línea");
  t.sobranEnLinea = L("sobran datos en la línea");
  t.trasComillas = L("hay caracteres tras las comillas que cierran %1");
  t.comillasAbiertas = L("no se cierran las comillas de %1");
  t.noEsNumero = L("%1 no es un número");
  t.noEsCifra = L("%1 no es una cifra");
  t.noEsBandera = L("%1 no es #TRUE# ni #FALSE#");
  t.fueraDeLimites = L("%1 está fuera de límites");
  t.fueraDe = L("%1 está fuera de %2..%3");
  t.noEsIDValido = L("%1 no es un ID válido");
  t.noSeGuarda = L("%1 no se puede guardar");
  t.noEsClaveOculta = L("%1 no es un código oculto");
  t.reservadoAdministrador = L("%1 está reservado al administrador");
  t.caracteres = L("%1 tiene %2 caracteres");
  t.sobranTrasRegistros = L("sobran datos tras los %1 registros que anuncia la cuenta");
  t.lineasInforme = L("la cabecera anuncia %1 líneas de informe y el fichero tiene %2");
  t.lineasColores = L("hay %1 líneas de colores y hacen falta %2");
  t.masEntradas = L("hay más de %1 entradas");
  t.noEsNombreFichero = L("%1 no es un nombre de fichero");
  t.noExiste = L("%1 no existe");
  t.noEsCuentaTextos = L("la primera línea %1 no es una cuenta de textos");
  t.faltanTextos = L("la cuenta es %1 pero el fichero termina tras %2 textos");
  t.idiomaSinArchivos = L("el idioma %1 no tiene ficheros");
  t.sinResultados = L("este programa no graba resultados");
  t.apartadosSinDevolver = L("los resultados apartados por una recuperación sin terminar no se han podido devolver a su sitio");

  // The names from here on start in lower case and with an article where they go inside a phrase:
  // anchoPantalla with the value abc becomes la anchura de pantalla "abc", and noEsNumero then
  // adds no es un número.
  t.anchoPantalla = L("la anchura de pantalla");
  t.altoPantalla = L("la altura de pantalla");
  t.proporcionPantalla = L("la proporción de pantalla");
  t.tamanoPantalla = L("el tamaño de pantalla");
  t.numeroIdioma = L("el número de idioma");
  t.tempo = L("el ritmo");
  t.pasoTempo = L("el paso del ritmo");
  t.tonoPitido = L("el tono del pitido");
  t.duracionPitido = L("la duración del pitido");
  t.idDoctor = L("el ID del doctor");
  t.idPaciente = L("el ID del paciente");
  t.cuentaDoctores = L("la cuenta de doctores");
  t.cuentaPacientes = L("la cuenta de pacientes");
  t.cuentaLineas = L("la cuenta de líneas de informe");
  t.codigoAdministrador = L("el código del administrador");
  // The %1 of a name has to be filled before the name goes into a phrase; left open, it would be
  // taken by a later arg call on that phrase.
  t.codigoDoctor = L("el código del doctor %1");
  t.idDoctorN = L("el ID del doctor %1");
  t.nombreDoctor = L("el nombre del doctor %1");
  t.nombrePaciente = L("el nombre del paciente %1");
  t.nombre = L("el nombre");
  t.fraccionBorde = L("la fracción del borde");
  t.colorAnaglifo = L("un color del anaglifo");
  t.colorFondo = L("el color de fondo");
  t.cotaInferior = L("una cota inferior");
  t.cotaSuperior = L("una cota superior");
  t.numeroGuardado = L("un número guardado");
  t.ultimoIndice = L("el último índice");
  t.canalColor = L("un canal de color");
  t.nombreColor = L("un nombre de color");
  t.nombreFuente = L("un nombre de fuente");
  t.cabecera = L("cabecera");
  t.parametros = L("parámetros y opciones");
  t.medios = L("medios y resultados");
  t.colores = L("colores");
  t.textoOpciones = L("el texto de opciones");
  t.cifraOpcion = L("la cifra de opción %1");
  t.contrasteFila = L("el contraste de la fila %1");
  t.fila = L("la fila %1");
  // Places are filled by number and not by position: the line comes first, then the item, so 3 and
  // 5 give "el dato 5 de la línea 3".
  t.itemDeLinea = L("el dato %2 de la línea %1");
  t.resultado = L("un resultado");
  t.meridianos = L("la cuenta de meridianos");
  t.distanciaTrabajo = L("la distancia de trabajo");
  t.color = L("un color");
  t.lineas = L("líneas %1-%2");
  t.limites = L("límites");
  t.cotaSuperiorFila = L("la cota superior de la fila %1");
  t.cotaInferiorFila = L("la cota inferior de la fila %1");
  t.conjuntoColores = L("el juego de colores");
  t.modoSonido = L("el tipo de sonido");
  t.ojo = L("el ojo");
  t.sonidoBinaural = L("el sonido binaural");
  t.parametro = L("un parámetro");
  t.tamanoFijacion = L("el tamaño de la fijación");
  t.cuentaLista = L("una cuenta de lista");
  t.frecuencia = L("una frecuencia");
  t.contraste = L("un contraste");
  t.frecuenciaPrueba = L("una frecuencia de prueba");
  t.nivelEscalera = L("un nivel de la escalera");
  t.ajusteX = L("el ajuste X");
  t.mmPorTwip = L("los milímetros por twip");
  t.cuentaPuntos = L("la cuenta de puntos");
  t.curva = L("la curva");
  t.cuentasListas = L("las cuentas de las listas");
  t.contadores = L("los contadores de respuestas");
  t.ajustes = L("los ajustes");
  return t;
}

QString CitaItem(const QString& valor) {
  // A value of exactly 40 characters is shown whole; one of 41 is cut to its first 40 with "..."
  // inside the quotes. An empty value shows as a pair of quotes.
  return QStringLiteral("\"%1\"").arg(valor.size() > 40 ? valor.left(40) + QStringLiteral("...") : valor);
}

QString ItemLeido(const QString& nombre, const QString& valor) {
  return nombre + QLatin1Char(' ') + CitaItem(valor);
}

std::nullopt_t FallaLectura(QString* detalle, const QString& porque) {
  // Returning nullopt lets a function whose result is an optional record the reason and leave in a
  // single return statement.
  if (detalle) *detalle = porque;
  return std::nullopt;
}

}  // namespace veq
