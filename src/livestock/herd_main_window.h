#pragma once

#include "platform/ui/common_dialog.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"

#include <string>

namespace livestock {

// The livestock program's main window: loading it runs the program's start-up (settings,
// database folder, finding, locating or creating GRADIX.MDB); its menu bar leads to every
// livestock window, the About and exit box, the backup and the previous version's import.
class MenuInicial : public ui::Form {
public:
    MenuInicial();

    ui::CommonDialog CommonDialog1{*this, "CommonDialog1"};

    ui::Menu MenuArquivo{*this, "MenuArquivo", "&Arquivo"};
    ui::Menu MenuProprietários{MenuArquivo, "MenuProprietários", "&Proprietários"};
    ui::Menu MenuFazendas{MenuArquivo, "MenuFazendas", "&Fazendas"};
    ui::Menu MenuAnimais{MenuArquivo, "MenuAnimais", "&Animais"};
    ui::Menu Separador1{MenuArquivo, "Separador1", "-"};
    ui::Menu MenuRação{MenuArquivo, "MenuRação", "&Ração"};
    ui::Menu Separador2{MenuArquivo, "Separador2", "-"};
    ui::Menu MenuEstudos{MenuArquivo, "MenuEstudos", "&Estudos"};
    ui::Menu Separador3{MenuArquivo, "Separador3", "-"};
    ui::Menu MenuManutencao{MenuArquivo, "MenuManutencao", "&Manutenção"};
    ui::Menu MenuVersao{MenuManutencao, "MenuVersao", "&Versão Anterior"};
    ui::Menu MenuBackup{MenuManutencao, "MenuBackup", "&Backup"};
    ui::Menu Separador4{MenuArquivo, "Separador4", "-"};
    ui::Menu MenuSair{MenuArquivo, "MenuSair", "&Sair"};

    ui::Menu MenuCalculos{*this, "MenuCalculos", "&Cálculos"};
    ui::Menu MenuBalanceamento{MenuCalculos, "MenuBalanceamento", "&Balanceamento de ração"};
    ui::Menu MenuConfinamento{MenuCalculos, "MenuConfinamento", "&Confinamento"};

    ui::Menu MenuAjuda{*this, "MenuAjuda", "Ajuda"};
    ui::Menu MenuSobre{MenuAjuda, "MenuSobre", "Sobre"};
    ui::Menu MenuAuxilio{MenuAjuda, "MenuAuxilio", "Ajuda do Gradix                F1"};

    // Lets the user point at the folder of GRADIX.MDB and makes it the database folder,
    // saving it as the default on request. Failures reach the caller.
    void LocalizarBancoRebanho();

protected:
    void Form_Load() override;

private:
    bool BancoPresente() const;
    void ProcuraNaPastaDoPrograma();
    void RecuperaBanco();

    void MenuSair_Click();
    void MenuSobre_Click();
    void MenuAuxilio_Click();
    void MenuBackup_Click();
};

// The About box's caption for the livestock program.
inline constexpr const char* kLegendaSobreGradix = "Sobre o Gradix";
inline constexpr const char* kLegendaSairGradix = "Sair do Gradix";

}  // namespace livestock
