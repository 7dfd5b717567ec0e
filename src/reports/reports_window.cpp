/*
 * Builds the reports window and routes its events to the listing functions of the reports module.
 * The constructor lays out the controls with Dispoe and only then attaches the handlers with
 * LigaEventos, and Form_Load fills the breed list. Both period boxes share one set of handlers
 * that receive the box. CmdPeriodo is enabled from two inputs: both boxes holding dates and a
 * period option being marked. Each Listar button calls the listing of its frame's marked option,
 * and the cash-book listing also needs the access code typed into Text2.
 */
#include "reports/reports_window.h"

#include "common/database_services.h"
#include "common/dates.h"
#include "common/documents/envelopes.h"
#include "common/module_state.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "platform/vb/clock.h"
#include "platform/vb/datetext.h"
#include "platform/vb/datetime.h"
#include "platform/vb/errors.h"
#include "platform/vb/number.h"
#include "platform/vb/text.h"
#include "reports/breed_listing.h"
#include "reports/cash_book_listing.h"
#include "reports/grooming_due.h"
#include "reports/mailing_commands.h"
#include "reports/mailing_labels.h"
#include "reports/owner_lists.h"
#include "reports/vaccines_due.h"

#include <array>
#include <exception>
#include <regex>

namespace reports {
namespace {

constexpr std::array<const char*, 10> kEspecies = {"CANINA", "FELINA", "BOVINA", "EQUINA", "SUINA",
                                                   "OVINA",  "CAPRIN", "LEPORI", "PASSAR", "SILVES"};

// The client area; the fixed border and the caption add to it.
constexpr int kLargura = 9285;
constexpr int kAltura = 4215;

bool DataValida(const std::string& texto) { return vb::ParseDate(vb::Trim(texto)).has_value(); }

// The frame is set before the move, so the offsets are read inside the frame: Label1 at 120,360
// sits near the corner of Frame1, which itself starts at 120,120.
void Coloca(ui::VisualControl& controle, ui::ContainerControl& moldura, int esquerda, int topo, int largura,
            int altura) {
    controle.SetContainer(&moldura);
    controle.Move(esquerda, topo, largura, altura);
}

void Rotulo(ui::Label& rotulo, ui::ContainerControl& moldura, const char* legenda, int esquerda, int topo) {
    Coloca(rotulo, moldura, esquerda, topo, 915, 255);
    rotulo.SetCaption(legenda);
}

// Every option gets a 1335 by 255 box; OpcaoListagem is widened to 1935 afterwards.
void Opcao(ui::OptionButton& opcao, ui::ContainerControl& moldura, const char* legenda, int esquerda, int topo) {
    Coloca(opcao, moldura, esquerda, topo, 1335, 255);
    opcao.SetCaption(legenda);
}

}  // namespace

// Subtracts yesterday's day of the month from today. On the 15th, yesterday is the 14th, and going
// back 14 days gives the 1st of this month. On the 1st of March in a non-leap year, yesterday is
// the 28th of February, and going back 28 days gives the 1st of February.
vb::Date PrimeiroDiaPadrao(vb::Date hoje) { return vb::DateAdd("d", -vb::Day(vb::DateAdd("d", -1, hoje)), hoje); }

// The match is exact and case-sensitive, which the species box keeps true by storing its text
// trimmed and upper case; the modulo turns the step after "SILVES" back to "CANINA".
std::string ProximaEspecie(const std::string& especie) {
    for (std::size_t i = 0; i < kEspecies.size(); ++i) {
        if (especie == kEspecies[i]) return kEspecies[(i + 1) % kEspecies.size()];
    }
    return kEspecies[0];
}

// Spaces, tabs and line feeds are dropped anywhere in the entry, so "12 345" is read as 12345. The
// result is compared as a number with the last five characters of the trimmed registration, so
// leading zeros on either side make no difference.
bool SenhaRelatoriosConfere(std::string_view digitada) {
    std::string numero;
    for (const char c : digitada) {
        if (c != ' ' && c != '\t' && c != '\n') numero += c;
    }
    // The whole stripped text must match, with at most one sign and one decimal point, so "12a" or
    // "1.2.3" is refused before Val reads it.
    static const std::regex kNumero(R"([+-]?(\d+\.?\d*|\.\d+))");
    if (!std::regex_match(numero, kNumero)) return false;
    const std::string crmv = vb::Trim(common::Modulo().DadosClinica.CrmvVeterinario1.Value());
    return vb::Val(numero) == vb::Val(vb::Right(crmv, 5));
}

// The layout comes before the handlers, so the starting texts that Dispoe puts into TxtEspecie and
// the combos reach no Change handler.
TelaImpressos::TelaImpressos() : Form("TelaImpressos") {
    SetCaption("Relatórios");
    SetBorderStyle(ui::BorderStyle::FixedSingle);
    SetMinButton(false);
    SetMaxButton(false);
    Move(0, 0, kLargura + 90, kAltura + 375);
    Dispoe();
    LigaEventos();
}

// Frame4 is given exactly the client area from the corner and starts hidden. Its password box is
// centred across it: (9285 - 2055) / 2 = 3615.
void TelaImpressos::Dispoe() {
    Frame1.Move(120, 120, 2655, 3975);
    Frame1.SetCaption("Período dd/mm/aa");
    Rotulo(Label1, Frame1, "De:", 120, 360);
    Coloca(PrimeiraData, Frame1, 720, 300, 1335, 315);
    PrimeiraData.SetMaxLength(10);
    Rotulo(Label2, Frame1, "Até:", 120, 780);
    Coloca(DataAte, Frame1, 720, 720, 1335, 315);
    DataAte.SetMaxLength(10);
    Coloca(Frame2, Frame1, 120, 1140, 2415, 1455);
    Frame2.SetCaption("Vacinas");
    Opcao(OpcaoCarta, Frame2, "Cartas", 240, 270);
    Opcao(OpcaoEtiquetasVacinas, Frame2, "Etiquetas", 240, 570);
    Opcao(OpcaoEnvelopes, Frame2, "Envelopes", 240, 870);
    Opcao(OpcaoListagem, Frame2, "Listagem/Email", 240, 1170);
    OpcaoListagem.SetWidth(1935);
    Opcao(OpcaoLivroCaixa, Frame1, "Livro Caixa", 360, 2715);
    Opcao(OpcaoListaTosa, Frame1, "Tosa", 360, 3015);
    Coloca(CmdPeriodo, Frame1, 720, 3420, 1215, 375);
    CmdPeriodo.SetCaption("Listar");
    // Listar stays disabled until a period option and two valid dates are chosen; CmdAniversario
    // and CmdOutros also start disabled, but CmdRaca does not.
    CmdPeriodo.SetEnabled(false);

    Frame3.Move(2895, 120, 3135, 3975);
    Frame3.SetCaption("Raça");
    Rotulo(Label8, Frame3, "Espécie:", 120, 360);
    Coloca(TxtEspecie, Frame3, 1080, 300, 1095, 315);
    TxtEspecie.SetText("CANINA");
    Rotulo(Label9, Frame3, "Raça:", 120, 780);
    Coloca(ComboRaca, Frame3, 1080, 720, 1935, 315);
    Rotulo(Label3, Frame3, "Sexo:", 120, 1200);
    Coloca(ComboSexo, Frame3, 1080, 1140, 1455, 315);
    ComboSexo.AddItem("Masculino");
    ComboSexo.AddItem("Feminino");
    ComboSexo.SetText("Masculino");
    Rotulo(Label6, Frame3, "Idade de:", 120, 1620);
    Coloca(TextIdade1, Frame3, 1080, 1560, 495, 315);
    TextIdade1.SetText("1");
    Coloca(Label7, Frame3, 1680, 1620, 195, 255);
    Label7.SetCaption("a");
    Coloca(TextIdade2, Frame3, 1920, 1560, 495, 315);
    TextIdade2.SetText("7");
    Coloca(ComboTempo, Frame3, 1080, 1980, 1335, 315);
    for (const char* unidade : {"anos", "meses", "dias"}) ComboTempo.AddItem(unidade);
    ComboTempo.SetText("anos");
    Coloca(CmdRaca, Frame3, 1080, 3420, 1215, 375);
    CmdRaca.SetCaption("Listar");

    Frame5.Move(6150, 120, 3015, 1575);
    Frame5.SetCaption("Aniversário");
    Rotulo(Label4, Frame5, "Mês:", 120, 360);
    Coloca(ComboAniversario, Frame5, 1200, 300, 855, 315);
    for (int mes = 1; mes <= 12; ++mes) ComboAniversario.AddItem(std::to_string(mes));
    Rotulo(Label5, Frame5, "Categoria:", 120, 780);
    Coloca(ComboCategoria, Frame5, 1200, 720, 855, 315);
    for (const char* categoria : {"A", "B", "C", "D", "E"}) ComboCategoria.AddItem(categoria);
    ComboCategoria.SetText("A");
    Coloca(CmdAniversario, Frame5, 1200, 1110, 1215, 375);
    CmdAniversario.SetCaption("Listar");
    CmdAniversario.SetEnabled(false);

    Frame6.Move(6150, 1800, 3015, 2295);
    Opcao(OpcaoDevedores, Frame6, "Devedores", 120, 240);
    Opcao(OpcaoEmail, Frame6, "E-mail", 120, 540);
    Opcao(OpcaoBairro, Frame6, "Bairro", 120, 840);
    Opcao(OpcaoTosa, Frame6, "Banho/tosa", 120, 1140);
    Opcao(OpcaoCartaoDeVisita, Frame6, "Cartão Visita", 1560, 240);
    Opcao(OpcaoRemetente, Frame6, "Remetente", 1560, 540);
    Opcao(OpcaoDiagnostico, Frame6, "Diagnóstico", 1560, 840);
    Coloca(CmdOutros, Frame6, 900, 1740, 1215, 375);
    CmdOutros.SetCaption("&Listar");
    CmdOutros.SetEnabled(false);

    Frame4.Move(0, 0, kLargura, kAltura);
    Frame4.SetCaption("Digite a senha");
    Frame4.SetVisible(false);
    Coloca(Text2, Frame4, (kLargura - 2055) / 2, 1800, 2055, 315);
    Text2.SetPasswordChar("*");
}

// Each period box's handlers capture a pointer to that box, so one method serves both and tells
// them apart by address, as DataPadrao does.
void TelaImpressos::LigaEventos() {
    for (ui::TextBox* caixa : {&PrimeiraData, &DataAte}) {
        caixa->DblClick = [this, caixa] { PeriodoDblClick(*caixa); };
        caixa->KeyPress = [this, caixa](int& keyAscii) { PeriodoKeyPress(*caixa, keyAscii); };
        caixa->KeyDown = [this, caixa](int& keyCode, int) { PeriodoKeyDown(*caixa, keyCode); };
        caixa->LostFocus = [this, caixa] { PeriodoLostFocus(*caixa); };
        caixa->Change = [this, caixa] { PeriodoChange(*caixa); };
    }
    for (ui::OptionButton* opcao : {&OpcaoCarta, &OpcaoEtiquetasVacinas, &OpcaoEnvelopes, &OpcaoListagem})
        opcao->Click = [this] { OpcaoVacina_Click(); };
    OpcaoLivroCaixa.Click = [this] { OpcaoLivroCaixa_Click(); };
    OpcaoListaTosa.Click = [this] { OpcaoListaTosa_Click(); };
    // A double-click clears the option and disables Listar; OpcaoCarta and OpcaoListaTosa have no
    // double-click handler.
    for (ui::OptionButton* opcao : {&OpcaoEnvelopes, &OpcaoEtiquetasVacinas, &OpcaoListagem, &OpcaoLivroCaixa})
        opcao->DblClick = [this, opcao] { OpcaoPeriodo_DblClick(*opcao); };

    // Any of these options enables CmdOutros, and no handler here disables it again.
    for (ui::OptionButton* opcao : {&OpcaoDevedores, &OpcaoEmail, &OpcaoBairro, &OpcaoTosa, &OpcaoCartaoDeVisita,
                                    &OpcaoRemetente, &OpcaoDiagnostico})
        opcao->Click = [this] { OpcaoOutros_Click(); };

    // The month combo is checked on Click and the category combo on Change; no handler here checks
    // the month when it is typed.
    ComboAniversario.Click = [this] { AvaliaAniversario(); };
    ComboCategoria.Change = [this] { AvaliaAniversario(); };

    TxtEspecie.Change = [this] { TxtEspecie_Change(); };
    TxtEspecie.DblClick = [this] { TxtEspecie_DblClick(); };
    TxtEspecie.LostFocus = [this] { TxtEspecie_LostFocus(); };

    Text2.KeyPress = [this](int& keyAscii) { Text2_KeyPress(keyAscii); };

    CmdPeriodo.Click = [this] { CmdPeriodo_Click(); };
    CmdOutros.Click = [this] { CmdOutros_Click(); };
    CmdAniversario.Click = [this] { CmdAniversario_Click(); };
    CmdRaca.Click = [this] { CmdRaca_Click(); };
}

// PreencheRacas runs for the species that Dispoe set, so the breed combo is filled before the
// window is used.
void TelaImpressos::Form_Load() {
    ui::App().SetHelpFile("QUORVAL.HLP");
    SetHelpContextID(11);
    CenterOnScreen();
    PreencheRacas();
}

void TelaImpressos::Form_Paint() {
    for (ui::ComboBox* combo : {&ComboAniversario, &ComboCategoria}) {
        combo->SetSelStart(0);
        combo->SetSelLength(0);
    }
}

// The first box is checked first, so each call shows at most one message even when both dates are
// wrong.
bool TelaImpressos::ValidaPeriodo() {
    if (!DataValida(PrimeiraData.Text())) {
        ui::MsgBox("A primeira data não é válida", ui::vbOKOnly);
        return false;
    }
    if (!DataValida(DataAte.Text())) {
        ui::MsgBox("A segunda data não é válida", ui::vbOKOnly);
        return false;
    }
    return true;
}

std::string TelaImpressos::DataPadrao(const ui::TextBox& caixa) const {
    const vb::Date hoje = vb::Today();
    return vb::ShortDate(&caixa == &PrimeiraData ? PrimeiroDiaPadrao(hoje) : hoje);
}

void TelaImpressos::PeriodoDblClick(ui::TextBox& caixa) { caixa.SetText(DataPadrao(caixa)); }

void TelaImpressos::PeriodoKeyPress(ui::TextBox& caixa, int& keyAscii) {
    // Enter fills in the box's default date, and setting keyAscii to zero swallows the key.
    if (keyAscii == ui::vbKeyReturn) {
        caixa.SetText(DataPadrao(caixa));
        keyAscii = 0;
        return;
    }
    // Only backspace, ASCII 47 to 57 ("/" and the ten digits) and 127 pass; any other key is
    // zeroed and never reaches the box.
    const bool aceita = keyAscii == ui::vbKeyBack || (keyAscii >= 47 && keyAscii <= 57) || keyAscii == 127;
    if (!aceita) keyAscii = 0;
}

void TelaImpressos::PeriodoKeyDown(ui::TextBox& caixa, int keyCode) {
    if (keyCode == ui::vbKeyUp || keyCode == ui::vbKeyDown)
        caixa.SetText(common::MudaDataComSeta(keyCode, caixa.Text()));
}

void TelaImpressos::PeriodoLostFocus(ui::TextBox& caixa) {
    // Texts shorter than eight characters are left as typed. A longer one that does not parse,
    // such as "99/99/99", is reported and cleared.
    if (vb::Len(caixa.Text()) >= 8 && !DataValida(caixa.Text())) {
        ui::MsgBox("A data não é valida", ui::vbOKOnly);
        caixa.SetText("");
    }
}

void TelaImpressos::PeriodoChange(ui::TextBox& caixa) {
    // When this box holds a date but the other does not, the button keeps whatever state it had.
    if (!DataValida(caixa.Text())) CmdPeriodo.SetEnabled(false);
    // The cash-book and grooming options are enabled again only by clicking them.
    if (PeriodoPreenchido() && OpcaoVacinaMarcada()) CmdPeriodo.SetEnabled(true);
}

bool TelaImpressos::PeriodoPreenchido() const { return DataValida(PrimeiraData.Text()) && DataValida(DataAte.Text()); }

bool TelaImpressos::OpcaoVacinaMarcada() const {
    return OpcaoCarta.Value() || OpcaoEtiquetasVacinas.Value() || OpcaoEnvelopes.Value() || OpcaoListagem.Value();
}

void TelaImpressos::HabilitaPeriodoComDatas() {
    if (PeriodoPreenchido()) CmdPeriodo.SetEnabled(true);
}

// The vaccine options lie in Frame2 and the cash-book and grooming options in Frame1, so a vaccine
// click clears those two by hand.
void TelaImpressos::OpcaoVacina_Click() {
    OpcaoLivroCaixa.SetValue(false);
    OpcaoListaTosa.SetValue(false);
    HabilitaPeriodoComDatas();
}

void TelaImpressos::OpcaoLivroCaixa_Click() {
    for (ui::OptionButton* opcao :
         {&OpcaoCarta, &OpcaoEtiquetasVacinas, &OpcaoEnvelopes, &OpcaoListagem, &OpcaoListaTosa})
        opcao->SetValue(false);
    HabilitaPeriodoComDatas();
}

void TelaImpressos::OpcaoListaTosa_Click() {
    for (ui::OptionButton* opcao :
         {&OpcaoCarta, &OpcaoEtiquetasVacinas, &OpcaoEnvelopes, &OpcaoListagem, &OpcaoLivroCaixa})
        opcao->SetValue(false);
    HabilitaPeriodoComDatas();
}

void TelaImpressos::OpcaoPeriodo_DblClick(ui::OptionButton& opcao) {
    opcao.SetValue(false);
    CmdPeriodo.SetEnabled(false);
}

void TelaImpressos::OpcaoOutros_Click() { CmdOutros.SetEnabled(true); }

void TelaImpressos::AvaliaAniversario() {
    // Val of the trimmed text decides: "12" enables the button, while "13" or an empty text gives
    // a value outside 1 to 12 and disables it.
    const double mes = vb::Val(vb::Trim(ComboAniversario.Text()));
    CmdAniversario.SetEnabled(mes > 0 && mes < 13);
}

// Species codes are upper case; the caret stays where the user is typing.
void TelaImpressos::TxtEspecie_Change() {
    const int cursor = TxtEspecie.SelStart();
    TxtEspecie.SetText(vb::UCase(vb::Trim(TxtEspecie.Text())));
    TxtEspecie.SetSelStart(cursor);
}

void TelaImpressos::TxtEspecie_DblClick() {
    // An unknown code, an empty one included, steps to "CANINA"; errors are reported under the
    // handler's name.
    ui::ReportErrors("txtEspecie_DblClick", [&] { TxtEspecie.SetText(ProximaEspecie(TxtEspecie.Text())); });
}

void TelaImpressos::TxtEspecie_LostFocus() { PreencheRacas(); }

void TelaImpressos::PreencheRacas() {
    // A copy of the text is handed on, so nothing PreecheRaca does to its argument reaches the
    // box.
    std::string especie = TxtEspecie.Text();
    common::PreecheRaca(especie, ComboRaca);
}

void TelaImpressos::Text2_KeyPress(int& keyAscii) {
    // A wrong code keeps Frame4 shown and lets the key through. The right one stays in Text2, so
    // later cash-book requests pass without asking again, but Listar must be clicked again to
    // print.
    if (keyAscii == ui::vbKeyReturn && SenhaRelatoriosConfere(Text2.Text())) Frame4.SetVisible(false);
}

void TelaImpressos::CmdPeriodo_Click() {
    ui::ReportErrors("CMDPERIODO_Click.", [&] {
        // The dates are parsed only after both pass ValidaPeriodo. The options are tested in a
        // fixed order, and the first marked one wins.
        if (!ValidaPeriodo()) return;
        const vb::Date primeiroDia = vb::DateValue(vb::Trim(PrimeiraData.Text()));
        const vb::Date ultimoDia = vb::DateValue(vb::Trim(DataAte.Text()));
        if (OpcaoLivroCaixa.Value()) {
            // A wrong or empty code shows Frame4 and returns without printing.
            if (!SenhaRelatoriosConfere(Text2.Text())) {
                Frame4.SetVisible(true);
                if (Text2.CanTakeFocus()) Text2.SetFocus();
                return;
            }
            ImprimeLivroCaixa(primeiroDia, ultimoDia);
        } else if (OpcaoListaTosa.Value()) {
            ImprimeTosa(primeiroDia, ultimoDia);
        } else if (OpcaoCarta.Value() || OpcaoEnvelopes.Value()) {
            // Letters and envelopes share one routine; the flag chooses letters when OpcaoCarta is
            // marked.
            ImprimeCartasEnvelopes(primeiroDia, ultimoDia, OpcaoCarta.Value());
        } else if (OpcaoListagem.Value()) {
            ImprimeVacinas(primeiroDia, ultimoDia);
        } else if (OpcaoEtiquetasVacinas.Value()) {
            std::string busca = "X";
            ImprimeEtiqueta("VACINAS", primeiroDia, ultimoDia, "0", "X", busca);
        }
    });
}

void TelaImpressos::CmdOutros_Click() {
    // Any std::exception from a listing is shown under "CmdOutros"; the first marked option in
    // this order decides.
    try {
        if (OpcaoDevedores.Value())
            ImprimeDevedores();
        else if (OpcaoEmail.Value())
            ImprimeEmails();
        else if (OpcaoBairro.Value())
            EtiquetasBairro();
        else if (OpcaoCartaoDeVisita.Value())
            CopiaCartaoDeVisita();
        else if (OpcaoRemetente.Value())
            common::ImprimeRemetente();
        else if (OpcaoDiagnostico.Value())
            ImprimeDiagnosticos();
        else if (OpcaoTosa.Value())
            EtiquetasTosa();
    } catch (const std::exception& erro) {
        ui::ErrorBox(erro, "CmdOutros", {.text = "", .style = ui::vbOKOnly});
    }
}

void TelaImpressos::CmdAniversario_Click() {
    // Only vb::RuntimeError is caught here; any other exception leaves the handler.
    try {
        // A month that reads as zero or less prints nothing. The birthday labels get DataVazia for
        // both dates and take the month and category from the combos.
        if (vb::Val(ComboAniversario.Text()) <= 0) return;
        std::string busca = "x";
        ImprimeEtiqueta("ANIVERSARIO", DataVazia(), DataVazia(), ComboAniversario.Text(), ComboCategoria.Text(), busca);
    } catch (const vb::RuntimeError&) {
        // The labels written so far stay; the window stays open.
    }
}

void TelaImpressos::CmdRaca_Click() {
    // The breed frame's texts are passed as typed, with no check or error handling here.
    ImprimeRaca({TxtEspecie.Text(), ComboRaca.Text(), ComboSexo.Text(), TextIdade1.Text(), TextIdade2.Text(),
                 ComboTempo.Text()});
}

}  // namespace reports
