#include "db_fixture.h"

#include "platform/db/connection.h"

#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>

namespace db::testing {
namespace {

// A connection's statements are handed back when their user is done and given to the next
// user of the same text.
class StatementCacheTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        connection_.emplace(Path("QUORVAL.MDB"), detail::OpenFlags{});
    }

    void TearDown() override {
        connection_.reset();
        DbTest::TearDown();
    }

    // The statements the connection holds prepared, by their text.
    std::multiset<std::string> Prepared() const {
        std::multiset<std::string> texts;
        for (sqlite3_stmt* statement = sqlite3_next_stmt(connection_->Handle(), nullptr); statement;
             statement = sqlite3_next_stmt(connection_->Handle(), statement))
            texts.insert(sqlite3_sql(statement));
        return texts;
    }

    std::set<sqlite3_stmt*> Handles() const {
        std::set<sqlite3_stmt*> handles;
        for (sqlite3_stmt* statement = sqlite3_next_stmt(connection_->Handle(), nullptr); statement;
             statement = sqlite3_next_stmt(connection_->Handle(), statement))
            handles.insert(statement);
        return handles;
    }

    // Takes a statement of that text, or prepares it, and hands it back at once.
    void Use(const std::string& sql) { detail::Statement statement(*connection_, sql); }

    static std::string Text(int i) { return "SELECT " + std::to_string(i); }

    std::optional<detail::Connection> connection_;
};

TEST_F(StatementCacheTest, KeepsTheSixtyFourLastFinishedAndLetsTheLeastRecentlyUsedGo) {
    detail::Connection& connection = *connection_;
    for (int i = 1; i <= 64; ++i) Use(Text(i));
    std::multiset<std::string> expected;
    for (int i = 1; i <= 64; ++i) expected.insert(Text(i));
    EXPECT_EQ(Prepared(), expected) << "the schema's statements made room for them";

    const std::set<sqlite3_stmt*> kept = Handles();
    {
        const detail::Statement again(connection, Text(1));
        EXPECT_TRUE(kept.contains(again.Handle())) << "handed out again, not prepared anew";
    }
    Use(Text(65));
    expected.erase(Text(2));
    expected.insert(Text(65));
    EXPECT_EQ(Prepared(), expected) << "the 65th takes the place of the one unused longest";
}

TEST_F(StatementCacheTest, AStatementInUseIsNeverHandedOutTwice) {
    AddOwners({"ANA", "BIA", "CAIO"});
    detail::Connection& connection = *connection_;
    const std::string sql = "SELECT NOMECOMPLETO FROM CLIENTES ORDER BY NOMECOMPLETO";
    const auto name = [](const detail::Statement& statement) {
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement.Handle(), 0)));
    };
    Use(sql);
    std::set<sqlite3_stmt*> kept = Handles();
    {
        detail::Statement first(connection, sql);
        ASSERT_TRUE(first.Step());
        detail::Statement second(connection, sql);
        EXPECT_NE(second.Handle(), first.Handle());
        ASSERT_TRUE(second.Step());
        EXPECT_EQ(name(second), "ANA");
        ASSERT_TRUE(first.Step());
        EXPECT_EQ(name(first), "BIA") << "the first user's place is its own";
    }
    EXPECT_EQ(Prepared().count(sql), 2u) << "both kept when done";
    kept = Handles();
    const detail::Statement first(connection, sql);
    const detail::Statement second(connection, sql);
    EXPECT_NE(first.Handle(), second.Handle());
    EXPECT_TRUE(kept.contains(first.Handle()) && kept.contains(second.Handle()));
}

// Handed back in the middle of its rows and with values bound, a statement holds no lock of
// the file and gives its next user none of those values.
TEST_F(StatementCacheTest, AStatementHandedOutAgainCarriesNothingOfItsLastUser) {
    AddOwners({"ANA", "BIA"});
    detail::Connection& connection = *connection_;
    const std::string sql = "SELECT NOMECOMPLETO, ? FROM CLIENTES";
    {
        detail::Statement reading(connection, sql);
        reading.Bind(1, "VALOR");
        ASSERT_TRUE(reading.Step());
    }
    database_.Execute("DELETE FROM CLIENTES WHERE NOMECOMPLETO = 'ANA'");
    detail::Statement again(connection, sql);
    EXPECT_EQ(sqlite3_stmt_busy(again.Handle()), 0);
    ASSERT_TRUE(again.Step());
    EXPECT_EQ(sqlite3_column_type(again.Handle(), 1), SQLITE_NULL);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(again.Handle(), 0)), "BIA");
}

// A statement kept while another connection changed the schema reads the tables as they are
// now, and fails as a new one would when what it names is gone.
TEST_F(StatementCacheTest, AKeptStatementFollowsTheSchema) {
    detail::Connection& connection = *connection_;
    detail::Connection other(Path("QUORVAL.MDB"), detail::OpenFlags{});
    other.Exec("CREATE TABLE NOTAS (A, B)");
    other.Exec("INSERT INTO NOTAS VALUES (1, 2)");
    const std::string every = "SELECT * FROM NOTAS";
    const std::string second = "SELECT B FROM NOTAS";
    Use(every);
    Use(second);

    other.Exec("ALTER TABLE NOTAS ADD COLUMN C");
    {
        detail::Statement again(connection, every);
        ASSERT_TRUE(again.Step());
        EXPECT_EQ(sqlite3_column_count(again.Handle()), 3);
    }
    other.Exec("ALTER TABLE NOTAS DROP COLUMN B");
    EXPECT_EQ(ErrorOf([&] { detail::Statement(connection, second).Step(); }), err::UnknownField);
    other.Exec("DROP TABLE NOTAS");
    EXPECT_EQ(ErrorOf([&] { detail::Statement(connection, every).Step(); }), err::UnknownTable);
}

}  // namespace
}  // namespace db::testing
