// What the readers say went wrong in a file follows the operator's language: damaged files of
// every shared layout, read with the texts a Spanish program sets, and again in English.
#include "common/textos_lectura.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "common/archivo_secuencial.h"
#include "common/config_comunes.h"
#include "common/doctores.h"
#include "common/enlace.h"
#include "common/pacientes.h"
#include "common/preferencias_gabor.h"
#include "common/tabla_colores.h"
#include "common/textos_plataforma.h"

namespace veq {
namespace {

// Each case writes its bytes to a file and reads it with one reader.
using Lee = std::function<FalloLectura(const QString& ruta)>;

// Turns a reader of any result type into a Lee. It expects the reader to give nothing back, so a
// file accepted by mistake fails the test here, and then hands on the reason the reader filled in.
template <class Lector>
Lee Con(Lector lector) {
  // The reader is captured by value because the function returned is kept in kCasos and called
  // long after Con has ended.
  return [lector](const QString& ruta) {
    FalloLectura fallo;
    EXPECT_FALSE(lector(ruta, &fallo));
    return fallo;
  };
}

const struct Caso {
  const char* nombre;
  // Each lambda has a type of its own, so std::function is what lets them all sit in one table.
  Lee lee;
  QByteArray bytes;
  const char* espanol;
  const char* ingles;
} kCasos[] = {
    {"Comunes: a height that is not a number",
     Con([](const QString& r, FalloLectura* f) { return LeeConfigComunes(r, f); }),
     "\"102\",\"ancho\",#FALSE#,0,\"\"\r\n\"1\",60,1,50,900,500\r\n",
     "línea 1: la altura de pantalla \"ancho\" no es un número",
     "line 1: the screen height \"ancho\" is not a number"},
    {"Comunes: a screen no screen is",
     Con([](const QString& r, FalloLectura* f) { return LeeConfigComunes(r, f); }),
     "\"20000\",\"57\",#FALSE#,0,\"\"\r\n\"1\",60,1,50,900,500\r\n",
     "el tamaño de pantalla 20000 x 57 está fuera de 1..10000",
     "the screen size 20000 x 57 is outside 1..10000"},
    {"Comunes: a flag that is not one",
     Con([](const QString& r, FalloLectura* f) { return LeeConfigComunes(r, f); }),
     "\"102\",\"57\",tal,0,\"\"\r\n\"1\",60,1,50,900,500\r\n",
     "línea 1: \"tal\" no es #TRUE# ni #FALSE#",
     "line 1: \"tal\" is neither #TRUE# nor #FALSE#"},
    {"Enlace: an ID that is not one clean item",
     Con([](const QString& r, FalloLectura* f) { return LeeDatosEnlace(r, LineasEnlace::Primera, f); }),
     "\"A\"B\",\"\",\"#FALSE#\"\r\n",
     "línea 1: hay caracteres tras las comillas que cierran \"A\"",
     "line 1: characters after the closing quote of \"A\""},
    {"Enlace: an ID with a separator",
     Con([](const QString& r, FalloLectura* f) { return LeeDatosEnlace(r, LineasEnlace::Primera, f); }),
     "\"a/b\",\"\",\"#FALSE#\"\r\n",
     "línea 1: el ID del paciente \"a/b\" no es un ID válido",
     "line 1: the patient ID \"a/b\" is not a valid ID"},
    {"Programa: an item too many",
     Con([](const QString& r, FalloLectura* f) { return LeeDatosPrograma(r, f); }),
     "\"P1\",\"D1\",\"#TRUE#\",\"x\"\r\n",
     "línea 1: sobran datos en la línea",
     "line 1: more items on the line than expected"},
    {"Doctores: a code that is not hidden",
     Con([](const QString& r, FalloLectura* f) { return LeeDoctores(r, f); }),
     "1,\"short\"\r\n",
     "línea 1: el código del administrador no es un código oculto",
     "line 1: the administrator code is not a hidden code"},
    {"Doctores: a count past the table",
     Con([](const QString& r, FalloLectura* f) { return LeeDoctores(r, f); }),
     "199,\"x\"\r\n",
     "línea 1: la cuenta de doctores 199 está fuera de 0..100",
     "line 1: the count of doctors 199 is outside 0..100"},
    {"Pacientes: cut short",
     Con([](const QString& r, FalloLectura* f) { return LeePacientes(r, f); }),
     "-2\r\n\"0\",\"x\"\r\n",
     "línea 3: el fichero termina antes de todos sus datos",
     "line 3: the file ends before all its items"},
    {"PrefeOvrin: an edge that is not a number",
     Con([](const QString& r, FalloLectura* f) { return LePrefeOvrin(r, f); }),
     "\"0\",\"edge\",18\r\n",
     "línea 1: la fracción del borde \"edge\" no es un número",
     "line 1: the edge fraction \"edge\" is not a number"},
    {"ColorNormal: a channel past 255",
     Con([](const QString& r, FalloLectura* f) { return LeeColorNormal(r, f); }),
     "0,\"2024-01-15\"\r\n1,2,300\r\n",
     "línea 2: un canal de color está fuera de 0..255",
     "line 2: a colour channel is outside 0..255"},
    {"Color0: fewer lines than declared",
     Con([](const QString& r, FalloLectura* f) { return LeeColor0(r, ColoresExtraNormal, ColoresExtraNormal, f); }),
     "1,2,3\r\n",
     "hay 1 líneas de colores y hacen falta 3",
     "1 colour lines, 3 needed"},
    {"a control byte",
     Con([](const QString& r, FalloLectura* f) { return LeePacientes(r, f); }),
     "-1\r\n\"0\",\"\x01\"\r\n",
     "línea 2: el byte de control 0x01 no es texto",
     "line 2: control byte 0x01 is not text"},
};

// Gives each test an empty folder and leaves the language of the whole program as English once the
// test ends.
class TextosLecturaTest : public ::testing::Test {
 protected:
  // This runs after a failed assertion too, so a test that stops halfway in Spanish cannot change
  // the messages that later tests expect.
  void TearDown() override { FijaTextosPlataforma(1); }
  QString escribe(const QByteArray& bytes) {
    // All cases share one file name. Truncate clears the bytes of the case before, which would
    // otherwise stay behind a shorter one.
    const QString ruta = dir_.filePath(QStringLiteral("archivo"));
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    // f closes as it leaves scope, so the reader opens a complete file.
    return ruta;
  }
  QTemporaryDir dir_;
};

TEST_F(TextosLecturaTest, DamagedFilesAreDescribedInTheOperatorsLanguage) {
  for (const int idioma : {0, 1}) {
    // The language must be set before the read, because the reader puts its finished sentence into
    // fallo.detalle and a later change would not alter it.
    FijaTextosPlataforma(idioma);
    for (const Caso& c : kCasos) {
      // The case and language are added to each failure message, including those from the
      // EXPECT_FALSE inside Con, which knows neither.
      SCOPED_TRACE(std::string(c.nombre) + (idioma == 0 ? " (es)" : " (en)"));
      const FalloLectura fallo = c.lee(escribe(c.bytes));
      // Converting to std::string compares the characters as UTF-8 and prints them readably on
      // failure.
      EXPECT_EQ(fallo.detalle.toStdString(), idioma == 0 ? c.espanol : c.ingles);
    }
  }
}

// A missing file is named in the language too.
TEST_F(TextosLecturaTest, AMissingFileIsNamed) {
  FijaTextosPlataforma(0);
  // The file is never created, so the failure comes from opening it and the message carries the
  // path and no line number.
  const QString ruta = dir_.filePath(QStringLiteral("falta"));
  FalloLectura fallo;
  EXPECT_FALSE(LeePacientes(ruta, &fallo));
  EXPECT_EQ(fallo.tipo, ErrorLectura::NoAbre);
  EXPECT_EQ(fallo.detalle, QStringLiteral("no se puede abrir ") + ruta);
}

}  // namespace
}  // namespace veq
