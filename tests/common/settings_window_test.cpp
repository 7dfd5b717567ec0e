/*
 * Exercises the user settings window, TelaUsuario, and the clinic identity window, TelaClinica,
 * opened from it, through simulated clicks and a scripted dialog fixture. A save writes the clinic
 * record scrambled to DADOSP.CFG in the program folder, and Personalizar reads it back. Edits stay
 * in the boxes until a save or a Yes at the close, except that the editor search saves at once. A
 * save is refused when the printed address line passes 80 characters, when the editor path names
 * no program, or when the registration number changes without the access code. SenhaEsperada and
 * SenhaConfere check that code, and CmdAlterarSenha changes it in memory only.
 */
#include <gtest/gtest.h>

#include "common/clinic_settings.h"
#include "common/documents/rtf_services.h"
#include "common/module_state.h"
#include "common/settings/clinic_identity_window.h"
#include "common/settings/settings_window.h"
#include "common_fixture.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/shell/launcher.h"
#include "platform/vb/text.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

using common::Modulo;
using common::TelaClinica;
using common::TelaUsuario;

// Shown whenever the joined street, district, postal code, city, state and telephone go past the
// 80-character limit, whether at a save or at the close.
const std::string kEnderecoLongo =
    "O espaço ocupado pela soma dos espaços endereço, bairro, cep, cidade, estado e telefone é muito grande "
    "para caber numa única linha nos impressos.";

class SettingsWindowTest : public CommonTest {
protected:
    SettingsWindowTest() {
        // Starts from the default record, then fills what the label and the address line use; the
        // editor points at a file that exists, so saves get past the editor check.
        common::DadosPadrao();
        Modulo().DadosClinica.NomeVeterinario1 = "Ana Souza";
        Modulo().DadosClinica.CrmvVeterinario1 = "CRMV-SP 12345";
        Modulo().DadosClinica.CpfVeterinario1 = "111.222.333-44";
        Modulo().DadosClinica.CidadeClinica = "Campinas";
        Modulo().DadosClinica.EstadoClinica = "SP";
        Modulo().DadosClinica.EditorTexto = Program("C:\\Editor\\Editor.Exe");
    }

    // An empty file standing for a program.
    std::string Program(const std::string& windowsPath) const {
        // Creates the empty file with its folders at the host location and returns the Windows
        // path, so it can be stored in the record.
        const std::filesystem::path host = fs::HostPath(windowsPath);
        std::filesystem::create_directories(host.parent_path());
        std::ofstream(host) << "";
        return windowsPath;
    }

    TelaUsuario& OpenWindow() {
        TelaUsuario& tela = app.Window<TelaUsuario>();
        // Show is where the boxes get their first fill from the record.
        tela.Show();
        return tela;
    }

    // True once a save has written the settings file; the tests read its absence as no save.
    static bool Saved() { return fs::FileExists(fs::AppPath() + "\\DADOSP.CFG"); }

    static std::string ReadFile(const std::string& windowsPath) {
        // Binary mode keeps the bytes exactly as written.
        std::ifstream in(fs::HostPath(windowsPath), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The record as the file holds it, unscrambled.
    common::RegistroClinica SavedRecord() {
        // Personalizar loads the file over the in-memory record, so the record is copied first and
        // put back afterwards; the test sees the file's contents without losing its own state.
        const common::RegistroClinica held = Modulo().DadosClinica;
        common::Personalizar();
        const common::RegistroClinica saved = Modulo().DadosClinica;
        Modulo().DadosClinica = held;
        return saved;
    }

    // Fills the address boxes so that the address line has exactly `length` characters.
    static void AddressOfLength(TelaUsuario& tela, int length) {
        tela.TextBairro.SetText("Centro");
        tela.TextCEP.SetText("13000-000");
        tela.TextFone.SetText("3232-0000");
        // "<street> Centro Campinas-SP 13000-000 Fone:3232-0000"
        const int rest = vb::Len(" Centro Campinas-SP 13000-000 Fone:3232-0000");
        tela.TextEndereco.SetText(std::string(length - rest, 'R'));
    }

    // Declared before useLauncher, so it is built before the scope installs it and destroyed after
    // that scope ends; Started() lists each program the window asked to run.
    shell::RecordingLauncher launcher;
    shell::ScopedLauncher useLauncher{launcher};
};

TEST_F(SettingsWindowTest, FirstShowingFillsTheBoxesAndLaterPaintsKeepTheEdits) {
    Modulo().DadosClinica.NomeVeterinario2 = "Bruno Lima";
    Modulo().DadosClinica.CrmvVeterinario3 = "CRMV-MG 998877665";
    Modulo().DadosClinica.FoneClinica = "3232-1111";
    TelaUsuario& tela = OpenWindow();

    EXPECT_EQ(tela.Caption(), "Configuração do Usuário");
    // The label joins the name, the registration number and "CPF:" with the number, while each box
    // takes its field as it stands.
    EXPECT_EQ(tela.LabelVeterinario.Caption(), "Ana Souza CRMV-SP 12345 CPF: 111.222.333-44");
    EXPECT_EQ(tela.TextSegUsuario.Text(), "Bruno Lima");
    EXPECT_EQ(tela.TextCrmv3.Text(), "CRMV-MG 998877665");
    EXPECT_EQ(tela.TextFone.Text(), "3232-1111");
    EXPECT_EQ(tela.TextEditorTexto.Text(), "C:\\Editor\\Editor.Exe");
    EXPECT_EQ(tela.HelpContextID(), 12);

    tela.TextFone.SetText("9999-0000");
    // A later paint leaves the user's edit in place rather than reloading the box from the record.
    tela.Refresh();
    EXPECT_EQ(tela.TextFone.Text(), "9999-0000");
}

TEST_F(SettingsWindowTest, SaveCutsEachBoxToItsFieldAndWritesTheFileScrambled) {
    TelaUsuario& tela = OpenWindow();
    // Only "(19) 3232-1111" of the telephone reaches the file, and 90 characters of footer keep
    // exactly 75.
    tela.TextFone.SetText("  (19) 3232-1111 ramal 20  ");
    tela.TextRodape.SetText(std::string(90, 'r'));
    tela.TextSegUsuario.SetText("Bruno Lima");
    // The apostrophe and the accented letter pass through unchanged.
    tela.TextEndereco.SetText("Rua D'Ávila, 10");

    tela.ComandoGravar.UserClick();

    ASSERT_TRUE(Saved());
    const common::RegistroClinica saved = SavedRecord();
    EXPECT_EQ(vb::Trim(saved.FoneClinica.Value()), "(19) 3232-1111");
    EXPECT_EQ(saved.RodapeImpressos.Value(), std::string(75, 'r'));
    EXPECT_EQ(vb::Trim(saved.NomeVeterinario2.Value()), "Bruno Lima");
    EXPECT_EQ(vb::Trim(saved.EnderecoClinica.Value()), "Rua D'Ávila, 10");
    EXPECT_EQ(vb::Trim(saved.NomeVeterinario1.Value()), "Ana Souza");
    // The record in memory stays clear after the write.
    EXPECT_EQ(Modulo().DadosClinica, saved);
    // A save leaves the window open.
    EXPECT_TRUE(tela.Visible());
}

TEST_F(SettingsWindowTest, TheClinicsIdentityIsEnteredOnceAndHeadsEveryDocument) {
    TelaUsuario& tela = OpenWindow();
    // CmdDadosClinica opens TelaClinica, filled from the same record: the default clinic name, the
    // city and the first veterinarian's registration number.
    tela.CmdDadosClinica.UserClick();
    TelaClinica& clinica = app.Window<TelaClinica>();
    ASSERT_TRUE(clinica.Visible());
    EXPECT_EQ(clinica.TextNomeClinica.Text(), "NOME DA CLINICA");
    EXPECT_EQ(clinica.TextCidade.Text(), "Campinas");
    EXPECT_EQ(clinica.TextCrmv.Text(), "CRMV-SP 12345");

    // The surrounding spaces are dropped from the saved name.
    clinica.TextNomeClinica.SetText("  CLINICA BICHO FELIZ ");
    clinica.TextCgc.SetText("12.345.678/0001-90");
    clinica.TextVeterinario.SetText("Ana Souza Lima");
    clinica.TextCpf.SetText("999.888.777-66");
    clinica.ComandoGravar.UserClick();

    const common::RegistroClinica saved = SavedRecord();
    EXPECT_EQ(vb::Trim(saved.NomeClinica.Value()), "CLINICA BICHO FELIZ");
    EXPECT_EQ(vb::Trim(saved.CgcClinica.Value()), "12.345.678/0001-90");
    EXPECT_EQ(vb::Trim(saved.NomeVeterinario1.Value()), "Ana Souza Lima");
    EXPECT_EQ(vb::Trim(saved.CpfVeterinario1.Value()), "999.888.777-66");
    EXPECT_EQ(Modulo().DadosClinica, saved);
    // The user settings show the veterinarian as saved.
    tela.Refresh();
    // Unlike the boxes, the label is rebuilt from the record on a refresh.
    EXPECT_EQ(tela.LabelVeterinario.Caption(), "Ana Souza Lima CRMV-SP 12345 CPF: 999.888.777-66");

    // The letterhead the documents copy is written again from the new data when the user wants.
    if (!fs::FolderExists("C:\\Impressos")) fs::MkDir("C:\\Impressos");
    // The first save above asked nothing about the letterhead; once this file exists, a save
    // offers to rebuild it, quoting the path in upper case.
    common::WriteUserLetterhead();
    clinica.TextCidade.SetText("Sumaré");
    dialogs
        .ExpectMessage("Refazer o cabeçalho dos impressos (C:\\IMPRESSOS\\CABECALHO.RTF) com os novos dados?",
                       ui::vbYes)
        .WithTitle("Cabeçalho dos impressos")
        .WithStyle(ui::vbYesNo + ui::vbQuestion);
    // Yes rewrites the file with the saved name and the new city.
    clinica.ComandoGravar.UserClick();
    EXPECT_NE(ReadFile("C:\\Impressos\\CABECALHO.RTF").find("CLINICA BICHO FELIZ"), std::string::npos);
    EXPECT_NE(ReadFile("C:\\Impressos\\CABECALHO.RTF").find("Sumar"), std::string::npos);

    // Closing with nothing changed asks nothing.
    clinica.ComandoFechar.UserClick();
    // With nothing changed since the save, Fechar unloads the window without a question.
    EXPECT_FALSE(clinica.IsLoaded());
}

TEST_F(SettingsWindowTest, TheRegistrationNumberChangesOnlyWithTheAccessCode) {
    TelaUsuario& tela = OpenWindow();
    tela.CmdDadosClinica.UserClick();
    TelaClinica& clinica = app.Window<TelaClinica>();
    // Changing the registration number makes the save ask for the access code in a masked box.
    clinica.TextCrmv.SetText("CRMV-SP 54321");
    // Each wrong answer, including an empty one, ends the save with "Valor não confere". The
    // expected code stays 12345, taken from the unchanged registration number while no access code
    // is set.
    for (const char* wrong : {"", "54321", "abc"}) {
        dialogs.ExpectInput("Senha de acesso à contabilidade:", wrong).WithTitle("Alteração do CRMV").Masked();
        dialogs.ExpectMessage("Valor não confere").WithTitle("Alteração do CRMV").WithStyle(ui::vbOKOnly);
        clinica.ComandoGravar.UserClick();
        EXPECT_FALSE(Saved()) << wrong;
        EXPECT_EQ(common::SenhaEsperada(), 12345) << wrong;
    }
    // "012345" is accepted, being the number 12345.
    dialogs.ExpectInput("Senha de acesso à contabilidade:", "012345").Masked();
    clinica.ComandoGravar.UserClick();
    EXPECT_EQ(vb::Trim(SavedRecord().CrmvVeterinario1.Value()), "CRMV-SP 54321");
    // After the save, the expected code follows the new registration number.
    EXPECT_EQ(common::SenhaEsperada(), 54321);

    // A state that makes the letterheads' address line too long is refused like the address.
    Modulo().DadosClinica.EnderecoClinica = std::string(45, 'R');
    clinica.TextCidade.SetText(std::string(15, 'C'));
    dialogs.ExpectMessage(kEnderecoLongo).WithTitle("Refazer - Máximo: 80 caracteres");
    clinica.ComandoGravar.UserClick();
    EXPECT_EQ(vb::Trim(SavedRecord().CidadeClinica.Value()), "Campinas");

    // Unsaved changes are offered at the close.
    clinica.TextCidade.SetText("Sumaré");
    clinica.TextNomeClinica.SetText("CLINICA SUMARE");
    // No discards both edits, and the record in memory keeps the default name.
    dialogs.ExpectMessage("Salvar as alterações?", ui::vbNo).WithTitle("Confirmação de dados");
    clinica.ComandoFechar.UserClick();
    EXPECT_FALSE(clinica.IsLoaded());
    EXPECT_EQ(vb::Trim(Modulo().DadosClinica.NomeClinica.Value()), "NOME DA CLINICA");
}

TEST_F(SettingsWindowTest, ARefusedSaveOfTheIdentityIsToldAndGoesNoFurther) {
    TelaUsuario& tela = OpenWindow();
    tela.CmdDadosClinica.UserClick();
    TelaClinica& clinica = app.Window<TelaClinica>();
    if (!fs::FolderExists("C:\\Impressos")) fs::MkDir("C:\\Impressos");
    common::WriteUserLetterhead();
    // A folder where the settings file belongs cannot be written as one.
    fs::MkDir(fs::AppPath() + "\\dadosp.cfg");
    clinica.TextCidade.SetText("Sumaré");
    // No question about the letterhead follows the box.
    dialogs.ExpectMessage("Aviso: " + vb::ErrorDescription(vb::err::PathFileAccessError))
        .WithTitle("Rotina ComandoGravar_Click")
        .WithStyle(ui::vbCritical);
    clinica.ComandoGravar.UserClick();
    // After the error box, the window stays visible.
    EXPECT_TRUE(clinica.Visible());
}

TEST_F(SettingsWindowTest, AddressLineOfEightyCharactersSavesAndEightyOneDoesNot) {
    TelaUsuario& tela = OpenWindow();
    // At 81 characters, a critical box refuses the save and no file is written.
    AddressOfLength(tela, 81);
    dialogs.ExpectMessage(kEnderecoLongo).WithTitle("Refazer - Máximo: 80 caracteres").WithStyle(ui::vbCritical);
    tela.ComandoGravar.UserClick();
    EXPECT_FALSE(Saved());

    // At 80 characters, the line is still within the limit.
    AddressOfLength(tela, 80);
    tela.ComandoGravar.UserClick();
    EXPECT_TRUE(Saved());
}

TEST_F(SettingsWindowTest, EmptyTelephoneStillCountsItsLabel) {
    TelaUsuario& tela = OpenWindow();
    AddressOfLength(tela, 80);
    const std::string street = tela.TextEndereco.Text();
    tela.TextFone.SetText("");
    // An empty telephone still leaves " Fone:" in the line, so the street can grow only by the 9
    // characters the telephone gave up, keeping the line at 80.
    tela.TextEndereco.SetText(street + std::string(9, 'R'));  // the telephone's 9 characters
    tela.ComandoGravar.UserClick();
    EXPECT_TRUE(Saved());
}

TEST_F(SettingsWindowTest, EditorPathMustNameAProgramFile) {
    Program("C:\\Program Files\\Acessórios\\WORDPAD.EXE");
    Program("C:\\Docs\\carta.rtf");
    TelaUsuario& tela = OpenWindow();

    // Three kinds of path are refused: an existing file that is not a program, a program path that
    // does not exist, and a pattern.
    for (const std::string path : {"C:\\Docs\\carta.rtf", "C:\\Nada\\word.exe", "C:\\Editor\\*.exe"}) {
        tela.TextEditorTexto.SetText(path);
        dialogs.ExpectMessage("O caminho para editor de texto '" + path + "´não é válido.")
            .WithTitle("Quorval")
            .WithStyle(ui::vbOKOnly);
        tela.ComandoGravar.UserClick();
        EXPECT_EQ(tela.TextEditorTexto.Text(), path) << "a longer path is left for the user to correct";
    }
    EXPECT_FALSE(Saved());

    // A path too short to be one gets WordPad's, which the next save takes.
    tela.TextEditorTexto.SetText("x");
    dialogs.ExpectMessage("O caminho para editor de texto 'x´não é válido.");
    tela.ComandoGravar.UserClick();
    EXPECT_EQ(tela.TextEditorTexto.Text(), "C:\\Program Files\\Acessórios\\WORDPAD.EXE");
    EXPECT_FALSE(Saved());
    // The second click saves the path that replaced "x".
    tela.ComandoGravar.UserClick();
    EXPECT_EQ(vb::Trim(SavedRecord().EditorTexto.Value()), "C:\\Program Files\\Acessórios\\WORDPAD.EXE");
}

TEST_F(SettingsWindowTest, ClosingWithNoDiscardsTheEdits) {
    TelaUsuario& tela = OpenWindow();
    tela.TextSegUsuario.SetText("Bruno Lima");
    dialogs.ExpectMessage("Salvar as alterações?", ui::vbNo)
        .WithTitle("Confirmação de dados")
        .WithStyle(ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2);
    tela.ComandoFechar.UserClick();
    EXPECT_FALSE(tela.IsLoaded());
    EXPECT_FALSE(Saved());
    // The default record's second veterinarian is still in memory.
    EXPECT_EQ(vb::Trim(Modulo().DadosClinica.NomeVeterinario2.Value()), "2º Veterinário");
}

TEST_F(SettingsWindowTest, ClosingWithYesSaves) {
    TelaUsuario& tela = OpenWindow();
    tela.TextSegUsuario.SetText("Bruno Lima");
    dialogs.ExpectMessage("Salvar as alterações?", ui::vbYes);
    // The window's own close asks the same question as Fechar.
    tela.UserClose();
    EXPECT_FALSE(tela.IsLoaded());
    EXPECT_EQ(vb::Trim(SavedRecord().NomeVeterinario2.Value()), "Bruno Lima");
}

TEST_F(SettingsWindowTest, TooLongAddressAtTheCloseButtonOffersToCorrectIt) {
    TelaUsuario& tela = OpenWindow();
    AddressOfLength(tela, 81);
    const std::string question = kEnderecoLongo + " Refazer?";
    // At Fechar, the too-long line is offered for correction first, and Yes keeps the window
    // loaded.
    dialogs.ExpectMessage(question, ui::vbYes)
        .WithTitle("Máximo: 80 caracteres")
        .WithStyle(ui::vbCritical + ui::vbYesNo);
    tela.ComandoFechar.UserClick();
    EXPECT_TRUE(tela.IsLoaded());

    // Going on with Yes at the save question: both messages, nothing saved, and it closes.
    dialogs.ExpectMessage(question, ui::vbNo);
    dialogs.ExpectMessage("Salvar as alterações?", ui::vbYes);
    dialogs.ExpectMessage(kEnderecoLongo).WithTitle("Refazer - Máximo: 80 caracteres");
    dialogs.ExpectMessage("Límite de caracteres ultrapassados as alterações não serão gravadas.")
        .WithTitle("Máximo: 80 caracteres")
        .WithStyle(ui::vbCritical);
    tela.ComandoFechar.UserClick();
    EXPECT_FALSE(tela.IsLoaded());
    EXPECT_FALSE(Saved());
}

TEST_F(SettingsWindowTest, ClosingWithYesAndABadEditorTellsTwice) {
    TelaUsuario& tela = OpenWindow();
    tela.TextEditorTexto.SetText("C:\\Nada\\word.exe");
    // With Yes, the editor check fails and its message comes twice before the window closes
    // unsaved.
    dialogs.ExpectMessage("Salvar as alterações?", ui::vbYes);
    dialogs.ExpectMessage("O caminho para editor de texto 'C:\\Nada\\word.exe´não é válido.");
    dialogs.ExpectMessage("O caminho para editor de texto 'C:\\Nada\\word.exe´não é válido.");
    tela.UserClose();
    EXPECT_FALSE(tela.IsLoaded());
    EXPECT_FALSE(Saved());
}

TEST_F(SettingsWindowTest, BackupCommandLineOpensInNotepad) {
    // Notepad is made to exist at the path the window starts.
    Program("C:\\WINDOWS\\system32\\notepad.exe");
    TelaUsuario& tela = OpenWindow();
    // No starts nothing.
    dialogs.ExpectMessage("Deseja editar a linha de comando?", ui::vbNo)
        .WithTitle("Configuração de backup do banco de dados")
        .WithStyle(ui::vbYesNo);
    tela.CmdBackup.UserClick();
    EXPECT_TRUE(launcher.Started().empty());

    dialogs.ExpectMessage("Deseja editar a linha de comando?", ui::vbYes);
    tela.CmdBackup.UserClick();
    ASSERT_EQ(launcher.Started().size(), 1U);
    EXPECT_EQ(launcher.Started()[0].program, "C:\\WINDOWS\\system32\\notepad.exe");
    // The only argument is the command-line file in the program's KZN folder.
    EXPECT_EQ(launcher.Started()[0].arguments, std::vector<std::string>{fs::AppPath() + "\\KZN\\CmdBackup.kzn"});
}

TEST_F(SettingsWindowTest, EditorSearchStoresWhatItFindsButNotTheEdits) {
    // soffice.exe is created at the path the search is expected to return.
    Program("C:\\Office51\\soffice.exe");
    TelaUsuario& tela = OpenWindow();
    tela.TextSegUsuario.SetText("Bruno Lima");
    // The search fills the box and saves at once, but the saved record keeps the default second
    // veterinarian, not the unsaved "Bruno Lima".
    tela.CmdProcWord.UserClick();
    EXPECT_EQ(tela.TextEditorTexto.Text(), "C:\\Office51\\soffice.exe");
    const common::RegistroClinica saved = SavedRecord();
    EXPECT_EQ(vb::Trim(saved.EditorTexto.Value()), "C:\\Office51\\soffice.exe");
    EXPECT_EQ(vb::Trim(saved.NomeVeterinario2.Value()), "2º Veterinário");
}

// The expected code and what unlocks it.
TEST_F(SettingsWindowTest, ExpectedCodeComesFromTheUserOrTheRegistrationNumber) {
    struct Case {
        std::string senha;
        std::string crmv;
        std::int64_t expected;
    };
    // A positive access code wins. Zero, a negative code or an empty one falls back to the number
    // the registration number ends in, and a registration number with no such number gives 0.
    // 54321 does not fit in 16 bits, yet it comes through intact.
    const std::vector<Case> cases = {
        {"", "CRMV-SP 12345", 12345},
        {"4321", "CRMV-SP 12345", 4321},
        {"54321", "CRMV-SP 12345", 54321},  // past the 16-bit range
        {"0", "CRMV-SP 12345", 12345},
        {"-7", "CRMV-SP 12345", 12345},
        {"", "123", 123},
        {"", "CRMV-SP", 0},
    };
    for (const Case& c : cases) {
        Modulo().DadosClinica.SenhaContabilidade = c.senha;
        Modulo().DadosClinica.CrmvVeterinario1 = c.crmv;
        EXPECT_EQ(common::SenhaEsperada(), c.expected) << c.senha << " / " << c.crmv;
    }
}

TEST_F(SettingsWindowTest, OnlyANumberOfTheExpectedValueUnlocks) {
    Modulo().DadosClinica.SenhaContabilidade = "54321";
    // Typed text counts by its numeric value: leading zeros, inner spaces and ".0" all match
    // 54321.
    for (const std::string typed : {"54321", "054321", " 54 321 ", "54321.0"}) {
        EXPECT_TRUE(common::SenhaConfere(typed)) << typed;
    }
    // Blank text, a different number, trailing letters and a comma decimal are refused.
    for (const std::string typed : {"", "   ", "54320", "54321abc", "abc", "54321,9"}) {
        EXPECT_FALSE(common::SenhaConfere(typed)) << typed;
    }
    // A registration number that ends in no number expects 0; an empty entry still fails.
    Modulo().DadosClinica.SenhaContabilidade = "";
    Modulo().DadosClinica.CrmvVeterinario1 = "CRMV-SP";
    EXPECT_FALSE(common::SenhaConfere(""));
    EXPECT_FALSE(common::SenhaConfere("xyz"));
}

class AccessCodeChangeTest : public SettingsWindowTest {
protected:
    void ExpectOldCode(const std::optional<std::string>& answer) {
        // The old code is asked in a masked box with an empty default.
        dialogs.ExpectInput("Senha antiga:", answer).WithTitle("Alteração de senha").WithDefault("").Masked();
    }
    void ExpectNewCode(const std::optional<std::string>& answer) {
        dialogs.ExpectInput("Nova senha", answer).WithTitle("Digite nova senha com 5 números").Masked();
    }
    void ExpectConfirmation(const std::optional<std::string>& answer) {
        dialogs.ExpectInput("Nova senha", answer).WithTitle("Confirme o valor da nova senha").Masked();
    }
    void ExpectDone() { dialogs.ExpectMessage("Salve as alterações para confirmar").WithTitle("Alteração da senha"); }
    // Returns the raw field, padding included, so the tests can see its five-character width.
    std::string Code() const { return Modulo().DadosClinica.SenhaContabilidade.Value(); }
};

TEST_F(AccessCodeChangeTest, NewCodeTakesEffectAtOnceAndReachesTheFileOnlyWithASave) {
    TelaUsuario& tela = OpenWindow();
    // "0012345" matches the expected 12345, which comes from the registration number while no code
    // is set.
    ExpectOldCode("0012345");
    ExpectNewCode(" 4321 ");
    ExpectConfirmation("4321");
    ExpectDone();
    tela.CmdAlterarSenha.UserClick();

    // The new code is stored left-aligned in the five-character field, so " 4321 " becomes "4321
    // ", and it matches at once in memory.
    EXPECT_EQ(Code(), "4321 ");
    EXPECT_TRUE(common::SenhaConfere("4321"));
    EXPECT_FALSE(Saved());
    // Only the save carries the new code to the file.
    tela.ComandoGravar.UserClick();
    EXPECT_EQ(SavedRecord().SenhaContabilidade.Value(), "4321 ");
}

TEST_F(AccessCodeChangeTest, WrongEmptyOrCancelledOldCodeChangesNothing) {
    TelaUsuario& tela = OpenWindow();
    // A wrong value, an empty one and a cancelled box each end with the same message.
    for (const std::optional<std::string>& old :
         {std::optional<std::string>("12344"), std::optional<std::string>(""), std::optional<std::string>()}) {
        ExpectOldCode(old);
        dialogs.ExpectMessage("Valor não confere").WithTitle("Alteração de senha").WithStyle(ui::vbOKOnly);
        tela.CmdAlterarSenha.UserClick();
    }
    // The code stays blank, so the expected value is still 12345.
    EXPECT_EQ(vb::Trim(Code()), "");
}

TEST_F(AccessCodeChangeTest, NewCodeMustBeAPositiveNumberOfAtMostFiveDigits) {
    TelaUsuario& tela = OpenWindow();
    // Cancelled, empty, non-numeric, negative, fractional-below-one and six-digit answers are all
    // refused with "valor inválido".
    for (const std::optional<std::string>& nova :
         {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("abc"),
          std::optional<std::string>("12ab"), std::optional<std::string>("-5"), std::optional<std::string>("0.4"),
          std::optional<std::string>("100000")}) {
        ExpectOldCode("12345");
        ExpectNewCode(nova);
        dialogs.ExpectMessage("valor inválido").WithTitle("Quorval").WithStyle(ui::vbOKOnly);
        tela.CmdAlterarSenha.UserClick();
    }
    EXPECT_EQ(vb::Trim(Code()), "");

    // Rounded half to even, and five digits fill the field.
    ExpectOldCode("12345");
    // 2.5 rounds to 2, so the confirmation "2" matches, and the field holds "2    ".
    ExpectNewCode("2.5");
    ExpectConfirmation("2");
    ExpectDone();
    tela.CmdAlterarSenha.UserClick();
    EXPECT_EQ(Code(), "2    ");
    // The old code is now 2.
    ExpectOldCode("2");
    ExpectNewCode("99999");
    ExpectConfirmation("99999");
    ExpectDone();
    tela.CmdAlterarSenha.UserClick();
    EXPECT_EQ(Code(), "99999");
}

TEST_F(AccessCodeChangeTest, DifferingConfirmationAsksBothAgainOrGivesUp) {
    TelaUsuario& tela = OpenWindow();
    // A differing confirmation offers Retry, which asks for the new code and its confirmation
    // again without the old one. Cancel, here after a cancelled confirmation, keeps the previous
    // code.
    ExpectOldCode("12345");
    ExpectNewCode("111");
    ExpectConfirmation("112");
    dialogs.ExpectMessage("Os valores digitados não conferem", ui::vbRetry)
        .WithTitle("Alteração da senha")
        .WithStyle(ui::vbRetryCancel);
    ExpectNewCode("222");
    ExpectConfirmation("222");
    ExpectDone();
    tela.CmdAlterarSenha.UserClick();
    EXPECT_EQ(Code(), "222  ");

    ExpectOldCode("222");
    ExpectNewCode("333");
    ExpectConfirmation(std::nullopt);
    dialogs.ExpectMessage("Os valores digitados não conferem", ui::vbCancel);
    tela.CmdAlterarSenha.UserClick();
    EXPECT_EQ(Code(), "222  ");
}

}  // namespace
