/*
 * Implements MainWindowTest. Module state is reset before and after every test, and the clock can
 * be restarted on another day. Touch makes empty files at Windows paths, and Install creates both
 * databases with an optional dollar row.
 */
#include "mainwindow_fixture.h"

#include "platform/db/database.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/vb/convert.h"
#include "schema/create.h"

#include <fstream>

MainWindowTest::MainWindowTest() {
    // Resetting on both ends keeps module state set by one test from leaking into the next.
    common::ReiniciaModulo();
    SetToday(Wednesday());
}

MainWindowTest::~MainWindowTest() { common::ReiniciaModulo(); }

void MainWindowTest::SetToday(vb::Date today) {
    // The old ScopedClock is destroyed before the new one is built, so two clock scopes never
    // overlap.
    clock.reset();
    clock.emplace(today);
}

std::string MainWindowTest::ProgramFolder() { return fs::AppPath(); }

void MainWindowTest::Touch(const std::string& path) {
    const std::filesystem::path host = fs::HostPath(path);
    std::filesystem::create_directories(host.parent_path());
    // Writing an empty string creates the file, or truncates an existing one, to zero bytes.
    std::ofstream(host) << "";
}

bool MainWindowTest::Present(const std::string& path) { return fs::FileExists(path); }

void MainWindowTest::Install(std::optional<vb::Date> rateDate, double rate) {
    schema::CreateMainDatabase(MainDatabase());
    schema::CreateDrugDatabase(ProgramFolder() + "\\kzn\\medicamentos.kzn");
    Touch("C:\\IMPRESSOS\\CABECALHO.RTF");
    // Without a rate date the DOLAR table stays empty.
    if (!rateDate) return;
    db::Database banco = db::Database::Open(MainDatabase());
    db::Recordset dolar = banco.OpenRecordset("DOLAR");
    dolar.AddNew();
    dolar["DATA"] = *rateDate;
    // The rate is stored as currency through vb::CCur, so 5.1 goes in as a currency value rather
    // than a double.
    dolar["DOLAR"] = vb::CCur(rate);
    dolar.Update();
}

std::vector<std::pair<vb::Date, vb::Variant>> MainWindowTest::DollarRows(const std::string& database) const {
    db::Database banco = db::Database::Open(database);
    db::Recordset dolar = banco.OpenRecordset("DOLAR");
    std::vector<std::pair<vb::Date, vb::Variant>> rows;
    for (; !dolar.Eof(); dolar.MoveNext()) rows.emplace_back(vb::CDate(dolar.Value("DATA")), dolar.Value("DOLAR"));
    return rows;
}
