#pragma once

#include <gtest/gtest.h>

#include "common/common_fixture.h"
#include "common/module_state.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/textfile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

// The shared module over a throw-away installation with C:\Impressos ready for documents.
class DocumentsTest : public CommonTest {
protected:
    DocumentsTest() { fs::MkDir("C:\\Impressos"); }

    // A clinic with every letterhead field set.
    static void PreencheClinica() {
        common::RegistroClinica& dados = common::Modulo().DadosClinica;
        dados.NomeClinica = "CLÍNICA VETERINÁRIA BICHO FELIZ";
        dados.NomeVeterinario1 = "Dra. Ana Luísa Prado";
        dados.CrmvVeterinario1 = "CRMV-SP 12345";
        dados.NomeVeterinario2 = "Dr. João Carlos Reis";
        dados.CrmvVeterinario2 = "CRMV-SP 23456";
        dados.NomeVeterinario3 = "Dr. Márcio Tavares";
        dados.CrmvVeterinario3 = "CRMV-SP 34567";
        dados.AvisoCabecalho = "Consultas - Vacinas - Cirurgias - Banho - Tosa";
        dados.EnderecoClinica = "Rua das Flores, 120";
        dados.BairroClinica = "Cambuí";
        dados.CidadeClinica = "Campinas";
        dados.EstadoClinica = "SP";
        dados.CepClinica = "13.025-000";
        dados.FoneClinica = "(019) 3251-0000";
        dados.RodapeImpressos = "Atendimento de segunda a sábado, das 8h às 18h";
    }

    // The bytes of a file as they lie on disk.
    static std::string Bytes(std::string_view path) {
        std::ifstream in(fs::HostPath(path), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static void WriteBytes(std::string_view path, const std::string& bytes) {
        std::ofstream(fs::HostPath(path), std::ios::binary) << bytes;
    }

    // Compares a document with its reference file under golden/. With QUORVAL_UPDATE_GOLDEN
    // set, the reference is rewritten from the document instead.
    static void ExpectGolden(std::string_view documentPath, const std::string& goldenName) {
        const std::filesystem::path golden = std::filesystem::path(DOCUMENTS_GOLDEN_DIR) / goldenName;
        const std::string actual = Bytes(documentPath);
        if (std::getenv("QUORVAL_UPDATE_GOLDEN") != nullptr) {
            std::ofstream(golden, std::ios::binary) << actual;
            return;
        }
        std::ifstream in(golden, std::ios::binary);
        ASSERT_TRUE(in) << "missing " << golden;
        const std::string expected{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(actual, expected) << "document differs from " << golden;
    }
};
