/*
 * Edits, stores and prints a fee table of item and value box pairs laid out in four columns. The
 * table is read once, at the first paint, from a text file under the application path. After the
 * user confirms a save from the command, the menu or closing, it is written back as all item lines
 * followed by all value lines. Printing builds a two-column RTF document from the boxes and opens
 * it in the editor. The adjustment command raises every value by a percentage, and a double click
 * on an item inserts or removes a row by shifting the rows after it.
 */
#include "finance/fee_table.h"

#include "common/documents/editor.h"
#include "finance/box_rules.h"
#include "platform/fs/textfile.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "platform/vb/clock.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetext.h"
#include "platform/vb/datetime.h"
#include "platform/vb/errors.h"
#include "platform/vb/format.h"
#include "platform/vb/number.h"
#include "platform/vb/text.h"

#include <array>
#include <vector>

namespace finance {

namespace {

// An item's width in characters: the boxes' maximum length, the padding of its file line and its
// printed field.
constexpr int kLarguraItem = 24;
// The same for a value, 9 characters.
constexpr int kLarguraValor = 9;
// Every print rewrites this one document before opening it.
constexpr const char* kDocumento = "C:\\Impressos\\tabela.rtf";

// Text typed by the user goes into the RTF with its control characters escaped.
std::string TextoRtf(const std::string& texto) {
    std::string escapado;
    for (const char c : texto) {
        if (c == '\\' || c == '{' || c == '}') escapado += '\\';
        escapado += c;
    }
    return escapado;
}

// Writes everything before the rows: the font, colour and style tables, the document information,
// a page set in two columns, a header with the title and today's date, and finally an open Courier
// New group at 16 half-points, which Imprime closes after the rows.
void AbreDocumento(fs::TextFile& rtf) {
    rtf.PrintLine("{\\rtf1\\ansi \\deff4\\deflang1033");
    rtf.PrintLine(
        "{\\fonttbl{\\f4\\froman\\fcharset0\\fprq2 Times New Roman;}{\\f11\\fmodern\\fcharset0\\fprq1 Courier New;}}");
    rtf.PrintLine(
        "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;\\red0\\green255\\blue255;\\red0\\green255\\blue0;"
        "\\red255\\green0\\blue255;\\red255\\green0\\blue0;\\red255\\green255\\blue0;\\red255\\green255\\blue255;"
        "\\red0\\green0\\blue128;\\red0\\green128\\blue128;\\red0\\green128\\blue0;\\red128\\green0\\blue128;"
        "\\red128\\green0\\blue0;\\red128\\green128\\blue0;\\red128\\green128\\blue128;\\red192\\green192\\blue192;}");
    rtf.PrintLine(
        "{\\stylesheet{\\widctlpar \\f4\\fs20\\lang1046 \\snext0 Normal;}{\\*\\cs10 \\additive Default Paragraph Font;}"
        "{\\s15\\widctlpar\\tqc\\tx4320\\tqr\\tx8640 \\f4\\fs20\\lang1046 \\sbasedon0\\snext15 header;}"
        "{\\s16\\widctlpar\\tqc\\tx4320\\tqr\\tx8640 \\f4\\fs20\\lang1046 \\sbasedon0\\snext16 footer;}}");
    // The same moment serves as both creation and revision time.
    const vb::Date agora = vb::Now();
    const std::string momento = "\\yr" + std::to_string(vb::Year(agora)) + "\\mo" + std::to_string(vb::Month(agora)) +
                                "\\dy" + std::to_string(vb::Day(agora)) + "\\hr" + std::to_string(vb::Hour(agora)) +
                                "\\min" + std::to_string(vb::Minute(agora));
    rtf.PrintLine("{\\info{\\author Quorval}{\\operator Quorval}{\\creatim" + momento + "}{\\revtim" + momento +
                  "}{\\version1}{\\edmins0}{\\nofpages1}{\\nofwords0}{\\nofchars0}{\\*\\company Quorval}}");
    rtf.PrintLine(
        "\\paperw8392\\paperh11907\\margl567\\margr567\\margt567\\margb663 \\widowctrl\\ftnbj\\aenddoc\\hyphcaps0"
        "\\formshade \\fet0\\sectd \\psz11\\linex0\\headery709\\footery709\\cols2\\colsx709\\endnhere ");
    rtf.PrintLine("{\\header \\pard\\plain");
    rtf.PrintLine(
        "\\s15\\qc\\widctlpar\\tqc\\tx4320\\tqr\\tx8640 \\f4\\fs20\\lang1046 {\\ul TABELA DE HONOR\\'c1RIOS - " +
        vb::ShortDate(vb::Today()) + " \\par }");
    rtf.PrintLine(
        "\\par }{\\*\\pnseclvl1\\pnucrm\\pnstart1\\pnindent720\\pnhang{\\pntxta .}}"
        "{\\*\\pnseclvl2\\pnucltr\\pnstart1\\pnindent720\\pnhang{\\pntxta .}}"
        "{\\*\\pnseclvl3\\pndec\\pnstart1\\pnindent720\\pnhang{\\pntxta .}}"
        "{\\*\\pnseclvl4\\pnlcltr\\pnstart1\\pnindent720\\pnhang{\\pntxta )}}"
        "{\\*\\pnseclvl5\\pndec\\pnstart1\\pnindent720\\pnhang{\\pntxtb (}{\\pntxta )}}"
        "{\\*\\pnseclvl6\\pnlcltr\\pnstart1\\pnindent720\\pnhang{\\pntxtb (}{\\pntxta )}}"
        "{\\*\\pnseclvl7\\pnlcrm\\pnstart1\\pnindent720\\pnhang{\\pntxtb (}{\\pntxta )}}"
        "{\\*\\pnseclvl8\\pnlcltr\\pnstart1\\pnindent720\\pnhang{\\pntxtb (}{\\pntxta )}}"
        "{\\*\\pnseclvl9\\pnlcrm\\pnstart1\\pnindent720\\pnhang{\\pntxtb (}{\\pntxta )}}"
        "\\pard\\plain \\widctlpar \\f4\\fs20\\lang1046 {\\f11\\fs16");
}

}  // namespace

// Shortens a value to fit its 9 characters in the file. A text that fits is kept, trimmed. A
// longer number is tried with two decimals and then with none, and the first form that fits is
// used. Anything else is cut to its left 9 characters. For example, a 10-character number with
// four decimals comes back in its 8-character two-decimal form.
std::string ValorParaArquivo(const std::string& valor) {
    const std::string texto = vb::Trim(valor);
    if (vb::Len(texto) <= kLarguraValor) return texto;
    if (const std::optional<double> numero = vb::ParseNumber(texto)) {
        for (const char* mascara : {"0.00", "0"}) {
            const std::string curto = vb::Format(*numero, mascara);
            if (vb::Len(curto) <= kLarguraValor) return curto;
        }
    }
    return vb::Left(texto, kLarguraValor);
}

// Fits an item into its 24-character printed field. A text of fewer than 2 characters becomes a
// single dot, a longer one is cut at 24, and the rest is filled with dots: CONSULTA becomes
// CONSULTA followed by 16 dots. A field of nothing but dots prints as blanks, so empty rows leave
// no dotted line.
std::string ItemImpresso(const std::string& item) {
    std::string campo = vb::Len(item) < 2 ? "." : item;
    if (vb::Len(campo) >= kLarguraItem + 1) campo = vb::Left(campo, kLarguraItem);
    campo += std::string(static_cast<std::size_t>(std::max(0, kLarguraItem - vb::Len(campo))), '.');
    if (campo == std::string(kLarguraItem, '.')) campo = std::string(kLarguraItem, ' ');
    campo = TextoRtf(campo);
    // An item beginning with < is printed underlined, bold and italic, and these are switched off
    // after it, so only that field changes.
    if (vb::Left(campo, 1) == "<") campo = " \\ul\\b\\i " + campo + " \\ulnone\\b0\\i0 ";
    return campo;
}

// Formats a value as money for printing; a zero, whose form starts with 0,00, prints as a blank.
// The field is cut and padded to 9 characters, so the values line up in the monospaced column.
std::string ValorImpresso(const std::string& valor) {
    std::string campo = FormaMonetaria(valor);
    if (vb::Left(campo, 4) == "0,00") campo = " ";
    if (vb::Len(campo) >= kLarguraValor + 1) campo = vb::Left(campo, kLarguraValor);
    return TextoRtf(vb::LSet(campo, kLarguraValor));
}

TabelaHonorarios::TabelaHonorarios() : Form("TabelaHonorarios") {
    SetCaption("Tabela de Honorários");
    SetBorderStyle(ui::BorderStyle::FixedSingle);
    SetMaxButton(false);
    SetMinButton(false);
    DispoeControles();

    // Each box finds its row by its index in the control array, and its handlers capture that
    // index.
    for (ui::TextBox& caixa : Item) {
        const int indice = *caixa.Index();
        caixa.SetMaxLength(kLarguraItem);
        caixa.DblClick = [this, indice] { Item_DblClick(indice); };
        // Focus on an item selects its text without trailing blanks, so typing replaces the item.
        caixa.GotFocus = [&caixa] {
            caixa.SetSelStart(0);
            caixa.SetSelLength(vb::Len(vb::Trim(caixa.Text())));
        };
    }
    for (ui::TextBox& caixa : Valor) {
        const int indice = *caixa.Index();
        caixa.SetMaxLength(kLarguraValor);
        caixa.KeyPress = [](int& keyAscii) { ui::KeepNumberKeys(keyAscii, ","); };
        // A value is selected and reformatted as money both on entering and on leaving.
        caixa.GotFocus = [this, &caixa, indice] {
            caixa.SetSelStart(0);
            caixa.SetSelLength(vb::Len(caixa.Text()));
            Valor_Formata(indice);
        };
        caixa.LostFocus = [this, indice] { Valor_Formata(indice); };
    }
    // The percentage box allows no extra character beyond the number keys that KeepNumberKeys lets
    // through.
    IndiceAtualizacao.KeyPress = [](int& keyAscii) { ui::KeepNumberKeys(keyAscii, ""); };
    ComandoAtualizar.Click = [this] { ComandoAtualizar_Click(); };
    ComandoImprimir.Click = [this] { Imprime(); };
    MenuImprimir.Click = [this] { Imprime(); };
    // Both save paths report errors under the command's name.
    Command1.Click = [this] { Salva("Command1_Click"); };
    MenuSalvar.Click = [this] { Salva("Command1_Click"); };
    ComandoFechar.Click = [this] { Unload(); };
    MenuFechar.Click = [this] { Unload(); };
    MenuInserir.Click = [] {
        ui::MsgBox("Dê um duplo click na linha desejada", ui::vbInformation, "Adicionar linha em branco");
    };
}

// Places the item and value pairs in four columns 2250 twips apart, with rows 240 twips high and
// 26, 26, 26 and 21 rows, 99 pairs in all. The last column's 21 rows end at 60 + 240 × 21 = 5100,
// which leaves room below for the adjustment frame at 5160 and the buttons.
void TabelaHonorarios::DispoeControles() {
    Move(0, 0, 9180, 6375);
    constexpr std::array<int, 4> kLinhasPorColuna = {26, 26, 26, 21};
    int indice = 0;
    for (int coluna = 0; coluna < 4; ++coluna) {
        const int esquerda = 60 + 2250 * coluna;
        for (int linha = 0; linha < kLinhasPorColuna[static_cast<std::size_t>(coluna)]; ++linha, ++indice) {
            Item[indice].Move(esquerda, 60 + 240 * linha, 1455, 240);
            Valor[indice].Move(esquerda + 1455, 60 + 240 * linha, 735, 240);
        }
    }
    const int esquerda = 60 + 2250 * 3;
    Frame1.SetCaption("Reajuste");
    Frame1.Move(esquerda, 5160, 1095, 555);
    IndiceAtualizacao.SetContainer(&Frame1);
    IndiceAtualizacao.Move(90, 210, 495, 255);
    Label1.SetContainer(&Frame1);
    Label1.SetCaption("%");
    Label1.Move(630, 240, 195, 255);
    ComandoAtualizar.SetCaption("&Atualizar");
    ComandoAtualizar.Move(esquerda + 1140, 5250, 1050, 300);
    ComandoImprimir.SetCaption("&Imprimir");
    ComandoImprimir.Move(esquerda, 5760, 720, 300);
    Command1.SetCaption("&Salvar");
    Command1.Move(esquerda + 735, 5760, 720, 300);
    ComandoFechar.SetCaption("&Fechar");
    ComandoFechar.Move(esquerda + 1470, 5760, 720, 300);
}

std::string TabelaHonorarios::ArquivoTabela() { return ui::App().Path() + "\\KZN\\TABELA.KZN"; }

void TabelaHonorarios::Form_Load() {
    ui::App().SetHelpFile("QUORVAL.HLP");
    SetHelpContextID(5);
    CenterOnScreen();
}

void TabelaHonorarios::Form_Paint() {
    // Paint runs again whenever the window is redrawn; the flag limits loading to the first paint,
    // so later repaints do not overwrite edits.
    if (carregada_) return;
    carregada_ = true;
    Carrega();
}

void TabelaHonorarios::Form_Unload(bool& cancel) {
    // A table that could not be written stays open, so the edits are not lost.
    if (!Salva("Form_Unload")) cancel = true;
}

void TabelaHonorarios::Carrega() {
    try {
        // The file is opened here only to test that it can be; when it cannot, every row gets the
        // default item and a value of 0,00.
        fs::TextFile teste(ArquivoTabela(), fs::TextFile::Mode::Input);
    } catch (const vb::RuntimeError&) {
        ui::MsgBox("Nao Existe o arquivo");
        for (int indice = 0; indice < kLinhasTabela; ++indice) {
            Item[indice].SetText(vb::LSet("ITEM DE SERVIÇO", kLarguraItem));
            Valor[indice].SetText(vb::LSet("0,00", kLarguraValor));
        }
        return;
    }
    std::vector<std::string> itens;
    std::vector<std::string> valores;
    try {
        fs::TextFile arquivo(ArquivoTabela(), fs::TextFile::Mode::Input);
        try {
            for (int linha = 0; linha < kLinhasTabela; ++linha)
                itens.push_back(vb::LSet(arquivo.LineInput(), kLarguraItem));
        } catch (const vb::RuntimeError&) {
            // A file with too few item lines leaves the boxes as they were.
            ui::MsgBox("Nao foi possível carregar os itens.");
            return;
        }
        try {
            for (int linha = 0; linha < kLinhasTabela; ++linha)
                valores.push_back(vb::LSet(arquivo.LineInput(), kLarguraValor));
        } catch (const vb::RuntimeError&) {
            // Values not read are shown empty.
        }
    } catch (const vb::RuntimeError&) {
        ui::MsgBox("Nao foi possível abrir o arquivo");
        return;
    }
    // Missing value lines become empty strings, so rows past the last value read show an empty
    // value.
    valores.resize(kLinhasTabela);
    for (int indice = 0; indice < kLinhasTabela; ++indice) {
        Item[indice].SetText(vb::Trim(itens[static_cast<std::size_t>(indice)]));
        Valor[indice].SetText(vb::Trim(valores[static_cast<std::size_t>(indice)]));
    }
}

// Answering No counts as success, so closing goes on without writing; after Yes, the result is
// what ReportErrors gives for the run of Grava.
bool TabelaHonorarios::Salva(std::string_view procedimento) {
    if (ui::MsgBox("Salvar as alterações na tabela?", ui::vbYesNo | ui::vbQuestion, "Confirmação de dados") !=
        ui::vbYes)
        return true;
    return ui::ReportErrors(procedimento, [this] { Grava(); });
}

void TabelaHonorarios::Grava() {
    // Empty boxes get * and 0,00 first, so every row writes a line with content and the screen
    // shows the same values.
    for (int indice = 0; indice < kLinhasTabela; ++indice) {
        if (Item[indice].Text().empty()) Item[indice].SetText("*");
        if (Valor[indice].Text().empty()) Valor[indice].SetText("0,00");
    }
    fs::TextFile arquivo(ArquivoTabela(), fs::TextFile::Mode::WholeOutput);
    // The order matches Carrega: every item line, then every value line, each padded to its width.
    for (const ui::TextBox& caixa : Item) arquivo.PrintLine(vb::LSet(vb::Trim(caixa.Text()), kLarguraItem));
    for (const ui::TextBox& caixa : Valor) arquivo.PrintLine(vb::LSet(ValorParaArquivo(caixa.Text()), kLarguraValor));
    arquivo.Close();
}

void TabelaHonorarios::Imprime() {
    try {
        fs::TextFile rtf(kDocumento, fs::TextFile::Mode::Output);
        AbreDocumento(rtf);
        // Each row becomes the item field, three spaces and the value field, ending a paragraph.
        for (int indice = 0; indice < kLinhasTabela; ++indice)
            rtf.PrintLine(ItemImpresso(Item[indice].Text()) + "   " + ValorImpresso(Valor[indice].Text()) + "\\par ");
        // Closes the Courier group that AbreDocumento left open, and then the document.
        rtf.PrintLine("}}");
        rtf.Close();
        // The editor is opened only after the file is closed, so it sees the whole document.
        common::AbreNoEditor(kDocumento, false);
    } catch (const vb::RuntimeError&) {
        // A print that fails leaves no document to open.
    }
}

void TabelaHonorarios::ComandoAtualizar_Click() {
    ui::ReportErrors("ComandoAtualizar_Click", [this] {
        // A non-number in the percentage box raises a type mismatch, which ReportErrors shows.
        const std::optional<double> percentual = vb::ParseNumber(IndiceAtualizacao.Text());
        if (!percentual) vb::Raise(vb::err::TypeMismatch);
        // A zero percentage changes nothing.
        if (*percentual == 0) return;
        // The percentage becomes a factor: 10 gives 1.1, so a value of 50 becomes 55; -10 gives
        // 0.9.
        const double fator = *percentual / 100 + 1;
        for (ui::TextBox& caixa : Valor) {
            const std::optional<double> valor = vb::ParseNumber(caixa.Text());
            // A value that is not a number stops the update there; the boxes before it already
            // hold their new values.
            if (!valor) vb::Raise(vb::err::TypeMismatch);
            // The new value is written as CStr gives it; the box puts it in money form when it
            // next gets or loses focus.
            caixa.SetText(vb::CStr(*valor * fator));
        }
    });
}

void TabelaHonorarios::Item_DblClick(int index) {
    const std::string linha = std::to_string(index + 1);
    const std::string item = Item[index].Text();
    const int pergunta = ui::vbYesNo | ui::vbQuestion;
    if (ui::MsgBox("Deseja INSERIR um item na linha " + linha + " (" + item + ")?", pergunta,
                   "INSERIR ou EXCLUIR item") == ui::vbYes) {
        if (ui::MsgBox("A inserção de um item causa a exclusão do último item. Deseja continuar?", pergunta,
                       "Adicionar item na linha (" + item + ") - nº" + linha) != ui::vbYes)
            return;
        // Insert copies from the last row upwards, so each row is copied before it is overwritten;
        // the last row's content is dropped and the clicked row is emptied. A double click on the
        // fifth row moves the rows from the fifth onwards one place down.
        for (int destino = kLinhasTabela - 1; destino > index; --destino) CopiaLinha(destino - 1, destino);
        EsvaziaLinha(index);
        return;
    }
    if (ui::MsgBox("Deseja EXCLUIR (" + item + ")?", pergunta, "Excluir item da linha " + linha) != ui::vbYes) return;
    // Delete copies from the clicked row onwards, each row taking the one after it, and then
    // empties the last row.
    for (int destino = index; destino < kLinhasTabela - 1; ++destino) CopiaLinha(destino + 1, destino);
    EsvaziaLinha(kLinhasTabela - 1);
}

void TabelaHonorarios::CopiaLinha(int de, int para) {
    Item[para].SetText(Item[de].Text());
    Valor[para].SetText(Valor[de].Text());
}

void TabelaHonorarios::EsvaziaLinha(int index) {
    Item[index].SetText("");
    // An emptied row shows no item and a value of 0,00.
    Valor[index].SetText("0,00");
}

void TabelaHonorarios::Valor_Formata(int index) { Valor[index].SetText(FormaMonetaria(Valor[index].Text())); }

}  // namespace finance
