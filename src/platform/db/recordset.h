#pragma once

#include "platform/db/tabledef.h"
#include "platform/vb/variant.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace db {

namespace detail {
class Connection;
}

// Values for the "?" of a SELECT, a statement or criteria, in order. Outside values always
// travel this way, never pasted into the text: rs.FindFirst("NOMECOMPLETO = ?", {name}).
using Params = std::vector<vb::Variant>;

enum class RecordsetType { Table = 1, Dynaset = 2, Snapshot = 4 };

enum class EditMode { None = 0, InProgress = 1, Add = 2 };

// Where a row stands in a recordset; good in the recordset that gave it and its clones.
struct Bookmark {
    std::int64_t row = 0;
    friend bool operator==(const Bookmark&, const Bookmark&) = default;
};

class Recordset;

namespace detail {
Recordset OpenRecordset(const std::shared_ptr<Connection>& connection, std::string_view source, RecordsetType type,
                        const Params& parameters);
}

// A field of the current row, read and assigned like the old Fields("NAME").
class FieldRef {
public:
    FieldRef(Recordset& recordset, std::string_view name) : recordset_(recordset), name_(name) {}
    operator vb::Variant() const;
    vb::Variant Value() const;
    FieldRef& operator=(const vb::Variant& value);

private:
    Recordset& recordset_;
    std::string name_;
};

// A set of rows of one table, with a current row.
//
// A table recordset holds every row of the table; a dynaset the rows of its SELECT. Both keep
// the rows they had when opened (and the rows they add, at the end): rows added by others
// appear on Requery. Rows come in the order of the SELECT's ORDER BY, else in the order of
// the table's primary index.
//
// A row shows its values as stored when it becomes current, so other users' changes to a
// member row are seen; a row deleted by another user is passed over. One allowance: a walk
// forward that goes on without a pause reads rows ahead of itself, and a row moved back to at
// once may be shown as it was read a moment before; such a row is at most 50 ms old. So a
// walk shows every save and rollback of this process (any database object, any record set)
// at once, but may miss, for those 50 ms, a save or delete by another process (another
// workstation) of a row it has just read. Move 0 and a bookmark read the row from the file. A save over a row
// shown that way loses nothing: Update refuses it (error 3197, or 3167 for a row deleted)
// when the stored row is no longer the one the Edit began from.
//
// Any other SELECT (several tables, GROUP BY, DISTINCT, expressions) gives a read-only
// snapshot: a copy of its rows taken at opening (and at Requery).
//
// RecordCount of a dynaset counts the rows visited so far (all of them after MoveLast), as
// the old engine did; a table recordset counts all its rows.
class Recordset {
public:
    Recordset();
    ~Recordset();
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;

    bool IsOpen() const { return impl_ != nullptr; }
    void Close();
    // A second recordset over the same rows with a current row of its own (none at first);
    // bookmarks of one are good in the other.
    Recordset Clone() const;
    RecordsetType Type() const;
    bool Updatable() const;
    // Re-reads which rows belong, then makes the first current.
    void Requery();

    bool Bof() const;
    bool Eof() const;
    // Error 3021 when there is no row to move to.
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    void Move(long rows);

    long RecordCount() const;
    // 0 for the first row; -1 without a current row.
    long AbsolutePosition() const;
    void SetAbsolutePosition(long position);
    // Where the current row stands among the rows counted so far, 0 to 100 (progress bars).
    float PercentPosition() const;

    Bookmark GetBookmark() const;
    void SetBookmark(const Bookmark& bookmark);  // error 3159 for a row not in the set
    Bookmark LastModified() const;               // the row last added or changed here

    // The first, last, next or previous row (from the current one) that meets the criteria,
    // in the old dialect with "?" for each parameter. When no row meets them, NoMatch is
    // true and the current row stays where it was.
    void FindFirst(std::string_view criteria, const Params& parameters = {});
    void FindLast(std::string_view criteria, const Params& parameters = {});
    void FindNext(std::string_view criteria, const Params& parameters = {});
    void FindPrevious(std::string_view criteria, const Params& parameters = {});
    bool NoMatch() const;

    // AddNew and Edit fill a copy buffer; Update stores it (checking size, Required,
    // AllowZeroLength and unique indexes) and leaves the current row where it was;
    // CancelUpdate drops it. Moving away drops it too.
    void AddNew();
    void Edit();
    void Update();
    void CancelUpdate();
    void Delete();
    EditMode GetEditMode() const;

    // The recordset's fields in order; names match without regard to case.
    int FieldCount() const;
    const FieldDef& Field(int index) const;
    vb::Variant Value(std::string_view field) const;
    vb::Variant Value(int index) const;
    void SetValue(std::string_view field, const vb::Variant& value);
    FieldRef operator[](std::string_view field) { return FieldRef(*this, field); }

    // The table behind the recordset.
    const std::string& TableName() const;

private:
    friend class PendingRow;
    friend Recordset detail::OpenRecordset(const std::shared_ptr<detail::Connection>&, std::string_view, RecordsetType,
                                           const Params&);
    struct Impl;
    explicit Recordset(std::unique_ptr<Impl> impl);
    Impl& Self() const;

    std::unique_ptr<Impl> impl_;
};

// Drops the row an AddNew or Edit began when the scope ends before Update stored it: an error
// between the two leaves no half-filled row for a later Update to store.
class PendingRow {
public:
    explicit PendingRow(Recordset& rows) : rows_(rows) {}
    ~PendingRow();
    PendingRow(const PendingRow&) = delete;
    PendingRow& operator=(const PendingRow&) = delete;

private:
    Recordset& rows_;
};

}  // namespace db
