/*
 * Shows the program's message boxes, input boxes and file dialogs as modal Qt dialogs over the
 * active window. Each request is first translated for Qt: an empty title becomes the application's
 * title, line breaks are normalized, buttons get captions and roles, and filter strings become
 * name filters. After every exec, LeaveWhenEnded throws ProgramEnd if End ran while the dialog was
 * open, so no answer is read. Otherwise the message box returns the clicked button's answer, the
 * input box returns the text or nullopt, and the file dialog returns a path passed through
 * fs::WindowsPath.
 */
#include "platform/ui/qt/qt_dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include "platform/fs/paths.h"
#include "platform/ui/application.h"
#include "platform/ui/qt/conversions.h"
#include "platform/ui/qt/screenshot.h"
#include "platform/vb/text.h"

namespace ui::qt {

namespace {

QString TitleOf(const std::string& title) { return ToQString(title.empty() ? App().Title() : title); }

// The old boxes broke lines at "\r\n", "\r" or "\n".
QString PromptOf(const std::string& prompt) {
    QString text = ToQString(prompt);
    // "\r\n" must be replaced first. Otherwise the single "\r" pass would turn "a\r\nb" into
    // "a\n\nb", which adds a blank line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Any icon value not listed here, including none at all, shows no icon.
QMessageBox::Icon IconOf(int icon) {
    switch (icon) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// The role decides how Qt places and treats the button. OK, Abort, Retry and Ignore all take
// AcceptRole.
QMessageBox::ButtonRole RoleOf(MsgBoxResult button) {
    switch (button) {
    case vbCancel: return QMessageBox::RejectRole;
    case vbNo: return QMessageBox::NoRole;
    case vbYes: return QMessageBox::YesRole;
    default: return QMessageBox::AcceptRole;
    }
}

// Esc answers only a box with a Cancel button or a single button, and only such a box has a
// close button, as on the old desktop; Qt would take No for them.
class MessageBox final : public QMessageBox {
public:
    MessageBox(QWidget* parent, bool escapes) : QMessageBox(parent), escapes_(escapes) {
        // CustomizeWindowHint drops the default frame buttons, so the box keeps only its title.
        if (!escapes_) setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Esc is swallowed for such a box, so Qt never answers it with a fallback button.
        if (!escapes_ && event->matches(QKeySequence::Cancel)) return;
        QMessageBox::keyPressEvent(event);
    }
    // A close request from the window system is ignored unless the box can escape.
    void closeEvent(QCloseEvent* event) override {
        if (escapes_)
            QMessageBox::closeEvent(event);
        else
            event->ignore();
    }

private:
    bool escapes_;
};

// The old boxes widened to show their whole title. Qt's boxes size themselves to their
// layout, so the room goes into the layout as an empty row.
void WidenToTitle(QDialog& box) {
    // A box without a layout is left at its own size.
    QLayout* layout = box.layout();
    if (!layout) return;
    const QMargins margins = layout->contentsMargins();
    // The margins are subtracted so that the layout's full width reaches the caption's client
    // width. For example, a caption needing 300 with margins of 10 on each side gives a spacer 280
    // wide. The spacer has no height, and its Minimum policy keeps it from shrinking.
    auto* room = new QSpacerItem(ClientWidthForCaption(box.windowTitle()) - margins.left() - margins.right(), 0,
                                 QSizePolicy::Minimum, QSizePolicy::Minimum);
    // In a grid, the spacer becomes a new last row spanning every column, so it shares no row with
    // the box's own cells.
    if (auto* grid = qobject_cast<QGridLayout*>(layout))
        grid->addItem(room, grid->rowCount(), 0, 1, grid->columnCount());
    else
        layout->addItem(room);
}

// The file list's sizes and dates in the program's locale; Qt writes them in the system's,
// which follows LANG.
class FileListInProgramLocale final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        // Only the display text changes. Other roles, and a source that is not a QFileSystemModel,
        // pass through unchanged.
        if (role != Qt::DisplayRole || !files) return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        switch (index.column()) {
        case kSizeColumn:
            // Folders show an empty size.
            if (files->isDir(source)) return QString();
            // QLocale() is the application's default locale, not the system's.
            return QLocale().formattedDataSize(files->size(source));
        case kDateColumn: return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        default: return QIdentityProxyModel::data(index, role);
        }
    }

private:
    static constexpr int kSizeColumn = 1;
    static constexpr int kDateColumn = 3;
};

// The box was closed by End: the handler that showed it stops too.
void LeaveWhenEnded() {
    // This is called right after exec returns, before any result is read.
    if (App().HasEnded()) throw ProgramEnd{};
}

}  // namespace

// These captions also become the buttons' object names. A value not listed gives an empty string.
QString ButtonCaption(MsgBoxResult button) {
    switch (button) {
    case vbOK: return QStringLiteral("OK");
    case vbCancel: return QStringLiteral("Cancelar");
    case vbAbort: return QStringLiteral("Anular");
    case vbRetry: return QStringLiteral("Repetir");
    case vbIgnore: return QStringLiteral("Ignorar");
    case vbYes: return QStringLiteral("Sim");
    case vbNo: return QStringLiteral("Não");
    }
    return {};
}

// Pairs of description and pattern become Qt filters. "Text|*.txt;*.log|All|*.*" gives "Text
// (*.txt *.log)" and "All (*.*)". A trailing description with no pattern is dropped, and
// semicolons become the spaces Qt uses between patterns.
QStringList NameFilters(std::string_view filter) {
    QStringList filters;
    const std::vector<std::string> parts = vb::Split(filter, "|");
    for (std::size_t at = 0; at + 1 < parts.size(); at += 2) {
        QString patterns = ToQString(parts[at + 1]);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << ToQString(parts[at]) + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return filters;
}

MsgBoxResult QtDialogs::ShowMessage(const MessageBoxRequest& request) {
    const std::vector<MsgBoxResult> answers = request.Buttons();
    const bool cancels = std::ranges::find(answers, vbCancel) != answers.end();
    MessageBox box(QApplication::activeWindow(), cancels || answers.size() == 1);
    box.setWindowTitle(TitleOf(request.title));
    box.setTextFormat(Qt::PlainText);
    box.setText(PromptOf(request.prompt));
    box.setIcon(IconOf(request.Icon()));
    std::vector<QPushButton*> buttons;
    for (const MsgBoxResult answer : answers) {
        QPushButton* button = box.addButton(ButtonCaption(answer), RoleOf(answer));
        button->setObjectName(ButtonCaption(answer));
        buttons.push_back(button);
        // Esc and the close button answer with Cancel, or with the only button.
        if (answer == vbCancel || answers.size() == 1) box.setEscapeButton(button);
    }
    // DefaultButton counts from 1, so 2 with three buttons selects index 1. A value of 0 wraps to
    // a huge size_t and falls back to the first button.
    const auto defaultIndex = static_cast<std::size_t>(request.DefaultButton() - 1);
    box.setDefaultButton(buttons[defaultIndex < buttons.size() ? defaultIndex : 0]);
    WidenToTitle(box);
    box.exec();
    LeaveWhenEnded();
    // If no added button was clicked, the answer is Cancel when present, otherwise the first
    // answer.
    for (std::size_t at = 0; at < buttons.size(); ++at)
        if (box.clickedButton() == buttons[at]) return answers[at];
    return cancels ? vbCancel : answers.front();
}

std::optional<std::string> QtDialogs::AskText(const InputBoxRequest& request) {
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(TitleOf(request.title));
    dialog.setLabelText(PromptOf(request.prompt));
    dialog.setTextValue(ToQString(request.defaultText));
    // Hidden the way a text box with a password character hides its text.
    dialog.setTextEchoMode(request.masked ? QLineEdit::Password : QLineEdit::Normal);
    // The input box uses the same captions as the message boxes.
    dialog.setOkButtonText(ButtonCaption(vbOK));
    dialog.setCancelButtonText(ButtonCaption(vbCancel));
    WidenToTitle(dialog);
    const int result = dialog.exec();
    LeaveWhenEnded();
    // Cancel or close gives nullopt, which stays distinct from empty text that was accepted.
    if (result != QDialog::Accepted) return std::nullopt;
    return ToUtf8(dialog.textValue());
}

std::optional<std::string> QtDialogs::ChooseFile(const FileDialogRequest& request) {
    QString folder;
    if (!request.initialFolder.empty()) {
        // If FindHostPath finds no host folder, the starting folder stays empty and is left to Qt.
        if (const auto host = fs::FindHostPath(request.initialFolder)) folder = QString::fromStdString(host->string());
    }
    // Without a title, the dialog is named after its mode in the program's language.
    const QString title = request.title.empty()
                              ? (request.save ? QStringLiteral("Salvar como") : QStringLiteral("Abrir"))
                              : ToQString(request.title);
    QFileDialog dialog(QApplication::activeWindow(), title, folder);
    // Qt's own dialog speaks the program's language; the desktop's would follow LANG.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The dialog owns the proxy as its parent, so the proxy goes with it.
    dialog.setProxyModel(new FileListInProgramLocale(&dialog));
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving accepts a name that does not exist yet, while opening requires one existing file.
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = NameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // filterIndex counts from 1. A value of 0, or one past the end, selects the first filter.
        const int index = request.filterIndex - 1;
        dialog.selectNameFilter(filters.at(index >= 0 && index < filters.size() ? index : 0));
    }
    // Only the second part of SplitLastComponent is preselected, and the folder comes from
    // initialFolder.
    if (!request.fileName.empty()) dialog.selectFile(ToQString(fs::SplitLastComponent(request.fileName).second));
    const int result = dialog.exec();
    LeaveWhenEnded();
    // Cancel, or an accept with nothing selected, gives nullopt.
    if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    // The first selected file is handed back through fs::WindowsPath rather than as a host path.
    return fs::WindowsPath(ToUtf8(dialog.selectedFiles().front()));
}

}  // namespace ui::qt
