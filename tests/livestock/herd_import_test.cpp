/*
 * Imports records from an older dBASE folder or an older database file through the main menu's
 * MenuVersao, and checks what lands in a freshly created database. WriteDbf builds dBASE III
 * tables byte by byte, and the fixture queues the expected boxes in the order the import shows
 * them: confirm, file choice, then one count or warning per table. Column reads a table back as
 * text, using "(null)" for Null, so the starter row always appears first. The damaged-input tests
 * loop over prepared bad files and require that nothing is imported from them.
 */
#include "livestock/herd_database.h"
#include "livestock/herd_main_window.h"

#include "common/module_state.h"
#include "platform/db/database.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/ui/ui_fixture.h"
#include "platform/vb/convert.h"
#include "support/legacy_files.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct DbfField {
    std::string name;
    char type;
    int length;
};

// A dBASE III table as the earlier version wrote it: text and number columns, one record per
// row of texts already laid out by the caller's values.
void WriteDbf(const std::string& path, const std::vector<DbfField>& fields,
              const std::vector<std::vector<std::string>>& rows) {
    // The 32-byte header starts with the version byte and the last-update date bytes. Counts and
    // lengths follow in little-endian order.
    std::string bytes(32, '\0');
    bytes[0] = 0x03;
    bytes[1] = 99;
    bytes[2] = 1;
    bytes[3] = 1;
    const auto put32 = [&](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    const auto put16 = [&](std::size_t at, std::uint16_t value) {
        bytes[at] = static_cast<char>(value & 0xFF);
        bytes[at + 1] = static_cast<char>(value >> 8);
    };
    // Each record has one leading flag byte plus every field's width. BOVINOS in WriteDbaseFolder
    // is 1 + 30 + 15 + 6 + 1 = 53.
    int recordLength = 1;
    for (const DbfField& field : fields) recordLength += field.length;
    put32(4, static_cast<std::uint32_t>(rows.size()));
    // The header length covers the 32-byte header, 32 bytes per field descriptor and the
    // terminator byte, so four fields give 161.
    put16(8, static_cast<std::uint16_t>(32 + 32 * fields.size() + 1));
    put16(10, static_cast<std::uint16_t>(recordLength));
    for (const DbfField& field : fields) {
        std::string descriptor(32, '\0');
        descriptor.replace(0, field.name.size(), field.name);
        // The type letter sits at byte 11 and the width at byte 16 of each descriptor. The name is
        // written from byte 0.
        descriptor[11] = field.type;
        descriptor[16] = static_cast<char>(field.length);
        bytes += descriptor;
    }
    bytes += '\x0D';
    for (const std::vector<std::string>& row : rows) {
        // A blank flag marks the record as not deleted.
        bytes += ' ';
        for (std::size_t i = 0; i < fields.size(); ++i) {
            std::string value = row[i];
            // Text is left-aligned and padded or cut to its width. Numbers are right-aligned in
            // their field.
            value.resize(static_cast<std::size_t>(fields[i].length), ' ');
            if (fields[i].type == 'N') value = std::string(fields[i].length - row[i].size(), ' ') + row[i];
            bytes += value;
        }
    }
    // The end-of-file marker follows the last record.
    bytes += '\x1A';
    const std::filesystem::path host = fs::HostPath(path);
    std::filesystem::create_directories(host.parent_path());
    std::ofstream(host, std::ios::binary) << bytes;
}

class PreviousVersionTest : public UiTest {
protected:
    PreviousVersionTest() {
        app.SetTitle("Gradix");
        common::ReiniciaModulo();
        dialogs.ExpectMessage("Arquivos criados com sucesso.");
        livestock::CriarBancoRebanho();
        // Each test chooses import from this window, and the pointer stays valid for the fixture's
        // lifetime.
        auto& janela = app.Window<livestock::MenuInicial>();
        janela.Show();
        menu = &janela;
    }
    ~PreviousVersionTest() override { common::ReiniciaModulo(); }

    static void WriteDbaseFolder(const std::string& folder) {
        WriteDbf(folder + "FAZENDA.DBF", {{"NOMEPROPRI", 'C', 30}, {"FAZENDA", 'C', 30}, {"TUBERCULIN", 'C', 1}},
                 {{"SILVA", "BOA VISTA", "S"}, {"SOUZA", "SANTA FE", "N"}});
        WriteDbf(folder + "PROPRIET.DBF", {{"NOMEPROPRI", 'C', 30}, {"CIDADE", 'C', 30}},
                 {{"SILVA", "Prata"}, {"SOUZA", "Uberaba"}, {"D'AVILA", "Frutal"}});
        WriteDbf(folder + "BOVINOS.DBF",
                 {{"NOMEPROPRI", 'C', 30}, {"NOMEANIMAL", 'C', 15}, {"NUMERO", 'N', 6}, {"VACBRUCELO", 'C', 1}},
                 {{"SILVA", "MIMOSA", "12", "S"}, {"SILVA", "ESTRELA", "13", "N"}, {"SOUZA", "BONECA", "14", " "}});
        WriteDbf(folder + "RACAO.DBF", {{"ALIMENTO", 'C', 20}, {"TIPO", 'C', 10}}, {{"Milho", "BASAL"}});
    }
    static db::Database Banco() { return db::Database::Open(fs::AppPath() + "\\GRADIX.MDB"); }
    // Opens the database on each call, so it sees everything the import committed. CStr renders
    // booleans as "Falso" and "Verdadeiro".
    static std::vector<std::string> Column(const char* table, const char* field) {
        db::Database banco = Banco();
        db::Recordset rows = banco.OpenRecordset(table);
        std::vector<std::string> values;
        for (; !rows.Eof(); rows.MoveNext()) {
            const vb::Variant value = rows.Value(field);
            values.push_back(value.IsNull() ? "(null)" : vb::CStr(value));
        }
        return values;
    }
    void ExpectConfirm(ui::MsgBoxResult answer) {
        dialogs.ExpectMessage("Você tem certeza que deseja recuperar registros de versões anteriores?", answer)
            .WithTitle("Recuperação de Registros de Versão Anterior")
            .WithStyle(ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2);
    }
    void ExpectCount(const std::string& rows, const std::string& name) {
        dialogs.ExpectMessage("Recuperado " + rows + " registros de " + name + " da versão anterior.")
            .WithTitle("Gradix")
            .WithStyle(ui::vbOKOnly);
    }

    // The box for a source whose file cannot be read.
    void ExpectUnreadable(const std::filesystem::path& file) {
        dialogs
            .ExpectMessage("Aviso: Não é possível abrir o banco de dados '" + file.string() +
                           "'. Talvez ele não seja um banco de dados reconhecido pelo seu aplicativo ou o arquivo "
                           "pode estar corrompido.")
            .WithTitle("Rotina MenuVersao_Click")
            .WithStyle(ui::vbCritical);
    }

    livestock::MenuInicial* menu = nullptr;
};

// The folder of the chosen file is searched for every table. Imported rows follow the starter row.
// "S" becomes true, while "N" and a blank become false. DTVACBRUCEL, absent from the files, stays
// Null. The source file's bytes must be unchanged afterwards.
TEST_F(PreviousVersionTest, DbaseFolderFillsAFreshDatabase) {
    WriteDbaseFolder("D:\\Gradix2\\");
    const std::string before = [] {
        std::ifstream file(fs::HostPath("D:\\Gradix2\\BOVINOS.DBF"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }();
    ExpectConfirm(ui::vbYes);
    dialogs.ExpectFile("D:\\Gradix2\\BOVINOS.DBF");
    ExpectCount("2", "fazendas");
    ExpectCount("3", "proprietários");
    ExpectCount("3", "bovinos");
    ExpectCount("1", "alimentos");
    menu->MenuVersao.Choose();

    EXPECT_THAT(Column("Fazendas", "FAZENDA"), testing::ElementsAre("(null)", "BOA VISTA", "SANTA FE"));
    EXPECT_THAT(Column("Fazendas", "TUBERCULIN"), testing::ElementsAre("Falso", "Verdadeiro", "Falso"));
    EXPECT_THAT(Column("Proprietarios", "Cidade"), testing::ElementsAre("(null)", "Prata", "Uberaba", "Frutal"));
    EXPECT_THAT(Column("Bovinos", "Numero"), testing::ElementsAre("(null)", "12", "13", "14"));
    EXPECT_THAT(Column("Bovinos", "VACBRUCELO"), testing::ElementsAre("Falso", "Verdadeiro", "Falso", "Falso"));
    EXPECT_THAT(Column("Bovinos", "DTVACBRUCEL"), testing::Each("(null)"));
    EXPECT_THAT(Column("Racao", "TIPO"), testing::ElementsAre("(null)", "BASAL"));
    const std::string after = [] {
        std::ifstream file(fs::HostPath("D:\\Gradix2\\BOVINOS.DBF"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }();
    EXPECT_EQ(after, before);
}

TEST_F(PreviousVersionTest, TablesAboveTheirLimitAreLeftAloneOnASecondRun) {
    WriteDbaseFolder("D:\\Gradix2\\");
    ExpectConfirm(ui::vbYes);
    dialogs.ExpectFile("D:\\Gradix2\\BOVINOS.DBF");
    ExpectCount("2", "fazendas");
    ExpectCount("3", "proprietários");
    ExpectCount("3", "bovinos");
    ExpectCount("1", "alimentos");
    menu->MenuVersao.Choose();

    // On the second run Proprietarios, now holding four rows, is refused with a message. Fazendas,
    // with three rows, is imported again and reaches five.
    ExpectConfirm(ui::vbYes);
    dialogs.ExpectFile("D:\\Gradix2\\BOVINOS.DBF");
    ExpectCount("2", "fazendas");
    dialogs.ExpectMessage(
        "No seu cadastro de proprietários já consta 4 registros, portanto, essa operação já teve ter sido efetuada "
        "anteriormente.");
    ExpectCount("3", "bovinos");
    ExpectCount("1", "alimentos");
    menu->MenuVersao.Choose();
    EXPECT_EQ(Column("Fazendas", "FAZENDA").size(), 5U);
    EXPECT_EQ(Column("Proprietarios", "NOMEPROPRI").size(), 4U);
}

TEST_F(PreviousVersionTest, CancelledOrPointedAtNothingLeavesEveryTable) {
    ExpectConfirm(ui::vbNo);
    menu->MenuVersao.Choose();

    // The folder of the chosen file lacks BOVINOS.DBF, so a retry box appears. Cancel leaves
    // Bovinos with only its starter row.
    fs::MkDir("D:\\Vazia");
    std::ofstream(fs::HostPath("D:\\Vazia") / "leia.txt") << "";
    ExpectConfirm(ui::vbYes);
    dialogs.ExpectFile("D:\\Vazia\\leia.txt");
    dialogs.ExpectMessage("O diretório 'D:\\Vazia\\BOVINOS.DBF' não é válido. Tentar novamente?", ui::vbCancel)
        .WithTitle("Recuperação de dados de versão anterior")
        .WithStyle(ui::vbRetryCancel + ui::vbCritical);
    menu->MenuVersao.Choose();
    EXPECT_EQ(Column("Bovinos", "NOMEANIMAL").size(), 1U);
}

TEST_F(PreviousVersionTest, OlderDatabaseInAnotherFolderIsCopiedByColumnName) {
    std::filesystem::create_directories(fs::HostPath("D:\\Antigo"));
    // The copy carries its own starter row, so one fazenda and two bovinos are counted. Columns
    // are matched by name, which is how DTVACBRUCEL arrives.
    std::filesystem::copy_file(fs::HostPath(fs::AppPath() + "\\GRADIX.MDB"), fs::HostPath("D:\\Antigo") / "GRADIX.MDB");
    {
        db::Database velho = db::Database::Open("D:\\Antigo\\GRADIX.MDB");
        db::Recordset bovinos = velho.OpenRecordset("Bovinos");
        bovinos.AddNew();
        bovinos["NOMEANIMAL"] = std::string("MIMOSA");
        bovinos["DTVACBRUCEL"] = std::string("01/02/2026");
        bovinos.Update();
    }

    ExpectConfirm(ui::vbYes);
    dialogs.ExpectFile("D:\\Antigo\\GRADIX.MDB");
    ExpectCount("1", "fazendas");
    ExpectCount("1", "proprietários");
    ExpectCount("2", "bovinos");
    ExpectCount("1", "alimentos");
    menu->MenuVersao.Choose();
    EXPECT_THAT(Column("Bovinos", "DTVACBRUCEL"), testing::ElementsAre("(null)", "(null)", "01/02/2026"));
}

TEST_F(PreviousVersionTest, ANumberTooWideForItsFieldIsKeptOrTheFolderRefused) {
    // Written with an exponent when it did not fit, the number is still there and is kept.
    WriteDbaseFolder("D:\\Gradix2\\");
    // Only BOVINOS.DBF is replaced; the other three files from WriteDbaseFolder remain.
    WriteDbf("D:\\Gradix2\\BOVINOS.DBF", {{"NOMEANIMAL", 'C', 15}, {"NUMERO", 'N', 9}},
             {{"MIMOSA", "1.235E+10"}, {"ESTRELA", "-7"}});
    ExpectConfirm(ui::vbYes);
    dialogs.ExpectFile("D:\\Gradix2\\BOVINOS.DBF");
    ExpectCount("2", "fazendas");
    ExpectCount("3", "proprietários");
    ExpectCount("2", "bovinos");
    ExpectCount("1", "alimentos");
    menu->MenuVersao.Choose();
    // 1.235E+10 is stored as 12350000000, and -7 keeps its sign.
    EXPECT_THAT(Column("Bovinos", "Numero"), testing::ElementsAre("(null)", "12350000000", "-7"));

    // Written as dBASE's asterisks, it is lost in the file: nothing is imported, and said.
    WriteDbf("D:\\Gradix3\\BOVINOS.DBF", {{"NOMEANIMAL", 'C', 15}, {"NUMERO", 'N', 9}}, {{"BONECA", "*********"}});
    WriteDbf("D:\\Gradix3\\FAZENDA.DBF", {{"FAZENDA", 'C', 30}}, {{"BOA VISTA"}});
    ExpectConfirm(ui::vbYes);
    dialogs.ExpectFile("D:\\Gradix3\\BOVINOS.DBF");
    ExpectUnreadable(fs::HostPath("D:\\Gradix3\\BOVINOS.DBF"));
    menu->MenuVersao.Choose();
    // Row counts are unchanged from the first import, so neither file of the refused folder was
    // imported.
    EXPECT_EQ(Column("Bovinos", "NOMEANIMAL").size(), 3U);
    EXPECT_EQ(Column("Fazendas", "FAZENDA").size(), 3U);
}

// Each damaged copy, whether mdbtools would crash on it, read a value it cannot hold, or
// read it for ever, is said to be unreadable within seconds, and nothing is imported.
TEST_F(PreviousVersionTest, ADamagedOlderDatabaseIsSaidToBeUnreadable) {
    const std::filesystem::path velho = fs::HostPath("D:\\Antigo") / "GRADIX.MDB";
    std::vector<std::filesystem::path> damaged = legacy_files::DamagedInputs("mdb");
    // An empty path is put first so the loop also covers a fixture copy with zeroed pages, built
    // in the first branch.
    damaged.insert(damaged.begin(), std::filesystem::path());
    for (const std::filesystem::path& input : damaged) {
        SCOPED_TRACE(input.filename().string());
        if (input.empty()) {
            legacy_files::CopyFixture("jet4-dates.mdb", velho);
            legacy_files::ZeroPages(velho, 2, 1, 4096);
        } else {
            std::filesystem::copy_file(input, velho, std::filesystem::copy_options::overwrite_existing);
        }
        ExpectConfirm(ui::vbYes);
        dialogs.ExpectFile("D:\\Antigo\\GRADIX.MDB");
        ExpectUnreadable(velho);
        menu->MenuVersao.Choose();
        // Only the starter row remains in Fazendas after each damaged input.
        EXPECT_EQ(Column("Fazendas", "FAZENDA").size(), 1U);
    }
}

// A folder whose cattle file has a memo number outside its memo file, or a header that counts
// fewer records than it holds, is said to be unreadable: no table of the folder is imported.
TEST_F(PreviousVersionTest, ADamagedDbaseFileIsSaidToBeUnreadable) {
    for (const std::filesystem::path& input : legacy_files::DamagedInputs("dbf")) {
        SCOPED_TRACE(input.filename().string());
        WriteDbaseFolder("D:\\Gradix2\\");
        const std::filesystem::path table = fs::HostPath("D:\\Gradix2\\BOVINOS.DBF");
        const std::filesystem::path memo = fs::HostPath("D:\\Gradix2\\BOVINOS.DBT");
        legacy_files::WriteDbaseInput(input, table, memo);
        ExpectConfirm(ui::vbYes);
        dialogs.ExpectFile("D:\\Gradix2\\BOVINOS.DBF");
        // Inputs whose names begin with "memo" are reported against the memo file, and all others
        // against the table.
        ExpectUnreadable(input.filename().string().starts_with("memo") ? memo : table);
        menu->MenuVersao.Choose();
        EXPECT_EQ(Column("Fazendas", "FAZENDA").size(), 1U);
        EXPECT_EQ(Column("Bovinos", "NOMEANIMAL").size(), 1U);
    }
}

// SEXO values wider than the field make the engine refuse the Bovinos table. None of its rows are
// kept, and the import stops there: Racao is never copied, while the farms and owners imported
// before it stay.
TEST_F(PreviousVersionTest, ATableTheDatabaseRefusesIsCopiedNotAtAllAndSaid) {
    WriteDbaseFolder("D:\\Gradix2\\");
    WriteDbf("D:\\Gradix2\\BOVINOS.DBF", {{"NOMEANIMAL", 'C', 15}, {"SEXO", 'C', 3}},
             {{"MIMOSA", "F"}, {"ESTRELA", "FEM"}});
    ExpectConfirm(ui::vbYes);
    dialogs.ExpectFile("D:\\Gradix2\\BOVINOS.DBF");
    ExpectCount("2", "fazendas");
    ExpectCount("3", "proprietários");
    dialogs
        .ExpectMessage(
            "Aviso: O campo é pequeno demais para aceitar a quantidade de dados que você tentou "
            "adicionar. Tente inserir ou colar menos dados.")
        .WithTitle("Rotina MenuVersao_Click")
        .WithStyle(ui::vbCritical);
    menu->MenuVersao.Choose();
    EXPECT_THAT(Column("Bovinos", "NOMEANIMAL"), testing::ElementsAre("(null)"));
    EXPECT_THAT(Column("Racao", "ALIMENTO"), testing::ElementsAre("(null)"));
}

}  // namespace
