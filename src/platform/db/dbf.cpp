#include "platform/db/engine_errors.h"
#include "platform/db/legacy.h"
#include "platform/db/values.h"
#include "platform/vb/codec.h"
#include "platform/vb/datetime.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <filesystem>

namespace db {
namespace {

namespace stdfs = std::filesystem;

constexpr long kMemoBlock = 512;

unsigned Little16(const unsigned char* bytes) { return bytes[0] | (bytes[1] << 8u); }

unsigned long Little32(const unsigned char* bytes) {
    return bytes[0] | (bytes[1] << 8u) | (bytes[2] << 16u) | (static_cast<unsigned long>(bytes[3]) << 24u);
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\0')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
    return text;
}

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::unique_ptr<std::FILE, int (*)(std::FILE*)> OpenFile(const std::string& path) {
    return {std::fopen(path.c_str(), "rb"), std::fclose};
}

// The .dbt beside a .dbf, found without regard to case; empty when there is none.
std::string MemoFileOf(const std::string& path) {
    const stdfs::path table(path);
    const std::string wanted = Upper(table.stem().string()) + ".DBT";
    std::error_code error;
    for (const auto& entry : stdfs::directory_iterator(table.parent_path().empty() ? "." : table.parent_path(), error))
        if (Upper(entry.path().filename().string()) == wanted) return entry.path().string();
    return {};
}

// The code page named by the language driver byte of the header. dBASE III wrote none (0),
// and the files of the earlier version are Windows-1252 then.
std::string CodePageOf(unsigned char driver) {
    switch (driver) {
    case 0x01: return "CP437";
    case 0x02: return "CP850";
    case 0x64: return "CP852";
    case 0x65: return "CP866";
    case 0x66: return "CP865";
    case 0x67: return "CP861";
    case 0xC8: return "CP1250";
    case 0xC9: return "CP1251";
    default: return {};
    }
}

// A number as dBASE writes it: blanks, a sign, digits with one decimal point, and the
// exponent that some programs wrote for a value too wide for its field.
std::optional<double> DbaseNumber(std::string_view text) {
    const bool negative = text.front() == '-';
    if (text.front() == '-' || text.front() == '+') text.remove_prefix(1);
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.'))
        return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace

DbfReader::DbfReader(const std::string& path) : path_(path), file_(OpenFile(path)), memo_(nullptr, std::fclose) {
    if (!file_) Raise(err::FileNotFound, path);
    unsigned char header[32];
    if (std::fread(header, 1, sizeof header, file_.get()) != sizeof header) Raise(err::UnrecognizedFormat, path);
    const unsigned version = header[0] & 0x07;
    records_ = static_cast<long>(Little32(header + 4));
    const unsigned headerLength = Little16(header + 8);
    recordLength_ = static_cast<int>(Little16(header + 10));
    codePage_ = CodePageOf(header[29]);
    if (version != 3 || headerLength < 65 || recordLength_ < 1) Raise(err::UnrecognizedFormat, path);

    int width = 1;  // the deletion flag
    bool memos = false;
    while (true) {
        unsigned char descriptor[32];
        if (std::fread(descriptor, 1, 1, file_.get()) != 1) Raise(err::UnrecognizedFormat, path);
        if (descriptor[0] == 0x0D) break;
        if (std::fread(descriptor + 1, 1, 31, file_.get()) != 31) Raise(err::UnrecognizedFormat, path);
        Column column{static_cast<char>(std::toupper(descriptor[11])), descriptor[16], descriptor[17]};
        if (column.type == 'C') column.length = descriptor[16] | (descriptor[17] << 8);  // long texts
        FieldDef field;
        // The name ends at its first zero byte; a field without one is damage.
        const std::string_view stored(reinterpret_cast<const char*>(descriptor), 11);
        field.name = std::string(Trimmed(stored.substr(0, stored.find('\0'))));
        if (field.name.empty()) Raise(err::CannotOpen, path);
        field.allowZeroLength = true;
        switch (column.type) {
        case 'C':
            field.type = column.length > 255 ? FieldType::Memo : FieldType::Text;
            field.size = column.length > 255 ? 0 : std::max(column.length, 1);
            break;
        case 'N':
        case 'F': field.type = FieldType::Double; break;
        case 'D': field.type = FieldType::Date; break;
        case 'L': field.type = FieldType::Boolean; break;
        case 'M':
            field.type = FieldType::Memo;
            memos = true;
            break;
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
    if (fields_.empty()) Raise(err::CannotOpen, path);
    // Records that began inside the field list would read descriptors as data.
    const long fieldListEnd = std::ftell(file_.get());
    if (fieldListEnd < 0 || static_cast<unsigned long>(fieldListEnd) > headerLength) Raise(err::CannotOpen, path);

    // The header's count must name every record the file holds: a file cut short, or a count
    // smaller than the records stored, would read as a table with fewer rows. Past the
    // counted records only the end mark, or less than one record, may follow.
    std::error_code error;
    const auto size = stdfs::file_size(path, error);
    const auto counted = static_cast<std::uintmax_t>(records_) * static_cast<std::uintmax_t>(recordLength_);
    if (error || size < headerLength || size - headerLength < counted) Raise(err::CannotOpen, path);
    std::uintmax_t rest = size - headerLength - counted;
    if (rest > 0) {
        if (std::fseek(file_.get(), -1, SEEK_END) != 0) Raise(err::CannotOpen, path);
        if (std::fgetc(file_.get()) == 0x1A) --rest;
    }
    if (rest >= static_cast<std::uintmax_t>(recordLength_)) Raise(err::CannotOpen, path);
    if (std::fseek(file_.get(), static_cast<long>(headerLength), SEEK_SET) != 0) Raise(err::UnrecognizedFormat, path);

    if (memos) {
        memoPath_ = MemoFileOf(path);
        if (memoPath_.empty()) {
            const stdfs::path table(path);
            const bool lower = std::islower(static_cast<unsigned char>(table.extension().string().back()));
            Raise(err::FileNotFound, stdfs::path(path).replace_extension(lower ? ".dbt" : ".DBT").string());
        }
        memo_.reset(std::fopen(memoPath_.c_str(), "rb"));
        if (!memo_) Raise(err::FileNotFound, memoPath_);
        const auto memoSize = stdfs::file_size(memoPath_, error);
        if (error) Raise(err::CannotOpen, memoPath_);
        memoBlocks_ = static_cast<long>((memoSize + kMemoBlock - 1) / kMemoBlock);
    }
}

DbfReader::~DbfReader() = default;

bool DbfReader::Next(std::vector<vb::Variant>& row) {
    std::string record(static_cast<std::size_t>(recordLength_), '\0');
    while (read_ < records_) {
        if (std::fread(record.data(), 1, record.size(), file_.get()) != record.size()) Raise(err::CannotOpen, path_);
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
        // dBASE fills a field with asterisks when a value does not fit it: the value is lost
        // in the file itself, so the file is refused rather than read with a number made up.
        const auto value = DbaseNumber(text);
        if (!value) Raise(err::CannotOpen, path_);
        return *value;
    }
    case 'D': {
        if (text == "00000000") return vb::Null{};
        const auto date = text.size() != 8
                              ? std::nullopt
                              : detail::ParseIso(std::string(text.substr(0, 4)) + "-" + std::string(text.substr(4, 2)) +
                                                 "-" + std::string(text.substr(6, 2)));
        if (!date) Raise(err::CannotOpen, path_);
        return *date;
    }
    case 'L': {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
        if (text.size() != 1) Raise(err::CannotOpen, path_);
        if (c == 'T' || c == 'Y' || c == 'S') return true;
        if (c == 'F' || c == 'N') return false;
        if (c == '?') return vb::Null{};
        Raise(err::CannotOpen, path_);
    }
    case 'M': {
        long block = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), block);
        if (ec != std::errc() || end != text.data() + text.size() || block < 0) Raise(err::CannotOpen, path_);
        if (block == 0) return vb::Null{};
        const std::string memo = Memo(block);
        return memo.empty() ? vb::Variant(vb::Null{}) : vb::Variant(memo);
    }
    default: {
        // Keep leading blanks of a text; only the padding at the end goes.
        std::string_view value = raw;
        while (!value.empty() && (value.back() == ' ' || value.back() == '\0')) value.remove_suffix(1);
        return Text(value);
    }
    }
}

// A dBASE III memo: 512-byte blocks from `block`, ended by 0x1A. A memo file that ends
// before the mark has lost the memo's end; a block past its end belongs to no memo.
std::string DbfReader::Memo(long block) {
    if (block >= memoBlocks_) Raise(err::CannotOpen, memoPath_);
    if (std::fseek(memo_.get(), block * kMemoBlock, SEEK_SET) != 0) Raise(err::CannotOpen, memoPath_);
    std::string text;
    char buffer[kMemoBlock];
    while (true) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, memo_.get());
        const std::string_view chunk(buffer, got);
        const std::size_t end = chunk.find('\x1A');
        text.append(chunk.substr(0, end));
        if (end != std::string_view::npos) break;
        if (got < sizeof buffer) Raise(err::CannotOpen, memoPath_);
    }
    return Text(text);
}

// The file's text as UTF-8.
std::string DbfReader::Text(std::string_view bytes) const {
    if (codePage_.empty()) return vb::DecodeCp1252(bytes);
    const iconv_t converter = ::iconv_open("UTF-8", codePage_.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) Raise(err::UnrecognizedFormat, path_);
    const std::unique_ptr<void, int (*)(iconv_t)> owner(converter, ::iconv_close);
    std::string input(bytes);
    std::string output(bytes.size() * 4, '\0');
    char* in = input.data();
    std::size_t inLeft = input.size();
    char* out = output.data();
    std::size_t outLeft = output.size();
    if (::iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) Raise(err::CannotOpen, path_);
    output.resize(output.size() - outLeft);
    return output;
}

}  // namespace db
