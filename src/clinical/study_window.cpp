/*
 * Runs the study window, a record browser over the Terapeuticas table where each row holds a
 * subject (ESPMEDICA), a topic (DOENCA) and a rich-text treatment, all bound through Data1. In a
 * hidden search panel, picking a subject moves Data1 to its first matching row and fills the topic
 * list from a second opening of the table; the user can then pick a topic or search the text for a
 * word. Studies can be imported from files, exported, printed, or written to kDocumento and opened
 * in the editor.
 */
#include "clinical/study_window.h"

#include "clinical/rich_text_commands.h"
#include "common/database_services.h"
#include "common/documents/editor.h"
#include "common/file_prompts.h"
#include "common/module_state.h"
#include "druginfo/clinic_drug_list.h"
#include "druginfo/dose_calculator.h"
#include "platform/db/database.h"
#include "platform/fs/paths.h"
#include "platform/fs/textfile.h"
#include "platform/print/current.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/toolbar_builder.h"
#include "platform/vb/convert.h"
#include "platform/vb/errors.h"
#include "platform/vb/text.h"

#include <map>

namespace clinical {

namespace {

// Fixed output file that EmiteEstudo overwrites before opening it in the editor.
constexpr const char* kDocumento = "C:\\Impressos\\terapia.rtf";
// An RTF file is imported whole up to this many characters; past it, only its start.
constexpr int kLimiteImportacao = 74500;

// A study text read as the old import read it: in pieces of 10 characters until the end of
// the file or past the limit, a last shorter piece dropped.
std::string LeTextoImportado(const std::string& arquivo) {
    // The length is rounded down to a multiple of 10 and capped at kLimiteImportacao + 10. A
    // 74537-character file gives 74530, capped to 74510; a 1234-character file gives 1230.
    fs::TextFile entrada(arquivo, fs::TextFile::Mode::Input);
    const std::string texto = entrada.ReadToEnd();
    int tamanho = (vb::Len(texto) / 10) * 10;
    tamanho = std::min(tamanho, kLimiteImportacao + 10);
    return vb::Left(texto, tamanho);
}

// Shows a drug window of its own kind without blocking this one.
template <typename Janela>
void MostraJanela() {
    // A window that fails to open is shown as unavailable instead of reported as an error.
    try {
        ui::App().Window<Janela>().Show();
    } catch (const vb::RuntimeError&) {
        ui::MsgBox("Função não disponível");
    }
}

}  // namespace

// Binds subject, topic and treatment to Data1's row; the topic takes at most 20 typed characters.
// The search panel Frame2 starts hidden, and only MenuLocalizar shows it.
frmTelaTera::frmTelaTera() : Form("frmTelaTera") {
    SetCaption("Estudos");
    SetBorderStyle(ui::BorderStyle::FixedSingle);
    SetMinButton(false);
    SetMaxButton(false);
    Data1.SetRecordSource("Terapeuticas");
    Data1.SetExclusive(false);
    Data1.SetReadOnly(false);
    ComboEspMedica.SetDataSource(&Data1);
    ComboEspMedica.SetDataField("ESPMEDICA");
    txtDoenca.SetDataSource(&Data1);
    txtDoenca.SetDataField("DOENCA");
    txtDoenca.SetMaxLength(20);
    RichTextBox1.SetDataSource(&Data1);
    RichTextBox1.SetDataField("TRATAMENTO");
    Label2.SetCaption("Tópico:");
    Label1.SetCaption("Assunto:");
    Frame2.SetCaption("Localizar");
    Frame1.SetCaption("Palavra");
    ComandoLocalizar.SetCaption("Localizar");
    Command1.SetCaption("Fechar");
    Frame2.SetVisible(false);
    Dispoe();

    MenuLocalizar.Click = [this] { MenuLocalizar_Click(); };
    MenuAdicionar.Click = [this] { MenuAdicionar_Click(); };
    MenuExcluir.Click = [this] { MenuExcluir_Click(); };
    MenuAtualizar.Click = [this] { MenuAtualizar_Click(); };
    MenuSalvar.Click = [this] { MenuSalvar_Click(); };
    MenuImportar.Click = [this] { MenuImportar_Click(); };
    MenuExportar.Click = [this] { MenuExportar_Click(); };
    MenuMedicamentos.Click = [] { MostraJanela<druginfo::MeusMedicamentos>(); };
    MenuDose.Click = [] { MostraJanela<druginfo::Dosagem>(); };
    MenuImprimir.Click = [this] { EmiteEstudo("IMPRIME"); };
    MenuEditor.Click = [this] { EmiteEstudo("EDITOR"); };
    MenuFechar.Click = [this] { MenuFechar_Click(); };
    MenuCopiar.Click = [this] { MenuCopiar_Click(); };
    MenuRecortar.Click = [this] { MenuRecortar_Click(); };
    MenuColar.Click = [this] { MenuColar_Click(); };
    LigaMenusDeTexto({MenuNegrito, MenuSublinhado, MenuNegSubl, MenuItalico, MenuNormal, MenuMaior, MenuMenor,
                      MenuEsquerda, MenuDireita, MenuCentro},
                     RichTextBox1);

    // The search panel's boxes take no typing: the user picks from their lists.
    ComboLocalizar.KeyPress = [](int& keyAscii) { keyAscii = 0; };
    ComboNomesTerapias.KeyPress = [](int& keyAscii) { keyAscii = 0; };
    // Click and KeyDown search by the first four characters of the subject, and Change by all of
    // it; a pick of Cardiologia looks for Card*.
    ComboLocalizar.Click = [this] {
        ProcuraAssunto(vb::Left(vb::Trim(ComboLocalizar.Text()), 4), "ComboLocalizar_Click");
    };
    ComboLocalizar.KeyDown = [this](int&, int) {
        ProcuraAssunto(vb::Left(vb::Trim(ComboLocalizar.Text()), 4), "ComboLocalizar_KeyDown");
    };
    ComboLocalizar.Change = [this] { ProcuraAssunto(vb::Trim(ComboLocalizar.Text()), "ComboLocalizar_Change"); };
    // Every topic event runs the same search; only the label for reported errors differs.
    ComboNomesTerapias.Click = [this] { ProcuraTopico("ComboNomesTerapias_Click."); };
    ComboNomesTerapias.KeyDown = [this](int&, int) { ProcuraTopico("ComboNomesTerapias_KeyDown"); };
    ComboNomesTerapias.Change = [this] { ProcuraTopico("ComboNomesTerapias_Change"); };
    ComboEspMedica.LostFocus = [this] { ComboEspMedica_LostFocus(); };
    ComandoLocalizar.Click = [this] { ComandoLocalizar_Click(); };
    // The panel's Fechar button only hides the panel; the window stays open.
    Command1.Click = [this] { Frame2.SetVisible(false); };
    Toolbar1.ButtonClick = [this](ui::ToolbarButton& botao) { Toolbar1_ButtonClick(botao); };
    Data1.Error = [this](int dataErr, int& response) { Data1_Error(dataErr, response); };
    Data1.Reposition = [this] { Data1_Reposition(); };
}

// The two combos, the word frame and the close button become children of Frame2, and the word box
// and its button children of Frame1, so their positions are relative to those frames. The panel's
// boxes start with the prompts Assunto and Tópico.
void frmTelaTera::Dispoe() {
    // The outer size holds caption and menu bar; the controls fill the area below them.
    Move(Left(), Top(), 9315, 5835);
    Label2.Move(120, 0, 675, 255);
    txtDoenca.Move(840, 0, 3375, 315);
    Label1.Move(5040, 0, 795, 255);
    ComboEspMedica.Move(5880, 0, 3375, 315);
    RichTextBox1.Move(0, 360, 9255, 4035);
    Toolbar1.Move(0, 4395, 9315, 420);
    Data1.Move(0, 4815, 9315, 345);
    Frame2.Move(3240, 1320, 2415, 2295);
    for (ui::VisualControl* dentro :
         std::initializer_list<ui::VisualControl*>{&ComboLocalizar, &ComboNomesTerapias, &Frame1, &Command1}) {
        dentro->SetContainer(&Frame2);
    }
    ComboLocalizar.Move(120, 240, 2175, 315);
    ComboNomesTerapias.Move(120, 600, 2175, 315);
    Frame1.Move(120, 1080, 2175, 615);
    Localiza.SetContainer(&Frame1);
    ComandoLocalizar.SetContainer(&Frame1);
    Localiza.Move(120, 240, 855, 285);
    ComandoLocalizar.Move(1080, 240, 855, 255);
    Command1.Move(360, 1920, 1455, 300);
    ComboLocalizar.SetText("Assunto");
    ComboNomesTerapias.SetText("Tópico");
}

// One image list serves both the text pictures and the command pictures. The bar shows the
// commands, then the text-style buttons, the close button and a combo1 placeholder that the button
// handler does not map, so clicking it does nothing.
void frmTelaTera::MontaBarra() {
    static constexpr ui::ImageFile kFiguras[] = {
        {"localizar", "procurar.bmp"},  {"adicionar", "adicionar.bmp"}, {"excluir", "excluir.bmp"},
        {"restaurar", "restaurar.bmp"}, {"salvar", "salvar.bmp"},       {"imprimir", "imprimir.bmp"},
        {"recortar", "recortar.bmp"},   {"copiar", "copiar.bmp"},       {"colar", "colar.bmp"},
        {"editor", "editor.bmp"},       {"memento", "memento.bmp"},     {"dose", "dose.bmp"},
        {"fechar", "fechar.bmp"}};
    ui::LoadImages(ImageList1, kFigurasDeTexto);
    ui::LoadImages(ImageList1, kFiguras);
    Toolbar1.SetImageList(&ImageList1);
    static constexpr ui::ToolbarEntry kBotoes[] = {
        {nullptr, nullptr},
        {"localizar", "Localizar registro"},
        {"adicionar", "Adicionar novo registro"},
        {"excluir", "excluir registro"},
        {"restaurar", "Atualizar arquivo"},
        {"salvar", "Salvar"},
        {nullptr, nullptr},
        {"memento", "Consulta medicamentos"},
        {"dose", "Cálculo de dose de medicamento"},
        {nullptr, nullptr},
        {"imprimir", "Imprimir"},
        {"editor", "Editor de Texto"},
        {nullptr, nullptr},
        {"recortar", "recortar"},
        {"copiar", "copiar"},
        {"colar", "colar"},
        {nullptr, nullptr},
    };
    static constexpr ui::ToolbarEntry kFechar[] = {{nullptr, nullptr}, {"fechar", "fechar"}};
    ui::AddToolbarButtons(Toolbar1, kBotoes);
    ui::AddToolbarButtons(Toolbar1, kBotoesDeTexto);
    ui::AddToolbarButtons(Toolbar1, kFechar);
    Toolbar1.AddButton("combo1", ui::ButtonStyle::Placeholder).SetWidth(1500);
}

// The database path is set before anything reads Data1. A failing step stops the rest and is
// reported.
void frmTelaTera::Form_Load() {
    ui::ReportErrors("Form_Load", [this] {
        ui::App().SetHelpFile("QUORVAL.HLP");
        SetHelpContextID(7);
        CenterOnScreen();
        Data1.SetDatabaseName(common::MainDatabasePath());
        MontaBarra();
    });
}

// Every repaint rebuilds the subject lists and the topic list for the subject shown in
// ComboLocalizar, then puts the caret at the start of the three combos.
void frmTelaTera::Form_Paint() {
    PreencherListaGrupo();
    PreencherListaNomes();
    for (ui::ComboBox* caixa : {&ComboEspMedica, &ComboLocalizar, &ComboNomesTerapias}) {
        caixa->SetSelStart(0);
        caixa->SetSelLength(0);
    }
}

// A save that throws keeps the window open; nothing else is undone.
void frmTelaTera::Form_Unload(bool& cancel) {
    const bool salvo = ui::ReportErrors("Form_Unload", [this] { Salva(); });
    if (!salvo) {
        // A refused save keeps the window open with the edit on screen.
        cancel = true;
    }
}

// Writes the row only when Data1 has an open recordset.
void frmTelaTera::Salva() {
    if (Data1.Recordset().IsOpen()) Data1.UpdateRecord();
}

// Fills both subject lists with one entry per run of equal subjects, skipping null or empty ones.
// Rows A, A, B, A give A, B, A, since only neighbouring rows are merged. When the table cannot be
// opened, the lists keep their old entries.
void frmTelaTera::PreencherListaGrupo() {
    std::optional<common::MainTable> estudos = common::OpenMainTable("TERAPEUTICAS");
    if (!estudos) return;
    db::Recordset& linhas = estudos->rows;
    ui::ReportErrors("PreencherListaGrupo", [&] {
        ComboLocalizar.Clear();
        ComboEspMedica.Clear();
        while (!linhas.Eof()) {
            const vb::Variant assunto = linhas.Value("ESPMEDICA");
            if (vb::IsNull(assunto) || vb::CStr(assunto).empty()) {
                linhas.MoveNext();
                continue;
            }
            const std::string texto = vb::CStr(assunto);
            ComboLocalizar.AddItem(texto);
            ComboEspMedica.AddItem(texto);
            // Rows of one subject lie together: the subject is listed once for its run.
            while (!linhas.Eof() && vb::Cat(linhas.Value("ESPMEDICA")) == texto) linhas.MoveNext();
        }
        // Puts the current row's subject back in the bound box after its list was rebuilt, as long
        // as Data1 stands on a row.
        if (Data1.Recordset().IsOpen() && !Data1.Recordset().Eof() && !Data1.Recordset().Bof()) {
            const vb::Variant atual = Data1.Recordset().Value("ESPMEDICA");
            if (!vb::IsNull(atual)) ComboEspMedica.SetText(vb::CStr(atual));
        }
    });
}

// Lists the topics of the subject in ComboLocalizar, walking forward from its first row while the
// subject stays the same. An unknown subject returns before the list is cleared, so the old topics
// stay.
void frmTelaTera::PreencherListaNomes() {
    std::optional<common::MainTable> estudos = common::OpenMainTable("TERAPEUTICAS");
    if (!estudos) return;
    db::Recordset& linhas = estudos->rows;
    ui::ReportErrors("PreencherListaNomes", [&] {
        linhas.FindFirst("EspMedica = ?", {vb::Trim(ComboLocalizar.Text())});
        if (linhas.NoMatch()) return;
        const std::string assunto = vb::Cat(linhas.Value("ESPMEDICA"));
        ComboNomesTerapias.Clear();
        for (; !linhas.Eof() && vb::Cat(linhas.Value("ESPMEDICA")) == assunto; linhas.MoveNext()) {
            // A row without a topic has nothing to list.
            const vb::Variant topico = linhas.Value("DOENCA");
            if (!vb::IsNull(topico)) ComboNomesTerapias.AddItem(vb::CStr(topico));
        }
    });
}

// Moves Data1 to the first subject that starts with texto, using texto plus * as the pattern. When
// one is found, the topic list is refreshed.
void frmTelaTera::ProcuraAssunto(std::string texto, std::string_view procedimento) {
    ui::ReportErrors(procedimento, [&] {
        Data1.Recordset().FindFirst("EspMedica like ?", {texto + "*"});
        if (!Data1.Recordset().NoMatch()) PreencherListaNomes();
    });
}

// Moves Data1 to the first row whose topic begins with the picked topic; the topic list itself is
// not rebuilt here.
void frmTelaTera::ProcuraTopico(std::string_view procedimento) {
    ui::ReportErrors(procedimento, [&] {
        Data1.Recordset().FindFirst("Doenca like ?", {vb::Trim(ComboNomesTerapias.Text()) + "*"});
    });
}

// Looks for the word without regard to case, starting at the start of the current selection. InStr
// counts from 1, so SelStart 0 searches from the first character, and a find at 7 selects from
// position 6 for the word's length.
void frmTelaTera::ComandoLocalizar_Click() {
    if (Localiza.Text().empty()) {
        ui::MsgBox("Digite o texto a ser procurado.");
        return;
    }
    try {
        const std::string palavra = vb::UCase(Localiza.Text());
        const int onde = vb::InStr(RichTextBox1.SelStart() + 1, vb::UCase(RichTextBox1.Text()), palavra);
        if (onde > 0) {
            RichTextBox1.SetSelStart(onde - 1);
            RichTextBox1.SetSelLength(vb::Len(palavra));
        } else {
            ui::MsgBox("Texto não encontrado.");
        }
        RichTextBox1.SetFocus();
    } catch (const vb::RuntimeError&) {
        // The word search ends quietly, as the box may not take the focus.
    }
}

// Shows the search panel and resets its boxes to their prompts.
void frmTelaTera::MenuLocalizar_Click() {
    Frame2.SetVisible(true);
    ComboLocalizar.SetText("Assunto");
    ComboNomesTerapias.SetText("Tópico");
}

void frmTelaTera::MenuAdicionar_Click() {
    ui::ReportErrors("MenuAdicionar_Click", [this] { Data1.Recordset().AddNew(); });
}

// The name passed to ExcluirRegistro is the subject. After a deletion both lists are rebuilt.
void frmTelaTera::MenuExcluir_Click() {
    ui::ReportErrors("MenuExcluir_Click", [this] {
        if (common::ExcluirRegistro(Data1, ComboEspMedica.Text(), Data1.RecordSource())) {
            PreencherListaGrupo();
            PreencherListaNomes();
        }
    });
}

void frmTelaTera::MenuAtualizar_Click() {
    ui::ReportErrors("MenuAtualizar_Click", [this] {
        Data1.Refresh();
        PreencherListaGrupo();
        PreencherListaNomes();
    });
}

void frmTelaTera::MenuSalvar_Click() {
    ui::ReportErrors("MenuSalvar_Click", [this] {
        Salva();
        PreencherListaGrupo();
        PreencherListaNomes();
    });
}

// The file is read once through LeTextoImportado whatever its kind. When the text box is not
// empty, the import goes into a new row instead of over the current study. Files not ending in
// .rtf load as plain text. RTF files up to kLimiteImportacao characters load whole; longer ones
// keep only their first part, closed with a brace, and the user is told.
void frmTelaTera::MenuImportar_Click() {
    const std::string arquivo =
        common::LocalizarDiretorioArquivo("Nome e localização do arquivo (formato rtf ou txt", "Estudo.rtf");
    if (arquivo.empty()) return;
    try {
        const std::string texto = LeTextoImportado(arquivo);
        if (!RichTextBox1.Text().empty()) Data1.Recordset().AddNew();
        if (vb::UCase(vb::Right(arquivo, 4)) != ".RTF") {
            RichTextBox1.LoadFile(arquivo, ui::rtfText);
        } else if (vb::Len(texto) <= kLimiteImportacao) {
            RichTextBox1.LoadFile(arquivo, ui::rtfRTF);
        } else {
            RichTextBox1.SetTextRTF(texto + " }");
            ui::MsgBox("Parte do texto não pôde ser importado.", ui::vbInformation, "Texto muito grande");
        }
        // The topic is the file's name, as much of it as the topic takes: a whole path would
        // make a study that cannot be saved.
        txtDoenca.SetText(vb::Left(fs::SplitLastComponent(arquivo).second, txtDoenca.MaxLength()));
    } catch (const vb::RuntimeError&) {
        // An unreadable file imports nothing; the user sees the study as it was.
    }
}

void frmTelaTera::MenuExportar_Click() {
    const std::string nome = ui::InputBox("Informe o nome do arquivo", "Exportar Estudo", "Estudo.rtf");
    // Names shorter than five characters, an empty answer included, export nothing.
    if (vb::Len(nome) < 5) return;
    try {
        fs::TextFile saida(nome, fs::TextFile::Mode::Output);
        // The text is written as RTF whatever extension the name has.
        saida.PrintLine(RichTextBox1.TextRTF());
        saida.Close();
    } catch (const vb::RuntimeError&) {
        // A file that cannot be written is left as it was.
    }
}

// Printing passes the printer to SelPrint under the document name Estudo. Any other mode writes
// the saved row's TRATAMENTO field to kDocumento and opens it in the editor.
void frmTelaTera::EmiteEstudo(std::string_view modo) {
    // A refused save is told, and the study stays on screen with its edits.
    if (!ui::ReportErrors("EmiteEstudo", [this] { Salva(); })) return;
    try {
        if (modo == "IMPRIME") {
            print::Printer& impressora = print::CurrentPrinter();
            impressora.SetDocumentName("Estudo");
            RichTextBox1.SelPrint(impressora);
            return;
        }
        fs::TextFile saida(kDocumento, fs::TextFile::Mode::Output);
        saida.PrintLine(vb::Cat(Data1.Recordset().Value("TRATAMENTO")));
        saida.Close();
        common::AbreNoEditor(kDocumento, false);
    } catch (const vb::RuntimeError&) {
        // No printer or no output folder: nothing is produced.
    }
}

void frmTelaTera::MenuFechar_Click() {
    ui::ReportErrors("MenuFechar_Click", [this] { Unload(); });
}

// Only the plain text of the selection reaches the clipboard.
void frmTelaTera::MenuCopiar_Click() {
    ui::Clipboard().Clear();
    ui::Clipboard().SetText(RichTextBox1.SelText());
}

// Cutting copies first, then removes the selection from the box.
void frmTelaTera::MenuRecortar_Click() {
    MenuCopiar_Click();
    RichTextBox1.SetSelText("");
}

void frmTelaTera::MenuColar_Click() { RichTextBox1.SetSelText(ui::Clipboard().GetText()); }

void frmTelaTera::ComboEspMedica_LostFocus() {
    // When the box loses focus, a subject longer than 15 characters keeps only its first 15; a
    // 20-character subject loses its last 5.
    if (vb::Len(ComboEspMedica.Text()) > 15) ComboEspMedica.SetText(vb::Left(ComboEspMedica.Text(), 15));
}

// Maps each button key to the menu of the same command and runs its Click. Unmapped keys such as
// combo1 do nothing.
void frmTelaTera::Toolbar1_ButtonClick(ui::ToolbarButton& botao) {
    const std::map<std::string, ui::Menu*> menus = {
        {"localizar", &MenuLocalizar}, {"adicionar", &MenuAdicionar},   {"excluir", &MenuExcluir},
        {"restaurar", &MenuAtualizar}, {"salvar", &MenuSalvar},         {"memento", &MenuMedicamentos},
        {"dose", &MenuDose},           {"imprimir", &MenuImprimir},     {"editor", &MenuEditor},
        {"recortar", &MenuRecortar},   {"copiar", &MenuCopiar},         {"colar", &MenuColar},
        {"negrito", &MenuNegrito},     {"sublinhado", &MenuSublinhado}, {"negsubl", &MenuNegSubl},
        {"italico", &MenuItalico},     {"normal", &MenuNormal},         {"maior", &MenuMaior},
        {"menor", &MenuMenor},         {"esquerda", &MenuEsquerda},     {"direita", &MenuDireita},
        {"centro", &MenuCentro},       {"fechar", &MenuFechar},
    };
    ui::ReportErrors("Toolbar1_ButtonClick", [&] {
        const auto menu = menus.find(botao.Key());
        if (menu != menus.end() && menu->second->Click) menu->second->Click();
    });
}

void frmTelaTera::Data1_Error(int dataErr, int& response) { common::DataControlError(dataErr, response); }

// Shows the row number counted from 1. If reading the position fails, the caption is left as it
// was.
void frmTelaTera::Data1_Reposition() {
    ui::Screen().SetMousePointer(ui::vbDefault);
    try {
        Data1.SetCaption("Registro Nº: " + std::to_string(Data1.Recordset().AbsolutePosition() + 1));
    } catch (const vb::RuntimeError&) {
        // The caption only tells the position.
    }
}

}  // namespace clinical
