#pragma once

#include <QPointer>

#include <unordered_map>

#include "platform/ui/menu.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace ui::qt {

class FormWindow;

// The form's menus as a menu bar. Shortcut keys are shown beside the items and handled by
// the form's own key handling, so each reaches the model once.
class MenuBarView {
public:
    // No menu bar for a form without menus.
    explicit MenuBarView(FormWindow& window);

    QMenuBar* Bar() const { return bar_; }
    void Update(Menu& menu, Property property);

private:
    void AddItems(QWidget& holder, const std::vector<Menu*>& items);
    QAction* AddItem(QWidget& holder, Menu& menu);
    void ShowItem(Menu& menu);
    void ShowBar();

    FormWindow& window_;
    QMenuBar* bar_ = nullptr;
    std::unordered_map<const Menu*, QPointer<QAction>> actions_;
};

}  // namespace ui::qt
