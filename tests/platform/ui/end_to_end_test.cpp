/*
 * Runs a whole window through the UI layer as a user would: frmBusca keeps its controls as members
 * and wires their events to member functions, and the tests press keys, type and click, then check
 * layout, focus, captions and boxes. Toggling the hidden search bar grows or shrinks the window,
 * shifts the tab frames by the same amount and centers again. LocalizaRegistro turns the field
 * box's text into a field by prefix, scans the owners in memory, and on no match offers the second
 * vaccine date or reports not found.
 */
#include <gtest/gtest.h>

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/menu.h"
#include "platform/ui/static_controls.h"
#include "platform/ui/textbox.h"
#include "platform/vb/errors.h"
#include "platform/vb/text.h"
#include "ui_fixture.h"

namespace {

// One owner held in memory; an empty vaccine date never matches a search.
struct Owner {
    std::string name;
    std::string district;
    std::string vaccineDue;
};

// A record window with a search bar that opens above its tabs, written as the windows of the
// system are: controls as members, handlers as member functions.
class frmBusca : public ui::Form {
public:
    // Form_Load shows owners_[0], so the list must not be empty.
    explicit frmBusca(std::vector<Owner> owners) : Form("frmBusca"), owners_(std::move(owners)) {
        SetCaption("Clientes");
        Move(0, 0, 9330, 4350);
        SetBorderStyle(ui::BorderStyle::FixedSingle);
        SetMinButton(false);
        SetMaxButton(false);
        FrameLocalizar.SetCaption("Selecionar Registros");
        FrameLocalizar.SetVisible(false);
        // The search controls sit in FrameLocalizar, which starts hidden.
        for (ui::VisualControl* control : std::initializer_list<ui::VisualControl*>{
                 &ComboPesquisa, &TxtLocalizar, &CmdPrimeiro, &CmdProximo, &ComandoFecharPesquisa})
            control->SetContainer(&FrameLocalizar);
        // Of the tab frames, indexed 1 and 2, only the first is shown.
        for (ui::Frame& frame : Frame1) frame.SetVisible(*frame.Index() == 1);
        ComboPesquisa.SetSorted(true);
        ComboPesquisa.SetText("Proprietário");
        TxtNome.SetContainer(&Frame1[1]);

        MenuLocalizar.Click = [this] { MenuLocalizar_Click(); };
        ComandoFecharPesquisa.Click = [this] { ComandoFecharPesquisa_Click(); };
        CmdPrimeiro.Click = [this] { LocalizaRegistro("PRIMEIRO"); };
        CmdProximo.Click = [this] { LocalizaRegistro("PROXIMO"); };
        TxtLocalizar.KeyPress = [this](int& keyAscii) { TxtLocalizar_KeyPress(keyAscii); };
    }

    ui::Frame FrameLocalizar{*this, "FrameLocalizar"};
    ui::ComboBox ComboPesquisa{*this, "ComboPesquisa"};
    ui::TextBox TxtLocalizar{*this, "TxtLocalizar"};
    ui::CommandButton CmdPrimeiro{*this, "CmdPrimeiro"};
    ui::CommandButton CmdProximo{*this, "CmdProximo"};
    ui::CommandButton ComandoFecharPesquisa{*this, "ComandoFecharPesquisa"};
    ui::ControlArray<ui::Frame> Frame1{*this, "Frame1", 1, 2};
    ui::TextBox TxtNome{*this, "TxtNome"};
    ui::Menu MenuArquivo{*this, "MenuArquivo", "&Arquivo"};
    ui::Menu MenuLocalizar{MenuArquivo, "MenuLocalizar", "&Localizar Registro", ui::Shortcut::Ctrl('L')};

protected:
    // Centers the window, puts the bar at the top with the tab frames 360 below it, fills the
    // field box and shows the first owner, which also resets the mouse pointer.
    void Form_Load() override {
        SetTop((ui::Screen().Height() - Height()) / 2);
        SetLeft((ui::Screen().Width() - Width()) / 2);
        FrameLocalizar.Move(120, 0, 9135, 615);
        for (ui::Frame& frame : Frame1) frame.Move(120, 360, 9000, 3000);
        // Captions go in table order; the sorted box still lists Bairro first.
        for (const auto& [field, caption] : kFields) ComboPesquisa.AddItem(caption);
        Reposition(0);
    }

private:
    // Field names paired with captions; a search takes the first caption that begins with the
    // field box's text, so typing v picks Vencimento vacina 1.
    static constexpr std::pair<const char*, const char*> kFields[] = {{"BAIRRO", "Bairro"},
                                                                      {"NOMECOMPLETO", "Proprietário"},
                                                                      {"DATAPROXVA", "Vencimento vacina 1"},
                                                                      {"DATAPROXVA2", "Vencimento vacina 2"}};

    void Reposition(std::size_t row) {
        current_ = row;
        TxtNome.SetText(owners_[row].name);
        ui::Screen().SetMousePointer(ui::vbDefault);
    }

    void MenuLocalizar_Click() {
        // Opening adds 720 and closing takes it back: 4350 becomes 5070 and the first tab frame
        // moves from 360 to 1080.
        const int shift = FrameLocalizar.Visible() ? -720 : 720;
        SetHeight(Height() + shift);
        for (ui::Frame& frame : Frame1) frame.SetTop(frame.Top() + shift);
        FrameLocalizar.SetVisible(shift > 0);
        if (shift > 0) TxtLocalizar.SetFocus();
        MenuLocalizar.SetCaption(shift > 0 ? "&Localizar -> Fechar" : "&Localizar Registro");
        Move((ui::Screen().Width() - Width()) / 2, (ui::Screen().Height() - Height()) / 2);
        ComboPesquisa.SetSelStart(0);
        ComboPesquisa.SetSelLength(0);
    }

    // The toggle shrinks the window and restores the menu caption before the frame is hidden.
    void ComandoFecharPesquisa_Click() {
        MenuLocalizar_Click();
        FrameLocalizar.SetVisible(false);
    }

    void TxtLocalizar_KeyPress(int& keyAscii) {
        // Only Enter searches, always from the first owner; errors end in the error box named
        // after this handler.
        if (keyAscii != ui::vbKeyReturn) return;
        try {
            LocalizaRegistro("PRIMEIRO");
        } catch (const std::exception& error) {
            ui::ErrorBox(error, "TxtLocalizar_KeyPress");
        }
    }

    // Taken by value because a Yes to the second-vaccine question resets it to PRIMEIRO.
    void LocalizaRegistro(std::string direction) {
        for (;;) {
            // Stays NOMEANIMAL only when no caption matches, which raises a type mismatch.
            std::string field = "NOMEANIMAL";
            for (const auto& [name, caption] : kFields) {
                // Like with a trailing * tests that the upper-cased caption begins with the typed
                // text: p gives P*, which matches only the owner's name caption, and the box is
                // then set to the full caption.
                if (vb::Like(vb::UCase(caption), vb::UCase(ComboPesquisa.Text()) + "*")) {
                    field = name;
                    ComboPesquisa.SetText(caption);
                    break;
                }
            }
            if (field == "NOMEANIMAL") vb::Raise(vb::err::TypeMismatch);
            const std::string wanted = vb::UCase(TxtLocalizar.Text());
            // An empty search text matches nothing; otherwise InStr looks for the upper-cased text
            // anywhere in the value, giving 0 when absent, and both vaccine fields read the one
            // vaccineDue date.
            const auto matches = [&](const Owner& owner) {
                const std::string& value = field == "BAIRRO"         ? owner.district
                                           : field == "NOMECOMPLETO" ? owner.name
                                                                     : owner.vaccineDue;
                return !wanted.empty() && vb::InStr(vb::UCase(value), wanted) > 0;
            };
            // PROXIMO starts after the shown owner; past the last one the range is empty and
            // nothing is found.
            const std::size_t start = direction == "PRIMEIRO" ? 0 : current_ + 1;
            for (std::size_t row = start; row < owners_.size(); ++row) {
                if (matches(owners_[row])) {
                    Reposition(row);
                    return;
                }
            }
            // Asked only while the box reads Vencimento vacina 1; after Yes it reads vacina 2, so
            // the question cannot repeat and the loop ends.
            if (ComboPesquisa.Text() == "Vencimento vacina 1" &&
                ui::MsgBox("Registro não encontrado. Deseja pesquisar em Vacinas 2?", ui::vbYesNo, "Pesquisa") ==
                    ui::vbYes) {
                ComboPesquisa.SetText("Vencimento vacina 2");
                direction = "PRIMEIRO";
                continue;
            }
            ui::MsgBox("Registro não encontrado.", ui::vbOKOnly, "Pesquisa");
            return;
        }
    }

    std::vector<Owner> owners_;
    std::size_t current_ = 0;
};

class EndToEndTest : public UiTest {
protected:
    frmBusca& Open() {
        // Set before opening so the test can see Form_Load put the default pointer back.
        ui::Screen().SetMousePointer(ui::vbHourglass);
        frmBusca& window = app.Window<frmBusca>(std::vector<Owner>{{"ANA SILVA", "CENTRO", "10/12/2026"},
                                                                   {"BRUNO COSTA", "JARDIM", ""},
                                                                   {"CARLA SILVEIRA", "CENTRO", "11/12/2026"}});
        window.Show();
        return window;
    }
};

TEST_F(EndToEndTest, TheSearchBarOpensFindsAndCloses) {
    frmBusca& form = Open();
    EXPECT_EQ(ui::Screen().MousePointer(), ui::vbDefault);
    EXPECT_EQ(form.TxtNome.Text(), "ANA SILVA");

    form.PressKey('L', ui::vbCtrlMask);
    EXPECT_TRUE(form.FrameLocalizar.Visible());
    // 4350 plus 720, and the first tab frame 360 plus 720.
    EXPECT_EQ(form.Height(), 5070);
    EXPECT_EQ(form.Frame1[1].Top(), 1080);
    EXPECT_EQ(form.Top(), (ui::Screen().Height() - 5070) / 2);
    EXPECT_EQ(form.MenuLocalizar.Caption(), "&Localizar -> Fechar");
    EXPECT_EQ(form.ActiveControl(), &form.TxtLocalizar);

    // "p" picks the owner's name, though "Bairro" stands first in the sorted list.
    form.UserFocus(form.ComboPesquisa);
    form.ComboPesquisa.SetSelStart(0);
    form.ComboPesquisa.SetSelLength(99);
    form.TypeText("p");
    form.UserFocus(form.TxtLocalizar);
    // The newline arrives as Enter and runs the search; the box keeps only silv, and ANA SILVA is
    // the first match.
    form.TypeText("silv\n");
    EXPECT_EQ(form.ComboPesquisa.Text(), "Proprietário");
    EXPECT_EQ(form.ComboPesquisa.List(0), "Bairro");
    EXPECT_EQ(form.TxtLocalizar.Text(), "silv");
    EXPECT_EQ(form.TxtNome.Text(), "ANA SILVA");

    // Next skips BRUNO COSTA to reach CARLA SILVEIRA; a second Next finds nothing after her.
    form.CmdProximo.UserClick();
    EXPECT_EQ(form.TxtNome.Text(), "CARLA SILVEIRA");
    dialogs.ExpectMessage("Registro não encontrado.").WithTitle("Pesquisa").WithStyle(ui::vbOKOnly);
    form.CmdProximo.UserClick();
    EXPECT_EQ(form.TxtNome.Text(), "CARLA SILVEIRA");

    form.ComandoFecharPesquisa.UserClick();
    EXPECT_FALSE(form.FrameLocalizar.Visible());
    EXPECT_EQ(form.Height(), 4350);
    EXPECT_EQ(form.Frame1[1].Top(), 360);
    EXPECT_EQ(form.MenuLocalizar.Caption(), "&Localizar Registro");
}

TEST_F(EndToEndTest, TheSecondVaccineQuestionAndTheErrorBox) {
    frmBusca& form = Open();
    form.MenuLocalizar.Choose();
    form.ComboPesquisa.SetText("Vencimento vacina 1");
    form.TxtLocalizar.SetText("01/01/2027");

    // The date matches no owner: No gives the plain not-found box, while Yes searches vacina 2,
    // fails and then gives it too.
    dialogs.ExpectMessage("Registro não encontrado. Deseja pesquisar em Vacinas 2?", ui::vbNo).WithTitle("Pesquisa");
    dialogs.ExpectMessage("Registro não encontrado.").WithTitle("Pesquisa");
    form.CmdPrimeiro.UserClick();

    dialogs.ExpectMessage("Registro não encontrado. Deseja pesquisar em Vacinas 2?", ui::vbYes);
    dialogs.ExpectMessage("Registro não encontrado.");
    form.ComboPesquisa.SetText("Vencimento vacina 1");
    form.CmdPrimeiro.UserClick();
    EXPECT_EQ(form.ComboPesquisa.Text(), "Vencimento vacina 2");

    // A field box naming no field: the key handler's error box.
    dialogs.ExpectMessage("Aviso: Tipos incompatíveis")
        .WithTitle("Rotina TxtLocalizar_KeyPress")
        .WithStyle(ui::vbCritical);
    // Xyz begins no caption, so the search raises a type mismatch that the Enter handler shows.
    form.ComboPesquisa.SetText("Xyz");
    form.TxtLocalizar.SetFocus();
    form.PressKey(ui::vbKeyReturn);
    EXPECT_EQ(dialogs.Messages().size(), 5U);
}

}  // namespace
