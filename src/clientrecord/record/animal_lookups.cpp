/*
 * Caches the record window's folder listings, file look-ups, pictures and breed lists in maps
 * keyed by pattern, path or species. Entries are kept only while at least one OwnerShown lives;
 * otherwise each call looks up afresh. The maps are emptied when the first OwnerShown begins and
 * when the last one ends, so no showing sees another's entries.
 */
#include "clientrecord/record/animal_lookups.h"

#include "platform/fs/files.h"
#include "platform/vb/errors.h"

namespace clientrecord {

namespace {

// The value kept for `key`, made by `make` the first time; made afresh each time unless `keep`.
template <typename Value, typename Make>
Value Kept(std::map<std::string, Value>& kept, const std::string& key, bool keep, Make&& make) {
    if (!keep) return make();
    if (const auto found = kept.find(key); found != kept.end()) return found->second;
    // The made value is stored under its key and returned, so later calls in the same showing get
    // the kept copy.
    return kept.emplace(key, make()).first->second;
}

}  // namespace

std::vector<std::string> AnimalLookups::DirList(const std::string& pattern) {
    return Kept(lists_, pattern, showing_ > 0, [&] { return fs::DirList(pattern); });
}

std::string AnimalLookups::FindFile(const std::string& path) {
    return Kept(files_, path, showing_ > 0, [&] { return fs::FindFile(path); });
}

ui::Picture AnimalLookups::LoadPicture(const std::string& path) {
    ui::Picture picture = Kept(pictures_, path, showing_ > 0, [&] {
        try {
            return ui::LoadPicture(path);
        } catch (const vb::RuntimeError& error) {
            // A missing file is kept as the empty picture and raised again at each look-up.
            if (error.Number() != vb::err::FileNotFound) throw;
            return ui::Picture();
        }
    });
    // A cached missing file raises the error again at each call. An empty path gives the empty
    // picture without an error.
    if (picture.IsEmpty() && !path.empty()) vb::Raise(vb::err::FileNotFound);
    return picture;
}

std::vector<std::string> AnimalLookups::Breeds(const std::string& species,
                                               const std::function<std::vector<std::string>()>& read) {
    return Kept(breeds_, species, showing_ > 0, read);
}

void AnimalLookups::Forget() {
    lists_.clear();
    files_.clear();
    pictures_.clear();
    breeds_.clear();
}

AnimalLookups::OwnerShown::OwnerShown(AnimalLookups& lookups) : lookups_(lookups) {
    // Only the outermost OwnerShown empties the maps, both at its start and at its end; nested
    // ones just count.
    if (lookups_.showing_++ == 0) lookups_.Forget();
}

AnimalLookups::OwnerShown::~OwnerShown() {
    if (--lookups_.showing_ == 0) lookups_.Forget();
}

}  // namespace clientrecord
