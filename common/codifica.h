#pragma once
// The suite's text scrambler and hidden access codes. The patient store, the doctor store and
// the change log keep names, IDs and codes in this form so that a glance at the text files does
// not show them. The hub and the administration program read what each other writes, so every
// rule and constant lives here, once.

#include <QString>
#include <functional>
#include <optional>

namespace veq {

// Scrambles character by character on the Windows-1252 code (0..255): each code is raised by
// the shift of its place in a cycle of four, and codes that would pass 190 are taken back by 10.
// The result has the same length. Characters outside the code page count as '?'.
QString CodificaTexto(const QString& texto);

// The inverse of CodificaTexto. Characters with codes 181 to 190 cannot come back (each shares
// its scrambled code with another character); a code that leaves 0..255 becomes a blank.
QString DecodificaTexto(const QString& texto);

// True when CodificaTexto / DecodificaTexto give this text back unchanged and its scrambled form
// can be stored as a quoted item: every character in the code page, printable, not one of the
// codes 181 to 190 ("µ¶·¸¹º»¼½¾"), and no '|' or '{' where it would scramble to DEL. Typed
// names and codes that are to be scrambled are checked with this before they are accepted.
bool TextoCodificable(const QString& texto);

// A ClaveOculta: 13 characters that hide a four-character access code.
inline constexpr int LargoClaveOculta = 13;

// Draws a whole number from `desde` to `hasta`, both included, each equally likely.
using SorteoEntero = std::function<int(int desde, int hasta)>;

// Wraps a code into a new ClaveOculta: a position marker, random filler, and the scrambled code
// at a random position from 2 to 5. A code shorter than four characters leaves filler where it
// does not reach; characters past the fourth are not kept. Tests pass their own draw.
QString OcultaClave(const QString& codigo, const SorteoEntero& sorteo);
// The same with the process's own generator (seeded once, so two calls in the same instant still
// give different texts).
QString OcultaClave(const QString& codigo);

// The four characters a ClaveOculta holds; nothing when its marker names no position from 2 to 5
// or the text is too short to hold the code there (a damaged store).
std::optional<QString> ExtraeClave(const QString& oculta);

// The built-in codes, set when the suite is built. The master code opens every hub as the
// administrator; it must never be shown, logged or written anywhere in plain text.
QString CodigoMaestro();
bool EsCodigoMaestro(const QString& texto);
// The administrator code a new doctor store or access-code file starts with.
QString ClaveAdministradorDefecto();

}  // namespace veq
