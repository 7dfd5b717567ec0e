/*
 * Shows each standard control in a Qt widget. Each view pairs a model control with its widget.
 * When the model changes, UpdateOwn is called with the Property that changed, and the view shows
 * that part again from the model, with the widget's signals blocked so the display is not taken as
 * user input. A user action goes through Dispatch to the model's own method (UserClick, UserEdit,
 * UserSelect). Afterwards, while the window is still attached, the view shows the model's state
 * again, so a value the model refused or changed wins over the widget's. AddStandardViews
 * registers a factory for each control name.
 */
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <type_traits>

#include "platform/fs/paths.h"
#include "platform/ui/buttons.h"
#include "platform/ui/file_lists.h"
#include "platform/ui/keys.h"
#include "platform/ui/lists.h"
#include "platform/ui/pictures.h"
#include "platform/ui/qt/control_view.h"
#include "platform/ui/qt/conversions.h"
#include "platform/ui/qt/form_window.h"
#include "platform/ui/qt/text_edit_view.h"
#include "platform/ui/qt/view_support.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/textbox.h"
#include "platform/ui/timer.h"

namespace ui::qt {

namespace {

// The entries of a list widget or combo box, kept equal to the model's without building them
// all again at every AddItem: windows fill lists of thousands of owners one item at a time.
int EntryCount(const QListWidget& widget) { return widget.count(); }
int EntryCount(const QComboBox& widget) { return widget.count(); }
QString EntryText(const QListWidget& widget, int index) { return widget.item(index)->text(); }
QString EntryText(const QComboBox& widget, int index) { return widget.itemText(index); }
void SetEntryText(QListWidget& widget, int index, const QString& text) { widget.item(index)->setText(text); }
void SetEntryText(QComboBox& widget, int index, const QString& text) { widget.setItemText(index, text); }

// Three cases. First, the model gained one entry at its NewIndex: only that entry is inserted;
// e.g. 3 shown and 4 in the model with NewIndex 1 inserts at 1. Second, any other change in count
// rebuilds the whole widget. Third, with equal counts only the entries whose text differs are
// rewritten.
template <typename Widget>
void ShowEntries(const ListControl& list, Widget& widget, QString (*shown)(const std::string&)) {
    // Blocked so the inserts and rewrites are not reported as the user's selection.
    const QSignalBlocker blocker(widget);
    const int count = list.ListCount();
    const int added = list.NewIndex();
    // A NewIndex outside 0..count-1 falls through to the full rebuild.
    if (count == EntryCount(widget) + 1 && added >= 0 && added < count) {
        widget.insertItem(added, shown(list.List(added)));
        return;
    }
    if (count != EntryCount(widget)) {
        widget.clear();
        for (int index = 0; index < count; ++index) widget.insertItem(index, shown(list.List(index)));
        return;
    }
    for (int index = 0; index < count; ++index) {
        const QString text = shown(list.List(index));
        if (EntryText(widget, index) != text) SetEntryText(widget, index, text);
    }
}

QString AsShown(const std::string& entry) { return ToQString(entry); }

// The folder list holds full paths and shows each folder by its name.
QString FolderName(const std::string& entry) { return ToQString(fs::SplitLastComponent(entry).second); }

// The text box, on one line or on several: whatever of its text or selection changes, the
// widget shows both again.
template <typename Edit>
class TextBoxView : public TextEditView<TextBox, Edit> {
public:
    using TextEditView<TextBox, Edit>::TextEditView;

protected:
    // A text change and a selection change both go through ShowText, which shows the selection
    // again as well.
    void UpdateOwn(Property property) final {
        switch (property) {
        case Property::Text:
        case Property::Selection: ShowText(); break;
        case Property::Style: ShowStyle(); break;
        default: break;
        }
    }

    // Locked, alignment and the kind's own look.
    virtual void ShowStyle() = 0;

    // The text is set only when it differs, because setting it resets the caret and the selection;
    // ShowSelection then puts back the model's.
    void ShowText() {
        const QSignalBlocker blocker(this->edit_);
        const QString text = ToWidgetText(this->box_.Text());
        if (this->ShownText() != text) {
            // Picks the setter for the widget kind at compile time.
            if constexpr (std::is_same_v<Edit, QLineEdit>)
                this->edit_.setText(text);
            else
                this->edit_.setPlainText(text);
        }
        this->ShowSelection();
    }
};

// The single-line text box.
class LineEditView final : public TextBoxView<QLineEdit> {
public:
    // textEdited fires for the user's edits but not for setText, so ShowText's own changes never
    // come back as a Change.
    LineEditView(TextBox& box, FormWindow& window) : TextBoxView(box, window) {
        // Edits the widget makes by itself (paste, cut, drop, undo) reach the model as one.
        QObject::connect(&edit_, &QLineEdit::textEdited, &edit_, [this](const QString& text) {
            // The caret is converted from the widget's position to the model's before UserEdit
            // takes the new text.
            Dispatch("Change",
                     [this, text] { box_.UserEdit(ToModelText(text), ToModelPosition(text, edit_.cursorPosition())); });
            // The handler may have detached the window, so the model's text and selection are
            // shown again only while it is attached; this also undoes an edit that the model
            // altered.
            if (Window().Attached()) ShowText();
        });
    }

protected:
    void ShowStyle() override {
        edit_.setReadOnly(box_.Locked());
        // Any non-empty PasswordChar masks the text with the widget's own mask character.
        edit_.setEchoMode(box_.PasswordChar().empty() ? QLineEdit::Normal : QLineEdit::Password);
        edit_.setAlignment(HorizontalAlignment(box_.Alignment()) | Qt::AlignVCenter);
    }
};

// The multi-line text box.
class PlainTextView final : public TextBoxView<QPlainTextEdit> {
public:
    PlainTextView(TextBox& box, FormWindow& window) : TextBoxView(box, window) {
        // textChanged also fires for programmatic changes, but ShowText and ShowStyle block
        // signals, so only the user's edits reach the model. The text and caret are read before
        // Dispatch, because the handler may change both.
        QObject::connect(&edit_, &QPlainTextEdit::textChanged, &edit_, [this] {
            const QString text = edit_.toPlainText();
            const int caret = ToModelPosition(text, edit_.textCursor().position());
            Dispatch("Change", [this, text, caret] { box_.UserEdit(ToModelText(text), caret); });
            if (Window().Attached()) ShowText();
        });
    }

protected:
    void ShowStyle() override {
        // Blocked so these style changes cannot reach the model as a Change.
        const QSignalBlocker blocker(edit_);
        edit_.setReadOnly(box_.Locked());
        // Keeps a locked box selectable by keyboard as well as by mouse; unlocking goes back
        // through setReadOnly(false).
        if (box_.Locked()) edit_.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        QTextOption option = edit_.document()->defaultTextOption();
        option.setAlignment(HorizontalAlignment(box_.Alignment()));
        edit_.document()->setDefaultTextOption(option);
    }
};

class LabelView final : public WidgetView {
public:
    // A plain-text label that never takes focus and is drawn without a window of its own.
    LabelView(Label& label, FormWindow& window)
        : WidgetView(label, window, Unfocusable(std::make_unique<QLabel>())),
          label_(label),
          widget_(static_cast<QLabel&>(*Widget())) {
        widget_.setTextFormat(Qt::PlainText);
        // The old labels broke their text into lines at the box's width.
        widget_.setWordWrap(true);
    }

protected:
    bool Windowless() const override { return true; }

    void UpdateOwn(Property property) override {
        switch (property) {
        case Property::Caption:
            // The access key marker is removed from the caption before it is shown.
            widget_.setText(WithoutAccessKey(label_.Caption()));
            FitToText();
            break;
        case Property::Style:
            widget_.setAlignment(HorizontalAlignment(label_.Alignment()) | Qt::AlignTop);
            FitToText();
            break;
        default: break;
        }
    }

private:
    // Only with AutoSize: a wrapping label keeps its width and takes the height that its text
    // needs at that width; otherwise the box takes the text's unwrapped size, with lines broken
    // only at newlines.
    void FitToText() {
        if (!label_.AutoSize()) return;
        if (label_.WordWrap())
            widget_.resize(widget_.width(), widget_.heightForWidth(widget_.width()));
        else
            widget_.resize(widget_.fontMetrics().size(0, widget_.text()));
    }

    Label& label_;
    QLabel& widget_;
};

class FrameView final : public WidgetView {
public:
    FrameView(Frame& frame, FormWindow& window)
        : WidgetView(frame, window, Unfocusable(std::make_unique<QGroupBox>())),
          frame_(frame),
          widget_(static_cast<QGroupBox&>(*Widget())) {}

protected:
    void UpdateOwn(Property property) override {
        if (property == Property::Caption) widget_.setTitle(ToQString(frame_.Caption()));
    }

private:
    Frame& frame_;
    QGroupBox& widget_;
};

class CommandButtonView final : public WidgetView {
public:
    CommandButtonView(CommandButton& button, FormWindow& window)
        : WidgetView(button, window, Focusable(std::make_unique<QPushButton>())),
          button_(button),
          widget_(static_cast<QPushButton&>(*Widget())) {
        // Keeps focus from making the button the default; only the model's Default, shown below,
        // decides that.
        widget_.setAutoDefault(false);
        QObject::connect(&widget_, &QPushButton::clicked, &widget_,
                         [this] { Dispatch("Click", [this] { button_.UserClick(); }); });
    }

    bool ClicksOnMouseRelease() const override { return false; }

protected:
    void UpdateOwn(Property property) override {
        if (property == Property::Caption) widget_.setText(ToQString(button_.Caption()));
        if (property == Property::Style) widget_.setDefault(button_.Default());
    }

private:
    CommandButton& button_;
    QPushButton& widget_;
};

// Check box and option button: the click goes to the model, which sets the value; the widget
// then shows the model's value, also when Validate refused the click.
template <typename Kind, typename Button>
class ToggleView final : public WidgetView {
public:
    ToggleView(Kind& model, FormWindow& window)
        : WidgetView(model, window, Focusable(std::make_unique<Button>())),
          model_(model),
          widget_(static_cast<Button&>(*Widget())) {
        // Turned off so Qt does not uncheck sibling radio buttons by itself; the model sets each
        // button's value.
        widget_.setAutoExclusive(false);
        QObject::connect(&widget_, &Button::clicked, &widget_, [this] {
            Dispatch("Click", [this] { model_.UserClick(); });
            // Shows the model's value again, so a click that the model refused goes back.
            if (Window().Attached()) ShowValue();
        });
    }

    bool ClicksOnMouseRelease() const override { return false; }

protected:
    void UpdateOwn(Property property) override {
        if (property == Property::Caption) widget_.setText(ToQString(model_.Caption()));
        if (property == Property::Value) ShowValue();
    }

private:
    void ShowValue() {
        const QSignalBlocker blocker(widget_);
        if constexpr (std::is_same_v<Kind, CheckBox>) {
            // The third state is allowed only while the model's value is grayed.
            widget_.setTristate(model_.Value() == vbGrayed);
            widget_.setCheckState(model_.Value() == vbChecked  ? Qt::Checked
                                  : model_.Value() == vbGrayed ? Qt::PartiallyChecked
                                                               : Qt::Unchecked);
        } else {
            // The option button's value is taken as a bool: any non-zero value shows as checked.
            widget_.setChecked(model_.Value());
        }
    }

    Kind& model_;
    Button& widget_;
};

// List box, folder list and file list: a click on an entry is the model's selection (and its
// Click); the keys are the model's.
class ListView final : public WidgetView {
public:
    ListView(ListControl& list, FormWindow& window)
        : WidgetView(list, window, Focusable(std::make_unique<QListWidget>())),
          list_(list),
          widget_(static_cast<QListWidget&>(*Widget())) {
        widget_.setUniformItemSizes(true);
        // The entry is selected on the mouse press, and its row goes to the model's UserSelect.
        QObject::connect(&widget_, &QAbstractItemView::pressed, &widget_, [this](const QModelIndex& index) {
            Dispatch("Click", [this, row = index.row()] { list_.UserSelect(row); });
            if (Window().Attached()) ShowSelection();
        });
    }

    // The viewport is listed too, because the mouse events over the entries arrive there.
    std::vector<QWidget*> InputWidgets() const override { return {&widget_, widget_.viewport()}; }
    bool ClicksOnMouseRelease() const override { return false; }
    // Dragging over the entries moves the widget's mark, not the model's: it goes back.
    void AfterMouseRelease() override { ShowSelection(); }

protected:
    bool KeepsDefaultColors() const override { return true; }

    void UpdateOwn(Property property) override {
        switch (property) {
        case Property::List:
        case Property::Folder: ShowItems(); break;
        case Property::ListIndex:
        case Property::Value:
        case Property::Style: ShowSelection(); break;
        default: break;
        }
    }

private:
    // Only a ListBox has MultiSelect; folder and file lists always select one entry.
    const ListBox* AsListBox() const { return dynamic_cast<const ListBox*>(&list_); }
    bool MultiSelect() const {
        const ListBox* box = AsListBox();
        return box && box->MultiSelect() != ListBox::MultiSelectMode::None;
    }

    void ShowItems() {
        // A DirListBox shows folder names and a folder icon; the other lists show entries as they
        // stand.
        const bool folders = dynamic_cast<const DirListBox*>(&list_) != nullptr;
        ShowEntries(list_, widget_, folders ? FolderName : AsShown);
        if (folders) {
            const QIcon folder = widget_.style()->standardIcon(QStyle::SP_DirIcon);
            // Icons go on every entry each time, because ShowEntries may have rebuilt the list.
            for (int index = 0; index < widget_.count(); ++index) widget_.item(index)->setIcon(folder);
        }
        ShowSelection();
    }

    void ShowSelection() {
        const QSignalBlocker blocker(widget_);
        // The mode is set on every call, because a Style update can change MultiSelect.
        widget_.setSelectionMode(MultiSelect() ? QAbstractItemView::MultiSelection
                                               : QAbstractItemView::SingleSelection);
        if (MultiSelect()) {
            for (int index = 0; index < widget_.count(); ++index)
                widget_.item(index)->setSelected(AsListBox()->Selected(index));
            // NoUpdate moves the current row without changing the selection that was just built
            // from the model.
            widget_.setCurrentRow(list_.ListIndex(), QItemSelectionModel::NoUpdate);
        } else if (list_.ListIndex() >= 0 && list_.ListIndex() < widget_.count()) {
            widget_.setCurrentRow(list_.ListIndex());
        } else {
            widget_.clearSelection();
            widget_.setCurrentRow(-1);
        }
    }

    ListControl& list_;
    QListWidget& widget_;
};

// Opens the drop-down on F4 with no modifier, or on Alt with Down or Up.
bool OpensPopup(int keyCode, int shift) {
    return (keyCode == FKey(4) && shift == 0) || ((keyCode == vbKeyDown || keyCode == vbKeyUp) && shift == vbAltMask);
}

// Shows a combo box's text in an edit line, the caret and selection included.
void ShowComboText(const ComboBox& combo, QLineEdit& edit) {
    const QSignalBlocker blocker(edit);
    const QString text = ToQString(combo.Text());
    if (edit.text() != text) edit.setText(text);
    // Worked example: SelStart 2 with SelLength 3 gives the widget positions of model positions 2
    // and 5.
    const int start = ToWidgetPosition(combo.Text(), combo.SelStart());
    const int end = ToWidgetPosition(combo.Text(), combo.SelStart() + combo.SelLength());
    // A selection the edit line already shows keeps its direction, so Shift+arrows go on
    // from where they are.
    if (edit.hasSelectedText() && edit.selectionStart() == start && edit.selectionEnd() == end) return;
    // A zero-length selection shows only as the caret at start.
    if (end > start)
        edit.setSelection(start, end - start);
    else
        edit.setCursorPosition(start);
}

// The user moved the caret or the selection in a combo box's edit line. Mid-edit, the text
// still differs from the model's, and the edit itself reports the caret.
void ReportComboSelection(ComboBox& combo, const QLineEdit& edit, WidgetView& view, FormWindow& window) {
    if (edit.text() != ToQString(combo.Text())) return;
    // With no selection the caret is both ends, so the span's length is 0.
    const int start = edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
    const int end = edit.hasSelectedText() ? edit.selectionEnd() : start;
    const Span span = ModelSpan(edit.text(), start, end);
    // Nothing is dispatched when the model already holds this span, so repeated signals for the
    // same caret raise no event.
    if (span.start == combo.SelStart() && span.length == combo.SelLength()) return;
    // The event is named after the control with _SelChange, and the span becomes the model's
    // selection.
    window.Dispatch(view.Visual().Name() + "_SelChange", [&combo, span] { combo.UserSelect(span.start, span.length); });
}

// The drop-down combo and the drop-down list.
class ComboView final : public WidgetView {
public:
    ComboView(ComboBox& combo, FormWindow& window)
        : WidgetView(combo, window, Focusable(std::make_unique<QComboBox>())),
          combo_(combo),
          widget_(static_cast<QComboBox&>(*Widget())) {
        // NoInsert keeps Enter from adding the typed text to the list; the entries come only from
        // the model.
        widget_.setInsertPolicy(QComboBox::NoInsert);
        widget_.setMaxVisibleItems(8);
        // activated fires only on the user's choice, not on setCurrentIndex.
        QObject::connect(&widget_, &QComboBox::activated, &widget_, [this](int index) {
            Dispatch("Click", [this, index] { combo_.UserSelect(index); });
            if (Window().Attached()) ShowAll();
        });
        // Makes the widget editable at once for every style but DropdownList.
        ShowStyle();
    }

    std::vector<QWidget*> InputWidgets() const override {
        if (QLineEdit* edit = widget_.lineEdit()) return {&widget_, edit};
        return {&widget_};
    }
    // The popup keys always pass; other keys pass only while an edit line exists and lets them
    // through.
    bool PassesKey(int keyCode, int shift) const override {
        if (OpensPopup(keyCode, shift)) return true;
        return widget_.isEditable() && EditLinePassesKey(keyCode, shift);
    }
    bool ClicksOnMouseRelease() const override { return false; }

protected:
    bool KeepsDefaultColors() const override { return true; }

    void UpdateOwn(Property property) override {
        switch (property) {
        case Property::List: ShowItems(); break;
        case Property::ListIndex:
        case Property::Text:
        case Property::Selection: ShowAll(); break;
        case Property::Style:
            ShowStyle();
            ShowAll();
            break;
        default: break;
        }
    }

private:
    // Returns early when nothing changes, so signals are connected only when the widget turns
    // editable and so gains an edit line.
    void ShowStyle() {
        const bool editable = combo_.Style() != ComboStyle::DropdownList;
        if (widget_.isEditable() == editable) return;
        widget_.setEditable(editable);
        if (QLineEdit* edit = widget_.lineEdit()) {
            // Without the completer, Qt cannot finish typed text from the entries by itself; the
            // text stays what the user typed.
            widget_.setCompleter(nullptr);
            QObject::connect(edit, &QLineEdit::textEdited, &widget_, [this, edit](const QString& text) {
                Dispatch("Change", [this, edit, text] {
                    combo_.UserEdit(ToUtf8(text), ToModelPosition(text, edit->cursorPosition()));
                });
                if (Window().Attached()) ShowAll();
            });
            QObject::connect(edit, &QLineEdit::cursorPositionChanged, &widget_,
                             [this, edit] { ReportComboSelection(combo_, *edit, *this, Window()); });
            QObject::connect(edit, &QLineEdit::selectionChanged, &widget_,
                             [this, edit] { ReportComboSelection(combo_, *edit, *this, Window()); });
            Window().Watch(*this);
        }
    }

    void ShowItems() {
        ShowEntries(combo_, widget_, AsShown);
        ShowAll();
    }

    void ShowAll() {
        const QSignalBlocker blocker(widget_);
        // The edit line is null for a DropdownList, which has no text to show.
        QLineEdit* edit = widget_.lineEdit();
        {
            // setCurrentIndex changes the edit line's text and caret; blocking its signals keeps
            // this from reaching ReportComboSelection.
            const QSignalBlocker editBlocker(edit);
            // An index past the last entry shows no entry.
            widget_.setCurrentIndex(combo_.ListIndex() < widget_.count() ? combo_.ListIndex() : -1);
        }
        if (edit) ShowComboText(combo_, *edit);
    }

    ComboBox& combo_;
    QComboBox& widget_;
};

// The simple combo: an edit line over a list that is always open, in the box's whole height.
class SimpleComboView final : public WidgetView {
public:
    // A plain container holds the edit line above the list; both are its children and go with it.
    SimpleComboView(ComboBox& combo, FormWindow& window)
        : WidgetView(combo, window, Focusable(std::make_unique<QWidget>())),
          combo_(combo),
          edit_(*new QLineEdit(Widget())),
          list_(*new QListWidget(Widget())) {
        auto* layout = new QVBoxLayout(Widget());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(&edit_);
        layout->addWidget(&list_);
        // Focus on the control goes to the edit line, and the list never takes focus, so the keys
        // act on the text.
        Widget()->setFocusProxy(&edit_);
        list_.setFocusPolicy(Qt::NoFocus);
        QObject::connect(&edit_, &QLineEdit::textEdited, &edit_, [this](const QString& text) {
            Dispatch("Change",
                     [this, text] { combo_.UserEdit(ToUtf8(text), ToModelPosition(text, edit_.cursorPosition())); });
            if (Window().Attached()) ShowAll();
        });
        QObject::connect(&edit_, &QLineEdit::cursorPositionChanged, &edit_,
                         [this] { ReportComboSelection(combo_, edit_, *this, Window()); });
        QObject::connect(&edit_, &QLineEdit::selectionChanged, &edit_,
                         [this] { ReportComboSelection(combo_, edit_, *this, Window()); });
        // A press on an entry selects it in the model, which may also set the text shown again by
        // ShowAll.
        QObject::connect(&list_, &QAbstractItemView::pressed, &list_, [this](const QModelIndex& index) {
            Dispatch("Click", [this, row = index.row()] { combo_.UserSelect(row); });
            if (Window().Attached()) ShowAll();
        });
    }

    std::vector<QWidget*> InputWidgets() const override { return {&edit_, &list_, list_.viewport()}; }
    bool PassesKey(int keyCode, int shift) const override { return EditLinePassesKey(keyCode, shift); }
    bool ClicksOnMouseRelease() const override { return false; }

protected:
    bool KeepsDefaultColors() const override { return true; }

    void UpdateOwn(Property property) override {
        // Only the list part holds entries; the edit line is refreshed by ShowAll below.
        if (property == Property::List) ShowEntries(combo_, list_, AsShown);
        if (property == Property::List || property == Property::ListIndex || property == Property::Text ||
            property == Property::Selection)
            ShowAll();
    }

private:
    void ShowAll() {
        {
            const QSignalBlocker blocker(list_);
            // An index outside the list, including -1, clears the list's selection.
            if (combo_.ListIndex() >= 0 && combo_.ListIndex() < list_.count())
                list_.setCurrentRow(combo_.ListIndex());
            else
                list_.clearSelection();
        }
        ShowComboText(combo_, edit_);
    }

    ComboBox& combo_;
    QLineEdit& edit_;
    QListWidget& list_;
};

// The drive list: a drop-down of the drives.
class DriveView final : public WidgetView {
public:
    DriveView(DriveListBox& drives, FormWindow& window)
        : WidgetView(drives, window, Focusable(std::make_unique<QComboBox>())),
          drives_(drives),
          widget_(static_cast<QComboBox&>(*Widget())) {
        QObject::connect(&widget_, &QComboBox::activated, &widget_, [this](int index) {
            // Choosing a drive raises Change, not Click.
            Dispatch("Change", [this, index] { drives_.UserSelect(index); });
            if (Window().Attached()) ShowSelection();
        });
    }

    bool PassesKey(int keyCode, int shift) const override { return OpensPopup(keyCode, shift); }
    bool ClicksOnMouseRelease() const override { return false; }

protected:
    bool KeepsDefaultColors() const override { return true; }

    void UpdateOwn(Property property) override {
        // The drive list is rebuilt whole, with an icon on each drive, whenever the list or the
        // folder changes.
        if (property == Property::List || property == Property::Folder) {
            const QSignalBlocker blocker(widget_);
            widget_.clear();
            const QIcon drive = widget_.style()->standardIcon(QStyle::SP_DriveHDIcon);
            for (int index = 0; index < drives_.ListCount(); ++index)
                widget_.addItem(drive, ToQString(drives_.List(index)));
        }
        if (property == Property::List || property == Property::Folder || property == Property::ListIndex)
            ShowSelection();
    }

private:
    void ShowSelection() {
        const QSignalBlocker blocker(widget_);
        // An index past the last drive shows none.
        widget_.setCurrentIndex(drives_.ListIndex() < widget_.count() ? drives_.ListIndex() : -1);
    }

    DriveListBox& drives_;
    QComboBox& widget_;
};

// The picture box: a sunken box showing its picture at the top left, holding other controls
// inside its border.
class PictureBoxView final : public WidgetView {
public:
    // A focusable label with a sunken frame, showing its picture from the top left.
    PictureBoxView(PictureBox& box, FormWindow& window)
        : WidgetView(box, window, Focusable(std::make_unique<QLabel>())),
          box_(box),
          widget_(static_cast<QLabel&>(*Widget())) {
        widget_.setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        widget_.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    // Child controls are placed inside the frame, offset by its width on both axes.
    QPoint ContentOrigin() const override { return {widget_.frameWidth(), widget_.frameWidth()}; }

protected:
    void UpdateOwn(Property property) override {
        if (property != Property::Picture && property != Property::Style) return;
        const QPixmap pixmap = PixmapOf(box_.Picture());
        widget_.setPixmap(pixmap);
        // Worked example: a 32×32 picture in a frame 1 pixel wide resizes the box to 34×34; an
        // empty picture leaves the size alone.
        if (box_.AutoSize() && !pixmap.isNull())
            widget_.resize(pixmap.width() + 2 * widget_.frameWidth(), pixmap.height() + 2 * widget_.frameWidth());
    }

private:
    PictureBox& box_;
    QLabel& widget_;
};

class ImageView final : public WidgetView {
public:
    ImageView(Image& image, FormWindow& window)
        : WidgetView(image, window, Unfocusable(std::make_unique<QLabel>())),
          image_(image),
          widget_(static_cast<QLabel&>(*Widget())) {
        widget_.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

protected:
    bool Windowless() const override { return true; }

    void UpdateOwn(Property property) override {
        if (property == Property::Picture) widget_.setPixmap(PixmapOf(image_.Picture()));
        // With Stretch, the picture is scaled to the label's size.
        if (property == Property::Style) widget_.setScaledContents(image_.Stretch());
    }

private:
    Image& image_;
    QLabel& widget_;
};

// The timer has no widget: a Qt timer runs its clock.
class TimerView final : public ControlView {
public:
    // The window is the connection's context object, so the clock stops dispatching once the
    // window is destroyed. Each tick raises the control's _Timer event and calls Elapse.
    TimerView(Timer& timer, FormWindow& window) : ControlView(timer), timer_(timer) {
        QObject::connect(&clock_, &QTimer::timeout, &window,
                         [this, &window] { window.Dispatch(timer_.Name() + "_Timer", [this] { timer_.Elapse(); }); });
    }

    void Update(Property property) override {
        // Only the interval and the enabled state matter here; start also restarts a clock that is
        // already running.
        if (property != Property::Timer && property != Property::Enabled) return;
        if (timer_.Running())
            clock_.start(timer_.Interval());
        else
            clock_.stop();
    }

private:
    Timer& timer_;
    QTimer clock_;
};

}  // namespace

// Registers a view factory for each control name. TextBox and ComboBox choose their view when it
// is created, by MultiLine and by whether the style is SimpleCombo; ComboView then follows later
// changes between the other two styles.
void AddStandardViews(ViewRegistry& registry) {
    registry.Add("TextBox", [](Control& control, FormWindow& window) -> std::unique_ptr<ControlView> {
        auto& box = dynamic_cast<TextBox&>(control);
        if (box.MultiLine()) return std::make_unique<PlainTextView>(box, window);
        return std::make_unique<LineEditView>(box, window);
    });
    AddView<Label, LabelView>(registry, "Label");
    AddView<Frame, FrameView>(registry, "Frame");
    AddView<CommandButton, CommandButtonView>(registry, "CommandButton");
    AddView<CheckBox, ToggleView<CheckBox, QCheckBox>>(registry, "CheckBox");
    AddView<OptionButton, ToggleView<OptionButton, QRadioButton>>(registry, "OptionButton");
    AddView<ListBox, ListView>(registry, "ListBox");
    AddView<DirListBox, ListView>(registry, "DirListBox");
    AddView<FileListBox, ListView>(registry, "FileListBox");
    registry.Add("ComboBox", [](Control& control, FormWindow& window) -> std::unique_ptr<ControlView> {
        auto& combo = dynamic_cast<ComboBox&>(control);
        if (combo.Style() == ComboStyle::SimpleCombo) return std::make_unique<SimpleComboView>(combo, window);
        return std::make_unique<ComboView>(combo, window);
    });
    AddView<DriveListBox, DriveView>(registry, "DriveListBox");
    AddView<PictureBox, PictureBoxView>(registry, "PictureBox");
    AddView<Image, ImageView>(registry, "Image");
    AddView<Timer, TimerView>(registry, "Timer");
}

}  // namespace ui::qt
