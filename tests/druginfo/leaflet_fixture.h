#pragma once

#include "druginfo/leaflet_window.h"
#include "druginfo_fixture.h"

#include <string>

// A leaflet database with three drugs, two therapy classes, two substances and two
// laboratories, and the leaflet window open on it (first paint done).
class BulasTest : public DrugInfoTest {
protected:
    BulasTest() {
        NasBulas("UPDATE Medic SET NOME = 'Amoxil', BULA = 'Antibiótico de amplo espectro', LINHA = 'Vet'");
        NasBulas("INSERT INTO Medic (NOME, BULA, LINHA) VALUES ('Bactrim', 'Sulfa com trimetoprima', 'hum')");
        NasBulas("INSERT INTO Medic (NOME, BULA, LINHA) VALUES ('Cetoprofeno', 'Anti-inflamatório', '')");
        NasBulas("UPDATE Terapeutica SET NOME = 'Antibiótico'");
        NasBulas("INSERT INTO Terapeutica (NOME) VALUES ('Anti-inflamatório')");
        NasBulas("UPDATE Substancia SET NOME = 'Amoxicilina'");
        NasBulas("INSERT INTO Substancia (NOME) VALUES ('Cetoprofeno')");
        NasBulas(
            "UPDATE Laboratorio SET NOME = 'Lab Norte', ENDERECO = 'Rua A, 1', CIDADE = 'Campinas', "
            "ESTADO = 'SP', CEP = '13000-000', TELEFONE = '19 3333-4444'");
        NasBulas("INSERT INTO Laboratorio (NOME) VALUES ('Lab Sul')");
        // Amoxil: Lab Sul then Lab Norte; Cetoprofeno: Lab Norte. Therapy and substance links.
        Liga("ConectaLaboratorio", "CodLab", 1, 2);
        Liga("ConectaLaboratorio", "CodLab", 1, 1);
        Liga("ConectaLaboratorio", "CodLab", 3, 1);
        Liga("ConectaTerapeutica", "CodTerap", 3, 2);
        Liga("ConectaTerapeutica", "CodTerap", 1, 1);
        Liga("ConectaSubstancia", "CodSubst", 1, 1);
        Liga("ConectaSubstancia", "CodSubst", 3, 2);
    }

    static void Liga(const std::string& tabela, const std::string& campo, int medicamento, int codigo) {
        NasBulas("INSERT INTO " + tabela + " (CodMed, " + campo + ") VALUES (?, ?)", {medicamento, codigo});
    }

    // The links of a table as "drug:code", in stored order, the creation row left out.
    static std::vector<std::string> Ligacoes(const std::string& tabela, const std::string& campo) {
        const std::vector<std::string> medicamentos = ColunaBulas(tabela, "CodMed");
        const std::vector<std::string> codigos = ColunaBulas(tabela, campo);
        std::vector<std::string> ligacoes;
        for (std::size_t i = 1; i < medicamentos.size(); ++i) ligacoes.push_back(medicamentos[i] + ":" + codigos[i]);
        return ligacoes;
    }

    druginfo::Bulas& Abre() {
        auto& janela = ui::App().Window<druginfo::Bulas>();
        janela.Show();
        return janela;
    }
};
