/*
 * Drives the cattle window's certificate, prescription and report menus against a freshly created
 * herd database, then compares the RTF files written under C:\IMPRESSOS with expected text. The
 * fixture fixes today's date, fills the clinic settings, creates the database and records program
 * launches instead of starting them. Each fixture test adds rows through Add or AddAnimal, opens
 * the window on one animal with OpenOn, chooses a menu and reads the output decoded from cp1252.
 * The pure helpers for titre reading, fixed-width rows, report cells and calving intervals are
 * checked directly, without the fixture.
 */
#include "livestock/cattle_window.h"
#include "livestock/herd_certificates.h"
#include "livestock/herd_database.h"
#include "livestock/herd_reports.h"

#include "common/clinic_settings.h"
#include "common/documents/rtf_services.h"
#include "common/module_state.h"
#include "platform/db/database.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/textfile.h"
#include "platform/shell/launcher.h"
#include "platform/ui/ui_fixture.h"
#include "platform/vb/clock.h"
#include "platform/vb/codec.h"
#include "platform/vb/datetext.h"
#include "platform/vb/datetime.h"
#include "platform/vb/text.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using livestock::frmTelaBovi;
using livestock::InterpretaTitulo;
namespace caixa = livestock::caixa;

// Each titre is read with both flag values. In the middle range false reads one grade higher than
// true: 1:50 is SUSPEITO against NEGATIVO, and 1:100 is POSITIVO against SUSPEITO. "1:050" and
// "1:50" give different results, so the reading depends on the text and not only on its numeric
// value. A lone blank reads NEGATIVO, while " : ", an empty string and a Null Variant all give
// empty text.
TEST(CertificateRules, TitreReadOnTheColumnOfTheAnimalsVaccination) {
    struct Case {
        vb::Variant titulo;
        std::string estrita, branda;
    };
    for (const Case& c : std::vector<Case>{{std::string("1:25"), "NEGATIVO", "NEGATIVO"},
                                           {std::string("1:050"), "SUSPEITO", ""},
                                           {std::string("1:50"), "SUSPEITO", "NEGATIVO"},
                                           {std::string("1:100"), "POSITIVO", "SUSPEITO"},
                                           {std::string("1:400"), "POSITIVO", "POSITIVO"},
                                           {std::string(" "), "NEGATIVO", "NEGATIVO"},
                                           {std::string(" : "), "", ""},
                                           {std::string(""), "", ""},
                                           {vb::Variant(), "", ""}}) {
        EXPECT_EQ(InterpretaTitulo(c.titulo, false), c.estrita);
        EXPECT_EQ(InterpretaTitulo(c.titulo, true), c.branda);
    }
}

TEST(CertificateRules, RowsInFixedColumns) {
    // Columns are fixed width: number 6, name 16, sex 5, breed 16, age 6, titre 8 and result 13.
    // 123456 is cut to "12345", "F" prints as "FEM" and the missing breed stays blank.
    EXPECT_EQ(livestock::LinhaExame(vb::Variant(123456.0), std::string("MIMOSA"), std::string("F"), vb::Variant(), 3,
                                    std::string("1:100"), "POSITIVO"),
              "12345 MIMOSA          FEM                  3 a   1:100   POSITIVO     ");
    // Braces are escaped for RTF after the name is padded, so "A{B}" takes 12 pad spaces and the
    // line grows by two. "M" prints as "MASC", and the missing age and titre leave their columns
    // blank, giving 40 trailing spaces after "GIR".
    EXPECT_EQ(livestock::LinhaExame(vb::Variant(7.0), std::string("A{B}"), std::string("M"), std::string("GIR"),
                                    std::nullopt, vb::Variant(), ""),
              "7     A\\{B\\}            MASC GIR" + std::string(40, ' '));
    // The ordinal takes two characters after a leading space and the number takes five. An empty
    // name leaves nothing between the tabs, and 123 is cut to " 12. ".
    EXPECT_EQ(livestock::LinhaVacinada(1, vb::Variant(12.0), vb::Variant(), std::string("GIR")),
              " 1 . 12   \\tab  \\tab\\tab GIR \\par");
    EXPECT_EQ(livestock::LinhaVacinada(123, vb::Variant(12.0), std::string("X"), std::string("GIR")).substr(0, 5),
              " 12. ");
}

class CertificatesTest : public UiTest {
protected:
    // The success message must be queued before CriarBancoRebanho, because that call shows it
    // while creating the database.
    CertificatesTest() {
        app.SetTitle("Gradix");
        common::ReiniciaModulo();
        common::DadosPadrao();
        common::Modulo().DadosClinica.CidadeClinica = "Uberaba";
        common::Modulo().DadosClinica.NomeVeterinario1 = "Dra. Ana";
        common::Modulo().DadosClinica.CrmvVeterinario1 = "CRMV-MG 123";
        // The database folder needs its trailing backslash, because file names are appended to it
        // directly.
        common::Modulo().DiretorioBanco = fs::AppPath() + "\\";
        fs::MkDir("C:\\IMPRESSOS");
        // Only the parent folders and an empty file are created at this host path. Nothing is
        // written into the file.
        const std::filesystem::path wordpad = fs::HostPath("C:\\Program Files\\Acessórios\\WORDPAD.EXE");
        std::filesystem::create_directories(wordpad.parent_path());
        std::ofstream(wordpad) << "";
        dialogs.ExpectMessage("Arquivos criados com sucesso.");
        livestock::CriarBancoRebanho();
    }
    ~CertificatesTest() override { common::ReiniciaModulo(); }

    // Opens the database for each call, so rows added earlier are always committed before a window
    // reads them. Fields not named stay at their defaults.
    static void Add(const char* table, const std::vector<std::pair<const char*, vb::Variant>>& values) {
        db::Database banco = db::Database::Open(fs::AppPath() + "\\GRADIX.MDB");
        db::Recordset rows = banco.OpenRecordset(table);
        rows.AddNew();
        for (const auto& [field, value] : values) rows[field] = value;
        rows.Update();
    }
    static void AddAnimal(const std::string& dono, const std::string& fazenda, double numero, const std::string& nome,
                          const std::string& exame, const std::string& titulo, bool vacinada,
                          const std::string& vacina) {
        Add("Bovinos", {{"NOMEPROPRI", dono},
                        {"FAZENDA", fazenda},
                        {"Numero", numero},
                        {"NOMEANIMAL", nome},
                        {"SEXO", std::string("F")},
                        {"RACABOVINO", std::string("GIR")},
                        {"NASCIMENTO", std::string("10/05/2020")},
                        {"DATABRUCEL", exame},
                        {"RESBRUCELO", titulo},
                        {"VACBRUCELO", vacinada},
                        {"DTVACBRUCEL", vacina}});
    }
    // Reads raw bytes and decodes them from cp1252, so accented text in the RTF compares equal to
    // the UTF-8 literals.
    static std::string Read(const std::string& path) {
        std::ifstream file(fs::HostPath(path), std::ios::binary);
        return vb::DecodeCp1252(std::string(std::istreambuf_iterator<char>(file), {}));
    }
    // The head that the shared RTF service writes for the exam certificate.
    static std::string Head() {
        {
            // The inner scope closes the text file before it is read back. Without it, the read
            // could miss unflushed output.
            fs::TextFile head("C:\\cabeca.rtf", fs::TextFile::Mode::Output);
            common::IniciaRtf(head, true, true, true, true, true, common::papel::Carta);
        }
        return Read("C:\\cabeca.rtf");
    }

    // Setting the combo text while search-by-name is selected loads that animal into the window's
    // fields, as the assert in the exam test checks.
    frmTelaBovi& OpenOn(const std::string& nome) {
        auto& janela = app.Window<frmTelaBovi>();
        janela.Show();
        janela.OpcaoNome.SetValue(true);
        janela.ComboLocalizar.SetText(nome);
        return janela;
    }

    // Fixes today at 12 December 2026 for every test. This is the date that the vaccination
    // certificate and the health report print.
    vb::ScopedClock clock{vb::DateSerial(2026, 12, 12)};
    shell::RecordingLauncher launcher;
    // Declared after launcher, so the recorder exists before program launches are routed to it and
    // outlives that routing.
    shell::ScopedLauncher useLauncher{launcher};
};

// Only rows with the opened animal's owner, farm and exam date are listed. The other owner, the
// blank exam date and the other farm are left out, giving 2 bovinos. The certificate is dated on
// the exam day, 5 November, not on today.
TEST_F(CertificatesTest, ExamCertificateListsTheHerdExaminedThatDay) {
    Add("Proprietarios",
        {{"NOMEPROPRI", std::string("D'ÁVILA")}, {"Cidade", std::string("Prata")}, {"ESTADO", std::string("MG")}});
    AddAnimal("OUTRO", "BOA VISTA", 1, "ALHEIA", "05/11/2026", "1:200", false, "");
    AddAnimal("D'ÁVILA", "BOA VISTA", 12, "MIMOSA", "05/11/2026", "1:100", false, "");
    AddAnimal("D'ÁVILA", "BOA VISTA", 13, "ESTRELA", "05/11/2026", "1:100", true, "01/02/2026");
    AddAnimal("D'ÁVILA", "BOA VISTA", 14, "BONECA", "", "1:200", false, "");
    AddAnimal("D'ÁVILA", "SANTA FÉ", 15, "FORA", "05/11/2026", "1:200", false, "");
    auto& janela = OpenOn("MIMOSA");
    ASSERT_EQ(janela.txtFields[caixa::DataBrucelose].Text(), "05/11/2026");

    // The antigen answer is printed after "Antigeno utilizado:". The cancelled collector input
    // (nullopt) leaves that line empty.
    dialogs.ExpectInput("INSTITUTO BIOLÓGICO Nº:", "IB-7").WithTitle("Antígeno Utilizado");
    dialogs.ExpectInput("Sangue coletado por:", std::nullopt).WithTitle("Coleta de Sangue");
    janela.MenuAtestado.Choose();

    // ESTRELA is vaccinated and reads SUSPEITO at 1:100, while unvaccinated MIMOSA reads POSITIVO.
    // Born in May 2020, both show 6 years. The city and state come from the Proprietarios row.
    const std::string expected =
        Head() +
        "\r\n"
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fcharset0 Courier "
        "New;}{\\f1\\fnil\\fcharset0 "
        "Times New Roman;}}\r\n"
        "\\viewkind4\\uc1\\pard\\f0\\fs20\\par\r\n"
        "\\pard\\qc\\ul\\b ATESTADO DE EXAME DE BRUCELOSE\\ulnone\\b0\\par\r\n"
        "\\pard\\par\r\n"
        "\\par\r\n"
        "Uberaba, 5 de novembro de 2026\r\n"
        "\\par\\par\\par\r\n"
        "Atesto haver feito soroaglutinação rápida para diagnóstico de brucelose no soro de 2 bovinos da fazenda "
        "BOA VISTA de propriedade do Sr. D'ÁVILA no município de Prata-MG, conforme relação abaixo: \\par\r\n"
        "N\\'ba    Nome            Sexo Ra\\'e7a            Idade T\\'edtulo  Interpreta\\'e7\\'e3o\\par\r\n" +
        std::string(70, '*') +
        "\r\n"
        "12    MIMOSA          FEM  GIR             6 a   1:100   POSITIVO     \\Par\r\n"
        "13    ESTRELA         FEM  GIR             6 a   1:100   SUSPEITO     \\Par\r\n"
        "\\par\r\n" +
        std::string(70, '*') +
        "\r\n"
        "\\par\\par\\par\r\n"
        "Antigeno utilizado: IB-7\r\n"
        "\\par\\par Sangue Coletado por: \r\n"
        "\\par\\par\\par\r\n"
        "\\pard\\qc Dra. Ana\r\n"
        "\\par CRMV-MG 123\r\n"
        "\\par Médico Veterinário\r\n"
        "\\par\\pard\\f1\\par}\r\n"
        "}\r\n";
    EXPECT_EQ(Read("C:\\IMPRESSOS\\AtestadoExameBrucelose.rtf"), expected);
    ASSERT_EQ(launcher.Started().size(), 1U);
    // The written file is opened exactly once, with its path as the only argument.
    EXPECT_THAT(launcher.Started()[0].arguments, testing::ElementsAre("C:\\IMPRESSOS\\AtestadoExameBrucelose.rtf"));
}

// The municipality comes from the Fazendas row. Only animals with VACBRUCELO true are listed and
// numbered 1 and 2, so ESTRELA is skipped and the count reads 2. The certificate is dated today,
// 12 December.
TEST_F(CertificatesTest, VaccinationCertificateWithoutBrandListsTheVaccinatedHeifers) {
    Add("Fazendas", {{"NOMEPROPRI", std::string("SILVA")},
                     {"FAZENDA", std::string("BOA VISTA")},
                     {"MUNICIPIO", std::string("Prata")},
                     {"ESTADO", std::string("MG")}});
    AddAnimal("SILVA", "BOA VISTA", 12, "MIMOSA", "", "", true, "01/02/2026");
    AddAnimal("SILVA", "BOA VISTA", 13, "ESTRELA", "", "", false, "01/02/2026");
    AddAnimal("SILVA", "BOA VISTA", 14, "BONECA", "", "", true, "01/02/2026");
    auto& janela = OpenOn("MIMOSA");
    janela.MenuAtestVacSemMarca.Choose();

    const std::string expected =
        "{\\rtf\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 "
        "Arial;}{\\f1\\fnil\\fcharset0 "
        "Times New Roman;}}\r\n"
        "\\viewkind4\\uc1\\pard\\qc\\ul\\b\\f0\\fs24 ATESTADO DE VACINA\\'c7\\'c3O CONTRA "
        "BRUCELOSE\\b0\\ulnone\\par\r\n"
        "\\pard\\par\\par\\tab\\par\\par\\par\\par\r\n"
        "\\tab\\tab Atesto que foram vacinadas 2 (          ) bezerras contra brucelose de propriedade de \r\n"
        "SILVA  na propriedade BOA VISTA localizada no munic\\'edpio de Prata-MG. \\par\r\n"
        "\\par\\tab\\tab A vacina utilizada foi a B19, do laborat\\'f3rio (                ) partida n.\\'ba (   ) "
        "fabricada em (       ) e com validade at\\'e9 (     ), adquirida na (loja   )  no munic\\'edpio de  "
        "(            ).\\par\r\n"
        "\\par\\par\\par\\par\r\n"
        "\\b      N\\'ba\\tab Nome\\tab\\tab\\tab Ra\\'e7a \\b0\\par\r\n" +
        std::string(78, '_') +
        " \\par\r\n"
        " 1 . 12   \\tab MIMOSA\\tab\\tab GIR \\par\r\n"
        " 2 . 14   \\tab BONECA\\tab\\tab GIR \\par\r\n" +
        std::string(78, '_') +
        "\r\n"
        "\\Par\\par\\par Uberaba, 12 de dezembro de 2026\\par\\par\\par\r\n"
        "\\pard\\sl168\\slmult1\\up6\\par\\pard\\qc carimbo - 2 vias\\up0\\f1\\fs20\\par}\r\n";
    EXPECT_EQ(Read("C:\\IMPRESSOS\\AtVacBrucSemMarca.rtf"), expected);
}

// A blank exam date and a blank vaccination date are each refused with a plain message before any
// file is written. The branded certificate instead fails with a type mismatch, which is shown
// under the routine's name as a critical box.
TEST_F(CertificatesTest, InvalidDatesStopBeforeAnyFileAndFailuresAreShown) {
    AddAnimal("SILVA", "BOA VISTA", 12, "MIMOSA", "", "", false, "");
    auto& janela = OpenOn("MIMOSA");
    dialogs.ExpectMessage("A data do exame não é válida").WithTitle("Gradix").WithStyle(ui::vbOKOnly);
    janela.MenuAtestado.Choose();
    dialogs.ExpectMessage("A data da vacina não é válida").WithTitle("Gradix").WithStyle(ui::vbOKOnly);
    janela.MenuAtestVacSemMarca.Choose();
    dialogs.ExpectMessage("Tipos incompatíveis")
        .WithTitle("Ocorreu erro na rotina MenuAtMarcaFerro_Click")
        .WithStyle(ui::vbCritical);
    janela.MenuAtMarcaFerro.Choose();
    EXPECT_FALSE(fs::FileExists("C:\\IMPRESSOS\\AtestadoExameBrucelose.rtf"));
    EXPECT_FALSE(fs::FileExists("C:\\IMPRESSOS\\AtVacBrucMarcaFerro.rtf"));
    EXPECT_TRUE(launcher.Started().empty());
}

// Vaccinated in 2026, the animal is marked "V6". The certificate is dated on the vaccination day
// rather than on today.
TEST_F(CertificatesTest, BrandedCertificateCarriesTheYearsDigit) {
    AddAnimal("SILVA", "BOA VISTA", 12, "MIMOSA", "", "", true, "01/02/2026");
    auto& janela = OpenOn("MIMOSA");
    janela.MenuAtMarcaFerro.Choose();
    const std::string documento = Read("C:\\IMPRESSOS\\AtVacBrucMarcaFerro.rtf");
    EXPECT_THAT(documento, testing::HasSubstr("marcadas\\plain\\f0\\fs24  com V6 de propriedade de SILVA\r\n"
                                              " na propriedade BOA VISTA localizada"));
    EXPECT_THAT(documento, testing::HasSubstr("\\tab Uberaba, 1 de fevereiro de 2026\\par"));
    EXPECT_TRUE(documento.ends_with("\\par\\pard\\par\\par\\par\\par\\par\\pard\\qc\\par }\r\n"));
}

// The settings are changed after the window is open, and the file still shows them, so they are
// read when the menu is chosen. Braces in the address are escaped, and each value is padded with
// LSet to its width.
TEST_F(CertificatesTest, PrescriptionWrittenOnceFromTheSettingsThenKeptAsTheUserLeftIt) {
    AddAnimal("SILVA", "BOA VISTA", 12, "MIMOSA", "", "", true, "01/02/2026");
    auto& janela = OpenOn("MIMOSA");
    common::RegistroClinica& clinica = common::Modulo().DadosClinica;
    clinica.EnderecoClinica = "Rua {Um}";
    clinica.FoneClinica = "3333-4444";
    janela.MenuRecBruc.Choose();

    const std::string expected =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deftab1134{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Arial;}}\r\n"
        "\\viewkind4\\uc1\\pard\\qc\\lang1046\\b\\f0\\fs24 RECEITU\\'c1RIO PARA COMPRA DE VACINA CONTRA BRUCELOSE"
        "      n.\\'ba 0000\\par\r\n"
        "\\b0\\par\\par\\pard\\par\r\n"
        "M\\'e9dico Veterin\\'e1rio: " +
        vb::LSet("Dra. Ana", 35) +
        "\\par\\par\r\n"
        "Registro CDA Nº 0000-000/00 " +
        vb::LSet("CRMV-MG 123", 13) +
        "\\par\\par\r\n"
        "Finalidade: \\par\r\n"
        "\\pard\\li1704\\b\\fs20 Respons\\'e1bilidade t\\'e9cnica pela vacina\\'e7\\'e3o contra brucelose - Projeto de "
        "Controle e Erradica\\'e7\\'e3o da Brucelose e Tuberculose \\par\r\n"
        "\\pard\\b0\\fs24\\par\\par\r\n"
        "Endere\\'e7o: " +
        vb::LSet("Rua \\{Um\\}", 47) +
        "\\par\\par\r\n"
        "Telefone: " +
        vb::LSet("3333-4444", 15) +
        "    E-mail:\\par\\par\r\n"
        "Vacina B19 \\par\\par\r\n"
        "\\tab N\\'famero de doses 000 (               )\\par\r\n"
        "\\par\\par\\par\\par\\par\\par\\par\\tab Uberaba, 1 de fevereiro de 2026"
        "\\par\\par\\par\\par\\par\\par\\pard\\qc\\plain\\f0\\fs24 carimbo - 2 vias\\plain\\f0\\fs24\\pard\\qc\\par "
        "}\r\n";
    EXPECT_EQ(Read("C:\\IMPRESSOS\\RecVacBruc.rtf"), expected);

    { std::ofstream(fs::HostPath("C:\\IMPRESSOS\\RecVacBruc.rtf"), std::ios::binary) << "meu receitu\xe1rio"; }
    // Once the file exists it is opened as the user left it, even with the vaccination date
    // cleared. The second choice launches again, making two launches.
    janela.txtFields[caixa::DataVacinaBrucelose].SetText("");
    janela.MenuRecBruc.Choose();
    EXPECT_EQ(Read("C:\\IMPRESSOS\\RecVacBruc.rtf"), "meu receituário");
    EXPECT_EQ(launcher.Started().size(), 2U);

    // With the file gone and the date blank, building the file fails with a type mismatch and
    // nothing is written.
    fs::Kill("C:\\IMPRESSOS\\RecVacBruc.rtf");
    dialogs.ExpectMessage("Tipos incompatíveis").WithTitle("Ocorreu erro na rotina MenRecBruc_Click");
    janela.MenuRecBruc.Choose();
    EXPECT_FALSE(fs::FileExists("C:\\IMPRESSOS\\RecVacBruc.rtf"));
}

TEST_F(CertificatesTest, MonthlyReportOpensTheUsersSpreadsheet) {
    // The report is never generated. Only an existing spreadsheet is opened, and with neither file
    // present the user is told to create one.
    auto& janela = OpenOn("");
    dialogs.ExpectMessage("Crie primeiro o arquivo de relatório mensal C:\\IMPRESSOS\\RelatVacBruc.xls")
        .WithTitle("Gradix")
        .WithStyle(ui::vbOKOnly);
    janela.MenuRelatMensal.Choose();
    EXPECT_TRUE(launcher.Started().empty());

    // The upper-case name is found for the mixed-case path, so the file lookup ignores case.
    std::ofstream(fs::HostPath("C:\\IMPRESSOS\\RELATVACBRUC.XLS")) << "planilha";
    janela.MenuRelatMensal.Choose();
    std::ofstream(fs::HostPath("C:\\IMPRESSOS\\RelMensalVacBruc.sxc")) << "planilha";
    // With both files present the .sxc one is the file launched.
    janela.MenuRelatMensal.Choose();
    ASSERT_EQ(launcher.Started().size(), 2U);
    EXPECT_TRUE(launcher.Started()[0].arguments.back().ends_with("RELATVACBRUC.XLS"));
    EXPECT_TRUE(launcher.Started()[1].arguments.back().ends_with("RelMensalVacBruc.sxc"));
}

TEST(HerdReportRules, CellsAndCalvingInterval) {
    // A number's text is cut to the width, so 12.5 becomes "12," with its comma decimal. Shorter
    // values are padded, and a Null fills the width with spaces.
    EXPECT_EQ(livestock::Celula(vb::Variant(12.5), 3), "12,");
    EXPECT_EQ(livestock::Celula(vb::Variant(8.0), 3), "8  ");
    EXPECT_EQ(livestock::Celula(vb::Variant(), 4), "    ");
    EXPECT_EQ(livestock::Celula(std::string("BRUXINHA DA SERRA"), 13), "BRUXINHA DA S");
    // Months are counted by calendar month, so 31 January to 1 February gives 1. The order of the
    // dates sets the sign, and an empty first date gives empty text.
    EXPECT_EQ(livestock::IntervaloPartos("15/03/2007", "20/04/2008"), "13 meses");
    EXPECT_EQ(livestock::IntervaloPartos("31/01/2008", "01/02/2008"), "1 meses");
    EXPECT_EQ(livestock::IntervaloPartos("20/04/2008", "15/03/2007"), "-13 meses");
    EXPECT_EQ(livestock::IntervaloPartos("", "15/03/2007"), "");
}

// The list stops at ALHEIA, the first row of another owner. DEPOIS, though it has the same owner
// and farm, comes after it and is not printed. A tuberculin result of "N" prints Negativo, while
// "p" prints nothing.
TEST_F(CertificatesTest, HealthReportListsTheRunOfTheFarm) {
    Add("Bovinos", {{"NOMEPROPRI", std::string("SILVA")},
                    {"FAZENDA", std::string("BOA VISTA")},
                    {"NOMEANIMAL", std::string("MIMOSA")},
                    {"Numero", 12.0},
                    {"NASCIMENTO", std::string("10/05/2020")},
                    {"TUBERCULIN", true},
                    {"DATATUBERC", std::string("01/10/2026")},
                    {"RESTUBERCU", std::string("N")},
                    {"RESBRUCELO", std::string("1:25")},
                    {"OBSERVACAO", std::string("mansa {ok}")}});
    Add("Bovinos", {{"NOMEPROPRI", std::string("SILVA")},
                    {"FAZENDA", std::string("BOA VISTA")},
                    {"NOMEANIMAL", std::string("ESTRELA")},
                    {"RESTUBERCU", std::string("p")}});
    Add("Bovinos", {{"NOMEPROPRI", std::string("SOUZA")},
                    {"FAZENDA", std::string("BOA VISTA")},
                    {"NOMEANIMAL", std::string("ALHEIA")}});
    Add("Bovinos", {{"NOMEPROPRI", std::string("SILVA")},
                    {"FAZENDA", std::string("BOA VISTA")},
                    {"NOMEANIMAL", std::string("DEPOIS")}});
    auto& janela = OpenOn("MIMOSA");
    janela.MenuSanidade.Choose();

    // Unset Yes/No fields print "Não". The observation's braces are escaped.
    const std::string expected =
        Head() +
        "\r\n{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1046{\\fonttbl{\\f0\\fnil\\fcharset0 Courier "
        "New;}{\\f1\\fnil\\fcharset0 "
        "Times New Roman;}}"
        "\r\n\\viewkind4\\uc1\\pard\\qc\\ul\\b\\f0\\fs20 SANIDADE DOS BOVINOS DA FAZENDA BOA VISTA DE "
        "SILVA\\ulnone\\b0\\par"
        "\r\n\\pard\\par\\par\r\n\\pard\\par\\par"
        "\r\nUberaba, 12 de dezembro de 2026"
        "\r\n\\par\\par\\par"
        "\r\n\\fs16 Animal       Nº    Data Nasc. Ex.Tub. Data Exame Resultado Ex.Bruc. Data Exame Resultado "
        "Observações\\par"
        "\r\n" +
        std::string(100, '*') +
        "\\par"
        "\r\nMIMOSA       12    10/05/2020 Sim     01/10/2026 Negativo  Não                 1:25      mansa \\{ok\\} "
        "\\par"
        "\r\nESTRELA                       Não                          Não                                      \\par"
        "\r\n" +
        std::string(100, '*') +
        "\\par"
        "\r\n\\fs20\\par\r\n\\par\\par\\par\r\n\\pard\\qc Dra. Ana\r\n\\par CRMV-MG 123\r\n\\par Médico Veterinário"
        "\r\n\\par\\pard\\f1\\par}\r\n}\r\n";
    EXPECT_EQ(Read("C:\\IMPRESSOS\\RelatorioSanidade.rtf"), expected);
    ASSERT_EQ(launcher.Started().size(), 1U);
}

// MIMOSA has no birth date, so the report prints 11/11/1111 and also stores it in the row. SEMDATA
// is not listed, and its empty birth date is left unchanged. The 13-month interval appears for
// MIMOSA, whose DIAGGEST is true, but not for NOVA.
TEST_F(CertificatesTest, FertilityReportStoresTheEmptyBirthDateAndGivesIntervals) {
    Add("Bovinos", {{"NOMEPROPRI", std::string("SILVA")},
                    {"FAZENDA", std::string("BOA VISTA")},
                    {"NOMEANIMAL", std::string("MIMOSA")},
                    {"Numero", 12.0},
                    {"SEXO", std::string("F")},
                    {"DATAPARTO", std::string("15/03/2025")},
                    {"PARTOPROVA", std::string("20/04/2026")},
                    {"DIAGGEST", true}});
    Add("Bovinos", {{"NOMEPROPRI", std::string("SILVA")},
                    {"FAZENDA", std::string("BOA VISTA")},
                    {"NOMEANIMAL", std::string("NOVA")},
                    {"SEXO", std::string("F")},
                    {"NASCIMENTO", std::string("22/12/2024")},
                    {"DATAPARTO", std::string("15/03/2025")},
                    {"PARTOPROVA", std::string("20/04/2026")}});
    Add("Bovinos", {{"NOMEPROPRI", std::string("SILVA")},
                    {"FAZENDA", std::string("BOA VISTA")},
                    {"NOMEANIMAL", std::string("SEMDATA")},
                    {"NASCIMENTO", std::string("")}});
    auto& janela = OpenOn("MIMOSA");
    janela.MenuFertilidade.Choose();

    const std::string documento = Read("C:\\IMPRESSOS\\RelatorioFertilidade.rtf");
    EXPECT_THAT(documento, testing::HasSubstr("\r\nMIMOSA        12   11/11/1111 15/03/2025                     Sim"
                                              "         20/04/2026 13 meses             \\par\r\n"));
    EXPECT_THAT(documento, testing::HasSubstr("\r\nNOVA               22/12/2024 15/03/2025                     Não"
                                              "         20/04/2026                      \\par\r\n"));
    EXPECT_THAT(documento, testing::Not(testing::HasSubstr("SEMDATA")));
    db::Database banco = db::Database::Open(fs::AppPath() + "\\GRADIX.MDB");
    db::Recordset rows = banco.OpenRecordset("Bovinos");
    // The first row is the empty one that database creation adds. One move reaches MIMOSA, and two
    // more reach SEMDATA.
    rows.MoveNext();
    EXPECT_EQ(rows.Value("NASCIMENTO"), vb::Variant(std::string("11/11/1111")));
    rows.MoveNext();
    rows.MoveNext();
    EXPECT_EQ(rows.Value("NASCIMENTO"), vb::Variant(std::string("")));
}

TEST_F(CertificatesTest, MilkReportListsRecentCalvingsAndSaysWhenTheOwnerIsMissing) {
    // Calving 359 days before today is listed, and 360 days before is not. The milk cells print at
    // their fixed widths.
    Add("Bovinos", {{"NOMEPROPRI", std::string("SILVA")},
                    {"FAZENDA", std::string("BOA VISTA")},
                    {"NOMEANIMAL", std::string("MIMOSA")},
                    {"SEXO", std::string("F")},
                    {"DATAPARTO", vb::ShortDate(vb::DateAdd("d", -359, vb::Today()))},
                    {"PRODPRIMBI", 12.5},
                    {"PRODSEGBIM", 8.0},
                    {"PRODTERCBI", 100.0}});
    Add("Bovinos", {{"NOMEPROPRI", std::string("SILVA")},
                    {"FAZENDA", std::string("BOA VISTA")},
                    {"NOMEANIMAL", std::string("VELHA")},
                    {"SEXO", std::string("F")},
                    {"DATAPARTO", vb::ShortDate(vb::DateAdd("d", -360, vb::Today()))}});
    auto& janela = OpenOn("MIMOSA");
    janela.MenuProdutividade.Choose();
    const std::string documento = Read("C:\\IMPRESSOS\\RelatorioProdutividade.rtf");
    EXPECT_THAT(documento, testing::HasSubstr("12, 8   100     "));
    EXPECT_THAT(documento, testing::Not(testing::HasSubstr("VELHA")));

    // An owner name with no match shows the message, yet the file is still rewritten with its two
    // rules and no rows between them.
    janela.ComboProprietario.SetText("NINGUÉM");
    dialogs.ExpectMessage("Não encontrado proprietário").WithTitle("Gradix").WithStyle(ui::vbOKOnly);
    janela.MenuProdutividade.Choose();
    EXPECT_THAT(Read("C:\\IMPRESSOS\\RelatorioProdutividade.rtf"),
                testing::HasSubstr(std::string(104, '*') + "\\par\r\n" + std::string(106, '*')));
}

}  // namespace
