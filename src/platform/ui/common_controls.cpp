/*
 * Implements the image list, the tab strip with its tabs, the toolbar with its buttons, and the
 * progress bar. Tabs and toolbar buttons are owned by their strip or toolbar through unique
 * pointers. Each finds its own 1-based index by scanning the owner's list for its address, and
 * reports every change back so the owner raises Property::Items. Lookups by index or key raise the
 * collection errors. A toolbar checks each picture key against its image list both when a button
 * is added and when its image is set later.
 */
#include "platform/ui/common_controls.h"

#include <algorithm>

#include "platform/ui/form.h"
#include "platform/vb/errors.h"

namespace ui {

namespace {

// An empty key never matches, so items added without a key cannot be found by key, not even by
// looking up "".
bool SameKey(std::string_view a, std::string_view b) { return !a.empty() && a == b; }

}  // namespace

// ---- ImageList

void ImageList::Add(std::string key, ui::Picture picture) {
    // The duplicate check goes through SameKey, so any number of images may share the empty key.
    if (Contains(key)) vb::Raise(err::KeyNotUnique);
    images_.push_back(Image{std::move(key), std::move(picture)});
    Changed(Property::Items);
}

void ImageList::Clear() {
    images_.clear();
    Changed(Property::Items);
}

bool ImageList::Contains(std::string_view key) const {
    return std::any_of(images_.begin(), images_.end(), [key](const Image& image) { return SameKey(image.key, key); });
}

const ui::Picture& ImageList::Picture(std::string_view key) const {
    for (const Image& image : images_)
        if (SameKey(image.key, key)) return image.picture;
    // No image matched, or the key was empty: error ElementNotFound.
    vb::Raise(err::ElementNotFound);
}

const ui::Picture& ImageList::Picture(int index) const { return At(index).picture; }

const std::string& ImageList::Key(int index) const { return At(index).key; }

const ImageList::Image& ImageList::At(int index) const {
    // Indexes are 1-based. With 3 images, 1..3 map to images_[0..2], and 0 or 4 raise
    // IndexOutOfBounds.
    if (index < 1 || index > Count()) vb::Raise(err::IndexOutOfBounds);
    return images_[static_cast<std::size_t>(index - 1)];
}

// ---- BarItem

BarItem::BarItem(std::string key, std::string caption, std::string image)
    : key_(std::move(key)), caption_(std::move(caption)), image_(std::move(image)) {}

void BarItem::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    OwnerChanged();
}

void BarItem::SetImage(std::string key) {
    // The check runs before the assignment, so a refused key leaves the old image in place. A tab
    // does not override CheckImage, so for a tab it accepts anything.
    CheckImage(key);
    image_ = std::move(key);
    OwnerChanged();
}

void BarItem::SetToolTipText(std::string text) {
    toolTipText_ = std::move(text);
    OwnerChanged();
}

// ---- Tab, TabStrip

Tab::Tab(TabStrip& strip, std::string key, std::string caption, std::string image)
    : BarItem(std::move(key), std::move(caption), std::move(image)), strip_(strip) {}

// A linear scan of the strip for this tab's address.
int Tab::Index() const { return strip_.IndexOf(*this); }

bool Tab::Selected() const { return strip_.selected_ == Index(); }

void Tab::OwnerChanged() { strip_.TabChanged(); }

void TabStrip::SetImageList(ui::ImageList* list) {
    imageList_ = list;
    Changed(Property::Items);
}

Tab& TabStrip::AddTab(std::string caption, std::string key, std::string image) {
    // Empty keys skip the uniqueness test, so several keyless tabs are allowed.
    if (!key.empty() && std::any_of(tabs_.begin(), tabs_.end(), [&](const auto& tab) { return tab->Key() == key; }))
        vb::Raise(err::KeyNotUnique);
    tabs_.push_back(std::make_unique<Tab>(*this, std::move(key), std::move(caption), std::move(image)));
    // Only the first tab added becomes selected. Later tabs leave the selection alone, and no
    // Click is raised here.
    if (selected_ == 0) selected_ = 1;
    Changed(Property::Items);
    return *tabs_.back();
}

void TabStrip::Clear() {
    tabs_.clear();
    // 0 marks nothing selected. SelectedItem then raises IndexOutOfBounds through Tabs(0).
    selected_ = 0;
    Changed(Property::Items);
}

Tab& TabStrip::Tabs(int index) const {
    if (index < 1 || index > Count()) vb::Raise(err::IndexOutOfBounds);
    return *tabs_[static_cast<std::size_t>(index - 1)];
}

Tab& TabStrip::Tabs(std::string_view key) const {
    for (const auto& tab : tabs_)
        if (SameKey(tab->Key(), key)) return *tab;
    vb::Raise(err::ElementNotFound);
}

Tab& TabStrip::SelectedItem() const { return Tabs(selected_); }

void TabStrip::SetSelectedItem(const Tab& tab) {
    const int index = IndexOf(tab);
    // A tab of another strip gives index 0 and is refused. Choosing the current tab again returns
    // without Changed or Click.
    if (index == 0) vb::Raise(err::ElementNotFound);
    if (index == selected_) return;
    // The selection is stored before Click runs, so the handler already sees the new SelectedItem.
    selected_ = index;
    Changed(Property::ListIndex);
    RaiseEvent(Click);
}

void TabStrip::UserSelectTab(int index) {
    // Clicks on a disabled strip or outside the tabs are ignored rather than raising.
    if (!Enabled() || index < 1 || index > Count()) return;
    // If the strip can take the focus but the form refuses to move it, the selection does not
    // change and no Click is raised.
    if (CanTakeFocus() && !Parent().UserFocus(*this)) return;
    // A click on the tab already selected still raises Click, which SetSelectedItem would skip.
    if (index == selected_) {
        RaiseEvent(Click);
        return;
    }
    SetSelectedItem(index);
}

int TabStrip::IndexOf(const Tab& tab) const {
    for (std::size_t i = 0; i < tabs_.size(); ++i)
        if (tabs_[i].get() == &tab) return static_cast<int>(i) + 1;
    return 0;
}

// ---- ToolbarButton, Toolbar

ToolbarButton::ToolbarButton(Toolbar& toolbar, std::string key, ButtonStyle style, std::string image)
    : BarItem(std::move(key), {}, std::move(image)), toolbar_(toolbar), style_(style) {}

int ToolbarButton::Index() const { return toolbar_.IndexOf(*this); }

void ToolbarButton::OwnerChanged() { toolbar_.ButtonChanged(); }

// Buttons pass the picture check to their toolbar's image list.
void ToolbarButton::CheckImage(const std::string& key) const { toolbar_.CheckImage(key); }

void ToolbarButton::SetEnabled(bool enabled) {
    enabled_ = enabled;
    toolbar_.ButtonChanged();
}

void ToolbarButton::SetVisible(bool visible) {
    visible_ = visible;
    toolbar_.ButtonChanged();
}

void ToolbarButton::SetValue(int value) {
    // Only 0 and 1 are accepted, whatever the button's style.
    if (value != 0 && value != 1) vb::Raise(err::InvalidPropertyValue);
    value_ = value;
    toolbar_.ButtonChanged();
}

void ToolbarButton::SetWidth(int width) {
    // Zero is allowed; a negative width raises InvalidPropertyValue.
    if (width < 0) vb::Raise(err::InvalidPropertyValue);
    width_ = width;
    toolbar_.ButtonChanged();
}

void Toolbar::SetImageList(ui::ImageList* list) {
    imageList_ = list;
    Changed(Property::Items);
}

void Toolbar::SetShowTips(bool show) {
    showTips_ = show;
    Changed(Property::Style);
}

ToolbarButton& Toolbar::AddButton(std::string key, ButtonStyle style, std::string image) {
    if (!key.empty() &&
        std::any_of(buttons_.begin(), buttons_.end(), [&](const auto& button) { return button->Key() == key; }))
        vb::Raise(err::KeyNotUnique);
    // The picture is checked before the button is created, so a refused key adds nothing.
    CheckImage(image);
    buttons_.push_back(std::make_unique<ToolbarButton>(*this, std::move(key), style, std::move(image)));
    Changed(Property::Items);
    return *buttons_.back();
}

void Toolbar::Clear() {
    buttons_.clear();
    Changed(Property::Items);
}

ToolbarButton& Toolbar::Buttons(int index) const {
    if (index < 1 || index > Count()) vb::Raise(err::IndexOutOfBounds);
    return *buttons_[static_cast<std::size_t>(index - 1)];
}

ToolbarButton& Toolbar::Buttons(std::string_view key) const {
    for (const auto& button : buttons_)
        if (SameKey(button->Key(), key)) return *button;
    vb::Raise(err::ElementNotFound);
}

void Toolbar::UserClickButton(int index) {
    // The index is range-checked here, so the Buttons lookup below cannot raise. Unlike the tab
    // strip, the toolbar does not move the focus first.
    if (!Enabled() || index < 1 || index > Count()) return;
    ToolbarButton& button = Buttons(index);
    if (!button.Enabled() || !button.Visible()) return;
    // Separators and placeholders take the click without raising ButtonClick.
    if (button.Style() == ButtonStyle::Separator || button.Style() == ButtonStyle::Placeholder) return;
    // A check button flips its Value before ButtonClick runs, so the handler reads the new state:
    // 0 becomes 1 and 1 becomes 0.
    if (button.Style() == ButtonStyle::Check) button.SetValue(button.Value() == 0 ? 1 : 0);
    RaiseEvent(ButtonClick, button);
}

int Toolbar::IndexOf(const ToolbarButton& button) const {
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i].get() == &button) return static_cast<int>(i) + 1;
    return 0;
}

void Toolbar::CheckImage(const std::string& key) const {
    // An empty key means no picture and is accepted even without an image list.
    if (key.empty()) return;
    // A non-empty key with no image list attached is refused the same way as a key the list lacks.
    if (!imageList_ || !imageList_->Contains(key)) vb::Raise(err::ElementNotFound);
}

// ---- ProgressBar

void ProgressBar::SetMin(double min) {
    // Min must stay below Max. Value is pulled up to the new Min: with range 0..100 and Value 10,
    // SetMin(20) leaves Value at 20.
    if (min >= max_) vb::Raise(err::InvalidPropertyValue);
    min_ = min;
    value_ = std::max(value_, min_);
    // Value is notified even when the clamp did not move it.
    Changed(Property::Value);
}

void ProgressBar::SetMax(double max) {
    if (max <= min_) vb::Raise(err::InvalidPropertyValue);
    max_ = max;
    // With range 0..100 and Value 80, SetMax(50) lowers Value to 50.
    value_ = std::min(value_, max_);
    Changed(Property::Value);
}

void ProgressBar::SetValue(double value) {
    if (value < min_ || value > max_) vb::Raise(err::InvalidPropertyValue);
    // Setting the value it already holds sends no notification.
    if (value == value_) return;
    value_ = value;
    Changed(Property::Value);
}

}  // namespace ui
