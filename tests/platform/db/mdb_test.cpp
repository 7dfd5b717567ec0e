/*
 * Checks the reader for old engine files against CSV text that mdb-export wrote for the same
 * fixtures, then opens legacy copies through Database to test dates near the range limits, values
 * of each type and the refusal of damaged files. ReadExport splits the stored export into one
 * Exported per table. AsExported prints each Variant the reader returns in the export's format,
 * and the first test compares the two cell by cell, matching each reader field to its export
 * column by name. OldEngineCopy copies a fixture into the test's folder_ before a test rewrites
 * bytes or cuts the file, so the shared fixtures stay unchanged.
 */
#include "db_fixture.h"

#include "platform/db/legacy.h"
#include "platform/db/recordset.h"
#include "platform/vb/currency.h"
#include "platform/vb/datetime.h"
#include "schema/variant_printer.h"
#include "support/legacy_files.h"

#include <bit>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>

namespace db::testing {
namespace {

using legacy_files::Fixture;

// One table of what mdb-export printed: its header and its lines, each split into fields
// as printed (a text keeps its quotes).
struct Exported {
    // Taken from the text after a "## " marker line; it must equal the reader's table name at the
    // same index.
    std::string table;
    // Header fields in export order; each reader field is looked up here by name, so the reader's
    // field order may differ.
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
};

// Splits on commas outside double quotes and keeps the quote characters in the field. A doubled
// quote toggles twice, so a text holding one stays a single field. Example: a,"b,c",d gives a |
// "b,c" | d; a line with no comma gives one field.
std::vector<std::string> SplitCsv(const std::string& line) {
    // Starts with one empty field so the first character has a field to join, and an empty line
    // still yields one field.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (char c : line) {
        // The quote toggles first and is then still appended, because only an unquoted comma is
        // dropped.
        if (c == '"') quoted = !quoted;
        if (c == ',' && !quoted)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

// Each table in the .csv is a "## name" line, one header line, then one line per row up to the
// next marker. A data line is appended to the last table opened, so the file must begin with a
// marker.
std::vector<Exported> ReadExport(const std::string& file) {
    std::ifstream in(Fixture(file + ".csv"));
    std::vector<Exported> tables;
    std::string line;
    while (std::getline(in, line)) {
        if (line.starts_with("## ")) {
            tables.push_back({line.substr(3), {}, {}});
            // The line right after a marker is always read as the header, even if it is empty.
            std::getline(in, line);
            tables.back().columns = SplitCsv(line);
        } else {
            tables.back().rows.push_back(SplitCsv(line));
        }
    }
    return tables;
}

// A value as mdb-export prints it with the options the fixtures were made with.
std::string AsExported(const vb::Variant& value) {
    // Each branch returns exactly the text mdb-export wrote for that type, so a single digit or
    // quote of difference fails the comparison.
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            // Large enough for the longest number or quoted date these formats produce.
            char buffer[64];
            // Null and Empty both print as nothing, an empty field between two commas.
            if constexpr (std::is_same_v<T, vb::Null> || std::is_same_v<T, vb::Empty>) {
                return "";
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? "1" : "0";
            } else if constexpr (std::is_same_v<T, float>) {
                std::snprintf(buffer, sizeof buffer, "%.8g", static_cast<double>(v));
                return buffer;
            } else if constexpr (std::is_same_v<T, double>) {
                // Sixteen significant digits with %g, which drops trailing zeros: 0.1 prints as
                // 0.1, where seventeen digits would print 0.10000000000000001.
                std::snprintf(buffer, sizeof buffer, "%.16g", v);
                return buffer;
            } else if constexpr (std::is_integral_v<T>) {
                return std::to_string(v);
            } else if constexpr (std::is_same_v<T, vb::Currency>) {
                // scaled holds the amount with four implied decimals. Division truncates toward
                // zero, so units carries the sign and the fraction is the absolute remainder.
                // Example: -12345 gives units -1 and fraction 2345, printed -1.2345; -5000 gives
                // units 0, so the minus sign is added by hand, printed -0.5000.
                const std::int64_t units = v.scaled / 10000;
                const std::int64_t fraction = std::abs(v.scaled % 10000);
                std::snprintf(buffer, sizeof buffer, "%s%lld.%04lld", v.scaled < 0 && units == 0 ? "-" : "",
                              static_cast<long long>(units), static_cast<long long>(fraction));
                return buffer;
            } else if constexpr (std::is_same_v<T, vb::Date>) {
                const vb::DateParts p = vb::SplitDate(v);
                // Printed with the quotes included, in year-month-day order with a 24-hour time.
                std::snprintf(buffer, sizeof buffer, "\"%04d-%02d-%02d %02d:%02d:%02d\"", p.year, p.month, p.day,
                              p.hour, p.minute, p.second);
                return buffer;
            } else {
                // Backslashes and line breaks become escapes, which keeps each row on one line for
                // ReadExport; a quote is doubled as CSV requires, so a"b prints as "a""b".
                std::string text = "\"";
                for (char c : v) {
                    if (c == '\\')
                        text += "\\\\";
                    else if (c == '\r')
                        text += "\\r";
                    else if (c == '\n')
                        text += "\\n";
                    else if (c == '\t')
                        text += "\\t";
                    else if (c == '"')
                        text += "\"\"";
                    else
                        text += c;
                }
                return text + "\"";
            }
        },
        value.Value());
}

// For each fixture, the reader's tables must match the export's sections in count, order and name,
// and every row read must match the exported line at the same index.
TEST(OldEngineFiles, EveryTableReadsAsMdbExportPrintsIt) {
    for (const std::string file : {"jet3-sample.mdb", "jet4-dates.mdb", "access2007-sample.accdb"}) {
        SCOPED_TRACE(file);
        const MdbReader reader(Fixture(file).string());
        const std::vector<TableDef> tables = reader.Tables();
        const std::vector<Exported> exported = ReadExport(file);
        // A fatal check, because index t pairs each reader table with an export section.
        ASSERT_EQ(tables.size(), exported.size());
        for (std::size_t t = 0; t < tables.size(); ++t) {
            const TableDef& table = tables[t];
            const Exported& expected = exported[t];
            SCOPED_TRACE(expected.table);
            ASSERT_EQ(table.Name(), expected.table);
            // Binary and OLE columns are left out; every other column is compared.
            std::vector<std::size_t> at;
            for (const FieldDef& field : table.Fields()) {
                const auto found = std::find(expected.columns.begin(), expected.columns.end(), field.name);
                ASSERT_NE(found, expected.columns.end()) << field.name;
                // at[i] is the export column of reader field i.
                at.push_back(static_cast<std::size_t>(found - expected.columns.begin()));
            }
            std::size_t row = 0;
            // ReadRows calls the lambda once per row; row counts the calls and is also the index
            // into expected.rows.
            reader.ReadRows(table.Name(), [&](const std::vector<vb::Variant>& values) {
                // A fatal assertion only leaves this call of the lambda, and row is not advanced,
                // so the check after ReadRows still reports the mismatch.
                ASSERT_LT(row, expected.rows.size());
                for (std::size_t i = 0; i < values.size(); ++i) {
                    const std::string& printed = expected.rows[row][at[i]];
                    // mdb-export cannot show a date outside 1900-2700; the next test reads those.
                    if (printed == "\"1900-01-00 00:00:00\"") continue;
                    // A zero-length text reads as Null, as an empty box would show it.
                    if (printed == "\"\"" && values[i].IsNull()) continue;
                    // The message names the row and the field so a failing cell can be found in
                    // the .csv.
                    EXPECT_EQ(AsExported(values[i]), printed) << "row " << row << ", " << table.Fields()[i].name;
                }
                ++row;
            });
            EXPECT_EQ(row, expected.rows.size());
        }
    }
}

// Base for tests that open legacy files through Database; Copy gives a test a private copy it may
// damage or rewrite.
class OldEngineCopy : public DbTest {
protected:
    std::filesystem::path Copy(const std::string& fixture) {
        const std::filesystem::path copy = folder_ / fixture;
        legacy_files::CopyFixture(fixture, copy);
        return copy;
    }
    static Database Open(const std::filesystem::path& file) {
        // Every open in these tests is read-only and sets legacyCopy.
        return Database::Open(file.string(), {.readOnly = true, .legacyCopy = true});
    }
    // A copy of the date test file with every stored 02/12/2021 rewritten in place as `serial`.
    std::filesystem::path DatesRewrittenAs(double serial) {
        const std::filesystem::path file = Copy("jet4-dates.mdb");
        std::fstream stream(file, std::ios::binary | std::ios::in | std::ios::out);
        // Reads the whole file into memory so the value can be found anywhere in it.
        std::string bytes((std::istreambuf_iterator<char>(stream)), {});
        // bit_cast gives the double's eight bytes in native byte order; they are searched as raw
        // bytes.
        const auto from = std::bit_cast<std::array<char, 8>>(44532.0);
        const auto to = std::bit_cast<std::array<char, 8>>(serial);
        int replaced = 0;
        // Each search resumes eight bytes past the last match, so a value already replaced is
        // never matched again; replaced counts the matches.
        for (auto at = bytes.find(std::string_view(from.data(), 8)); at != std::string::npos;
             at = bytes.find(std::string_view(from.data(), 8), at + 8), ++replaced)
            bytes.replace(at, 8, to.data(), 8);
        // The count must be exactly nine, so a pattern found in fewer or more places fails here
        // rather than in a later date check.
        EXPECT_EQ(replaced, 9);
        // Rewrites from the start; the size never changes, since each swap is eight bytes for
        // eight.
        stream.seekp(0);
        stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }
    // The date test table's value of `column` in the row whose IDCol is `id`.
    static vb::Variant DateTest(Database& database, int id, const char* column) {
        Recordset rows = database.OpenRecordset("DateTest");
        rows.FindFirst("IDCol = ?", {std::int32_t{id}});
        // A missing row is reported, but Value is still read from wherever the recordset stands.
        EXPECT_FALSE(rows.NoMatch());
        return rows.Value(column);
    }
};

TEST_F(OldEngineCopy, DatesAtTheEdgesOfTheRangeKeepTheirStoredDay) {
    Database source = Open(Fixture("jet4-dates.mdb"));
    const struct {
        int id;
        const char* column;
        vb::DateParts day;
    } cases[] = {
        {1, "DateTimeCol", {2021, 12, 2}}, {2, "DateTimeCol", {9999, 1, 1}}, {3, "DateTimeCol", {1898, 1, 1}},
        {3, "DateCol", {1899, 1, 1}},      {3, "TimeCol", {1900, 1, 1}},     {4, "DateTimeCol", {632, 1, 1}},
        {4, "TimeCol", {634, 1, 1}},
    };
    // Each case compares the read Variant with the Date built from the case's parts; the message
    // names id and column.
    for (const auto& c : cases)
        EXPECT_EQ(DateTest(source, c.id, c.column), vb::Variant(vb::DateFromParts(c.day))) << c.id << " " << c.column;
}

// Each serial replaces the stored value in a fresh copy, and row 1's DateTimeCol and row 6's
// TimeCol must both read it. Example: -1.25 is day -1 with a quarter of a day, 1899-12-29 06:00,
// not day -2 at 18:00. The last case adds 86399/86400 of a day, one second short of a whole one,
// to reach 23:59:59.
TEST_F(OldEngineCopy, TheTimeOfDayIsKeptOnBothSidesOfDayZero) {
    const struct {
        double serial;
        vb::DateParts expected;
    } cases[] = {
        {-1.25, {1899, 12, 29, 6, 0, 0}},
        {44532.75, {2021, 12, 2, 18, 0, 0}},
        {2958465 + 86399.0 / 86400, {9999, 12, 31, 23, 59, 59}},
    };
    for (const auto& c : cases) {
        Database source = Open(DatesRewrittenAs(c.serial));
        EXPECT_EQ(DateTest(source, 1, "DateTimeCol"), vb::Variant(vb::DateFromParts(c.expected))) << c.serial;
        EXPECT_EQ(DateTest(source, 6, "TimeCol"), vb::Variant(vb::DateFromParts(c.expected))) << c.serial;
    }
    // No date of the old engine lies outside the years 100 to 9999: such bytes are damage.
    for (const double serial : {-700000.0, 3000000.0, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(ErrorOf([&] { Open(DatesRewrittenAs(serial)); }), err::CannotOpen) << serial;
}

TEST_F(OldEngineCopy, ValuesOfEveryTypeArriveInTheCopy) {
    Database source = Open(Fixture("jet3-sample.mdb"));
    // The table name holds a non-ASCII letter and must be matched as stored.
    Recordset orders = source.OpenRecordset("Umsätze");
    orders.FindFirst("OrderID = ?", {std::int32_t{10330}});
    ASSERT_FALSE(orders.NoMatch());
    // Currency is compared exactly, so the stored amount must convert to the same four-decimal
    // value.
    EXPECT_EQ(orders.Value("Freight"), vb::Variant(vb::CurrencyFromDouble(12.75)));
    EXPECT_EQ(orders.Value("ShipAddress"), vb::Variant("Carrera 52 con Ave. Bolívar #65-98 Llano Largo"));
    EXPECT_EQ(orders.Value("OrderDate"), vb::Variant(vb::DateFromParts({1994, 11, 16})));

    Recordset products = source.OpenRecordset("Products");
    products.FindFirst("ProductID = ?", {std::int32_t{5}});
    EXPECT_EQ(products.Value("Discontinued"), vb::Variant(true));
    EXPECT_EQ(products.Value("UnitsInStock"), vb::Variant(std::int16_t{0}));
    EXPECT_EQ(products.Value("UnitPrice"), vb::Variant(vb::CurrencyFromDouble(21.35)));

    Recordset details = source.OpenRecordset("Order Details");
    details.FindFirst("OrderID = ? AND ProductID = ?", {std::int32_t{10250}, std::int32_t{51}});
    // The stored single is compared for exact equality with the float literal 0.15f.
    EXPECT_EQ(details.Value("Discount"), vb::Variant(0.15f));
}

TEST_F(OldEngineCopy, AFileWithPagesItCannotReadIsRefusedWhole) {
    using legacy_files::kJet3Page;
    using legacy_files::ZeroPages;
    // Page numbers of the Jet 3 sample: 2 holds the catalog's definition, 449 the definition
    // of Orders, 450 to 469 rows of Order Details, 107 the notes of six employees; the file
    // has 1466 pages.
    const struct {
        const char* damage;
        // Damages the copy in place before it is opened.
        std::function<void(const std::filesystem::path&)> apply;
    } cases[] = {
        {"catalog definition", [](const auto& file) { ZeroPages(file, 2, 1, kJet3Page); }},
        {"a table's definition", [](const auto& file) { ZeroPages(file, 449, 1, kJet3Page); }},
        {"pages of rows", [](const auto& file) { ZeroPages(file, 450, 20, kJet3Page); }},
        {"a page of memos", [](const auto& file) { ZeroPages(file, 107, 1, kJet3Page); }},
        {"cut inside a page", [](const auto& file) { std::filesystem::resize_file(file, 1000000); }},
        {"cut after a page", [](const auto& file) { std::filesystem::resize_file(file, 489 * kJet3Page); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        const std::filesystem::path file = Copy("jet3-sample.mdb");
        c.apply(file);
        // Open must throw vb::RuntimeError; a normal return is a failure, and any other exception
        // type leaves the test.
        try {
            Open(file);
            ADD_FAILURE() << "opened";
        } catch (const vb::RuntimeError& error) {
            EXPECT_EQ(error.Number(), err::CannotOpen);
            // The description must name the file's path.
            EXPECT_NE(error.Description().find(file.string()), std::string::npos) << error.Description();
        }
    }
}

}  // namespace
}  // namespace db::testing
