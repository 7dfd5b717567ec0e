#pragma once

// A generated clinic of twenty years: owners, animals with their clinical notes, the cash book,
// the dollar rates and the pet-shop products, in a main database made as the program makes it.
// The same seed and fraction always give the same file.

#include <filesystem>
#include <string>

struct sqlite3;

namespace bench {

// Runs a statement on a raw connection; a failure throws with the statement and SQLite's message.
void Exec(sqlite3* db, const std::string& sql);

struct ClinicSize {
    long owners = 0;
    long animals = 0;
    long cashBook = 0;
    long rates = 0;
    long products = 0;
};

// The full clinic (16,000 owners, 25,000 animals, 400,000 cash-book entries, 7,300 rates,
// 3,000 products) times `fraction`.
ClinicSize SizeOf(double fraction);

// The day the data ends and the benchmark's clock stands on.
constexpr int kTodayYear = 2026;
constexpr int kTodayMonth = 6;
constexpr int kTodayDay = 15;

// The word that about one animal in fifty has in its notes.
constexpr const char* kDiagnosis = "CINOMOSE";

// Writes the clinic to `path` (a new file).
void GenerateClinic(const std::filesystem::path& path, const ClinicSize& size);

// The name of owner `index` (0-based), as the generator made it.
std::string OwnerName(long index);

}  // namespace bench
