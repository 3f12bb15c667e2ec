/*
 * Declares a marker: a TextObject tied to one base-pair position, with the leader points a layout
 * fills in and the fields of a matched enzyme site.
 */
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

    std::unique_ptr<ObjectBase> clone() const override;
    ObjectKind kind() const override { return ObjectKind::Marker; }
    std::string describe() const override;
    // Reports false even though the class derives from TextObject.
    bool isText() const override { return false; }
    Rect getBounds() const override;
    std::string getNumberSuffix() const override;
    // Virtual, so subclasses can report another middle; a plain marker returns its own position.
    virtual std::int32_t getMiddle() const { return position; }

    std::int32_t position = 0;
    Point sitePoint;
    Point elbowPoint;
    Point labelPoint;
    std::int32_t enzymeIndex = 0;
    std::int32_t sitePosition = 0;
    std::int32_t siteLength = 0;
};

} // namespace orbicle
