#include "reports/mailing_labels.h"

#include "common/module_state.h"
#include "platform/db/database.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetime.h"
#include "platform/vb/errors.h"
#include "platform/vb/like.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/text.h"
#include "reports/list_support.h"

#include <functional>
#include <vector>

namespace reports {
namespace {

constexpr const char* kArquivoEtiquetas = "C:\\Impressos\\Etiquetas.txt";
constexpr const char* kCamposEndereco[] = {"ENDERECO", "BAIRRO", "ESTADO", "CIDADE", "CEP"};

// One run of the export: the file, the two tables and what has been listed so far.
struct Exportacao {
    ArquivoLista arquivo{kArquivoEtiquetas};
    db::Database banco;
    db::Recordset etiquetas;
    db::Recordset clientes;
    // Wider than the old 16-bit counter, so that a long list is never reported short.
    long copiados = 0;
    // The names added to ETIQUETAS, in the order they were added.
    std::vector<std::string> nomes;
};

// The mail-merge line: the owner's values as stored, a missing one leaving its separators
// side by side.
std::string LinhaEtiqueta(const std::string& nome, const db::Recordset& dono) {
    return nome + " ; " + vb::TextOrEmpty(dono.Value("ENDERECO")) + " ; " + vb::TextOrEmpty(dono.Value("BAIRRO")) +
           " ; " + vb::TextOrEmpty(dono.Value("CIDADE")) + "-" + vb::TextOrEmpty(dono.Value("ESTADO")) + " ; " +
           vb::TextOrEmpty(dono.Value("CEP"));
}

void CopiaEndereco(const db::Recordset& dono, db::Recordset& etiqueta) {
    for (const char* campo : kCamposEndereco) etiqueta.SetValue(campo, dono.Value(campo));
}

// Adds the owner of each animal that `qualifica` accepts, once: ETIQUETAS refuses a name it
// holds already.
void AdicionaDonos(Exportacao& exportacao, const std::string& origem, const db::Params& parametros,
                   const std::function<bool(const db::Recordset&)>& qualifica) {
    vb::ResumeNext([&] {
        db::Recordset animais = exportacao.banco.OpenRecordset(origem, db::RecordsetType::Dynaset, parametros);
        for (; !animais.Eof(); animais.MoveNext()) {
            vb::ResumeNext([&] {
                if (Falecido(animais.Value("OBITO")) || !qualifica(animais)) return;
                const std::string nome = vb::TextOrEmpty(animais.Value("NOMECOMPLETO"));
                db::Recordset& etiquetas = exportacao.etiquetas;
                try {
                    etiquetas.AddNew();
                    etiquetas.SetValue("NOMECOMPLETO", nome);
                    etiquetas.Update();
                    exportacao.nomes.push_back(nome);
                } catch (const vb::RuntimeError&) {
                    // ETIQUETAS holds the name already: one label per owner.
                    etiquetas.CancelUpdate();
                }
            });
        }
    });
}

// Drops a name that will have no label, so that a mail merge of the table prints exactly the
// labels of the file.
void RetiraEtiqueta(Exportacao& exportacao, const std::string& nome) {
    db::Recordset& etiqueta = exportacao.etiquetas;
    etiqueta.FindFirst("NOMECOMPLETO = ?", {nome});
    if (!etiqueta.NoMatch()) etiqueta.Delete();
}

// Gives each listed name its owner's address and its line; with `soDaCategoria`, only the
// owners of that category are taken. A name that is not taken leaves the table, and a name
// that no owner holds never gets the address of the owner found before.
void CompletaEnderecos(Exportacao& exportacao, bool soDaCategoria, const std::string& categoriaDono) {
    for (const std::string& nome : exportacao.nomes) {
        vb::ResumeNext([&] {
            db::Recordset& dono = exportacao.clientes;
            dono.FindFirst("NOMECOMPLETO = ?", {nome});
            if (dono.NoMatch() || (soDaCategoria && vb::TextOrEmpty(dono.Value("CATEGORIA")) != categoriaDono)) {
                RetiraEtiqueta(exportacao, nome);
                return;
            }
            ++exportacao.copiados;
            vb::ResumeNext([&] {
                db::Recordset& etiqueta = exportacao.etiquetas;
                etiqueta.FindFirst("NOMECOMPLETO = ?", {nome});
                if (etiqueta.NoMatch()) return;
                etiqueta.Edit();
                CopiaEndereco(dono, etiqueta);
                etiqueta.Update();
            });
            exportacao.arquivo.Linha(LinhaEtiqueta(nome, dono));
        });
    }
}

// Lists the owners that the query gives, whole, in the order the database returns them.
void CopiaDonos(Exportacao& exportacao, const std::string& consulta, const db::Params& parametros) {
    vb::ResumeNext([&] {
        db::Recordset donos = exportacao.banco.OpenRecordset(consulta, db::RecordsetType::Dynaset, parametros);
        for (; !donos.Eof(); donos.MoveNext()) {
            vb::ResumeNext([&] {
                const std::string nome = vb::TextOrEmpty(donos.Value("NOMECOMPLETO"));
                ++exportacao.copiados;
                vb::ResumeNext([&] {
                    db::Recordset& etiqueta = exportacao.etiquetas;
                    etiqueta.AddNew();
                    etiqueta.SetValue("NOMECOMPLETO", nome);
                    CopiaEndereco(donos, etiqueta);
                    etiqueta.Update();
                });
                exportacao.arquivo.Linha(LinhaEtiqueta(nome, donos));
            });
        }
    });
}

bool VacinaNoPeriodo(const db::Recordset& animal, vb::Date primeiroDia, vb::Date ultimoDia) {
    for (const char* campo : {"DATAPROXVA", "DATAPROXVA2"}) {
        const std::optional<vb::Date> data = DataDoTexto(animal.Value(campo));
        if (data && NoPeriodo(*data, primeiroDia, ultimoDia)) return true;
    }
    return false;
}

// Refills the table and the file; the number of owners listed.
long Exporta(const std::string& tipo, vb::Date primeiroDia, vb::Date ultimoDia, const std::string& mesNascimento,
             const std::string& categoriaDono, std::string& busca) {
    Exportacao exportacao;
    vb::ResumeNext([&] { exportacao.banco = AbreBancoPrincipal(); });
    if (!exportacao.banco.IsOpen()) return 0;
    vb::ResumeNext([&] { exportacao.banco.Execute("DELETE FROM ETIQUETAS"); });
    vb::ResumeNext([&] { exportacao.etiquetas = exportacao.banco.OpenRecordset("ETIQUETAS"); });
    vb::ResumeNext([&] { exportacao.clientes = exportacao.banco.OpenRecordset("CLIENTES"); });
    if (!exportacao.etiquetas.IsOpen() || !exportacao.clientes.IsOpen()) return 0;

    const auto qualquerAnimal = [](const db::Recordset&) { return true; };
    if (tipo == "VACINAS") {
        // Only the animals whose vaccines can be due are read, and not their notes.
        const Criterio devidos = VacinaPodeVencer(primeiroDia, ultimoDia);
        AdicionaDonos(exportacao,
                      "SELECT NOMECOMPLETO, OBITO, DATAPROXVA, DATAPROXVA2 FROM ANIMAIS WHERE " + devidos.texto,
                      devidos.parametros,
                      [&](const db::Recordset& animal) { return VacinaNoPeriodo(animal, primeiroDia, ultimoDia); });
    } else if (tipo == "ANIVERSARIO") {
        AdicionaDonos(exportacao, "SELECT * FROM ANIMAIS WHERE NASCMES = ?", {mesNascimento}, qualquerAnimal);
    } else if (tipo == "RAÇAS") {
        AdicionaDonos(exportacao, "SELECT * FROM ANIMAIS WHERE RACA LIKE ?", {"*" + vb::LikeLiteral(busca) + "*"},
                      qualquerAnimal);
    } else if (tipo == "BAIRRO") {
        busca = vb::UCase(vb::Trim(busca));
        CopiaDonos(exportacao, "SELECT * FROM CLIENTES WHERE BAIRRO LIKE ?", {"*" + vb::LikeLiteral(busca) + "*"});
        return exportacao.copiados;
    } else if (tipo == "TOSA") {
        CopiaDonos(exportacao, "SELECT * FROM CLIENTES WHERE BANHOTOSA = True", {});
        return exportacao.copiados;
    }
    CompletaEnderecos(exportacao, tipo == "ANIVERSARIO", categoriaDono);
    return exportacao.copiados;
}

}  // namespace

vb::Date DataVazia() { return vb::DateFromParts({.year = 1111, .month = 11, .day = 11}); }

void ImprimeEtiqueta(const std::string& categoria, vb::Date primeiroDia, vb::Date ultimoDia,
                     const std::string& mesNascimento, const std::string& categoriaDono, std::string& busca) {
    ui::Screen().SetMousePointer(ui::vbHourglass);
    const std::string tipo = vb::UCase(categoria);
    const long copiados = Exporta(tipo, primeiroDia, ultimoDia, mesNascimento, categoriaDono, busca);
    ui::Screen().SetMousePointer(ui::vbDefault);

    const std::string relato = "Copiado " + std::to_string(copiados) + " registros para:\r\n" +
                               "1)Tabela ETIQUETAS do arquivo " + common::Modulo().DiretorioBanco + "QUORVAL.MDB\r\n" +
                               "2)Arquivo C:\\IMPRESSOS\\ETIQUETAS.TXT\r\n" +
                               "Use a opção MALA DIRETA de seu editor de texto para importar um desses arquivos.";
    const bool porDono = tipo == "BAIRRO" || tipo == "TOSA";
    ui::MsgBox(relato, ui::vbInformation + ui::vbOKOnly,
               porDono ? "IMPRESSÃO DE ETIQUETAS" : "IMPRESSÃO DE ETIQUETAS - " + categoria);
}

}  // namespace reports
