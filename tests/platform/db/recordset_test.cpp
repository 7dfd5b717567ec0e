/*
 * Tests Recordset over the CLIENTES table of the DbTest database: order by primary index and by
 * ORDER BY, dynaset membership and counting, movement and positions, the Find family and its
 * criteria syntax, bookmarks, clones, snapshots, read-only access and transactions. Rows are put
 * in with AddOwners by name, and some tests open a second Database on the same file to act as
 * another user. Names walks from the first row to the end, so it always leaves the recordset at
 * Eof.
 */
#include "db_fixture.h"

#include "platform/vb/datetime.h"

namespace db::testing {
namespace {

class RecordsetTest : public DbTest {
protected:
    // Returns an empty list when RecordCount is 0, since MoveFirst on an empty set raises
    // NoCurrentRecord. Any nonzero count means there is a first row, even while a dynaset has
    // counted only the rows it visited. NOMECOMPLETO must hold text, because the result of Get is
    // dereferenced.
    static std::vector<std::string> Names(Recordset& rs) {
        std::vector<std::string> names;
        if (rs.RecordCount() == 0) return names;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) names.push_back(*rs.Value("NOMECOMPLETO").Get<std::string>());
        return names;
    }
};

TEST_F(RecordsetTest, TableAndPlainSelectComeInPrimaryIndexOrder) {
    AddOwners({"carlos", "Ágata", "BRUNO", "ana", "Érica", "Zé"});
    // Accents order after the letter: Á sorts with A, by the rest of the name.
    const std::vector<std::string> expected = {"Ágata", "ana", "BRUNO", "carlos", "Érica", "Zé"};
    Recordset table = database_.OpenRecordset("CLIENTES", RecordsetType::Table);
    EXPECT_EQ(Names(table), expected);
    Recordset select = database_.OpenRecordset("SELECT * FROM Clientes WHERE DIVIDA = False");
    EXPECT_EQ(Names(select), expected);
    Recordset ordered = database_.OpenRecordset("SELECT * FROM CLIENTES ORDER BY CONTADOR DESC");
    // CONTADOR rises in insertion order, so DESC gives the names in reverse of how they were
    // added.
    EXPECT_EQ(Names(ordered), (std::vector<std::string>{"Zé", "Érica", "ana", "BRUNO", "Ágata", "carlos"}));
}

// A dynaset's members are fixed at opening: C, added through another recordset, is not one of
// them. A, added through the dynaset itself, is placed at the end rather than in name order.
// Requery rebuilds the set in index order and includes C.
TEST_F(RecordsetTest, DynasetKeepsItsMembershipAndAddsItsOwnRowsAtTheEnd) {
    AddOwners({"B", "D"});
    Recordset dynaset = database_.OpenRecordset("CLIENTES");
    AddOwners({"C"});  // another recordset's addition
    dynaset.AddNew();
    dynaset["NOMECOMPLETO"] = "A";
    dynaset.Update();
    EXPECT_EQ(Names(dynaset), (std::vector<std::string>{"B", "D", "A"}));
    dynaset.Requery();
    EXPECT_EQ(Names(dynaset), (std::vector<std::string>{"A", "B", "C", "D"}));
}

// Positions are counted from zero, and a dynaset's RecordCount grows as rows are visited. Example:
// Move(2) from A lands on C and the count is 3; MoveLast gives 5 and position 4, and
// PercentPosition is 4/5 = 80.
TEST_F(RecordsetTest, MovesPositionsAndCounts) {
    AddOwners({"A", "B", "C", "D", "E"});
    Recordset rs = database_.OpenRecordset("CLIENTES");
    EXPECT_FALSE(rs.Bof());
    EXPECT_EQ(rs.AbsolutePosition(), 0);
    EXPECT_EQ(rs.RecordCount(), 1);  // a dynaset counts the rows visited
    rs.Move(2);
    EXPECT_EQ(rs.Value("NOMECOMPLETO"), vb::Variant("C"));
    EXPECT_EQ(rs.RecordCount(), 3);
    rs.MoveLast();
    EXPECT_EQ(rs.RecordCount(), 5);
    EXPECT_EQ(rs.AbsolutePosition(), 4);
    EXPECT_FLOAT_EQ(rs.PercentPosition(), 80.0f);
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    EXPECT_EQ(rs.AbsolutePosition(), -1);
    EXPECT_EQ(ErrorOf([&] { rs.MoveNext(); }), err::NoCurrentRecord);
    // MovePrevious from Eof lands on the last row.
    rs.MovePrevious();
    EXPECT_EQ(rs.Value("NOMECOMPLETO"), vb::Variant("E"));
    rs.MoveFirst();
    rs.MovePrevious();
    EXPECT_TRUE(rs.Bof());
    EXPECT_EQ(ErrorOf([&] { rs.MovePrevious(); }), err::NoCurrentRecord);

    rs.SetAbsolutePosition(2);
    // After the delete the current row is the deleted C. MovePrevious reaches B, MoveNext skips C
    // to D at position 2, and both counts drop to 4.
    rs.Delete();  // C
    rs.MovePrevious();
    EXPECT_EQ(rs.Value("NOMECOMPLETO"), vb::Variant("B"));
    rs.MoveNext();
    EXPECT_EQ(rs.Value("NOMECOMPLETO"), vb::Variant("D"));
    EXPECT_EQ(rs.AbsolutePosition(), 2);
    EXPECT_EQ(rs.RecordCount(), 4);
    EXPECT_EQ(database_.OpenRecordset("CLIENTES", RecordsetType::Table).RecordCount(), 4);
}

// Delete then MoveNext on each pass visits and removes every row in dynaset and table recordsets
// alike, ending at Eof after three deletions. MoveFirst on the emptied set is refused. AddOwners
// refills the table for the next type and for the backwards walk.
TEST_F(RecordsetTest, AWalkThatDeletesEveryRowMovesOnPastTheLastOne) {
    AddOwners({"A", "B", "C"});
    for (const RecordsetType type : {RecordsetType::Dynaset, RecordsetType::Table}) {
        Recordset rs = database_.OpenRecordset("CLIENTES", type);
        long deleted = 0;
        for (; !rs.Eof(); rs.MoveNext()) {
            rs.Delete();
            ++deleted;
        }
        EXPECT_EQ(deleted, 3);
        EXPECT_TRUE(rs.Eof());
        EXPECT_EQ(ErrorOf([&] { rs.MoveNext(); }), err::NoCurrentRecord) << "past the end is still refused";
        EXPECT_EQ(ErrorOf([&] { rs.MoveFirst(); }), err::NoCurrentRecord);
        AddOwners({"A", "B", "C"});
    }
    Recordset backwards = database_.OpenRecordset("CLIENTES");
    backwards.MoveLast();
    // The same walk in reverse, ending at Bof.
    for (; !backwards.Bof(); backwards.MovePrevious()) backwards.Delete();
    EXPECT_EQ(database_.OpenRecordset("CLIENTES", RecordsetType::Table).RecordCount(), 0);
}

TEST_F(RecordsetTest, FindsForwardsAndBackwardsKeepThePlaceWhenNothingMatches) {
    // The space sorts before letters, so "ANA PAULA" precedes "ANABELA".
    AddOwners({"ANA MARIA", "ANA PAULA", "BEATRIZ", "ANABELA", "CARLA"});
    Recordset rs = database_.OpenRecordset("CLIENTES");
    // Order: ANA MARIA, ANA PAULA, ANABELA, BEATRIZ, CARLA.
    rs.FindFirst("NOMECOMPLETO like ?", {"ana*"});
    EXPECT_FALSE(rs.NoMatch());
    EXPECT_EQ(rs.Value("NOMECOMPLETO"), vb::Variant("ANA MARIA"));
    // FindNext and FindPrevious search from the current row; FindFirst and FindLast search from
    // the ends.
    rs.FindNext("NOMECOMPLETO like ?", {"ana*"});
    EXPECT_EQ(rs.Value("NOMECOMPLETO"), vb::Variant("ANA PAULA"));
    rs.FindLast("NOMECOMPLETO like ?", {"ana*"});
    EXPECT_EQ(rs.Value("NOMECOMPLETO"), vb::Variant("ANABELA"));
    rs.FindPrevious("NOMECOMPLETO like ?", {"ana*"});
    EXPECT_EQ(rs.Value("NOMECOMPLETO"), vb::Variant("ANA PAULA"));
    rs.FindNext("NOMECOMPLETO like 'C*'");
    EXPECT_EQ(rs.Value("NOMECOMPLETO"), vb::Variant("CARLA"));
    // No match: NoMatch is set and the current row stays on CARLA.
    rs.FindNext("NOMECOMPLETO like 'C*'");
    EXPECT_TRUE(rs.NoMatch());
    EXPECT_EQ(rs.Value("NOMECOMPLETO"), vb::Variant("CARLA"));
    rs.FindFirst("NOMECOMPLETO = ?", {"NINGUÉM"});
    EXPECT_TRUE(rs.NoMatch());
    EXPECT_EQ(rs.Value("NOMECOMPLETO"), vb::Variant("CARLA"));
    EXPECT_EQ(ErrorOf([&] { rs.FindFirst("NADA like 'x*'"); }), err::UnknownField);
    EXPECT_EQ(ErrorOf([&] { rs.FindFirst("NOMECOMPLETO = ?"); }), err::TooFewParameters);
    // The apostrophe in D'Ávila ends the quoted literal early, which leaves the rest unreadable.
    EXPECT_EQ(ErrorOf([&] { rs.FindFirst("NOMECOMPLETO like 'D'Ávila*'"); }), err::SyntaxError);
}

// A find in a loop answers from the rows as they stand at each call: a change saved between
// two finds, here or by another user, is seen by the next one.
TEST_F(RecordsetTest, FindNextSeesRowsChangedBetweenFinds) {
    AddOwners({"A", "B", "C", "D", "E"});
    Database other = Database::Open(Path("QUORVAL.MDB"));
    other.Execute("UPDATE CLIENTES SET CLINICA = 'tosse e cinomose' WHERE NOMECOMPLETO IN ('A', 'C', 'E')");
    Recordset rs = database_.OpenRecordset("CLIENTES");
    const std::string criteria = "CLINICA like ?";
    const Params pattern{"*CINOMOSE*"};
    rs.FindFirst(criteria, pattern);
    EXPECT_EQ(rs.Value("NOMECOMPLETO"), vb::Variant("A"));

    other.Execute("UPDATE CLIENTES SET CLINICA = 'cinomose' WHERE NOMECOMPLETO = 'B'");
    rs.FindNext(criteria, pattern);
    EXPECT_EQ(rs.Value("NOMECOMPLETO"), vb::Variant("B"));

    Recordset mine = database_.OpenRecordset("SELECT * FROM CLIENTES WHERE NOMECOMPLETO = 'C'");
    mine.Edit();
    mine["CLINICA"] = "curado";
    mine.Update();
    rs.FindNext(criteria, pattern);
    EXPECT_EQ(rs.Value("NOMECOMPLETO"), vb::Variant("E"));

    other.Execute("DELETE FROM CLIENTES WHERE NOMECOMPLETO = 'A'");
    rs.FindPrevious(criteria, pattern);
    EXPECT_EQ(rs.Value("NOMECOMPLETO"), vb::Variant("B"));
    rs.FindPrevious(criteria, pattern);
    EXPECT_TRUE(rs.NoMatch());
    EXPECT_EQ(rs.Value("NOMECOMPLETO"), vb::Variant("B"));
}

// Requery with nothing changed starts again at the first row and counts afresh; a row added
// or removed by another user since shows.
TEST_F(RecordsetTest, RequeryStartsAgainAndSeesOtherUsersRows) {
    AddOwners({"B", "D"});
    Recordset rs = database_.OpenRecordset("CLIENTES");
    rs.MoveLast();
    EXPECT_EQ(rs.RecordCount(), 2);
    rs.Requery();
    EXPECT_EQ(rs.Value("NOMECOMPLETO"), vb::Variant("B"));
    EXPECT_EQ(rs.RecordCount(), 1);
    Database other = Database::Open(Path("QUORVAL.MDB"));
    other.Execute("INSERT INTO CLIENTES (NOMECOMPLETO) VALUES ('A')");
    rs.Requery();
    EXPECT_EQ(Names(rs), (std::vector<std::string>{"A", "B", "D"}));
    other.Execute("DELETE FROM CLIENTES WHERE NOMECOMPLETO = 'B'");
    rs.Requery();
    EXPECT_EQ(Names(rs), (std::vector<std::string>{"A", "D"}));
}

// '=' ignores case for accented letters too, such as Ç and ç or Ã and ã, and so does like with
// patterns.
TEST_F(RecordsetTest, TextComparisonIgnoresCaseAndAccentedCase) {
    AddOwners({"CONCEIÇÃO", "joão"});
    Recordset rs = database_.OpenRecordset("CLIENTES");
    rs.FindFirst("NOMECOMPLETO = ?", {"conceição"});
    EXPECT_FALSE(rs.NoMatch());
    rs.FindFirst("NOMECOMPLETO like ?", {"JOÃ*"});
    EXPECT_EQ(rs.Value("NOMECOMPLETO"), vb::Variant("joão"));
    rs.FindFirst("NOMECOMPLETO like ?", {"JOA*"});
    EXPECT_TRUE(rs.NoMatch()) << "an accent still makes a different letter";
}

// In a pattern, # matches one digit, ? one character, * any run, [a-b] a range and [!0-9] anything
// outside a range, all ignoring case. Each case searches from the first row; "R*Z" matches no
// name.
TEST_F(RecordsetTest, OldWildcards) {
    AddOwners({"REX 12", "REX AB", "MAX 3"});
    Recordset rs = database_.OpenRecordset("CLIENTES");
    struct Case {
        const char* pattern;
        const char* first;  // nullptr: no match
    };
    const Case cases[] = {{"rex ##", "REX 12"},      {"?AX*", "MAX 3"}, {"REX [a-b]*", "REX AB"},
                          {"REX [!0-9]*", "REX AB"}, {"*3", "MAX 3"},   {"R*Z", nullptr}};
    for (const Case& c : cases) {
        rs.FindFirst("NOMECOMPLETO like ?", {c.pattern});
        if (c.first == nullptr) {
            EXPECT_TRUE(rs.NoMatch()) << c.pattern;
        } else {
            EXPECT_EQ(rs.Value("NOMECOMPLETO"), vb::Variant(c.first)) << c.pattern;
        }
    }
}

// like compares a date's regional text, day/month/year with a time when the time is not midnight.
// Comparison operators compare the dates themselves. Example: B at 10:30 on the 15th is greater
// than midnight of the 15th. Only A's text ends in "/03/2008", since B's goes on with its time.
TEST_F(RecordsetTest, DatesMatchAsRegionalTextAndCompareAsDates) {
    Recordset rs = database_.OpenRecordset("CLIENTES");
    const struct {
        const char* name;
        vb::DateParts when;
    } rows[] = {{"A", {2008, 3, 14}}, {"B", {2008, 3, 15, 10, 30, 0}}, {"C", {2008, 3, 16}}};
    for (const auto& row : rows) {
        rs.AddNew();
        rs["NOMECOMPLETO"] = row.name;
        rs["ULTALT"] = vb::DateFromParts(row.when);
        rs["MES"] = std::int16_t{12};
        rs.Update();
    }
    rs.FindFirst("ULTALT like '15/03/2008*'");
    EXPECT_EQ(rs.Value("NOMECOMPLETO"), vb::Variant("B"));
    rs.FindFirst("UltAlt like ?", {"16/03/2008*"});
    EXPECT_EQ(rs.Value("NOMECOMPLETO"), vb::Variant("C"));
    rs.FindFirst("ULTALT > ?", {vb::DateFromParts({2008, 3, 15})});
    EXPECT_EQ(rs.Value("NOMECOMPLETO"), vb::Variant("B"));
    rs.FindFirst("NOMECOMPLETO <> ? AND ULTALT like ? AND MES = ?", {"A", "15/03/2008 10:30*", 12});
    EXPECT_EQ(rs.Value("NOMECOMPLETO"), vb::Variant("B"));
    rs.FindFirst("ULTALT not like '14*'");
    EXPECT_EQ(rs.Value("NOMECOMPLETO"), vb::Variant("B"));
    rs.FindFirst("ULTALT like '*/03/2008'");
    EXPECT_EQ(rs.Value("NOMECOMPLETO"), vb::Variant("A"));
    // A #...# literal is read month first, unlike the regional text used by like.
    rs.FindFirst("ULTALT < #3/15/2008#");
    EXPECT_EQ(rs.Value("NOMECOMPLETO"), vb::Variant("A"));
    // MES holds 12 and is matched as text, so the first row, A, is found.
    rs.FindFirst("Mes like '*2*'");
    EXPECT_FALSE(rs.NoMatch());
    EXPECT_EQ(rs.Value("ULTALT"), vb::Variant(vb::DateFromParts({2008, 3, 14})));
}

// Apostrophes in parameter values need no escaping in finds, edits or Execute. The dynaset leaves
// out ZECA through its parameter. After the rename and the delete through the dynaset, the DELETE
// affects no row and ANA and ZECA remain.
TEST_F(RecordsetTest, NameWithApostropheIsFoundSavedAndDeleted) {
    AddOwners({"ANA", "D'ÁVILA", "ZECA"});
    Recordset rs =
        database_.OpenRecordset("SELECT * FROM CLIENTES WHERE NOMECOMPLETO <> ?", RecordsetType::Dynaset, {"ZECA"});
    rs.FindFirst("NOMECOMPLETO = ?", {"d'ávila"});
    ASSERT_FALSE(rs.NoMatch());
    rs.Edit();
    rs["NOMECOMPLETO"] = "D'ÁVILA SANT'ANA";
    rs.Update();
    rs.FindFirst("NOMECOMPLETO like ?", {"D'ÁVILA S*"});
    ASSERT_FALSE(rs.NoMatch());
    rs.Delete();
    EXPECT_EQ(database_.Execute("DELETE FROM CLIENTES WHERE NOMECOMPLETO = ?", {"D'ÁVILA SANT'ANA"}), 0);
    EXPECT_EQ(database_.OpenRecordset("CLIENTES", RecordsetType::Table).RecordCount(), 2);
}

TEST_F(RecordsetTest, BookmarksAndLastModified) {
    AddOwners({"A", "B", "C"});
    Recordset rs = database_.OpenRecordset("CLIENTES");
    rs.MoveNext();
    // A bookmark taken on B brings the recordset back to B from any other row.
    const Bookmark atB = rs.GetBookmark();
    rs.MoveLast();
    rs.SetBookmark(atB);
    EXPECT_EQ(rs.Value("NOMECOMPLETO"), vb::Variant("B"));

    rs.AddNew();
    rs["NOMECOMPLETO"] = "AA";
    rs.Update();
    EXPECT_EQ(rs.Value("NOMECOMPLETO"), vb::Variant("B")) << "the current row stays after adding";
    rs.SetBookmark(rs.LastModified());
    EXPECT_EQ(rs.Value("NOMECOMPLETO"), vb::Variant("AA"));
    // AA was added last and stands at the end, after A, B and C, at position 3.
    EXPECT_EQ(rs.AbsolutePosition(), 3);

    rs.MoveFirst();
    rs.Edit();
    rs["CIDADE"] = "RIO";
    rs.Update();
    EXPECT_EQ(rs.LastModified(), rs.GetBookmark());

    Recordset other = database_.OpenRecordset("SELECT * FROM CLIENTES WHERE NOMECOMPLETO = 'C'");
    // A bookmark is accepted only by the recordset it came from; after B is deleted, its bookmark
    // raises RecordDeleted instead.
    EXPECT_EQ(ErrorOf([&] { other.SetBookmark(atB); }), err::InvalidBookmark);
    rs.SetBookmark(atB);
    rs.Delete();
    EXPECT_EQ(ErrorOf([&] { rs.SetBookmark(atB); }), err::RecordDeleted);
}

// The same steps run under three orders, by name, by CONTADOR rising and falling; the final loop
// removes E and AA so each source starts from the same four rows.
TEST_F(RecordsetTest, FindsAndBookmarksInAnyOrderAndAfterAdding) {
    AddOwners({"C", "A", "D", "B"});
    for (const char* source :
         {"CLIENTES", "SELECT * FROM CLIENTES ORDER BY CONTADOR", "SELECT * FROM CLIENTES ORDER BY CONTADOR DESC"}) {
        SCOPED_TRACE(source);
        Recordset rs = database_.OpenRecordset(source);
        rs.FindFirst("NOMECOMPLETO = ?", {"D"});
        ASSERT_FALSE(rs.NoMatch());
        const Bookmark atD = rs.GetBookmark();
        rs.FindFirst("NOMECOMPLETO = ?", {"A"});
        rs.SetBookmark(atD);
        EXPECT_EQ(rs.Value("NOMECOMPLETO"), vb::Variant("D"));

        rs.AddNew();
        rs["NOMECOMPLETO"] = "E";
        rs.Update();
        rs.AddNew();
        rs["NOMECOMPLETO"] = "AA";
        rs.Update();
        const Bookmark atAA = rs.LastModified();
        rs.MoveFirst();
        rs.FindNext("NOMECOMPLETO LIKE ?", {"E*"});
        ASSERT_FALSE(rs.NoMatch());
        EXPECT_EQ(rs.AbsolutePosition(), 4) << "added rows stand at the end, in the order added";
        rs.SetBookmark(atAA);
        EXPECT_EQ(rs.AbsolutePosition(), 5);
        rs.SetBookmark(atD);
        EXPECT_EQ(rs.Value("NOMECOMPLETO"), vb::Variant("D"));
        rs.FindFirst("NOMECOMPLETO = ?", {"Z"});
        EXPECT_TRUE(rs.NoMatch());
        EXPECT_EQ(rs.Value("NOMECOMPLETO"), vb::Variant("D"));

        rs.MoveFirst();
        while (!rs.Eof()) {
            if (rs.Value("NOMECOMPLETO") == vb::Variant("E") || rs.Value("NOMECOMPLETO") == vb::Variant("AA"))
                rs.Delete();
            rs.MoveNext();
        }
    }
}

// A few rows sought are found by a pass over the members, many or a set searched often
// through an index of them: both must give the same places.
TEST_F(RecordsetTest, FindsGiveTheSamePlaceWhicheverWayTheMembersAreSearched) {
    std::vector<std::string> names;
    for (char c = 'Z'; c >= 'A'; --c) names.push_back(std::string("DONO ") + c);
    Recordset adding = database_.OpenRecordset("CLIENTES");
    for (const std::string& name : names) {
        adding.AddNew();
        adding["NOMECOMPLETO"] = name;
        adding.Update();
    }
    Recordset rs = database_.OpenRecordset("CLIENTES");  // name order: the last added first
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < names.size(); ++i) {
            rs.FindFirst("NOMECOMPLETO = ?", {names[i]});
            ASSERT_FALSE(rs.NoMatch()) << names[i];
            EXPECT_EQ(rs.AbsolutePosition(), static_cast<long>(names.size() - 1 - i)) << names[i];
        }
    Recordset fresh = database_.OpenRecordset("CLIENTES");
    long expected = 0;
    // FindNext from each match must visit the 26 rows at positions 0 to 25 in turn.
    for (fresh.FindFirst("NOMECOMPLETO LIKE ?", {"DONO *"}); !fresh.NoMatch();
         fresh.FindNext("NOMECOMPLETO LIKE ?", {"DONO *"}))
        EXPECT_EQ(fresh.AbsolutePosition(), expected++);
    EXPECT_EQ(expected, static_cast<long>(names.size()));
    // fresh and rs are both opened on CLIENTES, and here rs's bookmark lands fresh on the same
    // row.
    fresh.SetBookmark(rs.GetBookmark());
    EXPECT_EQ(fresh.Value("NOMECOMPLETO"), rs.Value("NOMECOMPLETO"));
}

// Statements of the same text are handed from one record set to the next: each must start
// afresh with its own values, also while another of the same text is open.
TEST_F(RecordsetTest, TheSameSelectOpenedAgainAndAtOnceGivesEachItsOwnRows) {
    AddOwners({"ANA", "BRUNO", "CARLOS"});
    const std::string source = "SELECT * FROM CLIENTES WHERE NOMECOMPLETO >= ?";
    for (int round = 0; round < 2; ++round) {
        Recordset fromB = database_.OpenRecordset(source, RecordsetType::Dynaset, {"B"});
        Recordset fromA = database_.OpenRecordset(source, RecordsetType::Dynaset, {"A"});
        EXPECT_EQ(Names(fromA), (std::vector<std::string>{"ANA", "BRUNO", "CARLOS"}));
        EXPECT_EQ(Names(fromB), (std::vector<std::string>{"BRUNO", "CARLOS"}));
    }
    Recordset fromC = database_.OpenRecordset(source, RecordsetType::Dynaset, {"C"});
    EXPECT_EQ(Names(fromC), (std::vector<std::string>{"CARLOS"}));
    EXPECT_EQ(ErrorOf([&] { database_.OpenRecordset(source, RecordsetType::Dynaset, {}); }), err::TooFewParameters)
        << "values of an earlier user do not stand in for missing ones";
}

TEST_F(RecordsetTest, ClonesShareRowsAndBookmarksButNotThePlace) {
    AddOwners({"A", "B", "C"});
    Recordset rs = database_.OpenRecordset("CLIENTES");
    rs.MoveLast();
    Recordset clone = rs.Clone();
    // A clone starts with no current row, even though its source stands on the last one.
    EXPECT_EQ(clone.AbsolutePosition(), -1);
    clone.MoveFirst();
    EXPECT_EQ(clone.Value("NOMECOMPLETO"), vb::Variant("A"));
    EXPECT_EQ(rs.Value("NOMECOMPLETO"), vb::Variant("C"));
    clone.SetBookmark(rs.GetBookmark());
    EXPECT_EQ(clone.Value("NOMECOMPLETO"), vb::Variant("C"));

    Recordset grouped = database_.OpenRecordset("SELECT COUNT(*) AS N FROM CLIENTES");
    Recordset kept = grouped.Clone();
    // Closing the source leaves the clone's copy of the grouped result readable.
    grouped.Close();
    kept.MoveFirst();
    EXPECT_EQ(kept.Value("N"), vb::Variant(std::int32_t{3})) << "the copy lives while a clone reads it";
}

// A clone starts from its source's rows as they stand (those added and deleted through it,
// how far it has counted), then goes its own way.
TEST_F(RecordsetTest, AClonesRowsAreItsSourcesAsTheyStand) {
    AddOwners({"A", "B", "C", "D"});
    Recordset rs = database_.OpenRecordset("SELECT * FROM CLIENTES ORDER BY CONTADOR DESC");
    rs.MoveNext();
    rs.Delete();  // C
    rs.AddNew();
    rs["NOMECOMPLETO"] = "E";
    rs.Update();
    Recordset clone = rs.Clone();
    EXPECT_EQ(clone.RecordCount(), 2);
    clone.FindFirst("NOMECOMPLETO = ?", {"E"});
    ASSERT_FALSE(clone.NoMatch());
    EXPECT_EQ(clone.AbsolutePosition(), 3);
    rs.SetBookmark(clone.GetBookmark());
    EXPECT_EQ(rs.Value("NOMECOMPLETO"), vb::Variant("E"));
    EXPECT_EQ(Names(clone), (std::vector<std::string>{"D", "B", "A", "E"}));

    clone.SetAbsolutePosition(1);
    clone.Delete();  // B
    EXPECT_EQ(clone.RecordCount(), 3);
    EXPECT_EQ(rs.RecordCount(), 4) << "the source counts as far as it has come";
    EXPECT_EQ(Names(rs), (std::vector<std::string>{"D", "A", "E"})) << "a row deleted elsewhere is passed over";
}

// A selected field keeps its stored name, CIDADE, though it was asked for as [Cidade]. Lookup by
// name ignores case, and a field left out of the list raises ItemNotFound. DIVIDA = 0 matches
// false, and the DELETE's "a" matches A, affecting one row.
TEST_F(RecordsetTest, SelectOfSomeFieldsAndBooleanCriteria) {
    AddOwners({"A", "B"});
    database_.Execute("UPDATE CLIENTES SET DIVIDA = True, CIDADE = \"SÃO PAULO\" WHERE NOMECOMPLETO = ?", {"B"});
    Recordset debtors = database_.OpenRecordset("SELECT NOMECOMPLETO, [Cidade] FROM CLIENTES WHERE DIVIDA = true ");
    EXPECT_EQ(debtors.FieldCount(), 2);
    EXPECT_EQ(debtors.Field(1).name, "CIDADE");
    EXPECT_EQ(debtors.Value("cidade"), vb::Variant("SÃO PAULO"));
    EXPECT_EQ(ErrorOf([&] { debtors.Value("DIVIDA"); }), err::ItemNotFound);
    EXPECT_EQ(debtors.RecordCount(), 1);

    Recordset zero = database_.OpenRecordset("SELECT * FROM CLIENTES WHERE DIVIDA = 0");
    EXPECT_EQ(zero.Value("NOMECOMPLETO"), vb::Variant("A"));

    EXPECT_EQ(database_.Execute("DELETE * FROM Clientes WHERE [NomeCompleto] = ?", {"a"}), 1);
    EXPECT_EQ(database_.OpenRecordset("CLIENTES", RecordsetType::Table).RecordCount(), 1);
}

// A grouped select gives a read-only snapshot. In descending order RIO comes first and C's Null
// city last. COUNT gives an Int32. The snapshot keeps the values it had at opening until Requery,
// which counts D as the third owner in RIO.
TEST_F(RecordsetTest, OtherSelectsGiveReadOnlySnapshots) {
    AddOwners({"A", "B", "C"});
    database_.Execute("UPDATE CLIENTES SET CIDADE = 'RIO', ULTALT = ? WHERE NOMECOMPLETO <> 'C'",
                      {vb::DateFromParts({2008, 3, 15})});
    Recordset cities = database_.OpenRecordset(
        "SELECT Cidade, COUNT(*) AS Donos, MAX(ULTALT) AS Ultima FROM CLIENTES GROUP BY CIDADE ORDER BY CIDADE DESC");
    ASSERT_EQ(cities.FieldCount(), 3);
    EXPECT_EQ(cities.Field(0).type, FieldType::Text);
    EXPECT_EQ(cities.Value("CIDADE"), vb::Variant("RIO"));
    EXPECT_EQ(cities.Value("donos"), vb::Variant(std::int32_t{2}));
    cities.MoveNext();
    EXPECT_TRUE(cities.Value("Cidade").IsNull());
    cities.FindFirst("Donos > ?", {1});
    EXPECT_EQ(cities.AbsolutePosition(), 0);
    EXPECT_EQ(ErrorOf([&] { cities.Edit(); }), err::ReadOnly);

    AddOwners({"D"});
    database_.Execute("UPDATE CLIENTES SET CIDADE = 'RIO' WHERE NOMECOMPLETO = 'D'");
    cities.MoveFirst();
    EXPECT_EQ(cities.Value("Donos"), vb::Variant(std::int32_t{2})) << "a copy taken at opening";
    cities.Requery();
    EXPECT_EQ(cities.Value("Donos"), vb::Variant(std::int32_t{3}));

    Recordset days = database_.OpenRecordset("SELECT DISTINCT ULTALT FROM CLIENTES WHERE ULTALT IS NOT NULL");
    EXPECT_EQ(days.Value("ULTALT"), vb::Variant(vb::DateFromParts({2008, 3, 15})));
    // The one distinct date is at midnight, so its text has no time part and like matches it
    // without a wildcard.
    days.FindFirst("ULTALT like '15/03/2008'");
    EXPECT_FALSE(days.NoMatch());
}

TEST_F(RecordsetTest, ReadOnlyAndSnapshotRefuseWrites) {
    AddOwners({"A"});
    Recordset snapshot = database_.OpenRecordset("CLIENTES", RecordsetType::Snapshot);
    EXPECT_EQ(ErrorOf([&] { snapshot.Edit(); }), err::ReadOnly);
    // database_ is closed before the same file is opened again read-only.
    database_.Close();
    Database readOnly = Database::Open(Path("QUORVAL.MDB"), {.readOnly = true});
    Recordset rs = readOnly.OpenRecordset("CLIENTES");
    EXPECT_EQ(rs.Value("NOMECOMPLETO"), vb::Variant("A"));
    EXPECT_EQ(ErrorOf([&] { rs.AddNew(); }), err::ReadOnly);
}

TEST_F(RecordsetTest, RecordsetOutlivesItsDatabaseObject) {
    AddOwners({"A"});
    // The Database object exists only until the end of this statement, yet the recordset can still
    // edit and save.
    Recordset rs = Database::Open(Path("QUORVAL.MDB")).OpenRecordset("CLIENTES");
    rs.Edit();
    rs["CIDADE"] = "RIO";
    rs.Update();
    EXPECT_EQ(rs.Value("CIDADE"), vb::Variant("RIO"));
}

// The Transaction object commits KEPT. The duplicate KEPT raises DuplicateKey before Commit, so
// GONE is undone with it. Rows added after BeginTrans are visible inside the transaction, Rollback
// removes them, and CommitTrans with no open transaction raises NoTransaction.
TEST_F(RecordsetTest, TransactionsCommitAndRollBack) {
    {
        Transaction transaction(database_);
        AddOwners({"KEPT"});
        transaction.Commit();
    }
    try {
        Transaction transaction(database_);
        AddOwners({"GONE"});
        AddOwners({"KEPT"});  // duplicate: the whole unit is undone
        transaction.Commit();
    } catch (const vb::RuntimeError& error) {
        EXPECT_EQ(error.Number(), err::DuplicateKey);
    }
    database_.BeginTrans();
    AddOwners({"ALSO GONE"});
    Recordset inside = database_.OpenRecordset("CLIENTES");
    inside.FindFirst("NOMECOMPLETO = ?", {"ALSO GONE"});
    EXPECT_FALSE(inside.NoMatch()) << "reads inside the transaction see it and leave it open";
    database_.Rollback();
    EXPECT_EQ(ErrorOf([&] { database_.CommitTrans(); }), err::NoTransaction);
    Recordset rs = database_.OpenRecordset("CLIENTES");
    EXPECT_EQ(Names(rs), std::vector<std::string>{"KEPT"});
}

}  // namespace
}  // namespace db::testing
