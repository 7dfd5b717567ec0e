#pragma once

#include "platform/db/recordset.h"
#include "platform/shell/mailto.h"
#include "platform/vb/variant.h"

#include <string>
#include <vector>

// What the two due lists (vaccines and grooming) share: the owner's contact, the animal's
// column, the collected addresses and the offer of one e-mail to all of them.
namespace reports {

// The subject and the opening sentence of a due-date e-mail; the body goes on with the period.
struct AvisoDeVencimento {
    std::string assunto;
    std::string abertura;
};

const AvisoDeVencimento& AvisoDeVacinas();
const AvisoDeVencimento& AvisoDeTosa();

// The addresses of the owners listed, in list order: an address is added when EmailValido
// takes it and it is not the one added last (exact comparison), so an owner whose animals
// follow one another is added once.
class ListaEnderecos {
public:
    void Acrescenta(const std::string& email);
    bool Vazia() const { return enderecos_.empty(); }
    const std::vector<std::string>& Enderecos() const { return enderecos_; }

private:
    std::vector<std::string> enderecos_;
    std::string ultimo_;
};

// The telephone and e-mail address of the owner with that name in CLIENTES; empty texts when
// no owner has it or the recordset is not open.
struct Contato {
    std::string fone;
    std::string email;
};
Contato ContatoDoDono(db::Recordset& clientes, const std::string& nomeDono);

// The animal's 15-character column: the name and ":"; blanks for an animal without a name.
std::string ColunaAnimal(const vb::Variant& nomeAnimal);

// The mail client's address for the notice: a mailto with the owners in copy, the subject and
// a body of the opening sentence, the period ("dd/mm/yyyy e dd/mm/yyyy"), the clinic's name and
// the first veterinarian's as the settings hold them; every value percent-encoded.
shell::MailtoUrl MailtoDoAviso(const std::vector<std::string>& enderecos, vb::Date primeiroDia, vb::Date ultimoDia,
                               const AvisoDeVencimento& aviso);

// Asks whether to send the notice and on Yes starts the mail client with it, not waited for.
// A mail client that cannot be started is passed over.
void OfereceAvisoPorEmail(const ListaEnderecos& lista, vb::Date primeiroDia, vb::Date ultimoDia,
                          const AvisoDeVencimento& aviso);

}  // namespace reports
