/*
 * Builds an unsent multipart e-mail that lists an owner's vaccines due and opens it through the
 * window's OLE container. MenuEmailVacinas_Click reads the name and e-mail boxes and asks
 * VacinasDevidas for the rows from the Animais table. It then writes the file in three steps:
 * EscreveInicio for the headers, the plain-text part and the opening of the HTML table,
 * EscreveLinha once per row, and EscreveFim to close the table with the clinic's signature. The
 * clinic fields are read from the shared module record each time they are needed, trimmed.
 */
#include "clientrecord/documents/email_notice.h"

#include "clientrecord/documents/screen.h"
#include "common/dates.h"
#include "common/module_state.h"
#include "common/text_services.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/fs/paths.h"
#include "platform/fs/textfile.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/ole_container.h"
#include "platform/vb/clock.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetext.h"
#include "platform/vb/format.h"
#include "platform/vb/text.h"

namespace clientrecord::documents {
namespace {

constexpr std::string_view kAviso = "C:\\Impressos\\AvisoVacinas.eml";
// The MIME delimiter is the boundary declared in the header with "--" in front, as MIME requires,
// so the two texts must change together.
constexpr std::string_view kSeparador = "------=_NextPart_000_0007_01C1F37E.E255FEC0";

// Turns a database value into cell text, using the placeholder when the field is null.
std::string Celula(const vb::Variant& valor, std::string_view semValor) {
    return vb::IsNull(valor) ? std::string(semValor) : vb::CStr(valor);
}

// Like Celula, but a present date also goes through LimpaDataVazia before it is written.
std::string CelulaData(const vb::Variant& valor, std::string_view semValor) {
    return vb::IsNull(valor) ? std::string(semValor) : common::LimpaDataVazia(vb::CStr(valor));
}

// A null death field counts as alive; only a true value excludes the animal.
bool Falecido(const vb::Variant& obito) { return !vb::IsNull(obito) && vb::CBool(obito); }

struct Clinica {
    std::string veterinario, endereco, bairro, cidade, estado, cep, fone;
};

// Each field is trimmed, so the signature lines carry no padding the settings may hold.
Clinica DadosDaClinica() {
    const common::RegistroClinica& dados = common::Modulo().DadosClinica;
    return {vb::Trim(dados.NomeVeterinario1.Value()), vb::Trim(dados.EnderecoClinica.Value()),
            vb::Trim(dados.BairroClinica.Value()),    vb::Trim(dados.CidadeClinica.Value()),
            vb::Trim(dados.EstadoClinica.Value()),    vb::Trim(dados.CepClinica.Value()),
            vb::Trim(dados.FoneClinica.Value())};
}

void EscreveInicio(fs::TextFile& aviso, const std::string& dono, const std::string& endereco) {
    const Clinica clinica = DadosDaClinica();
    const vb::Date agora = vb::Now();
    // The plain-text part carries only the owner, the column titles and the signature; the
    // per-animal rows go only into the HTML table. "=3D" and the trailing "=20" are the
    // quoted-printable forms of "=" and a space, as the part's declared transfer encoding
    // requires.
    for (const std::string& linha : std::vector<std::string>{
             "From: " + common::Modulo().DadosClinica.NomeVeterinario1.Value(),
             "To: " + dono + " <" + endereco + ">",
             "Subject: Aviso de vencimento de vacinas",
             "Date: " + vb::ShortDate(agora) + " " + vb::FormatDateTime(agora, vb::DateFormat::LongTime),
             "MIME-Version: 1.0",
             "Content-Type: multipart/alternative;",
             "    boundary=----=_NextPart_000_0007_01C1F37E.E255FEC0",
             "X-Priority: 3",
             "X-MSMail-Priority: Normal",
             "X-Unsent: 1",
             "X-MimeOLE: Produced By Microsoft MimeOLE V6.00.2600.0000",
             "",
             "This is a multi-part message in MIME format.",
             "",
             std::string(kSeparador),
             "Content-Type: text/plain;",
             "    Charset=iso-8859-1",
             "Content-Transfer-Encoding: quoted-printable",
             "",
             "Proprietário: " + dono,
             "",
             "",
             "      Animal Data Vacina Aplicada Retorno Vacina a Aplicar=20",
             "",
             clinica.veterinario + " - Médico Veterinário",
             clinica.endereco + " " + clinica.bairro,
             clinica.cidade + "-" + clinica.estado + " " + clinica.cep,
             "Fone:" + clinica.fone,
             "",
             "",
             "",
             std::string(kSeparador),
             "Content-Type: text/html;",
             "    Charset=iso-8859-1",
             "Content-Transfer-Encoding: quoted-printable",
             "",
             "<!DOCTYPE HTML PUBLIC  -//W3C//DTD HTML 4.0 Transitional//EN >",
             "<HTML><HEAD>",
             "<META http-equiv=3DContent-Type content=3D text/html; =",
             "charset=3Diso-8859-1 >",
             "<STYLE></STYLE>",
             "",
             "<META content=3D MSHTML 6.00.2600.0  name=3DGENERATOR></HEAD>",
             "<BODY>",
             "<DIV><FONT face=3D3D size=3D3 Arial>",
             "<p><strong>Proprietário: " + dono,
             "<br>",
             "</strong></p>",
             "<table border='1' bgcolor='#FFFF80'>",
             "    <tr>"})
        aviso.PrintLine(linha);
    // The header titles follow the order in which EscreveLinha writes each row's cells, so both
    // must change together.
    for (const char* titulo : {"Animal", "Data", "Vacina Aplicada", "Retorno", "Vacina a Aplicar"})
        aviso.PrintLine("        <td bgcolor='#00FFFF'><strong>" + std::string(titulo) + "</td>");
    aviso.PrintLine("    </tr>");
}

void EscreveLinha(fs::TextFile& aviso, const VacinaDevida& vacina) {
    aviso.PrintLine("    <tr>");
    for (const std::string* celula :
         {&vacina.animal, &vacina.dataAplicada, &vacina.aplicada, &vacina.retorno, &vacina.aAplicar})
        aviso.PrintLine("        <td><strong>" + *celula + " </td>");
    aviso.PrintLine("    </tr>");
}

// Closes the table opened by EscreveInicio, so it must come after the last EscreveLinha.
void EscreveFim(fs::TextFile& aviso) {
    const Clinica clinica = DadosDaClinica();
    aviso.PrintLine("</table>");
    aviso.PrintLine("<font face='Courier New'></font>&nbsp<font size='2'><strong>");
    aviso.PrintLine("<p>" + clinica.veterinario + " - Médico Veterinário <br>");
    aviso.PrintLine(clinica.endereco + " " + clinica.bairro + " <br>");
    aviso.PrintLine(clinica.cidade + "-" + clinica.estado + " " + clinica.cep + " <br>");
    aviso.PrintLine(" Fone:" + clinica.fone + " </strong></font><br>");
    aviso.PrintLine("</body>");
    aviso.PrintLine("</html>");
}

}  // namespace

// FindFirst lands on the owner's first row, and the loop walks forward until a row names someone
// else. Only rows of that owner that follow one another in recordset order are read. When nothing
// matches, the list stays empty.
std::vector<VacinaDevida> VacinasDevidas(const std::string& dono) {
    db::Database banco = db::Database::Open(fs::HostPath(common::MainDatabasePath()).string());
    db::Recordset animais = banco.OpenRecordset("Animais", db::RecordsetType::Dynaset);
    std::vector<VacinaDevida> vacinas;
    animais.FindFirst("NOMECOMPLETO = ?", {dono});
    if (!animais.NoMatch()) {
        for (; !animais.Eof(); animais.MoveNext()) {
            // The name is compared trimmed against the caller's already trimmed name; any
            // difference, including case, ends the walk.
            if (vb::Trim(vb::Cat(animais.Value("NOMECOMPLETO"))) != dono) break;
            // Dead animals and those without a next vaccine are passed over, but they do not end
            // the walk.
            if (Falecido(animais.Value("OBITO")) || vb::Cat(animais.Value("PROXVACINA")).empty()) continue;
            vacinas.push_back({Celula(animais.Value("NOMEANIMAL"), vb::Space(10)),
                               CelulaData(animais.Value("DATAULTVAC"), vb::Space(10)),
                               Celula(animais.Value("ULTIMAVACI"), vb::Space(17)),
                               CelulaData(animais.Value("DATAPROXVA"), "  /  /    "),
                               Celula(animais.Value("PROXVACINA"), "")});
        }
    }
    animais.Close();
    banco.Close();
    return vacinas;
}

void MenuEmailVacinas_Click(const ui::Form& janela, ui::OleContainer& OLE1) {
    const Tela tela(janela);
    ui::ReportErrors("MenuEmailVacinas_Click", [&] {
        // Opening for output replaces an earlier notice. Every step runs inside the error box, so
        // a failure skips the embedding and the message is not opened.
        fs::TextFile aviso(kAviso, fs::TextFile::Mode::Output);
        std::string nome = tela.Texto("TxtNome");
        const std::string dono = common::NomeProprio(nome);
        // The query uses the trimmed box text, while the greeting uses the name as NomeProprio
        // returns it.
        const std::vector<VacinaDevida> vacinas = VacinasDevidas(vb::Trim(tela.Texto("TxtNome")));
        EscreveInicio(aviso, dono, tela.Texto("txtResponsavel"));
        for (const VacinaDevida& vacina : vacinas) EscreveLinha(aviso, vacina);
        EscreveFim(aviso);
        aviso.Close();
        OLE1.CreateEmbed("C:\\Impressos\\avisovacinas.eml");
        // Verb 0 is the OLE primary verb, which opens the embedded message.
        OLE1.DoVerb(0);
    });
}

}  // namespace clientrecord::documents
