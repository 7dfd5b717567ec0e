#pragma once

#include "registers/standard_register.h"

#include <string_view>

namespace registers {

// Breeds by species. The row is named by its breed.
class frmRacas final : public CadastroPadrao {
public:
    frmRacas();

protected:
    void cmdDelete_Click() override;
};

class frmVacinas final : public CadastroPadrao {
public:
    frmVacinas();
};

class frmTosadores final : public CadastroPadrao {
public:
    frmTosadores();
};

// Agreements with the benefit each gives. A refused new row or save shows a box of its own.
class frmConvenio final : public CadastroPadrao {
public:
    frmConvenio();

protected:
    void ReportaFalha(std::string_view procedimento, const std::exception& erro) override;
};

// Descriptions of cash-book entries.
class frmReferent final : public CadastroPadrao {
public:
    frmReferent();

protected:
    void cmdDelete_Click() override;
};

}  // namespace registers
