/*
 * Builds and runs the clients record window. Its constructor places the controls of the nine tabs,
 * the search bar and the footer, binds them to the fields of two data controls, and then wires
 * their events to member handlers. Data1 shows owners and Data2 shows their animals. Form_Load
 * opens the main database, its record sets and the lookup lists. After that, each reposition of a
 * data control refreshes the fields, the captions and which animal tabs are shown. A caption equal
 * to kLegendaArquivoVelho switches the window to the archive tables, either during the load or on
 * the first paint that finds it. The flags arquivoVelho_, trocadoNaCarga_ and gravandoVisita_
 * carry that state and the visit-saving state between handlers.
 */
#include "clientrecord/record/record_window.h"

#include <array>
#include <utility>

#include "clientrecord/record/layout.h"
#include "clientrecord/record/record_rules.h"
#include "common/module_state.h"
#include "platform/db/engine_errors.h"
#include "platform/fs/files.h"
#include "platform/print/current.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/convert.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/text.h"

namespace clientrecord {

namespace {

// The controls fill a client area of 9330 × 4350 twips; the window adds its fixed border
// (3 pixels a side), its caption (19 pixels) and its menu bar (20 pixels).
constexpr int kBorda = 3 * ui::kTwipsPerPixel;
// The window's outer width is the client width plus one border on each side.
constexpr int kLarguraJanela = 9330 + 2 * kBorda;
// The outer height adds both borders, the caption and the menu bar to the client height.
constexpr int kAlturaJanela = 4350 + 2 * kBorda + 19 * ui::kTwipsPerPixel + 20 * ui::kTwipsPerPixel;

// The tabs in order, with the key of each tab's picture.
struct Aba {
    const char* legenda;
    const char* imagem;
};
// Tab number i, counted from 1, is kAbas[i - 1]. Data2_Reposition finds the selected tab by
// comparing its caption with these captions, so a change here must match the tab strip.
constexpr std::array<Aba, 9> kAbas = {{
    {"Prop.", "novoprop"},
    {"Animal", "novoanimal"},
    {"Anamnese", "receitas"},
    {"Vacinas", "memento"},
    {"Hotel", "hotel"},
    {"Tosa", "tosa"},
    {"Vendas", "vendas"},
    {"Contab.", "livrocaixa"},
    {"Tabela", "restaurar"},
}};

// The neighbourhood box's design colours.
constexpr ui::Color kCorTextoRealcado = 0x8000000E;
constexpr ui::Color kAzulMarinho = 0x800000;
constexpr ui::Color kAzul = 0xFF0000;

}  // namespace

// The layout steps run before the event wiring. MontaOutrasAbas leaves LabelNome(5) where
// MontaAnimal has already placed it.
frmTelaClieData1::frmTelaClieData1() : Form("frmTelaClieData1") {
    SetCaption("Clientes");
    SetBorderStyle(ui::BorderStyle::FixedSingle);
    SetMinButton(false);
    SetMaxButton(false);
    Move(0, 0, kLarguraJanela, kAlturaJanela);

    MontaAbas();
    MontaProprietario();
    MontaAnimal();
    MontaOutrasAbas();
    MontaBarraPesquisa();
    MontaRodape();
    LigaEventos();
    LigaEventosAnimal();
    LigaEventosCep();
    LigaEventosFotos();
    LigaEventosVacinas();
    LigaEventosContas();
    LigaEventosHotelTosa();
    LigaEventosVendas();
    LigaOutrasJanelas();
}

// The caption replaces "Clientes" after the window is built. Passing kLegendaArquivoVelho opens
// the window on the archive tables when it loads.
frmTelaClieData1::frmTelaClieData1(std::string_view legenda) : frmTelaClieData1() { SetCaption(std::string(legenda)); }

void frmTelaClieData1::MontaAbas() {
    TabStrip1.Move(0, 0, 9255, 3480);
    for (const Aba& aba : kAbas) TabStrip1.AddTab(aba.legenda);
    // Frame1 is indexed from 1, in the same order as the tabs. Only the owner frame starts out
    // visible.
    for (ui::Frame& moldura : Frame1) {
        moldura.Move(120, 360, 9000, 3000);
        moldura.SetVisible(*moldura.Index() == 1);
    }
}

void frmTelaClieData1::MontaProprietario() {
    ui::Frame& aba = Frame1[1];
    Rotulo(LabelNomeTitulo, aba, "Nome:", 120, 280, 900);
    Poe(TxtNome, aba, 1080, 240, 4800, 285);
    TxtNome.SetMaxLength(45);
    Rotulo(LabelCpf, aba, "CPF:", 6000, 280, 420);
    Poe(TxtCPF, aba, 6480, 240, 1800, 285);
    TxtCPF.SetMaxLength(14);

    Rotulo(LabelCidade, aba, "Cidade:", 120, 640, 900);
    Poe(TxtCidade, aba, 1080, 600, 2000, 285);
    TxtCidade.SetMaxLength(15);
    Rotulo(LabelEstado, aba, "-", 3120, 640, 120);
    Poe(TxtEstado, aba, 3240, 600, 400, 285);
    TxtEstado.SetMaxLength(2);
    Rotulo(LabelCepTitulo, aba, "CEP:", 3840, 640, 420);
    Poe(TxtCEP, aba, 4320, 600, 1300, 285);
    TxtCEP.SetMaxLength(10);
    Rotulo(LabelBairro, aba, "Bairro:", 5760, 640, 660);
    Poe(TxtBairro, aba, 6480, 600, 2400, 285);
    TxtBairro.SetMaxLength(15);
    // Form_Paint applies the same two colours again, so a change here must be made there as well.
    TxtBairro.SetBackColor(kCorTextoRealcado);
    TxtBairro.SetForeColor(kAzulMarinho);

    Rotulo(LabelEndereco, aba, "Endereço:", 120, 1000, 900);
    Poe(txtEndereco, aba, 1080, 960, 5400, 285);
    txtEndereco.SetMaxLength(35);

    Rotulo(LabelFone, aba, "Fone:", 120, 1360, 900);
    Poe(txtFone, aba, 1080, 1320, 3000, 285);
    txtFone.SetMaxLength(23);
    Rotulo(LabelEmail, aba, "E-mail:", 4200, 1360, 660);
    Poe(txtResponsavel, aba, 4920, 1320, 3960, 285);
    txtResponsavel.SetMaxLength(30);

    Rotulo(LabelComercial, aba, "End. Com.:", 120, 1720, 900);
    Poe(TxtComercial, aba, 1080, 1680, 7800, 285);
    TxtComercial.SetMaxLength(50);

    Rotulo(LabelLembrete, aba, "Obs.:", 120, 2080, 900);
    Poe(TxtLembrete, aba, 1080, 2040, 3600, 285);
    TxtLembrete.SetMaxLength(30);
    Rotulo(LabelCategoria, aba, "Score:", 4800, 2080, 600);
    Poe(txtCategoria, aba, 5400, 2040, 300, 285);
    txtCategoria.SetMaxLength(1);
    txtCategoria.SetText("B");
    CheckBanhoTosa.SetCaption("Cliente do Banho e Tosa");
    Poe(CheckBanhoTosa, aba, 6000, 2040, 2800, 285);

    // The postal-code address list lies over the city row and starts hidden, like its "<<Enter>>"
    // hint.
    Poe(ComboCep, aba, 120, 720, 8655, 330);
    ComboCep.SetText("Endereços para CEP");
    ComboCep.SetVisible(false);
    ui::Font colunas = ComboCep.Font();
    colunas.name = "Courier New";
    colunas.size = 8.25;
    ComboCep.SetFont(colunas);
    Rotulo(LabelCEP, aba, "    CEP <<Enter>> ", 7800, 240, 1005);
    LabelCEP.Move(7800, 240, 1005, 495);
    LabelCEP.SetForeColor(kAzul);
    Negrito(LabelCEP, false);
    LabelCEP.SetVisible(false);

    Rotulo(LabelAnimalTitulo, aba, "Animal:", 120, 2520, 900);
    Rotulo(LabelNomeAnimal, aba, "", 1080, 2520, 3000);
    Negrito(LabelNomeAnimal, false);

    // Each box shows and edits the named field of the current row of its data control.
    Liga(TxtNome, Data1, "NOMECOMPLETO");
    Liga(TxtCPF, Data1, "CPF");
    Liga(TxtCidade, Data1, "CIDADE");
    Liga(TxtEstado, Data1, "ESTADO");
    Liga(txtEndereco, Data1, "ENDERECO");
    Liga(TxtBairro, Data1, "BAIRRO");
    Liga(TxtCEP, Data1, "CEP");
    Liga(txtFone, Data1, "FONE");
    Liga(txtResponsavel, Data1, "RESP");
    Liga(TxtComercial, Data1, "ENDCOMERCIAL");
    Liga(TxtLembrete, Data1, "LEMBRETE");
    Liga(txtCategoria, Data1, "CATEGORIA");
    Liga(CheckBanhoTosa, Data1, "BANHOTOSA");
    // The owner tab shows the current animal's name from the animals' data control.
    Liga(LabelNomeAnimal, Data2, "NOMEANIMAL");
}

void frmTelaClieData1::MontaAnimal() {
    ui::Frame& aba = Frame1[2];
    Rotulo(LabelNome[5], aba, "", 120, 120, 6000);
    Rotulo(LabelAnimalNome, aba, "Nome:", 120, 520, 900);
    Poe(TxtAnimal, aba, 1080, 480, 1800, 285);
    TxtAnimal.SetMaxLength(10);
    Rotulo(LabelRaca, aba, "Raça:", 3000, 520, 600);
    Poe(ComboRaca, aba, 3600, 480, 2400, 315);
    Rotulo(LabelIdentificacao, aba, "Identificação:", 120, 920, 1200);
    Poe(txtIdentificacao, aba, 1320, 880, 1800, 285);
    txtIdentificacao.SetMaxLength(15);
    CmdFoto.SetCaption("Foto:");
    Poe(CmdFoto, aba, 3240, 880, 600, 315);
    Poe(ComboFoto, aba, 3840, 880, 2400, 315);
    ComboFoto.SetSorted(true);
    Poe(ImageFoto, aba, 7080, 120, 1695, 1935);
    ImageFoto.SetStretch(true);
    ImageFoto.SetBorderStyle(ui::BorderStyle::FixedSingle);

    ComboRaca.SetSorted(true);

    Rotulo(LabelEspecie, aba, "Espécie:", 120, 1320, 900);
    Poe(txtEspecie, aba, 1080, 1280, 1000, 285);
    txtEspecie.SetMaxLength(6);
    Rotulo(LabelSexo, aba, "Sexo:", 2280, 1320, 540);
    Poe(txtSexo, aba, 2880, 1280, 300, 285);
    txtSexo.SetMaxLength(1);
    txtSexo.SetText("F");
    Rotulo(LabelPeso, aba, "Pêso:", 3360, 1320, 540);
    Poe(txtPeso, aba, 3960, 1280, 900, 285);
    // PESO holds 10 characters: a longer weight would make the save fail.
    txtPeso.SetMaxLength(10);
    Rotulo(LabelKg, aba, "kg", 4920, 1320, 300);

    Rotulo(LabelIdade, aba, "Idade:", 120, 1720, 900);
    Poe(TextIdade, aba, 1080, 1680, 600, 285);
    Poe(ComboTempo, aba, 1740, 1680, 1000, 315);
    // These item texts are the exact unit names that TextoIdade and DiasDeIdade accept; any other
    // text gives nullopt there.
    for (const char* unidade : {"anos", "meses", "dias"}) ComboTempo.AddItem(unidade);
    ComboTempo.SetText("anos");
    Rotulo(LabelNascimento, aba, "Nascimento:", 2880, 1720, 1020);
    Poe(TextNascDia, aba, 3960, 1680, 400, 285);
    TextNascDia.SetMaxLength(2);
    Rotulo(LabelBarraMes, aba, "/", 4380, 1720, 100);
    Poe(TextNascMes, aba, 4500, 1680, 400, 285);
    TextNascMes.SetMaxLength(2);
    Rotulo(LabelBarraAno, aba, "/", 4920, 1720, 100);
    Poe(TextNascAno, aba, 5040, 1680, 600, 285);
    TextNascAno.SetMaxLength(4);

    Rotulo(LabelPelagem, aba, "Pelag.:", 120, 2120, 900);
    Poe(ComboPelagem, aba, 1080, 2080, 2400, 315);
    ComboPelagem.SetSorted(true);
    for (const char* pelagem : {"ABRICÓ", "AMARELA", "BRANCA", "CAPA PRETA", "CARACTERÍSTICA", "CARAMELO", "CINZA",
                                "MARROM", "PRETA", "PRETA/BRANCA", "PRETA/MARROM", "SAL E PIMENTA", "TRICOLOR"})
        ComboPelagem.AddItem(pelagem);
    ChkObito.SetCaption("Óbito:");
    Poe(ChkObito, aba, 3600, 2080, 1000, 285);

    Liga(TxtAnimal, Data2, "NOMEANIMAL");
    Liga(txtEspecie, Data2, "ESPECIE");
    Liga(ComboRaca, Data2, "RACA");
    Liga(txtIdentificacao, Data2, "IDENTIFICACAO");
    Liga(txtSexo, Data2, "SEXO");
    Liga(txtPeso, Data2, "PESO");
    // The year last: its change reads the day and month of the same animal.
    Liga(TextNascDia, Data2, "NASCDIA");
    Liga(TextNascMes, Data2, "NASCMES");
    Liga(TextNascAno, Data2, "NASCANO");
    Liga(ComboPelagem, Data2, "PELAGEM");
    // After the breed: the stored picture name wins over the breed's picture.
    Liga(ComboFoto, Data2, "FOTO");
    Liga(ChkObito, Data2, "OBITO");
}

void frmTelaClieData1::MontaOutrasAbas() {
    // The names repeated on the tabs: (label, tab) in the order of the label's index.
    const std::array<int, 6> abaDoNome = {5, 3, 4, 8, 6, 2};
    for (ui::Label& rotulo : LabelNome) {
        const int indice = *rotulo.Index();
        // Index 5 is skipped because MontaAnimal already placed that label on the Animal tab.
        if (indice != 5) Rotulo(rotulo, Frame1[abaDoNome[static_cast<std::size_t>(indice)]], "", 120, 120, 5400);
        Negrito(rotulo, true);
        // Contab. is an owner tab, which TabStrip1_Click shows even without an animal, so its
        // label reads from the owners' control.
        Liga(rotulo, indice == 3 ? Data1 : Data2, "NOMECOMPLETO");
    }
    const std::array<int, 4> abaDoAnimal = {5, 6, 3, 4};
    for (ui::Label& rotulo : LabelAnimal) {
        Rotulo(rotulo, Frame1[abaDoAnimal[static_cast<std::size_t>(*rotulo.Index())]], "", 5640, 120, 3000);
        Negrito(rotulo, true);
        Liga(rotulo, Data2, "NOMEANIMAL");
    }

    MontaVacinasAnamnese();

    MontaHotelTosa();

    MontaVendas();

    MontaContas();

    // The ninth tab lists owners and animals in two grids that cannot add, delete or change rows.
    ui::Frame& tabela = Frame1[9];
    Poe(DBGrid1, tabela, 120, 120, 8760, 1320);
    Poe(DBGrid2, tabela, 120, 1560, 8760, 1320);
    DBGrid1.SetDataSource(&Data1);
    DBGrid2.SetDataSource(&Data2);
    for (ui::DataGrid* grade : {&DBGrid1, &DBGrid2}) {
        grade->SetAllowAddNew(false);
        grade->SetAllowDelete(false);
        grade->SetAllowUpdate(false);
        grade->SetColumnHeaders(true);
    }
    DBGrid1.AddColumn("Proprietário", "NOMECOMPLETO", 3300);
    DBGrid1.AddColumn("Consulta", "ULTALT", 1100);
    DBGrid1.AddColumn("Telefone", "FONE", 2200);
    DBGrid1.AddColumn("Devedor", "VALORDIVID", 1100);
    DBGrid2.AddColumn("Proprietário", "NOMECOMPLETO", 2600);
    DBGrid2.AddColumn("Animal", "NOMEANIMAL", 1300);
    DBGrid2.AddColumn("Raça", "RACA", 1700);
    DBGrid2.AddColumn("Próx. vacina 1", "PROXVACINA", 1500);
    DBGrid2.AddColumn("Em", "DATAPROXVA", 1100);
}

void frmTelaClieData1::MontaBarraPesquisa() {
    FrameLocalizar.SetCaption("Selecionar Registros");
    FrameLocalizar.Move(120, 0, 9135, 615);
    FrameLocalizar.SetVisible(false);
    Rotulo(Label15, FrameLocalizar, "Campo", 120, 240, 495);
    Poe(ComboPesquisa, FrameLocalizar, 720, 240, 2415, 315);
    ComboPesquisa.SetSorted(true);
    // The default text is the caption of the owner-name search field in CamposPesquisa.
    ComboPesquisa.SetText("Proprietário");
    Rotulo(Label22, FrameLocalizar, "=", 3240, 240, 90);
    Poe(TxtLocalizar, FrameLocalizar, 3480, 240, 1935, 285);
    const std::array<std::pair<ui::CommandButton*, const char*>, 4> botoes = {
        {{&CmdPrimeiro, "Primeiro"}, {&CmdProximo, "Próximo"}, {&CmdAnterior, "Anterior"}, {&CmdUltimo, "Último"}}};
    int left = 5520;
    for (const auto& [botao, legenda] : botoes) {
        botao->SetCaption(legenda);
        Poe(*botao, FrameLocalizar, left, 240, botao == &CmdUltimo ? 735 : 765, 255);
        // The four buttons stand 840 twips apart from left 5520; the last one is drawn 30 twips
        // narrower.
        left += 840;
    }
    ComandoFecharPesquisa.SetCaption("X");
    Poe(ComandoFecharPesquisa, FrameLocalizar, 8880, 120, 255, 255);
    ComandoFecharPesquisa.SetBackColor(ui::RGB(192, 192, 192));
    ui::Font fonte = ComandoFecharPesquisa.Font();
    fonte.bold = true;
    ComandoFecharPesquisa.SetFont(fonte);
}

void frmTelaClieData1::MontaRodape() {
    PictureBola.Move(8760, 420, 240, 240);
    PictureBola.SetBorderStyle(ui::BorderStyle::None);
    Toolbar1.Move(120, 3600, 5175, 390);
    Combo1.Move(5520, 3600, 855, 315);
    Combo1.SetStyle(ui::ComboStyle::DropdownList);
    // The entries follow the order of kTamanhosPapel, so the list index of an entry is the index
    // of its paper size.
    for (const char* papel : {"Carta", "A4", "A5", "Def."}) Combo1.AddItem(papel);
    Data2.Move(6600, 3600, 2535, 390);
    // These record sources name the current tables. The archive switch replaces them with
    // TabelaClientes() and TabelaAnimais().
    Data2.SetRecordSource("ANIMAIS");
    Data1.Move(0, 4005, 9330, 345);
    Data1.SetRecordSource("CLIENTES");
    Logotipo.SetVisible(false);
    OLE1.SetVisible(false);
}

void frmTelaClieData1::LigaEventos() {
    Data1.Error = [this](int dataErr, int& response) { Data1_Error(dataErr, response); };
    Data2.Error = [this](int dataErr, int& response) { Data2_Error(dataErr, response); };
    Data1.Reposition = [this] { Data1_Reposition(); };
    Data2.Reposition = [this] { Data2_Reposition(); };
    Data1.Validate = [this](int& action, bool& save) { Data1_Validate(action, save); };
    Data2.Validate = [this](int& action, bool& save) { Data2_Validate(action, save); };
    TabStrip1.Click = [this] { TabStrip1_Click(); };

    TxtNome.GotFocus = [this] { TxtNome_GotFocus(); };
    TxtNome.KeyPress = [](int& keyAscii) { Maiuscula(keyAscii); };
    // Every change of the owner name calls SincronizaAnimal.
    TxtNome.Change = [this] { SincronizaAnimal(); };
    TxtNome.LostFocus = [this] { TxtNome_LostFocus(); };
    TxtAnimal.GotFocus = [this] { TxtAnimal_GotFocus(); };
    TxtAnimal.KeyPress = [](int& keyAscii) { Maiuscula(keyAscii); };
    TxtAnimal.LostFocus = [this] { TxtAnimal_LostFocus(); };

    // Changing the score box and clicking it run the same handler.
    txtCategoria.Change = [this] { txtCategoria_Click(); };
    txtCategoria.Click = [this] { txtCategoria_Click(); };
    txtCategoria.DblClick = [this] { txtCategoria_DblClick(); };
    txtCategoria.GotFocus = [this] {
        txtCategoria.SetSelStart(0);
        txtCategoria.SetSelLength(vb::Len(txtCategoria.Text()));
    };
    txtCategoria.KeyPress = [](int& keyAscii) { Maiuscula(keyAscii); };
    txtCategoria.LostFocus = [this] { txtCategoria.SetText(vb::Trim(txtCategoria.Text())); };
    TxtCPF.Change = [this] { TxtCPF_Change(); };
    TxtCPF.KeyPress = [this](int& keyAscii) { TxtCPF_KeyPress(keyAscii); };
    for (ui::TextBox* caixa : {&txtEndereco, &TxtComercial}) {
        caixa->KeyPress = [](int& keyAscii) { Maiuscula(keyAscii); };
        // Each lambda captures its own box, so each one trims and upper-cases only the box it
        // belongs to.
        caixa->LostFocus = [caixa] { caixa->SetText(vb::Trim(vb::UCase(caixa->Text()))); };
    }
    TxtEstado.KeyPress = [](int& keyAscii) { Maiuscula(keyAscii); };
    TxtEstado.LostFocus = [this] { TxtEstado.SetText(vb::UCase(TxtEstado.Text())); };
    txtFone.DblClick = [this] { txtFone_DblClick(); };
    txtFone.KeyPress = [this](int& keyAscii) {
        // Enter in the telephone box does what a double-click does.
        if (keyAscii == ui::vbKeyReturn) txtFone_DblClick();
    };
    // Double-clicking the e-mail box runs the general e-mail menu command.
    txtResponsavel.DblClick = [this] { MenuEmailGeral_Click(); };
    Combo1.Click = [this] { Combo1_Click(); };

    CmdPrimeiro.Click = [this] {
        std::string direcao = "PRIMEIRO";
        LocalizaRegistro(direcao);
    };
    CmdProximo.Click = [this] {
        std::string direcao = "PROXIMO";
        LocalizaRegistro(direcao);
    };
    CmdAnterior.Click = [this] {
        std::string direcao = "ANTERIOR";
        LocalizaRegistro(direcao);
    };
    CmdUltimo.Click = [this] {
        std::string direcao = "ULTIMO";
        LocalizaRegistro(direcao);
    };
    ComandoFecharPesquisa.Click = [this] { ComandoFecharPesquisa_Click(); };
    TxtLocalizar.GotFocus = [this] {
        TxtLocalizar.SetSelStart(0);
        TxtLocalizar.SetSelLength(vb::Len(TxtLocalizar.Text()));
    };
    TxtLocalizar.KeyDown = [this](int& keyCode, int shift) { TxtLocalizar_KeyDown(keyCode, shift); };
    TxtLocalizar.KeyPress = [this](int& keyAscii) { TxtLocalizar_KeyPress(keyAscii); };
    TxtLocalizar.DblClick = [this] { TxtLocalizar_DblClick(); };
    TxtLocalizar.LostFocus = [this] { TxtLocalizar_LostFocus(); };

    Toolbar1.ButtonClick = [this](ui::ToolbarButton& button) { Toolbar1_ButtonClick(button); };
    MenuLocalizar.Click = [this] { MenuLocalizar_Click(); };
    MenuAdicionarProprietario.Click = [this] { MenuAdicionarProprietario_Click(); };
    MenuAdicionarAnimal.Click = [this] { MenuAdicionarAnimal_Click(); };
    MenuExcluirAnimal.Click = [this] { MenuExcluirAnimal_Click(); };
    MenuExcluirProprietario.Click = [this] { MenuExcluirProprietario_Click(); };
    MenuAltProp.Click = [this] { MenuAltProp_Click(); };
    MenuSalvar.Click = [this] { MenuSalvar_Click(); };
    MenuAtualizar.Click = [this] { MenuAtualizar_Click(); };
    MenuEnviar.Click = [this] { MenuEnviar_Click(); };
    MenuFechar.Click = [this] { MenuFechar_Click(); };
    MenuEmailGeral.Click = [this] { MenuEmailGeral_Click(); };
    MenuManual.Click = [this] { MenuManual_Click(); };
    MenuSobre.Click = [this] { MenuSobre_Click(); };
}

void frmTelaClieData1::Centraliza() { CenterOnScreen(); }

void frmTelaClieData1::Form_Load() {
    // If any step throws, the error is reported and the steps after it are skipped. The photo list
    // and the paper choice then stay unfilled.
    const bool aberta = ui::ReportErrors("Form_Load", [this] {
        Centraliza();
        FrameLocalizar.Move(120, 0);
        // Only the position is set; the sizes given in MontaAbas stay.
        for (ui::Frame& moldura : Frame1) moldura.Move(120, 360);
        // Runs before the database and record sets open below, so that they follow the archive
        // record sources and flag.
        if (Caption() == kLegendaArquivoVelho) CarregaNoArquivoVelho();
        BancoPetShop = db::Database::Open(common::MainDatabasePath());
        RegistrosPetShop = BancoPetShop.OpenRecordset("PetShop", db::RecordsetType::Dynaset);
        for (ui::DataControl* dados : {&Data1, &Data2})
            if (vb::UCase(dados->DatabaseName()) != vb::UCase(common::MainDatabasePath()))
                dados->SetDatabaseName(common::MainDatabasePath());
        ui::App().SetHelpFile("QUORVAL.HLP");
        SetHelpContextID(4);
        Centraliza();
        const common::RegistroClinica& clinica = common::Modulo().DadosClinica;
        for (const std::string& nome :
             {clinica.NomeVeterinario1.Value(), clinica.NomeVeterinario2.Value(), clinica.NomeVeterinario3.Value()})
            ComboVet.AddItem(EntradaVeterinario(nome));
        CidadeLocal = vb::UCase(vb::Trim(clinica.CidadeClinica.Value()));
        // The settings keep no prefix of their own: the clinic's number up to its first "-".
        const std::string& foneClinica = clinica.FoneClinica.Value();
        // With no "-" in the number, InStr gives 0 and the prefix is empty.
        PrefixoLocal = vb::Left(foneClinica, vb::InStr(foneClinica, "-"));
        BancoClientes = db::Database::Open(common::MainDatabasePath());
        RegistrosClientes = BancoClientes.OpenRecordset(TabelaClientes(), db::RecordsetType::Dynaset);
        RegistrosAnimais = BancoClientes.OpenRecordset(TabelaAnimais(), db::RecordsetType::Dynaset);
        CarregarCamposPesquisa();
        // The lists are filled before the first tosador is selected at index 0.
        PreencheListas();
        ComboTosador.SetListIndex(0);
        CarregaImagens();
        MontaBarraDeFerramentas();
    });
    if (!aberta) return;
    // Each step runs apart from the other, so a failure while listing photos still lets the paper
    // size be chosen.
    vb::ResumeNext([this] { PreencheFotos(); });
    vb::ResumeNext([this] { SelecionaPapel(); });
}

void frmTelaClieData1::PreencheListas() {
    // Each list takes the non-null names of its table, in the order the table yields them;
    // only that field is read.
    const auto preenche = [this](const std::string& tabela, const std::string& campo, auto&& acrescenta) {
        db::Recordset registros = AbreDynaset("SELECT " + campo + " FROM " + tabela);
        for (; !registros.Eof(); registros.MoveNext()) {
            const vb::Variant valor = registros.Value(campo);
            if (!vb::IsNull(valor)) acrescenta(vb::CStr(valor));
        }
    };
    preenche("VACINAS", "VACINA", [this](const std::string& vacina) {
        for (ui::ComboBox* lista : {&ComboUltVac, &ComboProxVac, &ComboUltVac2, &ComboProxVac2}) lista->AddItem(vacina);
    });
    preenche("CONVENIOS", "CONVENIO", [this](const std::string& convenio) { ComboConvenio.AddItem(convenio); });
    preenche("TOSADORES", "TOSADOR", [this](const std::string& tosador) { ComboTosador.AddItem(tosador); });
    // Only the item list is emptied first; the other lists keep any entries they already hold.
    ComboItem.Clear();
    preenche("PetShop", "ITEM", [this](const std::string& item) { ComboItem.AddItem(item); });
}

void frmTelaClieData1::PreencheFotos() {
    std::string nome = fs::Dir(ui::App().Path() + "\\BMP\\*ft.bmp");
    // Dir returns an empty name once no file is left, which ends the loop. The list gets the file
    // names only, without the folder.
    while (vb::Len(nome) >= 2) {
        ComboFoto.AddItem(nome);
        nome = fs::Dir();
    }
}

// A paper size missing from kTamanhosPapel leaves the current selection unchanged.
void frmTelaClieData1::SelecionaPapel() {
    const int tamanho = print::CurrentPrinter().PaperSize();
    for (std::size_t indice = 0; indice < kTamanhosPapel.size(); ++indice)
        if (kTamanhosPapel[indice] == tamanho) Combo1.SetListIndex(static_cast<int>(indice));
}

void frmTelaClieData1::Form_Paint() {
    // Runs on every paint, clearing the selection in the neighbourhood box and setting its colours
    // again.
    vb::ResumeNext([this] {
        TxtBairro.SetSelStart(0);
        TxtBairro.SetSelLength(0);
        TxtBairro.SetBackColor(kCorTextoRealcado);
        TxtBairro.SetForeColor(kAzulMarinho);
    });
    vb::ResumeNext([this] {
        const std::string logotipo = ui::App().Path() + "\\BMP\\LOGOTIPO.BMP";
        const std::string nome = fs::Dir(logotipo);
        // The picture is loaded only when Dir finds the file, which gives a name longer than four
        // characters.
        if (vb::Len(nome) > 4) Logotipo.SetPicture(ui::LoadPicture(ui::App().Path() + "\\BMP\\" + nome));
    });
    if (Caption() == kLegendaArquivoVelho) {
        // On the first paint after a load in archive mode, std::exchange clears trocadoNaCarga_,
        // and only the caption changes, because the record sources were switched during the load.
        // A caption set to kLegendaArquivoVelho later runs the full switch instead. Both branches
        // set kLegendaEmArquivoVelho.
        if (std::exchange(trocadoNaCarga_, false))
            SetCaption(kLegendaEmArquivoVelho);
        else
            TrocaParaArquivoVelho();
    }
    // The score handler runs on every paint as well as on changes and clicks.
    txtCategoria_Click();
}

// A window built for the archive: the data controls and the window's record sets open on the
// archive tables in the first place, and the first owner they show is the first archived one.
void frmTelaClieData1::CarregaNoArquivoVelho() {
    // Both flags are set before the table names are read. Form_Paint uses trocadoNaCarga_ to skip
    // the full switch once.
    arquivoVelho_ = true;
    trocadoNaCarga_ = true;
    Data1.SetRecordSource(TabelaClientes());
    Data2.SetRecordSource(TabelaAnimais());
    MenuEnviar.SetCaption("&Enviar ficha  para o arquivo atual");
}

// The archive switch, chosen by the caption the opener set.
void frmTelaClieData1::TrocaParaArquivoVelho() {
    // Each later step runs on its own, so a failure in one does not stop the caption, the menu or
    // the captions that follow it.
    SetCaption(kLegendaEmArquivoVelho);
    arquivoVelho_ = true;
    vb::ResumeNext([this] {
        Data1.SetRecordSource(TabelaClientes());
        Data1.Refresh();
    });
    vb::ResumeNext([this] {
        Data2.SetRecordSource(TabelaAnimais());
        Data2.Refresh();
    });
    MenuEnviar.SetCaption("&Enviar ficha  para o arquivo atual");
    vb::ResumeNext([this] {
        // The old owners' set is closed before the window's owners' set is opened again on the
        // archive table.
        RegistrosClientes.Close();
        RegistrosClientes = BancoClientes.OpenRecordset(TabelaClientes(), db::RecordsetType::Dynaset);
        AbreRegistrosAnimais();
    });
    vb::ResumeNext([this] { EscreveLegendaProprietarios(); });
    vb::ResumeNext([this] {
        // Moving to the last row and back leaves the owners' control on its first archived owner.
        Data1.Recordset().MoveLast();
        Data1.Recordset().MoveFirst();
    });
}

// ---- Data controls and tabs

void frmTelaClieData1::Data1_Error(int dataErr, int& response) {
    // A refused write is shown, and the row stays on screen with its edits.
    ui::ErrorBox(db::ErrorDescription(dataErr), "Data1_Error");
    response = ui::vbDataErrContinue;
}

void frmTelaClieData1::Data2_Error(int dataErr, int& response) {
    ui::ErrorBox(db::ErrorDescription(dataErr), "Data2_Error");
    response = ui::vbDataErrContinue;
}

bool frmTelaClieData1::TemAnimalAtual() const {
    // A negative position means there is no current animal, for example when the owner has none.
    return Data2.Recordset().IsOpen() && Data2.Recordset().AbsolutePosition() >= 0;
}

void frmTelaClieData1::EscreveLegendaProprietarios() {
    // Read again, so that the count covers owners stored since the window opened.
    RegistrosClientes.Requery();
    // A dynaset counts only the rows it has reached, so it moves to the last row before
    // RecordCount is read. Data1's position counts from 0, hence the +1.
    RegistrosClientes.MoveLast();
    Data1.SetCaption(LegendaProprietarios(common::MainDatabasePath(), Data1.Recordset().AbsolutePosition() + 1,
                                          RegistrosClientes.RecordCount()));
    // Goes back to the first row so the window's owners' set starts at the top again.
    RegistrosClientes.MoveFirst();
}

void frmTelaClieData1::Data1_Reposition() {
    // Restores the normal mouse pointer, which the caller may have left busy.
    ui::Screen().SetMousePointer(ui::vbDefault);
    vb::ResumeNext([this] {
        // AcertaCampos runs only when there are owners, while the caption is written either way.
        if (Data1.Recordset().RecordCount() > 0) AcertaCampos();
    });
    vb::ResumeNext([this] { EscreveLegendaProprietarios(); });
}

void frmTelaClieData1::Data2_Reposition() {
    ui::Screen().SetMousePointer(ui::vbDefault);
    AcertaCampos();
    vb::ResumeNext([this] {
        if (!TemAnimalAtual()) return;
        const std::string aba = TabStrip1.SelectedItem().Caption();
        // The animal frames (tabs 2-6) are hidden while there is no animal. A reposition to an
        // animal shows the frame of the tab that is still selected, by matching its caption
        // against kAbas.
        for (int indice = 2; indice <= 6; ++indice)
            if (aba == kAbas[static_cast<std::size_t>(indice - 1)].legenda) Frame1[indice].SetVisible(true);
        Data2.SetCaption(
            LegendaAnimal(TxtAnimal.Text(), Data2.Recordset().AbsolutePosition() + 1, Data2.Recordset().RecordCount()));
    });
    vb::ResumeNext([this] { ListaImagens(); });
}

void frmTelaClieData1::Data1_Validate(int& action, bool& /*save*/) {
    // Fields are adjusted before a write of an edited owner only, not on a plain move.
    if (action == ui::vbDataActionUpdate) AcertaCampos();
}

void frmTelaClieData1::Data2_Validate(int& /*action*/, bool& save) {
    AcertaCampos();
    // While a visit is being saved, the data control is told not to write the animal row itself.
    if (gravandoVisita_) save = false;
}

void frmTelaClieData1::EscondeAbasDeAnimal() {
    for (int indice = 2; indice <= 6; ++indice) Frame1[indice].SetVisible(false);
}

void frmTelaClieData1::TabStrip1_Click() {
    for (ui::Frame& moldura : Frame1) moldura.SetVisible(false);
    const int aba = TabStrip1.SelectedItem().Index();
    // Tabs 1 and 7-9 are owner tabs and are always shown. Tabs 2-6 are shown only with a current
    // animal.
    const bool abaDoProprietario = aba == 1 || aba >= 7;
    if (abaDoProprietario || TemAnimalAtual()) Frame1[aba].SetVisible(true);
    // Choosing the Animal tab for an owner with no animal starts a new animal, but only once the
    // owner's name is longer than two characters.
    if (aba == 2 && !TemAnimalAtual() && vb::Len(TxtNome.Text()) > 2) {
        MenuAdicionarAnimal_Click();
        Frame1[2].SetVisible(true);
    }
}

}  // namespace clientrecord
