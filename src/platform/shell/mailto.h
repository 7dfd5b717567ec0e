#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

// A mailto: address for the mail program, built up field by field:
//
//     MailtoUrl().Addresses("cc", list).Addresses("bcc", {}).Text("subject", s).Str()
//     == "mailto:?cc=a@b.com,c@d.com&bcc=&subject=..."
//
// Every address and every text is percent-encoded as UTF-8 (letters, digits, "-._~" and, in
// addresses, "@" stand for themselves), so a blank, "?", "&", "%", "," or "#" inside one
// cannot end it or start another field; the addresses of a list are joined by ",".
class MailtoUrl {
public:
    // The recipients written after "mailto:"; none leaves the address part empty.
    explicit MailtoUrl(const std::vector<std::string>& to = {});

    // A header field holding a list of addresses ("cc", "bcc"); an empty list still writes
    // the field.
    MailtoUrl& Addresses(std::string_view field, const std::vector<std::string>& addresses);
    // A header field holding text ("subject", "body"), line ends included.
    MailtoUrl& Text(std::string_view field, std::string_view text);

    const std::string& Str() const { return url_; }

private:
    void StartField(std::string_view field);

    std::string url_;
    bool hasFields_ = false;
};

// Starts the mail program ("MSIMN.EXE" in the "Outlook Express" folder under PROGRAMFILES)
// minimized with the focus, not waited for, with "/mailurl:" and the address. Fails as Shell
// does (53 when the program is not there).
std::int64_t StartMailProgram(const MailtoUrl& url);

}  // namespace shell
