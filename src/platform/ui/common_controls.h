#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/pictures.h"

namespace ui {

// The image list, never visible: pictures under keys for the toolbar and the tab strip.
// Indexes count from 1.
class ImageList : public Control {
public:
    using Control::Control;

    std::string_view TypeName() const override { return "ImageList"; }

    // A key already in the list is error 35602. Load the picture with LoadPicture, which
    // raises error 53 for a missing file.
    void Add(std::string key, ui::Picture picture);
    void Clear();
    int Count() const { return static_cast<int>(images_.size()); }
    bool Contains(std::string_view key) const;
    // Error 35601 for a key that is not there, 35600 for an index outside the list.
    const ui::Picture& Picture(std::string_view key) const;
    const ui::Picture& Picture(int index) const;
    const std::string& Key(int index) const;

private:
    struct Image {
        std::string key;
        ui::Picture picture;
    };
    const Image& At(int index) const;

    std::vector<Image> images_;
};

// What a tab and a toolbar button have alike: a key, a caption, the key of a picture in the
// owner's image list ("" for none) and a tool tip. Setting one redraws the owner.
class BarItem {
public:
    BarItem(const BarItem&) = delete;
    BarItem& operator=(const BarItem&) = delete;
    virtual ~BarItem() = default;

    const std::string& Key() const { return key_; }
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    const std::string& Image() const { return image_; }
    void SetImage(std::string key);
    const std::string& ToolTipText() const { return toolTipText_; }
    void SetToolTipText(std::string text);

protected:
    BarItem(std::string key, std::string caption, std::string image);

    virtual void OwnerChanged() = 0;

private:
    // Raises the error of a picture key the owner refuses.
    virtual void CheckImage(const std::string& /*key*/) const {}

    std::string key_;
    std::string caption_;
    std::string image_;
    std::string toolTipText_;
};

class TabStrip;

// A tab of a tab strip; it takes any picture key.
class Tab final : public BarItem {
public:
    Tab(TabStrip& strip, std::string key, std::string caption, std::string image);

    // 1 for the first tab.
    int Index() const;
    bool Selected() const;

private:
    void OwnerChanged() override;

    TabStrip& strip_;
};

// The tab strip: a row of tabs, one of them selected. It only draws the tabs; the window
// shows and hides its frames in the Click handler.
class TabStrip : public VisualControl {
public:
    using VisualControl::VisualControl;

    std::string_view TypeName() const override { return "TabStrip"; }

    // The pictures of the tabs; must outlive the strip's use of it.
    ui::ImageList* ImageList() const { return imageList_; }
    void SetImageList(ui::ImageList* list);

    // Adds a tab at the end; the first tab added is selected. A key already used is 35602.
    Tab& AddTab(std::string caption, std::string key = {}, std::string image = {});
    void Clear();
    int Count() const { return static_cast<int>(tabs_.size()); }
    // 1-based; error 35600 outside the strip. By key: 35601 when no tab has it.
    Tab& Tabs(int index) const;
    Tab& Tabs(std::string_view key) const;

    // Error 35600 without tabs.
    Tab& SelectedItem() const;
    // Selecting another tab raises Click.
    void SetSelectedItem(const Tab& tab);
    void SetSelectedItem(int index) { SetSelectedItem(Tabs(index)); }

    // The user clicked a tab: Click, also when it was the selected one already.
    void UserSelectTab(int index);

protected:
    bool TakesFocus() const override { return true; }

private:
    friend class Tab;
    void TabChanged() { Changed(Property::Items); }
    int IndexOf(const Tab& tab) const;

    ui::ImageList* imageList_ = nullptr;
    std::vector<std::unique_ptr<Tab>> tabs_;
    int selected_ = 0;  // 1-based; 0 without tabs
};

enum class ButtonStyle { Default = 0, Check = 1, ButtonGroup = 2, Separator = 3, Placeholder = 4 };

class Toolbar;

// A button of a toolbar, or a separator, or a placeholder that keeps room for another control.
// A picture key that the toolbar's image list lacks is error 35601.
class ToolbarButton final : public BarItem {
public:
    ToolbarButton(Toolbar& toolbar, std::string key, ButtonStyle style, std::string image);

    int Index() const;
    ButtonStyle Style() const { return style_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    // A check button stays pressed (1) until clicked again (0).
    int Value() const { return value_; }
    void SetValue(int value);
    // The room a placeholder keeps, in twips.
    int Width() const { return width_; }
    void SetWidth(int width);

private:
    void OwnerChanged() override;
    void CheckImage(const std::string& key) const override;

    Toolbar& toolbar_;
    ButtonStyle style_;
    bool enabled_ = true;
    bool visible_ = true;
    int value_ = 0;
    int width_ = 0;
};

// The toolbar: buttons with pictures from an image list and tool tips; ButtonClick names the
// button clicked.
class Toolbar : public VisualControl {
public:
    using VisualControl::VisualControl;

    std::string_view TypeName() const override { return "Toolbar"; }

    ui::ImageList* ImageList() const { return imageList_; }
    void SetImageList(ui::ImageList* list);
    bool ShowTips() const { return showTips_; }
    void SetShowTips(bool show);

    // A picture key that the image list lacks is error 35601; a key already used 35602.
    ToolbarButton& AddButton(std::string key = {}, ButtonStyle style = ButtonStyle::Default, std::string image = {});
    void Clear();
    int Count() const { return static_cast<int>(buttons_.size()); }
    ToolbarButton& Buttons(int index) const;
    ToolbarButton& Buttons(std::string_view key) const;

    std::function<void(ToolbarButton& button)> ButtonClick;

    // The user clicked a button: nothing for separators, placeholders, hidden or disabled
    // buttons; a check button toggles first.
    void UserClickButton(int index);

private:
    friend class ToolbarButton;
    void ButtonChanged() { Changed(Property::Items); }
    int IndexOf(const ToolbarButton& button) const;
    void CheckImage(const std::string& key) const;

    ui::ImageList* imageList_ = nullptr;
    bool showTips_ = true;
    std::vector<std::unique_ptr<ToolbarButton>> buttons_;
};

// The progress bar: Value between Min and Max (error 380 outside them).
class ProgressBar : public VisualControl {
public:
    using VisualControl::VisualControl;

    std::string_view TypeName() const override { return "ProgressBar"; }
    vb::Variant DefaultValue() const override { return value_; }

    double Min() const { return min_; }
    void SetMin(double min);
    double Max() const { return max_; }
    void SetMax(double max);
    double Value() const { return value_; }
    void SetValue(double value);

private:
    double min_ = 0;
    double max_ = 100;
    double value_ = 0;
};

}  // namespace ui
