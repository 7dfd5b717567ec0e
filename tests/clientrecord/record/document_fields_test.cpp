#include "clientrecord/documents/record_screen.h"
#include "record_fixture.h"

#include <algorithm>

namespace {

// The documents read the record window's controls by name; their tests read them on a stand-in
// window. Each of its controls stands on the real window, of the same kind, so renaming a
// control fails here and not on paper.
TEST_F(RecordTest, TheControlsTheDocumentsReadStandOnTheWindow) {
    const TelaDeFicha ficha;
    const clientrecord::frmTelaClieData1& window = Open();
    const std::vector<ui::Control*>& controls = window.Controls();
    for (const ui::Control* read : ficha.Controls()) {
        const auto found = std::find_if(controls.begin(), controls.end(), [read](const ui::Control* control) {
            return control->Name() == read->Name() && control->Index() == read->Index();
        });
        ASSERT_NE(found, controls.end()) << read->Name();
        EXPECT_EQ((*found)->TypeName(), read->TypeName()) << read->Name();
    }
}

}  // namespace
