/*
 * Ties the document container to a file on the host and opens it through one process-wide opener
 * program. Create resolves the given path, or the stored SourceDoc, to a regular host file,
 * records it with the type and repaints; Delete forgets both. DoVerb hands the recorded host path
 * to the shell as the opener's only argument. The opener is searched for on PATH on first use and
 * can be replaced afterwards.
 */
#include "platform/ui/ole_container.h"

#include <cstdlib>
#include <filesystem>

#include "platform/fs/paths.h"
#include "platform/shell/launcher.h"
#include "platform/vb/errors.h"

namespace ui {

namespace {

constexpr int kNoObject = 31004;

// The desktop's own opener, found on the host's search path.
std::string FindOpener() {
    const char* path = std::getenv("PATH");
    // With no PATH set, only /usr/bin is searched.
    std::string_view folders = path ? path : "/usr/bin";
    while (!folders.empty()) {
        const auto colon = folders.find(':');
        const std::filesystem::path candidate = std::filesystem::path(folders.substr(0, colon)) / "xdg-open";
        if (std::filesystem::is_regular_file(candidate)) return candidate.string();
        folders = colon == std::string_view::npos ? std::string_view() : folders.substr(colon + 1);
    }
    // Found nowhere: this path is returned without checking that it exists.
    return "/usr/bin/xdg-open";
}

std::string& Opener() {
    // The search runs on the first call only; SetDocumentOpener overwrites this same string.
    static std::string opener = FindOpener();
    return opener;
}

}  // namespace

void OleContainer::CreateEmbed(std::string_view path) { Create(path, OleType::Embedded); }

void OleContainer::CreateLink(std::string_view path) { Create(path, OleType::Linked); }

void OleContainer::Delete() {
    hostPath_.clear();
    type_ = OleType::None;
    Changed(Property::Picture);
}

void OleContainer::DoVerb(int /*verb*/) {
    // Checked before the opener is looked up, so a container without an object never starts the
    // search.
    if (type_ == OleType::None) throw vb::RuntimeError(kNoObject, "Nenhum objeto");
    shell::Shell(Opener(), {hostPath_});
}

const std::string& OleContainer::DocumentOpener() { return Opener(); }

void OleContainer::SetDocumentOpener(std::string program) { Opener() = std::move(program); }

void OleContainer::Create(std::string_view path, OleType type) {
    // An empty path reuses the SourceDoc already set; a given one also becomes the new SourceDoc.
    if (!path.empty()) sourceDoc_ = std::string(path);
    const auto found = fs::FindHostPath(sourceDoc_);
    if (!found || !std::filesystem::is_regular_file(*found)) vb::Raise(vb::err::FileNotFound);
    hostPath_ = found->string();
    type_ = type;
    Changed(Property::Picture);
}

}  // namespace ui
