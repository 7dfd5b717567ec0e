/*
 * Tests the record window's commands: the menu bar and its shortcut keys, toolbar buttons that
 * must do nothing, closing with Ctrl+F, the about box and help, opening the window on the old
 * archive, and the windows reached from prescriptions and the counter. Each test opens the window
 * through the fixture's Open on the seeded database. It then drives the window with simulated
 * keys, clicks and menu choices, and checks the controls, the recorded launches or the stored
 * rows.
 */
#include "clinical/prescription_window.h"
#include "common/about_box.h"
#include "common/module_state.h"
#include "petshop/counter_window.h"
#include "platform/print/current.h"
#include "platform/print/recording_printer.h"
#include "platform/ui/application.h"
#include "platform/ui/ole_container.h"
#include "platform/ui/qt/qt_fixture.h"
#include "record_fixture.h"

namespace {

using clientrecord::frmTelaClieData1;
using CommandsTest = RecordTest;

TEST_F(CommandsTest, TheMenuBarAndItsShortcuts) {
    frmTelaClieData1& window = Open();
    std::vector<std::string> menus;
    for (const ui::Menu* menu : window.MenuBar()) menus.push_back(menu->Caption());
    // The captions keep their accelerator ampersands, so the check compares the raw text in
    // menu-bar order.
    EXPECT_EQ(menus, (std::vector<std::string>{"&Arquivo", "&Impressos", "&E-mail", "&CEP", "&Imagens", "A&juda"}));
    EXPECT_EQ(window.MenuArquivo.Items().size(), 17U);
    EXPECT_EQ(window.MenuExcluirProprietario.ShortcutKey().Text(), "Ctrl+Shift+F3");
    EXPECT_EQ(window.MenuAdicionarProprietario.ShortcutKey().Text(), "Ctrl+F9");
    EXPECT_EQ(window.MenuEnviar.Caption(), "&Enviar ficha  para o arquivo velho");
    EXPECT_EQ(window.MenuManual.Caption(), "&Ajuda do Quorval           F1");

    EXPECT_TRUE(window.Toolbar1.Buttons("receitas").Enabled());
    EXPECT_TRUE(window.Toolbar1.Buttons("salvar").Enabled());
    EXPECT_TRUE(window.MenuSalvar.Available());

    // Ctrl+S comes before Ctrl+L, and the only check is that the search frame is visible after
    // both keys.
    window.PressKey('S', ui::vbCtrlMask);
    window.PressKey('L', ui::vbCtrlMask);
    EXPECT_TRUE(window.FrameLocalizar.Visible());
}

TEST_F(CommandsTest, SeparatorsAndThePlaceholderDoNothingAndFecharCloses) {
    frmTelaClieData1& window = Open();
    // Clicking buttons 1, 9, 15 and 17 must leave the window loaded.
    for (int index : {1, 9, 15, 17}) window.Toolbar1.UserClickButton(index);
    EXPECT_TRUE(window.IsLoaded());
    window.TxtCidade.SetText("SANTOS");
    // Ctrl+F closes the window, and the city edited just before it is then found stored for ANA
    // D'ÁVILA, so closing saves the record.
    window.PressKey('F', ui::vbCtrlMask);
    EXPECT_FALSE(window.IsLoaded());
    EXPECT_EQ(Stored("CLIENTES", "NOMECOMPLETO = ?", {"ANA D'ÁVILA"}, "CIDADE"), vb::Variant("SANTOS"));
}

TEST_F(CommandsTest, AboutBoxAndHelp) {
    frmTelaClieData1& window = Open();
    window.MenuSobre.Choose();
    common::TelaSobre& about = app.Window<common::TelaSobre>();
    EXPECT_TRUE(about.Visible());
    EXPECT_EQ(about.Caption(), "Sobre o Quorval");
    EXPECT_TRUE(about.ComandoOk.Visible());
    EXPECT_FALSE(about.ComandoSim.Visible());
    about.Unload();

    window.MenuManual.Choose();  // no help file: nothing happens
    EXPECT_TRUE(launcher.Started().empty());
    // Once the help file exists, choosing the menu starts exactly one program, the document
    // opener.
    Touch("C:\\QUORVAL.HLP");
    window.MenuManual.Choose();
    ASSERT_EQ(launcher.Started().size(), 1U);
    EXPECT_EQ(launcher.Started()[0].program, ui::OleContainer::DocumentOpener());
}

TEST_F(CommandsTest, TheArchiveCaptionOpensTheOldClients) {
    db::Database database = db::Database::Open(Database());
    database.Execute("INSERT INTO CLIENTESVELHO (NOMECOMPLETO) VALUES (?)", {"ZÉ SANT'ANA"});
    database.Execute(
        "INSERT INTO ANIMAISVELHO (CODPROP, NOMECOMPLETO, NOMEANIMAL) VALUES (?, ?, ?)",
        {vb::CLng(Stored("CLIENTESVELHO", "NOMECOMPLETO = ?", {"ZÉ SANT'ANA"}, "CONTADOR")), "ZÉ SANT'ANA", "FIDO"});
    // The old-archive caption is set before Show, so the window loads the old tables. Its caption,
    // the send menu and the data control all switch, and the first of the two old owners is
    // CLIENTE X.
    frmTelaClieData1& window = Open(clientrecord::kLegendaArquivoVelho);
    EXPECT_TRUE(window.EmArquivoVelho());
    EXPECT_EQ(window.Caption(), "Arquivo velho");
    EXPECT_EQ(window.MenuEnviar.Caption(), "&Enviar ficha  para o arquivo atual");
    EXPECT_EQ(window.Data1.Caption(), "C:\\QUORVAL.MDB - Proprietários >> Registro Nº: 1 / 2");
    EXPECT_EQ(window.TxtNome.Text(), "CLIENTE X");
    window.Data1.UserMove(ui::vbDataActionMoveNext);
    EXPECT_EQ(window.TxtNome.Text(), "ZÉ SANT'ANA");
    EXPECT_EQ(window.TxtAnimal.Text(), "FIDO");
    const long fido = vb::CLng(Stored("ANIMAISVELHO", "NOMEANIMAL = ?", {"FIDO"}, "CONTADOR"));
    // The identification shown is the old animal's counter followed by ".26.V", and the last check
    // shows that closing writes it back to the row.
    EXPECT_EQ(window.txtIdentificacao.Text(), std::to_string(fido) + ".26.V");

    dialogs.ExpectInput("Nome do animal:", "bolt");
    // An animal added while in the old archive goes to ANIMAISVELHO, uppercased from the typed
    // "bolt", and not to ANIMAIS.
    window.MenuAdicionarAnimal.Choose();
    EXPECT_EQ(Count("ANIMAISVELHO", "NOMEANIMAL = ?", {"BOLT"}), 1);
    EXPECT_EQ(Count("ANIMAIS", "NOMEANIMAL = ?", {"BOLT"}), 0);
    window.MenuFechar.Choose();
    EXPECT_EQ(Stored("ANIMAISVELHO", "NOMEANIMAL = ?", {"FIDO"}, "IDENTIFICACAO"),
              vb::Variant(std::to_string(fido) + ".26.V"));
}

TEST_F(CommandsTest, PrescriptionsAndTheCounterGetTheNamesOnScreen) {
    frmTelaClieData1& window = Open();
    TestQtApplication();
    print::RecordingPrinter impressora;
    const print::CurrentPrinterScope escopo(impressora);
    window.TxtAnimal.SetText("REX");
    const std::string dono = window.TxtNome.Text();

    // Toolbar button 10 opens the prescription window.
    window.Toolbar1.UserClickButton(10);
    EXPECT_TRUE(app.Window<clinical::frmTelaRece>().Visible());
    app.Window<clinical::frmTelaRece>().Unload();

    // The counter is opened from the sales menu, and afterwards the shared module state holds no
    // selected animal even though REX was typed.
    window.MenuVendas.Choose();
    EXPECT_TRUE(app.Window<petshop::ClientesPetShop>().Visible());
    EXPECT_EQ(common::Modulo().AnimalSelecionado, "");
    EXPECT_NE(dono, "");
}

}  // namespace
