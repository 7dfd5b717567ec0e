#pragma once

#include <functional>
#include <string>

#include "platform/ui/lists.h"

namespace ui {

// The drive, folder and file lists, on the fs layer's drive map. Paths are Windows paths
// ("C:\Dados"); names are looked up without regard to case.

// The drives: A (the floppy drive, with or without a disk) and every mapped drive that is
// there. Choosing one changes Drive and raises Change; it does not check that the drive is
// ready (the folder list does, when it moves there).
class DriveListBox : public ListControl {
public:
    DriveListBox(Form& form, std::string name, std::optional<int> index = std::nullopt);

    std::string_view TypeName() const override { return "DriveListBox"; }
    vb::Variant DefaultValue() const override { return Drive(); }

    // "c:", the current folder's drive at first.
    const std::string& Drive() const { return drive_; }
    // Takes the first letter ("D:\Dados" chooses d:); error 68 for a drive not in the list.
    void SetDrive(std::string_view drive);
    // Lists the drives again.
    void Refresh();

    std::function<void()> Change;

protected:
    void SelectionMoved() override;

private:
    std::string drive_;
};

// The folders under Path. A click selects a folder; a double-click opens it (Path changes).
class DirListBox : public ListControl {
public:
    DirListBox(Form& form, std::string name, std::optional<int> index = std::nullopt);

    std::string_view TypeName() const override { return "DirListBox"; }
    vb::Variant DefaultValue() const override { return path_; }

    // The full path, the current folder at first.
    const std::string& Path() const { return path_; }
    // Relative to the current folder; raises Change when it moves. Error 76 for a folder that
    // does not exist, 71 for a drive that is not ready.
    void SetPath(std::string_view path);
    void Refresh();

    std::function<void()> Change;

protected:
    void DoubleClickedByUser() override;

private:
    std::string path_;
};

// The files of Path that match Pattern ("*.mdb", or several as "*.dbf;*.mdb").
class FileListBox : public ListControl {
public:
    FileListBox(Form& form, std::string name, std::optional<int> index = std::nullopt);

    std::string_view TypeName() const override { return "FileListBox"; }
    vb::Variant DefaultValue() const override { return FileName(); }

    const std::string& Path() const { return path_; }
    // As DirListBox::SetPath; raises PathChange when it moves.
    void SetPath(std::string_view path);
    const std::string& Pattern() const { return pattern_; }
    // Raises PatternChange when it differs.
    void SetPattern(std::string pattern);
    // The selected file's name, without its folder; "" when none.
    std::string FileName() const { return List(ListIndex()); }
    void Refresh();

    std::function<void()> PathChange;
    std::function<void()> PatternChange;

private:
    std::string path_;
    std::string pattern_ = "*.*";
};

}  // namespace ui
