/*
 * Tests the vaccination card routines by printing them on a recording printer that keeps each
 * page's text, line and picture calls and its paper setup. One test prints them on a PDF printer
 * and checks the ink on every page. The fixture fills the clinic and the record. It copies two
 * bitmaps into the application's BMP folder, loads them as the logo and the photo, and sets the
 * vaccine fields. Each test queues the message and input boxes it expects on `dialogs`, then calls
 * one menu routine. LinhasDesde and Texto read the result back from the recorded pages.
 */
#include <gtest/gtest.h>

#include "clientrecord/documents/vaccination_cards.h"
#include "common/documents/printer_layout.h"
#include "common/module_state.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/print/current.h"
#include "platform/print/gui_app.h"
#include "platform/print/paper.h"
#include "platform/print/picture.h"
#include "platform/print/recording_printer.h"
#include "platform/vb/errors.h"
#include "platform/vb/text.h"
#include "record_fixture.h"
#include "support/long_clinic.h"
#include "support/pdf_ink.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace docs = clientrecord::documents;

// Ruler of 75 '=' that closes the vaccine list on the disposable and A4 cards. Being unique on the
// page, it also serves to find the vaccine block's text call.
const std::string kRegua75(75, '=');

// Cards drawn on a recording printer, with a clinic logo and an animal's photo on screen.
class VaccinationCardsTest : public RecordDocumentsTest {
protected:
    // The bitmaps must be copied into the BMP folder under AppPath before LoadPicture reads them
    // from there.
    VaccinationCardsTest() {
        EnsureGuiApplication();
        PreencheClinica();
        PreencheFicha();
        // std::filesystem::copy_file fails when the target folder does not exist, so the folder is
        // made first.
        fs::MkDir(fs::AppPath() + "\\BMP");
        for (const char* figura : {"Poodle1Ft.bmp", "FoxPaulistinhaFt.bmp"})
            std::filesystem::copy_file(std::filesystem::path(RESOURCES_DIR) / "BMP" / figura,
                                       fs::HostPath(fs::AppPath() + "\\BMP\\" + figura));
        tela.Logotipo.SetPicture(ui::LoadPicture(fs::AppPath() + "\\BMP\\FoxPaulistinhaFt.bmp"));
        tela.ImageFoto.SetPicture(ui::LoadPicture(fs::AppPath() + "\\BMP\\Poodle1Ft.bmp"));
        // ComboFoto holds the photo's file name. The narrow-paper test points it at a file that
        // was never copied and expects no picture.
        tela.ComboFoto.SetText("Poodle1Ft.bmp");
        // The disposable card still prints the last-vaccination date as the empty pattern "  /  /
        // ", as the first test expects.
        tela.txtDataUltVac.SetText("11/11/1111");
        tela.ComboUltVac.SetText("V10");
        tela.ComboDataProxVac.SetText("20/02/2009");
        tela.ComboProxVac.SetText("V10");
    }

    // Returns a fresh vector on every call, so each test copies the page it inspects once into a
    // local.
    std::vector<print::RecordedPage> Paginas() const { return printer.PrintedPages(); }

    // The lines of a page from the first one equal to `inicio` on.
    static std::vector<std::string> LinhasDesde(const print::RecordedPage& pagina, const std::string& inicio) {
        // If no line equals `inicio`, find returns end and the result is empty, so a comparison
        // fails and shows an empty list rather than crashing.
        const std::vector<std::string> linhas = pagina.TextLines();
        const auto primeira = std::find(linhas.begin(), linhas.end(), inicio);
        return {primeira, linhas.end()};
    }

    // The first line printed with this text.
    static print::TextCall Texto(const print::RecordedPage& pagina, const std::string& texto) {
        // Only the first match counts. Repeated texts such as the ruler or a blank line resolve to
        // their earliest call.
        for (const print::TextCall& chamada : pagina.Texts())
            if (chamada.text == texto) return chamada;
        // The failure is non-fatal, and the default TextCall lets the test go on. Later position
        // checks then fail against zero fields.
        ADD_FAILURE() << "not printed: " << texto;
        return {};
    }

    print::RecordingPrinter printer;
    // Built after `printer` and, as members are destroyed in reverse order, ended before it. While
    // it lives, the routines print on `printer`.
    print::CurrentPrinterScope escopoImpressora{printer};
};

TEST_F(VaccinationCardsTest, DisposableCardOnWidePaper) {
    docs::MenuModelo1_Click(tela);
    ASSERT_EQ(Paginas().size(), 1U);
    const print::RecordedPage pagina = Paginas()[0];
    EXPECT_EQ(LinhasDesde(pagina, "CARTEIRA DE VACINAS"),
              (std::vector<std::string>{"CARTEIRA DE VACINAS",
                                        "",
                                        "",
                                        "==============================  VACINAS  ==================================",
                                        "Cães  » cinomose, hepatite, leptospirose, parvovirose, coronavirose e raiva",
                                        "Gatos » panleucopenia, rinotraqueite, calicevirose e raiva",
                                        kRegua75,
                                        "",
                                        "",
                                        "Proprietário: ZIVED DA SILVA",
                                        "Endereço: rua das acácias, 45 Taquaral campinas-SP",
                                        "Animal: TOBIAS",
                                        "Nascimento: 03/07/2004    Sexo: M    Raça: POODLE TOY",
                                        "Data da última vacinação:   /  /  ",
                                        "Vacina(s) aplicada: V10",
                                        "Retorno marcado para: 20/02/2009",
                                        "Vacina(s) a aplicar: V10",
                                        "Relatório:",
                                        "V10 em 20/02/2008",
                                        "",
                                        "",
                                        std::string(59, '='),
                                        "Procure manter as vacinas atualizadas. Elas são importantes",
                                        "para a saúde de seu animal e segurança de sua família.      ",
                                        std::string(59, '='),
                                        "",
                                        "______________________________________________",
                                        "Atendimento de segunda a sábado, das 8h às 18h"}));
    // The margin is ScaleWidth / 15 rounded to the nearest unit. The animal line's left edge and
    // the logo's top both sit on it.
    const double margem = std::nearbyint(printer.ScaleWidth() / 15);
    EXPECT_EQ(Texto(pagina, "Animal: TOBIAS").left, margem);
    // The vaccines are aligned on a centred run; the owner's lines start at the line start.
    const print::TextCall& vacinas = Texto(pagina, kRegua75);
    EXPECT_GT(vacinas.x, 0);
    EXPECT_EQ(vacinas.font.size, 10);
    // The cats' line shares the ruler's x, so the whole vaccine block is one centred run in font
    // size 10 on this paper.
    EXPECT_EQ(Texto(pagina, "Gatos » panleucopenia, rinotraqueite, calicevirose e raiva").x, vacinas.x);
    EXPECT_LT(Texto(pagina, "Animal: TOBIAS").x, vacinas.x);
    const print::TextCall& rodape = Texto(pagina, "Atendimento de segunda a sábado, das 8h às 18h");
    EXPECT_TRUE(rodape.font.bold && rodape.font.italic && rodape.font.underline);
    // The signature rule sits at 90% of ScaleHeight, within half a unit.
    EXPECT_NEAR(Texto(pagina, "______________________________________________").y, printer.ScaleHeight() * 0.9, 0.5);
    const std::vector<print::PictureCall> figuras = pagina.Pictures();
    // Logo first, at x 0 and y equal to the margin; the animal's photo second.
    ASSERT_EQ(figuras.size(), 2U);
    EXPECT_TRUE(figuras[0].path.ends_with("FoxPaulistinhaFt.bmp"));
    EXPECT_EQ(figuras[0].x, 0);
    EXPECT_EQ(figuras[0].y, margem);
    EXPECT_TRUE(figuras[1].path.ends_with("Poodle1Ft.bmp"));
    // The footer was drawn bold, italic and underlined. The printer's font flags must be off again
    // once the card is done.
    EXPECT_FALSE(printer.FontBold() || printer.FontItalic() || printer.FontUnderline());
}

// On A5 the vaccine block drops to font size 8 and starts at the same x as the owner's lines
// instead of being centred.
TEST_F(VaccinationCardsTest, DisposableCardOnNarrowPreprintedPaperWithoutPhoto) {
    printer.SetPaperSize(print::paper::A5);
    // Odd clinic name and footer values. The page's tail then holds five blank lines before the
    // vet's name and registration.
    common::Modulo().DadosClinica.NomeClinica = "´";
    common::Modulo().DadosClinica.RodapeImpressos = " ab ";
    tela.ComboFoto.SetText("LogotipoMenorFt.bmp");
    docs::MenuModelo1_Click(tela);
    ASSERT_EQ(Paginas().size(), 1U);
    const print::RecordedPage pagina = Paginas()[0];
    // With the photo file missing, no picture is drawn at all, the logo included.
    EXPECT_TRUE(pagina.Pictures().empty());
    const print::TextCall& vacinas = Texto(pagina, kRegua75);
    EXPECT_EQ(vacinas.font.size, 8);
    EXPECT_EQ(vacinas.x, Texto(pagina, "Animal: TOBIAS").x);
    const std::vector<std::string> fim =
        LinhasDesde(pagina, "para a saúde de seu animal e segurança de sua família.      ");
    EXPECT_EQ(fim, (std::vector<std::string>{"para a saúde de seu animal e segurança de sua família.      ",
                                             std::string(59, '='), "", "", "", "", "", "Dra. Ana Luísa Prado",
                                             "CRMV-SP 12345", ""}));
}

// Cancelling the paper question leaves no job at all and the printer's paper size untouched.
TEST_F(VaccinationCardsTest, A4FrontCancelledPrintsNothing) {
    printer.SetPaperSize(print::paper::Letter);
    dialogs.ExpectMessage("Utilize papel de tamanho A4. Ok?", ui::vbCancel)
        .WithTitle("Carteira de Vacinas")
        .WithStyle(ui::vbOKCancel);
    docs::menuModelo2_Click(tela);
    EXPECT_TRUE(printer.Jobs().empty());
    EXPECT_EQ(printer.PaperSize(), print::paper::Letter);
}

// Answering OK prints the front on A4, and No to the back question stops there. The recorded page
// shows A4 while the printer reports Letter again afterwards.
TEST_F(VaccinationCardsTest, A4FrontThenNoBack) {
    printer.SetPaperSize(print::paper::Letter);
    dialogs.ExpectMessage("Utilize papel de tamanho A4. Ok?", ui::vbOK);
    dialogs.ExpectMessage("Imprimir o verso da Carteira?", ui::vbNo)
        .WithTitle("Carteira de Vacinas")
        .WithStyle(ui::vbYesNo);
    docs::menuModelo2_Click(tela);
    ASSERT_EQ(Paginas().size(), 1U);
    const print::RecordedPage pagina = Paginas()[0];
    EXPECT_EQ(pagina.setup.paperSize, print::paper::A4);
    EXPECT_EQ(printer.PaperSize(), print::paper::Letter);
    // After the footer come twelve blank lines, the animal's name, a '.', and the labelled front
    // block. Its labels are padded to the width of "Identificação".
    EXPECT_EQ(LinhasDesde(pagina, "Atendimento de segunda a sábado, das 8h às 18h"),
              (std::vector<std::string>{"Atendimento de segunda a sábado, das 8h às 18h",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "",
                                        "Tobias",
                                        ".",
                                        "CARTEIRA DE VACINAS",
                                        "",
                                        "Proprietário : ZIVED DA SILVA",
                                        "Endereço     : rua das acácias, 45",
                                        "Cidade       : campinas-SP",
                                        "Fone         : (019) 3252-1111",
                                        "Animal       : TOBIAS",
                                        "Espécie      : Canina",
                                        "Raça         : POODLE TOY",
                                        "Nascimento   : 03/07/2004",
                                        "Sexo         : M",
                                        "Pelagem      : Branca",
                                        "Identificação: CHIP 9876",
                                        ".",
                                        "==============================  VACINAS  ==================================",
                                        "Cães  » cinomose, hepatite, leptospirose, parvovirose, coronavirose e raiva",
                                        "Gatos » panleucopenia, rinotraqueite, calicevirose e raiva",
                                        kRegua75}));
    // The dot, the title and the vaccine header sit at 0.33, 0.35 and 0.85 of the same page
    // measure, each within half a unit.
    EXPECT_NEAR(Texto(pagina, ".").y, 16840 * 0.33, 0.5);
    EXPECT_NEAR(Texto(pagina, "CARTEIRA DE VACINAS").y, 16840 * 0.35, 0.5);
    EXPECT_EQ(Texto(pagina, "Proprietário : ZIVED DA SILVA").font.size, 16);
    EXPECT_NEAR(Texto(pagina, "==============================  VACINAS  ==================================").y,
                16840 * 0.85, 0.5);
    const std::vector<print::PictureCall> figuras = pagina.Pictures();
    ASSERT_EQ(figuras.size(), 2U);
    EXPECT_EQ(figuras[0].y, 567);
}

// A name of only blanks makes a blank form. Each label is followed by 35 underscores instead of
// the record's value.
TEST_F(VaccinationCardsTest, A4BlankFormForNoOwnerAndBackOnYes) {
    tela.TxtNome.SetText("  ");
    dialogs.ExpectMessage("Utilize papel de tamanho A4. Ok?", ui::vbOK);
    dialogs.ExpectMessage("Imprimir o verso da Carteira?", ui::vbYes);
    docs::menuModelo2_Click(tela);
    ASSERT_EQ(printer.Printed().size(), 2U);
    const std::vector<std::string> frente = LinhasDesde(Paginas()[0], "Proprietário : " + std::string(35, '_'));
    // The labels run Proprietário, Endereço, Cidade, Fone, Animal, Espécie, Raça, Nascimento,
    // Sexo, Pelagem, Identificação. That makes Identificação the eleventh, index 10.
    ASSERT_GE(frente.size(), 11U);
    EXPECT_EQ(frente[10], "Identificação: " + std::string(35, '_'));

    // The back prints only its column headers; the rows are drawn as lines.
    const print::RecordedPage verso = Paginas()[1];
    EXPECT_EQ(verso.TextLines(),
              (std::vector<std::string>{"", "DATA", "APLICADO", "RETORNO", "APLICAR", "VETERINÁRIO"}));
    // Header text starts 50 units right of its column's x.
    EXPECT_EQ(Texto(verso, "RETORNO").x, 4819 + 50);
    EXPECT_EQ(Texto(verso, "RETORNO").y, 617);
    // Fifteen row lines: the sixteenth would fall below the page.
    const std::vector<print::LineCall> linhas = verso.Lines();
    // 15 row lines then 6 column lines. Row n (n ≥ 1) lies at 567 + 453 + (n - 1) * 1134, so
    // linhas[14] lies at 1020 + 14742 = 15762. The column lines run from x 567 to 11339 and end at
    // that last row.
    ASSERT_EQ(linhas.size(), 21U);
    EXPECT_EQ(linhas[1].y1, 1020);
    EXPECT_EQ(linhas[14].y1, 567 + 453 + 13 * 1134);
    EXPECT_EQ(linhas[14].x2, 11339);
    EXPECT_EQ(linhas[15].x1, 567);
    EXPECT_EQ(linhas[20].x1, 11339);
    EXPECT_EQ(linhas[20].y2, 567 + 453 + 13 * 1134);
}

TEST_F(VaccinationCardsTest, ACardThatFailsHalfDrawnIsAbandonedAndThePaperPutBack) {
    // The photo's file went away after it was shown: the card fails after its letterhead.
    const std::string foto = fs::HostPath(fs::AppPath() + "\\BMP\\Poodle1Ft.bmp").string();
    // The expected box text is built from the error MeasurePicture raises for the removed file, so
    // it matches whatever the platform reports.
    std::string falha;
    try {
        std::filesystem::remove(foto);
        print::MeasurePicture(foto);
    } catch (const vb::RuntimeError& erro) {
        falha = erro.Description();
    }
    ASSERT_FALSE(falha.empty());

    struct Caso {
        const char* rotina;
        bool perguntaPapel;
        std::function<void()> imprime;
    };
    // Both routines are run over one printer. Only menuModelo2_Click asks for A4 paper first.
    const Caso casos[] = {
        {"menuModelo2_Click", true, [&] { docs::menuModelo2_Click(tela); }},
        {"MenuModelo1_Click", false, [&] { docs::MenuModelo1_Click(tela); }},
    };
    for (const Caso& caso : casos) {
        // The paper is reset to Letter for each case, so the check below shows each routine put it
        // back.
        printer.SetPaperSize(print::paper::Letter);
        if (caso.perguntaPapel) dialogs.ExpectMessage("Utilize papel de tamanho A4. Ok?", ui::vbOK);
        // The failure surfaces as a warning box titled "Rotina " plus the routine's name. The job
        // is then killed rather than finished.
        dialogs.ExpectMessage("Aviso: " + falha).WithTitle(std::string("Rotina ") + caso.rotina);
        caso.imprime();
        ASSERT_FALSE(printer.Jobs().empty()) << caso.rotina;
        EXPECT_EQ(printer.Jobs().back().state, print::RecordedJob::State::Killed) << caso.rotina;
        EXPECT_EQ(printer.PaperSize(), print::paper::Letter) << caso.rotina;
    }
    // Neither case completed a printed job.
    EXPECT_TRUE(printer.Printed().empty());
}

TEST_F(VaccinationCardsTest, A4BackAloneAsksNothing) {
    // The back alone raises no dialog and draws the same 21-line grid as the back printed after
    // the front.
    docs::MenuVersoModelo2_Click();
    ASSERT_EQ(Paginas().size(), 1U);
    EXPECT_EQ(Paginas()[0].Lines().size(), 21U);
}

TEST_F(VaccinationCardsTest, CardOnAMissingPrinterShowsTheBox) {
    // This scope replaces the fixture's printer with one that is not installed, for this test
    // only.
    print::RecordingPrinter ausente = print::RecordingPrinter::NotInstalled();
    print::CurrentPrinterScope escopo{ausente};
    // Only the warning is queued. The card ends at that box without printing.
    dialogs
        .ExpectMessage(
            "Aviso: Problema ao obter informações da impressora do sistema. Verifique se a impressora está "
            "instalada corretamente.")
        .WithTitle("Rotina MenuModelo1_Click");
    docs::MenuModelo1_Click(tela);
}

TEST_F(VaccinationCardsTest, A4CardOnAMissingPrinterShowsTheBoxAndOffersNoBack) {
    print::RecordingPrinter ausente = print::RecordingPrinter::NotInstalled();
    print::CurrentPrinterScope escopo{ausente};
    // No back question follows the warning, so a failed front offers no back.
    dialogs.ExpectMessage("Utilize papel de tamanho A4. Ok?", ui::vbOK);
    dialogs
        .ExpectMessage(
            "Aviso: Problema ao obter informações da impressora do sistema. Verifique se a impressora está "
            "instalada corretamente.")
        .WithTitle("Rotina menuModelo2_Click");
    docs::menuModelo2_Click(tela);
}

TEST_F(VaccinationCardsTest, A5FrontAloneOnLandscapeThenPrinterBackUpright) {
    printer.SetPaperSize(print::paper::Letter);
    // Cancelling the wait box after the front means no back is printed.
    dialogs.ExpectMessage("Aguarde o término da impressão, posicione o papel e tecle [Ok].", ui::vbCancel)
        .WithTitle("Verso da carteira de vacinas")
        .WithStyle(ui::vbOKCancel);
    docs::MenuMod3_Click(tela);
    ASSERT_EQ(Paginas().size(), 1U);
    const print::RecordedPage pagina = Paginas()[0];
    // The front is recorded on A5 landscape, while the printer is left at Letter portrait
    // afterwards.
    EXPECT_EQ(pagina.setup.paperSize, print::paper::A5);
    EXPECT_EQ(pagina.setup.orientation, print::orientation::Landscape);
    EXPECT_EQ(printer.PaperSize(), print::paper::Letter);
    EXPECT_EQ(printer.Orientation(), print::orientation::Portrait);

    std::vector<std::string> esperadas = {"", "RETORNOS", ""};
    // The returns column is twelve identical rules of six underscores, a bar, then twelve
    // underscores.
    for (int i = 0; i < 12; ++i) esperadas.push_back("______|____________");
    for (const std::string linha :
         {"CLÍNICA VETERINÁRIA BICHO FELIZ", "Dra. Ana Luísa Prado", "CRMV-SP 12345", "Dr. João Carlos Reis",
          "CRMV-SP 23456", "Dr. Márcio Tavares", "CRMV-SP 34567", "", "", "Tobias", "", "Identif.: CHIP 9876", "",
          "CARTEIRA DE VACINAS", "", "Rua das Flores, 120 Campinas-SP", "Fone:(019) 3251-0000",
          "Consultas - Vacinas - Cirurgias - Banho -", " Tosa"})
        esperadas.push_back(linha);
    EXPECT_EQ(pagina.TextLines(), esperadas);

    // The first text and the clinic's name share y 820, and "RETORNOS" starts below them.
    EXPECT_EQ(pagina.Texts().front().y, 820);
    const print::TextCall& retornos = Texto(pagina, "RETORNOS");
    EXPECT_GT(retornos.y, 820);
    EXPECT_EQ(retornos.font.size, 20);
    EXPECT_EQ(Texto(pagina, "______|____________").x, 850);
    EXPECT_EQ(Texto(pagina, "CLÍNICA VETERINÁRIA BICHO FELIZ").y, 820);
    const print::TextCall& titulo = Texto(pagina, "CARTEIRA DE VACINAS");
    EXPECT_EQ(titulo.font.size, 14);
    EXPECT_TRUE(titulo.font.bold && titulo.font.italic);
    const double larguraPaisagem = pagina.setup.PrintableWidth();
    // The title is centred on the three-quarter mark of the landscape printable width, then
    // shifted 300: x = floor(0.75 * W - width / 2) + 300.
    EXPECT_EQ(titulo.x, std::floor(larguraPaisagem * 0.75 - titulo.width / 2) + 300);

    const print::PictureSize tamanho = print::MeasurePicture(pagina.Pictures().at(0).path);
    // The picture's measured width is scaled by 2540/1440 as the card scales it. The picture is
    // placed at floor(0.75 * W - scaled width / 4) + 150.
    const double largura = tamanho.width * 2540 / 1440;
    EXPECT_EQ(pagina.Pictures()[0].x, std::floor(0.75 * larguraPaisagem - largura / 4) + 150);
    // The animal's name starts 0.75 of the scaled picture height below the picture's top, floored.
    EXPECT_EQ(Texto(pagina, "Tobias").y, pagina.Pictures()[0].y + std::floor(0.75 * tamanho.height * 2540 / 1440));
}

TEST_F(VaccinationCardsTest, A5BackAsksEachFieldUntilItFits) {
    // A 45-character owner name, too long for its field, so the owner question is asked again.
    const std::string comprido = "ZIVED DA SILVA DE OLIVEIRA E SOUZA DOS SANTOS";
    tela.TextNascDia.SetText("");
    tela.TextNascMes.SetText("");
    tela.TextNascAno.SetText("");
    dialogs.ExpectMessage("Aguarde o término da impressão, posicione o papel e tecle [Ok].", ui::vbOK);
    // Each question offers the record's value as default. The second owner question is titled as a
    // retry and offers the rejected answer as its default.
    dialogs.ExpectInput("Proprietário:", comprido).WithTitle("Carteira de Vacinas").WithDefault("ZIVED DA SILVA");
    dialogs.ExpectInput("Proprietário:", "ZIVED D. SILVA")
        .WithTitle("Digite novamente, o texto está muito comprido.")
        .WithDefault(comprido);
    // Cancelling an answer prints the label with nothing after it, "End.: ".
    dialogs.ExpectInput("Endereço:", std::nullopt).WithDefault("rua das acácias, 45");
    dialogs.ExpectInput("Animal:", "TOBIAS").WithDefault("TOBIAS");
    dialogs.ExpectInput("Sexo:", "M").WithDefault("M");
    dialogs.ExpectInput("Espécie:", "Canina").WithDefault("Canina");
    dialogs.ExpectInput("Raça:", "POODLE TOY").WithDefault("POODLE TOY");
    dialogs.ExpectInput("Pelagem:", "Branca").WithDefault("Branca");
    // With the birth fields emptied, the default and the printed value are just "//".
    dialogs.ExpectInput("Nascimento:", "//").WithDefault("//");
    docs::MenuMod3_Click(tela);
    // Front then back, both on A5 landscape.
    ASSERT_EQ(Paginas().size(), 2U);
    const print::RecordedPage verso = Paginas()[1];
    EXPECT_EQ(verso.setup.paperSize, print::paper::A5);
    EXPECT_EQ(verso.setup.orientation, print::orientation::Landscape);
    EXPECT_EQ(verso.TextLines(), (std::vector<std::string>{"", "Prop.: ZIVED D. SILVA", "End.: ", "Animal: TOBIAS",
                                                           "Sexo: M", "Esp.: Canina", "Raça: POODLE TOY",
                                                           "Pel.: Branca", "Nasc.: //", "VACINAS APLICADAS", ""}));
    EXPECT_EQ(Texto(verso, "Sexo: M").x, 3795);
    EXPECT_EQ(Texto(verso, "Sexo: M").y, 1391);
    const print::TextCall& titulo = Texto(verso, "VACINAS APLICADAS");
    EXPECT_EQ(titulo.x, 1527);
    EXPECT_EQ(titulo.y, 3002);
    EXPECT_TRUE(titulo.font.underline && titulo.font.bold);
    EXPECT_EQ(titulo.font.size, 16);
    const std::vector<print::LineCall> linhas = verso.Lines();
    // 5 + 6 + 10 lines. linhas[0] is a box reaching x 5670, y 2551. A second box starts at
    // linhas[11] at x 6236, where linhas[19] lies at 567 + 819 * 8 = 7119.
    ASSERT_EQ(linhas.size(), 5U + 6U + 10U);
    EXPECT_EQ(linhas[0].shape, print::Shape::Box);
    EXPECT_EQ(linhas[0].x2, 5670);
    EXPECT_EQ(linhas[0].y2, 2551);
    EXPECT_EQ(linhas[1].y1, 963);
    EXPECT_EQ(linhas[4].y1, 2154);
    EXPECT_EQ(linhas[5].y1, 3402);
    EXPECT_EQ(linhas[10].x1, 1982);
    EXPECT_EQ(linhas[11].shape, print::Shape::Box);
    EXPECT_EQ(linhas[11].x1, 6236);
    EXPECT_EQ(linhas[19].y1, 567 + 819 * 8);
    EXPECT_EQ(linhas[20].x1, 7541);
}

// With no printer, each question is queued once with a 200-character answer. A repeated ask for a
// too-long answer would not match the queue.
TEST_F(VaccinationCardsTest, A5CardWithoutPrinterAsksButNeverLoops) {
    print::RecordingPrinter ausente = print::RecordingPrinter::NotInstalled();
    print::CurrentPrinterScope escopo{ausente};
    dialogs.ExpectMessage("Aguarde o término da impressão, posicione o papel e tecle [Ok].", ui::vbOK);
    for (const char* pergunta :
         {"Proprietário:", "Endereço:", "Animal:", "Sexo:", "Espécie:", "Raça:", "Pelagem:", "Nascimento:"})
        dialogs.ExpectInput(pergunta, std::string(200, 'W'));
    docs::MenuMod3_Click(tela);
}

TEST_F(VaccinationCardsTest, ServicesLineSplitsAtTheLastBlankWithinFortyFour) {
    // Cases for DivideAvisoCabecalho, which splits at the last blank within the first 44
    // characters.
    const std::string quarentaEQuatro(44, 'a');
    // 29 'b', a blank at index 29, then 15 'c' make 45 characters. The split falls before the
    // blank, and the second part keeps it.
    const std::string trintaECinco = std::string(29, 'b') + " " + std::string(15, 'c');
    const std::vector<std::pair<std::string, std::pair<std::string, std::string>>> casos = {
        {"", {"", ""}},
        {quarentaEQuatro, {quarentaEQuatro, ""}},
        {trintaECinco, {std::string(29, 'b'), " " + std::string(15, 'c')}},
        {std::string(50, 'x'), {std::string(50, 'x'), ""}},
        {std::string(44, 'x') + " fim", {std::string(44, 'x') + " fim", ""}},
    };
    for (const auto& [aviso, linhas] : casos) EXPECT_EQ(docs::DivideAvisoCabecalho(aviso), linhas) << aviso;
}

// Each card printed through the real printer into PDF, on each paper it can be printed on,
// one after another as a user prints them, stays within the printable area.
TEST_F(VaccinationCardsTest, CardsStayOnThePaper) {
    // Each lambda queues the dialogs its routine raises and then calls it. versoA4 raises none,
    // and versoA5 asks the eight fields without the wait box.
    const auto a4 = [&] {
        dialogs.ExpectMessage("Utilize papel de tamanho A4. Ok?", ui::vbOK);
        dialogs.ExpectMessage("Imprimir o verso da Carteira?", ui::vbYes);
        docs::menuModelo2_Click(tela);
    };
    const auto a5 = [&] {
        dialogs.ExpectMessage("Aguarde o término da impressão, posicione o papel e tecle [Ok].", ui::vbOK);
        for (const char* pergunta :
             {"Proprietário:", "Endereço:", "Animal:", "Sexo:", "Espécie:", "Raça:", "Pelagem:", "Nascimento:"})
            dialogs.ExpectInput(pergunta, std::nullopt);
        docs::MenuMod3_Click(tela);
    };
    const auto descartavel = [&] { docs::MenuModelo1_Click(tela); };
    const auto versoA4 = [] { docs::MenuVersoModelo2_Click(); };
    const auto versoA5 = [&] {
        for (const char* pergunta :
             {"Proprietário:", "Endereço:", "Animal:", "Sexo:", "Espécie:", "Raça:", "Pelagem:", "Nascimento:"})
            dialogs.ExpectInput(pergunta, std::nullopt);
        docs::MenuVerso3_Click(tela);
    };
    PreencheClinicaExtensa();
    // Owner's fields as long as the record takes them.
    tela.TxtNome.SetText("MARIA APARECIDA DOS SANTOS OLIVEIRA DE SOUZA SILVA");
    tela.txtEndereco.SetText("RUA DOUTOR ANTONIO CASTRO PRADO, 12");
    tela.TxtBairro.SetText("JD CHAPADAO SUL");
    tela.TxtCidade.SetText("RIBEIRAO PRETO");
    // Per paper, the session gives 9 pages. The disposable card gives 1 each of three times, the
    // A4 card front and back 2, and the A5 back 1. The A4 back gives 1, and the A5 card front and
    // back 2.
    for (const int papel : {print::paper::A4, print::paper::Letter, print::paper::A5}) {
        PdfPrinterScope impressora(papel);
        const std::vector<std::function<void()>> sessao = {descartavel, a4, descartavel, versoA5,
                                                           versoA4,     a5, descartavel};
        for (const auto& imprime : sessao) imprime();
        const std::vector<InkedPage> paginas = impressora.Pages();
        EXPECT_EQ(paginas.size(), 9U);
        ExpectEveryPageOnItsPaper(paginas, "paper " + std::to_string(papel));
        // This string hides the lambda of the same name for the rest of the loop body; the session
        // has already run by here.
        const std::string descartavel = "Carteira de Vacinas - Descartável";
        // Fronts and backs are separate documents, so the A4 and A5 cards each add two names.
        EXPECT_EQ(
            impressora.DocumentNames(),
            (std::vector<std::string>{
                descartavel, "Carteira de Vacinas - Tamanho A4", "Carteira de Vacinas - Verso da Tamanho A4",
                descartavel, "Carteira de Vacinas - Verso da Tamanho A5", "Carteira de Vacinas - Verso da Tamanho A4",
                "Carteira de Vacinas - Tamanho A5", "Carteira de Vacinas - Verso da Tamanho A5", descartavel}));
    }
}

}  // namespace
