// The hub's start on a new installation, on an existing one, and on damaged files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

#include "common/almacenes_iniciales.h"
#include "common/codifica.h"
#include "common/config_comunes.h"
#include "common/doctores.h"
#include "common/pacientes.h"
#include "common/tabla_colores.h"
#include "hub/tests/support_raiz.h"
#include "platform/files.h"

namespace veq::prueba {
namespace {

const QDate kHoy(2024, 1, 15);
const QByteArray kPrefeVEQT =
    "\"102\",\"57\",#FALSE#,0,\"2024-01-15\"\r\n0,60,1,50,900,500\r\n\"14.33\",18,18,0\r\n\"VEQ Ovrin\"\r\n"
    "10,5000\r\n10,240\r\n1,100\r\n1,1000\r\n10,3000\r\n10,3000\r\n";
const QByteArray kPrefeOvrin =
    "\"0\",0.3,18\r\n160,160,160\r\n180,82,82\r\n70,140,140\r\n0,0,100\r\n240,240,180\r\n180,180,255\r\n"
    "100,100,100\r\n0.1,100\r\n0.01,15\r\n10,80\r\n10,500\r\n";
const QByteArray kPrefeCampo =
    "40,4,4,3.5,3,40,5\r\n0.1,1.5,1.3,0.4,2.5,\"1011\"\r\n\"11000\",0,0,0,1,1,3,15,1.5\r\n"
    "50,255,255,255,1,2,3\r\n12632256,8454016,8421631,16744576,8421504\r\n";
const QByteArray kComunes = "\"102\",\"57\",#FALSE#,0,\"\"\r\n\"1\",60,1,50,900,500\r\n";
const QByteArray kEnlaceInicio = "\"0\",\"\",\"#FALSE#\"\r\n\"O\",\"#FALSE#\",\"#FALSE#\"\r\n";
const QByteArray kProgramaNuevo = "\"\",\"\",\"#FALSE#\"\r\n";

const QStringList kCarpetas{"Campo", "OvrinUM", "CSF", "Depthview", "OvrinMG",
                            "Patchgrid", "OvrinFS", "OvrinFD", "OvrinGS", "OvrinGD"};

TEST(PrimerArranque, CreaCadaArchivoConSusBytes) {
  RaizHub r;
  VentanaHub& hub = r.arranca();
  ASSERT_TRUE(hub.iniciado());
  EXPECT_FALSE(hub.terminado());
  EXPECT_EQ(r.cajas().count(), 0);

  for (const QString& c : kCarpetas) EXPECT_TRUE(platform::isFolder(r.res(c))) << c.toStdString();
  EXPECT_EQ(r.lee(r.pref("PrefeVEQT")), kPrefeVEQT);
  EXPECT_EQ(r.lee(r.pref("PrefeOvrin")), kPrefeOvrin);
  EXPECT_EQ(r.lee(r.pref("PrefeCampo")), kPrefeCampo);
  EXPECT_EQ(r.lee(r.pref("CUE")), QByteArray("0,0\r\n"));
  EXPECT_EQ(r.lee(r.pref("Programa")), kProgramaNuevo);
  EXPECT_EQ(r.lee(r.pref("Comunes")), kComunes);
  EXPECT_EQ(r.lee(r.pref("Enlace")), kEnlaceInicio);
  EXPECT_EQ(r.lee(r.pref("ColorSyntonic")), BytesColorSyntonic(SyntonicDefecto(), kHoy));
  EXPECT_EQ(r.lee(r.pref("ColorNormal")), BytesColorNormal(NormalDefecto(), kHoy));
  EXPECT_FALSE(r.existe(r.pref("Fuentes"))) << "every preferred face is installed";
  EXPECT_FALSE(r.existe(r.pref("Clave"))) << "the scrambled mode keeps its codes in Doctores";
  EXPECT_EQ(r.lee(r.res("Cam-2024-01")), QByteArray("\"2024-01-15\"\r\n"));

  // The first patient store: patient "0", name scrambled; the copy of the month is the same.
  const QByteArray pacientes = r.lee(r.res("Pacientes"));
  EXPECT_TRUE(pacientes.startsWith("-1\r\n\"0\",\""));
  EXPECT_EQ(pacientes, BytesPacientes(PacientesIniciales(NombrePacienteInicialHub)));
  EXPECT_EQ(r.lee(r.res("Copy-2024-01")), pacientes);

  // The first doctor store: the default administrator code and one doctor whose code is
  // random, never a built-in one.
  const std::optional<ListaDoctores> doctores = LeeDoctores(r.res("Doctores"));
  ASSERT_TRUE(doctores);
  EXPECT_EQ(doctores->administrador, ClaveAdministradorDefecto());
  ASSERT_EQ(doctores->doctores.size(), 1u);
  const FichaDoctor& d = doctores->doctores[0];
  EXPECT_EQ(d.id.size(), 1);
  EXPECT_EQ(d.nombre.size(), 7);
  EXPECT_TRUE(ClaveTecleable(d.clave));
  EXPECT_NE(d.clave, ClaveAdministradorDefecto());
  EXPECT_FALSE(EsCodigoMaestro(d.clave));
  EXPECT_FALSE(r.lee(r.res("Doctores")).contains(ClaveAdministradorDefecto().toLatin1()));

  // The cover: patient "0", today's date, the menu.
  EXPECT_EQ(hub.paciente(), QStringLiteral("0"));
  EXPECT_EQ(hub.TDNI.caption(), QStringLiteral("ID: 0"));
  EXPECT_EQ(hub.TFecha.caption(), QStringLiteral("2024-01-15"));
  EXPECT_TRUE(hub.visible());
  for (int i = 0; i < NumeroBotonesMenu; ++i) {
    EXPECT_TRUE(hub.Boton[i].visible());
    EXPECT_TRUE(hub.TextoB[i].visible());
  }
  EXPECT_EQ(hub.TextoB[0].caption(), QStringLiteral("Gestión de pacientes"));
  EXPECT_EQ(hub.Titulin.caption(), QStringLiteral("Ovrin-Estimulación"));

  // The field preferences were missing: the message says so, and once it hides the field
  // and Gabor preferences are written again, unchanged.
  EXPECT_TRUE(hub.Mensaje.visible());
  EXPECT_EQ(hub.Linea[1].caption(), QStringLiteral("Se toman preferencias por defecto"));
  platform::removeFile(r.pref("PrefeCampo"));
  platform::removeFile(r.pref("PrefeOvrin"));
  r.avanza(1000);
  EXPECT_FALSE(hub.Mensaje.visible());
  EXPECT_EQ(r.lee(r.pref("PrefeCampo")), kPrefeCampo);
  EXPECT_EQ(r.lee(r.pref("PrefeOvrin")), kPrefeOvrin);
}

// Two installations laid out at the same moment by hubs whose generators start alike still get
// different first doctor codes: the code is no default that one installation gives away about
// another.
TEST(PrimerArranque, ElPrimerDoctorTieneUnCodigoPropioEnCadaInstalacion) {
  QStringList claves;
  for (int i = 0; i < 2; ++i) {
    RaizHub r;  // same virtual clock, same seed of the program's generator
    ASSERT_TRUE(r.arranca().iniciado());
    const std::optional<ListaDoctores> doctores = LeeDoctores(r.res("Doctores"));
    ASSERT_TRUE(doctores);
    ASSERT_EQ(doctores->doctores.size(), 1u);
    claves << doctores->doctores[0].clave;
  }
  EXPECT_TRUE(claves[0] != claves[1]) << "both installations got the same first doctor code";
}

TEST(PrimerArranque, SegundoArranqueNoCreaNadaOtraVez) {
  RaizHub r;
  r.arranca();
  r.avanza(1000);
  // Every file that only the first start writes, with a mark of our own.
  const QStringList soloPrimero{r.pref("PrefeVEQT"), r.pref("PrefeOvrin"), r.pref("PrefeCampo"), r.pref("CUE"),
                                r.pref("ColorSyntonic"), r.pref("ColorNormal"), r.res("Doctores"),
                                r.res("Copy-2024-01"), r.res("Cam-2024-01")};
  QMap<QString, QByteArray> antes;
  for (const QString& f : soloPrimero) antes[f] = r.lee(f);
  r.escribe(r.pref("Programa"), "\"0\",\"\",#FALSE#\r\n");
  r.escribe(r.pref("Enlace"), "x");
  r.escribe(r.pref("Comunes"), "\"102\",\"57\",#FALSE#,0,\"D7\"\r\n\"1.5\",60,1,50,900,500\r\n");

  VentanaHub& hub = r.arranca();
  ASSERT_TRUE(hub.iniciado());
  EXPECT_FALSE(hub.Mensaje.visible()) << "no preference file was missing";
  for (const QString& f : soloPrimero) EXPECT_EQ(r.lee(f), antes[f]) << f.toStdString();
  // Every start: the store rewritten, Comunes from the preferences (ratio and the doctor's
  // ID kept from the file), Enlace naming patient "0"; Programa left as it was.
  EXPECT_EQ(r.lee(r.pref("Comunes")), QByteArray("\"102\",\"57\",#FALSE#,0,\"D7\"\r\n\"1.5\",60,1,50,900,500\r\n"));
  EXPECT_EQ(r.lee(r.pref("Enlace")), kEnlaceInicio);
  EXPECT_EQ(r.lee(r.pref("Programa")), QByteArray("\"0\",\"\",#FALSE#\r\n"));
  EXPECT_EQ(hub.doctor(), QString()) << "the doctor's ID of Comunes is not taken over";
}

// A first start killed halfway: the next start makes what is missing, each file on its own, and
// clears what the interrupted write left.
TEST(PrimerArranque, UnPrimerArranqueInterrumpidoSeTerminaAlSiguiente) {
  {
    SCOPED_TRACE("killed while writing the patient store");
    RaizHub r;
    ASSERT_TRUE(QDir().mkpath(r.res()));
    ASSERT_TRUE(GrabaDoctores(r.res("Doctores"), DoctoresIniciales()));
    const QByteArray doctores = r.lee(r.res("Doctores"));
    r.escribe(r.res(".veq-tmp-Ab12Cd"), "-1\r\n\"0\"");
    const QByteArray temporal = QFile::encodeName(r.res(".veq-tmp-Ab12Cd"));
    const struct timespec hace[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, temporal.constData(), hace, 0), 0);
    VentanaHub& hub = r.arranca();
    ASSERT_TRUE(hub.iniciado());
    EXPECT_EQ(r.cajas().count(), 0);
    EXPECT_EQ(r.lee(r.res("Pacientes")), BytesPacientes(PacientesIniciales(NombrePacienteInicialHub)));
    EXPECT_EQ(r.lee(r.res("Doctores")), doctores) << "an existing store is never written over";
    EXPECT_FALSE(r.existe(r.res(".veq-tmp-Ab12Cd")));
  }
  {
    SCOPED_TRACE("killed after the colour tables");
    RaizHub r;
    r.arranca();
    r.avanza(1000);
    for (const char* nombre : {"Programa", "CUE", "PrefeOvrin"}) platform::removeFile(r.pref(QLatin1String(nombre)));
    ASSERT_TRUE(r.arranca().iniciado());
    EXPECT_EQ(r.lee(r.pref("Programa")), kProgramaNuevo);
    EXPECT_EQ(r.lee(r.pref("CUE")), QByteArray("0,0\r\n"));
    EXPECT_EQ(r.lee(r.pref("PrefeOvrin")), kPrefeOvrin);
  }
}

// A restore stopped between its two renames leaves the old results aside and no results root:
// the hub puts them back instead of laying out an empty root in their place.
TEST(PrimerArranque, LosResultadosApartadosPorUnaRestauracionCortadaVuelven) {
  RaizHub r;
  r.arranca();
  r.avanza(1000);
  ListaPacientes l;
  l.pacientes.push_back(FichaPaciente{"A1", "Ana"});
  ASSERT_TRUE(GrabaPacientes(r.res("Pacientes"), l));
  const QByteArray doctores = r.lee(r.res("Doctores"));
  const QString raiz = r.res();
  const QString apartada = QDir::cleanPath(raiz) + ".anterior";
  ASSERT_TRUE(QDir().rename(QDir::cleanPath(raiz), apartada));
  ASSERT_TRUE(QDir().mkpath(QDir::cleanPath(raiz) + ".nueva"));  // the copy that never took its place

  VentanaHub& hub = r.arranca();
  ASSERT_TRUE(hub.iniciado());
  EXPECT_EQ(r.cajas().count(), 0);
  ASSERT_EQ(hub.pacientes().pacientes.size(), 1u);
  EXPECT_EQ(hub.pacientes().pacientes[0].id, "A1");
  EXPECT_EQ(r.lee(r.res("Doctores")), doctores) << "the clinic's doctors, not a new store";
  EXPECT_FALSE(r.existe(apartada));
}

TEST(PrimerArranque, SinColorNormalSoloVuelvenLosColoresNormales) {
  RaizHub r;
  r.arranca();
  r.avanza(1000);
  // A doctor store of our own, and preferences the operator changed.
  ListaDoctores propios;
  propios.administrador = QStringLiteral("4321");
  propios.doctores.push_back({QStringLiteral("D1"), QStringLiteral("1111"), QStringLiteral("Lopez")});
  ASSERT_TRUE(GrabaDoctores(r.res("Doctores"), propios));
  QByteArray prefe = r.lee(r.pref("PrefeVEQT"));
  prefe.replace("\"VEQ Ovrin\"", "\"Clinica\"");
  r.escribe(r.pref("PrefeVEQT"), prefe);
  const QStringList otros{r.res("Doctores"), r.pref("PrefeVEQT"), r.pref("PrefeOvrin"), r.pref("PrefeCampo"),
                          r.pref("ColorSyntonic"), r.pref("CUE")};
  QMap<QString, QByteArray> antes;
  for (const QString& f : otros) antes[f] = r.lee(f);
  platform::removeFile(r.pref("ColorNormal"));

  ASSERT_TRUE(r.arranca().iniciado());
  EXPECT_EQ(r.lee(r.pref("ColorNormal")), BytesColorNormal(NormalDefecto(), kHoy));
  for (const QString& f : otros) EXPECT_EQ(r.lee(f), antes[f]) << f.toStdString();
}

TEST(PrimerArranque, FuentesQueFaltanSeEscribenComoArial) {
  RaizHub r;
  auto hub = std::make_unique<VentanaHub>(r.raiz());
  hub->fijaFuentesInstaladas([](const QString& f) { return f != QStringLiteral("Sylfaen"); });
  hub->load();
  r.avanza(20);
  ASSERT_TRUE(hub->iniciado());
  QStringList esperadas = FuentesDefecto();
  esperadas[9] = QStringLiteral("Arial");
  EXPECT_EQ(r.lee(r.pref("Fuentes")), BytesFuentes(esperadas));
}

TEST(Carpetas, ResultadosGanaAResulYElUltimoProgGana) {
  RaizHub r;
  QDir().mkpath(r.raiz() + "Resultados");
  QDir().mkpath(r.raiz() + "Prog2/Exe");
  // Resultados exists but holds no stores yet: the start fails at the patient store, as a
  // damaged installation does; give it stores first.
  ASSERT_TRUE(GrabaPacientes(r.raiz() + "Resultados/Pacientes", PacientesIniciales("X")));
  ASSERT_TRUE(GrabaDoctores(r.raiz() + "Resultados/Doctores", DoctoresNuevos()));
  VentanaHub& hub = r.arranca();
  ASSERT_TRUE(hub.iniciado());
  EXPECT_EQ(hub.rutas().raizResultados, r.raiz() + "Resultados");
  EXPECT_EQ(hub.rutas().carpetaPrograma, r.raiz() + "Prog2/");
  EXPECT_FALSE(r.existe(r.res())) << "Resul is not created beside Resultados";
  EXPECT_TRUE(platform::isFolder(r.raiz() + "Resultados/OvrinGD"));
}

TEST(Carpetas, LosVideosPierdenSuPrimerBlancoYSuMayuscula) {
  RaizHub r;
  const struct {
    const char* antes;
    const char* despues;
  } casos[] = {
      {"Mi video.mp4", "mivideo.mp4"},
      {"1 dos tres.avi", "1dos tres.avi"},
      {"Playa.mp4", "playa.mp4"},
      {"ya.mp4", "ya.mp4"},
  };
  for (const auto& c : casos) r.escribe(r.raiz() + "Video/" + c.antes, "v");
  // A tidy name that exists already: the old file with a blank goes.
  r.escribe(r.raiz() + "Video/Rio azul.mp4", "viejo");
  r.escribe(r.raiz() + "Video/rioazul.mp4", "nuevo");
  ASSERT_TRUE(r.arranca().iniciado());
  const QStringList hay = platform::listFiles(r.raiz() + "Video");
  for (const auto& c : casos) EXPECT_TRUE(hay.contains(QLatin1String(c.despues))) << c.despues;
  EXPECT_FALSE(hay.contains("Rio azul.mp4"));
  EXPECT_EQ(r.lee(r.raiz() + "Video/rioazul.mp4"), QByteArray("nuevo"));
  EXPECT_EQ(hay.size(), 5);
}

// ---- stores at the start ------------------------------------------------------------------

TEST(Almacenes, UnAlmacenVacioEsDeLaFormaActualYArranca) {
  RaizHub r;
  r.arranca();
  // The last patient deleted: the store is the single line 0.
  r.escribe(r.res("Pacientes"), "0\r\n");
  VentanaHub& hub = r.arranca();
  ASSERT_TRUE(hub.iniciado());
  EXPECT_EQ(hub.modo(), FormaPacientes::Codificada);
  EXPECT_TRUE(hub.pacientes().pacientes.empty());
  EXPECT_EQ(r.lee(r.res("Pacientes")), QByteArray("0\r\n"));
  EXPECT_FALSE(r.existe(r.pref("Clave")));
}

TEST(Almacenes, LaFormaAntiguaSeReescribeIgualYUsaClave) {
  RaizHub r;
  r.arranca();
  const QByteArray plana = "2\r\n\"\",\"\"\r\n\"A1\",\"Ana\"\r\n\"B2\",\"Luis\"\r\n";
  r.escribe(r.res("Pacientes"), plana);
  r.escribe(r.pref("Clave"), "\"abcd\"\r\n");
  VentanaHub& hub = r.arranca();
  ASSERT_TRUE(hub.iniciado());
  EXPECT_EQ(hub.modo(), FormaPacientes::Plana);
  EXPECT_EQ(r.lee(r.res("Pacientes")), plana);
  ASSERT_EQ(hub.pacientes().pacientes.size(), 2u);
  EXPECT_EQ(hub.pacientes().pacientes[1].nombre, QStringLiteral("Luis"));
}

TEST(Almacenes, UnIDLargoSeCortaANueveCaracteres) {
  RaizHub r;
  r.arranca();
  ListaPacientes l;
  l.pacientes.push_back({QStringLiteral("ABCDEFGHIJKL"), QStringLiteral("Ana")});
  ASSERT_TRUE(GrabaPacientes(r.res("Pacientes"), l));
  ASSERT_TRUE(r.arranca().iniciado());
  const std::optional<ListaPacientes> leida = LeePacientes(r.res("Pacientes"));
  ASSERT_TRUE(leida);
  EXPECT_EQ(leida->pacientes.at(0).id, QStringLiteral("ABCDEFGHI"));
}

// A store or installed file that cannot be used ends the start: the message says which file
// and what is wrong in it, in the operator's language, after the words "Error de carga".
TEST(Almacenes, ArchivosDanadosTerminanConErrorDeCarga) {
  const struct {
    const char* caso;
    const char* archivo;  // relative to the root
    QByteArray bytes;     // empty: delete the file
    int idioma;
    const char* explicacion;
  } casos[] = {
      {"patient store damaged", "Resul/Pacientes", "-2\r\n\"0\",\"x\"\r\n", 0,
       ":\ntermina antes de tiempo (línea 3)."},
      {"patient store damaged, English", "Resul/Pacientes", "-2\r\n\"0\",\"x\"\r\n", 1,
       " cannot be used:\nit ends too early (line 3)."},
      {"doctor store missing", "Resul/Doctores", {}, 0, ":\nfalta o no se puede abrir."},
      {"doctor store damaged", "Resul/Doctores", "1,\"short\"\r\n", 0,
       ":\ntiene un dato que no es válido (línea 1)."},
      {"Color0 missing", "Pref/Color0", {}, 0, ":\nfalta o no se puede abrir."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    RaizHub r;
    r.escribe(r.pref("Comunes"),
              "\"102\",\"57\",#FALSE#," + QByteArray::number(c.idioma) + ",\"\"\r\n\"1\",60,1,50,900,500\r\n");
    r.arranca();
    r.avanza(1000);
    const QString ruta = r.raiz() + QLatin1String(c.archivo);
    if (c.bytes.isEmpty())
      platform::removeFile(ruta);
    else
      r.escribe(ruta, c.bytes);
    r.cajas().clear();
    VentanaHub& hub = r.arranca();
    EXPECT_TRUE(hub.terminado());
    EXPECT_FALSE(hub.iniciado());
    ASSERT_EQ(r.cajas().count(), 1);
    const QString cabecera = c.idioma == 0 ? QStringLiteral("No se puede usar el fichero ") : QStringLiteral("The file ");
    EXPECT_EQ(r.cajas().last().text.toStdString(),
              (QStringLiteral("Error de carga\n\n") + cabecera + QDir::toNativeSeparators(ruta) +
               QString::fromUtf8(c.explicacion))
                  .toStdString());
  }
}

// A damaged settings file (never a store) is named, and the hub offers to write it again from
// the defaults, keeping the damaged file beside it as <name>.damaged; No ends the hub and
// leaves the file as it is.
TEST(Almacenes, UnAjusteDanadoSeOfreceCrearDeNuevo) {
  const struct {
    const char* archivo;
    QByteArray bytes;
    const char* explicacion;
  } casos[] = {
      {"Comunes", "\"102\",\"ancho\",#FALSE#,0,\"\"\r\n", "tiene un dato que no es válido (línea 1)"},
      // The bad item ends its line: the message names that line, not the next.
      {"PrefeVEQT", "\"102\",\"57\",#FALSE#,0,\"x\"\r\n0,70,2,40,800,alto\r\n\"14.33\",18,18,0\r\n\"VEQ Ovrin\"\r\n",
       "tiene un dato que no es válido (línea 2)"},
      {"PrefeOvrin", "\"0\",\"edge\",18\r\n", "tiene un dato que no es válido (línea 1)"},
      {"ColorSyntonic", "3\r\n", "termina antes de tiempo (línea 2)"},
      {"ColorNormal", "\x01", "no es un fichero de texto (línea 1)"},
  };
  for (const auto& c : casos) {
    for (const bool si : {false, true}) {
      SCOPED_TRACE(std::string(c.archivo) + (si ? " yes" : " no"));
      RaizHub r;
      r.arranca();
      r.avanza(1000);
      const QString ruta = r.pref(QLatin1String(c.archivo));
      const QString copia = ruta + QStringLiteral(".damaged");
      r.escribe(copia, "an older copy");
      r.escribe(ruta, c.bytes);
      r.cajas().clear();
      r.cajas().answerNext(si ? platform::MessageAnswer::Yes : platform::MessageAnswer::No);
      VentanaHub& hub = r.arranca();
      ASSERT_GE(r.cajas().count(), 1);
      const auto& pregunta = r.cajas().shown()[0];
      EXPECT_EQ(pregunta.buttons, platform::MessageButtons::YesNo);
      EXPECT_EQ(pregunta.text.toStdString(),
                (QStringLiteral("Error de carga\n\nNo se puede usar el fichero ") + QDir::toNativeSeparators(ruta) +
                 QStringLiteral(":\n") + QString::fromUtf8(c.explicacion) +
                 QStringLiteral(".\n\n¿Desea crearlo de nuevo con los valores por defecto? El "
                                "fichero dañado se guardará como ") +
                 QLatin1String(c.archivo) + QStringLiteral(".damaged."))
                    .toStdString());
      if (!si) {
        EXPECT_TRUE(hub.terminado());
        EXPECT_EQ(r.lee(ruta), c.bytes);
        EXPECT_EQ(r.lee(copia), QByteArray("an older copy"));
        continue;
      }
      EXPECT_TRUE(hub.iniciado());
      EXPECT_EQ(r.cajas().count(), 1);
      EXPECT_EQ(r.lee(copia), c.bytes);
      EXPECT_NE(r.lee(ruta), c.bytes);
    }
  }
}

// The defaults written over a damaged file are those of a first start.
TEST(Almacenes, UnAjusteCreadoDeNuevoLlevaLosValoresPorDefecto) {
  RaizHub r;
  r.arranca();
  r.avanza(1000);
  r.escribe(r.pref("PrefeVEQT"), "x");
  r.escribe(r.pref("PrefeOvrin"), "x");
  r.escribe(r.pref("ColorNormal"), "x");
  for (int i = 0; i < 3; ++i) r.cajas().answerNext(platform::MessageAnswer::Yes);
  ASSERT_TRUE(r.arranca().iniciado());
  EXPECT_EQ(r.cajas().count(), 3);
  EXPECT_EQ(r.lee(r.pref("PrefeVEQT")), kPrefeVEQT);
  EXPECT_EQ(r.lee(r.pref("PrefeOvrin")), kPrefeOvrin);
  EXPECT_EQ(r.lee(r.pref("ColorNormal")), BytesColorNormal(NormalDefecto(), kHoy));
}

// A missing Comunes is named and offered, as a damaged one, to be written from the defaults
// (nothing to keep of it); No ends the hub before anything else is written.
TEST(Almacenes, SinComunesElHubOfreceCrearloDeNuevo) {
  for (const bool si : {false, true}) {
    SCOPED_TRACE(si ? "yes" : "no");
    RaizHub r;
    platform::removeFile(r.pref("Comunes"));
    r.cajas().answerNext(si ? platform::MessageAnswer::Yes : platform::MessageAnswer::No);
    VentanaHub& hub = r.arranca();
    ASSERT_GE(r.cajas().count(), 1);
    const auto& pregunta = r.cajas().shown()[0];
    EXPECT_EQ(pregunta.buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(pregunta.text.toStdString(),
              (QStringLiteral("Error de carga\n\nNo se puede usar el fichero ") +
               QDir::toNativeSeparators(r.pref("Comunes")) +
               QStringLiteral(":\nfalta o no se puede abrir.\n\n¿Desea crearlo con los valores por defecto?"))
                  .toStdString());
    EXPECT_FALSE(r.existe(r.pref("Comunes.damaged")));
    if (!si) {
      EXPECT_TRUE(hub.terminado());
      EXPECT_FALSE(hub.visible());
      EXPECT_EQ(r.cajas().count(), 1);
      EXPECT_FALSE(r.existe(r.pref("PrefeVEQT")));
      EXPECT_FALSE(r.existe(r.pref("Comunes")));
      continue;
    }
    EXPECT_TRUE(hub.iniciado());
    const std::optional<ConfigComunes> escrita = LeeConfigComunes(r.pref("Comunes"));
    ASSERT_TRUE(escrita);
    EXPECT_EQ(escrita->idioma, 0);
  }
}

// A Comunes that is there but cannot be opened is never written over: it ends the start.
TEST(Almacenes, UnComunesQueNoSeAbreTerminaConErrorDeCarga) {
  RaizHub r;
  platform::removeFile(r.pref("Comunes"));
  r.escribe(r.pref("Comunes/dentro"), "x");  // a folder in its place
  VentanaHub& hub = r.arranca();
  EXPECT_TRUE(hub.terminado());
  ASSERT_EQ(r.cajas().count(), 1);
  EXPECT_EQ(r.cajas().last().buttons, platform::MessageButtons::Ok);
  EXPECT_TRUE(r.cajas().last().text.startsWith(QStringLiteral("Error de carga\n\nNo se puede usar el fichero ")));
}

// Comunes read at the load but not writable when the start rewrites it: message 7, which the
// language files have not given yet, so in its built-in words, and the hub ends.
TEST(Almacenes, ComunesQueNoSePuedeGrabarTerminaConElMensaje7) {
  RaizHub r;
  r.arranca();
  r.avanza(1000);
  r.cajas().clear();
  auto hub = std::make_unique<VentanaHub>(r.raiz());
  hub->fijaFuentesInstaladas(TodasInstaladas);
  hub->load();
  platform::removeFile(r.pref("Comunes"));
  r.escribe(r.pref("Comunes/bloquea"), "x");  // a folder in its place: the rename fails
  r.avanza(20);
  EXPECT_TRUE(hub->terminado());
  EXPECT_FALSE(hub->iniciado());
  ASSERT_EQ(r.cajas().count(), 1);
  EXPECT_EQ(r.cajas().last().text, QStringLiteral("Error en grabación de preferencias"));
}

TEST(Almacenes, UnPrefeCampoIlegibleSeReponeSinError) {
  RaizHub r;
  r.arranca();
  r.avanza(1000);
  r.escribe(r.pref("PrefeCampo"), "40,4\r\n");
  VentanaHub& hub = r.arranca();
  ASSERT_TRUE(hub.iniciado());
  EXPECT_EQ(r.lee(r.pref("PrefeCampo")), kPrefeCampo);
  // The damaged file is kept beside it, and the message says so.
  EXPECT_EQ(r.lee(r.pref("PrefeCampo.damaged")), QByteArray("40,4\r\n"));
  EXPECT_EQ(hub.Linea[1].caption(), QStringLiteral("Se toman preferencias por defecto"));
  EXPECT_EQ(hub.Linea[2].caption(), QStringLiteral("El fichero dañado se ha guardado como PrefeCampo.damaged"));
}

}  // namespace
}  // namespace veq::prueba
