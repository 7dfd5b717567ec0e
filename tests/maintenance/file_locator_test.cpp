/*
 * Drives the LocalizarArquivo window in its two jobs: importing a postal-code database into the
 * CEP table, and recovering a database of an earlier version into the fixture's database kBanco.
 * Each test builds its sources on the simulated drives, sets the path box, and registers every
 * expected message box in order before clicking CmdOk, then checks the tables. VersaoAnteriorTest
 * adds an older ten-column layout and a helper that opens the window on the earlier file. Damaged
 * files, one made locally and the others from a supplied set, must each end with one critical box
 * and leave the target rows unchanged.
 */
#include "maintenance_fixture.h"

#include "maintenance/file_locator.h"
#include "maintenance/previous_version.h"
#include "platform/fs/files.h"
#include "platform/fs/textfile.h"
#include "platform/vb/currency.h"
#include "platform/vb/datetime.h"
#include "schema/table_spec.h"
#include "support/legacy_files.h"

#include "platform/fs/paths.h"
#include <algorithm>
#include <string>
#include <vector>

namespace {

using maintenance::LocalizarArquivo;

class LocalizadorTest : public MaintenanceTest {
protected:
    // The caption is set before Show. The tests pick the job by it: "ENDCEP.MDB" for the
    // postal-code import, and the longer caption for recovery.
    LocalizarArquivo& Abre(const std::string& legenda) {
        LocalizarArquivo& janela = app.Window<LocalizarArquivo>();
        janela.SetCaption(legenda);
        janela.Show();
        return janela;
    }

    // Builds an empty source with the MINHACIDADE table and the six text columns the import reads.
    static void FonteDeCep(const std::string& caminho) {
        schema::CreateDatabase(caminho,
                               {{"MINHACIDADE",
                                 {schema::Text("ENDERECO", 60), schema::Text("BAIRRO", 40), schema::Text("CIDADE", 30),
                                  schema::Text("ESTADO", 2), schema::Text("CEP", 10), schema::Text("TIPO", 2)},
                                 {}}},
                               {});
    }
};

// OK stays off while the box names only a folder. Typing the folder moves Dir1 there, and clicking
// the single file in File1 writes its full path back into the box, which then enables OK.
TEST_F(LocalizadorTest, ThePathBoxEnablesOkForADatabaseAndFollowsTheLists) {
    fs::MkDir("D:\\Cep");
    FonteDeCep("D:\\Cep\\ENDCEP.MDB");
    LocalizarArquivo& janela = Abre("ENDCEP.MDB");
    EXPECT_FALSE(janela.CmdOk.Enabled());
    janela.Text1.SetText("D:\\Cep");
    EXPECT_EQ(janela.Dir1.Path(), "D:\\Cep");
    EXPECT_FALSE(janela.CmdOk.Enabled());
    ASSERT_EQ(janela.File1.ListCount(), 1);
    janela.File1.SetListIndex(0);
    janela.File1.UserClick();
    EXPECT_EQ(janela.Text1.Text(), "D:\\Cep\\ENDCEP.MDB");
    EXPECT_TRUE(janela.CmdOk.Enabled());
}

// Three source rows are given, but 2 are converted: the row with an empty ENDERECO is left out.
// The new code 96020080 takes the dotted form 96.020-080, and 96.015-000 is kept as given.
TEST_F(LocalizadorTest, PostalCodesAreImportedAndEveryShortCodeTakesItsForm) {
    FonteDeCep("D:\\ENDCEP.MDB");
    Executa("D:\\ENDCEP.MDB",
            "INSERT INTO MINHACIDADE (ENDERECO, BAIRRO, CIDADE, ESTADO, CEP, TIPO) VALUES "
            "('Rua Andrade Neves', 'Centro', 'Pelotas', 'RS', '96020080', 'R'), "
            "('', 'Sem rua', 'Pelotas', 'RS', '96010000', 'R'), "
            "('Av. Bento Gonçalves', 'Centro', 'Pelotas', 'RS', '96.015-000', 'AV')");
    // The CEP table's one existing row gets a compact code, so the test shows that codes already
    // held are reformatted too: 96010900 becomes 96.010-900.
    Executa(kBanco, "UPDATE CEP SET CEP = '96010900'");

    LocalizarArquivo& janela = Abre("ENDCEP.MDB");
    janela.Text1.SetText("D:\\ENDCEP.MDB");
    dialogs.ExpectMessage("Convertidos 2 registros para o Cadastro de CEP.");
    janela.CmdOk.UserClick();
    EXPECT_EQ(Coluna(kBanco, "CEP", "CEP"), (std::vector<std::string>{"96.015-000", "96.010-900", "96.020-080"}));
    // A finished import unloads the window, and the source keeps all 3 rows.
    EXPECT_FALSE(janela.IsLoaded());
    EXPECT_EQ(Linhas("D:\\ENDCEP.MDB", "MINHACIDADE"), 3) << "the source is only read";
}

TEST_F(LocalizadorTest, PostalCodesAreRefusedOnceTheTableHoldsMoreThanFiveRows) {
    // Five inserted rows plus the fixture's one make six, over the limit of five, so the import is
    // refused and the window stays open.
    for (int i = 0; i < 5; ++i) Executa(kBanco, "INSERT INTO CEP (ENDERECO) VALUES (?)", {"Rua " + std::to_string(i)});
    LocalizarArquivo& janela = Abre("ENDCEP.MDB");
    janela.Text1.SetText("D:\\ENDCEP.MDB");
    dialogs.ExpectMessage("Já existem registros de CEP no seu arquivo");
    janela.CmdOk.UserClick();
    EXPECT_TRUE(janela.IsLoaded());
}

// A missing file ends the import with a warning titled Rotina CarregaCep and unloads the window.
// The message names the host path that the drive path maps to.
TEST_F(LocalizadorTest, AFileThatCannotBeOpenedEndsThePostalCodeImport) {
    LocalizarArquivo& janela = Abre("ENDCEP.MDB");
    janela.Text1.SetText("D:\\NADA.MDB");
    dialogs
        .ExpectMessage("Aviso: Não foi possível encontrar o arquivo '" + fs::HostPath("D:\\NADA.MDB").string() + "'.")
        .WithTitle("Rotina CarregaCep");
    janela.CmdOk.UserClick();
    EXPECT_FALSE(janela.IsLoaded());
}

// The box every import shows for a file of the old engine whose pages cannot be read.
std::string Ilegivel(const std::string& arquivo) {
    return "Aviso: Não é possível abrir o banco de dados '" + fs::HostPath(arquivo).string() +
           "'. Talvez ele não seja um banco de dados reconhecido pelo seu aplicativo ou o arquivo pode estar "
           "corrompido.";
}

// A copy of a real file of the old engine whose catalog page a failing disk has zeroed.
void Danificado(const std::string& arquivo) {
    // The damage is done in place on the host copy, so the sample fixture itself is not touched.
    legacy_files::CopyFixture("jet3-sample.mdb", fs::HostPath(arquivo));
    legacy_files::ZeroPages(fs::HostPath(arquivo), 2, 1, legacy_files::kJet3Page);
}

// Each damaged copy, whether mdbtools would crash on it, read a value it cannot hold, or
// read it for ever, is said to be unreadable within seconds, and nothing is imported.
TEST_F(LocalizadorTest, ADamagedFileOfTheOldEngineIsSaidToBeUnreadable) {
    std::vector<std::filesystem::path> danificados = legacy_files::DamagedInputs("mdb");
    // An empty path is put first. It is handled by Danificado, so the locally damaged copy is
    // tried before the supplied inputs.
    danificados.insert(danificados.begin(), std::filesystem::path());
    for (const std::filesystem::path& danificado : danificados) {
        SCOPED_TRACE(danificado.filename().string());
        if (danificado.empty())
            Danificado("D:\\ENDCEP.MDB");
        else
            std::filesystem::copy_file(danificado, fs::HostPath("D:\\ENDCEP.MDB"),
                                       std::filesystem::copy_options::overwrite_existing);
        // The window is opened anew on each pass, because the failure before it unloads the
        // window.
        LocalizarArquivo& janela = Abre("ENDCEP.MDB");
        janela.Text1.SetText("D:\\ENDCEP.MDB");
        dialogs.ExpectMessage(Ilegivel("D:\\ENDCEP.MDB")).WithTitle("Rotina CarregaCep").WithStyle(ui::vbCritical);
        janela.CmdOk.UserClick();
        EXPECT_FALSE(janela.IsLoaded());
        // The CEP table still holds only the fixture's single row.
        EXPECT_EQ(Linhas(kBanco, "CEP"), 1);
    }
}

class VersaoAnteriorTest : public LocalizadorTest {
protected:
    static constexpr const char* kAnterior = "D:\\Antigo\\QUORVAL.MDB";

    // Creates the folder of the earlier database and C:\kzn, where recovery writes TABELA.kzn.
    VersaoAnteriorTest() {
        fs::MkDir("D:\\Antigo");
        fs::MkDir("C:\\kzn");
    }

    // In the older layout owner and animal share one row, and each row carries the owner's debt,
    // credit and note.
    static std::vector<schema::FieldSpec> CamposAntigos() {
        return {schema::Text("NOME", 20),       schema::Text("SOBRENOME", 30), schema::DateTime("NASCIMENTO"),
                schema::Text("NOMEANIMAL", 20), schema::DateTime("ULTALT"),    schema::Memo("OBSDIVIDA"),
                schema::Currency("VALORDIVID"), schema::Currency("CREDITO"),   schema::DateTime("DATADIVIDA"),
                schema::Text("CIDADE", 15)};
    }

    // Every row gets the surname Silva, the birth date 5 March 1998, the note "consulta" and a
    // credit of 5. The visit date fills both ULTALT and DATADIVIDA.
    static void Antigo(const std::string& tabela, const vb::Variant& nome, const std::string& animal, double divida,
                       vb::Date visita) {
        Executa(kAnterior,
                "INSERT INTO " + tabela +
                    " (NOME, SOBRENOME, NASCIMENTO, NOMEANIMAL, ULTALT, OBSDIVIDA, VALORDIVID, "
                    "CREDITO, DATADIVIDA, CIDADE) VALUES (?, 'Silva', ?, ?, ?, 'consulta', ?, 5, ?, 'Bagé')",
                {nome, vb::DateSerial(1998, 3, 5), animal, visita, vb::CurrencyFromDouble(divida), visita});
    }

    // Dir1 is pointed at the folder before the path is typed. The window is returned without a
    // click, so each test can register its dialogs first.
    LocalizarArquivo& Escolhe() {
        LocalizarArquivo& janela = Abre("Banco de Dados da Versão Anterior");
        janela.Dir1.SetPath("D:\\Antigo");
        janela.Text1.SetText(kAnterior);
        return janela;
    }
};

// João's two rows merge into one owner: debts 10 + 20 give 30, credits 5 + 5 give 10, and the
// later visit 02/07/2006 becomes DATADIVIDA. Each note is prefixed with its visit date and animal.
// The row with a Null name becomes the owner ". Silva" and still brings its animal, so 3 animals
// are recovered but only 2 owners. Of the two drugs, only one is added.
TEST_F(VersaoAnteriorTest, AnOlderLayoutIsSplitIntoOwnersAndLinkedAnimals) {
    schema::CreateDatabase(kAnterior,
                           {{"CLIENTES", CamposAntigos(), {}},
                            {"VELHO", CamposAntigos(), {}},
                            {"MEDICAMENTOS", {schema::Text("ESPFARM", 40), schema::Text("NOME", 35)}, {}}},
                           {});
    Antigo("CLIENTES", "João", "Rex", 10, vb::DateSerial(2005, 4, 1));
    Antigo("CLIENTES", "João", "Mel", 20, vb::DateSerial(2006, 7, 2));
    Antigo("CLIENTES", vb::Null{}, "Bidu", 0, vb::DateSerial(2006, 1, 1));
    Executa(kAnterior, "INSERT INTO MEDICAMENTOS (ESPFARM, NOME) VALUES ('VERMÍFUGO', 'Drontal'), ('X', 'x')");
    {
        // The price table beside the earlier database becomes C:\kzn\TABELA.kzn. The block closes
        // the file before recovery runs.
        fs::TextFile tabela("D:\\Antigo\\tabela.cfg", fs::TextFile::Mode::Output);
        tabela.PrintLine("CONSULTA;50,00");
    }

    LocalizarArquivo& janela = Escolhe();
    // Recovery asks first, and the second button, No, is the default, so the test answers Yes
    // explicitly.
    dialogs.ExpectMessage("Recuperar?", ui::vbYes)
        .WithTitle("Recuperação de Registros de Versão Anterior")
        .WithStyle(ui::vbYesNo | ui::vbInformation | ui::vbDefaultButton2);
    dialogs.ExpectMessage("Verificado presença de campos vazios para nome e sobrenome");
    dialogs.ExpectMessage("Recuperado 3 registros da pasta 'ANIMAIS' da versão anterior.");
    dialogs.ExpectMessage("Recuperado 0 registros da pasta 'ANIMAIS' da versão anterior.");
    dialogs.ExpectMessage("Recuperado 0 registros da pasta 'CLIENTESVELHO' da versão anterior.");
    dialogs.ExpectMessage("Recuperado 2 registros da pasta 'CLIENTES' da versão anterior.");
    dialogs.ExpectMessage("Conferido Contabilidade da Pasta Clientes");
    dialogs.ExpectMessage("Sincronizado Proprietários");
    dialogs.ExpectMessage("Adicionados 1 registros de medicamentos da versão anterior.");
    dialogs.ExpectMessage("Término da recuperação.");
    janela.CmdOk.UserClick();

    EXPECT_TRUE(janela.IsLoaded());
    // After recovery the window stays loaded with its progress bar shown.
    EXPECT_TRUE(janela.ProgressBar1.Visible());
    db::Database banco = db::Database::Open(kBanco);
    db::Recordset joao = banco.OpenRecordset("SELECT * FROM CLIENTES WHERE NOMECOMPLETO = ?",
                                             db::RecordsetType::Dynaset, {"João Silva"});
    ASSERT_FALSE(joao.Eof());
    EXPECT_EQ(vb::CStr(joao.Value("VALORDIVID")), "30");
    EXPECT_EQ(vb::CStr(joao.Value("CREDITO")), "10");
    EXPECT_TRUE(vb::CBool(joao.Value("DIVIDA")));
    EXPECT_EQ(vb::CStr(joao.Value("DATADIVIDA")), "02/07/2006");
    EXPECT_EQ(vb::CStr(joao.Value("OBSDIVIDA")), "01/04/2005 (Rex). consulta\r\n02/07/2006 (Mel). consulta");
    db::Recordset animais =
        banco.OpenRecordset("SELECT * FROM ANIMAIS WHERE NOMECOMPLETO = ?", db::RecordsetType::Dynaset, {"João Silva"});
    int contados = 0;
    for (; !animais.Eof(); animais.MoveNext(), ++contados) {
        // Every recovered animal links to the merged owner through CODPROP = CONTADOR. The 1998
        // birth date is split into day, month and year fields without leading zeros.
        EXPECT_EQ(vb::CLng(animais.Value("CODPROP")), vb::CLng(joao.Value("CONTADOR")));
        EXPECT_EQ(vb::CStr(animais.Value("NASCDIA")) + "/" + vb::CStr(animais.Value("NASCMES")) + "/" +
                      vb::CStr(animais.Value("NASCANO")),
                  "5/3/1998");
    }
    EXPECT_EQ(contados, 2);
    EXPECT_EQ(Coluna(kBanco, "SELECT NOMECOMPLETO FROM CLIENTES WHERE NOMECOMPLETO LIKE '. *'", "NOMECOMPLETO"),
              std::vector<std::string>{". Silva"});
    EXPECT_TRUE(fs::FileExists("C:\\kzn\\TABELA.kzn"));
    // The earlier database is only read, so the Null name still reads as <null> there.
    EXPECT_EQ(Coluna(kAnterior, "CLIENTES", "NOME"), (std::vector<std::string>{"João", "João", "<null>"}))
        << "the earlier database is not written";
}

// A current layout is copied table by table. On the second run VACINAS, already at 12 rows, is
// refused with a message, while ANIMAIS, at 10 rows or fewer, takes its rows again.
TEST_F(VersaoAnteriorTest, ACurrentLayoutIsCopiedTableByTableAndRefusedOnceFull) {
    schema::CreateMainDatabase(kAnterior);
    for (int i = 0; i < 11; ++i)
        Executa(kAnterior, "INSERT INTO VACINAS (VACINA) VALUES (?)", {"V" + std::to_string(i)});
    Executa(kAnterior, "INSERT INTO CLIENTES (NOMECOMPLETO) VALUES ('Ana D''Ávila')");
    Executa(kAnterior, "INSERT INTO ANIMAIS (NOMECOMPLETO, NOMEANIMAL, CODPROP) VALUES ('Ana D''Ávila', 'Rex', 2)");

    std::vector<std::string> mensagens;
    const auto anota = [&](const std::string& texto) { mensagens.push_back(texto); };
    const auto contem = [&](const std::string& texto) {
        return std::find(mensagens.begin(), mensagens.end(), texto) != mensagens.end();
    };
    // Recovery is called directly with a message sink instead of dialogs, so every message is
    // collected in order and checked by its text.
    maintenance::RecuperaVersaoAnterior(kAnterior, kBanco, {}, anota);
    EXPECT_TRUE(contem("Recuperado 11 registros da pasta 'VACINAS' da versão anterior.")) << "XXXX is there already";
    EXPECT_TRUE(contem("Recuperado 1 registros da pasta 'CLIENTES' da versão anterior."))
        << "CLIENTE 1 is there already";
    EXPECT_EQ(mensagens.back(), "Término da recuperação.");
    // Rex keeps the CODPROP of 2 it had in the earlier file.
    EXPECT_EQ(Coluna(kBanco, "SELECT CODPROP FROM ANIMAIS WHERE NOMEANIMAL = 'Rex'", "CODPROP"),
              std::vector<std::string>{"2"});

    mensagens.clear();
    maintenance::RecuperaVersaoAnterior(kAnterior, kBanco, {}, anota);
    EXPECT_TRUE(contem(
        "A sua pasta 'VACINAS' contém 12 registros, portanto, essa operação já teve ter sido efetuada anteriormente."));
    EXPECT_TRUE(contem("Recuperado 2 registros da pasta 'ANIMAIS' da versão anterior."))
        << "a table of 10 rows or fewer takes them again";
    // The refused VACINAS is left at 12 rows.
    EXPECT_EQ(Linhas(kBanco, "VACINAS"), 12);
}

TEST_F(VersaoAnteriorTest, ADamagedFileOfTheOldEngineIsSaidToBeUnreadable) {
    std::vector<std::filesystem::path> danificados = legacy_files::DamagedInputs("mdb");
    danificados.insert(danificados.begin(), std::filesystem::path());
    for (const std::filesystem::path& danificado : danificados) {
        SCOPED_TRACE(danificado.filename().string());
        if (danificado.empty())
            Danificado(kAnterior);
        else
            std::filesystem::copy_file(danificado, fs::HostPath(kAnterior),
                                       std::filesystem::copy_options::overwrite_existing);
        LocalizarArquivo& janela = Escolhe();
        dialogs.ExpectMessage("Recuperar?", ui::vbYes);
        // Here the failure comes after the Yes answer and carries the title Rotina VersaoAnterior.
        // ANIMAIS keeps its one fixture row.
        dialogs.ExpectMessage(Ilegivel(kAnterior)).WithTitle("Rotina VersaoAnterior").WithStyle(ui::vbCritical);
        janela.CmdOk.UserClick();
        EXPECT_FALSE(janela.IsLoaded());
        EXPECT_EQ(Linhas(kBanco, "ANIMAIS"), 1);
    }
}

TEST_F(VersaoAnteriorTest, DecliningClosesTheWindowWithNothingCopied) {
    schema::CreateMainDatabase(kAnterior);
    {
        fs::TextFile tabela("D:\\Antigo\\tabela.cfg", fs::TextFile::Mode::Output);
        tabela.PrintLine("CONSULTA;50,00");
    }
    LocalizarArquivo& janela = Escolhe();
    // Answering No unloads the window before any copying, so the price table is not converted.
    dialogs.ExpectMessage("Recuperar?", ui::vbNo);
    janela.CmdOk.UserClick();
    EXPECT_FALSE(janela.IsLoaded());
    EXPECT_FALSE(fs::FileExists("C:\\kzn\\TABELA.kzn"));
}

}  // namespace
