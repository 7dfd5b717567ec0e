#pragma once

#include <string>
#include <string_view>

namespace vb {

// `text` as a pattern of Like, and of the database's LIKE, that matches only itself: each of
// "*", "?", "#" and "[" stands alone in brackets. For user data put into a pattern, so that
// "Sant'Ana*" or "[1]" is looked for as typed.
std::string LikeLiteral(std::string_view text);

}  // namespace vb
