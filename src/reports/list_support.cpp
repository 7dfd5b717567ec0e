#include "reports/list_support.h"

#include "common/module_state.h"
#include "platform/vb/convert.h"
#include "platform/vb/datetext.h"
#include "platform/vb/datetime.h"
#include "platform/vb/resume_next.h"
#include "platform/vb/text.h"


namespace reports {

db::Database AbreBancoPrincipal() {
    return db::Database::Open(common::Modulo().DiretorioBanco + "QUORVAL.MDB");
}

std::string Texto(const vb::Variant& valor) { return vb::Cat(valor); }

std::string Coluna(const vb::Variant& valor, int largura) { return vb::LSet(Texto(valor), largura); }

std::optional<vb::Date> DataDoTexto(const vb::Variant& valor) {
    if (vb::IsNull(valor)) return std::nullopt;
    const std::string texto = vb::Trim(Texto(valor));
    if (texto.empty()) return std::nullopt;
    return vb::ParseDate(texto);
}

bool NoPeriodo(vb::Date dia, vb::Date primeiro, vb::Date ultimo) {
    return vb::DateDiff("d", primeiro, dia) >= 0 && vb::DateDiff("d", ultimo, dia) <= 0;
}

bool Falecido(const vb::Variant& obito) { return !vb::IsNull(obito) && vb::CBool(obito); }

ArquivoLista::ArquivoLista(std::string_view caminho) {
    vb::ResumeNext([&] {
        arquivo_.emplace(caminho, fs::TextFile::Mode::Output);
    });
}

void ArquivoLista::Linha(std::string_view texto) {
    if (!arquivo_) return;
    vb::ResumeNext([&] {
        arquivo_->PrintLine(texto);
    });
}

void ArquivoLista::Fecha() {
    if (!arquivo_) return;
    vb::ResumeNext([&] {
        arquivo_->Close();
    });
    arquivo_.reset();
}

}  // namespace reports
