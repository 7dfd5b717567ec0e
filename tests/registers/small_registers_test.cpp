/*
 * Tests the register windows built on CadastroPadrao. Instancias lists four of them with their
 * table, key column and first row, so most tests run the same clicks over each one. Each window is
 * the app's single instance, driven by clicks and typing, and checked against the table read back
 * through Coluna. EsperaRecusa queues the refusal box before the click that raises it, because
 * frmConvenio shows a different box from the others.
 */
#include "registers/small_registers.h"
#include "registers_fixture.h"

#include "platform/db/engine_errors.h"

#include <functional>

namespace {

using registers::CadastroPadrao;

// Opens a register as the maintenance window does, through its single instance.
struct Instancia {
    // Compared with the window's Name(), and used to pick frmConvenio's own refusal box.
    std::string nome;
    // Returns the app's instance as the shared base class, so one loop body can drive any of the
    // windows.
    std::function<CadastroPadrao&()> abre;
    std::string tabela;
    // The column bound to txtFields[0], read back with Coluna after a save.
    std::string campo;
    std::string primeiro;  // the first row's name after the seed rows below
};

class SmallRegistersTest : public RegistersTest {
protected:
    // The hourglass is set so tests can check that opening a window restores the default pointer.
    SmallRegistersTest() { ui::Screen().SetMousePointer(ui::vbHourglass); }

    static std::vector<Instancia> Instancias() {
        return {
            {"frmVacinas", []() -> CadastroPadrao& { return ui::App().Window<registers::frmVacinas>(); }, "VACINAS",
             "VACINA", "XXXX"},
            {"frmTosadores", []() -> CadastroPadrao& { return ui::App().Window<registers::frmTosadores>(); },
             "TOSADORES", "TOSADOR", "Tosador 1"},
            {"frmConvenio", []() -> CadastroPadrao& { return ui::App().Window<registers::frmConvenio>(); }, "CONVENIOS",
             "CONVENIO", "Convênio 1"},
            {"frmReferent", []() -> CadastroPadrao& { return ui::App().Window<registers::frmReferent>(); }, "REFERENTE",
             "REFERENTE", "XXXX"},
        };
    }

    void EsperaRecusa(const Instancia& instancia, int erro, const std::string& objeto) {
        // frmConvenio shows one fixed text and title for both an empty and a repeated name. The
        // others show the engine's text under the routine's name.
        if (instancia.nome == "frmConvenio") {
            dialogs.ExpectMessage("Registro em duplicata ou vazio")
                .WithTitle("Erro ao salvar registro")
                .WithStyle(ui::vbCritical);
        } else {
            dialogs.ExpectMessage("Aviso: " + TextoDoBanco(erro, objeto))
                .WithTitle("Rotina cmdUpdate_Click")
                .WithStyle(ui::vbCritical);
        }
    }
};

TEST_F(SmallRegistersTest, EachOpensOnItsFirstRowCentredAndShowsItAgainWhenOpenedAgain) {
    for (const Instancia& instancia : Instancias()) {
        // The pointer is reset on every pass, because opening the previous window already restored
        // the default.
        ui::Screen().SetMousePointer(ui::vbHourglass);
        CadastroPadrao& janela = instancia.abre();
        janela.Show();
        EXPECT_EQ(janela.Name(), instancia.nome);
        EXPECT_EQ(janela.txtFields[0].Text(), instancia.primeiro) << instancia.nome;
        EXPECT_EQ(janela.Data1.Caption(), "Record: 1") << instancia.nome;
        EXPECT_EQ(janela.Data1.DatabaseName(), kBanco);
        EXPECT_EQ(ui::Screen().MousePointer(), ui::vbDefault);
        EXPECT_EQ(janela.Left(), (ui::Screen().Width() - janela.Width()) / 2);
        EXPECT_EQ(janela.Top(), (ui::Screen().Height() - janela.Height()) / 2);
        // Opening again returns the same object, so the window is not built twice.
        EXPECT_EQ(&instancia.abre(), &janela);
    }
}

TEST_F(SmallRegistersTest, CaptionsAndBoxesFollowEachTable) {
    // The window is constructed directly and never shown, only to read its designed captions,
    // limits and positions.
    registers::frmConvenio convenios;
    EXPECT_EQ(convenios.Caption(), "Convênios");
    EXPECT_EQ(convenios.cmdRefresh.Caption(), "A&tualizar");
    EXPECT_EQ(convenios.lblLabels[1].Caption(), "Benefício:");
    EXPECT_EQ(convenios.txtFields[1].MaxLength(), 50);
    EXPECT_EQ(convenios.cmdUpdate.Top(), 700);
    registers::frmTosadores tosadores;
    EXPECT_EQ(tosadores.cmdRefresh.Caption(), "&Atualizar");
    EXPECT_EQ(tosadores.cmdUpdate.Top(), 380);
    registers::frmRacas racas;
    EXPECT_EQ(racas.Caption(), "RACAS");
    EXPECT_EQ(racas.cmdRefresh.Caption(), "&Restaurar");
    EXPECT_EQ(racas.txtFields[0].MaxLength(), 6);
}

TEST_F(SmallRegistersTest, ANewRowSavedStaysOnScreenWithItsPosition) {
    for (const Instancia& instancia : Instancias()) {
        CadastroPadrao& janela = instancia.abre();
        janela.Show();
        janela.cmdAdd.UserClick();
        EXPECT_EQ(janela.txtFields[0].Text(), "") << instancia.nome;
        Digita(janela.txtFields[0], "ABC D'ÁVILA");
        janela.cmdUpdate.UserClick();
        EXPECT_EQ(janela.txtFields[0].Text(), "ABC D'ÁVILA") << instancia.nome;
        // After the save the new row stays current as record 2, and it is also the first value
        // Coluna reads.
        EXPECT_EQ(janela.Data1.Caption(), "Record: 2") << instancia.nome;
        EXPECT_EQ(Coluna(instancia.tabela, instancia.campo).front(), "ABC D'ÁVILA") << instancia.nome;
        janela.cmdClose.UserClick();
        EXPECT_FALSE(janela.IsLoaded());
    }
}

TEST_F(SmallRegistersTest, ARepeatedOrEmptyNameIsRefusedAndStaysOnScreen) {
    for (const Instancia& instancia : Instancias()) {
        CadastroPadrao& janela = instancia.abre();
        janela.Show();
        janela.cmdAdd.UserClick();
        // An empty name is refused as a missing required field, named as table.column. The row
        // stays in Add mode so it can be corrected.
        EsperaRecusa(instancia, db::err::RequiredField, instancia.tabela + "." + instancia.campo);
        janela.cmdUpdate.UserClick();
        EXPECT_EQ(janela.Data1.Recordset().GetEditMode(), db::EditMode::Add) << instancia.nome;

        Digita(janela.txtFields[0], instancia.primeiro);
        // Typing the first row's name repeats a key. The refusal keeps the typed text, and the
        // table keeps its single row.
        EsperaRecusa(instancia, db::err::DuplicateKey, "");
        janela.cmdUpdate.UserClick();
        EXPECT_EQ(janela.txtFields[0].Text(), instancia.primeiro) << instancia.nome;
        EXPECT_EQ(Coluna(instancia.tabela, instancia.campo).size(), 1U) << instancia.nome;

        // Corrected, the same row goes in.
        Digita(janela.txtFields[0], "ZZ");
        janela.cmdUpdate.UserClick();
        // The corrected row is saved from the same Add mode, so the table now holds the seed row
        // and ZZ.
        EXPECT_EQ(Coluna(instancia.tabela, instancia.campo).size(), 2U) << instancia.nome;
        janela.Unload();
    }
}

TEST_F(SmallRegistersTest, AddingWhileTheRowIsRefusedKeepsIt) {
    registers::frmConvenio& convenios = ui::App().Window<registers::frmConvenio>();
    convenios.Show();
    convenios.cmdAdd.UserClick();
    // frmConvenio's name box is left empty and only the second box is filled, so adding again is
    // refused and the typed text remains.
    Digita(convenios.txtFields[1], "SEM NOME");
    dialogs.ExpectMessage("Registro em duplicata ou vazio").WithTitle("Erro ao salvar registro");
    convenios.cmdAdd.UserClick();
    EXPECT_EQ(convenios.txtFields[1].Text(), "SEM NOME");

    registers::frmVacinas& vacinas = ui::App().Window<registers::frmVacinas>();
    vacinas.Show();
    vacinas.cmdAdd.UserClick();
    Digita(vacinas.txtFields[0], "XXXX");
    // frmVacinas names cmdAdd_Click as the routine and stays in Add mode with the duplicate text.
    dialogs.ExpectMessage("Aviso: " + TextoDoBanco(db::err::DuplicateKey))
        .WithTitle("Rotina cmdAdd_Click")
        .WithStyle(ui::vbCritical);
    vacinas.cmdAdd.UserClick();
    EXPECT_EQ(vacinas.txtFields[0].Text(), "XXXX");
    EXPECT_EQ(vacinas.Data1.Recordset().GetEditMode(), db::EditMode::Add);
}

TEST_F(SmallRegistersTest, LeavingARefusedRowWithTheArrowsShowsTheDataErrorBox) {
    registers::frmTosadores& janela = ui::App().Window<registers::frmTosadores>();
    janela.Show();
    // Emptying the name of the existing row makes the engine refuse it as zero-length once the
    // data control tries to leave the row.
    janela.txtFields[0].SetText("");
    // The box names the field the engine refused.
    dialogs.ExpectMessage("Data error event hit err:" + TextoDoBanco(db::err::ZeroLength, "TOSADORES.TOSADOR"))
        .WithStyle(ui::vbOKOnly);
    // Moving with the data control's arrows raises the data error box, not a routine box. The
    // stored name is unchanged.
    janela.Data1.UserMove(ui::vbDataActionMoveLast);
    EXPECT_EQ(Coluna("TOSADORES", "TOSADOR"), std::vector<std::string>{"Tosador 1"});
}

TEST_F(SmallRegistersTest, ClosingWithARefusedRowKeepsTheWindowOpen) {
    registers::frmVacinas& janela = ui::App().Window<registers::frmVacinas>();
    janela.Show();
    janela.cmdAdd.UserClick();
    Digita(janela.txtFields[0], "XXXX");
    // Close tries to save the duplicate XXXX. The data error box shows the engine's description
    // without a field name, and the window stays loaded with the text kept.
    dialogs.ExpectMessage("Data error event hit err:" + db::ErrorDescription(db::err::DuplicateKey));
    janela.cmdClose.UserClick();
    EXPECT_TRUE(janela.IsLoaded());
    EXPECT_EQ(janela.txtFields[0].Text(), "XXXX");
}

TEST_F(SmallRegistersTest, TheSameBreedUnderTwoSpeciesIsAcceptedButNotTwiceUnderOne) {
    registers::frmRacas& janela = ui::App().Window<registers::frmRacas>();
    janela.Show();
    for (const std::string especie : {"CANINA", "FELINA"}) {
        janela.cmdAdd.UserClick();
        Digita(janela.txtFields[0], especie);
        Digita(janela.txtFields[1], "SRD");
        janela.cmdUpdate.UserClick();
    }
    janela.cmdAdd.UserClick();
    // Lower-case "canina" with SRD still collides with the CANINA row, so the comparison ignores
    // case.
    Digita(janela.txtFields[0], "canina");
    Digita(janela.txtFields[1], "SRD");
    dialogs.ExpectMessage("Aviso: " + TextoDoBanco(db::err::DuplicateKey)).WithTitle("Rotina cmdUpdate_Click");
    janela.cmdUpdate.UserClick();
    // ESPECIE lists the two new species before the seed row's X.
    EXPECT_EQ(Coluna("RACAS", "ESPECIE"), (std::vector<std::string>{"CANINA", "FELINA", "X"}));
}

TEST_F(SmallRegistersTest, DeletingAsksByTheNamingBoxAndKeepsTheLastRow) {
    registers::frmRacas& racas = ui::App().Window<registers::frmRacas>();
    racas.Show();
    Insere("INSERT INTO RACAS (ESPECIE, RACA) VALUES (?, ?)", {"CANINA", "BOXER"});
    // Refresh shows the row inserted outside the window before the delete runs.
    racas.cmdRefresh.UserClick();
    dialogs.ExpectMessage("Excluir o registro de BOXER?", ui::vbYes).WithTitle("Confirmação para exclusão");
    dialogs.ExpectMessage("Excluido Registro");
    racas.cmdDelete.UserClick();
    // With BOXER gone, the window shows the remaining seed row, whose breed is X.
    EXPECT_EQ(racas.txtFields[1].Text(), "X");

    dialogs.ExpectMessage("Excluir o registro de X?", ui::vbYes);
    dialogs.ExpectMessage("Necessário ter no mínimo 1 registro");
    // With one row left, a confirmed delete is answered by the minimum-row box and nothing is
    // removed.
    racas.cmdDelete.UserClick();
    EXPECT_EQ(Coluna("RACAS", "RACA"), std::vector<std::string>{"X"});

    for (const Instancia& instancia : Instancias()) {
        CadastroPadrao& janela = instancia.abre();
        janela.Show();
        // Each of the other windows holds only its seed row, so every confirmed delete ends in the
        // same box.
        dialogs.ExpectMessage("Excluir o registro de " + instancia.primeiro + "?", ui::vbYes);
        dialogs.ExpectMessage("Necessário ter no mínimo 1 registro");
        janela.cmdDelete.UserClick();
        EXPECT_EQ(Coluna(instancia.tabela, instancia.campo).size(), 1U) << instancia.nome;
    }
}

TEST_F(SmallRegistersTest, RefreshDropsEditsAndShowsRowsSavedElsewhere) {
    registers::frmVacinas& janela = ui::App().Window<registers::frmVacinas>();
    janela.Show();
    Digita(janela.txtFields[0], "EDITADA");
    Insere("INSERT INTO VACINAS (VACINA) VALUES (?)", {"ANTIRRÁBICA"});
    // Refresh discards the typed edit and reloads, showing ANTIRRÁBICA as the current row. The
    // stored XXXX is untouched.
    janela.cmdRefresh.UserClick();
    EXPECT_EQ(janela.txtFields[0].Text(), "ANTIRRÁBICA");
    EXPECT_EQ(Coluna("VACINAS", "VACINA"), (std::vector<std::string>{"ANTIRRÁBICA", "XXXX"}));
}

TEST_F(SmallRegistersTest, TypingStopsAtTheColumnsWidth) {
    registers::frmVacinas& janela = ui::App().Window<registers::frmVacinas>();
    janela.Show();
    Digita(janela.txtFields[0], std::string(25, 'V'));
    // Of 25 typed characters only 17 are kept, matching the bound column's width.
    EXPECT_EQ(janela.txtFields[0].Text(), std::string(17, 'V'));
}

}  // namespace
