#pragma once

#include "registers/standard_register.h"

#include <exception>
#include <string_view>

namespace petshop {

// The pet shop's suppliers, with address, telephone and e-mail. The product window lists their
// names and finds a supplier by the first 24 characters of its name.
class Fornecedores final : public registers::CadastroPadrao {
public:
    Fornecedores();

protected:
    // Goes on to centre the window even when the database cannot be set.
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    void cmdClose_Click() override;
    void ReportaFalha(std::string_view procedimento, const std::exception& erro) override;
};

// The salespeople whose names the counter records with each sale.
class frmVendedor final : public registers::CadastroPadrao {
public:
    frmVendedor();
};

}  // namespace petshop
