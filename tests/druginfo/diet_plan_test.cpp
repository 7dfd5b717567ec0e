/*
 * Tests druginfo::PlanoDieta, which turns a pet's weights and the feed's guaranteed levels into
 * the lines of an RTF weight-loss plan. It also tests the menu handler that asks for those six
 * numbers, writes the plan to C:\Impressos and opens it. The plan lists the feed's composition and
 * energy. It then gives, week by week, the weight and daily feed amounts in two columns, for 2%
 * and 1% loss per week, until the ideal weight is reached or week 60 ends. kCao is the dog case
 * that the other tests vary.
 */
#include "druginfo/diet_plan.h"
#include "druginfo_fixture.h"

#include "platform/fs/files.h"
#include "platform/fs/textfile.h"
#include "platform/shell/launcher.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/errors.h"
#include "platform/vb/text.h"

#include <algorithm>
#include <fstream>

namespace {

using druginfo::DadosDieta;
using druginfo::PlanoDieta;

const DadosDieta kCao{
    .caes = true, .pesoInicial = 20, .pesoIdeal = 15, .proteina = 26, .gordura = 8, .fibra = 6, .umidade = 12};

// Returns the index of the first line equal to texto, or linhas.size() when none matches, so
// callers must check it before indexing.
std::size_t Linha(const std::vector<std::string>& linhas, const std::string& texto) {
    return static_cast<std::size_t>(std::find(linhas.begin(), linhas.end(), texto) - linhas.begin());
}

TEST(PlanoDieta, DogWithTheDefaultFeed) {
    const std::vector<std::string> linhas = PlanoDieta(kCao);
    EXPECT_EQ(linhas[1], "\\par\\pard\\qc\\ul\\b\\fs16\\ DIETA DE EMAGRECIMENTO EM CÃES\\ulnone\\b0\\par\\pard\\par");
    EXPECT_EQ(linhas[3], "\\pard Proteína:      26% \\par");
    // 26 + 8 + 6 + 12 = 52, which leaves 100 − 52 = 48% carbohydrates.
    EXPECT_EQ(linhas[7], "\\pard Carbohidratos: 48% \\par");
    EXPECT_EQ(linhas[8], "\\pard Calorias:      327 Kcal/100g \\par");
    EXPECT_EQ(linhas[9], "\\pard Peso inicial:  20 kg \\par");
    EXPECT_EQ(linhas[10], "\\pard Peso ideal:    15 kg \\par\\pard\\par");
    EXPECT_EQ(linhas[11], "\\pard                       PERDA DE PESO: 2%    PERDA DE PESO: 1% \\par");
    EXPECT_EQ(linhas[12], "\\pard Semana nº 0 \\par");
    // Week 1 takes 2% and 1% off 20 kg, giving 19,60 and 19,80. Weights print with a decimal
    // comma, feed amounts with a point.
    EXPECT_EQ(linhas[13], "\\pard Peso:                   20,00 kg            20,00 kg\\par");
    EXPECT_EQ(linhas[14], "\\pard Qde. Ração para Manut.: 318.14 g/dia        318.14 g/dia\\par");
    EXPECT_EQ(linhas[15], "\\pard Qde. Ração para Emag.:  204.82 g/dia        204.82 g/dia\\par");
    EXPECT_EQ(linhas[16], "\\pard Semana nº 1\\par");
    EXPECT_EQ(linhas[17], "\\pard Peso:                   19,60 kg            19,80 kg\\par");
    EXPECT_EQ(linhas[18], "\\pard Qde. Ração para Manut.: 313.36 g/dia        315.75 g/dia\\par");
    EXPECT_EQ(linhas[19], "\\pard Qde. Ração para Emag.:  201.74 g/dia        203.28 g/dia\\par");

    // From week 15 the 2% column is below the ideal weight and stays blank.
    const std::size_t semana14 = Linha(linhas, "\\pard Semana nº 14\\par");
    // The first 50 characters are the 30-character Peso label plus the 20-character 2% column. At
    // week 14, 20 × 0.98^14 ≈ 15.07 kg is still shown.
    EXPECT_NE(vb::Left(linhas[semana14 + 1], 30 + 20), "\\pard Peso:                   " + std::string(20, ' '));
    const std::size_t semana15 = Linha(linhas, "\\pard Semana nº 15\\par");
    ASSERT_LT(semana15, linhas.size());
    // At week 15, 20 × 0.98^15 ≈ 14.77 kg is under the 15 kg ideal, so the column holds only
    // blanks.
    EXPECT_EQ(vb::Left(linhas[semana15 + 1], 30 + 20), "\\pard Peso:                   " + std::string(20, ' '));

    // Week 29 reaches the ideal weight: its heading is the last line.
    ASSERT_GE(linhas.size(), 2U);
    // The 1% column first falls below 15 kg at week 29 (20 × 0.99^29 ≈ 14.94 kg), and that week
    // gets only its heading before the closing brace.
    EXPECT_EQ(linhas[linhas.size() - 2], "\\pard Semana nº 29\\par");
    EXPECT_EQ(linhas.back(), "}");
}

TEST(PlanoDieta, CatFeedEnergy) {
    const DadosDieta gato{
        .caes = false, .pesoInicial = 6, .pesoIdeal = 5, .proteina = 31, .gordura = 8, .fibra = 7.5, .umidade = 12};
    // 100 − 31 − 8 − 7.5 − 12 = 41.5% carbohydrates, and the cat energy formula uses that value.
    EXPECT_DOUBLE_EQ(druginfo::Carboidratos(gato), 41.5);
    EXPECT_NEAR(druginfo::CaloriasDaRacao(gato), (5.65 * 31 + 9.4 * 8 + 4.15 * 41.5) * 0.99 - 162, 1e-9);
    const std::vector<std::string> linhas = PlanoDieta(gato);
    EXPECT_EQ(linhas[1], "\\par\\pard\\qc\\ul\\b\\fs16 DIETA DE EMAGRECIMENTO EM GATOS\\ulnone\\b0\\par\\pard\\par");
    EXPECT_EQ(linhas[5], "\\pard Fibra:         7,5% \\par");
}

TEST(PlanoDieta, IdealAtOrAboveTheStartGivesWeekZeroAndALoneHeading) {
    DadosDieta dados = kCao;
    dados.pesoIdeal = 20;
    const std::vector<std::string> linhas = PlanoDieta(dados);
    // The 18 lines are 12 header lines, the four week-0 lines, the week-1 heading and the closing
    // brace.
    ASSERT_EQ(linhas.size(), 18U);
    EXPECT_EQ(linhas[16], "\\pard Semana nº 1\\par");
}

TEST(PlanoDieta, APlanThatNeverArrivesStopsAfterWeekSixty) {
    DadosDieta dados = kCao;
    dados.pesoIdeal = 1;
    const std::vector<std::string> linhas = PlanoDieta(dados);
    // A 1 kg ideal is never reached, so the loop stops: 12 header lines, week 0 and weeks 1–60 at
    // four lines each, and the brace make 257 in all.
    EXPECT_EQ(linhas.size(), 12 + 4 + 60 * 4 + 1U);
    EXPECT_EQ(linhas[linhas.size() - 5], "\\pard Semana nº 60\\par");
}

TEST(PlanoDieta, FeedWithoutEnergyOrNegativeDogWeightFails) {
    DadosDieta semEnergia = kCao;
    semEnergia.proteina = 0;
    semEnergia.gordura = 0;
    semEnergia.fibra = 0;
    semEnergia.umidade = 100;
    // Zero nutrients with 100% moisture leave the feed no energy, and that plan is expected to
    // raise vb::RuntimeError, as is a negative dog weight.
    EXPECT_THROW(PlanoDieta(semEnergia), vb::RuntimeError);
    DadosDieta negativo = kCao;
    negativo.pesoInicial = -5;
    EXPECT_THROW(PlanoDieta(negativo), vb::RuntimeError);
}

class MenuDietaTest : public DrugInfoTest {
protected:
    // Creates the output folder and a WORDPAD.EXE file under Program Files\Acessórios before the
    // menu runs. The tests check only the launched arguments.
    MenuDietaTest() {
        fs::MkDir("C:\\Impressos");
        fs::MkDir("C:\\Program Files");
        fs::MkDir("C:\\Program Files\\Acessórios");
        std::ofstream(root.Drive('C') / "Program Files" / "Acessórios" / "WORDPAD.EXE") << "x";
    }

    void Responde(const std::vector<std::pair<std::string, std::optional<std::string>>>& respostas) {
        for (const auto& [pergunta, resposta] : respostas) dialogs.ExpectInput(pergunta, resposta);
    }

    shell::RecordingLauncher launcher;
    shell::ScopedLauncher usaLauncher{launcher};
};

TEST_F(MenuDietaTest, AsksSixNumbersWritesTheDocumentAndOpensIt) {
    dialogs.ExpectInput("Peso do Animal:", "20").WithTitle("Informe o peso do animal");
    dialogs.ExpectInput("Ideal:", "15").WithTitle("Informe o peso do ideal do animal");
    dialogs.ExpectInput("Proteína%:", "26").WithTitle("Níveis de garantia da ração").WithDefault("26");
    dialogs.ExpectInput("Gordura%:", "8").WithDefault("8");
    dialogs.ExpectInput("Fibra%:", "6").WithDefault("6");
    dialogs.ExpectInput("Umidade%:", "12").WithDefault("12");
    // true selects the dog prompts, whose feed defaults match kCao's levels.
    druginfo::MenuDieta_Click(true);

    fs::TextFile documento("C:\\Impressos\\DietaEmagrecimento.rtf", fs::TextFile::Mode::Input);
    const std::string texto = documento.ReadToEnd();
    // The file opens with an RTF header that declares code page 1252, and each stored line ends in
    // CR LF.
    EXPECT_EQ(texto.find("{\\rtf1\\ansi\\ansicpg1252"), 0U);
    EXPECT_NE(texto.find("\\pard Calorias:      327 Kcal/100g \\par\r\n"), std::string::npos);
    EXPECT_EQ(vb::Right(texto, 3), "}\r\n");
    ASSERT_EQ(launcher.Started().size(), 1U);
    EXPECT_EQ(launcher.Started()[0].arguments, std::vector<std::string>{"C:\\Impressos\\DietaEmagrecimento.RTF"});
    // Accented letters are single Windows-1252 bytes on disk.
    std::ifstream bruto(root.Drive('C') / "Impressos" / "DietaEmagrecimento.rtf", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(bruto)), {});
    // The literal is split because a \x escape swallows every hex digit after it, and E is a hex
    // digit.
    EXPECT_NE(bytes.find("EM C\xC3"
                         "ES"),
              std::string::npos);
}

TEST_F(MenuDietaTest, CatDefaultsAndACancelStopsWithTheErrorDescription) {
    dialogs.ExpectInput("Peso do Animal:", "6");
    dialogs.ExpectInput("Ideal:", "5");
    dialogs.ExpectInput("Proteína%:", "31").WithDefault("31");
    // A nullopt answer is a cancelled box. The handler then shows the type-mismatch description
    // and stops before writing or launching anything.
    dialogs.ExpectInput("Gordura%:", std::nullopt).WithDefault("8");
    dialogs.ExpectMessage(vb::ErrorDescription(vb::err::TypeMismatch))
        .WithTitle("MenuDieta_Click")
        .WithStyle(ui::vbInformation);
    druginfo::MenuDieta_Click(false);
    EXPECT_FALSE(fs::FileExists("C:\\Impressos\\DietaEmagrecimento.rtf"));
    EXPECT_TRUE(launcher.Started().empty());
}

}  // namespace
