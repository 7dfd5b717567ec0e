/*
 * Tests registers::Agendar by reading the AGENDA table back after each call. Agenda registers the
 * confirmation box and Recusa registers the type-mismatch warning box. Each registers its box
 * before Agendar runs, because Agendar raises the box during the call. Dias turns every row into
 * day text and appointment text so that whole tables can be compared.
 */
#include "registers/appointments.h"
#include "registers_fixture.h"

#include "platform/vb/datetext.h"
#include "platform/vb/datetime.h"
#include "platform/vb/errors.h"

namespace {

class AgendarTest : public RegistersTest {
protected:
    void Agenda(const std::string& texto, const std::string& dia) {
        dialogs.ExpectMessage("Gravado compromisso").WithTitle("Quorval").WithStyle(ui::vbOKOnly);
        registers::Agendar(texto, dia);
    }

    void Recusa(const std::string& texto, const std::string& dia) {
        dialogs.ExpectMessage("Aviso: " + vb::ErrorDescription(vb::err::TypeMismatch))
            .WithTitle("Rotina Agendar")
            .WithStyle(ui::vbCritical);
        registers::Agendar(texto, dia);
    }

    // The days of AGENDA with their texts, as "dd/mm/yyyy hh:mm:ss|text".
    static std::vector<std::string> Dias() {
        db::Database base = db::Database::Open(kBanco);
        db::Recordset linhas = base.OpenRecordset("AGENDA");
        std::vector<std::string> dias;
        for (; !linhas.Eof(); linhas.MoveNext()) {
            // COMPROMISSOS may be Null. A Null text becomes an empty string after the bar instead
            // of going through CStr.
            const vb::Variant texto = linhas.Value("COMPROMISSOS");
            // DateText drops a midnight time, so a plain day reads "15/12/2031", while a row
            // stored at 23:59 reads "04/03/2031 23:59:00".
            dias.push_back(vb::DateText(vb::CDate(linhas.Value("DATA"))) + "|" +
                           (vb::IsNull(texto) ? std::string() : vb::CStr(texto)));
        }
        return dias;
    }
};

TEST_F(AgendarTest, ADayWithoutARowGetsOneAndASecondCallAppendsOnANewLine) {
    const std::vector<std::string> antes = Dias();
    Agenda("D'ÁVILA >  Fone: 3333-4444: V10 (REX)", "15/12/2031");
    // Both calls name the same day. The second text follows the first after \r\n in one row, so
    // only one row is added.
    Agenda("SANT'ANA >  Fone: : TOSA (MEL)", "15/12/2031");
    std::vector<std::string> esperado = antes;
    esperado.push_back("15/12/2031|D'ÁVILA >  Fone: 3333-4444: V10 (REX)\r\nSANT'ANA >  Fone: : TOSA (MEL)");
    EXPECT_EQ(Dias(), esperado);
}

TEST_F(AgendarTest, ARowWithATimeOfDayMatchesItsCalendarDayAndLosesTheTime) {
    Insere("DELETE FROM AGENDA", {});
    // The table is cleared first, so this row with a time of 23:59 is the only one.
    Insere("INSERT INTO AGENDA (DATA, COMPROMISSOS) VALUES (?, ?)",
           {vb::DateFromParts({.year = 2031, .month = 3, .day = 4, .hour = 23, .minute = 59}), ""});
    ASSERT_EQ(Dias(), std::vector<std::string>{"04/03/2031 23:59:00|"});
    // Agendar matches the 23:59 row by its calendar day and rewrites it. The time is gone, and the
    // empty text is replaced instead of getting a text appended.
    Agenda("CONSULTA", "04/03/2031");
    EXPECT_EQ(Dias(), std::vector<std::string>{"04/03/2031|CONSULTA"});
}

TEST_F(AgendarTest, ADayWhoseTextIsEmptyOrOneCharacterIsReplaced) {
    for (const std::string anterior : {"", "X"}) {
        Insere("DELETE FROM AGENDA", {});
        Insere("INSERT INTO AGENDA (DATA, COMPROMISSOS) VALUES (?, ?)", {vb::DateSerial(2031, 1, 2), anterior});
        // "2/1/2031", written without leading zeros, still finds the 02/01/2031 row, and the old
        // text is overwritten.
        Agenda("RETORNO", "2/1/2031");
        EXPECT_EQ(Dias(), std::vector<std::string>{"02/01/2031|RETORNO"}) << anterior;
    }
}

TEST_F(AgendarTest, EachAppointmentGoesToItsOwnDayWhateverRowIsLast) {
    Agenda("PRIMEIRO", "10/01/2031");
    Agenda("ULTIMO", "20/01/2031");
    Agenda("SEGUNDO", "10/01/2031");
    const std::vector<std::string> dias = Dias();
    // One row existed before the test, so three rows remain. SEGUNDO joins the 10/01 row even
    // though the 20/01 row was written after it.
    ASSERT_EQ(dias.size(), 3U);
    EXPECT_EQ(dias[1], "10/01/2031|PRIMEIRO\r\nSEGUNDO");
    EXPECT_EQ(dias[2], "20/01/2031|ULTIMO");
}

TEST_F(AgendarTest, NoDateAndTheEmptyDateMarkBookNothing) {
    const std::vector<std::string> antes = Dias();
    // Each of these values raises the type-mismatch box and leaves the table unchanged.
    for (const std::string dia : {"", "  /  /    ", "31/02/2031", "11/11/1111"}) Recusa("V10 (REX)", dia);
    EXPECT_EQ(Dias(), antes);
}

TEST_F(AgendarTest, WithoutTheDatabaseTheBoxNamesTheRoutine) {
    // The database folder points where no file exists. The engine's file-not-found text, with the
    // path mapped through root's C drive, appears under the routine's title.
    common::Modulo().DiretorioBanco = "C:\\NADA\\";
    dialogs
        .ExpectMessage("Aviso: Não foi possível encontrar o arquivo '" +
                       (root.Drive('C') / "NADA" / "QUORVAL.MDB").string() + "'.")
        .WithTitle("Rotina Agendar")
        .WithStyle(ui::vbCritical);
    registers::Agendar("V10", "15/12/2031");
}

}  // namespace
