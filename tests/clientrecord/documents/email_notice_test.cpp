#include <gtest/gtest.h>

#include "clientrecord/documents/email_notice.h"
#include "common/module_state.h"
#include "platform/db/database.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/vb/clock.h"
#include "platform/vb/convert.h"
#include "record_fixture.h"
#include "schema/create.h"

#include <map>
#include <string>
#include <vector>

namespace {

namespace docs = clientrecord::documents;

constexpr std::string_view kAviso = "C:\\Impressos\\AvisoVacinas.eml";

class EmailNoticeTest : public RecordDocumentsTest {
protected:
    EmailNoticeTest() {
        // The clock is set to a date and a time of day, so the reference notice never depends on
        // when the test runs.
        vb::SetClock(vb::CDate(vb::Variant("05/04/2008 14:30:15")));
        PreencheClinica();
        PreencheFicha();
        fs::MkDir("C:\\Dados");
        // The failure test replaces this folder with one that does not exist.
        common::Modulo().DiretorioBanco = "C:\\Dados\\";
        schema::CreateMainDatabase("C:\\Dados\\QUORVAL.MDB");
        fs::MkDir("C:\\Programas");
        WriteBytes("C:\\Programas\\abridor", "programa");
        ui::OleContainer::SetDocumentOpener(fs::HostPath("C:\\Programas\\abridor").string());
    }
    ~EmailNoticeTest() override {
        ui::OleContainer::SetDocumentOpener(abridorAntes);
        vb::ResetClock();
    }

    // Each call opens the database again and adds exactly one row; fields not given keep the
    // table's defaults.
    static void Animal(const std::map<std::string, vb::Variant>& campos) {
        db::Database banco = db::Database::Open(fs::HostPath("C:\\Dados\\QUORVAL.MDB").string());
        db::Recordset linhas = banco.OpenRecordset("ANIMAIS");
        linhas.AddNew();
        for (const auto& [campo, valor] : campos) linhas.SetValue(campo, valor);
        linhas.Update();
    }

    // The files the mail program was asked to open.
    std::vector<std::string> Mensagens() const {
        std::vector<std::string> abertos;
        // Unlike Abertos, which takes each start's last argument, this takes the first argument of
        // each start.
        for (const shell::Command& comando : launcher.Started()) abertos.push_back(comando.arguments.at(0));
        return abertos;
    }

    // Members are initialised before the constructor body runs, so this keeps the opener that was
    // registered before the fixture replaced it.
    const std::string abridorAntes = ui::OleContainer::DocumentOpener();
};

TEST_F(EmailNoticeTest, NoticeMatchesReferenceAndOpensInTheMailProgram) {
    // The rows vary the death flag, whether a next vaccine and its date are present, and the
    // owner's name; the reference file fixes which of them the notice lists.
    Animal({{"NOMECOMPLETO", "ZIVED DA SILVA"},
            {"NOMEANIMAL", "TOBIAS"},
            {"OBITO", false},
            {"ULTIMAVACI", "V10"},
            {"DATAULTVAC", "11/11/1111"},
            {"PROXVACINA", "V10"},
            {"DATAPROXVA", "20/02/2009"}});
    Animal({{"NOMECOMPLETO", "ZIVED DA SILVA"},
            {"NOMEANIMAL", "MIMI"},
            {"OBITO", true},
            {"PROXVACINA", "V4"},
            {"DATAPROXVA", "01/05/2008"}});
    Animal(
        {{"NOMECOMPLETO", "ZIVED DA SILVA"}, {"NOMEANIMAL", "FLOR"}, {"OBITO", false}, {"PROXVACINA", "ANTI-RÁBICA"}});
    Animal({{"NOMECOMPLETO", "ZIVED DA SILVA"}, {"NOMEANIMAL", "BOB"}, {"OBITO", false}});
    Animal({{"NOMECOMPLETO", "ZIVED DA SILVA JR"},
            {"NOMEANIMAL", "REX"},
            {"OBITO", false},
            {"PROXVACINA", "V8"},
            {"DATAPROXVA", "01/05/2008"}});
    docs::MenuEmailVacinas_Click(tela, tela.OLE1);
    ExpectGolden(kAviso, "aviso_vacinas.eml");
    ASSERT_EQ(Mensagens().size(), 1U);
    EXPECT_EQ(std::filesystem::path(Mensagens()[0]), fs::HostPath(kAviso));
}

TEST_F(EmailNoticeTest, OwnerWithAnApostropheIsFoundAndNoOtherOwnerIsListed) {
    Animal({{"NOMECOMPLETO", "ANA D'ÁVILA"},
            {"NOMEANIMAL", "LULU"},
            {"OBITO", false},
            {"PROXVACINA", "V10"},
            {"DATAPROXVA", "01/05/2008"}});
    Animal({{"NOMECOMPLETO", "ZIVED DA SILVA"},
            {"NOMEANIMAL", "TOBIAS"},
            {"OBITO", false},
            {"PROXVACINA", "V10"},
            {"DATAPROXVA", "01/05/2008"}});
    // The owner must match the whole name: the apostrophe does not stop the lookup, and a leading
    // part of the name finds nothing.
    EXPECT_EQ(docs::VacinasDevidas("ANA D'ÁVILA").size(), 1U);
    EXPECT_TRUE(docs::VacinasDevidas("ANA").empty());
    EXPECT_TRUE(docs::VacinasDevidas("NINGUEM").empty());

    // The trailing space and the empty address show up in the To line as the capitalised name and
    // an empty pair of angle brackets.
    tela.TxtNome.SetText("ANA D'ÁVILA ");
    tela.txtResponsavel.SetText("");
    docs::MenuEmailVacinas_Click(tela, tela.OLE1);
    const std::string aviso = Texto(kAviso);
    EXPECT_NE(aviso.find("To: Ana D'ávila  <>\r\n"), std::string::npos);
    EXPECT_NE(aviso.find("        <td><strong>LULU </td>\r\n"), std::string::npos);
    EXPECT_EQ(aviso.find("TOBIAS"), std::string::npos);
    EXPECT_EQ(Mensagens().size(), 1U);
}

TEST_F(EmailNoticeTest, FailureShowsTheBoxAndOpensNothing) {
    // The database path does not exist and the output folder is removed, so the routine shows the
    // path error box and no mail is opened.
    common::Modulo().DiretorioBanco = "C:\\SemBanco\\";
    EsperaErro("Caminho não encontrado", "MenuEmailVacinas_Click");
    std::filesystem::remove_all(fs::HostPath("C:\\Impressos"));
    docs::MenuEmailVacinas_Click(tela, tela.OLE1);
    EXPECT_TRUE(Mensagens().empty());
}

}  // namespace
