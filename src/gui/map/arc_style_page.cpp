/*
 * Shows an arc's arrowhead kind, band width, arrowhead width, fill and colour in five controls and
 * writes them back on apply. Each control is named by its numeric id. The two widths are written
 * back only when their field was changed, so an unchanged page leaves the stored widths as they
 * were. Fill and colour are always written.
 */
#include "gui/map/arc_style_page.h"

#include "core/model/arc_object.h"
#include "gui/controls/color_list.h"
#include "gui/controls/fill_list.h"
#include "gui/controls/list_spin_edit.h"
#include "gui/controls/range_spin_edit.h"
#include "gui/map/option_units.h"

#include <QFormLayout>

namespace orbicle {

ArcStylePage::ArcStylePage(ArcObject& arc, QWidget* parent)
    : PropertyPage(QStringLiteral("Arc Style"), parent), arc_(arc),
      arrowheads_(
          new ListSpinEdit({QStringLiteral("None"), QStringLiteral("Clockwise (5'-3')"),
                            QStringLiteral("Anti-Clockwise (3'-5')"), QStringLiteral("Both")})),
      width_(new RangeSpinEdit(5, 25, 1, QStringLiteral(" hundredths"))),
      arrowheadWidth_(new RangeSpinEdit(100, 400, 10, QStringLiteral("% of width"))),
      fill_(new FillList), color_(new ColorList) {
    arrowheads_->setObjectName(QString::number(kArrowheads));
    width_->setObjectName(QString::number(kWidth));
    arrowheadWidth_->setObjectName(QString::number(kArrowheadWidth));
    fill_->setObjectName(QString::number(kFill));
    color_->setObjectName(QString::number(kColor));

    // Kinds outside 0 to 3 have no list entry, so the list starts on None (index 0) for them.
    arrowheads_->setIndex(arc.arrowheads >= 0 && arc.arrowheads <= 3 ? arc.arrowheads : 0);
    // The stored width is converted to the hundredths the field shows, 5 to 25 in steps of 1.
    width_->setValue(hundredthsShown(arc.width));
    arrowheadWidth_->setValue(arc.arrowheadWidth);
    fill_->setFill(arc.fill);
    color_->setColor(arc.color);

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("&Arrowheads:"), arrowheads_);
    form->addRow(QStringLiteral("&Width:"), width_);
    form->addRow(QStringLiteral("A&rrowhead Width:"), arrowheadWidth_);
    form->addRow(QStringLiteral("&Fill:"), fill_);
    form->addRow(QStringLiteral("&Color:"), color_);
}

void ArcStylePage::apply() {
    // An arrowhead kind the list cannot show stays as it was unless another one is picked.
    if ((arc_.arrowheads >= 0 && arc_.arrowheads <= 3) || arrowheads_->index() != 0)
        arc_.arrowheads = arrowheads_->index();
    // Only a changed width is converted back, so the stored width is not replaced by its shown
    // value on an unchanged OK.
    if (!width_->isUnchanged())
        arc_.width = hundredthsStored(width_->shownUnits());
    if (!arrowheadWidth_->isUnchanged())
        arc_.arrowheadWidth = std::int32_t(arrowheadWidth_->shownUnits());
    arc_.fill = fill_->fill();
    arc_.color = color_->color();
}

} // namespace orbicle
