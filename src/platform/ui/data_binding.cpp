/*
 * Keeps a bound control registered with at most one data control, refills it when its field
 * changes, and turns field values into display text.
 */
#include "platform/ui/data_binding.h"

#include "platform/ui/data_control.h"
#include "platform/vb/convert.h"

namespace ui {

BoundControl::~BoundControl() {
    if (source_) source_->Unbind(*this);
}

void BoundControl::SetDataSource(DataControl* source) {
    // Setting the same source again neither unbinds nor refills.
    if (source_ == source) return;
    if (source_) source_->Unbind(*this);
    source_ = source;
    if (source_) source_->Bind(*this);
}

void BoundControl::SetDataField(std::string field) {
    field_ = std::move(field);
    if (source_) source_->ShowInControl(*this);
}

std::string FieldText(const vb::Variant& value) {
    if (value.IsNull() || value.IsEmpty()) return {};
    return vb::CStr(value);
}

}  // namespace ui
