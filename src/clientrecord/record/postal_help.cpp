// The postal-code help of the owner tab: the address from the clinic's postal-code table by
// code or by street, the match list, the code's format, registering an address, the postal
// service's search page and the city shortcut.

#include "clientrecord/record/record_rules.h"
#include "clientrecord/record/record_window.h"
#include "common/module_state.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "platform/vb/convert.h"
#include "platform/vb/like.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/text.h"
#include "registers/owner_rules.h"
#include "registers/postal_code_window.h"
#include "registers/postal_lookup.h"

namespace clientrecord {

// The Enter key in the district and city boxes runs the same lookup as a double-click, and the key
// is then passed to Maiuscula.
void frmTelaClieData1::LigaEventosCep() {
    TxtBairro.DblClick = [this] { PesqCepRua(false); };
    TxtBairro.KeyPress = [this](int& keyAscii) {
        if (keyAscii == ui::vbKeyReturn) PesqCepRua(false);
        Maiuscula(keyAscii);
    };
    TxtBairro.GotFocus = [this] { TxtBairro.SetText(vb::Trim(TxtBairro.Text())); };
    // On leaving the box, the district is trimmed, uppercased and cut to 15 characters.
    TxtBairro.LostFocus = [this] { TxtBairro.SetText(vb::Left(vb::UCase(vb::Trim(TxtBairro.Text())), 15)); };
    TxtCEP.Change = [this] { TxtCEP_Change(); };
    TxtCEP.KeyPress = [this](int& keyAscii) { TxtCEP_KeyPress(keyAscii); };
    TxtCEP.DblClick = [this] { PesqCepRua(false); };
    TxtCidade.DblClick = [this] { TxtCidade_DblClick(); };
    TxtCidade.KeyPress = [this](int& keyAscii) {
        if (keyAscii == ui::vbKeyReturn) TxtCidade_DblClick();
        Maiuscula(keyAscii);
    };
    TxtCidade.LostFocus = [this] { TxtCidade.SetText(vb::UCase(TxtCidade.Text())); };
    ComboCep.KeyPress = [this](int& keyAscii) { ComboCep_KeyPress(keyAscii); };

    MenuCEPporRua.Click = [this] { PesqCepRua(false); };
    MenuEnderecoPorCEP.Click = [this] { MenuEnderecoPorCEP_Click(); };
    MenuCepInternet.Click = [this] { MenuCepInternet_Click(); };
    MenuCepCadastra.Click = [this] { MenuCepCadastra_Click(); };
}

// The address by code (flag set, or a whole code with no street typed) or by a part of the
// street asked of the user.
void frmTelaClieData1::PesqCepRua(bool porCep) {
    // The database, the rows and the flag are declared outside the lambda so they outlive the
    // reporting call. pesquisado stays false when the user cancels, which is how a cancel is told
    // apart from a completed search.
    db::Database banco;
    db::Recordset linhas;
    bool pesquisado = false;
    const bool aberto = ui::ReportErrors("PesqCepRua", [&] {
        // A length of 10 is a whole formatted code such as "00.000-000". With fewer than three
        // characters of street typed, the search goes by code.
        const bool codigo = porCep || (vb::Len(TxtCEP.Text()) == 10 && vb::Len(txtEndereco.Text()) < 3);
        banco = db::Database::Open(common::MainDatabasePath());
        if (codigo) {
            linhas = registers::CepsDoCodigo(banco, TxtCEP.Text());
        } else {
            const std::string resposta = registers::PerguntaRua(
                registers::PropostaRua(txtEndereco.Text(), common::Modulo().DadosClinica.EstadoClinica.Value()));
            if (vb::Trim(resposta).empty()) return;
            // The answer is uppercased, escaped for the pattern and wrapped in "*" on both sides,
            // so it matches anywhere in the street name.
            linhas = registers::CepsDaRua(banco, "*" + vb::LikeLiteral(vb::UCase(resposta)) + "*");
        }
        pesquisado = true;
    });
    if (!aberto || !pesquisado) return;
    if (linhas.Eof()) {
        PerguntaInternet();
        return;
    }
    long total = 0;
    // Moving to the last row gives the full count before the first row is read again. If this
    // fails, total stays 0 and the match list is shown instead.
    vb::ResumeNext([&] {
        linhas.MoveLast();
        total = linhas.RecordCount();
        linhas.MoveFirst();
    });
    // A single match fills the address directly only when the typed street has fewer than five
    // characters. Otherwise the list is offered, so a street already typed is not silently
    // replaced.
    if (total == 1 && vb::Len(vb::Trim(txtEndereco.Text())) < 5) {
        PreencheDaLinha(linhas);
        vb::ResumeNext([&] { linhas.Close(); });
        vb::ResumeNext([&] { banco.Close(); });
        return;
    }
    CarregarComboCEP(banco, linhas);
}

// Each field is set in its own ResumeNext step, so one failure does not stop the others. The state
// is taken from the clinic's data, not from the row.
void frmTelaClieData1::PreencheDaLinha(db::Recordset& linhas) {
    vb::ResumeNext([&] { txtEndereco.SetText(registers::RuaDireta(linhas)); });
    vb::ResumeNext([&] { TxtBairro.SetText(vb::UCase(vb::Trim(vb::TextOrEmpty(linhas.Value("BAIRRO"))))); });
    vb::ResumeNext([&] { TxtCidade.SetText(vb::UCase(vb::Trim(vb::TextOrEmpty(linhas.Value("CIDADE"))))); });
    vb::ResumeNext(
        [&] { TxtEstado.SetText(vb::UCase(vb::Trim(common::Modulo().DadosClinica.EstadoClinica.Value()))); });
    vb::ResumeNext([&] { TxtCEP.SetText(vb::TextOrEmpty(linhas.Value("CEP"))); });
}

void frmTelaClieData1::CarregarComboCEP(db::Database& banco, db::Recordset& linhas) {
    ComboCep.Clear();
    vb::ResumeNext([&] {
        // The list is filled from the current row to the end of the rows.
        for (; !linhas.Eof(); linhas.MoveNext())
            ComboCep.AddItem(registers::LinhaDaLista(linhas, registers::Blanks::Trimmed));
    });
    ui::ReportErrors("CarregarComboCEP", [&] {
        ComboCep.SetVisible(true);
        LabelCEP.SetVisible(true);
        ComboCep.SetFocus();
        linhas.Close();
        banco.Close();
    });
}

void frmTelaClieData1::ComboCep_KeyPress(int& keyAscii) {
    ui::ReportErrors("ComboCep_KeyPress", [&] {
        // When TeclaNaLista returns true, the user is offered the postal service's page. Focus
        // then goes back to the code box either way.
        if (registers::TeclaNaLista(keyAscii, ComboCep, LabelCEP, txtEndereco, TxtBairro, TxtCEP)) PerguntaInternet();
        TxtCEP.SetFocus();
    });
}

void frmTelaClieData1::TxtCEP_Change() {
    ui::ReportErrors("TxtCEP_Change", [this] {
        const std::string formatado = registers::FormataCep(TxtCEP.Text());
        // Returning when the text is already formatted avoids setting the same text again.
        if (formatado == TxtCEP.Text()) return;
        TxtCEP.SetText(formatado);
        // An automatic lookup runs only while fewer than three characters of street are typed.
        if (vb::Len(txtEndereco.Text()) < 3) PesqCepRua(false);
    });
}

void frmTelaClieData1::TxtCEP_KeyPress(int& keyAscii) {
    if (keyAscii == ui::vbKeyReturn) {
        // Enter forces a search by code and the key is dropped.
        PesqCepRua(true);
        keyAscii = 0;
        return;
    }
    ui::KeepNumberKeys(keyAscii);
}

void frmTelaClieData1::TxtCidade_DblClick() {
    // When the city equals the non-empty PrimeiraCidadeLocal, it is switched to CidadeLocal.
    // Otherwise the clinic's city is used, uppercased and cut to 15 characters, together with the
    // clinic's state.
    if (!PrimeiraCidadeLocal.empty() && TxtCidade.Text() == PrimeiraCidadeLocal) {
        TxtCidade.SetText(CidadeLocal);
        return;
    }
    const common::RegistroClinica& clinica = common::Modulo().DadosClinica;
    TxtCidade.SetText(vb::Trim(vb::Left(vb::UCase(clinica.CidadeClinica.Value()), 15)));
    TxtEstado.SetText(vb::Trim(clinica.EstadoClinica.Value()));
}

void frmTelaClieData1::PerguntaInternet() {
    if (registers::PerguntaInternet()) MenuCepInternet_Click();
}

void frmTelaClieData1::MenuEnderecoPorCEP_Click() {
    const std::string resposta = vb::Trim(
        ui::InputBox("Digite o CEP no formato 00.000-000", "Pesquisa de endereço baseada no CEP", TxtCEP.Text()));
    // Cancel gives an empty answer: the owner's stored code stays.
    if (resposta.empty()) return;
    TxtCEP.SetText(resposta);
    // The search runs only when the answer has exactly ten characters, the length of a whole
    // formatted code.
    if (vb::Len(TxtCEP.Text()) == 10) PesqCepRua(true);
}

void frmTelaClieData1::MenuCepInternet_Click() {
    ui::ReportErrors("MenuCepInternet_Click", [] { registers::AbrePaginaCep(); });
}

void frmTelaClieData1::MenuCepCadastra_Click() {
    // The typed address is split into a street name and a type, and these are stored in separate
    // columns.
    const RuaSeparada rua = SeparaRua(txtEndereco.Text());
    // A street that comes out empty is refused by the table: nothing is added.
    const bool adicionado = ui::ReportErrors("MenuCepCadastra_Click", [&] {
        db::Database banco = db::Database::Open(common::MainDatabasePath());
        db::Recordset cep = banco.OpenRecordset("CEP", db::RecordsetType::Dynaset);
        cep.AddNew();
        cep.SetValue("ENDERECO", rua.nome);
        cep.SetValue("BAIRRO", TxtBairro.Text());
        cep.SetValue("CEP", TxtCEP.Text());
        cep.SetValue("CIDADE", TxtCidade.Text());
        cep.SetValue("ESTADO", TxtEstado.Text());
        cep.SetValue("TIPO", rua.tipo);
        cep.Update();
    });
    // The confirmation is shown only when the row was added.
    if (!adicionado) return;
    ui::MsgBox("Adicionado " + rua.nome, ui::vbOKOnly, "Cadastro de CEP");
}

}  // namespace clientrecord
