/*
 * Three cattle-program register windows built on CadastroPadrao: owners, farms and feeds. Each
 * constructor lays out its controls and wires its events, and Form_Load points the data controls
 * at the herd database. Each window has its own Excluir. The owners window first writes the shown
 * row, then counts rows. The farms window counts through a hidden second view and keeps at least
 * one farm. The feeds window deletes at once and moves to the next row. The file-local helpers
 * share the database path, the fixed border, the prefix search, the row count and the two delete
 * prompts.
 */
#include "livestock/herd_registers.h"

#include "common/module_state.h"
#include "livestock/cattle_rules.h"
#include "platform/db/engine_errors.h"
#include "platform/db/recordset.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/convert.h"
#include "platform/vb/errors.h"
#include "platform/vb/like.h"
#include "platform/vb/text.h"

#include <array>
#include <exception>
#include <utility>

namespace livestock {

namespace {

// Key codes that ComboProprietario's KeyPress lets through; every other key is zeroed.
constexpr int kBackspace = 8;
constexpr int kDelete = 127;
constexpr const char* kLegendaRegistro = "Registro: ";

// Joins the module's database folder and the file name directly, so DiretorioBanco must already
// end with a path separator.
std::string BancoDoRebanho() { return common::Modulo().DiretorioBanco + "gradix.mdb"; }

// A fixed single border and no minimise or maximise buttons, so the hand-placed layouts below
// cannot be resized.
void JanelaFixa(ui::Form& janela) {
    janela.SetBorderStyle(ui::BorderStyle::FixedSingle);
    janela.SetMaxButton(false);
    janela.SetMinButton(false);
}

// Moves the view to the first row whose field begins with the text; without one it stays.
void Localiza(ui::DataControl& visao, const std::string& campo, const std::string& texto) {
    // Searches for the trimmed text, passed through vb::LikeLiteral and followed by "*" as a LIKE
    // prefix pattern. For example, typing "Boa " searches for "Boa*", which reaches "Boa Vista".
    visao.Recordset().FindFirst(campo + " LIKE ?", {vb::Variant(vb::LikeLiteral(vb::Trim(texto)) + "*")});
}

// The rows of a view, counted from its last.
long ContaLinhas(ui::DataRecordset& linhas) {
    // An empty recordset is both at EOF and at BOF; MoveLast would fail on it, so 0 is returned
    // first.
    if (linhas.Eof() && linhas.Bof()) return 0;
    // This leaves the cursor on the last row. Callers that delete the shown row must bring it back
    // or count through another view.
    linhas.MoveLast();
    // AbsolutePosition is zero-based, so with five rows the last one sits at 4 and the count is 5.
    return linhas.AbsolutePosition() + 1;
}

bool ConfirmaExclusao() {
    // vbDefaultButton2 makes No the default, so pressing Enter keeps the row.
    return ui::MsgBox("Excluir o registro?", ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2,
                      "Exclusão de registro") == ui::vbYes;
}

// Shown by the owners and farms windows instead of deleting the only remaining row.
void AvisaMinimo() { ui::MsgBox("Necessário ter no mínimo 1 registro", ui::vbOKOnly); }

}  // namespace

frmTelaProp::frmTelaProp()
    : CadastroPadrao({.nome = "frmTelaProp",
                      .titulo = "Proprietarios                            F1 - Ajuda",
                      .tabela = "Proprietarios",
                      .colunas = {{"NOMEPROPRI", 30, "Proprietário:"},
                                  {"Cidade", 30, "Cidade:"},
                                  {"ESTADO", 2, "Estado:"},
                                  {"ENDERECO", 40, "Endereço:"},
                                  {"BAIRRO", 30, "Bairro"},
                                  {"CEP", 10, "CEP:"},
                                  {"FONERES", 14, "Fone Res.:"},
                                  {"FONECOM", 14, "Comercial:"},
                                  {"OBSERVACAO", 0, "Observações:"}},
                      .legendaRegistro = kLegendaRegistro}) {
    // The layout below grows the standard form: the remarks box becomes taller and everything
    // under it moves down 570 twips.
    JanelaFixa(*this);
    // Index 8 is OBSERVACAO, the ninth column and the only one with no length limit.
    txtFields[8].SetMultiLine(true);
    txtFields[8].SetScrollBars(ui::ScrollBars::Vertical);
    txtFields[8].SetHeight(855);
    cmdAdd.SetTop(cmdAdd.Top() + 570);
    // After cmdAdd has moved, each button takes cmdAdd's new top so that the whole row stays
    // aligned.
    for (ui::CommandButton* botao : {&cmdAdd, &cmdDelete, &cmdRefresh, &cmdUpdate, &cmdClose})
        botao->SetTop(cmdAdd.Top());
    Data1.SetTop(Data1.Top() + 570);
    // The height fits the data control's 345 twips plus a 300-twip margin below it.
    DefineAreaInterna(5520, Data1.Top() + 345 + 300);
}

void frmTelaProp::Form_Load() {
    ui::App().SetHelpFile("GRADIX.HLP");
    CentralizaNaTela();
    // The other forms set the data control's database path when they load, and this form does the
    // same.
    Data1.SetDatabaseName(BancoDoRebanho());
}

void frmTelaProp::cmdDelete_Click() {
    ui::DataRecordset& linhas = Data1.Recordset();
    const bool gravada = ui::ReportErrors("cmdDelete_Click", [&] {
        // Written as it stands, so that it is the row last written whether changed or not.
        if (linhas.GetEditMode() == db::EditMode::None) linhas.Edit();
        linhas.Update();
    });
    // When writing the row fails, the error has been reported and nothing is counted or deleted.
    if (!gravada) return;
    try {
        if (ContaLinhas(linhas) < 2) {
            AvisaMinimo();
            return;
        }
        // ContaLinhas left the cursor on the last row. LastModified is the row just written, so
        // this returns to the owner on screen before the prompt.
        linhas.SetBookmark(linhas.LastModified());
        if (ConfirmaExclusao()) {
            linhas.Delete();
            Data1.Refresh();
        }
    } catch (const vb::RuntimeError&) {
        // The owner stays on screen, which tells the user it was not deleted.
    }
}

frmTelaFaze::frmTelaFaze()
    : CadastroPadrao(
          {.nome = "frmTelaFaze",
           .titulo = "Fazendas                            F1 - Ajuda",
           .tabela = "Fazendas",
           .colunas =
               {{"FAZENDA", 30, "Fazenda:"},     {"MUNICIPIO", 20, "Município:"}, {"ESTADO", 2, "UF:"},
                {"FONE", 14, "Telefone:"},       {"VACINABEZE", 10, "Aplicada:"}, {"DATAVACBEZ", 0, "em:"},
                {"PROXVACBEZ", 10, "Próxima:"},  {"DATAPVACBE", 0, "em:"},        {"VERMIFBEZE", 10, "Aplicado:"},
                {"DATAVERMBE", 0, "em:"},        {"PROXVERMBE", 10, "Próximo:"},  {"DATAPROXVE", 0, "em:"},
                {"VACBOVINOS", 10, "Aplicada:"}, {"DATAVACBOV", 0, "em:"},        {"PROXVACBOV", 10, "Próxima:"},
                {"DPROXVACBO", 0, "em:"},        {"VERMIFBOVI", 10, "Aplicado:"}, {"DATAVERMIF", 0, "em:"},
                {"PROXVERMIF", 10, "Próximo:"},  {"DPROXVERMI", 0, "em:"},        {"DATATUBERC", 0, "em:"},
                {"PROXTUBERC", 0, "Próximo:"},   {"DATABRUCEL", 0, "em:"},        {"PROXBRUCEL", 0, "Próximo:"}},
           .outrosRotulos = {"Proprietário:", "Observações:"},
           .legendaRegistro = kLegendaRegistro}) {
    JanelaFixa(*this);
    // Both hidden views are non-exclusive and not read-only. Data2 feeds the owner list, and Data3
    // lets farms be counted without moving Data1.
    for (ui::DataControl* visao : {&Data2, &Data3}) {
        visao->SetExclusive(false);
        visao->SetReadOnly(false);
        visao->SetVisible(false);
    }
    Data2.SetRecordSource("Proprietarios");
    Data3.SetRecordSource("Fazendas");
    // The owner is chosen from a list built in Form_Load and stored in the farm's NOMEPROPRI
    // field.
    ComboProprietario.SetDataSource(&Data1);
    ComboProprietario.SetDataField("NOMEPROPRI");
    Text1.SetDataSource(&Data1);
    Text1.SetDataField("OBSERVACAO");
    Text1.SetMultiLine(true);
    Text1.SetScrollBars(ui::ScrollBars::Vertical);
    chkFields[0].SetDataSource(&Data1);
    chkFields[0].SetDataField("TUBERCULIN");
    chkFields[1].SetDataSource(&Data1);
    chkFields[1].SetDataField("BRUCELOSE");
    // The three farm-name labels are bound to FAZENDA, so each page shows which farm is being
    // edited.
    for (int pagina = 2; pagina <= 4; ++pagina) {
        LabelFazenda[pagina].SetDataSource(&Data1);
        LabelFazenda[pagina].SetDataField("FAZENDA");
        LabelFazenda[pagina].SetFont({.name = "MS Sans Serif", .size = 9.75, .bold = true, .italic = true});
    }
    // Tabs 1 to 4 are added in this order, and their indices match FrameTab's 1 to 4 as
    // TabStrip1_Click expects.
    for (const char* aba : {"Fazenda", "Bezerros", "Adultos", "Exames"}) TabStrip1.AddTab(aba);
    DispoeControles();

    ComboProprietario.KeyPress = [](int& keyAscii) {
        // Typed characters are dropped, so an owner can only be picked from the list. Backspace
        // and Delete still reach the box.
        if (keyAscii != kBackspace && keyAscii != kDelete) keyAscii = 0;
    };
    for (ui::CheckBox& exame : chkFields) exame.Click = [this] { MostraExames(); };
    TabStrip1.Click = [this] { TabStrip1_Click(); };
    TxtLocalizar.Change = [this] { TxtLocalizar_Change(); };
}

void frmTelaFaze::DispoeControles() {
    // lblLabels 24 and 25 come after the 24 column labels: they are the "Proprietário:" and
    // "Observações:" labels given in outrosRotulos.
    constexpr int kRotuloProprietario = 24;
    DefineAreaInterna(7215, 5160);
    TabStrip1.Move(120, 120, 6975, 3615);
    for (int pagina = 1; pagina <= 4; ++pagina) {
        FrameTab[pagina].Move(240, 480, 6735, 3135);
        // Only the Fazenda page starts visible; TabStrip1_Click later switches pages.
        FrameTab[pagina].SetVisible(pagina == 1);
    }
    const auto linha = [](ui::Label& rotulo, ui::VisualControl& controle, ui::ContainerControl& onde, int esquerda,
                          int topo, int largura) {
        rotulo.SetContainer(&onde);
        // The label sits 30 twips lower than its control so that their texts line up. The control
        // starts 1140 twips to the right, just past the label's 1095-twip width.
        rotulo.Move(esquerda, topo + 30, 1095, 255);
        controle.SetContainer(&onde);
        controle.Move(esquerda + 1140, topo, largura, 315);
    };
    ui::Frame& fazenda = FrameTab[1];
    linha(lblLabels[kRotuloProprietario], ComboProprietario, fazenda, 120, 120, 3015);
    for (int campo = 0; campo < 4; ++campo)
        linha(lblLabels[campo], txtFields[campo], fazenda, 120, 480 + campo * 360, campo == 2 ? 495 : 2415);
    linha(lblLabels[kRotuloProprietario + 1], Text1, fazenda, 120, 1920, 3015);
    Text1.SetHeight(975);
    Frame1[0].SetCaption("Localizar");
    Frame1[0].SetContainer(&fazenda);
    Frame1[0].Move(4560, 120, 2055, 735);
    TxtLocalizar.SetContainer(&Frame1[0]);
    TxtLocalizar.Move(120, 300, 1815, 315);

    // Bezerros and Adultos: a vaccine frame and a dewormer frame each.
    for (int pagina = 2; pagina <= 3; ++pagina) {
        LabelFazenda[pagina].SetContainer(&FrameTab[pagina]);
        LabelFazenda[pagina].Move(120, 60, 4215, 285);
        // The first calendar field on the page. Bezerros (page 2) gives 4, so fields 4 to 11 from
        // VACINABEZE on. Adultos (page 3) gives 12, so fields 12 to 19 from VACBOVINOS on.
        const int primeiro = (pagina - 2) * 8 + 4;
        for (int grupo = 0; grupo < 2; ++grupo) {
            // Frame1[0] is the Localizar frame, so pages 2 and 3 take frames 1 and 2, and 3 and 4.
            ui::Frame& quadro = Frame1[1 + (pagina - 2) * 2 + grupo];
            quadro.SetCaption(grupo == 0 ? "Vacinas" : "Vermífugos");
            quadro.SetContainer(&FrameTab[pagina]);
            quadro.Move(120 + grupo * 3300, 420, 3195, 1575);
            for (int par = 0; par < 2; ++par) {
                // Each group holds two pairs of a product and its date. Vaccines on page 2 use
                // fields 4 and 5, then 6 and 7; dewormers use 8 to 11.
                const int nome = primeiro + grupo * 4 + par * 2;
                linha(lblLabels[nome], txtFields[nome], quadro, 120, 300 + par * 720, 1455);
                linha(lblLabels[nome + 1], txtFields[nome + 1], quadro, 120, 660 + par * 720, 1455);
            }
        }
    }
    LabelFazenda[4].SetContainer(&FrameTab[4]);
    LabelFazenda[4].Move(120, 60, 4215, 285);
    for (int exame = 0; exame < 2; ++exame) {
        // Frames 5 and 6 hold the exams. Fields 20 and 21 are the tuberculosis dates, and 22 and
        // 23 are the brucellosis dates.
        ui::Frame& quadro = Frame1[5 + exame];
        quadro.SetCaption(exame == 0 ? "Tuberculose" : "Brucelose");
        quadro.SetContainer(&FrameTab[4]);
        quadro.Move(120 + exame * 3300, 420, 3195, 1575);
        chkFields[exame].SetCaption("Efetuado:");
        chkFields[exame].SetContainer(&quadro);
        chkFields[exame].Move(120, 300, 1455, 255);
        linha(lblLabels[20 + exame * 2], txtFields[20 + exame * 2], quadro, 120, 660, 1455);
        linha(lblLabels[21 + exame * 2], txtFields[21 + exame * 2], quadro, 120, 1020, 1455);
    }

    int esquerda = 120;
    // The buttons are placed 1410 twips apart starting at 120. The fifth starts at 5760 and ends
    // at 7035, inside the 7215-twip area.
    for (ui::CommandButton* botao : {&cmdAdd, &cmdDelete, &cmdRefresh, &cmdUpdate, &cmdClose}) {
        botao->Move(esquerda, 3900, 1275, 375);
        esquerda += 1410;
    }
    Data1.Move(0, 4515, 7215, 345);
}

void frmTelaFaze::Form_Load() {
    ui::App().SetHelpFile("GRADIX.HLP");
    CentralizaNaTela();
    // All three views open the same database. The farm edits go through Data1, and Data2 and Data3
    // only read.
    for (ui::DataControl* visao : {&Data1, &Data2, &Data3}) visao->SetDatabaseName(BancoDoRebanho());
    try {
        ComboProprietario.Clear();
        Data2.Refresh();
        ui::DataRecordset& donos = Data2.Recordset();
        donos.MoveFirst();
        for (; !donos.Eof(); donos.MoveNext()) {
            const vb::Variant nome = donos.Value("NOMEPROPRI");
            // Owners with a null or empty name are skipped, so the list never offers a blank
            // choice.
            if (!nome.IsNull() && !vb::CStr(nome).empty()) ComboProprietario.AddItem(vb::CStr(nome));
        }
    } catch (const vb::RuntimeError&) {
        // The owners listed so far stay.
    }
}

// Repainting re-applies the exam visibility, so the dates follow the check boxes of whatever row
// is now shown.
void frmTelaFaze::Form_Paint() { MostraExames(); }

void frmTelaFaze::MostraExames() {
    for (int exame = 0; exame < 2; ++exame) {
        // A check box's Value is 1 only when it is ticked. An exam's two dates are shown only
        // then, for example when TUBERCULIN is ticked.
        const bool visivel = chkFields[exame].Value() == 1;
        for (const int indice : {20 + exame * 2, 21 + exame * 2}) {
            txtFields[indice].SetVisible(visivel);
            lblLabels[indice].SetVisible(visivel);
        }
    }
}

void frmTelaFaze::TabStrip1_Click() {
    const int escolhida = TabStrip1.SelectedItem().Index();
    // The selected tab's index matches the FrameTab index, so exactly one page is visible.
    for (int pagina = 1; pagina <= 4; ++pagina) FrameTab[pagina].SetVisible(pagina == escolhida);
}

void frmTelaFaze::TxtLocalizar_Change() {
    Executa("TxtLocalizar_Change", [this] { Localiza(Data1, "FAZENDA", TxtLocalizar.Text()); });
}

void frmTelaFaze::cmdDelete_Click() {
    try {
        // The count uses Data3, a hidden view of the whole Fazendas table. Counting moves that
        // view to its last row, and Data1's shown farm is left in place for the delete.
        Data3.Refresh();
        if (ContaLinhas(Data3.Recordset()) < 2) {
            AvisaMinimo();
            return;
        }
        if (ConfirmaExclusao()) {
            // The shown farm is deleted only after the user confirms. Refresh then reloads the
            // view without it.
            Data1.Recordset().Delete();
            Data1.Refresh();
        }
    } catch (const vb::RuntimeError&) {
        // The farm stays on screen, which tells the user it was not deleted.
    }
}

frmTelaRaca::frmTelaRaca()
    : CadastroPadrao({.nome = "frmTelaRaca",
                      .titulo = "Bromatologia                            F1 - Ajuda",
                      .tabela = "Racao",
                      .colunas = {{"ALIMENTO", 20, "Alimento:"},
                                  {"MATSECA", 0, "Mat.Seca:"},
                                  {"PROTBRUTA", 0, "Prot. Bruta:"},
                                  {"PROTDIGEST", 0, "Prot. Digest."},
                                  {"FIBRA", 0, "Fibra:"},
                                  {"NDT", 0, "NDT:"},
                                  {"LMAX", 0, "Kg/cabeça"},
                                  {"PMAX", 0, "%"}},
                      .outrosRotulos = {"Tipo:", "por dia", "na ração"},
                      .legendaRegistro = kLegendaRegistro}) {
    JanelaFixa(*this);
    // The food name and its type share a bold font so that the two identifying fields stand out.
    const ui::Font negrito{.name = "MS Sans Serif", .size = 8.25, .bold = true};
    txtFields[0].SetFont(negrito);
    ComboTipo.SetFont(negrito);
    ComboTipo.SetDataSource(&Data1);
    ComboTipo.SetDataField("TIPO");
    for (const char* tipo : {"Proteico", "Basal", "Volumoso", "Silagem", "Forrageira", "Outro"})
        ComboTipo.AddItem(tipo);
    Frame1.SetCaption("Composição Bromatológica");
    Frame2.SetCaption("Limites máximo");
    Frame3.SetCaption("Localizar");
    OpcaoAlimento.SetCaption("Alimento");
    OpcaoTipo.SetCaption("Tipo");

    DefineAreaInterna(6495, 4440);
    const auto linha = [this](int rotulo, ui::VisualControl& controle, ui::ContainerControl* onde, int esquerda,
                              int topo, int largura) {
        lblLabels[rotulo].SetContainer(onde);
        lblLabels[rotulo].Move(esquerda, topo + 30, 1095, 255);
        controle.SetContainer(onde);
        controle.Move(esquerda + 1140, topo, largura, 315);
    };
    // A null container leaves the food name and the type on the form itself, above the frames.
    linha(0, txtFields[0], nullptr, 120, 120, 1935);
    linha(8, ComboTipo, nullptr, 120, 480, 1695);
    Frame1.Move(120, 900, 3015, 2055);
    for (int campo = 1; campo <= 5; ++campo)
        linha(campo, txtFields[campo], &Frame1, 120, 240 + (campo - 1) * 360, 1095);
    Frame2.Move(3240, 900, 3135, 1335);
    linha(6, txtFields[6], &Frame2, 120, 300, 855);
    // Labels 9 and 10 are the unit texts "por dia" and "na ração" from outrosRotulos. They sit to
    // the right of the LMAX and PMAX boxes.
    lblLabels[9].SetContainer(&Frame2);
    lblLabels[9].Move(2160, 330, 855, 255);
    linha(7, txtFields[7], &Frame2, 120, 780, 855);
    lblLabels[10].SetContainer(&Frame2);
    lblLabels[10].Move(2160, 810, 855, 255);
    Frame3.Move(3240, 120, 3135, 735);
    OpcaoAlimento.SetContainer(&Frame3);
    OpcaoAlimento.Move(120, 300, 1005, 255);
    OpcaoTipo.SetContainer(&Frame3);
    OpcaoTipo.Move(1170, 300, 645, 255);
    TxtLocaliza.SetContainer(&Frame3);
    TxtLocaliza.Move(1860, 270, 1155, 315);
    int esquerda = 120;
    for (ui::CommandButton* botao : {&cmdAdd, &cmdDelete, &cmdRefresh, &cmdUpdate, &cmdClose}) {
        botao->Move(esquerda, 3180, 1155, 375);
        esquerda += 1260;
    }
    Data1.Move(0, 3795, 6495, 345);

    ComboTipo.KeyPress = [](int& keyAscii) {
        // Lower-case ASCII letters are raised by 32, so 'a' (97) becomes 'A' (65). Accented
        // letters are left unchanged.
        if (keyAscii >= 'a' && keyAscii <= 'z') keyAscii -= 32;
    };
    ComboTipo.Change = [this] { ComboTipo_Change(); };
    // Leaving the box upper-cases the whole text, including text that was pasted rather than
    // typed.
    ComboTipo.LostFocus = [this] { ComboTipo.SetText(vb::UCase(ComboTipo.Text())); };
    TxtLocaliza.Change = [this] { TxtLocaliza_Change(); };
}

void frmTelaRaca::Form_Load() {
    ui::App().SetHelpFile("GRADIX.HLP");
    CentralizaNaTela();
    Data1.SetDatabaseName(BancoDoRebanho());
    // The search starts by food name until the user picks Tipo.
    OpcaoAlimento.SetValue(true);
}

void frmTelaRaca::ComboTipo_Change() {
    // Keeps the type at 10 characters at most. An eleventh character typed is cut off at once.
    if (vb::Len(ComboTipo.Text()) > 10) ComboTipo.SetText(vb::Left(ComboTipo.Text(), 10));
}

void frmTelaRaca::TxtLocaliza_Change() {
    Executa("TxtLocaliza_Change",
            [this] { Localiza(Data1, OpcaoTipo.Value() ? "TIPO" : "ALIMENTO", TxtLocaliza.Text()); });
}

void frmTelaRaca::cmdDelete_Click() {
    Executa("cmdDelete_Click", [this] {
        ui::DataRecordset& linhas = Data1.Recordset();
        // Unlike the owners and farms windows, this asks for no confirmation and keeps no minimum.
        linhas.Delete();
        try {
            linhas.MoveNext();
            // Deleting the last row leaves the cursor past the end, so it steps back to the new
            // last row.
            if (linhas.Eof()) linhas.MoveLast();
        } catch (const vb::RuntimeError& erro) {
            // The last feed went: the table is empty and there is no row to show.
            if (erro.Number() != db::err::NoCurrentRecord) throw;
        }
    });
}

}  // namespace livestock
