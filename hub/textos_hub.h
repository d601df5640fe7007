#pragma once
// The hub's texts: captions and the numbered message table, taken by line number from the
// language files of the chosen language, or the built-in Spanish or English texts when those
// files cannot be read whole.

#include <QString>
#include <array>
#include <optional>

#include "common/programas_suite.h"
#include "common/textos_idioma.h"

namespace veq {

inline constexpr int NumeroMensajesHub = 35;

// The captions of the colour panels of the preferences screen.
struct TextosColores {
  QString normal;      // LblNormal
  QString syntonic;    // LblSyntonic
  QString indicacion;  // Label3(0), the hint of the normal panel
  QString marco;       // the frame of the syntonic swatches
  QString ver;         // CmdVerNor, CmdVerSyn
};

// Patient management's own captions and messages.
struct TextosGestion {
  std::array<QString, 10> ayudas;   // hover captions TexCmd3(0..9), without their blanks
  QString incluye;                  // CmdNuevoPaciente
  QString cancela;                  // CmdCancelN, CmdCancelC
  QString nombre;                   // Label8(3)
  QString nuevoPaciente;            // Label8(5)
  QString completa;                 // Label8(1)
  QString formatoID;                // Label8(2)
  std::array<QString, 6> cambio;    // Label80..Label85 of the change-ID panel
  QString cambiaID;                 // CmdCambia
  QString eligePaciente;            // a name update with no patient picked
  QString faltaNombre;              // a name update with an empty name
  QString nombreNoValido;           // a typed name the store could not keep
  QString choques;                  // an ID change refused: the new names are taken
  QString errorRenombre;            // an ID change undone: a file could not be renamed
};

// The results browser and its report pages.
struct TextosNavegador {
  QString sesiones;      // Label5(0), Lab(6)
  QString pruebas;       // Label5(1), Lab(7)
  QString enlace;        // CmdEnlace
  QString borraSesion;   // the delete button in the tests view
  QString borraPrueba;   // the delete button in the sessions view
  QString paciente;      // the delete question: the patient's line
  QString sesion;        // and the session's line
  QString noBorra;       // a result file that could not be deleted
  QString imprime;       // TexCmd(2), the hover caption of CmdPrinter
  QString noImprime;     // a page that could not be printed
  QString enPdf;         // no printer: the page went to a PDF file in
  QString ojoDerecho, ojoIzquierdo;
  // The words the report pages shorten.
  QString noPresentados, faltan, contrasteMedio, contraste, aciertos, fallos;
};

// The preferences screen, its sounds frame and the value slider.
struct TextosPreferencias {
  std::array<QString, 3> medidas;    // Lab(0..2): screen width, height, ratio
  QString colorNormal, fototerapia;  // OptColor(0), OptColor(1)
  QString anaglifo;                  // FrmAnaglifo
  std::array<QString, 3> marcos;     // Frame6(0..2): background, colour 1, colour 2
  QString sonidos;                   // FrmSonidos
  std::array<QString, 5> sonido;     // Label4(0..4)
  QString alto, bajo, metronomo;     // CmdAlto, CmdBajo, CmdMetronomo
  QString guarda, defecto;           // CmdGuardaPrefe, CmdDefecto
  std::array<QString, 4> ayudas;     // hover captions TexCmd2(0..3), without their blanks
  QString minimo, maximo;            // LabelM(0), LabelM(1) of the slider
};

// The Gabor designer.
struct TextosGabor {
  QString datos;                  // Frame1
  std::array<QString, 7> valores;  // Label9(0..6); element 5 has no value
  QString grabaGabor;             // Frame3, and the hover caption of CmdGrabaGabor
  QString grupo, figura;          // Label2(0), Label2(1)
  QString cancela, graba;         // CmdCancelGabor, CmdSaveGabor
  QString ayuda, sale;            // hover captions of CmdAyudaProg and CmdClose, without blanks
  QString grabada;                // a pair picture was saved: followed by its name
  QString nombreNoValido;         // the level or the figure is not one digit 1 to 9
  QString noGrabada;              // the picture could not be written
};

// The visual-field viewer: its smoothing button and the labels of its legend.
struct TextosCampo {
  QString bezier;                   // CmdInter
  QString dinamico, estatico;       // the kind of measurement, with the title
  QString distancia;                // working distance (cm)
  QString blancoCentral, blancoMovil;
  QString velocidad, intervalo;
  QString falsos;                   // false points: shown / presented
  QString puntoCiego;               // the blind-spot centre, followed by " X" or " Y"
  QString meridianos;
  QString ojoDerecho, ojoIzquierdo;
};

// What the start-up says of a file it cannot use: "<cabecera>" naming the file, then what is
// wrong ("<falta>", "<corto>", ...) with "<linea>" when the line is known; for a settings file
// the hub can write again, the question "<recrea>" naming the damaged copy.
struct TextosCarga {
  QString cabecera;  // %1: the file
  QString falta;     // missing or cannot be opened
  QString corto;     // ends before its last item
  QString dato;      // an item that is not of its kind
  QString rango;     // a number out of range
  QString noTexto;   // bytes no text file holds
  QString linea;     // %1: the line number
  QString recrea;    // %1: the damaged copy's name
  QString copia;     // %1: the damaged copy's name, after defaults were written
  QString crea;      // the question for a missing settings file
};

struct TextosHub {
  QString idioma;           // the language's own name
  QString carpetaAyuda;     // the help folder's name under the program folder
  QString titulo;           // Titulin
  QString segundoTitulo;    // the visual-field pages
  std::array<QString, NumeroBotonesMenu> menu;
  std::array<QString, 10> codigosPrueba;  // short codes of the ten tests
  std::array<QString, NumeroMensajesHub> mensajes;
  std::array<QString, 7> diasSemana;   // in the order of the calendar's columns
  std::array<QString, 12> meses;
  std::array<QString, 5> clave;        // LblClave(0..4)
  QString pulgadaCorta;                // the short inch word of the screen-size text
  TextosGestion gestion;
  TextosColores colores;
  TextosNavegador navegador;
  TextosPreferencias preferencias;
  TextosGabor gabor;
  TextosCampo campo;
  TextosCarga carga;
  bool incorporados = false;           // the built-in texts are in use
};

// The built-in texts: Spanish, or English.
TextosHub TextosHubIncorporados(bool espanol);

// Applies the hub's map to files that were read whole. Nothing when a line the map takes lies
// beyond a file's count: the hub then stops with "Error en idioma".
std::optional<TextosHub> AplicaTextosHub(TextosIdioma& textos);

// What CargaIdioma loads for a language: the files' texts, or the built-in ones when the
// language list or one of the three files cannot be read whole. Nothing on "Error en idioma".
std::optional<TextosHub> CargaTextosHub(const QString& carpetaPref, int idioma);

}  // namespace veq
