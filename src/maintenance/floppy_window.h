#pragma once

#include "platform/db/database.h"
#include "platform/ui/buttons.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/textbox.h"
#include "platform/vb/variant.h"

#include <optional>
#include <string>
#include <string_view>

namespace maintenance {

// The floppy-disk transfer window: moves owners with their animals, the cash book, pet-shop
// products and the own drug list between QUORVAL.MDB and DISQUETE.MDB in the folder named by
// TextAcesso.
class DisqueteComputador final : public ui::Form {
public:
    DisqueteComputador();

    ui::Frame Frame1{*this, "Frame1"};
    ui::CommandButton Command2{*this, "Command2"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::Frame Frame2{*this, "Frame2"};
    ui::CommandButton Command3{*this, "Command3"};
    ui::CommandButton Command4{*this, "Command4"};
    ui::Frame Frame3{*this, "Frame3"};
    ui::CommandButton Command6{*this, "Command6"};
    ui::CommandButton Command5{*this, "Command5"};
    ui::Frame Frame4{*this, "Frame4"};
    ui::CommandButton Command7{*this, "Command7"};
    ui::CommandButton Command8{*this, "Command8"};
    ui::ProgressBar ProgressBar1{*this, "ProgressBar1"};
    ui::Label Label1{*this, "Label1"};
    ui::TextBox TextAcesso{*this, "TextAcesso"};

    ui::Menu MenuArquivo{*this, "MenuArquivo", "&Arquivo"};
    ui::Menu MenuAutomatico{MenuArquivo, "MenuAutomatico", "&Automático"};
    ui::Menu MenuCComputador{MenuArquivo, "MenuCComputador", "&Copiar para o Computador"};
    ui::Menu MenuCCClientes{MenuCComputador, "MenuCCClientes", "&Clientes"};
    ui::Menu MenuCCLivroCaixa{MenuCComputador, "MenuCCLivroCaixa", "&Livro Caixa"};
    ui::Menu MenuPetShopCComp{MenuCComputador, "MenuPetShopCComp", "&Pet Shop"};
    ui::Menu MenuCDisquete{MenuArquivo, "MenuCDisquete", "Copiar para o &Disquete"};
    ui::Menu MenuCDClientes{MenuCDisquete, "MenuCDClientes", "&Clientes"};
    ui::Menu MenuCDLivroCaixa{MenuCDisquete, "MenuCDLivroCaixa", "&Livro Caixa"};
    ui::Menu MenuPetShopCDisquete{MenuCDisquete, "MenuPetShopCDisquete", "&Pet Shop"};
    ui::Menu MenuCriarArquivo{MenuArquivo, "MenuCriarArquivo", "C&riar arquivo disquete.mdb"};
    ui::Menu MenuSair{MenuArquivo, "MenuSair", "&Sair"};

    // Asks where to create DISQUETE.MDB and builds it there from the main tables' layouts.
    void CriarArquivo();
    // Makes sure TextAcesso names a folder that can be read, asking for DISQUETE.MDB when not.
    void VerificaAcesso();

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void MenuAutomatico_Click();

protected:
    void Form_Paint() override;

private:
    struct Bancos {
        db::Database principal;
        db::Database disquete;
    };
    enum class Procura { ComTeste, PeloServico, ComTesteSemRecurso };

    std::string Disquete() const;
    // The start date typed by the user, or nothing after "A data não é válida".
    std::optional<vb::Date> PerguntaInicio(std::string_view titulo, vb::Date proposta);
    // Both databases of the owner transfers, asking for the floppy's folder when it cannot be
    // opened; nothing after the not-found message.
    std::optional<Bancos> AbreClientes(std::string_view naoLocalizado);
    // Both databases of a one-table transfer, falling back on A:\DISQUETE.MDB. Failures of the
    // fallback reach the caller.
    Bancos AbreTabela(std::string_view tabela, Procura procura, std::string_view naoExiste);
    db::Database AbreDisqueteEm(const std::string& caminho, std::string_view tabela);
    void Progride(float percent);
    void Conclui(const std::string& mensagem);

    bool verificado_ = false;
};

}  // namespace maintenance
