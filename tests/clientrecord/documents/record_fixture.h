#pragma once

#include <gtest/gtest.h>

#include "clientrecord/documents/record_screen.h"
#include "common/documents/documents_fixture.h"
#include "platform/shell/launcher.h"
#include "platform/shell/standins.h"
#include "platform/vb/codec.h"

#include <string>
#include <string_view>
#include <vector>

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
