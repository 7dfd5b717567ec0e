/*
 * Writes RTF fragments for envelopes and vaccine-due notices into a text file the caller has
 * opened, and prints the clinic's own sender envelope to a fixed file that is then handed to the
 * editor. ImprimeEnvelope chooses the sender block when the name is the first veterinarian's. Any
 * other name is looked up in CLIENTES of the main database for a recipient address.
 * ImprimeAvisoVencimentos writes the notice heading, lists the owner's animals from ANIMAIS for
 * both vaccine slots, and closes with a footer and a page break. Database and write failures are
 * passed over rather than reported, so the document goes on with what could be read.
 */
#include "common/documents/envelopes.h"

#include "common/dates.h"
#include "common/documents/editor.h"
#include "common/documents/rtf_services.h"
#include "common/module_state.h"
#include "platform/db/database.h"
#include "platform/fs/paths.h"
#include "platform/fs/textfile.h"
#include "platform/rtf/writer.h"
#include "platform/vb/convert.h"
#include "platform/vb/errors.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/text.h"

#include <string_view>

namespace common {
namespace {

// A write that fails is passed over, so the rest of the block or notice still gets its turn.
void Escreve(fs::TextFile& arquivo, const std::string& linha) {
    vb::ResumeNext([&] { arquivo.PrintLine(linha); });
}

// A field's text; a field without a value gives "".
template <int Width>
std::string Campo(const vb::FixedString<Width>& campo) {
    // Trimmed before escaping, so the blank padding of the fixed-width field never reaches the
    // document.
    return rtf::Escape(vb::Trim(campo.Value()));
}

// The database folder may be a drive path; the engine opens host files.
db::Database AbreBancoPrincipal() { return db::Database::Open(fs::HostPath(MainDatabasePath()).string()); }

// The sender name is trimmed and loses a leading doctor's title through RetiraTitulo; the address
// lines come from the clinic settings.
void EscreveRemetente(const std::string& nome, fs::TextFile& arquivo) {
    const RegistroClinica& dados = Modulo().DadosClinica;
    Escreve(arquivo, "\\par\\par\\par\\par\\par ");
    Escreve(arquivo, "Remetente: \\par ");
    Escreve(arquivo, rtf::Escape(RetiraTitulo(vb::Trim(nome))) + " \\par ");
    Escreve(arquivo, Campo(dados.EnderecoClinica) + " \\par ");
    Escreve(arquivo, Campo(dados.BairroClinica) + " \\par ");
    // City and state share one line, joined by "-".
    Escreve(arquivo, Campo(dados.CidadeClinica) + "-" + Campo(dados.EstadoClinica) + " \\par ");
    Escreve(arquivo, Campo(dados.CepClinica) + " \\par ");
}

// Every field starts empty, so a name with no match prints blank address lines under it.
struct Endereco {
    std::string endereco, bairro, cidade, estado, cep;
};

// On a match, the caller's variable takes NOMECOMPLETO as stored, and that stored name is the one
// printed.
void EscreveDestinatario(std::string& nome, fs::TextFile& arquivo) {
    Endereco endereco;
    vb::ResumeNext([&] {
        db::Database banco = AbreBancoPrincipal();
        db::Recordset clientes = banco.OpenRecordset("CLIENTES", db::RecordsetType::Dynaset);
        clientes.FindFirst("NOMECOMPLETO = ?", {nome});
        if (!clientes.NoMatch()) {
            const std::string nomeGuardado = vb::TextOrEmpty(clientes.Value("NOMECOMPLETO"));
            endereco = {vb::TextOrEmpty(clientes.Value("ENDERECO")), vb::TextOrEmpty(clientes.Value("BAIRRO")),
                        vb::TextOrEmpty(clientes.Value("CIDADE")), vb::TextOrEmpty(clientes.Value("ESTADO")),
                        vb::TextOrEmpty(clientes.Value("CEP"))};
            // The stored name reaches the caller only after every address column has been read.
            nome = nomeGuardado;
        }
    });
    Escreve(arquivo, "\\par\\par\\par\\par\\par");
    Escreve(arquivo, rtf::Escape(nome) + " \\par ");
    Escreve(arquivo, rtf::Escape(endereco.endereco) + " \\par ");
    Escreve(arquivo, rtf::Escape(endereco.bairro) + " \\par ");
    Escreve(arquivo, rtf::Escape(endereco.cidade) + "-" + rtf::Escape(endereco.estado) + " \\par ");
    Escreve(arquivo, rtf::Escape(endereco.cep) + " \\par ");
    // Each recipient envelope ends with a page break, so envelopes written one after another into
    // one file fall on separate pages.
    Escreve(arquivo, "\\page ");
}

// The fields of one of the two vaccine slots of ANIMAIS.
struct CamposVacina {
    // Column names of ANIMAIS, read through Value.
    std::string_view aplicada, dataAplicada, proxima, dataProxima;
};
constexpr CamposVacina kPrimeiraVacina{"ULTIMAVACI", "DATAULTVAC", "PROXVACINA", "DATAPROXVA"};
// The second slot's columns are the first slot's names with "2" appended.
constexpr CamposVacina kSegundaVacina{"ULTIMAVACI2", "DATAULTVAC2", "PROXVACINA2", "DATAPROXVA2"};

// A column of the notice: cut or filled to its width, so that the fixed-pitch rows line up.
std::string Coluna(const std::string& texto, int largura) { return rtf::Escape(vb::LSet(texto, largura)); }

std::string ColunaData(const std::string& data, std::string_view semValor) {
    // Both date columns are 10 wide. An empty date prints the given mark ("" for the applied date,
    // "  /  /" for the return date), and the stored empty-date mark prints as "  /  /  ".
    return Coluna(data.empty() ? std::string(semValor) : LimpaDataVazia(data), 10);
}

// A null OBITO counts as a living animal.
bool Falecido(const vb::Variant& obito) { return !vb::IsNull(obito) && vb::CBool(obito); }

// One row per living animal of the owner whose slot names a vaccine due; the owner's rows
// follow one another in the table's order by owner name.
void ListaVacinas(db::Recordset& animais, const std::string& dono, const CamposVacina& vacina, fs::TextFile& arquivo) {
    try {
        // FindFirst reaches the owner's first row, and the loop walks on only while the trimmed
        // stored name equals `dono`. So the owner's rows must lie together, and `dono` must come
        // without surrounding blanks.
        animais.FindFirst("NOMECOMPLETO = ?", {dono});
        if (animais.NoMatch()) return;
        for (; !animais.Eof(); animais.MoveNext()) {
            if (vb::Trim(vb::TextOrEmpty(animais.Value("NOMECOMPLETO"))) != dono) break;
            const std::string proxima = vb::TextOrEmpty(animais.Value(vacina.proxima));
            // Dead animals and empty slots are skipped without ending the owner's run.
            if (Falecido(animais.Value("OBITO")) || proxima.empty()) continue;
            Escreve(arquivo, "\\ulnone\\b0\\par " + Coluna(vb::TextOrEmpty(animais.Value("NOMEANIMAL")), 10) +
                                 "\\tab " + ColunaData(vb::TextOrEmpty(animais.Value(vacina.dataAplicada)), "") +
                                 "\\tab " + Coluna(vb::TextOrEmpty(animais.Value(vacina.aplicada)), 17) + "\\tab " +
                                 ColunaData(vb::TextOrEmpty(animais.Value(vacina.dataProxima)), "  /  /") + "\\tab " +
                                 Coluna(proxima, 17) + "\\ul\\b\\par");
        }
    } catch (const vb::RuntimeError&) {
        // The owner's vaccines listed so far stay; the document goes on.
    }
}

}  // namespace

void ImprimeEnvelope(std::string& nome, fs::TextFile& arquivo) {
    // Compared with the first veterinarian's name exactly as Value() gives it, without trimming;
    // any other name is treated as a client.
    if (nome == Modulo().DadosClinica.NomeVeterinario1.Value())
        EscreveRemetente(nome, arquivo);
    else
        EscreveDestinatario(nome, arquivo);
}

void ImprimeRemetente() {
    const std::string caminho = "C:\\Impressos\\Envelopes.rtf";
    // When the file cannot be opened, this step is passed over and the editor is still started on
    // the path.
    vb::ResumeNext([&] {
        fs::TextFile arquivo(caminho, fs::TextFile::Mode::Output);
        arquivo.PrintLine(AberturaRtf());
        // A copy, since ImprimeEnvelope may rewrite the name it is given.
        std::string remetente = Modulo().DadosClinica.NomeVeterinario1.Value();
        ImprimeEnvelope(remetente, arquivo);
        arquivo.PrintLine(" }");
        arquivo.Close();
    });
    AbreNoEditor(caminho, false);
}

std::string RetiraTitulo(const std::string& nome) {
    // Only the first four characters, upper-cased, decide. "DR." matches whatever the fourth
    // character is, so "Dr.X" gives "X" and "Dr. X" gives "X". "DRA." drops four characters, and
    // "DRA " drops three plus the blank.
    const std::string inicio = vb::UCase(vb::Left(nome, 4));
    int titulo = 0;
    if (inicio.starts_with("DR."))
        titulo = 3;
    else if (inicio == "DRA.")
        titulo = 4;
    else if (inicio == "DRA ")
        titulo = 3;
    else
        return nome;
    // The blank after the title goes with it; a letter of the name never does.
    const std::string resto = vb::Mid(nome, titulo + 1);
    // A name that is only the title, such as "Dr.", comes back whole.
    if (resto.empty()) return nome;
    return resto.front() == ' ' ? resto.substr(1) : resto;
}

void ImprimeAvisoVencimentos(const std::string& nomeDono, fs::TextFile& arquivo) {
    // If either open fails, IsOpen stays false later on; the list is then skipped, but the heading
    // and footer are still written.
    db::Database banco;
    db::Recordset animais;
    vb::ResumeNext([&] {
        banco = AbreBancoPrincipal();
        animais = banco.OpenRecordset("animais", db::RecordsetType::Dynaset);
    });

    vb::ResumeNext([&] { CabecalhoRtf(arquivo, false, false, false); });
    // Courier New is f0, a fixed-pitch font, so that the padded columns line up.
    Escreve(arquivo,
            "\\ansi\\ansicpg1252\\deff0\\deflang1033\\deftab709{\\fonttbl{"
            "\\f0\\fmodern\\fprq1\\fcharset0 "
            "Courier New;}{\\f1\\fswiss\\fprq2\\fcharset0 curier;}}");
    Escreve(arquivo,
            "\\viewkind4\\uc1\\pard\\qc\\lang1046\\b\\f0\\fs20 AVISO DE VENCIMENTO DE VACINAS "
            "\\b0\\fs24\\par");
    Escreve(arquivo, "\\pard\\fs20\\par");
    Escreve(arquivo, "\\par\\par\\fs16 " + rtf::Escape(vb::UCase(nomeDono)) + "\\par\\par\\par\\b\\par");
    Escreve(arquivo, "\\ul ANIMAL\\tab\\tab DATA\\tab\\tab VAC. APLICADA\\tab RETORNO\\tab VAC.APLICAR\\par");

    if (animais.IsOpen()) {
        ListaVacinas(animais, nomeDono, kPrimeiraVacina, arquivo);
        // Each slot searches again from the owner's first row, so the owner's animals are listed
        // once for the first slot and then once for the second.
        ListaVacinas(animais, nomeDono, kSegundaVacina, arquivo);
        animais.Close();
    }
    if (banco.IsOpen()) banco.Close();

    // A rule of 78 underscores closes the table, with underline and bold switched off.
    Escreve(arquivo, "\\ulnone\\b0 " + std::string(78, '_') + "\\par");
    Escreve(arquivo, "\\par\\par\\par");
    Escreve(arquivo,
            "\\b\\par\\pard\\qc Procure manter as vacinas atualizadas. Elas s\\'e3o "
            "importantes\\line  para a "
            "sa\\'fade de seu animal e seguran\\'e7a de sua fam\\'edla.\\b0\\fs20\\par");
    Escreve(arquivo, "\\pard\\nowidctlpar\\par\\pard\\sa283\\qc\\f1\\par");
    // The page break makes the next owner's notice in the same file start on a new page.
    Escreve(arquivo, "\\page ");
}

}  // namespace common
