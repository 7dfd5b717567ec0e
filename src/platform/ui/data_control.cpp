/*
 * Runs a bound-data control. DataRecordset passes reads to the open record set and sends moves,
 * finds and adds through the control's Perform: Validate, then the bound controls' edits written
 * or dropped, the step, the refill and Reposition. Update, Delete and Close raise Validate too,
 * then do their own step. The control holds the database, the record set, and pointers to its
 * bound controls and views; the views hear of replaced rows and of each new current row. Failures
 * in steps the user or the form starts go to the Error event, while calls from code let them
 * propagate.
 */
#include "platform/ui/data_control.h"

#include <algorithm>

#include "platform/db/engine_errors.h"
#include "platform/db/read_batch.h"
#include "platform/fs/paths.h"
#include "platform/ui/data_binding.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/errors.h"
#include "platform/vb/text.h"

namespace ui {

namespace {

bool IsTextField(const db::FieldDef& field) {
    return field.type == db::FieldType::Text || field.type == db::FieldType::Memo;
}

}  // namespace

// ---- DataRecordset

db::Recordset& DataRecordset::Inner() const {
    // Every member but IsOpen comes through here, so using a closed record set raises the engine's
    // ObjectClosed error.
    if (!control_.inner_.IsOpen()) db::Raise(db::err::ObjectClosed);
    return control_.inner_;
}

bool DataRecordset::IsOpen() const { return control_.inner_.IsOpen(); }
db::RecordsetType DataRecordset::Type() const { return Inner().Type(); }
bool DataRecordset::Updatable() const { return Inner().Updatable(); }
bool DataRecordset::Bof() const { return Inner().Bof(); }
bool DataRecordset::Eof() const { return Inner().Eof(); }
long DataRecordset::RecordCount() const { return Inner().RecordCount(); }
long DataRecordset::AbsolutePosition() const { return Inner().AbsolutePosition(); }
float DataRecordset::PercentPosition() const { return Inner().PercentPosition(); }
db::Bookmark DataRecordset::GetBookmark() const { return Inner().GetBookmark(); }
db::Bookmark DataRecordset::LastModified() const { return Inner().LastModified(); }
bool DataRecordset::NoMatch() const { return Inner().NoMatch(); }
db::EditMode DataRecordset::GetEditMode() const { return Inner().GetEditMode(); }
int DataRecordset::FieldCount() const { return Inner().FieldCount(); }
const db::FieldDef& DataRecordset::Field(int index) const { return Inner().Field(index); }
vb::Variant DataRecordset::Value(std::string_view field) const { return Inner().Value(field); }
vb::Variant DataRecordset::Value(int index) const { return Inner().Value(index); }
const std::string& DataRecordset::TableName() const { return Inner().TableName(); }
db::Recordset DataRecordset::Clone() const { return Inner().Clone(); }

void DataRecordset::MoveFirst() {
    // The lambda runs only once Validate has allowed the move and the pending edits were written
    // or dropped.
    control_.Perform(vbDataActionMoveFirst, [this] { Inner().MoveFirst(); });
}

void DataRecordset::MoveLast() {
    control_.Perform(vbDataActionMoveLast, [this] { Inner().MoveLast(); });
}

void DataRecordset::MoveNext() {
    control_.Perform(vbDataActionMoveNext, [this] { Inner().MoveNext(); });
}

void DataRecordset::MovePrevious() {
    control_.Perform(vbDataActionMovePrevious, [this] { Inner().MovePrevious(); });
}

void DataRecordset::SetBookmark(const db::Bookmark& bookmark) {
    control_.Perform(vbDataActionBookmark, [this, bookmark] { Inner().SetBookmark(bookmark); });
}

void DataRecordset::FindFirst(std::string_view criteria, const db::Params& parameters) {
    // Capturing by reference holds because Perform runs the step before it returns.
    control_.Perform(vbDataActionFind, [&] { Inner().FindFirst(criteria, parameters); });
}

void DataRecordset::FindLast(std::string_view criteria, const db::Params& parameters) {
    control_.Perform(vbDataActionFind, [&] { Inner().FindLast(criteria, parameters); });
}

void DataRecordset::FindNext(std::string_view criteria, const db::Params& parameters) {
    control_.Perform(vbDataActionFind, [&] { Inner().FindNext(criteria, parameters); });
}

void DataRecordset::FindPrevious(std::string_view criteria, const db::Params& parameters) {
    control_.Perform(vbDataActionFind, [&] { Inner().FindPrevious(criteria, parameters); });
}

void DataRecordset::AddNew() {
    control_.Perform(vbDataActionAddNew, [this] { Inner().AddNew(); });
}

void DataRecordset::Edit() {
    // A new edit begins, so field names that code set in an earlier edit must no longer keep the
    // bound controls out.
    Inner().Edit();
    control_.setByCode_.clear();
}

void DataRecordset::Update() {
    // Checked before Validate, so an Update with no edit under way raises UpdateWithoutEdit and
    // fires no event.
    if (Inner().GetEditMode() == db::EditMode::None) db::Raise(db::err::UpdateWithoutEdit);
    bool save = false;
    // If the handler clears save, WriteRow(false) still stores the row, but only with the values
    // set by code, and the controls keep their change flags.
    if (!control_.AskValidate(vbDataActionUpdate, save)) return;
    control_.WriteRow(save);
    // Views re-read the rows, but the current row is not shown again.
    control_.RowsReplaced();
}

void DataRecordset::CancelUpdate() {
    Inner().CancelUpdate();
    control_.setByCode_.clear();
}

void DataRecordset::SetValue(std::string_view field, const vb::Variant& value) {
    Inner().SetValue(field, value);
    // Stored upper-cased, as WriteRow upper-cases the bound field too, so letter case does not
    // matter when a control is kept from overwriting it.
    control_.setByCode_.insert(vb::UCase(field));
}

void DataRecordset::Delete() {
    db::Recordset& inner = Inner();
    bool save = false;
    if (!control_.AskValidate(vbDataActionDelete, save)) return;
    if (inner.GetEditMode() != db::EditMode::None) inner.CancelUpdate();
    inner.Delete();
    // The controls lose their change flags but keep showing the deleted row's values until the
    // next refill.
    control_.DropEdits();
    control_.RowsReplaced();
}

void DataRecordset::Requery() {
    // Called only for its check, so a closed record set raises before any edit is dropped.
    Inner();
    control_.DropEdits();
    control_.inner_.Requery();
    control_.RowsReplaced();
    control_.ShowFirstRow();
}

void DataRecordset::Close() {
    Inner();
    bool save = false;
    if (!control_.AskValidate(vbDataActionClose, save)) return;
    // A refused write throws here, before CloseRecordset, so the record set stays open with its
    // edits.
    control_.WritePending(save);
    control_.CloseRecordset();
}

// ---- DataControl

DataControl::DataControl(Form& form, std::string name, std::optional<int> index)
    : VisualControl(form, std::move(name), index) {}

DataControl::~DataControl() {
    // Detached so that their destructors, which call Unbind while they still have a source, never
    // reach this control.
    for (BoundControl* control : bound_) control->source_ = nullptr;
    // A copy, because a view's DataSourceGone may call RemoveView, which erases from views_.
    const auto views = views_;
    for (DataView* view : views) view->DataSourceGone();
}

void DataControl::SetCaption(std::string caption) {
    if (caption_ == caption) return;
    caption_ = std::move(caption);
    Changed(Property::Caption);
}

void DataControl::SetDatabaseName(std::string path) {
    databaseName_ = std::move(path);
    // Clearing handedIn_ makes the next Refresh open the named source instead of re-reading a
    // record set handed in.
    handedIn_ = false;
}

void DataControl::SetRecordSource(std::string source, db::Params parameters) {
    recordSource_ = std::move(source);
    parameters_ = std::move(parameters);
    handedIn_ = false;
}

void DataControl::SetRecordset(db::Recordset recordset) {
    if (HasRecordset()) {
        bool save = false;
        // If the handler cancels, the new record set is not taken and the old one stays current
        // with its edits.
        if (!AskValidate(vbDataActionClose, save)) return;
        WritePending(save);
    }
    inner_ = std::move(recordset);
    handedIn_ = true;
    setByCode_.clear();
    RowsReplaced();
    ShowFirstRow();
}

void DataControl::Refresh() {
    DropEdits();
    // A handed-in record set is re-read in place after any edit under way is cancelled; otherwise
    // Open rebuilds database and record set from the names.
    if (handedIn_ && HasRecordset()) {
        if (inner_.GetEditMode() != db::EditMode::None) inner_.CancelUpdate();
        inner_.Requery();
    } else {
        Open();
    }
    RowsReplaced();
    ShowFirstRow();
}

void DataControl::UpdateRecord() {
    if (!HasRecordset()) db::Raise(db::err::ObjectClosed);
    // With no edit under way and no changed control, WriteRow returns without touching the row.
    WriteRow(true);
    RowsReplaced();
}

void DataControl::UpdateControls() {
    DropEdits();
    ShowCurrentRow();
}

void DataControl::UserMove(int action) {
    if (!Enabled() || !HasRecordset()) return;
    // Held for the whole move, including the writes and the refill.
    const db::ReadBatch batch;
    // An empty record set ignores the arrows, except while a new row is being added.
    if (inner_.Bof() && inner_.Eof() && inner_.GetEditMode() != db::EditMode::Add) return;
    try {
        switch (action) {
        case vbDataActionMoveFirst: Perform(action, [this] { inner_.MoveFirst(); }); break;
        case vbDataActionMoveLast: Perform(action, [this] { inner_.MoveLast(); }); break;
        case vbDataActionMovePrevious:
            // At the beginning this arrow does nothing at all: no Validate, no write and no
            // Reposition.
            if (inner_.Bof()) return;
            Perform(action, [this] {
                inner_.MovePrevious();
                // With BofAction::MoveFirst, stepping back past the first row lands on it again.
                if (inner_.Bof() && bofAction_ == ui::BofAction::MoveFirst) inner_.MoveFirst();
            });
            break;
        case vbDataActionMoveNext:
            if (inner_.Eof()) return;
            Perform(action, [this] {
                inner_.MoveNext();
                // Past the last row, EofAction::AddNew adds a row only on an updatable set;
                // otherwise, as with MoveLast, the last row becomes current again. Example: AddNew
                // on a read-only set moves back to the last row. EofAction::Eof stays past the
                // end.
                if (!inner_.Eof()) return;
                if (eofAction_ == ui::EofAction::AddNew && inner_.Updatable())
                    inner_.AddNew();
                else if (eofAction_ != ui::EofAction::Eof)
                    inner_.MoveLast();
            });
            break;
        // Any other number raises 380, which the catch below reports like a failed move.
        default: vb::Raise(err::InvalidPropertyValue);
        }
    } catch (const vb::RuntimeError& error) {
        // A refused write threw before the step ran, so the row is still current with its edits.
        ReportError(error.Number(), error.Description());
    }
}

void DataControl::AddView(DataView& view) { views_.push_back(&view); }

void DataControl::RemoveView(DataView& view) { std::erase(views_, &view); }

void DataControl::FormLoaded() {
    // Opens only when nothing is open and both names are set, so a record set handed in before the
    // load is kept.
    if (HasRecordset() || recordSource_.empty() || databaseName_.empty()) return;
    try {
        Open();
        RowsReplaced();
        ShowFirstRow();
    } catch (const vb::RuntimeError& error) {
        ReportError(error.Number(), error.Description());
    }
}

bool DataControl::FormUnloading() {
    if (HasRecordset()) {
        bool save = false;
        // Returning false keeps the form open when Validate cancels or the write is refused.
        if (!AskValidate(vbDataActionUnload, save)) return false;
        try {
            WritePending(save);
        } catch (const vb::RuntimeError& error) {
            ReportError(error.Number(), error.Description());
            return false;
        }
        CloseRecordset();
    }
    // Also when the window's code closed the record set itself: a closed window keeps no
    // file open, or compacting finds it in use.
    if (database_.IsOpen()) database_.Close();
    return true;
}

void DataControl::Bind(BoundControl& control) {
    bound_.push_back(&control);
    ShowInControl(control);
}

void DataControl::Unbind(BoundControl& control) { std::erase(bound_, &control); }

void DataControl::ShowInControl(BoundControl& control) {
    if (!HasRecordset() || control.DataField().empty()) return;
    vb::Variant value = vb::Null{};
    try {
        // An edit under way counts as a row even at BOF or EOF, so a new row's values show;
        // outside the rows the control gets Null.
        const bool onRow = inner_.GetEditMode() != db::EditMode::None || (!inner_.Bof() && !inner_.Eof());
        if (onRow) value = inner_.Value(control.DataField());
    } catch (const vb::RuntimeError&) {
        // A field the record set lacks, or a row deleted meanwhile: the control shows nothing.
    }
    control.ShowFieldValue(value);
}

bool DataControl::AnyChanged() const {
    return std::any_of(bound_.begin(), bound_.end(), [](const BoundControl* control) {
        // Only controls with a field name count, as only those are ever written.
        return control->DataChanged() && !control->DataField().empty();
    });
}

bool DataControl::AskValidate(int action, bool& save) {
    int asked = action;
    // Save starts as whether any control changed, and the handler may flip it; of all the actions
    // the handler may set, only vbDataActionCancel stops the step.
    save = AnyChanged();
    RaiseEvent(Validate, asked, save);
    return asked != vbDataActionCancel;
}

void DataControl::WritePending(bool save) {
    if (!HasRecordset()) return;
    const db::EditMode mode = inner_.GetEditMode();
    // Example: with save true but no changed control and no edit, nothing is written and only the
    // flags are reset below.
    if (save && (AnyChanged() || mode != db::EditMode::None)) {
        WriteRow(true);
        return;
    }
    // The edit is abandoned and the controls' edits forgotten, though the controls keep what they
    // show.
    if (mode != db::EditMode::None) inner_.CancelUpdate();
    DropEdits();
}

void DataControl::WriteRow(bool withControls) {
    const bool changed = withControls && AnyChanged();
    if (inner_.GetEditMode() == db::EditMode::None) {
        if (!changed) return;
        inner_.Edit();
        setByCode_.clear();
    }
    for (BoundControl* control : bound_) {
        if (!withControls) break;
        if (!control->DataChanged() || control->DataField().empty()) continue;
        // A field that code set during this edit keeps the code's value.
        if (setByCode_.contains(vb::UCase(control->DataField()))) continue;
        inner_.SetValue(control->DataField(), ValueForField(control->DataField(), control->FieldValue()));
    }
    // Taken before Update so that it reflects the row as it was being edited.
    const bool added = inner_.GetEditMode() == db::EditMode::Add;
    inner_.Update();
    setByCode_.clear();
    // Without the controls, their change flags stay set, so their edits are not lost.
    if (withControls)
        for (BoundControl* control : bound_) control->Filled();
    // The row just added stays on screen, so that the controls and the current row agree.
    if (added) inner_.SetBookmark(inner_.LastModified());
}

void DataControl::DropEdits() {
    setByCode_.clear();
    for (BoundControl* control : bound_) control->Filled();
}

template <typename Step>
void DataControl::Perform(int action, Step step) {
    if (!HasRecordset()) db::Raise(db::err::ObjectClosed);
    bool save = false;
    if (!AskValidate(action, save)) return;
    // Worked out before WritePending resets the change flags; the views hear of replaced rows only
    // when something was stored.
    const bool wrote = save && (AnyChanged() || inner_.GetEditMode() != db::EditMode::None);
    // If this throws, the step never runs and the row stays current with its edits.
    WritePending(save);
    if (wrote) RowsReplaced();
    step();
    if (action == vbDataActionFind && inner_.NoMatch()) return;
    ShowCurrentRow();
    RaiseEvent(Reposition);
}

void DataControl::Open() {
    CloseRecordset();
    // Opened afresh each time, so that a changed name or way of opening takes effect.
    if (database_.IsOpen()) database_.Close();
    // The windows name the file by its Windows path.
    const auto host = fs::FindHostPath(databaseName_);
    // The host path is used when fs::FindHostPath finds one, else the name as it stands;
    // exclusive_ and readOnly_ apply only at this opening.
    database_ = db::Database::Open(host ? host->string() : databaseName_, db::OpenOptions{exclusive_, readOnly_});
    inner_ = database_.OpenRecordset(recordSource_, recordsetType_, parameters_);
    handedIn_ = false;
}

void DataControl::ShowFirstRow() {
    // An empty set is not moved, but it still refills the controls with Null and raises
    // Reposition.
    if (inner_.IsOpen() && !(inner_.Bof() && inner_.Eof())) inner_.MoveFirst();
    ShowCurrentRow();
    RaiseEvent(Reposition);
}

void DataControl::ShowCurrentRow() {
    // A copy with a membership check, because ShowFieldValue raises the control's event, and its
    // handler may unbind controls.
    const auto controls = bound_;
    for (BoundControl* control : controls)
        if (std::find(bound_.begin(), bound_.end(), control) != bound_.end()) ShowInControl(*control);
    Changed(Property::Rows);
    const auto views = views_;
    for (DataView* view : views) view->DataCurrentRowChanged();
}

void DataControl::RowsReplaced() {
    // A copy, since a view may remove itself while it is told.
    const auto views = views_;
    for (DataView* view : views) view->DataRowsChanged();
}

void DataControl::CloseRecordset() {
    if (!inner_.IsOpen()) return;
    inner_.Close();
    setByCode_.clear();
    // The change flags are cleared so that no stale edit is written into a later record set.
    for (BoundControl* control : bound_) control->Filled();
    RowsReplaced();
}

vb::Variant DataControl::ValueForField(std::string_view field, vb::Variant value) const {
    // Only an empty text is changed; other values, non-empty texts included, go in as they are.
    if (!value.IsString() || !value.Get<std::string>()->empty()) return value;
    for (int index = 0; index < inner_.FieldCount(); ++index) {
        const db::FieldDef& definition = inner_.Field(index);
        // Example: an empty text for a Date field becomes Null, but it stays empty for Text or
        // Memo, or when the record set has no field by that name.
        if (db::SameName(definition.name, field) && !IsTextField(definition)) return vb::Null{};
    }
    return value;
}

void DataControl::RunForUser(const std::function<void()>& step) {
    const db::ReadBatch batch;
    try {
        step();
    } catch (const vb::RuntimeError& error) {
        ReportError(error.Number(), error.Description());
    }
}

void DataControl::ReportError(int number, const std::string& description) {
    // The box shows only if the handler leaves vbDataErrDisplay; any other answer silences it.
    int response = vbDataErrDisplay;
    RaiseEvent(Error, number, response);
    if (response == vbDataErrDisplay) MsgBox(description, vbExclamation);
}

}  // namespace ui
