#pragma once

#include <gtest/gtest.h>

#include "common/documents/documents_fixture.h"
#include "platform/shell/launcher.h"
#include "platform/shell/standins.h"
#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/menu.h"
#include "platform/ui/ole_container.h"
#include "platform/ui/pictures.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/textbox.h"
#include "platform/vb/codec.h"

#include <string>
#include <string_view>
#include <vector>

// The controls of the record window that the documents read, in the window's order, with
// names where one begins another and a few ordinary words among them.
class TelaDeFicha : public ui::Form {
public:
    TelaDeFicha() : ui::Form("frmTelaClieData1") {
        for (const char* papel : {"Carta", "A4", "A5", "Def."}) Combo1.AddItem(papel);
    }

    ui::TextBox TxtNome{*this, "TxtNome"};
    ui::TextBox TxtCPF{*this, "TxtCPF"};
    ui::TextBox TxtCidade{*this, "TxtCidade"};
    ui::TextBox TxtEstado{*this, "TxtEstado"};
    ui::TextBox txtEndereco{*this, "txtEndereco"};
    ui::TextBox TxtBairro{*this, "TxtBairro"};
    ui::TextBox TxtCEP{*this, "TxtCEP"};
    ui::TextBox txtFone{*this, "txtFone"};
    ui::TextBox txtResponsavel{*this, "txtResponsavel"};
    ui::CheckBox CheckBanhoTosa{*this, "CheckBanhoTosa"};
    ui::ControlArray<ui::Label> LabelNome{*this, "LabelNome", 0, 2};
    ui::Label LabelNomeAnimal{*this, "LabelNomeAnimal"};
    ui::TextBox TxtAnimal{*this, "TxtAnimal"};
    ui::TextBox txtEspecie{*this, "txtEspecie"};
    ui::TextBox txtSexo{*this, "txtSexo"};
    ui::ComboBox ComboRaca{*this, "ComboRaca"};
    ui::ComboBox ComboPelagem{*this, "ComboPelagem"};
    ui::TextBox txtIdentificacao{*this, "txtIdentificacao"};
    ui::TextBox TextNascDia{*this, "TextNascDia"};
    ui::TextBox TextNascMes{*this, "TextNascMes"};
    ui::TextBox TextNascAno{*this, "TextNascAno"};
    ui::CheckBox ChkObito{*this, "ChkObito"};
    ui::ComboBox ComboFoto{*this, "ComboFoto"};
    ui::Image ImageFoto{*this, "ImageFoto"};
    ui::TextBox txtClinica{*this, "txtClinica"};
    ui::CheckBox ChkDomicilio{*this, "ChkDomicilio"};
    ui::TextBox txtVacinas{*this, "txtVacinas"};
    ui::TextBox txtDataUltVac{*this, "txtDataUltVac"};
    ui::ComboBox ComboUltVac{*this, "ComboUltVac"};
    ui::ComboBox ComboDataProxVac{*this, "ComboDataProxVac"};
    ui::ComboBox ComboProxVac{*this, "ComboProxVac"};
    ui::TextBox txtDataUltVac2{*this, "txtDataUltVac2"};
    ui::ComboBox ComboUltVac2{*this, "ComboUltVac2"};
    ui::TextBox txtUltAlt{*this, "txtUltAlt"};
    ui::TextBox txtCredito{*this, "txtCredito"};
    ui::CheckBox ChkDevedor{*this, "ChkDevedor"};
    ui::TextBox txtHaver{*this, "txtHaver"};
    ui::TextBox txtDataDivida{*this, "txtDataDivida"};
    ui::TextBox txtReferente{*this, "txtReferente"};
    ui::Label Troco{*this, "Troco"};
    ui::CommandButton Imprimir{*this, "Imprimir"};
    ui::ComboBox Combo1{*this, "Combo1"};
    ui::OleContainer OLE1{*this, "OLE1"};
    ui::Image Logotipo{*this, "Logotipo"};
    ui::Menu MenuImpressos{*this, "MenuImpressos", "&Impressos"};
    ui::Menu MenuFicha{MenuImpressos, "MenuFicha", "&Ficha"};
};

// The shared module over a throw-away installation, the record window's controls, and the
// editor's start recorded.
class RecordDocumentsTest : public DocumentsTest {
protected:
    RecordDocumentsTest() { shell::InstallStandIns(); }

    // An owner with one animal and an account, as on screen.
    void PreencheFicha() {
        tela.TxtNome.SetText("ZIVED DA SILVA");
        tela.TxtCPF.SetText("123.456.789-00");
        tela.txtEndereco.SetText("rua das acácias, 45");
        tela.TxtBairro.SetText("Taquaral");
        tela.TxtCidade.SetText("campinas");
        tela.TxtEstado.SetText("SP");
        tela.TxtCEP.SetText("13076-000");
        tela.txtFone.SetText("(019) 3252-1111");
        tela.txtResponsavel.SetText("zived@exemplo.com.br");
        tela.TxtAnimal.SetText("TOBIAS");
        tela.txtEspecie.SetText("Canina");
        tela.txtSexo.SetText("M");
        tela.ComboRaca.SetText("POODLE TOY");
        tela.ComboPelagem.SetText("Branca");
        tela.txtIdentificacao.SetText("CHIP 9876");
        tela.TextNascDia.SetText("03");
        tela.TextNascMes.SetText("07");
        tela.TextNascAno.SetText("2004");
        tela.txtUltAlt.SetText("15/03/2008");
        tela.txtCredito.SetText("150,00");
        tela.txtHaver.SetText("1234,5");
        tela.txtDataDivida.SetText("20/02/2008");
        tela.txtReferente.SetText("10/01/2008 (Tobias) consulta\r\n20/02/2008 (Tobias) vacina V10");
        tela.txtClinica.SetText("Otite externa.\r\nRetorno em 10 dias.");
        tela.txtVacinas.SetText("V10 em 20/02/2008");
    }

    // The document as text, decoded from Windows-1252.
    static std::string Texto(std::string_view caminho) { return vb::DecodeCp1252(Bytes(caminho)); }

    // The documents handed to the editor, in order.
    std::vector<std::string> Abertos() const {
        std::vector<std::string> abertos;
        for (const shell::Command& comando : launcher.Started())
            if (!comando.arguments.empty()) abertos.push_back(comando.arguments.back());
        return abertos;
    }

    // The standard error box of a document routine.
    void EsperaErro(const std::string& descricao, const std::string& rotina) {
        dialogs.ExpectMessage("Aviso: " + descricao).WithTitle("Rotina " + rotina).WithStyle(ui::vbCritical);
    }

    TelaDeFicha tela;
    shell::RecordingLauncher launcher;
    shell::ScopedLauncher escopoLauncher{launcher};
};
