// The main menu: its grid, the exit, the launcher back to the hub, the change-log viewer and
// the language choice.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "admin/panel_cambios.h"
#include "admin/panel_copias.h"
#include "admin/panel_excel.h"
#include "admin/tests/support_raiz.h"
#include "common/codifica.h"
#include "common/config_comunes.h"
#include "common/diario_cambios.h"

namespace veq {
namespace {

using prueba::RaizAdmin;

// Goes through the cover to the main menu with the default code. Files that must be seen at the
// start have to be in the root before this call, since the window is made and loaded here.
VentanaAdmin& Entra(RaizAdmin& r) {
  VentanaAdmin& a = r.arranca();
  r.tecleaClave(ClaveAdministradorDefecto());
  EXPECT_TRUE(a.Menu0.visible());
  return a;
}

// The sizes are in twips, 15 to a pixel: 1024 x 15 = 15360 and 768 x 15 = 11520. The column is
// centred, as (15360 - 5760) / 2 = 4800.
TEST(Menu, RejillaDeUnaPantallaDe1024Por768) {
  const RejillaMenu g = CalculaRejillaMenu(15360, 11520);
  EXPECT_EQ(g.izquierda, 4800);
  EXPECT_EQ(g.ancho, 5760);
  EXPECT_EQ(g.alto, 864);
  // The seven rows are 1282 apart, which leaves 418 between boxes 864 high. The last one ends at
  // 10068 + 864 = 10932, inside the 11520 of the screen.
  EXPECT_EQ(g.arriba, (std::array<double, 7>{2376, 3658, 4940, 6222, 7504, 8786, 10068}));
}

TEST(Menu, LaSalidaDelMenuNoEntregaANadie) {
  RaizAdmin r;
  VentanaAdmin& a = Entra(r);
  a.LblM0[6].click();
  EXPECT_TRUE(a.terminado());
  // Leaving from the menu writes the hand-over file with no patient, no doctor and a false flag.
  EXPECT_EQ(r.lee(r.pref("Programa")), "\"\",\"\",\"#FALSE#\"\r\n");
}

// Leaving from the cover, before any code is typed, must keep a hand-over that another program
// left in Programa.
TEST(Menu, LaSalidaDeLaPortadaNoEscribeNada) {
  RaizAdmin r;
  r.escribe(r.pref("Programa"), "\"P1\",\"\",\"#TRUE#\"\r\n");
  VentanaAdmin& a = r.arranca();
  a.ImgFin.click();
  EXPECT_TRUE(a.terminado());
  EXPECT_EQ(r.lee(r.pref("Programa")), "\"P1\",\"\",\"#TRUE#\"\r\n");
}

// The hub's logo hands the current patient back and ends this program.
TEST(Menu, ElLogoDelHubLeDevuelveElPaciente) {
  // What Programa holds before the start, with empty meaning that the file does not exist, and
  // what the logo must leave in it.
  struct Caso {
    QByteArray programa;
    QByteArray escrito;
  };
  // The patient and the flag pass through, the second field is emptied, and the flag is written
  // without quotes. Without a file the result is an empty patient and #FALSE#.
  const Caso casos[] = {{"\"P7\",\"D1\",\"#TRUE#\"\r\n", "\"P7\",\"\",#TRUE#\r\n"}, {"", "\"\",\"\",#FALSE#\r\n"}};
  for (const Caso& c : casos) {
    // A new root for each case, so files and recorded launches of the first do not reach the
    // second.
    RaizAdmin r;
    if (!c.programa.isEmpty()) r.escribe(r.pref("Programa"), c.programa);
    VentanaAdmin& a = Entra(r);
    ASSERT_TRUE(a.LogoPrograma[ProductoHub].visible());
    // The root holds no program but VEQ_Ovrin, so these logos stay hidden.
    for (int j : {0, 1, 3, 4}) EXPECT_FALSE(a.LogoPrograma[j].visible()) << j;
    a.LogoPrograma[ProductoHub].click();
    EXPECT_EQ(r.lanzador().started(), QStringList{r.raiz() + "VEQ_Ovrin"});
    EXPECT_TRUE(a.terminado());
    EXPECT_EQ(r.lee(r.pref("Programa")), c.escrito);
    // Enlace carries the patient too, but not D1: its second field is empty in both cases.
    const QByteArray paciente = c.programa.isEmpty() ? "" : "P7";
    EXPECT_EQ(r.lee(r.pref("Enlace")), "\"" + paciente + "\",\"\",\"#FALSE#\"\r\n\"A\",\"#FALSE#\",\"#FALSE#\"\r\n");
  }
}

TEST(Menu, SinElHubNoHayLogoNiCarpetas) {
  RaizAdmin r;
  // RaizAdmin puts this program in every root, so it has to go before the window starts and looks
  // for what is installed.
  QFile::remove(r.raiz() + "VEQ_Ovrin");
  r.escribe(r.raiz() + "VEQ_Ovrin.EXE");  // capitals in the extension do not count
  VentanaAdmin& a = Entra(r);
  EXPECT_FALSE(a.LogoPrograma[ProductoHub].visible());
  // The braces give an array with every product false.
  EXPECT_EQ(a.productosInstalados(), (std::array<bool, NumeroProductos>{}));
  EXPECT_FALSE(r.existe(r.res("OvrinUM")));
}

TEST(Menu, SinConversoresLaHojaDeCalculoAvisa) {
  RaizAdmin r;
  VentanaAdmin& a = Entra(r);
  // Prog/Exe exists but is empty, so the menu stays and a notice takes the place of the panel.
  a.CmdM0[2].click();
  EXPECT_TRUE(a.Menu0.visible());
  EXPECT_TRUE(a.Mensaje.visible());
  EXPECT_EQ(a.Lineas[0].caption(), "No hay programas para");
  // Time is the test clock's: the notice goes when the clock is moved, with no real waiting.
  r.avanza(1500);
  EXPECT_FALSE(a.Mensaje.visible());
}

// A converter is a program file in Prog/Exe: execute bit, no extension, the name exactly.
TEST(Menu, LaHojaDeCalculoOfreceYArrancaLosConversoresInstalados) {
  RaizAdmin r;
  const QString exe = r.raiz() + "Prog/Exe/";
  struct Caso {
    const char* archivo;
    bool ejecutable;
  };
  // Each of the last three breaks one rule: no execute bit, wrong letter case, an extension.
  // LeeCampo alone meets them all.
  for (const Caso& c : {Caso{"LeeCampo", true}, Caso{"LeeUmbral", false}, Caso{"leeovringd", true},
                        Caso{"LeeOvrinGS.sh", true}}) {
    r.escribe(exe + c.archivo, "#!/bin/sh\n");
    // The permissions can only be set once the file exists. They replace the old ones whole, so
    // the execute bit is there only when the case asks for it.
    QFile::setPermissions(exe + c.archivo, QFile::ReadOwner | QFile::WriteOwner |
                                              (c.ejecutable ? QFile::ExeOwner : QFile::Permissions()));
  }
  VentanaAdmin& a = Entra(r);
  a.CmdM0[2].click();
  PanelExcel& p = a.panelExcel();
  EXPECT_FALSE(a.Menu0.visible());
  EXPECT_TRUE(p.Panel.visible());
  EXPECT_FALSE(a.Mensaje.visible());
  ASSERT_TRUE(p.ProgramaExcel.exists(0));
  EXPECT_TRUE(p.ProgramaExcel[0].visible());
  // The second button may be missing or merely hidden; exists() is asked first so that a missing
  // one is not touched.
  EXPECT_FALSE(p.ProgramaExcel.exists(1) && p.ProgramaExcel[1].visible()) << "only LeeCampo is a converter";
  p.ProgramaExcel[0].click();
  EXPECT_EQ(r.lanzador().started(), QStringList{exe + "LeeCampo"});
  EXPECT_TRUE(p.Panel.visible()) << "the administration program goes on";
  p.CmdM6.click();
  EXPECT_TRUE(a.Menu0.visible());
}

// ---- the help pages ---------------------------------------------------------------------------

// The eleven help pages, each of its own colour.
void EscribePaginas(RaizAdmin& r) {
  // Files count from 1 and the Ayuda boxes from 0, so Diapositiva1 is Ayuda[0] and Diapositiva11
  // is Ayuda[10].
  for (int k = 1; k <= 11; ++k) {
    QImage img(300, 200, QImage::Format_RGB32);
    img.fill(QColor(10 * k, 100, 100));
    const QString ruta = r.raiz() + QStringLiteral("Prog/Ayuda/VEQ_Admin/Diapositiva%1.jpg").arg(k);
    // Writes an empty file first just to create the folder, which the image's save would not do.
    r.escribe(ruta);
    // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    ASSERT_TRUE(img.save(ruta, "JPEG"));
  }
}

// Follows the pages by index: each icon opens its own, a left click goes forward, Ctrl with a left
// click goes back, and both wrap round at the ends.
TEST(Ayuda, CadaIconoAbreSuPaginaYLosClicsPasanPagina) {
  RaizAdmin r;
  ASSERT_NO_FATAL_FAILURE(EscribePaginas(r));
  VentanaAdmin& a = r.arranca();
  ASSERT_EQ(a.Ayuda.count(), 11);
  // The first argument is the button, 1 left and 2 right; the second holds the keys, where 2 is
  // Ctrl.
  a.ImgAyuda0.mouseDown(1, 0, 0, 0);  // the cover: the first page
  EXPECT_EQ(a.diapositivaVisible(), 0);
  a.Ayuda[0].mouseDown(2, 0, 0, 0);  // right button: closed, the code box takes the focus
  EXPECT_EQ(a.diapositivaVisible(), -1);
  r.tecleaClave(ClaveAdministradorDefecto());
  a.ImgAyuda1.mouseDown(1, 0, 0, 0);  // the menu: the third page
  EXPECT_EQ(a.diapositivaVisible(), 2);
  a.ImgAyuda1.mouseDown(1, 0, 0, 0);  // a second click closes it
  EXPECT_EQ(a.diapositivaVisible(), -1);
  a.LblM0[5].click();  // the backups: the last page
  a.panelCopias().ImgAyuda8.mouseDown(1, 0, 0, 0);
  EXPECT_EQ(a.diapositivaVisible(), 10);
  a.Ayuda[10].mouseDown(1, 0, 0, 0);  // left on the last: the first
  EXPECT_EQ(a.diapositivaVisible(), 0);
  a.Ayuda[0].mouseDown(1, 2, 0, 0);  // Ctrl and left on the first: the last
  EXPECT_EQ(a.diapositivaVisible(), 10);
  // Away from the first page Ctrl simply steps back, from 10 to 9.
  a.Ayuda[10].mouseDown(1, 2, 0, 0);
  EXPECT_EQ(a.diapositivaVisible(), 9);
  a.panelCopias().CmdM7.click();  // the back button hides the page
  EXPECT_EQ(a.diapositivaVisible(), -1);
}

// A page lies over the panel whose icon opened it, so a click on it pages on.
TEST(Ayuda, LaPaginaQuedaEncimaDelPanelQueLaAbre) {
  RaizAdmin r;
  ASSERT_NO_FATAL_FAILURE(EscribePaginas(r));
  VentanaAdmin& a = r.arranca();
  // Asks the window which child lies at the centre of page k. childAt gives the topmost visible
  // one, so a page covered by a panel would not be the answer. Positions are in twips and Qt wants
  // pixels.
  const auto encima = [&a](int k) {
    const platform::PictureBox& d = a.Ayuda[k];
    const QPoint centro(platform::twipsToPixels(d.left() + d.width() / 2),
                        platform::twipsToPixels(d.top() + d.height() / 2));
    return a.widget()->childAt(centro) == d.widget();
  };
  a.ImgAyuda0.mouseDown(1, 0, 0, 0);
  EXPECT_TRUE(encima(0)) << "over the cover";
  a.Ayuda[0].mouseDown(2, 0, 0, 0);
  r.tecleaClave(ClaveAdministradorDefecto());
  a.LblM0[5].click();
  a.panelCopias().ImgAyuda8.mouseDown(1, 0, 0, 0);
  ASSERT_EQ(a.diapositivaVisible(), 10);
  EXPECT_TRUE(encima(10)) << "over the backups panel";
  // Paging shows another box, which must come to the front as well: a left click on page 10 wraps
  // to page 0.
  a.Ayuda[10].mouseDown(1, 0, 0, 0);
  EXPECT_TRUE(encima(0)) << "the next page too";
}

// ---- the change log ---------------------------------------------------------------------------

TEST(Cambios, ElVisorRecorreLosMeses) {
  RaizAdmin r;
  r.escribe(r.res("Pacientes"), "0\r\n");
  r.escribe(r.res("Cambio/Cam-2023-12"),
            "\"2023-12-01\"\r\n"
            "\"2023-12-01\",\"09h05m\",8,3,\"" + CodificaTexto("B2").toLatin1() + "\",\"" +
                CodificaTexto("Eva").toLatin1() + "\",\"A1\"\r\n"
            "\"2023-12-01\",\"09h06m\",0,0,\"secreto\",\"\",\"\"\r\n"
            "\"2023-12-01\",\"09h07m\",7,1,\"\",\"\",\"" + CodificaTexto("zz99").toLatin1() + "\"\r\n"
            "\"2023-12-02\",\"10h00m\",3,1,\"" + CodificaTexto("D9").toLatin1() + "\",\"\",\"" +
                CodificaTexto("Ana").toLatin1() + "\"\r\n");
  // The hub's log of this month is gathered into Cambio at the start.
  r.escribe(r.res("Cam-2024-01"), "\"2024-01-10\"\r\n\"2024-01-10\",\"08h00m\",2,4,\"" +
                                      CodificaTexto("C3").toLatin1() + "\",\"" + CodificaTexto("Leo").toLatin1() +
                                      "\",\"" + CodificaTexto("D1").toLatin1() + "\"\r\n");
  // Both logs must be on disk by now, as the gathering into Cambio happens during the start.
  VentanaAdmin& a = Entra(r);
  PanelCambios& p = a.panelCambios();
  a.LblM0[4].click();
  ASSERT_TRUE(p.Panel.visible());
  // The viewer opens on the newest month that has a log.
  EXPECT_EQ(p.LblCambio.caption(), "Enero  2024");
  // Code 2 is a patient's deletion. The row joins the first two texts, decoded, and leaves out the
  // third, D1.
  EXPECT_EQ(p.filas(), QStringList{"2024-01-10  08h00m  Baja de paciente         C3 - Leo"});
  p.CmdBajaMes.click();
  EXPECT_EQ(p.LblCambio.caption(), "Diciembre  2023");
  // The rows for codes 0 and 7 give only the action: neither "secreto" nor "zz99" may appear in
  // the list.
  EXPECT_EQ(p.filas(), (QStringList{"2023-12-01  09h05m  ID de paciente           B2 - Eva",
                                    "2023-12-01  09h06m  Contraseña admin.        ",
                                    "2023-12-01  09h07m  Contraseña doctor        ",
                                    "2023-12-02  10h00m  Alta de doctor           D9 - Ana"}));
  // November has no log: the month stays, with the notice for a moment.
  p.CmdBajaMes.click();
  EXPECT_EQ(p.mes(), 12);
  EXPECT_TRUE(p.NoExiste.visible());
  r.avanza(1500);
  EXPECT_FALSE(p.NoExiste.visible());
  // Going up crosses the end of the year, from December 2023 to January 2024.
  p.CmdSubeMes.click();
  EXPECT_EQ(p.anio(), 2024);
  EXPECT_EQ(p.mes(), 1);
  p.CmdM5.click();
  EXPECT_TRUE(a.Menu0.visible());
}

// ---- language -------------------------------------------------------------------------------

TEST(Idioma, SinFicherosSeOfrecenLosDosIncorporados) {
  RaizAdmin r;
  VentanaAdmin& a = r.arranca();
  EXPECT_EQ(a.opcionesIdioma(), (std::vector<OpcionIdioma>{{"Español", 0}, {"English", 1}}));
  // The button names the language that is not in use, so its caption swaps once English is chosen.
  EXPECT_EQ(a.Lengua0.caption(), "English");
  EXPECT_EQ(a.LbPortada5.caption(), "Administrador");
  // English, written to Pref/Comunes at once.
  a.Lengua0.click();
  EXPECT_TRUE(a.ListIdioma.visible());
  a.ListIdioma.clickItem(1);
  EXPECT_EQ(a.idioma(), 1);
  EXPECT_EQ(LeeConfigComunes(r.pref("Comunes"))->idioma, 1);
  EXPECT_EQ(a.LbPortada5.caption(), "System administrator");
  EXPECT_EQ(a.Lengua0.caption(), "Español");
  EXPECT_FALSE(a.ListIdioma.visible());
  // The language in use again: nothing is written.
  const QByteArray comunes = r.lee(r.pref("Comunes"));
  a.Lengua0.click();
  a.ListIdioma.clickItem(1);
  EXPECT_EQ(r.lee(r.pref("Comunes")), comunes);
}

TEST(Idioma, LosIncorporadosSiguenALosNombresLeidos) {
  RaizAdmin r;
  // The last literal is split because "a" is a hexadecimal digit: written together, the escape
  // would run on into "ais".
  r.escribe(r.pref("Idiomas"), "3\r\nEspa\xF1ol\r\nEnglish\r\nFran\xE7" "ais\r\n");  // Windows-1252
  r.escribe(r.pref("General0"), "400\r\nEspa\xF1ol\r\n");  // shorter than its count: not read whole
  VentanaAdmin& a = r.arranca();
  // If the start fails, the text of the last message box is shown as the reason.
  ASSERT_TRUE(a.iniciado()) << (r.cajas().count() ? r.cajas().last().text.toStdString() : "");
  // The three names from the file come first and the two built-in languages follow, since General0
  // could not be used. Each option carries its own language number, which is not its row.
  EXPECT_EQ(a.opcionesIdioma(), (std::vector<OpcionIdioma>{{"Español", 0}, {"English", 1}, {"Français", 2},
                                                           {"Español", 0}, {"English", 1}}));
  a.Lengua0.click();
  // Row 4 is the built-in English, so the number stored is 1 and not 4.
  a.ListIdioma.clickItem(4);
  EXPECT_EQ(LeeConfigComunes(r.pref("Comunes"))->idioma, 1);
}

TEST(Idioma, LosFicherosInstaladosDanLosTextos) {
  RaizAdmin r;
  // The installed files are copied in before the start, because the texts are chosen while the
  // window loads.
  for (const char* f : {"Idiomas", "General0", "General1"})
    QFile::copy(QStringLiteral(VEQ_BUILD_ROOT_PREF) + QLatin1String(f), r.pref(QLatin1String(f)));
  VentanaAdmin& a = r.arranca();
  ASSERT_TRUE(a.iniciado());
  EXPECT_FALSE(a.textos().incorporados);
  EXPECT_EQ(a.LbPortada5.caption(), "Administrador");
  EXPECT_EQ(a.LblM0[4].caption(), "Ver últimos cambios");
  EXPECT_EQ(a.textos().mensajes[26], "Clave errónea");
  // Months are indexed from 1, so December is 12.
  EXPECT_EQ(a.textos().nombresMes[12], "Diciembre");
  // With the files read whole, the built-in pair is not added after the names.
  EXPECT_EQ(a.opcionesIdioma(), (std::vector<OpcionIdioma>{{"Español", 0}, {"English", 1}}));
}

}  // namespace
}  // namespace veq
