/*
 * Tests frmTelaTele over the Telefones table and FrmLinksInternet over LinksInternet. Program
 * launches and printing are captured by recording objects. The fixture adds an entry with an empty
 * state and an e-mail that holds a blank and a quote. LinksTest opens the links window with the
 * hourglass set. Tests cover finding, dialling, mailing, printed address pages, saving on close,
 * deleting, and the links grid's writes and opening.
 */
#include "registers/internet_links.h"
#include "registers/telephone_book.h"
#include "registers_fixture.h"

#include "platform/fs/paths.h"
#include "platform/print/current.h"
#include "platform/print/recording_printer.h"
#include "platform/shell/environ.h"
#include "platform/shell/launcher.h"
#include "platform/shell/standins.h"
#include "platform/ui/qt/qt_fixture.h"
#include "support/pdf_ink.h"

#include <cmath>

namespace {

using registers::FrmLinksInternet;
using registers::frmTelaTele;

// The outside programs stand where the windows look for them; starting one is recorded.
class TelephoneAndLinksTest : public RegistersTest {
protected:
    TelephoneAndLinksTest() {
        shell::InstallStandIns();
        Insere(
            "INSERT INTO Telefones (NOME, FONE, ENDERECO, BAIRRO, CIDADE, ESTADO, CEP, EMAIL) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {"D'ÁVILA PET", "(19) 3232-1010", "RUA DAS FLORES, 10", "CENTRO", "CAMPINAS", "", "13.010-000",
             "contato d'avila@pet.com.br"});
    }

    frmTelaTele& AbreTelefones() {
        frmTelaTele& janela = ui::App().Window<frmTelaTele>();
        janela.Show();
        return janela;
    }

    shell::RecordingLauncher launcher;
    // Each scope makes its recorder current for the test. Members are destroyed in reverse order,
    // so each scope ends before the recorder it names.
    shell::ScopedLauncher scopedLauncher{launcher};
    print::RecordingPrinter impressora;
    print::CurrentPrinterScope scopedPrinter{impressora};
};

TEST_F(TelephoneAndLinksTest, TheTelephoneBookOpensWithItsCaptionHelpAndPosition) {
    frmTelaTele& janela = AbreTelefones();
    EXPECT_EQ(janela.Caption(), "Agenda Telefônica");
    // The seed entry, named 1, is shown first.
    EXPECT_EQ(janela.txtFields[0].Text(), "1");
    EXPECT_EQ(janela.Data1.Caption(), "Registro Nº: 1");
    EXPECT_EQ(janela.HelpContextID(), 6);
    EXPECT_EQ(janela.Command2.Caption(), "E-&mail");
}

TEST_F(TelephoneAndLinksTest, FindingByTheBeginningOfTheNameInAnyCase) {
    frmTelaTele& janela = AbreTelefones();
    // Leading blanks are dropped and case is ignored, so "d'ávila" finds the entry, and Text1
    // shows its e-mail. A name that no entry begins with keeps the current row.
    janela.TxtLocalizar.SetText("  d'ávila");
    EXPECT_EQ(janela.txtFields[0].Text(), "D'ÁVILA PET");
    EXPECT_EQ(janela.Text1.Text(), "contato d'avila@pet.com.br");
    janela.TxtLocalizar.SetText("ZEBRA");
    EXPECT_EQ(janela.txtFields[0].Text(), "D'ÁVILA PET");
}

TEST_F(TelephoneAndLinksTest, DialAndMailHandTheirTextAsOneArgument) {
    frmTelaTele& janela = AbreTelefones();
    janela.TxtLocalizar.SetText("D'");
    janela.Command1.UserClick();
    janela.Command2.UserClick();
    Digita(janela.Text1, "");
    janela.Text1.SetText("");
    // After the e-mail box is emptied, a third launch goes out with an empty address.
    janela.Command2.UserClick();
    ASSERT_EQ(launcher.Started().size(), 3U);
    EXPECT_EQ(launcher.Started()[0].program, shell::Environ("windir") + "\\DIALER.EXE");
    // The phone text is passed whole as one argument, blanks and parentheses included.
    EXPECT_EQ(launcher.Started()[0].arguments, std::vector<std::string>{"(19) 3232-1010"});
    const shell::Command& email = launcher.Started()[1];
    EXPECT_EQ(email.program, shell::Environ("PROGRAMFILES") + "\\Outlook Express\\MSIMN.EXE");
    // The address is percent-encoded, with the blank as %20 and the quote as %27, and follows
    // /mailurl:mailto:.
    EXPECT_EQ(email.arguments, std::vector<std::string>{"/mailurl:mailto:contato%20d%27avila@pet.com.br"});
    EXPECT_EQ(email.style, shell::WindowStyle::MinimizedFocus);
    EXPECT_EQ(launcher.Started()[2].arguments, std::vector<std::string>{"/mailurl:mailto:"});
}

TEST_F(TelephoneAndLinksTest, WithoutTheMailClientTheFixedPathIsNamed) {
    // With the mail client's file removed, Command2 shows a box naming its fixed path and starts
    // nothing.
    std::filesystem::remove(fs::HostPath(shell::Environ("PROGRAMFILES") + "\\Outlook Express\\MSIMN.EXE"));
    frmTelaTele& janela = AbreTelefones();
    dialogs.ExpectMessage("Não encontrado o arquivo C:\\Arquivos de Programas\\Outlook Express\\MSIMN.EXE")
        .WithTitle("Quorval")
        .WithStyle(ui::vbOKOnly);
    janela.Command2.UserClick();
}

TEST_F(TelephoneAndLinksTest, PrintingGivesOnePageWithTheAddressBlock) {
    // A Qt application is made to exist before the print runs.
    TestQtApplication();
    frmTelaTele& janela = AbreTelefones();
    janela.TxtLocalizar.SetText("D'");
    Digita(janela.txtFields[3], "JARDIM");
    const double largura = impressora.ScaleWidth();
    const double altura = impressora.ScaleHeight();
    janela.BotaoImprimir.UserClick();
    const std::vector<print::RecordedPage> paginas = impressora.PrintedPages();
    ASSERT_EQ(paginas.size(), 1U);
    // The page holds a blank line, the name, the street, the district as typed, the city joined by
    // a dash to the empty state, and the code.
    EXPECT_EQ(paginas[0].TextLines(), (std::vector<std::string>{" ", "D'ÁVILA PET", "RUA DAS FLORES, 10", "JARDIM",
                                                                "CAMPINAS-", "13.010-000"}));
    const std::vector<print::TextCall> textos = paginas[0].Texts();
    EXPECT_EQ(textos[0].font.size, 8);
    EXPECT_EQ(textos[1].font.size, 12);
    // The first text sits at 2 times round(width/15) across and 10 times round(height/70) down,
    // within one unit. For a width of 11000 that is 2 × 733 = 1466.
    EXPECT_NEAR(textos[0].left, 2 * std::round(largura / 15), 1);
    EXPECT_NEAR(textos[0].top, 10 * std::round(altura / 70), 1);
}

TEST_F(TelephoneAndLinksTest, WithoutAPrinterTheBoxNamesTheAddressingRoutine) {
    // A printer reported as not installed makes printing fail with error 484's description, titled
    // with the addressing routine.
    print::RecordingPrinter ausente = print::RecordingPrinter::NotInstalled();
    print::CurrentPrinterScope semImpressora{ausente};
    frmTelaTele& janela = AbreTelefones();
    dialogs.ExpectMessage("Aviso: " + vb::ErrorDescription(484))
        .WithTitle("Rotina MenuEndereçamento_Click.")
        .WithStyle(ui::vbCritical);
    janela.BotaoImprimir.UserClick();
}

TEST_F(TelephoneAndLinksTest, ClosingTheTelephoneBookSavesItsEntryOrStaysOpen) {
    frmTelaTele& janela = AbreTelefones();
    janela.cmdAdd.UserClick();
    Digita(janela.txtFields[1], "3333-4444");
    // Closing with a new row that lacks a name shows the required-field box titled Form_Unload,
    // and the window stays open.
    dialogs.ExpectMessage("Aviso: " + TextoDoBanco(db::err::RequiredField, "Telefones.NOME"))
        .WithTitle("Rotina Form_Unload")
        .WithStyle(ui::vbCritical);
    janela.cmdClose.UserClick();
    EXPECT_TRUE(janela.IsLoaded());

    Digita(janela.txtFields[0], "SANT'ANA");
    // Once named, closing through the window's own close saves the row, which is listed last with
    // its phone.
    janela.UserClose();
    EXPECT_FALSE(janela.IsLoaded());
    EXPECT_EQ(Coluna("Telefones", "NOME"), (std::vector<std::string>{"1", "D'ÁVILA PET", "SANT'ANA"}));
    EXPECT_EQ(Coluna("Telefones", "FONE").back(), "3333-4444");
}

TEST_F(TelephoneAndLinksTest, AnEntryIsDeletedByItsName) {
    frmTelaTele& janela = AbreTelefones();
    janela.TxtLocalizar.SetText("D'");
    dialogs.ExpectMessage("Excluir o registro de D'ÁVILA PET?", ui::vbYes).WithTitle("Confirmação para exclusão");
    dialogs.ExpectMessage("Excluido Registro");
    janela.cmdDelete.UserClick();
    // With D'ÁVILA PET deleted, the window returns to the seed entry named 1.
    EXPECT_EQ(janela.txtFields[0].Text(), "1");
    EXPECT_EQ(Coluna("Telefones", "NOME"), std::vector<std::string>{"1"});
}

// The address block, printed through the real printer on each paper, stays on it.
TEST_F(TelephoneAndLinksTest, TheAddressBlockStaysOnThePaper) {
    TestQtApplication();
    frmTelaTele& janela = AbreTelefones();
    janela.TxtLocalizar.SetText("D'");
    Digita(janela.txtFields[2], "RUA DAS FLORES, 10, BLOCO B, APARTAMENTO 1203, ENTRADA PELA RUA DOS IPES");
    for (const int papel : {print::paper::A4, print::paper::Letter, print::paper::A5}) {
        // Each paper size gets its own PDF printer scope. Every print job must keep its pages on
        // that paper and carry the window's document name.
        PdfPrinterScope impressoraPdf(papel);
        janela.BotaoImprimir.UserClick();
        ExpectEveryPageOnItsPaper(impressoraPdf.Pages(), "paper " + std::to_string(papel));
        EXPECT_EQ(impressoraPdf.DocumentNames(), std::vector<std::string>{"Agenda Telefônica - Endereçamento"});
    }
}

class LinksTest : public TelephoneAndLinksTest {
protected:
    FrmLinksInternet& AbreLinks() {
        // The hourglass is set before opening so the test can see the window restore the default
        // pointer.
        ui::Screen().SetMousePointer(ui::vbHourglass);
        FrmLinksInternet& janela = ui::App().Window<FrmLinksInternet>();
        janela.Show();
        return janela;
    }
};

TEST_F(LinksTest, OpensWithTheDatabaseInItsCaptionAndEndsTheHourglass) {
    FrmLinksInternet& janela = AbreLinks();
    EXPECT_EQ(janela.Caption(), "Links para Internet");
    EXPECT_EQ(janela.Data1.Caption(), "C:\\QUORVAL.MDB > Links para internet");
    EXPECT_EQ(ui::Screen().MousePointer(), ui::vbDefault);
    ASSERT_EQ(janela.DBGrid1.RowCount(), 1);
    EXPECT_EQ(janela.DBGrid1.Text(0, 0), "Link 1");
    janela.Data1.Recordset().MoveLast();
    // The caption is the database path plus a fixed label, and moving to the last row leaves it
    // unchanged.
    EXPECT_EQ(janela.Data1.Caption(), "C:\\QUORVAL.MDB > Links para internet");
}

TEST_F(LinksTest, RowsAddedAndEditedInTheGridAreStoredAndAbrirOpensTheAddress) {
    FrmLinksInternet& janela = AbreLinks();
    janela.DBGrid1.UserAddRow({"Conselho", "conselho.org"});
    // The new row's address holds blanks, a query and quotes. CmdAbrir saves it and hands it
    // unchanged, as one argument, to the browser opened maximized.
    janela.DBGrid1.UserEditCell(1, "https://example.org/a b?x='1'");
    janela.CmdAbrir.UserClick();
    EXPECT_EQ(Coluna("LinksInternet", "ENDERECO"), (std::vector<std::string>{"https://example.org/a b?x='1'", ""}));
    ASSERT_EQ(launcher.Started().size(), 1U);
    EXPECT_EQ(launcher.Started()[0].program, "C:\\Progra~1\\Intern~1\\IEXPLORE");
    EXPECT_EQ(launcher.Started()[0].arguments, std::vector<std::string>{"https://example.org/a b?x='1'"});
    EXPECT_EQ(launcher.Started()[0].style, shell::WindowStyle::MaximizedFocus);
}

TEST_F(LinksTest, ARefusedSaveIsShownAndNothingIsOpened) {
    FrmLinksInternet& janela = AbreLinks();
    janela.cmdAdd.UserClick();
    // The new empty row has no description, so CmdAbrir's save is refused under cmdUpdate_Click
    // and no program starts. cmdUpdate then shows the same box.
    const std::string semDescricao = "Aviso: " + TextoDoBanco(db::err::RequiredField, "LinksInternet.DESCRICAO");
    dialogs.ExpectMessage(semDescricao).WithTitle("Rotina cmdUpdate_Click").WithStyle(ui::vbCritical);
    janela.CmdAbrir.UserClick();
    EXPECT_TRUE(launcher.Started().empty());
    dialogs.ExpectMessage(semDescricao).WithTitle("Rotina cmdUpdate_Click");
    janela.cmdUpdate.UserClick();
    EXPECT_EQ(Coluna("LinksInternet", "DESCRICAO"), std::vector<std::string>{"Link 1"});
}

TEST_F(LinksTest, AGridWriteThatIsRefusedShowsTheEnginesOwnBox) {
    FrmLinksInternet& janela = AbreLinks();
    // A description differing from Link 1 only in case is refused by the engine. Its own box
    // appears as an exclamation with no routine prefix.
    dialogs.ExpectMessage(TextoDoBanco(db::err::DuplicateKey)).WithStyle(ui::vbExclamation);
    janela.DBGrid1.UserAddRow({"link 1", "x"});
    EXPECT_EQ(Coluna("LinksInternet", "DESCRICAO"), std::vector<std::string>{"Link 1"});
}

TEST_F(LinksTest, DeletingANewRowAsksAboutAnEmptyName) {
    FrmLinksInternet& janela = AbreLinks();
    janela.cmdAdd.UserClick();
    // The confirmation names the new row's empty description, and answering No keeps the row.
    dialogs.ExpectMessage("Excluir o registro de ?", ui::vbNo).WithTitle("Confirmação para exclusão");
    janela.cmdDelete.UserClick();
}

}  // namespace
