/*
 * Drives the maintenance window through its buttons against the fixture's database, with the clock
 * fixed at 10:00 on 10 June 2026 and program starts caught by a recording launcher. Each test
 * seeds rows with Executa or Animal, queues the exact boxes and answers the window must produce in
 * order, clicks one button, then reads the tables back with Coluna and Linhas. The tests cover
 * moving past-year cash-book entries and inactive animals to the old tables, clearing the old cash
 * book, backup, compaction, repair and the register buttons. A box that is queued but never shown
 * fails the test when the fixture is torn down.
 */
#include "maintenance_fixture.h"

#include "support/full_disk.h"

#include "maintenance/archive_moves.h"
#include "maintenance/maintenance_window.h"
#include "petshop/registers.h"
#include "platform/db/connection.h"
#include "platform/db/engine_errors.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/textfile.h"
#include "platform/shell/launcher.h"
#include "platform/shell/standins.h"
#include "platform/vb/clock.h"
#include "platform/vb/datetext.h"
#include "platform/vb/datetime.h"
#include "registers/small_registers.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using maintenance::Manutencao;

// Takes day, month, year, the reverse of DateSerial's order, so Dia(31, 12, 2025) is 31 December
// 2025.
vb::Date Dia(int dia, int mes, int ano) { return vb::DateSerial(ano, mes, dia); }

class ManutencaoTest : public MaintenanceTest {
protected:
    // Fixes now at 10:00 on 10 June 2026, which gives the year 2026 in the cash-book prompt and
    // the base that DiasAtras counts back from.
    ManutencaoTest() { vb::SetClock(vb::DateAdd("h", 10, Dia(10, 6, 2026))); }
    // Puts the real clock back so that later tests do not inherit the fixed date.
    ~ManutencaoTest() override { vb::ResetClock(); }

    // Shows the window before returning it, so that clicks go to a shown form.
    Manutencao& Janela() {
        Manutencao& janela = app.Window<Manutencao>();
        janela.Show();
        return janela;
    }

    // Counts back from the fixed day, so DiasAtras(730) is 10 June 2024.
    static std::string DiasAtras(int dias) { return vb::ShortDate(vb::DateAdd("d", -dias, vb::Today())); }

    static void Animal(const std::string& dono, const std::string& nome, const std::string& visita,
                       const std::string& vacina, bool obito = false) {
        // The last visit goes to ULTALT and the next vaccine date to DATAPROXVA, both as
        // short-date text. obito marks a dead animal.
        Executa(kBanco,
                "INSERT INTO ANIMAIS (NOMECOMPLETO, NOMEANIMAL, ULTALT, DATAPROXVA, OBITO) VALUES (?, ?, ?, ?, ?)",
                {dono, nome, visita, vacina, obito});
    }

    // An empty program file on the emulated disk.
    static void Programa(const std::string& caminho) {
        // HostPath maps an emulated drive path into the temporary root. Creating the parent
        // folders and writing nothing leaves a zero-length file that exists.
        const std::filesystem::path arquivo = fs::HostPath(caminho);
        std::filesystem::create_directories(arquivo.parent_path());
        std::ofstream(arquivo) << "";
    }

    shell::RecordingLauncher launcher;
    // Members are destroyed in reverse order, so this scope ends before the launcher it points to.
    shell::ScopedLauncher usaLauncher{launcher};
};

// There are three entries: two before 2026 and one on 1 January 2026, which is the first day the
// cut-off keeps.
TEST_F(ManutencaoTest, PastYearsCashBookEntriesMoveKeepingTheirCounters) {
    Executa(kBanco, "DELETE FROM LIVROCAIXA");
    for (const vb::Date data : {Dia(31, 12, 2025), Dia(1, 1, 2026), Dia(2, 3, 2024)})
        Executa(kBanco, "INSERT INTO LIVROCAIXA (ULTALT, NOMECOMPLETO) VALUES (?, 'Ana D''Ávila')", {data});

    dialogs.ExpectMessage("Parâmetros: Datas inferiores ao ano 2026. Enviar?", ui::vbYes)
        .WithTitle("Envio de Registros Antigos para o Livro Caixa Velho")
        .WithStyle(ui::vbYesNo | ui::vbQuestion);
    dialogs.ExpectMessage("Enviado 2 registros do Livro Caixa para o Livro Caixa Velho.");
    Janela().ComandoLivroVelho.UserClick();
    EXPECT_EQ(Coluna(kBanco, "LIVROCAIXA", "ULTALT"), std::vector<std::string>{"01/01/2026"});
    // The two moved entries arrive with the counters 4 and 2 they had in the cash book, beside the
    // old book's existing row with counter 1.
    EXPECT_EQ(Coluna(kBanco, "LIVROCAIXAVELHO", "CONTADOR"), (std::vector<std::string>{"4", "2", "1"}));

    // With the cash book empty, the confirmed move ends in the engine's no-current-record error,
    // shown as a warning titled with the routine, and no count is shown.
    Executa(kBanco, "DELETE FROM LIVROCAIXA");
    dialogs.ExpectMessage("Parâmetros: Datas inferiores ao ano 2026. Enviar?", ui::vbYes);
    dialogs.ExpectMessage("Aviso: " + db::ErrorDescription(db::err::NoCurrentRecord))
        .WithTitle("Rotina ComandoLivroVelho_Click.");
    Janela().ComandoLivroVelho.UserClick();
}

// Twenty entries in March 2025 all fall before 2026, so the cash book is emptied and the count is
// still shown.
TEST_F(ManutencaoTest, MovesThatEmptyTheirTableReportTheRowsMoved) {
    Executa(kBanco, "DELETE FROM LIVROCAIXA");
    for (int dia = 1; dia <= 20; ++dia)
        Executa(kBanco, "INSERT INTO LIVROCAIXA (ULTALT, NOMECOMPLETO) VALUES (?, 'Bia')", {Dia(dia, 3, 2025)});
    dialogs.ExpectMessage("Parâmetros: Datas inferiores ao ano 2026. Enviar?", ui::vbYes);
    dialogs.ExpectMessage("Enviado 20 registros do Livro Caixa para o Livro Caixa Velho.");
    Janela().ComandoLivroVelho.UserClick();
    EXPECT_EQ(Linhas(kBanco, "LIVROCAIXA"), 0);
    // 21 is the twenty moved entries plus the row the old book already held.
    EXPECT_EQ(Linhas(kBanco, "LIVROCAIXAVELHO"), 21);

    // Bob was last seen 900 days ago and his vaccine is 400 days overdue. Tom's figures are 800
    // and 500. Both are past 2 years and 12 months, so ANIMAIS ends empty.
    Executa(kBanco, "DELETE FROM ANIMAIS");
    Executa(kBanco, "INSERT INTO CLIENTES (NOMECOMPLETO) VALUES ('Beto')");
    Animal("Beto", "Bob", DiasAtras(900), DiasAtras(400));
    Animal("Beto", "Tom", DiasAtras(800), DiasAtras(500));
    // The answers come back as text and are only turned into numbers after all three questions.
    dialogs.ExpectInput("A quantos anos fez a última consulta?", "2");
    dialogs.ExpectInput("A quantos meses está atrasada a vacina?", "12");
    dialogs.ExpectInput("Caso óbito do animal, a quantos meses fez a última consulta?", "2");
    dialogs.ExpectMessage(
        "Parâmetros: Consultou há mais de 2 ano(s), a vacina está atrasada há mais de 12 mes(es), "
        "caso óbito do animal, a última consulta foi feita a mais de 2 mes(es). Os parâmetros estão corretos?",
        ui::vbYes);
    dialogs.ExpectMessage("Enviado 2 registros para o Arquivo Velho.");
    Janela().ComandoVelho.UserClick();
    EXPECT_EQ(Linhas(kBanco, "ANIMAIS"), 0);
    EXPECT_EQ(Coluna(kBanco, "SELECT NOMEANIMAL FROM ANIMAISVELHO WHERE NOMECOMPLETO = 'Beto'", "NOMEANIMAL"),
              (std::vector<std::string>{"Bob", "Tom"}));
}

TEST_F(ManutencaoTest, ACashBookEntryTheArchiveRefusesStaysInTheCashBook) {
    // The old book's first row already holds counter 1, the counter of the cash book's first.
    Executa(kBanco, "UPDATE LIVROCAIXA SET ULTALT = ?", {Dia(1, 6, 2025)});
    Executa(kBanco, "INSERT INTO LIVROCAIXA (ULTALT, NOMECOMPLETO) VALUES (?, 'Bia')", {Dia(1, 3, 2025)});

    dialogs.ExpectMessage("Parâmetros: Datas inferiores ao ano 2026. Enviar?", ui::vbYes);
    dialogs.ExpectMessage("Aviso: " + db::ErrorDescription(db::err::DuplicateKey))
        .WithTitle("Rotina ComandoLivroVelho_Click.");
    Janela().ComandoLivroVelho.UserClick();
    // Only the refused row stays in the cash book, with its counter unchanged, while Bia's row
    // goes to the old book.
    EXPECT_EQ(Coluna(kBanco, "LIVROCAIXA", "CONTADOR"), std::vector<std::string>{"1"});
    EXPECT_EQ(Linhas(kBanco, "LIVROCAIXAVELHO"), 2) << "the old book's row and Bia's";
}

// Many whole days go to one transaction. An entry the archive refuses stops the move at its
// day: the days before it are moved, and of its day and the later ones nothing.
TEST_F(ManutencaoTest, TheOldCashBookTakesManyWholeDaysToATransaction) {
    // Adds 100 days of entries from 1 March 2025 at 9, 12 and 17 hours, plus Caio in 2026. One
    // transaction keeps the setup fast and keeps it out of the commit count.
    Executa(kBanco, "DELETE FROM LIVROCAIXA");
    const auto preenche = [] {
        db::Database banco = db::Database::Open(kBanco);
        db::Transaction tudo(banco);
        for (int dia = 0; dia < 100; ++dia)
            for (const int hora : {9, 12, 17})
                banco.Execute("INSERT INTO LIVROCAIXA (ULTALT, NOMECOMPLETO) VALUES (?, 'Bia')",
                              {vb::DateAdd("h", hora, vb::DateAdd("d", dia, Dia(1, 3, 2025)))});
        banco.Execute("INSERT INTO LIVROCAIXA (ULTALT, NOMECOMPLETO) VALUES (?, 'Caio')", {Dia(2, 1, 2026)});
        tudo.Commit();
    };
    preenche();
    // Takes a snapshot of the process-wide commit counter, so that only the move's commits are
    // counted.
    const std::uint64_t antes = db::detail::CommitsOfThisProcess();
    dialogs.ExpectMessage("Parâmetros: Datas inferiores ao ano 2026. Enviar?", ui::vbYes);
    dialogs.ExpectMessage("Enviado 300 registros do Livro Caixa para o Livro Caixa Velho.");
    Janela().ComandoLivroVelho.UserClick();
    // A hundred days in fewer than ten commits shows that days are batched.
    EXPECT_LT(db::detail::CommitsOfThisProcess() - antes, 10U) << "not one transaction per day";
    // Caio's 2026 entry is the one that stays.
    EXPECT_EQ(Linhas(kBanco, "LIVROCAIXA"), 1);
    EXPECT_EQ(Linhas(kBanco, "LIVROCAIXAVELHO"), 301);

    // The old book holds counter 1 already: an entry of the 31st day given that counter is refused.
    Executa(kBanco, "DELETE FROM LIVROCAIXA");
    // Keeps only the old book's original row, which holds counter 1.
    Executa(kBanco, "DELETE FROM LIVROCAIXAVELHO WHERE CONTADOR > 1");
    preenche();
    // Duda gets counter 1, which the old book already holds, on 31 March 2025, the 31st day of the
    // run.
    Executa(kBanco, "INSERT INTO LIVROCAIXA (CONTADOR, ULTALT, NOMECOMPLETO) VALUES (1, ?, 'Duda')",
            {vb::DateAdd("h", 15, Dia(31, 3, 2025))});
    dialogs.ExpectMessage("Parâmetros: Datas inferiores ao ano 2026. Enviar?", ui::vbYes);
    dialogs.ExpectMessage("Aviso: " + db::ErrorDescription(db::err::DuplicateKey))
        .WithTitle("Rotina ComandoLivroVelho_Click.");
    Janela().ComandoLivroVelho.UserClick();
    // March 1 to 30 are moved as whole days: 30 days of 3 entries, plus the original row.
    EXPECT_EQ(Linhas(kBanco, "LIVROCAIXAVELHO"), 1 + 30 * 3) << "the thirty days before the 31st of March";
    // All of 31 March stays, including the three entries that were not refused, so a refused entry
    // rolls back its whole day.
    EXPECT_EQ(Coluna(kBanco, "SELECT ULTALT FROM LIVROCAIXA WHERE ULTALT < '2025-04-01'", "ULTALT"),
              (std::vector<std::string>{"31/03/2025 09:00:00", "31/03/2025 12:00:00", "31/03/2025 15:00:00",
                                        "31/03/2025 17:00:00"}));
    // The 70 days from 31 March on, plus Duda and Caio, give 212 rows.
    EXPECT_EQ(Linhas(kBanco, "LIVROCAIXA"), 1 + (100 - 30) * 3 + 1);
}

TEST_F(ManutencaoTest, InactiveAnimalsMoveWithOneArchivedCopyOfTheirOwner) {
    Executa(kBanco, "INSERT INTO CLIENTES (NOMECOMPLETO) VALUES ('Ana D''Ávila'), ('Beto')");
    // The living pairs sit at the edges: with 730 days since the visit, a vaccine 361 days late
    // moves and one 360 days late stays; with 729 days since the visit, the animal stays even when
    // the vaccine is 400 days late.
    Animal("Ana D'Ávila", "Rex", DiasAtras(730), DiasAtras(361));
    // For dead animals the months count as 30 days each: 60 days moves under 2 months and 59
    // stays.
    Animal("Ana D'Ávila", "Mimi", DiasAtras(60), DiasAtras(10), true);
    Animal("Beto", "Bob", DiasAtras(730), DiasAtras(360));
    Animal("Beto", "Tom", DiasAtras(729), DiasAtras(400));
    Animal("Beto", "Lulu", DiasAtras(59), DiasAtras(400), true);

    const std::string titulo = "Parâmetros de pesquisa para envio ao arquivo velho";
    dialogs.ExpectInput("A quantos anos fez a última consulta?", "2").WithTitle(titulo).WithDefault("2");
    dialogs.ExpectInput("A quantos meses está atrasada a vacina?", "12").WithTitle(titulo).WithDefault("12");
    dialogs.ExpectInput("Caso óbito do animal, a quantos meses fez a última consulta?", "2")
        .WithTitle(titulo)
        .WithDefault("2");
    dialogs
        .ExpectMessage(
            "Parâmetros: Consultou há mais de 2 ano(s), a vacina está atrasada há mais de 12 mes(es), "
            "caso óbito do animal, a última consulta foi feita a mais de 2 mes(es). Os parâmetros estão corretos?",
            ui::vbYes)
        .WithTitle("Envio de Registros Antigos para o Arquivo Velho");
    // The three are Rex, Mimi and the animal the fixture created.
    dialogs.ExpectMessage("Enviado 3 registros para o Arquivo Velho.");
    Manutencao& janela = Janela();
    janela.ComandoVelho.UserClick();

    EXPECT_EQ(Coluna(kBanco, "ANIMAIS", "NOMEANIMAL"), (std::vector<std::string>{"Bob", "Tom", "Lulu"}));
    // Ana is archived once, even though two of her animals move.
    EXPECT_EQ(Coluna(kBanco, "CLIENTESVELHO", "NOMECOMPLETO"),
              (std::vector<std::string>{"Ana D'Ávila", "CLIENTE 1", "CLIENTE X"}));
    db::Database banco = db::Database::Open(kBanco);
    db::Recordset arquivada = banco.OpenRecordset("CLIENTESVELHO");
    // Each archived animal of Ana's must point through CODPROP to her archived row's CONTADOR, not
    // to her working row.
    arquivada.FindFirst("NOMECOMPLETO = ?", {"Ana D'Ávila"});
    db::Recordset animais = banco.OpenRecordset("SELECT CODPROP FROM ANIMAISVELHO WHERE NOMECOMPLETO = ?",
                                                db::RecordsetType::Dynaset, {"Ana D'Ávila"});
    for (; !animais.Eof(); animais.MoveNext())
        EXPECT_EQ(vb::CLng(animais.Value("CODPROP")), vb::CLng(arquivada.Value("CONTADOR")));
    // The fixture's owner plus Ana and Beto.
    EXPECT_EQ(Linhas(kBanco, "CLIENTES"), 3) << "owners stay in the working table";
    // The progress bar is back at zero once the move ends.
    EXPECT_EQ(janela.ProgressBar1.Value(), 0);
}

TEST_F(ManutencaoTest, AFractionOfAMonthCountsForDeadAnimals) {
    // Removes the fixture's animal so that only the two dead animals count.
    Executa(kBanco, "DELETE FROM ANIMAIS");
    Executa(kBanco, "INSERT INTO CLIENTES (NOMECOMPLETO) VALUES ('Beto')");
    Animal("Beto", "Lulu", DiasAtras(45), DiasAtras(1), true);
    Animal("Beto", "Tico", DiasAtras(44), DiasAtras(1), true);
    db::Database banco = db::Database::Open(kBanco);
    // Calls the move directly with 1.5 months for dead animals. At 30 days per month the cut-off
    // is 45 days, so Lulu at 45 moves and Tico at 44 stays, and the return value is the number
    // moved.
    EXPECT_EQ(maintenance::EnviaArquivoVelho(banco, {2, 12, 1.5}, vb::Today(), {}), 1);
    EXPECT_EQ(Coluna(kBanco, "ANIMAIS", "NOMEANIMAL"), std::vector<std::string>{"Tico"});
}

TEST_F(ManutencaoTest, AnAnswerThatIsNoNumberEndsTheOwnerMove) {
    // All three questions are asked before "dois" fails to convert. The type-mismatch warning
    // replaces the confirmation, and nothing moves.
    dialogs.ExpectInput("A quantos anos fez a última consulta?", "dois");
    dialogs.ExpectInput("A quantos meses está atrasada a vacina?", "12");
    dialogs.ExpectInput("Caso óbito do animal, a quantos meses fez a última consulta?", "2");
    dialogs.ExpectMessage("Aviso: Tipos incompatíveis").WithTitle("Rotina ComandoVelho_Click");
    Janela().ComandoVelho.UserClick();
    EXPECT_EQ(Linhas(kBanco, "ANIMAIS"), 1);
}

TEST_F(ManutencaoTest, CancellingTheFirstQuestionMovesNothing) {
    // A nullopt answer is a cancel. No further box may follow, or the scripted dialogs would fail
    // the test.
    dialogs.ExpectInput("A quantos anos fez a última consulta?", std::nullopt);
    Janela().ComandoVelho.UserClick();
    EXPECT_EQ(Linhas(kBanco, "ANIMAIS"), 1);
}

TEST_F(ManutencaoTest, ClearingTheOldCashBookKeepsItsFirstRow) {
    // Together with the old book's existing row there are three rows, and the reported two are
    // deleted.
    Executa(kBanco, "INSERT INTO LIVROCAIXAVELHO (ULTALT) VALUES (?), (?)", {Dia(1, 1, 2020), Dia(2, 1, 2020)});
    dialogs.ExpectMessage("Excluir os registros do Livro Caixa Velho?", ui::vbYes)
        .WithTitle("Excluir Registros do Livro Caixa Velho")
        .WithStyle(ui::vbYesNo | ui::vbQuestion | ui::vbDefaultButton2);
    dialogs.ExpectMessage("Excluídos 2 registros do Livro Caixa Velho.");
    Janela().LivCaixExcluir.UserClick();
    EXPECT_EQ(Coluna(kBanco, "LIVROCAIXAVELHO", "ULTALT"), std::vector<std::string>{"01/01/2020"});
}

TEST_F(ManutencaoTest, BackupRunsTheUsersCommandLineWhenThereIsOne) {
    // The program named on the command line must exist as a file.
    Programa("C:\\Programas\\Meu Zip\\zip.exe");
    fs::MkDir(fs::AppPath() + "\\kzn");
    {
        fs::TextFile arquivo(fs::AppPath() + "\\kzn\\CmdBackup.kzn", fs::TextFile::Mode::Output);
        // Only the first line of the file is used. The program path contains spaces, and the rest
        // of the line is split on spaces into arguments.
        arquivo.PrintLine("C:\\Programas\\Meu Zip\\zip.exe -r D:\\copia.zip C:\\QUORVAL.MDB");
        arquivo.PrintLine("linha ignorada");
    }
    dialogs
        .ExpectMessage(
            "Linha de comando utilizada: \r\nC:\\Programas\\Meu Zip\\zip.exe -r D:\\copia.zip C:\\QUORVAL.MDB")
        .WithTitle("Backup do Banco de dados Quorval.mdb");
    Janela().ComandoBackup.UserClick();
    ASSERT_EQ(launcher.Started().size(), 1U);
    EXPECT_EQ(launcher.Started()[0].program, "C:\\Programas\\Meu Zip\\zip.exe");
    EXPECT_EQ(launcher.Started()[0].arguments, (std::vector<std::string>{"-r", "D:\\copia.zip", "C:\\QUORVAL.MDB"}));
}

TEST_F(ManutencaoTest, BackupWritesTheArchiveWhateverFormTheDatabaseFolderTakes) {
    shell::HostLauncher hospedeiro;
    const shell::ScopedLauncher usaHospedeiro(hospedeiro);
    shell::InstallStandIns();
    fs::MkDir("D:\\Cópias de segurança");
    // The database folder as a host path closed by the old separator.
    common::Modulo().DiretorioBanco = root.Drive('C').string() + "\\";
    // The target folder is tried once ending in a backslash and once as a drive written with a
    // forward slash.
    for (const char* pasta : {"D:\\Cópias de segurança\\", "D:/"}) {
        dialogs.ExpectInput("Digite o diretório onde deseja salvar", pasta)
            .WithTitle("Backup - QUORVAL.MDB >> QuorvalBackup.zip")
            .WithDefault("A:\\");
        Janela().ComandoBackup.UserClick();
        std::ifstream arquivo(fs::HostPath(std::string(pasta) + "QuorvalBackup.zip"), std::ios::binary);
        const std::string conteudo((std::istreambuf_iterator<char>(arquivo)), std::istreambuf_iterator<char>());
        // The archive's bytes must contain the database file name, which shows the database was
        // added.
        EXPECT_NE(conteudo.find("QUORVAL.MDB"), std::string::npos) << pasta;
    }
}

TEST_F(ManutencaoTest, ABackupTheProgramDidNotWriteIsTold) {
    Programa("C:\\Program Files\\winzip\\winzip32.exe");
    // The program fails with exit code 12, and its output is added to the message after CR-LF.
    launcher.OnRun = [](const shell::Command&) { return shell::Outcome{12, "zip error: Nothing to do!\n"}; };
    dialogs.ExpectInput("Digite o diretório onde deseja salvar", "D:\\Cópias de segurança\\");
    dialogs
        .ExpectMessage(
            "O backup não foi gravado em D:\\Cópias de segurança\\QuorvalBackup.zip.\r\nzip error: Nothing to do!")
        .WithTitle("Backup - QUORVAL.MDB >> QuorvalBackup.zip")
        .WithStyle(ui::vbCritical);
    Janela().ComandoBackup.UserClick();
    ASSERT_EQ(launcher.Started().size(), 1U);
    EXPECT_EQ(launcher.Started()[0].program, "C:\\Program Files\\winzip\\Winzip32.exe");
    // The target and the database are passed as host paths, after the -a switch.
    EXPECT_EQ(launcher.Started()[0].arguments,
              (std::vector<std::string>{"-a", fs::HostPath("D:\\Cópias de segurança\\QuorvalBackup.zip").string(),
                                        fs::HostPath(kBanco).string()}));

    // The launcher now reports success but writes no file, so the window's check for the archive
    // still fails, and the message has no output line.
    launcher.OnRun = {};  // ends well, but writes nothing
    dialogs.ExpectInput("Digite o diretório onde deseja salvar", "D:\\");
    dialogs.ExpectMessage("O backup não foi gravado em D:\\QuorvalBackup.zip.").WithStyle(ui::vbCritical);
    Janela().ComandoBackup.UserClick();
}

TEST_F(ManutencaoTest, BackupWithoutWinZipStartsNothing) {
    Programa("D:\\outro.exe");
    // The default location does not exist here, so the window asks where the program is. A file
    // with another name is rejected.
    dialogs.ExpectInput("Informe a localização do arquivo", "D:\\outro.exe")
        .WithTitle("Localização do arquivo WINZIP32.EXE")
        .WithDefault("C:\\Program Files\\winzip\\winzip32.exe");
    dialogs.ExpectMessage("O diretório D:\\outro.exe não é válido.")
        .WithTitle("Compactação do Banco de Dados - Quorval.mdb")
        .WithStyle(ui::vbCritical);
    Janela().ComandoBackup.UserClick();
    EXPECT_TRUE(launcher.Started().empty());
}

TEST_F(ManutencaoTest, CompactingKeepsThePreviousFileAndRefusesADatabaseInUse) {
    Executa(kBanco, "INSERT INTO CLIENTES (NOMECOMPLETO) VALUES ('Ana D''Ávila')");
    // The compaction's only box.
    dialogs.ExpectMessage("Final da operação");
    Janela().ComandoCompactar.UserClick();
    // The previous file survives as QUORVAL.BAK, the temporary copy is removed, and both rows are
    // kept.
    EXPECT_TRUE(fs::FileExists("C:\\QUORVAL.BAK"));
    EXPECT_FALSE(fs::FileExists("C:\\QuorvalTemp.mdb"));
    EXPECT_EQ(Linhas(kBanco, "CLIENTES"), 2);

    const std::int64_t tamanho = fs::FileLen(kBanco);
    // An open handle blocks exclusive access, so the file keeps its size and no temporary copy is
    // left.
    db::Database emUso = db::Database::Open(kBanco);
    dialogs.ExpectMessage("O arquivo encontra-se aberto. É necessario acessá-lo de modo exclusivo");
    Janela().ComandoCompactar.UserClick();
    EXPECT_EQ(fs::FileLen(kBanco), tamanho);
    EXPECT_FALSE(fs::FileExists("C:\\QuorvalTemp.mdb"));
}

TEST_F(ManutencaoTest, ADiskFullWhileCompactingIsToldAsSuchAlsoInTheRepair) {
    // Writing the temporary copy fails with the engine's disk-full error, as the expected warning
    // shows.
    const FullDisk cheio("QuorvalTemp");
    const std::string aviso = "Aviso: " + db::ErrorDescription(db::err::DiskFull);
    dialogs.ExpectMessage(aviso).WithTitle("Rotina ComandoCompactar_Click").WithStyle(ui::vbCritical);
    Janela().ComandoCompactar.UserClick();
    // The repair goes on to compact, and the error is reported under the compaction routine's
    // title.
    dialogs.ExpectMessage(aviso).WithTitle("Rotina ComandoCompactar_Click").WithStyle(ui::vbCritical);
    Janela().ComandoReparar.UserClick();  // and no "Final da operação." after it
    // An empty Dir result means no temporary file is left behind.
    EXPECT_EQ(fs::Dir("C:\\QuorvalTemp*"), "");
    EXPECT_FALSE(fs::FileExists("C:\\QUORVAL.BAK"));
    EXPECT_EQ(Linhas(kBanco, "CLIENTES"), 1);
}

TEST_F(ManutencaoTest, ARepairThatCannotBeWrittenIsToldAndNothingIsCompacted) {
    // Here the repair's own write fails, so the warning carries the repair routine's title.
    const FullDisk cheio("-repair");
    dialogs.ExpectMessage("Aviso: " + db::ErrorDescription(db::err::DiskFull))
        .WithTitle("Rotina ComandoReparar_Click")
        .WithStyle(ui::vbCritical);
    Janela().ComandoReparar.UserClick();  // and no compaction nor "Final da operação." after it
    EXPECT_FALSE(fs::FileExists("C:\\QUORVAL.BAK"));
    EXPECT_EQ(Linhas(kBanco, "CLIENTES"), 1);
}

TEST_F(ManutencaoTest, RepairRelinksAnimalsRewritesDueDatesThenCompacts) {
    Executa(kBanco, "INSERT INTO CLIENTES (NOMECOMPLETO) VALUES ('Ana D''Ávila')");
    // DATAPROXVA holds a date without leading zeros, and DATAPROXVA2 holds text that is not a
    // date.
    Executa(kBanco,
            "INSERT INTO ANIMAIS (NOMECOMPLETO, NOMEANIMAL, DATAPROXVA, DATAPROXVA2) VALUES ('Ana D''Ávila', 'Rex', "
            "'5/3/2026', 'sem data')");
    // The compaction's box comes first, then the repair's box with its own title.
    dialogs.ExpectMessage("Final da operação");
    dialogs.ExpectMessage("Final da operação.").WithTitle("QUORVAL.MDB - Reparação e Compactação do Banco de Dados");
    Janela().ComandoReparar.UserClick();

    db::Database banco = db::Database::Open(kBanco);
    db::Recordset rex = banco.OpenRecordset("SELECT * FROM ANIMAIS WHERE NOMEANIMAL = 'Rex'");
    db::Recordset ana = banco.OpenRecordset("SELECT * FROM CLIENTES WHERE NOMECOMPLETO = ?", db::RecordsetType::Dynaset,
                                            {"Ana D'Ávila"});
    // Rex is relinked by owner name to Ana's counter.
    EXPECT_EQ(vb::CLng(rex.Value("CODPROP")), vb::CLng(ana.Value("CONTADOR")));
    // The date is rewritten in two-digit form, and the text that is not a date is left as it was.
    EXPECT_EQ(vb::CStr(rex.Value("DATAPROXVA")), "05/03/2026");
    EXPECT_EQ(vb::CStr(rex.Value("DATAPROXVA2")), "sem data");
    EXPECT_TRUE(fs::FileExists("C:\\QUORVAL.BAK"));
}

TEST_F(ManutencaoTest, RepairStopsBeforeCompactingWhenAnOwnerIsMissing) {
    Executa(kBanco, "INSERT INTO ANIMAIS (NOMECOMPLETO, NOMEANIMAL) VALUES ('Sem Dono', 'Rex')");
    // Answering No to the missing-owner box stops the repair, so no .BAK is made.
    dialogs.ExpectMessage("Não achado Sem Dono", ui::vbNo).WithTitle("Continuar?").WithStyle(ui::vbYesNo);
    Janela().ComandoReparar.UserClick();
    EXPECT_FALSE(fs::FileExists("C:\\QUORVAL.BAK"));
}

TEST_F(ManutencaoTest, RegisterButtonsOpenTheirWindows) {
    Manutencao& janela = Janela();
    // Each button opens its register window, and the application's help file is set.
    janela.Command2.UserClick();
    janela.Command11.UserClick();
    EXPECT_TRUE(app.Window<registers::frmRacas>().Visible());
    EXPECT_TRUE(app.Window<petshop::frmVendedor>().Visible());
    EXPECT_EQ(app.HelpFile(), "QUORVAL.HLP");
}

}  // namespace
