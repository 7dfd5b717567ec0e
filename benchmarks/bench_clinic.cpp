// The windows, reports and transfers on a generated clinic of twenty years, each timed end to end
// through its window and against the least SQLite work that gives the same answer, at a tenth of
// the size asked for and at the size itself (the growth exponent k: time ∝ size^k).
//
//   bench_clinic [--fraction F] [--runs N] [--budget SECONDS] [--only TEXT] [--no-maintenance]
//                [--no-growth] [--documents DIR] [--cache DIR] [--delay-us N]
//
// --documents keeps what each operation wrote (C:\Impressos, the boxes shown) under DIR, so
// that two builds can be compared whole with diff -r.
//
// The database lies in D:\Dados, apart from the program folder on C:, as on a clinic's PCs
// sharing one folder. With the share shim preloaded (the bench preloads it itself when it lies
// beside the bench) each operation's file-system calls on that folder are counted as it runs;
// --delay-us makes each of them wait as long, as a round trip to a server would.

#include "clinic_data.h"
#include "share_calls.h"

#include "clientrecord/record/record_window.h"
#include "common/module_state.h"
#include "common/working_folder.h"
#include "finance/cash_book.h"
#include "maintenance/floppy_database.h"
#include "maintenance/floppy_window.h"
#include "maintenance/maintenance_window.h"
#include "mainwindow/main_window.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/db/read_batch.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/testing.h"
#include "platform/fs/textfile.h"
#include "platform/print/current.h"
#include "platform/print/recording_printer.h"
#include "platform/shell/launcher.h"
#include "platform/shell/standins.h"
#include "platform/ui/application.h"
#include "platform/ui/data_control.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "platform/ui/qt/backend.h"
#include "platform/ui/qt/form_window.h"
#include "platform/vb/clock.h"
#include "platform/vb/currency.h"
#include "platform/vb/datetime.h"
#include "platform/vb/format.h"
#include "platform/vb/text.h"
#include "reports/reports_window.h"
#include "schema/main_database.h"

#include <QApplication>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
namespace fsys = std::filesystem;

constexpr const char* kPastaBanco = "D:\\Dados\\";
constexpr const char* kBanco = "D:\\Dados\\QUORVAL.MDB";
// The program lists again, at every look, a folder changed within the last step of the file
// system's clock (100 ms): folders made for the bench are left that long before it counts.
constexpr auto kFolderTimesSettle = std::chrono::milliseconds(200);
constexpr const char* kDisquete = "A:\\DISQUETE.MDB";
constexpr const char* kCrmv = "CRMV-SP 04321";

struct Options {
    double fraction = 1.0;
    int runs = 5;
    double budget = 30.0;
    std::string only;
    bool maintenance = true;
    bool growth = true;
    fsys::path documents;
    fsys::path cache = fsys::temp_directory_path() / "quorval-clinic";
    long delayMicroseconds = 0;
};

// Boxes answered as a user running the operation would: Yes to every question but the offer
// of an e-mail, the default of every input box unless told otherwise. Every box is kept.
class BenchDialogs final : public ui::Dialogs {
public:
    ui::MsgBoxResult ShowMessage(const ui::MessageBoxRequest& box) override {
        shown.push_back(box.title + " | " + box.prompt);
        const auto buttons = box.Buttons();
        if (box.prompt.find("e-mail") != std::string::npos) return ui::vbNo;
        if (std::find(buttons.begin(), buttons.end(), ui::vbYes) != buttons.end()) return ui::vbYes;
        return buttons.front();
    }
    std::optional<std::string> AskText(const ui::InputBoxRequest& box) override {
        shown.push_back(box.title + " | " + box.prompt);
        if (answers.empty()) return box.defaultText;
        std::string answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<std::string> ChooseFile(const ui::FileDialogRequest&) override { return std::nullopt; }

    std::deque<std::string> answers;
    std::vector<std::string> shown;
};

// The program's surroundings: drives in a temporary root, the stand-in programs, nothing really
// started, a recording printer and the clock on the clinic's last day.
struct Surroundings {
    fs::TemporaryRoot root;
    vb::ScopedClock clock{vb::DateSerial(bench::kTodayYear, bench::kTodayMonth, bench::kTodayDay)};
    ui::Application app;
    BenchDialogs dialogs;
    shell::RecordingLauncher launcher;
    shell::ScopedLauncher useLauncher{launcher};
    print::RecordingPrinter printer;
    print::CurrentPrinterScope usePrinter{printer};

    Surroundings() {
        app.SetDialogs(dialogs);
        root.InsertDisk('A');
        shell::InstallStandIns();
        fsys::copy(QUORVAL_RESOURCES_DIR "/BMP", root.ProgramFolder() / "BMP");
        fs::MkDir("C:\\Impressos");
        fs::MkDir("D:\\Dados");
        // The pictures' folders, which the record window made on the clinic's first day; they
        // have not changed since, so the program may keep what it read of them.
        fs::MkDir("D:\\Dados\\bmp");
        fs::MkDir("D:\\Dados\\bmp\\fotos");
        std::this_thread::sleep_for(kFolderTimesSettle);
    }

    void ResetModule() {
        common::ReiniciaModulo();
        common::Modulo().DiretorioBanco = kPastaBanco;
        common::RegistroClinica& dados = common::Modulo().DadosClinica;
        dados.NomeVeterinario1 = "Dra. Helena Prado";
        dados.NomeVeterinario2 = "Dr. Otávio Mendes";
        dados.CidadeClinica = "CAMPINAS";
        dados.FoneClinica = "(019) 3232-1000";
        dados.CrmvVeterinario1 = kCrmv;
        dados.SenhaContabilidade = "123";
    }

    void CloseWindows() {
        for (ui::Form* form : std::vector<ui::Form*>(app.Forms())) form->Unload();
    }
};

Surroundings* world = nullptr;

// The calls on the database folder, when the share shim is preloaded.
const bench::ShareCalls share;

fsys::path Host(const std::string& path) { return fs::HostPath(path); }

// A file of the raw side on the host, spelled as the bench made it: the raw side does not look
// names up through the program's path layer, whose calls on the database folder belong to the
// window's count.
fsys::path RawHost(const std::string& path) {
    if (path.starts_with('/')) return path;
    std::string rest = path.substr(3);
    std::replace(rest.begin(), rest.end(), '\\', '/');
    return world->root.Drive(path.front()) / rest;
}

// A connection to the main database as a program of its own would open it: the engine's text
// collation (the columns are declared with it) and SQLite's own LIKE.
class Raw {
public:
    explicit Raw(const std::string& path = kBanco) {
        if (sqlite3_open_v2(RawHost(path).c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open " + path);
        sqlite3_create_collation(
            db_, "VBTEXT", SQLITE_UTF8, nullptr, [](void*, int n1, const void* a, int n2, const void* b) {
                return db::detail::CompareText({static_cast<const char*>(a), static_cast<std::size_t>(n1)},
                                               {static_cast<const char*>(b), static_cast<std::size_t>(n2)});
            });
        Exec("PRAGMA journal_mode=DELETE");
        Exec("PRAGMA synchronous=FULL");
    }
    ~Raw() { sqlite3_close(db_); }
    Raw(const Raw&) = delete;
    Raw& operator=(const Raw&) = delete;

    void Exec(const std::string& sql) { bench::Exec(db_, sql); }
    sqlite3* Handle() const { return db_; }

    // Runs a query, giving each row's columns as text to `row`.
    void Each(const std::string& sql, const std::vector<std::string>& parameters,
              const std::function<void(sqlite3_stmt*)>& row) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sql + ": " + sqlite3_errmsg(db_));
        for (std::size_t i = 0; i < parameters.size(); ++i)
            sqlite3_bind_text(statement, static_cast<int>(i + 1), parameters[i].c_str(), -1, SQLITE_TRANSIENT);
        int rc;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
            if (row) row(statement);
        sqlite3_finalize(statement);
        if (rc != SQLITE_DONE) throw std::runtime_error(sql + ": " + sqlite3_errmsg(db_));
    }

    // The columns of a table, without its counter.
    std::string Columns(const std::string& table, const std::string& schema = "main") {
        std::string columns;
        Each("SELECT name FROM pragma_table_info(?, ?) WHERE name <> 'CONTADOR'", {table, schema},
             [&](sqlite3_stmt* s) {
                 columns += (columns.empty() ? "" : ", ") + std::string("\"") + Raw::Text(s, 0) + "\"";
             });
        return columns;
    }

    static std::string Text(sqlite3_stmt* statement, int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? text : "";
    }

private:
    sqlite3* db_ = nullptr;
};

// A document of the raw side, written line by line in the code page and line ends the windows
// write theirs with, so that the two can be compared byte for byte.
class Document {
public:
    explicit Document(const std::string& name) : file_("C:\\Impressos\\raw-" + name, fs::TextFile::Mode::Output) {}
    void Line(std::string_view text = {}) { file_.PrintLine(text); }

private:
    fs::TextFile file_;
};

// A stored amount as the windows read it: four decimals, nothing for no value.
vb::Currency Amount(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) == SQLITE_NULL) return {};
    return vb::Currency{std::llround(sqlite3_column_double(statement, column) * 10000.0)};
}

// The stored yyyy-mm-dd... of a cash-book date as dd/mm/yyyy.
std::string DayOf(const std::string& stored) {
    return stored.substr(8, 2) + "/" + stored.substr(5, 2) + "/" + stored.substr(0, 4);
}

struct Operation {
    std::string name;
    std::function<void()> prepare;  // before each run, not timed
    std::function<void()> window;
    std::function<void()> raw;
    bool maintenance = false;  // a row of the maintenance window or the floppy transfers
};

// --- the operations ---------------------------------------------------------------------------

// A window opened as the user's click on the main menu opens it: one event, whose reads share
// their read transactions.
template <typename Window>
Window& OpenedByClick() {
    const db::ReadBatch click;
    auto& window = ui::App().Window<Window>();
    window.Show();
    return window;
}

reports::TelaImpressos& Reports() { return OpenedByClick<reports::TelaImpressos>(); }

void Period(reports::TelaImpressos& window, const std::string& from, const std::string& to) {
    window.PrimeiraData.SetText(from);
    window.DataAte.SetText(to);
}

void DiagnosesList() {
    world->dialogs.answers = {bench::kDiagnosis};
    auto& window = Reports();
    window.OpcaoDiagnostico.SetValue(true);
    window.CmdOutros.UserClick();
}

void DiagnosesRaw() {
    Raw raw;
    Document document("Diagnosticos.txt");
    document.Line(std::string("ANIMAIS COM DIAGNOSTICO DE ") + bench::kDiagnosis);
    document.Line();
    document.Line(" ");
    document.Line();
    bool first = true;
    raw.Each(
        "SELECT NOMECOMPLETO, NOMEANIMAL, CLINICA FROM ANIMAIS WHERE CLINICA LIKE ? ORDER BY NOMECOMPLETO, CONTADOR",
        {std::string("%") + bench::kDiagnosis + "%"}, [&](sqlite3_stmt* s) {
            if (!first) {
                document.Line();
                document.Line(std::string(24, '*'));
                document.Line();
            }
            first = false;
            document.Line(vb::LSet(Raw::Text(s, 0), 30) + " > " + Raw::Text(s, 1));
            document.Line(Raw::Text(s, 2));
        });
}

void DueList(ui::OptionButton reports::TelaImpressos::*option) {
    auto& window = Reports();
    Period(window, "01/06/2026", "30/06/2026");
    (window.*option).SetValue(true);
    window.CmdPeriodo.UserClick();
}

// A stored day/month/year text as yyyymmdd, comparable in SQL.
std::string Ordered(const std::string& column) {
    return "(substr(" + column + ", 7, 4) || substr(" + column + ", 4, 2) || substr(" + column + ", 1, 2))";
}

// The heading of a list of animals due in June 2026.
void DueHeading(Document& document, const std::string& what) {
    document.Line("LISTA DE ANIMAIS A SEREM " + what + " NO PERÍODO DE 01/06/2026 ATÉ 30/06/2026");
    for (int blank = 0; blank < 3; ++blank) document.Line();
}

// An animal's name and colon in 15 characters, blanks for no name.
std::string AnimalColumn(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) == SQLITE_NULL) return std::string(15, ' ');
    return vb::LSet(Raw::Text(statement, column) + ":", 15);
}

// One statement prepared once and run again and again with new values.
class Prepared {
public:
    Prepared(sqlite3* db, const std::string& sql) {
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement_, nullptr) != SQLITE_OK)
            throw std::runtime_error(sql + ": " + sqlite3_errmsg(db));
    }
    ~Prepared() { sqlite3_finalize(statement_); }
    Prepared(const Prepared&) = delete;
    Prepared& operator=(const Prepared&) = delete;

    // Runs it with `values`; true with the statement on its first row, false when it has none.
    bool Run(const std::vector<std::string>& values) {
        sqlite3_reset(statement_);
        for (std::size_t i = 0; i < values.size(); ++i)
            sqlite3_bind_text(statement_, static_cast<int>(i + 1), values[i].c_str(), -1, SQLITE_TRANSIENT);
        const int rc = sqlite3_step(statement_);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(statement_)));
        return rc == SQLITE_ROW;
    }
    sqlite3_stmt* operator*() const { return statement_; }
    // Lets the file go: a statement left on a row holds the file's shared lock.
    void Reset() { sqlite3_reset(statement_); }

private:
    sqlite3_stmt* statement_ = nullptr;
};

// The due lists read the animals once, in their order, only those alive with a date in June
// 2026 in a slot the list shows, and each listed owner's phone and e-mail by name.
class DueLines {
public:
    explicit DueLines(Raw& raw) : owner_(raw.Handle(), "SELECT FONE, RESP FROM CLIENTES WHERE NOMECOMPLETO = ?") {}

    // A listed animal's line: the animal, the owner, the phone, `slot`'s columns and the e-mail.
    std::string Line(sqlite3_stmt* animal, const std::string& slot) {
        const std::string name = Raw::Text(animal, 1);
        const bool found = owner_.Run({vb::RTrim(vb::Left(name, 30))});
        return AnimalColumn(animal, 0) + " " + vb::LSet(name, 30) + " " +
               vb::LSet(found ? Raw::Text(*owner_, 0) : "", 30) + " " + slot + " " +
               (found ? Raw::Text(*owner_, 1) : "");
    }

private:
    Prepared owner_;
};

// A stored date of June 2026.
bool InJune(sqlite3_stmt* statement, int column) {
    const std::string date = Raw::Text(statement, column);
    return date.size() == 10 && date.compare(2, 8, "/06/2026") == 0;
}

void VaccinesRaw() {
    Raw raw;
    DueLines lines(raw);
    Document document("ListaVacinas.txt");
    DueHeading(document, "VACINADOS");
    document.Line("Vacinas 1");
    document.Line();
    std::vector<std::string> second;
    raw.Each(
        "SELECT NOMEANIMAL, NOMECOMPLETO, PROXVACINA, DATAPROXVA, PROXVACINA2, DATAPROXVA2 FROM ANIMAIS WHERE "
        "coalesce(OBITO, 0) = 0 AND (DATAPROXVA LIKE '__/06/2026' OR DATAPROXVA2 LIKE '__/06/2026') "
        "ORDER BY NOMECOMPLETO, CONTADOR",
        {}, [&](sqlite3_stmt* s) {
            const auto slot = [&](int name, int date) {
                return vb::LSet(Raw::Text(s, name), 17) + " " + vb::LSet(Raw::Text(s, date), 10);
            };
            if (InJune(s, 3)) {
                document.Line(lines.Line(s, slot(2, 3)));
                document.Line();
            }
            if (InJune(s, 5)) second.push_back(lines.Line(s, slot(4, 5)));
        });
    document.Line();
    document.Line("Vacinas 2");
    document.Line();
    for (const std::string& line : second) {
        document.Line(line);
        document.Line();
    }
}

void GroomingRaw() {
    Raw raw;
    DueLines lines(raw);
    Document document("ListaTosa.txt");
    DueHeading(document, "TOSADOS");
    raw.Each(
        "SELECT NOMEANIMAL, NOMECOMPLETO, DTPROXTOSA FROM ANIMAIS WHERE coalesce(OBITO, 0) = 0 AND "
        "DTPROXTOSA LIKE '__/06/2026' ORDER BY NOMECOMPLETO, CONTADOR",
        {}, [&](sqlite3_stmt* s) {
            if (!InJune(s, 2)) return;
            document.Line(lines.Line(s, vb::LSet(Raw::Text(s, 2), 10)));
            document.Line();
        });
}

void CashListing() {
    auto& window = Reports();
    Period(window, "01/01/2025", "31/12/2025");
    window.Text2.SetText("04321");
    window.OpcaoLivroCaixa.SetValue(true);
    window.CmdPeriodo.UserClick();
}

void CashListingRaw() {
    Raw raw;
    Document document("ListagemLivroCaixa.txt");
    const auto money = [](vb::Currency amount) { return vb::Format(amount, "#,##0.00"); };
    document.Line("Livro Caixa - Período de 01/01/2025 até 31/12/2025");
    document.Line();
    document.Line();
    document.Line(
        "Data       Nome                 Credito R$ Débito R$  Haver R$   Créd. US$  Débito US$ Haver US$  "
        "Referente");
    vb::Currency credit;
    vb::Currency debit;
    raw.Each(
        "SELECT ULTALT, NOMECOMPLETO, OBSDIVIDA, CREDITO, DEB1, VALORATUAL FROM LIVROCAIXA "
        "WHERE ULTALT >= '2025-01-01' AND ULTALT < '2026-01-01' ORDER BY ULTALT, CONTADOR",
        {}, [&](sqlite3_stmt* s) {
            const auto orBlank = [&](int column) {
                return sqlite3_column_type(s, column) == SQLITE_NULL ? std::string(" ") : Raw::Text(s, column);
            };
            document.Line(DayOf(Raw::Text(s, 0)) + " " + vb::LSet(orBlank(1), 20) + " " +
                          vb::PadRight(money(Amount(s, 3)), 10) + " " + vb::PadRight(money(Amount(s, 4)), 10) + " " +
                          vb::PadRight(money(Amount(s, 5)), 10) + " " + orBlank(2));
            credit += Amount(s, 3);
            debit += Amount(s, 4);
        });
    document.Line(" ");
    document.Line(" ");
    document.Line("Totais >>>");
    document.Line("Crédito:  R$ " + money(credit));
    document.Line("Débito:   R$ " + money(debit));
}

finance::frmTelaLivr& CashBook() {
    auto& window = OpenedByClick<finance::frmTelaLivr>();
    window.Text2.SetText("123");
    window.PressKey(ui::vbKeyReturn);
    window.MenuPesquisas.Choose();
    window.Data1.Recordset().FindFirst("ULTALT >= ?", {vb::DateSerial(2025, 3, 10)});
    return window;
}

void IncomeRaw(const std::string& from, const std::string& to) {
    Raw raw;
    raw.Each("SELECT total(CREDITO), total(DEB1), total(VALORATUAL) FROM LIVROCAIXA WHERE ULTALT >= ? AND ULTALT < ?",
             {from, to}, {});
}

clientrecord::frmTelaClieData1& RecordWindow() {
    ui::Screen().SetMousePointer(ui::vbHourglass);
    return OpenedByClick<clientrecord::frmTelaClieData1>();
}

// The files of a folder whose names begin with `prefix`, without regard to case.
std::vector<std::string> FilesStartingWith(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> names;
    std::error_code error;
    for (fsys::directory_iterator it(RawHost(folder), error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (vb::UCase(name).starts_with(vb::UCase(prefix))) names.push_back(name);
    }
    return names;
}

// What the record window shows of the first owner in name order that meets `condition`: the
// owners counted for its caption, the owner, the owner's animals, the breeds of the first
// animal's species and the exam images of that animal.
void OwnerRaw(Raw& raw, const std::string& condition, const std::string& value) {
    raw.Each("SELECT count(*) FROM CLIENTES", {}, {});
    std::string owner;
    raw.Each("SELECT CONTADOR, * FROM CLIENTES WHERE " + condition + " ORDER BY NOMECOMPLETO LIMIT 1", {value},
             [&](sqlite3_stmt* s) { owner = Raw::Text(s, 0); });
    std::optional<std::pair<std::string, std::string>> firstAnimal;  // species and identification
    raw.Each("SELECT ESPECIE, IDENTIFICACAO, * FROM ANIMAIS WHERE CODPROP = ? ORDER BY NOMECOMPLETO, CONTADOR", {owner},
             [&](sqlite3_stmt* s) {
                 if (!firstAnimal) firstAnimal.emplace(Raw::Text(s, 0), Raw::Text(s, 1));
             });
    if (!firstAnimal) return;
    raw.Each("SELECT RACA FROM RACAS WHERE ESPECIE LIKE ? ORDER BY ESPECIE, RACA",
             {vb::Left(firstAnimal->first, 3) + "%"}, {});
    FilesStartingWith(std::string(kPastaBanco) + "bmp\\fotos", firstAnimal->second + "_");
}

// The lists of the record window's boxes and the pictures it offers, read when it opens.
void RecordListsRaw(Raw& raw) {
    for (const char* list : {"SELECT VACINA FROM VACINAS", "SELECT CONVENIO FROM CONVENIOS",
                             "SELECT TOSADOR FROM TOSADORES", "SELECT ITEM FROM PetShop"})
        raw.Each(list, {}, {});
    FilesStartingWith("C:\\Arquivos de programas\\Quorval\\BMP", "");
}

// The name of the owner three quarters down the name order.
std::string OwnerSought() {
    std::string name;
    Raw raw;
    raw.Each(
        "SELECT NOMECOMPLETO FROM CLIENTES ORDER BY NOMECOMPLETO LIMIT 1 OFFSET (SELECT count(*) * 3 / 4 FROM "
        "CLIENTES)",
        {}, [&](sqlite3_stmt* s) { name = Raw::Text(s, 0); });
    return name;
}

std::string ownerSought;

void OpenRecordRaw() {
    Raw raw;
    RecordListsRaw(raw);
    OwnerRaw(raw, "NOMECOMPLETO > ?", "");
}

// The score ball's picture of the program folder, as the record window names it.
std::string BallOf(const std::string& score) {
    if (score == "A") return "BolaVerde.bmp";
    if (score == "B") return "BolaAmarela.bmp";
    if (score == "C") return "BolaVermelha.bmp";
    return score >= "D" ? "BolaPreta.bmp" : "";
}

// What the record window shows as it moves from the first owner in name order to the next,
// 1,000 times: at each move the owners counted for its caption, the owner, his animals
// (counted for the animal caption, the first shown), the breed list of the first animal's
// species when it is not the species shown before, the first animal's breed picture and exam
// images looked for on disk, and the score's ball when the score is not the one shown before.
void NextOwnersRaw() {
    const std::string programBmp = "C:\\Arquivos de programas\\Quorval\\BMP\\";
    std::vector<std::string> breedPictures;
    for (const std::string& name : FilesStartingWith(programBmp, ""))
        if (vb::UCase(name).ends_with("FT.BMP")) breedPictures.push_back(name);
    std::sort(breedPictures.begin(), breedPictures.end(),
              [](const std::string& a, const std::string& b) { return vb::StrComp(a, b, vb::Compare::Text) < 0; });
    Raw raw;
    Prepared count(raw.Handle(), "SELECT count(*) FROM CLIENTES");
    Prepared owner(raw.Handle(),
                   "SELECT CONTADOR, NOMECOMPLETO, CATEGORIA, * FROM CLIENTES WHERE NOMECOMPLETO > ? "
                   "ORDER BY NOMECOMPLETO LIMIT 1");
    Prepared animals(
        raw.Handle(),
        "SELECT ESPECIE, RACA, IDENTIFICACAO, * FROM ANIMAIS WHERE CODPROP = ? ORDER BY NOMECOMPLETO, CONTADOR");
    Prepared breeds(raw.Handle(), "SELECT RACA FROM RACAS WHERE ESPECIE LIKE ? ORDER BY ESPECIE, RACA");
    std::string name;
    owner.Run({name});
    name = Raw::Text(*owner, 1);
    std::optional<std::string> species;
    std::optional<std::string> score;
    const auto showNext = [&] {
        count.Run({});
        if (!owner.Run({name})) return false;
        name = Raw::Text(*owner, 1);
        if (const std::string shown = Raw::Text(*owner, 2); shown != score) {
            score = shown;
            if (!BallOf(shown).empty()) static_cast<void>(fsys::exists(RawHost(programBmp + BallOf(shown))));
        }
        if (!animals.Run({Raw::Text(*owner, 0)})) return true;
        const std::string firstSpecies = Raw::Text(*animals, 0);
        const std::string breed = Raw::Text(*animals, 1);
        const std::string identification = Raw::Text(*animals, 2);
        while (sqlite3_step(*animals) == SQLITE_ROW) {}
        if (firstSpecies != species) {
            species = firstSpecies;
            for (bool row = breeds.Run({firstSpecies + "%"}); row; row = sqlite3_step(*breeds) == SQLITE_ROW) {}
        }
        const std::string prefix = vb::UCase(vb::Left(breed, 3));
        for (const std::string& picture : breedPictures) {
            if (!vb::UCase(picture).starts_with(prefix)) continue;
            static_cast<void>(fsys::exists(RawHost(programBmp + picture)));
            break;
        }
        FilesStartingWith(std::string(kPastaBanco) + "bmp\\fotos", identification + "_");
        return true;
    };
    // Each move is one action of the user, in one read transaction: between two moves the
    // program waits for the user, and holds no lock of the file then.
    for (int move = 0; move < 1000; ++move) {
        raw.Exec("BEGIN");
        const bool shown = showNext();
        for (Prepared* statement : {&count, &owner, &animals, &breeds}) statement->Reset();
        raw.Exec("COMMIT");
        if (!shown) break;
    }
}

void NextOwners() {
    auto& window = ui::App().Window<clientrecord::frmTelaClieData1>();
    for (int i = 0; i < 1000; ++i) window.Data1.UserMove(ui::vbDataActionMoveNext);
}

void FindOwner(const std::string& text) {
    auto& window = ui::App().Window<clientrecord::frmTelaClieData1>();
    window.ComboPesquisa.SetText("Proprietário");
    window.TxtLocalizar.SetText(text);
    window.CmdPrimeiro.UserClick();
}

void FindOwnerRaw(const std::string& text) {
    Raw raw;
    OwnerRaw(raw, "NOMECOMPLETO LIKE ?", "%" + text + "%");
}

// A word of the clinical notes that no animal's notes hold, looked for from the record window's
// search bar: every animal's notes are read.
void FindInNotes(const std::string& word) {
    auto& window = ui::App().Window<clientrecord::frmTelaClieData1>();
    window.ComboPesquisa.SetText("Clínica");
    window.TxtLocalizar.SetText(word);
    window.CmdPrimeiro.UserClick();
}

void FindInNotesRaw(const std::string& word) {
    Raw raw;
    raw.Each("SELECT CONTADOR FROM ANIMAIS WHERE CLINICA LIKE ? LIMIT 1", {"%" + word + "%"}, {});
}

maintenance::Manutencao& Maintenance() { return OpenedByClick<maintenance::Manutencao>(); }

maintenance::DisqueteComputador& Floppy() { return OpenedByClick<maintenance::DisqueteComputador>(); }

// The day/month/year text of an animal column as a date SQLite can count days with.
std::string JulianOf(const std::string& column) {
    return "julianday(substr(" + column + ", 7, 4) || '-' || substr(" + column + ", 4, 2) || '-' || substr(" + column +
           ", 1, 2))";
}

void ArchiveRaw() {
    Raw raw;
    const std::string today = "julianday('2026-06-15')";
    raw.Exec("BEGIN IMMEDIATE");
    raw.Exec(
        "CREATE TEMP TABLE inativos AS SELECT rowid AS id, NOMECOMPLETO FROM ANIMAIS WHERE CASE WHEN OBITO <> 0 "
        "THEN " +
        today + " - " + JulianOf("ULTALT") + " >= 60 ELSE " + today + " - " + JulianOf("ULTALT") + " >= 730 AND " +
        today + " - " + JulianOf("DATAPROXVA") + " > 360 END");
    const std::string owners = raw.Columns("CLIENTESVELHO");
    raw.Exec("INSERT INTO CLIENTESVELHO (" + owners + ") SELECT " + owners +
             " FROM CLIENTES WHERE NOMECOMPLETO IN (SELECT NOMECOMPLETO FROM temp.inativos) AND NOMECOMPLETO NOT IN "
             "(SELECT NOMECOMPLETO FROM CLIENTESVELHO)");
    std::string animals = raw.Columns("ANIMAISVELHO");
    std::string selected = animals;
    selected.replace(selected.find("\"CODPROP\""), 9,
                     "(SELECT v.CONTADOR FROM CLIENTESVELHO v WHERE v.NOMECOMPLETO = a.NOMECOMPLETO)");
    raw.Exec("INSERT INTO ANIMAISVELHO (" + animals + ") SELECT " + selected +
             " FROM ANIMAIS a WHERE rowid IN (SELECT id FROM temp.inativos)");
    raw.Exec("DELETE FROM ANIMAIS WHERE rowid IN (SELECT id FROM temp.inativos)");
    raw.Exec("COMMIT");
}

void ToFloppyRaw(const std::vector<std::pair<std::string, std::string>>& copies) {
    Raw raw;
    raw.Exec("ATTACH '" + Host(kDisquete).string() + "' AS disquete");
    raw.Exec("BEGIN IMMEDIATE");
    for (const auto& [table, where] : copies) {
        const std::string columns = raw.Columns(table, "disquete");
        raw.Exec("DELETE FROM disquete." + table);
        raw.Exec("INSERT INTO disquete." + table + " (" + columns + ") SELECT " + columns + " FROM main." + table +
                 " WHERE " + where);
    }
    raw.Exec("COMMIT");
}

void CompactRaw() {
    const fsys::path compacted = RawHost(kBanco).string() + ".compactado";
    {
        Raw raw;
        raw.Exec("VACUUM INTO '" + compacted.string() + "'");
    }
    fsys::rename(compacted, RawHost(kBanco));
}

// The whole move in one transaction.
void OldBookRaw() {
    Raw raw;
    const std::string columns = "CONTADOR, " + raw.Columns("LIVROCAIXA");
    raw.Exec("BEGIN IMMEDIATE");
    raw.Exec("INSERT INTO LIVROCAIXAVELHO (" + columns + ") SELECT " + columns +
             " FROM LIVROCAIXA WHERE ULTALT < '2026-01-01'");
    raw.Exec("DELETE FROM LIVROCAIXA WHERE ULTALT < '2026-01-01'");
    raw.Exec("COMMIT");
}

// --- running and reporting ---------------------------------------------------------------------

struct Template {
    fsys::path main;
    fsys::path floppy;
};

// The clinic of this fraction, generated once and kept in the cache folder.
Template ClinicOf(const Options& options, double fraction) {
    char label[32];
    std::snprintf(label, sizeof label, "%.4f", fraction);
    const fsys::path folder = options.cache / ("v4-" + std::string(label));
    const Template files{folder / "QUORVAL.MDB", folder / "DISQUETE.MDB"};
    if (fsys::exists(files.floppy)) return files;
    fsys::remove_all(folder);
    fsys::create_directories(folder);
    const bench::ClinicSize size = bench::SizeOf(fraction);
    std::fprintf(stderr, "generating %ld owners, %ld animals, %ld cash-book entries in %s\n", size.owners, size.animals,
                 size.cashBook, folder.c_str());
    bench::GenerateClinic(files.main, size);
    maintenance::CriaBancoDisquete(files.floppy.string(), files.main.string());
    return files;
}

void FreshCopy(const Template& clinic) {
    world->CloseWindows();
    fsys::copy_file(clinic.main, Host(kBanco), fsys::copy_options::overwrite_existing);
    fsys::copy_file(clinic.floppy, Host(kDisquete), fsys::copy_options::overwrite_existing);
}

// The clinic as a build before the lookup indexes made it: the same file without them, kept
// beside the clinic.
fsys::path WithoutLookupIndexes(const Template& clinic) {
    const fsys::path old = clinic.main.parent_path() / "QUORVAL-without-lookups.MDB";
    if (fsys::exists(old)) return old;
    const fsys::path building = old.string() + ".new";
    fsys::copy_file(clinic.main, building, fsys::copy_options::overwrite_existing);
    {
        Raw raw(building.string());
        std::vector<std::string> lookups;
        raw.Each("SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE 'qlookup%'", {},
                 [&](sqlite3_stmt* s) { lookups.push_back(Raw::Text(s, 0)); });
        for (const std::string& lookup : lookups) raw.Exec("DROP INDEX \"" + lookup + "\"");
    }
    fsys::rename(building, old);
    return old;
}

void OldFileCopy(const fsys::path& old) {
    world->CloseWindows();
    fsys::copy_file(old, Host(kBanco), fsys::copy_options::overwrite_existing);
}

// The lookup indexes the program adds to a file made before them.
void LookupIndexesRaw() {
    Raw raw;
    raw.Exec("BEGIN IMMEDIATE");
    for (const db::LookupIndex& lookup : schema::MainDatabaseLookups())
        raw.Exec("CREATE INDEX \"qlookup_" + lookup.table + "_" + vb::Join(lookup.fields, "_") + "\" ON " +
                 lookup.table + " (" + vb::Join(lookup.fields, ", ") + ")");
    raw.Exec("COMMIT");
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// What a side of an operation took: the median and the first of its runs, and the calls on the
// database folder in its first run.
struct Measured {
    double median = 0;
    double first = 0;
    unsigned long long calls = 0;
    std::string callsByKind;
};

// Up to `runs` runs of `body`, each after `prepare`, fewer when they pass the budget; `afterFirst`
// follows the first.
Measured MeasureRuns(const Options& options, const std::function<void()>& prepare, const std::function<void()>& body,
                     const std::function<void()>& afterFirst) {
    Measured measured;
    std::vector<double> times;
    double spent = 0;
    while (static_cast<int>(times.size()) < options.runs && (times.empty() || spent < options.budget)) {
        if (prepare) prepare();
        world->dialogs.shown.clear();
        share.Reset();
        const auto start = Clock::now();
        body();
        times.push_back(Seconds(Clock::now() - start));
        spent += times.back();
        if (times.size() == 1) {
            measured.calls = share.Calls();
            measured.callsByKind = share.ByKind();
            if (afterFirst) afterFirst();
        }
    }
    measured.median = Median(times);
    measured.first = times.front();
    return measured;
}

Measured Measure(const Options& options, const Operation& operation, const std::function<void()>& body,
                 const std::function<void()>& afterFirst = {}) {
    return MeasureRuns(options, operation.prepare, body, afterFirst);
}

// Keeps what the window wrote and showed on its first run.
void KeepDocuments(const Options& options, const std::string& size, const std::string& operation) {
    if (options.documents.empty()) return;
    const fsys::path folder = options.documents / size / operation;
    fsys::create_directories(folder);
    for (const auto& entry : fsys::directory_iterator(Host("C:\\Impressos")))
        if (!entry.path().filename().string().starts_with("raw-"))
            fsys::copy_file(entry.path(), folder / entry.path().filename(), fsys::copy_options::overwrite_existing);
    std::ofstream boxes(folder / "boxes.txt", std::ios::binary);
    for (const std::string& box : world->dialogs.shown) boxes << box << "\n";
    if (operation.find("floppy") == std::string::npos) return;
    std::ofstream floppy(folder / "DISQUETE.txt", std::ios::binary);
    Raw raw(kDisquete);
    for (const char* table : {"CLIENTES", "ANIMAIS", "LIVROCAIXA"}) {
        raw.Each(std::string("SELECT * FROM ") + table + " ORDER BY rowid", {}, [&](sqlite3_stmt* s) {
            floppy << table;
            for (int c = 0; c < sqlite3_column_count(s); ++c) floppy << " | " << Raw::Text(s, c);
            floppy << "\n";
        });
    }
}

// The files of C:\Impressos written by the window, or by the raw side ("raw-" dropped).
std::map<std::string, std::string> WrittenDocuments(bool raw) {
    std::map<std::string, std::string> documents;
    for (const auto& entry : fsys::directory_iterator(Host("C:\\Impressos"))) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("raw-") != raw) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        documents[raw ? name.substr(4) : name] = std::string(std::istreambuf_iterator<char>(file), {});
    }
    return documents;
}

std::vector<Operation> Operations(const Template& clinic) {
    const auto fresh = [clinic] { FreshCopy(clinic); };
    const fsys::path old = WithoutLookupIndexes(clinic);
    const auto emptyFolder = [] {
        world->CloseWindows();
        fsys::remove_all(Host("C:\\Impressos"));
        fs::MkDir("C:\\Impressos");
    };
    const auto recordOpen = [] {
        world->CloseWindows();
        RecordWindow().MenuLocalizar.Choose();
    };
    const auto cashOpen = [] {
        world->CloseWindows();
        CashBook();
    };
    using Tela = reports::TelaImpressos;
    return {
        {"diagnoses list (reports window)", emptyFolder, DiagnosesList, DiagnosesRaw},
        {"day's income (cash book)", cashOpen, [] { ui::App().Window<finance::frmTelaLivr>().ComandoDia.UserClick(); },
         [] { IncomeRaw("2025-03-10", "2025-03-11"); }},
        {"month's income (cash book)", cashOpen,
         [] { ui::App().Window<finance::frmTelaLivr>().ComandoMes.UserClick(); },
         [] { IncomeRaw("2025-03-01", "2025-04-01"); }},
        {"cash-book listing of one year", emptyFolder, CashListing, CashListingRaw},
        {"vaccines due in a month", emptyFolder, [] { DueList(&Tela::OpcaoListagem); }, VaccinesRaw},
        {"grooming due in a month", emptyFolder, [] { DueList(&Tela::OpcaoListaTosa); }, GroomingRaw},
        {"open the record window", [] { world->CloseWindows(); }, [] { RecordWindow(); }, OpenRecordRaw},
        {"next owner, 1,000 times",
         [] {
             world->CloseWindows();
             RecordWindow();
         },
         NextOwners, NextOwnersRaw},
        {"open the record window, file made before the lookup indexes", [old] { OldFileCopy(old); },
         [] { RecordWindow(); },
         [] {
             LookupIndexesRaw();
             OpenRecordRaw();
         }},
        {"next owner, 1,000 times, file made before the lookup indexes",
         [old] {
             OldFileCopy(old);
             RecordWindow();
         },
         NextOwners, NextOwnersRaw},
        {"find an owner by name",
         [recordOpen] {
             recordOpen();
             ownerSought = OwnerSought();
         },
         [] { FindOwner(ownerSought); }, [] { FindOwnerRaw(ownerSought); }},
        {"find an owner by a word", recordOpen, [] { FindOwner("JOÃO"); }, [] { FindOwnerRaw("JOÃO"); }},
        {"find in the notes a word none holds, accented", recordOpen, [] { FindInNotes("atópica"); },
         [] { FindInNotesRaw("ATÓPICA"); }},
        {"find in the notes a word none holds, ASCII", recordOpen, [] { FindInNotes("atopica"); },
         [] { FindInNotesRaw("ATOPICA"); }},
        {"archive move of inactive records", fresh, [] { Maintenance().ComandoVelho.UserClick(); }, ArchiveRaw, true},
        {"cash book to the floppy", fresh,
         [] {
             world->dialogs.answers = {"15/05/2026"};
             Floppy().Command4.UserClick();
         },
         [] {
             ToFloppyRaw({{"LIVROCAIXA", "ULTALT >= '2026-05-12'"}});
         },
         true},
        {"clients to the floppy", fresh,
         [] {
             world->dialogs.answers = {"15/05/2026"};
             Floppy().Command1.UserClick();
         },
         [] {
             ToFloppyRaw({{"ANIMAIS", Ordered("ULTALT") + " >= '20260515'"},
                          {"CLIENTES", "NOMECOMPLETO IN (SELECT NOMECOMPLETO FROM ANIMAIS WHERE " + Ordered("ULTALT") +
                                           " >= '20260515')"}});
         },
         true},
        {"compacting", fresh, [] { Maintenance().ComandoCompactar.UserClick(); }, CompactRaw, true},
        {"cash book to the old book", fresh, [] { Maintenance().ComandoLivroVelho.UserClick(); }, OldBookRaw, true},
    };
}

// Documents of the raw side that differ from the window's: the two do not give the same answer.
int differing = 0;

struct Row {
    std::string name;
    Measured here;
    Measured raw;
};

std::string Duration(double seconds) {
    char text[32];
    if (seconds >= 10)
        std::snprintf(text, sizeof text, "%.0f s", seconds);
    else if (seconds >= 1)
        std::snprintf(text, sizeof text, "%.2f s", seconds);
    else if (seconds >= 0.01)
        std::snprintf(text, sizeof text, "%.0f ms", seconds * 1000);
    else
        std::snprintf(text, sizeof text, "%.2f ms", seconds * 1000);
    return text;
}

// A count of calls with thousands separated, as the tables write numbers.
std::string CallCount(unsigned long long calls) {
    std::string digits = std::to_string(calls);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

std::string CallRatio(unsigned long long here, unsigned long long raw) {
    if (raw == 0) return here == 0 ? "" : "-";
    char ratio[32];
    std::snprintf(ratio, sizeof ratio, "%.1f×", static_cast<double>(here) / static_cast<double>(raw));
    return ratio;
}

// The calls of each side by kind, on the progress lines.
void ReportCalls(const Measured& here, const std::optional<Measured>& raw = std::nullopt) {
    if (!share.Present()) return;
    std::fprintf(stderr, "    calls %s (%s)", CallCount(here.calls).c_str(), here.callsByKind.c_str());
    if (raw) std::fprintf(stderr, " / raw %s (%s)", CallCount(raw->calls).c_str(), raw->callsByKind.c_str());
    std::fprintf(stderr, "\n");
}

std::vector<Row> RunSize(const Options& options, double fraction, const std::string& label) {
    const Template clinic = ClinicOf(options, fraction);
    FreshCopy(clinic);
    std::vector<Row> rows;
    for (const Operation& operation : Operations(clinic)) {
        if (!options.only.empty() && operation.name.find(options.only) == std::string::npos) continue;
        if (operation.maintenance && !options.maintenance) continue;
        std::fprintf(stderr, "%s: %s ...", label.c_str(), operation.name.c_str());
        Row row{operation.name, {}, {}};
        world->ResetModule();
        world->CloseWindows();
        fsys::remove_all(Host("C:\\Impressos"));
        fs::MkDir("C:\\Impressos");
        std::map<std::string, std::string> written;
        row.here = Measure(options, operation, operation.window, [&] {
            KeepDocuments(options, label, operation.name);
            written = WrittenDocuments(false);
        });
        world->CloseWindows();
        row.raw = Measure(options, operation, operation.raw, [&] {
            for (const auto& [name, bytes] : WrittenDocuments(true)) {
                if (written[name] == bytes) continue;
                std::fprintf(stderr, " %s differs from what the window wrote;", name.c_str());
                ++differing;
            }
        });
        FreshCopy(clinic);
        std::fprintf(stderr, " %s / %s\n", Duration(row.here.median).c_str(), Duration(row.raw.median).c_str());
        ReportCalls(row.here, row.raw);
        rows.push_back(row);
    }
    return rows;
}

// --- the main menu's windows through their Qt views ------------------------------------------
//
// Each window of the main menu opened by its item, as a user opens it, once without a view
// (headless) and once shown by the Qt backend (offscreen) until painted, on the same clinic.

using MenuItem = ui::Menu mainwindow::MenuPrincipal::*;

// The items that open a window, in the order of the menu bar.
const std::vector<MenuItem>& MenuWindows() {
    using M = mainwindow::MenuPrincipal;
    static const std::vector<MenuItem> items = {
        &M::MenuClientes,           &M::ArquivoVelho,  &M::MenuLivroCaixa,    &M::MenuMensal,
        &M::MenuTabelaHonorarios,   &M::MenuDolar,     &M::MenuImpressos,     &M::MenuMeusMedic,
        &M::MenuMedicamentos,       &M::MenuDose,      &M::MenuReceituario,   &M::MenuTerapeuticas,
        &M::MenuHemograma,          &M::MenuCadastro,  &M::MenuVenda,         &M::MenuContasPagar,
        &M::MenuAgendaCompromissos, &M::MenuTelefones, &M::MenuLinksInternet, &M::MenuUsuario,
        &M::MenuManutArquivos,      &M::MenuSobre,
    };
    return items;
}

struct MenuRow {
    std::string name;
    MenuItem item = nullptr;
    Measured qt;
    Measured headless;
};

// The main window as the program starts it, on the clinic in C:\ with its letterhead in place,
// so that the start-up asks nothing.
mainwindow::MenuPrincipal& StartMainWindow() {
    common::GravaDiretorioTrabalho(kPastaBanco);
    const std::string letterhead = "C:\\Impressos\\CABECALHO.RTF";
    fs::TextFile(letterhead, fs::TextFile::Mode::Output).PrintLine("{\\rtf1}");
    auto& menu = ui::App().Window<mainwindow::MenuPrincipal>();
    menu.Show();
    fs::Kill(letterhead);
    world->ResetModule();
    return menu;
}

// Every window closed but the main one.
void CloseAllBut(const ui::Form& kept) {
    for (ui::Form* form : std::vector<ui::Form*>(world->app.Forms()))
        if (form != &kept) form->Unload();
}

std::vector<MenuRow> MenuWindowsOfSize(const Options& options, double fraction, const std::string& label) {
    const Template clinic = ClinicOf(options, fraction);
    FreshCopy(clinic);
    world->ResetModule();
    fsys::remove_all(Host("C:\\Impressos"));
    fs::MkDir("C:\\Impressos");
    auto& menu = StartMainWindow();
    std::vector<MenuRow> rows;
    for (const MenuItem item : MenuWindows()) {
        std::string name = (menu.*item).Caption();
        std::erase(name, '&');
        if (options.only.empty() || name.find(options.only) != std::string::npos) rows.push_back({name, item, {}, {}});
    }
    const auto closeOthers = [&menu] { CloseAllBut(menu); };

    for (MenuRow& row : rows) {
        std::fprintf(stderr, "%s: %s headless ...", label.c_str(), row.name.c_str());
        ui::Menu& item = menu.*row.item;
        row.headless = MeasureRuns(
            options, closeOthers, [&item] { item.Choose(); },
            [&] { KeepDocuments(options, label, "menu " + row.name); });
        std::fprintf(stderr, " %s\n", Duration(row.headless.median).c_str());
        ReportCalls(row.headless);
    }
    closeOthers();

    {
        ui::qt::Backend backend(world->app);
        // The answers stay scripted; the backend put the real boxes in place.
        world->app.SetDialogs(world->dialogs);
        const auto settle = [&backend] {
            QCoreApplication::processEvents();
            if (ui::Form* shown = ui::Screen().ActiveForm())
                if (ui::qt::FormWindow* window = backend.WindowOf(*shown)) window->repaint();
        };
        const auto closeShown = [&] {
            closeOthers();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        };
        settle();  // the main window, shown and painted first, as when the program starts
        for (MenuRow& row : rows) {
            std::fprintf(stderr, "%s: %s through Qt ...", label.c_str(), row.name.c_str());
            ui::Menu& item = menu.*row.item;
            row.qt = MeasureRuns(
                options, closeShown,
                [&] {
                    backend.Dispatch(item.Name() + "_Click", [&item] { item.Choose(); });
                    settle();
                },
                [&] { KeepDocuments(options, label, "menu " + row.name + " (Qt)"); });
            std::fprintf(stderr, " %s\n", Duration(row.qt.median).c_str());
            ReportCalls(row.qt);
        }
        closeShown();
        menu.Unload();  // its exit box is a window too
        CloseAllBut(menu);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    FreshCopy(clinic);
    return rows;
}

// The main menu's windows at both sizes; the QApplication lives as long as they run.
std::vector<MenuRow> MenuWindowsThroughQt(const Options& options, int argc, char** argv, std::vector<MenuRow>& small) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApp(argc, argv);
    if (options.growth) small = MenuWindowsOfSize(options, options.fraction / 10, "small");
    return MenuWindowsOfSize(options, options.fraction, "full");
}

void PrintMenuWindows(const std::vector<MenuRow>& rows, const std::vector<MenuRow>& small) {
    std::printf(
        "\n| window, from the main menu | through the Qt views | headless | ratio | first run, Qt / headless | "
        "calls, Qt / headless | k |\n|---|---|---|---|---|---|---|\n");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const MenuRow& row = rows[i];
        char ratio[32];
        std::snprintf(ratio, sizeof ratio, "%.1f×", row.qt.median / row.headless.median);
        char growth[32] = "";
        if (i < small.size() && small[i].qt.median > 0)
            std::snprintf(growth, sizeof growth, "%.2f", std::log10(row.qt.median / small[i].qt.median));
        const std::string calls =
            share.Present() ? CallCount(row.qt.calls) + " / " + CallCount(row.headless.calls) : "";
        std::printf("| %s | %s | %s | %s | %s / %s | %s | %s |\n", row.name.c_str(), Duration(row.qt.median).c_str(),
                    Duration(row.headless.median).c_str(), ratio, Duration(row.qt.first).c_str(),
                    Duration(row.headless.first).c_str(), calls.c_str(), growth);
    }
}

Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--fraction")
            options.fraction = std::stod(value());
        else if (arg == "--runs")
            options.runs = std::stoi(value());
        else if (arg == "--budget")
            options.budget = std::stod(value());
        else if (arg == "--only")
            options.only = value();
        else if (arg == "--no-maintenance")
            options.maintenance = false;
        else if (arg == "--no-growth")
            options.growth = false;
        else if (arg == "--documents")
            options.documents = fsys::absolute(value());
        else if (arg == "--cache")
            options.cache = fsys::absolute(value());
        else if (arg == "--delay-us")
            options.delayMicroseconds = std::stol(value());
        else
            throw std::invalid_argument("unknown option " + arg);
    }
    if (options.fraction <= 0 || options.runs < 1) throw std::invalid_argument("fraction and runs must be positive");
    return options;
}

// Runs the bench again with the share shim preloaded when it lies beside the bench and is not
// loaded yet.
void PreloadShareShim(char** argv) {
    if (share.Present() || std::getenv("QUORVAL_SHARE_SHIM_TRIED")) return;
    std::error_code error;
    const fsys::path self = fsys::read_symlink("/proc/self/exe", error);
    const fsys::path shim = self.parent_path() / "libshare_shim.so";
    if (error || !fsys::exists(shim)) return;
    std::string preload = shim.string();
    if (const char* others = std::getenv("LD_PRELOAD")) preload += std::string(":") + others;
    setenv("LD_PRELOAD", preload.c_str(), 1);
    setenv("QUORVAL_SHARE_SHIM_TRIED", "1", 1);
    execv(self.c_str(), argv);
}

}  // namespace

int main(int argc, char** argv) {
    PreloadShareShim(argv);
    try {
        const Options options = Parse(argc, argv);
        Surroundings surroundings;
        world = &surroundings;
        share.Watch(Host(kPastaBanco));
        share.Delay(options.delayMicroseconds);
        // As the program's start-up does: a file made before the lookup indexes gets them when it
        // is first opened for writing.
        db::KeepLookupIndexes(schema::MainDatabaseLookups());
        std::vector<Row> small;
        if (options.growth) small = RunSize(options, options.fraction / 10, "small");
        const std::vector<Row> rows = RunSize(options, options.fraction, "full");
        std::vector<MenuRow> smallMenus;
        const std::vector<MenuRow> menus = MenuWindowsThroughQt(options, argc, argv, smallMenus);

        const bench::ClinicSize size = bench::SizeOf(options.fraction);
        std::printf(
            "Clinic at %.0f%%: %ld owners, %ld animals, %ld cash-book entries, %ld rates, %ld products; "
            "medians of up to %d runs.\n",
            options.fraction * 100, size.owners, size.animals, size.cashBook, size.rates, size.products, options.runs);
        if (share.Present())
            std::printf(
                "Calls: the file-system calls on the database folder in the first run, each waited %ld µs before.\n",
                options.delayMicroseconds);
        std::printf("\n");
        std::printf(
            "| operation | here | same answer, raw SQLite | ratio | calls here | calls raw | ratio of calls | k "
            "|\n|---|---|---|---|---|---|---|---|\n");
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Row& row = rows[i];
            char ratio[32];
            std::snprintf(ratio, sizeof ratio, "%.1f×", row.here.median / row.raw.median);
            char growth[32] = "";
            if (i < small.size() && small[i].here.median > 0)
                std::snprintf(growth, sizeof growth, "%.2f", std::log10(row.here.median / small[i].here.median));
            const bool counted = share.Present();
            std::printf("| %s | %s | %s | %s | %s | %s | %s | %s |\n", row.name.c_str(),
                        Duration(row.here.median).c_str(), Duration(row.raw.median).c_str(), ratio,
                        counted ? CallCount(row.here.calls).c_str() : "",
                        counted ? CallCount(row.raw.calls).c_str() : "",
                        counted ? CallRatio(row.here.calls, row.raw.calls).c_str() : "", growth);
        }
        PrintMenuWindows(menus, smallMenus);
        world->CloseWindows();
        world = nullptr;
        if (differing > 0) {
            std::fprintf(stderr, "bench_clinic: %d documents of the raw side differ from the windows'\n", differing);
            return 1;
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_clinic: %s\n", error.what());
        return 1;
    }
}
