#include "reports/due_notice.h"

#include "common/module_state.h"
#include "common/text_services.h"
#include "platform/shell/environ.h"
#include "platform/shell/launcher.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetext.h"
#include "platform/vb/text.h"
#include "reports/list_support.h"

#include <cstdio>

namespace reports {
namespace {

// Percent-encoding of a mailto value (UTF-8 bytes); `comoEsta` lists the characters that
// stand for themselves besides letters, digits and "-._~".
std::string Codifica(const std::string& texto, std::string_view comoEsta = {}) {
    std::string codificado;
    for (const unsigned char c : texto) {
        const bool livre = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           std::string_view("-._~").find(static_cast<char>(c)) != std::string_view::npos ||
                           comoEsta.find(static_cast<char>(c)) != std::string_view::npos;
        if (livre) {
            codificado += static_cast<char>(c);
        } else {
            char byte[4];
            std::snprintf(byte, sizeof byte, "%%%02X", c);
            codificado += byte;
        }
    }
    return codificado;
}

}  // namespace

const AvisoDeVencimento& AvisoDeVacinas() {
    static const AvisoDeVencimento aviso{
        "Aviso de vencimentos de vacinas",
        "Aviso enviado aos clientes proprietários de animais com vencimentos de vacinas entre "};
    return aviso;
}

const AvisoDeVencimento& AvisoDeTosa() {
    static const AvisoDeVencimento aviso{
        "Aviso de banho e tosa",
        "Aviso enviado aos clientes proprietários de animais com banho e tosa previstos entre "};
    return aviso;
}

void ListaEnderecos::Acrescenta(const std::string& email) {
    if (email == ultimo_ || !common::EmailValido(email)) return;
    enderecos_.push_back(email);
    ultimo_ = email;
}

Contato ContatoDoDono(db::Recordset& clientes, const std::string& nomeDono) {
    Contato contato;
    Tenta([&] {
        clientes.FindFirst("NOMECOMPLETO = ?", {nomeDono});
        if (clientes.NoMatch()) return;
        contato.fone = Texto(clientes.Value("FONE"));
        contato.email = Texto(clientes.Value("RESP"));
    });
    return contato;
}

std::string ColunaAnimal(const vb::Variant& nomeAnimal) {
    if (vb::IsNull(nomeAnimal)) return vb::Space(15);
    return vb::LSet(Texto(nomeAnimal) + ":", 15);
}

std::string MailtoDoAviso(const std::vector<std::string>& enderecos, vb::Date primeiroDia, vb::Date ultimoDia,
                          const AvisoDeVencimento& aviso) {
    std::string copia;
    for (const std::string& endereco : enderecos) {
        if (!copia.empty()) copia += ",";
        copia += Codifica(endereco, "@");
    }
    const common::RegistroClinica& dados = common::Modulo().DadosClinica;
    const std::string corpo = aviso.abertura + vb::ShortDate(primeiroDia) + " e " + vb::ShortDate(ultimoDia) +
                              "\r\n\r\n" + dados.NomeClinica.Value() + "\r\n\r\n" + dados.NomeVeterinario1.Value();
    return "mailto:?cc=" + copia + "&bcc=&subject=" + Codifica(aviso.assunto) + "&body=" + Codifica(corpo);
}

void OfereceAvisoPorEmail(const ListaEnderecos& lista, vb::Date primeiroDia, vb::Date ultimoDia,
                          const AvisoDeVencimento& aviso) {
    if (ui::MsgBox("Deseja enviar e-mail com aviso de vencimento?", ui::vbYesNo + ui::vbQuestion, "Enviar Email") !=
        ui::vbYes)
        return;
    Tenta([&] {
        shell::Shell(shell::Environ("PROGRAMFILES") + "\\Outlook Express\\MSIMN.EXE",
                     {"/mailurl:" + MailtoDoAviso(lista.Enderecos(), primeiroDia, ultimoDia, aviso)},
                     shell::WindowStyle::MinimizedFocus);
    });
}

}  // namespace reports
