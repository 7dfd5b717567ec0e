// The window's pictures, toolbar and the commands that open other windows or close this one.

#include <array>

#include "clientrecord/record/record_window.h"
#include "common/about_box.h"
#include "common/module_state.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/toolbar_builder.h"
#include "platform/vb/errors.h"

namespace clientrecord {

namespace {

// Each picture key is paired with its bitmap file. The toolbar buttons and the tabs find their
// pictures in ImageList1 by these keys, so a key renamed here must be renamed in kBotoes and
// kImagensDasAbas too. "tosa" and "hotel" are used only by the tabs.
constexpr std::array<ui::ImageFile, 15> kImagens = {{
    {"localizar", "procurar.bmp"},
    {"novoprop", "novoprop.bmp"},
    {"novoanimal", "novoanimal.bmp"},
    {"excluircliente", "excluircliente.bmp"},
    {"excluiranimal", "excluiranimal.bmp"},
    {"restaurar", "restaurar.bmp"},
    {"salvar", "salvar.bmp"},
    {"receitas", "receitas.bmp"},
    {"memento", "memento.bmp"},
    {"bula", "bula.bmp"},
    {"livrocaixa", "livrocaixa.bmp"},
    {"vendas", "vendas.bmp"},
    {"fechar", "fechar.bmp"},
    {"tosa", "Poodle1Ft.bmp"},
    {"hotel", "FoxPaulistinhaFt.bmp"},
}};

// The toolbar, left to right: an empty key is a separator.
constexpr std::array<ui::ToolbarEntry, 16> kBotoes = {{
    {"", ""},
    {"localizar", "Localizar registro"},
    {"novoprop", "Adicionar novo proprietário"},
    {"novoanimal", "Adicionar novo animal a esse proprietário"},
    {"excluircliente", "Excluir registro desse proprietário"},
    {"excluiranimal", "Excluir registro desse animal"},
    {"restaurar", "Atualizar arquivo na rede"},
    {"salvar", "Salvar"},
    {"", ""},
    {"receitas", "Editor de Receitas"},
    {"memento", "Meus Medicamentos"},
    {"bula", "Consultar bula de medicamento"},
    {"livrocaixa", "Abrir Livro Caixa"},
    {"vendas", "Venda do Pet Shop"},
    {"", ""},
    {"fechar", "fechar"},
}};

// The tab pictures in tab order. Entry i goes to tab i + 1 because tabs are counted from 1, so
// these nine keys set the first nine tabs.
constexpr std::array<const char*, 9> kImagensDasAbas = {"novoprop", "novoanimal", "receitas",   "memento",  "hotel",
                                                        "tosa",     "vendas",     "livrocaixa", "restaurar"};

}  // namespace

// This must run before MontaBarraDeFerramentas, which looks up pictures by key in ImageList1.
void frmTelaClieData1::CarregaImagens() { ui::LoadImages(ImageList1, kImagens); }

void frmTelaClieData1::MontaBarraDeFerramentas() {
    Toolbar1.SetImageList(&ImageList1);
    ui::AddToolbarButtons(Toolbar1, kBotoes);
    // A button whose menu command is disabled at this point starts disabled. Separators and
    // "fechar" have no command, so ComandoDoBotao gives null for them and they stay enabled.
    for (const ui::ToolbarEntry& botao : kBotoes) {
        const ui::Menu* comando = ComandoDoBotao(botao.key);
        if (comando && !comando->Enabled()) Toolbar1.Buttons(botao.key).SetEnabled(false);
    }
    // The placeholder is added after all of kBotoes, so it sits at the right end of the toolbar.
    Toolbar1.AddButton("combo1", ui::ButtonStyle::Placeholder).SetWidth(1500);

    TabStrip1.SetImageList(&ImageList1);
    for (std::size_t indice = 0; indice < kImagensDasAbas.size(); ++indice)
        TabStrip1.Tabs(static_cast<int>(indice) + 1).SetImage(kImagensDasAbas[indice]);
}

// Finds the menu item behind a toolbar key by a linear search over twelve pairs. "fechar", the
// empty separator key and any unknown key give nullptr. The table holds addresses of this window's
// members, so it is built on each call.
ui::Menu* frmTelaClieData1::ComandoDoBotao(std::string_view chave) {
    const std::array<std::pair<const char*, ui::Menu*>, 12> comandos = {{
        {"localizar", &MenuLocalizar},
        {"novoprop", &MenuAdicionarProprietario},
        {"novoanimal", &MenuAdicionarAnimal},
        {"excluiranimal", &MenuExcluirAnimal},
        {"excluircliente", &MenuExcluirProprietario},
        {"restaurar", &MenuAtualizar},
        {"salvar", &MenuSalvar},
        {"receitas", &MenuReceitas},
        {"memento", &MenuMemento},
        {"bula", &MenuBulas},
        {"livrocaixa", &MenuLivroCaixa},
        {"vendas", &MenuVendas},
    }};
    for (const auto& [chaveDoComando, comando] : comandos)
        if (chave == chaveDoComando) return comando;
    return nullptr;
}

void frmTelaClieData1::Toolbar1_ButtonClick(ui::ToolbarButton& button) {
    ui::ReportErrors("Toolbar1_ButtonClick", [&] {
        if (button.Key() == "fechar") {
            Unload();
        } else if (ui::Menu* comando = ComandoDoBotao(button.Key())) {
            // Raising the menu item's Click means a button and its menu item run the same handler.
            // "fechar" is handled separately because it has no menu item in the table.
            ui::RaiseEvent(comando->Click);
        }
    });
}

void frmTelaClieData1::MenuSobre_Click() {
    auto& sobre = ui::App().Window<common::TelaSobre>();
    sobre.SetCaption(common::kLegendaSobre);
    sobre.Show();
}

void frmTelaClieData1::MenuManual_Click() {
    try {
        // The help file is looked for in the database directory, and verb 0 is the embedded
        // object's default verb.
        OLE1.CreateEmbed(common::Modulo().DiretorioBanco + "QUORVAL.HLP");
        OLE1.DoVerb(0);
    } catch (const vb::RuntimeError&) {
        // Without a help file the command does nothing.
    }
}

void frmTelaClieData1::MenuFechar_Click() { Unload(); }

}  // namespace clientrecord
