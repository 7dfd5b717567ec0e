/*
 * Builds the menu tree: a top-level item registers with its form's menu bar and a child appends
 * itself to its parent's Items, each link undone by the destructor. Setters call Changed only when
 * the value differs, except the shortcut, which always does.
 */
#include "platform/ui/menu.h"

#include <algorithm>

#include "platform/ui/form.h"

namespace ui {

Menu::Menu(Form& form, std::string name, std::string caption, Shortcut shortcut)
    : Control(form, std::move(name)), caption_(std::move(caption)), shortcut_(shortcut) {
    form.AddToMenuBar(*this);
}

Menu::Menu(Menu& parent, std::string name, std::string caption, Shortcut shortcut)
    : Control(parent.Parent(), std::move(name)), parent_(&parent), caption_(std::move(caption)), shortcut_(shortcut) {
    parent.items_.push_back(this);
}

Menu::~Menu() {
    if (parent_)
        std::erase(parent_->items_, this);
    else
        Parent().RemoveFromMenuBar(*this);
}

void Menu::SetCaption(std::string caption) {
    if (caption_ == caption) return;
    caption_ = std::move(caption);
    Changed(Property::Caption);
}

void Menu::SetShortcutKey(Shortcut shortcut) {
    shortcut_ = shortcut;
    Changed(Property::Shortcut);
}

void Menu::SetChecked(bool checked) {
    if (checked_ == checked) return;
    checked_ = checked;
    Changed(Property::Checked);
}

void Menu::SetVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    Changed(Property::Visible);
}

bool Menu::Available() const {
    for (const Menu* menu = this; menu; menu = menu->parent_)
        if (!menu->visible_ || !menu->Enabled() || menu->IsSeparator()) return false;
    return true;
}

void Menu::Choose() {
    if (Available()) RaiseEvent(Click);
}

}  // namespace ui
