/*
 * Builds a Qt menu bar from the form's menu tree and keeps each item's caption, shortcut text,
 * check mark, enabled state and visibility in step with its Menu. Each action that is built is
 * recorded per Menu, so Update can refresh it later. Choosing an item, or opening a submenu,
 * dispatches that Menu's Click through the window. A form without top-level menus gets no bar, and
 * Update then leaves the bar alone.
 */
#include "platform/ui/qt/menu_bar.h"

#include <QMenu>
#include <QMenuBar>

#include "platform/ui/qt/conversions.h"
#include "platform/ui/qt/form_window.h"

namespace ui::qt {

MenuBarView::MenuBarView(FormWindow& window) : window_(window) {
    const auto& topMenus = window.Model().MenuBar();
    if (topMenus.empty()) return;
    bar_ = new QMenuBar(&window);
    AddItems(*bar_, topMenus);
    ShowBar();
}

void MenuBarView::AddItems(QWidget& holder, const std::vector<Menu*>& items) {
    for (Menu* item : items) AddItem(holder, *item);
}

QAction* MenuBarView::AddItem(QWidget& holder, Menu& menu) {
    QAction* action = nullptr;
    if (menu.IsSeparator()) {
        action = new QAction(&holder);
        action->setSeparator(true);
    } else if (!menu.Items().empty()) {
        auto* submenu = new QMenu(&holder);
        // Opening a menu is its Click, where windows enable and check its items.
        QObject::connect(submenu, &QMenu::aboutToShow, &holder,
                         [this, &menu] { window_.Dispatch(menu.Name() + "_Click", [&menu] { menu.Choose(); }); });
        AddItems(*submenu, menu.Items());
        action = submenu->menuAction();
    } else {
        action = new QAction(&holder);
        QObject::connect(action, &QAction::triggered, &holder, [this, &menu] {
            window_.Dispatch(menu.Name() + "_Click", [&menu] { menu.Choose(); });
            // The Click handler may unload the form, so the item is refreshed only while the
            // window is still attached.
            if (window_.Attached()) ShowItem(menu);
        });
    }
    action->setObjectName(ToQString(menu.Name()));
    holder.addAction(action);
    actions_[&menu] = action;
    // Shows the item's starting state at once. A submenu's own items were already added and shown
    // by the recursive AddItems.
    ShowItem(menu);
    return action;
}

void MenuBarView::ShowItem(Menu& menu) {
    QAction* action = actions_[&menu];
    // A Menu with no recorded action, or one whose QAction Qt has already deleted (the QPointer
    // then reads null), is skipped.
    if (!action) return;
    if (!menu.IsSeparator()) {
        QString text = ToQString(menu.Caption());
        if (const std::string shortcut = menu.ShortcutKey().Text(); !shortcut.empty())
            text += QLatin1Char('\t') + ToQString(shortcut);
        action->setText(text);
        // An item is made checkable only while it is checked, so an unchecked item stays an
        // ordinary action.
        action->setCheckable(menu.Checked());
        action->setChecked(menu.Checked());
    }
    action->setEnabled(menu.Enabled());
    action->setVisible(menu.Visible());
}

void MenuBarView::ShowBar() {
    bool anyShown = false;
    for (const Menu* menu : window_.Model().MenuBar()) anyShown = anyShown || menu->Visible();
    // The bar is hidden when no top-level menu is visible.
    bar_->setVisible(anyShown);
}

void MenuBarView::Update(Menu& menu, Property /*property*/) {
    ShowItem(menu);
    // Only a top-level menu can change the bar's visibility, and only when a bar exists.
    if (bar_ && !menu.ParentMenu()) ShowBar();
}

}  // namespace ui::qt
