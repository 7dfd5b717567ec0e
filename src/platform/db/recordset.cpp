#include "platform/db/recordset.h"

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/sqltext.h"
#include "platform/db/values.h"
#include "platform/vb/text.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <optional>
#include <unordered_map>

namespace db {

FieldRef::operator vb::Variant() const { return recordset_.Value(name_); }

vb::Variant FieldRef::Value() const { return recordset_.Value(name_); }

FieldRef& FieldRef::operator=(const vb::Variant& value) {
    recordset_.SetValue(name_, value);
    return *this;
}

namespace {

// The copy of a snapshot's rows: a temporary table of the connection, dropped when the last
// recordset reading it (a clone, say) goes.
struct TemporaryTable {
    std::shared_ptr<detail::Connection> connection;
    std::string name;

    ~TemporaryTable() {
        try {
            connection->Exec("DROP TABLE IF EXISTS temp." + detail::Quote(name));
        } catch (const vb::RuntimeError&) {
            // The connection's temporary tables go with it anyway.
        }
    }
};

// Reads that go together (the members, the file's version, the first row) take the file's
// lock once between them instead of once each, and see the file in one state. Left alone
// inside a transaction already open. Only reads run inside: nothing is left to commit.
class ReadScope {
public:
    explicit ReadScope(detail::Connection& connection)
        : connection_(connection), open_(sqlite3_get_autocommit(connection.Handle()) != 0) {
        if (open_) connection_.Exec("BEGIN");
    }
    ~ReadScope() {
        sqlite3* const handle = connection_.Handle();
        if (!open_ || sqlite3_get_autocommit(handle)) return;
        // Never left open: a write that followed would find a transaction it did not begin.
        if (sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;

private:
    detail::Connection& connection_;
    bool open_;
};

}  // namespace

struct Recordset::Impl {
    // Declared before the statements, so that they are released first.
    std::shared_ptr<detail::Connection> connection;
    std::shared_ptr<TemporaryTable> snapshot;
    detail::Statement fetch;  // every field of one row, by rowid
    detail::Statement insert;  // prepared on the first AddNew

    TableDef table{""};
    std::vector<int> visible;  // the recordset's fields, as indexes into the table's
    std::vector<char> untyped;  // fields of a snapshot that no table field stands behind
    RecordsetType type = RecordsetType::Dynaset;
    bool updatable = false;
    std::string membershipSql;
    // The highest row id of the table whose rows are all members; empty for a part of one.
    std::string highestSql;
    Params parameters;

    std::vector<std::int64_t> members;
    std::size_t baseSize = 0;  // members from the opening; the rest were added here
    std::vector<char> deleted;
    std::vector<long> deletedPositions;  // sorted
    // Where a member stands: found by binary search in the members themselves while they are
    // in row order (a table, or a dynaset ordered by its key), else in a sorted copy made at
    // the first need.
    bool membersAscending = true;
    std::vector<std::pair<std::int64_t, long>> positionIndex;
    // Finds answered by a pass over the members since they were read: a set searched again
    // and again gets its index.
    int passesOverMembers = 0;

    long pos = -1;
    long highWater = -1;
    std::vector<vb::Variant> row;

    EditMode mode = EditMode::None;
    std::vector<vb::Variant> buffer;
    std::vector<vb::Variant> original;

    bool noMatch = false;
    std::int64_t lastModified = 0;

    // What the file held when the members were read, and the rows that met the last find's
    // criteria (positions, in order): while neither the file nor the members change, a find
    // in a loop (FindNext after FindNext) reads them again instead of searching the table.
    detail::Statement dataVersion;
    struct State {
        std::int64_t fileVersion = -1;
        std::int64_t ownChanges = -1;
        std::uint64_t rollbacks = 0;
        friend bool operator==(const State&, const State&) = default;
    };
    State loadedAt;
    std::uint64_t membersVersion = 0;
    struct Matches {
        std::string criteria;
        Params parameters;
        State state;
        std::uint64_t membersVersion = 0;
        std::vector<long> positions;
    };
    std::optional<Matches> lastFind;

    // Changes committed by other connections show in the file's data version, this
    // connection's own in its count of changes, and changes undone in the rollbacks.
    State Now() {
        if (!dataVersion.Handle()) dataVersion = detail::Statement(*connection, "PRAGMA data_version");
        dataVersion.Reset();
        State state;
        if (dataVersion.Step()) state.fileVersion = sqlite3_column_int64(dataVersion.Handle(), 0);
        dataVersion.Reset();
        state.ownChanges = sqlite3_total_changes64(connection->Handle());
        state.rollbacks = detail::RollbacksOfThisProcess();
        return state;
    }

    // The statement of a snapshot (any SELECT that is more than one table's rows), copied
    // into a temporary table at opening and at Requery.
    std::string snapshotSql;

    // A read-only copy of the snapshot statement's rows, in the order it gives them.
    void Materialise() {
        static long snapshots = 0;
        fetch = detail::Statement();
        auto copy = std::make_shared<TemporaryTable>(
            TemporaryTable{connection, "qsnap" + std::to_string(++snapshots)});
        detail::Statement create(*connection, "CREATE TEMP TABLE " + detail::Quote(copy->name) +
                                                  " AS " + snapshotSql);
        create.BindAll(parameters);
        create.Step();
        snapshot = std::move(copy);

        detail::Statement probe(*connection, snapshotSql);
        TableDef definition(snapshot->name);
        detail::Statement columns(*connection, "SELECT name FROM pragma_table_info(?) ORDER BY cid");
        columns.Bind(1, snapshot->name);
        untyped.clear();
        for (int i = 0; columns.Step(); ++i) {
            const auto declared = detail::TypeOfColumn(sqlite3_column_decltype(probe.Handle(), i));
            definition.AppendField(definition.CreateField(
                reinterpret_cast<const char*>(sqlite3_column_text(columns.Handle(), 0)),
                declared.value_or(FieldType::Memo)));
            untyped.push_back(!declared);
        }
        table = std::move(definition);
        fieldByName.clear();
        visible.resize(table.Fields().size());
        std::iota(visible.begin(), visible.end(), 0);
        membershipSql = "SELECT rowid FROM " + detail::Quote(snapshot->name) + " ORDER BY rowid";
        highestSql = "SELECT max(rowid) FROM " + detail::Quote(snapshot->name);
        PrepareFetch();
    }

    void Requery() {
        if (snapshot) Materialise();
        LoadMembers();
    }

    // Requery when nothing in the file changed since the members were read: they would come
    // back the same, so only the position starts again.
    bool RestartIfUnchanged() {
        if (snapshot || Size() != static_cast<long>(baseSize) || !deletedPositions.empty()) return false;
        const ReadScope scope(*connection);
        if (!(Now() == loadedAt)) return false;
        mode = EditMode::None;
        pos = -1;
        highWater = -1;
        SeekForward(0);
        return true;
    }

    long Size() const { return static_cast<long>(members.size()); }
    long LiveCount() const { return Size() - static_cast<long>(deletedPositions.size()); }
    bool OnRow() const { return pos >= 0 && pos < Size() && !deleted[static_cast<std::size_t>(pos)]; }

    void LoadMembers() {
        const ReadScope scope(*connection);
        members.clear();
        loadedAt = Now();
        ReserveMembers();
        detail::Statement query(*connection, membershipSql);
        query.BindAll(parameters);
        while (query.Step()) members.push_back(sqlite3_column_int64(query.Handle(), 0));
        baseSize = members.size();
        ++membersVersion;
        deleted.assign(members.size(), 0);
        deletedPositions.clear();
        membersAscending = std::adjacent_find(members.begin(), members.end(), std::greater_equal<>()) == members.end();
        positionIndex.clear();
        passesOverMembers = 0;
        mode = EditMode::None;
        pos = -1;
        highWater = -1;
        SeekForward(0);
    }

    // A whole table's row ids come in one read: room for them is made once, from the table's
    // highest row id, rather than grown and copied into fresh memory a few times over while
    // they come, which a large table's first opening in a process paid most.
    void ReserveMembers() {
        if (highestSql.empty()) return;
        detail::Statement highest(*connection, highestSql);
        if (!highest.Step()) return;
        // Row ids far beyond any count of rows (kept from an imported file) bound nothing.
        constexpr std::int64_t kMostReserved = std::int64_t{1} << 24;
        const std::int64_t bound = sqlite3_column_int64(highest.Handle(), 0);
        if (bound > 0 && bound <= kMostReserved) members.reserve(static_cast<std::size_t>(bound));
    }

    std::optional<long> PositionOf(std::int64_t rowid) {
        if (membersAscending) {
            const auto found = std::lower_bound(members.begin(), members.end(), rowid);
            if (found == members.end() || *found != rowid) return std::nullopt;
            return static_cast<long>(found - members.begin());
        }
        if (positionIndex.empty()) {
            positionIndex.reserve(members.size());
            for (long p = 0; p < Size(); ++p) positionIndex.emplace_back(members[static_cast<std::size_t>(p)], p);
            std::sort(positionIndex.begin(), positionIndex.end());
        }
        const auto found = std::lower_bound(positionIndex.begin(), positionIndex.end(),
                                            std::pair<std::int64_t, long>(rowid, 0));
        if (found == positionIndex.end() || found->first != rowid) return std::nullopt;
        return found->second;
    }

    // The positions of the members among `rowids`, in order. A few rows sought once are found
    // by one pass over the members, which costs less than sorting them all for an index.
    std::vector<long> PositionsOf(std::vector<std::int64_t> rowids) {
        constexpr std::size_t kFew = 16;
        constexpr int kMostPasses = 8;
        std::vector<long> positions;
        if (membersAscending || !positionIndex.empty() || rowids.size() > kFew || ++passesOverMembers > kMostPasses) {
            for (const std::int64_t rowid : rowids)
                if (const auto found = PositionOf(rowid)) positions.push_back(*found);
            std::sort(positions.begin(), positions.end());
            return positions;
        }
        std::sort(rowids.begin(), rowids.end());
        for (long p = 0; p < Size(); ++p)
            if (std::binary_search(rowids.begin(), rowids.end(), members[static_cast<std::size_t>(p)]))
                positions.push_back(p);
        return positions;
    }

    // Reads the stored row; false when it is gone.
    bool ReadStored(std::int64_t rowid, std::vector<vb::Variant>& values) {
        fetch.Reset();
        sqlite3_bind_int64(fetch.Handle(), 1, rowid);
        if (!fetch.Step()) return false;
        Decode(fetch.Handle(), 0, values);
        fetch.Reset();
        return true;
    }

    // The recordset's fields of the statement's current row, from column `first` on.
    void Decode(sqlite3_stmt* statement, int first, std::vector<vb::Variant>& values) const {
        const auto& fields = table.Fields();
        values.assign(fields.size(), vb::Null{});
        for (std::size_t k = 0; k < visible.size(); ++k) {
            const auto i = static_cast<std::size_t>(visible[k]);
            const int column = first + static_cast<int>(k);
            values[i] = untyped[i] ? detail::ReadUntyped(statement, column) : detail::Read(statement, column, fields[i].type);
        }
    }

    // A walk forward reads the rows ahead of it in one statement instead of one each (each
    // statement takes and drops the file's lock). What it read stands for a fresh read while
    // the walk goes on without a pause: nothing of this process was committed or rolled back
    // since, this connection changed nothing, the members are the same, and it is younger than
    // kAheadLifetime, so another workstation's save shows as soon as it would have in a row
    // read afresh a moment later (the old engine kept pages for seconds).
    static constexpr int kMostAhead = 128;
    static constexpr auto kAheadLifetime = std::chrono::milliseconds(50);
    struct AheadState {
        std::uint64_t commits = 0;
        std::uint64_t rollbacks = 0;
        std::int64_t ownChanges = 0;
        std::uint64_t membersVersion = 0;
        friend bool operator==(const AheadState&, const AheadState&) = default;
    };
    using Moment = std::chrono::steady_clock::time_point;
    detail::Statement aheadFetch;
    std::optional<AheadState> aheadState;
    Moment aheadReadAt;
    long aheadFirst = 0;
    std::vector<std::optional<std::vector<vb::Variant>>> ahead;  // by position from aheadFirst; none: gone
    long lastRead = -2;
    Moment lastReadAt;
    long aheadSize = 0;

    AheadState AheadNow() const {
        return AheadState{detail::CommitsOfThisProcess(), detail::RollbacksOfThisProcess(),
                          sqlite3_total_changes64(connection->Handle()), membersVersion};
    }

    // The last rows read one by one, for a move back to one of them at once (the first row
    // again after a count, a record set shown as soon as it opened): they stand for a fresh
    // read on the same terms as the rows read ahead. Rows of a walk are not kept: copying
    // each would cost the walk more than it saves.
    struct Recent {
        long position = 0;
        std::vector<vb::Variant> values;
        AheadState state;
        Moment readAt;
    };
    static constexpr std::size_t kMostRecent = 2;
    std::vector<Recent> recent;

    bool TakeRecent(long p, Moment now, std::vector<vb::Variant>& values) {
        const auto kept = std::find_if(recent.begin(), recent.end(), [p](const Recent& r) { return r.position == p; });
        if (kept == recent.end()) return false;
        if (kept->state != AheadNow() || now - kept->readAt >= kAheadLifetime) {
            recent.erase(kept);
            return false;
        }
        values = kept->values;
        return true;
    }

    void KeepRecent(long p, Moment now, const std::vector<vb::Variant>& values) {
        std::erase_if(recent, [p](const Recent& r) { return r.position == p; });
        if (recent.size() == kMostRecent) recent.erase(recent.begin());
        recent.push_back(Recent{p, values, AheadNow(), now});
    }

    // Row p as stored now; false when it is gone. Rows are read ahead only for a walk that
    // goes on at once: a user stepping through rows reads each afresh. `fresh` asks for the
    // file's row whatever was read a moment ago (Move 0, a bookmark).
    bool Read(long p, std::vector<vb::Variant>& values, bool fresh) {
        const Moment now = std::chrono::steady_clock::now();
        if (!fresh && TakeRecent(p, now, values)) return true;
        const bool walking = p == lastRead + 1 && now - lastReadAt < kAheadLifetime;
        lastRead = p;
        lastReadAt = now;
        bool present = false;
        if (!walking) {
            aheadState.reset();
            aheadSize = 0;
            present = ReadStored(members[static_cast<std::size_t>(p)], values);
        } else if (const auto kept = TakeAhead(p, now, values)) {
            present = *kept;
        } else if (p + 1 == Size()) {
            // Nothing lies ahead of the last row.
            present = ReadStored(members[static_cast<std::size_t>(p)], values);
        } else {
            aheadSize = std::clamp(aheadSize * 2, 8L, long{kMostAhead});
            ReadAhead(p, now);
            const auto read = TakeAhead(p, now, values);
            present = read ? *read : ReadStored(members[static_cast<std::size_t>(p)], values);
        }
        if (present && !walking) KeepRecent(p, now, values);
        return present;
    }

    // Row p from the rows read ahead, when they still stand for it.
    std::optional<bool> TakeAhead(long p, Moment now, std::vector<vb::Variant>& values) {
        if (!aheadState || p < aheadFirst || p >= aheadFirst + static_cast<long>(ahead.size())) return std::nullopt;
        if (AheadNow() != aheadState || now - aheadReadAt >= kAheadLifetime) {
            aheadState.reset();
            aheadSize = 0;
            return std::nullopt;
        }
        auto& kept = ahead[static_cast<std::size_t>(p - aheadFirst)];
        if (!kept) return false;
        values = std::move(*kept);
        return true;
    }

    void ReadAhead(long first, Moment now) {
        aheadState.reset();
        const AheadState state = AheadNow();
        if (!aheadFetch.Handle()) {
            std::string marks;
            for (int i = 0; i < kMostAhead; ++i) marks += i ? ", ?" : "?";
            aheadFetch = detail::Statement(*connection, "SELECT rowid, " + FetchColumns() + " FROM " +
                                                            detail::Quote(table.Name()) + " WHERE rowid IN (" + marks + ")");
        }
        const long count = std::min(aheadSize, Size() - first);
        std::vector<std::pair<std::int64_t, long>> wanted;  // rowid, offset
        aheadFetch.Reset();
        for (long k = 0; k < count; ++k) {
            const std::int64_t rowid = members[static_cast<std::size_t>(first + k)];
            sqlite3_bind_int64(aheadFetch.Handle(), static_cast<int>(k + 1), rowid);
            wanted.emplace_back(rowid, k);
        }
        std::sort(wanted.begin(), wanted.end());
        ahead.assign(static_cast<std::size_t>(count), std::nullopt);
        while (aheadFetch.Step()) {
            const std::int64_t rowid = sqlite3_column_int64(aheadFetch.Handle(), 0);
            const auto at = std::lower_bound(wanted.begin(), wanted.end(), std::pair{rowid, 0L});
            if (at == wanted.end() || at->first != rowid) continue;
            Decode(aheadFetch.Handle(), 1, ahead[static_cast<std::size_t>(at->second)].emplace());
        }
        aheadFetch.Reset();
        aheadFirst = first;
        aheadState = state;
        aheadReadAt = now;
    }

    // Reads the recordset's own fields only: a SELECT of a few fields of a table with long
    // notes does not read the notes of every row it walks.
    void PrepareFetch() {
        aheadFetch = detail::Statement();
        aheadState.reset();
        fetch = detail::Statement(*connection, "SELECT " + FetchColumns() + " FROM " +
                                                   detail::Quote(table.Name()) + " WHERE rowid = ?");
    }

    std::string FetchColumns() const {
        std::string columns;
        for (const int index : visible)
            columns += (columns.empty() ? "" : ", ") + detail::Quote(table.Fields()[static_cast<std::size_t>(index)].name);
        return columns;
    }

    // Makes row p current; false (nothing changed) when it was deleted.
    bool Fetch(long p, bool fresh = false) {
        if (deleted[static_cast<std::size_t>(p)]) return false;
        std::vector<vb::Variant> values;
        if (!Read(p, values, fresh)) return false;
        row = std::move(values);
        pos = p;
        highWater = std::max(highWater, p);
        mode = EditMode::None;
        return true;
    }

    bool SeekForward(long from) {
        for (long p = std::max(from, 0L); p < Size(); ++p)
            if (Fetch(p)) return true;
        pos = Size();
        mode = EditMode::None;
        return false;
    }

    bool SeekBackward(long from) {
        for (long p = std::min(from, Size() - 1); p >= 0; --p)
            if (Fetch(p)) return true;
        pos = -1;
        mode = EditMode::None;
        return false;
    }

    void RequireRow() const {
        if (pos < 0 || pos >= Size()) Raise(err::NoCurrentRecord);
        if (deleted[static_cast<std::size_t>(pos)]) Raise(err::RecordDeleted);
    }

    void RequireUpdatable() const {
        if (!updatable) Raise(err::ReadOnly);
    }

    // Fields are asked for by name on every row a window walks: the name as the table spells
    // it is looked up directly, any other spelling compared one by one.
    mutable std::unordered_map<std::string_view, int> fieldByName;

    int FieldIndex(std::string_view name) const {
        if (fieldByName.empty())
            for (const int index : visible)
                fieldByName.emplace(table.Fields()[static_cast<std::size_t>(index)].name, index);
        if (const auto found = fieldByName.find(name); found != fieldByName.end()) return found->second;
        for (const int index : visible)
            if (SameName(table.Fields()[static_cast<std::size_t>(index)].name, name)) return index;
        Raise(err::ItemNotFound);
    }

    // The positions of the members that meet the criteria, in order.
    const std::vector<long>& Matching(std::string_view criteria, const Params& params) {
        const State state = Now();
        if (lastFind && lastFind->criteria == criteria && lastFind->parameters == params &&
            lastFind->state == state && lastFind->membersVersion == membersVersion)
            return lastFind->positions;
        lastFind.reset();
        detail::Statement query(*connection, "SELECT rowid FROM " + detail::Quote(table.Name()) +
                                                 " WHERE " + detail::TranslateSql(criteria, &table));
        query.BindAll(params);
        std::vector<std::int64_t> rowids;
        while (query.Step()) rowids.push_back(sqlite3_column_int64(query.Handle(), 0));
        lastFind = Matches{std::string(criteria), params, state, membersVersion, PositionsOf(std::move(rowids))};
        return lastFind->positions;
    }

    void Find(std::string_view criteria, const Params& params, bool forward, long after) {
        const ReadScope scope(*connection);
        const std::vector<long>& positions = Matching(criteria, params);
        if (forward) {
            for (auto p = std::upper_bound(positions.begin(), positions.end(), after); p != positions.end(); ++p)
                if (Fetch(*p)) return Found(true);
        } else {
            for (auto p = std::lower_bound(positions.begin(), positions.end(), after); p != positions.begin();)
                if (Fetch(*--p)) return Found(true);
        }
        Found(false);
    }

    void Found(bool found) { noMatch = !found; }

    // An edit checks the fields it can change; a new row, every field it stores.
    void Validate() const {
        const auto& fields = table.Fields();
        const IndexDef* primary = table.PrimaryIndex();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const FieldDef& field = fields[i];
            if (field.IsAutoIncrement()) continue;
            if (mode == EditMode::InProgress && std::find(visible.begin(), visible.end(), static_cast<int>(i)) == visible.end())
                continue;
            const vb::Variant& value = buffer[i];
            const std::string qualified = table.Name() + "." + field.name;
            if (const auto* text = value.Get<std::string>()) {
                if (field.type == FieldType::Text && vb::Len(*text) > field.size)
                    Raise(err::FieldTooSmall);
                if (text->empty() && !field.allowZeroLength) Raise(err::ZeroLength, qualified);
            }
            if (value.IsNull()) {
                if (field.required) Raise(err::RequiredField, qualified);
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
        const std::string name = table.Name();
        detail::WriteScope scope(*connection);
        detail::Statement last(*connection,
                               "SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE name = ?1), 0), "
                               "coalesce((SELECT max(rowid) FROM " + detail::Quote(name) + "), 0))");
        last.Bind(1, name);
        last.Step();
        const std::int64_t next = sqlite3_column_int64(last.Handle(), 0) + 1;
        last.Reset();
        const char* const writes[] = {"UPDATE sqlite_sequence SET seq = ?1 WHERE name = ?2",
                                      "INSERT INTO sqlite_sequence (name, seq) VALUES (?2, ?1)"};
        for (const char* sql : writes) {
            detail::Statement write(*connection, sql);
            sqlite3_bind_int64(write.Handle(), 1, next);
            write.Bind(2, name);
            write.Step();
            if (sqlite3_changes(connection->Handle()) > 0) break;
        }
        scope.Commit();
        return detail::Coerce(FieldType::Long, static_cast<double>(next));
    }

    void PrepareInsert() {
        const auto& fields = table.Fields();
        std::string names;
        std::string marks;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            names += (names.empty() ? "" : ", ") + detail::Quote(fields[i].name);
            marks += marks.empty() ? "?" : ", ?";
        }
        insert = detail::Statement(*connection, "INSERT INTO " + detail::Quote(table.Name()) + " (" +
                                                    names + ") VALUES (" + marks + ")");
    }

    void Insert() {
        if (!insert.Handle()) PrepareInsert();
        detail::WriteScope scope(*connection);
        insert.Reset();
        for (std::size_t i = 0; i < buffer.size(); ++i) insert.Bind(static_cast<int>(i + 1), buffer[i]);
        insert.Step();
        const std::int64_t rowid = sqlite3_last_insert_rowid(connection->Handle());
        scope.Commit();

        const bool wasPastEnd = pos >= Size();
        ++membersVersion;
        if (!members.empty() && rowid <= members.back()) membersAscending = false;
        if (!positionIndex.empty()) {
            const std::pair<std::int64_t, long> entry(rowid, Size());
            positionIndex.insert(std::lower_bound(positionIndex.begin(), positionIndex.end(), entry), entry);
        }
        members.push_back(rowid);
        deleted.push_back(0);
        if (wasPastEnd) pos = Size();
        lastModified = rowid;
        mode = EditMode::None;
    }

    void Store() {
        const std::int64_t rowid = members[static_cast<std::size_t>(pos)];
        detail::WriteScope scope(*connection);
        std::vector<vb::Variant> stored;
        if (!ReadStored(rowid, stored)) {
            mode = EditMode::None;
            Raise(err::RecordDeleted);
        }
        // Another user saved this row since Edit read it: refuse rather than overwrite.
        if (stored != original) {
            row = std::move(stored);
            mode = EditMode::None;
            Raise(err::WriteConflict);
        }
        const auto& fields = table.Fields();
        std::string assignments;
        std::vector<std::size_t> changed;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (buffer[i] == original[i]) continue;
            assignments += (assignments.empty() ? "" : ", ") + detail::Quote(fields[i].name) + " = ?";
            changed.push_back(i);
        }
        if (!changed.empty()) {
            detail::Statement update(*connection, "UPDATE " + detail::Quote(table.Name()) + " SET " +
                                                      assignments + " WHERE rowid = ?");
            for (std::size_t k = 0; k < changed.size(); ++k)
                update.Bind(static_cast<int>(k + 1), buffer[changed[k]]);
            sqlite3_bind_int64(update.Handle(), static_cast<int>(changed.size() + 1), rowid);
            update.Step();
        }
        scope.Commit();
        row = buffer;
        lastModified = rowid;
        mode = EditMode::None;
    }
};

namespace {

std::string PrimaryOrder(const TableDef& table, std::string_view prefix = "") {
    std::string order;
    if (const IndexDef* primary = table.PrimaryIndex())
        for (const std::string& field : primary->fields)
            order += std::string(prefix) + detail::Quote(field) + ", ";
    return order + "rowid";
}

std::string Unbracketed(std::string_view name) {
    std::string trimmed = vb::Trim(name);
    if (trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']')
        trimmed = trimmed.substr(1, trimmed.size() - 2);
    return trimmed;
}

}  // namespace

Recordset detail::OpenRecordset(const std::shared_ptr<Connection>& connection,
                                std::string_view source, RecordsetType type,
                                const Params& parameters) {
    auto impl = std::make_unique<Recordset::Impl>();
    impl->connection = connection;
    impl->type = type;
    impl->parameters = parameters;
    std::string where;
    std::string order;
    // The table's layout, its members and first row in one look at the file.
    std::optional<ReadScope> scope;
    if (IsSelect(source)) {
        if (type == RecordsetType::Table) Raise(err::InvalidArgument);
        const auto select = ParseSimpleSelect(source);
        if (!select) {
            impl->snapshotSql = TranslateSql(source, nullptr);
            impl->Materialise();
            impl->LoadMembers();
            return Recordset(std::move(impl));
        }
        scope.emplace(*connection);
        impl->table = connection->Table(select->table);
        for (const std::string& column : select->columns) {
            const FieldDef* field = impl->table.FindField(column);
            if (!field) Raise(err::UnknownField, column);
            impl->visible.push_back(static_cast<int>(field - impl->table.Fields().data()));
        }
        if (!select->where.empty()) where = " WHERE " + TranslateSql(select->where, &impl->table);
        // With a WHERE, the few rows it selects are sorted rather than the whole primary
        // index walked in order ("+" keeps SQLite from taking the index for the order).
        order = !select->orderBy.empty() ? TranslateSql(select->orderBy, &impl->table) + ", rowid"
                                         : PrimaryOrder(impl->table, where.empty() ? "" : "+");
    } else {
        scope.emplace(*connection);
        impl->table = connection->Table(Unbracketed(source));
        order = PrimaryOrder(impl->table);
    }
    if (impl->visible.empty())
        for (std::size_t i = 0; i < impl->table.Fields().size(); ++i)
            impl->visible.push_back(static_cast<int>(i));

    impl->untyped.assign(impl->table.Fields().size(), 0);
    impl->PrepareFetch();
    impl->membershipSql = "SELECT rowid FROM " + Quote(impl->table.Name()) + where + " ORDER BY " + order;
    if (where.empty()) impl->highestSql = "SELECT max(rowid) FROM " + Quote(impl->table.Name());
    impl->updatable = !connection->ReadOnly() && type != RecordsetType::Snapshot;
    impl->LoadMembers();
    return Recordset(std::move(impl));
}

Recordset::Recordset() = default;
Recordset::Recordset(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;

Recordset::Impl& Recordset::Self() const {
    if (!impl_) Raise(err::ObjectClosed);
    return *impl_;
}

void Recordset::Close() {
    Self();
    impl_.reset();
}

Recordset Recordset::Clone() const {
    const Impl& self = Self();
    auto copy = std::make_unique<Impl>();
    copy->connection = self.connection;
    copy->snapshot = self.snapshot;
    copy->snapshotSql = self.snapshotSql;
    copy->table = self.table;
    copy->visible = self.visible;
    copy->untyped = self.untyped;
    copy->type = self.type;
    copy->updatable = self.updatable;
    copy->membershipSql = self.membershipSql;
    copy->highestSql = self.highestSql;
    copy->parameters = self.parameters;
    copy->members = self.members;
    copy->baseSize = self.baseSize;
    copy->deleted = self.deleted;
    copy->deletedPositions = self.deletedPositions;
    copy->membersAscending = self.membersAscending;
    copy->highWater = self.highWater;
    copy->PrepareFetch();
    return Recordset(std::move(copy));
}

RecordsetType Recordset::Type() const { return Self().type; }
bool Recordset::Updatable() const { return Self().updatable; }
const std::string& Recordset::TableName() const { return Self().table.Name(); }

void Recordset::Requery() {
    Impl& self = Self();
    if (!self.RestartIfUnchanged()) self.Requery();
}

bool Recordset::Bof() const {
    const Impl& self = Self();
    return self.LiveCount() == 0 || self.pos < 0;
}

bool Recordset::Eof() const {
    const Impl& self = Self();
    return self.LiveCount() == 0 || self.pos >= self.Size();
}

void Recordset::MoveFirst() {
    Impl& self = Self();
    if (self.LiveCount() == 0) Raise(err::NoCurrentRecord);
    self.SeekForward(0);
}

void Recordset::MoveLast() {
    Impl& self = Self();
    if (self.LiveCount() == 0) Raise(err::NoCurrentRecord);
    self.highWater = self.Size() - 1;
    self.SeekBackward(self.Size() - 1);
}

// A row just deleted is still a place to move on from, also when it was the last one left:
// only moving past the end (or the start) is refused.
void Recordset::MoveNext() {
    Impl& self = Self();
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
        self.Fetch(self.pos, true);
        return;
    }
    for (; rows > 0 && !Eof(); --rows) self.SeekForward(self.pos + 1);
    for (; rows < 0 && !Bof(); ++rows) self.SeekBackward(self.pos - 1);
}

long Recordset::RecordCount() const {
    const Impl& self = Self();
    const long deleted = static_cast<long>(self.deletedPositions.size());
    if (self.type == RecordsetType::Table) return self.Size() - deleted;
    const long base = static_cast<long>(self.baseSize);
    const long visited = std::min(self.highWater + 1, base) + (self.Size() - base);
    return std::max(0L, visited - deleted);
}

long Recordset::AbsolutePosition() const {
    const Impl& self = Self();
    if (!self.OnRow() || self.mode == EditMode::Add) return -1;
    const auto before = std::lower_bound(self.deletedPositions.begin(), self.deletedPositions.end(), self.pos);
    return self.pos - static_cast<long>(before - self.deletedPositions.begin());
}

void Recordset::SetAbsolutePosition(long position) {
    Impl& self = Self();
    if (position < 0 || position >= self.LiveCount()) Raise(err::InvalidArgument);
    long p = position;
    for (const long d : self.deletedPositions)
        if (d <= p) ++p;
    if (!self.Fetch(p)) Raise(err::RecordDeleted);
}

float Recordset::PercentPosition() const {
    const long position = AbsolutePosition();
    const long count = RecordCount();
    if (position < 0 || count == 0) return 0.0f;
    return 100.0f * static_cast<float>(position) / static_cast<float>(count);
}

Bookmark Recordset::GetBookmark() const {
    const Impl& self = Self();
    self.RequireRow();
    return Bookmark{self.members[static_cast<std::size_t>(self.pos)]};
}

void Recordset::SetBookmark(const Bookmark& bookmark) {
    Impl& self = Self();
    const std::vector<long> found = self.PositionsOf({bookmark.row});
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
    const auto& fields = self.table.Fields();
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
    self.buffer = self.row;
    self.original = self.row;
    self.mode = EditMode::InProgress;
}

void Recordset::Update() {
    Impl& self = Self();
    if (self.mode == EditMode::None) Raise(err::UpdateWithoutEdit);
    self.Validate();
    if (self.mode == EditMode::Add)
        self.Insert();
    else
        self.Store();
}

void Recordset::CancelUpdate() {
    Impl& self = Self();
    if (self.mode == EditMode::None) Raise(err::UpdateWithoutEdit);
    self.mode = EditMode::None;
}

void Recordset::Delete() {
    Impl& self = Self();
    self.RequireUpdatable();
    self.RequireRow();
    self.mode = EditMode::None;
    detail::WriteScope scope(*self.connection);
    detail::Statement remove(*self.connection,
                             "DELETE FROM " + detail::Quote(self.table.Name()) + " WHERE rowid = ?");
    sqlite3_bind_int64(remove.Handle(), 1, self.members[static_cast<std::size_t>(self.pos)]);
    remove.Step();
    scope.Commit();
    self.deleted[static_cast<std::size_t>(self.pos)] = 1;
    ++self.membersVersion;
    self.deletedPositions.insert(
        std::lower_bound(self.deletedPositions.begin(), self.deletedPositions.end(), self.pos), self.pos);
}

EditMode Recordset::GetEditMode() const { return Self().mode; }

int Recordset::FieldCount() const { return static_cast<int>(Self().visible.size()); }

const FieldDef& Recordset::Field(int index) const {
    const Impl& self = Self();
    if (index < 0 || index >= FieldCount()) Raise(err::ItemNotFound);
    return self.table.Fields()[static_cast<std::size_t>(self.visible[static_cast<std::size_t>(index)])];
}

vb::Variant Recordset::Value(std::string_view field) const {
    const Impl& self = Self();
    const auto index = static_cast<std::size_t>(self.FieldIndex(field));
    if (self.mode != EditMode::None) return self.buffer[index];
    self.RequireRow();
    return self.row[index];
}

vb::Variant Recordset::Value(int index) const { return Value(Field(index).name); }

void Recordset::SetValue(std::string_view field, const vb::Variant& value) {
    Impl& self = Self();
    const auto index = static_cast<std::size_t>(self.FieldIndex(field));
    if (self.mode == EditMode::None) Raise(err::UpdateWithoutEdit);
    const FieldDef& definition = self.table.Fields()[index];
    if (definition.IsAutoIncrement()) Raise(err::FieldNotUpdatable);
    self.buffer[index] = detail::Coerce(definition.type, value);
}

}  // namespace db
