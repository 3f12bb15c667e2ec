#pragma once

#include <QAbstractItemView>
#include <QStringList>
#include <initializer_list>

class QTreeWidget;

namespace orbicle {

/// Shapes a tree widget as the program's grid list: flat rows, titled columns whose widths are
/// given in characters (a wide character, so names fit), whole-row selection, and room for
/// `visibleRows` rows.
void setUpGridList(QTreeWidget& grid, const QStringList& titles,
                   std::initializer_list<int> columnChars,
                   QAbstractItemView::SelectionMode selection, int visibleRows);

} // namespace orbicle
