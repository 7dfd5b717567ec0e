#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "platform/ui/data_control.h"
#include "platform/ui/qt/control_view.h"
#include "platform/ui/qt/conversions.h"
#include "platform/ui/qt/form_window.h"

namespace ui::qt {

namespace {

// The bound-data control: its caption between the four arrows. It never takes the focus.
class DataControlView final : public WidgetView {
public:
    DataControlView(DataControl& data, FormWindow& window)
        : WidgetView(data, window, std::make_unique<QFrame>()), data_(data), caption_(*new QLabel(Widget())) {
        auto& frame = static_cast<QFrame&>(*Widget());
        frame.setFocusPolicy(Qt::NoFocus);
        frame.setFrameStyle(QFrame::Box | QFrame::Plain);
        auto* layout = new QHBoxLayout(&frame);
        layout->setContentsMargins(1, 1, 1, 1);
        layout->setSpacing(0);
        AddArrow(*layout, QStringLiteral("|◀"), vbDataActionMoveFirst, "MoveFirst");
        AddArrow(*layout, QStringLiteral("◀"), vbDataActionMovePrevious, "MovePrevious");
        caption_.setTextFormat(Qt::PlainText);
        caption_.setContentsMargins(4, 0, 4, 0);
        layout->addWidget(&caption_, 1);
        AddArrow(*layout, QStringLiteral("▶"), vbDataActionMoveNext, "MoveNext");
        AddArrow(*layout, QStringLiteral("▶|"), vbDataActionMoveLast, "MoveLast");
    }

protected:
    void UpdateOwn(Property property) override {
        if (property == Property::Caption) caption_.setText(WithoutAccessKey(data_.Caption()));
        if (property == Property::Geometry) {
            // Square arrows, as high as the control.
            const int side = std::max(0, Pixels(data_.Height()) - 2);
            for (QToolButton* arrow : arrows_) arrow->setFixedSize(side, side);
        }
    }

private:
    void AddArrow(QHBoxLayout& layout, const QString& glyph, int action, const char* name) {
        auto* arrow = new QToolButton(Widget());
        arrow->setObjectName(QString::fromLatin1(name));
        arrow->setText(glyph);
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setAutoRaise(false);
        QObject::connect(arrow, &QToolButton::clicked, arrow,
                         [this, action] { Dispatch("Validate", [this, action] { data_.UserMove(action); }); });
        layout.addWidget(arrow);
        arrows_.push_back(arrow);
    }

    DataControl& data_;
    QLabel& caption_;
    std::vector<QToolButton*> arrows_;
};

}  // namespace

void AddDataViews(ViewRegistry& registry) { AddView<DataControl, DataControlView>(registry, "Data"); }

}  // namespace ui::qt
