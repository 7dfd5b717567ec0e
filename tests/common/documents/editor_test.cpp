/*
 * Tests the choice of program that AbreNoEditor makes for a document, the check EditorValido makes
 * on the configured editor, and the search ProcuraWord makes for a word processor to store in the
 * clinic settings. EditorTest installs the emulated system's programs and sends every launch to a
 * RecordingLauncher through ScopedLauncher, so each test compares the commands started in order
 * instead of running them. Programs are made present or absent by writing or killing files under
 * the throw-away root. ProcuraWordTest starts from the default settings and reads the stored
 * editor back through a freshly loaded module.
 */
#include <gtest/gtest.h>

#include "common/clinic_settings.h"
#include "common/documents/editor.h"
#include "common/module_state.h"
#include "documents_fixture.h"
#include "platform/fs/files.h"
#include "platform/shell/environ.h"
#include "platform/shell/launcher.h"
#include "platform/shell/recorder.h"
#include "platform/shell/standins.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/errors.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using common::Modulo;

// Sets an environment variable for the scope's lifetime.
class ScopedVariable {
public:
    // The earlier value, if there is one, is saved before it is overwritten, so the destructor can
    // restore it or unset the variable. Copying is deleted so that only one object restores. The
    // name pointer is kept as it is given, so it must outlive the object.
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        if (const char* before = std::getenv(name)) before_ = before;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() {
        if (before_)
            setenv(name_, before_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> before_;
};

// The emulated Windows install with its stand-in programs; what is started is recorded.
class EditorTest : public DocumentsTest {
protected:
    // Puts the system programs in place, so the Notepad() and WordPad() paths exist until a test
    // kills them.
    EditorTest() { shell::InstallStandIns(); }

    // These paths follow the emulated environment, so changing PROGRAMFILES moves WordPad() and
    // every ProgramFiles() path.
    static std::string Windir() { return shell::Environ("windir"); }
    static std::string ProgramFiles() { return shell::Environ("PROGRAMFILES"); }
    static std::string Notepad() { return Windir() + "\\system32\\notepad.exe"; }
    static std::string WordPad() { return ProgramFiles() + "\\Acessórios\\WORDPAD.EXE"; }

    // A program file (its folders made as needed).
    static void Instala(const std::string& caminho) {
        std::filesystem::path host = fs::HostPath(caminho);
        std::filesystem::create_directories(host.parent_path());
        // Only the file's presence matters; its contents are never run by the recorder.
        WriteBytes(caminho, "programa");
    }

    static void Configura(const std::string& editor) { Modulo().DadosClinica.EditorTexto = editor; }

    std::vector<shell::Command> Iniciados() const { return launcher.Started(); }

    // The document is a single argument even when it contains blanks, and it is started in a
    // normal window with focus.
    static shell::Command Comando(const std::string& programa, const std::string& documento) {
        return {programa, {documento}, shell::WindowStyle::NormalFocus};
    }

    shell::RecordingLauncher launcher;
    shell::ScopedLauncher scope{launcher};
};

// The type comes from the last three letters alone, so "listatxt" with no dot also counts as text.
// Text goes to Notepad even when the configured editor is valid.
TEST_F(EditorTest, TextDocumentsOpenInNotepadEvenWithAnEditorConfigured) {
    Instala("C:\\Editores\\editor.exe");
    Configura("C:\\Editores\\editor.exe");
    // Only the last three letters count, in any case and with or without a dot.
    for (const std::string documento :
         {"C:\\Impressos\\Etiquetas.txt", "C:\\Impressos\\lista.TxT", "C:\\Impressos\\listatxt"}) {
        launcher.Clear();
        common::AbreNoEditor(documento, false);
        EXPECT_EQ(Iniciados(), std::vector{Comando(Notepad(), documento)}) << documento;
    }
}

// With the second argument true, an rtf also goes to Notepad.
TEST_F(EditorTest, ForcedNotepadOpensAnRtfDocument) {
    common::AbreNoEditor("C:\\Impressos\\receita.rtf", true);
    EXPECT_EQ(Iniciados(), std::vector{Comando(Notepad(), "C:\\Impressos\\receita.rtf")});
}

// When the system32 copy is missing, the copy directly in the Windows folder is used.
TEST_F(EditorTest, NotepadInTheWindowsFolderItselfServesWhenSystem32HasNone) {
    fs::Kill(Notepad());
    Instala(Windir() + "\\NOTEPAD.EXE");
    common::AbreNoEditor("C:\\Impressos\\Etiquetas.txt", false);
    EXPECT_EQ(Iniciados(), std::vector{Comando(Windir() + "\\NOTEPAD.EXE", "C:\\Impressos\\Etiquetas.txt")});
}

// Without Notepad, a text document goes to the configured editor; with no editor set, it goes to
// WordPad. Both launches are recorded in the same list.
TEST_F(EditorTest, WithoutNotepadATextDocumentGoesToTheEditorThenToWordPad) {
    fs::Kill(Notepad());
    Instala("C:\\Editores\\editor.exe");
    Configura("C:\\Editores\\editor.exe");
    common::AbreNoEditor("C:\\Impressos\\Etiquetas.txt", false);
    Configura("");
    common::AbreNoEditor("C:\\Impressos\\Etiquetas.txt", false);
    EXPECT_EQ(Iniciados(), (std::vector{Comando("C:\\Editores\\editor.exe", "C:\\Impressos\\Etiquetas.txt"),
                                        Comando(WordPad(), "C:\\Impressos\\Etiquetas.txt")}));
}

// Leading blanks are trimmed from the setting, and the document path with blanks is still passed
// as one argument.
TEST_F(EditorTest, ConfiguredEditorIsTrimmedAndGetsAPathWithBlanksAsOneArgument) {
    Instala("C:\\Meus Programas\\Editor.EXE");
    Configura("   C:\\Meus Programas\\Editor.EXE");
    const std::string documento = ProgramFiles() + "\\Quorval\\kzn\\modelo de carta.rtf";
    common::AbreNoEditor(documento, false);
    EXPECT_EQ(Iniciados(), std::vector{Comando("C:\\Meus Programas\\Editor.EXE", documento)});
}

TEST_F(EditorTest, EditorValidoWantsAPresentProgramEndingInExe) {
    Instala("C:\\Editores\\editor.exe");
    Instala("C:\\Editores\\abre.bat");
    std::filesystem::create_directories(fs::HostPath("C:\\Editores\\pasta.exe"));
    // An editor is valid only if it is an existing file, not a folder, that ends in .exe and has
    // no wildcard; letter case and trailing blanks do not count.
    const std::vector<std::pair<std::string, bool>> casos = {
        {"", false},
        {"C:\\Editores\\sumiu.exe", false},
        {"C:\\Editores\\abre.bat", false},
        {"C:\\Editores\\pasta.exe", false},
        {"C:\\Editores\\*.exe", false},
        {"C:\\Editores\\editor.exe", true},
        {"c:\\editores\\EDITOR.EXE  ", true},
    };
    for (const auto& [editor, valido] : casos) {
        Configura(editor);
        EXPECT_EQ(common::EditorValido(), valido) << editor;
    }
    // An invalid editor is passed over, so the rtf goes to WordPad.
    Configura("C:\\Editores\\abre.bat");
    common::AbreNoEditor("C:\\Impressos\\receita.rtf", false);
    EXPECT_EQ(Iniciados(), std::vector{Comando(WordPad(), "C:\\Impressos\\receita.rtf")});
}

TEST_F(EditorTest, WordPadsSecondPlaceServesWithoutAMessage) {
    fs::Kill(WordPad());
    // WordPad's second location is used with no box queued.
    const std::string segundo = ProgramFiles() + "\\Windows NT\\Acessórios\\wordpad.exe";
    Instala(segundo);
    common::AbreNoEditor("C:\\Impressos\\receita.rtf", false);
    EXPECT_EQ(Iniciados(), std::vector{Comando(segundo, "C:\\Impressos\\receita.rtf")});
}

TEST_F(EditorTest, NothingToStartTellsTheUserAndReturns) {
    fs::Kill(WordPad());
    fs::Kill(Notepad());
    // When no program is found, a critical box shows the document's path and nothing is started.
    dialogs.ExpectMessage("Inicie-o e abra o arquivo C:\\Impressos\\Etiquetas.txt")
        .WithTitle("O Quorval não conseguiu ativar o seu editor de texto")
        .WithStyle(ui::vbCritical + ui::vbOKOnly);
    common::AbreNoEditor("C:\\Impressos\\Etiquetas.txt", false);
    EXPECT_TRUE(Iniciados().empty());
}

// The real launcher over the stand-ins: WordPad's stand-in hands the document to the host's
// word processor, and without one the user is told, not the terminal.
TEST_F(EditorTest, AHostWithoutAWordProcessorGetsTheMessage) {
    // The real launcher replaces the recorder for this test. PATH holds only the empty bin folder,
    // so no word processor is found and the box appears.
    shell::HostLauncher host;
    const shell::ScopedLauncher real(host);
    const std::filesystem::path bin = root.Root() / "bin";
    std::filesystem::create_directories(bin);
    const ScopedVariable path("PATH", bin.string());
    dialogs.ExpectMessage("Inicie-o e abra o arquivo C:\\Impressos\\receita.rtf")
        .WithTitle("O Quorval não conseguiu ativar o seu editor de texto")
        .WithStyle(ui::vbCritical + ui::vbOKOnly);
    common::AbreNoEditor("C:\\Impressos\\receita.rtf", false);

    // The fake word processor first on the path; the recorder needs the system's tools.
    testing_shell::MakeRecorder(bin / "libreoffice", root.Root() / "libreoffice");
    // The recorder script is found first on PATH, and the system folders are added after it for
    // the tools the script runs.
    const ScopedVariable withTools("PATH", bin.string() + ":/usr/bin:/bin");
    common::AbreNoEditor("C:\\Impressos\\receita.rtf", false);
    const auto received = testing_shell::AwaitRecord(root.Root() / "libreoffice");
    ASSERT_TRUE(received.has_value());
    // The last argument the host program received is the document's host path, translated from its
    // Windows form.
    EXPECT_EQ(received->back(), fs::HostPath("C:\\Impressos\\receita.rtf").string());
}

// ProcuraWord: what it stores is what the settings file holds at the next start.
class ProcuraWordTest : public EditorTest {
protected:
    // The settings start from the defaults, so no editor is configured and no settings file exists
    // yet.
    ProcuraWordTest() { common::DadosPadrao(); }

    bool ArquivoDeConfiguracao() const { return std::filesystem::exists(root.ProgramFolder() / "dadosp.cfg"); }

    // Resetting the module and loading the settings again makes the result come from the saved
    // file, not from memory.
    static std::string EditorGuardado() {
        common::ReiniciaModulo();
        common::Personalizar();
        return vb::Trim(Modulo().DadosClinica.EditorTexto.Value());
    }
};

TEST_F(ProcuraWordTest, FirstWordOfTheListIsStoredAndSaved) {
    // Three Word copies are present, and the one at C:\WINWORD wins. The stored path is in upper
    // case even though the file name is lower case.
    Instala(ProgramFiles() + "\\Microsoft Office\\Office11\\WINWORD.EXE");
    Instala("C:\\WINWORD\\winword.exe");
    Instala("D:\\WINWORD\\WINWORD.EXE");
    const common::RegistroClinica antes = Modulo().DadosClinica;
    common::ProcuraWord();
    EXPECT_EQ(vb::Trim(Modulo().DadosClinica.EditorTexto.Value()), "C:\\WINWORD\\WINWORD.EXE");
    // The rest of the record stays clear in memory.
    EXPECT_EQ(Modulo().DadosClinica.NomeClinica, antes.NomeClinica);
    EXPECT_EQ(EditorGuardado(), "C:\\WINWORD\\WINWORD.EXE");
}

TEST_F(ProcuraWordTest, DriveDIsSearchedOnlyWithoutWordOnC) {
    // The Word on D: is chosen over the suite on C:, so D: is searched before the other office
    // programs.
    Instala("D:\\Arquivos de Programas\\Microsoft Office\\Office10\\WINWORD.EXE");
    Instala("C:\\Office51\\soffice.exe");
    common::ProcuraWord();
    EXPECT_EQ(EditorGuardado(), "D:\\Arquivos de Programas\\Microsoft Office\\Office10\\WINWORD.EXE");
}

TEST_F(ProcuraWordTest, OtherOfficeWritersComeLast) {
    // With both writers present, ooowriter.exe is the one stored.
    Instala(ProgramFiles() + "\\EasyOffice 2001\\EasyWord.exe");
    Instala(ProgramFiles() + "\\program\\ooowriter.exe");
    common::ProcuraWord();
    EXPECT_EQ(EditorGuardado(), ProgramFiles() + "\\program\\ooowriter.exe");
}

TEST_F(ProcuraWordTest, AnUnreadableDriveDEndsOnlyItsOwnStage) {
    // The ejected D: drive brings up no box; the search goes on and finds the suite on C:.
    root.EjectDisk('D');
    Instala("C:\\Office51\\soffice.exe");
    common::ProcuraWord();
    EXPECT_EQ(EditorGuardado(), "C:\\Office51\\soffice.exe");
}

TEST_F(ProcuraWordTest, WordAlreadyConfiguredOrNothingFoundChangesNothing) {
    // A Word already configured is kept even though a suite is present. Later, with an editor that
    // is not Word and nothing to find, the setting is also kept and no settings file is written.
    Instala("C:\\Office51\\soffice.exe");
    Instala("C:\\Word\\WinWord.exe");
    Configura("C:\\Word\\WinWord.exe");
    common::ProcuraWord();
    EXPECT_EQ(vb::Trim(Modulo().DadosClinica.EditorTexto.Value()), "C:\\Word\\WinWord.exe");

    fs::Kill("C:\\Office51\\soffice.exe");
    Configura("C:\\Editores\\editor.exe");
    common::ProcuraWord();
    EXPECT_EQ(vb::Trim(Modulo().DadosClinica.EditorTexto.Value()), "C:\\Editores\\editor.exe");
    EXPECT_FALSE(ArquivoDeConfiguracao());
}

TEST_F(ProcuraWordTest, AnUnreadableProgramsFolderIsReportedInTheLastStage) {
    // PROGRAMFILES on a drive that is not ready ends the search with a critical DiskNotReady box,
    // and nothing is stored or saved.
    const ScopedVariable programFiles("PROGRAMFILES", "A:\\Arquivos de Programas");
    dialogs.ExpectMessage("Aviso: " + vb::ErrorDescription(vb::err::DiskNotReady))
        .WithTitle("Rotina ProcuraWord")
        .WithStyle(ui::vbCritical);
    const std::string antes = Modulo().DadosClinica.EditorTexto.Value();
    common::ProcuraWord();
    EXPECT_EQ(Modulo().DadosClinica.EditorTexto.Value(), antes);
    EXPECT_FALSE(ArquivoDeConfiguracao());
}

TEST_F(ProcuraWordTest, AFailedSaveKeepsTheHitAndTheRecordClear) {
    // A folder where the settings file should be makes the save fail with PathFileAccessError. The
    // editor found is still set in memory, and every other field of the record is unchanged.
    std::filesystem::create_directory(root.ProgramFolder() / "dadosp.cfg");
    Instala("C:\\Office51\\soffice.exe");
    const common::RegistroClinica antes = Modulo().DadosClinica;
    dialogs.ExpectMessage("Aviso: " + vb::ErrorDescription(vb::err::PathFileAccessError))
        .WithTitle("Rotina ProcuraWord")
        .WithStyle(ui::vbCritical);
    common::ProcuraWord();
    common::RegistroClinica esperado = antes;
    esperado.EditorTexto = "C:\\Office51\\soffice.exe";
    EXPECT_EQ(Modulo().DadosClinica, esperado);
}

}  // namespace
