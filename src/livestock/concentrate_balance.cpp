/*
 * Balances a three-feed concentrate on a form with three feed columns: two basal lists (Combo1,
 * Combo2), which hold the same feeds, and one protein list (Combo3). Form_Load opens the "Racao"
 * record source on Data1 and then fills the lists, so Data1 must be refreshed before any list is
 * filled or any feed is looked up. Picking a feed copies its five table fields into that column's
 * boxes. Calculate reads only the crude-protein and NDT boxes of each column, turns them and the
 * target into fractions, and passes them to BalanceiaRacao. Print writes out whatever the boxes
 * show at that moment and does not recalculate.
 */
#include "livestock/concentrate_balance.h"

#include "common/module_state.h"
#include "livestock/cattle_rules.h"
#include "livestock/herd_database.h"
#include "livestock/ration.h"
#include "platform/print/current.h"
#include "platform/print/print_job.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/convert.h"
#include "platform/vb/like.h"
#include "platform/vb/number.h"
#include "platform/vb/text.h"

#include <array>
#include <exception>

namespace livestock {

namespace {

// Lines of the read-only distribution table shown under the results; the printed report repeats
// the same table with dotted leaders, so a change here must also be made in BotaoImprimir_Click.
constexpr std::array<const char*, 4> kDistribuicao{
    "Produção diária  (kg)             Quantidade concentrado",
    "5 -  9 -----------------------      1 Kg para 4,0 Kg de leite",
    "10 - 15 ---------------------      1 Kg para 3,0 kg de leite",
    "Mais de 15 -----------------      1 Kg para 2,5 Kg de leite",
};

// The five fields a feed choice copies, in the order of the feed's boxes.
constexpr std::array<const char*, 5> kCamposAlimento{"PROTBRUTA", "PROTDIGEST", "NDT", "PMAX", "LMAX"};

// A box's number under the regional settings; a box holding no number counts as 0.
double LeCaixa(const ui::TextBox& caixa) { return vb::ParseNumber(caixa.Text()).value_or(0); }

}  // namespace

Balanceamento::Balanceamento() : Form("Balanceamento") {
    SetCaption("Cálculo de balancemento de ração                    F1 - Ajuda");
    SetBorderStyle(ui::BorderStyle::FixedSingle);
    SetMaxButton(false);
    SetMinButton(false);
    Move(0, 0, 9195, 6840);

    // Both arrays are indexed by feed: 0 and 1 are the basal feeds, 2 is the protein feed. The
    // same order is used in the handlers, BotaoImprimir_Click and the Text1 block index.
    ui::ComboBox* listas[] = {&Combo1, &Combo2, &Combo3};
    ui::TextBox* participacoes[] = {&PorcBasal1, &PorcBasal2, &PorcProt};
    Frame1[0].SetCaption("Composição Bromatológica");
    Frame1[0].Move(120, 600, 6015, 1335);
    Frame1[1].SetCaption("Limites máximos permitidos");
    Frame1[1].Move(120, 2040, 6015, 1035);
    Frame1[2].SetCaption("Resultado do cálculo");
    Frame1[2].Move(120, 3180, 6015, 855);
    Frame1[3].SetCaption("Porcentagem de proteína na ração");
    Frame1[3].Move(6240, 120, 2775, 2655);

    // Row labels for the five boxes of a feed, in kCamposAlimento order; fields 3 and 4 (PMAX,
    // LMAX) are the limits.
    const std::array<const char*, 5> rotulos{"Prot. Bruta:", "Prot. Digest.", "NDT:", "% na ração", "kg/cabeça/dia"};
    for (int alimento = 0; alimento < 3; ++alimento) {
        const int coluna = 1440 + alimento * 1530;
        listas[alimento]->Move(120 + alimento * 2000, 150, 1935, 315);
        for (int campo = 0; campo < 5; ++campo) {
            // Text1 holds five boxes per feed at index alimento*5+campo. Fields 0 to 2 go in the
            // composition frame and 3 and 4 in the limits frame, each frame restarting its rows at
            // 0. For example, feed 2, field 4 is Text1[14], at left 1440+2*1530=4500 and top
            // 240+1*345=585 in Frame1[1].
            ui::TextBox& caixa = Text1[alimento * 5 + campo];
            const bool limite = campo >= 3;
            caixa.SetContainer(&Frame1[limite ? 1 : 0]);
            caixa.Move(coluna, 240 + (limite ? campo - 3 : campo) * 345, 1335, 285);
        }
        participacoes[alimento]->SetContainer(&Frame1[2]);
        participacoes[alimento]->Move(coluna, 480, 1335, 285);
        // Label1[15..17] head each feed's result box; EscolheAlimento later replaces the caption
        // with the chosen feed's name.
        ui::Label& rotuloParticipacao = Label1[15 + alimento];
        rotuloParticipacao.SetContainer(&Frame1[2]);
        rotuloParticipacao.SetCaption("% na ração");
        rotuloParticipacao.Move(coluna, 240, 1335, 255);
    }
    for (int campo = 0; campo < 5; ++campo) {
        ui::Label& rotulo = Label1[campo];
        const bool limite = campo >= 3;
        rotulo.SetContainer(&Frame1[limite ? 1 : 0]);
        rotulo.SetCaption(rotulos[campo]);
        rotulo.Move(120, 270 + (limite ? campo - 3 : campo) * 345, 1215, 255);
    }

    int topo = 300;
    for (auto [opcao, legenda] :
         {std::pair{&Opcao13, "13 %"}, {&Opcao15, "15%"}, {&Opcao18, "18%"}, {&Opcao21, "21%"}}) {
        opcao->SetContainer(&Frame1[3]);
        opcao->SetCaption(legenda);
        opcao->Move(120, topo, 1095, 255);
        topo += 345;
    }
    // Label1[18..21] are the captions and unit signs beside the target box and the NDT result
    // inside the protein frame.
    Label1[18].SetContainer(&Frame1[3]);
    Label1[18].SetCaption("Prot. Bruta");
    Label1[18].Move(1320, 300, 855, 255);
    TxtPorcentagem.SetContainer(&Frame1[3]);
    TxtPorcentagem.Move(1320, 600, 855, 285);
    Label1[19].SetContainer(&Frame1[3]);
    Label1[19].SetCaption("%");
    Label1[19].Move(2220, 630, 255, 255);
    Label1[20].SetContainer(&Frame1[3]);
    Label1[20].SetCaption("NDT");
    Label1[20].Move(1320, 1020, 855, 255);
    NDTRacao.SetContainer(&Frame1[3]);
    NDTRacao.Move(1320, 1320, 855, 285);
    // NDTRacao is output only; it is filled by ComandoCalcular_Click.
    NDTRacao.SetEnabled(false);
    Label1[21].SetContainer(&Frame1[3]);
    Label1[21].SetCaption("% ");
    Label1[21].Move(2220, 1350, 255, 255);

    Distribuicao.SetMultiLine(true);
    Distribuicao.SetEnabled(false);
    Distribuicao.SetBackColor(ui::vbButtonFace);
    Distribuicao.SetFont({.name = "Times New Roman", .size = 8.25});
    Distribuicao.Move(120, 4200, 6015, 1095);
    std::string tabela;
    for (const char* linha : kDistribuicao) tabela += std::string(linha) + "\r\n";
    Distribuicao.SetText(tabela);

    ComandoCalcular.SetCaption("&Calcular");
    ComandoCalcular.Move(6480, 3000, 1215, 375);
    BotaoImprimir.SetCaption("&Imprimir");
    BotaoImprimir.Move(6480, 3480, 1215, 375);
    ComandoFechar.SetCaption("&Fechar");
    ComandoFechar.Move(6480, 3960, 1215, 375);
    Data1.SetCaption("Data1");
    Data1.Move(120, 5640, 2895, 345);

    for (int alimento = 0; alimento < 3; ++alimento)
        listas[alimento]->Click = [this, alimento] { EscolheAlimento(alimento); };
    Opcao13.Click = [this] {
        EscolheOpcao("Manutenção Rica",
                     "Pasto verde em crescimento, silagem ou feno muito bons, com boa proporção de leguminosa. "
                     "Exige suplementação concentrada, com 13% de Proteína bruta, só para produções acima de 8 kg "
                     "diários de leite.",
                     "13");
    };
    Opcao15.Click = [this] {
        EscolheOpcao("Manutenção Média",
                     "Pasto ainda não maduro, silagem ou feno muito bons, alguma leguminosa. Requer suplementação "
                     "concentrada, com 15% de proteína bruta, para produções superiores a 4 kg diários de leite.",
                     "15");
    };
    Opcao18.Click = [this] {
        EscolheOpcao("Manutenção Pobre",
                     "Pasto já amadurecendo e silagem ou feno de gramíneas comuns. Precisa de concentrados, com 18% "
                     "de proteína bruta, para qualquer produção de leite.",
                     "18");
    };
    Opcao21.Click = [this] {
        EscolheOpcao("Manutenção Muito Pobre",
                     "Pasto maduro, cana picada, silagem ou feno inferiores. Exige suplementação concentrada, com 21% "
                     "de proteína bruta, até para a simples manutenção do peso vivo do animal.",
                     "21");
    };
    // Each handler method is bound once here. The forms' event names (Click) come from the ui
    // controls.
    ComandoCalcular.Click = [this] { ComandoCalcular_Click(); };
    BotaoImprimir.Click = [this] { BotaoImprimir_Click(); };
    ComandoFechar.Click = [this] { ComandoFechar_Click(); };
}

void Balanceamento::Form_Load() {
    // ReportErrors wraps the database steps so that a failure to open the feed table or fill the
    // lists is reported under "Form_Load" rather than escaping the form's load.
    CenterOnScreen();
    ui::App().SetHelpFile("GRADIX.HLP");
    ui::ReportErrors("Form_Load", [this] {
        Data1.SetDatabaseName(common::Modulo().DiretorioBanco + kBancoRebanho);
        Data1.SetRecordSource("Racao");
        Data1.Refresh();
        PreencheListas();
    });
}

void Balanceamento::PreencheListas() {
    // Combo2 is cleared before PreencheLista runs because it is refilled from Combo1's items, not
    // from the table. Both basal columns therefore offer the same feeds, in the same order.
    Combo1.Clear();
    Combo2.Clear();
    PreencheLista(Combo1, "B");
    for (int item = 0; item < Combo1.ListCount(); ++item) Combo2.AddItem(Combo1.List(item));
    Combo3.Clear();
    PreencheLista(Combo3, "P");
}

// The run of feeds from the first whose type begins with `inicial`, in either case, while
// their types begin with it in capitals.
void Balanceamento::PreencheLista(ui::ComboBox& lista, const std::string& inicial) {
    // FindFirst finds the first matching row; the loop then walks forward from there. Feeds are
    // collected only while consecutive rows keep the initial. This relies on the table's row order
    // grouping feeds of one type together. A Null TIPO, a different first letter or the end of the
    // table ends the run.
    ui::DataRecordset& racao = Data1.Recordset();
    racao.FindFirst("Tipo LIKE ?", {vb::Variant(inicial + "*")});
    if (racao.NoMatch()) return;
    while (!racao.Eof()) {
        const vb::Variant tipo = racao.Value("TIPO");
        if (tipo.IsNull() || vb::Left(vb::CStr(tipo), 1) != inicial) break;
        const vb::Variant alimento = racao.Value("ALIMENTO");
        lista.AddItem(vb::TextOrEmpty(alimento));
        racao.MoveNext();
    }
}

// The chosen text is trimmed and matched as a prefix, so the first feed whose name begins with it
// wins when names share a beginning. If no feed matches, a message is shown and the column's boxes
// keep their old values.
void Balanceamento::EscolheAlimento(int alimento) {
    const ui::ComboBox* listas[] = {&Combo1, &Combo2, &Combo3};
    const std::string escolhido = vb::Trim(listas[alimento]->Text());
    ui::DataRecordset& racao = Data1.Recordset();
    racao.FindFirst("Alimento LIKE ?", {vb::Variant(vb::LikeLiteral(escolhido) + "*")});
    if (racao.NoMatch()) {
        ui::MsgBox("Registro Não Localizado", ui::vbOKOnly);
        return;
    }
    // kCamposAlimento is in box order, so field n of the row lands in Text1[alimento*5+n]. A Null
    // field becomes an empty box.
    for (int campo = 0; campo < 5; ++campo) {
        const vb::Variant valor = racao.Value(kCamposAlimento[campo]);
        Text1[alimento * 5 + campo].SetText(vb::TextOrEmpty(valor));
    }
    // The label shows at most the first nine characters of the untrimmed list text.
    Label1[15 + alimento].SetCaption("% " + vb::Left(listas[alimento]->Text(), 9));
}

// Only explains the chosen pasture class and sets the target; it does not recalculate.
void Balanceamento::EscolheOpcao(const std::string& titulo, const std::string& texto, const std::string& alvo) {
    ui::MsgBox(texto, ui::vbOKOnly, titulo);
    TxtPorcentagem.SetText(alvo);
}

void Balanceamento::ComandoCalcular_Click() {
    // The blank check comes first so that a box with only spaces is rejected even if ParseNumber
    // were to accept it.
    const std::optional<double> alvo = vb::ParseNumber(TxtPorcentagem.Text());
    if (vb::Trim(TxtPorcentagem.Text()).empty() || !alvo) {
        ui::MsgBox("Porcentagem inválida", ui::vbOKOnly);
        return;
    }
    // Only field 0 (crude protein) and field 2 (NDT) of each column feed the balance; the limit
    // boxes are not used. Percent boxes become fractions, so "40" becomes 0.40. An empty or
    // non-numeric box reads as 0.
    const auto alimento = [this](int indice) {
        return AlimentoRacao{LeCaixa(Text1[indice * 5]) / 100, LeCaixa(Text1[indice * 5 + 2]) / 100};
    };
    // The target is also a fraction here, so "18" is passed as 0.18.
    const Balanco balanco = BalanceiaRacao(alimento(0), alimento(1), alimento(2), *alvo / 100);
    // A non-empty falha means no mix could be computed; the message is shown and the previous
    // results stay in the boxes.
    if (!balanco.falha.empty()) {
        ui::MsgBox(balanco.falha, ui::vbOKOnly);
        return;
    }
    PorcProt.SetText(FormataParticipacao(balanco.proteica));
    PorcBasal2.SetText(FormataParticipacao(balanco.basal2));
    PorcBasal1.SetText(FormataParticipacao(balanco.basal1));
    // ndt comes back as a fraction and is shown as a rounded percentage, so 0.7234 is shown as 72.
    NDTRacao.SetText(vb::CStr(vb::Variant(vb::Round(100 * balanco.ndt))));
}

void Balanceamento::BotaoImprimir_Click() {
    const std::string regra34(34, '_');
    const std::string regra46(46, '_');
    const std::string regra48(48, '_');
    const std::string regra64(64, '_');
    const ui::ComboBox* listas[] = {&Combo1, &Combo2, &Combo3};
    const ui::TextBox* participacoes[] = {&PorcBasal1, &PorcBasal2, &PorcProt};

    print::Printer& impressora = print::CurrentPrinter();
    // The job object is created before the first page so the print job spans all lines up to
    // EndDoc.
    const print::PrintJob trabalho(impressora, "Balanceamento de Ração");
    impressora.NewPage();
    impressora.Print(regra46);
    impressora.Print();
    impressora.Print("RAÇÃO COM " + TxtPorcentagem.Text() + " % DE PROTEÍNA BRUTA E " + NDTRacao.Text() + " % DE NDT");
    impressora.Print(regra46);
    impressora.Print();
    impressora.Print();
    impressora.Print("Porcentagem da mistura (em Kg):");
    impressora.Print(regra34);
    impressora.Print();
    for (int alimento = 0; alimento < 3; ++alimento)
        impressora.Print(listas[alimento]->Text() + ": " + participacoes[alimento]->Text());
    impressora.Print(regra34);
    impressora.Print();
    impressora.Print();
    impressora.Print(regra48);
    impressora.Print();
    for (int alimento = 0; alimento < 3; ++alimento)
        impressora.Print(listas[alimento]->Text() + " [Limite máx.(kg/dia)]: " + Text1[alimento * 5 + 4].Text());
    impressora.Print();
    for (int alimento = 0; alimento < 3; ++alimento)
        impressora.Print(listas[alimento]->Text() + " (% máxima na Ração):  " + Text1[alimento * 5 + 3].Text());
    impressora.Print(regra48);
    impressora.Print();
    impressora.Print();
    impressora.Print("A distribuição dos concentrados");
    impressora.Print();
    impressora.Print();
    impressora.Print(regra64);
    impressora.Print();
    impressora.Print("Produção diária de leite (kg)       Quantidade de concentrado");
    impressora.Print(regra64);
    impressora.Print();
    impressora.Print("    5 -  9 ........................ 1 Kg para 4,0 Kg de leite");
    impressora.Print("   10 - 15 ........................ 1 Kg para 3,0 kg de leite");
    impressora.Print("Mais de 15 ........................ 1 Kg para 2,5 Kg de leite");
    impressora.Print(regra64);
    impressora.EndDoc();
}

void Balanceamento::ComandoFechar_Click() { Unload(); }

}  // namespace livestock
