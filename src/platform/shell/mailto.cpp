/*
 * Builds a mailto: URL field by field and hands it to the mail program through Shell. The
 * constructor writes the recipient list, and each Addresses or Text call appends one "name=value"
 * field. StartField puts "?" before the first field and "&" before the rest, so fields appear in
 * the order they were called.
 */
#include "platform/shell/mailto.h"

#include "platform/shell/environ.h"
#include "platform/shell/launcher.h"

#include <QByteArray>

namespace shell {
namespace {

// toPercentEncoding keeps letters, digits, "-._~" and any byte in `keep` as they are; "a b@c" with
// keep "@" becomes "a%20b@c".
std::string Encoded(std::string_view text, const QByteArray& keep = {}) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size())).toPercentEncoding(keep).toStdString();
}

std::string AddressList(const std::vector<std::string>& addresses) {
    std::string list;
    for (const std::string& address : addresses) {
        if (!list.empty()) list += ',';
        list += Encoded(address, "@");
    }
    return list;
}

}  // namespace

MailtoUrl::MailtoUrl(const std::vector<std::string>& to) : url_("mailto:" + AddressList(to)) {}

void MailtoUrl::StartField(std::string_view field) {
    url_ += hasFields_ ? '&' : '?';
    url_ += field;
    url_ += '=';
    hasFields_ = true;
}

MailtoUrl& MailtoUrl::Addresses(std::string_view field, const std::vector<std::string>& addresses) {
    StartField(field);
    url_ += AddressList(addresses);
    return *this;
}

MailtoUrl& MailtoUrl::Text(std::string_view field, std::string_view text) {
    StartField(field);
    url_ += Encoded(text);
    return *this;
}

std::int64_t StartMailProgram(const MailtoUrl& url) {
    return Shell(Environ("PROGRAMFILES") + "\\Outlook Express\\MSIMN.EXE", {"/mailurl:" + url.Str()},
                 WindowStyle::MinimizedFocus);
}

}  // namespace shell
