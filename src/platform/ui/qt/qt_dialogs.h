#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/dialogs.h"

namespace ui::qt {

// The real message, input and file boxes, over the window that is active. A box that the
// program's End closes ends the handler that showed it too.
class QtDialogs final : public Dialogs {
public:
    MsgBoxResult ShowMessage(const MessageBoxRequest& box) override;
    std::optional<std::string> AskText(const InputBoxRequest& box) override;
    std::optional<std::string> ChooseFile(const FileDialogRequest& dialog) override;
};

// A message box button's caption as the Portuguese desktop labelled it.
QString ButtonCaption(MsgBoxResult button);
// "Bancos de dados|*.mdb|Todos|*.*" as Qt's name filters: "Bancos de dados (*.mdb)", ...
QStringList NameFilters(std::string_view filter);

}  // namespace ui::qt
