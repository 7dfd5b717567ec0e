#include "platform/db/errors.h"
#include "platform/db/legacy.h"
#include "platform/db/values.h"
#include "platform/vb/codec.h"
#include "platform/vb/datetime.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace db {
namespace {

unsigned Little16(const unsigned char* bytes) { return bytes[0] | (bytes[1] << 8u); }

unsigned long Little32(const unsigned char* bytes) {
    return bytes[0] | (bytes[1] << 8u) | (bytes[2] << 16u) | (static_cast<unsigned long>(bytes[3]) << 24u);
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\0')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
    return text;
}

std::unique_ptr<std::FILE, int (*)(std::FILE*)> OpenFile(const std::string& path) {
    return {std::fopen(path.c_str(), "rb"), std::fclose};
}

// The .dbt beside a .dbf, found without regard to case.
std::string MemoFileOf(const std::string& path) {
    namespace stdfs = std::filesystem;
    const stdfs::path table(path);
    std::string stem = table.stem().string();
    for (char& c : stem) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::error_code error;
    for (const auto& entry : stdfs::directory_iterator(table.parent_path().empty() ? "." : table.parent_path(), error)) {
        std::string name = entry.path().filename().string();
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (name == stem + ".DBT") return entry.path().string();
    }
    return {};
}

}  // namespace

DbfReader::DbfReader(const std::string& path) : file_(OpenFile(path)), memo_(nullptr, std::fclose) {
    if (!file_) Raise(err::FileNotFound, path);
    unsigned char header[32];
    if (std::fread(header, 1, sizeof header, file_.get()) != sizeof header) Raise(err::UnrecognizedFormat, path);
    const unsigned version = header[0] & 0x07;
    records_ = static_cast<long>(Little32(header + 4));
    const unsigned headerLength = Little16(header + 8);
    recordLength_ = static_cast<int>(Little16(header + 10));
    if (version != 3 || headerLength < 65 || recordLength_ < 1) Raise(err::UnrecognizedFormat, path);

    int width = 1;  // the deletion flag
    while (true) {
        unsigned char descriptor[32];
        if (std::fread(descriptor, 1, 1, file_.get()) != 1) Raise(err::UnrecognizedFormat, path);
        if (descriptor[0] == 0x0D) break;
        if (std::fread(descriptor + 1, 1, 31, file_.get()) != 31) Raise(err::UnrecognizedFormat, path);
        Column column{static_cast<char>(std::toupper(descriptor[11])), descriptor[16], descriptor[17]};
        if (column.type == 'C') column.length = descriptor[16] | (descriptor[17] << 8);  // long texts
        FieldDef field;
        field.name = std::string(Trimmed(std::string_view(reinterpret_cast<const char*>(descriptor), 11)));
        field.allowZeroLength = true;
        switch (column.type) {
        case 'C':
            field.type = column.length > 255 ? FieldType::Memo : FieldType::Text;
            field.size = column.length > 255 ? 0 : std::max(column.length, 1);
            break;
        case 'N':
            field.type = column.decimals == 0 && column.length <= 9 ? FieldType::Long : FieldType::Double;
            break;
        case 'F': field.type = FieldType::Double; break;
        case 'D': field.type = FieldType::Date; break;
        case 'L': field.type = FieldType::Boolean; break;
        case 'M': field.type = FieldType::Memo; break;
        default:
            field.type = FieldType::Text;
            field.size = std::clamp(column.length, 1, 255);
            break;
        }
        width += column.length;
        fields_.push_back(std::move(field));
        columns_.push_back(column);
    }
    if (width > recordLength_) Raise(err::UnrecognizedFormat, path);
    if (std::fseek(file_.get(), static_cast<long>(headerLength), SEEK_SET) != 0) Raise(err::UnrecognizedFormat, path);
    if (const std::string memoPath = MemoFileOf(path); !memoPath.empty()) memo_.reset(std::fopen(memoPath.c_str(), "rb"));
}

DbfReader::~DbfReader() = default;

bool DbfReader::Next(std::vector<vb::Variant>& row) {
    std::string record(static_cast<std::size_t>(recordLength_), '\0');
    while (read_ < records_) {
        if (std::fread(record.data(), 1, record.size(), file_.get()) != record.size()) return false;
        ++read_;
        if (record[0] == '*') continue;
        row.clear();
        std::size_t at = 1;
        for (const Column& column : columns_) {
            row.push_back(Decode(column, std::string_view(record).substr(at, static_cast<std::size_t>(column.length))));
            at += static_cast<std::size_t>(column.length);
        }
        return true;
    }
    return false;
}

vb::Variant DbfReader::Decode(const Column& column, std::string_view raw) {
    const std::string_view text = Trimmed(raw);
    if (text.empty()) return vb::Null{};
    switch (column.type) {
    case 'N':
    case 'F': {
        double value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size()) return vb::Null{};
        if (column.type == 'N' && column.decimals == 0 && column.length <= 9)
            return static_cast<std::int32_t>(value);
        return value;
    }
    case 'D': {
        if (text.size() != 8) return vb::Null{};
        const auto date = detail::ParseIso(std::string(text.substr(0, 4)) + "-" +
                                           std::string(text.substr(4, 2)) + "-" + std::string(text.substr(6, 2)));
        return date ? vb::Variant(*date) : vb::Variant(vb::Null{});
    }
    case 'L': {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
        if (c == 'T' || c == 'Y' || c == 'S') return true;
        if (c == 'F' || c == 'N') return false;
        return vb::Null{};
    }
    case 'M': {
        long block = 0;
        std::from_chars(text.data(), text.data() + text.size(), block);
        return block > 0 ? vb::Variant(Memo(block)) : vb::Variant(vb::Null{});
    }
    default: {
        // Keep leading blanks of a text; only the padding at the end goes.
        std::string_view value = raw;
        while (!value.empty() && (value.back() == ' ' || value.back() == '\0')) value.remove_suffix(1);
        return vb::DecodeCp1252(value);
    }
    }
}

// A dBASE III memo: 512-byte blocks from `block`, ended by 0x1A.
std::string DbfReader::Memo(long block) {
    if (!memo_ || std::fseek(memo_.get(), block * 512, SEEK_SET) != 0) return {};
    std::string text;
    char buffer[512];
    while (true) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, memo_.get());
        const std::string_view chunk(buffer, got);
        const std::size_t end = chunk.find('\x1A');
        text.append(chunk.substr(0, end));
        if (end != std::string_view::npos || got < sizeof buffer) break;
    }
    return vb::DecodeCp1252(text);
}

}  // namespace db
