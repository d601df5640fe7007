#pragma once
// The suite's program catalogue: the ten test programs with their results folders and the
// short codes that label their results, the hub's thirteen menu buttons, and the other
// programs of the installation root. The index j of a test program is the same everywhere: its
// menu button (j + 2), its results folder, its test in the results browser.

#include <array>
#include <optional>

namespace veq {

inline constexpr char ProgramaHub[] = "VEQ_Ovrin";
inline constexpr char ProgramaAdministracion[] = "VEQ_Admin";

struct ProgramaSuite {
  const char* ejecutable;  // in <prog>Exe/, without extension
  const char* carpeta;     // its results folder under the results root
  // The short code of its results: a fixed text, or (nullptr) the line `lineaCodigo` of the
  // language's Grupos<n> file.
  const char* codigo;
  int lineaCodigo;
};
inline constexpr int NumeroProgramasSuite = 10;
inline constexpr std::array<ProgramaSuite, NumeroProgramasSuite> ProgramasSuite{{
    {"VEQ_Campo", "Campo", nullptr, 269},         {"VEQ_Umbral", "OvrinUM", nullptr, 270},
    {"VEQ_Contraste", "CSF", "CSF", 0},           {"VEQ_Depthview", "Depthview", "Dep3d", 0},
    {"VEQ_Patchmark", "OvrinMG", "MarkG", 0},     {"VEQ_Patchgrid", "Patchgrid", "GridG", 0},
    {"VEQ_OvrinFS", "OvrinFS", "FigSim", 0},      {"VEQ_OvrinFD", "OvrinFD", "FigDob", 0},
    {"VEQ_OvrinGS", "OvrinGS", "GabSim", 0},      {"VEQ_OvrinGD", "OvrinGD", "GabDob", 0}}};

// ---- the hub's menu --------------------------------------------------------------------------

inline constexpr int NumeroBotonesMenu = 13;
inline constexpr int BotonGestion = 0;       // patient management, behind the access code
inline constexpr int BotonPreferencias = 1;  // preferences, behind the access code
inline constexpr int BotonFin = 12;          // ends the hub
// Buttons 2 to 11 start the test programs 0 to 9.
inline constexpr int PrimerBotonPrograma = 2;

// The test program a menu button starts; nothing for the other buttons.
constexpr std::optional<int> ProgramaDeBoton(int boton) {
  if (boton < PrimerBotonPrograma || boton >= PrimerBotonPrograma + NumeroProgramasSuite) return std::nullopt;
  return boton - PrimerBotonPrograma;
}

// The line of the language's General<n> file that captions each button; 0 for the one caption
// that no language changes (CaptionFijoMenu).
inline constexpr std::array<int, NumeroBotonesMenu> LineasBotonesMenu{91,  201, 156, 157, 120, 126, 158,
                                                                      0,   159, 160, 161, 162, 97};
inline constexpr char CaptionFijoMenu[] = "Patchgrid";

// ---- the other programs of the installation root -----------------------------------------

// The programs whose logos the hub's cover may show (entry 0 the administration program), and
// the short forms their files may be named by.
inline constexpr std::array<const char*, 5> NombresProductos{ProgramaAdministracion, "VEQ_Lectura", "VEQ_Motor",
                                                             "VEQ_Vergencias", "VEQ_Memoria"};
inline constexpr std::array<const char*, 5> FormasCortasProductos{"VADM", "VLEC", "VMOT", "VVER", "VMEM"};

}  // namespace veq
