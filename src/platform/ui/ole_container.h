#pragma once

#include <string>
#include <string_view>

#include "platform/ui/control.h"

namespace ui {

// What the document container holds.
enum class OleType { None = 3, Embedded = 1, Linked = 0 };

// The document container: it takes a file (a document, a picture, a prepared mail message)
// and its primary verb opens the file in the program that the host associates with its
// kind, without waiting. The program is started through the shell layer, with the file as
// its one argument.
class OleContainer : public VisualControl {
public:
    using VisualControl::VisualControl;

    std::string_view TypeName() const override { return "OLE"; }

    const std::string& SourceDoc() const { return sourceDoc_; }
    void SetSourceDoc(std::string path) { sourceDoc_ = std::move(path); }
    OleType OLEType() const { return type_; }

    // Takes the file (the SourceDoc when none is given); error 53 when it is not there.
    void CreateEmbed(std::string_view path = {});
    void CreateLink(std::string_view path = {});
    // Lets go of the object.
    void Delete();
    // Verb 0 (and the other verbs, which the host's programs do not tell apart) opens the
    // object's file; error 31004 without an object.
    void DoVerb(int verb = 0);

    // The host's program that opens a file in the program associated with its kind.
    static const std::string& DocumentOpener();
    // Tests and the backend may put another in place.
    static void SetDocumentOpener(std::string program);

private:
    void Create(std::string_view path, OleType type);

    std::string sourceDoc_;
    std::string hostPath_;
    OleType type_ = OleType::None;
};

}  // namespace ui
