/*
 * Tests the reports window TelaImpressos and the free functions behind it. The fixture adds three
 * breeds and a CRMV number, then opens and shows the window. Each test drives it as a user would:
 * giving focus, typing over a selection, pressing keys, clicking options and buttons. It then
 * checks control state, the message and input boxes expected beforehand, the documents written and
 * the programs the recording launcher started. Some option state is set directly to reach checks
 * that the window's own gating would hide.
 */
#include "reports/mailing_commands.h"
#include "reports/reports_window.h"
#include "reports_fixture.h"

#include "platform/db/engine_errors.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"

namespace {

using reports::TelaImpressos;

// Tail of the box shown after labels are copied; tests put "Copiado N" in front, N being the
// number of records copied.
constexpr const char* kEtiquetasRelato =
    " registros para:\r\n1)Tabela ETIQUETAS do arquivo C:\\QUORVAL.MDB\r\n"
    "2)Arquivo C:\\IMPRESSOS\\ETIQUETAS.TXT\r\n"
    "Use a opção MALA DIRETA de seu editor de texto para importar um desses arquivos.";

// The reports window, open and shown, on a database with a few breeds.
class TelaImpressosTest : public ReportsTest {
protected:
    // The member tela is initialised by AbreTela before this body runs, so the rows and the CRMV
    // number exist before the window is shown.
    TelaImpressosTest() { tela.Show(); }

    // The breeds are in place before the window loads and fills its breed list.
    static TelaImpressos& AbreTela() {
        Insere("RACAS", {{"ESPECIE", "CANINA"}, {"RACA", "BOXER"}});
        Insere("RACAS", {{"ESPECIE", "CANINA"}, {"RACA", "POODLE"}});
        Insere("RACAS", {{"ESPECIE", "FELINA"}, {"RACA", "SIAMÊS"}});
        // This number is what the reports-code tests and the cash-book listing are checked
        // against; "12345" opens it.
        common::Modulo().DadosClinica.CrmvVeterinario1 = "CRMV-SP 12345";
        return ui::App().Window<TelaImpressos>();
    }

    // Types over the whole text of a box, as a user who selected it first.
    void Digita(ui::TextBox& caixa, const std::string& texto) {
        tela.UserFocus(caixa);
        // A selection of 1000 characters covers any text these boxes hold, so the typing replaces
        // the whole text instead of inserting into it.
        caixa.SetSelStart(0);
        caixa.SetSelLength(1000);
        tela.TypeText(texto);
    }

    void Apaga(ui::TextBox& caixa) {
        tela.UserFocus(caixa);
        caixa.SetSelStart(0);
        caixa.SetSelLength(1000);
        // Backspace over the full selection leaves the box empty, which the option tests use to
        // make a period date invalid.
        tela.PressKey(ui::vbKeyBack);
    }

    void Tecla(ui::TextBox& caixa, int codigo) {
        tela.UserFocus(caixa);
        tela.PressKey(codigo);
    }

    void Periodo(const std::string& primeiro, const std::string& ultimo) {
        Digita(tela.PrimeiraData, primeiro);
        Digita(tela.DataAte, ultimo);
        // Moving focus to the species box makes the date box run its leave handling, where invalid
        // long texts are checked.
        tela.UserFocus(tela.TxtEspecie);
    }

    static std::vector<std::string> Itens(const ui::ComboBox& combo) {
        std::vector<std::string> itens;
        for (int i = 0; i < combo.ListCount(); ++i) itens.push_back(combo.List(i));
        return itens;
    }

    std::vector<shell::Command> Iniciados() const { return launcher.Started(); }

    TelaImpressos& tela = AbreTela();
};

// Only CANINA breeds are listed at start, the window is centred horizontally, no option is chosen,
// and among the buttons checked only CmdRaca starts enabled.
TEST_F(TelaImpressosTest, OpensWithItsFramesDefaultsAndTheSpeciesBreeds) {
    EXPECT_EQ(tela.Caption(), "Relatórios");
    EXPECT_EQ(tela.HelpContextID(), 11);
    EXPECT_EQ(app.HelpFile(), "QUORVAL.HLP");
    EXPECT_EQ(tela.Left(), (ui::Screen().Width() - tela.Width()) / 2);
    EXPECT_EQ(tela.Frame1.Caption(), "Período dd/mm/aa");
    EXPECT_EQ(tela.PrimeiraData.Text(), "");
    EXPECT_EQ(tela.DataAte.Text(), "");
    EXPECT_EQ(tela.TxtEspecie.Text(), "CANINA");
    EXPECT_EQ(Itens(tela.ComboRaca), (std::vector<std::string>{"BOXER", "POODLE"}));
    EXPECT_EQ(tela.ComboSexo.Text(), "Masculino");
    EXPECT_EQ(tela.TextIdade1.Text(), "1");
    EXPECT_EQ(tela.TextIdade2.Text(), "7");
    EXPECT_EQ(tela.ComboTempo.Text(), "anos");
    EXPECT_EQ(tela.ComboAniversario.ListCount(), 12);
    EXPECT_EQ(tela.ComboCategoria.Text(), "A");
    EXPECT_FALSE(tela.CmdPeriodo.Enabled());
    EXPECT_TRUE(tela.CmdRaca.Enabled());
    EXPECT_FALSE(tela.CmdAniversario.Enabled());
    EXPECT_FALSE(tela.CmdOutros.Enabled());
    EXPECT_EQ(tela.CmdOutros.Caption(), "&Listar");
    EXPECT_FALSE(tela.Frame4.Visible());
    for (const ui::OptionButton* opcao : {&tela.OpcaoCarta, &tela.OpcaoListagem, &tela.OpcaoLivroCaixa,
                                          &tela.OpcaoListaTosa, &tela.OpcaoDevedores, &tela.OpcaoDiagnostico})
        EXPECT_FALSE(opcao->Value()) << opcao->Name();
}

// Normally the first of the current month, but on the first of a month it is the first of the
// previous one, crossing the year: 01/01/2024 gives 01/12/2023.
TEST_F(TelaImpressosTest, DefaultFirstDayFallsBackAMonthOnTheFirst) {
    for (const auto& [hoje, primeiro] : {std::pair{"15/03/2024", "01/03/2024"},
                                         {"01/03/2024", "01/02/2024"},
                                         {"01/01/2024", "01/12/2023"},
                                         {"31/12/2024", "01/12/2024"}}) {
        EXPECT_EQ(vb::ShortDate(reports::PrimeiroDiaPadrao(Dia(hoje))), primeiro) << hoje;
    }
}

// Double-clicks fill the default first day and today; Enter on the partial "1/1" replaces it with
// the default first day too.
TEST_F(TelaImpressosTest, DoubleClickAndEnterFillThePeriodDefaults) {
    tela.PrimeiraData.UserDblClick();
    EXPECT_EQ(tela.PrimeiraData.Text(), "01/03/2024");
    tela.DataAte.UserDblClick();
    EXPECT_EQ(tela.DataAte.Text(), "15/03/2024");

    Digita(tela.PrimeiraData, "1/1");
    Tecla(tela.PrimeiraData, ui::vbKeyReturn);
    EXPECT_EQ(tela.PrimeiraData.Text(), "01/03/2024");
}

// Characters other than digits and slashes are dropped: "3a1/x01-/2024" becomes "31/01/2024". Up
// adds a day, giving 01/02/2024, and two Downs give 30/01/2024. Arrows leave a text that is no
// date, such as "32/13", untouched.
TEST_F(TelaImpressosTest, PeriodBoxesTakeDigitsAndSlashesAndMoveByArrows) {
    Digita(tela.PrimeiraData, "3a1/x01-/2024");
    EXPECT_EQ(tela.PrimeiraData.Text(), "31/01/2024");
    Tecla(tela.PrimeiraData, ui::vbKeyUp);
    EXPECT_EQ(tela.PrimeiraData.Text(), "01/02/2024");
    Tecla(tela.PrimeiraData, ui::vbKeyDown);
    Tecla(tela.PrimeiraData, ui::vbKeyDown);
    EXPECT_EQ(tela.PrimeiraData.Text(), "30/01/2024");

    Digita(tela.DataAte, "32/13");
    Tecla(tela.DataAte, ui::vbKeyUp);
    EXPECT_EQ(tela.DataAte.Text(), "32/13");
}

// Short texts such as "1/2/24" and "32/13" survive leaving the box, while the ten-character
// "31/02/2024" shows the message and is emptied.
TEST_F(TelaImpressosTest, LeavingABoxWithALongTextThatIsNoDateEmptiesIt) {
    Digita(tela.PrimeiraData, "1/2/24");
    Digita(tela.DataAte, "32/13");
    EXPECT_EQ(tela.PrimeiraData.Text(), "1/2/24");
    tela.UserFocus(tela.TxtEspecie);
    EXPECT_EQ(tela.DataAte.Text(), "32/13");

    Digita(tela.DataAte, "31/02/2024");
    dialogs.ExpectMessage("A data não é valida").WithTitle("Quorval").WithStyle(ui::vbOKOnly);
    tela.UserFocus(tela.TxtEspecie);
    EXPECT_EQ(tela.DataAte.Text(), "");
}

// For the cash book and grooming options, changing a date disables CmdPeriodo until the option is
// clicked again; for the vaccine listing, a valid date re-enables it at once.
TEST_F(TelaImpressosTest, CashBookAndGroomingOptionsMustBeClickedAgainAfterADateChange) {
    Periodo("01/03/2024", "31/03/2024");
    EXPECT_FALSE(tela.CmdPeriodo.Enabled());
    for (ui::OptionButton* opcao : {&tela.OpcaoLivroCaixa, &tela.OpcaoListaTosa}) {
        opcao->UserClick();
        EXPECT_TRUE(tela.CmdPeriodo.Enabled());
        Apaga(tela.DataAte);
        EXPECT_FALSE(tela.CmdPeriodo.Enabled());
        Digita(tela.DataAte, "31/03/2024");
        EXPECT_FALSE(tela.CmdPeriodo.Enabled()) << opcao->Name();
    }
    tela.OpcaoListagem.UserClick();
    EXPECT_TRUE(tela.CmdPeriodo.Enabled());
    Apaga(tela.DataAte);
    EXPECT_FALSE(tela.CmdPeriodo.Enabled());
    Digita(tela.DataAte, "31/03/2024");
    EXPECT_TRUE(tela.CmdPeriodo.Enabled());
}

// Clicking any of these options clears the one chosen before.
TEST_F(TelaImpressosTest, TheSixPeriodOptionsFormOneGroup) {
    tela.OpcaoCarta.UserClick();
    tela.OpcaoLivroCaixa.UserClick();
    EXPECT_FALSE(tela.OpcaoCarta.Value());
    tela.OpcaoListaTosa.UserClick();
    EXPECT_FALSE(tela.OpcaoLivroCaixa.Value());
    tela.OpcaoEnvelopes.UserClick();
    EXPECT_FALSE(tela.OpcaoListaTosa.Value());
    EXPECT_TRUE(tela.OpcaoEnvelopes.Value());
    tela.OpcaoListagem.UserClick();
    EXPECT_FALSE(tela.OpcaoEnvelopes.Value());
}

// A double-click clears each of these four options and disables CmdPeriodo, but OpcaoCarta stays
// chosen.
TEST_F(TelaImpressosTest, ADoubleClickTurnsAPeriodOptionOff) {
    Periodo("01/03/2024", "31/03/2024");
    for (ui::OptionButton* opcao :
         {&tela.OpcaoEnvelopes, &tela.OpcaoEtiquetasVacinas, &tela.OpcaoListagem, &tela.OpcaoLivroCaixa}) {
        opcao->UserClick();
        EXPECT_TRUE(tela.CmdPeriodo.Enabled());
        opcao->UserDblClick();
        EXPECT_FALSE(opcao->Value()) << opcao->Name();
        EXPECT_FALSE(tela.CmdPeriodo.Enabled());
    }
    tela.OpcaoCarta.UserClick();
    tela.OpcaoCarta.UserDblClick();
    EXPECT_TRUE(tela.OpcaoCarta.Value());
}

// Moving between the other-list options keeps CmdOutros enabled.
TEST_F(TelaImpressosTest, AnyOtherListOptionEnablesItsButtonForGood) {
    tela.OpcaoDiagnostico.UserClick();
    EXPECT_TRUE(tela.CmdOutros.Enabled());
    tela.OpcaoDevedores.UserClick();
    EXPECT_FALSE(tela.OpcaoDiagnostico.Value());
    EXPECT_TRUE(tela.CmdOutros.Enabled());
}

// Picking month index 2 enables the button. An edited month is only judged when the category is
// edited, and category "BC" disables it. Of "0", "" and " 12 ", only " 12 " keeps the button
// enabled.
TEST_F(TelaImpressosTest, BirthdayButtonFollowsTheMonthPickedOrACategoryTyped) {
    tela.ComboAniversario.UserSelect(2);
    EXPECT_TRUE(tela.CmdAniversario.Enabled());
    // Typing a month is not looked at until the category is typed into.
    tela.UserFocus(tela.ComboAniversario);
    tela.ComboAniversario.UserEdit("13", 2);
    EXPECT_TRUE(tela.CmdAniversario.Enabled());
    tela.ComboCategoria.UserSelect(1);
    EXPECT_TRUE(tela.CmdAniversario.Enabled());
    tela.ComboCategoria.UserEdit("BC", 2);
    EXPECT_FALSE(tela.CmdAniversario.Enabled());
    for (const char* mes : {"0", "", " 12 "}) {
        tela.ComboAniversario.UserEdit(mes, 0);
        tela.ComboCategoria.UserEdit("C", 1);
        tela.ComboCategoria.UserEdit("A", 1);
        EXPECT_EQ(tela.CmdAniversario.Enabled(), std::string(mes) == " 12 ") << mes;
    }
}

// Typed text is upper-cased, and double-clicks step GATO to CANINA to FELINA. The breed list
// follows only when focus leaves the box. ProximaEspecie wraps SILVES round to CANINA and gives
// CANINA for "canina".
TEST_F(TelaImpressosTest, SpeciesIsUpperCasedCycledAndRefillsTheBreedsOnLeaving) {
    Digita(tela.TxtEspecie, "gato");
    EXPECT_EQ(tela.TxtEspecie.Text(), "GATO");
    tela.TxtEspecie.UserDblClick();
    EXPECT_EQ(tela.TxtEspecie.Text(), "CANINA");
    tela.TxtEspecie.UserDblClick();
    EXPECT_EQ(tela.TxtEspecie.Text(), "FELINA");
    EXPECT_EQ(Itens(tela.ComboRaca), (std::vector<std::string>{"BOXER", "POODLE"}));
    tela.UserFocus(tela.TextIdade1);
    EXPECT_EQ(Itens(tela.ComboRaca), (std::vector<std::string>{"SIAMÊS"}));

    EXPECT_EQ(reports::ProximaEspecie("SILVES"), "CANINA");
    EXPECT_EQ(reports::ProximaEspecie("PASSAR"), "SILVES");
    EXPECT_EQ(reports::ProximaEspecie("canina"), "CANINA");
}

// Spaces in the entry are ignored (" 123 45 "), "01234" matches "CRMV 1234" and "0" matches an
// empty number. Letters, the accounting password "777" and an empty entry are refused, even when
// the number is empty.
TEST_F(TelaImpressosTest, TheReportsCodeIsTheRegistrationNumberAndNeverAnEmptyEntry) {
    struct Caso {
        const char* crmv;
        const char* digitada;
        bool abre;
    };
    common::Modulo().DadosClinica.SenhaContabilidade = "777";
    for (const Caso& caso : {Caso{"CRMV-SP 12345", "12345", true}, Caso{"CRMV-SP 12345", " 123 45 ", true},
                             Caso{"CRMV-SP 12345", "777", false}, Caso{"CRMV-SP 12345", "12345abc", false},
                             Caso{"CRMV-SP 12345", "", false}, Caso{"CRMV 1234", "01234", true}, Caso{"", "", false},
                             Caso{"", "0", true}}) {
        common::Modulo().DadosClinica.CrmvVeterinario1 = caso.crmv;
        EXPECT_EQ(reports::SenhaRelatoriosConfere(caso.digitada), caso.abre) << caso.crmv << " / " << caso.digitada;
    }
}

// The first click only shows Frame4 with Text2 focused. A wrong code keeps the frame open, and the
// right one hides it without running the listing. After that, each click writes the listing and
// starts Notepad without asking again.
TEST_F(TelaImpressosTest, CashBookListingWaitsForTheCodeThenRunsWithoutAsking) {
    Periodo("01/03/2024", "31/03/2024");
    tela.OpcaoLivroCaixa.UserClick();
    tela.CmdPeriodo.UserClick();
    EXPECT_TRUE(tela.Frame4.Visible());
    EXPECT_TRUE(tela.Text2.HasFocus());
    EXPECT_FALSE(fs::FileExists("C:\\Impressos\\ListagemLivroCaixa.txt"));

    tela.TypeText("54321");
    tela.PressKey(ui::vbKeyReturn);
    EXPECT_TRUE(tela.Frame4.Visible());
    Digita(tela.Text2, "12345");
    tela.PressKey(ui::vbKeyReturn);
    EXPECT_FALSE(tela.Frame4.Visible());
    EXPECT_TRUE(Iniciados().empty());

    tela.CmdPeriodo.UserClick();
    tela.CmdPeriodo.UserClick();
    EXPECT_EQ(Iniciados(), (std::vector<shell::Command>(2, Abre(Notepad(), "C:\\Impressos\\ListagemLivroCaixa.txt"))));
}

// The option and the enabled button are set directly to get past the window's gating; the first
// date is checked before the second, and neither failure starts a program.
TEST_F(TelaImpressosTest, ListingChecksBothDatesFirst) {
    tela.OpcaoListagem.SetValue(true);
    Digita(tela.PrimeiraData, "99/99");
    Digita(tela.DataAte, "31/03/2024");
    tela.CmdPeriodo.SetEnabled(true);
    dialogs.ExpectMessage("A primeira data não é válida").WithStyle(ui::vbOKOnly);
    tela.CmdPeriodo.UserClick();

    Digita(tela.PrimeiraData, "1/3/24");
    Apaga(tela.DataAte);
    tela.CmdPeriodo.SetEnabled(true);
    dialogs.ExpectMessage("A segunda data não é válida").WithStyle(ui::vbOKOnly);
    tela.CmdPeriodo.UserClick();
    EXPECT_TRUE(Iniciados().empty());
}

// Text documents open in Notepad and RTF ones in WordPad. "1/3/24" appears in full as 01/03/2024
// in the vaccine listing title.
TEST_F(TelaImpressosTest, EachPeriodOptionRunsItsList) {
    Periodo("1/3/24", "31/03/2024");
    struct Caso {
        ui::OptionButton* opcao;
        const char* documento;
        bool notepad;
    };
    for (const Caso& caso : {Caso{&tela.OpcaoListaTosa, "C:\\Impressos\\ListaTosa.txt", true},
                             Caso{&tela.OpcaoCarta, "C:\\Impressos\\AvisoVacina.rtf", false},
                             Caso{&tela.OpcaoEnvelopes, "C:\\Impressos\\Envelopes.rtf", false},
                             Caso{&tela.OpcaoListagem, "C:\\Impressos\\ListaVacinas.txt", true}}) {
        launcher.Clear();
        caso.opcao->UserClick();
        tela.CmdPeriodo.UserClick();
        EXPECT_EQ(Iniciados(),
                  (std::vector<shell::Command>{Abre(caso.notepad ? Notepad() : WordPad(), caso.documento)}))
            << caso.opcao->Name();
    }
    EXPECT_EQ(Linhas("C:\\Impressos\\ListaVacinas.txt").front(),
              "LISTA DE ANIMAIS A SEREM VACINADOS NO PERÍODO DE 01/03/2024 ATÉ 31/03/2024");

    // REX's next vaccine falls on the last day of the period and is copied, so the period includes
    // its last day.
    Dono("ANA");
    Animal("ANA", "REX", {{"DATAPROXVA", "31/03/2024"}});
    tela.OpcaoEtiquetasVacinas.UserClick();
    dialogs.ExpectMessage(std::string("Copiado 1") + kEtiquetasRelato).WithTitle("IMPRESSÃO DE ETIQUETAS - VACINAS");
    tela.CmdPeriodo.UserClick();
}

// A reversed period raises no message; the grooming list keeps its head lines only, though REX's
// date lies between the two.
TEST_F(TelaImpressosTest, AFirstDayAfterTheLastIsAcceptedAndFindsNothing) {
    Dono("ANA");
    Animal("ANA", "REX", {{"DTPROXTOSA", "10/03/2024"}});
    Periodo("31/03/2024", "01/03/2024");
    tela.OpcaoListaTosa.UserClick();
    tela.CmdPeriodo.UserClick();
    EXPECT_EQ(Linhas("C:\\Impressos\\ListaTosa.txt").size(), 4U);
}

TEST_F(TelaImpressosTest, EachOtherOptionRunsItsCommand) {
    common::Modulo().DadosClinica.NomeVeterinario1 = "Dra. Ana Prado";
    struct Caso {
        ui::OptionButton* opcao;
        const char* documento;
        bool notepad;
    };
    for (const Caso& caso : {Caso{&tela.OpcaoDevedores, "C:\\Impressos\\ListaDevedores.rtf", false},
                             Caso{&tela.OpcaoEmail, "C:\\Impressos\\ListaEmail.rtf", false},
                             Caso{&tela.OpcaoRemetente, "C:\\Impressos\\Envelopes.rtf", false}}) {
        launcher.Clear();
        caso.opcao->UserClick();
        tela.CmdOutros.UserClick();
        EXPECT_EQ(Iniciados(),
                  (std::vector<shell::Command>{Abre(caso.notepad ? Notepad() : WordPad(), caso.documento)}))
            << caso.opcao->Name();
    }
    // The sender envelope's third line holds the "Remetente:" label.
    EXPECT_EQ(Linhas("C:\\Impressos\\Envelopes.rtf").at(2), "Remetente: \\par ");

    // The diagnosis search and the neighbourhood labels each ask for their input first. With these
    // answers and rows, the neighbourhood and grooming labels copy no record.
    tela.OpcaoDiagnostico.UserClick();
    dialogs.ExpectInput("Digite o objeto da pesquisa: ", "otite");
    tela.CmdOutros.UserClick();

    tela.OpcaoBairro.UserClick();
    dialogs.ExpectInput("Bairro = ", "centro");
    dialogs.ExpectMessage(std::string("Copiado 0") + kEtiquetasRelato).WithTitle("IMPRESSÃO DE ETIQUETAS");
    tela.CmdOutros.UserClick();

    tela.OpcaoTosa.UserClick();
    dialogs.ExpectMessage(std::string("Copiado 0") + kEtiquetasRelato).WithTitle("IMPRESSÃO DE ETIQUETAS");
    tela.CmdOutros.UserClick();

    // The business-card option shows the card text followed by a hint to paste it.
    tela.OpcaoCartaoDeVisita.UserClick();
    dialogs.ExpectMessage(reports::TextoCartaoDeVisita() +
                          "\r\n\r\n     Cole esses dados no cartão teclando Crtl\\V    ");
    tela.CmdOutros.UserClick();
}

// The database error 3024 for the missing file is shown as the box's whole text, titled after the
// CmdOutros routine.
TEST_F(TelaImpressosTest, AFailureOfTheOtherListsShowsItsDescriptionAlone) {
    common::Modulo().DiretorioBanco = "C:\\Outra\\";
    tela.OpcaoEmail.UserClick();
    const std::string descricao = db::DescribeError(3024, fs::HostPath("C:\\Outra\\QUORVAL.MDB").string());
    dialogs.ExpectMessage(descricao).WithTitle("Rotina CmdOutros").WithStyle(ui::vbOKOnly);
    tela.CmdOutros.UserClick();
}

// Month index 2 with category B finds ANA's REX, born in month 3; breed index 0 is BOXER. The
// breed run writes a one-line Racas1.txt and opens Racas2.txt in Notepad.
TEST_F(TelaImpressosTest, BirthdayAndBreedButtonsHandTheirFramesOn) {
    Dono("ANA", {{"CATEGORIA", "B"}});
    Animal("ANA", "REX",
           {{"NASCMES", "3"}, {"RACA", "BOXER"}, {"ESPECIE", "CANINA"}, {"SEXO", "M"}, {"NASCANO", "2020"}});
    tela.ComboAniversario.UserSelect(2);
    tela.ComboCategoria.UserEdit("B", 1);
    dialogs.ExpectMessage(std::string("Copiado 1") + kEtiquetasRelato)
        .WithTitle("IMPRESSÃO DE ETIQUETAS - ANIVERSARIO");
    tela.CmdAniversario.UserClick();

    tela.ComboRaca.UserSelect(0);
    dialogs.ExpectMessage(std::string("Copiado 1") + kEtiquetasRelato).WithTitle("IMPRESSÃO DE ETIQUETAS - RAÇAS");
    tela.CmdRaca.UserClick();
    EXPECT_EQ(Linhas("C:\\Impressos\\Racas1.txt").size(), 1U);
    EXPECT_EQ(Iniciados().back(), Abre(Notepad(), "C:\\Impressos\\Racas2.txt"));
}

}  // namespace
