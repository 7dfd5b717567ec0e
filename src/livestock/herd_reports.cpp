/*
 * Writes three RTF listings of the cattle belonging to the owner and farm picked in the cattle
 * window: fertility, milk production and health. Each public function fills a Relatorio
 * description and passes it to Escreve. Escreve reads the two combo texts and finds the starting
 * row with Posiciona. Lista then walks forward from that row and keeps the lines that the report's
 * regra returns. The document adds a title, the clinic's city and date, a header, star rules and
 * the veterinarian's signature. It is written to a fixed file and opened in the editor.
 */
#include "livestock/herd_reports.h"

#include "common/dates.h"
#include "common/documents/editor.h"
#include "common/documents/rtf_services.h"
#include "common/module_state.h"
#include "livestock/cattle_rules.h"
#include "livestock/cattle_window.h"
#include "livestock/herd_values.h"
#include "platform/fs/textfile.h"
#include "platform/rtf/writer.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/clock.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetext.h"
#include "platform/vb/errors.h"
#include "platform/vb/like.h"
#include "platform/vb/text.h"

#include <exception>
#include <functional>
#include <optional>
#include <vector>

namespace livestock {

namespace {

// A null flag lists as "Não", the same as false.
std::string SimNao(const vb::Variant& marca) { return !marca.IsNull() && vb::CBool(marca) ? "Sim" : "Não"; }

std::optional<long long> DiasAteHoje(const vb::Variant& data) {
    // A value that does not parse as a date gives nothing, and callers then leave the row out or
    // the interval blank.
    const std::optional<vb::Date> lida = vb::ParseDate(vb::TextOrEmpty(data));
    if (!lida) return std::nullopt;
    // Counts days from the date up to today, so a date in the future gives a negative count.
    return vb::DateDiff("d", *lida, vb::Today());
}

// Cells joined by one blank, escaped for the document, then the paragraph's end.
std::string Linha(const std::vector<std::string>& celulas) {
    std::string linha;
    for (const std::string& celula : celulas) {
        if (!linha.empty()) linha += ' ';
        linha += celula;
    }
    // Escaping happens after the join, so the cells are padded by the plain-text width.
    // {"Ana","12"} becomes "Ana 12\par".
    return rtf::Escape(linha) + "\\par";
}

struct Relatorio {
    const char* arquivo;
    const char* rotina;
    const char* titulo;
    int pausas;  // pieces "\pard\par\par" after the title
    int estrelasTopo;
    int estrelasBase;
    bool releVisao;    // re-reads Bovino2 first
    bool avisaBusca;   // tells when the owner or the farm is not found
    bool buscaAntes;   // searches before the document is created
    bool donoAparado;  // the walk tests the owner text trimmed
    const char* cabecalho;
    // The listing line of the row, or nothing to leave it out.
    std::function<std::optional<std::string>(ui::DataRecordset&)> regra;
};

// The owner's row, then the farm's when the owner's lies on another farm; false when either
// search finds nothing.
bool Posiciona(ui::DataRecordset& bovinos, const std::string& dono, const std::string& fazenda, bool avisa) {
    // An empty recordset is both at EOF and at BOF; FindFirst is not tried then.
    if (bovinos.Eof() && bovinos.Bof()) {
        if (avisa) ui::MsgBox("Não encontrado proprietário", ui::vbOKOnly);
        return false;
    }
    bovinos.FindFirst("NOMEPROPRI LIKE ?", {vb::Variant(vb::LikeLiteral(dono) + "*")});
    if (bovinos.NoMatch()) {
        if (avisa) ui::MsgBox("Não encontrado proprietário", ui::vbOKOnly);
        return false;
    }
    if (ComecaCom(bovinos.Value("FAZENDA"), fazenda)) return true;
    bovinos.FindFirst("FAZENDA LIKE ?", {vb::Variant(vb::LikeLiteral(fazenda) + "*")});
    if (bovinos.NoMatch()) {
        if (avisa) ui::MsgBox("Não encontrado fazenda", ui::vbOKOnly);
        return false;
    }
    return true;
}

std::vector<std::string> Lista(const Relatorio& relatorio, ui::DataRecordset& bovinos, const std::string& dono,
                               const std::string& fazenda) {
    std::vector<std::string> linhas;
    if (!Posiciona(bovinos, dono, fazenda, relatorio.avisaBusca)) return linhas;
    // Only the walk uses the trimmed owner; Posiciona searched with the text as typed.
    const std::string donoDoPasso = relatorio.donoAparado ? vb::Trim(dono) : dono;
    for (; !bovinos.Eof(); bovinos.MoveNext()) {
        // The walk stops at the first row of another farm or owner, so only rows that lie together
        // after the found row are listed. This depends on Bovino2's row order.
        if (!ComecaCom(bovinos.Value("FAZENDA"), fazenda) || !ComecaCom(bovinos.Value("NOMEPROPRI"), donoDoPasso))
            break;
        if (std::optional<std::string> linha = relatorio.regra(bovinos)) linhas.push_back(std::move(*linha));
    }
    return linhas;
}

void Escreve(const Relatorio& relatorio, frmTelaBovi& janela) {
    try {
        const std::string dono = janela.ComboProprietario.Text();
        const std::string fazenda = janela.ComboFazenda.Text();
        if (relatorio.releVisao) janela.Bovino2.Refresh();
        ui::DataRecordset& bovinos = janela.Bovino2.Recordset();

        std::vector<std::string> linhas;
        // When the search fails, the list stays empty and the document is still written with its
        // header and star rules.
        if (relatorio.buscaAntes) linhas = Lista(relatorio, bovinos, dono, fazenda);
        fs::TextFile arquivo(relatorio.arquivo, fs::TextFile::Mode::Output);
        common::IniciaRtf(arquivo, true, true, true, true, true, common::papel::Carta);
        if (!relatorio.buscaAntes) linhas = Lista(relatorio, bovinos, dono, fazenda);

        const common::RegistroClinica& clinica = common::Modulo().DadosClinica;
        std::string hoje = vb::ShortDate(vb::Today());
        std::vector<std::string> pecas{
            "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fcharset0 Courier "
            "New;}{\\f1\\fnil\\fcharset0 "
            "Times New Roman;}}",
            relatorio.titulo + rtf::Escape(fazenda) + " DE " + rtf::Escape(dono) + "\\ulnone\\b0\\par",
        };
        for (int pausa = 0; pausa < relatorio.pausas; ++pausa) pecas.push_back("\\pard\\par\\par");
        pecas.push_back(rtf::Escape(vb::Trim(clinica.CidadeClinica.Value())) + ", " + common::DataPorExtenso(hoje));
        pecas.push_back("\\par\\par\\par");
        pecas.push_back(relatorio.cabecalho);
        pecas.push_back(std::string(relatorio.estrelasTopo, '*') + "\\par");
        for (std::string& linha : linhas) pecas.push_back(std::move(linha));
        pecas.push_back(std::string(relatorio.estrelasBase, '*') + "\\par");
        pecas.push_back("\\fs20\\par");
        pecas.push_back("\\par\\par\\par");
        pecas.push_back("\\pard\\qc " + rtf::Escape(vb::Trim(clinica.NomeVeterinario1.Value())));
        pecas.push_back("\\par " + rtf::Escape(vb::Trim(clinica.CrmvVeterinario1.Value())));
        pecas.push_back("\\par Médico Veterinário");
        pecas.push_back("\\par\\pard\\f1\\par}");

        std::string texto;
        // Each piece is preceded by CRLF, so the file begins with an empty line before the RTF
        // group.
        for (const std::string& peca : pecas) texto += "\r\n" + peca;
        arquivo.PrintLine(texto);
        common::FechaRtf(arquivo);
        arquivo.Close();
        // The file is closed before the editor opens it.
        common::AbreNoEditor(relatorio.arquivo, false);
    } catch (const std::exception& erro) {
        // Any failure is shown under the report's rotina name, and no editor is opened.
        ui::ErrorBox(erro, relatorio.rotina, kCaixaFalha);
    }
}

std::optional<std::string> LinhaFertilidade(ui::DataRecordset& bovino) {
    if (bovino.Value("NASCIMENTO").IsNull()) {
        // A row with no birth date gets a fixed date string written into the table before its age
        // is read.
        bovino.Edit();
        bovino.SetValue("NASCIMENTO", vb::Variant(std::string("11/11/1111")));
        bovino.Update();
    }
    const std::optional<long long> idade = DiasAteHoje(bovino.Value("NASCIMENTO"));
    if (!idade) return std::nullopt;
    std::string intervalo;
    const std::string parto = vb::TextOrEmpty(bovino.Value("DATAPARTO"));
    const std::string provavel = vb::TextOrEmpty(bovino.Value("PARTOPROVA"));
    // The birth interval is given only for females older than 720 days whose last calving and
    // expected calving are both filled in.
    if (*idade > 720 && vb::TextOrEmpty(bovino.Value("SEXO")) == "F" && !parto.empty() && !provavel.empty())
        intervalo = IntervaloPartos(parto, provavel);
    std::string linha = Linha({Celula(bovino.Value("NOMEANIMAL"), 13), Celula(bovino.Value("Numero"), 4),
                               Celula(bovino.Value("NASCIMENTO"), 10), Celula(bovino.Value("DATAPARTO"), 10),
                               Celula(bovino.Value("NUMEROPART"), 8), Celula(bovino.Value("DATACOBERT"), 10),
                               Celula(SimNao(bovino.Value("DIAGGEST")), 6), Celula(bovino.Value("Resultado"), 4),
                               Celula(bovino.Value("PARTOPROVA"), 10), Celula(intervalo, 11)});
    // The remark follows the interval without a blank.
    linha.insert(linha.size() - 4, rtf::Escape(Celula(bovino.Value("OBSERVACAO"), 10)));
    return linha;
}

std::optional<std::string> LinhaProdutividade(ui::DataRecordset& bovino) {
    const std::optional<long long> desdeParto = DiasAteHoje(bovino.Value("DATAPARTO"));
    // Females whose DATAPARTO parses and is fewer than 360 days back are listed. Rows with an
    // unreadable or empty calving date are left out.
    if (!ComecaCom(bovino.Value("SEXO"), "F") || !desdeParto || *desdeParto >= 360) return std::nullopt;
    return Linha({Celula(bovino.Value("NOMEANIMAL"), 13), Celula(bovino.Value("Numero"), 4),
                  Celula(bovino.Value("NASCIMENTO"), 10), Celula(bovino.Value("DATAPARTO"), 10),
                  Celula(bovino.Value("NUMEROPART"), 2), Celula(bovino.Value("DATACOBERT"), 10),
                  Celula(SimNao(bovino.Value("DIAGGEST")), 5), Celula(bovino.Value("Resultado"), 4),
                  Celula(bovino.Value("PARTOPROVA"), 10), Celula(bovino.Value("PRODPRIMBI"), 3),
                  Celula(bovino.Value("PRODSEGBIM"), 3), Celula(bovino.Value("PRODTERCBI"), 3),
                  Celula(bovino.Value("PRODQUARBI"), 3), Celula(bovino.Value("OBSERVACAO"), 11)});
}

std::optional<std::string> LinhaSanidade(ui::DataRecordset& bovino) {
    const std::string tuberculina = vb::TextOrEmpty(bovino.Value("RESTUBERCU"));
    // Only the codes P, N and S are spelled out; any other code lists as blank.
    const std::string leitura = tuberculina == "P"   ? "Positivo"
                                : tuberculina == "N" ? "Negativo"
                                : tuberculina == "S" ? "Suspeito"
                                                     : "";
    return Linha({Celula(bovino.Value("NOMEANIMAL"), 12), Celula(bovino.Value("Numero"), 5),
                  Celula(bovino.Value("NASCIMENTO"), 10), Celula(SimNao(bovino.Value("TUBERCULIN")), 7),
                  Celula(bovino.Value("DATATUBERC"), 10), Celula(leitura, 9),
                  Celula(SimNao(bovino.Value("BRUCELOSE")), 8), Celula(bovino.Value("DATABRUCEL"), 10),
                  Celula(bovino.Value("RESBRUCELO"), 9), Celula(bovino.Value("OBSERVACAO"), 11)});
}

}  // namespace

// vb::LSet pads the text with blanks or cuts it to exactly the width: "Mimosa" in 4 becomes
// "Mimo", and in 8 becomes "Mimosa" with two trailing blanks.
std::string Celula(const vb::Variant& valor, int largura) { return vb::LSet(vb::TextOrEmpty(valor), largura); }

std::string IntervaloPartos(std::string_view ultimoParto, std::string_view partoProvavel) {
    const std::optional<vb::Date> parto = vb::ParseDate(ultimoParto);
    const std::optional<vb::Date> provavel = vb::ParseDate(partoProvavel);
    if (!parto || !provavel) return {};
    // DateDiff "m" counts the month boundaries crossed between the two dates, not whole elapsed
    // months.
    return std::to_string(vb::DateDiff("m", *parto, *provavel)) + " meses";
}

void RelatorioFertilidade(frmTelaBovi& janela) {
    // Re-reads Bovino2 and reports a failed search. The search runs after the file is created, and
    // the owner is compared trimmed during the walk.
    Escreve({.arquivo = "C:\\IMPRESSOS\\RelatorioFertilidade.rtf",
             .rotina = "MenuFertilidade_Click",
             .titulo = "\\viewkind4\\uc1\\pard\\qc\\ul\\b\\f0\\fs20 FERTILIDADE DOS BOVINOS DA FAZENDA ",
             .pausas = 1,
             .estrelasTopo = 106,
             .estrelasBase = 106,
             .releVisao = true,
             .avisaBusca = true,
             .buscaAntes = false,
             .donoAparado = true,
             .cabecalho = "\\fs16 Animal        N\\'ba   Dt.Nasc.   Dt.Parto   N\\'ba Parto Cobertura  Toque  Res. "
                          "Part.Prov. Inter.Parto Observa\\'e7\\'e3o\\par",
             .regra = LinhaFertilidade},
            janela);
}

void RelatorioProdutividade(frmTelaBovi& janela) {
    // Searches before the file is created, and the top star rule is two stars shorter than the
    // bottom one.
    Escreve({.arquivo = "C:\\IMPRESSOS\\RelatorioProdutividade.rtf",
             .rotina = "MenuProdutividade_Click",
             .titulo = "\\viewkind4\\uc1\\pard\\qc\\ul\\b\\f0\\fs20 PRODUÇÃO LEITEIRA DA FAZENDA ",
             .pausas = 2,
             .estrelasTopo = 104,
             .estrelasBase = 106,
             .releVisao = true,
             .avisaBusca = true,
             .buscaAntes = true,
             .donoAparado = false,
             .cabecalho = "\\fs16 Animal        Nº   Nascimento Parto      Nº Cobertura  Toque Res. Parto Pv.  1ºb 2ºb "
                          "3ºb 4ºb Observações\\par",
             .regra = LinhaProdutividade},
            janela);
}

void RelatorioSanidade(frmTelaBovi& janela) {
    // Uses Bovino2 as it stands, does not report a failed search, and lists every row of the owner
    // and farm.
    Escreve({.arquivo = "C:\\IMPRESSOS\\RelatorioSanidade.rtf",
             .rotina = "MenuSanidade_Click",
             .titulo = "\\viewkind4\\uc1\\pard\\qc\\ul\\b\\f0\\fs20 SANIDADE DOS BOVINOS DA FAZENDA ",
             .pausas = 2,
             .estrelasTopo = 100,
             .estrelasBase = 100,
             .releVisao = false,
             .avisaBusca = false,
             .buscaAntes = false,
             .donoAparado = false,
             .cabecalho = "\\fs16 Animal       Nº    Data Nasc. Ex.Tub. Data Exame Resultado Ex.Bruc. Data Exame "
                          "Resultado Observações\\par",
             .regra = LinhaSanidade},
            janela);
}

}  // namespace livestock
