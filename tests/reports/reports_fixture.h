#pragma once

#include <gtest/gtest.h>

#include "common/module_state.h"
#include "platform/db/database.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/testing.h"
#include "platform/fs/textfile.h"
#include "platform/shell/environ.h"
#include "platform/shell/launcher.h"
#include "platform/shell/standins.h"
#include "platform/ui/application.h"
#include "platform/ui/scripted_dialogs.h"
#include "platform/vb/clock.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetext.h"
#include "platform/vb/datetime.h"
#include "schema/create.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

// A main database made as the program makes it, in the database folder C:\, with C:\Impressos
// ready, the stand-in programs installed, what is started recorded and the clock stopped on
// Friday 15/03/2024. Every expected box must have been shown by the end of the test.
class ReportsTest : public ::testing::Test {
protected:
    static constexpr const char* kBanco = "C:\\QUORVAL.MDB";
    using Campos = std::vector<std::pair<std::string, vb::Variant>>;

    ReportsTest() {
        common::ReiniciaModulo();
        common::Modulo().DiretorioBanco = "C:\\";
        app.SetDialogs(dialogs);
        shell::InstallStandIns();
        std::filesystem::copy_file(BancoModelo(), fs::HostPath(kBanco));
        fs::MkDir("C:\\Impressos");
    }
    ~ReportsTest() override {
        common::ReiniciaModulo();
        EXPECT_EQ(dialogs.Pending(), 0U) << "expected boxes were not shown";
        EXPECT_TRUE(dialogs.Failures().empty()) << dialogs.Failures().front();
    }

    // A new main database, made once per test program (the clock stopped as in every test)
    // and copied for each test.
    static const std::filesystem::path& BancoModelo() {
        struct Modelo {
            std::filesystem::path pasta =
                std::filesystem::temp_directory_path() / ("quorval-reports-" + std::to_string(::getpid()));
            Modelo() {
                std::filesystem::create_directories(pasta);
                vb::ScopedClock relogio{vb::DateValue("15/03/2024")};
                schema::CreateMainDatabase((pasta / "QUORVAL.MDB").string());
            }
            ~Modelo() { std::filesystem::remove_all(pasta); }
        };
        static const Modelo modelo;
        static const std::filesystem::path arquivo = modelo.pasta / "QUORVAL.MDB";
        return arquivo;
    }

    static vb::Date Dia(const std::string& texto) { return vb::DateValue(texto); }

    // One row with the fields given; the others keep their defaults.
    static void Insere(const std::string& tabela, const Campos& campos) {
        db::Database banco = db::Database::Open(kBanco);
        db::Recordset linhas = banco.OpenRecordset(tabela);
        linhas.AddNew();
        for (const auto& [campo, valor] : campos) linhas.SetValue(campo, valor);
        linhas.Update();
    }

    static void Dono(const std::string& nome, Campos campos = {}) {
        campos.insert(campos.begin(), {"NOMECOMPLETO", nome});
        Insere("CLIENTES", campos);
    }

    static void Animal(const std::string& dono, const std::string& nome, Campos campos = {}) {
        campos.insert(campos.begin(), {{"NOMECOMPLETO", dono}, {"NOMEANIMAL", nome}});
        Insere("ANIMAIS", campos);
    }

    static void Executa(const std::string& sql) { db::Database::Open(kBanco).Execute(sql); }

    // One column of a table's rows, in the table's order; "" for no value.
    static std::vector<std::string> Coluna(const std::string& tabela, const std::string& campo) {
        db::Database banco = db::Database::Open(kBanco);
        db::Recordset linhas = banco.OpenRecordset(tabela);
        std::vector<std::string> valores;
        for (; !linhas.Eof(); linhas.MoveNext()) valores.push_back(vb::Cat(linhas.Value(campo)));
        return valores;
    }

    // The bytes of a file as they lie on disk.
    static std::string Bytes(const std::string& caminho) {
        std::ifstream in(fs::HostPath(caminho), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // A document's lines, read back from Windows-1252; every line must end in CR LF.
    static std::vector<std::string> Linhas(const std::string& caminho) {
        const std::string bytes = Bytes(caminho);
        EXPECT_TRUE(bytes.empty() || bytes.ends_with("\r\n")) << caminho;
        fs::TextFile arquivo(caminho, fs::TextFile::Mode::Input);
        std::vector<std::string> linhas;
        while (!arquivo.AtEnd()) linhas.push_back(arquivo.LineInput());
        return linhas;
    }

    // Compares a document with its reference under golden/. With QUORVAL_UPDATE_GOLDEN set,
    // the reference is rewritten from the document instead.
    static void ConfereComReferencia(const std::string& caminho, const std::string& referencia) {
        const std::filesystem::path arquivo = std::filesystem::path(REPORTS_GOLDEN_DIR) / referencia;
        const std::string atual = Bytes(caminho);
        if (std::getenv("QUORVAL_UPDATE_GOLDEN") != nullptr) {
            std::ofstream(arquivo, std::ios::binary) << atual;
            return;
        }
        std::ifstream in(arquivo, std::ios::binary);
        ASSERT_TRUE(in) << "missing " << arquivo;
        const std::string esperado{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(atual, esperado) << caminho << " differs from " << arquivo;
    }

    static std::string Notepad() { return shell::Environ("windir") + "\\system32\\notepad.exe"; }
    static std::string WordPad() { return shell::Environ("PROGRAMFILES") + "\\Acessórios\\WORDPAD.EXE"; }
    static std::string ClienteDeEmail() { return shell::Environ("PROGRAMFILES") + "\\Outlook Express\\MSIMN.EXE"; }

    // What was started, as the editor service starts a document.
    static shell::Command Abre(const std::string& programa, const std::string& documento) {
        return {programa, {documento}, shell::WindowStyle::NormalFocus};
    }

    fs::TemporaryRoot root;
    vb::ScopedClock relogio{vb::DateValue("15/03/2024")};
    ui::Application app;
    ui::ScriptedDialogs dialogs;
    shell::RecordingLauncher launcher;
    shell::ScopedLauncher lancador{launcher};
};
