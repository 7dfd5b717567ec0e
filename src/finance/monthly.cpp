/*
 * Keeps the monthly accounting table Mensal, one row per two-digit year and month with credit,
 * debit and net in reais and in dollars, behind a password frame. Data1 binds eight text boxes to
 * the current row, and nothing but the password frame shows until the typed password matches.
 * Adiciona builds a new row by totalling the month from LIVROCAIXA or LIVROCAIXAVELHO and
 * converting the totals with EmDolar at that month's dollar rate. LocalizarAnoMes moves Data1 to a
 * year and month and, over a second connection, lists that year's rows as fixed-width text with
 * totals and averages, filling a twelve-bar chart with each month's credit. Saves run Validar,
 * then GravaMes, both from the Salvar button and on unload; a failed save on unload cancels the
 * close.
 */
#include "finance/monthly.h"

#include "common/database_services.h"
#include "common/module_state.h"
#include "common/settings/settings_window.h"
#include "finance/box_rules.h"
#include "finance/dollar_rate.h"
#include "platform/db/database.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "platform/vb/clock.h"
#include "platform/vb/convert.h"
#include "platform/vb/currency.h"
#include "platform/vb/datetext.h"
#include "platform/vb/datetime.h"
#include "platform/vb/errors.h"
#include "platform/vb/format.h"
#include "platform/vb/number.h"
#include "platform/vb/text.h"

#include <array>

namespace finance {

namespace {

constexpr const char* kTituloPergunta = "Pesquisa no Livro Caixa";
constexpr const char* kCabecalho = "Mês/Ano> Crédito    Débito     Líquido (R$)";
constexpr const char* kFimDeLinha = "\r\n";
constexpr std::array<const char*, 12> kMeses = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun",
                                                "Jul", "Ago", "Set", "Out", "Nov", "Dez"};

// Grouped thousands and exactly two decimals; this text fills the credit and debit columns of a
// listing line and the summary lines.
std::string Dinheiro(vb::Currency valor) { return vb::Format(valor, "#,##0.00"); }

// The last two characters of today's four-digit year, the form in which the year boxes and the ANO
// searches hold a year.
std::string DoisDigitosDoAno() { return vb::Right(std::to_string(vb::Year(vb::Today())), 2); }

// Passes no extra allowed characters, where the dollar boxes pass a comma, so the year and month
// boxes take no decimal separator.
void SoDigitos(int& keyAscii) { ui::KeepNumberKeys(keyAscii, ""); }

// The four-digit year of a year written with two digits (1930 to 2029) or more.
int AnoCompleto(const std::string& ano) { return vb::Year(vb::DateValue("11/11/" + ano)); }

}  // namespace

// Proposes the month after the one on screen, as a two-digit month and a full year. Month "3",
// year "24" gives {"04", "2024"}. Month "12", year "24" gives Val 25, formatted "25", which
// AnoCompleto turns into {"01", "2025"}.
MesProposto ProximoMes(const std::string& mes, const std::string& ano) {
    const double numero = vb::Val(vb::Trim(mes));
    // Any month of 12 or more, including a hand-typed 13, rolls over to January of the following
    // year.
    if (numero >= 12) {
        const std::string seguinte = vb::Format(vb::Val(vb::Trim(ano)) + 1, "00");
        // A year written with more than two digits is already complete; a two-digit one goes
        // through AnoCompleto.
        const int completo = vb::Len(seguinte) > 2 ? static_cast<int>(vb::Val(seguinte)) : AnoCompleto(seguinte);
        return {"01", std::to_string(completo)};
    }
    return {vb::Format(numero + 1, "00"), std::to_string(AnoCompleto(ano))};
}

// Totals one month of the cash book. The current book is tried first; the old book is read only
// when the current one has no entry in that month at all. Empty means neither book has one.
std::optional<TotaisDoMes> TotaisDoLivro(db::Database& banco, int mes, int ano) {
    const vb::Date primeiro = vb::DateSerial(ano, mes, 1);
    // DateSerial carries month 13 over into January of the next year, so December's upper bound is
    // the first of the following January.
    const vb::Date seguinte = vb::DateSerial(ano, mes + 1, 1);
    for (const char* livro : {"LIVROCAIXA", "LIVROCAIXAVELHO"}) {
        db::Recordset linhas = banco.OpenRecordset(livro);
        // Found by date, so that a month whose entries fall on its last days is found too.
        linhas.FindFirst("ULTALT >= ? AND ULTALT < ?", {primeiro, seguinte});
        if (linhas.NoMatch()) continue;
        // The day of the first entry found becomes `dia`, the date whose dollar rate Adiciona
        // looks up.
        TotaisDoMes totais{vb::CDate(linhas.Value("ULTALT")), {}, {}};
        for (; !linhas.Eof(); linhas.MoveNext()) {
            const vb::Date data = vb::CDate(linhas.Value("ULTALT"));
            // The walk stops at the first row outside the month, so the month's entries must
            // follow one another in the book's order to be counted.
            if (vb::Month(data) != mes || vb::Year(data) != ano) break;
            // A null credit or debit adds nothing to its total.
            if (const vb::Variant credito = linhas.Value("CREDITO"); !vb::IsNull(credito))
                totais.credito += vb::CCur(credito);
            if (const vb::Variant debito = linhas.Value("DEB1"); !vb::IsNull(debito)) totais.debito += vb::CCur(debito);
        }
        return totais;
    }
    return std::nullopt;
}

// Divides reais by a rate of reais per dollar, both fixed-point in ten-thousandths. A zero rate
// raises division by zero rather than dividing.
vb::Currency EmDolar(vb::Currency reais, vb::Currency cotacao) {
    if (cotacao.scaled == 0) vb::Raise(vb::err::DivisionByZero);
    // Exact quotient in ten-thousandths, the remainder deciding the rounding, a half to even.
    const __int128 dividendo = static_cast<__int128>(reais.scaled) * vb::kCurrencyScale;
    const __int128 divisor = cotacao.scaled;
    __int128 quociente = dividendo / divisor;
    const __int128 resto = dividendo % divisor;
    // Twice the remainder against the divisor tells above, below or exactly half. Example: 0.0001
    // at 2.0000 is 10000 / 20000, quotient 0, remainder 10000, doubled 20000 equals the divisor,
    // and 0 is even, so the result stays 0.
    const __int128 dobro = (resto < 0 ? -resto : resto) * 2;
    const __int128 absDivisor = divisor < 0 ? -divisor : divisor;
    // Division truncates toward zero, so a rounding step goes away from zero, in the direction of
    // the true quotient's sign.
    const int sinal = (dividendo < 0) != (divisor < 0) ? -1 : 1;
    if (dobro > absDivisor || (dobro == absDivisor && quociente % 2 != 0)) quociente += sinal;
    return vb::Currency{static_cast<std::int64_t>(quociente)};
}

// One row of the listing: "mes/ano>" left-justified in 8 characters, credit and debit padded to
// 10, then the net, so that the columns line up under kCabecalho.
std::string LinhaMensal(const vb::Variant& mes, const vb::Variant& ano, vb::Currency credito, vb::Currency debito,
                        vb::Currency liquido) {
    return vb::LSet(vb::CStr(mes) + "/" + vb::CStr(ano) + ">", 8) + " " + vb::PadRight(Dinheiro(credito), 10) + " " +
           vb::PadRight(Dinheiro(debito), 10) + " " + Dinheiro(liquido);
}

// The eight boxes follow the row of Data1; the unadorned Credito, Debito and Liquido boxes hold
// the dollar fields, the _Real ones the reais fields.
frmTelamens::frmTelamens() : Form("frmTelamens") {
    SetCaption("Contabilidade Mensal");
    SetBorderStyle(ui::BorderStyle::FixedSingle);
    SetMaxButton(false);
    SetMinButton(false);
    Data1.SetRecordSource("Mensal");
    Data1.SetExclusive(false);
    Data1.SetReadOnly(false);
    const std::array<std::pair<ui::TextBox*, const char*>, 8> campos = {{
        {&txtAno, "ANO"},
        {&txtMes, "MES"},
        {&txtCred_Real, "CRED_REAL"},
        {&txtDeb_Real, "DEB_REAL"},
        {&txtLiq_Real, "LIQ_REAL"},
        {&txtCredito, "CRED_DOLAR"},
        {&txtDebito, "DEB_DOLAR"},
        {&txtLiquido, "LIQUIDO"},
    }};
    for (const auto& [caixa, campo] : campos) {
        caixa->SetDataSource(&Data1);
        caixa->SetDataField(campo);
    }
    // Years and months are kept and searched as two digits.
    txtAno.SetMaxLength(2);
    txtMes.SetMaxLength(2);
    TxtLocalizarAno.SetMaxLength(2);
    TxtLocalizarMes.SetMaxLength(2);
    Text1.SetPasswordChar("*");
    DispoeControles();
    LigaEventos();
    // The form opens locked: the password frame shows and every working control is hidden.
    MostraComandos(false);
}

void frmTelamens::DispoeControles() {
    Move(0, 0, 11625, 5580);
    Frame2.SetCaption("Digite a senha");
    Frame2.Move(120, 0, 11415, 5175);
    Text1.SetContainer(&Frame2);
    Text1.Move(4560, 2400, 1215, 285);

    lblLabels[1].SetCaption("Ano:");
    lblLabels[1].Move(120, 150, 435, 255);
    txtAno.Move(600, 120, 495, 285);
    lblLabels[0].SetCaption("Mês:");
    lblLabels[0].Move(120, 510, 435, 255);
    txtMes.Move(600, 480, 495, 285);

    ui::Font negrito;
    negrito.name = "Arial";
    negrito.size = 8.25;
    negrito.bold = true;
    Frame1.SetCaption("Localizar/Listar");
    Frame1.Move(1560, 0, 3855, 855);
    Frame1.SetFont(negrito);
    for (ui::VisualControl* controle : std::initializer_list<ui::VisualControl*>{&Label1, &TxtLocalizarAno, &Label2,
                                                                                 &TxtLocalizarMes, &LocalizarAnoMes}) {
        controle->SetContainer(&Frame1);
        controle->SetFont(negrito);
    }
    Label1.SetCaption("Ano:");
    Label1.Move(120, 360, 435, 255);
    TxtLocalizarAno.Move(600, 360, 495, 285);
    Label2.SetCaption("Mês:");
    Label2.Move(1320, 360, 435, 255);
    TxtLocalizarMes.Move(1800, 360, 495, 285);
    LocalizarAnoMes.SetCaption("Ok");
    LocalizarAnoMes.Move(2760, 300, 855, 375);

    // Lays out three label-and-box pairs in one frame, 1740 apart, each box 705 to the right of
    // its label. Example: column 2 puts its label at 3600 and its box at 4305.
    const auto dispoeMoeda = [](ui::Frame& quadro, const char* legenda, int topo, ui::ControlArray<ui::Label>& rotulos,
                                std::array<ui::TextBox*, 3> caixas) {
        quadro.SetCaption(legenda);
        quadro.Move(120, topo, 5295, 735);
        const std::array<const char*, 3> nomes = {"Crédito:", "Débito:", "Líquido:"};
        for (int coluna = 0; coluna < 3; ++coluna) {
            const int esquerda = 120 + 1740 * coluna;
            rotulos[coluna].SetContainer(&quadro);
            rotulos[coluna].SetCaption(nomes[static_cast<std::size_t>(coluna)]);
            rotulos[coluna].Move(esquerda, 330, 675, 255);
            caixas[static_cast<std::size_t>(coluna)]->SetContainer(&quadro);
            caixas[static_cast<std::size_t>(coluna)]->Move(esquerda + 705, 300, 975, 285);
        }
    };
    dispoeMoeda(FrameReal, "R$", 840, RotulosReal, {&txtCred_Real, &txtDeb_Real, &txtLiq_Real});
    dispoeMoeda(FrameDolar, "US$", 1680, RotulosDolar, {&txtCredito, &txtDebito, &txtLiquido});

    ListaAnual.Move(120, 2640, 5295, 2055);
    ListaAnual.SetMultiLine(true);
    ListaAnual.SetScrollBars(ui::ScrollBars::Both);
    ui::Font fixa;
    fixa.name = "Courier New";
    fixa.size = 8.25;
    ListaAnual.SetFont(fixa);

    // Five buttons along one row, each 960 to the right of the last.
    int esquerda = 360;
    for (const auto& [botao, legenda] : {std::pair{&cmdAdd, "&Adicionar"},
                                         {&cmdDelete, "&Excluir"},
                                         {&cmdRefresh, "&Restaurar"},
                                         {&cmdUpdate, "&Salvar"},
                                         {&cmdClose, "&Fechar"}}) {
        botao->SetCaption(legenda);
        botao->Move(esquerda, 4800, 855, 300);
        esquerda += 960;
    }

    MSChart1.Move(5520, 120, 6255, 5055);
    // One series of twelve rows labelled with the month abbreviations; PreparaGrafico and the
    // listing fill their values.
    MSChart1.SetColumnCount(1);
    MSChart1.SetColumn(1);
    MSChart1.SetColumnLabel("C1");
    MSChart1.SetRowCount(12);
    for (int linha = 1; linha <= 12; ++linha) {
        MSChart1.SetRow(linha);
        MSChart1.SetRowLabel(kMeses[static_cast<std::size_t>(linha - 1)]);
    }

    Data1.Move(0, 5235, 11535, 345);
    Data1.SetCaption("Registro Nº: ");
}

void frmTelamens::LigaEventos() {
    Text1.KeyPress = [this](int& keyAscii) { Text1_KeyPress(keyAscii); };
    Data1.Reposition = [this] { Data1_Reposition(); };
    Data1.Error = [this](int dataErr, int& response) { Data1_Error(dataErr, response); };
    // A handler that does nothing, so Data1 saves on moving without asking.
    Data1.Validate = [](int&, bool&) {};
    cmdAdd.Click = [this] { cmdAdd_Click(); };
    cmdDelete.Click = [this] { cmdDelete_Click(); };
    cmdRefresh.Click = [this] { cmdRefresh_Click(); };
    cmdUpdate.Click = [this] { cmdUpdate_Click(); };
    cmdClose.Click = [this] { Unload(); };
    LocalizarAnoMes.Click = [this] { LocalizarAnoMes_Click(); };

    for (ui::TextBox* caixa : {&txtAno, &txtMes, &TxtLocalizarAno, &TxtLocalizarMes}) caixa->KeyPress = SoDigitos;
    // Only the dollar boxes take a comma and are rewritten with FormaMonetaria on leaving; the
    // reais boxes get no key or focus handler.
    for (ui::TextBox* caixa : {&txtCredito, &txtDebito, &txtLiquido}) {
        caixa->KeyPress = [](int& keyAscii) { ui::KeepNumberKeys(keyAscii, ","); };
        caixa->LostFocus = [caixa] { caixa->SetText(FormaMonetaria(caixa->Text())); };
    }
    // Credit and debit are reformatted on entering too; the net only on leaving.
    for (ui::TextBox* caixa : {&txtCredito, &txtDebito})
        caixa->GotFocus = [caixa] { caixa->SetText(FormaMonetaria(caixa->Text())); };
    TxtLocalizarAno.DblClick = [this] { TxtLocalizarAno.SetText(DoisDigitosDoAno()); };
    // Writes the previous month's number without a leading zero; in January that is "0", which the
    // search then refuses as an invalid month.
    TxtLocalizarMes.DblClick = [this] { TxtLocalizarMes.SetText(std::to_string(vb::Month(vb::Today()) - 1)); };
    // Clears any value above 12 as it is typed, so "13" becomes empty.
    TxtLocalizarMes.Change = [this] { TxtLocalizarMes_Change(); };
}

// The password frame and the working controls are never shown together; Data1 is disabled while
// the form is locked, so its row cannot be moved.
void frmTelamens::MostraComandos(bool ativos) {
    Frame2.SetVisible(!ativos);
    for (ui::VisualControl* controle : std::initializer_list<ui::VisualControl*>{
             &lblLabels[0], &lblLabels[1], &txtAno, &txtMes, &Frame1, &FrameReal, &FrameDolar, &ListaAnual, &cmdAdd,
             &cmdDelete, &cmdRefresh, &cmdUpdate, &cmdClose, &MSChart1})
        controle->SetVisible(ativos);
    Data1.SetEnabled(ativos);
}

void frmTelamens::Form_Load() {
    ui::ReportErrors("Form_Load", [this] {
        ui::App().SetHelpFile("QUORVAL.HLP");
        SetHelpContextID(5);
        CenterOnScreen();
        // The database path is given here, after construction, so Data1 opens its recordset only
        // when the form loads.
        Data1.SetDatabaseName(common::MainDatabasePath());
        PreparaGrafico();
    });
}

// Sets all twelve bars to zero, so that a month the year has no row for shows an empty bar after a
// listing.
void frmTelamens::PreparaGrafico() {
    MSChart1.SetRowCount(12);
    for (int linha = 1; linha <= 12; ++linha) {
        MSChart1.SetRow(linha);
        MSChart1.SetData("0");
    }
}

// Each repaint runs the search again, bringing the current row back to the first row of the
// current year.
void frmTelamens::Form_Paint() { MostraAnoCorrente(); }

void frmTelamens::MostraAnoCorrente() {
    try {
        // The wildcard pattern matches any ANO whose text contains the two digits of today's year.
        if (Data1.Recordset().IsOpen()) Data1.Recordset().FindFirst("ANO LIKE ?", {"*" + DoisDigitosDoAno() + "*"});
    } catch (const vb::RuntimeError& erro) {
        // The row shown could not be stored before the move: it stays, and the user is told.
        common::ShowDataError(erro.Description());
    }
}

void frmTelamens::Form_Unload(bool& cancel) {
    // Blank boxes are filled before the save, so that an empty field does not make the write fail.
    Validar();
    const bool gravado = ui::ReportErrors("Form_Unload", [this] {
        if (Data1.Recordset().IsOpen()) {
            GravaMes();
            Data1.Recordset().Close();
        }
    });
    // A month row the table refuses stays on screen to be corrected or restored.
    if (!gravado) cancel = true;
}

void frmTelamens::Text1_KeyPress(int& keyAscii) {
    // Only Enter checks the password; zeroing the key swallows it. A wrong password leaves the
    // form locked without a message.
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (!common::SenhaConfere(Text1.Text())) return;
    desbloqueada_ = true;
    MostraComandos(true);
    MostraAnoCorrente();
}

void frmTelamens::Data1_Reposition() {
    // Resets the hourglass that LocalizarAnoMes sets whenever the record moves.
    ui::Screen().SetMousePointer(ui::vbDefault);
    try {
        // AbsolutePosition counts from zero, so one is added for the caption.
        Data1.SetCaption("Registro Nº: " + std::to_string(Data1.Recordset().AbsolutePosition() + 1));
    } catch (const vb::RuntimeError&) {
        // The caption only tells the position.
    }
}

void frmTelamens::Data1_Error(int dataErr, int& response) { common::DataControlError(dataErr, response); }

// Puts zeros into empty year, month and dollar boxes; empty reais boxes are left as they are.
void frmTelamens::Validar() {
    ui::ReportErrors("Validar", [this] {
        if (txtAno.Text().empty()) txtAno.SetText("0");
        if (txtMes.Text().empty()) txtMes.SetText("0");
        for (ui::TextBox* caixa : {&txtCredito, &txtDebito, &txtLiquido})
            if (caixa->Text().empty()) caixa->SetText("0,00");
    });
}

void frmTelamens::GravaMes() {
    Data1.UpdateRecord();
    common::ShowLastWritten(Data1);
}

void frmTelamens::cmdAdd_Click() {
    ui::ReportErrors("cmdAdd_Click", [this] { Adiciona(); });
}

void frmTelamens::Adiciona() {
    const MesProposto proposto = ProximoMes(txtMes.Text(), txtAno.Text());
    const std::string ano = vb::Trim(ui::InputBox("Digite o ano a ser cadastrado.", kTituloPergunta, proposto.ano));
    // A year below 1900, including Cancel or an empty answer, which Val reads as 0, ends the
    // addition silently.
    if (vb::Val(ano) < 1900) return;
    const std::string mes =
        vb::Trim(ui::InputBox("Digite o número do mês a ser cadastrado.", kTituloPergunta, proposto.mes));
    if (vb::Val(mes) == 0 || vb::Val(mes) > 12) return;
    // The row stores only the last two digits of the year, so "2024" is stored as "24".
    const std::string anoCurto = vb::Right(ano, 2);
    const std::optional<vb::Date> primeiroDia = vb::ParseDate("1/" + mes + "/" + ano);
    // The date must parse, and its year must equal the number Val read from the answer.
    if (!primeiroDia || vb::Year(*primeiroDia) != static_cast<int>(vb::Val(ano))) {
        ui::MsgBox("A data de pesquisa (1/" + mes + "/" + anoCurto + ") não é válida");
        return;
    }

    // A separate connection reads the cash books, apart from the Mensal table that Data1 holds
    // open.
    db::Database banco;
    try {
        banco = db::Database::Open(common::MainDatabasePath());
    } catch (const vb::RuntimeError&) {
        ui::MsgBox("Impossível abrir arquivos");
        return;
    }
    const std::optional<TotaisDoMes> totais = TotaisDoLivro(banco, vb::Month(*primeiroDia), vb::Year(*primeiroDia));
    if (!totais) {
        ui::MsgBox("Registros não localizados");
        return;
    }

    // Dollars are figured only at a real rate: without one the user gives it, or nothing is stored.
    vb::Currency cotacao = CotacaoDolar(totais->dia);
    if (cotacao == kSemCotacao || cotacao <= vb::Currency{}) {
        const std::optional<double> digitada = vb::ParseNumber(vb::Trim(
            ui::InputBox("Cotação do dólar não localizada para " + mes + "/" + ano + ". Digite a cotação (R$ por US$):",
                         kTituloPergunta, "")));
        if (!digitada || *digitada <= 0) {
            ui::MsgBox("Sem a cotação do dólar os valores de " + mes + "/" + ano + " não foram cadastrados");
            return;
        }
        cotacao = vb::CurrencyFromDouble(*digitada);
    }

    Data1.Recordset().AddNew();
    txtAno.SetText(anoCurto);
    txtMes.SetText(mes);
    // The reais net is credit minus debit. The dollar net below is the difference of the two
    // rounded conversions, so it can differ by a ten-thousandth from converting the reais net.
    txtLiq_Real.SetText(vb::CStr(totais->credito - totais->debito));
    txtCred_Real.SetText(vb::CStr(totais->credito));
    txtDeb_Real.SetText(vb::CStr(totais->debito));
    const vb::Currency creditoDolar = EmDolar(totais->credito, cotacao);
    const vb::Currency debitoDolar = EmDolar(totais->debito, cotacao);
    txtLiquido.SetText(vb::CStr(creditoDolar - debitoDolar));
    txtCredito.SetText(vb::CStr(creditoDolar));
    txtDebito.SetText(vb::CStr(debitoDolar));

    // The bound boxes have been filled after AddNew, so UpdateRecord writes them as the new row;
    // the search that follows puts the new row back on screen.
    Data1.UpdateRecord();
    Data1.Refresh();
    PosicionaAnoMes("ANO LIKE ?", "*" + anoCurto + "*", mes);
    banco.Close();
    ui::MsgBox("Cadastrado os valores para " + mes + "/" + ano);
}

// Finds the year's first row, then searches forward for the month. For month 1 that first row is
// kept, and "*3*" matches any MES containing a 3.
void frmTelamens::PosicionaAnoMes(const std::string& criterioAno, const std::string& valorAno, const std::string& mes) {
    Data1.Recordset().FindFirst(criterioAno, {valorAno});
    if (vb::Val(mes) > 1) Data1.Recordset().FindNext("MES LIKE ?", {"*" + mes + "*"});
}

void frmTelamens::cmdDelete_Click() {
    try {
        common::ExcluirRegistro(Data1, txtMes.Text(), Data1.RecordSource());
    } catch (const vb::RuntimeError&) {
        // ExcluirRegistro tells its own outcomes.
    }
}

void frmTelamens::cmdRefresh_Click() {
    ui::ReportErrors("cmdRefresh_Click", [this] { Data1.Refresh(); });
}

void frmTelamens::cmdUpdate_Click() {
    Validar();
    // A refused month row is told, and stays on screen.
    ui::ReportErrors("cmdUpdate_Click", [this] { GravaMes(); });
}

void frmTelamens::TxtLocalizarMes_Change() {
    if (vb::Val(TxtLocalizarMes.Text()) > 12) TxtLocalizarMes.SetText("");
}

void frmTelamens::LocalizarAnoMes_Click() {
    // A month that Val reads as 0 (empty, "0" or text) is refused before the year is checked.
    if (vb::Val(TxtLocalizarMes.Text()) == 0) {
        ui::MsgBox("O mês não é válido.");
        return;
    }
    if (TxtLocalizarAno.Text().empty()) {
        ui::MsgBox("O ano não é válido.");
        return;
    }
    const std::string ano = TxtLocalizarAno.Text();
    const std::string mes = vb::Trim(TxtLocalizarMes.Text());
    db::Database banco;
    db::Recordset mensal;
    // Data1 goes to the first row so the year and month search starts from the top, with an exact
    // ANO match here, not the wildcard used elsewhere.
    ui::ReportErrors("LocalizarAnoMes_Click", [&] {
        Data1.Recordset().MoveFirst();
        PosicionaAnoMes("ANO = ?", ano, mes);
        ui::Screen().SetMousePointer(ui::vbHourglass);
        try {
            banco = db::Database::Open(common::MainDatabasePath());
            mensal = banco.OpenRecordset("MENSAL");
        } catch (const vb::RuntimeError&) {
            // The old listing ended here without a word when its own connection could not open.
            ui::Screen().SetMousePointer(ui::vbDefault);
            return;
        }
        mensal.FindFirst("ANO = ?", {ano});
        std::string lista = kCabecalho;
        ListaAnual.SetText(lista);
        MSChart1.SetTitleText("Rendimentos Mensais - " + ano);
        PreparaGrafico();

        vb::Currency credito{};
        vb::Currency debito{};
        vb::Currency liquido{};
        long meses = 0;
        // The match is tested only once; after it the walk runs until ANO changes, so a year's
        // rows must follow one another in the table's order.
        for (bool achou = !mensal.NoMatch(); achou && !mensal.Eof(); mensal.MoveNext()) {
            if (vb::CStr(mensal.Value("ANO")) != ano) break;
            const vb::Currency linhaCredito = vb::CCur(mensal.Value("CRED_REAL"));
            const vb::Currency linhaDebito = vb::CCur(mensal.Value("DEB_REAL"));
            const vb::Currency linhaLiquido = vb::CCur(mensal.Value("LIQ_REAL"));
            lista += kFimDeLinha +
                     LinhaMensal(mensal.Value("MES"), mensal.Value("ANO"), linhaCredito, linhaDebito, linhaLiquido);
            ListaAnual.SetText(lista);
            credito += linhaCredito;
            debito += linhaDebito;
            liquido += linhaLiquido;
            ++meses;
            // A month typed by hand outside 1 to 12 is listed and summed, but has no bar.
            const int numero = vb::CInt(mensal.Value("MES"));
            if (numero >= 1 && numero <= 12) {
                MSChart1.SetRow(numero);
                // The chart reads a number with a decimal point, as Str writes it; the
                // regional text would lose the cents at its comma.
                MSChart1.SetData(vb::Str(linhaCredito));
            }
        }

        // Averages divide by the rows listed, not by twelve, and an empty year gives 0. Example: a
        // credit total of 3,000.00 over 4 rows averages 750.00.
        const auto media = [meses](vb::Currency soma) {
            return meses == 0 ? vb::Currency{} : vb::CurrencyFromDouble(soma / vb::CurrencyFromUnits(meses));
        };
        lista += std::string(kFimDeLinha) + kFimDeLinha + "Crédito Total: R$ " + Dinheiro(credito);
        lista += kFimDeLinha + std::string("Débito Total:  R$ ") + Dinheiro(debito);
        lista += kFimDeLinha + std::string("Líquido Total: R$ ") + Dinheiro(liquido);
        lista += kFimDeLinha + std::string("Crédito Médio: R$ ") + Dinheiro(media(credito));
        lista += kFimDeLinha + std::string("Débito Médio:  R$ ") + Dinheiro(media(debito));
        lista += kFimDeLinha + std::string("Líquido Médio: R$ ") + Dinheiro(media(liquido));
        ListaAnual.SetText(lista);
    });
    // Reset after the guarded block, so the hourglass ends even when an error was reported inside
    // it.
    ui::Screen().SetMousePointer(ui::vbDefault);
}

}  // namespace finance
