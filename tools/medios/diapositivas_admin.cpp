/*
 * Draws the help pages of the administration program, one image for each page. All the pages share
 * one layout: a title, a block of points and a coloured strip at the foot naming the panel they
 * belong to. The content is therefore a plain table for each language, and DiapositivasAdmin picks
 * a table, turns its rows into slide declarations in the same order and has them painted together.
 * A new page means a new row in both tables and a matching kPaginasAdmin; the layout code stays as
 * it is.
 */
#include "tools/medios/diapositivas_admin.h"

#include "tools/medios/dibujo_diapositiva.h"

#include <QPainter>
#include <QStringList>
#include <array>

namespace veq::medios {

namespace {

// The administration program's panel colours, so the pages look like its screens.
const QColor kVioleta(90, 71, 112);
// Text colour of the foot strip, light enough to read on kVioleta.
const QColor kClaro(233, 237, 244);

// One row of the tables. The members are filled by position from the braces, title, points and
// foot in that order, so moving them here would mix up the texts or stop them from fitting.
struct Pagina {
  QString titulo;
  QStringList puntos;
  QString pie;  // the panel the page belongs to, on a strip of the panel's colour
};

using Paginas = std::array<Pagina, kPaginasAdmin>;

// The Spanish pages in reading order, eleven of them. The array's size is fixed by kPaginasAdmin:
// a row too many does not compile, but a row too few does, and leaves an empty page at the end
// with no title, no points and a bare strip. Within a row the inner braces hold the points, where
// a comma starts a new point and literals with no comma between them run together, so a space is
// needed at the end of each broken line.
Paginas Espanol() {
  // The doubled braces are needed: the outer pair is for std::array, the inner one for the plain
  // array it wraps.
  return {{
      {"El programa de administración",
       {"Lleva los pacientes, los doctores, la clave del administrador y el registro de cambios "
        "de todo el sistema, y hace las copias de seguridad de los resultados.",
        "Para entrar, escriba la clave del administrador en las cuatro casillas de la portada. "
        "Mayúsculas y minúsculas cuentan; la tercera clave errónea cierra el programa.",
        "En estas páginas, un clic izquierdo pasa a la siguiente, Ctrl y clic izquierdo a la "
        "anterior, y un clic derecho las cierra."},
       "Portada"},
      {"Al empezar",
       {"Cada vez que empieza, el programa limpia los ID de los pacientes (sólo letras, cifras, "
        "- y _) y los resultados siguen al ID nuevo; los que no pueden cambiar se quedan como "
        "estaban, con un aviso.",
        "Pasa los nombres de resultados antiguos, con el día delante, a año-mes-día.",
        "Reúne los registros de cambios que ha dejado el menú y cuenta las pruebas de cada "
        "paciente.",
        "El idioma se cambia con el rótulo del idioma; vale hasta que el menú vuelva a empezar."},
       "Portada"},
      {"El menú principal",
       {"Pacientes, Doctores, Ficheros Excel, Clave del administrador, Registro de cambios, "
        "Copias de seguridad y Fin de programa.",
        "Arriba a la izquierda, el paciente actual; arriba a la derecha, la fecha: un clic en "
        "ella abre el calendario.",
        "Fin de programa cierra sin pasar ningún paciente al menú."},
       "Menú"},
      {"Volver al menú y el calendario",
       {"El logotipo de la izquierda abre el menú Ovrin con el paciente elegido aquí y cierra "
        "el programa de administración.",
        "El calendario muestra el mes con la hora; < y > pasan de mes. Hoy va resaltado; los "
        "domingos, el 1 de enero, el Viernes Santo y el 25 de diciembre, en rojo.",
        "Un clic en el calendario lo cierra."},
       "Menú"},
      {"Pacientes",
       {"Un clic en la lista elige el paciente: sus datos pasan a las casillas y se ve su número "
        "de pruebas.",
        "Cambie el nombre o el ID y pulse Guardar. Con un ID nuevo, sus resultados pasan al ID "
        "nuevo; si el ID ya es de otro paciente, se pregunta si se unen los dos.",
        "Ningún cambio se hace si algún resultado no puede tomar su nombre nuevo.",
        "Borrar quita el paciente de la lista; sus resultados se quedan. Ordene por ID o por "
        "nombre, e imprima la lista con la impresora."},
       "Pacientes"},
      {"Doctores",
       {"Nuevo vacía las casillas; escriba el código (hasta 5 caracteres), el nombre y la clave "
        "de cuatro caracteres, y pulse Guardar.",
        "Un clic en la lista elige un doctor para cambiarlo o borrarlo.",
        "No se admite un código, un nombre o una clave que ya tenga otro doctor, ni una clave "
        "igual a la del administrador.",
        "Las claves nunca se ven: la lista y la hoja impresa muestran asteriscos."},
       "Doctores"},
      {"La clave del administrador",
       {"Escriba la clave nueva en la primera fila y repítala en la segunda.",
        "La clave tiene cuatro caracteres; no puede ser la de ningún doctor.",
        "Si las dos filas no coinciden, se vuelve a empezar.",
        "La clave nueva vale desde ahora en este programa y en el menú."},
       "Clave"},
      {"El registro de cambios",
       {"Cada alta, cambio y baja de pacientes y doctores queda anotada en el registro del mes, "
        "con la fecha, la hora y quién la hizo.",
        "< y > pasan al mes anterior y al siguiente.",
        "Las claves nunca se anotan."},
       "Registro de cambios"},
      {"Nuevo paciente",
       {"Escriba el ID (letras, cifras, - y _; hasta 9 caracteres) y el nombre, y pulse Incluye.",
        "Los caracteres no admitidos se quitan. Si el ID ya existe, se muestra su nombre y no se "
        "añade nada.",
        "El paciente nuevo pasa a ser el paciente actual."},
       "Nuevo paciente"},
      {"Ficheros Excel",
       {"Se ofrecen los programas conversores instalados en la carpeta de programas.",
        "Un clic en uno lo pone en marcha; el programa de administración sigue abierto.",
        "Sin conversores instalados, el menú lo dice y no abre este panel."},
       "Ficheros Excel"},
      {"Copias de seguridad",
       {"Crea copia guarda todos los resultados en una carpeta nueva con la fecha de hoy.",
        "Recupera copia: elija una copia de la lista y pulse Recupera. Los resultados actuales "
        "se cambian por los de la copia sólo cuando la copia está entera a su lado.",
        "Si algo falla, los resultados se quedan como estaban y un aviso dice qué ha fallado.",
        "La barra muestra el avance; la copia elegida no cambia y puede recuperarse otra vez."},
       "Copias de seguridad"},
  }};
}

// The English pages, which must follow the Spanish ones row by row, so that a page number means
// the same subject in both languages. Nothing checks this: the compiler sees just the number of
// rows. The points all go into the same block, so a page that grows in one language must still end
// above the foot strip.
Paginas Ingles() {
  return {{
      {"The administration program",
       {"It keeps the patients, the doctors, the administrator code and the change log of the "
        "whole system, and backs up the results.",
        "To enter, type the administrator code in the four boxes of the cover. Capitals and "
        "small letters differ; the third wrong code closes the program.",
        "On these pages a left click turns to the next page, Ctrl and a left click to the one "
        "before, and a right click closes them."},
       "Cover"},
      {"At every start",
       {"Every start cleans the patients' IDs (only letters, digits, - and _) and the results "
        "follow the new ID; an ID that cannot change stays as it was, with a warning.",
        "Old result names with the day first are turned to year-month-day.",
        "The change logs the menu left are gathered and each patient's tests are counted.",
        "The language label changes the language; it holds until the menu starts again."},
       "Cover"},
      {"The main menu",
       {"Patients, Doctors, Excel files, Administrator code, Change log, Backups and End of "
        "program.",
        "Top left, the current patient; top right, the date: a click on it opens the calendar.",
        "End of program closes without handing a patient to the menu."},
       "Menu"},
      {"Back to the menu, and the calendar",
       {"The logo on the left opens the Ovrin menu with the patient chosen here and closes the "
        "administration program.",
        "The calendar shows the month with the time; < and > change the month. Today is marked; "
        "Sundays, 1 January, Good Friday and 25 December are red.",
        "A click on the calendar closes it."},
       "Menu"},
      {"Patients",
       {"A click in the list picks the patient: the details go to the boxes and the number of "
        "tests shows.",
        "Change the name or the ID and press Save. With a new ID the results follow it; when "
        "the ID is another patient's, you are asked whether to join the two.",
        "Nothing changes when a result file cannot take its new name.",
        "Delete takes the patient off the list; the results stay. Sort by ID or by name, and "
        "print the list."},
       "Patients"},
      {"Doctors",
       {"New empties the boxes; type the code (up to 5 characters), the name and the "
        "four-character access code, and press Save.",
        "A click in the list picks a doctor to change or delete.",
        "A code, name or access code another doctor has is refused, and so is the "
        "administrator's code.",
        "Access codes are never shown: the list and the printed page show asterisks."},
       "Doctors"},
      {"The administrator code",
       {"Type the new code in the first row and again in the second.",
        "The code has four characters; it cannot be a doctor's code.",
        "When the two rows differ, start again.",
        "The new code holds from now on, here and in the menu."},
       "Code"},
      {"The change log",
       {"Every patient and doctor added, changed or deleted is written in the month's log, with "
        "the date, the time and who did it.",
        "< and > go to the month before and after.",
        "Access codes are never written in the log."},
       "Change log"},
      {"New patient",
       {"Type the ID (letters, digits, - and _; up to 9 characters) and the name, and press "
        "Add.",
        "Characters that are not allowed are left out. When the ID exists, its name shows and "
        "nothing is added.",
        "The new patient becomes the current patient."},
       "New patient"},
      {"Excel files",
       {"The converter programs installed in the programs folder are offered.",
        "A click on one starts it; the administration program stays open.",
        "With no converter installed, the menu says so and does not open this panel."},
       "Excel files"},
      {"Backups",
       {"Create copy saves all the results into a new folder dated today.",
        "Restore copy: pick a copy in the list and press Restore. The results are replaced by "
        "the copy's only once the whole copy stands beside them.",
        "When anything fails, the results stay as they were and a message says what failed.",
        "The bar shows the progress; the chosen copy is not changed and can be restored again."},
       "Backups"},
  }};
}

}  // namespace

// Builds the declarations first and paints them all in one call at the end. Unlike the slides with
// sketches, these pages need no lambdas, as points, a filled strip and a caption are enough. The
// images come from the table's rows in order, the first being the page about the program itself.
std::vector<QImage> DiapositivasAdmin(Idioma idioma) {
  // The layout is worked out from the slide's size, so the strip and the points follow when
  // kTamanoDiapositiva changes; the title has no position here.
  const QSize tamano = kTamanoDiapositiva;
  // The foot strip, the same for all pages and so worked out once: at 900 x 640 it starts at (40,
  // 570) and is 820 x 40, which leaves 40 px at both sides and 30 px below.
  const QRectF franja(40, tamano.height() - 70, tamano.width() - 80, 40);
  std::vector<Diapositiva> diapositivas;
  // The chosen table is a temporary that the range-for keeps alive just until the loop ends,
  // before the painting. What goes into a slide must therefore not refer back to `pagina`, as a
  // lambda capturing it by reference would. The points get the slide's height less 200: from 110
  // down to 550 at 640 high, 20 px above the strip. The strip's fill comes before its caption,
  // which is set in 14 px from both ends, so that the text lies on the colour.
  for (const Pagina& pagina : idioma == Idioma::Espanol ? Espanol() : Ingles())
    diapositivas.push_back(
        {pagina.titulo,
         {pieza::Puntos{QRectF(50, 110, tamano.width() - 100, tamano.height() - 200), pagina.puntos, 21},
          pieza::Relleno{franja, kVioleta},
          pieza::Rotulo{franja.adjusted(14, 0, -14, 0), pagina.pie, 18, Qt::AlignLeft | Qt::AlignVCenter, kClaro,
                        true}}});
  // Reached with one declaration for each row of the table, empty rows included, so the number of
  // declared slides is kPaginasAdmin in either language.
  return PintaDiapositivas(diapositivas);
}

}  // namespace veq::medios
