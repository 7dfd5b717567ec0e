/*
 * Reads the record window's controls by name for the documents: Controle finds the control, and
 * the typed accessors convert or cast it.
 */
#include "clientrecord/documents/screen.h"

#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/vb/convert.h"

#include <stdexcept>

namespace clientrecord::documents {

const ui::Control& Tela::Controle(std::string_view nome) const {
    // A linear search returns the first control with the exact name; no match throws.
    for (const ui::Control* controle : janela_.Controls())
        if (controle->Name() == nome) return *controle;
    throw std::logic_error(janela_.Name() + " has no control " + std::string(nome));
}

std::string Tela::Texto(std::string_view nome) const { return vb::CStr(Controle(nome).DefaultValue()); }

int Tela::Posicao(std::string_view nome) const {
    const auto* lista = dynamic_cast<const ui::ListControl*>(&Controle(nome));
    // A control that is not a list gives -1, the same as nothing selected.
    return lista == nullptr ? -1 : lista->ListIndex();
}

ui::Picture Tela::Figura(std::string_view nome) const {
    const ui::Control* controle = &Controle(nome);
    if (const auto* imagem = dynamic_cast<const ui::Image*>(controle)) return imagem->Picture();
    if (const auto* caixa = dynamic_cast<const ui::PictureBox*>(controle)) return caixa->Picture();
    // Any other kind of control gives an empty picture.
    return {};
}

std::string PalavraSexo(const Tela& tela) { return tela.Texto("txtSexo") == "M" ? "masculino" : "feminino"; }

}  // namespace clientrecord::documents
