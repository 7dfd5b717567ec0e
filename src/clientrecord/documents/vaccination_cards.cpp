/*
 * Prints vaccination cards straight to the current printer in three layouts: a one-page disposable
 * card, an A4 front with a ruled back, and an A5 landscape front and back. Every layout reads the
 * record window through Tela and the clinic settings from common::Modulo(), placing text by moving
 * CurrentX and CurrentY before each Print. The disposable and A4 sides run inside a
 * print::PrintJob under ui::ReportErrors, so a failure stops the side. The A5 sides route each
 * printer call through Passos, which passes over a failing call and keeps drawing. The front
 * handlers ask before printing the back, and each back can also be printed alone.
 */
#include "clientrecord/documents/vaccination_cards.h"

#include "clientrecord/documents/screen.h"
#include "common/dates.h"
#include "common/documents/printer_layout.h"
#include "common/module_state.h"
#include "common/text_services.h"
#include "platform/print/current.h"
#include "platform/print/paper.h"
#include "platform/print/picture.h"
#include "platform/print/print_job.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/errors.h"
#include "platform/vb/text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace clientrecord::documents {
namespace {

// Set as the scale height of the A4 sides, so the fractions and fixed positions used there are
// measured against 16840 units down the page.
constexpr double kAlturaA4 = 16840;
// This is the scale height of the A5 back, and all its fixed positions are laid out against it.
constexpr double kAlturaA5 = 11907;
// The factor is 2540/1440, about 1.764; it is applied to the measured picture size before the A5
// photo is placed.
constexpr double kCentesimosDeMmPorTwip = 2540.0 / 1440.0;

const std::string kTituloCarteira = "CARTEIRA DE VACINAS";

// Whole number to the nearest, a half to the even one, as the old integer conversion did.
double Arredonda(double valor) { return std::nearbyint(valor); }

std::string Proprio(std::string texto) { return common::NomeProprio(texto); }

// A clinic name starting with the ´ mark chooses this layout for the disposable card. The logo is
// then not painted, and the first vet's name and CRMV are printed under the text.
bool PapelTimbrado() { return common::Modulo().DadosClinica.NomeClinica.Value().starts_with("´"); }

// An empty picture is skipped, so a missing logo or photo leaves only its space.
void Pinta(print::Printer& impressora, const ui::Picture& figura, double x, double y) {
    if (!figura.IsEmpty()) impressora.PaintPicture(figura.HostPath(), x, y);
}

// Each empty Print moves CurrentY down one line at the current font size.
void LinhasVazias(print::Printer& impressora, int quantas) {
    for (int i = 0; i < quantas; ++i) impressora.Print();
}

void Centrada(print::Printer& impressora, const std::string& texto) {
    impressora.SetCurrentX(common::CentralizaX(texto));
    impressora.Print(texto);
}

// The four lines of the vaccines each card names, started where the centred run of
// `largura` "=" starts, or at the line start when `alinhadas` is false.
void LinhasDeVacinas(print::Printer& impressora, bool alinhadas) {
    for (const std::string& linha :
         {std::string("==============================  VACINAS  =================================="),
          std::string("Cães  » cinomose, hepatite, leptospirose, parvovirose, coronavirose e raiva"),
          std::string("Gatos » panleucopenia, rinotraqueite, calicevirose e raiva"), vb::String(75, "=")}) {
        // Every line starts at the X that centres a 75-character rule, so the four lines share one
        // left edge instead of each being centred.
        if (alinhadas) impressora.SetCurrentX(common::CentralizaX(vb::String(75, "=")));
        impressora.Print(linha);
    }
}

std::string Nascimento(const Tela& tela) {
    // Day, month and year are joined with slashes as typed, so empty fields give "//".
    return tela.Texto("TextNascDia") + "/" + tela.Texto("TextNascMes") + "/" + tela.Texto("TextNascAno");
}

void ImprimeDescartavel(print::Printer& impressora, const Tela& tela) {
    const common::RegistroClinica& dados = common::Modulo().DadosClinica;
    // The margin is one fifteenth of the width: a ScaleWidth of 11520 gives 768.
    const double margem = Arredonda(impressora.ScaleWidth() / 15);
    impressora.SetScaleLeft(0);
    // A ScaleLeft of -margem puts X = 0 that far to the right of the page's left edge, so every
    // position below is shifted by the margin.
    impressora.SetScaleLeft(-margem);
    if (!PapelTimbrado()) Pinta(impressora, tela.Figura("Logotipo"), 0, impressora.CurrentY() + margem);
    common::ImprimeCabecalho(true);
    // The photo is left out when the ComboFoto choice contains LOGOTIPO in any letter case.
    if (vb::UCase(tela.Texto("ComboFoto")).find("LOGOTIPO") == std::string::npos)
        Pinta(impressora, tela.Figura("ImageFoto"), common::CentralizaX("XXXXXXXXXXX"), impressora.CurrentY());

    impressora.SetFontBold(true);
    impressora.SetFontItalic(true);
    impressora.SetFontSize(12);
    LinhasVazias(impressora, 6);
    Centrada(impressora, kTituloCarteira);
    impressora.SetFontSize(10);
    // Paper narrower than 10000 takes 8-point text, and the vaccine lines are aligned only above
    // 10000. A width of exactly 10000 therefore gives 10 points and unaligned lines.
    if (impressora.ScaleWidth() < 10000) impressora.SetFontSize(8);
    impressora.SetFontBold(false);
    impressora.SetFontItalic(false);
    LinhasVazias(impressora, 2);
    LinhasDeVacinas(impressora, impressora.ScaleWidth() > 10000);
    LinhasVazias(impressora, 2);
    impressora.Print("Proprietário: " + tela.Texto("TxtNome"));
    // The address alone can pass the edge of narrow paper: it wraps like the record text.
    impressora.Print(common::QuebraLinhas("Endereço: " + tela.Texto("txtEndereco") + " " + tela.Texto("TxtBairro") +
                                          " " + tela.Texto("TxtCidade") + "-" + tela.Texto("TxtEstado")));
    impressora.Print("Animal: " + tela.Texto("TxtAnimal"));
    impressora.Print("Nascimento: " + Nascimento(tela) + "    Sexo: " + tela.Texto("txtSexo") +
                     "    Raça: " + tela.Texto("ComboRaca"));
    impressora.Print("Data da última vacinação: " + common::LimpaDataVazia(tela.Texto("txtDataUltVac")));
    impressora.Print("Vacina(s) aplicada: " + tela.Texto("ComboUltVac"));
    impressora.Print("Retorno marcado para: " + common::LimpaDataVazia(tela.Texto("ComboDataProxVac")));
    impressora.Print("Vacina(s) a aplicar: " + tela.Texto("ComboProxVac"));
    impressora.Print("Relatório:");
    impressora.Print(common::QuebraLinhas(tela.Texto("txtVacinas")));

    impressora.SetFontItalic(true);
    LinhasVazias(impressora, 2);
    const std::string regua = vb::String(59, "=");
    for (const std::string& linha :
         {regua, std::string("Procure manter as vacinas atualizadas. Elas são importantes"),
          std::string("para a saúde de seu animal e segurança de sua família.      "), regua}) {
        impressora.SetCurrentX(common::CentralizaX(regua));
        impressora.Print(linha);
    }
    // On letterhead paper, the first vet's name and CRMV are centred five lines below the notice.
    if (PapelTimbrado()) {
        LinhasVazias(impressora, 5);
        Centrada(impressora, vb::Trim(dados.NomeVeterinario1.Value()));
        Centrada(impressora, vb::Trim(dados.CrmvVeterinario1.Value()));
    }
    impressora.SetFontBold(true);
    impressora.SetFontUnderline(true);
    impressora.Print();
    const std::string rodape = vb::Trim(dados.RodapeImpressos.Value());
    // A footer of two characters or fewer is not printed. A longer one goes at 90% of the scale
    // height, with an underscore line of its own length above it.
    if (vb::Len(rodape) > 2) {
        impressora.SetCurrentY(impressora.ScaleHeight() * 0.9);
        impressora.SetCurrentX(common::CentralizaX(rodape));
        impressora.Print(vb::String(vb::Len(rodape), "_"));
        impressora.SetCurrentX(common::CentralizaX(rodape));
        impressora.Print(rodape);
    }
    impressora.SetFontItalic(false);
    impressora.SetFontBold(false);
    impressora.SetFontUnderline(false);
    // NewPage then EndDoc ends the page and the document inside the PrintJob the caller opened.
    impressora.NewPage();
    impressora.EndDoc();
}

void ImprimeFrenteA4(print::Printer& impressora, const Tela& tela) {
    const std::string rodape = vb::Trim(common::Modulo().DadosClinica.RodapeImpressos.Value());
    impressora.SetScaleHeight(kAlturaA4);
    // ScaleWidth is set to the width less a fifteenth of it, so 12000 becomes 11200, and ScaleLeft
    // is set to 0.
    const double margem = Arredonda(impressora.ScaleWidth() / 15);
    impressora.SetScaleWidth(impressora.ScaleWidth() - margem);
    impressora.SetScaleLeft(0);
    // The logo is painted at the fixed point (0, 567) before the heading, whatever the letterhead
    // setting.
    Pinta(impressora, tela.Figura("Logotipo"), 0, 567);
    common::ImprimeCabecalho(true);

    impressora.SetFontSize(10);
    impressora.SetFontBold(true);
    if (vb::Len(rodape) > 2) Centrada(impressora, rodape);
    impressora.Print();
    impressora.SetFontSize(6);
    impressora.SetCurrentX(common::CentralizaX("Espaço do Logotipo"));
    // The photo's left edge is the X that centres "Espaço do Logotipo" at 6 points; the eleven
    // empty lines after it step down past the picture.
    Pinta(impressora, tela.Figura("ImageFoto"), impressora.CurrentX(), impressora.CurrentY());
    LinhasVazias(impressora, 11);
    impressora.SetFontSize(10);
    Centrada(impressora, Proprio(tela.Texto("TxtAnimal")));
    impressora.SetFontUnderline(false);
    // Positions from here are fractions of the A4 scale height: a dot at 33%, the title at 35%, a
    // dot at 66.66% and the vaccine lines at 85%.
    impressora.SetCurrentY(impressora.ScaleHeight() * 0.33);
    impressora.Print(".");
    impressora.SetFontUnderline(true);
    impressora.SetFontItalic(true);
    impressora.SetFontSize(16);
    impressora.SetCurrentY(impressora.ScaleHeight() * 0.35);
    Centrada(impressora, kTituloCarteira);
    impressora.SetFontItalic(false);
    impressora.SetFontUnderline(false);
    // Courier New gives letters of equal width, so the labels, all padded to 15 characters, line
    // every value up in one column.
    impressora.SetFontName("Courier New");
    impressora.Print();

    // With no owner name, every value prints as 35 underscores, which gives a card to fill in by
    // hand.
    const bool emBranco = vb::Trim(tela.Texto("TxtNome")).empty();
    const std::vector<std::pair<std::string, std::string>> dados = {
        {"Proprietário : ", tela.Texto("TxtNome")},
        {"Endereço     : ", tela.Texto("txtEndereco")},
        {"Cidade       : ", tela.Texto("TxtCidade") + "-" + tela.Texto("TxtEstado")},
        {"Fone         : ", tela.Texto("txtFone")},
        {"Animal       : ", tela.Texto("TxtAnimal")},
        {"Espécie      : ", tela.Texto("txtEspecie")},
        {"Raça         : ", tela.Texto("ComboRaca")},
        {"Nascimento   : ", Nascimento(tela)},
        {"Sexo         : ", tela.Texto("txtSexo")},
        {"Pelagem      : ", tela.Texto("ComboPelagem")},
        {"Identificação: ", tela.Texto("txtIdentificacao")}};
    // At 16 points a long name passes the edge of the page: such a line wraps.
    for (const auto& [rotulo, valor] : dados)
        impressora.Print(common::QuebraLinhas(rotulo + (emBranco ? vb::String(35, "_") : valor)));

    impressora.SetFontUnderline(false);
    impressora.SetCurrentY(impressora.ScaleHeight() * 0.6666);
    impressora.Print(".");
    impressora.SetFontSize(8);
    impressora.SetCurrentY(impressora.ScaleHeight() * 0.85);
    LinhasDeVacinas(impressora, true);
    impressora.NewPage();
    impressora.EndDoc();
}

void ImprimeVersoA4(print::Printer& impressora) {
    impressora.SetScaleHeight(kAlturaA4);
    // The column lines fall at 567, 1984, 4819, 6236, 7937 and 11339, bounding five columns 1417,
    // 2835, 1417, 1701 and 3402 wide.
    const std::array<double, 6> colunas = {567,
                                           567 + 1417,
                                           567 + 1417 + 2835,
                                           567 + 1417 + 2835 + 1417,
                                           567 + 1417 + 2835 + 1417 + 1701,
                                           567 + 1417 + 2835 + 1417 + 1701 + 3402};
    std::array<double, 16> linhas{};
    // A header row 453 high comes first, then rows 1134 high: 567, 1020, 2154 and so on, up to
    // linhas[14] = 15762 and linhas[15] = 16896.
    linhas[0] = 567;
    linhas[1] = 567 + 453;
    for (std::size_t k = 2; k < linhas.size(); ++k) linhas[k] = linhas[k - 1] + 1134;
    // The last row line falls below the scaled page, where no printer reaches; it is left out.
    for (const double y : linhas)
        if (y <= impressora.ScaleHeight()) impressora.Line(colunas.front(), y, colunas.back(), y);
    // The column lines stop at linhas[14], the lowest rule drawn.
    for (const double x : colunas) impressora.Line(x, linhas[0], x, linhas[14]);
    impressora.SetFontSize(10);
    impressora.Print();
    impressora.SetFontBold(true);
    impressora.SetFontUnderline(false);
    impressora.SetFontSize(12);
    const std::array<const char*, 5> titulos = {"DATA", "APLICADO", "RETORNO", "APLICAR", "VETERINÁRIO"};
    for (std::size_t i = 0; i < titulos.size(); ++i) {
        // Each heading starts 50 units in from its column's left line and 50 units below the top
        // rule.
        impressora.SetCurrentX(colunas[i] + 50);
        impressora.SetCurrentY(linhas[0] + 50);
        impressora.Print(titulos[i]);
    }
    impressora.NewPage();
    impressora.EndDoc();
}

// The A4 sides put the paper size back, also after a failure, which abandons the side.
void ImprimeEmA4(const std::string& nome, const std::function<void(print::Printer&)>& imprime) {
    print::Printer& impressora = print::CurrentPrinter();
    const print::PrintJob trabalho(impressora, nome, print::paper::A4);
    imprime(impressora);
}

// The A5 card passes over every failing step, as its printing always has: each step is tried
// on its own and the card goes on.
class Passos {
public:
    explicit Passos(print::Printer& impressora) : impressora_(impressora) {}

    // Only vb::RuntimeError is passed over; any other exception leaves the call.
    void operator()(const std::function<void(print::Printer&)>& passo) const {
        try {
            passo(impressora_);
        } catch (const vb::RuntimeError&) {
            // Passed over: the rest of the card is still drawn.
        }
    }

    // A value the printer gives, or `falha` when it cannot.
    template <typename T>
    T Le(const std::function<T(print::Printer&)>& leitura, T falha) const {
        try {
            return leitura(impressora_);
        } catch (const vb::RuntimeError&) {
            // Passed over like any failing step: the card goes on with `falha`.
            return falha;
        }
    }

private:
    // This is a reference, so the printer must outlive the Passos, as the current printer does in
    // ImprimeEmA5.
    print::Printer& impressora_;
};

void Fonte(const Passos& passo, double tamanho) {
    passo([&](print::Printer& p) { p.SetFontSize(tamanho); });
}

// A line centred on the right half, a little to the right; a line too long to stand there
// moves left until it ends at the printable area's edge, so that it is printed whole.
void ADireita(const Passos& passo, double tamanho, const std::string& texto) {
    Fonte(passo, tamanho);
    passo([&](print::Printer& p) {
        // The font is set first so that TextWidth measures at the new size. For example, a centre
        // X of 9000 plus 300, with a ScaleWidth of 16000 and text 8000 wide, becomes min(9300,
        // 8000) = 8000.
        p.SetCurrentX(std::min(common::CentralizaXDireita(texto) + 300.0, p.ScaleWidth() - p.TextWidth(texto)));
    });
    // Moving and printing are separate steps, so if the move fails the line still prints at the
    // current position. An empty text gives a blank line at that size.
    passo([&](print::Printer& p) { p.Print(texto); });
}

void ImprimeFrenteA5(const Passos& passo, const Tela& tela) {
    const common::RegistroClinica& dados = common::Modulo().DadosClinica;
    passo([](print::Printer& p) { p.SetScaleLeft(0); });
    passo([](print::Printer& p) { p.SetPaperSize(11); });
    passo([](print::Printer& p) { p.SetOrientation(2); });
    // This is the top of both columns: the current Y plus 820, rounded, or 820 itself when the
    // printer cannot report CurrentY.
    const double topo = passo.Le<double>([](print::Printer& p) { return Arredonda(p.CurrentY() + 820); }, 820);
    passo([&](print::Printer& p) { p.SetCurrentY(topo); });
    passo([](print::Printer& p) { p.Print(); });
    passo([](print::Printer& p) {
        p.SetFontName("Courier New");
        p.SetFontSize(20);
        p.SetFontBold(true);
        p.SetFontItalic(true);
    });
    passo([](print::Printer& p) { p.SetCurrentX(common::CentralizaXEsquerda("RETORNOS")); });
    passo([](print::Printer& p) { p.Print("RETORNOS"); });
    passo([](print::Printer& p) { p.Print(); });
    // Twelve ruled lines are drawn at X 850 under the left heading.
    for (int i = 0; i < 12; ++i) {
        passo([](print::Printer& p) { p.SetCurrentX(850); });
        passo([](print::Printer& p) { p.Print("______|____________"); });
    }

    // Returning to the same top makes the right column start level with RETORNOS.
    passo([&](print::Printer& p) { p.SetCurrentY(topo); });
    passo([](print::Printer& p) {
        p.SetFontName("Courier New");
        p.SetFontBold(true);
        p.SetFontItalic(true);
    });
    const std::string clinica = vb::Trim(dados.NomeClinica.Value());
    const std::string segundo = vb::Trim(dados.NomeVeterinario2.Value());
    const std::string terceiro = vb::Trim(dados.NomeVeterinario3.Value());
    if (!clinica.empty()) ADireita(passo, 14, clinica);
    ADireita(passo, 14, vb::Trim(dados.NomeVeterinario1.Value()));
    ADireita(passo, 10, vb::Trim(dados.CrmvVeterinario1.Value()));
    if (!segundo.empty()) {
        // A second vet name starting with "0" prints as a blank line, but its CRMV line is still
        // printed.
        ADireita(passo, 14, segundo.starts_with("0") ? " " : segundo);
        ADireita(passo, 10, vb::Trim(dados.CrmvVeterinario2.Value()));
    }
    // The third vet appears only when the second one is set as well.
    if (!terceiro.empty() && !segundo.empty()) {
        ADireita(passo, 14, terceiro);
        ADireita(passo, 10, vb::Trim(dados.CrmvVeterinario3.Value()));
    }
    ADireita(passo, 6, "");
    ADireita(passo, 6, "");

    const ui::Picture foto = tela.Figura("ImageFoto");
    if (!foto.IsEmpty()) {
        passo([&](print::Printer& p) {
            const print::PictureSize tamanho = print::MeasurePicture(foto.HostPath());
            const double largura = tamanho.width * kCentesimosDeMmPorTwip;
            const double altura = tamanho.height * kCentesimosDeMmPorTwip;
            // The photo sits around three quarters across the page. A ScaleWidth of 16000 and a
            // converted width of 2000 give floor(12000 - 500) + 150 = 11650, and CurrentY then
            // moves down three quarters of the converted height.
            const double x = std::floor(0.75 * p.ScaleWidth() - largura / 4) + 150;
            p.PaintPicture(foto.HostPath(), x, p.CurrentY());
            p.SetCurrentY(std::floor(0.75 * altura) + p.CurrentY());
        });
    }

    const std::string animal = tela.Texto("TxtAnimal");
    // A trimmed name of one character or none counts as no animal. Two blank lines then stand in
    // for the three-line block of name and identification.
    if (vb::Len(vb::Trim(animal)) > 1) {
        ADireita(passo, 12, Proprio(animal));
        ADireita(passo, 12, "");
        ADireita(passo, 12, "Identif.: " + tela.Texto("txtIdentificacao"));
    } else {
        ADireita(passo, 12, "");
        ADireita(passo, 12, "");
    }
    ADireita(passo, 12, "");
    ADireita(passo, 14, kTituloCarteira);
    ADireita(passo, 14, "");
    ADireita(passo, 10,
             vb::Trim(dados.EnderecoClinica.Value()) + " " + vb::Trim(dados.CidadeClinica.Value()) + "-" +
                 vb::Trim(dados.EstadoClinica.Value()));
    ADireita(passo, 10, "Fone:" + vb::Trim(dados.FoneClinica.Value()));
    // The notice prints as one or two lines, as DivideAvisoCabecalho splits it.
    const auto [primeira, segunda] = DivideAvisoCabecalho(vb::Trim(dados.AvisoCabecalho.Value()));
    ADireita(passo, 10, primeira);
    if (!segunda.empty()) ADireita(passo, 10, segunda);

    passo([](print::Printer& p) {
        p.SetFontSize(10);
        p.SetFontBold(false);
        p.SetFontItalic(false);
    });
}

// Fields of the A5 back: prompt, default, widest width in twips, printed label, position.
struct CampoVerso {
    std::string pergunta;
    std::string sugestao;
    double limite;
    std::string rotulo;
    double x, y;
};

// The answer to one prompt, asked again while it is wider than its place. A printer that
// cannot measure lets the answer through.
std::string Confirma(const Passos& passo, const CampoVerso& campo) {
    // The field's current value is offered as the default answer.
    std::string resposta = ui::InputBox(campo.pergunta, "Carteira de Vacinas", campo.sugestao);
    // Widths are measured in the printer's current font, which LinhaEmNegrito10 sets to bold 10
    // points before the prompts, the font the answers print in. A failed measurement reads as 0
    // and ends the loop.
    while (passo.Le<double>([&](print::Printer& p) { return p.TextWidth(resposta); }, 0) > campo.limite)
        resposta = ui::InputBox(campo.pergunta, "Digite novamente, o texto está muito comprido.", resposta);
    return resposta;
}

void Caixa(const Passos& passo, double x1, double y1, double x2, double y2) {
    passo([=](print::Printer& p) { p.Line(x1, y1, x2, y2, print::Shape::Box); });
}

void Linha(const Passos& passo, double x1, double y1, double x2, double y2) {
    passo([=](print::Printer& p) { p.Line(x1, y1, x2, y2); });
}

void TextoEm(const Passos& passo, double x, double y, const std::string& texto) {
    // The move is one step and the print another, so the text still prints at the current position
    // when the move fails.
    passo([&](print::Printer& p) {
        p.SetCurrentX(x);
        p.SetCurrentY(y);
    });
    passo([&](print::Printer& p) { p.Print(texto); });
}

void LinhaEmNegrito10(const Passos& passo) {
    // The empty Print at 12 points moves down one 12-point line before the font becomes bold at 10
    // points.
    Fonte(passo, 12);
    passo([](print::Printer& p) { p.Print(); });
    passo([](print::Printer& p) {
        p.SetFontBold(true);
        p.SetFontUnderline(false);
        p.SetFontSize(10);
    });
}

void ImprimeVersoA5(const Passos& passo, const Tela& tela) {
    // The whole back is laid out in fixed positions against the A5 scale height set here.
    passo([](print::Printer& p) { p.SetPaperSize(11); });
    passo([](print::Printer& p) { p.SetScaleHeight(kAlturaA5); });
    passo([](print::Printer& p) { p.SetOrientation(2); });
    LinhaEmNegrito10(passo);

    const std::vector<CampoVerso> campos = {{"Proprietário:", tela.Texto("TxtNome"), 3685, "Prop.: ", 767, 597},
                                            {"Endereço:", tela.Texto("txtEndereco"), 3685, "End.: ", 767, 993},
                                            {"Animal:", tela.Texto("TxtAnimal"), 1985, "Animal: ", 767, 1391},
                                            {"Sexo:", tela.Texto("txtSexo"), 850, "Sexo: ", 3795, 1391},
                                            {"Espécie:", tela.Texto("txtEspecie"), 965, "Esp.: ", 767, 1787},
                                            {"Raça:", tela.Texto("ComboRaca"), 1985, "Raça: ", 2944, 1787},
                                            {"Pelagem:", tela.Texto("ComboPelagem"), 1985, "Pel.: ", 767, 2184},
                                            {"Nascimento:", Nascimento(tela), 1417, "Nasc.: ", 3510, 2184}};
    std::vector<std::string> respostas;
    // All eight answers are asked for before anything is drawn on the back.
    for (const CampoVerso& campo : campos) respostas.push_back(Confirma(passo, campo));

    // The frame and its rules, each rule drawn before the row of texts above it.
    const std::array<double, 4> regras = {963, 1361, 1757, 2154};
    Caixa(passo, 677, 567, 5670, 2551);
    std::size_t proximaRegra = 0;
    for (std::size_t i = 0; i < campos.size(); ++i) {
        // Each new row takes the next rule: rows at y 597, 993, 1391 and 1787 take rules 963,
        // 1361, 1757 and 2154. The row at 2184 finds all four rules used and draws none, and the
        // frame's bottom at 2551 closes it.
        const bool novaLinha = i == 0 || campos[i].y != campos[i - 1].y;
        if (novaLinha && proximaRegra < regras.size()) {
            Linha(passo, 677, regras[proximaRegra], 5670, regras[proximaRegra]);
            ++proximaRegra;
        }
        // Label and answer print as one text at the field's own position.
        TextoEm(passo, campos[i].x, campos[i].y, campos[i].rotulo + respostas[i]);
    }

    passo([](print::Printer& p) {
        p.SetFontSize(16);
        p.SetFontBold(true);
        p.SetFontUnderline(true);
    });
    TextoEm(passo, 1527, 3002, "VACINAS APLICADAS");
    LinhaEmNegrito10(passo);

    // The left grid is a box from Y 3402 to 7655, with rules at 4252, 5103, 5953 and 6804 and one
    // column line at X 1982.
    Caixa(passo, 677, 3402, 5670, 7655);
    for (const double y : {4252.0, 5103.0, 5953.0, 6804.0}) Linha(passo, 677, y, 5670, y);
    Linha(passo, 1982, 3402, 1982, 7655);
    // The right grid is a box from X 6236 to 11100, with eight rules 819 apart from 1386 to 7119
    // and one column line at X 7541.
    Caixa(passo, 6236, 567, 11100, 7655);
    for (int k = 1; k <= 8; ++k) Linha(passo, 6236, 567 + 819 * k, 11100, 567 + 819 * k);
    Linha(passo, 7541, 567, 7541, 7655);
}

// The A5 sides leave the paper size as they found it and the printer upright.
void ImprimeEmA5(const std::string& nome, const std::function<void(const Passos&)>& imprime) {
    print::Printer& impressora = print::CurrentPrinter();
    const Passos passo(impressora);
    // The paper size is read before any change so it can be set back at the end; it is 0 when the
    // printer cannot report it.
    const int papel = passo.Le<int>([](print::Printer& p) { return p.PaperSize(); }, 0);
    passo([&](print::Printer& p) { p.SetDocumentName(nome); });
    imprime(passo);
    // These closing steps run even after failed steps in imprime, so the page still ends and the
    // paper and orientation are still set back.
    passo([](print::Printer& p) { p.NewPage(); });
    passo([](print::Printer& p) { p.EndDoc(); });
    passo([&](print::Printer& p) { p.SetPaperSize(papel); });
    passo([](print::Printer& p) { p.SetOrientation(1); });
}

}  // namespace

std::pair<std::string, std::string> DivideAvisoCabecalho(const std::string& aviso) {
    const int tamanho = vb::Len(aviso);
    // A notice of up to 44 characters stays on one line.
    if (tamanho <= 44) return {aviso, {}};
    // The search goes back from position 44 to the last space. With a space at 40, the first line
    // takes characters 1 to 39 and the second starts at that space; with no space, the notice
    // stays whole.
    for (int posicao = 44; posicao >= 1; --posicao)
        if (vb::Mid(aviso, posicao, 1) == " ") return {vb::Left(aviso, posicao - 1), vb::Mid(aviso, posicao)};
    return {aviso, {}};
}

void MenuModelo1_Click(const ui::Form& janela) {
    ui::ReportErrors("MenuModelo1_Click", [&] {
        print::Printer& impressora = print::CurrentPrinter();
        // No paper size is passed here, unlike the A4 sides.
        const print::PrintJob trabalho(impressora, "Carteira de Vacinas - Descartável");
        ImprimeDescartavel(impressora, Tela(janela));
    });
}

void menuModelo2_Click(const ui::Form& janela) {
    if (ui::MsgBox("Utilize papel de tamanho A4. Ok?", ui::vbOKCancel, "Carteira de Vacinas") == ui::vbCancel) return;
    // The result of ReportErrors decides the back: if the front failed, the handler ends without
    // asking.
    const bool impressa = ui::ReportErrors("menuModelo2_Click", [&] {
        ImprimeEmA4("Carteira de Vacinas - Tamanho A4",
                    [&](print::Printer& impressora) { ImprimeFrenteA4(impressora, Tela(janela)); });
    });
    if (!impressa) return;
    // Any answer other than No prints the back.
    if (ui::MsgBox("Imprimir o verso da Carteira?", ui::vbYesNo, "Carteira de Vacinas") != ui::vbNo)
        MenuVersoModelo2_Click();
}

void MenuVersoModelo2_Click() {
    // This prints the back alone and is also reached from menuModelo2_Click.
    ui::ReportErrors("MenuVersoModelo2_Click",
                     [] { ImprimeEmA4("Carteira de Vacinas - Verso da Tamanho A4", ImprimeVersoA4); });
}

void MenuMod3_Click(const ui::Form& janela) {
    const Tela tela(janela);
    // There is no ReportErrors here, because printer failures within the A5 steps are passed over
    // by Passos.
    ImprimeEmA5("Carteira de Vacinas - Tamanho A5", [&](const Passos& passo) { ImprimeFrenteA5(passo, tela); });
    // The back follows only on OK, after the user has placed the paper again.
    if (ui::MsgBox("Aguarde o término da impressão, posicione o papel e tecle [Ok].", ui::vbOKCancel,
                   "Verso da carteira de vacinas") == ui::vbOK)
        MenuVerso3_Click(janela);
}

void MenuVerso3_Click(const ui::Form& janela) {
    const Tela tela(janela);
    ImprimeEmA5("Carteira de Vacinas - Verso da Tamanho A5", [&](const Passos& passo) { ImprimeVersoA5(passo, tela); });
}

}  // namespace clientrecord::documents
