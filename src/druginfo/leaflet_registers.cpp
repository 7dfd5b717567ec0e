/*
 * Lays out the leaflet look-up windows on the standard register and points them at the leaflet
 * database. The constructor stacks the visible boxes in rows and hides the code box and any box
 * without a field. It lines the five buttons up below the boxes and puts the data bar along the
 * bottom edge. Form_Load then centres the window and sets the database. Each derived window
 * supplies only its table, its columns, its box indexes and its height.
 */
#include "druginfo/leaflet_registers.h"

#include "common/database_services.h"
#include "druginfo/leaflet_database.h"
#include "platform/vb/resume_next.h"

namespace druginfo {

namespace {

constexpr int kLargura = 5520;
constexpr int kPasso = 320;

}  // namespace

CadastroDeBulas::CadastroDeBulas(const registers::ModeloCadastro& modelo, int nome, int codigo, int altura)
    : CadastroPadrao(modelo), nome_(nome) {
    int linha = 0;
    for (int indice = txtFields.LBound(); indice <= txtFields.UBound(); ++indice) {
        // Hidden boxes take no row, so the visible boxes stay packed together.
        if (indice == codigo || txtFields[indice].DataField().empty()) {
            txtFields[indice].SetVisible(false);
            lblLabels[indice].SetVisible(false);
            continue;
        }
        // Rows start 40 twips down and sit kPasso apart: the third visible box is at 40 + 320 × 2
        // = 680.
        const int topo = 40 + kPasso * linha++;
        txtFields[indice].Move(1320, topo, 4080, 285);
        lblLabels[indice].Move(120, topo, 1095, 255);
    }
    // Buttons sit 20 twips below the next free row, 1080 apart. The last button ends at 120 + 4 ×
    // 1080 + 975 = 5415, inside kLargura.
    const int topoBotoes = 40 + kPasso * linha + 20;
    int esquerda = 120;
    for (ui::CommandButton* botao : {&cmdAdd, &cmdDelete, &cmdRefresh, &cmdUpdate, &cmdClose}) {
        botao->Move(esquerda, topoBotoes, 975, 300);
        esquerda += 1080;
    }
    // The data bar fills the bottom 345 twips of the given height.
    Data1.Move(0, altura - 345, kLargura, 345);
    DefineAreaInterna(kLargura, altura);
}

void CadastroDeBulas::Form_Load() {
    CentralizaNaTela();
    Data1.SetDatabaseName(CaminhoBancoBulas());
}

void CadastroDeBulas::cmdDelete_Click() {
    vb::ResumeNext([&] { common::ExcluirRegistro(Data1, txtFields[nome_].Text(), Data1.RecordSource()); });
}

// The engine numbers a row as soon as it is added, so its code box already holds its code.
void CadastroDeBulas::cmdUpdate_Click() {
    Executa("cmdUpdate_Click", [this] { Data1.UpdateRecord(); });
}

frmMedTerap::frmMedTerap()
    : CadastroDeBulas({.nome = "frmMedTerap",
                       .titulo = "Medicamentos  >>> Terapêutica",
                       .tabela = "Terapeutica",
                       .colunas = {{"NOME", 35, "Nome:"}, {"CodTerap", 0, ""}}},
                      0, 1, 1110) {}

frmMedSubst::frmMedSubst()
    : CadastroDeBulas({.nome = "frmMedSubst",
                       .titulo = "Medicamentos  >>> Substâncias Quimicas",
                       .tabela = "Substancia",
                       .colunas = {{"NOME", 50, "Nome:"}, {"CodSubst", 0, ""}}},
                      0, 1, 1125) {}

// Index 1 is the name box and 7 the hidden code box; box 0 has no field, so the loop hides it.
frmMedLab::frmMedLab()
    : CadastroDeBulas({.nome = "frmMedLab",
                       .titulo = "Medicamentos  >>> Laboratórios",
                       .tabela = "Laboratorio",
                       .colunas = {{"", 0, ""},
                                   {"NOME", 40, "Nome:"},
                                   {"ENDERECO", 100, "Endereco:"},
                                   {"CIDADE", 30, "Cidade:"},
                                   {"CEP", 10, "CEP:"},
                                   {"TELEFONE", 25, "Telefone:"},
                                   {"ESTADO", 2, "Estado:"},
                                   {"CodLab", 0, ""}}},
                      1, 7, 2820) {}

}  // namespace druginfo
