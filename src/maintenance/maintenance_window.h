#pragma once

#include "platform/ui/buttons.h"
#include "platform/ui/common_controls.h"
#include "platform/ui/form.h"
#include "platform/ui/static_controls.h"

#include <string>

namespace maintenance {

// The address the update button opens in the browser.
inline constexpr const char* kPaginaAtualizacao = "http://www.quorval.com.br/atualizacao.htm";

// The maintenance window: backup, compacting and repair of QUORVAL.MDB, the archive moves,
// and the doors to the floppy transfer, the file locator and the small registers.
class Manutencao final : public ui::Form {
public:
    Manutencao();

    ui::Frame Frame2{*this, "Frame2"};
    ui::CommandButton ComandoBackup{*this, "ComandoBackup"};
    ui::CommandButton ComandoVelho{*this, "ComandoVelho"};
    ui::CommandButton ComandoLivroVelho{*this, "ComandoLivroVelho"};
    ui::CommandButton LivCaixExcluir{*this, "LivCaixExcluir"};
    ui::CommandButton Command4{*this, "Command4"};
    ui::Frame Frame3{*this, "Frame3"};
    ui::CommandButton Command9{*this, "Command9"};
    ui::CommandButton ComandoVersaoAnterior{*this, "ComandoVersaoAnterior"};
    ui::CommandButton ComandoConverterCep{*this, "ComandoConverterCep"};
    ui::CommandButton ComandoReparar{*this, "ComandoReparar"};
    ui::CommandButton ComandoCompactar{*this, "ComandoCompactar"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::CommandButton Command2{*this, "Command2"};
    ui::CommandButton Command1{*this, "Command1"};
    ui::CommandButton Command8{*this, "Command8"};
    ui::CommandButton Command10{*this, "Command10"};
    ui::CommandButton Command11{*this, "Command11"};
    ui::CommandButton Command3{*this, "Command3"};
    ui::ProgressBar ProgressBar1{*this, "ProgressBar1"};

protected:
    void Form_Load() override;

private:
    void ComandoBackup_Click();
    void ComandoVelho_Click();
    void ComandoLivroVelho_Click();
    void LivCaixExcluir_Click();
    void Command9_Click();
    void ComandoCompactar_Click();
    // The compacting with its messages; false when it failed (and said why).
    bool Compacta();
    void ComandoReparar_Click();
    void AbreLocalizador(const std::string& legenda);
};

}  // namespace maintenance
