/*
 * Builds a dialog that takes a primer and four reaction concentrations, and recomputes Tm, GC
 * content, length and warnings whenever any of them changes. The spin boxes are made by amountBox
 * and filled from a default-built MeltingConditions by restoreDefaults. recompute reads every
 * input afresh, so it needs no stored state. An empty primer blanks the GC, Tm and warning labels.
 */
#include "gui/cloning/melting_temperature_dialog.h"

#include "core/cloning/dna_strands.h"
#include "core/cloning/melting_temperature.h"
#include "core/cloning/primer_structure.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace orbicle {

// amountBox runs in the initializer list; the QDialog base is already built, so it can parent the
// boxes to this.
MeltingTemperatureDialog::MeltingTemperatureDialog(QWidget* parent)
    : QDialog(parent), primer_(new QLineEdit(this)),
      sodium_(amountBox(QStringLiteral("sodium"), 2000.0, QStringLiteral(" mM"))),
      magnesium_(amountBox(QStringLiteral("magnesium"), 500.0, QStringLiteral(" mM"))),
      dntp_(amountBox(QStringLiteral("dntp"), 500.0, QStringLiteral(" mM"))),
      primerConcentration_(
          amountBox(QStringLiteral("primerConcentration"), 100000.0, QStringLiteral(" nM"))),
      tm_(new QLabel(this)), gc_(new QLabel(this)), length_(new QLabel(this)),
      warnings_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Melting Temperature"));
    primer_->setObjectName(QStringLiteral("primer"));
    // Only A, C, G, T and U in either case can be typed; the * lets the field be empty.
    primer_->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[ACGTUacgtu]*")), primer_));
    primer_->setPlaceholderText(QStringLiteral("bases, 5' to 3'"));
    primer_->setMinimumWidth(320);
    tm_->setObjectName(QStringLiteral("tm"));
    gc_->setObjectName(QStringLiteral("gc"));
    length_->setObjectName(QStringLiteral("length"));
    warnings_->setObjectName(QStringLiteral("warnings"));
    warnings_->setWordWrap(true);
    for (QLabel* label : {tm_, gc_, length_, warnings_})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* conditions = new QGroupBox(QStringLiteral("Conditions"), this);
    auto* conditionForm = new QFormLayout(conditions);
    conditionForm->addRow(QStringLiteral("&Na+:"), sodium_);
    conditionForm->addRow(QStringLiteral("M&g2+:"), magnesium_);
    conditionForm->addRow(QStringLiteral("&dNTPs:"), dntp_);
    conditionForm->addRow(QStringLiteral("&Primer concentration:"), primerConcentration_);
    auto* defaults = new QPushButton(QStringLiteral("&Defaults"), conditions);
    defaults->setAutoDefault(false);
    // This label is fixed text and is not read from MeltingConditions.
    conditionForm->addRow(
        new QLabel(QStringLiteral("Defaults: 50 mM Na+, 1.5 mM Mg2+, 0.6 mM dNTPs, 250 nM primer"),
                   conditions));
    conditionForm->addRow(defaults);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("P&rimer:"), primer_);
    auto* results = new QFormLayout;
    results->addRow(QStringLiteral("Tm:"), tm_);
    results->addRow(QStringLiteral("GC:"), gc_);
    results->addRow(QStringLiteral("Length:"), length_);
    results->addRow(QStringLiteral("Warnings:"), warnings_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(conditions);
    layout->addLayout(results);
    layout->addWidget(buttons);

    // Defaults are loaded before the spin boxes are connected, so the four setValue calls do not
    // each recompute; one explicit recompute follows the connections.
    restoreDefaults();
    connect(defaults, &QPushButton::clicked, this, &MeltingTemperatureDialog::restoreDefaults);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(primer_, &QLineEdit::textChanged, this, &MeltingTemperatureDialog::recompute);
    for (QDoubleSpinBox* box : {sodium_, magnesium_, dntp_, primerConcentration_})
        connect(box, &QDoubleSpinBox::valueChanged, this, &MeltingTemperatureDialog::recompute);
    recompute();
}

QDoubleSpinBox* MeltingTemperatureDialog::amountBox(const QString& name, double maximum,
                                                    const QString& unit) {
    auto* box = new QDoubleSpinBox(this);
    box->setObjectName(name);
    // Each box runs from 0 up to its own maximum, and Qt clamps any value set outside that range.
    box->setRange(0.0, maximum);
    box->setDecimals(2);
    box->setSuffix(unit);
    return box;
}

void MeltingTemperatureDialog::restoreDefaults() {
    const MeltingConditions defaults;
    sodium_->setValue(defaults.sodiumMilliMolar);
    magnesium_->setValue(defaults.magnesiumMilliMolar);
    dntp_->setValue(defaults.dntpMilliMolar);
    primerConcentration_->setValue(defaults.primerNanoMolar);
}

void MeltingTemperatureDialog::recompute() {
    const std::string primer = primer_->text().toStdString();
    // The validator admits only ASCII letters, so the byte count equals the base count.
    length_->setText(QStringLiteral("%1 bases").arg(primer.size()));
    // gcFraction is scaled by 100 and shown to one decimal, so 0.5 becomes "50.0 %".
    gc_->setText(primer.empty()
                     ? QString()
                     : QStringLiteral("%1 %").arg(100.0 * gcFraction(primer), 0, 'f', 1));
    const MeltingConditions conditions{sodium_->value(), magnesium_->value(), dntp_->value(),
                                       primerConcentration_->value()};
    const MeltingResult tm = meltingTemperature(primer, conditions);
    // A failed calculation shows its error text, except for an empty primer, which shows nothing.
    tm_->setText(tm ? QStringLiteral("%1 °C").arg(*tm.celsius, 0, 'f', 1)
                    : (primer.empty() ? QString() : QString::fromStdString(tm.error)));
    QStringList warnings;
    for (const std::string& warning : primerWarnings(primer))
        warnings.append(QString::fromStdString(warning));
    // An empty primer shows nothing, no warnings shows "none", and otherwise each warning gets its
    // own line.
    warnings_->setText(primer.empty()       ? QString()
                       : warnings.isEmpty() ? QStringLiteral("none")
                                            : warnings.join(QLatin1Char('\n')));
}

} // namespace orbicle
