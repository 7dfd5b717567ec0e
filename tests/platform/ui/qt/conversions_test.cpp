/*
 * Checks the conversions between the model's UTF-8 text, character positions, twips, access-key
 * captions, colours and fonts and their Qt forms, with text and positions checked in both
 * directions so each conversion is seen to undo the other.
 */
#include <gtest/gtest.h>

#include "platform/ui/qt/conversions.h"

namespace {

using namespace ui::qt;

TEST(Conversions, PositionsCountCharactersAndWholeLineBreaks) {
    // "Pé\r\nçã" in the model is "Pé\nçã" in the widget.
    const std::string model = "P\xC3\xA9\r\n\xC3\xA7\xC3\xA3";
    const QString widget = ToWidgetText(model);
    EXPECT_EQ(widget, QStringLiteral("Pé\nçã"));
    EXPECT_EQ(ToModelText(widget), model);
    // Each pair maps a model character offset to a widget offset; "\r\n" is two characters in the
    // model and one in the widget, so from offset 4 on they differ by one, and offset 3, between
    // "\r" and "\n", is left out.
    const std::vector<std::pair<int, int>> places = {{0, 0}, {2, 2}, {4, 3}, {5, 4}, {6, 5}};
    for (const auto& [modelPosition, widgetPosition] : places) {
        EXPECT_EQ(ToWidgetPosition(model, modelPosition), widgetPosition) << modelPosition;
        EXPECT_EQ(ToModelPosition(widget, widgetPosition), modelPosition) << widgetPosition;
    }
    // A character outside the basic plane is one in the model, two UTF-16 units in Qt.
    const std::string emoji =
        "a\xF0\x9F\x90\xB6"
        "b";
    // Offset 2 in the model follows "a" and the dog; in Qt it is 1 for "a" plus 2 for the
    // surrogate pair, giving 3.
    EXPECT_EQ(ToWidgetPosition(emoji, 2), 3);
    EXPECT_EQ(ToModelPosition(ToWidgetText(emoji), 3), 2);
}

TEST(Conversions, TwipsCaptionsAndColours) {
    // Fifteen twips make a pixel: 4800 / 15 is 320, and 4810 / 15 is 320.67, which rounds to 321.
    EXPECT_EQ(Pixels(4800), 320);
    EXPECT_EQ(Pixels(4810), 321);
    EXPECT_EQ(Twips(320), 4800);
    EXPECT_EQ(WithoutAccessKey("&Salvar"), QStringLiteral("Salvar"));
    // A doubled "&&" stays as one literal ampersand, and no letter is taken as the access key.
    EXPECT_EQ(WithoutAccessKey("Prós && contras"), QStringLiteral("Prós & contras"));
    EXPECT_EQ(ToQColor(ui::RGB(255, 128, 0)), QColor(255, 128, 0));
    EXPECT_EQ(ToQColor(ui::vbWindowBackground), QColor(Qt::white));
    EXPECT_EQ(ToQColor(ui::vbButtonFace), QColor(0xD4, 0xD0, 0xC8));
    EXPECT_EQ(ToQFont(ui::Font{}).pixelSize(), 11);
}

}  // namespace
