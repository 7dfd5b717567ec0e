/*
 * Implements the drive, folder and file list boxes over the fs layer; each box holds its current
 * drive or path and fills its items again from the file system in Refresh. Setters resolve and
 * check the new value, refill the list, and then notify the backend and raise the box's event,
 * only when the value actually changed. Folder items are full paths, so opening one passes it
 * straight to SetPath.
 */
#include "platform/ui/file_lists.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/fs/files.h"
#include "platform/fs/pathname.h"
#include "platform/fs/paths.h"
#include "platform/vb/errors.h"
#include "platform/vb/text.h"

namespace ui {

namespace {

inline constexpr int kDeviceUnavailable = 68;

// The full path of an existing folder; 76 when it is missing, 71 when its drive is not ready.
std::string ExistingFolder(std::string_view path) {
    const std::string full = fs::PathName::Parse(path, fs::CurDir()).Text();
    std::error_code error;
    // The error_code overload keeps a missing or unreadable path from throwing a filesystem error;
    // any such failure is raised as PathNotFound instead.
    if (!std::filesystem::is_directory(fs::HostPath(full), error)) vb::Raise(vb::err::PathNotFound);
    return full;
}

std::string Child(const std::string& folder, std::string_view name) {
    // Adds a backslash only when the folder does not already end with a separator: "c:\" and "x"
    // give "c:\x".
    return folder.ends_with('\\') || folder.ends_with('/') ? folder + std::string(name)
                                                           : folder + "\\" + std::string(name);
}

}  // namespace

DriveListBox::DriveListBox(Form& form, std::string name, std::optional<int> index)
    : ListControl(form, std::move(name), index) {
    // The list is filled before the drive is chosen because SetDrive looks the drive up among the
    // items.
    Refresh();
    const auto current = fs::PathName::Parse(fs::CurDir(), fs::CurDir()).drive;
    if (current) SetDrive(std::string(1, *current));
}

void DriveListBox::Refresh() {
    Clear();
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        std::error_code error;
        // a: is listed even when its folder is absent.
        if (letter == 'a' || std::filesystem::is_directory(fs::DriveFolder(letter), error))
            AddItem(std::string(1, letter) + ":");
    }
    // Puts the selection back on the current drive among the new items.
    SetListIndexQuietly(FindExact(drive_));
}

void DriveListBox::SetDrive(std::string_view drive) {
    if (drive.empty()) vb::Raise(err::InvalidPropertyValue);
    const std::string chosen =
        std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(drive[0])))) + ":";
    const int index = FindExact(chosen);
    // A letter not in the list, such as a drive that was not there at the last Refresh, raises 68.
    if (index < 0) vb::Raise(kDeviceUnavailable);
    SetListIndexQuietly(index);
    // The backend hears of the selection even when the drive stays the same, so its marked item
    // follows.
    Changed(Property::ListIndex);
    if (chosen == drive_) return;
    drive_ = chosen;
    Changed(Property::Folder);
    RaiseEvent(Change);
}

void DriveListBox::SelectionMoved() {
    // The item's text, such as "c:", goes back through SetDrive, so a user's choice takes the same
    // path as a choice made in code.
    if (ListIndex() >= 0) SetDrive(List(ListIndex()));
}

DirListBox::DirListBox(Form& form, std::string name, std::optional<int> index)
    : ListControl(form, std::move(name), index), path_(fs::CurDir()) {
    Refresh();
}

void DirListBox::SetPath(std::string_view path) {
    const std::string folder = ExistingFolder(path);
    // Compared after resolving, so a relative path that names the current folder changes nothing
    // and raises no event.
    if (folder == path_) return;
    path_ = folder;
    Refresh();
    Changed(Property::Folder);
    RaiseEvent(Change);
}

void DirListBox::DoubleClickedByUser() {
    // DblClick is raised after the move, and also when no item was selected.
    if (ListIndex() >= 0) SetPath(List(ListIndex()));
    RaiseEvent(DblClick);
}

void DirListBox::Refresh() {
    Clear();
    // Each listed name is joined to the path and kept only when FolderExists confirms it is a
    // folder.
    for (const std::string& name : fs::DirList(Child(path_, "*"), fs::attr::Directory)) {
        const std::string child = Child(path_, name);
        if (fs::FolderExists(child)) AddItem(child);
    }
}

FileListBox::FileListBox(Form& form, std::string name, std::optional<int> index)
    : ListControl(form, std::move(name), index), path_(fs::CurDir()) {
    Refresh();
}

void FileListBox::SetPath(std::string_view path) {
    const std::string folder = ExistingFolder(path);
    if (folder == path_) return;
    path_ = folder;
    Refresh();
    Changed(Property::Folder);
    RaiseEvent(PathChange);
}

void FileListBox::SetPattern(std::string pattern) {
    if (pattern == pattern_) return;
    pattern_ = std::move(pattern);
    Refresh();
    Changed(Property::Folder);
    RaiseEvent(PatternChange);
}

void FileListBox::Refresh() {
    std::vector<std::string> names;
    for (const std::string& pattern : vb::Split(pattern_, ";"))
        for (std::string& name : fs::DirList(Child(path_, vb::Trim(pattern))))
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return vb::StrComp(a, b, vb::Compare::Text) < 0; });
    // The list is cleared only after every listing has succeeded, so an error while listing leaves
    // the old items in place.
    Clear();
    for (std::string& name : names) AddItem(std::move(name));
}

}  // namespace ui
