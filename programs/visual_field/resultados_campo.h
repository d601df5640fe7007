#pragma once
// The results of the visual field test: the session as its result file holds it and back, the
// results panel (the "X" of every measured colour and blind spot, the counters) with the area
// panel, the field maps, the save box and the question at the end of a test. The file and its
// maps are the hub's viewer's: the same record, reader, writer and drawing routine.

#include "common/mapa_campo.h"
#include "common/resultado_campo.h"
#include "platform/controls.h"
#include "programs/visual_field/colores_campo.h"
#include "programs/visual_field/motor_campo.h"
#include "programs/visual_field/parametros_campo.h"

#include <QChar>
#include <QString>
#include <array>
#include <vector>

namespace veq {

class VentanaCampo;

using AreasCampo = std::array<std::array<float, 4>, 2>;  // [eye][colour], per cent of the screen

// What line 1 and line 3 of a file take from the run and the machine.
struct DatosArchivoCampo {
  QString paciente;
  QString nombre;
  int pitido = 50;        // ms
  float anchoComunes = 0; // the common settings' screen width
  bool pulgadas = false;
  QChar separador = '.';  // the machine's, for the numbers stored as texts
  int ancho = 0, alto = 0;  // the form, twips: the session's screen when it has none of its own
};

// The session in the current layout (format 3).
ResultadoCampo ResultadoDeSesion(const ParametrosCampo& p, const MedidasCampo& m, const ColoresMedida& colores,
                                 const DatosArchivoCampo& d);

// A read record taken into the program: the parameters it stores over `actual`, the points moved
// to the middle of a form of `ancho` x `alto` twips, the maps showing what was measured, and the
// areas of every contour.
struct SesionCampo {
  ParametrosCampo param;
  MedidasCampo medidas;
  AreasCampo areas{};
};
SesionCampo SesionDeResultado(ResultadoCampo r, const ParametrosCampo& actual, int ancho, int alto);

class ResultadosCampo {
 public:
  explicit ResultadosCampo(VentanaCampo& ventana);

  // ---- the results panel (inside FrmResultados): eye heads, row captions, marks, counters
  platform::ControlArray<platform::Label> Label4;  // 0, 1 the eyes; 2..5 the rows
  platform::ControlArray<platform::Label> ColFig;  // j + 5 e: colour j (4 the blind spot) of eye e
  platform::ControlArray<platform::Label> NumFP;   // j + 3 e: colour errors of hue j (1..3)
  platform::ControlArray<platform::Label> NumFC;   // j + 4 e: fixation errors of colour j
  platform::ControlArray<platform::Label> NumP;    // j + 4 e: false points presented
  // ---- the area panel beside it
  platform::Frame FrmAreas;
  platform::ControlArray<platform::Label> Label2;   // 0, 1 the eyes; 2 the title
  platform::ControlArray<platform::Shape> Shape3;   // the four colours
  platform::ControlArray<platform::Label> AreaT;    // c + 4 e
  // ---- the six map pictures (0, 1 the main screen's; 2 s, 2 s + 1 a comparison row)
  platform::ControlArray<platform::PictureBox> Figura;
  // ---- the legend of a listed result, and the counter cells' hover captions
  platform::PictureBox Leyenda;
  platform::Label TexC, TexF, TexP;  // colour errors, fixation errors, presented

  // What the legend holds, in its scale of 100 x 10.
  struct LineaLeyenda {
    double x = 0, y = 0;
    QString texto;
    bool operator==(const LineaLeyenda&) const = default;
  };
  std::vector<LineaLeyenda> leyenda;

  AreasCampo areas{};
  QString fecha;                    // "(yyyy-mm-dd)" after the eye's name on the maps
  bool hayResultados = false;       // some colour or blind spot is measured
  bool disposicionLeida = false;    // a listed result: the two maps on the left half
  bool disposicionComparacion = false;
  std::array<bool, 4> rellenos{};   // at most one colour filled
  int desplazamiento = 0;           // o: 2 x the comparison row being drawn
  std::array<QString, 6> textosArea;  // LblA: the filled area of each picture

  // Places the panels' own cells; after the window's layout.
  void Coloca();
  void MuestraResultados();
  void BorraResultados();
  void ColocaFiguras();
  void DibujaCampos();
  void OcultaFiguras();
  void DibujaLeyenda();
  // The row heads of the panel from the texts of the language (after they are loaded).
  void PonTextos();
  // A counter cell's caption under the cell; the others hidden.
  void MuestraLeyendaCelda(platform::Label& leyenda, const platform::Label& celda);
  void OcultaLeyendasCeldas();

  // The session as the file holds it (the current patient and name), and what the file takes
  // from the machine and the run.
  ResultadoCampo Registro() const;
  DatosArchivoCampo Datos() const;
  bool NombraFichero();
  // Writes the current name; false with the reason when nothing was written.
  bool GrabaResultados(QString* error = nullptr);
  // Reads the current name whole and only then takes it; false (the message panel says so)
  // leaves everything as it was.
  bool LeeResultados();
  void PreguntaGrabar();
  void CmdGraba_Click();
  void CmdOKGraba_Click();
  void CmdGraficos_Click();
  void Figura_Click(int indice);
  // The end of a run: the panel, and after a complete one the tested eye's map and the question.
  void TerminaPrueba(bool completa, int ojo);

  MedidasCampo& medidas();
  const MedidasCampo& medidas() const;

  // How this program draws an eye's map: its grid, colour 0 in the board's grey, the hues in
  // their swatches, the map flags, smoothing and the chosen fill.
  EstiloMapaCampo Estilo(int ojo) const;

 private:
  QString TextoArea(int ojo, const QString& valor) const;
  VentanaCampo& v;
};

}  // namespace veq
