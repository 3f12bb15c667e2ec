/*
 * Shows the "Select Features" dialog. It has one tree row per feature, added in the order of
 * sequence_.features, so a row index is a feature index throughout. Moving the current row
 * translates that feature when it is a coding feature and shows the text under the list, in red
 * when there is a problem or a mismatch with the recorded protein. OK appends copies of the
 * selected features to the caller's vector, in feature order with no duplicates. Cancel leaves
 * that vector untouched. The dialog keeps references to the sequence and the vector, so both must
 * outlive it.
 */
#include "gui/import/feature_dialog.h"

#include "gui/controls/grid_list.h"

#include "core/model/sequence_data.h"
#include "core/model/string_format.h"
#include "core/sequence/feature_translation.h"
#include "gui/app/command_ids.h"
#include "gui/app/help_window.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace orbicle {

namespace {

/// Column widths in characters.

QString locationText(const Feature& feature) {
    // A feature with no positions gets an empty location cell.
    if (feature.count == 0)
        return QString();
    // One position is shown alone, for example "1234".
    if (feature.count == 1)
        return QString::fromStdString(formatString("%ld", long(feature.positions[0])));
    // Otherwise only the first two positions are shown, as a range: 100 and 250 give "100-250".
    return QString::fromStdString(
        formatString("%ld-%ld", long(feature.positions[0]), long(feature.positions[1])));
}

} // namespace

QStringList FeatureDialog::rowTexts(const Feature& feature) {
    const std::string_view key = feature.keyName();
    // The key comes from a string_view, which need not end in a null, so its length is passed
    // explicitly.
    return {QString::fromLatin1(key.data(), qsizetype(key.size())), locationText(feature),
            QString::fromStdString(feature.name())};
}

FeatureDialog::FeatureDialog(const SequenceData& sequence, std::vector<Feature>& chosen,
                             QWidget* parent, Topology topology)
    : QDialog(parent), sequence_(sequence), chosen_(chosen), topology_(topology),
      grid_(new QTreeWidget(this)), translation_(new QPlainTextEdit(this)) {
    setWindowTitle(QStringLiteral("Select Features"));
    grid_->setObjectName(QStringLiteral("101"));
    // Widths are given in characters. Multi-selection lets each click add or remove a row, so
    // several features can be chosen.
    setUpGridList(
        *grid_, {QStringLiteral("Type"), QStringLiteral("Location"), QStringLiteral("Description")},
        {9, 9, 20}, QAbstractItemView::MultiSelection, 14);

    grid_->clear();
    // Rows must follow the feature order, because showTranslationOf and accept map rows back to
    // features by index.
    for (const Feature& feature : sequence_.features)
        grid_->addTopLevelItem(new QTreeWidgetItem(rowTexts(feature)));

    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &FeatureDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this,
            [] { HelpWindow::showContext(kCmFeatures); });

    translation_->setObjectName(QStringLiteral("translation"));
    translation_->setReadOnly(true);
    translation_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    translation_->setPlaceholderText(QStringLiteral("The protein of the CDS in the current row"));
    // Caps the protein panel at nine lines of the fixed-width font.
    translation_->setMaximumHeight(translation_->fontMetrics().lineSpacing() * 9);
    connect(grid_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // An item of null, as when the list is cleared, maps to -1 and empties the panel.
        showTranslationOf(item != nullptr ? grid_->indexOfTopLevelItem(item) : -1);
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addWidget(translation_);
    layout->addWidget(buttons);
}

void FeatureDialog::showTranslationOf(int row) {
    // The red style from a previous row is cleared first, so that only this row's result decides
    // the colour.
    translation_->setStyleSheet(QString());
    // Rows out of range and features that are not coding clear the panel instead.
    if (row < 0 || std::size_t(row) >= sequence_.features.size() ||
        !isCodingFeature(sequence_.features[std::size_t(row)])) {
        translation_->clear();
        return;
    }
    const FeatureTranslation translation =
        translateFeature(sequence_, sequence_.features[std::size_t(row)], topology_);
    // A protein that differs from the record's, or none at all, is shown in red.
    if (!translation.problem.empty() || (translation.recorded && !translation.comparison.same))
        translation_->setStyleSheet(QStringLiteral("color: #b00000"));
    translation_->setPlainText(QString::fromStdString(translation.describe()));
}

void FeatureDialog::accept() {
    std::vector<int> rows;
    for (QTreeWidgetItem* item : grid_->selectedItems())
        rows.push_back(grid_->indexOfTopLevelItem(item));
    // selectedItems follows the order of clicking, not of rows; sorting and unique turn it into
    // feature order with each feature once.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // Any index outside the feature list, such as -1, is skipped.
    for (int row : rows)
        if (row >= 0 && std::size_t(row) < sequence_.features.size())
            chosen_.push_back(sequence_.features[std::size_t(row)]);
    // The base accept comes last, so the caller's vector is already filled when exec returns
    // Accepted.
    QDialog::accept();
}

} // namespace orbicle
