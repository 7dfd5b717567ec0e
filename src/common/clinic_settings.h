#pragma once

#include <string>

namespace common {

// DADOSP.CFG in the program folder: the clinic record, each field's trimmed text scrambled,
// written in Windows-1252 at the field's offset and padded with blanks to its width. Both
// programs read it, so the layout never changes; bytes after the record are left alone.

// Scrambling subtracts this from every character's Windows-1252 code and unscrambling adds
// it back, wrapping within 0-255 so that every byte survives a round trip. A field whose
// first or last clear character is "@" (32 + 32) loses it at the next load, since its
// scrambled form is a blank; hardly a clinic's data begins or ends with one.
inline constexpr int kDeslocamentoEmbaralhador = 32;

// Loads DADOSP.CFG into the record, leaving it clear. A clear file of an older version (its
// first CRMV begins with "CRMV") is rewritten scrambled. On any failure the "Aviso: " box
// titled "Rotina Personalizar" is shown, the record takes the defaults and the file is left
// as it was.
void Personalizar();

// Defaults for every field but the two reserved ones and the access code; nothing is written.
void DadosPadrao();

// Writes the record to DADOSP.CFG exactly as held (callers scramble it first and unscramble
// it after). Failures reach the caller.
void GravaDadosPessoais();

// Writes the record to DADOSP.CFG as the settings are saved: every field scrambled on the
// way out, the record in memory left clear whatever happens. Failures reach the caller.
void SaveClinicSettings();

// Scramble or unscramble every field of the record in memory.
void CodificaDados();
void DecodificaDados();

// Scramble or unscramble one text in place; the text is also returned.
std::string EmbaralhaCampo(std::string& texto);
std::string DesembaralhaCampo(std::string& texto);

}  // namespace common
