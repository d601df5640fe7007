/*
 * Paints the six help pages of the Ovrin menu as images, pairing bullets on the left with sketches
 * of the hub's screens. The entry point fills one Textos in the chosen language, Declara ties the
 * words of a page to a drawing function, and the shared slide painter produces the images. The
 * sketches use fixed sample data and the hub's own pictures, not a running hub, so a change to its
 * screens has to be repeated here by hand. The drawing functions share just the theme colours and
 * the texts, and set their own pen and brush as they go.
 */
#include "tools/medios/diapositivas_hub.h"

#include "hub/iconos_hub.h"
#include "shell/iconos.h"
#include "tools/medios/dibujo_diapositiva.h"

#include <QDate>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <array>

namespace veq::medios {

namespace {

// The hub's own theme, so the sketches look like its screens.
const QColor kClaro(233, 237, 244);
// Violet backs the panels (access code, patient management, new patient, calendar); blue fills the
// cover and the fields and boxes set on it or on the panels.
const QColor kVioleta(90, 71, 112);
const QColor kAzul(71, 78, 112);
// Used for the caption of the button just pressed and for the cell of today's date.
const QColor kAmarillo(255, 255, 0);
const QColor kCaraBoton(240, 240, 240);

// One language's words for both the bullets and the pictures. The builders fill pages 0 to 5, so
// kPaginasHub must be at least 6, and Declara has to list the same pages in the same order.
struct Textos {
  QString titulo[kPaginasHub];
  QStringList puntos[kPaginasHub];
  // Labels inside the pictures.
  QString programa;
  // The position carries meaning: 0 and 1 open the screens that need the access code, 2 to 11
  // start the ten tests, and 12 ends the program. The sketches pick captions by these numbers, so
  // reordering the list changes which button they show.
  std::array<QString, 13> menu;
  QString paciente, prueba, resultados;
  QString clicId;
  QString clave;
  QString gestion, casillaId, casillaNombre, listaId, nuevoPaciente, vuelveMenu, incluye, cancela;
  QStringList pacientes;
  QString debeDarId;
  QString ventanaPrueba;
  std::array<QString, 7> diasSemana;  // in the calendar's column order
  QString mes;
  // Must agree with the order of diasSemana. False puts Sunday in column 7 and true in column 1;
  // changing one without the other would set the dates under the wrong day names.
  bool domingoPrimero = false;
  QString siguiente, cierra;
};

// Commas separate the bullets, while neighbouring literals without a comma join into one. A stray
// comma inside a long sentence would split it into two bullets.
Textos TextosEspanol() {
  Textos t;
  t.titulo[0] = "El menú Ovrin-Estimulación";
  t.puntos[0] = {
      "Es el programa de entrada de la clínica: guarda la lista de pacientes y de doctores y "
      "pone en marcha las diez pruebas de estimulación.",
      "Cada prueba se hace al paciente actual; sus resultados se guardan con el ID del "
      "paciente y el del doctor que ha entrado.",
      "Gestión de pacientes y Preferencias piden antes la clave de acceso.",
      "En estas páginas, un clic izquierdo o central pasa a la siguiente y un clic derecho "
      "las cierra.",
  };
  t.titulo[1] = "La portada y su menú";
  t.puntos[1] = {
      "Arriba a la izquierda, el paciente actual (ID:) y el doctor que ha entrado; arriba a "
      "la derecha, la fecha con la ayuda encima.",
      "Gestión de pacientes y Preferencias se abren tras la clave de acceso.",
      "Los diez botones siguientes ponen en marcha cada uno su prueba sobre el paciente "
      "actual.",
      "Fin de programa cierra el menú.",
      "Un clic en «ID:» cambia los botones de cuadrados a redondos, y otro los devuelve.",
  };
  t.titulo[2] = "La clave de acceso y los doctores";
  t.puntos[2] = {
      "Gestión de pacientes y Preferencias se abren sólo con una clave de cuatro caracteres.",
      "Escriba la clave con el teclado, o haga clic en el panel para que aparezca el teclado "
      "numérico. Retroceso o < borra el último carácter; Esc o X cierra el panel.",
      "Con la clave del administrador se entra como «Admin.»; con la de un doctor, como "
      "«Dr.» y su nombre, y el ID del doctor se añade al nombre de cada resultado.",
      "Mayúsculas y minúsculas cuentan. Una clave errónea suena un aviso y no abre nada; "
      "sigue el doctor anterior.",
      "Los doctores y sus claves se llevan en el programa de administración.",
  };
  t.titulo[3] = "Elegir el paciente";
  t.puntos[3] = {
      "En Gestión de pacientes, haga clic en una línea de la lista: ese paciente pasa a ser "
      "el actual y se ven sus resultados.",
      "O escriba su ID en la casilla y pulse Enter. Si el ID no existe, se abre la ficha de "
      "nuevo paciente: escriba el nombre y pulse «Incluye».",
      "El ID tiene hasta 9 caracteres; los que no se admiten se quitan. Esc en la casilla "
      "deja el menú sin paciente.",
      "El paciente actual se ve en la portada junto a «ID:». Al abrir el menú es el "
      "paciente «0».",
  };
  t.titulo[4] = "Hacer una prueba al paciente";
  t.puntos[4] = {
      "Con un paciente actual, pulse el botón de la prueba: el programa se abre con ese "
      "paciente y con el doctor que ha entrado.",
      "El rótulo del botón pulsado queda en amarillo. El menú sigue detrás y puede abrir "
      "otra prueba.",
      "Sin paciente actual aparece «Debe dar un I.D. del paciente» y no se abre ninguna "
      "prueba.",
      "Cada prueba guarda los resultados en su propia carpeta; en Gestión de pacientes se "
      "ven los de cada paciente.",
  };
  t.titulo[5] = "Calendario y ayuda";
  t.puntos[5] = {
      "Haga clic en la fecha de la portada para ver el calendario del mes; otro clic lo "
      "cierra.",
      "< y > pasan al mes anterior y al siguiente. Debajo se ve la hora.",
      "El día de hoy va en azul sobre amarillo; los domingos, el 1 de enero, el Viernes "
      "Santo y el 25 de diciembre, en rojo.",
      "El dibujo de ayuda, sobre la fecha, abre estas páginas. Clic izquierdo o central: "
      "página siguiente; clic derecho: cerrar. El número de página va arriba a la derecha.",
  };
  t.programa = "Ovrin-Estimulación";
  // Read in pairs, left column then right column, as Portada places them; the last caption stands
  // alone in the middle.
  t.menu = {"Gestión de pacientes", "Preferencias",  "Campo visual",   "Campo umbral",
            "Visión de contraste",  "Visión estereoscópica", "Marca Gabor", "Patchgrid",
            "Figura simple",        "Figuras dobles", "Gabor simple",  "Gabor doble",
            "Fin de programa"};
  t.paciente = "Paciente";
  t.prueba = "Prueba";
  t.resultados = "Resultados";
  t.clicId = "Clic en «ID:»";
  t.clave = "Clave";
  t.gestion = "Gestión de pacientes";
  t.casillaId = "ID";
  t.casillaNombre = "Nombre";
  t.listaId = "Lista ID";
  t.nuevoPaciente = "Nuevo paciente";
  t.vuelveMenu = "Menú";
  t.incluye = "Incluye";
  t.cancela = "Cancela";
  // EligePaciente sets these beside its five sample IDs by position, so there must be at least
  // five. The third, Marta Díaz, is the patient chosen in the sketch and goes with ID 1234.
  t.pacientes = {"Ana Pérez Gil", "Luis Romero", "Marta Díaz", "Jorge Sanz", "Elena Vidal"};
  t.debeDarId = "Debe dar un I.D. del paciente";
  // Names the same test as menu[10], the button AbrePrueba shows as pressed, and the same patient
  // 1234 as the other sketches.
  t.ventanaPrueba = "Gabor simple: paciente 1234";
  t.diasSemana = {"Lun", "Mar", "Mié", "Jue", "Vie", "Sáb", "Dom"};
  t.mes = "Abril";
  t.domingoPrimero = false;
  t.siguiente = "Siguiente";
  t.cierra = "Cerrar";
  return t;
}

// Follows TextosEspanol entry by entry, because the drawings are shared. Beyond the words, the
// calendar differs: its week starts on Sunday.
Textos TextosIngles() {
  Textos t;
  t.titulo[0] = "The Ovrin-Stimulation menu";
  t.puntos[0] = {
      "This is the clinic's starting point: it keeps the list of patients and doctors and "
      "starts the ten stimulation tests.",
      "Every test is run on the current patient; its results are saved with the patient's ID "
      "and the ID of the doctor who logged in.",
      "Patient's Management and Preferences ask for the access code first.",
      "On these pages a left or middle click turns to the next page and a right click closes "
      "them.",
  };
  t.titulo[1] = "The cover and its menu";
  t.puntos[1] = {
      "Top left, the current patient (ID:) and the doctor logged in; top right, the date with "
      "the help picture above it.",
      "Patient's Management and Preferences open after the access code.",
      "The next ten buttons each start their test on the current patient.",
      "End of program closes the menu.",
      "A click on \"ID:\" turns the buttons from square to round, and another turns them "
      "back.",
  };
  t.titulo[2] = "The access code and the doctors";
  t.puntos[2] = {
      "Patient's Management and Preferences open only with a four-character code.",
      "Type the code on the keyboard, or click the panel to bring up the keypad. Backspace "
      "or < takes back the last character; Esc or X closes the panel.",
      "The administrator's code logs in as \"Admin.\"; a doctor's code as \"Dr.\" and the "
      "doctor's name, and the doctor's ID is added to the name of every result.",
      "Capitals and small letters differ. A wrong code sounds a warning and opens nothing; "
      "the previous doctor stays.",
      "Doctors and their codes are kept by the administration program.",
  };
  t.titulo[3] = "Choosing a patient";
  t.puntos[3] = {
      "In Patient's Management, click a line of the list: that patient becomes the current "
      "one and the patient's results are listed.",
      "Or type the ID in the box and press Enter. When the ID is new, the new-patient panel "
      "opens: type the name and add the patient.",
      "An ID has up to 9 characters; characters that are not allowed are left out. Esc in "
      "the box leaves the menu without a patient.",
      "The current patient shows on the cover next to \"ID:\". When the menu starts, it is "
      "patient \"0\".",
  };
  t.titulo[4] = "Running a test on the patient";
  t.puntos[4] = {
      "With a current patient, press the test's button: the program opens on that patient, "
      "with the doctor logged in.",
      "The pressed button's caption turns yellow. The menu stays behind and can start "
      "another test.",
      "Without a current patient, \"A patient I.D. is required\" shows and no test starts.",
      "Every test saves its results in a folder of its own; Patient's Management lists each "
      "patient's results.",
  };
  t.titulo[5] = "Calendar and help";
  t.puntos[5] = {
      "Click the date on the cover to see the month's calendar; another click closes it.",
      "< and > go to the month before and after. The time shows underneath.",
      "Today is blue on yellow; Sundays, 1 January, Good Friday and 25 December are red.",
      "The help picture above the date opens these pages. Left or middle click: next page; "
      "right click: close. The page number is at the top right.",
  };
  t.programa = "Ovrin-Stimulation";
  t.menu = {"Patient's Management", "Preferences",    "Visual field",  "Threshold field",
            "Contrast vision",      "Stereo vision",  "Mark Gabor",    "Patchgrid",
            "Single figure",        "Double figures", "Single Gabor",  "Double Gabor",
            "End of program"};
  t.paciente = "Patient";
  t.prueba = "Test";
  t.resultados = "Results";
  t.clicId = "Click \"ID:\"";
  t.clave = "Password";
  t.gestion = "Patient's Management";
  t.casillaId = "ID";
  t.casillaNombre = "Name";
  t.listaId = "ID list";
  t.nuevoPaciente = "New patient";
  t.vuelveMenu = "Menu";
  t.incluye = "Add";
  t.cancela = "Cancel";
  t.pacientes = {"Ana Pérez Gil", "Luis Romero", "Marta Díaz", "Jorge Sanz", "Elena Vidal"};
  t.debeDarId = "A patient I.D. is required";
  t.ventanaPrueba = "Single Gabor: patient 1234";
  // Sunday comes first here, which is why domingoPrimero is set to true below.
  t.diasSemana = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  t.mes = "April";
  t.domingoPrimero = true;
  t.siguiente = "Next";
  t.cierra = "Close";
  return t;
}

// Pictures are made in whole pixels, so a fractional size is rounded: on the cover the patient
// picture of 360 / 14 = 25.7 pixels becomes 26.
QImage Hub(ImagenHub imagen, QSizeF tamano) {
  return PintaImagenHub(imagen, tamano.toSize());
}

// A menu button as the cover shows it: the button picture with its caption centred.
void BotonMenu(QPainter& p, const QRectF& r, const QString& texto, double letra, bool redondo = false,
               const QColor& color = QColor(255, 255, 255)) {
  // The picture has the rounded size, while the caption is centred in the exact rectangle, so the
  // two may differ by a fraction of a pixel.
  p.drawImage(r.topLeft(), Hub(redondo ? ImagenHub::BotonRedondo : ImagenHub::BotonCuadrado, r.size()));
  Rotulo(p, r, texto, letra, Qt::AlignCenter, color, true);
}

// Draws a line from de to a with an open head at a, so swapping the two points turns the arrow
// round.
void Flecha(QPainter& p, QPointF de, QPointF a) {
  p.setPen(QPen(kAcento, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(de, a);
  // This line runs backwards, from the tip to the tail, so that both barbs start at the tip. For
  // an arrow pointing right its angle is 180 degrees, and the barbs leave the tip at 152 and 208
  // degrees, back along the shaft.
  const QLineF l(a, de);
  for (double giro : {-28.0, 28.0}) {
    QLineF punta = l;
    punta.setLength(11);
    punta.setAngle(l.angle() + giro);
    p.drawLine(punta);
  }
}

// A flat box with a label, as the hub's input boxes and text buttons look.
void Caja(QPainter& p, const QRectF& r, const QColor& fondo, const QString& texto, double letra,
          const QColor& color, Qt::Alignment al = Qt::AlignCenter) {
  p.setPen(QPen(fondo.darker(140), 1));
  p.setBrush(fondo);
  p.drawRect(r);
  // The 6-pixel inset on both sides keeps left-aligned text off the border; centred text stays
  // centred because the inset is equal.
  Rotulo(p, r.adjusted(6, 0, -6, 0), texto, letra, al, color);
}

// ---- page 1: what the hub is ------------------------------------------------------------

void Programa(QPainter& p, const Textos& t) {
  // The pictures in the row below share the middle line y + 40: the patient is 80 high, the button
  // starts 18 lower and is 44 high, and the arrows run along that line. Captions are centred under
  // their pictures, for instance the patient at 490 to 570 over a label at 470 to 590, both with
  // their middle at 530.
  p.drawImage(QPointF(580, 100), Hub(ImagenHub::Escudo, QSizeF(190, 190)));
  Rotulo(p, QRectF(470, 296, 410, 40), t.programa, 26, Qt::AlignCenter, kTitulo, true);
  // Patient, test, results.
  const double y = 390;
  p.drawImage(QPointF(490, y), Hub(ImagenHub::Paciente, QSizeF(80, 80)));
  Rotulo(p, QRectF(470, y + 86, 120, 24), t.paciente, 17, Qt::AlignCenter, kTitulo, true);
  Rotulo(p, QRectF(470, y + 110, 120, 22), "ID: 1234", 16);
  Flecha(p, QPointF(592, y + 40), QPointF(620, y + 40));
  // Entry 10 is the single Gabor test, the same one page 5 shows being started.
  BotonMenu(p, QRectF(628, y + 18, 120, 44), t.menu[10], 14);
  Rotulo(p, QRectF(628, y + 86, 120, 24), t.prueba, 17, Qt::AlignCenter, kTitulo, true);
  Flecha(p, QPointF(752, y + 40), QPointF(780, y + 40));
  // A results sheet.
  const QRectF hoja(792, y, 64, 80);
  p.setPen(QPen(QColor(80, 90, 110), 2));
  p.setBrush(QColor(255, 255, 255));
  p.drawRect(hoja);
  p.setPen(QPen(QColor(150, 160, 180), 2));
  // Five lines, 12 pixels apart, from 16 to 64 on a sheet 80 high. Odd ones end 10 pixels earlier,
  // so the sheet looks like written text.
  for (int k = 0; k < 5; ++k)
    p.drawLine(QPointF(hoja.left() + 10, hoja.top() + 16 + k * 12),
               QPointF(hoja.right() - (k % 2 ? 20 : 10), hoja.top() + 16 + k * 12));
  Rotulo(p, QRectF(764, y + 86, 120, 24), t.resultados, 17, Qt::AlignCenter, kTitulo, true);
}

// ---- page 2: the cover and its menu -------------------------------------------------------

void Portada(QPainter& p, const Textos& t) {
  // The cover of a 1024 x 768 screen at half size; its layout follows the hub's own rules.
  const QRectF c(400, 100, 480, 360);
  // Twips let the hub's fixed distances be written as they stand and scaled with the sketch. A
  // screen 1024 pixels wide has 15360 twips at 15 per pixel; with W = 480 one twip is 1/32 pixel,
  // so 2400 twips become 75 pixels.
  const double W = c.width(), H = c.height(), twip = W / 15360;
  p.setPen(QPen(QColor(40, 40, 50), 2));
  p.setBrush(kAzul);
  p.drawRect(c);
  // The smaller limit wins, which keeps the shield square and clear of the title: here min(72,
  // 120) = 72, so it ends at y 184 and the title starts at about 188.
  const double lado = std::min(H / 5, W / 4);
  p.drawImage(QPointF(c.left() + (W - lado) / 2, c.top() + H / 30), Hub(ImagenHub::Escudo, QSizeF(lado, lado)));
  Rotulo(p, QRectF(c.left(), c.top() + H / 5 + 500 * twip, W, 22), t.programa, 16, Qt::AlignCenter,
         kClaro, true);
  const double ladoPID = H / 14;
  p.drawImage(QPointF(c.left() + ladoPID / 2, c.top() + ladoPID / 2), Hub(ImagenHub::Paciente, QSizeF(ladoPID, ladoPID)));
  Rotulo(p, QRectF(c.left() + ladoPID * 1.8, c.top() + ladoPID * 0.6, 120, 16), "ID: 1234", 12,
         Qt::AlignLeft | Qt::AlignVCenter, kClaro, true);
  Rotulo(p, QRectF(c.left() + ladoPID / 2, c.top() + ladoPID * 2, 120, 14), "Dr. Martín", 10,
         Qt::AlignLeft | Qt::AlignVCenter, kCaraBoton);
  // Gives a box of 75 by 15 pixels at x 730, y 145, which leaves a margin as wide as the box
  // itself at its right.
  const QRectF fecha(c.right() - 2 * 2400 * twip, c.top() + 3 * 480 * twip, 2400 * twip, 480 * twip);
  Caja(p, fecha, QColor(255, 255, 255), "2012-04-16", 10, QColor(0, 0, 0));
  // 720 twips make 22.5 pixels. The help picture is centred over the date and ends 120 twips,
  // about 4 pixels, above it.
  const double ladoAyuda = 720 * twip;
  p.drawImage(QPointF(fecha.center().x() - ladoAyuda / 2, fecha.top() - ladoAyuda - 120 * twip),
              Hub(ImagenHub::Ayuda, QSizeF(ladoAyuda, ladoAyuda)));
  // The columns mirror each other about the middle: bw is 144, xi is 84 and xd is 252, so both
  // outer margins are 84 and the gap between the columns is 24.
  const double bw = 9 * W / 30, bh = H / 11, xi = (W - bw) / 4, xd = W - xi - bw;
  for (int b = 0; b < 13; ++b) {
    const int fila = b / 2;
    // Even buttons go left and odd ones right, two to a row. Button 12 would fall in the left
    // column of row 6, so it is centred instead, at x 168. The seven rows end about 337 pixels
    // down, inside the cover's 360.
    const double x = b == 12 ? (W - bw) / 2 : (b % 2 ? xd : xi);
    BotonMenu(p, QRectF(c.left() + x, c.top() + 1.5 * (H / 5) + fila * bh, bw, bh), t.menu[b], 11);
  }
  // The two shapes of the buttons.
  const double y = 500;
  // Both buttons carry the same caption, so the shape is the one thing that differs between them.
  BotonMenu(p, QRectF(420, y, 170, 48), t.menu[0], 14);
  BotonMenu(p, QRectF(700, y, 170, 48), t.menu[0], 14, true);
  Flecha(p, QPointF(600, y + 24), QPointF(690, y + 24));
  Rotulo(p, QRectF(560, y + 54, 170, 24), t.clicId, 16, Qt::AlignCenter, kTitulo, true);
}

// ---- page 3: the access code --------------------------------------------------------------

void ClaveAcceso(QPainter& p, const Textos& t) {
  // The four boxes and the three key columns are centred in this panel by formula, so their places
  // follow its width; the vertical offsets are fixed and have to fit its height of 420.
  const QRectF panel(470, 100, 400, 420);
  p.setPen(Qt::NoPen);
  p.setBrush(kVioleta);
  p.drawRect(panel);
  Rotulo(p, QRectF(panel.left(), panel.top() + 12, panel.width(), 30), t.clave, 22, Qt::AlignCenter,
         kClaro, true);
  // Three characters typed, one to go.
  const double lado = 60, hueco = 24, x0 = panel.left() + (panel.width() - 4 * lado - 3 * hueco) / 2;
  // Four boxes, as the code has four characters. With these sizes the row starts 44 pixels in, at
  // x 514, and steps 84 pixels.
  for (int i = 0; i < 4; ++i) {
    const QRectF caja(x0 + i * (lado + hueco), panel.top() + 54, lado, lado);
    p.setPen(QPen(QColor(40, 40, 50), 1));
    p.setBrush(kAzul);
    p.drawRect(caja);
    p.setPen(Qt::NoPen);
    p.setBrush(kClaro);
    // Filled places get a star and the last one a plain circle, so the reader can tell typed
    // characters from those still to come.
    if (i < 3) {
      // The filled mark: a small star.
      QPainterPath estrella;
      // Ten points, 36 degrees apart, alternate between radius 18 and 8, which makes five tips.
      // The angle starts straight up, hence sine for x and minus cosine for y, since y grows
      // downwards: k = 0 lands 18 pixels above the centre.
      for (int k = 0; k < 10; ++k) {
        const double r = k % 2 ? 8 : 18, a = k * 36.0;
        const QPointF q = caja.center() + QPointF(r * std::sin(qDegreesToRadians(a)), -r * std::cos(qDegreesToRadians(a)));
        if (k == 0) estrella.moveTo(q); else estrella.lineTo(q);
      }
      estrella.closeSubpath();
      p.drawPath(estrella);
    } else {
      p.drawEllipse(caja.center(), 12, 12);
    }
  }
  // The keypad, in the hub's order.
  const QString teclas[12] = {"7", "8", "9", "4", "5", "6", "1", "2", "3", "<", "0", "X"};
  // paso is the distance from one key to the next, so the gap is paso - tecla = 8 pixels. The
  // three columns take 190 of the panel's 400 pixels and start 105 in, at x 575.
  const double tecla = 58, paso = 66, kx = panel.left() + (panel.width() - 3 * tecla - 2 * (paso - tecla)) / 2;
  for (int k = 0; k < 12; ++k) {
    // Keys fill row by row: k % 3 is the column and k / 3 the row, so k = 9, the delete key,
    // starts the fourth row. That row ends 24 pixels above the panel's bottom.
    const QRectF r(kx + (k % 3) * paso, panel.top() + 140 + (k / 3) * paso, tecla, tecla);
    p.setPen(QPen(QColor(120, 120, 130), 1));
    p.setBrush(kCaraBoton);
    p.drawRoundedRect(r, 4, 4);
    Rotulo(p, r, teclas[k], 22, Qt::AlignCenter, QColor(0, 0, 0), true);
  }
  // Who logged in, as the cover shows it under the patient.
  const double y = 545;
  // Two sample covers side by side, the administrator and a doctor, with the same patient so that
  // just the login differs. The 48-pixel pictures start 11 down, which centres them in the
  // 70-pixel strip.
  p.fillRect(QRectF(470, y, 400, 70), kAzul);
  p.drawImage(QPointF(484, y + 11), Hub(ImagenHub::Paciente, QSizeF(48, 48)));
  Rotulo(p, QRectF(544, y + 8, 150, 26), "Admin.", 19, Qt::AlignLeft | Qt::AlignVCenter, kCaraBoton, true);
  Rotulo(p, QRectF(544, y + 36, 150, 26), "ID: 1234", 17, Qt::AlignLeft | Qt::AlignVCenter, kClaro);
  p.drawImage(QPointF(684, y + 11), Hub(ImagenHub::Paciente, QSizeF(48, 48)));
  Rotulo(p, QRectF(744, y + 8, 126, 26), "Dr. Martín", 19, Qt::AlignLeft | Qt::AlignVCenter, kCaraBoton, true);
  Rotulo(p, QRectF(744, y + 36, 126, 26), "ID: 1234", 17, Qt::AlignLeft | Qt::AlignVCenter, kClaro);
}

// ---- page 4: choosing a patient -----------------------------------------------------------

void EligePaciente(QPainter& p, const Textos& t) {
  const QRectF panel(460, 100, 410, 330);
  p.setPen(Qt::NoPen);
  p.setBrush(kVioleta);
  p.drawRect(panel);
  Rotulo(p, QRectF(panel.left() + 12, panel.top() + 6, panel.width() - 24, 30),
         t.gestion + "  Dr. Martín", 18, Qt::AlignLeft | Qt::AlignVCenter, kClaro, true);
  // The text buttons of the screen's strip.
  const QString botones[3] = {t.listaId, t.nuevoPaciente, t.vuelveMenu};
  // One width for each entry of botones, chosen for its caption. The row starts 12 pixels in and
  // ends at x 826, inside the panel's right edge at 870; wider buttons must keep within it.
  const double anchos[3] = {100, 150, 80};
  double x = panel.left() + 12;
  for (int i = 0; i < 3; ++i) {
    Caja(p, QRectF(x, panel.top() + 42, anchos[i], 30), kCaraBoton, botones[i], 15, QColor(0, 0, 0));
    x += anchos[i] + 12;
  }
  // ID typed, name shown.
  const double yc = panel.top() + 86;
  // The box holds the ID of the line highlighted below, and the name beside it is that patient's,
  // so the sketch shows a single choice. All three places must change together.
  Rotulo(p, QRectF(panel.left() + 12, yc, 60, 28), t.casillaId, 16, Qt::AlignLeft | Qt::AlignVCenter, kClaro, true);
  Caja(p, QRectF(panel.left() + 70, yc, 110, 28), kAzul, "1234", 16, kClaro, Qt::AlignLeft | Qt::AlignVCenter);
  Rotulo(p, QRectF(panel.left() + 192, yc, 70, 28), t.casillaNombre, 16, Qt::AlignLeft | Qt::AlignVCenter, kClaro, true);
  Caja(p, QRectF(panel.left() + 262, yc, 136, 28), kAzul, t.pacientes[2], 16, kClaro, Qt::AlignLeft | Qt::AlignVCenter);
  // The list: the ID padded to ten characters, " - ", the name.
  const QRectF lista(panel.left() + 12, yc + 40, panel.width() - 24, panel.bottom() - yc - 52);
  // The list starts 40 pixels under the fields, and the 52 taken from its height leaves a 12-pixel
  // margin at the bottom. The five lines need 154 of its 192 pixels.
  p.setPen(Qt::NoPen);
  p.setBrush(kAzul);
  p.drawRect(lista);
  const QString ids[5] = {"1020", "1021", "1234", "2005", "2210"};
  // A fixed-width font is needed because the names are lined up with padding blanks. An ID has at
  // most 9 characters, so padding to ten leaves at least one blank before the dash. The text goes
  // through drawText so that this font is the one used.
  QFont mono("Liberation Mono");
  mono.setPixelSize(16);
  p.setFont(mono);
  for (int i = 0; i < 5; ++i) {
    const QRectF fila(lista.left() + 2, lista.top() + 6 + i * 30, lista.width() - 4, 28);
    if (i == 2) p.fillRect(fila, QColor(0, 120, 215));
    p.setPen(i == 2 ? QColor(255, 255, 255) : kClaro);
    p.drawText(fila.adjusted(8, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
               ids[i].leftJustified(10, ' ') + " - " + t.pacientes[size_t(i)]);
  }
  // The pointer on the chosen line.
  const QPointF punta(lista.left() + 250, lista.top() + 6 + 2 * 30 + 18);
  // The tip lands at y 310, inside the chosen line, which spans 292 to 320. The remaining points
  // are offsets from the tip, so moving punta moves the whole pointer.
  QPainterPath flecha;
  flecha.moveTo(punta);
  flecha.lineTo(punta + QPointF(0, 22));
  flecha.lineTo(punta + QPointF(6, 17));
  flecha.lineTo(punta + QPointF(11, 27));
  flecha.lineTo(punta + QPointF(15, 25));
  flecha.lineTo(punta + QPointF(10, 15));
  flecha.lineTo(punta + QPointF(17, 15));
  flecha.closeSubpath();
  p.setPen(QPen(QColor(0, 0, 0), 1.5));
  p.setBrush(QColor(255, 255, 255));
  p.drawPath(flecha);
  // The new-patient panel for an ID that is not in the list.
  const QRectF nuevo(500, 456, 340, 150);
  p.setPen(QPen(QColor(40, 40, 50), 2));
  p.setBrush(kVioleta);
  p.drawRect(nuevo);
  Rotulo(p, QRectF(nuevo.left(), nuevo.top() + 6, nuevo.width(), 28), t.nuevoPaciente, 18, Qt::AlignCenter, kClaro, true);
  Rotulo(p, QRectF(nuevo.left() + 16, nuevo.top() + 40, 70, 28), t.casillaId, 16, Qt::AlignLeft | Qt::AlignVCenter, kClaro, true);
  // This ID must stay out of the sample list above, since the panel appears for an ID that does
  // not exist yet. The name below it is left empty, as the user still has to type it.
  Caja(p, QRectF(nuevo.left() + 96, nuevo.top() + 40, 228, 28), kAzul, "3001", 16, kClaro, Qt::AlignLeft | Qt::AlignVCenter);
  Rotulo(p, QRectF(nuevo.left() + 16, nuevo.top() + 74, 80, 28), t.casillaNombre, 16, Qt::AlignLeft | Qt::AlignVCenter, kClaro, true);
  Caja(p, QRectF(nuevo.left() + 96, nuevo.top() + 74, 228, 28), kAzul, "", 16, kClaro);
  // The two buttons and the 20 pixels between them add up to 228, the width of the fields, so
  // their outer edges line up.
  Caja(p, QRectF(nuevo.left() + 96, nuevo.top() + 112, 104, 28), kCaraBoton, t.incluye, 15, QColor(0, 0, 0));
  Caja(p, QRectF(nuevo.left() + 220, nuevo.top() + 112, 104, 28), kCaraBoton, t.cancela, 15, QColor(0, 0, 0));
}

// ---- page 5: running a test ---------------------------------------------------------------

void AbrePrueba(QPainter& p, const Textos& t) {
  // The ten program buttons in their two columns; the one just pressed has a yellow caption.
  for (int b = 2; b <= 11; ++b) {
    // Starts at b = 2, so b / 2 - 1 counts rows from 0 while the parity gives the column. Button
    // 10 lands in the left column of the last row, at x 462, y 300.
    const QRectF r(462 + (b % 2) * 208, 100 + (b / 2 - 1) * 50, 200, 44);
    BotonMenu(p, r, t.menu[size_t(b)], 15, false, b == 10 ? kAmarillo : QColor(255, 255, 255));
  }
  // Leaves from just under the middle of the pressed button and stops 6 pixels above the window,
  // so it must move with either of them.
  Flecha(p, QPointF(562, 350), QPointF(600, 384));
  // The test's window opened beside the menu.
  const QRectF ventana(560, 390, 280, 156);
  p.setPen(QPen(QColor(40, 40, 50), 2));
  p.setBrush(QColor(37, 37, 37));
  p.drawRect(ventana);
  const QRectF tablero = ventana.adjusted(8, 8, -8, -8);
  Tablero(p, tablero);
  // A single patch, left of the fixation mark, as the pressed button starts the single Gabor test.
  // Taking 40 from the middle centres the 80-pixel patch vertically.
  p.drawImage(QPointF(tablero.left() + 24, tablero.center().y() - 40), Gabor(80, 15, 4));
  p.setPen(Qt::NoPen);
  p.setBrush(kFijacion);
  p.drawEllipse(tablero.center(), 6, 6);
  Rotulo(p, QRectF(ventana.left() - 40, ventana.bottom() + 4, ventana.width() + 80, 24), t.ventanaPrueba, 16,
         Qt::AlignCenter, kTitulo, true);
  // The message the menu shows without a patient.
  const QRectF mensaje(40, 560, 400, 56);
  // Placed on the left, in the lower part of the area the bullets may fill, which reaches down to
  // 624. The bullets of this page have to end above y 560, or the box and the text would overlap.
  p.setPen(QPen(QColor(40, 40, 50), 2));
  p.setBrush(kAzul);
  p.drawRect(mensaje);
  Rotulo(p, mensaje, t.debeDarId, 18, Qt::AlignCenter, kClaro, true);
}

// ---- page 6: calendar and help ------------------------------------------------------------

void Calendario(QPainter& p, const Textos& t) {
  // The date box with the help picture above it.
  const QRectF fecha(570, 148, 160, 34);
  // The picture is 54 wide, so taking 27 centres it over the date; it ends 6 pixels above the box.
  p.drawImage(QPointF(fecha.center().x() - 27, 88), Hub(ImagenHub::Ayuda, QSizeF(54, 54)));
  Caja(p, fecha, QColor(255, 255, 255), "2012-04-16", 18, QColor(0, 0, 0));
  // April 2012 as the calendar draws it: Good Friday on the 6th, the hub started on the 16th.
  const int anio = 2012, mes = 4, hoy = 16, viernesSanto = 6;
  // Column width and row height set the size of the whole calendar. The month, today's date and
  // Good Friday are fixed above; showing another month also means changing the date text, the
  // month's name in both languages and the Good Friday day.
  const double col = 40, fila = 28;
  const QDate primero(anio, mes, 1);
  // From here on c is the column, 1 to 7, of the day being placed.
  int c = primero.dayOfWeek();  // 1 Monday .. 7 Sunday
  // Moves Sunday from 7 to 1 and the other days one to the right: 7 % 7 + 1 = 1, and Monday's 1
  // becomes 2.
  if (t.domingoPrimero) c = c % 7 + 1;
  // Rounds up the blank cells before the 1st plus the days of the month to whole weeks. 1 April
  // 2012 is a Sunday: with Monday first that is (6 + 30 + 6) / 7 = 6 rows, with Sunday first (0 +
  // 30 + 6) / 7 = 5.
  const int filas = (c - 1 + primero.daysInMonth() + 6) / 7;
  // The month's picture grows by a row when the month takes six, as on the cover.
  const QRectF agenda(fecha.center().x() - (7 * col + 20) / 2, fecha.bottom(), 7 * col + 20,
                      88 + (filas + 1) * fila);
  // The fixed 88 pixels of the height are 48 above the grid for the heading and 40 below it for
  // the time; one row more than filas holds the day names.
  p.setPen(QPen(QColor(40, 40, 50), 2));
  p.setBrush(kVioleta);
  p.drawRect(agenda);
  Caja(p, QRectF(agenda.left() + 10, agenda.top() + 10, 34, 28), kCaraBoton, "<", 18, QColor(0, 0, 0));
  Caja(p, QRectF(agenda.right() - 44, agenda.top() + 10, 34, 28), kCaraBoton, ">", 18, QColor(0, 0, 0));
  Rotulo(p, QRectF(agenda.left() + 44, agenda.top() + 10, agenda.width() - 88, 28),
         t.mes + " " + QString::number(anio), 18, Qt::AlignCenter, kClaro, true);
  const QRectF mesP(agenda.left() + 10, agenda.top() + 48, 7 * col, fila * (filas + 1));
  p.fillRect(mesP, QColor(255, 255, 255));
  // The same column number serves for the red day name and the red dates, whichever day the week
  // starts on.
  const int domingo = t.domingoPrimero ? 1 : 7;
  for (int k = 1; k <= 7; ++k)
    Rotulo(p, QRectF(mesP.left() + (k - 1) * col, mesP.top(), col, fila), t.diasSemana[size_t(k - 1)], 14,
           Qt::AlignCenter, k == domingo ? QColor(255, 0, 0) : QColor(0, 0, 0), true);
  // Row 0 holds the day names, so the dates start in row 1.
  int r = 1;
  for (int d = 1; d <= primero.daysInMonth(); ++d) {
    const QRectF caja(mesP.left() + (c - 1) * col, mesP.top() + r * fila, col, fila);
    // The holidays of January and December need no test, because the month drawn is April.
    QColor color = c == domingo || d == viernesSanto ? QColor(255, 0, 0) : QColor(0, 0, 0);
    // Comes after the red test so that today's blue wins even on a Sunday or holiday. The yellow
    // is filled before the number is drawn, or it would cover it.
    if (d == hoy) {
      p.fillRect(caja.adjusted(2, 2, -2, -2), kAmarillo);
      color = QColor(0, 0, 255);
    }
    Rotulo(p, caja, QString::number(d), 16, Qt::AlignCenter, color, d == hoy);
    // After column 7 the next day starts a new row. With Monday first, the 1st sits in column 7 of
    // row 1, the 2nd in column 1 of row 2, the 16th in column 1 of row 4 and the 30th in column 1
    // of row 6.
    if (++c > 7) {
      c = 1;
      ++r;
    }
  }
  Rotulo(p, QRectF(agenda.left(), mesP.bottom() + 4, agenda.width(), 26), "09h05m", 17, Qt::AlignCenter, kClaro, true);
  // The mouse on a help page.
  const double y = 525;
  // The arrows run outwards from the mouse, so the left button points to the next page and the
  // right button to closing. The words are aligned towards the arrows and stay next to them
  // whatever their length.
  p.drawImage(QPointF(610, y), IconoBoton(Icono::Raton, 80));
  Flecha(p, QPointF(604, y + 26), QPointF(574, y + 26));
  Flecha(p, QPointF(696, y + 26), QPointF(726, y + 26));
  Rotulo(p, QRectF(460, y + 12, 110, 30), t.siguiente, 18, Qt::AlignRight | Qt::AlignVCenter, kTitulo, true);
  Rotulo(p, QRectF(732, y + 12, 130, 30), t.cierra, 18, Qt::AlignLeft | Qt::AlignVCenter, kTitulo, true);
}

// The callbacks keep a reference to t, so the caller's texts must outlive the returned slides
// until they are painted. The bullet boxes vary in width to end before their picture begins: page
// 2 has just 350 pixels because the cover starts at x 400.
std::vector<Diapositiva> Declara(const Textos& t) {
  return {
      {t.titulo[0],
       {pieza::Puntos{QRectF(40, 104, 420, 520), t.puntos[0]},
        pieza::Dibujo{[&t](QPainter& p) { Programa(p, t); }}}},
      {t.titulo[1],
       {pieza::Puntos{QRectF(40, 104, 350, 520), t.puntos[1], 18},
        pieza::Dibujo{[&t](QPainter& p) { Portada(p, t); }}}},
      {t.titulo[2],
       {pieza::Puntos{QRectF(40, 104, 410, 520), t.puntos[2], 18},
        pieza::Dibujo{[&t](QPainter& p) { ClaveAcceso(p, t); }}}},
      {t.titulo[3],
       {pieza::Puntos{QRectF(40, 104, 400, 520), t.puntos[3], 18},
        pieza::Dibujo{[&t](QPainter& p) { EligePaciente(p, t); }}}},
      {t.titulo[4],
       {pieza::Puntos{QRectF(40, 104, 400, 520), t.puntos[4], 18},
        pieza::Dibujo{[&t](QPainter& p) { AbrePrueba(p, t); }}}},
      {t.titulo[5],
       {pieza::Puntos{QRectF(40, 104, 400, 520), t.puntos[5], 18},
        pieza::Dibujo{[&t](QPainter& p) { Calendario(p, t); }}}},

  };
}

}  // namespace

// Holding the texts in a local variable keeps them alive while PintaDiapositivas runs the
// callbacks that refer to them. A language other than Espanol gets English.
std::vector<QImage> DiapositivasHub(Idioma idioma) {
  const Textos t = idioma == Idioma::Espanol ? TextosEspanol() : TextosIngles();
  return PintaDiapositivas(Declara(t));
}

}  // namespace veq::medios
