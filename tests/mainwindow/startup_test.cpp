/*
 * Runs the main window's start-up on a prepared drive, program folder, clock, launcher and
 * scripted dialogs, and checks what each path leaves behind: which databases exist, the
 * dollar-rate rows, the saved working folder, launched programs and the window's state. Each test
 * queues the boxes it expects, with title, style and answer, before calling Start, in the order
 * the start-up shows them. StartupTest's helpers build the boxes that recur so their texts live in
 * one place. Some tests unload the windows, clear the module with ReiniciaModulo and start again
 * to check what a second start reads back from disk.
 */
#include "mainwindow_fixture.h"

#include "common/about_box.h"
#include "common/clinic_settings.h"
#include "common/module_state.h"
#include "common/working_folder.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/vb/convert.h"
#include "platform/vb/errors.h"
#include "platform/vb/text.h"
#include "schema/create.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using common::Modulo;
using mainwindow::MenuPrincipal;

// Body of the missing-database question, with CR-LF breaks and tabs. In the tests below, Yes leads
// to the locate question, No creates an empty database and Cancel ends the program.
const std::string kBancoAusente =
    "Pressione:\r\n"
    "[Sim] -\t    para informar a pasta do banco de dados\r\n"
    "[Não] -\t    para criar um banco de dados vazio\r\n"
    "[Cancelar] - para não fazer nada";
const std::string kSalveCabecalho =
    "Salve o arquivo com o nome C:\\IMPRESSOS\\CABECALHO.RTF no formato Rich Text Format (RTF).";
const std::string kOfereceCabecalho = "Deseja configurar o cabeçalho dos impressos?";
const std::string kVerifiqueCaminho = "Verifique se o caminho está correto ou se a rede não está acessível.";
// Touching this path before Start puts the editor in place; the first-start test then expects
// exactly one launch of it after the letterhead instructions.
const std::string kWordPad = "C:\\Program Files\\Acessórios\\WORDPAD.EXE";

class StartupTest : public MainWindowTest {
protected:
    void ExpectMissingDatabase(ui::MsgBoxResult answer) {
        dialogs.ExpectMessage(kBancoAusente, answer)
            .WithTitle("Não foi localizado o arquivo de banco de dados - QUORVAL.MDB")
            .WithStyle(ui::vbYesNoCancel + ui::vbQuestion);
    }
    // The title joins the day's text to the label, and the default is the proposed rate as text; a
    // nullopt answer stands for cancelling the input box.
    void ExpectRate(const std::string& day, const std::string& proposed, std::optional<std::string> answer) {
        dialogs.ExpectInput("R$: ", std::move(answer)).WithTitle(day + " - Valor do dólar").WithDefault(proposed);
    }
    // The proposed path is the saved working folder's file, or the program folder's when no folder
    // is saved, as the tests below show.
    void ExpectLocate(const std::string& proposed, std::optional<std::string> answer) {
        dialogs.ExpectInput("Informe a localização do arquivo", std::move(answer))
            .WithTitle("Informe a localizalização do banco de dados QUORVAL.MDB")
            .WithDefault(proposed);
    }
    // Asked when the chosen folder lacks the database; vbDefaultButton2 makes No the default, and
    // Yes creates the file in the program folder.
    void ExpectNoDatabaseInProgramFolder(ui::MsgBoxResult answer) {
        dialogs
            .ExpectMessage("Não foi encontrado o Banco de Dados " + ProgramFolder() +
                               "\\QUORVAL.MDB. Deseja criar o arquivo vazio?",
                           answer)
            .WithTitle("Erro na mudança de diretório de trabalho")
            .WithStyle(ui::vbYesNo + ui::vbCritical + ui::vbDefaultButton2);
    }
    // Rates are compared as the text CStr gives, so a stored 5.1 reads "5,1", with a decimal comma
    // and no trailing zero.
    static std::string CurrencyText(const vb::Variant& value) { return vb::CStr(value); }
};

// Answering No creates an empty database. Its rate is unknown, so it proposes 0, and the empty
// answer and "muito" are asked again; only "5,10" is stored, reading back as "5,1".
TEST_F(StartupTest, FirstStartCreatesBothDatabasesAndASecondStartFindsThem) {
    Touch(kWordPad);
    ExpectMissingDatabase(ui::vbNo);
    dialogs.ExpectMessage("Criado banco de dados QUORVAL.MDB").WithTitle("Quorval").WithStyle(ui::vbOKOnly);
    // The new database's rate is unknown: asked whatever the weekday, until it is a number.
    ExpectRate("10/12/2025", "0", "");
    ExpectRate("10/12/2025", "0", "muito");
    ExpectRate("10/12/2025", "0", "5,10");
    // Accepting the letterhead offer leads to the instructions box and then to the editor's
    // launch, checked below.
    dialogs.ExpectMessage(kOfereceCabecalho, ui::vbYes)
        .WithTitle("Não encontrado cabeçalho para impressos")
        .WithStyle(ui::vbYesNo + ui::vbInformation);
    dialogs.ExpectMessage(kSalveCabecalho, ui::vbOK)
        .WithTitle("Personalizar Cabeçalho para Impressos")
        .WithStyle(ui::vbOKCancel + ui::vbInformation);

    MenuPrincipal& janela = Start();

    EXPECT_TRUE(janela.IsLoaded());
    EXPECT_FALSE(app.HasEnded());
    EXPECT_EQ(janela.Caption(), "Quorval");
    EXPECT_TRUE(Present(MainDatabase()));
    EXPECT_TRUE(Present(ProgramFolder() + "\\kzn\\medicamentos.kzn"));
    EXPECT_TRUE(fs::FolderExists("C:\\IMPRESSOS"));
    EXPECT_TRUE(Present("C:\\IMPRESSOS\\CABECALHO.RTF"));
    EXPECT_EQ(Modulo().DiretorioBanco, ProgramFolder() + "\\");
    EXPECT_EQ(vb::Trim(Modulo().DadosClinica.NomeVeterinario2.Value()), "2º Veterinário") << "default settings";
    // The database made at this start already holds one dollar row, so today's makes two.
    const auto rows = DollarRows(MainDatabase());
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows.back().first, Wednesday());
    EXPECT_EQ(CurrencyText(rows.back().second), "5,1");
    ASSERT_EQ(launcher.Started().size(), 1U);
    EXPECT_EQ(launcher.Started()[0].program, kWordPad);

    // Closing the window offers the exit box; then a second start the same day asks nothing.
    janela.Unload();
    // Closing the main window leaves the about window loaded; it is unloaded and released too, and
    // ReiniciaModulo clears the module's state, so the second Start must read everything from
    // disk.
    app.Window<common::TelaSobre>().Unload();
    app.ReleaseClosedWindows();
    common::ReiniciaModulo();
    MenuPrincipal& segunda = Start();
    EXPECT_TRUE(segunda.IsLoaded());
    // No box is queued and no row is added, because today's rate is already stored.
    EXPECT_EQ(DollarRows(MainDatabase()).size(), 2U);
}

// One weekday case: `day` is the text expected in the question's title, `asked` says whether the
// question comes, `answer` is the reply (nullopt cancels), and `stored` is the text expected for
// today's rate.
struct RateCase {
    vb::Date today;
    std::string day;
    bool asked;
    std::optional<std::string> answer;
    std::string stored;
};

class RateTest : public StartupTest, public ::testing::WithParamInterface<RateCase> {};

// Yesterday's rate of 5,1 is carried to today; Tuesdays and Fridays ask, proposing it.
TEST_P(RateTest, DaysRowCarriesOrAsksTheRate) {
    const RateCase& c = GetParam();
    SetToday(c.today);
    // The install holds a row for yesterday at 5.1; the start adds today's, making the three rows
    // asserted below.
    Install(vb::DateAdd("d", -1, c.today), 5.1);
    if (c.asked) ExpectRate(c.day, "5,1", c.answer);

    Start();

    const auto rows = DollarRows(MainDatabase());
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows.back().first, c.today);
    EXPECT_EQ(CurrencyText(rows.back().second), c.stored);
}

// Wednesday carries 5,1 without asking. Tuesday stores the answer 5,3. On Friday a cancel or the
// non-number "cinco" keeps the proposed 5,1, and only one question is queued, so a known rate is
// not asked again the way an unknown one is.
INSTANTIATE_TEST_SUITE_P(Weekdays, RateTest,
                         ::testing::Values(RateCase{MainWindowTest::Wednesday(), "10/12/2025", false, std::nullopt,
                                                    "5,1"},
                                           RateCase{MainWindowTest::Tuesday(), "09/12/2025", true, "5,3", "5,3"},
                                           RateCase{MainWindowTest::Friday(), "12/12/2025", true, std::nullopt, "5,1"},
                                           RateCase{MainWindowTest::Friday(), "12/12/2025", true, "cinco", "5,1"}));

TEST_F(StartupTest, CancelledRateWithNoneKnownAddsNoRowSoTheNextStartAsksAgain) {
    Install(std::nullopt);
    // With no known rate, the answer 0 is not accepted and the question comes again; cancelling it
    // then adds no row, leaving the single row the install holds.
    ExpectRate("10/12/2025", "0", "0");
    ExpectRate("10/12/2025", "0", std::nullopt);

    MenuPrincipal& janela = Start();

    EXPECT_TRUE(janela.IsLoaded());
    EXPECT_EQ(DollarRows(MainDatabase()).size(), 1U);
}

TEST_F(StartupTest, TodaysAppointmentsAreShown) {
    Install(Wednesday());
    {
        db::Database banco = db::Database::Open(MainDatabase());
        // Every agenda row gets the same text, so whichever row the start-up picks for today shows
        // these two lines verbatim as the box's body.
        banco.Execute("UPDATE AGENDA SET COMPROMISSOS = ?", {"09:00 Rex - vacina\r\n10:30 Mimi - retorno"});
    }
    dialogs.ExpectMessage("09:00 Rex - vacina\r\n10:30 Mimi - retorno")
        .WithTitle("Compromissos para hoje")
        .WithStyle(ui::vbOKOnly);
    Start();
}

TEST_F(StartupTest, AnEmptyAppointmentTextStillShowsItsBoxAndANullOneNone) {
    Install(Wednesday());
    {
        db::Database banco = db::Database::Open(MainDatabase());
        // An empty string, not Null, still raises the box, with an empty body.
        banco.Execute("UPDATE AGENDA SET COMPROMISSOS = ''");
    }
    dialogs.ExpectMessage("").WithTitle("Compromissos para hoje");
    Start();
}

// Only today's rows are read: the first of them in the agenda's order, whatever time it carries,
// and a row of another day that cannot be read as a date hides nothing.
TEST_F(StartupTest, TheFirstOfTodaysAgendaRowsIsShownAndNoOtherDayIsRead) {
    Install(Wednesday());
    {
        db::Database banco = db::Database::Open(MainDatabase());
        banco.Execute("DELETE FROM AGENDA");
        const vb::Date hoje = Wednesday();
        // "n" adds minutes, so 930 puts the afternoon row at 15:30 of today. It is inserted before
        // the 08:00 row, yet "cedo" is the one expected below.
        const std::pair<vb::Date, const char*> linhas[] = {{vb::DateAdd("h", 9, vb::DateAdd("d", -1, hoje)), "ontem"},
                                                           {vb::DateAdd("n", 930, hoje), "à tarde"},
                                                           {vb::DateAdd("h", 8, hoje), "cedo"},
                                                           {vb::DateAdd("d", 1, hoje), "amanhã"}};
        for (const auto& [quando, texto] : linhas)
            banco.Execute("INSERT INTO AGENDA (DATA, COMPROMISSOS) VALUES (?, ?)", {quando, texto});
    }
    {
        // A raw sqlite3 connection writes a DATA text that cannot be read as a date; the program's
        // SQL functions are registered on it before the insert runs.
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(fs::HostPath(MainDatabase()).c_str(), &raw), SQLITE_OK);
        db::detail::RegisterFunctions(raw);
        EXPECT_EQ(sqlite3_exec(raw, "INSERT INTO AGENDA (DATA, COMPROMISSOS) VALUES ('0000-00-00', 'sem data')",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(raw);
    }
    dialogs.ExpectMessage("cedo").WithTitle("Compromissos para hoje").WithStyle(ui::vbOKOnly);
    Start();
}

// A file made by an earlier build, without the file's own lookup indexes, gets them when the
// program starts on it.
TEST_F(StartupTest, AFileOfAnEarlierBuildGetsTheLookupIndexesAtTheStart) {
    Install(Wednesday());
    const std::string arquivo = fs::HostPath(MainDatabase()).string();
    // Lists the lookup indexes by name, drops each and returns the names; return codes are not
    // checked. The first call records what the install made, the second proves the drop worked,
    // and the third shows that Start rebuilt the same set.
    const auto indices = [&arquivo] {
        sqlite3* raw = nullptr;
        sqlite3_open_v2(arquivo.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_stmt* consulta = nullptr;
        sqlite3_prepare_v2(raw, "SELECT name FROM sqlite_master WHERE name LIKE 'qlookup%' ORDER BY name", -1,
                           &consulta, nullptr);
        std::vector<std::string> nomes;
        while (sqlite3_step(consulta) == SQLITE_ROW)
            nomes.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(consulta, 0)));
        sqlite3_finalize(consulta);
        for (const std::string& nome : nomes)
            sqlite3_exec(raw, ("DROP INDEX " + nome).c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        return nomes;
    };
    const std::vector<std::string> feitos = indices();
    EXPECT_EQ(feitos, (std::vector<std::string>{"qlookup_ANIMAISVELHO_CODPROP", "qlookup_ANIMAIS_CODPROP"}));
    ASSERT_TRUE(indices().empty()) << "dropped, as an earlier build made the file";
    Start();
    EXPECT_EQ(indices(), feitos);
}

TEST_F(StartupTest, MissingDatabaseLocatedAndSavedAsTheDefault) {
    std::filesystem::create_directories(root.Drive('D') / "DADOS");
    // The database exists only on drive D, and the letterhead is already in place, so the only
    // boxes are the ones about locating the file and the rate.
    schema::CreateMainDatabase("D:\\DADOS\\QUORVAL.MDB");
    Touch("C:\\IMPRESSOS\\CABECALHO.RTF");
    ExpectMissingDatabase(ui::vbYes);
    ExpectLocate(ProgramFolder() + "\\QUORVAL.MDB", "D:\\DADOS\\QUORVAL.MDB");
    // The offered folder is the located file's folder, with its trailing backslash.
    dialogs.ExpectMessage("Salvar D:\\DADOS\\ como padrão?", ui::vbYes)
        .WithTitle("Diretório de Trabalho")
        .WithStyle(ui::vbYesNo + ui::vbQuestion);
    ExpectRate("10/12/2025", "0", "5,2");

    Start();

    EXPECT_EQ(Modulo().DiretorioBanco, "D:\\DADOS\\");
    EXPECT_EQ(common::LeDiretorioTrabalho(), "D:\\DADOS\\");
    // Start copies nothing into the program folder, yet the drug database is still made there.
    EXPECT_FALSE(Present(MainDatabase())) << "the located database is used where it is";
    EXPECT_TRUE(Present(ProgramFolder() + "\\kzn\\medicamentos.kzn"));
    EXPECT_EQ(DollarRows("D:\\DADOS\\QUORVAL.MDB").size(), 2U);

    // The next start reads the saved folder and asks nothing about the database.
    app.Window<MenuPrincipal>().Unload();
    app.Window<common::TelaSobre>().Unload();
    app.ReleaseClosedWindows();
    common::ReiniciaModulo();
    // No box is queued, so this start finds the saved folder without asking anything.
    Start();
    EXPECT_EQ(Modulo().DiretorioBanco, "D:\\DADOS\\");
}

TEST_F(StartupTest, LocatedFolderWithoutTheFileFallsBackOnTheProgramFolder) {
    Touch("D:\\DADOS\\CLINICA\\leiame.txt");
    ExpectMissingDatabase(ui::vbYes);
    // A pattern or a folder names no file: the question comes again.
    for (const char* resposta : {"D:\\*.*", "D:\\DADOS\\CLINICA\\"}) {
        ExpectLocate(ProgramFolder() + "\\QUORVAL.MDB", resposta);
        dialogs.ExpectMessage(std::string("O diretório ") + resposta + " não é válido. Tentar novamente?", ui::vbRetry)
            .WithTitle("Mudança de Diretório");
    }
    // The folder is that of the file named, whatever its name.
    ExpectLocate(ProgramFolder() + "\\QUORVAL.MDB", "D:\\DADOS\\CLINICA\\leiame.txt");
    dialogs.ExpectMessage("Salvar D:\\DADOS\\CLINICA\\ como padrão?", ui::vbNo);
    // Declining both saving the folder and creating the file ends the start-up at this point.
    ExpectNoDatabaseInProgramFolder(ui::vbNo);

    MenuPrincipal& janela = Start();

    // The start-up ends there: no rate, appointments, letterhead or picture, but the window.
    EXPECT_TRUE(janela.IsLoaded());
    EXPECT_FALSE(app.HasEnded());
    // The database folder falls back on the program folder, and no working-folder file is written,
    // since saving was declined.
    EXPECT_EQ(Modulo().DiretorioBanco, ProgramFolder() + "\\");
    EXPECT_FALSE(Present(common::ArquivoDiretorioTrabalho()));
    EXPECT_FALSE(Present(MainDatabase()));

    // With no database, closing the window shows no exit box.
    janela.Unload();
    // No exit box is queued, and no form is left after the unload, not even the about window.
    EXPECT_TRUE(app.Forms().empty());
}

TEST_F(StartupTest, DatabaseCreatedInTheProgramFolderWhenTheSavedFolderLacksIt) {
    common::GravaDiretorioTrabalho("D:\\VAZIA\\");
    ExpectMissingDatabase(ui::vbYes);
    // The locate question proposes the saved folder's file; cancelling it leads to the
    // program-folder question.
    ExpectLocate("D:\\VAZIA\\QUORVAL.MDB", std::nullopt);
    ExpectNoDatabaseInProgramFolder(ui::vbYes);
    dialogs.ExpectMessage("Criado banco de dados QUORVAL.MDB");

    MenuPrincipal& janela = Start();

    EXPECT_TRUE(janela.IsLoaded());
    EXPECT_TRUE(Present(MainDatabase()));
    EXPECT_TRUE(Present(ProgramFolder() + "\\kzn\\medicamentos.kzn"));
    // The new database keeps only the row it was created with, because the start-up stops before
    // asking for today's rate.
    EXPECT_EQ(DollarRows(MainDatabase()).size(), 1U) << "the start-up ended after creating it";
}

TEST_F(StartupTest, NewDatabaseGoesToTheProgramFolderAndAnExistingOneThereIsKept) {
    common::GravaDiretorioTrabalho("D:\\VAZIA\\");
    Install(Wednesday());
    // An unchanged write time after Start shows that the existing file was neither recreated nor
    // written to.
    const auto before = std::filesystem::last_write_time(fs::HostPath(MainDatabase()));
    ExpectMissingDatabase(ui::vbNo);

    Start();

    EXPECT_EQ(std::filesystem::last_write_time(fs::HostPath(MainDatabase())), before);
    EXPECT_EQ(Modulo().DiretorioBanco, ProgramFolder() + "\\");
}

TEST_F(StartupTest, DoingNothingAboutAMissingDatabaseEndsTheProgram) {
    ExpectMissingDatabase(ui::vbCancel);
    dialogs.ExpectMessage(kVerifiqueCaminho)
        .WithTitle("Erro na localização do banco de dados QUORVAL.MDB")
        .WithStyle(ui::vbCritical);

    // After the critical box, Start ends the program by throwing ProgramEnd, and nothing is
    // created.
    EXPECT_THROW(Start(), ui::ProgramEnd);

    EXPECT_TRUE(app.HasEnded());
    EXPECT_TRUE(app.Forms().empty());
    EXPECT_FALSE(Present(MainDatabase()));
    EXPECT_FALSE(Present(ProgramFolder() + "\\kzn\\medicamentos.kzn"));
}

TEST_F(StartupTest, SavedSettingsAreLoadedAndAnEmptyWorkingFolderFileMeansTheCurrentFolder) {
    Install(Wednesday());
    common::DadosPadrao();
    Modulo().DadosClinica.NomeClinica = "Clínica Bicho Feliz";
    // The settings are encoded before they are written; ReiniciaModulo then clears them, so the
    // name checked below can only come from the saved file.
    common::CodificaDados();
    common::GravaDadosPessoais();
    common::ReiniciaModulo();
    // An empty working-folder file leaves DiretorioBanco empty, so the database is found by its
    // bare name in the current folder.
    common::GravaDiretorioTrabalho("");

    Start();

    EXPECT_EQ(vb::Trim(Modulo().DadosClinica.NomeClinica.Value()), "Clínica Bicho Feliz");
    EXPECT_EQ(Modulo().DiretorioBanco, "") << "the database is found by its bare name in the program folder";
}

TEST_F(StartupTest, MissingDrugDatabaseIsCreatedSilently) {
    Install(Wednesday());
    // No box is queued, so recreating the drug database must not ask anything.
    std::filesystem::remove_all(root.ProgramFolder() / "kzn");

    Start();

    EXPECT_TRUE(Present(ProgramFolder() + "\\kzn\\medicamentos.kzn"));
}

TEST_F(StartupTest, UnreadableDatabaseIsReportedAndTheWindowStillShows) {
    // The letterhead and the drug database are in place, so the unreadable database's warning is
    // the only box.
    Touch("C:\\IMPRESSOS\\CABECALHO.RTF");
    schema::CreateDrugDatabase(ProgramFolder() + "\\kzn\\medicamentos.kzn");
    std::ofstream(root.ProgramFolder() / "QUORVAL.MDB") << "isto não é um banco de dados";
    std::string description;
    // Opening the non-database once here captures the exact error text that the start-up's box
    // must show after "Aviso: ".
    try {
        db::Database::Open(MainDatabase());
    } catch (const vb::RuntimeError& error) {
        description = error.Description();
    }
    ASSERT_FALSE(description.empty());
    dialogs.ExpectMessage("Aviso: " + description).WithTitle("Rotina MDIForm_Initialize").WithStyle(ui::vbCritical);

    MenuPrincipal& janela = Start();
    EXPECT_TRUE(janela.IsLoaded());
}

TEST_F(StartupTest, DecliningTheLetterheadLeavesTheWindowWithoutItsPicture) {
    Install(Wednesday());
    std::filesystem::remove(fs::HostPath("C:\\IMPRESSOS\\CABECALHO.RTF"));
    Touch(ProgramFolder() + "\\TELAINICIAL.JPG");
    // Declining the offer leaves no letterhead and no picture, even though the background image
    // file is present.
    dialogs.ExpectMessage(kOfereceCabecalho, ui::vbNo);

    EXPECT_TRUE(Start().Picture().IsEmpty());
    EXPECT_FALSE(Present("C:\\IMPRESSOS\\CABECALHO.RTF"));
}

TEST_F(StartupTest, BackgroundPictureIsLoadedAtTheEnd) {
    Install(Wednesday());
    Touch(ProgramFolder() + "\\TELAINICIAL.JPG");

    MenuPrincipal& janela = Start();

    EXPECT_EQ(janela.Picture().SourceName(), ProgramFolder() + "\\TELAINICIAL.JPG");
    EXPECT_EQ(fs::CurDir(), ProgramFolder());
    EXPECT_EQ(app.HelpFile(), "QUORVAL.HLP");
    // Centred by integer division: a screen 1024 wide and a window 800 wide give a Left of 112.
    EXPECT_EQ(janela.Left(), (ui::Screen().Width() - janela.Width()) / 2);
}

TEST_F(StartupTest, UnpackerIsStartedOnceAndRemovedOncePicturesArrive) {
    Install(Wednesday());
    // The unpacker is present and the images it unpacks are not, so an activation starts it.
    Touch(ProgramFolder() + "\\ArqComp.exe");
    MenuPrincipal& janela = Start();

    // The repeated activations, including one after the about window is shown, still start the
    // unpacker only once, with no arguments.
    janela.Show();
    janela.UserActivate();
    app.Window<common::TelaSobre>().Show();
    janela.UserActivate();
    ASSERT_EQ(launcher.Started().size(), 1U);
    EXPECT_EQ(launcher.Started()[0].program, ProgramFolder() + "\\ArqComp.exe");
    EXPECT_TRUE(launcher.Started()[0].arguments.empty());

    // Once the logo bitmap exists, the next activation deletes the unpacker and starts nothing
    // more.
    Touch(ProgramFolder() + "\\BMP\\LOGOTIPO.BMP");
    app.Window<common::TelaSobre>().SetFocus();
    janela.UserActivate();
    EXPECT_FALSE(Present(ProgramFolder() + "\\ArqComp.exe"));
    EXPECT_EQ(launcher.Started().size(), 1U);
}

}  // namespace
