// The window's pictures, toolbar and the commands that open other windows or close this one.

#include <array>
#include <exception>

#include "clientrecord/record/record_window.h"
#include "common/module_state.h"
#include "mainwindow/about_box.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"

namespace clientrecord {

namespace {

struct Imagem {
    const char* chave;
    const char* arquivo;
};
constexpr std::array<Imagem, 15> kImagens = {{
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
struct Botao {
    const char* chave;
    const char* dica;
};
constexpr std::array<Botao, 16> kBotoes = {{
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

constexpr std::array<const char*, 9> kImagensDasAbas = {"novoprop", "novoanimal", "receitas", "memento", "hotel",
                                                        "tosa",     "vendas",     "livrocaixa", "restaurar"};

}  // namespace

void frmTelaClieData1::CarregaImagens() {
    for (const Imagem& imagem : kImagens)
        ImageList1.Add(imagem.chave, ui::LoadPicture(ui::App().Path() + "\\bmp\\" + imagem.arquivo));
}

void frmTelaClieData1::MontaBarraDeFerramentas() {
    Toolbar1.SetImageList(&ImageList1);
    for (const Botao& botao : kBotoes) {
        if (std::string_view(botao.chave).empty()) {
            Toolbar1.AddButton({}, ui::ButtonStyle::Separator);
            continue;
        }
        ui::ToolbarButton& novo = Toolbar1.AddButton(botao.chave, ui::ButtonStyle::Default, botao.chave);
        novo.SetToolTipText(botao.dica);
        if (const ui::Menu* comando = ComandoDoBotao(botao.chave); comando && !comando->Enabled()) novo.SetEnabled(false);
    }
    Toolbar1.AddButton("combo1", ui::ButtonStyle::Placeholder).SetWidth(1500);

    TabStrip1.SetImageList(&ImageList1);
    for (std::size_t indice = 0; indice < kImagensDasAbas.size(); ++indice)
        TabStrip1.Tabs(static_cast<int>(indice) + 1).SetImage(kImagensDasAbas[indice]);
}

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
    try {
        if (button.Key() == "fechar") {
            Unload();
        } else if (ui::Menu* comando = ComandoDoBotao(button.Key())) {
            ui::RaiseEvent(comando->Click);
        }
    } catch (const std::exception& erro) {
        ui::ErrorBox(erro, "Toolbar1_ButtonClick");
    }
}

void frmTelaClieData1::MenuSobre_Click() {
    auto& sobre = ui::App().Window<mainwindow::TelaSobre>();
    sobre.SetCaption(mainwindow::kLegendaSobre);
    sobre.Show();
}

void frmTelaClieData1::MenuManual_Click() {
    try {
        OLE1.CreateEmbed(common::Modulo().DiretorioBanco + "QUORVAL.HLP");
        OLE1.DoVerb(0);
    } catch (const std::exception&) {
        // Without a help file the command does nothing.
    }
}

void frmTelaClieData1::MenuFechar_Click() { Unload(); }

}  // namespace clientrecord
