/*
 * Supplies the parts of the due-date notices sent by e-mail: the fixed subject and opening of the
 * vaccine and grooming notices, a list of recipient addresses, an owner's telephone and e-mail
 * from CLIENTES, and the mailto link handed to the mail program. A caller collects addresses with
 * ListaEnderecos while it walks its rows, then calls OfereceAvisoPorEmail, which asks the user
 * before it sends.
 */
#include "reports/due_notice.h"

#include "common/module_state.h"
#include "common/text_services.h"
#include "platform/shell/mailto.h"
#include "platform/ui/dialogs.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetext.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/text.h"
#include "reports/list_support.h"

namespace reports {
// The function-local static is built on the first call and shared by every later one.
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
    // Only a repeat of the address added just before is dropped, so rows grouped by owner add each
    // address once. The same address coming back after a different one is added again.
    if (email == ultimo_ || !common::EmailValido(email)) return;
    enderecos_.push_back(email);
    ultimo_ = email;
}

// A lookup that finds nothing or fails leaves both fields empty. When the owner is found, the
// clientes recordset stays on that row; the e-mail comes from column RESP.
Contato ContatoDoDono(db::Recordset& clientes, const std::string& nomeDono) {
    Contato contato;
    vb::ResumeNext([&] {
        clientes.FindFirst("NOMECOMPLETO = ?", {nomeDono});
        if (clientes.NoMatch()) return;
        contato.fone = vb::TextOrEmpty(clientes.Value("FONE"));
        contato.email = vb::TextOrEmpty(clientes.Value("RESP"));
    });
    return contato;
}

// Always 15 characters wide; a null name gives blanks, so the lines stay aligned.
std::string ColunaAnimal(const vb::Variant& nomeAnimal) {
    if (vb::IsNull(nomeAnimal)) return vb::Space(15);
    return vb::LSet(vb::TextOrEmpty(nomeAnimal) + ":", 15);
}

shell::MailtoUrl MailtoDoAviso(const std::vector<std::string>& enderecos, vb::Date primeiroDia, vb::Date ultimoDia,
                               const AvisoDeVencimento& aviso) {
    const common::RegistroClinica& dados = common::Modulo().DadosClinica;
    // The body is the opening, the period's two dates, then the clinic's name and the first
    // veterinarian's name, each after a blank line.
    const std::string corpo = aviso.abertura + vb::ShortDate(primeiroDia) + " e " + vb::ShortDate(ultimoDia) +
                              "\r\n\r\n" + dados.NomeClinica.Value() + "\r\n\r\n" + dados.NomeVeterinario1.Value();
    return shell::MailtoUrl()
        .Addresses("cc", enderecos)
        .Addresses("bcc", {})
        .Text("subject", aviso.assunto)
        .Text("body", corpo);
}

void OfereceAvisoPorEmail(const ListaEnderecos& lista, vb::Date primeiroDia, vb::Date ultimoDia,
                          const AvisoDeVencimento& aviso) {
    if (ui::MsgBox("Deseja enviar e-mail com aviso de vencimento?", ui::vbYesNo + ui::vbQuestion, "Enviar Email") !=
        ui::vbYes)
        return;
    // A failure to start the mail program is passed over without a message.
    vb::ResumeNext([&] { shell::StartMailProgram(MailtoDoAviso(lista.Enderecos(), primeiroDia, ultimoDia, aviso)); });
}

}  // namespace reports
