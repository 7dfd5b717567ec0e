#pragma once

#include <string>

#include "platform/vb/variant.h"

namespace ui {

class DataControl;

// A control that shows a field of a data control's current row: its source, its field, and
// whether its value changed since the row filled it. The data control writes only changed
// controls back into the row.
class BoundControl {
public:
    BoundControl() = default;
    virtual ~BoundControl();
    BoundControl(const BoundControl&) = delete;
    BoundControl& operator=(const BoundControl&) = delete;

    DataControl* DataSource() const { return source_; }
    // nullptr unbinds. A control bound to a data control whose row is shown shows it at once.
    void SetDataSource(DataControl* source);
    const std::string& DataField() const { return field_; }
    void SetDataField(std::string field);

    // True after any change by the user or by code since the row filled the control. Code
    // may clear it to keep an edit out of the row.
    bool DataChanged() const { return dataChanged_; }
    void SetDataChanged(bool changed) { dataChanged_ = changed; }

protected:
    // The value as it goes into the field: a text, a Boolean, or Null.
    virtual vb::Variant FieldValue() const = 0;
    // Shows a field's value (Null when there is no current row), raising the control's own
    // event when what it shows changes. Calls Filled() before raising it, so that a handler
    // that changes the control marks it changed.
    virtual void ShowFieldValue(const vb::Variant& value) = 0;

    // The control's value was changed by the user or by code.
    void NoteEdit() { dataChanged_ = true; }
    void Filled() { dataChanged_ = false; }

private:
    friend class DataControl;

    DataControl* source_ = nullptr;
    std::string field_;
    bool dataChanged_ = false;
};

// How a bound text shows a field's value: Null as "", dates as dd/mm/yyyy, numbers with the
// decimal comma.
std::string FieldText(const vb::Variant& value);

}  // namespace ui
