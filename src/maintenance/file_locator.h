#pragma once

#include "platform/ui/buttons.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/file_lists.h"
#include "platform/ui/form.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/textbox.h"

#include <string>

namespace maintenance {

// The captions the maintenance window opens the file locator with; each chooses what OK runs.
inline constexpr const char* kLegendaCep = "ENDCEP.MDB";
inline constexpr const char* kLegendaVersaoAnterior = "Banco de Dados da Versão Anterior";

// The file locator: a drive, folder and file list and a path box to pick a database, then OK
// imports it as a postal-code source (CarregaCep) or as a previous version's data
// (VersaoAnterior), by the caption the opener set.
class LocalizarArquivo final : public ui::Form {
public:
    LocalizarArquivo();

    ui::Frame Frame1{*this, "Frame1"};
    ui::Label Label3{*this, "Label3"};
    ui::TextBox Text1{*this, "Text1"};
    ui::Label Label2{*this, "Label2"};
    ui::DirListBox Dir1{*this, "Dir1"};
    ui::Label Label4{*this, "Label4"};
    ui::FileListBox File1{*this, "File1"};
    ui::Label Label1{*this, "Label1"};
    ui::DriveListBox Drive1{*this, "Drive1"};
    ui::CommandButton CmdOk{*this, "CmdOk"};
    ui::CommandButton CmdCancelar{*this, "CmdCancelar"};
    ui::ProgressBar ProgressBar1{*this, "ProgressBar1"};

    // Imports MINHACIDADE of the file in the path box into CEP and puts every short code into
    // the form NN.NNN-NNN; refused while CEP holds more than five rows.
    void CarregaCep();
    // Asks, carries the help file and the fee table over from the folder of Dir1, and imports
    // the database named in the path box.
    void VersaoAnterior();

protected:
    void Form_Paint() override;

private:
    void Drive1_Change();
    void Dir1_Change();
    void File1_Click();
    void Text1_Change();
    void CmdOk_Click();

    std::string padrao_;
    bool seguindoCaminho_ = false;
};

}  // namespace maintenance
