#include "common/documents/editor.h"

#include "common/clinic_settings.h"
#include "common/module_state.h"
#include "platform/fs/files.h"
#include "platform/shell/environ.h"
#include "platform/shell/launcher.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/errors.h"
#include "platform/vb/text.h"

#include <exception>
#include <optional>
#include <string_view>
#include <vector>

namespace common {
namespace {

// The name (as it stands on disk) that a search by the full path finds, or "" for a blank
// path or when no ordinary file lies there. A drive that cannot be read raises.
std::string NomeEncontrado(std::string_view caminho) {
    // A pattern would find some other file and pass it off as the program.
    if (caminho.empty() || caminho.find_first_of("*?") != std::string_view::npos) return {};
    const std::vector<std::string> nomes = fs::DirList(caminho);
    return nomes.empty() ? std::string() : nomes.front();
}

bool Presente(std::string_view caminho, std::string_view nomeEmMaiusculas) {
    return vb::UCase(NomeEncontrado(caminho)) == nomeEmMaiusculas;
}

void Inicia(const std::string& programa, const std::string& documento) {
    shell::Shell(programa, {documento}, shell::WindowStyle::NormalFocus);
}

std::string EditorConfigurado() { return vb::Trim(Modulo().DadosClinica.EditorTexto.Value()); }

bool AbreNoNotepad(const std::string& documento) {
    const std::string windir = shell::Environ("windir");
    for (const std::string& programa : {windir + "\\system32\\notepad.exe", windir + "\\NOTEPAD.EXE"}) {
        if (Presente(programa, "NOTEPAD.EXE")) {
            Inicia(programa, documento);
            return true;
        }
    }
    return false;
}

struct Candidato {
    std::string caminho;
    std::string_view nome;
};

// The first candidate present under its own name; a drive that cannot be read raises.
std::optional<std::string> PrimeiroPresente(const std::vector<Candidato>& candidatos) {
    for (const Candidato& candidato : candidatos) {
        if (Presente(candidato.caminho, candidato.nome)) return candidato.caminho;
    }
    return std::nullopt;
}

std::vector<Candidato> WordNoDiscoC(const std::string& pf) {
    constexpr std::string_view word = "WINWORD.EXE";
    return {
        {"C:\\WINWORD\\WINWORD.EXE", word},
        {"C:\\MSOffice\\Winword\\Winword.exe", word},
        {"C:\\MSOffice\\OFFICE11\\Winword.exe", word},
        {pf + "\\WINWORD\\WINWORD.EXE", word},
        {pf + "\\MsOffice\\WINWORD\\WINWORD.EXE", word},
        {pf + "\\MsOffice\\OFFICE11\\WINWORD.EXE", word},
        {pf + "\\MsOffice\\WINWORD.EXE", word},
        {pf + "\\Microsoft Office\\Office\\WINWORD.EXE", word},
        {pf + "\\Microsoft Office\\Winword\\WINWORD.EXE", word},
        {pf + "\\Microsoft Office\\Office10\\WINWORD.EXE", word},
        {pf + "\\Microsoft Office\\Office11\\WINWORD.EXE", word},
    };
}

std::vector<Candidato> WordNoDiscoD() {
    constexpr std::string_view word = "WINWORD.EXE";
    return {
        {"D:\\WINWORD\\WINWORD.EXE", word},
        {"D:\\MSOffice\\Winword\\Winword.exe", word},
        {"D:\\MSOffice\\OFFICE11\\Winword.exe", word},
        {"D:\\Arquivos de Programas\\WINWORD\\WINWORD.EXE", word},
        {"D:\\Arquivos de Programas\\MsOffice\\WINWORD\\WINWORD.EXE", word},
        {"D:\\Arquivos de Programas\\MsOffice\\OFFICE11\\WINWORD.EXE", word},
        {"D:\\Arquivos de Programas\\MsOffice\\WINWORD.EXE", word},
        {"D:\\Arquivos de Programas\\Microsoft Office\\Office\\WINWORD.EXE", word},
        {"D:\\Arquivos de Programas\\Microsoft Office\\Winword\\WINWORD.EXE", word},
        {"D:\\Arquivos de Programas\\Microsoft Office\\Office10\\WINWORD.EXE", word},
        {"D:\\Arquivos de Programas\\Microsoft Office\\Office11\\WINWORD.EXE", word},
    };
}

std::vector<Candidato> OutrosEditores(const std::string& pf) {
    return {
        {"C:\\Office51\\soffice.exe", "SOFFICE.EXE"},
        {pf + "\\program\\ooowriter.exe", "OOOWRITER.EXE"},
        {pf + "\\EasyOffice 2001\\EasyWord.exe", "EASYWORD.EXE"},
    };
}

std::optional<std::string> PrimeiroPresenteNoEstagio(const std::vector<Candidato>& candidatos) {
    try {
        return PrimeiroPresente(candidatos);
    } catch (const vb::RuntimeError&) {
        // A search on a drive that cannot be read ends this stage only.
        return std::nullopt;
    }
}

}  // namespace

void AbreNoEditor(const std::string& caminhoDocumento, bool forcaNotepad) {
    // Each place that fails, or cannot even be examined, hands over to the next.
    if (forcaNotepad || vb::UCase(vb::Right(caminhoDocumento, 3)) == "TXT") {
        try {
            if (AbreNoNotepad(caminhoDocumento)) return;
        } catch (const vb::RuntimeError&) {
            // Notepad failed: the editor is tried next.
        }
    }
    try {
        if (EditorValido()) {
            Inicia(EditorConfigurado(), caminhoDocumento);
            return;
        }
    } catch (const vb::RuntimeError&) {
        // The configured editor failed: WordPad is tried next.
    }
    const std::string pf = shell::Environ("PROGRAMFILES");
    for (const std::string& wordpad :
         {pf + "\\Acessórios\\WORDPAD.EXE", pf + "\\Windows NT\\Acessórios\\wordpad.exe"}) {
        try {
            Inicia(wordpad, caminhoDocumento);
            return;
        } catch (const vb::RuntimeError&) {
            // This WordPad is not there: the next place is tried.
        }
    }
    ui::MsgBox("Inicie-o e abra o arquivo " + caminhoDocumento, ui::vbCritical + ui::vbOKOnly,
               "O Quorval não conseguiu ativar o seu editor de texto");
}

bool EditorValido() {
    try {
        return vb::UCase(vb::Right(NomeEncontrado(EditorConfigurado()), 3)) == "EXE";
    } catch (const vb::RuntimeError&) {
        // A path that cannot be examined names no editor.
        return false;
    }
}

void ProcuraWord() {
    try {
        if (Presente(EditorConfigurado(), "WINWORD.EXE")) return;
    } catch (const vb::RuntimeError&) {
        // A setting that cannot be examined: the fixed places are searched.
    }

    const std::string pf = shell::Environ("PROGRAMFILES");
    std::optional<std::string> encontrado = PrimeiroPresenteNoEstagio(WordNoDiscoC(pf));
    if (!encontrado) encontrado = PrimeiroPresenteNoEstagio(WordNoDiscoD());
    if (!encontrado) {
        if (!ui::ReportErrors("ProcuraWord", [&] { encontrado = PrimeiroPresente(OutrosEditores(pf)); })) return;
    }
    if (!encontrado) return;

    Modulo().DadosClinica.EditorTexto = *encontrado;
    // On a failed save the hit stays in EditorTexto.
    ui::ReportErrors("ProcuraWord", [] { SaveClinicSettings(); });
}

}  // namespace common
