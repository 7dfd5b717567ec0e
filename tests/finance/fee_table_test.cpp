/*
 * Tests the TabelaHonorarios window and the helpers that format items and values for print and for
 * the file. The window loads 99 item lines and then 99 value lines from the table file. The user
 * can edit, readjust, insert and delete rows, save after a confirmation, and print an RTF file
 * that opens in the text editor. The fixture creates the table folder, the print folder and an
 * empty editor file, and records launches instead of running programs. Tests write tables with
 * EscreveTabela, open the window with Abre and finish through Fecha, which answers the save
 * prompt.
 */
#include "finance/fee_table.h"
#include "finance_fixture.h"

#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/textfile.h"
#include "platform/shell/launcher.h"
#include "platform/ui/dialogs.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using finance::TabelaHonorarios;

class FeeTableTest : public FinanceTest {
protected:
    // An empty file stands at the editor path set in the clinic data, so the print test has
    // something to open. Removing the kzn folder makes saves fail with path not found.
    FeeTableTest() {
        std::filesystem::create_directories(root.ProgramFolder() / "kzn");
        fs::MkDir("C:\\Impressos");
        fs::TextFile("C:\\EDITOR.EXE", fs::TextFile::Mode::Output).Close();
        common::Modulo().DadosClinica.EditorTexto = "C:\\EDITOR.EXE";
    }

    // A table file of item lines and value lines, as given.
    static void EscreveTabela(const std::vector<std::string>& itens, const std::vector<std::string>& valores) {
        // Writes exactly the given lines with no padding, so tests can feed short, empty or
        // unpadded tables.
        fs::TextFile arquivo(TabelaHonorarios::ArquivoTabela(), fs::TextFile::Mode::Output);
        for (const std::string& linha : itens) arquivo.PrintLine(linha);
        for (const std::string& linha : valores) arquivo.PrintLine(linha);
        arquivo.Close();
    }

    // Reads raw bytes through the host path, so line ends and the one-byte encoding can be
    // checked; Linhas does not show either.
    static std::string Bytes(const std::string& caminho) {
        std::ifstream arquivo(fs::HostPath(caminho), std::ios::binary);
        std::ostringstream texto;
        texto << arquivo.rdbuf();
        return texto.str();
    }

    // Reads with the platform text reader until end of file. Trailing padding stays in each line,
    // as the saved item lines show.
    static std::vector<std::string> Linhas(const std::string& caminho) {
        fs::TextFile arquivo(caminho, fs::TextFile::Mode::Input);
        std::vector<std::string> linhas;
        while (!arquivo.AtEnd()) linhas.push_back(arquivo.LineInput());
        return linhas;
    }

    TabelaHonorarios& Abre() {
        TabelaHonorarios& janela = ui::App().Window<TabelaHonorarios>();
        janela.Show();
        return janela;
    }

    // Gives the chosen answer to the save prompt on close and requires the window to unload.
    // Closed windows are then released, so a later Abre in the same test loads the table again.
    void Fecha(TabelaHonorarios& janela, ui::MsgBoxResult resposta) {
        dialogs.ExpectMessage("Salvar as alterações na tabela?", resposta)
            .WithTitle("Confirmação de dados")
            .WithStyle(ui::vbYesNo | ui::vbQuestion);
        janela.ComandoFechar.UserClick();
        EXPECT_FALSE(janela.IsLoaded());
        ui::App().ReleaseClosedWindows();
    }

    // Declared before scopedLauncher because members are built in declaration order, and the scope
    // is built from this recorder.
    shell::RecordingLauncher launcher;
    shell::ScopedLauncher scopedLauncher{launcher};
};

std::vector<std::string> Repetido(std::size_t vezes, const std::string& texto) {
    return std::vector<std::string>(vezes, texto);
}

// With no file, each row shows the padded default: items are 24 characters and values 9. Saving
// writes 99 item lines of 24 plus CRLF (2574 bytes) and 99 value lines of 9 plus CRLF (1089
// bytes), 3663 bytes in all. The first value line therefore starts at 99 × 26. Reopening shows the
// text without its padding.
TEST_F(FeeTableTest, WithoutAFileTheDefaultTableIsShownAndSavingCreatesTheFile) {
    dialogs.ExpectMessage("Nao Existe o arquivo").WithStyle(ui::vbOKOnly);
    TabelaHonorarios& janela = Abre();
    EXPECT_EQ(janela.Caption(), "Tabela de Honorários");
    EXPECT_EQ(janela.Item[98].Text(), "ITEM DE SERVIÇO         ");
    EXPECT_EQ(janela.Valor[0].Text(), "0,00     ");
    janela.Item[0].SetText("CONSULTA");
    janela.Valor[0].SetText("1.234,56");
    Fecha(janela, ui::vbYes);

    const std::string bytes = Bytes(TabelaHonorarios::ArquivoTabela());
    EXPECT_EQ(bytes.size(), 3663U);
    EXPECT_EQ(bytes.substr(0, 26), "CONSULTA                \r\n");
    // "Ç" is one byte in the file's code page.
    EXPECT_EQ(bytes.substr(26, 26), "ITEM DE SERVI\xC7O         \r\n");
    EXPECT_EQ(bytes.substr(99 * 26, 11), "1.234,56 \r\n");

    TabelaHonorarios& outra = Abre();
    EXPECT_EQ(outra.Item[0].Text(), "CONSULTA");
    EXPECT_EQ(outra.Valor[0].Text(), "1.234,56");
    EXPECT_EQ(outra.Item[1].Text(), "ITEM DE SERVIÇO");
    Fecha(outra, ui::vbNo);
}

// With the folder gone, both the save button and closing report path not found, each under its own
// routine title. A failed save on close keeps the window loaded, and answering no then closes it.
TEST_F(FeeTableTest, ASaveThatCannotWriteIsReportedAndClosingKeepsTheEdits) {
    std::filesystem::remove_all(root.ProgramFolder() / "kzn");
    dialogs.ExpectMessage("Nao Existe o arquivo");
    TabelaHonorarios& janela = Abre();
    dialogs.ExpectMessage("Salvar as alterações na tabela?", ui::vbYes);
    dialogs.ExpectMessage("Aviso: " + vb::ErrorDescription(vb::err::PathNotFound))
        .WithTitle("Rotina Command1_Click")
        .WithStyle(ui::vbCritical);
    janela.Command1.UserClick();

    dialogs.ExpectMessage("Salvar as alterações na tabela?", ui::vbYes);
    dialogs.ExpectMessage("Aviso: " + vb::ErrorDescription(vb::err::PathNotFound)).WithTitle("Rotina Form_Unload");
    janela.ComandoFechar.UserClick();
    EXPECT_TRUE(janela.IsLoaded());
    Fecha(janela, ui::vbNo);
}

// Item lines alone leave every value box empty. Saving writes an empty item as * padded to 24 and
// an empty value as 0,00 padded to 9, giving 198 lines, and the * also appears in the box.
TEST_F(FeeTableTest, MissingValuesLoadEmptyAndEmptyBoxesAreSavedAsStarAndZero) {
    std::vector<std::string> itens = Repetido(99, "VACINA");
    itens[1] = "";
    EscreveTabela(itens, {});
    TabelaHonorarios& janela = Abre();
    EXPECT_EQ(janela.Item[0].Text(), "VACINA");
    EXPECT_EQ(janela.Valor[0].Text(), "");
    dialogs.ExpectMessage("Salvar as alterações na tabela?", ui::vbYes);
    janela.Command1.UserClick();
    EXPECT_EQ(janela.Item[1].Text(), "*");
    const std::vector<std::string> linhas = Linhas(TabelaHonorarios::ArquivoTabela());
    ASSERT_EQ(linhas.size(), 198U);
    EXPECT_EQ(linhas[1], "*                       ");
    EXPECT_EQ(linhas[100], "0,00     ");
    Fecha(janela, ui::vbNo);
}

// Fewer than 99 item lines are reported, and no box is filled, not even the first.
TEST_F(FeeTableTest, AShortFileIsReportedAndLeavesTheBoxesEmpty) {
    EscreveTabela(Repetido(50, "X"), {});
    dialogs.ExpectMessage("Nao foi possível carregar os itens.");
    TabelaHonorarios& janela = Abre();
    EXPECT_EQ(janela.Item[0].Text(), "");
    Fecha(janela, ui::vbNo);
}

// A 10% readjust multiplies each value by 1,1, shown unformatted: 35,00 becomes 38,5, 1.234,56
// becomes 1358,016 and 1,00 becomes 1,1. The emptied fourth box raises a type mismatch that stops
// the loop, so the fifth keeps 1,00. Entering a box formats it, giving 38,50. The index box drops
// the letter from 1a0.
TEST_F(FeeTableTest, ReadjustingRaisesEveryValueUntilOneCannotBeRead) {
    std::vector<std::string> valores = Repetido(99, "1,00");
    valores[0] = "35,00";
    valores[1] = "1.234,56";
    EscreveTabela(Repetido(99, "ITEM"), valores);
    TabelaHonorarios& janela = Abre();
    janela.Valor[3].SetText("");
    Digita(janela.IndiceAtualizacao, "1a0");
    EXPECT_EQ(janela.IndiceAtualizacao.Text(), "10");
    dialogs.ExpectMessage("Aviso: Tipos incompatíveis").WithTitle("Rotina ComandoAtualizar_Click");
    janela.ComandoAtualizar.UserClick();
    EXPECT_EQ(janela.Valor[0].Text(), "38,5");
    EXPECT_EQ(janela.Valor[1].Text(), "1358,016");
    EXPECT_EQ(janela.Valor[2].Text(), "1,1");
    EXPECT_EQ(janela.Valor[4].Text(), "1,00");
    janela.UserFocus(janela.Valor[0]);
    EXPECT_EQ(janela.Valor[0].Text(), "38,50");

    // A percentage of 0 changes nothing.
    Digita(janela.IndiceAtualizacao, "0");
    janela.ComandoAtualizar.UserClick();
    EXPECT_EQ(janela.Valor[1].Text(), "1358,016");
    Fecha(janela, ui::vbNo);
}

// Inserting at a row shifts every item down one and drops the last, leaving the row empty with
// 0,00. Declining the insert offers deletion instead, which shifts later items up and empties the
// last row. The prompts name the row's number and its current item. The menu entry only explains
// the double click.
TEST_F(FeeTableTest, InsertingAndDeletingLines) {
    std::vector<std::string> itens;
    for (int linha = 1; linha <= 99; ++linha) itens.push_back("ITEM " + std::to_string(linha));
    EscreveTabela(itens, Repetido(99, "5,00"));
    TabelaHonorarios& janela = Abre();
    const int pergunta = ui::vbYesNo | ui::vbQuestion;

    dialogs.ExpectMessage("Deseja INSERIR um item na linha 1 (ITEM 1)?", ui::vbYes)
        .WithTitle("INSERIR ou EXCLUIR item")
        .WithStyle(pergunta);
    dialogs.ExpectMessage("A inserção de um item causa a exclusão do último item. Deseja continuar?", ui::vbYes)
        .WithTitle("Adicionar item na linha (ITEM 1) - nº1");
    janela.Item[0].UserDblClick();
    EXPECT_EQ(janela.Item[0].Text(), "");
    EXPECT_EQ(janela.Valor[0].Text(), "0,00");
    EXPECT_EQ(janela.Item[1].Text(), "ITEM 1");
    EXPECT_EQ(janela.Item[98].Text(), "ITEM 98");

    dialogs.ExpectMessage("Deseja INSERIR um item na linha 99 (ITEM 98)?", ui::vbNo);
    dialogs.ExpectMessage("Deseja EXCLUIR (ITEM 98)?", ui::vbYes).WithTitle("Excluir item da linha 99");
    janela.Item[98].UserDblClick();
    EXPECT_EQ(janela.Item[98].Text(), "");
    EXPECT_EQ(janela.Item[97].Text(), "ITEM 97");

    dialogs.ExpectMessage("Deseja INSERIR um item na linha 2 (ITEM 1)?", ui::vbNo);
    dialogs.ExpectMessage("Deseja EXCLUIR (ITEM 1)?", ui::vbYes);
    janela.Item[1].UserDblClick();
    EXPECT_EQ(janela.Item[1].Text(), "ITEM 2");

    dialogs.ExpectMessage("Dê um duplo click na linha desejada")
        .WithTitle("Adicionar linha em branco")
        .WithStyle(ui::vbInformation);
    janela.MenuInserir.Choose();
    Fecha(janela, ui::vbNo);
}

// Items print as 24 characters padded with dots, while the empty and one-letter items print as
// spaces. A leading < marks an underlined bold italic heading, and longer text is cut. Braces are
// escaped after the padding has counted the three visible characters. Values print rounded with
// thousand dots in 9 characters, zero and empty print as spaces, and 100000 is cut to 100.000,0.
// File values lose thousand dots and spaces and round to two decimals; 12345678,9 gives 12345679.
TEST_F(FeeTableTest, PrintFieldsAndValuesKeptWithinTheirWidth) {
    const std::vector<std::pair<std::string, std::string>> itens = {
        {"", std::string(24, ' ')},
        {"X", std::string(24, ' ')},
        {"CONSULTA", "CONSULTA................"},
        {"<CIRURGIAS", " \\ul\\b\\i <CIRURGIAS.............. \\ulnone\\b0\\i0 "},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRSTUVWX"},
        {"{A}", "\\{A\\}....................."},
    };
    for (const auto& [item, impresso] : itens) EXPECT_EQ(finance::ItemImpresso(item), impresso) << item;

    const std::vector<std::pair<std::string, std::string>> valores = {
        {"0,00", "         "},     {"", "         "},       {"38,5", "38,50    "},
        {"1358,016", "1.358,02 "}, {"100000", "100.000,0"},
    };
    for (const auto& [valor, impresso] : valores) EXPECT_EQ(finance::ValorImpresso(valor), impresso) << valor;

    const std::vector<std::pair<std::string, std::string>> arquivo = {
        {"1.234,56", "1.234,56"},
        {"100.000,00", "100000,00"},
        {"1358,01666", "1358,02"},
        {"12345678,9", "12345679"},
        {" 5 ", "5"},
    };
    for (const auto& [valor, gravado] : arquivo) EXPECT_EQ(finance::ValorParaArquivo(valor), gravado) << valor;
}

// The RTF file has nine header lines, then one line per row and a closing line. The heading row
// keeps 12 spaces where a value would go (3 + 9), and zero values print as spaces. The title
// carries the fixture's date. Exactly one launch is recorded.
TEST_F(FeeTableTest, ThePrintIsAnA5DocumentInTwoColumnsOpenedInTheEditor) {
    std::vector<std::string> itens = Repetido(99, "");
    itens[0] = "<CIRURGIAS";
    itens[1] = "CASTRAÇÃO";
    std::vector<std::string> valores = Repetido(99, "0,00");
    valores[1] = "350";
    EscreveTabela(itens, valores);
    TabelaHonorarios& janela = Abre();
    janela.MenuImprimir.Choose();

    const std::vector<std::string> linhas = Linhas("C:\\Impressos\\tabela.rtf");
    ASSERT_EQ(linhas.size(), 9U + 99U + 1U);
    EXPECT_EQ(linhas[0], "{\\rtf1\\ansi \\deff4\\deflang1033");
    EXPECT_NE(linhas[5].find("\\paperw8392\\paperh11907"), std::string::npos);
    EXPECT_NE(linhas[5].find("\\cols2\\colsx709"), std::string::npos);
    EXPECT_EQ(linhas[7],
              "\\s15\\qc\\widctlpar\\tqc\\tx4320\\tqr\\tx8640 \\f4\\fs20\\lang1046 {\\ul TABELA DE HONOR\\'c1RIOS - "
              "14/03/2007 \\par }");
    EXPECT_EQ(linhas[8].substr(0, 6), "\\par }");
    EXPECT_EQ(linhas[9], " \\ul\\b\\i <CIRURGIAS.............. \\ulnone\\b0\\i0 " + std::string(12, ' ') + "\\par ");
    EXPECT_EQ(linhas[10], "CASTRAÇÃO...............   350,00   \\par ");
    EXPECT_EQ(linhas[11], std::string(24, ' ') + "   " + std::string(9, ' ') + "\\par ");
    EXPECT_EQ(linhas.back(), "}}");

    ASSERT_EQ(launcher.Started().size(), 1U);
    Fecha(janela, ui::vbNo);
}

}  // namespace
