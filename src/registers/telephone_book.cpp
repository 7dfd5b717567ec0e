/*
 * The telephone-book window: it reuses the standard register for seven bound columns and adds a
 * bound e-mail box, a find box, and buttons that dial the number, print an address block and start
 * an e-mail. The constructor replaces the standard layout with its own, with two columns of
 * buttons to the right of the boxes. Closing saves the current entry first and stops the close
 * when that fails.
 */
#include "registers/telephone_book.h"

#include "common/telephone.h"
#include "platform/print/current.h"
#include "platform/print/print_job.h"
#include "platform/shell/mailto.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/convert.h"
#include "platform/vb/errors.h"
#include "platform/vb/like.h"
#include "platform/vb/text.h"

namespace registers {

frmTelaTele::frmTelaTele()
    : CadastroPadrao({.nome = "frmTelaTele",
                      .titulo = "Agenda Telefônica",
                      .tabela = "Telefones",
                      .colunas = {{"NOME", 30, "Nome:"},
                                  {"FONE", 30, "Fone:"},
                                  {"ENDERECO", 40, "Endereço:"},
                                  {"BAIRRO", 20, "Bairro:"},
                                  {"CIDADE", 20, "Cidade:"},
                                  {"ESTADO", 2, "UF:"},
                                  {"CEP", 10, "Cep:"}},
                      .legendaRegistro = "Registro Nº: "}) {
    SetBorderStyle(ui::BorderStyle::FixedSingle);
    SetMaxButton(false);
    SetMinButton(false);
    // This overrides the size that the standard layout set; the controls below are placed again to
    // match it.
    DefineAreaInterna(7485, 2565);
    // City and state share the top 1320; both are narrowed or moved just below so they fit side by
    // side.
    const int topos[] = {45, 360, 675, 1005, 1320, 1320, 1620};
    for (int indice = 0; indice <= 6; ++indice) {
        txtFields[indice].Move(960, topos[indice], 3375, 285);
        lblLabels[indice].Move(120, topos[indice], 795, 255);
    }
    txtFields[4].SetWidth(2175);
    txtFields[5].Move(3720, 1320, 615, 285);
    lblLabels[5].Move(3360, 1320, 315, 255);
    Text1.Move(960, 1920, 3375, 285);
    Text1.SetDataSource(&Data1);
    Text1.SetDataField("EMAIL");
    Text1.SetMaxLength(40);
    Label1.Move(120, 1920, 795, 255);
    Label1.SetCaption("Email:");
    Frame1.Move(4560, 0, 2775, 615);
    Frame1.SetCaption("Localizar");
    TxtLocalizar.SetContainer(&Frame1);
    TxtLocalizar.Move(120, 210, 2535, 285);

    Command1.SetCaption("&Discar");
    BotaoImprimir.SetCaption("&Imprimir");
    Command2.SetCaption("E-&mail");
    int topo = 720;
    // Left column: Adicionar, Excluir, the refresh button and Discar, stepping 360 twips down from
    // 720.
    for (ui::CommandButton* botao : {&cmdAdd, &cmdDelete, &cmdRefresh, &Command1}) {
        botao->Move(4560, topo, 1455, 375);
        topo += 360;
    }
    topo = 720;
    for (ui::CommandButton* botao : {&BotaoImprimir, &cmdUpdate, &cmdClose, &Command2}) {
        botao->Move(6000, topo, 1335, 375);
        topo += 360;
    }
    Data1.Move(0, 2220, 7485, 345);

    BotaoImprimir.Click = [this] { BotaoImprimir_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    TxtLocalizar.Change = [this] { TxtLocalizar_Change(); };
}

void frmTelaTele::Form_Load() {
    ui::App().SetHelpFile("QUORVAL.HLP");
    SetHelpContextID(6);
    // The help file and context are set before the base load gives Data1 its database.
    CadastroPadrao::Form_Load();
}

void frmTelaTele::Form_Unload(bool& cancel) {
    // Saving and closing are one step, so an error in either one leaves ReportErrors false and
    // cancels the unload.
    const bool salvo = ui::ReportErrors("Form_Unload", [&] {
        Salva();
        Data1.Recordset().Close();
    });
    // The entry stays on screen to be corrected or dropped with Restaurar.
    if (!salvo) cancel = true;
}

// One fifteenth of the printable width and one seventieth of its height, made whole by CLng, set
// the margins. The left edge moves in two widths and the first line moves down ten heights: a
// width of 12000 gives 800 and a margin of 1600. Then a small blank line and, in 12 points, name,
// address, district, city-state and postal code are printed. The telephone is not printed.
void frmTelaTele::BotaoImprimir_Click() {
    ui::ReportErrors("MenuEndereçamento_Click.", [&] {
        print::Printer& impressora = print::CurrentPrinter();
        const print::PrintJob trabalho(impressora, "Agenda Telefônica - Endereçamento");
        const double largura = vb::CLng(impressora.ScaleWidth() / 15);
        const double altura = vb::CLng(impressora.ScaleHeight() / 70);
        impressora.SetScaleLeft(-2 * largura);
        impressora.SetCurrentY(impressora.CurrentY() + 10 * altura);
        impressora.SetFontSize(8);
        impressora.Print(" ");
        impressora.SetFontSize(12);
        impressora.Print(txtFields[0].Text());
        impressora.Print(txtFields[2].Text());
        impressora.Print(txtFields[3].Text());
        impressora.Print(txtFields[4].Text() + "-" + txtFields[5].Text());
        impressora.Print(txtFields[6].Text());
        impressora.NewPage();
        impressora.EndDoc();
    });
}

// Dials whatever the telephone box holds.
void frmTelaTele::Command1_Click() { common::DiscarTelefone(txtFields[1].Text()); }

// Any run-time error from starting the mail program shows this same fixed message.
void frmTelaTele::Command2_Click() {
    try {
        shell::StartMailProgram(shell::MailtoUrl({Text1.Text()}));
    } catch (const vb::RuntimeError&) {
        ui::MsgBox("Não encontrado o arquivo C:\\Arquivos de Programas\\Outlook Express\\MSIMN.EXE", ui::vbOKOnly);
    }
}

// Each change moves to the first name that starts with the trimmed text. LikeLiteral keeps typed
// wildcard characters literal, and the trailing * makes it a prefix match, so "ANA" finds a name
// such as "ANA MARIA".
void frmTelaTele::TxtLocalizar_Change() {
    try {
        Data1.Recordset().FindFirst("NOME LIKE ?", {vb::LikeLiteral(vb::Trim(TxtLocalizar.Text())) + "*"});
    } catch (const vb::RuntimeError&) {
        // A find that fails leaves the entry where it was.
    }
}

}  // namespace registers
