// The leaflet import: a text file becomes a new drug, to be completed and classified.

#include "druginfo/leaflet_window.h"

#include "common/file_prompts.h"
#include "platform/fs/textfile.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/text.h"

namespace druginfo {

std::string TextoDaBula(std::string_view conteudo) {
    std::string bula;
    std::size_t inicio = 0;
    while (inicio < conteudo.size()) {
        const std::size_t fim = conteudo.find('\r', inicio);
        const std::string_view linha =
            conteudo.substr(inicio, fim == std::string_view::npos ? std::string_view::npos : fim - inicio);
        if (bula.empty())
            bula = linha;
        else
            bula += "\r\n" + std::string(linha);
        if (fim == std::string_view::npos) break;
        inicio = fim + 1;
        if (inicio < conteudo.size() && conteudo[inicio] == '\n') ++inicio;
    }
    return bula;
}

std::string NomeDaBula(std::string_view caminho) {
    const std::string semExtensao = vb::Left(caminho, vb::Len(caminho) - 4);
    const std::string final = vb::Right(semExtensao, 35);
    const int barra = vb::InStrRev(final, "\\");
    return barra > 0 ? vb::Mid(final, barra + 1) : final;
}

void Bulas::MenuBula_Click() {
    const std::string arquivo =
        common::LocalizarDiretorioArquivo("Nome e localização do arquivo (formato txt", "Bula.txt");
    if (vb::Len(arquivo) < 5 || vb::UCase(vb::Right(arquivo, 4)) != ".TXT") return;

    std::string conteudo;
    const bool lida = ui::ReportErrors("MenuBula_Click", [&] {
        // The whole file is read before the drug is begun: a file that cannot be read adds nothing.
        fs::TextFile bula(arquivo, fs::TextFile::Mode::Input);
        conteudo = bula.ReadToEnd();
    });
    if (!lida) return;
    const bool acrescentada = ui::ReportErrors("MenuBula_Click", [&] {
        Data1.Recordset().AddNew();
        TextBula.SetText(TextoDaBula(conteudo));
        // The engine numbers the new drug as it is added; storing it keeps that code.
        Data1.UpdateRecord();
    });
    if (!acrescentada) return;
    vb::ResumeNext([&] { txtNome.SetText(NomeDaBula(arquivo)); });
    ui::MsgBox("1) Preencher os campos laboratório e linha\r\n2) Salvar o registro\r\n3) Classificar o medicamento.",
               ui::vbInformation + ui::vbOKOnly, "Procedimentos seguintes:");
}

}  // namespace druginfo
