/*
 * Offers the seven fill patterns in a combo box whose items have no text. FillDelegate paints each
 * popup row as a sample of its pattern, and paintEvent paints the closed box's sample the same
 * way, both through paintSample and patternBrush. The row number is the pattern number. setFill
 * remembers the pattern it is given, and fill() gives it back while no item is selected, so an
 * out-of-range pattern passes through unchanged.
 */
#include "gui/controls/fill_list.h"

#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace orbicle {

namespace {

/// Fills a sample rectangle inset 2 pixels left and right and 1 top and bottom, framed black.
void paintSample(QPainter& painter, const QRect& rect, int pattern) {
    const QRect sample = rect.adjusted(2, 1, -2, -1);
    painter.save();
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    // The sample is filled white first, so the black hatch then drawn over it shows on white and
    // not on the widget background; the -1 keeps the pen's frame inside the sample.
    painter.drawRect(sample.adjusted(0, 0, -1, -1));
    painter.setBrush(FillList::patternBrush(pattern));
    painter.drawRect(sample.adjusted(0, 0, -1, -1));
    painter.restore();
}

class FillDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The selection highlight goes behind the sample, leaving the pattern readable on a
        // selected row.
        if (option.state & QStyle::State_Selected)
            painter->fillRect(option.rect, option.palette.highlight());
        // Each row's number is the pattern it shows.
        paintSample(*painter, option.rect.adjusted(2, 2, -2, -2), index.row());
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return QSize(80, 22);
    }
};

} // namespace

QBrush FillList::patternBrush(int pattern) {
    static const Qt::BrushStyle kStyles[kPatternCount] = {
        Qt::SolidPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern,
        Qt::FDiagPattern, Qt::HorPattern,   Qt::VerPattern};
    // An unknown pattern draws nothing over the white ground, leaving an empty framed box.
    if (pattern < 0 || pattern >= kPatternCount)
        return QBrush(Qt::NoBrush);
    return QBrush(Qt::black, kStyles[pattern]);
}

FillList::FillList(QWidget* parent) : QComboBox(parent) {
    setItemDelegate(new FillDelegate(this));
    for (int i = 0; i < kPatternCount; ++i)
        addItem(QString());
    setMinimumWidth(90);
    setCurrentIndex(-1);
}

void FillList::setFill(int pattern) {
    initial_ = pattern;
    setCurrentIndex(pattern >= 0 && pattern < kPatternCount ? pattern : -1);
}

int FillList::fill() const {
    const int index = currentIndex();
    // No selection gives back the pattern last set.
    return index >= 0 ? index : initial_;
}

void FillList::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The text is cleared so the style draws only the box frame and arrow, and the sample is then
    // painted into the edit field.
    option.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // With no item selected the field stays empty.
    if (currentIndex() >= 0)
        paintSample(painter, field.adjusted(1, 2, -1, -2), currentIndex());
}

} // namespace orbicle
