/*
 * Exercises the prescription window: loading from stored prescriptions and from the client and
 * animal names handed over in the shared module, and the paper list that sets the current printer
 * and the text box width. It also covers saving and deleting rows, the plain and formatted editing
 * modes, and three outputs: an RTF document opened through the shell, a plain page drawn on the
 * printer, and a formatted print job. The fixture fixes the clock, fills clinic data and one
 * stored prescription, and swaps in a recording launcher and printer. Each test can then read back
 * written files, started programs and recorded pages.
 */
#include "clinical/prescription_window.h"
#include "clinical_fixture.h"
#include "druginfo/clinic_drug_list.h"

#include "common/documents/rtf_services.h"
#include "platform/fs/textfile.h"
#include "platform/print/current.h"
#include "platform/print/printer_errors.h"
#include "platform/print/recording_printer.h"
#include "platform/rtf/document.h"
#include "platform/shell/launcher.h"
#include "platform/shell/standins.h"
#include "platform/ui/qt/qt_fixture.h"
#include "platform/vb/clock.h"
#include "platform/vb/codec.h"
#include "platform/vb/datetime.h"
#include "support/long_clinic.h"
#include "support/pdf_ink.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

using clinical::frmTelaRece;

class PrescriptionWindowTest : public ClinicalTest {
protected:
    // Copies the images so the logo the window loads and prints exists under the name
    // LOGOTIPO.BMP, and creates C:\Impressos, where the formatted document is written.
    PrescriptionWindowTest() {
        TestQtApplication();
        std::filesystem::copy(QUORVAL_RESOURCES_DIR "/BMP", root.ProgramFolder() / "BMP");
        std::filesystem::copy(root.ProgramFolder() / "BMP" / "receitas.bmp",
                              root.ProgramFolder() / "BMP" / "LOGOTIPO.BMP");
        std::filesystem::create_directories(root.Drive('C') / "Impressos");
        shell::InstallStandIns();
        // Clinic data and hand-over names carry accents, an apostrophe and braces, so the tests
        // see them pass through SQL lookups, RTF escaping and printing.
        auto& clinica = common::Modulo().DadosClinica;
        clinica.NomeClinica = "Clínica Vida Animal";
        clinica.CidadeClinica = "CAMPINAS";
        clinica.NomeVeterinario1 = "Dra. Helena Prado";
        clinica.CrmvVeterinario1 = "CRMV-SP 1234";
        clinica.RodapeImpressos = "Rua das Flores, 10 - {Centro}";
        common::Modulo().ClienteSelecionado = "ANA D'ÁVILA";
        common::Modulo().AnimalSelecionado = "REX";
        // The stored prescription's name holds an apostrophe and its text is RTF; it serves the
        // lookup and delete checks and both formatted outputs.
        Insere("INSERT INTO RECEITAS (RECNOME, RECTEXTO) VALUES (?, ?)",
               {std::string("OTITE D'ÁGUA"), std::string("{\\rtf1\\ansi Gotas otológicas 2x ao dia\\par}")});
    }

    frmTelaRece& Abre() {
        frmTelaRece& janela = ui::App().Window<frmTelaRece>();
        janela.Show();
        return janela;
    }

    static std::vector<std::string> Itens(const ui::ComboBox& caixa) {
        std::vector<std::string> itens;
        for (int indice = 0; indice < caixa.ListCount(); ++indice) itens.push_back(caixa.List(indice));
        return itens;
    }

    // Reads the written document as raw bytes, with no newline translation, so it compares exactly
    // with the encoded head and body.
    std::string LeDocumento() const {
        std::ifstream entrada(root.Drive('C') / "Impressos" / "receita.rtf", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(entrada), {});
    }

    // The head the shared service writes for a prescription on the given paper.
    static std::string Cabeca(int papel) {
        {
            // The inner block closes and destroys the output file before it is read back.
            fs::TextFile arquivo("C:\\cabeca.rtf", fs::TextFile::Mode::Output);
            common::IniciaRtf(arquivo, true, true, true, false, false, papel);
            arquivo.Close();
        }
        fs::TextFile entrada("C:\\cabeca.rtf", fs::TextFile::Mode::Input);
        // The text read back is re-encoded to CP1252 so it matches the raw bytes LeDocumento
        // returns.
        return vb::EncodeCp1252(entrada.ReadToEnd());
    }

    // Flattens the text calls of every recorded page, in page order and then call order, so checks
    // can find lines and their sequence.
    std::vector<std::string> TextosImpressos() const {
        std::vector<std::string> textos;
        for (const print::RecordedPage& pagina : impressora.PrintedPages()) {
            for (const print::TextCall& texto : pagina.Texts()) textos.push_back(texto.text);
        }
        return textos;
    }

    // The fixed clock makes the date line of every output predictable. The two scopes install the
    // recording launcher and printer for the test's lifetime and are declared after what they
    // refer to, so they are torn down first.
    vb::ScopedClock relogio{vb::DateSerial(2026, 3, 5)};
    shell::RecordingLauncher launcher;
    shell::ScopedLauncher scopedLauncher{launcher};
    print::RecordingPrinter impressora;
    print::CurrentPrinterScope scopedPrinter{impressora};
};

TEST_F(PrescriptionWindowTest, OpensInThePlainModeWithTheHandedOverNamesAndThePrintersPaper) {
    ui::Screen().SetMousePointer(ui::vbHourglass);
    frmTelaRece& janela = Abre();
    EXPECT_EQ(janela.Caption(), "Receitas");
    EXPECT_EQ(janela.txtRecNome.Text(), "OTITE D'ÁGUA");
    EXPECT_EQ(janela.Data1.Caption(), "Registro Nº: 1");
    EXPECT_EQ(ui::Screen().MousePointer(), ui::vbDefault);
    EXPECT_EQ(janela.TextoAnimal.Text(), "REX");
    EXPECT_EQ(janela.TextoPropriedade.Text(), "ANA D'ÁVILA");
    // Besides the stored row, the list holds "RECEITA EM BRANCO", which is also a table row, as
    // the duplicate-name refusal at closing shows.
    EXPECT_EQ(Itens(janela.ComboReceita), (std::vector<std::string>{"OTITE D'ÁGUA", "RECEITA EM BRANCO"}));
    EXPECT_EQ(janela.HelpContextID(), 7);
    // The paper list follows the printer's current paper, here A4; a paper outside the list leaves
    // nothing selected.
    EXPECT_EQ(janela.Combo1.Text(), "A4");
    EXPECT_FALSE(janela.Logotipo.Picture().HostPath().empty());

    // In the plain mode only the thirteen-button Toolbar2 shows, the formatting menus are off, and
    // the text is Courier New 10.
    EXPECT_EQ(janela.CheckRtf.Value(), ui::vbUnchecked);
    EXPECT_TRUE(janela.Toolbar2.Visible());
    EXPECT_FALSE(janela.Toolbar1.Visible());
    EXPECT_FALSE(janela.MenuCaracteres.Enabled());
    EXPECT_FALSE(janela.MenuEditor.Enabled());
    EXPECT_EQ(janela.Toolbar1.Count(), 28);
    EXPECT_EQ(janela.Toolbar2.Count(), 13);
    janela.RichTextBox1.SetSelStart(0);
    janela.RichTextBox1.SetSelLength(5);
    EXPECT_EQ(janela.RichTextBox1.SelFontName(), "Courier New");
    EXPECT_EQ(janela.RichTextBox1.SelFontSize(), 10);
}

TEST_F(PrescriptionWindowTest, ThePaperChoiceSetsThePrinterAndTheTextWidth) {
    frmTelaRece& janela = Abre();
    struct Caso {
        int indice;
        int codigo;
    };
    // List indices map to printer paper codes: Letter at 0 gives 1, A4 at 1 gives 9, A5 at 2 gives
    // 11. They are visited out of order so that each pick changes the paper.
    for (const Caso& caso : {Caso{2, 11}, Caso{0, 1}, Caso{1, 9}}) {
        janela.Combo1.UserSelect(caso.indice);
        EXPECT_EQ(impressora.PaperSize(), caso.codigo);
        // The right margin is 72% of the printer's ScaleWidth, truncated, and the box is 300
        // wider, capped at the window's width and centred. For example, a ScaleWidth of 10000
        // gives a margin of 7200 and a box of 7500.
        const int margem = static_cast<int>(0.72 * impressora.ScaleWidth());
        EXPECT_EQ(janela.RichTextBox1.RightMargin(), margem);
        const int largura = std::min(static_cast<int>(0.72 * impressora.ScaleWidth() + 300), janela.Width());
        EXPECT_EQ(janela.RichTextBox1.Width(), largura) << caso.indice;
        EXPECT_EQ(janela.RichTextBox1.Left(), (janela.Width() - largura) / 2);
    }
    // For Letter the margin plus 300 exceeds the window, so the box takes the window's full width.
    janela.Combo1.UserSelect(0);
    EXPECT_EQ(janela.RichTextBox1.Width(), janela.Width()) << "Letter is wider than the window";
}

TEST_F(PrescriptionWindowTest, AnUnknownPrinterPaperLeavesTheListEmptyAndTheBoxAsDesigned) {
    // A printer on paper code 5, which the window's list does not contain.
    print::RecordingOptions legal;
    legal.paperSize = 5;
    legal.defaultPaper = *print::StandardPaper(5);
    print::RecordingPrinter outra(legal);
    print::CurrentPrinterScope escopo(outra);
    frmTelaRece& janela = Abre();
    EXPECT_EQ(janela.Combo1.ListIndex(), -1);
    // The box keeps its designed width and a right margin of 0, because no list entry was applied.
    EXPECT_EQ(janela.RichTextBox1.Width(), 8175);
    EXPECT_EQ(janela.RichTextBox1.RightMargin(), 0);
}

TEST_F(PrescriptionWindowTest, SavingFindingAndDeleting) {
    frmTelaRece& janela = Abre();
    // A new row saved with no name typed gets "Receita Nova" and is appended at the end of the
    // list.
    janela.MenuAdicionar.Choose();
    janela.RichTextBox1.SetText("Repouso");
    janela.MenuSalvar.Choose();
    EXPECT_EQ(janela.txtRecNome.Text(), "Receita Nova");
    EXPECT_EQ(Itens(janela.ComboReceita),
              (std::vector<std::string>{"OTITE D'ÁGUA", "RECEITA EM BRANCO", "Receita Nova"}));

    // A second unnamed row takes the same name, so the database refuses the duplicate key in the
    // standard box titled MenuSalvar_Click, and the table keeps three rows.
    janela.MenuAdicionar.Choose();
    dialogs.ExpectMessage("Aviso: " + TextoDoBanco(db::err::DuplicateKey))
        .WithTitle("Rotina MenuSalvar_Click")
        .WithStyle(ui::vbCritical);
    janela.MenuSalvar.Choose();
    EXPECT_EQ(Coluna("RECEITAS", "RECNOME").size(), 3U);
    janela.MenuAtualizar.Choose();

    // A name with an apostrophe is found like any other.
    janela.ComboReceita.UserSelect(0);
    EXPECT_EQ(janela.txtRecNome.Text(), "OTITE D'ÁGUA");

    dialogs.ExpectMessage("Excluir o registro de OTITE D'ÁGUA?", ui::vbYes).WithTitle("Confirmação para exclusão");
    dialogs.ExpectMessage("Excluido Registro");
    // The toolbar button is looked up by its key, so the check does not depend on button order;
    // after confirmation the row leaves the list.
    janela.Toolbar2.UserClickButton(janela.Toolbar2.Buttons("excluir").Index());
    EXPECT_EQ(Itens(janela.ComboReceita), (std::vector<std::string>{"RECEITA EM BRANCO", "Receita Nova"}));
}

TEST_F(PrescriptionWindowTest, ClosingWritesTheRowAndEmptiesTheHandOver) {
    frmTelaRece& janela = Abre();
    janela.RichTextBox1.SetText("Gotas 3x ao dia");
    // Closing through the menu saves the edited text into the current row and then empties both
    // hand-over names.
    janela.MenuFechar.Choose();
    EXPECT_FALSE(janela.IsLoaded());
    EXPECT_NE(Coluna("RECEITAS", "RECTEXTO").front().find("Gotas 3x ao dia"), std::string::npos);
    EXPECT_EQ(common::Modulo().ClienteSelecionado, "");
    EXPECT_EQ(common::Modulo().AnimalSelecionado, "");

    // Opened again from the main menu the boxes are empty.
    frmTelaRece& outra = Abre();
    EXPECT_EQ(outra.TextoAnimal.Text(), "");
}

TEST_F(PrescriptionWindowTest, ARefusedSaveAtClosingKeepsTheWindowAndTheHandOver) {
    frmTelaRece& janela = Abre();
    // A new row renamed to an existing name makes the save at closing fail with a duplicate key;
    // the window then stays open, with its name and the hand-over unchanged.
    janela.MenuAdicionar.Choose();
    janela.txtRecNome.SetText("RECEITA EM BRANCO");
    dialogs.ExpectMessage("Aviso: " + TextoDoBanco(db::err::DuplicateKey))
        .WithTitle("Rotina Unload")
        .WithStyle(ui::vbCritical);
    janela.UserClose();
    EXPECT_TRUE(janela.IsLoaded());
    EXPECT_EQ(janela.txtRecNome.Text(), "RECEITA EM BRANCO");
    EXPECT_EQ(common::Modulo().ClienteSelecionado, "ANA D'ÁVILA");
}

TEST_F(PrescriptionWindowTest, TheNameBoxesFollowTheHandOverAtEachRepaint) {
    frmTelaRece& janela = Abre();
    // A typed animal name is replaced at the next Refresh by the hand-over, here empty strings.
    janela.TextoAnimal.SetText("TOTÓ");
    common::Modulo().AnimalSelecionado.clear();
    common::Modulo().ClienteSelecionado.clear();
    janela.Refresh();
    EXPECT_EQ(janela.TextoAnimal.Text(), "");
    EXPECT_EQ(janela.TextoPropriedade.Text(), "");
}

TEST_F(PrescriptionWindowTest, TheFormattedModeSetsArialAndOffersTheTextCommands) {
    frmTelaRece& janela = Abre();
    // The formatted mode swaps the toolbars, enables the paragraph menu and sets Arial 12.
    janela.CheckRtf.UserClick();
    EXPECT_TRUE(janela.Toolbar1.Visible());
    EXPECT_FALSE(janela.Toolbar2.Visible());
    EXPECT_TRUE(janela.MenuParagrafo.Enabled());
    janela.RichTextBox1.SetSelStart(0);
    janela.RichTextBox1.SetSelLength(5);
    EXPECT_EQ(janela.RichTextBox1.SelFontName(), "Arial");
    EXPECT_EQ(janela.RichTextBox1.SelFontSize(), 12);
    // Right alignment, bold and a smaller font each apply to the current selection; MenuMenor
    // takes the size from 12 to 10.
    janela.Toolbar1.UserClickButton(janela.Toolbar1.Buttons("direita").Index());
    EXPECT_EQ(janela.RichTextBox1.SelAlignment(), rtf::Alignment::Right);
    janela.MenuNegSubl.Choose();
    EXPECT_EQ(janela.RichTextBox1.SelBold(), true);
    janela.MenuMenor.Choose();
    EXPECT_EQ(janela.RichTextBox1.SelFontSize(), 10);

    // Back to the plain mode, every style goes.
    janela.CheckRtf.UserClick();
    janela.RichTextBox1.SetSelStart(0);
    janela.RichTextBox1.SetSelLength(5);
    EXPECT_EQ(janela.RichTextBox1.SelBold(), false);
    EXPECT_EQ(janela.RichTextBox1.SelFontName(), "Courier New");
}

TEST_F(PrescriptionWindowTest, TheFormattedDocumentWholeAndItsTwoOutputs) {
    frmTelaRece& janela = Abre();
    // The braces in the animal name must come out escaped as \{1\} in the RTF body.
    common::Modulo().AnimalSelecionado = "REX {1}";
    janela.Refresh();
    janela.CheckRtf.UserClick();
    // MenuEditor writes receita.rtf and opens it through the launcher. The file holds the shared
    // head for list index 1, then the right-aligned city and date line, the animal and owner
    // lines, the stored prescription's RTF and a closing brace, all in CP1252.
    janela.MenuEditor.Choose();
    const std::string corpo =
        "\\pard\\par \\s1\\qr\r\n"
        "CAMPINAS, 5 de março de 2026\\par\r\n"
        "\\s1\\ql\\par\r\n"
        "\\par\r\n"
        "\\f0 Para o animal: REX \\{1\\}\\par\r\n"
        "\\par\r\n"
        "Propriedade de: ANA D'ÁVILA\\par\r\n"
        "\\par\r\n"
        "\\par\r\n" +
        janela.RichTextBox1.TextRTF() + "\r\n}\r\n";
    const std::string esperado = Cabeca(1) + vb::EncodeCp1252(corpo);
    EXPECT_EQ(LeDocumento(), esperado);
    ASSERT_EQ(launcher.Started().size(), 1U);
    // The launcher receives the document path as its last argument.
    EXPECT_EQ(launcher.Started().front().arguments.back(), "C:\\Impressos\\receita.rtf");

    // Printing on A5 sets the paper for its own job and gives the printer its paper back.
    janela.Combo1.UserSelect(2);
    janela.Combo1.UserSelect(1);
    janela.MenuImprimir.Choose();
    const std::vector<print::RecordedJob> trabalhos = impressora.Printed();
    ASSERT_EQ(trabalhos.size(), 1U);
    const auto& impresso = std::get<print::RichTextCall>(trabalhos.front().pages.at(0).calls.at(0));
    EXPECT_NE(rtf::ToPlainText(impresso.document).find("Gotas otológicas 2x ao dia"), std::string::npos);
    EXPECT_EQ(impressora.PaperSize(), 9);
}

TEST_F(PrescriptionWindowTest, ARowNeverSavedGivesTheHeadAlone) {
    frmTelaRece& janela = Abre();
    janela.CheckRtf.UserClick();
    // List index 3, shown as "Def." in the length warning, sets paper code 257.
    janela.Combo1.UserSelect(3);
    janela.MenuAdicionar.Choose();
    janela.RichTextBox1.SetText("Ainda não salva");
    // The new row was never saved, so the document holds the head for index 3 and only the closing
    // brace, with no body lines.
    janela.MenuEditor.Choose();
    EXPECT_EQ(LeDocumento(), Cabeca(3) + "}\r\n");
    EXPECT_EQ(impressora.PaperSize(), 257);
}

TEST_F(PrescriptionWindowTest, ThePlainPrescriptionOnThePrinter) {
    frmTelaRece& janela = Abre();
    // Printing in the plain mode draws one page with the logo and each line as a separate text
    // call.
    janela.Toolbar2.UserClickButton(janela.Toolbar2.Buttons("imprimir").Index());
    const std::vector<print::RecordedPage> paginas = impressora.PrintedPages();
    ASSERT_EQ(paginas.size(), 1U);
    ASSERT_EQ(paginas.front().Pictures().size(), 1U);
    EXPECT_NE(paginas.front().Pictures().front().path.find("LOGOTIPO.BMP"), std::string::npos);
    const std::vector<std::string> textos = TextosImpressos();
    const auto contem = [&](const std::string& texto) {
        return std::find(textos.begin(), textos.end(), texto) != textos.end();
    };
    EXPECT_TRUE(contem("Para o animal: REX"));
    for (const print::TextCall& texto : paginas.front().Texts()) {
        // Lines start at x = 0, moved right of the page's edge by a fifteenth of its width.
        if (texto.text.starts_with("Para o animal")) {
            EXPECT_EQ(texto.x, 0);
            EXPECT_EQ(texto.left, std::round(impressora.ScaleWidth() / 15));
        }
    }
    EXPECT_TRUE(contem("Propriedade de: ANA D'ÁVILA"));
    EXPECT_TRUE(contem("Gotas otológicas 2x ao dia"));
    // After the date line, plain paper ends with a blank line, a 29-character signature rule and
    // the footer.
    const auto data = std::find(textos.begin(), textos.end(), "CAMPINAS, 5 de março de 2026");
    ASSERT_NE(data, textos.end());
    EXPECT_EQ(std::vector<std::string>(data + 1, textos.end()),
              (std::vector<std::string>{" ", std::string(29, '_'), "Rua das Flores, 10 - {Centro}"}))
        << "no signature block on plain paper";
}

// Both outputs, printed through the real printer on each paper of the window's list, stay on
// the paper: the plain one with its logo, letterhead and wrapped text, the formatted one as
// its document lays it out.
TEST_F(PrescriptionWindowTest, BothOutputsStayOnThePaper) {
    // Long clinic data, together with a text holding an indented line, a line wider than the paper
    // and a 140-character rule, pushes both outputs toward the paper's edges.
    PreencheClinicaExtensa();
    frmTelaRece& janela = Abre();
    const std::string texto =
        "Amoxicilina 250 mg\r\n" + std::string(12, ' ') +
        "Dar um comprimido a cada doze horas durante dez dias, sempre apos as refeicoes, "
        "e voltar para reavaliacao ao fim do tratamento com o animal em jejum de oito horas.\r\n" +
        std::string(140, '_') + "\r\nRepouso";
    janela.RichTextBox1.SetText(texto);
    const std::pair<int, const char*> papeis[] = {{0, "Carta"}, {1, "A4"}, {2, "A5"}};
    for (const auto& [indice, nome] : papeis) {
        // A fresh PDF printer for each paper, so each pass checks only its own pages.
        PdfPrinterScope impressoraPdf(print::paper::A4);
        janela.Combo1.UserSelect(indice);
        janela.MenuImprimir.Choose();
        // Plain and formatted outputs are printed in turn, then the mode is switched back so the
        // next pass starts plain; each print gives a document named "Receita".
        janela.CheckRtf.UserClick();
        janela.MenuImprimir.Choose();
        janela.CheckRtf.UserClick();
        ExpectEveryPageOnItsPaper(impressoraPdf.Pages(), nome);
        EXPECT_EQ(impressoraPdf.DocumentNames(), (std::vector<std::string>{"Receita", "Receita"})) << nome;
    }
}

TEST_F(PrescriptionWindowTest, BlankFormAndPrePrintedPaper) {
    frmTelaRece& janela = Abre();
    // List index 1 is the blank prescription, whose text is empty; printing it omits the name
    // lines and ends with the footer.
    janela.ComboReceita.UserSelect(1);
    ASSERT_EQ(janela.RichTextBox1.Text(), "");
    janela.MenuImprimir.Choose();
    std::vector<std::string> textos = TextosImpressos();
    EXPECT_EQ(std::count_if(textos.begin(), textos.end(),
                            [](const std::string& t) { return t.starts_with("Para o animal"); }),
              0);
    EXPECT_EQ(textos.back(), "Rua das Flores, 10 - {Centro}");
    // Clears the recorded pages so the second print is checked on its own.
    impressora.Clear();

    // A clinic name starting with "´" prints for pre-printed paper: no logo is drawn, and five
    // empty lines after the date lead to the signature block with the veterinarian's name and
    // CRMV. A footer of only two characters is not printed.
    common::Modulo().DadosClinica.NomeClinica = "´Clínica Vida Animal";
    common::Modulo().DadosClinica.RodapeImpressos = "ab";
    janela.ComboReceita.UserSelect(0);
    janela.MenuImprimir.Choose();
    ASSERT_EQ(impressora.PrintedPages().size(), 1U);
    EXPECT_TRUE(impressora.PrintedPages().front().Pictures().empty());
    textos = TextosImpressos();
    const auto data = std::find(textos.begin(), textos.end(), "CAMPINAS, 5 de março de 2026");
    ASSERT_NE(data, textos.end());
    EXPECT_EQ(std::vector<std::string>(data + 1, textos.end()),
              (std::vector<std::string>{"", "", "", "", "", "Dra. Helena Prado", "CRMV-SP 1234", " "}))
        << "signature block, and a footer of two characters is not printed";
}

TEST_F(PrescriptionWindowTest, ATextTooLongForThePaperIsOnlyAQuestion) {
    frmTelaRece& janela = Abre();
    std::string longo;
    // Forty-two lines on the "Def." paper at index 3 overflow by 2 lines, as the box title
    // reports; answering No prints nothing.
    for (int linha = 0; linha < 42; ++linha) longo += "linha\r\n";
    janela.RichTextBox1.SetText(longo);
    janela.Combo1.UserSelect(3);
    dialogs.ExpectMessage("Texto muito longo para folha Def.. Imprimir assim mesmo? ", ui::vbNo)
        .WithTitle("Receituário - Diminuir 2 linhas.")
        .WithStyle(ui::vbYesNo + ui::vbCritical + ui::vbDefaultButton2);
    janela.MenuImprimir.Choose();
    EXPECT_TRUE(impressora.Printed().empty());

    // On A5 the same text is 22 lines over; answering Yes prints one job anyway.
    janela.Combo1.UserSelect(2);
    dialogs.ExpectMessage("Texto muito longo para folha A5. Imprimir assim mesmo? ", ui::vbYes)
        .WithTitle("Receituário - Diminuir 22 linhas.");
    janela.MenuImprimir.Choose();
    EXPECT_EQ(impressora.Printed().size(), 1U);
}

}  // namespace

namespace {

TEST_F(PrescriptionWindowTest, TheOwnDrugListOpensFromThePlainToolbar) {
    frmTelaRece& janela = Abre();
    // The "memento" button opens the clinic's own drug list window and leaves the prescription
    // window loaded.
    janela.Toolbar2.UserClickButton(janela.Toolbar2.Buttons("memento").Index());
    EXPECT_TRUE(ui::App().Window<druginfo::MeusMedicamentos>().Visible());
    EXPECT_TRUE(janela.IsLoaded());
}

}  // namespace

namespace {

TEST_F(PrescriptionWindowTest, WithoutAPrinterTheLoadStopsAtThePaperAndAChoiceIsRefusedWithTheStandardBox) {
    // With no printer installed, the load fails at the paper step and reports NoPrinter in the
    // standard box titled Form_Load. The steps after it are skipped, so the prescription list
    // stays empty while the toolbar is already built.
    print::RecordingPrinter semImpressora = print::RecordingPrinter::NotInstalled();
    print::CurrentPrinterScope escopo(semImpressora);
    const std::string aviso = "Aviso: " + vb::ErrorDescription(print::err::NoPrinter);
    dialogs.ExpectMessage(aviso).WithTitle("Rotina Form_Load").WithStyle(ui::vbCritical);
    frmTelaRece& janela = Abre();
    EXPECT_TRUE(janela.IsLoaded());
    EXPECT_EQ(janela.ComboReceita.ListCount(), 0) << "the steps after the paper were skipped";
    EXPECT_EQ(janela.Toolbar2.Count(), 13);

    // Choosing a paper hits the same error in Combo1_Click, and the mouse pointer is back to
    // default afterwards.
    dialogs.ExpectMessage(aviso).WithTitle("Rotina Combo1_Click").WithStyle(ui::vbCritical);
    janela.Combo1.UserSelect(1);
    EXPECT_EQ(ui::Screen().MousePointer(), ui::vbDefault);
}

}  // namespace
