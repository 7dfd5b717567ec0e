/*
 * Feedlot silage calculator form. Four inputs (herd size, daily intake, period and yield per
 * hectare) each go through LeEntrada. Calculate is enabled only while all four read as positive.
 * Calculate passes them to CalculaSilagem and writes each field of the result through
 * FormataResultado into nine output boxes. Print copies the input and output boxes' current text
 * to the printer, so it prints blanks if nothing was calculated. The form stores no state beyond
 * the controls themselves.
 */
#include "livestock/feedlot_window.h"

#include "livestock/silage.h"
#include "platform/print/current.h"
#include "platform/print/print_job.h"
#include "platform/ui/application.h"

#include <string>
#include <utility>

namespace livestock {

namespace {

constexpr const char* kAjuda = "GRADIX.HLP";

// Places a labelled box inside a frame, its label to the left.
void Coloca(ui::Label& rotulo, ui::VisualControl& caixa, ui::Frame& quadro, int topo, std::string legenda,
            int larguraRotulo, int larguraCaixa) {
    rotulo.SetContainer(&quadro);
    rotulo.SetCaption(std::move(legenda));
    rotulo.Move(120, topo + 30, larguraRotulo, 255);
    caixa.SetContainer(&quadro);
    caixa.Move(120 + larguraRotulo + 60, topo, larguraCaixa, 315);
}

}  // namespace

Confinamento::Confinamento() : Form("Confinamento") {
    SetCaption("Silagem para confinamento de bovinos                    F1 - Ajuda");
    SetBorderStyle(ui::BorderStyle::FixedSingle);
    SetMaxButton(false);
    SetMinButton(false);
    Move(0, 0, 7815, 5745);

    Frame1[0].SetCaption("Dados a serem preenchidos");
    Frame1[0].Move(120, 120, 7455, 1815);
    Frame1[1].SetCaption("Produção e manejo da silagem");
    Frame1[1].Move(120, 2040, 3615, 2055);
    Frame1[2].SetCaption("Dimensões do silo");
    Frame1[2].Move(3840, 2040, 3735, 2055);

    Coloca(Label1[0], TotalBovinos, Frame1[0], 240, "Total de bovinos:", 2655, 1095);
    Coloca(Label1[1], ComboConsumo, Frame1[0], 600, "Consumo diário (kg): ", 2655, 3135);
    Coloca(Label1[2], Periodo, Frame1[0], 960, "Período de confinamento (dias):", 2655, 1095);
    Coloca(Label1[3], Producao, Frame1[0], 1320, "Produção (Toneladas/Hectare):", 2655, 1095);

    Coloca(Label1[4], PesoTotal, Frame1[1], 300, "Produção necessária (Ton.):", 2055, 1215);
    Coloca(Label1[5], VolumeTotal, Frame1[1], 720, "Volume total (m3):", 2055, 1215);
    Coloca(Label1[6], AreaPlantio, Frame1[1], 1140, "Área de plantio (Hect.):", 2055, 1215);
    Coloca(Label1[7], CorteDiario, Frame1[1], 1560, "Corte diário (cm):", 2055, 1215);

    Coloca(Label1[8], Capacidade, Frame1[2], 240, "Capacidade (Ton.):", 1935, 1455);
    Coloca(Label1[9], Comprimento, Frame1[2], 600, "Comprimento (m):", 1935, 1455);
    Coloca(Label1[10], Altura, Frame1[2], 960, "Altura (m):", 1935, 1455);
    Coloca(Label1[11], Topo, Frame1[2], 1320, "Topo (m):", 1935, 1455);
    Coloca(Label1[12], Fundo, Frame1[2], 1680, "Fundo (m):", 1935, 1455);

    // The intake choices carry their kilogram figure at the start of the text. The visible text,
    // such as "20 kg - Vacas em lactaçao", is what reaches LeEntrada unchanged.
    for (const char* consumo :
         {"20 kg - Vacas em lactaçao", "15 kg - Vacas secas", "6   kg - Novilhas e Garrotes", "2   kg - Bezerros",
          "10 kg - Touros", "15 kg - Bois de carro", "13 kg - Gado de engorda"})
        ComboConsumo.AddItem(consumo);
    for (const char* dias : {"100", "120", "150"}) Periodo.AddItem(dias);
    // Yield choices run from 18 to 40 in steps of 2, giving 12 items.
    for (int toneladas = 18; toneladas <= 40; toneladas += 2) Producao.AddItem(std::to_string(toneladas));

    BotaoCalcular.SetCaption("&Calcular");
    BotaoCalcular.Move(2280, 4320, 1095, 375);
    // Starts disabled because all inputs start empty; HabilitaCalculo turns it on.
    BotaoCalcular.SetEnabled(false);
    BotaoImprimir.SetCaption("&Imprimir");
    BotaoImprimir.Move(3480, 4320, 1095, 375);
    BotaoFechar.SetCaption("&Fechar");
    BotaoFechar.Move(4680, 4320, 1095, 375);

    TotalBovinos.Change = [this] { HabilitaCalculo(); };
    // Both Change (typing) and Click (picking from the list) are wired so the button state follows
    // either way of entering a value.
    for (ui::ComboBox* lista : {&ComboConsumo, &Periodo, &Producao}) {
        lista->Change = [this] { HabilitaCalculo(); };
        lista->Click = [this] { HabilitaCalculo(); };
    }
    BotaoCalcular.Click = [this] { BotaoCalcular_Click(); };
    BotaoImprimir.Click = [this] { BotaoImprimir_Click(); };
    BotaoFechar.Click = [this] { BotaoFechar_Click(); };
}

void Confinamento::Form_Load() {
    CenterOnScreen();
    ui::App().SetHelpFile(kAjuda);
}

void Confinamento::HabilitaCalculo() {
    // Every input must read as greater than 0. A zero, a negative value or unreadable text in any
    // one of them keeps Calculate disabled.
    BotaoCalcular.SetEnabled(LeEntrada(TotalBovinos.Text()) > 0 && LeEntrada(ComboConsumo.Text()) > 0 &&
                             LeEntrada(Periodo.Text()) > 0 && LeEntrada(Producao.Text()) > 0);
}

void Confinamento::BotaoCalcular_Click() {
    // The inputs are read again here rather than cached from HabilitaCalculo, so the values used
    // are those in the boxes at the moment of the click.
    const ResultadoSilagem resultado = CalculaSilagem(LeEntrada(TotalBovinos.Text()), LeEntrada(ComboConsumo.Text()),
                                                      LeEntrada(Periodo.Text()), LeEntrada(Producao.Text()));
    PesoTotal.SetText(FormataResultado(resultado.pesoTotal));
    VolumeTotal.SetText(FormataResultado(resultado.volumeTotal));
    AreaPlantio.SetText(FormataResultado(resultado.areaPlantio));
    Fundo.SetText(FormataResultado(resultado.silo.fundo));
    Topo.SetText(FormataResultado(resultado.silo.topo));
    Altura.SetText(FormataResultado(resultado.silo.altura));
    Comprimento.SetText(FormataResultado(resultado.silo.comprimento));
    Capacidade.SetText(FormataResultado(resultado.silo.capacidade));
    CorteDiario.SetText(FormataResultado(resultado.corteDiario));
}

void Confinamento::BotaoImprimir_Click() {
    const std::string regra46(46, '_');
    const std::string regra37(37, '_');
    print::Printer& impressora = print::CurrentPrinter();
    // The job object opens the print job before the first page; EndDoc ends it.
    const print::PrintJob trabalho(impressora, "Silagem para Confinamento");
    impressora.NewPage();
    impressora.Print("SILAGEM");
    impressora.Print();
    impressora.Print();
    impressora.Print(regra46);
    impressora.Print();
    impressora.Print("Número de bovinos a serem tratados:   " + TotalBovinos.Text());
    impressora.Print("Quantidade diária fornecida (Kg):     " + ComboConsumo.Text());
    impressora.Print("Período a ser fornecido (dias):       " + Periodo.Text());
    impressora.Print("Pêso total da silagem: (toneladas):   " + PesoTotal.Text());
    impressora.Print("Volume total de Silagem (metros cub.):" + VolumeTotal.Text());
    impressora.Print("Produtividade (toneladas/hectare):    " + Producao.Text());
    impressora.Print("Área a ser plantada (hectares):       " + AreaPlantio.Text());
    impressora.Print(regra46);
    impressora.Print();
    impressora.Print();
    impressora.Print("DIMENSÕES DO SILO");
    impressora.Print();
    impressora.Print();
    impressora.Print(regra37);
    impressora.Print();
    impressora.Print("Largura do Fundo (m) :      " + Fundo.Text());
    impressora.Print("Largura do Topo  (m) :      " + Topo.Text());
    impressora.Print("Altura           (m) :      " + Altura.Text());
    impressora.Print("Comprimento      (m) :      " + Comprimento.Text());
    impressora.Print("Capacidade       (t) :      " + Capacidade.Text());
    impressora.Print("Corte diário    (cm) :      " + CorteDiario.Text());
    impressora.Print(regra37);
    impressora.EndDoc();
}

void Confinamento::BotaoFechar_Click() { Unload(); }

}  // namespace livestock
