/*
 * Loads, checks and saves the doctors' table with its administrator code, and decides whom a typed
 * code lets in. A read decodes the items in the order the writer put them and yields the whole
 * table or nothing. A write passes the table through the storability checks first, then builds all
 * its bytes in memory and replaces the file in one step. The plain mode wraps its single code in
 * the same kind of table, so one login rule serves both modes, testing the administrator before
 * the doctors.
 */
#include "common/doctores.h"

#include <algorithm>
#include <random>

#include "common/archivo_secuencial.h"
#include "common/cp1252.h"
#include "common/pacientes.h"
#include "common/rutas.h"
#include "common/textos_lectura.h"
#include "platform/files.h"

namespace veq {

namespace {

// A hidden code read back, or the reader's failure; the code itself is never put in the detail.
QString Extrae(LectorSecuencial& lector, const QString& que, std::optional<FalloLectura>& fallo) {
  const QString oculta = lector.texto();
  // The first bad code is the one reported, since an earlier failure is left as it is. The empty
  // text returned here is no code: LeeDoctores gives up the whole list once a failure is set.
  if (!lector.ok() || fallo) return {};
  const std::optional<QString> clave = ExtraeClave(oculta);
  if (!clave) {
    const int linea = lector.lineaItem();
    fallo = FalloLectura{ErrorLectura::TipoErroneo,
                         textosLectura().linea.arg(linea).arg(textosLectura().noEsClaveOculta.arg(que)), linea};
    return {};
  }
  return *clave;
}

// Compares bytes as unsigned. With a signed char, 'Ñ' (0xD1 in cp1252) would be -47 and sort
// before 'A' (65); as 209 it comes after 'Z' (90).
bool MenorEnCodigos(const QByteArray& a, const QByteArray& b) {
  return std::lexicographical_compare(
      a.begin(), a.end(), b.begin(), b.end(),
      [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
}

// Draws a fixed sequence: enough to learn whether a code survives hiding, whatever the filler.
int SorteoFijo(int desde, int hasta) { return (desde + hasta) / 2; }

}  // namespace

std::optional<ListaDoctores> LeeDoctores(const QString& ruta, FalloLectura* fallo) {
  LectorSecuencial lector = LectorSecuencial::abre(ruta);
  const TextosLectura& t = textosLectura();
  std::optional<FalloLectura> fallo_clave;
  const std::int32_t cuenta = lector.entero();
  if (!lector.ok()) return Falla(fallo, lector);
  // Tested before any record is read: a count of 101 is refused here, while 0 is valid and leaves
  // a table holding the administrator code alone.
  if (cuenta < 0 || cuenta > CapacidadDoctores)
    return Falla(fallo, ErrorLectura::FueraDeRango,
                 t.linea.arg(1).arg(t.fueraDe.arg(t.cuentaDoctores + QLatin1Char(' ') + QString::number(cuenta))
                                        .arg(0)
                                        .arg(CapacidadDoctores)),
                 1);
  ListaDoctores lista;
  lista.administrador = Extrae(lector, t.codigoAdministrador, fallo_clave);
  // The loop stops at the first failure of either kind. The record being built then is still
  // pushed, which does no harm because the checks below return before the list is handed out.
  for (int i = 1; i <= cuenta && lector.ok() && !fallo_clave; ++i) {
    FichaDoctor ficha;
    ficha.id = DecodificaTexto(lector.texto());
    ficha.clave = Extrae(lector, t.codigoDoctor.arg(i), fallo_clave);
    ficha.nombre = DecodificaTexto(lector.texto());
    lista.doctores.push_back(std::move(ficha));
  }
  if (!lector.ok()) return Falla(fallo, lector);
  if (fallo_clave) return Falla(fallo, *fallo_clave);
  // A count lower than the real number of records is caught here: with a count of 2 and three
  // records, the third is left over and the read fails instead of losing a doctor.
  if (!lector.finDeArchivo())
    return Falla(fallo, ErrorLectura::TipoErroneo, t.sobranTrasRegistros.arg(cuenta));
  return lista;
}

// Hides the code and extracts it again, accepting it only if the same text returns. The fixed
// draws make the answer repeatable, so a code accepted once is not refused on a later call by
// chance.
bool ClaveGuardable(const QString& codigo) {
  if (codigo.size() != LargoClave || !RepresentableEnCp1252(codigo)) return false;
  const QString oculta = OcultaClave(codigo, SorteoFijo);
  return TextoGuardable(oculta) && ExtraeClave(oculta) == codigo;
}

bool ClaveDoctorAdmisible(const QString& codigo, const ListaDoctores& lista) {
  return ClaveGuardable(codigo) && !EsClaveAdministrador(codigo, lista);
}

bool ClaveAdministradorAdmisible(const QString& codigo, const ListaDoctores& lista) {
  // Being storable is not enough: a code with a character outside CaracterDeClave, such as '-', is
  // refused even if it would survive hiding.
  if (!ClaveTecleable(codigo) || !ClaveGuardable(codigo) || EsCodigoMaestro(codigo)) return false;
  for (const FichaDoctor& d : lista.doctores)
    if (d.clave == codigo) return false;
  return true;
}

// Reports the first problem found, in table order, with doctors numbered from 1. ClaveGuardable is
// asked before ClaveDoctorAdmisible, which includes it, so that a code that can't be stored and a
// reserved one get different messages.
bool DoctoresAlmacenables(const ListaDoctores& lista, QString* error) {
  const auto falla = [error](const QString& motivo) {
    if (error) *error = motivo;
    return false;
  };
  const TextosLectura& t = textosLectura();
  if (lista.doctores.size() > static_cast<std::size_t>(CapacidadDoctores))
    return falla(t.fueraDe.arg(t.cuentaDoctores + QLatin1Char(' ') + QString::number(lista.doctores.size()))
                     .arg(0)
                     .arg(CapacidadDoctores));
  // A code that is not four storable characters; never the code itself.
  if (!ClaveGuardable(lista.administrador)) return falla(t.noSeGuarda.arg(t.codigoAdministrador));
  for (std::size_t i = 0; i < lista.doctores.size(); ++i) {
    const FichaDoctor& ficha = lista.doctores[i];
    const int n = static_cast<int>(i + 1);
    if (!TextoGuardableCodificado(ficha.id)) return falla(t.noSeGuarda.arg(t.idDoctorN.arg(n)));
    if (!ClaveGuardable(ficha.clave)) return falla(t.noSeGuarda.arg(t.codigoDoctor.arg(n)));
    // Such a doctor would open the hub as the administrator; which built-in code it matched is
    // not said.
    if (!ClaveDoctorAdmisible(ficha.clave, lista)) return falla(t.reservadoAdministrador.arg(t.codigoDoctor.arg(n)));
    if (!TextoGuardableCodificado(ficha.nombre)) return falla(t.noSeGuarda.arg(t.nombreDoctor.arg(n)));
  }
  return true;
}

// The order of items must match LeeDoctores: count and administrator code, then ID, code and name
// for each doctor. Two doctors give three lines and three hidden codes, all drawing from the same
// `sorteo`.
QByteArray BytesDoctores(const ListaDoctores& lista, const SorteoEntero& sorteo) {
  EscritorSecuencial escritor;
  escritor.entero(static_cast<std::int64_t>(lista.doctores.size()))
      .texto(OcultaClave(lista.administrador, sorteo))
      .finRegistro();
  for (const FichaDoctor& ficha : lista.doctores)
    escritor.texto(CodificaTexto(ficha.id))
        .texto(OcultaClave(ficha.clave, sorteo))
        .texto(CodificaTexto(ficha.nombre))
        .finRegistro();
  return escritor.bytes();
}

bool GrabaDoctores(const QString& ruta, const ListaDoctores& lista, QString* error) {
  QString motivo;
  if (!DoctoresAlmacenables(lista, &motivo)) {
    if (error) *error = ruta + QStringLiteral(": ") + motivo;
    return false;
  }
  // Every write draws new filler and new positions.
  static std::mt19937 generador{std::random_device{}()};
  // Both ends of the range can be drawn. The generator is static, so it is seeded once and
  // successive writes continue its sequence.
  const SorteoEntero azar = [](int desde, int hasta) {
    return std::uniform_int_distribution<int>(desde, hasta)(generador);
  };
  return platform::replaceAtomically(ruta, BytesDoctores(lista, azar), error);
}

ListaDoctores DoctoresNuevos() {
  ListaDoctores lista;
  lista.administrador = ClaveAdministradorDefecto();
  return lista;
}

ResultadoCreacion CreaDoctoresSiFalta(const QString& ruta, QString* error) {
  // Only existence is tested, not content, so a damaged store also counts as existing and is not
  // replaced by a new one.
  if (platform::exists(ruta)) return ResultadoCreacion::YaExiste;
  return GrabaDoctores(ruta, DoctoresNuevos(), error) ? ResultadoCreacion::Creado
                                                       : ResultadoCreacion::Fallo;
}

// Sorting changes the 1-based index of the doctors, so an Acceso::doctor obtained before the sort
// may point to someone else after it.
void OrdenaDoctores(ListaDoctores& lista) {
  std::stable_sort(lista.doctores.begin(), lista.doctores.end(),
                   [](const FichaDoctor& a, const FichaDoctor& b) {
                     return MenorEnCodigos(CodificaCp1252(a.id), CodificaCp1252(b.id));
                   });
}

// Takes the first text without checking its length or characters. A code that is not four
// characters long loads, but CompruebaClave never matches it.
std::optional<QString> LeeClave(const QString& ruta, FalloLectura* fallo) {
  LectorSecuencial lector = LectorSecuencial::abre(ruta);
  const QString codigo = lector.texto();
  if (!lector.ok()) return Falla(fallo, lector);
  return codigo;
}

ListaDoctores DoctoresDeClave(const QString& codigo) {
  ListaDoctores lista;
  lista.doctores.push_back(FichaDoctor{QStringLiteral("0"), codigo, QStringLiteral("General")});
  return lista;
}

bool GrabaClave(const QString& ruta, const QString& codigo, QString* error) {
  if (!ClaveTecleable(codigo)) {
    if (error) *error = ruta + QStringLiteral(": the code is not four code characters");
    return false;
  }
  if (EsCodigoMaestro(codigo)) {
    if (error) *error = ruta + QStringLiteral(": the code is reserved for the administrator");
    return false;
  }
  EscritorSecuencial escritor;
  escritor.texto(codigo).finRegistro();
  return escritor.guarda(ruta, error);
}

bool CaracterDeClave(QChar c) {
  const char16_t u = c.unicode();
  return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') ||
         u == 0x00D1 || u == 0x00F1;
}

bool ClaveTecleable(const QString& codigo) {
  // The length test also keeps out the empty text, for which all_of alone would be true.
  return codigo.size() == LargoClave && std::all_of(codigo.begin(), codigo.end(), CaracterDeClave);
}

Acceso CompruebaClave(const QString& texto, const ListaDoctores& lista) {
  Acceso acceso;
  if (texto.size() != LargoClave) return acceso;
  if (EsClaveAdministrador(texto, lista)) {
    acceso.quien = Acceso::Quien::Administrador;
    return acceso;
  }
  // There is no break, so a later match overwrites index, ID and name together. If doctors 2 and 5
  // share a code, the last match is at i = 4 and `doctor` ends as 5.
  for (std::size_t i = 0; i < lista.doctores.size(); ++i) {
    const FichaDoctor& ficha = lista.doctores[i];
    if (ficha.clave != texto) continue;
    acceso.quien = Acceso::Quien::Doctor;
    acceso.doctor = static_cast<int>(i) + 1;
    acceso.idDoctor = ficha.id;
    acceso.nombre = ficha.nombre;
  }
  return acceso;
}

bool EsClaveAdministrador(const QString& texto, const ListaDoctores& lista) {
  // Needed in the plain mode, whose table has an empty administrator code: without this test, an
  // empty text would equal it and be taken for the administrator.
  if (texto.size() != LargoClave) return false;
  return EsCodigoMaestro(texto) || texto == lista.administrador;
}

bool IDDoctorValido(const QString& id) {
  return id.isEmpty() || (NombreSeguro(id) && TextoGuardableCodificado(id));
}

}  // namespace veq
