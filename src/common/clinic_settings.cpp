#include "common/clinic_settings.h"

#include "common/module_state.h"
#include "platform/fs/binaryfile.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/wholefile.h"
#include "platform/shell/environ.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/codec.h"

#include <exception>

namespace common {
namespace {

std::string ArquivoConfiguracao() { return fs::AppPath() + "\\dadosp.cfg"; }

std::string Desloca(std::string& texto, int deslocamento) {
    std::u32string caracteres = vb::ToU32(texto);
    for (char32_t& caractere : caracteres) {
        int codigo = vb::Cp1252FromCodePoint(caractere);
        if (codigo < 0) codigo = '?';
        const int deslocado = (codigo + deslocamento + 256) % 256;
        caractere = vb::CodePointFromCp1252(static_cast<unsigned char>(deslocado));
    }
    texto = vb::ToUtf8(caracteres);
    return texto;
}

template <typename Transform>
void TransformaCampos(RegistroClinica& registro, Transform transform) {
    ForEachField(registro, [&](auto& campo) {
        std::string texto = vb::Trim(campo.Value());
        transform(texto);
        campo = texto;
    });
}

void Codifica(RegistroClinica& registro) { TransformaCampos(registro, EmbaralhaCampo); }
void Decodifica(RegistroClinica& registro) { TransformaCampos(registro, DesembaralhaCampo); }

// A file shorter than the record leaves the missing fields, or their missing ends, blank.
RegistroClinica LeArquivo() {
    fs::BinaryFile arquivo(ArquivoConfiguracao(), fs::BinaryFile::Access::Read);
    RegistroClinica registro;
    std::int64_t posicao = 0;
    ForEachField(registro, [&](auto& campo) {
        campo = vb::DecodeCp1252(arquivo.Read(posicao, campo.width()));
        posicao += campo.width();
    });
    arquivo.Close();
    return registro;
}

// The record is written from the file's first byte without shortening it: bytes past the
// record stay. The whole file is replaced at once, so that a crash leaves the old one.
void GravaArquivo(const RegistroClinica& registro) {
    std::string conteudo;
    ForEachField(registro, [&](const auto& campo) {
        std::string bytes = vb::EncodeCp1252(campo.Value());
        // One byte per character; the guard keeps every later field at its offset regardless.
        bytes.resize(campo.width(), ' ');
        conteudo += bytes;
    });
    const std::string caminho = ArquivoConfiguracao();
    if (fs::FileExists(caminho)) {
        fs::BinaryFile antigo(caminho, fs::BinaryFile::Access::Read);
        const auto tamanho = static_cast<std::int64_t>(conteudo.size());
        if (antigo.Length() > tamanho)
            conteudo += antigo.Read(tamanho, static_cast<std::size_t>(antigo.Length() - tamanho));
        antigo.Close();
    }
    fs::WriteWholeFile(caminho, conteudo);
}

}  // namespace

std::string EmbaralhaCampo(std::string& texto) { return Desloca(texto, -kDeslocamentoEmbaralhador); }

std::string DesembaralhaCampo(std::string& texto) { return Desloca(texto, kDeslocamentoEmbaralhador); }

void CodificaDados() { Codifica(Modulo().DadosClinica); }

void DecodificaDados() { Decodifica(Modulo().DadosClinica); }

void GravaDadosPessoais() { GravaArquivo(Modulo().DadosClinica); }

void SaveClinicSettings() {
    RegistroClinica embaralhado = Modulo().DadosClinica;
    Codifica(embaralhado);
    GravaArquivo(embaralhado);
}

void Personalizar() {
    const bool lido = ui::ReportErrors("Personalizar", [] {
        // Worked on apart, so that a failed load or conversion leaves no scrambled or half-read
        // field in the record that the defaults do not replace.
        RegistroClinica registro = LeArquivo();
        if (vb::Left(vb::Trim(registro.CrmvVeterinario1.Value()), 4) == "CRMV") {
            Codifica(registro);
            GravaArquivo(registro);
        }
        Decodifica(registro);
        Modulo().DadosClinica = registro;
    });
    if (!lido) DadosPadrao();
}

void DadosPadrao() {
    RegistroClinica& dados = Modulo().DadosClinica;
    dados.NomeVeterinario1 = "1º Veterinário";
    dados.EnderecoClinica = "Endereço";
    dados.BairroClinica = "Bairro";
    dados.CidadeClinica = "Cidade";
    dados.EstadoClinica = "UF";
    dados.CepClinica = "11.111-111";
    dados.FoneClinica = "(111 ) 111-1111";
    dados.NomeClinica = "NOME DA CLINICA";
    dados.CrmvVeterinario1 = "CRMV-UF 59417";
    dados.CpfVeterinario1 = "000.000.000-00";
    dados.CgcClinica = "";
    dados.RodapeImpressos = "";
    dados.NomeVeterinario2 = "2º Veterinário";
    dados.CrmvVeterinario2 = "CRMV-UF 22222";
    dados.AvisoCabecalho = "Consultas - Vacinas - Cirurgias - Banho - Tosa";
    dados.NomeVeterinario3 = "3º Veterinário";
    dados.CrmvVeterinario3 = "CRMV-UF 33333";
    dados.EditorTexto = shell::Environ("PROGRAMFILES") + "\\Acessórios\\WORDPAD.EXE";
}

}  // namespace common
