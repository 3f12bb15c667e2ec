/*
 * Draws one digest lane beside a ladder standard, scaled to the widget. setFragments stores the
 * sample and repaints. Each paint recomputes the layout from the combo's current ladder and the
 * free area below the combo, so a resize or a change of ladder needs no other bookkeeping.
 */
#include "gui/cloning/gel_panel.h"

#include "core/cloning/gel_ladder.h"
#include "render/gel_image_writer.h"

#include <QComboBox>
#include <QPainter>
#include <QVBoxLayout>

namespace orbicle {

GelPanel::GelPanel(QWidget* parent) : QWidget(parent), ladder_(new QComboBox(this)) {
    ladder_->setObjectName(QStringLiteral("ladder"));
    ladder_->addItems({QStringLiteral("1 kb ladder"), QStringLiteral("100 bp ladder")});
    ladder_->setToolTip(QStringLiteral("The size standard run beside the digest"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(ladder_);
    layout->addStretch(1);
    // layout() reads the combo on every paint, so a repaint is all a ladder change needs.
    connect(ladder_, &QComboBox::currentIndexChanged, this, [this] { update(); });
}

void GelPanel::setFragments(std::vector<std::int32_t> sizes, const std::string& title) {
    sample_ = {title, std::move(sizes)};
    update();
}

QRect GelPanel::gelArea() const {
    // The gel starts 4 px below the combo. std::max keeps the area at least 1×1 when the panel is
    // tiny.
    const int top = ladder_->geometry().bottom() + 4;
    return QRect(4, top, std::max(1, width() - 8), std::max(1, height() - top - 4));
}

GelLayout GelPanel::layout() const {
    // Index 1 is the 100 bp ladder; any other index uses the 1 kb ladder.
    const GelLadder ladder = ladder_->currentIndex() == 1 ? hundredBpLadder() : oneKbLadder();
    const QRect area = gelArea();
    return layOutGel(ladder, {sample_}, area.width(), area.height());
}

void GelPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The layout is computed in the area's own coordinates, so the painter is moved to the area's
    // corner first.
    painter.translate(gelArea().topLeft());
    paintGel(painter, layout());
}

} // namespace orbicle
