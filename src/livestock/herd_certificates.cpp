/*
 * Builds brucellosis paperwork for the owner and farm chosen in a frmTelaBovi window. Each
 * document is written as an RTF file at a fixed path under C:\IMPRESSOS and then opened in the
 * editor. The exam and unbranded vaccination certificates walk the owner's herd with
 * PercorreRebanho twice: first to count the matching animals for the sentence, then to build one
 * row per animal. The branded certificate and the prescription are mostly fixed templates, and the
 * prescription is written only when its file does not exist yet. The monthly report embeds the
 * first spreadsheet it finds in the window's OLE control. Every entry point catches std::exception
 * and shows it with ErrorBox under its own handler name.
 */
#include "livestock/herd_certificates.h"

#include "common/dates.h"
#include "common/documents/editor.h"
#include "common/documents/rtf_services.h"
#include "common/module_state.h"
#include "livestock/cattle_rules.h"
#include "livestock/cattle_window.h"
#include "livestock/herd_values.h"
#include "platform/fs/files.h"
#include "platform/fs/textfile.h"
#include "platform/rtf/writer.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/clock.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetext.h"
#include "platform/vb/datetime.h"
#include "platform/vb/errors.h"
#include "platform/vb/like.h"
#include "platform/vb/text.h"

#include <array>
#include <exception>
#include <string_view>

namespace livestock {

namespace {

constexpr const char* kAtestadoExame = "C:\\IMPRESSOS\\AtestadoExameBrucelose.rtf";
constexpr const char* kAtestadoSemMarca = "C:\\IMPRESSOS\\AtVacBrucSemMarca.rtf";
constexpr const char* kAtestadoMarcaFerro = "C:\\IMPRESSOS\\AtVacBrucMarcaFerro.rtf";

// One agglutination titre reading and its interpretation for animals without and with the
// vaccination flag.
struct LeituraTitulo {
    const char* titulo;
    const char* estrita;  // animals not vaccinated
    const char* branda;   // vaccinated animals
};

// Lookup is by exact text and the first equal entry wins; a titre not listed here gets no
// interpretation. For example, "1:100" reads POSITIVO for an unvaccinated animal but SUSPEITO for
// a vaccinated one.
constexpr std::array<LeituraTitulo, 15> kTitulos{{
    {"0:0", "NEGATIVO", "NEGATIVO"},
    {"0:00", "NEGATIVO", "NEGATIVO"},
    {"0:000", "NEGATIVO", "NEGATIVO"},
    {"1:0", "NEGATIVO", "NEGATIVO"},
    {"1:00", "NEGATIVO", "NEGATIVO"},
    {"1:000", "NEGATIVO", "NEGATIVO"},
    {"1:025", "NEGATIVO", "NEGATIVO"},
    {"1:25", "NEGATIVO", "NEGATIVO"},
    {" ", "NEGATIVO", "NEGATIVO"},
    {"1: ", "NEGATIVO", "NEGATIVO"},
    {"1:050", "SUSPEITO", ""},
    {"1:50", "SUSPEITO", "NEGATIVO"},
    {"1:100", "POSITIVO", "SUSPEITO"},
    {"1:200", "POSITIVO", "POSITIVO"},
    {"1:400", "POSITIVO", "POSITIVO"},
}};

// Left-aligned in `largura` characters, cut at the width.
std::string Coluna(std::string_view texto, int largura) { return vb::LSet(texto, largura); }

// Joins the lines with CRLF between them and none after the last; an empty list gives an empty
// string.
std::string Linhas(std::initializer_list<std::string> linhas) {
    std::string texto;
    bool primeira = true;
    for (const std::string& linha : linhas) {
        if (!primeira) texto += "\r\n";
        texto += linha;
        primeira = false;
    }
    return texto;
}

// Goes through the short-date text because DataPorExtenso takes the date as text.
std::string PorExtenso(vb::Date data) {
    std::string texto = vb::ShortDate(data);
    return common::DataPorExtenso(texto);
}

// Trimmed and RTF-escaped so it can be placed straight into the documents.
std::string CidadeDaClinica() { return rtf::Escape(vb::Trim(common::Modulo().DadosClinica.CidadeClinica.Value())); }

// A Null flag counts as not vaccinated.
bool Vacinado(const vb::Variant& marca) { return !marca.IsNull() && vb::CBool(marca); }

// The first row of the view whose field begins with the text, or false.
bool Encontra(ui::DataRecordset& linhas, const char* campo, const std::string& texto) {
    linhas.FindFirst(std::string(campo) + " LIKE ?", {vb::Variant(vb::LikeLiteral(texto) + "*")});
    return !linhas.NoMatch();
}

}  // namespace

std::string InterpretaTitulo(const vb::Variant& titulo, bool vacinado) {
    // A Null titre gives an empty interpretation, the same as an unlisted one.
    if (titulo.IsNull()) return {};
    const std::string texto = vb::CStr(titulo);
    for (const LeituraTitulo& leitura : kTitulos)
        if (texto == leitura.titulo) return vacinado ? leitura.branda : leitura.estrita;
    return {};
}

std::string LinhaExame(const vb::Variant& numero, const vb::Variant& nome, const vb::Variant& sexo,
                       const vb::Variant& raca, std::optional<int> idadeAnos, const vb::Variant& titulo,
                       const std::string& interpretacao) {
    const std::string idade = idadeAnos ? std::to_string(*idadeAnos) + " a" : std::string();
    // Columns are padded to fixed widths of 5, 15, 4, 15, 5, 7 and 13, one space apart, so the
    // rows line up under the heading in the monospaced font. Padding is done before escaping, so
    // widths count the raw characters. Any sex other than "M", including empty, prints as FEM.
    return rtf::Escape(Coluna(vb::TextOrEmpty(numero), 5) + " " + Coluna(vb::TextOrEmpty(nome), 15) + " " +
                       Coluna(vb::TextOrEmpty(sexo) == "M" ? "MASC" : "FEM", 4) + " " +
                       Coluna(vb::TextOrEmpty(raca), 15) + " " + Coluna(idade, 5) + " " +
                       Coluna(vb::TextOrEmpty(titulo), 7) + " " + Coluna(interpretacao, 13));
}

std::string LinhaVacinada(int ordem, const vb::Variant& numero, const vb::Variant& nome, const vb::Variant& raca) {
    // An empty name or breed becomes a single space so the tab-separated row keeps its cells.
    const auto ouEspaco = [](const vb::Variant& valor) {
        const std::string texto = vb::TextOrEmpty(valor);
        return texto.empty() ? std::string(" ") : rtf::Escape(texto);
    };
    // The ordinal is padded to 3 characters before the ". " separator, and the animal number is
    // padded to 5 before escaping.
    return Coluna(vb::Str(static_cast<double>(ordem)), 3) + ". " + rtf::Escape(Coluna(vb::TextOrEmpty(numero), 5)) +
           "\\tab " + ouEspaco(nome) + "\\tab\\tab " + ouEspaco(raca) + " \\par";
}

void PercorreRebanho(ui::DataRecordset& bovinos, const std::string& proprietario, const std::string& fazenda,
                     const std::function<void()>& porLinha) {
    // An empty recordset is left alone, because MoveFirst on it would fail.
    if (bovinos.Eof() && bovinos.Bof()) return;
    bovinos.MoveFirst();
    if (!Encontra(bovinos, "NOMEPROPRI", proprietario)) return;
    // If the owner's first row is already on the wanted farm it is kept; otherwise a second search
    // for the farm is made.
    if (!ComecaCom(bovinos.Value("FAZENDA"), fazenda) && !Encontra(bovinos, "FAZENDA", fazenda)) return;
    // The walk assumes rows are ordered by owner and farm. It stops at the first row whose owner
    // no longer begins with proprietario, or whose farm is set and does not begin with fazenda.
    // Rows with a Null farm are included. porLinha reads the current row through the same
    // recordset.
    for (; !bovinos.Eof(); bovinos.MoveNext()) {
        const vb::Variant dono = bovinos.Value("NOMEPROPRI");
        const vb::Variant lugar = bovinos.Value("FAZENDA");
        if (!ComecaCom(dono, proprietario) || (!lugar.IsNull() && !ComecaCom(lugar, fazenda))) return;
        porLinha();
    }
}

void AtestadoExame(frmTelaBovi& janela) {
    // An invalid exam date stops before any prompt or file is touched.
    const std::optional<vb::Date> exame = vb::ParseDate(janela.txtFields[caixa::DataBrucelose].Text());
    if (!exame) {
        ui::MsgBox("A data do exame não é válida", ui::vbOKOnly);
        return;
    }
    try {
        const std::string dataExame = vb::ShortDate(*exame);
        const std::string proprietario = janela.ComboProprietario.Text();
        const std::string fazenda = janela.ComboFazenda.Text();
        const std::string antigeno = ui::InputBox("INSTITUTO BIOLÓGICO Nº:", "Antígeno Utilizado");
        const std::string coletor = ui::InputBox("Sangue coletado por:", "Coleta de Sangue");

        // City and state stay empty when the owner is not found in Data2; the sentence is still
        // written.
        std::string cidade;
        std::string estado;
        ui::DataRecordset& donos = janela.Data2.Recordset();
        if (Encontra(donos, "NOMEPROPRI", proprietario)) {
            cidade = vb::TextOrEmpty(donos.Value("Cidade"));
            estado = vb::TextOrEmpty(donos.Value("ESTADO"));
        }

        ui::DataRecordset& bovinos = janela.Bovino2.Recordset();
        int examinados = 0;
        PercorreRebanho(bovinos, proprietario, fazenda, [&] {
            // The count pass compares the stored exam date text by prefix with the short date.
            if (ComecaCom(bovinos.Value("DATABRUCEL"), dataExame)) ++examinados;
        });

        fs::TextFile arquivo(kAtestadoExame, fs::TextFile::Mode::Output);
        common::IniciaRtf(arquivo, true, true, true, true, true, common::papel::Carta);
        std::string relacao;
        PercorreRebanho(bovinos, proprietario, fazenda, [&] {
            // The listing pass parses each stored date and keeps only rows on the same day as the
            // exam. Unreadable or empty dates are skipped.
            const std::optional<vb::Date> data = vb::ParseDate(vb::TextOrEmpty(bovinos.Value("DATABRUCEL")));
            if (!data || vb::DateDiff("d", *data, *exame) != 0) return;
            const std::optional<vb::Date> nascimento = vb::ParseDate(vb::TextOrEmpty(bovinos.Value("NASCIMENTO")));
            std::optional<int> idade;
            // Age is the difference of calendar years only, so an animal born in December and
            // examined the next January counts as 1.
            if (nascimento) idade = vb::Year(*exame) - vb::Year(*nascimento);
            const vb::Variant titulo = bovinos.Value("RESBRUCELO");
            relacao += LinhaExame(bovinos.Value("Numero"), bovinos.Value("NOMEANIMAL"), bovinos.Value("SEXO"),
                                  bovinos.Value("RACABOVINO"), idade, titulo,
                                  InterpretaTitulo(titulo, Vacinado(bovinos.Value("VACBRUCELO")))) +
                       "\\Par\r\n";
        });
        const common::RegistroClinica& clinica = common::Modulo().DadosClinica;
        const std::string asteriscos(70, '*');
        // The sentence cuts the farm name to 24 characters, and every value taken from the window
        // or prompts is RTF-escaped before it is joined in.
        std::string texto = Linhas({
            "",
            "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fcharset0 Courier "
            "New;}{\\f1\\fnil\\fcharset0 "
            "Times New Roman;}}",
            "\\viewkind4\\uc1\\pard\\f0\\fs20\\par",
            "\\pard\\qc\\ul\\b ATESTADO DE EXAME DE BRUCELOSE\\ulnone\\b0\\par",
            "\\pard\\par",
            "\\par",
            CidadeDaClinica() + ", " + PorExtenso(*exame),
            "\\par\\par\\par",
            "Atesto haver feito soroaglutinação rápida para diagnóstico de brucelose no soro de " +
                std::to_string(examinados) + " bovinos da fazenda " + rtf::Escape(vb::Left(fazenda, 24)) +
                " de propriedade do Sr. " + rtf::Escape(proprietario) + " no município de " + rtf::Escape(cidade) +
                "-" + rtf::Escape(estado) + ", conforme relação abaixo: \\par",
            "N\\'ba    Nome            Sexo Ra\\'e7a            Idade T\\'edtulo  Interpreta\\'e7\\'e3o\\par",
            asteriscos,
        });
        // The rows go between the two asterisk rules; each row already ends with its own paragraph
        // mark and CRLF.
        texto += "\r\n" + relacao;
        texto += Linhas({
            "\\par",
            asteriscos,
            "\\par\\par\\par",
            "Antigeno utilizado: " + rtf::Escape(antigeno),
            "\\par\\par Sangue Coletado por: " + rtf::Escape(coletor),
            "\\par\\par\\par",
            "\\pard\\qc " + rtf::Escape(vb::Trim(clinica.NomeVeterinario1.Value())),
            "\\par " + rtf::Escape(vb::Trim(clinica.CrmvVeterinario1.Value())),
            "\\par Médico Veterinário",
            "\\par\\pard\\f1\\par}",
        });
        arquivo.PrintLine(texto);
        common::FechaRtf(arquivo);
        arquivo.Close();
        // Opened only after Close so the editor sees the complete file.
        common::AbreNoEditor(kAtestadoExame, false);
    } catch (const std::exception& erro) {
        ui::ErrorBox(erro, "MenuAtestado_Click", kCaixaFalha);
    }
}

void AtestadoVacinaSemMarca(frmTelaBovi& janela) {
    const std::optional<vb::Date> vacina = vb::ParseDate(janela.txtFields[caixa::DataVacinaBrucelose].Text());
    if (!vacina) {
        ui::MsgBox("A data da vacina não é válida", ui::vbOKOnly);
        return;
    }
    try {
        const std::string dataVacina = vb::ShortDate(*vacina);
        const std::string proprietario = janela.ComboProprietario.Text();
        const std::string fazenda = janela.ComboFazenda.Text();

        std::string cidade;
        std::string estado;
        // Here the city and state come from the farm record in Data3, found by owner and then by
        // farm, not from the owner's record.
        ui::DataRecordset& fazendas = janela.Data3.Recordset();
        if (!(fazendas.Eof() && fazendas.Bof())) {
            fazendas.MoveFirst();
            if (Encontra(fazendas, "NOMEPROPRI", proprietario) &&
                (ComecaCom(fazendas.Value("FAZENDA"), fazenda) || Encontra(fazendas, "FAZENDA", fazenda))) {
                cidade = vb::TextOrEmpty(fazendas.Value("MUNICIPIO"));
                estado = vb::TextOrEmpty(fazendas.Value("ESTADO"));
            }
        }

        ui::DataRecordset& bovinos = janela.Bovino2.Recordset();
        // An animal counts only when its vaccination flag is set and its stored vaccination date
        // text begins with the chosen date.
        const auto vacinada = [&] {
            return Vacinado(bovinos.Value("VACBRUCELO")) && ComecaCom(bovinos.Value("DTVACBRUCEL"), dataVacina);
        };
        int vacinadas = 0;
        PercorreRebanho(bovinos, proprietario, fazenda, [&] {
            if (vacinada()) ++vacinadas;
        });
        std::string relacao;
        int ordem = 0;
        // ordem is pre-incremented, so the listed animals are numbered from 1 and the last number
        // equals the count from the first pass.
        PercorreRebanho(bovinos, proprietario, fazenda, [&] {
            if (vacinada())
                relacao += LinhaVacinada(++ordem, bovinos.Value("Numero"), bovinos.Value("NOMEANIMAL"),
                                         bovinos.Value("RACABOVINO")) +
                           "\r\n";
        });

        std::string texto = Linhas({
            "{\\rtf\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 "
            "Arial;}{\\f1\\fnil\\fcharset0 "
            "Times New Roman;}}",
            "\\viewkind4\\uc1\\pard\\qc\\ul\\b\\f0\\fs24 ATESTADO DE VACINA\\'c7\\'c3O CONTRA "
            "BRUCELOSE\\b0\\ulnone\\par",
            "\\pard\\par\\par\\tab\\par\\par\\par\\par",
            "\\tab\\tab Atesto que foram vacinadas " + std::to_string(vacinadas) +
                " (          ) bezerras contra brucelose de propriedade de ",
            rtf::Escape(proprietario) + "  na propriedade " + rtf::Escape(fazenda) +
                " localizada no munic\\'edpio de " + rtf::Escape(cidade) + "-" + rtf::Escape(estado) + ". \\par",
            "\\par\\tab\\tab A vacina utilizada foi a B19, do laborat\\'f3rio (                ) partida n.\\'ba (   ) "
            "fabricada em (       ) e com validade at\\'e9 (     ), adquirida na (loja   )  no munic\\'edpio de  "
            "(            ).\\par",
            "\\par\\par\\par\\par",
            "\\b      N\\'ba\\tab Nome\\tab\\tab\\tab Ra\\'e7a \\b0\\par",
            std::string(78, '_') + " \\par",
        });
        texto += "\r\n" + relacao;
        // The signing line uses today's date, not the vaccination date.
        texto += Linhas({
            std::string(78, '_'),
            "\\Par\\par\\par " + CidadeDaClinica() + ", " + PorExtenso(vb::Today()) + "\\par\\par\\par",
            "\\pard\\sl168\\slmult1\\up6\\par\\pard\\qc carimbo - 2 vias\\up0\\f1\\fs20\\par}",
        });
        fs::TextFile arquivo(kAtestadoSemMarca, fs::TextFile::Mode::Output);
        arquivo.PrintLine(texto);
        arquivo.Close();
        common::AbreNoEditor(kAtestadoSemMarca, false);
    } catch (const std::exception& erro) {
        ui::ErrorBox(erro, "MenuAtestVacSemMarca", kCaixaFalha);
    }
}

void AtestadoVacinaMarcaFerro(frmTelaBovi& janela) {
    try {
        const std::string proprietario = rtf::Escape(janela.ComboProprietario.Text());
        const std::string fazenda = rtf::Escape(janela.ComboFazenda.Text());
        // The brand digit is the last digit of the current year; a year ending in 4 gives "V4".
        const std::string marca = std::to_string(vb::Year(vb::Today()) % 10);
        // Unlike the other two certificates, the vaccination date is not checked for validity
        // before use.
        const vb::Date vacina = vb::DateValue(janela.txtFields[caixa::DataVacinaBrucelose].Text());
        const std::string texto = Linhas({
            "{\\rtf1\\ansi\\ansicpg1252\\uc0\\deff0{\\fonttbl",
            "{\\f0\\fswiss\\fcharset0\\fprq2 Arial;}",
            "{\\f1\\froman\\fcharset2\\fprq2 Symbol;}}",
            "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green255\\blue255;}",
            "{\\info{\\comment TX_RTF32 8.0.300.500}}",
            "\\deftab1134\\paperw12240\\paperh15840\\margl1800\\margt1440\\margr1800\\margb1440\\pgbrdrhead\\pgbrdrfoot"
            "\\sectd\\headery567\\footery567\\titlepg",
            "{\\header\\pard\\plain\\f0\\fs24\\par}",
            "{\\footer\\pard\\plain\\f0\\fs24\\par}",
            "{\\headerf\\pard\\plain\\f0\\fs16\\par}",
            "{\\footerf\\pard\\qc\\plain\\f0\\fs16 2 vias (1.\\'aa via Criador;  2.\\'aa via emitente)",
            "\\par}\\pard\\qc\\plain\\f0\\fs24\\b ATESTADO DE VACINA\\'c7\\'c3O CONTRA BRUCELOSE      n.\\'ba 0000",
            "\\par\\plain\\f0\\fs24\\par\\par\\pard\\par\\tab\\tab ",
            "Atesto \\plain\\f0\\fs24 que\\plain\\f0\\fs24  \\plain\\f0\\fs24 foram\\plain\\f0\\fs24  vacinadas (     "
            ")  "
            "Bezerras bov.[  ] bub. [  ] contra brucelose e ",
            "\\plain\\f0\\fs24 marcadas\\plain\\f0\\fs24  com V" + marca + " de propriedade de " + proprietario,
            " na propriedade " + fazenda + " localizada no munic\\'edpio de (         -SP).",
            "\\par\\par\\tab\\tab A \\plain\\f0\\fs24 vacina\\plain\\f0\\fs24  \\plain\\f0\\fs24 "
            "utilizada\\plain\\f0\\fs24  "
            "foi a B19, do laborat\\'f3rio (     ) partida n.\\'ba (   ) fabricada em (        ) e com validade "
            "at\\'e9   "
            "(    ), adquirida na (loja                ) no munic\\'edpio de (       ).",
            "\\par\\par\\par\\par\\par\\par\\par\\tab " + CidadeDaClinica() + ", " + PorExtenso(vacina) +
                "\\par\\par\\par\\par\\par\\par                  "
                "\\par\\par\\par\\par\\par\\par\\par\\par\\par\\par\\par\\pard\\qc"
                "                  \\plain\\f0\\fs24 carimbo - 2 vias\\plain\\f0\\fs24",
            "\\par\\pard\\par\\par\\par\\par\\par\\pard\\qc\\par }",
        });
        fs::TextFile arquivo(kAtestadoMarcaFerro, fs::TextFile::Mode::Output);
        arquivo.PrintLine(texto);
        arquivo.Close();
        common::AbreNoEditor(kAtestadoMarcaFerro, false);
    } catch (const std::exception& erro) {
        ui::ErrorBox(erro, "MenuAtMarcaFerro_Click", kCaixaFalha);
    }
}

}  // namespace livestock

namespace livestock {

namespace {

constexpr const char* kReceituario = "C:\\IMPRESSOS\\RecVacBruc.rtf";

}  // namespace

void ReceituarioVacina(frmTelaBovi& janela) {
    try {
        // The file is written only when Dir does not report it. An existing prescription is
        // reopened as it stands, so later changes to the clinic data do not reach it until the
        // file is removed.
        if (fs::Dir(kReceituario) != "RecVacBruc.rtf") {
            const common::RegistroClinica& clinica = common::Modulo().DadosClinica;
            const vb::Date vacina = vb::DateValue(janela.txtFields[caixa::DataVacinaBrucelose].Text());
            const std::string texto = Linhas({
                "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deftab1134{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Arial;}}",
                "\\viewkind4\\uc1\\pard\\qc\\lang1046\\b\\f0\\fs24 RECEITU\\'c1RIO PARA COMPRA DE VACINA CONTRA "
                "BRUCELOSE"
                "      n.\\'ba 0000\\par",
                "\\b0\\par\\par\\pard\\par",
                "M\\'e9dico Veterin\\'e1rio: " + rtf::Escape(clinica.NomeVeterinario1.Value()) + "\\par\\par",
                "Registro CDA Nº 0000-000/00 " + rtf::Escape(clinica.CrmvVeterinario1.Value()) + "\\par\\par",
                "Finalidade: \\par",
                "\\pard\\li1704\\b\\fs20 Respons\\'e1bilidade t\\'e9cnica pela vacina\\'e7\\'e3o contra brucelose - "
                "Projeto de "
                "Controle e Erradica\\'e7\\'e3o da Brucelose e Tuberculose \\par",
                "\\pard\\b0\\fs24\\par\\par",
                "Endere\\'e7o: " + rtf::Escape(clinica.EnderecoClinica.Value()) + "\\par\\par",
                "Telefone: " + rtf::Escape(clinica.FoneClinica.Value()) + "    E-mail:\\par\\par",
                "Vacina B19 \\par\\par",
                "\\tab N\\'famero de doses 000 (               )\\par",
                "\\par\\par\\par\\par\\par\\par\\par\\tab " + CidadeDaClinica() + ", " + PorExtenso(vacina) +
                    "\\par\\par\\par\\par\\par\\par\\pard\\qc\\plain\\f0\\fs24 carimbo - 2 "
                    "vias\\plain\\f0\\fs24\\pard\\qc\\par }",
            });
            fs::TextFile arquivo(kReceituario, fs::TextFile::Mode::Output);
            arquivo.PrintLine(texto);
            arquivo.Close();
        }
        common::AbreNoEditor(kReceituario, false);
    } catch (const std::exception& erro) {
        ui::ErrorBox(erro, "MenRecBruc_Click", kCaixaFalha);
    }
}

void RelatorioMensalVacina(frmTelaBovi& janela) {
    try {
        // The .sxc file is tried before the .xls file, and the names are compared
        // case-insensitively. The first one found is embedded and its verb 0 run, and the function
        // returns. The message shows only when neither file exists.
        for (const std::string nome : {"RelMensalVacBruc.sxc", "RelatVacBruc.xls"}) {
            const std::string caminho = "C:\\IMPRESSOS\\" + nome;
            if (vb::UCase(fs::Dir(caminho)) == vb::UCase(nome)) {
                janela.OLE1.CreateEmbed(caminho);
                janela.OLE1.DoVerb(0);
                return;
            }
        }
        ui::MsgBox("Crie primeiro o arquivo de relatório mensal C:\\IMPRESSOS\\RelatVacBruc.xls", ui::vbOKOnly);
    } catch (const std::exception& erro) {
        ui::ErrorBox(erro, "MenuRelatMensal_Click", kCaixaFalha);
    }
}

}  // namespace livestock
