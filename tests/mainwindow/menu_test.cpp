/*
 * Chooses items of the main window's menu and checks what each one brings. The tests cover the
 * menu bar's shape and help topics, and windows that open once each. They also cover programs
 * started through the recording launcher, the working-folder dialog sequence, and the letterhead
 * and start-picture editors. MenuTest starts the installed program with the main window shown;
 * WorkingFolderTest and LetterheadTest add files and scripted answers of their own. Every message
 * and file dialog is expected through dialogs, in order, before the item is chosen. Started
 * programs are checked afterwards in launcher.Started().
 */
#include "mainwindow_fixture.h"

#include "clientrecord/record/record_window.h"
#include "clinical/blood_count_window.h"
#include "clinical/prescription_window.h"
#include "clinical/study_window.h"
#include "common/about_box.h"
#include "common/module_state.h"
#include "common/settings/settings_window.h"
#include "common/working_folder.h"
#include "druginfo/clinic_drug_list.h"
#include "druginfo/dose_calculator.h"
#include "druginfo/leaflet_window.h"
#include "finance/cash_book.h"
#include "finance/dollar_rate.h"
#include "finance/fee_table.h"
#include "finance/monthly.h"
#include "maintenance/maintenance_window.h"
#include "petshop/accounts_payable.h"
#include "petshop/counter_window.h"
#include "petshop/product_window.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/textfile.h"
#include "platform/print/current.h"
#include "platform/print/recording_printer.h"
#include "platform/ui/application.h"
#include "platform/ui/qt/qt_fixture.h"
#include "registers/agenda_window.h"
#include "registers/internet_links.h"
#include "registers/telephone_book.h"
#include "reports/reports_window.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using common::Modulo;
using common::TelaSobre;
using mainwindow::MenuPrincipal;

// An installed program started on a day whose rate is known: the start-up asks nothing.
class MenuTest : public MainWindowTest {
protected:
    // Install and Start run in the constructor, so each test begins with the main window already
    // loaded and shown.
    MenuTest() {
        Install(Wednesday());
        janela = &Start();
        janela->Show();
    }

    MenuPrincipal* janela = nullptr;
};

// Every item found by name, in the order of the menu bar.
std::vector<const ui::Menu*> AllItems(const ui::Form& form) {
    std::vector<const ui::Menu*> items;
    // walk is a std::function so the lambda can call itself. Each menu is pushed before its
    // children, giving a depth-first list that includes submenu headers and separators.
    std::function<void(const ui::Menu&)> walk = [&](const ui::Menu& menu) {
        items.push_back(&menu);
        for (const ui::Menu* item : menu.Items()) walk(*item);
    };
    for (const ui::Menu* menu : form.MenuBar()) walk(*menu);
    return items;
}

TEST_F(MenuTest, MenuBarCarriesItsItemsWithoutShortcuts) {
    std::vector<std::string> top;
    for (const ui::Menu* menu : janela->MenuBar()) top.push_back(menu->Caption());
    EXPECT_EQ(top, (std::vector<std::string>{"&Arquivo", "&Manutenção", "A&juda"}));

    const std::vector<const ui::Menu*> items = AllItems(*janela);
    // 51 counts every entry, with the top-level menus, submenus and separators all included.
    EXPECT_EQ(items.size(), 51U);
    // No item carries a keyboard shortcut; the F1 on MenuManual is only text padded into its
    // caption.
    for (const ui::Menu* item : items) EXPECT_EQ(item->ShortcutKey(), ui::Shortcut{}) << item->Name();
    EXPECT_EQ(janela->MenuManual.Caption(), "&Ajuda do Quorval            F1");
    EXPECT_EQ(janela->MenuClínica.Items().size(), 8U);
    EXPECT_EQ(janela->MenuConfiguração.Items().size(), 4U);
}

TEST_F(MenuTest, ItemsCarryTheirHelpTopics) {
    const std::vector<std::pair<const ui::Menu*, int>> topics = {
        {&janela->MenuClientes, 2},      {&janela->MenuContabilidade, 2}, {&janela->MenuCrediario, 2},
        {&janela->MenuTerapias, 5},      {&janela->MenuMedicamentos, 5},  {&janela->MenuHemograma, 0},
        {&janela->MenuPetShop, 6},       {&janela->MenuTelefones, 4},     {&janela->MenuManutencao, 8},
        {&janela->MenuConfiguração, 10}, {&janela->MenuUsuario, 10},      {&janela->MenuSobre, 11},
        {&janela->MenuRede, 0},
    };
    for (const auto& [item, context] : topics) EXPECT_EQ(item->HelpContextID(), context) << item->Name();
}

TEST_F(MenuTest, EveryItemIsWithinReachAndDoesSomething) {
    for (const ui::Menu* item : AllItems(*janela)) {
        // Separators are skipped. Every other entry must be available and must either have a Click
        // handler or open a submenu.
        if (item->IsSeparator()) continue;
        EXPECT_TRUE(item->Available()) << item->Name();
        EXPECT_TRUE(item->Click || !item->Items().empty()) << item->Name();
    }
}

TEST_F(MenuTest, PetShopAndMaintenanceItemsOpenTheirWindows) {
    // The BMP resources are copied into the program folder before the windows that use them are
    // opened.
    std::filesystem::copy(QUORVAL_RESOURCES_DIR "/BMP", root.ProgramFolder() / "BMP");
    Modulo().ClienteSelecionado = "ANA";
    janela->MenuVenda.Choose();
    EXPECT_TRUE(app.Window<petshop::ClientesPetShop>().Visible());
    // The sale window opens with AnimalSelecionado empty even though ClienteSelecionado was set
    // just before.
    EXPECT_EQ(Modulo().AnimalSelecionado, "");
    janela->MenuCadastro.Choose();
    EXPECT_TRUE(app.Window<petshop::frmTelaPetS>().Visible());
    janela->MenuContasPagar.Choose();
    EXPECT_TRUE(app.Window<petshop::ContasPagar>().Visible());
    janela->MenuManutArquivos.Choose();
    EXPECT_TRUE(app.Window<maintenance::Manutencao>().Visible());
}

TEST_F(MenuTest, UserSettingsOpenOnce) {
    janela->MenuUsuario.Choose();
    auto& tela = app.Window<common::TelaUsuario>();
    EXPECT_TRUE(tela.Visible());
    tela.TextFone.SetText("3232-0000");
    janela->MenuUsuario.Choose();
    // Choosing the item again gives back the same window with its edited text, not a new one.
    EXPECT_EQ(&app.Window<common::TelaUsuario>(), &tela);
    EXPECT_EQ(tela.TextFone.Text(), "3232-0000");
}

TEST_F(MenuTest, ClientsOpenTheRecordWindowAndTheArchiveItsOldClients) {
    std::filesystem::copy(QUORVAL_RESOURCES_DIR "/BMP", root.ProgramFolder() / "BMP");
    janela->MenuClientes.Choose();
    auto& ficha = app.Window<clientrecord::frmTelaClieData1>();
    EXPECT_TRUE(ficha.Visible());
    EXPECT_FALSE(ficha.EmArquivoVelho());
    // The mouse pointer must be back to the default once the window has opened.
    EXPECT_EQ(ui::Screen().MousePointer(), ui::vbDefault);
    // The database is named by its Windows path, never by the host folder behind it.
    EXPECT_TRUE(ficha.Data1.Caption().starts_with(
        "C:\\Arquivos de programas\\Quorval\\QUORVAL.MDB - Proprietários >> Registro Nº: 1 / "))
        << ficha.Data1.Caption();
    ficha.Unload();

    janela->ArquivoVelho.Choose();
    // ArquivoVelho opens the record window again, this time in archive mode.
    EXPECT_TRUE(app.Window<clientrecord::frmTelaClieData1>().EmArquivoVelho());
    // No owner is handed over by the archive: the prescriptions opened next name nobody.
    print::RecordingPrinter impressora;
    // The recording printer stands as the current printer for as long as escopo lives, covering
    // the prescription window opened next.
    const print::CurrentPrinterScope escopo(impressora);
    janela->MenuReceituario.Choose();
    EXPECT_EQ(app.Window<clinical::frmTelaRece>().TextoPropriedade.Text(), "");
}

TEST_F(MenuTest, AccountingItemsOpenTheirWindows) {
    std::filesystem::copy(QUORVAL_RESOURCES_DIR "/BMP", root.ProgramFolder() / "BMP");
    janela->MenuLivroCaixa.Choose();
    EXPECT_TRUE(app.Window<finance::frmTelaLivr>().Visible());
    janela->MenuMensal.Choose();
    EXPECT_TRUE(app.Window<finance::frmTelamens>().Visible());
    janela->MenuDolar.Choose();
    EXPECT_TRUE(app.Window<finance::frmTelaDola>().Visible());
    // The fee table reports a missing file, so the message is expected before its item is chosen.
    dialogs.ExpectMessage("Nao Existe o arquivo");
    janela->MenuTabelaHonorarios.Choose();
    EXPECT_TRUE(app.Window<finance::TabelaHonorarios>().Visible());
    // The credit item is only checked to be available, not opened.
    EXPECT_TRUE(janela->MenuCrediario.Available());
    janela->MenuImpressos.Choose();
    EXPECT_TRUE(app.Window<reports::TelaImpressos>().Visible());
}

TEST_F(MenuTest, TherapyItemsOpenTheDrugWindows) {
    std::filesystem::copy(QUORVAL_RESOURCES_DIR "/BMP", root.ProgramFolder() / "BMP");
    janela->MenuMedicamentos.Choose();
    EXPECT_TRUE(app.Window<druginfo::Bulas>().Visible());
    janela->MenuMeusMedic.Choose();
    EXPECT_TRUE(app.Window<druginfo::MeusMedicamentos>().Visible());
    janela->MenuDose.Choose();
    EXPECT_TRUE(app.Window<druginfo::Dosagem>().Visible());
    EXPECT_EQ(ui::Screen().MousePointer(), ui::vbDefault);
    EXPECT_TRUE(janela->MenuDietaCaes.Available());
    EXPECT_TRUE(janela->MenuDietaGatos.Available());

    // The Qt application is made sure to exist before the clinical windows below are opened.
    TestQtApplication();
    print::RecordingPrinter impressora;
    const print::CurrentPrinterScope escopo(impressora);
    janela->MenuReceituario.Choose();
    EXPECT_TRUE(app.Window<clinical::frmTelaRece>().Visible());
    janela->MenuTerapeuticas.Choose();
    EXPECT_TRUE(app.Window<clinical::frmTelaTera>().Visible());
    janela->MenuHemograma.Choose();
    EXPECT_TRUE(app.Window<clinical::frmHemogram>().Visible());
}

TEST_F(MenuTest, AgendaItemsOpenTheirWindowsOnce) {
    janela->MenuAgendaCompromissos.Choose();
    janela->MenuTelefones.Choose();
    janela->MenuTelefones.Choose();
    EXPECT_TRUE(app.Window<registers::frmAgenda>().Visible());
    EXPECT_TRUE(app.Window<registers::frmTelaTele>().Visible());
    // Three forms: the main window, the agenda and a single phone book, although MenuTelefones was
    // chosen twice.
    EXPECT_EQ(app.Forms().size(), 3U);

    janela->MenuLinksInternet.Choose();
    EXPECT_TRUE(app.Window<registers::FrmLinksInternet>().Visible());
    EXPECT_EQ(ui::Screen().MousePointer(), ui::vbDefault);
}

TEST_F(MenuTest, HelpItemOnlyHints) {
    // The manual item only shows a hint, whose title and style must match as well as its text.
    dialogs.ExpectMessage("Pressione F1 para Help").WithTitle("Quorval").WithStyle(ui::vbOKOnly);
    janela->MenuManual.Choose();
}

TEST_F(MenuTest, LivestockProgramStartsFromTheProgramFolderEveryTime) {
    // The program is looked up in the program folder on each choice. The first choice comes before
    // the file exists, so it only gives the message and starts nothing.
    const std::string gradix = ProgramFolder() + "\\GRADIX.EXE";
    dialogs.ExpectMessage("Não encontrado o arquivo " + gradix).WithTitle("Quorval").WithStyle(ui::vbOKOnly);
    janela->MenuGradix.Choose();

    Touch(gradix);
    janela->MenuGradix.Choose();
    janela->MenuGradix.Choose();
    // Both later choices start it, so two commands are recorded, each with no arguments and the
    // normal focused window style.
    ASSERT_EQ(launcher.Started().size(), 2U);
    EXPECT_EQ(launcher.Started()[1], (shell::Command{gradix, {}, shell::WindowStyle::NormalFocus}));
}

// The working folder.
class WorkingFolderTest : public MenuTest {
protected:
    // Every change of folder opens with this introductory message.
    void ExpectIntroduction() {
        dialogs.ExpectMessage("Informe a localização do banco de dados (Quorval.mdb)")
            .WithTitle("Mudança de Diretório")
            .WithStyle(ui::vbOKOnly);
    }
    // Creates the folder and an empty lower-case quorval.mdb in it, which is enough for the folder
    // to be accepted.
    void DatabaseIn(const std::string& folder) {
        std::filesystem::create_directories(fs::HostPath(folder));
        Touch(folder + "\\quorval.mdb");
    }
};

TEST_F(WorkingFolderTest, ChosenFolderIsUsedInUpperCaseAndSavedOnRequest) {
    DatabaseIn("D:\\dados");
    ExpectIntroduction();
    dialogs.ExpectFile("D:\\dados\\quorval.mdb");
    dialogs.ExpectMessage("Salvar D:\\DADOS\\ como padrão para o banco de dados?", ui::vbYes)
        .WithTitle("Banco de Dados Padrão")
        .WithStyle(ui::vbYesNo);
    janela->MenuRede.Choose();

    EXPECT_EQ(Modulo().DiretorioBanco, "D:\\DADOS\\");
    EXPECT_EQ(common::LeDiretorioTrabalho(), "D:\\DADOS\\");
    // After the dialog the current directory is back at the program folder.
    EXPECT_EQ(fs::CurDir(), ProgramFolder());
    // History()[1] is the file dialog that follows the introduction at [0]; it opens at the
    // program folder with *.MDB as the file name.
    const auto* request = std::get_if<ui::FileDialogRequest>(&dialogs.History()[1]);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->initialFolder, ProgramFolder() + "\\");
    EXPECT_EQ(request->fileName, "*.MDB");
}

// The desktop's file dialog answers with the host path; the folder is kept as its drive path.
TEST_F(WorkingFolderTest, FolderPickedByItsHostPathIsUsedAsItsDrivePath) {
    DatabaseIn("D:\\Dados");
    ExpectIntroduction();
    dialogs.ExpectFile((root.Drive('D') / "Dados" / "quorval.mdb").string());
    dialogs.ExpectMessage("Salvar D:\\DADOS\\ como padrão para o banco de dados?", ui::vbYes);
    janela->MenuRede.Choose();

    EXPECT_EQ(Modulo().DiretorioBanco, "D:\\DADOS\\");
    EXPECT_EQ(common::LeDiretorioTrabalho(), "D:\\DADOS\\");
}

TEST_F(WorkingFolderTest, NoToTheDefaultChangesTheFolderForThisRunOnly) {
    // A folder saved beforehand must survive a No, which changes DiretorioBanco for this run only.
    common::GravaDiretorioTrabalho("C:\\ANTIGA\\");
    DatabaseIn("D:\\DADOS");
    ExpectIntroduction();
    dialogs.ExpectFile("D:\\DADOS\\QUORVAL.MDB");
    dialogs.ExpectMessage("Salvar D:\\DADOS\\ como padrão para o banco de dados?", ui::vbNo);
    janela->MenuRede.Choose();

    EXPECT_EQ(Modulo().DiretorioBanco, "D:\\DADOS\\");
    EXPECT_EQ(common::LeDiretorioTrabalho(), "C:\\ANTIGA\\");
}

TEST_F(WorkingFolderTest, CancelledDialogChangesNothing) {
    Modulo().DiretorioBanco = "D:\\OUTRA\\";
    ExpectIntroduction();
    // nullopt stands for a cancelled dialog: DiretorioBanco keeps its earlier value and no
    // saved-folder file is created.
    dialogs.ExpectFile(std::nullopt);
    janela->MenuRede.Choose();

    EXPECT_EQ(Modulo().DiretorioBanco, "D:\\OUTRA\\");
    EXPECT_FALSE(Present(common::ArquivoDiretorioTrabalho()));
    EXPECT_EQ(fs::CurDir(), ProgramFolder());
}

TEST_F(WorkingFolderTest, FolderWithoutTheDatabaseIsRefused) {
    std::filesystem::create_directories(root.Drive('D') / "VAZIA");
    Touch("D:\\VAZIA\\outro.mdb");
    DatabaseIn("D:\\DADOS");
    // The refusal names the picked file's folder with QUORVAL.MDB appended, not the file that was
    // picked.
    const std::string refusal = "O diretório 'D:\\VAZIA\\QUORVAL.MDB' não é válido. Tentar novamente?";
    ExpectIntroduction();
    dialogs.ExpectFile("D:\\VAZIA\\outro.mdb");
    // Retry opens the file dialog again with the same choice, and the following Cancel gives up.
    dialogs.ExpectMessage(refusal, ui::vbRetry)
        .WithTitle("Mudança de Diretório")
        .WithStyle(ui::vbRetryCancel + ui::vbCritical);
    dialogs.ExpectFile("D:\\VAZIA\\outro.mdb");
    dialogs.ExpectMessage(refusal, ui::vbCancel);
    janela->MenuRede.Choose();

    // After giving up, DiretorioBanco falls back to the program folder with a trailing backslash,
    // not to D:\DADOS\, even though a database does exist there.
    EXPECT_EQ(Modulo().DiretorioBanco, ProgramFolder() + "\\");
    EXPECT_EQ(fs::CurDir(), ProgramFolder());
}

// The letterhead and the start picture.
class LetterheadTest : public MenuTest {
protected:
    // Removes the letterhead that Install wrote and creates the editor's program file. It also
    // sets a clinic name with braces, so the RTF escaping can be checked.
    LetterheadTest() {
        std::filesystem::remove(fs::HostPath("C:\\IMPRESSOS\\CABECALHO.RTF"));
        Touch(kWordPad);
        Modulo().DadosClinica.NomeClinica = "Clínica Veterinária {Bicho} Feliz";
    }
    // The instruction comes before every letterhead edit, and its answer decides whether anything
    // happens.
    void ExpectInstruction(ui::MsgBoxResult answer) {
        dialogs
            .ExpectMessage("Salve o arquivo com o nome C:\\IMPRESSOS\\CABECALHO.RTF no formato Rich Text Format (RTF).",
                           answer)
            .WithTitle("Personalizar Cabeçalho para Impressos")
            .WithStyle(ui::vbOKCancel + ui::vbInformation);
    }
    static std::string Letterhead() {
        fs::TextFile file("C:\\IMPRESSOS\\CABECALHO.RTF", fs::TextFile::Mode::Input);
        return file.ReadToEnd();
    }

    const std::string kWordPad = "C:\\Program Files\\Acessórios\\WORDPAD.EXE";
};

TEST_F(LetterheadTest, CancelDoesNothing) {
    ExpectInstruction(ui::vbCancel);
    janela->MenuCabecalhoPersonalizar.Choose();
    EXPECT_FALSE(Present("C:\\IMPRESSOS\\CABECALHO.RTF"));
    EXPECT_TRUE(launcher.Started().empty());
}

// With OK and no letterhead, one is written as RTF from DadosClinica, with the braces escaped as
// \{ and \}. It is then opened in the editor, with a mixed-case path as the argument.
TEST_F(LetterheadTest, WrittenOnceFromTheSettingsThenOnlyOpened) {
    ExpectInstruction(ui::vbOK);
    janela->MenuCabecalhoPersonalizar.Choose();

    const std::string written = Letterhead();
    EXPECT_EQ(written.rfind("{\\rtf1", 0), 0U);
    EXPECT_NE(written.find("Clínica Veterinária \\{Bicho\\} Feliz"), std::string::npos);
    ASSERT_EQ(launcher.Started().size(), 1U);
    EXPECT_EQ(launcher.Started()[0].program, kWordPad);
    EXPECT_EQ(launcher.Started()[0].arguments, std::vector<std::string>{"C:\\Impressos\\Cabecalho.rtf"});

    // The user's own letterhead is never overwritten.
    {
        // The inner block closes the file before the item is chosen again.
        fs::TextFile file("C:\\IMPRESSOS\\CABECALHO.RTF", fs::TextFile::Mode::Output);
        file.PrintLine("{\\rtf1 meu cabeçalho}");
    }
    ExpectInstruction(ui::vbOK);
    janela->MenuCabecalhoPersonalizar.Choose();
    // PrintLine ends the line with CR LF, so the content reads back with \r\n; the second choice
    // only opens the file, and a second launch is recorded.
    EXPECT_EQ(Letterhead(), "{\\rtf1 meu cabeçalho}\r\n");
    EXPECT_EQ(launcher.Started().size(), 2U);
}

TEST_F(MenuTest, StartPictureOpensInPaint) {
    janela->MenuFigTelaInic.Choose();
    EXPECT_TRUE(launcher.Started().empty()) << "no paint program: nothing happens";

    Touch("C:\\WINDOWS\\MSPAINT.EXE");
    janela->MenuFigTelaInic.Choose();
    Touch("C:\\WINDOWS\\system32\\mspaint.exe");
    janela->MenuFigTelaInic.Choose();
    ASSERT_EQ(launcher.Started().size(), 2U);
    // The first launch names the program as mspaint.EXE under C:\WINDOWS, in a case different from
    // the one it was touched with.
    EXPECT_EQ(launcher.Started()[0].program, "C:\\WINDOWS\\mspaint.EXE");
    // Once the system32 copy exists, that copy is started instead, with TELAINICIAL.JPG as its
    // argument and the normal focused style.
    EXPECT_EQ(
        launcher.Started()[1],
        (shell::Command{"C:\\WINDOWS\\system32\\mspaint.exe", {"TELAINICIAL.JPG"}, shell::WindowStyle::NormalFocus}));
}

}  // namespace
