#include "platform/db/errors.h"
#include "platform/db/legacy.h"
#include "platform/db/values.h"

#include <mdbtools.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>

namespace db {
namespace {

// Room for the longest memo the old engine's windows could keep, in UTF-8.
constexpr std::size_t kBindSize = 256 * 1024;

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

// mdbtools writes numbers with a point and dates as asked for; turn its text into a value.
vb::Variant FromText(FieldType type, std::string_view text) {
    switch (type) {
    case FieldType::Boolean: return text == "1" || text == "-1" || text == "TRUE" || text == "True";
    case FieldType::Text:
    case FieldType::Memo: return text.empty() ? vb::Variant(vb::Null{}) : vb::Variant(std::string(text));
    case FieldType::Date: {
        if (text.empty()) return vb::Null{};
        const auto date = detail::ParseIso(text);
        return date ? vb::Variant(*date) : vb::Variant(vb::Null{});
    }
    default: {
        if (text.empty()) return vb::Null{};
        std::string plain(text);
        for (char& c : plain)
            if (c == ',') c = '.';
        double value = 0;
        const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
        if (ec != std::errc() || end != plain.data() + plain.size()) return vb::Null{};
        return detail::Coerce(type, value);
    }
    }
}

}  // namespace

struct MdbReader::Handle {
    MdbHandle* mdb = nullptr;
    ~Handle() {
        if (mdb) mdb_close(mdb);
    }

    // The catalog entry of a user table, or null.
    MdbCatalogEntry* Entry(std::string_view name) const {
        GPtrArray* catalog = mdb_read_catalog(mdb, MDB_TABLE);
        for (guint i = 0; catalog && i < catalog->len; ++i) {
            auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(catalog, i));
            if (mdb_is_user_table(entry) && SameName(entry->object_name, name)) return entry;
        }
        return nullptr;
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
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) Raise(err::FileNotFound, path);
    if (!IsLegacyMdb(path)) Raise(err::UnrecognizedFormat, path);
    handle_->mdb = mdb_open(path.c_str(), MDB_NOFLAGS);
    if (!handle_->mdb) Raise(err::UnrecognizedFormat, path);
    mdb_set_date_fmt(handle_->mdb, "%Y-%m-%d %H:%M:%S");
    mdb_set_boolean_fmt_numbers(handle_->mdb);
    mdb_set_bind_size(handle_->mdb, kBindSize);
}

MdbReader::~MdbReader() = default;

std::vector<TableDef> MdbReader::Tables() const {
    std::vector<TableDef> tables;
    GPtrArray* catalog = mdb_read_catalog(handle_->mdb, MDB_TABLE);
    for (guint i = 0; catalog && i < catalog->len; ++i) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(catalog, i));
        if (!mdb_is_user_table(entry)) continue;
        MdbTableDef* source = mdb_read_table(entry);
        if (!source) continue;
        mdb_read_columns(source);
        mdb_read_indices(source);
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
            for (unsigned k = 0; k < index->num_keys; ++k) {
                const int column = index->key_col_num[k] - 1;
                if (column >= 0 && column < static_cast<int>(columnNames.size()) &&
                    table.FindField(columnNames[static_cast<std::size_t>(column)]))
                    primary.fields.push_back(columnNames[static_cast<std::size_t>(column)]);
            }
            if (!primary.fields.empty()) table.AppendIndex(std::move(primary));
        }
        mdb_free_tabledef(source);
        if (!table.Fields().empty()) tables.push_back(std::move(table));
    }
    return tables;
}

void MdbReader::ReadRows(std::string_view name,
                         const std::function<void(const std::vector<vb::Variant>&)>& row) const {
    MdbCatalogEntry* entry = handle_->Entry(name);
    if (!entry) Raise(err::UnknownTable, name);
    const std::unique_ptr<MdbTableDef, void (*)(MdbTableDef*)> table(mdb_read_table(entry), mdb_free_tabledef);
    if (!table) Raise(err::UnknownTable, name);
    mdb_read_columns(table.get());
    mdb_rewind_table(table.get());

    struct Bound {
        FieldType type;
        std::vector<char> buffer;
        int length = 0;
    };
    std::vector<Bound> bound;
    bound.reserve(table->num_cols);
    for (guint c = 0; c < table->num_cols; ++c) {
        const auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, c));
        const auto type = TypeOf(column->col_type);
        if (!type) continue;
        bound.push_back({*type, std::vector<char>(kBindSize + 1, '\0')});
        mdb_bind_column(table.get(), static_cast<int>(c + 1), bound.back().buffer.data(), &bound.back().length);
    }
    std::vector<vb::Variant> values(bound.size());
    while (mdb_fetch_row(table.get())) {
        for (std::size_t i = 0; i < bound.size(); ++i) {
            const std::size_t length = static_cast<std::size_t>(std::max(bound[i].length, 0));
            values[i] = FromText(bound[i].type, std::string_view(bound[i].buffer.data(), length));
        }
        row(values);
    }
}

}  // namespace db
