/*
 * Lays out the main frame: the menu tree is built from member initialisers, each menu attached to
 * the parent or form passed first, while the handlers live in three source files by theme.
 * Start-up helpers share the open database by reference and keep the database folder in the module
 * state. One flag is the only state this class keeps across activations.
 */
#pragma once

#include "platform/ui/common_dialog.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"

#include <vector>

namespace db {
class Database;
}

namespace mainwindow {

// The main window of the clinic program: its start-up runs when the window is built, before
// it is first shown, and may end the program; its menu bar leads to every working window.
class MenuPrincipal : public ui::Form {
public:
    MenuPrincipal();

    // MenuRede_Click takes the chosen folder from the current directory once ShowOpen returns, not
    // from the file name.
    ui::CommonDialog CommonDialog1{*this, "CommonDialog1"};

    // Members are built in declaration order, so each menu must be declared below the parent it is
    // given.
    ui::Menu MenuArquivo{*this, "MenuArquivo", "&Arquivo"};
    ui::Menu MenuClínica{MenuArquivo, "MenuClínica", "&Clínica"};
    ui::Menu MenuClientes{MenuClínica, "MenuClientes", "&Clientes"};
    ui::Menu ArquivoVelho{MenuClínica, "ArquivoVelho", "Ar&quivo velho"};
    // A caption of a single hyphen draws a divider; no separator gets a Click.
    ui::Menu Separador1{MenuClínica, "Separador1", "-"};
    ui::Menu MenuContabilidade{MenuClínica, "MenuContabilidade", "C&ontabilidade"};
    ui::Menu MenuLivroCaixa{MenuContabilidade, "MenuLivroCaixa", "&Livro Caixa"};
    ui::Menu MenuMensal{MenuContabilidade, "MenuMensal", "&Mensal"};
    ui::Menu Separador2{MenuContabilidade, "Separador2", "-"};
    ui::Menu MenuTabelaHonorarios{MenuContabilidade, "MenuTabelaHonorarios", "&Tabela"};
    ui::Menu Separador3{MenuContabilidade, "Separador3", "-"};
    ui::Menu MenuDolar{MenuContabilidade, "MenuDolar", "&Dólar"};
    ui::Menu MenuCrediario{MenuContabilidade, "MenuCrediario", "&Crediário"};
    ui::Menu Separador4{MenuClínica, "Separador4", "-"};
    ui::Menu MenuImpressos{MenuClínica, "MenuImpressos", "&Relatórios"};
    ui::Menu Separador5{MenuClínica, "Separador5", "-"};
    ui::Menu MenuTerapias{MenuClínica, "MenuTerapias", "Tera&pias"};
    ui::Menu MenuMeusMedic{MenuTerapias, "MenuMeusMedic", "&Meus Medicamentos"};
    ui::Menu MenuMedicamentos{MenuTerapias, "MenuMedicamentos", "&Bulas"};
    ui::Menu MenuDose{MenuTerapias, "MenuDose", "&Dose"};
    ui::Menu MenuReceituario{MenuTerapias, "MenuReceituario", "&Receituário"};
    ui::Menu MenuTerapeuticas{MenuTerapias, "MenuTerapeuticas", "&Estudos"};
    ui::Menu MenuHemograma{MenuTerapias, "MenuHemograma", "&Hemograma"};
    // Has no Click of its own; its two entries call the diet function with the species flag.
    ui::Menu MenuDieta{MenuTerapias, "MenuDieta", "Dieta de Emagrecimento"};
    ui::Menu MenuDietaCaes{MenuDieta, "MenuDietaCaes", "Cães"};
    ui::Menu MenuDietaGatos{MenuDieta, "MenuDietaGatos", "Gatos"};
    ui::Menu Separador6{MenuArquivo, "Separador6", "-"};
    ui::Menu MenuPetShop{MenuArquivo, "MenuPetShop", "Pet &Shop"};
    ui::Menu MenuCadastro{MenuPetShop, "MenuCadastro", "&Cadastro"};
    ui::Menu MenuVenda{MenuPetShop, "MenuVenda", "&Venda"};
    ui::Menu MenuContasPagar{MenuPetShop, "MenuContasPagar", "Contas a &Pagar"};
    ui::Menu Separador7{MenuArquivo, "Separador7", "-"};
    ui::Menu MenuAgendas{MenuArquivo, "MenuAgendas", "&Agendas"};
    ui::Menu MenuAgendaCompromissos{MenuAgendas, "MenuAgendaCompromissos", "&Compromissos"};
    ui::Menu MenuTelefones{MenuAgendas, "MenuTelefones", "&Telefones"};
    ui::Menu MenuLinksInternet{MenuAgendas, "MenuLinksInternet", "&Links para Internet"};
    ui::Menu Separador8{MenuArquivo, "Separador8", "-"};
    ui::Menu MenuGradix{MenuArquivo, "MenuGradix", "&Gradix"};
    ui::Menu Separador9{MenuArquivo, "Separador9", "-"};
    ui::Menu MenuSair{MenuArquivo, "MenuSair", "Sai&r"};

    ui::Menu MenuManutencao{*this, "MenuManutencao", "&Manutenção"};
    // Holds the three configuration commands and the user window; this menu and MenuUsuario share
    // help topic 10.
    ui::Menu MenuConfiguração{MenuManutencao, "MenuConfiguração", "&Configuração"};
    ui::Menu MenuUsuario{MenuConfiguração, "MenuUsuario", "&Usuário"};
    ui::Menu MenuRede{MenuConfiguração, "MenuRede", "&Diretório de trabalho"};
    ui::Menu MenuCabecalho{MenuConfiguração, "MenuCabecalho", "&Cabeçalho"};
    ui::Menu MenuCabecalhoPersonalizar{MenuCabecalho, "MenuCabecalhoPersonalizar", "Personalizar"};
    ui::Menu MenuFigTelaInic{MenuConfiguração, "MenuFigTelaInic", "&Tela inicial"};
    ui::Menu MenuManutArquivos{MenuManutencao, "MenuManutArquivos", "&Banco de Dados"};

    ui::Menu MenuAjuda{*this, "MenuAjuda", "A&juda"};
    ui::Menu MenuSobre{MenuAjuda, "MenuSobre", "&Sobre"};
    ui::Menu MenuManual{MenuAjuda, "MenuManual", "&Ajuda do Quorval            F1"};

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(bool& cancel) override;

private:
    // Start-up (startup.cpp).
    void MDIForm_Initialize();
    // Returns false only when the user cancels the missing-database prompt; creating a database,
    // choosing a folder, giving none, or a runtime error in these all return true.
    bool ProcuraBancoDeDados();
    // Runs only after ProcuraBancoDeDados returned true, and points the database folder at the
    // program folder before looking again.
    bool ConfirmaBancoNaPastaDoPrograma();
    // An error opening DOLAR is not caught here and stops start-up through its caller's error
    // report.
    void RegistraDolarDoDia(db::Database& banco);
    void MostraCompromissosDoDia(db::Database& banco);
    // Called on the No answer of the missing-database prompt, by the program-folder fallback, and
    // when only the drug database is missing.
    void CriarBancoDeDados();
    void AtivarArqComp();
    void Centraliza();

    // Menu handlers (main_window.cpp).
    void MenuGradix_Click();
    void MenuSair_Click();
    void MenuUsuario_Click();
    void MenuSobre_Click();
    void MenuManual_Click();
    void MenuClientes_Click();
    void ArquivoVelho_Click();
    void MenuImpressos_Click();
    void MenuCadastro_Click();
    void MenuVenda_Click();
    void MenuContasPagar_Click();
    void MenuManutArquivos_Click();
    void MenuMeusMedic_Click();
    void MenuMedicamentos_Click();
    void MenuDose_Click();
    void MenuReceituario_Click();
    void MenuTerapeuticas_Click();
    void MenuHemograma_Click();
    void MenuLivroCaixa_Click();
    void MenuMensal_Click();
    void MenuTabelaHonorarios_Click();
    void MenuDolar_Click();
    void MenuAgendaCompromissos_Click();
    void MenuTelefones_Click();
    void MenuLinksInternet_Click();

    // Configuration commands (configuration_commands.cpp).
    void MenuRede_Click();
    // Also called by start-up when no letterhead file is found and the user asks to set one.
    void MenuCabecalhoPersonalizar_Click();
    void MenuFigTelaInic_Click();

    // The unpacker is started once a run at most, however often the window is activated.
    bool arqCompIniciado_ = false;
};

}  // namespace mainwindow
