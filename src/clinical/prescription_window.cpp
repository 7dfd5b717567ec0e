/*
 * Runs the prescription window, a record browser over the Receitas table whose name box and
 * rich-text box are bound to RECNOME and RECTEXTO through Data1. Menus and two toolbars reach the
 * same handlers: a toolbar button is looked up by its key and fires the matching menu's Click. The
 * Formatado box switches between a formatted mode, with the text toolbar and Arial 12, and a plain
 * mode, with the record-only toolbar and Courier New 10, reapplied on every row change. The
 * ComboReceita name list is rebuilt from RECEITAS after saving, deleting or refreshing.
 */
#include "clinical/prescription_window.h"

#include "clinical/rich_text_commands.h"
#include "common/database_services.h"
#include "common/module_state.h"
#include "druginfo/clinic_drug_list.h"
#include "druginfo/dose_calculator.h"
#include "druginfo/leaflet_window.h"
#include "platform/db/database.h"
#include "platform/fs/files.h"
#include "platform/print/current.h"
#include "platform/print/printer.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/toolbar_builder.h"
#include "platform/vb/convert.h"
#include "platform/vb/errors.h"
#include "platform/vb/text.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>

namespace clinical {

namespace {

// The printer paper code of each entry of the paper list.
constexpr std::array<int, 4> kCodigosPapel = {1, 9, 11, 257};

}  // namespace

// Binds the name and text boxes to Data1's row and fills the paper list. It wires every menu,
// toolbar and data event. The text-style menus get their handlers from LigaMenusDeTexto, acting on
// RichTextBox1.
frmTelaRece::frmTelaRece() : Form("frmTelaRece") {
    SetCaption("Receitas");
    SetBorderStyle(ui::BorderStyle::FixedSingle);
    SetMinButton(false);
    SetMaxButton(false);
    Data1.SetRecordSource("Receitas");
    Data1.SetExclusive(false);
    Data1.SetReadOnly(false);
    txtRecNome.SetDataSource(&Data1);
    txtRecNome.SetDataField("RECNOME");
    // RECNOME takes at most 28 characters typed here.
    txtRecNome.SetMaxLength(28);
    txtRecNome.SetFont({.name = "MS Sans Serif", .size = 9.75, .bold = true});
    RichTextBox1.SetDataSource(&Data1);
    RichTextBox1.SetDataField("RECTEXTO");
    RichTextBox1.SetFont({.name = "Arial", .size = 9.75});
    Label1.SetCaption("Para o animal:");
    Label2.SetCaption("Propriedade de:");
    Label3.SetCaption("Receita:");
    Frame1.SetCaption("Localizar");
    CheckRtf.SetCaption("Formatado");
    Combo1.SetStyle(ui::ComboStyle::DropdownList);
    // Order matters here: entry i of this list stands for kCodigosPapel[i] in Form_Load and
    // Combo1_Click.
    for (const char* papel : {"Carta", "A4", "A5", "Def."}) Combo1.AddItem(papel);
    Logotipo.SetStretch(true);
    Dispoe();

    MenuAdicionar.Click = [this] { MenuAdicionar_Click(); };
    MenuExcluir.Click = [this] { MenuExcluir_Click(); };
    MenuAtualizar.Click = [this] { MenuAtualizar_Click(); };
    MenuSalvar.Click = [this] { MenuSalvar_Click(); };
    // The drug windows open inside ReportErrors, so a window that fails to show is reported
    // instead of escaping the click.
    MenuMedicamentos.Click = [] {
        ui::ReportErrors("MenuMedicamentos_Click", [] { ui::App().Window<druginfo::MeusMedicamentos>().Show(); });
    };
    MenuBulas.Click = [] { ui::ReportErrors("MenuBulas_Click", [] { ui::App().Window<druginfo::Bulas>().Show(); }); };
    MenuDose.Click = [] { ui::ReportErrors("MenuDose_Click", [] { ui::App().Window<druginfo::Dosagem>().Show(); }); };
    MenuImprimir.Click = [this] { GeraReceitaRtf("IMPRIME"); };
    MenuEditor.Click = [this] { GeraReceitaRtf("EDITOR"); };
    MenuFechar.Click = [this] { MenuFechar_Click(); };
    // The ten items must come in the field order of MenusDeTexto; MenuCentralizado fills its
    // centro slot.
    LigaMenusDeTexto({MenuNegrito, MenuSublinhado, MenuNegSubl, MenuItalico, MenuNormal, MenuMaior, MenuMenor,
                      MenuEsquerda, MenuDireita, MenuCentralizado},
                     RichTextBox1);

    Combo1.Click = [this] { Combo1_Click(); };
    ComboReceita.Click = [this] { ComboReceita_Click(); };
    CheckRtf.Click = [this] { AplicaModo(); };
    // Clicking the logo tells where the picture file must be placed, and Form_Paint loads it from
    // there.
    Logotipo.Click = [] {
        ui::MsgBox("Grave o seu arquivo de figura como: " + ui::App().Path() + "\\BMP\\LOGOTIPO.BMP", ui::vbOKOnly,
                   "Logotipo - Personalização do impresso");
    };
    // Both bars share one handler; the procedure name only labels reported errors.
    Toolbar1.ButtonClick = [this](ui::ToolbarButton& botao) { Toolbar_ButtonClick(botao, "Toolbar1_ButtonClick"); };
    Toolbar2.ButtonClick = [this](ui::ToolbarButton& botao) { Toolbar_ButtonClick(botao, "Toolbar2_ButtonClick"); };
    Data1.Error = [this](int dataErr, int& response) { Data1_Error(dataErr, response); };
    Data1.Reposition = [this] { Data1_Reposition(); };
}

// Toolbar1 and Toolbar2 take the same rectangle, and AplicaModo keeps only one of them visible.
// ComboReceita is placed relative to Frame1 once it is made Frame1's child. RichTextBox2 stays
// hidden.
void frmTelaRece::Dispoe() {
    // The outer size holds caption and menu bar; the controls fill the area below them.
    Move(Left(), Top(), 8610, 6720);
    Logotipo.Move(240, 120, 735, 1095);
    Label1.Move(1320, 270, 1200, 255);
    TextoAnimal.Move(2520, 240, 2895, 300);
    Label2.Move(1320, 630, 1200, 255);
    TextoPropriedade.Move(2520, 600, 2895, 300);
    Label3.Move(1320, 990, 1200, 255);
    txtRecNome.Move(2520, 960, 2895, 360);
    Frame1.Move(5760, 120, 2655, 735);
    ComboReceita.SetContainer(&Frame1);
    ComboReceita.Move(120, 240, 2415, 315);
    CheckRtf.Move(5760, 1080, 1095, 195);
    Combo1.Move(7200, 960, 1215, 315);
    RichTextBox1.Move(240, 1440, 8175, 3780);
    RichTextBox2.Move(3360, 2040, 2175, 1455);
    RichTextBox2.SetVisible(false);
    Toolbar1.Move(0, 5220, 8610, 420);
    Toolbar2.Move(0, 5220, 8610, 420);
    Data1.Move(0, 5640, 8610, 345);
}

// ImageList1 holds both the text pictures and the command pictures because Toolbar1 shows both
// kinds of button. Toolbar2 gets only the record commands and the close button, with no editor or
// style buttons.
void frmTelaRece::MontaBarras() {
    // The record commands both bars share; the text bar adds the editor and the text styles.
    static constexpr ui::ImageFile kFigurasDosComandos[] = {{"adicionar", "adicionar.bmp"}, {"excluir", "excluir.bmp"},
                                                            {"restaurar", "restaurar.bmp"}, {"salvar", "salvar.bmp"},
                                                            {"imprimir", "imprimir.bmp"},   {"editor", "editor.bmp"},
                                                            {"memento", "memento.bmp"},     {"bula", "bula.bmp"},
                                                            {"dose", "dose.bmp"},           {"fechar", "fechar.bmp"}};
    static constexpr ui::ToolbarEntry kComandos[] = {{nullptr, nullptr},
                                                     {"adicionar", "Adicionar nova receita"},
                                                     {"excluir", "Excluir receita"},
                                                     {"restaurar", "Atualizar rede"},
                                                     {"salvar", "Salvar a receita"},
                                                     {nullptr, nullptr},
                                                     {"memento", "Meus medicamentos"},
                                                     {"bula", "Consultar bulas de medicamentos"},
                                                     {"dose", "Cálculo de dose de medicamento"},
                                                     {nullptr, nullptr},
                                                     {"imprimir", "Imprimir"}};
    static constexpr ui::ToolbarEntry kEditor[] = {{"editor", "Editor de Texto"}, {nullptr, nullptr}};
    static constexpr ui::ToolbarEntry kFechar[] = {{nullptr, nullptr}, {"fechar", "fechar"}};

    ui::LoadImages(ImageList1, kFigurasDeTexto);
    ui::LoadImages(ImageList1, kFigurasDosComandos);
    Toolbar1.SetImageList(&ImageList1);
    ui::AddToolbarButtons(Toolbar1, kComandos);
    ui::AddToolbarButtons(Toolbar1, kEditor);
    ui::AddToolbarButtons(Toolbar1, kBotoesDeTexto);
    ui::AddToolbarButtons(Toolbar1, kFechar);
    // The placeholder keyed combo1 has no entry in Toolbar_ButtonClick's map, so clicking it does
    // nothing.
    Toolbar1.AddButton("combo1", ui::ButtonStyle::Placeholder).SetWidth(1500);

    ui::LoadImages(ImageList2, kFigurasDosComandos);
    Toolbar2.SetImageList(&ImageList2);
    ui::AddToolbarButtons(Toolbar2, kComandos);
    ui::AddToolbarButtons(Toolbar2, kFechar);
}

// The database path must be set before PreencherLista and AplicaModo touch data. All steps run
// inside one ReportErrors, so a failing step stops the rest and is reported.
void frmTelaRece::Form_Load() {
    ui::ReportErrors("Form_Load", [this] {
        ui::App().SetHelpFile("QUORVAL.HLP");
        SetHelpContextID(7);
        CenterOnScreen();
        Data1.SetDatabaseName(common::MainDatabasePath());
        MontaBarras();
        // When the printer's paper code is not in kCodigosPapel, the paper list is left with no
        // entry chosen.
        const int codigo = print::CurrentPrinter().PaperSize();
        const auto papel = std::find(kCodigosPapel.begin(), kCodigosPapel.end(), codigo);
        if (papel != kCodigosPapel.end()) Combo1.SetListIndex(static_cast<int>(papel - kCodigosPapel.begin()));
        PreencherLista();
        AplicaModo();
    });
}

// Runs on every repaint. It refreshes animal and owner from the module state, reloads the logo
// when found, and puts the caret at the start of each box.
void frmTelaRece::Form_Paint() {
    ui::ReportErrors("Form_Paint", [this] {
        TextoAnimal.SetText(common::Modulo().AnimalSelecionado);
        TextoPropriedade.SetText(common::Modulo().ClienteSelecionado);
        const std::string logotipo = fs::Dir(ui::App().Path() + "\\Bmp\\LOGOTIPO.BMP");
        // Only a found name longer than four characters loads the picture.
        if (vb::Len(logotipo) > 4) Logotipo.SetPicture(ui::LoadPicture(ui::App().Path() + "\\bmp\\" + logotipo));
        for (ui::TextBox* caixa : {&TextoAnimal, &TextoPropriedade, &txtRecNome}) {
            caixa->SetSelStart(0);
            caixa->SetSelLength(0);
        }
        ComboReceita.SetSelStart(0);
        ComboReceita.SetSelLength(0);
        for (ui::RichTextBox* caixa : {&RichTextBox1, &RichTextBox2}) {
            caixa->SetSelStart(0);
            caixa->SetSelLength(0);
        }
    });
}

// The selected animal and owner are cleared from the module state only after the save went
// through.
void frmTelaRece::Form_Unload(bool& cancel) {
    const bool gravada = ui::ReportErrors("Unload", [this] { GravaReceita(); });
    if (!gravada) {
        // A refused save keeps the window open with the prescription on screen.
        cancel = true;
        return;
    }
    common::Modulo().ClienteSelecionado.clear();
    common::Modulo().AnimalSelecionado.clear();
}

void frmTelaRece::AcertaNomeReceita() {
    if (txtRecNome.Text().empty()) txtRecNome.SetText("Receita Nova");
}

// Does nothing when Data1 has no open recordset. Otherwise a blank name becomes Receita Nova
// before UpdateRecord writes the row.
void frmTelaRece::GravaReceita() {
    if (!Data1.Recordset().IsOpen()) return;
    AcertaNomeReceita();
    Data1.UpdateRecord();
    common::ShowLastWritten(Data1);
}

// Applies one font to the whole text by selecting all of it, then leaves the caret at the start
// with nothing selected.
void frmTelaRece::AplicaFonteTexto(const std::string& fonte, double tamanho) {
    RichTextBox1.SetSelStart(0);
    RichTextBox1.SetSelLength(vb::Len(RichTextBox1.Text()));
    RichTextBox1.SetSelFontName(fonte);
    RichTextBox1.SetSelFontSize(tamanho);
    RichTextBox1.SetSelStart(0);
    RichTextBox1.SetSelLength(0);
}

// Resets the whole text to Courier New 10 without bold, italic or underline, then puts the caret
// back where it was. Each step runs on its own, so one that throws a runtime error does not stop
// the rest; if the font name cannot be set, the size and styles still are.
void frmTelaRece::FormataTextoSimples() {
    const int cursor = RichTextBox1.SelStart();
    const auto passo = [](const std::function<void()>& formata) {
        try {
            formata();
        } catch (const vb::RuntimeError&) {
            // Each step of the plain look that fails is passed over.
        }
    };
    passo([&] { RichTextBox1.SetSelStart(0); });
    passo([&] { RichTextBox1.SetSelLength(vb::Len(RichTextBox1.Text())); });
    passo([&] { RichTextBox1.SetSelFontName("Courier New"); });
    passo([&] { RichTextBox1.SetSelFontSize(10); });
    passo([&] { RichTextBox1.SetSelUnderline(false); });
    passo([&] { RichTextBox1.SetSelBold(false); });
    passo([&] { RichTextBox1.SetSelItalic(false); });
    passo([&] { RichTextBox1.SetSelStart(cursor); });
    passo([&] { RichTextBox1.SetSelLength(0); });
}

// Formatted mode enables the editor, character and paragraph menus and shows Toolbar1; plain mode
// hides them and shows Toolbar2. Either way, switching rewrites the font of the whole text.
void frmTelaRece::AplicaModo() {
    const bool formatado = CheckRtf.Value() == ui::vbChecked;
    MenuEditor.SetEnabled(formatado);
    MenuCaracteres.SetEnabled(formatado);
    MenuParagrafo.SetEnabled(formatado);
    Toolbar1.SetEnabled(formatado);
    Toolbar1.SetVisible(formatado);
    Toolbar2.SetEnabled(!formatado);
    Toolbar2.SetVisible(!formatado);
    if (formatado) {
        AplicaFonteTexto("Arial", 12);
    } else {
        FormataTextoSimples();
    }
}

// Sets the printer paper to the chosen entry's code, then sizes the text box to the printable
// width. The right margin is 72% of the printer's ScaleWidth, and the box is that margin plus 300,
// no wider than the window, centred. For ScaleWidth 10000 and window width 8610: margin 7200,
// width min(7500, 8610) = 7500, left edge (8610 − 7500) / 2 = 555.
void frmTelaRece::Combo1_Click() {
    // The pointer is reset after ReportErrors returns, so it goes back to normal even when a step
    // fails.
    ui::Screen().SetMousePointer(ui::vbHourglass);
    ui::ReportErrors("Combo1_Click", [this] {
        print::Printer& impressora = print::CurrentPrinter();
        const int codigo = kCodigosPapel[static_cast<std::size_t>(Combo1.ListIndex())];
        // The paper is changed only when it differs from the printer's current one.
        if (impressora.PaperSize() != codigo) impressora.SetPaperSize(codigo);
        const double margem = 0.72 * impressora.ScaleWidth();
        RichTextBox1.SetRightMargin(static_cast<int>(margem));
        const int largura = std::min(static_cast<int>(margem + 300), Width());
        RichTextBox1.Move((Width() - largura) / 2, RichTextBox1.Top(), largura, RichTextBox1.Height());
    });
    ui::Screen().SetMousePointer(ui::vbDefault);
}

// Lists every non-null RECNOME of RECEITAS in table order. When the table cannot be opened, the
// list keeps its old entries.
void frmTelaRece::PreencherLista() {
    std::optional<common::MainTable> receitas = common::OpenMainTable("RECEITAS");
    if (!receitas) return;
    db::Recordset& linhas = receitas->rows;
    ui::ReportErrors("PreencherLista", [&] {
        ComboReceita.Clear();
        for (; !linhas.Eof(); linhas.MoveNext()) {
            const vb::Variant nome = linhas.Value("RECNOME");
            if (!vb::IsNull(nome)) ComboReceita.AddItem(vb::CStr(nome));
        }
    });
}

void frmTelaRece::ComboReceita_Click() {
    ui::ReportErrors("ComboReceita_Click", [this] {
        const std::string nome = vb::Trim(ComboReceita.Text());
        // A blank pick leaves the current row as it is; otherwise Data1 moves to the first row
        // with that name.
        if (!nome.empty()) Data1.Recordset().FindFirst("RecNome = ?", {nome});
    });
}

void frmTelaRece::MenuAdicionar_Click() {
    ui::ReportErrors("MenuAdicionar_Click", [this] { Data1.Recordset().AddNew(); });
}

// Refills the name list only when ExcluirRegistro reports a deletion.
void frmTelaRece::MenuExcluir_Click() {
    try {
        if (common::ExcluirRegistro(Data1, txtRecNome.Text(), Data1.RecordSource())) PreencherLista();
    } catch (const vb::RuntimeError&) {
        // ExcluirRegistro tells its own failures.
    }
}

void frmTelaRece::MenuAtualizar_Click() {
    ui::ReportErrors("MenuAtualizar_Click", [this] {
        Data1.Refresh();
        PreencherLista();
    });
}

// Refilling after the save makes a new or renamed prescription show in the list.
void frmTelaRece::MenuSalvar_Click() {
    ui::ReportErrors("MenuSalvar_Click", [this] {
        GravaReceita();
        PreencherLista();
    });
}

void frmTelaRece::MenuFechar_Click() {
    ui::ReportErrors("MenuFechar_Click", [this] { Unload(); });
}

// Maps each button key to the menu of the same command and runs that menu's Click. A key with no
// menu, or a menu with no handler, does nothing.
void frmTelaRece::Toolbar_ButtonClick(ui::ToolbarButton& botao, std::string_view procedimento) {
    const std::map<std::string, ui::Menu*> menus = {
        {"adicionar", &MenuAdicionar}, {"excluir", &MenuExcluir},       {"restaurar", &MenuAtualizar},
        {"salvar", &MenuSalvar},       {"memento", &MenuMedicamentos},  {"bula", &MenuBulas},
        {"dose", &MenuDose},           {"imprimir", &MenuImprimir},     {"editor", &MenuEditor},
        {"negrito", &MenuNegrito},     {"sublinhado", &MenuSublinhado}, {"negsubl", &MenuNegSubl},
        {"italico", &MenuItalico},     {"normal", &MenuNormal},         {"maior", &MenuMaior},
        {"menor", &MenuMenor},         {"esquerda", &MenuEsquerda},     {"direita", &MenuDireita},
        {"centro", &MenuCentralizado}, {"fechar", &MenuFechar},
    };
    ui::ReportErrors(procedimento, [&] {
        const auto menu = menus.find(botao.Key());
        if (menu != menus.end() && menu->second->Click) menu->second->Click();
    });
}

void frmTelaRece::Data1_Error(int dataErr, int& response) { common::DataControlError(dataErr, response); }

// Shows the row number counted from 1, so AbsolutePosition 0 shows Registro Nº: 1. In plain mode
// it also reapplies the plain look to the row's text. A failure of either step is ignored.
void frmTelaRece::Data1_Reposition() {
    try {
        ui::Screen().SetMousePointer(ui::vbDefault);
        Data1.SetCaption("Registro Nº: " + std::to_string(Data1.Recordset().AbsolutePosition() + 1));
        if (CheckRtf.Value() != ui::vbChecked) FormataTextoSimples();
    } catch (const vb::RuntimeError&) {
        // Showing the row's position and look is all this step does.
    }
}

}  // namespace clinical
