/*
 * Turns masks into pieces, keeps those pieces per thread, cuts masks into sections and tells date
 * masks from number masks. Parse decodes the mask to code points and makes quoted runs and
 * backslash escapes into literal pieces, and every other character into a symbol piece. Sections
 * works on raw bytes and keeps quotes and escapes in each section's text, so the engines parse
 * them again through Split.
 */
#include "platform/vb/formatmask.h"

#include "platform/vb/codec.h"

#include <unordered_map>

namespace vb::mask {

namespace {

std::vector<Piece> Parse(std::string_view mask) {
    const std::u32string chars = ToU32(mask);
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] == U'"') {
            Piece piece;
            // An unclosed quote takes the rest of the mask. The loop stops on the closing quote,
            // and the outer ++i steps past it.
            for (++i; i < chars.size() && chars[i] != U'"'; ++i) AppendUtf8(piece.literal, chars[i]);
            pieces.push_back(std::move(piece));
        } else if (chars[i] == U'\\') {
            Piece piece;
            // A trailing backslash gives an empty literal piece.
            if (i + 1 < chars.size()) AppendUtf8(piece.literal, chars[++i]);
            pieces.push_back(std::move(piece));
        } else {
            pieces.push_back(Piece{chars[i], {}});
        }
    }
    return pieces;
}

}  // namespace

std::shared_ptr<const std::vector<Piece>> Split(std::string_view mask) {
    constexpr std::size_t kMostKept = 256;  // masks are the program's own; this only bounds a surprise
    // Each thread has its own cache, so it needs no locking. Once it holds 256 masks it is emptied
    // whole rather than trimmed.
    thread_local std::unordered_map<std::string, std::shared_ptr<const std::vector<Piece>>> kept;
    const std::string key(mask);
    if (const auto found = kept.find(key); found != kept.end()) return found->second;
    if (kept.size() >= kMostKept) kept.clear();
    // Handed out shared, so callers keep their pieces even after the cache is cleared.
    auto pieces = std::make_shared<const std::vector<Piece>>(Parse(mask));
    kept.emplace(key, pieces);
    return pieces;
}

std::vector<std::string> Sections(std::string_view mask) {
    // Starts with one section, so "" gives {""} and "0;" gives {"0", ""}.
    std::vector<std::string> sections(1);
    bool quoted = false;
    for (std::size_t i = 0; i < mask.size(); ++i) {
        const char c = mask[i];
        if (c == ';' && !quoted) {
            sections.emplace_back();
            continue;
        }
        if (c == '"') quoted = !quoted;
        sections.back() += c;
        // The escaped byte is copied along, so an escaped ";" or quote neither splits the mask nor
        // toggles quoting.
        if (c == '\\' && !quoted && i + 1 < mask.size()) sections.back() += mask[++i];
    }
    return sections;
}

// Any "0" or "#" returns false at once, wherever it stands. Literal pieces have symbol 0 and are
// ignored, and "/" and ":" do not count as date symbols: "0 d" is false and "dd/mm" is true.
bool IsDateMask(std::string_view mask) {
    bool dateSymbol = false;
    for (const Piece& piece : *Split(mask)) {
        switch (piece.symbol) {
        case U'0':
        case U'#': return false;
        case U'd':
        case U'D':
        case U'm':
        case U'M':
        case U'y':
        case U'Y':
        case U'h':
        case U'H':
        case U'n':
        case U'N':
        case U's':
        case U'S':
        case U'w':
        case U'W':
        case U'q':
        case U'Q':
        case U'c':
        case U'C': dateSymbol = true; break;
        default: break;
        }
    }
    return dateSymbol;
}

}  // namespace vb::mask
