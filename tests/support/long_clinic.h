#pragma once

#include "common/module_state.h"

// A clinic whose letterhead and footer are as long as a clinic writes them, to see that the
// printed documents keep them on the paper.
inline void PreencheClinicaExtensa() {
    common::RegistroClinica& dados = common::Modulo().DadosClinica;
    dados.NomeClinica = "CLÍNICA VETERINÁRIA E PET SHOP SÃO";
    dados.NomeVeterinario1 = "Dra. Ana Luísa Prado de Vasconcelos";
    dados.CrmvVeterinario1 = "CRMV-SP 12345";
    dados.NomeVeterinario2 = "Dr. João Carlos Reis";
    dados.CrmvVeterinario2 = "CRMV-SP 23456";
    dados.AvisoCabecalho = "Consultas - Vacinas - Cirurgias - Exames - Raio X - Banho e Tosa - Hotel 24h";
    dados.EnderecoClinica = "Avenida Doutor Jesuíno Marcondes Machado, 1234";
    dados.BairroClinica = "Nova Campinas";
    dados.CidadeClinica = "Campinas";
    dados.EstadoClinica = "SP";
    dados.CepClinica = "13092-108";
    dados.FoneClinica = "(19) 3251-0000";
    dados.RodapeImpressos = "Atendimento de segunda a sábado, das 8h às 18h; plantão aos domingos e feriados";
}
