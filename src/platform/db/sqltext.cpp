/*
 * Rewrites statements and criteria written in the old engine's dialect into SQLite text, and picks
 * apart simple SELECTs. Each entry point first splits the text with Tokenize into tokens that are
 * views into it and together cover it byte for byte, so a token list must not outlive its text and
 * an offset can be found by summing lengths. TranslateSql walks the tokens once, changing
 * literals, quoting names of the given table and numbering each ? in order. TargetTable, IsSelect
 * and ParseSimpleSelect only read the tokens and return names, a yes or no, or pieces of the
 * original, untranslated text.
 */
#include "platform/db/sqltext.h"

#include "platform/db/connection.h"
#include "platform/db/engine_errors.h"
#include "platform/vb/text.h"

#include <cstdio>

namespace db::detail {
namespace {

struct Token {
    enum class Kind { Space, Word, Name, String, QuotedString, Number, DateLiteral, Symbol };
    Kind kind;
    std::string_view text;
};

// Any byte from 0x80 up counts as a letter, so a name written in UTF-8 with accented letters stays
// one word.
bool IsWordStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

bool IsWordChar(char c) { return IsWordStart(c) || (c >= '0' && c <= '9'); }

// Returns the index of the closing quote. Inside ' and " strings a doubled quote stands for one
// and does not close: in 'O''Brien' the search skips the pair and stops at the last quote. ] and #
// close at their first occurrence; no closing one raises a syntax error naming the whole text.
std::size_t Closing(std::string_view text, std::size_t from, char quote, std::string_view whole) {
    for (std::size_t i = from; i < text.size(); ++i) {
        if (text[i] != quote) continue;
        if (quote != ']' && quote != '#' && i + 1 < text.size() && text[i + 1] == quote) {
            ++i;
            continue;
        }
        return i;
    }
    Raise(err::SyntaxError, whole);
}

std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        std::size_t end = i + 1;
        Token::Kind kind = Token::Kind::Symbol;
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            kind = Token::Kind::Space;
            while (end < text.size() &&
                   (text[end] == ' ' || text[end] == '\t' || text[end] == '\r' || text[end] == '\n'))
                ++end;
        } else if (IsWordStart(c)) {
            kind = Token::Kind::Word;
            while (end < text.size() && IsWordChar(text[end])) ++end;
        } else if (c >= '0' && c <= '9') {
            // A number takes every digit and dot that follows, so 1.5.2 is one token; a sign is a
            // separate Symbol.
            kind = Token::Kind::Number;
            while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') || text[end] == '.')) ++end;
        } else if (c == '[') {
            kind = Token::Kind::Name;
            end = Closing(text, i + 1, ']', text) + 1;
        } else if (c == '\'') {
            kind = Token::Kind::String;
            end = Closing(text, i + 1, '\'', text) + 1;
        } else if (c == '"') {
            kind = Token::Kind::QuotedString;
            end = Closing(text, i + 1, '"', text) + 1;
        } else if (c == '#') {
            kind = Token::Kind::DateLiteral;
            end = Closing(text, i + 1, '#', text) + 1;
        } else if ((c == '<' || c == '>' || c == '!') && end < text.size() &&
                   (text[end] == '=' || (c == '<' && text[end] == '>'))) {
            ++end;
        }
        tokens.push_back({kind, text.substr(i, end - i)});
        i = end;
    }
    return tokens;
}

bool IsWord(const Token& token, std::string_view word) {
    return token.kind == Token::Kind::Word && vb::UCase(token.text) == word;
}

// [Order Date] gives Order Date; other tokens are returned as written.
std::string NameOf(const Token& token) {
    if (token.kind == Token::Kind::Name) return std::string(token.text.substr(1, token.text.size() - 2));
    return std::string(token.text);
}

bool IsName(const Token& token) { return token.kind == Token::Kind::Word || token.kind == Token::Kind::Name; }

// The index of the next token that is not a blank, or tokens.size().
std::size_t NextSolid(const std::vector<Token>& tokens, std::size_t i) {
    while (i < tokens.size() && tokens[i].kind == Token::Kind::Space) ++i;
    return i;
}

bool BeforeLike(const std::vector<Token>& tokens, std::size_t i) {
    std::size_t next = NextSolid(tokens, i + 1);
    if (next < tokens.size() && IsWord(tokens[next], "NOT")) next = NextSolid(tokens, next + 1);
    return next < tokens.size() && IsWord(tokens[next], "LIKE");
}

bool PreviousIsWord(const std::vector<Token>& tokens, std::size_t i, std::string_view word) {
    while (i > 0 && tokens[i - 1].kind == Token::Kind::Space) --i;
    return i > 0 && IsWord(tokens[i - 1], word);
}

// The index of the pattern in "field LIKE pattern" when the pattern is one text or one "?",
// or 0.
std::size_t PlainLikePattern(const std::vector<Token>& tokens, std::size_t i) {
    const std::size_t like = NextSolid(tokens, i + 1);
    // LIKE must follow the field directly, so NOT LIKE gives 0 here; 0 cannot be a pattern's
    // index, as the pattern always comes after a field and LIKE.
    if (like >= tokens.size() || !IsWord(tokens[like], "LIKE")) return 0;
    const std::size_t pattern = NextSolid(tokens, like + 1);
    if (pattern >= tokens.size()) return 0;
    if (tokens[pattern].kind != Token::Kind::String && tokens[pattern].text != "?") return 0;
    const std::size_t after = NextSolid(tokens, pattern + 1);
    if (after < tokens.size() && IsWord(tokens[after], "ESCAPE")) return 0;
    return pattern;
}

// #m/d/yyyy# (the SQL form of the old engine, month first) as stored ISO text.
std::string DateLiteral(std::string_view literal, std::string_view whole) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    const std::string inner(literal.substr(1, literal.size() - 2));
    const int read = std::sscanf(inner.c_str(), "%d/%d/%d %d:%d:%d", &month, &day, &year, &hour, &minute, &second);
    if (read < 3) Raise(err::SyntaxError, whole);
    // Two-digit years below 30 fall in the 2000s, the rest in the 1900s: #1/2/05# gives
    // '2005-01-02', #1/2/95# gives '1995-01-02'.
    if (year < 100) year += year < 30 ? 2000 : 1900;
    char buffer[40];
    // Any time part, even an hour alone, writes the full time with the missing parts 0: #3/15/2008
    // 14:30# gives '2008-03-15 14:30:00'.
    if (read > 3)
        std::snprintf(buffer, sizeof buffer, "'%04d-%02d-%02d %02d:%02d:%02d'", year, month, day, hour, minute, second);
    else
        std::snprintf(buffer, sizeof buffer, "'%04d-%02d-%02d'", year, month, day);
    return buffer;
}

}  // namespace

// table may be null: then no name is looked up as a field, and words other than TRUE and FALSE
// pass as written unless bracketed.
std::string TranslateSql(std::string_view text, const TableDef* table) {
    const std::vector<Token> tokens = Tokenize(text);
    std::string sql;
    sql.reserve(text.size() + 16);
    // Each ? becomes ?1, ?2 and so on in order of appearance, so the numbers follow the order of
    // Params even where one value is written several times, as in the LIKE rewrite below.
    int parameter = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        switch (token.kind) {
        case Token::Kind::Word:
        case Token::Kind::Name: {
            // The old engine's True is -1; the parentheses keep a preceding minus from turning
            // -TRUE into --1, which SQLite reads as the start of a comment.
            if (token.kind == Token::Kind::Word && IsWord(token, "TRUE")) {
                sql += "(-1)";
                break;
            }
            if (token.kind == Token::Kind::Word && IsWord(token, "FALSE")) {
                sql += "0";
                break;
            }
            const std::string name = NameOf(token);
            const FieldDef* field = table ? table->FindField(name) : nullptr;
            // A name right after a dot, as in t.Name, is not treated as this table's field:
            // unbracketed it passes as written, like keywords, functions and any word that is not
            // one of the table's fields.
            const bool qualified = i > 0 && tokens[i - 1].text == ".";
            const bool dateBeforeLike = field && field->type == FieldType::Date && !qualified && BeforeLike(tokens, i);
            if (const std::size_t pattern = dateBeforeLike ? PlainLikePattern(tokens, i) : 0) {
                // The day a pattern names ("15/03/2008*") bounds the search, so the field's
                // index finds the rows instead of a pass over the whole table.
                const std::string p =
                    tokens[pattern].text == "?" ? "?" + std::to_string(++parameter) : std::string(tokens[pattern].text);
                const std::string column = Quote(name);
                sql += "(" + column + " >= vb_likelow(" + p + ") AND " + column + " < vb_likehigh(" + p +
                       ") AND vb_datetext(" + column + ") LIKE " + p + ")";
                // Example: Born LIKE '15/03/2008*' becomes three tests on Born with the same
                // pattern, and with ? the same ?N appears three times; i moves to the pattern so
                // LIKE and the pattern are not written again.
                i = pattern;
            } else if (dateBeforeLike)
                sql += "vb_datetext(" + Quote(name) + ")";
            else if (token.kind == Token::Kind::Name || (field && !qualified))
                sql += Quote(name);  // a field may bear the name of an SQL keyword
            else
                sql += token.text;
            break;
        }
        case Token::Kind::QuotedString: {
            std::string inner(token.text.substr(1, token.text.size() - 2));
            // A double-quoted string becomes a single-quoted one: doubled double quotes are undone
            // and single quotes doubled, so "it's ""x""" gives 'it''s "x"'.
            sql += "'" + vb::Replace(vb::Replace(inner, "\"\"", "\""), "'", "''") + "'";
            break;
        }
        case Token::Kind::DateLiteral: sql += DateLiteral(token.text, text); break;
        case Token::Kind::Symbol:
            // SQLite's DELETE takes no star, so DELETE * FROM loses the star and keeps the blanks
            // around it.
            if (token.text == "*" && PreviousIsWord(tokens, i, "DELETE")) break;  // DELETE * FROM
            // & is the old engine's text join and becomes SQLite's ||.
            if (token.text == "?")
                sql += "?" + std::to_string(++parameter);
            else
                sql += token.text == "&" ? std::string_view("||") : token.text;
            break;
        // Blanks, numbers and single-quoted strings pass unchanged.
        default: sql += token.text; break;
        }
    }
    return sql;
}

// Returns the first name after UPDATE, INTO or FROM, so a SELECT, INSERT, UPDATE or DELETE gives
// its table; a keyword followed by a parenthesis is passed over for a later one, and an empty
// result means none was found.
std::string TargetTable(std::string_view sql) {
    const std::vector<Token> tokens = Tokenize(sql);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (IsWord(tokens[i], "UPDATE") || IsWord(tokens[i], "INTO") || IsWord(tokens[i], "FROM")) {
            const std::size_t next = NextSolid(tokens, i + 1);
            if (next < tokens.size() && IsName(tokens[next])) return NameOf(tokens[next]);
        }
    }
    return {};
}

bool IsSelect(std::string_view source) {
    const std::vector<Token> tokens = Tokenize(source);
    const std::size_t first = NextSolid(tokens, 0);
    return first < tokens.size() && tokens[first].kind == Token::Kind::Word &&
           (IsWord(tokens[first], "SELECT") || IsWord(tokens[first], "TRANSFORM") ||
            IsWord(tokens[first], "PARAMETERS"));
}

// Accepts only SELECT * (columns left empty) or a list of plain, optionally table-qualified
// columns, FROM one table, then an optional WHERE, ORDER BY and final semicolon; DISTINCT, TOP,
// expressions, aliases, joins, GROUP BY, HAVING and UNION all give nullopt.
std::optional<SimpleSelect> ParseSimpleSelect(std::string_view sql) {
    const std::vector<Token> tokens = Tokenize(sql);
    std::size_t i = NextSolid(tokens, 0);
    if (i >= tokens.size() || !IsWord(tokens[i], "SELECT")) return std::nullopt;
    SimpleSelect select;
    i = NextSolid(tokens, i + 1);
    if (i < tokens.size() && tokens[i].text == "*") {
        i = NextSolid(tokens, i + 1);
    } else {
        while (true) {
            if (i >= tokens.size() || !IsName(tokens[i]) || IsWord(tokens[i], "FROM") ||
                IsWord(tokens[i], "DISTINCT") || IsWord(tokens[i], "TOP"))
                return std::nullopt;
            std::string column = NameOf(tokens[i]);
            i = NextSolid(tokens, i + 1);
            // t.col keeps only col; the qualifier is dropped.
            if (i < tokens.size() && tokens[i].text == ".") {
                i = NextSolid(tokens, i + 1);
                if (i >= tokens.size() || !IsName(tokens[i])) return std::nullopt;
                column = NameOf(tokens[i]);
                i = NextSolid(tokens, i + 1);
            }
            select.columns.push_back(std::move(column));
            if (i < tokens.size() && tokens[i].text == ",") {
                i = NextSolid(tokens, i + 1);
                continue;
            }
            break;
        }
    }
    if (i >= tokens.size() || !IsWord(tokens[i], "FROM")) return std::nullopt;
    i = NextSolid(tokens, i + 1);
    if (i >= tokens.size() || !IsName(tokens[i])) return std::nullopt;
    select.table = NameOf(tokens[i]);
    i = NextSolid(tokens, i + 1);

    // Tokens tile the text, so a token's offset in sql is the sum of the lengths before it.
    auto restFrom = [&](std::size_t at) {
        std::size_t offset = 0;
        for (std::size_t k = 0; k < at; ++k) offset += tokens[k].text.size();
        return offset;
    };
    // Finds where a WHERE or ORDER BY clause ends, counting only tokens outside parentheses so a
    // subquery's ORDER or GROUP does not end it: at a semicolon, at ORDER when asked, else at the
    // end. GROUP, HAVING, UNION or JOIN at that level returns size_t(-1), which rejects the whole
    // SELECT.
    auto clauseEnd = [&](std::size_t from, bool stopAtOrder) {
        int depth = 0;
        for (std::size_t k = from; k < tokens.size(); ++k) {
            if (tokens[k].text == "(") ++depth;
            if (tokens[k].text == ")") --depth;
            if (depth != 0) continue;
            if (tokens[k].text == ";") return k;
            if (IsWord(tokens[k], "GROUP") || IsWord(tokens[k], "HAVING") || IsWord(tokens[k], "UNION") ||
                IsWord(tokens[k], "JOIN"))
                return std::size_t(-1);
            if (stopAtOrder && IsWord(tokens[k], "ORDER")) return k;
        }
        return tokens.size();
    };

    if (i < tokens.size() && IsWord(tokens[i], "WHERE")) {
        const std::size_t end = clauseEnd(i + 1, true);
        if (end == std::size_t(-1)) return std::nullopt;
        // The clause is the original, untranslated text between the keyword and its end, blanks
        // included: SELECT * FROM t WHERE a = 1 ORDER BY b gives where ' a = 1 ' and orderBy ' b'.
        select.where = std::string(sql.substr(restFrom(i + 1), restFrom(end) - restFrom(i + 1)));
        i = NextSolid(tokens, end);
    }
    if (i < tokens.size() && IsWord(tokens[i], "ORDER")) {
        i = NextSolid(tokens, i + 1);
        if (i >= tokens.size() || !IsWord(tokens[i], "BY")) return std::nullopt;
        const std::size_t end = clauseEnd(i + 1, false);
        if (end == std::size_t(-1)) return std::nullopt;
        select.orderBy = std::string(sql.substr(restFrom(i + 1), restFrom(end) - restFrom(i + 1)));
        i = NextSolid(tokens, end);
    }
    if (i < tokens.size() && tokens[i].text == ";") i = NextSolid(tokens, i + 1);
    // Anything left after the last clause, such as an alias or a second table, rejects the SELECT.
    if (i < tokens.size()) return std::nullopt;
    return select;
}

}  // namespace db::detail
