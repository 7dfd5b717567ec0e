// The animal tab's fields: species and breed list, sex, weight, coat, age and birth date,
// and the death confirmation.

#include <optional>
#include <string>
#include <vector>

#include "clientrecord/record/record_rules.h"
#include "clientrecord/record/record_window.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "platform/vb/clock.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetime.h"
#include "platform/vb/like.h"
#include "platform/vb/text.h"

namespace clientrecord {

namespace {

constexpr int kBackspace = 8;
constexpr int kDelete = 127;
constexpr int kLimiteRacaPelagem = 15;

// Only digits and Backspace reach the birth-date boxes; any other key is dropped by setting it to
// 0.
void FiltroNascimento(int& keyAscii) {
    if (!ui::IsDigitKey(keyAscii) && keyAscii != kBackspace) keyAscii = 0;
}

// The breed and coat boxes: capitals, and only Backspace once the box holds 15 characters.
void FiltroRacaPelagem(const ui::ComboBox& caixa, int& keyAscii) {
    // Typing can't pass 15 characters, and AcertaRacaPelagem cuts longer text when the box is
    // left.
    if (vb::Len(caixa.Text()) < kLimiteRacaPelagem) {
        Maiuscula(keyAscii);
    } else if (keyAscii != kBackspace) {
        keyAscii = 0;
    }
}

void AcertaRacaPelagem(ui::ComboBox& caixa) {
    // The box keeps its text trimmed, in capitals and cut to its first 15 characters.
    caixa.SetText(vb::Left(vb::Trim(vb::UCase(caixa.Text())), kLimiteRacaPelagem));
}

}  // namespace

void frmTelaClieData1::LigaEventosAnimal() {
    txtEspecie.Change = [this] { PreecheRaca(); };
    txtEspecie.DblClick = [this] { txtEspecie_DblClick(); };
    txtEspecie.KeyPress = [this](int& keyAscii) {
        // Enter steps to the next species as a double click does, and Maiuscula still runs on the
        // key afterwards.
        if (keyAscii == ui::vbKeyReturn) txtEspecie_DblClick();
        Maiuscula(keyAscii);
    };
    txtEspecie.LostFocus = [this] { txtEspecie.SetText(vb::UCase(txtEspecie.Text())); };

    ComboRaca.KeyPress = [this](int& keyAscii) { FiltroRacaPelagem(ComboRaca, keyAscii); };
    ComboRaca.LostFocus = [this] { AcertaRacaPelagem(ComboRaca); };
    ComboPelagem.KeyPress = [this](int& keyAscii) { FiltroRacaPelagem(ComboPelagem, keyAscii); };
    ComboPelagem.LostFocus = [this] { AcertaRacaPelagem(ComboPelagem); };

    txtSexo.DblClick = [this] { txtSexo_DblClick(); };
    txtSexo.KeyPress = [this](int& keyAscii) {
        if (keyAscii == ui::vbKeyReturn) txtSexo_DblClick();
        Maiuscula(keyAscii);
    };

    txtPeso.KeyPress = [](int& keyAscii) { ui::KeepNumberKeys(keyAscii, ","); };
    TextIdade.KeyPress = [](int& keyAscii) { ui::KeepNumberKeys(keyAscii, ","); };
    TextIdade.LostFocus = [this] { TextIdade_LostFocus(); };
    ComboTempo.Click = [this] { TextNascAno_Change(); };
    ComboTempo.KeyPress = [](int& keyAscii) {
        // Every key but Enter and Delete is dropped, so the time unit comes only from the list.
        if (keyAscii != ui::vbKeyReturn && keyAscii != kDelete) keyAscii = 0;
    };
    for (ui::TextBox* caixa : {&TextNascDia, &TextNascMes, &TextNascAno}) caixa->KeyPress = FiltroNascimento;
    TextNascDia.LostFocus = [this] { TextNascAno_Change(); };
    TextNascMes.LostFocus = [this] { TextNascAno_Change(); };
    // The day and month recompute the age when left, the year at every change.
    TextNascAno.Change = [this] { TextNascAno_Change(); };

    ChkObito.LostFocus = [this] { ChkObito_LostFocus(); };
}

db::Recordset& frmTelaClieData1::Racas() {
    // Kept open on the window's connection and read again at each change of species, rather
    // than opened anew: the list still follows breeds stored meanwhile.
    if (RegistrosRacas.IsOpen())
        RegistrosRacas.Requery();
    else
        RegistrosRacas = BancoClientes.OpenRecordset("RACAS", db::RecordsetType::Dynaset);
    return RegistrosRacas;
}

std::vector<std::string> frmTelaClieData1::LeRacas(const std::string& especie) {
    db::Recordset avulsas;
    // With the window's database closed, a separate dynaset is opened. It lives in avulsas until
    // the function returns, so the reference stays valid.
    db::Recordset& racas = BancoClientes.IsOpen() ? Racas() : (avulsas = AbreDynaset("RACAS"));
    std::string padrao = especie.empty() ? "CANINA*" : vb::LikeLiteral(especie) + "*";
    racas.FindFirst("ESPECIE LIKE ?", {padrao});
    if (racas.NoMatch()) {
        padrao = "CANINA*";
        racas.FindFirst("ESPECIE LIKE ?", {padrao});
    }
    std::vector<std::string> nomes;
    if (racas.NoMatch()) return nomes;
    // From the first match the rows are read forward while their species still matches the
    // pattern. Breeds of one species are therefore only gathered as far as they follow one
    // another.
    for (; !racas.Eof() && vb::Like(vb::CStr(racas.Value("ESPECIE")), padrao); racas.MoveNext()) {
        const vb::Variant nome = racas.Value("RACA");
        // Rows with a null breed are skipped. When even "CANINA*" finds nothing, the list is
        // empty.
        if (!vb::IsNull(nome)) nomes.push_back(vb::CStr(nome));
    }
    return nomes;
}

// The breed list of the species typed: every species that begins with the text, or the
// dogs' breeds when none does. The breed typed stays in the box.
void frmTelaClieData1::PreecheRaca() {
    std::optional<std::string> raca;
    ui::ReportErrors("PreecheRaca", [&] {
        ComboRaca.SetText(vb::Trim(ComboRaca.Text()));
        // The breed is kept before Clear empties the box, and it is put back even when the filling
        // failed after this point.
        raca = ComboRaca.Text();
        const std::string especie = vb::Trim(txtEspecie.Text());
        // While an owner is being shown, each species' list is read once and then reused.
        const std::vector<std::string> nomes = lookups_.Breeds(especie, [&] { return LeRacas(especie); });
        ComboRaca.Clear();
        for (const std::string& nome : nomes) ComboRaca.AddItem(nome);
    });
    if (raca) ComboRaca.SetText(*raca);
}

void frmTelaClieData1::txtEspecie_DblClick() {
    ui::ReportErrors("txtEspecie_DblClick", [this] { txtEspecie.SetText(ProximaEspecie(txtEspecie.Text())); });
}

void frmTelaClieData1::txtSexo_DblClick() { txtSexo.SetText(ProximoSexo(txtSexo.Text())); }

// The age from the birth date, in the unit chosen.
void frmTelaClieData1::TextNascAno_Change() {
    ui::ReportErrors("TestNascAno_Change", [this] {
        // A year of fewer than two characters only clears the age.
        if (vb::Len(TextNascAno.Text()) < 2) {
            TextIdade.SetText("");
            return;
        }
        const std::optional<vb::Date> nascimento =
            DataNascimento(TextNascDia.Text(), TextNascMes.Text(), TextNascAno.Text());
        if (!nascimento) {
            ui::MsgBox("A data de nascimento não é valida", ui::vbOKOnly);
            // An invalid birth date clears all three date boxes and the age.
            for (ui::TextBox* caixa : {&TextNascDia, &TextNascMes, &TextNascAno, &TextIdade}) caixa->SetText("");
            return;
        }
        const long long dias = vb::DateDiff("d", *nascimento, vb::Today());
        // When TextoIdade gives no text for the chosen unit, the age is left as it was.
        if (const std::optional<std::string> idade = TextoIdade(dias, ComboTempo.Text())) TextIdade.SetText(*idade);
    });
}

// The birth date from the age typed.
void frmTelaClieData1::TextIdade_LostFocus() {
    ui::ReportErrors("TextIdade_LostFocus", [this] {
        if (TextIdade.Text().empty()) return;
        // A birth date that is already there is replaced only after the user confirms.
        if (!TextNascAno.Text().empty() &&
            ui::MsgBox("Confirma alteração?", ui::vbYesNo, "Data de Nascimento") == ui::vbNo)
            return;
        const std::optional<long long> dias = DiasDeIdade(TextIdade.Text(), ComboTempo.Text());
        if (!dias) return;
        const vb::Date nascimento = vb::DateAdd("d", -static_cast<double>(*dias), vb::Today());
        // The year is set last: its Change handler then recomputes the age from the whole new
        // date.
        TextNascDia.SetText(std::to_string(vb::Day(nascimento)));
        TextNascMes.SetText(std::to_string(vb::Month(nascimento)));
        TextNascAno.SetText(std::to_string(vb::Year(nascimento)));
    });
}

void frmTelaClieData1::ChkObito_LostFocus() {
    // Only ticking the box asks the question, and its default button is No.
    if (ChkObito.Value() != ui::vbChecked) return;
    const int resposta = ui::MsgBox(TxtAnimal.Text() + " morreu? ", ui::vbYesNo + ui::vbDefaultButton2 + ui::vbQuestion,
                                    "Cadastro do animal");
    if (resposta == ui::vbNo) {
        ChkObito.SetValue(ui::vbUnchecked);
        return;
    }
    // A dead animal keeps no next vaccination or date.
    ComboProxVac.SetText("");
    ComboDataProxVac.SetText("");
}

}  // namespace clientrecord
