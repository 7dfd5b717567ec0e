/*
 * Runs the file dialog through the application's dialog service and applies the result. A chosen
 * name replaces FileName and its folder becomes the current directory; Cancel either returns false
 * or raises CancelSelected.
 */
#include "platform/ui/common_dialog.h"

#include "platform/fs/paths.h"
#include "platform/ui/application.h"
#include "platform/vb/errors.h"

namespace ui {

bool CommonDialog::ShowOpen() { return Show(false); }

bool CommonDialog::ShowSave() { return Show(true); }

bool CommonDialog::Show(bool save) {
    const FileDialogRequest request{save, title_, initDir_, fileName_, filter_, filterIndex_};
    const auto chosen = App().Dialogs().ChooseFile(request);
    if (!chosen) {
        if (cancelError_) throw vb::RuntimeError(err::CancelSelected, "Cancelar foi selecionado.");
        return false;
    }
    fileName_ = *chosen;
    // A name without a folder part leaves the current directory as it is.
    const std::string folder = fs::SplitLastComponent(fileName_).first;
    if (!folder.empty()) {
        try {
            fs::ChDir(folder);
        } catch (const vb::RuntimeError&) {
            // A name the dialog could not have offered; the current folder stays.
        }
    }
    return true;
}

}  // namespace ui
