#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fs {
class TextFile;
}
namespace ui {
class Form;
}

namespace clientrecord::documents {

// Text templates filled from a window: a line is either copied as it stands or, when it is a
// placeholder, replaced whole by one value. Placeholders are the lines "Vdados1" to
// "Vdados20" (the clinic settings, exact), and the lines that begin with the name of any of
// the window's controls, in any letter case (the control's value; the first control in
// creation order whose name begins the line wins). The three check boxes "ChkDevedor",
// "ChkObito" and "ChkDomicilio" give "SIM", "NÃO" or nothing instead of their number.

bool EhCampo(std::string_view linha, const ui::Form& janela);
// The placeholder's value; "" when the line is none.
std::string ValorDoCampo(std::string_view linha, const ui::Form& janela);
// 0 "NÃO", 1 "SIM", anything else (a grey check box) "".
std::string SimNao(std::int16_t valor);

// The lines of a template file: a line ends at CR or CR LF, not at a bare LF.
std::vector<std::string> LinhasDoModelo(std::string_view caminho);

// Writes each template line into the document, a placeholder line as its value (made safe
// for RTF), every line ended by CR LF.
void CopiaModelo(const std::vector<std::string>& linhas, fs::TextFile& saida, const ui::Form& janela);

}  // namespace clientrecord::documents
