#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/database.h"
#include "platform/ui/control.h"

namespace ui {

class BoundControl;
class DataControl;

// The actions that the data control's Validate event names, as the old control numbered
// them. A handler sets the action to vbDataActionCancel to stop it.
enum DataAction : int {
    vbDataActionCancel = 0,
    vbDataActionMoveFirst = 1,
    vbDataActionMovePrevious = 2,
    vbDataActionMoveNext = 3,
    vbDataActionMoveLast = 4,
    vbDataActionAddNew = 5,
    vbDataActionUpdate = 6,
    vbDataActionDelete = 7,
    vbDataActionFind = 8,
    vbDataActionBookmark = 9,
    vbDataActionClose = 10,
    vbDataActionUnload = 11,
};

// What the Error event's handler answers: go on quietly, or let the control show its box.
enum DataErrResponse : int { vbDataErrContinue = 0, vbDataErrDisplay = 1 };

// What the navigation arrows do past the first or the last row.
enum class BofAction { MoveFirst = 0, Bof = 1 };
enum class EofAction { MoveLast = 0, Eof = 1, AddNew = 2 };

// A view of a data control's rows (the data grid): told when the rows were replaced or
// written, and when another row became current.
class DataView {
public:
    virtual ~DataView() = default;
    virtual void DataRowsChanged() = 0;
    virtual void DataCurrentRowChanged() = 0;
    virtual void DataSourceGone() = 0;
};

// The data control's record set as the window's code reaches it (Data1.Recordset). Reading
// goes straight to the record set. Whatever leaves or writes the current row goes through
// the control as the old one did: Validate with the action first (the changed bound
// controls are written unless the handler cancels or clears Save), then the step, then the
// bound controls show the new row and Reposition follows. A write that the database
// refuses throws its error to the caller, and the row stays current with its edits.
class DataRecordset {
public:
    bool IsOpen() const;
    db::RecordsetType Type() const;
    bool Updatable() const;
    bool Bof() const;
    bool Eof() const;
    long RecordCount() const;
    long AbsolutePosition() const;
    float PercentPosition() const;
    db::Bookmark GetBookmark() const;
    db::Bookmark LastModified() const;
    bool NoMatch() const;
    db::EditMode GetEditMode() const;
    int FieldCount() const;
    const db::FieldDef& Field(int index) const;
    vb::Variant Value(std::string_view field) const;
    vb::Variant Value(int index) const;
    const std::string& TableName() const;
    // A second record set over the same rows, with a current row of its own.
    db::Recordset Clone() const;

    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    void SetBookmark(const db::Bookmark& bookmark);
    // Without a match the current row stays and no Reposition follows.
    void FindFirst(std::string_view criteria, const db::Params& parameters = {});
    void FindLast(std::string_view criteria, const db::Params& parameters = {});
    void FindNext(std::string_view criteria, const db::Params& parameters = {});
    void FindPrevious(std::string_view criteria, const db::Params& parameters = {});
    // The new row's defaults show in the bound controls.
    void AddNew();
    void Edit();
    // Validate with vbDataActionUpdate; the changed bound controls go into the row with the
    // values set by code, which win for the fields they set. A new row stays current.
    void Update();
    void CancelUpdate();
    void SetValue(std::string_view field, const vb::Variant& value);
    // The row goes and the bound controls' edits with it; no Reposition, as before.
    void Delete();
    // Re-reads the rows (edits not written are dropped) and shows the first.
    void Requery();
    // Validate with vbDataActionClose (pending edits written), then the control holds no
    // record set; the bound controls keep what they show.
    void Close();

private:
    friend class DataControl;
    explicit DataRecordset(DataControl& control) : control_(control) {}
    db::Recordset& Inner() const;

    DataControl& control_;
};

// The bound-data control: a record source on a database file, a current row shown in the
// bound controls, and the navigation arrows with a caption between them.
//
// The record source opens when the form has loaded (or at Refresh from code), and the first
// row becomes current. Every change of current row fills the bound controls (raising their
// Change or Click) and then raises Reposition. Before the current row is left, added to,
// deleted, found away from, closed or unloaded, Validate(action, save) is raised with save
// telling whether any bound control changed; the changed values are then written.
//
// A failure while none of the window's code runs (the arrows, the opening after the load,
// the unload) raises Error(dataErr, response); with vbDataErrDisplay the control shows the
// engine's description in a box of its own. A refused write never loses the edit: the move
// or the unload does not happen and the row stays on screen with its values. A handler that
// answers vbDataErrContinue should tell the user itself, or the refusal goes unseen.
class DataControl : public VisualControl {
public:
    DataControl(Form& form, std::string name, std::optional<int> index = std::nullopt);
    ~DataControl() override;

    std::string_view TypeName() const override { return "Data"; }
    vb::Variant DefaultValue() const override { return caption_; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);

    const std::string& DatabaseName() const { return databaseName_; }
    void SetDatabaseName(std::string path);
    // A table name or a SELECT; outside values in the SELECT as "?" with their parameters.
    // Takes effect at the next Refresh.
    const std::string& RecordSource() const { return recordSource_; }
    void SetRecordSource(std::string source, db::Params parameters = {});
    db::RecordsetType RecordsetType() const { return recordsetType_; }
    void SetRecordsetType(db::RecordsetType type) { recordsetType_ = type; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool Exclusive() const { return exclusive_; }
    void SetExclusive(bool exclusive) { exclusive_ = exclusive; }
    ui::BofAction BofAction() const { return bofAction_; }
    void SetBofAction(ui::BofAction action) { bofAction_ = action; }
    ui::EofAction EofAction() const { return eofAction_; }
    void SetEofAction(ui::EofAction action) { eofAction_ = action; }

    DataRecordset& Recordset() { return recordset_; }
    const DataRecordset& Recordset() const { return recordset_; }
    // The database the record source is open on, for the window's own queries; closed while
    // the control holds no record source of its own opening.
    db::Database& Database() { return database_; }
    // Hands a record set to the control, in place of the one it held (closed first as by
    // Recordset().Close()); its first row becomes current. Refresh re-reads this one until
    // the record source is set again.
    void SetRecordset(db::Recordset recordset);

    // Opens the record source again (or re-reads a record set handed in); edits not written
    // are dropped and the first row becomes current. Errors go to the caller.
    void Refresh();
    // Writes the bound controls into the current row without Validate; a new row stays
    // current. Errors go to the caller, and the row keeps its edits.
    void UpdateRecord();
    // Shows the current row again in the bound controls, dropping their edits.
    void UpdateControls();

    // Raised before the current row is left or written. Hides VisualControl::Validate: a data
    // control never holds the focus.
    std::function<void(int& action, bool& save)> Validate;
    std::function<void()> Reposition;
    std::function<void(int dataErr, int& response)> Error;

    // The navigation arrows: vbDataActionMoveFirst to vbDataActionMoveLast.
    void UserMove(int action);

    const std::vector<BoundControl*>& BoundControls() const { return bound_; }
    void AddView(DataView& view);
    void RemoveView(DataView& view);

protected:
    void FormLoaded() override;
    bool FormUnloading() override;

private:
    friend class DataRecordset;
    friend class BoundControl;
    friend class DataGrid;

    void Bind(BoundControl& control);
    void Unbind(BoundControl& control);
    void ShowInControl(BoundControl& control);

    bool HasRecordset() const { return inner_.IsOpen(); }
    bool AnyChanged() const;
    // Validate with `action`; false when the handler cancelled. `save` receives the answer.
    bool AskValidate(int action, bool& save);
    // Writes the changed bound controls (and a new row) when `save`, else drops them.
    void WritePending(bool save);
    // Stores the row being edited (or the changed controls into the current row); with
    // `withControls`, the changed bound controls go in, except where code set the field.
    void WriteRow(bool withControls);
    void DropEdits();
    // Validate, write, `step`, then show the row and raise Reposition.
    template <typename Step>
    void Perform(int action, Step step);
    void Open();
    void ShowFirstRow();
    void ShowCurrentRow();
    void RowsReplaced();
    void CloseRecordset();
    void ReportError(int number, const std::string& description);
    // Runs a step the user asked for: a failure goes to the Error event.
    void RunForUser(const std::function<void()>& step);
    // A value for a field: an empty text is Null in a field that does not hold text.
    vb::Variant ValueForField(std::string_view field, vb::Variant value) const;

    std::string caption_;
    std::string databaseName_;
    std::string recordSource_;
    db::Params parameters_;
    db::RecordsetType recordsetType_ = db::RecordsetType::Dynaset;
    bool readOnly_ = false;
    bool exclusive_ = false;
    ui::BofAction bofAction_ = ui::BofAction::MoveFirst;
    ui::EofAction eofAction_ = ui::EofAction::MoveLast;

    db::Database database_;
    db::Recordset inner_;
    bool handedIn_ = false;
    // Fields that code set since the row's edit began: bound controls do not overwrite them.
    std::set<std::string> setByCode_;
    DataRecordset recordset_{*this};
    std::vector<BoundControl*> bound_;
    std::vector<DataView*> views_;
};

}  // namespace ui
