#pragma once

#include <string>
#include <string_view>

#include "platform/ui/pictures.h"

namespace ui {
class Control;
class Form;
}  // namespace ui

namespace clientrecord::documents {

// The record window as the documents read it: each control found by its name among the
// window's controls, holding what the screen shows, saved or not, hidden or not. A name the
// window does not have is a fault of this program (a control renamed under the documents),
// never an empty field: it throws std::logic_error, which the handler's boundary shows. A test
// of the record window checks that the controls the documents' tests read are all on it.
class Tela {
public:
    explicit Tela(const ui::Form& janela) : janela_(janela) {}

    // A text box's or combo box's text, a label's caption, a check box's value.
    std::string Texto(std::string_view nome) const;
    // A list's or combo box's selected position; -1 when none is selected.
    int Posicao(std::string_view nome) const;
    // The picture of an image or picture box.
    ui::Picture Figura(std::string_view nome) const;

    // The paper choice (Combo1) as IniciaRtf takes it.
    int Papel() const { return Posicao("Combo1"); }

private:
    const ui::Control& Controle(std::string_view nome) const;

    const ui::Form& janela_;
};

// "masculino" for an "M" in the sex box, exactly; "feminino" for anything else.
std::string PalavraSexo(const Tela& tela);

}  // namespace clientrecord::documents
