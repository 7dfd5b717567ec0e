#pragma once

#include "platform/db/recordset.h"
#include "platform/ui/buttons.h"
#include "platform/ui/chart.h"
#include "platform/ui/data_control.h"
#include "platform/ui/form.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/textbox.h"
#include "platform/vb/variant.h"

#include <optional>
#include <string>

namespace finance {

// The answers that Adicionar proposes after the month row shown: the next month, and the
// four-digit year it falls in.
struct MesProposto {
    std::string mes;
    std::string ano;
};
MesProposto ProximoMes(const std::string& mes, const std::string& ano);

// A month's money taken from the cash book: the day of its first entry, and its credits and
// debits.
struct TotaisDoMes {
    vb::Date dia;
    vb::Currency credito;
    vb::Currency debito;
};

// The month's totals from the first book (LIVROCAIXA, then LIVROCAIXAVELHO) that holds an
// entry dated in it, all of the month's entries of that book counted; nothing when neither
// has one.
std::optional<TotaisDoMes> TotaisDoLivro(db::Database& banco, int mes, int ano);

// An amount in reais at a dollar rate, to the nearest ten-thousandth with a half to even.
vb::Currency EmDolar(vb::Currency reais, vb::Currency cotacao);

// One line of the year's listing: "m/aa>" in 8 columns, then credit, debit and net.
std::string LinhaMensal(const vb::Variant& mes, const vb::Variant& ano, vb::Currency credito, vb::Currency debito,
                        vb::Currency liquido);

// Monthly accounting, MENSAL: a row per year and month in reais and dollars, built from the
// cash book by Adicionar, behind the accounting access code; a year's listing with totals and
// averages, and its income chart.
class frmTelamens final : public ui::Form {
public:
    frmTelamens();

    ui::Frame Frame2{*this, "Frame2"};
    ui::TextBox Text1{*this, "Text1"};
    ui::ControlArray<ui::Label> lblLabels{*this, "lblLabels", 0, 1};
    ui::TextBox txtAno{*this, "txtAno"};
    ui::TextBox txtMes{*this, "txtMes"};
    ui::Frame Frame1{*this, "Frame1"};
    ui::Label Label1{*this, "Label1"};
    ui::TextBox TxtLocalizarAno{*this, "TxtLocalizarAno"};
    ui::Label Label2{*this, "Label2"};
    ui::TextBox TxtLocalizarMes{*this, "TxtLocalizarMes"};
    ui::CommandButton LocalizarAnoMes{*this, "LocalizarAnoMes"};
    ui::Frame FrameReal{*this, "FrameReal"};
    ui::ControlArray<ui::Label> RotulosReal{*this, "RotulosReal", 0, 2};
    ui::TextBox txtCred_Real{*this, "txtCred_Real"};
    ui::TextBox txtDeb_Real{*this, "txtDeb_Real"};
    ui::TextBox txtLiq_Real{*this, "txtLiq_Real"};
    ui::Frame FrameDolar{*this, "FrameDolar"};
    ui::ControlArray<ui::Label> RotulosDolar{*this, "RotulosDolar", 0, 2};
    ui::TextBox txtCredito{*this, "txtCredito"};
    ui::TextBox txtDebito{*this, "txtDebito"};
    ui::TextBox txtLiquido{*this, "txtLiquido"};
    ui::TextBox ListaAnual{*this, "ListaAnual"};
    ui::CommandButton cmdAdd{*this, "cmdAdd"};
    ui::CommandButton cmdDelete{*this, "cmdDelete"};
    ui::CommandButton cmdRefresh{*this, "cmdRefresh"};
    ui::CommandButton cmdUpdate{*this, "cmdUpdate"};
    ui::CommandButton cmdClose{*this, "cmdClose"};
    ui::Chart MSChart1{*this, "MSChart1"};
    ui::DataControl Data1{*this, "Data1"};

    // Defaults of the empty year, month and dollar boxes.
    void Validar();

    bool Desbloqueada() const { return desbloqueada_; }

protected:
    void Form_Load() override;
    void Form_Paint() override;
    void Form_Unload(bool& cancel) override;

private:
    void DispoeControles();
    void LigaEventos();
    void MostraComandos(bool ativos);
    void PreparaGrafico();
    void MostraAnoCorrente();

    void Text1_KeyPress(int& keyAscii);
    void Data1_Reposition();
    void Data1_Error(int dataErr, int& response);
    void cmdAdd_Click();
    void cmdDelete_Click();
    void cmdRefresh_Click();
    void cmdUpdate_Click();
    void LocalizarAnoMes_Click();
    void TxtLocalizarMes_Change();

    void Adiciona();
    void GravaMes();
    // Data1 to the first row of a year, then on to the next row whose month holds `mes`.
    void PosicionaAnoMes(const std::string& criterioAno, const std::string& valorAno, const std::string& mes);

    bool desbloqueada_ = false;
};

}  // namespace finance
