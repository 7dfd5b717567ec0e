/*
 * Implements Recordset on top of a shared RecordSource and its own Members. Opening picks a table
 * source or a snapshot, then LoadMembers reads the rowids inside one ReadScope, and Restart makes
 * the first live row current. Moves and finds go from position to position through Fetch, which
 * skips deleted members, reads the row through the kept RowReader and records the visit. AddNew or
 * Edit fill an edit buffer, SetValue changes it, and Update validates it and then inserts or
 * stores it inside a WriteScope. Delete removes the row and marks its position deleted. FieldRef
 * and PendingRow forward to the same Impl.
 */
#include "platform/db/recordset.h"

#include "platform/db/connection.h"
#include "platform/db/engine_errors.h"
#include "platform/db/file_state.h"
#include "platform/db/find_cache.h"
#include "platform/db/members.h"
#include "platform/db/record_source.h"
#include "platform/db/row_reader.h"
#include "platform/db/sqltext.h"
#include "platform/db/values.h"
#include "platform/vb/text.h"

#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace db {

// The name is resolved anew on each read, so the value follows the current row or the edit buffer
// at that moment.
FieldRef::operator vb::Variant() const { return recordset_.Value(name_); }

vb::Variant FieldRef::Value() const { return recordset_.Value(name_); }

// Goes through SetValue, with its checks and its coercion to the field's type.
FieldRef& FieldRef::operator=(const vb::Variant& value) {
    recordset_.SetValue(name_, value);
    return *this;
}

namespace {

// Reads that go together (the members, the file's version, the first row) take the file's
// lock once between them instead of once each, and see the file in one state. Left alone
// inside a transaction already open, a read batch's among them. Only reads run inside:
// nothing is left to commit.
class ReadScope {
public:
    explicit ReadScope(detail::Connection& connection) : connection_(connection) {
        // Joining first means a batch's read transaction, if one opens, already counts as open,
        // and this scope then begins none of its own.
        connection_.JoinReadBatch();
        open_ = sqlite3_get_autocommit(connection.Handle()) != 0;
        if (open_) connection_.Exec("BEGIN");
    }
    ~ReadScope() {
        sqlite3* const handle = connection_.Handle();
        // Nothing to end when this scope began nothing, or when the transaction has already ended.
        if (!open_ || sqlite3_get_autocommit(handle)) return;
        // Never left open: a write that followed would find a transaction it did not begin.
        if (sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;

private:
    detail::Connection& connection_;
    bool open_ = false;
};

}  // namespace

struct Recordset::Impl {
    // kept is declared after source and is built from the member source; it must stay declared
    // after it.
    explicit Impl(std::shared_ptr<const detail::RecordSource> from, detail::Members rows = {})
        : source(std::move(from)), members(std::move(rows)), kept(source) {}

    // What the set reads and which rows belong to it: a clone shares the one and copies the
    // other whole.
    std::shared_ptr<const detail::RecordSource> source;
    detail::Members members;

    // The current row and the edit under way; a clone starts without.
    long pos = -1;
    // The current row's values, one per table field; they are read only while pos is on a live
    // member.
    std::vector<vb::Variant> row;
    EditMode mode = EditMode::None;
    // The edit's values, by table field index; original holds the row as Edit found it, for the
    // conflict check in Store.
    std::vector<vb::Variant> buffer;
    std::vector<vb::Variant> original;
    bool noMatch = false;
    // 0 means nothing has been added or saved through this set.
    std::int64_t lastModified = 0;

    // Statements kept prepared and values kept from earlier reads of one source, each with
    // its own rule for when it stands for a fresh read: a clone, and a snapshot copied again,
    // start with none.
    struct Kept {
        explicit Kept(const std::shared_ptr<const detail::RecordSource>& source)
            : probe(source->connection), reader(source) {}
        detail::FileStateProbe probe;
        detail::RowReader reader;
        detail::FindCache finds;
        detail::Statement insert;  // prepared on the first AddNew
    } kept;

    detail::Connection& Link() const { return *source->connection; }
    const TableDef& Table() const { return source->table; }
    long Size() const { return members.Size(); }
    // pos runs from -1 (before the first row) to Size() (past the last); only a live member in
    // between is a row.
    bool OnRow() const { return pos >= 0 && pos < Size() && !members.Deleted(pos); }

    void Requery() {
        if (source->IsSnapshot()) {
            source = source->SnapshotAgain();
            // The kept statements and caches belong to the old copy and must be replaced with it;
            // a table source is kept as it is.
            kept = Kept(source);
        }
        LoadMembers();
    }

    // Requery when nothing in the file changed since the members were read: they would come
    // back the same, so only the position starts again.
    bool RestartIfUnchanged() {
        // A snapshot's copy never changes, so it must be taken again; members changed by Add or
        // Delete would not come back as they are.
        if (source->IsSnapshot() || !members.AsRead()) return false;
        const ReadScope scope(Link());
        // Compared inside the scope, so the state and the first row read by Restart are taken
        // under one lock.
        if (!(kept.probe.Now() == members.ReadAt())) return false;
        // Visits are forgotten so that a dynaset's RecordCount counts again from the start.
        members.ForgetVisits();
        Restart();
        return true;
    }

    void LoadMembers() {
        const ReadScope scope(Link());
        // Taken before the rowids, in the same transaction, so it is the state those rowids were
        // read in.
        const detail::FileState readAt = kept.probe.Now();
        std::vector<std::int64_t> rowids;
        ReserveMembers(rowids);
        detail::Statement query(Link(), source->membershipSql);
        query.BindAll(source->parameters);
        while (query.Step()) rowids.push_back(sqlite3_column_int64(query.Handle(), 0));
        // Reload also clears the deleted marks, the visits and the rowid index.
        members.Reload(std::move(rowids), readAt);
        Restart();
    }

    // A whole table's row ids come in one read: room for them is made once, from the table's
    // highest row id, rather than grown and copied into fresh memory a few times over while
    // they come, which a large table's first opening in a process paid most.
    void ReserveMembers(std::vector<std::int64_t>& rowids) {
        if (source->highestSql.empty()) return;
        detail::Statement highest(Link(), source->highestSql);
        // On an empty table max(rowid) is NULL, read as 0, so the bound test below skips the
        // reservation.
        if (!highest.Step()) return;
        // Row ids far beyond any count of rows (kept from an imported file) bound nothing.
        constexpr std::int64_t kMostReserved = std::int64_t{1} << 24;
        const std::int64_t bound = sqlite3_column_int64(highest.Handle(), 0);
        if (bound > 0 && bound <= kMostReserved) rowids.reserve(static_cast<std::size_t>(bound));
    }

    void Restart() {
        mode = EditMode::None;
        pos = -1;
        // Leaves pos on the first live row, or at Size() when there is none.
        SeekForward(0);
    }

    // Makes row p current; false (nothing changed) when it was deleted.
    bool Fetch(long p, bool fresh = false) {
        // A member deleted through this set is skipped without a read.
        if (members.Deleted(p)) return false;
        std::vector<vb::Variant> values;
        // A false from the reader also leaves pos, row and mode as they were.
        if (!kept.reader.Read(members, p, values, fresh)) return false;
        row = std::move(values);
        pos = p;
        // The visit feeds VisitedCount, which is a dynaset's RecordCount.
        members.Visit(p);
        mode = EditMode::None;
        return true;
    }

    bool SeekForward(long from) {
        for (long p = std::max(from, 0L); p < Size(); ++p)
            if (Fetch(p)) return true;
        // pos = Size() is the EOF state.
        pos = Size();
        mode = EditMode::None;
        return false;
    }

    bool SeekBackward(long from) {
        // With no members the start is -1 and the loop does not run.
        for (long p = std::min(from, Size() - 1); p >= 0; --p)
            if (Fetch(p)) return true;
        // pos = -1 is the BOF state.
        pos = -1;
        mode = EditMode::None;
        return false;
    }

    void RequireRow() const {
        // Out of range is reported first; a position on a member deleted here gives RecordDeleted.
        if (pos < 0 || pos >= Size()) Raise(err::NoCurrentRecord);
        if (members.Deleted(pos)) Raise(err::RecordDeleted);
    }

    void RequireUpdatable() const {
        if (!source->updatable) Raise(err::ReadOnly);
    }

    void Find(std::string_view criteria, const Params& params, bool forward, long after) {
        const ReadScope scope(Link());
        // The matching positions come back sorted (the bound searches need that), and the file
        // state taken now is passed in with them.
        const std::vector<long>& positions = kept.finds.Matching(*source, members, criteria, params, kept.probe.Now());
        if (forward) {
            // Forward tries matches strictly after `after`. FindFirst passes -1, so every match
            // counts; with matches {2, 5, 9} and after 5, only 9 is tried.
            for (auto p = std::upper_bound(positions.begin(), positions.end(), after); p != positions.end(); ++p)
                if (Fetch(*p)) return Found(true);
        } else {
            // Backward tries matches strictly before `after`, nearest first. With {2, 5, 9} and
            // after 5, lower_bound stops at 5 and --p yields 2; FindLast passes Size(), so every
            // match counts.
            for (auto p = std::lower_bound(positions.begin(), positions.end(), after); p != positions.begin();)
                if (Fetch(*--p)) return Found(true);
        }
        // With no match the current row stays as it was, since a failed Fetch changes nothing.
        Found(false);
    }

    void Found(bool found) { noMatch = !found; }

    // An edit checks the fields it can change; a new row, every field it stores.
    void Validate() const {
        const auto& fields = Table().Fields();
        const IndexDef* primary = Table().PrimaryIndex();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const FieldDef& field = fields[i];
            if (field.IsAutoIncrement()) continue;
            // An edit does not check fields the set does not show; a new row checks all fields
            // except counters.
            if (mode == EditMode::InProgress && !source->Shows(static_cast<int>(i))) continue;
            const vb::Variant& value = buffer[i];
            const std::string qualified = Table().Name() + "." + field.name;
            if (const auto* text = value.Get<std::string>()) {
                // Only Text fields have a length limit, measured by vb::Len against the field's
                // size.
                if (field.type == FieldType::Text && vb::Len(*text) > field.size) Raise(err::FieldTooSmall);
                // An empty string is refused in any field that does not allow zero length.
                if (text->empty() && !field.allowZeroLength) Raise(err::ZeroLength, qualified);
            }
            if (value.IsNull()) {
                if (field.required) Raise(err::RequiredField, qualified);
                // A Null is refused in any field named in the primary index, matched by SameName.
                if (primary && std::any_of(primary->fields.begin(), primary->fields.end(),
                                           [&](const std::string& f) { return SameName(f, field.name); }))
                    Raise(err::PrimaryKeyNull);
            }
        }
    }

    // The next number of the table's counter, taken at once (as the old engine did at
    // AddNew, so that the new row's number can be read before it is saved). A number taken
    // and not saved is not given again.
    vb::Variant ReserveCounter() {
        const std::string name = Table().Name();
        detail::WriteScope scope(Link());
        // The next number is one past the larger of the stored sequence value and the highest
        // rowid, each 0 when missing. With seq 7 and highest rowid 10 it is 11; on an empty table
        // with no sequence row it is 1.
        detail::Statement last(Link(),
                               "SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE name = ?1), 0), "
                               "coalesce((SELECT max(rowid) FROM " +
                                   detail::Quote(name) + "), 0))");
        last.Bind(1, name);
        last.Step();
        const std::int64_t next = sqlite3_column_int64(last.Handle(), 0) + 1;
        // The read is reset before the writes that follow on the same connection.
        last.Reset();
        const char* const writes[] = {"UPDATE sqlite_sequence SET seq = ?1 WHERE name = ?2",
                                      "INSERT INTO sqlite_sequence (name, seq) VALUES (?2, ?1)"};
        for (const char* sql : writes) {
            detail::Statement write(Link(), sql);
            sqlite3_bind_int64(write.Handle(), 1, next);
            write.Bind(2, name);
            write.Step();
            // The UPDATE is tried first; when no sequence row exists it changes nothing, and the
            // INSERT makes one. sqlite3_changes counts only the last statement.
            if (sqlite3_changes(Link().Handle()) > 0) break;
        }
        // The number is committed here, at AddNew, before Update ever runs.
        scope.Commit();
        return detail::Coerce(FieldType::Long, static_cast<double>(next));
    }

    void PrepareInsert() {
        const auto& fields = Table().Fields();
        std::string names;
        std::string marks;
        // Every field is listed, counters included, so placeholder i + 1 takes buffer[i].
        for (std::size_t i = 0; i < fields.size(); ++i) {
            names += (names.empty() ? "" : ", ") + detail::Quote(fields[i].name);
            marks += marks.empty() ? "?" : ", ?";
        }
        kept.insert = detail::Statement(
            Link(), "INSERT INTO " + detail::Quote(Table().Name()) + " (" + names + ") VALUES (" + marks + ")");
    }

    void Insert() {
        // Prepared once, on the first Insert, and reused afterwards.
        if (!kept.insert.Handle()) PrepareInsert();
        detail::Statement& insert = kept.insert;
        detail::WriteScope scope(Link());
        // Reset before rebinding so the prepared statement can run again.
        insert.Reset();
        for (std::size_t i = 0; i < buffer.size(); ++i) insert.Bind(static_cast<int>(i + 1), buffer[i]);
        insert.Step();
        // The rowid of the row this connection just inserted becomes the new member.
        const std::int64_t rowid = sqlite3_last_insert_rowid(Link().Handle());
        scope.Commit();

        // A set at EOF stays at EOF: with Size 5 and pos 5, pos becomes 6 after the add. Any other
        // current row stays current.
        const bool wasPastEnd = pos >= Size();
        members.Add(rowid);
        if (wasPastEnd) pos = Size();
        lastModified = rowid;
        mode = EditMode::None;
    }

    void Store() {
        const std::int64_t rowid = members.RowidAt(pos);
        detail::WriteScope scope(Link());
        std::vector<vb::Variant> stored;
        // Read inside the write scope, so the check and the UPDATE see the same state of the row.
        if (!kept.reader.ReadStored(rowid, stored)) {
            mode = EditMode::None;
            Raise(err::RecordDeleted);
        }
        // Another user saved this row since Edit read it: refuse rather than overwrite.
        if (stored != original) {
            // The row the other user saved becomes current before the error, and the edit ends.
            row = std::move(stored);
            mode = EditMode::None;
            Raise(err::WriteConflict);
        }
        const auto& fields = Table().Fields();
        std::string assignments;
        std::vector<std::size_t> changed;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            // Only changed fields are written; with none, no UPDATE runs, but the commit and the
            // row update still do.
            if (buffer[i] == original[i]) continue;
            assignments += (assignments.empty() ? "" : ", ") + detail::Quote(fields[i].name) + " = ?";
            changed.push_back(i);
        }
        if (!changed.empty()) {
            detail::Statement update(
                Link(), "UPDATE " + detail::Quote(Table().Name()) + " SET " + assignments + " WHERE rowid = ?");
            for (std::size_t k = 0; k < changed.size(); ++k) update.Bind(static_cast<int>(k + 1), buffer[changed[k]]);
            // The rowid binds after the changed values: with two changed fields it is parameter 3.
            sqlite3_bind_int64(update.Handle(), static_cast<int>(changed.size() + 1), rowid);
            update.Step();
        }
        scope.Commit();
        // The current row takes the saved values without reading them back.
        row = buffer;
        lastModified = rowid;
        mode = EditMode::None;
    }
};

namespace {

std::string Unbracketed(std::string_view name) {
    std::string trimmed = vb::Trim(name);
    // One pair of outer brackets is removed after trimming: " [Order Details] " becomes Order
    // Details.
    if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']')
        trimmed = trimmed.substr(1, trimmed.size() - 2);
    return trimmed;
}

}  // namespace

Recordset detail::OpenRecordset(const std::shared_ptr<Connection>& connection, std::string_view source,
                                RecordsetType type, const Params& parameters) {
    std::optional<SimpleSelect> select;
    if (IsSelect(source)) {
        // A SELECT cannot be opened as a table.
        if (type == RecordsetType::Table) Raise(err::InvalidArgument);
        select = ParseSimpleSelect(source);
        // Any SELECT that is not a simple one on one table becomes a snapshot, translated with no
        // table to refer to.
        if (!select) {
            auto impl = std::make_unique<Recordset::Impl>(
                RecordSource::Snapshot(connection, TranslateSql(source, nullptr), type, parameters));
            impl->LoadMembers();
            return Recordset(std::move(impl));
        }
    } else {
        // A bare name opens the whole table, every field, in primary order.
        select = SimpleSelect{Unbracketed(source), {}, {}, {}};
    }
    // The table's layout, its members and first row in one look at the file.
    const ReadScope scope(*connection);
    auto impl = std::make_unique<Recordset::Impl>(RecordSource::OfTable(connection, *select, type, parameters));
    impl->LoadMembers();
    return Recordset(std::move(impl));
}

Recordset::Recordset() = default;
Recordset::Recordset(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;

Recordset::Impl& Recordset::Self() const {
    // A closed or moved-from set raises ObjectClosed.
    if (!impl_) Raise(err::ObjectClosed);
    return *impl_;
}

void Recordset::Close() {
    // Called for its check: closing an already closed set raises.
    Self();
    impl_.reset();
}

Recordset Recordset::Clone() const {
    const Impl& self = Self();
    // The clone shares the source and copies the members; its position, edit and kept statements
    // start fresh, with pos -1 and no row fetched.
    return Recordset(std::make_unique<Impl>(self.source, self.members));
}

RecordsetType Recordset::Type() const { return Self().source->type; }
bool Recordset::Updatable() const { return Self().source->updatable; }
const std::string& Recordset::TableName() const { return Self().Table().Name(); }

void Recordset::Requery() {
    Impl& self = Self();
    // The cheap restart is tried first; only a changed file, a snapshot or changed members read
    // everything again.
    if (!self.RestartIfUnchanged()) self.Requery();
}

bool Recordset::Bof() const {
    const Impl& self = Self();
    return self.members.LiveCount() == 0 || self.pos < 0;
}

bool Recordset::Eof() const {
    const Impl& self = Self();
    return self.members.LiveCount() == 0 || self.pos >= self.Size();
}

void Recordset::MoveFirst() {
    Impl& self = Self();
    if (self.members.LiveCount() == 0) Raise(err::NoCurrentRecord);
    self.SeekForward(0);
}

void Recordset::MoveLast() {
    Impl& self = Self();
    if (self.members.LiveCount() == 0) Raise(err::NoCurrentRecord);
    // Marked before the seek, so a dynaset counts every member from here on.
    self.members.VisitAll();
    self.SeekBackward(self.Size() - 1);
}

// A row just deleted is still a place to move on from, also when it was the last one left:
// only moving past the end (or the start) is refused.
void Recordset::MoveNext() {
    Impl& self = Self();
    // Moving on from a deleted row is allowed; only moving from EOF is refused.
    if (self.pos >= self.Size()) Raise(err::NoCurrentRecord);
    self.SeekForward(self.pos + 1);
}

void Recordset::MovePrevious() {
    Impl& self = Self();
    if (self.pos < 0 || self.Size() == 0) Raise(err::NoCurrentRecord);
    self.SeekBackward(self.pos - 1);
}

void Recordset::Move(long rows) {
    Impl& self = Self();
    if (!self.OnRow()) Raise(err::NoCurrentRecord);
    if (rows == 0) {
        // Move(0) reads the current row afresh.
        self.Fetch(self.pos, true);
        return;
    }
    // One live row per step, stopping early at EOF: Move(3) with two rows ahead ends at EOF.
    for (; rows > 0 && !Eof(); --rows) self.SeekForward(self.pos + 1);
    for (; rows < 0 && !Bof(); ++rows) self.SeekBackward(self.pos - 1);
}

long Recordset::RecordCount() const {
    const Impl& self = Self();
    // A table counts its live members; other types count the members visited so far.
    return self.source->type == RecordsetType::Table ? self.members.LiveCount() : self.members.VisitedCount();
}

long Recordset::AbsolutePosition() const {
    const Impl& self = Self();
    // -1 off a row and while a new row is being added.
    if (!self.OnRow() || self.mode == EditMode::Add) return -1;
    return self.members.LiveRank(self.pos);
}

void Recordset::SetAbsolutePosition(long position) {
    Impl& self = Self();
    if (position < 0 || position >= self.members.LiveCount()) Raise(err::InvalidArgument);
    // PositionOfLive lands on a live member, so this raises only when the reader fails.
    if (!self.Fetch(self.members.PositionOfLive(position))) Raise(err::RecordDeleted);
}

float Recordset::PercentPosition() const {
    const long position = AbsolutePosition();
    const long count = RecordCount();
    // Guards the division: rank 3 of 12 gives 25.
    if (position < 0 || count == 0) return 0.0f;
    return 100.0f * static_cast<float>(position) / static_cast<float>(count);
}

Bookmark Recordset::GetBookmark() const {
    const Impl& self = Self();
    self.RequireRow();
    // A bookmark is the rowid, so it finds the same row in a clone, which holds the same members.
    return Bookmark{self.members.RowidAt(self.pos)};
}

void Recordset::SetBookmark(const Bookmark& bookmark) {
    Impl& self = Self();
    // The lowest position holding that rowid is used.
    const std::vector<long> found = self.members.PositionsOf({bookmark.row});
    if (found.empty()) Raise(err::InvalidBookmark);
    if (!self.Fetch(found.front(), true)) Raise(err::RecordDeleted);
}

Bookmark Recordset::LastModified() const {
    const Impl& self = Self();
    if (self.lastModified == 0) Raise(err::NoCurrentRecord);
    return Bookmark{self.lastModified};
}

void Recordset::FindFirst(std::string_view criteria, const Params& parameters) {
    Self().Find(criteria, parameters, true, -1);
}

void Recordset::FindLast(std::string_view criteria, const Params& parameters) {
    Self().Find(criteria, parameters, false, Self().Size());
}

void Recordset::FindNext(std::string_view criteria, const Params& parameters) {
    Impl& self = Self();
    // From pos -1 this acts as FindFirst, and FindPrevious from Size() as FindLast.
    self.Find(criteria, parameters, true, self.pos);
}

void Recordset::FindPrevious(std::string_view criteria, const Params& parameters) {
    Impl& self = Self();
    self.Find(criteria, parameters, false, self.pos);
}

bool Recordset::NoMatch() const { return Self().noMatch; }

void Recordset::AddNew() {
    Impl& self = Self();
    self.RequireUpdatable();
    const auto& fields = self.Table().Fields();
    self.buffer.assign(fields.size(), vb::Null{});
    for (std::size_t i = 0; i < fields.size(); ++i)
        self.buffer[i] = fields[i].IsAutoIncrement() ? self.ReserveCounter()
                                                     : detail::Coerce(fields[i].type, fields[i].defaultValue);
    self.mode = EditMode::Add;
}

void Recordset::Edit() {
    Impl& self = Self();
    self.RequireUpdatable();
    self.RequireRow();
    // original keeps the row as it stands now, for Store's comparison.
    self.buffer = self.row;
    self.original = self.row;
    self.mode = EditMode::InProgress;
}

void Recordset::Update() {
    Impl& self = Self();
    if (self.mode == EditMode::None) Raise(err::UpdateWithoutEdit);
    // A failed check raises with the mode still set, so the edit can be corrected and retried.
    self.Validate();
    if (self.mode == EditMode::Add)
        self.Insert();
    else
        self.Store();
}

void Recordset::CancelUpdate() {
    Impl& self = Self();
    if (self.mode == EditMode::None) Raise(err::UpdateWithoutEdit);
    // The buffer is left as it was but no longer read; the current row is untouched.
    self.mode = EditMode::None;
}

void Recordset::Delete() {
    Impl& self = Self();
    self.RequireUpdatable();
    self.RequireRow();
    // The set stays on the deleted position, so reading a value raises RecordDeleted until a move.
    self.mode = EditMode::None;
    detail::WriteScope scope(self.Link());
    detail::Statement remove(self.Link(), "DELETE FROM " + detail::Quote(self.Table().Name()) + " WHERE rowid = ?");
    sqlite3_bind_int64(remove.Handle(), 1, self.members.RowidAt(self.pos));
    remove.Step();
    scope.Commit();
    // Marked only after the commit, so a delete that fails leaves the members as they were.
    self.members.MarkDeleted(self.pos);
}

EditMode Recordset::GetEditMode() const { return Self().mode; }

PendingRow::~PendingRow() {
    // Any edit still pending on an open set is ended.
    if (rows_.impl_) rows_.impl_->mode = EditMode::None;
}

// Only shown fields count; Field maps an index among them to the table's field.
int Recordset::FieldCount() const { return static_cast<int>(Self().source->visible.size()); }

const FieldDef& Recordset::Field(int index) const {
    const Impl& self = Self();
    if (index < 0 || index >= FieldCount()) Raise(err::ItemNotFound);
    const detail::RecordSource& source = *self.source;
    return source.table.Fields()[static_cast<std::size_t>(source.visible[static_cast<std::size_t>(index)])];
}

vb::Variant Recordset::Value(std::string_view field) const {
    const Impl& self = Self();
    const auto index = static_cast<std::size_t>(self.source->FieldIndex(field));
    // While editing, values come from the buffer, even when there is no current row.
    if (self.mode != EditMode::None) return self.buffer[index];
    self.RequireRow();
    return self.row[index];
}

vb::Variant Recordset::Value(int index) const { return Value(Field(index).name); }

void Recordset::SetValue(std::string_view field, const vb::Variant& value) {
    Impl& self = Self();
    const auto index = static_cast<std::size_t>(self.source->FieldIndex(field));
    // The name is resolved first, so an unknown field raises 3265 before the edit check.
    if (self.mode == EditMode::None) Raise(err::UpdateWithoutEdit);
    const FieldDef& definition = self.Table().Fields()[index];
    if (definition.IsAutoIncrement()) Raise(err::FieldNotUpdatable);
    // The value is coerced to the field's type at assignment, not at Update.
    self.buffer[index] = detail::Coerce(definition.type, value);
}

}  // namespace db
