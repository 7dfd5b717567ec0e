/*
 * Escapes outside text for RTF lines; Clinica also trims the clinic setting before escaping, while
 * Rtf escapes text as it stands.
 */
#include "clientrecord/documents/rtf_text.h"

#include "platform/rtf/writer.h"
#include "platform/vb/text.h"

namespace clientrecord::documents {

std::string Rtf(std::string_view texto) { return rtf::Escape(texto); }

std::string Clinica(std::string_view campo) { return rtf::Escape(vb::Trim(campo)); }

}  // namespace clientrecord::documents
