#pragma once

#include "registers/standard_register.h"

namespace druginfo {

// The look-up tables of the drug-leaflet database, each on the standard register. Every row
// carries the code the engine gives it when it is added, in a hidden box, and the leaflet
// window's links refer to rows by that code.
class CadastroDeBulas : public registers::CadastroPadrao {
protected:
    // `nome` is the index of the name box, `codigo` that of the hidden code box.
    CadastroDeBulas(const registers::ModeloCadastro& modelo, int nome, int codigo, int altura);

    void Form_Load() override;
    // Deletes the row named by the name box; ExcluirRegistro tells its own failures.
    void cmdDelete_Click() override;
    // Stores the row and stays on it.
    void cmdUpdate_Click() override;

private:
    int nome_;
};

class frmMedTerap final : public CadastroDeBulas {
public:
    frmMedTerap();
};

class frmMedSubst final : public CadastroDeBulas {
public:
    frmMedSubst();
};

// The laboratory window numbers its boxes from 1: txtFields(0) is an unused, hidden box.
class frmMedLab final : public CadastroDeBulas {
public:
    frmMedLab();
};

}  // namespace druginfo
