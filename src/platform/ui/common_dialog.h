#pragma once

#include <string>

#include "platform/ui/control.h"

namespace ui {

// The file dialog control, never visible: its settings, then ShowOpen or ShowSave through the
// application's dialogs. A chosen file becomes FileName and makes its folder the current one,
// as the old dialog did; Cancel leaves FileName as it was.
class CommonDialog : public Control {
public:
    using Control::Control;

    std::string_view TypeName() const override { return "CommonDialog"; }

    const std::string& DialogTitle() const { return title_; }
    void SetDialogTitle(std::string title) { title_ = std::move(title); }
    const std::string& InitDir() const { return initDir_; }
    void SetInitDir(std::string folder) { initDir_ = std::move(folder); }
    const std::string& FileName() const { return fileName_; }
    void SetFileName(std::string name) { fileName_ = std::move(name); }
    // "Bancos de dados|*.mdb|Todos|*.*"
    const std::string& Filter() const { return filter_; }
    void SetFilter(std::string filter) { filter_ = std::move(filter); }
    int FilterIndex() const { return filterIndex_; }
    void SetFilterIndex(int index) { filterIndex_ = index; }
    // Cancel raises error 32755 instead of returning false.
    bool CancelError() const { return cancelError_; }
    void SetCancelError(bool raise) { cancelError_ = raise; }

    // True when the user chose a file.
    bool ShowOpen();
    bool ShowSave();

private:
    bool Show(bool save);

    std::string title_;
    std::string initDir_;
    std::string fileName_;
    std::string filter_;
    int filterIndex_ = 1;
    bool cancelError_ = false;
};

}  // namespace ui
