/*
 * Implements the old runtime's sequential text files. Input reads and decodes the whole file when
 * it opens, then parses lines and fields from an offset into that text. Output and Append send
 * each Print straight to a C stream, while WholeOutput gathers the encoded bytes in memory and
 * passes them to WriteWholeFile at Close. requireMode guards every read and write, so using the
 * wrong direction, or an output file already closed, raises the bad-mode error.
 */
#include "platform/fs/textfile.h"

#include "platform/fs/hostfile.h"
#include "platform/fs/paths.h"
#include "platform/fs/wholefile.h"
#include "platform/vb/codec.h"
#include "platform/vb/errors.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

namespace fs {
namespace {

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string readWholeFile(std::string_view path) {
    const auto host = FindHostPath(path);
    std::error_code error;
    if (!host) {
        HostPath(path);  // a drive with no disk says so rather than "not found"
        vb::Raise(vb::err::FileNotFound);
    }
    // A folder or other non-regular entry found under the name gives the access error, not
    // file-not-found.
    if (!std::filesystem::is_regular_file(*host, error)) vb::Raise(vb::err::PathFileAccessError);
    std::ifstream in(*host, std::ios::binary);
    if (!in) vb::Raise(vb::err::PathFileAccessError);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TextFile::TextFile(std::string_view path, Mode mode) : mode_(mode) {
    if (mode == Mode::Input) {
        input_ = vb::DecodeCp1252(readWholeFile(path));
        return;
    }
    const std::filesystem::path host = TargetHostPath(path);
    std::error_code error;
    // A folder of that name is refused for every writing mode before anything is created or
    // truncated.
    if (std::filesystem::is_directory(host, error)) vb::Raise(vb::err::PathFileAccessError);
    if (mode == Mode::WholeOutput) {
        wholePath_ = path;
        // An engaged but empty string marks WholeOutput as open for requireMode; nothing reaches
        // the disk until Close.
        wholeText_.emplace();
        return;
    }
    // Output truncates and Append writes at the end. Binary mode lets the CR LF that PrintLine
    // adds reach the disk unchanged.
    output_.reset(std::fopen(host.c_str(), mode == Mode::Output ? "wb" : "ab"));
    if (!output_) vb::Raise(vb::err::PathFileAccessError);
}

TextFile::~TextFile() = default;
TextFile::TextFile(TextFile&&) noexcept = default;
TextFile& TextFile::operator=(TextFile&&) noexcept = default;

void TextFile::requireMode(bool reading) const {
    if (reading != (mode_ == Mode::Input) || (!reading && !output_ && !wholeText_)) vb::Raise(vb::err::BadFileMode);
}

// A file opened for writing always counts as at its end, so it never reports data to read.
bool TextFile::AtEnd() const { return mode_ != Mode::Input || position_ >= input_.size(); }

std::string TextFile::LineInput() {
    requireMode(true);
    if (AtEnd()) vb::Raise(vb::err::InputPastEnd);
    std::size_t end = position_;
    while (end < input_.size() && !isLineEnd(input_[end])) ++end;
    std::string line = input_.substr(position_, end - position_);
    position_ = end;
    // Exactly one line end is consumed: CR LF, a lone CR or a lone LF. "a\r\n\r\nb" gives "a",
    // then "", then "b".
    if (position_ < input_.size() && input_[position_] == '\r') ++position_;
    if (position_ < input_.size() && input_[position_] == '\n') ++position_;
    return line;
}

std::string TextFile::InputField() {
    requireMode(true);
    while (position_ < input_.size() && isBlank(input_[position_])) ++position_;
    // Blanks are skipped first, so a file with only blanks left raises the past-the-end error
    // here.
    if (AtEnd()) vb::Raise(vb::err::InputPastEnd);
    std::string field;
    if (input_[position_] == '"') {
        // An unclosed quote takes the rest of the file as the field. Text after the closing quote,
        // up to a comma or line end, is dropped: "\"ab\"xy,z" gives "ab" and then "z".
        const std::size_t close = input_.find('"', position_ + 1);
        const std::size_t end = close == std::string::npos ? input_.size() : close;
        field = input_.substr(position_ + 1, end - position_ - 1);
        position_ = close == std::string::npos ? end : end + 1;
        while (position_ < input_.size() && !isLineEnd(input_[position_]) && input_[position_] != ',') ++position_;
    } else {
        std::size_t end = position_;
        while (end < input_.size() && !isLineEnd(input_[end]) && input_[end] != ',') ++end;
        field = input_.substr(position_, end - position_);
        while (!field.empty() && isBlank(field.back())) field.pop_back();
        position_ = end;
    }
    // A comma is consumed and the next field starts after it. Otherwise one line end is taken, so
    // the next field starts on the following line.
    if (position_ < input_.size() && input_[position_] == ',') {
        ++position_;
    } else {
        if (position_ < input_.size() && input_[position_] == '\r') ++position_;
        if (position_ < input_.size() && input_[position_] == '\n') ++position_;
    }
    return field;
}

std::string TextFile::ReadToEnd() {
    requireMode(true);
    // At the end this gives an empty string, because position_ never passes input_.size().
    std::string rest = input_.substr(position_);
    position_ = input_.size();
    return rest;
}

void TextFile::PrintLine(std::string_view text) {
    Print(text);
    Print("\r\n");
}

void TextFile::Print(std::string_view text) {
    requireMode(false);
    const std::string bytes = vb::EncodeCp1252(text);
    if (wholeText_) {
        *wholeText_ += bytes;
        return;
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), output_.get()) != bytes.size())
        vb::Raise(vb::err::PathFileAccessError);
}

void TextFile::Close() {
    if (mode_ == Mode::Input) {
        input_.clear();
        position_ = 0;
        return;
    }
    if (wholeText_) {
        // The text is moved out and the optional reset before writing. If WriteWholeFile fails,
        // the file is already closed, and a second Close falls through to the empty-stream return.
        const std::string bytes = std::move(*wholeText_);
        wholeText_.reset();
        WriteWholeFile(wholePath_, bytes);
        return;
    }
    if (!output_) return;
    // The stream leaves the unique_ptr first so the deleter cannot close it a second time. A
    // failed flush or close raises only after fclose has run.
    std::FILE* file = output_.release();
    const bool flushed = std::fflush(file) == 0;
    if (std::fclose(file) != 0 || !flushed) vb::Raise(vb::err::PathFileAccessError);
}

}  // namespace fs
