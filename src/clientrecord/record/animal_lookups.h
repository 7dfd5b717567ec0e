#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/pictures.h"

namespace clientrecord {

// What the record window looks up for the animals it shows: the breed lists of their species,
// the files of their pictures and their exam images. To show a new owner the window moves among
// his animals (to the last to count them, and back to the first), so each is shown more than
// once; while one OwnerShown lives, each look-up is made once. Outside it every call looks up
// afresh, as the user's own moves and edits expect.
class AnimalLookups {
public:
    // fs::DirList of `pattern`.
    std::vector<std::string> DirList(const std::string& pattern);
    // fs::FindFile of `path`: the name of the file, found without regard to case; "" for none.
    std::string FindFile(const std::string& path);
    // ui::LoadPicture of `path`; error 53 when the file is not there.
    ui::Picture LoadPicture(const std::string& path);
    // The breeds of the species typed, as `read` gives them.
    std::vector<std::string> Breeds(const std::string& species, const std::function<std::vector<std::string>()>& read);

    // The showing of one owner: look-ups are kept from its start to its end.
    class OwnerShown {
    public:
        explicit OwnerShown(AnimalLookups& lookups);
        ~OwnerShown();
        OwnerShown(const OwnerShown&) = delete;
        OwnerShown& operator=(const OwnerShown&) = delete;

    private:
        AnimalLookups& lookups_;
    };

private:
    void Forget();

    int showing_ = 0;
    std::map<std::string, std::vector<std::string>> lists_;
    std::map<std::string, std::string> files_;
    // The picture of each path; the empty picture for a path with no file.
    std::map<std::string, ui::Picture> pictures_;
    std::map<std::string, std::vector<std::string>> breeds_;
};

}  // namespace clientrecord
