/*
 * Builds a benchmark clinic database. The schema is made first. Then one fixed-seed Random feeds
 * five table fillers in turn: owners, animals, cash book, dollar rates and products. Each filler
 * runs a single prepared Insert once per row. All rows go into one transaction that opens when
 * Database is built and is committed at the end of GenerateClinic. Each table numbers its rows
 * from 2, and animals and cash-book entries refer to owners by that numbering or by OwnerName.
 * Every value comes from the one Random in a fixed order, so adding, removing or reordering any
 * draw changes every row after it.
 */
#include "clinic_data.h"

#include "platform/db/connection.h"
#include "platform/vb/clock.h"
#include "platform/vb/datetime.h"
#include "schema/create.h"

#include <sqlite3.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace bench {
namespace {

// OwnerName counts on this list having 40 entries; changing its length changes every generated
// owner name, and so the names stored in the animals and cash-book rows.
constexpr std::array kFirstNames = {
    "ANA",    "BRUNO",  "CARLA",  "DANIEL",  "EDUARDA", "FÁBIO", "GABRIELA", "HEITOR",  "ISABEL", "JOÃO",
    "KARINA", "LUCAS",  "MARIA",  "NÍCOLAS", "OLÍVIA",  "PAULO", "QUITÉRIA", "RAFAEL",  "SÔNIA",  "TIAGO",
    "ÚRSULA", "VALTER", "WAGNER", "XÊNIA",   "YARA",    "ZÉLIA", "ANTÔNIO",  "BEATRIZ", "CÉSAR",  "DÉBORA",
    "ELIANE", "FLÁVIO", "GISELE", "HELENA",  "IGOR",    "JÚLIA", "LEANDRO",  "MÔNICA",  "NELSON", "OTÁVIO"};
// Also 40 entries, used by OwnerName for both the second and the third part of a name.
constexpr std::array kSurnames = {
    "SILVA",   "SANTOS",    "OLIVEIRA",  "SOUZA",    "RODRIGUES", "FERREIRA", "ALVES",   "PEREIRA",
    "LIMA",    "GOMES",     "COSTA",     "RIBEIRO",  "MARTINS",   "CARVALHO", "D'ÁVILA", "ALMEIDA",
    "LOPES",   "SOARES",    "FERNANDES", "VIEIRA",   "BARBOSA",   "ROCHA",    "DIAS",    "NASCIMENTO",
    "ANDRADE", "MOREIRA",   "NUNES",     "MARQUES",  "MACHADO",   "MENDES",   "FREITAS", "CARDOSO",
    "RAMOS",   "GONÇALVES", "SANT'ANA",  "TEIXEIRA", "CONCEIÇÃO", "ARAÚJO",   "PINTO",   "CASTRO"};
constexpr std::array kAnimalNames = {"REX",     "TOTO",  "MIMI", "BOLINHA", "LULU",   "THOR",   "MEL",
                                     "NINA",    "PRETA", "BIDU", "FAÍSCA",  "PIPOCA", "LOLA",   "SANSÃO",
                                     "BELINHA", "FRED",  "LUNA", "SIMBA",   "TOBIAS", "PANTERA"};
constexpr std::array kBreeds = {"SRD",   "POODLE", "PASTOR ALEMÃO", "LABRADOR", "SIAMÊS",
                                "PERSA", "BOXER",  "YORKSHIRE",     "PINSCHER", "DACHSHUND"};
constexpr std::array kCities = {"CAMPINAS", "SÃO PAULO", "JUNDIAÍ", "VALINHOS", "VINHEDO", "SUMARÉ"};
constexpr std::array kDistricts = {"CENTRO", "CAMBUÍ", "TAQUARAL", "CASTELO", "GUANABARA", "BOSQUE"};
constexpr std::array kReferences = {"CONSULTA", "VACINA V10",      "ANTI-RÁBICA", "BANHO E TOSA", "RAÇÃO",
                                    "CIRURGIA", "EXAME DE SANGUE", "HOTEL",       "MEDICAMENTOS", "RETORNO"};
constexpr std::array kVets = {"DRA. HELENA PRADO", "DR. OTÁVIO MENDES"};
constexpr std::array kSentences = {
    "Animal chegou com vômito e diarréia há dois dias; prescrito soro e dieta leve. ",
    "Exame físico sem alterações; mucosas normocoradas, hidratação adequada. ",
    "Otite externa no ouvido esquerdo, limpeza e pomada por sete dias. ",
    "Dermatite alérgica: coceira intensa, prescrito antialérgico e banho medicamentoso. ",
    "Vacinação em dia, vermífugo aplicado, peso estável. ",
    "Claudicação do membro posterior direito; radiografia sem fratura, repouso. ",
    "Tártaro acentuado, indicada limpeza dentária sob anestesia. ",
    "Proprietário relata apetite reduzido; hemograma solicitado. ",
    "Castração realizada sem intercorrências, retorno em dez dias para retirar pontos. ",
    "Conjuntivite bilateral, colírio antibiótico três vezes ao dia. ",
    "Pulgas e carrapatos: aplicado antiparasitário, orientado o tratamento do ambiente. ",
    "Sopro cardíaco discreto, ecocardiograma recomendado. ",
};
// What the record window stores for a vaccine without a date.
constexpr const char* kNoDate = "11/11/1111";
// Holds "cinomose", the word ClinicalNotes looks for so that it adds this sentence only once.
constexpr const char* kDiagnosisSentence = "Suspeita de cinomose: secreção ocular e tosse, isolamento. ";

// A deterministic source: the raw output of mt19937 is the same on every library.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}
    // Takes exactly one engine output and reduces it modulo n, so n must be positive; Below(0)
    // would divide by zero.
    long Below(long n) { return static_cast<long>(engine_() % static_cast<std::uint32_t>(n)); }
    // The percent is out of 100: Chance(5) is true when the draw is 0 to 4.
    bool Chance(int percent) { return Below(100) < percent; }
    template <typename List>
    const char* Pick(const List& list) {
        return list[static_cast<std::size_t>(Below(static_cast<long>(list.size())))];
    }

private:
    std::mt19937 engine_;
};

class Database {
public:
    // Opens the file, registers the program's SQL functions on the handle, turns off syncing and
    // begins the transaction that GenerateClinic commits. If generation throws, the destructor
    // closes with that transaction still open, so none of the rows are kept.
    explicit Database(const std::filesystem::path& path) {
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) throw std::runtime_error("cannot open " + path.string());
        db::detail::RegisterFunctions(db_);
        Exec("PRAGMA synchronous=OFF");
        Exec("BEGIN");
    }
    // Each Insert lives inside one filler function and is finalized when that function returns,
    // before this close runs.
    ~Database() { sqlite3_close(db_); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void Exec(const std::string& sql) { bench::Exec(db_, sql); }
    sqlite3* Handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

// One prepared INSERT, bound column by column and run once per row.
class Insert {
public:
    Insert(Database& database, const std::string& sql) : db_(database.Handle()) {
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement_, nullptr) != SQLITE_OK)
            throw std::runtime_error(sql + ": " + sqlite3_errmsg(db_));
    }
    ~Insert() { sqlite3_finalize(statement_); }
    Insert(const Insert&) = delete;
    Insert& operator=(const Insert&) = delete;

    // Binds to the next placeholder, since column_ counts up from 1. Calls must follow the order
    // of the ? marks in the SQL, one per mark. SQLITE_TRANSIENT makes SQLite copy the text, so a
    // temporary string may end right after the call.
    Insert& Text(const std::string& value) {
        sqlite3_bind_text(statement_, ++column_, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Insert& Number(double value) {
        sqlite3_bind_double(statement_, ++column_, value);
        return *this;
    }
    Insert& Integer(long value) {
        sqlite3_bind_int64(statement_, ++column_, value);
        return *this;
    }
    Insert& Null() {
        sqlite3_bind_null(statement_, ++column_);
        return *this;
    }
    // After a successful step, the statement is reset, its bindings are cleared and column_
    // restarts at 0, so the next row binds from the first placeholder. A failed step throws before
    // any of that.
    void Run() {
        if (sqlite3_step(statement_) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
        column_ = 0;
    }

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
    int column_ = 0;
};

vb::Date Today() { return vb::DateSerial(kTodayYear, kTodayMonth, kTodayDay); }

// A day of the twenty years before today.
vb::Date DayOfTheData(Random& random) { return vb::Date{Today().serial - static_cast<double>(random.Below(7300))}; }

// Puts the day first, as dd/mm/yyyy; the 16-byte buffer holds the 10 characters and the
// terminator.
std::string Regional(vb::Date date) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", vb::Day(date), vb::Month(date), vb::Year(date));
    return text;
}

// A secondsOfDay of 0 writes the date only, so midnight cannot be printed as a time. As an
// example, 29458 gives 08:10:58: 29458 / 3600 = 8, 29458 / 60 % 60 = 10 and 29458 % 60 = 58.
std::string Iso(vb::Date date, int secondsOfDay = 0) {
    char text[32];
    if (secondsOfDay == 0)
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", vb::Year(date), vb::Month(date), vb::Day(date));
    else
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", vb::Year(date), vb::Month(date),
                      vb::Day(date), secondsOfDay / 3600, secondsOfDay / 60 % 60, secondsOfDay % 60);
    return text;
}

// Adds 100 cents to a draw below maxCents, so Amount(random, 30000) lies between 1.00 and 300.99.
double Amount(Random& random, long maxCents) { return static_cast<double>(random.Below(maxCents) + 100) / 100.0; }

void Owners(Database& database, const ClinicSize& size, Random& random) {
    Insert insert(database,
                  "INSERT INTO CLIENTES (CONTADOR, NOMECOMPLETO, CATEGORIA, ULTALT, CPF, CIDADE, ESTADO, ENDERECO, "
                  "BAIRRO, CEP, FONE, RESP, VETERINARIO, OBSDIVIDA, DIVIDA, BANHOTOSA, VALORDIVID, CREDITO) "
                  "VALUES (?, ?, 'B', ?, ?, ?, 'SP', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '0')");
    // Rows get CONTADOR i + 2, the same numbering Animals uses for CODPROP, and OwnerName(i) gives
    // the matching name.
    for (long i = 0; i < size.owners; ++i) {
        const std::string name = OwnerName(i);
        const bool debt = random.Chance(5);
        std::string email;
        // 40% of owners get an email address built from the first word of the name. Each byte at
        // or above 0x80 and each apostrophe becomes 'x', so the address stays ASCII, and the index
        // keeps it unique.
        if (random.Chance(40)) {
            email = name.substr(0, name.find(' '));
            for (char& c : email)
                if (static_cast<unsigned char>(c) >= 0x80 || c == '\'') c = 'x';
            email += std::to_string(i) + "@correio.com.br";
        }
        // Since C++17 each call in this chain is sequenced before the arguments of the next, so
        // the random draws happen left to right in a fixed order. The flag columns use -1 for yes
        // and 0 for no, and the debt amount is text with a comma decimal.
        insert.Integer(i + 2)
            .Text(name)
            .Text(Iso(DayOfTheData(random)))
            .Text(std::to_string(100 + random.Below(900)) + ".456.789-" + std::to_string(10 + random.Below(90)))
            .Text(random.Pick(kCities))
            .Text("RUA " + std::string(random.Pick(kSurnames)) + ", " + std::to_string(1 + random.Below(2000)))
            .Text(random.Pick(kDistricts))
            .Text("13" + std::to_string(100 + random.Below(900)) + "-000")
            .Text("(019) 3" + std::to_string(100 + random.Below(900)) + "-" + std::to_string(1000 + random.Below(9000)))
            .Text(email)
            .Text(random.Pick(kVets))
            .Text(debt ? "CONSULTA E VACINAS" : "")
            .Integer(debt ? -1 : 0)
            .Integer(random.Chance(20) ? -1 : 0)
            .Text(debt ? std::to_string(10 + random.Below(500)) + ",00" : "0")
            .Run();
    }
}

// Appends dated lines, each a random sentence ending in CR LF, until the text reaches a length
// drawn from 1000 to 3999 bytes; the last line may carry it past that length. When diagnosis is
// set, kDiagnosisSentence goes in once, at the first line start after a drawn offset.
std::string ClinicalNotes(Random& random, bool diagnosis) {
    std::string notes;
    const long length = 1000 + random.Below(3000);
    const long diagnosisAt = diagnosis ? random.Below(length) : -1;
    while (static_cast<long>(notes.size()) < length) {
        notes += Regional(DayOfTheData(random)) + " - ";
        if (diagnosisAt >= 0 && static_cast<long>(notes.size()) >= diagnosisAt &&
            notes.find("cinomose") == std::string::npos)
            notes += kDiagnosisSentence;
        notes += random.Pick(kSentences);
        notes += "\r\n";
    }
    // The loop can end before any line start reaches diagnosisAt, because the last sentence may
    // carry the text past the length first. In that case the sentence is appended here.
    if (diagnosis && notes.find("cinomose") == std::string::npos) notes += kDiagnosisSentence;
    return notes;
}

void Animals(Database& database, const ClinicSize& size, Random& random) {
    Insert insert(
        database,
        "INSERT INTO ANIMAIS (CONTADOR, CODPROP, NOMECOMPLETO, NOMEANIMAL, SEXO, NASCDIA, NASCMES, NASCANO, "
        "ESPECIE, RACA, PESO, PELAGEM, IDENTIFICACAO, ULTALT, CLINICA, PROXVACINA, DATAPROXVA, PROXVACINA2, "
        "DATAPROXVA2, DTPROXTOSA, OBITO, VACDOM) VALUES (?, ?, ?, ?, ?, '10', '05', ?, ?, ?, ?, 'CARAMELO', ?, "
        "?, ?, ?, ?, ?, ?, ?, ?, 0)");
    for (long j = 0; j < size.animals; ++j) {
        // The first size.owners animals take owners 0, 1, 2 and so on in turn, so every owner gets
        // one when there are at least as many animals as owners. The remaining animals go to
        // random owners.
        const long owner = j < size.owners ? j : random.Below(size.owners);
        const vb::Date seen = DayOfTheData(random);
        // The next V10 falls 365 days after the visit.
        const vb::Date due = vb::Date{seen.serial + 365};
        insert.Integer(j + 2)
            .Integer(owner + 2)
            .Text(OwnerName(owner))
            .Text(random.Pick(kAnimalNames))
            .Text(random.Chance(50) ? "M" : "F")
            .Text(std::to_string(1990 + random.Below(36)))
            .Text(random.Chance(70) ? "CANINA" : "FELINA")
            .Text(random.Pick(kBreeds))
            .Text(std::to_string(1 + random.Below(40)) + " KG")
            .Text(std::to_string(j + 2) + "." + std::to_string(vb::Year(seen)).substr(2))
            .Text(Regional(seen))
            .Text(ClinicalNotes(random, random.Chance(2)))
            .Text("V10")
            .Text(Regional(due));
        // Each branch binds two values, and the next if binds one either way, so the later binds
        // stay aligned with the 18 placeholders. An animal without a second vaccine gets an empty
        // name and kNoDate.
        if (random.Chance(50))
            insert.Text("ANTI-RÁBICA").Text(Regional(vb::Date{due.serial + static_cast<double>(random.Below(60))}));
        else
            insert.Text("").Text(kNoDate);
        if (random.Chance(30))
            insert.Text(Regional(vb::Date{seen.serial + static_cast<double>(15 + random.Below(30))}));
        else
            insert.Text("");
        insert.Integer(random.Chance(5) ? -1 : 0).Run();
    }
}

void CashBook(Database& database, const ClinicSize& size, Random& random) {
    Insert insert(database,
                  "INSERT INTO LIVROCAIXA (CONTADOR, ULTALT, NOMECOMPLETO, CIDADE, OBSDIVIDA, VETERINARIO, CREDITO, "
                  "DEB1, VALORATUAL) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // The first day is today minus 7299, so the 7300 days end on today itself.
    const double firstDay = Today().serial - 7299;
    for (long k = 0; k < size.cashBook; ++k) {
        // Entries spread evenly over the twenty years, in the order of the day.
        const double position = 7300.0 * static_cast<double>(k) / static_cast<double>(size.cashBook);
        const vb::Date day{firstDay + std::floor(position)};
        // The fractional part of position spreads entries over the day, from 08:00:01 to just
        // before 18:00:01. The +1 keeps the value above 0, so Iso always writes the time. For
        // 400,000 entries and k = 1, position is 0.01825 and seconds is 28800 + 657 + 1 = 29458,
        // which is 08:10:58 on the first day.
        const int seconds = 8 * 3600 + static_cast<int>((position - std::floor(position)) * 10 * 3600) + 1;
        // One entry in ten is a debit to a supplier with a zero credit; the others are credits
        // with a zero debit.
        const bool debit = random.Chance(10);
        insert.Integer(k + 2)
            .Text(Iso(day, seconds))
            .Text(OwnerName(random.Below(size.owners)))
            .Text(random.Pick(kCities))
            .Text(debit ? "FORNECEDOR" : random.Pick(kReferences))
            .Text(random.Pick(kVets))
            .Number(debit ? 0 : Amount(random, 30000))
            .Number(debit ? Amount(random, 50000) : 0)
            .Number(random.Chance(5) ? Amount(random, 10000) : 0)
            .Run();
    }
}

void Rates(Database& database, const ClinicSize& size, Random& random) {
    Insert insert(database, "INSERT INTO DOLAR (CONTADOR, DATA, DOLAR) VALUES (?, ?, ?)");
    // Writes one rate per day, ending the day before today. d = 0 is today minus size.rates and d
    // = size.rates - 1 is yesterday. Rates range from 1.5 to 5.4999.
    for (long d = 0; d < size.rates; ++d)
        insert.Integer(d + 2)
            .Text(Iso(vb::Date{Today().serial - static_cast<double>(size.rates - d)}))
            .Number(1.5 + static_cast<double>(random.Below(40000)) / 10000.0)
            .Run();
}

void Products(Database& database, const ClinicSize& size, Random& random) {
    Insert insert(database,
                  "INSERT INTO PetShop (CONTADOR, ITEM, CODIGO, DATA, PRECO, FORNECEDOR, CALCULO, PVENDA, ESTOQUE, "
                  "LUCRO) VALUES (?, ?, ?, ?, ?, 'DISTRIBUIDORA PET', '30', ?, ?, 30)");
    for (long p = 0; p < size.products; ++p) {
        // The sale price is the cost times 1.3, in line with the fixed CALCULO and LUCRO values of
        // 30.
        const double price = Amount(random, 20000);
        insert.Integer(p + 2)
            .Text("PRODUTO " + std::string(random.Pick(kBreeds)) + " " + std::to_string(p))
            .Text("789" + std::to_string(1000000 + p))
            .Text(Iso(DayOfTheData(random)))
            .Number(price)
            .Number(price * 1.3)
            .Integer(random.Below(200))
            .Run();
    }
}

}  // namespace

void Exec(sqlite3* db, const std::string& sql) {
    char* message = nullptr;
    // The SQLite message is freed before the throw; a failure without a message reports "?".
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "?";
        sqlite3_free(message);
        throw std::runtime_error(sql + ": " + text);
    }
}

ClinicSize SizeOf(double fraction) {
    // Rounds each count to the nearest whole row and keeps at least 1, because the fillers draw
    // owner indices with Below(size.owners). The results follow ClinicSize's field order. A
    // fraction of 0.01 gives 160 owners, 250 animals, 4,000 entries, 73 rates and 30 products.
    const auto part = [fraction](long full) { return std::max(1L, std::lround(static_cast<double>(full) * fraction)); };
    return {part(16'000), part(25'000), part(400'000), part(7'300), part(3'000)};
}

// Reads index as a mixed-radix number. The lowest base-40 digit picks the first name and the next
// two pick the surnames, giving 64,000 distinct names; past that, a round number from 2 up is
// appended. For example, index 1641 gives first name 1 (1641 % 40), second surname 1 (41 % 40) and
// third surname 1 (1641 / 1600), with no suffix.
std::string OwnerName(long index) {
    const auto count = [](const auto& list) { return static_cast<long>(list.size()); };
    const long first = index % count(kFirstNames);
    const long second = index / count(kFirstNames) % count(kSurnames);
    const long third = index / (count(kFirstNames) * count(kSurnames)) % count(kSurnames);
    std::string name = std::string(kFirstNames[static_cast<std::size_t>(first)]) + " " +
                       kSurnames[static_cast<std::size_t>(second)] + " " + kSurnames[static_cast<std::size_t>(third)];
    const long round = index / (count(kFirstNames) * count(kSurnames) * count(kSurnames));
    if (round > 0) name += " " + std::to_string(round + 1);
    return name;
}

void GenerateClinic(const std::filesystem::path& path, const ClinicSize& size) {
    {
        // The clock stands on Today only while the schema is made; the inner block ends before the
        // data connection opens.
        vb::ScopedClock clock{Today()};
        schema::CreateMainDatabase(path.string());
    }
    Database database(path);
    // With this fixed seed, the same sizes always give the same rows.
    Random random(22);
    // The fillers share one draw sequence, so their order is part of the data: swapping two
    // changes both tables.
    Owners(database, size, random);
    Animals(database, size, random);
    CashBook(database, size, random);
    Rates(database, size, random);
    Products(database, size, random);
    database.Exec("COMMIT");
}

}  // namespace bench
