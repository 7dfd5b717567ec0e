#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/keys.h"

namespace ui {

// A menu item; top-level menus hang on the form's menu bar, the others on their parent menu.
// The caption marks the access key with "&"; a caption "-" makes a separator line.
class Menu : public Control {
public:
    Menu(Form& form, std::string name, std::string caption, Shortcut shortcut = {});
    Menu(Menu& parent, std::string name, std::string caption, Shortcut shortcut = {});
    ~Menu() override;

    std::string_view TypeName() const override { return "Menu"; }

    Menu* ParentMenu() const { return parent_; }
    const std::vector<Menu*>& Items() const { return items_; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    bool IsSeparator() const { return caption_ == "-"; }
    Shortcut ShortcutKey() const { return shortcut_; }
    void SetShortcutKey(Shortcut shortcut);
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    int HelpContextID() const { return helpContextId_; }
    void SetHelpContextID(int context) { helpContextId_ = context; }

    // Whether the user can reach it now: it and every menu above it visible and enabled.
    bool Available() const;

    std::function<void()> Click;

    // The user chose the item (or opened the menu): Click, when the item is available.
    void Choose();

private:
    Menu* parent_ = nullptr;
    std::vector<Menu*> items_;
    std::string caption_;
    Shortcut shortcut_;
    bool checked_ = false;
    bool visible_ = true;
    int helpContextId_ = 0;
};

}  // namespace ui
