#pragma once

#include "platform/ui/buttons.h"
#include "platform/ui/data_control.h"
#include "platform/ui/form.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/textbox.h"

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace registers {

// One column of the register's table, shown in a text box with a label.
struct Coluna {
    std::string campo;
    int tamanho = 0;
    std::string rotulo;
};

// What a data window built on the standard register tells about itself.
struct ModeloCadastro {
    std::string nome;
    std::string titulo;
    // Data1's record source: the table by name.
    std::string tabela;
    // The columns bound to txtFields(0), txtFields(1), ... with their labels in lblLabels.
    std::vector<Coluna> colunas = {};
    // Further labels of lblLabels, after those of the columns.
    std::vector<std::string> outrosRotulos = {};
    std::string legendaRestaurar = "&Restaurar";
    // What Data1's caption shows before the current row's position.
    std::string legendaRegistro = "Record: ";
};

// The standard data window: Data1 over one table of the main database, one bound text box per
// column, and Adicionar, Excluir, Restaurar/Atualizar, Salvar and Fechar. The small registers
// are instances of it; the larger data windows derive from it and override the handlers that
// they change.
class CadastroPadrao : public ui::Form {
public:
    ui::DataControl Data1{*this, "Data1"};
    ui::ControlArray<ui::TextBox> txtFields;
    ui::ControlArray<ui::Label> lblLabels;
    ui::CommandButton cmdAdd{*this, "cmdAdd"};
    ui::CommandButton cmdDelete{*this, "cmdDelete"};
    ui::CommandButton cmdRefresh{*this, "cmdRefresh"};
    ui::CommandButton cmdUpdate{*this, "cmdUpdate"};
    ui::CommandButton cmdClose{*this, "cmdClose"};

protected:
    explicit CadastroPadrao(const ModeloCadastro& modelo);

    // Sets Data1's database file and centres the window; the data control then opens its table.
    void Form_Load() override;

    virtual void cmdAdd_Click();
    // ExcluirRegistro with the first box's text and Data1's record source.
    virtual void cmdDelete_Click();
    virtual void cmdRefresh_Click();
    virtual void cmdUpdate_Click();
    virtual void cmdClose_Click();
    virtual void Data1_Error(int dataErr, int& response);
    virtual void Data1_Reposition();
    virtual void Data1_Validate(int& action, bool& save);

    // Writes the bound boxes into the current row and makes the row last added or changed the
    // current one, so a row just added stays on screen. Errors go to the caller.
    void Salva();
    // Makes the row last added or changed the current one; without such a row nothing moves.
    void MostraUltimoAlterado();
    // Runs a command; a run-time error goes to ReportaFalha under the command's name.
    void Executa(std::string_view procedimento, const std::function<void()>& passo);
    // The standard "Aviso: " box; a register may show its own box for some commands.
    virtual void ReportaFalha(std::string_view procedimento, const std::exception& erro);

    // The inner area in twips, as the window's layout gives it.
    void DefineAreaInterna(int largura, int altura);
    void CentralizaNaTela();

private:
    void DispoePadrao();

    std::string legendaRegistro_;
};

}  // namespace registers
