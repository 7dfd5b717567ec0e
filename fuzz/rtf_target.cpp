// An RTF document as the program reads one that was edited outside it: the best reading of
// any text, never a crash, a hang or an exception but the one for a text that is not RTF.

#include "platform/rtf/reader.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        rtf::Parse(text);
    } catch (const rtf::ParseError&) {
        // Not RTF at all: refused, as documented.
    }
    return 0;
}
