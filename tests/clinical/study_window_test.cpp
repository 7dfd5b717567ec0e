#include "clinical/study_window.h"
#include "clinical_fixture.h"
#include "druginfo/clinic_drug_list.h"
#include "druginfo/dose_calculator.h"

#include "platform/fs/paths.h"
#include "platform/fs/textfile.h"
#include "platform/print/current.h"
#include "platform/print/recording_printer.h"
#include "platform/rtf/document.h"
#include "platform/shell/launcher.h"
#include "platform/shell/standins.h"
#include "platform/ui/qt/qt_fixture.h"
#include "platform/vb/codec.h"
#include "support/pdf_ink.h"

#include <filesystem>
#include <fstream>

namespace {

using clinical::frmTelaTera;

class StudyWindowTest : public ClinicalTest {
protected:
    StudyWindowTest() {
        // Called only for its effect; the returned application object is not kept.
        TestQtApplication();
        // The window reads its toolbar pictures from this folder when it loads; one test removes a
        // picture to see the failure.
        std::filesystem::copy(QUORVAL_RESOURCES_DIR "/BMP", root.ProgramFolder() / "BMP");
        // MenuEditor writes terapia.rtf into this folder, so it must exist beforehand.
        std::filesystem::create_directories(root.Drive('C') / "Impressos");
        shell::InstallStandIns();
    }

    // With texto left out the row is inserted with an empty string as TRATAMENTO.
    static void InsereEstudo(const std::string& assunto, const std::string& topico, const std::string& texto = {}) {
        Insere("INSERT INTO TERAPEUTICAS (ESPMEDICA, DOENCA, TRATAMENTO) VALUES (?, ?, ?)", {assunto, topico, texto});
    }

    frmTelaTera& Abre() {
        // The app keeps one window per type, so asking again returns this same object, as the
        // first test checks.
        frmTelaTera& janela = ui::App().Window<frmTelaTera>();
        janela.Show();
        return janela;
    }

    static std::vector<std::string> Itens(const ui::ComboBox& caixa) {
        std::vector<std::string> itens;
        // Reads entries 0 to ListCount()-1 in list order; an empty box gives an empty vector.
        for (int indice = 0; indice < caixa.ListCount(); ++indice) itens.push_back(caixa.List(indice));
        return itens;
    }

    static std::string LeArquivo(const std::filesystem::path& caminho) {
        std::ifstream entrada(caminho, std::ios::binary);
        // Read in binary so comparisons see the exact bytes, line ends and encoding included.
        return std::string(std::istreambuf_iterator<char>(entrada), {});
    }

    static void EscreveArquivo(const std::filesystem::path& caminho, const std::string& bytes) {
        // Binary mode writes "\r\n" and Windows-1252 bytes unchanged.
        std::ofstream saida(caminho, std::ios::binary);
        saida << bytes;
    }

    shell::RecordingLauncher launcher;
    // Each scope makes the object declared just before it current; members are destroyed in
    // reverse order, so the scope ends before its recorder goes.
    shell::ScopedLauncher scopedLauncher{launcher};
    print::RecordingPrinter impressora;
    print::CurrentPrinterScope scopedPrinter{impressora};
};

TEST_F(StudyWindowTest, OpensOnTheSeedRowWithItsToolbarAndLists) {
    // Set to the hourglass first, so the check below shows that opening the window puts the
    // pointer back to the default.
    ui::Screen().SetMousePointer(ui::vbHourglass);
    frmTelaTera& janela = Abre();
    EXPECT_EQ(janela.Caption(), "Estudos");
    // With nothing inserted, the window sits on the seed row, whose subject and topic are both
    // "1".
    EXPECT_EQ(janela.ComboEspMedica.Text(), "1");
    EXPECT_EQ(janela.txtDoenca.Text(), "1");
    EXPECT_EQ(janela.Data1.Caption(), "Registro Nº: 1");
    EXPECT_EQ(janela.HelpContextID(), 7);
    EXPECT_EQ(ui::App().HelpFile(), "QUORVAL.HLP");
    EXPECT_EQ(ui::Screen().MousePointer(), ui::vbDefault);
    EXPECT_FALSE(janela.Frame2.Visible());
    EXPECT_EQ(janela.ImageList1.Count(), 23);
    // ASSERT, because the Buttons lookups below would fail on an empty toolbar.
    ASSERT_EQ(janela.Toolbar1.Count(), 32);
    EXPECT_EQ(janela.Toolbar1.Buttons("localizar").ToolTipText(), "Localizar registro");
    EXPECT_EQ(janela.Toolbar1.Buttons("combo1").Width(), 1500);
    EXPECT_EQ(Itens(janela.ComboEspMedica), std::vector<std::string>{"1"});
    EXPECT_EQ(janela.MenuEditor.ShortcutKey().Text(), "Ctrl+X");
    EXPECT_EQ(&ui::App().Window<frmTelaTera>(), &janela);
}

TEST_F(StudyWindowTest, AMissingPictureLeavesTheToolbarEmptyAndTheWindowOpen) {
    // Without colar.bmp, loading fails with file-not-found inside Form_Load; the message is queued
    // before Abre raises it.
    std::filesystem::remove(root.ProgramFolder() / "BMP" / "colar.bmp");
    dialogs.ExpectMessage("Aviso: " + vb::ErrorDescription(vb::err::FileNotFound))
        .WithTitle("Rotina Form_Load")
        .WithStyle(ui::vbCritical);
    frmTelaTera& janela = Abre();
    // The error leaves the toolbar with no buttons at all, not just without the missing one, but
    // the window still loads.
    EXPECT_EQ(janela.Toolbar1.Count(), 0);
    EXPECT_TRUE(janela.IsLoaded());
}

TEST_F(StudyWindowTest, SubjectsListedOncePerRunCaseApartEmptyOnesSkipped) {
    InsereEstudo("Cardiologia", "Arritmia");
    InsereEstudo("Cardiologia", "Sopro");
    InsereEstudo("cardiologia", "Zzz");
    InsereEstudo("D'Ávila", "Caso");
    frmTelaTera& janela = Abre();
    // Four inserted rows plus the seed give four entries: the two "Cardiologia" rows collapse into
    // one, while "cardiologia" is listed on its own.
    EXPECT_EQ(Itens(janela.ComboLocalizar), (std::vector<std::string>{"1", "Cardiologia", "cardiologia", "D'Ávila"}))
        << "the index orders subjects without regard to case, so the two runs stand apart";
    EXPECT_EQ(Itens(janela.ComboEspMedica), Itens(janela.ComboLocalizar));
    // Filling the lists does not move the window off the seed row.
    EXPECT_EQ(janela.ComboEspMedica.Text(), "1");
}

TEST_F(StudyWindowTest, SearchPanelFindsBySubjectBeginningAndByTopic) {
    InsereEstudo("Cardiologia", "Arritmia");
    InsereEstudo("Cardiopatias", "Congênitas");
    InsereEstudo("Cardiopatias", "Sopro");
    InsereEstudo("Dermatologia", "Sopro");
    frmTelaTera& janela = Abre();
    // The menu shows the search panel with the two placeholder texts checked below.
    janela.MenuLocalizar.Choose();
    EXPECT_TRUE(janela.Frame2.Visible());
    EXPECT_EQ(janela.ComboLocalizar.Text(), "Assunto");
    EXPECT_EQ(janela.ComboNomesTerapias.Text(), "Tópico");

    // Only the first four characters are looked for: a Cardiologia row comes first.
    janela.ComboLocalizar.UserSelect(2);
    // The list is "1", "Cardiologia", "Cardiopatias", "Dermatologia", so index 2 is Cardiopatias.
    ASSERT_EQ(janela.ComboLocalizar.Text(), "Cardiopatias");
    EXPECT_EQ(janela.ComboEspMedica.Text(), "Cardiologia");
    // The topic list holds only the Cardiopatias topics, even though the shown row's subject is
    // Cardiologia.
    EXPECT_EQ(Itens(janela.ComboNomesTerapias), (std::vector<std::string>{"Congênitas", "Sopro"}));

    // A topic is looked for over the whole table.
    janela.ComboNomesTerapias.UserSelect(1);
    // "Sopro" is a topic under both Cardiopatias and Dermatologia; the Cardiopatias row, inserted
    // first, is the one reached.
    EXPECT_EQ(janela.txtDoenca.Text(), "Sopro");
    EXPECT_EQ(janela.ComboEspMedica.Text(), "Cardiopatias");

    // Typing into the panel's boxes is refused.
    janela.UserFocus(janela.ComboNomesTerapias);
    janela.TypeText("X");
    EXPECT_EQ(janela.ComboNomesTerapias.Text(), "Sopro");

    // Command1 closes the panel.
    janela.Command1.UserClick();
    EXPECT_FALSE(janela.Frame2.Visible());
}

TEST_F(StudyWindowTest, ASubjectWithAnApostropheIsFoundLikeAnyOther) {
    InsereEstudo("D'Ávila", "Caso 1");
    InsereEstudo("D'Ávila", "Caso 2");
    frmTelaTera& janela = Abre();
    janela.MenuLocalizar.Choose();
    // Index 1 is "D'Ávila", after the seed's "1"; the quote in the subject must not stop the
    // lookup or the topic list.
    janela.ComboLocalizar.UserSelect(1);
    EXPECT_EQ(janela.ComboEspMedica.Text(), "D'Ávila");
    EXPECT_EQ(Itens(janela.ComboNomesTerapias), (std::vector<std::string>{"Caso 1", "Caso 2"}));
}

TEST_F(StudyWindowTest, WordSearchFromTheCursorOnward) {
    frmTelaTera& janela = Abre();
    janela.RichTextBox1.SetText("Dose alta. Repetir a DOSE.");
    // With Localiza empty, the click only asks for a word and searches nothing.
    dialogs.ExpectMessage("Digite o texto a ser procurado.");
    janela.ComandoLocalizar.UserClick();

    janela.Localiza.SetText("dose");
    janela.RichTextBox1.SetSelStart(0);
    janela.ComandoLocalizar.UserClick();
    // The search ignores case: "dose" matches "Dose" at position 0, length 4.
    EXPECT_EQ(janela.RichTextBox1.SelStart(), 0);
    EXPECT_EQ(janela.RichTextBox1.SelLength(), 4);
    janela.ComandoLocalizar.UserClick();
    EXPECT_EQ(janela.RichTextBox1.SelStart(), 0) << "the same occurrence while it stays selected";

    // The search starts at SelStart: from 1 the next match is "DOSE", which begins after the 21
    // characters of "Dose alta. Repetir a ".
    janela.RichTextBox1.SetSelStart(1);
    janela.ComandoLocalizar.UserClick();
    EXPECT_EQ(janela.RichTextBox1.SelStart(), 21);
    EXPECT_EQ(janela.RichTextBox1.SelText(), "DOSE");

    // From 22 no match is left and the search does not wrap around to position 0.
    janela.RichTextBox1.SetSelStart(22);
    dialogs.ExpectMessage("Texto não encontrado.");
    janela.ComandoLocalizar.UserClick();
}

TEST_F(StudyWindowTest, ImportFillsAnEmptyStudyOrStartsANewOne) {
    EscreveArquivo(root.Drive('C') / "estudo.rtf", "{\\rtf1\\ansi {\\b Otite} externa\\par}");
    std::filesystem::create_directories(root.Drive('C') / "Estudos da clínica" / "otologia");
    EscreveArquivo(root.Drive('C') / "Estudos da clínica" / "otologia" / "notas de otite externa.txt",
                   vb::EncodeCp1252("Linha um\r\n{chaves}\r\n"));
    frmTelaTera& janela = Abre();

    // The answer is the path to load; the title, prompt and default text of the input box are
    // checked too.
    dialogs.ExpectInput("Informe a localização do arquivo", "C:\\estudo.rtf")
        .WithTitle("Nome e localização do arquivo (formato rtf ou txt")
        .WithDefault("Estudo.rtf");
    janela.MenuImportar.Choose();
    // Text drops the bold markup and turns \par into "\r\n".
    EXPECT_EQ(janela.RichTextBox1.Text(), "Otite externa\r\n");
    // The topic becomes the file's name without its folder.
    EXPECT_EQ(janela.txtDoenca.Text(), "estudo.rtf");
    EXPECT_EQ(janela.Data1.Caption(), "Registro Nº: 1") << "the empty seed study took it";

    // From a long path the topic is the file's name, cut to the topic's width.
    dialogs.ExpectInput("Informe a localização do arquivo",
                        "C:\\Estudos da clínica\\otologia\\notas de otite externa.txt");
    janela.MenuImportar.Choose();
    // The txt file is read as plain text, so its braces stay as typed.
    EXPECT_EQ(janela.RichTextBox1.Text(), "Linha um\r\n{chaves}\r\n");
    // "notas de otite externa.txt" cut to the topic's 20 characters gives "notas de otite exter".
    EXPECT_EQ(janela.txtDoenca.Text(), "notas de otite exter");
    // This study already had text, so the import begins a new row in Add mode instead of
    // overwriting it.
    EXPECT_EQ(janela.Data1.Recordset().GetEditMode(), db::EditMode::Add);

    // A subject is given before the new row is saved.
    janela.ComboEspMedica.SetText("Otologia");
    janela.MenuSalvar.Choose();
    // The first import is stored in the seed row and the second in a new row.
    EXPECT_EQ(Coluna("TERAPEUTICAS", "DOENCA"), (std::vector<std::string>{"estudo.rtf", "notas de otite exter"}));
}

TEST_F(StudyWindowTest, AnRtfFilePastTheLimitIsCutWithAWarning) {
    const std::string cabeca = "{\\rtf1\\ansi ";
    // 12 head characters, 79,987 letters and the closing brace make exactly 80,000 bytes.
    std::string grande = cabeca + std::string(80000 - cabeca.size() - 1, 'a') + "}";
    EscreveArquivo(root.Drive('C') / "grande.RTF", grande);
    // 74,500 bytes in all, under the cut.
    std::string limite = cabeca + std::string(74500 - cabeca.size() - 1, 'b') + "}";
    EscreveArquivo(root.Drive('C') / "limite.rtf", limite);
    frmTelaTera& janela = Abre();

    // The upper-case .RTF extension is still read as RTF.
    dialogs.ExpectInput("Informe a localização do arquivo", "C:\\grande.RTF");
    dialogs.ExpectMessage("Parte do texto não pôde ser importado.")
        .WithTitle("Texto muito grande")
        .WithStyle(ui::vbInformation);
    janela.MenuImportar.Choose();
    // The first 74,510 characters, the letters after the head, closed by " }".
    const std::string cortado = janela.RichTextBox1.Text();
    // 74,510 characters less the 12 of the head leave 74,498 letters; one more closing character
    // makes 74,499.
    EXPECT_EQ(cortado.size(), 74510 - cabeca.size() + 1);
    EXPECT_EQ(cortado.find_first_not_of('a'), 74510 - cabeca.size());

    dialogs.ExpectInput("Informe a localização do arquivo", "C:\\limite.rtf");
    janela.MenuImportar.Choose();
    // EXPECT_TRUE keeps a failure from printing the 74,487-letter strings.
    EXPECT_TRUE(janela.RichTextBox1.Text() == std::string(74500 - cabeca.size() - 1, 'b')) << "loaded whole";
}

TEST_F(StudyWindowTest, ExportWritesTheRtfTextWithALineEnd) {
    frmTelaTera& janela = Abre();
    janela.RichTextBox1.SetText("Estudo de caso");
    // The relative file name typed below is resolved in this current folder.
    fs::ChDir("C:\\");
    dialogs.ExpectInput("Informe o nome do arquivo", "a.rt").WithTitle("Exportar Estudo").WithDefault("Estudo.rtf");
    janela.MenuExportar.Choose();
    // A name that does not end in .rtf writes nothing.
    EXPECT_FALSE(std::filesystem::exists(root.Drive('C') / "a.rt"));

    // A cancelled input box writes nothing and raises no further dialog.
    dialogs.ExpectInput("Informe o nome do arquivo", std::nullopt);
    janela.MenuExportar.Choose();

    dialogs.ExpectInput("Informe o nome do arquivo", "Estudo.rtf");
    janela.MenuExportar.Choose();
    // The file holds the RTF source and a CRLF, encoded in Windows-1252.
    EXPECT_EQ(LeArquivo(root.Drive('C') / "Estudo.rtf"), vb::EncodeCp1252(janela.RichTextBox1.TextRTF() + "\r\n"));
}

TEST_F(StudyWindowTest, TheDocumentHoldsTheSavedStudyAndOpensInTheEditor) {
    frmTelaTera& janela = Abre();
    janela.RichTextBox1.SetText("Tratamento salvo");
    // The menu first saves the row, then writes terapia.rtf from the saved text and starts the
    // launcher with that file's path as the last argument.
    janela.MenuEditor.Choose();
    const std::string guardado = Coluna("TERAPEUTICAS", "TRATAMENTO").front();
    EXPECT_NE(guardado.find("Tratamento salvo"), std::string::npos);
    EXPECT_EQ(LeArquivo(root.Drive('C') / "Impressos" / "terapia.rtf"), vb::EncodeCp1252(guardado + "\r\n"));
    ASSERT_EQ(launcher.Started().size(), 1U);
    EXPECT_EQ(launcher.Started().front().arguments.back(), "C:\\Impressos\\terapia.rtf");
}

TEST_F(StudyWindowTest, PrintingSendsTheStudyToThePrinter) {
    frmTelaTera& janela = Abre();
    janela.RichTextBox1.SetText("Protocolo de vacinação");
    janela.MenuImprimir.Choose();
    const std::vector<print::RecordedJob> trabalhos = impressora.Printed();
    ASSERT_EQ(trabalhos.size(), 1U);
    // std::get and at throw if the first page's first call is missing or is not a rich-text call,
    // which fails the test.
    const auto& impresso = std::get<print::RichTextCall>(trabalhos.front().pages.at(0).calls.at(0));
    EXPECT_EQ(rtf::ToPlainText(impresso.document), "Protocolo de vacinação");
}

// A long study, printed through the real printer on each paper, stays on it page after page.
TEST_F(StudyWindowTest, ThePrintedStudyStaysOnThePaper) {
    frmTelaTera& janela = Abre();
    std::string texto;
    // Sixty paragraphs of about 170 characters each, long enough for at least two pages on each
    // paper.
    for (int paragrafo = 1; paragrafo <= 60; ++paragrafo)
        texto += "Paragrafo " + std::to_string(paragrafo) + ": " + std::string(30, 'x') + " " + std::string(120, 'y') +
                 "\r\n";
    janela.RichTextBox1.SetText(texto);
    for (const int papel : {print::paper::A4, print::paper::Letter, print::paper::A5}) {
        // A new PDF printer for each paper, current only for this pass of the loop.
        PdfPrinterScope impressoraPdf(papel);
        janela.MenuImprimir.Choose();
        const std::vector<InkedPage> paginas = impressoraPdf.Pages();
        EXPECT_GE(paginas.size(), 2U);
        ExpectEveryPageOnItsPaper(paginas, "paper " + std::to_string(papel));
        // Each pass gives one job, named "Estudo".
        EXPECT_EQ(impressoraPdf.DocumentNames(), std::vector<std::string>{"Estudo"});
    }
}

TEST_F(StudyWindowTest, RefusedSavesAreShownAndKeepTheEdit) {
    InsereEstudo("Clínica", "Otite");
    frmTelaTera& janela = Abre();
    // The new row repeats the key of the inserted (Clínica, Otite) row, so the save is refused
    // with the database's duplicate-key text.
    janela.MenuAdicionar.Choose();
    janela.ComboEspMedica.SetText("Clínica");
    janela.txtDoenca.SetText("Otite");
    dialogs.ExpectMessage("Aviso: " + TextoDoBanco(db::err::DuplicateKey))
        .WithTitle("Rotina MenuSalvar_Click")
        .WithStyle(ui::vbCritical);
    janela.MenuSalvar.Choose();
    // The refused save leaves the typed topic in place.
    EXPECT_EQ(janela.txtDoenca.Text(), "Otite");

    dialogs.ExpectMessage("Aviso: " + TextoDoBanco(db::err::DuplicateKey))
        .WithTitle("Rotina Form_Unload")
        .WithStyle(ui::vbCritical);
    // Closing tries to save the row again; the refusal keeps the window open.
    janela.MenuFechar.Choose();
    EXPECT_TRUE(janela.IsLoaded());
    janela.txtDoenca.SetText("Otite crônica");
    // With a different topic the save on closing succeeds and the window unloads.
    janela.MenuFechar.Choose();
    EXPECT_FALSE(janela.IsLoaded());
    // The table then holds the seed row, the inserted row and the closed edit.
    EXPECT_EQ(Coluna("TERAPEUTICAS", "DOENCA"), (std::vector<std::string>{"1", "Otite", "Otite crônica"}));
}

TEST_F(StudyWindowTest, ARefusedSaveStopsThePrintAndKeepsTheEdit) {
    InsereEstudo("Clínica", "Otite");
    frmTelaTera& janela = Abre();
    janela.MenuAdicionar.Choose();
    janela.ComboEspMedica.SetText("Clínica");
    janela.txtDoenca.SetText("Otite");
    dialogs.ExpectMessage("Aviso: " + TextoDoBanco(db::err::DuplicateKey))
        .WithTitle("Rotina EmiteEstudo")
        .WithStyle(ui::vbCritical);
    // Printing saves first; the refused save stops it before any job reaches the printer.
    janela.MenuImprimir.Choose();
    EXPECT_TRUE(impressora.Printed().empty());
    EXPECT_EQ(janela.txtDoenca.Text(), "Otite");
    janela.txtDoenca.SetText("Otite crônica");
    janela.MenuFechar.Choose();
    EXPECT_FALSE(janela.IsLoaded());
}

TEST_F(StudyWindowTest, DeletingRowsAndTheLastOneRefused) {
    InsereEstudo("Anestesia", "Protocolos");
    frmTelaTera& janela = Abre();
    // Answering yes to the confirmation deletes the seed row, whose subject is "1".
    dialogs.ExpectMessage("Excluir o registro de 1?", ui::vbYes).WithTitle("Confirmação para exclusão");
    dialogs.ExpectMessage("Excluido Registro");
    janela.MenuExcluir.Choose();
    EXPECT_EQ(Itens(janela.ComboLocalizar), std::vector<std::string>{"Anestesia"});
    dialogs.ExpectMessage("Excluir o registro de Anestesia?", ui::vbYes);
    // Deleting the only row left is refused, so the table keeps Anestesia.
    dialogs.ExpectMessage("Necessário ter no mínimo 1 registro");
    janela.MenuExcluir.Choose();
    EXPECT_EQ(Coluna("TERAPEUTICAS", "ESPMEDICA"), std::vector<std::string>{"Anestesia"});
}

TEST_F(StudyWindowTest, SubjectCutToItsFieldWidthWhenLeftAndFormattingCommands) {
    frmTelaTera& janela = Abre();
    janela.UserFocus(janela.ComboEspMedica);
    janela.ComboEspMedica.SetText("Gastroenterologia");
    janela.UserFocus(janela.txtDoenca);
    // Leaving the box cuts the 17-character "Gastroenterologia" to the field's 15 characters.
    EXPECT_EQ(janela.ComboEspMedica.Text(), "Gastroenterolog");

    janela.RichTextBox1.SetText("Texto");
    janela.RichTextBox1.SetSelStart(0);
    janela.RichTextBox1.SetSelLength(5);
    // The negsubl button sets bold and underline on the selection together.
    janela.Toolbar1.UserClickButton(janela.Toolbar1.Buttons("negsubl").Index());
    EXPECT_EQ(janela.RichTextBox1.SelBold(), true);
    EXPECT_EQ(janela.RichTextBox1.SelUnderline(), true);
    janela.MenuNormal.Choose();
    EXPECT_EQ(janela.RichTextBox1.SelBold(), false);
    const double tamanho = *janela.RichTextBox1.SelFontSize();
    janela.MenuMaior.Choose();
    // MenuMaior raises the selection's font size by 2 points.
    EXPECT_EQ(janela.RichTextBox1.SelFontSize(), tamanho + 2);
    janela.Toolbar1.UserClickButton(janela.Toolbar1.Buttons("direita").Index());
    EXPECT_EQ(janela.RichTextBox1.SelAlignment(), rtf::Alignment::Right);

    // Cut empties the box and paste puts the five characters back.
    janela.MenuRecortar.Choose();
    EXPECT_EQ(janela.RichTextBox1.Text(), "");
    janela.MenuColar.Choose();
    EXPECT_EQ(janela.RichTextBox1.Text(), "Texto");
}

}  // namespace

namespace {

TEST_F(StudyWindowTest, TheDrugWindowsOpenBesideTheStudies) {
    frmTelaTera& janela = Abre();
    // The memento button and MenuDose between them open the two drug windows checked below.
    janela.Toolbar1.UserClickButton(janela.Toolbar1.Buttons("memento").Index());
    janela.MenuDose.Choose();
    for (const ui::Form* aberta : {static_cast<ui::Form*>(&ui::App().Window<druginfo::MeusMedicamentos>()),
                                   static_cast<ui::Form*>(&ui::App().Window<druginfo::Dosagem>())}) {
        EXPECT_TRUE(aberta->Visible()) << aberta->Name();
    }
    // Opening the drug windows leaves the studies window loaded.
    EXPECT_TRUE(janela.IsLoaded());
}

}  // namespace
