/*
 * Reads the patient list from its sequential file, changes it in memory and writes it back. The
 * file has two forms, told apart by the sign of the count on its first line: a negative count
 * means names coded with CodificaTexto, a positive one means plain names behind a placeholder
 * record. Names are held decoded in memory in either form; LeePacientes decodes them and
 * BytesPacientes codes them again. GrabaPacientes runs PacientesAlmacenables before it writes, so
 * a list that would not survive the trip never replaces the file.
 */
#include "common/pacientes.h"

#include <algorithm>
#include <utility>

#include "common/archivo_secuencial.h"
#include "common/codifica.h"
#include "common/cp1252.h"
#include "common/rutas.h"
#include "common/textos_lectura.h"
#include "platform/files.h"

namespace veq {

namespace {

// Both programs sort by the code of each character in the code page, not by Unicode: the two
// differ for the characters 0x80..0x9F (the euro sign and its neighbours).
bool MenorEnCodigos(const QByteArray& a, const QByteArray& b) {
  // Plain char may be signed, and the codes from 0x80 up would then sort before the letters. By
  // code the euro sign (0x80) comes before é (0xE9); by Unicode it would come after.
  return std::lexicographical_compare(
      a.begin(), a.end(), b.begin(), b.end(),
      [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
}

// Codes each key once instead of at every comparison. The records are moved out beside their keys
// and moved back in order, so the list keeps its size, and the placeholder is not part of the
// sort.
template <typename Clave>
void OrdenaPor(ListaPacientes& lista, Clave clave) {
  std::vector<std::pair<QByteArray, FichaPaciente>> claves;
  claves.reserve(lista.pacientes.size());
  for (FichaPaciente& ficha : lista.pacientes)
    claves.emplace_back(CodificaCp1252(clave(ficha)), std::move(ficha));
  // A stable sort: the same order as the designs' bubble sort, which never swaps equal keys.
  std::stable_sort(claves.begin(), claves.end(),
                   [](const auto& a, const auto& b) { return MenorEnCodigos(a.first, b.first); });
  for (std::size_t i = 0; i < claves.size(); ++i) lista.pacientes[i] = std::move(claves[i].second);
}

// Hands `bien` back unchanged, so checks can be chained with && and the message describes the
// first one that fails.
bool Comprueba(bool bien, const QString& que, const QString& texto, QString* error) {
  if (!bien && error) *error = textosLectura().noSeGuarda.arg(ItemLeido(que, texto));
  return bien;
}

}  // namespace

bool TextoGuardable(const QString& texto) {
  return textoAlmacenable(texto) && RepresentableEnCp1252(texto);
}

bool TextoGuardableCodificado(const QString& texto) {
  if (!RepresentableEnCp1252(texto)) return false;
  // A coded name has to pass twice: its coded text must itself be storable, and decoding it must
  // give the same name again. Otherwise the patient would come back from the file under another
  // name.
  const QString codificado = CodificaTexto(texto);
  return TextoGuardable(codificado) && DecodificaTexto(codificado) == texto;
}

std::optional<ListaPacientes> LeePacientes(const QString& ruta, FalloLectura* fallo) {
  LectorSecuencial lector = LectorSecuencial::abre(ruta);
  const std::int32_t cuenta = lector.entero();
  if (!lector.ok()) return Falla(fallo, lector);
  // Checked before the count is used, which also keeps the negation below from overflowing on the
  // smallest int32.
  if (cuenta < -MaximoPacientes || cuenta > MaximoPacientes)
    return Falla(fallo, ErrorLectura::FueraDeRango,
                 textosLectura().linea.arg(1).arg(
                     textosLectura()
                         .fueraDe.arg(textosLectura().cuentaPacientes + QLatin1Char(' ') + QString::number(cuenta))
                         .arg(-MaximoPacientes)
                         .arg(MaximoPacientes)),
                 1);

  ListaPacientes lista;
  int registros = 0;
  // "0" alone is how both programs write an empty current store; the old form always has its
  // placeholder line after the count.
  if (cuenta < 0 || (cuenta == 0 && lector.finDeArchivo())) {
    lista.forma = FormaPacientes::Codificada;
    // A count of -2 means two coded records follow; a count of 2 means the placeholder and then
    // two plain records, so the placeholder is not counted.
    registros = -cuenta;
  } else {
    lista.forma = FormaPacientes::Plana;
    lista.marcador.id = lector.texto();
    lista.marcador.nombre = lector.texto();
    registros = cuenta;
  }
  // Records are read one by one and never reserved by the count: a damaged count runs into the
  // end of the file long before it could exhaust memory.
  for (int i = 0; i < registros && lector.ok(); ++i) {
    FichaPaciente ficha;
    ficha.id = lector.texto();
    const QString nombre = lector.texto();
    ficha.nombre = lista.forma == FormaPacientes::Codificada ? DecodificaTexto(nombre) : nombre;
    // A record cut short by a reader failure is not added, and the check after the loop then
    // rejects the whole list.
    if (lector.ok()) lista.pacientes.push_back(std::move(ficha));
  }
  if (!lector.ok()) return Falla(fallo, lector);
  // More records than the count says: the count or the file is damaged, and rewriting the list
  // as read would silently drop patients.
  if (!lector.finDeArchivo())
    return Falla(fallo, ErrorLectura::TipoErroneo, textosLectura().sobranTrasRegistros.arg(registros));
  return lista;
}

// Ids that differ only beyond the maximum length become equal here; BuscaPaciente then finds the
// last of them.
void RecortaIDs(ListaPacientes& lista) {
  for (FichaPaciente& ficha : lista.pacientes) ficha.id.truncate(LargoMaximoIDPaciente);
  lista.marcador.id.truncate(LargoMaximoIDPaciente);
}

ListaPacientes ConviertePacientes(const ListaPacientes& plana) {
  if (plana.forma == FormaPacientes::Codificada) return plana;
  ListaPacientes actual;
  actual.forma = FormaPacientes::Codificada;
  actual.pacientes.reserve(plana.pacientes.size() + 1);
  // The placeholder becomes the first patient, so a plain list of 3 gives a coded one of 4. An
  // already coded list is returned unchanged, so a second conversion adds nothing.
  actual.pacientes.push_back(plana.marcador);
  actual.pacientes.insert(actual.pacientes.end(), plana.pacientes.begin(), plana.pacientes.end());
  return actual;
}

void LimpiaIDs(ListaPacientes& lista) {
  std::vector<FichaPaciente> limpios;
  limpios.reserve(lista.pacientes.size());
  for (FichaPaciente& ficha : lista.pacientes) {
    QString id;
    for (const QChar c : ficha.id)
      if (CaracterPermitidoID(c)) id.append(c);
    // A record whose id has no permitted character is dropped together with its name. Unlike
    // FiltraID, this does not shorten long ids, and it leaves the placeholder alone.
    if (id.isEmpty()) continue;
    ficha.id = id;
    limpios.push_back(std::move(ficha));
  }
  lista.pacientes = std::move(limpios);
}

// Writes the list without checking it; PacientesAlmacenables has to approve it first. An empty
// coded list gives a lone 0, while an empty plain one still has its placeholder after the 0, which
// is how LeePacientes tells them apart.
QByteArray BytesPacientes(const ListaPacientes& lista) {
  EscritorSecuencial escritor;
  const auto n = static_cast<std::int64_t>(lista.pacientes.size());
  if (lista.forma == FormaPacientes::Codificada) {
    escritor.entero(-n).finRegistro();
    for (const FichaPaciente& ficha : lista.pacientes)
      escritor.texto(ficha.id).texto(CodificaTexto(ficha.nombre)).finRegistro();
  } else {
    escritor.entero(n).finRegistro();
    escritor.texto(lista.marcador.id).texto(lista.marcador.nombre).finRegistro();
    for (const FichaPaciente& ficha : lista.pacientes)
      escritor.texto(ficha.id).texto(ficha.nombre).finRegistro();
  }
  return escritor.bytes();
}

bool PacientesAlmacenables(const ListaPacientes& lista, QString* error) {
  if (lista.pacientes.size() > static_cast<std::size_t>(MaximoPacientes)) {
    if (error)
      *error = textosLectura()
                   .fueraDe.arg(textosLectura().cuentaPacientes + QLatin1Char(' ') + QString::number(lista.pacientes.size()))
                   .arg(0)
                   .arg(MaximoPacientes);
    return false;
  }
  const bool codificada = lista.forma == FormaPacientes::Codificada;
  const TextosLectura& t = textosLectura();
  // The placeholder is checked only in the plain form, because the coded form does not write it.
  if (!codificada && !(Comprueba(TextoGuardable(lista.marcador.id), t.idPaciente, lista.marcador.id, error) &&
                       Comprueba(TextoGuardable(lista.marcador.nombre), t.nombre, lista.marcador.nombre, error)))
    return false;
  for (const FichaPaciente& ficha : lista.pacientes) {
    if (!Comprueba(TextoGuardable(ficha.id), t.idPaciente, ficha.id, error)) return false;
    // The test follows the way BytesPacientes will write the name, coded or as it stands.
    const bool nombre = codificada ? TextoGuardableCodificado(ficha.nombre) : TextoGuardable(ficha.nombre);
    if (!Comprueba(nombre, t.nombrePaciente.arg(ficha.id), ficha.nombre, error)) return false;
  }
  return true;
}

bool GrabaPacientes(const QString& ruta, const ListaPacientes& lista, QString* error) {
  // The reason is collected in a local string because the caller may pass no `error`, and so that
  // the path can be put in front of it.
  QString motivo;
  if (!PacientesAlmacenables(lista, &motivo)) {
    if (error) *error = ruta + QStringLiteral(": ") + motivo;
    return false;
  }
  return platform::replaceAtomically(ruta, BytesPacientes(lista), error);
}

// The name holds only year and month, so there is one copy per month; padding makes March end in
// "-03" and keeps the names in date order.
QString NombreCopiaPacientes(const QDate& fecha) {
  return QStringLiteral("Copy-%1-%2")
      .arg(fecha.year(), 4, 10, QLatin1Char('0'))
      .arg(fecha.month(), 2, 10, QLatin1Char('0'));
}

ResultadoCopia CopiaPacientes(const QString& raizResultados, const ListaPacientes& lista,
                              const QDate& hoy, QString* error) {
  const QString ruta = raizResultados + u'/' + NombreCopiaPacientes(hoy);
  // An existing copy is left as it is, so the first one of the month stays and later changes to
  // the list do not reach it.
  if (platform::exists(ruta)) return ResultadoCopia::YaExiste;
  return GrabaPacientes(ruta, lista, error) ? ResultadoCopia::Escrita : ResultadoCopia::Fallo;
}

// A new list starts in the coded form with a single patient whose id is "0".
ListaPacientes PacientesIniciales(const QString& nombre) {
  ListaPacientes lista;
  lista.forma = FormaPacientes::Codificada;
  lista.pacientes.push_back(FichaPaciente{QStringLiteral("0"), nombre});
  return lista;
}

void OrdenaPacientes(ListaPacientes& lista) {
  OrdenaPor(lista, [](const FichaPaciente& f) -> const QString& { return f.id; });
}

void OrdenaNombres(ListaPacientes& lista) {
  OrdenaPor(lista, [](const FichaPaciente& f) -> const QString& { return f.nombre; });
}

std::optional<std::size_t> BuscaPaciente(const ListaPacientes& lista, const QString& id) {
  // Searches from the end, so the last of several equal ids wins. The index runs one ahead because
  // std::size_t cannot go below 0 to end the loop.
  for (std::size_t i = lista.pacientes.size(); i > 0; --i)
    if (lista.pacientes[i - 1].id == id) return i - 1;
  return std::nullopt;
}

// Only ASCII letters and digits pass; QChar::isLetter would also let accented letters through.
bool CaracterPermitidoID(QChar c) {
  const char16_t u = c.unicode();
  return u == u'-' || u == u'_' || (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') ||
         (u >= u'a' && u <= u'z');
}

QString FiltraID(const QString& texto) {
  QString id;
  for (const QChar c : texto)
    if (CaracterPermitidoID(c)) id.append(c);
  // Cut after filtering, so characters that were removed do not use up the permitted length. The
  // result may be empty, which IDPacienteValido refuses.
  id.truncate(LargoMaximoIDPaciente);
  return id;
}

bool IDPacienteValido(const QString& id) {
  // The empty id needs its own test, because all_of is true for an empty range.
  if (id.isEmpty() || id.size() > LargoMaximoIDPaciente) return false;
  if (!std::all_of(id.begin(), id.end(), CaracterPermitidoID)) return false;
  return NombreSeguro(id);
}

}  // namespace veq
