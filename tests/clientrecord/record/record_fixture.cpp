/*
 * Builds the shared fixture for the record-window tests. It resets the module state and fills in
 * the clinic data, copies the shipped pictures, and creates and seeds the main database. Its
 * helpers read rows back, count them, add animals, create empty program files at Windows paths and
 * move the focus like a user.
 */
#include "record_fixture.h"

#include <filesystem>
#include <fstream>

#include "common/module_state.h"
#include "platform/fs/paths.h"
#include "platform/ui/application.h"
#include "schema/create.h"

RecordTest::RecordTest() {
    // The reset comes first so that module state left by another test cannot leak in; the
    // destructor resets it again.
    common::ReiniciaModulo();
    common::Modulo().DiretorioBanco = "C:\\";
    common::Modulo().DadosClinica.NomeVeterinario1 = "Dra. Helena Prado";
    common::Modulo().DadosClinica.NomeVeterinario2 = "Dr. Otávio Mendes de Albuquerque Lins";
    common::Modulo().DadosClinica.CidadeClinica = "CAMPINAS";
    common::Modulo().DadosClinica.FoneClinica = "(019) 3232-1000";
    std::filesystem::copy(QUORVAL_RESOURCES_DIR "/BMP", root.ProgramFolder() / "BMP");
    // The schema is created before seeding. AddAnimal reads each owner's CONTADOR, so the owners
    // are inserted before their animals.
    schema::CreateMainDatabase(Database());
    db::Database database = db::Database::Open(Database());
    for (const char* owner : {"ANA D'ÁVILA", "BIA", "CAIO"})
        database.Execute("INSERT INTO CLIENTES (NOMECOMPLETO) VALUES (?)", {owner});
    AddAnimal("ANA D'ÁVILA", "REX");
    AddAnimal("ANA D'ÁVILA", "TOTO");
    AddAnimal("BIA", "MIMI");
}

RecordTest::~RecordTest() {
    try {
        // The loop runs over a copy of the form list, so unloading a form cannot disturb the
        // iteration.
        for (ui::Form* form : std::vector<ui::Form*>(app.Forms())) form->Unload();
    } catch (const std::exception& error) {
        // A destructor must not throw, so a failure while closing the windows is reported as a
        // test failure instead.
        ADD_FAILURE() << "closing the windows: " << error.what();
    }
    common::ReiniciaModulo();
}

clientrecord::frmTelaClieData1& RecordTest::Open(const std::string& caption) {
    ui::Screen().SetMousePointer(ui::vbHourglass);
    auto& window = app.Window<clientrecord::frmTelaClieData1>();
    // The caption is set before Show so that loading the window sees it, which the old-archive
    // caption needs.
    if (!caption.empty()) window.SetCaption(caption);
    window.Show();
    return window;
}

vb::Variant RecordTest::Stored(const std::string& table, const std::string& criteria, const db::Params& values,
                               const std::string& field) {
    db::Database database = db::Database::Open(Database());
    db::Recordset rows =
        database.OpenRecordset("SELECT * FROM " + table + " WHERE " + criteria, db::RecordsetType::Dynaset, values);
    // When no row matches, the result is Empty rather than a failure.
    if (rows.Eof()) return vb::Empty{};
    return rows.Value(field);
}

long RecordTest::Count(const std::string& table, const std::string& criteria, const db::Params& values) {
    db::Database database = db::Database::Open(Database());
    db::Recordset rows = database.OpenRecordset(
        "SELECT * FROM " + table + (criteria.empty() ? "" : " WHERE " + criteria), db::RecordsetType::Dynaset, values);
    long count = 0;
    for (; !rows.Eof(); rows.MoveNext()) ++count;
    return count;
}

std::int32_t RecordTest::OwnerCounter(const std::string& name) {
    return vb::CLng(Stored("CLIENTES", "NOMECOMPLETO = ?", {name}, "CONTADOR"));
}

void RecordTest::AddAnimal(const std::string& owner, const std::string& animal) {
    db::Database database = db::Database::Open(Database());
    database.Execute("INSERT INTO ANIMAIS (CODPROP, NOMECOMPLETO, NOMEANIMAL) VALUES (?, ?, ?)",
                     {OwnerCounter(owner), owner, animal});
}

void RecordTest::Touch(const std::string& path) {
    const std::filesystem::path host = fs::HostPath(path);
    std::filesystem::create_directories(host.parent_path());
    std::ofstream(host) << "";
}

void RecordTest::MoveFocus(ui::VisualControl& from, ui::VisualControl& next) {
    // The focus goes to `from` first, so that moving on to `next` runs the leaving handlers of
    // `from`.
    if (!from.HasFocus()) from.Parent().UserFocus(from);
    from.Parent().UserFocus(next);
}
