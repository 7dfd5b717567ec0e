#include "clientrecord/documents/screen.h"
#include "record_fixture.h"

#include <stdexcept>

namespace {

using clientrecord::documents::Tela;
using ScreenTest = RecordDocumentsTest;

// A name the window lacks is a fault, never an empty field on paper.
TEST_F(ScreenTest, ReadsControlsByNameAndRefusesAnUnknownName) {
    tela.TxtNome.SetText("ZIVED");
    tela.Combo1.SetListIndex(1);
    const Tela janela(tela);
    EXPECT_EQ(janela.Texto("TxtNome"), "ZIVED");
    EXPECT_EQ(janela.Papel(), 1);
    EXPECT_EQ(janela.Posicao("TxtNome"), -1);
    EXPECT_THROW(janela.Texto("txtNome2"), std::logic_error);
    EXPECT_THROW(janela.Posicao("Combo2"), std::logic_error);
    EXPECT_THROW(janela.Figura("ImagemFoto"), std::logic_error);
}

}  // namespace
