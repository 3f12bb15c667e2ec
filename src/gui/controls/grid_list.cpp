/*
 * Shapes a tree widget into a flat grid list: each column is sized as a multiple of the width of
 * the font's 'm', the last column stretches, and the minimum size fits every column plus the given
 * number of rows.
 */
#include "gui/controls/grid_list.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>

namespace orbicle {

void setUpGridList(QTreeWidget& grid, const QStringList& titles,
                   std::initializer_list<int> columnChars,
                   QAbstractItemView::SelectionMode selection, int visibleRows) {
    grid.setRootIsDecorated(false);
    grid.setSelectionMode(selection);
    grid.setAllColumnsShowFocus(true);
    grid.setUniformRowHeights(true);
    grid.setHeaderLabels(titles);
    const int unit = grid.fontMetrics().horizontalAdvance(QLatin1Char('m'));
    int total = 0;
    int column = 0;
    for (const int chars : columnChars) {
        grid.header()->resizeSection(column++, chars * unit);
        total += chars * unit;
    }
    grid.header()->setStretchLastSection(true);
    // For columns of 10 and 20 characters with a 7-pixel 'm', the total is 210, plus the scroll
    // bar's hinted width and 8.
    grid.setMinimumSize(total + grid.verticalScrollBar()->sizeHint().width() + 8,
                        visibleRows * grid.fontMetrics().height());
}

} // namespace orbicle
