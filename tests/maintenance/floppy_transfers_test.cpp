/*
 * Tests the transfers between the main database and a floppy database, through the
 * DisqueteComputador window and through direct calls to ClientesDoDisquete. The fixture fixes the
 * clock at 10:00 on 10 June 2026 and creates the floppy file kDisquete from the layout of kBanco.
 * A second main database, kOutro on D:\, receives what the floppy brings once the module's
 * DiretorioBanco points at D:\. Each button moves one kind of record in one direction: clients
 * with their animals, the cash book, drugs, or pet-shop products. The tests register prompts and
 * message boxes in the order they appear, then check rows with Coluna and Linhas.
 */
#include "maintenance_fixture.h"

#include "maintenance/floppy_database.h"
#include "maintenance/floppy_transfers.h"
#include "maintenance/floppy_window.h"
#include "platform/db/engine_errors.h"
#include "platform/fs/files.h"
#include "platform/vb/clock.h"
#include "platform/vb/currency.h"
#include "platform/vb/datetime.h"

#include <string>
#include <vector>

namespace {

using maintenance::DisqueteComputador;

// Takes day, month and year in the order the dates are written in the messages; DateSerial takes
// the year first.
vb::Date Dia(int dia, int mes, int ano) { return vb::DateSerial(ano, mes, dia); }

class FloppyTest : public MaintenanceTest {
protected:
    FloppyTest() {
        // The fixed clock fixes the defaults the prompts offer: 05/06/2026 for clients and cash
        // book, and 10/06/2026 for the pet shop.
        vb::SetClock(vb::DateAdd("h", 10, Dia(10, 6, 2026)));  // a Wednesday
        // Built from kBanco before every test. Tests that need another floppy layout delete the
        // file and build their own.
        maintenance::CriaBancoDisquete(kDisquete, kBanco);
    }
    ~FloppyTest() override { vb::ResetClock(); }

    // The second installation, in D:\, that receives what the floppy carries.
    static constexpr const char* kOutro = "D:\\QUORVAL.MDB";
    // kOutro gets the full main layout, including its seed rows.
    void CriaOutroComputador() { schema::CreateMainDatabase(kOutro); }

    // The visit is passed as text in the dd/mm/yyyy form the animal rows carry.
    static void Animal(const std::string& banco, const std::string& dono, const std::string& nome,
                       const std::string& visita) {
        Executa(banco, "INSERT INTO ANIMAIS (NOMECOMPLETO, NOMEANIMAL, ULTALT) VALUES (?, ?, ?)", {dono, nome, visita});
    }
    static void Dono(const std::string& banco, const std::string& nome, const vb::Variant& ultimaVez,
                     const std::string& cidade = "Pelotas") {
        Executa(banco, "INSERT INTO CLIENTES (NOMECOMPLETO, ULTALT, CIDADE) VALUES (?, ?, ?)",
                {nome, ultimaVez, cidade});
    }
    static void Lancamento(const std::string& banco, vb::Date data, const std::string& nome,
                           const std::string& referente, double credito) {
        // Every entry is for Pelotas, and the credit is stored as a currency value.
        Executa(banco,
                "INSERT INTO LIVROCAIXA (ULTALT, NOMECOMPLETO, OBSDIVIDA, CREDITO, CIDADE) VALUES (?, ?, ?, ?, ?)",
                {data, nome, referente, vb::CurrencyFromDouble(credito), "Pelotas"});
    }

    // Holds both databases open for a direct ClientesDoDisquete call. Tests keep it in a block or
    // a loop before reading the files again.
    struct Abertos {
        db::Database principal;
        db::Database disquete;
    };
    static Abertos Abre(const std::string& banco) { return {db::Database::Open(banco), db::Database::Open(kDisquete)}; }

    // The owner's counter in CLIENTES of `banco`.
    static long Contador(const std::string& banco, const std::string& dono) {
        db::Database base = db::Database::Open(banco);
        db::Recordset linhas = base.OpenRecordset("SELECT CONTADOR FROM CLIENTES WHERE NOMECOMPLETO = ?",
                                                  db::RecordsetType::Dynaset, {dono});
        // The first matching row gives the counter. There is no Eof check, so the owner must
        // exist.
        return vb::CLng(linhas.Value("CONTADOR"));
    }
};

TEST_F(FloppyTest, TheFloppyDatabaseCopiesTheMainLayoutsWithoutCountersOrRows) {
    db::Database disquete = db::Database::Open(kDisquete);
    std::vector<std::string> tabelas;
    // The floppy holds exactly the five transfer tables, in this order.
    for (const db::TableDef& tabela : disquete.TableDefs()) tabelas.push_back(tabela.Name());
    EXPECT_EQ(tabelas, (std::vector<std::string>{"CLIENTES", "ANIMAIS", "LIVROCAIXA", "PETSHOP", "MEDICAMENTOS"}));

    // The floppy copies names, sizes and zero-length rules from the main layout, but it has no
    // CONTADOR or CODPROP, NOMECOMPLETO is not required there, and the main defaults are not
    // carried. PETSHOP.ESTOQUE still defaults to 0, and MEDICAMENTOS keeps one index that is not
    // unique.
    const db::TableDef animais = disquete.GetTableDef("ANIMAIS");
    EXPECT_EQ(animais.FindField("CONTADOR"), nullptr);
    EXPECT_EQ(animais.FindField("CODPROP"), nullptr);
    EXPECT_EQ(animais.Fields().front().name, "NOMECOMPLETO");
    EXPECT_EQ(animais.Field("NOMEANIMAL").size, 10);
    EXPECT_TRUE(animais.Field("CLINICA").allowZeroLength);
    EXPECT_FALSE(animais.Field("NOMECOMPLETO").required);
    EXPECT_TRUE(animais.Field("ESPECIE").defaultValue.IsEmpty()) << "the main table's defaults stay behind";
    EXPECT_EQ(vb::CLng(disquete.GetTableDef("PETSHOP").Field("ESTOQUE").defaultValue), 0);
    ASSERT_EQ(disquete.GetTableDef("MEDICAMENTOS").Indexes().size(), 1U);
    EXPECT_FALSE(disquete.GetTableDef("MEDICAMENTOS").Indexes().front().unique);
    for (const char* tabela : {"CLIENTES", "ANIMAIS", "LIVROCAIXA", "PETSHOP", "MEDICAMENTOS"})
        EXPECT_EQ(Linhas(kDisquete, tabela), 0) << tabela;
}

TEST_F(FloppyTest, AMainDatabaseLackingATableLeavesNoFloppyFileBehind) {
    schema::CreateDatabase("D:\\PARCIAL.MDB", {{"CLIENTES", {schema::Text("NOMECOMPLETO", 50)}, {}}}, {});
    // Creation fails on a main database that lacks the other tables, and the partial floppy file
    // is removed, so PARCIAL.MDB is the only database left on D:\.
    EXPECT_THROW(maintenance::CriaBancoDisquete("D:\\DISQUETE.MDB", "D:\\PARCIAL.MDB"), vb::RuntimeError);
    EXPECT_TRUE(fs::DirList("D:\\*.MDB") == std::vector<std::string>{"PARCIAL.MDB"});
}

TEST_F(FloppyTest, ACopyToTheFloppyThatFailsKeepsThePreviousBatch) {
    // A floppy whose names are narrower than the computer's: the second entry does not fit.
    fs::Kill(kDisquete);
    schema::CreateDatabase(
        kDisquete,
        {{"LIVROCAIXA",
          {schema::DateTime("ULTALT"), schema::Text("NOMECOMPLETO", 5).AllowZeroLength(),
           schema::Text("CIDADE", 15).AllowZeroLength(), schema::Text("OBSDIVIDA", 25).AllowZeroLength(),
           schema::Text("VETERINARIO", 25).AllowZeroLength(), schema::Currency("CREDITO"), schema::Currency("DEB1"),
           schema::Currency("VALORATUAL")},
          {}}},
        {});
    // This old row marks the previous batch, which the failed copy must leave in place.
    Executa(kDisquete, "INSERT INTO LIVROCAIXA (NOMECOMPLETO) VALUES ('velho')");
    Lancamento(kBanco, Dia(5, 6, 2026), "Ana", "CONSULTA", 50);
    // "Nome comprido" has 13 characters, more than the floppy's 5, so this second entry fails with
    // FieldTooSmall under the title Rotina Command4_Click.
    Lancamento(kBanco, Dia(6, 6, 2026), "Nome comprido", "CONSULTA", 50);

    DisqueteComputador& janela = app.Window<DisqueteComputador>();
    dialogs.ExpectInput("A partir de: ", "05/06/2026");
    dialogs.ExpectMessage("Aviso: " + db::ErrorDescription(db::err::FieldTooSmall)).WithTitle("Rotina Command4_Click");
    janela.Command4.UserClick();
    // The whole batch is abandoned: Ana is not kept, though her name fits.
    EXPECT_EQ(Coluna(kDisquete, "LIVROCAIXA", "NOMECOMPLETO"), std::vector<std::string>{"velho"});
}

TEST_F(FloppyTest, CriarArquivoAsksForThePlaceAndNeverOverwritesAnExistingFile) {
    DisqueteComputador& janela = app.Window<DisqueteComputador>();
    fs::MkDir("C:\\Troca");
    // The chosen folder is written into TextAcesso, and the file is created there.
    dialogs.ExpectInput("Informe o local para criar o arquivo.", "C:\\Troca\\")
        .WithTitle("DISQUETE.MDB")
        .WithDefault("A:\\");
    dialogs.ExpectMessage("Arquivos criados com sucesso.");
    janela.MenuCriarArquivo.Choose();
    EXPECT_EQ(janela.TextAcesso.Text(), "C:\\Troca\\");
    EXPECT_TRUE(fs::FileExists("C:\\Troca\\DISQUETE.MDB"));

    Executa("C:\\Troca\\DISQUETE.MDB", "INSERT INTO PETSHOP (ITEM) VALUES ('RAÇÃO')");
    // A second creation at the same place fails with DatabaseExists. The RAÇÃO row still being
    // there shows the existing file was left as it was.
    dialogs.ExpectInput("Informe o local para criar o arquivo.", "C:\\Troca\\");
    dialogs.ExpectMessage("Aviso: " + db::ErrorDescription(db::err::DatabaseExists))
        .WithTitle("Rotina CriarArquivo")
        .WithStyle(ui::vbCritical);
    janela.CriarArquivo();
    EXPECT_EQ(Coluna("C:\\Troca\\DISQUETE.MDB", "PETSHOP", "ITEM"), std::vector<std::string>{"RAÇÃO"});
}

TEST_F(FloppyTest, ClientsTravelWithTheirOwnersAndAreLinkedOnTheOtherComputer) {
    // Only animals that have a name and a visit from 05/06/2026 on are copied, which leaves Rex
    // and Mimi. Toby's visit is a day early, and the unnamed row is left out.
    Dono(kBanco, "Ana D'Ávila", Dia(5, 6, 2026));
    Dono(kBanco, "Bruno Sant'Ana", Dia(1, 6, 2026));
    Animal(kBanco, "Ana D'Ávila", "Rex", "05/06/2026");
    Animal(kBanco, "Ana D'Ávila", "Mimi", "06/06/2026");
    Animal(kBanco, "Bruno Sant'Ana", "Toby", "04/06/2026");  // the day before the start
    Animal(kBanco, "Ana D'Ávila", "", "07/06/2026");         // no animal name

    DisqueteComputador& janela = app.Window<DisqueteComputador>();
    dialogs.ExpectInput("A partir de: ", "05/06/2026")
        .WithTitle("Copiar registros do arquivo de clientes do computador para o disquete")
        .WithDefault("05/06/2026");
    dialogs.ExpectMessage("Copiado 2 registros para o disquete.").WithTitle("Novas Consultas");
    janela.Command1.UserClick();
    EXPECT_EQ(Coluna(kDisquete, "ANIMAIS", "NOMEANIMAL"), (std::vector<std::string>{"Rex", "Mimi"}));
    EXPECT_EQ(Coluna(kDisquete, "CLIENTES", "NOMECOMPLETO"), (std::vector<std::string>{"Ana D'Ávila", "Ana D'Ávila"}))
        << "the owner goes once per animal";
    // The progress bar is back at 0 once the copy ends.
    EXPECT_EQ(janela.ProgressBar1.Value(), 0);

    CriaOutroComputador();
    // With DiretorioBanco at D:\, Command2 reads the floppy into kOutro.
    common::Modulo().DiretorioBanco = "D:\\";
    dialogs.ExpectMessage("Enviado 2 registros do disquete para o disco rígido.").WithTitle("Novas Consultas");
    janela.Command2.UserClick();
    // On the other computer both animals link through CODPROP to Ana's CONTADOR there, and her
    // city comes with her.
    const long dono = Contador(kOutro, "Ana D'Ávila");
    EXPECT_EQ(Coluna(kOutro, "SELECT CODPROP FROM ANIMAIS WHERE NOMECOMPLETO = 'Ana D''Ávila'", "CODPROP"),
              (std::vector<std::string>{std::to_string(dono), std::to_string(dono)}));
    EXPECT_EQ(Coluna(kOutro, "SELECT CIDADE FROM CLIENTES WHERE CONTADOR = " + std::to_string(dono), "CIDADE"),
              std::vector<std::string>{"Pelotas"});

    // A second run finds both animals already held and sends 0, so ANIMAIS stays at the seed row
    // plus two.
    dialogs.ExpectMessage("Enviado 0 registros do disquete para o disco rígido.");
    janela.Command2.UserClick();
    EXPECT_EQ(Linhas(kOutro, "ANIMAIS"), 3);
}

TEST_F(FloppyTest, ANewerVisitOverwritesTheAnimalAndAnOlderOwnerRowIsKept) {
    CriaOutroComputador();
    // On kOutro, Carla's last visit is 9 June and her animals were seen on 1 and 8 June. The
    // floppy brings Fido and Nina, both seen on 8 June, and a new Bidu with no date. Fido's visit
    // on the computer is older, so it is overwritten; Nina's is equal, so it is kept; Bidu is
    // added. That makes 2. The floppy's owner row, from 8 June, is older, so the city stays Rio
    // Grande.
    Dono(kOutro, "Carla", Dia(9, 6, 2026), "Rio Grande");
    Animal(kOutro, "Carla", "Fido", "01/06/2026");
    Animal(kOutro, "Carla", "Nina", "08/06/2026");
    // Both animals are linked to Carla and given a weight of 12, so an overwrite shows as a change
    // of PESO.
    Executa(kOutro, "UPDATE ANIMAIS SET CODPROP = ?, PESO = '12' WHERE NOMECOMPLETO = 'Carla'",
            {static_cast<std::int32_t>(Contador(kOutro, "Carla"))});

    Executa(kDisquete, "INSERT INTO CLIENTES (NOMECOMPLETO, ULTALT, CIDADE) VALUES ('Carla', ?, 'Pelotas')",
            {Dia(8, 6, 2026)});
    Executa(
        kDisquete,
        "INSERT INTO ANIMAIS (NOMECOMPLETO, NOMEANIMAL, ULTALT, PESO) VALUES ('Carla', 'Fido', '08/06/2026', '14')");
    Executa(kDisquete,
            "INSERT INTO ANIMAIS (NOMECOMPLETO, NOMEANIMAL, ULTALT, PESO) VALUES ('Carla', 'Nina', '08/06/2026', '3')");
    Executa(kDisquete, "INSERT INTO ANIMAIS (NOMECOMPLETO, NOMEANIMAL, ULTALT) VALUES ('Carla', 'Bidu', 'sem data')");

    Abertos bancos = Abre(kOutro);
    EXPECT_EQ(maintenance::ClientesDoDisquete(bancos.principal, bancos.disquete, {}), 2);
    EXPECT_EQ(Coluna(kOutro, "SELECT PESO FROM ANIMAIS WHERE NOMECOMPLETO = 'Carla' ORDER BY NOMEANIMAL", "PESO"),
              (std::vector<std::string>{"<null>", "14", "12"}))
        << "Bidu added, Fido overwritten, Nina kept";
    EXPECT_EQ(Coluna(kOutro, "SELECT ULTALT FROM ANIMAIS WHERE NOMEANIMAL = 'Bidu'", "ULTALT"),
              std::vector<std::string>{"<null>"})
        << "a floppy date that is no date is not stored";
    EXPECT_EQ(Coluna(kOutro, "SELECT CIDADE FROM CLIENTES WHERE NOMECOMPLETO = 'Carla'", "CIDADE"),
              std::vector<std::string>{"Rio Grande"});
}

TEST_F(FloppyTest, OwnersAndAnimalsMatchWithoutRegardToLetterCase) {
    CriaOutroComputador();
    // Names match regardless of case: the floppy's ANA finds Ana, and Rex finds REX. Rex has the
    // same date and is kept with its stored spelling. Mimi is newer and is overwritten, taking the
    // floppy's spelling and a weight of 4. Toby is added.
    Dono(kOutro, "Ana", Dia(1, 6, 2026));
    Animal(kOutro, "Ana", "REX", "01/06/2026");
    Animal(kOutro, "Ana", "MIMI", "01/06/2026");
    Executa(kOutro, "UPDATE ANIMAIS SET CODPROP = ? WHERE NOMECOMPLETO = 'Ana'",
            {static_cast<std::int32_t>(Contador(kOutro, "Ana"))});

    Executa(kDisquete, "INSERT INTO CLIENTES (NOMECOMPLETO, ULTALT) VALUES ('ANA', ?)", {Dia(1, 6, 2026)});
    Executa(kDisquete,
            "INSERT INTO ANIMAIS (NOMECOMPLETO, NOMEANIMAL, ULTALT, PESO) VALUES ('ANA', 'Rex', '01/06/2026', '9')");
    Executa(kDisquete,
            "INSERT INTO ANIMAIS (NOMECOMPLETO, NOMEANIMAL, ULTALT, PESO) VALUES ('ANA', 'Mimi', '08/06/2026', '4')");
    Executa(kDisquete, "INSERT INTO ANIMAIS (NOMECOMPLETO, NOMEANIMAL, ULTALT) VALUES ('ANA', 'Toby', '08/06/2026')");

    // The same floppy is read twice: the first pass changes two rows, and the second finds nothing
    // newer and changes none.
    for (const long esperados : {2, 0}) {
        Abertos bancos = Abre(kOutro);
        EXPECT_EQ(maintenance::ClientesDoDisquete(bancos.principal, bancos.disquete, {}), esperados);
    }
    EXPECT_EQ(Coluna(kOutro,
                     "SELECT NOMEANIMAL FROM ANIMAIS WHERE CODPROP = " + std::to_string(Contador(kOutro, "Ana")) +
                         " ORDER BY CONTADOR",
                     "NOMEANIMAL"),
              (std::vector<std::string>{"REX", "Mimi", "Toby"}))
        << "Rex kept, Mimi overwritten, Toby added";
    EXPECT_EQ(Coluna(kOutro, "SELECT PESO FROM ANIMAIS WHERE NOMEANIMAL = 'Mimi'", "PESO"),
              std::vector<std::string>{"4"});
    EXPECT_EQ(Linhas(kOutro, "CLIENTES"), 2) << "the seed row and Ana";
}

TEST_F(FloppyTest, AnAnimalTheComputerRefusesLeavesItsNewOwnerOutToo) {
    // A floppy from a wider layout: the animal's name does not fit this computer's field.
    fs::Kill(kDisquete);
    schema::CreateDatabase(
        kDisquete,
        {{"CLIENTES", {schema::Text("NOMECOMPLETO", 50), schema::DateTime("ULTALT")}, {}},
         {"ANIMAIS",
          {schema::Text("NOMECOMPLETO", 50), schema::Text("NOMEANIMAL", 30), schema::Text("ULTALT", 10)},
          {}}},
        {});
    Executa(kDisquete, "INSERT INTO CLIENTES (NOMECOMPLETO, ULTALT) VALUES ('Dora', ?)", {Dia(8, 6, 2026)});
    Executa(
        kDisquete,
        "INSERT INTO ANIMAIS (NOMECOMPLETO, NOMEANIMAL, ULTALT) VALUES ('Dora', 'Nome longo demais', '08/06/2026')");
    // Lulu fits and is stored, while the long name is refused. The refusal does not end the run,
    // so the next animal is still taken.
    Executa(kDisquete, "INSERT INTO ANIMAIS (NOMECOMPLETO, NOMEANIMAL, ULTALT) VALUES ('Dora', 'Lulu', '08/06/2026')");

    {
        Abertos bancos = Abre(kBanco);
        EXPECT_EQ(maintenance::ClientesDoDisquete(bancos.principal, bancos.disquete, {}), 1);
    }
    EXPECT_EQ(Coluna(kBanco, "SELECT NOMEANIMAL FROM ANIMAIS WHERE NOMECOMPLETO = 'Dora'", "NOMEANIMAL"),
              std::vector<std::string>{"Lulu"});
    EXPECT_EQ(Coluna(kBanco, "SELECT NOMECOMPLETO FROM CLIENTES WHERE NOMECOMPLETO = 'Dora'", "NOMECOMPLETO"),
              std::vector<std::string>{"Dora"})
        << "added once, with the animal that was stored";
    EXPECT_EQ(Linhas(kDisquete, "ANIMAIS"), 2) << "the floppy is only read";
}

TEST_F(FloppyTest, AnAnimalWhoseOwnerNeitherSideHoldsIsLeftOut) {
    // The owner of this animal is in neither the floppy's CLIENTES nor the computer's, so the
    // animal is not stored and the fixture's one animal stays alone.
    Executa(kDisquete,
            "INSERT INTO ANIMAIS (NOMECOMPLETO, NOMEANIMAL, ULTALT) VALUES ('Ninguém', 'Rex', '08/06/2026')");
    Abertos bancos = Abre(kBanco);
    EXPECT_EQ(maintenance::ClientesDoDisquete(bancos.principal, bancos.disquete, {}), 0);
    EXPECT_EQ(Linhas(kBanco, "ANIMAIS"), 1);
}

TEST_F(FloppyTest, CashBookToTheFloppyCopiesEveryEntryFromTheStartDayOn) {
    Executa(kBanco, "DELETE FROM LIVROCAIXA");
    Lancamento(kBanco, Dia(1, 6, 2026), "Ana", "CONSULTA", 50);
    Lancamento(kBanco, Dia(4, 6, 2026), "Bia D'Ávila", "VACINA", 80);
    // The start date counts from midnight of its day. Caio at 15:00 on 5 June is copied, Ana and
    // Bia from earlier days are not, and Dora and Eva follow, Eva though dated after today. Each
    // copy replaces the floppy's previous batch, so "lote anterior" is gone.
    Lancamento(kBanco, vb::DateAdd("h", 15, Dia(5, 6, 2026)), "Caio", "BANHO", 30);
    Lancamento(kBanco, Dia(8, 6, 2026), "Dora", "TOSA", 40);
    Lancamento(kBanco, Dia(20, 7, 2026), "Eva", "HOTEL", 90);  // after today
    Executa(kDisquete, "INSERT INTO LIVROCAIXA (NOMECOMPLETO) VALUES ('lote anterior')");

    DisqueteComputador& janela = app.Window<DisqueteComputador>();
    dialogs.ExpectInput("A partir de: ", "05/06/2026")
        .WithTitle("Copiar registros do livro caixa do computador para o disquete")
        .WithDefault("05/06/2026");
    dialogs.ExpectMessage("Copiado 3 registros do livro caixa do computador para o disquete.")
        .WithTitle("Novas Consultas");
    janela.Command4.UserClick();
    EXPECT_EQ(Coluna(kDisquete, "LIVROCAIXA", "NOMECOMPLETO"), (std::vector<std::string>{"Caio", "Dora", "Eva"}));

    // No entry in the first days of the period: the rest of it still goes.
    dialogs.ExpectInput("A partir de: ", "10/07/2026 08:30:00");
    // A start with a time of day, 08:30 on 10 July, still takes Eva from 20 July.
    dialogs.ExpectMessage("Copiado 1 registros do livro caixa do computador para o disquete.");
    janela.Command4.UserClick();
    EXPECT_EQ(Coluna(kDisquete, "LIVROCAIXA", "NOMECOMPLETO"), std::vector<std::string>{"Eva"});

    // From 21 July nothing qualifies, and the floppy is left empty instead of keeping Eva.
    dialogs.ExpectInput("A partir de: ", "21/07/2026");
    dialogs.ExpectMessage("Copiado 0 registros do livro caixa do computador para o disquete.");
    janela.Command4.UserClick();
    EXPECT_EQ(Linhas(kDisquete, "LIVROCAIXA"), 0);

    // When the prompt gives no value, the copy stops with the invalid-date message.
    dialogs.ExpectInput("A partir de: ", std::nullopt);
    dialogs.ExpectMessage("A data não é válida");
    janela.Command4.UserClick();
}

TEST_F(FloppyTest, CashBookFromTheFloppyTakesEveryEntryNotHeldInAllItsFields) {
    // An entry comes in unless the main cash book already holds one equal in every field. Of the
    // eight floppy entries only the first is held. Six are taken, the two equal Eva entries among
    // them, and the Null-name entry is refused by the main table, so the book grows to 8 rows.
    Lancamento(kBanco, Dia(4, 6, 2026), "Ana", "CONSULTA", 50);
    const auto noDisquete = [](const vb::Variant& data, const vb::Variant& nome, double credito, double debito,
                               const std::string& cidade) {
        Executa(kDisquete,
                "INSERT INTO LIVROCAIXA (ULTALT, NOMECOMPLETO, OBSDIVIDA, CREDITO, DEB1, CIDADE) "
                "VALUES (?, ?, 'CONSULTA', ?, ?, ?)",
                {data, nome, vb::CurrencyFromDouble(credito), vb::CurrencyFromDouble(debito), cidade});
    };
    noDisquete(Dia(4, 6, 2026), "Ana", 50, 0, "Pelotas");                       // held, though the floppy has no Null
    noDisquete(Dia(4, 6, 2026), "Ana", 0, 50, "Pelotas");                       // an expense, not the consultation
    noDisquete(Dia(4, 6, 2026), "Ana", 50, 0, "Bagé");                          // another city
    noDisquete(Dia(4, 6, 2026), "ana", 50, 0, "Pelotas");                       // letter case counts
    noDisquete(vb::DateAdd("h", 9, Dia(4, 6, 2026)), "Ana", 50, 0, "Pelotas");  // another time of day
    noDisquete(Dia(5, 6, 2026), "Eva", 30, 0, "Pelotas");                       // two equal entries of a day
    noDisquete(Dia(5, 6, 2026), "Eva", 30, 0, "Pelotas");
    noDisquete(Dia(5, 6, 2026), vb::Null{}, 10, 0, "Pelotas");  // the main table refuses it

    DisqueteComputador& janela = app.Window<DisqueteComputador>();
    dialogs.ExpectMessage("Enviado 6 registros do disquete para o Livro Caixa do disco rígido.")
        .WithTitle("Novas Consultas");
    janela.Command3.UserClick();
    // The query matches "ana" too, so Ana in Pelotas has four rows: the original, the expense with
    // DEB1 50, the lower-case copy and the copy at 09:00.
    EXPECT_EQ(Coluna(kBanco, "SELECT DEB1 FROM LIVROCAIXA WHERE NOMECOMPLETO = 'Ana' AND CIDADE = 'Pelotas'", "DEB1"),
              (std::vector<std::string>{"0", "50", "0", "0"}));
    EXPECT_EQ(Linhas(kBanco, "LIVROCAIXA"), 8);

    dialogs.ExpectMessage("Enviado 0 registros do disquete para o Livro Caixa do disco rígido.");
    janela.Command3.UserClick();
    // The second run takes nothing, and the floppy keeps all eight rows because it is only read.
    EXPECT_EQ(Linhas(kDisquete, "LIVROCAIXA"), 8);
}

TEST_F(FloppyTest, DrugsGoWholeToTheFloppyAndOnlyUnknownNamesComeBack) {
    // Command8 replaces the floppy's drugs with the computer's whole table, Amoxil and X, and
    // drops the row held only on the floppy.
    Executa(kBanco, "INSERT INTO MEDICAMENTOS (ESPFARM, NOME, USO) VALUES ('ANTIBIÓTICO', 'Amoxil', 'ORAL')");
    Executa(kDisquete, "INSERT INTO MEDICAMENTOS (ESPFARM, NOME) VALUES ('VELHO', 'Só no disquete')");

    DisqueteComputador& janela = app.Window<DisqueteComputador>();
    dialogs.ExpectMessage("Copiado 2 registros de medicamentos do computador para o disquete.")
        .WithTitle("Novas Consultas");
    janela.Command8.UserClick();
    EXPECT_EQ(Coluna(kDisquete, "MEDICAMENTOS", "NOME"), (std::vector<std::string>{"Amoxil", "X"}));

    CriaOutroComputador();
    common::Modulo().DiretorioBanco = "D:\\";
    // Command7 adds only names the computer lacks, regardless of case, so AMOXIL blocks Amoxil. Of
    // the two Drontal rows only one is added, giving X, AMOXIL and Drontal.
    Executa(kOutro, "INSERT INTO MEDICAMENTOS (ESPFARM, NOME) VALUES ('OUTRA CLASSE', 'AMOXIL')");
    Executa(kDisquete, "INSERT INTO MEDICAMENTOS (ESPFARM, NOME) VALUES ('VERMÍFUGO', 'Drontal')");
    Executa(kDisquete, "INSERT INTO MEDICAMENTOS (ESPFARM, NOME) VALUES ('VERMÍFUGO', 'Drontal')");
    dialogs.ExpectMessage("Não encontrado e vamos gravar Drontal");
    dialogs.ExpectMessage("Copiado 1 registros de medicamentos do disquete para o computador.");
    janela.Command7.UserClick();
    EXPECT_EQ(Linhas(kOutro, "MEDICAMENTOS"), 3);
}

TEST_F(FloppyTest, ADrugWithoutClassEndsTheImportWithTheDrugsBeforeItKept) {
    // The import stops at the first drug the main table refuses, the one with an empty ESPFARM.
    // Drontal, stored before it, is kept beside the seed X.
    Executa(kDisquete, "INSERT INTO MEDICAMENTOS (ESPFARM, NOME) VALUES ('VERMÍFUGO', 'Drontal')");
    Executa(kDisquete, "INSERT INTO MEDICAMENTOS (ESPFARM, NOME) VALUES ('', 'Sem classe')");
    DisqueteComputador& janela = app.Window<DisqueteComputador>();
    dialogs.ExpectMessage("Não encontrado e vamos gravar Drontal");
    dialogs.ExpectMessage("Não encontrado e vamos gravar Sem classe");
    dialogs
        .ExpectMessage(
            "Aviso: O campo 'MEDICAMENTOS.ESPFARM' não pode ser uma seqüência de caracteres de comprimento zero.")
        .WithTitle("Rotina Command7_Click")
        .WithStyle(ui::vbCritical);
    janela.Command7.UserClick();
    EXPECT_EQ(Coluna(kBanco, "MEDICAMENTOS", "NOME"), (std::vector<std::string>{"Drontal", "X"}));
}

TEST_F(FloppyTest, PetShopProductsFromAStartDateAndBackByTheNewerDate) {
    // Products go to the floppy only from the start date on. ITEM 1 at 18:00 on 10 June is copied;
    // Coleira from 9 June and the undated item are not. The price is kept to four places, 1.23456
    // becoming 1,2346, and CODIGO is not carried.
    Executa(kBanco,
            "UPDATE PetShop SET DATA = ?, PRECO = 1.23456, ESTOQUE = 7, CODIGO = 'C1', CALCULO = 'VENDA' WHERE ITEM = "
            "'ITEM 1'",
            {vb::DateAdd("h", 18, Dia(10, 6, 2026))});
    Executa(kBanco, "INSERT INTO PetShop (ITEM, DATA, FORNECEDOR) VALUES ('Coleira', ?, 'Pet Ltda')",
            {Dia(9, 6, 2026)});
    Executa(kBanco, "INSERT INTO PetShop (ITEM) VALUES ('Sem data')");

    DisqueteComputador& janela = app.Window<DisqueteComputador>();
    dialogs.ExpectInput("A partir de: ", "10/06/2026")
        .WithTitle("Copiar registros do Pet Shop do computador para o disquete")
        .WithDefault("10/06/2026");
    dialogs.ExpectMessage("Copiado 1 registros do Pet Shop do computador para o disquete.")
        .WithTitle("Novas Consultas");
    janela.Command5.UserClick();
    EXPECT_EQ(Coluna(kDisquete, "PETSHOP", "ITEM"), std::vector<std::string>{"ITEM 1"});
    EXPECT_EQ(Coluna(kDisquete, "PETSHOP", "PRECO"), std::vector<std::string>{"1,2346"});
    EXPECT_EQ(Coluna(kDisquete, "PETSHOP", "CODIGO"), std::vector<std::string>{"<null>"});

    CriaOutroComputador();
    common::Modulo().DiretorioBanco = "D:\\";
    // On the other computer ITEM 1 is dated 9 June, older than the floppy's 10 June, so it is
    // overwritten: its stock becomes 7, while its own code K9 stays. Novo A, however old, and the
    // undated Novo B are new, and both are stored.
    Executa(kOutro, "UPDATE PetShop SET DATA = ?, ESTOQUE = 2, CODIGO = 'K9' WHERE ITEM = 'ITEM 1'", {Dia(9, 6, 2026)});
    Executa(kDisquete, "INSERT INTO PETSHOP (ITEM, DATA) VALUES ('Novo A', ?)", {Dia(1, 1, 2020)});
    Executa(kDisquete, "INSERT INTO PETSHOP (ITEM) VALUES ('Novo B')");
    dialogs.ExpectMessage("Copiado 3 registros do Pet Shop do disquete para o computador.");
    janela.Command6.UserClick();
    EXPECT_EQ(Coluna(kOutro, "SELECT ESTOQUE FROM PetShop WHERE ITEM = 'ITEM 1'", "ESTOQUE"),
              std::vector<std::string>{"7"});
    EXPECT_EQ(Coluna(kOutro, "SELECT CODIGO FROM PetShop WHERE ITEM = 'ITEM 1'", "CODIGO"),
              std::vector<std::string>{"K9"});
    EXPECT_EQ(Linhas(kOutro, "PetShop"), 3) << "two new products without a code both stored";

    // On the second run each of the three floppy rows is equal to or older than the computer's, so
    // one message appears per row and nothing is copied.
    dialogs.ExpectMessage("A data é igual ou mais recente");
    dialogs.ExpectMessage("A data é igual ou mais recente");
    dialogs.ExpectMessage("A data é igual ou mais recente");
    dialogs.ExpectMessage("Copiado 0 registros do Pet Shop do disquete para o computador.");
    janela.Command6.UserClick();
}

TEST_F(FloppyTest, WithoutTheFloppyDatabaseTheTransferOffersToCreateItOnDriveA) {
    // With no floppy file and no value given for the folder, declining the retry falls back to
    // drive A:. The file is missing there, so it is created at A:\, and the drug import then runs
    // on the empty file and copies 0.
    fs::Kill(kDisquete);
    DisqueteComputador& janela = app.Window<DisqueteComputador>();
    dialogs.ExpectInput("Informe a localização do arquivo.", std::nullopt);
    dialogs.ExpectMessage("O caminho \\DISQUETE.MDB não é valido. Tentar novamente?", ui::vbNo);
    dialogs.ExpectMessage("Insira disquete com o banco de dados no Drive A:");
    dialogs.ExpectMessage("Não existe 'A:\\DISQUETE.MDB'. Criaremos o arquivo");
    dialogs.ExpectInput("Informe o local para criar o arquivo.", "A:\\");
    dialogs.ExpectMessage("Arquivos criados com sucesso.");
    dialogs.ExpectMessage("Copiado 0 registros de medicamentos do disquete para o computador.");
    janela.Command7.UserClick();
    EXPECT_TRUE(fs::FileExists(kDisquete));
}

TEST_F(FloppyTest, ClientTransfersWithoutTheFloppyEndWithTheNotFoundMessage) {
    DisqueteComputador& janela = app.Window<DisqueteComputador>();
    // Without the file, the client transfer ends with the not-found message, and TextAcesso is
    // reset to A:\.
    janela.TextAcesso.SetText("C:\\");
    dialogs.ExpectInput("Informe a localização do arquivo.", std::nullopt);
    dialogs.ExpectMessage("O caminho \\DISQUETE.MDB não é valido. Tentar novamente?", ui::vbNo);
    dialogs.ExpectMessage("Não localizado Disquete.mdb");
    janela.Command2.UserClick();
    EXPECT_EQ(janela.TextAcesso.Text(), "A:\\");
}

TEST_F(FloppyTest, TheAccessCheckAsksOnlyWhenTheFolderCannotBeRead) {
    DisqueteComputador& janela = app.Window<DisqueteComputador>();
    janela.TextAcesso.SetText("C:\\");
    // A folder that can be read is left alone even when the file is not in it. The retry question
    // comes only when the drive cannot be read, here after A: is ejected; declining it keeps the
    // path.
    janela.VerificaAcesso();
    EXPECT_EQ(janela.TextAcesso.Text(), "C:\\") << "a folder without the file is left as it is";

    root.EjectDisk('A');
    janela.TextAcesso.SetText("A:\\");
    dialogs.ExpectMessage("O caminho A:\\DISQUETE.MDB não é valido. Tentar novamente?", ui::vbNo);
    janela.VerificaAcesso();
    EXPECT_EQ(janela.TextAcesso.Text(), "A:\\");
}

TEST_F(FloppyTest, TheAutomaticSequenceRunsClientsAndCashBookInThenOut) {
    // The sequence first brings clients and the cash book in from the floppy, then sends both out,
    // asking for a start date before each outgoing copy.
    Lancamento(kBanco, Dia(10, 6, 2026), "Ana", "CONSULTA", 50);
    DisqueteComputador& janela = app.Window<DisqueteComputador>();
    dialogs.ExpectMessage("Enviado 0 registros do disquete para o disco rígido.");
    dialogs.ExpectMessage("Enviado 0 registros do disquete para o Livro Caixa do disco rígido.");
    dialogs.ExpectInput("A partir de: ", "01/01/2000")
        .WithTitle("Copiar registros do arquivo de clientes do computador para o disquete");
    dialogs.ExpectMessage("Copiado 0 registros para o disquete.");
    dialogs.ExpectInput("A partir de: ", "10/06/2026")
        .WithTitle("Copiar registros do livro caixa do computador para o disquete");
    dialogs.ExpectMessage("Copiado 2 registros do livro caixa do computador para o disquete.");
    janela.MenuAutomatico.Choose();
}

}  // namespace
