/*
 * The record window's controls that the document routines read, each registered under its own name
 * on a form called frmTelaClieData1. The members are declared in the order the window lists them,
 * and that order matters. A template line is matched against the names in that order, so a name
 * that begins a longer one is found first and serves both lines. For example, a ComboUltVac2 line
 * reads ComboUltVac. Moving a member therefore changes which control a template line reads.
 */
#pragma once

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/menu.h"
#include "platform/ui/ole_container.h"
#include "platform/ui/pictures.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/textbox.h"

// The controls of the record window that the documents read, with
// names where one begins another and a few ordinary words among them. The record window's
// tests check that each stands on the real window, of the same kind.
class TelaDeFicha : public ui::Form {
public:
    TelaDeFicha() : ui::Form("frmTelaClieData1") {
        // Tests choose the paper by index: 0 Carta, 1 A4, 2 A5, 3 Def.
        for (const char* papel : {"Carta", "A4", "A5", "Def."}) Combo1.AddItem(papel);
    }

    ui::TextBox TxtNome{*this, "TxtNome"};
    ui::TextBox TxtCPF{*this, "TxtCPF"};
    ui::TextBox TxtCidade{*this, "TxtCidade"};
    ui::TextBox TxtEstado{*this, "TxtEstado"};
    ui::TextBox txtEndereco{*this, "txtEndereco"};
    ui::TextBox TxtBairro{*this, "TxtBairro"};
    ui::TextBox TxtCEP{*this, "TxtCEP"};
    ui::TextBox txtFone{*this, "txtFone"};
    ui::TextBox txtResponsavel{*this, "txtResponsavel"};
    ui::CheckBox CheckBanhoTosa{*this, "CheckBanhoTosa"};
    // Because this array is declared before LabelNomeAnimal, a LabelNomeAnimal line gets element
    // 0's caption.
    ui::ControlArray<ui::Label> LabelNome{*this, "LabelNome", 0, 2};
    ui::Label LabelNomeAnimal{*this, "LabelNomeAnimal"};
    ui::TextBox TxtAnimal{*this, "TxtAnimal"};
    ui::TextBox txtEspecie{*this, "txtEspecie"};
    ui::TextBox txtSexo{*this, "txtSexo"};
    ui::ComboBox ComboRaca{*this, "ComboRaca"};
    ui::ComboBox ComboPelagem{*this, "ComboPelagem"};
    ui::TextBox txtIdentificacao{*this, "txtIdentificacao"};
    ui::TextBox TextNascDia{*this, "TextNascDia"};
    ui::TextBox TextNascMes{*this, "TextNascMes"};
    ui::TextBox TextNascAno{*this, "TextNascAno"};
    ui::CheckBox ChkObito{*this, "ChkObito"};
    ui::ComboBox ComboFoto{*this, "ComboFoto"};
    ui::Image ImageFoto{*this, "ImageFoto"};
    ui::TextBox txtClinica{*this, "txtClinica"};
    ui::CheckBox ChkDomicilio{*this, "ChkDomicilio"};
    ui::TextBox txtVacinas{*this, "txtVacinas"};
    // txtDataUltVac is declared before txtDataUltVac2 and so serves lines that name the second.
    ui::TextBox txtDataUltVac{*this, "txtDataUltVac"};
    // ComboUltVac is declared before ComboUltVac2 and so serves lines that name the second.
    ui::ComboBox ComboUltVac{*this, "ComboUltVac"};
    ui::ComboBox ComboDataProxVac{*this, "ComboDataProxVac"};
    ui::ComboBox ComboProxVac{*this, "ComboProxVac"};
    ui::TextBox txtDataUltVac2{*this, "txtDataUltVac2"};
    ui::ComboBox ComboUltVac2{*this, "ComboUltVac2"};
    ui::TextBox txtUltAlt{*this, "txtUltAlt"};
    ui::TextBox txtCredito{*this, "txtCredito"};
    // ChkDevedor, ChkObito and ChkDomicilio become SIM, NÃO or nothing on paper, whereas
    // CheckBanhoTosa gives its raw value.
    ui::CheckBox ChkDevedor{*this, "ChkDevedor"};
    ui::TextBox txtHaver{*this, "txtHaver"};
    ui::TextBox txtDataDivida{*this, "txtDataDivida"};
    ui::TextBox txtReferente{*this, "txtReferente"};
    ui::TextBox Troco{*this, "Troco"};
    // The button and MenuFicha are still accepted as placeholder names, even though they hold no
    // record data.
    ui::CommandButton Imprimir{*this, "Imprimir"};
    ui::ComboBox Combo1{*this, "Combo1"};
    // The e-mail routine takes this container as well as the form.
    ui::OleContainer OLE1{*this, "OLE1"};
    ui::Image Logotipo{*this, "Logotipo"};
    ui::Menu MenuImpressos{*this, "MenuImpressos", "&Impressos"};
    // This menu is a child of MenuImpressos.
    ui::Menu MenuFicha{MenuImpressos, "MenuFicha", "&Ficha"};
};
