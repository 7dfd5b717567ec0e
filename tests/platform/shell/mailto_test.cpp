/*
 * Tests MailtoUrl, which builds a mailto URL from addresses followed by fields in call order.
 * Every character that could end an address or start another field is percent-encoded.
 */
#include "platform/shell/mailto.h"

#include <gtest/gtest.h>

namespace {

TEST(Mailto, AddressesAreEncodedSoNothingInsideStartsAnotherField) {
    struct Case {
        std::vector<std::string> to;
        const char* url;
    };
    // In addresses, @ and . stay as they are, while ', ?, =, space, &, comma, %, # and + are
    // encoded, and non-ASCII letters become their UTF-8 bytes. An empty list and a list of one
    // empty address both give a bare "mailto:", and two addresses are joined with a plain comma.
    const Case cases[] = {
        {{}, "mailto:"},
        {{""}, "mailto:"},
        {{"ana@exemplo.com.br"}, "mailto:ana@exemplo.com.br"},
        {{"d'avila@ex.com.br?cc=x"}, "mailto:d%27avila@ex.com.br%3Fcc%3Dx"},
        {{"ana silva@x.com"}, "mailto:ana%20silva@x.com"},
        {{"a&b@x.com", "c,d%#@y.com"}, "mailto:a%26b@x.com,c%2Cd%25%23@y.com"},
        {{"joão+pets@x.com"}, "mailto:jo%C3%A3o%2Bpets@x.com"},
    };
    for (const Case& c : cases) EXPECT_EQ(shell::MailtoUrl(c.to).Str(), c.url);
}

TEST(Mailto, FieldsFollowInOrderWithTextEncodedWhole) {
    const std::string url = shell::MailtoUrl()
                                .Addresses("cc", {"a@b.com", "x y&subject=z@c.com"})
                                .Addresses("bcc", {})
                                .Text("subject", "Vacinação & banho")
                                .Text("body", "Olá,\r\n100% certo?")
                                .Str();
    // The first field follows "?" and each later one follows "&", and an empty address list still
    // writes "bcc=". Text fields encode the comma and CR LF too.
    EXPECT_EQ(url,
              "mailto:?cc=a@b.com,x%20y%26subject%3Dz@c.com&bcc=&subject=Vacina%C3%A7%C3%A3o%20%26%20banho"
              "&body=Ol%C3%A1%2C%0D%0A100%25%20certo%3F");
    // Even @ is encoded in text fields, unlike in addresses.
    EXPECT_EQ(shell::MailtoUrl({"a@b.com"}).Text("subject", "@").Str(), "mailto:a@b.com?subject=%40");
}

}  // namespace
