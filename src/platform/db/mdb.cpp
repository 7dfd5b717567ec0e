#include "platform/db/engine_errors.h"
#include "platform/db/isolation.h"
#include "platform/db/legacy.h"
#include "platform/vb/datetime.h"

#include <mdbtools.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unordered_set>

namespace db {
namespace {

// The long-value header of a memo: its length, then where its bytes lie.
constexpr std::uint32_t kMemoInRow = 0x80000000;
constexpr std::uint32_t kMemoOnePage = 0x40000000;
constexpr std::uint32_t kMemoFlags = 0xFF000000;
constexpr std::uint32_t kMemoLength = 0x3FFFFFFF;

std::optional<FieldType> TypeOf(int mdbType) {
    switch (mdbType) {
    case MDB_BOOL: return FieldType::Boolean;
    case MDB_BYTE:
    case MDB_INT: return FieldType::Integer;
    case MDB_LONGINT: return FieldType::Long;
    case MDB_MONEY: return FieldType::Currency;
    case MDB_FLOAT: return FieldType::Single;
    case MDB_DOUBLE:
    case MDB_NUMERIC: return FieldType::Double;
    case MDB_DATETIME: return FieldType::Date;
    case MDB_TEXT: return FieldType::Text;
    case MDB_MEMO: return FieldType::Memo;
    default: return std::nullopt;
    }
}

std::uint64_t Little(const unsigned char* bytes, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
    return value;
}

using TablePtr = std::unique_ptr<MdbTableDef, void (*)(MdbTableDef*)>;

}  // namespace

// The open file, its catalog and what was learnt of it. Every value is read from the bytes
// the file stores, not from mdbtools' text forms: those lose dates outside 1900-2700, the
// last digits of a Double and memos past a fixed size.
struct MdbReader::Handle {
    MdbHandle* mdb = nullptr;
    std::string path;
    std::uintmax_t fileSize = 0;
    std::vector<MdbCatalogEntry*> entries;  // the user tables; owned by the catalog
    std::vector<TableDef> tables;

    ~Handle() {
        if (mdb) mdb_close(mdb);
    }

    // Pages that cannot be read make the file unreadable as a whole: an import must never
    // take a damaged file for one with fewer rows.
    [[noreturn]] void Damaged() const { Raise(err::CannotOpen, path); }

    TablePtr Open(MdbCatalogEntry* entry) const {
        detail::Heartbeat();
        TablePtr table(mdb_read_table(entry), mdb_free_tabledef);
        if (!table || !mdb_read_columns(table.get()) || !table->columns || table->columns->len != table->num_cols)
            Damaged();
        return table;
    }

    // Calls `row` for every row; the table's definition counts its rows, and a walk that
    // finds another number has passed over pages it could not read. A walk that comes back
    // to a page, or finds more rows than counted, goes round in a damaged chain of pages.
    template <typename Row>
    void Walk(MdbTableDef& table, Row&& row) const {
        mdb_rewind_table(&table);
        unsigned long rows = 0;
        std::unordered_set<guint32> pages;
        guint32 page = 0;
        while (mdb_fetch_row(&table)) {
            if (table.cur_phys_pg != page) {
                page = table.cur_phys_pg;
                if (!pages.insert(page).second) Damaged();
            }
            if (++rows > table.num_rows) Damaged();
            detail::Heartbeat();
            row();
        }
        if (rows != table.num_rows) Damaged();
    }

    vb::Variant Value(const MdbColumn& column) const {
        // A yes/no value is the row's null bit itself.
        if (column.col_type == MDB_BOOL) return column.cur_value_len == 0;
        const int length = column.cur_value_len;
        if (length == 0) return vb::Null{};
        if (length < 0 || column.cur_value_start < 0 || column.cur_value_start > mdb->fmt->pg_size - length) Damaged();
        const unsigned char* bytes = mdb->pg_buf + column.cur_value_start;
        const auto sized = [&](int size) {
            if (length != size) Damaged();
        };
        switch (column.col_type) {
        case MDB_BYTE: sized(1); return static_cast<std::int16_t>(bytes[0]);
        case MDB_INT: sized(2); return static_cast<std::int16_t>(Little(bytes, 2));
        case MDB_LONGINT: sized(4); return static_cast<std::int32_t>(Little(bytes, 4));
        case MDB_MONEY: sized(8); return vb::Currency::FromScaled(static_cast<std::int64_t>(Little(bytes, 8)));
        case MDB_FLOAT: {
            sized(4);
            const auto value = std::bit_cast<float>(static_cast<std::uint32_t>(Little(bytes, 4)));
            if (!std::isfinite(value)) Damaged();
            return value;
        }
        case MDB_DOUBLE: {
            sized(8);
            const auto value = std::bit_cast<double>(Little(bytes, 8));
            if (!std::isfinite(value)) Damaged();
            return value;
        }
        case MDB_NUMERIC: sized(17); return Numeric(bytes, column.col_scale);
        case MDB_DATETIME: {
            sized(8);
            // Days since 30/12/1899, the fraction the time of day: the runtime's own Date.
            const auto serial = std::bit_cast<double>(Little(bytes, 8));
            if (!(serial >= vb::kFirstDateSerial && serial <= vb::kLastDateSerial)) Damaged();
            return vb::Date{serial};
        }
        case MDB_TEXT: return Text(bytes, static_cast<std::size_t>(length));
        case MDB_MEMO: return Memo(bytes, length);
        default: return vb::Null{};
        }
    }

    // A decimal: a sign byte, then a 128-bit magnitude in four little-endian words, the most
    // significant first.
    double Numeric(const unsigned char* bytes, int scale) const {
        if (scale < 0 || scale > 28) Damaged();
        double magnitude = 0;
        for (int word = 0; word < 4; ++word)
            magnitude = magnitude * 4294967296.0 + static_cast<double>(Little(bytes + 1 + 4 * word, 4));
        const double value = magnitude / std::pow(10.0, scale);
        return bytes[0] & 0x80 ? -value : value;
    }

    // Text in the file's own encoding (the code page of an older file, compressed Unicode of
    // a newer one) as UTF-8. No character takes more than three times its stored bytes.
    vb::Variant Text(const unsigned char* bytes, std::size_t length) const {
        std::string text(length * 3 + 1, '\0');
        const int written =
            mdb_unicode2ascii(mdb, reinterpret_cast<const char*>(bytes), length, text.data(), text.size());
        if (written < 0 || static_cast<std::size_t>(written) >= text.size()) Damaged();
        text.resize(static_cast<std::size_t>(written));
        if (text.empty()) return vb::Null{};
        return text;
    }

    // A memo's bytes, kept in the row or in a chain of long-value rows, whole or not at all.
    vb::Variant Memo(const unsigned char* bytes, int length) const {
        if (length < MDB_MEMO_OVERHEAD) Damaged();
        const auto header = static_cast<std::uint32_t>(Little(bytes, 4));
        const std::size_t size = header & kMemoLength;
        // No memo holds more than the file does.
        if (size > fileSize) Damaged();
        std::string stored;
        if (header & kMemoInRow) {
            stored.assign(reinterpret_cast<const char*>(bytes) + MDB_MEMO_OVERHEAD,
                          static_cast<std::size_t>(length - MDB_MEMO_OVERHEAD));
        } else if (header & kMemoOnePage) {
            stored = LongValue(static_cast<int>(Little(bytes + 4, 4)));
        } else if ((header & kMemoFlags) == 0) {
            auto next = static_cast<int>(Little(bytes + 4, 4));
            while (next != 0) {
                const std::string part = LongValue(next);
                if (part.size() <= 4) Damaged();
                next = static_cast<int>(Little(reinterpret_cast<const unsigned char*>(part.data()), 4));
                stored.append(part, 4);
                if (stored.size() > size) Damaged();
            }
        } else {
            Damaged();
        }
        if (stored.size() != size) Damaged();
        return Text(reinterpret_cast<const unsigned char*>(stored.data()), stored.size());
    }

    // The bytes of one long-value row, named by page and row.
    std::string LongValue(int pageRow) const {
        void* page = nullptr;
        int start = 0;
        std::size_t length = 0;
        if (mdb_find_pg_row(mdb, pageRow, &page, &start, &length) != 0 || !page || start < 0 ||
            start > mdb->fmt->pg_size || length > static_cast<std::size_t>(mdb->fmt->pg_size - start))
            Damaged();
        return {static_cast<const char*>(page) + start, length};
    }

    TableDef Definition(MdbCatalogEntry* entry) const {
        const TablePtr source = Open(entry);
        // mdbtools leaves the list out when it cannot read it (its result says nothing).
        mdb_read_indices(source.get());
        if (!source->indices || source->indices->len != source->num_idxs) Damaged();
        TableDef table(entry->object_name);
        std::vector<std::string> columnNames;
        for (guint c = 0; c < source->num_cols; ++c) {
            const auto* column = static_cast<MdbColumn*>(g_ptr_array_index(source->columns, c));
            columnNames.emplace_back(column->name);
            const auto type = TypeOf(column->col_type);
            if (!type) continue;
            FieldDef field = table.CreateField(column->name, *type);
            field.size = *type == FieldType::Text ? 255 : 0;
            field.allowZeroLength = true;
            table.AppendField(std::move(field));
        }
        // The primary index gives the rows their order; duplicates in the old file are kept.
        for (guint x = 0; x < source->num_idxs; ++x) {
            const auto* index = static_cast<MdbIndex*>(g_ptr_array_index(source->indices, x));
            if (index->index_type != 1) continue;
            IndexDef primary = table.CreateIndex(index->name);
            primary.primary = true;
            if (index->num_keys > MDB_MAX_IDX_COLS) Damaged();
            for (unsigned k = 0; k < index->num_keys; ++k) {
                const int column = index->key_col_num[k] - 1;
                if (column >= 0 && column < static_cast<int>(columnNames.size()) &&
                    table.FindField(columnNames[static_cast<std::size_t>(column)]))
                    primary.fields.push_back(columnNames[static_cast<std::size_t>(column)]);
            }
            if (!primary.fields.empty()) table.AppendIndex(std::move(primary));
        }
        return table;
    }
};

bool IsLegacyMdb(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    char header[20] = {};
    if (!file.read(header, sizeof header)) return false;
    const std::string_view magic(header + 4, 15);
    return magic == "Standard Jet DB" || magic == "Standard ACE DB";
}

MdbReader::MdbReader(const std::string& path) : handle_(std::make_unique<Handle>()) {
    Handle& handle = *handle_;
    handle.path = path;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) Raise(err::FileNotFound, path);
    if (!IsLegacyMdb(path)) Raise(err::UnrecognizedFormat, path);
    handle.mdb = mdb_open(path.c_str(), MDB_NOFLAGS);
    if (!handle.mdb) handle.Damaged();

    // The engine writes whole pages; a file cut short has lost some.
    handle.fileSize = std::filesystem::file_size(path, error);
    if (error || handle.fileSize % static_cast<std::uintmax_t>(handle.mdb->fmt->pg_size) != 0) handle.Damaged();

    GPtrArray* catalog = mdb_read_catalog(handle.mdb, MDB_TABLE);
    if (!catalog) handle.Damaged();
    MdbCatalogEntry* objects = nullptr;
    for (guint i = 0; i < catalog->len; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(catalog, i));
        if (SameName(entry->object_name, "MSysObjects")) objects = entry;
        if (mdb_is_user_table(entry)) handle.entries.push_back(entry);
    }
    // The catalog is a table too: a row of it on a damaged page is a table gone unseen.
    if (!objects) handle.Damaged();
    const TablePtr catalogTable = handle.Open(objects);
    handle.Walk(*catalogTable, [] {});

    for (MdbCatalogEntry* entry : handle.entries) handle.tables.push_back(handle.Definition(entry));
}

MdbReader::~MdbReader() = default;

std::vector<TableDef> MdbReader::Tables() const {
    std::vector<TableDef> tables;
    for (const TableDef& table : handle_->tables)
        if (!table.Fields().empty()) tables.push_back(table);
    return tables;
}

void MdbReader::ReadRows(std::string_view name, const std::function<void(const std::vector<vb::Variant>&)>& row) const {
    const Handle& handle = *handle_;
    MdbCatalogEntry* entry = nullptr;
    for (MdbCatalogEntry* candidate : handle.entries)
        if (SameName(candidate->object_name, name)) entry = candidate;
    if (!entry) Raise(err::UnknownTable, name);
    const TablePtr table = handle.Open(entry);

    std::vector<const MdbColumn*> columns;
    for (guint c = 0; c < table->num_cols; ++c) {
        const auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, c));
        if (TypeOf(column->col_type)) columns.push_back(column);
    }
    std::vector<vb::Variant> values(columns.size());
    handle.Walk(*table, [&] {
        for (std::size_t i = 0; i < columns.size(); ++i) values[i] = handle.Value(*columns[i]);
        row(values);
    });
}

}  // namespace db
