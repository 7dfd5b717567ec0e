/*
 * Builds two registers on CadastroPadrao: Fornecedores with seven supplier columns in a fixed
 * dialog frame, and frmVendedor with one salesperson column. Fornecedores also swaps its button
 * positions, still centres the window when base loading raises a runtime error, and resets the
 * mouse pointer on unload. It runs Unload under ResumeNext and drops failure reports that come
 * from deletion.
 */
#include "petshop/registers.h"

#include "platform/ui/application.h"
#include "platform/vb/errors.h"
#include "platform/vb/resume_next.h"

#include <array>

namespace petshop {

Fornecedores::Fornecedores()
    : CadastroPadrao({.nome = "Fornecedores",
                      .titulo = "Fornecedores",
                      .tabela = "FORNECEDORES",
                      .colunas = {{"FORNECEDOR", 50, "Fornecedor:"},
                                  {"TELEFONE", 0, "Telefone:"},
                                  {"ENDERECO", 0, "Endereço:"},
                                  {"EMAIL", 0, "Email:"},
                                  {"BAIRRO", 0, "Bairro:"},
                                  {"CIDADE", 0, "Cidade:"},
                                  {"CEP", 10, "CEP:"}},
                      .legendaRestaurar = "A&tualizar",
                      .legendaRegistro = "Registro: "}) {
    SetBorderStyle(ui::BorderStyle::FixedDialog);
    SetMinButton(false);
    SetMaxButton(false);
    // Saving comes second in this window's row of buttons.
    const std::array<ui::CommandButton*, 5> ordem = {&cmdAdd, &cmdUpdate, &cmdDelete, &cmdRefresh, &cmdClose};
    std::array<int, 5> posicoes{};
    const std::array<ui::CommandButton*, 5> padrao = {&cmdAdd, &cmdDelete, &cmdRefresh, &cmdUpdate, &cmdClose};
    // All positions are read before any button moves, because a move would change a Left still to
    // be read. cmdUpdate takes the second slot, which was cmdDelete's, and cmdRefresh takes the
    // fourth, which was cmdUpdate's.
    for (std::size_t i = 0; i < padrao.size(); ++i) posicoes[i] = padrao[i]->Left();
    for (std::size_t i = 0; i < ordem.size(); ++i) {
        // Only the horizontal place changes; top, width and height are kept.
        ordem[i]->Move(posicoes[i], ordem[i]->Top(), ordem[i]->Width(), ordem[i]->Height());
    }
}

void Fornecedores::Form_Load() {
    try {
        // Only vb::RuntimeError is caught here; any other exception still leaves Form_Load.
        CadastroPadrao::Form_Load();
    } catch (const vb::RuntimeError&) {
        // Loading goes on past a failing step: the window is still centred.
        CentralizaNaTela();
    }
}

void Fornecedores::Form_Unload(bool& /*cancel*/) { ui::Screen().SetMousePointer(ui::vbDefault); }

void Fornecedores::cmdClose_Click() {
    vb::ResumeNext([&] { Unload(); });
}

void Fornecedores::ReportaFalha(std::string_view procedimento, const std::exception& erro) {
    // ExcluirRegistro shows its own boxes; anything else ends the deletion quietly.
    if (procedimento == "cmdDelete_Click") return;
    // Failures from every other procedure go on to the base report.
    CadastroPadrao::ReportaFalha(procedimento, erro);
}

frmVendedor::frmVendedor()
    : CadastroPadrao({.nome = "frmVendedor",
                      .titulo = "VENDEDORES",
                      .tabela = "VENDEDORES",
                      .colunas = {{"VENDEDOR", 25, "VENDEDOR:"}},
                      .legendaRestaurar = "&Atualizar"}) {}

}  // namespace petshop
