#pragma once

#include "core/model/text_object.h"

#include <cstdint>

namespace orbicle {

/// A labelled single base-pair position with a leader line from the label to the plasmid.
class MarkerObject : public TextObject {
  public:
    MarkerObject() = default;
    MarkerObject(StyleText label, std::int32_t basePair, FontDescr baseFont = {})
        : TextObject(std::move(label), std::move(baseFont)), position(basePair) {}

    std::unique_ptr<ObjectBase> Clone() const override;
    ObjectKind Kind() const override { return ObjectKind::Marker; }
    std::string Describe() const override;
    bool IsText() const override { return false; }
    TRect GetBounds() const override;
    std::string GetNumberSuffix() const override;
    virtual std::int32_t GetMiddle() const { return position; }

    std::int32_t position = 0;
    TPoint sitePoint;
    TPoint elbowPoint;
    TPoint labelPoint;
    std::int32_t enzymeIndex = 0;
    std::int32_t sitePosition = 0;
    std::int32_t siteLength = 0;
};

} // namespace orbicle
