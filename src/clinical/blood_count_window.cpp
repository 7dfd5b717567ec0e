/*
 * Shows one row of normal ranges per species, next to boxes for the values found, and turns those
 * boxes into a written interpretation. The kValores table drives the whole window: layout, reading
 * and writing all walk its 17 entries and reach each box through its pointers to members.
 * Interpretar copies every box into a CaixasHemograma with LeCaixas, hands the copy to
 * InterpretaHemograma, and writes it back with EscreveCaixas. A non-empty report replaces the
 * value frames in Text1 until Close brings them back.
 */
#include "clinical/blood_count_window.h"

#include "common/database_services.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"

#include <array>
#include <string>

namespace clinical {

namespace {

using Caixa = ui::TextBox frmHemogram::*;
using Texto = std::string CaixasHemograma::*;

// One of the 17 values: its caption, its found-value box, its range boxes with their fields,
// the texts the interpretation works on, and the frame it stands in.
struct Valor {
    const char* legenda;
    // Pointers to members of the window, so one table entry reaches the same box in any
    // frmHemogram.
    Caixa encontrado, minimo, maximo;
    const char* campoMinimo;
    const char* campoMaximo;
    // Pointers into CaixasHemograma that pair each box with the text the interpretation reads and
    // writes for it.
    Texto textoEncontrado, textoMinimo, textoMaximo;
    int grupo;  // 0 red series, 1 white cells, 2 biochemistry (no key filter)
};

// One box name yields both the window pointer and the CaixasHemograma pointer, so both types must
// declare every box under exactly the same name, or this does not compile.
#define CLINICAL_VALOR(legenda, enc, min, max, campoMin, campoMax, grupo)                                            \
    Valor {                                                                                                          \
        legenda, &frmHemogram::enc, &frmHemogram::min, &frmHemogram::max, campoMin, campoMax, &CaixasHemograma::enc, \
            &CaixasHemograma::min, &CaixasHemograma::max, grupo                                                      \
    }

// The order of entries sets the row order inside each frame and the index into lblValor and lblA
// (0 to 16). The groups count 6 red-series rows, 8 white-cell rows and 3 biochemistry rows.
const std::array<Valor, 17> kValores = {
    CLINICAL_VALOR("Eritrócitos (milhões/mm3):", txtEritrocitosEncontrado, txtEritrocitosMinimo, txtEritrocitosMaximo,
                   "EritrocitosMinimo", "EritrocitosMaximo", 0),
    CLINICAL_VALOR("Hemoglobina (g/dl):", txtHemoglobinaEncontrado, txtHemoglobinaMinimo, txtHemoglobinaMaximo,
                   "HemoglobinaMinimo", "HemoglobinaMaximo", 0),
    CLINICAL_VALOR("Hematócrito (VG) %:", txtHematocritoEncontrado, txtHematocritoMinimo, txtHematocritoMaximo,
                   "HematocritoMinimo", "HematocritoMaximo", 0),
    CLINICAL_VALOR("VGM (u3):", txtVGMEncontrado, txtVGMMinimo, txtVGMMaximo, "VGMMinimo", "VGMMaximo", 0),
    CLINICAL_VALOR("HGM (uug):", txtHGMEncontrado, txtHGMMinimo, txtHGMMaximo, "HGMMinimo", "HGMMaximo", 0),
    CLINICAL_VALOR("CHGM (g/dl):", txtCHGMEncontrado, txtCHGMMinimo, txtCHGMMaximo, "CHGMMinimo", "CHGMMaximo", 0),
    CLINICAL_VALOR("Leucócitos (mil/ml)", LeucocitosEncontrado, TextLeucocitosMinimo, TextLeucocitosMaximo,
                   "LeucocitosMinimo", "LeucocitosMaximo", 1),
    CLINICAL_VALOR("Neutrófilos (%)", NeutrofiloEncontrado, TextNeutrolfilosMinimo, TextNeutrofilosMaximo,
                   "NeutrolfilosMinimo", "NeutrofilosMaximo", 1),
    CLINICAL_VALOR("Neut. Segmentados (%)", SegmentadosEncontrado, TextSegmentadosMinimo, TextSegmentadosMaximo,
                   "SegmentadosMinimo", "SegmentadosMaximo", 1),
    CLINICAL_VALOR("Neut. Bastonetes (%)", BastonetesEncontrado, TextBastonetesMinimo, TextBastonetesMaximo,
                   "BastonetesMinimo", "BastonetesMaximo", 1),
    CLINICAL_VALOR("Eosinófilos (%)", EosinofilosEncontrados, TextEosinofilosMinimo, TextEosinofilosMaximo,
                   "EosinofilosMinimo", "EosinofilosMaximo", 1),
    CLINICAL_VALOR("Basófilos (%)", BasofilosEncontrados, TextBasofilosMinimo, TextBasofilosMaximo, "BasofilosMinimo",
                   "BasofilosMaximo", 1),
    CLINICAL_VALOR("Linfócitos (%)", LinfocitosEncontrados, TextLinfocitoMinimo, TextLinfocitoMaximo,
                   "LinfocitosMinimo", "LinfocitosMaximo", 1),
    CLINICAL_VALOR("Monócitos (%)", MonocitosEncontrados, TextMonocitosMinimo, TextMonocitosMaximo, "MonocitosMinimo",
                   "MonocitosMaximo", 1),
    CLINICAL_VALOR("Uréia (mg%)", UreiaEncontrada, TextUreiaMinimo, TextUreiaMaximo, "UreiaMinimo", "UreiaMaximo", 2),
    CLINICAL_VALOR("Glicose (mg%)", GlicoseEncontrada, TextGlicoseMinimo, TextGlicoseMaximo, "GlicoseMinimo",
                   "GlicoseMaximo", 2),
    CLINICAL_VALOR("TGP (R F)", TgpEncontrado, TextTgpMinimo, TextTgpMaximo, "TGPMinimo", "TGPMaximo", 2),
};

#undef CLINICAL_VALOR

// The settings handed to CadastroPadrao; the ranges are read from and saved to the Hemograma
// table.
registers::ModeloCadastro Modelo() {
    return {.nome = "frmHemogram",
            .titulo = "Hemograma",
            .tabela = "Hemograma",
            .legendaRestaurar = "A&tualizar",
            .legendaRegistro = "Registro "};
}

// Layout, in twips of the inner area.
constexpr int kLargura = 5820;
constexpr int kAltura = 6120;
// Vertical distance between two value rows in a frame.
constexpr int kPassoLinha = 245;
// Offset of the first value row below the top of its frame.
constexpr int kTopoLinhas = 240;

}  // namespace

// Layout runs before MostraEntrada so the frames are placed before they are shown. The window
// starts in input mode, with the report box hidden.
frmHemogram::frmHemogram() : CadastroPadrao(Modelo()) {
    Label1.SetCaption("Espécie:");
    txtEspecie.SetDataSource(&Data1);
    txtEspecie.SetDataField("ESPECIE");
    txtEspecie.SetMaxLength(15);
    FrameHeritograma.SetCaption("Heritograma");
    FrameLeucograma.SetCaption("Leucograma");
    FrameBioquimico.SetCaption("Bioquímico");
    Interpretar.SetCaption("Interpretar");
    Text1.SetMultiLine(true);
    Text1.SetScrollBars(ui::ScrollBars::Vertical);
    DispoeValores();
    MostraEntrada(true);
    Interpretar.Click = [this] { Interpretar_Click(); };
}

// Frame heights depend on how many rows each group has. For example, white cells give 240 + 8 ×
// 245 + 60 = 2260, red series 1770 and biochemistry 1035. The frames stack from 360 down, so topo
// ends at 5425, just above the buttons.
void frmHemogram::DispoeValores() {
    Label1.Move(120, 75, 800, 255);
    txtEspecie.Move(960, 45, 2295, 285);

    ui::Frame* grupos[] = {&FrameHeritograma, &FrameLeucograma, &FrameBioquimico};
    int linhasDoGrupo[3] = {};
    // All rows are counted before any frame is placed, because each frame's height and the next
    // frame's top depend on them.
    for (const Valor& valor : kValores) ++linhasDoGrupo[valor.grupo];
    int topo = 360;
    for (int grupo = 0; grupo < 3; ++grupo) {
        const int altura = kTopoLinhas + linhasDoGrupo[grupo] * kPassoLinha + 60;
        grupos[grupo]->Move(0, topo, kLargura, altura);
        FrameNormais[grupo].SetContainer(grupos[grupo]);
        FrameNormais[grupo].SetCaption("Valores Normais");
        FrameNormais[grupo].Move(2400, 60, 2160, altura - 90);
        FrameEncontrado[grupo].SetContainer(grupos[grupo]);
        FrameEncontrado[grupo].SetCaption("Encontrado");
        FrameEncontrado[grupo].Move(4620, 60, 1110, altura - 90);
        topo += altura;
    }

    int linhaNoGrupo[3] = {};
    for (std::size_t indice = 0; indice < kValores.size(); ++indice) {
        const Valor& valor = kValores[indice];
        // linha counts rows within the value's own group, while n is its index in the whole table;
        // the label arrays use n.
        const int linha = linhaNoGrupo[valor.grupo]++;
        const int n = static_cast<int>(indice);
        lblValor[n].SetContainer(grupos[valor.grupo]);
        lblValor[n].SetCaption(valor.legenda);
        lblValor[n].Move(120, kTopoLinhas + 30 + linha * kPassoLinha, 2250, 225);

        // Boxes sit 60 above the row line and labels 30 below it, so their texts line up across
        // the two columns.
        const int topoCaixa = kTopoLinhas - 60 + linha * kPassoLinha;
        ui::TextBox& minimo = this->*valor.minimo;
        ui::TextBox& maximo = this->*valor.maximo;
        ui::TextBox& encontrado = this->*valor.encontrado;
        minimo.SetContainer(&FrameNormais[valor.grupo]);
        minimo.Move(120, topoCaixa, 825, 240);
        // Only the range boxes are bound to Data1 fields; the found-value box gets no data field.
        minimo.SetDataSource(&Data1);
        minimo.SetDataField(valor.campoMinimo);
        lblA[n].SetContainer(&FrameNormais[valor.grupo]);
        lblA[n].SetCaption("a");
        lblA[n].Move(1005, topoCaixa + 15, 120, 225);
        maximo.SetContainer(&FrameNormais[valor.grupo]);
        maximo.Move(1200, topoCaixa, 825, 240);
        maximo.SetDataSource(&Data1);
        maximo.SetDataField(valor.campoMaximo);
        encontrado.SetContainer(&FrameEncontrado[valor.grupo]);
        encontrado.Move(120, topoCaixa, 870, 240);

        // Only red-series and white-cell boxes get the key filter, given ","; biochemistry boxes
        // take any key.
        if (valor.grupo != 2) {
            for (ui::TextBox* caixa : {&encontrado, &minimo, &maximo}) {
                caixa->KeyPress = [](int& keyAscii) { ui::KeepNumberKeys(keyAscii, ","); };
            }
        }
    }

    // Six buttons, 930 wide and 965 apart from x = 30, so the last one ends at 5785, inside the
    // 5820 width.
    const int topoBotoes = topo + 30;
    int esquerda = 30;
    for (ui::CommandButton* botao : {&cmdAdd, &cmdDelete, &cmdRefresh, &cmdUpdate, &cmdClose, &Interpretar}) {
        botao->Move(esquerda, topoBotoes, 930, 300);
        esquerda += 965;
    }
    Data1.Move(0, kAltura - 345, kLargura, 345);
    // The report box covers the species box and all three frames, from the top down to the
    // buttons.
    Text1.Move(0, 0, kLargura, topo);
    DefineAreaInterna(kLargura, kAltura);
}

// The row is deleted by the species text and the data control's record source, run through Executa
// under the handler's name.
void frmHemogram::cmdDelete_Click() {
    Executa("cmdDelete_Click", [this] { common::ExcluirRegistro(Data1, txtEspecie.Text(), Data1.RecordSource()); });
}

// While the report is shown, Close only clears it and returns to input. The window closes only on
// a press made in input mode.
void frmHemogram::cmdClose_Click() {
    if (Text1.Visible()) {
        Text1.SetText("");
        MostraEntrada(true);
        return;
    }
    CadastroPadrao::cmdClose_Click();
}

// cmdClose is left out of the disabled buttons, because it is the only way back from the report.
void frmHemogram::MostraEntrada(bool entrada) {
    Text1.SetVisible(!entrada);
    for (ui::VisualControl* controle : std::initializer_list<ui::VisualControl*>{&FrameHeritograma, &FrameLeucograma,
                                                                                 &FrameBioquimico, &txtEspecie}) {
        controle->SetVisible(entrada);
    }
    for (ui::CommandButton* botao : {&cmdAdd, &cmdDelete, &cmdRefresh, &cmdUpdate, &Interpretar}) {
        botao->SetEnabled(entrada);
    }
}

// The interpretation works on this copy, never on the controls directly.
CaixasHemograma frmHemogram::LeCaixas() const {
    CaixasHemograma caixas;
    caixas.txtEspecie = txtEspecie.Text();
    for (const Valor& valor : kValores) {
        caixas.*valor.textoEncontrado = (this->*valor.encontrado).Text();
        caixas.*valor.textoMinimo = (this->*valor.minimo).Text();
        caixas.*valor.textoMaximo = (this->*valor.maximo).Text();
    }
    return caixas;
}

// Only the boxes whose text differs are written: a range box written is an edit of the row.
void frmHemogram::EscreveCaixas(const CaixasHemograma& caixas) {
    // Each value has three box–text pairs, all compared and written the same way.
    for (const Valor& valor : kValores) {
        for (auto [caixa, texto] :
             {std::pair{valor.encontrado, valor.textoEncontrado}, std::pair{valor.minimo, valor.textoMinimo},
              std::pair{valor.maximo, valor.textoMaximo}}) {
            ui::TextBox& controle = this->*caixa;
            if (controle.Text() != caixas.*texto) controle.SetText(caixas.*texto);
        }
    }
}

// Both the warning callback and the end of the work write the copy back. The window then shows
// each estimate or index before its message box, and the final values once the work ends.
void frmHemogram::Interpretar_Click() {
    CaixasHemograma caixas = LeCaixas();
    ui::ReportErrors(
        "Interpretar_Click",
        [this, &caixas] {
            const std::string relatorio = InterpretaHemograma(caixas, [this, &caixas](const std::string& aviso) {
                EscreveCaixas(caixas);
                ui::MsgBox(aviso, ui::vbOKOnly);
            });
            EscreveCaixas(caixas);
            // An empty report means nothing to tell, so the window stays in input mode.
            if (relatorio.empty()) return;
            Text1.SetText(relatorio);
            MostraEntrada(false);
        },
        [this, &caixas] { EscreveCaixas(caixas); });
}

}  // namespace clinical
